/*
 * Defines the shared words once. The include must stay: its extern declarations give these
 * namespace-level constants external linkage, which const would otherwise deny them.
 */
#include "client/analytics/UtilsDefs.h"

namespace corvane::kuanalytics::UtilsDefs {

const QString UNKNOWN = QStringLiteral("unknown");
const QString PLATFORM_TYPE_LARGE_SCREEN = QStringLiteral("large_screen");
const QString PLATFORM_TYPE_DESKTOP = QStringLiteral("desktop");
const QString PLATFORM_TYPE_TABLET = QStringLiteral("tablet");
const QString PLATFORM_TYPE_MOBILE = QStringLiteral("mobile");
const QString THEME_DARK = QStringLiteral("dark");
const QString THEME_LIGHT = QStringLiteral("light");
const QString MANUFACTURER_APPLE = QStringLiteral("apple");
// The one word here with a capital letter; comparisons with it are case-sensitive.
const QString DEVICE_TYPE_IPHONE = QStringLiteral("iPhone");

} // namespace corvane::kuanalytics::UtilsDefs
