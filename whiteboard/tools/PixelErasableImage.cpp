#include "whiteboard/tools/PixelErasableImage.h"

#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/FixedShapeItems.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/model/FixedShapeModel.h"
#include "whiteboard/model/PenModel.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace {

// A level is kept from a board of twice its depth, and of the size setLevels() names,
// until the board is smaller than its depth.
constexpr int LEVEL_FROM = 2;
// Copying a whole picture costs about as much as painting this many shapes.
constexpr int COPY_COST = 16;
// Clearing this many bytes of a new picture (memory the system has yet to hand over)
// costs about as much as painting a shape.
constexpr qint64 CLEARED_PER_SHAPE = 16 * 1024;

// How far a shape's painting reaches beyond the line it follows: half its pen's width, a
// pixel of antialiasing and one to spare (a point's dot lies on its path). A peer's line
// may be as wide as a usable model's, up to 10^6.
qreal penReach(IShape *shape)
{
    const qreal width = std::clamp<qreal>(shape->lineWidth(), 0, ShapeModel::USABLE_COORDINATE_LIMIT);
    return width / 2 + 2;
}

QRectF bounds(const QPointF &a, const QPointF &b)
{
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRectF united(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// Whether two closed rectangles share a point (QRectF::intersects() takes a rectangle of
// no width or height, the bounds of a straight segment, to meet nothing).
bool meets(const QRectF &a, const QRectF &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The part of a stroke's path that may paint within the area: the segments whose control
// points, widened by the pen's reach, meet it, each run of them a subpath of its own.
// Painted within the area it gives the same pixels as the whole path (the stroke's
// outline there is made of the same segments' edges, and what is left out lies farther
// from the area than the pen reaches), at the cost of its part in the area.
QPainterPath trimmed(const QPainterPath &path, const QRectF &area, qreal reach)
{
    const QRectF within = area.adjusted(-reach, -reach, reach, reach);
    QPainterPath kept;
    QPointF last;
    bool open = false;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF end(element.x, element.y);
        if (element.isMoveTo()) {
            last = end;
            open = false;
            continue;
        }
        if (element.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element third = path.elementAt(i + 2);
            const QPointF c2(second.x, second.y);
            const QPointF to(third.x, third.y);
            if (meets(united(bounds(last, end), bounds(c2, to)), within)) {
                if (!open)
                    kept.moveTo(last);
                kept.cubicTo(end, c2, to);
                open = true;
            } else {
                open = false;
            }
            last = to;
            i += 2;
            continue;
        }
        if (meets(bounds(last, end), within)) {
            if (!open)
                kept.moveTo(last);
            kept.lineTo(end);
            open = true;
        } else {
            open = false;
        }
        last = end;
    }
    return kept;
}

// Nothing painted in the rectangle of the picture (premultiplied: no pixel with colour
// but no alpha).
bool clearIn(const QImage &picture, const QRect &rect)
{
    const QRect area = rect.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *pixel = reinterpret_cast<const quint32 *>(picture.constScanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            if (pixel[x] != 0)
                return false;
        }
    }
    return true;
}

const char PAINT_FUNCTION[] = "virtual void PixelErasableImage::paint(QPainter *)";

qint64 creationDate(IShape *shape)
{
    return shape->model() ? shape->model()->creationDate() : 0;
}

// Erasers and erase selections replace pixels rather than paint over them.
bool clearsPixels(IShape *shape)
{
    const auto type = shape->type();
    return type == VarnixTypes::Eraser || type == VarnixTypes::EraseSelection;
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
    for (const Entry &entry : m_shapes) {
        if (entry.shape->painter() == this)
            entry.shape->setPainter(nullptr);
    }
}

void PixelErasableImage::setLevels(int shallow, int deep, int fromBoard, int slice)
{
    m_levelDepths[0] = std::max(1, shallow);
    m_levelDepths[1] = std::max(m_levelDepths[0] + 1, deep);
    m_levelsFrom = std::max(1, fromBoard);
    m_levelSlice = std::max(1, slice);
    for (Level &level : m_levels)
        level = Level();
    markAllDirty();
}

QRect PixelErasableImage::shapeRect(IShape *shape)
{
    // Where drawShape() paints: the line it follows and what its pen reaches beyond.
    const QPointF position = shape->position();
    qreal reach = penReach(shape);
    QRectF line;
    switch (shape->model() ? shape->type() : VarnixTypes::ShapeType(-1)) {
    case VarnixTypes::Pen:
    case VarnixTypes::Highlight:
    case VarnixTypes::Eraser:
        line = static_cast<PenModel *>(shape->model())->currentPathBounds().translated(position);
        break;
    case VarnixTypes::Rectangle:
    case VarnixTypes::Ellipse:
    case VarnixTypes::EraseSelection:
    case VarnixTypes::Line: {
        auto *model = static_cast<FixedShapeModel *>(shape->model());
        line = bounds(model->startPoint() + position, model->endPoint() + position);
        break;
    }
    case VarnixTypes::Arrow: {
        auto *model = static_cast<FixedShapeModel *>(shape->model());
        line = bounds(model->startPoint() + position, model->endPoint() + position);
        if (auto *arrow = dynamic_cast<ArrowShapeItem *>(shape)) {
            QPainterPath head;
            arrow->_createPath(head);
            if (!head.isEmpty())
                line = united(line, head.controlPointRect().translated(position));
        }
        break;
    }
    default:
        // Not painted; its frame, for the areas it marks.
        line = shape->boundingRect().translated(position);
        reach = 0;
        break;
    }
    const QRectF limit(-ShapeModel::USABLE_COORDINATE_LIMIT * 4, -ShapeModel::USABLE_COORDINATE_LIMIT * 4,
                       ShapeModel::USABLE_COORDINATE_LIMIT * 8, ShapeModel::USABLE_COORDINATE_LIMIT * 8);
    const QRectF reached = line.adjusted(-reach, -reach, reach, reach);
    // A line of no finite place paints nothing the board holds.
    if (!(reached.left() <= reached.right() && reached.top() <= reached.bottom()))
        return QRect();
    return reached.intersected(limit).toAlignedRect();
}

QList<IShape *> PixelErasableImage::shapes() const
{
    QList<IShape *> shapes;
    shapes.reserve(int(m_shapes.size()));
    for (const Entry &entry : m_shapes)
        shapes.append(entry.shape);
    return shapes;
}

void PixelErasableImage::setRect(const Place &place, const QRect &rect)
{
    place.at->rect = rect;
    if (place.copies > 1) {
        const IShape *shape = place.at->shape;
        for (Entry &entry : m_shapes) {
            if (entry.shape == shape)
                entry.rect = rect;
        }
    }
}

qint64 PixelErasableImage::keptPictureBytes() const
{
    qint64 bytes = 0;
    for (const Level &level : m_levels)
        bytes += level.picture.sizeInBytes();
    return bytes;
}

void PixelErasableImage::markDirty(const QRect &rect)
{
    m_dirtyRects.append(rect);
    update(rect);
}

void PixelErasableImage::markAllDirty()
{
    m_pictureValid = false;
    for (Level &level : m_levels)
        level.valid = false;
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
    const Place &place = *found;
    if (m_painting) {
        // A stroke brings its path and frame up to date when it is first painted: it is
        // being painted as it is now.
        setRect(place, shapeRect(shape));
        return;
    }
    for (int k = 0; k < LEVELS; ++k) {
        if (place.levels & (1 << k))
            m_levels[k].dirty = true;
    }
    markDirty(rectOf(place));
    // A model tells of its new frame before the rest of a change (a scaled stroke's
    // points): where it paints now is read when it is painted, and the screen is asked
    // for its frame as well, which holds what it paints.
    m_changed.insert(shape);
    const qreal reach = penReach(shape);
    update(shapeRect(shape).united(
        shape->boundingRect().translated(shape->position()).adjusted(-reach, -reach, reach, reach).toAlignedRect()));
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
    bool late = false;
    quint8 levels = 0;
    Entries::iterator inserted;
    if (m_orderDoubtful) {
        // Put last, where the levels leave it out; a sort that moves anything makes them
        // again.
        m_shapes.push_back({shape, rect});
        inserted = std::prev(m_shapes.end());
        for (Level &level : m_levels) {
            if (level.above++ == 0)
                level.at = inserted;
        }
        sortShapes();
    } else {
        // The list is in creation order: the new shape goes after every shape not newer
        // than it, which for a shape just drawn is the end.
        const qint64 date = creationDate(shape);
        int passed = 0;
        const auto place = placeFor(date, &passed);
        onTop = place == m_shapes.end();
        inserted = m_shapes.insert(place, {shape, rect});
        // Slotted between others, it may be painted over the picture where the picture is
        // clear (nothing older nor newer there), unless a newer eraser there cleared
        // what it paints.
        late = !onTop && !newerClearingMeets(rect, date, shape);
        for (int k = 0; k < LEVELS; ++k) {
            Level &level = m_levels[k];
            if (!level.valid)
                continue;
            if (passed > level.above) {
                // Among the level's shapes: where the picture is clear it is painted over
                // the level there too, otherwise the area is repaired.
                levels |= quint8(1 << k);
                level.dirty = level.dirty || !late;
            } else {
                if (passed == level.above)
                    level.at = inserted;
                ++level.above;
            }
        }
    }
    // Its moves, looks and date reach the layer through the shape itself: a board of
    // thousands of strokes holds no connection for them. A shape tells one layer, the
    // first that paints it (another one only paints it as it is).
    if (!shape->painter())
        shape->setPainter(this);
    if (clearsPixels(shape))
        m_clearing.insert(shape);
    Place &entry = m_places[shape];
    if (entry.copies++ == 0) {
        entry.at = inserted;
        entry.levels = levels;
    } else {
        setRect(entry, rect);
        // Painted twice: a level no longer follows one place per shape.
        for (Level &level : m_levels)
            level.valid = false;
    }
    if (onTop) {
        m_onTop.append(shape);
        update(rect);
    } else if (late) {
        m_late.append(shape);
        update(rect);
    } else {
        markDirty(rect);
    }
}

PixelErasableImage::Entries::iterator PixelErasableImage::placeFor(qint64 date, int *passed)
{
    // From both ends at once: a shape dated before nearly every other costs as little to
    // place as one dated after them.
    auto back = m_shapes.end();
    auto front = m_shapes.begin();
    int fromBack = 0;
    int fromFront = 0;
    for (;;) {
        if (back == m_shapes.begin() || creationDate(std::prev(back)->shape) <= date) {
            *passed = fromBack;
            return back;
        }
        --back;
        ++fromBack;
        if (front == m_shapes.end() || creationDate(front->shape) > date) {
            *passed = int(m_shapes.size()) - fromFront;
            return front;
        }
        ++front;
        ++fromFront;
    }
}

bool PixelErasableImage::newerClearingMeets(const QRect &rect, qint64 date, IShape *self) const
{
    for (IShape *clearing : m_clearing) {
        const auto place = m_places.constFind(clearing);
        if (clearing != self && place != m_places.cend() && creationDate(clearing) > date
            && rectOf(*place).intersects(rect))
            return true;
    }
    return false;
}

void PixelErasableImage::removeShape(IShape *shape)
{
    if (!shape)
        return;
    const Place place = m_places.take(shape);
    const QRect was = place.copies > 0 ? rectOf(place) : QRect();
    if (place.copies == 1) {
        for (int k = 0; k < LEVELS; ++k) {
            Level &level = m_levels[k];
            if (!level.valid)
                continue;
            if (place.levels & (1 << k)) {
                level.dirty = true;
            } else {
                if (level.at == place.at)
                    ++level.at;
                --level.above;
            }
        }
        m_shapes.erase(place.at);
    } else if (place.copies > 1) {
        for (Level &level : m_levels)
            level.valid = false;
        m_shapes.remove_if([shape](const Entry &entry) { return entry.shape == shape; });
    }
    m_clearing.remove(shape);
    m_onTop.removeAll(shape);
    m_late.removeAll(shape);
    m_changed.remove(shape);
    if (shape->painter() == this)
        shape->setPainter(nullptr);
    const QRect rect = shapeRect(shape);
    if (!was.isNull() && was != rect)
        markDirty(was);
    markDirty(rect);
}

void PixelErasableImage::sortShapes()
{
    m_orderDoubtful = false;
    const auto compareEntries = [](const Entry &a, const Entry &b) { return compareCreation(a.shape, b.shape); };
    if (std::is_sorted(m_shapes.begin(), m_shapes.end(), compareEntries))
        return;
    QHash<IShape *, int> before;
    int place = 0;
    for (const Entry &entry : m_shapes)
        before.insert(entry.shape, place++);
    m_shapes.sort(compareEntries);
    // The levels hold parts of the old order: they are made again.
    for (Level &level : m_levels)
        level.valid = false;
    // Only the shapes the sort moved ahead of others are repainted (those it moved back
    // are painted under them anyway): a shape moved ahead has a shape after it now that
    // was before it.
    int earliestAfter = std::numeric_limits<int>::max();
    for (auto entry = m_shapes.rbegin(); entry != m_shapes.rend(); ++entry) {
        const int was = before.value(entry->shape);
        if (earliestAfter < was)
            markDirty(entry->rect);
        earliestAfter = std::min(earliestAfter, was);
    }
}

void PixelErasableImage::keepLevels(const QSize &size)
{
    const int count = int(m_shapes.size());
    for (int k = 0; k < LEVELS; ++k) {
        Level &level = m_levels[k];
        const bool kept = !level.picture.isNull();
        const int from = std::max(m_levelsFrom, LEVEL_FROM * m_levelDepths[k]);
        if (count < m_levelDepths[k] || (!kept && count < from)) {
            level = Level();
        } else if (!kept || level.picture.size() != size) {
            level.picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
            level.cleared = 0;
            level.valid = false;
        }
    }
}

const PixelErasableImage::Level *PixelErasableImage::nearest() const
{
    const Level *nearest = nullptr;
    for (const Level &level : m_levels) {
        if (level.valid && (!nearest || level.above < nearest->above))
            nearest = &level;
    }
    return nearest;
}

void PixelErasableImage::markLevels(Entries::iterator from, Entries::iterator to, int level, bool in)
{
    for (auto entry = from; entry != to; ++entry) {
        Place &place = m_places[entry->shape];
        if (in)
            place.levels |= quint8(1 << level);
        else
            place.levels &= quint8(~(1 << level));
    }
}

void PixelErasableImage::repaintArea(QImage &target, const QImage *base, Entries::iterator from, Entries::iterator to,
                                     const QRect &area)
{
    // QPainter reads a source rectangle of no size as the whole image: an area that lies
    // off the target has nothing to repaint.
    if (area.isEmpty())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (base)
        painter.drawImage(area.topLeft(), *base, area);
    else
        painter.fillRect(area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Nothing is painted outside the area, where the shapes' pixels are there already.
    // An area over the whole image needs no clip, which costs the painter a slower path.
    const bool whole = area.contains(target.rect());
    if (!whole)
        painter.setClipRect(area);
    for (auto entry = from; entry != to && entry != m_shapes.end(); ++entry) {
        if (entry->rect.intersects(area))
            drawShape(&painter, entry->shape, whole ? QRect() : area);
    }
}

void PixelErasableImage::repairLevels(const QRect &area)
{
    // The deepest first: each is repaired from the one below it, which is sound by then.
    const Level *below = nullptr;
    for (int k = LEVELS - 1; k >= 0; --k) {
        Level &level = m_levels[k];
        if (!level.valid)
            continue;
        if (level.dirty) {
            repaintArea(level.picture, below ? &below->picture : nullptr, below ? below->at : m_shapes.begin(),
                        level.at, area);
            level.dirty = false;
        }
        below = &level;
    }
}

void PixelErasableImage::advanceLevels(bool whole, int came)
{
    // A new picture's memory is taken by the system as it is first written, which costs
    // far more than painting over it later: it is cleared a band of rows a paint, the
    // deepest first, as wide as the shapes that came and a slice cost, unless the levels
    // are made whole.
    qint64 band = (qint64(m_levelSlice) + came) * CLEARED_PER_SHAPE;
    for (int k = LEVELS - 1; k >= 0 && (whole || band > 0); --k) {
        Level &level = m_levels[k];
        const int height = level.picture.height();
        if (level.cleared >= height)
            continue;
        const qint64 line = level.picture.bytesPerLine();
        const int left = height - level.cleared;
        const int rows = whole ? left : int(std::clamp<qint64>(band / line, 1, left));
        std::memset(level.picture.scanLine(level.cleared), 0, size_t(line * rows));
        level.cleared += rows;
        band -= line * rows;
    }
    // The next deeper level kept, and whether it follows the board at its depth.
    const Level *below = nullptr;
    bool belowMade = false;
    for (int k = LEVELS - 1; k >= 0; --k) {
        Level &level = m_levels[k];
        if (level.picture.isNull())
            continue;
        const int depth = m_levelDepths[k];
        // Made once its picture is cleared, and from the deeper level once that one is
        // made: a copy of it holds most of the shapes, and the deeper level then stays
        // behind this one, as repairing this one from it needs.
        if (level.cleared < level.picture.height() || (!level.valid && below && !belowMade)) {
            below = &level;
            belowMade = false;
            continue;
        }
        // Painting on the shapes that came, or making the level from the one below, which
        // costs a copy and the shapes between the two.
        const int backlog = level.above - depth;
        const int fromBelow =
            belowMade && below->above >= depth ? below->above - depth + COPY_COST : std::numeric_limits<int>::max();
        const bool made = !level.valid;
        const bool remade = made || backlog > fromBelow;
        if (remade) {
            if (below) {
                // Into its own memory, whose pages are the system's already.
                std::memcpy(level.picture.bits(), below->picture.constBits(), size_t(level.picture.sizeInBytes()));
            } else {
                level.picture.fill(Qt::transparent);
                // Each shallower one is made again from this one, behind which it could
                // otherwise be.
                for (int j = 0; j < k; ++j)
                    m_levels[j].valid = false;
            }
            level.at = below ? below->at : m_shapes.begin();
            level.above = below ? below->above : int(m_shapes.size());
            if (made)
                level.lag = whole ? 0 : std::max(0, level.above - depth - came);
        }
        // The shapes that came since the last paint, and of a level being made only a
        // slice: it is made over the next frames rather than in one, which would keep the
        // frame for as long as painting the whole board takes. Where the picture is made
        // afresh anyway, from the levels, or nearly as many shapes came (a late joiner's
        // board), they are made whole at about the same cost.
        const int leave = std::max(0, level.lag - m_levelSlice);
        if (level.above - depth > leave) {
            QPainter painter(&level.picture);
            painter.setRenderHint(QPainter::Antialiasing, true);
            for (; level.above - depth > leave; ++level.at, --level.above) {
                drawShape(&painter, level.at->shape, QRect());
                m_places[level.at->shape].levels |= quint8(1 << k);
            }
        }
        if (remade) {
            markLevels(m_shapes.begin(), level.at, k, true);
            markLevels(level.at, m_shapes.end(), k, false);
        }
        level.lag = std::max(0, level.above - depth);
        level.valid = true;
        level.dirty = false;
        below = &level;
        belowMade = level.lag == 0;
    }
}

void PixelErasableImage::paint(QPainter *painter)
{
    if (m_dirtyRects.isEmpty() && m_onTop.isEmpty() && m_late.isEmpty() && m_changed.isEmpty())
        return;
    setRenderTarget(QQuickPaintedItem::Image);

    // The scene graph wipes every area it repaints, so the picture is kept here and the
    // area copied out of it; a shape on top then costs only its own painting.
    const QSize size(qCeil(width()), qCeil(height()));
    if (size.isEmpty()) {
        // Nothing is shown; a size again paints everything afresh.
        m_pictureValid = false;
        m_dirtyRects.clear();
        m_onTop.clear();
        m_late.clear();
        m_changed.clear();
        return;
    }
    if (m_picture.size() != size) {
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_pictureValid = false;
    }
    if (!m_pictureValid) {
        for (Level &level : m_levels)
            level.valid = false;
    }
    keepLevels(size);
    // A stroke brings its path and frame up to date when it is read or painted (and
    // tells of it): it is painted as it is then.
    m_painting = true;
    // Where each changed shape paints now.
    const QSet<IShape *> changed = std::exchange(m_changed, {});
    for (IShape *shape : changed) {
        const auto place = m_places.constFind(shape);
        if (place == m_places.cend())
            continue;
        const QRect rect = shapeRect(shape);
        setRect(*place, rect);
        m_dirtyRects.append(rect);
    }

    // A late shape is painted over the picture where nothing is painted yet: what it
    // paints there is what painting every shape in order gives, pixel for pixel (no
    // newer eraser meets it, so no shape before or after it painted there). Where
    // anything is, its area is painted again in order. Late shapes of one frame may
    // meet one another and come in any order (a peer's strokes as the relay hands them
    // on): they are painted in creation order wherever they are painted.
    std::stable_sort(m_late.begin(), m_late.end(), compareCreation);
    if (m_pictureValid && m_dirtyRects.isEmpty()) {
        for (IShape *shape : qAsConst(m_late)) {
            const QRect rect = rectOf(m_places.value(shape));
            if (!clearIn(m_picture, rect)) {
                m_dirtyRects.append(rect);
                break;
            }
        }
    }

    QRect repainted;
    const bool areaRepaint = m_pictureValid && !m_dirtyRects.isEmpty();
    if (areaRepaint) {
        // Shapes waiting on top or late are painted in the area with the others.
        QList<QRect> rects = m_dirtyRects;
        for (IShape *shape : qAsConst(m_onTop))
            rects.append(rectOf(m_places.value(shape)));
        for (IShape *shape : qAsConst(m_late)) {
            const Place place = m_places.value(shape);
            rects.append(rectOf(place));
            for (int k = 0; k < LEVELS; ++k) {
                if (place.levels & (1 << k))
                    m_levels[k].dirty = true;
            }
        }
        QRect area;
        for (const QRect &rect : qAsConst(rects))
            area = area.united(rect);
        repainted = area.intersected(m_picture.rect());
        if (repainted.isEmpty()) {
            // Every change lies off the picture (a stroke beyond the board, or moved off
            // it): no pixel of the picture or of a level changes.
            for (Level &level : m_levels)
                level.dirty = false;
        } else {
            repairLevels(repainted);
        }
    } else if (m_pictureValid) {
        // Each late shape, oldest first, over each level that holds it, where the level
        // is as clear as the picture (no shape it holds reaches there either).
        for (IShape *shape : qAsConst(m_late)) {
            const quint8 levels = m_places.value(shape).levels;
            for (int k = 0; k < LEVELS; ++k) {
                if ((levels & (1 << k)) && m_levels[k].valid) {
                    QPainter level(&m_levels[k].picture);
                    level.setRenderHint(QPainter::Antialiasing, true);
                    drawShape(&level, shape, QRect());
                }
            }
        }
    }
    advanceLevels(!m_pictureValid, int(m_onTop.size() + m_late.size()));

    const Level *base = nearest();
    // Many shapes came on top since the last paint (a board replayed): the picture is
    // made from the nearest level, which holds all but its newest shapes, rather
    // than painting each of them over it.
    const bool remade = !m_pictureValid || (base && !areaRepaint && m_onTop.size() > base->above + COPY_COST);
    if (remade) {
        repainted = m_picture.rect();
        repaintArea(m_picture, base ? &base->picture : nullptr, base ? base->at : m_shapes.begin(), m_shapes.end(),
                    repainted);
        m_pictureValid = true;
    } else if (areaRepaint) {
        // What was there goes: a removed or moved shape leaves nothing behind. Every shape
        // whose painting reaches into the area is painted again, over the level below.
        repaintArea(m_picture, base ? &base->picture : nullptr, base ? base->at : m_shapes.begin(), m_shapes.end(),
                    repainted);
    } else {
        // Shapes that landed on top, and late ones where the picture is clear: painted
        // over what the picture holds, in creation order, which is what clearing their
        // area and painting everything there again would give.
        QList<IShape *> over = m_onTop + m_late;
        std::stable_sort(over.begin(), over.end(), compareCreation);
        QPainter picture(&m_picture);
        picture.setRenderHint(QPainter::Antialiasing, true);
        for (IShape *shape : qAsConst(over)) {
            const QRect rect = rectOf(m_places.value(shape));
            repainted = repainted.united(rect.intersected(m_picture.rect()));
            drawShape(&picture, shape, QRect());
        }
    }
    m_painting = false;
    m_dirtyRects.clear();
    m_onTop.clear();
    m_late.clear();

    // All the scene graph asked for (the area repainted, or more after it made a new image).
    const QRect copied = (painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() : repainted)
                             .intersected(m_picture.rect());
    if (copied.isEmpty())
        return;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(copied.topLeft(), m_picture, copied);
    painter->restore();
}

void PixelErasableImage::drawShape(QPainter *painter, IShape *shape, const QRect &trimTo)
{
    const VarnixTypes::ShapeType type = shape->type();
    QPen pen = shape->penProperties();
    QPainterPath stroke;
    if (type == VarnixTypes::Pen || type == VarnixTypes::Highlight || type == VarnixTypes::Eraser) {
        // The path is in the item's frame. Within an area, only the part of a long stroke
        // that paints there; a stroke that passes by paints nothing. A pen of a pixel or
        // less is drawn another way by the painter, whose pixels depend on the whole
        // path: it is drawn whole.
        auto *model = static_cast<PenModel *>(shape->model());
        if (!trimTo.isNull() && pen.widthF() > 1) {
            const QRectF area = QRectF(trimTo).translated(-shape->x(), -shape->y());
            const qreal reach = std::max(penReach(shape), pen.widthF() / 2 + 2);
            stroke = trimmed(model->currentPathNear(area, reach), area, reach);
            if (stroke.isEmpty())
                return;
        } else {
            stroke = model->currentPath();
        }
    }
    ++m_paintedShapes;
    // Each shape sets all it paints with, rather than the painter saving and restoring
    // its state: a pen that stays the same from one stroke to the next is not set up
    // again.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setBrush(Qt::NoBrush);
    const QTransform transform = painter->transform();
    const QPointF position = shape->position();
    switch (type) {
    case VarnixTypes::Pen:
    case VarnixTypes::Highlight:
    case VarnixTypes::Eraser: {
        if (type == VarnixTypes::Eraser) {
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            pen.setColor(Qt::transparent);
        }
        painter->setPen(pen);
        painter->translate(shape->x(), shape->y());
        painter->drawPath(stroke);
        painter->setTransform(transform);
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
