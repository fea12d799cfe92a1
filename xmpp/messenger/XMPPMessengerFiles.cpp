// File sharing (a file offered by name, the answer to the offer, its download, its
// withdrawal, and the switch that turns sharing on or off) and the signalling of files
// sent over a call's data channel (send, accept, reject, cancel on either side).

#include "xmpp/messenger/JsonFields_p.h"
#include "xmpp/messenger/XMPPMessenger_p.h"
#include "xmpp/signaling/SignalingDefs.h"

using namespace corvane::SignalingDefs;
using xmpp::XMPPClient;
namespace field = xmpp::jsonfield;

namespace {

// The file name travels inside "body".
QString bodyFileName(const QJsonObject &message)
{
    // The name is looked up in two steps, the body object first and then the key inside it, so a
    // file name placed at the top level of the message is not found.
    return field::text(field::object(message, kBodyKey), kFilenameKey);
}

// Writes the nesting that bodyFileName() reads. The two must stay in step, because the JSON built
// here is also handed to _relay() together with an outbound handler that takes the name out of it
// again. The object comes in by value, so the caller's copy is untouched, and insert() replaces a
// "body" that is already present instead of merging with it.
QJsonObject withFileName(QJsonObject json, const QString &fileName)
{
    json.insert(kBodyKey, QJsonObject{{kFilenameKey, fileName}});
    return json;
}

// The transfer group names its pair of sessions twice: "to" and "dest" are both the
// head to-uuid.
template<typename Iq>
QJsonObject transferJson(const QString &subject, const Iq &iq)
{
    // The call id and the file id sit at the top level, which is where fillTransfer() looks for
    // them, and not inside "body" like a file name. A template is used because each transfer
    // command has its own IQ type with the same getters.
    return QJsonObject{{kSubjectKey, subject},
                       {kSourceKey, iq.sourceUUID()},
                       {kDestinationKey, iq.toUUID()},
                       {kFromKey, iq.fromUUID()},
                       {kToKey, iq.toUUID()},
                       {kCallIdKey, iq.callId()},
                       {kFileIdKey, iq.fileId()}};
}

// The fields of the sharing IQs that carry a file name, and of the transfer group.
constexpr auto fillFileName = [](auto &iq, const QJsonObject &message) {
    iq.setFileName(bodyFileName(message));
};
// Sets just the two ids that identify a transfer; the addressing is not touched here. The auto
// parameter lets one filler serve the five transfer IQ types.
constexpr auto fillTransfer = [](auto &iq, const QJsonObject &message) {
    iq.setCallId(field::text(message, kCallIdKey));
    iq.setFileId(field::text(message, kFileIdKey));
};

} // namespace

// Maps the subject of an outgoing message to the method that sends it. Twelve subjects lead to ten
// methods, because two methods take two subjects each. A new outgoing file subject needs a line
// here besides its method.
void XMPPMessenger::_addFileSubjects()
{
    // The on/off pair and the answer pair each share one IQ; the subject alone decides
    // its flag.
    m_subjectHandlers.insert(kShareFile, &XMPPMessenger::shareFile);
    m_subjectHandlers.insert(kRequestFile, &XMPPMessenger::shareFileResponse);
    m_subjectHandlers.insert(kFileRefused, &XMPPMessenger::shareFileResponse);
    m_subjectHandlers.insert(kFileDownloaded, &XMPPMessenger::shareFileDownloaded);
    m_subjectHandlers.insert(kEnableFileSharing, &XMPPMessenger::enableFileSharing);
    m_subjectHandlers.insert(kDisableFileSharing, &XMPPMessenger::enableFileSharing);
    m_subjectHandlers.insert(kShareFileCancel, &XMPPMessenger::shareFileCancel);
    m_subjectHandlers.insert(kSendFile, &XMPPMessenger::sendFile);
    m_subjectHandlers.insert(kAcceptFile, &XMPPMessenger::acceptFile);
    m_subjectHandlers.insert(kRejectFile, &XMPPMessenger::rejectFile);
    m_subjectHandlers.insert(kCancelSendFile, &XMPPMessenger::cancelSendFile);
    m_subjectHandlers.insert(kCancelReceiveFile, &XMPPMessenger::cancelReceiveFile);
}

// Run this once per client. Qt keeps duplicate connections, so a second run would call each slot
// twice for one IQ, which would acknowledge it twice and emit its message twice. m_xmppClient has
// to exist by then.
void XMPPMessenger::_connectFileSlots()
{
    connect(m_xmppClient, &XMPPClient::enableFileSharingIqReceived, this,
            &XMPPMessenger::onEnableFileSharingIqReceived);
    connect(m_xmppClient, &XMPPClient::shareFileIqReceived, this, &XMPPMessenger::onShareFileIqReceived);
    connect(m_xmppClient, &XMPPClient::shareFileResponseIqReceived, this,
            &XMPPMessenger::onShareFileResponseIqReceived);
    connect(m_xmppClient, &XMPPClient::shareFileDownloadedIqReceived, this,
            &XMPPMessenger::onShareFileDownloadedIqReceived);
    connect(m_xmppClient, &XMPPClient::shareFileCancelIqReceived, this, &XMPPMessenger::onShareFileCancelIqReceived);
    connect(m_xmppClient, &XMPPClient::sendFileIqReceived, this, &XMPPMessenger::onSendFileIqReceived);
    connect(m_xmppClient, &XMPPClient::acceptFileIqReceived, this, &XMPPMessenger::onAcceptFileIqReceived);
    connect(m_xmppClient, &XMPPClient::rejectFileIqReceived, this, &XMPPMessenger::onRejectFileIqReceived);
    connect(m_xmppClient, &XMPPClient::cancelSendFileIqReceived, this, &XMPPMessenger::onCancelSendFileIqReceived);
    connect(m_xmppClient, &XMPPClient::cancelReceiveFileIqReceived, this,
            &XMPPMessenger::onCancelReceiveFileIqReceived);
}

// Outbound.

bool XMPPMessenger::enableFileSharing(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::enableFileSharing,
                       [](xmpp::iq::EnableFileSharingIq &iq, const QJsonObject &msg) {
                           // One comparison covers both subjects: kEnableFileSharing gives true,
                           // and kDisableFileSharing, like any other text, gives false.
                           // onEnableFileSharingIqReceived() does the reverse, turning the flag
                           // back into one of the two subjects.
                           iq.setValue(field::text(msg, kSubjectKey) == kEnableFileSharing);
                       });
}

bool XMPPMessenger::shareFile(const QJsonValue &message)
{
    // The filler takes auto, so it does not say which IQ to build; the type has to come from the
    // client method passed beside it. Handler and client method must therefore name the same
    // command.
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::shareFile, fillFileName);
}

bool XMPPMessenger::shareFileResponse(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::shareFileResponse,
                       [](xmpp::iq::ShareFileResponseIq &iq, const QJsonObject &msg) {
                           iq.setFileName(bodyFileName(msg));
                           // Acceptance is recognised by kRequestFile alone, and anything else is
                           // sent as a refusal. A message with kFileRefused thus gives accepted =
                           // false, which the inbound slot maps back to kFileRefused.
                           iq.setAccepted(field::text(msg, kSubjectKey) == kRequestFile);
                       });
}

bool XMPPMessenger::shareFileDownloaded(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kFromKey, &XMPPClient::shareFileDownloaded, fillFileName);
}

// No file name is filled in here, and the inbound counterpart adds none to its message. This
// command also passes kSourceKey, as the transfer group does, where the other sharing commands
// pass kFromKey.
bool XMPPMessenger::shareFileCancel(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::shareFileCancel, xmpp::messenger::headOnly);
}

// The five transfer methods from here on differ only in the client method they pass. The key and
// the filler are the same, so a change to how a transfer is identified belongs in fillTransfer()
// and, for the other direction, in transferJson().
bool XMPPMessenger::sendFile(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::sendFile, fillTransfer);
}

bool XMPPMessenger::acceptFile(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::acceptFile, fillTransfer);
}

bool XMPPMessenger::rejectFile(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::rejectFile, fillTransfer);
}

bool XMPPMessenger::cancelSendFile(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::cancelSendFile, fillTransfer);
}

bool XMPPMessenger::cancelReceiveFile(const QJsonValue &message)
{
    return _sendRouted(message, Q_FUNC_INFO, kSourceKey, &XMPPClient::cancelReceiveFile, fillTransfer);
}

// Inbound. Every IQ is acknowledged; the sharing group is relayed by the receiver, the
// cancellation and the transfer group (one pair of sessions) are not.

void XMPPMessenger::onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq)
{
    // The sender check comes before everything else: an IQ that fails it is neither shown to the
    // listeners nor relayed.
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::enableFileSharing))
        return;
    const QJsonObject json = _signalingJson(iq.value() ? kEnableFileSharing : kDisableFileSharing, iq);
    Q_EMIT received(json);
    // The relay reuses the outbound method, which works out the flag from the subject in this
    // JSON. The subject must therefore be the exact constant, or an "on" would be relayed as an
    // "off".
    _relay(json, iq, &XMPPMessenger::enableFileSharing);
}

void XMPPMessenger::onShareFileIqReceived(const xmpp::iq::ShareFileIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::shareFile))
        return;
    const QJsonObject json = withFileName(_signalingJson(kShareFile, iq), iq.fileName());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::shareFile);
}

void XMPPMessenger::onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::shareFileResponse))
        return;
    // The accepted flag becomes the subject, as the message has no separate field for it. The file
    // name goes in as well, so that a listener can tell which offer is being answered.
    const QJsonObject json =
        withFileName(_signalingJson(iq.accepted() ? kRequestFile : kFileRefused, iq), iq.fileName());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::shareFileResponse);
}

void XMPPMessenger::onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq)
{
    if (!_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::shareFileDownloaded))
        return;
    const QJsonObject json = withFileName(_signalingJson(kFileDownloaded, iq), iq.fileName());
    Q_EMIT received(json);
    // The same object serves the local listeners and the relay, so both work from identical
    // content.
    _relay(json, iq, &XMPPMessenger::shareFileDownloaded);
}

void XMPPMessenger::onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::shareFileCancel))
        Q_EMIT received(_signalingJson(kShareFileCancel, iq));
}

void XMPPMessenger::onSendFileIqReceived(const xmpp::iq::SendFileIq &iq)
{
    // transferJson() is used here so that the call id and the file id reach the listener; without
    // them it could not tell which transfer the message concerns.
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::sendFile))
        Q_EMIT received(transferJson(kSendFile, iq));
}

void XMPPMessenger::onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::acceptFile))
        Q_EMIT received(transferJson(kAcceptFile, iq));
}

void XMPPMessenger::onRejectFileIqReceived(const xmpp::iq::RejectFileIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::rejectFile))
        Q_EMIT received(transferJson(kRejectFile, iq));
}

// This message and the one from onCancelReceiveFileIqReceived() have the same fields, so the
// subject is all that tells a listener which side of the transfer was cancelled.
void XMPPMessenger::onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::cancelSendFile))
        Q_EMIT received(transferJson(kCancelSendFile, iq));
}

void XMPPMessenger::onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq)
{
    if (_acceptAndAcknowledge(iq, Q_FUNC_INFO, &XMPPClient::cancelReceiveFile))
        Q_EMIT received(transferJson(kCancelReceiveFile, iq));
}
