#pragma once

#include "whiteboard/tools/WhiteboardTool.h"

// Turns contacts into pen, highlighter and eraser strokes and into the fixed shapes
// (rectangle, polygon, ellipse, line, arrow, erase selection), up to the board's limit
// of simultaneous drawings.
class DrawingTool : public WhiteboardTool
{
    Q_OBJECT

public:
    DrawingTool(ToolCanvas *canvas, QObject *parent);

    void pressEvent(const QPointF &point, quint8 id, qint64 time) override;
    void releaseEvent(const QPointF &point, quint8 id, qint64 time) override;
    void moveEvent(const QPointF &point, quint8 id, qint64 time) override;
    void addShapeOnPosition(IShape *shape, const QPointF &position) override;
    void addPoint(const QPointF &point) override;
    // Hands the one-shot shape to the board and then ends the tool itself.
    void endShape(const QPointF &point, bool notify) override;
    void reset() override;

    // An eraser stroke for a stylus eraser, whatever the board's current shape.
    void pressEventForEraser(const QPointF &point, quint8 id, qint64 time);

private:
    // Creates the contact's shape (null when the press is to be ignored).
    IShape *createForContact(VarnixTypes::ShapeType type, quint8 id, const char *function);
    void applySettings(IShape *shape, bool withLook);
    void finishContactShape(IShape *shape, const QPointF &point, quint8 id);
};
