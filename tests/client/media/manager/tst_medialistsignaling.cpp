// The media messages over the real local messenger and a room receiver on the LAN: each
// send operation reaches the receiver as one frame of the exact JSON, and each media
// message the receiver sends raises its signal once. The receiver listens at
// 127.0.0.7:8443, the address the meeting id 2130706439 stands for; no other test
// program uses it.

#include "client/media/MediaListModel.h"
#include "client/media/VideoFile.h"
#include "client/media/WebMedia.h"
#include "client/media/manager/MediaListSignaling.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/Waits.h"
#include "tests/support/websocket/WebSocketReceiver.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using corvane::ClientMessenger;
using namespace corvane::media;
using testsupport::kEventTimeoutMs;

namespace {

// The number is the IPv4 address read as one integer: 127 * 16777216 + 7 = 2130706439, which is
// 127.0.0.7. It has to change together with the address below, or the messenger dials a place
// where nothing listens.
const QString kMeetingId = QStringLiteral("2130706439");
const QHostAddress kReceiverAddress(QStringLiteral("127.0.0.7"));
// The port is never handed to the messenger, so the listener has to sit on the one the messenger
// dials for a meeting id.
constexpr quint16 kReceiverPort = 8443;

// Text that is not a JSON object yields an empty object and no failure here. A typo in an expected
// value therefore shows up as a mismatch in the comparison, and a typo in a message turns it into
// the empty message.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Compact output has no line breaks or indentation; these bytes become the payload of one binary
// frame.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

using Send = std::function<void(MediaListSignaling &)>;

} // namespace

// Qt Test stores column values by metatype, so the alias must be declared before the first
// addColumn or QFETCH that uses it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Send)

class TestMediaListSignaling : public QObject
{
    Q_OBJECT

private:
    // Declared before the signaling object, so it is destroyed after it.
    testsupport::WebSocketReceiver m_receiver;
    // Held by pointer because its life is bound to the test case: made once the receiver listens,
    // and gone before the messenger logs out. The same object serves all the tests, so a test must
    // not leave its own connections on it.
    std::unique_ptr<MediaListSignaling> m_signaling;

    // Lets the receiver send a message and waits until a later play command from it has
    // come through, so that whatever the first one was to cause has happened.
    bool sendFromReceiver(const QJsonObject &message)
    {
        // The spy has to exist before the first send, otherwise a marker that arrives early would
        // go unseen.
        QSignalSpy marker(m_signaling.get(), &MediaListSignaling::playMediaReceivedSignal);
        // Because playMedia is the marker, a message under test must not be a playMedia itself:
        // its signal would end the wait before the real marker came.
        const QJsonObject after{{"subject", "playMedia"}, {"from", "admin-receiver"}, {"mediaId", "marker"}};
        // Both frames travel over one connection, which keeps their order. That order is what lets
        // the marker prove that the first message has been handled, even when it raised nothing. A
        // failed send returns at once, without waiting.
        if (!m_receiver.sendBinary(compact(message)) || !m_receiver.sendBinary(compact(after)))
            return false;
        // QSignalSpy::wait only reports a signal that arrives while it runs, so the second check
        // covers a marker that was already recorded.
        return marker.wait(kEventTimeoutMs) || !marker.isEmpty();
    }

private Q_SLOTS:
    // Runs once before the tests; if a check fails here, Qt Test runs none of them. The order
    // matters: the receiver listens first, then the signaling object is made, and only then is the
    // messenger told to connect.
    void initTestCase()
    {
        // Signal spies and QVariant need these types registered to record the arguments and hand
        // them back, as addMedia does with value<MediaPtr>().
        qRegisterMetaType<MediaPtr>();
        qRegisterMetaType<QList<MediaPtr>>();
        qRegisterMetaType<Media::MediaError>();
        QVERIFY(m_receiver.listen(kReceiverAddress, kReceiverPort));
        m_signaling = std::make_unique<MediaListSignaling>();
        // A loaded machine may take longer than the 500 ms a receiver is given.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kEventTimeoutMs);
        ClientMessenger *messenger = ClientMessenger::instance();
        // Created before initialize, so the connected signal cannot slip by between the call and
        // the wait.
        QSignalSpy up(messenger, &ClientMessenger::connectedToWebSocket);
        // The channel comes before initialize because the meeting id is what tells the messenger
        // where to connect; the JSON given to initialize is empty.
        messenger->setChannel(kMeetingId);
        messenger->initialize(QJsonObject());
        QVERIFY(up.wait(kEventTimeoutMs));
    }

    // The signaling object goes first, so nothing the messenger does while logging out can reach
    // it.
    void cleanupTestCase()
    {
        m_signaling.reset();
        ClientMessenger::instance()->logout();
    }

    // The fourteen messages as the receiver gets them.
    void sends_data()
    {
        // The operation itself is the test data: a row holds a callable and the frame it should
        // cause, and one test function runs them all.
        QTest::addColumn<Send>("send");
        QTest::addColumn<QJsonObject>("expected");

        // Builds the row for an operation that takes just sender, receiver and media id. The
        // subject is given apart from the method because the two can differ: sendBackMedia goes
        // out as stepBackMedia.
        const auto command = [](const char *row, const char *subject,
                                void (MediaListSignaling::*operation)(const QString &, const QString &,
                                                                      const QString &)) {
            // The inner lambda copies the member pointer because it runs long after this helper
            // has returned. The explicit Send is needed too: the value streamed into a row must
            // have exactly the type of its column, and a bare lambda has a type of its own.
            QTest::newRow(row) << Send([operation](MediaListSignaling &s) {
                (s.*operation)(QStringLiteral("u-a"), QStringLiteral("admin-receiver"), QStringLiteral("m1"));
            }) << QJsonObject{{"from", "u-a"}, {"to", "admin-receiver"}, {"subject", subject}, {"mediaId", "m1"}};
        };
        command("stepBackMedia", "stepBackMedia", &MediaListSignaling::sendBackMedia);
        command("cancelDownload", "cancelDownload", &MediaListSignaling::sendCancelDownload);
        command("cancelMedia", "cancelMedia", &MediaListSignaling::sendCancelMedia);
        command("downloadMedia", "downloadMedia", &MediaListSignaling::sendDownloadMedia);
        command("stepForwardMedia", "stepForwardMedia", &MediaListSignaling::sendForwardMedia);
        command("pauseMedia", "pauseMedia", &MediaListSignaling::sendPauseMedia);
        command("playMedia", "playMedia", &MediaListSignaling::sendPlayMedia);
        command("removeMedia", "removeMedia", &MediaListSignaling::sendRemoveMedia);
        command("stopMedia", "stopMedia", &MediaListSignaling::sendStopMedia);

        // The one command with a fourth field; muted must arrive as a JSON boolean, since the
        // string "true" would not compare equal.
        QTest::newRow("muteMedia says muted") << Send([](MediaListSignaling &s) {
            s.sendMuteMedia("u-a", "admin-receiver", "m1", true);
        }) << parse(R"({"from": "u-a", "to": "admin-receiver", "subject": "muteMedia", "mediaId": "m1",
                       "muted": true})");
        // The uuid and the name passed here do not appear in the expected frame; only the request
        // id, the two ends and the media id do.
        QTest::newRow("mediaAdded with a request id") << Send([](MediaListSignaling &s) {
            s.sendAddMediaResult("req-1", "admin-receiver", "u-a", "uuid", "Alice", "m1");
        }) << parse(R"({"from": "admin-receiver", "to": "u-a", "subject": "mediaAdded", "id": "req-1",
                       "mediaId": "m1"})");
        // With an empty request id the "id" key is left out altogether. A null or empty value
        // would fail the comparison.
        QTest::newRow("mediaAdded without a request id") << Send([](MediaListSignaling &s) {
            s.sendAddMediaResult("", "admin-receiver", "u-a", "uuid", "Alice", "m1");
        }) << parse(R"({"from": "admin-receiver", "to": "u-a", "subject": "mediaAdded", "mediaId": "m1"})");
        // Unlike mediaAdded, an error keeps the "id" key even when it is empty. The error goes out
        // as its number, so AnotherUploadInProgress becomes 7.
        QTest::newRow("mediaError keeps an empty request id") << Send([](MediaListSignaling &s) {
            s.sendMediaError("", "admin-receiver", "u-a", "uuid", "Alice", "m1", Media::AnotherUploadInProgress);
        }) << parse(R"({"from": "admin-receiver", "to": "u-a", "subject": "mediaError", "id": "", "mediaId": "m1",
                       "errorCode": 7})");

        // The item dies when this lambda returns, before the test waits for the frame, so the send
        // must have read all it needs by then. In the expected text \/ is just JSON's escaped
        // slash and parses to a plain one.
        QTest::newRow("addMedia") << Send([](MediaListSignaling &s) {
            auto item = std::make_unique<WebMedia>("https://example.org", "https://example.org", "Alice", "u-a",
                                                   Media::StatusUploading);
            item->setId("m1");
            s.sendAddMedia("u-a", "admin-receiver", item.get());
        }) << parse(R"({"from": "u-a", "to": "admin-receiver", "subject": "addMedia", "media": {"id": "m1",
                       "type": 3, "status": 2, "name": "https:\/\/example.org", "owner": "Alice", "ownerId": "u-a",
                       "sequence": "", "url": "https:\/\/example.org"}})");
        // The second item is deleted after it was added to the model, so the model is asked for a
        // list while one of its items no longer exists. The expected array holds m1 alone, with no
        // null or empty entry in the place of the other.
        QTest::newRow("mediaList leaves out gone items") << Send([](MediaListSignaling &s) {
            MediaListModel model;
            auto *video = new VideoFile("a.mp4", 42, "Alice", "u-a", true, Media::StatusReady);
            video->setId("m1");
            auto *gone = new WebMedia("x", "x", "Bob", "u-b", Media::StatusReady);
            model.addMedia(video);
            model.addMedia(gone);
            delete gone;
            s.sendMediaList("admin-receiver", "all", model);
        }) << parse(R"({"from": "admin-receiver", "to": "all", "subject": "mediaList", "mediaList": [{"id": "m1",
                       "type": 1, "status": 3, "name": "a.mp4", "owner": "Alice", "ownerId": "u-a", "sequence": "",
                       "fileSize": 42, "localUrl": "", "muted": true}]})");
    }

    void sends()
    {
        QFETCH(Send, send);
        QFETCH(QJsonObject, expected);
        // Frames of earlier rows are thrown away first, so the count of one below belongs to this
        // operation.
        m_receiver.frames.clear();
        send(*m_signaling);
        QVERIFY(m_receiver.waitForFrames(1, kEventTimeoutMs));
        QCOMPARE(m_receiver.frames.size(), 1);
        // Comparing parsed objects makes key order and spacing irrelevant, while a missing key, an
        // extra key or a value of another JSON type still fails.
        QCOMPARE(QJsonDocument::fromJson(m_receiver.frames.first()).object(), expected);
    }

    // A gone item is not announced.
    void addMediaOfAGoneItem()
    {
        // That nothing is sent cannot be waited for directly, so a stopMedia follows the null
        // item. Had the null item caused a frame, that frame would be the first one and its
        // subject would not be stopMedia.
        m_receiver.frames.clear();
        m_signaling->sendAddMedia("u-a", "admin-receiver", MediaPtr());
        m_signaling->sendStopMedia("u-a", "admin-receiver", "after");
        QVERIFY(m_receiver.waitForFrames(1, kEventTimeoutMs));
        QCOMPARE(QJsonDocument::fromJson(m_receiver.frames.first()).object().value("subject").toString(),
                 QStringLiteral("stopMedia"));
    }

    // The commands a participant may receive: the signal's arguments in order (playMedia
    // is the marker every case waits for).
    void commands_data()
    {
        QTest::addColumn<QJsonObject>("message");
        // The signal is kept as the text the SIGNAL macro makes, so one test function can spy on
        // signals with different signatures.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantList>("arguments");
        // This list and the one below are paired by position: index 0 joins stepBackMedia to
        // backMediaReceivedSignal. A new subject needs its signal at the same index.
        const QStringList subjects{"stepBackMedia", "cancelDownload", "cancelMedia", "downloadMedia",
                                   "stepForwardMedia", "pauseMedia", "removeMedia", "stopMedia"};
        const QList<QByteArray> signals_{
            SIGNAL(backMediaReceivedSignal(QString, QString)),    SIGNAL(cancelDownloadReceivedSignal(QString, QString)),
            SIGNAL(cancelMediaReceivedSignal(QString, QString)),  SIGNAL(downloadMediaReceivedSignal(QString, QString)),
            SIGNAL(forwardMediaReceivedSignal(QString, QString)), SIGNAL(pauseMediaReceivedSignal(QString, QString)),
            SIGNAL(removeMediaReceivedSignal(QString, QString)),  SIGNAL(stopMediaReceivedSignal(QString, QString))};
        for (int i = 0; i < subjects.size(); ++i) {
            QTest::newRow(qPrintable(subjects.at(i)))
                << QJsonObject{{"subject", subjects.at(i)}, {"from", "admin-receiver"}, {"to", "u-a"},
                               {"mediaId", "m1"}}
                << signals_.at(i) << QVariantList{"admin-receiver", "m1"};
        }
        // This signal has a third argument; the comparison is by text, where the boolean reads
        // "true".
        QTest::newRow("muteMedia") << parse(R"({"subject": "muteMedia", "from": "admin-receiver", "mediaId": "m1",
                                               "muted": true})")
                                   << QByteArray(SIGNAL(muteMediaReceivedSignal(QString, QString, bool)))
                                   << QVariantList{"admin-receiver", "m1", true};
        // A missing muted field counts as false, and the signal is still raised.
        QTest::newRow("muteMedia without muted")
            << parse(R"({"subject": "muteMedia", "from": "admin-receiver", "mediaId": "m1"})")
            << QByteArray(SIGNAL(muteMediaReceivedSignal(QString, QString, bool)))
            << QVariantList{"admin-receiver", "m1", false};
        // The request id "r" is not passed on; the signal carries the media id only.
        QTest::newRow("mediaAdded") << parse(R"({"subject": "mediaAdded", "from": "admin-receiver", "id": "r",
                                                "mediaId": "m1"})")
                                    << QByteArray(SIGNAL(mediaAddedReceivedSignal(QString))) << QVariantList{"m1"};
        // String-based lookup compares signatures as text, so the enum must be written with its
        // full scope, as the signal declares it. The expected value is the enum key's name because
        // that is what the recorded argument gives as text.
        QTest::newRow("mediaError 7")
            << parse(R"({"subject": "mediaError", "from": "admin-receiver", "mediaId": "m1", "errorCode": 7})")
            << QByteArray(SIGNAL(mediaErrorReceivedSignal(QString, corvane::media::Media::MediaError)))
            << QVariantList{"m1", "AnotherUploadInProgress"};
        // Without a code the error is still reported, as ErrorUnknown.
        QTest::newRow("mediaError without a code")
            << parse(R"({"subject": "mediaError", "from": "admin-receiver", "mediaId": "m1"})")
            << QByteArray(SIGNAL(mediaErrorReceivedSignal(QString, corvane::media::Media::MediaError)))
            << QVariantList{"m1", "ErrorUnknown"};
        // Commands carry whoever sent them; only the receiver's own answers are checked.
        QTest::newRow("pauseMedia from a participant")
            << parse(R"({"subject": "pauseMedia", "from": "u-b", "mediaId": "m1"})")
            << QByteArray(SIGNAL(pauseMediaReceivedSignal(QString, QString))) << QVariantList{"u-b", "m1"};
    }

    void commands()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantList, arguments);
        // The spy is set up by signature text, so a misspelt signal compiles and is caught only by
        // the isValid check that follows.
        QSignalSpy spy(m_signaling.get(), signal.constData());
        QVERIFY(spy.isValid());
        QVERIFY(sendFromReceiver(message));
        QCOMPARE(spy.count(), 1);
        // The number of arguments is checked before the loop, which indexes the recorded arguments
        // by the expected count.
        QCOMPARE(spy.at(0).size(), arguments.size());
        for (int i = 0; i < arguments.size(); ++i)
            QCOMPARE(spy.at(0).at(i).toString(), arguments.at(i).toString());
    }

    // A list of three items: one signal with three new items in array order; none with
    // no list; nothing from anyone but the receiver.
    void mediaList_data()
    {
        QTest::addColumn<QJsonObject>("message");
        // How many times the list signal should be raised; ids and types describe the items of the
        // first one.
        QTest::addColumn<int>("lists");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<int>>("types");
        // The bare 7 is not an object, yet it still takes a place in the result as an item with an
        // empty id and type 0. The type 42 is kept as it came, so the types read 1, 8, 42, 0.
        QTest::newRow("three items") << parse(R"({"subject": "mediaList", "from": "admin-receiver", "mediaList": [
                {"id": "a", "type": 1, "name": "a.mp4"}, {"id": "b", "type": 8, "url": "https:\/\/v.example"},
                {"id": "c", "type": 42}, 7]})")
                                     << 1 << QStringList{"a", "b", "c", ""} << QList<int>{1, 8, 42, 0};
        // Without the mediaList field the signal still comes once, with an empty list.
        QTest::newRow("no list") << parse(R"({"subject": "mediaList", "from": "admin-receiver"})") << 1
                                 << QStringList() << QList<int>();
        QTest::newRow("from a participant") << parse(R"({"subject": "mediaList", "from": "u-b", "mediaList": [
                {"id": "a", "type": 1}]})") << 0 << QStringList() << QList<int>();
        // A message with no sender is dropped like one from a participant, even though its list is
        // empty.
        QTest::newRow("without a sender") << parse(R"({"subject": "mediaList", "mediaList": []})") << 0
                                          << QStringList() << QList<int>();
    }

    void mediaList()
    {
        QFETCH(QJsonObject, message);
        QFETCH(int, lists);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, types);
        // An ignored message that never appears makes the test fail, so this also checks that the
        // warning is printed. It is therefore set only for the rows that are dropped, and before
        // anything is sent.
        if (lists == 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: only the receiver may send \"mediaList\""));
        QList<QList<MediaPtr>> received;
        // A lambda collects the lists in their own type, with no detour through QVariant.
        connect(m_signaling.get(), &MediaListSignaling::mediaListReceivedSignal, this,
                [&received](const QList<MediaPtr> &list) { received.append(list); });
        QVERIFY(sendFromReceiver(message));
        // The lambda refers to a local variable; left connected, it would write to that variable
        // in a later row, after it is gone.
        disconnect(m_signaling.get(), &MediaListSignaling::mediaListReceivedSignal, this, nullptr);
        QCOMPARE(received.size(), lists);
        if (received.isEmpty())
            return;
        QStringList seenIds;
        QList<int> seenTypes;
        for (const MediaPtr &item : received.first()) {
            // The items arrive without a parent, so whoever takes the signal has to delete them.
            // The parent check below guards this: a parented item would have a second owner.
            std::unique_ptr<Media> owned(item.data());
            QVERIFY(owned);
            QVERIFY(!owned->parent());
            seenIds << owned->id();
            seenTypes << int(owned->type());
        }
        QCOMPARE(seenIds, ids);
        QCOMPARE(seenTypes, types);
    }

    // addMedia: the sender's uid comes as fromUUID, from and to are always empty.
    void addMedia()
    {
        // The recorded arguments are, in order, an empty string, the sender's uid, two more empty
        // strings and the new item at index 4.
        QSignalSpy spy(m_signaling.get(), &MediaListSignaling::addMediaReceivedSignal);
        QVERIFY(sendFromReceiver(parse(R"({"subject": "addMedia", "from": "u-b", "to": "admin-receiver",
            "media": {"id": "m9", "type": 3, "url": "https:\/\/example.org"}})")));
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> arguments = spy.takeFirst();
        // As with a received list, the item belongs to the one who takes the signal, so the test
        // frees it.
        std::unique_ptr<Media> item(arguments.at(4).value<MediaPtr>().data());
        QCOMPARE(arguments.at(0).toString(), QString());
        QCOMPARE(arguments.at(1).toString(), QStringLiteral("u-b"));
        QCOMPARE(arguments.at(2).toString(), QString());
        QCOMPARE(arguments.at(3).toString(), QString());
        // Type 3 in the message must have produced a WebMedia object and not a plain item.
        QVERIFY(qobject_cast<WebMedia *>(item.get()));
        QCOMPARE(item->id(), QStringLiteral("m9"));
    }

    // An empty message and the receiver's answers from anyone else raise nothing.
    void nothing_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::newRow("{}") << QJsonObject();
        // With no sender this fails the same check as an answer from a participant.
        QTest::newRow("subject only") << parse(R"({"subject": "mediaAdded"})");
        QTest::newRow("mediaAdded from a participant")
            << parse(R"({"subject": "mediaAdded", "from": "u-b", "mediaId": "m1"})");
        QTest::newRow("mediaError from a participant")
            << parse(R"({"subject": "mediaError", "from": "u-b", "mediaId": "m1", "errorCode": 2})");
        QTest::newRow("cancelDownload from a participant")
            << parse(R"({"subject": "cancelDownload", "from": "u-b", "mediaId": "m1"})");
        // It comes from the receiver, so only the unknown subject keeps it from raising a signal.
        QTest::newRow("an unknown subject") << parse(R"({"subject": "mediaSomething", "from": "admin-receiver"})");
    }

    void nothing()
    {
        QFETCH(QJsonObject, message);
        // The subjects that only the receiver may send. For these rows the warning is required;
        // the empty message and the unknown subject expect none.
        const QStringList receiversWord{"mediaList", "mediaAdded", "mediaError", "cancelDownload"};
        if (receiversWord.contains(message.value("subject").toString()))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped: only the receiver may send"));
        testsupport::SignalJournal journal(m_signaling.get());
        QVERIFY(sendFromReceiver(message));
        // The journal must hold the marker's signal and nothing else, so a stray signal of any
        // other name fails the test as well.
        QCOMPARE(journal.names, QStringList{"playMediaReceivedSignal"});
    }
};

int main(int argc, char *argv[])
{
    // Fresh preferences: the receiver's certificate is pinned on first use.
    testsupport::PrivateHome home;
    // Needed before the test object is built, since sockets and the waits in the tests run on its
    // event loop.
    QCoreApplication app(argc, argv);
    // Qt derives the default location of settings from these two names, so they are set before the
    // test object exists.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_medialistsignaling"));
    // Being the last local, the test object is destroyed first, while the application and the
    // private home still exist.
    TestMediaListSignaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_medialistsignaling.moc"
