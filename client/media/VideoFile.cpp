/*
 * Adds a muted flag to a file item and carries it through the XML and JSON forms, each time after
 * FileMedia has handled its own part.
 */
#include "client/media/VideoFile.h"

#include "xmpp/iq/common/IqXml.h"

#include <QJsonValue>

namespace corvane::media {

const QString VideoFile::MEDIA_MUTED = QStringLiteral("muted");

VideoFile::VideoFile(QObject *parent)
    : FileMedia(parent)
{
}

VideoFile::VideoFile(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId, bool muted,
                     MediaStatus status, QObject *parent)
    : FileMedia(name, filesize, owner, ownerId, TypeVideo, status, parent)
    , m_muted(muted)
{
}

void VideoFile::parseElementFromChild(const QDomElement &element)
{
    // A null element must leave the flag as it was; past this point it would be read from an empty
    // attribute.
    if (element.isNull())
        return;
    FileMedia::parseElementFromChild(element);
    m_muted = xmpp::iq::readBool(element.attribute(MEDIA_MUTED));
}

void VideoFile::parseMessage(const QJsonObject &object)
{
    FileMedia::parseMessage(object);
    // An empty object keeps the current flag, whereas a filled one without the key, or with a
    // value that is not a boolean, sets it to false.
    if (object.isEmpty())
        return;
    m_muted = object.value(MEDIA_MUTED).toBool(false);
}

QJsonObject VideoFile::toJson() const
{
    QJsonObject object = FileMedia::toJson();
    object.insert(MEDIA_MUTED, m_muted);
    return object;
}

void VideoFile::addXmlElements(QXmlStreamWriter *writer) const
{
    FileMedia::addXmlElements(writer);
    xmpp::iq::writeBoolAttribute(writer, MEDIA_MUTED, m_muted);
}

} // namespace corvane::media
