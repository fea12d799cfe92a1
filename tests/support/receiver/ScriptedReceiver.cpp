/*
 * Answers a client under test over a LAN socket or an XMPP login, and keeps a record of the
 * traffic. LAN frames and XMPP messages both become JSON objects that enter onMessage, which picks
 * the answer by subject and writes it through send; capability IQs and requests to the meetings
 * service have handlers of their own. The client's uid, learned from its messages, addresses the
 * answers and has to be known before a call peer is made. A "connect" that is not refused builds
 * that peer, and later call subjects go to it. The script's fields are read while answering, so a
 * test sets them before the message they shape.
 */
#include "tests/support/receiver/ScriptedReceiver.h"

#include "radov/src/Call.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/AiortcPeer.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/websocket/WebSocketReceiver.h"
#include "tests/support/xmpp/ProsodyServer.h"
#include "tests/support/xmpp/XmppComponent.h"
#include "xmpp/client/XMPPClient.h"
#include "xmpp/iq/meetings/ExitLobbyIq.h"
#include "xmpp/iq/meetings/JoinLobbyIq.h"
#include "xmpp/iq/meetings/LobbyExitedIq.h"
#include "xmpp/iq/meetings/LobbyJoinedIq.h"
#include "xmpp/iq/meetings/ReceiverJidIq.h"
#include "xmpp/iq/meetings/RequestReceiverJidIq.h"
#include "xmpp/iq/signaling/CapabilitiesIqs.h"
#include "xmpp/messenger/XMPPReceiverMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDomElement>
#include <QJsonDocument>
#include <QSignalSpy>

namespace testsupport {

namespace {

// The port is fixed, so two receivers that listen at the same time need different addresses.
constexpr quint16 kLanPort = 8443;

// The subjects of the call itself, which the call peer reads.
const QStringList kCallSubjects{
    QStringLiteral("call-up"),          QStringLiteral("negotiating"),     QStringLiteral("hang-up"),
    QStringLiteral("accept-call"),      QStringLiteral("track-uuid"),      QStringLiteral("send-file"),
    QStringLiteral("accept-file"),      QStringLiteral("reject-file"),     QStringLiteral("cancel-send-file"),
    QStringLiteral("cancel-receive-file")};

// A missing key or a value that is not a string gives an empty string, so callers compare the
// result without checking the key first.
QString text(const QJsonObject &message, const char *key)
{
    return message.value(QLatin1String(key)).toString();
}

// The meetings service's answer to request.
template<typename Iq>
bool answer(XmppComponent &service, Iq iq, const QDomElement &request)
{
    // The id is what lets the requester match the result to its request, and the request's sender
    // becomes the addressee. iq is a copy, so callers can pass a temporary.
    iq.setId(request.attribute(QStringLiteral("id")));
    iq.setTo(request.attribute(QStringLiteral("from")));
    iq.setType(QXmppIq::Result);
    return service.send(iq);
}

} // namespace

// Built during static initialization: static objects of other source files cannot count on it
// being filled yet.
const QString ScriptedReceiver::kUid = QStringLiteral("admin-receiver");

// Capabilities that are not listed here, such as "lobbyMode", are absent rather than false: a JSON
// answer leaves them out, while the IQ answer reads them as false.
ScriptedReceiver::ScriptedReceiver(QObject *parent)
    : QObject(parent)
    , capabilities{{QStringLiteral("activeDisplayAllow"), true}, {QStringLiteral("audioAllow"), true},
                   {QStringLiteral("cameraAllow"), true},        {QStringLiteral("fileShareAllow"), true},
                   {QStringLiteral("whiteBoardAllow"), true},    {QStringLiteral("maxUsers"), 25}}
{
}

ScriptedReceiver::~ScriptedReceiver()
{
    // The call peers go while the links still exist, because the aiortc handlers write straight
    // through send(), which uses m_lan and m_xmpp.
    m_call.reset();
    m_aiortc.reset();
    m_readyAiortc.reset();
    stop();
}

QString ScriptedReceiver::lanMeetingId(const QHostAddress &address)
{
    return QString::number(address.toIPv4Address());
}

bool ScriptedReceiver::listenOnLan(const QHostAddress &address, const QString &certificate)
{
    // m_lan is set before listening is tried and stays set when that fails; from here on send()
    // takes the LAN branch.
    m_lan = std::make_unique<WebSocketReceiver>(certificate);
    connect(m_lan.get(), &WebSocketReceiver::frameReceived, this, [this](const QByteArray &frame) {
        const QJsonDocument document = QJsonDocument::fromJson(frame);
        // A frame that is not valid JSON, or whose top level is not an object, is dropped here: it
        // is neither recorded nor answered.
        if (document.isObject())
            onMessage(document.object());
    });
    if (!m_lan->listen(address, kLanPort))
        return false;
    // A failed start of the aiortc program does not make this return false; startAiortcCall tries
    // again at the client's "connect".
    prepareAiortc();
    return true;
}

void ScriptedReceiver::prepareAiortc()
{
    // The program takes seconds to start on a loaded machine: started here, before the
    // client joins, rather than inside the handler of the client's "connect" (whose
    // wait would run the link's events there, and outlast the client's connect timer).
    if (!aiortcMedia || m_readyAiortc)
        return;
    m_readyAiortc = std::make_unique<AiortcPeer>();
    // Clearing the pointer after a failure keeps a dead program from being taken for a ready one.
    if (!m_readyAiortc->start())
        m_readyAiortc.reset();
}

bool ScriptedReceiver::loginXmpp(const ProsodyServer &server, const QString &user, XmppComponent *service)
{
    using namespace corvane::SignalingDefs;
    // The service is not owned here: whoever passes it keeps it alive as long as this receiver may
    // answer through it.
    m_service = service;
    if (m_service)
        connect(m_service, &XmppComponent::stanzaReceived, this, &ScriptedReceiver::onServiceRequest);
    m_xmpp = std::make_unique<XMPPReceiverMessenger>();
    xmpp::XMPPClient *client = m_xmpp->xmppClient();
    client->setCaCertificates(ProsodyServer::caCertificates());
    connect(m_xmpp.get(), &XMPPReceiverMessenger::received, this,
            [this](const QJsonValue &message) { onMessage(message.toObject()); });
    // The IQ is rewritten as the JSON object a LAN client would send, so onGetCapabilities and the
    // tests read one form for both links. The sender's JID travels beside it, as the JSON has no
    // key for it.
    connect(client, &xmpp::XMPPClient::getCapabilitiesIqReceived, this,
            [this](const xmpp::iq::GetCapabilitiesIq &iq) {
                onGetCapabilities(QJsonObject{{QStringLiteral("subject"), QStringLiteral("get-capabilities")},
                                              {QStringLiteral("from"), iq.fromUUID()},
                                              {QStringLiteral("to"), iq.toUUID()},
                                              {QStringLiteral("source"), iq.sourceUUID()},
                                              {QStringLiteral("velmoraVersion"), iq.velmoraVersion()},
                                              {QStringLiteral("deviceType"), iq.deviceType()},
                                              {QStringLiteral("deviceOS"), iq.deviceOS()},
                                              {QStringLiteral("branding"), iq.branding()},
                                              {QStringLiteral("name"), iq.name()}},
                                  iq.from());
            });
    // The spy is made before initialize(), so a connection reported during that call is counted as
    // well.
    QSignalSpy connected(client, &xmpp::XMPPClient::connected);
    const QJsonObject params{{kXmppServerKey, QStringLiteral("127.0.0.1")},
                             {kXmppPortKey, int(server.clientPort())},
                             {kXmppNodeKey, user},
                             {kXmppDomainKey, server.domain()},
                             {kXmppResourceKey, QStringLiteral("receiver")},
                             {kXmppPasswordKey, user + QLatin1String("-secret")}};
    if (!m_xmpp->initialize(params))
        return false;
    // The count is checked first because wait() only returns true for a further signal: had the
    // connection come during initialize(), waiting alone would run into the timeout.
    if (connected.isEmpty() && !connected.wait(kEventTimeoutMs))
        return false;
    prepareAiortc();
    return true;
}

// Empty until loginXmpp has made the messenger, and so for a receiver that is on the LAN only.
QString ScriptedReceiver::jid() const
{
    return m_xmpp ? m_xmpp->xmppClient()->jid() : QString();
}

// The link objects are kept, only their connections end, so closedLinks() can still be read
// afterwards. With no link this does nothing, and the destructor calls it again after a test has.
void ScriptedReceiver::stop()
{
    if (m_lan)
        m_lan->stop();
    if (m_xmpp)
        m_xmpp->logout();
}

QJsonObject ScriptedReceiver::receiverNode()
{
    return QJsonObject{{QStringLiteral("uid"), kUid},
                       {QStringLiteral("receiver"), true},
                       {QStringLiteral("name"), QStringLiteral("Room 1")},
                       {QStringLiteral("deviceType"), QStringLiteral("receiver")},
                       {QStringLiteral("deviceOS"), QStringLiteral("linux")},
                       {QStringLiteral("activeDisplay"), false},
                       {QStringLiteral("width"), 1920},
                       {QStringLiteral("height"), 1080},
                       {QStringLiteral("rotate"), 0},
                       {QStringLiteral("teacher"), 0},
                       {QStringLiteral("connection-status"), 2}};
}

// One entry per recorded message, an empty one where the subject is missing, so an index here is
// also an index into received.
QStringList ScriptedReceiver::subjects() const
{
    QStringList names;
    for (const QJsonObject &message : received)
        names << text(message, "subject");
    return names;
}

QList<QJsonObject> ScriptedReceiver::messages(const QString &subject) const
{
    QList<QJsonObject> found;
    for (const QJsonObject &message : received) {
        if (text(message, "subject") == subject)
            found << message;
    }
    return found;
}

// first counts in received, call subjects included, and must not be negative. With
// "local-subscription", "connect", "call-up" and "active-display-change" received, first = 1 gives
// "connect" and "active-display-change". A first past the end gives an empty list.
QStringList ScriptedReceiver::meetingSubjects(int first) const
{
    QStringList names;
    for (int i = first; i < received.size(); ++i) {
        const QString subject = text(received.at(i), "subject");
        if (!kCallSubjects.contains(subject))
            names << subject;
    }
    return names;
}

bool ScriptedReceiver::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // A real receiver answers as soon as a message comes, and the client's link attempts
    // have short limits.
    return testsupport::runUntil(condition, timeoutMs);
}

// count is a total that includes messages which came before the wait: to await a second "connect",
// pass 2, not 1.
bool ScriptedReceiver::waitForSubject(const QString &subject, int count, int timeoutMs)
{
    return waitFor([&] { return messages(subject).size() >= count; }, timeoutMs);
}

// A request answered earlier satisfies this at once, since names stay in serviceRequests.
bool ScriptedReceiver::waitForServiceRequest(const QString &name, int timeoutMs)
{
    return waitFor([&] { return serviceRequests.contains(name); }, timeoutMs);
}

bool ScriptedReceiver::waitForCall(int timeoutMs)
{
    // The peer is looked up again at each check, so the wait may begin before the client's
    // "connect" has made one.
    if (aiortcMedia)
        return waitFor([this] { return m_aiortc && m_aiortc->reports().contains(QStringLiteral("state connected")); },
                       timeoutMs);
    return waitFor([this] { return m_call && m_call->connected(); }, timeoutMs);
}

// Stays 0 for a receiver on XMPP, where no links are counted.
int ScriptedReceiver::closedLinks() const
{
    return m_lan ? m_lan->disconnections : 0;
}

bool ScriptedReceiver::waitForClosedLinks(int count, int timeoutMs)
{
    // Without a LAN link nothing could ever be counted, so this fails at once rather than after
    // the timeout.
    if (!m_lan)
        return false;
    return waitFor([&] { return m_lan->disconnections >= count; }, timeoutMs);
}

bool ScriptedReceiver::send(const QJsonObject &message)
{
    // Recorded before the link is tried, so the message is in sent even when this returns false.
    // With both links present, the LAN one is used.
    sent << message;
    if (m_lan)
        return m_lan->sendBinary(QJsonDocument(message).toJson(QJsonDocument::Compact));
    if (m_xmpp)
        return m_xmpp->send(QJsonValue(message));
    return false;
}

// m_clientUid is read at the time of the call, so the message is addressed to the client heard
// from last; before any client has given its uid, "to" is empty.
QJsonObject ScriptedReceiver::toClient(const QString &subject) const
{
    return QJsonObject{{QStringLiteral("subject"), subject},
                       {QStringLiteral("from"), kUid},
                       {QStringLiteral("to"), m_clientUid},
                       {QStringLiteral("source"), kUid}};
}

// Each accepted "connect" gets a fresh peer, bound to the uid the client has at that moment, so
// onMessage sets m_clientUid first. The old peer is destroyed before the new one is made, and its
// signal connections go with it.
void ScriptedReceiver::startCall()
{
    m_call.reset();
    m_aiortc.reset();
    m_call = std::make_unique<ReceiverCallPeer>(kUid, m_clientUid);
    m_call->setSdpRewrite(callSdpRewrite);
    // Written from inside the call's own handlers: sent on the next turn of the loop.
    m_call->setTransport([this](const QJsonObject &message) {
        // The message is captured by value because it outlives the handler that wrote it. With
        // this receiver as the context object, writes still queued when it is destroyed are
        // dropped.
        QMetaObject::invokeMethod(this, [this, message] { send(message); }, Qt::QueuedConnection);
    });
    connect(m_call.get(), &ReceiverCallPeer::callCreated, this, [this] {
        ReceiverCallPeer *peer = m_call.get();
        // The call's state can change more than once while the peer is connected; the flag keeps
        // the tracks from being added again. It is shared because the slot outlives this scope,
        // and each call has its own.
        auto added = std::make_shared<bool>(false);
        connect(peer->call().data(), &radov::Call::stateChanged, peer, [peer, added, this] {
            if (*added || !peer->connected())
                return;
            *added = true;
            // The track list and callAudio are read when the call connects, not when it is made,
            // so a test can still fill them after "connect".
            for (const Track &track : qAsConst(callTracks))
                peer->addVideoTrack(track.label, track.width, track.height, track.y, track.u, track.v);
            if (callAudio)
                peer->addAudioTrack();
        });
        Q_EMIT callCreated();
    });
}

// The first call takes the program started in advance. Nothing refills m_readyAiortc after that,
// so a later "connect" starts its program here and waits for it. Unlike startCall, this path does
// not emit callCreated.
void ScriptedReceiver::startAiortcCall()
{
    m_call.reset();
    m_aiortc = std::move(m_readyAiortc);
    if (!m_aiortc) {
        m_aiortc = std::make_unique<AiortcPeer>();
        // With no program the "connect" is still answered, but toAiortc then ignores the client's
        // call messages and waitForCall runs into its timeout.
        if (!m_aiortc->start()) {
            m_aiortc.reset();
            return;
        }
    }
    // Completes what the program reports into a message to the client. An "accept-call" that
    // starts with its subject alone leaves with "from", "to", "source", "dest" and "callId" added.
    // The slots below capture this lambda by value, because it is a local that ends with this
    // method.
    const auto write = [this](QJsonObject message, const QUuid &callId) {
        const QJsonObject head = toClient(message.value(QLatin1String("subject")).toString());
        for (auto it = head.constBegin(); it != head.constEnd(); ++it)
            message.insert(it.key(), it.value());
        message.insert(QStringLiteral("dest"), m_clientUid);
        message.insert(QStringLiteral("callId"), callId.toString(QUuid::WithoutBraces));
        send(message);
    };
    connect(m_aiortc.get(), &AiortcPeer::acceptCallReceived, this,
            [write](const QUuid &callId) { write({{"subject", "accept-call"}}, callId); });
    connect(m_aiortc.get(), &AiortcPeer::sdpReceived, this,
            [write](const QUuid &callId, const QString &type, const QString &sdp) {
                write({{"subject", "negotiating"}, {"type", type}, {"sdp", sdp}}, callId);
            });
    connect(m_aiortc.get(), &AiortcPeer::iceReceived, this,
            [write](const QUuid &callId, int index, const QString &mid, const QString &candidate) {
                // "id" carries the media id and "label" the index of the media line; toAiortc
                // reads the same two keys back for the other direction.
                write({{"subject", "negotiating"}, {"type", "candidate"}, {"id", mid}, {"label", index},
                       {"candidate", candidate}},
                      callId);
            });
}

void ScriptedReceiver::toAiortc(const QString &subject, const QJsonObject &message)
{
    // Only the client that the latest call belongs to may steer the program; messages naming
    // another source stop here.
    if (!m_aiortc || text(message, "source") != m_clientUid)
        return;
    const QUuid callId = QUuid::fromString(text(message, "callId"));
    // The remaining call subjects, such as "track-uuid" and the file ones, match no branch and
    // have no effect on the program.
    if (subject == QLatin1String("call-up")) {
        m_aiortc->callUp(callId);
    } else if (subject == QLatin1String("hang-up")) {
        m_aiortc->hangUp(callId);
    } else if (subject == QLatin1String("negotiating")) {
        const QString type = text(message, "type");
        // A candidate has its own fields; whatever else "type" says is passed on as a session
        // description of that type.
        if (type == QLatin1String("candidate"))
            m_aiortc->ice(callId, message.value(QLatin1String("label")).toInt(), text(message, "id"),
                          text(message, "candidate"));
        else
            m_aiortc->sdp(callId, type, text(message, "sdp"));
    }
}

// The signal messageReceived is emitted after the answer has been handed to send(), so a slot on
// it already finds the answer in sent.
void ScriptedReceiver::onMessage(const QJsonObject &message)
{
    received << message;
    const QString subject = text(message, "subject");
    if (subject == QLatin1String("local-subscription")) {
        m_clientUid = message.value(QLatin1String("localSubscription")).toObject().value(QLatin1String("uid")).toString();
        send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("local-subscription")},
                         {QStringLiteral("localSubscription"),
                          QJsonObject{{QStringLiteral("state"), subscriptionState}}}});
    } else if (subject == QLatin1String("get-capabilities")) {
        onGetCapabilities(message, QString());
        return;
    } else if (subject == QLatin1String("connect")) {
        m_clientUid = text(message, "source");
        // Reason 0 is a refusal too; only a negative value lets the client in. The return leaves
        // out the call and the join answer, which is why the signal is emitted here as well.
        if (refuseReason >= 0) {
            QJsonObject refusal = toClient(QStringLiteral("connection-refused"));
            refusal.insert(QStringLiteral("body"), QJsonObject{{QStringLiteral("reason"), refuseReason}});
            send(refusal);
            Q_EMIT messageReceived(message);
            return;
        }
        // The peer is made before the answer goes out, so it is in place when the client, told
        // that it has joined, sends its "call-up".
        if (aiortcMedia)
            startAiortcCall();
        else
            startCall();
        QJsonObject answer = toClient(QStringLiteral("connected_to_velmora"));
        for (auto it = capabilities.constBegin(); it != capabilities.constEnd(); ++it)
            answer.insert(it.key(), it.value());
        // Inserted after the capabilities, so a capability named "meeting-unique-id" or "body"
        // cannot replace these values.
        answer.insert(QStringLiteral("meeting-unique-id"), meetingUuid);
        QJsonArray nodes{receiverNode()};
        for (const QJsonValue &node : qAsConst(participants))
            nodes.append(node);
        answer.insert(QStringLiteral("body"), QJsonObject{{QStringLiteral("nodes"), nodes}});
        // A change about somebody other than this client fails the target test and matches no
        // later branch, so it is recorded without an answer.
        send(answer);
    } else if (subject == QLatin1String("active-display-change") && text(message, "target") == m_clientUid) {
        const bool activate = message.value(QLatin1String("activate")).toBool();
        QJsonObject response = toClient(QStringLiteral("active-display-response"));
        response.insert(QStringLiteral("body"), QJsonObject{{QStringLiteral("success"), grantPresenter}});
        send(response);
        // The client first learns whether it succeeded, then everyone is told who presents: its
        // own uid after "activate" true, an empty target after false. Without the grant only the
        // response is sent.
        if (grantPresenter) {
            QJsonObject presenter = toClient(QStringLiteral("active-display"));
            presenter.insert(QStringLiteral("to"), QStringLiteral("all"));
            presenter.insert(QStringLiteral("target"), activate ? m_clientUid : QString());
            send(presenter);
        }
    } else if (kCallSubjects.contains(subject) && aiortcMedia) {
        toAiortc(subject, message);
    } else if (kCallSubjects.contains(subject) && m_call) {
        m_call->receive(message);
    }
    Q_EMIT messageReceived(message);
}

// Serves both links: the reply is an IQ when there is a messenger, and JSON through send()
// otherwise. clientJid is used by the IQ branch alone.
void ScriptedReceiver::onGetCapabilities(const QJsonObject &message, const QString &clientJid)
{
    received << message;
    m_clientUid = text(message, "source");
    if (m_xmpp) {
        // Straight to the asking client's JID: a lobby client has no route in the meeting.
        xmpp::iq::ResultCapabilitiesIq iq;
        // The reply is a request of its own, of type "set", not a "result" tied to the id of the
        // client's IQ.
        iq.setType(QXmppIq::Set);
        iq.setTo(clientJid);
        iq.setFromUUID(kUid);
        iq.setToUUID(m_clientUid);
        iq.setSourceUUID(kUid);
        // A capability missing from the script reads as false, and a missing "maxUsers" as 0.
        iq.setActiveDisplayAllow(capabilities.value(QLatin1String("activeDisplayAllow")).toBool());
        iq.setAudioAllow(capabilities.value(QLatin1String("audioAllow")).toBool());
        iq.setCameraAllow(capabilities.value(QLatin1String("cameraAllow")).toBool());
        iq.setFileShareAllow(capabilities.value(QLatin1String("fileShareAllow")).toBool());
        iq.setWhiteboardAllow(capabilities.value(QLatin1String("whiteBoardAllow")).toBool());
        iq.setLoginAsTeacherAllow(capabilities.value(QLatin1String("loginAsTeacherAllow")).toBool());
        iq.setModeratorMode(capabilities.value(QLatin1String("moderatorMode")).toBool());
        iq.setLobbyMode(capabilities.value(QLatin1String("lobbyMode")).toBool());
        iq.setMaxUsers(capabilities.value(QLatin1String("maxUsers")).toInt());
        iq.setTeacherInLobbyAllow(capabilities.value(QLatin1String("teacherInLobbyAllow")).toBool());
        iq.setTeacherInModeratorAllow(capabilities.value(QLatin1String("teacherInModeratorAllow")).toBool());
        // The IQ does not pass through send(), so it is recorded by hand, and as the head alone:
        // tests will not find the capability values in this entry.
        sent << toClient(QStringLiteral("result-capabilities"));
        m_xmpp->xmppClient()->resultCapabilities(iq);
    } else {
        QJsonObject answer = toClient(QStringLiteral("result-capabilities"));
        for (auto it = capabilities.constBegin(); it != capabilities.constEnd(); ++it)
            answer.insert(it.key(), it.value());
        send(answer);
    }
    Q_EMIT messageReceived(message);
}

void ScriptedReceiver::onServiceRequest(const QDomElement &stanza)
{
    // Results are skipped because they answer something the service asked and call for no reply.
    if (!m_service || stanza.tagName() != QLatin1String("iq")
        || stanza.attribute(QStringLiteral("type")) == QLatin1String("result"))
        return;
    QString name;
    if (xmpp::iq::RequestReceiverJidIq::isRequestReceivedJidIq(stanza)) {
        xmpp::iq::RequestReceiverJidIq request;
        request.parse(stanza);
        name = QStringLiteral("receiver-jid");
        answer(*m_service,
               xmpp::iq::ReceiverJidIq(request.meetingId(), meetingUuid, jid(), QStringLiteral("ongoing"), branding,
                                       lobbySize),
               stanza);
    } else if (xmpp::iq::JoinLobbyIq::isJoinLobbyIq(stanza)) {
        xmpp::iq::JoinLobbyIq request;
        request.parse(stanza);
        name = QStringLiteral("join-lobby");
        // The text is put into the stanza unescaped, so it has to be well-formed XML. The single
        // arg() call fills the four places in one pass, so a "%1" inside the error text is left as
        // it is.
        if (!joinLobbyError.isEmpty())
            m_service->sendXml(QStringLiteral("<iq type='error' id='%1' to='%2' from='%3'>%4</iq>")
                                   .arg(stanza.attribute(QStringLiteral("id")), stanza.attribute(QStringLiteral("from")),
                                        m_service->jid(), joinLobbyError));
        else
            answer(*m_service,
                   xmpp::iq::LobbyJoinedIq(request.meetingId(), QStringLiteral("1700000000000"),
                                           stanza.attribute(QStringLiteral("from")), request.name()),
                   stanza);
    } else if (xmpp::iq::ExitLobbyIq::isExitLobbyIq(stanza)) {
        xmpp::iq::ExitLobbyIq request;
        request.parse(stanza);
        name = QStringLiteral("exit-lobby");
        answer(*m_service, xmpp::iq::LobbyExitedIq(request.meetingId(), stanza.attribute(QStringLiteral("from"))),
               stanza);
    } else {
        // A stanza that is none of the three requests gets no answer and leaves no trace in
        // serviceRequests.
        return;
    }
    // Noted after the answer was handed to the service, so a test woken by waitForServiceRequest
    // knows that the reply was written first. A refused "join-lobby" is listed like an admitted
    // one.
    serviceRequests << name;
    Q_EMIT serviceRequestAnswered(name);
}

} // namespace testsupport
