/*
 * Sends signaling IQs from one connected client to the other and checks what the receiving
 * dispatcher makes of them. The manager is created once, handed to the client pair at start and
 * shared by the tests, so the fixture has to run first; a test that needs signals attaches a
 * recorder of its own before it sends. Between them the tests check that members survive writing
 * and parsing, that IQs the dispatcher leaves alone come back as errors, and that the namespace is
 * listed in bob's discovery features.
 */
#include "DispatcherRecorder.h"
#include "tests/support/xmpp/IqText.h"
#include "tests/xmpp/iq/common/IqTestHelpers.h"
#include "xmpp/iq/common/Namespaces.h"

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
    iqtest::TwoClients m_clients;
    // Null until initTestCase runs. The recorders listen to this same object, so it must stay the
    // one passed to m_clients.start().
    XMPPVelmoraSignalingManager *m_manager = nullptr;

    // Sends iq from alice with the uids of both in its head; returns it as bob must
    // receive it.
    template<typename Iq>
    Iq send(Iq iq)
    {
        // The parameter is a copy, so the caller's object never gets these uids. Comparisons must
        // use the returned IQ, not the one passed in.
        iq.setFromUUID(QStringLiteral("uid-alice"));
        iq.setToUUID(QStringLiteral("uid-bob"));
        iq.setSourceUUID(QStringLiteral("uid-alice"));
        return m_clients.send(iq);
    }

    // A set IQ whose head holds the given member element, written by hand.
    QString sendRaw(const QString &member)
    {
        // Both placeholders are filled by a single arg() call, so a percent sign followed by a
        // digit inside member would not be substituted again. The final true turns on namespace
        // processing; without it the parsed element would report no namespaceURI().
        QDomDocument document;
        document.setContent(QStringLiteral("<velmora-signaling xmlns=\"%1\" ts=\"1\" from=\"a\" to=\"b\" source=\"c\">"
                                           "%2</velmora-signaling>")
                                .arg(Namespaces::SIGNALING, member),
                            true);
        // The type has to be get or set, since an IQ of type result or error is never answered and
        // the caller waits for a reply.
        QXmppIq iq(QXmppIq::Set);
        iq.setExtensions({QXmppElement(document.documentElement())});
        // The id is all the caller needs: an error reply repeats the id of the request it answers.
        return m_clients.send(iq).id();
    }

private Q_SLOTS:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last, so the
    // tests share one connection and one manager.
    void initTestCase()
    {
        m_manager = new XMPPVelmoraSignalingManager;
        m_clients.start(m_manager);
    }

    void cleanupTestCase() { m_clients.stop(); }

    void membersArriveIntact()
    {
        // Attached before the first send, so that no signal can be missed.
        Recorder recorder(m_manager);

        // The body is chosen to break careless writing. An XML parser turns a literal CR LF into a
        // single LF, so the CR survives only if it is escaped, and the end marker would close a
        // CDATA section early if it were not split or escaped.
        WebrtcNegotiationIq offer;
        offer.setSignalingType(QStringLiteral("offer"));
        offer.setCallId(QStringLiteral("call-1"));
        // An SDP's CR LF line ends, markup characters and the CDATA end marker.
        offer.setBody(QStringLiteral("v=0\r\no=- 46117 2 IN IP4 127.0.0.1\r\ns=-\r\na=x:<&>]]>y\r\n\r\n"));
        const WebrtcNegotiationIq sentOffer = send(offer);

        ConnectToMeetingIq join;
        join.setClientJid(m_clients.aliceJid);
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

        // The response carries a negative code next to a true ack, so the sign has to survive the
        // trip as well.
        ConnectBcastToDisplayResponseIq response;
        response.setDisplayNode(QStringLiteral("node-3"));
        response.setAck(true);
        response.setErrorCode(-5);
        const ConnectBcastToDisplayResponseIq sentResponse = send(response);

        // Delivery is asynchronous, so this spins the event loop until all six signals are in or
        // the time runs out. On failure the macro leaves the test, which keeps the at() calls
        // below within range.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.emitted.size(), 6, testsupport::kEventTimeoutMs);
        QCOMPARE(recorder.signalNames(),
                 QStringList({QStringLiteral("webrtcNegotiationIqReceived"), QStringLiteral("connectToMeetingIqReceived"),
                              QStringLiteral("connectedToMeetingIqReceived"), QStringLiteral("presentationIqReceived"),
                              QStringLiteral("resultCapabilitiesIqReceived"),
                              QStringLiteral("connectBcastToDisplayResponseIqReceived")}));
        // The signals come in the order of the sends, so index 0 is the offer and index 5 the
        // response. The body is compared on its own first because QCOMPARE prints both texts on a
        // mismatch, while QVERIFY reports only that the condition was false.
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
        // The test never sets a type on the response, so this checks that it arrives as a result
        // without the caller's help.
        QCOMPARE(recorder.emitted.at(5).iq.value<ConnectBcastToDisplayResponseIq>().type(), QXmppIq::Result);
    }

    // QXmpp answers a get or set IQ that no extension takes with feature-not-implemented;
    // one that the dispatcher takes gets no automatic answer.
    void unclaimedIqsAreRefused()
    {
        // Watches alice, because the refusals travel back to the sender. It must exist before the
        // first send, or an early reply could be lost.
        const iqtest::ReceivedIqs replies(m_clients.alice);
        Recorder recorder(m_manager);

        // Sent first on purpose: an automatic answer to it would turn up among the replies and
        // upset the comparison of ids below.
        CallUpIq claimed;
        claimed.setCallId(QStringLiteral("call-1"));
        const QString claimedId = send(claimed).id();
        // The namespace is the dispatcher's own but the member is one it does not take, so the
        // namespace alone must not be enough to claim an IQ.
        const QString unknownId = sendRaw(QStringLiteral("<start-meeting meeting-id=\"m\"/>"));
        // Written without name, device or meeting id, a join request is not recognised.
        const QString incompleteId = send(ConnectToMeetingIq()).id();

        QTRY_COMPARE_WITH_TIMEOUT(replies.list.size(), 2, testsupport::kEventTimeoutMs);
        QStringList repliedIds;
        for (const QXmppIq &reply : replies.list) {
            QCOMPARE(reply.type(), QXmppIq::Error);
            QCOMPARE(reply.error().condition(), QXmppStanza::Error::FeatureNotImplemented);
            repliedIds << reply.id();
        }
        // Three IQs went out and two ids came back, in sending order; the claimed one must not be
        // among them.
        QCOMPARE(repliedIds, QStringList({unknownId, incompleteId}));
        // Needs no wait of its own: the replies to the two later IQs are back, so bob has already
        // handled the first. A second name here would mean that a refused IQ was also reported.
        QCOMPARE(recorder.signalNames(), QStringList{QStringLiteral("callUpIqReceived")});
        QCOMPARE(recorder.emitted.first().head.first(), QStringLiteral("id=") + claimedId);
    }

    void discoveryNamesTheNamespace()
    {
        // The feature list doubles as the failure message, showing what bob did announce.
        const QStringList features = m_clients.bobsFeatures();
        QVERIFY2(features.contains(Namespaces::SIGNALING), qPrintable(features.join(QLatin1Char(' '))));
    }
};

// Sets up a QCoreApplication, whose event loop the network traffic needs, without requiring a
// display. The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDispatcherProsody)
#include "tst_dispatcherprosody.moc"
