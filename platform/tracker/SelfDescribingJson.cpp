#include "platform/tracker/SelfDescribingJson.h"

#include "platform/tracker/Utils.h"

namespace tracker {

SelfDescribingJson::SelfDescribingJson(std::string schema, nlohmann::json data)
    : m_schema(std::move(schema))
    , m_data(std::move(data))
{
}

nlohmann::json SelfDescribingJson::get() const
{
    return nlohmann::json{{"data", m_data}, {"schema", m_schema}};
}

std::string SelfDescribingJson::to_string() const
{
    return Utils::dump(get());
}

} // namespace tracker
