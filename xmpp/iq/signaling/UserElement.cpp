/*
 * Converts user entries between XML attributes and objects, and compares and prints them. The base
 * class handles the client uid, and each derived class calls it first and then deals with its own
 * attributes. Lists of entries are read and written by the IQ classes, which call parse and toXml
 * once per entry.
 */
#include "xmpp/iq/signaling/UserElement.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *UserElement::ELEMENT_NAME = "user";
const char *UserElement::CLIENTUID_ATTR_NAME = "client-uid";
const char *LobbyUserElement::NAME_ATTR_NAME = "name";
const char *PresentationUserElement::POSITION_ATTR_NAME = "position";
const char *PresentationUserElement::MAXIMIZED_ATTR_NAME = "maximized";

void UserElement::parse(const QDomElement &element)
{
    // A missing attribute reads as an empty string, so a null element would wipe the uid without
    // this test.
    if (element.isNull())
        return;
    m_clientUID = element.attribute(CLIENTUID_ATTR_NAME);
}

bool UserElement::operator==(const UserElement &other) const
{
    return m_clientUID == other.m_clientUID;
}

void LobbyUserElement::parse(const QDomElement &element)
{
    // The base repeats this test for its own field only; without it here, a null element would
    // clear the name.
    if (element.isNull())
        return;
    UserElement::parse(element);
    m_name = element.attribute(NAME_ATTR_NAME);
}

void LobbyUserElement::toXml(QXmlStreamWriter *writer, bool ownElement) const
{
    if (ownElement)
        writer->writeStartElement(ELEMENT_NAME);
    // Attributes can be written only while the start tag is still open, so with ownElement false
    // the caller must not have written text or children yet.
    writeTextAttribute(writer, CLIENTUID_ATTR_NAME, clientUID());
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    if (ownElement)
        writer->writeEndElement();
}

bool LobbyUserElement::operator==(const UserElement &other) const
{
    const auto *lobbyUser = dynamic_cast<const LobbyUserElement *>(&other);
    // The base comparison is named explicitly to bypass virtual dispatch, which would lead
    // straight back here. The cast gives null for another kind of entry, so equal uids alone are
    // not enough.
    return lobbyUser && UserElement::operator==(other) && m_name == lobbyUser->m_name;
}

void PresentationUserElement::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    // The uid comes from the base; the position below goes through an unsigned value, so the text
    // 4294967295 is stored as -1.
    UserElement::parse(element);
    // Read unsigned as peers expect: a negative text reads as 0, and values above the
    // int range wrap.
    m_position = static_cast<int>(readUInt32(element.attribute(POSITION_ATTR_NAME)));
    m_maximized = readBool(element.attribute(MAXIMIZED_ATTR_NAME));
}

void PresentationUserElement::toXml(QXmlStreamWriter *writer, bool ownElement) const
{
    if (ownElement)
        writer->writeStartElement(ELEMENT_NAME);
    writeTextAttribute(writer, CLIENTUID_ATTR_NAME, clientUID());
    writeIntAttribute(writer, POSITION_ATTR_NAME, m_position);
    writeBoolAttribute(writer, MAXIMIZED_ATTR_NAME, m_maximized);
    if (ownElement)
        writer->writeEndElement();
}

bool PresentationUserElement::operator==(const UserElement &other) const
{
    const auto *presentationUser = dynamic_cast<const PresentationUserElement *>(&other);
    return presentationUser && UserElement::operator==(other) && m_position == presentationUser->m_position;
}

QDebug operator<<(QDebug debug, const UserElement &user)
{
    // Restores the caller's spacing settings on return, since nospace() changes the stream itself.
    // The overload is picked by static type: a lobby entry passed as a UserElement reference
    // prints its uid without the name.
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Client: \n";
    debug << "\tclientUid: " << user.clientUID() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const LobbyUserElement &user)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Client: \n";
    debug << "\tclientUid: " << user.clientUID() << "\n";
    debug << "\tclientName: " << user.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const PresentationUserElement &user)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    debug << "Client: \n";
    debug << "\tclientUid: " << user.clientUID() << "\n";
    debug << "\tposition: " << user.position() << "\n";
    debug << "\tmaximized: " << (user.maximized() ? "true" : "false") << "\n";
    return debug;
}

} // namespace xmpp::iq
