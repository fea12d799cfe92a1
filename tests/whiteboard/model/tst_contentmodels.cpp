/*
 * Exercises the text, sticky-note, document and picture models through their public setters,
 * getters and change signals. The picture cases follow a path from setPath to a job on a worker
 * executor and back through the event queue to imageLoaded, so they need a running event loop and
 * wait on signal spies. Pictures and the pipe are created in one temporary directory that the
 * cases share, while the executor pool is a process-wide instance that has to be refilled by the
 * case that empties it.
 */
#include "tests/support/Waits.h"
#include "whiteboard/common/ImageCache.h"
#include "whiteboard/common/WorkerExecutor.h"
#include "whiteboard/model/ImageModel.h"
#include "whiteboard/model/OfficeDocumentModel.h"
#include "whiteboard/model/TextModel.h"

#include <QtTest>

#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Text, sticky-note, picture and document models: their own defaults, the text frame
// while it is dragged open, and pictures loaded off the GUI thread.
class TestContentModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Saves a solid red PNG of the given size in the shared directory and returns its full path,
    // or an empty string when saving fails. An existing file of the same name is overwritten, so
    // rows of one case can call it again.
    QString writePicture(const QString &name, const QSize &size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        return image.save(path, "PNG") ? path : QString();
    }

private Q_SLOTS:
    // The expected frame is the bounding box of the points with a margin of 18 on each side. For
    // (10, 10) to (110, 60) the corner is 10 - 18 = -8 and the size is 100 + 36 by 50 + 36, that
    // is 136 x 86. A single point leaves the two margins alone, 36 x 36.
    void textFrame_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("dragged open") << QList<QPointF>{{10, 10}, {110, 60}} << QPointF(-8, -8) << QSizeF(136, 86);
        QTest::newRow("dragged up and left") << QList<QPointF>{{110, 60}, {10, 10}} << QPointF(-8, -8) << QSizeF(136, 86);
        QTest::newRow("single point") << QList<QPointF>{{50, 50}} << QPointF(32, 32) << QSizeF(36, 36);
        // Text frames are not clamped: 5000 + 36 and 3000 + 36 come through whole, unlike the
        // shapes dragged between two end points.
        QTest::newRow("no limit") << QList<QPointF>{{0, 0}, {5000, 3000}} << QPointF(-18, -18) << QSizeF(5036, 3036);
    }

    void textFrame()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QPointF, position);
        QFETCH(QSizeF, size);
        TextModel model;
        for (const QPointF &point : points)
            model.addPoint(point);
        QCOMPARE(model.position(), position);
        QCOMPARE(model.size(), size);
    }

    void textDefaults()
    {
        TextModel text;
        QCOMPARE(text.type(), int(VarnixTypes::Text));
        QCOMPARE(text.text(), QStringLiteral(" "));
        QCOMPARE(text.backgroundColor(), QColor(Qt::transparent));
        QSignalSpy textSpy(&text, &TextModel::textChanged);
        // A fresh text already holds one space, so setting a space is no change and stays silent.
        // The count of 1 comes from "a" alone.
        text.setText(QStringLiteral(" "));
        text.setText(QStringLiteral("a"));
        QCOMPARE(textSpy.count(), 1);

        PostItModel note;
        QCOMPARE(note.type(), int(VarnixTypes::PostIt));
        QCOMPARE(note.backgroundColor(), QColor(QStringLiteral("#ffe401")));
        QCOMPARE(note.text(), QStringLiteral(" "));
    }

    void documentDefaults()
    {
        OfficeDocumentModel document;
        QCOMPARE(document.type(), int(VarnixTypes::OfficeDocument));
        QCOMPARE(document.position(), QPointF(0, 0));
        QCOMPARE(document.size(), QSizeF(800, 600));
        QCOMPARE(document.currentState(), int(VarnixTypes::Drawed));
        QSignalSpy spy(&document, &OfficeDocumentModel::urlChanged);
        document.setUrl(QStringLiteral("https://example.org/x.pdf"));
        // The repeated url must not signal again, which keeps bindings on it from reloading the
        // same document.
        document.setUrl(QStringLiteral("https://example.org/x.pdf"));
        QCOMPARE(spy.count(), 1);
        // Read by property name, as QML would, to show that the url is exposed through the
        // meta-object and not just by a getter.
        QCOMPARE(document.property("url").toString(), QStringLiteral("https://example.org/x.pdf"));
    }

    void imageDefaults()
    {
        ImageModel empty;
        QCOMPARE(empty.type(), int(VarnixTypes::Image));
        QCOMPARE(empty.position(), QPointF(0, 0));
        QCOMPARE(empty.currentState(), int(VarnixTypes::Drawed));
        // The largest double marks a size that has not been set. It differs from the (0, 0) that
        // an unreadable file gives below.
        QCOMPARE(empty.size().width(), std::numeric_limits<double>::max());

        const QString path = writePicture(QStringLiteral("now.png"), QSize(30, 20));
        // A path handed to the constructor is read before it returns, so size and loaded flag can
        // be checked without waiting. This is the opposite of setPath, which loads on a worker.
        ImageModel read(path, nullptr);
        QCOMPARE(read.size(), QSizeF(30, 20));
        QVERIFY(read.imageFullLoaded());
        QCOMPARE(read.path(), path);

        ImageModel unreadable(m_dir.filePath(QStringLiteral("missing.png")), nullptr);
        QCOMPARE(unreadable.size(), QSizeF(0, 0));
        QVERIFY(!unreadable.imageFullLoaded());
    }

    // Each row names a file in the shared directory and whether a picture can be had from it. The
    // two failing rows differ in kind: one file cannot be opened, the other opens but does not
    // decode.
    void loading_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("readable picture") << "picture.png" << true;
        QTest::newRow("missing file") << "missing.png" << false;
        QTest::newRow("not a picture") << "notes.txt" << false;
    }

    void loading()
    {
        QFETCH(QString, file);
        QFETCH(bool, loaded);
        // Both files are made for each row, so the rows differ in nothing but the name they load.
        writePicture(QStringLiteral("picture.png"), QSize(40, 25));
        QFile notes(m_dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        notes.close();

        ImageModel model;
        // The size of 1 x 1 is a marker: a successful load replaces it with 40 x 25, while a
        // failed one must leave it as it was.
        model.setSize(QSizeF(1, 1));
        QSignalSpy spy(&model, &ImageModel::imageLoaded);
        model.setPath(m_dir.filePath(file));
        // Reported on the model's own thread, through its event queue.
        QCOMPARE(spy.count(), 0);
        // A failed load has to be announced as well, or this wait would run into its timeout for
        // the last two rows.
        QVERIFY(spy.wait());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(model.imageFullLoaded(), loaded);
        QCOMPARE(model.image().isNull(), !loaded);
        QCOMPARE(model.size(), loaded ? QSizeF(40, 25) : QSizeF(1, 1));
        // The path is kept even when nothing could be read from it.
        QCOMPARE(model.path(), m_dir.filePath(file));

        QByteArray png;
        model.dumpBytes(png);
        // A PNG stream opens with the byte 0x89 and the letters PNG. The hex escape ends before
        // the P because P is no hex digit. Without a picture no such header may appear.
        QCOMPARE(png.startsWith("\x89PNG"), loaded);
    }

    // An empty path starts no load: the picture already held stays, the signal comes from inside
    // setPath, and the size goes back from the marker 1 x 1 to the picture's 8 x 6.
    void emptyPathAnnouncesAtOnce()
    {
        ImageModel model(writePicture(QStringLiteral("held.png"), QSize(8, 6)), nullptr);
        model.setSize(QSizeF(1, 1));
        QSignalSpy spy(&model, &ImageModel::imageLoaded);
        model.setPath(QString());
        QCOMPARE(spy.count(), 1);
        QVERIFY(model.imageFullLoaded());
        QCOMPARE(model.size(), QSizeF(8, 6));
    }

    // Two loads are started back to back and each is announced, hence two signals. Whatever the
    // first one brings, the model must end with the picture of the second path, 64 x 32 and not 4
    // x 4.
    void latestPathWins()
    {
        const QString small = writePicture(QStringLiteral("small.png"), QSize(4, 4));
        const QString large = writePicture(QStringLiteral("large.png"), QSize(64, 32));
        ImageModel model;
        QSignalSpy spy(&model, &ImageModel::imageLoaded);
        model.setPath(small);
        model.setPath(large);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, testsupport::kEventTimeoutMs);
        QCOMPARE(model.size(), QSizeF(64, 32));
        QVERIFY(model.imageFullLoaded());
    }

    void executorGoesBackOnce()
    {
        // The pool is drained and given one executor of the test's, held up by a gate,
        // so that the model queues both its loads on it.
        WorkerExecutorFactory *pool = WorkerExecutorFactory::instance();
        // Keeps the executors taken out, so that they can be put back at the end. The pool
        // outlives this case, and later loads draw on it.
        std::vector<WorkerExecutor *> drained;
        for (int i = 0; i < 64; ++i)
            drained.push_back(pool->createWorkerExecutor());
        auto *executor = new WorkerExecutor;
        std::promise<void> gate;
        // Blocks the executor until the gate opens. Both loads are thereby still pending when the
        // second setPath is called, which is the state in which handing the executor back twice
        // would be possible.
        executor->add_work([&gate] { gate.get_future().wait(); });
        pool->storeWorkerExecutor(executor);

        ImageModel model;
        QSignalSpy spy(&model, &ImageModel::imageLoaded);
        model.setPath(writePicture(QStringLiteral("first.png"), QSize(3, 3)));
        model.setPath(writePicture(QStringLiteral("second.png"), QSize(6, 6)));
        gate.set_value();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, testsupport::kEventTimeoutMs);
        std::promise<void> barrier;
        // Queued behind the two loads, so once it has run they are finished, their hand-back
        // included. The two signals alone would not prove that, since a job may still be running
        // when its signal arrives.
        executor->add_work([&barrier] { barrier.set_value(); });
        barrier.get_future().wait();

        // Handed back once, by the last load: the pool holds it once.
        QCOMPARE(pool->createWorkerExecutor(), executor);
        // Were the executor stored twice, this second request would return it again, and two users
        // would share one queue.
        WorkerExecutor *next = pool->createWorkerExecutor();
        QVERIFY(next != executor);
        drained.push_back(executor);
        drained.push_back(next);
        for (WorkerExecutor *each : drained)
            pool->storeWorkerExecutor(each);
    }

    // Deletes a model while its job is still reading. The job must finish without touching the
    // model, and its result must not be delivered to the freed object.
    void destroyedWhileLoading()
    {
        // A pipe stands in for a slow file: the job waits in its read until the test
        // writes, by which time the model is gone.
        const QString fifo = m_dir.filePath(QStringLiteral("slow.png"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QByteArray pipePath = QFile::encodeName(fifo);
        // Prepared first: while the job waits in its read, Qt's picture readers and
        // writers wait for it.
        QFile picture(writePicture(QStringLiteral("late.png"), QSize(5, 5)));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray bytes = picture.readAll();
        auto *model = new ImageModel;
        QSignalSpy deleted(model, &ImageModel::imageDeleted);
        model->setPath(fifo);
        // Opening the writing end without waiting succeeds once the job is reading.
        int writer = -1;
        // The retry macro evaluates this repeatedly. Opening a pipe for writing without blocking
        // fails while nobody reads it, and once a descriptor is held it is kept, so the pipe is
        // not opened a second time.
        const auto openWriter = [&] {
            if (writer < 0)
                writer = ::open(pipePath.constData(), O_WRONLY | O_NONBLOCK);
            return writer >= 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(openWriter(), testsupport::kEventTimeoutMs);
        delete model;
        QCOMPARE(deleted.count(), 1);

        // The few bytes of a 5 x 5 PNG fit into the pipe's buffer, so one write takes them all.
        // Closing the writer afterwards gives the job its end of file.
        QCOMPARE(::write(writer, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(writer);
        // Once the job has let go of the pipe, a writer finds no reader.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const int probe = ::open(pipePath.constData(), O_WRONLY | O_NONBLOCK);
                // A probe that succeeds means the job still reads. It is closed at once, because
                // an open writing end would keep the job from ever seeing the end of the file.
                if (probe >= 0)
                    ::close(probe);
                return probe < 0 && errno == ENXIO;
            }(),
            testsupport::kEventTimeoutMs);
        // Whatever the finished job queued for the dead model must never arrive.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    void urlRegistersWithACopyOnly()
    {
        QTemporaryDir tmp;
        const QString first = tmp.filePath(QStringLiteral("first.png"));
        const QString second = tmp.filePath(QStringLiteral("second.png"));
        // The files are left empty: their existence is what gets checked, not their content.
        for (const QString &path : {first, second}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString url = QStringLiteral("https://example.org/shared.png");

        // Without a path nothing is recorded.
        ImageModel noPath;
        noPath.setUrl(url);
        QCOMPARE(noPath.url(), url);

        // The cache deletes a temporary copy when its url is recorded with another one:
        // that shows what each model recorded.
        ImageModel a(first, nullptr);
        a.setUrl(url);
        ImageModel b(second, nullptr);
        // Recording the same url with the second file makes the cache drop the first one. This
        // works only if a.setUrl had recorded the url with its path before.
        b.setUrl(url);
        QVERIFY(!QFile::exists(first));
        QVERIFY(QFile::exists(second));
        QCOMPARE(b.url(), url);
    }

    void jsonLeavesThePictureAlone()
    {
        const QString path = writePicture(QStringLiteral("named.png"), QSize(9, 9));
        ImageModel model;
        QSignalSpy spy(&model, &ImageModel::imageLoaded);
        // Reading JSON stores the path but starts no load. Events are processed below so that a
        // load announced through the queue would have a chance to show up in the spy.
        model.fromJson(QJsonObject{{QStringLiteral("type"), 8}, {QStringLiteral("path"), path}});
        QCOMPARE(model.path(), path);
        QVERIFY(model.image().isNull());
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestContentModels)
#include "tst_contentmodels.moc"
