/*
 * Turns a touch into one sticky note of a fixed default size. Presses only record contact ids; the
 * note is created, placed and handed over when the last contact lifts. A shape supplied by a
 * caller takes another path: addShapeOnPosition holds and places it, then endShape sizes it, hands
 * it over and ends the tool.
 */
#include "whiteboard/tools/PostitTool.h"

#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/tools/ToolCanvas.h"

PostitTool::PostitTool(ToolCanvas *canvas, QObject *parent)
    : WhiteboardTool(canvas, parent)
{
}

void PostitTool::pressEvent(const QPointF &, quint8 id, qint64)
{
    m_contacts.insert(id, nullptr);
}

void PostitTool::moveEvent(const QPointF &, quint8, qint64) {}

void PostitTool::releaseEvent(const QPointF &point, quint8 id, qint64)
{
    // With contacts 1 and 2 down, lifting 1 leaves an entry and makes nothing; lifting 2 puts the
    // note at its own release point.
    m_contacts.remove(id);
    if (!m_contacts.isEmpty())
        return;
    IShape *shape = ShapeFactory::instance()->create(VarnixTypes::ShapeType(m_canvas->currentShape()),
                                                     m_canvas->canvasItem());
    if (!shape)
        return;
    shape->setPosition(point);
    if (shape->isValid())
        shape->setSize(QSizeF(DEFAULT_TEXT_WIDTH, DEFAULT_TEXT_HEIGHT));
    if (handOver(shape, true, "virtual void PostitTool::releaseEvent(const QPointF &, quint8, qint64)")) {
        shape->setCurrentState(VarnixTypes::Drawed);
        Q_EMIT shapeStart(shape, point);
        Q_EMIT shapeEnd(shape->id(), shape->type(), point);
        m_canvas->setActionInProgress(false);
    }
}

void PostitTool::reset()
{
    // The values are the nulls stored by pressEvent, and deleting null does nothing.
    qDeleteAll(m_contacts);
    baseReset();
}

void PostitTool::addShapeOnPosition(IShape *shape, const QPointF &position)
{
    if (!shape)
        return;
    m_singleShape = shape;
    shape->setPosition(position);
}

void PostitTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = takeSingleShape();
    if (!shape)
        return;
    shape->setSize(QSizeF(DEFAULT_TEXT_WIDTH, DEFAULT_TEXT_HEIGHT));
    shape->setCurrentState(VarnixTypes::Drawed);
    handOver(shape, notify, "virtual void PostitTool::endShape(const QPointF &, bool)");
    deleteLater();
}
