/*
 * Gives tests the wire form of a stanza and a way back: a stanza is serialised into memory, and
 * text is parsed into a DOM element with namespace processing on.
 */
#include "tests/support/xmpp/IqText.h"

#include <QBuffer>
#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QXmppStanza.h>

namespace testsupport {

QString stanzaToXml(const QXmppStanza &stanza)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    stanza.toXml(&writer);
    return QString::fromUtf8(bytes);
}

QDomElement parseXml(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml, true))
        return QDomElement();
    return document.documentElement();
}

} // namespace testsupport
