/*
 * Reports a quantity under an event id.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::counter {

class CounterEventBase : public BaseEvent
{
public:
    CounterEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "counter", version)
    {
    }
};

namespace v1_0_0 {

class CounterEvent : public CounterEventBase
{
public:
    CounterEvent(const std::string &event_id, int quantity)
        : CounterEventBase(event_id, "1-0-0")
        , m_quantity(quantity)
    {
    }

    nlohmann::json to_json() const override;

private:
    // Sent under the key "qtty"; it is signed and unchecked, so zero and negative values go out as
    // they are.
    int m_quantity;
};

} // namespace v1_0_0

} // namespace events::common::counter
