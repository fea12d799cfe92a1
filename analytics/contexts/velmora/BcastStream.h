/*
 * Carries a broadcast stream's id and kind as a context entity under the com.orvanta.velmora
 * vendor.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::velmora::bcaststream {

class BcastStreamBase : public BaseContext
{
public:
    // The version is the only part of the schema identity left open, so a further version class
    // can reuse this vendor and name.
    explicit BcastStreamBase(const std::string &version)
        : BaseContext("com.orvanta.velmora", "ctx-bcast-stream", version)
    {
    }
};

namespace v1_0_0 {

class BcastStream : public BcastStreamBase
{
public:
    BcastStream(const std::string &id, const std::string &kind)
        : BcastStreamBase("1-0-0")
        , m_id(id)
        , m_kind(kind)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_id;
    std::string m_kind;
};

} // namespace v1_0_0

} // namespace contexts::velmora::bcaststream
