#include "client/shell/Startup.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "client/sessions/LocalAudio.h"
#include "client/sessions/LocalCamera.h"
#include "client/system/SystemManager.h"
#include "radov/src/AudioDriverClient.h"
#include "radov/src/RADov.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSharedMemory>

#include <unistd.h>

// Q_INIT_RESOURCE must be used outside any namespace; calling it also keeps the key
// material in every program that links this library.
static void initCertificateResources()
{
    Q_INIT_RESOURCE(certificates);
}

namespace corvane::startup {

namespace {

const QString kConfigFileName = QStringLiteral("ClientSettings.ku");
// Built-in pass phrase of the API key in the resources (certificates/make-certificates.sh).
const QString kDefaultApiPassPhrase = QStringLiteral("Hv7qLx2NwR4tZp9K");

QString fromEnvironment(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

} // namespace

QPair<QString, QString> localTlsFiles()
{
    return {fromEnvironment(kLocalCertificateEnv, QStringLiteral(":/certificates/ssl_cert.pem")),
            fromEnvironment(kLocalKeyEnv, QStringLiteral(":/certificates/velmorabox_key-nopass.pem"))};
}

QPair<QString, QString> apiClientFiles()
{
    return {fromEnvironment(kApiCertificateEnv, QStringLiteral(":/certificates/velmora_client.crt")),
            fromEnvironment(kApiKeyEnv, QStringLiteral(":/certificates/velmora_client.key"))};
}

QString apiPassPhrase()
{
    const QString stored = AppConfigurationManager::instance()->readSettingForKey(
        QString::fromLatin1(kApiPassPhraseSetting), kDefaultApiPassPhrase);
    return fromEnvironment(kApiPassPhraseEnv, stored);
}

bool mediaLoopback()
{
    return qEnvironmentVariable(kMediaLoopbackEnv) == QLatin1String("1");
}

void setApplicationNames()
{
    AppConfigurationManager *config = AppConfigurationManager::instance();
    QCoreApplication::setApplicationName(config->appName());
    QCoreApplication::setOrganizationName(config->organization());
}

bool claimSingleInstance(const QString &applicationName)
{
    // Segments are per machine: with the user id in the key, one user's run never
    // blocks another's.
    static QSharedMemory runningChecker;
    runningChecker.setKey(applicationName + QLatin1Char('-') + QString::number(::getuid()));
    // Attaching and detaching again removes a block whose last holder died (nobody
    // attached any more); a block a running process holds survives. The block's system
    // key comes from its key file's inode: when the file was gone, the one made now can
    // meet a block left behind by a killed run whose file had that inode. The second
    // round clears such a block, its file now in place.
    for (int round = 0; round < 2; ++round) {
        if (runningChecker.attach(QSharedMemory::ReadWrite))
            runningChecker.detach();
        if (runningChecker.create(1, QSharedMemory::ReadWrite))
            return true;
        if (runningChecker.error() != QSharedMemory::AlreadyExists)
            return false;
    }
    return false;
}

QString alreadyRunningText(const QString &applicationName)
{
    return applicationName + QStringLiteral(" is already running");
}

void initialiseProcess()
{
    initCertificateResources();
    AppConfigurationManager *config = AppConfigurationManager::instance();

    Globals *globals = Globals::instance();
    globals->setLocalSSLConfig(localTlsFiles());
    globals->setConfigFile(kConfigFileName);
    // The store is enciphered under the local key, so it opens only now; the API pair
    // follows it because the store may hold the API key's pass phrase.
    config->loadSettingsFile();
    globals->setApiSSLConfig(apiClientFiles(), apiPassPhrase());
    QCoreApplication::setApplicationVersion(config->version());
    globals->headerLogSysInfo();
    // A run that ended while the computer's sound was shared (a crash, kill -9) left the
    // virtual device as the computer's output: the next one puts the user's back.
    radov::AudioDriverClient::setOutputRecord(globals->dataFolder().filePath(QStringLiteral("sound-output")));
    radov::AudioDriverClient::restoreRecordedOutput();
    // Language changes reach analytics from here on; the manager's first use also
    // configures the analytics library, whose events go to the data folder made above.
    LanguageAnalytics::install(client::AnalyticsManager::instance());
    if (mediaLoopback()) {
        qInfo() << "Calls may use the loopback interface";
        radov::RADov::instance()->setLoopbackNetwork(true);
    }
}

void useLocalMediaDevices()
{
    SystemManager *system = SystemManager::instance();
    system->setLocalCamera(LocalCamera::instance());
    system->setLocalAudio(LocalAudio::instance());
}

void releaseMedia()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    radov::RADov::instance()->deinititialize();
}

} // namespace corvane::startup
