#include "xmpp/iq/signaling/XMPPVelmoraSignalingManager.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/common/Namespaces.h"
#include "xmpp/iq/signaling/SignalingMetaTypes.h"

namespace xmpp::iq {

namespace {

using Manager = XMPPVelmoraSignalingManager;

// One row of the dispatch: when test holds, the stanza is parsed into a fresh Iq and
// emitted on signal.
template<typename Iq>
bool take(Manager *manager, const QDomElement &stanza, bool (*test)(const QDomElement &),
          void (Manager::*signal)(const Iq &))
{
    return takeIq<Iq>(stanza, test, [manager, signal](const Iq &iq) { Q_EMIT(manager->*signal)(iq); });
}

} // namespace

XMPPVelmoraSignalingManager::XMPPVelmoraSignalingManager()
{
    registerVelmoraSignalingMetaTypes();
}

XMPPVelmoraSignalingManager::~XMPPVelmoraSignalingManager() = default;

QStringList XMPPVelmoraSignalingManager::discoveryFeatures() const
{
    return {Namespaces::SIGNALING};
}

bool XMPPVelmoraSignalingManager::handleStanza(const QDomElement &stanza)
{
    if (!isIqElement(stanza))
        return false;
    // Alphabetical by class name, case ignored; the two preview-screen IQs come last.
    // Member element names all differ, so the order decides only for a head that
    // carries several members.
    return take(this, stanza, &AcceptCallIq::isAcceptCallIq, &Manager::acceptCallIqReceived)
        || take(this, stanza, &AcceptFileIq::isAcceptFileIq, &Manager::acceptFileIqReceived)
        || take(this, stanza, &ActiveDisplayCameraStatusIq::isActiveDisplayCameraStatusIq,
                &Manager::activeDisplayCameraStatusIqReceived)
        || take(this, stanza, &AirplayRotateIq::isAirplayRotateIq, &Manager::airplayRotateIqReceived)
        || take(this, stanza, &BecomeActiveDisplayIq::isBecomeActiveDisplayIq, &Manager::becomeActiveDisplayIqReceived)
        || take(this, stanza, &BecomeActiveDisplayResponseIq::isBecomeActiveDisplayResponseIq,
                &Manager::becomeActiveDisplayResponseIqReceived)
        || take(this, stanza, &BeginRemoteControlIq::isBeginRemoteControlIq, &Manager::beginRemoteControlIqReceived)
        || take(this, stanza, &BeginRemoteControlResponseIq::isBeginRemoteControlResponseIq,
                &Manager::beginRemoteControlResponseIqReceived)
        || take(this, stanza, &CallUpIq::isCallUpIq, &Manager::callUpIqReceived)
        || take(this, stanza, &CameraActivatedIq::isCameraActivatedIq, &Manager::cameraActivatedIqReceived)
        || take(this, stanza, &CancelReceiveFileIq::isCancelReceiveFileIq, &Manager::cancelReceiveFileIqReceived)
        || take(this, stanza, &CancelSendFileIq::isCancelSendFileIq, &Manager::cancelSendFileIqReceived)
        || take(this, stanza, &ClearDrawingsIq::isClearDrawingsIq, &Manager::clearDrawingsIqReceived)
        || take(this, stanza, &ClientInfoIq::isClientInfoIq, &Manager::clientInfoIqReceived)
        || take(this, stanza, &ConnectBcastToDisplayIq::isConnectBcastToDisplayIq,
                &Manager::connectBcastToDisplayIqReceived)
        || take(this, stanza, &ConnectBcastToDisplayResponseIq::isConnectBcastToDisplayResponseIq,
                &Manager::connectBcastToDisplayResponseIqReceived)
        || take(this, stanza, &ConnectedToMeetingIq::isConnectedToMeetingIq, &Manager::connectedToMeetingIqReceived)
        || take(this, stanza, &ConnectionRefusedIq::isConnectionRefusedIq, &Manager::connectionRefusedIqReceived)
        || take(this, stanza, &ConnectToMeetingIq::isConnectToMeetingIq, &Manager::connectToMeetingIqReceived)
        || take(this, stanza, &ConnectToVelmoraNotificationIq::isConnectToVelmoraNotificationIq,
                &Manager::connectToVelmoraNotificationIqReceived)
        || take(this, stanza, &DisconnectBcastToDisplayIq::isDisconnectBcastToDisplayIq,
                &Manager::disconnectBcastToDisplayIqReceived)
        || take(this, stanza, &DisconnectBcastToDisplayResponseIq::isDisconnectBcastToDisplayResponseIq,
                &Manager::disconnectBcastToDisplayResponseIqReceived)
        || take(this, stanza, &DisconnectedBcastToDisplayIq::isDisconnectedBcastToDisplayIq,
                &Manager::disconnectedBcastToDisplayIqReceived)
        || take(this, stanza, &DisconnectedBcastToDisplayResponseIq::isDisconnectedBcastToDisplayResponseIq,
                &Manager::disconnectedBcastToDisplayResponseIqReceived)
        || take(this, stanza, &DisconnectFromMeetingIq::isDisconnectFromMeetingIq,
                &Manager::disconnectFromMeetingIqReceived)
        || take(this, stanza, &DropFromLobbyRequestIq::isDropFromLobbyRequestIq,
                &Manager::dropFromLobbyRequestIqReceived)
        || take(this, stanza, &EnableFileSharingIq::isEnableFileSharingIq, &Manager::enableFileSharingIqReceived)
        || take(this, stanza, &EndRemoteControlIq::isEndRemoteControlIq, &Manager::endRemoteControlIqReceived)
        || take(this, stanza, &EndRemoteControlResponseIq::isEndRemoteControlResponseIq,
                &Manager::endRemoteControlResponseIqReceived)
        || take(this, stanza, &GetCapabilitiesIq::isGetCapabilitiesIq, &Manager::getCapabilitiesIqReceived)
        || take(this, stanza, &HangUpIq::isHangUpIq, &Manager::hangUpIqReceived)
        || take(this, stanza, &LobbyUserAddIq::isLobbyUserAddIq, &Manager::lobbyUserAddIqReceived)
        || take(this, stanza, &LobbyUserRemoveIq::isLobbyUserRemoveIq, &Manager::lobbyUserRemoveIqReceived)
        || take(this, stanza, &MediaStreamLabelIq::isMediaStreamLabelIq, &Manager::mediaStreamLabelIqReceived)
        || take(this, stanza, &MuteMicIq::isMuteMicIq, &Manager::muteMicIqReceived)
        || take(this, stanza, &MuteScreenIq::isMuteScreenIq, &Manager::muteScreenIqReceived)
        || take(this, stanza, &PresentationIq::isPresentationIq, &Manager::presentationIqReceived)
        || take(this, stanza, &PresentationModeIq::isPresentationModeIq, &Manager::presentationModeIqReceived)
        || take(this, stanza, &RejectFileIq::isRejectFileIq, &Manager::rejectFileIqReceived)
        || take(this, stanza, &RemoteControlFinishedIq::isRemoteControlFinishedIq,
                &Manager::remoteControlFinishedIqReceived)
        || take(this, stanza, &ResultCapabilitiesIq::isResultCapabilitiesIq, &Manager::resultCapabilitiesIqReceived)
        || take(this, stanza, &SendFileIq::isSendFileIq, &Manager::sendFileIqReceived)
        || take(this, stanza, &SetConnectionStatusIq::isSetConnectionStatusIq, &Manager::setConnectionStatusIqReceived)
        || take(this, stanza, &SetScreenSizeIq::isSetScreenSizeIq, &Manager::setScreenSizeIqReceived)
        || take(this, stanza, &SetTeacherIq::isSetTeacherIq, &Manager::setTeacherIqReceived)
        || take(this, stanza, &ShareFileCancelIq::isShareFileCancelIq, &Manager::shareFileCancelIqReceived)
        || take(this, stanza, &ShareFileDownloadedIq::isShareFileDownloadedIq, &Manager::shareFileDownloadedIqReceived)
        || take(this, stanza, &ShareFileIq::isShareFileIq, &Manager::shareFileIqReceived)
        || take(this, stanza, &ShareFileResponseIq::isShareFileResponseIq, &Manager::shareFileResponseIqReceived)
        || take(this, stanza, &ShowActiveDisplayIq::isShowActiveDisplayIq, &Manager::showActiveDisplayIqReceived)
        || take(this, stanza, &TeacherInfoIq::isTeacherInfoIq, &Manager::teacherInfoIqReceived)
        || take(this, stanza, &TrackUuidIq::isTrackUuidIq, &Manager::trackUuidIqReceived)
        || take(this, stanza, &WebrtcNegotiationIq::isWebrtcNegotiationIq, &Manager::webrtcNegotiationIqReceived)
        || take(this, stanza, &ReceiverPreviewScreenIq::isReceiverPreviewScreenIq,
                &Manager::receiverPreviewScreenIqReceived)
        || take(this, stanza, &ModeratorPreviewScreenIq::isModeratorPreviewScreenIq,
                &Manager::moderatorPreviewScreenIqReceived);
}

} // namespace xmpp::iq
