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

    QUuid id;
};

struct AddShapeCommand : ShapeCommand
{
    ShapeModel *model = nullptr;
};

struct RemoveShapeCommand : ShapeCommand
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

// Nothing builds or reads one yet.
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
