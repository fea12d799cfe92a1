#pragma once

#include "whiteboard/items/Shape.h"
#include "whiteboard/model/FixedShapeModel.h"

#include <QPainterPath>

#include <functional>

// The items of shapes dragged from a start point to an end point. Points and rectangles
// here are in the item's own coordinates, where the model's end points live.

// Point input and validity from the end points.
class FixedShape : public Shape<FixedShapeModel>
{
public:
    FixedShape(QQuickItem *parent, FixedShapeModel *model);

    void addPoint(const QPointF &point) override;
    void setConnections() override;
    // Invalid while the end has not moved away from the start.
    bool isValid() const override;

protected:
    // The hit square: the 72-unit square for a press (size -1), else one of side size.
    QRectF hitSquare(const QPointF &point, int size) const;
    // Both end points are set and finite: there is something to draw.
    bool hasEndPoints() const;
    // The path that build makes from the start and end points, stroked into old (or a
    // new node); no node while there is nothing to draw.
    QSGNode *strokeLeaf(QSGNode *old,
                        const std::function<void(QPainterPath &path, const QPointF &start, const QPointF &end)> &build);
};

class FixedShapeItem : public FixedShape
{
public:
    using FixedShape::FixedShape;
};

// A line: hit near the points of a walk in unit steps from start to end.
class LineShapeItem : public FixedShapeItem
{
public:
    LineShapeItem(QQuickItem *parent, FixedShapeModel *model);

    void initModel() override;
    bool isInHitArea(const QPointF &point, int size = -1) override;
    void updateAfterTransform() override;
    void createSelectionPath();

protected:
    QPainterPath m_selectionPath;
};

// The line's drawing leaf.
class LineItem : public LineShapeItem
{
public:
    explicit LineItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// A line with a head at its end.
class ArrowShapeItem : public LineItem
{
public:
    ArrowShapeItem(QQuickItem *parent, FixedShapeModel *model);

    void initModel() override;
    // Appends the head: a closed equilateral triangle with its tip at the end point and
    // sides of line width + 10. An arrow of no length has no head.
    void _createPath(QPainterPath &path) const;
};

// An ellipse: a filled one is hit anywhere inside, a hollow one near its outline.
class EllipseShapeItem : public FixedShapeItem
{
public:
    EllipseShapeItem(QQuickItem *parent, FixedShapeModel *model);

    void initModel() override;
    bool isInHitArea(const QPointF &point, int size = -1) override;
    void updateAfterTransform() override;
    // The outline as a polyline with a point about every 2 pi units.
    void createSelectionPath();
    static QPointF getPoint(double angle, const QPointF &centre, double rx, double ry);

protected:
    bool isInHitFilledArea(const QRectF &square);
    bool isInHitHollowArea(const QRectF &square);
    bool filled();
    QRectF ellipseRect() const;

    QPainterPath m_selectionPath;
};

// A rectangle: a filled one is hit anywhere inside, a hollow one on its outline.
class RectangleShapeItem : public FixedShapeItem
{
    Q_OBJECT

public:
    RectangleShapeItem(QQuickItem *parent, FixedShapeModel *model);

    void initModel() override;
    bool isInHitArea(const QPointF &point, int size = -1) override;
};
