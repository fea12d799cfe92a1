/*
 * Drives the update cycle for the user interface: the constructor and a timer ask the update
 * checker for news, an announcement fills in the version and size, and a download's progress and
 * end come back through signals. The property setters share one compare-and-store helper, so their
 * signals go out only when a value really changes. A flag marks a forced update that still waits
 * for an announcement. The timer and the checker can be gone while this object lives on, so the
 * public calls that use them test the pointer first.
 */
#include "client/shell/VersionManager.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/shell/UpdateChecker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QProcess>
#include <QTimer>

namespace corvane {

using kuanalytics::KUAnalyticsEvent;

const QString VersionManager::INSTALLER_SETTING = QStringLiteral("update/installer");

namespace {

const QString kDefaultInstaller = QStringLiteral("xdg-open");

} // namespace

// The manager is built on first use, which also sends the first check. The constructor must not
// call this directly, since the static is still being made then; the post routine it registers
// may, because that runs later.
VersionManager *VersionManager::instance()
{
    static VersionManager manager;
    return &manager;
}

VersionManager::VersionManager()
    : QObject(nullptr)
    , m_currentVersion(AppConfigurationManager::instance()->version())
    , m_codeHash(QStringLiteral("codehash"))
    , m_buildNumber(AppConfigurationManager::instance()->build())
{
    AppConfigurationManager *config = AppConfigurationManager::instance();
    m_releaseVersionTag = m_currentVersion + QLatin1Char('.') + QString::number(m_buildNumber);
    const ReleaseInfo releaseInfo(config->appId(), config->appName(), config->releaseFlavour(),
                                  config->releaseChannel(), m_releaseVersionTag);
    // Neither the checker nor the timer below gets a parent, so stopChecks() is what deletes them.
    m_updateChecker = new UpdateChecker(releaseInfo, nullptr);

    connect(m_updateChecker, &UpdateChecker::newUpdateAvailable, this,
            [this](const QString &tag, const QString &notes, qlonglong size, bool) {
                onNewUpdateAvailable(tag, notes, size);
            });
    connect(m_updateChecker, &UpdateChecker::downloaded, this, &VersionManager::onDownloadSuccess);
    connect(m_updateChecker, &UpdateChecker::downloadProgress, this, &VersionManager::onProgressUpdated);
    // Two slots share the name onDownloadError, so qOverload has to pick one: the int form for a
    // code, the QString form for a text.
    connect(m_updateChecker, &UpdateChecker::downloadError, this, qOverload<int>(&VersionManager::onDownloadError));
    connect(m_updateChecker, &UpdateChecker::incorrectDownload, this,
            qOverload<QString>(&VersionManager::onDownloadError));

    m_checkTimer = new QTimer();
    connect(m_checkTimer, &QTimer::timeout, this, &VersionManager::getUpdateInfo);
    m_checkTimer->start(CHECK_INTERVAL_MS);
    // The network work must end while the application object still runs its threads;
    // this object itself lives until the program's static objects go.
    qAddPostRoutine([] { instance()->stopChecks(); });
    // The first check comes last, when the signals that carry its answer are connected.
    getUpdateInfo();
}

VersionManager::~VersionManager()
{
    // If the application's post routine has run already, both pointers are null and this call does
    // nothing.
    stopChecks();
}

void VersionManager::stopChecks()
{
    // Each pointer is cleared after its delete: a second call then deletes null, which is
    // harmless, and later public calls can see that the object is gone.
    delete m_checkTimer;
    m_checkTimer = nullptr;
    delete m_updateChecker;
    m_updateChecker = nullptr;
}

QString VersionManager::getCurrentVersion() const
{
    return m_currentVersion;
}

int VersionManager::getBuildNumber() const
{
    return m_buildNumber;
}

void VersionManager::setCheckInterval(int milliseconds)
{
    // Starting a running timer begins the wait anew, so the next check comes a full new interval
    // from now.
    if (m_checkTimer)
        m_checkTimer->start(milliseconds);
}

bool VersionManager::getUpdateInfo() const
{
    qDebug() << "[Version manager] INFO: Checking for new update at time:"
             << QDateTime::currentDateTime().toString(Qt::TextDate);
    if (!m_updateChecker) {
        qDebug() << Q_FUNC_INFO << "[Version manager] FATAL: Update checker not initalized";
        return false;
    }
    m_updateChecker->getUpdateInfo();
    // True says only that there was a checker to ask; the answer itself arrives later through the
    // checker's signals.
    return true;
}

bool VersionManager::downloadUpdate()
{
    client::AnalyticsManager::instance()->trackActionEvent(KUAnalyticsEvent::UpdateButtonPressed);
    // Before any announcement m_lastVersion is empty, so it differs from a non-empty current
    // version and the call goes on to the checker, which refuses a download without an
    // announcement.
    if (m_lastVersion == m_currentVersion) {
        qDebug() << "[Version manager] INFO: No updates available. Last and current version are the same";
        return false;
    }
    qDebug() << "[Version manager] INFO: Updating app to version" << m_lastVersion;
    setUpdateStarted(true);
    m_downloadBytesReceived = 0;
    if (!m_updateChecker || !m_updateChecker->downloadUpdate()) {
        // Nothing will follow from the checker: the panel must not wait for it.
        endDownload();
        Q_EMIT downloadIncorrect();
        return false;
    }
    Q_EMIT receiverUpdating();
    return true;
}

void VersionManager::forceUpdate()
{
    if (!m_updateChecker)
        return;
    // A known last version means the checker already holds its announcement, so no new question is
    // needed.
    if (!m_lastVersion.isEmpty()) {
        m_updateChecker->downloadUpdate();
        return;
    }
    // Set before the request, because onNewUpdateAvailable() reads it to tell a forced update from
    // a routine check.
    m_forcedDownload = true;
    m_updateChecker->getUpdateInfo();
    Q_EMIT receiverUpdating();
}

void VersionManager::installApp(QString file)
{
    // The process has no parent and outlives this call; the two handlers below see to its
    // deletion.
    auto *process = new QProcess();
    connect(
        process, &QProcess::errorOccurred, process,
        [process](QProcess::ProcessError error) {
            qWarning() << Q_FUNC_INFO << "[Version Manager] An error has ocurred starting updater. Error code: "
                       << error;
            // A process that never started reports no end.
            if (error == QProcess::FailedToStart)
                process->deleteLater();
        },
        Qt::DirectConnection);
    connect(
        process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
        [process](int exitCode, QProcess::ExitStatus exitStatus) {
            qInfo() << Q_FUNC_INFO << "[Version Manager] Updater process has finished. Code: " << exitCode
                    << ". Status: " << exitStatus;
            // Deletion is put off because the process is still emitting this signal. A crash
            // reports both an error and an end, so the error handler leaves that case to this one.
            process->deleteLater();
        },
        Qt::DirectConnection);
    qInfo() << Q_FUNC_INFO << "[Version Manager] Starting updater at: " << file;
    // The path is the program's one argument: no shell reads it.
    const QString installer = AppConfigurationManager::instance()->readSettingForKey(INSTALLER_SETTING, kDefaultInstaller);
    process->start(installer, {file}, QIODevice::ReadWrite);
}

void VersionManager::onNewUpdateAvailable(QString appVersionTag, QString releaseNotes, qlonglong downloadSize)
{
    Q_UNUSED(releaseNotes)
    if (m_forcedDownload) {
        // The checker holds the new announcement already.
        m_updateChecker->downloadUpdate();
        endForcedDownload(&VersionManager::forceUpdateSuccess);
    }
    // When a later check announces the same tag and size again, the three setters find nothing new
    // and emit nothing.
    setLastVersion(appVersionTag);
    setUpdateAvailable(true);
    setDownloadSize(downloadSize);
}

// Stores the value and returns true only if it differs, which tells the setter whether to emit its
// signal.
template<typename T>
bool VersionManager::change(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

void VersionManager::setLastVersion(QString value)
{
    if (change(m_lastVersion, value))
        Q_EMIT lastVersionChanged();
}

void VersionManager::setUpdateAvailable(bool value)
{
    if (change(m_updateAvailable, value))
        Q_EMIT updateAvailableChanged();
}

void VersionManager::setDownloadSize(qlonglong value)
{
    if (change(m_downloadSize, value))
        Q_EMIT downloadSizeChanged();
}

void VersionManager::setDownloadBytesReceived(qlonglong value)
{
    if (change(m_downloadBytesReceived, value))
        Q_EMIT downloadBytesReceivedChanged();
}

void VersionManager::setUpdateStarted(bool value)
{
    if (change(m_updateStarted, value))
        Q_EMIT updateStartedChanged();
}

void VersionManager::endDownload()
{
    setUpdateStarted(false);
    setDownloadBytesReceived(0);
}

void VersionManager::endForcedDownload(void (VersionManager::*outcome)())
{
    // The checker's handlers call this for ordinary downloads too; those stop here and report no
    // forced outcome.
    if (!m_forcedDownload)
        return;
    // Cleared before the signal, so that a slot may call forceUpdate() again without its new flag
    // being wiped.
    m_forcedDownload = false;
    Q_EMIT(this->*outcome)();
}

void VersionManager::onDownloadError(int errorCode)
{
    Q_UNUSED(errorCode)
    endForcedDownload(&VersionManager::forceUpdateError);
}

void VersionManager::onDownloadError(QString errorMsg)
{
    Q_UNUSED(errorMsg)
    endForcedDownload(&VersionManager::forceUpdateError);
    endDownload();
    Q_EMIT downloadIncorrect();
}

void VersionManager::onDownloadSuccess(QString filePath)
{
    endForcedDownload(&VersionManager::forceUpdateSuccess);
    // The download state is reset before the signal, so a listener that reads updateStarted there
    // already finds it false.
    endDownload();
    Q_EMIT downloadSuccess(filePath);
}

// The total is left aside: the size shown comes from the announcement, through setDownloadSize().
void VersionManager::onProgressUpdated(qlonglong bytesReceived, qlonglong bytesTotal)
{
    Q_UNUSED(bytesTotal)
    setDownloadBytesReceived(bytesReceived);
}

} // namespace corvane
