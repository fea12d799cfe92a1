/*
 * Reports the closing of a connection, with a flag for whether it was done safely.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::close_conn {

class CloseConnectionEventBase : public BaseEvent
{
public:
    CloseConnectionEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "close-conn", version)
    {
    }
};

namespace v1_0_0 {

class CloseConnectionEvent : public CloseConnectionEventBase
{
public:
    CloseConnectionEvent(const std::string &event_id, bool safely)
        : CloseConnectionEventBase(event_id, "1-0-0")
        , m_safely(safely)
    {
    }

    nlohmann::json to_json() const override;

private:
    // Sent in both cases, so false goes out as an explicit "safely": false and not as a missing
    // key.
    bool m_safely;
};

} // namespace v1_0_0

} // namespace events::common::close_conn
