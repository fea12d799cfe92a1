#pragma once

#include "whiteboard/canvas/VarnixAPITypes.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUuid>

class ShapeModel;

// The whiteboard's command interface: look-ups of the shapes on a board and the commands
// that change them. Implemented by the canvas's facade (VarnixAPIImpl).
class VarnixAPI
{
public:
    virtual ShapeModel *shape(const QUuid &id) const = 0;
    virtual QList<ShapeModel *> shapesAt(const QPointF &point) const = 0;
    virtual QList<ShapeModel *> shapesAt(const QRectF &rect) const = 0;
    virtual QList<ShapeModel *> allShapes() const = 0;
    virtual void addShape(const AddShapeCommand &command, bool notifyPersistence) = 0;
    virtual void removeShape(const RemoveShapeCommand &command, bool notifyPersistence) = 0;
    virtual void updateShape(UpdateShapeCommand *command, bool notifyPersistence) = 0;
    virtual void transformShape(TransformShapeCommand *command, bool notifyPersistence) = 0;
    virtual void updateSelection(const UpdateSelectionCommand &command) = 0;
    virtual void clear() = 0;
    virtual void changeBackground(const ChangeBackgroundCommand &command) = 0;
    virtual void setPermissions(const PermissionCommand &command) = 0;

protected:
    // Not deleted through this interface.
    ~VarnixAPI() = default;
};
