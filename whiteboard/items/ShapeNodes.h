#pragma once

#include <QColor>
#include <QRectF>

class QPainterPath;
class QSGGeometryNode;
class QSGNode;

namespace shapenodes {

// The stroke of path as a scene-graph geometry node: the stroke outline as triangles,
// in the brush colour (the line colour when the brush is transparent). A given node
// keeps its material and gets the new geometry; an empty path returns node unchanged.
// round picks round caps and joins, else flat caps and miter joins. Render thread.
QSGGeometryNode *nodeFromPath(const QPainterPath &path, QSGGeometryNode *node, bool round, const QColor &lineColor,
                              const QColor &brushColor, int lineWidth);

// The outline of rect, 3 units wide with round caps and joins in the given dash style,
// as a geometry node: old (a node of this kind) reused with its geometry and colour,
// else a new node in color. Render thread.
QSGGeometryNode *frameNode(const QRectF &rect, QSGNode *old, const QColor &color, Qt::PenStyle style);

} // namespace shapenodes
