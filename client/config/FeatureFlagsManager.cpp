#include "client/config/FeatureFlagsManager.h"

#include <QDebug>

namespace corvane {

FeatureFlagsManager::FeatureFlagsManager(std::unique_ptr<IFeatureFlagsReader> reader, QObject *parent)
    : QObject(parent)
    , m_reader(std::move(reader))
{
    if (!m_reader) {
        qWarning() << "[Feature flags]" << "FATAL: Cannot initialize features";
        return;
    }
    m_flags = m_reader->readFeatureFlags();
}

FeatureFlagsManager::~FeatureFlagsManager() = default;

bool FeatureFlagsManager::isEnabled(const QString &flag) const
{
    return m_flags.contains(flag, Qt::CaseSensitive);
}

} // namespace corvane
