#pragma once

#include "platform/tracker/Payload.h"

#include <list>

namespace tracker {

// The persistent queue of events waiting to be sent. Called from the thread that tracks
// (add_event) and from the emitter's thread (reads and deletes): implementations
// serialise them.
class EventStore
{
public:
    virtual ~EventStore() = default;

    virtual void add_event(const Payload &payload) = 0;
    // Appends at most limit rows, oldest first, to the end of rows.
    virtual void get_event_rows_batch(std::list<EventRow> *rows, int limit) = 0;
    virtual void delete_event_rows_with_ids(const std::list<int> &ids) = 0;
};

} // namespace tracker
