/*
 * Turns presses, moves and releases into shapes, one for each contact id, so several can be drawn
 * at once. A press creates and configures a shape and records it in m_contacts, moves add points
 * to it, and a release ends it; the shape's shapeEnded signal then leads to handing it to the
 * canvas or discarding it. A second path draws a single shape without contacts, through
 * addShapeOnPosition(), addPoint() and endShape(), after which the tool deletes itself. reset()
 * abandons the shapes of both paths.
 */
#include "whiteboard/tools/DrawingTool.h"

#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/Varnix.h"
#include "whiteboard/tools/ToolCanvas.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>

namespace {

constexpr double ONE_SHOT_MARGIN = 500.0;
constexpr double PEN_MARGIN = 72.0;
constexpr int HIGHLIGHT_ALPHA = 100;
constexpr int ERASER_ALPHA = 50;

unsigned int eventTime()
{
    // Keeps the low 32 bits of the millisecond clock, so the value wraps to 0 about every 49.7
    // days.
    return static_cast<unsigned int>(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu);
}

bool isStroke(VarnixTypes::ShapeType type)
{
    return type == VarnixTypes::Pen || type == VarnixTypes::Highlight || type == VarnixTypes::Eraser;
}

void makeEraser(IShape *shape)
{
    // Overrides the canvas's colour and width, so it has to run after applySettings().
    shape->setLineColor(Qt::black);
    shape->setLineWidth(Varnix::ERASER_WIDTH);
    shape->setAlphaLevel(ERASER_ALPHA);
}

// Runs once when the shape reports its end; the shape may emit from inside endShape().
template <typename Handler>
void onceEnded(IShape *shape, Handler handler)
{
    // The lambda must disconnect itself, but its connection exists only once connect() has
    // returned; the shared holder is filled in afterwards. Disconnecting before the handler runs
    // keeps a repeated signal from running it twice.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        shape, &IShape::shapeEnded, shape,
        [connection, handler]() {
            QObject::disconnect(*connection);
            handler();
        },
        Qt::DirectConnection);
}

// The shape reports its end from inside its own endShape(), so an invalid one is only
// hidden here and deleted once that call has returned.
void discardInvalid(IShape *shape, const char *function)
{
    whiteboardlog::warning(function) << "Shape with id" << shape->id() << " is not valid";
    shape->setVisible(false);
    shape->deleteLater();
}

} // namespace

DrawingTool::DrawingTool(ToolCanvas *canvas, QObject *parent)
    : WhiteboardTool(canvas, parent)
{
}

IShape *DrawingTool::createForContact(VarnixTypes::ShapeType type, quint8 id, const char *function)
{
    // A contact that is still drawing keeps its shape. The caller gets null for this, and for a
    // full set of drawings, and must then leave the press unrecorded.
    if (m_contacts.contains(id)) {
        whiteboardlog::warning(function) << int(id) << "already in use";
        return nullptr;
    }
    if (m_contacts.size() >= int(m_canvas->maxDrawings()))
        return nullptr;
    return ShapeFactory::instance()->create(type, m_canvas->canvasItem());
}

void DrawingTool::applySettings(IShape *shape, bool withLook)
{
    // Smoothing is always passed on; the look is skipped for a caller that sets its own, as
    // pressEventForEraser() does.
    shape->setSmoothFactor(m_canvas->smoothFactor(), m_canvas->smoothStretchSize(), m_canvas->smoothBackwardMatch());
    if (!withLook)
        return;
    shape->blurContour(m_canvas->blurContour());
    shape->setLineColor(m_canvas->lineColor());
    shape->setLineWidth(m_canvas->lineWidth());
    shape->setBrushColor(m_canvas->brushColor());
}

void DrawingTool::pressEvent(const QPointF &point, quint8 id, qint64)
{
    const auto type = VarnixTypes::ShapeType(m_canvas->currentShape());
    IShape *shape = createForContact(type, id, "virtual void DrawingTool::pressEvent(const QPointF &, quint8, qint64)");
    if (!shape)
        return;
    // Comes after the refusals above, so only an accepted press is counted against the
    // baseRelease() in finishContactShape() or reset().
    basePress();

    if (QQuickItem *context = m_canvas->getCanvasContext()) {
        // Pen and highlight strokes keep the context until they end or are reset; for other types
        // it goes straight back to the canvas.
        if (type == VarnixTypes::Pen || type == VarnixTypes::Highlight) {
            shape->setCanvasContext(context);
            QMetaObject::invokeMethod(context, "newShape");
            QMetaObject::invokeMethod(context, "reset");
        } else {
            m_canvas->storeCanvasContext(context);
        }
    }
    shape->addEventTime(eventTime());

    if (isStroke(type)) {
        if (IShape *drawing = m_canvas->getDrawingItem()) {
            // The pooled item shows the stroke while it is drawn; the shape stays hidden.
            drawing->setPosition(m_canvas->drawingAreaPos());
            drawing->setZ(shape->z());
            drawing->setReadyToDraw(true);
            applySettings(drawing, true);
            if (type == VarnixTypes::Highlight)
                drawing->setAlphaLevel(HIGHLIGHT_ALPHA);
            shape->setPosition(m_canvas->drawingAreaPos());
            // Links the two items so that finishContactShape() can find the drawing item, clear it
            // and show the shape in its place.
            shape->setRenderShape(drawing);
            shape->setVisible(false);
        } else {
            // Centres a square of 144 on the press: a point at (300, 200) gives the position (228,
            // 128).
            shape->setPosition(point - QPointF(PEN_MARGIN, PEN_MARGIN));
            shape->setSize(QSizeF(2 * PEN_MARGIN, 2 * PEN_MARGIN));
        }
    } else {
        shape->setPosition(m_canvas->drawingAreaPos());
        shape->setSize(m_canvas->drawingAreaSize());
    }
    // Must precede the adjustments by type below, which replace some of these values.
    applySettings(shape, true);

    if (type == VarnixTypes::Highlight) {
        shape->setAlphaLevel(HIGHLIGHT_ALPHA);
    } else if (type == VarnixTypes::Eraser) {
        makeEraser(shape);
    } else if (type == VarnixTypes::EraseSelection) {
        shape->setLineColor(Qt::black);
        shape->setLineWidth(Varnix::MIN_LINE_WIDTH);
        shape->setAlphaLevel(ERASER_ALPHA);
        QColor brush(Qt::black);
        brush.setAlpha(ERASER_ALPHA);
        shape->setBrushColor(brush);
    }

    // The same point twice gives even a tap without movement two points.
    shape->addPoint(point);
    shape->addPoint(point);
    // Recorded before the signal, so the contact is already known while listeners of shapeStart
    // run.
    m_contacts.insert(id, shape);
    Q_EMIT shapeStart(shape, point);
}

// Draws an eraser stroke whatever shape the canvas has selected, in a square of 1000 centred on
// the press. Moves and the release then go through the same m_contacts entry as other shapes.
void DrawingTool::pressEventForEraser(const QPointF &point, quint8 id, qint64)
{
    IShape *shape = createForContact(VarnixTypes::Eraser, id,
                                     "void DrawingTool::pressEventForEraser(const QPointF &, quint8, qint64)");
    if (!shape)
        return;
    basePress();
    shape->addEventTime(eventTime());
    shape->setPosition(point - QPointF(ONE_SHOT_MARGIN, ONE_SHOT_MARGIN));
    shape->setSize(QSizeF(2 * ONE_SHOT_MARGIN, 2 * ONE_SHOT_MARGIN));
    applySettings(shape, false);
    makeEraser(shape);
    shape->addPoint(point);
    shape->addPoint(point);
    m_contacts.insert(id, shape);
    Q_EMIT shapeStart(shape, point);
}

void DrawingTool::moveEvent(const QPointF &point, quint8 id, qint64)
{
    IShape *shape = m_contacts.value(id, nullptr);
    // Moves of a contact whose press was refused, or whose shape reset() dropped, end here.
    if (!shape)
        return;
    shape->addEventTime(eventTime());
    shape->addPoint(point);
    Q_EMIT shapeUpdate(shape->id(), shape->type(), point);
}

void DrawingTool::finishContactShape(IShape *shape, const QPointF &point, quint8)
{
    // What the shape borrowed goes back to the canvas first. The drawing item is cleared before it
    // is handed over, and the real shape, hidden since the press, becomes visible.
    m_canvas->storeCanvasContext(shape->canvasContext());
    IShape *drawing = shape->renderShape();
    if (drawing) {
        drawing->setReadyToDraw(false);
        drawing->cleanShape();
        drawing->update();
        shape->setVisible(true);
    }
    m_canvas->storeDrawingItem(drawing);
    // Set before the validity check and addShape(), so the canvas receives the shape as Drawed.
    shape->setCurrentState(VarnixTypes::Drawed);
    if (shape->isValid()) {
        m_canvas->addShape(shape, true);
        Q_EMIT shapeEnd(shape->id(), shape->type(), point);
    } else {
        discardInvalid(shape, "auto DrawingTool::releaseEvent(const QPointF &, quint8, qint64)::(anonymous "
                              "class)::operator()() const");
    }
    // Runs for valid and invalid shapes alike, to match the press.
    baseRelease();
}

void DrawingTool::releaseEvent(const QPointF &point, quint8 id, qint64 time)
{
    IShape *shape = m_contacts.value(id, nullptr);
    if (!shape) {
        WhiteboardTool::releaseEvent(point, id, time);
    } else {
        QPointer<DrawingTool> self(this);
        // Connected before endShape(), since the signal may come from inside that call. The
        // guarded pointer covers a tool destroyed before the shape reports its end.
        onceEnded(shape, [self, shape, point, id]() {
            if (self)
                self->finishContactShape(shape, point, id);
        });
        // The entry goes first: the board may reset this tool while taking the shape.
        m_contacts.remove(id);
        shape->endShape();
        return;
    }
    m_contacts.remove(id);
}

void DrawingTool::reset()
{
    // These shapes are dropped without endShape(), so they never reach the canvas. Each one's
    // context is ended, cleared and returned, and shapeReset goes out while the shape still
    // exists, because deleteLater() postpones its deletion.
    for (IShape *shape : qAsConst(m_contacts)) {
        if (!shape)
            continue;
        if (QQuickItem *context = shape->canvasContext()) {
            QMetaObject::invokeMethod(context, "endShape");
            QMetaObject::invokeMethod(context, "reset");
            m_canvas->storeCanvasContext(context);
        }
        Q_EMIT shapeReset(shape->id(), shape->type());
        shape->setVisible(false);
        shape->deleteLater();
        baseRelease();
    }
    // The pointers must go now, as the shapes they name are already due for deletion.
    m_contacts.clear();
    if (m_singleShape) {
        m_singleShape->setVisible(false);
        m_singleShape->deleteLater();
        m_singleShape = nullptr;
    }
    baseReset();
}

void DrawingTool::addShapeOnPosition(IShape *shape, const QPointF &position)
{
    if (!shape)
        return;
    // Remembered apart from m_contacts: the drawing limit and the press count do not apply to it.
    // Its frame is a square of 1000 centred on the position.
    m_singleShape = shape;
    shape->setPosition(position - QPointF(ONE_SHOT_MARGIN, ONE_SHOT_MARGIN));
    shape->setSize(QSizeF(2 * ONE_SHOT_MARGIN, 2 * ONE_SHOT_MARGIN));
    shape->addPoint(position);
    shape->addPoint(position);
}

void DrawingTool::addPoint(const QPointF &point)
{
    if (m_singleShape)
        m_singleShape->addPoint(point);
}

void DrawingTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = takeSingleShape();
    if (!shape)
        return;
    // Captured separately so that the finished shape still reaches the canvas if this tool is gone
    // when the shape reports its end.
    ToolCanvas *canvas = m_canvas;
    QPointer<DrawingTool> self(this);
    onceEnded(shape, [self, shape, canvas, notify]() {
        shape->setCurrentState(VarnixTypes::Drawed);
        if (shape->isValid())
            canvas->addShape(shape, notify);
        else
            discardInvalid(shape, "auto DrawingTool::endShape(const QPointF &, bool)::(anonymous class)::operator()() const");
        // The handler can run inside the shape's endShape() called below, while this method is
        // still active, so the deletion is postponed.
        if (self)
            self->deleteLater();
    });
    shape->endShape();
}
