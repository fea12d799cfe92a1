/*
 * Implements behaviour shared by contexts and events: comparing context classes and starting an
 * event's payload.
 */
#include "analytics/contexts/BaseContext.h"
#include "analytics/events/BaseEvent.h"

#include <typeinfo>

namespace contexts {

bool BaseContext::isSameType(const BaseContext &other) const
{
    // typeid on a polymorphic object gives its real class, so the 1-0-0 and 1-1-0 meetings differ
    // although their schema names match.
    return typeid(*this) == typeid(other);
}

} // namespace contexts

namespace events {

nlohmann::json BaseEvent::to_json() const
{
    return nlohmann::json{{"id", m_event_id}};
}

} // namespace events
