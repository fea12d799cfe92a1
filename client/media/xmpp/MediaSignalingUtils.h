#pragma once

#include "client/media/Media.h"
#include "xmpp/iq/media/MediaCommandIqs.h"
#include "xmpp/iq/media/MediaItemIqs.h"

#include <QJsonArray>
#include <QJsonObject>

namespace corvane::media {

// Keys of the shared-media messages as the conversions below read them.
inline constexpr const char *FROM_JSON_FIELD = "from";
inline constexpr const char *TO_JSON_FIELD = "to";
inline constexpr const char *ID_JSON_FIELD = "id";
inline constexpr const char *MEDIA_ID_JSON_FIELD = "mediaId";
inline constexpr const char *MEDIA_JSON_FIELD = "media";
inline constexpr const char *MEDIA_LIST_JSON_FIELD = "mediaList";
inline constexpr const char *MUTED_JSON_FIELD = "muted";
inline constexpr const char *ERROR_CODE_JSON_FIELD = "errorCode";

// A shared-media message turned into its media IQ, one function per subject (the caller
// has chosen it by the message's "subject"). Each fills the head's session uids from
// "from" and "to" and the member's fields from the message; a missing key or one of
// another JSON type reads as an empty string, 0 or false. Stateless; main thread.
class MediaSignalingUtils
{
public:
    MediaSignalingUtils() = delete;

    // The items these two build have no parent and belong to the caller, who frees them
    // once the IQ has been written (the IQ holds only guarded pointers to them).
    static xmpp::iq::MediaListIq mediaListToXMPP(const QJsonObject &message);
    static xmpp::iq::AddMediaIq addMediaToXMPP(const QJsonObject &message);

    // An answer to an "addMedia": with a non-empty "id" the IQ takes that stanza id and
    // becomes a result ("mediaAdded") or an error ("mediaError").
    static xmpp::iq::MediaAddedIq mediaAddedToXMPP(const QJsonObject &message);
    static xmpp::iq::MediaErrorIq mediaErrorToXMPP(const QJsonObject &message);

    static xmpp::iq::MuteMediaIq muteMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::PlayMediaIq playMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::PauseMediaIq pauseMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::StopMediaIq stopMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::ForwardMediaIq forwardMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::BackMediaIq backMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::RemoveMediaIq removeMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::DownloadMediaIq downloadMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::CancelMediaIq cancelMediaToXMPP(const QJsonObject &message);
    static xmpp::iq::CancelDownloadIq cancelDownloadToXMPP(const QJsonObject &message);

    // The JSON form of each item still alive, in list order; gone items are left out.
    static QJsonArray mediaListToJson(const MediaPtrList &list);
};

} // namespace corvane::media
