/*
 * Reports the window size as a context entity with a single data key.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::common::display_info {

class DisplayInfoBase : public BaseContext
{
public:
    explicit DisplayInfoBase(const std::string &version)
        : BaseContext("com.orvanta.common", "ctx-display-info", version)
    {
    }
};

namespace v1_0_0 {

class DisplayInfo : public DisplayInfoBase
{
public:
    explicit DisplayInfo(const std::string &window_size)
        : DisplayInfoBase("1-0-0")
        , m_window_size(window_size)
    {
    }

    nlohmann::json to_json() const override;

private:
    // Free text: the class neither parses nor checks it, so the format is up to the caller.
    std::string m_window_size;
};

} // namespace v1_0_0

} // namespace contexts::common::display_info
