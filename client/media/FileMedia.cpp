/*
 * Extends a media item with file data and converts it to and from XML and JSON, with the base
 * class handling its own fields first. The size travels in both forms; the local URL is written to
 * JSON only, and neither parser here reads it. Parsing assigns the size directly, without emitting
 * filesizeChanged().
 */
#include "client/media/FileMedia.h"

#include "xmpp/iq/common/IqXml.h"

#include <QJsonValue>

namespace corvane::media {

const QString FileMedia::MEDIA_FILESIZE = QStringLiteral("fileSize");
const QString FileMedia::LOCAL_URL = QStringLiteral("localUrl");

FileMedia::FileMedia(QObject *parent)
    : Media(parent)
{
}

FileMedia::FileMedia(const QString &name, quint32 filesize, const QString &owner, const QString &ownerId,
                     MediaType type, MediaStatus status, QObject *parent)
    : Media(name, type, status, owner, ownerId, parent)
    , m_filesize(filesize)
{
}

void FileMedia::setFilesize(quint32 filesize)
{
    setAndNotify(this, m_filesize, filesize, &FileMedia::filesizeChanged);
}

void FileMedia::setUploadingSize(quint32 uploadingSize)
{
    setAndNotify(this, m_uploadingSize, uploadingSize, &FileMedia::uploadingSizeChanged);
}

void FileMedia::setLocalUrl(const QString &localUrl)
{
    setAndNotify(this, m_localUrl, localUrl, &FileMedia::localUrlChanged);
}

void FileMedia::parseElementFromChild(const QDomElement &element)
{
    if (element.isNull())
        return;
    Media::parseElementFromChild(element);
    m_filesize = xmpp::iq::readUInt32(element.attribute(MEDIA_FILESIZE));
}

void FileMedia::parseMessage(const QJsonObject &object)
{
    Media::parseMessage(object);
    // An empty object leaves the current size in place instead of resetting it.
    if (object.isEmpty())
        return;
    // The whole unsigned range, as in the XML form: files of 2 GiB and more keep their size.
    m_filesize = jsonUInt32(object.value(MEDIA_FILESIZE));
}

QJsonObject FileMedia::toJson() const
{
    QJsonObject object = Media::toJson();
    // Widened to signed 64 bits, since a size such as 3000000000 does not fit a 32-bit int.
    object.insert(MEDIA_FILESIZE, qint64(m_filesize));
    object.insert(LOCAL_URL, m_localUrl);
    return object;
}

void FileMedia::addXmlElements(QXmlStreamWriter *writer) const
{
    Media::addXmlElements(writer);
    // An attribute can be written only while the start tag is open, so this must precede any child
    // element.
    xmpp::iq::writeUIntAttribute(writer, MEDIA_FILESIZE, m_filesize);
}

} // namespace corvane::media
