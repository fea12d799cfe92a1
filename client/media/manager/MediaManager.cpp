/*
 * Keeps a meeting's shared media and takes items from announcement to listing. A participant's
 * addMedia sends the item to the receiver and parks it by id in m_uploadList or, for a link, in
 * m_pendingLinks. The receiver's answer starts the upload or marks the failure, and its next list
 * settles what m_files holds. On the receiver's side a checked link or a copied file enters
 * m_files and the new list goes to everyone. A set m_uploadingFile blocks a second file.
 * m_listMutex guards lookups and merges in m_files, m_uploadMutex the check for a running upload.
 */
#include "client/media/manager/MediaManager.h"

#include "client/media/FileMedia.h"
#include "client/media/VideoFile.h"
#include "client/media/WebMedia.h"
#include "client/network/NetworkAccessManager.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>

#include <ctime>

namespace corvane::media {

using SignalingDefs::kAll;
using SignalingDefs::kReceiverUID;

MediaManager::MediaManager(QObject *sessionsModel, QObject *parent)
    : QObject(parent)
    , m_sessionsModel(sessionsModel)
{
    // Commands that mean nothing to a participant are connected too, to empty slots. The addMedia
    // connection must stay even though that slot adds nothing: it deletes the parentless item
    // built for each such message.
    connect(&m_signaling, &MediaListSignaling::mediaListReceivedSignal, this, &MediaManager::onMediaListReceived);
    connect(&m_signaling, &MediaListSignaling::addMediaReceivedSignal, this, &MediaManager::onAddMediaReceived);
    connect(&m_signaling, &MediaListSignaling::backMediaReceivedSignal, this, &MediaManager::onBackMediaReceived);
    connect(&m_signaling, &MediaListSignaling::cancelDownloadReceivedSignal, this,
            &MediaManager::onCancelDownloadReceived);
    connect(&m_signaling, &MediaListSignaling::cancelMediaReceivedSignal, this, &MediaManager::onCancelMediaReceived);
    connect(&m_signaling, &MediaListSignaling::downloadMediaReceivedSignal, this,
            &MediaManager::onDownloadMediaReceived);
    connect(&m_signaling, &MediaListSignaling::forwardMediaReceivedSignal, this,
            &MediaManager::onForwardMediaReceived);
    connect(&m_signaling, &MediaListSignaling::mediaAddedReceivedSignal, this, &MediaManager::onMediaAddedReceived);
    connect(&m_signaling, &MediaListSignaling::mediaErrorReceivedSignal, this, &MediaManager::onMediaErrorReceived);
    connect(&m_signaling, &MediaListSignaling::muteMediaReceivedSignal, this, &MediaManager::onMuteMediaReceived);
    connect(&m_signaling, &MediaListSignaling::pauseMediaReceivedSignal, this, &MediaManager::onPauseMediaReceived);
    connect(&m_signaling, &MediaListSignaling::playMediaReceivedSignal, this, &MediaManager::onPlayMediaReceived);
    connect(&m_signaling, &MediaListSignaling::removeMediaReceivedSignal, this, &MediaManager::onRemoveMediaReceived);
    connect(&m_signaling, &MediaListSignaling::stopMediaReceivedSignal, this, &MediaManager::onStopMediaReceived);

    // The visible number can change with the list or with the filter, so both signals are relayed;
    // one change may therefore be announced twice.
    connect(&m_files, &MediaListModel::countChanged, this, &MediaManager::numItemsChanged);

    m_filterProxyModel.setSourceModel(&m_files);
    m_filterProxyModel.setFilterRole(MediaListModel::TypeRole);
    m_filterProxyModel.setFilterMediaType({4, 1, 5, 6, 7, 2, 3, 8, 0});
    m_filterProxyModel.setFilterMediaStatus({0, 1, 2, 3, 4, 5, 6, 7});
    connect(&m_filterProxyModel, &FilterProxyModel::numItemsChanged, this, &MediaManager::numItemsChanged);
}

MediaManager::~MediaManager()
{
    // Cuts off listeners of this object's own signals first, so that whatever clearing the lists
    // sets off is not relayed to them during destruction.
    disconnect();
    m_files.clear();
    m_uploadList.clear();
}

FileMedia *MediaManager::uploadingFile() const
{
    return m_uploadingFile.data();
}

// The source is this client's id: it is the sender of the requests below, the owner id of new
// items, and what _checkUrlReplyFinished compares with to recognise a link added locally.
void MediaManager::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged(m_source);
}

void MediaManager::setSourceName(const QString &sourceName)
{
    if (m_sourceName == sourceName)
        return;
    m_sourceName = sourceName;
    Q_EMIT sourceNameChanged(m_sourceName);
}

void MediaManager::setMediaPath(const QString &path)
{
    if (m_mediaPath == path)
        return;
    m_mediaPath = path;
    Q_EMIT mediaPathChanged();
}

// While a file is set here addMedia refuses another one, so each way an upload can end has to come
// back with nullptr.
void MediaManager::setUploadingFile(FileMedia *file)
{
    if (m_uploadingFile.data() == file)
        return;
    m_uploadingFile = file;
    Q_EMIT uploadingFileChanged();
}

// An empty id means that nothing is presented.
void MediaManager::setPresentingMedia(const QString &id)
{
    if (m_presentingMediaId == id)
        return;
    m_presentingMediaId = id;
    Q_EMIT presentingChanged();
}

QString MediaManager::createUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Looks in m_files alone. An announced item that is not listed yet gives null; isOnUploadingList
// answers for those.
QObject *MediaManager::getMedia(QString id)
{
    return m_files.media(id).data();
}

bool MediaManager::isOnUploadingList(QString id)
{
    return m_uploadList.contains(id);
}

// -- Shared list and commands ---------------------------------------------------------

void MediaManager::addMedia(const QUrl &urlPath, bool copyToMediaDir)
{
    // Anything but a local file is shared as a link, which needs no upload and so skips the upload
    // check. A file is checked for a running upload, existence, size and type, in that order, and
    // the first failure is reported through errorMedia with nothing created or sent.
    Q_UNUSED(copyToMediaDir)
    if (!urlPath.isLocalFile()) {
        auto *link = new WebMedia(urlPath.toString(), urlPath.toString(), m_sourceName, m_source,
                                  Media::StatusUploading, this);
        // The id must be set before the insert, because it is the key under which the receiver's
        // answer finds the link again.
        link->setId(createUUID());
        m_pendingLinks.insert(link->id(), link);
        m_signaling.sendAddMedia(m_source, kReceiverUID, link);
        Q_EMIT mediaAdded(link);
        return;
    }

    QMutexLocker lock(&m_uploadMutex);
    // One file at a time: announcing another while one uploads would pair the new
    // file's name with the running one's.
    if (m_uploadingFile) {
        Q_EMIT errorMedia(Media::AnotherUploadInProgress, 0);
        return;
    }
    const QFileInfo file(urlPath.toLocalFile());
    // False for a folder as well as for a missing path.
    if (!file.isFile()) {
        qDebug() << Q_FUNC_INFO << "MediaError file does not exist";
        Q_EMIT errorMedia(Media::MediaDoNotExist, 0);
        return;
    }
    // Sizes travel as 32-bit numbers.
    if (file.size() == 0 || file.size() >= kMaxFileSize) {
        // Both ends of the range are refused: an empty file, and one of exactly kMaxFileSize
        // bytes.
        qDebug() << Q_FUNC_INFO << "MediaError invalid size";
        Q_EMIT errorMedia(Media::InvalidSize, 0);
        return;
    }
    const Media::MediaType type = Media::getMediaType(file.fileName());
    // The cast relies on the size check above. If the limit were raised beyond 32 bits, a file of
    // 4294967296 bytes would be announced as 0.
    const auto size = quint32(file.size());
    FileMedia *item = nullptr;
    switch (type) {
    case Media::TypeVideo:
        // A video is shared with sound at first, hence the false.
        item = new VideoFile(file.fileName(), size, m_sourceName, m_source, false, Media::StatusUploading, this);
        break;
    case Media::TypeAudio:
    case Media::TypeImage:
    case Media::TypeDocument:
    case Media::TypePDF:
    case Media::TypeZip:
        item = new FileMedia(file.fileName(), size, m_sourceName, m_source, type, Media::StatusUploading, this);
        break;
    // Types without a case above, unknown ones included, are refused before an item exists, so
    // there is nothing to release.
    default:
        Q_EMIT errorMedia(Media::WrongMedia, 0);
        return;
    }
    item->setId(createUUID());
    // Kept for later: the file is not opened here, and onMediaAddedReceived hands this address to
    // sendFile once the receiver agrees.
    item->setLocalUrl(urlPath.toString());
    item->setStatus(Media::StatusUploading);
    // Stored before the announcement goes out, so the answer can be matched whenever it comes.
    m_uploadList.insert(item->id(), item);
    m_signaling.sendAddMedia(m_source, kReceiverUID, item);
    Q_EMIT mediaAdded(item);
}

void MediaManager::removeMedia(QString from, QString id)
{
    // An item can be announced, listed or both, so both places are handled. Listeners hear
    // mediaRemoved while the announced entry still exists. The receiver is asked to remove a
    // listed item only if it is neither uploading nor failed.
    Q_UNUSED(from)
    if (m_uploadList.contains(id)) {
        Q_EMIT mediaRemoved(id);
        m_uploadList.remove(id);
        m_progressMap.remove(id);
    }
    QMutexLocker lock(&m_listMutex);
    const MediaPtr item = m_files.media(id);
    if (!item)
        return;
    m_files.remove(id);
    if (item->status() != Media::StatusUploading && item->error() == Media::NoError)
        m_signaling.sendRemoveMedia(m_source, kReceiverUID, id);
}

void MediaManager::clean()
{
    // Lets go of the running upload before the lists are emptied, so addMedia accepts files again
    // afterwards.
    setUploadingFile(nullptr);
    m_uploadList.clear();
    m_progressMap.clear();
    _clearMedia();
}

void MediaManager::sendMediaListToAll()
{
    // Sent in the receiver's name and not as m_source, because participants drop a media list from
    // anyone else.
    m_signaling.sendMediaList(kReceiverUID, kAll, m_files);
}

void MediaManager::sendMediaList(QString to)
{
    m_signaling.sendMediaList(kReceiverUID, to, m_files);
}

void MediaManager::cancelPendingActions(const QString &clientId)
{
    // Both loops walk lists fetched beforehand, so the cancelling calls may change m_uploadList or
    // m_files meanwhile. The client id selects uploads by owner; downloads under way are cancelled
    // whoever owns the item.
    const QList<MediaPtr> announced = m_uploadList.values();
    for (const MediaPtr &item : announced) {
        if (item && item->ownerId() == clientId)
            cancelUpload(item->id(), false);
    }
    const QList<MediaPtr> listed = m_files.getMediaList();
    for (const MediaPtr &item : listed) {
        if (item && item->isDownloading())
            cancelDownload(item->id());
    }
}

void MediaManager::cancelUpload(QString id, bool notifyReceiver)
{
    // The item is marked as failed before anything is sent. Callers pass false for notifyReceiver
    // when the receiver itself reported the error or when pending actions are being dropped, so no
    // cancel message goes back to it.
    if (const MediaPtr item = m_files.media(id)) {
        item->setStatus(Media::StatusError);
        item->setError(Media::UploadCanceled);
        if (auto *file = qobject_cast<FileMedia *>(item.data()))
            file->setUploadingSize(0);
        _cancel(id);
        if (notifyReceiver)
            m_signaling.sendCancelMedia(m_source, kReceiverUID, id);
    }
    // Another file's upload goes on.
    if (m_uploadingFile && m_uploadingFile->id() == id)
        setUploadingFile(nullptr);
}

void MediaManager::cancelDownload(QString id)
{
    // Only asks and marks the item as cancelling. The transfer is dropped in
    // onCancelDownloadReceived, when the receiver confirms.
    m_signaling.sendCancelDownload(m_source, kReceiverUID, id);
    QMutexLocker lock(&m_listMutex);
    if (const MediaPtr item = m_files.media(id))
        item->setCanceling(true);
}

void MediaManager::clientDisconnected(QString clientId)
{
    Q_UNUSED(clientId)
    _cancelAll();
}

void MediaManager::retryAddMedia(QString id)
{
    qDebug() << Q_FUNC_INFO << id;
    // Only a file still in m_uploadList can be tried again; that is why a failed one keeps its
    // entry there.
    if (!m_uploadList.contains(id))
        return;
    {
        // Looks at each announced item's status and not at m_uploadingFile, so a file still
        // waiting for the receiver's answer blocks the retry too. The block ends the lock before
        // the sending below.
        QMutexLocker lock(&m_uploadMutex);
        for (const MediaPtr &item : qAsConst(m_uploadList)) {
            if (item && item->status() == Media::StatusUploading) {
                Q_EMIT errorMedia(Media::AnotherUploadInProgress, 0);
                return;
            }
        }
    }
    m_progressMap.insert(id, 0);
    const MediaPtr item = m_uploadList.value(id);
    if (!item)
        return;
    // A retry goes out under a new id, so a late answer to the first attempt no longer matches
    // this item. The parameter is a copy and still holds the old key for the removal.
    item->setId(createUUID());
    m_uploadList.remove(id);
    m_uploadList.insert(item->id(), item);
    // Set before the announcement: toJson describes the item as it is at that moment, and the old
    // error must not go along.
    item->setStatus(Media::StatusUploading);
    item->setError(Media::NoError);
    m_signaling.sendAddMedia(m_source, kReceiverUID, item);
}

void MediaManager::stopPlayingAllMedia()
{
}

void MediaManager::playMediaItem(QString id)
{
    // The item counts as presented at once, without waiting for an answer. onMediaListReceived
    // takes that back when the receiver lists it as neither playing nor paused.
    m_signaling.sendPlayMedia(m_source, kReceiverUID, id);
    setPresentingMedia(id);
}

void MediaManager::pauseMediaItem(QString id)
{
    // Like back, forward and stop, this is only a request: nothing local changes here, and the
    // outcome shows in the receiver's next list.
    m_signaling.sendPauseMedia(m_source, kReceiverUID, id);
}

void MediaManager::backMediaItem(QString id)
{
    m_signaling.sendBackMedia(m_source, kReceiverUID, id);
}

void MediaManager::forwardMediaItem(QString id)
{
    m_signaling.sendForwardMedia(m_source, kReceiverUID, id);
}

void MediaManager::stopMediaItem(QString id)
{
    m_signaling.sendStopMedia(m_source, kReceiverUID, id);
}

void MediaManager::mediaEnded(QString id, QString player)
{
    Q_UNUSED(id)
    Q_UNUSED(player)
}

// -- What the receiver says -----------------------------------------------------------

void MediaManager::onMediaListReceived(QList<MediaPtr> mediaList)
{
    // Merges the receiver's list into m_files and takes over the received items. With a (ready), b
    // and c (uploading) listed and b and d received, a is removed, b is updated, c stays and d is
    // added.
    QMutexLocker lock(&m_listMutex);
    QSet<QString> received;
    for (const MediaPtr &item : qAsConst(mediaList)) {
        if (item)
            received.insert(item->id());
    }
    QSet<QString> known;
    const QList<MediaPtr> listed = m_files.getMediaList();
    for (const MediaPtr &item : listed) {
        if (item)
            known.insert(item->id());
    }

    // Items still uploading or failed stay until the user acts on them.
    const QSet<QString> knownBefore = known;
    // Walks a copy, since ids are taken out of known inside the loop.
    for (const QString &id : knownBefore) {
        const MediaPtr item = m_files.media(id);
        if (!item || item->status() == Media::StatusUploading)
            continue;
        if (!received.contains(id) && item->error() == Media::NoError) {
            m_files.remove(id);
            known.remove(id);
        }
    }

    for (const MediaPtr &item : qAsConst(mediaList)) {
        if (!item)
            continue;
        const QString id = item->id();
        // The receiver's list decides what is presented: an item that has stopped no longer
        // counts, even if playMediaItem set it here.
        if (id == m_presentingMediaId && item->status() != Media::StatusPlaying
            && item->status() != Media::StatusPaused)
            setPresentingMedia(QString());
        // A file the receiver lists has arrived, so its announcement is settled. Clearing the
        // uploading file is what lets addMedia accept the next one.
        const MediaPtr announced = m_uploadList.value(id);
        if (auto *file = qobject_cast<FileMedia *>(announced.data())) {
            if (file->status() == Media::StatusUploading)
                file->setStatus(Media::StatusUploaded);
            m_uploadList.remove(id);
            if (m_uploadingFile && m_uploadingFile->id() == id)
                setUploadingFile(nullptr);
        }
        // The download is tracked on this side by id, so the mark is put on the incoming item
        // before it is merged or added.
        if (m_downloadingIds.contains(id))
            item->setDownloading(true);
        if (known.contains(id)) {
            // Has to come before the delete, as it reads the new values from the item.
            m_files.updateMedia(item);
            // The copy only carried the news.
            delete item.data();
        } else {
            m_files.addMedia(item);
            // Should the same id occur twice in one list, the second occurrence updates the item
            // instead of adding it again.
            known.insert(id);
            Q_EMIT mediaAdded(item);
        }
    }
    // Released before the signal, so a directly connected slot can call methods that take this
    // lock themselves.
    lock.unlock();
    Q_EMIT listChanged();
}

void MediaManager::onAddMediaReceived(QString, QString, QString, QString, MediaPtr media)
{
    // Adding is the receiver's business; the item built for the signal goes.
    delete media.data();
}

void MediaManager::onCancelDownloadReceived(QString from, QString mediaId)
{
    qDebug() << Q_FUNC_INFO << from << mediaId;
    MediaPtr item;
    {
        // Held for the lookup alone, so _cancel and the listeners run without it.
        QMutexLocker lock(&m_listMutex);
        item = m_files.media(mediaId);
    }
    if (!item || item->type() == Media::TypeWeb || item->type() == Media::TypeUnkown)
        return;
    // Reached for files only; a link or an unknown item has no download to end.
    _cancel(mediaId);
    Q_EMIT cancelDownloadReceived(from, mediaId);
}

void MediaManager::onCancelMediaReceived(QString from, QString mediaId)
{
    qDebug() << Q_FUNC_INFO << from << mediaId;
}

void MediaManager::onMediaAddedReceived(QString mediaId)
{
    qDebug() << Q_FUNC_INFO << mediaId;
    // A link has no data to send, so the answer merely ends the wait and the method stops.
    if (m_pendingLinks.contains(mediaId)) {
        m_pendingLinks.remove(mediaId);
        return;
    }
    // The answer may concern an item this client never announced; the lookup then yields null and
    // it is ignored.
    const MediaPtr announced = m_uploadList.value(mediaId);
    auto *file = qobject_cast<FileMedia *>(announced.data());
    if (!file)
        return;
    m_progressMap.insert(mediaId, 0);
    // Keeps a repeated answer from listing the file twice.
    if (!m_files.exists(mediaId))
        m_files.addMedia(file);
    QObject *session = _uploadSession();
    if (!session) {
        // Nothing would ever send it or end it, and every later share would be refused
        // as another upload in progress: it fails now, and the receiver stops waiting.
        qWarning() << Q_FUNC_INFO << "No call to send" << mediaId << "on: the upload failed.";
        // The failed status matters beyond display: retryAddMedia refuses while an announced item
        // is still StatusUploading. The entry stays in m_uploadList so that the retry can find it.
        file->setStatus(Media::StatusError);
        file->setError(Media::UploadFailed);
        m_signaling.sendCancelMedia(m_source, kReceiverUID, mediaId);
        Q_EMIT errorMedia(Media::UploadFailed, file->type());
        return;
    }
    // Set before sending starts, so that a file shared in the meantime is refused by addMedia.
    setUploadingFile(file);
    sendFile(m_source, session, file->localUrl(), file->name(), file->id());
}

void MediaManager::onMediaErrorReceived(QString mediaId, Media::MediaError mediaError)
{
    MediaPtr item;
    // The id is looked for among announced files, then pending links, then listed items. One found
    // nowhere is ignored without a signal.
    if (m_uploadList.contains(mediaId)) {
        item = m_uploadList.value(mediaId);
        m_progressMap.insert(mediaId, 0);
        // The receiver already knows about these two outcomes, so the upload is cancelled without
        // a message to it.
        if (mediaError == Media::AnotherUploadInProgress || mediaError == Media::UploadCanceled)
            cancelUpload(mediaId, false);
    } else if (m_pendingLinks.contains(mediaId)) {
        // Taken out at once: a refused link is not kept for another attempt, unlike a file.
        item = m_pendingLinks.take(mediaId);
    } else {
        QMutexLocker lock(&m_listMutex);
        item = m_files.media(mediaId);
    }
    if (!item)
        return;
    // Comes after cancelUpload on purpose. That call sets UploadCanceled, and this puts the error
    // the receiver actually gave in its place.
    item->setStatus(Media::StatusError);
    item->setError(mediaError);
    Q_EMIT errorMedia(mediaError, item->type());
}

// Commands meant for the receiver: a participant has nothing to do with them.
void MediaManager::onBackMediaReceived(QString, QString) {}
void MediaManager::onDownloadMediaReceived(QString, QString) {}
void MediaManager::onForwardMediaReceived(QString, QString) {}
void MediaManager::onMuteMediaReceived(QString, QString, bool) {}
void MediaManager::onPauseMediaReceived(QString, QString) {}
void MediaManager::onPlayMediaReceived(QString, QString) {}
void MediaManager::onRemoveMediaReceived(QString, QString) {}
void MediaManager::onStopMediaReceived(QString, QString) {}

// -- Receiver's side ------------------------------------------------------------------

QString MediaManager::_renameFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    // Split the file name only: a dot in a folder name is no extension.
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // For /d.x/a the last dot is at 2 and the name starts at 5, so there is no extension and the
    // next candidate is /d.x/a_1.
    const bool hasExtension = dot >= nameStart;
    QString base = hasExtension ? path.left(dot) : path;
    const QString extension = hasExtension ? path.mid(dot) : QString();

    static const QRegularExpression numbered(QStringLiteral(".*_[1-9]+"));
    const int underscore = base.lastIndexOf(QLatin1Char('_'));
    // The pattern may match part of the name, so two-digit numbers count as well: a_9 leads to
    // a_10, and a_10 matches through its "_1" and leads to a_11.
    if (underscore >= nameStart && numbered.match(base.mid(nameStart)).hasMatch()) {
        bool ok = false;
        int number = base.mid(underscore + 1).toInt(&ok);
        if (!ok)
            number = 0;
        base = base.left(underscore) + QLatin1Char('_') + QString::number(number + 1);
        return _renameFile(base + extension);
    }
    return _renameFile(base + QStringLiteral("_1") + extension);
}

// An id counts as taken if it is listed or merely announced; checking m_files alone would miss a
// file still waiting for its answer.
bool MediaManager::_checkMediaIdExists(const QString &id)
{
    bool listed = false;
    {
        QMutexLocker lock(&m_listMutex);
        listed = m_files.exists(id);
    }
    if (listed || m_uploadList.contains(id)) {
        qDebug() << "[Media Player] Fatal: File with mediaId " << id << " already exists";
        return true;
    }
    return false;
}

bool MediaManager::_checkDiskSpace(qint64 size) const
{
    Q_UNUSED(size)
    return false;
}

void MediaManager::_deleteMediaFromDisk(MediaPtr media)
{
    Q_UNUSED(media)
}

void MediaManager::_clearMedia()
{
    m_files.clear();
    // Nothing of the meeting left plays: the next meeting starts with nothing presented.
    setPresentingMedia(QString());
    Q_EMIT mediaCleared();
}

// Updates this side only. Callers follow it with sendMediaListToAll, without which participants
// would not learn of the item.
void MediaManager::_addMedia(MediaPtr media)
{
    if (!media)
        return;
    m_files.addMedia(media);
    Q_EMIT mediaAdded(media);
    Q_EMIT listChanged();
}

NetworkAccessManager *MediaManager::_getNetworkAccessManager()
{
    return NetworkAccessManagerFactory::instance()->getNetworkAccessManager(this);
}

void MediaManager::_checkUrlReplyFinished(QNetworkReply *reply, const QString &requestId, const QString &from,
                                          const QString &fromUUID, const QString &senderName, const QString &owner,
                                          const QString &ownerId, const QString &mediaId)
{
    if (!reply)
        return;
    // The reply is only scheduled for deletion, so its address, headers and error can still be
    // read throughout this method.
    reply->deleteLater();
    const QString url = reply->url().toString();
    // Built before the result is known, because the refusal below also reads its id. The failing
    // branches therefore have to delete it.
    auto *link = new WebMedia(url, url, owner, ownerId, Media::StatusReady, this);
    link->setId(mediaId);

    const QVariant contentType = reply->header(QNetworkRequest::ContentTypeHeader);
    const bool failed = reply->error() != QNetworkReply::NoError;
    // A missing content type is let through. The text is searched, not compared, since it often
    // has a suffix, as in "text/html; charset=utf-8".
    const bool notPage = contentType.isValid() && !contentType.toString().contains(QStringLiteral("text/html"));
    if (!failed && !notPage) {
        const QString host = reply->url().host();
        qDebug() << Q_FUNC_INFO << host;
        if (host.contains(QStringLiteral("youtube")) || host.contains(QStringLiteral("vimeo")))
            link->setType(Media::TypeWebVideo);
    }

    // Tells a link added on this side from one asked for by a participant. The first reports
    // failure through errorMedia, the second through a message to the sender.
    if (from == m_source) {
        if (failed) {
            qDebug() << "[Media player] Link added by receiver cannot be opened due to an error getting web page "
                        "metadata: ["
                     << reply->error() << "] " << reply->errorString();
        } else if (notPage) {
            qDebug() << "[Media player] Link added by receiver cannot be opened due to not supported content type"
                     << contentType.toString();
        }
        if (failed || notPage) {
            delete link;
            Q_EMIT errorMedia(Media::CannotBeOpened, Media::TypeWeb);
            return;
        }
        _addMedia(link);
        sendMediaListToAll();
        return;
    }
    if (failed || notPage) {
        if (failed)
            qDebug() << "[Media player] Link send by " << senderName
                     << "cannot be opened due to an error getting web page metadata.";
        else
            qDebug() << "[Media player] Link send by " << senderName
                     << "cannot be opened due to not supported content type" << contentType.toString();
        // Must come before the delete, as it still reads the link's id.
        m_signaling.sendMediaError(requestId, m_source, from, fromUUID, senderName, link->id(),
                                   Media::CannotBeOpened);
        delete link;
        return;
    }
    // std::clock counts for this process, so these numbers can be compared only within one run.
    link->setSequence(QString::number(std::clock()));
    _addMedia(link);
    // Answers the one who asked first, then gives everyone the list that includes the link.
    m_signaling.sendAddMediaResult(requestId, m_source, from, fromUUID, senderName, link->id());
    sendMediaListToAll();
}

void MediaManager::onFileCopierFinished(MediaPtr media, bool ok)
{
    if (!media)
        return;
    media->setSequence(QString::number(std::clock()));
    // The bookkeeping ends whether or not the copy succeeded; a failed file is then neither listed
    // nor announced.
    m_uploadList.remove(media->id());
    m_progressMap.remove(media->id());
    if (!ok)
        return;
    // Set before the list goes out, so participants see the file as ready.
    media->setStatus(Media::StatusReady);
    _addMedia(media);
    sendMediaListToAll();
}

void MediaManager::onFileCopierProgress(QString id, uint size)
{
    // Adds this client's id to the copier's figures, so listeners know whose progress it is.
    Q_EMIT progress(m_source, id, size);
}

// Returns a pointer to the stored record itself, or null for an unknown id. Use it at once: it is
// no longer valid after _removeSharedFile takes that record out.
MediaManager::file_sharing *MediaManager::_getFileSharing(const QString &id)
{
    const auto record = m_sharedFiles.find(id);
    return record == m_sharedFiles.end() ? nullptr : &record.value();
}

void MediaManager::_removeSharedFile(const QString &id)
{
    m_sharedFiles.remove(id);
}

} // namespace corvane::media
