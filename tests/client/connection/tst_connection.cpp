// The meeting connection against the recording messenger: the join road's answers
// (subscription states, capabilities, refusals, lobby errors, silence), the status the
// local session's states map to, media link failures with and without reconnection,
// leaving, and the in-meeting actions and messages (presenting, split view,
// presentation checks, preview, remote control, microphone loop-back, analytics of a
// shared screen). The local session gets no call: its states are played directly.

#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/connection/Limitations.h"
#include "client/connection/Meeting.h"
#include "client/connection/WebRTCReconnectionManager.h"
#include "client/sessions/WebRTCSession.h"
#include "client/sessions/control/RemoteControlController.h"
#include "client/sessions/remoteinput/DataChannelMessage.h"
#include "client/shell/Client.h"
#include "radov/src/Call.h"
#include "radov/src/IceServers.h"
#include "radov/src/Peer.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/connection/MeetingMessages.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/ShapeModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>
#include <thread>

using corvane::Client;
using corvane::Session;
using corvane::SettingsManager;
using corvane::WebRTCSession;
using corvane::client::Connection;
using corvane::client::Limitations;
using corvane::client::Meeting;
using testsupport::MessageLog;
using testsupport::RecordingMessenger;
using namespace meetingmessages;


namespace {

const QString kWebSocketMeeting = QStringLiteral("0123456789");
const QString kLobbyReceiver = QStringLiteral("rx@meetings.example/lobby");
const QString kTeacherToken = QStringLiteral("token-of-a-teacher");

QStringList statusNames(const QList<Connection::Status> &statuses)
{
    QStringList names;
    const QMetaEnum meta = QMetaEnum::fromType<Connection::Status>();
    for (Connection::Status status : statuses)
        names.append(QString::fromLatin1(meta.valueToKey(status)));
    return names;
}

// Not a state: the offer of an ICE restart is applied (the restarted link is checked from
// here on).
constexpr auto kRestartApplied = static_cast<radov::Peer::State>(-1);

// Tells the peer the states back to back on a thread of its own, as the library does,
// and lets the call take them.
void tellPeer(radov::Peer *peer, const QList<radov::Peer::State> &states)
{
    std::thread([peer, states] {
        for (radov::Peer::State state : states) {
            if (state == kRestartApplied)
                peer->restartApplied();
            else
                peer->setState(state);
        }
    }).join();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Gives the local session a call whose peer has no connection of the WebRTC library
// (which is not started here): its states are only those the test tells it. Hanging the
// call up closes the peer, as the library would.
bool withPlayedCall(Session *session)
{
    auto *webrtc = qobject_cast<WebRTCSession *>(session);
    if (!webrtc)
        return false;
    webrtc->setCallHooks({[](const QUuid &id) {
                              return QSharedPointer<radov::Call>(
                                  new radov::Call(id.isNull() ? QUuid::createUuid() : id, radov::IceServers()),
                                  &radov::CallDeleter::release);
                          },
                          [](const QSharedPointer<radov::Call> &call) {
                              call->hangUp();
                              if (radov::Peer *peer = call->peer())
                                  std::thread([peer] { peer->setState(radov::Peer::Closed); }).join();
                          }});
    return true;
}

// The display the permission check opens, unreachable while it lives.
struct NoDisplay
{
    NoDisplay()
        : saved(qgetenv("DISPLAY"))
    {
        qputenv("DISPLAY", ":250");
    }
    ~NoDisplay() { qputenv("DISPLAY", saved); }
    QByteArray saved;
};

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    configtest::ResourceFolder m_resources;
    RecordingMessenger *m_messenger = RecordingMessenger::instance();
    std::unique_ptr<Connection> m_connection;
    QList<Connection::Status> m_statuses;
    QList<int> m_errors;
    MessageLog m_log;

    Connection *connection() const { return m_connection.get(); }

    // The texts logged by the function of that name, without its signature.
    QStringList linesOf(const QString &signature) const
    {
        return MessageLog::withoutSignature(m_log.texts().filter(signature));
    }

    // A connection that records its statuses and errors.
    void watch(Connection *connection)
    {
        m_statuses.clear();
        m_errors.clear();
        connect(connection, &Connection::statusChanged, this,
                [this, connection] { m_statuses.append(connection->status()); });
        connect(connection, &Connection::connectionError, this,
                [this](Connection::SignalingError code) { m_errors.append(int(code)); });
    }

    // Joins over the LAN WebSocket up to the receiver's subscription answer "ok".
    bool subscribe(Connection *c)
    {
        c->connectWithID(kWebSocketMeeting);
        Q_EMIT m_messenger->connectedToWebSocket();
        if (m_messenger->sentSubjects() != QStringList{"local-subscription"})
            return false;
        m_messenger->receive(subscription(QStringLiteral("ok")));
        if (!c->session())
            return false;
        return withoutCall(c->session());
    }

    // Subscribed, confirmed by the receiver, and the local session's call connected.
    bool join(Connection *c, const QJsonArray &nodes = {receiverNode()})
    {
        if (!subscribe(c))
            return false;
        m_messenger->receive(connectedAnswer(nodes));
        c->session()->setStatus(Session::SessionConnected);
        return c->status() == Connection::Connected;
    }

    // The lobby road over XMPP up to the lobby session asking for the capabilities.
    bool enterLobby(Connection *c)
    {
        c->connectWithID(QStringLiteral("123456"));
        Q_EMIT m_messenger->connectedToXMPP();
        Q_EMIT m_messenger->receiverJidReceived(QStringLiteral("123456"), QStringLiteral("mu-2"), QString(),
                                                kLobbyReceiver, 0, 1, QStringLiteral("client@meetings.example/x"));
        return c->session() && c->session()->type() == Session::SessionTypeLobby;
    }

    // Puts the meeting in split view, as the receiver does when it opens its grid.
    void openSplitView(Connection *c)
    {
        m_messenger->receive(
            QJsonObject{{"subject", "presentation-mode"}, {"from", c->session()->dst()}, {"body", QJsonObject{{"success", true}}}});
    }

    QJsonObject presentation(const QString &from, const QString &word, const QString &meetingId)
    {
        return {{"subject", "presentation"},
                {"from", from},
                {"body", QJsonObject{{"message", word}, {"presentationId", meetingId}}}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_resources.isValid());
        qRegisterMetaType<Connection::SignalingError>();
        qputenv("HOME", QFile::encodeName(m_home.path()));
        configtest::usePrivateLocations(m_home.path());
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"), R"({"app": {"appName": "Velmora Test",
            "organization": "Orvanta", "release": "daveno", "channel": "beta", "versionName": "3.1.4"}})"));
        m_resources.use();
        corvane::Globals::instance();
        corvane::client::AnalyticsManager::instance();
    }

    void init()
    {
        m_messenger->reset();
        SettingsManager::instance()->setUserToken(QString());
        Limitations *limitations = Limitations::instance();
        limitations->setLobbyMode(false);
        limitations->setModeratorMode(false);
        limitations->setRemoteControlAllow(false);
        m_connection = std::make_unique<Connection>();
        watch(m_connection.get());
        m_log.start(true);
    }

    void cleanup()
    {
        m_log.stop();
        m_connection.reset();
        Meeting::instance()->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // -- Join ---------------------------------------------------------------------------

    // The receiver's answer to the local subscription: "ok" joins, the two refusals
    // end the join with their error and drop the link; any other word is ignored.
    void subscriptionStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QList<int>>("errors");
        QTest::addColumn<bool>("loggedOut");
        QTest::addColumn<QStringList>("statuses");

        QTest::newRow("ok") << "ok" << QStringList{"connect"} << QList<int>{} << false << QStringList{"Connecting"};
        QTest::newRow("OK, another case") << "OK" << QStringList{} << QList<int>{} << false << QStringList{"Connecting"};
        QTest::newRow("wrong meeting id") << "wrong_meeting_id" << QStringList{} << QList<int>{13} << true
                                          << QStringList{"Connecting", "Idle"};
        QTest::newRow("wrong flavour") << "wrong_flavour" << QStringList{} << QList<int>{10} << true
                                       << QStringList{"Connecting", "Idle"};
    }

    void subscriptionStates()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, sent);
        QFETCH(QList<int>, errors);
        QFETCH(bool, loggedOut);
        QFETCH(QStringList, statuses);
        connection()->connectWithID(kWebSocketMeeting);
        Q_EMIT m_messenger->connectedToWebSocket();
        const QJsonObject request = m_messenger->lastSent(QStringLiteral("local-subscription"));
        QCOMPARE(request.value("localSubscription").toObject().value("uid").toString(), m_messenger->clientId());
        QCOMPARE(m_messenger->clientId().size(), 38);
        m_messenger->takeSent();

        m_messenger->receive(subscription(state));
        QCOMPARE(m_messenger->sentSubjects(), sent);
        QCOMPARE(m_errors, errors);
        QCOMPARE(m_messenger->logoutCalls > 0, loggedOut);
        QCOMPARE(statusNames(m_statuses), statuses);
        QCOMPARE(connection()->session() != nullptr, sent == QStringList{"connect"});
        // A refusal says at info level why the join ended.
        const QString refusal = QStringLiteral("refused the link's subscription (\"%1\")").arg(state);
        QCOMPARE(m_log.texts(QtInfoMsg).filter(refusal).size(), loggedOut ? 1 : 0);
        if (!sent.isEmpty()) {
            const QJsonObject node =
                m_messenger->lastSent(QStringLiteral("connect")).value("body").toObject().value("node").toObject();
            QVERIFY(!node.contains("teacher-credentials"));
            QCOMPARE(node.value("uid").toString(), m_messenger->clientId());
            QCOMPARE(node.value("deviceOS").toString(), QStringLiteral("linux"));
            // The configured version of the program.
            QCOMPARE(node.value("velmoraVersion").toString(), QStringLiteral("3.1.4"));
            QCOMPARE(node.value("webSocket").toBool(), true);
            QCOMPARE(node.value("teacher").toInt(), 0);
        }
    }

    // A signed-in user asks for the capabilities first; the answer decides whether it
    // joins. A refused teacher is reported, logged out and the join left with nothing
    // more sent.
    void capabilities_data()
    {
        QTest::addColumn<bool>("lobby");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QList<int>>("errors");

        const QJsonObject allowed{{"loginAsTeacherAllow", true}};
        QTest::newRow("moderator mode, receiver knows the capability")
            << false << QJsonObject{{"loginAsTeacherAllow", true}, {"moderatorMode", true}, {"teacherInModeratorAllow", false}}
            << QStringList{"connect"} << QList<int>{};
        QTest::newRow("teacher not allowed") << false << QJsonObject{{"loginAsTeacherAllow", false}} << QStringList{}
                                             << QList<int>{16};
        QTest::newRow("no answer keys") << false << QJsonObject{} << QStringList{} << QList<int>{16};
        QTest::newRow("moderator mode off") << false
                                            << QJsonObject{{"loginAsTeacherAllow", true}, {"teacherInModeratorAllow", true}}
                                            << QStringList{} << QList<int>{21};
        QTest::newRow("old receiver, moderator off") << false << allowed << QStringList{} << QList<int>{22};
        QTest::newRow("old receiver, moderator on")
            << false << QJsonObject{{"loginAsTeacherAllow", true}, {"moderatorMode", true}} << QStringList{}
            << QList<int>{23};
        QTest::newRow("lobby, teacher not allowed") << true << allowed << QStringList{} << QList<int>{24};
        QTest::newRow("lobby, teacher allowed")
            << true << QJsonObject{{"teacherInLobbyAllow", true}} << QStringList{} << QList<int>{};
    }

    void capabilities()
    {
        QFETCH(bool, lobby);
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, sent);
        QFETCH(QList<int>, errors);
        SettingsManager::instance()->setUserToken(kTeacherToken);
        if (lobby) {
            QVERIFY(enterLobby(connection()));
        } else {
            connection()->connectWithID(kWebSocketMeeting);
            Q_EMIT m_messenger->connectedToWebSocket();
            m_messenger->receive(subscription(QStringLiteral("ok")));
        }
        QCOMPARE(m_messenger->sentSubjects().last(), QStringLiteral("get-capabilities"));
        m_messenger->takeSent();
        const int logoutsBefore = m_messenger->logoutCalls;

        answer.insert("subject", "result-capabilities");
        m_messenger->receive(answer);
        QCOMPARE(m_messenger->sentSubjects(), sent);
        QCOMPARE(m_errors, errors);
        if (!errors.isEmpty()) {
            QVERIFY(m_messenger->logoutCalls > logoutsBefore);
            QCOMPARE(connection()->status(), Connection::Idle);
            QVERIFY(!connection()->session());
            QVERIFY(Meeting::instance()->id().isEmpty());
        } else if (lobby) {
            QCOMPARE(m_messenger->joinLobbyCalls.size(), 1);
        }
    }

    // The receiver refuses the join, or the link's login fails: whatever the reason, the
    // join ends Idle with its error, and a new one can start.
    void refusalsEndTheJoin_data()
    {
        QTest::addColumn<bool>("loginFails");
        QTest::addColumn<int>("reason");

        QTest::newRow("meeting full") << false << int(Connection::MeetingFull);
        QTest::newRow("teacher not allowed") << false << int(Connection::LoginAsTeacherNotAllowed);
        QTest::newRow("bad state of receiver") << false << int(Connection::BadStateOfReceiver);
        QTest::newRow("unknown error") << false << int(Connection::UnknownError);
        QTest::newRow("login failed") << true << int(Connection::InitializationFailed);
    }

    void refusalsEndTheJoin()
    {
        QFETCH(bool, loginFails);
        QFETCH(int, reason);
        QVERIFY(subscribe(connection()));
        m_statuses.clear();
        if (loginFails)
            Q_EMIT m_messenger->loginFail();
        else
            m_messenger->receive(QJsonObject{{"subject", "connection-refused"}, {"body", QJsonObject{{"reason", reason}}}});
        QCOMPARE(m_errors, QList<int>{reason});
        QCOMPARE(statusNames(m_statuses), QStringList{"Idle"});
        QVERIFY(!connection()->session());
        QVERIFY(m_messenger->logoutCalls > 0);
        QCOMPARE(connection()->signaling()->connectTimerRemaining(), -1);

        connection()->connectWithID(kWebSocketMeeting);
        QCOMPARE(connection()->status(), Connection::Connecting);
    }

    // The meetings service's answer to a lobby join: only code 500 of type "wait"
    // means a full meeting.
    void lobbyErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("error");

        QTest::newRow("500 wait") << 500 << "wait" << 0;
        QTest::newRow("500 Wait") << 500 << "Wait" << 19;
        QTest::newRow("404 cancel") << 404 << "cancel" << 19;
    }

    void lobbyErrors()
    {
        QFETCH(int, code);
        QFETCH(QString, type);
        QFETCH(int, error);
        QVERIFY(enterLobby(connection()));
        m_messenger->receive(QJsonObject{{"subject", "result-capabilities"}});
        m_messenger->takeSent();
        Q_EMIT m_messenger->meetingErrorReceived(code, type, QStringLiteral("no"));
        QCOMPARE(m_errors, QList<int>{error});
        QCOMPARE(connection()->status(), Connection::Idle);
        QVERIFY(m_messenger->logoutCalls > 0);
        // The lobby session is not in the meeting any more.
        QVERIFY(!connection()->session());
    }

    // No answer within the connect time: error 15, the link is dropped, and nothing is
    // said to the receiver that never answered.
    void silence()
    {
        connection()->signaling()->setConnectTimeout(100);
        connection()->connectWithID(kWebSocketMeeting);
        Q_EMIT m_messenger->connectedToWebSocket();
        m_messenger->receive(subscription(QStringLiteral("ok")));
        QVERIFY(connection()->signaling()->connectTimerRemaining() >= 0);
        QSignalSpy error(connection(), &Connection::connectionError);
        QVERIFY(error.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(m_errors, QList<int>{15});
        QCOMPARE(connection()->status(), Connection::Idle);
        QVERIFY(m_messenger->logoutCalls > 0);
        QVERIFY(!m_messenger->sentSubjects().contains(QStringLiteral("disconnect")));
        QVERIFY(!connection()->session());
    }

    // Leaving a join that has no local session yet (waiting for the receiver) ends it
    // at once: the link is dropped and the status ends Idle through Disconnected.
    void leaveWhileConnecting()
    {
        connection()->connectWithID(QStringLiteral("123456"));
        Q_EMIT m_messenger->connectedToXMPP();
        QCOMPARE(m_messenger->receiverJidRequests, QStringList{"123456"});
        m_statuses.clear();
        connection()->disconnectMeeting();
        QCOMPARE(statusNames(m_statuses), (QStringList{"Disconnected", "Idle"}));
        QCOMPARE(m_messenger->logoutCalls, 1);
        QCOMPARE(connection()->signaling()->connectTimerRemaining(), -1);
        QVERIFY(!m_messenger->sentSubjects().contains(QStringLiteral("disconnect")));
        // A new join is possible.
        connection()->connectWithID(QStringLiteral("654321"));
        QCOMPARE(connection()->status(), Connection::Connecting);
    }

    // A join while another participant presents: the meeting shows the presenter; the
    // messages at Connected are those of any join.
    void joinWhileSomeonePresents_data()
    {
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<int>("meetingStatus");
        QTest::addColumn<bool>("view");
        QTest::addColumn<QStringList>("atConnected");
        // Turning the presenter view on is announced by itself, then once more.
        QTest::newRow("someone presents") << true << int(Meeting::MeetingPresenting) << true
                                          << QStringList{"screen-size", "view-active-display", "view-active-display"};
        QTest::newRow("nobody presents") << false << int(Meeting::MeetingIdle) << false
                                         << QStringList{"screen-size", "view-active-display"};
    }

    void joinWhileSomeonePresents()
    {
        QFETCH(bool, presenting);
        QFETCH(int, meetingStatus);
        QFETCH(bool, view);
        QFETCH(QStringList, atConnected);
        QVERIFY(subscribe(connection()));
        m_messenger->takeSent();
        m_messenger->receive(connectedAnswer({receiverNode(), participantNode(QStringLiteral("p-1"), presenting)}));
        QCOMPARE(m_messenger->sentSubjects(), QStringList());
        QCOMPARE(int(Meeting::instance()->status()), meetingStatus);
        QCOMPARE(Meeting::instance()->presenter() != nullptr, presenting);

        connection()->session()->setStatus(Session::SessionConnected);
        QCOMPARE(connection()->status(), Connection::Connected);
        QCOMPARE(m_messenger->sentSubjects(), atConnected);
        QCOMPARE(m_messenger->lastSent(QStringLiteral("view-active-display")).value("view").toBool(), view);
        QCOMPARE(int(Meeting::instance()->status()), meetingStatus);
    }

    // -- The local session's status -----------------------------------------------------

    void sessionStatus_data()
    {
        QTest::addColumn<QList<int>>("sessionStates");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<bool>("left");

        // The local session starts Connecting, as its node says.
        QTest::newRow("connecting while Connecting") << QList<int>{Session::SessionConnecting}
                                                     << QStringList{"Connecting"} << false;
        QTest::newRow("connected") << QList<int>{Session::SessionConnected} << QStringList{"Connecting", "Connected"}
                                   << false;
        // An end nobody asked for (the call ended by itself, or the receiver hung up) is
        // left as a leave is: the receiver hears "disconnect".
        QTest::newRow("disconnecting, disconnected")
            << QList<int>{Session::SessionDisconnecting, Session::SessionDisconnected}
            << QStringList{"Connecting", "Disconnecting", "Disconnected", "Idle"} << true;
        // A closed session has no call left to end: the leave completes all the same.
        QTest::newRow("closed") << QList<int>{Session::SessionClosed}
                                << QStringList{"Connecting", "Closed", "Disconnected", "Idle"} << true;
    }

    void sessionStatus()
    {
        QFETCH(QList<int>, sessionStates);
        QFETCH(QStringList, statuses);
        QVERIFY(subscribe(connection()));
        m_messenger->receive(connectedAnswer({receiverNode()}));
        QFETCH(bool, left);
        m_messenger->takeSent();
        for (int state : sessionStates)
            connection()->session()->setStatus(Session::SessionStatus(state));
        QCOMPARE(statusNames(m_statuses), statuses);
        QCOMPARE(m_messenger->sentSubjects().contains(QStringLiteral("disconnect")), left);
        if (statuses.last() == QLatin1String("Idle"))
            QVERIFY(!connection()->session());
    }

    // A media link failure: with the feature and the receiver's support the link is
    // retried (Failed, then Reconnecting while the retried call connects); otherwise the
    // meeting is left.
    void mediaFailure_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<bool>("support");
        QTest::addColumn<bool>("retried");

        const QStringList reconnection{QStringLiteral("WEBRTC_RECONNECTION")};
        QTest::newRow("feature and support") << reconnection << true << true;
        QTest::newRow("feature, no support") << reconnection << false << false;
        QTest::newRow("support, no feature") << QStringList{} << true << false;
    }

    void mediaFailure()
    {
        QFETCH(QStringList, flags);
        QFETCH(bool, support);
        QFETCH(bool, retried);
        // The feature flags come from the Client, whose own connection is the one tested.
        m_connection.reset();
        configtest::ResourceFolder resources;
        resources.placeAsset(QStringLiteral("config.json"), R"({"app": {"appName": "Velmora Test"}})");
        resources.placeAsset(QStringLiteral("featureFlags.json"),
                             QJsonDocument(QJsonObject{{"featureFlags", QJsonArray::fromStringList(flags)}}).toJson());
        resources.use();
        auto client = std::make_unique<Client>();
        Connection *c = client->connection();
        c->reconnectionManager()->setDelays({60000, 60000, 60000}, 60000);
        watch(c);

        QVERIFY(join(c));
        c->session()->setReconnectSupport(support);
        const QString uid = c->session()->uid();
        m_messenger->takeSent();
        m_statuses.clear();
        c->session()->setStatus(Session::SessionFailed);
        if (retried) {
            QCOMPARE(statusNames(m_statuses), QStringList{"Failed"});
            QVERIFY(c->reconnectionManager()->containsSession(uid));
            QCOMPARE(m_messenger->sentSubjects(), QStringList());
            c->session()->setStatus(Session::SessionConnecting);
            QCOMPARE(c->status(), Connection::Reconnecting);
            c->session()->setStatus(Session::SessionConnected);
            QCOMPARE(c->status(), Connection::Connected);
            QVERIFY(!c->reconnectionManager()->containsSession(uid));
        } else {
            QCOMPARE(statusNames(m_statuses), (QStringList{"Failed", "Disconnecting", "Disconnected", "Idle"}));
            QCOMPARE(m_messenger->sentSubjects().first(), QStringLiteral("disconnect"));
            QVERIFY(!c->session());
        }
        client.reset();
        m_resources.use();
    }

    // A reconnection holds through the peer's reports of the link as it was before the
    // ICE restart, and a failure of the restarted link is a new failure. With the feature
    // and a receiver that allows reconnection the local call fails as the peer reports
    // Disconnected, and the first retry begins at once. The peer's Failed 0.1 s later
    // reaches the call once the retry has begun, and the old link passes through
    // Disconnected and Failed again until the restart's offer is applied:
    // none of it fails the retry. How each retry then goes, one letter each: its restarted
    // link checked and back (B), checked and failed (F), or nothing more reported until
    // its wait runs out (E). A failure is followed by the next retry 300, then 500 ms
    // later (shortened from 3000 and 5000), the fourth failure gives up at once, and a
    // wait that runs out gives up after its whole time (shortened; a retry that is to
    // end otherwise has a wait that cannot run out first).
    void reconnectionHoldsThroughLossReports_data()
    {
        QTest::addColumn<QString>("course");
        QTest::newRow("back during the first retry") << QStringLiteral("B");
        QTest::newRow("never back, the first retry's wait runs out") << QStringLiteral("E");
        QTest::newRow("the restarted link fails, then back") << QStringLiteral("FB");
        QTest::newRow("the restarted link fails, then a wait runs out") << QStringLiteral("FE");
        QTest::newRow("the restarted link fails three times") << QStringLiteral("FFF");
    }

    void reconnectionHoldsThroughLossReports()
    {
        QFETCH(QString, course);
        constexpr std::array<int, 3> kDelays{0, 300, 500};
        constexpr int kShortWaitMs = 1000;
        QElapsedTimer clock;
        // When each retry began, when each restarted link failed and when the series gave
        // up, in ms of the clock.
        QList<qint64> retries;
        QList<qint64> failures;
        qint64 gaveUp = -1;
        m_connection.reset();
        configtest::ResourceFolder resources;
        resources.placeAsset(QStringLiteral("config.json"), R"({"app": {"appName": "Velmora Test"}})");
        resources.placeAsset(QStringLiteral("featureFlags.json"), R"({"featureFlags": ["WEBRTC_RECONNECTION"]})");
        resources.use();
        auto client = std::make_unique<Client>();
        Connection *c = client->connection();
        corvane::WebRTCReconnectionManager *manager = c->reconnectionManager();
        manager->setDelays(kDelays, testsupport::kEventTimeoutMs);
        connect(manager, &corvane::WebRTCReconnectionManager::retryTimerFinished, manager, [&] {
            retries << clock.elapsed();
            // This retry's wait starts after this emission.
            const bool runsOut = course.at(retries.size() - 1) == QLatin1Char('E');
            manager->setDelays(kDelays, runsOut ? kShortWaitMs : testsupport::kEventTimeoutMs);
        });
        connect(manager, &corvane::WebRTCReconnectionManager::timerFinished, manager,
                [&] { gaveUp = clock.elapsed(); });
        watch(c);

        QVERIFY(subscribe(c));
        QVERIFY(withPlayedCall(c->session()));
        m_messenger->receive(connectedAnswer({receiverNode()}));
        auto *session = qobject_cast<WebRTCSession *>(c->session());
        QVERIFY(session && session->call());
        const QSharedPointer<radov::Call> call = session->call();
        radov::Peer *peer = call->peer();
        tellPeer(peer, {radov::Peer::Connecting, radov::Peer::Connected});
        QCOMPARE(c->status(), Connection::Connected);
        session->setReconnectSupport(true);
        const QString uid = session->uid();
        m_messenger->takeSent();
        m_statuses.clear();
        clock.start();

        tellPeer(peer, {radov::Peer::Disconnected});
        QCOMPARE(statusNames(m_statuses), QStringList{"Failed"});
        QVERIFY(testsupport::runUntil([c] { return c->status() == Connection::Reconnecting; }));
        tellPeer(peer, {radov::Peer::Failed});
        tellPeer(peer, {radov::Peer::Disconnected, radov::Peer::Failed});
        QCOMPARE(call->state(), radov::Call::Connecting);
        QCOMPARE(statusNames(m_statuses), (QStringList{"Failed", "Reconnecting"}));
        QCOMPARE(retries.size(), 1);

        QStringList statuses{"Failed", "Reconnecting"};
        for (int retry = 0; retry < course.size(); ++retry) {
            const QChar how = course.at(retry);
            if (how == QLatin1Char('E'))
                break;
            // The restarted link is checked: the peer out of Failed.
            tellPeer(peer, {kRestartApplied, radov::Peer::Disconnected});
            QCOMPARE(call->state(), radov::Call::Connecting);
            if (how == QLatin1Char('B')) {
                tellPeer(peer, {radov::Peer::Connected});
                statuses << "Connected";
                break;
            }
            failures << clock.elapsed();
            tellPeer(peer, {radov::Peer::Failed});
            statuses << "Failed";
            if (retry == 2)
                break;
            QVERIFY(testsupport::runUntil([&] { return retries.size() == retry + 2; }));
            QCOMPARE(c->status(), Connection::Reconnecting);
            statuses << "Reconnecting";
        }

        if (course.endsWith(QLatin1Char('B'))) {
            QCOMPARE(statusNames(m_statuses), statuses);
            QCOMPARE(retries.size(), course.size());
            QVERIFY(!manager->containsSession(uid));
            QCOMPARE(c->session(), session);
            QVERIFY(!m_messenger->sentSubjects().contains(QStringLiteral("disconnect")));
            c->disconnectMeeting();
        }
        QVERIFY(testsupport::runUntil([c] { return c->status() == Connection::Idle; }));
        QVERIFY(m_messenger->sentSubjects().contains(QStringLiteral("disconnect")));
        if (!course.endsWith(QLatin1Char('B'))) {
            QCOMPARE(m_messenger->sentSubjects().first(), QStringLiteral("disconnect"));
            QCOMPARE(statusNames(m_statuses), statuses << "Disconnecting" << "Disconnected" << "Idle");
            QCOMPARE(retries.size(), course.size());
            QVERIFY(gaveUp >= 0);
            // Each retry after a failure came its delay after it; a wait that ran out had
            // its whole time.
            for (int failure = 0; failure < failures.size() && failure < 2; ++failure) {
                const qint64 after = retries.at(failure + 1) - failures.at(failure);
                QVERIFY2(after >= kDelays[size_t(failure + 1)], qPrintable(QString::number(after)));
            }
            if (course.endsWith(QLatin1Char('E'))) {
                QVERIFY2(gaveUp - retries.last() >= kShortWaitMs, qPrintable(QString::number(gaveUp - retries.last())));
            } else {
                // The fourth failure gave up at once, long before any wait could run out.
                QVERIFY2(gaveUp - failures.last() < kShortWaitMs, qPrintable(QString::number(gaveUp - failures.last())));
            }
        }
        client.reset();
        m_resources.use();
    }

    // -- Actions ------------------------------------------------------------------------

    // Without the screen-recording permission presenting asks nothing of anybody.
    void presentWithoutPermission()
    {
        QVERIFY(join(connection()));
        m_messenger->takeSent();
        QSignalSpy refused(connection(), &Connection::screenRecordingPermissionNotGranted);
        {
            NoDisplay noDisplay;
            connection()->startPresent();
        }
        QCOMPARE(refused.size(), 1);
        QCOMPARE(m_messenger->sentSubjects(), QStringList());
        QVERIFY(!connection()->session()->isAD());

        // With it, the request goes out.
        connection()->startPresent();
        QCOMPARE(m_messenger->sentSubjects(), QStringList{"active-display-change"});
        QCOMPARE(m_messenger->lastSent(QStringLiteral("active-display-change")).value("activate").toBool(), true);
    }

    // An invitation into the split view is accepted with "presentation" "accept" and
    // never as a presenter change.
    void acceptSplitViewInvitation()
    {
        QVERIFY(join(connection()));
        openSplitView(connection());
        QCOMPARE(Meeting::instance()->status(), Meeting::MeetingSplitView);
        m_messenger->receive(presentation(kReceiver, QStringLiteral("invite"), kWebSocketMeeting));
        QVERIFY(connection()->invited());
        m_messenger->takeSent();

        connection()->acceptInvitation();
        QVERIFY(!connection()->invited());
        QVERIFY(connection()->session()->splitView());
        const QStringList subjects = m_messenger->sentSubjects();
        QVERIFY2(!subjects.contains(QStringLiteral("active-display-change")), qPrintable(subjects.join(',')));
        QCOMPARE(subjects.count(QStringLiteral("presentation")), 1);
        const QJsonObject sent = m_messenger->lastSent(QStringLiteral("presentation"));
        QCOMPARE(sent.value("body").toObject().value("message").toString(), QStringLiteral("accept"));
        QCOMPARE(sent.value("body").toObject().value("presentationId").toString(), kWebSocketMeeting);
    }

    // A "presentation" message passes its checks in order; the first that fails names
    // itself and nothing changes.
    void presentationChecks_data()
    {
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("splitView");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("meetingId");
        QTest::addColumn<QString>("logged");

        QTest::newRow("wrong meeting before no session")
            << false << false << "someone" << "999" << "Wrong meeting id:";
        QTest::newRow("no session before wrong sender")
            << false << false << "someone" << kWebSocketMeeting << "Session not created";
        QTest::newRow("wrong sender before split view")
            << true << false << "someone" << kWebSocketMeeting << "Presentation message not sent by receiver:";
        QTest::newRow("not in split view") << true << false << kReceiver << kWebSocketMeeting
                                           << "Meeting not in split view mode";
        QTest::newRow("invitation") << true << true << kReceiver << kWebSocketMeeting << "";
    }

    void presentationChecks()
    {
        QFETCH(bool, joined);
        QFETCH(bool, splitView);
        QFETCH(QString, from);
        QFETCH(QString, meetingId);
        QFETCH(QString, logged);
        if (joined) {
            QVERIFY(join(connection()));
        } else {
            connection()->connectWithID(kWebSocketMeeting);
        }
        if (splitView)
            openSplitView(connection());
        m_log.clear();
        m_messenger->receive(presentation(from, QStringLiteral("invite"), meetingId));
        const QStringList lines =
            linesOf(QStringLiteral("void corvane::client::Connection::onPresentationMessage"));
        QCOMPARE(connection()->invited(), logged.isEmpty());
        if (logged.isEmpty())
            QCOMPARE(lines, QStringList());
        else
            QVERIFY2(lines.size() == 1 && lines.first().startsWith(logged), qPrintable(lines.join('|')));
    }

    // A moderator's preview request is echoed as its answer; an answer is not.
    void previewEcho_data()
    {
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("id");

        const QJsonObject body{{"action", "request"}, {"track-uuid", "t-9"}, {"client-uid", "c-4"}};
        QTest::newRow("with id") << QJsonObject{{"id", "q-1"}, {"body", body}} << true << "q-1";
        QTest::newRow("without id: own uid") << QJsonObject{{"body", body}} << true << "";
        QTest::newRow("an answer") << QJsonObject{{"id", "q-1"}, {"type", "result"}, {"body", body}} << false << "";
    }

    void previewEcho()
    {
        QFETCH(QJsonObject, request);
        QFETCH(bool, answered);
        QFETCH(QString, id);
        QVERIFY(join(connection()));
        m_messenger->takeSent();
        request.insert("subject", "moderator-preview-screen");
        request.insert("from", kReceiver);
        m_messenger->receive(request);
        if (!answered) {
            QCOMPARE(m_messenger->sentSubjects(), QStringList());
            return;
        }
        QCOMPARE(m_messenger->sentSubjects(), QStringList{"moderator-preview-screen"});
        const QJsonObject answer = m_messenger->lastSent(QStringLiteral("moderator-preview-screen"));
        QCOMPARE(answer.value("type").toString(), QStringLiteral("result"));
        QCOMPARE(answer.value("id").toString(), id.isEmpty() ? connection()->session()->uid() : id);
        QCOMPARE(answer.value("body").toObject(), request.value("body").toObject());
    }

    // The receiver's remote-control answers reach the manager only under their
    // conditions: a begin answer addressed as it came, a finish addressed to us, and a
    // manager enabled for an active teacher the receiver allows.
    void remoteControlAnswers_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("addressedToUs");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");

        using RC = corvane::remotecontrol::RemoteControlManager;
        QTest::newRow("begin denied") << true << "begin-remote-control-response" << true
                                      << QJsonObject{{"success", false}} << int(RC::Idle);
        QTest::newRow("begin, to differs from source")
            << true << "begin-remote-control-response" << false << QJsonObject{{"success", false}}
            << int(RC::RequestBegin);
        QTest::newRow("begin without success") << true << "begin-remote-control-response" << true << QJsonObject{}
                                               << int(RC::RequestBegin);
        QTest::newRow("finished with an issue") << true << "remote-control-finished" << true
                                                << QJsonObject{{"reason", 2}} << int(RC::Idle);
        QTest::newRow("finished, another addressee") << true << "remote-control-finished" << false
                                                     << QJsonObject{{"reason", 2}} << int(RC::RequestBegin);
        QTest::newRow("not enabled") << false << "begin-remote-control-response" << true
                                     << QJsonObject{{"success", false}} << int(RC::Idle);
    }

    void remoteControlAnswers()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, subject);
        QFETCH(bool, addressedToUs);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QVERIFY(join(connection()));
        Session *local = connection()->session();
        // The manager is enabled when an allowed user becomes an active teacher.
        Limitations::instance()->setRemoteControlAllow(enabled);
        local->setTeacherStatus(Session::TeacherStatusActive);
        auto *controller = connection()->remoteControlController();
        QSignalSpy statuses(controller, &corvane::remotecontrol::RemoteControlController::remoteControlStatusChanged);
        controller->begin();
        if (enabled)
            QCOMPARE(int(controller->remoteControlStatus()), int(corvane::remotecontrol::RemoteControlManager::RequestBegin));
        statuses.clear();

        QJsonObject message{{"subject", subject}, {"source", local->uid()}, {"body", body}};
        message.insert("to", addressedToUs ? local->uid() : QStringLiteral("someone-else"));
        m_messenger->receive(message);
        QCOMPARE(int(controller->remoteControlStatus()), status);
    }

    // The microphone while presenting: off shares the computer's sound instead (the
    // loop-back track), on takes it back; without presenting the loop-back stays off.
    void microphoneLoopBack_data()
    {
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<QString>("loopBack");
        QTest::newRow("presenting") << true << "true";
        QTest::newRow("not presenting") << false << "false";
    }

    void microphoneLoopBack()
    {
        QFETCH(bool, presenting);
        QFETCH(QString, loopBack);
        QVERIFY(join(connection()));
        Session *local = connection()->session();
        if (presenting) {
            Meeting::instance()->setPresenter(local);
            local->setScreenEnabled(true);
        }
        local->setInputEnabled(true);
        QSignalSpy input(connection(), &Connection::inputEnabledChanged);
        m_log.clear();
        connection()->setInputEnabled(false);
        QCOMPARE(input.size(), 1);
        QVERIFY(!connection()->inputEnabled());
        const QStringList lines = linesOf(QStringLiteral("corvane::WebRTCSession::enableAudioLoopBackTrack("));
        QCOMPARE(lines, QStringList{loopBack});

        // Turning it off again changes nothing.
        connection()->setInputEnabled(false);
        QCOMPARE(input.size(), 1);
    }

    // -- Whiteboard ---------------------------------------------------------------------

    // A peer's stroke is the receiving session's for the emission only, and freed when
    // it returns: shown on the presenter's board (which keeps a model of its own),
    // dropped for want of a presenter or of a board (whiteboarding not allowed: no board
    // is attached), or received by a participant's session, whose strokes nobody takes.
    void receivedStrokesFreed_data()
    {
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<bool>("board");
        QTest::addColumn<bool>("participant");
        QTest::addColumn<int>("shown");
        QTest::newRow("no presenter") << false << false << false << 0;
        QTest::newRow("presenter without a board") << true << false << false << 0;
        QTest::newRow("presenter with a board") << true << true << false << 20;
        QTest::newRow("a participant's stroke") << true << true << true << 0;
    }

    void receivedStrokesFreed()
    {
        QFETCH(bool, presenter);
        QFETCH(bool, board);
        QFETCH(bool, participant);
        QFETCH(int, shown);
        QJsonArray nodes{receiverNode()};
        if (presenter)
            nodes.append(participantNode(QStringLiteral("p-1"), true));
        QVERIFY(join(connection(), nodes));
        Session *presenting = Meeting::instance()->presenter();
        QCOMPARE(presenting != nullptr, presenter);
        WhiteboardCanvas canvas;
        if (board)
            presenting->setWhiteboard(&canvas);
        Session *receiving = participant ? presenting : connection()->session();
        QVERIFY(qobject_cast<WebRTCSession *>(receiving));

        int received = 0;
        int freed = 0;
        connect(receiving, &Session::shapeReceived, this, [this, &received, &freed](const ShapeModel *shape) {
            ++received;
            connect(shape, &QObject::destroyed, this, [&freed] { ++freed; });
        });
        const int strokes = 20;
        for (int i = 0; i < strokes; ++i) {
            corvane::DataChannelStroke stroke;
            stroke.shapeType = VarnixTypes::Pen;
            stroke.first = {10 + i, 20};
            stroke.last = {40 + i, 60};
            stroke.lineColor = 0xFF0000FF;
            stroke.lineWidth = 3;
            stroke.points = {{10 + i, 20}, {25 + i, 45}, {40 + i, 60}};
            QVERIFY(QMetaObject::invokeMethod(receiving, "onDataChannelRawData",
                                              Q_ARG(QByteArray, corvane::datachannel::encodeStroke(stroke))));
        }
        QCOMPARE(received, strokes);
        QCOMPARE(freed, strokes);
        QCOMPARE(canvas.getShapesNumber(), shown);
        if (board)
            presenting->setWhiteboard(nullptr);
    }

    // A shared screen is reported once, under a new 32-hex-digit stream id; an
    // accepted invitation is reported as such; other tracks start nothing.
    void streamAnalytics()
    {
        QVERIFY(join(connection()));
        auto *local = qobject_cast<WebRTCSession *>(connection()->session());
        const int before = analyticstest::storedEvents().size();
        Q_EMIT local->localTrackAdded(QStringLiteral("camera"));
        QCOMPARE(analyticstest::storedEvents().size(), before);

        Q_EMIT local->localTrackAdded(QStringLiteral("screen"));
        QList<analyticstest::StoredEvent> events = analyticstest::storedEvents().mid(before);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().name(), QStringLiteral("client-share-screen"));
        QString streamId;
        for (const auto &context : events.first().contexts) {
            if (context.first.contains(QLatin1String("ctx-stream")))
                streamId = context.second.value("id").toString();
        }
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(streamId).hasMatch(), qPrintable(streamId));

        // A second screen track while the stream is tracked starts no new one.
        Q_EMIT local->localTrackAdded(QStringLiteral("screen"));
        QCOMPARE(analyticstest::storedEvents().size(), before + 1);
    }
};

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
