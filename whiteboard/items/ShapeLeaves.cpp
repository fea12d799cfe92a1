/*
 * Draws the whiteboard's shapes as scene graph nodes: each updatePaintNode gets the node it
 * returned last and gives back the one to show next. Arrow, ellipse and rectangle hand strokeLeaf
 * a function that lays out their path; text boxes, notes and selection groups go through
 * frameOrNothing to a frame around their bounds; a picture becomes a texture. Changes of size,
 * state or image lead to update(), which asks for the repaint.
 */
#include "whiteboard/items/ShapeLeaves.h"

#include "whiteboard/items/ShapeNodes.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Frames follow the item's bounds.
void repaintOnResize(QQuickItem *item)
{
    // update() only marks the item for the next frame, so a width and a height set one after the
    // other cost one repaint.
    QObject::connect(item, &QQuickItem::widthChanged, item, &QQuickItem::update);
    QObject::connect(item, &QQuickItem::heightChanged, item, &QQuickItem::update);
}

QSGNode *frameOrNothing(QQuickItem *item, QSGNode *old, bool shown, const QColor &color, Qt::PenStyle style)
{
    if (!shown) {
        // The scene graph leaves freeing the old node to the item when null is returned, so
        // without this delete it would leak. The next visible frame starts from a null node again.
        delete old;
        return nullptr;
    }
    return shapenodes::frameNode(item->boundingRect(), old, color, style);
}

} // namespace

ArrowItem::ArrowItem(QQuickItem *parent, FixedShapeModel *model)
    : ArrowShapeItem(parent, model)
{
}

QSGNode *ArrowItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return strokeLeaf(oldNode, [this](QPainterPath &path, const QPointF &start, const QPointF &end) {
        path.moveTo(start);
        // The shaft comes first, so that _createPath takes over a path whose current position is
        // the end point.
        path.lineTo(end);
        _createPath(path);
    });
}

EllipseItem::EllipseItem(QQuickItem *parent, FixedShapeModel *model)
    : EllipseShapeItem(parent, model)
{
}

QSGNode *EllipseItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return strokeLeaf(oldNode, [this](QPainterPath &path, const QPointF &start, const QPointF &) {
        path.moveTo(start);
        path.addEllipse(ellipseRect());
    });
}

RectangleItem::RectangleItem(QQuickItem *parent, FixedShapeModel *model)
    : RectangleShapeItem(parent, model)
{
}

QSGNode *RectangleItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // An end left of or above start gives a negative width or height, which still spans the same
    // corners: from (10, 10) to (4, 30) the size is -6 by 20.
    return strokeLeaf(oldNode, [](QPainterPath &path, const QPointF &start, const QPointF &end) {
        path.moveTo(start);
        path.addRect(QRectF(start, QSizeF(end.x() - start.x(), end.y() - start.y())));
    });
}

ImageItem::ImageItem(QQuickItem *parent, ImageModel *model)
    : ImageShapeItem(parent, model)
{
    repaintOnResize(this);
}

// Needs the model, so it has to run after initModel(), as ShapeFactory does. The unique connection
// keeps a second call from doubling the repaints.
void ImageItem::setConnections()
{
    ImageShapeItem::setConnections();
    if (m_model)
        connect(m_model, &ImageModel::imageLoaded, this, &QQuickItem::update, Qt::UniqueConnection);
}

QSGNode *ImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Until the picture is complete, whatever was shown before stays, or nothing on the first
    // frame.
    if (!m_model || !m_model->imageFullLoaded())
        return oldNode;
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node)
        node = window()->createImageNode();
    const QSizeF size = m_model->size();
    // Fits the picture into the model's size with its proportions kept: 400 x 200 in a 100 x 100
    // model becomes 100 x 50. Sizes are cut to whole pixels, so a side below 1 becomes 0 and the
    // picture null, which removes the node below.
    const QImage picture = m_model->image().scaled(QSize(int(size.width()), int(size.height())), Qt::KeepAspectRatio,
                                                   Qt::FastTransformation);
    QSGTexture *texture = picture.isNull() ? nullptr : window()->createTextureFromImage(picture);
    if (!texture) {
        delete node;
        return nullptr;
    }
    // A texture from createTextureFromImage belongs to its caller; the node takes it over here, so
    // nothing else has to delete it.
    node->setOwnsTexture(true);
    node->setTexture(texture);
    node->setRect(boundingRect());
    return node;
}

TextItem::TextItem(QQuickItem *parent, TextModel *model)
    : TextShapeItem(parent, model)
{
    repaintOnResize(this);
    // The frame shows only while the box is being drawn.
    connect(this, &IShape::currentStateChanged, this, &QQuickItem::update);
}

QSGNode *TextItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The state is read from the model, while the repaint comes from the item's
    // currentStateChanged. Leaving Drawing deletes the frame node.
    return frameOrNothing(this, oldNode, m_model && m_model->currentState() == VarnixTypes::Drawing,
                          QColor(Qt::black), Qt::DotLine);
}

PostItShapeItem::PostItShapeItem(QQuickItem *parent, PostItModel *model)
    : TextItem(parent, model)
{
}

void PostItShapeItem::initModel()
{
    // A model passed in keeps its own type and colour; the defaults below are for a new note only.
    if (m_model)
        return;
    m_model = new PostItModel;
    m_model->setType(VarnixTypes::PostIt);
    m_model->setBackgroundColor(Varnix::POSTIT_DEFAULT_BACKGROUND_COLOR);
}

Qt::Alignment PostItShapeItem::alignment() const
{
    return document() ? TextShapeItem::alignment() : Qt::Alignment(Qt::AlignHCenter);
}

int PostItShapeItem::fontSize() const
{
    // The size the text itself holds: 0 when it has none, whatever the default font.
    const QTextCursor cursor = textCursor();
    // Rounded to whole points, so 12.6 reads as 13. A null cursor and a format without a point
    // size both give 0, which becomes 40 below.
    const int size = cursor.isNull() ? 0 : qRound(cursor.charFormat().fontPointSize());
    return size == 0 ? MAX_FONT_SIZE_POINT : size;
}

void PostItShapeItem::setFontSize(int size)
{
    QTextDocument *text = document();
    if (!text)
        return;
    QTextCursor cursor(text);
    QTextCharFormat format = cursor.charFormat();
    // Only the format at the start of the text is compared; when it has this size already, nothing
    // changes and no signal goes out.
    if (format.fontPointSize() == size)
        return;
    cursor.setPosition(0);
    // characterCount() includes the closing paragraph separator, so the last valid position is one
    // less: "Hi" counts 3 and the selection runs from 0 to 2. A position beyond that would be
    // refused.
    cursor.setPosition(text->characterCount() - 1, QTextCursor::KeepAnchor);
    format.setFontPointSize(size);
    // Merging spreads each property the start's format sets, not just the size, over the whole
    // text; properties it lacks stay as they were.
    cursor.mergeCharFormat(format);
    Q_EMIT fontSizeChanged();
}

PostItItem::PostItItem(QQuickItem *parent, PostItModel *model)
    : PostItShapeItem(parent, model)
{
}

QSGNode *PostItItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return frameOrNothing(this, oldNode, true, QColor(Qt::transparent), Qt::SolidLine);
}

GroupedShape::GroupedShape(QQuickItem *parent)
    : GroupedShapeItem(parent)
{
    repaintOnResize(this);
    connect(this, &IShape::currentStateChanged, this, [this] {
        // Kept as a flag for updatePaintNode to read. A change to another state than Selected
        // brings the frame back.
        m_hideFrame = currentState() == VarnixTypes::Selected;
        update();
    });
}

QSGNode *GroupedShape::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return frameOrNothing(this, oldNode, !m_hideFrame, QColor(250, 0, 0, 100), Qt::DashLine);
}
