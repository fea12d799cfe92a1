#include "radov/src/AudioDriverClient.h"

#include "platform/pulseaudio/SoundServer.h"
#include "radov/src/AudioManagerPulse.h"
#include "radov/src/Common.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QSaveFile>
#include <QNetworkDatagram>
#include <QSet>
#include <QThread>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace radov {

namespace protocol = sonabridge::protocol;

namespace {

// Bytes kept waiting for the rest of a record at most; more means the stream is garbage.
constexpr int kMaxBuffered = 262144;
// The sound output record holds one output's UID: a sink's name or a driver's UID, a few
// hundred bytes at most. A larger file is not one this program wrote.
constexpr int kMaxRecordBytes = 4096;

QMutex g_recordMutex;
QString g_recordPath;
// The output a sharing of this process replaced and has not put back yet: every end puts
// it back, whoever else listens to the virtual device.
QString g_ownSwitch;
// Set once the program's end has taken the put-back over from stop().
std::atomic<bool> g_putBackLeftToTheEnd{false};
// Set once a put-back of the program's end found the sound server silent (or gone): the
// end's later put-backs (main's, the forced end's, a second signal's) ask it nothing more,
// since each would wait as long again on a connection of its own. The end is the
// process's last phase: never cleared.
std::atomic<bool> g_silentInTheEnd{false};
// Held by whichever put-back is asking the sound server (an end's, a sharing's stop's): a
// second that comes meanwhile (the forced end's, a second signal's) waits for it instead of
// asking too, so a silent server is not asked twice at once either. It waits as long as
// the holder keeps getting answers, however slow the server, but not once the holder has
// heard nothing for as long as the waiter would wait for an answer of its own: the holder
// is stuck on an unanswered request, and gives up on it itself.
class Asking
{
public:
    // Taken whatever the holder waits for (its wait is bounded by its own answer times).
    void lock()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_changed.wait(guard, [this] { return m_depth == 0 || m_holder == std::this_thread::get_id(); });
        take();
    }
    // Taken once free, if the holder has not gone answerless for answer meanwhile and the
    // deadline has not passed; waited is set when another held it at the call.
    bool lockWhileAnswered(std::chrono::milliseconds answer, std::chrono::steady_clock::time_point deadline,
                           bool *waited)
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        *waited = m_depth > 0 && m_holder != std::this_thread::get_id();
        while (m_depth > 0 && m_holder != std::this_thread::get_id()) {
            const auto givingUp = std::min(m_heard + answer, deadline);
            if (std::chrono::steady_clock::now() >= givingUp)
                return false;
            // Woken when it is free; at givingUp, to look at the holder's answers again.
            m_changed.wait_until(guard, givingUp);
        }
        take();
        return true;
    }
    void unlock()
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (--m_depth == 0) {
            m_holder = std::thread::id();
            m_changed.notify_all();
        }
    }
    // The sound server answered the holder (a step of its connection, a request).
    void heard()
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        if (m_depth > 0 && m_holder == std::this_thread::get_id())
            m_heard = std::chrono::steady_clock::now();
    }

private:
    // With m_mutex held, once free or held by this thread.
    void take()
    {
        if (m_depth++ == 0) {
            m_holder = std::this_thread::get_id();
            // It asks from now on.
            m_heard = std::chrono::steady_clock::now();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread::id m_holder;
    int m_depth = 0;
    // When the holder took it or last had an answer.
    std::chrono::steady_clock::time_point m_heard;
};
Asking g_asking;

// The time a put-back of the end has in all, for a caller that must be over by then
// (none: ms negative).
struct EndLimit
{
    std::chrono::steady_clock::time_point at = std::chrono::steady_clock::time_point::max();
    int ms = -1;
};

// A connection to the sound server whose answers tell a put-back waiting for this one's
// that the server still answers, and that waits for none past the limit.
void tellAnswers(platform::pulseaudio::SoundServer &server, const EndLimit &limit = {})
{
    server.setHeard([] { g_asking.heard(); });
    if (limit.ms >= 0)
        server.setAskingLimit(limit.at);
}

// Why a connection that left something unanswered did: the server, or the limit.
QString unansweredWhy(const platform::pulseaudio::SoundServer &server, const EndLimit &limit, const char *silent)
{
    if (server.ranOutOfTime())
        return QStringLiteral("the sound server's answers did not all come within the %1 ms this end allows").arg(limit.ms);
    return QString::fromLatin1(silent);
}
// The record's refusal last warned about, with the file's identity: the same file refused
// again in this run (by a sharing's start, by the end) is not warned about again.
QByteArray g_refusalWarned;

void setOwnSwitch(const QString &previous)
{
    const QMutexLocker lock(&g_recordMutex);
    g_ownSwitch = previous;
}

QString ownSwitch()
{
    const QMutexLocker lock(&g_recordMutex);
    return g_ownSwitch;
}

// A text another program or a file gave, as a log line shows it: quoted, what cannot be
// printed escaped (the line and paragraph separators too, at which viewers break a line),
// and cut short so that at most limit characters stand between the quotes.
QString shown(const QString &text, int limit = 120)
{
    QString quoted;
    int taken = 0;
    for (; taken < text.size(); ++taken) {
        const QChar c = text.at(taken);
        const bool plain = c.isPrint() && c != QLatin1Char('"') && c != QLatin1Char('\\')
                           && c.category() != QChar::Separator_Line && c.category() != QChar::Separator_Paragraph;
        const QString piece = plain ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        if (quoted.size() + piece.size() > limit)
            break;
        quoted += piece;
    }
    QString result = QLatin1Char('"') + quoted + QLatin1Char('"');
    if (taken < text.size())
        result += QStringLiteral(" (cut short, %1 characters)").arg(text.size());
    return result;
}

QString recordPath()
{
    const QMutexLocker lock(&g_recordMutex);
    return g_recordPath;
}

// The record holds the UID of the output that was replaced, in UTF-8, and a line end:
// nothing else, so that whatever the UID holds (blanks at either end, any length) is
// read back as it was written.
void writeRecord(const QString &previousOutput)
{
    const QString path = recordPath();
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(previousOutput.toUtf8() + '\n') < 0 || !file.commit())
        qWarning() << "The sound output's switch could not be written down in" << path << file.errorString();
}

struct Record
{
    // False when there is none, or it cannot be read (said in a warning).
    bool read = false;
    QString previousOutput;
};

Record readRecord()
{
    const QString path = recordPath();
    if (path.isEmpty())
        return {};
    const auto refused = [&path](const QString &why) {
        // The file as it is now: refused again unchanged, it is not warned about again.
        struct stat now = {};
        QByteArray refusal = why.toUtf8();
        if (::lstat(QFile::encodeName(path).constData(), &now) == 0)
            refusal += QByteArray::number(quint64(now.st_dev)) + ' ' + QByteArray::number(quint64(now.st_ino)) + ' '
                       + QByteArray::number(uint(now.st_mode)) + ' ' + QByteArray::number(qint64(now.st_size)) + ' '
                       + QByteArray::number(qint64(now.st_mtim.tv_sec)) + '.'
                       + QByteArray::number(qint64(now.st_mtim.tv_nsec));
        {
            const QMutexLocker lock(&g_recordMutex);
            if (refusal == g_refusalWarned)
                return Record{};
            g_refusalWarned = refusal;
        }
        qWarning().noquote() << "The record of the sound output to put back," << path << why;
        return Record{};
    };
    const auto systemError = [](int number) { return QString::fromLocal8Bit(std::strerror(number)); };
    // Not blocking: a named pipe in the record's place would hold the caller (the start,
    // before any window) until someone wrote to it.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT ? Record{} : refused(QStringLiteral("cannot be read: ") + systemError(errno));
    struct stat info = {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        return refused(QStringLiteral("is not a file: no output is put back from it"));
    }
    if (info.st_size > kMaxRecordBytes) {
        ::close(file);
        return refused(QStringLiteral("holds %1 bytes, more than any output's name: no output is put back from it")
                           .arg(qint64(info.st_size)));
    }
    // Read up to one byte past the bound: a file that grew since fstat is refused too.
    QByteArray text(kMaxRecordBytes + 1, Qt::Uninitialized);
    int filled = 0;
    ssize_t length = 0;
    while (filled < text.size() && (length = ::read(file, text.data() + filled, size_t(text.size() - filled))) > 0)
        filled += int(length);
    const int error = errno;
    ::close(file);
    if (length < 0)
        return refused(QStringLiteral("cannot be read: ") + systemError(error));
    if (filled > kMaxRecordBytes)
        return refused(QStringLiteral("holds more bytes than any output's name: no output is put back from it"));
    text.truncate(filled);
    if (text.endsWith('\n'))
        text.chop(1);
    return {true, QString::fromUtf8(text)};
}

void removeRecord()
{
    const QString path = recordPath();
    if (!path.isEmpty())
        QFile::remove(path);
}

// The user of that id by name, else by number.
QString userName(uint uid)
{
    passwd entry = {};
    passwd *found = nullptr;
    char names[1024];
    if (::getpwuid_r(uid_t(uid), &entry, names, sizeof(names), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// The inodes of this process's sockets.
QSet<QByteArray> ownSockets()
{
    QSet<QByteArray> inodes;
    const QByteArray folder = "/proc/self/fd/";
    const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString &fd : QDir(QString::fromLatin1(folder)).entryList(all)) {
        char target[64] = {};
        const ssize_t length = ::readlink((folder + fd.toLatin1()).constData(), target, sizeof(target) - 1);
        const QByteArray link(target, int(qMax<ssize_t>(length, 0)));
        if (link.startsWith("socket:[") && link.endsWith(']'))
            inodes.insert(link.mid(8, link.size() - 9));
    }
    return inodes;
}

// Whether a socket bound to that address (as the kernel's socket tables print it) gets
// the datagrams sent to 127.0.0.1: a loopback or a wildcard address.
bool hearsLoopback(const QByteArray &hex)
{
    // Each 32-bit word is printed as the number its bytes in network order make here.
    quint32 words[4] = {};
    const int count = hex.size() / 8;
    if ((count != 1 && count != 4) || hex.size() % 8 != 0)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        words[i] = hex.mid(8 * i, 8).toUInt(&ok, 16);
        if (!ok)
            return false;
    }
    if (count == 1)
        return words[0] == htonl(INADDR_LOOPBACK) || words[0] == htonl(INADDR_ANY);
    in6_addr address = {};
    std::memcpy(&address, words, sizeof(address));
    return IN6_IS_ADDR_UNSPECIFIED(&address) || (IN6_IS_ADDR_V4MAPPED(&address) && words[3] == htonl(INADDR_LOOPBACK));
}

// Who besides this process takes the virtual device's sound, as the log tells it; empty
// when nobody does. The device's program reads its sink's monitor only to send it to the
// loopback port: whoever holds the port (another user's client sharing the sound) hears
// it, and so does any other program that records the monitor.
QString otherListener(platform::pulseaudio::SoundServer &server)
{
    QSet<QByteArray> own;
    bool ownRead = false;
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the column names
        while (!file.atEnd()) {
            // sl local_address rem_address st queues tr retrnsmt uid timeout inode ...
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() < 10)
                continue;
            const QList<QByteArray> local = fields.at(1).split(':');
            bool ok = false;
            if (local.size() != 2 || local.at(1).toUInt(&ok, 16) != protocol::kPort || !ok
                || !hearsLoopback(local.at(0)))
                continue;
            if (!ownRead) {
                own = ownSockets();
                ownRead = true;
            }
            if (own.contains(fields.at(9)))
                continue;
            return QStringLiteral("a program of user %1 holds the loopback port %2")
                .arg(userName(fields.at(7).toUInt()))
                .arg(protocol::kPort);
        }
    }

    uint32_t monitor = UINT32_MAX;
    for (const platform::pulseaudio::Endpoint &sink : server.sinks()) {
        if (sink.deviceUid() == Common::AUDIO_DRIVER_DEVICE_UID)
            monitor = sink.monitor;
    }
    // A server that left the sinks unanswered is asked nothing more: its caller says so.
    if (server.wentUnanswered())
        return QString();
    for (const platform::pulseaudio::Recording &recording : server.recordings()) {
        // A volume meter (a desktop's volume control watches every output) takes only the
        // level, not the sound.
        if (recording.source != monitor || recording.peaksOnly
            || recording.program == QLatin1String(protocol::kDeviceProgram))
            continue;
        return QStringLiteral("%1 of user %2 records the virtual device's monitor")
            .arg(recording.program.isEmpty() ? QStringLiteral("a program") : shown(recording.program, 64),
                 recording.user.isEmpty() ? QStringLiteral("unknown") : shown(recording.user, 64));
    }
    return QString();
}

// Makes previous, the output this process's sharing replaced, the default output again
// unless it is, over one connection that asks nothing more once the server has left a
// request unanswered; the record goes once the output is back. What came of it, as the
// log says it; silent is set when the server did not answer.
QString putBackOwnSwitch(const QString &previous, int answerMs, bool *silent = nullptr, const EndLimit &limit = {})
{
    platform::pulseaudio::SoundServer server;
    tellAnswers(server, limit);
    const bool connected = server.connect(answerMs);
    // The sinks read with the default output serve to set it: one answer fewer to wait for.
    QList<platform::pulseaudio::Endpoint> sinks;
    if (connected
        && (AudioManagerPulse::systemOutput(server, &sinks) == previous
            || (!server.wentUnanswered() && AudioManagerPulse::setSystemOutput(server, previous, sinks)))) {
        setOwnSwitch(QString());
        removeRecord();
        return QStringLiteral("The sound output %1 is the default output again").arg(shown(previous));
    }
    if (connected && !server.wentUnanswered()) {
        // Kept for the next start, which finds it gone and says so.
        setOwnSwitch(QString());
        return QStringLiteral("The sound output %1 could not be put back (it is gone)").arg(shown(previous));
    }
    if (silent && !server.ranOutOfTime())
        *silent = true;
    return QStringLiteral("The sound output %1 is not put back: %2; the record is kept for the next start")
        .arg(shown(previous), unansweredWhy(server, limit, "the sound server does not answer"));
}

// What the record an earlier run left came to, as the log says it; empty without one.
// silent is set when the server did not answer.
QString restoreRecord(int answerMs, bool *silent = nullptr, const EndLimit &limit = {})
{
    const Record record = readRecord();
    if (!record.read)
        return QString();
    const QString &previous = record.previousOutput;
    platform::pulseaudio::SoundServer server;
    tellAnswers(server, limit);
    const QString current = server.connect(answerMs) ? AudioManagerPulse::systemOutput(server) : QString();
    if (current.isEmpty()) {
        if (silent && !server.ranOutOfTime())
            *silent = true;
        return QStringLiteral("The sound output a sharing not stopped in order left on the virtual device is not "
                              "checked: %1")
            .arg(unansweredWhy(server, limit, "the sound server does not answer"));
    }
    QString said;
    if (current != Common::AUDIO_DRIVER_DEVICE_UID) {
        said = QStringLiteral("The sound output a sharing not stopped in order left on the virtual device was changed "
                              "since: left as it is");
    } else if (previous.isEmpty() || previous == current) {
        said = QStringLiteral("The record of a sharing's sound output names no output to put back");
    } else if (const QString listener = otherListener(server); !listener.isEmpty()) {
        // The default output is the whole server's: putting it back now would take the
        // computer's sound from whoever shares it.
        return QStringLiteral("The sound output %1 that a sharing not stopped in order left on the virtual device is "
                              "not put back while the computer's sound is shared: %2; the record is kept for a later "
                              "start")
            .arg(shown(previous), listener);
    } else {
        // Asked only while the server answers: a request it left unanswered (the listeners'
        // look-up included) ends the asking.
        const bool back = !server.wentUnanswered() && AudioManagerPulse::setSystemOutput(server, previous);
        if (server.wentUnanswered()) {
            if (silent && !server.ranOutOfTime())
                *silent = true;
            return QStringLiteral("The sound output %1 that a sharing not stopped in order left on the virtual device "
                                  "is not put back: %2; the record is kept for a later start")
                .arg(shown(previous), unansweredWhy(server, limit, "the sound server stopped answering"));
        }
        said = back ? QStringLiteral("Put back the sound output %1 that a sharing not stopped in order had left on the "
                                     "virtual device")
                          .arg(shown(previous))
                    : QStringLiteral("The sound output %1 that a sharing not stopped in order left on the virtual "
                                     "device could not be put back (it is gone)")
                          .arg(shown(previous));
    }
    removeRecord();
    return said;
}

AudioDriverClientError mapped(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
        return ConnectionError;
    case QAbstractSocket::RemoteHostClosedError:
        return RemoteClosedError;
    default:
        return OtherError;
    }
}

} // namespace

// The part of a run that lives on the receiver's thread: the socket, the cipher and the
// bytes not yet cut into records.
class AudioDriverReceiver : public QObject
{
public:
    explicit AudioDriverReceiver(AudioDriverClientCallback *callback)
        : m_callback(callback)
    {
    }

    // Before the system output is switched: the cipher and the bound port. False when
    // either cannot be had (a port already taken is told to the callback as an error).
    bool open()
    {
        qDebug() << "void radov::AudioDriverClient::onStart()";
        const protocol::SharedKey key = protocol::sharedKey();
        m_cipher = std::make_unique<protocol::ChainedCipher>(protocol::ChainedCipher::Direction::Decrypt, key.bytes);
        if (!m_cipher->isValid()) {
            qWarning() << "Unable to create the decryptor:"
                       << (key.error.isEmpty() ? QStringLiteral("no cipher") : key.error);
            m_cipher.reset();
            return false;
        }
        m_keyName = key.name;
        m_keyRefused = false;
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QAbstractSocket::errorOccurred, this,
                [this](QAbstractSocket::SocketError error) {
                    if (m_callback)
                        m_callback->onError(mapped(error));
                });
        if (!m_socket->bind(QHostAddress::LocalHost, protocol::kPort, QAbstractSocket::DefaultForPlatform)) {
            qDebug() << "void radov::AudioDriverClient::start()"
                     << "Unable to bind the loopback port";
            close();
            return false;
        }
        // Room for about two seconds of records, for a thread held up for a moment.
        m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1 << 20);
        return true;
    }

    // Once the output goes to the virtual device: records are read from now on (those
    // that came meanwhile waited in the socket).
    void listen()
    {
        if (!m_socket)
            return;
        connect(m_socket, &QUdpSocket::readyRead, this, [this] { readPendingDatagrams(); });
        if (m_callback)
            m_callback->onStarted();
        readPendingDatagrams();
    }

    // Releases the port and the cipher without a word to the callback.
    void close()
    {
        if (m_socket) {
            m_socket->disconnect(this);
            m_socket->close();
            delete m_socket;
            m_socket = nullptr;
        }
        m_cipher.reset();
        m_buffer.clear();
    }

    void stop()
    {
        qDebug() << "void radov::AudioDriverClient::onStop()";
        close();
        if (m_callback)
            m_callback->onStopped();
    }

private:
    void readPendingDatagrams()
    {
        if (!m_socket || !m_cipher)
            return;
        while (m_socket->hasPendingDatagrams()) {
            const QByteArray payload = m_socket->receiveDatagram().data();
            if (!payload.isEmpty())
                m_buffer.append(payload);
        }
        if (m_buffer.size() > kMaxBuffered)
            m_buffer.clear();
        // Records have a fixed length with the trailer at its end: a trailer's three
        // bytes that happen to appear inside a ciphertext never cut a record. A stream
        // out of step is brought back at the next trailer.
        while (m_buffer.size() >= protocol::kDatagramSize) {
            if (m_buffer.mid(protocol::kCiphertextSize, protocol::kTrailerSize) != protocol::kTrailer) {
                const int trailer = m_buffer.indexOf(protocol::kTrailer);
                if (trailer < 0)
                    m_buffer.remove(0, m_buffer.size() - (protocol::kTrailerSize - 1));
                else
                    m_buffer.remove(0, trailer + protocol::kTrailerSize);
                continue;
            }
            const QByteArray ciphertext = m_buffer.left(protocol::kCiphertextSize);
            m_buffer.remove(0, protocol::kDatagramSize);
            deliver(m_cipher->process(ciphertext));
        }
    }

    void deliver(const QByteArray &plaintext)
    {
        // Under the key in use a whole record always decrypts (a chain out of step spoils
        // its first block only, its header): one that does not was made with another key,
        // by another user's device or by one that started before the key file changed.
        // Said once a run, as every record after it would be.
        if (plaintext.isEmpty()) {
            if (!m_keyRefused)
                qWarning().noquote() << "Loopback audio records refused: not encrypted with" << m_keyName;
            m_keyRefused = true;
            return;
        }
        protocol::DriverAudioData data;
        if (m_callback && protocol::readRecord(plaintext, data))
            m_callback->onDataReady(data);
    }

    AudioDriverClientCallback *m_callback;
    std::unique_ptr<protocol::ChainedCipher> m_cipher;
    QUdpSocket *m_socket = nullptr;
    QByteArray m_buffer;
    // The key in use, as the refusal names it.
    QString m_keyName;
    bool m_keyRefused = false;
};

AudioDriverClient::AudioDriverClient(QObject *parent)
    : QObject(parent)
    , m_systemOutput(std::make_unique<AudioManagerPulse>())
{
}

AudioDriverClient::~AudioDriverClient()
{
    stop();
}

void AudioDriverClient::registerCallback(AudioDriverClientCallback *callback)
{
    m_callback = callback;
}

bool AudioDriverClient::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

QString AudioDriverClient::previousOutput() const
{
    return m_previousOutput;
}

void AudioDriverClient::setOutputRecord(const QString &path)
{
    const QMutexLocker lock(&g_recordMutex);
    g_recordPath = path;
}

void AudioDriverClient::restoreRecordedOutput()
{
    const QString said = restoreRecord(platform::pulseaudio::SoundServer::kDefaultTimeoutMs);
    if (!said.isEmpty())
        qInfo().noquote() << said;
}

QString AudioDriverClient::putBackAtEnd(int answerMs, int limitMs, const std::function<void(const QString &)> &say)
{
    const auto told = [&say](const QString &said) {
        if (said.isEmpty())
            return said;
        if (say)
            say(said);
        else
            qInfo().noquote() << said;
        return said;
    };
    // What the first one said stands: the record stays for the next start.
    if (g_silentInTheEnd.load())
        return QString();
    const auto now = std::chrono::steady_clock::now();
    const auto deadline =
        limitMs < 0 ? std::chrono::steady_clock::time_point::max() : now + std::chrono::milliseconds(limitMs);
    bool waited = false;
    if (!g_asking.lockWhileAnswered(std::chrono::milliseconds(answerMs), deadline, &waited)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return told(QStringLiteral("The sound output is not put back here: a put-back begun earlier still gets "
                                       "the sound server's answers, but has not ended within %1 ms; any record is kept "
                                       "for the next start")
                            .arg(limitMs));
        return told(QStringLiteral("The sound output is not put back here: a put-back begun earlier has waited more "
                                   "than %1 ms for the sound server; any record is kept for the next start")
                        .arg(answerMs));
    }
    const std::lock_guard<Asking> asking(g_asking, std::adopt_lock);
    // The one waited for has put the output back, found it gone or the server silent, and
    // logged it: nothing is left to ask.
    if (waited || g_silentInTheEnd.load())
        return QString();
    const QString previous = ownSwitch();
    bool silent = false;
    // Its own asking ends at the same limit as its wait: the caller must be over by then.
    const EndLimit limit{deadline, limitMs};
    const QString said = previous.isEmpty() ? restoreRecord(answerMs, &silent, limit)
                                            : putBackOwnSwitch(previous, answerMs, &silent, limit);
    if (silent)
        g_silentInTheEnd = true;
    // Logged before the lock goes: a put-back waiting for this one may end the process as
    // soon as it has it.
    return told(said);
}

void AudioDriverClient::leavePutBackToTheEnd()
{
    g_putBackLeftToTheEnd = true;
}

bool AudioDriverClient::start()
{
    if (isRunning()) {
        qDebug() << "void radov::AudioDriverClient::start()"
                 << "Already running";
        return true;
    }
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("LoopbackAudio"));
    m_receiver = new AudioDriverReceiver(m_callback);
    m_receiver->moveToThread(m_thread.get());
    m_thread->start(QThread::TimeCriticalPriority);

    // The key and the port first: the system output is switched only for a receiver that
    // can hear the device, so a port held by someone else never leaves the computer's
    // sound diverted.
    bool bound = false;
    QMetaObject::invokeMethod(m_receiver, [this, &bound] { bound = m_receiver->open(); },
                              Qt::BlockingQueuedConnection);
    if (!bound) {
        endThread();
        return false;
    }
    const auto refuse = [this](const char *reason) {
        qDebug() << "void radov::AudioDriverClient::start()" << reason;
        QMetaObject::invokeMethod(m_receiver, [this] { m_receiver->close(); }, Qt::BlockingQueuedConnection);
        endThread();
        return false;
    };
    const QString current = m_systemOutput->systemOutputDevice();
    if (current == Common::AUDIO_DRIVER_DEVICE_UID) {
        // A record left by an earlier run that did not put its output back names the
        // output to put back; else the one this receiver replaced before, if any.
        const Record record = readRecord();
        if (record.read && !record.previousOutput.isEmpty() && record.previousOutput != current)
            m_previousOutput = record.previousOutput;
    } else if (current.isEmpty()) {
        // The sound server does not answer: an output nobody knows could never be put
        // back, and the record an earlier run left stays for a later start.
        return refuse("Unable to read the system output");
    } else {
        m_previousOutput = current;
        // Written down first: a run that ends before stop() leaves it for the next, and an
        // end of this one puts it back.
        writeRecord(m_previousOutput);
        setOwnSwitch(m_previousOutput);
        if (!m_systemOutput->setSystemOutputDevice(AudioDevice(Common::AUDIO_DRIVER_DEVICE_UID, QString()))) {
            setOwnSwitch(QString());
            removeRecord();
            return refuse("Unable to set device, is driver installed?");
        }
    }
    if (!m_previousOutput.isEmpty())
        setOwnSwitch(m_previousOutput);
    QMetaObject::invokeMethod(m_receiver, [receiver = m_receiver] { receiver->listen(); }, Qt::QueuedConnection);
    return true;
}

void AudioDriverClient::stop()
{
    if (!m_thread)
        return;
    // Until its output is back the record stays, for a later start. A leave waits for this
    // stop: a sound server that does not answer is waited for once, and not at all while
    // the program ends (its end puts the output back once the meeting is left).
    if (!m_previousOutput.isEmpty() && !g_putBackLeftToTheEnd.load()) {
        const std::lock_guard<Asking> asking(g_asking);
        bool silent = false;
        qInfo().noquote() << putBackOwnSwitch(m_previousOutput, AudioDriverClient::kPutBackAnswerMs, &silent);
        // The end began while this stop waited: it has had its one wait.
        if (silent && g_putBackLeftToTheEnd.load())
            g_silentInTheEnd = true;
    }
    QMetaObject::invokeMethod(m_receiver, [receiver = m_receiver] { receiver->stop(); }, Qt::BlockingQueuedConnection);
    endThread();
}

void AudioDriverClient::endThread()
{
    m_thread->quit();
    m_thread->wait();
    delete m_receiver;
    m_receiver = nullptr;
    m_thread.reset();
}

} // namespace radov
