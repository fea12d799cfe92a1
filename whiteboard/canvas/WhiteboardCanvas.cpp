#include "whiteboard/canvas/WhiteboardCanvas.h"

#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/VarnixAPIListener.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/model/Varnix.h"
#include "whiteboard/model/VarnixTypes.h"

WhiteboardCanvas::WhiteboardCanvas(QQuickItem *parent)
    : QQuickItem(parent)
    , m_api(new VarnixAPIImpl(this))
    , m_currentShape(VarnixTypes::Pen)
    , m_lineColor(Varnix::DEFAULT_LINE_COLOR)
{
}

WhiteboardCanvas::~WhiteboardCanvas()
{
    // The listeners hear nothing of the items that go with the canvas.
    clearListeners();
}

void WhiteboardCanvas::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    Q_EMIT transparentChanged();
}

void WhiteboardCanvas::setCurrentShape(int shape)
{
    if (shape == m_currentShape)
        return;
    m_currentShape = shape;
    Q_EMIT currentShapeChanged();
}

void WhiteboardCanvas::setLineColor(const QColor &color)
{
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    Q_EMIT lineColorChanged();
}

void WhiteboardCanvas::addShape(ShapeModel *model, bool notifyPersistence, bool visible)
{
    m_api->addShape(model, notifyPersistence, visible);
}

void WhiteboardCanvas::removeShape(const RemoveShapeCommand &command, bool notifyPersistence)
{
    m_api->removeShape(command, notifyPersistence);
}

void WhiteboardCanvas::addShape(IShape *shape, bool notify)
{
    if (!shape)
        return;
    const QUuid id = QUuid::fromString(QString::fromUtf8(shape->id()));
    if (m_shapes.contains(id)) {
        shape->deleteLater();
        return;
    }
    shape->setParentItem(this);
    shape->setParent(this);
    m_shapes.insert(id, shape);
    if (shape->hasContent())
        m_api->onShapeCreated(shape->model(), notify);
}

void WhiteboardCanvas::dropItem(IShape *shape)
{
    m_shapes.remove(QUuid::fromString(QString::fromUtf8(shape->id())));
    shape->setVisible(false);
    shape->disconnect(this);
    shape->deleteLater();
}

void WhiteboardCanvas::deleteItem(IShape *shape, bool notify)
{
    if (!shape)
        return;
    const QUuid id = QUuid::fromString(QString::fromUtf8(shape->id()));
    dropItem(shape);
    m_api->onShapeRemoved(id, notify);
}

void WhiteboardCanvas::deleteItem(const QUuid &id, bool notify)
{
    deleteItem(getShape(id), notify);
}

void WhiteboardCanvas::deleteItems(const QList<IShape *> &shapes, bool notify)
{
    if (shapes.isEmpty())
        return;
    QList<QUuid> ids;
    for (IShape *shape : shapes) {
        if (!shape)
            continue;
        ids.append(QUuid::fromString(QString::fromUtf8(shape->id())));
        dropItem(shape);
    }
    m_api->onMultipleShapesRemoved(ids, notify);
}

void WhiteboardCanvas::clean(bool notify)
{
    deleteItems(m_shapes.values(), notify);
}

IShape *WhiteboardCanvas::getShape(const QUuid &id) const
{
    return m_shapes.value(id, nullptr);
}

void WhiteboardCanvas::addListener(VarnixAPIListener *listener)
{
    connect(m_api, &VarnixAPIImpl::shapeCreated, listener, &VarnixAPIListener::onShapeCreated);
    connect(m_api, &VarnixAPIImpl::shapeUpdated, listener, &VarnixAPIListener::onShapeUpdated);
    connect(m_api, &VarnixAPIImpl::shapeRemoved, listener, &VarnixAPIListener::onShapeRemoved);
    connect(m_api, &VarnixAPIImpl::multipleShapesRemoved, listener, &VarnixAPIListener::onMultipleShapesRemoved);
    connect(m_api, &VarnixAPIImpl::shapeTransformed, listener, &VarnixAPIListener::onShapeTransformed);
    connect(m_api, &VarnixAPIImpl::multipleShapesTransformed, listener,
            &VarnixAPIListener::onMultipleShapesTransformed);
    connect(m_api, &VarnixAPIImpl::shapeResized, listener, &VarnixAPIListener::onShapeResized);
    connect(m_api, &VarnixAPIImpl::selectionUpdated, listener, &VarnixAPIListener::onSelectionUpdated);
    connect(m_api, &VarnixAPIImpl::cleared, listener, &VarnixAPIListener::onCleared);
    connect(m_api, &VarnixAPIImpl::backgroundChanged, listener, &VarnixAPIListener::onBackgroundChanged);
    connect(m_api, &VarnixAPIImpl::textShapeChanged, listener, &VarnixAPIListener::onTextShapeChanged);
    connect(m_api, &VarnixAPIImpl::lockUndoRedo, listener, &VarnixAPIListener::onLockUndoRedo);
    connect(m_api, &VarnixAPIImpl::unlockUndoRedo, listener, &VarnixAPIListener::onUnlockUndoRedo);
}

void WhiteboardCanvas::removeListener(VarnixAPIListener *listener)
{
    m_api->disconnect(listener);
}

void WhiteboardCanvas::clearListeners()
{
    m_api->disconnect();
}
