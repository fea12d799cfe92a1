/*
 * Reports the closing of a document along with the option chosen for it.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::close_doc {

class CloseDocEventBase : public BaseEvent
{
public:
    CloseDocEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "close-doc", version)
    {
    }
};

namespace v1_0_0 {

class CloseDocEvent : public CloseDocEventBase
{
public:
    CloseDocEvent(const std::string &event_id, const std::string & close_option)
        : CloseDocEventBase(event_id, "1-0-0")
        , m_close_option(close_option)
    {
    }

    nlohmann::json to_json() const override;

private:
    // Sent under the shorter key "close_opt", even when empty; the class accepts any string.
    std::string m_close_option;
};

} // namespace v1_0_0

} // namespace events::common::close_doc
