#include "xmpp/iq/signaling/RemoteControlIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *BeginRemoteControlIq::ELEMENT_NAME = "begin-remote-control";

BeginRemoteControlIq::BeginRemoteControlIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool BeginRemoteControlIq::isBeginRemoteControlIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME);
}

// The request carries nothing but the head.
void BeginRemoteControlIq::parseElementFromChild(const QDomElement &element)
{
    parseMemberElement(element, ELEMENT_NAME);
}

void BeginRemoteControlIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    closeMember(writer);
}

bool BeginRemoteControlIq::operator==(const BeginRemoteControlIq &other) const
{
    return headEquals(other);
}

QDebug operator<<(QDebug debug, const BeginRemoteControlIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Begin Remote Control");
    return debug;
}

const char *EndRemoteControlIq::ELEMENT_NAME = "end-remote-control";

EndRemoteControlIq::EndRemoteControlIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool EndRemoteControlIq::isEndRemoteControlIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME);
}

// The request carries nothing but the head.
void EndRemoteControlIq::parseElementFromChild(const QDomElement &element)
{
    parseMemberElement(element, ELEMENT_NAME);
}

void EndRemoteControlIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    closeMember(writer);
}

bool EndRemoteControlIq::operator==(const EndRemoteControlIq &other) const
{
    return headEquals(other);
}

QDebug operator<<(QDebug debug, const EndRemoteControlIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "End Remote Control");
    return debug;
}

const char *BeginRemoteControlResponseIq::ELEMENT_NAME = "begin-remote-control-response";
const char *BeginRemoteControlResponseIq::VALUE_ATTR_NAME = "value";

// Answers travel as results.
BeginRemoteControlResponseIq::BeginRemoteControlResponseIq()
    : VelmoraSignalingIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool BeginRemoteControlResponseIq::isBeginRemoteControlResponseIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void BeginRemoteControlResponseIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void BeginRemoteControlResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool BeginRemoteControlResponseIq::operator==(const BeginRemoteControlResponseIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const BeginRemoteControlResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Begin Remote Control Response");
    debug << "value: " << (iq.value() ? "true" : "false") << "\n";
    return debug;
}

const char *EndRemoteControlResponseIq::ELEMENT_NAME = "end-remote-control-response";
const char *EndRemoteControlResponseIq::VALUE_ATTR_NAME = "value";

// Answers travel as results.
EndRemoteControlResponseIq::EndRemoteControlResponseIq()
    : VelmoraSignalingIq(QXmppIq::Result, QDateTime::currentDateTime())
{
}

bool EndRemoteControlResponseIq::isEndRemoteControlResponseIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void EndRemoteControlResponseIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void EndRemoteControlResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool EndRemoteControlResponseIq::operator==(const EndRemoteControlResponseIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

QDebug operator<<(QDebug debug, const EndRemoteControlResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "End Remote Control Response");
    debug << "value: " << (iq.value() ? "true" : "false") << "\n";
    return debug;
}

const char *RemoteControlFinishedIq::ELEMENT_NAME = "remote-control-finished";
const char *RemoteControlFinishedIq::REASON_ATTR_NAME = "reason";

RemoteControlFinishedIq::RemoteControlFinishedIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool RemoteControlFinishedIq::isRemoteControlFinishedIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {REASON_ATTR_NAME});
}

void RemoteControlFinishedIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_reason = readInt32(member.attribute(REASON_ATTR_NAME));
}

void RemoteControlFinishedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeIntAttribute(writer, REASON_ATTR_NAME, m_reason);
    closeMember(writer);
}

bool RemoteControlFinishedIq::operator==(const RemoteControlFinishedIq &other) const
{
    return headEquals(other) && m_reason == other.m_reason;
}

QDebug operator<<(QDebug debug, const RemoteControlFinishedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Remote Control Finished");
    debug << "reason: " << iq.reason() << "\n";
    return debug;
}

} // namespace xmpp::iq
