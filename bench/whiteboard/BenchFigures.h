#pragma once

// What the whiteboard benchmarks share: a board in a window and timing a frame, the
// strokes they draw, the bare side's board (and the figures of every benchmark).

#include "bench/Figures.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/PenModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace benchfigures {

// The board the strokes are drawn on, and the points of each stroke.
constexpr int BOARD_WIDTH = 1920;
constexpr int BOARD_HEIGHT = 1080;
constexpr int STROKE_POINTS = 31;
constexpr int STROKE_WIDTH = 6;

// The canvas keeps its settings and dump folder in the given home; the windows render
// on the GUI thread unless the caller chose otherwise. Before the application is made.
inline void boardEnvironment(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
}

// A board filling the window, transparent as the whiteboard documents have it.
inline WhiteboardCanvas *boardIn(QQuickWindow &window, const QSize &size)
{
    window.setColor(Qt::white);
    window.resize(size);
    auto *canvas = new WhiteboardCanvas(window.contentItem());
    canvas->setSize(size);
    canvas->setTransparent(true);
    canvas->setVisibleAreaSize(size);
    return canvas;
}

// Milliseconds from the trigger to the next frame on screen, waiting at most timeoutMs.
template<class Trigger>
double frame(QQuickWindow &window, Trigger trigger, int timeoutMs = 10000)
{
    QEventLoop loop;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    trigger();
    window.update();
    loop.exec();
    QObject::disconnect(swapped);
    return timer.nsecsElapsed() / 1e6;
}

// The resident size of this process as it runs (the client never hands its free heap back
// to the system).
inline double residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The resident size of this process once its free heap went back to the system.
inline double trimmedResidentMiB()
{
    malloc_trim(0);
    return residentMiB();
}

// The points of stroke i: a short wave somewhere on the board.
inline std::vector<QPointF> strokePoints(int i)
{
    const QPointF start((i * 97) % (BOARD_WIDTH - 200) + 20, (i * 57) % (BOARD_HEIGHT - 100) + 40);
    std::vector<QPointF> points;
    for (int k = 0; k < STROKE_POINTS; ++k)
        points.push_back(start + QPointF(5.0 * k, 20 * std::sin((k + i) / 3.0)));
    return points;
}

// A stroke of those points as a session hands a received one to the relay.
inline std::unique_ptr<PenModel> receivedStroke(const std::vector<QPointF> &points, qint64 date)
{
    auto model = std::make_unique<PenModel>();
    model->setLineWidth(STROKE_WIDTH);
    model->setLineColor(Qt::black);
    model->setBrushColor(Qt::transparent);
    model->setCurrentState(VarnixTypes::Drawed);
    model->setCreationDate(date);
    model->setModificationDate(date);
    model->setPosition(points.front());
    model->setPositionDiff(points.back() - points.front());
    model->reservePointsSize(int(points.size()));
    for (const QPointF &point : points)
        model->addPoint(point);
    model->setCalculatedFrame();
    return model;
}

// The bare side's board: a painted item that keeps the strokes' points in creation
// order and the picture they make, paints each stroke's curve (the board's midpoint
// quadratics) with a bare painter and shows what changed.
class BareBoard : public QQuickPaintedItem
{
public:
    struct Stroke
    {
        std::vector<QPointF> points;
        // Where it may paint: its points' bounds (which hold its curve) and what the pen
        // reaches beyond them, as the board's raster layer reckons it.
        QRect rect;
    };

    explicit BareBoard(QQuickItem *parent)
        : QQuickPaintedItem(parent)
        , m_picture(BOARD_WIDTH, BOARD_HEIGHT, QImage::Format_ARGB32_Premultiplied)
        , m_pen(Qt::black, STROKE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
    {
        setRenderTarget(QQuickPaintedItem::Image);
        setSize(QSizeF(BOARD_WIDTH, BOARD_HEIGHT));
        m_picture.fill(Qt::transparent);
    }

    static Stroke strokeOf(std::vector<QPointF> points)
    {
        // By hand: QRectF's union leaves out a rectangle of no size, such as a point's.
        QPointF least = points.front();
        QPointF most = points.front();
        for (const QPointF &point : points) {
            least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
            most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
        }
        // Half the pen, a pixel of antialiasing and one to spare.
        const qreal reach = STROKE_WIDTH / 2.0 + 2;
        return {std::move(points), QRectF(least, most).adjusted(-reach, -reach, reach, reach).toAlignedRect()};
    }

    static QPainterPath pathOf(const Stroke &stroke)
    {
        const std::vector<QPointF> &points = stroke.points;
        QPainterPath path(points.front());
        for (size_t k = 1; k < points.size(); ++k)
            path.quadTo(points[k - 1], points[k - 1] + (points[k] - points[k - 1]) * 0.5);
        return path;
    }

    // Every stroke painted once.
    void paintAll(std::vector<Stroke> strokes)
    {
        m_strokes = std::move(strokes);
        QPainter painter(&m_picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(m_pen);
        for (const Stroke &stroke : m_strokes)
            painter.drawPath(pathOf(stroke));
        update();
    }

    // A stroke taking its place in creation order, painted with the least painting the
    // picture allows: under every stroke of its area it goes under the picture there;
    // otherwise it and every newer stroke that meets its area are painted over the
    // picture (not even clearing what was there).
    void insert(size_t place, Stroke stroke)
    {
        const QRect area = stroke.rect;
        m_strokes.insert(m_strokes.begin() + long(place), std::move(stroke));
        const bool under = std::none_of(m_strokes.begin(), m_strokes.begin() + long(place),
                                        [&area](const Stroke &older) { return older.rect.intersects(area); });
        QPainter painter(&m_picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(area);
        painter.setPen(m_pen);
        if (under) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            painter.drawPath(pathOf(m_strokes[place]));
            ++m_painted;
        } else {
            for (size_t i = place; i < m_strokes.size(); ++i) {
                if (m_strokes[i].rect.intersects(area)) {
                    painter.drawPath(pathOf(m_strokes[i]));
                    ++m_painted;
                }
            }
        }
        update(area);
    }

    int strokes() const { return int(m_strokes.size()); }
    // How many strokes insert() painted.
    qint64 painted() const { return m_painted; }

    void paint(QPainter *painter) override
    {
        const QRect area = (painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() : m_picture.rect())
                               .intersected(m_picture.rect());
        // A source rectangle of no size would be the whole picture.
        if (area.isEmpty())
            return;
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(area.topLeft(), m_picture, area);
    }

private:
    QImage m_picture;
    QPen m_pen;
    std::vector<Stroke> m_strokes;
    qint64 m_painted = 0;
};

} // namespace benchfigures
