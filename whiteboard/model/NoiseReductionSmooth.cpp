#include "whiteboard/model/NoiseReductionSmooth.h"

#include "whiteboard/model/VarnixGeometry.h"

#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return a + (b - a) * 0.5;
}

// A path starting at start. (A fill rule set on an empty path would give it an
// element at the origin.)
QPainterPath windingPathFrom(const QPointF &start)
{
    QPainterPath path(start);
    path.setFillRule(Qt::WindingFill);
    return path;
}

// The last index of point in points (fuzzy equality), or -1.
int lastIndexOf(const QVector<QPointF> &points, const QPointF &point)
{
    for (int i = points.size() - 1; i >= 0; --i) {
        if (varnixgeometry::fuzzyEqual(points.at(i), point))
            return i;
    }
    return -1;
}

} // namespace

SmoothAlgorithm::SmoothAlgorithm(QObject *parent)
    : QObject(parent)
{
}

void SmoothAlgorithm::setSmoothFactor(const double &, const int &, const int &)
{
}

void SmoothAlgorithm::translate(const double &, const double &)
{
}

void SmoothAlgorithm::scale(const double &)
{
}

NoiseReductionSmooth::NoiseReductionSmooth(QObject *parent)
    : SmoothAlgorithm(parent)
{
}

void NoiseReductionSmooth::setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch)
{
    m_smoothFactor = factor;
    m_stretchSize = stretchSize;
    m_backwardMatch = backwardMatch;
}

void NoiseReductionSmooth::addPoint(const QPointF &point, const QPointF &origin)
{
    if (!_addPoint(point))
        return;
    const int count = m_points.size();
    if (count == 1) {
        m_strokePath = windingPathFrom(point);
    } else {
        const QPointF &previous = m_points.at(count - 2);
        m_strokePath.quadTo(previous, midpoint(previous, point));
    }
    _calcCurrentPainterPath(origin);
    m_pathDelivered = false;
    // Every 50 points the next one starts a new segment, where this one ends.
    if (count % SEGMENT_POINTS == 0) {
        m_currentIndex = count - 1;
        m_newSegmentPending = true;
    }
}

bool NoiseReductionSmooth::_addPoint(const QPointF &point)
{
    if (!m_points.isEmpty() && varnixgeometry::fuzzyEqual(point, m_points.constLast()))
        return false;
    m_points.append(point);
    m_curvesComputed = false;
    return true;
}

void NoiseReductionSmooth::_calcCurrentPainterPath(const QPointF &origin)
{
    if (m_newSegmentPending) {
        if (m_segmentPath.elementCount() > 0)
            m_finishedSegments.append(m_segmentPath);
        m_newSegmentPending = false;
        if (m_currentIndex == 0) {
            m_segmentPath = windingPathFrom(m_points.at(0) - origin);
            m_currentIndex = 1;
            return;
        }
        m_segmentPath = windingPathFrom(midpoint(m_points.at(m_currentIndex - 1), m_points.at(m_currentIndex)) - origin);
        ++m_currentIndex;
    }
    const QPointF &control = m_points.at(m_currentIndex - 1);
    m_segmentPath.quadTo(control - origin, midpoint(control, m_points.at(m_currentIndex)) - origin);
    ++m_currentIndex;
}

bool NoiseReductionSmooth::getPainterPath(QPainterPath &path, const QPointF &origin)
{
    if (m_pathDelivered)
        return false;
    path = m_strokePath.translated(-origin);
    m_pathDelivered = true;
    return true;
}

void NoiseReductionSmooth::paintOnContext(QQuickItem *)
{
}

void NoiseReductionSmooth::endShape()
{
}

QSGNode *NoiseReductionSmooth::updatePaintNode(SmoothingTarget *item, QSGNode *node, QQuickItem::UpdatePaintNodeData *)
{
    // The item shows the root node. Any other node (or none) means the scene graph
    // dropped the chain, or clear() forgot it: it is built again.
    if (node != m_nodes.value(0)) {
        delete node;
        m_nodes.clear();
    }
    const bool round = item->strokeAlpha() == 255;
    if (item->strokeFinished()) {
        // A tap shows a dot.
        if (m_points.size() == 1 && m_segmentPath.elementCount() > 0) {
            const QPointF first = m_segmentPath.elementAt(0);
            m_segmentPath.lineTo(first + QPointF(0.1, 0.1));
        }
        strokeSegments(item, round, true);
        _clear();
    } else {
        strokeSegments(item, round, m_nodes.isEmpty() || m_restrokeAll);
    }
    m_restrokeAll = false;
    // Never a segment's own node: that one has a parent already.
    return m_nodes.value(0);
}

void NoiseReductionSmooth::strokeSegments(SmoothingTarget *item, bool round, bool all)
{
    const int total = m_finishedSegments.size() + 1;
    // The newest node may hold a segment that has since been finished: it is stroked
    // again along with the ones after it.
    for (int i = all ? 0 : std::max(0, int(m_nodes.size()) - 1); i < total; ++i) {
        const QPainterPath &path = i < m_finishedSegments.size() ? m_finishedSegments.at(i) : m_segmentPath;
        if (i < m_nodes.size()) {
            item->strokeNode(path, m_nodes.at(i), round);
            continue;
        }
        QSGGeometryNode *made = item->strokeNode(path, nullptr, round);
        if (!made)
            break; // nothing to draw yet
        if (!m_nodes.isEmpty())
            m_nodes.constLast()->appendChildNode(made);
        m_nodes.append(made);
    }
}

void NoiseReductionSmooth::_clear()
{
    m_points.clear();
    m_reducedPoints.clear();
    m_controlPoints.clear();
    m_endPoints.clear();
    // A point after the end starts a segment of its own.
    m_currentIndex = 0;
    m_newSegmentPending = true;
}

void NoiseReductionSmooth::clear()
{
    _clear();
    m_smoothFactor = 0.9;
    m_stretchSize = 10;
    m_backwardMatch = 2;
    m_processedCount = 0;
    m_lastKeptIndex = 0;
    m_curvesComputed = false;
    m_pathDelivered = false;
    m_strokePath = QPainterPath();
    m_segmentPath = QPainterPath();
    m_finishedSegments.clear();
    m_nodes.clear();
    m_restrokeAll = false;
}

void NoiseReductionSmooth::translate(const double &dx, const double &dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (QPainterPath &segment : m_finishedSegments)
        segment.translate(dx, dy);
    m_segmentPath.translate(dx, dy);
    m_restrokeAll = true;
}

void NoiseReductionSmooth::scale(const double &factor)
{
    if (factor == 1.0)
        return;
    const auto scalePath = [factor](QPainterPath &path) {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            path.setElementPositionAt(i, element.x * factor, element.y * factor);
        }
    };
    for (QPainterPath &segment : m_finishedSegments)
        scalePath(segment);
    scalePath(m_segmentPath);
    m_restrokeAll = true;
}

// The simplifier.

void NoiseReductionSmooth::_douglasPeuckerReduction(double tolerance)
{
    const int count = m_points.size();
    if (tolerance == 0 || count < 3) {
        m_reducedPoints = m_points;
        return;
    }
    QVector<int> keep{0, count - 1};
    int last = count - 1;
    // A stroke that comes back to its start is simplified up to the last point that
    // differs from the start.
    while (last > 0 && varnixgeometry::fuzzyEqual(m_points.at(last), m_points.at(0)))
        --last;
    _douglasPeuckerReduction(0, last, tolerance, keep);
    if (!keep.contains(count - 1))
        keep.append(count - 1);
    std::sort(keep.begin(), keep.end());
    QVector<QPointF> kept;
    kept.reserve(keep.size());
    for (int index : std::as_const(keep))
        kept.append(m_points.at(index));

    // Resume: keep the reduced points found before, up to the last one the new
    // simplification still keeps.
    const int processed = m_processedCount;
    m_lastKeptIndex = processed - 1;
    int hits = 0;
    int hitIndex = -1;
    int position = m_lastKeptIndex;
    if (processed >= 2 && m_backwardMatch >= 0 && position < m_reducedPoints.size()) {
        while (position > 0) {
            const int found = lastIndexOf(kept, m_reducedPoints.at(position));
            if (found < 0) {
                --position;
                continue;
            }
            // Searching the same point again would find it again: one hit settles it.
            hitIndex = found;
            ++hits;
            break;
        }
    }
    if (hits > 0) {
        m_reducedPoints.resize(std::min(position, int(m_reducedPoints.size())));
        m_controlPoints.resize(std::min(position, int(m_controlPoints.size())));
        m_endPoints.resize(std::min(position, int(m_endPoints.size())));
        m_processedCount = m_reducedPoints.size();
        kept.remove(0, hitIndex);
    } else {
        m_reducedPoints.clear();
        m_controlPoints.clear();
        m_endPoints.clear();
        m_processedCount = 0;
    }
    m_reducedPoints += kept;
}

void NoiseReductionSmooth::_douglasPeuckerReduction(int first, int last, double tolerance, QVector<int> &keep) const
{
    // Depth-first over the ranges still to split; a stack instead of recursion, so that
    // a long stroke cannot exhaust the call stack.
    QVector<std::pair<int, int>> ranges{{first, last}};
    while (!ranges.isEmpty()) {
        const auto [from, to] = ranges.takeLast();
        if (from >= to)
            continue;
        double farthest = 0;
        int index = 0;
        for (int i = from; i < to; ++i) {
            const double distance = _perpendicularDistance(m_points.at(from), m_points.at(to), m_points.at(i));
            if (distance > farthest) {
                farthest = distance;
                index = i;
            }
        }
        if (farthest > tolerance && index != 0) {
            keep.append(index);
            ranges.append({index, to});
            ranges.append({from, index});
        }
    }
}

double NoiseReductionSmooth::_perpendicularDistance(const QPointF &p1, const QPointF &p2, const QPointF &p)
{
    const double base = std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
    // Twice the area over the base; with the ends equal the area is 0 as well.
    if (base == 0)
        return std::nan("");
    const double area = std::abs(p1.x() * p2.y() + p2.x() * p.y() + p.x() * p1.y() - p2.x() * p1.y() - p.x() * p2.y()
                                 - p1.x() * p.y())
        / 2;
    return area / base * 2;
}

void NoiseReductionSmooth::_getQuadCurveControlPoints()
{
    const int reduced = m_reducedPoints.size();
    if (m_processedCount == reduced || reduced == 0)
        return;
    if (m_processedCount == 0) {
        m_controlPoints.append(m_reducedPoints.at(0));
        m_endPoints.append(m_reducedPoints.at(0));
        m_processedCount = 1;
    }
    for (int i = m_processedCount; i < reduced; ++i) {
        m_controlPoints.append(m_reducedPoints.at(i - 1));
        m_endPoints.append(midpoint(m_reducedPoints.at(i - 1), m_reducedPoints.at(i)));
    }
    m_controlPoints.append(m_reducedPoints.at(reduced - 1));
    m_endPoints.append(m_reducedPoints.at(reduced - 1));
    m_processedCount = reduced;
}

void NoiseReductionSmooth::_calcQuadBezierPoints()
{
    if (m_curvesComputed)
        return;
    _douglasPeuckerReduction(m_smoothFactor);
    _getQuadCurveControlPoints();
    m_curvesComputed = true;
}

void NoiseReductionSmooth::_calcPainterPath(const QPointF &origin)
{
    _calcQuadBezierPoints();
    m_strokePath = QPainterPath();
    if (m_endPoints.isEmpty())
        return;
    m_strokePath = windingPathFrom(m_endPoints.at(0) - origin);
    if (m_endPoints.size() == 2)
        m_strokePath.lineTo(m_endPoints.at(0) - origin + QPointF(0, 1));
    for (int i = 1; i < m_endPoints.size() && i < m_controlPoints.size(); ++i)
        m_strokePath.quadTo(m_controlPoints.at(i) - origin, m_endPoints.at(i) - origin);
}

void NoiseReductionSmooth::_calcLastPainterPath(const QPointF &origin)
{
    m_finishedSegments.clear();
    const int ends = std::min(m_endPoints.size(), m_controlPoints.size());
    if (ends == 0)
        return;
    const int from = std::max(0, m_lastKeptIndex);
    // Without a simplification, or without a usable stretch, one chunk takes the rest.
    const bool single = m_smoothFactor == 0 || m_stretchSize <= 0;
    int start = single ? from : from / m_stretchSize * m_stretchSize;
    while (start < ends) {
        const int stop = single ? ends - 1 : std::min(start + m_stretchSize, ends - 1);
        QPainterPath chunk = windingPathFrom(m_endPoints.at(start) - origin);
        for (int i = start + 1; i <= stop; ++i)
            chunk.quadTo(m_controlPoints.at(i) - origin, m_endPoints.at(i) - origin);
        m_finishedSegments.append(chunk);
        if (!m_reducedPoints.isEmpty()) {
            const int index = lastIndexOf(m_points, m_reducedPoints.at(std::min(stop, int(m_reducedPoints.size()) - 1)));
            if (index >= 0)
                m_currentIndex = index;
        }
        if (stop == ends - 1)
            break;
        start = stop; // neighbouring chunks share one end point
    }
}

void NoiseReductionSmooth::_simplification()
{
    _douglasPeuckerReduction(m_smoothFactor);
}

bool NoiseReductionSmooth::_mustCalcLastPath() const
{
    return false;
}

QSGNode *NoiseReductionSmooth::_getDeeperNode(QSGNode *node)
{
    return node && node->childCount() > 0 ? node->firstChild() : node;
}
