#pragma once

#include "xmpp/iq/media/MediaCommandIqs.h"
#include "xmpp/iq/media/MediaItemIqs.h"

#include <QXmppClientExtension.h>

namespace xmpp::iq {

// Recognises incoming media-control IQs and hands each on as its typed signal. It
// neither filters by IQ type nor replies. Items carried by an IQ live while the
// receivers run (see ParsedMediaItems).
class XMPPMediaManager : public QXmppClientExtension
{
    Q_OBJECT

public:
    XMPPMediaManager();

    QStringList discoveryFeatures() const override;
    bool handleStanza(const QDomElement &stanza) override;

    // Registers every IQ class of the family, so that receivers on other threads get
    // them queued. Safe to call again.
    static void registerMetaTypes();

Q_SIGNALS:
    void addMediaIqReceived(const xmpp::iq::AddMediaIq &iq);
    void backMediaIqReceived(const xmpp::iq::BackMediaIq &iq);
    void cancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &iq);
    void cancelMediaIqReceived(const xmpp::iq::CancelMediaIq &iq);
    void downloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &iq);
    void forwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &iq);
    void mediaAddedIqReceived(const xmpp::iq::MediaAddedIq &iq);
    void mediaErrorIqReceived(const xmpp::iq::MediaErrorIq &iq);
    void mediaListIqReceived(const xmpp::iq::MediaListIq &iq);
    void muteMediaIqReceived(const xmpp::iq::MuteMediaIq &iq);
    void pauseMediaIqReceived(const xmpp::iq::PauseMediaIq &iq);
    void playMediaIqReceived(const xmpp::iq::PlayMediaIq &iq);
    void removeMediaIqReceived(const xmpp::iq::RemoveMediaIq &iq);
    void stopMediaIqReceived(const xmpp::iq::StopMediaIq &iq);
};

} // namespace xmpp::iq
