/*
 * Flattens a WebRTC statistics report into one line of text. A delivered report becomes JSON and
 * is walked object by object; each recognised kind adds its pieces to the line, which is then
 * emitted with the descriptor through the signal for the track's course. Tables drive the RTP
 * objects by pairing a printed label with a member and a format. Bit rates are differences from
 * the byte counts stored at the previous delivery, so an instance has to stay with one track and
 * see its deliveries in order.
 */
#include "radov/src/StatsCollectorCallback.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "api/stats/rtc_stats_report.h"

namespace radov {

namespace {

// Follows each piece, the last one included, so a line that is not empty ends with it.
const QString separator = QStringLiteral(" | ");

// Whole numbers in [minimum, maximum] as they are; anything else (missing, text,
// fractional, out of range) as 0.
int64_t wholeNumber(const QJsonObject &stats, const QString &name, double minimum, double maximum)
{
    // A missing member comes back as an undefined value, which is not a double, so it takes the
    // same exit as text does.
    const QJsonValue value = stats.value(name);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range is checked before the cast because converting an out-of-range double to int64_t is
    // undefined. A fractional 29.97 gives 0, not 29.
    if (std::trunc(number) != number || number < minimum || number > maximum)
        return 0;
    return int64_t(number);
}

// Negative values pass, so a packetsLost of -2 prints as -2. A value beyond 32 bits, such as
// 3000000000, prints as 0.
QString integer(const QJsonObject &stats, const QString &name)
{
    return QString::number(wholeNumber(stats, name, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Byte counters outgrow 32 bits on long calls; the bound stays below 2^63, which is no
// int64_t.
int64_t byteCount(const QJsonObject &stats, const QString &name)
{
    return wholeNumber(stats, name, 0, 9.2e18);
}

// General notation with 6 significant digits, as printf's %g.
QString real(const QJsonObject &stats, const QString &name)
{
    // A missing or non-numeric member prints as 0. 0.0123456789 prints as 0.0123457, and 1234567.8
    // as 1.23457e+06.
    return QString::number(stats.value(name).toDouble(0), 'g', 6);
}

QString text(const QJsonObject &stats, const QString &name)
{
    // Anything but a JSON string gives empty text, which leaves the label with no value behind it.
    return stats.value(name).toString();
}

// Selects how appendPieces reads a member. Bytes and BitRate both read a byte counter, but BitRate
// also replaces the stored count the next rate is measured from.
enum class Form { Integer, Real, Text, Bytes, BitRate };

// One table row: the label is printed as it stands, with its own colon and space, and the member
// is the JSON key to look up.
struct Piece
{
    const char *label;
    Form form;
    const char *member;
};

// Some labels differ from their member names; the lines are read by people who know them.
const Piece inboundPieces[] = {
    {"jitter: ", Form::Real, "jitter"},
    {"framesReceived: ", Form::Integer, "framesReceived"},
    {"framesPerSecond: ", Form::Integer, "framesPerSecond"},
    {"firCount: ", Form::Integer, "firCount"},
    {"pliCount: ", Form::Integer, "pliCount"},
    {"nackCount: ", Form::Integer, "nackCount"},
    {"packetReceived: ", Form::Integer, "packetsReceived"},
    {"packetLost: ", Form::Integer, "packetsLost"},
    {"framesDecoded: ", Form::Integer, "framesDecoded"},
    {"totalDecodeTime: ", Form::Real, "totalDecodeTime"},
    {"totalInterFrameDelay: ", Form::Real, "totalInterFrameDelay"},
    {"totalSquaredInterFrameDelay: ", Form::Real, "totalSquaredInterFrameDelay"},
    {"keyFrameDecoded: ", Form::Integer, "keyFramesDecoded"},
    {"framesDropped: ", Form::Integer, "framesDropped"},
    {"decoderImplementation: ", Form::Text, "decoderImplementation"},
    {"bytesReceived: ", Form::Bytes, "bytesReceived"},
    {"bitrate(kbps): ", Form::BitRate, "bytesReceived"},
};

// Rows print in table order. bytesSent is listed twice, as a total and as a rate; a second BitRate
// row would measure against the count just stored and print 0.
const Piece outboundPieces[] = {
    {"id: ", Form::Text, "id"},
    {"trackId: ", Form::Text, "trackId"},
    {"bytesSent: ", Form::Bytes, "bytesSent"},
    {"framesSent: ", Form::Integer, "framesSent"},
    {"headerBytesSent: ", Form::Integer, "headerBytesSent"},
    {"framesPerSecond: ", Form::Integer, "framesPerSecond"},
    {"hugeFramesSent: ", Form::Integer, "hugeFramesSent"},
    {"firCount: ", Form::Integer, "firCount"},
    {"pliCount: ", Form::Integer, "pliCount"},
    {"qpSum: ", Form::Integer, "qpSum"},
    {"qualityLimitationReason: ", Form::Text, "qualityLimitationReason"},
    {"qualityLimitationResolutionChanges: ", Form::Integer, "qualityLimitationResolutionChanges"},
    {"nackCount: ", Form::Integer, "nackCount"},
    {"packetsSent: ", Form::Integer, "packetsSent"},
    {"framesEncoded: ", Form::Integer, "framesEncoded"},
    {"keyFramesEncoded: ", Form::Integer, "keyFramesEncoded"},
    {"totalEncodeTime: ", Form::Real, "totalEncodeTime"},
    {"totalEncodedBytesTarget: ", Form::Integer, "totalEncodedBytesTarget"},
    {"totalPacketSendDelay: ", Form::Real, "totalPacketSendDelay"},
    // A member of its own, not keyFramesEncoded.
    {"keyFrameEncoded: ", Form::Integer, "keyFrameEncoded"},
    {"encoderImplementation: ", Form::Text, "encoderImplementation"},
    {"retransmittedBytesSent: ", Form::Integer, "retransmittedBytesSent"},
    {"retransmittedPacketsSent: ", Form::Integer, "retransmittedPacketsSent"},
    {"bitrate(kbps): ", Form::BitRate, "bytesSent"},
};

// Tests presence only, not the value's type: a member of the wrong type still gets printed, as 0
// or as empty text.
bool hasMembers(const QJsonObject &stats, std::initializer_list<const char *> names)
{
    return std::all_of(names.begin(), names.end(),
                       [&stats](const char *name) { return stats.contains(QLatin1String(name)); });
}

} // namespace

StatsCollectorCallback::StatsCollectorCallback(PeerConfig::TrackCourse course, const QString &descriptor,
                                               QObject *parent)
    : QObject(parent)
    , m_course(course)
    , m_descriptor(descriptor)
{
}

void StatsCollectorCallback::OnStatsDelivered(const rtc::scoped_refptr<const webrtc::RTCStatsReport> &report)
{
    // A null report becomes an empty array, which does not parse as JSON, so deliver() returns
    // early and emits nothing.
    deliver(report ? QByteArray::fromStdString(report->ToJson()) : QByteArray());
}

int64_t StatsCollectorCallback::getBitRateReceived(int64_t bytes)
{
    // Shifting by 7 divides by 128, which is times 8 bits over 1024. Going from 100000 to 228000
    // bytes gives 128000 >> 7 = 1000. The stored count starts at 0, so the first call covers all
    // bytes so far.
    const int64_t rate = (bytes - m_previousBytesReceived) >> 7;
    m_previousBytesReceived = bytes;
    return rate;
}

// Keeps a stored count of its own, so the sent and received rates do not disturb each other.
int64_t StatsCollectorCallback::getBitRateSent(int64_t bytes)
{
    const int64_t rate = (bytes - m_previousBytesSent) >> 7;
    m_previousBytesSent = bytes;
    return rate;
}

// A template because the two tables are arrays of different lengths; bitRate is a pointer to the
// member function for the direction being printed.
template<typename Pieces, typename BitRate>
void StatsCollectorCallback::appendPieces(QString &line, const QJsonObject &stats, const Pieces &pieces,
                                          BitRate bitRate)
{
    for (const Piece &piece : pieces) {
        const QString member = QLatin1String(piece.member);
        QString value;
        switch (piece.form) {
        case Form::Integer:
            value = integer(stats, member);
            break;
        case Form::Real:
            value = real(stats, member);
            break;
        case Form::Text:
            value = text(stats, member);
            break;
        case Form::Bytes:
            value = QString::number(byteCount(stats, member));
            break;
        case Form::BitRate:
            // This call changes the stored count, so evaluating it twice for one delivery would
            // turn the second rate into 0.
            value = QString::number((this->*bitRate)(byteCount(stats, member)));
            break;
        }
        line += QLatin1String(piece.label) + value + separator;
    }
}

void StatsCollectorCallback::deliver(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Malformed or empty input parses to a null document. This return and the next come before
    // m_report is cleared, so the previous line stays and no signal is sent.
    if (!document.isArray()) {
        qDebug() << "jsonDoc is null.";
        return;
    }
    const QJsonArray objects = document.array();
    if (objects.isEmpty()) {
        qDebug() << "jsonArray is null";
        return;
    }

    m_report.clear();
    for (const QJsonValue &element : objects) {
        // An element that is not an object becomes an empty one here and is skipped for lack of a
        // type.
        const QJsonObject stats = element.toObject();
        if (!stats.contains(QLatin1String("type")))
            continue;
        const QString type = stats.value(QLatin1String("type")).toString();
        if (type == QLatin1String("codec")) {
            // A codec adds, for example, "video/H264 102 | ". With either member missing it adds
            // nothing, unlike the RTP tables, whose labels print regardless.
            if (hasMembers(stats, {"mimeType", "payloadType"}))
                m_report += text(stats, QStringLiteral("mimeType")) + QLatin1Char(' ')
                    + integer(stats, QStringLiteral("payloadType")) + separator;
        } else if (type == QLatin1String("local-candidate")) {
            if (hasMembers(stats, {"networkType", "protocol"}))
                m_report += text(stats, QStringLiteral("networkType")) + QLatin1Char('/')
                    + text(stats, QStringLiteral("protocol")) + separator;
        } else if (type == QLatin1String("track")) {
            if (hasMembers(stats, {"frameWidth", "frameHeight"}))
                m_report += integer(stats, QStringLiteral("frameWidth")) + QLatin1Char('x')
                    + integer(stats, QStringLiteral("frameHeight")) + separator;
        } else if (type == QLatin1String("candidate-pair")) {
            // Candidate pairs without this member are left out, so they do not show up as a zero.
            if (hasMembers(stats, {"availableOutgoingBitrate"}))
                m_report += QStringLiteral("bwe:") + integer(stats, QStringLiteral("availableOutgoingBitrate"))
                    + QStringLiteral(" bytes") + separator;
        } else if (type == QLatin1String("inbound-rtp")) {
            appendPieces(m_report, stats, inboundPieces, &StatsCollectorCallback::getBitRateReceived);
        } else if (type == QLatin1String("outbound-rtp")) {
            appendPieces(m_report, stats, outboundPieces, &StatsCollectorCallback::getBitRateSent);
        }
    }

    // The signal goes out even when no object was recognised, with an empty line. A course other
    // than these two emits nothing.
    if (m_course == PeerConfig::local)
        Q_EMIT localReportCompleted(m_descriptor, m_report);
    else if (m_course == PeerConfig::remote)
        Q_EMIT remoteReportCompleted(m_descriptor, m_report);
}

} // namespace radov
