/*
 * Answers whether a named switch is on, from a list read once at construction. One manager can
 * also be registered for the whole program, and the static query goes through that registration.
 */
#include "client/config/FeatureFlagsManager.h"

#include <QDebug>
#include <QPointer>

namespace corvane {

namespace {

QPointer<const FeatureFlagsManager> &programFlags()
{
    // QPointer turns null when the manager is destroyed, so programFlagEnabled then answers false
    // instead of following a dangling pointer.
    static QPointer<const FeatureFlagsManager> flags;
    return flags;
}

} // namespace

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

void FeatureFlagsManager::setProgramFlags(const FeatureFlagsManager *flags)
{
    programFlags() = flags;
}

bool FeatureFlagsManager::programFlagEnabled(const QString &flag)
{
    const FeatureFlagsManager *flags = programFlags();
    return flags && flags->isEnabled(flag);
}

} // namespace corvane
