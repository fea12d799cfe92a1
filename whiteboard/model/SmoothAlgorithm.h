#pragma once

#include <QObject>
#include <QPointF>
#include <QQuickItem>

class QPainterPath;
class QSGGeometryNode;
class QSGNode;

// What the smoothing asks of the pen item it builds scene-graph nodes for. The pen item
// implements it; the model side cannot know the item classes.
class SmoothingTarget
{
public:
    virtual ~SmoothingTarget() = default;

    // The stroke is finished (state Drawed).
    virtual bool strokeFinished() = 0;
    // Alpha of the stroke's line colour: opaque strokes get round caps and joins.
    virtual int strokeAlpha() = 0;
    // The stroke of path in the item's colours and width, into node or a new node.
    virtual QSGGeometryNode *strokeNode(const QPainterPath &path, QSGGeometryNode *node, bool round) = 0;
};

// Turns the input points of a pen stroke into a smooth painter path while it is drawn
// and builds the stroke's scene-graph geometry.
class SmoothAlgorithm : public QObject
{
    Q_OBJECT

public:
    explicit SmoothAlgorithm(QObject *parent = nullptr);

    virtual void setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch);
    // point in board coordinates; origin is the pen item's position.
    virtual void addPoint(const QPointF &point, const QPointF &origin) = 0;
    // Writes the whole stroke, relative to origin, into path when a point came since the
    // last call, and tells whether it did.
    virtual bool getPainterPath(QPainterPath &path, const QPointF &origin) = 0;
    virtual void paintOnContext(QQuickItem *context) = 0;
    virtual void endShape() = 0;
    // Render thread, GUI thread blocked. Returns the node the item shows.
    virtual QSGNode *updatePaintNode(SmoothingTarget *item, QSGNode *node, QQuickItem::UpdatePaintNodeData *data) = 0;
    virtual void clear() = 0;
    virtual void translate(const double &dx, const double &dy);
    virtual void scale(const double &factor);
};
