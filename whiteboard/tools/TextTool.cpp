/*
 * Creates a text box on press, feeds it the contact's moves and finishes it on release. Between
 * these events m_contacts holds the box under its contact id, and signals report its start,
 * updates and end. A box supplied by a caller goes through addShapeOnPosition, addPoint and
 * endShape instead, after which the tool ends itself.
 */
#include "whiteboard/tools/TextTool.h"

#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/tools/ToolCanvas.h"

#include <QQuickItem>

namespace {

// Restores the default only when both sides are under 200: 150 by 60 becomes 450 by 60, while 250
// by 60 stays, as one long side is enough.
void fitDefaultSize(IShape *shape)
{
    if (shape->width() < TextTool::MIN_TEXT_SIZE && shape->height() < TextTool::MIN_TEXT_SIZE)
        shape->setSize(QSizeF(TextTool::DEFAULT_TEXT_WIDTH, TextTool::DEFAULT_TEXT_HEIGHT));
}

} // namespace

TextTool::TextTool(ToolCanvas *canvas, QObject *parent)
    : WhiteboardTool(canvas, parent)
{
}

void TextTool::pressEvent(const QPointF &point, quint8 id, qint64)
{
    if (m_canvas->textEditorActive()) {
        // A press outside an open editor only closes it.
        m_canvas->canvasItem()->forceActiveFocus();
        m_canvas->setTextEditorActive(false);
        return;
    }
    // A second contact gets no entry while a box is in progress, so its moves and release find
    // null and do nothing.
    if (!m_contacts.isEmpty())
        return;
    IShape *shape = ShapeFactory::instance()->create(VarnixTypes::ShapeType(m_canvas->currentShape()),
                                                     m_canvas->canvasItem());
    if (!shape)
        return;
    shape->setPosition(point);
    shape->setSize(QSizeF(DEFAULT_TEXT_WIDTH, DEFAULT_TEXT_HEIGHT));
    m_contacts.insert(id, shape);
    Q_EMIT shapeStart(shape, point);
}

void TextTool::moveEvent(const QPointF &point, quint8 id, qint64)
{
    IShape *shape = m_contacts.value(id, nullptr);
    if (!shape)
        return;
    shape->addPoint(point);
    Q_EMIT shapeUpdate(shape->id(), shape->type(), point);
}

void TextTool::releaseEvent(const QPointF &point, quint8 id, qint64)
{
    // Taking the box out of the map first keeps a later reset() from deleting it after it is
    // handed over.
    IShape *shape = m_contacts.take(id);
    if (!shape)
        return;
    if (shape->isValid())
        fitDefaultSize(shape);
    if (handOver(shape, true, "virtual void TextTool::releaseEvent(const QPointF &, quint8, qint64)")) {
        shape->setCurrentState(VarnixTypes::Drawed);
        Q_EMIT shapeEnd(shape->id(), shape->type(), point);
        m_canvas->setActionInProgress(false);
    }
}

void TextTool::reset()
{
    qDeleteAll(m_contacts);
    baseReset();
}

void TextTool::addShapeOnPosition(IShape *shape, const QPointF &position)
{
    if (!shape)
        return;
    m_singleShape = shape;
    shape->setPosition(position);
    shape->setSize(QSizeF(DEFAULT_TEXT_WIDTH, DEFAULT_TEXT_HEIGHT));
}

void TextTool::addPoint(const QPointF &point)
{
    if (m_singleShape)
        m_singleShape->addPoint(point);
}

void TextTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = takeSingleShape();
    if (!shape)
        return;
    fitDefaultSize(shape);
    shape->setCurrentState(VarnixTypes::Locked);
    handOver(shape, notify, "virtual void TextTool::endShape(const QPointF &, bool)");
    // Deletion waits for the event loop, so this call can still return through the tool.
    deleteLater();
}
