// File throughput over a call's data channel on loopback: a file sent by one
// data-channel manager to the far end's manager, which stores it, against the same
// number of bytes sent in full-chunk messages over the same library channel by a bare
// sender that keeps the channel's buffer filled (it waits for the library's
// buffered-amount notices, never on a clock). Prints both rates and their ratio.
//
//   tests/support/netns-run.sh build/bench/bin/bench_datachannel [MiB] [rounds]   (64 and 3)

#include "radov/src/DataChannelManager.h"
#include "radov/src/DataChannelMessage.h"
#include "radov/src/Peer.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/webrtc/LinkedPeers.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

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

namespace {

constexpr int kWaitMs = 600000;
// What the bare sender lets the library buffer: well under its 16 MiB limit.
constexpr uint64_t kBareBuffered = 8u << 20;

// Counts what arrives and wakes a sender when the channel's buffer drains.
class BareObserver : public webrtc::DataChannelObserver
{
public:
    void OnStateChange() override {}
    void OnMessage(const webrtc::DataBuffer &buffer) override
    {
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

    std::atomic<uint64_t> received{0};
    uint64_t target = 0;
    rtc::Event done;
    std::mutex mutex;
    std::condition_variable drained;
    uint64_t notices = 0;
};

bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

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
    if (!waitFor([&] { return received || failed; }) || failed)
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

// Seconds for a bare sender to carry bytes in full-chunk messages over the same channels.
double bareRound(webrtc::DataChannelInterface *from, webrtc::DataChannelInterface *to, uint64_t bytes)
{
    BareObserver sending;
    BareObserver receiving;
    receiving.target = bytes;
    from->RegisterObserver(&sending);
    to->RegisterObserver(&receiving);
    QByteArray message(radov::DataChannelMessage::kFullChunkSize, Qt::Uninitialized);
    for (char &byte : message)
        byte = char(QRandomGenerator::global()->bounded(256));
    const webrtc::DataBuffer buffer(rtc::CopyOnWriteBuffer(message.constData(), size_t(message.size())), true);
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    for (uint64_t sent = 0; sent < bytes && ok; sent += buffer.size()) {
        while (from->buffered_amount() + buffer.size() > kBareBuffered)
            sending.waitForNotice();
        ok = from->Send(buffer);
    }
    ok = ok && receiving.done.Wait(webrtc::TimeDelta::Millis(kWaitMs));
    const double seconds = clock.nsecsElapsed() / 1e9;
    from->UnregisterObserver();
    to->UnregisterObserver();
    return ok ? seconds : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    const uint64_t bytes = uint64_t(mebibytes) << 20;

    testsupport::useTestBackends();
    radov::WebRTCCore *core = radov::WebRTCCore::instance();
    if (!core->init()) {
        std::fprintf(stderr, "The WebRTC core did not start\n");
        return 1;
    }
    std::vector<double> managed;
    std::vector<double> bare;
    {
        auto peers = std::make_unique<testsupport::LinkedPeers>();
        DataChannelManager sender;
        DataChannelManager receiver;
        QTemporaryDir downloads;
        receiver.setDownloadPath(downloads.path());
        peers->offerer.call();
        if (!waitFor([&] { return isOpen(peers->offerer.dataChannel()) && isOpen(peers->answerer.dataChannel()); })) {
            std::fprintf(stderr, "The peers did not connect\n");
            return 1;
        }
        const auto from = peers->offerer.dataChannel();
        const auto to = peers->answerer.dataChannel();
        for (int round = 0; round < rounds; ++round) {
            sender.setDataChannel(from);
            receiver.setDataChannel(to);
            managed.push_back(managerRound(sender, receiver, path));
            sender.setDataChannel(nullptr);
            receiver.setDataChannel(nullptr);
            for (const QString &name : QDir(downloads.path()).entryList(QDir::Files))
                QFile::remove(downloads.path() + QLatin1Char('/') + name);
            bare.push_back(bareRound(from.get(), to.get(), bytes));
            if (managed.back() < 0 || bare.back() < 0) {
                std::fprintf(stderr, "Round %d failed\n", round + 1);
                return 1;
            }
        }
    }
    core->deinit();

    const double mib = double(mebibytes);
    const double managedRate = mib / median(managed);
    const double bareRate = mib / median(bare);
    std::printf("data channel, %d MiB file, median of %d rounds on loopback\n", mebibytes, rounds);
    std::printf("  manager (framing, back-pressure, stored): %8.1f MiB/s\n", managedRate);
    std::printf("  bare library channel, same bytes:         %8.1f MiB/s\n", bareRate);
    std::printf("  ratio manager / bare:                      %8.2f\n", managedRate / bareRate);
    return 0;
}
