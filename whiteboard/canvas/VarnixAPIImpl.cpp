/*
 * Carries out whiteboard commands on the canvas and reports changes as signals. The command
 * methods find items by id or have ShapeFactory create them, then let the canvas add, replace,
 * remove or select them. The methods starting with "on" work the other way: they pack ids, models
 * and geometry into result structs and emit them. Where only an id is given and a model is needed,
 * shape() looks it up at that moment.
 */
#include "whiteboard/canvas/VarnixAPIImpl.h"

#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/items/ShapeLeaves.h"
#include "whiteboard/model/ShapeModel.h"

VarnixAPIImpl::VarnixAPIImpl(WhiteboardCanvas *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
    registerVarnixApiMetaTypes();
}

VarnixAPIImpl::~VarnixAPIImpl() = default;

ShapeModel *VarnixAPIImpl::shape(const QUuid &id) const
{
    // toByteArray() gives the lower-case form in braces and the comparison is exact, so an id held
    // in another spelling is not found.
    const QByteArray wanted = id.toByteArray();
    for (IShape *item : m_canvas->shapes()) {
        if (item && item->id() == wanted)
            return item->model();
    }
    return nullptr;
}

QList<ShapeModel *> VarnixAPIImpl::shapesAt(const QPointF &point) const
{
    // The point becomes the top left corner of a 1 x 1 square: (10, 20) covers 10 to 11 across and
    // 20 to 21 down, so a shape just right of or below the point can match too.
    return shapesAt(QRectF(point, QSizeF(1.0, 1.0)));
}

QList<ShapeModel *> VarnixAPIImpl::shapesAt(const QRectF &rect) const
{
    QList<ShapeModel *> models;
    for (IShape *item : m_canvas->intersectingShapesAt(rect, false)) {
        if (item)
            models.append(item->model());
    }
    return models;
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

void VarnixAPIImpl::addShape(const AddShapeCommand &command, bool notifyPersistence)
{
    addShape(command.model, notifyPersistence, true);
}

// Does nothing for a null model or for one the factory makes no item from; in both cases the
// canvas is left as it was and the caller is not told.
void VarnixAPIImpl::addShape(ShapeModel *model, bool notifyPersistence, bool visible)
{
    if (!model)
        return;
    IShape *item = ShapeFactory::instance()->create(model, m_canvas);
    if (!item)
        return;
    // The persistence flag doubles as the created-by-user mark. It and the visibility are set
    // before the canvas receives the item.
    item->setCreateByUser(notifyPersistence);
    item->setVisible(visible);
    m_canvas->addShape(item, notifyPersistence);
}

void VarnixAPIImpl::removeShape(const RemoveShapeCommand &command, bool notifyPersistence)
{
    m_canvas->deleteItem(command.id, notifyPersistence);
}

void VarnixAPIImpl::updateShape(UpdateShapeCommand *command, bool)
{
    IShape *item = command ? m_canvas->getShape(command->id) : nullptr;
    if (!item)
        return;
    // All three properties are written each time, so the command must carry the current value of
    // any property that is not meant to change.
    item->setLineColor(command->properties.lineColor());
    item->setBrushColor(command->properties.brushColor());
    item->setLineWidth(command->properties.lineWidth());
}

void VarnixAPIImpl::updateShapeText(UpdateTextCommand *command)
{
    if (IShape *item = command ? m_canvas->getShape(command->id) : nullptr)
        item->setText(command->text, false);
}

void VarnixAPIImpl::transformShape(TransformShapeCommand *command, bool notifyPersistence)
{
    // The replacement needs a model to show.
    if (!command || !command->model || !m_canvas->getShape(command->id))
        return;
    // Created before the old item is touched, so that a failure here leaves the old shape on the
    // board.
    IShape *replacement = ShapeFactory::instance()->create(command->model, m_canvas);
    if (!replacement)
        return;
    m_canvas->replaceItem(command->id, replacement);
    // The result is filled from the command's own model, with no look-up by id as in
    // onShapeTransformed().
    TransformShapeResult result;
    result.id = command->id;
    result.transform = ShapeTransform(command->model->position(), command->model->rotation(), 1.0);
    result.model = command->model;
    Q_EMIT shapeTransformed(result, notifyPersistence);
}

void VarnixAPIImpl::updateSelection(const UpdateSelectionCommand &command)
{
    auto *group = new GroupedShape(m_canvas);
    group->initModel();
    // Measured over the whole selection from the ids, before the group holds any shape.
    const QRectF bounds = m_canvas->boundingShapesRect(command.ids);
    group->setWidth(bounds.width());
    group->setHeight(bounds.height());
    for (const QString &text : command.ids) {
        // Text that is no uuid parses to the null uuid. Ids for which the canvas has no shape are
        // skipped, so the group may hold fewer shapes than the command names.
        if (IShape *item = m_canvas->getShape(QUuid::fromString(text)))
            group->selectShape(item);
    }
    // Reached for an empty id list as well, so the canvas then gets a group without shapes.
    m_canvas->onSelectionChanged(group);
}

void VarnixAPIImpl::clear()
{
    m_canvas->clean(true);
}

void VarnixAPIImpl::changeBackground(const ChangeBackgroundCommand &)
{
}

void VarnixAPIImpl::setPermissions(const PermissionCommand &)
{
}

void VarnixAPIImpl::onShapeCreated(ShapeModel *model, bool notifyPersistence)
{
    if (!model)
        return;
    AddShapeResult result;
    // The model keeps its id as text bytes; bytes that do not parse give a null id in the result.
    result.id = QUuid::fromString(QString::fromUtf8(model->id()));
    result.model = model;
    Q_EMIT shapeCreated(result, notifyPersistence);
}

void VarnixAPIImpl::onShapeUpdated(const QUuid &, const ShapeProperties &, bool)
{
    // Colour and width changes are not reported.
}

void VarnixAPIImpl::onShapeRemoved(const QUuid &id, bool notifyPersistence)
{
    Q_EMIT shapeRemoved(RemoveShapeResult{id}, notifyPersistence);
}

void VarnixAPIImpl::onMultipleShapesRemoved(const QList<QUuid> &ids, bool notifyPersistence)
{
    Q_EMIT multipleShapesRemoved(RemoveShapesResult{ids}, notifyPersistence);
}

void VarnixAPIImpl::onShapeTransformed(const QUuid &id, const ShapeTransform &transform, bool notifyPersistence)
{
    // The model is looked up when the signal is sent and is null if no shape on the canvas has
    // this id, so receivers must check it.
    Q_EMIT shapeTransformed(TransformShapeResult{id, transform, shape(id)}, notifyPersistence);
}

void VarnixAPIImpl::onMultipleShapesTransformed(const QList<QUuid> &ids, const QList<ShapeTransform> &,
                                                bool notifyPersistence)
{
    TransformShapesResult result;
    result.ids = ids;
    // Appends one model per id in the same order, with null where none is found, so that both
    // lists can be read by the same index.
    for (const QUuid &id : ids)
        result.models.append(shape(id));
    Q_EMIT multipleShapesTransformed(result, notifyPersistence);
}

void VarnixAPIImpl::onShapeResized(const QUuid &id, const ShapeResize &resize, bool notifyPersistence)
{
    Q_EMIT shapeResized(ResizeShapeResult{id, resize, shape(id)}, notifyPersistence);
}

void VarnixAPIImpl::onSelectionUpdated(const UpdateSelectionResult &result)
{
    Q_EMIT selectionUpdated(result);
}

void VarnixAPIImpl::onCleared()
{
    Q_EMIT cleared();
}

void VarnixAPIImpl::onTextShapeChanged(const QUuid &id, bool notifyPersistence)
{
    // Only the model is sent, not the id, so for an unknown id receivers get a null pointer.
    Q_EMIT textShapeChanged(shape(id), notifyPersistence);
}
