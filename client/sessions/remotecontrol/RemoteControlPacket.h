#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>

namespace corvane::remotecontrol {

// Event types of the packets sent to the receiver while controlling its screen. The
// numbers travel in the packet, so they never change; the gaps are types the receiver
// knows and this client never produces.
enum RemoteControlEventType : qint32 {
    EventTypeClick = 1,
    EventTypeDoubleClick = 2,
    EventTypeRightRelease = 3,
    EventTypeKeyboard = 6,
    EventTypeWheelUp = 9,
    EventTypeWheelDown = 10,
    EventTypeDragStart = 11,
    EventTypeDragEnd = 13,
    EventTypeMove = 14,
    EventTypeSoftKey = 17,
};

// One gesture on the image of the receiver's screen: its type, the receiver frame size
// its points refer to, a key code, a key-up flag and a payload whose form depends on the
// type (points, UTF-8 text or one soft-key byte). The data channel carries it to the
// receiver; every number in the payload is little-endian.
class RemoteControlPacket : public QObject
{
    Q_OBJECT

public:
    explicit RemoteControlPacket(const RemoteControlEventType &type, QObject *parent = nullptr);
    ~RemoteControlPacket() override;

    RemoteControlEventType type() const { return m_type; }
    void setEventType(const RemoteControlEventType &type) { m_type = type; }
    QSizeF resolution() const { return m_resolution; }
    void setResolution(const QSizeF &resolution) { m_resolution = resolution; }
    unsigned int keyCode() const { return m_keyCode; }
    void setKeyCode(const unsigned int &keyCode) { m_keyCode = keyCode; }
    unsigned char keyUp() const { return m_keyUp; }
    void setKeyUp(const unsigned char &keyUp) { m_keyUp = keyUp; }
    QByteArray payload() const { return m_payload; }
    void setPayload(const QByteArray &payload) { m_payload = payload; }

    // Replaces the payload with the values, 8 little-endian bytes each, in list order
    // (x0, y0, x1, y1, ...).
    void buildPointsEvent(const QList<quint64> &values);
    // The same with positions in receiver-frame pixels, each coordinate truncated toward
    // zero. A coordinate that no unsigned pixel position holds (negative, not a number,
    // beyond 64 bits) is written as 0.
    void buildPointsEvent(const QList<QPointF> &points);
    // Puts the UTF-8 form of the text in front of the payload.
    void buildKeyboardEvent(const QString &text);
    // Puts the action's low byte in front of the payload.
    void buildButtonActionEvent(const unsigned int &action);

    // The payload's points, when it holds an even, non-zero number of whole 8-byte
    // words (bytes after the last whole word are ignored); otherwise none.
    QList<QPointF> readPoints() const;
    QString readString() const;
    // The first byte as a signed value widened to 32 bits (0xFF gives 0xFFFFFFFF); 0
    // without a payload.
    unsigned int readButtonAction() const;

    // One pixel coordinate as the payload carries it.
    static quint64 pixelCoordinate(double value);

private:
    RemoteControlEventType m_type;
    QSizeF m_resolution{0, 0};
    unsigned int m_keyCode = 0;
    unsigned char m_keyUp = 0;
    QByteArray m_payload;
};

} // namespace corvane::remotecontrol
