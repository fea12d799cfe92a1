/*
 * Runs an XMPP client against a real server on the loopback address: login and the ways it fails,
 * messages, presence, logout and a second login. One server with the accounts alice and bob is
 * started before the first test and serves the rest, while each test builds its own clients. A
 * ConnectionRecorder attached before login keeps the connection signals in order, so a test can
 * compare the whole list and notice a repeated or unexpected one. Where the other end's view
 * matters, a library client plays bob, and a bare TCP server plays one without TLS.
 */
#include "ClientFixture.h"

#include "xmpp/iq/commands/CommandsManagers.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QXmppClient.h>
#include <QXmppPresence.h>

using fixture::ConnectionRecorder;
using xmpp::XMPPClient;

namespace {

// The common tail of the client's warnings for a call made with no session. Tests put the name of
// the operation in front of pattern(), so the text must stay a valid regular expression in the
// middle of a longer one. State 0 is what a client that has not logged in prints; the two spaces
// before it are part of the match.
const QRegularExpression kNotConnected(QStringLiteral("when user is not connected\\. Current state:  0$"));

// An XMPP server that offers password login without TLS, and keeps what it is sent.
class PlainTextServer : public QObject
{
public:
    // Grows with each chunk read and is never cleared, so a test can search the whole
    // conversation, even for text that came in pieces.
    QByteArray received;

    PlainTextServer()
    {
        // No port is given, so the system picks a free one; port() tells the test which.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            // The socket stays a child of m_server, which deletes it, so nothing here has to.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray data = socket->readAll();
                received += data;
                // The features offered list PLAIN and no starttls. A client that went on from here
                // could do so only by sending its password in the clear, which is what the test
                // looks for.
                if (data.contains("<stream:stream")) {
                    socket->write("<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
                                  "xmlns:stream='http://etherx.jabber.org/streams' id='s1' from='velmora.example' "
                                  "version='1.0'><stream:features><mechanisms "
                                  "xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><mechanism>PLAIN</mechanism>"
                                  "</mechanisms></stream:features>");
                }
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    // Turns the reconnection flag off for the whole run. As a member it is in place before any
    // test builds a client, which matters because a client reads the flags once, when built.
    fixture::FlagFolder m_flags{false};

private Q_SLOTS:
    // Qt Test calls this once before the other tests and skips them if it fails. The passwords the
    // tests use, such as "alice-secret", follow from startServer's rule.
    void initTestCase()
    {
        QVERIFY(fixture::startServer(m_server, {QStringLiteral("alice"), QStringLiteral("bob")}));
    }

    void loginConnectsOnceWithTheFullJid()
    {
        XMPPClient client;
        // loginTo has a recorder of its own that ends with the call; this one stays and also
        // catches what comes after login.
        ConnectionRecorder recorder(&client);
        QVERIFY(fixture::loginTo(client, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
        QCOMPARE(client.state(), XMPPClient::Connected);
        QVERIFY(client.isConnected());
        QVERIFY(client.isAuthenticated());
        QCOMPARE(client.jid(), QStringLiteral("alice@velmora.example/velmora"));
        QCOMPARE(client.bareJid(), QStringLiteral("alice@velmora.example"));
        QCOMPARE(client.meetingsServiceJid(), fixture::kMeetingsService);

        // A round trip through the server: by its end a second connected() would be here.
        QSignalSpy messages(&client, &XMPPClient::messageReceived);
        QVERIFY(client.sendMessage(client.jid(), QStringLiteral("ping")));
        QVERIFY(messages.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(messages.first().first().toString(), QStringLiteral("ping"));
        // The whole list is compared, so a second connected() or any other recorded signal fails
        // the test.
        QCOMPARE(recorder.names, QStringList{QStringLiteral("connected")});
    }

    // A body with a character XML forbids arrives without it; an addressee that is no JID
    // is refused with a warning. Either way the session goes on.
    void messagesKeepTheStreamWellFormed()
    {
        XMPPClient client;
        ConnectionRecorder recorder(&client);
        QVERIFY(fixture::loginTo(client, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
        // Half of a surrogate pair, which stands for no character by itself and so cannot appear
        // in XML.
        const QString lone(QChar(0xDC00));
        // Besides silencing the warning, ignoreMessage makes the test fail if no matching message
        // comes, so it also checks that the refusal is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not sent: the addressee is not a valid JID")));
        QVERIFY(!client.sendMessage(client.jid() + lone, QStringLiteral("lost")));

        QSignalSpy messages(&client, &XMPPClient::messageReceived);
        QVERIFY(client.sendMessage(client.jid(), QStringLiteral("pi") + lone + QStringLiteral("ng")));
        QVERIFY(messages.wait(testsupport::kEventTimeoutMs));
        // The forbidden character is dropped, not replaced: "pi", the lone surrogate and "ng"
        // arrive as "ping".
        QCOMPARE(messages.first().first().toString(), QStringLiteral("ping"));
        QCOMPARE(recorder.names, QStringList{QStringLiteral("connected")});
        QVERIFY(client.isConnected());
    }

    // Each row spoils one value and keeps the other five good, so a refusal can only come from
    // that value. The port column is an int so that it can hold -1.
    void invalidValuesAreRefused_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("password");
        const QString h = QStringLiteral("127.0.0.1");
        const QString u = QStringLiteral("alice");
        const QString d = QStringLiteral("velmora.example");
        const QString r = QStringLiteral("velmora");
        const QString p = QStringLiteral("alice-secret");
        QTest::newRow("empty host") << QString() << 5222 << u << d << r << p;
        QTest::newRow("port 0") << h << 0 << u << d << r << p;
        QTest::newRow("negative port") << h << -1 << u << d << r << p;
        QTest::newRow("empty user") << h << 5222 << QString() << d << r << p;
        QTest::newRow("empty domain") << h << 5222 << u << QString() << r << p;
        QTest::newRow("empty resource") << h << 5222 << u << d << QString() << p;
        QTest::newRow("empty password") << h << 5222 << u << d << r << QString();
    }

    void invalidValuesAreRefused()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, domain);
        QFETCH(QString, resource);
        QFETCH(QString, password);
        // Both refused calls must give this same warning. One ignoreMessage covers one message, so
        // it is armed again before the second call.
        const QRegularExpression warning(
            QStringLiteral("^bool xmpp::XMPPClient::login\\(.*\\) Impossible to start login process\\. "
                           "Some value is empty or invalid$"));

        // Before any login: nothing is made.
        XMPPClient fresh;
        // Checked only at the end of the test, after the second client has run the event loop, so
        // a signal that came late would be seen too.
        ConnectionRecorder freshRecorder(&fresh);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!fresh.login(host, port, user, domain, resource, password));
        QCOMPARE(fresh.state(), XMPPClient::Disconnected);
        // With no login begun there is nothing to end, and logout() says so by returning false.
        QVERIFY(!fresh.logout());
        QVERIFY(fresh.meetingsServiceJid().isEmpty());

        // During a session: it goes on untouched.
        XMPPClient client;
        ConnectionRecorder recorder(&client);
        QVERIFY(fixture::loginTo(client, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!client.login(host, port, user, domain, resource, password));
        QCOMPARE(client.state(), XMPPClient::Connected);
        // The refused values must not leak into the running session: in the "empty resource" row,
        // for instance, the JID still ends in "/velmora".
        QCOMPARE(client.jid(), QStringLiteral("alice@velmora.example/velmora"));
        QSignalSpy messages(&client, &XMPPClient::messageReceived);
        QVERIFY(client.sendMessage(client.jid(), QStringLiteral("still here")));
        QVERIFY(messages.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(recorder.names, QStringList{QStringLiteral("connected")});
        QVERIFY(freshRecorder.names.isEmpty());
    }

    void wrongPasswordFails()
    {
        XMPPClient client;
        ConnectionRecorder recorder(&client);
        QVERIFY(!fixture::loginTo(client, m_server, QStringLiteral("alice"), QStringLiteral("wrong")));
        // The reason comes before the verdict: error carries the server's not-authorized condition
        // as a number, then loginFail follows. The extra parentheses keep the macro from splitting
        // the braced list at its comma.
        QCOMPARE(recorder.names, (QStringList{QStringLiteral("error:%1").arg(int(QXmppStanza::Error::NotAuthorized)),
                                              QStringLiteral("loginFail")}));
        QCOMPARE(client.state(), XMPPClient::Disconnected);
        QVERIFY(!client.isAuthenticated());
    }

    // The server's certificate must be vouched for by a trusted authority.
    void untrustedCertificateFails()
    {
        XMPPClient client;
        ConnectionRecorder recorder(&client);
        // Calls login directly because loginTo would install the test CA and make the certificate
        // valid. The call returns true since it only starts the attempt; the failure comes later
        // through signals.
        QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), QStringLiteral("alice"),
                             m_server.domain(), QStringLiteral("velmora"), QStringLiteral("alice-secret")));
        // Waits for the last of the three signals, so that the list is complete when it is
        // compared.
        QVERIFY(recorder.waitFor(QStringLiteral("disconnected")));
        // The failed handshake reports itself (sslError), the failed login (loginFail),
        // and then the library's end of the link.
        QCOMPARE(recorder.names, (QStringList{QStringLiteral("sslError"), QStringLiteral("loginFail"),
                                              QStringLiteral("disconnected")}));
        QVERIFY(!client.isAuthenticated());
    }

    // The password never goes to a server that does not offer TLS.
    void noLoginWithoutTls()
    {
        PlainTextServer server;
        XMPPClient client;
        ConnectionRecorder recorder(&client);
        // The test CA is trusted here, as in a login that works, so a missing authority cannot be
        // the reason for the failure.
        client.setCaCertificates(testsupport::ProsodyServer::caCertificates());
        QVERIFY(client.login(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("alice"),
                             QStringLiteral("velmora.example"), QStringLiteral("velmora"),
                             QStringLiteral("alice-secret")));
        QVERIFY(recorder.waitFor(QStringLiteral("loginFail")));
        QVERIFY(!recorder.names.contains(QStringLiteral("connected")));
        // Shows that the client did open a stream. Without this, the check below would also pass
        // for a client that never reached the server.
        QVERIFY2(server.received.contains("<stream:stream"), server.received.constData());
        // SASL login starts with an auth element, and with PLAIN that element would carry the
        // password.
        QVERIFY2(!server.received.contains("<auth"), server.received.constData());
    }

    void operationsWaitForTheSession()
    {
        XMPPClient client;
        QVERIFY(!client.logout());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Impossible to get jid ") + kNotConnected.pattern()));
        QVERIFY(client.jid().isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Impossible to get bare jid ") + kNotConnected.pattern()));
        QVERIFY(client.bareJid().isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Impossible to send a packet ") + kNotConnected.pattern()));
        QVERIFY(!client.sendPacket(QXmppIq()));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Impossible to send a message ") + kNotConnected.pattern()));
        QVERIFY(!client.sendMessage(QStringLiteral("bob@velmora.example"), QStringLiteral("hi")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Impossible to update presence\\. Current state:  0$")));
        // No result is checked here, so the expected warning is the only sign that the update was
        // refused.
        client.updatePresence(QStringLiteral("1.0"), QStringLiteral("idle"), QStringLiteral("linux"), 0);
        // 7 is not a state the tests know; a value outside the known ones reads as "Disconnected".
        QCOMPARE(client.stateToStr(XMPPClient::ConnectionState(7)), QStringLiteral("Disconnected"));

        // While logging in, too: the session is not up before connected().
        XMPPClient connecting;
        connecting.setCaCertificates(testsupport::ProsodyServer::caCertificates());
        QSignalSpy connected(&connecting, &XMPPClient::connected);
        QVERIFY(connecting.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), QStringLiteral("alice"),
                                 m_server.domain(), QStringLiteral("second"), QStringLiteral("alice-secret")));
        // No event loop has run since login returned, so the connection cannot have got any
        // further and the state is certain.
        QCOMPARE(connecting.state(), XMPPClient::Connecting);
        // The same refusal as above, but with state 1, Connecting.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Current state:  1$")));
        QVERIFY(!connecting.sendPacket(QXmppIq()));
        // Lets the login finish, which shows that the refused packet did not disturb it.
        QVERIFY(connected.wait(testsupport::kEventTimeoutMs));
    }

    // The receiver-status element replaces the extensions of the session's presence and
    // reaches those who watch it.
    void receiverStatusReachesWatchers()
    {
        XMPPClient client;
        QVERIFY(fixture::loginTo(client, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret"),
                                 QStringLiteral("receiver")));
        QXmppClient bob;
        QVERIFY(testsupport::ProsodyServer::connectClient(
            bob, m_server.clientConfiguration(QStringLiteral("bob"), QStringLiteral("bob-secret"), QStringLiteral("watcher"))));
        QList<QXmppPresence> seen;
        connect(&bob, &QXmppClient::presenceReceived, this, [&seen](const QXmppPresence &presence) {
            // Matches alice's full JID, so presence from her bare account or another resource is
            // not counted.
            if (presence.from() == QLatin1String("alice@velmora.example/receiver"))
                seen.append(presence);
        });

        // Bob asks to watch alice; alice lets him.
        QXmppPresence subscribe(QXmppPresence::Subscribe);
        subscribe.setTo(QStringLiteral("alice@velmora.example"));
        QVERIFY(bob.sendPacket(subscribe));
        QXmppPresence subscribed(QXmppPresence::Subscribed);
        subscribed.setTo(QStringLiteral("bob@velmora.example"));
        QVERIFY(client.sendPacket(subscribed));
        // Once the subscription is granted, the server passes alice's current presence to bob.
        // Waiting for it also ensures that seen.last() below has something to return.
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), testsupport::kEventTimeoutMs);

        client.updatePresence(QStringLiteral("2.4.1"), QStringLiteral("in-use"), QStringLiteral("linux"), 3);
        // Gives the receiver-status element of a presence, or an empty element, known by its empty
        // tag name, when there is none.
        auto status = [](const QXmppPresence &presence) {
            for (const QXmppElement &extension : presence.extensions()) {
                if (extension.tagName() == QLatin1String("receiver-status"))
                    return extension;
            }
            return QXmppElement();
        };
        // seen.last() is read afresh at each try, so the earlier presence without the element is
        // passed over until the update arrives.
        QTRY_VERIFY_WITH_TIMEOUT(!status(seen.last()).tagName().isEmpty(), testsupport::kEventTimeoutMs);
        const QXmppElement element = status(seen.last());
        QCOMPARE(element.attribute(QStringLiteral("xmlns")), xmpp::iq::Namespaces::COMMANDS);
        QCOMPARE(element.attribute(QStringLiteral("version-tag")), QStringLiteral("2.4.1"));
        QCOMPARE(element.attribute(QStringLiteral("status")), QStringLiteral("in-use"));
        QCOMPARE(element.attribute(QStringLiteral("receiver-platform")), QStringLiteral("linux"));
        QCOMPARE(element.attribute(QStringLiteral("attendants-connected")), QStringLiteral("3"));
        QCOMPARE(seen.last().type(), QXmppPresence::Available);

        // A second update replaces the first: one receiver-status element, the new values.
        const int before = seen.size();
        client.updatePresence(QStringLiteral("2.4.1"), QStringLiteral("idle"), QStringLiteral("linux"), 0);
        // The count has to grow first: until then the last presence is still the first update,
        // which also holds one status element.
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() > before, testsupport::kEventTimeoutMs);
        int statusElements = 0;
        for (const QXmppElement &extension : seen.last().extensions())
            statusElements += extension.tagName() == QLatin1String("receiver-status");
        // Had the update been added to the old extensions instead of replacing them, the count
        // would be 2.
        QCOMPARE(statusElements, 1);
        QCOMPARE(status(seen.last()).attribute(QStringLiteral("status")), QStringLiteral("idle"));
        bob.disconnectFromServer();
        client.logout();
    }

    // After logout nothing more comes from the session, and a new login reuses the
    // client with its managers.
    void logoutEndsTheSession()
    {
        XMPPClient client;
        ConnectionRecorder recorder(&client);
        QVERIFY(fixture::loginTo(client, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
        // Kept now because jid() is empty without a session, and the requests sent after logout
        // still need this address.
        const QString aliceJid = client.jid();

        QXmppClient bob;
        QVERIFY(testsupport::ProsodyServer::connectClient(
            bob, m_server.clientConfiguration(QStringLiteral("bob"), QStringLiteral("bob-secret"))));
        QList<QXmppIq> bobReplies;
        connect(&bob, &QXmppClient::iqReceived, this, [&bobReplies](const QXmppIq &iq) { bobReplies.append(iq); });
        // Sends a reboot request from bob to alice's full JID. The id tells the replies apart.
        auto reboot = [&](const QString &id) {
            xmpp::iq::RebootIq iq;
            iq.setId(id);
            iq.setType(QXmppIq::Set);
            iq.setTo(aliceJid);
            return bob.sendPacket(iq);
        };
        QSignalSpy rebootReceived(&client, &XMPPClient::rebootIqReceived);
        QVERIFY(reboot(QStringLiteral("before")));
        // Proves that the request does reach a live session, so its absence after logout means
        // something.
        QVERIFY(rebootReceived.wait(testsupport::kEventTimeoutMs));

        QVERIFY(client.logout());
        QVERIFY(recorder.waitFor(QStringLiteral("disconnected")));
        QCOMPARE(client.state(), XMPPClient::Disconnected);

        // The server answers for the gone session; by then the stanza would have arrived.
        QVERIFY(reboot(QStringLiteral("after")));
        QTRY_VERIFY_WITH_TIMEOUT(!bobReplies.isEmpty(), testsupport::kEventTimeoutMs);
        // As the first reply recorded, it also shows that "before" brought bob none.
        QCOMPARE(bobReplies.first().id(), QStringLiteral("after"));
        QCOMPARE(bobReplies.first().type(), QXmppIq::Error);
        // The spy counts over the whole test, so 1 is the request from before logout and nothing
        // has been added.
        QCOMPARE(rebootReceived.size(), 1);
        QCOMPARE(recorder.names, (QStringList{QStringLiteral("connected"), QStringLiteral("disconnected")}));

        QVERIFY(fixture::loginTo(client, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
        // The old address works again because loginTo uses the same default resource, "velmora".
        QVERIFY(reboot(QStringLiteral("again")));
        QVERIFY(rebootReceived.wait(testsupport::kEventTimeoutMs));
        // One more than before. If the second login had hooked up the managers again, a single
        // request could be reported twice and give 3.
        QCOMPARE(rebootReceived.size(), 2);
        QCOMPARE(recorder.names,
                 (QStringList{QStringLiteral("connected"), QStringLiteral("disconnected"), QStringLiteral("connected")}));
        bob.disconnectFromServer();
    }
};

// Runs the tests under a QCoreApplication, which gives the sockets their event loop without
// needing a display. The moc output is included below because the class with Q_OBJECT is defined
// in a source file.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
