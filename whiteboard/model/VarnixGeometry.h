#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

// Scaling about a centre, corners of a turned rectangle and the overlap of turned
// rectangles. Angles are in degrees; with the y axis down a positive angle turns
// clockwise on screen, as item rotation does.
namespace varnixgeometry {

// The top-left corner of a shape of this size scaled by factor about its centre.
QPointF unscalePoint(const QPointF &p, const QSizeF &size, const double &factor);
// The inverse movement of unscalePoint.
QPointF scalePoint(const QPointF &p, const QSizeF &size, const double &factor);
// Grows or shrinks rect about its centre.
void scaleRect(QRectF &rect, const double &factor);
// p turned by angle about the centre of rect when p is one of its corners, otherwise
// about the origin.
QPointF rotateRectPoint(const QPointF &p, const QRectF &rect, const double &angle);
// The four corners of rect turned about its centre: top-left first, clockwise.
QPolygonF rotateRect(const QRectF &rect, const double &angle);
// Whether two rectangles, each turned about its centre, overlap.
bool rectsIntersection(const QRectF &a, const double &angleA, const QRectF &b, const double &angleB);

// Fuzzy equality of whiteboard values: when either value is 0 they are equal within
// 1e-12, otherwise when |p - q| * 1e12 <= min(|p|, |q|). Qt 5's size comparison lacks
// the rule for 0, hence these.
bool fuzzyEqual(double p, double q);
bool fuzzyEqual(const QPointF &a, const QPointF &b);
bool fuzzyEqual(const QSizeF &a, const QSizeF &b);

} // namespace varnixgeometry
