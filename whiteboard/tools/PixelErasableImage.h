#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QRect>
#include <QSet>
#include <QUrl>

#include <list>

#include "whiteboard/items/IShape.h"

// The board's raster layer: paints the finished strokes and fixed shapes (not owned)
// into one image, oldest first, so that eraser strokes and erase selections wipe out the
// pixels of everything painted before them. Only what changed is repainted: a shape that
// lands on top of all others is painted over what the image holds, and so is one slotted
// between others where the image holds nothing yet (and no newer eraser passed); anything
// else (a removal, a shape slotted where something is painted, a shape moved or
// restyled) clears the area the shape paints and paints every shape there again, a long
// stroke only as far as it reaches into the area. The image is thus always what painting
// every shape afresh in order would give, pixel for pixel.
//
// On a large board (from 4096 shapes), levels spare that repaint most of the area's
// history: a level is a picture of every shape but the newest 128 (the first level) or
// 2048 (the second), which follows the board as shapes come, painting each shape once. A
// change under fewer newer shapes than a level leaves out starts its area from that
// level's picture and paints only the shapes above it there again; a change within a
// level is first repaired in it, from the next deeper level (or, below the deepest, from
// the area's whole history). A level is made over many paints (its new picture cleared
// a band of rows in each, then a slice of its shapes painted in each besides those that
// came; the deepest afresh, the next from it once it is made), unless the whole picture
// is painted afresh anyway: made in one paint, it would hold that frame for as long as
// painting the board takes. While it is made it is kept as any level is, every change
// among the shapes it holds repaired in it.
class PixelErasableImage : public QQuickPaintedItem, public ShapePainter
{
    Q_OBJECT

public:
    static constexpr int LEVEL_SLICE = 32;

    explicit PixelErasableImage(QQuickItem *parent = nullptr);
    ~PixelErasableImage() override;

    void addShape(IShape *shape);
    void removeShape(IShape *shape);
    // Puts the shapes in creation order and repaints those that changed place.
    void sortShapes();
    void paint(QPainter *painter) override;

    Q_INVOKABLE void addImage(const QUrl &imagePath);
    Q_INVOKABLE void createPaths(int numDrawings);

    // How many of the newest shapes each level leaves out (128 and 2048 by default): a
    // change under fewer newer shapes than a level leaves out repaints its area from that
    // level's picture; from how many shapes on the board the levels are kept (4096 by
    // default: each is a picture of the board's size, and on a smaller board an area's
    // whole history costs little to repaint); and how many shapes a level being made
    // paints in a paint besides those that came (32 by default). Everything is painted
    // afresh at the next paint.
    void setLevels(int shallow, int deep, int fromBoard, int slice = LEVEL_SLICE);

    // The shapes in painting order.
    QList<IShape *> shapes() const;
    // The bytes of the pictures of the board the layer keeps besides what it shows.
    qint64 keptPictureBytes() const;
    // How many times a shape was painted so far, into what the layer shows or into its
    // pictures of the board: what the changes cost.
    qint64 paintedShapes() const { return m_paintedShapes; }
    // The rectangle of the board a shape paints in: the line it follows (a stroke's path,
    // a fixed shape's corners, an arrow's head) and what its pen reaches beyond.
    static QRect shapeRect(IShape *shape);

    // A painted shape moved or changed its look: its old and new places are repainted.
    void paintedShapeChanged(IShape *shape) override;
    // The order must be checked before the next insertion.
    void paintedShapeRedated(IShape *shape) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // A shape in painting order and the rectangle it paints in (shapeRect() as it was
    // last read).
    struct Entry
    {
        IShape *shape;
        QRect rect;
    };
    using Entries = std::list<Entry>;

    // A picture of every shape before `at`, which `above` shapes follow.
    struct Level
    {
        QImage picture;
        Entries::iterator at;
        int above = 0;
        // How many more than its depth it held after the last paint: while it is being
        // made (it follows the board once none).
        int lag = 0;
        // The rows of a new picture cleared so far.
        int cleared = 0;
        bool valid = false;
        // A change among its shapes waits to be repaired in the area repainted.
        bool dirty = false;
    };
    static constexpr int LEVELS = 2;

    struct Place
    {
        // Where it is in the list (the first place when added more than once).
        Entries::iterator at;
        int copies = 0;
        // Bit k: in the picture of level k.
        quint8 levels = 0;
    };

    void markDirty(const QRect &rect);
    // Everything painted so far is gone: a new size or scene graph starts a blank image.
    void markAllDirty();
    // Draws the shape over what the painter's image holds (within the painter's clip).
    // Given an area, a long stroke is drawn only where it may paint within it.
    void drawShape(QPainter *painter, IShape *shape, const QRect &trimTo);
    // Whether an eraser or erase selection newer than the date (other than self) meets
    // the rectangle.
    bool newerClearingMeets(const QRect &rect, qint64 date, IShape *self) const;
    // Where a shape of that date goes in the list: after every shape not newer than it;
    // passed tells how many shapes follow that place.
    Entries::iterator placeFor(qint64 date, int *passed);
    // The levels a board of this size keeps, of the picture's size.
    void keepLevels(const QSize &size);
    // The levels holding a change repaired within the area, from the deeper ones.
    void repairLevels(const QRect &area);
    // The area of the target made again: the base's pixels there (none without a base),
    // then the shapes from `from` to `to` that reach into it.
    void repaintArea(QImage &target, const QImage *base, Entries::iterator from, Entries::iterator to,
                     const QRect &area);
    // Each level brought towards its depth: made (from the next deeper one once that is
    // made, or afresh) or painted on with the shapes that came; a level being made paints
    // as many of its shapes as came (that many) and a slice a paint, unless it is made
    // whole.
    void advanceLevels(bool whole, int came);
    // The valid level the fewest shapes follow, or null.
    const Level *nearest() const;
    void markLevels(Entries::iterator from, Entries::iterator to, int level, bool in);
    // Where the shape paints now, for each of its places in the list.
    void setRect(const Place &place, const QRect &rect);
    // Where it painted when last read.
    static QRect rectOf(const Place &place) { return place.at->rect; }

    QList<QImage> m_images;
    // What the layer shows, painted on the render thread.
    QImage m_picture;
    bool m_pictureValid = false;
    // Areas to clear and repaint whole.
    QList<QRect> m_dirtyRects;
    // Shapes added on top since the last paint, and shapes slotted between others that no
    // newer eraser meets: painted over the picture as it is, in creation order, when
    // nothing else is to be repainted and the picture is clear where each late one goes.
    QList<IShape *> m_onTop;
    QList<IShape *> m_late;
    // Painted shapes that moved or changed their look since the last paint: their old
    // places are marked, their new ones are read when painting.
    QSet<IShape *> m_changed;
    Entries m_shapes;
    // The erasers and erase selections among them.
    QSet<IShape *> m_clearing;
    // Where each shape is in the list, and which levels hold it.
    QHash<IShape *, Place> m_places;
    // The shallowest first.
    Level m_levels[LEVELS];
    int m_levelDepths[LEVELS] = {128, 2048};
    int m_levelsFrom = 4096;
    int m_levelSlice = LEVEL_SLICE;
    // A creation date changed: the order must be checked before the next insertion.
    bool m_orderDoubtful = false;
    bool m_painting = false;
    qint64 m_paintedShapes = 0;
};
