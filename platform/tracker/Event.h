#pragma once

#include "platform/tracker/Payload.h"
#include "platform/tracker/SelfDescribingJson.h"

#include <vector>

namespace tracker {

// An event to track, with the context entities that go with it.
class Event
{
public:
    virtual ~Event() = default;

    void set_context(std::vector<SelfDescribingJson> context) { m_context = std::move(context); }
    const std::vector<SelfDescribingJson> &get_context() const { return m_context; }

    // The fields that belong to this kind of event.
    virtual Payload get_payload(bool base64) const = 0;

private:
    std::vector<SelfDescribingJson> m_context;
};

// An event described by a schema of its own, sent as "ue_px" (or "ue_pr").
class SelfDescribingEvent : public Event
{
public:
    explicit SelfDescribingEvent(SelfDescribingJson event);

    const SelfDescribingJson &get_self_describing_json() const { return m_event; }

    Payload get_payload(bool base64) const override;

private:
    SelfDescribingJson m_event;
};

} // namespace tracker
