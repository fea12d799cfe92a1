#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <optional>

class PenModel;
class ShapeModel;

namespace corvane {

namespace remotecontrol {
class RemoteControlPacket;
}

// The raw messages two peers exchange on their call's data channel: remote input, pen
// strokes and remote-control packets. Each payload starts with its kind; every
// multi-byte field is little-endian and the bytes between fields are zeros. The layouts
// are what the peers speak, so they never change.

enum DataChannelMessageType : qint32 {
    Mouse = 1,
    Wheel = 2,
    CreateShape = 3,
    Keyboard = 6,
    RemoteControl = 7,
    Touch = 8,
};

enum DataChannelKeyboardEventType : quint32 {
    KeyboardPress = 1,
    KeyboardRelease = 2,
};

// A point of a stroke, in the sender's board coordinates.
struct Point
{
    qint32 x = 0;
    qint32 y = 0;

    bool operator==(const Point &other) const { return x == other.x && y == other.y; }
};

// The kind, the first field of every payload.
struct DataChannelMessage
{
    qint32 type = 0;
};

// Bytes 4 to 31 of a mouse payload. Buttons and modifiers are Qt's values; the position
// is in the sender's picture of the shared screen.
struct DataChannelMouseEvent
{
    bool accepted = false;
    qint32 button = 0;
    qint32 buttons = 0;
    bool wasHeld = false;
    qint32 modifiers = 0;
    qint32 x = 0;
    qint32 y = 0;
};

// Bytes 4 to 39 of a wheel payload.
struct DataChannelWheelEvent
{
    bool accepted = false;
    qint32 angleDeltaX = 0;
    qint32 angleDeltaY = 0;
    qint32 buttons = 0;
    qint32 modifiers = 0;
    qint32 pixelDeltaX = 0;
    qint32 pixelDeltaY = 0;
    qint32 x = 0;
    qint32 y = 0;
};

// Bytes 4 to 123 of a touch payload, passed on unread.
struct DataChannelTouchEvent
{
    std::array<quint8, 120> record{};
};

// A pen or eraser stroke as the create-shape payload carries it.
struct DataChannelStroke
{
    qint32 shapeType = 0;
    Point first;
    Point last;
    // ARGB, alpha in the top byte (QColor::rgba()).
    quint32 lineColor = 0;
    qint32 lineWidth = 0;
    quint32 brushColor = 0;
    QVector<Point> points;
};

namespace datachannel {

constexpr int kMouseEventSize = 32;
constexpr int kWheelEventSize = 40;
constexpr int kKeyboardEventSize = 20;
constexpr int kTouchEventSize = 124;
// A stroke's fields before its points, and the reserved bytes after them.
constexpr int kStrokeHeaderSize = 44;
constexpr int kStrokeTrailerSize = 84;
// A remote-control packet's fields before its payload.
constexpr int kRemoteControlHeaderSize = 30;

// -- Sending --------------------------------------------------------------------------

QByteArray encodeMouseEvent(const DataChannelMouseEvent &event);
QByteArray encodeWheelEvent(const DataChannelWheelEvent &event);
// One key: a UTF-16 code unit (isUnicode) or a Qt key code.
QByteArray encodeKeyboardEvent(DataChannelKeyboardEventType type, quint32 key, quint32 modifiers, bool isUnicode);
// One payload of that type per UTF-16 code unit of the text, in order (a character
// beyond the basic plane gives two); none for an empty text.
QList<QByteArray> keyboardPayloads(DataChannelKeyboardEventType type, const QString &text, quint32 modifiers,
                                   bool isUnicode);
// Typing the text: for each code unit a press and then a release, as Unicode without
// modifiers.
QList<QByteArray> keyboardTextPayloads(const QString &text);

// The stroke to send for a finished shape: only a pen model of type Pen or Eraser with
// at least one point is sent. Coordinates are truncated toward zero (and held within
// 32 bits); colours are ARGB.
std::optional<DataChannelStroke> strokeOf(const ShapeModel *shape);
// 8n + 128 bytes for n points; reserved goes into the word after the kind.
QByteArray encodeStroke(const DataChannelStroke &stroke, qint32 reserved = 0);

// 30 bytes and the packet's payload. The frame size travels as whole pixels,
// truncated.
QByteArray encodeRemoteControlPacket(const remotecontrol::RemoteControlPacket &packet);

// -- Receiving ------------------------------------------------------------------------
// Each gives nothing for a payload shorter than its kind's fixed part.

std::optional<qint32> messageKind(const QByteArray &data);
std::optional<DataChannelMouseEvent> decodeMouseEvent(const QByteArray &data);
std::optional<DataChannelWheelEvent> decodeWheelEvent(const QByteArray &data);
std::optional<DataChannelTouchEvent> decodeTouchEvent(const QByteArray &data);
// Also nothing for a shape type other than Pen or Eraser, for a point count that is
// negative or more than the payload holds, and for a point (first, last or any other)
// that no shape may have (ShapeModel::usablePoint). The reserved word and the brush
// colour are not read (brushColor is 0).
std::optional<DataChannelStroke> decodeStroke(const QByteArray &data);
// A new pen model without parent carrying the received stroke, built in the order a
// drawn stroke is (its brush colour is the line colour); the caller owns it. Null when
// the model is not one the board would show (ShapeModel::isUsable: a stroke without
// points, or whose frame or width lies beyond the bounds).
PenModel *newPenModel(const DataChannelStroke &stroke);

} // namespace datachannel
} // namespace corvane
