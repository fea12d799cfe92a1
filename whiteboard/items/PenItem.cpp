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

void PenItem::setConnections()
{
    PenShapeItem::setConnections();
    if (!m_model)
        return;
    // The stroke's segments move with its frame, and a finished stroke is stroked
    // whole once more: both need a new frame drawn.
    connect(m_model, &PenModel::translated, this, &QQuickItem::update, Qt::UniqueConnection);
    connect(m_model, &ShapeModel::currentStateChanged, this, &QQuickItem::update, Qt::UniqueConnection);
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
    if (!m_model || !m_model->smoothAlgorithm()) {
        delete oldNode;
        return nullptr;
    }
    // Stroking and triangulating a stroke nobody sees would cost every frame in which
    // the item is updated; the smoothing keeps what it would draw until then.
    if (!isVisible())
        return oldNode;
    return m_model->smoothAlgorithm()->updatePaintNode(this, oldNode, data);
}

void PenItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
    PenShapeItem::itemChange(change, value);
}
