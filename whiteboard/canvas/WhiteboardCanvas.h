#pragma once

#include "whiteboard/canvas/VarnixAPITypes.h"
#include "whiteboard/tools/ToolCanvas.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QUuid>
#include <QVector>

class DrawingTool;
class GroupedShapeItem;
class IShape;
class MoveTool;
class PixelErasableImage;
class ShapeModel;
class VarnixAPIImpl;
class VarnixAPIListener;
class WhiteboardTool;

// The whiteboard: the item on which shapes are shown, and which reports what happens to
// them to its listeners through its command facade. Contacts go to the tool of the
// current shape type; finished strokes and fixed shapes are painted on the raster layer.
// GUI thread.
//
// Input handling comes later: the tools' press, move and release are called directly.
class WhiteboardCanvas : public QQuickItem, public ToolCanvas
{
    Q_OBJECT
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent NOTIFY transparentChanged)
    Q_PROPERTY(int currentShape READ currentShape WRITE setCurrentShape NOTIFY currentShapeChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(bool textEditorActive READ textEditorActive WRITE setTextEditorActive NOTIFY textEditorActiveChanged)
    Q_PROPERTY(bool selecting READ selecting WRITE setSelecting NOTIFY selectingChanged)
    Q_PROPERTY(bool actionInProgress READ actionInProgress NOTIFY actionInProgressChanged)

public:
    explicit WhiteboardCanvas(QQuickItem *parent = nullptr);
    ~WhiteboardCanvas() override;

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    int currentShape() const override { return m_currentShape; }
    // A new type makes a new tool: the old one is reset and deleted.
    void setCurrentShape(int shape);
    QColor lineColor() const override { return m_lineColor; }
    void setLineColor(const QColor &color);
    int lineWidth() const override { return m_lineWidth; }
    void setLineWidth(int width);
    QColor brushColor() const override { return m_brushColor; }
    void setBrushColor(const QColor &color);
    quint16 maxDrawings() const override { return m_maxDrawings; }
    void setMaxDrawings(quint16 count) { m_maxDrawings = count; }

    const double &smoothFactor() const override { return m_smoothFactor; }
    const int &smoothStretchSize() const override { return m_smoothStretchSize; }
    const int &smoothBackwardMatch() const override { return m_smoothBackwardMatch; }
    bool blurContour() const override { return m_blurContour; }

    // The whole canvas until a visible area is set.
    QPointF visibleAreaPos() const override;
    QSizeF visibleAreaSize() const override;
    void setVisibleArea(const QPointF &position, const QSizeF &size);

    bool textEditorActive() const override { return m_textEditorActive; }
    void setTextEditorActive(bool active) override;
    bool selecting() const { return m_selecting; }
    void setSelecting(bool selecting) override;
    bool actionInProgress() const;
    void setActionInProgress(bool inProgress) override;

    IShape *getDrawingItem() override;
    void storeDrawingItem(IShape *item) override;
    // Fills the pool of live-drawing items with count pen items covering the canvas.
    void createCanvasSurface(const int &count);
    // No canvas context is supplied on this platform.
    QQuickItem *getCanvasContext() override { return nullptr; }
    void storeCanvasContext(QQuickItem *) override {}

    QQuickItem *canvasItem() override { return this; }
    WhiteboardTool *currentTool() const { return m_tool; }
    // The tool of a stylus eraser, whatever the current shape.
    DrawingTool *eraserTool() const { return m_eraserTool; }
    PixelErasableImage *rasterLayer() const { return m_layer; }

    VarnixAPIImpl *api() const { return m_api; }

    // The command entry points, forwarded to the facade.
    void addShape(ShapeModel *model, bool notifyPersistence, bool visible);
    void removeShape(const RemoveShapeCommand &command, bool notifyPersistence);

    // Registers an item (a child of this canvas) under its id and reports it when it has
    // content. An id already registered keeps its item (the new one is deleted) unless
    // the registered one was marked removed.
    Q_INVOKABLE void addShape(IShape *shape, bool notify = true) override;
    void addShapeToList(const QByteArray &id, IShape *shape);
    void removeShapeFromList(IShape *shape);
    // Unregisters, hides and deletes the item and reports its removal; null does nothing.
    // Locked and persisting items are only marked removed, a group removes the selection.
    Q_INVOKABLE void deleteItem(IShape *shape, bool notify = true) override;
    void deleteItem(const QUuid &id, bool notify);
    // The same for several items (locked and persisting ones stay), with one report.
    void deleteItems(const QList<IShape *> &shapes, bool notify) override;
    // Removes every registered item.
    Q_INVOKABLE void clean(bool notify = true);

    // The object eraser: deletes what the rectangle's centre hits.
    void removeIntersectingShapes(const QRectF &rect);
    // The movable, unlocked items whose frame meets the rectangle, in registry order.
    QList<IShape *> intersectingShapesAt(const QRectF &rect, bool unused) const override;
    // Marks those items selected and the other candidates drawn.
    void selectIntersectingShapes(const QRectF &rect, bool unused) override;
    void removeCurrentSelection();
    bool currentSelectionInProgress() const;
    void unlockShape(const QString &id);
    void sortShapes();

    Q_INVOKABLE IShape *getShape(const QUuid &id) const;
    Q_INVOKABLE int getShapesNumber() const { return m_shapes.size(); }
    // Every registered item, in id order.
    QList<IShape *> shapes() const { return m_shapes.values(); }

    // Connects the facade's result signals to the listener's slots (twice for a listener
    // added twice).
    void addListener(VarnixAPIListener *listener);
    void removeListener(VarnixAPIListener *listener);
    // Disconnects every receiver of the facade's signals.
    void clearListeners();

public Q_SLOTS:
    void onActionStarted();
    void onActionEnded();
    void onSelectionChanged(GroupedShapeItem *group);
    void shapeClicked(IShape *shape);
    void shapeReleased(IShape *shape);

Q_SIGNALS:
    void transparentChanged();
    void currentShapeChanged();
    void lineColorChanged();
    void lineWidthChanged();
    void brushColorChanged();
    void textEditorActiveChanged();
    void selectingChanged();
    void actionInProgressChanged();
    void removeSelection();

private:
    void createTool();
    MoveTool *moveTool() const;
    // Takes the item off the board without reporting it.
    void dropItem(IShape *shape);
    void countAction(bool inProgress);
    QList<IShape *> selectionCandidates() const;

    QMap<QUuid, IShape *> m_shapes;
    VarnixAPIImpl *m_api;
    PixelErasableImage *m_layer;
    WhiteboardTool *m_tool = nullptr;
    DrawingTool *m_eraserTool;
    QVector<QPointer<IShape>> m_drawingItems;
    bool m_transparent = false;
    int m_currentShape;
    QColor m_lineColor;
    int m_lineWidth = 6;
    QColor m_brushColor;
    quint16 m_maxDrawings = 10;
    double m_smoothFactor = 0.9;
    int m_smoothStretchSize = 10;
    int m_smoothBackwardMatch = 2;
    bool m_blurContour = false;
    QPointF m_visibleAreaPos;
    QSizeF m_visibleAreaSize;
    bool m_visibleAreaSet = false;
    bool m_textEditorActive = false;
    bool m_selecting = false;
    mutable QMutex m_actionMutex;
    int m_actionCount = 0;
};
