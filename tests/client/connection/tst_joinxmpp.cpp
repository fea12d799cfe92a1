// A whole meeting over XMPP against the scripted receiver, under Xvfb: a private prosody
// server, the receiver's messenger (receiver mode) on its own account and the meetings
// service played by a component. The join by a 6-digit id (the receiver named by the
// service, "connect", the call, Connected, the screen size and presenter view), the
// leave; and the lobby: the client JID as uid, "get-capabilities", the lobby joined
// (Connected without a call) and left.

#include "JoinFixture.h"
#include "tests/support/TestMain.h"

#include "client/sessions/Session.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

using namespace joinfixture;
using corvane::Session;

namespace {

const QString kMeetingId = QStringLiteral("123456");
const QString kXmppReceiver = QStringLiteral("admin-receiver");

} // namespace

class TestJoinXmpp : public QObject
{
    Q_OBJECT

    Process m_process;
    std::unique_ptr<testsupport::ProsodyServer> m_server;
    std::unique_ptr<testsupport::XmppComponent> m_service;
    std::unique_ptr<ScriptedReceiver> m_receiver;
    std::unique_ptr<Connection> m_connection;

private Q_SLOTS:
    void initTestCase()
    {
        m_process.setUp();
        m_server = std::make_unique<testsupport::ProsodyServer>(fixture::meetingsServiceOptions());
        m_service = std::make_unique<testsupport::XmppComponent>();
        QVERIFY(fixture::startServer(*m_server, {QStringLiteral("alice"), QStringLiteral("room")}, m_service.get()));
        m_receiver = std::make_unique<ScriptedReceiver>();
        QVERIFY(m_receiver->loginXmpp(*m_server, QStringLiteral("room"), m_service.get()));
        QVERIFY(useServer(*m_server, QStringLiteral("alice")));
        m_connection = std::make_unique<Connection>();
    }

    // A failed case leaves the meeting, so that the next one starts Idle.
    void cleanup() { QVERIFY(leaveAnyMeeting(*m_connection)); }

    void cleanupTestCase()
    {
        m_connection.reset();
        m_receiver.reset();
        m_service.reset();
        m_server.reset();
        m_process.tearDown();
    }

    void joinAndLeave()
    {
        ScriptedReceiver &receiver = *m_receiver;
        receiver.lobbySize = 0;
        const int first = receiver.received.size();
        StatusLog statuses(m_connection.get());
        m_connection->connectWithID(kMeetingId);
        QVERIFY(waitForStatus(*m_connection, Connection::Connected));
        QVERIFY(receiver.waitForSubject(QStringLiteral("view-active-display")));
        QCOMPARE(receiver.serviceRequests.last(), QStringLiteral("receiver-jid"));
        const QString uid = m_connection->session()->uid();
        QCOMPARE(uid.size(), 38);
        QCOMPARE(receiver.clientUid(), uid);
        QCOMPARE(receiver.meetingSubjects(first), (QStringList{"connect", "screen-size", "view-active-display"}));
        const QJsonObject connect = receiver.messages(QStringLiteral("connect")).last();
        QCOMPARE(connect.value("from").toString(), uid);
        QCOMPARE(connect.value("source").toString(), uid);
        QCOMPARE(connect.value("to").toString(), kXmppReceiver);
        QCOMPARE(connect.value("meetingId").toString(), kMeetingId);
        QCOMPARE(connect.value("body").toObject().value("node").toObject().value("deviceOS").toString(),
                 QStringLiteral("linux"));
        QCOMPARE(connect.value("token").toString(), QString());
        QCOMPARE(receiver.messages(QStringLiteral("view-active-display")).last().value("view"), QJsonValue(false));
        QVERIFY(receiver.waitForCall());
        QCOMPARE(statuses.seen.first(), Connection::Connecting);
        QCOMPARE(statuses.seen.last(), Connection::Connected);

        const int before = receiver.received.size();
        const int seen = statuses.seen.size();
        m_connection->disconnectMeeting();
        QVERIFY(waitForStatus(*m_connection, Connection::Idle));
        // The call's hang-up follows, but the receiver's messenger has ended the route of
        // a participant that said "disconnect" and no longer hears it. The server may
        // hand the message on after the client is Idle.
        QVERIFY(receiver.waitFor([&] { return !receiver.meetingSubjects(before).isEmpty(); }));
        QCOMPARE(receiver.meetingSubjects(before).first(), QStringLiteral("disconnect"));
        QCOMPARE(receiver.messages(QStringLiteral("disconnect")).last().value("source").toString(), uid);
        QCOMPARE(statuses.from(seen),
                 (QList<Connection::Status>{Connection::Disconnecting, Connection::Disconnected, Connection::Idle}));
    }

    // A meeting with a lobby: the client waits in it under its JID, and leaves it.
    void lobby()
    {
        ScriptedReceiver &receiver = *m_receiver;
        receiver.lobbySize = 1;
        const int first = receiver.received.size();
        const int requests = receiver.serviceRequests.size();
        StatusLog statuses(m_connection.get());
        m_connection->connectWithID(kMeetingId);
        QVERIFY(waitForStatus(*m_connection, Connection::Connected));
        QCOMPARE(receiver.serviceRequests.mid(requests), (QStringList{"receiver-jid", "join-lobby"}));
        Session *session = m_connection->session();
        QVERIFY(session);
        QCOMPARE(session->type(), Session::SessionTypeLobby);
        // The uid is the client's JID, as the service knows it.
        const QString jid = session->uid();
        QVERIFY2(jid.startsWith(QStringLiteral("alice@") + m_server->domain() + QLatin1Char('/')), qPrintable(jid));
        QCOMPARE(receiver.meetingSubjects(first).join(QLatin1Char(' ')), QStringLiteral("get-capabilities"));
        const QJsonObject capabilities = receiver.messages(QStringLiteral("get-capabilities")).last();
        QCOMPARE(capabilities.value("from").toString(), jid);
        QCOMPARE(capabilities.value("deviceType").toString(), QStringLiteral("lobby"));
        QCOMPARE(capabilities.value("deviceOS").toString(), QStringLiteral("linux"));
        QCOMPARE(statuses.seen.first(), Connection::Connecting);
        QCOMPARE(statuses.seen.last(), Connection::Connected);

        m_connection->disconnectMeeting();
        QVERIFY(receiver.waitForServiceRequest(QStringLiteral("exit-lobby")));
        QVERIFY(waitForStatus(*m_connection, Connection::Idle));
        QVERIFY(!m_connection->session());
        QCOMPARE(receiver.meetingSubjects(first).join(QLatin1Char(' ')), QStringLiteral("get-capabilities"));
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    QTemporaryDir home;
    configtest::usePrivateLocations(home.path());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("join-xmpp"));
    TestJoinXmpp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_joinxmpp.moc"
