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
    return field::text(field::object(message, kBodyKey), kFilenameKey);
}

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
    return QJsonObject{{kSubjectKey, subject},
                       {kSourceKey, iq.sourceUUID()},
                       {kDestinationKey, iq.toUUID()},
                       {kFromKey, iq.fromUUID()},
                       {kToKey, iq.toUUID()},
                       {kCallIdKey, iq.callId()},
                       {kFileIdKey, iq.fileId()}};
}

template<typename Iq>
void fillTransfer(Iq &iq, const QJsonObject &message)
{
    iq.setCallId(field::text(message, kCallIdKey));
    iq.setFileId(field::text(message, kFileIdKey));
}

} // namespace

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
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::EnableFileSharingIq iq;
    _fillHead(iq, msg, kFromKey);
    iq.setValue(field::text(msg, kSubjectKey) == kEnableFileSharing);
    return _routeSignaling(to, iq, &XMPPClient::enableFileSharing);
}

bool XMPPMessenger::shareFile(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::ShareFileIq iq;
    _fillHead(iq, msg, kFromKey);
    iq.setFileName(bodyFileName(msg));
    return _routeSignaling(to, iq, &XMPPClient::shareFile);
}

bool XMPPMessenger::shareFileResponse(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::ShareFileResponseIq iq;
    _fillHead(iq, msg, kFromKey);
    iq.setFileName(bodyFileName(msg));
    iq.setAccepted(field::text(msg, kSubjectKey) == kRequestFile);
    return _routeSignaling(to, iq, &XMPPClient::shareFileResponse);
}

bool XMPPMessenger::shareFileDownloaded(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::ShareFileDownloadedIq iq;
    _fillHead(iq, msg, kFromKey);
    iq.setFileName(bodyFileName(msg));
    return _routeSignaling(to, iq, &XMPPClient::shareFileDownloaded);
}

bool XMPPMessenger::shareFileCancel(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::ShareFileCancelIq iq;
    _fillHead(iq, msg, kSourceKey);
    return _routeSignaling(to, iq, &XMPPClient::shareFileCancel);
}

bool XMPPMessenger::sendFile(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::SendFileIq iq;
    _fillHead(iq, msg, kSourceKey);
    fillTransfer(iq, msg);
    return _routeSignaling(to, iq, &XMPPClient::sendFile);
}

bool XMPPMessenger::acceptFile(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::AcceptFileIq iq;
    _fillHead(iq, msg, kSourceKey);
    fillTransfer(iq, msg);
    return _routeSignaling(to, iq, &XMPPClient::acceptFile);
}

bool XMPPMessenger::rejectFile(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::RejectFileIq iq;
    _fillHead(iq, msg, kSourceKey);
    fillTransfer(iq, msg);
    return _routeSignaling(to, iq, &XMPPClient::rejectFile);
}

bool XMPPMessenger::cancelSendFile(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::CancelSendFileIq iq;
    _fillHead(iq, msg, kSourceKey);
    fillTransfer(iq, msg);
    return _routeSignaling(to, iq, &XMPPClient::cancelSendFile);
}

bool XMPPMessenger::cancelReceiveFile(const QJsonValue &message)
{
    const QJsonObject msg = message.toObject();
    const QString to = field::text(msg, kToKey);
    if (!_isKnownDestination(to, Q_FUNC_INFO))
        return false;
    xmpp::iq::CancelReceiveFileIq iq;
    _fillHead(iq, msg, kSourceKey);
    fillTransfer(iq, msg);
    return _routeSignaling(to, iq, &XMPPClient::cancelReceiveFile);
}

// Inbound. Every IQ is acknowledged; the sharing group is relayed by the receiver, the
// cancellation and the transfer group (one pair of sessions) are not.

void XMPPMessenger::onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::enableFileSharing);
    const QJsonObject json = _signalingJson(iq.value() ? kEnableFileSharing : kDisableFileSharing, iq);
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::enableFileSharing);
}

void XMPPMessenger::onShareFileIqReceived(const xmpp::iq::ShareFileIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::shareFile);
    const QJsonObject json = withFileName(_signalingJson(kShareFile, iq), iq.fileName());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::shareFile);
}

void XMPPMessenger::onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::shareFileResponse);
    const QJsonObject json =
        withFileName(_signalingJson(iq.accepted() ? kRequestFile : kFileRefused, iq), iq.fileName());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::shareFileResponse);
}

void XMPPMessenger::onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::shareFileDownloaded);
    const QJsonObject json = withFileName(_signalingJson(kFileDownloaded, iq), iq.fileName());
    Q_EMIT received(json);
    _relay(json, iq, &XMPPMessenger::shareFileDownloaded);
}

void XMPPMessenger::onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::shareFileCancel);
    Q_EMIT received(_signalingJson(kShareFileCancel, iq));
}

void XMPPMessenger::onSendFileIqReceived(const xmpp::iq::SendFileIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::sendFile);
    Q_EMIT received(transferJson(kSendFile, iq));
}

void XMPPMessenger::onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::acceptFile);
    Q_EMIT received(transferJson(kAcceptFile, iq));
}

void XMPPMessenger::onRejectFileIqReceived(const xmpp::iq::RejectFileIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::rejectFile);
    Q_EMIT received(transferJson(kRejectFile, iq));
}

void XMPPMessenger::onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::cancelSendFile);
    Q_EMIT received(transferJson(kCancelSendFile, iq));
}

void XMPPMessenger::onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq)
{
    if (!_acceptSender(iq, Q_FUNC_INFO))
        return;
    _acknowledge(iq, &XMPPClient::cancelReceiveFile);
    Q_EMIT received(transferJson(kCancelReceiveFile, iq));
}
