#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace contexts {

// A context entity sent along with events; held as std::shared_ptr<BaseContext>.
class BaseContext : public schemas::BaseSchema
{
public:
    BaseContext(const std::string &vendor, const std::string &name, const std::string &version)
        : schemas::BaseSchema(vendor, name, version)
    {
    }

    nlohmann::json to_json() const override = 0;
    // Whether other is of the same class (so of the same schema and version).
    virtual bool isSameType(const BaseContext &other) const;
};

} // namespace contexts
