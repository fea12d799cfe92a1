#pragma once

#include "whiteboard/tools/WhiteboardTool.h"

#include <QList>
#include <QRectF>

class GroupedShapeItem;

// Selects shapes with a rubber band: several become the members of a group, one becomes
// the selected shape. Colour and width changes of the board reach the selection, and
// the board's removal of the selection deletes it.
class MoveTool : public WhiteboardTool
{
    Q_OBJECT

public:
    static constexpr quint8 NO_CONTACT = 255;

    // The board connects its colour, width and removal signals to the slots below and
    // selectionChanged to itself.
    MoveTool(ToolCanvas *canvas, QObject *parent);
    // Gives the members back to the board; the group goes with its parent item.
    ~MoveTool() override;

    void pressEvent(const QPointF &point, quint8 id, qint64 time) override;
    void moveEvent(const QPointF &point, quint8 id, qint64 time) override;
    void releaseEvent(const QPointF &point, quint8 id, qint64 time) override;
    void reset() override;

    void shapeClicked(IShape *shape);
    void shapeReleased(IShape *shape);
    // The board deleted the shape.
    void shapeRemoved(IShape *shape);
    // The board replaced a member by a new item.
    void shapeAdded(IShape *shape);

    bool currentSelectionInProgress() const;
    void releaseCurrentSelection();
    // The bounds of the rotated frames; the list must not be empty.
    QRectF boundingShapesRect(const QList<IShape *> &shapes) const;

    GroupedShapeItem *group() const { return m_group; }
    IShape *selectedShape() const { return m_selectedShape; }

public Q_SLOTS:
    void onLineWidthChanged();
    void onLineColorChanged();
    void onBrushColorChanged();
    void onRemoveSelection();

Q_SIGNALS:
    void selectionChanged(GroupedShapeItem *group);

private:
    QRectF bandRect() const;
    // Gives the group the bounds and puts the members back at their models' places when
    // its corner moved.
    void fitGroup(const QRectF &bounds);
    IShape *colourTarget() const;

    quint8 m_selectingContact = NO_CONTACT;
    GroupedShapeItem *m_group = nullptr;
    IShape *m_selectedShape = nullptr;
};
