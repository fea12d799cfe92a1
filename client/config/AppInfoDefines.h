/*
 * Supplies shared string constants for application details: two platform names and four key names.
 * They are static in a header, so each source file including it holds its own copies.
 */
#pragma once

#include <QString>

namespace corvane::theme::AppInfoDefines {

static const QString APP_INFO_KEY_PLATFORM_WINDOWS = QStringLiteral("windows");
static const QString APP_INFO_KEY_PLATFORM_ANDROID = QStringLiteral("android");
static const QString APP_INFO_KEY_APP_NAME = QStringLiteral("appName");
static const QString APP_INFO_KEY_APP_ORGANIZATION = QStringLiteral("organization");
static const QString APP_INFO_KEY_APP_VERSION = QStringLiteral("versionName");
static const QString APP_INFO_KEY_BUILD_NUMBER = QStringLiteral("buildNumber");

} // namespace corvane::theme::AppInfoDefines
