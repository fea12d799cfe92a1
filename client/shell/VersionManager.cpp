#include "client/shell/VersionManager.h"

#include "client/config/AppConfigurationManager.h"

namespace corvane {

VersionManager *VersionManager::instance()
{
    static VersionManager manager;
    return &manager;
}

VersionManager::VersionManager()
    : QObject(nullptr)
    , m_currentVersion(AppConfigurationManager::instance()->version())
    , m_buildNumber(AppConfigurationManager::instance()->build())
{
    // The first update check starts here once the update service client exists.
}

QString VersionManager::getCurrentVersion() const
{
    return m_currentVersion;
}

int VersionManager::getBuildNumber() const
{
    return m_buildNumber;
}

} // namespace corvane
