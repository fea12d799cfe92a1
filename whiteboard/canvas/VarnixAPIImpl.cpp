#include "whiteboard/canvas/VarnixAPIImpl.h"

#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ShapeModel.h"

VarnixAPIImpl::VarnixAPIImpl(WhiteboardCanvas *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
}

VarnixAPIImpl::~VarnixAPIImpl() = default;

ShapeModel *VarnixAPIImpl::shape(const QUuid &id) const
{
    const QByteArray wanted = id.toByteArray();
    for (IShape *item : m_canvas->shapes()) {
        if (item && item->id() == wanted)
            return item->model();
    }
    return nullptr;
}

QList<ShapeModel *> VarnixAPIImpl::allShapes() const
{
    QList<ShapeModel *> models;
    for (IShape *item : m_canvas->shapes()) {
        if (item)
            models.append(item->model());
    }
    return models;
}

void VarnixAPIImpl::addShape(ShapeModel *model, bool notifyPersistence, bool visible)
{
    if (!model)
        return;
    IShape *item = ShapeFactory::instance()->create(model, m_canvas);
    if (!item)
        return;
    item->setCreateByUser(notifyPersistence);
    item->setVisible(visible);
    m_canvas->addShape(item, notifyPersistence);
}

void VarnixAPIImpl::removeShape(const RemoveShapeCommand &command, bool notifyPersistence)
{
    m_canvas->deleteItem(command.id, notifyPersistence);
}

void VarnixAPIImpl::onShapeCreated(ShapeModel *model, bool notifyPersistence)
{
    AddShapeResult result;
    result.id = QUuid::fromString(QString::fromUtf8(model->id()));
    result.model = model;
    Q_EMIT shapeCreated(result, notifyPersistence);
}

void VarnixAPIImpl::onShapeRemoved(const QUuid &id, bool notifyPersistence)
{
    Q_EMIT shapeRemoved(RemoveShapeResult{id}, notifyPersistence);
}

void VarnixAPIImpl::onMultipleShapesRemoved(const QList<QUuid> &ids, bool notifyPersistence)
{
    Q_EMIT multipleShapesRemoved(RemoveShapesResult{ids}, notifyPersistence);
}

void VarnixAPIImpl::onSelectionUpdated(const QList<QUuid> &ids)
{
    UpdateSelectionResult result;
    for (const QUuid &id : ids)
        result.ids.append(id.toString());
    Q_EMIT selectionUpdated(result);
}

void VarnixAPIImpl::setUndoRedoLocked(bool locked)
{
    if (locked)
        Q_EMIT lockUndoRedo();
    else
        Q_EMIT unlockUndoRedo();
}
