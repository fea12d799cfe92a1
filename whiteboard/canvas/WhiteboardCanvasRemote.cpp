// Remote drawing: a remote party's strokes and live handling of shapes, and the local
// user's live gestures told to the real-time listener.

#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/VarnixAPIRealTimeListener.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/tools/DrawingTool.h"
#include "whiteboard/tools/PostitTool.h"
#include "whiteboard/tools/TextTool.h"

#include <QDateTime>

#include <cmath>

namespace {

// Applies a remote party's drawing to the board and tells the real-time listener about local
// gestures. A remote stroke has its own tool in m_remoteDrawers: startDrawing adds it, addPoint
// feeds it, and endDrawing or resetDrawing takes it out. Shapes already on the board are found in
// m_shapes; moves and transformations need them Locked, so lockShape has to come first, while
// size, text and external id need only a registered shape. The outbound methods do nothing without
// a listener. Of these, lock and unlock also open and close an action.
constexpr int HIGHLIGHT_ALPHA = 100;

// Whether a remote turn and scale leave the shape usable, as the pinch that ends them
// scales it (about its centre on the board). Ends repeat without limit, so it is the
// shape as scaled that is judged, not the factor alone; a scale of 1 changes no size.
bool usableTransform(IShape *shape, float rotation, float scale)
{
    // A rotation of 30 with a scale of exactly 1 passes without a look at the size. A rotation
    // that is infinite or not a number is refused whatever the scale, and so is a shape without a
    // model.
    const ShapeModel *model = shape->model();
    const bool keepPosition = !shape->liesOnBoard();
    return model && std::isfinite(rotation) && (scale == 1.0f || model->scalesUsably(scale, keepPosition));
}

GroupedShapeItem *asGroup(IShape *shape)
{
    // Null in gives null out, so a null result doesn't prove there is a single shape: callers test
    // the shape itself first.
    return shape && shape->type() == VarnixTypes::GroupedShape ? qobject_cast<GroupedShapeItem *>(shape) : nullptr;
}

// A group sends each member with rotation 0 and the group's scale.
void sendTransformation(VarnixAPIRealTimeListener *listener, IShape *shape, bool end)
{
    const auto send = [listener, end](IShape *item, float rotation, float scale) {
        if (end)
            listener->endTransformation(item->id(), item->type(), rotation, scale);
        else
            listener->updateTransformation(item->id(), item->type(), rotation, scale);
    };
    if (GroupedShapeItem *group = asGroup(shape)) {
        // A group of three members at scale 1.5 makes three calls, each with rotation 0 and scale
        // 1.5. Empty member slots are skipped.
        for (IShape *member : group->getShapesGrouped()) {
            if (member)
                send(member, 0, float(group->scale()));
        }
    } else {
        send(shape, float(shape->rotation()), float(shape->scale()));
    }
}

} // namespace

IShape *WhiteboardCanvas::registeredShape(const QString &id) const
{
    // The lookup adds no entry for an unknown id. Text that isn't a UUID becomes the null UUID and
    // is looked up as that.
    return m_shapes.value(QUuid::fromString(id), nullptr);
}

IShape *WhiteboardCanvas::lockedShape(const QString &id) const
{
    // The gate for remote moves and transformations: a shape that the local user has selected, or
    // that is still persisting, counts as absent.
    IShape *shape = registeredShape(id);
    return shape && shape->currentState() == VarnixTypes::Locked ? shape : nullptr;
}

void WhiteboardCanvas::startDrawing(QString id, const VarnixTypes::ShapeType &type, QPointF position,
                                    QColor lineColor, int lineWidth, QColor brushColor)
{
    // An id is refused while its stroke is running and also once a shape is registered under it,
    // so a repeated start can't make a second item.
    if (m_remoteDrawers.contains(id)) {
        whiteboardlog::warning("void WhiteboardCanvas::startDrawing(QString, const VarnixTypes::ShapeType &, QPointF, "
                               "QColor, int, QColor)")
            << (id + QStringLiteral(" already exist on RT"));
        return;
    }
    if (registeredShape(id))
        return;
    // A type without an item draws nothing: no tool is kept for it.
    IShape *item = ShapeFactory::instance()->create(type, this);
    if (!item)
        return;
    // Each remote stroke gets its own tool, so several can run at once without touching m_tool,
    // the local user's.
    WhiteboardTool *tool = nullptr;
    if (type == VarnixTypes::PostIt)
        tool = new PostitTool(this, this);
    else if (type == VarnixTypes::Text)
        tool = new TextTool(this, this);
    else
        tool = new DrawingTool(this, this);
    m_remoteDrawers.insert(id, tool);
    item->setId(id.toUtf8());
    item->setCreateByUser(false);
    // Smoothing and contour blur come from this board's settings; colours and width come from the
    // remote party.
    item->setSmoothFactor(m_smoothFactor, m_smoothStretchSize, m_smoothBackwardMatch);
    item->blurContour(m_blurContour);
    item->setLineColor(lineColor);
    item->setLineWidth(lineWidth);
    item->setBrushColor(brushColor);
    if (type == VarnixTypes::Highlight)
        item->setAlphaLevel(HIGHLIGHT_ALPHA);
    // Comes last, so the tool receives an item that already has its id and style.
    tool->addShapeOnPosition(item, position);
}

void WhiteboardCanvas::addPoint(QString id, const VarnixTypes::ShapeType &, QPointF point)
{
    // Points for an unknown id, such as ones arriving after the end, are dropped.
    if (WhiteboardTool *tool = m_remoteDrawers.value(id, nullptr))
        tool->addPoint(point);
}

void WhiteboardCanvas::endDrawing(QString id, const VarnixTypes::ShapeType &, QPointF point, bool notify)
{
    // Taking the tool out first means a second end or a late point for this id finds nothing.
    WhiteboardTool *tool = m_remoteDrawers.take(id);
    if (tool)
        tool->endShape(point, notify);
}

void WhiteboardCanvas::resetDrawing(QString id, const VarnixTypes::ShapeType &)
{
    // Ends the stroke's entry as endDrawing does, but resets the tool instead of finishing the
    // shape.
    WhiteboardTool *tool = m_remoteDrawers.take(id);
    if (tool)
        tool->reset();
}

void WhiteboardCanvas::persistRealtimeShapes()
{
    // Works on a copy of the keys because endDrawing removes entries during the loop. The type
    // passed is irrelevant, as endDrawing ignores it.
    const QStringList ids = m_remoteDrawers.keys();
    for (const QString &id : ids)
        endDrawing(id, VarnixTypes::None, QPointF(0, 0), true);
}

void WhiteboardCanvas::setExternalId(QString id, QString externalId)
{
    if (IShape *shape = registeredShape(id))
        shape->setExternalId(externalId.toUtf8());
}

void WhiteboardCanvas::moveDrawing(QString id, const VarnixTypes::ShapeType &, QPointF position)
{
    if (IShape *shape = lockedShape(id))
        shape->setPosition(position);
}

void WhiteboardCanvas::moveGroupedDrawing(const QList<QString> &ids, const VarnixTypes::ShapeType &,
                                          const QPointF &offset)
{
    // With a shape at (100, 50), an offset of (10, -5) sent twice leads to (120, 40). A shape that
    // isn't locked or would land on an unusable point stays put, while the others still move.
    for (const QString &id : ids) {
        // Offsets add up: a shape moves only to where a usable one may lie.
        IShape *shape = lockedShape(id);
        if (shape && ShapeModel::usablePoint(shape->position() + offset))
            shape->setPosition(shape->position() + offset);
    }
}

void WhiteboardCanvas::endMoveDrawing(QString id, const VarnixTypes::ShapeType &, QPointF position)
{
    IShape *shape = lockedShape(id);
    if (!shape)
        return;
    // The modification date is set before dragFinished, so anything that reacts to the finish
    // finds the new date.
    shape->setModificationDate(double(QDateTime::currentMSecsSinceEpoch()));
    shape->setPosition(position);
    shape->dragFinished(position, false);
}

void WhiteboardCanvas::endMoveGroupedDrawing(const QList<QString> &ids, const VarnixTypes::ShapeType &)
{
    // One time is read for the whole group, so its members get the same modification date.
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    for (const QString &id : ids) {
        IShape *shape = lockedShape(id);
        if (!shape)
            continue;
        shape->setModificationDate(now);
        // No offset is applied here: moveGroupedDrawing has already moved the shapes, and this
        // finishes each where it now lies.
        shape->dragFinished(shape->position(), false);
    }
}

void WhiteboardCanvas::sizeDrawing(QString id, const VarnixTypes::ShapeType &, QSizeF size)
{
    // Needs only a registered shape, not a locked one, unlike the moves and transformations.
    IShape *shape = registeredShape(id);
    if (!shape)
        return;
    shape->setWidth(size.width());
    shape->setHeight(size.height());
}

void WhiteboardCanvas::transformDrawing(QString id, const VarnixTypes::ShapeType &, float rotation, float scale)
{
    // A refused value changes neither rotation nor scale, so the shape keeps the last accepted
    // pair.
    IShape *shape = lockedShape(id);
    if (!shape || !usableTransform(shape, rotation, scale))
        return;
    shape->setRotation(rotation);
    shape->setScale(scale);
}

void WhiteboardCanvas::endTransformDrawing(QString id, const VarnixTypes::ShapeType &, float rotation, float scale)
{
    // A refused end also skips pinchFinished, so nothing is finished with unusable values.
    IShape *shape = lockedShape(id);
    if (!shape || !usableTransform(shape, rotation, scale))
        return;
    shape->setRotation(rotation);
    shape->setScale(scale);
    // The order of arguments turns round here: pinchFinished takes the scale first, then the
    // rotation.
    shape->pinchFinished(scale, rotation, false);
}

void WhiteboardCanvas::setText(QString id, const VarnixTypes::ShapeType &, QString text)
{
    if (IShape *shape = registeredShape(id))
        shape->setText(text, false);
}

void WhiteboardCanvas::lockShape(QString id)
{
    // Moves the shape one step rather than straight to Locked: from Drawed it becomes Locked, from
    // Selected or another state it becomes Drawed. A selected shape therefore needs two calls.
    // Locked and Persisting stay as they are.
    IShape *shape = registeredShape(id);
    if (!shape)
        return;
    switch (shape->currentState()) {
    case VarnixTypes::Drawed:
        shape->setCurrentState(VarnixTypes::Locked);
        break;
    case VarnixTypes::Locked:
    case VarnixTypes::Persisting:
        break;
    case VarnixTypes::Selected:
        // Taken from the local user first; a second lock locks it.
        onActionEnded();
        shape->setCurrentState(VarnixTypes::Drawed);
        break;
    default:
        shape->setCurrentState(VarnixTypes::Drawed);
        break;
    }
}

void WhiteboardCanvas::lockShapes(const QList<QString> &ids)
{
    // Each id gets a single step, so a selected shape in the list ends as Drawed while its drawn
    // neighbours end as Locked.
    for (const QString &id : ids)
        lockShape(id);
}

void WhiteboardCanvas::unlockShape(QString id)
{
    IShape *shape = registeredShape(id);
    if (!shape)
        return;
    // The signal goes out even for a persisting shape, whose state then stays. The state is read
    // afterwards, so a change made by a directly connected slot counts.
    Q_EMIT shape->unlocked();
    const auto state = shape->currentState();
    if (state == VarnixTypes::Persisting)
        return;
    // A selected shape still has the local user's action open; it must be closed before the state
    // that shows this is overwritten.
    if (state == VarnixTypes::Selected)
        onActionEnded();
    shape->setCurrentState(VarnixTypes::Drawed);
}

void WhiteboardCanvas::unlockShapes(const QList<QString> &ids)
{
    for (const QString &id : ids)
        unlockShape(id);
}

// Outbound

void WhiteboardCanvas::lock(IShape *shape)
{
    // Opens an action that unlock closes. Without a listener neither touches the count, so a pair
    // stays balanced as long as both calls see a listener or both see none.
    if (!m_realTimeListener || !shape)
        return;
    onActionStarted();
    if (GroupedShapeItem *group = asGroup(shape))
        m_realTimeListener->lockGrouped(group->shapesId());
    else
        m_realTimeListener->lock(shape->id());
}

void WhiteboardCanvas::unlock(IShape *shape)
{
    if (!m_realTimeListener)
        return;
    // A null shape sends no message but still ends the action, so a gesture whose shape has gone
    // can be closed.
    if (shape) {
        if (GroupedShapeItem *group = asGroup(shape))
            m_realTimeListener->unlockGrouped(group->shapesId());
        else
            m_realTimeListener->unlock(shape->id());
    }
    onActionEnded();
}

void WhiteboardCanvas::updateSize(IShape *shape)
{
    if (m_realTimeListener && shape)
        m_realTimeListener->updateSize(shape->id(), shape->type(), QSizeF(shape->width(), shape->height()));
}

void WhiteboardCanvas::updatePosition(IShape *shape, int x, int y)
{
    if (!m_realTimeListener || !shape)
        return;
    // x and y are used only for a group, together with the ids of its members. A single shape
    // sends its own current position instead.
    if (GroupedShapeItem *group = asGroup(shape))
        m_realTimeListener->updatePosition(group->shapesId(), shape->type(), QPointF(x, y));
    else
        m_realTimeListener->updatePosition(shape->id(), shape->type(), QPointF(shape->x(), shape->y()));
}

void WhiteboardCanvas::endUpdatePosition(IShape *shape)
{
    if (!m_realTimeListener || !shape)
        return;
    // A group ends without a point, matching endMoveGroupedDrawing, which takes none; a single
    // shape sends its final position.
    if (GroupedShapeItem *group = asGroup(shape))
        m_realTimeListener->endUpdatePosition(group->shapesId(), shape->type());
    else
        m_realTimeListener->endUpdatePosition(shape->id(), shape->type(), QPointF(shape->x(), shape->y()));
}

void WhiteboardCanvas::updateTransformation(IShape *shape)
{
    if (m_realTimeListener && shape)
        sendTransformation(m_realTimeListener, shape, false);
}

void WhiteboardCanvas::endTransformation(IShape *shape)
{
    // Differs from updateTransformation only in the last argument, which picks the listener's end
    // call.
    if (m_realTimeListener && shape)
        sendTransformation(m_realTimeListener, shape, true);
}

void WhiteboardCanvas::updateText(IShape *shape, const QString &text)
{
    if (m_realTimeListener && shape)
        m_realTimeListener->updateText(shape->id(), shape->type(), text);
}

void WhiteboardCanvas::connectToolToListener(WhiteboardTool *tool)
{
    if (!m_realTimeListener || !tool)
        return;
    // The lambdas hold this pointer rather than the member, and the listener is also their
    // context, so setRealTimeListener can cut these connections by naming the listener as
    // receiver.
    VarnixAPIRealTimeListener *listener = m_realTimeListener;
    connect(tool, &WhiteboardTool::shapeStart, listener, &VarnixAPIRealTimeListener::onShapeStart);
    connect(tool, &WhiteboardTool::shapeUpdate, listener,
            [listener](const QByteArray &id, VarnixTypes::ShapeType type, const QPointF &point) {
                listener->onShapeUpdated(id, type, point);
            });
    connect(tool, &WhiteboardTool::shapeEnd, listener,
            [listener](const QByteArray &id, VarnixTypes::ShapeType type, const QPointF &point) {
                listener->onShapeEnded(id, type, point);
            });
    connect(tool, &WhiteboardTool::shapeReset, listener,
            [listener](const QByteArray &id, VarnixTypes::ShapeType type) { listener->onShapeReset(id, type); });
}

void WhiteboardCanvas::setRealTimeListener(VarnixAPIRealTimeListener *listener)
{
    // The tool's action signals reach the board already (connectTool, whenever a tool is
    // made): only the listener's connections change.
    if (m_tool && m_realTimeListener)
        disconnect(m_tool, nullptr, m_realTimeListener, nullptr);
    // Must be set between the two steps: the disconnect needs the old listener, and
    // connectToolToListener reads the new one from this member. A null listener just leaves the
    // tool unconnected, and setting the same one again doesn't double the connections.
    m_realTimeListener = listener;
    connectToolToListener(m_tool);
}
