#include "xmpp/iq/signaling/CallIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *CallUpIq::ELEMENT_NAME = "call-up";
const char *CallUpIq::CALLID_ATTR_NAME = "call-id";

CallUpIq::CallUpIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool CallUpIq::isCallUpIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME});
}

void CallUpIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
}

void CallUpIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    closeMember(writer);
}

bool CallUpIq::operator==(const CallUpIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId;
}

const char *AcceptCallIq::ELEMENT_NAME = "accept-call";
const char *AcceptCallIq::CALLID_ATTR_NAME = "call-id";

AcceptCallIq::AcceptCallIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool AcceptCallIq::isAcceptCallIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME});
}

void AcceptCallIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
}

void AcceptCallIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    closeMember(writer);
}

bool AcceptCallIq::operator==(const AcceptCallIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId;
}

const char *HangUpIq::ELEMENT_NAME = "hang-up";
const char *HangUpIq::CALLID_ATTR_NAME = "call-id";

HangUpIq::HangUpIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool HangUpIq::isHangUpIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME});
}

void HangUpIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
}

void HangUpIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    closeMember(writer);
}

bool HangUpIq::operator==(const HangUpIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId;
}

const char *TrackUuidIq::ELEMENT_NAME = "track-uuid";
const char *TrackUuidIq::CALLID_ATTR_NAME = "call-id";
const char *TrackUuidIq::TRACKID_ATTR_NAME = "track-id";
const char *TrackUuidIq::UUID_ATTR_NAME = "uuid";
const char *TrackUuidIq::MEDIASTREAMID_ATTR_NAME = "mediaStream-id";

TrackUuidIq::TrackUuidIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool TrackUuidIq::isTrackUuidIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME, TRACKID_ATTR_NAME, UUID_ATTR_NAME, MEDIASTREAMID_ATTR_NAME});
}

void TrackUuidIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
    m_trackId = member.attribute(TRACKID_ATTR_NAME);
    m_uuid = member.attribute(UUID_ATTR_NAME);
    m_mediaStreamId = member.attribute(MEDIASTREAMID_ATTR_NAME);
}

void TrackUuidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    writeTextAttribute(writer, TRACKID_ATTR_NAME, m_trackId);
    writeTextAttribute(writer, UUID_ATTR_NAME, m_uuid);
    writeTextAttribute(writer, MEDIASTREAMID_ATTR_NAME, m_mediaStreamId);
    closeMember(writer);
}

bool TrackUuidIq::operator==(const TrackUuidIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId && m_trackId == other.m_trackId && m_uuid == other.m_uuid
        && m_mediaStreamId == other.m_mediaStreamId;
}

} // namespace xmpp::iq
