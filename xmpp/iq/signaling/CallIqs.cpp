#include "xmpp/iq/signaling/CallIqs.h"

namespace xmpp::iq {

const char *CallIdIq::CALLID_ATTR_NAME = "call-id";
const char *CallUpIq::ELEMENT_NAME = "call-up";
const char *AcceptCallIq::ELEMENT_NAME = "accept-call";
const char *HangUpIq::ELEMENT_NAME = "hang-up";
const char *TrackUuidIq::ELEMENT_NAME = "track-uuid";
const char *TrackUuidIq::TRACKID_ATTR_NAME = "track-id";
const char *TrackUuidIq::UUID_ATTR_NAME = "uuid";
const char *TrackUuidIq::MEDIASTREAMID_ATTR_NAME = "mediaStream-id";

CallIdIq::CallIdIq(const char *memberName)
    : VelmoraSignalingIq(memberName, QXmppIq::Set)
{
}

VelmoraSignalingIq::Fields CallIdIq::fields()
{
    return {{CALLID_ATTR_NAME, &m_callId}};
}

bool CallIdIq::isCallIdIq(const QDomElement &iq, const char *memberName)
{
    return isMemberIq(iq, memberName, {CALLID_ATTR_NAME});
}

bool TrackUuidIq::isTrackUuidIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME, TRACKID_ATTR_NAME, UUID_ATTR_NAME, MEDIASTREAMID_ATTR_NAME});
}

VelmoraSignalingIq::Fields TrackUuidIq::fields()
{
    return CallIdIq::fields() + Fields{{TRACKID_ATTR_NAME, &m_trackId},
                                       {UUID_ATTR_NAME, &m_uuid},
                                       {MEDIASTREAMID_ATTR_NAME, &m_mediaStreamId}};
}

} // namespace xmpp::iq
