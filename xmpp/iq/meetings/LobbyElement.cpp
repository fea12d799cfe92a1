/*
 * Reads, writes and prints the optional lobby size nested in a meeting element.
 */
#include "xmpp/iq/meetings/LobbyElement.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const LobbyElement::ELEMENT_NAME = "lobby";
const char *const LobbyElement::SIZE_ELEMENT_NAME = "size";

LobbyElement::LobbyElement(const int &size)
    : m_size(size)
{
}

void LobbyElement::parse(const QDomElement &parent)
{
    const QDomElement lobby = firstChildNamed(parent, QString::fromLatin1(ELEMENT_NAME));
    // A missing lobby element leads to a null size element too, so the one check below covers both
    // cases.
    const QDomElement size = firstChildNamed(lobby, QString::fromLatin1(SIZE_ELEMENT_NAME));
    if (!size.isNull())
        m_size = readInt32(size.text());
}

void LobbyElement::toXml(QXmlStreamWriter *writer) const
{
    // Only 0 is skipped: 5 is written as a size of 5, and a negative value would be written too. A
    // reader that finds no element keeps the size it had.
    if (m_size == 0)
        return;
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writer->writeTextElement(QString::fromLatin1(SIZE_ELEMENT_NAME), QString::number(m_size));
    writer->writeEndElement();
}

QDebug operator<<(QDebug debug, const LobbyElement &lobby)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Lobby: " << '\n' << "  size: " << lobby.size() << '\n';
    return debug;
}

} // namespace xmpp::iq
