/*
 * Converts between the data channel's byte layouts and the structs the rest of the client uses.
 * Encoders fill a zeroed Writer at fixed offsets; decoders check the length once and then read the
 * same offsets with get. The decoders do not look at the kind, so the caller must choose one by
 * messageKind first. Strokes take a longer path: strokeOf and encodeStroke on the way out,
 * decodeStroke and newPenModel on the way in, with coordinates checked again on arrival.
 */
#include "client/sessions/remoteinput/DataChannelMessage.h"

#include "client/sessions/remotecontrol/RemoteControlPacket.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/model/VarnixTypes.h"

#include <QColor>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <vector>

namespace corvane::datachannel {

namespace {

// Writes fields at their offsets into a zero-filled buffer of its own, copied into the
// payload at the end.
class Writer
{
public:
    // The size must cover every later write, since the put functions check no bounds. The kind
    // goes in here, so callers start at offset 4.
    Writer(int size, qint32 kind)
        : m_buffer(std::size_t(size), '\0')
    {
        put(0, kind);
    }

    // T alone decides how many bytes are written: 4 for a qint32, 8 for a quint64. A caller that
    // passes another integer type changes the layout, hence the explicit casts at some calls. The
    // offset needs no alignment.
    template <typename T>
    void put(int offset, T value)
    {
        qToLittleEndian(value, m_buffer.data() + offset);
    }
    void putByte(int offset, quint8 value) { m_buffer[std::size_t(offset)] = char(value); }
    void putBool(int offset, bool value) { putByte(offset, value ? 1 : 0); }
    void putBytes(int offset, const QByteArray &bytes)
    {
        std::copy(bytes.constBegin(), bytes.constEnd(), m_buffer.begin() + offset);
    }
    QByteArray data() const { return QByteArray(m_buffer.data(), int(m_buffer.size())); }

private:
    std::vector<char> m_buffer;
};

// Reads sizeof(T) bytes at any alignment without a bounds check; the caller must have compared the
// payload's size with the offset first.
template <typename T>
T get(const QByteArray &data, int offset)
{
    return qFromLittleEndian<T>(data.constData() + offset);
}

// Any non-zero byte counts as true, although putBool writes only 0 or 1.
bool getBool(const QByteArray &data, int offset)
{
    return data.at(offset) != 0;
}

// A coordinate of a drawn stroke as the payload carries it: truncated toward zero,
// held within 32 bits (converting a double beyond them is undefined), NaN as 0.
qint32 strokeCoordinate(double value)
{
    // NaN has to be caught first: it fails both range tests below and would reach the integer
    // conversion. Otherwise -3.7 gives -3 and 5e9 gives 2147483647.
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (value <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(std::trunc(value));
}

Point strokePoint(const QPointF &point)
{
    return {strokeCoordinate(point.x()), strokeCoordinate(point.y())};
}

// Guards both directions: strokeOf sends no other type, and decodeStroke accepts no other, which
// keeps the cast to ShapeType in newPenModel within these two values.
bool isStrokeType(qint32 type)
{
    return type == VarnixTypes::Pen || type == VarnixTypes::Eraser;
}

// Where a shape may be: the bounds a stroke's JSON is held to.
bool usable(const Point &point)
{
    return ShapeModel::usablePoint(QPointF(point.x, point.y));
}

} // namespace

// The two flags take one byte each but the next field starts at a multiple of four, so bytes 5 to
// 7 and 17 to 19 stay zero.
QByteArray encodeMouseEvent(const DataChannelMouseEvent &event)
{
    Writer writer(kMouseEventSize, Mouse);
    writer.putBool(4, event.accepted);
    writer.put(8, event.button);
    writer.put(12, event.buttons);
    writer.putBool(16, event.wasHeld);
    writer.put(20, event.modifiers);
    writer.put(24, event.x);
    writer.put(28, event.y);
    return writer.data();
}

// The last field starts at 36 and ends at 40, exactly kWheelEventSize; a further field would need
// a larger size and would break peers that know this layout.
QByteArray encodeWheelEvent(const DataChannelWheelEvent &event)
{
    Writer writer(kWheelEventSize, Wheel);
    writer.putBool(4, event.accepted);
    writer.put(8, event.angleDeltaX);
    writer.put(12, event.angleDeltaY);
    writer.put(16, event.buttons);
    writer.put(20, event.modifiers);
    writer.put(24, event.pixelDeltaX);
    writer.put(28, event.pixelDeltaY);
    writer.put(32, event.x);
    writer.put(36, event.y);
    return writer.data();
}

// The flag at 16 is the last field; bytes 17 to 19 stay zero and fill the payload up to its 20
// bytes.
QByteArray encodeKeyboardEvent(DataChannelKeyboardEventType type, quint32 key, quint32 modifiers, bool isUnicode)
{
    Writer writer(kKeyboardEventSize, Keyboard);
    writer.put(4, quint32(type));
    writer.put(8, key);
    writer.put(12, modifiers);
    writer.putBool(16, isUnicode);
    return writer.data();
}

QList<QByteArray> keyboardPayloads(DataChannelKeyboardEventType type, const QString &text, quint32 modifiers,
                                   bool isUnicode)
{
    QList<QByteArray> payloads;
    for (const QChar unit : text)
        payloads.append(encodeKeyboardEvent(type, unit.unicode(), modifiers, isUnicode));
    return payloads;
}

// For "Hi" this gives four payloads: press 72, release 72, press 105, release 105. Each unit is
// released before the next is pressed, so the order of the list must be kept when sending.
QList<QByteArray> keyboardTextPayloads(const QString &text)
{
    QList<QByteArray> payloads;
    for (const QChar unit : text) {
        payloads.append(encodeKeyboardEvent(KeyboardPress, unit.unicode(), 0, true));
        payloads.append(encodeKeyboardEvent(KeyboardRelease, unit.unicode(), 0, true));
    }
    return payloads;
}

std::optional<DataChannelStroke> strokeOf(const ShapeModel *shape)
{
    const auto *pen = qobject_cast<const PenModel *>(shape);
    // A null shape or one of another class fails the cast and ends here too. The test for points
    // must precede constFirst and constLast, which need a non-empty list.
    if (!pen || !isStrokeType(pen->type()) || pen->points().isEmpty())
        return std::nullopt;
    DataChannelStroke stroke;
    stroke.shapeType = pen->type();
    // The end points are stored apart from the list, which holds them as well; the receiver takes
    // the position and its difference from these two.
    stroke.first = strokePoint(pen->points().constFirst());
    stroke.last = strokePoint(pen->points().constLast());
    stroke.lineColor = pen->lineColor().rgba();
    stroke.lineWidth = pen->lineWidth();
    stroke.brushColor = pen->brushColor().rgba();
    stroke.points.reserve(pen->points().size());
    for (const QPointF &point : pen->points())
        stroke.points.append(strokePoint(point));
    return stroke;
}

// Three points give 44 + 24 + 84 = 152 bytes, with the last point at offsets 60 and 64. The
// trailer is never written, so its 84 bytes stay zero.
QByteArray encodeStroke(const DataChannelStroke &stroke, qint32 reserved)
{
    const int count = stroke.points.size();
    Writer writer(kStrokeHeaderSize + 8 * count + kStrokeTrailerSize, CreateShape);
    writer.put(4, reserved);
    writer.put(8, stroke.shapeType);
    writer.put(12, stroke.first.x);
    writer.put(16, stroke.first.y);
    writer.put(20, stroke.last.x);
    writer.put(24, stroke.last.y);
    writer.put(28, stroke.lineColor);
    writer.put(32, stroke.lineWidth);
    writer.put(36, stroke.brushColor);
    writer.put(40, qint32(count));
    for (int i = 0; i < count; ++i) {
        writer.put(kStrokeHeaderSize + 8 * i, stroke.points.at(i).x);
        writer.put(kStrokeHeaderSize + 8 * i + 4, stroke.points.at(i).y);
    }
    return writer.data();
}

// Unlike the other layouts this one is packed: type at 4, width at 5, height at 13, key code at
// 21, key-up flag at 25, payload length at 26, payload from 30. The 8-byte sizes therefore start
// at odd offsets.
QByteArray encodeRemoteControlPacket(const remotecontrol::RemoteControlPacket &packet)
{
    using remotecontrol::RemoteControlPacket;
    const QByteArray payload = packet.payload();
    Writer writer(kRemoteControlHeaderSize + payload.size(), RemoteControl);
    writer.putByte(4, quint8(packet.type()));
    writer.put(5, RemoteControlPacket::pixelCoordinate(packet.resolution().width()));
    writer.put(13, RemoteControlPacket::pixelCoordinate(packet.resolution().height()));
    writer.put(21, qint32(packet.keyCode()));
    writer.putByte(25, packet.keyUp());
    writer.put(26, qint32(payload.size()));
    writer.putBytes(kRemoteControlHeaderSize, payload);
    return writer.data();
}

// Reports whatever number the first word holds, known or not; sorting out unknown kinds is left to
// the caller.
std::optional<qint32> messageKind(const QByteArray &data)
{
    if (data.size() < 4)
        return std::nullopt;
    return get<qint32>(data, 0);
}

std::optional<DataChannelMouseEvent> decodeMouseEvent(const QByteArray &data)
{
    // One check covers all the reads below. A longer payload is accepted and its extra bytes are
    // ignored.
    if (data.size() < kMouseEventSize)
        return std::nullopt;
    DataChannelMouseEvent event;
    event.accepted = getBool(data, 4);
    event.button = get<qint32>(data, 8);
    event.buttons = get<qint32>(data, 12);
    event.wasHeld = getBool(data, 16);
    event.modifiers = get<qint32>(data, 20);
    event.x = get<qint32>(data, 24);
    event.y = get<qint32>(data, 28);
    return event;
}

std::optional<DataChannelWheelEvent> decodeWheelEvent(const QByteArray &data)
{
    if (data.size() < kWheelEventSize)
        return std::nullopt;
    DataChannelWheelEvent event;
    event.accepted = getBool(data, 4);
    event.angleDeltaX = get<qint32>(data, 8);
    event.angleDeltaY = get<qint32>(data, 12);
    event.buttons = get<qint32>(data, 16);
    event.modifiers = get<qint32>(data, 20);
    event.pixelDeltaX = get<qint32>(data, 24);
    event.pixelDeltaY = get<qint32>(data, 28);
    event.x = get<qint32>(data, 32);
    event.y = get<qint32>(data, 36);
    return event;
}

std::optional<DataChannelTouchEvent> decodeTouchEvent(const QByteArray &data)
{
    if (data.size() < kTouchEventSize)
        return std::nullopt;
    DataChannelTouchEvent event;
    // Bytes 4 to 123 are exactly the 120 bytes of the record; the array's size and kTouchEventSize
    // must change together or the copy would overrun or leave a gap.
    std::copy(data.constBegin() + 4, data.constBegin() + kTouchEventSize, event.record.begin());
    return event;
}

// Cheap checks on the fixed fields come before the points, and one bad point rejects the whole
// stroke instead of being left out. A count of 0 passes here and is left to newPenModel to refuse.
std::optional<DataChannelStroke> decodeStroke(const QByteArray &data)
{
    if (data.size() < kStrokeHeaderSize)
        return std::nullopt;
    DataChannelStroke stroke;
    stroke.shapeType = get<qint32>(data, 8);
    if (!isStrokeType(stroke.shapeType))
        return std::nullopt;
    stroke.first = {get<qint32>(data, 12), get<qint32>(data, 16)};
    stroke.last = {get<qint32>(data, 20), get<qint32>(data, 24)};
    if (!usable(stroke.first) || !usable(stroke.last))
        return std::nullopt;
    stroke.lineColor = get<quint32>(data, 28);
    stroke.lineWidth = get<qint32>(data, 32);
    const qint32 count = get<qint32>(data, 40);
    // In 64 bits: 8n overflows 32 bits for a large n.
    if (count < 0 || kStrokeHeaderSize + 8 * qint64(count) > data.size())
        return std::nullopt;
    // Reserving only after the count was held against the payload's size keeps a false count from
    // asking for a huge allocation. With 60 bytes a count of 2 fits (44 + 16), a count of 3 does
    // not (68). The trailer is not required.
    stroke.points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Point point{get<qint32>(data, kStrokeHeaderSize + 8 * i), get<qint32>(data, kStrokeHeaderSize + 8 * i + 4)};
        if (!usable(point))
            return std::nullopt;
        stroke.points.append(point);
    }
    return stroke;
}

PenModel *newPenModel(const DataChannelStroke &stroke)
{
    auto *model = new PenModel(VarnixTypes::NoiseReductionSmooth);
    model->setType(VarnixTypes::ShapeType(stroke.shapeType));
    model->setLineColor(QColor::fromRgba(stroke.lineColor));
    model->setLineWidth(stroke.lineWidth);
    model->setBrushColor(QColor::fromRgba(stroke.lineColor));
    model->setCurrentState(VarnixTypes::Drawed);
    model->setPosition(QPointF(stroke.first.x, stroke.first.y));
    // Taken relative to the model's position, so setPosition must come first.
    model->setPositionDiff(QPointF(stroke.last.x, stroke.last.y) - model->position());
    model->reservePointsSize(stroke.points.size());
    for (const Point &point : stroke.points)
        model->addPoint(QPointF(point.x, point.y));
    // Called once the points are in, and before isUsable, whose verdict depends on the frame.
    model->setCalculatedFrame();
    // Points within the bounds may still make a stroke the board would refuse: none, a
    // frame beyond them, a width beyond them.
    if (!model->isUsable()) {
        // Nothing else holds the model yet, so it has to be freed here or it would leak.
        delete model;
        return nullptr;
    }
    return model;
}

} // namespace corvane::datachannel
