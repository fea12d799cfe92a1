// Pointer input of the whiteboard canvas: mouse, pen samples, custom stylus events, the
// eraser end of a stylus and touch, turned into calls on the canvas's tools; the long
// press, the touch-rate measure and the action counter's slots.

#include "whiteboard/canvas/CustomStylusEvent.h"
#include "whiteboard/canvas/EraserTabletFilter.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/tools/DrawingTool.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QTabletEvent>
#include <QTimer>
#include <QTouchEvent>

#include <cmath>

namespace {

constexpr int LONG_PRESS_MS = 800;
// A long press survives moves up to this distance from where it began, in pixels.
constexpr double LONG_PRESS_SLOP = 3.0;

// Shared by every canvas: update events counted since the touch began, and when it began.
double g_touchEventCount = 0.0;
double g_touchStartTime = 0.0;

// Half away from zero; whole numbers kept as doubles, so no value can overflow.
double roundAway(double value)
{
    return std::trunc(value > 0.0 ? value + 0.5 : value - 0.5);
}

QPointF rounded(const QPointF &point)
{
    return QPointF(roundAway(point.x()), roundAway(point.y()));
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

quint8 touchId(int id)
{
    return quint8(id & 0xFF);
}

} // namespace

void WhiteboardCanvas::setUpInput()
{
    setAcceptTouchEvents(true);
    m_longPressTimer = new QTimer(this);
    m_longPressTimer->setObjectName(QStringLiteral("longPressTimer"));
    m_longPressTimer->setInterval(LONG_PRESS_MS);
    connect(m_longPressTimer, &QTimer::timeout, this, &WhiteboardCanvas::onLongPressed);
    m_eraserFilter = new EraserTabletFilter(this);
    connect(this, &QQuickItem::windowChanged, m_eraserFilter, &EraserTabletFilter::attach);
    // A canvas made with a parent item may have its window already.
    m_eraserFilter->attach(window());
}

QPointF WhiteboardCanvas::mapFromGlobalExact(const QPointF &point) const
{
    // QWindow maps whole points only in Qt 5; the window's offset keeps the fraction.
    if (QQuickWindow *w = window())
        return mapFromScene(point - QPointF(w->mapToGlobal(QPoint(0, 0))));
    return mapFromScene(point);
}

bool WhiteboardCanvas::dropsMouseEvent(const QMouseEvent *event) const
{
    // Mouse events Qt synthesised from a tablet come from the stylus; those of the
    // eraser end are handled as tablet events (event()).
    if (event->source() != Qt::MouseEventSynthesizedByQt)
        return false;
    if (m_eraserFilter->lastWasEraser())
        return true;
    return !m_stylusSupport;
}

void WhiteboardCanvas::armLongPress(const QPointF &point)
{
    m_pressPoint = point;
    m_longPressTimer->start(LONG_PRESS_MS);
}

void WhiteboardCanvas::mousePress(const QPointF &point, bool toTool)
{
    m_flickable = true;
    Q_EMIT flickableChanged(nullptr);
    armLongPress(point);
    if (toTool)
        m_tool->pressEvent(point, 0, 0);
}

void WhiteboardCanvas::mouseMove(const QPointF &point)
{
    if (distance(m_pressPoint, point) > LONG_PRESS_SLOP)
        m_longPressTimer->stop();
    m_tool->moveEvent(point, 0, 0);
}

void WhiteboardCanvas::mouseRelease(const QPointF &point, bool toTool)
{
    m_longPressTimer->stop();
    if (toTool)
        m_tool->releaseEvent(point, 0, 0);
    Q_EMIT releaseEvent(QPoint(int(point.x()), int(point.y())));
}

void WhiteboardCanvas::mousePressEvent(QMouseEvent *event)
{
    if (dropsMouseEvent(event))
        return;
    mousePress(rounded(event->localPos()), event->button() == Qt::LeftButton);
}

void WhiteboardCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (dropsMouseEvent(event))
        return;
    mouseMove(rounded(event->localPos()));
}

void WhiteboardCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (dropsMouseEvent(event))
        return;
    mouseRelease(rounded(event->localPos()), event->button() == Qt::LeftButton);
}

void WhiteboardCanvas::penPressEvent(QPointF point)
{
    mousePress(rounded(mapFromGlobalExact(point)), true);
}

void WhiteboardCanvas::penMoveEvent(QPointF point)
{
    mouseMove(rounded(mapFromGlobalExact(point)));
}

void WhiteboardCanvas::penReleaseEvent(QPointF point)
{
    mouseRelease(rounded(mapFromGlobalExact(point)), true);
}

void WhiteboardCanvas::touchDown(QPointF &point, int id)
{
    m_tool->pressEvent(point, touchId(id), 0);
}

void WhiteboardCanvas::touchMove(QPointF &point, int id)
{
    m_tool->moveEvent(point, touchId(id), 0);
}

void WhiteboardCanvas::touchUp(QPointF &point, int id)
{
    m_tool->releaseEvent(point, touchId(id), 0);
}

bool WhiteboardCanvas::discardTouchEvent() const
{
    return !m_touchMode && m_touchActions;
}

void WhiteboardCanvas::clickThrough(bool) {}

bool WhiteboardCanvas::event(QEvent *event)
{
    // The type is tested first: child events come while the canvas is still being made.
    const QEvent::Type type = event->type();
    if (type == CustomStylusEvent::StylusEventType && m_stylusSupport) {
        auto *stylus = static_cast<CustomStylusEvent *>(event);
        const QPointF point = mapFromGlobalExact(stylus->pos());
        if (stylus->source() == CustomStylusEvent::StylusSource) {
            switch (stylus->state()) {
            case CustomStylusEvent::Press:
                m_eraserTool->pressEvent(point, 0, 0);
                break;
            case CustomStylusEvent::Move:
                m_eraserTool->moveEvent(point, 0, 0);
                break;
            case CustomStylusEvent::Release:
                m_eraserTool->releaseEvent(point, 0, 0);
                break;
            default:
                break;
            }
        }
    } else if ((type == QEvent::TabletPress || type == QEvent::TabletMove || type == QEvent::TabletRelease)
               && m_stylusSupport) {
        // Only the eraser filter sends tablet events here, in the canvas's coordinates.
        auto *tablet = static_cast<QTabletEvent *>(event);
        if (tablet->pointerType() == QTabletEvent::Eraser) {
            const QPointF point = tablet->posF();
            if (type == QEvent::TabletPress) {
                m_tool->reset();
                m_eraserTool->pressEventForEraser(point, 0, 0);
            } else if (type == QEvent::TabletMove) {
                m_eraserTool->moveEvent(point, 0, 0);
            } else {
                m_eraserTool->releaseEvent(point, 0, 0);
            }
            tablet->accept();
        }
    }
    return QQuickItem::event(event);
}

void WhiteboardCanvas::measureTouchRate(const QTouchEvent *event)
{
    if (event->type() == QEvent::TouchEnd) {
        g_touchEventCount = 0.0;
    } else if (event->type() == QEvent::TouchBegin) {
        g_touchStartTime = double(QDateTime::currentMSecsSinceEpoch());
    } else if (!event->touchPoints().isEmpty()
               && event->touchPoints().first().state() == Qt::TouchPointMoved) {
        const double elapsed = double(quint64(double(QDateTime::currentMSecsSinceEpoch()) - g_touchStartTime));
        Q_EMIT touchEventMeasure(g_touchEventCount * 1000.0 / elapsed);
        g_touchEventCount += 1.0;
    }
}

void WhiteboardCanvas::touchEvent(QTouchEvent *event)
{
    // Qt 5 touch devices are screens and pads: no stylus or eraser reaches this handler.
    if (m_resourcesMonitor)
        measureTouchRate(event);
    m_flickable = true;
    checkLongPress(event);
    if (event->type() == QEvent::TouchBegin) {
        Q_EMIT flickableChanged(nullptr);
        m_tool->reset();
    }
    if (discardTouchEvent())
        return;
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    for (const QTouchEvent::TouchPoint &point : points) {
        switch (point.state()) {
        case Qt::TouchPointPressed:
            m_tool->pressEvent(point.pos(), touchId(point.id()), 0);
            break;
        case Qt::TouchPointMoved:
            m_tool->moveEvent(point.pos(), touchId(point.id()), 0);
            break;
        case Qt::TouchPointReleased:
            m_tool->releaseEvent(point.pos(), touchId(point.id()), 0);
            break;
        default:
            break;
        }
    }
}

void WhiteboardCanvas::checkLongPress(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    if (points.isEmpty())
        return;
    const QTouchEvent::TouchPoint &first = points.first();
    const double moved = distance(m_pressPoint, first.pos());
    if (points.size() == 1 && first.state() == Qt::TouchPointPressed) {
        armLongPress(mapFromScene(first.scenePos()));
        return;
    }
    if (first.state() == Qt::TouchPointMoved && moved <= LONG_PRESS_SLOP)
        return;
    m_longPressTimer->stop();
}

void WhiteboardCanvas::onLongPressed()
{
    m_longPressTimer->stop();
    m_tool->reset();
    Q_EMIT longPressStarted(QPointF(m_pressPoint.x() * scale(), m_pressPoint.y() * scale()));
}
