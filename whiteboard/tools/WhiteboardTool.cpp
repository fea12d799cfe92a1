/*
 * Keeps the bookkeeping that drawing tools share: overlapping presses are counted into one action,
 * and finished shapes pass to the canvas or are deleted. The default press and release handlers
 * change only the count, while m_contacts is just cleared and tested here. Reset and destruction
 * both close an open action through baseReset.
 */
#include "whiteboard/tools/WhiteboardTool.h"

#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/tools/ToolCanvas.h"

WhiteboardTool::WhiteboardTool(ToolCanvas *canvas, QObject *parent)
    : QObject(parent)
    , m_canvas(canvas)
{
}

WhiteboardTool::~WhiteboardTool()
{
    baseReset();
    m_canvas = nullptr;
}

void WhiteboardTool::basePress()
{
    // Two overlapping contacts take the count through 1, 2, 1, 0, giving one actionStart and one
    // actionEnd.
    if (m_pressCount == 0)
        Q_EMIT actionStart();
    ++m_pressCount;
}

void WhiteboardTool::baseRelease()
{
    // A release after a reset has no counted press left, so it must not push the count below 0.
    if (m_pressCount <= 0)
        return;
    if (--m_pressCount == 0)
        Q_EMIT actionEnd();
}

void WhiteboardTool::baseReset()
{
    m_contacts.clear();
    if (m_pressCount != 0)
        Q_EMIT actionEnd();
    m_pressCount = 0;
}

bool WhiteboardTool::handOver(IShape *shape, bool notify, const char *function)
{
    // On false the shape is already deleted, so the caller must drop its pointer.
    if (shape->isValid()) {
        m_canvas->addShape(shape, notify);
        return true;
    }
    whiteboardlog::warning(function) << "Shape with id" << shape->id() << " is not valid";
    delete shape;
    return false;
}

IShape *WhiteboardTool::takeSingleShape()
{
    IShape *shape = m_singleShape;
    m_singleShape = nullptr;
    return shape;
}

void WhiteboardTool::pressEvent(const QPointF &, quint8, qint64)
{
    basePress();
}

void WhiteboardTool::releaseEvent(const QPointF &, quint8, qint64)
{
    baseRelease();
}

void WhiteboardTool::addShapeOnPosition(IShape *, const QPointF &) {}

void WhiteboardTool::addPoint(const QPointF &) {}

void WhiteboardTool::endShape(const QPointF &, bool) {}

void WhiteboardTool::reset()
{
    baseReset();
}

bool WhiteboardTool::isActive() const
{
    // Depends on contacts, not on m_pressCount.
    return !m_contacts.isEmpty();
}

NoneTool::NoneTool(ToolCanvas *canvas, QObject *parent)
    : WhiteboardTool(canvas, parent)
{
}

void NoneTool::pressEvent(const QPointF &, quint8, qint64) {}

void NoneTool::releaseEvent(const QPointF &, quint8, qint64) {}

void NoneTool::moveEvent(const QPointF &, quint8, qint64) {}
