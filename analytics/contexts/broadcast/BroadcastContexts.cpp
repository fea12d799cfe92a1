/*
 * Builds the JSON payloads of the broadcast stream and user contexts straight from their fields.
 */
#include "analytics/contexts/broadcast/BcastStream.h"
#include "analytics/contexts/broadcast/BcastUser.h"

namespace contexts::broadcast {

nlohmann::json stream::v1_0_0::BcastStream::to_json() const
{
    return {{"id", m_id}, {"kind", m_kind}};
}

nlohmann::json user::v1_0_0::BcastUser::to_json() const
{
    // Values keep their types, so fps goes out as a number and users_capacity as a string.
    return {{"id", m_id},       {"sync_with_google", m_sync_with_google}, {"plan_type", m_plan_type},
            {"fps", m_fps},     {"users_capacity", m_users_capacity},     {"quality", m_quality}};
}

} // namespace contexts::broadcast
