#pragma once

#include "whiteboard/tools/WhiteboardTool.h"

// Places a sticky note where the last pressed contact is lifted.
class PostitTool : public WhiteboardTool
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_TEXT_WIDTH = 300;
    static constexpr int DEFAULT_TEXT_HEIGHT = 300;
    static constexpr int MIN_TEXT_SIZE = 200;

    PostitTool(ToolCanvas *canvas, QObject *parent);

    void pressEvent(const QPointF &point, quint8 id, qint64 time) override;
    void moveEvent(const QPointF &point, quint8 id, qint64 time) override;
    void releaseEvent(const QPointF &point, quint8 id, qint64 time) override;
    void addShapeOnPosition(IShape *shape, const QPointF &position) override;
    // Hands the one-shot note to the board and then ends the tool itself.
    void endShape(const QPointF &point, bool notify) override;
    void reset() override;
};
