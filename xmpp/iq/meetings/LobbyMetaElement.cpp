/*
 * Reads and writes the lobby block that sits inside the meetings head, with its entries handled by
 * LobbyMemberElement. parse is given the parent and finds the block itself, while toXml writes the
 * whole block into whatever element is open. The stored size and the list are independent, and
 * nothing here brings them into line.
 */
#include "xmpp/iq/meetings/LobbyMetaElement.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const LobbyMetaElement::ELEMENT_NAME = "lobby-meta";
const char *const LobbyMetaElement::MEETINGID_ATTR_NAME = "meeting-id";
const char *const LobbyMetaElement::SIZE_ELEMENT_NAME = "size";
const char *const LobbyMetaElement::MEMBERS_ELEMENT_NAME = "members";

LobbyMetaElement::LobbyMetaElement() = default;

void LobbyMetaElement::parse(const QDomElement &parent)
{
    const QDomElement meta = firstChildNamed(parent, QString::fromLatin1(ELEMENT_NAME));
    if (meta.isNull())
        return;
    m_meetingId = meta.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    const QDomElement size = firstChildNamed(meta, QString::fromLatin1(SIZE_ELEMENT_NAME));
    // Without a size child the earlier number stays, which is 0 on a fresh object.
    if (!size.isNull())
        m_size = readInt32(size.text());
    const QDomElement members = firstChildNamed(meta, QString::fromLatin1(MEMBERS_ELEMENT_NAME));
    for (QDomElement entry = firstChildNamed(members, QString::fromLatin1(LobbyMemberElement::ELEMENT_NAME));
         !entry.isNull(); entry = entry.nextSiblingElement()) {
        // A new object is needed for each entry. LobbyMemberElement::parse keeps the old name when
        // there is no name child, so a reused object would pass one entry's name on to the next.
        LobbyMemberElement member{QString(), QString(), QString()};
        member.parse(entry);
        m_members.append(member);
    }
}

void LobbyMetaElement::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    // Writes the stored number, not the list's length: a size of 5 with two members gives 5 here
    // and two entries below.
    writer->writeTextElement(QString::fromLatin1(SIZE_ELEMENT_NAME), QString::number(m_size));
    if (!m_members.isEmpty()) {
        writer->writeStartElement(QString::fromLatin1(MEMBERS_ELEMENT_NAME));
        for (const LobbyMemberElement &member : m_members)
            member.toXml(writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

QDebug operator<<(QDebug debug, const LobbyMetaElement &meta)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Lobby meta: " << '\n';
    // A size of 0 and an empty meeting id are left out of the output.
    if (meta.size() != 0)
        debug << "  size: " << meta.size() << '\n';
    if (!meta.meetingId().isEmpty())
        debug << "  meetingId: " << meta.meetingId() << '\n';
    for (const LobbyMemberElement &member : meta.members())
        debug << "  member: " << member.name() << ' ' << member.clientJid() << ' ' << member.joinTs() << '\n';
    return debug;
}

} // namespace xmpp::iq
