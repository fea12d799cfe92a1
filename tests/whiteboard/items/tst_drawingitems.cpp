/*
 * Builds finished shapes without a window and checks how they answer to points, state changes and
 * drawing. fixedShape() sets start and end directly on the model, while penStroke() feeds points
 * through the item, as input does, and then ends the stroke. Hit points are given in the item's
 * own frame; a pen stroke's frame may start away from the board's origin, so board points have the
 * model's position subtracted first. Drawing is checked by stroking and triangulating the same
 * path separately and comparing vertex counts.
 */
#include "whiteboard/items/PenItem.h"
#include "whiteboard/items/ShapeLeaves.h"
#include "whiteboard/model/NoiseReductionSmooth.h"

#include <QPainterPathStroker>
#include <QSGFlatColorMaterial>
#include <QtGui/private/qtriangulator_p.h>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A fixed-shape item of the kind with its own model, placed and drawn from start to end
// in its own frame.
template<class Item>
std::unique_ptr<Item> fixedShape(const QPointF &start, const QPointF &end, const QColor &brush = Qt::transparent,
                                 VarnixTypes::ShapeState state = VarnixTypes::Drawed)
{
    // Built without a parent or a model, so initModel() has to supply the model and
    // setConnections() has to come before the changes that the item should follow.
    auto item = std::make_unique<Item>(nullptr, nullptr);
    item->initModel();
    item->setConnections();
    auto *model = static_cast<FixedShapeModel *>(item->model());
    model->setPosition(QPointF(0, 0));
    // The larger coordinate counts on either axis, so a shape drawn backwards gets a frame that
    // holds it too. From (36, 36) to (236, 136) the frame is 272 by 172.
    model->setSize(QSizeF(std::max(start.x(), end.x()) + 36, std::max(start.y(), end.y()) + 36));
    model->setStartPoint(start);
    model->setEndPoint(end);
    model->setBrushColor(brush);
    model->setLineWidth(6);
    model->setCurrentState(state);
    return item;
}

// Runs a whole stroke through the item: points, end, then the drawn state. The position is set
// before the first point so that the points are board coordinates; endShape() may leave the frame
// elsewhere, and callers read it from the model.
std::unique_ptr<PenItem> penStroke(const QVector<QPointF> &points, int width = 6)
{
    auto item = std::make_unique<PenItem>();
    item->initModel();
    item->setConnections();
    item->setLineWidth(width);
    item->setBrushColor(Qt::transparent);
    item->model()->setPosition(QPointF(0, 0));
    for (const QPointF &point : points)
        item->addPoint(point);
    item->endShape();
    item->setCurrentState(VarnixTypes::Drawed);
    return item;
}

PenModel *penModel(IShape &item)
{
    // The cast is unchecked: pass an item whose model is a PenModel and has already been created.
    return static_cast<PenModel *>(item.model());
}

// The triangles of path stroked as the items do it.
int strokeVertices(const QPainterPath &path, int width, bool round)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
    // The triangulator returns a flat list of x and y values, so half its length is the number of
    // vertices.
    return qTriangulate(stroker.createStroke(path), QTransform(), 1.0, false).vertices.size() / 2;
}

} // namespace

// The middle layer of line, arrow, ellipse, rectangle and pen items: what hits them
// (the object eraser deletes what it hits), when they are valid, and the pen item's
// input and scene-graph nodes.
class TestDrawingItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineHits_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("hit");

        const QPointF s(36, 36), e(236, 136);
        QTest::newRow("on the line") << s << e << QPointF(136, 86) << -1 << true;
        // The line passes (136, 86), 35 above this point. Half of 72 is 36 and reaches it, while
        // half of the 30 in the next row is 15 and does not; the row after that is 9 away and is
        // hit.
        QTest::newRow("press square of 72 reaches") << s << e << QPointF(136, 121) << -1 << true;
        QTest::newRow("eraser of 30 does not") << s << e << QPointF(136, 121) << 30 << false;
        QTest::newRow("eraser of 30 nearer") << s << e << QPointF(136, 95) << 30 << true;
        // The point lies 36 before the start on both axes, out of reach of the 15 on each side.
        QTest::newRow("beyond the start") << s << e << QPointF(0, 0) << 30 << false;
        // Lines along an axis are walked to their end too.
        QTest::newRow("horizontal, near its end") << s << QPointF(236, 36) << QPointF(236, 40) << 30 << true;
        QTest::newRow("horizontal, beyond its end") << s << QPointF(236, 36) << QPointF(266, 36) << 30 << false;
        QTest::newRow("vertical, near its end") << s << QPointF(36, 236) << QPointF(40, 230) << 10 << true;
        // With start and end equal there is no direction to walk along, but the single point must
        // still be hit.
        QTest::newRow("no length, at its point") << s << s << QPointF(40, 40) << 30 << true;
        QTest::newRow("no length, beside it") << s << s << QPointF(80, 36) << 30 << false;
    }

    void lineHits()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(QPointF, point);
        QFETCH(int, size);
        QFETCH(bool, hit);
        QCOMPARE(fixedShape<LineItem>(start, end)->isInHitArea(point, size), hit);
        // The arrow is hit as its line is.
        QCOMPARE(fixedShape<ArrowItem>(start, end)->isInHitArea(point, size), hit);
    }

    void selectedShapesAreHitInTheirBounds()
    {
        // The frame is 236 + 36 = 272 wide. The point at x = 250 is inside it though far from the
        // line, and the one at x = 300 misses even with 15 of reach to the left.
        const auto line = fixedShape<LineItem>({36, 36}, {236, 136}, Qt::transparent, VarnixTypes::Selected);
        QVERIFY(line->isInHitArea(QPointF(250, 10), 30));
        QVERIFY(!line->isInHitArea(QPointF(300, 10), 30));
        const auto pen = penStroke({{10, 10}, {20, 10}, {30, 10}});
        pen->setCurrentState(VarnixTypes::Selected);
        QVERIFY(pen->isInHitArea(QPointF(40, 50), 1));
        QVERIFY(!pen->isInHitArea(QPointF(100, 50), 1));
    }

    void ellipseHits_data()
    {
        QTest::addColumn<QColor>("brush");
        QTest::addColumn<int>("state");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("hit");
        const int drawn = VarnixTypes::Drawed;
        const QColor hollow(Qt::transparent);
        // The ellipse in the rectangle (0, 0) to (200, 100).
        QTest::newRow("hollow, centre") << hollow << drawn << QPointF(100, 50) << 30 << false;
        // Even the wider press square does not reach the outline, which is 50 away at its nearest.
        QTest::newRow("hollow, press at the centre") << hollow << drawn << QPointF(100, 50) << -1 << false;
        QTest::newRow("hollow, outline") << hollow << drawn << QPointF(200, 50) << 30 << true;
        QTest::newRow("hollow, top") << hollow << drawn << QPointF(100, 0) << 30 << true;
        QTest::newRow("filled, centre") << QColor(Qt::red) << drawn << QPointF(100, 50) << 30 << true;
        // A square of 10 around (5, 5) ends at (10, 10), where (90/100)² + (40/50)² = 1.45 is
        // still more than 1 and so outside the ellipse.
        QTest::newRow("filled, corner outside") << QColor(Qt::red) << drawn << QPointF(5, 5) << 10 << false;
        QTest::newRow("selected, centre") << hollow << int(VarnixTypes::Selected) << QPointF(100, 50) << 30 << true;
    }

    void ellipseHits()
    {
        QFETCH(QColor, brush);
        QFETCH(int, state);
        QFETCH(QPointF, point);
        QFETCH(int, size);
        QFETCH(bool, hit);
        // The table carries the state as an int, which spares the column a meta-type of its own.
        const auto item = fixedShape<EllipseItem>({0, 0}, {200, 100}, brush, VarnixTypes::ShapeState(state));
        QCOMPARE(item->isInHitArea(point, size), hit);
    }

    void ellipseOutlineFollowsAPinch()
    {
        const auto item = fixedShape<EllipseItem>({0, 0}, {200, 100});
        // Asked before the pinch as well, so that an outline kept from this first question would
        // show up as stale afterwards.
        QVERIFY(item->isInHitArea(QPointF(200, 50), 30));
        // Scaling by 2 moves the end from (200, 100) to (400, 200) and the rightmost outline point
        // from (200, 50) to (400, 100). The old point is then inside the hollow ellipse, 50 below
        // its top, and is no longer hit.
        item->pinchFinished(2, 0, true);
        QCOMPARE(static_cast<FixedShapeModel *>(item->model())->endPoint(), QPointF(400, 200));
        QVERIFY(item->isInHitArea(QPointF(400, 100), 30));
        QVERIFY(!item->isInHitArea(QPointF(200, 50), 30));
    }

    void rectangleHits_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QColor>("brush");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("hit");
        const QPointF s(0, 0), e(200, 100);
        const QColor hollow(Qt::transparent);
        QTest::newRow("hollow, from inside") << s << e << hollow << QPointF(100, 50) << 30 << false;
        QTest::newRow("hollow, on its outline") << s << e << hollow << QPointF(0, 50) << 30 << true;
        // The right side is 30 away: a press reaches it, whereas an eraser of 30 would extend 15.
        QTest::newRow("hollow, press near the outline") << s << e << hollow << QPointF(170, 50) << -1 << true;
        QTest::newRow("hollow, outside") << s << e << hollow << QPointF(-50, 50) << 30 << false;
        QTest::newRow("filled, inside") << s << e << QColor(Qt::red) << QPointF(100, 50) << 30 << true;
        // Start and end are swapped, so the sides must not depend on the direction of drawing.
        QTest::newRow("drawn backwards") << e << s << hollow << QPointF(200, 80) << 30 << true;
        QTest::newRow("no width, on its line") << QPointF(50, 0) << QPointF(50, 100) << hollow << QPointF(50, 50) << 30
                                               << true;
        QTest::newRow("no width, beside it") << QPointF(50, 0) << QPointF(50, 100) << hollow << QPointF(80, 50) << 30
                                             << false;
        // The same point 30 beside the line that the eraser of 30 misses; the press square is wide
        // enough.
        QTest::newRow("no width, pressed beside it") << QPointF(50, 0) << QPointF(50, 100) << hollow << QPointF(80, 50)
                                                     << -1 << true;
    }

    // The row with a hollow rectangle and a point at its centre is asked in two states: a miss
    // while drawn and a hit while selected, with nothing else changed.
    void rectangleHits()
    {
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        QFETCH(QColor, brush);
        QFETCH(QPointF, point);
        QFETCH(int, size);
        QFETCH(bool, hit);
        QCOMPARE(fixedShape<RectangleItem>(start, end, brush)->isInHitArea(point, size), hit);
        // While selected a rectangle is hit anywhere inside.
        if (start == QPointF(0, 0) && point == QPointF(100, 50))
            QVERIFY(fixedShape<RectangleItem>(start, end, brush, VarnixTypes::Selected)->isInHitArea(point, size));
    }

    void arrowHead_data()
    {
        QTest::addColumn<QPointF>("end");
        QTest::newRow("horizontal") << QPointF(100, 0);
        QTest::newRow("pointing up") << QPointF(0, -80);
        QTest::newRow("pointing down and left") << QPointF(-30, 40);
    }

    void arrowHead()
    {
        QFETCH(QPointF, end);
        const auto item = fixedShape<ArrowItem>({0, 0}, end);
        QPainterPath head;
        // Yields a closed triangle: a move to the first base corner, lines to the tip and the
        // second corner, and a line back to the first. That makes four elements, the last equal to
        // the first.
        item->_createPath(head);
        QCOMPARE(head.elementCount(), 4);
        const QPointF p1 = head.elementAt(0);
        const QPointF tip = head.elementAt(1);
        const QPointF p2 = head.elementAt(2);
        QCOMPARE(tip, end);
        QCOMPARE(QPointF(head.elementAt(3)), p1);
        // An equilateral triangle of side 6 + 10.
        QCOMPARE(QLineF(p1, tip).length(), 16.0);
        QCOMPARE(QLineF(p2, tip).length(), 16.0);
        QCOMPARE(QLineF(p1, p2).length(), 16.0);
        if (end == QPointF(100, 0)) {
            // The height of an equilateral triangle of side 16 is 8 times the root of 3, about
            // 13.86, so the base lies at x = 86.14 with its corners 8 above and below the shaft.
            QCOMPARE(p1, QPointF(100 - 8 * std::sqrt(3.0), -8));
            QCOMPARE(p2, QPointF(100 - 8 * std::sqrt(3.0), 8));
        }
        // Behind the tip.
        QVERIFY(QLineF(QPointF(0, 0), p1).length() < QLineF(QPointF(0, 0), end).length());
    }

    // Equal ends give no direction in which a head could point, so the path must stay empty rather
    // than hold a triangle of meaningless coordinates.
    void arrowOfNoLengthHasNoHead()
    {
        const auto item = fixedShape<ArrowItem>({50, 50}, {50, 50});
        QPainterPath head;
        item->_createPath(head);
        QCOMPARE(head.elementCount(), 0);
    }

    void validity()
    {
        auto line = std::make_unique<LineItem>();
        line->initModel();
        line->setConnections();
        line->addPoint(QPointF(10, 10));
        // A line of no length is not valid; one unit of difference on a single axis, as added
        // below, makes it so.
        line->addPoint(QPointF(10, 10));
        QVERIFY(!line->isValid());
        line->addPoint(QPointF(11, 10));
        QVERIFY(line->isValid());
        QVERIFY(!line->isMovable());

        // The pen item's frame is fixed: valid without points.
        PenItem pen;
        pen.initModel();
        QVERIFY(pen.isValid());
        // An item whose frame may grow needs a point.
        PenShapeItem growing;
        growing.initModel();
        QVERIFY(!growing.isValid());
        growing.model()->addPoint(QPointF(1, 1));
        QVERIFY(growing.isValid());
        QVERIFY(!growing.isMovable());
    }

    void penSquares()
    {
        const auto pen = penStroke({{0, 0}, {150, 0}, {300, 0}});
        // The squares are centred on the point, and their sides fit twice the size plus 20: 30
        // gives 80 and 4 gives 28. Without a size the side of 32 fits the stroke's width of 6 in
        // the same way.
        QCOMPARE(pen->pressArea(QPointF(100, 100)), QRectF(84, 84, 32, 32));
        QCOMPARE(pen->pressArea(QPointF(100, 100), 30), QRectF(60, 60, 80, 80));
        QCOMPARE(pen->pressArea(QPointF(100, 100), 4), QRectF(86, 86, 28, 28));
        // The stroke along y = 0 on the board; its item sits where its frame begins.
        const QPointF frame = pen->model()->position();
        // Half of 32 is 16, so a point 15 below the stroke hits and one 17 below does not. With a
        // size of 30 the half is 40, which puts the limit between 39 and 41.
        QVERIFY(pen->isInHitArea(QPointF(150, 15) - frame));
        QVERIFY(!pen->isInHitArea(QPointF(150, 17) - frame));
        QVERIFY(pen->isInHitArea(QPointF(150, 39) - frame, 30));
        QVERIFY(!pen->isInHitArea(QPointF(150, 41) - frame, 30));
    }

    // Hits are found at samples along the path, not by exact intersection. The step is the side of
    // the press square over the path's length, here 32 / 100 = 0.32, and the path's end is tested
    // besides.
    void penSamples_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        // Path (0, 0) -> (60, 80), 100 long, press square 32: samples at t = 0, 0.32,
        // 0.64 and 0.96, that is (0, 0), (19.2, 25.6), (38.4, 51.2), (57.6, 76.8).
        QTest::newRow("only the sample at 0.96") << QPointF(43, 77) << true;
        QTest::newRow("only the sample at 0.32") << QPointF(10, 40) << true;
        // The square covers x 43.2 to 75.2 and y 39.6 to 71.6. The line runs through it at (48,
        // 64), yet the sample at 0.64 is left of it and the one at 0.96 below it.
        QTest::newRow("across the line between two samples") << QPointF(59.2, 55.6) << false;
        // The square begins exactly at (60, 80), so the end touches its corner, and the edge
        // counts as inside.
        QTest::newRow("the end element") << QPointF(76, 96) << true;
    }

    void penSamples()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        const auto pen = penStroke({{0, 0}, {50, 0}, {100, 0}});
        penModel(*pen)->path();
        // Takes the place of the stroke's own path, so that the sample positions are exact and do
        // not depend on the smoothing.
        QPainterPath path(QPointF(0, 0));
        path.lineTo(60, 80);
        penModel(*pen)->path().setPainterPath(path);
        QCOMPARE(pen->isInHitArea(point), hit);
    }

    void penInput()
    {
        PenItem item;
        item.initModel();
        item.setConnections();
        item.model()->setPosition(QPointF(0, 0));
        // The very first point is taken whatever it is; repeats are not.
        item.addPoint(QPointF(0, 0));
        item.addPoint(QPointF(0, 0));
        // A difference of 1e-13 is too small to make a new point.
        item.addPoint(QPointF(0, 1e-13));
        QCOMPARE(penModel(item)->points().size(), 1);

        // A stroke whose points are all equal keeps one, and ends with a dot.
        QSignalSpy ended(&item, &IShape::shapeEnded);
        item.endShape();
        QCOMPARE(ended.count(), 1);
        // The path ends at (28, 28) in a frame that starts at (-27, -27), which is (1, 1) on the
        // board. The dot is thus a step of one unit on each axis away from the single point.
        QCOMPARE(item.model()->position(), QPointF(-27, -27));
        const QPainterPath path = penModel(item)->path().painterPath();
        QCOMPARE(path.currentPosition(), QPointF(28, 28));

        // An ended stroke still takes points. The count of 2 also shows that the dot was drawn
        // without being stored as a point.
        item.addPoint(QPointF(5, 5));
        QCOMPARE(penModel(item)->points().size(), 2);
    }

    void renderShapeGetsThePointsToo()
    {
        PenItem item;
        item.initModel();
        item.model()->setPosition(QPointF(0, 0));
        PenItem companion;
        companion.initModel();
        companion.model()->setPosition(QPointF(0, 0));
        item.setRenderShape(&companion);
        item.addPoint(QPointF(3, 4));
        QCOMPARE(penModel(item)->points().size(), 1);
        QCOMPARE(penModel(companion)->points().size(), 1);
        // The companion is handed out once: the next call gives nullptr, so a caller has to keep
        // the first result.
        QCOMPARE(item.renderShape(), &companion);
        QCOMPARE(item.renderShape(), static_cast<IShape *>(nullptr));
        item.cleanShape();
        QVERIFY(penModel(item)->points().isEmpty());
    }

    void penNodes_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("round");
        QTest::newRow("pen: round caps and joins") << 255 << true;
        QTest::newRow("highlighter: flat caps, miter joins") << 100 << false;
        QTest::newRow("eraser: flat caps, miter joins") << 50 << false;
    }

    // Draws a stroke long enough for two segments and checks that the style follows the alpha
    // level: 255 is round, 100 and 50 are flat with miter joins. The expected counts come from
    // strokeVertices() with the same width of 8, so a wrong cap or join shows as another number of
    // vertices.
    void penNodes()
    {
        QFETCH(int, alpha);
        QFETCH(bool, round);
        PenItem item;
        item.initModel();
        item.setConnections();
        item.setLineWidth(8);
        item.setBrushColor(Qt::transparent);
        item.setAlphaLevel(alpha);
        item.model()->setPosition(QPointF(0, 0));
        // 51 points are one more than a segment holds, so the smoothing has one finished segment
        // and one just begun. The zigzag in y keeps the joins from being straight.
        for (int i = 0; i < 51; ++i)
            item.addPoint(QPointF(10 * i, 20 * (i % 3)));
        SmoothAlgorithm *smoothing = penModel(item)->smoothAlgorithm();
        // No old node is passed, so a new tree is built. It has no parent and belongs to the test;
        // deleting the root takes its children along.
        std::unique_ptr<QSGNode> root(smoothing->updatePaintNode(&item, nullptr, nullptr));
        QVERIFY(root);
        QVERIFY(!root->parent());
        // Two segments: the first 50 points, and the one the 51st point started.
        QCOMPARE(root->childCount(), 1);
        // The root is itself the node of the first segment, and the later segment hangs below it
        // as a child.
        auto *first = static_cast<QSGGeometryNode *>(root.get());
        auto *second = static_cast<QSGGeometryNode *>(root->firstChild());
        const auto *smooth = static_cast<NoiseReductionSmooth *>(smoothing);
        QCOMPARE(first->geometry()->vertexCount(), strokeVertices(smooth->finishedSegments().at(0), 8, round));
        QCOMPARE(second->geometry()->vertexCount(), strokeVertices(smooth->segmentPath(), 8, round));
        QCOMPARE(static_cast<QSGFlatColorMaterial *>(second->material())->color(), QColor(0, 0, 0, alpha));
    }
};

QTEST_MAIN(TestDrawingItems)
#include "tst_drawingitems.moc"
