/*
 * Turns painter paths into flat coloured triangle nodes: a path is stroked into an outline, the
 * outline is triangulated, and fillGeometry copies the triangles into the node's geometry. Both
 * builders take the earlier node, or null to make one, and the node owns its geometry and
 * material, so deleting it frees them too. nodeFromPath puts in new geometry and follows colour
 * changes, while frameNode refills the geometry it has and keeps its first colour.
 */
#include "whiteboard/items/ShapeNodes.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QtGui/private/qtriangulator_p.h>

namespace shapenodes {

namespace {

// The triangles of a filled outline into geometry, replacing what it held.
void fillGeometry(QSGGeometry *geometry, const QPainterPath &outline)
{
    // The last argument rules out 32-bit indices; the quint16 copy below and the UnsignedShortType
    // of both callers' geometry rely on that. Vertices come as a flat list of x and y, so a quad's
    // 8 numbers make 4 vertices, and its two triangles 6 indices.
    const QTriangleSet triangles = qTriangulate(outline, QTransform(), 1.0, false);
    const int vertexCount = triangles.vertices.size() / 2;
    const int indexCount = triangles.indices.size();
    // Must come before the data pointers are fetched, since it can replace the buffers. An empty
    // outline allocates nothing and so clears the old shape.
    geometry->allocate(vertexCount, indexCount);
    QSGGeometry::Point2D *points = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < vertexCount; ++i)
        points[i].set(float(triangles.vertices.at(2 * i)), float(triangles.vertices.at(2 * i + 1)));
    quint16 *indices = geometry->indexDataAsUShort();
    const quint16 *source = static_cast<const quint16 *>(triangles.indices.data());
    for (int i = 0; i < indexCount; ++i)
        indices[i] = source[i];
}

} // namespace

QSGGeometryNode *nodeFromPath(const QPainterPath &path, QSGGeometryNode *node, bool round, const QColor &lineColor,
                              const QColor &brushColor, int lineWidth)
{
    // An empty path leaves the earlier drawing in place, and a null node stays null.
    if (path.elementCount() == 0)
        return node;
    // The node has a single colour: the brush's, or the line's when the brush is exactly
    // Qt::transparent. A white brush with zero alpha does not equal it and counts as a brush.
    const bool hollow = brushColor == QColor(Qt::transparent);
    const QColor colour = hollow ? lineColor : brushColor;
    if (!node) {
        node = new QSGGeometryNode;
        auto *material = new QSGFlatColorMaterial;
        material->setColor(colour);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    // A shape recoloured since its node was made.
    auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
    if (material->color() != colour) {
        material->setColor(colour);
        node->markDirty(QSGNode::DirtyMaterial);
    }

    QPainterPathStroker stroker;
    // Round caps reach half the width past each end: a line from x = 0 to 10 of width 4 covers -2
    // to 12, with flat caps just 0 to 10.
    stroker.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
    stroker.setWidth(lineWidth);
    stroker.setDashPattern(Qt::SolidLine);
    const QPainterPath outline = stroker.createStroke(path);

    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0, 0, QSGGeometry::UnsignedShortType);
    geometry->setLineWidth(lineWidth);
    // The triangulator gives a list of separate triangles, filled brush or not: drawn
    // as a fan they would make a different shape.
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    fillGeometry(geometry, outline);

    // On a reused node the OwnsGeometry flag is set already, so this call deletes the geometry it
    // replaces.
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

QSGGeometryNode *frameNode(const QRectF &rect, QSGNode *old, const QColor &color, Qt::PenStyle style)
{
    auto *node = static_cast<QSGGeometryNode *>(old);
    // The colour is applied only when the node is made; a later call with another colour keeps the
    // first. The style counts on every call.
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        auto *material = new QSGFlatColorMaterial;
        material->setColor(color);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QPainterPath outline;
    outline.addRect(rect);
    QPainterPathStroker stroker;
    stroker.setWidth(3.0);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setDashPattern(style);
    // The stroke is centred on the rectangle's edge, so its width of 3 reaches 1.5 beyond the
    // bounds and 1.5 inside.
    fillGeometry(node->geometry(), stroker.createStroke(outline));
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace shapenodes
