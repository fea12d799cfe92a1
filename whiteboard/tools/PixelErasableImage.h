#pragma once

#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QRect>
#include <QUrl>

#include <list>

class IShape;

// The board's raster layer: paints the finished strokes and fixed shapes (not owned)
// into one image, oldest first, so that eraser strokes and erase selections wipe out the
// pixels of everything painted before them. Only what changed is repainted.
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
    // Everything painted so far is gone: a new size or scene graph starts a blank image.
    void markAllDirty();

    QList<QImage> m_images;
    QList<QRect> m_dirtyRects;
    std::list<IShape *> m_shapes;
};
