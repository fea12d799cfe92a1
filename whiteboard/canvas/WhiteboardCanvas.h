#pragma once

#include "whiteboard/canvas/VarnixAPITypes.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QQuickItem>
#include <QUuid>

class IShape;
class ShapeModel;
class VarnixAPIImpl;
class VarnixAPIListener;

// The whiteboard: the item on which shapes are shown, and which reports what happens to
// them to its listeners through its command facade. GUI thread.
//
// So far only the shape registry with adding, removing and cleaning, the listeners, and
// the properties the user interface binds (the drawing tools and input come later).
class WhiteboardCanvas : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent NOTIFY transparentChanged)
    Q_PROPERTY(int currentShape READ currentShape WRITE setCurrentShape NOTIFY currentShapeChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)

public:
    explicit WhiteboardCanvas(QQuickItem *parent = nullptr);
    ~WhiteboardCanvas() override;

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    int currentShape() const { return m_currentShape; }
    void setCurrentShape(int shape);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &color);

    VarnixAPIImpl *api() const { return m_api; }

    // The command entry points, forwarded to the facade.
    void addShape(ShapeModel *model, bool notifyPersistence, bool visible);
    void removeShape(const RemoveShapeCommand &command, bool notifyPersistence);

    // Registers an item (a child of this canvas) under its id and reports it when it has
    // content. An id already registered keeps its item; the new one is deleted.
    Q_INVOKABLE void addShape(IShape *shape, bool notify = true);
    // Unregisters, hides and deletes the item and reports its removal; null does nothing.
    Q_INVOKABLE void deleteItem(IShape *shape, bool notify = true);
    void deleteItem(const QUuid &id, bool notify);
    // The same for several items, with one report; an empty list does nothing.
    void deleteItems(const QList<IShape *> &shapes, bool notify);
    // Removes every registered item.
    Q_INVOKABLE void clean(bool notify = true);

    Q_INVOKABLE IShape *getShape(const QUuid &id) const;
    Q_INVOKABLE int getShapesNumber() const { return m_shapes.size(); }
    // Every registered item, in id order.
    QList<IShape *> shapes() const { return m_shapes.values(); }

    // Connects the facade's result signals to the listener's slots (twice for a listener
    // added twice).
    void addListener(VarnixAPIListener *listener);
    void removeListener(VarnixAPIListener *listener);
    // Disconnects every receiver of the facade's signals.
    void clearListeners();

Q_SIGNALS:
    void transparentChanged();
    void currentShapeChanged();
    void lineColorChanged();

private:
    // Takes the item off the board without reporting it.
    void dropItem(IShape *shape);

    QMap<QUuid, IShape *> m_shapes;
    VarnixAPIImpl *m_api;
    bool m_transparent = false;
    int m_currentShape;
    QColor m_lineColor;
};
