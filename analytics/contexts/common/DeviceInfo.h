/*
 * Names a device by vendor and model in a context entity of schema version 1-0-0.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::common::device_info {

class DeviceInfoBase : public BaseContext
{
public:
    explicit DeviceInfoBase(const std::string &version)
        : BaseContext("com.orvanta.common", "ctx-device-info", version)
    {
    }
};

namespace v1_0_0 {

class DeviceInfo : public DeviceInfoBase
{
public:
    DeviceInfo(const std::string &vendor, const std::string &model)
        : DeviceInfoBase("1-0-0")
        , m_vendor(vendor)
        , m_model(model)
    {
    }

    nlohmann::json to_json() const override;

private:
    // The device's vendor, sent as data; get_vendor() returns the schema vendor
    // "com.orvanta.common", held in a separate private member of BaseSchema.
    std::string m_vendor;
    std::string m_model;
};

} // namespace v1_0_0

} // namespace contexts::common::device_info
