#pragma once

#include "whiteboard/canvas/VarnixAPITypes.h"

#include <QList>
#include <QObject>
#include <QUuid>

class ShapeModel;
class WhiteboardCanvas;

// The command facade of a canvas: turns commands into canvas operations, and what
// happens to the canvas's shapes into result signals for its listeners. Owned by its
// canvas. GUI thread.
//
// Only what the session's whiteboard relay uses so far: adding a model, removing a
// shape by id, the shape look-ups and the creation and removal reports.
class VarnixAPIImpl : public QObject
{
    Q_OBJECT

public:
    explicit VarnixAPIImpl(WhiteboardCanvas *canvas);
    ~VarnixAPIImpl() override;

    // The model of the registered item with that id, or null.
    ShapeModel *shape(const QUuid &id) const;
    // The models of every registered item, in registry (id) order.
    QList<ShapeModel *> allShapes() const;
    // Puts the model on the canvas in an item of its type (which then owns it) and
    // registers it, which reports its creation with notifyPersistence. A model whose
    // type has no item stays the caller's and nothing happens.
    void addShape(ShapeModel *model, bool notifyPersistence, bool visible);
    void removeShape(const RemoveShapeCommand &command, bool notifyPersistence);

    // Reports of the canvas.
    void onShapeCreated(ShapeModel *model, bool notifyPersistence);
    void onShapeRemoved(const QUuid &id, bool notifyPersistence);
    void onMultipleShapesRemoved(const QList<QUuid> &ids, bool notifyPersistence);
    void onSelectionUpdated(const QList<QUuid> &ids);
    // Undo and redo wait while an action on the canvas is in progress.
    void setUndoRedoLocked(bool locked);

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
