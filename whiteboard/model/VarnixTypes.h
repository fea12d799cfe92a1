#pragma once

#include <QObject>

// The whiteboard's enumerations. Their numbers travel in the shape JSON, the pen-stroke
// payload of the data channel and the canvas API, so they never change.
class VarnixTypes : public QObject
{
    Q_OBJECT

public:
    enum ShapeType {
        None = 0,
        Pen = 1,
        Rectangle = 2,
        Polygon = 3,
        Ellipse = 4,
        Line = 5,
        Arrow = 6,
        Highlight = 7,
        Image = 8,
        Eraser = 9,
        EraseSelection = 10,
        GroupedShape = 11,
        Move = 12,
        Cursor = 13,
        Selection = 14,
        Text = 15,
        PostIt = 16,
        OfficeDocument = 17,
        MAX_SHAPE_TYPE = 18,
    };
    Q_ENUM(ShapeType)

    enum ShapeState {
        Drawing = 0,
        Drawed = 1,
        Selected = 2,
        Grouped = 3,
        Saved = 4,
        Locked = 5,
        Persisting = 6,
        Reading = 7,
        MAX_SHAPE_STATE = 8,
    };
    Q_ENUM(ShapeState)

    enum SmoothAlgorithm {
        NoiseReductionSmooth = 0,
        MAX_SMOOTH_ALGORITHM = 1,
    };
    Q_ENUM(SmoothAlgorithm)
};

Q_DECLARE_METATYPE(VarnixTypes *)
