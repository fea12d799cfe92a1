#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

class IShape;
class QQuickItem;

// What the tools need of the board they work on. The board (WhiteboardCanvas) creates
// its tools, so the tools see it only through this interface.
class ToolCanvas
{
public:
    virtual ~ToolCanvas() = default;

    // The board item itself: the parent item of new shapes, and what takes the focus.
    virtual QQuickItem *canvasItem() = 0;

    virtual int currentShape() const = 0;
    virtual quint16 maxDrawings() const = 0;

    virtual const double &smoothFactor() const = 0;
    virtual const int &smoothStretchSize() const = 0;
    virtual const int &smoothBackwardMatch() const = 0;
    virtual bool blurContour() const = 0;
    virtual QColor lineColor() const = 0;
    virtual int lineWidth() const = 0;
    virtual QColor brushColor() const = 0;

    // Where new shapes are drawn: the board's visible area, or the whole board while none
    // is set.
    virtual QPointF drawingAreaPos() const = 0;
    virtual QSizeF drawingAreaSize() const = 0;

    // Items that show a stroke while it is drawn; null when none is pooled.
    virtual IShape *getDrawingItem() = 0;
    virtual void storeDrawingItem(IShape *item) = 0;
    virtual QQuickItem *getCanvasContext() = 0;
    virtual void storeCanvasContext(QQuickItem *context) = 0;

    // Takes over a finished shape.
    virtual void addShape(IShape *shape, bool notify) = 0;
    virtual void deleteItem(IShape *shape, bool notify) = 0;
    virtual void deleteItems(const QList<IShape *> &shapes, bool notify) = 0;

    virtual bool textEditorActive() const = 0;
    virtual void setTextEditorActive(bool active) = 0;
    virtual void setActionInProgress(bool inProgress) = 0;
    virtual void setSelecting(bool selecting) = 0;

    virtual QList<IShape *> intersectingShapesAt(const QRectF &rect, bool unused) const = 0;
    virtual void selectIntersectingShapes(const QRectF &rect, bool unused) = 0;
};
