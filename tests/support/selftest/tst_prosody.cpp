/*
 * Starts a local Prosody server with one registered account and logs in to it with real QXmpp
 * clients. It checks a good login, a refused one, and a login after the server was stopped and
 * started again.
 */
#include "tests/support/xmpp/ProsodyServer.h"

#include <QSignalSpy>
#include <QXmppClient.h>
#include <QtTest>

// The local XMPP server that other suites log in to.
class TestProsody : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loginOverVerifiedTls()
    {
        testsupport::ProsodyServer server;
        QVERIFY(server.registerUser(QStringLiteral("alice"), QStringLiteral("secret")));
        QVERIFY2(server.start(), qPrintable(server.lastOutput()));

        QXmppClient client;
        QVERIFY(testsupport::ProsodyServer::connectClient(
            client, server.clientConfiguration(QStringLiteral("alice"), QStringLiteral("secret"))));
        QCOMPARE(client.configuration().jid(), QStringLiteral("alice@velmora.example/test"));

        // A wrong password must be refused; otherwise the successful logins would prove nothing
        // about the account.
        QXmppClient intruder;
        QVERIFY(!testsupport::ProsodyServer::connectClient(
            intruder, server.clientConfiguration(QStringLiteral("alice"), QStringLiteral("wrong"))));

        // The account is not registered again, so the last login shows that it outlives a restart.
        client.disconnectFromServer();
        server.stop();
        QVERIFY(!server.isRunning());
        QVERIFY(server.start());
        QXmppClient again;
        QVERIFY(testsupport::ProsodyServer::connectClient(
            again, server.clientConfiguration(QStringLiteral("alice"), QStringLiteral("secret"))));
    }
};

QTEST_GUILESS_MAIN(TestProsody)
#include "tst_prosody.moc"
