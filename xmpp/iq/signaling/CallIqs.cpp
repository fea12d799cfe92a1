/*
 * Backs the call members, which all carry call-id: CallIdIq holds the shared table and test, and
 * the track label extends the table and has its own test.
 */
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

const VelmoraSignalingIq::Fields &CallIdIq::fields() const
{
    static const Fields table{{CALLID_ATTR_NAME, &CallIdIq::m_callId}};
    return table;
}

bool CallIdIq::isCallIdIq(const QDomElement &iq, const char *memberName)
{
    // Shared by the call-up, accept-call and hang-up tests, so it holds nothing that depends on
    // memberName.
    static const QStringList required = attributeNames({CALLID_ATTR_NAME});
    return isMemberIq(iq, memberName, required);
}

bool TrackUuidIq::isTrackUuidIq(const QDomElement &iq)
{
    static const QStringList required = attributeNames({CALLID_ATTR_NAME, TRACKID_ATTR_NAME, UUID_ATTR_NAME,
                                                        MEDIASTREAMID_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &TrackUuidIq::fields() const
{
    // Starts from the base's row, as m_callId is private there, and appends three; the qualified
    // call keeps this override from calling itself. Attributes are written as call-id, track-id,
    // uuid, mediaStream-id.
    static const Fields table = CallIdIq::fields()
        + Fields{{TRACKID_ATTR_NAME, &TrackUuidIq::m_trackId},
                 {UUID_ATTR_NAME, &TrackUuidIq::m_uuid},
                 {MEDIASTREAMID_ATTR_NAME, &TrackUuidIq::m_mediaStreamId}};
    return table;
}

} // namespace xmpp::iq
