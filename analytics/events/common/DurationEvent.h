/*
 * Reports a length of time, split by the caller into hours, minutes and seconds.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::duration {

class DurationEventBase : public BaseEvent
{
public:
    DurationEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "duration", version)
    {
    }
};

namespace v1_0_0 {

class DurationEvent : public DurationEventBase
{
public:
    // Takes the parts, not a total: 3725 seconds have to come in as 1, 2, 5, since the class does
    // no splitting.
    DurationEvent(const std::string &event_id, int hours, int minutes, int seconds)
        : DurationEventBase(event_id, "1-0-0")
        , m_hours(hours)
        , m_minutes(minutes)
        , m_seconds(seconds)
    {
    }

    nlohmann::json to_json() const override;

private:
    int m_hours;
    int m_minutes;
    int m_seconds;
};

} // namespace v1_0_0

} // namespace events::common::duration
