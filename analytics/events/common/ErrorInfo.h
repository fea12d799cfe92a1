/*
 * Reports a list of error texts in one event.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

#include <vector>

namespace events::common::errorinfo {

class ErrorInfoBase : public BaseEvent
{
public:
    ErrorInfoBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "error-info", version)
    {
    }
};

namespace v1_0_0 {

class ErrorInfo : public ErrorInfoBase
{
public:
    ErrorInfo(const std::string &event_id, const std::vector<std::string> & errors)
        : ErrorInfoBase(event_id, "1-0-0")
        , m_errors(errors)
    {
    }

    nlohmann::json to_json() const override;

private:
    // A copy of the caller's list in the same order, so the event can outlive the original; it may
    // be empty.
    std::vector<std::string> m_errors;
};

} // namespace v1_0_0

} // namespace events::common::errorinfo
