#pragma once

#include "platform/tracker/ClientSession.h"
#include "platform/tracker/Configuration.h"
#include "platform/tracker/Emitter.h"
#include "platform/tracker/Event.h"

#include <memory>
#include <string>

namespace tracker {

// Turns events into payloads (protocol fields, contexts with the session context last)
// and hands them to its emitter, which stores them before track returns.
class Tracker
{
public:
    Tracker(const TrackerConfiguration &config, std::shared_ptr<Emitter> emitter,
            std::shared_ptr<ClientSession> session);

    // Returns the event's id.
    std::string track(const Event &event);
    // Stops sending; events tracked later are still stored.
    void stop();

    const std::string &get_namespace() const { return m_config.get_namespace(); }
    const std::shared_ptr<Emitter> &get_emitter() const { return m_emitter; }
    const std::shared_ptr<ClientSession> &get_session() const { return m_session; }

private:
    TrackerConfiguration m_config;
    std::shared_ptr<Emitter> m_emitter;
    std::shared_ptr<ClientSession> m_session;
};

} // namespace tracker
