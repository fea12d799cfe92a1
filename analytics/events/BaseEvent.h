#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace events {

// An event; its data always holds "id", the event's name.
class BaseEvent : public schemas::BaseSchema
{
public:
    BaseEvent(const std::string &event_id, const std::string &vendor, const std::string &name,
              const std::string &version)
        : schemas::BaseSchema(vendor, name, version)
        , m_event_id(event_id)
    {
    }

    // {"id": event id}; every event class adds its members to it.
    nlohmann::json to_json() const override;

    const std::string &get_event_id() const { return m_event_id; }

private:
    std::string m_event_id;
};

} // namespace events
