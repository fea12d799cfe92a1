#include "DispatcherRecorder.h"
#include "tests/support/xmpp/IqText.h"
#include "tests/support/xmpp/ProsodyServer.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QXmppClient.h>
#include <QXmppDiscoveryIq.h>
#include <QXmppDiscoveryManager.h>
#include <QXmppElement.h>
#include <QtTest>

using namespace sigtest;
using namespace xmpp::iq;
using testsupport::stanzaToXml;

// Two clients on a local server: what alice sends reaches bob's dispatcher.
class TestDispatcherProsody : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    QXmppClient m_alice;
    QXmppClient m_bob;
    XMPPVelmoraSignalingManager *m_manager = nullptr;
    QString m_aliceJid;
    QString m_bobJid;

    template<typename Iq>
    void addressed(Iq &iq)
    {
        iq.setFromUUID(QStringLiteral("uid-alice"));
        iq.setToUUID(QStringLiteral("uid-bob"));
        iq.setSourceUUID(QStringLiteral("uid-alice"));
        iq.setTo(m_bobJid);
    }

    // Sends iq from alice; returns it as bob must receive it (the server stamps her
    // address).
    template<typename Iq>
    Iq send(Iq iq)
    {
        addressed(iq);
        if (!m_alice.sendPacket(iq))
            QTest::qFail("alice could not send", __FILE__, __LINE__);
        iq.setFrom(m_aliceJid);
        return iq;
    }

    // A set IQ whose head holds the given member element, written by hand.
    QString sendRaw(const QString &member)
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<velmora-signaling xmlns=\"%1\" ts=\"1\" from=\"a\" to=\"b\" source=\"c\">"
                                           "%2</velmora-signaling>")
                                .arg(Namespaces::SIGNALING, member),
                            true);
        QXmppIq iq(QXmppIq::Set);
        iq.setTo(m_bobJid);
        iq.setExtensions({QXmppElement(document.documentElement())});
        if (!m_alice.sendPacket(iq))
            QTest::qFail("alice could not send", __FILE__, __LINE__);
        return iq.id();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_server.registerUser(QStringLiteral("alice"), QStringLiteral("alice-secret")));
        QVERIFY(m_server.registerUser(QStringLiteral("bob"), QStringLiteral("bob-secret")));
        QVERIFY2(m_server.start(), qPrintable(m_server.lastOutput()));
        m_manager = new XMPPVelmoraSignalingManager;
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

    void membersArriveIntact()
    {
        Recorder recorder(m_manager);

        WebrtcNegotiationIq offer;
        offer.setSignalingType(QStringLiteral("offer"));
        offer.setCallId(QStringLiteral("call-1"));
        // An SDP's CR LF line ends, markup characters and the CDATA end marker.
        offer.setBody(QStringLiteral("v=0\r\no=- 46117 2 IN IP4 127.0.0.1\r\ns=-\r\na=x:<&>]]>y\r\n\r\n"));
        const WebrtcNegotiationIq sentOffer = send(offer);

        ConnectToMeetingIq join;
        join.setClientJid(m_aliceJid);
        join.setName(QStringLiteral("Alice & Co"));
        join.setDeviceType(QStringLiteral("desktop"));
        join.setDeviceOS(QStringLiteral("linux"));
        join.setMeetingId(QStringLiteral("4711000042"));
        join.setScreenLabel(QStringLiteral("screen-a"));
        join.setCameraLabel(QStringLiteral("camera-a"));
        join.setAudioLabel(QStringLiteral("audio-a"));
        join.setWidth(1920);
        join.setHeight(1080);
        TeacherCredentials credentials;
        credentials.setToken(QStringLiteral("tok-1"));
        join.setTeacherCredentials(credentials);
        const ConnectToMeetingIq sentJoin = send(join);

        ConnectedToMeetingIq connected;
        connected.setIsModeratorMode(true);
        connected.setMaxUsers(12);
        VelmoraClientElement client;
        client.setUuid(QStringLiteral("uid-room"));
        client.setName(QStringLiteral("Room"));
        connected.addClient(client);
        const ConnectedToMeetingIq sentConnected = send(connected);

        PresentationIq presentation(QStringLiteral("start"), QStringLiteral("p-1"), QStringLiteral("high"), true);
        PresentationUserElement user;
        user.setClientUID(QStringLiteral("uid-alice"));
        user.setPosition(1);
        user.setMaximized(true);
        presentation.addUser(user);
        const PresentationIq sentPresentation = send(presentation);

        ResultCapabilitiesIq capabilities;
        capabilities.setModeratorMode(true);
        capabilities.setMaxUsersGridView(16);
        const ResultCapabilitiesIq sentCapabilities = send(capabilities);

        ConnectBcastToDisplayResponseIq response;
        response.setDisplayNode(QStringLiteral("node-3"));
        response.setAck(true);
        response.setErrorCode(-5);
        const ConnectBcastToDisplayResponseIq sentResponse = send(response);

        QTRY_COMPARE_WITH_TIMEOUT(recorder.emitted.size(), 6, 10000);
        QCOMPARE(recorder.signalNames(),
                 QStringList({QStringLiteral("webrtcNegotiationIqReceived"), QStringLiteral("connectToMeetingIqReceived"),
                              QStringLiteral("connectedToMeetingIqReceived"), QStringLiteral("presentationIqReceived"),
                              QStringLiteral("resultCapabilitiesIqReceived"),
                              QStringLiteral("connectBcastToDisplayResponseIqReceived")}));
        const WebrtcNegotiationIq receivedOffer = recorder.emitted.at(0).iq.value<WebrtcNegotiationIq>();
        QCOMPARE(receivedOffer.body(), sentOffer.body());
        QVERIFY(receivedOffer == sentOffer);
        QVERIFY(recorder.emitted.at(1).iq.value<ConnectToMeetingIq>() == sentJoin);
        QVERIFY(recorder.emitted.at(2).iq.value<ConnectedToMeetingIq>() == sentConnected);
        QVERIFY(recorder.emitted.at(3).iq.value<PresentationIq>() == sentPresentation);
        // Compared by their written form, having no equality of their own.
        QCOMPARE(stanzaToXml(recorder.emitted.at(4).iq.value<ResultCapabilitiesIq>()), stanzaToXml(sentCapabilities));
        QCOMPARE(stanzaToXml(recorder.emitted.at(5).iq.value<ConnectBcastToDisplayResponseIq>()),
                 stanzaToXml(sentResponse));
        QCOMPARE(recorder.emitted.at(5).iq.value<ConnectBcastToDisplayResponseIq>().type(), QXmppIq::Result);
    }

    // QXmpp answers a get or set IQ that no extension takes with feature-not-implemented;
    // one that the dispatcher takes gets no automatic answer.
    void unclaimedIqsAreRefused()
    {
        QList<QXmppIq> replies;
        connect(&m_alice, &QXmppClient::iqReceived, this, [&replies](const QXmppIq &iq) { replies.append(iq); });
        Recorder recorder(m_manager);

        CallUpIq claimed;
        claimed.setCallId(QStringLiteral("call-1"));
        const QString claimedId = send(claimed).id();
        const QString unknownId = sendRaw(QStringLiteral("<start-meeting meeting-id=\"m\"/>"));
        // Written without name, device or meeting id, a join request is not recognised.
        const QString incompleteId = send(ConnectToMeetingIq()).id();

        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, 10000);
        QStringList repliedIds;
        for (const QXmppIq &reply : qAsConst(replies)) {
            QCOMPARE(reply.type(), QXmppIq::Error);
            QCOMPARE(reply.error().condition(), QXmppStanza::Error::FeatureNotImplemented);
            repliedIds << reply.id();
        }
        QCOMPARE(repliedIds, QStringList({unknownId, incompleteId}));
        QCOMPARE(recorder.signalNames(), QStringList{QStringLiteral("callUpIqReceived")});
        QCOMPARE(recorder.emitted.first().head.first(), QStringLiteral("id=") + claimedId);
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
        const QStringList features = answers.first().features();
        QVERIFY2(features.contains(Namespaces::SIGNALING), qPrintable(features.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestDispatcherProsody)
#include "tst_dispatcherprosody.moc"
