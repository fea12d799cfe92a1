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

    Payload payload = event.get_payload(m_config.get_use_base64_encoding());
    payload.add("eid", event_id);
    payload.add("dtm", std::to_string(created_at));
    payload.add("tv", protocol::tracker_version);
    payload.add("tna", m_config.get_namespace());
    payload.add("aid", m_config.get_app_id());
    payload.add("p", m_config.get_platform());

    nlohmann::json contexts = nlohmann::json::array();
    for (const SelfDescribingJson &context : event.get_context())
        contexts.push_back(context.get());
    if (m_session)
        contexts.push_back(m_session->update_and_get_session_context(event_id, created_at).get());
    if (!contexts.empty())
        payload.add_json(SelfDescribingJson(protocol::contexts_schema, contexts).get(),
                         m_config.get_use_base64_encoding(), "cx", "co");

    m_emitter->add(payload);
    return event_id;
}

void Tracker::stop()
{
    m_emitter->stop();
}

} // namespace tracker
