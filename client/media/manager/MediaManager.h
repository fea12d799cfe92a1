#pragma once

#include "client/media/FilterProxyModel.h"
#include "client/media/Media.h"
#include "client/media/MediaListModel.h"
#include "client/media/manager/MediaListSignaling.h"

#include <QIODevice>
#include <QMap>
#include <QMultiMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

class QNetworkReply;

namespace corvane {
class NetworkAccessManager;
}

namespace corvane::media {

class FileMedia;

// The client's side of the meeting's shared items. The receiver ("admin-receiver")
// keeps the authoritative list: the manager announces the local user's files and links,
// asks the receiver to play, pause, step, stop, remove and download items, follows the
// lists it sends, and moves file contents over the local session's data channel.
//
// The local session is reached through the sessions model's "localSession" property
// and, for files, through the session's invokable file methods and file signals
// (sendFileEvent, cancelSendFile, hasCall; sendFileProgress, sendFileCompleted,
// receiveFileProgress, receiveFileCompleted, receiveFileCanceled): a session without
// them takes no part in transfers, and an upload the receiver accepts while there is no
// such session or it has no call fails at once.
//
// Items are created without a parent: the list model adopts those it lists. Local items
// not (yet) listed belong to the manager. The receiver's side of the protocol (its
// handlers, the link check, copying) is kept so that the class stays whole; in this
// program those handlers do nothing and those operations have no caller.
//
// Main thread only.
class MediaManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString sourceName READ sourceName WRITE setSourceName NOTIFY sourceNameChanged)
    Q_PROPERTY(corvane::media::MediaListModel *files READ files NOTIFY filesChanged)
    Q_PROPERTY(corvane::media::FilterProxyModel *filterProxyModel READ filterProxyModel NOTIFY filterProxyModelChanged)
    Q_PROPERTY(QString path READ mediaPath WRITE setMediaPath NOTIFY mediaPathChanged)
    Q_PROPERTY(corvane::media::FileMedia *uploadingFile READ uploadingFile NOTIFY uploadingFileChanged)
    Q_PROPERTY(bool presenting READ presenting NOTIFY presentingChanged)
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)
    Q_PROPERTY(int numItemsWithError READ numItemsWithError NOTIFY numItemsWithErrorChanged)

public:
    // One file being sent, by media id (also its file id on the data channel).
    struct file_sharing
    {
        // The size when it was opened, truncated to 32 bits as the wire carries it.
        qint32 size = 0;
        // QIODevice open mode: 0 not open, 1 read only, 2 write only, 3 read and write.
        qint32 mode = 0;
        QString id;
        QString name;
        // As given to _openFile.
        QString url;
        // Uid of the peer the file goes to.
        QString client;
    };

    // Files of this size or more do not fit the wire's 32-bit sizes.
    static constexpr qint64 kMaxFileSize = qint64(1) << 31;

    // sessionsModel: the meeting's sessions model (its "localSession" property), not owned.
    explicit MediaManager(QObject *sessionsModel, QObject *parent = nullptr);
    ~MediaManager() override;

    QString source() const { return m_source; }
    QString sourceName() const { return m_sourceName; }
    MediaListModel *files() { return &m_files; }
    FilterProxyModel *filterProxyModel() { return &m_filterProxyModel; }
    QString mediaPath() const { return m_mediaPath; }
    FileMedia *uploadingFile() const;
    bool presenting() const { return !m_presentingMediaId.isEmpty(); }
    int numItems() const { return m_filterProxyModel.rowCount(); }
    int numItemsWithError() const { return 0; }

    void setSource(const QString &source);
    void setSourceName(const QString &sourceName);
    void setMediaPath(const QString &path);
    void setPresentingMedia(const QString &id);

    // Cancels the announced uploads owned by clientId without a word to the receiver,
    // and every running download.
    void cancelPendingActions(const QString &clientId);

    // A random UUID without braces.
    static QString createUUID();

    // -- Shared list and commands -------------------------------------------------
    // A web URL becomes a link announced at once. A local file is announced when it
    // exists (else errorMedia(6)), is not empty and below 2 GiB (else errorMedia(8)), is
    // of a shared kind (else errorMedia(4)) and no other file is uploading (else
    // errorMedia(7)). copyToMediaDir has no effect.
    Q_INVOKABLE void addMedia(const QUrl &urlPath, bool copyToMediaDir = true);
    // A failed or still-uploading item is removed here only; others also at the receiver.
    Q_INVOKABLE void removeMedia(QString from, QString id);
    Q_INVOKABLE QObject *getMedia(QString id);
    Q_INVOKABLE void clean();
    Q_INVOKABLE void sendMediaListToAll();
    Q_INVOKABLE void sendMediaList(QString to);
    Q_INVOKABLE void cancelUpload(QString id, bool notifyReceiver = true);
    Q_INVOKABLE void cancelDownload(QString id);
    Q_INVOKABLE void clientDisconnected(QString clientId);
    Q_INVOKABLE void downloadMedia(QString id);
    Q_INVOKABLE void retryAddMedia(QString id);
    Q_INVOKABLE void stopPlayingAllMedia();
    Q_INVOKABLE void playMediaItem(QString id);
    Q_INVOKABLE void pauseMediaItem(QString id);
    Q_INVOKABLE void backMediaItem(QString id);
    Q_INVOKABLE void forwardMediaItem(QString id);
    Q_INVOKABLE void stopMediaItem(QString id);
    Q_INVOKABLE void mediaEnded(QString id, QString player);
    Q_INVOKABLE bool isOnUploadingList(QString id);

    // -- Transfers ------------------------------------------------------------------
    Q_INVOKABLE void fileReceived(QString from, QString mediaId, QString file, uint downloadedSize, bool cancel);
    // Starts sending the named file of the URL's folder to the session's far end.
    Q_INVOKABLE void sendFile(QString from, QObject *session, QString fileUrl, QString filename, QString mediaId);
    Q_INVOKABLE void sendFileFinished(const QString &id, bool canceled);
    Q_INVOKABLE void fileProgress(QString clientId, QString mediaId, QString file, qlonglong downloadedSize);
    Q_INVOKABLE void cannotOpenFile(QString id, QString player);

    void onFileEvent(const QString &from, const QString &mediaId, const QString &file, qint64 size, bool finished,
                     bool canceled);

    // -- Receiver's side, no caller in this program ---------------------------------
    // A free file name beside path: path itself, or its base with "_N" counted up.
    static QString _renameFile(const QString &path);
    bool _checkMediaIdExists(const QString &id);
    bool _checkDiskSpace(qint64 size) const;
    void _deleteMediaFromDisk(MediaPtr media);
    void _clearMedia();
    void _addMedia(MediaPtr media);
    // The manager's own request wrapper.
    NetworkAccessManager *_getNetworkAccessManager();
    void _checkUrlReplyFinished(QNetworkReply *reply, const QString &requestId, const QString &from,
                                const QString &fromUUID, const QString &senderName, const QString &owner,
                                const QString &ownerId, const QString &mediaId);
    file_sharing *_getFileSharing(const QString &id);
    void _removeSharedFile(const QString &id);

Q_SIGNALS:
    void filterProxyModelChanged();
    void mediaPathChanged();
    void mediaAdded(corvane::media::Media *media);
    void mediaCleared();
    void mediaRemoved(QString id);
    void mediaStopped(QString id);
    void errorMedia(int error, int type = 0);
    void listChanged();
    void sourceChanged(QString source);
    void sourceNameChanged(QString sourceName);
    void sendFile(QString file, QString id);
    void cancelSendFile(QString file, QString id);
    void progress(QString clientId, QString mediaId, uint downloadedSize);
    void downloadMediaRequestReceived(QString from, QString fileUrl, QString filename, QString mediaId);
    void cancelDownloadReceived(QString from, QString mediaId);
    void playVideoItem(QString mediaId, QString url, QString name, QString owner, QString ownerId);
    void playWebItem(QString mediaId, QString url);
    void backMedia();
    void forwardMedia();
    void pauseMedia();
    void stopMedia();
    void fileDownloaded(QString mediaId, QString filePath);
    void continuePlayingVideoItem(QString id, QString player);
    void newMeeting();
    void cancelingMedia(QString id);
    void filesChanged();
    void uploadingFileChanged();
    void presentingChanged();
    void numItemsChanged();
    void numItemsWithErrorChanged();
    void confirmedByPeer(QString client);
    void visible(QString client, bool doVisible);

public Q_SLOTS:
    void onMediaListReceived(QList<corvane::media::MediaPtr> mediaList);
    void onAddMediaReceived(QString xmppId, QString fromUUID, QString from, QString to,
                            corvane::media::MediaPtr media);
    void onBackMediaReceived(QString from, QString mediaId);
    void onCancelDownloadReceived(QString from, QString mediaId);
    void onCancelMediaReceived(QString from, QString mediaId);
    void onDownloadMediaReceived(QString from, QString mediaId);
    void onForwardMediaReceived(QString from, QString mediaId);
    void onMediaAddedReceived(QString mediaId);
    void onMediaErrorReceived(QString mediaId, corvane::media::Media::MediaError mediaError);
    void onMuteMediaReceived(QString from, QString mediaId, bool mute);
    void onPauseMediaReceived(QString from, QString mediaId);
    void onPlayMediaReceived(QString from, QString mediaId);
    void onRemoveMediaReceived(QString from, QString mediaId);
    void onStopMediaReceived(QString from, QString mediaId);
    void onFileCopierFinished(corvane::media::MediaPtr media, bool ok);
    void onFileCopierProgress(QString id, uint size);
    void onSendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void onSendFileCompleted(QUuid fileId);
    void onReceiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void onReceiveFileCompleted(QUuid fileId);
    void onReceiveFileCanceled(QUuid fileId);

private:
    void setUploadingFile(FileMedia *file);
    // The local session when it can carry files, else null.
    QObject *_localFileSession() const;
    // The local session when it has a call to send files on now, else null.
    QObject *_uploadSession() const;

    bool _openFile(const QString &fileUrl, const QString &filename, const QString &id,
                   const QIODevice::OpenMode &mode, const QString &client);
    int _getSize(const QString &id);
    void _send(const QString &id, const QString &filename, QObject *session, const QString &client);
    void _progressUpdate(uint sentBytes, uint totalBytes, const QString &mediaId, const QString &client);
    void _cancel(const QString &id);
    void _cancelAll();
    void _cancelByUser(const QString &client);

    QString m_source;
    QString m_sourceName;
    MediaListSignaling m_signaling;
    QMutex m_listMutex;
    MediaListModel m_files;
    QMap<QString, file_sharing> m_sharedFiles;
    QStringList m_sendingFileIds;
    QMultiMap<QString, QString> m_clientFiles;
    FilterProxyModel m_filterProxyModel;
    QMutex m_uploadMutex;
    QMap<QString, MediaPtr> m_uploadList;
    QMap<QString, int> m_progressMap;
    QStringList m_downloadingIds;
    QMap<QString, MediaPtr> m_pendingLinks;
    QString m_mediaPath;
    QPointer<QObject> m_sessionsModel;
    QPointer<FileMedia> m_uploadingFile;
    QString m_presentingMediaId;
};

} // namespace corvane::media
