#pragma once

#include <QList>
#include <QQuickPaintedItem>

class IShape;

// A saved page of the board: the shapes that were on it, as child items drawn at the
// page scale. Owns the shapes on its list.
class WhiteboardPage : public QQuickPaintedItem
{
    Q_OBJECT

public:
    // Named "WhiteboardPage" and a number counting every page made.
    explicit WhiteboardPage(QQuickItem *parent = nullptr);
    // Deletes the shapes still on the list.
    ~WhiteboardPage() override;

    QList<IShape *> shapes() const { return m_shapes; }
    // Appends the shapes, makes them its children and puts them in the Saved state.
    void setShapes(const QList<IShape *> &shapes);
    // Empties the list; the shapes are left alone.
    void clear() { m_shapes.clear(); }

    void paint(QPainter *painter) override;

private:
    QList<IShape *> m_shapes;
};
