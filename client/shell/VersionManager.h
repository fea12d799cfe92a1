#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace corvane {

class UpdateChecker;

// The running version and the update state, reached from QML as Client.version. Asks
// the update service at creation and then every hour whether a newer release exists,
// follows the package download started from the update panel, and hands the
// downloaded package to the installer. GUI thread only.
class VersionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastVersion MEMBER m_lastVersion NOTIFY lastVersionChanged)
    Q_PROPERTY(QString currentVersion MEMBER m_currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString codeHash MEMBER m_codeHash NOTIFY codeHashChanged)
    Q_PROPERTY(int buildNumber MEMBER m_buildNumber NOTIFY buildNumberChanged)
    Q_PROPERTY(bool updateAvailable MEMBER m_updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(qlonglong downloadSize MEMBER m_downloadSize NOTIFY downloadSizeChanged)
    Q_PROPERTY(qlonglong downloadBytesReceived MEMBER m_downloadBytesReceived NOTIFY downloadBytesReceivedChanged)
    Q_PROPERTY(bool updateStarted MEMBER m_updateStarted NOTIFY updateStartedChanged)

public:
    // Machine setting naming the program that installs a downloaded package, given the
    // package's path as its one argument (default "xdg-open").
    static const QString INSTALLER_SETTING;
    // Between two update checks.
    static constexpr int CHECK_INTERVAL_MS = 3600000;

    static VersionManager *instance();
    ~VersionManager() override;

    QString getCurrentVersion() const;
    int getBuildNumber() const;

    Q_INVOKABLE bool getUpdateInfo() const;
    Q_INVOKABLE bool downloadUpdate();
    Q_INVOKABLE void installApp(QString file);

    // Asks for the announced package, or for an announcement first and then its package.
    void forceUpdate();

    // The time between two checks; the hourly default suits every use but tests.
    void setCheckInterval(int milliseconds);

Q_SIGNALS:
    void lastVersionChanged();
    void currentVersionChanged();
    void codeHashChanged();
    void buildNumberChanged();
    void updateAvailableChanged();
    void forceUpdateError();
    void forceUpdateSuccess();
    void receiverUpdating();
    void downloadSizeChanged();
    void downloadBytesReceivedChanged();
    void updateStartedChanged();
    void downloadSuccess(QString filePath);
    void downloadIncorrect();

private Q_SLOTS:
    void onNewUpdateAvailable(QString appVersionTag, QString releaseNotes, qlonglong downloadSize);
    void setLastVersion(QString value);
    void setUpdateAvailable(bool value);
    void setDownloadSize(qlonglong value);
    void setDownloadBytesReceived(qlonglong value);
    void setUpdateStarted(bool value);
    void onDownloadError(int errorCode);
    void onDownloadError(QString errorMsg);
    void onDownloadSuccess(QString filePath);
    void onProgressUpdated(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    VersionManager();

    // The download has ended, whichever way.
    void endDownload();
    // No more checks or downloads: the update checker and the timer go.
    void stopChecks();
    // A forced download pending ends with outcome (forceUpdateSuccess or forceUpdateError).
    void endForcedDownload(void (VersionManager::*outcome)());
    template<typename T>
    static bool change(T &member, const T &value);

    UpdateChecker *m_updateChecker = nullptr;
    QTimer *m_checkTimer = nullptr;
    QString m_lastVersion;
    QString m_currentVersion;
    QString m_releaseVersionTag;
    QString m_codeHash;
    qint32 m_buildNumber = 0;
    bool m_forcedDownload = false;
    bool m_updateAvailable = false;
    qlonglong m_downloadSize = 0;
    qlonglong m_downloadBytesReceived = 0;
    bool m_updateStarted = false;
};

} // namespace corvane
