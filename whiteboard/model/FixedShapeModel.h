#pragma once

#include "whiteboard/model/ShapeModel.h"

#include <QObject>
#include <QPointF>

class FixedShapeModel;

// Frames a shape dragged from a start point to an end point: the rectangle between the
// two, widened by 36 on each side, the end kept within 2560 x 1440 of the start.
// Points are in board coordinates.
class ShapeFrameCreator : public QObject
{
    Q_OBJECT

public:
    explicit ShapeFrameCreator(FixedShapeModel *model);

    void addPoint(const QPointF &point);

private:
    QPointF m_startPoint;
    FixedShapeModel *m_model;
};

// A shape drawn by dragging: rectangle, ellipse, line or arrow (and the selection
// group's frame). Its start and end points live in the shape's own frame.
class FixedShapeModel : public ShapeModel
{
    Q_OBJECT

public:
    static const QString START_POINT_KEY;
    static const QString START_POINT_X_KEY;
    static const QString START_POINT_Y_KEY;
    static const QString END_POINT_KEY;
    static const QString END_POINT_X_KEY;
    static const QString END_POINT_Y_KEY;

    explicit FixedShapeModel(QObject *parent = nullptr);

    QPointF startPoint() const { return m_startPoint; }
    void setStartPoint(const QPointF &point);
    QPointF endPoint() const { return m_endPoint; }
    void setEndPoint(const QPointF &point);

    // A board point; the frame creator sets the end points, position and size.
    void addPoint(const QPointF &point) override;
    void binded() override;
    // The base scaling, then both end points scaled about the shape's origin (points not
    // yet set stay unset, as in the selection group's frame).
    void scale(const double &factor, bool keepPosition) override;
    // The base checks, and both end points within the bounds once scaled.
    bool scalesUsably(double factor, bool keepPosition) const override;
    void asMap(QVariantMap &map) const override;
    void fromMap(const QVariantMap &map, bool *ok = nullptr) override;
    void asJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    // The base checks, and both end points within the same bounds.
    bool isUsable(QString *reason = nullptr) const override;

    // Unlike the base, the creation date is not compared.
    bool operator==(const FixedShapeModel &other) const;
    bool operator!=(const FixedShapeModel &other) const { return !(*this == other); }

Q_SIGNALS:
    void startPointChanged();
    void endPointChanged();

private:
    QPointF m_startPoint;
    QPointF m_endPoint;
    ShapeFrameCreator m_frameCreator;
};

class RectangleModel : public FixedShapeModel
{
public:
    RectangleModel();
};

class EllipseModel : public FixedShapeModel
{
public:
    EllipseModel();
};

class LineModel : public FixedShapeModel
{
public:
    LineModel();
};

class ArrowModel : public FixedShapeModel
{
public:
    ArrowModel();
};

Q_DECLARE_METATYPE(FixedShapeModel *)
