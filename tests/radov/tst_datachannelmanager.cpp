/*
 * Plays the far end of a data channel against a DataChannelManager and checks the signals, stored
 * files and outgoing frames that result. Incoming frames are built by hand with the Chunk, text
 * and le helpers, handed to a ScriptedDataChannel and awaited through Fixture::handled, which
 * relies on messages being processed in order on the manager's task thread. Outgoing tests steer
 * the channel's buffered amount or state and then poll with the QTRY macros, because sends finish
 * on other threads. Data-driven tests pair a _data slot that lists rows with a slot of the same
 * name that runs once per row.
 */
#include "radov/src/DataChannelManager.h"
#include "radov/src/DataChannelMessage.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/webrtc/ScriptedDataChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "api/make_ref_counted.h"

using namespace radov;
using testsupport::ScriptedDataChannel;

namespace {

// The id a Chunk carries unless a test changes it. kOtherId stands for a second, independent
// transfer, or for one that was not accepted.
const QUuid kId = QUuid::fromString(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid kOtherId = QUuid::fromString(QStringLiteral("{66666666-7777-8888-9999-aaaaaaaaaaaa}"));

// Encodes with the same datachannel helper the messages are defined by, so hand-built frames
// follow its byte order instead of repeating it here.
QByteArray le(quint32 value)
{
    QByteArray bytes;
    datachannel::appendUint32(&bytes, value);
    return bytes;
}

// One file message with fields a test can bend one at a time. The defaults describe a whole file
// in a single frame: 10 of 10 bytes sent, marked last. fileSize and bytesSent are independent of
// data, so a test that changes the payload or wants a partial transfer has to set them itself.
struct Chunk
{
    QUuid id = kId;
    QByteArray name = "report.pdf";
    QByteArray suffix = "pdf";
    QByteArray data = "0123456789";
    quint32 fileSize = 10;
    quint32 bytesSent = 10;
    bool last = true;
    bool cancelled = false;

    // Lays out the header, then id, name, suffix and data with no separators, so the lengths in
    // the header are what tells the parts apart. The defaults give 30 + 36 + 10 + 3 + 10 = 89
    // bytes; the tests that patch or cut a frame at fixed offsets depend on this layout.
    QByteArray frame() const
    {
        DataChannelMessage header;
        header.kind = DataChannelMessage::FileKind;
        header.size = fileSize;
        header.bytesSent = bytesSent;
        header.chunkSize = quint32(data.size());
        // A UUID without braces is 32 hex digits and 4 dashes. With braces it would be 38
        // characters, and the name would be read from the wrong place.
        header.idLength = 36;
        // Lengths count bytes, not characters, which matters once a test puts UTF-8 outside ASCII
        // into the name or suffix.
        header.nameLength = quint32(name.size());
        header.suffixLength = quint32(suffix.size());
        header.last = last;
        header.cancelled = cancelled;
        QByteArray bytes;
        datachannel::appendFileHeader(&bytes, header);
        return bytes + id.toString(QUuid::WithoutBraces).toLatin1() + name + suffix + data;
    }
};

// A text message is kind 2, the payload length, then the payload: text("abc") is 4 + 4 + 3 = 11
// bytes.
QByteArray text(const QByteArray &payload)
{
    return le(2) + le(quint32(payload.size())) + payload;
}

// Received names are stored as the hex SHA-1 of their cleaned UTF-8 form, so expected file names
// are computed the same way. The suffix is not part of the result; callers append it.
QString sha1(const QString &name)
{
    return QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Hidden and system entries are included so that a leftover under an unusual name still fails a
// test expecting an empty folder. The result is in name order, not order of arrival.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so this proves a
// file exists only when compared with content that is not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A manager on a channel the test plays, receiving into a folder of its own.
struct Fixture
{
    // The download folder is created three levels below the root and before the manager is told of
    // it. The depth leaves room to catch escapes: a name like "../../x" would resolve to one/x,
    // still under the root, where strayFiles finds it and the temporary folder cleans it up.
    Fixture()
    {
        manager.setDataChannel(channel);
        QDir(root.path()).mkpath(QStringLiteral("one/two/downloads"));
        manager.setDownloadPath(folder.path());
    }

    // Every file under the root that is not directly in the download folder.
    QStringList strayFiles() const
    {
        QStringList stray;
        QDirIterator files(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Compares the containing folder, so a file in a subfolder of the download folder
            // counts as stray too.
            if (QFileInfo(path).absolutePath() != QDir(folder.path()).absolutePath())
                stray << path;
        }
        return stray;
    }

    // Delivers a message, then a text, and waits for the text to arrive queued: by then
    // the message has been handled (the task thread handles them in order) and what it
    // emitted has arrived too.
    bool handled(const QByteArray &message)
    {
        // Declared before context, so context is destroyed first and takes the connection with it.
        // After a timeout, a late sentinel therefore cannot write to a variable that is gone.
        bool seen = false;
        QObject context;
        // The queued connection runs the lambda on the test's thread, inside the event loop that
        // qWaitFor spins, so seen needs no lock.
        QObject::connect(&manager, &DataChannelManager::message, &context, [&seen](const QString &data) {
            seen = seen || data == QLatin1String("sentinel");
        }, Qt::QueuedConnection);
        channel->deliver(message);
        // The sentinel is itself a text message, so each call adds one message signal to whatever
        // the test observes. Journals expect that extra entry at the end, and a test must not use
        // this payload for its own text.
        channel->deliver(text("sentinel"));
        return QTest::qWaitFor([&seen] { return seen; }, testsupport::kEventTimeoutMs);
    }

    // Every signal of the manager, in order, as they reach this thread.
    std::unique_ptr<testsupport::SignalJournal> journal()
    {
        // Create the journal before calling handled: its queued deliveries then line up with the
        // sentinel's, and what the message emitted is recorded by the time the wait ends.
        return std::make_unique<testsupport::SignalJournal>(&manager, Qt::QueuedConnection);
    }

    QString path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }

    // Member order matters here. folder keeps a reference to root, so root has to come first; the
    // manager comes last, so it is destroyed first, while its channel and download folder still
    // exist.
    QTemporaryDir root;
    // Gives the nested download folder the same path() call a QTemporaryDir has, while root alone
    // owns the directory and removes it.
    struct
    {
        const QTemporaryDir &root;
        QString path() const { return root.path() + QStringLiteral("/one/two/downloads"); }
    } folder{root};
    rtc::scoped_refptr<ScriptedDataChannel> channel = rtc::make_ref_counted<ScriptedDataChannel>();
    DataChannelManager manager;
};

} // namespace

// The manager on a channel the test plays: what it makes of received messages (bounds,
// accepted files, names, cancellation, failures) and the ends of its outgoing files.
class TestDataChannelManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. From here on, a home folder looked up through the
    // environment is a temporary one, so the tests neither read nor change the real one.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
    }

    void payloads_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("raw");
        // An empty string in the text or raw column means that kind of signal is not expected from
        // the frame.
        QTest::newRow("text") << text("abc") << QStringLiteral("abc") << QByteArray();
        // The declared length of 3 decides what is read; bytes after it neither extend the text
        // nor make the message malformed.
        QTest::newRow("bytes past the length ignored") << text("abc") + "xyz" << QStringLiteral("abc") << QByteArray();
        // The lone byte ff is not valid UTF-8 and comes out as U+FFFD, whose UTF-8 form is ef bf
        // bd. The message is still delivered, not dropped.
        QTest::newRow("invalid UTF-8 replaced") << text("a\xff") << QString::fromUtf8("a\xef\xbf\xbd") << QByteArray();
        // Kind 3 carries bytes. The zero byte and ff check that the payload passes through without
        // being cut at a terminator or decoded as text.
        QTest::newRow("raw") << le(3) + le(2) + QByteArray::fromHex("00ff") << QString() << QByteArray::fromHex("00ff");
    }

    void payloads()
    {
        QFETCH(QByteArray, frame);
        // Hides the text() helper inside this slot, so frames have to be built in the data slot
        // instead.
        QFETCH(QString, text);
        QFETCH(QByteArray, raw);
        Fixture fixture;
        QSignalSpy texts(&fixture.manager, &DataChannelManager::message);
        QSignalSpy raws(&fixture.manager, &DataChannelManager::rawData);
        QVERIFY(fixture.handled(frame));
        // The frame's own text arrives ahead of the sentinel and is therefore first. For a raw row
        // the sentinel is the text that arrives, so there is nothing to compare.
        if (!text.isEmpty())
            QCOMPARE(texts.first().first().toString(), text);
        QCOMPARE(raws.size(), raw.isEmpty() ? 0 : 1);
        if (!raw.isEmpty())
            QCOMPARE(raws.first().first().toByteArray(), raw);
    }

    // Messages that break their own bounds are dropped: no signal, no file, no crash.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("frame");
        // The rows below damage one valid frame of 89 bytes: seven 32-bit fields, two flag bytes,
        // then the id at offset 30. Offset 16 holds the id length, 20 and 24 the name and suffix
        // lengths.
        Chunk chunk;
        const QByteArray valid = chunk.frame();
        // Two bytes cannot hold the 32-bit kind, so even the first field must not be read.
        QTest::newRow("shorter than a kind") << QByteArray::fromHex("0200");
        QTest::newRow("text shorter than its header") << le(2) + QByteArray(3, 'a');
        QTest::newRow("text length past the end") << le(2) + le(4) + "abc";
        // 8 + 0xffffffff wraps to 7 in 32 bits, which would seem to fit the 11 bytes present. The
        // check has to be made in a wider type or by subtraction.
        QTest::newRow("raw length near 2^32") << le(3) + le(0xffffffffu) + "abc";
        // A length of zero is within bounds but still produces no signal; the same goes for raw
        // data below.
        QTest::newRow("empty text") << le(2) + le(0);
        QTest::newRow("empty raw") << le(3) + le(0);
        QTest::newRow("unknown kind") << le(7) + le(3) + "abc";
        // One byte less than the 30 of the fixed header.
        QTest::newRow("chunk shorter than its header") << valid.left(29);
        // 88 of 89 bytes: the header and names are complete, and only the last data byte is
        // absent.
        QTest::newRow("chunk data past the end") << valid.left(valid.size() - 1);
        QByteArray overflow = valid;
        // 30 + 36 + name + suffix + chunk size is 2^32 + 9 + ...: only a 32-bit sum wraps.
        overflow.replace(20, 4, le(0xfffffff0u));
        overflow.replace(24, 4, le(0x20u));
        QTest::newRow("header sum overflows 32 bits") << overflow;
        QByteArray idPast = valid;
        idPast.replace(16, 4, le(0xffffffffu));
        QTest::newRow("id length past the end") << idPast;
        // This frame is well formed. It is dropped only because the test accepts kId and not this
        // id.
        chunk.id = kOtherId;
        QTest::newRow("chunk of a file not accepted") << chunk.frame();
        QByteArray garbled = valid;
        // Overwrites the first group of the id without changing its length, so the bounds still
        // hold and it is the parsing of the id that has to reject the frame.
        garbled.replace(30, 8, "zzzzzzzz");
        QTest::newRow("id that is no id") << garbled;
    }

    void malformed()
    {
        QFETCH(QByteArray, frame);
        Fixture fixture;
        // kId is accepted first, so frames carrying it cannot be dropped merely for being
        // unexpected; the damage itself has to be noticed.
        fixture.manager.acceptReceiveFile(kId);
        const auto journal = fixture.journal();
        QVERIFY(fixture.handled(frame));
        // The single message is the sentinel from handled. It also shows that the task thread
        // carried on after the bad frame.
        QCOMPARE(journal->names, QStringList{QStringLiteral("message")});
        QVERIFY(filesIn(fixture.folder.path()).isEmpty());
        QCOMPARE(fixture.manager.dataChannelError(), DataChannelManager::NoError);
    }

    // Thousands of damaged frames under the sanitizers: whatever they say, nothing is
    // read outside them and every received file stays inside the folder.
    void mutatedFrames()
    {
        Fixture fixture;
        fixture.manager.acceptReceiveFile(kId);
        // A first chunk of 10 out of 20 bytes, so the seeds cover a transfer that stays open as
        // well as one that completes in a single frame.
        Chunk first;
        first.last = false;
        first.fileSize = 20;
        const QList<QByteArray> seeds{text("hello"), le(3) + le(4) + "\x01\x02\x03\x04", first.frame(), Chunk().frame()};
        // The fixed seed makes every run produce the same frames, so a failing run can be
        // repeated. Changing the seed, the seed frames or the order of the draws changes the whole
        // sequence.
        QRandomGenerator random(20261213);
        for (int round = 0; round < 3000; ++round) {
            QByteArray frame = seeds[random.bounded(seeds.size())];
            // The upper bound is exclusive, so a frame gets one to three changes, applied on top
            // of each other.
            for (int change = random.bounded(1, 4); change > 0; --change) {
                switch (random.bounded(4)) {
                case 0: // a byte
                    frame[random.bounded(frame.size())] = char(random.bounded(256));
                    break;
                case 1: // a 32-bit field of the header
                    // Picks an aligned field that lies wholly inside the frame, at most the
                    // seventh, which ends at byte 28. A 13-byte frame has min(7, 13 / 4) = 3
                    // choices: offsets 0, 4 and 8. Below 4 bytes there is no field to pick, and
                    // the range would be empty.
                    if (frame.size() >= 4)
                        frame.replace(4 * random.bounded(qMin(7, frame.size() / 4)), 4, le(random.generate()));
                    break;
                case 2:
                    // The + 1 lets the cut fall anywhere from zero to the full length, where it
                    // changes nothing.
                    frame.truncate(random.bounded(frame.size() + 1));
                    break;
                default:
                    frame.append(QByteArray(random.bounded(64), char(random.bounded(256))));
                    break;
                }
                // The next change may draw an index below the frame's size, which needs at least
                // one byte, so an emptied frame starts over from the first seed.
                if (frame.isEmpty())
                    frame = seeds.first();
            }
            fixture.channel->deliver(frame);
        }
        // The loop delivers without waiting. This one round trip waits for the whole backlog,
        // since the sentinel is queued behind all 3000 frames.
        QVERIFY(fixture.handled(text("done")));
        QCOMPARE(fixture.strayFiles(), QStringList());
    }

    // One accepted file of one chunk: created, progress, completion, in that order.
    void oneChunkFile()
    {
        Fixture fixture;
        fixture.manager.acceptReceiveFile(kId);
        const auto journal = fixture.journal();
        QSignalSpy received(&fixture.manager, &DataChannelManager::fileReceived);
        QSignalSpy progress(&fixture.manager, &DataChannelManager::receiveFileProgress);
        QVERIFY(fixture.handled(Chunk().frame()));
        const QString name = sha1(QStringLiteral("report.pdf")) + QStringLiteral(".pdf");
        // fileReceived marks the start, when the file's name is settled, and not the end;
        // receiveFileCompleted marks the end. The closing message is the sentinel.
        QCOMPARE(journal->names, (QStringList{QStringLiteral("fileReceived"), QStringLiteral("receiveFileProgress"),
                                             QStringLiteral("receiveFileCompleted"), QStringLiteral("message")}));
        QCOMPARE(received.first(), (QVariantList{kId, QUrl::fromLocalFile(fixture.path(name))}));
        // Progress carries the stored name, not the name the sender gave.
        QCOMPARE(progress.first(), (QVariantList{kId, 10u, 10u, name}));
        QCOMPARE(contents(fixture.path(name)), QByteArray("0123456789"));
        QVERIFY(fixture.manager.receiveFiles().isEmpty());
        // Once done, the id is no longer accepted.
        QVERIFY(fixture.handled(Chunk().frame()));
        // Had the second frame been accepted, a file with the same hash and _1 before the suffix
        // would be here as well.
        QCOMPARE(filesIn(fixture.folder.path()), QStringList{name});
    }

    // A received file's URL names that file, whatever URL syntax its name holds.
    void receivedUrl_data()
    {
        QTest::addColumn<QString>("receivedName");
        QTest::addColumn<QString>("downloadName");
        // The stored name is a hex hash plus the suffix, so special characters from the sender
        // survive only after the dot. That is why the marks sit there, or in a download name,
        // which is kept as given.
        QTest::newRow("fragment mark") << QStringLiteral("a.b#c") << QString();
        QTest::newRow("query mark") << QStringLiteral("a.b?c") << QString();
        // Parsed as URL text, %41 would decode to A and point at a file that does not exist; the
        // percent sign itself has to be escaped.
        QTest::newRow("percent escape") << QStringLiteral("a.%41") << QString();
        QTest::newRow("download name with a fragment mark") << QStringLiteral("a") << QStringLiteral("x#y.txt");
        QTest::newRow("download name with a query mark") << QStringLiteral("a") << QStringLiteral("what?.txt");
        QTest::newRow("space and non-ASCII") << QStringLiteral("a") << QStringLiteral("Über plan.txt");
        QTest::newRow("plain") << QStringLiteral("report.pdf") << QString();
    }

    void receivedUrl()
    {
        QFETCH(QString, receivedName);
        QFETCH(QString, downloadName);
        Fixture fixture;
        fixture.manager.setDownloadName(downloadName);
        fixture.manager.acceptReceiveFile(kId);
        QSignalSpy received(&fixture.manager, &DataChannelManager::fileReceived);
        Chunk chunk;
        chunk.name = receivedName.toUtf8();
        chunk.suffix = QFileInfo(receivedName).suffix().toUtf8();
        QVERIFY(fixture.handled(chunk.frame()));
        // Reads the name back from disk instead of computing it, so the check is that the URL and
        // the real file agree, whatever the naming rule is.
        const QStringList stored = filesIn(fixture.folder.path());
        QCOMPARE(stored.size(), 1);
        QCOMPARE(received.size(), 1);
        const QUrl url = received.first().at(1).toUrl();
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), fixture.path(stored.first()));
        // Comparing whole URLs also catches a stray query or fragment beside a correct path.
        QCOMPARE(url, QUrl::fromLocalFile(fixture.path(stored.first())));
    }

    // The names received files are stored under, chosen once at their first chunk.
    void names_data()
    {
        QTest::addColumn<QString>("downloadName");
        QTest::addColumn<QStringList>("received");
        QTest::addColumn<QStringList>("expected");
        const QString report = sha1(QStringLiteral("report.pdf"));
        // The counter goes before the suffix, so the second file keeps its type: report_1.pdf in
        // pattern, with the hash in place of the name.
        QTest::newRow("twice the same name") << QString() << QStringList{"report.pdf", "report.pdf"}
                                             << QStringList{report + ".pdf", report + "_1.pdf"};
        // A download name replaces the received name and its suffix alike: a.txt is stored as
        // Lesson.pdf. It stays in force for later files, which are told apart by number.
        QTest::newRow("download name") << QStringLiteral("Lesson.pdf") << QStringList{"a.txt", "b.doc", "c"}
                                       << QStringList{"Lesson.pdf", "Lesson_1.pdf", "Lesson_2.pdf"};
        QTest::newRow("no dot") << QString() << QStringList{"README", "README"}
                                << QStringList{sha1("README"), sha1("README") + "_1"};
        // Only the part after the last separator is hashed, so the folders in a name have no
        // effect on where the file lands. The backslash row expects the same treatment for that
        // separator.
        QTest::newRow("parent folders") << QString() << QStringList{"../../x"} << QStringList{sha1("x")};
        QTest::newRow("absolute path") << QString() << QStringList{"/etc/passwd"} << QStringList{sha1("passwd")};
        QTest::newRow("backslash") << QString() << QStringList{"a\\b"} << QStringList{sha1("b")};
        // Control characters are removed before hashing, so the hash is that of "ab.txt".
        QTest::newRow("control characters") << QString() << QStringList{QStringLiteral("a\nb\x01.txt")}
                                            << QStringList{sha1("ab.txt") + ".txt"};
        QTest::newRow("hostile download name") << QStringLiteral("../up/Lesson.pdf") << QStringList{"a"}
                                               << QStringList{"Lesson.pdf"};
        // Nothing usable is left of "..", so the arrival time is used. That cannot be known in
        // advance; "*time*" is a marker the test turns into a pattern match.
        QTest::newRow("name that is only a folder") << QString() << QStringList{".."} << QStringList{"*time*"};
    }

    void names()
    {
        QFETCH(QString, downloadName);
        QFETCH(QStringList, received);
        QFETCH(QStringList, expected);
        Fixture fixture;
        fixture.manager.setDownloadName(downloadName);
        for (int i = 0; i < received.size(); ++i) {
            Chunk chunk;
            // A fresh id for each file, since a repeated one would tie the case to how finished
            // ids are treated and not to naming.
            chunk.id = QUuid::createUuid();
            chunk.name = received[i].toUtf8();
            chunk.suffix = QFileInfo(received[i]).suffix().toUtf8();
            fixture.manager.acceptReceiveFile(chunk.id);
            QVERIFY(fixture.handled(chunk.frame()));
        }
        QStringList stored = filesIn(fixture.folder.path());
        if (expected == QStringList{"*time*"}) {
            QCOMPARE(stored.size(), 1);
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d{3}$"))
                         .match(stored.first())
                         .hasMatch(),
                     qPrintable(stored.first()));
            return;
        }
        // The listing comes back sorted by name while the rows are written in order of arrival.
        expected.sort();
        QCOMPARE(stored, expected);
        for (const QString &name : stored)
            QCOMPARE(contents(fixture.path(name)), QByteArray("0123456789"));
        QCOMPARE(fixture.strayFiles(), QStringList());
    }

    // A chunk without a name is stored under its arrival time, numbered when two share it.
    void nameFromTime()
    {
        Fixture fixture;
        for (int i = 0; i < 2; ++i) {
            Chunk chunk;
            chunk.id = QUuid::createUuid();
            // With no name the time stamp takes its place, but the suffix field is still appended,
            // hence .txt in the pattern.
            chunk.name.clear();
            chunk.suffix = "txt";
            fixture.manager.acceptReceiveFile(chunk.id);
            QVERIFY(fixture.handled(chunk.frame()));
        }
        const QStringList stored = filesIn(fixture.folder.path());
        // Two files have to remain even when both arrive within one millisecond. The _1 in the
        // pattern is optional because they usually may or may not share a stamp.
        QCOMPARE(stored.size(), 2);
        for (const QString &name : stored)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d{3}(_1)?\\.txt$"))
                         .match(name)
                         .hasMatch(),
                     qPrintable(name));
    }

    // Writing stops at the announced size: the call's, else the first chunk's.
    void announcedSize_data()
    {
        QTest::addColumn<uint>("accepted");
        QTest::addColumn<QByteArray>("stored");
        // A size given when accepting wins over the 14 in the chunk: 4 bytes are written and the
        // remainder is discarded.
        QTest::newRow("the call's size") << 4u << QByteArray("0123");
        // Zero means no size was given, so the first chunk's 14 applies: 10 bytes from the first
        // chunk, then 4 of the second chunk's 10.
        QTest::newRow("the first chunk's size") << 0u << QByteArray("01234567890123");
    }

    void announcedSize()
    {
        QFETCH(uint, accepted);
        QFETCH(QByteArray, stored);
        Fixture fixture;
        fixture.manager.acceptReceiveFile(kId, QStringLiteral("given.bin"), accepted);
        QSignalSpy completed(&fixture.manager, &DataChannelManager::receiveFileCompleted);
        Chunk chunk;
        chunk.fileSize = 14;
        chunk.last = false;
        QVERIFY(fixture.handled(chunk.frame()));
        chunk.last = true;
        chunk.data = "0123456789";
        chunk.bytesSent = 20;
        QVERIFY(fixture.handled(chunk.frame()));
        // Surplus data is cut off quietly; the transfer still completes and does so once.
        QCOMPARE(completed.size(), 1);
        // The name passed to acceptReceiveFile takes precedence over the chunk's report.pdf, for
        // the hash and the suffix alike.
        QCOMPARE(contents(fixture.path(sha1("given.bin") + ".bin")), stored);
    }

    // Every way an incoming transfer is cancelled: the partial file goes, one cancel is
    // reported, never completion, and the id is free again afterwards.
    void cancelReceive_data()
    {
        QTest::addColumn<bool>("beforeFirstChunk");
        QTest::addColumn<bool>("locally");
        QTest::addColumn<bool>("cancelOnLast");
        QTest::newRow("local, during") << false << true << false;
        // No file exists yet at this point, but the cancel must still be reported exactly once.
        QTest::newRow("local, before the first chunk") << true << true << false;
        QTest::newRow("far end's cancelled chunk") << false << false << false;
        // Both flags are set on one chunk, and cancelled has to win over last: no completion may
        // be reported.
        QTest::newRow("far end's cancelled last chunk") << false << false << true;
    }

    void cancelReceive()
    {
        QFETCH(bool, beforeFirstChunk);
        QFETCH(bool, locally);
        QFETCH(bool, cancelOnLast);
        Fixture fixture;
        fixture.manager.acceptReceiveFile(kId);
        QSignalSpy cancelled(&fixture.manager, &DataChannelManager::receiveFileCanceled);
        QSignalSpy completed(&fixture.manager, &DataChannelManager::receiveFileCompleted);
        Chunk chunk;
        // 40 bytes announced and 10 delivered, so the transfer is plainly unfinished when the
        // cancel comes.
        chunk.fileSize = 40;
        chunk.last = false;
        if (!beforeFirstChunk) {
            QVERIFY(fixture.handled(chunk.frame()));
            QCOMPARE(filesIn(fixture.folder.path()).size(), 1);
        }
        if (locally)
            fixture.manager.cancelReceiveFile(kId);
        // For a local cancel the far end has not heard of it yet and keeps sending ordinary
        // chunks, which the manager must swallow without recreating the file.
        chunk.cancelled = !locally;
        chunk.last = cancelOnLast;
        QVERIFY(fixture.handled(chunk.frame()));
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(filesIn(fixture.folder.path()).isEmpty());
        // Later chunks of the transfer change nothing; its last one frees the id.
        chunk.cancelled = false;
        chunk.last = true;
        QVERIFY(fixture.handled(chunk.frame()));
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(completed.size(), 0);
        QVERIFY(filesIn(fixture.folder.path()).isEmpty());
        // After a local cancel the id stays reserved until the last chunk, so that late chunks are
        // recognised. This checks that it is released then and does not linger.
        QVERIFY(fixture.manager.receiveFiles().isEmpty());
    }

    // A file that cannot be written reports its error and a cancel, never completion.
    void writeFailure()
    {
        Fixture fixture;
        // The folder is not created, so opening the file for the first chunk fails.
        fixture.manager.setDownloadPath(fixture.path(QStringLiteral("missing")));
        fixture.manager.acceptReceiveFile(kId);
        QSignalSpy errors(&fixture.manager, &DataChannelManager::error);
        const auto journal = fixture.journal();
        Chunk chunk;
        chunk.last = false;
        chunk.fileSize = 20;
        QVERIFY(fixture.handled(chunk.frame()));
        chunk.last = true;
        QVERIFY(fixture.handled(chunk.frame()));
        // Both signals come from the first chunk. The second adds nothing but its sentinel, so the
        // failed transfer is not retried or reported again, and no fileReceived is emitted for a
        // file that was not opened.
        QCOMPARE(journal->names, (QStringList{QStringLiteral("error"), QStringLiteral("receiveFileCanceled"),
                                             QStringLiteral("message"), QStringLiteral("message")}));
        QCOMPARE(fixture.manager.dataChannelError(), DataChannelManager::WriteFileError);
        QVERIFY(fixture.manager.receiveFiles().isEmpty());
    }

    // A closed or replaced channel ends every transfer in both directions.
    void channelEndEndsTransfers_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("channel closes") << false;
        QTest::newRow("channel detached") << true;
    }

    void channelEndEndsTransfers()
    {
        QFETCH(bool, replace);
        Fixture fixture;
        fixture.manager.acceptReceiveFile(kId);
        // Accepted but without a chunk so far; such a waiting transfer has to be cancelled too,
        // which is why two receive cancels are expected below.
        fixture.manager.acceptReceiveFile(kOtherId);
        Chunk chunk;
        chunk.last = false;
        chunk.fileSize = 40;
        QVERIFY(fixture.handled(chunk.frame()));
        QCOMPARE(filesIn(fixture.folder.path()).size(), 1);
        QSignalSpy sendCancelled(&fixture.manager, &DataChannelManager::sendFileCanceled);
        QSignalSpy receiveCancelled(&fixture.manager, &DataChannelManager::receiveFileCanceled);
        // An outgoing file held back by a full channel.
        fixture.channel->setBufferedAmount(5u << 20);
        const QString outgoing = fixture.path(QStringLiteral("outgoing.bin"));
        QFile file(outgoing);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(100000, 'x')) == 100000);
        file.close();
        // Uses the id of the incoming transfer on purpose: the two directions are tracked
        // separately.
        fixture.manager.sendFile(kId, QUrl::fromLocalFile(outgoing));
        // Repeated reads of the buffered amount show that the send has reached the full channel
        // and is waiting there. Ending the channel sooner might miss that state.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.channel->bufferedAmountReads() > 2, testsupport::kEventTimeoutMs);

        if (replace)
            fixture.manager.setDataChannel(nullptr);
        else
            fixture.channel->setState(webrtc::DataChannelInterface::kClosed);
        QTRY_COMPARE_WITH_TIMEOUT(receiveCancelled.size(), 2, testsupport::kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(sendCancelled.size(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(sendCancelled.first().first().toUuid(), kId);
        // The partial received file is deleted, while the outgoing source, which lies in the same
        // folder, must be left alone.
        QCOMPARE(filesIn(fixture.folder.path()), QStringList{QStringLiteral("outgoing.bin")});
        QVERIFY(fixture.channel->sent().isEmpty());
        QVERIFY(fixture.manager.sendFiles().isEmpty());
        QVERIFY(fixture.manager.receiveFiles().isEmpty());

        // The id is free again on a new channel.
        const auto next = rtc::make_ref_counted<ScriptedDataChannel>();
        fixture.manager.setDataChannel(next);
        QSignalSpy completed(&fixture.manager, &DataChannelManager::sendFileCompleted);
        fixture.manager.sendFile(kId, QUrl::fromLocalFile(outgoing));
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, testsupport::kEventTimeoutMs);
        // The 100000 bytes leave as 7 messages. With equal chunks and a shorter last one, that
        // holds for 14286 to 16666 data bytes per chunk, so changing the chunk size beyond that
        // range changes this number.
        QCOMPARE(next->sent().size(), 7);
    }

    // Outgoing files that end without completion, each reported once by a cancel (and
    // the error that ended it); the id can be sent again afterwards.
    void sendEnds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("refuseSends");
        QTest::addColumn<int>("error");
        // A size of -1 means the file is not created at all, as opposed to 0, which creates an
        // empty one.
        QTest::newRow("missing file") << QStringLiteral("missing.bin") << -1 << false
                                      << int(DataChannelManager::ReadFileError);
        QTest::newRow("empty file") << QStringLiteral("empty.bin") << 0 << false
                                    << int(DataChannelManager::InvalidSizeError);
        QTest::newRow("channel refuses the chunk") << QStringLiteral("data.bin") << 50000 << true
                                                   << int(DataChannelManager::SendDataError);
    }

    void sendEnds()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, refuseSends);
        QFETCH(int, error);
        Fixture fixture;
        const QString path = fixture.path(name);
        // The inner scope closes the file, flushing its contents to disk before the manager opens
        // it on another thread.
        if (size >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'y')) == size);
        }
        fixture.channel->setRefuseSends(refuseSends);
        QSignalSpy cancelled(&fixture.manager, &DataChannelManager::sendFileCanceled);
        QSignalSpy completed(&fixture.manager, &DataChannelManager::sendFileCompleted);
        QSignalSpy progress(&fixture.manager, &DataChannelManager::sendFileProgress);
        fixture.manager.sendFile(kId, QUrl::fromLocalFile(path));
        // The file's thread may report before a wait would begin: count, do not wait.
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, testsupport::kEventTimeoutMs);
        // Read straight after the cancel is seen, so the manager has to set the error before it
        // emits the cancel.
        QCOMPARE(int(fixture.manager.dataChannelError()), error);
        QVERIFY(fixture.manager.sendFiles().isEmpty());
        // A round trip through the task thread gives a second cancel or late progress a chance to
        // appear before the counts are checked.
        QVERIFY(fixture.handled(text("settle")));
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(completed.size(), 0);
        QCOMPARE(progress.size(), 0);
        // The same failure again proves that the id was released: a refused duplicate would not
        // bring the second cancel.
        fixture.manager.sendFile(kId, QUrl::fromLocalFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 2, testsupport::kEventTimeoutMs);
    }

    // Cancelling while chunks wait: the first to leave carries the flag, the rest stay
    // behind; progress, then one cancel. A second send of the same id meanwhile is refused.
    void cancelSend_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("one file") << false;
        QTest::newRow("every file") << true;
    }

    void cancelSend()
    {
        QFETCH(bool, all);
        Fixture fixture;
        const QString path = fixture.path(QStringLiteral("data.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(100000, 'z')) == 100000);
        file.close();
        // 5 MiB is above the 2 MiB limit, so both files are held with their chunks waiting until
        // the test empties the buffer.
        fixture.channel->setBufferedAmount(5u << 20);
        QSignalSpy cancelled(&fixture.manager, &DataChannelManager::sendFileCanceled);
        QSignalSpy completed(&fixture.manager, &DataChannelManager::sendFileCompleted);
        QSignalSpy progress(&fixture.manager, &DataChannelManager::sendFileProgress);
        fixture.manager.sendFile(kId, QUrl::fromLocalFile(path));
        fixture.manager.sendFile(kOtherId, QUrl::fromLocalFile(path));
        testsupport::MessageLog log;
        log.start();
        fixture.manager.sendFile(kId, QUrl::fromLocalFile(path));
        // Has to match the manager's log text letter for letter; a change to the wording there
        // must be made here too.
        QVERIFY(log.contains(QStringLiteral("is sending rigth now.")));
        log.stop();
        QCOMPARE(fixture.manager.dataChannelError(), DataChannelManager::SendDataError);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.channel->bufferedAmountReads() > 2, testsupport::kEventTimeoutMs);

        // A null id cancels every outgoing file. The cancel comes before the buffer is emptied,
        // since otherwise unflagged chunks could leave first and the count of one below would not
        // hold.
        fixture.manager.cancelSendFile(all ? QUuid() : kId);
        fixture.channel->setBufferedAmount(0);
        // Each file ends in exactly one of the two ways, so the sum reaches 2 in both rows: two
        // cancels, or one cancel and the completion of kOtherId.
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size() + completed.size(), 2, testsupport::kEventTimeoutMs);
        QCOMPARE(cancelled.size(), all ? 2 : 1);
        QList<QUuid> cancelledIds;
        for (const QVariantList &report : cancelled)
            cancelledIds << report.first().toUuid();
        QVERIFY(cancelledIds.contains(kId));
        QVERIFY(fixture.manager.sendFiles().isEmpty());
        int cancelledChunks = 0;
        int chunksOfId = 0;
        for (const QByteArray &message : fixture.channel->sent()) {
            FileChunk chunk;
            QVERIFY(datachannel::readFileChunk(message, &chunk));
            // In the one-file row the channel also carries the chunks of kOtherId, which are sent
            // in full and are not counted here.
            if (QUuid::fromString(QLatin1String(chunk.id)) != kId)
                continue;
            ++chunksOfId;
            cancelledChunks += chunk.header.cancelled ? 1 : 0;
        }
        // Of all the chunks the file would need, a single one goes out, and it is the flagged one
        // that tells the far end to stop.
        QCOMPARE(chunksOfId, 1);
        QCOMPARE(cancelledChunks, 1);
        int progressOfId = 0;
        for (const QVariantList &report : progress)
            progressOfId += report.first().toUuid() == kId ? 1 : 0;
        QCOMPARE(progressOfId, 1);
    }

    // A send waits while 2 MiB or more are buffered, also through the channel's notices
    // of bytes sent that leave it full, and goes once the amount drops below: told so by
    // the channel, or asking again when no notice comes.
    void backPressure_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::newRow("the channel reports the bytes sent") << true;
        QTest::newRow("no notice comes") << false;
    }

    void backPressure()
    {
        QFETCH(bool, reported);
        Fixture fixture;
        fixture.channel->setBufferedAmount(5u << 20);
        fixture.manager.sendText(QStringLiteral("held"));
        QTRY_VERIFY_WITH_TIMEOUT(fixture.channel->bufferedAmountReads() > 3, testsupport::kEventTimeoutMs);
        // Exactly 2 MiB, the edge that still counts as full. drain also notifies the manager, so
        // this is a notice that must not release the text.
        fixture.channel->drain(2u << 20);
        QVERIFY(fixture.channel->sent().isEmpty());
        const int reads = fixture.channel->bufferedAmountReads();
        // An empty list right after the notice proves little. Two further reads show that the
        // manager has looked at the new amount and decided to go on waiting.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.channel->bufferedAmountReads() > reads + 1, testsupport::kEventTimeoutMs);
        QVERIFY(fixture.channel->sent().isEmpty());
        if (reported)
            fixture.channel->drain((2u << 20) - 1);
        else
            fixture.channel->setBufferedAmount((2u << 20) - 1);
        QTRY_COMPARE_WITH_TIMEOUT(fixture.channel->sent(), QList<QByteArray>{text("held")}, testsupport::kEventTimeoutMs);
    }

    // A manager deleted while its task thread waits on a full channel and a file's
    // thread reads ahead: neither touches it afterwards.
    void deletedWhileSending()
    {
        // Built without Fixture because the manager has to be destroyed in the middle of the test
        // while the channel and folder live on to be inspected.
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/big.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4 << 20, 'w')) == (4 << 20));
        file.close();
        const auto channel = rtc::make_ref_counted<ScriptedDataChannel>();
        channel->setBufferedAmount(5u << 20);
        auto manager = std::make_unique<DataChannelManager>();
        manager->setDataChannel(channel);
        manager->setDownloadPath(folder.path());
        manager->acceptReceiveFile(kId);
        Chunk chunk;
        chunk.last = false;
        chunk.fileSize = 40;
        // Delivered before the send is requested. The task thread works in order, so once it is
        // waiting on the full channel the partial file has already been started.
        channel->deliver(chunk.frame());
        manager->sendFile(kOtherId, QUrl::fromLocalFile(path));
        QTRY_VERIFY_WITH_TIMEOUT(channel->bufferedAmountReads() > 2, testsupport::kEventTimeoutMs);
        manager.reset();
        // The channel outlives the manager through the reference held here, so an observer left
        // registered would point at a destroyed object.
        QVERIFY(!channel->observer());
        // The partial received file does not stay.
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("big.bin")});
    }

private:
    // Lives as long as the test object, so HOME names an existing folder for every slot and the
    // folder is removed at the end.
    QTemporaryDir m_home;
};

// Supplies a QCoreApplication without a GUI; its event loop is what delivers the queued signals.
// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not a header.
QTEST_GUILESS_MAIN(TestDataChannelManager)
#include "tst_datachannelmanager.moc"
