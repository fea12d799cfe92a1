// A long pen stroke drawn point by point, one frame per point: the pen item's node
// update (which strokes only the segment being drawn) against stroking the whole path
// again each frame. Prints both costs per frame and their ratio.
//
//   bench_pen_stroke [points]      (10000 by default)

#include "whiteboard/items/PenItem.h"
#include "whiteboard/model/NoiseReductionSmooth.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// Leak checking is for the tests; the platform plug-in keeps its screen to the end.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

namespace {

QPointF pointAt(int i)
{
    return QPointF(20 + 0.5 * i, 300 + 120 * std::sin(i / 40.0) + 30 * std::sin(i / 7.0));
}

std::unique_ptr<PenItem> newStroke()
{
    auto item = std::make_unique<PenItem>();
    item->initModel();
    item->setConnections();
    item->setLineWidth(6);
    item->setBrushColor(Qt::transparent);
    item->model()->setPosition(QPointF(0, 0));
    return item;
}

double elapsedMicroseconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;

    // Node updates: every point followed by a frame.
    const std::unique_ptr<PenItem> item = newStroke();
    SmoothAlgorithm *smoothing = static_cast<PenModel *>(item->model())->smoothAlgorithm();
    std::unique_ptr<QSGNode> root;
    QElapsedTimer timer;
    double updates = 0;
    for (int i = 0; i < count; ++i) {
        item->addPoint(pointAt(i));
        timer.start();
        QSGNode *node = smoothing->updatePaintNode(item.get(), root.get(), nullptr);
        updates += elapsedMicroseconds(timer);
        if (node != root.get()) {
            (void)root.release(); // deleted by the update itself
            root.reset(node);
        }
    }
    const double perUpdate = updates / count;

    // Restroking the whole path: the frames at evenly spaced lengths, each timed.
    const auto *stroke = static_cast<const NoiseReductionSmooth *>(smoothing);
    const QPainterPath whole = stroke->strokePath();
    const int samples = 20;
    double restrokes = 0;
    double last = 0;
    for (int s = 1; s <= samples; ++s) {
        const int length = count * s / samples;
        // The stroke of the first length points: one move and one curve per point after it
        // (three elements each).
        QPainterPath path(whole.elementAt(0));
        for (int e = 1; e + 2 < whole.elementCount() && (e - 1) / 3 < length - 1; e += 3)
            path.cubicTo(whole.elementAt(e), whole.elementAt(e + 1), whole.elementAt(e + 2));
        QSGGeometryNode *node = nullptr;
        std::vector<double> times;
        for (int r = 0; r < 3; ++r) {
            timer.start();
            node = item->createNodeFromPath(path, node, true);
            times.push_back(elapsedMicroseconds(timer));
        }
        delete node;
        std::sort(times.begin(), times.end());
        restrokes += times[1];
        last = times[1];
    }
    const double perRestroke = restrokes / samples;

    std::printf("pen stroke of %d points, one frame per point, line width 6\n", count);
    std::printf("node update (the current 50-point segment):  %10.1f us per frame on average\n", perUpdate);
    std::printf("whole path restroked:                        %10.1f us per frame on average"
                " (%d sampled lengths), %.1f us at the full length\n",
                perRestroke, samples, last);
    std::printf("ratio, restroking the whole path / node update: %.0f\n", perRestroke / perUpdate);
    return 0;
}
