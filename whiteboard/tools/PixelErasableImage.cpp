#include "whiteboard/tools/PixelErasableImage.h"

#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/FixedShapeItems.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/model/FixedShapeModel.h"
#include "whiteboard/model/PenModel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QQuickWindow>

#include <vector>

namespace {

// Strokes reach beyond their points by half their width; repainting this much around
// the changed area keeps neighbouring strokes whole.
constexpr int CLIP_MARGIN = 27;
const char PAINT_FUNCTION[] = "virtual void PixelErasableImage::paint(QPainter *)";

qint64 creationDate(IShape *shape)
{
    return shape->model() ? shape->model()->creationDate() : 0;
}

bool compareCreation(IShape *a, IShape *b)
{
    return creationDate(a) < creationDate(b);
}

QRectF fixedRect(FixedShapeModel *model, const QPointF &position)
{
    const QPointF start = model->startPoint() + position;
    const QPointF size = model->endPoint() - model->startPoint();
    return QRectF(start, QSizeF(size.x(), size.y()));
}

} // namespace

PixelErasableImage::PixelErasableImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    // The eraser needs pixels of its own to clear.
    setRenderTarget(QQuickPaintedItem::Image);
    connect(this, &QQuickItem::widthChanged, this, &PixelErasableImage::markAllDirty);
    connect(this, &QQuickItem::heightChanged, this, &PixelErasableImage::markAllDirty);
}

PixelErasableImage::~PixelErasableImage() = default;

QRect PixelErasableImage::shapeRect(IShape *shape)
{
    return shape->boundingRect().toRect().translated(int(shape->x()), int(shape->y()));
}

QList<IShape *> PixelErasableImage::shapes() const
{
    return QList<IShape *>(m_shapes.begin(), m_shapes.end());
}

void PixelErasableImage::markDirty(const QRect &rect)
{
    m_dirtyRects.append(rect);
    update(rect);
}

void PixelErasableImage::markAllDirty()
{
    markDirty(boundingRect().toAlignedRect());
}

void PixelErasableImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        if (value.window)
            connect(value.window, &QQuickWindow::sceneGraphInitialized, this, &PixelErasableImage::markAllDirty,
                    Qt::UniqueConnection);
        markAllDirty();
    }
    QQuickPaintedItem::itemChange(change, value);
}

void PixelErasableImage::addShape(IShape *shape)
{
    if (!shape)
        return;
    m_shapes.push_back(shape);
    sortShapes();
    markDirty(shapeRect(shape));
}

void PixelErasableImage::removeShape(IShape *shape)
{
    if (!shape)
        return;
    m_shapes.remove(shape);
    markDirty(shapeRect(shape));
}

void PixelErasableImage::sortShapes()
{
    const std::vector<IShape *> before(m_shapes.begin(), m_shapes.end());
    m_shapes.sort(compareCreation);
    size_t place = 0;
    for (IShape *shape : m_shapes) {
        if (before[place++] != shape)
            markDirty(shapeRect(shape));
    }
}

void PixelErasableImage::paint(QPainter *painter)
{
    if (m_shapes.empty() || m_dirtyRects.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    setRenderTarget(QQuickPaintedItem::Image);

    QRect area = m_dirtyRects.first();
    for (const QRect &rect : qAsConst(m_dirtyRects)) {
        area.setLeft(std::min(area.left(), rect.left()));
        area.setTop(std::min(area.top(), rect.top()));
        area.setRight(std::max(area.right(), rect.right()));
        area.setBottom(std::max(area.bottom(), rect.bottom()));
    }
    QPainterPath clip;
    clip.addPolygon(QPolygonF({QPointF(area.left() - CLIP_MARGIN, area.top() - CLIP_MARGIN),
                               QPointF(area.right() + CLIP_MARGIN, area.top() - CLIP_MARGIN),
                               QPointF(area.right() + CLIP_MARGIN, area.bottom() + CLIP_MARGIN),
                               QPointF(area.left() - CLIP_MARGIN, area.bottom() + CLIP_MARGIN)}));
    clip.closeSubpath();

    for (IShape *shape : m_shapes) {
        if (!shapeRect(shape).intersects(area))
            continue;
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPen pen = shape->penProperties();
        const QPointF position = shape->position();
        const VarnixTypes::ShapeType type = shape->type();
        switch (type) {
        case VarnixTypes::Pen:
        case VarnixTypes::Highlight:
        case VarnixTypes::Eraser: {
            auto *model = static_cast<PenModel *>(shape->model());
            const QPainterPath path = model->path().painterPath().translated(shape->x(), shape->y());
            if (type == VarnixTypes::Eraser) {
                painter->setCompositionMode(QPainter::CompositionMode_Source);
                pen.setColor(Qt::transparent);
            }
            painter->setPen(pen);
            // Clipping the painter rather than the path: a path intersection treats the
            // stroke as the outline of an area, which loses a straight or retraced
            // stroke (no area) and adds straight edges along the border.
            painter->setClipPath(clip, Qt::IntersectClip);
            painter->drawPath(path);
            break;
        }
        case VarnixTypes::Rectangle:
        case VarnixTypes::Ellipse: {
            auto *model = static_cast<FixedShapeModel *>(shape->model());
            painter->setPen(pen);
            painter->setBrush(QBrush(model->brushColor(), Qt::SolidPattern));
            const QRectF rect = fixedRect(model, position);
            if (type == VarnixTypes::Rectangle)
                painter->drawRects(&rect, 1);
            else
                painter->drawEllipse(rect);
            break;
        }
        case VarnixTypes::EraseSelection: {
            auto *model = static_cast<FixedShapeModel *>(shape->model());
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            pen.setColor(Qt::transparent);
            painter->setPen(pen);
            painter->setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
            const QRectF rect = fixedRect(model, position);
            painter->drawRects(&rect, 1);
            break;
        }
        case VarnixTypes::Line:
        case VarnixTypes::Arrow: {
            auto *model = static_cast<FixedShapeModel *>(shape->model());
            painter->setPen(pen);
            const QLineF line(model->startPoint() + position, model->endPoint() + position);
            painter->drawLines(&line, 1);
            if (auto *arrow = dynamic_cast<ArrowShapeItem *>(shape)) {
                QPainterPath head;
                arrow->_createPath(head);
                painter->drawPath(head.translated(position));
            }
            break;
        }
        default:
            whiteboardlog::warning(PAINT_FUNCTION) << "Unknown shape type";
            break;
        }
        painter->restore();
    }
    m_dirtyRects.clear();
}

void PixelErasableImage::addImage(const QUrl &imagePath)
{
    if (imagePath.isEmpty())
        return;
    // A file URL names an absolute path here; there is no drive letter to skip.
    const QImage image(imagePath.isLocalFile() ? imagePath.toLocalFile() : imagePath.path(QUrl::FullyDecoded));
    if (!image.isNull())
        m_images.append(image);
    update();
}

void PixelErasableImage::createPaths(int) {}
