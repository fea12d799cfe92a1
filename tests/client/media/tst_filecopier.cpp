// Copying a shared file into the media folder on the copier's thread: the copy is
// byte-identical with progress after each 1 MiB, an empty file copies to an empty one,
// and a canceling item stops the copy and leaves no partial file.

#include "client/media/FileCopier.h"
#include "client/media/FileMedia.h"
#include "tests/support/Waits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace corvane::media;

namespace {

// What a copier reports, received queued on the test's thread.
struct Reports : QObject
{
    // The bool is the copier's verdict: true for a finished copy, false for a canceled or failed
    // one.
    QList<QPair<MediaPtr, bool>> finished;
    // The number is the running position in the file, not the size of the last chunk.
    QList<QPair<QString, uint>> progress;

    // Passing this as context ties both lambdas to the thread this object lives in. Create it
    // before start(), or the first reports are missed.
    explicit Reports(FileCopier *copier)
    {
        connect(copier, &FileCopier::copyFinished, this,
                [this](MediaPtr media, bool ok) { finished.append({media, ok}); });
        connect(copier, &FileCopier::copyProgress, this,
                [this](const QString &id, uint size) { progress.append({id, size}); });
    }
};

// Repeatable test bytes that shift by one every 4096: byte 0 is 0, byte 1 is 7, and byte 4096 is
// 1, since 28672 + 1 keeps 1 in its low eight bits. The size must fit an int.
QByteArray pattern(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 4096) & 0xff);
    return bytes;
}

} // namespace

class TestFileCopier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Queued signals store their arguments through Qt's meta-type system, so the type is
    // registered before a copier reports.
    void initTestCase() { qRegisterMetaType<MediaPtr>(); }

    void copy_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("canceling");
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<uint>>("positions");
        QTest::newRow("empty") << qint64(0) << false << true << true << QList<uint>{0};
        // 2621440 is 2.5 times 1048576, so the third position comes from the half chunk at the
        // end.
        QTest::newRow("two and a half chunks")
            << qint64(2621440) << false << true << true << QList<uint>{1048576, 2097152, 2621440};
        // The full size is expected twice: once after the chunk and once at the end. The empty
        // file likewise gives a single 0.
        QTest::newRow("exactly one chunk") << qint64(1048576) << false << true << true
                                           << QList<uint>{1048576, 1048576};
        QTest::newRow("canceled item") << qint64(2621440) << true << true << false << QList<uint>();
        QTest::newRow("no source") << qint64(0) << false << false << false << QList<uint>();
    }

    void copy()
    {
        QFETCH(qint64, size);
        QFETCH(bool, canceling);
        QFETCH(bool, sourceExists);
        QFETCH(bool, ok);
        QFETCH(QList<uint>, positions);

        QTemporaryDir dir;
        const QString sourcePath = dir.filePath(QStringLiteral("in.bin"));
        const QString destinationPath = dir.filePath(QStringLiteral("out.bin"));
        const QByteArray content = pattern(size);
        // Leaving this block closes the source and so flushes it before the copier reads it.
        if (sourceExists) {
            QFile source(sourcePath);
            QVERIFY(source.open(QIODevice::WriteOnly));
            QCOMPARE(source.write(content), size);
        }
        // The copier gets a bare pointer, so the item is declared first and outlives it.
        auto item = std::make_unique<FileMedia>(QStringLiteral("in.bin"), quint32(size), QStringLiteral("Alice"),
                                                QStringLiteral("u-a"), Media::TypeZip, Media::StatusUploading);
        item->setId(QStringLiteral("m1"));
        item->setCanceling(canceling);

        // Nothing here deletes the copier; the guarded pointer turns null when it deletes itself,
        // which is what the wait below looks for.
        QPointer<FileCopier> copier = new FileCopier(item.get(), sourcePath, destinationPath);
        Reports reports(copier);
        copier->start();
        // The copier goes once its thread has finished, after its last report.
        QTRY_VERIFY_WITH_TIMEOUT(copier.isNull(), testsupport::kEventTimeoutMs);
        QCOMPARE(reports.finished.size(), 1);
        QCOMPARE(reports.finished.at(0).first.data(), item.get());
        QCOMPARE(reports.finished.at(0).second, ok);
        QList<uint> seen;
        for (const auto &report : qAsConst(reports.progress)) {
            QCOMPARE(report.first, QStringLiteral("m1"));
            seen << report.second;
        }
        // Compares values, order and number of reports at once.
        QCOMPARE(seen, positions);

        if (ok) {
            QFile destination(destinationPath);
            QVERIFY(destination.open(QIODevice::ReadOnly));
            QVERIFY(destination.readAll() == content);
        } else {
            // Only the canceled row really tests this, as a missing source makes the second
            // operand true.
            QVERIFY(!QFile::exists(destinationPath) || !sourceExists);
        }
    }

    // The flag set while the copy waits to start is seen by the copy.
    void canceledBeforeStart()
    {
        QTemporaryDir dir;
        const QString sourcePath = dir.filePath(QStringLiteral("in.bin"));
        QFile source(sourcePath);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(pattern(3 * 1048576));
        // Closing flushes all 3 MiB to disk before the copier opens the file.
        source.close();
        auto item = std::make_unique<FileMedia>();
        QPointer<FileCopier> copier = new FileCopier(item.get(), sourcePath, dir.filePath(QStringLiteral("out.bin")));
        Reports reports(copier);
        // Set after construction, so a flag value taken in the constructor would miss it and the
        // copy would succeed.
        item->setCanceling(true);
        copier->start();
        QTRY_VERIFY_WITH_TIMEOUT(copier.isNull(), testsupport::kEventTimeoutMs);
        QCOMPARE(reports.finished.size(), 1);
        QCOMPARE(reports.finished.at(0).second, false);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.bin"))));
    }
};

// Sets up a QCoreApplication, enough for the event loop that delivers queued signals.
QTEST_GUILESS_MAIN(TestFileCopier)
#include "tst_filecopier.moc"
