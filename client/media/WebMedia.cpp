/*
 * Adds the address to a shared item and carries it through the XML and JSON forms, after the base
 * class has handled its own fields.
 */
#include "client/media/WebMedia.h"

#include "xmpp/iq/common/IqXml.h"

#include <QJsonValue>

namespace corvane::media {

const QString WebMedia::MEDIA_URL = QStringLiteral("url");

WebMedia::WebMedia(QObject *parent)
    : Media(parent)
{
}

// The type starts as TypeWeb. Code that later learns the link is a video changes it with setType,
// as MediaManager does after looking at the host.
WebMedia::WebMedia(const QString &name, const QString &url, const QString &owner, const QString &ownerId,
                   MediaStatus status, QObject *parent)
    : Media(name, TypeWeb, status, owner, ownerId, parent)
    , m_url(url)
{
}

void WebMedia::setUrl(const QString &url)
{
    setAndNotify(this, m_url, url, &WebMedia::urlChanged);
}

void WebMedia::parseElementFromChild(const QDomElement &element)
{
    if (element.isNull())
        return;
    Media::parseElementFromChild(element);
    m_url = element.attribute(MEDIA_URL);
}

void WebMedia::parseMessage(const QJsonObject &object)
{
    Media::parseMessage(object);
    // An empty object keeps the present address; a filled one without the key clears it.
    if (object.isEmpty())
        return;
    m_url = object.value(MEDIA_URL).toString();
}

QJsonObject WebMedia::toJson() const
{
    QJsonObject object = Media::toJson();
    object.insert(MEDIA_URL, m_url);
    return object;
}

void WebMedia::addXmlElements(QXmlStreamWriter *writer) const
{
    Media::addXmlElements(writer);
    xmpp::iq::writeTextAttribute(writer, MEDIA_URL, m_url);
}

} // namespace corvane::media
