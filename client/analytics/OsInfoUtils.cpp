/*
 * Collects the facts about the running system into one OsInfo context. generateOsInfoCtx queries
 * Qt for versions and time zone, takes the theme from getOsTheme, fills the rest with fixed words
 * and converts each text to UTF-8. Nothing is cached, so each call reports the state at that
 * moment.
 */
#include "client/analytics/OsInfoUtils.h"

#include "client/analytics/UtilsDefs.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSysInfo>
#include <QTimeZone>

#include <exception>
#include <functional>

namespace corvane::kuanalytics {

namespace {

const QString kOsName = QStringLiteral("linux");

std::string osText(const QString &text)
{
    return text.toUtf8().toStdString();
}

// Only an exception replaces the answer with "unknown"; an empty text is passed on as it is.
QString orUnknown(const std::function<QString()> &query)
{
    try {
        return query();
    } catch (const std::exception &) {
        return UtilsDefs::UNKNOWN;
    }
}

} // namespace

OsInfoUtils::OsInfoUtils(QObject *parent)
    : QObject(parent)
{
}

contexts::common::os_info::v1_0_0::OsInfo OsInfoUtils::generateOsInfoCtx()
{
    const QString kernelVersion = orUnknown([] { return QSysInfo::kernelVersion(); });
    const QString productVersion = orUnknown([] { return QSysInfo::productVersion(); });
    // Lower-cased as a whole, so "Europe/Madrid" is reported as "europe/madrid".
    const QString timeZone = QString::fromUtf8(QTimeZone::systemTimeZone().id().toLower());
    // The arguments are all std::string, so the compiler can't notice two that are swapped; keep
    // their order. The fifth is always "unknown".
    return contexts::common::os_info::v1_0_0::OsInfo(osText(kOsName), osText(kernelVersion), osText(productVersion),
                                                     osText(UtilsDefs::PLATFORM_TYPE_DESKTOP),
                                                     osText(UtilsDefs::UNKNOWN), osText(getOsTheme()), osText(timeZone));
}

QString OsInfoUtils::getOsTheme()
{
    // Without a GUI application there is no palette to ask.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return UtilsDefs::THEME_LIGHT;
    // Lightness runs from 0 to 255, so the limit is its middle: 127 is dark, 128 is light.
    const int lightness = QGuiApplication::palette().color(QPalette::Window).lightness();
    return lightness < 128 ? UtilsDefs::THEME_DARK : UtilsDefs::THEME_LIGHT;
}

} // namespace corvane::kuanalytics
