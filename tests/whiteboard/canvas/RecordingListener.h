/*
 * Turns the calls a facade makes on its listener into strings, kept in heard in the order they
 * arrive, so that a test can compare a whole sequence at once. Handlers with an empty body leave
 * no trace there.
 */
#pragma once

#include "whiteboard/canvas/VarnixAPIListener.h"

#include <QStringList>

// QUuid::toString() puts braces around each id. An empty list gives an empty string, so removing
// no shapes would read "removedAll::1".
inline QString joinedIds(const QList<QUuid> &ids)
{
    QStringList texts;
    for (const QUuid &id : ids)
        texts.append(id.toString());
    return texts.join(QLatin1Char(','));
}

// Writes down what the facade reports: "created:<id>:<flag>", "removed:<id>:<flag>",
// "removedAll:<ids>:<flag>", "transformed:<id>:<flag>:<scale>", "selection:<ids>",
// "cleared".
class RecordingListener : public VarnixAPIListener
{
public:
    QStringList heard;

    void onShapeCreated(const AddShapeResult &result, bool notify) override
    {
        // The flag is a bool passed to arg() as a number, so it reads 1 or 0 and not "true" or
        // "false".
        heard.append(QStringLiteral("created:%1:%2").arg(result.id.toString()).arg(notify));
    }
    // Neither id nor flag is written, so a test can count updates but not tell them apart.
    void onShapeUpdated(const UpdateShapeResult &, bool) override { heard.append(QStringLiteral("updated")); }
    void onShapeRemoved(const RemoveShapeResult &result, bool notify) override
    {
        heard.append(QStringLiteral("removed:%1:%2").arg(result.id.toString()).arg(notify));
    }
    void onMultipleShapesRemoved(const RemoveShapesResult &result, bool notify) override
    {
        heard.append(QStringLiteral("removedAll:%1:%2").arg(joinedIds(result.ids)).arg(notify));
    }
    void onShapeTransformed(const TransformShapeResult &result, bool notify) override
    {
        heard.append(
            QStringLiteral("transformed:%1:%2:%3").arg(result.id.toString()).arg(notify).arg(result.transform.scale()));
    }
    void onMultipleShapesTransformed(const TransformShapesResult &, bool) override {}
    void onShapeResized(const ResizeShapeResult &, bool) override {}
    void onSelectionUpdated(const UpdateSelectionResult &result) override
    {
        // These ids are already strings and are joined as they come, without passing through
        // joinedIds().
        heard.append(QStringLiteral("selection:%1").arg(result.ids.join(QLatin1Char(','))));
    }
    void onCleared() override { heard.append(QStringLiteral("cleared")); }
    void onBackgroundChanged(const BackgroundChangedResult &) override {}
    void onTextShapeChanged(ShapeModel *, bool) override {}
    void onLockUndoRedo() override {}
    void onUnlockUndoRedo() override {}
};

