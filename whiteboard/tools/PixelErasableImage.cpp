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
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// The area around a change is repainted this much wider, so that a stroke is painted
// whole and what is cleared is painted again; a shape whose pen reaches further has a
// wider rectangle (overreach()).
constexpr int CLIP_MARGIN = 27;
// The newest shapes, painted over the settled picture.
constexpr int NEWEST_WINDOW = 64;
// A smaller board repaints an area's whole history and keeps no settled picture and
// snapshot (two more pictures of the board's size).
constexpr size_t SETTLED_FROM = 256;

QRect grown(const QRect &rect)
{
    return rect.adjusted(-CLIP_MARGIN, -CLIP_MARGIN, CLIP_MARGIN, CLIP_MARGIN);
}

// How far a shape's paint may reach beyond its frame and the clip margin both. The frame
// holds the shape's points; its pen reaches half its width beyond them (and two pixels,
// for the antialiasing and the dot a short stroke ends with), an arrow's head the line
// width + 10 more. A peer's line may be as wide as a usable model's, up to 10^6.
int overreach(IShape *shape)
{
    const qint64 width = std::min<qint64>(shape->lineWidth(), qint64(ShapeModel::USABLE_COORDINATE_LIMIT));
    qint64 reach = (width + 1) / 2 + 2;
    if (shape->type() == VarnixTypes::Arrow)
        reach += width + 10;
    return int(std::max<qint64>(0, reach - CLIP_MARGIN));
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

PixelErasableImage::~PixelErasableImage()
{
    for (IShape *shape : m_shapes) {
        if (shape->painter() == this)
            shape->setPainter(nullptr);
    }
}

QRect PixelErasableImage::shapeRect(IShape *shape)
{
    const int beyond = overreach(shape);
    return shape->boundingRect()
        .toRect()
        .translated(int(shape->x()), int(shape->y()))
        .adjusted(-beyond, -beyond, beyond, beyond);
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
    m_settledValid = false;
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

void PixelErasableImage::paintedShapeRedated(IShape *)
{
    m_orderDoubtful = true;
}

void PixelErasableImage::paintedShapeChanged(IShape *shape)
{
    const auto found = m_places.find(shape);
    if (found == m_places.end())
        return;
    const QRect now = shapeRect(shape);
    Place &place = *found;
    if (place.rect.isNull())
        place.rect = now;
    const QRect was = place.rect;
    place.rect = now;
    if (m_painting) {
        // A stroke brings its path and frame up to date when it is first painted: it is
        // being painted as it is now.
        return;
    }
    if (place.settled)
        m_settledDirty = true;
    markDirty(was);
    if (now != was)
        markDirty(now);
}

void PixelErasableImage::addShape(IShape *shape)
{
    if (!shape)
        return;
    // Painted here from now on: a stroke keeps only what painting it again, hit tests
    // and its JSON need, and its hidden item lets its scene-graph nodes go.
    if (auto *pen = qobject_cast<PenModel *>(shape->model())) {
        pen->release();
        shape->update();
    }
    const QRect rect = shapeRect(shape);
    bool onTop = false;
    bool settled = false;
    bool snapshotted = false;
    std::list<IShape *>::iterator inserted;
    if (m_orderDoubtful) {
        m_shapes.push_back(shape);
        inserted = std::prev(m_shapes.end());
        if (m_settledValid) {
            if (m_newestCount++ == 0)
                m_newest = inserted;
            if (m_snapshotValid && m_sinceSnapshot++ == 0)
                m_snapshotAt = inserted;
        }
        sortShapes();
    } else {
        // The list is in creation order: the new shape goes after every shape not newer
        // than it, which for a shape just drawn is the end.
        const qint64 date = creationDate(shape);
        auto place = m_shapes.end();
        int passed = 0;
        while (place != m_shapes.begin() && creationDate(*std::prev(place)) > date) {
            --place;
            ++passed;
        }
        onTop = place == m_shapes.end();
        inserted = m_shapes.insert(place, shape);
        if (m_settledValid) {
            // Among the newest shapes (after the snapshot's or before it), or under one
            // already settled.
            if (passed <= m_newestCount) {
                if (passed == m_newestCount)
                    m_newest = inserted;
                ++m_newestCount;
                if (m_snapshotValid && passed <= m_sinceSnapshot) {
                    if (passed == m_sinceSnapshot)
                        m_snapshotAt = inserted;
                    ++m_sinceSnapshot;
                } else {
                    snapshotted = m_snapshotValid;
                }
            } else {
                settled = true;
                snapshotted = m_snapshotValid;
                m_settledDirty = true;
            }
        }
    }
    // Its moves, looks and date reach the layer through the shape itself: a board of
    // thousands of strokes holds no connection for them. A shape tells one layer, the
    // first that paints it (another one only paints it as it is).
    if (!shape->painter())
        shape->setPainter(this);
    Place &entry = m_places[shape];
    entry.rect = rect;
    if (entry.copies++ == 0) {
        entry.settled = settled;
        entry.snapshotted = snapshotted;
        entry.at = inserted;
    } else {
        // Painted twice: the settled picture no longer follows one place per shape.
        m_settledValid = false;
    }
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
    const Place place = m_places.take(shape);
    if (place.copies == 1) {
        if (m_settledValid) {
            if (place.settled) {
                m_settledDirty = true;
            } else {
                if (m_newest == place.at)
                    ++m_newest;
                --m_newestCount;
                if (m_snapshotValid && !place.snapshotted) {
                    if (m_snapshotAt == place.at)
                        ++m_snapshotAt;
                    --m_sinceSnapshot;
                }
            }
        }
        m_shapes.erase(place.at);
    } else if (place.copies > 1) {
        m_settledValid = false;
        m_shapes.remove(shape);
    }
    m_onTop.removeAll(shape);
    if (shape->painter() == this)
        shape->setPainter(nullptr);
    const QRect rect = shapeRect(shape);
    const QRect was = place.rect;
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
    // The settled picture holds a part of the old order: it is made again.
    m_settledValid = false;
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
    const bool settling = m_shapes.size() > SETTLED_FROM;
    if (!settling) {
        m_settled = QImage();
        m_snapshot = QImage();
        m_settledValid = false;
    } else if (m_settled.size() != size) {
        m_settled = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_snapshot = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_settledValid = false;
    }
    if (m_picture.size() != size) {
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        m_settledValid = false;
        rects.append(QRect(QPoint(0, 0), size));
    } else if (m_settledValid && m_newestCount > 4 * NEWEST_WINDOW) {
        // Many shapes came since the last paint (a board replayed): painting them on top
        // and then settling them would paint each twice. They are settled at once, each
        // painted once over the settled picture (as it holds the shapes before them, or
        // afresh when one of those changed), and the picture is made from it.
        if (m_settledDirty) {
            m_settledValid = false;
        } else {
            m_painting = true;
            QPainter settled(&m_settled);
            settled.setRenderHint(QPainter::Antialiasing, true);
            const QRect all = m_settled.rect();
            while (m_newestCount > NEWEST_WINDOW) {
                drawShape(&settled, *m_newest, all);
                m_places[*m_newest].settled = true;
                ++m_newest;
                --m_newestCount;
            }
            m_snapshotValid = false;
            m_painting = false;
        }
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
        } else if (!settling) {
            // What was there goes: a removed or moved shape leaves nothing behind. Every
            // shape whose strokes may reach into the area is painted again.
            const QRect reach = grown(repainted);
            picture.setCompositionMode(QPainter::CompositionMode_Source);
            picture.fillRect(repainted, Qt::transparent);
            picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
            for (IShape *shape : m_shapes) {
                if (shapeRect(shape).intersects(reach))
                    drawShape(&picture, shape, repainted);
            }
        } else {
            // The same, in two steps: the settled shapes into the settled picture (when
            // one of them changed), the newest over that picture's area.
            const QRect reach = grown(repainted);
            QPainter settled(&m_settled);
            settled.setRenderHint(QPainter::Antialiasing, true);
            if (!m_settledValid) {
                settleAll(&settled);
            } else if (m_settledDirty) {
                settled.save();
                settled.setCompositionMode(QPainter::CompositionMode_Source);
                settled.fillRect(repainted, Qt::transparent);
                settled.restore();
                for (auto shape = m_shapes.begin(); shape != m_newest; ++shape) {
                    if (shapeRect(*shape).intersects(reach))
                        drawShape(&settled, *shape, repainted);
                }
            }
            m_settledDirty = false;
            settled.end();
            // The newest shapes over the settled picture: those before the snapshot's
            // place into the snapshot, the others over that into the picture.
            const auto paintOver = [&reach, &repainted, this](QImage &target, const QImage &below,
                                                               std::list<IShape *>::iterator from,
                                                               std::list<IShape *>::iterator to) {
                QPainter over(&target);
                over.setRenderHint(QPainter::Antialiasing, true);
                over.setCompositionMode(QPainter::CompositionMode_Source);
                over.drawImage(repainted.topLeft(), below, repainted);
                over.setCompositionMode(QPainter::CompositionMode_SourceOver);
                for (auto shape = from; shape != to; ++shape) {
                    if (shapeRect(*shape).intersects(reach))
                        drawShape(&over, *shape, repainted);
                }
            };
            picture.end();
            if (m_snapshotValid) {
                paintOver(m_snapshot, m_settled, m_newest, m_snapshotAt);
                paintOver(m_picture, m_snapshot, m_snapshotAt, m_shapes.end());
            } else {
                paintOver(m_picture, m_settled, m_newest, m_shapes.end());
            }
        }
    }
    if (m_settledValid)
        advanceSettled();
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

void PixelErasableImage::settleAll(QPainter *settled)
{
    m_snapshotValid = false;
    m_settled.fill(Qt::transparent);
    m_newestCount = std::min(NEWEST_WINDOW, int(m_shapes.size()));
    m_newest = std::prev(m_shapes.end(), m_newestCount);
    const QRect all = m_settled.rect();
    for (auto shape = m_shapes.begin(); shape != m_newest; ++shape) {
        drawShape(settled, *shape, all);
        m_places[*shape].settled = true;
    }
    for (auto shape = m_newest; shape != m_shapes.end(); ++shape) {
        Place &place = m_places[*shape];
        place.settled = false;
        place.snapshotted = false;
    }
    m_settledValid = true;
}

void PixelErasableImage::advanceSettled()
{
    if (m_snapshotValid && m_sinceSnapshot >= NEWEST_WINDOW) {
        // The snapshot, a window old, is settled; the settled picture's image takes the
        // next snapshot.
        std::swap(m_settled, m_snapshot);
        for (auto shape = m_newest; shape != m_snapshotAt; ++shape)
            m_places[*shape].settled = true;
        m_newest = m_snapshotAt;
        m_newestCount = m_sinceSnapshot;
        m_snapshotValid = false;
    }
    if (!m_snapshotValid && m_newestCount >= NEWEST_WINDOW && m_snapshot.size() == m_picture.size()
        && m_snapshot.format() == m_picture.format()) {
        // A copy of the picture, into the image there is (no new one each time).
        std::memcpy(m_snapshot.bits(), m_picture.constBits(), size_t(m_picture.sizeInBytes()));
        for (auto shape = m_newest; shape != m_shapes.end(); ++shape)
            m_places[*shape].snapshotted = true;
        m_snapshotAt = m_shapes.end();
        m_sinceSnapshot = 0;
        m_snapshotValid = true;
    }
}

void PixelErasableImage::drawShape(QPainter *painter, IShape *shape, const QRect &area)
{
    painter->save();
    // Clipping the painter rather than the path: a path intersection treats a stroke as
    // the outline of an area, which loses a straight or retraced stroke (no area) and
    // adds straight edges along the border. Nothing is painted outside the area that
    // was cleared, where the shape's pixels are there already.
    // An area over the whole picture needs no clip, which costs the painter a slower path.
    if (!area.contains(QRect(0, 0, painter->device()->width(), painter->device()->height())))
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
        painter->drawPath(model->currentPath());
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
