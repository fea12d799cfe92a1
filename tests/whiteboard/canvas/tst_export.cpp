// The board in a window written to PNG files: the export's names, a drawn stroke in the
// exported picture, one export at a time, cancelling, the window snapshot, and a
// desktop screenshot put on the board.

#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "whiteboard/canvas/ImageExporter.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/tools/WhiteboardTool.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using testsupport::kEventTimeoutMs;

class TestExport : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    QTemporaryDir m_temp;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WhiteboardCanvas> m_canvas;

    // A black stroke from (50, 50) to (350, 250), drawn through the pen tool.
    void drawStroke()
    {
        m_canvas->setLineColor(Qt::black);
        m_canvas->setLineWidth(18);
        WhiteboardTool *tool = m_canvas->currentTool();
        tool->pressEvent(QPointF(50, 50), 1, 0);
        for (int i = 1; i <= 10; ++i)
            tool->moveEvent(QPointF(50 + 30 * i, 50 + 20 * i), 1, i);
        tool->releaseEvent(QPointF(350, 250), 1, 11);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        // The temporary folder of this test alone, so that its new files can be told.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("export"));
    }

    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 300);
        m_canvas = std::make_unique<WhiteboardCanvas>();
        m_canvas->setSize(QSizeF(400, 300));
        m_canvas->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kEventTimeoutMs));
    }

    void cleanup()
    {
        m_canvas.reset();
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { testsupport::keepOpenGlDriversLoaded(); }

    // The export adds ".png" unless the name ends with ".png" or ".PNG"; the window
    // snapshot takes ".png" in any letter case.
    void names_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("export, no suffix") << false << "board" << "board.png";
        QTest::newRow("export, .PNG") << false << "board.PNG" << "board.PNG";
        QTest::newRow("export, .Png") << false << "board.Png" << "board.Png.png";
        QTest::newRow("snapshot, .Png") << true << "snap.Png" << "snap.Png";
        QTest::newRow("snapshot, no suffix") << true << "snap" << "snap.png";
    }

    void names()
    {
        QFETCH(bool, snapshot);
        QFETCH(QString, given);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const QString expected = dir.filePath(written);
        if (snapshot) {
            QSignalSpy captured(m_canvas.get(), &WhiteboardCanvas::screenCaptured);
            m_canvas->saveSnapshot(QUrl::fromLocalFile(dir.filePath(given)));
            QCOMPARE(captured.count(), 1);
            QCOMPARE(captured.first().at(0).toString(), expected);
            QVERIFY(captured.first().at(1).toBool());
        } else {
            ImageExporter exporter(m_canvas.get(), nullptr);
            QSignalSpy completed(&exporter, &ImageExporter::completed);
            exporter.run(false, QUrl::fromLocalFile(dir.filePath(given)));
            QVERIFY(completed.wait(kEventTimeoutMs));
            QCOMPARE(completed.first().first().toString(), expected);
        }
        QVERIFY(QFileInfo::exists(expected));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // saveAsImage renders the board at the size asked into a fresh temporary name
    // followed by the identifier, shows the stroke drawn, and ignores a second request
    // made while the first runs.
    void saveAsImage()
    {
        drawStroke();
        QTRY_COMPARE_WITH_TIMEOUT(m_canvas->getShapesNumber(), 1, kEventTimeoutMs);
        QSignalSpy exported(m_canvas.get(), &WhiteboardCanvas::exportedAsImage);
        m_canvas->saveAsImage(QSize(800, 600), QStringLiteral("abc"));
        m_canvas->saveAsImage(QSize(800, 600), QStringLiteral("second"));
        QVERIFY(exported.wait(kEventTimeoutMs));
        QCoreApplication::processEvents();
        QCOMPARE(exported.count(), 1);
        const QList<QVariant> report = exported.first();
        const QString path = report.at(0).toString();
        QCOMPARE(report.at(1).toString(), QStringLiteral("abc"));
        QCOMPARE(report.at(2).toInt(), 800);
        QCOMPARE(report.at(3).toInt(), 600);
        QVERIFY2(QRegularExpression(QStringLiteral("^%1/[^/]+abc\\.png$").arg(QRegularExpression::escape(m_temp.path())))
                     .match(path)
                     .hasMatch(),
                 qPrintable(path));
        const QImage image(path, "PNG");
        QCOMPARE(image.size(), QSize(800, 600));
        // On the stroke (its middle, scaled 2x) dark; away from it the white board.
        QVERIFY2(qGray(image.pixel(400, 300)) < 80, qPrintable(QString::number(qGray(image.pixel(400, 300)))));
        QCOMPARE(QColor(image.pixel(700, 100)), QColor(Qt::white));
        QFile::remove(path);
    }

    // Cancelling while the grab runs drops its result; while idle it does nothing. Only
    // the current board can be exported, and a board outside a window cannot.
    void cancelAndRefusals()
    {
        QTemporaryDir dir;
        ImageExporter exporter(m_canvas.get(), nullptr);
        QSignalSpy completed(&exporter, &ImageExporter::completed);
        QSignalSpy canceled(&exporter, &ImageExporter::canceled);
        exporter.cancel();
        QCOMPARE(exporter.state(), int(ImageExporter::Idle));
        exporter.run(true, QUrl::fromLocalFile(dir.filePath(QStringLiteral("all"))));
        QCOMPARE(exporter.state(), int(ImageExporter::Idle));

        exporter.run(false, QUrl::fromLocalFile(dir.filePath(QStringLiteral("board"))));
        QCOMPARE(exporter.state(), int(ImageExporter::Grabbing));
        exporter.cancel();
        QVERIFY(canceled.wait(kEventTimeoutMs));
        QCOMPARE(exporter.state(), int(ImageExporter::Idle));
        QCOMPARE(completed.count(), 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        WhiteboardCanvas outside;
        outside.setSize(QSizeF(10, 10));
        QSignalSpy exported(&outside, &WhiteboardCanvas::exportedAsImage);
        outside.saveAsImage(QSize(10, 10), QStringLiteral("x"), QUrl::fromLocalFile(dir.filePath(QStringLiteral("o"))));
        QCOMPARE(exported.count(), 1);
        QCOMPARE(exported.first().first().toString(), QString());
    }

    // The desktop screenshot lands in the temporary folder under a braced uuid and is put
    // on the board centred in the visible area; a second request while one runs is
    // ignored.
    void desktopScreenshot()
    {
        m_canvas->setVisibleAreaSize(QSizeF(1000, 800));
        const QStringList before = QDir(m_temp.path()).entryList(QDir::Files);
        QSignalSpy finished(m_canvas.get(), &WhiteboardCanvas::captureFinished);
        QSignalSpy created(m_canvas->api(), &VarnixAPIImpl::shapeCreated);
        m_canvas->attachDesktopScreenshot();
        m_canvas->attachDesktopScreenshot();
        QVERIFY(finished.wait(kEventTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, kEventTimeoutMs);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);

        QStringList added = QDir(m_temp.path()).entryList(QDir::Files);
        for (const QString &name : before)
            added.removeAll(name);
        QCOMPARE(added.size(), 1);
        const QString name = added.first();
        QVERIFY2(name.endsWith(QStringLiteral(".png")), qPrintable(name));
        QVERIFY2(!QUuid::fromString(name.chopped(4)).isNull() && name.startsWith(QLatin1Char('{')), qPrintable(name));

        QCOMPARE(m_canvas->getShapesNumber(), 1);
        const ShapeModel *model = m_canvas->shapes().first()->model();
        QCOMPARE(model->position() + QPointF(model->size().width() / 2, model->size().height() / 2),
                 QPointF(500, 400));
        // The screen's picture, fitted: the window's 400 x 300 in a 500 x 400 box.
        QCOMPARE(model->size(), QSizeF(500, 375));

        // Ready for the next one.
        m_canvas->attachDesktopScreenshot();
        QVERIFY(finished.wait(kEventTimeoutMs));
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
