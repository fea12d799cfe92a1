// The frame time of a whiteboard canvas holding thousands of pen strokes, against a bare
// QQuickPaintedItem painting the same polylines, in the same window and run. A canvas
// frame is what moving the visible area costs (every registered item updated, the
// background node repainted); the strokes stay on the raster layer's image. The bare item paints
// every polyline again in each frame. Prints both medians and their ratio.
//
// Needs an X display; run under a private one:
//   tests/support/with-xvfb.sh build/bench/bin/bench_canvas_frame [strokes] [frames]
// (5000 and 30 by default).

#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/PenModel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Leak checking is for the tests; the platform plug-in keeps its screen to the end.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

QPolygonF polyline(int i)
{
    const QPointF start((i * 97) % (WIDTH - 200) + 20, (i * 57) % (HEIGHT - 100) + 40);
    QPolygonF points;
    for (int k = 0; k <= 30; ++k)
        points.append(start + QPointF(5.0 * k, 20 * std::sin((k + i) / 3.0)));
    return points;
}

// A pen stroke along the polyline, finished as the drawing tool leaves it.
IShape *stroke(WhiteboardCanvas *canvas, const QPolygonF &points)
{
    IShape *item = ShapeFactory::instance()->create(VarnixTypes::Pen, canvas);
    item->setPosition(points.first() - QPointF(72, 72));
    item->setSize(QSizeF(144, 144));
    item->setLineWidth(6);
    item->setLineColor(Qt::black);
    item->setBrushColor(Qt::transparent);
    item->addPoint(points.first());
    for (const QPointF &point : points)
        item->addPoint(point);
    item->endShape();
    item->setCurrentState(VarnixTypes::Drawed);
    return item;
}

// Paints every polyline in each frame.
class BarePolylines : public QQuickPaintedItem
{
public:
    explicit BarePolylines(QQuickItem *parent)
        : QQuickPaintedItem(parent)
    {
        setRenderTarget(QQuickPaintedItem::Image);
    }

    std::vector<QPolygonF> lines;

    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF &line : lines)
            painter->drawPolyline(line);
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds from the trigger to the frame on screen.
template<class Trigger>
double frame(QQuickWindow &window, Trigger trigger)
{
    QEventLoop loop;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    trigger();
    window.update();
    loop.exec();
    QObject::disconnect(swapped);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // The canvas keeps its settings and dump folder in a home of its own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 5000;
    const int frames = argc > 2 ? std::max(3, std::atoi(argv[2])) : 30;

    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(WIDTH, HEIGHT);
    auto *canvas = new WhiteboardCanvas(window.contentItem());
    canvas->setSize(QSizeF(WIDTH, HEIGHT));
    canvas->setVisibleAreaSize(QSizeF(WIDTH, HEIGHT));
    auto *bare = new BarePolylines(window.contentItem());
    bare->setSize(QSizeF(WIDTH, HEIGHT));
    bare->setVisible(false);
    for (int i = 0; i < count; ++i) {
        const QPolygonF line = polyline(i);
        canvas->addShape(stroke(canvas, line), false);
        bare->lines.push_back(line);
    }

    window.show();
    const double first = frame(window, []() {});

    std::vector<double> canvasTimes;
    for (int i = 0; i < frames; ++i) {
        canvasTimes.push_back(frame(window, [canvas, i]() {
            canvas->setVisibleAreaPos(QPointF(i % 2, 0));
            canvas->update();
        }));
    }

    canvas->setVisible(false);
    bare->setVisible(true);
    frame(window, []() {});
    std::vector<double> bareTimes;
    for (int i = 0; i < frames; ++i)
        bareTimes.push_back(frame(window, [bare]() { bare->update(); }));

    const double canvasFrame = median(canvasTimes);
    const double bareFrame = median(bareTimes);
    std::printf("pen strokes: %d, frames: %d\n", canvas->getShapesNumber(), frames);
    std::printf("canvas, first frame (every stroke painted once): %.3f ms\n", first);
    std::printf("canvas frame:                                   %.3f ms\n", canvasFrame);
    std::printf("bare painted item frame (every polyline):       %.3f ms\n", bareFrame);
    std::printf("ratio (canvas / bare): %.3f\n", bareFrame > 0 ? canvasFrame / bareFrame : 0.0);
    delete canvas;
    delete bare;
    return 0;
}
