#include "xmpp/client/XMPPClient.h"

#include "xmpp/iq/commands/CommandsManagers.h"
#include "xmpp/iq/media/XMPPMediaManager.h"

#include <QDebug>
#include <QPointer>

// The IQ managers: their creation and registration, the connections, the type filter
// of each received IQ and its re-emission, and the senders.

namespace xmpp {

namespace {

bool isGetOrSet(const QXmppIq &iq)
{
    return iq.type() == QXmppIq::Get || iq.type() == QXmppIq::Set;
}

template<typename Manager>
void replaceManager(Manager *&slot, QObject *client)
{
    if (slot) {
        QObject::disconnect(slot, nullptr, client, nullptr);
        delete slot;
    }
    slot = new Manager();
}

} // namespace

void XMPPClient::createManagers()
{
    replaceManager(m_meetingsManager, this);
    replaceManager(m_mediaManager, this);
    replaceManager(m_addDeviceRequestManager, this);
    replaceManager(m_addDeviceConfirmationManager, this);
    replaceManager(m_rebootManager, this);
    replaceManager(m_updateManager, this);
    replaceManager(m_getDeviceInfoRequestManager, this);
    replaceManager(m_setDeviceInfoRequestManager, this);
}

void XMPPClient::addExtensions()
{
    m_client->addExtension(m_meetingsManager);
    m_client->addExtension(m_mediaManager);
    m_client->addExtension(m_addDeviceRequestManager);
    m_client->addExtension(m_addDeviceConfirmationManager);
    m_client->addExtension(m_rebootManager);
    m_client->addExtension(m_updateManager);
    m_client->addExtension(m_getDeviceInfoRequestManager);
    m_client->addExtension(m_setDeviceInfoRequestManager);
}

void XMPPClient::deleteManagers()
{
    // Last slot first, each taken out of the library client before it goes, so the
    // library never holds a deleted extension.
    auto remove = [this](auto *&manager) {
        if (!manager)
            return;
        disconnect(manager, nullptr, this, nullptr);
        QPointer<QObject> guard(manager);
        if (m_client)
            m_client->removeExtension(manager);
        delete guard.data();
        manager = nullptr;
    };
    remove(m_setDeviceInfoRequestManager);
    remove(m_getDeviceInfoRequestManager);
    remove(m_updateManager);
    remove(m_rebootManager);
    remove(m_addDeviceConfirmationManager);
    remove(m_addDeviceRequestManager);
    remove(m_mediaManager);
    remove(m_meetingsManager);
}

void XMPPClient::makeConnections()
{
    using namespace xmpp::iq;

    connect(m_client, &QXmppClient::connected, this, &XMPPClient::onConnected);
    connect(m_client, &QXmppClient::connected, this, &XMPPClient::onLinkUp);
    connect(m_client, &QXmppClient::disconnected, this, &XMPPClient::onDisconnected);
    connect(m_client, &QXmppClient::loggerChanged, this, &XMPPClient::onLoggerChanged);
    connect(m_client, &QXmppClient::messageReceived, this, &XMPPClient::onMessageReceived);
    connect(m_client, &QXmppClient::presenceReceived, this, &XMPPClient::onPresenceReceived);
    connect(m_client, &QXmppClient::iqReceived, this, &XMPPClient::onIqReceived);
    connect(m_client, &QXmppClient::sslErrors, this, &XMPPClient::onSSLErrors);
    connect(m_client, &QXmppClient::stateChanged, this, &XMPPClient::onStateChanged);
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

    // Media family.
    connect(m_mediaManager, &XMPPMediaManager::addMediaIqReceived, this, &XMPPClient::onAddMediaIqReceived);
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

template<typename Iq>
void XMPPClient::forwardGetOrSet(const Iq &iq, void (XMPPClient::*signal)(const Iq &))
{
    if (isGetOrSet(iq))
        Q_EMIT(this->*signal)(iq);
}

// A media request is acknowledged here, with an empty IQ of its class, before it is
// handed on; the acknowledgement is sent whatever becomes of the request.
template<typename Iq>
void XMPPClient::acknowledgeAndForward(const Iq &iq, void (XMPPClient::*signal)(const Iq &))
{
    if (!isGetOrSet(iq))
        return;
    Iq ack;
    ack.setId(iq.id());
    ack.setType(QXmppIq::Result);
    ack.setFrom(iq.to());
    ack.setTo(iq.from());
    sendPacket(ack);
    Q_EMIT(this->*signal)(iq);
}

void XMPPClient::onIqReceived(const QXmppIq &iq)
{
    if (iq.type() != QXmppIq::Error)
        return;
    if (!m_pendingRequests.contains(iq.id()))
        return;
    if (!isFromMeetingsService(iq)) {
        qDebug() << Q_FUNC_INFO << "error answer to a pending request from another sender ignored:" << iq.from();
        return;
    }
    const int code = iq.error().code();
    qWarning() << Q_FUNC_INFO << "Error code:" << code;
    const MEETING_ACTION action = m_pendingRequests.take(iq.id());
    processErrorIQ(action, code);
}

// Media family.

void XMPPClient::onAddMediaIqReceived(const xmpp::iq::AddMediaIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::addMediaIqReceived);
}

void XMPPClient::onBackMediaIqReceived(const xmpp::iq::BackMediaIq &iq)
{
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

void XMPPClient::onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq)
{
    if (iq.type() == QXmppIq::Result)
        Q_EMIT mediaAddedIqReceived(iq);
}

void XMPPClient::onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq)
{
    if (iq.type() != QXmppIq::Result)
        Q_EMIT mediaErrorIqReceived(iq);
}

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
    forwardGetOrSet(iq, &XMPPClient::addDeviceRequestIqReceived);
}

void XMPPClient::onAddDeviceConfirmationtIqReceived(const xmpp::iq::AddDeviceConfirmationIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::addDeviceConfirmationIqReceived);
}

void XMPPClient::onRebootIqReceived(const xmpp::iq::RebootIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::rebootIqReceived);
}

void XMPPClient::onUpdateIqReceived(const xmpp::iq::UpdateIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::updateIqReceived);
}

void XMPPClient::onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::getDeviceInfoRequestIqReceived);
}

void XMPPClient::onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &iq)
{
    forwardGetOrSet(iq, &XMPPClient::setDeviceInfoRequestIqReceived);
}

// Senders of the media family.

bool XMPPClient::mediaList(const xmpp::iq::MediaListIq &iq)
{
    return sendPacket(iq);
}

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

bool XMPPClient::mediaAdded(const xmpp::iq::MediaAddedIq &iq)
{
    return sendPacket(iq);
}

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

bool XMPPClient::stopMedia(const xmpp::iq::StopMediaIq &iq)
{
    return sendPacket(iq);
}

} // namespace xmpp
