/*
 * Treats a set of shapes as one item. A shape enters through selectShape, which notes a guarded
 * pointer and an id, and leaves through removeShape or clearSelection. Style changes and the ends
 * of gestures reach the members through getShapesGrouped, and a gesture then sends one joint
 * report of ids and transforms. As the drawing state sits in the model, finished() is false as
 * long as there is none.
 */
#include "whiteboard/items/GroupedShapeItem.h"

GroupedShapeItem::GroupedShapeItem(QQuickItem *parent)
    : FixedShapeItem(parent, nullptr)
{
    // Qt Quick calls updatePaintNode only for an item that has this flag.
    setFlag(QQuickItem::ItemHasContents);
}

void GroupedShapeItem::setLineColor(const QColor &color)
{
    for (IShape *member : getShapesGrouped())
        member->setLineColor(color);
}

void GroupedShapeItem::setLineWidth(const int &width)
{
    for (IShape *member : getShapesGrouped())
        member->setLineWidth(width);
}

void GroupedShapeItem::setBrushColor(const QColor &color)
{
    for (IShape *member : getShapesGrouped())
        member->setBrushColor(color);
}

void GroupedShapeItem::overrideModel(ShapeModel *)
{
}

void GroupedShapeItem::initModel()
{
    if (m_model)
        return;
    m_model = new RectangleModel;
    m_model->setType(VarnixTypes::GroupedShape);
    setConnections();
}

bool GroupedShapeItem::isInHitArea(const QPointF &point, int)
{
    // The asked size plays no part: a press anywhere in the group's rectangle hits, the gaps
    // between the members included.
    return boundingRect().contains(point);
}

QList<IShape *> GroupedShapeItem::getShapesGrouped() const
{
    QList<IShape *> members;
    for (const QPointer<IShape> &member : m_members) {
        // A deleted member leaves a null entry behind in m_members, so empty() can be false while
        // this list has nothing in it.
        if (member)
            members.append(member);
    }
    return members;
}

void GroupedShapeItem::selectShape(IShape *shape)
{
    if (!shape)
        return;
    m_members.append(shape);
    m_memberIds.append(QUuid::fromString(QString::fromUtf8(shape->id())));
    shape->group(this);
}

bool GroupedShapeItem::removeShape(IShape *shape, bool ungroup)
{
    const int index = m_members.indexOf(shape);
    if (index < 0)
        return false;
    m_members.removeAt(index);
    // A null shape gets this far when a member was deleted, because it equals that null entry; the
    // entry goes, but there is nothing to ungroup. Without ungroup the id stays in shapesId().
    if (ungroup && shape) {
        shape->ungroup(parentItem());
        m_memberIds.removeOne(QUuid::fromString(QString::fromUtf8(shape->id())));
    }
    return true;
}

void GroupedShapeItem::clearSelection()
{
    // The shapes are only forgotten: none is ungrouped, so their parent items stay as they are.
    m_members.clear();
    m_memberIds.clear();
}

bool GroupedShapeItem::finished() const
{
    return m_model && m_model->currentState() == VarnixTypes::Drawed;
}

void GroupedShapeItem::treatShapeReleaseEvent(const QPointF &)
{
    setCurrentState(VarnixTypes::Drawed);
}

void GroupedShapeItem::pinchFinished(double scale, double rotation, bool notifyPersistence)
{
    Q_UNUSED(rotation)
    FixedShapeItem::pinchFinished(scale, 0, true);
    // Ids go out in step with the transforms: a shape that left without being ungrouped
    // keeps its id in shapesId() but has no transform.
    QList<QUuid> ids;
    QList<ShapeTransform> transforms;
    for (IShape *member : getShapesGrouped()) {
        // The parameter hides the item's rotation(), hence the qualified name. With the group at
        // 30 degrees, a call with scale 2 and rotation 45 hands each member 2 and 30.
        member->pinchFinished(scale, QQuickItem::rotation(), notifyPersistence);
        // Read after the member has handled the gesture, so the report carries what its model
        // holds by then.
        if (const ShapeModel *model = member->model()) {
            ids.append(QUuid::fromString(QString::fromUtf8(member->id())));
            transforms.append(ShapeTransform(model->position(), model->rotation(), scale));
        }
    }
    raiseMultipleTransformed(ids, transforms, notifyPersistence);
}

void GroupedShapeItem::dragFinished(const QPointF &position, bool notifyPersistence)
{
    if (position == m_lastDragPosition)
        return;
    FixedShapeItem::dragFinished(position, true);
    QList<QUuid> ids;
    QList<ShapeTransform> transforms;
    for (IShape *member : getShapesGrouped()) {
        member->dragFinished(position, notifyPersistence);
        // Each member's own new place on the board, not the group's.
        if (const ShapeModel *model = member->model()) {
            ids.append(QUuid::fromString(QString::fromUtf8(member->id())));
            // A drag reports the member's own scale, whereas a pinch reports the scale of the
            // gesture.
            transforms.append(ShapeTransform(model->position(), model->rotation(), member->scale()));
        }
    }
    raiseMultipleTransformed(ids, transforms, notifyPersistence);
}
