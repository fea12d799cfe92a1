/*
 * Reports a named action as an event whose only data is its id.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::action {

class ActionEventBase : public BaseEvent
{
public:
    // Only the event id and the version vary; vendor and name are the same for every action.
    ActionEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "action", version)
    {
    }
};

namespace v1_0_0 {

class ActionEvent : public ActionEventBase
{
public:
    explicit ActionEvent(const std::string &event_id)
        : ActionEventBase(event_id, "1-0-0")
    {
    }

    nlohmann::json to_json() const override;
};

} // namespace v1_0_0

} // namespace events::common::action
