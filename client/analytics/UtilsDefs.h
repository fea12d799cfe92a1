#pragma once

#include <QString>

// Fixed words of the machine contexts (the context collectors).
namespace corvane::kuanalytics::UtilsDefs {

extern const QString UNKNOWN;
extern const QString PLATFORM_TYPE_LARGE_SCREEN;
extern const QString PLATFORM_TYPE_DESKTOP;
extern const QString PLATFORM_TYPE_TABLET;
extern const QString PLATFORM_TYPE_MOBILE;
extern const QString THEME_DARK;
extern const QString THEME_LIGHT;
extern const QString MANUFACTURER_APPLE;
extern const QString DEVICE_TYPE_IPHONE;

} // namespace corvane::kuanalytics::UtilsDefs
