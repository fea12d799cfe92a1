/*
 * Does the arithmetic for scaling rectangles about their centre, turning their corners and testing
 * turned rectangles for overlap. The overlap test builds on rotateRect(), which turns each corner
 * through rotateRectPoint(), and that recognises corners with the fuzzy comparison at the end.
 */
#include "whiteboard/model/VarnixGeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace varnixgeometry {

QPointF unscalePoint(const QPointF &p, const QSizeF &size, const double &factor)
{
    // Half of the growth goes to each side: (10, 10) with size 100 x 50 and factor 2 gives (-40,
    // -15). scalePoint() undoes this when given the same unscaled size and factor.
    const double w = size.width(), h = size.height();
    return QPointF(p.x() - (factor * w - w) * 0.5, p.y() - (factor * h - h) * 0.5);
}

QPointF scalePoint(const QPointF &p, const QSizeF &size, const double &factor)
{
    const double w = size.width(), h = size.height();
    return QPointF(p.x() + (factor * w - w) * 0.5, p.y() + (factor * h - h) * 0.5);
}

void scaleRect(QRectF &rect, const double &factor)
{
    // The corner is computed first because it needs the old size, which the next line replaces.
    const QPointF topLeft = unscalePoint(rect.topLeft(), rect.size(), factor);
    rect = QRectF(topLeft, QSizeF(rect.width() * factor, rect.height() * factor));
}

QPointF rotateRectPoint(const QPointF &p, const QRectF &rect, const double &angle)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    QPointF c(0, 0);
    // The centre is reached from the matched corner by half the width and height. For the
    // rectangle (0, 0, 4, 2), its corner (0, 0) and 90 degrees, the centre is (2, 1) and the
    // result (3, -1).
    if (fuzzyEqual(p, QPointF(x, y)))
        c = QPointF(p.x() + w / 2, p.y() + h / 2);
    else if (fuzzyEqual(p, QPointF(x + w, y)))
        c = QPointF(p.x() - w / 2, p.y() + h / 2);
    else if (fuzzyEqual(p, QPointF(x, y + h)))
        c = QPointF(p.x() + w / 2, p.y() - h / 2);
    else if (fuzzyEqual(p, QPointF(x + w, y + h)))
        c = QPointF(p.x() - w / 2, p.y() - h / 2);

    const double theta = angle * 0.017453292519943295;
    const double dx = p.x() - c.x(), dy = p.y() - c.y();
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    return QPointF(c.x() + dx * cosT - dy * sinT, c.y() + dx * sinT + dy * cosT);
}

QPolygonF rotateRect(const QRectF &rect, const double &angle)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    QPolygonF polygon;
    polygon.reserve(4);
    polygon << rotateRectPoint(QPointF(x, y), rect, angle) << rotateRectPoint(QPointF(x + w, y), rect, angle)
            << rotateRectPoint(QPointF(x + w, y + h), rect, angle) << rotateRectPoint(QPointF(x, y + h), rect, angle);
    return polygon;
}

bool rectsIntersection(const QRectF &a, const double &angleA, const QRectF &b, const double &angleB)
{
    // Unturned rectangles skip the polygons; QRectF::intersects() does not count merely touching
    // edges.
    if (angleA == 0 && angleB == 0)
        return a.intersects(b);
    return !rotateRect(a, angleA).intersected(rotateRect(b, angleB)).isEmpty();
}

bool fuzzyEqual(double p, double q)
{
    // A relative tolerance would shrink to nothing beside 0, so an absolute one applies. Otherwise
    // it grows with the values: about 1e-9 at 1000. NaN equals nothing, itself included.
    if (p == 0 || q == 0)
        return std::abs(p - q) <= 1e-12;
    return std::abs(p - q) * 1000000000000. <= std::min(std::abs(p), std::abs(q));
}

bool fuzzyEqual(const QPointF &a, const QPointF &b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y());
}

bool fuzzyEqual(const QSizeF &a, const QSizeF &b)
{
    return fuzzyEqual(a.width(), b.width()) && fuzzyEqual(a.height(), b.height());
}

} // namespace varnixgeometry
