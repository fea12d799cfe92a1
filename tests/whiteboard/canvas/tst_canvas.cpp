// The board item itself: its defaults, the tool each shape type gets, which setters
// announce what, its background in a window, and the settings it reads when made and
// writes when destroyed.

#include "tests/support/MessageLog.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/tools/DrawingTool.h"
#include "whiteboard/tools/MoveTool.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Reaches the scene-graph hook, as the render thread does.
class PaintProbe : public WhiteboardCanvas
{
public:
    QColor background()
    {
        // With no old node to reuse, the board has to make one, and the unique_ptr frees it since
        // no scene graph takes it over. The cast below relies on that node being a
        // QSGSimpleRectNode.
        std::unique_ptr<QSGNode> node(updatePaintNode(nullptr, nullptr));
        return static_cast<QSGSimpleRectNode *>(node.get())->color();
    }
};

// deleteLater() waits for an event loop to come round, which a test function does not do by
// itself. This delivers the waiting deletions at once.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The path follows from the organization and application names, so it is the right one only after
// initTestCase() has set them.
QString settingsFile()
{
    return QSettings().fileName();
}

} // namespace

class TestCanvas : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    // Made by background() and kept until cleanupTestCase(), so it outlives the board shown in it.
    std::unique_ptr<QQuickWindow> m_window;

    // The sync() puts the emptied store on disk at once, so that neither the next board nor a
    // direct read of the file meets old values.
    void clearSettings()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

private Q_SLOTS:
    // The names have to be set before the first default QSettings is made, since they choose its
    // file. Registering IShape * lets QSignalSpy record the argument of flickableChanged, which
    // toolOfEachShape() reads back.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("canvas"));
        qRegisterMetaType<IShape *>();
    }

    // Runs before each data row, not just each function. Boards write their settings when
    // destroyed, and the factory is a single shared object, so both would carry values from one
    // row to the next.
    void init()
    {
        clearSettings();
        ShapeFactory::instance()->setSmoothAlgorithm(0);
    }

    // Objects released with deleteLater() in one row are gone before the next one begins.
    void cleanup()
    {
        flushDeletions();
    }

    void freshDefaults_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("currentShape") << QByteArray("currentShape") << QVariant(1);
        QTest::newRow("smoothFactor") << QByteArray("smoothFactor") << QVariant(0.9);
        QTest::newRow("lineWidth") << QByteArray("lineWidth") << QVariant(6);
        QTest::newRow("lineColor") << QByteArray("lineColor") << QVariant(QColor(Qt::black));
        QTest::newRow("brushColor") << QByteArray("brushColor") << QVariant(QColor(Qt::transparent));
        QTest::newRow("transparent") << QByteArray("transparent") << QVariant(false);
        QTest::newRow("touchMode") << QByteArray("touchMode") << QVariant(true);
        QTest::newRow("touchActions") << QByteArray("touchActions") << QVariant(true);
        QTest::newRow("minThickness") << QByteArray("minThickness") << QVariant(2);
        QTest::newRow("maxThickness") << QByteArray("maxThickness") << QVariant(18);
        // The same as a default-constructed QSizeF, which counts as invalid: no visible area has
        // been set yet.
        QTest::newRow("visibleAreaSize") << QByteArray("visibleAreaSize") << QVariant(QSizeF(-1, -1));
        QTest::newRow("visibleAreaPos") << QByteArray("visibleAreaPos") << QVariant(QPointF(0, 0));
        QTest::newRow("flickable") << QByteArray("flickable") << QVariant(true);
        QTest::newRow("hasSelected") << QByteArray("hasSelected") << QVariant(false);
        QTest::newRow("selecting") << QByteArray("selecting") << QVariant(false);
        QTest::newRow("blurContour") << QByteArray("blurContour") << QVariant(false);
        QTest::newRow("actionInProgress") << QByteArray("actionInProgress") << QVariant(false);
        QTest::newRow("stylusSupport") << QByteArray("stylusSupport") << QVariant(false);
        QTest::newRow("objectName") << QByteArray("objectName") << QVariant(QStringLiteral("whiteboard"));
    }

    // Each row makes a new board, reads one property by name and then repeats the checks on values
    // reached through plain getters.
    void freshDefaults()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);

        WhiteboardCanvas canvas;
        QCOMPARE(canvas.property(property.constData()), expected);
        QCOMPARE(canvas.smoothStretchSize(), 10);
        QCOMPARE(canvas.smoothBackwardMatch(), 2);
        // QCOMPARE wants the same type on both sides, hence the cast.
        QCOMPARE(canvas.maxDrawings(), quint16(10));
        // 0.1 as a float, widened to double, is 0.10000000149011612. It is off from the double 0.1
        // by far more than the tolerance of QCOMPARE, so a plain 0.1 would fail here.
        QCOMPARE(canvas.pageScale(), double(0.1f));
        QVERIFY(canvas.isToolSelected());
        QVERIFY(qobject_cast<DrawingTool *>(canvas.currentTool()));
        QCOMPARE(canvas.lastItem(), nullptr);
    }

    // Each type gets its tool; the tool it replaces is reset, then deleted.
    void toolOfEachShape_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("toolClass");

        // None has to come before Pen. A new board already has type 1, so a first row that sets 1
        // would keep the tool, and the check that the old tool is gone would fail.
        QTest::newRow("None") << 0 << QByteArray("NoneTool");
        QTest::newRow("Pen") << 1 << QByteArray("DrawingTool");
        QTest::newRow("Image") << 8 << QByteArray("NoneTool");
        QTest::newRow("GroupedShape") << 11 << QByteArray("NoneTool");
        QTest::newRow("Move") << 12 << QByteArray("MoveTool");
        // Move and Selection share a tool class, but the type differs, so the board still replaces
        // the one MoveTool by another.
        QTest::newRow("Selection") << 14 << QByteArray("MoveTool");
        QTest::newRow("Cursor") << 13 << QByteArray("NoneTool");
        QTest::newRow("Text") << 15 << QByteArray("TextTool");
        QTest::newRow("PostIt") << 16 << QByteArray("PostitTool");
        QTest::newRow("OfficeDocument") << 17 << QByteArray("NoneTool");
        // Has to stay the last row: toolOfEachShape() destroys the shared board when it meets this
        // name.
        QTest::newRow("unknown") << 99 << QByteArray("NoneTool");
    }

    void toolOfEachShape()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, toolClass);

        // The rows run in order on one canvas, so Selection follows Move.
        static std::unique_ptr<WhiteboardCanvas> canvas;
        // Made in the first row rather than at program start, since a board needs the application
        // object to exist.
        if (!canvas) {
            canvas = std::make_unique<WhiteboardCanvas>();
            canvas->setSize(QSizeF(400, 300));
        }
        const int before = canvas->currentShape();
        // The QPointer turns null when the tool is destroyed, which is how the deletion is seen
        // further down.
        QPointer<WhiteboardTool> old = canvas->currentTool();
        // A contact in progress on the old tool.
        QSignalSpy oldEnded(old.data(), &WhiteboardTool::actionEnd);
        // True in the rows None and Image, where the tool being replaced is the drawing tool. In
        // the others no contact is open and no actionEnd is expected.
        if (qobject_cast<DrawingTool *>(old))
            old->pressEvent(QPointF(10, 10), 1, 0);
        const bool pressed = canvas->actionInProgress();
        QSignalSpy shapeChanged(canvas.get(), &WhiteboardCanvas::currentShapeChanged);
        QSignalSpy flickable(canvas.get(), &WhiteboardCanvas::flickableChanged);

        canvas->setCurrentShape(type);

        QCOMPARE(canvas->currentShape(), type);
        QCOMPARE(QByteArray(canvas->currentTool()->metaObject()->className()), toolClass);
        // Nothing has delivered deferred deletions yet, so the old tool must be gone by the time
        // setCurrentShape() returns.
        QVERIFY(!old);
        // An open contact is ended once by the reset before the tool is deleted. Without it the
        // board would go on counting an action whose tool no longer exists, and the next check
        // would fail.
        QCOMPARE(oldEnded.count(), pressed ? 1 : 0);
        QVERIFY(!canvas->actionInProgress());
        QCOMPARE(shapeChanged.count(), before == type ? 0 : 1);
        // Announced once for each change of tool, with a null shape as its argument.
        QCOMPARE(flickable.count(), 1);
        QCOMPARE(flickable.at(0).at(0).value<IShape *>(), nullptr);
        // Any type but 0 counts as a selected tool, even 99 or Image, which get a NoneTool like
        // type 0.
        QCOMPARE(canvas->isToolSelected(), type != 0);
        QVERIFY(!canvas->currentSelectionInProgress());
        // The new tool's actions are counted.
        canvas->currentTool()->pressEvent(QPointF(20, 20), 2, 0);
        if (toolClass == "DrawingTool")
            QVERIFY(canvas->actionInProgress());
        // Release and reset leave no contact open, so the count of actions is back at zero when
        // the next row starts.
        canvas->currentTool()->releaseEvent(QPointF(20, 20), 2, 0);
        canvas->currentTool()->reset();
        QVERIFY(!canvas->actionInProgress());

        // A static object would otherwise be destroyed at program exit, after the application
        // object. Resetting it here destroys the board while Qt still runs.
        if (QByteArray(QTest::currentDataTag()) == "unknown")
            canvas.reset();
    }

    void sameShapeKeepsTheTool()
    {
        WhiteboardCanvas canvas;
        WhiteboardTool *tool = canvas.currentTool();
        // Switched off before the spy is made, so the spy counts only the switch back on that
        // setCurrentShape() causes.
        canvas.setTouchMode(false);
        QSignalSpy touchMode(&canvas, &WhiteboardCanvas::touchModeChanged);
        QSignalSpy shapeChanged(&canvas, &WhiteboardCanvas::currentShapeChanged);
        // 1 is the type a new board starts with, so this asks for no change.
        canvas.setCurrentShape(1);
        QCOMPARE(canvas.currentTool(), tool);
        QCOMPARE(shapeChanged.count(), 0);
        // The touch rule runs all the same.
        QVERIFY(canvas.touchMode());
        QCOMPARE(touchMode.count(), 1);

        // Without touch actions the touch mode is left alone.
        canvas.setTouchActions(false);
        // Touch actions are off by now; with them on, the setCurrentShape() that follows would
        // switch touch mode on again, as it did above.
        canvas.setTouchMode(false);
        canvas.setCurrentShape(1);
        QVERIFY(!canvas.touchMode());
    }

    // Which writes announce themselves: the property written twice with the value.
    void setterSignals_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("emitted");

        // SIGNAL() gives the text form of a signal that QSignalSpy accepts, so that a row can name
        // its signal as data.
        const QByteArray lineWidth = SIGNAL(lineWidthChanged());
        const QByteArray lineColor = SIGNAL(lineColorChanged());
        const QByteArray smooth = SIGNAL(smoothFactorChanged());
        const QByteArray area = SIGNAL(visibleAreaChanged());
        // The count tells how a setter behaves over two equal writes: 0 when the value was already
        // the stored one, 1 when only the first write changes something, 2 when it announces each
        // write without comparing.
        QTest::newRow("lineWidth same") << QByteArray("lineWidth") << QVariant(6) << lineWidth << 0;
        QTest::newRow("lineWidth new") << QByteArray("lineWidth") << QVariant(8) << lineWidth << 1;
        QTest::newRow("lineColor same") << QByteArray("lineColor") << QVariant(QColor(Qt::black)) << lineColor << 0;
        QTest::newRow("lineColor new") << QByteArray("lineColor") << QVariant(QColor(Qt::red)) << lineColor << 1;
        QTest::newRow("brushColor new") << QByteArray("brushColor") << QVariant(QColor(Qt::red))
                                        << QByteArray(SIGNAL(brushColorChanged())) << 1;
        QTest::newRow("smoothFactor same") << QByteArray("smoothFactor") << QVariant(0.9) << smooth << 0;
        QTest::newRow("smoothFactor new") << QByteArray("smoothFactor") << QVariant(0.5) << smooth << 1;
        // A NaN is never equal to what is stored.
        QTest::newRow("smoothFactor NaN") << QByteArray("smoothFactor")
                                          << QVariant(std::numeric_limits<double>::quiet_NaN()) << smooth << 2;
        // The visible area is announced on each write, even when the default is written again.
        QTest::newRow("visibleAreaSize same") << QByteArray("visibleAreaSize") << QVariant(QSizeF(-1, -1)) << area
                                              << 2;
        QTest::newRow("visibleAreaPos same") << QByteArray("visibleAreaPos") << QVariant(QPointF()) << area << 2;
        QTest::newRow("blurContour") << QByteArray("blurContour") << QVariant(true)
                                     << QByteArray(SIGNAL(blurContourChanged())) << 1;
        QTest::newRow("touchMode same") << QByteArray("touchMode") << QVariant(true)
                                        << QByteArray(SIGNAL(touchModeChanged())) << 0;
        QTest::newRow("undoEnabled") << QByteArray("undoEnabled") << QVariant(true)
                                     << QByteArray(SIGNAL(undoEnabledChanged())) << 1;
        QTest::newRow("redoEnabled") << QByteArray("redoEnabled") << QVariant(true)
                                     << QByteArray(SIGNAL(redoEnabledChanged())) << 1;
        QTest::newRow("stylusSupport") << QByteArray("stylusSupport") << QVariant(true)
                                       << QByteArray(SIGNAL(stylusSupportChanged(bool))) << 1;
        QTest::newRow("textEditorActive") << QByteArray("textEditorActive") << QVariant(true)
                                          << QByteArray(SIGNAL(textEditorActiveChanged())) << 1;
        // Null is what a new board holds here, and still both writes are announced.
        QTest::newRow("drawingItem null") << QByteArray("drawingItem") << QVariant::fromValue<QQuickItem *>(nullptr)
                                          << QByteArray(SIGNAL(drawingItemChanged())) << 2;
    }

    void setterSignals()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, signal);
        QFETCH(int, emitted);

        WhiteboardCanvas canvas;
        QSignalSpy spy(&canvas, signal.constData());
        // setProperty() returns false for a name the class does not declare or a value it cannot
        // convert, so a misspelt row fails here and not on the signal count.
        QVERIFY(canvas.setProperty(property.constData(), value));
        QVERIFY(canvas.setProperty(property.constData(), value));
        QCOMPARE(spy.count(), emitted);
        const QVariant stored = canvas.property(property.constData());
        // NaN is not equal even to itself, so comparing it with the stored value would fail
        // although it was stored correctly.
        if (value.userType() == QMetaType::Double && std::isnan(value.toDouble()))
            QVERIFY(std::isnan(stored.toDouble()));
        else
            QCOMPARE(stored, value);
    }

    // The style setters switch touch mode on, whether or not the value changes.
    void styleSettersTouchRule_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // Black, and 6 in the next row, are the defaults: nothing changes, yet touch mode has to
        // come on. Green is a real change.
        QTest::newRow("lineColor") << QByteArray("lineColor") << QVariant(QColor(Qt::black));
        QTest::newRow("lineWidth") << QByteArray("lineWidth") << QVariant(6);
        QTest::newRow("brushColor") << QByteArray("brushColor") << QVariant(QColor(Qt::green));
    }

    void styleSettersTouchRule()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        WhiteboardCanvas canvas;
        canvas.setTouchMode(false);
        QSignalSpy touchMode(&canvas, &WhiteboardCanvas::touchModeChanged);
        canvas.setProperty(property.constData(), value);
        QVERIFY(canvas.touchMode());
        QCOMPARE(touchMode.count(), 1);
        // The smoothing factor does not.
        canvas.setTouchMode(false);
        // 0.3 differs from the default 0.9, so even a real change of this factor leaves touch mode
        // off.
        canvas.setSmoothFactor(0.3);
        QVERIFY(!canvas.touchMode());
    }

    // The visible area moves and sizes the pooled drawing items.
    void visibleAreaMovesThePool()
    {
        WhiteboardCanvas canvas;
        canvas.setSize(QSizeF(800, 600));
        QSignalSpy ready(&canvas, &WhiteboardCanvas::surfaceReady);
        // A pool of no items still announces that the surface is ready, and there is then nothing
        // for getDrawingItem() to hand out.
        canvas.createCanvasSurface(0);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(canvas.getDrawingItem(), nullptr);
        // The items are made before the area is set, so the two setters below have to reach items
        // that already exist.
        canvas.createCanvasSurface(2);
        canvas.setVisibleAreaPos(QPointF(10, 20));
        canvas.setVisibleAreaSize(QSizeF(300, 200));
        IShape *item = canvas.getDrawingItem();
        QVERIFY(item);
        QVERIFY(item->isVisible());
        QCOMPARE(item->position(), QPointF(10, 20));
        QCOMPARE(item->size(), QSizeF(300, 200));
    }

    // What the board shows behind its shapes: white, or what lies behind it.
    void background()
    {
        // Looks at the colour twice: first in the paint node, without a window, then as a pixel on
        // the screen, where a board that did not ask to be repainted would be found out.
        PaintProbe probe;
        QCOMPARE(probe.background(), QColor(Qt::white));
        QSignalSpy changed(&probe, &WhiteboardCanvas::transparentChanged);
        probe.setTransparent(true);
        QCOMPARE(probe.background(), QColor(Qt::transparent));
        // Writing the same value again must stay silent, so the count is still 1.
        probe.setTransparent(true);
        QCOMPARE(changed.count(), 1);
        probe.setTransparent(false);
        QCOMPARE(probe.background(), QColor(Qt::white));

        m_window = std::make_unique<QQuickWindow>();
        // A colour that the board never paints itself: red on the screen means that the window
        // shows through.
        m_window->setColor(Qt::red);
        m_window->resize(200, 150);
        WhiteboardCanvas canvas;
        canvas.setSize(QSizeF(200, 150));
        canvas.setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), testsupport::kEventTimeoutMs));
        // Point (100, 75) is the middle of the 200 by 150 window, which the board covers
        // completely. The grab goes through the screen and so shows what was really drawn.
        const auto shown = [this]() {
            return m_window->screen()->grabWindow(m_window->winId()).toImage().pixelColor(100, 75);
        };
        // Drawing happens some time after a change, so the pixel is polled until it has the colour
        // or the time runs out.
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QColor(Qt::white), testsupport::kEventTimeoutMs);
        canvas.setTransparent(true);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QColor(Qt::red), testsupport::kEventTimeoutMs);
        canvas.setTransparent(false);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QColor(Qt::white), testsupport::kEventTimeoutMs);
        // The window stays alive after this function while the board is a local variable, so the
        // board leaves the scene first.
        canvas.setParentItem(nullptr);
    }

    // The stored page scale and smoothing algorithm are read when the board is made; a
    // value that is not a number, a page scale of 0 and an algorithm the factory does not
    // know leave the built-in ones. Both are written back when it goes.
    void settings_data()
    {
        // An invalid QVariant in a row means that the key is not stored at all, which differs from
        // storing 0.
        QTest::addColumn<QVariant>("pageScale");
        QTest::addColumn<QVariant>("smoothAlgorithm");
        QTest::addColumn<double>("expectedScale");

        const double builtIn = double(0.1f);
        QTest::newRow("nothing stored") << QVariant() << QVariant() << builtIn;
        QTest::newRow("page scale 0") << QVariant(0) << QVariant(0) << builtIn;
        QTest::newRow("page scale text") << QVariant(QStringLiteral("big")) << QVariant(QStringLiteral("x"))
                                         << builtIn;
        // The row leaves 7 in the store. The board must not pass it on to the factory, and must
        // write 0 over it when it goes.
        QTest::newRow("unknown algorithm") << QVariant() << QVariant(7) << builtIn;
        QTest::newRow("page scale 0.5") << QVariant(0.5) << QVariant() << 0.5;
    }

    void settings()
    {
        QFETCH(QVariant, pageScale);
        QFETCH(QVariant, smoothAlgorithm);
        QFETCH(double, expectedScale);

        {
            // The scope matters: the store is closed, and its values are written, before the board
            // that reads them is made.
            QSettings store;
            if (pageScale.isValid())
                store.setValue(QStringLiteral("pageScale"), pageScale);
            if (smoothAlgorithm.isValid())
                store.setValue(QStringLiteral("smoothAlgorithm"), smoothAlgorithm);
        }
        {
            // The board reads the store in its constructor and writes it when this scope ends, so
            // the file can only be examined after the closing brace.
            WhiteboardCanvas canvas;
            QCOMPARE(canvas.pageScale(), expectedScale);
            // init() has already set 0, so this shows that none of the stored values changed the
            // algorithm.
            QCOMPARE(ShapeFactory::instance()->smoothAlgorithmId(), 0);
        }
        QSettings().sync();
        // Read as plain text and not through QSettings, so that the exact form of the number
        // counts: the built-in scale is written with all its digits.
        const QByteArray file = testsupport::readFile(settingsFile());
        if (expectedScale == double(0.1f))
            QVERIFY2(file.contains("pageScale=0.10000000149011612\n"), file.constData());
        else
            QVERIFY2(file.contains("pageScale=0.5\n"), file.constData());
        // Expected in each row, including those that stored 7, a text or nothing.
        QVERIFY2(file.contains("smoothAlgorithm=0\n"), file.constData());
    }

    // The dump folder: "varnix_dumps" in Documents, made by the board and kept in the
    // settings store; a folder that cannot be made changes nothing.
    void dumpFolder()
    {
        const QString dumps = m_home.filePath(QStringLiteral("Documents/varnix_dumps"));
        // Boards of earlier tests have made this folder already. Only after removing it does the
        // check below show that this board makes it.
        QDir(dumps).removeRecursively();
        WhiteboardCanvas canvas;
        QVERIFY(QFileInfo(dumps).isDir());
        QCOMPARE(canvas.dumpFolder(), dumps);
        QCOMPARE(QSettings().value(QStringLiteral("varnixDumpFolder")).toString(), dumps);

        QSignalSpy changed(&canvas, &WhiteboardCanvas::dumpFolderChanged);
        canvas.setDumpFolder(dumps);
        QCOMPARE(changed.count(), 0);

        // Two levels that do not exist yet, so the parent folder has to be made as well.
        const QString other = m_home.filePath(QStringLiteral("elsewhere/deeper"));
        canvas.setDumpFolder(other);
        QCOMPARE(changed.count(), 1);
        QVERIFY(QFileInfo(other).isDir());
        QCOMPARE(canvas.dumpFolder(), other);

        // Below a plain file no folder can be made.
        QVERIFY(testsupport::writeFile(m_home.filePath(QStringLiteral("plain")), "x"));
        const QString impossible = m_home.filePath(QStringLiteral("plain/dumps"));
        // Listens only around the one call, so messages from other parts of the test cannot add to
        // the count.
        testsupport::MessageLog log;
        log.start();
        canvas.setDumpFolder(impossible);
        log.stop();
        QCOMPARE(log.warnings().size(), 1);
        const QString warning = log.warnings().first();
        // The warning has to name the folder and carry the full signature of the setter, so
        // renaming the setter or changing its parameter means changing this text too.
        QVERIFY2(warning.contains(QStringLiteral("Error creating")) && warning.contains(impossible)
                     && warning.contains(QStringLiteral("WARN"))
                     && warning.contains(QStringLiteral("void WhiteboardCanvas::setDumpFolder(const QString &)")),
                 qPrintable(warning));
        // The count is still the 1 from the change to the other folder: the failed one is neither
        // announced nor stored.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(canvas.dumpFolder(), other);
    }

    void picturesLocation()
    {
        WhiteboardCanvas canvas;
        // value(0) gives an empty string if the platform reports no such folder, where first() on
        // an empty list would not be allowed.
        const QString pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
        QCOMPARE(canvas.picturesLocation(), QUrl(QStringLiteral("file:///") + pictures));
    }

    void cleanupTestCase()
    {
        // The window is destroyed first, so none is left when the drivers are dealt with.
        m_window.reset();
        testsupport::keepOpenGlDriversLoaded();
    }
};

// The windows and the screen grab need a GUI application, which the guiless variant of this macro
// would not create.
QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
