/*
 * Reports a view under the com.orvanta.mobile vendor by event id alone.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::mobile {

// Sits in events::mobile itself, outside view::v1_0_0, so a class for another version can derive
// from it too.
class ViewEventBase : public BaseEvent
{
public:
    ViewEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.mobile", "view", version)
    {
    }
};

namespace view::v1_0_0 {

class ViewEvent : public ViewEventBase
{
public:
    explicit ViewEvent(const std::string &event_id)
        : ViewEventBase(event_id, "1-0-0")
    {
    }

    nlohmann::json to_json() const override;
};

} // namespace view::v1_0_0

} // namespace events::mobile
