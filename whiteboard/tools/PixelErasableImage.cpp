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
#include <QtMath>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Strokes reach beyond their points by half their width (the eraser's by 36, beyond
// the 27 its frame adds): the area around a change is repainted this much wider, so
// that a stroke is always painted whole and what is cleared is painted again.
constexpr int CLIP_MARGIN = 27;

QRect grown(const QRect &rect)
{
    return rect.adjusted(-CLIP_MARGIN, -CLIP_MARGIN, CLIP_MARGIN, CLIP_MARGIN);
}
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
    update(grown(rect));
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

void PixelErasableImage::follow(IShape *shape)
{
    const auto changed = [this, shape]() { markChanged(shape); };
    connect(shape, &QQuickItem::xChanged, this, changed);
    connect(shape, &QQuickItem::yChanged, this, changed);
    connect(shape, &QQuickItem::widthChanged, this, changed);
    connect(shape, &QQuickItem::heightChanged, this, changed);
    ShapeModel *model = shape->model();
    if (!model)
        return;
    connect(model, &ShapeModel::lineColorChanged, this, changed);
    connect(model, &ShapeModel::lineWidthChanged, this, changed);
    connect(model, &ShapeModel::brushColorChanged, this, changed);
    if (auto *pen = qobject_cast<PenModel *>(model)) {
        connect(pen, &PenModel::translated, this, [this, shape](double dx, double dy) {
            if (dx != 0 || dy != 0)
                markChanged(shape);
        });
    }
    connect(model, &ShapeModel::creationDateChanged, this, [this]() { m_orderDoubtful = true; });
}

void PixelErasableImage::markChanged(IShape *shape)
{
    const QRect now = shapeRect(shape);
    if (m_painting) {
        // A stroke brings its path and frame up to date when it is first painted: it is
        // being painted as it is now.
        m_places.insert(shape, now);
        return;
    }
    const QRect was = m_places.value(shape, now);
    markDirty(was);
    if (now != was)
        markDirty(now);
    m_places.insert(shape, now);
}

void PixelErasableImage::addShape(IShape *shape)
{
    if (!shape)
        return;
    const QRect rect = shapeRect(shape);
    bool onTop = false;
    if (m_orderDoubtful) {
        m_shapes.push_back(shape);
        sortShapes();
    } else {
        // The list is in creation order: the new shape goes after every shape not newer
        // than it, which for a shape just drawn is the end.
        const qint64 date = creationDate(shape);
        auto place = m_shapes.end();
        while (place != m_shapes.begin() && creationDate(*std::prev(place)) > date)
            --place;
        onTop = place == m_shapes.end();
        m_shapes.insert(place, shape);
    }
    follow(shape);
    m_places.insert(shape, rect);
    if (onTop) {
        m_onTop.append(shape);
        update(grown(rect));
    } else {
        markDirty(rect);
    }
}

void PixelErasableImage::removeShape(IShape *shape)
{
    if (!shape)
        return;
    m_shapes.remove(shape);
    m_onTop.removeAll(shape);
    disconnect(shape, nullptr, this, nullptr);
    if (ShapeModel *model = shape->model())
        disconnect(model, nullptr, this, nullptr);
    const QRect rect = shapeRect(shape);
    const QRect was = m_places.take(shape);
    if (!was.isNull() && was != rect)
        markDirty(was);
    markDirty(rect);
}

void PixelErasableImage::sortShapes()
{
    m_orderDoubtful = false;
    if (std::is_sorted(m_shapes.begin(), m_shapes.end(), compareCreation))
        return;
    QHash<IShape *, int> before;
    int place = 0;
    for (IShape *shape : m_shapes)
        before.insert(shape, place++);
    m_shapes.sort(compareCreation);
    // Only the shapes the sort moved ahead of others are repainted (those it moved back
    // are painted under them anyway): a shape moved ahead has a shape after it now that
    // was before it.
    std::vector<IShape *> sorted(m_shapes.begin(), m_shapes.end());
    int earliestAfter = std::numeric_limits<int>::max();
    for (auto shape = sorted.rbegin(); shape != sorted.rend(); ++shape) {
        const int was = before.value(*shape);
        if (earliestAfter < was)
            markDirty(shapeRect(*shape));
        earliestAfter = std::min(earliestAfter, was);
    }
}

void PixelErasableImage::paint(QPainter *painter)
{
    if (m_dirtyRects.isEmpty() && m_onTop.isEmpty())
        return;
    setRenderTarget(QQuickPaintedItem::Image);

    // The scene graph wipes every area it repaints, so the picture is kept here and the
    // area copied out of it; a shape on top then costs only its own painting.
    const QSize size(qCeil(width()), qCeil(height()));
    QList<QRect> rects = m_dirtyRects;
    if (m_picture.size() != size) {
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        rects.append(QRect(QPoint(0, 0), size));
    }
    // Only shapes that landed on top: painted over what the picture holds, which is what
    // clearing their area and painting everything there again would give.
    const bool onTopOnly = rects.isEmpty();
    for (IShape *shape : qAsConst(m_onTop))
        rects.append(shapeRect(shape));
    QRect area = rects.first();
    for (const QRect &rect : qAsConst(rects)) {
        area.setLeft(std::min(area.left(), rect.left()));
        area.setTop(std::min(area.top(), rect.top()));
        area.setRight(std::max(area.right(), rect.right()));
        area.setBottom(std::max(area.bottom(), rect.bottom()));
    }
    const QRect repainted = grown(area);
    m_painting = true;
    {
        QPainter picture(&m_picture);
        picture.setRenderHint(QPainter::Antialiasing, true);
        if (onTopOnly) {
            for (IShape *shape : qAsConst(m_onTop))
                drawShape(&picture, shape, repainted);
        } else {
            // What was there goes: a removed or moved shape leaves nothing behind. Every
            // shape whose strokes may reach into the area is painted again.
            picture.setCompositionMode(QPainter::CompositionMode_Source);
            picture.fillRect(repainted, Qt::transparent);
            const QRect reach = grown(repainted);
            for (IShape *shape : m_shapes) {
                if (shapeRect(shape).intersects(reach))
                    drawShape(&picture, shape, repainted);
            }
        }
    }
    m_painting = false;
    m_dirtyRects.clear();
    m_onTop.clear();

    // All the scene graph asked for (the area repainted, or more after it made a new image).
    const QRect copied = (painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() : repainted)
                             .intersected(m_picture.rect());
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(copied.topLeft(), m_picture, copied);
    painter->restore();
}

void PixelErasableImage::drawShape(QPainter *painter, IShape *shape, const QRect &area)
{
    painter->save();
    // Clipping the painter rather than the path: a path intersection treats a stroke as
    // the outline of an area, which loses a straight or retraced stroke (no area) and
    // adds straight edges along the border. Nothing is painted outside the area that
    // was cleared, where the shape's pixels are there already.
    painter->setClipRect(area, Qt::IntersectClip);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen = shape->penProperties();
    const QPointF position = shape->position();
    const VarnixTypes::ShapeType type = shape->type();
    switch (type) {
    case VarnixTypes::Pen:
    case VarnixTypes::Highlight:
    case VarnixTypes::Eraser: {
        auto *model = static_cast<PenModel *>(shape->model());
        if (type == VarnixTypes::Eraser) {
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            pen.setColor(Qt::transparent);
        }
        painter->setPen(pen);
        // The path is in the item's frame.
        painter->translate(shape->x(), shape->y());
        painter->drawPath(model->path().painterPath());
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
