/*
 * Draws and hit-tests shapes that are defined by a start and an end point: line, arrow, ellipse
 * and rectangle. A change of either point in the model asks for a repaint, and strokeLeaf turns
 * the points into a scene graph node. Hit tests lay a square around the pressed point; line and
 * ellipse compare it with m_selectionPath, which is built when first needed and rebuilt by
 * updateAfterTransform, while the rectangle works from the end points directly.
 */
#include "whiteboard/items/FixedShapeItems.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// Selection paths never hold more points than this.
constexpr double MAX_WALK_POINTS = 4e6;
} // namespace

FixedShape::FixedShape(QQuickItem *parent, FixedShapeModel *model)
    : Shape<FixedShapeModel>(parent, model)
{
}

void FixedShape::addPoint(const QPointF &point)
{
    if (m_model)
        m_model->addPoint(point);
}

// Unique connections let this run again on the same model without doubling the repaint requests.
void FixedShape::setConnections()
{
    Shape<FixedShapeModel>::setConnections();
    if (!m_model)
        return;
    // The leaves draw from the end points.
    connect(m_model, &FixedShapeModel::startPointChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    connect(m_model, &FixedShapeModel::endPointChanged, this, &QQuickItem::update, Qt::UniqueConnection);
}

bool FixedShape::isValid() const
{
    return m_model && !varnixgeometry::fuzzyEqual(m_model->startPoint(), m_model->endPoint());
}

QRectF FixedShape::hitSquare(const QPointF &point, int size) const
{
    return size == -1 ? pressArea(point) : pressArea(point, size);
}

bool FixedShape::hasEndPoints() const
{
    if (!m_model)
        return false;
    // A point counts as unset only when both coordinates hold the marker; NaN and infinity are
    // refused as well, so no path is built from them.
    const auto set = [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y()) && p != QPointF(Varnix::UNSET, Varnix::UNSET);
    };
    return set(m_model->startPoint()) && set(m_model->endPoint());
}

QSGNode *FixedShape::strokeLeaf(
    QSGNode *old, const std::function<void(QPainterPath &path, const QPointF &start, const QPointF &end)> &build)
{
    // The old node belongs to the item at this point: returning null without deleting it would
    // leak it.
    if (!hasEndPoints()) {
        delete old;
        return nullptr;
    }
    QPainterPath path;
    build(path, m_model->startPoint(), m_model->endPoint());
    return createNodeFromPath(path, static_cast<QSGGeometryNode *>(old), true);
}

LineShapeItem::LineShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : FixedShapeItem(parent, model)
{
    setMovable(false);
}

void LineShapeItem::initModel()
{
    if (!m_model)
        m_model = new LineModel;
}

void LineShapeItem::createSelectionPath()
{
    m_selectionPath = QPainterPath();
    if (!m_model)
        return;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    m_selectionPath.moveTo(start);
    // The longer axis counts the steps: (0,0) to (4,2) has length 4 and step (1,0.5), giving
    // (0,0), (1,0.5), (2,1), (3,1.5) and (4,2).
    const double length = std::max(std::abs(start.x() - end.x()), std::abs(start.y() - end.y()));
    // A line of no length is its start alone.
    if (!(length > 0) || !std::isfinite(length))
        return;
    // Unit steps along the longer axis (longer ones on a line beyond any board), and
    // the end itself last.
    const int steps = int(std::min(std::ceil(length), MAX_WALK_POINTS));
    const QPointF step = (end - start) / (length > MAX_WALK_POINTS ? double(steps) : length);
    for (int i = 1; i < steps; ++i)
        m_selectionPath.lineTo(start + step * i);
    m_selectionPath.lineTo(end);
}

bool LineShapeItem::isInHitArea(const QPointF &point, int size)
{
    if (currentState() == VarnixTypes::Selected)
        return boundingRect().contains(point);
    const QRectF square = hitSquare(point, size);
    if (m_selectionPath.isEmpty())
        createSelectionPath();
    // Only the walk's points are tested, not the segments between them, hence the unit steps. A
    // path holding just its start counts as empty and is rebuilt each time, but that one point is
    // still tested here.
    for (int i = 0; i < m_selectionPath.elementCount(); ++i) {
        if (square.contains(m_selectionPath.elementAt(i)))
            return true;
    }
    return false;
}

void LineShapeItem::updateAfterTransform()
{
    // Hit tests build the path only when it is empty, so without this they would go on using the
    // old position.
    createSelectionPath();
}

LineItem::LineItem(QQuickItem *parent, FixedShapeModel *model)
    : LineShapeItem(parent, model)
{
}

QSGNode *LineItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return strokeLeaf(oldNode, [](QPainterPath &path, const QPointF &start, const QPointF &end) {
        path.moveTo(start);
        path.lineTo(end);
    });
}

ArrowShapeItem::ArrowShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : LineItem(parent, model)
{
    setMovable(false);
}

void ArrowShapeItem::initModel()
{
    if (!m_model)
        m_model = new ArrowModel;
}

void ArrowShapeItem::_createPath(QPainterPath &path) const
{
    if (!m_model)
        return;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    const double length = std::hypot(end.x() - start.x(), end.y() - start.y());
    if (!(length > 0) || !std::isfinite(length))
        return;
    // Rounding can put the cosine a hair beyond 1.
    double angle = std::acos(std::clamp((end.x() - start.x()) / length, -1.0, 1.0));
    // acos gives 0 to pi only, so the sign of the y difference picks the half of the circle; y
    // grows downwards.
    if (end.y() - start.y() >= 0)
        angle = 2 * M_PI - angle;
    // The head is an equilateral triangle with its tip at the end point. An arrow from (0,0) to
    // (100,0) with line width 2 has size 12 and corners near (89.6,-6) and (89.6,6).
    const double size = double(m_model->lineWidth() + 10);
    const QPointF p1 = end - QPointF(std::sin(angle + M_PI / 3) * size, std::cos(angle + M_PI / 3) * size);
    const QPointF p2 = end - QPointF(std::sin(angle + M_PI - M_PI / 3) * size, std::cos(angle + M_PI - M_PI / 3) * size);
    path.closeSubpath();
    path.moveTo(p1);
    path.lineTo(end);
    path.lineTo(p2);
    path.closeSubpath();
}

EllipseShapeItem::EllipseShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : FixedShapeItem(parent, model)
{
    setMovable(false);
}

void EllipseShapeItem::initModel()
{
    if (!m_model)
        m_model = new EllipseModel;
}

// Callers must have checked m_model. The size keeps its sign: start (10,10) and end (4,30) give
// width -6 and height 20.
QRectF EllipseShapeItem::ellipseRect() const
{
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    return QRectF(start, QSizeF(end.x() - start.x(), end.y() - start.y()));
}

QPointF EllipseShapeItem::getPoint(double angle, const QPointF &centre, double rx, double ry)
{
    return centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry);
}

void EllipseShapeItem::createSelectionPath()
{
    m_selectionPath = QPainterPath();
    if (!m_model)
        return;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    const double a = std::abs(start.x() - end.x());
    const double b = std::abs(start.y() - end.y());
    const QPointF centre = (start + end) / 2;
    const double rx = a / 2;
    const double ry = b / 2;
    m_selectionPath.moveTo(centre.x() + rx, centre.y());
    // One segment for each four units of width plus height: a 60 by 40 ellipse gets 25 segments of
    // 14.4 degrees. Below four units in sum only the starting point remains, and the negated test
    // below also turns NaN away.
    const double turns = std::trunc((a + b) * 0.25);
    if (!(turns > 0) || !std::isfinite(turns))
        return;
    const int k = int(std::min(turns, MAX_WALK_POINTS));
    const double step = 2 * M_PI / k;
    double angle = 0;
    for (int j = 1; j <= k; ++j) {
        angle += step;
        m_selectionPath.lineTo(getPoint(angle, centre, rx, ry));
    }
}

bool EllipseShapeItem::filled()
{
    // Selection makes a hollow ellipse count as filled, so a press in its middle hits it.
    return brushColor() != QColor(Qt::transparent) || currentState() == VarnixTypes::Selected;
}

bool EllipseShapeItem::isInHitFilledArea(const QRectF &square)
{
    if (m_selectionPath.isEmpty())
        m_selectionPath.addEllipse(ellipseRect());
    // intersects also counts the area the path encloses, so this works with the walked outline of
    // a hollow ellipse that has been selected.
    return m_selectionPath.intersects(square);
}

bool EllipseShapeItem::isInHitHollowArea(const QRectF &square)
{
    if (m_selectionPath.isEmpty())
        createSelectionPath();
    for (int i = 0; i < m_selectionPath.elementCount(); ++i) {
        if (square.contains(m_selectionPath.elementAt(i)))
            return true;
    }
    return false;
}

bool EllipseShapeItem::isInHitArea(const QPointF &point, int size)
{
    if (!m_model)
        return false;
    const QRectF square = hitSquare(point, size);
    return filled() ? isInHitFilledArea(square) : isInHitHollowArea(square);
}

void EllipseShapeItem::updateAfterTransform()
{
    if (!m_model)
        return;
    if (m_model->brushColor() == QColor(Qt::transparent)) {
        createSelectionPath();
    } else {
        m_selectionPath = QPainterPath();
        m_selectionPath.addEllipse(ellipseRect());
    }
}

RectangleShapeItem::RectangleShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : FixedShapeItem(parent, model)
{
    setMovable(false);
}

void RectangleShapeItem::initModel()
{
    if (!m_model)
        m_model = new RectangleModel;
}

bool RectangleShapeItem::isInHitArea(const QPointF &point, int size)
{
    if (!m_model)
        return false;
    const QRectF square = hitSquare(point, size);
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    // Normalised because the end point may lie left of or above the start: (30,40) to (10,10)
    // becomes 20 by 30 at (10,10).
    QRectF shape(std::min(start.x(), end.x()), std::min(start.y(), end.y()), std::abs(start.x() - end.x()),
                 std::abs(start.y() - end.y()));
    // A rectangle of no width (or height) is the line it becomes, one unit wide.
    if (shape.width() == 0)
        shape.setWidth(1.0);
    if (shape.height() == 0)
        shape.setHeight(1.0);
    const QRectF overlap = shape.intersected(square);
    if (!(overlap.width() > 0) || !(overlap.height() > 0))
        return false;
    // A filled or selected rectangle is hit by any overlap. For a hollow one from (0,0) to
    // (100,100), a 10 by 10 square at (40,40) lies inside and misses, while one at (95,40) widens
    // the union to 105 and hits.
    if (brushColor() != QColor(Qt::transparent) || currentState() == VarnixTypes::Selected)
        return true;
    // Hollow: hit only where the square reaches over the outline.
    return shape.united(square) != shape;
}
