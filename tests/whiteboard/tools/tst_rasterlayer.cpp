#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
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

} // namespace

// The raster layer of a canvas, painted into an image as its scene-graph node does:
// painting order, pixels wiped out by erasers, partial repaints.
class TestRasterLayer : public QObject
{
    Q_OBJECT

    // The canvases keep their settings and dump folder in a home of the test's own.
    testsupport::PrivateHome m_home;

    std::unique_ptr<WhiteboardCanvas> m_canvas;
    QImage m_image;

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

    void cleanupTestCase()
    {
        testsupport::keepOpenGlDriversLoaded();
    }
};

QTEST_MAIN(TestRasterLayer)
#include "tst_rasterlayer.moc"
