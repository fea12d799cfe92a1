#include "client/analytics/KUAnalyticsEvent.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/network/DiscoveryManager.h"
#include "client/network/networkstate/ObserverFactory.h"
#include "client/network/networkstate/ObserverInterface.h"
#include "client/shell/BroadcastManager.h"
#include "client/shell/Client.h"
#include "client/shell/QmlTypes.h"
#include "client/shell/Startup.h"
#include "client/system/SystemManager.h"
#include "radov/src/RADov.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/client/network/signin/TestTokens.h"
#include "tests/client/system/FakeDevices.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Client against its real services: the sign-in token check, the broadcast check
// and the STUN/TURN service answered by a private HTTPS stub, the analytics events in the
// data folder's store. The system's devices and network state are played through the
// system manager's own seams (its camera and audio objects, its reachability backend);
// the meeting connection's status is played through its setter, or the connection joins
// the scripted receiver over the LAN WebSocket. The receiver listens at 127.0.0.21:8443
// (meeting id 2130706453); no other test program uses that address.

using corvane::Client;
using corvane::SettingsManager;
using corvane::SystemManager;
using corvane::client::Connection;
using corvane::kuanalytics::KUAnalyticsEvent;
using signintest::kUser;
using testsupport::HttpsStubServer;
using testsupport::ScriptedReceiver;
using testsupport::SignalJournal;
using systemtest::FakeAudio;
using systemtest::FakeCamera;

namespace {

const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0"
                                            "8f1c2d3e4a5b6c7d8e9fa0b1c2d3e4f5061728394a5b6c7d8e9fa0b1c2d3e4f5");
const QHostAddress kReceiverAddress(QStringLiteral("127.0.0.21"));
const QByteArray kRoom = "2130706453"; // the receiver's address as a meeting id
const QByteArray kBroadcastRoute = clienttest::broadcastRoute(kRoom);
using clienttest::kStunTurnRoute;

QString mint(const QJsonObject &payload, const QByteArray &key = kKey)
{
    return signintest::signedToken(payload, key);
}

QJsonObject tokenPayload(const QJsonObject &user, qint64 expiresIn = 3600)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return {{"iss", "velmora-signin-service"}, {"iat", now - 60}, {"nbf", now - 60}, {"exp", now + expiresIn},
            {"zeltr-ud", user}};
}

QString eventName(KUAnalyticsEvent::KUEvent event)
{
    return KUAnalyticsEvent::toString(event);
}

// What a join shows in order: the receiver's "connect" and the Client's meeting
// signals, each with the connection's status when it came.
class JoinSteps : public QObject
{
public:
    QStringList steps;

    JoinSteps(Client *client, ScriptedReceiver *receiver)
        : m_connection(client->connection())
    {
        connect(receiver, &ScriptedReceiver::messageReceived, this, [this](const QJsonObject &message) {
            if (message.value(QStringLiteral("subject")) == QLatin1String("connect"))
                steps << QStringLiteral("receiver: connect");
        });
        connect(client, &Client::joinedMeeting, this, [this] { record(QStringLiteral("joinedMeeting")); });
        connect(client, &Client::exitedMeeting, this, [this] { record(QStringLiteral("exitedMeeting")); });
        connect(client, &Client::closed, this, [this] { record(QStringLiteral("closed")); });
    }

private:
    void record(const QString &signal)
    {
        steps << signal + QLatin1String(" at ")
                + QLatin1String(QMetaEnum::fromType<Connection::Status>().valueToKey(m_connection->status()));
    }

    Connection *m_connection;
};

bool waitForStatus(const Connection &connection, Connection::Status status)
{
    return QTest::qWaitFor([&] { return connection.status() == status; }, testsupport::kEventTimeoutMs);
}

} // namespace

class TestClient : public QObject
{
    Q_OBJECT

private:
    clienttest::PrivateMachine m_machine;
    HttpsStubServer m_server;
    testsupport::MessageLog m_log;
    FakeCamera m_camera;
    FakeAudio m_audio;
    int m_eventsBefore = 0;

    static corvane::AppConfigurationManager *config() { return corvane::AppConfigurationManager::instance(); }
    static SystemManager *system() { return SystemManager::instance(); }

    // The internet state as the network-state monitor reports it.
    static void setInternet(bool internet)
    {
        auto *observer = system()->findChild<networkstate::ObserverInterface *>();
        QVERIFY(observer);
        Q_EMIT observer->inetConnectionChanged(internet);
        QCOMPARE(system()->internet(), internet);
    }

    // The discovery manager's lines since the last clear.
    QStringList discoveryLines() const
    {
        QStringList lines;
        for (const QString &text : m_log.texts()) {
            if (text.startsWith(QLatin1String("[Discovery manager]")))
                lines << text;
        }
        return lines;
    }

    QStringList newEventNames() const
    {
        QStringList names;
        for (const analyticstest::StoredEvent &event : analyticstest::storedEvents().mid(m_eventsBefore))
            names << event.name();
        return names;
    }

    QList<QByteArray> requestPaths()
    {
        QList<QByteArray> paths;
        for (const HttpsStubServer::Request &request : m_server.requests())
            paths << request.path.left(request.path.indexOf('?') < 0 ? request.path.size() : request.path.indexOf('?'));
        return paths;
    }

    static void signIn(Client &client)
    {
        client.setOAuthData(kUser.value("email").toString(), kUser.value("name").toString(),
                            kUser.value("avatar_url").toString(), kUser.value("user_id").toString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_machine.setUp(R"({"app": {"appName": "Client Test", "organization": "Velmora Tests",
                                    "flavour": "Velmora", "release": "vanilla", "channel": "alpha",
                                    "versionName": "2.0.0", "buildNumber": "7"}})"));
        corvane::startup::setApplicationNames();
        configtest::openMachineStore();

        QVERIFY(config()->writeSettingForKey(QStringLiteral("auth/signaturekey"), QString::fromLatin1(kKey.toBase64())));
        QVERIFY(clienttest::keepServicesLocal());
        system()->setLocalCamera(&m_camera);
        system()->setLocalAudio(&m_audio);
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();
        // A loaded machine may take longer than the 500 ms a receiver is given.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(testsupport::kEventTimeoutMs);
        QCOMPARE(ScriptedReceiver::lanMeetingId(kReceiverAddress), QString::fromLatin1(kRoom));
        corvane::startup::registerQmlTypes();
    }

    void cleanupTestCase()
    {
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
        system()->setLocalCamera(nullptr);
        system()->setLocalAudio(nullptr);
        networkstate::ObserverFactory::setBackendLoader(nullptr);
    }

    void init()
    {
        SettingsManager::instance()->setUserToken(QString());
        SettingsManager::instance()->setName(QString());
        m_eventsBefore = analyticstest::storedEvents().size();
        QVERIFY(m_server.start({.status = 404}));
        QVERIFY(clienttest::useStubServices(m_server));
        m_log.start();
    }

    void cleanup()
    {
        m_log.stop();
        m_server.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What QML sees of a new Client: the linked singletons, no camera source, no
    // permissions; the native instance is the QML singleton.
    void surface()
    {
        auto client = std::make_unique<Client>();
        QCOMPARE(Client::instance(), client.get());
        QCOMPARE(client->settings(), SettingsManager::instance());
        QCOMPARE(client->system(), SystemManager::instance());
        QCOMPARE(client->config(), config());
        QVERIFY(client->connection());
        QCOMPARE(client->connection()->parent(), client.get());
        QCOMPARE(client->discoveryManager()->parent(), client.get());
        QCOMPARE(client->featureFlagsManager()->parent(), client.get());
        QVERIFY(!client->localCameraSource());
        QVERIFY(!client->permissions());
        QVERIFY(!client->isLoggedOAuth());

        {
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml 2.15\nimport Corvane 1.0\nQtObject { property var client: Client;"
                              " property var name: Client.config.appName() }",
                              QUrl());
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("client").value<QObject *>(), client.get());
            QCOMPARE(object->property("name").toString(), QStringLiteral("Client Test"));
        }
        // The engine that saw it did not take it.
        QCOMPARE(Client::instance(), client.get());

        SignalJournal journal(client.get());
        client->setOAuthEmail(QStringLiteral("a@b.example"));
        client->setOAuthEmail(QStringLiteral("a@b.example"));
        QCOMPARE(journal.names, QStringList{"oAuthEmailChanged"});
        client.reset();
        QVERIFY(!Client::instance());
    }

    // The stored sign-in token at start: a valid one restores the user without starting
    // discovery; any other is cleared and the user stays signed out.
    void storedToken_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("signedIn");
        QJsonObject nameless = kUser;
        nameless.remove("name");
        QTest::newRow("valid") << mint(tokenPayload(kUser)) << true;
        QTest::newRow("expired") << mint(tokenPayload(kUser, -10)) << false;
        QTest::newRow("damaged") << mint(tokenPayload(kUser), QByteArray(64, 'x')) << false;
        QTest::newRow("nameless") << mint(tokenPayload(nameless)) << false;
    }

    void storedToken()
    {
        QFETCH(QString, token);
        QFETCH(bool, signedIn);
        SettingsManager::instance()->setUserToken(token);
        Client client;
        QCOMPARE(client.isLoggedOAuth(), signedIn);
        QCOMPARE(SettingsManager::instance()->userToken(), signedIn ? token : QString());
        QCOMPARE(client.oAuthEmail(), signedIn ? kUser.value("email").toString() : QString());
        QCOMPARE(client.oAuthName(), signedIn ? kUser.value("name").toString() : QString());
        QCOMPARE(client.oAuthUserId(), signedIn ? kUser.value("user_id").toString() : QString());
        QCOMPARE(client.connection()->oauthUserId(), client.oAuthUserId());
        QCOMPARE(discoveryLines(), QStringList());
    }

    // A signed-in user joins at once; others first ask whether the room broadcasts, and
    // a broadcast stops the join until the interface decides. The STUN/TURN answer,
    // good or bad, hands the join to the connection with the stored meeting id, which
    // joins the receiver: it gets "connect", then the Client reports the meeting joined.
    // Leaving reports the exit once the connection is Disconnected.
    void join_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("broadcastStatus");
        QTest::addColumn<int>("stunTurnStatus");
        QTest::addColumn<QList<QByteArray>>("requests");
        QTest::addColumn<bool>("broadcast");

        const QList<QByteArray> both{kBroadcastRoute, kStunTurnRoute};
        QTest::newRow("signed in") << true << 200 << 200 << QList<QByteArray>{kStunTurnRoute} << false;
        QTest::newRow("broadcast available") << false << 200 << 200 << both << true;
        QTest::newRow("no broadcast") << false << 404 << 200 << both << false;
        QTest::newRow("STUN/TURN failure") << false << 404 << 500 << both << false;
    }

    void join()
    {
        QFETCH(bool, signedIn);
        QFETCH(int, broadcastStatus);
        QFETCH(int, stunTurnStatus);
        QFETCH(QList<QByteArray>, requests);
        QFETCH(bool, broadcast);
        QVERIFY(m_server.setRoutes(
            {{.method = "GET", .path = kBroadcastRoute, .answers = {{.status = broadcastStatus, .body = "{}"}}},
             {.method = "GET", .path = kStunTurnRoute, .answers = {{.status = stunTurnStatus, .body = clienttest::stunTurnCredentials()}}}}));
        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kReceiverAddress));
        Client client;
        client.stunTurnManager()->setRequestTimeout(testsupport::kEventTimeoutMs);
        if (signedIn)
            signIn(client);
        JoinSteps steps(&client, &receiver);
        QSignalSpy available(&client, &Client::broadcastAvailable);
        QSignalSpy joined(&client, &Client::joinedMeeting);
        QSignalSpy named(&client, &Client::nameChanged);

        client.startConnectionProcess(QStringLiteral("Room 3"), QString::fromLatin1(kRoom));
        if (broadcast) {
            QVERIFY(available.wait(testsupport::kEventTimeoutMs));
            QCOMPARE(client.connection()->status(), Connection::Idle);
            QVERIFY(SettingsManager::instance()->name().isEmpty());
            QCOMPARE(receiver.received.size(), 0);
            // The interface may still join.
            client.connectWithID();
        }
        QVERIFY(joined.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(client.connection()->status(), Connection::Connected);
        QCOMPARE(client.connection()->meetingId(), QString::fromLatin1(kRoom));
        QCOMPARE(SettingsManager::instance()->name(), QStringLiteral("Room 3"));
        QCOMPARE(named.size(), 1);
        QCOMPARE(available.size(), broadcast ? 1 : 0);
        QCOMPARE(requestPaths(), requests);
        QCOMPARE(steps.steps, (QStringList{"receiver: connect", "joinedMeeting at Connected"}));
        QCOMPARE(receiver.messages(QStringLiteral("connect")).size(), 1);
        QCOMPARE(receiver.messages(QStringLiteral("connect")).first().value("meetingId").toString(),
                 QString::fromLatin1(kRoom));

        steps.steps.clear();
        client.disconnectFromMeeting();
        QVERIFY(waitForStatus(*client.connection(), Connection::Idle));
        QVERIFY(receiver.waitForSubject(QStringLiteral("disconnect")));
        QVERIFY(receiver.waitForClosedLinks(1));
        QCOMPARE(steps.steps, QStringList{"exitedMeeting at Disconnected"});
    }

    // Closing in a meeting leaves it first: "disconnect" reaches the receiver, and the
    // Client closes and reports the exit only once the connection is Disconnected;
    // then nothing reacts to the connection any more (discovery does not start again).
    void closeInMeeting()
    {
        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kReceiverAddress));
        Client client;
        client.stunTurnManager()->setRequestTimeout(testsupport::kEventTimeoutMs);
        JoinSteps steps(&client, &receiver);
        QSignalSpy joined(&client, &Client::joinedMeeting);
        QSignalSpy closed(&client, &Client::closed);
        client.startConnectionProcess(QStringLiteral("Room 3"), QString::fromLatin1(kRoom));
        QVERIFY(joined.wait(testsupport::kEventTimeoutMs));

        steps.steps.clear();
        m_log.clear();
        client.close();
        QVERIFY(QTest::qWaitFor([&] { return closed.size() == 1; }, testsupport::kEventTimeoutMs));
        QVERIFY(waitForStatus(*client.connection(), Connection::Idle));
        QVERIFY(receiver.waitForSubject(QStringLiteral("disconnect")));
        QVERIFY(receiver.waitForSubject(QStringLiteral("hang-up")));
        QVERIFY(receiver.waitForClosedLinks(1));
        QCOMPARE(steps.steps, (QStringList{"closed at Disconnected", "exitedMeeting at Disconnected"}));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(discoveryLines(), QStringList{"[Discovery manager] stopped"});
    }

    // Closing: at once while Idle; during a meeting only once the connection reports
    // Disconnected, then nothing reacts to the connection any more. A Disconnected
    // status without close only reports the exit.
    void close_data()
    {
        QTest::addColumn<Connection::Status>("status");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QStringList>("signals");
        QTest::addColumn<QStringList>("discovery");

        QTest::newRow("close while Idle") << Connection::Idle << true << QStringList{"closed"}
                                          << QStringList{"[Discovery manager] stopped"};
        QTest::newRow("close while Connected") << Connection::Connected << true << QStringList{"closed", "exitedMeeting"}
                                               << QStringList{"[Discovery manager] stopped"};
        QTest::newRow("close while Connecting") << Connection::Connecting << true
                                                << QStringList{"closed", "exitedMeeting"}
                                                << QStringList{"[Discovery manager] stopped"};
        QTest::newRow("left without close")
            << Connection::Connected << false << QStringList{"exitedMeeting"}
            << QStringList{"[Discovery manager] started. As teacher: false", "[Discovery manager] Internet required"};
    }

    void close()
    {
        QFETCH(Connection::Status, status);
        QFETCH(bool, closing);
        QFETCH(QStringList, signals);
        QFETCH(QStringList, discovery);
        Client client;
        client.connection()->setStatus(status);
        QSignalSpy connectionStatus(client.connection(), &Connection::statusChanged);
        SignalJournal journal(&client);
        m_log.clear();
        if (closing)
            client.close();
        else
            client.disconnectFromMeeting();
        QCOMPARE(journal.names, signals);
        QCOMPARE(discoveryLines(), discovery);
        // The connection went back to Idle through Disconnected.
        QCOMPARE(client.connection()->status(), Connection::Idle);
        if (status != Connection::Idle && !closing)
            QCOMPARE(connectionStatus.size(), 2);
    }

    // Joining stops discovery; the internet's comings and goings start or stop it by
    // the connection's status, in the role the sign-in gives.
    void discovery_data()
    {
        QTest::addColumn<Connection::Status>("status");
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("lines");

        const QString teacher = QStringLiteral("[Discovery manager] started. As teacher: true");
        const QString any = QStringLiteral("[Discovery manager] started. As teacher: false");
        const QString stopped = QStringLiteral("[Discovery manager] stopped");
        const QStringList lost{QStringLiteral("[Discovery manager] Internet required. Stopping manager"), stopped};
        QTest::newRow("Idle, internet, signed in") << Connection::Idle << true << true << QStringList{teacher};
        QTest::newRow("Idle, internet, signed out") << Connection::Idle << true << false << QStringList{any};
        QTest::newRow("Idle, no internet") << Connection::Idle << false << true << lost;
        QTest::newRow("Connected, internet back") << Connection::Connected << true << false << QStringList{stopped};
        QTest::newRow("Connected, internet lost") << Connection::Connected << false << false << lost;
        QTest::newRow("Connecting, internet back") << Connection::Connecting << true << true << QStringList();
        QTest::newRow("Connecting, internet lost") << Connection::Connecting << false << true << lost;
    }

    void discovery()
    {
        QFETCH(Connection::Status, status);
        QFETCH(bool, internet);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, lines);
        Client client;
        if (signedIn)
            signIn(client);
        client.connection()->setStatus(status);
        setInternet(!internet);
        m_log.clear();
        setInternet(internet);
        QCOMPARE(discoveryLines(), lines);
        QCOMPARE(client.discoveryManager()->state(), corvane::client::discovery::DiscoveryManager::Idle);
        setInternet(false);
    }

    // Signing in or out restarts discovery in the new role, in a meeting as well; a
    // reached meeting stops it.
    void discoveryRoles()
    {
        Client client;
        setInternet(true);
        m_log.clear();
        signIn(client);
        client.connection()->setStatus(Connection::Connecting);
        client.removeOAuthUser();
        client.connection()->setStatus(Connection::Connected);
        QCOMPARE(discoveryLines(), (QStringList{"[Discovery manager] started. As teacher: true",
                                                "[Discovery manager] started. As teacher: false",
                                                "[Discovery manager] stopped"}));
        setInternet(false);
    }

    // When the chosen device goes, the first one left is chosen (none when none is left);
    // a device still listed stays chosen. Each choice is stored and applied. The camera
    // list is read as it stands; the audio lists as the system manager takes them, which
    // then announces the device in use (stored and applied again).
    void deviceFallback_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("applied");

        QTest::newRow("camera: stored id listed") << "camera" << QStringList{"one", "stored"} << "stored" << QStringList();
        QTest::newRow("camera: stored id gone") << "camera" << QStringList{"one", "two"} << "one" << QStringList{"one"};
        QTest::newRow("camera: ids differ in case") << "camera" << QStringList{"STORED"} << "STORED" << QStringList{"STORED"};
        QTest::newRow("camera: none left") << "camera" << QStringList() << "" << QStringList{""};
        for (const QString kind : {"microphone", "speaker"}) {
            const QByteArray prefix = kind.toLatin1() + ": ";
            QTest::newRow(prefix + "stored id listed") << kind << QStringList{"one", "stored"} << "stored"
                                                       << QStringList{"stored"};
            QTest::newRow(prefix + "stored id gone") << kind << QStringList{"one", "two"} << "one"
                                                     << QStringList{"one", "one"};
            QTest::newRow(prefix + "ids differ in case") << kind << QStringList{"STORED"} << "STORED"
                                                         << QStringList{"STORED", "STORED"};
            QTest::newRow(prefix + "none left") << kind << QStringList() << "" << QStringList{"", ""};
        }
    }

    void deviceFallback()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, listed);
        QFETCH(QString, chosen);
        QFETCH(QStringList, applied);
        SettingsManager *settings = SettingsManager::instance();
        Client client;
        const bool microphone = kind == QLatin1String("microphone");
        // As the fakes write the selections down.
        const QString call = kind == QLatin1String("camera") ? QStringLiteral("start ")
            : microphone                                     ? QStringLiteral("input ")
                                                             : QStringLiteral("output ");
        for (QString &device : applied)
            device.prepend(call);
        if (kind == QLatin1String("camera")) {
            settings->setCameraDevice(QStringLiteral("stored"));
            m_camera.calls.clear();
            m_camera.cameras = listed;
            Q_EMIT system()->cameraDevicesChanged();
            QCOMPARE(settings->cameraDevice(), chosen);
            QCOMPARE(m_camera.calls, applied);
            return;
        }
        // The manager takes a list only when its length changed: a list of another
        // length first.
        QStringList &devices = microphone ? m_audio.inputs : m_audio.outputs;
        QString &inUse = microphone ? m_audio.input : m_audio.output;
        const auto check = [microphone] {
            if (microphone)
                system()->checkInputDevices();
            else
                system()->checkOutputDevices();
        };
        devices.clear();
        for (int i = 0; i < 9; ++i)
            devices << QStringLiteral("other %1").arg(i);
        check();
        if (microphone)
            settings->setRecordingDevice(QStringLiteral("stored"));
        else
            settings->setPlayoutDevice(QStringLiteral("stored"));
        inUse = QStringLiteral("stored");
        m_audio.calls.clear();
        devices = listed;
        check();
        QCOMPARE(microphone ? settings->recordingDevice() : settings->playoutDevice(), chosen);
        QCOMPARE(m_audio.calls, applied);
    }

    // A device plugged in becomes the chosen one; the system's default output and mute
    // state reach the connection's local output. The connection reads the speakers'
    // switch from the media engine, whose test audio device has none and reads off: only
    // a request to turn them on is announced (directly and through the meeting).
    void deviceEvents()
    {
        SettingsManager *settings = SettingsManager::instance();
        Client client;
        QSignalSpy output(client.connection(), &Connection::localOutputEnabledChanged);
        m_audio.calls.clear();
        Q_EMIT system()->newInputDevice(QStringLiteral("headset mic"));
        Q_EMIT system()->newOutputDevice(QStringLiteral("headset"));
        QCOMPARE(settings->recordingDevice(), QStringLiteral("headset mic"));
        QCOMPARE(settings->playoutDevice(), QStringLiteral("headset"));

        Q_EMIT system()->defaultOutputDeviceChanged(QStringLiteral("hdmi"), false);
        QCOMPARE(m_audio.calls, (QStringList{"input headset mic", "output headset", "default hdmi"}));
        QCOMPARE(output.size(), 0);
        Q_EMIT system()->systemAudioChanged(0.5f, false);
        QCOMPARE(output.size(), 2);
        Q_EMIT system()->systemAudioChanged(0.5f, true);
        QCOMPARE(output.size(), 2);
    }

    // The four values are announced one by one, and only when they change; the user id
    // goes to the connection too.
    void oAuthData()
    {
        Client client;
        SignalJournal journal(&client);
        signIn(client);
        signIn(client);
        QCOMPARE(journal.names, (QStringList{"oAuthEmailChanged", "oAuthNameChanged", "oAuthAvatarUrlChanged",
                                             "oAuthUserIdChanged"}));
        QCOMPARE(client.connection()->oauthUserId(), kUser.value("user_id").toString());
        QVERIFY(client.isLoggedOAuth());

        SettingsManager::instance()->setName(QStringLiteral("Room 3"));
        SettingsManager::instance()->setUserToken(QStringLiteral("token"));
        journal.names.clear();
        client.removeOAuthUser();
        QCOMPARE(journal.names, (QStringList{"oAuthEmailChanged", "oAuthNameChanged", "oAuthAvatarUrlChanged",
                                             "oAuthUserIdChanged", "nameChanged"}));
        QVERIFY(SettingsManager::instance()->userToken().isEmpty());
        QVERIFY(SettingsManager::instance()->name().isEmpty());
        QVERIFY(client.connection()->oauthUserId().isEmpty());
        QVERIFY(!client.isLoggedOAuth());
    }

    // Opening with a signed-in user tracks the user and sends the session event, then
    // starts discovery; the broadcast and join buttons send theirs.
    void analyticsEvents()
    {
        Client client;
        signIn(client);
        setInternet(true);
        QSignalSpy opened(&client, &Client::clientOpened);
        m_log.clear();
        client.open();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(discoveryLines(), QStringList{"[Discovery manager] started. As teacher: true"});
        client.startBroadcast();
        client.sendAnalyticPopupBtnJoinMeeting();
        QCOMPARE(newEventNames(), (QStringList{eventName(KUAnalyticsEvent::UserSession),
                                               eventName(KUAnalyticsEvent::PopupBtnJoinBcastToPpants),
                                               eventName(KUAnalyticsEvent::PopupBtnJoinMeeting)}));
        const QList<analyticstest::StoredEvent> events = analyticstest::storedEvents().mid(m_eventsBefore);
        QCOMPARE(events.first().contexts.first().first, QStringLiteral("com.orvanta.velmora/ctx-user/1-0-0"));
        QCOMPARE(events.first().contexts.first().second, (QJsonObject{{"id", kUser.value("user_id")}}));
        setInternet(false);
    }

    // A token from the OAuth flow opens a sign-in session; its user is stored, tracked
    // and announced.
    void signInSession()
    {
        const QByteArray session = QJsonDocument(QJsonObject{{"user_details", kUser}, {"velmora_token", "jwt.token.here"}})
                                       .toJson(QJsonDocument::Compact);
        QVERIFY(m_server.setRoutes({{.method = "POST", .path = "/api/sessions", .answers = {{.status = 200, .body = session}}}}));
        QVERIFY(config()->writeSettingForKey(QStringLiteral("rest/authhost"), m_server.url(QString())));
        Client client;
        QSignalSpy token(&client, &Client::oAuthToken);
        QSignalSpy userId(&client, &Client::oAuthUserIdChanged);
        Q_EMIT client.oAuthLogin()->oAuthToken(QStringLiteral("ya29.access"), QStringLiteral("EU"));
        QCOMPARE(token.size(), 1);
        QVERIFY(userId.wait(testsupport::kEventTimeoutMs));
        QVERIFY(client.isLoggedOAuth());
        QCOMPARE(SettingsManager::instance()->userToken(), QStringLiteral("jwt.token.here"));
        QCOMPARE(newEventNames(), QStringList{eventName(KUAnalyticsEvent::UserSession)});
        QVERIFY(config()->writeSettingForKey(QStringLiteral("rest/authhost"),
                                             QStringLiteral("https://127.0.0.1:%1").arg(clienttest::closedPort())));
    }
};

QTEST_MAIN(TestClient)
#include "tst_client.moc"
