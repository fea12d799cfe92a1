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
    payload.add_json(SelfDescribingJson(protocol::unstruct_event_schema, m_event.get()).get(), base64, "ue_px",
                     "ue_pr");
    return payload;
}

} // namespace tracker
