/*
 * Wraps a self-describing event in the protocol's outer envelope, giving
 * {"data":{"data":...,"schema":<its own>},"schema":<the envelope's>} under "ue_px" as base64 or
 * "ue_pr" as plain JSON.
 */
#include "platform/tracker/Event.h"

#include "platform/tracker/Protocol.h"

namespace tracker {

SelfDescribingEvent::SelfDescribingEvent(SelfDescribingJson event)
    : m_event(std::move(event))
{
}

Payload SelfDescribingEvent::get_payload(bool base64) const
{
    Payload payload;
    payload.add("e", "ue");
    std::string text;
    SelfDescribingJson::append(text, m_event.to_string(), protocol::unstruct_event_schema);
    payload.add_json_text(std::move(text), base64, "ue_px", "ue_pr");
    return payload;
}

} // namespace tracker
