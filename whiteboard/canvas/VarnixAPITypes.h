#pragma once

#include "whiteboard/model/ShapeValues.h"

#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

class ShapeModel;

// Command and result records of the whiteboard's command API. Plain values; a
// ShapeModel pointer inside one is borrowed, never owned.

struct ShapeCommand
{
    virtual ~ShapeCommand() = default;
    // Writes "id=" and the id.
    virtual QDebug operator<<(QDebug debug) const;

    QUuid id;
};

QDebug operator<<(QDebug debug, const ShapeCommand &command);

struct AddShapeCommand : ShapeCommand
{
    ShapeModel *model = nullptr;
};

struct RemoveShapeCommand : ShapeCommand
{
};

struct UpdateShapeCommand : ShapeCommand
{
    ShapeProperties properties;
};

struct UpdateTextCommand : ShapeCommand
{
    QString text;
};

struct TransformShapeCommand : ShapeCommand
{
    // Carried along; the facade places the model's own transform.
    ShapeTransform transform;
    ShapeModel *model = nullptr;
};

struct UpdateSelectionCommand
{
    // Shape ids in text form.
    QList<QString> ids;
};

// Background and permission changes are declared for the API's users; the canvas does
// nothing with them yet.
struct ChangeBackgroundCommand
{
};

struct PermissionCommand
{
};

struct AddShapeResult
{
    QUuid id = QUuid::createUuid();
    ShapeModel *model = nullptr;
};

struct UpdateShapeResult
{
    QUuid id;
    ShapeProperties properties;
    ShapeModel *model = nullptr;
};

struct RemoveShapeResult
{
    QUuid id;
};

struct RemoveShapesResult
{
    QList<QUuid> ids;
};

struct TransformShapeResult
{
    QUuid id;
    ShapeTransform transform;
    ShapeModel *model = nullptr;
};

struct TransformShapesResult
{
    QList<QUuid> ids;
    QList<ShapeModel *> models;
};

struct ResizeShapeResult
{
    QUuid id;
    ShapeResize resize;
    ShapeModel *model = nullptr;
};

struct UpdateSelectionResult
{
    QList<QString> ids;
};

// Nothing builds or reads one.
struct BackgroundChangedResult
{
};

Q_DECLARE_METATYPE(AddShapeResult)
Q_DECLARE_METATYPE(UpdateShapeResult)
Q_DECLARE_METATYPE(RemoveShapeResult)
Q_DECLARE_METATYPE(RemoveShapesResult)
Q_DECLARE_METATYPE(TransformShapeResult)
Q_DECLARE_METATYPE(TransformShapesResult)
Q_DECLARE_METATYPE(ResizeShapeResult)
Q_DECLARE_METATYPE(UpdateSelectionResult)
Q_DECLARE_METATYPE(BackgroundChangedResult)

// Registers the result records for queued signals and QVariant; idempotent.
void registerVarnixApiMetaTypes();
