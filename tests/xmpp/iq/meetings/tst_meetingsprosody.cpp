#include "MeetingsRecorder.h"
#include "MeetingsSamples.h"
#include "tests/xmpp/iq/common/IqTestHelpers.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QtTest>

using namespace xmpp::iq;
using namespace samples;

// Two clients on a local server: what alice sends reaches bob's meetings manager.
class TestMeetingsProsody : public QObject
{
    Q_OBJECT

private:
    iqtest::TwoClients m_clients;
    XMPPMeetingsManager *m_manager = nullptr;

    // Sends the sample from alice; returns the fields bob's manager must hand on.
    template<typename Iq>
    QStringList send(const Iq &iq)
    {
        return fields(m_clients.send(iq));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_manager = new XMPPMeetingsManager;
        m_clients.start(m_manager);
    }

    void cleanupTestCase() { m_clients.stop(); }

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

        QTRY_COMPARE_WITH_TIMEOUT(recorder.emitted.size(), expected.size(), testsupport::kEventTimeoutMs);
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(recorder.emitted.at(i).first, expected.at(i).first);
            QCOMPARE(recorder.emitted.at(i).second, expected.at(i).second);
        }
        QVERIFY(m_clients.alice.isConnected());
    }

    // QXmpp answers a get or set IQ that no extension takes with feature-not-implemented;
    // one that the manager takes gets no automatic answer.
    void unrecognisedIqIsRefused()
    {
        const iqtest::ReceivedIqs replies(m_clients.alice);
        Recorder recorder(m_manager);

        RequestLobbyMetaIq claimed = requestLobbyMeta();
        claimed.setId(QStringLiteral("claimed-1"));
        send(claimed);
        // Written without its branding, a join-lobby is not recognised on arrival.
        JoinLobbyIq unrecognised(QStringLiteral("4711000042"), QString(), QStringLiteral("Alice"));
        unrecognised.setId(QStringLiteral("unclaimed-1"));
        send(unrecognised);

        QTRY_VERIFY_WITH_TIMEOUT(!replies.list.isEmpty(), testsupport::kEventTimeoutMs);
        QCOMPARE(replies.list.size(), 1);
        const QXmppIq reply = replies.list.first();
        QCOMPARE(reply.id(), QStringLiteral("unclaimed-1"));
        QCOMPARE(reply.type(), QXmppIq::Error);
        QCOMPARE(reply.error().condition(), QXmppStanza::Error::FeatureNotImplemented);
        QCOMPARE(recorder.emitted.size(), 1);
        QCOMPARE(recorder.emitted.first().first, QStringLiteral("requestLobbyMetaIqReceived"));
    }

    void discoveryNamesTheNamespace()
    {
        const QStringList features = m_clients.bobsFeatures();
        QVERIFY2(features.contains(Namespaces::MEETINGS), qPrintable(features.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestMeetingsProsody)
#include "tst_meetingsprosody.moc"
