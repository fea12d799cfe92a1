#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "whiteboard/canvas/VarnixAPITypes.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/tools/PixelErasableImage.h"
#include "whiteboard/tools/WhiteboardTool.h"

#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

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

// Pixels of the two pictures that differ by more than rounding in some channel.
int differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48
                || std::abs(p.blue() - q.blue()) > 48)
                ++count;
        }
    }
    return count;
}

// What the board changes in a window, after a few strokes are shown.
enum class Change { PenOnTop, EraserOnTop, RemoteStroke, OlderStroke, Undone, AllUndone, Moved, Recoloured };

} // namespace

Q_DECLARE_METATYPE(Change)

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

    // A fresh image of what one paint draws.
    QImage paintFresh()
    {
        QImage image(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        layer()->paint(&painter);
        return image;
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

        IShape *dot = draw(VarnixTypes::Pen, {QPointF(200, 140), QPointF(204, 142)});
        QVERIFY(dot);
        const QRect area = PixelErasableImage::shapeRect(dot);
        const QImage image = paintFresh();
        const int borderX = area.left() - 27 + 2;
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
        QVERIFY(clear(image, 30, 260));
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
        if (!m_window) {
            m_window = std::make_unique<QQuickWindow>();
            m_window->setColor(Qt::white);
            m_window->resize(400, 300);
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), testsupport::kEventTimeoutMs));
        }
        m_canvas->setParentItem(m_window->contentItem());
        const auto shown = [this]() { return m_window->screen()->grabWindow(m_window->winId()).toImage(); };
        // Every shape of the layer painted in order on a layer of its own, over white.
        const auto afresh = [this]() {
            PixelErasableImage fresh;
            fresh.setSize(layer()->size());
            for (IShape *shape : layer()->shapes())
                fresh.addShape(shape);
            QImage strokes(400, 300, QImage::Format_ARGB32_Premultiplied);
            strokes.fill(Qt::transparent);
            {
                QPainter painter(&strokes);
                fresh.paint(&painter);
            }
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter(&image).drawImage(0, 0, strokes);
            return image;
        };

        IShape *first = draw(VarnixTypes::Pen, along(150, 40, 360));
        m_canvas->setLineColor(Qt::red);
        IShape *second = draw(VarnixTypes::Pen, down(200, 40, 260));
        m_canvas->setLineColor(Qt::blue);
        draw(VarnixTypes::Pen, along(100, 100, 300));
        QVERIFY(first && second);
        QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), afresh()), 0, testsupport::kEventTimeoutMs);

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
        QTRY_COMPARE_WITH_TIMEOUT(differing(shown(), afresh()), 0, testsupport::kEventTimeoutMs);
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
