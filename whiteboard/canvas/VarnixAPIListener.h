#pragma once

#include "whiteboard/canvas/VarnixAPITypes.h"

#include <QObject>

// Receives what happens to the shapes of a canvas, once registered with the canvas's
// addListener(). notifyPersistence is true for changes made here (to be stored and sent
// on), false for changes that came from outside (only to be mirrored).
class VarnixAPIListener : public QObject
{
    Q_OBJECT

public:
    explicit VarnixAPIListener(QObject *parent = nullptr);
    ~VarnixAPIListener() override;

public Q_SLOTS:
    virtual void onShapeCreated(const AddShapeResult &result, bool notifyPersistence) = 0;
    virtual void onShapeUpdated(const UpdateShapeResult &result, bool notifyPersistence) = 0;
    virtual void onShapeRemoved(const RemoveShapeResult &result, bool notifyPersistence) = 0;
    virtual void onMultipleShapesRemoved(const RemoveShapesResult &result, bool notifyPersistence) = 0;
    virtual void onShapeTransformed(const TransformShapeResult &result, bool notifyPersistence) = 0;
    virtual void onMultipleShapesTransformed(const TransformShapesResult &result, bool notifyPersistence) = 0;
    virtual void onShapeResized(const ResizeShapeResult &result, bool notifyPersistence) = 0;
    virtual void onSelectionUpdated(const UpdateSelectionResult &result) = 0;
    virtual void onCleared() = 0;
    virtual void onBackgroundChanged(const BackgroundChangedResult &result) = 0;
    virtual void onTextShapeChanged(ShapeModel *model, bool notifyPersistence) = 0;
    virtual void onLockUndoRedo() = 0;
    virtual void onUnlockUndoRedo() = 0;
};
