/*
 * Maps application ids to fixed texts and splits those texts into kind and platform. The type and
 * platform are not stored separately but cut out of the text from toString(), so a new id needs an
 * enumerator, a constant and a case there, and its text must keep the hyphenated form.
 */
#include "client/analytics/KUAnalyticsAppId.h"

namespace corvane::kuanalytics {

const QString KUAnalyticsAppId::RECEIVER_WINDOWS = QStringLiteral("receiver-windows");
const QString KUAnalyticsAppId::RECEIVER_ANDROID = QStringLiteral("receiver-android");
const QString KUAnalyticsAppId::CLIENT_WINDOWS = QStringLiteral("client-windows");
const QString KUAnalyticsAppId::CLIENT_ANDROID = QStringLiteral("client-android");
const QString KUAnalyticsAppId::CLIENT_MACOS = QStringLiteral("client-macos");
const QString KUAnalyticsAppId::CLIENT_IPHONE = QStringLiteral("client-iphone");
const QString KUAnalyticsAppId::CLIENT_IPAD = QStringLiteral("client-ipad");
const QString KUAnalyticsAppId::CLIENT_LINUX = QStringLiteral("client-linux");

QString KUAnalyticsAppId::toString(KUAppId appId)
{
    switch (appId) {
    case ReceiverWindows: return RECEIVER_WINDOWS;
    case ReceiverAndroid: return RECEIVER_ANDROID;
    case ClientWindows: return CLIENT_WINDOWS;
    case ClientAndroid: return CLIENT_ANDROID;
    case ClientMacos: return CLIENT_MACOS;
    case ClientIphone: return CLIENT_IPHONE;
    case ClientIpad: return CLIENT_IPAD;
    case ClientLinux: return CLIENT_LINUX;
    }
    return QString();
}

namespace {

// The id's text split at its first hyphen: the part before it or after it; the whole
// text when there is none.
QString partOf(const QString &text, bool beforeHyphen)
{
    // For "client-linux" the hyphen is at index 6, so left(6) gives "client" and mid(7) gives
    // "linux". An empty text from an unknown id has no hyphen and comes back empty.
    const int hyphen = text.indexOf(QLatin1Char('-'));
    if (hyphen < 0)
        return text;
    return beforeHyphen ? text.left(hyphen) : text.mid(hyphen + 1);
}

} // namespace

QString KUAnalyticsAppId::getType(KUAppId appId)
{
    return partOf(toString(appId), true);
}

QString KUAnalyticsAppId::getPlatform(KUAppId appId)
{
    return partOf(toString(appId), false);
}

} // namespace corvane::kuanalytics
