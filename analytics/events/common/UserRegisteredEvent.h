/*
 * Reports that a user registered, and for which product.
 */
#pragma once

#include "analytics/events/BaseEvent.h"

namespace events::common::user_registered {

class UserRegisteredEventBase : public BaseEvent
{
public:
    UserRegisteredEventBase(const std::string &event_id, const std::string &version)
        : BaseEvent(event_id, "com.orvanta.common", "user-registered", version)
    {
    }
};

namespace v1_0_0 {

class UserRegisteredEvent : public UserRegisteredEventBase
{
public:
    // Takes no user data: the payload holds only the event id and the product, so it does not say
    // which user registered.
    UserRegisteredEvent(const std::string &event_id, const std::string & product)
        : UserRegisteredEventBase(event_id, "1-0-0")
        , m_product(product)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_product;
};

} // namespace v1_0_0

} // namespace events::common::user_registered
