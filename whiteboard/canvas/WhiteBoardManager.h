#pragma once

#include "whiteboard/canvas/VarnixAPIListener.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>

class ShapeModel;
class WhiteboardCanvas;

namespace corvane {

// The relay between one meeting session and a whiteboard canvas. It keeps the session's
// strokes, as their JSON forms in creation order, so that they outlive a canvas and are
// replayed onto the next one; it re-emits the strokes drawn on the canvas here so that
// the session sends them to the peers; it puts strokes received from peers on the
// canvas without echoing them; and it clears them on request.
//
// GUI thread only.
class WhiteBoardManager : public VarnixAPIListener
{
    Q_OBJECT

public:
    // The annotation tools: the same numbers as the shape types None, Pen and Eraser.
    enum WhiteBoardTool : int {
        ToolNone = 0,
        ToolPen = 1,
        ToolEraser = 9,
    };
    Q_ENUM(WhiteBoardTool)

    explicit WhiteBoardManager(QObject *parent = nullptr);
    ~WhiteBoardManager() override;

    // Cleans and leaves the previous canvas, cleans the new one, replays the stored
    // shapes onto it and then listens to it. The same canvas again does nothing; null
    // only detaches.
    void setWhiteboard(WhiteboardCanvas *canvas);
    // Cleans and leaves the canvas; the stored shapes stay.
    void removeWhiteboard();
    WhiteboardCanvas *getWhiteBoard() const;
    bool whiteBoardIsClean() const;
    QList<QJsonObject> shapes() const;

    // A shape from a peer: shown on the canvas (which reports it back to be stored, not
    // relayed), or stored directly without a canvas. Null is ignored. The model stays the
    // caller's: the canvas is given one made from its JSON form.
    void addReceivedShape(const ShapeModel *model);

public Q_SLOTS:
    void onShapeCreated(const AddShapeResult &result, bool notifyPersistence) override;
    void onShapeUpdated(const UpdateShapeResult &result, bool notifyPersistence) override;
    void onShapeRemoved(const RemoveShapeResult &result, bool notifyPersistence) override;
    void onMultipleShapesRemoved(const RemoveShapesResult &result, bool notifyPersistence) override;
    void onShapeTransformed(const TransformShapeResult &result, bool notifyPersistence) override;
    void onMultipleShapesTransformed(const TransformShapesResult &result, bool notifyPersistence) override;
    void onShapeResized(const ResizeShapeResult &result, bool notifyPersistence) override;
    void onSelectionUpdated(const UpdateSelectionResult &result) override;
    void onCleared() override;
    void onBackgroundChanged(const BackgroundChangedResult &result) override;
    void onTextShapeChanged(ShapeModel *model, bool notifyPersistence) override;
    void onLockUndoRedo() override;
    void onUnlockUndoRedo() override;

    // Removes the stored shapes from the canvas and forgets them.
    void clear();

Q_SIGNALS:
    void whiteboardChanged();
    // A shape finished on the attached canvas, to be sent to the meeting.
    void shapeCreated(const ShapeModel *shape);

private:
    // Cleans the canvas and drops every listener of it.
    static void leave(WhiteboardCanvas *canvas);
    // Puts a shape made from the JSON form on the canvas; a form the factory cannot
    // read is skipped.
    static void show(WhiteboardCanvas *canvas, const QJsonObject &json, bool notifyPersistence);
    // Puts a stored shape back on the canvas, with notifyPersistence true.
    static void replay(WhiteboardCanvas *canvas, const QByteArray &shape);

    // The canvas is the user interface's; a canvas deleted while attached reads null.
    QPointer<WhiteboardCanvas> m_canvas;
    // Each JSON form kept in its binary (CBOR) encoding: a stroke's form as a JSON object
    // takes five times the room.
    QList<QByteArray> m_shapes;
};

// Makes the tool values known to QML as the uncreatable type "WhiteBoardManager" of
// module "Corvane" 1.0, and the canvas as the type "Whiteboard".
void registerWhiteboardQmlTypes();

} // namespace corvane
