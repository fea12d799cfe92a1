/*
 * Runs the board: it makes the tool for the current shape, keeps the finished items, has them
 * shown and passes on what happens to them. An item enters through addShape(IShape *), is
 * registered in m_shapes under its id, and either shows itself or stays hidden on a shelf while
 * the raster layer paints it. Its later reports come back through ShapeBoard and go on to the
 * command facade m_api, whose signals the listeners hear. Deleting takes an item out of the lists
 * before the facade is told. Saved pages take the items out of the registry and bring them back
 * without any such report.
 */
#include "whiteboard/canvas/WhiteboardCanvas.h"

#include "platform/foundation/StandardPaths.h"
#include "whiteboard/canvas/ImageExporter.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/VarnixAPIListener.h"
#include "whiteboard/canvas/VarnixAPIRealTimeListener.h"
#include "whiteboard/canvas/WhiteboardPage.h"
#include "whiteboard/common/ImageCache.h"
#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/core/Settings.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ImageModel.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/model/Varnix.h"
#include "whiteboard/model/VarnixGeometry.h"
#include "whiteboard/model/VarnixTypes.h"
#include "whiteboard/tools/DrawingTool.h"
#include "whiteboard/tools/MoveTool.h"
#include "whiteboard/tools/PixelErasableImage.h"
#include "whiteboard/tools/PostitTool.h"
#include "whiteboard/tools/TextTool.h"

#include <QDir>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QSGSimpleRectNode>

#include <algorithm>
#include <cmath>
#include <utility>

using platform::foundation::StandardPaths;

namespace {

// Starting depth of the raster layer, not a fixed one: addShapeToList raises the layer when an
// item with a higher z is registered.
constexpr double LAYER_Z = 10.0;
// Painted shapes on each shelf.
constexpr int SHELF_SIZE = 256;

const QString kSmoothAlgorithmKey = QStringLiteral("smoothAlgorithm");
const QString kPageScaleKey = QStringLiteral("pageScale");
const QString kDumpFolderKey = QStringLiteral("varnixDumpFolder");
const QString kDumpsFolder = QStringLiteral("varnix_dumps");

// The registry key of an item. Text that is not a UUID parses to the null QUuid, so all items with
// such ids would share one key and push each other out of m_shapes.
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

// The board's background. A transparent one draws nothing, so the renderer leaves it
// out instead of blending a board-sized rectangle of no colour every frame.
class BackgroundNode : public QSGSimpleRectNode
{
public:
    bool isSubtreeBlocked() const override { return color().alpha() == 0; }

    void setBackground(const QColor &colour, const QRectF &rect)
    {
        // The old state has to be read before the colour changes. The scene graph looks at
        // isSubtreeBlocked again when it is told through DirtySubtreeBlocked; going from alpha 255
        // to 0 without the mark would not take effect, while going from one opaque colour to
        // another needs none.
        const bool blocked = isSubtreeBlocked();
        setColor(colour);
        setRect(rect);
        if (blocked != isSubtreeBlocked())
            markDirty(DirtySubtreeBlocked);
    }
};

// The queries and bulk deletion pass over an item in one of these states, and deleteItem marks it
// as removed instead of taking it off the board.
bool isFixedInPlace(IShape *shape)
{
    const auto state = shape->currentState();
    return state == VarnixTypes::Locked || state == VarnixTypes::Persisting;
}

// The item's frame for the queries: its size truncated to whole numbers, turned by its
// rotation.
bool frameMeets(IShape *shape, const QRectF &rect)
{
    // An item of 10.9 by 4.2 is tested as 10 by 4, and one thinner than a whole unit gets a side
    // of 0. The rectangle asked about is not turned, hence its angle of 0.
    const QRectF frame(shape->position(), QSizeF(int(shape->width()), int(shape->height())));
    return varnixgeometry::rectsIntersection(rect, 0.0, frame, shape->rotation());
}

bool isMoveShape(int shape)
{
    return shape == VarnixTypes::Move || shape == VarnixTypes::Selection;
}

} // namespace

// What a shape taken off the board still reports: its changes and transforms still reach
// the command facade and its removal report still deletes it, but the board no longer
// hears its clicks and state changes.
class FormerBoard : public ShapeBoard
{
public:
    explicit FormerBoard(WhiteboardCanvas *canvas)
        : m_canvas(canvas)
    {
    }

    void reportedClick(IShape *) override {}
    void reportedUpdate(IShape *shape, const QString &shapeId, const ShapeProperties &properties,
                        bool notifyPersistence) override
    {
        m_canvas->reportedUpdate(shape, shapeId, properties, notifyPersistence);
    }
    void reportedTransform(IShape *shape, const QString &shapeId, const ShapeTransform &transform,
                           bool notifyPersistence) override
    {
        m_canvas->reportedTransform(shape, shapeId, transform, notifyPersistence);
    }
    void reportedTransforms(IShape *shape, const QList<QUuid> &shapeIds, const QList<ShapeTransform> &transforms,
                            bool notifyPersistence) override
    {
        m_canvas->reportedTransforms(shape, shapeIds, transforms, notifyPersistence);
    }
    void reportedResize(IShape *shape, const QString &shapeId, const ShapeResize &resize,
                        bool notifyPersistence) override
    {
        m_canvas->reportedResize(shape, shapeId, resize, notifyPersistence);
    }
    void reportedTextChange(IShape *shape, const QString &shapeId, bool notifyPersistence) override
    {
        m_canvas->reportedTextChange(shape, shapeId, notifyPersistence);
    }
    void reportedStateChange(IShape *) override {}
    void reportedRemoval(IShape *shape) override { m_canvas->reportedRemoval(shape); }

private:
    // Borrowed. The canvas owns this object through m_formerBoard, and its destructor takes the
    // items off both boards before either goes.
    WhiteboardCanvas *m_canvas;
};

WhiteboardCanvas::WhiteboardCanvas(QQuickItem *parent)
    : QQuickItem(parent)
    , m_currentShape(VarnixTypes::Pen)
    , m_eraserTool(new DrawingTool(this, this))
    , m_lineColor(Varnix::DEFAULT_LINE_COLOR)
    , m_brushColor(Varnix::DEFAULT_BRUSH_COLOR)
    , m_pageScale(double(0.1f))
{
    // The order of the steps below counts: createTool switches on m_currentShape, and
    // setDumpFolder and loadSettings both go through m_settings, which therefore has to exist
    // first.
    setObjectName(QStringLiteral("whiteboard"));
    createTool();
    m_settings = new Settings;
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setUpInput();
    m_api = new VarnixAPIImpl(this);
    Q_EMIT lineColorChanged();
    Q_EMIT brushColorChanged();
    Q_EMIT currentShapeChanged();
    Q_EMIT blurContourChanged();
    Q_EMIT transparentChanged();
    Q_EMIT lineWidthChanged();

    QDir documents(StandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!documents.exists(kDumpsFolder))
        documents.mkdir(kDumpsFolder);
    // Without the sub-folder the documents folder itself serves.
    documents.cd(kDumpsFolder);
    setDumpFolder(documents.absolutePath());
    Q_EMIT dumpFolderChanged();

    loadSettings();

    connect(this, &QQuickItem::parentChanged, this, &WhiteboardCanvas::onParentChanged);
    connect(m_eraserTool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(m_eraserTool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
    // The first tool's actions count as well as those of every later one.
    connectTool();

    m_network = new QNetworkAccessManager(this);
    m_captureThread = new QThread(this);
    m_captureThread->setObjectName(QStringLiteral("whiteboard capture"));

    m_layer = new PixelErasableImage(this);
    m_layer->setZ(LAYER_Z);
    // The layer has no size of its own and follows the canvas through these two connections. With
    // the layer as context object they end when it is deleted.
    connect(this, &QQuickItem::widthChanged, m_layer, [this]() { m_layer->setWidth(width()); });
    connect(this, &QQuickItem::heightChanged, m_layer, [this]() { m_layer->setHeight(height()); });
}

WhiteboardCanvas::~WhiteboardCanvas()
{
    // The shapes outlive the board by a little (they are its children): they report to
    // nothing from now on.
    for (IShape *shape : findChildren<IShape *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Shelved items are found here too, because shelving changes the parent item and leaves
        // the QObject parent as the board. Items already dropped but still waiting for deleteLater
        // report to m_formerBoard, so both boards are checked.
        if (shape->board() == this || (m_formerBoard && shape->board() == m_formerBoard.get()))
            shape->setBoard(nullptr);
    }
    // Replies still running and a screenshot still being written never reach the board
    // again.
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>())
        reply->disconnect();
    delete m_network;
    m_network = nullptr;
    // quit has to come before wait: a thread whose event loop is still running would keep wait
    // from returning. Work already under way is finished first, and a thread that was not started
    // returns at once.
    m_captureThread->quit();
    m_captureThread->wait();
    if (m_exporter) {
        m_exporter->disconnect();
        m_exporter->deleteLater();
        m_exporter = nullptr;
    }
    // Needs m_settings, which is deleted a few lines further down.
    saveSettings();
    ImageCache::instance()->clear();
    delete m_settings;
    m_settings = nullptr;
    // The listeners hear nothing of the items that go with the canvas.
    delete m_api;
    // Set to null because the items, being children, go after this destructor's body; the reported
    // methods test the pointer before they use it.
    m_api = nullptr;
    qDeleteAll(m_pages);
    m_pages.clear();
    // The tools go before the items they point to.
    for (WhiteboardTool *tool : {static_cast<WhiteboardTool *>(m_eraserTool), m_tool}) {
        if (!tool)
            continue;
        // onActionStarted and onActionEnded use m_api without a test, and it is gone by now, so a
        // tool that ends an action while it is being deleted must not reach them.
        disconnect(tool, &WhiteboardTool::actionStart, this, nullptr);
        disconnect(tool, &WhiteboardTool::actionEnd, this, nullptr);
        delete tool;
    }
    m_tool = nullptr;
    m_eraserTool = nullptr;
}

// Settings

void WhiteboardCanvas::loadSettings()
{
    bool ok = false;
    // A missing or non-numeric entry leaves ok false, and the present algorithm stands. The
    // algorithm belongs to the one shape factory, so setting it here applies to other canvases as
    // well.
    const int algorithm = m_settings->value(kSmoothAlgorithmKey).toInt(&ok);
    if (ok && algorithm != ShapeFactory::instance()->smoothAlgorithmId())
        ShapeFactory::instance()->setSmoothAlgorithm(algorithm);
    const double scale = m_settings->value(kPageScaleKey).toReal(&ok);
    // A stored scale of 0 is passed over like a missing one, and the scale set by the constructor
    // stays.
    if (ok && scale != 0.0)
        m_pageScale = scale;
}

void WhiteboardCanvas::saveSettings()
{
    m_settings->setValue(kSmoothAlgorithmKey, QVariant(ShapeFactory::instance()->smoothAlgorithmId()));
    m_settings->setValue(kPageScaleKey, QVariant(m_pageScale));
}

QString WhiteboardCanvas::dumpFolder() const
{
    return m_settings->value(kDumpFolderKey).toString();
}

void WhiteboardCanvas::setDumpFolder(const QString &path)
{
    if (path == dumpFolder())
        return;
    // mkpath also makes missing parents and succeeds when the folder is already there. A path it
    // cannot make leaves the stored folder unchanged, and no signal goes out.
    if (!QDir(QDir::rootPath()).mkpath(path)) {
        whiteboardlog::warning("void WhiteboardCanvas::setDumpFolder(const QString &)") << "Error creating " << path;
        return;
    }
    m_settings->setValue(kDumpFolderKey, path);
    Q_EMIT dumpFolderChanged();
}

QUrl WhiteboardCanvas::picturesLocation() const
{
    const QStringList locations = StandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return QUrl(QStringLiteral("file:///") + locations.value(0));
}

// Properties

void WhiteboardCanvas::applyTouchRule()
{
    // Switches touch mode on and does not switch it off again. The setters for shape, colours and
    // line width call this before they compare values, so picking the colour already in use still
    // brings touch mode on.
    if (m_touchActions && !m_touchMode) {
        m_touchMode = true;
        Q_EMIT touchModeChanged();
    }
}

void WhiteboardCanvas::setCurrentShape(int shape)
{
    applyTouchRule();
    if (shape == m_currentShape)
        return;
    m_currentShape = shape;
    // The reset comes while the tool is still connected, so an action it ends is still counted
    // down by onActionEnded. Then the first disconnect drops the tool's own signals and the second
    // the canvas's signals into the tool, so that its deletion is not heard.
    if (m_tool) {
        m_tool->reset();
        m_tool->disconnect();
        disconnect(m_tool);
        delete m_tool;
        m_tool = nullptr;
    }
    createTool();
    // Announced after the new tool is in place, since a handler may come back through methods that
    // use m_tool.
    Q_EMIT currentShapeChanged();
    Q_EMIT flickableChanged(nullptr);
    connectTool();
    connectToolToListener(m_tool);
}

void WhiteboardCanvas::connectTool()
{
    connect(m_tool, &WhiteboardTool::actionStart, this, &WhiteboardCanvas::onActionStarted);
    connect(m_tool, &WhiteboardTool::actionEnd, this, &WhiteboardCanvas::onActionEnded);
}

void WhiteboardCanvas::createTool()
{
    // Overwrites m_tool without deleting the old one, which the caller has to have done, and
    // leaves the action signals to connectTool. A shape with no tool of its own gets a NoneTool,
    // so m_tool is set on every way out.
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
        // A MoveTool hears the style signals as well, so a change of width or colour made on the
        // canvas reaches the tool that holds the selection.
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
}

MoveTool *WhiteboardCanvas::moveTool() const
{
    // While setCurrentShape runs, the number is already the new one but the tool still the old.
    // Going from Move to Pen gives null here as soon as the number changes; going from Pen to Move
    // gives null until the MoveTool is made, because the cast fails on the drawing tool.
    return isMoveShape(m_currentShape) ? qobject_cast<MoveTool *>(m_tool) : nullptr;
}

void WhiteboardCanvas::setSmoothFactor(const double &factor)
{
    // A NaN compares unequal to everything, itself included.
    if (factor == m_smoothFactor)
        return;
    m_smoothFactor = factor;
    Q_EMIT smoothFactorChanged();
}

void WhiteboardCanvas::setLineColor(const QColor &color)
{
    applyTouchRule();
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    Q_EMIT lineColorChanged();
}

void WhiteboardCanvas::setLineWidth(const int &width)
{
    applyTouchRule();
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    Q_EMIT lineWidthChanged();
}

void WhiteboardCanvas::setBrushColor(const QColor &color)
{
    applyTouchRule();
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    Q_EMIT brushColorChanged();
}

void WhiteboardCanvas::setBlurContour(bool blur)
{
    if (blur == m_blurContour)
        return;
    m_blurContour = blur;
    Q_EMIT blurContourChanged();
}

void WhiteboardCanvas::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    Q_EMIT transparentChanged();
    update();
}

void WhiteboardCanvas::setVisibleAreaSize(QSizeF size)
{
    m_visibleAreaSize = size;
    Q_EMIT visibleAreaChanged();
    // The items the raster layer paints are hidden: updating them would draw nothing,
    // and with thousands of strokes even walking past them cost every frame of a flick.
    for (IShape *shape : qAsConst(m_selfShown))
        shape->update();
    // Pooled items are moved along although they are hidden, so that one taken later already
    // covers the visible area. An item deleted in the meantime reads as null and is skipped.
    for (const QPointer<IShape> &item : qAsConst(m_drawingItems)) {
        if (!item)
            continue;
        item->setPosition(m_visibleAreaPos);
        item->setSize(m_visibleAreaSize);
        item->update();
    }
}

void WhiteboardCanvas::setVisibleAreaPos(QPointF position)
{
    m_visibleAreaPos = position;
    // A new position is passed on through the size setter, which for this reason must not return
    // early on an unchanged size: it is what moves the pooled items and emits visibleAreaChanged.
    setVisibleAreaSize(m_visibleAreaSize);
}

QPointF WhiteboardCanvas::drawingAreaPos() const
{
    // A size counts as valid from 0 by 0 upward, so it takes a negative side to count as not yet
    // told; the position is then taken as 0, 0 to match the whole board used by drawingAreaSize.
    return m_visibleAreaSize.isValid() ? m_visibleAreaPos : QPointF();
}

QSizeF WhiteboardCanvas::drawingAreaSize() const
{
    // Until the user interface tells the visible area, the whole board is drawn on.
    return m_visibleAreaSize.isValid() ? m_visibleAreaSize : size();
}

void WhiteboardCanvas::setTextEditorActive(bool active)
{
    if (active == m_textEditorActive)
        return;
    m_textEditorActive = active;
    Q_EMIT textEditorActiveChanged();
}

void WhiteboardCanvas::setTouchMode(bool on)
{
    if (on == m_touchMode)
        return;
    m_touchMode = on;
    Q_EMIT touchModeChanged();
}

void WhiteboardCanvas::setTouchActions(bool on)
{
    if (on == m_touchActions)
        return;
    m_touchActions = on;
    Q_EMIT touchActionsChanged();
}

void WhiteboardCanvas::setHasSelected(bool selected)
{
    if (selected == m_hasSelected)
        return;
    m_hasSelected = selected;
    Q_EMIT hasSelectedChanged();
}

void WhiteboardCanvas::setUndoEnabled(bool enabled)
{
    if (enabled == m_undoEnabled)
        return;
    m_undoEnabled = enabled;
    Q_EMIT undoEnabledChanged();
}

void WhiteboardCanvas::setRedoEnabled(bool enabled)
{
    if (enabled == m_redoEnabled)
        return;
    m_redoEnabled = enabled;
    Q_EMIT redoEnabledChanged();
}

void WhiteboardCanvas::setSelecting(bool selecting)
{
    if (selecting == m_selecting)
        return;
    m_selecting = selecting;
    Q_EMIT selectingChanged();
}

void WhiteboardCanvas::setDrawingItem(QQuickItem *item)
{
    m_drawingItem = item;
    Q_EMIT drawingItemChanged();
}

void WhiteboardCanvas::setStylusSupport(bool on)
{
    if (on == m_stylusSupport)
        return;
    m_stylusSupport = on;
    Q_EMIT stylusSupportChanged(on);
}

bool WhiteboardCanvas::isToolSelected() const
{
    return m_currentShape != VarnixTypes::None;
}

bool WhiteboardCanvas::currentSelectionInProgress() const
{
    const MoveTool *tool = moveTool();
    return tool && tool->currentSelectionInProgress();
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
            // Counts overlapping actions and notes the change at the two ends. Two actions that
            // overlap take the count through 0, 1, 2, 1, 0, and the signal goes out at the first
            // and the last step. An end without a start leaves the count at 0.
            changed = m_actionCount++ == 0;
        } else if (m_actionCount > 0) {
            changed = --m_actionCount == 0;
        }
    }
    // Emitted after the lock is released, so that a handler can call actionInProgress, which takes
    // the same mutex.
    if (changed)
        Q_EMIT actionInProgressChanged();
}

void WhiteboardCanvas::setActionInProgress(bool inProgress)
{
    countAction(inProgress);
}

void WhiteboardCanvas::onActionStarted()
{
    // Sent for each action, whatever the count says: two overlapping actions give the listeners
    // two locks and two unlocks, so a listener has to count them itself.
    Q_EMIT m_api->lockUndoRedo();
    countAction(true);
}

void WhiteboardCanvas::onActionEnded()
{
    Q_EMIT m_api->unlockUndoRedo();
    countAction(false);
}

void WhiteboardCanvas::onParentChanged()
{
}

void WhiteboardCanvas::childEvent(QChildEvent *)
{
}

QSGNode *WhiteboardCanvas::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    // The canvas only ever returns its one rectangle node: keep it from frame to frame.
    auto *rect = static_cast<BackgroundNode *>(node);
    if (!rect)
        rect = new BackgroundNode;
    // With a threaded render loop this runs on the render thread while the GUI thread is held,
    // which is why m_transparent can be read without a lock.
    rect->setBackground(m_transparent ? QColor(Qt::transparent) : Varnix::DEFAULT_BACKGROUND_COLOR, boundingRect());
    return rect;
}

void WhiteboardCanvas::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange) {
        // A painted shape back on the board itself (out of a group) goes back on a shelf
        // before the next frame.
        auto *shape = qobject_cast<IShape *>(value.item);
        if (shape && shape->painter() == m_layer) {
            // Shelving would change the parent item again in the middle of the change being
            // reported, so it is put off to updatePolish, which polish() asks for.
            m_unshelved.append(shape);
            polish();
        }
    }
    QQuickItem::itemChange(change, value);
}

void WhiteboardCanvas::updatePolish()
{
    // The list is swapped for an empty one first, so an item added during the loop waits for the
    // next polish instead of changing the list being walked. An item that has joined a group by
    // now keeps its place there.
    const QVector<QPointer<IShape>> shapes = std::exchange(m_unshelved, {});
    for (const QPointer<IShape> &shape : shapes) {
        if (shape && shape->painter() == m_layer && shape->currentState() != VarnixTypes::Grouped)
            shelve(shape);
    }
}

void WhiteboardCanvas::shelve(IShape *shape)
{
    // An item held by something else, such as a group, is left with it; callers therefore have to
    // make the board the parent item first.
    if (shape->parentItem() != this)
        return;
    // With SHELF_SIZE at 256 the 257th item opens a new shelf. The count is of the items present
    // now, so room freed on the current shelf is used again, while earlier shelves are not
    // refilled.
    if (!m_shelf || m_shelf->childItems().size() >= SHELF_SIZE)
        m_shelf = new ShapeShelf(this);
    shape->setParentItem(m_shelf);
}

// Drawing-item pool

IShape *WhiteboardCanvas::getDrawingItem()
{
    // Takes the item stored last and passes over those deleted since. It leaves the pool with this
    // call, so setVisibleAreaSize no longer resizes it; null means the pool is empty.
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
    // There is no test for an item already in the pool: one stored twice would also be handed out
    // twice.
    item->setVisible(false);
    m_drawingItems.append(item);
}

void WhiteboardCanvas::createCanvasSurface(const int &count)
{
    // Stops at the first item the factory cannot make and keeps those made so far. surfaceReady is
    // emitted in that case too, and also for a count of 0.
    for (int i = 0; i < count; ++i) {
        IShape *item = ShapeFactory::instance()->create(VarnixTypes::Pen, this);
        if (!item)
            break;
        item->setPosition(drawingAreaPos());
        item->setSize(drawingAreaSize());
        storeDrawingItem(item);
    }
    Q_EMIT surfaceReady();
}

void WhiteboardCanvas::imageCleanupHandler(void *data)
{
    // The buffer has to come from operator new, because it is freed with the matching operator
    // delete.
    if (data)
        operator delete(data);
}

// Command entry points

ShapeModel *WhiteboardCanvas::shape(const QUuid &id) const
{
    return m_api->shape(id);
}

QList<ShapeModel *> WhiteboardCanvas::shapesAt(const QPointF &point) const
{
    // The point becomes the top left corner of a 1 by 1 rectangle: 10, 20 asks about 10 to 11
    // across and 20 to 21 down.
    return m_api->shapesAt(QRectF(point, QSizeF(1, 1)));
}

QList<ShapeModel *> WhiteboardCanvas::shapesAt(const QRectF &rect) const
{
    return m_api->shapesAt(rect);
}

QList<ShapeModel *> WhiteboardCanvas::allShapes() const
{
    return m_api->allShapes();
}

void WhiteboardCanvas::addShape(const AddShapeCommand &command, bool notifyPersistence)
{
    m_api->addShape(command, notifyPersistence);
}

void WhiteboardCanvas::addShape(ShapeModel *model, bool notifyPersistence, bool visible)
{
    m_api->addShape(model, notifyPersistence, visible);
}

void WhiteboardCanvas::removeShape(const RemoveShapeCommand &command, bool notifyPersistence)
{
    m_api->removeShape(command, notifyPersistence);
}

void WhiteboardCanvas::updateShape(UpdateShapeCommand *command, bool notifyPersistence)
{
    m_api->updateShape(command, notifyPersistence);
}

void WhiteboardCanvas::updateShapeText(UpdateTextCommand *command)
{
    m_api->updateShapeText(command);
}

void WhiteboardCanvas::transformShape(TransformShapeCommand *command, bool notifyPersistence)
{
    m_api->transformShape(command, notifyPersistence);
}

void WhiteboardCanvas::updateSelection(const UpdateSelectionCommand &command)
{
    m_api->updateSelection(command);
}

void WhiteboardCanvas::clear()
{
    m_api->clear();
}

void WhiteboardCanvas::changeBackground(const ChangeBackgroundCommand &command)
{
    m_api->changeBackground(command);
}

void WhiteboardCanvas::setPermissions(const PermissionCommand &command)
{
    m_api->setPermissions(command);
}

// Registry

void WhiteboardCanvas::addShape(IShape *shape, bool notify)
{
    // Registers the finished item itself; the overloads for a command and for a model hand over to
    // the facade instead. The board takes the item over, and one whose id is already in use is
    // deleted, so the caller must not count on it afterwards.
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
        // An item marked as removed but still registered is one whose deletion was put off.
        // Setting it to Drawed gets it past the state checks in deleteItem, which frees the id for
        // the new item.
        registered->setCurrentState(VarnixTypes::Drawed);
        deleteItem(registered, false);
    }
    // Made with the board as parent item; its QObject parent follows, so that it goes
    // with the board.
    shape->setParentItem(this);
    shape->setParent(this);
    // Its reports reach the board through the shape itself (ShapeBoard).
    shape->setBoard(this);
    addShapeToList(shape->id(), shape);
    // An item without content is registered all the same, but its creation is not reported to the
    // facade.
    if (shape->hasContent())
        m_api->onShapeCreated(shape->model(), notify);
}

void WhiteboardCanvas::wireItem(IShape *shape, bool resizeAndText)
{
    connect(shape, &IShape::clicked, this, &WhiteboardCanvas::onShapeClicked);
    // Through the board at the moment of the call: the facade goes before the items.
    connect(shape, &IShape::updated, shape, [this](const QString &shapeId, const ShapeProperties &p, bool n) {
        if (m_api)
            m_api->onShapeUpdated(QUuid::fromString(shapeId), p, n);
    }, Qt::DirectConnection);
    connect(shape, &IShape::trasformed, shape, [this](const QString &shapeId, const ShapeTransform &t, bool n) {
        if (m_api)
            m_api->onShapeTransformed(QUuid::fromString(shapeId), t, n);
    }, Qt::DirectConnection);
    connect(shape, &IShape::multipleTrasformed, shape,
            [this](const QList<QUuid> &ids, const QList<ShapeTransform> &t, bool n) {
                if (m_api)
                    m_api->onMultipleShapesTransformed(ids, t, n);
            },
            Qt::DirectConnection);
    if (resizeAndText) {
        connect(shape, &IShape::resized, shape, [this](const QString &shapeId, const ShapeResize &r, bool n) {
            if (m_api)
                m_api->onShapeResized(QUuid::fromString(shapeId), r, n);
        }, Qt::DirectConnection);
        connect(shape, &IShape::textChanged, shape, [this](const QString &shapeId, bool n) {
            if (m_api)
                m_api->onTextShapeChanged(QUuid::fromString(shapeId), n);
        }, Qt::DirectConnection);
    }
    connect(shape, &IShape::currentStateChanged, this, &WhiteboardCanvas::onShapeStateChanged,
            Qt::UniqueConnection);
    connect(shape, &IShape::removed, shape, [this, shape]() { deleteItem(shape, false); }, Qt::DirectConnection);
}

void WhiteboardCanvas::addShapeToList(const QByteArray &id, IShape *shape)
{
    const QUuid key = QUuid::fromString(QString::fromUtf8(id));
    // Has to come before the insert, while the old item can still be looked up. An item replaced
    // under the same id would otherwise stay in m_selfShown, which setVisibleAreaSize walks after
    // the item is gone.
    m_selfShown.remove(m_shapes.value(key));
    m_shapes.insert(key, shape);
    if (standsAlone(shape)) {
        m_selfShown.insert(shape);
    } else {
        // The item is hidden because the layer paints it; left visible it would be drawn twice. It
        // stays in the registry, so the queries still find it.
        shape->setVisible(false);
        shelve(shape);
        m_layer->addShape(shape);
    }
    Q_EMIT itemCompleted(shape);
    // Keeps the layer from lying below an item as it is registered: with the layer at 10, an item
    // at z 12 lifts it to 13 and one at z 10 leaves it alone.
    if (shape->z() > m_layer->z())
        m_layer->setZ(shape->z() + 1);
}

void WhiteboardCanvas::removeShapeFromList(IShape *shape)
{
    // Looks the item up by id, so this has to run before the id leaves m_shapes in the next step.
    m_selfShown.remove(m_shapes.value(uuidOf(shape)));
    m_shapes.remove(uuidOf(shape));
    if (!standsAlone(shape))
        m_layer->removeShape(shape);
}

void WhiteboardCanvas::dropItem(IShape *shape)
{
    // Takes an item off without telling the facade; deleteItems and forceClean report their items
    // together afterwards. Deletion is deferred, so they may still read the item's id once this
    // has returned.
    removeShapeFromList(shape);
    m_selected.remove(shape);
    disconnect(shape, nullptr, this, nullptr);
    unhear(shape);
    shape->setVisible(false);
    shape->deleteLater();
}

void WhiteboardCanvas::deleteItem(IShape *shape, bool notify)
{
    if (!shape)
        return;
    const auto state = shape->currentState();
    // A locked item is marked and stays visible, a persisting one is marked and hidden. Both stay
    // registered, and no removal is reported for them here.
    if (state == VarnixTypes::Locked) {
        shape->setRemoved();
        return;
    }
    if (state == VarnixTypes::Persisting) {
        shape->setRemoved();
        shape->setVisible(false);
        return;
    }
    // A group is no registered item to delete: the request is passed on as removeSelection, which
    // a MoveTool is connected to.
    if (qobject_cast<GroupedShapeItem *>(shape)) {
        Q_EMIT removeSelection();
        return;
    }
    // With a MoveTool the selection is its affair: it is told of the shape and reset, and the
    // deletion goes on. Without one, a selected shape is marked as removed and nothing more.
    if (MoveTool *tool = moveTool()) {
        tool->shapeRemoved(shape);
        tool->reset();
    } else if (state == VarnixTypes::Selected) {
        shape->setRemoved();
        return;
    }
    const QUuid id = uuidOf(shape);
    removeShapeFromList(shape);
    if (m_clickedShapes.contains(id))
        shapeReleased(shape);
    m_selected.remove(shape);
    // The direct connections end here, and unhear puts the shape on the former board, so what it
    // reports before its deferred deletion still reaches the facade.
    disconnect(shape, nullptr, this, nullptr);
    unhear(shape);
    shape->setVisible(false);
    shape->deleteLater();
    // Reported after the shape has left the registry, so a handler that looks the id up no longer
    // finds it.
    m_api->onShapeRemoved(id, notify);
    tellRemovedLive(id, notify);
}

void WhiteboardCanvas::tellRemovedLive(const QUuid &id, bool notify)
{
    if (!m_realTimeListener || !notify)
        return;
    m_realTimeListener->unlock(id.toByteArray());
    m_realTimeListener->deleteShape(id.toByteArray());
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
        // Locked and persisting shapes are passed over without the mark that deleteItem would give
        // them. Of five shapes with two locked, three are dropped and reported and two stay on the
        // board.
        if (!shape || isFixedInPlace(shape))
            continue;
        if (MoveTool *tool = moveTool())
            tool->shapeRemoved(shape);
        dropItem(shape);
        tellRemovedLive(uuidOf(shape), notify);
        ids.append(uuidOf(shape));
    }
    // One report covers the whole batch. It goes out with an empty list when no shape could be
    // dropped; an empty argument, in contrast, returned before this.
    m_api->onMultipleShapesRemoved(ids, notify);
}

void WhiteboardCanvas::deleteItemByExternalId(const QByteArray &externalId)
{
    deleteItem(getShapeByExternalId(externalId), false);
}

void WhiteboardCanvas::takeItem(IShape *shape)
{
    if (!shape)
        return;
    // Takes the item out of the registry without hiding or deleting it, so it lives on with the
    // caller. The facade hears of a removal that is not to be persisted.
    disconnect(shape, nullptr, this, nullptr);
    unhear(shape);
    const QUuid id = uuidOf(shape);
    m_selfShown.remove(m_shapes.value(id));
    m_shapes.remove(id);
    if (m_clickedShapes.contains(id))
        shapeReleased(shape);
    m_api->onShapeRemoved(id, false);
}

void WhiteboardCanvas::replaceItem(const QUuid &id, IShape *shape)
{
    IShape *old = getShape(id);
    if (!old)
        return;
    // Read before the deletion, after which the old item is no longer asked. If the old one is
    // locked, deleteItem just marks it; when the new item has the same id, addShape then finds the
    // mark and finishes the deletion.
    const auto oldState = old->currentState();
    deleteItem(old, false);
    addShape(shape, false);
    if (oldState == VarnixTypes::Grouped) {
        if (MoveTool *tool = moveTool())
            tool->shapeAdded(shape);
    }
}

void WhiteboardCanvas::clean(bool notify)
{
    if (!m_tool)
        return;
    // The tool lets go first, before the shapes it may hold are dropped. Locked and persisting
    // shapes survive, since deleteItems passes over them; forceClean takes those as well.
    m_tool->reset();
    deleteItems(m_shapes.values(), notify);
}

void WhiteboardCanvas::forceClean()
{
    if (m_tool)
        m_tool->reset();
    // Remote strokes in progress go too.
    for (WhiteboardTool *tool : qAsConst(m_remoteDrawers)) {
        tool->reset();
        tool->deleteLater();
    }
    m_remoteDrawers.clear();
    // Items and ids are both copied before the loop, because dropItem empties m_shapes step by
    // step. The report goes out with persistence off.
    const QList<IShape *> all = m_shapes.values();
    const QList<QUuid> ids = m_shapes.keys();
    for (IShape *shape : all)
        dropItem(shape);
    m_api->onMultipleShapesRemoved(ids, false);
}

void WhiteboardCanvas::cleanSelection()
{
    Q_EMIT removeSelection();
}

void WhiteboardCanvas::removeCurrentSelection()
{
    Q_EMIT removeSelection();
}

IShape *WhiteboardCanvas::getShape(ShapeId id) const
{
    return m_shapes.value(id, nullptr);
}

IShape *WhiteboardCanvas::getShapeById(const QByteArray &id) const
{
    for (IShape *shape : m_shapes) {
        // Compares the bytes as they stand, so braces and letter case have to match, and walks the
        // registry to do so. getShape looks up the parsed value directly.
        if (shape->id() == id)
            return shape;
    }
    return nullptr;
}

IShape *WhiteboardCanvas::getShapeByExternalId(const QByteArray &externalId) const
{
    for (IShape *shape : m_shapes) {
        if (shape->externalId() == externalId)
            return shape;
    }
    return nullptr;
}

IShape *WhiteboardCanvas::lastItem() const
{
    return m_shapes.isEmpty() ? nullptr : m_shapes.last();
}

// Clicks, selection and the rubbish bin

void WhiteboardCanvas::onShapeClicked(IShape *shape)
{
    if (!shape)
        return;
    if (m_tool)
        m_tool->reset();
    // The next stroke takes the style of the shape clicked last.
    m_lineColor = shape->lineColor();
    m_brushColor = shape->brushColor();
    m_lineWidth = shape->lineWidth();
    Q_EMIT lineWidthChanged();
    Q_EMIT lineColorChanged();
    Q_EMIT brushColorChanged();
}

void WhiteboardCanvas::reportedClick(IShape *shape)
{
    onShapeClicked(shape);
}

void WhiteboardCanvas::reportedUpdate(IShape *, const QString &shapeId, const ShapeProperties &properties,
                                      bool notifyPersistence)
{
    // The facade is deleted before the items in the destructor, hence the test here and in the
    // methods that follow. FormerBoard forwards to these methods too, so the shape may already be
    // off the board.
    if (m_api)
        m_api->onShapeUpdated(QUuid::fromString(shapeId), properties, notifyPersistence);
}

void WhiteboardCanvas::reportedTransform(IShape *, const QString &shapeId, const ShapeTransform &transform,
                                         bool notifyPersistence)
{
    if (m_api)
        m_api->onShapeTransformed(QUuid::fromString(shapeId), transform, notifyPersistence);
}

void WhiteboardCanvas::reportedTransforms(IShape *, const QList<QUuid> &shapeIds,
                                          const QList<ShapeTransform> &transforms, bool notifyPersistence)
{
    if (m_api)
        m_api->onMultipleShapesTransformed(shapeIds, transforms, notifyPersistence);
}

void WhiteboardCanvas::reportedResize(IShape *, const QString &shapeId, const ShapeResize &resize,
                                      bool notifyPersistence)
{
    if (m_api)
        m_api->onShapeResized(QUuid::fromString(shapeId), resize, notifyPersistence);
}

void WhiteboardCanvas::reportedTextChange(IShape *, const QString &shapeId, bool notifyPersistence)
{
    if (m_api)
        m_api->onTextShapeChanged(QUuid::fromString(shapeId), notifyPersistence);
}

void WhiteboardCanvas::reportedStateChange(IShape *shape)
{
    noteState(shape);
}

void WhiteboardCanvas::reportedRemoval(IShape *shape)
{
    deleteItem(shape, false);
}

void WhiteboardCanvas::unhear(IShape *shape)
{
    // A shape that is already on the former board, or on none, is left as it is. The one
    // FormerBoard is made when first needed and shared by the shapes that leave.
    if (shape->board() != this)
        return;
    if (!m_formerBoard)
        m_formerBoard = std::make_unique<FormerBoard>(this);
    shape->setBoard(m_formerBoard.get());
}

void WhiteboardCanvas::onShapeStateChanged()
{
    if (auto *shape = qobject_cast<IShape *>(sender()))
        noteState(shape);
}

void WhiteboardCanvas::noteState(IShape *shape)
{
    // The set turns many state changes into one property: selecting a first shape sends
    // hasSelectedChanged, selecting a second does not, and the signal comes again when the last
    // one is let go.
    if (shape->currentState() == VarnixTypes::Selected)
        m_selected.insert(shape);
    else
        m_selected.remove(shape);
    setHasSelected(!m_selected.isEmpty());
}

void WhiteboardCanvas::shapeClicked(IShape *shape)
{
    if (!shape)
        return;
    if (isMoveShape(m_currentShape)) {
        if (MoveTool *tool = moveTool()) {
            // While a selection is still being made the press is dropped altogether: it is neither
            // passed to the tool nor counted.
            if (tool->currentSelectionInProgress())
                return;
            tool->shapeClicked(shape);
        }
    }
    // Keyed by id, so the number sent is of distinct shapes: pressing A, then B, then A again
    // sends 1, 2 and 2.
    m_clickedShapes.insert(uuidOf(shape), false);
    Q_EMIT selectionChanged(m_clickedShapes.size());
    m_flickable = false;
    Q_EMIT flickableChanged(shape);
}

void WhiteboardCanvas::shapeReleased(IShape *shape)
{
    if (!shape)
        return;
    if (MoveTool *tool = moveTool())
        tool->shapeReleased(shape);
    // The shape leaves the map before the check of the bin, which looks at the shapes still held.
    m_clickedShapes.remove(uuidOf(shape));
    checkShapesOverRubbishBin();
    Q_EMIT selectionChanged(m_clickedShapes.size());
}

bool WhiteboardCanvas::shapeOverRubbishBin(IShape *shape, QPointF point)
{
    if (!m_rubbishBin || !shape)
        return false;
    // Converts the bin's size from screen to board units: a bin 80.7 wide is cut to 80 and at
    // scale 2 counts as 40. A scale of 0 is replaced by 1 to avoid dividing by it. The point is in
    // the shape's own coordinates and is mapped into the bin's.
    const double s = scale() != 0.0 ? scale() : 1.0;
    const double w = std::round(int(m_rubbishBin->width()) / s);
    const double h = std::round(int(m_rubbishBin->height()) / s);
    const QPointF inBin = m_rubbishBin->mapFromItem(shape, point);
    if (QRectF(0, 0, w, h).contains(inBin)) {
        Q_EMIT openRubbishBin();
        return true;
    }
    Q_EMIT closeRubbishBin();
    return false;
}

void WhiteboardCanvas::checkShapesOverRubbishBin()
{
    const bool over = std::any_of(m_clickedShapes.cbegin(), m_clickedShapes.cend(), [](bool v) { return v; });
    if (over)
        Q_EMIT openRubbishBin();
    else
        Q_EMIT closeRubbishBin();
}

// Z order and visibility

double WhiteboardCanvas::maxCurrentZ() const
{
    // The layer's depth stands in for the highest one, since addShapeToList keeps it no lower than
    // the items it registers.
    return m_layer->z();
}

void WhiteboardCanvas::sortShapes()
{
    m_layer->sortShapes();
}

IShape *WhiteboardCanvas::nextShapeInDepth(IShape *pressedShape, QPointF relativePos)
{
    if (!pressedShape)
        return nullptr;
    // Looks in a 5 by 5 square up and to the left of the point: a press at 100, 100 asks about 95
    // to 100 both ways. With the highest first, the first shape strictly below the pressed one is
    // the answer; of depths 7, 5 and 3, pressing 5 gives 3. Shapes of equal depth are passed over.
    const QPointF p = pressedShape->mapToItem(this, relativePos);
    QList<IShape *> found = intersectingShapesAt(QRectF(p.x() - 5, p.y() - 5, 5, 5), false);
    std::stable_sort(found.begin(), found.end(), [](IShape *a, IShape *b) { return a->z() > b->z(); });
    for (IShape *shape : qAsConst(found)) {
        if (shape->z() < pressedShape->z())
            return shape;
    }
    return nullptr;
}

void WhiteboardCanvas::setAllItemsVisibles()
{
    m_layer->setVisible(true);
    for (IShape *shape : qAsConst(m_shapes)) {
        // Painted shapes stay hidden, because showing the layer already brings them back.
        if (standsAlone(shape))
            shape->setVisible(true);
    }
}

void WhiteboardCanvas::setAllItemsNoVisibles()
{
    m_layer->setVisible(false);
}

// Update and delete queues

void WhiteboardCanvas::addItemToUpdate(const QString &externalId, QJsonDocument document)
{
    qDebug() << "void WhiteboardCanvas::addItemToUpdate(const QString &, QJsonDocument)";
    m_updateQueue.insert(externalId, document);
}

void WhiteboardCanvas::updateItemsToUpdate()
{
    qDebug() << "void WhiteboardCanvas::updateItemsToUpdate()";
    // The keys are a copy, so an update that queues another does not disturb the loop; the queue
    // is emptied afterwards all the same.
    const QStringList keys = m_updateQueue.keys();
    for (const QString &key : keys) {
        qDebug() << "void WhiteboardCanvas::updateItemsToUpdate()" << "Item: " << key;
        updateItemWithInfo(key, m_updateQueue.value(key), -1);
    }
    clearItemsToUpdate();
}

void WhiteboardCanvas::clearItemsToUpdate()
{
    qDebug() << "void WhiteboardCanvas::clearItemsToUpdate()";
    m_updateQueue.clear();
}

void WhiteboardCanvas::updateItemWithInfo(const QString &externalId, QJsonDocument document, qint64)
{
    // The model is made just to read the document. It becomes the property of an item on one way
    // through, when a shape is replaced; the other ways out hand it to deleteLater.
    ShapeModel *model = ShapeFactory::instance()->create(document.object());
    if (!model) {
        qWarning() << "void WhiteboardCanvas::updateItemWithInfo(const QString &, QJsonDocument, qint64)"
                   << "Impossible to retrieve a CanvasModel";
        return;
    }
    const QByteArray external = externalId.toUtf8();
    IShape *existing = getShapeByExternalId(external);
    if (existing) {
        const auto state = existing->currentState();
        // An equal modification date means there is nothing new. A shape the user holds in a
        // selection or group is not changed under their hands, and the incoming state is dropped.
        if (existing->model()->modificationDate() == model->modificationDate() || state == VarnixTypes::Selected
            || state == VarnixTypes::Grouped) {
            model->deleteLater();
            return;
        }
        // Anything but an image is replaced as a whole by an item made from the new model. An
        // image is kept and adjusted in place, so what has been loaded of it is not lost.
        if (existing->type() != VarnixTypes::Image) {
            deleteItem(existing, false);
            IShape *item = ShapeFactory::instance()->create(model, this);
            if (!item) {
                model->deleteLater();
                return;
            }
            item->setExternalId(external);
            item->setCreateByUser(false);
            addShape(item, false);
            return;
        }
        if (state == VarnixTypes::Drawed) {
            existing->setRotation(model->rotation());
            // The size is set outright, so the scale goes back to 1: a scale of 2 left on an image
            // 100 wide would show it 200 wide.
            existing->setScale(1.0);
            existing->setSize(model->size());
            existing->setPosition(model->position());
            existing->pinchFinished(existing->scale(), existing->rotation(), false);
        }
        auto *image = qobject_cast<ImageModel *>(existing->model());
        // A fully loaded image needs nothing more. One still loading goes on to the pending entry
        // below, as does an image the board does not know yet.
        if (image && image->imageFullLoaded()) {
            model->deleteLater();
            return;
        }
    } else if (model->type() != VarnixTypes::Image) {
        model->deleteLater();
        return;
    }
    // Copies the values out of the model, which can then go. A non-image unknown to the board does
    // not get this far: it is dropped above without a new item.
    ShapeUpdateInfo info;
    info.position = model->position();
    info.size = model->size();
    info.rotation = model->rotation();
    info.toDelete = false;
    info.pending = true;
    m_pendingUpdates.insert(externalId, info);
    model->deleteLater();
}

void WhiteboardCanvas::addUpdateInfo(const QString &externalId, const ShapeUpdateInfo &info)
{
    m_pendingUpdates.insert(externalId, info);
}

void WhiteboardCanvas::addItemToDelete(const QString &externalId)
{
    m_deleteQueue.insert(externalId);
}

void WhiteboardCanvas::deleteItemsToDelete()
{
    const QSet<QString> ids = m_deleteQueue;
    // An external id with no shape gives null, which deleteItem ignores. The queue is emptied
    // afterwards even if a locked shape was just marked.
    for (const QString &id : ids)
        deleteItem(getShapeByExternalId(id.toUtf8()), false);
    m_deleteQueue.clear();
}

void WhiteboardCanvas::clearItemsToDelete()
{
    m_deleteQueue.clear();
}

// Pages

void WhiteboardCanvas::newPage()
{
    // Done here because pushPage itself does not reset the tool and saves the registry just as it
    // finds it.
    if (m_tool)
        m_tool->reset();
    pushPage();
}

void WhiteboardCanvas::pushPage()
{
    auto *page = new WhiteboardPage(this);
    const QList<IShape *> saved = m_shapes.values();
    // Saved strokes are no longer painted on the board; the page keeps them.
    for (IShape *shape : saved) {
        if (!standsAlone(shape))
            m_layer->removeShape(shape);
    }
    page->setShapes(saved);
    page->setScale(m_pageScale);
    page->setPosition(QPointF(0, 0));
    // The registry is emptied without a report to the facade: the shapes are put away, not
    // removed, and popPage registers them again under the same ids.
    m_shapes.clear();
    m_selfShown.clear();
    m_pages.append(page);
}

void WhiteboardCanvas::popPage()
{
    // Brings back the page saved last. Shapes now on the board stay there, and those of the page
    // are added to them.
    if (m_pages.isEmpty()) {
        qWarning() << "void WhiteboardCanvas::popPage()" << "There are no saved pages";
        return;
    }
    WhiteboardPage *page = m_pages.takeLast();
    if (!page) {
        qWarning() << "void WhiteboardCanvas::popPage()" << "Saved page is NULL";
        return;
    }
    for (IShape *shape : page->shapes()) {
        if (!shape) {
            qWarning() << "void WhiteboardCanvas::popPage()" << "Saved shape is NULL";
            continue;
        }
        // The board has to be the parent item before addShapeToList runs, because shelve leaves
        // items with another parent alone. addShapeToList is used rather than addShape, so the
        // return is not reported as a creation.
        shape->setParentItem(this);
        shape->enableGestures();
        addShapeToList(shape->id(), shape);
    }
    page->clear();
    delete page;
}

void WhiteboardCanvas::reloadPage()
{
    popPage();
}

void WhiteboardCanvas::clearCurrentDrawing()
{
    if (m_tool)
        m_tool->reset();
}

// Queries

QList<IShape *> WhiteboardCanvas::queryable() const
{
    QList<IShape *> candidates;
    // Leaves out what the user cannot move, and locked or persisting shapes; the selection queries
    // are built on this list.
    for (IShape *shape : m_shapes) {
        if (shape && shape->isMovable() && !isFixedInPlace(shape))
            candidates.append(shape);
    }
    return candidates;
}

QList<IShape *> WhiteboardCanvas::intersectingShapesAt(const QRectF &rect, bool) const
{
    QList<IShape *> found;
    // Tests frames, not outlines: a diagonal stroke is also found through an empty corner of its
    // frame.
    for (IShape *shape : queryable()) {
        if (frameMeets(shape, rect))
            found.append(shape);
    }
    return found;
}

void WhiteboardCanvas::selectIntersectingShapes(const QRectF &rect, bool)
{
    // Replaces the selection rather than adding to it, since a shape outside the rectangle goes
    // back to Drawed.
    for (IShape *shape : queryable())
        shape->setCurrentState(frameMeets(shape, rect) ? VarnixTypes::Selected : VarnixTypes::Drawed);
}

void WhiteboardCanvas::removeIntersectingShapes(const QRectF &rect)
{
    // A copy, because deleteItem takes shapes out of m_shapes during the loop.
    const QList<IShape *> all = m_shapes.values();
    for (IShape *shape : all) {
        const auto type = shape->type();
        if (isFixedInPlace(shape) || type == VarnixTypes::OfficeDocument || type == VarnixTypes::Image)
            continue;
        if (!frameMeets(shape, rect))
            continue;
        // The frame test above is the cheap first step; this one asks the shape itself whether it
        // is hit. A rectangle at 10, 10 of 20 by 20 gives the centre 20, 20, mapped to the shape's
        // coordinates, and 20 as the reach. The height plays no part in the reach.
        const QPointF centre = shape->mapFromItem(this, rect.topLeft() + QPointF(rect.width() / 2, rect.height() / 2));
        if (shape->isInHitArea(centre, int(rect.width())))
            deleteItem(shape, true);
    }
}

QRectF WhiteboardCanvas::boundingShapesRect(const QList<QString> &ids) const
{
    QRectF bounds;
    bool first = true;
    for (const QString &id : ids) {
        IShape *shape = getShape(QUuid::fromString(id));
        if (!shape)
            continue;
        // Unknown ids are passed over. Shapes spanning 0 to 10 and 20 to 30 give 0 to 30; if no id
        // is known the result is an empty rectangle at the origin.
        bounds = first ? shape->boundingScaledRect() : (bounds | shape->boundingScaledRect());
        first = false;
    }
    return first ? QRectF(0, 0, 0, 0) : bounds;
}

void WhiteboardCanvas::onSelectionChanged(GroupedShapeItem *selection)
{
    UpdateSelectionResult result;
    // The group does not pass through addShape, so its signals are connected here, with the group
    // as context for its transforms. Without a selection the report goes out with no ids, which
    // tells the listeners that it has ended.
    if (selection) {
        connect(selection, &IShape::clicked, this, &WhiteboardCanvas::onShapeClicked);
        connect(selection, &IShape::multipleTrasformed, selection,
                [this](const QList<QUuid> &ids, const QList<ShapeTransform> &t, bool n) {
                    if (m_api)
                        m_api->onMultipleShapesTransformed(ids, t, n);
                },
                Qt::DirectConnection);
        Q_EMIT itemCompleted(selection);
        for (IShape *member : selection->getShapesGrouped()) {
            if (member)
                result.ids.append(QString::fromUtf8(member->id()));
        }
    }
    m_api->onSelectionUpdated(result);
}

// Listeners

void WhiteboardCanvas::addListener(VarnixAPIListener *listener)
{
    // A listener hears what happens from now on and nothing of the shapes already there. Adding
    // the same one twice makes it hear each signal twice; one that is deleted drops out by itself.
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
    disconnect(m_api, nullptr, listener, nullptr);
}

void WhiteboardCanvas::clearListeners()
{
    // Cuts off whatever is connected to the facade's signals, including receivers that did not
    // come through addListener.
    disconnect(m_api, nullptr, nullptr, nullptr);
}
