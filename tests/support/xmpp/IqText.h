#pragma once

#include <QDomElement>
#include <QString>

class QXmppStanza;

namespace testsupport {

// The stanza as the XMPP library writes it on the wire.
QString stanzaToXml(const QXmppStanza &stanza);

// Namespace-aware parse of one element's text, as the XMPP library hands stanzas on.
// A null element when the text is not well-formed.
QDomElement parseXml(const QString &xml);

// Writes iq and parses the text into a fresh object of its type.
template<typename Iq>
Iq reparse(const Iq &iq)
{
    Iq copy;
    copy.parse(parseXml(stanzaToXml(iq)));
    return copy;
}

} // namespace testsupport
