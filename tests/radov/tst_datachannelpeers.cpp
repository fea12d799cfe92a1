/*
 * Sends files between two peers of one process and checks what ends up on the receiver's disk.
 * Each test builds a Pair and waits in connect until both channels are open; the receiver accepts
 * an id before anything is sent under it. Results are read from signal spies and from the download
 * folder, where a file is stored under the SHA-1 of its name. The WebRTC core is shared by the
 * tests: it starts once on test backends and is shut down after the last test.
 */
#include "radov/src/DataChannelManager.h"
#include "radov/src/Peer.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/webrtc/LinkedPeers.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include "api/data_channel_interface.h"

using namespace radov;

namespace {

constexpr int kPeersConnectMs = testsupport::kEventTimeoutMs;
// Upper limit for one transfer, two minutes; the waits end as soon as their condition holds.
constexpr int kTransferMs = 120000;

// Hashes the UTF-8 bytes of the name and gives 40 lowercase hex digits, the form the receiver uses
// for names on disk.
QString sha1(const QString &name)
{
    return QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A file that cannot be opened reads as an empty array.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, so a leftover starting with a dot would be noticed. The result is
// sorted by name, and expected lists must be in that order.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The manager has no channel until its peer reports one, so null counts as not open.
bool open(const DataChannelManager &manager)
{
    const auto channel = manager.dataChannel();
    return channel && channel->state() == webrtc::DataChannelInterface::kOpen;
}

// Two peers joined on loopback, each with its data-channel manager attached once its peer
// has the channel; files go from the offering side.
struct Pair
{
    Pair()
    {
        // Both managers are attached before call(), so the signal that announces a channel finds
        // its receiver connected.
        attach(peers.offerer, sender);
        attach(peers.answerer, receiver);
        // The download folder lies three levels below the root so that a name climbing out of it
        // still lands where strayFiles looks: ../../x would become one/x under the root.
        QDir(root.path()).mkpath(QStringLiteral("one/two/downloads"));
        receiver.setDownloadPath(downloadPath());
        sender.setDownloadPath(sent.path());
    }

    ~Pair()
    {
        // Detaches both managers while the peers that own the channels' connection still exist.
        sender.setDataChannel(nullptr);
        receiver.setDataChannel(nullptr);
    }

    bool connect()
    {
        peers.offerer.call();
        // The wait runs the event loop, which queued signals between the peers' threads and this
        // one need to be delivered.
        return QTest::qWaitFor([this] { return open(sender) && open(receiver); }, kPeersConnectMs);
    }

    // Writes seeded random bytes to the sending side's folder; an empty result means the file
    // could not be opened or was written short.
    QString file(const QString &name, int size, quint32 seed)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator random(seed);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        const QString path = sent.path() + QLatin1Char('/') + name;
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == size ? path : QString();
    }

    static void attach(Peer &peer, DataChannelManager &manager)
    {
        // With the manager as context object the connection ends when the manager is destroyed,
        // and the lambda runs in the manager's thread. Peer and manager are captured by reference.
        QObject::connect(&peer, &Peer::dataChannelAdded, &manager,
                         [&peer, &manager] { manager.setDataChannel(peer.dataChannel()); });
    }

    QString downloadPath() const { return root.path() + QStringLiteral("/one/two/downloads"); }

    // Every file under the root that is not directly in the download folder.
    QStringList strayFiles() const
    {
        QStringList stray;
        // Searches all levels, hidden and system files included. A file in a subfolder of the
        // download folder counts as stray too, because its parent is a different path.
        QDirIterator files(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (QFileInfo(path).absolutePath() != QDir(downloadPath()).absolutePath())
                stray << path;
        }
        return stray;
    }

    // Members are destroyed in reverse order: the managers first, then the peers, then the folders
    // holding their files.
    QTemporaryDir root;
    QTemporaryDir sent;
    testsupport::LinkedPeers peers;
    DataChannelManager sender;
    DataChannelManager receiver;
};

} // namespace

// Files over a real data channel between two peers of one process.
class TestDataChannelPeers : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        // The backends are chosen before init and restored only after deinit, so they stay the
        // same while the core is up.
        testsupport::useTestBackends();
        QVERIFY(core->init());
    }

    void cleanupTestCase()
    {
        core->deinit();
        testsupport::restoreDefaultBackends();
    }

    // 5 MiB arrive identical, and a second time under the next free name.
    void fileArrivesIdentical()
    {
        Pair pair;
        QVERIFY(pair.connect());
        const QString path = pair.file(QStringLiteral("lesson.bin"), 5 << 20, 22);
        QVERIFY(!path.isEmpty());
        // The stored name is the hash of the whole original name plus its suffix. When that is
        // taken, _1 goes in front of the suffix.
        const QStringList expected{sha1(QStringLiteral("lesson.bin")) + QStringLiteral(".bin"),
                                   sha1(QStringLiteral("lesson.bin")) + QStringLiteral("_1.bin")};
        for (const QString &name : expected) {
            const QUuid id = QUuid::createUuid();
            // New spies and a new id for each round, so the counts start at zero and a late signal
            // of the first transfer cannot pass for the second.
            QSignalSpy received(&pair.receiver, &DataChannelManager::receiveFileCompleted);
            QSignalSpy sent(&pair.sender, &DataChannelManager::sendFileCompleted);
            pair.receiver.acceptReceiveFile(id);
            pair.sender.sendFile(id, QUrl::fromLocalFile(path));
            QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, kTransferMs);
            QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, kTransferMs);
            QCOMPARE(received.first().first().toUuid(), id);
            QVERIFY(contents(pair.downloadPath() + QLatin1Char('/') + name) == contents(path));
        }
        QCOMPARE(filesIn(pair.downloadPath()), expected);
        QCOMPARE(pair.sender.dataChannelError(), DataChannelManager::NoError);
        QCOMPARE(pair.receiver.dataChannelError(), DataChannelManager::NoError);
    }

    // A transfer cancelled after its first chunk, by either side (a receiver's cancel
    // reaches the sender as the call's signalling would bring it): the partial file goes
    // and both sides report the cancel, neither completion.
    void cancelMidTransfer_data()
    {
        QTest::addColumn<bool>("bySender");
        QTest::newRow("sender cancels") << true;
        QTest::newRow("receiver cancels") << false;
    }

    void cancelMidTransfer()
    {
        QFETCH(bool, bySender);
        Pair pair;
        QVERIFY(pair.connect());
        // One MiB takes many chunks, so a cancel after the first one leaves most of the file
        // unsent.
        const QString path = pair.file(QStringLiteral("lesson.bin"), 1 << 20, 23);
        const QUuid id = QUuid::createUuid();
        QSignalSpy sendCancelled(&pair.sender, &DataChannelManager::sendFileCanceled);
        QSignalSpy receiveCancelled(&pair.receiver, &DataChannelManager::receiveFileCanceled);
        QSignalSpy sendCompleted(&pair.sender, &DataChannelManager::sendFileCompleted);
        QSignalSpy receiveCompleted(&pair.receiver, &DataChannelManager::receiveFileCompleted);
        QSignalSpy created(&pair.receiver, &DataChannelManager::fileReceived);
        // The sender holds after its first chunk until the receiver has stored it and,
        // in the receiver's row, cancelled.
        QSemaphore firstStored;
        // exchange returns the previous value, so just the first progress signal on each side gets
        // past the test of its flag.
        std::atomic<bool> held{false};
        std::atomic<bool> cancelled{false};
        QObject::connect(&pair.sender, &DataChannelManager::sendFileProgress, &pair.sender,
                         [&] {
                             if (held.exchange(true))
                                 return;
                             if (bySender)
                                 pair.sender.cancelSendFile(id);
                             // The direct connection runs this in the thread that emits the
                             // signal, so waiting here holds back the next chunk. The time limit
                             // keeps a lost release from blocking that thread for good.
                             firstStored.tryAcquire(1, kTransferMs);
                         },
                         Qt::DirectConnection);
        QObject::connect(&pair.receiver, &DataChannelManager::receiveFileProgress, &pair.receiver,
                         [&] {
                             if (cancelled.exchange(true))
                                 return;
                             if (!bySender) {
                                 // No signalling runs in this test, so the receiver's cancel is
                                 // passed on to the sender by hand. Both calls come before the
                                 // release, while the sender is still held.
                                 pair.receiver.cancelReceiveFile(id);
                                 pair.sender.cancelSendFile(id);
                             }
                             firstStored.release();
                         },
                         Qt::DirectConnection);
        pair.receiver.acceptReceiveFile(id);
        pair.sender.sendFile(id, QUrl::fromLocalFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(receiveCancelled.size(), 1, kTransferMs);
        QTRY_COMPARE_WITH_TIMEOUT(sendCancelled.size(), 1, kTransferMs);
        // fileReceived came once although the transfer did not complete, so it must not be read as
        // a sign of completion.
        QCOMPARE(created.size(), 1);
        QVERIFY(filesIn(pair.downloadPath()).isEmpty());
        QVERIFY(pair.receiver.receiveFiles().isEmpty());
        QVERIFY(pair.sender.sendFiles().isEmpty());
        QCOMPARE(sendCompleted.size(), 0);
        QCOMPARE(receiveCompleted.size(), 0);
    }

    // Names a hostile far end gives its chunks land inside the download folder.
    void hostileNames()
    {
        Pair pair;
        QVERIFY(pair.connect());
        const QString path = pair.file(QStringLiteral("data"), 10, 24);
        QFile data(path);
        QVERIFY(data.open(QIODevice::ReadOnly));
        // Climbing with dots, an absolute path, and a backslash as separator; the last string
        // holds a single backslash.
        const QStringList names{QStringLiteral("../../x"), QStringLiteral("/etc/passwd"), QStringLiteral("a\\b")};
        QSignalSpy completed(&pair.receiver, &DataChannelManager::receiveFileCompleted);
        for (const QString &name : names) {
            const QUuid id = QUuid::createUuid();
            pair.receiver.acceptReceiveFile(id);
            // The frames are built here and sent on the peer's channel directly, because sendFile
            // takes a file's URL and not a free choice of name. Each one is a complete file: ten
            // bytes, marked last.
            DataChannelMessage header = DataChannelManager::createFileDataChannelMessage(
                id, 10, uint(name.toUtf8().size()), 0);
            header.bytesSent = 10;
            header.chunkSize = 10;
            header.last = true;
            QByteArray frame;
            QVERIFY(DataChannelManager::writeFileMessageData(&frame, header, id, name, QString(), data, 0));
            QVERIFY(pair.peers.offerer.dataChannel()->Send(
                webrtc::DataBuffer(rtc::CopyOnWriteBuffer(frame.constData(), size_t(frame.size())), true)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), names.size(), kTransferMs);
        // Only the part after the last slash or backslash is hashed, and with an empty suffix
        // nothing follows the hash. The list is sorted because the order of hashes has nothing to
        // do with the order of names.
        QStringList expected{sha1(QStringLiteral("x")), sha1(QStringLiteral("passwd")), sha1(QStringLiteral("b"))};
        expected.sort();
        QCOMPARE(filesIn(pair.downloadPath()), expected);
        QCOMPARE(pair.strayFiles(), QStringList());
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestDataChannelPeers)
#include "tst_datachannelpeers.moc"
