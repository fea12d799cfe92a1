/*
 * Writes and reads a packet's payload: points as pairs of 64-bit words, text as UTF-8, a button
 * action as one byte. The payload doesn't say which form it holds, so the read method has to match
 * the build method used. Building points replaces the payload, while text and actions are put in
 * front of what is there.
 */
#include "client/sessions/remotecontrol/RemoteControlPacket.h"

#include <QtEndian>

#include <cmath>

namespace corvane::remotecontrol {

namespace {

constexpr int kWordSize = 8;

} // namespace

RemoteControlPacket::RemoteControlPacket(const RemoteControlEventType &type, QObject *parent)
    : QObject(parent)
    , m_type(type)
{
}

RemoteControlPacket::~RemoteControlPacket() = default;

void RemoteControlPacket::buildPointsEvent(const QList<quint64> &values)
{
    m_payload.clear();
    m_payload.reserve(values.size() * kWordSize);
    for (const quint64 value : values) {
        char word[kWordSize];
        // Fixes the byte order whatever the host's is: 258 becomes 02 01 and six zero bytes.
        qToLittleEndian(value, word);
        m_payload.append(word, kWordSize);
    }
}

void RemoteControlPacket::buildPointsEvent(const QList<QPointF> &points)
{
    QList<quint64> values;
    values.reserve(points.size() * 2);
    for (const QPointF &point : points) {
        // Fractions are cut off, so (10.9, 20.2) becomes the words 10 and 20, 16 bytes in all.
        values.append(pixelCoordinate(point.x()));
        values.append(pixelCoordinate(point.y()));
    }
    buildPointsEvent(values);
}

quint64 RemoteControlPacket::pixelCoordinate(double value)
{
    // Converting a negative, NaN or too large double to an unsigned integer is undefined.
    if (!(value >= 0) || value >= 18446744073709551616.0)
        return 0;
    return static_cast<quint64>(std::trunc(value));
}

void RemoteControlPacket::buildKeyboardEvent(const QString &text)
{
    m_payload.prepend(text.toUtf8());
}

void RemoteControlPacket::buildButtonActionEvent(const unsigned int &action)
{
    m_payload.prepend(static_cast<char>(action & 0xFF));
}

QList<QPointF> RemoteControlPacket::readPoints() const
{
    QList<QPointF> points;
    // Bytes after the last full word are ignored: 20 bytes give 2 words and one point. An odd
    // number of words, such as 3 from 24 bytes, gives an empty list.
    const int words = m_payload.size() / kWordSize;
    if (words <= 0 || words % 2 != 0)
        return points;
    const char *data = m_payload.constData();
    for (int word = 0; word < words; word += 2) {
        const quint64 x = qFromLittleEndian<quint64>(data + word * kWordSize);
        const quint64 y = qFromLittleEndian<quint64>(data + (word + 1) * kWordSize);
        points.append(QPointF(static_cast<double>(x), static_cast<double>(y)));
    }
    return points;
}

QString RemoteControlPacket::readString() const
{
    return QString::fromUtf8(m_payload);
}

unsigned int RemoteControlPacket::readButtonAction() const
{
    if (m_payload.isEmpty())
        return 0;
    // The byte is sign-extended: 2 reads back as 2, 0xFF as 0xFFFFFFFF.
    return static_cast<unsigned int>(static_cast<qint32>(static_cast<qint8>(m_payload.at(0))));
}

} // namespace corvane::remotecontrol
