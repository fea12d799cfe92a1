// Pointer input of the canvas: strokes dragged with the mouse in a window, the rounding
// of mouse positions, touch ids and modes, the long press, the touch-rate measure, the
// stylus paths (custom stylus events, the eraser end, mouse events made from a tablet)
// and the action counter.

#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "whiteboard/canvas/CustomStylusEvent.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/model/VarnixTypes.h"
#include "whiteboard/tools/DrawingTool.h"
#include "whiteboard/tools/MoveTool.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Reaches the handlers Qt Quick calls.
class InputProbe : public WhiteboardCanvas
{
public:
    using WhiteboardCanvas::event;
    using WhiteboardCanvas::mouseMoveEvent;
    using WhiteboardCanvas::mousePressEvent;
    using WhiteboardCanvas::mouseReleaseEvent;
    using WhiteboardCanvas::touchEvent;

    // The timer is found by its object name among the canvas's descendants, so it needs no
    // accessor on the canvas. With no child of that name the result is null, and the tests
    // dereference it unchecked, so the name must stay in step with the canvas.
    QTimer *longPressTimer() const { return findChild<QTimer *>(QStringLiteral("longPressTimer")); }

    // Builds one event and calls the matching handler directly, so no window, exposure or Qt Quick
    // delivery is involved. The point serves as local, window and screen position at once, which
    // suits a canvas that has not been moved from the origin.
    void mouse(QEvent::Type type, const QPointF &point, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
    {
        // Qt reports the buttons still held after the event, so a release holds none. A move is
        // the reverse: it has no changed button but keeps the held one, so a left drag is NoButton
        // with LeftButton held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, point, point, type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier, source);
        // Any type other than a press or a move ends up in the release handler, so callers must
        // pass one of the three mouse button or move types.
        if (type == QEvent::MouseButtonPress)
            mousePressEvent(&event);
        else if (type == QEvent::MouseMove)
            mouseMoveEvent(&event);
        else
            mouseReleaseEvent(&event);
    }
};

// Takes every tablet event that reaches it.
class TabletSink : public QObject
{
public:
    // Number of press, move and release events swallowed so far. A test reads it to learn how many
    // the canvas let through.
    int taken = 0;

protected:
    // Returning true stops the event from going on to the watched object and to filters installed
    // earlier. The accepted flag is left as it was, so a sender can still tell a swallowed event
    // from an accepted one.
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::TabletPress && type != QEvent::TabletMove && type != QEvent::TabletRelease)
            return false;
        ++taken;
        return true;
    }
};

// One finger in a touch event. The id is a full int so that tests can pass values wider than a
// byte, such as 300.
struct Touch
{
    int id;
    Qt::TouchPointState state;
    QPointF position;
};

// A touch event as Qt Quick hands it to the item: item and scene positions alike (the
// canvas sits at the scene's origin).
void sendTouch(InputProbe &canvas, QEvent::Type type, const QList<Touch> &touches)
{
    // The device is created once, at the first call, and shared by all later ones, so events from
    // different tests appear to come from the same screen.
    static QTouchDevice *device = QTest::createTouchDevice();
    QList<QTouchEvent::TouchPoint> points;
    Qt::TouchPointStates states;
    for (const Touch &touch : touches) {
        QTouchEvent::TouchPoint point(touch.id);
        point.setState(touch.state);
        point.setPos(touch.position);
        point.setScenePos(touch.position);
        point.setScreenPos(touch.position);
        points.append(point);
        // The event carries the union of its points' states: two pressed fingers give just
        // Pressed, while a pressed and a moved one would give both flags.
        states |= touch.state;
    }
    QTouchEvent event(type, device, Qt::NoModifier, states, points);
    // The handler is called directly, so Qt Quick neither splits, grabs nor synthesizes mouse
    // events from these touches. The event lives on the stack and is gone once the call returns.
    canvas.touchEvent(&event);
}

// Reads the second argument of a recorded shapeStart, which is the point. The index must be below
// the spy's count, so callers compare the count first; a failed QCOMPARE leaves the test before
// this runs.
QPointF startPoint(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(1).toPointF();
}

void inputFlushDeletions()
{
    // A null receiver means every object with a pending deleteLater. Such deletions otherwise wait
    // for an event loop, which many of these tests never run, so objects would pile up from one
    // test to the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gathers the canvas's shapes of one type in the order shapes() gives them. The pointers are
// borrowed from the canvas and must not be deleted or kept beyond it.
QList<IShape *> shapesOfType(const WhiteboardCanvas &canvas, int type)
{
    QList<IShape *> found;
    for (IShape *shape : canvas.shapes()) {
        if (shape->type() == type)
            found.append(shape);
    }
    return found;
}

} // namespace

// Each test builds its own canvas, so no drawing state passes between tests. Tests that check
// delivery, mapping or pixels use a shown window; the others call the handlers of an unshown
// InputProbe. Qt Test runs a slot once for each row of its _data partner.
class TestInput : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;

private Q_SLOTS:
    // Runs before the other tests. The organization and application names come first because Qt
    // derives settings and data paths from them, and QSignalSpy can record an argument only if its
    // type is registered.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("canvasinput"));
        qRegisterMetaType<IShape *>();
        qRegisterMetaType<VarnixTypes::ShapeType>();
    }

    // Qt Test calls it after each test and each data row, so deferred deletions of one row are
    // done before the next begins.
    void cleanup() { inputFlushDeletions(); }

    void cleanupTestCase() { testsupport::keepOpenGlDriversLoaded(); }

    // A rubber band dragged with the move tool shows while it is dragged: its edge is the
    // selection frame, dashed red at alpha 100 over the board.
    void rubberBandShown()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(400, 300);
        auto *canvas = new WhiteboardCanvas(window.contentItem());
        // The canvas is set off from the window's corner so that window and canvas coordinates
        // differ, which makes a missing mapping visible.
        canvas->setPosition(QPointF(20, 30));
        canvas->setSize(QSizeF(300, 200));
        canvas->setCurrentShape(VarnixTypes::Move);
        window.show();
        // A window must be exposed before it renders, and the checks below read its pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kEventTimeoutMs));
        auto *move = qobject_cast<MoveTool *>(canvas->currentTool());
        QVERIFY(move);

        // In canvas coordinates the band runs from (80, 70) to (160, 130). The button stays down
        // until the pixels have been checked, because the band is shown while it is dragged.
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(&window, QPoint(180, 160));
        QVERIFY(move->group());
        // The group's rectangle is in its own coordinates. Mapping it to the scene makes it
        // comparable with the window's area and usable as pixel positions in a grab.
        const QRect band = move->group()->mapRectToScene(move->group()->boundingRect()).toRect();
        QVERIFY2(QRect(0, 0, 400, 300).contains(band), "the band lies outside the window");
        // The colour under the frame is measured at the middle of the band, away from its edges,
        // instead of being assumed white.
        const QColor board = window.grabWindow().pixelColor(band.center());
        // Source-over blending of one channel at alpha 100 of 255. For a frame red of 250 on white
        // it gives (250 * 100 + 255 * 155) / 255 = 253, and for a frame green or blue of 0 it
        // gives 155.
        const auto over = [&board](int frame, int under) { return (frame * 100 + under * 155) / 255; };
        const QColor frame(over(250, board.red()), over(0, board.green()), over(0, board.blue()));
        // Each channel may differ by up to 8, which leaves room for rounding in the renderer while
        // still telling the blended red from a white board, whose green and blue are 100 higher.
        const auto near = [](const QColor &one, const QColor &other) {
            return std::abs(one.red() - other.red()) <= 8 && std::abs(one.green() - other.green()) <= 8
                && std::abs(one.blue() - other.blue()) <= 8;
        };
        // Some pixel of the left edge shows the frame (a dash, not a gap).
        const auto edgeShown = [&] {
            const QImage image = window.grabWindow();
            // Four pixels at each end are skipped to stay clear of the corners, where the top and
            // bottom edges meet the left one. One matching pixel is enough, since a dashed line
            // leaves gaps.
            for (int y = band.top() + 4; y < band.bottom() - 4; ++y) {
                if (near(image.pixelColor(band.left(), y), frame))
                    return true;
            }
            return false;
        };
        // Every attempt grabs the window anew, so a frame that is drawn only some time after the
        // move is still found.
        QTRY_VERIFY_WITH_TIMEOUT(edgeShown(), testsupport::kEventTimeoutMs);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(180, 160));
    }

    // Strokes dragged with the mouse on a shown window: each one Pen shape from the
    // press point to the release point, reported as the user's, inside the lock of undo
    // and redo; a right-button drag draws nothing.
    void mouseStrokesInWindow()
    {
        QQuickWindow window;
        window.resize(400, 300);
        auto *canvas = new WhiteboardCanvas(window.contentItem());
        canvas->setPosition(QPointF(20, 30));
        canvas->setSize(QSizeF(300, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kEventTimeoutMs));

        // One list takes all three signals, because the test is about their order relative to each
        // other, which separate spies would not show.
        QStringList heard;
        VarnixAPIImpl *api = canvas->api();
        connect(api, &VarnixAPIImpl::lockUndoRedo, this, [&heard]() { heard << QStringLiteral("lock"); });
        connect(api, &VarnixAPIImpl::unlockUndoRedo, this, [&heard]() { heard << QStringLiteral("unlock"); });
        connect(api, &VarnixAPIImpl::shapeCreated, this, [&heard](const AddShapeResult &, bool notify) {
            heard << QStringLiteral("created:%1").arg(notify);
        });
        // Two strokes should give four changes: in progress at each press and idle at each
        // release.
        QSignalSpy progress(canvas, &WhiteboardCanvas::actionInProgressChanged);

        // These points are in window coordinates, as the mouse functions expect. The strokes
        // differ in direction and length so that they cannot be mistaken for each other.
        const QList<QList<QPoint>> strokes = {
            {QPoint(40, 50), QPoint(60, 70), QPoint(90, 75), QPoint(120, 110)},
            {QPoint(200, 40), QPoint(180, 90), QPoint(150, 150)},
        };
        for (const QList<QPoint> &stroke : strokes) {
            QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, stroke.first());
            for (int i = 1; i < stroke.size(); ++i)
                QTest::mouseMove(&window, stroke.at(i));
            QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, stroke.last());
        }
        // The count is polled while events are processed, so a shape may also arrive after the
        // release call has returned.
        QTRY_COMPARE_WITH_TIMEOUT(canvas->getShapesNumber(), 2, testsupport::kEventTimeoutMs);
        // "created:1" means that the notify argument was true. The list also proves that the first
        // stroke is unlocked before the second one locks.
        QCOMPARE(heard, QStringList({"lock", "created:1", "unlock", "lock", "created:1", "unlock"}));
        QCOMPARE(progress.count(), 4);
        QCOMPARE(canvas->actionInProgress(), false);

        QList<QPair<QPointF, QPointF>> ends;
        for (IShape *shape : canvas->shapes()) {
            QCOMPARE(int(shape->type()), int(VarnixTypes::Pen));
            auto *model = qobject_cast<PenModel *>(shape->model());
            QVERIFY(model);
            QVERIFY(!model->points().isEmpty());
            // Only the two ends are kept: how many samples lie between them, and where, is left
            // open.
            ends.append({model->points().first(), model->points().last()});
        }
        // Taking the canvas's position from a window point gives the canvas point: the first
        // stroke's press at (40, 50) becomes (20, 20) and its release at (120, 110) becomes (100,
        // 80).
        const QPointF offset(20, 30);
        for (const QList<QPoint> &stroke : strokes) {
            const QPair<QPointF, QPointF> expected{QPointF(stroke.first()) - offset, QPointF(stroke.last()) - offset};
            // The lookup goes by contents, so the order in which the canvas lists its shapes does
            // not matter.
            QVERIFY2(ends.contains(expected), "a stroke does not run from its press to its release");
        }

        // Both records are emptied so that the checks below see the right-button drag alone.
        heard.clear();
        progress.clear();
        QTest::mousePress(&window, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
        QTest::mouseMove(&window, QPoint(100, 120));
        QTest::mouseRelease(&window, Qt::RightButton, Qt::NoModifier, QPoint(100, 120));
        // Queued work gets a chance to run first; otherwise a shape added late would escape the
        // count.
        QCoreApplication::processEvents();
        QCOMPARE(canvas->getShapesNumber(), 2);
        QCOMPARE(heard, QStringList());
        QCOMPARE(progress.count(), 0);
    }

    // Mouse positions are rounded half away from zero before the tool and the release
    // signal see them.
    void mouseRounding_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPointF>("expected");

        // The negative half tells the rounding rules apart: -2.5 becomes -3, whereas adding 0.5
        // and taking the floor would give -2.
        QTest::newRow("halves") << QPointF(10.5, -2.5) << QPointF(11, -3);
        QTest::newRow("just under halves") << QPointF(2.49, -7.4999) << QPointF(2, -7);
        // Two values on either side of the negative half: -0.5 goes out to -1 and -0.4 goes in to
        // 0.
        QTest::newRow("small negatives") << QPointF(-0.5, -0.4) << QPointF(-1, 0);
        QTest::newRow("whole") << QPointF(8, 0) << QPointF(8, 0);
    }

    void mouseRounding()
    {
        QFETCH(QPointF, position);
        QFETCH(QPointF, expected);

        InputProbe canvas;
        QSignalSpy started(canvas.currentTool(), &WhiteboardTool::shapeStart);
        QSignalSpy released(&canvas, &WhiteboardCanvas::releaseEvent);
        canvas.mouse(QEvent::MouseButtonPress, position);
        QCOMPARE(started.count(), 1);
        QCOMPARE(startPoint(started, 0), expected);
        // The release repeats the unrounded position, so the signal can match only if the release
        // is rounded too, not just the press.
        canvas.mouse(QEvent::MouseButtonRelease, position);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toPoint(), expected.toPoint());
    }

    // Pen samples come in global coordinates and are mapped, then rounded, then handled
    // like the left mouse button.
    void penSamples()
    {
        QQuickWindow window;
        window.setGeometry(100, 80, 400, 300);
        auto *canvas = new WhiteboardCanvas(window.contentItem());
        canvas->setPosition(QPointF(20, 30));
        canvas->setSize(QSizeF(300, 200));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kEventTimeoutMs));

        // The canvas's global origin is asked for once the window is exposed, because a window
        // manager may place the window elsewhere than requested.
        const QPointF origin = canvas->mapToGlobal(QPointF(0, 0));
        QSignalSpy started(canvas->currentTool(), &WhiteboardTool::shapeStart);
        QSignalSpy released(canvas, &WhiteboardCanvas::releaseEvent);
        // Mapped back to the canvas these samples are (10.5, 20.4), (30, 40) and (30.5, 40.5).
        // Rounding turns the first into (11, 20) and the last into (31, 41).
        canvas->penPressEvent(origin + QPointF(10.5, 20.4));
        canvas->penMoveEvent(origin + QPointF(30, 40));
        canvas->penReleaseEvent(origin + QPointF(30.5, 40.5));
        QCOMPARE(started.count(), 1);
        QCOMPARE(startPoint(started, 0), QPointF(11, 20));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toPoint(), QPoint(31, 41));
        QTRY_COMPARE_WITH_TIMEOUT(canvas->getShapesNumber(), 1, testsupport::kEventTimeoutMs);
    }

    // A press held without moving more than 3 pixels fires once, at the press point times
    // the item's scale, after resetting the tool.
    void longPressFires()
    {
        InputProbe canvas;
        // With a scale other than 1, the reported point differs from the press point, so the
        // multiplication can be checked.
        canvas.setScale(2.0);
        QSignalSpy fired(&canvas, &WhiteboardCanvas::longPressStarted);
        QSignalSpy reset(canvas.currentTool(), &WhiteboardTool::shapeReset);
        // The press is rounded to (40, 51). The move to (42, 53) is then about 2.83 pixels away,
        // inside the limit of 3, so the long press stays armed.
        canvas.mouse(QEvent::MouseButtonPress, QPointF(40.2, 50.6));
        canvas.mouse(QEvent::MouseMove, QPointF(42, 53));
        QVERIFY(canvas.actionInProgress());
        // Waiting runs the event loop, without which the timer could not fire. The timeout must be
        // longer than the timer's 800 ms.
        QVERIFY(fired.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(fired.count(), 1);
        // The rounded press point (40, 51) times 2 is (80, 102). The later move does not shift it,
        // and an unrounded press would have given (80.4, 101.2).
        QCOMPARE(fired.at(0).at(0).toPointF(), QPointF(80, 102));
        QVERIFY(!canvas.longPressTimer()->isActive());
        // The reset ends the stroke that the press began, so the action is over although no
        // release was ever sent.
        QCOMPARE(reset.count(), 1);
        QVERIFY(!canvas.actionInProgress());
        QCOMPARE(canvas.longPressTimer()->interval(), 800);
    }

    // What arms the long press and what cancels it (the timer runs while armed).
    void longPressArming_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("armed");

        // Steps are separated by semicolons, and each has exactly four words separated by single
        // spaces: device, kind, x and y.
        QTest::newRow("mouse press") << "mouse press 10 10" << true;
        QTest::newRow("mouse move 3") << "mouse press 10 10;mouse move 13 10" << true;
        // The distance is measured along the diagonal: 3 across and 1 down make the square root of
        // 10, about 3.16, although neither axis exceeds 3.
        QTest::newRow("mouse move 3.16") << "mouse press 10 10;mouse move 13 11" << false;
        QTest::newRow("mouse release") << "mouse press 10 10;mouse release 10 10" << false;
        QTest::newRow("touch press") << "touch begin 10 10" << true;
        QTest::newRow("touch move 3") << "touch begin 10 10;touch move 13 10" << true;
        // A touch position is not rounded, so 3.01 is over the limit. The same mouse position
        // would be rounded to 13 and stay armed.
        QTest::newRow("touch move 3.01") << "touch begin 10 10;touch move 13.01 10" << false;
        // A finger that is reported again without having moved disarms the long press, even though
        // its distance is 0.
        QTest::newRow("touch stationary") << "touch begin 10 10;touch still 10 10" << false;
        QTest::newRow("touch release") << "touch begin 10 10;touch end 10 10" << false;
        QTest::newRow("two fingers") << "touch two 10 10" << false;
        // The touch begin replaces the press point. (12, 12) is about 2.83 from the new point (10,
        // 10) but about 124 from the mouse press, so measuring from the old point would disarm it.
        QTest::newRow("touch re-arms") << "mouse press 100 100;touch begin 10 10;touch move 12 12" << true;
    }

    void longPressArming()
    {
        QFETCH(QString, steps);
        QFETCH(bool, armed);

        InputProbe canvas;
        canvas.setCurrentShape(VarnixTypes::None);
        for (const QString &step : steps.split(QLatin1Char(';'))) {
            const QStringList words = step.split(QLatin1Char(' '));
            // The coordinates are read by position, so a step with fewer than four words would run
            // past the end of the list.
            const QPointF point(words.at(2).toDouble(), words.at(3).toDouble());
            if (words.at(0) == QLatin1String("mouse")) {
                const QEvent::Type type = words.at(1) == QLatin1String("press")  ? QEvent::MouseButtonPress
                                          : words.at(1) == QLatin1String("move") ? QEvent::MouseMove
                                                                                 : QEvent::MouseButtonRelease;
                canvas.mouse(type, point);
            } else if (words.at(1) == QLatin1String("begin")) {
                sendTouch(canvas, QEvent::TouchBegin, {{1, Qt::TouchPointPressed, point}});
            } else if (words.at(1) == QLatin1String("move")) {
                sendTouch(canvas, QEvent::TouchUpdate, {{1, Qt::TouchPointMoved, point}});
            } else if (words.at(1) == QLatin1String("still")) {
                sendTouch(canvas, QEvent::TouchUpdate, {{1, Qt::TouchPointStationary, point}});
            } else if (words.at(1) == QLatin1String("end")) {
                sendTouch(canvas, QEvent::TouchEnd, {{1, Qt::TouchPointReleased, point}});
            } else {
                // Remaining touch words land here, which in the table is "two": both fingers go
                // down in one event, the second 50 pixels to the right of the first.
                sendTouch(canvas, QEvent::TouchBegin,
                          {{1, Qt::TouchPointPressed, point}, {2, Qt::TouchPointPressed, point + QPointF(50, 0)}});
            }
        }
        // No event loop runs between the steps, so the timer cannot have fired in the meantime:
        // inactive means disarmed, not expired.
        QCOMPARE(canvas.longPressTimer()->isActive(), armed);
    }

    // A touch id reaches the tool as its low byte: id 300 is 44.
    void touchIdLowByte()
    {
        InputProbe canvas;
        QSignalSpy started(canvas.currentTool(), &WhiteboardTool::shapeStart);
        QSignalSpy updated(canvas.currentTool(), &WhiteboardTool::shapeUpdate);
        // 300 is 256 + 44, so its low byte is 44.
        sendTouch(canvas, QEvent::TouchBegin, {{300, Qt::TouchPointPressed, QPointF(10.25, 20.75)}});
        QCOMPARE(started.count(), 1);
        // Touch positions are used as they come.
        QCOMPARE(startPoint(started, 0), QPointF(10.25, 20.75));
        QPointF next(30, 40);
        // Calling touchMove with 44 bypasses the reduction of the event's id. The update it causes
        // shows that the stroke is known to the tool under 44.
        canvas.touchMove(next, 44);
        QCOMPARE(updated.count(), 1);
        // 556 is 2 * 256 + 44 and has the same low byte, so it continues the stroke begun as 300.
        // Ids that differ by a multiple of 256 therefore count as one finger.
        sendTouch(canvas, QEvent::TouchUpdate, {{556, Qt::TouchPointMoved, QPointF(35, 45)}});
        QCOMPARE(updated.count(), 2);
    }

    // Every touch begin resets the current tool before its points reach the tool.
    void touchBeginResetsTool()
    {
        InputProbe canvas;
        QStringList heard;
        WhiteboardTool *tool = canvas.currentTool();
        connect(tool, &WhiteboardTool::shapeReset, this, [&heard]() { heard << QStringLiteral("reset"); });
        connect(tool, &WhiteboardTool::shapeStart, this, [&heard]() { heard << QStringLiteral("start"); });
        // The mouse stroke is left unfinished, so that the touch begin finds something to drop.
        canvas.mouse(QEvent::MouseButtonPress, QPointF(5, 5));
        sendTouch(canvas, QEvent::TouchBegin, {{7, Qt::TouchPointPressed, QPointF(50, 50)}});
        QCOMPARE(heard, QStringList({"start", "reset", "start"}));
        QVERIFY(canvas.actionInProgress());
        // A second begin comes without an end for finger 7. The reset is thus tied to the begin
        // itself and not to a finished touch.
        sendTouch(canvas, QEvent::TouchBegin, {{8, Qt::TouchPointPressed, QPointF(60, 60)}});
        QCOMPARE(heard, QStringList({"start", "reset", "start", "reset", "start"}));
    }

    // Touch mode off with touch actions on keeps points from the tool (the long press
    // still arms); with touch actions off every touch reaches the tool.
    void touchModes_data()
    {
        QTest::addColumn<bool>("touchMode");
        QTest::addColumn<bool>("touchActions");
        QTest::addColumn<bool>("reachesTool");

        // The four rows cover every combination of the two flags; only mode off with actions on
        // holds touches back.
        QTest::newRow("mode on, actions on") << true << true << true;
        QTest::newRow("mode off, actions on") << false << true << false;
        QTest::newRow("mode off, actions off") << false << false << true;
        QTest::newRow("mode on, actions off") << true << false << true;
    }

    void touchModes()
    {
        QFETCH(bool, touchMode);
        QFETCH(bool, touchActions);
        QFETCH(bool, reachesTool);

        InputProbe canvas;
        canvas.setTouchActions(touchActions);
        canvas.setTouchMode(touchMode);
        QCOMPARE(canvas.discardTouchEvent(), !reachesTool);
        // The spies are made after the setters, so signals emitted by changing the modes are not
        // counted.
        QSignalSpy started(canvas.currentTool(), &WhiteboardTool::shapeStart);
        QSignalSpy flickable(&canvas, &WhiteboardCanvas::flickableChanged);
        sendTouch(canvas, QEvent::TouchBegin, {{1, Qt::TouchPointPressed, QPointF(10, 10)}});
        QCOMPARE(started.count(), reachesTool ? 1 : 0);
        // The timer and the single flickable change are the same in all rows, so both happen
        // whether or not the tool gets the touch.
        QVERIFY(canvas.longPressTimer()->isActive());
        QCOMPARE(flickable.count(), 1);
    }

    // With the resources monitor on, each update reports the updates per second since the
    // touch began, counting those before it; a touch end starts the count again.
    void touchRate()
    {
        InputProbe canvas;
        // Touches are kept from the tool in these modes, so the rate is shown to be measured even
        // for discarded touches.
        canvas.setTouchActions(true);
        canvas.setTouchMode(false);
        QSignalSpy measured(&canvas, &WhiteboardCanvas::touchEventMeasure);
        // With the monitor still off, an update reports nothing.
        sendTouch(canvas, QEvent::TouchUpdate, {{1, Qt::TouchPointMoved, QPointF(1, 1)}});
        QCOMPARE(measured.count(), 0);

        canvas.setResourcesMonitor(true);
        sendTouch(canvas, QEvent::TouchBegin, {{1, Qt::TouchPointPressed, QPointF(1, 1)}});
        sendTouch(canvas, QEvent::TouchUpdate, {{1, Qt::TouchPointMoved, QPointF(2, 2)}});
        sendTouch(canvas, QEvent::TouchUpdate, {{1, Qt::TouchPointMoved, QPointF(3, 3)}});
        // A stationary update reports no rate. Of the four updates sent with the monitor on, three
        // are measured.
        sendTouch(canvas, QEvent::TouchUpdate, {{1, Qt::TouchPointStationary, QPointF(3, 3)}});
        sendTouch(canvas, QEvent::TouchEnd, {{1, Qt::TouchPointReleased, QPointF(3, 3)}});
        sendTouch(canvas, QEvent::TouchBegin, {{1, Qt::TouchPointPressed, QPointF(1, 1)}});
        sendTouch(canvas, QEvent::TouchUpdate, {{1, Qt::TouchPointMoved, QPointF(2, 2)}});
        // The three reports are the two moves of the first touch and the single move of the
        // second. The third is not above 0 again, which shows that the count did not carry over.
        QCOMPARE(measured.count(), 3);
        // A first update counts nothing before it: 0, or NaN when no time has passed.
        QVERIFY(!(measured.at(0).at(0).toDouble() > 0.0));
        // One update came before it, so the rate is 1 over the elapsed time. Even an elapsed time
        // of 0 passes, since floating-point division then gives infinity.
        QVERIFY(measured.at(1).at(0).toDouble() > 0.0);
        QVERIFY(!(measured.at(2).at(0).toDouble() > 0.0));
    }

    // Custom stylus events reach the stylus tool only with stylus support on, only from
    // source 2 and only in states 0 to 2; the current tool never sees them.
    void customStylusEvents_data()
    {
        QTest::addColumn<bool>("stylusSupport");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("moveState");
        QTest::addColumn<bool>("drawn");

        // One row has everything right; each of the others changes a single condition, support or
        // source, so a failure points at its cause.
        QTest::newRow("stylus source") << true << 2 << 1 << true;
        QTest::newRow("support off") << false << 2 << 1 << false;
        QTest::newRow("touch source") << true << 1 << 1 << false;
        QTest::newRow("mouse source") << true << 0 << 1 << false;
    }

    void customStylusEvents()
    {
        QFETCH(bool, stylusSupport);
        QFETCH(int, source);
        QFETCH(int, moveState);
        QFETCH(bool, drawn);

        InputProbe canvas;
        canvas.setStylusSupport(stylusSupport);
        QSignalSpy toolStarted(canvas.currentTool(), &WhiteboardTool::shapeStart);
        // The stylus strokes are watched on the object eraserTool() returns, apart from the
        // current tool, which must stay silent in every row.
        QSignalSpy stylusStarted(canvas.eraserTool(), &WhiteboardTool::shapeStart);
        QSignalSpy stylusUpdated(canvas.eraserTool(), &WhiteboardTool::shapeUpdate);
        // Sends one event through QCoreApplication, so it passes the canvas's general event
        // handling as a posted or delivered event would. A failed QCOMPARE returns from this
        // lambda only, and the test then carries on.
        const auto send = [&canvas, source](const QPointF &point, int state) {
            CustomStylusEvent event(CustomStylusEvent::EventSource(source), point, CustomStylusEvent::EventState(state));
            // 1001 lies just above QEvent::User, in the range Qt leaves to applications. Code that
            // recognizes these events by number depends on it staying the same.
            QCOMPARE(int(event.type()), 1001);
            QCoreApplication::sendEvent(&canvas, &event);
        };
        // States 0, 1 and 2 are press, move and release. The release repeats the last point, and
        // exactly one update is expected for the whole stroke.
        send(QPointF(10.25, 10.5), 0);
        send(QPointF(30.5, 20), moveState);
        send(QPointF(30.5, 20), 2);
        QCOMPARE(toolStarted.count(), 0);
        QCOMPARE(stylusStarted.count(), drawn ? 1 : 0);
        QCOMPARE(stylusUpdated.count(), drawn ? 1 : 0);
        if (drawn) {
            // Stylus positions arrive unrounded, as touch positions do: (10.25, 10.5) stays as it
            // is.
            QCOMPARE(startPoint(stylusStarted, 0), QPointF(10.25, 10.5));
            // The point is the third argument of shapeUpdate, whereas it is the second of
            // shapeStart.
            QCOMPARE(stylusUpdated.at(0).at(2).toPointF(), QPointF(30.5, 20));
            QTRY_COMPARE_WITH_TIMEOUT(canvas.getShapesNumber(), 1, testsupport::kEventTimeoutMs);
        }
        // Holds for all rows: a drawn stroke has ended its action by its release, and a refused
        // one never began any.
        QCOMPARE(canvas.actionInProgress(), false);
    }

    // States other than press, move and release are ignored.
    void customStylusOtherState()
    {
        InputProbe canvas;
        canvas.setStylusSupport(true);
        QSignalSpy stylusUpdated(canvas.eraserTool(), &WhiteboardTool::shapeUpdate);
        CustomStylusEvent press(CustomStylusEvent::StylusSource, QPointF(5, 5), CustomStylusEvent::Press);
        QCoreApplication::sendEvent(&canvas, &press);
        // The values 3 and -1 lie just outside the range 0 to 2 on either side, so both bounds are
        // checked.
        CustomStylusEvent hover(CustomStylusEvent::StylusSource, QPointF(9, 9), CustomStylusEvent::EventState(3));
        QCoreApplication::sendEvent(&canvas, &hover);
        CustomStylusEvent odd(CustomStylusEvent::StylusSource, QPointF(9, 9), CustomStylusEvent::EventState(-1));
        QCoreApplication::sendEvent(&canvas, &odd);
        QCOMPARE(stylusUpdated.count(), 0);
        // The stroke is still open, so neither odd state was taken for a release.
        QVERIFY(canvas.actionInProgress());
    }

    // The eraser end of a stylus, given to the window: with stylus support on it resets
    // the current tool and draws an Eraser stroke on the stylus tool; with support off it
    // is left to Qt. Mouse events Qt makes from it never reach a tool.
    void eraserTablet_data()
    {
        QTest::addColumn<bool>("stylusSupport");

        QTest::newRow("support on") << true;
        QTest::newRow("support off") << false;
    }

    void eraserTablet()
    {
        QFETCH(bool, stylusSupport);

        QQuickWindow window;
        window.resize(400, 300);
        // Installed before the canvas's filter, so it runs after it: it takes the tablet
        // events the canvas leaves, which Qt Quick would otherwise register a tablet
        // device for that it never frees.
        TabletSink sink;
        window.installEventFilter(&sink);
        auto *canvas = new WhiteboardCanvas(window.contentItem());
        canvas->setPosition(QPointF(20, 30));
        canvas->setSize(QSizeF(300, 200));
        canvas->setStylusSupport(stylusSupport);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kEventTimeoutMs));

        QSignalSpy reset(canvas->currentTool(), &WhiteboardTool::shapeReset);
        QSignalSpy toolStarted(canvas->currentTool(), &WhiteboardTool::shapeStart);
        QSignalSpy eraserStarted(canvas->eraserTool(), &WhiteboardTool::shapeStart);
        // A pen stroke under way is dropped by the eraser's press.
        canvas->penPressEvent(canvas->mapToGlobal(QPointF(5, 5)));
        QCOMPARE(toolStarted.count(), 1);

        // Sends one eraser event to the window and returns whether it was accepted. Only press and
        // release name a changed button, and a release holds none.
        const auto tablet = [&window](QEvent::Type type, const QPointF &point) {
            const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::TabletRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
            QTabletEvent event(type, point, window.mapToGlobal(point.toPoint()), QTabletEvent::Stylus,
                               QTabletEvent::Eraser, 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, 1, button, held);
            // Qt creates events as accepted, so the flag is cleared first; otherwise the result
            // would be true even if nobody had taken the event.
            event.setAccepted(false);
            QCoreApplication::sendEvent(&window, &event);
            return event.isAccepted();
        };
        // Imitates the mouse event Qt derives from a tablet event. It is sent to the window, not
        // to a handler, so the canvas meets it by the same route as real input.
        const auto synthesized = [&window](QEvent::Type type, const QPointF &point) {
            QMouseEvent event(type, point, point, window.mapToGlobal(point.toPoint()),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                              Qt::NoModifier, Qt::MouseEventSynthesizedByQt);
            QCoreApplication::sendEvent(&window, &event);
        };
        // With support off the sink swallows the event without accepting it, so the answer is
        // false. With support on the canvas has accepted it first.
        QCOMPARE(tablet(QEvent::TabletPress, QPointF(60, 70)), stylusSupport);
        // With support on, events of this source do reach the tool in stylusMouseEvents. What
        // keeps them out in that case is the eraser stroke under way; with support off the source
        // alone is enough.
        synthesized(QEvent::MouseButtonPress, QPointF(60, 70));
        QCOMPARE(tablet(QEvent::TabletMove, QPointF(80, 90)), stylusSupport);
        synthesized(QEvent::MouseMove, QPointF(80, 90));
        QCOMPARE(tablet(QEvent::TabletRelease, QPointF(80, 90)), stylusSupport);
        synthesized(QEvent::MouseButtonRelease, QPointF(80, 90));

        // Only the pen press reached the current tool.
        QCOMPARE(toolStarted.count(), 1);
        // The eraser's press resets the current tool once; its move and release add no further
        // resets. With support off the pen stroke is left alone.
        QCOMPARE(reset.count(), stylusSupport ? 1 : 0);
        QCOMPARE(eraserStarted.count(), stylusSupport ? 1 : 0);
        if (stylusSupport) {
            // The window point (60, 70) less the canvas's position (20, 30) is (40, 40).
            QCOMPARE(startPoint(eraserStarted, 0), QPointF(40, 40));
            QTRY_COMPARE_WITH_TIMEOUT(shapesOfType(*canvas, VarnixTypes::Eraser).size(), 1,
                                      testsupport::kEventTimeoutMs);
        }
        // The canvas either takes all three tablet events, leaving the sink none, or takes none of
        // them.
        QCOMPARE(sink.taken, stylusSupport ? 0 : 3);
        // Lets queued work finish before the final counts, so that a second eraser shape or a late
        // Pen shape would be noticed.
        QCoreApplication::processEvents();
        QCOMPARE(shapesOfType(*canvas, VarnixTypes::Eraser).size(), stylusSupport ? 1 : 0);
        // No Pen shape in either row: the pen stroke is dropped by the eraser with support on, and
        // with support off it is never released.
        QCOMPARE(shapesOfType(*canvas, VarnixTypes::Pen).size(), 0);
    }

    // Mouse events Qt made from a stylus reach the tool only with stylus support on;
    // ordinary mouse events always do.
    void stylusMouseEvents_data()
    {
        QTest::addColumn<bool>("stylusSupport");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("reachesTool");

        // Rows one and two differ only in support, so together they show that the same event is
        // refused or let through by that setting.
        QTest::newRow("stylus, support off") << false << int(Qt::MouseEventSynthesizedByQt) << false;
        QTest::newRow("stylus, support on") << true << int(Qt::MouseEventSynthesizedByQt) << true;
        QTest::newRow("mouse, support off") << false << int(Qt::MouseEventNotSynthesized) << true;
        // Only the source SynthesizedByQt marks a stylus. Mouse events the system makes, as from a
        // touch screen, count as ordinary ones.
        QTest::newRow("system touch, support off") << false << int(Qt::MouseEventSynthesizedBySystem) << true;
    }

    void stylusMouseEvents()
    {
        QFETCH(bool, stylusSupport);
        QFETCH(int, source);
        QFETCH(bool, reachesTool);

        InputProbe canvas;
        canvas.setStylusSupport(stylusSupport);
        QSignalSpy started(canvas.currentTool(), &WhiteboardTool::shapeStart);
        QSignalSpy released(&canvas, &WhiteboardCanvas::releaseEvent);
        canvas.mouse(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::MouseEventSource(source));
        // The release is filtered like the press. Were only one of them let through, the tool
        // would be left with a stroke that has no start or no end.
        canvas.mouse(QEvent::MouseButtonRelease, QPointF(10, 10), Qt::LeftButton, Qt::MouseEventSource(source));
        QCOMPARE(started.count(), reachesTool ? 1 : 0);
        QCOMPARE(released.count(), reachesTool ? 1 : 0);
    }

    // The counter emits at the first start and the last end only, never goes below 0,
    // and signals after unlocking: a slot connected directly may change it again.
    void actionCounter()
    {
        WhiteboardCanvas canvas;
        QSignalSpy changed(&canvas, &WhiteboardCanvas::actionInProgressChanged);
        QSignalSpy unlocked(canvas.api(), &VarnixAPIImpl::unlockUndoRedo);
        // An end without a start leaves the counter at 0 and reports no change, yet undo and redo
        // are still unlocked.
        canvas.onActionEnded();
        QCOMPARE(unlocked.count(), 1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!canvas.actionInProgress());

        // The counter goes 0, 1, 2, 1. Only the step from 0 to 1 is reported, so the count of
        // changes is 1 and the action is still running.
        canvas.onActionStarted();
        canvas.onActionStarted();
        canvas.onActionEnded();
        QCOMPARE(changed.count(), 1);
        QVERIFY(canvas.actionInProgress());
        // The step from 1 to 0 is the second reported change.
        canvas.onActionEnded();
        QCOMPARE(changed.count(), 2);
        QVERIFY(!canvas.actionInProgress());

        // Lets the slot start its extra action only once, so that the number of ends needed below
        // is known.
        bool nested = false;
        connect(
            &canvas, &WhiteboardCanvas::actionInProgressChanged, this,
            [&canvas, &nested]() {
                if (canvas.actionInProgress() && !nested) {
                    nested = true;
                    // Runs inside the emission and raises the counter from 1 to 2. If the canvas
                    // still held a non-recursive lock while emitting, this call would block for
                    // good.
                    canvas.setActionInProgress(true);
                }
            },
            Qt::DirectConnection);
        canvas.setActionInProgress(true);
        QVERIFY(nested);
        // Two starts are open, the outer and the nested one, so the first end takes the counter
        // from 2 to 1 and the action goes on.
        canvas.setActionInProgress(false);
        QVERIFY(canvas.actionInProgress());
        canvas.setActionInProgress(false);
        QVERIFY(!canvas.actionInProgress());
        // One end too many: the counter stays at 0 and nothing is emitted. The total of 4 is the
        // two changes from before, one start and one end.
        canvas.setActionInProgress(false);
        QCOMPARE(changed.count(), 4);
    }
};

// Supplies main() with the application object that windows, timers and event delivery need, then
// runs the test slots.
QTEST_MAIN(TestInput)
#include "tst_input.moc"
