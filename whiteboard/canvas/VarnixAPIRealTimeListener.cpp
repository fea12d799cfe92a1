/*
 * Translates between gestures on a board and the JSON action texts of a real-time channel. Going
 * out, a reported gesture is built into an object by small nested builders, written as compact
 * text and passed to sendRealTimeCommand. Coming in, onRealTimeCommandReceive parses a text, drops
 * unusable ones, and picks by action code one handler, which calls the target board. The
 * persistence receivers instead build a whole model from an item's JSON and add it to the board or
 * put it into an existing item. The target pointer is the only state: incoming calls do nothing
 * until it is set, while outgoing ones never look at it.
 */
#include "whiteboard/canvas/VarnixAPIRealTimeListener.h"

#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/common/WhiteboardLog.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/ShapeModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// The position of an enumerator is its number on the wire, so Size is 7 and Reset is 19. Inserting
// or reordering entries would make peers read one action as another; a new action can only go at
// the end.
enum Action {
    Start = 0,
    AddPoint,
    End,
    Move,
    MoveGrouped,
    EndMove,
    EndMoveGrouped,
    Size,
    Transform,
    EndTransform,
    SetText,
    Lock,
    LockGrouped,
    Unlock,
    UnlockGrouped,
    Delete,
    AddImage,
    AddOfficeDocument,
    SetExternalId,
    Reset,
};

// The keys are shared by the writers and the readers below, which keeps both directions in step.
// Their spelling is part of the wire format, including the mix of hyphens and the capital in
// creationTs.
const QString kAction = QStringLiteral("action");
const QString kUuid = QStringLiteral("uuid");
const QString kType = QStringLiteral("type");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kLineColor = QStringLiteral("line-color");
const QString kLineWidth = QStringLiteral("line-width");
const QString kBrushColor = QStringLiteral("brush-color");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");
const QString kRotate = QStringLiteral("rotate");
const QString kScale = QStringLiteral("scale");
const QString kText = QStringLiteral("text");
const QString kCreationTs = QStringLiteral("creationTs");
const QString kExternalUuid = QStringLiteral("external-uuid");
const QString kUrl = QStringLiteral("url");

// The compact form has no line breaks or indentation between its elements, so an action is one
// line of text.
QString written(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The uuid is a string, or an array of strings in the grouped actions.
QJsonObject idAction(Action code, const QJsonValue &id)
{
    QJsonObject object;
    object.insert(kAction, int(code));
    object.insert(kUuid, id);
    return object;
}

// Writes the type as its enumeration number, which readType turns back, so the numbering of
// ShapeType is part of the wire format too.
QJsonObject shapeAction(Action code, const QJsonValue &id, VarnixTypes::ShapeType type)
{
    QJsonObject object = idAction(code, id);
    object.insert(kType, int(type));
    return object;
}

// The coordinates go out with their fractions, although the receiving side truncates them: a point
// sent at x 10.7 is applied at 10.
QJsonObject pointAction(Action code, const QJsonValue &id, VarnixTypes::ShapeType type, const QPointF &point)
{
    QJsonObject object = shapeAction(code, id, type);
    object.insert(kX, point.x());
    object.insert(kY, point.y());
    return object;
}

// Keeps the order of the ids. QUuid writes each one in its braced form, whereas the single-shape
// actions send the id bytes as the shape holds them.
QJsonArray idArray(const QList<QUuid> &ids)
{
    QJsonArray array;
    for (const QUuid &id : ids)
        array.append(id.toString());
    return array;
}

// Widening a float to double is exact, so the receiver's readFloat narrows it back to the same
// value, even though 0.1f appears in the text as roughly 0.100000001.
QJsonObject transformAction(Action code, const QString &id, VarnixTypes::ShapeType type, float rotate, float scale)
{
    QJsonObject object = shapeAction(code, id, type);
    object.insert(kRotate, double(rotate));
    object.insert(kScale, double(scale));
    return object;
}

// Images and office documents share this layout and differ only in code and type. The point is the
// position, and the size has the same two keys as a Size action.
QJsonObject contentAction(Action code, VarnixTypes::ShapeType type, const QString &id, const QUrl &url,
                          const QPointF &position, const QSizeF &size, const QString &externalId, qint64 creationTs)
{
    QJsonObject object = pointAction(code, id, type, position);
    object.insert(kCreationTs, creationTs);
    object.insert(kExternalUuid, externalId);
    object.insert(kUrl, url.toString());
    object.insert(kWidth, size.width());
    object.insert(kHeight, size.height());
    return object;
}

// A whole JSON number within the signed 32-bit range; 0 for anything else (absent keys,
// strings, fractions, numbers out of range).
int readInt(const QJsonValue &value)
{
    // JSON strings are not converted: "12" in quotes gives 0, only the bare number 12 gives 12.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Comparing with the truncated value finds fractions: 3.5 truncates to 3, differs, and reads
    // as 0, while 3.0 passes as 3.
    if (!std::isfinite(number) || std::trunc(number) != number)
        return 0;
    // The range has to be tested before the cast, because converting a double that does not fit
    // into an int is undefined behaviour. Both limits are exactly representable as doubles, so the
    // comparison is exact at the edges.
    if (number < double(std::numeric_limits<qint32>::min()) || number > double(std::numeric_limits<qint32>::max()))
        return 0;
    return int(number);
}

// Unlike readInt it keeps fractions and sets no range. The callers hold the value to bounds where
// they need them.
double readDouble(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : 0.0;
}

// A double key narrowed to single precision; one beyond its range reads infinite (which
// no shape takes) rather than being converted.
float readFloat(const QJsonValue &value)
{
    // Converting a double beyond the float range is undefined behaviour, hence the test first:
    // 1e39 becomes positive infinity and -1e39 negative infinity, while 1e38 is simply narrowed.
    const double number = readDouble(value);
    if (std::abs(number) > double(std::numeric_limits<float>::max()))
        return number > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return float(number);
}

// A shape type of the enumeration; any other number is malformed and reads as None.
VarnixTypes::ShapeType readType(const QJsonValue &value)
{
    const int number = readInt(value);
    // The upper bound is exclusive. An absent, textual or fractional type has already become 0 in
    // readInt and so yields the enumerator with that value.
    if (number < 0 || number >= int(VarnixTypes::MAX_SHAPE_TYPE))
        return VarnixTypes::None;
    return VarnixTypes::ShapeType(number);
}

// The actions that place something at their point (an end's point is not used), and
// those that give a size.
bool placesAtPoint(int code)
{
    // Works on the raw number rather than on Action, since a received code may match no
    // enumerator; such a code reaches the default and is not checked for its point.
    switch (code) {
    case Start:
    case AddPoint:
    case Move:
    case MoveGrouped:
    case EndMove:
    case AddImage:
    case AddOfficeDocument:
        return true;
    default:
        return false;
    }
}

// The two adding actions are in this group and in placesAtPoint, so both their position and their
// size are checked.
bool givesSize(int code)
{
    return code == Size || code == AddImage || code == AddOfficeDocument;
}

// A value that is no array gives an empty list. An element that is no string becomes an empty id
// but keeps its place, so the list is as long as the array.
QList<QString> readIds(const QJsonValue &value)
{
    QList<QString> ids;
    if (!value.isArray())
        return ids;
    for (const QJsonValue &element : value.toArray())
        ids.append(element.toString());
    return ids;
}

// Colours travel as signed 32-bit numbers. Opaque red, 0xFFFF0000, is sent as -65536 and the casts
// restore its bits here. Sent unsigned, as 4294901760, it would exceed what readInt accepts and
// come out as 0, a fully transparent black.
QColor readColor(const QJsonValue &value)
{
    return QColor::fromRgba(QRgb(quint32(qint32(readInt(value)))));
}

// Narrows both sides to single precision. For the actions that give a size, usableAction has
// already tested the double values by the time this runs.
QSizeF readSize(const QJsonObject &object)
{
    return QSizeF(readFloat(object.value(kWidth)), readFloat(object.value(kHeight)));
}

// Points, sizes and line widths are held to the bounds a shape's JSON must keep: an
// action that would put a shape where no model may be is dropped, as the JSON would be.
// Scales and turns depend on the shape they apply to: the board judges them.
bool usableAction(int code, const QPointF &point, const QJsonObject &object)
{
    // The point is tested as received, before the caller truncates it to whole coordinates.
    if (placesAtPoint(code) && !ShapeModel::usablePoint(point))
        return false;
    // Only a Start carries a line width. For other actions the key is absent and would read as 0,
    // so it must not be judged there.
    if (code == Start && !ShapeModel::usableLineWidth(readInt(object.value(kLineWidth))))
        return false;
    // Width and height are passed as the x and y of a point, which holds a size to the same limits
    // as a coordinate.
    if (givesSize(code)
        && !ShapeModel::usablePoint(QPointF(readDouble(object.value(kWidth)), readDouble(object.value(kHeight)))))
        return false;
    return true;
}

} // namespace

namespace realtimehelper {

// Takes line colour, width and brush colour from the shape itself, so they must be set before the
// gesture is reported. The shape is used without a null test; onShapeStart makes it.
QString generateStartAction(IShape *shape, const QPointF &point)
{
    QJsonObject object = pointAction(Start, QString::fromUtf8(shape->id()), shape->type(), point);
    // The cast to signed is what the reader relies on: an opaque colour as an unsigned number lies
    // above the signed 32-bit maximum and would be read as 0.
    object.insert(kLineColor, qint32(shape->rgbaLineColor()));
    object.insert(kLineWidth, shape->lineWidth());
    object.insert(kBrushColor, qint32(shape->rgbaBrushColor()));
    return written(object);
}

QString generateAddPointAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point)
{
    return written(pointAction(AddPoint, id, type, point));
}

// Has the same layout as an AddPoint action; only the code tells the receiver that the drawing is
// over.
QString generateEndAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point)
{
    return written(pointAction(End, id, type, point));
}

QString generateMoveAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point)
{
    return written(pointAction(Move, id, type, point));
}

// The uuid key holds an array here, and a single type and point stand for the whole group. The
// receiver knows from the code, not from the value, that it must read a list.
QString generateMoveGroupedAction(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type, const QPointF &point)
{
    return written(pointAction(MoveGrouped, idArray(ids), type, point));
}

QString generateEndMoveAction(const QString &id, const VarnixTypes::ShapeType &type, const QPointF &point)
{
    return written(pointAction(EndMove, id, type, point));
}

// Carries no point, unlike the end of a single move, so a group's last position must have gone out
// in an earlier MoveGrouped action.
QString generateEndMoveGroupedAction(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type)
{
    return written(shapeAction(EndMoveGrouped, idArray(ids), type));
}

// The size is written in double precision, but the receiver narrows it to float.
QString generateSizeAction(const QString &id, const VarnixTypes::ShapeType &type, const QSizeF &size)
{
    QJsonObject object = shapeAction(Size, id, type);
    object.insert(kWidth, size.width());
    object.insert(kHeight, size.height());
    return written(object);
}

QString generateTransformAction(const QString &id, const VarnixTypes::ShapeType &type, float rotate, float scale)
{
    return written(transformAction(Transform, id, type, rotate, scale));
}

// Repeats rotation and scale with the end, so the final values arrive even if the receiver missed
// the last Transform.
QString generateEndTransformAction(const QString &id, const VarnixTypes::ShapeType &type, float rotate, float scale)
{
    return written(transformAction(EndTransform, id, type, rotate, scale));
}

QString generateSetTextAction(const QString &id, const VarnixTypes::ShapeType &type, const QString &text)
{
    QJsonObject object = shapeAction(SetText, id, type);
    object.insert(kText, text);
    return written(object);
}

// The lock, unlock and delete actions have no type key: the id alone names the shape, and their
// handlers take no type.
QString generateLockAction(const QString &id)
{
    return written(idAction(Lock, id));
}

QString generateLockGroupedAction(const QList<QUuid> &ids)
{
    return written(idAction(LockGrouped, idArray(ids)));
}

QString generateUnlockAction(const QString &id)
{
    return written(idAction(Unlock, id));
}

QString generateUnlockGroupedAction(const QList<QUuid> &ids)
{
    return written(idAction(UnlockGrouped, idArray(ids)));
}

QString generateDeleteAction(const QString &id)
{
    return written(idAction(Delete, id));
}

// The type is fixed here instead of being a parameter. The receiving handler is not given one
// either, because the code already implies it.
QString generateAddImageAction(const QString &id, const QUrl &url, const QPointF &position, const QSizeF &size,
                               const QString &externalId, const qint64 &creationTs)
{
    return written(contentAction(AddImage, VarnixTypes::Image, id, url, position, size, externalId, creationTs));
}

QString generateAddOfficeDocumentAction(const QString &id, const QUrl &url, const QPointF &position,
                                        const QSizeF &size, const QString &externalId, const qint64 &creationTs)
{
    return written(
        contentAction(AddOfficeDocument, VarnixTypes::OfficeDocument, id, url, position, size, externalId, creationTs));
}

// Uses the same key for the external id as the two adding actions, so a shape can be given one
// after it was created.
QString generateSetExternalIdAction(const QString &id, const QString &externalId)
{
    QJsonObject object = idAction(SetExternalId, id);
    object.insert(kExternalUuid, externalId);
    return written(object);
}

QString generateResetAction(const QString &id, const VarnixTypes::ShapeType &type)
{
    return written(shapeAction(Reset, id, type));
}

} // namespace realtimehelper

using namespace realtimehelper;

// The target starts as null, so commands and persistence items that arrive before setTarget are
// dropped.
VarnixAPIRealTimeListener::VarnixAPIRealTimeListener(QObject *parent)
    : QObject(parent)
{
}

// Outgoing

void VarnixAPIRealTimeListener::onShapeStart(IShape *shape, const QPointF &point)
{
    // A null shape sends nothing, since the generator reads the id, type, colours and width
    // through the pointer.
    if (shape)
        sendRealTimeCommand(generateStartAction(shape, point));
}

// An update during drawing means one more point, so it goes out as AddPoint and the receiver
// builds the stroke up point by point.
void VarnixAPIRealTimeListener::onShapeUpdated(QByteArray id, const VarnixTypes::ShapeType &type, const QPointF &point)
{
    sendRealTimeCommand(generateAddPointAction(QString::fromUtf8(id), type, point));
}

void VarnixAPIRealTimeListener::onShapeEnded(QByteArray id, const VarnixTypes::ShapeType &type, const QPointF &point)
{
    sendRealTimeCommand(generateEndAction(QString::fromUtf8(id), type, point));
}

void VarnixAPIRealTimeListener::onShapeReset(QByteArray id, const VarnixTypes::ShapeType &type)
{
    sendRealTimeCommand(generateResetAction(QString::fromUtf8(id), type));
}

// The overload chooses the action: one id as bytes sends Move, a list of ids sends MoveGrouped
// with the whole group in a single text.
void VarnixAPIRealTimeListener::updatePosition(QByteArray id, const VarnixTypes::ShapeType &type,
                                               const QPointF &position)
{
    sendRealTimeCommand(generateMoveAction(QString::fromUtf8(id), type, position));
}

void VarnixAPIRealTimeListener::updatePosition(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type,
                                               const QPointF &position)
{
    sendRealTimeCommand(generateMoveGroupedAction(ids, type, position));
}

void VarnixAPIRealTimeListener::endUpdatePosition(QByteArray id, const VarnixTypes::ShapeType &type,
                                                  const QPointF &position)
{
    sendRealTimeCommand(generateEndMoveAction(QString::fromUtf8(id), type, position));
}

// Takes no position, matching the end action for groups, which has no point either.
void VarnixAPIRealTimeListener::endUpdatePosition(const QList<QUuid> &ids, const VarnixTypes::ShapeType &type)
{
    sendRealTimeCommand(generateEndMoveGroupedAction(ids, type));
}

void VarnixAPIRealTimeListener::updateSize(QByteArray id, const VarnixTypes::ShapeType &type, const QSizeF &size)
{
    sendRealTimeCommand(generateSizeAction(QString::fromUtf8(id), type, size));
}

// Sent while the gesture is under way; endTransformation sends the same fields under another code
// to close it.
void VarnixAPIRealTimeListener::updateTransformation(QByteArray id, const VarnixTypes::ShapeType &type,
                                                     float rotation, float scale)
{
    sendRealTimeCommand(generateTransformAction(QString::fromUtf8(id), type, rotation, scale));
}

void VarnixAPIRealTimeListener::endTransformation(QByteArray id, const VarnixTypes::ShapeType &type, float rotation,
                                                  float scale)
{
    sendRealTimeCommand(generateEndTransformAction(QString::fromUtf8(id), type, rotation, scale));
}

// Sends the given text whole, not as a difference from an earlier one.
void VarnixAPIRealTimeListener::updateText(QByteArray id, const VarnixTypes::ShapeType &type, const QString &text)
{
    sendRealTimeCommand(generateSetTextAction(QString::fromUtf8(id), type, text));
}

void VarnixAPIRealTimeListener::lock(QByteArray id)
{
    sendRealTimeCommand(generateLockAction(QString::fromUtf8(id)));
}

void VarnixAPIRealTimeListener::lockGrouped(const QList<QUuid> &ids)
{
    sendRealTimeCommand(generateLockGroupedAction(ids));
}

void VarnixAPIRealTimeListener::unlock(QByteArray id)
{
    sendRealTimeCommand(generateUnlockAction(QString::fromUtf8(id)));
}

void VarnixAPIRealTimeListener::unlockGrouped(const QList<QUuid> &ids)
{
    sendRealTimeCommand(generateUnlockGroupedAction(ids));
}

void VarnixAPIRealTimeListener::deleteShape(QByteArray id)
{
    sendRealTimeCommand(generateDeleteAction(QString::fromUtf8(id)));
}

// Both ids are taken as UTF-8 bytes; onCreateItemPersistenceReceive encodes the external id back
// to UTF-8 in the same way.
void VarnixAPIRealTimeListener::setExternalID(QByteArray id, QByteArray externalId)
{
    sendRealTimeCommand(generateSetExternalIdAction(QString::fromUtf8(id), QString::fromUtf8(externalId)));
}

void VarnixAPIRealTimeListener::addImage(QByteArray, const QUrl &, const QPointF &, const QSizeF &,
                                         const QByteArray &, const qint64 &)
{
}

void VarnixAPIRealTimeListener::addOfficeDocument(QByteArray, const QUrl &, const QPointF &, const QSizeF &,
                                                  const QByteArray &, const qint64 &)
{
}

// Incoming

void VarnixAPIRealTimeListener::onRealTimeCommandReceive(const QString &text)
{
    const char *function = "void VarnixAPIRealTimeListener::onRealTimeCommandReceive(const QString &)";
    // Tested before parsing, so without a target the text is not even looked at.
    if (!m_target) {
        whiteboardlog::warning(function) << "No target defined";
        return;
    }
    // The text is cut at its first NUL. The JSON parser refuses anything but whitespace after the
    // closing brace, so a text that arrives with a terminator, or with leftovers behind it, would
    // otherwise be rejected as a whole.
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // A parse error gives a null document, so this one test covers broken JSON as well as a valid
    // document that holds an array.
    if (!document.isObject()) {
        whiteboardlog::warning(function) << "No json received";
        return;
    }
    const QJsonObject object = document.object();
    const int code = readInt(object.value(kAction));
    // In the grouped actions the uuid is an array and this string is empty; those cases read the
    // list with readIds instead.
    const QString id = object.value(kUuid).toString();
    const QPointF read(readDouble(object.value(kX)), readDouble(object.value(kY)));
    // An unusable action is dropped without a log entry, before any handler runs, so the board
    // never sees a part of it.
    if (!usableAction(code, read, object))
        return;
    // Truncated toward zero: the point has whole coordinates.
    const QPointF point(std::trunc(read.x()), std::trunc(read.y()));
    // Read for every code, though only the handlers of typed actions receive it.
    const VarnixTypes::ShapeType type = readType(object.value(kType));

    switch (code) {
    case Start:
        onStartCommandReceived(id, type, point, readColor(object.value(kLineColor)),
                               readInt(object.value(kLineWidth)), readColor(object.value(kBrushColor)));
        break;
    case AddPoint:
        onAddPointCommandReceived(id, type, point);
        break;
    case End:
        onEndCommandReceived(id, type, point);
        break;
    case Move:
        onMoveCommandReceived(id, type, point);
        break;
    case MoveGrouped:
        onMoveGroupedCommandReceived(readIds(object.value(kUuid)), type, point);
        break;
    case EndMove:
        onEndMoveCommandReceived(id, type, point);
        break;
    case EndMoveGrouped:
        onEndMoveGroupedCommandReceived(readIds(object.value(kUuid)), type);
        break;
    case Size:
        onSizeCommandReceived(id, type, readSize(object));
        break;
    // Both codes carry the same two fields and differ only in the handler. A value too large for a
    // float arrives as infinity and is passed on for the board to judge.
    case Transform:
    case EndTransform: {
        const float rotate = readFloat(object.value(kRotate));
        const float scale = readFloat(object.value(kScale));
        if (code == Transform)
            onTransformCommandReceived(id, type, rotate, scale);
        else
            onEndTransformCommandReceived(id, type, rotate, scale);
        break;
    }
    case SetText:
        onSetTextCommandReceived(id, type, object.value(kText).toString());
        break;
    case Lock:
        onLockCommandReceived(id);
        break;
    case LockGrouped:
        onLockGroupedCommandReceived(readIds(object.value(kUuid)));
        break;
    case Unlock:
        onUnlockCommandReceived(id);
        break;
    case UnlockGrouped:
        onUnlockGroupedCommandReceived(readIds(object.value(kUuid)));
        break;
    case Delete:
        onDeleteCommandReceived(id);
        break;
    case AddImage:
    case AddOfficeDocument: {
        // Tolerant mode lets QUrl correct common mistakes, such as a stray percent sign, instead
        // of giving an invalid address.
        const QUrl url(object.value(kUrl).toString(), QUrl::TolerantMode);
        // Goes through QVariant because readInt would turn a number beyond 32 bits, such as
        // 5000000000, into 0. This way a number written as a string of digits is accepted as well.
        const qint64 creationTs = object.value(kCreationTs).toVariant().toLongLong();
        const QString externalId = object.value(kExternalUuid).toString();
        if (code == AddImage)
            onAddImageCommandReceived(id, url, point, readSize(object), externalId, creationTs);
        else
            onAddOfficeDocumentCommandReceived(id, url, point, readSize(object), externalId, creationTs);
        break;
    }
    case SetExternalId:
        onSetExternalIdCommandReceived(id, object.value(kExternalUuid).toString());
        break;
    case Reset:
        onResetCommandReceived(id, type);
        break;
    default:
        break;
    }
}

// The null test comes first, so feedingWhiteboard is not called without a target. A true result
// also lets the handlers use m_target with no test of their own.
bool VarnixAPIRealTimeListener::ungated() const
{
    return m_target && !m_target->feedingWhiteboard();
}

// Tests only for a target: starting, extending and ending a drawing also work while the board is
// being fed, unlike the handlers that use ungated.
void VarnixAPIRealTimeListener::onStartCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                       const QPointF &point, const QColor &lineColor,
                                                       const int &lineWidth, const QColor &brushColor)
{
    if (m_target)
        m_target->startDrawing(id, type, point, lineColor, lineWidth, brushColor);
}

void VarnixAPIRealTimeListener::onAddPointCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                          const QPointF &point)
{
    if (m_target)
        m_target->addPoint(id, type, point);
}

void VarnixAPIRealTimeListener::onEndCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                     const QPointF &point)
{
    if (m_target)
        m_target->endDrawing(id, type, point, false);
}

// While the board is being fed the move is discarded, not queued, so it is not applied later.
void VarnixAPIRealTimeListener::onMoveCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                      const QPointF &point)
{
    if (ungated())
        m_target->moveDrawing(id, type, point);
}

// The ids are passed on as received, including empty ones from malformed elements; finding the
// shapes is left to the board.
void VarnixAPIRealTimeListener::onMoveGroupedCommandReceived(const QList<QString> &ids,
                                                             const VarnixTypes::ShapeType &type, const QPointF &point)
{
    if (ungated())
        m_target->moveGroupedDrawing(ids, type, point);
}

void VarnixAPIRealTimeListener::onEndMoveCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                         const QPointF &point)
{
    if (ungated())
        m_target->endMoveDrawing(id, type, point);
}

void VarnixAPIRealTimeListener::onEndMoveGroupedCommandReceived(const QList<QString> &ids,
                                                                const VarnixTypes::ShapeType &type)
{
    if (ungated())
        m_target->endMoveGroupedDrawing(ids, type);
}

void VarnixAPIRealTimeListener::onSizeCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                      const QSizeF &size)
{
    if (ungated())
        m_target->sizeDrawing(id, type, size);
}

void VarnixAPIRealTimeListener::onTransformCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                           const float &rotate, const float &scale)
{
    if (ungated())
        m_target->transformDrawing(id, type, rotate, scale);
}

// Gated like the Transform steps, so an end that arrives during feeding is lost together with
// them.
void VarnixAPIRealTimeListener::onEndTransformCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                              const float &rotate, const float &scale)
{
    if (ungated())
        m_target->endTransformDrawing(id, type, rotate, scale);
}

// Though it addresses an existing shape, the text is not held back during feeding: only the target
// is tested.
void VarnixAPIRealTimeListener::onSetTextCommandReceived(const QString &id, const VarnixTypes::ShapeType &type,
                                                         const QString &text)
{
    if (m_target)
        m_target->setText(id, type, text);
}

void VarnixAPIRealTimeListener::onLockCommandReceived(const QString &id)
{
    if (ungated())
        m_target->lockShape(id);
}

void VarnixAPIRealTimeListener::onLockGroupedCommandReceived(const QList<QString> &ids)
{
    if (ungated())
        m_target->lockShapes(ids);
}

void VarnixAPIRealTimeListener::onUnlockCommandReceived(const QString &id)
{
    if (ungated())
        m_target->unlockShape(id);
}

void VarnixAPIRealTimeListener::onUnlockGroupedCommandReceived(const QList<QString> &ids)
{
    if (ungated())
        m_target->unlockShapes(ids);
}

// The one handler that parses the id itself. Text that is no UUID gives the null UUID, which is
// then what the board is asked to delete.
void VarnixAPIRealTimeListener::onDeleteCommandReceived(const QString &id)
{
    if (ungated())
        m_target->deleteItem(QUuid::fromString(id), false);
}

void VarnixAPIRealTimeListener::onAddImageCommandReceived(const QString &id, const QUrl &url,
                                                          const QPointF &position, const QSizeF &size,
                                                          const QString &externalId, const qint64 &creationTs)
{
    if (m_target)
        m_target->addImage(id, url, position, size, externalId, creationTs);
}

void VarnixAPIRealTimeListener::onAddOfficeDocumentCommandReceived(const QString &id, const QUrl &url,
                                                                   const QPointF &position, const QSizeF &size,
                                                                   const QString &externalId,
                                                                   const qint64 &creationTs)
{
    if (m_target)
        m_target->addOfficeDocument(id, url, position, size, externalId, creationTs);
}

// Not gated, so an external id that arrives while the board is being fed is still applied.
void VarnixAPIRealTimeListener::onSetExternalIdCommandReceived(const QString &id, const QString &externalId)
{
    if (m_target)
        m_target->setExternalId(id, externalId);
}

void VarnixAPIRealTimeListener::onResetCommandReceived(const QString &id, const VarnixTypes::ShapeType &type)
{
    if (m_target)
        m_target->resetDrawing(id, type);
}

// Persistence

void VarnixAPIRealTimeListener::onCreateItemPersistenceReceive(const QString &, const QString &externalId,
                                                               qint64 creationDate, qint64 modificationDate,
                                                               const QJsonObject &item)
{
    // Tested before the model is created, so an early return leaves no model behind.
    if (!m_target)
        return;
    // The factory returns null for an item it cannot turn into a model; the item is then logged
    // and skipped.
    ShapeModel *model = ShapeFactory::instance()->create(item);
    if (!model) {
        whiteboardlog::warning("void VarnixAPIRealTimeListener::onCreateItemPersistenceReceive(const QString &, const "
                               "QString &, qint64, qint64, const QJsonObject &)")
            << "Impossible to retrieve a CanvasModel";
        return;
    }
    // The external id and both dates come from the arguments and replace whatever the item's JSON
    // gave the model. They are set before the model is handed over, so the board receives it
    // complete.
    model->setExternalId(externalId.toUtf8());
    model->setCreationDate(creationDate);
    model->setModificationDate(modificationDate);
    m_target->addShape(model, false, true);
}

// Swaps the model of an item already on the board instead of adding a second item. Until setModel
// takes the new model it belongs to this method, so each refusal after its creation has to delete
// it.
void VarnixAPIRealTimeListener::onUpdateItemPersistenceReceive(const QString &, const QString &externalId,
                                                               qint64 creationDate, qint64 modificationDate,
                                                               const QJsonObject &item)
{
    const char *function = "void VarnixAPIRealTimeListener::onUpdateItemPersistenceReceive(const QString &, const "
                           "QString &, qint64, qint64, const QJsonObject &)";
    if (!m_target)
        return;
    ShapeModel *model = ShapeFactory::instance()->create(item);
    if (!model) {
        whiteboardlog::warning(function) << "Impossible to retrieve a CanvasModel";
        return;
    }
    // The item is looked up by the id inside its JSON, which the new model carries; the unnamed
    // first argument plays no part.
    IShape *shape = m_target->getShape(QUuid::fromString(QString::fromUtf8(model->id())));
    if (!shape) {
        whiteboardlog::warning(function) << "Impossible to retrieve item";
        // Nothing has taken the model yet, so returning without this would leak it. An update for
        // an unknown item does not create one.
        delete model;
        return;
    }
    // An item takes only a model of its own kind: the item casts what it is given.
    if (model->type() != int(shape->type())) {
        whiteboardlog::warning(function) << "Model of type" << model->type() << "refused by an item of type"
                                         << int(shape->type());
        delete model;
        return;
    }
    // The external id and dates are set before setModel, so the item never shows a model with the
    // old values, and the sort that follows sees the new creation date.
    model->setExternalId(externalId.toUtf8());
    model->setCreationDate(creationDate);
    model->setModificationDate(modificationDate);
    shape->setModel(model);
    // Sorted once the item has its new date: a stroke dated anew takes its new place in
    // the painting order.
    m_target->sortShapes();
}
