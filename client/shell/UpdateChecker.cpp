/*
 * Asks the update service over https about the running release, then fetches the announced package
 * and checks its size and MD5 sum before it takes its final name. getUpdateInfo has to succeed
 * first: its 200 answer fills m_metaData, without which downloadUpdate refuses to start. Both
 * kinds of request are kept in m_pending under their reply, and _onReplyFinished takes the entry
 * out and passes the reply to the matching handler. Package data is written and hashed piece by
 * piece while it arrives, and results are reported through signals.
 */
#include "client/shell/UpdateChecker.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/OsUtils.h"
#include "client/config/TEA.h"
#include "client/network/NetworkAccessManager.h"
#include "platform/foundation/StandardPaths.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace corvane {

using platform::foundation::StandardPaths;

// Keys of the service's JSON answers, which must match its spelling exactly. The message key is
// read from the body of a failed download, the others from the update information.
const QString UpdateChecker::MESSAGE_FIELD = QStringLiteral("message");
const QString UpdateChecker::DOWNLOAD_URL_FIELD = QStringLiteral("downloadUrl");
const QString UpdateChecker::DOWNLOAD_SIZE_FIELD = QStringLiteral("downloadSize");
const QString UpdateChecker::MD5_SUM_FIELD = QStringLiteral("md5Sum");
const QString UpdateChecker::APP_VERSION_CODE_FIELD = QStringLiteral("appVersionCode");
const QString UpdateChecker::APP_VERSION_TAG_FIELD = QStringLiteral("appVersionTag");
const QString UpdateChecker::UPDATE_METHOD_FIELD = QStringLiteral("updateMethod");
const QString UpdateChecker::RELEASE_NOTES_FIELD = QStringLiteral("releaseNotes");
const QString UpdateChecker::FORCED_FIELD = QStringLiteral("forced");
const QString UpdateChecker::FILE_NAME_FIELD = QStringLiteral("fileName");

// Keys in the application's settings; where one is not set, the default passed along with it is
// used.
const QString UpdateChecker::PACKAGE_EXTENSION_SETTING = QStringLiteral("update/packageextension");
const QString UpdateChecker::TOKEN_KEY_SETTING = QStringLiteral("update/tokenkey");

namespace {

const QString kDefaultPackageExtension = QStringLiteral(".deb");

// Gives 0 when no HTTP answer came at all, for example after a refused connection, so callers
// treat that like any other unexpected code.
int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// QUrl puts the scheme in lower case when parsing, so an address starting with HTTPS passes as
// well.
bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https");
}

} // namespace

// What a reply in flight was requested for; a download keeps the announcement it was
// started under and the package file being written.
struct UpdateChecker::PendingReply
{
    enum class Kind { Info, Download };

    // Info is the default, so getUpdateInfo can store a fresh entry without filling anything in.
    Kind kind = Kind::Info;
    UpdateMetaData metaData;
    QString path;
    // Writes to a temporary file; destroying it without a commit removes that file and leaves
    // whatever stands at path untouched.
    std::unique_ptr<QSaveFile> file;
    // Fed with each piece as it arrives, so the package need not be held in memory or read again
    // for its sum.
    QCryptographicHash md5{QCryptographicHash::Md5};
    // Also counts the piece that went over the announced size, though that piece is not written.
    qint64 received = 0;
    // Stays set after the transfer is aborted, which is how _downloadFinished learns why it ended.
    bool tooLong = false;
};

UpdateChecker::UpdateChecker(const ReleaseInfo &releaseInfo, QObject *parent)
    : QObject(parent)
    , m_releaseInfo(releaseInfo)
    , m_config(AppConfigurationManager::instance())
    , m_osUtils(OsUtilsFactory::Create())
{
}

UpdateChecker::~UpdateChecker()
{
    // Replies go with the request wrapper; nothing of theirs may reach this object then.
    for (const auto &pending : m_pending)
        pending.first->disconnect(this);
    // Dropping the entries also discards the temporary files of downloads still under way.
    m_pending.clear();
    NetworkAccessManagerFactory::instance()->deleteNetworkAccessManager(this);
}

// True means only that the request went out; the answer comes later, through newUpdateAvailable or
// getUpdateInfoError.
bool UpdateChecker::getUpdateInfo()
{
    const QString versionTag = m_releaseInfo.releaseVersionTag();
    if (versionTag.isEmpty()) {
        qWarning() << "[Update checker] Empty version to check";
        return false;
    }
    NetworkAccessManager *manager = NetworkAccessManagerFactory::instance()->getNetworkAccessManager(this);
    if (!manager) {
        qWarning() << "[Update checker] FATAL: Cannot access to network manager.";
        return false;
    }
    QString urlText = m_config->restUpdateHost() + QLatin1String(UPDATE_AVAILABLE_END_POINT);
    urlText.replace(QStringLiteral("${version-tag}"), versionTag);
    urlText.replace(QStringLiteral("${app-id}"), m_releaseInfo.applicationId());
    // Tolerant mode encodes characters such as a space in the filled-in values instead of
    // rejecting the whole address.
    const QUrl url(urlText, QUrl::TolerantMode);
    if (!isHttps(url)) {
        qWarning() << "[Update checker] Refused: update information is asked for only over https:" << urlText;
        return false;
    }
    // Registered under the address text before the request starts; which request a reply belongs
    // to is then settled by m_pending.
    manager->addCallback(urlText, [this](QNetworkReply *reply) { _onReplyFinished(reply); });

    QNetworkRequest request(url);
    _addCommonHeaders(request, versionTag);
    // Without the system helper the request still goes out, just without the two headers on the
    // operating system.
    if (m_osUtils) {
        request.setRawHeader(OS_NAME_HEADER, OsUtilsInterface::OS_NAME.toUtf8());
        request.setRawHeader(OS_VERSION_HEADER, m_osUtils->getOsVersion().toUtf8());
    }
    QNetworkReply *reply = manager->get(request, 0);
    if (!reply)
        return false;
    // Must be stored before control returns to the event loop, because _onReplyFinished throws
    // away a reply that has no entry.
    m_pending[reply] = std::make_unique<PendingReply>();
    return true;
}

// Checks the announcement and opens the target file before anything is sent, so these refusals are
// reported by the return value alone, without a signal.
bool UpdateChecker::downloadUpdate()
{
    if (m_metaData.appVersionTag.isEmpty()) {
        qWarning() << "[Update checker] No update metadata found";
        return false;
    }
    NetworkAccessManager *manager = NetworkAccessManagerFactory::instance()->getNetworkAccessManager(this);
    if (!manager) {
        qWarning() << "[Update checker] FATAL: Cannot access to network manager";
        return false;
    }
    if (m_metaData.downloadUrl.isEmpty()) {
        qWarning() << "[Update checker] FATAL: Cannot provide right download url for updates";
        return false;
    }
    const QUrl url(m_metaData.downloadUrl);
    if (!isHttps(url)) {
        qWarning() << "[Update checker] Refused: the package is downloaded only over https:" << m_metaData.downloadUrl;
        return false;
    }

    auto download = std::make_unique<PendingReply>();
    download->kind = PendingReply::Kind::Download;
    // A copy, because another getUpdateInfo may replace m_metaData during the transfer; size and
    // sum are still compared with the announcement this download began with.
    download->metaData = m_metaData;
    download->path = _buildFilePath(m_metaData.appVersionCode);
    if (download->path.isEmpty()) {
        qWarning() << "[Update checker] Cannot write the package: there is no downloads folder";
        return false;
    }
    // The result is not looked at here: a folder that could not be made shows up as a failed open
    // just below.
    QDir().mkpath(QFileInfo(download->path).absolutePath());
    download->file = std::make_unique<QSaveFile>(download->path);
    if (!download->file->open(QIODevice::WriteOnly)) {
        qWarning() << "[Update checker] Cannot write the package:" << download->path
                   << download->file->errorString();
        return false;
    }

    manager->addCallback(m_metaData.downloadUrl, [this](QNetworkReply *reply) { _onReplyFinished(reply); });
    qDebug() << "Downloading update from: " << m_metaData.downloadUrl;
    QNetworkRequest request(url);
    _addCommonHeaders(request, m_metaData.appVersionTag);
    QNetworkReply *reply = manager->get(request, 0);
    if (!reply)
        return false;
    // The entry goes in before readyRead is connected, since _onPackageData looks the download up
    // there.
    m_pending[reply] = std::move(download);
    // The captured pointer is valid whenever this runs, as the signal comes from that reply.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { _onPackageData(reply); });
    if (!connect(reply, &QNetworkReply::downloadProgress, this, &UpdateChecker::downloadProgress)) {
        qDebug() << Q_FUNC_INFO << "[Update checker] FATAL: Cannot connect to new update signal";
        return false;
    }
    return true;
}

void UpdateChecker::_onReplyFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << "[Update checker] FATAL: Cannot access to network reply";
        return;
    }
    const auto found = m_pending.find(reply);
    if (found == m_pending.end()) {
        reply->deleteLater();
        return;
    }
    // The entry leaves the map before the handler runs, so a slot that starts a new request from
    // one of its signals may change the map freely. The local pointer keeps the download alive
    // until the handler returns, then closes and discards an uncommitted file.
    std::unique_ptr<PendingReply> pending = std::move(found->second);
    m_pending.erase(found);
    if (pending->kind == PendingReply::Kind::Info)
        _getUpdateInfoFinished(reply);
    else
        _downloadFinished(reply, *pending);
}

void UpdateChecker::_getUpdateInfoFinished(QNetworkReply *reply)
{
    const int status = httpStatus(reply);
    qInfo() << Q_FUNC_INFO << "[Update checker] Received response code:" << status;
    switch (status) {
    case 200: {
        // Malformed JSON, an array and an empty object all give an empty object here, and the
        // previous announcement then stays in place.
        const QJsonObject object = _parseJson(_readBody(reply));
        if (object.isEmpty()) {
            qWarning() << Q_FUNC_INFO << "[Update checker] FATAL: Cannot parse reply.";
            break;
        }
        UpdateMetaData metaData;
        metaData.downloadUrl = object.value(DOWNLOAD_URL_FIELD).toString();
        // Whole numbers within the signed 32-bit range; anything else reads 0.
        metaData.downloadSize = object.value(DOWNLOAD_SIZE_FIELD).toInt(0);
        metaData.md5Sum = object.value(MD5_SUM_FIELD).toString();
        metaData.appVersionCode = object.value(APP_VERSION_CODE_FIELD).toInt(0);
        metaData.appVersionTag = object.value(APP_VERSION_TAG_FIELD).toString();
        metaData.updateMethod = object.value(UPDATE_METHOD_FIELD).toString();
        metaData.releaseNotes = object.value(RELEASE_NOTES_FIELD).toString();
        metaData.forced = object.value(FORCED_FIELD).toBool(false);
        metaData.fileName = object.value(FILE_NAME_FIELD).toString();
        // Stored before the signal, so a slot connected to newUpdateAvailable can call
        // downloadUpdate straight away.
        m_metaData = metaData;
        qDebug() << "downloadUrl: " << metaData.downloadUrl;
        qDebug() << "downloadSize: " << metaData.downloadSize;
        qDebug() << "md5Sum: " << metaData.md5Sum;
        qDebug() << "appVersion: " << metaData.appVersionCode;
        qDebug() << "appVersion: " << metaData.appVersionTag;
        qDebug() << "updateMethod: " << metaData.updateMethod;
        qDebug() << "releaseNotes: " << metaData.releaseNotes;
        qDebug() << "forced: " << (metaData.forced ? "true" : "false");
        qDebug() << "fileName: " << metaData.fileName;
        Q_EMIT newUpdateAvailable(metaData.appVersionTag, metaData.releaseNotes, metaData.downloadSize,
                                  metaData.forced);
        break;
    }
    // Having no update is reported through the error signal too, so receivers must tell code 204
    // from a real failure.
    case 204:
        qDebug() << Q_FUNC_INFO << "[Update checker] No Update available";
        Q_EMIT getUpdateInfoError(status);
        break;
    // Also reached with status 0, when no HTTP answer arrived. The text serves the log only;
    // receivers get the number.
    default: {
        const char *text = "[Update checker] Error in request with unknow code";
        if (status == 400)
            text = "[Update checker] Malformed request or designated client token is not specified";
        else if (status == 403)
            text = "[Update checker] Designated client token and its encryption mismatch";
        else if (status == 404)
            text = "[Update checker] The application, application flavour or release version do not exist";
        qWarning() << Q_FUNC_INFO << text;
        Q_EMIT getUpdateInfoError(status);
        break;
    }
    }
    reply->deleteLater();
}

// Counts first and writes after, so the file never grows beyond the announced size. With 1000
// bytes announced and 900 taken, a piece of 200 makes 1100: the download is marked too long, and
// nothing of that piece is hashed or written. Later calls return false at once.
bool UpdateChecker::_takePackageBytes(PendingReply &download, const QByteArray &bytes)
{
    if (download.tooLong)
        return false;
    download.received += bytes.size();
    if (download.received > download.metaData.downloadSize) {
        download.tooLong = true;
        return false;
    }
    download.md5.addData(bytes);
    // A failed write is remembered by the file, whose commit then fails.
    download.file->write(bytes);
    return true;
}

void UpdateChecker::_onPackageData(QNetworkReply *reply)
{
    const auto found = m_pending.find(reply);
    // An answer other than the package keeps its body for the error report.
    if (found == m_pending.end() || httpStatus(reply) != 200)
        return;
    // The abort can run _onReplyFinished before it returns, which erases the entry, so found must
    // not be used after it.
    if (!_takePackageBytes(*found->second, reply->readAll())) {
        // Longer than announced: no use fetching the rest. The reply finishes at once.
        reply->abort();
    }
}

// Checks in order the status, the size, the MD5 sum and the commit, and stops at the first that
// fails. A wrong status emits both incorrectDownload and downloadError, the later failures only
// incorrectDownload.
void UpdateChecker::_downloadFinished(QNetworkReply *reply, PendingReply &download)
{
    const int status = httpStatus(reply);
    if (status != 200) {
        const QString message = _parseJson(_readBody(reply)).value(MESSAGE_FIELD).toString();
        qWarning() << Q_FUNC_INFO << "[Update checker] Error in request. Code:" << status << "Error:" << message;
        Q_EMIT incorrectDownload(QStringLiteral("Error in request"));
        reply->deleteLater();
        Q_EMIT downloadError(status);
        return;
    }
    // Deletion waits for the event loop, so the reply can still be read on the next line.
    reply->deleteLater();
    // Takes what arrived since the last readyRead, without which the size check would fail. A
    // connection lost half way can still show status 200; with 600 of 1000 bytes received, it is
    // the size that gives it away.
    _takePackageBytes(download, reply->readAll());
    // The temporary file goes with the download unless it is committed below.
    if (download.tooLong || download.received != download.metaData.downloadSize) {
        Q_EMIT incorrectDownload(QStringLiteral("Incorrect file size"));
        return;
    }
    // toHex yields lower-case digits and the comparison is case-sensitive, so a sum announced in
    // capitals counts as corrupt.
    if (QString::fromLatin1(download.md5.result().toHex()) != download.metaData.md5Sum) {
        Q_EMIT incorrectDownload(QStringLiteral("File is corrupt"));
        return;
    }
    // Puts the temporary file in its final place, replacing a package of the same name from an
    // earlier download.
    if (!download.file->commit()) {
        qWarning() << Q_FUNC_INFO << "[Update checker] Cannot write the package:" << download.path
                   << download.file->errorString();
        Q_EMIT incorrectDownload(QStringLiteral("Cannot write the package"));
        return;
    }
    Q_EMIT downloaded(download.path);
}

void UpdateChecker::_addCommonHeaders(QNetworkRequest &request, const QString &versionTag)
{
    request.setRawHeader(RELEASE_FLAVOUR_HEADER, m_releaseInfo.releaseFlavour().toUtf8());
    request.setRawHeader(RELEASE_CHANNEL_HEADER, m_releaseInfo.releaseChannel().toUtf8());
    request.setRawHeader(CLIENT_TOKEN_SECRET_HEADER,
                         _buildClientToken(m_releaseInfo.applicationId() + QLatin1Char('/') + versionTag));
}

// Reading empties the reply, so a second call for the same one would return nothing.
QByteArray UpdateChecker::_readBody(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "[Update checker] FATAL: Received null network reply";
        return QByteArray();
    }
    return reply->readAll();
}

// Text that is not a JSON object gives an empty object rather than an error, and any field looked
// up in it reads as its default.
QJsonObject UpdateChecker::_parseJson(const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "[Update checker] FATAL: Received empty data";
        return QJsonObject();
    }
    return QJsonDocument::fromJson(bytes).object();
}

// For the name My App, code 412 and the default extension the file is MyApp.412.deb. The announced
// fileName plays no part. An empty result means there is no downloads folder, and the caller must
// then give up.
QString UpdateChecker::_buildFilePath(qint32 appVersionCode) const
{
    const QString folder = StandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        return QString();
    QString name = m_releaseInfo.applicationName();
    name.remove(QLatin1Char(' '));
    name += QLatin1Char('.') + QString::number(appVersionCode)
        + m_config->readSettingForKey(PACKAGE_EXTENSION_SETTING, kDefaultPackageExtension);
    return QDir(folder).filePath(name);
}

// The key is looked up on each call, with the built-in one as fallback, and the result goes into a
// request header as Latin-1 bytes.
QByteArray UpdateChecker::_buildClientToken(const QString &text)
{
    TEA tea(m_config->readSettingForKey(TOKEN_KEY_SETTING, TEA::defaultKeyText()));
    // The token itself stays out of the log: it is the service's credential.
    qDebug() << "Generated client token for string:" << text;
    return tea.encrypt(text).toLatin1();
}

} // namespace corvane
