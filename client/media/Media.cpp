/*
 * Builds shared items from XML or JSON, turns them back into either form and signals changes to
 * their fields. A factory reads the type number, creates the matching class and then calls the
 * item's virtual parser. Later changes go through the setters, directly or by way of update(). For
 * XML output toXmlElementFromChild opens and closes the element around the virtual addXmlElements,
 * while toJson returns a whole object.
 */
#include "client/media/Media.h"

#include "client/media/FileMedia.h"
#include "client/media/VideoFile.h"
#include "client/media/WebMedia.h"
#include "xmpp/iq/common/IqXml.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace corvane::media {

const QString Media::ELEMENT_NAME = QStringLiteral("media");
const QString Media::MEDIA_ID = QStringLiteral("id");
const QString Media::MEDIA_TYPE = QStringLiteral("type");
const QString Media::MEDIA_STATUS = QStringLiteral("status");
const QString Media::MEDIA_ERROR_CODE = QStringLiteral("errorCode");
const QString Media::MEDIA_NAME = QStringLiteral("name");
const QString Media::MEDIA_OWNER = QStringLiteral("owner");
const QString Media::MEDIA_OWNER_ID = QStringLiteral("ownerId");
const QString Media::SEQUENCE = QStringLiteral("sequence");

static void registerMediaMetaTypes()
{
    qRegisterMetaType<MediaPtr>("corvane::media::MediaPtr");
    qRegisterMetaType<MediaPtrList>("corvane::media::MediaPtrList");
}
// Runs when the QCoreApplication object is created, so both types are registered before a queued
// connection has to copy them.
Q_COREAPP_STARTUP_FUNCTION(registerMediaMetaTypes)

int jsonInt32(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is checked before the cast because converting a double outside int's range is
    // undefined. 3.5 and 2147483648 both give 0, while -1 stays -1.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

quint32 jsonUInt32(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // 4294967295 is the largest value kept; 4294967296 and -1 give 0, so a negative number cannot
    // turn into a huge unsigned one.
    if (number != std::trunc(number) || number < 0 || number > std::numeric_limits<quint32>::max())
        return 0;
    return static_cast<quint32>(number);
}

Media::Media(QObject *parent)
    : QObject(parent)
{
}

Media::Media(const QString &name, MediaType type, MediaStatus status, const QString &owner, const QString &ownerId,
             QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_status(status)
    , m_name(name)
    , m_owner(owner)
    , m_ownerId(ownerId)
{
}

QUrl Media::url() const
{
    QUrl url(m_name, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("http"));
    return url;
}

void Media::setId(const QString &id)
{
    setAndNotify(this, m_id, id, &Media::idChanged);
}

void Media::setType(MediaType type)
{
    setAndNotify(this, m_type, type, &Media::typeChanged);
}

void Media::setStatus(MediaStatus status)
{
    setAndNotify(this, m_status, status, &Media::statusChanged);
}

void Media::setError(MediaError error)
{
    setAndNotify(this, m_error, error, &Media::errorChanged);
}

void Media::setName(const QString &name)
{
    // nameChanged also announces a new url, since url() is computed from the name at each call.
    setAndNotify(this, m_name, name, &Media::nameChanged);
}

void Media::setOwner(const QString &owner)
{
    setAndNotify(this, m_owner, owner, &Media::ownerChanged);
}

void Media::setOwnerId(const QString &ownerId)
{
    setAndNotify(this, m_ownerId, ownerId, &Media::ownerIdChanged);
}

void Media::setSequence(const QString &sequence)
{
    setAndNotify(this, m_sequence, sequence, &Media::sequenceChanged);
}

void Media::setDownloading(bool downloading)
{
    setAndNotify(this, m_downloading, downloading, &Media::downloadingChanged);
}

void Media::setCanceling(bool canceling)
{
    setAndNotify(this, m_canceling, canceling, &Media::cancelingChanged);
}

void Media::update(MediaPtr other)
{
    if (!other)
        return;
    // The setters emit one by one, so a slot on statusChanged still reads the old error. An item
    // parsed with a status other than StatusError carries NoError, so updating from it also clears
    // an earlier error.
    setId(other->id());
    setType(other->type());
    setStatus(other->status());
    setError(other->error());
    setName(other->name());
    setOwner(other->owner());
    setOwnerId(other->ownerId());
    setSequence(other->sequence());
}

static Media *newItemOfType(Media::MediaType type)
{
    // Switches on the plain number, as a peer can send one that no enumerator names: 42, or -1
    // (4294967295 as uint), reaches the default and gives a plain Media.
    switch (static_cast<uint>(type)) {
    case Media::TypeVideo:
        return new VideoFile();
    case Media::TypeAudio:
    case Media::TypeImage:
    case Media::TypeDocument:
    case Media::TypePDF:
    case Media::TypeZip:
        return new FileMedia();
    case Media::TypeWeb:
    case Media::TypeWebVideo:
        return new WebMedia();
    default:
        return new Media();
    }
}

MediaPtr Media::Create(const QDomElement &element)
{
    // QPointer only watches the item and never deletes it, so a caller that drops the result
    // without giving it a parent or deleting it leaks it.
    MediaPtr item = newItemOfType(getMediaType(element));
    // The call is virtual, so a VideoFile also gets its muted flag. getMediaType only chose the
    // class; Media's own parser is what stores the number in the item.
    item->parseElementFromChild(element);
    return item;
}

MediaPtr Media::Create(const QJsonObject &object)
{
    MediaPtr item = newItemOfType(getMediaType(object));
    item->parseMessage(object);
    return item;
}

Media::MediaType Media::getMediaType(const QDomElement &element)
{
    return static_cast<MediaType>(xmpp::iq::readInt32(element.attribute(MEDIA_TYPE)));
}

Media::MediaType Media::getMediaType(const QJsonObject &object)
{
    return static_cast<MediaType>(jsonInt32(object.value(MEDIA_TYPE)));
}

Media::MediaType Media::getMediaType(const QString &fileName)
{
    if (fileName.isEmpty())
        return TypeUnkown;
    // Without a dot lastIndexOf gives -1, so the cut starts at 0 and the whole name is compared.
    // "Plan.v2.PDF" yields "pdf" and so TypePDF; a name ending in a dot yields an empty extension
    // and TypeUnkown.
    const QString extension = fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    static const struct
    {
        QStringList extensions;
        MediaType type;
    } kTypes[] = {
        {{QStringLiteral("mp3"), QStringLiteral("wav")}, TypeAudio},
        {{QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"), QStringLiteral("xlsx"),
          QStringLiteral("ppt"), QStringLiteral("pptm"), QStringLiteral("pptx"), QStringLiteral("ppsx"),
          QStringLiteral("txt"), QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("odp")},
         TypeDocument},
        {{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")}, TypeImage},
        {{QStringLiteral("pdf")}, TypePDF},
        {{QStringLiteral("avi"), QStringLiteral("mov"), QStringLiteral("mkv"), QStringLiteral("mp4")}, TypeVideo},
        {{QStringLiteral("zip")}, TypeZip},
    };
    for (const auto &entry : kTypes) {
        if (entry.extensions.contains(extension))
            return entry.type;
    }
    return TypeUnkown;
}

int Media::wireType() const
{
    // TypeWebVideo (8) is sent as 3, so a peer reading it back sees TypeWeb; other numbers,
    // unknown ones included, go out unchanged.
    return m_type == TypeWebVideo ? int(TypeWeb) : int(m_type);
}

void Media::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(ELEMENT_NAME);
    // QXmlStreamWriter takes attributes only right after the start element, so an override must
    // write its own before any text or child element.
    addXmlElements(writer);
    writer->writeEndElement();
}

void Media::addXmlElements(QXmlStreamWriter *writer) const
{
    xmpp::iq::writeTextAttribute(writer, MEDIA_ID, m_id);
    xmpp::iq::writeIntAttribute(writer, MEDIA_TYPE, wireType());
    xmpp::iq::writeIntAttribute(writer, MEDIA_STATUS, m_status);
    // Written only with StatusError, to match the parser, which ignores a code that comes with
    // another status.
    if (m_status == StatusError)
        xmpp::iq::writeIntAttribute(writer, MEDIA_ERROR_CODE, m_error);
    xmpp::iq::writeTextAttribute(writer, MEDIA_NAME, m_name);
    xmpp::iq::writeTextAttribute(writer, MEDIA_OWNER, m_owner);
    xmpp::iq::writeTextAttribute(writer, MEDIA_OWNER_ID, m_ownerId);
    xmpp::iq::writeTextAttribute(writer, SEQUENCE, m_sequence);
}

void Media::parseElementFromChild(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_id = element.attribute(MEDIA_ID);
    m_type = static_cast<MediaType>(xmpp::iq::readInt32(element.attribute(MEDIA_TYPE)));
    m_status = static_cast<MediaStatus>(xmpp::iq::readInt32(element.attribute(MEDIA_STATUS)));
    m_error = m_status == StatusError
        ? static_cast<MediaError>(xmpp::iq::readInt32(element.attribute(MEDIA_ERROR_CODE)))
        : NoError;
    m_name = element.attribute(MEDIA_NAME);
    m_owner = element.attribute(MEDIA_OWNER);
    m_ownerId = element.attribute(MEDIA_OWNER_ID);
    m_sequence = element.attribute(SEQUENCE);
}

void Media::parseMessage(const QJsonObject &object)
{
    // Unlike a null XML element, an empty object is not skipped: a missing key, or a value that is
    // not a string, reads as an empty string and replaces the old one.
    m_id = object.value(MEDIA_ID).toString();
    m_type = static_cast<MediaType>(jsonInt32(object.value(MEDIA_TYPE)));
    m_status = static_cast<MediaStatus>(jsonInt32(object.value(MEDIA_STATUS)));
    // With StatusError and no usable code jsonInt32 gives 0, which is ErrorUnknown; with status 3
    // a code of 4 is dropped in favour of NoError.
    m_error = m_status == StatusError ? static_cast<MediaError>(jsonInt32(object.value(MEDIA_ERROR_CODE))) : NoError;
    m_name = object.value(MEDIA_NAME).toString();
    m_owner = object.value(MEDIA_OWNER).toString();
    m_ownerId = object.value(MEDIA_OWNER_ID).toString();
    m_sequence = object.value(SEQUENCE).toString();
}

QJsonObject Media::toJson() const
{
    return QJsonObject{
        {MEDIA_ID, m_id},
        {MEDIA_TYPE, wireType()},
        {MEDIA_STATUS, int(m_status)},
        {MEDIA_NAME, m_name},
        {MEDIA_OWNER, m_owner},
        {MEDIA_OWNER_ID, m_ownerId},
        {SEQUENCE, m_sequence},
    };
}

} // namespace corvane::media
