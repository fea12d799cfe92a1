/*
 * Checks the common base of the board items: what the bare interface answers, and how an item tied
 * to a TextModel keeps position, size, rotation and style in step with it. Control runs both ways:
 * a change in the model moves the item, while setters and finished gestures on the item write to
 * the model and can report through signals. Removal and grouping alter what a finished gesture
 * does, and the parent's class alters where a pinch grows. Other slots compare geometry built from
 * a path with Qt's own triangulation and watch a model being deleted.
 */
#include "tests/support/Waits.h"
#include "whiteboard/items/Shape.h"
#include "whiteboard/model/TextModel.h"

#include <QPainterPathStroker>
#include <QSGFlatColorMaterial>
#include <QtGui/private/qtriangulator_p.h>
#include <QtTest>

// The board item the gestures look for by class name.
class WhiteboardCanvas : public QQuickItem
{
    Q_OBJECT
};

namespace {

// An item that overrides nothing, recording what the interface's invokables pass on.
class BareShape : public IShape
{
public:
    // Notes the size it was given and then leaves the answer to the interface, so the test sees
    // both the argument and the neutral result.
    bool isInHitArea(const QPointF &point, int size) override
    {
        hitSize = size;
        return IShape::isInHitArea(point, size);
    }
    // Keeps the last argument, so that a call made without it reveals the default that was filled
    // in.
    void pinchFinished(double, double, bool notifyPersistence) override { flag = notifyPersistence; }
    void dragFinished(const QPointF &, bool notifyPersistence) override { flag = notifyPersistence; }

    // Starts at 0 and not at -1, because -1 is the default whose arrival has to be noticed.
    int hitSize = 0;
    bool flag = false;
};

// Gives the template a concrete model class and lets the tests read the blur pen that the base
// holds.
class TextShape : public Shape<TextModel>
{
public:
    // A default argument is evaluated anew for each call, so items made without a model do not
    // share one. The item takes over the model it is given.
    explicit TextShape(QQuickItem *parent = nullptr, TextModel *model = new TextModel)
        : Shape<TextModel>(parent, model)
    {
        // Runs in the body of the derived constructor, when the base and its model pointer are
        // already set up.
        setConnections();
    }
    QPen *blurPen() const { return m_blurPen; }
};


} // namespace

class TestShapeItem : public QObject
{
    Q_OBJECT


private Q_SLOTS:
    void initTestCase()
    {
        // A signal spy can store an argument only if its type is known to the meta-type system.
        // QtTest runs this slot before the others, so both types are registered before the first
        // spy needs them.
        qRegisterMetaType<ShapeTransform>();
        qRegisterMetaType<ShapeProperties>();
    }

    void neutralValues()
    {
        BareShape item;
        QCOMPARE(item.type(), VarnixTypes::MAX_SHAPE_TYPE);
        QCOMPARE(item.currentState(), VarnixTypes::MAX_SHAPE_STATE);
        QCOMPARE(item.lineWidth(), -1);
        QCOMPARE(item.alphaLevel(), -1);
        // 0xffffffff is what -1 becomes in an unsigned colour, in line with the -1 for width and
        // alpha above.
        QCOMPARE(item.rgbaLineColor(), QRgb(0xffffffffu));
        QCOMPARE(item.rgbaBrushColor(), QRgb(0xffffffffu));
        QVERIFY(!item.lineColor().isValid());
        QVERIFY(!item.brushColor().isValid());
        QVERIFY(item.id().isEmpty());
        QVERIFY(item.externalId().isEmpty());
        QCOMPARE(item.text(), QStringLiteral("Shape"));
        QVERIFY(!item.isValid());
        QVERIFY(!item.isRemoved());
        QVERIFY(item.isMovable());
        QVERIFY(item.pinchEnabled());
        QVERIFY(item.readyToDraw());
        QVERIFY(item.hasContent());
        QVERIFY(item.createByUser());
        QVERIFY(!item.model());
        QCOMPARE(item.minRotation(), 0.0);
        QCOMPARE(item.boundingScaledRect(), QRectF());

        // The interface's property surface goes through the same operations.
        QVERIFY(!item.property("lineColor").value<QColor>().isValid());
        // The write reaches an operation that does nothing without a model, so the colour read
        // back is still invalid.
        item.setProperty("lineColor", QColor(Qt::red));
        QVERIFY(!item.property("lineColor").value<QColor>().isValid());
        QCOMPARE(item.property("type").toInt(), int(VarnixTypes::MAX_SHAPE_TYPE));

        // Invokables called without their last argument pass the defaults.
        bool hit = true;
        // moc registers a shorter variant of an invokable for each default argument, which is why
        // the call by name is found without the size. The default comes from the interface's
        // declaration, and the virtual call then lands in the override above. hit starts as true,
        // so the false expected below must come from the call.
        QVERIFY(QMetaObject::invokeMethod(&item, "isInHitArea", Q_RETURN_ARG(bool, hit), Q_ARG(QPointF, QPointF(1, 1))));
        QCOMPARE(item.hitSize, -1);
        QVERIFY(!hit);
        QVERIFY(QMetaObject::invokeMethod(&item, "pinchFinished", Q_ARG(double, 2), Q_ARG(double, 0)));
        QVERIFY(item.flag);
        // Cleared so that the true expected below can only come from the second call.
        item.flag = false;
        QVERIFY(QMetaObject::invokeMethod(&item, "dragFinished", Q_ARG(QPointF, QPointF(1, 2))));
        QVERIFY(item.flag);

        QSignalSpy ended(&item, &IShape::shapeEnded);
        item.endShape();
        QCOMPARE(ended.count(), 1);
    }

    void modelDrivesTheItem()
    {
        TextShape item;
        TextModel *model = static_cast<TextModel *>(item.model());
        model->setPosition(QPointF(5, 6));
        model->setSize(QSizeF(70, 30));
        model->setRotation(15);
        QCOMPARE(item.position(), QPointF(5, 6));
        QCOMPARE(item.QQuickItem::size(), QSizeF(70, 30));
        QCOMPARE(item.rotation(), 15.0);

        // Through the interface the item writes into its model.
        item.setZ(12.9);
        // The date holds whole numbers, so 12.9 is cut to 12. The item's z is read back as the
        // same 12, which ties the stacking order to the creation date.
        QCOMPARE(model->creationDate(), qint64(12));
        QCOMPARE(item.z(), 12.0);
        item.setPosition(QPointF(1, 2));
        QCOMPARE(model->position(), QPointF(1, 2));
        item.setWidth(40);
        // Setting the width alone keeps the height of 30 that came from the model.
        QCOMPARE(item.QQuickItem::size(), QSizeF(40, 30));
        item.setModificationDate(99.9);
        QCOMPARE(model->modificationDate(), qint64(99));
        // Infinity cannot become a whole-number date, so the call must leave the earlier 12 in
        // place.
        item.setCreationDate(qInf());
        QCOMPARE(model->creationDate(), qint64(12));
        item.setAlphaLevel(100);
        QCOMPARE(model->lineColor(), QColor(0, 0, 0, 100));
        item.disableGestures();
        QCOMPARE(item.currentState(), VarnixTypes::Saved);
        item.enableGestures();
        QCOMPARE(item.currentState(), VarnixTypes::Drawed);
    }

    void itemWithoutModelStacksOnTop()
    {
        // Without a model there is no date to stack by, so z is the largest double and setZ has
        // nowhere to store the 5.
        Shape<TextModel> item(nullptr, nullptr);
        QCOMPARE(item.z(), std::numeric_limits<double>::max());
        item.setZ(5);
        QCOMPARE(item.z(), std::numeric_limits<double>::max());
        QCOMPARE(item.type(), VarnixTypes::MAX_SHAPE_TYPE);
    }

    void styleChangesReachPensAndListeners()
    {
        TextShape item;
        QSignalSpy updated(&item, &IShape::updated);
        item.setLineWidth(10);
        QCOMPARE(item.penProperties().width(), 10);
        // The blur pen is one wider than the line, 10 + 1.
        QCOMPARE(item.blurPen()->widthF(), 11.0);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).toString(), QString::fromUtf8(item.id()));
        QCOMPARE(updated.at(0).at(1).value<ShapeProperties>().lineWidth(), 10);
        QCOMPARE(updated.at(0).at(2).toBool(), true);

        item.setLineColor(Qt::blue);
        QCOMPARE(item.penProperties().color(), QColor(Qt::blue));
        // The blur pen follows the line's colour but with an alpha of 31 instead of 255.
        QCOMPARE(item.blurPen()->color(), QColor(0, 0, 255, 31));
        item.setBrushColor(Qt::green);
        // One signal each for the width, the line colour and the brush colour. Setting blue a
        // second time changes nothing and is not announced.
        QCOMPARE(updated.count(), 3);
        item.setLineColor(Qt::blue);
        QCOMPARE(updated.count(), 3);
    }

    void pinch_data()
    {
        QTest::addColumn<bool>("onCanvas");
        QTest::addColumn<QPointF>("position");
        // 100 x 50 at (10, 10) doubled: on the board it grows about its centre.
        QTest::newRow("on the board") << true << QPointF(-40, -15);
        // On the board the centre (60, 35) stays put while the size becomes 200 x 100, so the
        // corner moves to 60 - 100 = -40 and 35 - 50 = -15. Under another parent the corner itself
        // stays put.
        QTest::newRow("elsewhere") << false << QPointF(10, 10);
    }

    void pinch()
    {
        QFETCH(bool, onCanvas);
        QFETCH(QPointF, position);
        // Carries Q_OBJECT so that its meta-object reports its own class name. The plain
        // QQuickItem below does not have that name and stands for a parent that is not the board.
        WhiteboardCanvas canvas;
        QQuickItem other;
        TextShape item(onCanvas ? &canvas : &other);
        TextModel *model = static_cast<TextModel *>(item.model());
        model->setPosition(QPointF(10, 10));
        model->setSize(QSizeF(100, 50));
        model->setRotation(20);
        item.setScale(2);
        QSignalSpy transformed(&item, &IShape::trasformed);

        item.pinchFinished(2, 20, false);
        QCOMPARE(transformed.count(), 1);
        const ShapeTransform reported = transformed.at(0).at(1).value<ShapeTransform>();
        // The reported position is the one from before the growth, in both rows, even where the
        // model itself then moves to (-40, -15).
        QCOMPARE(reported.position(), QPointF(10, 10));
        QCOMPARE(reported.rotation(), 20.0);
        QCOMPARE(reported.scale(), 2.0);
        QCOMPARE(transformed.at(0).at(2).toBool(), false);
        // The growth now lies in the model's size, so the item's own scale has to return to 1 or
        // the shape would appear enlarged twice.
        QCOMPARE(item.scale(), 1.0);
        QCOMPARE(model->size(), QSizeF(200, 100));
        QCOMPARE(model->position(), position);

        // The same ending again is a repeat.
        item.pinchFinished(2, 20, true);
        // The differing notification flag does not make it a new ending. Were it applied again,
        // the size would become 400 x 200.
        QCOMPARE(transformed.count(), 1);
        QCOMPARE(model->size(), QSizeF(200, 100));

        // An ungrouped pinch reports the item's own rotation, not the argument.
        item.pinchFinished(0.5, 90, true);
        QCOMPARE(transformed.count(), 2);
        QCOMPARE(transformed.at(1).at(1).value<ShapeTransform>().rotation(), 20.0);
    }

    void drag()
    {
        TextShape item;
        TextModel *model = static_cast<TextModel *>(item.model());
        model->setPosition(QPointF(0, 0));
        model->setRotation(5);
        QSignalSpy transformed(&item, &IShape::trasformed);
        item.dragFinished(QPointF(100, 100), true);
        QCOMPARE(transformed.count(), 1);
        QCOMPARE(model->position(), QPointF(100, 100));
        QCOMPARE(transformed.at(0).at(1).value<ShapeTransform>().rotation(), 5.0);
        // 100 + 1e-13 is a different double from 100, so this shows that positions are compared
        // with a tolerance. The step to 101 afterwards is a real move.
        item.dragFinished(QPointF(100 + 1e-13, 100), true);
        QCOMPARE(transformed.count(), 1);
        item.dragFinished(QPointF(101, 100), true);
        QCOMPARE(transformed.count(), 2);
    }

    void removedShapeReportsRemoval()
    {
        TextShape item;
        TextModel *model = static_cast<TextModel *>(item.model());
        model->setPosition(QPointF(1, 1));
        model->setSize(QSizeF(10, 10));
        item.setRemoved();
        QVERIFY(item.isRemoved());
        // Attached after setRemoved, so the spies count just what the two finished gestures cause.
        QSignalSpy removed(&item, &IShape::removed);
        QSignalSpy transformed(&item, &IShape::trasformed);
        item.pinchFinished(3, 0, true);
        item.dragFinished(QPointF(50, 50), true);
        // One signal for the pinch and one for the drag, in place of a transformation; the model
        // keeps its geometry.
        QCOMPARE(removed.count(), 2);
        QCOMPARE(transformed.count(), 0);
        QCOMPARE(model->position(), QPointF(1, 1));
        QCOMPARE(model->size(), QSizeF(10, 10));
    }

    void groupedMemberStaysSilent()
    {
        WhiteboardCanvas canvas;
        QQuickItem group(&canvas);
        group.setPosition(QPointF(100, 100));
        TextShape item(&canvas);
        TextModel *model = static_cast<TextModel *>(item.model());
        model->setPosition(QPointF(150, 120));
        model->setSize(QSizeF(20, 10));

        item.group(&group);
        QCOMPARE(item.currentState(), VarnixTypes::Grouped);
        QCOMPARE(item.parentItem(), &group);
        // The item's position becomes relative to its new parent: 150 - 100 = 50 and 120 - 100 =
        // 20.
        QCOMPARE(item.position(), QPointF(50, 20));
        // The model keeps canvas coordinates; the grouped item does not follow it.
        model->setPosition(QPointF(0, 0));
        QCOMPARE(item.position(), QPointF(50, 20));
        // The setter still takes canvas coordinates for a grouped item and converts them: 160 -
        // 100 = 60 and 130 - 100 = 30.
        item.setPosition(QPointF(160, 130));
        QCOMPARE(item.position(), QPointF(60, 30));

        QSignalSpy transformed(&item, &IShape::trasformed);
        group.setPosition(QPointF(110, 100));
        // The argument is not used for a grouped item. Its place on the canvas is worked out from
        // the moved group: 110 + 60 = 170 and 100 + 30 = 130.
        item.dragFinished(QPointF(0, 0), true);
        QCOMPARE(model->position(), QPointF(170, 130));
        item.pinchFinished(1.5, 0, true);
        QCOMPARE(transformed.count(), 0);
        // The scale still reaches the model, 20 x 10 times 1.5, although no transformation is
        // reported.
        QCOMPARE(model->size(), QSizeF(30, 15));

        item.ungroup(&canvas);
        QCOMPARE(item.currentState(), VarnixTypes::Drawed);
        QCOMPARE(item.parentItem(), &canvas);
        // Back on the canvas, the item and the model use the same coordinates again.
        QCOMPARE(item.position(), model->position());
    }

    void pressArea_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QRectF>("square");
        // Half the size is taken as a whole number, 7 / 2 = 3, so the side is 6 and the corner is
        // 10 - 3 = 7 and 20 - 3 = 17.
        QTest::newRow("odd side rounds down") << 7 << QRectF(7, 17, 6, 6);
        QTest::newRow("even side") << 30 << QRectF(-5, 5, 30, 30);
        QTest::newRow("zero") << 0 << QRectF(10, 20, 0, 0);
    }

    void pressArea()
    {
        QFETCH(int, size);
        QFETCH(QRectF, square);
        TextShape item;
        QCOMPARE(item.pressArea(QPointF(10, 20), size), square);
        // Without a size the side is 72, so the corner lies 36 before the point: 10 - 36 = -26 and
        // 20 - 36 = -16.
        QCOMPARE(item.pressArea(QPointF(10, 20)), QRectF(-26, -16, 72, 72));
    }

    void nodeFromPath_data()
    {
        QTest::addColumn<QColor>("brush");
        QTest::addColumn<bool>("round");
        QTest::addColumn<QColor>("fill");
        // A transparent brush gives way to the line colour, here red; in the next row the brush
        // colour is used.
        QTest::newRow("hollow, round") << QColor(Qt::transparent) << true << QColor(Qt::red);
        QTest::newRow("filled, flat") << QColor(Qt::green) << false << QColor(Qt::green);
    }

    void nodeFromPath()
    {
        QFETCH(QColor, brush);
        QFETCH(bool, round);
        QFETCH(QColor, fill);
        TextShape item;
        item.setLineColor(Qt::red);
        item.setBrushColor(brush);
        item.setLineWidth(6);

        // An empty path hands back the node it was given, which is null here and the existing node
        // further down.
        QCOMPARE(item.createNodeFromPath(QPainterPath(), nullptr, round), static_cast<QSGGeometryNode *>(nullptr));

        QPainterPath path(QPointF(0, 0));
        path.lineTo(100, 0);
        path.quadTo(150, 50, 100, 100);
        // Owns the node for the whole test. Later calls return this same node, so their results
        // must not be deleted separately.
        QScopedPointer<QSGGeometryNode> node(item.createNodeFromPath(path, nullptr, round));
        QVERIFY(node);
        QCOMPARE(item.createNodeFromPath(QPainterPath(), node.data(), round), node.data());

        // Builds the expected mesh with Qt alone, using the width set on the item and the caps and
        // joins that the round flag stands for.
        QPainterPathStroker stroker;
        stroker.setWidth(6);
        stroker.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
        stroker.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
        const QTriangleSet reference = qTriangulate(stroker.createStroke(path), QTransform(), 1.0, false);
        QSGGeometry *geometry = node->geometry();
        // The reference keeps x and y as separate numbers in one list, so two entries make one
        // vertex.
        QCOMPARE(geometry->vertexCount(), reference.vertices.size() / 2);
        QCOMPARE(geometry->indexCount(), reference.indices.size());
        QVERIFY(geometry->indexCount() > 0);
        QCOMPARE(geometry->drawingMode(), GLenum(QSGGeometry::DrawTriangles));
        QCOMPARE(geometry->vertexDataAsPoint2D()[0].x, float(reference.vertices.at(0)));
        QCOMPARE(static_cast<QSGFlatColorMaterial *>(node->material())->color(), fill);

        // A node given back keeps its material and gets new geometry.
        QSGMaterial *material = node->material();
        // Copied as a number before the node is reused, because the geometry pointer may no longer
        // be valid once the node has new geometry.
        const int vertices = geometry->vertexCount();
        QPainterPath shorter(QPointF(0, 0));
        shorter.lineTo(10, 0);
        QCOMPARE(item.createNodeFromPath(shorter, node.data(), round), node.data());
        QCOMPARE(node->material(), material);
        QVERIFY(node->geometry()->vertexCount() < vertices);
    }

    void itemReleasesItsModel()
    {
        auto *model = new TextModel;
        // A QPointer turns null when its object is deleted, which a plain pointer could not show.
        QPointer<TextModel> guard(model);
        {
            TextShape item(nullptr, model);
            QSignalSpy typeSpy(&item, &IShape::typeChanged);
            // Changed on the model but observed on the item, so the item must pass the signal on.
            model->setType(VarnixTypes::PostIt);
            QCOMPARE(typeSpy.count(), 1);

            auto *other = new TextModel;
            QPointer<TextModel> released(model);
            item.setModel(other);
            QCOMPARE(item.model(), other);
            // Waits with the event loop running, so the replaced model may be deleted later and
            // not within setModel itself.
            QTRY_VERIFY_WITH_TIMEOUT(!released, testsupport::kEventTimeoutMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!guard, testsupport::kEventTimeoutMs);
    }
};

// The moc output below also covers WhiteboardCanvas, whose Q_OBJECT class is declared in this
// source file too.
QTEST_MAIN(TestShapeItem)
#include "tst_shapeitem.moc"
