// File throughput over a call's data channel on loopback: a file sent by one
// data-channel manager to the far end's manager, which stores it, against a bare sender
// on the same library channel doing the same work: it reads the file and sends the same
// messages (as many, of the same sizes), and the far end writes their data to a file.
// The bare sender keeps the channel's buffer filled up to a window and waits for the
// library's buffered-amount notices, never on a clock; it runs with a window of 8 MiB
// and with the manager's own limit of 2 MiB, which shows what that limit costs. The runs
// alternate, each round in the other order. Prints the rates and the ratios.
//
//   tests/support/netns-run.sh build/bench/bin/bench_datachannel [MiB] [rounds]   (64 and 3)

#include "radov/src/DataChannelManager.h"
#include "bench/Figures.h"
#include "radov/src/DataChannelMessage.h"
#include "radov/src/Peer.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/LinkedPeers.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "api/data_channel_interface.h"
#include "rtc_base/event.h"

using radov::DataChannelManager;
using radov::DataChannelMessage;

namespace {

using benchfigures::median;

constexpr int kWaitMs = 600000;
// What the bare sender lets the library buffer: well under its 16 MiB limit.
constexpr uint64_t kBareWindow = 8u << 20;
// The manager's own limit.
constexpr uint64_t kManagerLimit = 2u << 20;

// The messages a manager sends for a file: full chunks, then the remainder.
struct Chunks
{
    Chunks(const QString &path, qint64 size)
    {
        const QFileInfo info(path);
        header = DataChannelMessage::kFileHeaderSize + qint64(DataChannelMessage::kIdLength)
            + info.fileName().toUtf8().size() + info.suffix().toUtf8().size();
        capacity = DataChannelMessage::kFullChunkSize - header;
        full = size / capacity;
        remainder = size % capacity;
    }

    qint64 count() const { return full + (remainder ? 1 : 0); }
    qint64 bytes() const { return full * (header + capacity) + (remainder ? header + remainder : 0); }

    qint64 header = 0;
    qint64 capacity = 0;
    qint64 full = 0;
    qint64 remainder = 0;
};

// Stores what arrives and wakes a sender when the channel's buffer drains.
class BareObserver : public webrtc::DataChannelObserver
{
public:
    void OnStateChange() override {}
    void OnMessage(const webrtc::DataBuffer &buffer) override
    {
        // The file's bytes after the header that the manager's chunk carries.
        const qint64 data = qint64(buffer.size()) - header;
        if (!file || data < 0 || file->write(buffer.data.cdata<char>() + header, data) != data)
            failed = true;
        if ((received += buffer.size()) >= target)
            done.Set();
    }
    void OnBufferedAmountChange(uint64_t) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++notices;
        drained.notify_all();
    }

    // Waits for the next notice (the library's threads send them; never call the
    // channel with the lock held, or they wait for each other).
    void waitForNotice()
    {
        std::unique_lock<std::mutex> lock(mutex);
        const uint64_t seen = notices;
        drained.wait_for(lock, std::chrono::milliseconds(50), [&] { return notices != seen; });
    }

    QFile *file = nullptr;
    qint64 header = 0;
    std::atomic<bool> failed{false};
    std::atomic<uint64_t> received{0};
    uint64_t target = 0;
    rtc::Event done;
    std::mutex mutex;
    std::condition_variable drained;
    uint64_t notices = 0;
};

bool isOpen(const rtc::scoped_refptr<webrtc::DataChannelInterface> &channel)
{
    return channel && channel->state() == webrtc::DataChannelInterface::kOpen;
}

// Seconds for the managers to carry the file, or a negative value on failure.
double managerRound(DataChannelManager &sender, DataChannelManager &receiver, const QString &path)
{
    const QUuid id = QUuid::createUuid();
    bool received = false;
    bool failed = false;
    QObject context;
    QObject::connect(&receiver, &DataChannelManager::receiveFileCompleted, &context, [&] { received = true; });
    QObject::connect(&receiver, &DataChannelManager::receiveFileCanceled, &context, [&] { failed = true; });
    QObject::connect(&sender, &DataChannelManager::sendFileCanceled, &context, [&] { failed = true; });
    receiver.acceptReceiveFile(id);
    QElapsedTimer clock;
    clock.start();
    sender.sendFile(id, QUrl::fromLocalFile(path));
    if (!testsupport::runUntil([&] { return received || failed; }, kWaitMs) || failed)
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

// Seconds for a bare sender to read the file and carry it in the manager's messages over
// the same channels, keeping up to window bytes buffered, while the far end stores it.
double bareRound(webrtc::DataChannelInterface *from, webrtc::DataChannelInterface *to, const QString &path,
                 const QString &stored, uint64_t window)
{
    QFile in(path);
    QFile out(stored);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return -1;
    const Chunks chunks(path, in.size());
    BareObserver sending;
    BareObserver receiving;
    receiving.file = &out;
    receiving.header = chunks.header;
    receiving.target = uint64_t(chunks.bytes());
    from->RegisterObserver(&sending);
    to->RegisterObserver(&receiving);
    QByteArray message(DataChannelMessage::kFullChunkSize, '\0');
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    for (qint64 i = 0; i < chunks.count() && ok; ++i) {
        const qint64 data = i < chunks.full ? chunks.capacity : chunks.remainder;
        ok = in.read(message.data() + chunks.header, data) == data;
        const webrtc::DataBuffer buffer(rtc::CopyOnWriteBuffer(message.constData(), size_t(chunks.header + data)),
                                        true);
        while (ok && from->buffered_amount() + buffer.size() > window)
            sending.waitForNotice();
        ok = ok && from->Send(buffer);
    }
    ok = ok && receiving.done.Wait(webrtc::TimeDelta::Millis(kWaitMs));
    const double seconds = clock.nsecsElapsed() / 1e9;
    from->UnregisterObserver();
    to->UnregisterObserver();
    out.close();
    ok = ok && !receiving.failed && out.size() == in.size();
    QFile::remove(stored);
    return ok ? seconds : -1;
}

} // namespace

// Leak checking is for the tests.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int mebibytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 64;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // The managers' debug lines would cost more than what is measured.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/payload.bin");
    {
        QFile file(path);
        QByteArray block(1 << 20, Qt::Uninitialized);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < mebibytes; ++i) {
            for (char &byte : block)
                byte = char(QRandomGenerator::global()->bounded(256));
            file.write(block);
        }
    }

    testsupport::useTestBackends();
    radov::WebRTCCore *core = radov::WebRTCCore::instance();
    if (!core->init()) {
        std::fprintf(stderr, "The WebRTC core did not start\n");
        return 1;
    }
    std::vector<double> managed;
    std::vector<double> bare;
    std::vector<double> bareAtLimit;
    {
        auto peers = std::make_unique<testsupport::LinkedPeers>();
        DataChannelManager sender;
        DataChannelManager receiver;
        QTemporaryDir downloads;
        receiver.setDownloadPath(downloads.path());
        peers->offerer.call();
        const auto connected = [&] {
            return isOpen(peers->offerer.dataChannel()) && isOpen(peers->answerer.dataChannel());
        };
        if (!testsupport::runUntil(connected, kWaitMs)) {
            std::fprintf(stderr, "The peers did not connect\n");
            return 1;
        }
        const auto from = peers->offerer.dataChannel();
        const auto to = peers->answerer.dataChannel();
        const QString stored = downloads.path() + QStringLiteral("/bare.bin");
        const auto managerRun = [&] {
            sender.setDataChannel(from);
            receiver.setDataChannel(to);
            managed.push_back(managerRound(sender, receiver, path));
            sender.setDataChannel(nullptr);
            receiver.setDataChannel(nullptr);
            for (const QString &name : QDir(downloads.path()).entryList(QDir::Files))
                QFile::remove(downloads.path() + QLatin1Char('/') + name);
            return managed.back() >= 0;
        };
        const auto bareRuns = [&] {
            bare.push_back(bareRound(from.get(), to.get(), path, stored, kBareWindow));
            bareAtLimit.push_back(bareRound(from.get(), to.get(), path, stored, kManagerLimit));
            return bare.back() >= 0 && bareAtLimit.back() >= 0;
        };
        for (int round = 0; round < rounds; ++round) {
            const bool ok = round % 2 == 0 ? managerRun() && bareRuns() : bareRuns() && managerRun();
            if (!ok) {
                std::fprintf(stderr, "Round %d failed\n", round + 1);
                return 1;
            }
        }
    }
    core->deinit();

    const double mib = double(mebibytes);
    const double managedRate = mib / median(managed);
    const double bareRate = mib / median(bare);
    const double limitRate = mib / median(bareAtLimit);
    std::printf("data channel, %d MiB file, median of %d rounds on loopback\n", mebibytes, rounds);
    std::printf("  manager (framing, back-pressure at 2 MiB, stored):  %8.1f MiB/s\n", managedRate);
    std::printf("  bare library channel, same messages, 8 MiB window:  %8.1f MiB/s\n", bareRate);
    std::printf("  bare library channel, same messages, 2 MiB window:  %8.1f MiB/s\n", limitRate);
    std::printf("  ratio manager / bare:                               %8.2f\n", managedRate / bareRate);
    std::printf("  ratio manager / bare at the manager's limit:        %8.2f\n", managedRate / limitRate);
    return 0;
}
