#pragma once

#include "whiteboard/tools/WhiteboardTool.h"

// Creates a text box where a contact presses; one box at a time.
class TextTool : public WhiteboardTool
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_TEXT_WIDTH = 450;
    static constexpr int DEFAULT_TEXT_HEIGHT = 60;
    static constexpr int MIN_TEXT_SIZE = 200;

    TextTool(ToolCanvas *canvas, QObject *parent);

    void pressEvent(const QPointF &point, quint8 id, qint64 time) override;
    void moveEvent(const QPointF &point, quint8 id, qint64 time) override;
    void releaseEvent(const QPointF &point, quint8 id, qint64 time) override;
    void addShapeOnPosition(IShape *shape, const QPointF &position) override;
    void addPoint(const QPointF &point) override;
    // Hands the one-shot box to the board and then ends the tool itself.
    void endShape(const QPointF &point, bool notify) override;
    void reset() override;
};
