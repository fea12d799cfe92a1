// The receiving side of the data-channel manager: texts, raw messages and the storage of
// received files. Everything here runs on the manager's task thread, except
// acceptReceiveFile and cancelReceiveFile, which only change entries under the receive
// map lock.

#include "radov/src/DataChannelManager.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace radov {

namespace {

// Whether name, put in folder, names an entry directly inside it.
bool insideFolder(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // The trailing slash keeps a sibling from matching: /data/in must not count as a prefix of
    // /data/inbox. The test works on the path's text after cleaning: for /data/in, the name ../x
    // becomes /data/x and fails the prefix test, while a/b passes it but fails on the remaining
    // slash.
    QString root = QDir::cleanPath(dir.absolutePath());
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString path = QDir::cleanPath(dir.absoluteFilePath(name));
    return path.startsWith(root) && path.size() > root.size() && !path.mid(root.size()).contains(QLatin1Char('/'));
}

bool taken(const QString &folder, const QString &name)
{
    const QFileInfo entry(QDir(folder).filePath(name));
    // exists() follows a link and is false when its target is missing, so the link itself is asked
    // about too.
    return entry.exists() || entry.isSymLink();
}

// The payload of a text or raw message, with the warnings of a message that carries none.
bool payloadOf(const QByteArray &message, const char *emptyPayload, QByteArray *payload)
{
    if (message.isEmpty()) {
        qWarning() << "QByteArray emtpy.";
        return false;
    }
    if (!datachannel::readPayload(message, payload)) {
        qWarning() << "A malformed message of" << message.size() << "bytes was dropped";
        return false;
    }
    if (payload->isEmpty()) {
        qWarning() << emptyPayload;
        return false;
    }
    return true;
}

} // namespace

// Keeps what follows the last slash or backslash, whichever comes later, and drops control
// characters: a/b\c.txt gives c.txt. Without a separator the cut is -1 and the whole name is kept.
// An empty result means that no usable name is left, and callers then choose another.
QString DataChannelManager::safeFileName(const QString &name)
{
    const int cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString clean;
    for (const QChar c : name.mid(cut + 1)) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            clean.append(c);
    }
    // Tested after the filtering, since dropping control characters can leave just these dots.
    if (clean == QLatin1String(".") || clean == QLatin1String(".."))
        return QString();
    return clean;
}

// Must run before the file's first chunk arrives, because treatFileEvent drops chunks of ids that
// are not in the map. An empty name or a size of 0 leaves that value to be taken from the first
// chunk. A repeated id keeps the existing entry, with its open file and counts.
void DataChannelManager::acceptReceiveFile(const QUuid &id, const QString &name, uint size)
{
    if (id.isNull()) {
        qWarning() << "A file without id cannot be received";
        return;
    }
    QMutexLocker lock(&m_receiveMapMutex);
    if (m_receiveFiles.contains(id)) {
        qWarning().noquote() << "The file" << id.toString() << "is already being received";
        return;
    }
    ReceiveFile entry;
    entry.announcedName = name;
    entry.announcedSize = size;
    m_receiveFiles.insert(id, entry);
    qDebug().noquote() << "Accepted file " + id.toString() + ". Receive files map size: "
            + QString::number(m_receiveFiles.size());
}

// A null id cancels every entry. Only the flag is set here: the open file belongs to the task
// thread, which discards it when the next chunk of that file reaches treatFileEvent.
void DataChannelManager::cancelReceiveFile(const QUuid &id)
{
    qDebug().noquote() << "File id: " + id.toString();
    QMutexLocker lock(&m_receiveMapMutex);
    for (auto entry = m_receiveFiles.begin(); entry != m_receiveFiles.end(); ++entry) {
        if (!id.isNull() && entry.key() != id)
            continue;
        qDebug().noquote() << "Changing file " + entry.key().toString()
                + " cancelled flag to true in receive files map. Current size: "
                + QString::number(m_receiveFiles.size());
        entry->cancelled = true;
        qDebug().noquote() << "New receive files map size: " + QString::number(m_receiveFiles.size());
    }
}

void DataChannelManager::runReceiveTask(const QByteArray &message)
{
    if (datachannelClosed()) {
        qWarning() << "The DataChannel is closed";
        return;
    }
    if (message.size() < DataChannelMessage::kKindSize) {
        qWarning() << "A message of" << message.size() << "bytes has no kind; dropped";
        return;
    }
    switch (datachannel::kindOf(message)) {
    case DataChannelMessage::FileKind:
        treatFileEvent(message);
        break;
    case DataChannelMessage::TextKind:
        treatTextEvent(message);
        break;
    case DataChannelMessage::RawKind:
        treatRawDataEvent(message);
        break;
    // Messages of an unknown kind are ignored without a warning.
    default:
        break;
    }
}

void DataChannelManager::treatTextEvent(const QByteArray &message)
{
    QByteArray payload;
    // The this-> is needed because the parameter named message hides the signal of the same name.
    if (payloadOf(message, "Text size is 0.", &payload))
        Q_EMIT this->message(QString::fromUtf8(payload));
}

void DataChannelManager::treatRawDataEvent(const QByteArray &message)
{
    QByteArray payload;
    if (payloadOf(message, "EventData size is 0.", &payload))
        Q_EMIT rawData(payload);
}

// Takes one chunk through the whole life of a received file: the first chunk picks the name and
// creates the file, later ones append to it, and the last one closes it and removes the entry.
// Chunks carry no offset that is used here, so they must arrive in file order.
void DataChannelManager::treatFileEvent(const QByteArray &message)
{
    if (message.isEmpty()) {
        qWarning() << "QByteArray emtpy.";
        return;
    }
    FileChunk chunk;
    if (!datachannel::readFileChunk(message, &chunk)) {
        qWarning() << "A malformed file chunk of" << message.size() << "bytes was dropped";
        return;
    }
    const DataChannelMessage &header = chunk.header;
    // Text that is not a UUID gives a null id, which is refused below together with unknown ids.
    const QUuid id = QUuid::fromString(QLatin1String(chunk.id));
    ReceiveFile entry;
    {
        QMutexLocker lock(&m_receiveMapMutex);
        const auto found = m_receiveFiles.constFind(id);
        if (id.isNull() || found == m_receiveFiles.cend()) {
            lock.unlock();
            qWarning().noquote() << "A chunk of the file" << id.toString() << "that was not accepted was dropped";
            return;
        }
        // Work goes on with a copy so that the lock is not held during file access and signals.
        // Changes to the copy reach the map only where they are written back.
        entry = *found;
    }
    const bool ending = header.last || header.cancelled;
    // An ended entry stays in the map so that the chunks still on their way are dropped quietly.
    // The chunk marked last or cancelled is the sender's final one and takes the entry with it.
    if (entry.ended) {
        if (ending) {
            QMutexLocker lock(&m_receiveMapMutex);
            m_receiveFiles.remove(id);
        }
        return;
    }
    // Either side may cancel. If only the receiver did, the entry is kept as ended until the
    // sender's final chunk.
    if (entry.cancelled || header.cancelled) {
        endReceiveFile(id, ending);
        return;
    }

    QString name;
    if (entry.file) {
        name = QFileInfo(entry.file->fileName()).fileName();
    } else {
        // The name given on acceptance wins over the one in the chunk.
        const QString received = entry.announcedName.isEmpty() ? QString::fromUtf8(chunk.name) : entry.announcedName;
        if (!received.isEmpty())
            name = renameFile(received);
        if (name.isEmpty()) {
            const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy-hh-mm-ss-zzz"));
            // Numbered like any other name: two files of one millisecond must not meet.
            name = uniqueName(downloadPath(), stamp, safeFileName(QString::fromUtf8(chunk.suffix)));
        }
        if (entry.announcedSize == 0)
            entry.announcedSize = header.size;
    }

    // Nothing past the announced size is written.
    const quint32 room = entry.announcedSize - qMin(entry.written, entry.announcedSize);
    // With 100 bytes announced and 90 written, room is 10, so a chunk of 20 is cut to 10. The qMin
    // above keeps the unsigned subtraction from wrapping.
    const quint32 size = qMin(header.chunkSize, room);
    if (size < header.chunkSize)
        qWarning().noquote() << "Dropped" << header.chunkSize - size << "bytes of" << id.toString()
                             << "past its announced size" << entry.announcedSize;
    // saveFileData treats a size of 0 as an error, so a chunk that lies wholly past the announced
    // size skips it and the open file is kept.
    const bool nothingLeft = entry.file && size == 0 && header.chunkSize > 0;
    QFile *file = nothingLeft ? entry.file : saveFileData(id, name, &chunk.data, size);
    // A failed save ends the transfer: the partial file is removed and the cancellation reported.
    if (!file) {
        endReceiveFile(id, ending);
        return;
    }
    {
        QMutexLocker lock(&m_receiveMapMutex);
        const auto stored = m_receiveFiles.find(id);
        // The entry is looked up again because the lock was released in between. Only the two
        // counts are stored, as writing back the whole copy could erase a cancelled flag set
        // meanwhile.
        if (stored != m_receiveFiles.end()) {
            stored->announcedSize = entry.announcedSize;
            stored->written = entry.written + (nothingLeft ? 0 : size);
        }
    }
    // The progress figures are the sender's own from the header, not the count of bytes written
    // here. The lock is free at this point, so a directly connected slot can call
    // cancelReceiveFile.
    Q_EMIT receiveFileProgress(id, header.bytesSent, header.size, name);
    if (!header.last)
        return;
    {
        QMutexLocker lock(&m_receiveMapMutex);
        // The entry goes first, so that the map does not hold a pointer to a deleted file.
        m_receiveFiles.remove(id);
    }
    file->close();
    delete file;
    Q_EMIT receiveFileCompleted(id);
}

// Uses the name from downloadName() if it yields a usable one, and otherwise the SHA-1 of the
// received name in hexadecimal, with the received suffix. The same received name thus gives the
// same base, and uniqueName numbers the repeats. An empty result makes treatFileEvent fall back to
// a time stamp.
QString DataChannelManager::renameFile(const QString &receivedName)
{
    QString base;
    QString suffix;
    const QString given = safeFileName(downloadName());
    if (!given.isEmpty()) {
        const QFileInfo info(given);
        // Only the last suffix is split off: a.tar.gz gives the base a.tar and the suffix gz, so a
        // number lands before .gz.
        base = info.completeBaseName();
        suffix = info.suffix();
    } else {
        const QString safe = safeFileName(receivedName);
        if (safe.isEmpty())
            return QString();
        base = QString::fromLatin1(QCryptographicHash::hash(safe.toUtf8(), QCryptographicHash::Sha1).toHex());
        const int dot = safe.lastIndexOf(QLatin1Char('.'));
        suffix = dot >= 0 ? safe.mid(dot + 1) : QString();
    }
    return uniqueName(downloadPath(), base, suffix);
}

// If a.txt is taken, a_1.txt is tried, then a_2.txt, and so on. The name is only checked, not
// reserved; should another program take it first, the open in saveFileData fails rather than
// overwriting.
QString DataChannelManager::uniqueName(const QString &folder, const QString &base, const QString &suffix) const
{
    const auto compose = [&suffix](const QString &stem) {
        return suffix.isEmpty() ? stem : stem + QLatin1Char('.') + suffix;
    };
    const QString first = compose(base);
    if (!taken(folder, first)) {
        qDebug() << "First time this file is uploaded on this session";
        return first;
    }
    for (int n = 1;; ++n) {
        const QString candidate = compose(base + QLatin1Char('_') + QString::number(n));
        if (!taken(folder, candidate)) {
            qDebug().noquote() << "Exist a file called " + first + ", rename it to " + candidate;
            return candidate;
        }
    }
}

// Appends size bytes to the file of id, creating it on the first call. The returned pointer is
// still held by the map entry, so a caller may delete it only after removing that entry. A null
// return leaves the clean-up to endReceiveFile.
QFile *DataChannelManager::saveFileData(const QUuid &id, const QString &name, QByteArray *data, uint size)
{
    qDebug().noquote() << "File id: " + id.toString() + ", name: " + name;
    if (id.isNull() || name.isEmpty() || !data || size == 0 || uint(data->size()) < size) {
        qWarning() << "Error: File id is NULL or File name is empty or data is NULL or data size is 0.";
        setError(WriteFileError);
        return nullptr;
    }
    QFile *file = nullptr;
    QString created;
    {
        QMutexLocker lock(&m_receiveMapMutex);
        const auto entry = m_receiveFiles.find(id);
        if (entry == m_receiveFiles.end())
            return nullptr;
        file = entry->file;
        if (!file) {
            const QString folder = downloadPath();
            if (!insideFolder(folder, name)) {
                // Unlocked first, so that the warning and setError run outside the lock.
                lock.unlock();
                qWarning().noquote() << "The name" << name << "does not lie inside" << folder;
                setError(WriteFileError);
                return nullptr;
            }
            const QString path = folder + QLatin1Char('/') + name;
            file = new QFile(path);
            // Never over an existing file or through a link planted under the name.
            if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                delete file;
                lock.unlock();
                qWarning().noquote() << "We can not open the file" << name;
                setError(WriteFileError);
                return nullptr;
            }
            qDebug().noquote() << "Adding new file received. Current size: " + QString::number(m_receiveFiles.size());
            entry->file = file;
            qDebug().noquote() << "New receive files map size: " + QString::number(m_receiveFiles.size());
            created = path;
        }
    }
    // Emitted once per file, when it has been created but before its first bytes are written.
    if (!created.isEmpty())
        Q_EMIT fileReceived(id, QUrl::fromLocalFile(created));
    // The write happens without the lock: other threads only touch the entry's flag, not its file.
    // A short write counts as a failure.
    if (file->write(data->constData(), qint64(size)) != qint64(size)) {
        qWarning().noquote() << "Could not write to" << file->fileName() << ":" << file->errorString();
        setError(WriteFileError);
        return nullptr;
    }
    return file;
}

// Closes the file and deletes it from disk. The entry must be the one in the map, with the lock
// held, since clearing the pointer in a copy would leave the map pointing at a deleted object.
void DataChannelManager::discardFile(ReceiveFile &entry)
{
    if (!entry.file)
        return;
    entry.file->close();
    entry.file->remove();
    delete entry.file;
    entry.file = nullptr;
}

void DataChannelManager::endReceiveFile(const QUuid &id, bool removeEntry)
{
    bool report = false;
    {
        QMutexLocker lock(&m_receiveMapMutex);
        const auto entry = m_receiveFiles.find(id);
        if (entry == m_receiveFiles.end())
            return;
        // Read before the flag is set, so that a file ended twice is reported as cancelled only
        // once.
        report = !entry->ended;
        discardFile(*entry);
        entry->ended = true;
        if (removeEntry)
            m_receiveFiles.erase(entry);
    }
    if (report)
        Q_EMIT receiveFileCanceled(id);
}

} // namespace radov
