/*
 * Assembles an event's payload and passes it to the emitter. The event supplies its own fields
 * first, so the common ones added after them win on an equal key.
 */
#include "platform/tracker/Tracker.h"

#include "platform/tracker/Protocol.h"
#include "platform/tracker/Utils.h"

namespace tracker {

Tracker::Tracker(const TrackerConfiguration &config, std::shared_ptr<Emitter> emitter,
                 std::shared_ptr<ClientSession> session)
    : m_config(config)
    , m_emitter(std::move(emitter))
    , m_session(std::move(session))
{
}

std::string Tracker::track(const Event &event)
{
    const std::string event_id = Utils::get_uuid4();
    const std::uint64_t created_at = Utils::get_unix_epoch_ms();
    const bool base64 = m_config.get_use_base64_encoding();

    Payload payload = event.get_payload(base64);
    payload.add("eid", event_id);
    payload.add("dtm", std::to_string(created_at));
    payload.add("tv", protocol::tracker_version);
    payload.add("tna", m_config.get_namespace());
    payload.add("aid", m_config.get_app_id());
    payload.add("p", m_config.get_platform());

    // The contexts' texts in one array, the session's last.
    std::string entities = "[";
    for (const SelfDescribingJson &context : event.get_context()) {
        // A size above 1 means that something follows the bracket: contexts A and B with session S
        // give [A,B,S].
        if (entities.size() > 1)
            entities += ',';
        entities += context.to_string();
    }
    if (m_session) {
        if (entities.size() > 1)
            entities += ',';
        // The session gets the same id and time as the payload, so both describe one event.
        entities += m_session->update_and_get_session_context(event_id, created_at).to_string();
    }
    // With no contexts and no session, neither "cx" nor "co" is sent.
    if (entities.size() > 1) {
        entities += ']';
        std::string text;
        SelfDescribingJson::append(text, entities, protocol::contexts_schema);
        payload.add_json_text(std::move(text), base64, "cx", "co");
    }

    m_emitter->add(payload);
    return event_id;
}

void Tracker::stop()
{
    m_emitter->stop();
}

} // namespace tracker
