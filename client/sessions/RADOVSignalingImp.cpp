/*
 * Turns each operation of a call into one JSON object and emits it through send(), keeping nothing
 * behind. Messages that carry only ids are built by sendCallMessage() and sendFileMessage();
 * negotiation and track messages add their own fields, and sendMessage() forwards an object the
 * caller has built. hangUp() alone first looks whether send() has a receiver, because its caller
 * is told the outcome through hangUpHandedOver().
 */
#include "client/sessions/RADOVSignalingImp.h"

#include "xmpp/signaling/SignalingDefs.h"

#include <QMetaMethod>

namespace corvane {

namespace {

// Peers read ids as the bare 36-character form.
QString idText(const QUuid &id)
{
    // The default format of QUuid::toString() adds braces and gives 38 characters, so an id sent
    // that way would not compare equal to the bare form. A null id still gives 36 characters, all
    // zeros and dashes, not an empty string.
    return id.toString(QUuid::WithoutBraces);
}

} // namespace

RADOVSignalingImp::RADOVSignalingImp(QObject *parent)
    : radov::SignalingInterface(parent)
{
}

void RADOVSignalingImp::ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid,
                            const QString &candidate)
{
    // The mid travels under kIdKey and the line index, as a number, under kLabelKey. kCandidate
    // serves twice: as the key of the candidate text and as the message type.
    Q_EMIT send(QJsonObject{
        {SignalingDefs::kSubjectKey, SignalingDefs::kNegotiating},
        {SignalingDefs::kCallIdKey, idText(callId)},
        {SignalingDefs::kIdKey, sdpMid},
        {SignalingDefs::kLabelKey, sdpMLineIndex},
        {SignalingDefs::kCandidate, candidate},
        {SignalingDefs::kTypeKey, SignalingDefs::kCandidate},
    });
}

void RADOVSignalingImp::sdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    // Shares its subject with ice(), so the type field is what tells a description from a
    // candidate; the type is passed on as given.
    Q_EMIT send(QJsonObject{
        {SignalingDefs::kSubjectKey, SignalingDefs::kNegotiating},
        {SignalingDefs::kCallIdKey, idText(callId)},
        {SignalingDefs::kSDPKey, sdp},
        {SignalingDefs::kTypeKey, type},
    });
}

void RADOVSignalingImp::callUp(const QUuid &callId)
{
    sendCallMessage(SignalingDefs::kCallUp, callId);
}

void RADOVSignalingImp::hangUp(const QUuid &callId)
{
    // The bridge that sends for this object reports the hand-over; without one the
    // message reaches nobody.
    if (!isSignalConnected(QMetaMethod::fromSignal(&RADOVSignalingImp::send))) {
        // Failure is reported at once, from inside hangUp(), so a receiver connected directly runs
        // before this call returns.
        Q_EMIT hangUpHandedOver(callId, false);
        return;
    }
    // No report is made on this path: success is for the owner of this object to announce.
    sendCallMessage(SignalingDefs::kHangUp, callId);
}

void RADOVSignalingImp::acceptCall(const QUuid &callId)
{
    sendCallMessage(SignalingDefs::kAcceptCall, callId);
}

void RADOVSignalingImp::trackUuid(const QUuid &callId, const QString &id, const QString &uuid,
                                  const QString &mediaStreamId)
{
    Q_EMIT send(QJsonObject{
        {SignalingDefs::kSubjectKey, SignalingDefs::kTrackUuid},
        {SignalingDefs::kCallIdKey, idText(callId)},
        {SignalingDefs::kTrackIdKey, id},
        {SignalingDefs::kUUIDKey, uuid},
        {SignalingDefs::kMediaStreamIdKey, mediaStreamId},
    });
}

void RADOVSignalingImp::sendFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(SignalingDefs::kSendFile, callId, fileId);
}

void RADOVSignalingImp::acceptFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(SignalingDefs::kAcceptFile, callId, fileId);
}

void RADOVSignalingImp::rejectFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(SignalingDefs::kRejectFile, callId, fileId);
}

void RADOVSignalingImp::cancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(SignalingDefs::kCancelSendFile, callId, fileId);
}

void RADOVSignalingImp::cancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(SignalingDefs::kCancelReceiveFile, callId, fileId);
}

void RADOVSignalingImp::sendMessage(const QJsonObject &message)
{
    // Nothing is added here, neither subject nor call id, so the object must arrive complete.
    Q_EMIT send(message);
}

void RADOVSignalingImp::sendCallMessage(const QString &subject, const QUuid &callId)
{
    Q_EMIT send(QJsonObject{
        {SignalingDefs::kSubjectKey, subject},
        {SignalingDefs::kCallIdKey, idText(callId)},
    });
}

void RADOVSignalingImp::sendFileMessage(const QString &subject, const QUuid &callId, const QUuid &fileId)
{
    Q_EMIT send(QJsonObject{
        {SignalingDefs::kSubjectKey, subject},
        {SignalingDefs::kCallIdKey, idText(callId)},
        {SignalingDefs::kFileIdKey, idText(fileId)},
    });
}

} // namespace corvane
