/*
 * Turns a drag across the board into a frame with two end points inside it, and carries those
 * points through scaling, storage and comparison. Board points go to the frame creator, which
 * keeps the first as the start and recomputes position, size and both end points for each point it
 * receives. The overrides run the base class's part first and then treat the two points. Loading
 * writes the points directly, while dragging and scaling use the setters, which signal changes.
 */
#include "whiteboard/model/FixedShapeModel.h"

#include "whiteboard/model/Varnix.h"
#include "whiteboard/model/VarnixGeometry.h"

#include <QJsonObject>

#include <cmath>

namespace {
constexpr double FRAME_MARGIN = 36;
constexpr double MAX_EXTENT_X = 2560;
constexpr double MAX_EXTENT_Y = 1440;

// The end coordinate, at most limit away from the start, towards the point.
double limited(double start, double point, double limit)
{
    // With limit 2560 and start 100, a point at 3000 is 2900 away and yields 2660; one at -3000
    // yields -2460. Each axis is limited separately.
    if (std::abs(point - start) <= limit)
        return point;
    return point < start ? start - limit : start + limit;
}
} // namespace

ShapeFrameCreator::ShapeFrameCreator(FixedShapeModel *model)
    : QObject(model)
    , m_startPoint(Varnix::UNSET, Varnix::UNSET)
    , m_model(model)
{
}

void ShapeFrameCreator::addPoint(const QPointF &point)
{
    // The start is never cleared, so one creator serves one drag. A first point alone gives a
    // frame of 72 x 72 with both ends at (36, 36).
    if (ShapeModel::isUnset(m_startPoint))
        m_startPoint = point;
    const QPointF end(limited(m_startPoint.x(), point.x(), MAX_EXTENT_X),
                      limited(m_startPoint.y(), point.y(), MAX_EXTENT_Y));
    // The smaller coordinates give the corner whichever way the drag goes: from (100, 100) to
    // (300, 50) the position is (64, 14) and the size 272 x 122.
    const QPointF position(std::min(m_startPoint.x(), end.x()) - FRAME_MARGIN,
                           std::min(m_startPoint.y(), end.y()) - FRAME_MARGIN);
    m_model->setPosition(position);
    m_model->setSize(QSizeF(std::abs(m_startPoint.x() - end.x()) + 2 * FRAME_MARGIN,
                            std::abs(m_startPoint.y() - end.y()) + 2 * FRAME_MARGIN));
    // Subtracting the position moves board points into the frame: in that example the start
    // becomes (36, 86) and the end (236, 36).
    m_model->setStartPoint(m_startPoint - position);
    m_model->setEndPoint(end - position);
}

const QString FixedShapeModel::START_POINT_KEY = QStringLiteral("startPoint");
const QString FixedShapeModel::START_POINT_X_KEY = QStringLiteral("x");
const QString FixedShapeModel::START_POINT_Y_KEY = QStringLiteral("y");
const QString FixedShapeModel::END_POINT_KEY = QStringLiteral("endPoint");
const QString FixedShapeModel::END_POINT_X_KEY = QStringLiteral("x");
const QString FixedShapeModel::END_POINT_Y_KEY = QStringLiteral("y");

// The frame creator is both a member and a QObject child of this model. Members are destroyed
// before the QObject base, so it has left the child list before that base deletes its children.
FixedShapeModel::FixedShapeModel(QObject *parent)
    : ShapeModel(parent)
    , m_startPoint(Varnix::UNSET, Varnix::UNSET)
    , m_endPoint(Varnix::UNSET, Varnix::UNSET)
    , m_frameCreator(this)
{
}

void FixedShapeModel::setStartPoint(const QPointF &point)
{
    // A point equal within rounding is dropped, so listeners are not woken for nothing.
    if (varnixgeometry::fuzzyEqual(m_startPoint, point))
        return;
    m_startPoint = point;
    Q_EMIT startPointChanged();
}

void FixedShapeModel::setEndPoint(const QPointF &point)
{
    if (varnixgeometry::fuzzyEqual(m_endPoint, point))
        return;
    m_endPoint = point;
    Q_EMIT endPointChanged();
}

void FixedShapeModel::addPoint(const QPointF &point)
{
    m_frameCreator.addPoint(point);
}

// fromMap() and fromJson() fill the points without signals; this announces both, changed or not.
void FixedShapeModel::binded()
{
    ShapeModel::binded();
    Q_EMIT startPointChanged();
    Q_EMIT endPointChanged();
}

void FixedShapeModel::scale(const double &factor, bool keepPosition)
{
    // Tested before anything is changed, so a refused factor leaves position, size and points
    // consistent with each other.
    if (!scalesUsably(factor, keepPosition))
        return;
    ShapeModel::scale(factor, keepPosition);
    // The marker for an unset point must not be multiplied. A set point (36, 86) at factor 2
    // becomes (72, 172).
    if (!isUnset(m_startPoint))
        setStartPoint(m_startPoint * factor);
    if (!isUnset(m_endPoint))
        setEndPoint(m_endPoint * factor);
}

// Unset points pass because scale() skips them; the two functions must keep the same exception.
bool FixedShapeModel::scalesUsably(double factor, bool keepPosition) const
{
    const auto usable = [factor](const QPointF &point) { return isUnset(point) || usablePoint(point * factor); };
    return ShapeModel::scalesUsably(factor, keepPosition) && usable(m_startPoint) && usable(m_endPoint);
}

void FixedShapeModel::asMap(QVariantMap &map) const
{
    ShapeModel::asMap(map);
    map.insert(START_POINT_KEY, m_startPoint);
    map.insert(END_POINT_KEY, m_endPoint);
}

// A key absent from the map keeps the present point. ok is left to the base class.
void FixedShapeModel::fromMap(const QVariantMap &map, bool *ok)
{
    ShapeModel::fromMap(map, ok);
    m_startPoint = map.value(START_POINT_KEY, m_startPoint).toPointF();
    m_endPoint = map.value(END_POINT_KEY, m_endPoint).toPointF();
}

void FixedShapeModel::asJson(QJsonObject &json) const
{
    ShapeModel::asJson(json);
    json.insert(START_POINT_KEY, pointToJson(m_startPoint));
    json.insert(END_POINT_KEY, pointToJson(m_endPoint));
}

void FixedShapeModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    m_startPoint = pointFromJson(json.value(START_POINT_KEY));
    m_endPoint = pointFromJson(json.value(END_POINT_KEY));
}

// reason may be null. The text here is written only when the base checks pass and an end point
// fails.
bool FixedShapeModel::isUsable(QString *reason) const
{
    if (!ShapeModel::isUsable(reason))
        return false;
    if (usablePoint(m_startPoint) && usablePoint(m_endPoint))
        return true;
    if (reason)
        *reason = QStringLiteral("end point out of range");
    return false;
}

bool FixedShapeModel::operator==(const FixedShapeModel &other) const
{
    // Points are compared with a tolerance, so tiny rounding differences do not make two shapes
    // unequal.
    return sameShape(other) && varnixgeometry::fuzzyEqual(m_startPoint, other.m_startPoint)
        && varnixgeometry::fuzzyEqual(m_endPoint, other.m_endPoint);
}

// This class and the three below add only their type; dragging, scaling and storage are shared.
RectangleModel::RectangleModel()
{
    setType(VarnixTypes::Rectangle);
}

EllipseModel::EllipseModel()
{
    setType(VarnixTypes::Ellipse);
}

LineModel::LineModel()
{
    setType(VarnixTypes::Line);
}

ArrowModel::ArrowModel()
{
    setType(VarnixTypes::Arrow);
}
