/*
 * Carries custom XMPP IQs between a QXmpp client and the rest of the program, using nine manager
 * extensions kept in raw member pointers. createManagers has to fill those pointers before
 * addExtensions and makeConnections use them, and both of these also need m_client; deleteManagers
 * empties the pointers again. An incoming IQ travels from a manager's signal to a slot here, which
 * looks at the stanza type and either drops the IQ or emits it as a signal of XMPPClient. Outgoing
 * IQs go straight to sendPacket. Error answers to requests recorded in m_pendingRequests take
 * their own path through onIqReceived.
 */
#include "xmpp/client/XMPPClient.h"

#include "xmpp/iq/commands/CommandsManagers.h"
#include "xmpp/iq/common/StanzaAddress.h"
#include "xmpp/iq/media/XMPPMediaManager.h"

#include <QDebug>
#include <QPointer>

// The IQ managers: their creation and registration, the connections, the type filter
// of each received IQ and its re-emission, and the senders.

namespace xmpp {

namespace {

// In XMPP, get and set are the two request types, while result and error are answers to them.
// Filtering on this pair keeps an answer that carries the same payload element as a request from
// being handled as a new request.
bool isGetOrSet(const QXmppIq &iq)
{
    return iq.type() == QXmppIq::Get || iq.type() == QXmppIq::Set;
}

// Taking the pointer by reference lets one body serve every manager type and overwrite the member
// itself. An empty slot is simply filled; a filled one loses its old manager first, so the pointer
// has to be null or valid on entry, never uninitialised.
template<typename Manager>
void replaceManager(Manager *&slot, QObject *client)
{
    if (slot) {
        // The null signal and null method act as wildcards, so every connection from the old
        // manager to the client goes at once, whatever makeConnections set up. Doing this before
        // the delete means that nothing emitted during destruction can reach the client.
        QObject::disconnect(slot, nullptr, client, nullptr);
        delete slot;
    }
    // The new manager has no parent and no connections yet. Until addExtensions hands it to the
    // library client, the slot is the only thing that refers to it.
    slot = new Manager();
}

} // namespace

// Gives each slot a new, unconnected manager. Connections belong to the manager object and not to
// the slot, so after each call the new managers need addExtensions and makeConnections again
// before an IQ can reach the slots below.
void XMPPClient::createManagers()
{
    replaceManager(m_meetingsManager, this);
    replaceManager(m_signalingManager, this);
    replaceManager(m_mediaManager, this);
    replaceManager(m_addDeviceRequestManager, this);
    replaceManager(m_addDeviceConfirmationManager, this);
    replaceManager(m_rebootManager, this);
    replaceManager(m_updateManager, this);
    replaceManager(m_getDeviceInfoRequestManager, this);
    replaceManager(m_setDeviceInfoRequestManager, this);
}

// Registration makes the library client the parent of each manager, so it would destroy them
// together with itself. The member pointers are raw and would not notice, which is why
// deleteManagers has to run while m_client still exists. QXmpp offers an incoming stanza to its
// extensions in their list order and stops at the first one that claims it, so the order of these
// calls matters if two managers ever recognise the same element.
void XMPPClient::addExtensions()
{
    m_client->addExtension(m_meetingsManager);
    m_client->addExtension(m_signalingManager);
    m_client->addExtension(m_mediaManager);
    m_client->addExtension(m_addDeviceRequestManager);
    m_client->addExtension(m_addDeviceConfirmationManager);
    m_client->addExtension(m_rebootManager);
    m_client->addExtension(m_updateManager);
    m_client->addExtension(m_getDeviceInfoRequestManager);
    m_client->addExtension(m_setDeviceInfoRequestManager);
}

// Can be called repeatedly: each slot is null afterwards, so a second call finds nothing to do.
// Deletion is immediate and not deferred to the event loop, so this must not run from a slot that
// was called by one of these managers, as the manager would vanish beneath its own emission.
void XMPPClient::deleteManagers()
{
    // Last slot first, each taken out of the library client before it goes, so the
    // library never holds a deleted extension.
    auto remove = [this](auto *&manager) {
        // Covers both a call before createManagers and a repeated call, provided the members start
        // out null.
        if (!manager)
            return;
        // Only connections that end in this object are cut here. Those from the manager to other
        // receivers last until its destructor drops them.
        disconnect(manager, nullptr, this, nullptr);
        // QXmpp's removeExtension destroys the extension it finds, so the raw pointer may dangle
        // after that call. The QPointer is taken while the object is still alive and turns null by
        // itself when the object dies, which tells the two outcomes apart.
        QPointer<QObject> guard(manager);
        if (m_client)
            m_client->removeExtension(manager);
        // If the library has already destroyed the manager, guard is null and deleting null does
        // nothing. If m_client was null, or the manager had never been registered, guard still
        // points to it and this delete frees it. Deleting the raw pointer instead would free a
        // registered manager twice.
        delete guard.data();
        // The lambda receives the member by reference, so this clears the member itself and not a
        // local copy.
        manager = nullptr;
    };
    remove(m_setDeviceInfoRequestManager);
    remove(m_getDeviceInfoRequestManager);
    remove(m_updateManager);
    remove(m_rebootManager);
    remove(m_addDeviceConfirmationManager);
    remove(m_addDeviceRequestManager);
    remove(m_mediaManager);
    remove(m_signalingManager);
    remove(m_meetingsManager);
}

// Needs m_client and all nine managers to exist. These connections are not unique ones, so a
// second call on the same objects would make each slot run twice for one signal, and a media
// request would then be acknowledged twice. Signal and slot are given as member pointers, so
// mismatched parameter types fail at compile time. With sender and receiver in one thread, a slot
// runs inside the manager's emission, and the IQ reference is valid just for that call.
void XMPPClient::makeConnections()
{
    using namespace xmpp::iq;

    connect(m_client, &QXmppClient::connected, this, &XMPPClient::onConnected);
    // The connected signal has two slots in this object. Qt calls them in the order they were
    // connected, so onConnected has finished before onLinkUp starts; swapping the two lines would
    // swap that order.
    connect(m_client, &QXmppClient::connected, this, &XMPPClient::onLinkUp);
    connect(m_client, &QXmppClient::disconnected, this, &XMPPClient::onDisconnected);
    connect(m_client, &QXmppClient::loggerChanged, this, &XMPPClient::onLoggerChanged);
    connect(m_client, &QXmppClient::messageReceived, this, &XMPPClient::onMessageReceived);
    connect(m_client, &QXmppClient::presenceReceived, this, &XMPPClient::onPresenceReceived);
    // This is the library's general IQ signal, with the plain QXmppIq type. The slot uses it just
    // for error answers to pending requests; the typed IQs arrive through the manager signals
    // connected further down.
    connect(m_client, &QXmppClient::iqReceived, this, &XMPPClient::onIqReceived);
    connect(m_client, &QXmppClient::sslErrors, this, &XMPPClient::onSSLErrors);
    connect(m_client, &QXmppClient::stateChanged, this, &XMPPClient::onStateChanged);
    // As with connected, two slots share one signal, and onStateChanged runs ahead of
    // onLinkStateChanged.
    connect(m_client, &QXmppClient::stateChanged, this, &XMPPClient::onLinkStateChanged);
    connect(m_client, &QXmppLoggable::logMessage, this, &XMPPClient::onLogMessage);
    connect(m_client, &QXmppClient::error, this, &XMPPClient::onError);

    // Meetings family; join-lobby, exit-lobby and rejected-from-lobby IQs that reach a
    // client are taken by the manager and end there.
    connect(m_meetingsManager, &XMPPMeetingsManager::meetingErrorIqReceived, this, &XMPPClient::onMeetingErrorIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::createMeetingIqReceived, this, &XMPPClient::onCreateMeetingIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::meetingCreatedIqReceived, this, &XMPPClient::onMeetingCreatedIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::terminateMeetingIqReceived, this, &XMPPClient::onTerminateMeetingIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::meetingTerminatedIqReceived, this, &XMPPClient::onMeetingTerminatedIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::requestReceiverJidIqReceived, this, &XMPPClient::onRequestReceiverJidIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::receiverJidIqReceived, this, &XMPPClient::onReceiverJidIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::lobbyJoinedIqReceived, this, &XMPPClient::onLobbyJoinedIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::lobbyExitedIqReceived, this, &XMPPClient::onLobbyExitedIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::dropFromLobbyIqReceived, this, &XMPPClient::onDropFromLobbyIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::droppedFromLobbyIqReceived, this, &XMPPClient::onDroppedFromLobbyIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::requestLobbyMetaIqReceived, this, &XMPPClient::onRequestLobbyMetaIqReceived);
    connect(m_meetingsManager, &XMPPMeetingsManager::lobbyMetaIqReceived, this, &XMPPClient::onLobbyMetaIqReceived);

    // Session-signalling family.
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::connectToMeetingIqReceived, this, &XMPPClient::onConnectToMeetingIqReceived);
    // A new IQ kind in this family needs a line here, a slot that filters on the stanza type and a
    // signal of XMPPClient to emit; without the connection, the manager's signal would not reach
    // the slot and the IQ would be dropped without a trace.
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::connectionRefusedIqReceived, this, &XMPPClient::onConnectionRefusedIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::connectedToMeetingIqReceived, this, &XMPPClient::onConnectedToMeetingIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::connectToVelmoraNotificationIqReceived, this, &XMPPClient::onConnectToVelmoraNotificationIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::setScreenSizeIqReceived, this, &XMPPClient::onSetScreenSizeIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::disconnectFromMeetingIqReceived, this, &XMPPClient::onDisconnectFromMeetingIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::setTeacherIqReceived, this, &XMPPClient::onSetTeacherIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::setConnectionStatusIqReceived, this, &XMPPClient::onSetConnectionStatusIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::becomeActiveDisplayIqReceived, this, &XMPPClient::onBecomeActiveDisplayIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::becomeActiveDisplayResponseIqReceived, this, &XMPPClient::onBecomeActiveDisplayResponseIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::beginRemoteControlIqReceived, this, &XMPPClient::onBeginRemoteControlIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::endRemoteControlIqReceived, this, &XMPPClient::onEndRemoteControlIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::remoteControlFinishedIqReceived, this, &XMPPClient::onRemoteControlFinishedIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::showActiveDisplayIqReceived, this, &XMPPClient::onShowActiveDisplayIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::activeDisplayCameraStatusIqReceived, this, &XMPPClient::onActiveDisplayCameraStatusIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::muteScreenIqReceived, this, &XMPPClient::onMuteScreenIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::muteMicIqReceived, this, &XMPPClient::onMuteMicIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::cameraActivatedIqReceived, this, &XMPPClient::onCameraActivatedIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::enableFileSharingIqReceived, this, &XMPPClient::onEnableFileSharingIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::shareFileIqReceived, this, &XMPPClient::onShareFileIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::shareFileResponseIqReceived, this, &XMPPClient::onShareFileResponseIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::shareFileDownloadedIqReceived, this, &XMPPClient::onShareFileDownloadedIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::airplayRotateIqReceived, this, &XMPPClient::onAirplayRotateIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::webrtcNegotiationIqReceived, this, &XMPPClient::onWebrtcNegotiationIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::callUpIqReceived, this, &XMPPClient::onCallUpIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::hangUpIqReceived, this, &XMPPClient::onHangUpIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::acceptCallIqReceived, this, &XMPPClient::onAcceptCallIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::trackUuidIqReceived, this, &XMPPClient::onTrackUuidIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::clearDrawingsIqReceived, this, &XMPPClient::onClearDrawingsIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::shareFileCancelIqReceived, this, &XMPPClient::onShareFileCancelIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::mediaStreamLabelIqReceived, this, &XMPPClient::onMediaStreamLabelIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::sendFileIqReceived, this, &XMPPClient::onSendFileIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::acceptFileIqReceived, this, &XMPPClient::onAcceptFileIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::rejectFileIqReceived, this, &XMPPClient::onRejectFileIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::cancelSendFileIqReceived, this, &XMPPClient::onCancelSendFileIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::cancelReceiveFileIqReceived, this, &XMPPClient::onCancelReceiveFileIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::presentationModeIqReceived, this, &XMPPClient::onPresentationModeIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::getCapabilitiesIqReceived, this, &XMPPClient::onGetCapabilitiesIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::teacherInfoIqReceived, this, &XMPPClient::onTeacherInfoIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::clientInfoIqReceived, this, &XMPPClient::onClientInfoIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::dropFromLobbyRequestIqReceived, this, &XMPPClient::onDropFromLobbyRequestIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::lobbyUserAddIqReceived, this, &XMPPClient::onLobbyUserAddIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::lobbyUserRemoveIqReceived, this, &XMPPClient::onLobbyUserRemoveIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::connectBcastToDisplayIqReceived, this, &XMPPClient::onConnectBcastToDisplayIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::disconnectBcastToDisplayIqReceived, this, &XMPPClient::onDisconnectBcastToDisplayIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::disconnectedBcastToDisplayIqReceived, this, &XMPPClient::onDisconnectedBcastToDisplayIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::receiverPreviewScreenIqReceived, this, &XMPPClient::onReceiverPreviewScreenIqReceived);
    // The slots behind this and the next four response connections accept results only, unlike the
    // other slots of the family, so the type the peer puts on its answer decides whether it gets
    // through.
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::beginRemoteControlResponseIqReceived, this, &XMPPClient::onBeginRemoteControlResponseIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::endRemoteControlResponseIqReceived, this, &XMPPClient::onEndRemoteControlResponseIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::connectBcastToDisplayResponseIqReceived, this, &XMPPClient::onConnectBcastToDisplayResponseIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::disconnectBcastToDisplayResponseIqReceived, this, &XMPPClient::onDisconnectBcastToDisplayResponseIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::disconnectedBcastToDisplayResponseIqReceived, this, &XMPPClient::onDisconnectedBcastToDisplayResponseIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::presentationIqReceived, this, &XMPPClient::onPresentationIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::moderatorPreviewScreenIqReceived, this, &XMPPClient::onModeratorPreviewScreenIqReceived);
    connect(m_signalingManager, &XMPPVelmoraSignalingManager::resultCapabilitiesIqReceived, this, &XMPPClient::onResultCapabilitiesIqReceived);

    // Media family.
    connect(m_mediaManager, &XMPPMediaManager::addMediaIqReceived, this, &XMPPClient::onAddMediaIqReceived);
    // Most slots of this family send a reply before they emit. Connecting one of these signals a
    // second time would therefore also show on the wire, as a duplicate result.
    connect(m_mediaManager, &XMPPMediaManager::backMediaIqReceived, this, &XMPPClient::onBackMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::cancelDownloadIqReceived, this, &XMPPClient::onCancelDownloadIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::cancelMediaIqReceived, this, &XMPPClient::onCancelMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::downloadMediaIqReceived, this, &XMPPClient::onDownloadMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::forwardMediaIqReceived, this, &XMPPClient::onForwardMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::mediaAddedIqReceived, this, &XMPPClient::onMediaAddedIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::mediaErrorIqReceived, this, &XMPPClient::onMediaErrorIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::mediaListIqReceived, this, &XMPPClient::onMediaListIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::muteMediaIqReceived, this, &XMPPClient::onMuteMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::pauseMediaIqReceived, this, &XMPPClient::onPauseMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::playMediaIqReceived, this, &XMPPClient::onPlayMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::removeMediaIqReceived, this, &XMPPClient::onRemoveMediaIqReceived);
    connect(m_mediaManager, &XMPPMediaManager::stopMediaIqReceived, this, &XMPPClient::onStopMediaIqReceived);

    // Receiver-device commands.
    connect(m_addDeviceRequestManager, &AddDeviceRequestManager::addDeviceRequestIqReceived, this,
            &XMPPClient::onAddDeviceRequestIqReceived);
    connect(m_addDeviceConfirmationManager, &AddDeviceConfirmationManager::addDeviceConfirmationIqReceived, this,
            &XMPPClient::onAddDeviceConfirmationtIqReceived);
    connect(m_rebootManager, &RebootManager::rebootIqReceived, this, &XMPPClient::onRebootIqReceived);
    connect(m_updateManager, &UpdateManager::updateIqReceived, this, &XMPPClient::onUpdateIqReceived);
    connect(m_getDeviceInfoRequestManager, &GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived, this,
            &XMPPClient::onGetDeviceInfoRequestIqReceived);
    connect(m_setDeviceInfoRequestManager, &SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived, this,
            &XMPPClient::onSetDeviceInfoRequestIqReceived);
}

// Drops results and errors silently and emits the rest unchanged, without replying to the sender.
// Iq is deduced from both arguments, so pairing an IQ with a signal that takes another IQ class
// does not compile. The body is defined in this source file, ahead of its uses, and so can be
// instantiated just from here.
template<typename Iq>
void XMPPClient::forwardGetOrSet(const Iq &iq, void (XMPPClient::*signal)(const Iq &))
{
    // Q_EMIT expands to nothing; the line is an ordinary call through a member pointer, and the
    // parentheses around this->*signal are required because the call operator binds more tightly.
    // Listeners connected directly have run by the time it returns.
    if (isGetOrSet(iq))
        Q_EMIT(this->*signal)(iq);
}

// A media request is acknowledged here, with an empty IQ of its class, before it is
// handed on; the acknowledgement is sent whatever becomes of the request.
template<typename Iq>
void XMPPClient::acknowledgeAndForward(const Iq &iq, void (XMPPClient::*signal)(const Iq &))
{
    // This check also stops acknowledgements from bouncing. A set from A to B is answered with a
    // result; when that result reaches A and A runs the same code, it fails the check here, so A
    // neither replies to it nor emits it.
    if (!isGetOrSet(iq))
        return;
    // A default-constructed IQ of the same class, so none of the request's field values travel
    // back; just id, type and the two addresses are filled in.
    Iq ack;
    // The requester matches an answer to its request by id, so the acknowledgement takes over the
    // id of the request, passed through safeStanzaId first.
    ack.setId(xmpp::iq::safeStanzaId(iq.id()));
    // Has to be set explicitly: a QXmppIq starts out as a get unless its class chooses otherwise,
    // and a get would look like a new request to the peer.
    ack.setType(QXmppIq::Result);
    // Sender and recipient change places: a request from A to B gives an acknowledgement from B to
    // A.
    ack.setFrom(iq.to());
    ack.setTo(iq.from());
    // Sent ahead of the emission, so a listener that takes long or replies itself cannot get in
    // before the acknowledgement. The returned value is not looked at, so the request is handed on
    // even when sending failed.
    sendPacket(ack);
    // Listeners get the original request and not the acknowledgement. The result has already been
    // sent, so a later failure in a listener has to be reported by a separate IQ.
    Q_EMIT(this->*signal)(iq);
}

// Turns an error answer into a call of processErrorIQ for the action that was waiting on it. Three
// checks come first: the stanza is an error, its id is pending, and it comes from the meetings
// service. An error that fails one of them leaves m_pendingRequests as it was.
void XMPPClient::onIqReceived(const QXmppIq &iq)
{
    // Gets, sets and results end here and do not remove their id from m_pendingRequests; this slot
    // clears entries for errors alone.
    if (iq.type() != QXmppIq::Error)
        return;
    // Also catches a repeated error: the first copy removes the id further down, so the second
    // finds no entry and is not processed again.
    if (!m_pendingRequests.contains(iq.id()))
        return;
    // An id alone does not prove who answered, so the sender is checked before the entry is taken.
    // Suppose a request is pending and an error with its id arrives from some other address: the
    // entry stays, and the real answer from the service can still be matched later.
    if (!isFromMeetingsService(iq)) {
        qDebug() << Q_FUNC_INFO << "error answer to a pending request from another sender ignored:" << iq.from();
        return;
    }
    const int code = iq.error().code();
    qWarning() << Q_FUNC_INFO << "Error code:" << code;
    // Looks up the action and removes the entry in one step. Removing it before processErrorIQ
    // runs means that a new request made from there does not meet the old entry. With code 404,
    // for example, the call becomes processErrorIQ(action, 404), with the action that was stored
    // under this id.
    const MEETING_ACTION action = m_pendingRequests.take(iq.id());
    processErrorIQ(action, code);
}

// Session-signalling family. Requests and notices pass as get or set; the answers of
// remote control and broadcast pass as results only; presentation, moderator preview and
// capabilities pass as anything but an error. Acknowledging them is the messenger's job.

void XMPPClient::onConnectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &iq)
{
    // The pattern for most slots below: a result or error of this class stops here, and a get or
    // set goes out through the client's signal of the matching name with no reply sent.
    forwardGetOrSet(iq, &XMPPClient::connectToMeetingIqReceived);
}

void XMPPClient::onConnectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::connectionRefusedIqReceived);
}

void XMPPClient::onConnectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::connectedToMeetingIqReceived);
}

void XMPPClient::onConnectToVelmoraNotificationIqReceived(const xmpp::iq::ConnectToVelmoraNotificationIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::connectToVelmoraNotificationIqReceived);
}

void XMPPClient::onSetScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::setScreenSizeIqReceived);
}

void XMPPClient::onDisconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::disconnectFromMeetingIqReceived);
}

void XMPPClient::onSetTeacherIqReceived(const xmpp::iq::SetTeacherIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::setTeacherIqReceived);
}

void XMPPClient::onSetConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::setConnectionStatusIqReceived);
}

void XMPPClient::onBecomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::becomeActiveDisplayIqReceived);
}

// Despite being a response, this one has to arrive as a get or set. A peer that sends it as a
// result, as the remote-control responses require, would see it dropped here.
void XMPPClient::onBecomeActiveDisplayResponseIqReceived(const xmpp::iq::BecomeActiveDisplayResponseIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::becomeActiveDisplayResponseIqReceived);
}

void XMPPClient::onBeginRemoteControlIqReceived(const xmpp::iq::BeginRemoteControlIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::beginRemoteControlIqReceived);
}

void XMPPClient::onEndRemoteControlIqReceived(const xmpp::iq::EndRemoteControlIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::endRemoteControlIqReceived);
}

// A notice of its own and not the answer to endRemoteControl, hence the request filter here, while
// onEndRemoteControlResponseIqReceived accepts just results.
void XMPPClient::onRemoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::remoteControlFinishedIqReceived);
}

void XMPPClient::onShowActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::showActiveDisplayIqReceived);
}

void XMPPClient::onActiveDisplayCameraStatusIqReceived(const xmpp::iq::ActiveDisplayCameraStatusIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::activeDisplayCameraStatusIqReceived);
}

void XMPPClient::onMuteScreenIqReceived(const xmpp::iq::MuteScreenIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::muteScreenIqReceived);
}

void XMPPClient::onMuteMicIqReceived(const xmpp::iq::MuteMicIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::muteMicIqReceived);
}

void XMPPClient::onCameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::cameraActivatedIqReceived);
}

void XMPPClient::onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::enableFileSharingIqReceived);
}

void XMPPClient::onShareFileIqReceived(const xmpp::iq::ShareFileIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::shareFileIqReceived);
}

// Like becomeActiveDisplayResponse, this response travels as a request stanza, and a result of
// this class is ignored.
void XMPPClient::onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::shareFileResponseIqReceived);
}

void XMPPClient::onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::shareFileDownloadedIqReceived);
}

void XMPPClient::onAirplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::airplayRotateIqReceived);
}

void XMPPClient::onWebrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::webrtcNegotiationIqReceived);
}

void XMPPClient::onCallUpIqReceived(const xmpp::iq::CallUpIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::callUpIqReceived);
}

// The filter matters for commands like this: if a peer answers a hang-up sent from here with a
// result carrying the same element, that answer must not be taken for a hang-up by the peer.
void XMPPClient::onHangUpIqReceived(const xmpp::iq::HangUpIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::hangUpIqReceived);
}

void XMPPClient::onAcceptCallIqReceived(const xmpp::iq::AcceptCallIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::acceptCallIqReceived);
}

void XMPPClient::onTrackUuidIqReceived(const xmpp::iq::TrackUuidIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::trackUuidIqReceived);
}

void XMPPClient::onClearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::clearDrawingsIqReceived);
}

void XMPPClient::onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::shareFileCancelIqReceived);
}

void XMPPClient::onMediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::mediaStreamLabelIqReceived);
}

void XMPPClient::onSendFileIqReceived(const xmpp::iq::SendFileIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::sendFileIqReceived);
}

void XMPPClient::onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::acceptFileIqReceived);
}

void XMPPClient::onRejectFileIqReceived(const xmpp::iq::RejectFileIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::rejectFileIqReceived);
}

void XMPPClient::onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::cancelSendFileIqReceived);
}

void XMPPClient::onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::cancelReceiveFileIqReceived);
}

void XMPPClient::onPresentationModeIqReceived(const xmpp::iq::PresentationModeIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::presentationModeIqReceived);
}

// The question and its answer are separate classes with different filters: the question passes as
// get or set here, and the answer goes through onResultCapabilitiesIqReceived, which also lets
// results pass.
void XMPPClient::onGetCapabilitiesIqReceived(const xmpp::iq::GetCapabilitiesIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::getCapabilitiesIqReceived);
}

void XMPPClient::onTeacherInfoIqReceived(const xmpp::iq::TeacherInfoIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::teacherInfoIqReceived);
}

void XMPPClient::onClientInfoIqReceived(const xmpp::iq::ClientInfoIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::clientInfoIqReceived);
}

void XMPPClient::onDropFromLobbyRequestIqReceived(const xmpp::iq::DropFromLobbyRequestIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::dropFromLobbyRequestIqReceived);
}

void XMPPClient::onLobbyUserAddIqReceived(const xmpp::iq::LobbyUserAddIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::lobbyUserAddIqReceived);
}

void XMPPClient::onLobbyUserRemoveIqReceived(const xmpp::iq::LobbyUserRemoveIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::lobbyUserRemoveIqReceived);
}

// The client's signals for the broadcast family have no Iq in their names, unlike the manager's
// signals and the slots, so searching for the manager's name does not find them.
void XMPPClient::onConnectBcastToDisplayIqReceived(const xmpp::iq::ConnectBcastToDisplayIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::connectBcastToDisplayReceived);
}

void XMPPClient::onDisconnectBcastToDisplayIqReceived(const xmpp::iq::DisconnectBcastToDisplayIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::disconnectBcastToDisplayReceived);
}

// DisconnectedBcastToDisplayIq and DisconnectBcastToDisplayIq are distinct classes with distinct
// signals, and each has its own response class as well; the names differ by two letters, so take
// care when editing either one.
void XMPPClient::onDisconnectedBcastToDisplayIqReceived(const xmpp::iq::DisconnectedBcastToDisplayIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::disconnectedBcastToDisplayReceived);
}

void XMPPClient::onReceiverPreviewScreenIqReceived(const xmpp::iq::ReceiverPreviewScreenIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::receiverPreviewScreenIqReceived);
}

// Here the type test is the reverse of the request filter: a result is emitted, while a get, set
// or error of this class is dropped without a log line. A refusal sent as an error stanza
// therefore does not show up through this signal.
void XMPPClient::onBeginRemoteControlResponseIqReceived(const xmpp::iq::BeginRemoteControlResponseIq &iq)
{
    if (iq.type() == QXmppIq::Result)
        Q_EMIT beginRemoteControlResponseIqReceived(iq);
}

void XMPPClient::onEndRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &iq)
{
    if (iq.type() == QXmppIq::Result)
        Q_EMIT endRemoteControlResponseIqReceived(iq);
}

void XMPPClient::onConnectBcastToDisplayResponseIqReceived(const xmpp::iq::ConnectBcastToDisplayResponseIq &iq)
{
    if (iq.type() == QXmppIq::Result)
        Q_EMIT connectBcastToDisplayResponseReceived(iq);
}

void XMPPClient::onDisconnectBcastToDisplayResponseIqReceived(const xmpp::iq::DisconnectBcastToDisplayResponseIq &iq)
{
    if (iq.type() == QXmppIq::Result)
        Q_EMIT disconnectBcastToDisplayResponseReceived(iq);
}

// Answers the disconnected notice, not the disconnect request, whose answer is handled by the slot
// just above.
void XMPPClient::onDisconnectedBcastToDisplayResponseIqReceived(const xmpp::iq::DisconnectedBcastToDisplayResponseIq &iq)
{
    if (iq.type() == QXmppIq::Result)
        Q_EMIT disconnectedBcastToDisplayResponseReceived(iq);
}

// The same class serves as request and as answer, so gets, sets and results all leave through one
// signal. A listener that has to tell them apart must look at iq.type().
void XMPPClient::onPresentationIqReceived(const xmpp::iq::PresentationIq &iq)
{
    if (iq.type() != QXmppIq::Error)
        Q_EMIT presentationIqReceived(iq);
}

// Gets, sets and results are not told apart here either, and no acknowledgement is sent for any of
// them.
void XMPPClient::onModeratorPreviewScreenIqReceived(const xmpp::iq::ModeratorPreviewScreenIq &iq)
{
    if (iq.type() != QXmppIq::Error)
        Q_EMIT moderatorPreviewScreenIqReceived(iq);
}

void XMPPClient::onResultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &iq)
{
    // The one slot of this family that logs an error before dropping it. The message holds neither
    // the sender nor the error code, and the listeners of the signal are not told.
    if (iq.type() == QXmppIq::Error) {
        qWarning() << "Error receiving result capabilities message.";
        return;
    }
    Q_EMIT resultCapabilitiesIqReceived(iq);
}

// Media family.

void XMPPClient::onAddMediaIqReceived(const xmpp::iq::AddMediaIq &iq)
{
    // Unlike most media requests, this one is not acknowledged here. The MediaAddedIq class, which
    // is accepted as a result further down, gives a listener a way to answer with content in place
    // of an empty result.
    forwardGetOrSet(iq, &XMPPClient::addMediaIqReceived);
}

void XMPPClient::onBackMediaIqReceived(const xmpp::iq::BackMediaIq &iq)
{
    // For a set from A to B, B sends a result back to A and then emits backMediaIqReceived. For a
    // result or error, nothing is sent and nothing is emitted.
    acknowledgeAndForward(iq, &XMPPClient::backMediaIqReceived);
}

void XMPPClient::onCancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::cancelDownloadIqReceived);
}

void XMPPClient::onCancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::cancelMediaIqReceived);
}

void XMPPClient::onDownloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::downloadMediaIqReceived);
}

void XMPPClient::onForwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::forwardMediaIqReceived);
}

// Accepts just results, so it is treated as an answer: it is not acknowledged, and a MediaAddedIq
// sent as a get or set is dropped.
void XMPPClient::onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq)
{
    if (iq.type() == QXmppIq::Result)
        Q_EMIT mediaAddedIqReceived(iq);
}

// The exclusion is of results, not errors, the opposite of the presentation slots: a media error
// may arrive as a set or as an error stanza, and both are emitted. No acknowledgement is sent, not
// even for a get or set.
void XMPPClient::onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq)
{
    if (iq.type() != QXmppIq::Result)
        Q_EMIT mediaErrorIqReceived(iq);
}

// The list has to arrive as a get or set to be seen. The empty MediaListIq that goes back as the
// acknowledgement is a result, so a peer with the same filter does not mistake it for an empty
// list.
void XMPPClient::onMediaListIqReceived(const xmpp::iq::MediaListIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::mediaListIqReceived);
}

void XMPPClient::onMuteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::muteMediaIqReceived);
}

void XMPPClient::onPauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::pauseMediaIqReceived);
}

// The peer's result means that the request arrived, not that playback began: it is sent before any
// listener of playMediaIqReceived has run.
void XMPPClient::onPlayMediaIqReceived(const xmpp::iq::PlayMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::playMediaIqReceived);
}

void XMPPClient::onRemoveMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::removeMediaIqReceived);
}

void XMPPClient::onStopMediaIqReceived(const xmpp::iq::StopMediaIq &iq)
{
    acknowledgeAndForward(iq, &XMPPClient::stopMediaIqReceived);
}

// Receiver-device commands.

void XMPPClient::onAddDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &iq)
{
    // The device commands use the plain forwarder, so no acknowledgement leaves from here. A
    // listener that wants to answer finds the id and the sender in the IQ it receives.
    forwardGetOrSet(iq, &XMPPClient::addDeviceRequestIqReceived);
}

// Both the request and its confirmation have to come as get or set; a confirmation sent as a
// result is not emitted.
void XMPPClient::onAddDeviceConfirmationtIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::addDeviceConfirmationIqReceived);
}

// Without the type filter, a peer's result that repeats the reboot element would be emitted as a
// fresh reboot command.
void XMPPClient::onRebootIqReceived(const xmpp::iq::RebootIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::rebootIqReceived);
}

void XMPPClient::onUpdateIqReceived(const xmpp::iq::UpdateIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::updateIqReceived);
}

// The emitted IQ is the request alone; no device information is collected or returned at this
// level.
void XMPPClient::onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::getDeviceInfoRequestIqReceived);
}

void XMPPClient::onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::setDeviceInfoRequestIqReceived);
}

// Senders of the session-signalling family.

bool XMPPClient::connectToMeeting(const xmpp::iq::ConnectToMeetingIq &iq)
{
    // This and the senders that follow pass the IQ on unchanged and return what sendPacket
    // reports. They do not set or check the type, id or recipient, so the caller has to prepare
    // those. The type matters most, since a peer that filters as the slots above do drops an IQ of
    // the wrong type without telling the sender. Nor do they record the id in m_pendingRequests
    // themselves.
    return sendPacket(iq);
}

bool XMPPClient::connectionRefused(const xmpp::iq::ConnectionRefusedIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::connectedToMeeting(const xmpp::iq::ConnectedToMeetingIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::connectToVelmoraNotification(const xmpp::iq::ConnectToVelmoraNotificationIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::setScreenSize(const xmpp::iq::SetScreenSizeIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::disconnectFromMeeting(const xmpp::iq::DisconnectFromMeetingIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::setTeacher(const xmpp::iq::SetTeacherIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::setConnectionStatus(const xmpp::iq::SetConnectionStatusIq &iq)
{
    return sendPacket(iq);
}

// Sends the same class in the same way as clientInfo further down; the two are interchangeable,
// and a change made to one is needed in the other as well.
bool XMPPClient::sendClientInfo(const xmpp::iq::ClientInfoIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::becomeActiveDisplay(const xmpp::iq::BecomeActiveDisplayIq &iq)
{
    return sendPacket(iq);
}

// Should go out as a get or set, because the matching slot ignores results.
bool XMPPClient::becomeActiveDisplayResponse(const xmpp::iq::BecomeActiveDisplayResponseIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::beginRemoteControl(const xmpp::iq::BeginRemoteControlIq &iq)
{
    return sendPacket(iq);
}

// The caller has to set the type to result. Left at another type, the IQ is still sent and the
// return value may still be true, yet onBeginRemoteControlResponseIqReceived on the other side
// would drop it.
bool XMPPClient::beginRemoteControlResponse(const xmpp::iq::BeginRemoteControlResponseIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::endRemoteControl(const xmpp::iq::EndRemoteControlIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::endRemoteControlResponse(const xmpp::iq::EndRemoteControlResponseIq &iq)
{
    return sendPacket(iq);
}

// Needs a get or set type, in contrast to endRemoteControlResponse just above, which needs a
// result.
bool XMPPClient::remoteControlFinished(const xmpp::iq::RemoteControlFinishedIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::showActiveDisplay(const xmpp::iq::ShowActiveDisplayIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::activeDisplayCameraStatus(const xmpp::iq::ActiveDisplayCameraStatusIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::muteScreen(const xmpp::iq::MuteScreenIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::muteMic(const xmpp::iq::MuteMicIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::cameraActivated(const xmpp::iq::CameraActivatedIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::enableFileSharing(const xmpp::iq::EnableFileSharingIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::shareFile(const xmpp::iq::ShareFileIq &iq)
{
    return sendPacket(iq);
}

// Follows the filter of its slot, which wants a get or set even though this is a response.
bool XMPPClient::shareFileResponse(const xmpp::iq::ShareFileResponseIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::shareFileDownloaded(const xmpp::iq::ShareFileDownloadedIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::airplayRotate(const xmpp::iq::AirplayRotateIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::webrtcNegotiation(const xmpp::iq::WebrtcNegotiationIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::callUp(const xmpp::iq::CallUpIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::hangUp(const xmpp::iq::HangUpIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::acceptCall(const xmpp::iq::AcceptCallIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::trackUuid(const xmpp::iq::TrackUuidIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::clearDrawings(const xmpp::iq::ClearDrawingsIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::shareFileCancel(const xmpp::iq::ShareFileCancelIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::mediaStreamLabel(const xmpp::iq::MediaStreamLabelIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::sendFile(const xmpp::iq::SendFileIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::acceptFile(const xmpp::iq::AcceptFileIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::rejectFile(const xmpp::iq::RejectFileIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::cancelSendFile(const xmpp::iq::CancelSendFileIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::cancelReceiveFile(const xmpp::iq::CancelReceiveFileIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::presentationMode(const xmpp::iq::PresentationModeIq &iq)
{
    return sendPacket(iq);
}

// Shares its IQ class and its body with resultPresentation. Nothing here marks the IQ as a
// request; that depends on the type the caller has set.
bool XMPPClient::presentation(const xmpp::iq::PresentationIq &iq)
{
    return sendPacket(iq);
}

// The name does not make the IQ a result: the caller sets that type beforehand. On arrival it
// comes out of the same signal as a presentation request.
bool XMPPClient::resultPresentation(const xmpp::iq::PresentationIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::getCapabilities(const xmpp::iq::GetCapabilitiesIq &iq)
{
    return sendPacket(iq);
}

// Can be sent with any type except error, since the receiving slot logs an error and drops it.
bool XMPPClient::resultCapabilities(const xmpp::iq::ResultCapabilitiesIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::clientInfo(const xmpp::iq::ClientInfoIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::teacherInfo(const xmpp::iq::TeacherInfoIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::lobbyUserAdd(const xmpp::iq::LobbyUserAddIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::lobbyUserRemove(const xmpp::iq::LobbyUserRemoveIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::dropFromLobbyRequest(const xmpp::iq::DropFromLobbyRequestIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::receiverPreviewScreen(const xmpp::iq::ReceiverPreviewScreenIq &iq)
{
    return sendPacket(iq);
}

// Gets through the receiving slot as a get, set or result, whereas receiverPreviewScreen just
// above has to be a get or set.
bool XMPPClient::moderatorPreviewScreen(const xmpp::iq::ModeratorPreviewScreenIq &iq)
{
    return sendPacket(iq);
}

// Senders of the media family.

bool XMPPClient::mediaList(const xmpp::iq::MediaListIq &iq)
{
    // Has to be sent as a get or set; the peer's slot then returns an empty result of the same
    // class before its listeners see the list.
    return sendPacket(iq);
}

// The receiving slot sends no automatic result for this one, so the sender should not count on an
// acknowledgement as it can with the other media commands.
bool XMPPClient::addMedia(const xmpp::iq::AddMediaIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::backMedia(const xmpp::iq::BackMediaIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::cancelDownload(const xmpp::iq::CancelDownloadIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::cancelMedia(const xmpp::iq::CancelMediaIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::downloadMedia(const xmpp::iq::DownloadMediaIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::forwardMedia(const xmpp::iq::ForwardMediaIq &iq)
{
    return sendPacket(iq);
}

// Has to carry the result type, as its slot lets nothing else through. To pair with an addMedia
// request it also needs that request's id, which the caller has to copy.
bool XMPPClient::mediaAdded(const xmpp::iq::MediaAddedIq &iq)
{
    return sendPacket(iq);
}

// Any type but result works here. Since media requests are acknowledged before they are acted on,
// this is the IQ that can report a failure found afterwards.
bool XMPPClient::mediaError(const xmpp::iq::MediaErrorIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::muteMedia(const xmpp::iq::MuteMediaIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::pauseMedia(const xmpp::iq::PauseMediaIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::playMedia(const xmpp::iq::PlayMediaIq &iq)
{
    return sendPacket(iq);
}

bool XMPPClient::removeMedia(const xmpp::iq::RemoveMediaIq &iq)
{
    return sendPacket(iq);
}

// The returned bool covers the local send alone. The peer's acknowledgement arrives later as a
// StopMediaIq of type result, and onStopMediaIqReceived drops it without emitting a signal.
bool XMPPClient::stopMedia(const xmpp::iq::StopMediaIq &iq)
{
    return sendPacket(iq);
}

} // namespace xmpp
