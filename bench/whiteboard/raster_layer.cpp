// One more stroke on a raster layer that already holds many: the layer taking the stroke
// and painting what changed into its image, against a bare QPainter painting that one
// stroke onto the same image, the two alternating in the same run. Prints both medians and
// their ratio; and what a stroke dated before the newest costs (creation order puts it
// under the newer strokes): one dated before the ten newest (a late stroke from another
// participant) and one dated before all others; for each number of strokes, and at the end
// how the two grow from the least to the most strokes.
//
//   bench_raster_layer [counts] [rounds]      ("2000,5000,20000,50000" and 20 by default)

#include "bench/whiteboard/BenchFigures.h"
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

using benchfigures::loadAverage;
using benchfigures::median;

// One shape added to the layer and the change painted into the image.
double addAndPaint(PixelErasableImage *layer, IShape *shape, QImage &image)
{
    QElapsedTimer timer;
    timer.start();
    layer->addShape(shape);
    {
        QPainter painter(&image);
        layer->paint(&painter);
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<int> counts;
    for (const QString &count : QString::fromLocal8Bit(argc > 1 ? argv[1] : "2000,5000,20000,50000").split(','))
        counts.push_back(std::max(10, count.toInt()));
    std::sort(counts.begin(), counts.end());
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    std::printf("load average at the start: %s\n", loadAverage().c_str());

    struct Figures
    {
        int strokes;
        double late;
        double oldest;
    };
    std::vector<Figures> figures;
    for (const int count : counts) {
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
        std::vector<double> lateTimes;
        std::vector<double> oldestTimes;
        QElapsedTimer timer;
        int made = count;
        for (int round = 0; round < rounds; ++round) {
            // The layer: the stroke goes into the list and onto the image.
            // Both sides start from a stroke whose path is up to date.
            IShape *added = stroke(&canvas, made++);
            static_cast<PenModel *>(added->model())->path();
            layerTimes.push_back(addAndPaint(layer, added, image));

            // Bare: the same stroke painted onto the image.
            IShape *same = stroke(&canvas, made - 1);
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

            // A late stroke from another participant: dated before the ten newest, so
            // that it goes under them.
            const QList<IShape *> shapes = layer->shapes();
            IShape *late = stroke(&canvas, made++);
            late->setCreationDate(double(shapes.at(shapes.size() - 10)->model()->creationDate() - 1));
            lateTimes.push_back(addAndPaint(layer, late, image));

            // A stroke dated before every other: its area's whole history is painted again.
            IShape *oldest = stroke(&canvas, made++);
            oldest->setCreationDate(double(shapes.constFirst()->model()->creationDate()));
            oldestTimes.push_back(addAndPaint(layer, oldest, image));
        }

        const double layerTime = median(layerTimes);
        const double bare = median(bareTimes);
        figures.push_back({count, median(lateTimes), median(oldestTimes)});
        std::printf("strokes on the layer: %d, rounds: %d\n", count, rounds);
        std::printf("  layer, one stroke added and painted:     %.3f ms\n", layerTime);
        std::printf("  bare QPainter, that stroke painted:      %.3f ms\n", bare);
        std::printf("  ratio (layer / bare): %.2f\n", bare > 0 ? layerTime / bare : 0.0);
        std::printf("  layer, a stroke dated before the 10 newest: %.3f ms\n", figures.back().late);
        std::printf("  layer, a stroke dated before all others:    %.3f ms\n", figures.back().oldest);
        std::printf("  load average: %s\n", loadAverage().c_str());
        std::fflush(stdout);
    }
    if (figures.size() > 1) {
        std::printf("a stroke dated before the 10 newest, at %d strokes / at %d: %.2f\n", figures.back().strokes,
                    figures.front().strokes, figures.back().late / figures.front().late);
        std::printf("a stroke dated before all others, at %d strokes / at %d: %.2f\n", figures.back().strokes,
                    figures.front().strokes, figures.back().oldest / figures.front().oldest);
    }
    return 0;
}
