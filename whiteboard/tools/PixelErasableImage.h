#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QRect>
#include <QUrl>

#include <list>

#include "whiteboard/items/IShape.h"

// The board's raster layer: paints the finished strokes and fixed shapes (not owned)
// into one image, oldest first, so that eraser strokes and erase selections wipe out the
// pixels of everything painted before them. Only what changed is repainted: a shape that
// lands on top of all others is painted over what the image holds; anything else (a
// removal, an older shape, a shape moved or restyled) clears its area, 27 pixels wider
// than the shape's frame on each side (more for a wide pen), and paints every shape
// there again. The image is thus always what painting every shape afresh in order would
// give.
//
// Two more images keep the picture as it was some shapes ago: the settled picture, of
// every shape but the newest 64 to 128, and a snapshot, a copy of the picture taken
// when it had 64 shapes more than the settled one (the snapshot becomes the settled
// picture 64 shapes later, and a new one is taken). A change among the newest shapes (a
// late stroke from another participant, slotted under the few drawn since) starts its
// area from those pictures and paints only the newest shapes there again. A change
// further down repaints the area's whole history, in the settled picture too.
class PixelErasableImage : public QQuickPaintedItem, public ShapePainter
{
    Q_OBJECT

public:
    explicit PixelErasableImage(QQuickItem *parent = nullptr);
    ~PixelErasableImage() override;

    void addShape(IShape *shape);
    void removeShape(IShape *shape);
    // Puts the shapes in creation order and repaints those that changed place.
    void sortShapes();
    void paint(QPainter *painter) override;

    Q_INVOKABLE void addImage(const QUrl &imagePath);
    Q_INVOKABLE void createPaths(int numDrawings);

    // The shapes in painting order.
    QList<IShape *> shapes() const;
    // The rectangle of the board a shape covers: its frame, wider by what its pen may
    // reach beyond the frame and the margin every repaint adds.
    static QRect shapeRect(IShape *shape);

    // A painted shape moved or changed its look: its old and new places are repainted.
    void paintedShapeChanged(IShape *shape) override;
    // The order must be checked before the next insertion.
    void paintedShapeRedated(IShape *shape) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void markDirty(const QRect &rect);
    // Draws the shape within the area.
    void drawShape(QPainter *painter, IShape *shape, const QRect &area);
    // Everything painted so far is gone: a new size or scene graph starts a blank image.
    void markAllDirty();
    // Paints every shape but the newest into the settled picture afresh.
    void settleAll(QPainter *settled);
    // Makes the snapshot the settled picture once it is a window old, and takes one
    // when there is none.
    void advanceSettled();

    struct Place
    {
        QRect rect;
        // In the settled picture, in the snapshot.
        bool settled = false;
        bool snapshotted = false;
        // Where it is in the list (the first place when added more than once).
        std::list<IShape *>::iterator at;
        int copies = 0;
    };

    QList<QImage> m_images;
    // What the layer shows, painted on the render thread.
    QImage m_picture;
    // Areas to clear and repaint whole.
    QList<QRect> m_dirtyRects;
    // Shapes added on top since the last paint, with nothing else to repaint; they are
    // painted over the image as it is.
    QList<IShape *> m_onTop;
    std::list<IShape *> m_shapes;
    // Where each shape was last marked, so that a move repaints the place it left, and
    // whether it is in the settled picture.
    QHash<IShape *, Place> m_places;
    // The picture of the shapes before m_newest; m_newestCount shapes follow. Valid once
    // settleAll() made it, until the order changes or the size does.
    QImage m_settled;
    std::list<IShape *>::iterator m_newest;
    int m_newestCount = 0;
    bool m_settledValid = false;
    bool m_settledDirty = false;
    // The picture of the shapes before m_snapshotAt; m_sinceSnapshot shapes follow.
    QImage m_snapshot;
    std::list<IShape *>::iterator m_snapshotAt;
    int m_sinceSnapshot = 0;
    bool m_snapshotValid = false;
    // A creation date changed: the order must be checked before the next insertion.
    bool m_orderDoubtful = false;
    bool m_painting = false;
};
