// One more stroke on a raster layer that already holds many: the layer's partial repaint
// (with the addition and its sort) against painting every stroke again with a bare
// QPainter, in the same run. Prints both costs and their ratio.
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

    std::vector<double> layerTimes;
    std::vector<double> bareTimes;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        IShape *added = stroke(&canvas, count + round);
        timer.start();
        canvas.addShape(added, false);
        {
            QPainter painter(&image);
            canvas.rasterLayer()->paint(&painter);
        }
        layerTimes.push_back(timer.nsecsElapsed() / 1e6);

        const QList<IShape *> all = canvas.rasterLayer()->shapes();
        timer.start();
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, true);
            for (IShape *shape : all) {
                painter.setPen(shape->penProperties());
                auto *model = static_cast<PenModel *>(shape->model());
                painter.drawPath(model->path().painterPath().translated(shape->x(), shape->y()));
            }
        }
        bareTimes.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double layer = median(layerTimes);
    const double bare = median(bareTimes);
    std::printf("strokes on the layer: %d, rounds: %d\n", count, rounds);
    std::printf("layer, one stroke added and repainted: %.3f ms\n", layer);
    std::printf("bare QPainter, every stroke painted:   %.3f ms\n", bare);
    std::printf("ratio (bare / layer): %.1f\n", layer > 0 ? bare / layer : 0.0);
    return 0;
}
