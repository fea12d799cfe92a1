#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace tracker {

// A schema URI with its data: {"data": ..., "schema": ...}.
class SelfDescribingJson
{
public:
    SelfDescribingJson(std::string schema, nlohmann::json data);

    const std::string &get_schema() const { return m_schema; }
    const nlohmann::json &get_data() const { return m_data; }

    nlohmann::json get() const;
    std::string to_string() const;

private:
    std::string m_schema;
    nlohmann::json m_data;
};

} // namespace tracker
