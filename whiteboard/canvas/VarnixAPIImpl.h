#pragma once

#include "whiteboard/canvas/VarnixAPI.h"
#include "whiteboard/canvas/VarnixAPITypes.h"

#include <QList>
#include <QObject>
#include <QUuid>

class ShapeModel;
class WhiteboardCanvas;

// The command facade of a canvas: turns commands into canvas operations, and what
// happens to the canvas's shapes into result signals for its listeners. The
// notifyPersistence flag of every result is the one the canvas gave: true for changes
// made here (to be stored and sent on), false for mirrored ones. Owned by its canvas.
// GUI thread.
class VarnixAPIImpl : public QObject, public VarnixAPI
{
    Q_OBJECT

public:
    explicit VarnixAPIImpl(WhiteboardCanvas *canvas);
    ~VarnixAPIImpl() override;

    // The model of the registered item with that id, or null.
    ShapeModel *shape(const QUuid &id) const override;
    // The models of the items met by the 1 x 1 rectangle at the point.
    QList<ShapeModel *> shapesAt(const QPointF &point) const override;
    QList<ShapeModel *> shapesAt(const QRectF &rect) const override;
    // The models of every registered item, in registry (id) order.
    QList<ShapeModel *> allShapes() const override;
    // Puts the command's model on the canvas in an item of its type (which then owns
    // it) and registers it, which reports its creation with notifyPersistence.
    void addShape(const AddShapeCommand &command, bool notifyPersistence) override;
    void removeShape(const RemoveShapeCommand &command, bool notifyPersistence) override;
    // Gives the item the command's colours and width.
    void updateShape(UpdateShapeCommand *command, bool notifyPersistence) override;
    // Replaces the item by a new one showing the command's model and reports the move.
    void transformShape(TransformShapeCommand *command, bool notifyPersistence) override;
    // Makes a selection group of the registered shapes among the ids.
    void updateSelection(const UpdateSelectionCommand &command) override;
    // Deletes every registered item that is neither locked nor persisting, in one report.
    void clear() override;
    void changeBackground(const ChangeBackgroundCommand &command) override;
    void setPermissions(const PermissionCommand &command) override;

    // As addShape(command), shown or hidden. A model whose type has no item stays the
    // caller's and nothing happens.
    void addShape(ShapeModel *model, bool notifyPersistence, bool visible);
    // Gives a text item the command's text without announcing it.
    void updateShapeText(UpdateTextCommand *command);

    // Reports of the canvas and its items.
    void onShapeCreated(ShapeModel *model, bool notifyPersistence);
    void onShapeUpdated(const QUuid &id, const ShapeProperties &properties, bool notifyPersistence);
    void onShapeRemoved(const QUuid &id, bool notifyPersistence);
    void onMultipleShapesRemoved(const QList<QUuid> &ids, bool notifyPersistence);
    void onShapeTransformed(const QUuid &id, const ShapeTransform &transform, bool notifyPersistence);
    void onMultipleShapesTransformed(const QList<QUuid> &ids, const QList<ShapeTransform> &transforms,
                                     bool notifyPersistence);
    void onShapeResized(const QUuid &id, const ShapeResize &resize, bool notifyPersistence);
    void onSelectionUpdated(const UpdateSelectionResult &result);
    void onCleared();
    void onTextShapeChanged(const QUuid &id, bool notifyPersistence);

Q_SIGNALS:
    void shapeCreated(const AddShapeResult &result, bool notifyPersistence);
    void shapeUpdated(const UpdateShapeResult &result, bool notifyPersistence);
    void shapeRemoved(const RemoveShapeResult &result, bool notifyPersistence);
    void multipleShapesRemoved(const RemoveShapesResult &result, bool notifyPersistence);
    void shapeTransformed(const TransformShapeResult &result, bool notifyPersistence);
    void multipleShapesTransformed(const TransformShapesResult &result, bool notifyPersistence);
    void shapeResized(const ResizeShapeResult &result, bool notifyPersistence);
    void selectionUpdated(const UpdateSelectionResult &result);
    void cleared();
    void backgroundChanged(const BackgroundChangedResult &result);
    void textShapeChanged(ShapeModel *model, bool notifyPersistence);
    void lockUndoRedo();
    void unlockUndoRedo();

private:
    WhiteboardCanvas *m_canvas;
};
