/*
 * Exercises the whiteboard canvas and its drawing, text, sticky note and move tools by calling
 * their press, move and release handlers directly, with no delivered input events. Each test picks
 * a tool by setting the canvas's current shape type, feeds it contacts identified by small
 * numbers, then compares the emitted signals, the logged warnings and the shapes left on the
 * canvas. Signal spies have to be attached before the first press, because the shape pointers the
 * tests inspect are read back out of the recorded shapeStart signals. All tests share the one
 * canvas member, which is rebuilt for every run, and objects scheduled for deletion go away only
 * when the posted deletions are flushed.
 */
#include "tests/support/MessageLog.h"
#include "tests/support/PrivateHome.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/tools/DrawingTool.h"
#include "whiteboard/tools/MoveTool.h"
#include "whiteboard/tools/PostitTool.h"
#include "whiteboard/tools/TextTool.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Lets the deletions the tools and the canvas scheduled happen.
void flushDeletions()
{
    // A null receiver covers every object of this thread. A test function does not return to the
    // event loop while it runs, so without this call an object given to deleteLater would still
    // exist when a QPointer to it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The index picks the emission, counted from 0, and the shape is that signal's first argument. The
// pointer is a plain one that does not notice deletion, so tests that expect the shape to go wrap
// it in a QPointer at once.
IShape *startedShape(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<IShape *>();
}

} // namespace

// The tools as the canvas drives them: contacts, action counting, the shapes they make
// and hand to the canvas, and the selection of the move tool.
class TestTools : public QObject
{
    Q_OBJECT

    // The canvases keep their settings and dump folder in a home of the test's own.
    testsupport::PrivateHome m_home;

    // Owns the canvas of the running test. Tools and shapes are reached through it as raw
    // pointers, so none of them should be used after cleanup resets it.
    std::unique_ptr<WhiteboardCanvas> m_canvas;

    // Switches the canvas to the given type and returns the tool that the switch put in place. A
    // pointer from an earlier call must not be used after another one, since a switch destroys the
    // previous tool, as toolFollowsShapeType checks. Tool has to match the type: the cast
    // otherwise yields null, which the assertion reports only in builds where assertions are on.
    template<class Tool>
    Tool *tool(int type)
    {
        m_canvas->setCurrentShape(type);
        auto *current = qobject_cast<Tool *>(m_canvas->currentTool());
        Q_ASSERT(current);
        return current;
    }

    // A sticky note (movable, unlike strokes and fixed shapes) on the canvas.
    IShape *placeNote(const QRectF &frame)
    {
        // No tool draws this note, so position, size and the finished state are set by hand before
        // the canvas receives it. The move tool tests can then start from a complete shape without
        // any contact events.
        IShape *note = ShapeFactory::instance()->create(VarnixTypes::PostIt, m_canvas.get());
        note->setPosition(frame.topLeft());
        note->setSize(frame.size());
        note->setCurrentState(VarnixTypes::Drawed);
        m_canvas->addShape(note, true);
        return note;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // shapes or settings left on the canvas by another. The pointer types are registered so that
    // signal spies can store them as variants and hand them back through value().
    void init()
    {
        qRegisterMetaType<IShape *>();
        qRegisterMetaType<GroupedShapeItem *>();
        m_canvas = std::make_unique<WhiteboardCanvas>();
        m_canvas->setSize(QSizeF(2000, 1500));
    }

    void cleanup()
    {
        // The canvas goes first, so that deletions scheduled while it is torn down are carried out
        // by the flush and do not reach into the next test.
        m_canvas.reset();
        flushDeletions();
    }

    // Several shape types share one tool class, and both the image type and the none type lead to
    // NoneTool. The class is kept as bytes because it is compared with the name from the tool's
    // meta object.
    void toolFollowsShapeType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("toolClass");
        QTest::newRow("pen") << int(VarnixTypes::Pen) << QByteArray("DrawingTool");
        QTest::newRow("erase selection") << int(VarnixTypes::EraseSelection) << QByteArray("DrawingTool");
        QTest::newRow("move") << int(VarnixTypes::Move) << QByteArray("MoveTool");
        QTest::newRow("selection") << int(VarnixTypes::Selection) << QByteArray("MoveTool");
        QTest::newRow("text") << int(VarnixTypes::Text) << QByteArray("TextTool");
        QTest::newRow("sticky note") << int(VarnixTypes::PostIt) << QByteArray("PostitTool");
        QTest::newRow("image") << int(VarnixTypes::Image) << QByteArray("NoneTool");
        QTest::newRow("none") << int(VarnixTypes::None) << QByteArray("NoneTool");
    }

    void toolFollowsShapeType()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, toolClass);
        // No row uses the ellipse, so every row is a real change of type. The press leaves an
        // action open, which the switch then has to close.
        m_canvas->setCurrentShape(VarnixTypes::Ellipse);
        QPointer<WhiteboardTool> old = m_canvas->currentTool();
        old->pressEvent(QPointF(10, 10), 1, 0);
        QVERIFY(m_canvas->actionInProgress());

        m_canvas->setCurrentShape(type);
        // Nothing has flushed the deferred deletions yet, so the old tool has to be gone by the
        // time setCurrentShape returns.
        QVERIFY(!old);
        QCOMPARE(QByteArray(m_canvas->currentTool()->metaObject()->className()), toolClass);
        // The old tool's open action ended with it.
        QVERIFY(!m_canvas->actionInProgress());
        // The ellipse that was begun but never released must not end up on the canvas.
        QCOMPARE(m_canvas->getShapesNumber(), 0);
    }

    // Pins the limit on simultaneous contacts: a press beyond it is ignored without a warning, and
    // finishing one contact makes room for another.
    void contactLimit()
    {
        auto *drawing = tool<DrawingTool>(VarnixTypes::Pen);
        QCOMPARE(m_canvas->maxDrawings(), quint16(10));
        QSignalSpy started(drawing, &WhiteboardTool::shapeStart);
        testsupport::MessageLog log;
        log.start();
        for (int id = 1; id <= 11; ++id)
            drawing->pressEvent(QPointF(100 * id, 100), quint8(id), 0);
        // Contacts 1 to 10 each start a stroke. Contact 11 exceeds the limit and starts none.
        QCOMPARE(started.size(), 10);
        QVERIFY(log.warnings().isEmpty());

        // Ending contact 3 brings the open strokes from ten to nine, so contact 11, refused a
        // moment ago, is now accepted and the count of started shapes rises from 10 to 11.
        drawing->moveEvent(QPointF(150, 150), 3, 0);
        drawing->releaseEvent(QPointF(150, 150), 3, 0);
        drawing->pressEvent(QPointF(500, 500), 11, 0);
        QCOMPARE(started.size(), 11);
        log.stop();
        QVERIFY(log.warnings().isEmpty());
        // Only contact 3 has been released. The ten strokes still being drawn do not count as
        // shapes of the canvas.
        QCOMPARE(m_canvas->getShapesNumber(), 1);
    }

    // A second press with an id that is still drawing logs a warning and starts neither a shape
    // nor an action. The first stroke carries on and is finished normally by its own move and
    // release.
    void contactAlreadyDrawing()
    {
        auto *drawing = tool<DrawingTool>(VarnixTypes::Pen);
        QSignalSpy started(drawing, &WhiteboardTool::shapeStart);
        QSignalSpy actionStart(drawing, &WhiteboardTool::actionStart);
        drawing->pressEvent(QPointF(100, 100), 4, 0);
        testsupport::MessageLog log;
        log.start();
        drawing->pressEvent(QPointF(300, 300), 4, 0);
        log.stop();
        QCOMPARE(log.warnings().size(), 1);
        // The expected text holds the full signature of pressEvent followed by the contact id, so
        // changing that signature or the wording of the warning also means changing this string.
        QVERIFY2(log.warnings().first().contains(
                     "virtual void DrawingTool::pressEvent(const QPointF &, quint8, qint64) 4 already in use"),
                 qPrintable(log.warnings().first()));
        QCOMPARE(started.size(), 1);
        QCOMPARE(actionStart.size(), 1);

        drawing->moveEvent(QPointF(120, 140), 4, 0);
        drawing->releaseEvent(QPointF(120, 140), 4, 0);
        IShape *stroke = startedShape(started, 0);
        QCOMPARE(m_canvas->shapes(), QList<IShape *>{stroke});
        QCOMPARE(stroke->currentState(), VarnixTypes::Drawed);
    }

    // A pen tap is kept as a stroke, while a rectangle, ellipse or arrow whose start and end
    // coincide is discarded.
    void pressAndRelease_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("kept");
        QTest::newRow("pen") << int(VarnixTypes::Pen) << true;
        QTest::newRow("rectangle") << int(VarnixTypes::Rectangle) << false;
        QTest::newRow("ellipse") << int(VarnixTypes::Ellipse) << false;
        QTest::newRow("arrow") << int(VarnixTypes::Arrow) << false;
    }

    // No move in between: the press point twice.
    void pressAndRelease()
    {
        QFETCH(int, type);
        QFETCH(bool, kept);
        auto *drawing = tool<DrawingTool>(type);
        QSignalSpy started(drawing, &WhiteboardTool::shapeStart);
        QSignalSpy ended(drawing, &WhiteboardTool::shapeEnd);
        QSignalSpy actionStart(drawing, &WhiteboardTool::actionStart);
        QSignalSpy actionEnd(drawing, &WhiteboardTool::actionEnd);
        QSignalSpy locked(m_canvas->api(), &VarnixAPIImpl::lockUndoRedo);
        QSignalSpy unlocked(m_canvas->api(), &VarnixAPIImpl::unlockUndoRedo);
        testsupport::MessageLog log;
        log.start();
        drawing->pressEvent(QPointF(400, 300), 2, 0);
        QVERIFY(m_canvas->actionInProgress());
        // A QPointer, because in the rows that are not kept the shape is deleted and the check
        // below relies on the pointer turning null.
        QPointer<IShape> shape = startedShape(started, 0);
        drawing->releaseEvent(QPointF(400, 300), 2, 0);
        log.stop();
        // A discarded shape may still be waiting for its deferred deletion, so the flush has to
        // come before the pointer is checked.
        flushDeletions();

        // The action and the undo lock stay balanced whether or not the shape survives: one start
        // with one end, one lock with one unlock. Only the shapeEnd signal depends on the outcome.
        QCOMPARE(actionStart.size(), 1);
        QCOMPARE(actionEnd.size(), 1);
        QCOMPARE(locked.size(), 1);
        QCOMPARE(unlocked.size(), 1);
        QVERIFY(!m_canvas->actionInProgress());
        QCOMPARE(bool(shape), kept);
        QCOMPARE(ended.size(), kept ? 1 : 0);
        QCOMPARE(m_canvas->getShapesNumber(), kept ? 1 : 0);
        if (kept) {
            QVERIFY(log.warnings().isEmpty());
        } else {
            QCOMPARE(log.warnings().size(), 1);
            // The shape's id stands in the middle of the message and differs from run to run, so
            // only the text on either side of it is matched.
            QVERIFY2(log.warnings().first().contains("Shape with id") &&
                         log.warnings().first().endsWith(" is not valid"),
                     qPrintable(log.warnings().first()));
        }
    }

    // Overlapping contacts share one action: it starts with the first press and ends with the last
    // release, however many strokes are drawn in between.
    void twoContactsOneAction()
    {
        auto *drawing = tool<DrawingTool>(VarnixTypes::Pen);
        QSignalSpy actionStart(drawing, &WhiteboardTool::actionStart);
        QSignalSpy actionEnd(drawing, &WhiteboardTool::actionEnd);
        drawing->pressEvent(QPointF(100, 100), 1, 0);
        drawing->pressEvent(QPointF(600, 100), 2, 0);
        drawing->moveEvent(QPointF(150, 150), 1, 0);
        drawing->moveEvent(QPointF(650, 150), 2, 0);
        drawing->releaseEvent(QPointF(150, 150), 1, 0);
        // Contact 2 is still down, so the release of contact 1 must not end the action.
        QCOMPARE(actionEnd.size(), 0);
        drawing->releaseEvent(QPointF(650, 150), 2, 0);
        QCOMPARE(actionStart.size(), 1);
        QCOMPARE(actionEnd.size(), 1);
        QCOMPARE(m_canvas->getShapesNumber(), 2);
        // A release of a contact that draws nothing changes nothing more.
        drawing->releaseEvent(QPointF(), 7, 0);
        QCOMPARE(actionEnd.size(), 1);
    }

    // Resetting the tool with two strokes open reports each stroke once through shapeReset, ends
    // the shared action once and leaves nothing on the canvas.
    void resetMidStroke()
    {
        auto *drawing = tool<DrawingTool>(VarnixTypes::Pen);
        QSignalSpy started(drawing, &WhiteboardTool::shapeStart);
        QSignalSpy resets(drawing, &WhiteboardTool::shapeReset);
        QSignalSpy actionEnd(drawing, &WhiteboardTool::actionEnd);
        drawing->pressEvent(QPointF(100, 100), 1, 0);
        drawing->pressEvent(QPointF(600, 100), 2, 0);
        drawing->moveEvent(QPointF(150, 150), 1, 0);
        QPointer<IShape> first = startedShape(started, 0);
        QPointer<IShape> second = startedShape(started, 1);
        // The ids are copied while both shapes are alive, because shapeReset carries an id and not
        // a pointer. Sets are compared so that the test does not depend on the order in which the
        // strokes are reset.
        const QSet<QByteArray> ids{first->id(), second->id()};

        drawing->reset();
        QCOMPARE(resets.size(), 2);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE((QSet<QByteArray>{resets.at(0).at(0).toByteArray(), resets.at(1).at(0).toByteArray()}), ids);
        QCOMPARE(actionEnd.size(), 1);
        QVERIFY(!drawing->isActive());
        flushDeletions();
        QVERIFY(!first && !second);
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QVERIFY(!m_canvas->actionInProgress());
    }

    // The stylus row reaches the eraser through the canvas's separate eraser tool, so its type
    // column goes unused. Its invalid colour means that the brush is not compared for that row.
    void eraserLook_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("stylus");
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("brush");
        QColor halfBlack(Qt::black);
        // Qt counts alpha from 0 to 255, so 50 is roughly one fifth opaque. Colour equality
        // includes alpha, so the brush has to match in this as well.
        halfBlack.setAlpha(50);
        QTest::newRow("eraser") << int(VarnixTypes::Eraser) << false << 72 << QColor(Qt::green);
        QTest::newRow("stylus eraser") << int(VarnixTypes::Pen) << true << 72 << QColor();
        QTest::newRow("erase selection") << int(VarnixTypes::EraseSelection) << false << 2 << halfBlack;
    }

    // Whatever the canvas's colours and width.
    void eraserLook()
    {
        QFETCH(int, type);
        QFETCH(bool, stylus);
        QFETCH(int, width);
        QFETCH(QColor, brush);
        // These values differ from every expected line colour and width, so a tool that took over
        // the canvas's settings would fail. The green brush is the exception: the plain eraser row
        // expects exactly that colour.
        m_canvas->setLineColor(Qt::red);
        m_canvas->setLineWidth(12);
        m_canvas->setBrushColor(Qt::green);
        auto *drawing = stylus ? m_canvas->eraserTool() : tool<DrawingTool>(type);
        QSignalSpy started(drawing, &WhiteboardTool::shapeStart);
        if (stylus)
            drawing->pressEventForEraser(QPointF(700, 600), 1, 0);
        else
            drawing->pressEvent(QPointF(700, 600), 1, 0);
        IShape *shape = startedShape(started, 0);
        QCOMPARE(shape->type(), stylus ? VarnixTypes::Eraser : VarnixTypes::ShapeType(type));
        // rgb() leaves alpha out of the comparison. The transparency is checked through alphaLevel
        // below.
        QCOMPARE(shape->lineColor().rgb(), QColor(Qt::black).rgb());
        QCOMPARE(shape->lineWidth(), width);
        QCOMPARE(shape->alphaLevel(), 50);
        if (brush.isValid())
            QCOMPARE(shape->brushColor(), brush);
        // The stylus eraser starts with a frame of 1000 by 1000 centred on the press: 700 - 500 =
        // 200 and 600 - 500 = 100 give its top left corner.
        if (stylus)
            QCOMPARE(QRectF(shape->position(), shape->size()), QRectF(200, 100, 1000, 1000));
        // The contact was never released, so the reset ends the open stroke before the canvas is
        // torn down.
        drawing->reset();
    }

    void penFrameWithoutDrawingItem()
    {
        auto *drawing = tool<DrawingTool>(VarnixTypes::Pen);
        QSignalSpy started(drawing, &WhiteboardTool::shapeStart);
        drawing->pressEvent(QPointF(300, 400), 1, 0);
        IShape *shape = startedShape(started, 0);
        // The new stroke's frame is 144 wide and high and centred on the press, which puts its
        // corner at 300 - 72 = 228 and 400 - 72 = 328. With no drawing item available, the shape
        // itself has to be visible while it is drawn.
        QCOMPARE(QRectF(shape->position(), shape->size()), QRectF(228, 328, 144, 144));
        QVERIFY(shape->isVisible());
        drawing->reset();
    }

    // A pooled drawing item shows the stroke while it is drawn and goes back afterwards.
    void drawingItemPool()
    {
        m_canvas->createCanvasSurface(1);
        // Taking the item out and putting it straight back gives the test a pointer to compare
        // with, while leaving the pool filled for the tool.
        IShape *item = m_canvas->getDrawingItem();
        m_canvas->storeDrawingItem(item);
        auto *drawing = tool<DrawingTool>(VarnixTypes::Pen);
        QSignalSpy started(drawing, &WhiteboardTool::shapeStart);
        drawing->pressEvent(QPointF(300, 400), 1, 0);
        IShape *shape = startedShape(started, 0);
        QVERIFY(item->isVisible());
        QVERIFY(!shape->isVisible());
        // The stroke holds the only item, so the pool has nothing more to hand out and returns
        // null.
        QVERIFY(!m_canvas->getDrawingItem());
        drawing->moveEvent(QPointF(350, 450), 1, 0);
        drawing->releaseEvent(QPointF(350, 450), 1, 0);
        QVERIFY(!item->isVisible());
        // Getting the very same item back shows that the release returned it to the pool.
        QCOMPARE(m_canvas->getDrawingItem(), item);
    }

    // While a text editor is open, a press only closes it. No box is started, and the release that
    // follows adds none either.
    void textToolEditorOpen()
    {
        auto *text = tool<TextTool>(VarnixTypes::Text);
        QSignalSpy started(text, &WhiteboardTool::shapeStart);
        m_canvas->setTextEditorActive(true);
        text->pressEvent(QPointF(100, 100), 1, 0);
        QVERIFY(!m_canvas->textEditorActive());
        QCOMPARE(started.size(), 0);
        text->releaseEvent(QPointF(100, 100), 1, 0);
        QCOMPARE(m_canvas->getShapesNumber(), 0);
    }

    // An invalid drawn size leaves the box as the tool made it. The small and tall rows differ
    // only in height, so height alone decides here: 150 by 150 is replaced by the default of 450
    // by 60, while 150 by 300 is kept.
    void textToolSizes_data()
    {
        QTest::addColumn<QSizeF>("drawn");
        QTest::addColumn<QSizeF>("kept");
        QTest::newRow("default") << QSizeF() << QSizeF(450, 60);
        QTest::newRow("small") << QSizeF(150, 150) << QSizeF(450, 60);
        QTest::newRow("tall") << QSizeF(150, 300) << QSizeF(150, 300);
    }

    void textToolSizes()
    {
        QFETCH(QSizeF, drawn);
        QFETCH(QSizeF, kept);
        auto *text = tool<TextTool>(VarnixTypes::Text);
        QSignalSpy started(text, &WhiteboardTool::shapeStart);
        QSignalSpy ended(text, &WhiteboardTool::shapeEnd);
        text->pressEvent(QPointF(100, 100), 1, 0);
        // A second contact makes nothing while the first holds a box.
        text->pressEvent(QPointF(800, 800), 2, 0);
        QCOMPARE(started.size(), 1);
        IShape *shape = startedShape(started, 0);
        QCOMPARE(shape->position(), QPointF(100, 100));
        // A default constructed QSizeF is invalid, which is how the first row skips this step. The
        // size is set directly on the shape instead of through move events, so the test covers
        // just what the release makes of it.
        if (drawn.isValid())
            shape->setSize(drawn);
        text->releaseEvent(QPointF(100, 100), 1, 0);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(shape->size(), kept);
        QCOMPARE(shape->currentState(), VarnixTypes::Drawed);
        QCOMPARE(m_canvas->shapes(), QList<IShape *>{shape});
        // Text boxes stay items of their own.
        QVERIFY(shape->isVisible());
    }

    // Presses create nothing. The note appears when the last contact is lifted, with its top left
    // corner at that release point, (510, 520), and not where either contact went down. It starts
    // and ends within that one release.
    void stickyNoteAtLastRelease()
    {
        auto *postit = tool<PostitTool>(VarnixTypes::PostIt);
        QSignalSpy started(postit, &WhiteboardTool::shapeStart);
        QSignalSpy ended(postit, &WhiteboardTool::shapeEnd);
        postit->pressEvent(QPointF(100, 100), 1, 0);
        postit->pressEvent(QPointF(500, 500), 2, 0);
        postit->releaseEvent(QPointF(120, 130), 1, 0);
        QCOMPARE(started.size(), 0);
        postit->releaseEvent(QPointF(510, 520), 2, 0);
        QCOMPARE(started.size(), 1);
        QCOMPARE(ended.size(), 1);
        IShape *note = startedShape(started, 0);
        QCOMPARE(QRectF(note->position(), note->size()), QRectF(510, 520, 300, 300));
        QCOMPARE(note->model()->backgroundColor().name(), QStringLiteral("#ffe401"));
        QCOMPARE(note->currentState(), VarnixTypes::Drawed);
        QCOMPARE(m_canvas->shapes(), QList<IShape *>{note});
    }

    // The one-shot path of a remote drawer ends the tool with its shape.
    void oneShotToolEndsItself()
    {
        // The test never deletes this tool. It is made directly and not through setCurrentShape,
        // so it is not the canvas's current tool, and ending its shape has to schedule its
        // deletion.
        QPointer<DrawingTool> drawing = new DrawingTool(m_canvas.get(), m_canvas.get());
        IShape *line = ShapeFactory::instance()->create(VarnixTypes::Line, m_canvas.get());
        drawing->addShapeOnPosition(line, QPointF(100, 100));
        drawing->addPoint(QPointF(300, 200));
        drawing->endShape(QPointF(300, 200), false);
        QCOMPARE(m_canvas->shapes(), QList<IShape *>{line});
        QCOMPARE(line->currentState(), VarnixTypes::Drawed);
        // The tool must outlive the endShape call and disappear only with the flush, which shows
        // that the deletion is deferred and not immediate.
        QVERIFY(drawing);
        flushDeletions();
        QVERIFY(!drawing);
    }

    // The band runs from (50, 50) to (500, 300). It encloses the first two notes, which end at
    // (200, 200) and (450, 260), and misses the third at (1000, 1000), so exactly two are grouped.
    void bandOverTwoShapes()
    {
        IShape *a = placeNote(QRectF(100, 100, 100, 100));
        IShape *b = placeNote(QRectF(300, 150, 150, 110));
        placeNote(QRectF(1000, 1000, 100, 100));
        QVERIFY(a && b);
        QCOMPARE(m_canvas->getShapesNumber(), 3);
        auto *move = tool<MoveTool>(VarnixTypes::Move);
        QSignalSpy selection(move, &MoveTool::selectionChanged);
        QSignalSpy actionStart(move, &WhiteboardTool::actionStart);
        QSignalSpy actionEnd(move, &WhiteboardTool::actionEnd);
        move->pressEvent(QPointF(50, 50), 1, 0);
        move->moveEvent(QPointF(500, 300), 1, 0);
        // Shapes are marked as selected while the band is still being dragged, before the release
        // forms the group.
        QCOMPARE(a->currentState(), VarnixTypes::Selected);
        move->releaseEvent(QPointF(500, 300), 1, 0);

        GroupedShapeItem *group = move->group();
        QVERIFY(group);
        QCOMPARE(selection.last().at(0).value<GroupedShapeItem *>(), group);
        QCOMPARE(group->getShapesGrouped().size(), 2);
        QCOMPARE(QRectF(group->position(), group->size()),
                 move->boundingShapesRect({a, b}));
        // The action opened by the press stays open as long as the group exists. It ends further
        // down, once the last member has been deleted.
        QCOMPARE(actionStart.size(), 1);
        QCOMPARE(actionEnd.size(), 0);

        // Colours reach the members only.
        const QColor groupColour = group->lineColor();
        m_canvas->setLineColor(Qt::blue);
        QCOMPARE(a->lineColor(), QColor(Qt::blue));
        QCOMPARE(b->lineColor(), QColor(Qt::blue));
        QCOMPARE(group->lineColor(), groupColour);

        // Deleting members shrinks the frame; the last leaves nothing.
        const QRectF bFrame = move->boundingShapesRect({b});
        m_canvas->deleteItems({a}, true);
        QCOMPARE(QRectF(group->position(), group->size()), bFrame);
        m_canvas->deleteItems({b}, true);
        QCOMPARE(group->size(), QSizeF(0, 0));
        QCOMPARE(actionEnd.size(), 1);
    }

    // A band around a single note makes no group. The note itself becomes the selected shape, and
    // selectionChanged reports a null group.
    void bandOverOneShape()
    {
        IShape *a = placeNote(QRectF(100, 100, 100, 100));
        auto *move = tool<MoveTool>(VarnixTypes::Move);
        QSignalSpy selection(move, &MoveTool::selectionChanged);
        QSignalSpy actionEnd(move, &WhiteboardTool::actionEnd);
        move->pressEvent(QPointF(50, 50), 1, 0);
        move->moveEvent(QPointF(300, 300), 1, 0);
        move->releaseEvent(QPointF(300, 300), 1, 0);
        QVERIFY(!move->group());
        QCOMPARE(move->selectedShape(), a);
        QVERIFY(!selection.isEmpty());
        QCOMPARE(selection.last().at(0).value<GroupedShapeItem *>(), nullptr);
        QCOMPARE(actionEnd.size(), 0);

        // The action is still open after the band is released. Clicking and releasing the selected
        // note through the canvas is what finally closes it.
        m_canvas->shapeClicked(a);
        m_canvas->shapeReleased(a);
        QCOMPARE(actionEnd.size(), 1);
    }

    // The band from (600, 600) to (800, 800) misses the note, which ends at (200, 200). With
    // nothing selected there is no reason to hold the action open, so the release closes it.
    void bandOverNothing()
    {
        placeNote(QRectF(100, 100, 100, 100));
        auto *move = tool<MoveTool>(VarnixTypes::Move);
        QSignalSpy selection(move, &MoveTool::selectionChanged);
        QSignalSpy actionStart(move, &WhiteboardTool::actionStart);
        QSignalSpy actionEnd(move, &WhiteboardTool::actionEnd);
        testsupport::MessageLog log;
        log.start();
        move->pressEvent(QPointF(600, 600), 1, 0);
        move->moveEvent(QPointF(800, 800), 1, 0);
        move->releaseEvent(QPointF(800, 800), 1, 0);
        log.stop();
        QVERIFY(log.contains("DELETING CURRENT SELECTION"));
        QVERIFY(!move->group());
        QVERIFY(!move->selectedShape());
        QCOMPARE(selection.last().at(0).value<GroupedShapeItem *>(), nullptr);
        QCOMPARE(actionStart.size(), 1);
        QCOMPARE(actionEnd.size(), 1);
    }

    void removeSelectionDeletesMembers()
    {
        IShape *a = placeNote(QRectF(100, 100, 100, 100));
        IShape *b = placeNote(QRectF(300, 150, 150, 110));
        QVERIFY(a && b);
        auto *move = tool<MoveTool>(VarnixTypes::Move);
        QSignalSpy actionEnd(move, &WhiteboardTool::actionEnd);
        QSignalSpy removed(m_canvas->api(), &VarnixAPIImpl::multipleShapesRemoved);
        move->pressEvent(QPointF(50, 50), 1, 0);
        // No move event comes before this release, so the tool has to take the far corner of the
        // band from the release point itself.
        move->releaseEvent(QPointF(500, 300), 1, 0);
        QVERIFY(move->group());
        m_canvas->removeCurrentSelection();
        QVERIFY(!move->group());
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        // Both members are reported in a single multipleShapesRemoved signal, and the action that
        // the selection held open ends with the removal.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(actionEnd.size(), 1);
    }
};

// The moc include below has to stay, and after the class, because a Q_OBJECT class defined in a
// source file needs its generated code compiled into that same file.
QTEST_MAIN(TestTools)
#include "tst_tools.moc"
