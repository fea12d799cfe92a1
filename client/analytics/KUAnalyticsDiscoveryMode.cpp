/*
 * Gives each discovery mode its report text, as constants and through toString.
 */
#include "client/analytics/KUAnalyticsDiscoveryMode.h"

namespace corvane::kuanalytics {

const QString KUAnalyticsDiscoveryMode::DISCOVERY_MODE_ON = QStringLiteral("discovery-mode-on");
const QString KUAnalyticsDiscoveryMode::DISCOVERY_MODE_ON_FOR_TEACHERS = QStringLiteral("discovery-mode-on-for-teachers");
const QString KUAnalyticsDiscoveryMode::DISCOVERY_MODE_OFF = QStringLiteral("discovery-mode-off");

KUAnalyticsDiscoveryMode::KUAnalyticsDiscoveryMode(QObject *parent)
    : QObject(parent)
{
}

QString KUAnalyticsDiscoveryMode::toString(KUDiscoveryMode mode)
{
    switch (mode) {
    case OnForTeachers: return DISCOVERY_MODE_ON_FOR_TEACHERS;
    case Off: return DISCOVERY_MODE_OFF;
    // On leaves the switch to share the return below with numbers outside the enum: 0 and 3 both
    // give "discovery-mode-on", while 2 gives "discovery-mode-off".
    case On: break;
    }
    return DISCOVERY_MODE_ON;
}

} // namespace corvane::kuanalytics
