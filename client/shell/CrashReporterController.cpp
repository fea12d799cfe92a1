#include "client/shell/CrashReporterController.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "platform/crashreporter/CrashReporter.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace corvane {

const QString CrashReporterController::LOG_FILE_SETTING_KEY = QStringLiteral("crashReporter/logFilePath");

CrashReporterController::CrashReporterController(QString logFilePath, QObject *parent)
    : QObject(parent)
    , m_settings(new QSettings(this))
{
    platform::crashreporter::Options options;
    options.databasePath = QFile::encodeName(Globals::instance()->dataFolder().filePath(QStringLiteral("crash"))).toStdString();
    options.release = releaseName().toStdString();
    options.environment = AppConfigurationManager::instance()->releaseChannel().toStdString();
    options.attachStacktrace = true;
    platform::crashreporter::start(options);

    // The path is the same from run to run; rewriting it unchanged would cost a locked and
    // synced write of the settings file at every start, before the first window is shown.
    if (m_settings->value(LOG_FILE_SETTING_KEY).toString() != logFilePath) {
        m_settings->setValue(LOG_FILE_SETTING_KEY, logFilePath);
        m_settings->sync();
    }
}

CrashReporterController::~CrashReporterController() = default;

QString CrashReporterController::releaseName()
{
    const AppConfigurationManager *config = AppConfigurationManager::instance();
    return QStringLiteral("%1@%2+%3").arg(QStringLiteral("orvanta-app"), config->version(),
                                          QString::number(config->build()));
}

void CrashReporterController::reinstallBackend()
{
}

void CrashReporterController::setUser(QString &id, QString &name)
{
    Q_UNUSED(id)
    Q_UNUSED(name)
}

} // namespace corvane
