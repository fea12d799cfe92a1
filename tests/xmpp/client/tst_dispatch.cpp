/*
 * Runs two XMPP clients against a Prosody server started by the test and checks how XMPPClient,
 * logged in as alice, treats the IQs it receives. Bob, a plain QXmppClient, sends an IQ, alice's
 * matching signal fires or stays silent, and a tap on bob's side collects what she answers. The
 * server, both logins and the id counter are shared by the test slots, so the set-up has to
 * succeed first. Sending is asynchronous, so checks on received IQs wait for a marker request to
 * come back refused, which shows that what bob sent earlier has been handled. One last test goes
 * the other way, from alice to bob, and also tries a client that has not connected.
 */
#include "ClientFixture.h"

#include "tests/support/xmpp/IqText.h"
#include "xmpp/iq/commands/CommandsManagers.h"
#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QMetaMethod>
#include <QXmppClient.h>
#include <QXmppElement.h>

#include <functional>
#include <map>
#include <memory>

using xmpp::XMPPClient;
using namespace xmpp::iq;

namespace {

// Every signal of the client that hands on a received IQ, by name.
class IqSignalRecorder
{
public:
    // Finds the signals through the meta-object instead of a written list, so a new one-argument
    // signal whose name ends in "Received" is watched without a change here. That is what lets
    // typeFilters notice a signal it did not expect.
    explicit IqSignalRecorder(XMPPClient *client)
    {
        // Starting at methodOffset() skips the methods inherited from base classes; the loop sees
        // what the client's own class declares.
        const QMetaObject *meta = client->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The limit to one parameter matters to recordedId, which reads the first argument as
            // the IQ. The spies are keyed by name alone, so of two overloads with the same name
            // the map would keep the first.
            if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Received")
                && method.parameterCount() == 1)
                m_spies.emplace(QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(client, method));
        }
    }

    int count() const { return int(m_spies.size()); }

    // Names of the signals emitted, with their count when above one.
    QStringList emitted() const
    {
        // The map is sorted by name, so the list is alphabetical and says nothing about the order
        // of emission. A signal that fired twice appears as "playMediaIqReceived x2", a form
        // typeFilters has to allow for when it compares names.
        QStringList names;
        for (const auto &[name, spy] : m_spies) {
            if (spy->size() == 1)
                names << name;
            else if (spy->size() > 1)
                names << QStringLiteral("%1 x%2").arg(name).arg(spy->size());
        }
        return names;
    }

    // Ask this before calling spy(): a misspelt signal name then fails as a readable check.
    bool has(const QString &name) const { return m_spies.count(name) == 1; }
    // Throws std::out_of_range for an unknown name. The recorder keeps ownership, so the pointer
    // must not outlive it.
    QSignalSpy *spy(const QString &name) const { return m_spies.at(name).get(); }

private:
    // QSignalSpy is a QObject and cannot be copied, hence the unique_ptr. Destroying the recorder
    // destroys the spies, which ends their connections to the client, so the next recorder starts
    // from zero.
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

// Sends one IQ of a class from a library client, with the given type and id.
using Sender = std::function<bool(QXmppClient &from, const QString &to, QXmppIq::Type type, const QString &id)>;

// Makes a Sender that builds a new Iq on each call, lets fill set the fields of the class, and
// then writes the envelope. With no fill, the IQ goes out with the fields its constructor gave it.
template<typename Iq>
Sender object(std::function<void(Iq &)> fill = {})
{
    // fill is captured by value because the returned Sender lives on in the static map, long after
    // this function's parameter is gone.
    return [fill](QXmppClient &from, const QString &to, QXmppIq::Type type, const QString &id) {
        Iq iq;
        if (fill)
            fill(iq);
        // Type, id and recipient come after fill, so they win over anything fill or the
        // constructor chose. One Sender can therefore send the same class as get, set, result or
        // error.
        iq.setType(type);
        iq.setId(id);
        iq.setTo(to);
        return from.sendPacket(iq);
    };
}

// Adds the addressing fields shared by the media IQs. The values uuid-bob and m1 turn up again in
// handsOnTheReceivedIq, which expects them in the PlayMediaIq it gets, so change them together.
template<typename Iq>
Sender media()
{
    return object<Iq>([](Iq &iq) {
        iq.setFromUUID(QStringLiteral("uuid-bob"));
        iq.setToUUID(QStringLiteral("uuid-alice"));
        // The condition depends on the template parameter, so for a class not derived from
        // MediaIdIq the call below is not instantiated, and such a class needs no setMediaId().
        if constexpr (std::is_base_of_v<MediaIdIq, Iq>)
            iq.setMediaId(QStringLiteral("m1"));
    });
}

// A session-signalling member element carrying every attribute that some member
// requires (the managers judge by element name and required attributes only).
Sender signaling(const char *element, const QString &content = QString())
{
    // One list serves the whole set of member elements, so an element also carries attributes it
    // has no use for. When a member starts to require another attribute, add it here, or the IQ
    // built for it will lack that attribute.
    static const QStringList names{
        "call-id", "file-id", "track-id", "uuid", "mediaStream-id", "value", "action", "target",
        "connection-status", "reason", "uid", "name", "width", "height", "client-jid", "velmora-version",
        "branding", "device-type", "device-os", "meeting-id", "display-root", "display-src", "display-node",
        "release-flavour", "ack", "error-code", "message", "presentationId", "active-display-allow",
        "audio-allow", "camera-allow", "file-share-allow", "realtime-stats-enabled", "whiteboard-allow",
        "moderator-mode", "active-camera", "angle", "stream", "label", "filename", "accepted", "type",
        "teacher", "token"};
    // Each entry brings its own leading space, so the text can follow the element name directly:
    // call-id='1' file-id='1' and so on. The value is the same throughout, so these IQs cannot
    // show whether two fields were swapped; handsOnTheReceivedIq uses distinct values for that.
    QString attributes;
    for (const QString &name : names)
        attributes += QStringLiteral(" %1='1'").arg(name);
    // The three texts go in with a single arg() call, which replaces the markers in one pass, so a
    // percent sign inside content would not be taken for a marker. The name fills both the opening
    // and the closing tag.
    const QString member = QStringLiteral("<%1%2>%3</%1>").arg(QString::fromLatin1(element), attributes, content);
    // The member text is built once, when the Sender is made, and captured by value; type, id and
    // recipient are filled in at sending time. The stanza goes out as raw text, without passing
    // through the IQ class's own serialiser.
    return [member](QXmppClient &from, const QString &to, QXmppIq::Type type, const QString &id) {
        return from.sendPacket(fixture::RawStanza(
            QStringLiteral("<iq type='%1' id='%2' to='%3'><velmora-signaling xmlns='%4' ts='1' from='uuid-bob' "
                           "to='uuid-alice' source='uuid-bob'>%5</velmora-signaling></iq>")
                .arg(iqTypeString(type), id, to, Namespaces::SIGNALING, member)));
    };
}

// A recognisable IQ of each class, by class name.
const std::map<QString, Sender> &iqSenders()
{
    // Built on the first call, which comes from a running test slot, so the ELEMENT_NAME constants
    // defined elsewhere are already initialised. Callers look entries up with at(), which throws
    // for a missing key: a class named in typeFilters_data needs an entry here under exactly the
    // same text.
    static const std::map<QString, Sender> map{
        {QStringLiteral("ConnectToMeetingIq"), signaling(ConnectToMeetingIq::ELEMENT_NAME)},
        {QStringLiteral("ConnectionRefusedIq"), signaling(ConnectionRefusedIq::ELEMENT_NAME)},
        {QStringLiteral("ConnectedToMeetingIq"), signaling(ConnectedToMeetingIq::ELEMENT_NAME)},
        {QStringLiteral("ConnectToVelmoraNotificationIq"), signaling(ConnectToVelmoraNotificationIq::ELEMENT_NAME)},
        {QStringLiteral("SetScreenSizeIq"), signaling(SetScreenSizeIq::ELEMENT_NAME)},
        {QStringLiteral("DisconnectFromMeetingIq"), signaling(DisconnectFromMeetingIq::ELEMENT_NAME)},
        {QStringLiteral("SetTeacherIq"), signaling(SetTeacherIq::ELEMENT_NAME)},
        {QStringLiteral("SetConnectionStatusIq"), signaling(SetConnectionStatusIq::ELEMENT_NAME)},
        {QStringLiteral("BecomeActiveDisplayIq"), signaling(BecomeActiveDisplayIq::ELEMENT_NAME)},
        {QStringLiteral("BecomeActiveDisplayResponseIq"), signaling(BecomeActiveDisplayResponseIq::ELEMENT_NAME)},
        {QStringLiteral("BeginRemoteControlIq"), signaling(BeginRemoteControlIq::ELEMENT_NAME)},
        {QStringLiteral("EndRemoteControlIq"), signaling(EndRemoteControlIq::ELEMENT_NAME)},
        {QStringLiteral("RemoteControlFinishedIq"), signaling(RemoteControlFinishedIq::ELEMENT_NAME)},
        {QStringLiteral("ShowActiveDisplayIq"), signaling(ShowActiveDisplayIq::ELEMENT_NAME)},
        {QStringLiteral("ActiveDisplayCameraStatusIq"), signaling(ActiveDisplayCameraStatusIq::ELEMENT_NAME)},
        {QStringLiteral("MuteScreenIq"), signaling(MuteScreenIq::ELEMENT_NAME)},
        {QStringLiteral("MuteMicIq"), signaling(MuteMicIq::ELEMENT_NAME)},
        {QStringLiteral("CameraActivatedIq"), signaling(CameraActivatedIq::ELEMENT_NAME)},
        {QStringLiteral("EnableFileSharingIq"), signaling(EnableFileSharingIq::ELEMENT_NAME)},
        {QStringLiteral("ShareFileIq"), signaling(ShareFileIq::ELEMENT_NAME)},
        {QStringLiteral("ShareFileResponseIq"), signaling(ShareFileResponseIq::ELEMENT_NAME)},
        {QStringLiteral("ShareFileDownloadedIq"), signaling(ShareFileDownloadedIq::ELEMENT_NAME)},
        {QStringLiteral("AirplayRotateIq"), signaling(AirplayRotateIq::ELEMENT_NAME)},
        {QStringLiteral("WebrtcNegotiationIq"), signaling(WebrtcNegotiationIq::ELEMENT_NAME, QStringLiteral("v=0"))},
        {QStringLiteral("CallUpIq"), signaling(CallUpIq::ELEMENT_NAME)},
        {QStringLiteral("HangUpIq"), signaling(HangUpIq::ELEMENT_NAME)},
        {QStringLiteral("AcceptCallIq"), signaling(AcceptCallIq::ELEMENT_NAME)},
        {QStringLiteral("TrackUuidIq"), signaling(TrackUuidIq::ELEMENT_NAME)},
        {QStringLiteral("ClearDrawingsIq"), signaling(ClearDrawingsIq::ELEMENT_NAME)},
        {QStringLiteral("ShareFileCancelIq"), signaling(ShareFileCancelIq::ELEMENT_NAME)},
        {QStringLiteral("MediaStreamLabelIq"), signaling(MediaStreamLabelIq::ELEMENT_NAME)},
        {QStringLiteral("SendFileIq"), signaling(SendFileIq::ELEMENT_NAME)},
        {QStringLiteral("AcceptFileIq"), signaling(AcceptFileIq::ELEMENT_NAME)},
        {QStringLiteral("RejectFileIq"), signaling(RejectFileIq::ELEMENT_NAME)},
        {QStringLiteral("CancelSendFileIq"), signaling(CancelSendFileIq::ELEMENT_NAME)},
        {QStringLiteral("CancelReceiveFileIq"), signaling(CancelReceiveFileIq::ELEMENT_NAME)},
        {QStringLiteral("PresentationModeIq"), signaling(PresentationModeIq::ELEMENT_NAME)},
        {QStringLiteral("GetCapabilitiesIq"), signaling(GetCapabilitiesIq::ELEMENT_NAME)},
        {QStringLiteral("TeacherInfoIq"), signaling(TeacherInfoIq::ELEMENT_NAME)},
        {QStringLiteral("ClientInfoIq"), signaling(ClientInfoIq::ELEMENT_NAME)},
        {QStringLiteral("DropFromLobbyRequestIq"), signaling(DropFromLobbyRequestIq::ELEMENT_NAME)},
        {QStringLiteral("LobbyUserAddIq"), signaling(LobbyUserAddIq::ELEMENT_NAME)},
        {QStringLiteral("LobbyUserRemoveIq"), signaling(LobbyUserRemoveIq::ELEMENT_NAME)},
        {QStringLiteral("ConnectBcastToDisplayIq"), signaling(ConnectBcastToDisplayIq::ELEMENT_NAME)},
        {QStringLiteral("DisconnectBcastToDisplayIq"), signaling(DisconnectBcastToDisplayIq::ELEMENT_NAME)},
        {QStringLiteral("DisconnectedBcastToDisplayIq"), signaling(DisconnectedBcastToDisplayIq::ELEMENT_NAME)},
        {QStringLiteral("ReceiverPreviewScreenIq"), signaling(ReceiverPreviewScreenIq::ELEMENT_NAME)},
        {QStringLiteral("BeginRemoteControlResponseIq"), signaling(BeginRemoteControlResponseIq::ELEMENT_NAME)},
        {QStringLiteral("EndRemoteControlResponseIq"), signaling(EndRemoteControlResponseIq::ELEMENT_NAME)},
        {QStringLiteral("ConnectBcastToDisplayResponseIq"), signaling(ConnectBcastToDisplayResponseIq::ELEMENT_NAME)},
        {QStringLiteral("DisconnectBcastToDisplayResponseIq"), signaling(DisconnectBcastToDisplayResponseIq::ELEMENT_NAME)},
        {QStringLiteral("DisconnectedBcastToDisplayResponseIq"), signaling(DisconnectedBcastToDisplayResponseIq::ELEMENT_NAME)},
        {QStringLiteral("PresentationIq"), signaling(PresentationIq::ELEMENT_NAME)},
        {QStringLiteral("ModeratorPreviewScreenIq"), signaling(ModeratorPreviewScreenIq::ELEMENT_NAME)},
        {QStringLiteral("ResultCapabilitiesIq"), signaling(ResultCapabilitiesIq::ELEMENT_NAME)},
        {QStringLiteral("MediaListIq"), media<MediaListIq>()},
        {QStringLiteral("AddMediaIq"), media<AddMediaIq>()},
        {QStringLiteral("BackMediaIq"), media<BackMediaIq>()},
        {QStringLiteral("CancelDownloadIq"), media<CancelDownloadIq>()},
        {QStringLiteral("CancelMediaIq"), media<CancelMediaIq>()},
        {QStringLiteral("DownloadMediaIq"), media<DownloadMediaIq>()},
        {QStringLiteral("ForwardMediaIq"), media<ForwardMediaIq>()},
        {QStringLiteral("MediaAddedIq"), media<MediaAddedIq>()},
        {QStringLiteral("MediaErrorIq"), media<MediaErrorIq>()},
        {QStringLiteral("MuteMediaIq"), media<MuteMediaIq>()},
        {QStringLiteral("PauseMediaIq"), media<PauseMediaIq>()},
        {QStringLiteral("PlayMediaIq"), media<PlayMediaIq>()},
        {QStringLiteral("RemoveMediaIq"), media<RemoveMediaIq>()},
        {QStringLiteral("StopMediaIq"), media<StopMediaIq>()},
        {QStringLiteral("AddDeviceRequestIq"), object<AddDeviceRequestIq>([](AddDeviceRequestIq &iq) {
             // Runs before object() writes the envelope, so it has to deal with the fields of this
             // class alone.
             iq.setCode(QStringLiteral("1234"));
             iq.setTimeout(60);
         })},
        {QStringLiteral("AddDeviceConfirmationIq"), object<AddDeviceConfirmationIq>([](AddDeviceConfirmationIq &iq) {
             iq.setUserName(QStringLiteral("Bob"));
             iq.setAccountName(QStringLiteral("school"));
         })},
        {QStringLiteral("RebootIq"), object<RebootIq>()},
        {QStringLiteral("UpdateIq"), object<UpdateIq>()},
        {QStringLiteral("GetDeviceInfoRequestIq"), object<GetDeviceInfoRequestIq>()},
        {QStringLiteral("SetDeviceInfoRequestIq"), object<SetDeviceInfoRequestIq>()},
        // The meetings service's lobby requests, should one reach a client.
        {QStringLiteral("JoinLobbyIq"), object<JoinLobbyIq>([](JoinLobbyIq &iq) {
             iq.setMeetingId(QStringLiteral("4711000042"));
             iq.setBranding(QStringLiteral("vanilla"));
             iq.setName(QStringLiteral("Bob"));
         })},
        {QStringLiteral("ExitLobbyIq"),
         object<ExitLobbyIq>([](ExitLobbyIq &iq) { iq.setMeetingId(QStringLiteral("4711000042")); })},
    };
    return map;
}

// The id of the IQ a spy recorded: every IQ class derives from QXmppIq alone.
QString recordedId(const QList<QVariant> &arguments)
{
    // The QVariant holds the concrete class, for example a PlayMediaIq, and constData() gives its
    // address as an untyped pointer. Reading it as a QXmppIq works because with single inheritance
    // the base part sits at the start of the object; a second base class in front would break
    // this. It saves a conversion for every IQ class. The list must not be empty, which holds for
    // signals with one parameter.
    return static_cast<const QXmppIq *>(arguments.first().constData())->id();
}

// A well-formed request in a namespace nobody here knows.
QXmppIq unknownRequest()
{
    // The namespace is what makes the request unknown. If an extension on alice's side ever
    // claimed it, roundTrip would no longer get the error answer it waits for.
    QXmppElement query;
    query.setTagName(QStringLiteral("query"));
    query.setAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:example:unknown"));
    // The id and recipient are left to sendFromBob, which also sets the type again.
    QXmppIq iq(QXmppIq::Get);
    iq.setExtensions({query});
    return iq;
}

} // namespace

// The slots run in the order they are declared, on one server and one pair of logged-in clients.
// State therefore carries over between them, and a slot has to remove what it connects to alice
// and use ids that no other slot uses.
class TestDispatch : public QObject
{
    Q_OBJECT

private:
    // Declared before the clients, so it is destroyed after them and is still there while they are
    // torn down.
    testsupport::ProsodyServer m_server;
    // Comes before m_alice, so it is constructed before her client is.
    fixture::FlagFolder m_flags{false};
    XMPPClient m_alice;
    // The library's client rather than XMPPClient, so what bob sends and answers does not depend
    // on the class under test.
    QXmppClient m_bob;
    // Claims none of bob's IQs.
    fixture::IqTap *m_bobTap = nullptr;
    // Has to be the full address with its resource: a server handles an IQ sent to the bare
    // account address itself instead of passing it to a connected client. It is also compared with
    // the sender of alice's answers.
    QString m_aliceJid;
    // Grows across rows and slots and is not reset. The tap is searched by id, so a number used
    // twice could match the answer to an earlier IQ.
    int m_sequence = 0;

    // Sends iq from bob to alice as the given type; returns its id.
    QString sendFromBob(QXmppIq &iq, QXmppIq::Type type)
    {
        // The counter is raised before use, so the first id is row-1. The caller's IQ is changed
        // in place, and its former id, type and recipient are overwritten.
        const QString id = QStringLiteral("row-%1").arg(++m_sequence);
        iq.setId(id);
        iq.setType(type);
        iq.setTo(m_aliceJid);
        // QVERIFY cannot be used here, because it leaves the function with a plain return and this
        // one returns a value. qFail records the failure, and the id is still returned.
        if (!m_bob.sendPacket(iq))
            QTest::qFail("bob could not send", __FILE__, __LINE__);
        return id;
    }

    // A request no extension of alice's takes, which her library refuses at once: when
    // the refusal is back, alice has handled all bob sent before and bob has every
    // answer she gave to it.
    void roundTrip()
    {
        // Works as a barrier because stanzas between the same two clients keep their order: the
        // refusal to this last request cannot overtake an answer alice gave earlier. Without it, a
        // check that no signal fired or no reply came could pass just because it ran too early.
        QXmppIq unknown = unknownRequest();
        const QString id = sendFromBob(unknown, QXmppIq::Get);
        // Waiting also keeps the event loop going, which both clients need, as they live in this
        // one process.
        QVERIFY(m_bobTap->waitUntil([&] { return !m_bobTap->withId(id).isNull(); }));
        // Makes sure the answer is a refusal. A result would mean that some extension had claimed
        // the request.
        QCOMPARE(m_bobTap->withId(id).attribute(QStringLiteral("type")), QStringLiteral("error"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // QtTest calls this once before the test slots. The server has to run before either login,
        // and alice's address is read after hers, when the session is set up.
        QVERIFY(fixture::startServer(m_server, {QStringLiteral("alice"), QStringLiteral("bob")}));
        QVERIFY(fixture::loginTo(m_alice, m_server, QStringLiteral("alice"), QStringLiteral("alice-secret")));
        m_aliceJid = m_alice.jid();
        // addExtension makes the client the owner of the tap, so it is not deleted here. It is
        // installed before bob connects, so it is in place for the first IQ that reaches him.
        m_bobTap = new fixture::IqTap;
        m_bob.addExtension(m_bobTap);
        QVERIFY(testsupport::ProsodyServer::connectClient(
            m_bob, m_server.clientConfiguration(QStringLiteral("bob"), QStringLiteral("bob-secret"))));
    }

    void cleanupTestCase()
    {
        // Both sessions are closed while the server member still exists.
        m_bob.disconnectFromServer();
        m_alice.logout();
    }

    // Each class is sent as get, set, result and error: the types in passes come out
    // as the signal, the others are dropped without an answer (the manager took them).
    void typeFilters_data()
    {
        // Key into iqSenders(), so the text has to match an entry there.
        QTest::addColumn<QString>("kind");
        // Empty when no signal is expected; then any signal the recorder sees fails the row.
        QTest::addColumn<QString>("signal");
        // Types separated by single spaces, in the order typeFilters sends them: error, get, set,
        // result. The text is compared as a whole, so "set get" would fail even if both types came
        // through.
        QTest::addColumn<QString>("passes");
        // True when alice must answer the types in passes with a result. For the other types, and
        // in rows with false, a reply is a failure.
        QTest::addColumn<bool>("acknowledged");

        // Session signalling: requests and notices (get or set), the answers of remote
        // control and broadcast (result), presentation, preview and capabilities (not
        // error). Acknowledging them is left to the messenger.
        QTest::newRow("ConnectToMeetingIq") << "ConnectToMeetingIq" << "connectToMeetingIqReceived" << "get set" << false;
        QTest::newRow("ConnectionRefusedIq") << "ConnectionRefusedIq" << "connectionRefusedIqReceived" << "get set" << false;
        QTest::newRow("ConnectedToMeetingIq") << "ConnectedToMeetingIq" << "connectedToMeetingIqReceived" << "get set" << false;
        QTest::newRow("ConnectToVelmoraNotificationIq") << "ConnectToVelmoraNotificationIq" << "connectToVelmoraNotificationIqReceived" << "get set" << false;
        QTest::newRow("SetScreenSizeIq") << "SetScreenSizeIq" << "setScreenSizeIqReceived" << "get set" << false;
        QTest::newRow("DisconnectFromMeetingIq") << "DisconnectFromMeetingIq" << "disconnectFromMeetingIqReceived" << "get set" << false;
        QTest::newRow("SetTeacherIq") << "SetTeacherIq" << "setTeacherIqReceived" << "get set" << false;
        QTest::newRow("SetConnectionStatusIq") << "SetConnectionStatusIq" << "setConnectionStatusIqReceived" << "get set" << false;
        QTest::newRow("BecomeActiveDisplayIq") << "BecomeActiveDisplayIq" << "becomeActiveDisplayIqReceived" << "get set" << false;
        QTest::newRow("BecomeActiveDisplayResponseIq") << "BecomeActiveDisplayResponseIq" << "becomeActiveDisplayResponseIqReceived" << "get set" << false;
        QTest::newRow("BeginRemoteControlIq") << "BeginRemoteControlIq" << "beginRemoteControlIqReceived" << "get set" << false;
        QTest::newRow("EndRemoteControlIq") << "EndRemoteControlIq" << "endRemoteControlIqReceived" << "get set" << false;
        QTest::newRow("RemoteControlFinishedIq") << "RemoteControlFinishedIq" << "remoteControlFinishedIqReceived" << "get set" << false;
        QTest::newRow("ShowActiveDisplayIq") << "ShowActiveDisplayIq" << "showActiveDisplayIqReceived" << "get set" << false;
        QTest::newRow("ActiveDisplayCameraStatusIq") << "ActiveDisplayCameraStatusIq" << "activeDisplayCameraStatusIqReceived" << "get set" << false;
        QTest::newRow("MuteScreenIq") << "MuteScreenIq" << "muteScreenIqReceived" << "get set" << false;
        QTest::newRow("MuteMicIq") << "MuteMicIq" << "muteMicIqReceived" << "get set" << false;
        QTest::newRow("CameraActivatedIq") << "CameraActivatedIq" << "cameraActivatedIqReceived" << "get set" << false;
        QTest::newRow("EnableFileSharingIq") << "EnableFileSharingIq" << "enableFileSharingIqReceived" << "get set" << false;
        QTest::newRow("ShareFileIq") << "ShareFileIq" << "shareFileIqReceived" << "get set" << false;
        QTest::newRow("ShareFileResponseIq") << "ShareFileResponseIq" << "shareFileResponseIqReceived" << "get set" << false;
        QTest::newRow("ShareFileDownloadedIq") << "ShareFileDownloadedIq" << "shareFileDownloadedIqReceived" << "get set" << false;
        QTest::newRow("AirplayRotateIq") << "AirplayRotateIq" << "airplayRotateIqReceived" << "get set" << false;
        QTest::newRow("WebrtcNegotiationIq") << "WebrtcNegotiationIq" << "webrtcNegotiationIqReceived" << "get set" << false;
        QTest::newRow("CallUpIq") << "CallUpIq" << "callUpIqReceived" << "get set" << false;
        QTest::newRow("HangUpIq") << "HangUpIq" << "hangUpIqReceived" << "get set" << false;
        QTest::newRow("AcceptCallIq") << "AcceptCallIq" << "acceptCallIqReceived" << "get set" << false;
        QTest::newRow("TrackUuidIq") << "TrackUuidIq" << "trackUuidIqReceived" << "get set" << false;
        QTest::newRow("ClearDrawingsIq") << "ClearDrawingsIq" << "clearDrawingsIqReceived" << "get set" << false;
        QTest::newRow("ShareFileCancelIq") << "ShareFileCancelIq" << "shareFileCancelIqReceived" << "get set" << false;
        QTest::newRow("MediaStreamLabelIq") << "MediaStreamLabelIq" << "mediaStreamLabelIqReceived" << "get set" << false;
        QTest::newRow("SendFileIq") << "SendFileIq" << "sendFileIqReceived" << "get set" << false;
        QTest::newRow("AcceptFileIq") << "AcceptFileIq" << "acceptFileIqReceived" << "get set" << false;
        QTest::newRow("RejectFileIq") << "RejectFileIq" << "rejectFileIqReceived" << "get set" << false;
        QTest::newRow("CancelSendFileIq") << "CancelSendFileIq" << "cancelSendFileIqReceived" << "get set" << false;
        QTest::newRow("CancelReceiveFileIq") << "CancelReceiveFileIq" << "cancelReceiveFileIqReceived" << "get set" << false;
        QTest::newRow("PresentationModeIq") << "PresentationModeIq" << "presentationModeIqReceived" << "get set" << false;
        QTest::newRow("GetCapabilitiesIq") << "GetCapabilitiesIq" << "getCapabilitiesIqReceived" << "get set" << false;
        QTest::newRow("TeacherInfoIq") << "TeacherInfoIq" << "teacherInfoIqReceived" << "get set" << false;
        QTest::newRow("ClientInfoIq") << "ClientInfoIq" << "clientInfoIqReceived" << "get set" << false;
        QTest::newRow("DropFromLobbyRequestIq") << "DropFromLobbyRequestIq" << "dropFromLobbyRequestIqReceived" << "get set" << false;
        QTest::newRow("LobbyUserAddIq") << "LobbyUserAddIq" << "lobbyUserAddIqReceived" << "get set" << false;
        QTest::newRow("LobbyUserRemoveIq") << "LobbyUserRemoveIq" << "lobbyUserRemoveIqReceived" << "get set" << false;
        // The broadcast signals have no "Iq" in their names, unlike the rest. The recorder still
        // finds them, since it looks at the ending "Received" alone.
        QTest::newRow("ConnectBcastToDisplayIq") << "ConnectBcastToDisplayIq" << "connectBcastToDisplayReceived" << "get set" << false;
        QTest::newRow("DisconnectBcastToDisplayIq") << "DisconnectBcastToDisplayIq" << "disconnectBcastToDisplayReceived" << "get set" << false;
        QTest::newRow("DisconnectedBcastToDisplayIq") << "DisconnectedBcastToDisplayIq" << "disconnectedBcastToDisplayReceived" << "get set" << false;
        QTest::newRow("ReceiverPreviewScreenIq") << "ReceiverPreviewScreenIq" << "receiverPreviewScreenIqReceived" << "get set" << false;
        // From here on the rows are answers, so the filter is turned round: result comes through,
        // while get and set are dropped.
        QTest::newRow("BeginRemoteControlResponseIq") << "BeginRemoteControlResponseIq" << "beginRemoteControlResponseIqReceived" << "result" << false;
        QTest::newRow("EndRemoteControlResponseIq") << "EndRemoteControlResponseIq" << "endRemoteControlResponseIqReceived" << "result" << false;
        QTest::newRow("ConnectBcastToDisplayResponseIq") << "ConnectBcastToDisplayResponseIq" << "connectBcastToDisplayResponseReceived" << "result" << false;
        QTest::newRow("DisconnectBcastToDisplayResponseIq") << "DisconnectBcastToDisplayResponseIq" << "disconnectBcastToDisplayResponseReceived" << "result" << false;
        QTest::newRow("DisconnectedBcastToDisplayResponseIq") << "DisconnectedBcastToDisplayResponseIq" << "disconnectedBcastToDisplayResponseReceived" << "result" << false;
        QTest::newRow("PresentationIq") << "PresentationIq" << "presentationIqReceived" << "get set result" << false;
        QTest::newRow("ModeratorPreviewScreenIq") << "ModeratorPreviewScreenIq" << "moderatorPreviewScreenIqReceived" << "get set result" << false;
        QTest::newRow("ResultCapabilitiesIq") << "ResultCapabilitiesIq" << "resultCapabilitiesIqReceived" << "get set result" << false;

        // Media requests, acknowledged by the client before it hands them on.
        QTest::newRow("MediaListIq") << "MediaListIq" << "mediaListIqReceived" << "get set" << true;
        QTest::newRow("BackMediaIq") << "BackMediaIq" << "backMediaIqReceived" << "get set" << true;
        QTest::newRow("CancelDownloadIq") << "CancelDownloadIq" << "cancelDownloadIqReceived" << "get set" << true;
        QTest::newRow("CancelMediaIq") << "CancelMediaIq" << "cancelMediaIqReceived" << "get set" << true;
        QTest::newRow("DownloadMediaIq") << "DownloadMediaIq" << "downloadMediaIqReceived" << "get set" << true;
        QTest::newRow("ForwardMediaIq") << "ForwardMediaIq" << "forwardMediaIqReceived" << "get set" << true;
        QTest::newRow("MuteMediaIq") << "MuteMediaIq" << "muteMediaIqReceived" << "get set" << true;
        QTest::newRow("PauseMediaIq") << "PauseMediaIq" << "pauseMediaIqReceived" << "get set" << true;
        QTest::newRow("PlayMediaIq") << "PlayMediaIq" << "playMediaIqReceived" << "get set" << true;
        QTest::newRow("RemoveMediaIq") << "RemoveMediaIq" << "removeMediaIqReceived" << "get set" << true;
        QTest::newRow("StopMediaIq") << "StopMediaIq" << "stopMediaIqReceived" << "get set" << true;
        // The other media IQs: a request the client does not acknowledge, an answer,
        // and an error report.
        QTest::newRow("AddMediaIq") << "AddMediaIq" << "addMediaIqReceived" << "get set" << false;
        QTest::newRow("MediaAddedIq") << "MediaAddedIq" << "mediaAddedIqReceived" << "result" << false;
        // "error" stands first because it is the first type sent. This is the one row in the table
        // where an error IQ reaches a signal.
        QTest::newRow("MediaErrorIq") << "MediaErrorIq" << "mediaErrorIqReceived" << "error get set" << false;

        // Device commands: get or set.
        QTest::newRow("AddDeviceRequestIq") << "AddDeviceRequestIq" << "addDeviceRequestIqReceived" << "get set" << false;
        QTest::newRow("AddDeviceConfirmationIq")
            << "AddDeviceConfirmationIq" << "addDeviceConfirmationIqReceived" << "get set" << false;
        QTest::newRow("RebootIq") << "RebootIq" << "rebootIqReceived" << "get set" << false;
        QTest::newRow("UpdateIq") << "UpdateIq" << "updateIqReceived" << "get set" << false;
        QTest::newRow("GetDeviceInfoRequestIq")
            << "GetDeviceInfoRequestIq" << "getDeviceInfoRequestIqReceived" << "get set" << false;
        QTest::newRow("SetDeviceInfoRequestIq")
            << "SetDeviceInfoRequestIq" << "setDeviceInfoRequestIqReceived" << "get set" << false;

        // Lobby requests meant for the meetings service are taken and end here.
        QTest::newRow("JoinLobbyIq") << "JoinLobbyIq" << "" << "" << false;
        // With both texts empty, the row passes when the four types raise no signal at alice and
        // bring no reply to bob.
        QTest::newRow("ExitLobbyIq") << "ExitLobbyIq" << "" << "" << false;
    }

    void typeFilters()
    {
        QFETCH(QString, kind);
        QFETCH(QString, signal);
        QFETCH(QString, passes);
        QFETCH(bool, acknowledged);

        // ignoreMessage has to be registered before the warning is logged. It hides one occurrence
        // and fails the test if none comes, so the warning is itself an expected outcome of this
        // row.
        if (kind == QLatin1String("ResultCapabilitiesIq"))
            QTest::ignoreMessage(QtWarningMsg, "Error receiving result capabilities message.");
        // Created anew for each row and before anything is sent, so signals from earlier rows do
        // not count.
        IqSignalRecorder recorder(&m_alice);
        // This order is the one the passes column relies on. A list keeps it, which a hash would
        // not.
        const QList<QPair<QString, QXmppIq::Type>> types{{QStringLiteral("error"), QXmppIq::Error},
                                                         {QStringLiteral("get"), QXmppIq::Get},
                                                         {QStringLiteral("set"), QXmppIq::Set},
                                                         {QStringLiteral("result"), QXmppIq::Result}};
        // Leads from the id of a sent IQ back to the name of its type. It is needed because the
        // recorded IQs are identified by their id alone.
        QHash<QString, QString> typeOfId;
        for (const auto &[name, type] : types) {
            // Counter and type make the id, for example 17-get, so a failing check on a reply
            // names the type at fault.
            const QString id = QStringLiteral("%1-%2").arg(++m_sequence).arg(name);
            typeOfId.insert(id, name);
            QVERIFY(iqSenders().at(kind)(m_bob, m_aliceJid, type, id));
        }
        // Past this point alice has dealt with the four IQs and her answers have reached the tap,
        // so a missing signal or reply really means there was none.
        roundTrip();

        // Collects the types in the order the signal fired. For a row with "get set", a second
        // emission for the get would give "get get set" and fail the comparison, so duplicates are
        // caught as well as gaps.
        QStringList passed;
        if (!signal.isEmpty()) {
            // Checked first because spy() throws for a name the client does not have.
            QVERIFY2(recorder.has(signal), qPrintable(signal));
            for (const QList<QVariant> &arguments : *recorder.spy(signal))
                passed << typeOfId.value(recordedId(arguments));
        }
        QCOMPARE(passed.join(QLatin1Char(' ')), passes);
        // Looks for signals other than the expected one, as when an IQ is handed on under two
        // names.
        QStringList others;
        for (const QString &name : recorder.emitted()) {
            // The expected signal may be listed as "playMediaIqReceived x2" when it fired for get
            // and set, so the name followed by " x" also counts as expected. The space keeps a
            // longer signal name with the same beginning from slipping through.
            if (signal.isEmpty() || (name != signal && !name.startsWith(signal + QStringLiteral(" x"))))
                others << name;
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char(' '))));

        // Bob hears back only the acknowledgements: an IQ of the same class with its
        // fields at their defaults, as a result with the request's id.
        for (auto it = typeOfId.cbegin(); it != typeOfId.cend(); ++it) {
            // Null when bob got no reply with this id. The hash gives the ids in no fixed order,
            // which does not matter since each is judged alone.
            const QDomElement reply = m_bobTap->withId(it.key());
            // In a row with "get set" and true, replies are due for the get and the set, but not
            // for the error and the result.
            const bool expectAck = acknowledged && passes.split(QLatin1Char(' ')).contains(it.value());
            // True in the two good cases: a reply exists and was expected, or there is none and
            // none was expected.
            QVERIFY2(reply.isNull() != expectAck, qPrintable(it.key()));
            if (!expectAck)
                continue;
            QCOMPARE(reply.attribute(QStringLiteral("type")), QStringLiteral("result"));
            QCOMPARE(reply.attribute(QStringLiteral("from")), m_aliceJid);
            // The acknowledgement repeats the structure of the request: the media element with one
            // member element inside it.
            const QDomElement head = reply.firstChildElement(MediaIq::ELEMENT_NAME);
            QCOMPARE(head.namespaceURI(), Namespaces::MEDIA);
            // The request did carry both UUIDs, set by media(). Their absence here shows that the
            // acknowledgement is a new IQ and not the request sent back.
            QVERIFY(!head.hasAttribute(MediaIq::FROM_ATTR_NAME));
            QVERIFY(!head.hasAttribute(MediaIq::TO_ATTR_NAME));
            const QDomElement member = head.firstChildElement();
            QVERIFY(!member.hasAttribute(MediaIdIq::MEDIAID_ATTR_NAME));
            QVERIFY(!member.hasChildNodes());
            // A null element equals a default-constructed one, so this says that the member has no
            // sibling.
            QCOMPARE(member.nextSiblingElement(), QDomElement());
        }
    }

    // The IQ handed on is the one that came, with its envelope and fields.
    void handsOnTheReceivedIq()
    {
        // Both lambdas write to this list by reference, so the connections must be gone before it
        // goes out of scope. Sharing one list also records the order in which the two signals
        // fired.
        QStringList seen;
        connect(&m_alice, &XMPPClient::playMediaIqReceived, this, [&](const PlayMediaIq &iq) {
            seen << QStringList{iq.id(), iq.from(), iq.fromUUID(), iq.mediaId()}.join(QLatin1Char('|'));
        });
        connect(&m_alice, &XMPPClient::webrtcNegotiationIqReceived, this, [&](const WebrtcNegotiationIq &iq) {
            seen << QStringList{iq.id(), iq.from(), iq.fromUUID(), iq.callId(), iq.signalingType(), iq.body()}.join(
                QLatin1Char('|'));
        });
        QVERIFY(iqSenders().at(QStringLiteral("PlayMediaIq"))(m_bob, m_aliceJid, QXmppIq::Set, QStringLiteral("play-1")));
        // Filled by hand instead of through signaling(), which gives every attribute the value 1.
        // With distinct values, a field read from the wrong attribute shows up in the comparison.
        WebrtcNegotiationIq offer;
        offer.setId(QStringLiteral("offer-1"));
        offer.setTo(m_aliceJid);
        offer.setFromUUID(QStringLiteral("uuid-bob"));
        offer.setToUUID(QStringLiteral("uuid-alice"));
        offer.setSourceUUID(QStringLiteral("uuid-bob"));
        offer.setCallId(QStringLiteral("call-7"));
        offer.setSignalingType(QStringLiteral("offer"));
        // The carriage returns are deliberate test data: an XML parser turns an unescaped CR LF
        // into a single LF, yet the expected text below still holds both characters.
        offer.setBody(QStringLiteral("v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\n"));
        QVERIFY(m_bob.sendPacket(offer));
        roundTrip();
        // Removes the connections from alice to this object, which are the two made above. Alice
        // lives on for the later slots, while the list the lambdas write to does not.
        disconnect(&m_alice, nullptr, this, nullptr);

        // The sender address alice sees is the one the server stamps on the stanza, so it is
        // compared with bob's own full address.
        const QString bob = m_bob.configuration().jid();
        // The list has to match in order too: the play request was sent first and must be handed
        // on first.
        QCOMPARE(seen, (QStringList{QStringLiteral("play-1|%1|uuid-bob|m1").arg(bob),
                                    QStringLiteral("offer-1|%1|uuid-bob|call-7|offer|v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\n")
                                        .arg(bob)}));
    }

    // Unclaimed error IQs whose id is not pending change nothing; unclaimed requests are
    // refused by the library.
    void unclaimedIqs()
    {
        IqSignalRecorder recorder(&m_alice);
        // No request from alice has the id this gets, so there is nothing it could complete. An
        // error must not be answered either, so silence is the expected result.
        QXmppIq error(QXmppIq::Error);
        error.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound));
        sendFromBob(error, QXmppIq::Error);
        QXmppIq unknown = unknownRequest();
        const QString unknownId = sendFromBob(unknown, QXmppIq::Get);
        // Needed before the checks below, one of which is that nothing happened.
        roundTrip();
        QVERIFY(recorder.emitted().isEmpty());
        // Looks up the refusal to this slot's own request, not the one roundTrip has already
        // checked.
        const QDomElement refusal = m_bobTap->withId(unknownId);
        QCOMPARE(refusal.attribute(QStringLiteral("type")), QStringLiteral("error"));
        QCOMPARE(refusal.attribute(QStringLiteral("from")), m_aliceJid);
        // The condition is a child of the error element, so both steps are needed. This pins the
        // reason the library gives, beyond the bare fact of an error.
        QVERIFY(!refusal.firstChildElement(QStringLiteral("error"))
                     .firstChildElement(QStringLiteral("feature-not-implemented"))
                     .isNull());
    }

    // The senders hand the IQ to the stream as it is, and refuse while not connected.
    void senders()
    {
        // The one slot where alice sends and bob's tap is the receiver.
        PlayMediaIq play;
        play.setTo(m_bob.configuration().jid());
        play.setMediaId(QStringLiteral("m2"));
        play.setFromUUID(QStringLiteral("uuid-alice"));
        play.setToUUID(QStringLiteral("uuid-bob"));
        // A fixed id, so the tap can be asked for this very IQ. It has no other sender in this
        // test.
        play.setId(QStringLiteral("sent-play"));
        QVERIFY(m_alice.playMedia(play));
        // playMedia returning true says that the IQ was accepted for sending, not that it has
        // arrived, so the arrival is waited for.
        QVERIFY(m_bobTap->waitUntil([&] { return !m_bobTap->withId(QStringLiteral("sent-play")).isNull(); }));
        const QDomElement arrived = m_bobTap->withId(QStringLiteral("sent-play"));
        // The test sets no type, so the "set" that arrives comes from the IQ class or from
        // playMedia.
        QCOMPARE(arrived.attribute(QStringLiteral("type")), QStringLiteral("set"));
        QCOMPARE(arrived.firstChildElement(QStringLiteral("media"))
                     .firstChildElement(PlayMediaIq::ELEMENT_NAME)
                     .attribute(MediaIdIq::MEDIAID_ATTR_NAME),
                 QStringLiteral("m2"));

        // A second client that has not logged in, so alice's session is left untouched.
        XMPPClient offline;
        // Registered before the call that logs the warning. The test fails if the warning does not
        // appear, so the refusal has to be reported as well as returned.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Impossible to send a packet when user is not connected")));
        QVERIFY(!offline.playMedia(play));
    }
};

// Provides a main() with a QCoreApplication: the network clients need an event loop but no
// display. The moc include after it is required because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
