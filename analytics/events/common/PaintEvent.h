/*
 * Reports painting, with the pen and color where they are given.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::paint {

class PaintEventBase : public BaseEvent
{
public:
    PaintEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "paint", version)
    {
    }
};

namespace v1_0_0 {

class PaintEvent : public PaintEventBase
{
public:
    // Pass an empty string for a pen or color that does not apply; to_json() then drops that key.
    PaintEvent(const std::string &event_id, const std::string & pen, const std::string & color)
        : PaintEventBase(event_id, "1-0-0")
        , m_pen(pen)
        , m_color(color)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_pen;
    std::string m_color;
};

} // namespace v1_0_0

} // namespace events::common::paint
