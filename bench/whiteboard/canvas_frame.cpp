// The frame time of a whiteboard canvas while one pen stroke is drawn over thousands of
// finished ones, against a bare item that painted the same strokes once into an image and
// draws that image as a texture, in the same window and run. A canvas frame is one mouse
// move of the stroke in progress with the visible area moved by a pixel (as a flick of the
// board does); a bare frame moves its texture by a pixel. Frames of the two alternate in
// blocks. At each number of finished strokes it prints both medians and their ratio, and
// at the end how the canvas frame grows with the number of strokes.
//
// Needs an X display; run under a private one:
//   tests/support/with-xvfb.sh build/bench/bin/bench_canvas_frame [counts] [frames] [blocks]
// (counts "1000,5000,20000", 10 frames a block and 6 blocks of each by default).

#include "bench/whiteboard/BenchFigures.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/tools/PixelErasableImage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QTemporaryDir>
#include <QTimer>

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

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

// A finished pen stroke somewhere on the board, as the drawing tool leaves it.
IShape *stroke(WhiteboardCanvas *canvas, int i)
{
    const QPointF start((i * 97) % (WIDTH - 200) + 20, (i * 57) % (HEIGHT - 100) + 40);
    IShape *item = ShapeFactory::instance()->create(VarnixTypes::Pen, canvas);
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

// The strokes painted once; each frame draws the picture as a texture, moved by a pixel.
class BareTexture : public QQuickItem
{
public:
    explicit BareTexture(QQuickItem *parent)
        : QQuickItem(parent)
    {
        setFlag(ItemHasContents, true);
    }

    void setImage(const QImage &image)
    {
        m_image = image;
        m_newImage = true;
        update();
    }

    void nudge()
    {
        m_offset = 1 - m_offset;
        update();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = static_cast<QSGSimpleTextureNode *>(old);
        if (!node) {
            node = new QSGSimpleTextureNode;
            node->setOwnsTexture(true);
        }
        if (m_newImage) {
            node->setTexture(window()->createTextureFromImage(m_image));
            m_newImage = false;
        }
        node->setRect(QRectF(m_offset, 0, m_image.width(), m_image.height()));
        return node;
    }

private:
    QImage m_image;
    bool m_newImage = false;
    int m_offset = 0;
};

// What the raster layer shows, painted once with a bare painter.
QImage paintedOnce(PixelErasableImage *layer)
{
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (IShape *shape : layer->shapes()) {
        painter.setPen(shape->penProperties());
        auto *model = static_cast<PenModel *>(shape->model());
        painter.drawPath(model->path().painterPath().translated(shape->x(), shape->y()));
    }
    return image;
}

using benchfigures::frame;
using benchfigures::median;

void mouse(QQuickWindow &window, QEvent::Type type, const QPointF &point)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The stroke drawn in the canvas blocks: a wave across the board, a new one each block.
QPointF livePoint(int block, int k)
{
    return QPointF(200 + 12.0 * k, 150 + 90 * (block % 8) + 40 * std::sin(k / 4.0));
}

struct Figures
{
    int strokes;
    double first;
    double canvas;
    double bare;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchfigures::boardEnvironment(home);
    QGuiApplication app(argc, argv);
    std::vector<int> counts;
    for (const QString &count : QString::fromLocal8Bit(argc > 1 ? argv[1] : "1000,5000,20000").split(','))
        counts.push_back(std::max(10, count.toInt()));
    std::sort(counts.begin(), counts.end());
    const int frames = argc > 2 ? std::max(3, std::atoi(argv[2])) : 10;
    const int blocks = argc > 3 ? std::max(1, std::atoi(argv[3])) : 6;

    QQuickWindow window;
    WhiteboardCanvas *canvas = benchfigures::boardIn(window, QSize(WIDTH, HEIGHT));
    auto *bare = new BareTexture(window.contentItem());
    bare->setSize(QSizeF(WIDTH, HEIGHT));
    bare->setVisible(false);
    window.show();

    std::vector<Figures> figures;
    int made = 0;
    int block = 0;
    for (const int count : counts) {
        while (made < count)
            canvas->addShape(stroke(canvas, made++), false);
        canvas->setVisible(true);
        bare->setVisible(false);
        const double first = frame(window, []() {});
        bare->setImage(paintedOnce(canvas->rasterLayer()));

        std::vector<double> canvasTimes;
        std::vector<double> bareTimes;
        for (int round = 0; round < blocks; ++round, ++block) {
            canvas->setVisible(true);
            bare->setVisible(false);
            mouse(window, QEvent::MouseButtonPress, livePoint(block, 0));
            frame(window, [&window, block]() { mouse(window, QEvent::MouseMove, livePoint(block, 1)); });
            for (int i = 0; i < frames; ++i) {
                canvasTimes.push_back(frame(window, [&window, canvas, block, i]() {
                    mouse(window, QEvent::MouseMove, livePoint(block, i + 2));
                    canvas->setVisibleAreaPos(QPointF(i % 2, 0));
                }));
            }
            mouse(window, QEvent::MouseButtonRelease, livePoint(block, frames + 1));

            canvas->setVisible(false);
            bare->setVisible(true);
            frame(window, []() {});
            for (int i = 0; i < frames; ++i)
                bareTimes.push_back(frame(window, [bare]() { bare->nudge(); }));
        }
        figures.push_back({canvas->getShapesNumber(), first, median(canvasTimes), median(bareTimes)});
        const Figures &f = figures.back();
        std::printf("finished strokes: %d (%d frames of each)\n", f.strokes, frames * blocks);
        std::printf("  canvas, first frame after adding strokes:     %9.3f ms\n", f.first);
        std::printf("  canvas frame, one stroke drawn:               %9.3f ms\n", f.canvas);
        std::printf("  bare item frame, texture of strokes painted once: %6.3f ms\n", f.bare);
        std::printf("  ratio (canvas / bare): %.3f\n", f.bare > 0 ? f.canvas / f.bare : 0.0);
        std::fflush(stdout);
    }
    if (figures.size() > 1) {
        std::printf("canvas frame at %d strokes / at %d strokes: %.3f\n", figures.back().strokes,
                    figures.front().strokes, figures.back().canvas / figures.front().canvas);
    }
    delete canvas;
    delete bare;
    return 0;
}
