/*
 * Converts one lobby entry between its XML element and three plain strings. LobbyMetaElement
 * drives it: its parse hands over one element at a time, and its toXml lets the entry write itself
 * inside the list. No value is checked or converted on either path.
 */
#include "xmpp/iq/meetings/LobbyMemberElement.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const LobbyMemberElement::ELEMENT_NAME = "member";
const char *const LobbyMemberElement::CLIENTJID_ATTR_NAME = "client-jid";
const char *const LobbyMemberElement::JOINTS_ATTR_NAME = "join-ts";
const char *const LobbyMemberElement::NAME_ELEMENT_NAME = "name";

LobbyMemberElement::LobbyMemberElement(const QString &name, const QString &clientJid, const QString &joinTs)
    : m_name(name)
    , m_clientJid(clientJid)
    , m_joinTs(joinTs)
{
}

void LobbyMemberElement::parse(const QDomElement &member)
{
    m_clientJid = member.attribute(QString::fromLatin1(CLIENTJID_ATTR_NAME));
    m_joinTs = member.attribute(QString::fromLatin1(JOINTS_ATTR_NAME));
    // The name is child text, not an attribute. Without the child the earlier name stays, while an
    // empty child replaces it with an empty string.
    const QDomElement name = firstChildNamed(member, QString::fromLatin1(NAME_ELEMENT_NAME));
    if (!name.isNull())
        m_name = name.text();
}

void LobbyMemberElement::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(CLIENTJID_ATTR_NAME), m_clientJid);
    writeTextAttribute(writer, QString::fromLatin1(JOINTS_ATTR_NAME), m_joinTs);
    writeTextElement(writer, QString::fromLatin1(NAME_ELEMENT_NAME), m_name);
    writer->writeEndElement();
}

QDebug operator<<(QDebug debug, const LobbyMemberElement &member)
{
    // nospace and noquote change the caller's stream, so the saver puts its settings back on
    // return.
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Lobby member: " << '\n'
                              << "  name: " << member.name() << '\n'
                              << "  clientJid: " << member.clientJid() << '\n'
                              << "  joinTs: " << member.joinTs() << '\n';
    return debug;
}

} // namespace xmpp::iq
