#pragma once

// The data-channel endpoint of one call. Forward-declares the WebRTC types it names.

#include "radov/src/DataChannelMessage.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "api/scoped_refptr.h"

namespace webrtc {
class DataChannelInterface;
struct DataBuffer;
} // namespace webrtc

namespace radov {

class DataChannelObserver;
class WorkerExecutor;

// Carries raw messages, texts and files over the call's data channel, framed as
// DataChannelMessage describes. Everything is sent from the manager's task thread, which
// holds a send back while the channel has 2 MiB or more buffered (until the channel reports
// an amount sent or a state change, or 100 ms at most); each outgoing file is
// read on a thread of its own. Received messages are handled on the task thread too.
// Every outcome is a Qt signal, emitted on the thread where it happens (connect with
// the automatic type).
//
// Files are received only for the ids the call accepted (acceptReceiveFile); chunks of
// any other id are dropped. Received names are reduced to a bare file name and stored
// under a name that no file of the download folder has yet. Every transfer ends with
// exactly one of completion or cancellation (a failure also sets the error), also when
// the channel closes or is replaced, so that no id stays blocked.
class DataChannelManager : public QObject
{
    Q_OBJECT

public:
    enum DataChannelError : int {
        NoError = 0,
        SendDataError = 1,
        ReadFileError = 2,
        WriteFileError = 3,
        InvalidSizeError = 4,
        UnknownError = 5,
    };
    Q_ENUM(DataChannelError)

    explicit DataChannelManager(QObject *parent = nullptr);
    ~DataChannelManager() override;

    // Attaches the call's channel, or detaches it with null. Another channel (null
    // included) discards every queued send and receive and ends every transfer.
    void setDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel);
    rtc::scoped_refptr<webrtc::DataChannelInterface> dataChannel() const;

    void sendRaw(const QByteArray &payload);
    void sendText(const QString &text);
    // Starts sending a local file that the far end accepted.
    void sendFile(const QUuid &id, const QUrl &url);
    // The null id cancels every outgoing (or incoming) file. The next chunk of the file
    // ends the transfer and reports the cancellation.
    void cancelSendFile(const QUuid &id);
    void cancelReceiveFile(const QUuid &id);
    // Lets chunks of id be stored. name, when given, stands for the name the chunks
    // carry; size, when given, caps what is written (else the first chunk's file size).
    void acceptReceiveFile(const QUuid &id, const QString &name = QString(), uint size = 0);

    QString downloadPath() const;
    void setDownloadPath(const QString &path);
    QString downloadName() const;
    void setDownloadName(const QString &name);

    DataChannelError dataChannelError() const;
    QMap<QUuid, bool> sendFiles() const;
    // Id to (file being written, cancelled); the file is null until the first chunk.
    QMap<QUuid, std::pair<QFile *, bool>> receiveFiles() const;

    // Framing.
    static DataChannelMessage createFileDataChannelMessage(const QUuid &id, uint fileSize, uint nameLength,
                                                           uint suffixLength);
    static DataChannelMessage createTextDataChannelMessage(uint length);
    static DataChannelMessage createRawDataChannelMessage(uint length);
    // Appends the chunk's header, id, name and suffix, then chunkSize bytes of file read
    // from offset. False when there is nothing to fill or the file gives fewer bytes.
    static bool writeFileMessageData(QByteArray *bytes, const DataChannelMessage &message, const QUuid &id,
                                     const QString &name, const QString &suffix, QFile &file, uint offset);
    static bool writeTextMessageData(QByteArray *bytes, const DataChannelMessage &message, const QString &text);
    static bool writeRawMessageData(QByteArray *bytes, const DataChannelMessage &message, const QByteArray &payload);
    // A received name reduced to its last path component, without NUL and control
    // characters; "." and ".." become empty.
    static QString safeFileName(const QString &name);

Q_SIGNALS:
    void message(const QString &data);
    void rawData(const QByteArray &data);
    void error();
    void sendFileCompleted(const QUuid &fileId);
    void sendFileProgress(const QUuid &fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(const QUuid &fileId);
    void receiveFileCompleted(const QUuid &fileId);
    void receiveFileProgress(const QUuid &fileId, uint sentBytes, uint totalBytes, const QString &fileName);
    void receiveFileCanceled(const QUuid &fileId);
    void fileReceived(const QUuid &fileId, const QUrl &fileUrl);

protected Q_SLOTS:
    void onStateChanged();
    void onMessage(const QByteArray &data);
    // Runs on the library's thread that reports the amount sent: wakes a held-back send.
    void onBufferedAmountChanged(qulonglong previous_amount);

private:
    struct Life;
    struct ChannelNotices;
    struct FileQueue;
    struct ReceiveFile
    {
        QFile *file = nullptr;
        bool cancelled = false;
        QString announcedName;
        quint32 announcedSize = 0;
        quint32 written = 0;
        // Reported as ended (cancelled or failed); later chunks are dropped until one
        // with the last or cancelled flag removes the entry.
        bool ended = false;
    };

    // A new observer, for the next channel.
    void makeObserver();
    // Lets the channel go with the present observer, away from this thread (bounded).
    void releaseChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel);
    // Sending.
    void send(webrtc::DataBuffer *buffer, std::shared_ptr<void> hold = nullptr);
    void runSendTask(webrtc::DataBuffer &buffer);
    void sendFileData(webrtc::DataBuffer *buffer);
    bool sendFileChunk(DataChannelMessage &message, const QUuid &id, const QString &name, const QString &suffix,
                       QFile &file, uint offset, uint chunkSize, const std::shared_ptr<FileQueue> &queue);
    // The file's own thread; self is touched only while life says it exists.
    static void runFileSending(DataChannelManager *self, const std::shared_ptr<Life> &life, const QUuid &id,
                               const QString &path, const QString &name, const std::shared_ptr<FileQueue> &queue);
    bool isFileSendingOrCancelled(const QUuid &id);
    void addSendFile(const QUuid &id, bool cancelled);
    // Removes the id's entry and reports the cancellation, once.
    void endSendFile(const QUuid &id);
    quint64 getDataChannelBufferedAmount();
    QUuid getQUuidFromFileDataBuffer(webrtc::DataBuffer *buffer, uint idLength);
    void setError(DataChannelError error);
    bool datachannelOpen();
    bool datachannelClosed();
    bool sendOnChannel(const webrtc::DataBuffer &buffer);
    // Discards the queued tasks and ends every transfer.
    void dropQueuedWork();
    // Outgoing files at once, incoming ones on the task thread (their files are touched
    // there alone).
    void endAllTransfers();

    // Receiving (on the task thread).
    void runReceiveTask(const QByteArray &message);
    void treatTextEvent(const QByteArray &message);
    void treatRawDataEvent(const QByteArray &message);
    void treatFileEvent(const QByteArray &message);
    QString renameFile(const QString &receivedName);
    QFile *saveFileData(const QUuid &id, const QString &name, QByteArray *data, uint size);
    // Closes and deletes a partial file of the entry.
    static void discardFile(ReceiveFile &entry);
    void endReceiveFile(const QUuid &id, bool removeEntry);
    QString uniqueName(const QString &folder, const QString &base, const QString &suffix) const;

    template<typename Work>
    std::function<void()> guarded(Work work);

    rtc::scoped_refptr<webrtc::DataChannelInterface> m_dataChannel;
    DataChannelObserver *m_observer = nullptr;
    mutable QMutex m_channelMutex;
    WorkerExecutor *m_taskExecutor = nullptr;
    QString m_downloadPath;
    QString m_downloadName;
    // Guards the download path and name, read on the task thread.
    mutable QMutex m_downloadMutex;
    QMap<QUuid, ReceiveFile> m_receiveFiles;
    QMap<QUuid, bool> m_sendFiles;
    mutable QMutex m_sendMapMutex;
    mutable QMutex m_receiveMapMutex;
    std::atomic<int> m_error{NoError};
    std::shared_ptr<Life> m_life;
    std::unique_ptr<ChannelNotices> m_notices;
};

} // namespace radov
