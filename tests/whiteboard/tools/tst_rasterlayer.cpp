#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "whiteboard/canvas/VarnixAPITypes.h"
#include "whiteboard/canvas/WhiteBoardManager.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/FixedShapeModel.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/tools/PixelErasableImage.h"
#include "whiteboard/tools/WhiteboardTool.h"

#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

bool dark(const QImage &image, int x, int y)
{
    const QColor colour = image.pixelColor(x, y);
    return colour.alpha() > 160 && colour.lightness() < 90;
}

bool clear(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y).alpha() < 20;
}

QList<QPointF> along(double y, double from, double to)
{
    QList<QPointF> points;
    for (double x = from; x <= to; x += 10)
        points.append(QPointF(x, y));
    return points;
}

QList<QPointF> down(double x, double from, double to)
{
    QList<QPointF> points;
    for (double y = from; y <= to; y += 10)
        points.append(QPointF(x, y));
    return points;
}

// Pixels of the two pictures that differ at all, in colour or in coverage.
int differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (int y = 0; y < p.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(p.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(q.constScanLine(y));
        for (int x = 0; x < p.width(); ++x)
            count += left[x] != right[x] ? 1 : 0;
    }
    return count;
}

// What the board changes in a window, after a few strokes are shown.
enum class Change { PenOnTop, EraserOnTop, RemoteStroke, OlderStroke, Undone, AllUndone, Moved, Recoloured };

// What is done to strokes that were painted and let go of all but their points.
enum class Kept { Redrawn, ErasedOver, ErasedAsObject, Moved, Scaled, Undone, Exported, Replayed };

// What happens on a board of many strokes, below or among the newest.
enum class Deep {
    LateAmongNewest,
    LateUnderFifty,
    UnderAll,
    EraserAmongNewest,
    SettledUndone,
    SettledMoved,
    NewestUndone,
    FiftiethUndone
};

// What is done to a board that must show what painting it afresh shows.
enum class Afresh {
    BeyondPicture,
    MovedOffPictureAndRemoved,
    FilledRectangleUnderAll,
    FilledEllipseUnderAll,
    PenUnderAll,
    HighlighterUnderAll,
    LateCrossingNewerFirst,
    LateEraserNewerFirst
};

// Which pictures of the board the layer keeps besides what it shows.
enum class Pictures { Own, Scaled, None };

// How a board comes to keep its pictures: growing to the size from which it keeps them, or
// to the size of the deeper one again after it shrank below it, or all its strokes coming
// at once onto a board shown empty (a late joiner's).
enum class Growing { PastFirstSize, AgainAfterShrinking, AllAtOnce };

// What happens while the layer makes a picture of its board over several paints.
enum class Making {
    OnTop,
    LateMade,
    LateNotYetMade,
    LateNewerFirst,
    LateEraser,
    Undone,
    Moved,
    ManyAtOnce,
    Cleared
};

// What happens on a board whose layer keeps pictures of all but its newest strokes.
enum class Deeper {
    OnTop,
    UnderThree,
    UnderTen,
    UnderThirty,
    UnderOneHundredTwenty,
    UnderTenErasedOver,
    UnderOneHundredTwentyErasedOver,
    UnderAllAlone,
    UnderAllErased,
    EraserUnderAll,
    UndoneUnderThirty,
    UndoneUnderAll,
    MovedUnderThirty,
    MovedUnderAll,
    ManyAtOnce
};

// The JSON form of a received stroke: a wave from start, in colour.
QJsonObject receivedStroke(VarnixTypes::ShapeType type, const QPointF &start, const QColor &colour, int width,
                           qint64 date, int count = 30, double step = 9.0)
{
    PenModel model;
    model.setType(type);
    model.setLineColor(colour);
    model.setLineWidth(width);
    model.setBrushColor(Qt::transparent);
    model.setCurrentState(VarnixTypes::Drawed);
    model.setCreationDate(date);
    QVector<QPointF> points;
    for (int k = 0; k < count; ++k)
        points.append(start + QPointF(step * k, 25 * std::sin(k / 3.0)));
    model.setPosition(points.constFirst());
    model.setPositionDiff(points.constLast() - points.constFirst());
    for (const QPointF &point : points)
        model.addPoint(point);
    model.setCalculatedFrame();
    QJsonObject json;
    model.asJson(json);
    return json;
}

// The JSON form of a received arrow, rectangle or ellipse from start to end, in colour,
// filled with the brush.
QJsonObject receivedFixedShape(VarnixTypes::ShapeType type, const QPointF &start, const QPointF &end,
                               const QColor &colour, int width, qint64 date, const QColor &brush = Qt::transparent)
{
    std::unique_ptr<FixedShapeModel> model;
    if (type == VarnixTypes::Arrow)
        model = std::make_unique<ArrowModel>();
    else if (type == VarnixTypes::Ellipse)
        model = std::make_unique<EllipseModel>();
    else
        model = std::make_unique<RectangleModel>();
    model->setLineColor(colour);
    model->setLineWidth(width);
    model->setBrushColor(brush);
    model->setCurrentState(VarnixTypes::Drawed);
    model->setCreationDate(date);
    model->addPoint(start);
    model->addPoint(end);
    QJsonObject json;
    model->asJson(json);
    return json;
}

// A picture as it shows over white.
QImage overWhite(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, picture);
    return image;
}

// Pen strokes painted as the raster layer paints them, over white, from their own paths.
QImage paintedOverWhite(const QList<IShape *> &shapes)
{
    QImage strokes(400, 300, QImage::Format_ARGB32_Premultiplied);
    strokes.fill(Qt::transparent);
    {
        QPainter painter(&strokes);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (IShape *shape : shapes) {
            painter.save();
            QPen pen = shape->penProperties();
            if (shape->type() == VarnixTypes::Eraser) {
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                pen.setColor(Qt::transparent);
            }
            painter.setPen(pen);
            painter.translate(shape->x(), shape->y());
            painter.drawPath(static_cast<PenModel *>(shape->model())->path().painterPath());
            painter.restore();
        }
    }
    return overWhite(strokes);
}

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Kept)
Q_DECLARE_METATYPE(Deep)
Q_DECLARE_METATYPE(Deeper)
Q_DECLARE_METATYPE(Afresh)
Q_DECLARE_METATYPE(Pictures)
Q_DECLARE_METATYPE(Growing)
Q_DECLARE_METATYPE(Making)

// The raster layer of a canvas, painted into an image as its scene-graph node does:
// painting order, pixels wiped out by erasers, partial repaints.
class TestRasterLayer : public QObject
{
    Q_OBJECT

    // The canvases keep their settings and dump folder in a home of the test's own.
    testsupport::PrivateHome m_home;

    std::unique_ptr<WhiteboardCanvas> m_canvas;
    QImage m_image;
    // One window for the cases that look at what is shown, since each new one builds its
    // shaders again.
    std::unique_ptr<QQuickWindow> m_window;

    PixelErasableImage *layer() const { return m_canvas->rasterLayer(); }

    // The layer's own image: what changed is painted over what was there.
    void paint()
    {
        QPainter painter(&m_image);
        layer()->paint(&painter);
    }

    // The canvas in the window the cases that look at what is shown share.
    bool showCanvas()
    {
        if (!m_window) {
            m_window = std::make_unique<QQuickWindow>();
            m_window->setColor(Qt::white);
            m_window->resize(400, 300);
            m_window->show();
            if (!QTest::qWaitForWindowExposed(m_window.get(), testsupport::kEventTimeoutMs))
                return false;
        }
        m_canvas->setParentItem(m_window->contentItem());
        return true;
    }

    // Every shape of the layer painted in order on a layer of its own, which keeps no
    // pictures of the board: each shape painted once, oldest first, over a clear image.
    QImage paintedAfresh()
    {
        PixelErasableImage fresh;
        fresh.setLevels(128, 2048, std::numeric_limits<int>::max());
        fresh.setSize(layer()->size());
        for (IShape *shape : layer()->shapes())
            fresh.addShape(shape);
        QImage image(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        fresh.paint(&painter);
        return image;
    }

    // A fresh image of what one paint draws.
    QImage paintFresh()
    {
        QImage image(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        layer()->paint(&painter);
        return image;
    }

    // What the shared window shows.
    QImage shown() const { return m_window->screen()->grabWindow(m_window->winId()).toImage(); }

    // paintedAfresh() over white, as the window shows it.
    QImage afreshOverWhite()
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).drawImage(0, 0, paintedAfresh());
        return image;
    }

    // A shape from its JSON form put on the board as the relay puts one; its item.
    IShape *addJson(const QJsonObject &json)
    {
        m_canvas->addShape(ShapeFactory::instance()->create(json), false, true);
        return m_canvas->getShape(QUuid::fromString(json.value(ShapeModel::ID_KEY).toString()));
    }

    IShape *draw(VarnixTypes::ShapeType type, const QList<QPointF> &points)
    {
        m_canvas->setCurrentShape(type);
        WhiteboardTool *tool = m_canvas->currentTool();
        QSignalSpy started(tool, &WhiteboardTool::shapeStart);
        tool->pressEvent(points.constFirst(), 1, 0);
        for (const QPointF &point : points.mid(1))
            tool->moveEvent(point, 1, 0);
        tool->releaseEvent(points.constLast(), 1, 0);
        return started.isEmpty() ? nullptr : started.first().at(0).value<IShape *>();
    }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<IShape *>();
        m_canvas = std::make_unique<WhiteboardCanvas>();
        m_canvas->setSize(QSizeF(400, 300));
        m_image = QImage(400, 300, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    }

    void cleanup()
    {
        m_canvas.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void layerOfTheCanvas()
    {
        QCOMPARE(layer()->z(), 10.0);
        QCOMPARE(layer()->size(), QSizeF(400, 300));
        QCOMPARE(layer()->renderTarget(), QQuickPaintedItem::Image);
        m_canvas->setSize(QSizeF(500, 350));
        QCOMPARE(layer()->size(), QSizeF(500, 350));
    }

    void eraserWipesOlderStrokes()
    {
        IShape *stroke = draw(VarnixTypes::Pen, along(150, 40, 360));
        QVERIFY(stroke);
        QVERIFY(!stroke->isVisible());
        QCOMPARE(layer()->shapes(), QList<IShape *>{stroke});
        // Painted by the layer, the stroke keeps only its points.
        QVERIFY(static_cast<PenModel *>(stroke->model())->released());
        paint();
        QVERIFY(dark(m_image, 200, 150));

        draw(VarnixTypes::Eraser, down(200, 60, 240));
        paint();
        // A gap about as wide as the eraser, the stroke whole on both sides.
        QVERIFY(clear(m_image, 200, 150));
        QVERIFY(clear(m_image, 170, 150));
        QVERIFY(clear(m_image, 230, 150));
        QVERIFY(dark(m_image, 155, 150));
        QVERIFY(dark(m_image, 245, 150));
        QVERIFY(dark(m_image, 45, 150));
        QVERIFY(dark(m_image, 355, 150));

        // A newer stroke lies over the gap.
        draw(VarnixTypes::Pen, along(150, 100, 300));
        paint();
        QVERIFY(dark(m_image, 200, 150));
    }

    void eraseSelectionLeavesRectangle()
    {
        m_canvas->setBrushColor(Qt::black);
        draw(VarnixTypes::Rectangle, {QPointF(50, 50), QPointF(200, 150), QPointF(350, 250)});
        paint();
        QVERIFY(dark(m_image, 200, 150));
        QVERIFY(dark(m_image, 80, 150));

        draw(VarnixTypes::EraseSelection, {QPointF(100, 100), QPointF(300, 200)});
        paint();
        QVERIFY(clear(m_image, 200, 150));
        // The outline too.
        QVERIFY(clear(m_image, 100, 150));
        QVERIFY(clear(m_image, 200, 100));
        QVERIFY(dark(m_image, 90, 150));
        QVERIFY(dark(m_image, 200, 90));
    }

    void creationOrder()
    {
        m_canvas->setBrushColor(Qt::red);
        IShape *newer = draw(VarnixTypes::Rectangle, {QPointF(50, 50), QPointF(250, 200)});
        IShape *older = ShapeFactory::instance()->create(VarnixTypes::Rectangle, m_canvas.get());
        older->setBrushColor(Qt::blue);
        older->addPoint(QPointF(150, 100));
        older->addPoint(QPointF(350, 250));
        older->setCreationDate(double(newer->model()->creationDate() - 1000));
        older->setCurrentState(VarnixTypes::Drawed);
        m_canvas->addShape(older, true);
        QCOMPARE(layer()->shapes(), (QList<IShape *>{older, newer}));

        paint();
        const QColor overlap = m_image.pixelColor(200, 150);
        QCOMPARE(overlap.rgb(), QColor(Qt::red).rgb());
        QCOMPARE(m_image.pixelColor(300, 220).rgb(), QColor(Qt::blue).rgb());
    }

    // A new size starts a blank image: everything is painted again.
    void resizeRepaintsEverything()
    {
        draw(VarnixTypes::Pen, along(150, 40, 360));
        draw(VarnixTypes::Pen, along(50, 40, 360));
        paint();
        QVERIFY(paintFresh().isNull() || !dark(paintFresh(), 200, 150));

        m_canvas->setWidth(420);
        const QImage image = paintFresh();
        QVERIFY(dark(image, 200, 150));
        QVERIFY(dark(image, 200, 50));
    }

    // A stroke repainted in part stays an open curve: no straight edges along the border
    // of the repaint area.
    void strokeCrossingRepaintBorder()
    {
        // An arc, whose closing chord lies far below the area repainted.
        QList<QPointF> arc;
        for (int degrees = 180; degrees >= 0; degrees -= 5) {
            const double angle = qDegreesToRadians(double(degrees));
            arc.append(QPointF(200 + 180 * std::cos(angle), 270 - 180 * std::sin(angle)));
        }
        draw(VarnixTypes::Pen, arc);
        paint();

        // A dot on the arc's top, undone: its area is painted again, the arc with it.
        IShape *dot = draw(VarnixTypes::Pen, {QPointF(200, 92), QPointF(204, 94)});
        QVERIFY(dot);
        paint();
        const QRect area = PixelErasableImage::shapeRect(dot);
        m_canvas->deleteItem(dot, false);
        const QImage image = paintFresh();
        const int borderX = area.left() + 2;
        QVERIFY(borderX > 40);
        // The arc crosses the border column once, near its top.
        const double arcY = 270 - std::sqrt(180.0 * 180.0 - double(borderX - 200) * (borderX - 200));
        int darkRows = 0;
        for (int y = 0; y < image.height(); ++y) {
            if (dark(image, borderX, y)) {
                ++darkRows;
                QVERIFY2(std::abs(y - arcY) < 10, qPrintable(QString::number(y)));
            }
        }
        QVERIFY(darkRows > 0);
        // Nothing outside the repaint area.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(clear(image, x, y) || area.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    // However wide a peer's line (a usable one is up to 10^6), the layer paints the shape
    // whole: when it lands on top, and when the area of a stroke near it is painted again.
    void wideLinePaintedWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        for (const int width : {1, 86, 107, 108, 114, 212, 1000, 1000000})
            QTest::addRow("stroke, %d px", width) << int(VarnixTypes::Pen) << width;
        for (const int width : {18, 70, 80, 300})
            QTest::addRow("arrow, %d px", width) << int(VarnixTypes::Arrow) << width;
        for (const int width : {100, 130, 1000})
            QTest::addRow("rectangle, %d px", width) << int(VarnixTypes::Rectangle) << width;
    }

    void wideLinePaintedWhole()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        // The empty board's picture, which the shape lands on.
        paint();
        const qint64 date = 1700000000000;
        const auto receive = [this](const QJsonObject &json) {
            m_canvas->addShape(ShapeFactory::instance()->create(json), false, true);
            return m_canvas->getShape(QUuid::fromString(json.value(ShapeModel::ID_KEY).toString()));
        };
        const auto shape = VarnixTypes::ShapeType(type);
        IShape *wide = receive(
            shape == VarnixTypes::Pen
                ? receivedStroke(shape, QPointF(40, 100), Qt::blue, width, date)
                : receivedFixedShape(shape, QPointF(80, 90), QPointF(280, 140), Qt::blue, width, date));
        QVERIFY(wide);
        // A stroke as a painter paints its path; other shapes as a layer of their own
        // paints the whole board afresh.
        const QImage whole = shape == VarnixTypes::Pen ? paintedOverWhite({wide}) : overWhite(paintedAfresh());
        paint();
        QCOMPARE(differing(overWhite(m_image), whole), 0);

        // A thin stroke below it, undone.
        IShape *thin = receive(receivedStroke(VarnixTypes::Pen, QPointF(100, 270), Qt::red, 6, date + 1));
        QVERIFY(thin);
        paint();
        m_canvas->deleteItem(thin, false);
        paint();
        QCOMPARE(differing(overWhite(m_image), whole), 0);
    }

    // What a window shows of the layer: the scene graph's own painting.
    void shownInWindow()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(400, 300);
        m_canvas->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, testsupport::kEventTimeoutMs));
        draw(VarnixTypes::Pen, along(150, 40, 360));
        draw(VarnixTypes::Eraser, down(200, 60, 240));
        const auto shown = [&window]() { return window.screen()->grabWindow(window.winId()).toImage(); };
        const auto black = [](const QImage &image, int x, int y) { return image.pixelColor(x, y).lightness() < 90; };
        const auto white = [](const QImage &image, int x, int y) { return image.pixelColor(x, y).lightness() > 230; };
        QTRY_VERIFY_WITH_TIMEOUT(black(shown(), 100, 150) && black(shown(), 300, 150) && white(shown(), 200, 150),
                                 testsupport::kEventTimeoutMs);
        m_canvas->setParentItem(nullptr);
    }

    // The layer repaints only what changed, and paints a shape that lands on top over the
    // picture it holds: whatever happens to the board, the window shows what painting
    // every shape afresh in creation order gives.
    void shownAsPaintedAfresh_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("stroke drawn on top") << Change::PenOnTop;
        QTest::newRow("eraser drawn over strokes") << Change::EraserOnTop;
        QTest::newRow("stroke drawn by a remote party") << Change::RemoteStroke;
        QTest::newRow("stroke dated before the others, under them") << Change::OlderStroke;
        QTest::newRow("stroke undone") << Change::Undone;
        QTest::newRow("every stroke undone") << Change::AllUndone;
        QTest::newRow("stroke moved by a remote party") << Change::Moved;
        QTest::newRow("stroke recoloured") << Change::Recoloured;
    }

    void shownAsPaintedAfresh()
    {
        QFETCH(Change, change);
        QVERIFY(showCanvas());

        IShape *first = draw(VarnixTypes::Pen, along(150, 40, 360));
        m_canvas->setLineColor(Qt::red);
        IShape *second = draw(VarnixTypes::Pen, down(200, 40, 260));
        m_canvas->setLineColor(Qt::blue);
        draw(VarnixTypes::Pen, along(100, 100, 300));
        QVERIFY(first && second);
        QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), afreshOverWhite()), 0, testsupport::kEventTimeoutMs);

        m_canvas->setLineColor(Qt::black);
        switch (change) {
        case Change::PenOnTop:
            draw(VarnixTypes::Pen, down(180, 60, 240));
            break;
        case Change::EraserOnTop:
            draw(VarnixTypes::Eraser, along(140, 150, 260));
            break;
        case Change::RemoteStroke: {
            const QString id = QUuid::createUuid().toString();
            m_canvas->startDrawing(id, VarnixTypes::Pen, QPointF(100, 200), Qt::green, 10, Qt::transparent);
            for (const QPointF &point : along(200, 110, 330))
                m_canvas->addPoint(id, VarnixTypes::Pen, point);
            m_canvas->endDrawing(id, VarnixTypes::Pen, QPointF(330, 200), false);
            QCOMPARE(layer()->shapes().size(), 4);
            break;
        }
        case Change::OlderStroke: {
            IShape *older = ShapeFactory::instance()->create(VarnixTypes::Pen, m_canvas.get());
            older->setLineColor(Qt::green);
            older->setLineWidth(12);
            older->setBrushColor(Qt::transparent);
            for (const QPointF &point : down(220, 40, 260))
                older->addPoint(point);
            older->endShape();
            older->setCreationDate(double(first->model()->creationDate() - 1000));
            older->setCurrentState(VarnixTypes::Drawed);
            m_canvas->addShape(older, false);
            QCOMPARE(layer()->shapes().constFirst(), older);
            break;
        }
        case Change::Undone:
            m_canvas->deleteItem(second, false);
            break;
        case Change::AllUndone:
            m_canvas->clean(false);
            QVERIFY(layer()->shapes().isEmpty());
            break;
        case Change::Moved:
            m_canvas->lockShape(QString::fromUtf8(second->id()));
            m_canvas->moveDrawing(QString::fromUtf8(second->id()), VarnixTypes::Pen, second->position() + QPointF(-120, 0));
            break;
        case Change::Recoloured: {
            UpdateShapeCommand command;
            command.id = QUuid::fromString(QString::fromUtf8(second->id()));
            command.properties.setLineColor(Qt::green);
            command.properties.setBrushColor(Qt::transparent);
            command.properties.setLineWidth(6);
            m_canvas->updateShape(&command, false);
            QCOMPARE(second->lineColor(), QColor(Qt::green));
            break;
        }
        }
        QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), afreshOverWhite()), 0, testsupport::kEventTimeoutMs);
        m_canvas->setParentItem(nullptr);
    }

    // Strokes received from other participants are painted and then keep only their
    // points: whatever is done to them, the board shows what the same strokes show when
    // they keep everything (twins made from the same JSON, never painted by a layer, to
    // which the same is done), and they report the same JSON.
    void releasedStrokesBehaveAsKept_data()
    {
        QTest::addColumn<Kept>("kept");
        QTest::newRow("redrawn") << Kept::Redrawn;
        QTest::newRow("erased by an eraser stroke") << Kept::ErasedOver;
        QTest::newRow("erased as an object") << Kept::ErasedAsObject;
        QTest::newRow("moved by a remote party") << Kept::Moved;
        QTest::newRow("scaled by a remote party") << Kept::Scaled;
        QTest::newRow("undone") << Kept::Undone;
        QTest::newRow("exported") << Kept::Exported;
        QTest::newRow("replayed") << Kept::Replayed;
    }

    void releasedStrokesBehaveAsKept()
    {
        QFETCH(Kept, kept);
        QVERIFY(showCanvas());

        corvane::WhiteBoardManager relay;
        relay.setWhiteboard(m_canvas.get());
        const qint64 date = 1700000000000;
        QList<QJsonObject> sent{receivedStroke(VarnixTypes::Pen, QPointF(40, 80), Qt::black, 8, date),
                                receivedStroke(VarnixTypes::Highlight, QPointF(60, 140), QColor(255, 0, 0, 100), 14,
                                               date + 1),
                                receivedStroke(VarnixTypes::Pen, QPointF(30, 200), Qt::blue, 6, date + 2)};
        std::vector<std::unique_ptr<IShape>> twins;
        QList<IShape *> items;
        const auto receive = [&](const QJsonObject &json) {
            std::unique_ptr<ShapeModel> model(ShapeFactory::instance()->create(json));
            relay.addReceivedShape(model.get());
            items.append(m_canvas->getShape(QUuid::fromString(json.value(ShapeModel::ID_KEY).toString())));
            // On the board's item, as the shown ones, but registered nowhere and hidden.
            twins.emplace_back(ShapeFactory::instance()->create(ShapeFactory::instance()->create(json), m_canvas.get()));
            twins.back()->setVisible(false);
        };
        for (const QJsonObject &json : std::as_const(sent))
            receive(json);
        QVERIFY(!items.contains(nullptr));
        const auto twinList = [&twins]() {
            QList<IShape *> list;
            for (const auto &twin : twins) {
                if (twin)
                    list.append(twin.get());
            }
            return list;
        };
        QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), paintedOverWhite(twinList())), 0, testsupport::kEventTimeoutMs);
        for (IShape *item : std::as_const(items))
            QVERIFY(static_cast<PenModel *>(item->model())->released());
        for (const auto &twin : twins)
            QVERIFY(!static_cast<PenModel *>(twin->model())->released());

        IShape *middle = items.at(1);
        const QString middleId = QString::fromUtf8(middle->id());
        switch (kept) {
        case Kept::Redrawn:
            // A new size starts a blank picture: everything is painted again.
            m_canvas->setWidth(399);
            m_canvas->setWidth(400);
            break;
        case Kept::ErasedOver:
            receive(receivedStroke(VarnixTypes::Eraser, QPointF(20, 130), Qt::white, 30, date + 3));
            break;
        case Kept::ErasedAsObject: {
            // The object eraser hits the same points of a stroke and deletes it.
            for (int y = 100; y < 200; y += 3) {
                for (int x = 40; x < 340; x += 7) {
                    const QPointF point(x, y);
                    QCOMPARE(middle->isInHitArea(middle->mapFromItem(m_canvas.get(), point), 20),
                             twins[1]->isInHitArea(twins[1]->mapFromItem(m_canvas.get(), point), 20));
                }
            }
            m_canvas->deleteItem(middle, false);
            twins[1].reset();
            break;
        }
        case Kept::Moved:
            m_canvas->lockShape(middleId);
            m_canvas->endMoveDrawing(middleId, VarnixTypes::Highlight, middle->position() + QPointF(50, 30));
            twins[1]->setPosition(twins[1]->position() + QPointF(50, 30));
            twins[1]->dragFinished(twins[1]->position(), false);
            QCOMPARE(middle->position(), twins[1]->position());
            break;
        case Kept::Scaled:
            m_canvas->lockShape(middleId);
            m_canvas->endTransformDrawing(middleId, VarnixTypes::Highlight, 0, 1.5);
            twins[1]->setScale(1.5);
            twins[1]->pinchFinished(1.5, 0, false);
            QCOMPARE(middle->position(), twins[1]->position());
            break;
        case Kept::Undone:
            m_canvas->deleteItem(middle, false);
            twins[1].reset();
            break;
        case Kept::Exported: {
            QTemporaryDir folder;
            QSignalSpy exported(m_canvas.get(), &WhiteboardCanvas::exportedAsImage);
            m_canvas->saveAsImage(QSize(400, 300), QString(), QUrl::fromLocalFile(folder.filePath("board.png")));
            QVERIFY(exported.wait(testsupport::kEventTimeoutMs));
            QImage image(exported.first().at(0).toString());
            QVERIFY(!image.isNull());
            QImage overWhite(image.size(), QImage::Format_RGB32);
            overWhite.fill(Qt::white);
            QPainter(&overWhite).drawImage(0, 0, image);
            QCOMPARE(differing(overWhite, paintedOverWhite(twinList())), 0);
            break;
        }
        case Kept::Replayed: {
            // What the relay keeps and replays, and what a participant sends, is the JSON:
            // the same as the twins'.
            for (int i = 0; i < items.size(); ++i) {
                QJsonObject json;
                items.at(i)->model()->asJson(json);
                QJsonObject twin;
                twins[size_t(i)]->model()->asJson(twin);
                QCOMPARE(json, twin);
            }
            QCOMPARE(relay.shapes(), sent);
            relay.setWhiteboard(nullptr);
            QCOMPARE(m_canvas->getShapesNumber(), 0);
            relay.setWhiteboard(m_canvas.get());
            QCOMPARE(m_canvas->getShapesNumber(), 3);
            break;
        }
        }
        QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), paintedOverWhite(twinList())), 0, testsupport::kEventTimeoutMs);
        relay.setWhiteboard(nullptr);
        m_canvas->setParentItem(nullptr);
    }

    // With more strokes than the newest the layer paints over its settled picture, a
    // change among the newest repaints only them there, one further down the whole
    // history of its area: either way the picture is what painting every shape afresh
    // gives.
    void settledPicture_data()
    {
        QTest::addColumn<Deep>("deep");
        QTest::newRow("late stroke among the newest") << Deep::LateAmongNewest;
        QTest::newRow("late stroke under the 80 newest") << Deep::LateUnderFifty;
        QTest::newRow("stroke dated before all") << Deep::UnderAll;
        QTest::newRow("late eraser among the newest") << Deep::EraserAmongNewest;
        QTest::newRow("settled stroke undone") << Deep::SettledUndone;
        QTest::newRow("settled stroke moved") << Deep::SettledMoved;
        QTest::newRow("newest stroke undone") << Deep::NewestUndone;
        QTest::newRow("stroke 80 from the newest undone") << Deep::FiftiethUndone;
    }

    void settledPicture()
    {
        QFETCH(Deep, deep);
        // Its picture of all but the newest 128 kept from 256 strokes on (4096 by default).
        layer()->setLevels(128, 2048, 256);
        const qint64 date = 1700000000000;
        QList<IShape *> items;
        const auto add = [this, &items](const QJsonObject &json) { items.append(addJson(json)); };
        const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen};
        for (int i = 0; i < 400; ++i) {
            add(receivedStroke(i % 17 == 0 ? VarnixTypes::Eraser : VarnixTypes::Pen,
                               QPointF((i * 37) % 180, 20 + (i * 23) % 240), colours[i % 4], 4 + i % 9, date + 10 * i));
            // Painted as they come, as a board shown in a window is; once the board is
            // large enough for a settled picture, a change below the newest makes it.
            if (i == 270)
                m_canvas->deleteItem(items.at(10), false);
            if (i % 10 == 9)
                paint();
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);

        switch (deep) {
        case Deep::LateAmongNewest:
            add(receivedStroke(VarnixTypes::Pen, QPointF(60, 120), Qt::magenta, 12, date + 10 * 395 - 5));
            QCOMPARE(layer()->shapes().indexOf(items.constLast()), 394);
            break;
        case Deep::LateUnderFifty:
            add(receivedStroke(VarnixTypes::Pen, QPointF(60, 120), Qt::magenta, 12, date + 10 * 320 - 5));
            QCOMPARE(layer()->shapes().indexOf(items.constLast()), 319);
            break;
        case Deep::UnderAll:
            add(receivedStroke(VarnixTypes::Pen, QPointF(60, 120), Qt::magenta, 12, date - 5));
            QCOMPARE(layer()->shapes().constFirst(), items.constLast());
            break;
        case Deep::EraserAmongNewest:
            add(receivedStroke(VarnixTypes::Eraser, QPointF(40, 140), Qt::white, 30, date + 10 * 390 - 5));
            break;
        case Deep::SettledUndone:
            m_canvas->deleteItem(items.at(20), false);
            break;
        case Deep::SettledMoved:
            m_canvas->lockShape(QString::fromUtf8(items.at(30)->id()));
            m_canvas->endMoveDrawing(QString::fromUtf8(items.at(30)->id()), VarnixTypes::Pen,
                                     items.at(30)->position() + QPointF(60, 40));
            break;
        case Deep::NewestUndone:
            m_canvas->deleteItem(items.at(390), false);
            break;
        case Deep::FiftiethUndone:
            m_canvas->deleteItem(items.at(320), false);
            break;
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        // And the next strokes land on it as well, even many at once (a board replayed).
        for (int i = 0; i < 300; ++i)
            add(receivedStroke(VarnixTypes::Pen, QPointF((i * 53) % 180, 30 + (i * 31) % 220), colours[i % 4], 6,
                               date + 10 * (400 + i)));
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
    }

    // Pictures of all but the newest 4 and 32 strokes (128 and 2048 on a board of 4096): a
    // change among the newest starts its area from the shallower picture, one below it
    // first repairs that picture from the deeper one, one below both repaints the area's
    // whole history; a stroke slotted where nothing is painted yet (no eraser newer) is
    // painted over the picture. Whichever way, the picture is what painting every shape
    // afresh gives, pixel for pixel; and so it is on a board too small for the pictures
    // (below 4096 shapes), where every change but one on top or where nothing is painted
    // repaints the area's history.
    void levels_data()
    {
        QTest::addColumn<bool>("pictures");
        QTest::addColumn<Deeper>("deeper");
        const std::pair<const char *, Deeper> rows[] = {
            {"stroke on top", Deeper::OnTop},
            {"late stroke under the 3 newest", Deeper::UnderThree},
            {"late stroke under the 10 newest", Deeper::UnderTen},
            {"late stroke under the 30 newest", Deeper::UnderThirty},
            {"late stroke under the 120 newest", Deeper::UnderOneHundredTwenty},
            {"late stroke under the 10 newest, an eraser newer across it", Deeper::UnderTenErasedOver},
            {"late stroke under the 120 newest, an eraser newer across it", Deeper::UnderOneHundredTwentyErasedOver},
            {"stroke dated before all, alone in its area", Deeper::UnderAllAlone},
            {"stroke dated before all, where erasers went", Deeper::UnderAllErased},
            {"eraser dated before all", Deeper::EraserUnderAll},
            {"stroke 30 from the newest undone", Deeper::UndoneUnderThirty},
            {"stroke among the oldest undone", Deeper::UndoneUnderAll},
            {"stroke 30 from the newest moved", Deeper::MovedUnderThirty},
            {"stroke among the oldest moved", Deeper::MovedUnderAll},
            {"many strokes at once", Deeper::ManyAtOnce},
        };
        for (const bool pictures : {true, false}) {
            for (const auto &row : rows)
                QTest::addRow("%s, %s", pictures ? "pictures kept" : "no pictures", row.first)
                    << pictures << row.second;
        }
    }

    void levels()
    {
        QFETCH(bool, pictures);
        QFETCH(Deeper, deeper);
        // Otherwise the layer's own levels: the board is too small for them.
        if (pictures)
            layer()->setLevels(4, 32, 16);
        const qint64 date = 1700000000000;
        QList<IShape *> items;
        const auto add = [this, &items](const QJsonObject &json) { items.append(addJson(json)); };
        const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen};
        // Short strokes all over the board; erasers only on its left.
        const auto stroke = [&](int i) {
            const QPointF start((i * 53) % 340, 10 + (i * 29) % 270);
            const bool eraser = i % 11 == 0 && start.x() < 120;
            return receivedStroke(eraser ? VarnixTypes::Eraser : VarnixTypes::Pen, start, colours[i % 4],
                                  eraser ? 30 : 4 + i % 7, date + 10 * i, 10, 6.0);
        };
        const int count = 160;
        for (int i = 0; i < count; ++i) {
            add(stroke(i));
            if (i % 10 == 9)
                paint();
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);

        const auto under = [&](int newer) { return date + 10 * (count - newer) - 5; };
        // A magenta stroke from start under that many of the newest strokes.
        const auto late = [&](const QPointF &start, int newer) {
            add(receivedStroke(VarnixTypes::Pen, start, Qt::magenta, 12, under(newer)));
        };
        // An eraser on top along where the late stroke lands, wiping out part of its width,
        // painted before it comes.
        const auto eraserAcross = [&](const QPointF &start) {
            add(receivedStroke(VarnixTypes::Eraser, start + QPointF(0, 10), Qt::white, 24, date + 10 * count + 5));
            paint();
            QCOMPARE(differing(m_image, paintedAfresh()), 0);
        };
        switch (deeper) {
        case Deeper::OnTop:
            late(QPointF(150, 140), 0);
            break;
        case Deeper::UnderThree:
            late(QPointF(150, 140), 3);
            break;
        case Deeper::UnderTen:
            late(QPointF(150, 140), 10);
            break;
        case Deeper::UnderThirty:
            late(QPointF(150, 140), 30);
            break;
        case Deeper::UnderOneHundredTwenty:
            late(QPointF(20, 140), 120);
            break;
        case Deeper::UnderTenErasedOver:
            eraserAcross(QPointF(150, 140));
            late(QPointF(150, 140), 10);
            break;
        case Deeper::UnderOneHundredTwentyErasedOver:
            eraserAcross(QPointF(250, 140));
            late(QPointF(250, 140), 120);
            break;
        case Deeper::UnderAllAlone:
            add(receivedStroke(VarnixTypes::Pen, QPointF(330, 200), Qt::magenta, 12, date - 5, 10, 6.0));
            break;
        case Deeper::UnderAllErased:
            add(receivedStroke(VarnixTypes::Pen, QPointF(20, 140), Qt::magenta, 12, date - 5));
            break;
        case Deeper::EraserUnderAll:
            add(receivedStroke(VarnixTypes::Eraser, QPointF(200, 140), Qt::white, 30, date - 5));
            break;
        case Deeper::UndoneUnderThirty:
            m_canvas->deleteItem(items.at(count - 30), false);
            break;
        case Deeper::UndoneUnderAll:
            m_canvas->deleteItem(items.at(7), false);
            break;
        case Deeper::MovedUnderThirty: {
            const QString id = QString::fromUtf8(items.at(count - 30)->id());
            m_canvas->lockShape(id);
            m_canvas->endMoveDrawing(id, VarnixTypes::Pen, items.at(count - 30)->position() + QPointF(60, 40));
            break;
        }
        case Deeper::MovedUnderAll: {
            const QString id = QString::fromUtf8(items.at(7)->id());
            m_canvas->lockShape(id);
            m_canvas->endMoveDrawing(id, VarnixTypes::Pen, items.at(7)->position() + QPointF(60, 40));
            break;
        }
        case Deeper::ManyAtOnce:
            for (int i = count; i < count + 100; ++i)
                add(stroke(i));
            break;
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        // The next strokes land on it as well.
        for (int i = count + 100; i < count + 140; ++i) {
            add(stroke(i));
            if (i % 10 == 9)
                paint();
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
    }

    // The layer's picture against the board painted afresh in creation order, pixel for
    // pixel: strokes from a peer whose board is taller lie beyond the picture (one of
    // them arriving late), a stroke moved off the picture and then removed, and filled
    // shapes, pens and highlighters that land under every shape of their area (none
    // older meets it) where newer strokes, opaque and translucent, cross it. On a board
    // with the layer's own pictures (from its own threshold on), with pictures of all but
    // the newest 4 and 32 strokes, and with none. And two strokes that cross where the
    // picture holds nothing, both dated deep under newer ones (within every picture the
    // layer keeps), arriving in one frame the newer first (an older pen, or an older
    // eraser, under a newer pen), before and after a stroke over them is undone, which
    // paints their area again from the pictures.
    void matchesFreshPainting_data()
    {
        QTest::addColumn<Pictures>("pictures");
        QTest::addColumn<Afresh>("afresh");
        const std::pair<const char *, Afresh> rows[] = {
            {"strokes beyond the picture, one late", Afresh::BeyondPicture},
            {"stroke moved off the picture, then removed", Afresh::MovedOffPictureAndRemoved},
            {"filled rectangle under all", Afresh::FilledRectangleUnderAll},
            {"filled ellipse under all", Afresh::FilledEllipseUnderAll},
            {"pen under all", Afresh::PenUnderAll},
            {"highlighter under all", Afresh::HighlighterUnderAll},
            {"two late strokes crossing, the newer first", Afresh::LateCrossingNewerFirst},
            {"a late eraser and a late stroke crossing, the newer first", Afresh::LateEraserNewerFirst},
        };
        const std::pair<const char *, Pictures> boards[] = {
            {"the layer's own pictures", Pictures::Own},
            {"pictures of all but 4 and 32", Pictures::Scaled},
            {"no pictures", Pictures::None},
        };
        for (const auto &board : boards) {
            for (const auto &row : rows)
                QTest::addRow("%s, %s", board.first, row.first) << board.second << row.second;
        }
    }

    void matchesFreshPainting()
    {
        QFETCH(Pictures, pictures);
        QFETCH(Afresh, afresh);
        // The layer's own pictures need a board of 4096 shapes; the others a small one.
        int count = 200;
        if (pictures == Pictures::Own)
            count = 4200;
        else if (pictures == Pictures::Scaled)
            layer()->setLevels(4, 32, 16);
        else
            layer()->setLevels(128, 2048, std::numeric_limits<int>::max());
        const qint64 date = 1700000000000;
        QList<IShape *> items;
        const auto add = [this, &items](const QJsonObject &json) {
            IShape *item = addJson(json);
            items.append(item);
            return item;
        };
        const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen};
        // Short strokes on the left of the board, erasers among them at its far left; on
        // its right, now and then, a long stroke across: dark, thin or translucent.
        const auto stroke = [&](int i) {
            if (i % (count / 10) == count / 20) {
                const int k = i / (count / 10);
                const QPointF start(230, 40 + (k * 47) % 220);
                if (k % 3 == 0)
                    return receivedStroke(VarnixTypes::Highlight, start, QColor(255, 200, 0, 100), 24,
                                          date + 10 * i, 16, 10.0);
                return receivedStroke(VarnixTypes::Pen, start, colours[k % 4], k % 3 == 1 ? 3 : 9, date + 10 * i,
                                      16, 10.0);
            }
            const QPointF start((i * 53) % 150, 10 + (i * 29) % 270);
            const bool eraser = i % 11 == 0 && start.x() < 60;
            return receivedStroke(eraser ? VarnixTypes::Eraser : VarnixTypes::Pen, start, colours[i % 4],
                                  eraser ? 20 : 3 + i % 7, date + 10 * i, 10, 6.0);
        };
        for (int i = 0; i < count; ++i)
            add(stroke(i));
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);

        const auto under = [&](const QJsonObject &json) { QVERIFY(add(json)); };
        switch (afresh) {
        case Afresh::BeyondPicture: {
            // Above the board, as a peer with a taller board draws them, among strokes on
            // the board; the last one late, between the first two above the board.
            for (int k = 1; k <= 3; ++k) {
                add(receivedStroke(VarnixTypes::Pen, QPointF(220 + 20 * k, -350), Qt::black, 6,
                                   date + 10 * count + 10 * k));
                paint();
            }
            for (int i = count + 4; i < count + 12; ++i)
                add(stroke(i));
            paint();
            QCOMPARE(differing(m_image, paintedAfresh()), 0);
            add(receivedStroke(VarnixTypes::Pen, QPointF(250, -340), Qt::red, 6, date + 10 * count + 15));
            break;
        }
        case Afresh::MovedOffPictureAndRemoved: {
            // The second newest long stroke (within the shallower picture, above the
            // deeper one): moved above the board by its peer, shown there (nowhere),
            // then removed.
            IShape *moved = items.at(count - count / 10 - count / 20);
            QCOMPARE(moved->x() > 200, true);
            const QString id = QString::fromUtf8(moved->id());
            m_canvas->lockShape(id);
            m_canvas->endMoveDrawing(id, VarnixTypes::Pen, QPointF(moved->x(), -400));
            m_canvas->unlockShape(id);
            paint();
            QCOMPARE(differing(m_image, paintedAfresh()), 0);
            RemoveShapeCommand removal;
            removal.id = QUuid::fromString(id);
            m_canvas->removeShape(removal, false);
            QVERIFY(!layer()->shapes().contains(moved));
            items.removeOne(moved);
            break;
        }
        case Afresh::FilledRectangleUnderAll:
            under(receivedFixedShape(VarnixTypes::Rectangle, QPointF(260, 80), QPointF(360, 200), Qt::darkGreen, 5,
                                     date - 5, Qt::red));
            break;
        case Afresh::FilledEllipseUnderAll:
            under(receivedFixedShape(VarnixTypes::Ellipse, QPointF(260, 80), QPointF(360, 200), Qt::darkGreen, 5,
                                     date - 5, Qt::red));
            break;
        case Afresh::PenUnderAll:
            under(receivedStroke(VarnixTypes::Pen, QPointF(250, 100), Qt::magenta, 12, date - 5, 14, 9.0));
            break;
        case Afresh::HighlighterUnderAll:
            under(receivedStroke(VarnixTypes::Highlight, QPointF(250, 100), QColor(0, 160, 255, 100), 20, date - 5,
                                 14, 9.0));
            break;
        case Afresh::LateCrossingNewerFirst:
        case Afresh::LateEraserNewerFirst: {
            // Where they land the picture holds nothing, so each is painted over it as
            // it is.
            const QRect where(336, 250, 64, 50);
            QImage blank(where.size(), QImage::Format_ARGB32_Premultiplied);
            blank.fill(Qt::transparent);
            QCOMPARE(differing(m_image.copy(where), blank), 0);
            const qint64 older = date + 10 * (count / 4) + 3;
            add(receivedStroke(VarnixTypes::Pen, QPointF(345, 262), Qt::blue, 10, older + 3, 5, 10.0));
            add(receivedStroke(afresh == Afresh::LateEraserNewerFirst ? VarnixTypes::Eraser : VarnixTypes::Pen,
                               QPointF(350, 270), Qt::magenta, 10, older, 5, 10.0));
            paint();
            QCOMPARE(differing(m_image, paintedAfresh()), 0);
            IShape *over = add(receivedStroke(VarnixTypes::Pen, QPointF(340, 262), Qt::black, 4, date + 10 * count + 5,
                                              6, 10.0));
            paint();
            QCOMPARE(differing(m_image, paintedAfresh()), 0);
            m_canvas->deleteItem(over, false);
            items.removeOne(over);
            break;
        }
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        // And the next strokes land on it as well.
        for (int i = count + 20; i < count + 50; ++i) {
            add(stroke(i));
            if (i % 10 == 9)
                paint();
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
    }

    // A board growing one stroke a paint past the size from which the layer keeps its
    // pictures (4096 strokes; 64 for pictures of all but the newest 4 and 32), or past the
    // deeper picture's depth again after it shrank below it: the pictures are made over
    // the next paints, none of which paints more than the new stroke into what is shown
    // and into each picture and a slice of each picture being made (it painted them whole
    // in one paint: 3,969 strokes at 4096). A board whose strokes all came at once, onto
    // a board shown empty, makes them in that paint, which paints every stroke anyway
    // (made over the next paints, a late joiner's board of 50,000 strokes went without
    // them for 1,500 strokes). Once they are made, a late stroke among the newest repaints
    // its area from the shallower picture.
    void picturesMadeOverPaints_data()
    {
        QTest::addColumn<Pictures>("pictures");
        QTest::addColumn<Growing>("growing");
        QTest::newRow("the layer's own pictures, past 4096 strokes") << Pictures::Own << Growing::PastFirstSize;
        QTest::newRow("pictures of all but 4 and 32, past 64 strokes") << Pictures::Scaled << Growing::PastFirstSize;
        QTest::newRow("pictures of all but 4 and 32, past 32 strokes again")
            << Pictures::Scaled << Growing::AgainAfterShrinking;
        QTest::newRow("the layer's own pictures, 4136 strokes at once") << Pictures::Own << Growing::AllAtOnce;
        QTest::newRow("pictures of all but 4 and 32, 104 strokes at once") << Pictures::Scaled << Growing::AllAtOnce;
    }

    void picturesMadeOverPaints()
    {
        QFETCH(Pictures, pictures);
        QFETCH(Growing, growing);
        int shallow = 128;
        int slice = PixelErasableImage::LEVEL_SLICE;
        int from = 4096;
        if (pictures == Pictures::Scaled) {
            shallow = 4;
            slice = 2;
            from = 64;
            layer()->setLevels(shallow, 32, from, slice);
        }
        const qint64 date = 1700000000000;
        QList<IShape *> items;
        const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen};
        const auto add = [&](int i) {
            const QPointF start((i * 53) % 340, 10 + (i * 29) % 270);
            const bool eraser = i % 11 == 0 && start.x() < 120;
            items.append(addJson(receivedStroke(eraser ? VarnixTypes::Eraser : VarnixTypes::Pen, start,
                                                colours[i % 4], eraser ? 30 : 4 + i % 7, date + 10 * i, 10, 6.0)));
        };
        // Each stroke shown as it comes; what the paint cost, and the most it cost.
        int most = 0;
        int made = 0;
        const auto grow = [&](int to) {
            while (made < to) {
                add(made++);
                const qint64 before = layer()->paintedShapes();
                paint();
                most = std::max(most, int(layer()->paintedShapes() - before));
            }
        };
        if (growing == Growing::AllAtOnce) {
            paint();
            while (made < from + 40)
                add(made++);
            paint();
        } else {
            const int start = from - 40;
            while (made < start)
                add(made++);
            paint();
            if (growing == Growing::AgainAfterShrinking) {
                grow(from + 100);
                // Below the deeper picture's depth (it is let go), the shallower one kept.
                while (layer()->shapes().size() > 20) {
                    m_canvas->deleteItem(items.takeFirst(), false);
                    paint();
                }
            }
            QCOMPARE(differing(m_image, paintedAfresh()), 0);
            most = 0;
            grow(made + 40 + 4 * from / slice);
            QVERIFY2(most <= 1 + 2 * (1 + slice),
                     qPrintable(QStringLiteral("a paint painted %1 strokes").arg(most)));
        }
        QCOMPARE(differing(m_image, paintedAfresh()), 0);

        // Made by now: a late stroke under the two newest repaints its area from the
        // shallower picture, which leaves out only the newest shapes.
        IShape *late = addJson(receivedStroke(VarnixTypes::Pen, QPointF(150, 140), Qt::magenta, 12,
                                              date + 10 * (made - 2) - 5, 10, 6.0));
        QVERIFY(late);
        const qint64 before = layer()->paintedShapes();
        paint();
        QVERIFY2(layer()->paintedShapes() - before <= shallow + 1,
                 qPrintable(QStringLiteral("%1 strokes painted").arg(layer()->paintedShapes() - before)));
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
    }

    // Pictures of all but the newest 4 and 32 strokes being made a slice a paint, two
    // strokes a paint, after the board grew past 64 strokes; meanwhile, while the deeper
    // or the shallower one is made, strokes come late (among the strokes the picture
    // holds already or not yet), two crossing the newer first, a late eraser, a stroke it
    // holds already undone or moved, many strokes at once, or the board is cleared. After
    // every paint what is shown is what painting the board afresh gives; once made, each
    // picture is shown whole (a wide stroke on top undone shows the shallower one and its
    // strokes above, a wide stroke among them undone the deeper one).
    void picturesBeingMadeAsPaintedAfresh_data()
    {
        QTest::addColumn<int>("paints");
        QTest::addColumn<Making>("making");
        QTest::addColumn<int>("under");
        QTest::newRow("strokes on top only") << 0 << Making::OnTop << 0;
        // The deeper picture is made from the 16th paint past 64 strokes to about the
        // 40th; the shallower one, copied from it then, by about the 54th.
        const struct
        {
            const char *name;
            int paints;
            // The strokes dated after the ones that come late.
            int made;
            int notYetMade;
        } phases[] = {
            {"while the deeper picture is made", 25, 86, 30},
            {"while the shallower picture is made", 42, 25, 10},
        };
        const std::pair<const char *, Making> events[] = {
            {"a late stroke within what is made", Making::LateMade},
            {"a late stroke not yet within what is made", Making::LateNotYetMade},
            {"two late strokes crossing within what is made, the newer first", Making::LateNewerFirst},
            {"a late eraser within what is made", Making::LateEraser},
            {"a stroke within what is made undone", Making::Undone},
            {"a stroke within what is made moved", Making::Moved},
            {"many strokes at once", Making::ManyAtOnce},
            {"the board cleared", Making::Cleared},
        };
        for (const auto &phase : phases) {
            for (const auto &event : events) {
                QTest::addRow("%s, %s", phase.name, event.first)
                    << phase.paints << event.second
                    << (event.second == Making::LateNotYetMade ? phase.notYetMade : phase.made);
            }
        }
    }

    void picturesBeingMadeAsPaintedAfresh()
    {
        QFETCH(int, paints);
        QFETCH(Making, making);
        QFETCH(int, under);
        layer()->setLevels(4, 32, 64, 2);
        const qint64 date = 1700000000000;
        QList<IShape *> items;
        const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen};
        int made = 0;
        const auto add = [&](int i) {
            const QPointF start((i * 53) % 340, 10 + (i * 29) % 270);
            const bool eraser = i % 11 == 0 && start.x() < 120;
            items.append(addJson(receivedStroke(eraser ? VarnixTypes::Eraser : VarnixTypes::Pen, start,
                                                colours[i % 4], eraser ? 30 : 4 + i % 7, date + 10 * i, 10, 6.0)));
        };
        // One stroke a paint, each paint shown as painting afresh shows it.
        const auto grow = [&](int count) {
            for (int k = 0; k < count; ++k) {
                add(made++);
                paint();
                QCOMPARE(differing(m_image, paintedAfresh()), 0);
            }
        };
        for (; made < 63; ++made)
            add(made);
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        grow(1 + paints);
        if (QTest::currentTestFailed())
            return;

        // Dated just below the stroke that many from the newest.
        const auto below = [&](int newer) { return date + 10 * (made - 1 - newer) + 5; };
        IShape *shape = items.at(items.size() - 1 - under);
        switch (making) {
        case Making::OnTop:
            break;
        case Making::LateMade:
        case Making::LateNotYetMade:
            QVERIFY(addJson(receivedStroke(VarnixTypes::Pen, QPointF(150, 140), Qt::magenta, 12, below(under))));
            break;
        case Making::LateNewerFirst:
            QVERIFY(addJson(receivedStroke(VarnixTypes::Pen, QPointF(150, 140), Qt::magenta, 12, below(under) + 3)));
            QVERIFY(addJson(receivedStroke(VarnixTypes::Pen, QPointF(160, 120), Qt::cyan, 10, below(under), 10, 6.0)));
            break;
        case Making::LateEraser:
            QVERIFY(addJson(receivedStroke(VarnixTypes::Eraser, QPointF(100, 140), Qt::white, 30, below(under))));
            break;
        case Making::Undone:
            m_canvas->deleteItem(shape, false);
            items.removeOne(shape);
            break;
        case Making::Moved: {
            const QString id = QString::fromUtf8(shape->id());
            m_canvas->lockShape(id);
            m_canvas->endMoveDrawing(id, VarnixTypes::Pen, shape->position() + QPointF(60, 40));
            m_canvas->unlockShape(id);
            break;
        }
        case Making::ManyAtOnce:
            for (int k = 0; k < 100; ++k)
                add(made++);
            break;
        case Making::Cleared:
            m_canvas->clear();
            QCOMPARE(layer()->shapes().size(), 0);
            items.clear();
            break;
        }
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        // A cleared board grows past 64 strokes again.
        grow(making == Making::Cleared ? 130 : 60);
        if (QTest::currentTestFailed())
            return;

        // Each picture shown whole.
        IShape *wide =
            addJson(receivedStroke(VarnixTypes::Pen, QPointF(0, 150), Qt::black, 800, date + 10 * made + 5, 10, 45.0));
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        m_canvas->deleteItem(wide, false);
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        wide = addJson(receivedStroke(VarnixTypes::Pen, QPointF(0, 150), Qt::black, 800, below(10), 10, 45.0));
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
        m_canvas->deleteItem(wide, false);
        paint();
        QCOMPARE(differing(m_image, paintedAfresh()), 0);
    }

    // A late joiner's board, replayed by the relay, then strokes from other participants
    // arriving through it, on top and under newer ones at every depth the layer tells
    // apart (its pictures leave out the newest 4 and 32 here): the window shows what
    // painting every stroke afresh in creation order gives.
    void arrivalsShownAsPaintedAfresh()
    {
        QVERIFY(showCanvas());
        layer()->setLevels(4, 32, 16);
        const qint64 date = 1700000000000;
        const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen};
        const auto stroke = [&](int i, qint64 when) {
            const QPointF start((i * 53) % 340, 10 + (i * 29) % 270);
            const bool eraser = i % 13 == 0;
            return receivedStroke(eraser ? VarnixTypes::Eraser : VarnixTypes::Pen, start, colours[i % 4],
                                  eraser ? 24 : 4 + i % 7, when, 10, 6.0);
        };
        corvane::WhiteBoardManager relay;
        const auto receive = [&relay](const QJsonObject &json) {
            std::unique_ptr<ShapeModel> model(ShapeFactory::instance()->create(json));
            relay.addReceivedShape(model.get());
        };
        const int count = 150;
        for (int i = 0; i < count; ++i)
            receive(stroke(i, date + 1000 * i));
        relay.setWhiteboard(m_canvas.get());
        QCOMPARE(m_canvas->getShapesNumber(), count);
        QImage expected = afreshOverWhite();
        QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), expected), 0, testsupport::kEventTimeoutMs);

        // Each dated under that many of the newest strokes (-1: under all of them).
        const int depths[] = {0, 2, 20, 100, -1, 0, 40};
        QList<qint64> dates;
        for (int i = 0; i < count; ++i)
            dates.append(date + 1000 * i);
        int made = count;
        for (const int depth : depths) {
            const int newest = dates.size() - 1;
            const qint64 when = depth == 0  ? dates.at(newest) + 1000
                                : depth < 0 ? dates.constFirst() - 1000
                                            : (dates.at(newest - depth) + dates.at(newest - depth + 1)) / 2;
            dates.insert(std::upper_bound(dates.begin(), dates.end(), when) - dates.begin(), when);
            receive(stroke(made++, when));
            expected = afreshOverWhite();
            QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), expected), 0, testsupport::kEventTimeoutMs);
        }
        QCOMPARE(m_canvas->getShapesNumber(), count + int(std::size(depths)));
        relay.setWhiteboard(nullptr);
        m_canvas->setParentItem(nullptr);
    }

    void cleanupTestCase()
    {
        m_window.reset();
        testsupport::keepOpenGlDriversLoaded();
    }
};

QTEST_MAIN(TestRasterLayer)
#include "tst_rasterlayer.moc"
