#pragma once

#include "whiteboard/model/ShapeValues.h"
#include "whiteboard/model/VarnixTypes.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPen>
#include <QQuickItem>
#include <QRectF>
#include <QUuid>
#include <QVariant>

class IShape;
class ShapeModel;

// The board a shape lies on hears of what the shape reports through this, right after
// each of the signals clicked, updated, trasformed, multipleTrasformed, resized,
// textChanged, currentStateChanged and removed: a board of thousands of shapes would
// otherwise hold eight connections for each.
class ShapeBoard
{
public:
    virtual ~ShapeBoard() = default;
    virtual void reportedClick(IShape *shape) = 0;
    virtual void reportedUpdate(IShape *shape, const QString &shapeId, const ShapeProperties &properties,
                              bool notifyPersistence) = 0;
    virtual void reportedTransform(IShape *shape, const QString &shapeId, const ShapeTransform &transform,
                                  bool notifyPersistence) = 0;
    virtual void reportedTransforms(IShape *shape, const QList<QUuid> &shapeIds,
                                   const QList<ShapeTransform> &transforms, bool notifyPersistence) = 0;
    virtual void reportedResize(IShape *shape, const QString &shapeId, const ShapeResize &resize,
                              bool notifyPersistence) = 0;
    virtual void reportedTextChange(IShape *shape, const QString &shapeId, bool notifyPersistence) = 0;
    virtual void reportedStateChange(IShape *shape) = 0;
    virtual void reportedRemoval(IShape *shape) = 0;
};

// Who paints a shape in its stead (the raster layer) hears through this when the shape
// moves, resizes or changes its look, and when its creation date changes.
class ShapePainter
{
public:
    virtual ~ShapePainter() = default;
    virtual void paintedShapeChanged(IShape *shape) = 0;
    virtual void paintedShapeRedated(IShape *shape) = 0;
};

// The one interface through which the whiteboard handles a shape on the board. Every
// operation has a neutral default; a shape item overrides what concerns it, usually
// through the item template Shape<T>. The geometry setters named like QQuickItem's
// (setPosition, setX, setY, setZ, setSize, setWidth, setHeight) hide them: through an
// IShape pointer they also update the model, through a QQuickItem pointer they move
// the plain item.
class IShape : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(VarnixTypes::ShapeType type READ type NOTIFY typeChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool createByUser READ createByUser WRITE setCreateByUser)
    Q_PROPERTY(VarnixTypes::ShapeState currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(double minRotation READ minRotation NOTIFY minRotationChanged)
    Q_PROPERTY(double maxRotation READ maxRotation NOTIFY maxRotationChanged)
    Q_PROPERTY(double uploadingPercent READ uploadingPercent WRITE setUploadingPercent NOTIFY uploadingPercentChanged)
    Q_PROPERTY(double downloadingPercent READ downloadingPercent WRITE setDownloadingPercent NOTIFY downloadingPercentChanged)

public:
    explicit IShape(QQuickItem *parent = nullptr);

    // Drawing input.
    virtual void addPoint(const QPointF &point);
    // Raises shapeEnded().
    virtual void endShape();
    virtual void setRenderShape(IShape *shape);
    virtual IShape *renderShape();

    // Identity.
    Q_INVOKABLE virtual QByteArray id() const;
    virtual void setId(const QByteArray &id);
    Q_INVOKABLE virtual QByteArray externalId() const;
    virtual void setExternalId(const QByteArray &id);
    virtual VarnixTypes::ShapeType type() const;
    virtual void setType(const VarnixTypes::ShapeType &type);
    virtual bool createByUser() const;
    virtual void setCreateByUser(bool byUser);
    virtual void setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch);

    // Style.
    virtual QColor lineColor() const;
    virtual QRgb rgbaLineColor() const;
    virtual void setLineColor(const QColor &color);
    virtual int lineWidth();
    virtual void setLineWidth(const int &width);
    virtual QColor brushColor() const;
    virtual QRgb rgbaBrushColor() const;
    virtual void setBrushColor(const QColor &color);
    Q_INVOKABLE virtual int alphaLevel() const;
    Q_INVOKABLE virtual void setAlphaLevel(int alpha);

    // Model.
    virtual ShapeModel *model() const;
    virtual void overrideModel(ShapeModel *model);
    virtual QPen penProperties();
    virtual ShapeProperties properties() const;

    // State.
    virtual void setCurrentState(VarnixTypes::ShapeState state);
    virtual VarnixTypes::ShapeState currentState();

    // Transfer percentages.
    Q_INVOKABLE virtual void setUploadingPercent(double percent);
    Q_INVOKABLE virtual void setDownloadingPercent(double percent);
    Q_INVOKABLE virtual double uploadingPercent() const;
    Q_INVOKABLE virtual double downloadingPercent() const;

    // Rotation limits.
    virtual double minRotation() const;
    virtual double maxRotation() const;

    // Soft contour of a stroke.
    virtual void blurContour(bool on);
    virtual bool blurContour();

    // Gestures. The flag of the endings is notifyPersistence.
    virtual void addEventTime(unsigned int time);
    Q_INVOKABLE virtual bool pinchEnabled();
    Q_INVOKABLE virtual void pinchFinished(double scale, double rotation, bool notifyPersistence = true);
    Q_INVOKABLE virtual void dragFinished(const QPointF &position, bool notifyPersistence = true);
    virtual void disableGestures();
    virtual void enableGestures();

    // Grouping: into the selection group item and back out to a parent.
    virtual void group(QQuickItem *group);
    virtual void ungroup(QQuickItem *parent);

    // Geometry.
    virtual QRectF boundingScaledRect() const;
    virtual void setModel(void *model);
    virtual void initModel();
    virtual void setConnections();
    virtual void setPosition(const QPointF &position);
    virtual void setX(double x);
    virtual void setY(double y);
    virtual void setZ(double z);
    virtual void setSize(const QSizeF &size);
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // The item the shape is drawn against.
    virtual void setCanvasContext(QQuickItem *context);
    virtual QQuickItem *canvasContext();

    // Validity, content, hit area.
    virtual bool isValid() const;
    Q_INVOKABLE virtual bool hasContent() const;
    Q_INVOKABLE virtual QString text() const;
    Q_INVOKABLE virtual void setText(QString text, bool notifyPersistence);
    // Whether a square of the given side centred on point (item coordinates) touches
    // the shape; -1 takes the shape's own default square.
    Q_INVOKABLE virtual bool isInHitArea(const QPointF &point, int size = -1);

    // Whether the shape lies on the board itself (not in a group or on a saved page):
    // its parent item is the board, or a shelf on it.
    bool liesOnBoard() const;

    // The board and the painter the shape reports to (none at first).
    void setBoard(ShapeBoard *board) { m_board = board; }
    ShapeBoard *board() const { return m_board; }
    void setPainter(ShapePainter *painter) { m_painter = painter; }
    ShapePainter *painter() const { return m_painter; }

    // Dates, removal, readiness, movability.
    Q_INVOKABLE virtual void setCreationDate(const double &date);
    Q_INVOKABLE virtual void setModificationDate(const double &date);
    virtual void setRemoved();
    virtual bool isRemoved();
    virtual bool readyToDraw() const;
    virtual void setReadyToDraw(bool ready);
    virtual void cleanShape();
    virtual bool isMovable() const;
    virtual void setMovable(bool movable);

Q_SIGNALS:
    void clicked(IShape *item);
    void unlocked();
    void typeChanged();
    void currentStateChanged();
    void minRotationChanged();
    void maxRotationChanged();
    void updated(const QString &shapeId, const ShapeProperties &properties, bool notifyPersistence);
    void trasformed(const QString &shapeId, const ShapeTransform &properties, bool notifyPersistence);
    void multipleTrasformed(const QList<QUuid> &shapeIds, const QList<ShapeTransform> &properties, bool notifyPersistence);
    void resized(const QString &shapeId, const ShapeResize &resize, bool notifyPersistence);
    void textChanged(const QString &shapeId, bool notifyPersistence);
    void shapeEnded();
    void removed();
    void uploadingPercentChanged();
    void downloadingPercentChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    // Each raises its signal, then tells the board.
    void raiseClicked();
    void raiseUpdated(const QString &shapeId, const ShapeProperties &properties, bool notifyPersistence);
    void raiseTransformed(const QString &shapeId, const ShapeTransform &transform, bool notifyPersistence);
    void raiseMultipleTransformed(const QList<QUuid> &shapeIds, const QList<ShapeTransform> &transforms,
                                  bool notifyPersistence);
    void raiseResized(const QString &shapeId, const ShapeResize &resize, bool notifyPersistence);
    void raiseTextChanged(const QString &shapeId, bool notifyPersistence);
    void raiseCurrentStateChanged();
    void raiseRemoved();
    // Tells the painter.
    void paintedLookChanged();
    void paintedDateChanged();

private:
    ShapeBoard *m_board = nullptr;
    ShapePainter *m_painter = nullptr;
};

// A hidden holder, on the board at its origin, of shapes painted in their stead (by the
// raster layer): a few hundred to each, as Qt Quick sorts an item's children by z again
// whenever one is added and walks them all in each frame that changed one. A shape on a
// shelf lies on the board: it maps, moves and scales as it would there.
class ShapeShelf : public QQuickItem
{
    Q_OBJECT

public:
    explicit ShapeShelf(QQuickItem *board);
};

Q_DECLARE_METATYPE(IShape *)
