#pragma once

#include "whiteboard/items/FixedShapeItems.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/ImageShapeItem.h"
#include "whiteboard/items/TextShapeItem.h"

// The shape items the shape factory makes, each drawing itself in the scene graph.
// (The line's leaf is LineItem, the pen's PenItem.)

class ArrowItem : public ArrowShapeItem
{
public:
    explicit ArrowItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

class EllipseItem : public EllipseShapeItem
{
public:
    explicit EllipseItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// Rectangles, and the eraser's selection rectangle.
class RectangleItem : public RectangleShapeItem
{
    Q_OBJECT

public:
    explicit RectangleItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// A picture, drawn once its model has it loaded, scaled to the model's size.
class ImageItem : public ImageShapeItem
{
    Q_OBJECT

public:
    explicit ImageItem(QQuickItem *parent = nullptr, ImageModel *model = nullptr);

    void setConnections() override;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// A text box: a dotted black frame while it is being drawn.
class TextItem : public TextShapeItem
{
public:
    explicit TextItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// A sticky note: a square text shape on a yellow background, its text in one size
// throughout.
class PostItShapeItem : public TextItem
{
public:
    static constexpr int MIN_FONT_SIZE_POINT = 8;
    static constexpr int MAX_FONT_SIZE_POINT = 40;

    explicit PostItShapeItem(QQuickItem *parent = nullptr, PostItModel *model = nullptr);

    void initModel() override;
    // Centred until an editor attaches its document.
    Qt::Alignment alignment() const override;
    // The size at the cursor; text without a size of its own reads the largest size.
    int fontSize() const override;
    // Sets the size on the whole note, with the format found at its start.
    void setFontSize(int size) override;
};

// The sticky note's leaf: its frame is there but invisible.
class PostItItem : public PostItShapeItem
{
public:
    explicit PostItItem(QQuickItem *parent = nullptr, PostItModel *model = nullptr);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};

// The live selection group: a translucent red dashed frame while it forms, hidden once
// the selection is made (state Selected).
class GroupedShape : public GroupedShapeItem
{
public:
    explicit GroupedShape(QQuickItem *parent = nullptr);

    bool frameHidden() const { return m_hideFrame; }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    bool m_hideFrame = false;
};
