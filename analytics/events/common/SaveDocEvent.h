/*
 * Reports the saving of a document and whether it used the default name.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::save_doc {

class SaveDocEventBase : public BaseEvent
{
public:
    // Both parameters are strings: swapped, the event id would end up in the schema and "1-0-0" in
    // the data.
    SaveDocEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "save-doc", version)
    {
    }
};

namespace v1_0_0 {

class SaveDocEvent : public SaveDocEventBase
{
public:
    SaveDocEvent(const std::string &event_id, bool using_default_name)
        : SaveDocEventBase(event_id, "1-0-0")
        , m_using_default_name(using_default_name)
    {
    }

    nlohmann::json to_json() const override;

private:
    bool m_using_default_name;
};

} // namespace v1_0_0

} // namespace events::common::save_doc
