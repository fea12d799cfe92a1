// The data-channel manager: its life, the channel, and the sending side (raw messages,
// texts and files). Receiving and the storage of received files are in
// DataChannelReceiving.cpp.

#include "radov/src/DataChannelManager.h"

#include "radov/src/PeerCloser.h"

#include "radov/src/PeerObservers.h"
#include "radov/src/WorkerExecutor.h"
#include "radov/src/WorkerExecutorFactory.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <shared_mutex>

#include "api/data_channel_interface.h"

namespace radov {

namespace {

// A send waits while this much is buffered in the channel.
constexpr quint64 kBackPressureBytes = 2097152;
// The longest a held-back send waits for the channel's next notice before it asks for the
// buffered amount again, in case no notice comes.
constexpr unsigned long kBackPressureStepMs = 100;

} // namespace

// Whether the manager still exists, for work on its threads: a task or a file's step
// takes the lock shared and does nothing once the manager is going; the destructor takes
// it exclusively, so it waits for the step under way and no later one touches it.
struct DataChannelManager::Life
{
    std::shared_mutex mutex;
    std::atomic<bool> alive{true};
};

// The channel's notices (an amount sent, a state change), counted so that a send held back
// by a full channel wakes at the next one. The library's thread that reports them never
// waits here for anything else, and the task thread never calls the channel with the
// lock held.
struct DataChannelManager::ChannelNotices
{
    std::mutex mutex;
    std::condition_variable condition;
    quint64 count = 0;

    void notify()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++count;
        }
        condition.notify_all();
    }

    quint64 seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return count;
    }

    // Until a notice after seen, or the step.
    void waitAfter(quint64 seen)
    {
        std::unique_lock<std::mutex> lock(mutex);
        condition.wait_for(lock, std::chrono::milliseconds(kBackPressureStepMs), [&] { return count != seen; });
    }
};

// The chunks of one outgoing file waiting in the task queue. The file's thread reads
// ahead only this far, so memory use does not follow the size of the file.
struct DataChannelManager::FileQueue
{
    static constexpr int kLimit = 128;

    std::mutex mutex;
    std::condition_variable condition;
    int queued = 0;

    // Held by a queued chunk until it is sent or discarded.
    class Hold
    {
    public:
        explicit Hold(std::shared_ptr<FileQueue> queue)
            : m_queue(std::move(queue))
        {
            std::lock_guard<std::mutex> lock(m_queue->mutex);
            ++m_queue->queued;
        }

        ~Hold()
        {
            std::lock_guard<std::mutex> lock(m_queue->mutex);
            --m_queue->queued;
            m_queue->condition.notify_all();
        }

    private:
        std::shared_ptr<FileQueue> m_queue;
    };
};

namespace {

webrtc::DataBuffer *binaryBuffer(const QByteArray &bytes)
{
    return new webrtc::DataBuffer(rtc::CopyOnWriteBuffer(bytes.constData(), size_t(bytes.size())), true);
}

} // namespace

template<typename Work>
std::function<void()> DataChannelManager::guarded(Work work)
{
    return [life = m_life, work]() mutable {
        std::shared_lock<std::shared_mutex> lock(life->mutex);
        if (life->alive)
            work();
    };
}

DataChannelManager::DataChannelManager(QObject *parent)
    : QObject(parent)
    , m_life(std::make_shared<Life>())
    , m_notices(std::make_unique<ChannelNotices>())
{
    m_taskExecutor = WorkerExecutorFactory::instance()->createWorkerExecutor(false);
    m_downloadPath = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    qRegisterMetaType<uint64_t>("uint64_t");
    makeObserver();
    QDir folder(m_downloadPath);
    if (!m_downloadPath.isEmpty() && !folder.exists())
        folder.mkpath(QStringLiteral("."));
}

DataChannelManager::~DataChannelManager()
{
    m_life->alive = false;
    m_notices->notify();
    if (m_taskExecutor)
        m_taskExecutor->flush();
    // Waits for the task or file step under way; later ones see the manager gone.
    { std::unique_lock<std::shared_mutex> lock(m_life->mutex); }
    WorkerExecutorFactory::instance()->deleteWorkerExecutor(m_taskExecutor);
    m_taskExecutor = nullptr;
    {
        QMutexLocker lock(&m_receiveMapMutex);
        // A file still being received is incomplete: it does not stay under its name.
        for (ReceiveFile &entry : m_receiveFiles)
            discardFile(entry);
        m_receiveFiles.clear();
    }
    {
        // Nobody is told any more: the owner is deleting the manager.
        QMutexLocker lock(&m_sendMapMutex);
        m_sendFiles.clear();
    }
    setDataChannel(nullptr);
    disconnect(m_observer, nullptr, this, nullptr);
    delete m_observer;
    m_observer = nullptr;
}

// The channel

void DataChannelManager::makeObserver()
{
    m_observer = new DataChannelObserver(this);
    connect(m_observer, &DataChannelObserver::message, this, &DataChannelManager::onMessage);
    connect(m_observer, &DataChannelObserver::stateChanged, this, &DataChannelManager::onStateChanged);
    // On the library's thread that reports them: a send held back wakes at once.
    connect(m_observer, &DataChannelObserver::bufferedAmountChanged, this,
            &DataChannelManager::onBufferedAmountChanged, Qt::DirectConnection);
    connect(m_observer, &DataChannelObserver::stateChanged, this, [notices = m_notices.get()] { notices->notify(); },
            Qt::DirectConnection);
}

void DataChannelManager::releaseChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel)
{
    // The observer is unregistered on the signalling thread, which the connection's close
    // may hold: it is waited for only so long. The observer reports to no one from now on
    // and goes once it is unregistered, whenever that is; later channels get a new one.
    DataChannelObserver *observer = std::exchange(m_observer, nullptr);
    disconnect(observer, nullptr, this, nullptr);
    observer->setParent(nullptr);
    std::shared_ptr<void> keep(observer, [](void *gone) { static_cast<DataChannelObserver *>(gone)->deleteLater(); });
    PeerCloser::instance()->run(
        [channel = std::move(channel)]() mutable {
            channel->UnregisterObserver();
            channel = nullptr;
        },
        std::move(keep), PeerCloser::kCloseWaitMs, QStringLiteral("The release of a data channel"));
    makeObserver();
}

void DataChannelManager::setDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel)
{
    bool replaced = false;
    {
        QMutexLocker lock(&m_channelMutex);
        if (channel == m_dataChannel) {
            qDebug() << "[SetDataChannel] DataChannel is already established. Returning";
            return;
        }
        if (m_taskExecutor) {
            qDebug() << "Flusing WorkerExecutor";
            m_taskExecutor->flush();
        }
        if (m_dataChannel) {
            qDebug() << "[SetDataChannel] Unregistering observer to previous datachannel";
            releaseChannel(std::exchange(m_dataChannel, nullptr));
            replaced = true;
        }
        m_dataChannel = channel;
        if (m_dataChannel) {
            qDebug() << "[SetDataChannel] Registering observer to new datachannel";
            m_dataChannel->RegisterObserver(m_observer);
        }
    }
    // A send held back by the old channel looks again.
    m_notices->notify();
    // What was under way on the old channel cannot go on.
    if (replaced)
        endAllTransfers();
}

rtc::scoped_refptr<webrtc::DataChannelInterface> DataChannelManager::dataChannel() const
{
    QMutexLocker lock(&m_channelMutex);
    return m_dataChannel;
}

void DataChannelManager::onStateChanged()
{
    const rtc::scoped_refptr<webrtc::DataChannelInterface> channel = dataChannel();
    if (!channel)
        return;
    static const char *const names[] = {"Connecting", "Open", "Closing", "Closed"};
    const int state = int(channel->state());
    if (state >= 0 && state < 4)
        qDebug().noquote() << "DataChannel state:" << names[state];
    if (datachannelClosed())
        dropQueuedWork();
}

void DataChannelManager::onBufferedAmountChanged(qulonglong previous_amount)
{
    Q_UNUSED(previous_amount)
    m_notices->notify();
}

void DataChannelManager::dropQueuedWork()
{
    if (!m_taskExecutor)
        return;
    qDebug() << "Flushing WorkerExecutor because the DataChannel is Closed or Closing";
    m_taskExecutor->flush();
    endAllTransfers();
}

void DataChannelManager::endAllTransfers()
{
    QList<QUuid> sending;
    {
        QMutexLocker lock(&m_sendMapMutex);
        sending = m_sendFiles.keys();
    }
    for (const QUuid &id : sending)
        endSendFile(id);
    // Received files are written on the task thread alone; transfers accepted after this
    // point belong to the next channel and go on.
    QList<QUuid> receiving;
    {
        QMutexLocker lock(&m_receiveMapMutex);
        receiving = m_receiveFiles.keys();
    }
    if (!receiving.isEmpty() && m_taskExecutor) {
        m_taskExecutor->add_work(guarded([this, receiving] {
            for (const QUuid &id : receiving)
                endReceiveFile(id, true);
        }));
    }
}

bool DataChannelManager::datachannelOpen()
{
    QMutexLocker lock(&m_channelMutex);
    return m_dataChannel && m_dataChannel->state() == webrtc::DataChannelInterface::kOpen;
}

bool DataChannelManager::datachannelClosed()
{
    QMutexLocker lock(&m_channelMutex);
    if (!m_dataChannel)
        return true;
    const auto state = m_dataChannel->state();
    return state == webrtc::DataChannelInterface::kClosing || state == webrtc::DataChannelInterface::kClosed;
}

quint64 DataChannelManager::getDataChannelBufferedAmount()
{
    QMutexLocker lock(&m_channelMutex);
    if (!m_dataChannel) {
        qWarning() << "DataChannel is NULL.";
        return 0;
    }
    return m_dataChannel->buffered_amount();
}

bool DataChannelManager::sendOnChannel(const webrtc::DataBuffer &buffer)
{
    QMutexLocker lock(&m_channelMutex);
    return m_dataChannel && m_dataChannel->Send(buffer);
}

// Settings and state

QString DataChannelManager::downloadPath() const
{
    QMutexLocker lock(&m_downloadMutex);
    return m_downloadPath;
}

void DataChannelManager::setDownloadPath(const QString &path)
{
    QMutexLocker lock(&m_downloadMutex);
    qDebug().noquote() << "Old path: " + m_downloadPath + ", new path: " + path;
    m_downloadPath = path;
}

QString DataChannelManager::downloadName() const
{
    QMutexLocker lock(&m_downloadMutex);
    return m_downloadName;
}

void DataChannelManager::setDownloadName(const QString &name)
{
    QMutexLocker lock(&m_downloadMutex);
    qDebug().noquote() << "Old download name: " + m_downloadName + ", new download name: " + name;
    m_downloadName = name;
}

DataChannelManager::DataChannelError DataChannelManager::dataChannelError() const
{
    return DataChannelError(m_error.load());
}

void DataChannelManager::setError(DataChannelError error)
{
    qDebug() << "Error:" << int(error);
    m_error = error;
    Q_EMIT this->error();
}

QMap<QUuid, bool> DataChannelManager::sendFiles() const
{
    QMutexLocker lock(&m_sendMapMutex);
    return m_sendFiles;
}

QMap<QUuid, std::pair<QFile *, bool>> DataChannelManager::receiveFiles() const
{
    QMutexLocker lock(&m_receiveMapMutex);
    QMap<QUuid, std::pair<QFile *, bool>> files;
    for (auto entry = m_receiveFiles.cbegin(); entry != m_receiveFiles.cend(); ++entry)
        files.insert(entry.key(), {entry->file, entry->cancelled});
    return files;
}

// Sending

void DataChannelManager::sendRaw(const QByteArray &payload)
{
    QByteArray bytes;
    writeRawMessageData(&bytes, createRawDataChannelMessage(uint(payload.size())), payload);
    send(binaryBuffer(bytes));
}

void DataChannelManager::sendText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    writeTextMessageData(&bytes, createTextDataChannelMessage(uint(utf8.size())), text);
    send(binaryBuffer(bytes));
}

void DataChannelManager::send(webrtc::DataBuffer *buffer, std::shared_ptr<void> hold)
{
    if (!m_taskExecutor || !buffer) {
        qWarning() << "DataChannelManager WokerExecutor is NULL or DataBuffer is NULL.";
        delete buffer;
        return;
    }
    std::shared_ptr<webrtc::DataBuffer> owned(buffer);
    m_taskExecutor->add_work(guarded([this, owned, hold] { runSendTask(*owned); }));
}

void DataChannelManager::runSendTask(webrtc::DataBuffer &buffer)
{
    for (;;) {
        // Taken before the amount is read, so that a notice in between is not missed.
        const quint64 seen = m_notices->seen();
        if (!m_life->alive || !datachannelOpen() || getDataChannelBufferedAmount() < kBackPressureBytes)
            break;
        m_notices->waitAfter(seen);
    }
    if (!m_life->alive)
        return;
    if (datachannelOpen()) {
        const int pause = int(float(getDataChannelBufferedAmount() >> 21) * 10.0f);
        if (pause > 0)
            QThread::msleep(ulong(pause));
    }
    const quint32 kind = buffer.size() >= size_t(DataChannelMessage::kKindSize)
        ? datachannel::readUint32(buffer.data.cdata<char>(), 0)
        : 0;
    if (datachannelClosed()) {
        qDebug() << "DataChannel is closed";
        if (kind == DataChannelMessage::FileKind && buffer.size() >= size_t(DataChannelMessage::kFileHeaderSize))
            endSendFile(getQUuidFromFileDataBuffer(&buffer, datachannel::readUint32(buffer.data.cdata<char>(), 16)));
        return;
    }
    if (buffer.size() == 0) {
        qDebug() << "The message is empty.";
        setError(SendDataError);
        return;
    }
    switch (kind) {
    case DataChannelMessage::TextKind:
    case DataChannelMessage::RawKind:
        // A message the channel refuses is lost: say so.
        if (!sendOnChannel(buffer))
            setError(SendDataError);
        break;
    case DataChannelMessage::FileKind:
        sendFileData(&buffer);
        break;
    default:
        setError(SendDataError);
        break;
    }
}

QUuid DataChannelManager::getQUuidFromFileDataBuffer(webrtc::DataBuffer *buffer, uint idLength)
{
    if (!buffer) {
        qWarning() << "DataBuffer is null.";
        return QUuid();
    }
    if (quint64(DataChannelMessage::kFileHeaderSize) + idLength > buffer->size())
        return QUuid();
    return QUuid::fromString(
        QLatin1String(buffer->data.cdata<char>() + DataChannelMessage::kFileHeaderSize, int(idLength)));
}

void DataChannelManager::sendFileData(webrtc::DataBuffer *buffer)
{
    if (!buffer || buffer->size() < size_t(DataChannelMessage::kFileHeaderSize)) {
        getQUuidFromFileDataBuffer(buffer, 0);
        return;
    }
    const char *bytes = buffer->data.cdata<char>();
    const QUuid id = getQUuidFromFileDataBuffer(buffer, datachannel::readUint32(bytes, 16));
    const bool last = bytes[DataChannelMessage::kLastOffset] != 0;
    bool cancelled = bytes[DataChannelMessage::kCancelledOffset] != 0;
    {
        QMutexLocker lock(&m_sendMapMutex);
        const auto entry = m_sendFiles.constFind(id);
        if (entry == m_sendFiles.cend())
            return;
        if (!cancelled && *entry) {
            cancelled = true;
            buffer->data.MutableData()[DataChannelMessage::kCancelledOffset] = 1;
        }
    }
    // A chunk the channel refuses leaves a hole in the file: the transfer cannot go on.
    if (!sendOnChannel(*buffer)) {
        setError(SendDataError);
        endSendFile(id);
        return;
    }
    bytes = buffer->data.cdata<char>();
    Q_EMIT sendFileProgress(id, datachannel::readUint32(bytes, 8), datachannel::readUint32(bytes, 4));
    if (!last && !cancelled)
        return;
    {
        QMutexLocker lock(&m_sendMapMutex);
        qDebug().noquote() << "Finished sending file " + id.toString()
                + ". Removing from map. Current map size: " + QString::number(m_sendFiles.size());
        if (m_sendFiles.remove(id) == 0)
            return;
        qDebug().noquote() << "New send files map size: " + QString::number(m_sendFiles.size());
    }
    // A cancelled transfer never reports completion, also when its last chunk carried
    // the cancellation.
    if (cancelled) {
        qDebug().noquote() << "The sending of the file " + id.toString() + " was cancelled.";
        Q_EMIT sendFileCanceled(id);
    } else {
        qDebug().noquote() << "The sending of the file " + id.toString() + " is completed.";
        Q_EMIT sendFileCompleted(id);
    }
}

bool DataChannelManager::isFileSendingOrCancelled(const QUuid &id)
{
    bool cancelled = false;
    {
        QMutexLocker lock(&m_sendMapMutex);
        const auto entry = m_sendFiles.constFind(id);
        if (entry == m_sendFiles.cend())
            return false;
        cancelled = *entry;
    }
    if (cancelled)
        qWarning().noquote() << "Send file" << id.toString() << "is canceled.";
    else
        qWarning().noquote() << "The file" << id.toString() << "is sending rigth now.";
    setError(SendDataError);
    return true;
}

void DataChannelManager::addSendFile(const QUuid &id, bool cancelled)
{
    QMutexLocker lock(&m_sendMapMutex);
    qDebug().noquote() << "Adding file " + id.toString() + " with cancelled flag " + (cancelled ? "true" : "false")
            + " to send files map. Current size: " + QString::number(m_sendFiles.size());
    m_sendFiles.insert(id, cancelled);
    qDebug().noquote() << "New send files map size: " + QString::number(m_sendFiles.size());
}

void DataChannelManager::endSendFile(const QUuid &id)
{
    {
        QMutexLocker lock(&m_sendMapMutex);
        if (m_sendFiles.remove(id) == 0)
            return;
        qDebug().noquote() << "The sending of the file " + id.toString()
                + " ended unfinished. New send files map size: " + QString::number(m_sendFiles.size());
    }
    Q_EMIT sendFileCanceled(id);
}

void DataChannelManager::sendFile(const QUuid &id, const QUrl &url)
{
    qDebug().noquote() << "File id: " + id.toString() + ", path: " + url.toString();
    if (isFileSendingOrCancelled(id))
        return;
    const QString path = url.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    WorkerExecutor *executor = nullptr;
    // A null id is no file's: the far end could not tell its chunks apart.
    if (!id.isNull() && !url.isEmpty() && !path.isEmpty() && m_taskExecutor && !datachannelClosed())
        executor = WorkerExecutorFactory::instance()->createWorkerExecutor(false);
    if (!executor) {
        qWarning() << "Error: WorkerExecutor is NULL or DataChannel is Closed or the File Path is emtpy.";
        setError(SendDataError);
        return;
    }
    addSendFile(id, false);
    const auto queue = std::make_shared<FileQueue>();
    executor->add_work([self = this, life = m_life, id, path, name, queue, executor] {
        runFileSending(self, life, id, path, name, queue);
        WorkerExecutorFactory::instance()->deleteWorkerExecutor(executor);
    });
}

void DataChannelManager::runFileSending(DataChannelManager *self, const std::shared_ptr<Life> &life, const QUuid &id,
                                        const QString &path, const QString &name,
                                        const std::shared_ptr<FileQueue> &queue)
{
    QFile file(path);
    DataChannelMessage record;
    QString suffix;
    quint32 capacity = 0;
    quint32 fullChunks = 0;
    quint32 remainder = 0;
    {
        std::shared_lock<std::shared_mutex> lock(life->mutex);
        if (!life->alive)
            return;
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug() << "Couldn't open file.";
            self->setError(ReadFileError);
            self->endSendFile(id);
            return;
        }
        suffix = QFileInfo(path).suffix();
        const qint64 size = file.size();
        const quint32 nameLength = quint32(name.toUtf8().size());
        const quint32 suffixLength = quint32(suffix.toUtf8().size());
        // Sizes are 32-bit on the wire, and a file without bytes would send nothing that
        // the far end could complete.
        if (size <= 0 || size > qint64(std::numeric_limits<quint32>::max())
            || nameLength + suffixLength >= DataChannelMessage::kChunkBudget) {
            qWarning().noquote() << "The file" << path << "has a size that cannot be sent:" << size;
            self->setError(InvalidSizeError);
            self->endSendFile(id);
            return;
        }
        record = createFileDataChannelMessage(id, quint32(size), nameLength, suffixLength);
        capacity = DataChannelMessage::kChunkBudget - nameLength - suffixLength;
        fullChunks = quint32(size) / capacity;
        remainder = quint32(size) % capacity;
    }
    // One chunk; false when the file's sending stops after it.
    const auto chunk = [&](quint32 offset, quint32 chunkSize, bool last) {
        {
            std::unique_lock<std::mutex> lock(queue->mutex);
            while (queue->queued >= FileQueue::kLimit && life->alive)
                queue->condition.wait_for(lock, std::chrono::milliseconds(kBackPressureStepMs));
        }
        std::shared_lock<std::shared_mutex> lock(life->mutex);
        if (!life->alive)
            return false;
        if (!self->datachannelOpen()) {
            self->endSendFile(id);
            return false;
        }
        record.last = last;
        if (!self->sendFileChunk(record, id, name, suffix, file, offset, chunkSize, queue))
            return false;
        return !record.cancelled;
    };
    for (quint32 i = 1; i <= fullChunks; ++i) {
        if (!chunk((i - 1) * capacity, capacity, remainder == 0 && i == fullChunks))
            return;
    }
    if (remainder != 0)
        chunk(fullChunks * capacity, remainder, true);
}

bool DataChannelManager::sendFileChunk(DataChannelMessage &message, const QUuid &id, const QString &name,
                                       const QString &suffix, QFile &file, uint offset, uint chunkSize,
                                       const std::shared_ptr<FileQueue> &queue)
{
    qDebug().noquote() << "File id: " + id.toString() + ", name: " + name;
    {
        QMutexLocker lock(&m_sendMapMutex);
        const auto entry = m_sendFiles.constFind(id);
        // Ended already (the channel went, or a failure): nothing more of it leaves.
        if (entry == m_sendFiles.cend())
            return false;
        message.cancelled = *entry;
    }
    message.bytesSent = offset + chunkSize;
    message.chunkSize = chunkSize;
    QByteArray bytes;
    if (!writeFileMessageData(&bytes, message, id, name, suffix, file, offset)) {
        qWarning().noquote() << "Could not read" << chunkSize << "bytes at" << offset << "of" << file.fileName();
        setError(ReadFileError);
        endSendFile(id);
        return false;
    }
    send(binaryBuffer(bytes), std::make_shared<FileQueue::Hold>(queue));
    return true;
}

void DataChannelManager::cancelSendFile(const QUuid &id)
{
    qDebug().noquote() << "File id: " + id.toString();
    QMutexLocker lock(&m_sendMapMutex);
    for (auto entry = m_sendFiles.begin(); entry != m_sendFiles.end(); ++entry) {
        if (!id.isNull() && entry.key() != id)
            continue;
        qDebug().noquote() << "Changing file " + entry.key().toString()
                + " cancelled flag to true in send files map. Current size: " + QString::number(m_sendFiles.size());
        *entry = true;
        qDebug().noquote() << "New send files map size: " + QString::number(m_sendFiles.size());
    }
}

// Receiving: the message is handed to the task thread at once.

void DataChannelManager::onMessage(const QByteArray &data)
{
    if (!m_taskExecutor) {
        qWarning() << "DataChannelManager WokerExecutor is NULL";
        return;
    }
    m_taskExecutor->add_work(guarded([this, data] { runReceiveTask(data); }));
}

} // namespace radov
