#pragma once

#include "whiteboard/items/Shape.h"
#include "whiteboard/model/ImageModel.h"

// The item of a picture on the board. It follows its model's geometry and stacking
// through connections of its own; its scene-graph form draws the picture.
class ImageShapeItem : public Shape<ImageModel>
{
    Q_OBJECT

public:
    explicit ImageShapeItem(QQuickItem *parent = nullptr, ImageModel *model = nullptr);

    void initModel() override;
    void setConnections() override;
    // Only a loaded picture is worth keeping.
    bool isValid() const override;
    bool isInHitArea(const QPointF &point, int size = -1) override;
};
