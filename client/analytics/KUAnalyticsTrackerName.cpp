/*
 * Maps each release channel to the short text that names its tracker, such as VelmoraProduction to
 * "vel-prod".
 */
#include "client/analytics/KUAnalyticsTrackerName.h"

namespace corvane::kuanalytics {

const QString KUAnalyticsTrackerName::VELMORA_DEVEL = QStringLiteral("vel-devel");
const QString KUAnalyticsTrackerName::VELMORA_ALPHA = QStringLiteral("vel-alpha");
const QString KUAnalyticsTrackerName::VELMORA_BETA = QStringLiteral("vel-beta");
const QString KUAnalyticsTrackerName::VELMORA_PRODUCTION = QStringLiteral("vel-prod");

QString KUAnalyticsTrackerName::toString(KUTrackerName trackerName)
{
    switch (trackerName) {
    case VelmoraDevel: return VELMORA_DEVEL;
    case VelmoraAlpha: return VELMORA_ALPHA;
    case VelmoraBeta: return VELMORA_BETA;
    case VelmoraProduction: return VELMORA_PRODUCTION;
    }
    // No channel stands in for an unknown number: 4 gives an empty text, so events are not counted
    // under a wrong channel's name.
    return QString();
}

} // namespace corvane::kuanalytics
