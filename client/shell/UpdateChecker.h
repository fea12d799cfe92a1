#pragma once

#include "client/shell/ReleaseInfo.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QNetworkReply;
class QNetworkRequest;

namespace corvane {

class AppConfigurationManager;
class OsUtilsInterface;

// The last answer of the update service that announced a release.
struct UpdateMetaData
{
    QString downloadUrl;
    qint64 downloadSize = 0;
    QString md5Sum;
    qint32 appVersionCode = 0;
    QString appVersionTag;
    QString updateMethod;
    QString releaseNotes;
    bool forced = false;
    QString fileName;
};

// Client of the update service: asks whether a newer release exists, keeps the answer,
// and downloads the announced package into the downloads folder. Requests go only over
// https with the server's certificate verified; the package is written to a temporary
// file next to its final name and takes that name only once its size and MD5 digest
// match the announcement. Each reply is handled with what its own request was made
// with. GUI thread only.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr char UPDATE_AVAILABLE_END_POINT[] =
        "/api/velmora/rest/pub/releases/generic/${app-id}/${version-tag}/update/info";
    static constexpr char CLIENT_TOKEN_SECRET_HEADER[] = "X-Client-Token-Secret";
    static constexpr char RELEASE_FLAVOUR_HEADER[] = "X-Release-Flavour";
    static constexpr char RELEASE_CHANNEL_HEADER[] = "X-Release-Channel";
    static constexpr char OS_NAME_HEADER[] = "X-Os-Name";
    static constexpr char OS_VERSION_HEADER[] = "X-Os-Version";

    static const QString MESSAGE_FIELD;
    static const QString DOWNLOAD_URL_FIELD;
    static const QString DOWNLOAD_SIZE_FIELD;
    static const QString MD5_SUM_FIELD;
    static const QString APP_VERSION_CODE_FIELD;
    static const QString APP_VERSION_TAG_FIELD;
    static const QString UPDATE_METHOD_FIELD;
    static const QString RELEASE_NOTES_FIELD;
    static const QString FORCED_FIELD;
    static const QString FILE_NAME_FIELD;

    // Machine settings: the package file's extension (default ".deb") and the key of
    // the client token (default the built-in one).
    static const QString PACKAGE_EXTENSION_SETTING;
    static const QString TOKEN_KEY_SETTING;

    explicit UpdateChecker(const ReleaseInfo &releaseInfo, QObject *parent = nullptr);
    ~UpdateChecker() override;

    // False when the request could not be sent.
    bool getUpdateInfo();
    // False when the download could not be started (no announcement, no https address,
    // no writable package file).
    bool downloadUpdate();

Q_SIGNALS:
    void newUpdateAvailable(QString appVersionTag, QString releaseNotes, qlonglong downloadSize, bool forced);
    void getUpdateInfoError(int errorCode);
    void downloaded(QString filePath);
    void incorrectDownload(QString error);
    void downloadError(int code);
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    struct PendingReply;

    void _onReplyFinished(QNetworkReply *reply);
    void _getUpdateInfoFinished(QNetworkReply *reply);
    void _downloadFinished(QNetworkReply *reply, PendingReply &download);
    void _onPackageData(QNetworkReply *reply);
    // Takes in bytes of the package; false once it is longer than announced.
    static bool _takePackageBytes(PendingReply &download, const QByteArray &bytes);
    void _addCommonHeaders(QNetworkRequest &request, const QString &versionTag);
    QByteArray _readBody(QNetworkReply *reply);
    QJsonObject _parseJson(const QByteArray &bytes);
    // Empty when the system has no downloads folder.
    QString _buildFilePath(qint32 appVersionCode) const;
    QByteArray _buildClientToken(const QString &text);

    UpdateMetaData m_metaData;
    ReleaseInfo m_releaseInfo;
    AppConfigurationManager *m_config;
    std::unique_ptr<OsUtilsInterface> m_osUtils;
    std::map<QNetworkReply *, std::unique_ptr<PendingReply>> m_pending;
};

} // namespace corvane
