/*
 * Keeps a session's shapes while canvases come and go. A shape drawn on the canvas arrives in
 * onShapeCreated, is packed into m_shapes and, when the persistence flag is on, emitted again. A
 * received shape goes round through the canvas in the same way but with the flag off, so it is
 * stored and not emitted. setWhiteboard hands the list to a new canvas before listening to it, and
 * m_shapes shrinks in just two places, clear and onCleared. Without a canvas the list alone is
 * read and written.
 */
#include "whiteboard/canvas/WhiteBoardManager.h"

#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/PackedForm.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ShapeModel.h"

#include <QDebug>
#include <QtQml>

namespace corvane {

WhiteBoardManager::WhiteBoardManager(QObject *parent)
    : VarnixAPIListener(parent)
{
}

WhiteBoardManager::~WhiteBoardManager()
{
    removeWhiteboard();
}

void WhiteBoardManager::leave(WhiteboardCanvas *canvas)
{
    // Cleaning may report a multiple removal to the listeners, which are still connected at this
    // point; m_shapes stays as it is, since that handler does not touch the list.
    canvas->clean(true);
    canvas->clearListeners();
}

void WhiteBoardManager::setWhiteboard(WhiteboardCanvas *canvas)
{
    if (canvas == m_canvas)
        return;
    if (m_canvas)
        leave(m_canvas);
    m_canvas = canvas;
    if (!canvas)
        return;
    canvas->clean(true);
    // Replayed before listening, so that the shapes are neither stored twice nor sent
    // again.
    const QList<QByteArray> stored = m_shapes;
    // Loops over a copy. It shares its data with m_shapes until one of them changes, so it costs
    // little and stands still during the calls out.
    for (const QByteArray &shape : stored)
        replay(canvas, shape);
    canvas->addListener(this);
}

void WhiteBoardManager::replay(WhiteboardCanvas *canvas, const QByteArray &shape)
{
    // Strokes, nearly all of a board, are read from the packed form directly.
    if (ShapeModel *stroke = ShapeFactory::instance()->createStroke(shape))
        canvas->addShape(stroke, true, true);
    else
        show(canvas, packedform::unpacked(shape), true);
}

void WhiteBoardManager::show(WhiteboardCanvas *canvas, const QJsonObject &json, bool notifyPersistence)
{
    ShapeModel *model = ShapeFactory::instance()->create(json);
    // Every model the factory makes has an item, which takes it.
    if (model)
        canvas->addShape(model, notifyPersistence, true);
}

void WhiteBoardManager::removeWhiteboard()
{
    if (!m_canvas)
        return;
    leave(m_canvas);
    m_canvas = nullptr;
}

WhiteboardCanvas *WhiteBoardManager::getWhiteBoard() const
{
    return m_canvas.data();
}

bool WhiteBoardManager::whiteBoardIsClean() const
{
    return m_shapes.isEmpty();
}

QList<QJsonObject> WhiteBoardManager::shapes() const
{
    // Unpacks the whole list on every call, so a caller should keep the result rather than ask
    // again in a loop.
    QList<QJsonObject> shapes;
    shapes.reserve(m_shapes.size());
    for (const QByteArray &json : m_shapes)
        shapes.append(packedform::unpacked(json));
    return shapes;
}

// With a canvas the shape is not appended here: show leads to onShapeCreated, which appends it,
// and doing both would store it twice.
void WhiteBoardManager::addReceivedShape(const ShapeModel *model)
{
    if (!model)
        return;
    QJsonObject json;
    model->asJson(json);
    // The board's item gets a model of its own, made as a replayed one is (and held to
    // the same checks); the received one stays the caller's.
    if (m_canvas)
        show(m_canvas, json, false);
    else
        m_shapes.append(packedform::packed(json));
}

void WhiteBoardManager::clear()
{
    if (!m_canvas) {
        m_shapes.clear();
        return;
    }
    // Each form leaves the list before the canvas is called, so a handler that changes m_shapes
    // meanwhile cannot upset the loop. The id is read back from the JSON form, as the list holds
    // no ids of its own.
    while (!m_shapes.isEmpty()) {
        const QJsonObject json = packedform::unpacked(m_shapes.takeFirst());
        RemoveShapeCommand command;
        command.id = QUuid::fromString(json.value(ShapeModel::ID_KEY).toString());
        m_canvas->removeShape(command, true);
    }
}

void WhiteBoardManager::onShapeCreated(const AddShapeResult &result, bool notifyPersistence)
{
    if (!result.model)
        return;
    // The shape is stored whatever the flag says; the flag decides about the signal alone. Of one
    // stroke reported with it on and one with it off, both end up in m_shapes and one is emitted.
    QJsonObject json;
    result.model->asJson(json);
    m_shapes.append(packedform::packed(json));
    if (notifyPersistence)
        Q_EMIT shapeCreated(result.model);
}

void WhiteBoardManager::onCleared()
{
    m_shapes.clear();
}

namespace {

void unimplemented(const char *signature)
{
    qDebug() << "Unimplemented function:" << signature;
}

} // namespace

void WhiteBoardManager::onShapeUpdated(const UpdateShapeResult &, bool)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onShapeUpdated(const UpdateShapeResult &, bool)");
}

void WhiteBoardManager::onShapeRemoved(const RemoveShapeResult &, bool)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onShapeRemoved(const RemoveShapeResult &, bool)");
}

void WhiteBoardManager::onMultipleShapesRemoved(const RemoveShapesResult &, bool)
{
    unimplemented(
        "virtual void corvane::WhiteBoardManager::onMultipleShapesRemoved(const RemoveShapesResult &, bool)");
}

void WhiteBoardManager::onShapeTransformed(const TransformShapeResult &, bool)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onShapeTransformed(const TransformShapeResult &, bool)");
}

void WhiteBoardManager::onMultipleShapesTransformed(const TransformShapesResult &, bool)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onMultipleShapesTransformed(const "
                  "TransformShapesResult &, bool)");
}

void WhiteBoardManager::onShapeResized(const ResizeShapeResult &, bool)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onShapeResized(const ResizeShapeResult &, bool)");
}

void WhiteBoardManager::onSelectionUpdated(const UpdateSelectionResult &)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onSelectionUpdated(const UpdateSelectionResult &)");
}

void WhiteBoardManager::onBackgroundChanged(const BackgroundChangedResult &)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onBackgroundChanged(const BackgroundChangedResult &)");
}

void WhiteBoardManager::onTextShapeChanged(ShapeModel *, bool)
{
    unimplemented("virtual void corvane::WhiteBoardManager::onTextShapeChanged(ShapeModel *, bool)");
}

void WhiteBoardManager::onLockUndoRedo()
{
    unimplemented("virtual void corvane::WhiteBoardManager::onLockUndoRedo()");
}

void WhiteBoardManager::onUnlockUndoRedo()
{
    unimplemented("virtual void corvane::WhiteBoardManager::onUnlockUndoRedo()");
}

void registerWhiteboardQmlTypes()
{
    // Has to run before QML that imports Corvane 1.0 is loaded. The canvas may be created from
    // QML; the manager may not, and the text given is the error shown on an attempt.
    qmlRegisterType<WhiteboardCanvas>("Corvane", 1, 0, "Whiteboard");
    qmlRegisterUncreatableType<WhiteBoardManager>("Corvane", 1, 0, "WhiteBoardManager",
                                                  QStringLiteral("WhiteBoardManager is owned by Meeting"));
}

} // namespace corvane
