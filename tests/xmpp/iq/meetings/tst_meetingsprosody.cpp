#include "MeetingsRecorder.h"
#include "MeetingsSamples.h"
#include "tests/support/xmpp/ProsodyServer.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QXmppClient.h>
#include <QXmppDiscoveryIq.h>
#include <QXmppDiscoveryManager.h>
#include <QtTest>

using namespace xmpp::iq;
using namespace samples;

// Two clients on a local server: what alice sends reaches bob's meetings manager.
class TestMeetingsProsody : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    QXmppClient m_alice;
    QXmppClient m_bob;
    XMPPMeetingsManager *m_manager = nullptr;
    QString m_aliceJid;
    QString m_bobJid;

    // The sample as alice sends it (the server stamps her address), and the fields
    // bob's manager must hand on.
    template<typename Iq>
    QStringList send(Iq iq)
    {
        iq.setFrom(QString());
        iq.setTo(m_bobJid);
        if (!m_alice.sendPacket(iq))
            QTest::qFail("alice could not send", __FILE__, __LINE__);
        iq.setFrom(m_aliceJid);
        return fields(iq);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_server.registerUser(QStringLiteral("alice"), QStringLiteral("alice-secret")));
        QVERIFY(m_server.registerUser(QStringLiteral("bob"), QStringLiteral("bob-secret")));
        QVERIFY2(m_server.start(), qPrintable(m_server.lastOutput()));
        m_manager = new XMPPMeetingsManager;
        m_bob.addExtension(m_manager);
        QVERIFY(testsupport::ProsodyServer::connectClient(
            m_alice, m_server.clientConfiguration(QStringLiteral("alice"), QStringLiteral("alice-secret"))));
        QVERIFY(testsupport::ProsodyServer::connectClient(
            m_bob, m_server.clientConfiguration(QStringLiteral("bob"), QStringLiteral("bob-secret"))));
        m_aliceJid = m_alice.configuration().jid();
        m_bobJid = m_bob.configuration().jid();
    }

    void cleanupTestCase()
    {
        m_alice.disconnectFromServer();
        m_bob.disconnectFromServer();
    }

    void fieldsArriveIntact()
    {
        Recorder recorder(m_manager);
        QList<QPair<QString, QStringList>> expected;
        expected.append({QStringLiteral("receiverJidIqReceived"), send(receiverJid())});
        expected.append({QStringLiteral("meetingCreatedIqReceived"), send(meetingCreated())});
        expected.append({QStringLiteral("lobbyMetaIqReceived"), send(lobbyMeta())});
        expected.append({QStringLiteral("joinLobbyIqReceived"), send(joinLobby())});
        // Characters that XML forbids would end alice's stream; they are left out.
        JoinLobbyIq control = joinLobby();
        control.setName(QStringLiteral("An") + QChar(0x01) + QStringLiteral("ne") + QChar(0x1B));
        QStringList controlFields = send(control);
        controlFields.replaceInStrings(QStringLiteral("name=An") + QChar(0x01) + QStringLiteral("ne") + QChar(0x1B),
                                       QStringLiteral("name=Anne"));
        expected.append({QStringLiteral("joinLobbyIqReceived"), controlFields});
        expected.append({QStringLiteral("lobbyExitedIqReceived"), send(lobbyExited())});

        QTRY_COMPARE_WITH_TIMEOUT(recorder.emitted.size(), expected.size(), 10000);
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(recorder.emitted.at(i).first, expected.at(i).first);
            QCOMPARE(recorder.emitted.at(i).second, expected.at(i).second);
        }
        QVERIFY(m_alice.isConnected());
    }

    // QXmpp answers a get or set IQ that no extension takes with feature-not-implemented;
    // one that the manager takes gets no automatic answer.
    void unrecognisedIqIsRefused()
    {
        QList<QXmppIq> replies;
        connect(&m_alice, &QXmppClient::iqReceived, this, [&replies](const QXmppIq &iq) { replies.append(iq); });
        Recorder recorder(m_manager);

        RequestLobbyMetaIq claimed = requestLobbyMeta();
        claimed.setId(QStringLiteral("claimed-1"));
        send(claimed);
        // Written without its branding, a join-lobby is not recognised on arrival.
        JoinLobbyIq unrecognised(QStringLiteral("4711000042"), QString(), QStringLiteral("Alice"));
        unrecognised.setId(QStringLiteral("unclaimed-1"));
        send(unrecognised);

        QTRY_VERIFY_WITH_TIMEOUT(!replies.isEmpty(), 10000);
        QCOMPARE(replies.size(), 1);
        const QXmppIq reply = replies.first();
        QCOMPARE(reply.id(), QStringLiteral("unclaimed-1"));
        QCOMPARE(reply.type(), QXmppIq::Error);
        QCOMPARE(reply.error().condition(), QXmppStanza::Error::FeatureNotImplemented);
        QCOMPARE(recorder.emitted.size(), 1);
        QCOMPARE(recorder.emitted.first().first, QStringLiteral("requestLobbyMetaIqReceived"));
        disconnect(&m_alice, &QXmppClient::iqReceived, this, nullptr);
    }

    void discoveryNamesTheNamespace()
    {
        auto *discovery = m_alice.findExtension<QXmppDiscoveryManager>();
        QVERIFY(discovery);
        QList<QXmppDiscoveryIq> answers;
        connect(discovery, &QXmppDiscoveryManager::infoReceived, this,
                [&answers](const QXmppDiscoveryIq &iq) { answers.append(iq); });
        QVERIFY(!discovery->requestInfo(m_bobJid).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), 10000);
        disconnect(discovery, &QXmppDiscoveryManager::infoReceived, this, nullptr);
        const QXmppDiscoveryIq answer = answers.first();
        QVERIFY2(answer.features().contains(Namespaces::MEETINGS), qPrintable(answer.features().join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestMeetingsProsody)
#include "tst_meetingsprosody.moc"
