/*
 * Adds a description, a duration and a thumbnail path to a web link and carries them through both
 * of its forms, XML attributes and JSON. Each override calls WebMedia's version before it touches
 * these fields, and both forms share the same three key constants. Parsing assigns the fields
 * directly and emits none of the changed signals declared for them; the setters hand theirs to
 * setAndNotify.
 */
#include "client/media/VideoLinkMedia.h"

#include "xmpp/iq/common/IqXml.h"

#include <QJsonValue>

#include <limits>

namespace corvane::media {

const QString VideoLinkMedia::MEDIA_DESCRIPTION = QStringLiteral("description");
const QString VideoLinkMedia::MEDIA_DURATION = QStringLiteral("duration");
const QString VideoLinkMedia::MEDIA_THUMBNAIL_PATH = QStringLiteral("thumbnailpath");

VideoLinkMedia::VideoLinkMedia(QObject *parent)
    : WebMedia(parent)
{
}

VideoLinkMedia::VideoLinkMedia(const QString &name, const QString &url, const QString &owner, const QString &ownerId,
                               MediaStatus status, const QString &description, int duration,
                               const QString &thumbnailPath, QObject *parent)
    : WebMedia(name, url, owner, ownerId, status, parent)
    , m_description(description)
    , m_duration(duration)
    , m_thumbnailPath(thumbnailPath)
{
}

void VideoLinkMedia::setDescription(const QString &description)
{
    setAndNotify(this, m_description, description, &VideoLinkMedia::descriptionChanged);
}

void VideoLinkMedia::setDuration(int duration)
{
    setAndNotify(this, m_duration, duration, &VideoLinkMedia::durationChanged);
}

void VideoLinkMedia::setThumbnailPath(const QString &thumbnailPath)
{
    setAndNotify(this, m_thumbnailPath, thumbnailPath, &VideoLinkMedia::thumbnailPathChanged);
}

void VideoLinkMedia::parseElementFromChild(const QDomElement &element)
{
    // A null element leaves the item as it was, base fields included.
    if (element.isNull())
        return;
    WebMedia::parseElementFromChild(element);
    // A missing attribute reads as empty text, so parsing replaces an earlier description instead
    // of keeping it.
    m_description = element.attribute(MEDIA_DESCRIPTION);
    // A duration is never negative; a number beyond the field's range is not one.
    const uint duration = xmpp::iq::readUInt32(element.attribute(MEDIA_DURATION));
    // The value is read unsigned and checked before the cast: 2147483647 is kept, while 2147483648
    // would not fit an int and becomes 0.
    m_duration = duration <= uint(std::numeric_limits<int>::max()) ? int(duration) : 0;
    m_thumbnailPath = element.attribute(MEDIA_THUMBNAIL_PATH);
}

void VideoLinkMedia::parseMessage(const QJsonObject &object)
{
    WebMedia::parseMessage(object);
    // The base has already seen the object; stopping here keeps an empty one from wiping these
    // three fields.
    if (object.isEmpty())
        return;
    m_description = object.value(MEDIA_DESCRIPTION).toString();
    // Written as a number; decimal text is accepted too, as older writers sent it so.
    const QJsonValue duration = object.value(MEDIA_DURATION);
    m_duration = duration.isString() ? xmpp::iq::readInt32(duration.toString()) : jsonInt32(duration);
    m_thumbnailPath = object.value(MEDIA_THUMBNAIL_PATH).toString();
}

QJsonObject VideoLinkMedia::toJson() const
{
    QJsonObject object = WebMedia::toJson();
    // Inserted into the base's object, so a key here that matched a base key would replace its
    // value.
    object.insert(MEDIA_DESCRIPTION, m_description);
    object.insert(MEDIA_DURATION, m_duration);
    object.insert(MEDIA_THUMBNAIL_PATH, m_thumbnailPath);
    return object;
}

void VideoLinkMedia::addXmlElements(QXmlStreamWriter *writer) const
{
    WebMedia::addXmlElements(writer);
    xmpp::iq::writeTextAttribute(writer, MEDIA_DESCRIPTION, m_description);
    xmpp::iq::writeIntAttribute(writer, MEDIA_DURATION, m_duration);
    xmpp::iq::writeTextAttribute(writer, MEDIA_THUMBNAIL_PATH, m_thumbnailPath);
}

} // namespace corvane::media
