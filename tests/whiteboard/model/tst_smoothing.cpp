/*
 * Exercises NoiseReductionSmooth in two halves: the incremental drawing, fed point by point
 * through addPoint, and the separate simplifier, reached through a subclass that exposes its
 * protected members. The drawing tests compare the whole stroke, kept in board coordinates, with
 * segments kept relative to an origin, and expect the two to agree after subtracting that origin.
 * Node tests pass the root from one updatePaintNode call into the next, while a fake target
 * records the strokes requested. The simplifier tests fill the point list, run one step at a time
 * and read the intermediate lists.
 */
#include "whiteboard/model/NoiseReductionSmooth.h"

#include <QSGGeometryNode>
#include <QtTest>

#include <memory>

namespace {

// Gives the place where a drawn curve is expected to end: for (480, 0) and (490, 10) that is (485,
// 5).
QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return (a + b) / 2;
}

// A pen item as the smoothing sees it: every stroke it asks for is recorded, and a
// node is made (empty) when none is given.
class FakeTarget : public SmoothingTarget
{
public:
    struct Stroke
    {
        QPainterPath path;
        // The node that was handed back, so a test can compare it with the tree even when the
        // target made it. It is not owned here.
        QSGGeometryNode *node;
        bool round;
    };

    bool strokeFinished() override { return finished; }
    int strokeAlpha() override { return alpha; }
    QSGGeometryNode *strokeNode(const QPainterPath &path, QSGGeometryNode *node, bool round) override
    {
        // An empty path leaves no record and makes no node, so a null node stays null.
        if (path.elementCount() == 0)
            return node;
        // The caller owns the new node. The tests hold the root in a unique_ptr, and deleting the
        // root also deletes its children, which Qt marks as owned by their parent by default.
        if (!node)
            node = new QSGGeometryNode;
        strokes.append({path, node, round});
        return node;
    }

    // Tests set this to true to make the next updatePaintNode treat the stroke as complete.
    bool finished = false;
    int alpha = 255;
    QList<Stroke> strokes;
};

// The dormant simplifier, reached from a test.
class Simplifier : public NoiseReductionSmooth
{
public:
    using NoiseReductionSmooth::_calcLastPainterPath;
    using NoiseReductionSmooth::_calcPainterPath;
    using NoiseReductionSmooth::_calcQuadBezierPoints;
    using NoiseReductionSmooth::_douglasPeuckerReduction;
    using NoiseReductionSmooth::_getDeeperNode;
    using NoiseReductionSmooth::_mustCalcLastPath;
    using NoiseReductionSmooth::_perpendicularDistance;
    using NoiseReductionSmooth::m_backwardMatch;
    using NoiseReductionSmooth::m_controlPoints;
    using NoiseReductionSmooth::m_endPoints;
    using NoiseReductionSmooth::m_lastKeptIndex;
    using NoiseReductionSmooth::m_points;
    using NoiseReductionSmooth::m_processedCount;
    using NoiseReductionSmooth::m_reducedPoints;
    using NoiseReductionSmooth::m_smoothFactor;
    using NoiseReductionSmooth::m_stretchSize;
};

// For n = 4 this gives (0, 0), (10, 10), (20, 0), (30, 10). Neighbours differ, so none is dropped
// as a repeat and the segment counts stay predictable.
QVector<QPointF> zigzag(int n)
{
    QVector<QPointF> points;
    for (int i = 0; i < n; ++i)
        points.append(QPointF(10 * i, (i % 2) * 10));
    return points;
}

} // namespace

// The pen smoothing: midpoint curves through the input points, built one point at a
// time, and the stroke's scene-graph nodes in segments of 50 points.
class TestSmoothing : public QObject
{
    Q_OBJECT

    const QPointF m_origin{5, 7};

    void addAll(NoiseReductionSmooth &smooth, const QVector<QPointF> &points)
    {
        for (const QPointF &point : points)
            smooth.addPoint(point, m_origin);
    }

private Q_SLOTS:
    void curvesThroughMidpoints()
    {
        NoiseReductionSmooth smooth;
        smooth.addPoint(QPointF(10, 10), m_origin);
        // A single point only sets the start, so there is one element and no curve yet.
        QCOMPARE(smooth.strokePath().elementCount(), 1);
        QCOMPARE(QPointF(smooth.strokePath().elementAt(0)), QPointF(10, 10));
        // The segment is relative to the origin: (10, 10) - (5, 7) = (5, 3).
        QCOMPARE(QPointF(smooth.segmentPath().elementAt(0)), QPointF(5, 3));

        smooth.addPoint(QPointF(30, 10), m_origin);
        // The curve stops halfway between the last two inputs, at x = (10 + 30) / 2 = 20, and not
        // at the newest point.
        QCOMPARE(smooth.strokePath().currentPosition(), QPointF(20, 10));
        QCOMPARE(smooth.segmentPath().currentPosition(), QPointF(15, 3));
        QCOMPARE(smooth.strokePath().fillRule(), Qt::WindingFill);
        QCOMPARE(smooth.currentIndex(), 2);
    }

    void repeatedPointIsDropped()
    {
        NoiseReductionSmooth smooth;
        smooth.addPoint(QPointF(10, 10), m_origin);
        smooth.addPoint(QPointF(20, 10), m_origin);
        QPainterPath path;
        // Taking the path here uses up the pending change, so the last check can show that a
        // dropped point does not raise a new one.
        QVERIFY(smooth.getPainterPath(path, m_origin));
        const QPainterPath stroke = smooth.strokePath();
        const QPainterPath segment = smooth.segmentPath();
        // The y value differs by 1e-12, which an exact comparison would treat as a new point.
        smooth.addPoint(QPointF(20, 10 + 1e-12), m_origin);
        QCOMPARE(smooth.strokePath(), stroke);
        QCOMPARE(smooth.segmentPath(), segment);
        QCOMPARE(smooth.points().size(), 2);
        // Still delivered: nothing new to hand out.
        QVERIFY(!smooth.getPainterPath(path, m_origin));
    }

    void pathDeliveredOncePerPoint()
    {
        NoiseReductionSmooth smooth;
        addAll(smooth, zigzag(4));
        QPainterPath path;
        QVERIFY(smooth.getPainterPath(path, m_origin));
        // The path is handed out relative to the origin, although the stroke itself is kept in
        // board coordinates.
        QCOMPARE(path, smooth.strokePath().translated(-m_origin));
        QPainterPath untouched;
        // The path starts out non-empty so that the refused call can be seen to leave its argument
        // alone, neither clearing nor replacing it.
        untouched.moveTo(1, 2);
        const QPainterPath copy = untouched;
        QVERIFY(!smooth.getPainterPath(untouched, m_origin));
        QCOMPARE(untouched, copy);
        // One new point is enough to make the path available again.
        smooth.addPoint(QPointF(100, 100), m_origin);
        QVERIFY(smooth.getPainterPath(untouched, m_origin));
    }

    void segmentRestartsEvery50Points()
    {
        NoiseReductionSmooth smooth;
        const QVector<QPointF> points = zigzag(52);
        addAll(smooth, points.mid(0, 50));
        // The index is not a plain count of points here: it is 49 after 50 points and 51 after the
        // next one.
        QCOMPARE(smooth.currentIndex(), 49);
        QVERIFY(smooth.finishedSegments().isEmpty());
        const QPainterPath first = smooth.segmentPath();
        QCOMPARE(QPointF(first.elementAt(0)), points.at(0) - m_origin);
        // Points 48 and 49 have their midpoint at (485, 5), which is (480, -2) relative to the
        // origin.
        QCOMPARE(first.currentPosition(), midpoint(points.at(48), points.at(49)) - m_origin);

        // The 51st point closes the first segment, which must be stored exactly as it was, without
        // the new curve.
        smooth.addPoint(points.at(50), m_origin);
        QCOMPARE(smooth.finishedSegments(), QVector<QPainterPath>{first});
        // The new segment starts where the last one ends, with one curve.
        const QPainterPath second = smooth.segmentPath();
        // One move plus one curve: QPainterPath stores a quadratic curve as a cubic, which takes
        // three elements.
        QCOMPARE(second.elementCount(), 4);
        QCOMPARE(QPointF(second.elementAt(0)), midpoint(points.at(48), points.at(49)) - m_origin);
        // The midpoint of (490, 10) and (500, 0) is (495, 5), so the curve ends at (490, -2).
        QCOMPARE(second.currentPosition(), midpoint(points.at(49), points.at(50)) - m_origin);
        QCOMPARE(smooth.currentIndex(), 51);
        // The whole stroke is one path all along.
        QCOMPARE(smooth.strokePath().elementCount(), 1 + 3 * 50);
    }

    void moveAndScaleTheSegments()
    {
        NoiseReductionSmooth smooth;
        // Sixty points give one finished segment and one still open, so both kinds are checked
        // below.
        addAll(smooth, zigzag(60));
        const QPainterPath stroke = smooth.strokePath();
        const QPainterPath segment = smooth.segmentPath();
        const QPainterPath finished = smooth.finishedSegments().at(0);

        smooth.translate(0, 0);
        smooth.scale(1.0);
        QCOMPARE(smooth.segmentPath(), segment);

        // Scaling multiplies the segment coordinates about (0, 0) and has to reach the finished
        // segments as well as the open one.
        smooth.scale(2);
        QCOMPARE(QPointF(smooth.segmentPath().elementAt(2)), QPointF(segment.elementAt(2)) * 2);
        QCOMPARE(QPointF(smooth.finishedSegments().at(0).elementAt(5)), QPointF(finished.elementAt(5)) * 2);
        smooth.translate(3, -4);
        // The move comes after the scaling and is not scaled itself: the result is 2p + (3, -4).
        QCOMPARE(QPointF(smooth.segmentPath().elementAt(2)), QPointF(segment.elementAt(2)) * 2 + QPointF(3, -4));
        // The stroke stays in board coordinates.
        QCOMPARE(smooth.strokePath(), stroke);
    }

    void nodesWhileDrawing()
    {
        NoiseReductionSmooth smooth;
        FakeTarget item;
        const QVector<QPointF> points = zigzag(120);
        QSGNode *root = smooth.updatePaintNode(&item, nullptr, nullptr);
        QVERIFY(!root); // nothing to draw yet

        smooth.addPoint(points.at(0), m_origin);
        root = smooth.updatePaintNode(&item, nullptr, nullptr);
        QVERIFY(root);
        // Owns the whole tree from here on, also when a failed check leaves the test early. This
        // relies on later updates returning the same root.
        std::unique_ptr<QSGNode> owner(root);
        for (int i = 1; i < 50; ++i) {
            smooth.addPoint(points.at(i), m_origin);
            QCOMPARE(smooth.updatePaintNode(&item, root, nullptr), root);
        }
        // One stroke per frame, always of the segment being drawn.
        QCOMPARE(item.strokes.size(), 50);
        QCOMPARE(item.strokes.constLast().path, smooth.segmentPath());
        QCOMPARE(root->childCount(), 0);

        // The 51st point starts a second segment: its node is a child of the first,
        // and the item keeps being given the root, which has no parent.
        smooth.addPoint(points.at(50), m_origin);
        // Emptied before each frame under test, so that index 0 is the first stroke of that frame.
        item.strokes.clear();
        QCOMPARE(smooth.updatePaintNode(&item, root, nullptr), root);
        QCOMPARE(root->childCount(), 1);
        QVERIFY(!root->parent());
        // The segment just closed is stroked again along with the new one, as its last curve had
        // not been part of an earlier frame's check of finished segments.
        QCOMPARE(item.strokes.size(), 2);
        QCOMPARE(item.strokes.at(0).node, root);
        QCOMPARE(item.strokes.at(0).path, smooth.finishedSegments().at(0));
        QCOMPARE(item.strokes.at(1).node, root->firstChild());
        QCOMPARE(item.strokes.at(1).path, smooth.segmentPath());

        // Points between frames: the segment they finished is stroked whole once more.
        for (int i = 51; i < 102; ++i)
            smooth.addPoint(points.at(i), m_origin);
        item.strokes.clear();
        smooth.updatePaintNode(&item, root, nullptr);
        QCOMPARE(smooth.finishedSegments().size(), 2);
        // The nodes form a chain, not a flat list: each further segment hangs below the node of
        // the one before it.
        QCOMPARE(root->firstChild()->childCount(), 1);
        // The second segment, now finished, and the open third one. The first was complete in the
        // previous frame and is not stroked again.
        QCOMPARE(item.strokes.size(), 2);
        QCOMPARE(item.strokes.at(0).path, smooth.finishedSegments().at(1));
        for (const FakeTarget::Stroke &stroke : std::as_const(item.strokes))
            QVERIFY(stroke.round);
    }

    // Pairs a stroke alpha with the round flag expected at the end: opaque 255 gives true, the
    // translucent 100 and 50 give false.
    void finishedStroke_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("round");
        QTest::newRow("pen") << 255 << true;
        QTest::newRow("highlighter") << 100 << false;
        QTest::newRow("eraser") << 50 << false;
    }

    void finishedStroke()
    {
        QFETCH(int, alpha);
        QFETCH(bool, round);
        NoiseReductionSmooth smooth;
        FakeTarget item;
        item.alpha = alpha;
        // Seventy-five points make two segments, since the 51st starts the second.
        addAll(smooth, zigzag(75));
        // A frame is drawn before the stroke is finished, so the final pass has existing nodes to
        // reuse.
        std::unique_ptr<QSGNode> root(smooth.updatePaintNode(&item, nullptr, nullptr));
        item.finished = true;
        item.strokes.clear();
        QCOMPARE(smooth.updatePaintNode(&item, root.get(), nullptr), root.get());
        // Every segment once more, into its own node.
        QCOMPARE(item.strokes.size(), 2);
        QCOMPARE(item.strokes.at(0).node, root.get());
        QCOMPARE(item.strokes.at(1).node, root->firstChild());
        QCOMPARE(item.strokes.at(1).round, round);
        // The input points are released once the finished stroke is drawn, so later updates have
        // to work from the stored segments.
        QVERIFY(smooth.points().isEmpty());
        // A later update of the finished stroke draws the same segments.
        item.strokes.clear();
        smooth.updatePaintNode(&item, root.get(), nullptr);
        QCOMPARE(item.strokes.size(), 2);
    }

    void tapShowsADot()
    {
        NoiseReductionSmooth smooth;
        FakeTarget item;
        smooth.addPoint(QPointF(40, 40), m_origin);
        item.finished = true;
        // The stroke is already finished at its first frame, so the root has to be created in the
        // final pass.
        std::unique_ptr<QSGNode> root(smooth.updatePaintNode(&item, nullptr, nullptr));
        QVERIFY(root);
        const QPainterPath dot = item.strokes.constLast().path;
        // A move and a line: a single point has no curve, so a very short line stands in for it.
        QCOMPARE(dot.elementCount(), 2);
        const QPointF from = dot.elementAt(0);
        const QPointF to = dot.elementAt(1);
        QCOMPARE(from, QPointF(35, 33));
        // An offset of 0.1 in both x and y has this length: 0.01 + 0.01 = 0.02 under the root.
        QCOMPARE(QLineF(from, to).length(), std::sqrt(0.02));
    }

    void droppedNodesAreBuiltAgain()
    {
        NoiseReductionSmooth smooth;
        FakeTarget item;
        addAll(smooth, zigzag(70));
        QSGNode *first = smooth.updatePaintNode(&item, nullptr, nullptr);
        QCOMPARE(first->childCount(), 1);
        // Deletes the child node too. The smoother must not use any node it remembers from the
        // earlier frame.
        delete first; // the scene graph let go of the item's nodes
        item.strokes.clear();
        // The null old node tells the smoother to rebuild, and both segments are stroked again,
        // including the finished one.
        std::unique_ptr<QSGNode> root(smooth.updatePaintNode(&item, nullptr, nullptr));
        QCOMPARE(root->childCount(), 1);
        QCOMPARE(item.strokes.size(), 2);
    }

    void clearStartsAnew()
    {
        Simplifier smooth;
        FakeTarget item;
        // Values unlike the defaults, so the checks below can tell that clear() restores them.
        smooth.setSmoothFactor(2.5, 4, 1);
        addAll(smooth, zigzag(70));
        // Left as a raw pointer because the update after clear() takes it over. It must not be
        // used or deleted after that call.
        QSGNode *old = smooth.updatePaintNode(&item, nullptr, nullptr);
        smooth.clear();
        QCOMPARE(smooth.m_smoothFactor, 0.9);
        QCOMPARE(smooth.m_stretchSize, 10);
        QCOMPARE(smooth.m_backwardMatch, 2);
        QCOMPARE(smooth.currentIndex(), 0);
        QVERIFY(smooth.strokePath().isEmpty());
        QVERIFY(smooth.finishedSegments().isEmpty());
        QPainterPath path;
        // Clearing counts as a change, so a path is delivered although there are no points.
        QVERIFY(smooth.getPainterPath(path, m_origin));

        // The next stroke replaces the old nodes (the item's old node goes too).
        smooth.addPoint(QPointF(1, 1), m_origin);
        smooth.addPoint(QPointF(9, 1), m_origin);
        item.strokes.clear();
        std::unique_ptr<QSGNode> root(smooth.updatePaintNode(&item, old, nullptr));
        // The 70 points had needed a child node. The new two-point stroke must not inherit it.
        QCOMPARE(root->childCount(), 0);
        QCOMPARE(item.strokes.size(), 1);
    }

    void reduction_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QVector<QPointF>>("reduced");

        const QVector<QPointF> straight{{0, 0}, {1, 0.1}, {2, -0.1}, {3, 0}, {4, 0}};
        // No inner point is more than 0.1 from the line between the ends, well below 0.5, so only
        // the ends remain.
        QTest::newRow("a nearly straight line") << straight << 0.5 << QVector<QPointF>{{0, 0}, {4, 0}};
        QTest::newRow("tolerance 0 keeps all") << straight << 0.0 << straight;
        QTest::newRow("two points") << QVector<QPointF>{{0, 0}, {1, 1}} << 1.0 << QVector<QPointF>{{0, 0}, {1, 1}};
        // The corner (10, 0) is about 7.07 from the line between the ends and is kept. Once the
        // line is split there, (5, 0) and (10, 5) lie exactly on the two halves and go.
        QTest::newRow("a corner") << QVector<QPointF>{{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}} << 1.0
                                  << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}};
        // The last point equal to the first: simplified up to the last different one.
        QTest::newRow("a loop") << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {0, 0}} << 1.0
                                << QVector<QPointF>{{0, 0}, {10, 0}, {0, 0}};
        // With no two different points there is no line to measure against. The first and last are
        // still kept, though they are equal.
        QTest::newRow("all points equal") << QVector<QPointF>{{3, 3}, {3, 3}, {3, 3}} << 1.0
                                          << QVector<QPointF>{{3, 3}, {3, 3}};
    }

    void reduction()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(double, tolerance);
        QFETCH(QVector<QPointF>, reduced);
        Simplifier smooth;
        // Points go in directly: the drawing drops repeats, the simplifier must not rely
        // on that.
        smooth.m_points = points;
        smooth._douglasPeuckerReduction(tolerance);
        QCOMPARE(smooth.m_reducedPoints, reduced);
    }

    void distance()
    {
        QCOMPARE(Simplifier::_perpendicularDistance({0, 0}, {10, 0}, {5, 3}), 3.0);
        // The distance has no sign: a point on the other side of the line, at x = -4, gives 4.
        QCOMPARE(Simplifier::_perpendicularDistance({0, 0}, {0, 10}, {-4, 2}), 4.0);
        // Equal ends define no line and give NaN. Any ordered comparison with NaN is false, so
        // callers have to handle equal ends before testing against a tolerance.
        QVERIFY(std::isnan(Simplifier::_perpendicularDistance({1, 1}, {1, 1}, {5, 3})));
    }

    void curvesAndRebuild()
    {
        Simplifier smooth;
        addAll(smooth, {{0, 0}, {10, 0}, {10, 10}, {20, 10}});
        smooth.m_smoothFactor = 0; // keep every point
        smooth._calcQuadBezierPoints();
        QCOMPARE(smooth.m_reducedPoints, smooth.points());
        // Four points give five ends: the first point, the three midpoints and the last point.
        QCOMPARE(smooth.m_endPoints, (QVector<QPointF>{{0, 0}, {5, 0}, {10, 5}, {15, 10}, {20, 10}}));
        // Matched with the end points by index: the curve ending at (10, 5) bends towards (10, 0).
        // Entry 0 belongs to the start, which has no curve.
        QCOMPARE(smooth.m_controlPoints, (QVector<QPointF>{{0, 0}, {0, 0}, {10, 0}, {10, 10}, {20, 10}}));
        QCOMPARE(smooth.m_processedCount, 4);

        smooth._calcPainterPath(QPointF(0, 0));
        // Five end points make one move and four curves of three elements each, 13 in all.
        QCOMPARE(smooth.strokePath().elementCount(), 1 + 4 * 3);
        // The rebuilt path reaches the last input point, where the path drawn live stops at the
        // last midpoint.
        QCOMPARE(smooth.strokePath().currentPosition(), QPointF(20, 10));

        // Two curves per segment, which takes three end points.
        smooth.m_stretchSize = 2;
        smooth.m_smoothFactor = 0.5;
        smooth._calcLastPainterPath(QPointF(0, 0));
        // Five end points in chunks of three sharing their ends: 0-2, 2-4.
        QCOMPARE(smooth.finishedSegments().size(), 2);
        // End point 2, (10, 5), closes the first segment and opens the second, so no gap appears
        // between them.
        QCOMPARE(QPointF(smooth.finishedSegments().at(1).elementAt(0)), QPointF(10, 5));
        QCOMPARE(smooth.finishedSegments().at(1).currentPosition(), QPointF(20, 10));
        QVERIFY(!smooth._mustCalcLastPath());
    }

    void resumedReduction()
    {
        Simplifier smooth;
        addAll(smooth, {{0, 0}, {10, 0}, {20, 0}, {20, 10}});
        smooth._douglasPeuckerReduction(1.0);
        // (10, 0) lies on the line from (0, 0) to (20, 0) and is dropped. (20, 10) stays because
        // it is the last point.
        QCOMPARE(smooth.m_reducedPoints, (QVector<QPointF>{{0, 0}, {20, 0}, {20, 10}}));
        // Set by hand, because the curve step that otherwise advances it is not run here. It makes
        // the next reduction continue from the earlier result.
        smooth.m_processedCount = 3;
        smooth.addPoint(QPointF(20, 20), m_origin);
        smooth.addPoint(QPointF(30, 20), m_origin);
        // What was kept before is kept, up to the last point the new pass still keeps.
        smooth._douglasPeuckerReduction(1.0);
        // (20, 10) was kept only as an end. With more points it lies on the line from (20, 0) to
        // (20, 20), so it goes.
        QCOMPARE(smooth.m_reducedPoints, (QVector<QPointF>{{0, 0}, {20, 0}, {20, 20}, {30, 20}}));
        QCOMPARE(smooth.m_lastKeptIndex, 2);
    }

    void deeperNode()
    {
        QSGNode parent;
        // A node without children is its own deepest node, so the result is not null for a lone
        // root.
        QCOMPARE(Simplifier::_getDeeperNode(&parent), &parent);
        // Allocated on the heap because the parent deletes it when it goes out of scope.
        auto *child = new QSGNode;
        parent.appendChildNode(child);
        QCOMPARE(Simplifier::_getDeeperNode(&parent), child);
    }
};

// Runs without a GUI application: nodes and paths are built and compared, but nothing is rendered.
QTEST_GUILESS_MAIN(TestSmoothing)
#include "tst_smoothing.moc"
