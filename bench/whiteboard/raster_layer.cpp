// One more stroke on a raster layer that already holds many: the layer taking the stroke
// and painting what changed into its image, against a bare QPainter painting that one
// stroke onto the same image, the two alternating in the same run. Prints both medians and
// their ratio; and, for comparison, what a stroke dated before the newest costs (creation
// order puts it under the newer strokes, so its area is cleared and repainted whole).
//
//   bench_raster_layer [strokes] [rounds]      (2000 and 20 by default)

#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/tools/PixelErasableImage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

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

// A short wavy stroke somewhere on the board, finished as the drawing tool leaves it.
IShape *stroke(WhiteboardCanvas *canvas, int i)
{
    IShape *item = ShapeFactory::instance()->create(VarnixTypes::Pen, canvas);
    const QPointF start((i * 97) % (WIDTH - 200) + 20, (i * 57) % (HEIGHT - 100) + 40);
    item->setPosition(start - QPointF(72, 72));
    item->setSize(QSizeF(144, 144));
    item->setLineWidth(6);
    item->setLineColor(Qt::black);
    item->setBrushColor(Qt::transparent);
    item->addPoint(start);
    for (int k = 0; k <= 30; ++k)
        item->addPoint(start + QPointF(5.0 * k, 20 * std::sin((k + i) / 3.0)));
    item->endShape();
    item->setCurrentState(VarnixTypes::Drawed);
    return item;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    WhiteboardCanvas canvas;
    canvas.setSize(QSizeF(WIDTH, HEIGHT));
    for (int i = 0; i < count; ++i)
        canvas.addShape(stroke(&canvas, i), false);

    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        canvas.rasterLayer()->paint(&painter);
    }

    PixelErasableImage *layer = canvas.rasterLayer();
    std::vector<double> layerTimes;
    std::vector<double> bareTimes;
    std::vector<double> olderTimes;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        // The layer: the stroke goes into the list and onto the image.
        // Both sides start from a stroke whose path is up to date.
        IShape *added = stroke(&canvas, count + round);
        static_cast<PenModel *>(added->model())->path();
        timer.start();
        layer->addShape(added);
        {
            QPainter painter(&image);
            layer->paint(&painter);
        }
        layerTimes.push_back(timer.nsecsElapsed() / 1e6);

        // Bare: the same stroke painted onto the image.
        IShape *same = stroke(&canvas, count + round);
        const QPainterPath &path = static_cast<PenModel *>(same->model())->path().painterPath();
        timer.start();
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(same->penProperties());
            painter.translate(same->x(), same->y());
            painter.drawPath(path);
        }
        bareTimes.push_back(timer.nsecsElapsed() / 1e6);
        delete same;

        // A stroke older than the newest: sorted in, its area repainted whole.
        IShape *older = stroke(&canvas, count + rounds + round);
        older->setCreationDate(double(layer->shapes().constFirst()->model()->creationDate()));
        timer.start();
        layer->addShape(older);
        {
            QPainter painter(&image);
            layer->paint(&painter);
        }
        olderTimes.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double layerTime = median(layerTimes);
    const double bare = median(bareTimes);
    std::printf("strokes on the layer: %d, rounds: %d\n", count, rounds);
    std::printf("layer, one stroke added and painted:     %.3f ms\n", layerTime);
    std::printf("bare QPainter, that stroke painted:      %.3f ms\n", bare);
    std::printf("ratio (layer / bare): %.2f\n", bare > 0 ? layerTime / bare : 0.0);
    std::printf("layer, a stroke dated before the newest: %.3f ms\n", median(olderTimes));
    return 0;
}
