#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace schemas {

// The identity of a self-describing JSON schema:
// "iglu:" vendor "/" name "/jsonschema/" version, the version as "1-0-0".
class BaseSchema
{
public:
    BaseSchema(const std::string &vendor, const std::string &name, const std::string &version)
        : m_schema("iglu:" + vendor + "/" + name + "/jsonschema/" + version)
        , m_vendor(vendor)
        , m_name(name)
        , m_version(version)
    {
    }
    virtual ~BaseSchema() = default;

    // The data object sent with the schema; its keys come out sorted.
    virtual nlohmann::json to_json() const = 0;

    const std::string &get_schema() const { return m_schema; }
    const std::string &get_vendor() const { return m_vendor; }
    const std::string &get_name() const { return m_name; }
    const std::string &get_version() const { return m_version; }

private:
    std::string m_schema;
    std::string m_vendor;
    std::string m_name;
    std::string m_version;
    std::string m_protocol = "iglu";
    std::string m_format = "jsonschema";
};

} // namespace schemas
