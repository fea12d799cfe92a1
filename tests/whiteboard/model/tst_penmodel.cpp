/*
 * Follows a pen stroke through its life: points arrive in board coordinates, a smoothing algorithm
 * turns them into a path relative to the frame, and setCalculatedFrame fits the frame once the
 * stroke is done. The same stroke is then sent through JSON and map forms, scaled, reset, and
 * released to save memory. Many cases build one stroke in two ways and demand equal points,
 * frames, paths or pixels. The position has to be set before the first point, because path
 * coordinates are taken relative to it.
 */
#include "tests/whiteboard/model/ModelFixtures.h"
#include "whiteboard/model/NoiseReductionSmooth.h"

#include <QJsonArray>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

#include <cmath>

namespace {

QJsonObject fixtureJson()
{
    return QJsonDocument::fromJson(fixtures::wire("pen")).object();
}

// A stroke of n points along a wave, in board coordinates.
QVector<QPointF> wave(int n)
{
    QVector<QPointF> points;
    for (int i = 0; i < n; ++i)
        points.append(QPointF(200 + 3 * i, 300 + 40 * std::sin(i / 7.0)));
    return points;
}

// A received stroke, rebuilt in the session's order and finished.
std::unique_ptr<PenModel> receivedStroke(const QVector<QPointF> &points)
{
    auto model = std::make_unique<PenModel>();
    model->setLineWidth(6);
    model->setCurrentState(VarnixTypes::Drawed);
    model->setPosition(points.constFirst());
    // The difference leads from the first point to the last. setCalculatedFrame comes after the
    // points because it fits the frame around what has been added.
    model->setPositionDiff(points.constLast() - points.constFirst());
    for (const QPointF &point : points)
        model->addPoint(point);
    model->setCalculatedFrame();
    return model;
}

// The stroke's path painted where it lies on the board.
QImage painted(PenModel &model)
{
    QImage image(900, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(model.position());
    painter.drawPath(model.currentPath());
    return image;
}

// What happens to a stroke after it was released, one value for each row of releasedAsKept.
enum class Then { Nothing, Moved, Scaled, ScaledInPlace, FrameMoved, MorePoints, SmoothingAsked, Reset };

} // namespace

// Lets the enumeration be stored in a QVariant, which QtTest needs for a data column. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Then)

// Pen strokes: the frame, the path built as points arrive, the JSON form replayed as if
// the stroke were drawn, and strokes rebuilt from what another participant sent.
class TestPenModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculatedFrame()
    {
        PenModel model;
        model.setPosition(QPointF(28, 28));
        model.setSize(QSizeF(144, 144));
        QSignalSpy translated(&model, &PenModel::translated);
        model.addPoint(QPointF(100, 100));
        model.addPoint(QPointF(200, 150));
        // The frame stays put while the stroke is drawn.
        QCOMPARE(model.position(), QPointF(28, 28));
        QCOMPARE(model.size(), QSizeF(144, 144));
        QCOMPARE(translated.count(), 0);

        // Fits the frame to the points with a margin of 27: the corner is 100 - 27 = 73 and the
        // size 100 + 54 by 50 + 54, that is 154 x 104.
        model.setCalculatedFrame();
        QCOMPARE(model.position(), QPointF(73, 73));
        QCOMPARE(model.size(), QSizeF(154, 104));
        // The path moves with the frame, so the stroke keeps its place on the board.
        QCOMPARE(translated.count(), 1);
        // The shift is the old position minus the new one, 28 - 73 = -45. Applied to the path it
        // cancels the frame's move, and the first point lies at 100 - 73 = 27.
        QCOMPARE(translated.at(0).at(0).toDouble(), -45.0);
        QCOMPARE(QPointF(model.path().elementAt(0)), QPointF(27, 27));
        QCOMPARE(model.points(), (QVector<QPointF>{{100, 100}, {200, 150}}));

        // At scale 2 the margin doubles.
        PenModel scaled;
        // A margin of 54 puts the corner at 100 - 54 = 46 and makes the frame of a single point
        // 108 x 108.
        scaled.setScale(2);
        scaled.setPosition(QPointF(0, 0));
        scaled.addPoint(QPointF(100, 100));
        scaled.setCalculatedFrame();
        QCOMPARE(scaled.position(), QPointF(46, 46));
        QCOMPARE(scaled.size(), QSizeF(108, 108));
    }

    // Without points there are no bounds to fit, so the frame must stay as it was set instead of
    // collapsing or turning infinite.
    void frameOfAnEmptyStroke()
    {
        PenModel model;
        model.setPosition(QPointF(5, 6));
        model.setSize(QSizeF(144, 144));
        model.setCalculatedFrame();
        QCOMPARE(model.position(), QPointF(5, 6));
        QCOMPARE(model.size(), QSizeF(144, 144));
        QCOMPARE(model.path().elementCount(), 0);
        // No point to make a dot of, but still a short stroke.
        QVERIFY(model.drawPoint());
        QCOMPARE(model.path().elementCount(), 0);
    }

    // Growing adds 500 to both sides of the frame, whichever edge was crossed. Past the left or
    // top edge the corner also moves by -500 in both axes, 100 to -400, and the path is translated
    // by 500 to make up for it. Past the far corner at (300, 300) the size grows and the corner
    // stays, so nothing is translated.
    void growth_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("grow");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QPointF>("newPosition");
        QTest::addColumn<QSizeF>("newSize");
        QTest::addColumn<int>("translations");

        QTest::newRow("left of the frame") << QPointF(100, 100) << QPointF(50, 150) << true << true << QPointF(-400, -400)
                                           << QSizeF(700, 700) << 1;
        QTest::newRow("above the frame") << QPointF(100, 100) << QPointF(150, 99) << true << true << QPointF(-400, -400)
                                         << QSizeF(700, 700) << 1;
        QTest::newRow("beyond the far corner") << QPointF(100, 100) << QPointF(150, 301) << true << true
                                               << QPointF(100, 100) << QSizeF(700, 700) << 0;
        // A point exactly on the far corner still counts as inside.
        QTest::newRow("inside") << QPointF(100, 100) << QPointF(300, 300) << true << false << QPointF(100, 100)
                                << QSizeF(200, 200) << 0;
        // The corner is cut to whole numbers first.
        QTest::newRow("within the cut corner") << QPointF(100.7, 100) << QPointF(100.5, 150) << true << false
                                               << QPointF(100.7, 100) << QSizeF(200, 200) << 0;
        QTest::newRow("left, growth off") << QPointF(100, 100) << QPointF(50, 150) << false << false << QPointF(100, 100)
                                          << QSizeF(200, 200) << 0;
    }

    void growth()
    {
        QFETCH(QPointF, position);
        QFETCH(QPointF, point);
        QFETCH(bool, grow);
        QFETCH(bool, changed);
        QFETCH(QPointF, newPosition);
        QFETCH(QSizeF, newSize);
        QFETCH(int, translations);
        PenModel model;
        model.setPosition(position);
        model.setSize(QSizeF(200, 200));
        QSignalSpy translated(&model, &PenModel::translated);
        // Uses the frame creator directly, because the model itself keeps growing switched off, as
        // allowResizeStaysOff shows.
        PenFrameCreator creator(&model);
        // Starts with the opposite of the expected answer, so the check fails if addPoint leaves
        // the flag unwritten.
        bool grew = !changed;
        creator.addPoint(point, grow, grew);
        QCOMPARE(grew, changed);
        QCOMPARE(model.position(), newPosition);
        QCOMPARE(model.size(), newSize);
        QCOMPARE(translated.count(), translations);
        if (translations)
            QCOMPARE(translated.at(0), QVariantList({500.0, 500.0}));
        // The bounds follow the point in every case.
        creator.setCalculatedFrame();
        // One point was added, so the fitted frame is its margins alone: 27 on each side, 54 x 54,
        // whatever the frame was before.
        QCOMPARE(model.position(), point - QPointF(27, 27));
        QCOMPARE(model.size(), QSizeF(54, 54));
    }

    void pathAsPointsArrive()
    {
        PenModel model;
        model.setPosition(QPointF(0, 0));
        QVERIFY(!model.painterPathInitialized());
        // Reads the elements through the map form and not through path(), which would add a dot to
        // a stroke this short and so change what is being looked at.
        const auto elements = [&model] {
            QVariantMap map;
            model.asMap(map);
            return map.value("points").toList();
        };
        model.addPoint(QPointF(10, 20));
        QVERIFY(model.painterPathInitialized());
        QCOMPARE(elements(), QVariantList({QPointF(10, 20)}));
        // A quadratic segment ends half-way to the new point.
        model.addPoint(QPointF(30, 20));
        // One move-to plus a curve. QPainterPath stores a quadratic segment as a cubic one with
        // three elements, hence four in all. The segment ends at the middle of (10, 20) and (30,
        // 20).
        QCOMPARE(elements().size(), 4);
        QCOMPARE(elements().constLast().toPointF(), QPointF(20, 20));

        // With its frame calculated, the path is the smoothed stroke in that frame.
        model.addPoint(QPointF(30, 40));
        model.setCalculatedFrame();
        // The smallest coordinates are 10 and 20, less the margin of 27.
        QCOMPARE(model.position(), QPointF(-17, -7));
        QPainterPath smoothed;
        // Painter paths compare by fill rule as well as by elements, so the expected path needs
        // the same rule.
        smoothed.setFillRule(Qt::WindingFill);
        smoothed.moveTo(27, 27);
        // In frame coordinates the points are (27, 27), (47, 27) and (47, 47). Each curve takes
        // the earlier point as its control and ends half-way to the next: at (37, 27), then at
        // (47, 37). The last half up to (47, 47) is not part of the path.
        smoothed.quadTo(QPointF(27, 27), QPointF(37, 27));
        smoothed.quadTo(QPointF(47, 27), QPointF(47, 37));
        QCOMPARE(model.path().painterPath(), smoothed);
        // Three points make no dot.
        QVERIFY(!model.drawPoint());
        QCOMPARE(model.path().painterPath(), smoothed);
    }

    void shortStrokesGainADot_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("dot");
        QTest::newRow("one point") << 1 << true;
        QTest::newRow("two points") << 2 << true;
        QTest::newRow("three points") << 3 << false;
    }

    // Strokes of one or two points have next to no length to paint. Such a stroke gets a short
    // line from its last point to one unit right and below, and drawPoint reports whether the
    // stroke is that short.
    void shortStrokesGainADot()
    {
        QFETCH(int, points);
        QFETCH(bool, dot);
        PenModel model;
        model.setPosition(QPointF(50, 50));
        for (int i = 0; i < points; ++i)
            model.addPoint(QPointF(60 + 10 * i, 70));
        QCOMPARE(model.drawPoint(), dot);
        const QPainterPath path = model.path().painterPath();
        // Points are kept in board coordinates while the path is relative to the frame, so the
        // position is taken off before comparing.
        const QPointF last = model.points().constLast() - model.position();
        QCOMPARE(path.currentPosition() == last + QPointF(1, 1), dot);
        // Asked again, the path is the same: the line to the same point is no line.
        QCOMPARE(model.path().painterPath(), path);
    }

    // Every repaint and eraser hit test asks for the path; a dot moved on the board (its
    // frame dragged) between the asks keeps the one dot it got, with no line to where
    // its last point lies after the move.
    void dotDrawnOnce_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("one point") << 1;
        QTest::newRow("two points") << 2;
    }

    void dotDrawnOnce()
    {
        QFETCH(int, points);
        PenModel model;
        model.setPosition(QPointF(50, 50));
        for (int i = 0; i < points; ++i)
            model.addPoint(QPointF(60 + 10 * i, 70));
        const QPainterPath drawn = model.path().painterPath();
        for (int i = 0; i < 100; ++i) {
            // The move changes where the last point lies relative to the frame. A dot computed
            // anew on each call would therefore get another end and grow a line.
            model.setPosition(model.position() + QPointF(1, 0));
            model.path();
        }
        QCOMPARE(model.path().painterPath(), drawn);

        // A further point gives a new path, and a stroke still short its dot again.
        model.addPoint(QPointF(55, 90));
        const QPainterPath longer = model.path().painterPath();
        if (points == 1)
            QCOMPARE(longer.currentPosition(), QPointF(55, 90) - model.position() + QPointF(1, 1));
        QCOMPARE(model.path().painterPath(), longer);
    }

    // Pen strokes ignore the request to resize while drawing: the setter can be called, but the
    // flag remains false.
    void allowResizeStaysOff()
    {
        PenModel model;
        model.setAllowResize(true);
        QVERIFY(!model.allowResize());
    }

    // Storage starts at 250 points and grows by a fifth when full: point 251 raises it to 300, and
    // point 301 to 300 * 1.2 = 360. Growth by a modest factor wastes less memory on long strokes
    // than doubling.
    void pointStorageGrowsByAFifth()
    {
        PenModel model;
        model.setPosition(QPointF(0, 0));
        QCOMPARE(model.points().capacity(), 250);
        for (int i = 0; i < 251; ++i)
            model.addPoint(QPointF(i, 0));
        QCOMPARE(model.points().capacity(), 300);
        for (int i = 251; i < 301; ++i)
            model.addPoint(QPointF(i, 0));
        QCOMPARE(model.points().capacity(), 360);
    }

    void replayedJson()
    {
        PenModel model;
        model.fromJson(fixtureJson());
        QCOMPARE(model.points(), fixtures::STROKE);
        QCOMPARE(model.position(), QPointF(73, 73));
        QCOMPARE(model.size(), QSizeF(84, 59));
        // The position sent is the one the points give, so nothing is left to tell. The fitted
        // frame again starts at 100 - 27 = 73.
        QCOMPARE(model.positionDiff(), QPointF(0, 0));
        QCOMPARE(model.currentState(), int(VarnixTypes::Drawed));
        QVERIFY(model.isUsable());

        // A position that is not where the points put the frame: kept, and the
        // difference told.
        QJsonObject moved = fixtureJson();
        moved.insert("position", QJsonObject{{"x", 70}, {"y", 80}});
        PenModel shifted;
        shifted.fromJson(moved);
        QCOMPARE(shifted.position(), QPointF(70, 80));
        // The difference is the fitted corner minus the one sent: (73 - 70, 73 - 80) = (3, -7).
        // The points themselves stay as they were sent.
        QCOMPARE(shifted.positionDiff(), QPointF(3, -7));
        QCOMPARE(shifted.points(), fixtures::STROKE);
        // Writing gives back the position that was read, not the fitted one, so passing a stroke
        // on does not alter it.
        QCOMPARE(fixtures::compactJson(shifted), QJsonDocument(moved).toJson(QJsonDocument::Compact));
    }

    // An empty list, a missing key and a value of the wrong type must all end in the same state:
    // no points, no path, a default size of 1000 x 1000, and the position as sent. Such a stroke
    // still counts as usable.
    void jsonWithoutPoints_data()
    {
        QTest::addColumn<QJsonValue>("points");
        QTest::newRow("empty") << QJsonValue(QJsonArray());
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("not an array") << QJsonValue("1,2");
    }

    void jsonWithoutPoints()
    {
        QFETCH(QJsonValue, points);
        QJsonObject json = fixtureJson();
        if (points.isUndefined())
            json.remove("points");
        else
            json.insert("points", points);
        PenModel model;
        model.fromJson(json);
        QCOMPARE(model.size(), QSizeF(1000, 1000));
        QCOMPARE(model.position(), QPointF(73, 73));
        QVERIFY(model.points().isEmpty());
        QVERIFY(!model.painterPathInitialized());
        QCOMPARE(model.path().elementCount(), 0);
        QVERIFY(model.isUsable());
    }

    void jsonWithFarPoints_data()
    {
        QTest::addColumn<QJsonValue>("point");
        QTest::newRow("1e300") << QJsonValue(QJsonObject{{"x", 1e300}, {"y", 0}});
        QTest::newRow("beyond the bound") << QJsonValue(QJsonObject{{"x", 5}, {"y", -1000001}});
    }

    void jsonWithFarPoints()
    {
        QFETCH(QJsonValue, point);
        QJsonObject json = fixtureJson();
        QJsonArray points = json.value("points").toArray();
        // Put between good points, so the reader has to check beyond the first one.
        points.insert(1, point);
        json.insert("points", points);
        PenModel model;
        model.fromJson(json);
        QString reason;
        QVERIFY(!model.isUsable(&reason));
        QCOMPARE(reason, QStringLiteral("point out of range"));
        // One bad point drops the whole list, not just itself, so no partial stroke remains to be
        // painted.
        QVERIFY(model.points().isEmpty());
        // Read again with good points, the model is usable.
        model.fromJson(fixtureJson());
        QVERIFY(model.isUsable());
    }

    void receivedStrokeEqualsTheDrawnOne_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::newRow("three points") << fixtures::STROKE;
        QTest::newRow("120 points") << wave(120);
        QTest::newRow("one point") << QVector<QPointF>{{40.5, 12.25}};
    }

    // Builds one stroke twice, as drawn locally and as received, and expects the same points,
    // frame and JSON. A difference would mean that participants see different strokes.
    void receivedStrokeEqualsTheDrawnOne()
    {
        QFETCH(QVector<QPointF>, points);
        const std::unique_ptr<PenModel> drawn = fixtures::drawnStroke(points);
        drawn->setCurrentState(VarnixTypes::Drawed);

        // The order in which a received stroke is rebuilt.
        PenModel received(VarnixTypes::NoiseReductionSmooth);
        received.setType(VarnixTypes::Pen);
        received.setLineColor(drawn->lineColor());
        received.setLineWidth(drawn->lineWidth());
        received.setBrushColor(drawn->brushColor());
        received.setCurrentState(VarnixTypes::Drawed);
        // Set before any point is added, since the path is built relative to the position. The
        // frame is moved to its fitted place by setCalculatedFrame at the end.
        received.setPosition(points.constFirst());
        received.setPositionDiff(points.constLast() - received.position());
        received.reservePointsSize(points.size());
        for (const QPointF &point : points)
            received.addPoint(point);
        received.setCalculatedFrame();

        // Identity, rotation and dates do not follow from the points, so they are copied over
        // before the models and their JSON are compared.
        received.setId(drawn->id());
        received.setRotation(drawn->rotation());
        received.setCreationDate(drawn->creationDate());
        received.setModificationDate(drawn->modificationDate());
        QCOMPARE(received.points(), drawn->points());
        QCOMPARE(received.position(), drawn->position());
        QCOMPARE(received.size(), drawn->size());
        QVERIFY(received == *drawn);
        QCOMPARE(fixtures::compactJson(received), fixtures::compactJson(*drawn));
    }

    // After a reset the model must be ready for another stroke: points, path and smoothing are
    // empty, but the point storage is kept so that it need not be allocated again.
    void reset()
    {
        PenModel model;
        model.setPosition(QPointF(0, 0));
        for (const QPointF &point : wave(60))
            model.addPoint(point);
        model.setCalculatedFrame();
        model.reset();
        QVERIFY(model.points().isEmpty());
        QVERIFY(model.points().capacity() >= 60);
        QVERIFY(!model.painterPathInitialized());
        QCOMPARE(model.path().elementCount(), 0);
        // The cast relies on a default PenModel smoothing with NoiseReductionSmooth.
        auto *smoothing = static_cast<NoiseReductionSmooth *>(model.smoothAlgorithm());
        QVERIFY(smoothing->points().isEmpty());
        QCOMPARE(smoothing->strokePath().elementCount(), 0);

        // The next stroke's frame knows nothing of the old one.
        model.setPosition(QPointF(0, 0));
        model.addPoint(QPointF(1000, 1000));
        model.setCalculatedFrame();
        // With 27 of margin around the single point (1000, 1000) the corner is 973. Bounds left
        // over from the wave would have pulled it back towards x = 200.
        QCOMPARE(model.position(), QPointF(973, 973));
        QCOMPARE(model.size(), QSizeF(54, 54));
    }

    // Line width, points, path and smoothing have to be scaled together. If the smoothing kept its
    // old scale, segments for further points would not join the scaled path.
    void scale()
    {
        PenModel model;
        model.setPosition(QPointF(0, 0));
        model.setSize(QSizeF(100, 100));
        model.setLineWidth(6);
        for (const QPointF &point : fixtures::STROKE)
            model.addPoint(point);
        const QPainterPath before = model.path().painterPath();
        auto *smoothing = static_cast<NoiseReductionSmooth *>(model.smoothAlgorithm());
        const QPainterPath segmentBefore = smoothing->segmentPath();
        model.scale(2, true);
        QCOMPARE(model.lineWidth(), 12);
        // The board position stays at (0, 0), so the third point is simply doubled in both axes.
        QCOMPARE(model.points().at(2), QPointF(260, 201));
        const QPainterPath after = model.path().painterPath();
        QCOMPARE(after.elementCount(), before.elementCount());
        for (int i = 0; i < after.elementCount(); ++i)
            QCOMPARE(QPointF(after.elementAt(i)), QPointF(before.elementAt(i)) * 2);
        // Element 3 is the end of the segment's curve, after its move-to and two control points.
        // It is where the next segment takes up.
        QCOMPARE(QPointF(smoothing->segmentPath().elementAt(3)), QPointF(segmentBefore.elementAt(3)) * 2);
    }

    // A finished stroke lets go of its smoothing and path and keeps its points: whatever
    // comes next, it paints, reports and rebuilds what the same stroke that kept
    // everything does.
    void releasedAsKept_data()
    {
        QTest::addColumn<Then>("then");
        QTest::newRow("nothing") << Then::Nothing;
        QTest::newRow("moved") << Then::Moved;
        QTest::newRow("scaled") << Then::Scaled;
        QTest::newRow("scaled in place") << Then::ScaledInPlace;
        QTest::newRow("frame moved") << Then::FrameMoved;
        QTest::newRow("more points") << Then::MorePoints;
        QTest::newRow("smoothing asked for") << Then::SmoothingAsked;
        QTest::newRow("reset") << Then::Reset;
    }

    // Two equal strokes go through the same change, one after release() and one untouched, and are
    // then compared in frame, points, path, pixels and JSON.
    void releasedAsKept()
    {
        QFETCH(Then, then);
        const std::unique_ptr<PenModel> released = receivedStroke(wave(80));
        const std::unique_ptr<PenModel> kept = receivedStroke(wave(80));
        // Identity and dates belong to each model separately and appear in the comparison at the
        // end, so they are made equal first.
        kept->setId(released->id());
        kept->setCreationDate(released->creationDate());
        kept->setModificationDate(released->modificationDate());
        released->release();
        // Has the path handed over before any change, as a finished and painted stroke would. A
        // stroke scaled before that belongs to keptWhole.
        kept->path();
        QVERIFY(released->released());
        QVERIFY(!kept->released());
        // Releasing also trims the point storage to the 80 points in use, from the 250 it starts
        // with.
        QCOMPARE(released->points().capacity(), 80);
        // Applies one change to both strokes, so they cannot drift apart through differing
        // arguments.
        const auto both = [&](const std::function<void(PenModel &)> &change) {
            change(*released);
            change(*kept);
        };
        switch (then) {
        case Then::Nothing:
            break;
        case Then::Moved:
            both([](PenModel &model) { model.setPosition(model.position() + QPointF(40, -25)); });
            break;
        case Then::Scaled:
            both([](PenModel &model) { model.scale(1.75, false); });
            break;
        case Then::ScaledInPlace:
            both([](PenModel &model) { model.scale(0.5, true); });
            break;
        case Then::FrameMoved:
            both([](PenModel &model) { model.translate(12.5, -3); });
            break;
        case Then::MorePoints:
            both([](PenModel &model) {
                model.addPoint(QPointF(500, 330));
                model.addPoint(QPointF(520, 350));
            });
            // A further point needs the smoothing, so it is rebuilt from the kept points and the
            // stroke is no longer released.
            QVERIFY(!released->released());
            break;
        case Then::SmoothingAsked: {
            // Asking for the algorithm rebuilds it by feeding it the kept points. Points, finished
            // segments and current segment must match those of the stroke that kept its own.
            auto *rebuilt = static_cast<NoiseReductionSmooth *>(released->smoothAlgorithm());
            auto *own = static_cast<NoiseReductionSmooth *>(kept->smoothAlgorithm());
            QVERIFY(!released->released());
            QCOMPARE(rebuilt->points(), own->points());
            QCOMPARE(rebuilt->finishedSegments().size(), own->finishedSegments().size());
            for (int i = 0; i < own->finishedSegments().size(); ++i)
                QCOMPARE(rebuilt->finishedSegments().at(i), own->finishedSegments().at(i));
            QCOMPARE(rebuilt->segmentPath(), own->segmentPath());
            // The path was handed over already: asking again moves no frame.
            QPainterPath untouched;
            QVERIFY(!rebuilt->getPainterPath(untouched, released->position()));
            break;
        }
        case Then::Reset:
            both([](PenModel &model) { model.reset(); });
            QVERIFY(!released->released());
            QVERIFY(released->smoothAlgorithm());
            QCOMPARE(released->path().elementCount(), 0);
            // An emptied stroke has nothing left to paint or compare, so this row ends here.
            return;
        }
        QCOMPARE(released->position(), kept->position());
        QCOMPARE(released->size(), kept->size());
        QCOMPARE(released->points(), kept->points());
        // currentPath serves the comparison here because path() makes a released stroke keep what
        // it rebuilt, which is looked at separately below.
        const QPainterPath path = released->currentPath();
        const QPainterPath own = kept->path().painterPath();
        QCOMPARE(path.elementCount(), own.elementCount());
        for (int i = 0; i < own.elementCount(); ++i) {
            QCOMPARE(path.elementAt(i).type, own.elementAt(i).type);
            // A path rebuilt after scaling or moving goes through other arithmetic than one
            // changed in place, so coordinates may differ by rounding.
            QVERIFY(std::abs(path.elementAt(i).x - own.elementAt(i).x) < 1e-9);
            QVERIFY(std::abs(path.elementAt(i).y - own.elementAt(i).y) < 1e-9);
        }
        QCOMPARE(painted(*released), painted(*kept));
        QCOMPARE(fixtures::compactJson(*released), fixtures::compactJson(*kept));
        QVariantMap map;
        released->asMap(map);
        QVariantMap ownMap;
        kept->asMap(ownMap);
        QCOMPARE(map.value("points").toList().size(), ownMap.value("points").toList().size());
        // A path asked for is kept until the stroke lets it go again.
        if (released->released()) {
            // Asking for the path, releasing again and painting once more checks that the cycle
            // can be repeated without losing anything.
            released->path();
            released->release();
            QVERIFY(released->released());
            QCOMPARE(painted(*released), painted(*kept));
        }
    }

    // Strokes whose path their points do not give keep everything.
    void keptWhole_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("fromMap");
        QTest::addColumn<bool>("scaledFirst");
        QTest::newRow("a tap") << 1 << false << false;
        QTest::newRow("two points") << 2 << false << false;
        QTest::newRow("path read from the map form") << 20 << true << false;
        QTest::newRow("scaled before its path was handed over") << 20 << false << true;
    }

    void keptWhole()
    {
        QFETCH(int, points);
        QFETCH(bool, fromMap);
        QFETCH(bool, scaledFirst);
        PenModel model;
        model.setPosition(QPointF(0, 0));
        for (const QPointF &point : wave(points))
            model.addPoint(point);
        if (scaledFirst)
            model.scale(2, true);
        if (fromMap) {
            model.path();
            QVariantMap map;
            model.asMap(map);
            model.fromMap(map);
        }
        const QPainterPath before = model.path().painterPath();
        // The request is turned down silently: released() stays false and the path is the same as
        // before.
        model.release();
        QVERIFY(!model.released());
        QCOMPARE(model.path().painterPath(), before);
    }

    void mapForm()
    {
        PenModel source;
        source.setPosition(QPointF(0, 0));
        for (const QPointF &point : fixtures::STROKE)
            source.addPoint(point);
        QVariantMap map;
        source.asMap(map);
        // The path's elements, curve control points included.
        const QVariantList elements = map.value("points").toList();
        // A move-to and two curves of three elements each for the three points: 1 + 2 * 3 = 7.
        QCOMPARE(elements.size(), 7);
        QCOMPARE(elements.at(0).toPointF(), QPointF(100, 100));

        PenModel read;
        bool ok = false;
        read.fromMap(map, &ok);
        QVERIFY(ok);
        QVERIFY(read.painterPathInitialized());
        // The map carries path elements and not the stroke's points, so the reader fills the path
        // and leaves the points empty.
        QVERIFY(read.points().isEmpty());
        // Rebuilt as a polyline through the same elements.
        QVariantMap again;
        read.asMap(again);
        QVariantList distinct;
        for (const QVariant &element : elements) {
            // QPainterPath adds no line to the point it already stands on, so equal neighbours
            // vanish. They do occur: the first curve has the start as its control point, which
            // repeats the move-to.
            if (distinct.isEmpty() || distinct.constLast() != element)
                distinct.append(element);
        }
        QCOMPARE(again.value("points").toList(), distinct);
    }
};

QTEST_GUILESS_MAIN(TestPenModel)
#include "tst_penmodel.moc"
