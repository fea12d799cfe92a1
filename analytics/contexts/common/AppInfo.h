/*
 * Describes the application as a context entity in two schema versions, 1-0-0 and 1-1-0, the later
 * one adding the language. Both classes share a base that fixes vendor and name, and live in
 * separate namespaces, so a caller picks the payload by the namespace it names.
 */
#pragma once

#include "analytics/GeneralLang.h"
#include "analytics/contexts/BaseContext.h"

namespace contexts::common::app_info {

class AppInfoBase : public BaseContext
{
public:
    explicit AppInfoBase(const std::string &version)
        : BaseContext("com.orvanta.common", "ctx-app-info", version)
    {
    }
};

namespace v1_0_0 {

class AppInfo : public AppInfoBase
{
public:
    AppInfo(const std::string &flavour, const std::string &version, const std::string &revision)
        : AppInfoBase("1-0-0")
        , m_flavour(flavour)
        , m_version(version)
        , m_revision(revision)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_flavour;
    // The version sent in the data, not the schema's: get_version() still returns "1-0-0".
    std::string m_version;
    std::string m_revision;
};

} // namespace v1_0_0

namespace v1_1_0 {

class AppInfo : public AppInfoBase
{
public:
    AppInfo(const std::string &flavour, const std::string &version, const std::string &revision,
            utils::GeneralLang language)
        : AppInfoBase("1-1-0")
        , m_flavour(flavour)
        , m_version(version)
        , m_revision(revision)
        , m_language(utils::GeneralLangUtils::generalLangToString(language))
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_flavour;
    std::string m_version;
    std::string m_revision;
    // Text made from the enum once, in the constructor, so to_json() needs no conversion.
    std::string m_language;
};

} // namespace v1_1_0

} // namespace contexts::common::app_info
