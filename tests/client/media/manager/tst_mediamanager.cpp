// The media manager against a recording messenger (the receiver's side played by the
// test) and, for transfers, a stand-in local session that offers the WebRTC session's
// file methods and signals: what each command sends, how a received list merges into
// the shared list, how failures and retries change items, and the bookkeeping of files
// sent and received.

#include "client/media/FileMedia.h"
#include "client/media/VideoFile.h"
#include "client/media/WebMedia.h"
#include "client/media/manager/MediaManager.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace corvane::media;
using testsupport::RecordingMessenger;

// A session without a call, as the sessions model types its local session.
class PlainSession : public QObject
{
    Q_OBJECT
};

// The local session as the manager sees it: a uid, the invokable file methods, whether
// it has a call, and the file signals, which the test raises.
class StandInSession : public PlainSession
{
    Q_OBJECT
    Q_PROPERTY(QString uid READ uid CONSTANT)

public:
    // The same uid that init sets as the manager's source, so the session and the manager stand
    // for one participant.
    QString uid() const { return QStringLiteral("u-a"); }

    // Calls are recorded in order, with the URL and id as they were passed, and nothing is
    // transferred; the tests raise the progress and completion signals themselves.
    QList<QPair<QUrl, QString>> offered;
    QList<QUuid> canceled;
    // Only the manager's question hasCall reads this. Setting it to false gives a session that has
    // the file methods but no call to carry a file.
    bool call = true;

    // The manager cannot know this class, so it can reach the method only by name through the
    // meta-object. The name and parameter types are therefore a contract: a change to them breaks
    // the call at run time and not at compile time.
    Q_INVOKABLE void sendFileEvent(const QUrl &filePath, const QString &fileId) { offered.append({filePath, fileId}); }
    Q_INVOKABLE void cancelSendFile(const QUuid &fileId) { canceled.append(fileId); }
    Q_INVOKABLE bool hasCall() const { return call; }

Q_SIGNALS:
    // The signals carry a QUuid, while offered holds the id as text. A test turns an item's id
    // into a QUuid before it raises one of these.
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileCanceled(QUuid fileId);
};

// The sessions model as the manager sees it.
class StandInSessions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PlainSession *localSession READ localSession)

public:
    // May be null, which stands for no local session. The property has no change signal, and tests
    // swap the pointer after the manager is built, so the manager has to read it when it needs the
    // session.
    PlainSession *session = nullptr;
    PlainSession *localSession() const { return session; }
};

// Each test and data row gets a new manager on the same recording messenger. A test calls the
// manager, reads what it sent from the messenger, and answers in the receiver's name through
// receive and the helpers built on it. The id ties these steps together: the manager makes it up,
// the test learns it from the announcement, and accept, fail, a list or a session signal then
// refers to it.
class TestMediaManager : public QObject
{
    Q_OBJECT

private:
    // One shared instance for the whole run, not owned here; what it has recorded is cleared in
    // init.
    RecordingMessenger *m_messenger = RecordingMessenger::instance();
    QTemporaryDir m_dir;
    StandInSessions m_sessions;
    // The sessions and the session are declared before the manager, so they outlive it.
    StandInSession m_session;
    std::unique_ptr<MediaManager> m_manager;

    // Only builds the path; whether the file exists is up to the test.
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Writes a file in the temporary folder, replacing one of the same name. The default content
    // is three bytes, the size that addMedia checks for. If the file cannot be opened the URL is
    // empty.
    QUrl makeFile(const QString &name, const QByteArray &content = QByteArray("abc"))
    {
        QFile file(filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QUrl();
        file.write(content);
        // The file is closed as the function returns, so its content is on disk before a caller
        // passes the URL on.
        return QUrl::fromLocalFile(file.fileName());
    }

    // The manager's last announcement.
    QJsonObject announced() const { return m_messenger->lastSent(QStringLiteral("addMedia")); }
    // Refers to the latest announcement only, so a test that needs an id later must save it before
    // the next addMedia. With no announcement it is an empty string.
    QString announcedId() const { return announced().value("media").toObject().value("id").toString(); }

    void receive(const QJsonObject &message) { m_messenger->receive(message); }

    void receiveList(const QJsonArray &items)
    {
        // The sender must be the receiver's uid, since the signaling drops a list that comes from
        // anyone else.
        receive(QJsonObject{{"subject", "mediaList"}, {"from", "admin-receiver"}, {"to", "u-a"}, {"mediaList", items}});
    }

    void accept(const QString &id)
    {
        receive(QJsonObject{{"subject", "mediaAdded"}, {"from", "admin-receiver"}, {"mediaId", id}});
    }

    // Takes the bare number, as the receiver sends it, so the tests also cover the way from number
    // to error value.
    void fail(const QString &id, int code)
    {
        receive(QJsonObject{
            {"subject", "mediaError"}, {"from", "admin-receiver"}, {"mediaId", id}, {"errorCode", code}});
    }

    // Announces the file and lets the receiver accept it: the running upload.
    QString startUpload(const QString &name)
    {
        // The manager chooses the id, so it can only be read after the announcement and before the
        // acceptance that names it.
        m_manager->addMedia(makeFile(name));
        const QString id = announcedId();
        accept(id);
        return id;
    }

    // One entry of a receiver's list. The owner is not the local user, so a test that lists its
    // own upload this way shows that the item is recognised by id. Status 3 is ready, 4 playing
    // and 5 paused.
    QJsonObject listed(const QString &id, int status, int type = 6, const QString &name = QStringLiteral("r.pdf"))
    {
        return QJsonObject{{"id", id},           {"type", type},   {"status", status},    {"name", name},
                           {"owner", "Receiver"}, {"ownerId", "r"}, {"fileSize", 3}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<MediaPtr>();
        // Lets the spies on mediaAdded give back the item pointer as a Media pointer.
        qRegisterMetaType<Media *>();
    }

    // Runs before each test function and each data row. The messenger is emptied and the session
    // set back before the new manager is made, so nothing from an earlier test can count in this
    // one.
    void init()
    {
        m_messenger->reset();
        // Restored here because noFileSession replaces it, in one row with a session that is local
        // to that test.
        m_sessions.session = &m_session;
        m_session.offered.clear();
        m_session.canceled.clear();
        m_session.call = true;
        m_manager = std::make_unique<MediaManager>(&m_sessions);
        m_manager->setSource(QStringLiteral("u-a"));
        m_manager->setSourceName(QStringLiteral("Alice"));
        // Lies inside the temporary folder; downloads are reported with paths below it.
        m_manager->setMediaPath(m_dir.filePath(QStringLiteral("media")));
    }

    // The manager goes after each test, while the session objects and the messenger it uses are
    // still there.
    void cleanup() { m_manager.reset(); }

    // What addMedia makes of each kind of URL.
    void addMedia_data()
    {
        QTest::addColumn<QString>("kind");
        // The code expected in errorMedia, or -1 when the item is to be accepted. Type and class
        // matter only for accepted rows.
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("itemClass");

        QTest::newRow("web link") << "link" << -1 << 3 << QByteArray("corvane::media::WebMedia");
        QTest::newRow("mkv video") << "clip.mkv" << -1 << 1 << QByteArray("corvane::media::VideoFile");
        QTest::newRow("mp3 audio") << "song.mp3" << -1 << 2 << QByteArray("corvane::media::FileMedia");
        // The upper-case extension checks that the kind is found regardless of case.
        QTest::newRow("pdf") << "notes.PDF" << -1 << 6 << QByteArray("corvane::media::FileMedia");
        QTest::newRow("unknown kind") << "data.xyz" << 4 << 0 << QByteArray();
        QTest::newRow("empty file") << "empty" << 8 << 0 << QByteArray();
        // Shares code 8 with the empty file: a size outside the permitted range is one error,
        // whether too small or too large.
        QTest::newRow("sparse 2 GiB") << "sparse" << 8 << 0 << QByteArray();
        QTest::newRow("missing file") << "missing" << 6 << 0 << QByteArray();
        // Gives the same code as a missing file, 6, although the path exists.
        QTest::newRow("a folder") << "folder" << 6 << 0 << QByteArray();
        QTest::newRow("during an upload") << "busy" << 7 << 0 << QByteArray();
    }

    void addMedia()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QFETCH(int, type);
        QFETCH(QByteArray, itemClass);

        QUrl url;
        if (kind == QLatin1String("link")) {
            url = QUrl(QStringLiteral("https://example.org/page?a=1"));
        } else if (kind == QLatin1String("empty")) {
            url = makeFile(QStringLiteral("empty.pdf"), QByteArray());
        } else if (kind == QLatin1String("sparse")) {
            // Resizing gives the file its length without writing the data. It gets exactly
            // kMaxFileSize bytes and the row expects a refusal, so the limit itself is already too
            // large.
            url = makeFile(QStringLiteral("sparse.mp4"), QByteArray());
            QFile file(url.toLocalFile());
            QVERIFY(file.resize(MediaManager::kMaxFileSize));
        } else if (kind == QLatin1String("missing")) {
            url = QUrl::fromLocalFile(filePath(QStringLiteral("missing.pdf")));
        } else if (kind == QLatin1String("folder")) {
            // The folder is named like a PDF, so the extension passes and only its being a folder
            // can cause the error.
            QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.pdf")));
            url = QUrl::fromLocalFile(filePath(QStringLiteral("folder.pdf")));
        } else if (kind == QLatin1String("busy")) {
            // Accepting the first file makes it the running upload. The recorded messages are then
            // taken out, so the later check for an empty log concerns the second file alone.
            startUpload(QStringLiteral("first.pdf"));
            QVERIFY(m_manager->uploadingFile());
            m_messenger->takeSent();
            url = makeFile(QStringLiteral("second.pdf"));
        } else {
            // In the remaining rows the kind is itself the file name, so its extension decides the
            // type.
            url = makeFile(kind);
        }

        // The spies come after the preparation; otherwise the first upload's mediaAdded would be
        // counted in the busy row.
        QSignalSpy errors(m_manager.get(), &MediaManager::errorMedia);
        QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
        // Taken as a baseline because the busy row may already have an item. The count must not
        // change in either outcome: announcing an item does not yet list it.
        const int rows = m_manager->files()->rowCount();
        m_manager->addMedia(url);
        QCOMPARE(m_manager->files()->rowCount(), rows);
        if (error >= 0) {
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toInt(), error);
            // When addMedia itself refuses, the type argument is 0, even where the extension would
            // tell the kind.
            QCOMPARE(errors.at(0).at(1).toInt(), 0);
            QVERIFY(m_messenger->sent().isEmpty());
            QCOMPARE(added.count(), 0);
            return;
        }
        QCOMPARE(errors.count(), 0);
        QCOMPARE(m_messenger->sentSubjects(), QStringList{"addMedia"});
        const QJsonObject message = announced();
        QCOMPARE(message.value("from").toString(), QStringLiteral("u-a"));
        QCOMPARE(message.value("to").toString(), QStringLiteral("admin-receiver"));
        const QJsonObject media = message.value("media").toObject();
        QCOMPARE(media.value("type").toInt(), type);
        QCOMPARE(media.value("status").toInt(), int(Media::StatusUploading));
        QCOMPARE(media.value("owner").toString(), QStringLiteral("Alice"));
        QCOMPARE(media.value("ownerId").toString(), QStringLiteral("u-a"));
        const QString id = media.value("id").toString();
        // A UUID written without braces has 32 hex digits and 4 hyphens, which makes 36
        // characters.
        QCOMPARE(id.size(), 36);
        QVERIFY(!QUuid(id).isNull());
        QCOMPARE(added.count(), 1);
        // This is the manager's own item and not a copy, so it is only looked at and not deleted
        // here.
        auto *item = added.at(0).at(0).value<Media *>();
        QCOMPARE(QByteArray(item->metaObject()->className()), itemClass);
        QCOMPARE(item->id(), id);
        if (auto *file = qobject_cast<FileMedia *>(item)) {
            QCOMPARE(file->localUrl(), url.toString());
            QCOMPARE(file->filesize(), 3u);
            QCOMPARE(media.value("fileSize").toInt(), 3);
            // A file is on the uploading list from the announcement on, before the receiver has
            // answered.
            QVERIFY(m_manager->isOnUploadingList(id));
        } else {
            QCOMPARE(media.value("url").toString(), url.toString());
            // The receiver's acceptance of a link only ends its wait.
            accept(id);
            // Accepting a link adds no row and starts no upload, unlike accepting a file.
            QCOMPARE(m_manager->files()->rowCount(), 0);
            QVERIFY(!m_manager->uploadingFile());
        }
    }

    // A received list: known items the receiver no longer lists go unless they upload or
    // failed; new ones are added, known ones updated in place.
    void mergeList()
    {
        // Four starting items, one for each way through the merge: one to vanish, one kept because
        // it uploads, one to be marked as failed, and one to be updated.
        receiveList({listed("ready", 3), listed("uploading", 2), listed("failed", 3), listed("stays", 4)});
        QCOMPARE(m_manager->files()->rowCount(), 4);
        // The failure is set on the local item only. The receiver had listed it as ready, so what
        // keeps it below is the local error.
        m_manager->files()->media(QStringLiteral("failed"))->setError(Media::UploadFailed);
        const MediaPtr stays = m_manager->files()->media(QStringLiteral("stays"));

        QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
        QSignalSpy changed(m_manager.get(), &MediaManager::listChanged);
        // Of the four known items "ready" is dropped, while "uploading" and "failed" stay though
        // they are not listed. "stays" is updated, and "new" and the bare 7, which becomes an item
        // with an empty id, are appended.
        receiveList({listed("stays", 5, 6, "renamed.pdf"), listed("new", 3, 3), QJsonValue(7)});
        QStringList ids;
        for (const MediaPtr &item : m_manager->files()->getMediaList())
            ids << item->id();
        QCOMPARE(ids, (QStringList{"uploading", "failed", "stays", "new", ""}));
        // The same pointer as before, so the item was changed in place and views that hold it stay
        // valid.
        QCOMPARE(m_manager->files()->media(QStringLiteral("stays")), stays);
        QCOMPARE(stays->status(), Media::StatusPaused);
        QCOMPARE(stays->name(), QStringLiteral("renamed.pdf"));
        // Only the two appended items count as added; the updated one does not.
        QCOMPARE(added.count(), 2);
        // One signal for the whole merge, not one per item.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_manager->numItems(), 5);
        QCOMPARE(m_manager->numItemsWithError(), 0);
    }

    // The own upload appears in the receiver's list: Uploaded, off the uploading list,
    // and no longer the running upload.
    void ownUploadListed()
    {
        const QString id = startUpload(QStringLiteral("mine.pdf"));
        FileMedia *mine = m_manager->uploadingFile();
        QVERIFY(mine);
        // Created after the upload has started, so the single change counted is the one that ends
        // it.
        QSignalSpy uploading(m_manager.get(), &MediaManager::uploadingFileChanged);
        receiveList({listed(id, 2)});
        QVERIFY(!m_manager->isOnUploadingList(id));
        QVERIFY(!m_manager->uploadingFile());
        QCOMPARE(uploading.count(), 1);
        // The accepted upload already had a row and the listed entry joins it by id, so there is
        // no second row.
        QCOMPARE(m_manager->files()->rowCount(), 1);

        // Announced but not yet accepted: the local item is marked Uploaded and the
        // receiver's copy is listed.
        QSignalSpy added(m_manager.get(), &MediaManager::mediaAdded);
        m_manager->addMedia(makeFile(QStringLiteral("next.pdf")));
        const QString next = announcedId();
        // The second file has no row yet, since it was not accepted, so its entry in the list
        // creates a new item.
        receiveList({listed(id, 3), listed(next, 2)});
        // The first signal comes from the announcement with the local item, the second from the
        // list with the receiver's copy. They share the id but are two objects, and the model
        // holds the second.
        QCOMPARE(added.count(), 2);
        auto *local = added.at(0).at(0).value<Media *>();
        QCOMPARE(local->status(), Media::StatusUploaded);
        QVERIFY(!m_manager->isOnUploadingList(next));
        QCOMPARE(m_manager->files()->media(next).data(), added.at(1).at(0).value<Media *>());
        QCOMPARE(m_manager->files()->rowCount(), 2);
    }

    // Presenting ends when the presented item is listed neither playing nor paused.
    void presenting_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("presenting");
        QTest::newRow("ready") << 3 << false;
        QTest::newRow("paused") << 5 << true;
        QTest::newRow("playing") << 4 << true;
    }

    void presenting()
    {
        QFETCH(int, status);
        QFETCH(bool, presenting);
        QSignalSpy spy(m_manager.get(), &MediaManager::presentingChanged);
        // Presenting starts with the command itself: no item v1 is listed yet and the receiver has
        // not answered.
        m_manager->playMediaItem(QStringLiteral("v1"));
        QVERIFY(m_manager->presenting());
        receiveList({listed("v1", status, 1)});
        QCOMPARE(m_manager->presenting(), presenting);
        // The play command is the first change; a second one comes only when the listed status
        // ends the presentation.
        QCOMPARE(spy.count(), presenting ? 1 : 2);
    }

    // The commands: subject and id from the local uid to the receiver, sent unchecked.
    void commands_data()
    {
        // Methods are given by name so that one test function can call them all; the name must be
        // known to the meta-object.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("subject");
        QTest::newRow("play") << QByteArray("playMediaItem") << "playMedia";
        QTest::newRow("pause") << QByteArray("pauseMediaItem") << "pauseMedia";
        QTest::newRow("back") << QByteArray("backMediaItem") << "stepBackMedia";
        QTest::newRow("forward") << QByteArray("forwardMediaItem") << "stepForwardMedia";
        QTest::newRow("stop") << QByteArray("stopMediaItem") << "stopMedia";
        QTest::newRow("download") << QByteArray("downloadMedia") << "downloadMedia";
        QTest::newRow("cancel download") << QByteArray("cancelDownload") << "cancelDownload";
    }

    void commands()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, subject);
        // The id matches no item, which shows that the command goes out without a look at the
        // list. The call returns false if no such method can be invoked.
        QVERIFY(QMetaObject::invokeMethod(m_manager.get(), method.constData(), Q_ARG(QString, "unknown-id")));
        // Compares the whole log, so a second message or an additional field fails too.
        QCOMPARE(m_messenger->sent(), (QList<QJsonObject>{QJsonObject{
                                          {"from", "u-a"}, {"to", "admin-receiver"}, {"subject", subject},
                                          {"mediaId", "unknown-id"}}}));
    }

    // The receiver's refusals: the item fails with the code; 7 and 2 also end the upload,
    // without telling the receiver.
    void mediaError_data()
    {
        QTest::addColumn<int>("code");
        // Whether the code ends the running upload: 7 and 2 do, while 3 marks the item as failed
        // and leaves uploadingFile set.
        QTest::addColumn<bool>("uploadEnds");
        QTest::newRow("another upload") << 7 << true;
        QTest::newRow("canceled") << 2 << true;
        QTest::newRow("failed") << 3 << false;
    }

    void mediaError()
    {
        QFETCH(int, code);
        QFETCH(bool, uploadEnds);
        const QString id = startUpload(QStringLiteral("up.pdf"));
        // Takes the announcement out of the log, so what is found there later was sent because of
        // the error.
        m_messenger->takeSent();
        QSignalSpy errors(m_manager.get(), &MediaManager::errorMedia);
        fail(id, code);
        const MediaPtr item = m_manager->files()->media(id);
        QCOMPARE(item->status(), Media::StatusError);
        QCOMPARE(int(item->error()), code);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), code);
        // A refusal by the receiver names the item's type, whereas a refusal inside addMedia
        // reports 0.
        QCOMPARE(errors.at(0).at(1).toInt(), int(Media::TypePDF));
        QCOMPARE(m_manager->uploadingFile() == nullptr, uploadEnds);
        // When the upload ends, the session is told once to stop sending the file; otherwise it is
        // left alone.
        QCOMPARE(m_session.canceled.size(), uploadEnds ? 1 : 0);
        QVERIFY(!m_messenger->sentSubjects().contains("cancelMedia"));

        // A link fails the same way; an unknown id changes nothing.
        m_manager->addMedia(QUrl(QStringLiteral("https://example.org")));
        const QString link = announcedId();
        fail(link, 5);
        fail(QStringLiteral("unknown"), 5);
        // One error for the file and one for the link. The unknown id between the checks adds
        // none.
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(1).at(1).toInt(), int(Media::TypeWeb));
    }

    // A retry announces the failed file again under a new id; not while another uploads.
    void retry()
    {
        m_manager->addMedia(makeFile(QStringLiteral("r.pdf")));
        const QString first = announcedId();
        // The file fails before it was ever accepted; it stays on the uploading list, and that is
        // where the retry finds it.
        fail(first, 3);
        QSignalSpy errors(m_manager.get(), &MediaManager::errorMedia);
        // An unknown id must send nothing: the count of two announcements further down would
        // otherwise be three.
        m_manager->retryAddMedia(QStringLiteral("unknown"));
        m_manager->retryAddMedia(first);
        const QString second = announcedId();
        // The new id replaces the old one on the uploading list, so a late answer to the first
        // announcement no longer matches the item.
        QVERIFY(second != first);
        QCOMPARE(second.size(), 36);
        QVERIFY(!m_manager->isOnUploadingList(first));
        QVERIFY(m_manager->isOnUploadingList(second));
        QCOMPARE(announced().value("media").toObject().value("status").toInt(), int(Media::StatusUploading));
        QCOMPARE(m_messenger->sentSubjects().count("addMedia"), 2);

        // The retried item uploads now: a second failed one must wait.
        m_manager->addMedia(makeFile(QStringLiteral("s.pdf")));
        const QString other = announcedId();
        fail(other, 3);
        // Drops the errors raised so far, so the count below holds only what the blocked retry
        // raises.
        errors.clear();
        m_manager->retryAddMedia(other);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), int(Media::AnotherUploadInProgress));
        // A blocked retry leaves the item where it was and under its old id, so it can be tried
        // again later.
        QVERIFY(m_manager->isOnUploadingList(other));
    }

    // Removing: failed and uploading items go locally only; others are asked of the receiver.
    void removeMedia()
    {
        receiveList({listed("ready", 3)});
        const QString id = startUpload(QStringLiteral("up.pdf"));
        // A failed upload is the case that needs no word to the receiver when it is removed.
        fail(id, 3);
        m_messenger->takeSent();
        QSignalSpy removed(m_manager.get(), &MediaManager::mediaRemoved);
        m_manager->removeMedia(QStringLiteral("u-a"), id);
        QCOMPARE(removed.count(), 1);
        QVERIFY(!m_manager->isOnUploadingList(id));
        // Checked before the second removal, since that one does send a message.
        QVERIFY(m_messenger->sent().isEmpty());
        m_manager->removeMedia(QStringLiteral("u-a"), QStringLiteral("ready"));
        QCOMPARE(m_messenger->sentSubjects(), QStringList{"removeMedia"});
        // The listed item's row goes at once, without waiting for a new list from the receiver.
        QCOMPARE(m_manager->files()->rowCount(), 0);
    }

    // Cancelling one upload leaves another's running upload alone.
    void cancelUpload()
    {
        const QString id = startUpload(QStringLiteral("up.pdf"));
        m_messenger->takeSent();
        // An id that is not the running upload must neither end it nor send a message.
        m_manager->cancelUpload(QStringLiteral("unknown"));
        QVERIFY(m_manager->uploadingFile());
        QVERIFY(m_messenger->sent().isEmpty());
        m_manager->cancelUpload(id);
        QVERIFY(!m_manager->uploadingFile());
        // The cancelled item keeps its row and shows the error; it is not removed.
        const MediaPtr item = m_manager->files()->media(id);
        QCOMPARE(item->status(), Media::StatusError);
        QCOMPARE(item->error(), Media::UploadCanceled);
        QCOMPARE(m_session.canceled, QList<QUuid>{QUuid(id)});
        // Here the local user cancels, so the receiver has to be told. When the receiver itself
        // refuses an upload, no cancelMedia goes out.
        QCOMPARE(m_messenger->sentSubjects(), QStringList{"cancelMedia"});
    }

    // A free name beside an existing file.
    void renameFile_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList() << "a.mp4" << "a.mp4";
        // The name is counted up until it is free: a.mp4 and a_1.mp4 exist, so the result is
        // a_2.mp4.
        QTest::newRow("a and a_1 taken") << QStringList{"a.mp4", "a_1.mp4"} << "a.mp4" << "a_2.mp4";
        // The number at the end is raised as a number: _9 becomes _10, not _9_1.
        QTest::newRow("clip_9 taken") << QStringList{"clip_9.mov"} << "clip_9.mov" << "clip_10.mov";
        QTest::newRow("no extension") << QStringList{"x_9"} << "x_9" << "x_10";
        // The dot belongs to the folder, so the file counts as having no extension and the suffix
        // goes at its very end.
        QTest::newRow("dotted folder") << QStringList{"d.v/file"} << "d.v/file" << "d.v/file_1";
    }

    void renameFile()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // A folder of its own for each row, so files made for one row cannot take a name in
        // another.
        QTemporaryDir dir;
        for (const QString &name : existing) {
            // Creates the folder part first, which only matters for the name with a folder in it;
            // opening a file does not create its folder.
            QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Called on the class, so it needs no manager; the answer depends only on the path and on
        // what exists on disk.
        QCOMPARE(MediaManager::_renameFile(dir.filePath(path)), dir.filePath(expected));
    }

    // An accepted upload is offered on the session and recorded; progress reaches the
    // item; completion drops the records. The item's name names a file of its folder only.
    void upload()
    {
        // With 3000 bytes, the progress values of 1000 and 2000 used below lie within the file's
        // size.
        const QUrl url = makeFile(QStringLiteral("up.pdf"), QByteArray(3000, 'x'));
        m_manager->addMedia(url);
        const QString id = announcedId();
        accept(id);
        QCOMPARE(m_session.offered.size(), 1);
        QCOMPARE(m_session.offered.at(0).first, url);
        QCOMPARE(m_session.offered.at(0).second, id);
        // The record belongs to the manager and is dropped on completion, so this pointer must not
        // be used after that.
        MediaManager::file_sharing *record = m_manager->_getFileSharing(id);
        QVERIFY(record);
        QCOMPARE(record->size, 3000);
        QCOMPARE(record->client, QStringLiteral("u-a"));
        QCOMPARE(m_manager->uploadingFile()->filesize(), 3000u);

        QSignalSpy rows(m_manager->files(), &QAbstractItemModel::dataChanged);
        Q_EMIT m_session.sendFileProgress(QUuid(id), 1000, 3000);
        // Progress for an id that is not being sent must change nothing: the size stays at 1000
        // and only one row change is counted.
        Q_EMIT m_session.sendFileProgress(QUuid::createUuid(), 2000, 3000);
        QCOMPARE(m_manager->uploadingFile()->uploadingSize(), 1000u);
        QCOMPARE(rows.count(), 1);
        Q_EMIT m_session.sendFileCompleted(QUuid(id));
        QVERIFY(!m_manager->_getFileSharing(id));

        // The name (which a receiver's list may have changed) names a file of the URL's
        // folder only: up.pdf one folder up is not taken.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("inner")));
        const QUrl inner = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("inner/b.pdf")));
        QSignalSpy errors(m_manager.get(), &MediaManager::errorMedia);
        // Followed literally, the name would lead from inner back to up.pdf, which exists and
        // could be sent. Only the last part of the name is used, and inner/up.pdf does not exist,
        // so the result is CannotBeOpened.
        m_manager->sendFile(QStringLiteral("u-a"), &m_session, inner.toString(), QStringLiteral("../up.pdf"),
                            QStringLiteral("x"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), int(Media::CannotBeOpened));
        QVERIFY(!m_manager->_getFileSharing(QStringLiteral("x")));
        QCOMPARE(m_session.offered.size(), 1);
    }

    // A file gone before the receiver accepts it: the upload ends with CannotBeOpened and
    // its row goes.
    void fileGoneBeforeUpload()
    {
        const QUrl url = makeFile(QStringLiteral("gone.pdf"));
        m_manager->addMedia(url);
        const QString id = announcedId();
        // Removed between announcement and acceptance: addMedia has already checked the file, so
        // the failure can only be found when the transfer starts.
        QVERIFY(QFile::remove(url.toLocalFile()));
        QSignalSpy errors(m_manager.get(), &MediaManager::errorMedia);
        accept(id);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), int(Media::CannotBeOpened));
        QVERIFY(!m_manager->uploadingFile());
        // No row is left behind, in contrast to an upload that fails for want of a call, which
        // stays listed with its error.
        QCOMPARE(m_manager->files()->rowCount(), 0);
        QVERIFY(m_session.offered.isEmpty());
    }

    // Downloads: flags set and cleared, completion reported once per download however
    // many were asked for, a cancellation as progress 0 and no file.
    void downloads()
    {
        // The session signals identify a file by QUuid, so these ids must be real UUIDs. Simple
        // names such as "ready" would all turn into the null UUID and could not be told apart.
        const QString a = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString b = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString c = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The second name tries to lead two folders up, to check where its download is reported.
        receiveList({listed(a, 3, 6, "a.pdf"), listed(b, 3, 6, "../../b.pdf"), listed(c, 3, 6, "c.pdf")});
        QSignalSpy downloaded(m_manager.get(), &MediaManager::fileDownloaded);
        QSignalSpy progress(m_manager.get(), &MediaManager::progress);
        for (const QString &id : {a, b, c})
            m_manager->downloadMedia(id);
        QVERIFY(m_manager->files()->media(a)->isDownloading());

        Q_EMIT m_session.receiveFileProgress(QUuid(a), 10, 20);
        // The session's progress report of 10 out of 20 raises no progress signal at this point,
        // so the one counted later comes from the cancellation.
        QCOMPARE(progress.count(), 0);
        Q_EMIT m_session.receiveFileCompleted(QUuid(a));
        Q_EMIT m_session.receiveFileCompleted(QUuid(b));
        QCOMPARE(downloaded.count(), 2);
        QCOMPARE(downloaded.at(0).at(0).toString(), a);
        const QString folder = m_dir.filePath(QStringLiteral("media"));
        QCOMPARE(downloaded.at(0).at(1).toString(), QUrl::fromLocalFile(folder + "/a.pdf").toString());
        // Of "../../b.pdf" only b.pdf is used, so the path stays inside the media folder.
        QCOMPARE(downloaded.at(1).at(1).toString(), QUrl::fromLocalFile(folder + "/b.pdf").toString());
        QVERIFY(!m_manager->files()->media(a)->isDownloading());

        m_manager->cancelDownload(c);
        // Asking to cancel only marks the item. The canceling and downloading flags are both
        // cleared when the session reports the cancellation.
        QVERIFY(m_manager->files()->media(c)->isCanceling());
        Q_EMIT m_session.receiveFileCanceled(QUuid(c));
        QCOMPARE(downloaded.count(), 2);
        QCOMPARE(progress.count(), 1);
        // The third argument is the received size; 0 tells a view that the download came to
        // nothing.
        QCOMPARE(progress.at(0).at(2).toUInt(), 0u);
        QVERIFY(!m_manager->files()->media(c)->isDownloading());
        QVERIFY(!m_manager->files()->media(c)->isCanceling());

        // A receiver's list while downloading keeps the flag on the listed item.
        m_manager->downloadMedia(a);
        // The list describes the item as merely ready, so the flag is local knowledge that the
        // update must not overwrite.
        receiveList({listed(a, 3, 6, "a.pdf")});
        QVERIFY(m_manager->files()->media(a)->isDownloading());
    }

    // Leaving: announced uploads of the client end quietly, downloads are cancelled, and
    // the item the client was presenting is presented no more.
    void pendingActionsAndClean()
    {
        receiveList({listed("d1", 3)});
        m_manager->playMediaItem(QStringLiteral("d1"));
        QVERIFY(m_manager->presenting());
        m_manager->downloadMedia(QStringLiteral("d1"));
        const QString id = startUpload(QStringLiteral("p.pdf"));
        // Clears the log of play, download and announcement, leaving only what the next call
        // sends.
        m_messenger->takeSent();
        m_manager->cancelPendingActions(QStringLiteral("u-a"));
        // The download is cancelled with a message, but the upload ends without a cancelMedia,
        // unlike in cancelUpload.
        QCOMPARE(m_messenger->sentSubjects(), QStringList{"cancelDownload"});
        QVERIFY(!m_manager->uploadingFile());
        // The cancelled upload is still listed with its error here; it takes clean to remove it.
        QCOMPARE(m_manager->files()->media(id)->error(), Media::UploadCanceled);

        QSignalSpy cleared(m_manager.get(), &MediaManager::mediaCleared);
        m_manager->clean();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(m_manager->files()->rowCount(), 0);
        QVERIFY(!m_manager->isOnUploadingList(id));
        QVERIFY(!m_manager->presenting());
    }

    // An accepted upload with no call to carry it fails at once, with the error the
    // shared items show, and the receiver is told to stop waiting; nothing stays
    // uploading, so the next share is taken.
    void noFileSession_data()
    {
        QTest::addColumn<QString>("session");
        QTest::newRow("no local session") << "none";
        QTest::newRow("no file methods") << "plain";
        QTest::newRow("no call") << "no call";
    }

    void noFileSession()
    {
        QFETCH(QString, session);
        // Lives only as long as this test, so the sessions object must not keep pointing to it;
        // the pointer is replaced further down.
        PlainSession plain;
        m_sessions.session = session == QLatin1String("none") ? nullptr
            : session == QLatin1String("plain")              ? &plain
                                                              : &m_session;
        // Decides only the "no call" row; the other two rows fail before there is a session that
        // could be asked.
        m_session.call = false;
        QSignalSpy errors(m_manager.get(), &MediaManager::errorMedia);
        // The acceptance inside startUpload already triggers the failure, so the upload is over
        // when the call returns.
        const QString id = startUpload(QStringLiteral("n.pdf"));
        QVERIFY(!m_manager->uploadingFile());
        const MediaPtr item = m_manager->files()->media(id);
        // The failed item keeps its row, which is what makes the retry at the end possible.
        QVERIFY(item);
        QCOMPARE(item->status(), Media::StatusError);
        QCOMPARE(item->error(), Media::UploadFailed);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), int(Media::UploadFailed));
        QCOMPARE(errors.at(0).at(1).toInt(), int(Media::TypePDF));
        // The receiver has accepted and would wait for a file that never comes, so it is sent a
        // cancelMedia for this id.
        QCOMPARE(m_messenger->lastSent(QStringLiteral("cancelMedia")).value("mediaId").toString(), id);
        QVERIFY(m_session.offered.isEmpty());
        QVERIFY(!m_manager->_getFileSharing(id));

        // With a call the next share goes, and so does the failed one tried again.
        m_sessions.session = &m_session;
        m_session.call = true;
        const QString next = startUpload(QStringLiteral("m.pdf"));
        QVERIFY(m_manager->uploadingFile());
        QCOMPARE(m_manager->uploadingFile()->id(), next);
        QCOMPARE(m_session.offered.size(), 1);
        QCOMPARE(m_session.offered.at(0).second, next);
        // Listing the second file as ready ends its upload, which clears the way for the retry.
        // The failed item is not in this list but survives the merge because of its error.
        receiveList({listed(next, 3, 6, QStringLiteral("m.pdf"))});
        QVERIFY(!m_manager->uploadingFile());
        m_manager->retryAddMedia(id);
        // The retry announced the file under a new id, so that one is accepted and not the old
        // one.
        accept(announcedId());
        QCOMPARE(m_session.offered.size(), 2);
        QCOMPARE(m_session.offered.at(1).second, announcedId());
    }
};

int main(int argc, char *argv[])
{
    // Made first and destroyed last, so the application and the manager run entirely within the
    // private home.
    testsupport::PrivateHome home;
    QCoreApplication app(argc, argv);
    // Built after the application, because its members already include Qt objects and the
    // messenger instance.
    TestMediaManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mediamanager.moc"
