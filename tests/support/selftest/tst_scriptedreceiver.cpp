// The scripted receiver against the client's own signalling and a WebRTC session over
// the LAN WebSocket: the subscription and its answer, "connect" answered with the
// participant list, the call placed by the session, a track of the receiver drawn into
// the session's source, the presenter request answered and announced, and the leave;
// and over XMPP (prosody, the meetings service played by a component) the receiver
// named, "connect" answered and the lobby join and exit answered.
// The receiver listens at 127.0.0.13:8443; no other test program uses that address.

#include "client/connection/MeetingSignaling.h"
#include "client/connection/SessionSignaling.h"
#include "client/sessions/WebRTCSession.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/client/connection/JoinFixture.h"
#include "tests/support/Waits.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QtTest>

using corvane::client::MeetingSignaling;
using corvane::client::SessionSignaling;
using testsupport::kEventTimeoutMs;
using testsupport::ScriptedReceiver;

namespace {

const QHostAddress kAddress(QStringLiteral("127.0.0.13"));
const QString kClientUid = QStringLiteral("client-1");

} // namespace

class TestScriptedReceiver : public QObject
{
    Q_OBJECT

    joinfixture::Process m_process;

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<SessionSignaling::ConnectionType>();
        qRegisterMetaType<SessionSignaling::SignalingError>();
        m_process.setUp();
        QVERIFY(radov::WebRTCCore::instance()->isInitialized());
        // A loaded machine may take longer than the 500 ms a receiver is given.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kEventTimeoutMs);
    }

    void cleanupTestCase() { m_process.tearDown(); }

    void joinOverTheLan()
    {
        ScriptedReceiver receiver;
        receiver.participants.append(QJsonObject{{"uid", "presenter-1"},
                                                 {"name", "Pat"},
                                                 {"deviceType", "airplay"},
                                                 {"activeDisplay", true}});
        QVERIFY(receiver.listenOnLan(kAddress));
        QCOMPARE(ScriptedReceiver::lanMeetingId(kAddress), QStringLiteral("2130706445"));

        SessionSignaling signaling;
        MeetingSignaling meeting;
        QSignalSpy connecting(&signaling, &SessionSignaling::connecting);
        QSignalSpy subscribed(&signaling, &SessionSignaling::websocketConnected);
        QSignalSpy connected(&signaling, &SessionSignaling::connected);
        QSignalSpy response(&meeting, &MeetingSignaling::presenterResponse);
        QSignalSpy presenter(&meeting, &MeetingSignaling::presenterChanged);
        signaling.connectWithId(ScriptedReceiver::lanMeetingId(kAddress));
        QVERIFY(connecting.wait(kEventTimeoutMs));
        signaling.sendLocalSubscription(kClientUid);
        QVERIFY(subscribed.wait(kEventTimeoutMs));
        QCOMPARE(subscribed.at(0).at(0).toString(), QStringLiteral("ok"));
        QCOMPARE(receiver.clientUid(), kClientUid);

        corvane::WebRTCSession session(QJsonObject{{"uid", kClientUid},
                                                   {"name", "Ann"},
                                                   {"deviceType", "desktop"},
                                                   {"deviceOS", "linux"},
                                                   {"webSocket", true}});
        session.setCaller(true);
        signaling.sendConnect(&session);
        QVERIFY(connected.wait(kEventTimeoutMs));
        const QJsonObject answer = connected.at(0).at(0).toJsonObject();
        QCOMPARE(answer.value("to").toString(), kClientUid);
        QCOMPARE(answer.value("meeting-unique-id").toString(), receiver.meetingUuid);
        const QJsonArray nodes = answer.value("body").toObject().value("nodes").toArray();
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes.at(0).toObject(), ScriptedReceiver::receiverNode());
        QCOMPARE(nodes.at(1).toObject().value("uid").toString(), QStringLiteral("presenter-1"));

        // The session calls the receiver; a track of the receiver reaches its source.
        session.init();
        QVERIFY(receiver.waitForCall());
        QVERIFY(receiver.call()->uid() == ScriptedReceiver::kUid);
        QVERIFY(QTest::qWaitFor([&] { return session.status() == corvane::Session::SessionConnected; },
                                kEventTimeoutMs));
        receiver.call()->addVideoTrack(radov::TrackConfig::SCREEN_AD_TRACK_STR, 320, 240, 81, 90, 240);
        QVERIFY(QTest::qWaitFor([&] { return session.getSource(QStringLiteral("screenAD")) != nullptr; },
                                kEventTimeoutMs));

        // Asking to present: the answer, then the announcement naming the client.
        session.setIsAD(true);
        signaling.sendChangePresenter(&session);
        QVERIFY(QTest::qWaitFor([&] { return !response.isEmpty() && !presenter.isEmpty(); }, kEventTimeoutMs));
        QCOMPARE(response.at(0).at(0).toJsonObject().value("body").toObject().value("success").toBool(), true);
        QCOMPARE(presenter.at(0).at(0).toJsonObject().value("target").toString(), kClientUid);

        // Leaving: "disconnect", the call's hang-up, then the link ends.
        const int before = receiver.received.size();
        signaling.sendDisconnect(&session);
        session.close();
        QVERIFY(receiver.waitForSubject(QStringLiteral("disconnect")));
        QVERIFY(receiver.waitForSubject(QStringLiteral("hang-up")));
        QCOMPARE(receiver.meetingSubjects(before), QStringList{QStringLiteral("disconnect")});
        signaling.logout();
        QVERIFY(receiver.waitForClosedLinks(1));
        QCOMPARE(receiver.subjects().mid(0, 3),
                 (QStringList{"local-subscription", "connect", "call-up"}));
    }

    // Over XMPP: the meetings service names the receiver, whose messenger answers
    // "connect" with the participant list; a lobby join and exit are answered.
    void joinOverXmpp()
    {
        testsupport::ProsodyServer server(fixture::meetingsServiceOptions());
        testsupport::XmppComponent service;
        QVERIFY(fixture::startServer(server, {QStringLiteral("alice"), QStringLiteral("room")}, &service));
        ScriptedReceiver receiver;
        QVERIFY(receiver.loginXmpp(server, QStringLiteral("room"), &service));
        QVERIFY(joinfixture::useServer(server, QStringLiteral("alice")));

        SessionSignaling signaling;
        QSignalSpy connecting(&signaling, &SessionSignaling::connecting);
        QSignalSpy available(&signaling, &SessionSignaling::xmppMeetingAvailable);
        QSignalSpy connected(&signaling, &SessionSignaling::connected);
        QSignalSpy joined(&signaling, &SessionSignaling::lobbyJoined);
        QSignalSpy exited(&signaling, &SessionSignaling::lobbyExited);
        signaling.connectWithId(QStringLiteral("123456"));
        QVERIFY(connecting.wait(kEventTimeoutMs));
        signaling.requestReceiverJid();
        QVERIFY(available.wait(kEventTimeoutMs));
        QCOMPARE(available.at(0).at(0).toString(), receiver.jid());
        QCOMPARE(available.at(0).at(2).toInt(), 0);
        QCOMPARE(receiver.serviceRequests, QStringList{QStringLiteral("receiver-jid")});

        corvane::WebRTCSession session(
            QJsonObject{{"uid", kClientUid}, {"name", "Ann"}, {"deviceType", "desktop"}, {"deviceOS", "linux"}});
        signaling.sendConnect(&session);
        QVERIFY2(connected.wait(kEventTimeoutMs), qPrintable(receiver.subjects().join(QLatin1Char(' '))));
        QCOMPARE(connected.at(0).at(0).toJsonObject().value("to").toString(), kClientUid);
        QCOMPARE(receiver.clientUid(), kClientUid);

        signaling.sendJoinLobby(&session);
        QVERIFY(joined.wait(kEventTimeoutMs));
        signaling.sendExitLobby();
        QVERIFY(exited.wait(kEventTimeoutMs));
        QCOMPARE(receiver.serviceRequests,
                 (QStringList{QStringLiteral("receiver-jid"), QStringLiteral("join-lobby"), QStringLiteral("exit-lobby")}));
        signaling.logout();
    }

    // A refused subscription is answered with the scripted state.
    void refusedSubscription()
    {
        ScriptedReceiver receiver;
        receiver.subscriptionState = QStringLiteral("wrong_meeting_id");
        QVERIFY(receiver.listenOnLan(kAddress));
        SessionSignaling signaling;
        QSignalSpy connecting(&signaling, &SessionSignaling::connecting);
        QSignalSpy subscribed(&signaling, &SessionSignaling::websocketConnected);
        signaling.connectWithId(ScriptedReceiver::lanMeetingId(kAddress));
        QVERIFY(connecting.wait(kEventTimeoutMs));
        signaling.sendLocalSubscription(kClientUid);
        QVERIFY(subscribed.wait(kEventTimeoutMs));
        QCOMPARE(subscribed.at(0).at(0).toString(), QStringLiteral("wrong_meeting_id"));
        signaling.logout();
        QVERIFY(receiver.waitForClosedLinks(1));
    }
};

int main(int argc, char *argv[])
{
    // Fresh preferences: the receiver's certificate is pinned on first use.
    QTemporaryDir home;
    configtest::usePrivateLocations(home.path());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("scripted-receiver"));
    TestScriptedReceiver test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scriptedreceiver.moc"
