// The session signalling over real links. On the LAN: the room's receiver (the
// WebSocket test peer) gets the exact "local-subscription" frame and its answer
// raises websocketConnected. Over XMPP (prosody, the meetings service played by a
// component): the receiver identification and the lobby join and exit raise their
// signals. The receiver listens at 127.0.0.6:8443, the address the meeting id
// 2130706438 stands for; no other test program uses it.

#include "client/config/AppConfigurationManager.h"
#include "client/connection/SessionSignaling.h"
#include "client/sessions/Session.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/TestMain.h"
#include "tests/support/websocket/WebSocketReceiver.h"
#include "tests/xmpp/XmppTestFixture.h"
#include "xmpp/iq/meetings/LobbyExitedIq.h"
#include "xmpp/iq/meetings/LobbyJoinedIq.h"
#include "xmpp/iq/meetings/ReceiverJidIq.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QtTest>

using corvane::client::SessionSignaling;

namespace {

// The id is the IPv4 address as one decimal number: 127 * 16777216 + 6 = 2130706438, so 127.0.0.6.
// It must change together with kLinksReceiverAddress.
const QString kLanMeetingId = QStringLiteral("2130706438");
const QHostAddress kLinksReceiverAddress(QStringLiteral("127.0.0.6"));
constexpr quint16 kLinksReceiverPort = 8443;
const QString kXmppMeetingId = QStringLiteral("123456789");
const QString kReceiverJid = QStringLiteral("room@velmora.example/rx");
// Only a limit against a hang: what is awaited surely comes.
constexpr int kLinksWaitMs = 30000;

// QJsonObject holds its keys sorted, so equal objects give equal bytes whatever order they were
// written in. That is what lets overTheLan compare a whole frame byte for byte.
QByteArray compactLinks(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestSessionSignalingLinks : public QObject
{
    Q_OBJECT

private:
    configtest::ResourceFolder m_resources;

private Q_SLOTS:
    // Runs once before both link tests. QSignalSpy can record arguments of these enum types only
    // when the meta-type system knows them, and the value<ConnectionType>() reads below depend on
    // that.
    void initTestCase()
    {
        qRegisterMetaType<SessionSignaling::SignalingError>();
        qRegisterMetaType<SessionSignaling::ConnectionType>();
        m_resources.use();
        configtest::openMachineStore();
    }

    void overTheLan()
    {
        // Declared before the signaling object, so it is destroyed after it and the peer outlives
        // the client side of the link.
        testsupport::WebSocketReceiver receiver;
        QVERIFY(receiver.listen(kLinksReceiverAddress, kLinksReceiverPort));

        // A loaded machine may take longer than the 500 ms a receiver is given.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kLinksWaitMs);
        SessionSignaling signaling;
        // A spy records only what is emitted after its creation, so all spies are set up before
        // connectWithId.
        QSignalSpy connecting(&signaling, &SessionSignaling::connecting);
        QSignalSpy subscribed(&signaling, &SessionSignaling::websocketConnected);
        signaling.connectWithId(kLanMeetingId);
        // wait() succeeds only on an emission that arrives while it runs. The test therefore
        // relies on connecting being raised from the event loop, not from inside connectWithId.
        QVERIFY(connecting.wait(kLinksWaitMs));
        QCOMPARE(connecting.at(0).at(0).value<SessionSignaling::ConnectionType>(),
                 SessionSignaling::ConnectionTypeWebSocket);

        signaling.sendLocalSubscription(QStringLiteral("me-1"));
        QVERIFY(receiver.waitForFrames(1, kLinksWaitMs));
        // Serialised with sorted keys, the frame starts with localSubscription, holding channel,
        // flavour and uid in that order, and ends with subject. The branding is read from the
        // configuration, so the test holds for whichever brand is set.
        const QJsonObject expected{
            {QStringLiteral("subject"), QStringLiteral("local-subscription")},
            {QStringLiteral("localSubscription"),
             QJsonObject{{QStringLiteral("uid"), QStringLiteral("me-1")},
                         {QStringLiteral("channel"), kLanMeetingId},
                         {QStringLiteral("flavour"), corvane::AppConfigurationManager::instance()->branding()}}}};
        // Comparing the whole list also fails the test if a second frame has come in by now.
        QCOMPARE(receiver.frames, QList<QByteArray>{compactLinks(expected)});

        // The answer carries the same subject as the request, but its body holds a state. That
        // text, "ok", is expected back as the first argument of websocketConnected.
        QVERIFY(receiver.sendBinary(compactLinks(QJsonObject{
            {QStringLiteral("subject"), QStringLiteral("local-subscription")},
            {QStringLiteral("localSubscription"), QJsonObject{{QStringLiteral("state"), QStringLiteral("ok")}}}})));
        QVERIFY(subscribed.wait(kLinksWaitMs));
        QCOMPARE(subscribed.at(0).at(0).toString(), QStringLiteral("ok"));
        signaling.logout();
    }

    void overXmpp()
    {
        // The server and the component are declared before the signaling object, so they are still
        // there when it is destroyed.
        testsupport::ProsodyServer server(fixture::meetingsServiceOptions());
        testsupport::XmppComponent service;
        QVERIFY(fixture::startServer(server, {QStringLiteral("alice")}, &service));
        corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
        QVERIFY(config->writeSettingForKey(QStringLiteral("xmpp/host"), QStringLiteral("127.0.0.1")));
        // The port is known only from the running server, so the settings follow startServer. They
        // are all in place before the signaling object is made.
        QVERIFY(config->writeSettingForKey(QStringLiteral("xmpp/port"), QString::number(server.clientPort())));
        QVERIFY(config->writeSettingForKey(QStringLiteral("xmpp/domain"), server.domain()));
        QVERIFY(config->setXmppNode(QStringLiteral("alice")));
        QVERIFY(config->setXmppPasswd(QStringLiteral("alice-secret")));
        QVERIFY(config->setXmppResource(QStringLiteral("velmora")));
        // The messenger's XMPP link trusts the test authority as a system one.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(testsupport::ProsodyServer::caCertificates());
        // defaultConfiguration() returns a copy, so the added authority counts only once it is set
        // back. The default is process-wide and applies to connections made afterwards, hence its
        // place before connectWithId.
        QSslConfiguration::setDefaultConfiguration(ssl);

        SessionSignaling signaling;
        QSignalSpy connecting(&signaling, &SessionSignaling::connecting);
        QSignalSpy available(&signaling, &SessionSignaling::xmppMeetingAvailable);
        QSignalSpy joined(&signaling, &SessionSignaling::lobbyJoined);
        QSignalSpy exited(&signaling, &SessionSignaling::lobbyExited);
        // Watches the whole exchange from before the connection, and is checked only at the end:
        // one error at any step fails the test.
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        signaling.connectWithId(kXmppMeetingId);
        QVERIFY(connecting.wait(kLinksWaitMs));
        QCOMPARE(connecting.at(0).at(0).value<SessionSignaling::ConnectionType>(),
                 SessionSignaling::ConnectionTypeXmpp);

        signaling.requestReceiverJid();
        // Each step goes the same way: send, take the request at the component, answer that very
        // request, then wait for the signal. A null element means there is no request to answer.
        QDomElement request = fixture::nextRequest(service);
        QVERIFY(!request.isNull());
        QVERIFY(fixture::answer(service,
                                xmpp::iq::ReceiverJidIq(kXmppMeetingId, QStringLiteral("uuid-1"), kReceiverJid,
                                                        QStringLiteral("ongoing"), QString(), 2),
                                request));
        QVERIFY(available.wait(kLinksWaitMs));
        // Argument 0 is the receiver's JID, 2 the number given last in the answer and 3 its uuid.
        // Argument 1 is not compared.
        QCOMPARE(available.at(0).at(0).toString(), kReceiverJid);
        QCOMPARE(available.at(0).at(2).toInt(), 2);
        QCOMPARE(available.at(0).at(3).toString(), QStringLiteral("uuid-1"));

        // Passed by pointer, so it lives on the stack until the test ends, past the lobby answer.
        corvane::Session local(QJsonObject{{QStringLiteral("uid"), QStringLiteral("me-1")},
                                           {QStringLiteral("name"), QStringLiteral("Ana")}});
        signaling.sendJoinLobby(&local);
        // The element is replaced for every step; answering with the previous one would reply to a
        // request already answered.
        request = fixture::nextRequest(service);
        QVERIFY(!request.isNull());
        QVERIFY(fixture::answer(service, xmpp::iq::LobbyJoinedIq(kXmppMeetingId, QStringLiteral("1700000000000")),
                                request));
        QVERIFY(joined.wait(kLinksWaitMs));
        QCOMPARE(joined.at(0).at(0).toString(), kXmppMeetingId);

        signaling.sendExitLobby();
        request = fixture::nextRequest(service);
        QVERIFY(!request.isNull());
        QVERIFY(fixture::answer(service, xmpp::iq::LobbyExitedIq(kXmppMeetingId), request));
        QVERIFY(exited.wait(kLinksWaitMs));
        QCOMPARE(exited.at(0).at(0).toString(), kXmppMeetingId);
        QCOMPARE(errors.count(), 0);
        signaling.logout();
    }
};

// Locals are destroyed in reverse order: the test, the application, then the temporary folder,
// which is removed only when nothing here uses it any more.
VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Fresh preferences: the receiver's certificate is pinned on first use.
    QTemporaryDir home;
    // The locations are redirected before the application object and the test exist, so neither
    // can touch the user's own preferences first.
    configtest::usePrivateLocations(home.path());
    QCoreApplication app(argc, argv);
    // Qt derives settings and data paths from these two names, so they are set before initTestCase
    // opens the store.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("session-signalling-links"));
    TestSessionSignalingLinks test;
    // qExec returns the number of failed tests, so the exit code is zero only when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionsignaling_links.moc"
