/*
 * Prints a command as its id and registers the result records with Qt's meta-type system; the free
 * operator hands over to the virtual member, so a derived command's own form is printed even
 * through a ShapeCommand reference.
 */
#include "whiteboard/canvas/VarnixAPITypes.h"

QDebug ShapeCommand::operator<<(QDebug debug) const
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "id=" << id;
    return debug;
}

QDebug operator<<(QDebug debug, const ShapeCommand &command)
{
    return command.operator<<(debug);
}

void registerVarnixApiMetaTypes()
{
    qRegisterMetaType<AddShapeResult>();
    qRegisterMetaType<UpdateShapeResult>();
    qRegisterMetaType<RemoveShapeResult>();
    qRegisterMetaType<RemoveShapesResult>();
    qRegisterMetaType<TransformShapeResult>();
    qRegisterMetaType<TransformShapesResult>();
    qRegisterMetaType<ResizeShapeResult>();
    qRegisterMetaType<UpdateSelectionResult>();
    qRegisterMetaType<BackgroundChangedResult>();
}
