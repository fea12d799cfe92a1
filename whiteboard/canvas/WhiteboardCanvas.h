#pragma once

#include "whiteboard/canvas/VarnixAPITypes.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/tools/ToolCanvas.h"

#include <QColor>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QStack>
#include <QUrl>
#include <QUuid>
#include <QVector>

#include <functional>
#include <memory>

class DrawingTool;
class EraserTabletFilter;
class FormerBoard;
class GroupedShapeItem;
class ImageExporter;
class ImageModel;
class QNetworkAccessManager;
class QNetworkReply;
class QThread;
class MoveTool;
class PixelErasableImage;
class QMouseEvent;
class QTimer;
class QTouchEvent;
class Settings;
class ShapeModel;
class VarnixAPIImpl;
class VarnixAPIListener;
class VarnixAPIRealTimeListener;
class WhiteboardPage;
class WhiteboardTool;

using ShapeId = QUuid;

// The whiteboard: the item on which shapes are shown, which keeps them in its registry
// and reports what happens to them to its listeners through its command facade.
// Contacts go to the tool of the current shape type; finished strokes and fixed shapes
// are painted on the raster layer, pictures, texts and notes show themselves. Reads its
// smoothing algorithm and page scale from the settings store when made and writes them
// back when destroyed. GUI thread (the paint node is built on the render thread).
//
// Input (WhiteboardCanvasInput.cpp): mouse and pen positions are rounded to whole pixels,
// touch points go to the current tool under their id's low byte, custom stylus events
// (CustomStylusEvent) and the eraser end of a stylus go to the stylus tool while stylus
// support is on; a press held 800 ms within 3 pixels is a long press.
class WhiteboardCanvas : public QQuickItem, public ToolCanvas, public ShapeBoard
{
    Q_OBJECT
    Q_PROPERTY(bool resourcesMonitor READ resourcesMonitor WRITE setResourcesMonitor NOTIFY resourcesMonitorChanged)
    Q_PROPERTY(int currentShape READ currentShape WRITE setCurrentShape NOTIFY currentShapeChanged)
    Q_PROPERTY(double smoothFactor READ smoothFactor WRITE setSmoothFactor NOTIFY smoothFactorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(bool blurContour READ blurContour WRITE setBlurContour NOTIFY blurContourChanged)
    Q_PROPERTY(QString dumpFolder READ dumpFolder WRITE setDumpFolder NOTIFY dumpFolderChanged)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent NOTIFY transparentChanged)
    Q_PROPERTY(IShape *item READ lastItem NOTIFY itemCompleted)
    Q_PROPERTY(int minThickness READ minThickness NOTIFY minThicknessChanged)
    Q_PROPERTY(int maxThickness READ maxThickness NOTIFY maxThicknessChanged)
    Q_PROPERTY(bool flickable READ flickable NOTIFY flickableChanged)
    Q_PROPERTY(QSizeF visibleAreaSize READ visibleAreaSize WRITE setVisibleAreaSize NOTIFY visibleAreaChanged)
    Q_PROPERTY(QPointF visibleAreaPos READ visibleAreaPos WRITE setVisibleAreaPos NOTIFY visibleAreaChanged)
    Q_PROPERTY(bool textEditorActive READ textEditorActive WRITE setTextEditorActive NOTIFY textEditorActiveChanged)
    Q_PROPERTY(bool touchMode READ touchMode WRITE setTouchMode NOTIFY touchModeChanged)
    Q_PROPERTY(bool touchActions READ touchActions WRITE setTouchActions NOTIFY touchActionsChanged)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY hasSelectedChanged)
    Q_PROPERTY(bool undoEnabled READ undoEnabled WRITE setUndoEnabled NOTIFY undoEnabledChanged)
    Q_PROPERTY(bool redoEnabled READ redoEnabled WRITE setRedoEnabled NOTIFY redoEnabledChanged)
    Q_PROPERTY(bool actionInProgress READ actionInProgress WRITE setActionInProgress NOTIFY actionInProgressChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)
    Q_PROPERTY(QQuickItem *drawingItem READ drawingItem WRITE setDrawingItem NOTIFY drawingItemChanged)
    Q_PROPERTY(bool stylusSupport READ stylusSupport WRITE setStylusSupport NOTIFY stylusSupportChanged)

public:
    // Geometry waiting for a picture that is not on the board yet.
    struct ShapeUpdateInfo
    {
        QPointF position;
        QSizeF size;
        double rotation = 0.0;
        bool toDelete = false;
        bool pending = false;
    };

    explicit WhiteboardCanvas(QQuickItem *parent = nullptr);
    ~WhiteboardCanvas() override;

    // Properties. Setters emit only on a change unless said otherwise; the touch rule of
    // setCurrentShape (touch actions on and touch mode off switch touch mode on) runs in
    // setCurrentShape and the style setters whatever the value.
    bool resourcesMonitor() const { return m_resourcesMonitor; }
    void setResourcesMonitor(bool on) { m_resourcesMonitor = on; }
    int currentShape() const override { return m_currentShape; }
    // A new type makes a new tool: the old one is reset and deleted.
    Q_INVOKABLE void setCurrentShape(int shape);
    Q_INVOKABLE const double &smoothFactor() const override { return m_smoothFactor; }
    // A NaN always counts as a change.
    Q_INVOKABLE void setSmoothFactor(const double &factor);
    Q_INVOKABLE const int &smoothStretchSize() const override { return m_smoothStretchSize; }
    Q_INVOKABLE void setSmoothStretchSize(const int &size) { m_smoothStretchSize = size; }
    Q_INVOKABLE const int &smoothBackwardMatch() const override { return m_smoothBackwardMatch; }
    Q_INVOKABLE void setSmoothBackwardMatch(const int &match) { m_smoothBackwardMatch = match; }
    Q_INVOKABLE QColor lineColor() const override { return m_lineColor; }
    Q_INVOKABLE void setLineColor(const QColor &color);
    Q_INVOKABLE int lineWidth() const override { return m_lineWidth; }
    Q_INVOKABLE void setLineWidth(const int &width);
    Q_INVOKABLE QColor brushColor() const override { return m_brushColor; }
    Q_INVOKABLE void setBrushColor(const QColor &color);
    bool blurContour() const override { return m_blurContour; }
    void setBlurContour(bool blur);
    // The settings store holds the only copy.
    QString dumpFolder() const;
    // Makes the folder and stores it; a folder that cannot be made is logged and not kept.
    void setDumpFolder(const QString &path);
    bool transparent() const { return m_transparent; }
    // Transparent shows only the shapes; otherwise the board is white.
    void setTransparent(bool transparent);
    int minThickness() const { return 2; }
    int maxThickness() const { return 18; }
    bool flickable() const { return m_flickable; }
    QSizeF visibleAreaSize() const { return m_visibleAreaSize; }
    // Always announced; updates every item and moves the pooled drawing items.
    void setVisibleAreaSize(QSizeF size);
    QPointF visibleAreaPos() const { return m_visibleAreaPos; }
    void setVisibleAreaPos(QPointF position);
    bool textEditorActive() const override { return m_textEditorActive; }
    void setTextEditorActive(bool active) override;
    bool touchMode() const { return m_touchMode; }
    void setTouchMode(bool on);
    bool touchActions() const { return m_touchActions; }
    void setTouchActions(bool on);
    bool hasSelected() const { return m_hasSelected; }
    void setHasSelected(bool selected);
    bool undoEnabled() const { return m_undoEnabled; }
    void setUndoEnabled(bool enabled);
    bool redoEnabled() const { return m_redoEnabled; }
    void setRedoEnabled(bool enabled);
    bool actionInProgress() const;
    void setActionInProgress(bool inProgress) override;
    bool selecting() const { return m_selecting; }
    void setSelecting(bool selecting) override;
    QQuickItem *drawingItem() const { return m_drawingItem; }
    void setDrawingItem(QQuickItem *item);
    bool stylusSupport() const { return m_stylusSupport; }
    void setStylusSupport(bool on);
    quint16 maxDrawings() const override { return m_maxDrawings; }
    void setMaxDrawings(quint16 count) { m_maxDrawings = count; }
    bool feedingWhiteboard() const { return m_feedingWhiteboard; }
    void setFeedingWhiteboard(bool feeding) { m_feedingWhiteboard = feeding; }
    double pageScale() const { return m_pageScale; }

    Q_INVOKABLE bool isToolSelected() const;
    // Whether the move tool is dragging a selection.
    Q_INVOKABLE bool currentSelectionInProgress() const;
    // "file:///" and the first pictures folder.
    Q_INVOKABLE QUrl picturesLocation() const;

    QPointF drawingAreaPos() const override;
    QSizeF drawingAreaSize() const override;
    QQuickItem *canvasItem() override { return this; }
    WhiteboardTool *currentTool() const { return m_tool; }
    // The tool of a stylus eraser, whatever the current shape.
    DrawingTool *eraserTool() const { return m_eraserTool; }
    PixelErasableImage *rasterLayer() const { return m_layer; }
    VarnixAPIImpl *api() const { return m_api; }
    QList<WhiteboardPage *> pages() const { return m_pages; }

    // Input handed in from QML or a platform layer. Pen points are in global coordinates
    // and run the steps of the mouse handlers for the left button.
    Q_INVOKABLE void penPressEvent(QPointF point);
    Q_INVOKABLE void penMoveEvent(QPointF point);
    Q_INVOKABLE void penReleaseEvent(QPointF point);
    // Straight to the current tool, the id cut to its low byte.
    void touchDown(QPointF &point, int id);
    void touchMove(QPointF &point, int id);
    void touchUp(QPointF &point, int id);
    // Touch points reach no tool while touch mode is off and touch actions are on.
    bool discardTouchEvent() const;
    // Arms the long press on a one-finger press, cancels it on anything but small moves.
    void checkLongPress(QTouchEvent *event);
    Q_INVOKABLE void clickThrough(bool transparent);

    // Drawing-item pool, last in first out.
    IShape *getDrawingItem() override;
    void storeDrawingItem(IShape *item) override;
    // Pools count pen items covering the visible area, then announces surfaceReady.
    Q_INVOKABLE void createCanvasSurface(const int &count = 0);
    Q_INVOKABLE void standUpSurface() {}
    Q_INVOKABLE void setSurfaceReady() {}
    // No canvas context is supplied on this platform.
    QQuickItem *getCanvasContext() override { return nullptr; }
    void storeCanvasContext(QQuickItem *) override {}
    static void imageCleanupHandler(void *data);

    // Command entry points, forwarded to the facade.
    ShapeModel *shape(const QUuid &id) const;
    QList<ShapeModel *> shapesAt(const QPointF &point) const;
    QList<ShapeModel *> shapesAt(const QRectF &rect) const;
    QList<ShapeModel *> allShapes() const;
    void addShape(const AddShapeCommand &command, bool notifyPersistence);
    void addShape(ShapeModel *model, bool notifyPersistence, bool visible);
    void removeShape(const RemoveShapeCommand &command, bool notifyPersistence);
    void updateShape(UpdateShapeCommand *command, bool notifyPersistence);
    void updateShapeText(UpdateTextCommand *command);
    void transformShape(TransformShapeCommand *command, bool notifyPersistence);
    void updateSelection(const UpdateSelectionCommand &command);
    void clear();
    void changeBackground(const ChangeBackgroundCommand &command);
    void setPermissions(const PermissionCommand &command);

    // Registry. Registers an item (a child of this canvas) under its id, wires it to the
    // facade and reports it when it has content. An id already registered keeps its item
    // (the new one is deleted) unless the registered one was marked removed.
    Q_INVOKABLE void addShape(IShape *shape, bool notify = true) override;
    // Registers without wiring or report.
    void addShapeToList(const QByteArray &id, IShape *shape);
    void removeShapeFromList(IShape *shape);
    // Unregisters, hides and deletes the item and reports its removal; null does nothing.
    // Locked and persisting items are only marked removed, a group removes the selection,
    // a selected item outside the move tool is only marked removed.
    Q_INVOKABLE void deleteItem(IShape *shape, bool notify = true) override;
    void deleteItem(const QUuid &id, bool notify);
    // The same for several items (locked and persisting ones stay), with one report.
    void deleteItems(const QList<IShape *> &shapes, bool notify) override;
    void deleteItemByExternalId(const QByteArray &externalId);
    // Takes the item off the registry and reports it, leaving it alive and painted.
    void takeItem(IShape *shape);
    // Puts a new item in the registered one's place (the id must be registered).
    void replaceItem(const QUuid &id, IShape *shape);
    // Resets the tool and removes every item that is neither locked nor persisting.
    Q_INVOKABLE void clean(bool notify = true);
    // Removes every item whatever its state.
    void forceClean();
    Q_INVOKABLE void cleanSelection();
    void removeCurrentSelection();
    Q_INVOKABLE IShape *getShape(ShapeId id) const;
    IShape *getShapeById(const QByteArray &id) const;
    IShape *getShapeByExternalId(const QByteArray &externalId) const;
    Q_INVOKABLE int getShapesNumber() const { return m_shapes.size(); }
    // The item with the greatest id, or null.
    IShape *lastItem() const;
    // Every registered item, in id order.
    QList<IShape *> shapes() const { return m_shapes.values(); }

    // Press and release of a shape by the user.
    Q_INVOKABLE void shapeClicked(IShape *shape);
    Q_INVOKABLE void shapeReleased(IShape *shape);

    Q_INVOKABLE QQuickItem *rubbishBin() const { return m_rubbishBin; }
    Q_INVOKABLE void setRubbishBin(QQuickItem *bin) { m_rubbishBin = bin; }
    // Whether the point (in the shape's coordinates) lies over the rubbish bin; tells the
    // bin to open or close.
    Q_INVOKABLE bool shapeOverRubbishBin(IShape *shape, QPointF point);
    void checkShapesOverRubbishBin();

    // The raster layer's z, above every registered item.
    Q_INVOKABLE double maxCurrentZ() const;
    void sortShapes();
    // The item just below the pressed one at the point (in the pressed item's
    // coordinates), or null.
    Q_INVOKABLE IShape *nextShapeInDepth(IShape *pressedShape, QPointF relativePos);
    void setAllItemsVisibles();
    void setAllItemsNoVisibles();

    // Updates and deletions from outside, keyed by external id.
    void addItemToUpdate(const QString &externalId, QJsonDocument document);
    void updateItemsToUpdate();
    void clearItemsToUpdate();
    void updateItemWithInfo(const QString &externalId, QJsonDocument document, qint64 timestamp);
    void addUpdateInfo(const QString &externalId, const ShapeUpdateInfo &info);
    QHash<QString, ShapeUpdateInfo> pendingUpdates() const { return m_pendingUpdates; }
    void addItemToDelete(const QString &externalId);
    void deleteItemsToDelete();
    void clearItemsToDelete();

    // Pages: the board's shapes saved on a page, brought back last in first out.
    Q_INVOKABLE void newPage();
    void pushPage();
    void popPage();
    Q_INVOKABLE void reloadPage();
    // Drops the stroke being drawn.
    Q_INVOKABLE void clearCurrentDrawing();

    // Queries over the movable, unlocked items, their frames turned by their rotation.
    QList<IShape *> intersectingShapesAt(const QRectF &rect, bool unused) const override;
    // Marks the items met selected and the other candidates drawn.
    void selectIntersectingShapes(const QRectF &rect, bool unused) override;
    // The object eraser: deletes what the rectangle's centre hits (not pictures and
    // documents).
    void removeIntersectingShapes(const QRectF &rect);
    // The union of the scaled frames of the registered shapes among the ids.
    QRectF boundingShapesRect(const QList<QString> &ids) const;

    // Connects the facade's result signals to the listener's slots (twice for a listener
    // added twice).
    void addListener(VarnixAPIListener *listener);
    void removeListener(VarnixAPIListener *listener);
    // Disconnects every receiver of the facade's signals.
    void clearListeners();

    void loadSettings();
    void saveSettings();

    // Pictures and documents. The picture forms of a URL take the undo/redo lock and an
    // action for the time of the insertion and give them back once, whatever the outcome.
    // A local-file URL naming an existing file is read in place on a worker thread;
    // anything else is downloaded. Both are fitted to the visible area (the board while
    // none is set) and reported with notify true.
    Q_INVOKABLE void addImage(QUrl target, QPointF position = QPointF(), bool centerAtPosition = false);
    void addLocalImage(QUrl target, QPointF position, bool centerAtPosition);
    void addRemoteImage(QUrl target, QPointF position, bool centerAtPosition);
    // Any existing local file becomes a document shape; nothing is read.
    Q_INVOKABLE void addOfficeDocument(QUrl target, QPointF position = QPointF(), bool centerAtPosition = false);
    // From a remote party: the geometry, external id and dates as given, reported with
    // notify false. Pictures come only over http or https and within the size limits.
    void addImage(QString id, QUrl url, QPointF position, QSizeF size, QString externalId, qint64 timestamp);
    void addOfficeDocument(QString id, QUrl url, QPointF position, QSizeF size, QString externalId, qint64 timestamp);
    // The largest size of the same aspect ratio within half the visible area, at most
    // 2560 x 1440.
    QSizeF getScaleSize(double width, double height) const;
    // A picture model with a remote url: shown from the image cache, or downloaded first.
    void addImageByModelWithUrl(ImageModel *model, bool markPersisting, bool visible);
    void createOrUpdateImageModel(ImageModel *model, const QString &localPath, bool visible);
    // Applies and drops the pending update queued under the model's external id.
    void attachingImagesUpdate(ImageModel *model, bool &updated, bool &deleted);
    QNetworkAccessManager *networkAccessManager() const { return m_network; }

    // A download body, and a downloaded picture's pixel count, beyond which a picture
    // from a remote party is refused.
    static constexpr qint64 kMaxImageBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMaxImagePixels = 100 * 1000 * 1000;

    // Export and screenshots.
    // Renders the board off screen into a PNG; one export at a time.
    Q_INVOKABLE void saveAsImage(QSize targetSize, QString identifier = QString(), QUrl target = QUrl());
    // Writes the window holding the board to the local file of target.
    Q_INVOKABLE void saveSnapshot(QUrl target);
    void capture(QString filePath);
    // Grabs the screen half a second later and puts the picture on the board, centred;
    // ignored while one runs.
    Q_INVOKABLE void attachDesktopScreenshot();

    // Remote drawing: a remote party's strokes and its live handling of shapes. Ids are
    // uuid texts; ids neither drawn nor registered are ignored. A start whose type has no
    // item keeps no entry.
    void startDrawing(QString id, const VarnixTypes::ShapeType &type, QPointF position, QColor lineColor,
                      int lineWidth, QColor brushColor);
    void addPoint(QString id, const VarnixTypes::ShapeType &type, QPointF point);
    void endDrawing(QString id, const VarnixTypes::ShapeType &type, QPointF point, bool notify);
    void resetDrawing(QString id, const VarnixTypes::ShapeType &type);
    void setExternalId(QString id, QString externalId);
    // The move and transform forms act only on shapes the remote party has locked.
    void moveDrawing(QString id, const VarnixTypes::ShapeType &type, QPointF position);
    void moveGroupedDrawing(const QList<QString> &ids, const VarnixTypes::ShapeType &type, const QPointF &offset);
    void endMoveDrawing(QString id, const VarnixTypes::ShapeType &type, QPointF position);
    void endMoveGroupedDrawing(const QList<QString> &ids, const VarnixTypes::ShapeType &type);
    void sizeDrawing(QString id, const VarnixTypes::ShapeType &type, QSizeF size);
    void transformDrawing(QString id, const VarnixTypes::ShapeType &type, float rotation, float scale);
    void endTransformDrawing(QString id, const VarnixTypes::ShapeType &type, float rotation, float scale);
    void setText(QString id, const VarnixTypes::ShapeType &type, QString text);
    // A shape the local user has selected is first taken from them (Drawed); a second
    // lock locks it.
    void lockShape(QString id);
    void lockShapes(const QList<QString> &ids);
    void unlockShape(QString id);
    void unlockShapes(const QList<QString> &ids);
    // Ends every remote stroke in progress, announced to the listeners.
    void persistRealtimeShapes();
    QStringList remoteDrawings() const { return m_remoteDrawers.keys(); }

    // What the local user does live, told to the real-time listener (nothing without one).
    Q_INVOKABLE void lock(IShape *shape);
    Q_INVOKABLE void unlock(IShape *shape);
    Q_INVOKABLE void updateSize(IShape *shape);
    Q_INVOKABLE void updatePosition(IShape *shape, int x = 0, int y = 0);
    Q_INVOKABLE void endUpdatePosition(IShape *shape);
    Q_INVOKABLE void updateTransformation(IShape *shape);
    Q_INVOKABLE void endTransformation(IShape *shape);
    Q_INVOKABLE void updateText(IShape *shape, const QString &text);
    // The listener hears the current tool's strokes (and those of every later tool).
    void setRealTimeListener(VarnixAPIRealTimeListener *listener);
    VarnixAPIRealTimeListener *realTimeListener() const { return m_realTimeListener; }
    void syncFileSystem() {}

public Q_SLOTS:
    void onCaptureDesktopFinish(bool result, QString filePath);

    void onShapeClicked(IShape *shape);
    void onShapeStateChanged();

public:
    // What the shapes added with addShape report (see ShapeBoard): the reports go to the
    // command facade; a click and a state change count only while the shape is on the
    // board, and a shape that reports its removal is deleted.
    void reportedClick(IShape *shape) override;
    void reportedUpdate(IShape *shape, const QString &shapeId, const ShapeProperties &properties,
                      bool notifyPersistence) override;
    void reportedTransform(IShape *shape, const QString &shapeId, const ShapeTransform &transform,
                          bool notifyPersistence) override;
    void reportedTransforms(IShape *shape, const QList<QUuid> &shapeIds, const QList<ShapeTransform> &transforms,
                           bool notifyPersistence) override;
    void reportedResize(IShape *shape, const QString &shapeId, const ShapeResize &resize,
                      bool notifyPersistence) override;
    void reportedTextChange(IShape *shape, const QString &shapeId, bool notifyPersistence) override;
    void reportedStateChange(IShape *shape) override;
    void reportedRemoval(IShape *shape) override;

public Q_SLOTS:
    void onSelectionChanged(GroupedShapeItem *selection);
    void onParentChanged();
    void onActionStarted();
    void onActionEnded();
    // Resets the current tool and announces the press point times the item's scale.
    void onLongPressed();

Q_SIGNALS:
    void resourcesMonitorChanged();
    void itemCompleted(IShape *shape);
    void screenCaptured(QString filePath, bool done);
    void smoothFactorChanged();
    void lineColorChanged();
    void brushColorChanged();
    void lineWidthChanged();
    void currentShapeChanged();
    void currentTransformChanged();
    void blurContourChanged();
    void dumpFolderChanged();
    void transparentChanged();
    void removeSelection();
    void maxThicknessChanged();
    void minThicknessChanged();
    void flickableChanged(IShape *clickedShape);
    void longPressStarted(QPointF longPressPoint);
    void captureFinished();
    void visibleAreaChanged();
    void pressEvent(QPoint pos);
    void releaseEvent(QPoint pos);
    void selectionChanged(int count);
    void openRubbishBin();
    void closeRubbishBin();
    void textEditorActiveChanged();
    void touchModeChanged();
    void touchActionsChanged();
    void hasSelectedChanged();
    void surfaceReady();
    void surfaceTimerFired();
    void loadImageFinished(QByteArray id);
    void touchEventMeasure(double eps);
    void cpuUsage(double percent);
    void cpuProcessUsage(double percent);
    void memoryProcessUsage(int usage);
    void memoryWarning(bool warning);
    void undoEnabledChanged();
    void redoEnabledChanged();
    void exportedAsImage(QString filePath, QString identifier, int width, int height);
    void actionInProgressChanged();
    void selectingChanged();
    void drawingItemChanged();
    void failWhenLoadingImage();
    void penPressed(QPointF pos);
    void penMoved(QPointF pos);
    void penReleased(QPointF pos);
    void stylusSupportChanged(bool stylusSupport);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void childEvent(QChildEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;

private:
    void setUpInput();
    QPointF mapFromGlobalExact(const QPointF &point) const;
    bool dropsMouseEvent(const QMouseEvent *event) const;
    void armLongPress(const QPointF &point);
    void mousePress(const QPointF &point, bool toTool);
    void mouseMove(const QPointF &point);
    void mouseRelease(const QPointF &point, bool toTool);
    void measureTouchRate(const QTouchEvent *event);

    void createTool();
    void connectTool();
    void connectToolToListener(WhiteboardTool *tool);
    // The five connections of a picture or document item; with the resize and text
    // reports too for addShape.
    void wireItem(IShape *shape, bool resizeAndText);
    // The board stops hearing the shape's clicks and state changes (the connections to
    // the board cut); its other reports still go on.
    void unhear(IShape *shape);
    // Keeps the selected set and hasSelected after a state change of the shape.
    void noteState(IShape *shape);
    // Places a fitted size at the position relative to the visible area.
    QPointF placed(const QPointF &position, const QSizeF &size, bool centerAtPosition) const;
    // A GET through the board's network manager; handler runs once with the reply
    // (finished or aborted), never after the board is gone. A limited request is aborted
    // once its body passes kMaxImageBytes. Returns the reply.
    QNetworkReply *fetch(const QUrl &url, bool limited, std::function<void(QNetworkReply *)> handler);
    // Whether the file's picture, read from its header, is within kMaxImagePixels.
    static bool withinPixelLimit(const QString &fileName);
    // Tells the real-time listener of a removal the local user made.
    void tellRemovedLive(const QUuid &id, bool notify);
    // A picture model's load has ended, however: announced, and the action ended.
    void endLoad(const QByteArray &id);
    IShape *registeredShape(const QString &id) const;
    IShape *lockedShape(const QString &id) const;
    void applyTouchRule();
    MoveTool *moveTool() const;
    // Puts a shape lying on the board itself, which the raster layer paints, on a shelf.
    void shelve(IShape *shape);
    // Unregisters, disconnects, hides and schedules the deletion of an item.
    void dropItem(IShape *shape);
    void countAction(bool inProgress);
    QList<IShape *> queryable() const;

    QMap<QUuid, IShape *> m_shapes;
    // The registered items that show themselves (pictures, texts, notes).
    QSet<IShape *> m_selfShown;
    int m_currentShape;
    DrawingTool *m_eraserTool;
    WhiteboardTool *m_tool = nullptr;
    double m_smoothFactor = 0.9;
    int m_smoothStretchSize = 10;
    int m_smoothBackwardMatch = 2;
    QColor m_lineColor;
    int m_lineWidth = 6;
    QColor m_brushColor;
    bool m_blurContour = false;
    Settings *m_settings = nullptr;
    bool m_transparent = false;
    double m_pageScale;
    QList<WhiteboardPage *> m_pages;
    VarnixAPIImpl *m_api = nullptr;
    bool m_flickable = true;
    QSizeF m_visibleAreaSize{-1, -1};
    QPointF m_visibleAreaPos;
    QMap<QUuid, bool> m_clickedShapes;
    QQuickItem *m_rubbishBin = nullptr;
    bool m_resourcesMonitor = false;
    bool m_textEditorActive = false;
    QVector<QPointer<IShape>> m_drawingItems;
    bool m_hasSelected = false;
    QSet<IShape *> m_selected;
    bool m_touchMode = true;
    bool m_touchActions = true;
    quint16 m_maxDrawings = 10;
    bool m_undoEnabled = false;
    bool m_redoEnabled = false;
    bool m_selecting = false;
    QQuickItem *m_drawingItem = nullptr;
    bool m_stylusSupport = false;
    QHash<QString, ShapeUpdateInfo> m_pendingUpdates;
    int m_actionCount = 0;
    bool m_feedingWhiteboard = false;
    QSet<QString> m_deleteQueue;
    QMap<QString, QJsonDocument> m_updateQueue;
    mutable QMutex m_actionMutex;
    PixelErasableImage *m_layer = nullptr;
    // The shelf that takes the next painted shape.
    QPointer<ShapeShelf> m_shelf;
    // Painted shapes put back on the board itself (out of a group), to be shelved again.
    QVector<QPointer<IShape>> m_unshelved;
    // What shapes taken off the board report to; made when first needed.
    std::unique_ptr<FormerBoard> m_formerBoard;
    QNetworkAccessManager *m_network = nullptr;
    QHash<QString, WhiteboardTool *> m_remoteDrawers;
    VarnixAPIRealTimeListener *m_realTimeListener = nullptr;
    ImageExporter *m_exporter = nullptr;
    QThread *m_captureThread = nullptr;
    bool m_capturing = false;
    // Input state.
    QPointF m_pressPoint;
    QTimer *m_longPressTimer = nullptr;
    EraserTabletFilter *m_eraserFilter = nullptr;
};

Q_DECLARE_METATYPE(WhiteboardCanvas::ShapeUpdateInfo)
