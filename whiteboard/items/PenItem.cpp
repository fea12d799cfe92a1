#include "whiteboard/items/PenItem.h"

#include "whiteboard/model/SmoothAlgorithm.h"

#include <limits>

namespace {
constexpr double NO_POINT = std::numeric_limits<float>::min();
} // namespace

PenItem::PenItem(QQuickItem *parent, PenModel *model)
    : PenShapeItem(parent, model)
    , m_lastPoint(NO_POINT, NO_POINT)
{
    m_resizeAllowed = false;
}

void PenItem::addPoint(const QPointF &point)
{
    if (m_lastPoint.x() != NO_POINT && varnixgeometry::fuzzyEqual(point, m_lastPoint))
        return;
    m_lastPoint = point;
    if (m_renderShape)
        m_renderShape->addPoint(point);
    if (m_model)
        m_model->addPoint(point);
    update();
}

void PenItem::endShape()
{
    if (m_model) {
        if (m_model->drawPoint())
            update();
        m_model->setCalculatedFrame();
    }
    Q_EMIT shapeEnded();
}

void PenItem::setRenderShape(IShape *shape)
{
    m_renderShape = shape;
    if (m_model)
        m_model->setAllowResize(false);
}

IShape *PenItem::renderShape()
{
    IShape *shape = m_renderShape;
    m_renderShape = nullptr;
    return shape;
}

void PenItem::cleanShape()
{
    if (m_model)
        m_model->reset();
}

// The stroke's segments move with its frame, and a finished stroke is stroked whole once
// more: both need a new frame drawn. A painted stroke that moved is painted again.
void PenItem::modelChanged(Change change)
{
    PenShapeItem::modelChanged(change);
    if (change == CurrentStateChanged)
        update();
}

void PenItem::modelTranslated(double dx, double dy)
{
    update();
    if (dx != 0 || dy != 0)
        paintedLookChanged();
}

bool PenItem::strokeFinished()
{
    return currentState() == VarnixTypes::Drawed;
}

int PenItem::strokeAlpha()
{
    return alphaLevel();
}

QSGGeometryNode *PenItem::strokeNode(const QPainterPath &path, QSGGeometryNode *node, bool round)
{
    return createNodeFromPath(path, node, round);
}

QSGNode *PenItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    // Stroking and triangulating a stroke nobody sees would cost every frame in which
    // the item is updated, and its nodes would only hold memory (the raster layer paints
    // the finished strokes): they are built again when the item is shown.
    if (!m_model || !isVisible() || !m_model->smoothAlgorithm()) {
        delete oldNode;
        return nullptr;
    }
    return m_model->smoothAlgorithm()->updatePaintNode(this, oldNode, data);
}

void PenItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    PenShapeItem::itemChange(change, value);
}
