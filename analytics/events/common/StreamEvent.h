/*
 * Reports a stream event by its event id alone.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::stream {

// Not to be confused with the velmora stream context: this is an event named "stream" under
// com.orvanta.common, with no stream details of its own.
class StreamEventBase : public BaseEvent
{
public:
    StreamEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "stream", version)
    {
    }
};

namespace v1_0_0 {

class StreamEvent : public StreamEventBase
{
public:
    explicit StreamEvent(const std::string &event_id)
        : StreamEventBase(event_id, "1-0-0")
    {
    }

    nlohmann::json to_json() const override;
};

} // namespace v1_0_0

} // namespace events::common::stream
