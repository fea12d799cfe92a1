/*
 * Builds the data objects of the common events. Each method starts from the object
 * BaseEvent::to_json() returns, which holds the event id, and adds its own keys if it has some.
 * The additions go into that same object, so a new key must not be called "id", or it would
 * replace the event id. Fields are sent even when zero, false or empty, except for the paint
 * event's two strings.
 */
#include "analytics/events/common/ActionEvent.h"
#include "analytics/events/common/CloseConnectionEvent.h"
#include "analytics/events/common/CloseDocEvent.h"
#include "analytics/events/common/CounterEvent.h"
#include "analytics/events/common/DurationEvent.h"
#include "analytics/events/common/ErrorInfo.h"
#include "analytics/events/common/PaintEvent.h"
#include "analytics/events/common/SaveDocEvent.h"
#include "analytics/events/common/StreamEvent.h"
#include "analytics/events/common/UserRegisteredEvent.h"

namespace events::common {

nlohmann::json action::v1_0_0::ActionEvent::to_json() const
{
    // The qualified name calls the base version directly; a plain to_json() here would call itself
    // without end.
    return BaseEvent::to_json();
}

nlohmann::json counter::v1_0_0::CounterEvent::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    json["qtty"] = m_quantity;
    return json;
}

nlohmann::json duration::v1_0_0::DurationEvent::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    // The parts go out as given, without carrying: 0, 90, 0 yields hours 0 and mins 90, not 1 and
    // 30.
    json["hours"] = m_hours;
    json["mins"] = m_minutes;
    json["secs"] = m_seconds;
    return json;
}

nlohmann::json close_conn::v1_0_0::CloseConnectionEvent::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    json["safely"] = m_safely;
    return json;
}

nlohmann::json close_doc::v1_0_0::CloseDocEvent::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    json["close_opt"] = m_close_option;
    return json;
}

nlohmann::json errorinfo::v1_0_0::ErrorInfo::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    // The singular key holds an array with one string per error; an empty list gives [].
    json["error"] = m_errors;
    return json;
}

nlohmann::json paint::v1_0_0::PaintEvent::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    // An empty string leaves its key out: pen "" with color "red" gives only "id" and "color".
    if (!m_pen.empty())
        json["pen"] = m_pen;
    if (!m_color.empty())
        json["color"] = m_color;
    return json;
}

nlohmann::json save_doc::v1_0_0::SaveDocEvent::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    json["using_default_name"] = m_using_default_name;
    return json;
}

nlohmann::json stream::v1_0_0::StreamEvent::to_json() const
{
    return BaseEvent::to_json();
}

nlohmann::json user_registered::v1_0_0::UserRegisteredEvent::to_json() const
{
    nlohmann::json json = BaseEvent::to_json();
    json["product"] = m_product;
    return json;
}

} // namespace events::common
