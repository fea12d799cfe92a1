#pragma once

#include "whiteboard/items/FixedShapeItems.h"

#include <QList>
#include <QPointer>
#include <QUuid>

// A selection of several shapes: it carries the members (not owned), hands colour and
// width changes on to them and turns a pinch or drag of the group into transforms of
// every member, reported together with multipleTrasformed().
class GroupedShapeItem : public FixedShapeItem
{
    Q_OBJECT

public:
    explicit GroupedShapeItem(QQuickItem *parent = nullptr);

    void setLineColor(const QColor &color) override;
    void setLineWidth(const int &width) override;
    void setBrushColor(const QColor &color) override;
    // The group keeps its own model.
    void overrideModel(ShapeModel *model) override;
    double minRotation() const override { return 0.0; }
    double maxRotation() const override { return 0.0; }
    bool pinchEnabled() override { return false; }
    void pinchFinished(double scale, double rotation, bool notifyPersistence = true) override;
    // A drag that ends where the last one did changes nothing.
    void dragFinished(const QPointF &position, bool notifyPersistence = true) override;
    // A rectangle model of the type GroupedShape, connected.
    void initModel() override;
    bool isInHitArea(const QPointF &point, int size = -1) override;

    QList<QUuid> shapesId() const { return m_memberIds; }
    void setShapesId(const QList<QUuid> &ids) { m_memberIds = ids; }
    QList<IShape *> getShapesGrouped() const;
    // Adds the shape to the members and moves it into the group.
    void selectShape(IShape *shape);
    // Drops the shape from the members; with ungroup it also goes back to the group's
    // parent and its id leaves the ids. Tells whether it was a member.
    bool removeShape(IShape *shape, bool ungroup);
    void clearSelection();
    bool finished() const;
    bool empty() const { return m_members.isEmpty(); }
    void treatShapeReleaseEvent(const QPointF &point);

private:
    // Guarded: a member deleted behind the group's back is skipped.
    QList<QPointer<IShape>> m_members;
    QList<QUuid> m_memberIds;
};
