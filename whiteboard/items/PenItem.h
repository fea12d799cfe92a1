#pragma once

#include "whiteboard/items/PenShapeItem.h"
#include "whiteboard/model/SmoothAlgorithm.h"

#include <QPointer>

// The live pen stroke: points go to its model, and the model's smoothing builds the
// stroke's scene-graph nodes. Its frame stays where the drawing tool put it while the
// stroke is drawn, so it is always valid.
class PenItem : public PenShapeItem, public SmoothingTarget
{
    Q_OBJECT

public:
    explicit PenItem(QQuickItem *parent = nullptr, PenModel *model = nullptr);

    // Ignores a point equal to the previous one (the very first is always taken).
    void addPoint(const QPointF &point) override;
    // Gives a short stroke its dot, the stroke its frame from all points, then
    // raises shapeEnded().
    void endShape() override;
    // A companion item that shows the stroke while it is drawn; points reach this
    // item's model as well.
    void setRenderShape(IShape *shape) override;
    // Returns the companion and forgets it.
    IShape *renderShape() override;
    // Empties the model for a new stroke.
    void cleanShape() override;
    void modelChanged(Change change) override;
    void modelTranslated(double dx, double dy) override;

    bool strokeFinished() override;
    int strokeAlpha() override;
    QSGGeometryNode *strokeNode(const QPainterPath &path, QSGGeometryNode *node, bool round) override;

protected:
    // A hidden stroke (the raster layer paints the finished ones) builds no geometry;
    // it is built when the item is shown again.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QPointer<IShape> m_renderShape;
    // The smallest normal float marks that no point has come yet.
    QPointF m_lastPoint;
};
