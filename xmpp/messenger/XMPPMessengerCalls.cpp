// Calls between two sessions (set-up, WebRTC negotiation, hang-up, track and stream
// labels) and one session's media state (screen and microphone muted, camera, AirPlay
// rotation, whiteboard cleared).

#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/messenger/XMPPMessenger_p.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>

using namespace corvane::SignalingDefs;
using xmpp::XMPPClient;
namespace field = xmpp::jsonfield;

namespace {

// The call group names its pair of sessions twice: "to" and "dest" are both the head
// to-uuid.
QJsonObject callJson(const QString &subject, const xmpp::iq::VelmoraSignalingIq &iq, const QString &callId)
{
    // Takes the common IQ type, so the call id comes in separately from callers that hold the
    // concrete type. For source uuid S, from-uuid F, to-uuid T and call id "c1" the result is
    // source S, destination T, call id "c1", from F, to T. Source and from are filled from
    // different getters, so one must not stand in for the other.
    QJsonObject json;
    json.insert(kSubjectKey, subject);
    json.insert(kSourceKey, iq.sourceUUID());
    json.insert(kDestinationKey, iq.toUUID());
    json.insert(kCallIdKey, callId);
    json.insert(kFromKey, iq.fromUUID());
    json.insert(kToKey, iq.toUUID());
    return json;
}

// The one field of the call set-up group.
constexpr auto fillCallId = [](auto &iq, const QJsonObject &message) {
    // Generic in the IQ type so that callUp, hangUp and acceptCall can share it; an IQ type used
    // with it needs a setCallId(). It reads the same key that callJson() writes on the receiving
    // side.
    iq.setCallId(field::text(message, kCallIdKey));
};

} // namespace

// Maps the subject of an outgoing message to the method that sends it. The inbound slots below
// stamp their JSON with these same subject constants, so a new kind of message needs an entry
// here, a connection in _connectCallSlots() and a slot. Two subjects are named unlike their
// methods: kActiveCamera leads to cameraActivated() and kWhiteboardCleared to clearDrawings().
void XMPPMessenger::_addCallSubjects()
{
    m_subjectHandlers.insert(kNegotiating, &XMPPMessenger::webrtcNegotiation);
    m_subjectHandlers.insert(kCallUp, &XMPPMessenger::callUp);
    m_subjectHandlers.insert(kHangUp, &XMPPMessenger::hangUp);
    m_subjectHandlers.insert(kAcceptCall, &XMPPMessenger::acceptCall);
    m_subjectHandlers.insert(kTrackUuid, &XMPPMessenger::trackUuid);
    m_subjectHandlers.insert(kMediaStreamLabel, &XMPPMessenger::mediaStreamLabel);
    m_subjectHandlers.insert(kMuteScreen, &XMPPMessenger::muteScreen);
    m_subjectHandlers.insert(kMuteMic, &XMPPMessenger::muteMic);
    m_subjectHandlers.insert(kActiveCamera, &XMPPMessenger::cameraActivated);
    m_subjectHandlers.insert(kAirplayRotate, &XMPPMessenger::airplayRotate);
    m_subjectHandlers.insert(kWhiteboardCleared, &XMPPMessenger::clearDrawings);
}

// m_xmppClient must already be set, since Qt refuses a connection from a null sender. Call this
// once per client: the connections are not unique, so a second call would run each slot twice for
// one IQ and emit received() twice.
void XMPPMessenger::_connectCallSlots()
{
    connect(m_xmppClient, &XMPPClient::muteScreenIqReceived, this, &XMPPMessenger::onMuteScreenIqReceived);
    connect(m_xmppClient, &XMPPClient::muteMicIqReceived, this, &XMPPMessenger::onMuteMicIqReceived);
    connect(m_xmppClient, &XMPPClient::cameraActivatedIqReceived, this, &XMPPMessenger::onCameraActivatedIqReceived);
    connect(m_xmppClient, &XMPPClient::airplayRotateIqReceived, this, &XMPPMessenger::onAirplayRotateIqReceived);
    connect(m_xmppClient, &XMPPClient::webrtcNegotiationIqReceived, this, &XMPPMessenger::onWebrtcNegotiationIqReceived);
    connect(m_xmppClient, &XMPPClient::callUpIqReceived, this, &XMPPMessenger::onCallUpIqReceived);
    connect(m_xmppClient, &XMPPClient::hangUpIqReceived, this, &XMPPMessenger::onHangUpIqReceived);
    connect(m_xmppClient, &XMPPClient::acceptCallIqReceived, this, &XMPPMessenger::onAcceptCallIqReceived);
    connect(m_xmppClient, &XMPPClient::trackUuidIqReceived, this, &XMPPMessenger::onTrackUuidIqReceived);
    connect(m_xmppClient, &XMPPClient::clearDrawingsIqReceived, this, &XMPPMessenger::onClearDrawingsIqReceived);
    connect(m_xmppClient, &XMPPClient::mediaStreamLabelIqReceived, this, &XMPPMessenger::onMediaStreamLabelIqReceived);
}

// Outbound.

bool XMPPMessenger::webrtcNegotiation(const QJsonValue &message)
{
    // Written out instead of going through _sendRouted() because the negotiation type can still
    // turn the message down after the destination is known. A value that is not an object becomes
    // an empty object here, as QJsonValue::toObject() does.
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    // Checked before the type, so a message to an unknown destination stops here and never reaches
    // the type warning.
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    const QString type = field::text(msg, kTypeKey);
    // This check is what lets the else branch below stand for "offer or answer". A new type added
    // here without its own branch would have its body read from the SDP key.
    if (type != kCandidate && type != kOffer && type != kAnswer) {
        qWarning() << Q_FUNC_INFO << "No negociation type recognized:" << type;
        return false;
    }
    xmpp::iq::WebrtcNegotiationIq iq;
    _fillHead(iq, msg, kSourceKey);
    iq.setCallId(field::text(msg, kCallIdKey));
    iq.setSignalingType(type);
    // The IQ has one body for two kinds of payload: the candidate line, or the SDP of an offer or
    // answer. The signaling type set above tells the receiving side which one it holds. Only a
    // candidate also carries the media id and line index, taken from "id" and "label" style keys:
    // kIdKey fills sdpMid and kLabelKey fills sdpMLineIndex.
    if (type == kCandidate) {
        iq.setSdpMid(field::text(msg, kIdKey));
        iq.setSdpMLineIndex(field::integer(msg, kLabelKey));
        // The same word names the type and the key of the candidate line.
        iq.setBody(field::text(msg, kCandidate));
    } else {
        iq.setBody(field::text(msg, kSDPKey));
    }
    return _routeSignaling(to, iq, &XMPPClient::webrtcNegotiation);
}

// The client method pointer is the only argument that differs between callUp, hangUp and
// acceptCall. As fillCallId accepts any IQ with a call id, nothing else here would reveal a wrong
// pointer at compile time.
bool XMPPMessenger::callUp(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::callUp, fillCallId);
}

bool XMPPMessenger::hangUp(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::hangUp, fillCallId);
}

bool XMPPMessenger::acceptCall(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::acceptCall, fillCallId);
}

// The four fields set here are written back under the same keys by onTrackUuidIqReceived(), so a
// change of key has to be made in both places.
bool XMPPMessenger::trackUuid(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::trackUuid,
                       [](xmpp::iq::TrackUuidIq &iq, const QJsonObject &msg) {
                           iq.setCallId(field::text(msg, kCallIdKey));
                           iq.setTrackId(field::text(msg, kTrackIdKey));
                           iq.setUuid(field::text(msg, kUUIDKey));
                           iq.setMediaStreamId(field::text(msg, kMediaStreamIdKey));
                       });
}

bool XMPPMessenger::mediaStreamLabel(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::mediaStreamLabel,
                       [](xmpp::iq::MediaStreamLabelIq &iq, const QJsonObject &msg) {
                           // The outgoing and incoming layouts differ. A label sent under kIdKey
                           // is delivered by onMediaStreamLabelIqReceived() under kLabelKey, so
                           // the received JSON cannot be passed back through this method
                           // unchanged.
                           iq.setStream(field::text(msg, kStreamKey));
                           // Writers put the label under "id"; it comes back as "label".
                           iq.setLabel(field::text(msg, kIdKey));
                       });
}

// The flag is read from the nested body object, not from the top level of the message. The method
// serves two callers: the subject table, and onMuteScreenIqReceived(), which hands it to _relay()
// with the JSON built there. Both must use the same body layout.
bool XMPPMessenger::muteScreen(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::muteScreen,
                       [](xmpp::iq::MuteScreenIq &iq, const QJsonObject &msg) {
                           iq.setValue(field::flag(field::object(msg, kBodyKey), kMuteKey));
                       });
}

// Same layout as muteScreen(), with the flag under kMuteKey in the body; the subject and the IQ
// type are what tell microphone from screen.
bool XMPPMessenger::muteMic(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::muteMic,
                       [](xmpp::iq::MuteMicIq &iq, const QJsonObject &msg) {
                           iq.setValue(field::flag(field::object(msg, kBodyKey), kMuteKey));
                       });
}

// Passes kSourceKey as the key argument, whereas the other four media states pass kFromKey. The
// flag sits under kOnOffKey, not kMuteKey, and true means the value is on.
bool XMPPMessenger::cameraActivated(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::cameraActivated,
                       [](xmpp::iq::CameraActivatedIq &iq, const QJsonObject &msg) {
                           iq.setValue(field::flag(field::object(msg, kBodyKey), kOnOffKey));
                       });
}

// The angle is handed on as the integer read from the body; no range or step is enforced here.
bool XMPPMessenger::airplayRotate(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::airplayRotate,
                       [](xmpp::iq::AirplayRotateIq &iq, const QJsonObject &msg) {
                           iq.setAngle(field::integer(field::object(msg, kBodyKey), kAngleKey));
                       });
}

// The target is a text inside the body, and onClearDrawingsIqReceived() builds the same shape when
// it relays.
bool XMPPMessenger::clearDrawings(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::clearDrawings,
                       [](xmpp::iq::ClearDrawingsIq &iq, const QJsonObject &msg) {
                           iq.setTarget(field::text(field::object(msg, kBodyKey), kTargetKey));
                       });
}

// Inbound. The call group and the stream labels concern one pair of sessions and are
// never relayed; the media states are.

void XMPPMessenger::onWebrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq)
{
    // Must come first: when it returns false, nothing is emitted. The same order holds in each
    // inbound slot here, and in the media-state slots it also keeps a refused IQ from being
    // relayed.
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::webrtcNegotiation))
        return;
    QJsonObject json = callJson(kNegotiating, iq, iq.callId());
    const QString type = iq.signalingType();
    json.insert(kTypeKey, type);
    // Reverses the branches of webrtcNegotiation(), putting the shared body back under the
    // candidate key or the SDP key. A type outside the three is still emitted, with its head and
    // type but no payload, so listeners should look at the type before reading either key.
    if (type == kCandidate) {
        json.insert(kIdKey, iq.sdpMid());
        json.insert(kLabelKey, iq.sdpMLineIndex());
        json.insert(kCandidate, iq.body());
    } else if (type == kOffer || type == kAnswer) {
        json.insert(kSDPKey, iq.body());
    }
    Q_EMIT received(json);
}

void XMPPMessenger::onCallUpIqReceived(const xmpp::iq::CallUpIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::callUp))
        Q_EMIT received(callJson(kCallUp, iq, iq.callId()));
}

void XMPPMessenger::onHangUpIqReceived(const xmpp::iq::HangUpIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::hangUp))
        Q_EMIT received(callJson(kHangUp, iq, iq.callId()));
}

void XMPPMessenger::onAcceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::acceptCall))
        Q_EMIT received(callJson(kAcceptCall, iq, iq.callId()));
}

void XMPPMessenger::onTrackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::trackUuid))
        return;
    // Starts from the call layout because a track belongs to a call; the three identifiers are
    // added beside the call id.
    QJsonObject json = callJson(kTrackUuid, iq, iq.callId());
    json.insert(kTrackIdKey, iq.trackId());
    json.insert(kUUIDKey, iq.uuid());
    json.insert(kMediaStreamIdKey, iq.mediaStreamId());
    Q_EMIT received(json);
}

void XMPPMessenger::onMediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::mediaStreamLabel))
        return;
    // Uses the general signaling head, not callJson(), as a stream label carries no call id.
    QJsonObject json = _signalingJson(kMediaStreamLabel, iq);
    json.insert(kStreamKey, iq.stream());
    json.insert(kLabelKey, iq.label());
    Q_EMIT received(json);
}

void XMPPMessenger::onMuteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::muteScreen))
        return;
    QJsonObject json = _signalingJson(kMuteScreen, iq);
    // The body gains the source uuid under kUIDKey, so a listener can tell whose screen changed
    // from the body alone. muteScreen() does not read that key, so it does not travel through the
    // relayed message's body.
    json.insert(kBodyKey, QJsonObject{{kMuteKey, iq.value()}, {kUIDKey, iq.sourceUUID()}});
    Q_EMIT received(json);
    // Relayed after the local emission, using the outbound method that reads this same JSON. The
    // body built above must therefore stay readable by muteScreen().
    _relay(json, iq, &XMPPMessenger::muteScreen);
}

void XMPPMessenger::onMuteMicIqReceived(const xmpp::iq::MuteMicIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::muteMic))
        return;
    QJsonObject json = _signalingJson(kMuteMic, iq);
    // Same body as for the screen, including the source uuid; muteMic() reads back only the flag.
    json.insert(kBodyKey, QJsonObject{{kMuteKey, iq.value()}, {kUIDKey, iq.sourceUUID()}});
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::muteMic);
}

void XMPPMessenger::onCameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::cameraActivated))
        return;
    QJsonObject json = _signalingJson(kActiveCamera, iq);
    // No uuid is added to this body, unlike the two mute bodies, so listeners have to take the
    // sender from the head.
    json.insert(kBodyKey, QJsonObject{{kOnOffKey, iq.value()}});
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::cameraActivated);
}

void XMPPMessenger::onAirplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::airplayRotate))
        return;
    QJsonObject json = _signalingJson(kAirplayRotate, iq);
    // The angle survives the relay because both sides use the same place: an IQ with angle 90
    // gives a body holding 90 under kAngleKey, and airplayRotate() reads 90 from there.
    json.insert(kBodyKey, QJsonObject{{kAngleKey, iq.angle()}});
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::airplayRotate);
}

void XMPPMessenger::onClearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::clearDrawings))
        return;
    QJsonObject json = _signalingJson(kWhiteboardCleared, iq);
    json.insert(kBodyKey, QJsonObject{{kTargetKey, iq.target()}});
    Q_EMIT received(json);
    // Passing clearDrawings() matters here: the subject says whiteboard cleared, but the method
    // with the matching body layout has the other name.
    _relay(json, iq, &XMPPMessenger::clearDrawings);
}
