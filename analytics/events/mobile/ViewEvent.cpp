/*
 * Supplies the view event's payload, which is the event id and nothing more.
 */
#include "analytics/events/mobile/ViewEvent.h"

namespace events::mobile {

nlohmann::json view::v1_0_0::ViewEvent::to_json() const
{
    return BaseEvent::to_json();
}

} // namespace events::mobile
