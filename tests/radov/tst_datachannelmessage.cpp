/*
 * Checks the byte layout of data-channel messages and the cutting of files into chunks. The first
 * tests build frames with the manager's static writers, compare them with fixed bytes and read
 * them back, which holds writer and reader to one layout. The chunking test goes through sendFile
 * with a file on disk and a scripted channel, then reads back each frame the channel took and
 * compares it with the expected chunk sizes and the progress signals.
 */
#include "radov/src/DataChannelManager.h"
#include "radov/src/DataChannelMessage.h"
#include "tests/support/webrtc/ScriptedDataChannel.h"
#include "tests/support/Waits.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "api/make_ref_counted.h"

using namespace radov;

namespace {

// On the wire the id is its text without the braces, 36 bytes, as tenByteChunk expects.
const QUuid kMessageId = QUuid::fromString(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));

// Goes through the program's own appendUint32, so it cannot prove the byte order by itself. The
// hex rows of payloadMessages_data do that, where a length of 3 is written as 03000000.
QByteArray messageLe(quint32 value)
{
    QByteArray bytes;
    datachannel::appendUint32(&bytes, value);
    return bytes;
}

// A fixed seed gives the same bytes on each run, so a failed comparison can be repeated.
QByteArray fileBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Returns an empty path if the file cannot be opened or is written short; callers notice by
// testing the path or by failing to open it. The file is closed on return, so its bytes are
// flushed before the path is used.
QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

// The bytes of every message kind, as both ends of a call build and read them, and the
// cutting of files into chunks.
class TestDataChannelMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before the first test, so that code which takes the home directory from the
        // environment works in a temporary folder, removed with the test object.
        qputenv("HOME", m_home.path().toUtf8());
    }

    void payloadMessages_data()
    {
        QTest::addColumn<bool>("text");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        // Kind 2, then the payload length, both as four little-endian bytes, then the payload:
        // 02000000, 03000000, 616263. Raw messages have the same shape with kind 3.
        QTest::newRow("text abc") << true << QByteArray("abc") << QByteArray::fromHex("0200000003000000616263");
        QTest::newRow("empty text") << true << QByteArray() << QByteArray::fromHex("0200000000000000");
        // One character but two UTF-8 bytes, c3 a9, so the length field holds 2.
        QTest::newRow("text counts UTF-8 bytes") << true << QString::fromUtf8("é").toUtf8()
                                                 << QByteArray::fromHex("0200000002000000c3a9");
        QTest::newRow("raw bytes unchanged") << false << QByteArray::fromHex("00ff10")
                                             << QByteArray::fromHex("030000000300000000ff10");
    }

    void payloadMessages()
    {
        QFETCH(bool, text);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        QByteArray bytes;
        if (text)
            QVERIFY(DataChannelManager::writeTextMessageData(
                &bytes, DataChannelManager::createTextDataChannelMessage(uint(payload.size())), QString::fromUtf8(payload)));
        else
            QVERIFY(DataChannelManager::writeRawMessageData(
                &bytes, DataChannelManager::createRawDataChannelMessage(uint(payload.size())), payload));
        QCOMPARE(bytes.toHex(), expected.toHex());
        QByteArray read;
        // The same reader serves both kinds: it drops the eight leading bytes and must return the
        // payload as it went in.
        QVERIFY(datachannel::readPayload(bytes, &read));
        QCOMPARE(read, payload);
        // Without an output array the writer has to return false, even for an empty payload.
        QVERIFY(!DataChannelManager::writeRawMessageData(nullptr, DataChannelManager::createRawDataChannelMessage(0),
                                                         QByteArray()));
    }

    // A 10-byte file named a.txt is one chunk of 84 bytes.
    void tenByteChunk()
    {
        QTemporaryDir folder;
        const QByteArray data("0123456789");
        QFile file(writeFile(folder.path(), QStringLiteral("a.txt"), data));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After the id come the file size, the name length and the suffix length in bytes. The
        // call fills in the id length itself; the fields that change from chunk to chunk are set
        // below.
        DataChannelMessage header = DataChannelManager::createFileDataChannelMessage(kMessageId, 10, 5, 3);
        QCOMPARE(header.idLength, 36u);
        header.bytesSent = 10;
        header.chunkSize = 10;
        header.last = true;
        QByteArray bytes;
        QVERIFY(DataChannelManager::writeFileMessageData(&bytes, header, kMessageId, QStringLiteral("a.txt"),
                                                         QStringLiteral("txt"), file, 0));
        // Seven numbers of four bytes and two flag bytes, last and cancelled, make 30. The id adds
        // 36, the name 5, the suffix 3 and the data 10, which gives 84.
        const QByteArray expected = messageLe(1) + messageLe(10) + messageLe(10) + messageLe(10) + messageLe(36) + messageLe(5) + messageLe(3)
            + QByteArray::fromHex("0100") + QByteArray("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0") + "a.txt" + "txt" + data;
        QCOMPARE(bytes.size(), 84);
        QCOMPARE(bytes.toHex(), expected.toHex());

        FileChunk chunk;
        QVERIFY(datachannel::readFileChunk(bytes, &chunk));
        QCOMPARE(chunk.id, QByteArray("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));
        QCOMPARE(chunk.name, QByteArray("a.txt"));
        QCOMPARE(chunk.suffix, QByteArray("txt"));
        QCOMPARE(chunk.data, data);
        QVERIFY(chunk.header.last && !chunk.header.cancelled);
        // A file that gives fewer bytes than the chunk asks for is not framed as whole.
        QByteArray past;
        // Reading from offset 5 leaves five of the ten bytes that chunkSize promises.
        QVERIFY(!DataChannelManager::writeFileMessageData(&past, header, kMessageId, QStringLiteral("a.txt"),
                                                          QStringLiteral("txt"), file, 5));
    }

    // Files cut into chunks by the manager, on a channel the test plays: sizes, flags,
    // the bytes carried and the progress reported for each chunk handed to the channel.
    void chunking_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("chunks");
        // A full frame has a fixed size, so the data gets what the other parts leave. Here they
        // take 30 + 36 + 10 + 3 = 79 bytes and leave 16303; two such chunks carry 32606 bytes and
        // the last one the remaining 7394.
        QTest::newRow("40,000 bytes of report.pdf") << QStringLiteral("report.pdf") << 40000
                                                   << QList<int>{16303, 16303, 7394};
        QTest::newRow("smaller than a chunk") << QStringLiteral("a.txt") << 10 << QList<int>{10};
        QTest::newRow("exact multiple: no empty chunk") << QStringLiteral("x.bin") << 2 * 16308
                                                        << QList<int>{16308, 16308};
        // Six bytes of name and no suffix leave room for 16310 bytes, so a file of 16311 spills
        // one byte into a second chunk.
        QTest::newRow("no dot: no suffix") << QStringLiteral("README") << 16311 << QList<int>{16310, 1};
        // 12 UTF-8 bytes of name, 3 of suffix.
        QTest::newRow("UTF-8 name") << QString::fromUtf8("résumé.pdf") << 16302 << QList<int>{16301, 1};
    }

    void chunking()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QList<int>, chunks);
        QTemporaryDir folder;
        const QByteArray data = fileBytes(size, 7);
        const QString path = writeFile(folder.path(), name, data);
        QVERIFY(!path.isEmpty());
        const QString suffix = QFileInfo(path).suffix();

        // Declared before the manager and therefore destroyed after it; the test keeps its own
        // reference to read the frames back.
        const auto channel = rtc::make_ref_counted<testsupport::ScriptedDataChannel>();
        DataChannelManager manager;
        manager.setDataChannel(channel);
        QSignalSpy progress(&manager, &DataChannelManager::sendFileProgress);
        QSignalSpy completed(&manager, &DataChannelManager::sendFileCompleted);
        manager.sendFile(kMessageId, QUrl::fromLocalFile(path));
        // The file's thread may report before a wait would begin: count, do not wait.
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(completed.first().first().toUuid(), kMessageId);

        const QList<QByteArray> sent = channel->sent();
        QCOMPARE(sent.size(), chunks.size());
        QCOMPARE(progress.size(), chunks.size());
        QByteArray carried;
        quint32 bytesSent = 0;
        for (int i = 0; i < sent.size(); ++i) {
            FileChunk chunk;
            QVERIFY(datachannel::readFileChunk(sent[i], &chunk));
            // The header carries the total including this chunk: 16303, 32606 and 40000 for
            // report.pdf.
            bytesSent += quint32(chunks[i]);
            QCOMPARE(chunk.header.kind, 1u);
            QCOMPARE(chunk.header.size, quint32(size));
            QCOMPARE(chunk.header.chunkSize, quint32(chunks[i]));
            QCOMPARE(chunk.header.bytesSent, bytesSent);
            QCOMPARE(chunk.header.last, i == sent.size() - 1);
            QVERIFY(!chunk.header.cancelled);
            QCOMPARE(QString::fromUtf8(chunk.name), name);
            QCOMPARE(QString::fromUtf8(chunk.suffix), suffix);
            QCOMPARE(QUuid::fromString(QLatin1String(chunk.id)), kMessageId);
            // Chunks as long as the first one are full and must fill the frame exactly. A shorter
            // tail and a file of one chunk are passed over.
            if (chunks[i] == chunks.first() && chunks.size() > 1)
                QCOMPARE(sent[i].size(), DataChannelMessage::kFullChunkSize);
            QCOMPARE(progress[i], (QVariantList{kMessageId, bytesSent, uint(size)}));
            carried += chunk.data;
        }
        QCOMPARE(carried, data);
        // A completed transfer must also leave the list of outgoing files.
        QVERIFY(manager.sendFiles().isEmpty());
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(TestDataChannelMessage)
#include "tst_datachannelmessage.moc"
