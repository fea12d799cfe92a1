#pragma once

#include "whiteboard/model/SmoothAlgorithm.h"

#include <QPainterPath>
#include <QVector>

// Midpoint smoothing of a pen stroke: quadratic curves through the midpoints of
// consecutive input points, with the points as control points. The whole stroke is kept
// in board coordinates; the scene-graph geometry is built in segments of 50 points, so
// each frame restrokes only the segment being drawn. The segment nodes form a chain
// (each the first child of the one before) under the root node that the item shows.
//
// It also carries a Douglas-Peucker simplifier and a rebuild of the stroke from the
// simplified points, which nothing calls at present.
//
// GUI thread, apart from updatePaintNode (render thread, GUI thread blocked).
class NoiseReductionSmooth : public SmoothAlgorithm
{
    Q_OBJECT

public:
    // Input points per scene-graph segment.
    static constexpr int SEGMENT_POINTS = 50;

    explicit NoiseReductionSmooth(QObject *parent = nullptr);

    void setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch) override;
    void addPoint(const QPointF &point, const QPointF &origin) override;
    bool getPainterPath(QPainterPath &path, const QPointF &origin) override;
    void paintOnContext(QQuickItem *context) override;
    void endShape() override;
    QSGNode *updatePaintNode(SmoothingTarget *item, QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;
    // Back to a new stroke: points, paths, segments and the settings' defaults. The
    // nodes of the old stroke are dropped at the next update.
    void clear() override;
    void translate(const double &dx, const double &dy) override;
    void scale(const double &factor) override;

    // For inspection: the stroke in board coordinates, the segment being drawn and the
    // finished ones in item coordinates, and the index of the point whose curve the
    // segment receives next.
    const QPainterPath &strokePath() const { return m_strokePath; }
    const QPainterPath &segmentPath() const { return m_segmentPath; }
    const QVector<QPainterPath> &finishedSegments() const { return m_finishedSegments; }
    int currentIndex() const { return m_currentIndex; }
    const QVector<QPointF> &points() const { return m_points; }

protected:
    // The simplifier and the rebuild from its points (not called by the drawing).
    void _douglasPeuckerReduction(double tolerance);
    void _douglasPeuckerReduction(int first, int last, double tolerance, QVector<int> &keep) const;
    static double _perpendicularDistance(const QPointF &p1, const QPointF &p2, const QPointF &p);
    void _getQuadCurveControlPoints();
    void _calcQuadBezierPoints();
    void _calcPainterPath(const QPointF &origin);
    void _calcLastPainterPath(const QPointF &origin);
    void _simplification();
    bool _mustCalcLastPath() const;
    static QSGNode *_getDeeperNode(QSGNode *node);

    QVector<QPointF> m_points;
    QVector<QPointF> m_reducedPoints;
    QVector<QPointF> m_controlPoints;
    QVector<QPointF> m_endPoints;
    double m_smoothFactor = 0.9;
    int m_stretchSize = 10;
    int m_backwardMatch = 2;
    int m_processedCount = 0;
    int m_currentIndex = 0;
    bool m_curvesComputed = false;
    int m_lastKeptIndex = 0;

private:
    bool _addPoint(const QPointF &point);
    void _calcCurrentPainterPath(const QPointF &origin);
    void _clear();
    // Strokes the segments into the chain of nodes, making the nodes that are missing:
    // every segment, or only those from the newest node on.
    void strokeSegments(SmoothingTarget *item, bool round, bool all);

    QPainterPath m_strokePath;
    QPainterPath m_segmentPath;
    QVector<QPainterPath> m_finishedSegments;
    bool m_pathDelivered = false;
    bool m_newSegmentPending = true;
    // Segments were moved or scaled: every node needs its stroke again.
    bool m_restrokeAll = false;
    // The chain, root first; the scene graph owns the nodes.
    QVector<QSGGeometryNode *> m_nodes;
};
