#pragma once

#include <QColor>

class QPainterPath;
class QSGGeometryNode;

namespace shapenodes {

// The stroke of path as a scene-graph geometry node: the stroke outline as triangles,
// in the brush colour (the line colour when the brush is transparent). A given node
// keeps its material and gets the new geometry; an empty path returns node unchanged.
// round picks round caps and joins, else flat caps and miter joins. Render thread.
QSGGeometryNode *nodeFromPath(const QPainterPath &path, QSGGeometryNode *node, bool round, const QColor &lineColor,
                              const QColor &brushColor, int lineWidth);

} // namespace shapenodes
