/*
 * Builds typed media IQs out of JSON signalling messages and turns a list of media items back into
 * JSON. The conversions stack three file-local templates: one fills in the two session ids, the
 * next adds the media id, and the last also carries over the stanza id and type of an answer. Each
 * conversion to an IQ picks the layer its class needs and then sets the fields peculiar to it.
 * Nothing is kept between calls, and no conversion reports a failure.
 */
#include "client/media/xmpp/MediaSignalingUtils.h"

#include "xmpp/iq/common/StanzaAddress.h"

#include <QJsonValue>

namespace corvane::media {

namespace {

QString text(const QJsonObject &message, const char *key)
{
    // A missing key yields an undefined value, so it takes the same path as a value of another
    // type: the number 7 under "id" reads as empty text, not as "7".
    const QJsonValue value = message.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

template<typename Iq>
Iq withHead(const QJsonObject &message)
{
    Iq iq;
    iq.setFromUUID(text(message, FROM_JSON_FIELD));
    iq.setToUUID(text(message, TO_JSON_FIELD));
    return iq;
}

template<typename Iq>
Iq withMediaId(const QJsonObject &message)
{
    Iq iq = withHead<Iq>(message);
    iq.setMediaId(text(message, MEDIA_ID_JSON_FIELD));
    return iq;
}

// An answer keeps the id of the request it answers.
template<typename Iq>
Iq answer(const QJsonObject &message, QXmppIq::Type type)
{
    Iq iq = withMediaId<Iq>(message);
    const QString id = text(message, ID_JSON_FIELD);
    // A result or error must name the request it answers, so without an id the IQ keeps the id and
    // type its constructor gave it.
    if (!id.isEmpty()) {
        iq.setId(xmpp::iq::safeStanzaId(id));
        iq.setType(type);
    }
    return iq;
}

} // namespace

xmpp::iq::MediaListIq MediaSignalingUtils::mediaListToXMPP(const QJsonObject &message)
{
    auto iq = withHead<xmpp::iq::MediaListIq>(message);
    // A missing or non-array value becomes an empty array, and the IQ then carries only the head.
    // An entry that is not an object still reaches Media::Create(), as an empty object.
    const QJsonArray list = message.value(QLatin1String(MEDIA_LIST_JSON_FIELD)).toArray();
    for (const QJsonValue &item : list)
        iq.appendMedia(Media::Create(item.toObject()));
    return iq;
}

xmpp::iq::AddMediaIq MediaSignalingUtils::addMediaToXMPP(const QJsonObject &message)
{
    auto iq = withHead<xmpp::iq::AddMediaIq>(message);
    iq.setMedia(Media::Create(message.value(QLatin1String(MEDIA_JSON_FIELD)).toObject()));
    return iq;
}

xmpp::iq::MediaAddedIq MediaSignalingUtils::mediaAddedToXMPP(const QJsonObject &message)
{
    return answer<xmpp::iq::MediaAddedIq>(message, QXmppIq::Result);
}

xmpp::iq::MediaErrorIq MediaSignalingUtils::mediaErrorToXMPP(const QJsonObject &message)
{
    auto iq = answer<xmpp::iq::MediaErrorIq>(message, QXmppIq::Error);
    // The code is set whether or not the message had an id, while the error type above depends on
    // it.
    iq.setErrorCode(static_cast<Media::MediaError>(jsonInt32(message.value(QLatin1String(ERROR_CODE_JSON_FIELD)))));
    return iq;
}

xmpp::iq::MuteMediaIq MediaSignalingUtils::muteMediaToXMPP(const QJsonObject &message)
{
    auto iq = withMediaId<xmpp::iq::MuteMediaIq>(message);
    const QJsonValue muted = message.value(QLatin1String(MUTED_JSON_FIELD));
    // Only a JSON true mutes; the number 1 or the text "true" counts as false.
    iq.setMute(muted.isBool() && muted.toBool());
    return iq;
}

// A command without data of its own: the class of the IQ alone says what to do with the media id.
// The same holds for the functions from here to cancelDownloadToXMPP().
xmpp::iq::PlayMediaIq MediaSignalingUtils::playMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::PlayMediaIq>(message);
}

xmpp::iq::PauseMediaIq MediaSignalingUtils::pauseMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::PauseMediaIq>(message);
}

xmpp::iq::StopMediaIq MediaSignalingUtils::stopMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::StopMediaIq>(message);
}

xmpp::iq::ForwardMediaIq MediaSignalingUtils::forwardMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::ForwardMediaIq>(message);
}

xmpp::iq::BackMediaIq MediaSignalingUtils::backMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::BackMediaIq>(message);
}

xmpp::iq::RemoveMediaIq MediaSignalingUtils::removeMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::RemoveMediaIq>(message);
}

xmpp::iq::DownloadMediaIq MediaSignalingUtils::downloadMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::DownloadMediaIq>(message);
}

xmpp::iq::CancelMediaIq MediaSignalingUtils::cancelMediaToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::CancelMediaIq>(message);
}

xmpp::iq::CancelDownloadIq MediaSignalingUtils::cancelDownloadToXMPP(const QJsonObject &message)
{
    return withMediaId<xmpp::iq::CancelDownloadIq>(message);
}

QJsonArray MediaSignalingUtils::mediaListToJson(const MediaPtrList &list)
{
    QJsonArray array;
    for (const MediaPtr &item : list) {
        // Skipping null entries shifts the later ones: from a list of a, null and c, the item c
        // lands at index 1.
        if (item)
            array.append(item->toJson());
    }
    return array;
}

} // namespace corvane::media
