#include "ClientFixture.h"

#include "tests/support/TcpGate.h"

#include <QTcpServer>

using fixture::ConnectionRecorder;
using xmpp::XMPPClient;

namespace {

// Takes connections and never says a word: a login to it stays in Connecting, and the
// library raises no signal of its own while a test plays the library's part.
class SilentServer
{
public:
    SilentServer() { m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

// One event as the library reports it to the client.
void play(XMPPClient &client, const QString &event, const SilentServer &silent)
{
    if (event == QLatin1String("login")) {
        QVERIFY(client.login(QStringLiteral("127.0.0.1"), silent.port(), QStringLiteral("alice"),
                             QStringLiteral("velmora.example"), QStringLiteral("velmora"), QStringLiteral("secret")));
    } else if (event == QLatin1String("connected")) {
        QVERIFY(QMetaObject::invokeMethod(&client, "onConnected"));
    } else if (event == QLatin1String("disconnected")) {
        QVERIFY(QMetaObject::invokeMethod(&client, "onDisconnected"));
    } else if (event == QLatin1String("attempt")) {
        // The library starts a new connection attempt.
        QVERIFY(QMetaObject::invokeMethod(&client, "onStateChanged",
                                          Q_ARG(QXmppClient::State, QXmppClient::ConnectingState)));
    } else {
        const QXmppClient::Error error =
            event == QLatin1String("socket") ? QXmppClient::SocketError : QXmppClient::KeepAliveError;
        QVERIFY(QMetaObject::invokeMethod(&client, "onError", Q_ARG(QXmppClient::Error, error)));
    }
}

} // namespace

class TestReconnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        XMPPClient::registerMetaTypes();
    }

    // The library's connection events, as a series allows them or not. "attempt" is the
    // start of a new connection attempt; the library reports one lost socket with
    // several socket errors, so only the first after an attempt counts.
    void series_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<int>("state");
        const int connected = XMPPClient::Connected;
        const int disconnected = XMPPClient::Disconnected;

        // A series allowed.
        QTest::newRow("first socket error") << true << true << "connected socket" << "connected reconnecting" << connected;
        QTest::newRow("link lost") << true << true << "connected socket disconnected" << "connected reconnecting"
                                   << disconnected;
        QTest::newRow("same loss twice") << true << true << "connected socket socket disconnected"
                                         << "connected reconnecting" << disconnected;
        QTest::newRow("attempt fails") << true << true << "connected socket disconnected attempt socket"
                                       << "connected reconnecting disconnected" << disconnected;
        QTest::newRow("attempt succeeds") << true << true << "connected socket disconnected attempt connected"
                                          << "connected reconnecting connected" << connected;
        QTest::newRow("new series after success")
            << true << true << "connected socket disconnected attempt connected socket attempt socket"
            << "connected reconnecting connected reconnecting disconnected" << disconnected;
        QTest::newRow("keep-alive errors") << true << true << "connected keepalive keepalive attempt socket"
                                           << "connected reconnecting reconnecting disconnected" << disconnected;
        QTest::newRow("login clears the count") << true << true << "connected socket login socket"
                                                << "connected reconnecting reconnecting" << int(XMPPClient::Connecting);
        QTest::newRow("lost while logging in") << true << true << "login socket disconnected"
                                               << "reconnecting loginFail" << disconnected;
        QTest::newRow("connected twice") << true << true << "connected connected" << "connected" << connected;

        // The flag on, reconnection not enabled.
        QTest::newRow("not enabled: socket error") << true << false << "connected socket"
                                                   << "connected disconnected" << disconnected;
        QTest::newRow("not enabled: keep-alive error") << true << false << "connected keepalive"
                                                       << "connected disconnected" << disconnected;

        // The flag off, reconnection enabled: nothing on the loss, connected() when back.
        QTest::newRow("flag off: socket error") << false << true << "connected socket disconnected"
                                                << "connected" << disconnected;
        QTest::newRow("flag off: back again") << false << true << "connected socket disconnected attempt connected"
                                              << "connected connected" << connected;
        QTest::newRow("flag off: lost while logging in") << false << true << "login disconnected" << "loginFail"
                                                         << disconnected;

        // Neither: every loss is reported, the library's own end of the link too.
        QTest::newRow("neither: socket error") << false << false << "connected socket disconnected"
                                               << "connected disconnected disconnected" << disconnected;
        QTest::newRow("neither: link closed") << false << false << "connected disconnected"
                                              << "connected disconnected" << disconnected;
        QTest::newRow("neither: login refused") << false << false << "login disconnected" << "loginFail"
                                                << disconnected;
    }

    void series()
    {
        QFETCH(bool, flag);
        QFETCH(bool, enabled);
        QFETCH(QString, events);
        QFETCH(QString, emitted);
        QFETCH(int, state);

        SilentServer silent;
        fixture::FlagFolder flags(flag);
        XMPPClient client;
        client.setReconnectEnabled(enabled);
        ConnectionRecorder recorder(&client);
        for (const QString &event : events.split(QLatin1Char(' '))) {
            play(client, event, silent);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(recorder.names.join(QLatin1Char(' ')), emitted);
        QCOMPARE(int(client.state()), state);
    }

    // The link to a real server is lost while the client is logged in, and the server
    // turns away the given number of connection attempts before it takes one again.
    // The series is decided by that number alone: the reconnection delay is short, and
    // the test, not the clock, decides when the server is back.
    void serverLost_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("series allowed") << true << true << 0 << "connected reconnecting connected";
        QTest::newRow("flag off") << false << true << 0 << "connected connected";
        QTest::newRow("not enabled") << true << false << 0 << "connected disconnected disconnected connected";
        // A series covers one attempt: when it fails the application hears
        // disconnected(), the next failure starts a new series, and the session still
        // comes back once the server does.
        QTest::newRow("failed attempt ends the series")
            << true << true << 1 << "connected reconnecting disconnected connected";
        QTest::newRow("second failed attempt starts a series")
            << true << true << 2 << "connected reconnecting disconnected reconnecting connected";
        QTest::newRow("third failed attempt ends it")
            << true << true << 3 << "connected reconnecting disconnected reconnecting disconnected connected";
        QTest::newRow("flag off, failed attempts") << false << true << 2 << "connected connected";
    }

    void serverLost()
    {
        QFETCH(bool, flag);
        QFETCH(bool, enabled);
        QFETCH(int, refused);
        QFETCH(QString, emitted);

        testsupport::ProsodyServer server;
        QVERIFY(fixture::startServer(server, {QStringLiteral("alice")}));
        testsupport::TcpGate gate(server.clientPort());
        QVERIFY(gate.listen());
        fixture::FlagFolder flags(flag);
        XMPPClient client;
        client.setReconnectionDelay(50);
        client.setReconnectEnabled(enabled);
        ConnectionRecorder recorder(&client);
        QVERIFY(fixture::loginTo(client, server, QStringLiteral("alice"), QStringLiteral("alice-secret"),
                                 QStringLiteral("velmora"), gate.port()));

        gate.cut(refused);
        QVERIFY(recorder.waitFor(QStringLiteral("connected"), 2));
        QCOMPARE(recorder.names.join(QLatin1Char(' ')), emitted);
        QCOMPARE(gate.refused(), refused);
        QCOMPARE(client.state(), XMPPClient::Connected);

        // The session works again, with the same full JID.
        QCOMPARE(client.jid(), QStringLiteral("alice@velmora.example/velmora"));
        QSignalSpy messages(&client, &XMPPClient::messageReceived);
        QVERIFY(client.sendMessage(client.jid(), QStringLiteral("back")));
        QVERIFY(messages.wait(testsupport::kEventTimeoutMs));
    }

    // The server itself ends and starts again (its sessions end with it): the client
    // comes back once the server does, whenever that is.
    void serverRestart()
    {
        testsupport::ProsodyServer server;
        QVERIFY(fixture::startServer(server, {QStringLiteral("alice")}));
        fixture::FlagFolder flags(true);
        XMPPClient client;
        client.setReconnectionDelay(50);
        client.setReconnectEnabled(true);
        ConnectionRecorder recorder(&client);
        QVERIFY(fixture::loginTo(client, server, QStringLiteral("alice"), QStringLiteral("alice-secret")));

        server.stop();
        QVERIFY(recorder.waitFor(QStringLiteral("reconnecting")));
        QVERIFY(server.start());
        QVERIFY(recorder.waitFor(QStringLiteral("connected"), 2));
        QCOMPARE(client.state(), XMPPClient::Connected);
        // Each failed attempt while the server was down ended a series of its own.
        const QString series = recorder.names.mid(1, recorder.names.size() - 2).join(QLatin1Char(' '));
        QVERIFY2(QRegularExpression(QStringLiteral("^reconnecting( disconnected reconnecting)*( disconnected)?$"))
                     .match(series)
                     .hasMatch(),
                 qPrintable(series));
    }

    // After logout, and after the server handed the resource to another login, the
    // client does not dial again.
    void noReconnectionWhenEndedOnPurpose()
    {
        testsupport::ProsodyServer server;
        QVERIFY(fixture::startServer(server, {QStringLiteral("alice")}));
        fixture::FlagFolder flags(true);

        XMPPClient loggedOut;
        loggedOut.setReconnectionDelay(50);
        ConnectionRecorder loggedOutRecorder(&loggedOut);
        QVERIFY(fixture::loginTo(loggedOut, server, QStringLiteral("alice"), QStringLiteral("alice-secret"),
                                 QStringLiteral("first")));
        QVERIFY(loggedOut.logout());

        XMPPClient replaced;
        replaced.setReconnectionDelay(50);
        ConnectionRecorder replacedRecorder(&replaced);
        QVERIFY(fixture::loginTo(replaced, server, QStringLiteral("alice"), QStringLiteral("alice-secret"),
                                 QStringLiteral("second")));
        XMPPClient newcomer;
        QVERIFY(fixture::loginTo(newcomer, server, QStringLiteral("alice"), QStringLiteral("alice-secret"),
                                 QStringLiteral("second")));
        QVERIFY(replacedRecorder.waitFor(QStringLiteral("disconnected")));
        QCOMPARE(replacedRecorder.names.first(), QStringLiteral("connected"));
        QVERIFY(replacedRecorder.names.contains(QStringLiteral("error:%1").arg(int(QXmppStanza::Error::Conflict))));

        // Twenty times the reconnection delay.
        QTest::qWait(1000);
        QCOMPARE(loggedOutRecorder.names.join(QLatin1Char(' ')), QStringLiteral("connected disconnected"));
        QCOMPARE(replacedRecorder.names.count(QStringLiteral("connected")), 1);
        QCOMPARE(replaced.state(), XMPPClient::Disconnected);
        QCOMPARE(newcomer.state(), XMPPClient::Connected);
    }
};

QTEST_GUILESS_MAIN(TestReconnection)
#include "tst_reconnection.moc"
