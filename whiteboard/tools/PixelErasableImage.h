#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QRect>
#include <QUrl>

#include <list>

class IShape;

// The board's raster layer: paints the finished strokes and fixed shapes (not owned)
// into one image, oldest first, so that eraser strokes and erase selections wipe out the
// pixels of everything painted before them. Only what changed is repainted: a shape that
// lands on top of all others is painted over what the image holds; anything else (a
// removal, an older shape, a shape moved or restyled) clears its area, 27 pixels wider
// than the shape's frame on each side, and paints every shape there again. The image is
// thus always what painting every shape afresh in order would give.
class PixelErasableImage : public QQuickPaintedItem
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
    // The rectangle of the board a shape covers.
    static QRect shapeRect(IShape *shape);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void markDirty(const QRect &rect);
    // A painted shape moved or changed its look: its old and new places are repainted.
    void markChanged(IShape *shape);
    void follow(IShape *shape);
    // Draws the shape within the area.
    void drawShape(QPainter *painter, IShape *shape, const QRect &area);
    // Everything painted so far is gone: a new size or scene graph starts a blank image.
    void markAllDirty();

    QList<QImage> m_images;
    // What the layer shows, painted on the render thread.
    QImage m_picture;
    // Areas to clear and repaint whole.
    QList<QRect> m_dirtyRects;
    // Shapes added on top since the last paint, with nothing else to repaint; they are
    // painted over the image as it is.
    QList<IShape *> m_onTop;
    std::list<IShape *> m_shapes;
    // Where each shape was last marked, so that a move repaints the place it left.
    QHash<IShape *, QRect> m_places;
    // A creation date changed: the order must be checked before the next insertion.
    bool m_orderDoubtful = false;
    bool m_painting = false;
};
