#include "whiteboard/canvas/WhiteboardCanvas.h"

#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/VarnixAPIListener.h"
#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/model/Varnix.h"
#include "whiteboard/model/VarnixGeometry.h"
#include "whiteboard/model/VarnixTypes.h"
#include "whiteboard/tools/DrawingTool.h"
#include "whiteboard/tools/MoveTool.h"
#include "whiteboard/tools/PixelErasableImage.h"
#include "whiteboard/tools/PostitTool.h"
#include "whiteboard/tools/TextTool.h"

#include <QMutexLocker>

namespace {

constexpr double LAYER_Z = 10.0;

QUuid uuidOf(IShape *shape)
{
    return QUuid::fromString(QString::fromUtf8(shape->id()));
}

// Items shown by themselves; everything else is painted on the raster layer.
bool standsAlone(IShape *shape)
{
    const auto type = shape->type();
    return type == VarnixTypes::Image || type == VarnixTypes::Text || type == VarnixTypes::PostIt;
}

bool isFixedInPlace(IShape *shape)
{
    const auto state = shape->currentState();
    return state == VarnixTypes::Locked || state == VarnixTypes::Persisting;
}

} // namespace

WhiteboardCanvas::WhiteboardCanvas(QQuickItem *parent)
    : QQuickItem(parent)
    , m_api(new VarnixAPIImpl(this))
    , m_layer(new PixelErasableImage(this))
    , m_eraserTool(new DrawingTool(this, this))
    , m_currentShape(VarnixTypes::Pen)
    , m_lineColor(Varnix::DEFAULT_LINE_COLOR)
    , m_brushColor(Varnix::DEFAULT_BRUSH_COLOR)
{
    m_layer->setZ(LAYER_Z);
    connect(this, &QQuickItem::widthChanged, m_layer, [this]() { m_layer->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, m_layer, [this]() { m_layer->setHeight(height()); });
    connect(m_eraserTool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(m_eraserTool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
    createTool();
}

WhiteboardCanvas::~WhiteboardCanvas()
{
    // The listeners hear nothing of the items that go with the canvas.
    clearListeners();
    // The tools go before the items they point to.
    for (WhiteboardTool *tool : {m_tool, static_cast<WhiteboardTool *>(m_eraserTool)}) {
        tool->disconnect(this);
        delete tool;
    }
    m_tool = nullptr;
    m_eraserTool = nullptr;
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
    if (m_tool) {
        m_tool->reset();
        m_tool->disconnect();
        disconnect(m_tool);
        delete m_tool;
        m_tool = nullptr;
    }
    createTool();
    Q_EMIT currentShapeChanged();
}

void WhiteboardCanvas::createTool()
{
    switch (m_currentShape) {
    case VarnixTypes::Pen:
    case VarnixTypes::Rectangle:
    case VarnixTypes::Polygon:
    case VarnixTypes::Ellipse:
    case VarnixTypes::Line:
    case VarnixTypes::Arrow:
    case VarnixTypes::Highlight:
    case VarnixTypes::Eraser:
    case VarnixTypes::EraseSelection:
        m_tool = new DrawingTool(this, this);
        break;
    case VarnixTypes::Move:
    case VarnixTypes::Selection: {
        auto *tool = new MoveTool(this, this);
        connect(this, &WhiteboardCanvas::lineWidthChanged, tool, &MoveTool::onLineWidthChanged);
        connect(this, &WhiteboardCanvas::lineColorChanged, tool, &MoveTool::onLineColorChanged);
        connect(this, &WhiteboardCanvas::brushColorChanged, tool, &MoveTool::onBrushColorChanged);
        connect(this, &WhiteboardCanvas::removeSelection, tool, &MoveTool::onRemoveSelection);
        connect(tool, &MoveTool::selectionChanged, this, &WhiteboardCanvas::onSelectionChanged);
        m_tool = tool;
        break;
    }
    case VarnixTypes::Text:
        m_tool = new TextTool(this, this);
        break;
    case VarnixTypes::PostIt:
        m_tool = new PostitTool(this, this);
        break;
    default:
        m_tool = new NoneTool(this, this);
        break;
    }
    connect(m_tool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(m_tool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
}

MoveTool *WhiteboardCanvas::moveTool() const
{
    return qobject_cast<MoveTool *>(m_tool);
}

void WhiteboardCanvas::setLineColor(const QColor &color)
{
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    Q_EMIT lineColorChanged();
}

void WhiteboardCanvas::setLineWidth(int width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    Q_EMIT lineWidthChanged();
}

void WhiteboardCanvas::setBrushColor(const QColor &color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    Q_EMIT brushColorChanged();
}

QPointF WhiteboardCanvas::visibleAreaPos() const
{
    return m_visibleAreaSet ? m_visibleAreaPos : QPointF();
}

QSizeF WhiteboardCanvas::visibleAreaSize() const
{
    return m_visibleAreaSet ? m_visibleAreaSize : size();
}

void WhiteboardCanvas::setVisibleArea(const QPointF &position, const QSizeF &size)
{
    m_visibleAreaPos = position;
    m_visibleAreaSize = size;
    m_visibleAreaSet = true;
}

void WhiteboardCanvas::setTextEditorActive(bool active)
{
    if (active == m_textEditorActive)
        return;
    m_textEditorActive = active;
    Q_EMIT textEditorActiveChanged();
}

void WhiteboardCanvas::setSelecting(bool selecting)
{
    if (selecting == m_selecting)
        return;
    m_selecting = selecting;
    Q_EMIT selectingChanged();
}

bool WhiteboardCanvas::actionInProgress() const
{
    QMutexLocker lock(&m_actionMutex);
    return m_actionCount > 0;
}

void WhiteboardCanvas::countAction(bool inProgress)
{
    bool changed = false;
    {
        QMutexLocker lock(&m_actionMutex);
        if (inProgress) {
            changed = m_actionCount++ == 0;
        } else if (m_actionCount > 0) {
            changed = --m_actionCount == 0;
        }
    }
    if (changed)
        Q_EMIT actionInProgressChanged();
}

void WhiteboardCanvas::setActionInProgress(bool inProgress)
{
    countAction(inProgress);
}

void WhiteboardCanvas::onActionStarted()
{
    m_api->setUndoRedoLocked(true);
    countAction(true);
}

void WhiteboardCanvas::onActionEnded()
{
    m_api->setUndoRedoLocked(false);
    countAction(false);
}

IShape *WhiteboardCanvas::getDrawingItem()
{
    while (!m_drawingItems.isEmpty()) {
        IShape *item = m_drawingItems.takeLast();
        if (item) {
            item->setVisible(true);
            return item;
        }
    }
    return nullptr;
}

void WhiteboardCanvas::storeDrawingItem(IShape *item)
{
    if (!item)
        return;
    item->setVisible(false);
    m_drawingItems.append(item);
}

void WhiteboardCanvas::createCanvasSurface(const int &count)
{
    for (int i = 0; i < count; ++i) {
        IShape *item = ShapeFactory::instance()->create(VarnixTypes::Pen, this);
        if (!item)
            return;
        item->setPosition(QPointF());
        item->setSize(size());
        storeDrawingItem(item);
    }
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
    const QUuid id = uuidOf(shape);
    if (IShape *registered = m_shapes.value(id, nullptr)) {
        if (!registered->isRemoved()) {
            whiteboardlog::warning("void WhiteboardCanvas::addShape(IShape *, bool)")
                << "Discard " << shape->id() << " because it is in collection";
            shape->deleteLater();
            return;
        }
        registered->setCurrentState(VarnixTypes::Drawed);
        removeShapeFromList(registered);
        registered->disconnect(this);
        registered->setVisible(false);
        registered->deleteLater();
    }
    shape->setParentItem(this);
    shape->setParent(this);
    connect(shape, &IShape::clicked, this, &WhiteboardCanvas::shapeClicked);
    connect(shape, &IShape::removed, this, [this, shape]() { deleteItem(shape, false); });
    addShapeToList(shape->id(), shape);
    if (shape->hasContent())
        m_api->onShapeCreated(shape->model(), notify);
}

void WhiteboardCanvas::addShapeToList(const QByteArray &id, IShape *shape)
{
    m_shapes.insert(QUuid::fromString(QString::fromUtf8(id)), shape);
    if (!standsAlone(shape)) {
        shape->setVisible(false);
        m_layer->addShape(shape);
    }
    if (shape->z() > m_layer->z())
        m_layer->setZ(shape->z() + 1);
}

void WhiteboardCanvas::removeShapeFromList(IShape *shape)
{
    m_shapes.remove(uuidOf(shape));
    if (!standsAlone(shape))
        m_layer->removeShape(shape);
}

void WhiteboardCanvas::dropItem(IShape *shape)
{
    removeShapeFromList(shape);
    shape->setVisible(false);
    shape->disconnect(this);
    shape->deleteLater();
}

void WhiteboardCanvas::deleteItem(IShape *shape, bool notify)
{
    if (!shape)
        return;
    const auto state = shape->currentState();
    if (state == VarnixTypes::Locked) {
        shape->setRemoved();
        return;
    }
    if (state == VarnixTypes::Persisting) {
        shape->setRemoved();
        shape->setVisible(false);
        return;
    }
    if (shape->type() == VarnixTypes::GroupedShape) {
        Q_EMIT removeSelection();
        return;
    }
    if (MoveTool *tool = moveTool()) {
        tool->shapeRemoved(shape);
        tool->reset();
    } else if (state == VarnixTypes::Selected) {
        shape->setRemoved();
        return;
    }
    const QUuid id = uuidOf(shape);
    shapeReleased(shape);
    dropItem(shape);
    m_api->onShapeRemoved(id, notify);
}

void WhiteboardCanvas::deleteItem(const QUuid &id, bool notify)
{
    deleteItem(getShape(id), notify);
}

void WhiteboardCanvas::deleteItems(const QList<IShape *> &shapes, bool notify)
{
    QList<QUuid> ids;
    for (IShape *shape : shapes) {
        if (!shape || isFixedInPlace(shape))
            continue;
        if (MoveTool *tool = moveTool())
            tool->shapeRemoved(shape);
        ids.append(uuidOf(shape));
        dropItem(shape);
    }
    if (!ids.isEmpty())
        m_api->onMultipleShapesRemoved(ids, notify);
}

void WhiteboardCanvas::clean(bool notify)
{
    if (m_shapes.isEmpty())
        return;
    const QList<IShape *> all = m_shapes.values();
    QList<QUuid> ids;
    for (IShape *shape : all) {
        ids.append(uuidOf(shape));
        dropItem(shape);
    }
    m_api->onMultipleShapesRemoved(ids, notify);
}

void WhiteboardCanvas::removeIntersectingShapes(const QRectF &rect)
{
    const QList<IShape *> all = m_shapes.values();
    for (IShape *shape : all) {
        const auto type = shape->type();
        if (isFixedInPlace(shape) || type == VarnixTypes::OfficeDocument || type == VarnixTypes::Image)
            continue;
        const QRectF frame(shape->position(), shape->size());
        if (!varnixgeometry::rectsIntersection(frame, shape->rotation(), rect, 0.0))
            continue;
        const QPointF centre = shape->mapFromItem(this, rect.center());
        if (shape->isInHitArea(centre, int(rect.width())))
            deleteItem(shape, true);
    }
}

QList<IShape *> WhiteboardCanvas::selectionCandidates() const
{
    QList<IShape *> candidates;
    for (IShape *shape : m_shapes) {
        if (shape->isMovable() && !isFixedInPlace(shape))
            candidates.append(shape);
    }
    return candidates;
}

namespace {

bool frameMeets(IShape *shape, const QRectF &rect)
{
    const QRectF frame(shape->position(), QSizeF(int(shape->width()), int(shape->height())));
    return varnixgeometry::rectsIntersection(frame, shape->rotation(), rect, 0.0);
}

} // namespace

QList<IShape *> WhiteboardCanvas::intersectingShapesAt(const QRectF &rect, bool) const
{
    QList<IShape *> found;
    for (IShape *shape : selectionCandidates()) {
        if (frameMeets(shape, rect))
            found.append(shape);
    }
    return found;
}

void WhiteboardCanvas::selectIntersectingShapes(const QRectF &rect, bool)
{
    for (IShape *shape : selectionCandidates())
        shape->setCurrentState(frameMeets(shape, rect) ? VarnixTypes::Selected : VarnixTypes::Drawed);
}

void WhiteboardCanvas::removeCurrentSelection()
{
    Q_EMIT removeSelection();
}

bool WhiteboardCanvas::currentSelectionInProgress() const
{
    const MoveTool *tool = moveTool();
    return tool && tool->currentSelectionInProgress();
}

void WhiteboardCanvas::shapeClicked(IShape *shape)
{
    MoveTool *tool = moveTool();
    if (tool && !tool->currentSelectionInProgress())
        tool->shapeClicked(shape);
}

void WhiteboardCanvas::shapeReleased(IShape *shape)
{
    if (MoveTool *tool = moveTool())
        tool->shapeReleased(shape);
}

void WhiteboardCanvas::onSelectionChanged(GroupedShapeItem *group)
{
    QList<QUuid> ids;
    if (group) {
        connect(group, &IShape::clicked, this, &WhiteboardCanvas::shapeClicked, Qt::UniqueConnection);
        ids = group->shapesId();
    }
    m_api->onSelectionUpdated(ids);
}

void WhiteboardCanvas::unlockShape(const QString &id)
{
    if (IShape *shape = getShape(QUuid::fromString(id)))
        Q_EMIT shape->unlocked();
}

void WhiteboardCanvas::sortShapes()
{
    m_layer->sortShapes();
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
