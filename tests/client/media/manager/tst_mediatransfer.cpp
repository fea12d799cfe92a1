// Shared files over a real call: the media manager's uploads and downloads through the
// local WebRTC session, whose call peers with the receiver test peer's call. The test
// plays the receiver's media messages; the call messages travel between the session and
// the peer through the recording messenger.

#include "client/media/FileMedia.h"
#include "client/media/manager/MediaManager.h"
#include "client/sessions/WebRTCSession.h"
#include "radov/src/Call.h"
#include "radov/src/RADov.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace corvane::media;
using corvane::WebRTCSession;
using testsupport::kEventTimeoutMs;
using testsupport::ReceiverCallPeer;
using testsupport::RecordingMessenger;

namespace {

const QString kLocalUid = QStringLiteral("u-a");
const QString kReceiverUid = QStringLiteral("admin-receiver");

// The bytes depend only on position and seed, so a test can rebuild what it sent. i * 31 alone
// repeats every 256 bytes; i / 1021 shifts the pattern by one every 1021 bytes, so a lost or
// swapped block shows up. With seed 1, byte 0 is 1, byte 1 is 32 and byte 1021 is 31653 & 0xff =
// 165. The int product holds for the sizes used here, up to 32000000, but would overflow at around
// 69 million.
QByteArray content(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed + i / 1021) & 0xff);
    return bytes;
}

// Names only, without subfolders. A missing folder also gives an empty list, which is why
// initTestCase checks that both folders were created.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

// The sessions model as the manager sees it.
class LocalSessions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *localSession READ localSession)

public:
    // Borrowed, not owned. The property has no NOTIFY signal, so after the test swaps this pointer
    // a reader sees the new session only when it next reads the property.
    QObject *session = nullptr;
    QObject *localSession() const { return session; }
};

// The slots run in declaration order over one call that initTestCase sets up, and they share the
// manager and both folders. A share goes addMedia, then the announced id, then a played
// "mediaAdded" reply that starts the transfer. Tests that leave a file with the receiver remove
// it, because later ones count the files there.
class TestMediaTransfer : public QObject
{
    Q_OBJECT

private:
    RecordingMessenger *m_messenger = RecordingMessenger::instance();
    QTemporaryDir m_dir;
    QString m_receiverFolder;
    QString m_localFolder;
    std::unique_ptr<ReceiverCallPeer> m_peer;
    std::unique_ptr<WebRTCSession> m_session;
    LocalSessions m_sessions;
    std::unique_ptr<MediaManager> m_manager;
    // The files the peer's call received whole, and those cancelled on the way.
    QList<QUuid> m_peerCompleted;
    // Neither list is cleared between tests; lookups stay unambiguous because each share is found
    // by its own id.
    QList<QUuid> m_peerCanceled;

    // Writes into the root of the temporary directory, outside the two folders that get counted.
    // The file is closed and flushed when the function returns, so the caller can read it through
    // the URL at once. A failed open or short write gives an empty URL.
    QUrl writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QUrl();
        return QUrl::fromLocalFile(file.fileName());
    }

    // Reads the latest recorded "addMedia", so call it right after addMedia() and before the next
    // share. If nothing was announced, the chained JSON lookups end in an empty string.
    QString announcedId() const
    {
        return m_messenger->lastSent(QStringLiteral("addMedia")).value("media").toObject().value("id").toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_receiverFolder = m_dir.filePath(QStringLiteral("receiver"));
        m_localFolder = m_dir.filePath(QStringLiteral("local"));
        QVERIFY(QDir().mkpath(m_receiverFolder));
        QVERIFY(QDir().mkpath(m_localFolder));
        // The backends are chosen before the library initializes and restored only after it is
        // shut down in cleanupTestCase.
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();
        QVERIFY(radov::WebRTCCore::instance()->isInitialized());

        // What the client sends reaches the peer, what the peer sends reaches the client,
        // each from the event loop as a network would carry it.
        m_messenger->setClientId(kLocalUid);
        m_peer = std::make_unique<ReceiverCallPeer>(kReceiverUid, kLocalUid);
        m_peer->setDownloadPath(m_receiverFolder);
        connect(m_messenger, &RecordingMessenger::sentRecorded, m_peer.get(), [this] {
            // The message is copied out now: by the time the queued call runs, further messages
            // may have been recorded and last() would be a different one.
            const QJsonObject message = m_messenger->sentValues().last().toObject();
            QMetaObject::invokeMethod(
                m_peer.get(), [this, message] { m_peer->receive(message); }, Qt::QueuedConnection);
        });
        m_peer->setTransport([this](const QJsonObject &message) {
            QMetaObject::invokeMethod(
                m_messenger, [this, message] { m_messenger->receive(message); }, Qt::QueuedConnection);
        });
        // The peer's call does not exist yet, so its file signals can only be connected once it is
        // created. This has to be in place before the session's init() below gets the call going.
        connect(m_peer.get(), &ReceiverCallPeer::callCreated, this, [this] {
            connect(m_peer->call().data(), &radov::Call::receiveFileCompleted, this,
                    [this](const QUuid &id) { m_peerCompleted << id; });
            connect(m_peer->call().data(), &radov::Call::receiveFileCanceled, this,
                    [this](const QUuid &id) { m_peerCanceled << id; });
        });

        m_session = std::make_unique<WebRTCSession>(
            QJsonObject{{QStringLiteral("uid"), kLocalUid}, {QStringLiteral("name"), QStringLiteral("Alice")}});
        m_session->setCaller(true);
        m_session->init();
        // Both ends must be connected before a test sends a file. hasCall() comes before call() so
        // that the state is not read from a call that is not there.
        QTRY_VERIFY_WITH_TIMEOUT(m_peer->connected() && m_session->hasCall()
                                     && m_session->call()->state() == radov::Call::Connected,
                                 kEventTimeoutMs);
        m_session->setDownloadPath(QUrl::fromLocalFile(m_localFolder));

        // Set before the manager is built, so the manager never sees a null local session.
        m_sessions.session = m_session.get();
        m_manager = std::make_unique<MediaManager>(&m_sessions);
        m_manager->setSource(kLocalUid);
        m_manager->setSourceName(QStringLiteral("Alice"));
        m_manager->setMediaPath(m_localFolder);
    }

    // Tears down from user to used: the manager goes first because it reaches the session through
    // m_sessions, then the call is closed while the peer still exists to take part. The library is
    // shut down only when it lists no more calls and pending deleteLater() objects are gone.
    void cleanupTestCase()
    {
        m_manager.reset();
        if (m_session && m_session->hasCall())
            m_session->close();
        QVERIFY(QTest::qWaitFor([this] { return !m_session->hasCall(); }, kEventTimeoutMs));
        m_peer.reset();
        m_session.reset();
        QTRY_VERIFY_WITH_TIMEOUT(radov::RADov::instance()->calls().isEmpty(), kEventTimeoutMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
    }

    // 3 MB arrive byte-identical; the item's uploading size follows the call; completion
    // drops the transfer's records.
    void upload()
    {
        const QByteArray bytes = content(3000000, 1);
        m_manager->addMedia(writeFile(QStringLiteral("talk.pdf"), bytes));
        const QString id = announcedId();
        // The receiver's acceptance starts the transfer. It is handled within this call, so the
        // uploading item can be checked on the next line without waiting.
        m_messenger->receiveFrom(kReceiverUid, {{"subject", "mediaAdded"}, {"mediaId", id}});
        FileMedia *item = m_manager->uploadingFile();
        QVERIFY(item);
        QList<quint32> sizes;
        // Context object for the connection. It is declared after sizes and so destroyed before
        // it, which disconnects the lambda before its captured reference dies, also when a failed
        // check returns early.
        QObject watch;
        connect(item, &FileMedia::uploadingSizeChanged, &watch, [&sizes, item] { sizes << item->uploadingSize(); });
        QVERIFY(m_manager->_getFileSharing(id));

        QTRY_VERIFY_WITH_TIMEOUT(m_peerCompleted.contains(QUuid(id)), kEventTimeoutMs);
        // The peer having the whole file and the manager dropping its record are separate events
        // on the two ends, so each gets its own wait.
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->_getFileSharing(id), kEventTimeoutMs);
        QVERIFY(!sizes.isEmpty());
        QCOMPARE(sizes.last(), quint32(bytes.size()));
        // Equal neighbours pass too; what must not happen is the size going backwards.
        QVERIFY(std::is_sorted(sizes.cbegin(), sizes.cend()));

        const QStringList arrived = filesIn(m_receiverFolder);
        QCOMPARE(arrived.size(), 1);
        QFile file(QDir(m_receiverFolder).filePath(arrived.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == bytes);
        file.close();
        QVERIFY(file.remove());

        // The receiver lists it: the upload is over.
        QJsonObject listed = m_messenger->lastSent(QStringLiteral("addMedia")).value("media").toObject();
        // The played list entry is the announced object with only its status changed, so its id
        // matches the item being uploaded.
        listed.insert("status", int(Media::StatusReady));
        m_messenger->receiveFrom(kReceiverUid, {{"subject", "mediaList"}, {"mediaList", QJsonArray{listed}}});
        QVERIFY(!m_manager->uploadingFile());
    }

    // A cancel on the way: the item fails as canceled and no partial file stays.
    void cancelUpload()
    {
        // 32 MB, so that the transfer is still running when the first progress arrives and
        // triggers the cancel.
        m_manager->addMedia(writeFile(QStringLiteral("big.zip"), content(32000000, 2)));
        const QString id = announcedId();
        m_messenger->receiveFrom(kReceiverUid, {{"subject", "mediaAdded"}, {"mediaId", id}});
        FileMedia *item = m_manager->uploadingFile();
        QVERIFY(item);
        QObject watch;
        connect(item, &FileMedia::uploadingSizeChanged, &watch, [this, id, item] {
            // Cancelling puts the size back to 0, as checked below. The guard keeps a change
            // signal for that reset from calling cancelUpload() again from inside itself.
            if (item->uploadingSize() > 0)
                m_manager->cancelUpload(id);
        });
        QTRY_VERIFY_WITH_TIMEOUT(m_peerCanceled.contains(QUuid(id)), kEventTimeoutMs);
        QCOMPARE(item->status(), Media::StatusError);
        QCOMPARE(item->error(), Media::UploadCanceled);
        QCOMPARE(item->uploadingSize(), 0u);
        QVERIFY(!m_manager->uploadingFile());
        QCOMPARE(m_messenger->lastSent(QStringLiteral("cancelMedia")).value("mediaId").toString(), id);
        QVERIFY(!m_peerCompleted.contains(QUuid(id)));
        // Polled, since the partial file may disappear only after the peer has reported the
        // cancel.
        QTRY_VERIFY_WITH_TIMEOUT(filesIn(m_receiverFolder).isEmpty(), kEventTimeoutMs);
    }

    // A local session without its call: a share the receiver accepts fails at once, and
    // the next one goes on the session with its call.
    void shareWithoutCall()
    {
        // init() is never called on this session, so it has no call to send a file over.
        WebRTCSession idle(
            QJsonObject{{QStringLiteral("uid"), QStringLiteral("u-idle")}, {QStringLiteral("name"), QStringLiteral("Alice")}});
        m_sessions.session = &idle;
        m_manager->addMedia(writeFile(QStringLiteral("early.pdf"), content(1000, 3)));
        const QString failed = announcedId();
        m_messenger->receiveFrom(kReceiverUid, {{"subject", "mediaAdded"}, {"mediaId", failed}});
        // Restored before the first check: a failing QVERIFY returns from the function, and
        // m_sessions would then keep pointing at the destroyed idle session.
        m_sessions.session = m_session.get();
        QVERIFY(!m_manager->uploadingFile());
        QCOMPARE(m_manager->files()->media(failed)->error(), Media::UploadFailed);
        // The receiver had already accepted the share, so it has to be told that the file will not
        // come.
        QCOMPARE(m_messenger->lastSent(QStringLiteral("cancelMedia")).value("mediaId").toString(), failed);

        const QByteArray bytes = content(1000, 4);
        m_manager->addMedia(writeFile(QStringLiteral("next.pdf"), bytes));
        const QString next = announcedId();
        QVERIFY(next != failed);
        m_messenger->receiveFrom(kReceiverUid, {{"subject", "mediaAdded"}, {"mediaId", next}});
        QVERIFY(m_manager->uploadingFile());
        QTRY_VERIFY_WITH_TIMEOUT(m_peerCompleted.contains(QUuid(next)), kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(m_receiverFolder).size(), 1, kEventTimeoutMs);
        QFile file(QDir(m_receiverFolder).filePath(filesIn(m_receiverFolder).first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == bytes);
        file.close();
        QVERIFY(file.remove());
        QJsonObject listed = m_messenger->lastSent(QStringLiteral("addMedia")).value("media").toObject();
        listed.insert("status", int(Media::StatusReady));
        m_messenger->receiveFrom(kReceiverUid, {{"subject", "mediaList"}, {"mediaList", QJsonArray{listed}}});
        QVERIFY(!m_manager->uploadingFile());
    }

    // Three downloads at once: each completion is seen once and clears its flags; a
    // cancelled one reports progress 0 and no file.
    void downloads()
    {
        QStringList ids;
        QJsonArray list;
        for (int i = 0; i < 4; ++i) {
            ids << QUuid::createUuid().toString(QUuid::WithoutBraces);
            list.append(QJsonObject{{"id", ids.last()},
                                    {"type", int(Media::TypePDF)},
                                    {"status", int(Media::StatusReady)},
                                    {"name", QStringLiteral("doc%1.pdf").arg(i)},
                                    {"owner", "Bob"},
                                    {"ownerId", "u-b"},
                                    {"fileSize", 1000000}});
        }
        m_messenger->receiveFrom(kReceiverUid, {{"subject", "mediaList"}, {"mediaList", list}});
        QSignalSpy downloaded(m_manager.get(), &MediaManager::fileDownloaded);
        QSignalSpy progress(m_manager.get(), &MediaManager::progress);

        // All four are requested before any file is sent, so the downloads are pending together
        // and their flags must be kept per item.
        for (const QString &id : ids)
            m_manager->downloadMedia(id);
        for (const QString &id : ids)
            QVERIFY(m_manager->files()->media(id)->isDownloading());
        QCOMPARE(m_messenger->sentSubjects().count("downloadMedia"), 4);

        // The receiver answers three with their files; the fourth it starts and cancels.
        for (int i = 0; i < 3; ++i)
            m_peer->call()->sendFile(writeFile(QStringLiteral("doc%1.pdf").arg(i), content(1000000, 10 + i)),
                                       QUuid(ids.at(i)));
        // Waits for at least three, so that a surplus signal does not stall here but fails the
        // exact count further down.
        QTRY_VERIFY_WITH_TIMEOUT(downloaded.count() >= 3, kEventTimeoutMs);

        const QUuid last(ids.at(3));
        // Created after the first three downloads have completed and before the fourth is sent, so
        // the progress it waits for shows the fourth under way.
        QSignalSpy started(m_session.get(), &WebRTCSession::receiveFileProgress);
        m_peer->call()->sendFile(writeFile(QStringLiteral("doc3.pdf"), content(32000000, 13)), last);
        QVERIFY(started.wait(kEventTimeoutMs));
        // This only marks the item as canceling. It counts as downloading until the sending side
        // stops, which the test plays with cancelSendFile() below; then both flags clear.
        m_manager->cancelDownload(ids.at(3));
        QVERIFY(m_manager->files()->media(ids.at(3))->isCanceling());
        m_peer->call()->cancelSendFile(last);
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->files()->media(ids.at(3))->isDownloading(), kEventTimeoutMs);
        QVERIFY(!m_manager->files()->media(ids.at(3))->isCanceling());

        QCOMPARE(downloaded.count(), 3);
        QStringList done;
        for (const QList<QVariant> &signal : qAsConst(downloaded))
            done << signal.at(0).toString();
        // The order in which parallel downloads finish is not fixed, so both id lists are sorted
        // before they are compared.
        done.sort();
        QStringList expected = ids.mid(0, 3);
        expected.sort();
        QCOMPARE(done, expected);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!m_manager->files()->media(ids.at(i))->isDownloading());
        // Just one report is expected for all four downloads: the cancelled one, with its id as
        // the second argument and 0 as the third. The three completed ones show up through
        // fileDownloaded alone.
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(1).toString(), ids.at(3));
        QCOMPARE(progress.at(0).at(2).toUInt(), 0u);
        // Three finished files and nothing left of the fourth. The uploads do not add to this
        // count, as their sources lie outside this folder.
        QCOMPARE(filesIn(m_localFolder).size(), 3);
    }
};

int main(int argc, char *argv[])
{
    // Constructed before the application object and therefore destroyed after it, so it covers the
    // application's whole lifetime.
    testsupport::PrivateHome home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mediatransfer"));
    TestMediaTransfer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mediatransfer.moc"
