/*
 * Turns an incoming media IQ stanza into one typed Qt signal. handleStanza first turns away
 * whatever is no IQ or lies outside the media family, then offers the stanza to the member classes
 * one after another through takeIq. The first class that takes it ends the chain, and its lambda
 * emits the matching signal. The constructor registers the IQ classes with Qt's meta-type system,
 * so they are known before the first stanza arrives.
 */
#include "xmpp/iq/media/XMPPMediaManager.h"

#include "xmpp/iq/common/IqXml.h"

namespace xmpp::iq {

XMPPMediaManager::XMPPMediaManager()
{
    // Done on construction, before a receiver can connect to this object: a string-based queued
    // connection needs its argument types registered by name.
    registerMetaTypes();
}

void XMPPMediaManager::registerMetaTypes()
{
    // The names are spelled with their full namespace, as in the signal signatures, because
    // string-based connections look types up by that text. A new IQ class needs a line here, a
    // signal in the header and a takeIq step in handleStanza.
    qRegisterMetaType<AddMediaIq>("xmpp::iq::AddMediaIq");
    qRegisterMetaType<BackMediaIq>("xmpp::iq::BackMediaIq");
    qRegisterMetaType<CancelDownloadIq>("xmpp::iq::CancelDownloadIq");
    qRegisterMetaType<CancelMediaIq>("xmpp::iq::CancelMediaIq");
    qRegisterMetaType<DownloadMediaIq>("xmpp::iq::DownloadMediaIq");
    qRegisterMetaType<ForwardMediaIq>("xmpp::iq::ForwardMediaIq");
    qRegisterMetaType<MediaAddedIq>("xmpp::iq::MediaAddedIq");
    qRegisterMetaType<MediaErrorIq>("xmpp::iq::MediaErrorIq");
    qRegisterMetaType<MediaListIq>("xmpp::iq::MediaListIq");
    qRegisterMetaType<MuteMediaIq>("xmpp::iq::MuteMediaIq");
    qRegisterMetaType<PauseMediaIq>("xmpp::iq::PauseMediaIq");
    qRegisterMetaType<PlayMediaIq>("xmpp::iq::PlayMediaIq");
    qRegisterMetaType<RemoveMediaIq>("xmpp::iq::RemoveMediaIq");
    qRegisterMetaType<StopMediaIq>("xmpp::iq::StopMediaIq");
}

QStringList XMPPMediaManager::discoveryFeatures() const
{
    // One namespace stands for the whole family in service discovery; the members are told apart
    // only in handleStanza.
    return {MediaIq::NAMESPACE_VALUE};
}

// Returning true tells QXmpp that the stanza is dealt with, while false lets it go on to other
// handlers. A media IQ that none of the fourteen member tests accepts therefore also ends in
// false, with no signal emitted.
bool XMPPMediaManager::handleStanza(const QDomElement &stanza)
{
    // Every member's test begins with the family test.
    if (!isIqElement(stanza) || !MediaIq::isMediaIq(stanza))
        return false;
    // Alphabetical by class name: a head holding several members is taken as the first.
    return takeIq<AddMediaIq>(stanza, &AddMediaIq::isAddMediaIq,
                              [this](const AddMediaIq &iq) { Q_EMIT addMediaIqReceived(iq); })
        || takeIq<BackMediaIq>(stanza, &BackMediaIq::isBackMediaIq,
                               [this](const BackMediaIq &iq) { Q_EMIT backMediaIqReceived(iq); })
        || takeIq<CancelDownloadIq>(stanza, &CancelDownloadIq::isCancelDownloadIq,
                                    [this](const CancelDownloadIq &iq) { Q_EMIT cancelDownloadIqReceived(iq); })
        || takeIq<CancelMediaIq>(stanza, &CancelMediaIq::isCancelMediaIq,
                                 [this](const CancelMediaIq &iq) { Q_EMIT cancelMediaIqReceived(iq); })
        || takeIq<DownloadMediaIq>(stanza, &DownloadMediaIq::isDownloadMediaIq,
                                   [this](const DownloadMediaIq &iq) { Q_EMIT downloadMediaIqReceived(iq); })
        || takeIq<ForwardMediaIq>(stanza, &ForwardMediaIq::isForwardMediaIq,
                                  [this](const ForwardMediaIq &iq) { Q_EMIT forwardMediaIqReceived(iq); })
        || takeIq<MediaAddedIq>(stanza, &MediaAddedIq::isMediaAddedIq,
                                [this](const MediaAddedIq &iq) { Q_EMIT mediaAddedIqReceived(iq); })
        || takeIq<MediaErrorIq>(stanza, &MediaErrorIq::isMediaErrorIq,
                                [this](const MediaErrorIq &iq) { Q_EMIT mediaErrorIqReceived(iq); })
        || takeIq<MediaListIq>(stanza, &MediaListIq::isMediaListIq,
                               [this](const MediaListIq &iq) { Q_EMIT mediaListIqReceived(iq); })
        || takeIq<MuteMediaIq>(stanza, &MuteMediaIq::isMuteMediaIq,
                               [this](const MuteMediaIq &iq) { Q_EMIT muteMediaIqReceived(iq); })
        || takeIq<PauseMediaIq>(stanza, &PauseMediaIq::isPauseMediaIq,
                                [this](const PauseMediaIq &iq) { Q_EMIT pauseMediaIqReceived(iq); })
        || takeIq<PlayMediaIq>(stanza, &PlayMediaIq::isPlayMediaIq,
                               [this](const PlayMediaIq &iq) { Q_EMIT playMediaIqReceived(iq); })
        || takeIq<RemoveMediaIq>(stanza, &RemoveMediaIq::isRemoveMediaIq,
                                 [this](const RemoveMediaIq &iq) { Q_EMIT removeMediaIqReceived(iq); })
        || takeIq<StopMediaIq>(stanza, &StopMediaIq::isStopMediaIq,
                               [this](const StopMediaIq &iq) { Q_EMIT stopMediaIqReceived(iq); });
}

} // namespace xmpp::iq
