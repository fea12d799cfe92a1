// Globals lives in client_config, but its log header reports the shell's VersionManager,
// so this one member is defined here to keep client_config free of the shell.
#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "client/shell/VersionManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QSysInfo>

namespace corvane {

namespace {

// A minimum, not a limit: the 23-character start time gets one space after it, and a value longer
// than 24 is logged whole.
constexpr int kValueWidth = 24;

// The value is streamed as a QString, so it appears in quotes with its padding inside them.
void headerLine(const char *label, const QString &value)
{
    qInfo() << label << value.leftJustified(kValueWidth, QLatin1Char(' '));
}

} // namespace

// Reads the application name and configuration as they stand, so both must be set up before the
// call.
void Globals::headerLogSysInfo()
{
    VersionManager *versions = VersionManager::instance();
    AppConfigurationManager *config = AppConfigurationManager::instance();
    // Version 3.1.0 with build 27, for example, is logged as 3.1.0.27.
    const QString appVersion = versions->getCurrentVersion() + QLatin1Char('.')
        + QString::number(versions->getBuildNumber());
    QString environment = config->environment();
    // An empty environment stands for production; only this local copy is changed, the
    // configuration keeps its empty value.
    if (environment.isEmpty())
        environment = QStringLiteral("Production");
    const QString flavour = config->releaseFlavour();
    const QString channel = config->releaseChannel();

    headerLine("    App start... ", QString());
    headerLine("      Init time: ", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
    headerLine("       App name: ", QCoreApplication::applicationName());
    headerLine("    App version: ", appVersion);
    headerLine("    Environment: ", environment);
    headerLine("Release flavour: ", flavour);
    headerLine("Release channel: ", channel);
    headerLine("             OS: ", QSysInfo::productType());
    headerLine("     OS version: ", QSysInfo::productVersion());
}

} // namespace corvane
