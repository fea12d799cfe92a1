#pragma once

#include "whiteboard/model/ShapeModel.h"

#include <QMutex>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

class PenModel;
class SmoothAlgorithm;

// Frames a pen stroke: the bounds of its points widened by 27 times the scale. With
// growth on, a point outside the current frame also enlarges it by 500 at once.
class PenFrameCreator : public QObject
{
    Q_OBJECT

public:
    explicit PenFrameCreator(PenModel *model);

    // point in board coordinates. changed tells whether the frame grew.
    void addPoint(const QPointF &point, bool grow, bool &changed);
    // Position and size from the bounds; the stroke's paths move with the frame so that
    // the stroke keeps its place on the board. Nothing happens before the first point.
    void setCalculatedFrame();
    void reset();

private:
    QPointF m_topLeft;
    QPointF m_bottomRight;
    PenModel *m_model;
};

// The painter path of a stroke with a lock of its own: the drawing side may read it
// while points are added. Each drawing or reading operation locks for its duration.
class QPainterPathContainer
{
public:
    QPainterPathContainer();

    void moveTo(const QPointF &point);
    void lineTo(const QPointF &point);
    void quadTo(const QPointF &control, const QPointF &end);
    void cubicTo(const QPointF &control1, const QPointF &control2, const QPointF &end);
    void translate(double dx, double dy);
    bool isEmpty() const;
    int elementCount() const;
    QPainterPath::Element elementAt(int index) const;
    void setElementPositionAt(int index, double x, double y);

    // The path itself, without the lock.
    QPainterPath &painterPath() { return m_path; }
    const QPainterPath &painterPath() const { return m_path; }
    void setPainterPath(const QPainterPath &path);
    bool initialized() const { return m_initialized; }
    void setInitialized(bool initialized) { m_initialized = initialized; }
    // Empty and not initialized.
    void reset();

private:
    QPainterPath m_path;
    mutable QMutex m_mutex;
    bool m_initialized = false;
};

// A pen, highlighter or eraser stroke: every input point (board coordinates), the
// stroke's painter path relative to the position, and the smoothing that turns the
// points into curves and scene-graph geometry. Also what a stroke received from
// another participant is rebuilt into.
class PenModel : public ShapeModel
{
    Q_OBJECT

public:
    static const QString POINTS_KEY;
    static const QString POINT_X_KEY;
    static const QString POINT_Y_KEY;

    // Every algorithm id gives the midpoint smoothing, the only one there is.
    explicit PenModel(const VarnixTypes::SmoothAlgorithm &algorithm = VarnixTypes::NoiseReductionSmooth);
    // A stroke to be read whole (fromParts()), which reserves no room for points to come.
    enum ReadWhole { ReadWholeStroke };
    explicit PenModel(ReadWhole);
    ~PenModel() override;

    const QVector<QPointF> &points() const { return m_points; }
    void reservePointsSize(int size);

    void addPoint(const QPointF &point) override;
    // The path after bringing the smoothed path and the frame up to date.
    QPainterPathContainer &path();
    // The path as path() gives it, without keeping it: a stroke that let its path go
    // builds it afresh from its points.
    QPainterPath currentPath();
    // Where currentPath() lies (its control points' bounds), in the item's frame; a
    // stroke that let its path go tells it from its points, without building the path.
    QRectF currentPathBounds();
    // The part of currentPath() that may paint within the area for a pen reaching that
    // far beyond its path: a stroke that let its path go builds only the segments whose
    // control points come that near the area, each run of them a subpath (the same
    // segments, to the last bit, as in the whole path); any other stroke gives its whole
    // path.
    QPainterPath currentPathNear(const QRectF &area, qreal reach);
    // A finished stroke lets go of what only drawing it needs: the smoothing with its
    // paths and scene-graph nodes, the path, the spare room for more points. It keeps its
    // points and where its path lies relative to them, and builds the rest again when it
    // is asked for. A stroke of fewer than three points, or whose path is not the one its
    // points give (read from the map form, or scaled before it was first shown), keeps
    // everything. Brings the path and frame up to date first, as path() does.
    void release();
    bool released() const { return m_released; }
    // A stroke of one or two points gets a line one unit long at its last point, so
    // that a tap shows, once until its path changes; true for strokes of fewer than
    // three points.
    bool drawPoint();
    void setCalculatedFrame();

    QPointF positionDiff() const { return m_positionDiff; }
    void setPositionDiff(const QPointF &difference) { m_positionDiff = difference; }
    // Moves the stroke's paths (not its board points); the frame creator calls it when
    // the frame moves.
    void translate(const double &dx, const double &dy);
    // Empty again, ready to carry a new stroke.
    void reset();

    void setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch) override;
    // Made again, from the points, for a stroke that let it go.
    SmoothAlgorithm *smoothAlgorithm() const;
    void setSmoothAlgorithm(SmoothAlgorithm *algorithm);

    // The frame stays fixed while points come: the flag is false for the model's
    // whole life, and the setter leaves it so.
    bool allowResize() const { return m_allowResize; }
    void setAllowResize(bool) {}
    bool resized() const { return m_resized; }
    void setResized(bool resized) { m_resized = resized; }
    bool painterPathInitialized() const { return m_path.initialized(); }
    QPainterPath tail() const { return m_tail; }

    void binded() override;
    void scale(const double &factor, bool keepPosition) override;
    void asMap(QVariantMap &map) const override;
    void fromMap(const QVariantMap &map, bool *ok = nullptr) override;
    void asJson(QJsonObject &json) const override;
    // Replays the points as if they were drawn; the position stays where the JSON puts
    // it and positionDiff() tells how far the frame moved it.
    void fromJson(const QJsonObject &json) override;
    // The same, for a JSON form whose points were read apart (from another encoding of
    // it): members holds what the other keys give. Released, the stroke is left as
    // release() would leave it once read, without ever making what release() lets go.
    void fromParts(const JsonMembers &members, const QVector<QPointF> &points, bool released = false);
    // The base checks, and every point within the same bounds (once scaled).
    bool scalesUsably(double factor, bool keepPosition) const override;
    bool isUsable(QString *reason = nullptr) const override;

    bool operator==(PenModel &other);
    bool operator!=(PenModel &other) { return !(*this == other); }

Q_SIGNALS:
    void pointsChanged(QPointF point);
    void translated(double offsetX, double offsetY);

private:
    // The smoothed path of the points, moved by the path's offset.
    QPainterPath pathFromPoints() const;
    // Takes back what release() let go.
    void restore();

    QPainterPathContainer m_path;
    QPointF m_pathOrigin{-1, -1};
    QVector<QPointF> m_points;
    QPainterPath m_tail;
    PenFrameCreator m_frameCreator;
    SmoothAlgorithm *m_smoothAlgorithm = nullptr;
    bool m_allowResize = false;
    QPointF m_positionDiff;
    bool m_resized = false;
    // Set when the JSON held a point no stroke can have; its points were not replayed.
    QString m_unusablePoints;
    // The short stroke's dot is on the path as it stands.
    bool m_dotDrawn = false;
    // Where the path lies: the smoothed path of the points moved by this offset, from
    // the moment the smoothing hands its path over (until then, or once the map form
    // set a path, the path is no function of the points).
    QPointF m_pathOffset;
    bool m_pathFollowsPoints = false;
    // What release() let go; the smoothing's settings, to make it again.
    bool m_released = false;
    double m_smoothFactor = 0.9;
    int m_stretchSize = 10;
    int m_backwardMatch = 2;
};

Q_DECLARE_METATYPE(PenModel *)
