// The transfer half of the media manager: a local file goes to the receiver over the
// local session's data channel once the receiver has accepted it, and an item the
// receiver offers comes back the same way. The session is reached through its
// meta-object: its invokable file methods and its file signals, whose file id is the
// media id.

#include "client/media/FileMedia.h"
#include "client/media/manager/MediaManager.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>

namespace corvane::media {

namespace {

// The data channel names a file by QUuid, while the maps and lists here are keyed by text without
// braces, the form createUUID gives. With the default braces every lookup by id would miss.
QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

QString localFileUrl(const QString &folder, const QString &name)
{
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + QFileInfo(name).fileName()).toString();
}

// A recorded URL as a local path: "file://" text is a URL, anything else a bare path.
QString localPathOf(const QString &url)
{
    return url.startsWith(QLatin1String("file://")) ? QUrl(url).toLocalFile() : url;
}

} // namespace

// The property is read afresh on each call, so a changed local session is picked up and a missing
// one gives null. Callers must check for null each time.
QObject *MediaManager::_localFileSession() const
{
    if (!m_sessionsModel)
        return nullptr;
    QObject *session = m_sessionsModel->property("localSession").value<QObject *>();
    // The lookup takes the normalized signature, without spaces or argument names, and returns -1
    // when the session has no such method.
    if (!session || session->metaObject()->indexOfMethod("sendFileEvent(QUrl,QString)") < 0)
        return nullptr;
    return session;
}

QObject *MediaManager::_uploadSession() const
{
    QObject *session = _localFileSession();
    bool hasCall = false;
    // A direct call is needed because the result is read on the next line. The invocation itself
    // returns false when the session has no hasCall method, which counts as having no call.
    if (session && !QMetaObject::invokeMethod(session, "hasCall", Qt::DirectConnection, Q_RETURN_ARG(bool, hasCall)))
        return nullptr;
    return hasCall ? session : nullptr;
}

// -- Uploading ------------------------------------------------------------------------

void MediaManager::sendFile(QString from, QObject *session, QString fileUrl, QString filename, QString mediaId)
{
    if (!session)
        return;
    // This records the file under its media id, and both _getSize and _send below rely on that
    // record.
    if (!_openFile(fileUrl, filename, mediaId, QIODevice::ReadOnly, from)) {
        cannotOpenFile(mediaId, QString());
        return;
    }
    const int size = _getSize(mediaId);
    // The QPointer becomes null by itself once the item is deleted, so an upload whose item has
    // gone stops here before anything is sent.
    if (!m_uploadingFile)
        return;
    m_uploadingFile->setFilesize(quint32(size));
    // Unique: a later upload or download in the same session reports each event once.
    connect(session, SIGNAL(sendFileProgress(QUuid, uint, uint)), this, SLOT(onSendFileProgress(QUuid, uint, uint)),
            Qt::UniqueConnection);
    connect(session, SIGNAL(sendFileCompleted(QUuid)), this, SLOT(onSendFileCompleted(QUuid)), Qt::UniqueConnection);
    // The session's uid goes in as the client, and _send puts it in the record in place of the
    // peer given in from, unless it is empty.
    _send(mediaId, filename, session, session->property("uid").toString());
}

bool MediaManager::_openFile(const QString &fileUrl, const QString &filename, const QString &id,
                             const QIODevice::OpenMode &mode, const QString &client)
{
    // The item's name may have come from the receiver: it names a file of the folder only.
    const QString path =
        QFileInfo(localPathOf(fileUrl)).absoluteDir().absoluteFilePath(QFileInfo(filename).fileName());
    // Turns away folders as well as missing files. It has to come before open, which in a writing
    // mode could create the missing file.
    if (!QFileInfo(path).isFile())
        return false;

    QFile file(path);
    const bool opened = mode != QIODevice::NotOpen && file.open(mode);
    if (mode == QIODevice::NotOpen || opened) {
        file_sharing record;
        // The value survives the cast for files below kMaxFileSize, so the largest size that fits
        // is 2147483647.
        record.size = qint32(file.size());
        record.mode = qint32(mode);
        record.id = id;
        record.name = filename;
        record.url = fileUrl;
        record.client = client;
        m_sharedFiles.insert(id, record);
        file.close();
        return opened;
    }
    qWarning() << Q_FUNC_INFO << "Can't open file:" << path;
    return false;
}

// A recorded id answers with the size taken when the file was opened. Any other id is treated as a
// path or file URL and measured on disk, with -1 when it can't be opened.
int MediaManager::_getSize(const QString &id)
{
    const auto record = m_sharedFiles.constFind(id);
    if (record != m_sharedFiles.constEnd())
        return record->size;
    QFile file(localPathOf(id));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.size());
}

void MediaManager::_send(const QString &id, const QString &filename, QObject *session, const QString &client)
{
    const auto record = m_sharedFiles.find(id);
    if (record == m_sharedFiles.end()) {
        qWarning() << "The file " << filename << " is not being shared.";
        return;
    }
    if (!client.isEmpty() && client != record->client)
        record->client = client;
    // The comparison is exact, so a readable mode combined with a further flag, such as Text, is
    // refused too.
    if (record->mode != QIODevice::NotOpen && record->mode != QIODevice::ReadOnly
        && record->mode != QIODevice::ReadWrite) {
        qWarning() << "The file " << filename << " is open in Write Only mode, so we can't read from it.";
        return;
    }
    Q_EMIT visible(record->client, true);
    // The id is noted before the session is called: the direct call runs in place, and a signal it
    // raised at once would already find the entry.
    m_sendingFileIds.append(record->id);
    m_clientFiles.insert(client, record->id);
    QMetaObject::invokeMethod(session, "sendFileEvent", Qt::DirectConnection,
                              Q_ARG(QUrl, QUrl::fromLocalFile(localPathOf(record->url))), Q_ARG(QString, record->id));
}

void MediaManager::_progressUpdate(uint sentBytes, uint totalBytes, const QString &mediaId, const QString &client)
{
    Q_UNUSED(totalBytes)
    Q_UNUSED(client)
    if (auto *file = qobject_cast<FileMedia *>(m_files.media(mediaId).data()))
        file->setUploadingSize(sentBytes);
}

// Events for ids with no record are dropped, so the session's signals for files this manager isn't
// sending do no harm to the list.
void MediaManager::onSendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes)
{
    const auto record = m_sharedFiles.constFind(idText(fileId));
    if (record == m_sharedFiles.constEnd())
        return;
    _progressUpdate(sentBytes, totalBytes, record->id, record->client);
}

void MediaManager::onSendFileCompleted(QUuid fileId)
{
    const auto record = m_sharedFiles.constFind(idText(fileId));
    if (record == m_sharedFiles.constEnd())
        return;
    // Copied because the record, and the id inside it, is destroyed by the removal below.
    const QString id = record->id;
    m_sendingFileIds.removeOne(id);
    m_clientFiles.remove(record->client);
    // An id stands in the list once per send. If the same file was started twice, the first
    // completion leaves one entry and the record stays for the second.
    if (!m_sendingFileIds.contains(id))
        m_sharedFiles.remove(id);
}

void MediaManager::cannotOpenFile(QString id, QString player)
{
    Q_UNUSED(player)
    const MediaPtr item = m_files.media(id);
    // Only the item now uploading is taken down. For any other id the list stays as it is and just
    // the error is reported.
    if (item && item.data() == m_uploadingFile.data()) {
        setUploadingFile(nullptr);
        // Its row goes with it, so that no row is left without an item.
        m_files.remove(item);
        m_uploadList.remove(id);
        // Deletion waits for the event loop, so code further up the call chain can still finish
        // with the item.
        item->deleteLater();
    }
    Q_EMIT errorMedia(Media::CannotBeOpened, 0);
}

void MediaManager::sendFileFinished(const QString &id, bool canceled)
{
    qDebug() << Q_FUNC_INFO << id << " - Canceled:" << (canceled ? "true" : "false");
}

// -- Cancelling uploads ---------------------------------------------------------------

void MediaManager::_cancel(const QString &id)
{
    if (!m_sendingFileIds.contains(id))
        return;
    // The session is told only when there is one and the file has a record; the id leaves the
    // sending list in either case.
    QObject *session = _localFileSession();
    if (session && m_sharedFiles.contains(id))
        QMetaObject::invokeMethod(session, "cancelSendFile", Qt::DirectConnection, Q_ARG(QUuid, QUuid(id)));
    m_sendingFileIds.removeOne(id);
}

void MediaManager::_cancelAll()
{
    // A copy, because _cancel removes ids from the member list during the loop.
    const QStringList sending = m_sendingFileIds;
    for (const QString &id : sending)
        _cancel(id);
}

// The key is the client that _send filed the ids under, which for sendFile is the session's uid.
// Without a session, or with nothing filed for the client, the entries stay and confirmedByPeer is
// not emitted.
void MediaManager::_cancelByUser(const QString &client)
{
    QObject *session = _localFileSession();
    if (!m_clientFiles.contains(client) || !session)
        return;
    const QStringList ids = m_clientFiles.values(client);
    for (const QString &id : ids) {
        if (m_sharedFiles.contains(id))
            QMetaObject::invokeMethod(session, "cancelSendFile", Qt::DirectConnection, Q_ARG(QUuid, QUuid(id)));
    }
    m_clientFiles.remove(client);
    Q_EMIT confirmedByPeer(client);
}

// -- Downloading ----------------------------------------------------------------------

void MediaManager::downloadMedia(QString id)
{
    m_signaling.sendDownloadMedia(m_source, SignalingDefs::kReceiverUID, id);
    {
        QMutexLocker lock(&m_listMutex);
        if (const MediaPtr item = m_files.media(id))
            item->setDownloading(true);
    }
    if (QObject *session = _localFileSession()) {
        // The connections outlive one download. Without the unique flag a second download in the
        // same session would run each slot twice per event.
        connect(session, SIGNAL(receiveFileCompleted(QUuid)), this, SLOT(onReceiveFileCompleted(QUuid)),
                Qt::UniqueConnection);
        connect(session, SIGNAL(receiveFileProgress(QUuid, uint, uint)), this,
                SLOT(onReceiveFileProgress(QUuid, uint, uint)), Qt::UniqueConnection);
        connect(session, SIGNAL(receiveFileCanceled(QUuid)), this, SLOT(onReceiveFileCanceled(QUuid)),
                Qt::UniqueConnection);
    }
    m_downloadingIds.append(id);
}

void MediaManager::onReceiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes)
{
    Q_UNUSED(totalBytes)
    if (const MediaPtr item = m_files.media(idText(fileId)))
        fileProgress(item->ownerId(), item->id(), item->name(), sentBytes);
}

// The size is passed as 0 because fileReceived doesn't use it; only the cancel flag tells
// completion from cancellation.
void MediaManager::onReceiveFileCompleted(QUuid fileId)
{
    if (const MediaPtr item = m_files.media(idText(fileId)))
        fileReceived(item->ownerId(), item->id(), item->name(), 0, false);
}

void MediaManager::onReceiveFileCanceled(QUuid fileId)
{
    if (const MediaPtr item = m_files.media(idText(fileId)))
        fileReceived(item->ownerId(), item->id(), item->name(), 0, true);
}

void MediaManager::fileReceived(QString from, QString mediaId, QString file, uint downloadedSize, bool cancel)
{
    Q_UNUSED(downloadedSize)
    m_progressMap.remove(mediaId);
    // Sets listeners' progress back to zero, as a cancelled transfer gets no fileDownloaded.
    if (cancel)
        Q_EMIT progress(from, mediaId, 0);
    if (m_downloadingIds.contains(mediaId)) {
        // downloadMedia appends the id on every request, so repeated requests leave duplicates
        // that must all go.
        m_downloadingIds.removeAll(mediaId);
        QMutexLocker lock(&m_listMutex);
        if (const MediaPtr item = m_files.media(mediaId)) {
            item->setDownloading(false);
            item->setCanceling(false);
        }
    }
    // By now the list lock has been released with the block above, so a slot may call
    // downloadMedia, which takes the same non-recursive mutex.
    if (!cancel)
        Q_EMIT fileDownloaded(mediaId, localFileUrl(m_mediaPath, file));
}

void MediaManager::fileProgress(QString clientId, QString mediaId, QString file, qlonglong downloadedSize)
{
    QMutexLocker lock(&m_uploadMutex);
    // The item comes from m_uploadList, not the shown list. An id missing there, or one that isn't
    // a file, gives null and the report is dropped.
    auto *item = qobject_cast<FileMedia *>(m_uploadList.value(mediaId).data());
    if (!item)
        return;
    item->setLocalUrl(localFileUrl(m_mediaPath, file));
    // The map holds int while the signal carries uint. A count of 3000000000 is stored as
    // -1294967296 and turns back into 3000000000 when emitted.
    const int stored = int(downloadedSize);
    m_progressMap.insert(mediaId, stored);
    Q_EMIT progress(clientId, mediaId, uint(stored));
}

void MediaManager::onFileEvent(const QString &from, const QString &mediaId, const QString &file, qint64 size,
                               bool finished, bool canceled)
{
    // Both endings share one path, and cancellation wins if both flags are set: progress goes to
    // zero and no fileDownloaded follows.
    if (finished || canceled)
        fileReceived(from, mediaId, file, uint(size), canceled);
    else
        fileProgress(from, mediaId, file, size);
}

} // namespace corvane::media
