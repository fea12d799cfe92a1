/*
 * Keeps a scene item and its model in step. Most setters write only to the model, whose change
 * notice comes back through modelChanged() to a handler that updates the item, its pens and its
 * painting. Position and rotation setters also write to the item directly, because the model holds
 * them in the coordinates of the group's parent while a grouped item needs them relative to its
 * group. Finished gestures go the other way: the item's geometry is turned into model values, and
 * a shape outside a group also reports the transform. With no model bound, getters fall back to
 * IShape and setters that target the model leave it at that.
 */
#pragma once

#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeNodes.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/model/Varnix.h"
#include "whiteboard/model/VarnixGeometry.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPainterPath>
#include <QPen>
#include <QSGGeometryNode>

#include <cmath>
#include <limits>

// The shape item bound to a model of type T (FixedShapeModel, PenModel, ImageModel,
// TextModel or OfficeDocumentModel). It owns the model: the model's changes (the
// binding, ShapeModelBinding) drive the item's geometry, stacking, pens and signals,
// and the item's setters write into the model. Every concrete shape item derives from
// one of its instantiations.
template<class T>
class Shape : public IShape, public ShapeModelBinding
{
public:
    Shape(QQuickItem *parent, T *model);
    ~Shape() override;

    void addPoint(const QPointF &point) override;

    QByteArray id() const override;
    void setId(const QByteArray &id) override;
    QByteArray externalId() const override;
    void setExternalId(const QByteArray &id) override;
    VarnixTypes::ShapeType type() const override;
    void setType(const VarnixTypes::ShapeType &type) override;
    bool createByUser() const override { return m_createdByUser; }
    void setCreateByUser(bool byUser) override { m_createdByUser = byUser; }
    void setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch) override;

    QColor lineColor() const override;
    QRgb rgbaLineColor() const override { return lineColor().rgba(); }
    void setLineColor(const QColor &color) override;
    int lineWidth() override;
    void setLineWidth(const int &width) override;
    QColor brushColor() const override;
    QRgb rgbaBrushColor() const override { return brushColor().rgba(); }
    void setBrushColor(const QColor &color) override;
    int alphaLevel() const override;
    void setAlphaLevel(int alpha) override;

    // Ownership stays with the item: the pointer is good only until another model is set,
    // deleteModel() is called or the item is destroyed.
    ShapeModel *model() const override { return m_model; }
    void overrideModel(ShapeModel *model) override;
    // Returns a copy, so changing it does not affect the shape. Before any pens exist it is a
    // default QPen.
    QPen penProperties() override { return m_pen ? *m_pen : QPen(); }
    ShapeProperties properties() const override;

    void setCurrentState(VarnixTypes::ShapeState state) override;
    VarnixTypes::ShapeState currentState() override;

    void setUploadingPercent(double percent) override;
    void setDownloadingPercent(double percent) override;
    double uploadingPercent() const override;
    double downloadingPercent() const override;

    double minRotation() const override { return -std::numeric_limits<double>::infinity(); }
    double maxRotation() const override { return std::numeric_limits<double>::infinity(); }

    void blurContour(bool on) override { m_blurContour = on; }
    bool blurContour() override { return m_blurContour; }

    void pinchFinished(double scale, double rotation, bool notifyPersistence = true) override;
    void dragFinished(const QPointF &position, bool notifyPersistence = true) override;
    void disableGestures() override;
    void enableGestures() override;

    void group(QQuickItem *group) override;
    void ungroup(QQuickItem *parent) override;

    QRectF boundingScaledRect() const override;
    void setModel(void *model) override;
    // Hook for items that create their own model, as PenShapeItem does; the base creates none.
    void initModel() override {}
    void setConnections() override;
    void setPosition(const QPointF &position) override;
    void setX(double x) override;
    void setY(double y) override;
    void setZ(double z) override;
    void setSize(const QSizeF &size) override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    void setCanvasContext(QQuickItem *context) override;
    QQuickItem *canvasContext() override { return m_canvasContext; }

    bool isValid() const override { return false; }

    void setCreationDate(const double &date) override;
    void setModificationDate(const double &date) override;
    void setRemoved() override { m_removed = true; }
    bool isRemoved() override { return m_removed; }
    bool isMovable() const override { return m_movable; }
    void setMovable(bool movable) override { m_movable = movable; }

    // Binds another model: the bound one is released, the new one connected and asked
    // to re-announce its values. The bound model itself is ignored.
    virtual void setModel(T *model);
    // Called at the end of pinchFinished(), when the model already has the new geometry.
    // dragFinished() does not call it.
    virtual void updateAfterTransform() {}

    // Releases the bound model.
    void deleteModel();
    // Turns item and model; a grouped item turns relative to its group.
    void setRotation(qreal rotation);

    // The 72-pixel hit square centred on p.
    QRectF pressArea(const QPointF &p) const;
    // A hit square of side size (rounded down to even) centred on p.
    QRectF pressArea(const QPointF &p, int size) const;
    // The stroke of path as a node in this shape's colours and width.
    QSGGeometryNode *createNodeFromPath(const QPainterPath &path, QSGGeometryNode *node, bool round);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

    // The model's changes, dispatched to the handlers below.
    void modelChanged(Change change) override;

    // Change handlers, bound to the model by setConnections(); items with their own
    // connections reuse them.
    void onTypeChanged() { Q_EMIT typeChanged(); }
    // The colour and width handlers refresh the pens before raising the update, so a listener that
    // asks for penProperties() gets the new look.
    void onLineColorChanged();
    void onLineWidthChanged();
    void onBrushColorChanged();
    void onCurrentStateChanged() { raiseCurrentStateChanged(); }
    void onPositionChanged();
    void onRotationChanged();
    void onSizeChanged();
    void onCreationDateChanged();
    void onUploadingPercentChanged() { Q_EMIT uploadingPercentChanged(); }
    void onDownloadingPercentChanged() { Q_EMIT downloadingPercentChanged(); }

    // The model signals that place and stack the item and report its state.
    void connectPlacement();
    // At the end of a resize: store and apply what differs from the last one; true
    // when it did.
    bool finishResizePosition(const QPointF &position);
    bool finishResizeSize(const QSizeF &size);

    void initPens();
    void updateBlurPen();
    // Where a grouped item lies on target once its group was scaled and turned.
    QPointF rotatedPosition(QQuickItem *target, double scale);
    // A date in whole milliseconds; false for values no date can hold.
    static bool toMilliseconds(double value, qint64 *milliseconds);
    // The model's state decides this, not the parent item, so group() and ungroup() change the
    // state before they place the item. Without a model the answer is false.
    bool isGrouped() { return m_model && m_model->currentState() == VarnixTypes::Grouped; }
    QString idText() const { return QString::fromUtf8(id()); }

    // Owned: a model given to the constructor, setModel() or overrideModel() is released by this
    // item.
    T *m_model = nullptr;
    QQuickItem *m_canvasContext = nullptr;
    QMutex m_contextLock;
    // Both pens are owned and stay null until initPens() runs with a model bound.
    QPen *m_pen = nullptr;
    QPen *m_blurPen = nullptr;
    bool m_blurContour = false;
    // The last position stored by a drag or a resize, used to drop repeats. UNSET stands for none
    // yet.
    QPointF m_lastDragPosition{Varnix::UNSET, Varnix::UNSET};
    double m_lastPinchScale = Varnix::UNSET;
    double m_lastPinchRotation = Varnix::UNSET;
    QSizeF m_lastResizeSize{Varnix::UNSET, Varnix::UNSET};
    // Once set, pinchFinished() and dragFinished() answer with raiseRemoved() and leave the model
    // alone.
    bool m_removed = false;
    bool m_movable = true;
    bool m_createdByUser = true;

private:
    void releaseModel();
};

// A model passed here is stored and gives the pens their look, but it is not bound: its changes
// arrive only after setConnections(). Calling setModel() with the same pointer does not bind it
// either, since that returns early. The qualified setZ() reaches the item itself, while this
// class's own setZ() would write a creation date.
template<class T>
Shape<T>::Shape(QQuickItem *parent, T *model)
    : IShape(parent)
    , m_model(model)
{
    if (m_model)
        initPens();
    else
        QQuickItem::setZ(Varnix::UNSET); // above everything until the model dates it
    setFlag(QQuickItem::ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    setTransformOrigin(QQuickItem::Center);
    Q_EMIT typeChanged();
    Q_EMIT currentStateChanged();
    Q_EMIT minRotationChanged();
    Q_EMIT maxRotationChanged();
}

template<class T>
Shape<T>::~Shape()
{
    delete m_pen;
    delete m_blurPen;
    releaseModel();
}

// Cuts both routes by which the model reaches this item: signal connections such as those of
// connectPlacement(), and the binding made by setConnections(). Deletion waits for the event loop,
// so a release made from inside one of the model's own notices does not destroy the model in
// mid-call. Clearing the pointer makes a second call do nothing.
template<class T>
void Shape<T>::releaseModel()
{
    if (!m_model)
        return;
    QObject::disconnect(m_model, nullptr, this, nullptr);
    m_model->unbind(this);
    m_model->deleteLater();
    m_model = nullptr;
}

template<class T>
void Shape<T>::addPoint(const QPointF &)
{
}

template<class T>
QByteArray Shape<T>::id() const
{
    return m_model ? m_model->id() : IShape::id();
}

template<class T>
void Shape<T>::setId(const QByteArray &id)
{
    if (m_model)
        m_model->setId(id);
}

template<class T>
QByteArray Shape<T>::externalId() const
{
    return m_model ? m_model->externalId() : IShape::externalId();
}

template<class T>
void Shape<T>::setExternalId(const QByteArray &id)
{
    if (m_model)
        m_model->setExternalId(id);
}

template<class T>
VarnixTypes::ShapeType Shape<T>::type() const
{
    return m_model ? VarnixTypes::ShapeType(m_model->type()) : IShape::type();
}

template<class T>
void Shape<T>::setType(const VarnixTypes::ShapeType &type)
{
    if (m_model)
        m_model->setType(type);
}

template<class T>
void Shape<T>::setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch)
{
    if (m_model)
        m_model->setSmoothFactor(factor, stretchSize, backwardMatch);
}

template<class T>
QColor Shape<T>::lineColor() const
{
    return m_model ? m_model->lineColor() : IShape::lineColor();
}

template<class T>
void Shape<T>::setLineColor(const QColor &color)
{
    if (m_model)
        m_model->setLineColor(color);
}

template<class T>
int Shape<T>::lineWidth()
{
    return m_model ? m_model->lineWidth() : IShape::lineWidth();
}

template<class T>
void Shape<T>::setLineWidth(const int &width)
{
    if (m_model)
        m_model->setLineWidth(width);
}

template<class T>
QColor Shape<T>::brushColor() const
{
    return m_model ? m_model->brushColor() : IShape::brushColor();
}

template<class T>
void Shape<T>::setBrushColor(const QColor &color)
{
    if (m_model)
        m_model->setBrushColor(color);
}

template<class T>
int Shape<T>::alphaLevel() const
{
    return m_model ? m_model->lineColor().alpha() : IShape::alphaLevel();
}

// Opacity has no field of its own here: it is the alpha of the line colour, so a change travels
// the same way as a colour change and rebuilds the pens. An equal value is dropped before the
// model is touched.
template<class T>
void Shape<T>::setAlphaLevel(int alpha)
{
    if (!m_model || alpha == m_model->lineColor().alpha())
        return;
    QColor color = m_model->lineColor();
    color.setAlpha(alpha);
    m_model->setLineColor(color);
}

// Replaces a bound model only; an item without one ignores the call. The old model is released
// before the cast, so a model of another type leaves the item with none. Unlike setModel(), this
// does not call binded() on the new one.
template<class T>
void Shape<T>::overrideModel(ShapeModel *model)
{
    if (!m_model || model == m_model)
        return;
    releaseModel();
    m_model = dynamic_cast<T *>(model);
    setConnections();
}

template<class T>
ShapeProperties Shape<T>::properties() const
{
    return m_model ? m_model->shapeProperties() : IShape::properties();
}

template<class T>
void Shape<T>::setCurrentState(VarnixTypes::ShapeState state)
{
    if (m_model)
        m_model->setCurrentState(state);
}

template<class T>
VarnixTypes::ShapeState Shape<T>::currentState()
{
    return m_model ? VarnixTypes::ShapeState(m_model->currentState()) : IShape::currentState();
}

template<class T>
void Shape<T>::setUploadingPercent(double percent)
{
    if (m_model)
        m_model->setUploadingPercent(percent);
}

template<class T>
void Shape<T>::setDownloadingPercent(double percent)
{
    if (m_model)
        m_model->setDownloadingPercent(percent);
}

template<class T>
double Shape<T>::uploadingPercent() const
{
    return m_model ? m_model->uploadingPercent() : IShape::uploadingPercent();
}

template<class T>
double Shape<T>::downloadingPercent() const
{
    return m_model ? m_model->downloadingPercent() : IShape::downloadingPercent();
}

// Ends a scale and turn gesture by moving its result from the item into the model. A shape in a
// group updates its model without raising a transform of its own. A removed shape only announces
// its removal again.
template<class T>
void Shape<T>::pinchFinished(double scale, double rotation, bool notifyPersistence)
{
    if (m_removed) {
        raiseRemoved();
        return;
    }
    if (!m_model)
        return;
    if (scale == m_lastPinchScale && rotation == m_lastPinchRotation) {
        // A repeat: the model holds the scale already, and the item, scaled by the
        // gesture again, goes back to showing the model as it is.
        QQuickItem::setScale(1.0);
        return;
    }
    const bool grouped = isGrouped();
    QPointF pos = position();
    double newRotation = QQuickItem::rotation();
    if (grouped) {
        // The place inside the group must be scaled first, because rotatedPosition() reads it from
        // the item: (10, 20) at scale 2 becomes (20, 40). The group's parent is the target, as the
        // model's position is kept in its coordinates. The rotation argument is added only here;
        // outside a group the item's own rotation is taken as the result.
        QQuickItem::setPosition(position() * scale);
        pos = rotatedPosition(parentItem()->parentItem(), scale);
        newRotation = QQuickItem::rotation() + rotation;
    }
    m_lastPinchScale = scale;
    m_lastPinchRotation = newRotation;
    // The factor goes to the model in transform(), so the item must return to 1 or the shape would
    // show it twice.
    QQuickItem::setScale(1.0);
    // A shape lying directly on the board grows about its centre.
    const bool keepPosition = !liesOnBoard();
    m_model->transform(pos, newRotation, scale, keepPosition);
    if (!grouped)
        raiseTransformed(idText(), ShapeTransform(pos, newRotation, scale), notifyPersistence);
    updateAfterTransform();
}

// Outside a group the given position is used; in a group it is worked out from where the item lies
// now. A result equal to the last stored position ends the call with neither a model change nor a
// report. The rotation is passed on unchanged from the model.
template<class T>
void Shape<T>::dragFinished(const QPointF &position, bool notifyPersistence)
{
    if (m_removed) {
        raiseRemoved();
        return;
    }
    if (!m_model)
        return;
    const bool grouped = isGrouped();
    QPointF pos = position;
    if (grouped)
        pos = rotatedPosition(parentItem()->parentItem(), QQuickItem::scale());
    if (varnixgeometry::fuzzyEqual(pos, m_lastDragPosition))
        return;
    m_lastDragPosition = pos;
    m_model->transform(pos, m_model->rotation(), QQuickItem::scale(), false);
    if (!grouped)
        raiseTransformed(idText(), ShapeTransform(pos, m_model->rotation(), QQuickItem::scale()), notifyPersistence);
}

// There is no separate gesture switch: the model's state becomes Saved here and Drawed in
// enableGestures(). Whatever state it had before, Grouped or Selected included, is overwritten.
template<class T>
void Shape<T>::disableGestures()
{
    if (m_model)
        m_model->setCurrentState(VarnixTypes::Saved);
}

template<class T>
void Shape<T>::enableGestures()
{
    if (m_model)
        m_model->setCurrentState(VarnixTypes::Drawed);
}

// The state changes first, so that position notices from the model no longer move the item. The
// position is then mapped while the old parent is still the parent: with a plain group at (100,
// 50), an item at (130, 70) moves to (30, 20). The model's position is not rewritten here and
// stays in the old parent's coordinates.
template<class T>
void Shape<T>::group(QQuickItem *group)
{
    if (!group)
        return;
    setCurrentState(VarnixTypes::Grouped);
    QQuickItem::setPosition(group->mapFromItem(parentItem(), position()));
    setParentItem(group);
}

template<class T>
void Shape<T>::ungroup(QQuickItem *parent)
{
    if (!m_model)
        return;
    // Leaving the Grouped state first lets setPosition() below place the item at the model's
    // position without mapping it into the group.
    setCurrentState(VarnixTypes::Drawed);
    const double parentScale = parentItem() ? parentItem()->scale() : 1.0;
    const double ownScale = QQuickItem::scale();
    setPosition(m_model->position());
    double rotation = m_model->rotation();
    if (isGrouped() && parentItem())
        rotation -= parentItem()->rotation();
    QQuickItem::setRotation(rotation);
    m_model->setRotation(m_model->rotation());
    // The group's scale stops acting on the item once the parent changes, so it is folded into the
    // item's own: a group at 2 and an item at 1.5 give 3.
    QQuickItem::setScale(parentScale * ownScale);
    setParentItem(parent);
}

template<class T>
QRectF Shape<T>::boundingScaledRect() const
{
    const QRectF bounds = boundingRect();
    const double s = QQuickItem::scale();
    const QSizeF size((bounds.x() + bounds.width()) * s, (bounds.y() + bounds.height()) * s);
    if (m_model)
        return QRectF(m_model->position(), size);
    // Without a model the corner is derived from scaling about the centre: an item 100 wide at x =
    // 40 with scale 1.5 starts at 40 - 25 = 15 and is 150 wide.
    return QRectF(QPointF(x() - width() * (s - 1) / 2, y() - height() * (s - 1) / 2), size);
}

// The cast checks nothing: the pointer must have been made from a T *, not from a pointer to
// another model type or to a base class.
template<class T>
void Shape<T>::setModel(void *model)
{
    setModel(static_cast<T *>(model));
}

// Null is accepted and leaves the item without a model. binded() comes after the connections,
// since values announced earlier would not reach the handlers.
template<class T>
void Shape<T>::setModel(T *model)
{
    if (model == m_model)
        return;
    releaseModel();
    m_model = model;
    setConnections();
    if (m_model)
        m_model->binded();
}

template<class T>
void Shape<T>::deleteModel()
{
    releaseModel();
}

template<class T>
void Shape<T>::setConnections()
{
    if (!m_model)
        return;
    // Every change but the modification date reaches its handler.
    m_model->bind(this);
}

// Subclasses extend this by calling it first and then adding their own reaction, as PenItem does
// for state changes. The switch has no default, so a compiler can warn when a new Change value is
// not handled.
template<class T>
void Shape<T>::modelChanged(Change change)
{
    switch (change) {
    case TypeChanged:
        onTypeChanged();
        break;
    case LineColorChanged:
        onLineColorChanged();
        break;
    case LineWidthChanged:
        onLineWidthChanged();
        break;
    case BrushColorChanged:
        onBrushColorChanged();
        break;
    case CurrentStateChanged:
        onCurrentStateChanged();
        break;
    case PositionChanged:
        onPositionChanged();
        break;
    case RotationChanged:
        onRotationChanged();
        break;
    case SizeChanged:
        onSizeChanged();
        break;
    case CreationDateChanged:
        onCreationDateChanged();
        break;
    case UploadingPercentChanged:
        onUploadingPercentChanged();
        break;
    case DownloadingPercentChanged:
        onDownloadingPercentChanged();
        break;
    // Nothing the item shows depends on this date.
    case ModificationDateChanged:
        break;
    }
}

// A second route to five of the handlers, through signals instead of the binding. UniqueConnection
// keeps repeated calls from running a handler more than once per signal.
template<class T>
void Shape<T>::connectPlacement()
{
    if (!m_model)
        return;
    const auto link = [this](auto signal, auto handler) {
        QObject::connect(m_model, signal, this, handler, Qt::UniqueConnection);
    };
    link(&ShapeModel::currentStateChanged, &Shape<T>::onCurrentStateChanged);
    link(&ShapeModel::positionChanged, &Shape<T>::onPositionChanged);
    link(&ShapeModel::rotationChanged, &Shape<T>::onRotationChanged);
    link(&ShapeModel::sizeChanged, &Shape<T>::onSizeChanged);
    link(&ShapeModel::creationDateChanged, &Shape<T>::onCreationDateChanged);
}

// Shares its remembered position with dragFinished(), so a resize that ends where the last drag
// did counts as no move. The result tells the caller whether anything was stored.
template<class T>
bool Shape<T>::finishResizePosition(const QPointF &position)
{
    if (!m_model || varnixgeometry::fuzzyEqual(position, m_lastDragPosition))
        return false;
    m_lastDragPosition = position;
    m_model->setPosition(position);
    return true;
}

template<class T>
bool Shape<T>::finishResizeSize(const QSizeF &size)
{
    if (!m_model || varnixgeometry::fuzzyEqual(size, m_lastResizeSize))
        return false;
    m_lastResizeSize = size;
    m_model->setSize(size);
    return true;
}

// The position is given in the coordinates of the group's parent. With a plain group at (100, 50),
// (130, 70) puts the item at (30, 20) while the model gets (130, 70). The model's notice does not
// undo this, because onPositionChanged() skips grouped items.
template<class T>
void Shape<T>::setPosition(const QPointF &position)
{
    QQuickItem *group = parentItem();
    if (isGrouped() && group)
        QQuickItem::setPosition(group->mapFromItem(group->parentItem(), position));
    else
        QQuickItem::setPosition(position);
    if (m_model)
        m_model->setPosition(position);
}

// The other coordinate comes from the model, since the item's own y is relative to the group when
// grouped.
template<class T>
void Shape<T>::setX(double x)
{
    if (m_model)
        setPosition(QPointF(x, m_model->position().y()));
}

template<class T>
void Shape<T>::setY(double y)
{
    if (m_model)
        setPosition(QPointF(m_model->position().x(), y));
}

// Stacking order is the creation date, so a z value is stored as a date and reaches the item
// through onCreationDateChanged(). Fractions are lost: 1500.7 becomes 1500. Values that
// toMilliseconds() refuses change nothing.
template<class T>
void Shape<T>::setZ(double z)
{
    qint64 date = 0;
    if (m_model && toMilliseconds(z, &date))
        m_model->setCreationDate(date);
}

// The item itself is resized by onSizeChanged(), once the model reports the change.
template<class T>
void Shape<T>::setSize(const QSizeF &size)
{
    if (m_model)
        m_model->setSize(size);
}

template<class T>
void Shape<T>::setWidth(double width)
{
    if (m_model)
        m_model->setSize(QSizeF(width, m_model->size().height()));
}

template<class T>
void Shape<T>::setHeight(double height)
{
    if (m_model)
        m_model->setSize(QSizeF(m_model->size().width(), height));
}

template<class T>
void Shape<T>::setCanvasContext(QQuickItem *context)
{
    QMutexLocker locker(&m_contextLock);
    m_canvasContext = context;
}

template<class T>
void Shape<T>::setCreationDate(const double &date)
{
    qint64 milliseconds = 0;
    if (m_model && toMilliseconds(date, &milliseconds))
        m_model->setCreationDate(milliseconds);
}

template<class T>
void Shape<T>::setModificationDate(const double &date)
{
    qint64 milliseconds = 0;
    if (m_model && toMilliseconds(date, &milliseconds))
        m_model->setModificationDate(milliseconds);
}

// In a group turned by 30, a rotation of 90 gives the item 60 and the model 90. QQuickItem's
// setRotation() is not virtual, so a call through a QQuickItem pointer turns the item alone and
// bypasses the model.
template<class T>
void Shape<T>::setRotation(qreal rotation)
{
    QQuickItem *group = parentItem();
    QQuickItem::setRotation(isGrouped() && group ? rotation - group->rotation() : rotation);
    if (m_model)
        m_model->setRotation(rotation);
}

// Not virtual: PenShapeItem hides both overloads with its own squares, so the static type of the
// caller decides which one is used.
template<class T>
QRectF Shape<T>::pressArea(const QPointF &p) const
{
    return QRectF(p - QPointF(36, 36), QSizeF(72, 72));
}

template<class T>
QRectF Shape<T>::pressArea(const QPointF &p, int size) const
{
    // Whole-number halving keeps the square centred: size 25 gives half 12 and a square of 24.
    const int half = size / 2;
    return QRectF(p - QPointF(half, half), QSizeF(2 * half, 2 * half));
}

template<class T>
QSGGeometryNode *Shape<T>::createNodeFromPath(const QPainterPath &path, QSGGeometryNode *node, bool round)
{
    return shapenodes::nodeFromPath(path, node, round, lineColor(), brushColor(), lineWidth());
}

// The base draws nothing. The old node must be deleted here, because the scene graph leaves that
// to an item that returns null.
template<class T>
QSGNode *Shape<T>::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    delete oldNode;
    return nullptr;
}

template<class T>
void Shape<T>::onLineColorChanged()
{
    if (!m_model)
        return;
    // Needed when the item was built without a model and has no pens yet. Existing pens keep their
    // old values there, hence the explicit set that follows.
    initPens();
    m_pen->setColor(m_model->lineColor());
    updateBlurPen();
    update();
    paintedLookChanged();
    raiseUpdated(idText(), properties(), true);
}

template<class T>
void Shape<T>::onLineWidthChanged()
{
    if (!m_model)
        return;
    initPens();
    m_pen->setWidth(m_model->lineWidth());
    updateBlurPen();
    update();
    paintedLookChanged();
    raiseUpdated(idText(), properties(), true);
}

template<class T>
void Shape<T>::onBrushColorChanged()
{
    if (!m_model)
        return;
    update();
    paintedLookChanged();
    raiseUpdated(idText(), properties(), true);
}

// The model's value is not in group coordinates, so applying it to a grouped item would misplace
// it. onRotationChanged() skips grouped items for the same reason, while a size does not depend on
// the parent and is applied either way.
template<class T>
void Shape<T>::onPositionChanged()
{
    if (m_model && !isGrouped())
        QQuickItem::setPosition(m_model->position());
}

template<class T>
void Shape<T>::onRotationChanged()
{
    if (m_model && !isGrouped())
        QQuickItem::setRotation(m_model->rotation());
}

template<class T>
void Shape<T>::onSizeChanged()
{
    if (m_model)
        QQuickItem::setSize(m_model->size());
}

template<class T>
void Shape<T>::onCreationDateChanged()
{
    // Later shapes get a higher z and so lie above earlier ones among the same siblings. This also
    // replaces the UNSET z of an item built without a model.
    if (m_model)
        QQuickItem::setZ(double(m_model->creationDate()));
    paintedDateChanged();
}

// Creates each pen once and never replaces it. The blur pen starts as a copy to take over the
// round caps and joins, then gets its own width and colour.
template<class T>
void Shape<T>::initPens()
{
    if (!m_model)
        return;
    if (!m_pen)
        m_pen = new QPen(QBrush(m_model->lineColor()), m_model->lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!m_blurPen)
        m_blurPen = new QPen(*m_pen);
    updateBlurPen();
}

template<class T>
void Shape<T>::updateBlurPen()
{
    if (!m_model || !m_blurPen)
        return;
    // A line width of 10 gives a blur width of 11. The alpha of 31 out of 255, about 12 percent,
    // replaces the line's own alpha.
    m_blurPen->setWidthF(m_model->lineWidth() * 1.1);
    QColor soft = m_model->lineColor();
    soft.setAlpha(31);
    m_blurPen->setColor(soft);
}

// Maps the item's corner to target, adjusts it for the group's scale, turns it by the group's
// rotation and returns the turned point mirrored through the unturned one. With ps (100, 100) and
// r (110, 95) the result is (90, 105). Without a parent the position is returned as it is.
template<class T>
QPointF Shape<T>::rotatedPosition(QQuickItem *target, double scale)
{
    QQuickItem *group = parentItem();
    if (!group)
        return position();
    const QPointF p0 = group->mapToItem(target, position());
    const QSizeF size(width() * scale, height() * scale);
    const QPointF ps = varnixgeometry::scalePoint(p0, size, group->scale());
    const QPointF r = varnixgeometry::rotateRectPoint(ps, QRectF(ps, size), group->rotation());
    return 2 * ps - r;
}

template<class T>
bool Shape<T>::toMilliseconds(double value, qint64 *milliseconds)
{
    // Converting a double outside the qint64 range is undefined, so the check comes first. The
    // upper bound is excluded because 2^63 itself no longer fits, while -2^63 does. On false the
    // output is left untouched; otherwise the fraction is cut towards zero, so -1.5 gives -1.
    if (!std::isfinite(value) || value < -9223372036854775808.0 || value >= 9223372036854775808.0)
        return false;
    *milliseconds = qint64(value);
    return true;
}
