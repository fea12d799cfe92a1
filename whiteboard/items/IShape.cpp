/*
 * Supplies the neutral defaults of a shape and carries its reports outward. The raise methods emit
 * a signal and then call the board; geometryChanged and the painted methods call the painter.
 * Either listener may be absent. Both are plain pointers that the shape does not own, so they have
 * to be reset before the board or painter they point to is destroyed.
 */
#include "whiteboard/items/IShape.h"

IShape::IShape(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void IShape::addPoint(const QPointF &) {}
void IShape::endShape()
{
    Q_EMIT shapeEnded();
}
void IShape::setRenderShape(IShape *) {}
IShape *IShape::renderShape()
{
    return nullptr;
}

QByteArray IShape::id() const
{
    return QByteArray();
}
void IShape::setId(const QByteArray &) {}
QByteArray IShape::externalId() const
{
    return QByteArray();
}
void IShape::setExternalId(const QByteArray &) {}
VarnixTypes::ShapeType IShape::type() const
{
    return VarnixTypes::MAX_SHAPE_TYPE;
}
void IShape::setType(const VarnixTypes::ShapeType &) {}
bool IShape::createByUser() const
{
    return true;
}
void IShape::setCreateByUser(bool) {}
void IShape::setSmoothFactor(const double &, const int &, const int &) {}

QColor IShape::lineColor() const
{
    return QColor();
}
QRgb IShape::rgbaLineColor() const
{
    // As a QRgb this reads as opaque white, while lineColor() gives an invalid colour, so neither
    // default can be derived from the other.
    return QRgb(0xffffffffu);
}
void IShape::setLineColor(const QColor &) {}
int IShape::lineWidth()
{
    // No pen has a negative width, so code that draws with this value has to test it first.
    return -1;
}
void IShape::setLineWidth(const int &) {}
QColor IShape::brushColor() const
{
    return QColor();
}
QRgb IShape::rgbaBrushColor() const
{
    return QRgb(0xffffffffu);
}
void IShape::setBrushColor(const QColor &) {}
int IShape::alphaLevel() const
{
    return -1;
}
void IShape::setAlphaLevel(int) {}

ShapeModel *IShape::model() const
{
    // Callers have to expect null, as the gesture endings of GroupedShapeItem do.
    return nullptr;
}
void IShape::overrideModel(ShapeModel *) {}
QPen IShape::penProperties()
{
    return QPen();
}
ShapeProperties IShape::properties() const
{
    return ShapeProperties();
}

void IShape::setCurrentState(VarnixTypes::ShapeState) {}
VarnixTypes::ShapeState IShape::currentState()
{
    return VarnixTypes::MAX_SHAPE_STATE;
}

void IShape::setUploadingPercent(double) {}
void IShape::setDownloadingPercent(double) {}
double IShape::uploadingPercent() const
{
    return 0;
}
double IShape::downloadingPercent() const
{
    return 0;
}

double IShape::minRotation() const
{
    return 0;
}
double IShape::maxRotation() const
{
    return 0;
}

void IShape::blurContour(bool) {}
bool IShape::blurContour()
{
    return false;
}

void IShape::addEventTime(unsigned int) {}
bool IShape::pinchEnabled()
{
    // Pinching is on unless a shape turns it off, although the default pinchFinished() does
    // nothing with the result.
    return true;
}
void IShape::pinchFinished(double, double, bool) {}
void IShape::dragFinished(const QPointF &, bool) {}
void IShape::disableGestures() {}
void IShape::enableGestures() {}

void IShape::group(QQuickItem *) {}
void IShape::ungroup(QQuickItem *) {}

QRectF IShape::boundingScaledRect() const
{
    return QRectF();
}
void IShape::setModel(void *) {}
void IShape::initModel() {}
void IShape::setConnections() {}
// This setter and those after it hide QQuickItem's own, which are not virtual. In a class that
// does not override them, a call through an IShape pointer moves or sizes nothing, not even the
// plain item.
void IShape::setPosition(const QPointF &) {}
void IShape::setX(double) {}
void IShape::setY(double) {}
void IShape::setZ(double) {}
void IShape::setSize(const QSizeF &) {}
void IShape::setWidth(double) {}
void IShape::setHeight(double) {}

void IShape::setCanvasContext(QQuickItem *) {}
QQuickItem *IShape::canvasContext()
{
    return nullptr;
}

bool IShape::isValid() const
{
    // A shape has to claim validity by overriding this, whereas hasContent() and readyToDraw() are
    // true by default.
    return false;
}
bool IShape::hasContent() const
{
    return true;
}
QString IShape::text() const
{
    return QStringLiteral("Shape");
}
void IShape::setText(QString, bool) {}
bool IShape::isInHitArea(const QPointF &, int)
{
    return false;
}

void IShape::setCreationDate(const double &) {}
void IShape::setModificationDate(const double &) {}
void IShape::setRemoved() {}
bool IShape::isRemoved()
{
    return false;
}
bool IShape::readyToDraw() const
{
    return true;
}
void IShape::setReadyToDraw(bool) {}
void IShape::cleanShape() {}
bool IShape::isMovable() const
{
    return true;
}
void IShape::setMovable(bool) {}

QSGNode *IShape::updatePaintNode(QSGNode *, UpdatePaintNodeData *)
{
    return nullptr;
}

void IShape::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // The base class has to run as well: it passes the change on to anchors, bindings and signals
    // such as xChanged.
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (m_painter && newGeometry != oldGeometry)
        m_painter->paintedShapeChanged(this);
}

void IShape::raiseClicked()
{
    // Directly connected slots run before the board hears of the click. They must not delete the
    // shape, since m_board is read after the signal; the same holds for the other raise methods.
    Q_EMIT clicked(this);
    if (m_board)
        m_board->reportedClick(this);
}

void IShape::raiseUpdated(const QString &shapeId, const ShapeProperties &properties, bool notifyPersistence)
{
    Q_EMIT updated(shapeId, properties, notifyPersistence);
    if (m_board)
        m_board->reportedUpdate(this, shapeId, properties, notifyPersistence);
}

void IShape::raiseTransformed(const QString &shapeId, const ShapeTransform &transform, bool notifyPersistence)
{
    Q_EMIT trasformed(shapeId, transform, notifyPersistence);
    if (m_board)
        m_board->reportedTransform(this, shapeId, transform, notifyPersistence);
}

void IShape::raiseMultipleTransformed(const QList<QUuid> &shapeIds, const QList<ShapeTransform> &transforms,
                                      bool notifyPersistence)
{
    // The lists are passed on as given. The caller keeps them in step, so that entry i of both
    // belongs to the same shape.
    Q_EMIT multipleTrasformed(shapeIds, transforms, notifyPersistence);
    if (m_board)
        m_board->reportedTransforms(this, shapeIds, transforms, notifyPersistence);
}

void IShape::raiseResized(const QString &shapeId, const ShapeResize &resize, bool notifyPersistence)
{
    Q_EMIT resized(shapeId, resize, notifyPersistence);
    if (m_board)
        m_board->reportedResize(this, shapeId, resize, notifyPersistence);
}

void IShape::raiseTextChanged(const QString &shapeId, bool notifyPersistence)
{
    Q_EMIT textChanged(shapeId, notifyPersistence);
    if (m_board)
        m_board->reportedTextChange(this, shapeId, notifyPersistence);
}

void IShape::raiseCurrentStateChanged()
{
    Q_EMIT currentStateChanged();
    if (m_board)
        m_board->reportedStateChange(this);
}

void IShape::raiseRemoved()
{
    Q_EMIT removed();
    if (m_board)
        m_board->reportedRemoval(this);
}

void IShape::paintedLookChanged()
{
    if (m_painter)
        m_painter->paintedShapeChanged(this);
}

void IShape::paintedDateChanged()
{
    if (m_painter)
        m_painter->paintedShapeRedated(this);
}

bool IShape::liesOnBoard() const
{
    const QQuickItem *parent = parentItem();
    // The cast gives null for a null parent, so a shape without one falls through to false. Only
    // one shelf is stepped over: shape, shelf, board gives true, while shape, group, board gives
    // false.
    if (qobject_cast<const ShapeShelf *>(parent))
        parent = parent->parentItem();
    // The test goes by class name, which spares this code the board's header but ties it to that
    // exact name.
    return parent && parent->inherits("WhiteboardCanvas");
}

ShapeShelf::ShapeShelf(QQuickItem *board)
    : QQuickItem(board)
{
    // An invisible item takes its children out of the scene with it, so shapes held here are not
    // drawn a second time beside their painter's picture.
    setVisible(false);
}
