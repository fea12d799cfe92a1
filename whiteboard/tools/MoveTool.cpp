/*
 * Selection runs from press to release: the press drops the previous selection and creates an
 * empty group as the band, moves stretch it, and the release asks the canvas which shapes it
 * meets. Several shapes fill the group, while a single one goes to m_selectedShape and the empty
 * group is discarded. m_selectingContact guards all of this: while a contact holds it, new
 * presses, reset() and releaseCurrentSelection() return at once. The slots then act on whichever
 * selection exists, the group first.
 */
#include "whiteboard/tools/MoveTool.h"

#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeLeaves.h"
#include "whiteboard/model/VarnixGeometry.h"
#include "whiteboard/tools/ToolCanvas.h"

#include <QPolygonF>

MoveTool::MoveTool(ToolCanvas *canvas, QObject *parent)
    : WhiteboardTool(canvas, parent)
{
}

MoveTool::~MoveTool()
{
    if (m_group) {
        for (IShape *member : m_group->getShapesGrouped())
            m_group->removeShape(member, true);
        m_group->setCurrentState(VarnixTypes::Drawed);
        m_group = nullptr;
    }
}

QRectF MoveTool::bandRect() const
{
    // The size loses its fraction while the position keeps its own: a band of 120.7 by 40.2 is
    // tested as 120 by 40.
    return QRectF(m_group->position(), QSizeF(int(m_group->width()), int(m_group->height())));
}

void MoveTool::pressEvent(const QPointF &point, quint8 id, qint64 time)
{
    if (m_selectingContact != NO_CONTACT)
        return;
    if (m_group && m_group->currentState() == VarnixTypes::Selected)
        return;
    m_canvas->setSelecting(true);
    // Tested before releaseCurrentSelection() clears both pointers: the base class hears of a
    // press only when nothing was selected.
    if (!m_group && !m_selectedShape)
        WhiteboardTool::pressEvent(point, id, time);
    releaseCurrentSelection();
    // The leaf that draws the frame: the rubber band and the selection show.
    m_group = new GroupedShape(m_canvas->canvasItem());
    m_group->initModel();
    m_group->addPoint(point);
    // Set only after releaseCurrentSelection(), which does nothing while a contact is held and
    // would leave the old group behind.
    m_selectingContact = id;
    m_contacts.insert(id, m_group);
}

void MoveTool::moveEvent(const QPointF &point, quint8 id, qint64)
{
    if (id != m_selectingContact || !m_group)
        return;
    m_group->addPoint(point);
    m_canvas->selectIntersectingShapes(bandRect(), false);
}

void MoveTool::releaseEvent(const QPointF &point, quint8 id, qint64 time)
{
    if (id != m_selectingContact)
        return;
    // The group may be null here, when shapeClicked() took contact 0 for a single selected shape.
    if (m_group) {
        m_group->addPoint(point);
        m_group->setCurrentState(VarnixTypes::Drawed);
        const QList<IShape *> shapes = m_canvas->intersectingShapesAt(bandRect(), false);
        if (shapes.size() == 1) {
            m_selectedShape = shapes.first();
        } else if (shapes.size() > 1) {
            const QRectF bounds = boundingShapesRect(shapes);
            m_group->setX(bounds.x());
            m_group->setY(bounds.y());
            m_group->setWidth(bounds.width());
            m_group->setHeight(bounds.height());
            for (IShape *shape : shapes)
                m_group->selectShape(shape);
        }
        // With no shape or just one, nothing was put into the group. It is hidden at once and
        // leaves m_contacts before its deferred deletion, so no later lookup finds it.
        if (m_group->empty()) {
            whiteboardlog::info("virtual void MoveTool::releaseEvent(const QPointF &, quint8, qint64)")
                << "DELETING CURRENT SELECTION";
            m_contacts.remove(id);
            m_group->setVisible(false);
            m_group->deleteLater();
            m_group = nullptr;
        }
    }
    m_selectingContact = NO_CONTACT;
    Q_EMIT selectionChanged(m_group);
    m_canvas->setSelecting(false);
    // Held back while a selection remains; onRemoveSelection() later calls baseRelease() instead.
    if (!m_group && !m_selectedShape)
        WhiteboardTool::releaseEvent(point, id, time);
}

QRectF MoveTool::boundingShapesRect(const QList<IShape *> &shapes) const
{
    QRectF bounds;
    for (IShape *shape : shapes) {
        const QRectF frame = varnixgeometry::rotateRect(shape->boundingScaledRect(), shape->rotation()).boundingRect();
        // Frames (20, 20, 30, 30) and (100, 50, 40, 40) give (20, 20, 120, 70).
        bounds = bounds.isNull() ? frame : bounds.united(frame);
    }
    return bounds;
}

void MoveTool::releaseCurrentSelection()
{
    if (m_selectingContact != NO_CONTACT)
        return;
    if (m_group) {
        for (IShape *member : m_group->getShapesGrouped())
            m_group->removeShape(member, true);
        // The drawing contact's id was cleared on release, so the entry is found by its value,
        // before the group is deleted.
        m_contacts.remove(m_contacts.key(m_group, -1));
        delete m_group;
        m_group = nullptr;
    }
    if (m_selectedShape) {
        m_selectedShape->setCurrentState(VarnixTypes::Drawed);
        m_selectedShape = nullptr;
    }
    m_selectingContact = NO_CONTACT;
    Q_EMIT selectionChanged(nullptr);
}

void MoveTool::reset()
{
    if (m_selectingContact != NO_CONTACT || (m_group && m_group->currentState() == VarnixTypes::Selected))
        return;
    releaseCurrentSelection();
    baseReset();
}

bool MoveTool::currentSelectionInProgress() const
{
    return m_group && m_selectingContact != NO_CONTACT;
}

void MoveTool::shapeClicked(IShape *shape)
{
    // Holding contact 0 keeps presses and reset() from dropping the shape until shapeReleased() or
    // a release of that contact.
    if (shape && shape == m_selectedShape && m_selectingContact == NO_CONTACT)
        m_selectingContact = 0;
}

void MoveTool::shapeReleased(IShape *shape)
{
    if (shape && shape == m_selectedShape && m_selectingContact == 0) {
        m_selectingContact = NO_CONTACT;
        baseRelease();
    }
}

IShape *MoveTool::colourTarget() const
{
    // Null when nothing is selected, which makes the three slots below do nothing.
    return m_group ? m_group : m_selectedShape;
}

void MoveTool::onLineWidthChanged()
{
    if (IShape *target = colourTarget())
        target->setLineWidth(m_canvas->lineWidth());
}

void MoveTool::onLineColorChanged()
{
    if (IShape *target = colourTarget())
        target->setLineColor(m_canvas->lineColor());
}

void MoveTool::onBrushColorChanged()
{
    if (IShape *target = colourTarget())
        target->setBrushColor(m_canvas->brushColor());
}

void MoveTool::onRemoveSelection()
{
    if (m_group && m_group->finished()) {
        const QList<IShape *> members = m_group->getShapesGrouped();
        for (IShape *member : members)
            member->setVisible(false);
        GroupedShapeItem *group = m_group;
        // Cleared before the board deletes the members, so that a call back into shapeRemoved()
        // returns at once.
        m_group = nullptr;
        m_contacts.remove(m_contacts.key(group, -1));
        m_canvas->deleteItems(members, true);
        group->deleteLater();
        m_selectingContact = NO_CONTACT;
        Q_EMIT selectionChanged(nullptr);
        baseRelease();
    } else if (m_selectedShape) {
        IShape *shape = m_selectedShape;
        m_selectedShape = nullptr;
        // The board deletes it (and may call back into shapeRemoved and reset).
        m_canvas->deleteItem(shape, true);
        m_selectingContact = NO_CONTACT;
        Q_EMIT selectionChanged(m_group);
        baseRelease();
    }
}

void MoveTool::fitGroup(const QRectF &bounds)
{
    // Compared before setPosition() overwrites the old corner; a mere change of size leaves the
    // members alone.
    const bool moved = bounds.topLeft() != m_group->position();
    m_group->setPosition(bounds.topLeft());
    m_group->setWidth(bounds.width());
    m_group->setHeight(bounds.height());
    if (!moved)
        return;
    for (IShape *member : m_group->getShapesGrouped()) {
        if (ShapeModel *model = member->model())
            member->setPosition(model->position());
    }
}

void MoveTool::shapeRemoved(IShape *shape)
{
    if (!m_group || !m_group->removeShape(shape, false))
        return;
    const QList<IShape *> members = m_group->getShapesGrouped();
    // The emptied group stays in m_group with no size, and selectionChanged is not emitted.
    if (members.isEmpty()) {
        m_group->setWidth(0);
        m_group->setHeight(0);
        baseRelease();
        return;
    }
    fitGroup(boundingShapesRect(members));
}

void MoveTool::shapeAdded(IShape *shape)
{
    if (!m_group || !shape)
        return;
    // The group's own frame is included, so the bounds do not shrink: (0, 0, 100, 50) with a new
    // shape at (90, 40, 30, 30) becomes (0, 0, 120, 70).
    fitGroup(boundingShapesRect({shape, m_group}));
    m_group->selectShape(shape);
}
