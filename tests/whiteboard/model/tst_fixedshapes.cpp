/*
 * Checks the shapes that are defined by a start and an end point. Points given to addPoint are in
 * board coordinates; the model derives from them a frame with a margin of 36 and keeps its end
 * points relative to that frame's corner. The cases then follow those end points through change
 * signals, scaling, the JSON and map forms, and comparison. Fresh shapes hold unset end points, a
 * state that scaling has to respect.
 */
#include "whiteboard/model/FixedShapeModel.h"
#include "whiteboard/model/Varnix.h"

#include <QtTest>

// Shapes dragged from a start point to an end point: the frame the creator gives them
// while they are drawn, and what their model keeps of the end points.
class TestFixedShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The frame spans the first and last point plus 36 on each side, and the end points are stored
    // relative to its corner. For (100, 100) to (300, 200) the corner is (64, 64) and the size 200
    // + 72 by 100 + 72. The start becomes 100 - 64 = 36 in both axes, and the end (300 - 64, 200 -
    // 64) = (236, 136).
    void frame_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");

        QTest::newRow("dragged down and right") << QList<QPointF>{{100, 100}, {300, 200}} << QPointF(64, 64)
                                                << QSizeF(272, 172) << QPointF(36, 36) << QPointF(236, 136);
        // The middle point (150, 120) leaves no trace: the first point stays the start and each
        // later one replaces the end. Start and end keep their roles when dragged backwards, so an
        // arrow would still point the right way.
        QTest::newRow("dragged up and left") << QList<QPointF>{{300, 200}, {150, 120}, {100, 100}} << QPointF(64, 64)
                                             << QSizeF(272, 172) << QPointF(236, 136) << QPointF(36, 36);
        // The end stays within 2560 x 1440 of the start.
        QTest::newRow("beyond the largest extent") << QList<QPointF>{{0, 0}, {5000, -3000}} << QPointF(-36, -1476)
                                                   << QSizeF(2632, 1512) << QPointF(36, 1476) << QPointF(2596, 36);
        // One unit past the limit in both axes, which checks the cut at its edge and in the
        // opposite directions: -2561 becomes -2560 and 1441 becomes 1440.
        QTest::newRow("beyond it to the left") << QList<QPointF>{{0, 0}, {-2561, 1441}} << QPointF(-2596, -36)
                                               << QSizeF(2632, 1512) << QPointF(2596, 36) << QPointF(36, 1476);
        // With one point, start and end coincide and the frame consists of its margins, 72 x 72.
        QTest::newRow("a single point") << QList<QPointF>{{50, 60}} << QPointF(14, 24) << QSizeF(72, 72) << QPointF(36, 36)
                                        << QPointF(36, 36);
        QTest::newRow("the same point twice") << QList<QPointF>{{50, 60}, {50, 60}} << QPointF(14, 24) << QSizeF(72, 72)
                                              << QPointF(36, 36) << QPointF(36, 36);
    }

    // Adds the points one by one, as a drag would, and compares frame and end points after the
    // last one.
    void frame()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QPointF, position);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        RectangleModel model;
        for (const QPointF &point : points)
            model.addPoint(point);
        QCOMPARE(model.position(), position);
        QCOMPARE(model.size(), size);
        QCOMPARE(model.startPoint(), start);
        QCOMPARE(model.endPoint(), end);
    }

    void freshModels_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("rectangle") << int(VarnixTypes::Rectangle);
        QTest::newRow("ellipse") << int(VarnixTypes::Ellipse);
        QTest::newRow("line") << int(VarnixTypes::Line);
        QTest::newRow("arrow") << int(VarnixTypes::Arrow);
    }

    // Builds each concrete shape and checks the state shared by all four: no parent, both end
    // points unset, and still being drawn. The type value picks the class, with the arrow as the
    // default branch.
    void freshModels()
    {
        QFETCH(int, type);
        std::unique_ptr<FixedShapeModel> model;
        switch (type) {
        case VarnixTypes::Rectangle:
            model = std::make_unique<RectangleModel>();
            break;
        case VarnixTypes::Ellipse:
            model = std::make_unique<EllipseModel>();
            break;
        case VarnixTypes::Line:
            model = std::make_unique<LineModel>();
            break;
        default:
            model = std::make_unique<ArrowModel>();
            break;
        }
        QCOMPARE(model->type(), type);
        QVERIFY(!model->parent());
        QCOMPARE(model->startPoint(), QPointF(Varnix::UNSET, Varnix::UNSET));
        QCOMPARE(model->endPoint(), QPointF(Varnix::UNSET, Varnix::UNSET));
        QCOMPARE(model->currentState(), int(VarnixTypes::Drawing));
    }

    void endPointSignals()
    {
        LineModel model;
        QSignalSpy startSpy(&model, &FixedShapeModel::startPointChanged);
        QSignalSpy endSpy(&model, &FixedShapeModel::endPointChanged);
        model.setStartPoint(QPointF(100, 100));
        // Setters compare with a relative tolerance. A step of 1e-13 is nothing next to 100, so no
        // second signal is sent.
        model.setStartPoint(QPointF(100 + 1e-13, 100));
        model.setEndPoint(QPointF(0.01, 0));
        // The same step of 1e-13 next to 0.01 is a relative change of 1e-11, beyond the tolerance
        // of 1e-12, and therefore counts as a new value.
        model.setEndPoint(QPointF(0.01 + 1e-13, 0));
        QCOMPARE(startSpy.count(), 1);
        QCOMPARE(endSpy.count(), 2);

        QStringList order;
        connect(&model, &ShapeModel::uploadingPercentChanged, &model, [&order] { order << "uploading"; });
        connect(&model, &FixedShapeModel::startPointChanged, &model, [&order] { order << "start"; });
        connect(&model, &FixedShapeModel::endPointChanged, &model, [&order] { order << "end"; });
        // Repeats the notifications without any value having changed, so that a newly attached
        // view picks up the current state. The list below fixes their order as well as their
        // number.
        model.binded();
        QCOMPARE(order, QStringList({"uploading", "start", "end"}));
    }

    void scale_data()
    {
        QTest::addColumn<bool>("keepPosition");
        QTest::addColumn<QPointF>("position");
        QTest::newRow("about the centre") << false << QPointF(-72, -2);
        QTest::newRow("keeping the position") << true << QPointF(64, 64);
    }

    // Scales a line whose frame is at (64, 64) with size 272 x 132. End points are relative to the
    // frame, so they are simply multiplied: (36, 36) becomes (72, 72) and (236, 96) becomes (472,
    // 192).
    void scale()
    {
        QFETCH(bool, keepPosition);
        QFETCH(QPointF, position);
        LineModel model;
        model.addPoint(QPointF(100, 100));
        model.addPoint(QPointF(300, 160));
        QCOMPARE(model.size(), QSizeF(272, 132));
        QSignalSpy endSpy(&model, &FixedShapeModel::endPointChanged);
        model.scale(2, keepPosition);
        QCOMPARE(model.startPoint(), QPointF(72, 72));
        QCOMPARE(model.endPoint(), QPointF(472, 192));
        QCOMPARE(model.size(), QSizeF(544, 264));
        // Without keepPosition it moves by minus half the growth.
        QCOMPARE(model.position(), position);
        QCOMPARE(endSpy.count(), 1);
    }

    // A frame without end points, as the selection group's, scales its size; its points
    // stay unset rather than turning infinite.
    void scaleWithoutEndPoints()
    {
        RectangleModel model;
        model.setPosition(QPointF(0, 0));
        model.setSize(QSizeF(100, 50));
        model.scale(2, false);
        QCOMPARE(model.size(), QSizeF(200, 100));
        // Half of the growth of 100 x 50 is taken off the corner at (0, 0).
        QCOMPARE(model.position(), QPointF(-50, -25));
        QCOMPARE(model.startPoint(), QPointF(Varnix::UNSET, Varnix::UNSET));
        QCOMPARE(model.endPoint(), QPointF(Varnix::UNSET, Varnix::UNSET));
    }

    // A missing coordinate, or a start that is no object, reads as 0 and leaves the model usable.
    // Coordinates that are far out are stored as they came, and it is isUsable that turns the
    // model down.
    void jsonEndPoints_data()
    {
        QTest::addColumn<QJsonValue>("start");
        QTest::addColumn<QPointF>("expected");
        QTest::addColumn<bool>("usable");
        QTest::newRow("without y") << QJsonValue(QJsonObject{{"x", 5}}) << QPointF(5, 0) << true;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QPointF(0, 0) << true;
        QTest::newRow("as text") << QJsonValue("1,2") << QPointF(0, 0) << true;
        QTest::newRow("far away") << QJsonValue(QJsonObject{{"x", 1e300}, {"y", 0}}) << QPointF(1e300, 0) << false;
        // One past a million in magnitude, and negative, so the bound has to be checked on the
        // absolute value.
        QTest::newRow("just beyond the bound") << QJsonValue(QJsonObject{{"x", 0}, {"y", -1000001}})
                                               << QPointF(0, -1000001) << false;
    }

    void jsonEndPoints()
    {
        QFETCH(QJsonValue, start);
        QFETCH(QPointF, expected);
        QFETCH(bool, usable);
        QJsonObject json{{"type", 5}, {"position", QJsonObject{{"x", 0}, {"y", 0}}}, {"endPoint", QJsonObject{{"x", 7}, {"y", 8}}}};
        // An undefined value stands for a key that is absent, so it is left out instead of being
        // inserted.
        if (!start.isUndefined())
            json.insert("startPoint", start);
        LineModel model;
        QSignalSpy startSpy(&model, &FixedShapeModel::startPointChanged);
        model.fromJson(json);
        // Reading JSON fills the end points without announcing them.
        QCOMPARE(startSpy.count(), 0);
        QCOMPARE(model.startPoint(), expected);
        QCOMPARE(model.endPoint(), QPointF(7, 8));
        QString reason;
        QCOMPARE(model.isUsable(&reason), usable);
        // A reason is given exactly when the model is refused: it has to be empty for a usable
        // model and filled for the others.
        QCOMPARE(reason.isEmpty(), usable);
    }

    void mapForm()
    {
        ArrowModel source;
        source.addPoint(QPointF(10, 10));
        source.addPoint(QPointF(50, 30));
        QVariantMap map;
        source.asMap(map);
        QCOMPARE(map.value("startPoint").toPointF(), QPointF(36, 36));
        QCOMPARE(map.value("endPoint").toPointF(), QPointF(76, 56));

        ArrowModel read;
        bool ok = false;
        // The frame starts at (10 - 36, 10 - 36), which gives the end points (36, 36) and (76, 56)
        // checked above. Reading the map must restore an equal model and report success through
        // ok.
        read.fromMap(map, &ok);
        QVERIFY(ok);
        QVERIFY(read == source);
        // Missing points keep the current ones.
        read.fromMap(QVariantMap{{"rotation", 4.0}});
        QCOMPARE(read.startPoint(), QPointF(36, 36));
    }

    // The second model is read from the JSON of the first. Changing its creation date must not
    // break equality, while moving its end point from (36, 36) to (40, 37) must.
    void equalityIgnoresTheCreationDate()
    {
        EllipseModel a;
        a.addPoint(QPointF(1, 1));
        QJsonObject json;
        a.asJson(json);
        EllipseModel b;
        b.fromJson(json);
        a.setCurrentState(VarnixTypes::Drawed);
        b.setCreationDate(5);
        QVERIFY(a == b);
        b.setEndPoint(QPointF(40, 37));
        QVERIFY(a != b);
    }
};

QTEST_GUILESS_MAIN(TestFixedShapes)
#include "tst_fixedshapes.moc"
