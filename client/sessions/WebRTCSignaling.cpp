/*
 * Carries call signalling between JSON messages and Qt signals, in both directions. A message
 * emitted by the shared signalling object enters onSendMessage, gets the pair's addresses and goes
 * to the messenger. An incoming one reaches a handler from the table filled by
 * loadMessageHandlers, which unpacks the fields and raises a signal, on the shared object or, for
 * stream labels, on the bridge itself. Both directions read the current source and destination, so
 * these have to be set before calls are signalled.
 */
#include "client/sessions/WebRTCSignaling.h"

#include "client/sessions/RADOVSignalingImp.h"
#include "xmpp/common/ClientMessenger.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QJsonValue>
#include <QUuid>

namespace corvane {

namespace {

// A missing key or a value that is not a string gives an empty string, so callers need no check of
// their own before comparing.
QString text(const QJsonObject &message, const QString &key)
{
    return message.value(key).toString();
}

// With or without braces; anything else is the null id, which no call takes.
QUuid id(const QJsonObject &message, const QString &key)
{
    return QUuid::fromString(text(message, key));
}

} // namespace

WebRTCSignaling::WebRTCSignaling(QObject *parent)
    : SignalingInterface(parent)
    , m_messenger(ClientMessenger::instance())
{
    // Without a messenger the object still works as a shell: nothing arrives and send() returns
    // false.
    if (m_messenger)
        connect(m_messenger, &ClientMessenger::received, this, &WebRTCSignaling::onReceived);
    m_radovSignaling.reset(new RADOVSignalingImp(nullptr));
    connect(m_radovSignaling.data(), &RADOVSignalingImp::send, this, &WebRTCSignaling::onSendMessage);
    // Called from a constructor, this runs this class's version even if a subclass overrides it.
    loadMessageHandlers();
}

// The delegated constructor has already made the connections; the addresses follow before control
// returns to the event loop.
WebRTCSignaling::WebRTCSignaling(const QString &src, const QString &dst, QObject *parent)
    : WebRTCSignaling(parent)
{
    m_src = src;
    m_dst = dst;
}

WebRTCSignaling::~WebRTCSignaling()
{
    // The null signal and null method are wildcards: every connection from the messenger to this
    // object goes, and its other receivers keep theirs.
    if (m_messenger)
        disconnect(m_messenger, nullptr, this, nullptr);
    if (m_radovSignaling) {
        // A call may keep the object; what it sends from now on reaches nobody.
        disconnect(m_radovSignaling.data(), &RADOVSignalingImp::send, this, &WebRTCSignaling::onSendMessage);
        m_radovSignaling.reset();
    }
}

void WebRTCSignaling::setSrc(const QString &src)
{
    // Takes effect from the next message, since stamping and isMine() read the field each time.
    m_src = src;
}

void WebRTCSignaling::setDst(const QString &dst)
{
    m_dst = dst;
}

QSharedPointer<RADOVSignalingImp> WebRTCSignaling::radovSignaling() const
{
    return m_radovSignaling;
}

// The casts convert pointers to this class's methods to the table's Handler type, so an entry may
// only be invoked on an object of this class.
void WebRTCSignaling::loadMessageHandlers()
{
    m_handlers.insert(SignalingDefs::kNegotiating, static_cast<Handler>(&WebRTCSignaling::negotiateReceived));
    m_handlers.insert(SignalingDefs::kMediaStreamLabel,
                      static_cast<Handler>(&WebRTCSignaling::mediaStreamLabelReceived));
    m_handlers.insert(SignalingDefs::kCallUp, static_cast<Handler>(&WebRTCSignaling::callUpReceived));
    m_handlers.insert(SignalingDefs::kHangUp, static_cast<Handler>(&WebRTCSignaling::hangUpReceived));
    m_handlers.insert(SignalingDefs::kAcceptCall, static_cast<Handler>(&WebRTCSignaling::acceptCallReceived));
    m_handlers.insert(SignalingDefs::kTrackUuid, static_cast<Handler>(&WebRTCSignaling::trackUuidReceived));
    m_handlers.insert(SignalingDefs::kSendFile, static_cast<Handler>(&WebRTCSignaling::sendFileReceived));
    m_handlers.insert(SignalingDefs::kAcceptFile, static_cast<Handler>(&WebRTCSignaling::acceptFileReceived));
    m_handlers.insert(SignalingDefs::kRejectFile, static_cast<Handler>(&WebRTCSignaling::rejectFileReceived));
    m_handlers.insert(SignalingDefs::kCancelSendFile,
                      static_cast<Handler>(&WebRTCSignaling::cancelSendFileReceived));
    m_handlers.insert(SignalingDefs::kCancelReceiveFile,
                      static_cast<Handler>(&WebRTCSignaling::cancelReceiveFileReceived));
}

// Sends the message as it stands; addresses are added in onSendMessage, so a direct caller
// supplies its own.
bool WebRTCSignaling::send(const QJsonObject &message)
{
    if (!m_messenger)
        return false;
    return m_messenger->send(QJsonValue(message));
}

void WebRTCSignaling::onSendMessage(const QJsonObject &message)
{
    // Inserting replaces a key already present, so addresses the message came with are
    // overwritten. With src "a" and dst "b", source and from become "a", destination and to become
    // "b".
    QJsonObject addressed = message;
    addressed.insert(SignalingDefs::kSourceKey, m_src);
    addressed.insert(SignalingDefs::kDestinationKey, m_dst);
    addressed.insert(SignalingDefs::kFromKey, m_src);
    addressed.insert(SignalingDefs::kToKey, m_dst);
    const bool taken = send(addressed);
    // For any other subject the result of the send is dropped here.
    if (text(message, SignalingDefs::kSubjectKey) != SignalingDefs::kHangUp || !m_radovSignaling)
        return;
    // The call closes its peer connection once this is said: the hang-up, and what went
    // before it, are written to the link now rather than on this thread's next turn, which
    // may come late on a busy machine.
    if (taken && m_messenger)
        m_messenger->flush();
    // Raised after the flush, and also when the send failed, with taken false, so the listener
    // learns of either outcome.
    Q_EMIT m_radovSignaling->hangUpHandedOver(id(message, SignalingDefs::kCallIdKey), taken);
}

// The comparison is crossed: with src "a" and dst "b", a message from "b" to "a" passes, while
// this side's own message from "a" to "b" does not.
bool WebRTCSignaling::isMine(const QString &source, const QString &dest) const
{
    return source == m_dst && dest == m_src;
}

// The pointer test comes first and applies even when addressed is false, because callers
// dereference the object right after a true result. The handler name serves only the warnings.
bool WebRTCSignaling::accepts(const char *handler, const QJsonObject &message, bool addressed) const
{
    if (!m_radovSignaling) {
        qWarning() << handler << "RadovSignaling is null";
        return false;
    }
    if (addressed
        && !isMine(text(message, SignalingDefs::kSourceKey), text(message, SignalingDefs::kDestinationKey))) {
        qWarning() << handler << "The message is not for me";
        return false;
    }
    return true;
}

void WebRTCSignaling::negotiateReceived(const QJsonObject &message)
{
    if (!accepts(Q_FUNC_INFO, message, true))
        return;
    const QString type = text(message, SignalingDefs::kTypeKey);
    const QUuid callId = id(message, SignalingDefs::kCallIdKey);
    if (type == SignalingDefs::kCandidate) {
        // kCandidate is both the type value tested above and the key of the candidate text. A
        // label that is absent or not a whole number becomes 0.
        Q_EMIT m_radovSignaling->iceReceived(callId, message.value(SignalingDefs::kLabelKey).toInt(0),
                                             text(message, SignalingDefs::kIdKey),
                                             text(message, SignalingDefs::kCandidate));
    } else if (type == SignalingDefs::kOffer || type == SignalingDefs::kAnswer) {
        // Offer and answer share one signal, so the type goes along to tell them apart.
        Q_EMIT m_radovSignaling->sdpReceived(callId, type, text(message, SignalingDefs::kSDPKey));
    } else {
        qWarning() << Q_FUNC_INFO << "Negotiation not implemented:" << message;
    }
}

void WebRTCSignaling::mediaStreamLabelReceived(const QJsonObject &message)
{
    // Needs no accepts() call, as it does not touch the shared object; a receiver has to read the
    // addresses from the message itself.
    Q_EMIT mediaStreamLabel(message);
}

void WebRTCSignaling::callUpReceived(const QJsonObject &message)
{
    // Q_FUNC_INFO is taken here rather than in relayCall, so that a warning names this handler.
    relayCall(Q_FUNC_INFO, message, &radov::SignalingInterface::callUpReceived);
}

void WebRTCSignaling::hangUpReceived(const QJsonObject &message)
{
    relayCall(Q_FUNC_INFO, message, &radov::SignalingInterface::hangUpReceived);
}

void WebRTCSignaling::acceptCallReceived(const QJsonObject &message)
{
    relayCall(Q_FUNC_INFO, message, &radov::SignalingInterface::acceptCallReceived);
}

void WebRTCSignaling::trackUuidReceived(const QJsonObject &message)
{
    if (!accepts(Q_FUNC_INFO, message, true))
        return;
    // Only the call id is parsed as a UUID; the other three fields pass as plain text, empty when
    // absent.
    Q_EMIT m_radovSignaling->trackUuidReceived(
        id(message, SignalingDefs::kCallIdKey), text(message, SignalingDefs::kTrackIdKey),
        text(message, SignalingDefs::kUUIDKey), text(message, SignalingDefs::kMediaStreamIdKey));
}

void WebRTCSignaling::sendFileReceived(const QJsonObject &message)
{
    relayFile(Q_FUNC_INFO, message, &radov::SignalingInterface::sendFileReceived);
}

void WebRTCSignaling::acceptFileReceived(const QJsonObject &message)
{
    relayFile(Q_FUNC_INFO, message, &radov::SignalingInterface::acceptFileReceived);
}

void WebRTCSignaling::rejectFileReceived(const QJsonObject &message)
{
    relayFile(Q_FUNC_INFO, message, &radov::SignalingInterface::rejectFileReceived);
}

void WebRTCSignaling::cancelSendFileReceived(const QJsonObject &message)
{
    relayFile(Q_FUNC_INFO, message, &radov::SignalingInterface::cancelSendFileReceived);
}

void WebRTCSignaling::cancelReceiveFileReceived(const QJsonObject &message)
{
    relayFile(Q_FUNC_INFO, message, &radov::SignalingInterface::cancelReceiveFileReceived);
}

// A Qt signal is an ordinary member function, so calling it through the pointer emits it.
// QSharedPointer has no ->* operator, hence data().
void WebRTCSignaling::relayCall(const char *handler, const QJsonObject &message, CallSignal signal)
{
    if (accepts(handler, message, true))
        (m_radovSignaling.data()->*signal)(id(message, SignalingDefs::kCallIdKey));
}

// A missing or malformed call or file id is still relayed, as a null id.
void WebRTCSignaling::relayFile(const char *handler, const QJsonObject &message, FileSignal signal)
{
    // Any pair's: the call drops a call id not its own.
    if (accepts(handler, message, false))
        (m_radovSignaling.data()->*signal)(id(message, SignalingDefs::kCallIdKey),
                                           id(message, SignalingDefs::kFileIdKey));
}

} // namespace corvane
