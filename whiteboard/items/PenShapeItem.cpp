/*
 * Creates the pen model on demand and answers whether a press touches a stroke. Both press areas
 * come from one square formula, and the hit test slides that square along the model's current
 * path. Without a model only the selected state can give a hit.
 */
#include "whiteboard/items/PenShapeItem.h"

#include <cmath>

PenShapeItem::PenShapeItem(QQuickItem *parent, PenModel *model)
    : Shape<PenModel>(parent, model)
{
    setMovable(false);
}

void PenShapeItem::initModel()
{
    if (m_model)
        return;
    // The new model is not bound here; setConnections() does that.
    m_model = new PenModel(VarnixTypes::NoiseReductionSmooth);
    m_model->setAllowResize(m_resizeAllowed);
}

bool PenShapeItem::isValid() const
{
    if (!m_resizeAllowed)
        return true;
    return m_model && !m_model->points().isEmpty();
}

QRectF PenShapeItem::squareAround(const QPointF &point, int width) const
{
    // For whole widths this comes to width + 10: width 4 gives 8 + 6 = 14, a square 28 wide.
    const double half = 2 * width + std::trunc(m_hitTolerance - width);
    return QRectF(point - QPointF(half, half), QSizeF(2 * half, 2 * half));
}

QRectF PenShapeItem::pressArea(const QPointF &point) const
{
    return squareAround(point, m_model ? m_model->lineWidth() : 0);
}

QRectF PenShapeItem::pressArea(const QPointF &point, int size) const
{
    return squareAround(point, size);
}

bool PenShapeItem::isInHitArea(const QPointF &point, int size)
{
    if (currentState() == VarnixTypes::Selected)
        return boundingRect().contains(point);
    if (!m_model)
        return false;
    const QRectF square = size == -1 ? pressArea(point) : pressArea(point, size);
    const QPainterPath path = m_model->currentPath();
    const double width = square.width();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF element = path.elementAt(i);
        if (i > 0 && width > 0) {
            const QPointF previous = path.elementAt(i - 1);
            const QPointF delta = element - previous;
            const double length = std::hypot(delta.x(), delta.y());
            // Samples no farther apart than the square is wide.
            if (length > width && std::isfinite(length)) {
                // A 100-long segment and a 28-wide square give step 0.28, so samples lie at 0, 28,
                // 56 and 84; the end point is tested below. A zero width or infinite length would
                // make the step 0 and the loop endless.
                const double step = 1 / (length / width);
                for (int j = 0; j * step <= 1; ++j) {
                    if (square.contains(previous + delta * (j * step)))
                        return true;
                }
            }
        }
        if (square.contains(element))
            return true;
    }
    return false;
}

void PenShapeItem::emitShapeEnded()
{
    Q_EMIT shapeEnded();
    update();
}
