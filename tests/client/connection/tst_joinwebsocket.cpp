// A whole meeting over the LAN WebSocket against the scripted receiver, under Xvfb: the
// join by the receiver's 10-digit id with the exact messages of each step, the
// receiver's presenter track drawn by a video item, presenting the X screen, the leave
// with its statuses, a second join in the same process, and one join whose media peer
// is python3-aiortc. The receiver listens at
// 127.0.0.11:8443 (meeting id 2130706443); no other test program uses that address.

#include "JoinFixture.h"
#include "tests/support/TestMain.h"

#include "avcore/KUQTSurfaceItem.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/JsonFileFeatureFlagsReader.h"
#include "client/connection/Meeting.h"
#include "client/connection/WebRTCReconnectionManager.h"
#include "client/sessions/Session.h"
#include "client/sessions/WebRTCSession.h"
#include "radov/src/Call.h"
#include "radov/src/Peer.h"
#include "radov/src/TrackConfig.h"
#include "tests/support/webrtc/AiortcPeer.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/SdpText.h"
#include "tests/support/websocket/WebSocketReceiver.h"
#include "tests/support/x11/TestDisplay.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QScopeGuard>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <thread>

using namespace joinfixture;
using corvane::Session;

Q_DECLARE_METATYPE(std::function<void(radov::Peer *)>)

namespace {

const QHostAddress kAddress(QStringLiteral("127.0.0.11"));
const QString kReceiver = QStringLiteral("admin-receiver");

// Someone else presents when the client joins: a mirrored screen, which gets no call.
QJsonObject presenterNode()
{
    return QJsonObject{{"uid", "presenter-1"},   {"name", "Pat"},        {"deviceType", "airplay"},
                       {"deviceOS", "ios"},       {"activeDisplay", true}, {"receiver", false},
                       {"connection-status", 2}};
}

} // namespace

class TestJoinWebSocket : public QObject
{
    Q_OBJECT

    Process m_process;
    std::unique_ptr<Connection> m_connection;

    // Joins the receiver listening at kAddress; true once Connected and the receiver has
    // the presenter-view messages that follow (views of them).
    bool join(ScriptedReceiver &receiver, int views = 1)
    {
        m_connection->connectWithID(ScriptedReceiver::lanMeetingId(kAddress));
        return waitForStatus(*m_connection, Connection::Connected)
            && receiver.waitForSubject(QStringLiteral("view-active-display"), views);
    }

    // Leaves; true once Idle, the call hung up and the link closed.
    bool leave(ScriptedReceiver &receiver, int links)
    {
        m_connection->disconnectMeeting();
        return waitForStatus(*m_connection, Connection::Idle)
            && receiver.waitForSubject(QStringLiteral("hang-up")) && receiver.waitForClosedLinks(links);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_process.setUp();
        QVERIFY(radov::WebRTCCore::instance()->isInitialized());
        // A loaded machine may take longer than the 500 ms a receiver is given.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kEventTimeoutMs);
        m_connection = std::make_unique<Connection>();
    }

    // A failed case leaves the meeting, so that the next one starts Idle.
    void cleanup() { QVERIFY(leaveAnyMeeting(*m_connection)); }

    void cleanupTestCase()
    {
        m_connection.reset();
        m_process.tearDown();
    }

    void joinPresentLeave()
    {
        ScriptedReceiver receiver;
        receiver.participants.append(presenterNode());
        receiver.callTracks.append(ScriptedReceiver::Track{radov::TrackConfig::SCREEN_AD_TRACK_STR});
        QVERIFY(receiver.listenOnLan(kAddress));
        StatusLog statuses(m_connection.get());
        const QString meetingId = ScriptedReceiver::lanMeetingId(kAddress);

        // The join: subscription, "connect", the call, then the screen and the presenter
        // view. The view flag turning on sends the view once more, as the session's own
        // change does.
        QVERIFY(join(receiver, 2));
        const QString uid = receiver.clientUid();
        QCOMPARE(uid.size(), 38);
        QVERIFY(uid.startsWith(QLatin1Char('{')));
        QCOMPARE(receiver.meetingSubjects().join(QLatin1Char(' ')),
                 QStringLiteral("local-subscription connect screen-size view-active-display view-active-display"));
        QCOMPARE(receiver.received.first(),
                 (QJsonObject{{"subject", "local-subscription"},
                              {"localSubscription",
                               QJsonObject{{"uid", uid},
                                           {"channel", meetingId},
                                           {"flavour", corvane::AppConfigurationManager::instance()->branding()}}}}));
        const QJsonObject connect = receiver.messages(QStringLiteral("connect")).first();
        const QJsonObject node = connect.value("body").toObject().value("node").toObject();
        QCOMPARE(connect, withKeys(fromClient("connect", uid, kReceiver),
                                   {{"meetingId", meetingId},
                                    {"branding", corvane::AppConfigurationManager::instance()->branding()},
                                    {"body", QJsonObject{{"node", node}}}}));
        QStringList keys = node.keys();
        keys.sort();
        QCOMPARE(keys, nodeKeys(true));
        QCOMPARE(node.value("uid").toString(), uid);
        QCOMPARE(node.value("webSocket"), QJsonValue(true));
        QCOMPARE(node.value("deviceOS"), QJsonValue("linux"));
        QCOMPARE(node.value("deviceType"), QJsonValue("desktop"));
        QCOMPARE(node.value("teacher"), QJsonValue(0));
        QCOMPARE(node.value("receiver"), QJsonValue(false));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(receiver.messages(QStringLiteral("screen-size")).first(),
                 withKeys(fromClient("screen-size", uid, "all"), {{"width", screen.width()}, {"height", screen.height()}}));
        const QJsonObject view = withKeys(fromClient("view-active-display", uid, kReceiver),
                                          {{"target", kReceiver}, {"dest", kReceiver}, {"view", true}});
        QCOMPARE(receiver.messages(QStringLiteral("view-active-display")), (QList<QJsonObject>{view, view}));
        QVERIFY(receiver.waitForCall());
        // Someone else presents: the meeting shows it.
        QVERIFY(m_connection->meeting()->presenter());
        QCOMPARE(m_connection->meeting()->presenter()->uid(), QStringLiteral("presenter-1"));
        QCOMPARE(m_connection->meeting()->status(), corvane::client::Meeting::MeetingPresenting);
        // Connecting, perhaps Initialized while the call sets up, then Connected.
        QCOMPARE(statuses.seen.first(), Connection::Connecting);
        QCOMPARE(statuses.seen.last(), Connection::Connected);
        for (Connection::Status status : statuses.seen.mid(1, statuses.seen.size() - 2))
            QCOMPARE(status, Connection::Initialized);

        // The receiver's presenter track, drawn by a video item bound to the session's source.
        Session *session = m_connection->session();
        QVERIFY(session);
        QVERIFY(QTest::qWaitFor([&] { return session->getSource(QStringLiteral("screenAD")) != nullptr; },
                                kEventTimeoutMs));
        {
            QQuickWindow window;
            window.setColor(Qt::black);
            window.resize(160, 120);
            auto *item = new avcore::KUQTSurfaceItem(window.contentItem());
            item->setSize(QSizeF(160, 120));
            item->setSource(session->getSource(QStringLiteral("screenAD")));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, kEventTimeoutMs));
            const QColor expected = colourOf(81, 90, 240);
            QColor shown;
            QTRY_VERIFY2_WITH_TIMEOUT(near(shown = window.grabWindow().pixelColor(80, 60), expected, 40),
                                      qPrintable(shown.name() + QLatin1Char(' ') + expected.name()),
                                      kEventTimeoutMs);
            QCOMPARE(item->frameSize(), QSize(320, 240));
            item->setSource(nullptr);
        }

        // Presenting: the request, the receiver's consent, then the screen unmuted and sent.
        testsupport::TestDisplay display;
        QVERIFY(display.isOpen());
        const unsigned long picture = display.createWindow(QRect(QPoint(), screen), 0x20c040, {}, true);
        display.sync();
        int first = receiver.received.size();
        m_connection->startPresent();
        QVERIFY(receiver.waitForSubject(QStringLiteral("mute-screen")));
        QCOMPARE(receiver.meetingSubjects(first).first(), QStringLiteral("active-display-change"));
        QCOMPARE(receiver.messages(QStringLiteral("active-display-change")).first(),
                 withKeys(fromClient("active-display-change", uid, kReceiver), {{"target", uid}, {"activate", true}}));
        QCOMPARE(receiver.messages(QStringLiteral("mute-screen")).first(),
                 (QJsonObject{{"subject", "mute-screen"},
                              {"from", uid},
                              {"to", "all"},
                              {"body", QJsonObject{{"uid", uid}, {"mute", false}}}}));
        QVERIFY(m_connection->meeting()->presenter() == session);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const testsupport::FrameCollector *frames = receiver.call()->frames(QStringLiteral("screen"));
                return frames && frames->count() >= 3;
            },
            kEventTimeoutMs));
        const auto frame = receiver.call()->frames(QStringLiteral("screen"))->last();
        const auto &b = frame.buffer;
        const QColor sent = colourOf(
            int(testsupport::FrameCollector::mean(b->DataY(), b->StrideY(), b->width(), b->height())),
            int(testsupport::FrameCollector::mean(b->DataU(), b->StrideU(), b->ChromaWidth(), b->ChromaHeight())),
            int(testsupport::FrameCollector::mean(b->DataV(), b->StrideV(), b->ChromaWidth(), b->ChromaHeight())));
        QVERIFY2(near(sent, QColor(0x20c040), 24), qPrintable(sent.name()));

        // Leaving: "disconnect" first, the call hung up, the statuses, the link closed.
        first = receiver.received.size();
        const int seen = statuses.seen.size();
        QVERIFY(leave(receiver, 1));
        QCOMPARE(receiver.meetingSubjects(first).first(), QStringLiteral("disconnect"));
        QCOMPARE(receiver.messages(QStringLiteral("disconnect")),
                 QList<QJsonObject>{withKeys(fromClient("disconnect", uid, kReceiver),
                                             {{"dest", kReceiver}, {"target", kReceiver}})});
        QCOMPARE(statuses.from(seen),
                 (QList<Connection::Status>{Connection::Disconnecting, Connection::Disconnected, Connection::Idle}));
        QVERIFY(!m_connection->session());
        display.destroy(picture);
    }

    // The receiver's call offers its tracks with one header-extension id for two
    // extensions of the bundle; the client's answer takes the ids, and its next offer (the
    // screen, once it presents) cannot be applied, so its call ends by itself, from
    // Connected. The meeting ends with it, as with any end of the local call: nobody
    // presents any more, the local session and the other participants are gone and the
    // connection is Idle, so the window shows no share that nobody receives.
    void callEndsByItselfWhilePresenting()
    {
        ScriptedReceiver receiver;
        receiver.participants.append(QJsonObject{{"uid", "participant-1"}, {"name", "Sam"}, {"deviceType", "desktop"},
                                                 {"deviceOS", "linux"}, {"receiver", false}, {"connection-status", 2}});
        receiver.callTracks.append(ScriptedReceiver::Track{radov::TrackConfig::SCREEN_AD_TRACK_STR});
        receiver.callAudio = true;
        receiver.callSdpRewrite = [](const QString &type, const QString &sdp) {
            return type == QLatin1String("offer") ? testsupport::oneIdForTwoExtensions(sdp) : sdp;
        };
        QVERIFY(receiver.listenOnLan(kAddress));
        QVERIFY(join(receiver));
        QVERIFY(m_connection->meeting()->sessionsModel()->count() > 0);
        Session *session = m_connection->session();
        QVERIFY(QTest::qWaitFor([&] { return session->getSource(QStringLiteral("screenAD")) != nullptr; },
                                kEventTimeoutMs));
        StatusLog statuses(m_connection.get());

        m_connection->startPresent();
        QVERIFY(receiver.waitForSubject(QStringLiteral("mute-screen")));
        QVERIFY(waitForStatus(*m_connection, Connection::Idle));
        QCOMPARE(statuses.seen,
                 (QList<Connection::Status>{Connection::Disconnecting, Connection::Disconnected, Connection::Idle}));
        QVERIFY(!m_connection->session());
        QVERIFY(!m_connection->meeting()->presenter());
        QCOMPARE(m_connection->meeting()->status(), corvane::client::Meeting::MeetingIdle);
        QCOMPARE(m_connection->meeting()->sessionsModel()->count(), 0);
        QVERIFY(receiver.waitForClosedLinks(1));
    }

    // How a loss of the media link reaches the meeting, told as the library tells it, on
    // its own thread. The ICE connection state alone moves nothing: the peer follows the
    // peer-connection state only, so a loss that the peer connection does not report
    // leaves the meeting as it was. One that it reports as Disconnected or Failed may still
    // come back by itself: the meeting stays through the call's grace (shortened here), and
    // a peer still without its link at its end fails the call; without the receiver's leave
    // to reconnect the client then leaves the meeting: "disconnect", then the call hung up.
    // Under load the library reports the loss and the recovery within a millisecond,
    // before the call's thread has taken the first: the peer is connected again, and the
    // meeting stays.
    void mediaLinkLoss_data()
    {
        using Ice = webrtc::PeerConnectionInterface::IceConnectionState;
        using PeerConnection = webrtc::PeerConnectionInterface::PeerConnectionState;
        QTest::addColumn<QList<std::function<void(radov::Peer *)>>>("told");
        QTest::addColumn<QString>("end");
        const auto ice = [](Ice state) { return [state](radov::Peer *peer) { peer->OnIceConnectionChange(state); }; };
        const auto peerConnection = [](PeerConnection state) {
            return [state](radov::Peer *peer) { peer->OnConnectionChange(state); };
        };
        QTest::newRow("ICE only") << QList<std::function<void(radov::Peer *)>>{ice(Ice::kIceConnectionDisconnected)}
                                  << QStringLiteral("stays");
        QTest::newRow("peer connection")
            << QList<std::function<void(radov::Peer *)>>{ice(Ice::kIceConnectionDisconnected),
                                                         peerConnection(PeerConnection::kDisconnected)}
            << QStringLiteral("after the grace");
        QTest::newRow("peer connection failed")
            << QList<std::function<void(radov::Peer *)>>{ice(Ice::kIceConnectionFailed),
                                                         peerConnection(PeerConnection::kFailed)}
            << QStringLiteral("after the grace");
        QTest::newRow("peer connection, back at once")
            << QList<std::function<void(radov::Peer *)>>{ice(Ice::kIceConnectionDisconnected),
                                                         peerConnection(PeerConnection::kDisconnected),
                                                         ice(Ice::kIceConnectionConnected),
                                                         ice(Ice::kIceConnectionCompleted),
                                                         peerConnection(PeerConnection::kConnected)}
            << QStringLiteral("stays");
    }

    void mediaLinkLoss()
    {
        QFETCH(QList<std::function<void(radov::Peer *)>>, told);
        QFETCH(QString, end);
        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kAddress));
        QVERIFY(join(receiver));
        QVERIFY(receiver.waitForCall());
        auto *session = qobject_cast<corvane::WebRTCSession *>(m_connection->session());
        QVERIFY(session && session->call());
        session->call()->setLossGrace(500);
        radov::Peer *peer = session->call()->peer();
        StatusLog statuses(m_connection.get());
        const int first = receiver.received.size();

        std::thread library([&] {
            for (const auto &tell : told)
                tell(peer);
        });
        library.join();
        // What the peer announced has been taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (end != QLatin1String("at once")) {
            QCOMPARE(m_connection->status(), Connection::Connected);
            QVERIFY(statuses.seen.isEmpty());
            QCOMPARE(m_connection->session(), session);
            QCOMPARE(session->call()->state(), radov::Call::Connected);
            QCOMPARE(receiver.received.size(), first);
        }
        if (end == QLatin1String("stays")) {
            QVERIFY(leave(receiver, 1));
            return;
        }
        QVERIFY(waitForStatus(*m_connection, Connection::Idle));
        QCOMPARE(statuses.seen.first(), Connection::Failed);
        QVERIFY(receiver.waitForSubject(QStringLiteral("hang-up")));
        QStringList said;
        for (const QJsonObject &message : receiver.received.mid(first))
            said << message.value(QLatin1String("subject")).toString();
        QCOMPARE(said.filter(QRegularExpression(QStringLiteral("^(disconnect|hang-up)$"))),
                 (QStringList{"disconnect", "hang-up"}));
    }

    // The receiver stops answering the media link mid-meeting, as a classroom's Wi-Fi
    // stalls: once its checks have gone unanswered for a while the client's peer
    // connection reports Disconnected, and a second later the link flows again and it is
    // Connected. The meeting stays: the same session and call, no status change, nothing
    // said to the receiver.
    void mediaLinkStall()
    {
        ScriptedReceiver receiver;
        receiver.aiortcMedia = true;
        QVERIFY(receiver.listenOnLan(kAddress));
        QVERIFY(join(receiver));
        QVERIFY(receiver.waitForCall());
        auto *session = qobject_cast<corvane::WebRTCSession *>(m_connection->session());
        QVERIFY(session && session->call());
        const QSharedPointer<radov::Call> call = session->call();
        radov::Peer *peer = call->peer();
        QCOMPARE(call->state(), radov::Call::Connected);
        StatusLog statuses(m_connection.get());
        const int first = receiver.received.size();
        testsupport::AiortcPeer *far = receiver.aiortc();
        const auto reported = [far](const QString &report) { return far->reports().contains(report); };

        far->setStalled(true);
        QVERIFY(testsupport::runUntil([&] { return reported(QStringLiteral("stall on")); }));
        QVERIFY(testsupport::runUntil([&] { return peer->state() == radov::Peer::Disconnected; }));
        QTest::qWait(1000);
        QCOMPARE(m_connection->status(), Connection::Connected);
        far->setStalled(false);
        QVERIFY(testsupport::runUntil([&] { return reported(QStringLiteral("stall off")); }));
        QVERIFY(testsupport::runUntil([&] { return peer->state() == radov::Peer::Connected; }));
        // The call has taken the peer's return.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

        QCOMPARE(call->state(), radov::Call::Connected);
        QCOMPARE(m_connection->status(), Connection::Connected);
        QCOMPARE(statuses.seen, QList<Connection::Status>{});
        QCOMPARE(m_connection->session(), session);
        QCOMPARE(session->call(), call);
        QCOMPARE(receiver.received.mid(first), QList<QJsonObject>{});
        QVERIFY(leave(receiver, 1));
    }

    // With the feature and a receiver that allows reconnection, the meeting reconnects a
    // call that loses its link: the call fails at the loss as the peer reports it, without
    // its grace, and the reconnection begins at once (Failed, then Reconnecting while ICE
    // restarts); the meeting goes on once the link is back.
    void mediaLinkLossReconnects()
    {
        using PeerConnection = webrtc::PeerConnectionInterface::PeerConnectionState;
        QTemporaryDir flagsFolder;
        QVERIFY(flagsFolder.isValid());
        const QString flagsFile = flagsFolder.filePath(QStringLiteral("featureFlags.json"));
        {
            QFile file(flagsFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"featureFlags": ["WEBRTC_RECONNECTION"]})");
        }
        corvane::FeatureFlagsManager flags(std::make_unique<corvane::JsonFileFeatureFlagsReader>(flagsFile));
        corvane::FeatureFlagsManager::setProgramFlags(&flags);
        const auto restore = qScopeGuard([] {
            corvane::client::Limitations::instance()->setReconnectAllow(false);
            corvane::FeatureFlagsManager::setProgramFlags(nullptr);
        });

        ScriptedReceiver receiver;
        receiver.capabilities.insert(QStringLiteral("reconnect-allow"), true);
        QVERIFY(receiver.listenOnLan(kAddress));
        QVERIFY(join(receiver));
        QVERIFY(receiver.waitForCall());
        auto *session = qobject_cast<corvane::WebRTCSession *>(m_connection->session());
        QVERIFY(session && session->call() && session->reconnectSupport());
        const QSharedPointer<radov::Call> call = session->call();
        radov::Peer *peer = call->peer();
        StatusLog statuses(m_connection.get());

        std::thread([peer] { peer->OnConnectionChange(PeerConnection::kDisconnected); }).join();
        // What the peer announced has been taken.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(call->state(), radov::Call::Failed);
        QCOMPARE(statuses.seen, QList<Connection::Status>{Connection::Failed});
        QVERIFY(m_connection->reconnectionManager()->containsSession(session->uid()));
        // The first retry goes at once.
        QVERIFY(waitForStatus(*m_connection, Connection::Reconnecting));
        QCOMPARE(call->state(), radov::Call::Connecting);

        std::thread([peer] { peer->OnConnectionChange(PeerConnection::kConnected); }).join();
        QVERIFY(waitForStatus(*m_connection, Connection::Connected));
        QCOMPARE(m_connection->session(), session);
        QCOMPARE(session->call(), call);
        QVERIFY(!m_connection->reconnectionManager()->containsSession(session->uid()));
        QVERIFY(leave(receiver, 1));
    }

    // Every end of the meeting that the client makes tells the receiver as the user's
    // leave does, while the link still carries it: "disconnect" for the meeting, then
    // "hang-up" for the call. Its call ending by itself (the receiver's offer takes
    // header-extension ids that make the client's next offer, the screen, impossible to
    // apply), the receiver hanging the call up, the call failing (the peer connection
    // failed, the receiver allowing no reconnection) and the user's exit.
    void everyEndTellsTheReceiver_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("its call ended by itself") << QStringLiteral("by itself");
        QTest::newRow("the receiver's hang-up") << QStringLiteral("receiver hangs up");
        QTest::newRow("a failed call") << QStringLiteral("failed");
        QTest::newRow("exit") << QStringLiteral("exit");
    }

    void everyEndTellsTheReceiver()
    {
        QFETCH(QString, end);
        ScriptedReceiver receiver;
        if (end == QLatin1String("by itself")) {
            receiver.callTracks.append(ScriptedReceiver::Track{radov::TrackConfig::SCREEN_AD_TRACK_STR});
            receiver.callAudio = true;
            receiver.callSdpRewrite = [](const QString &type, const QString &sdp) {
                return type == QLatin1String("offer") ? testsupport::oneIdForTwoExtensions(sdp) : sdp;
            };
        }
        QVERIFY(receiver.listenOnLan(kAddress));
        QVERIFY(join(receiver));
        QVERIFY(receiver.waitForCall());
        const QString uid = receiver.clientUid();
        auto *session = qobject_cast<corvane::WebRTCSession *>(m_connection->session());
        QVERIFY(session && session->call());
        const QString callId = session->call()->id().toString(QUuid::WithoutBraces);
        if (end == QLatin1String("by itself"))
            QVERIFY(QTest::qWaitFor([&] { return session->getSource(QStringLiteral("screenAD")) != nullptr; },
                                    kEventTimeoutMs));
        const int first = receiver.received.size();

        if (end == QLatin1String("by itself")) {
            m_connection->startPresent();
        } else if (end == QLatin1String("receiver hangs up")) {
            receiver.call()->hangUp();
        } else if (end == QLatin1String("failed")) {
            // A failure may still come back by itself: not within this shortened grace.
            session->call()->setLossGrace(500);
            session->call()->peer()->OnConnectionChange(webrtc::PeerConnectionInterface::PeerConnectionState::kFailed);
        } else {
            m_connection->disconnectMeeting();
        }
        QVERIFY(receiver.waitForClosedLinks(1));
        QVERIFY(waitForStatus(*m_connection, Connection::Idle));
        QVERIFY(!m_connection->session());

        QStringList said;
        for (const QJsonObject &message : receiver.received.mid(first))
            said << message.value(QLatin1String("subject")).toString();
        QCOMPARE(said.filter(QRegularExpression(QStringLiteral("^(disconnect|hang-up)$"))),
                 (QStringList{"disconnect", "hang-up"}));
        QCOMPARE(receiver.messages(QStringLiteral("disconnect")),
                 QList<QJsonObject>{withKeys(fromClient("disconnect", uid, kReceiver),
                                             {{"dest", kReceiver}, {"target", kReceiver}})});
        QCOMPARE(receiver.messages(QStringLiteral("hang-up")).size(), 1);
        QCOMPARE(receiver.messages(QStringLiteral("hang-up")).first().value("callId").toString(), callId);
    }

    // The signalling link ends for good (the receiver is gone): the meeting is left at
    // once, Idle, while the local call still closes. A join at that very moment is a
    // meeting of its own: the old call's end, when it comes, does not end it.
    void joinWhileTheLastCallCloses()
    {
        QSharedPointer<radov::Call> lastCall;
        auto gone = std::make_unique<ScriptedReceiver>();
        QVERIFY(gone->listenOnLan(kAddress));
        QVERIFY(join(*gone));
        QVERIFY(gone->waitForCall());
        lastCall = qobject_cast<corvane::WebRTCSession *>(m_connection->session())->call();
        QVERIFY(lastCall);
        // The link only: the calls stay up.
        gone->stop();

        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kAddress));
        bool rejoined = false;
        bool closing = false;
        QMetaObject::Connection again = connect(m_connection.get(), &Connection::statusChanged, this, [&] {
            if (m_connection->status() != Connection::Idle)
                return;
            QObject::disconnect(again);
            rejoined = true;
            closing = lastCall->state() != radov::Call::Disconnected;
            m_connection->connectWithID(ScriptedReceiver::lanMeetingId(kAddress));
        });
        QVERIFY(QTest::qWaitFor([&] { return rejoined; }, kEventTimeoutMs));
        QVERIFY(closing);
        QVERIFY(waitForStatus(*m_connection, Connection::Connected));
        QVERIFY(receiver.waitForCall());
        gone.reset();
        QVERIFY(QTest::qWaitFor([&] { return lastCall->state() == radov::Call::Disconnected; }, kEventTimeoutMs));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_connection->status(), Connection::Connected);
        QVERIFY(m_connection->session());
        QVERIFY(leave(receiver, 1));
    }

    // The same process joins again, under a new uid.
    void joinAgain()
    {
        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kAddress));
        QVERIFY(join(receiver));
        const QString uid = receiver.clientUid();
        QCOMPARE(receiver.meetingSubjects(),
                 (QStringList{"local-subscription", "connect", "screen-size", "view-active-display"}));
        // Nobody presents: the view flag is off.
        QCOMPARE(receiver.messages(QStringLiteral("view-active-display")).first().value("view"), QJsonValue(false));
        QCOMPARE(m_connection->session()->uid(), uid);
        QVERIFY(leave(receiver, 1));
    }

    void changedCertificate_data()
    {
        QTest::addColumn<bool>("trust");
        QTest::newRow("trusted: the pin is replaced and the join goes on") << true;
        QTest::newRow("cancelled: the join ends and the pin stays") << false;
    }

    // A room display at the address of a pinned one presents another certificate: the
    // join waits for the user with both fingerprints, nothing sent, until the user trusts
    // it (the join goes on by itself) or cancels (the join ends quietly).
    void changedCertificate()
    {
        QFETCH(bool, trust);
        using corvane::client::ReceiverIdentityCheck;
        const QString pinKey = corvane::LocalClientMessenger::RECEIVER_CERTIFICATES_GROUP + QLatin1Char('/')
            + kAddress.toString();
        const QString before = testsupport::certificateFingerprint(QStringLiteral("receiver"));
        const QString presented = testsupport::certificateFingerprint(QStringLiteral("receiver-other"));
        QSettings().setValue(pinKey, before);
        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kAddress, QStringLiteral("receiver-other")));
        StatusLog statuses(m_connection.get());
        QSignalSpy errors(m_connection.get(), &Connection::connectionError);
        ReceiverIdentityCheck *check = m_connection->receiverIdentity();

        m_connection->connectWithID(ScriptedReceiver::lanMeetingId(kAddress));
        QVERIFY(QTest::qWaitFor([&] { return check->pending(); }, kEventTimeoutMs));
        QCOMPARE(check->address(), kAddress.toString());
        QCOMPARE(check->pinnedFingerprintText(), ReceiverIdentityCheck::readable(before));
        QCOMPARE(check->presentedFingerprintText(), ReceiverIdentityCheck::readable(presented));
        QCOMPARE(m_connection->status(), Connection::Connecting);
        QVERIFY(receiver.waitForClosedLinks(1));
        QCOMPARE(receiver.received, QList<QJsonObject>());
        QCOMPARE(errors.count(), 0);
        QCOMPARE(QSettings().value(pinKey).toString(), before);

        if (trust) {
            check->trust();
            QVERIFY(!check->pending());
            QCOMPARE(QSettings().value(pinKey).toString(), presented);
            QVERIFY(waitForStatus(*m_connection, Connection::Connected));
            QVERIFY(receiver.waitForSubject(QStringLiteral("view-active-display")));
            QCOMPARE(receiver.meetingSubjects().first(), QStringLiteral("local-subscription"));
            QVERIFY(leave(receiver, 2));
        } else {
            check->cancel();
            QVERIFY(!check->pending());
            QCOMPARE(m_connection->status(), Connection::Idle);
            QCOMPARE(statuses.seen, (QList<Connection::Status>{Connection::Connecting, Connection::Idle}));
            QCOMPARE(QSettings().value(pinKey).toString(), before);
            QCOMPARE(receiver.received, QList<QJsonObject>());
        }
        QCOMPARE(errors.count(), 0);
        QSettings().setValue(pinKey, testsupport::certificateFingerprint(QStringLiteral("receiver")));
    }

    // The receiver's media played by python3-aiortc: the call connects, the join
    // completes, and the leave hangs it up.
    void joinWithAiortcMedia()
    {
        ScriptedReceiver receiver;
        receiver.aiortcMedia = true;
        QVERIFY(receiver.listenOnLan(kAddress));
        QVERIFY(join(receiver));
        QVERIFY(receiver.waitForCall());
        QVERIFY(receiver.aiortc());
        QVERIFY(receiver.subjects().contains(QStringLiteral("call-up")));
        QVERIFY(leave(receiver, 1));
        QVERIFY(QTest::qWaitFor([&] { return receiver.aiortc()->reports().contains(QStringLiteral("closed")); },
                                kEventTimeoutMs));
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Fresh preferences: the receiver's certificate is pinned on first use.
    QTemporaryDir home;
    configtest::usePrivateLocations(home.path());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("join-websocket"));
    TestJoinWebSocket test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_joinwebsocket.moc"
