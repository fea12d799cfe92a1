#pragma once

#include "whiteboard/items/Shape.h"
#include "whiteboard/model/PenModel.h"

// The item of a pen, highlighter or eraser stroke: its hit squares and validity.
class PenShapeItem : public Shape<PenModel>
{
    Q_OBJECT

public:
    explicit PenShapeItem(QQuickItem *parent = nullptr, PenModel *model = nullptr);

    void initModel() override;
    // A stroke whose frame may grow needs a point; one with a fixed frame is always valid.
    bool isValid() const override;
    // Hit where the square around point covers a point of the path's polygon (its
    // elements, curve control points included), sampled along segments longer than
    // the square. While selected: anywhere in the bounding rectangle.
    bool isInHitArea(const QPointF &point, int size = -1) override;

    // The press square: half side line width + 10.
    QRectF pressArea(const QPointF &point) const;
    // The eraser's square: half side size + 10.
    QRectF pressArea(const QPointF &point, int size) const;

    Q_INVOKABLE void emitShapeEnded();

protected:
    QRectF squareAround(const QPointF &point, int width) const;

    const double m_hitTolerance = 10.0;
    bool m_resizeAllowed = true;
};
