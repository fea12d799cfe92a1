/*
 * Turns the calls of the signalling interface into JSON lines for a Python child process, and the
 * lines it writes back into signals or report strings. start() comes first: it runs the process
 * and waits for the "ready" line. The operations write their line and return without waiting for
 * an answer. Answers arrive in onLine(), which sets the ready flag, raises a signal or appends to
 * the list that reports() returns.
 */
#include "tests/support/webrtc/AiortcPeer.h"

#include "tests/support/TestPaths.h"

#include <QJsonDocument>

namespace testsupport {

namespace {

constexpr int kStartMs = 60000;

} // namespace

AiortcPeer::AiortcPeer(QObject *parent)
    : radov::SignalingInterface(parent)
{
    // Set before start() can launch the process, so that the "ready" line finds its handler.
    m_process.setLineHandler([this](const QByteArray &line) { onLine(line); });
}

AiortcPeer::~AiortcPeer()
{
    // Stopped here because m_process is declared first and so destroyed last: a line handled
    // later, in its own destructor, would reach onLine() when m_reports is already gone.
    m_process.stop();
}

bool AiortcPeer::start()
{
    return m_process.start(QStringLiteral("the aiortc peer"), QStringLiteral("/usr/bin/python3"),
                           {supportFile(QStringLiteral("webrtc/aiortc_peer.py"))}, [this] { return m_ready; },
                           kStartMs);
}

void AiortcPeer::onLine(const QByteArray &line)
{
    // A line that is not a JSON object parses to an empty one, whose empty type matches no branch,
    // so it is dropped like an unknown type. Without a callId the id is a null QUuid.
    const QJsonObject message = QJsonDocument::fromJson(line).object();
    const QString type = message.value(QStringLiteral("type")).toString();
    const QUuid callId(message.value(QStringLiteral("callId")).toString());
    if (type == QLatin1String("ready")) {
        m_ready = true;
    } else if (type == QLatin1String("acceptCall")) {
        Q_EMIT acceptCallReceived(callId);
    } else if (type == QLatin1String("sdp")) {
        Q_EMIT sdpReceived(callId, message.value(QStringLiteral("sdpType")).toString(),
                           message.value(QStringLiteral("sdp")).toString());
    } else if (type == QLatin1String("trackUuid")) {
        Q_EMIT trackUuidReceived(callId, message.value(QStringLiteral("id")).toString(),
                                 message.value(QStringLiteral("uuid")).toString(),
                                 message.value(QStringLiteral("mediaStreamId")).toString());
    } else if (type == QLatin1String("video") || type == QLatin1String("sent") || type == QLatin1String("restart")) {
        m_reports << type;
    } else if (type == QLatin1String("timeline")) {
        // Format 'f' without decimals keeps the number whole: a shift of 2700000 reads "timeline
        // 2700000", where the default format would give "2.7e+06".
        m_reports << QStringLiteral("timeline ") + QString::number(message.value(QStringLiteral("shift")).toDouble(), 'f', 0);
    } else if (type == QLatin1String("state")) {
        m_reports << QStringLiteral("state ") + message.value(QStringLiteral("state")).toString();
    } else if (type == QLatin1String("datachannel")) {
        m_reports << QStringLiteral("datachannel ") + message.value(QStringLiteral("label")).toString();
    } else if (type == QLatin1String("closed")) {
        m_reports << type;
    } else if (type == QLatin1String("stall")) {
        m_reports << (message.value(QStringLiteral("on")).toBool() ? QStringLiteral("stall on")
                                                                     : QStringLiteral("stall off"));
    }
}

void AiortcPeer::send(const QString &type, const QUuid &callId, QJsonObject message)
{
    // Inserted last, so these two replace keys of the same name in message. Compact JSON holds no
    // line break, so the one added below marks the end of the message.
    message.insert(QStringLiteral("type"), type);
    message.insert(QStringLiteral("callId"), callId.toString(QUuid::WithoutBraces));
    m_process.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

void AiortcPeer::ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice)
{
    send(QStringLiteral("ice"), callId,
         {{QStringLiteral("index"), sdpMLineIndex}, {QStringLiteral("mid"), sdpMid}, {QStringLiteral("candidate"), ice}});
}

void AiortcPeer::sdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    send(QStringLiteral("sdp"), callId, {{QStringLiteral("sdpType"), type}, {QStringLiteral("sdp"), sdp}});
}

void AiortcPeer::setStalled(bool on, bool refuse)
{
    send(QStringLiteral("stall"), QUuid(), {{QStringLiteral("on"), on}, {QStringLiteral("refuse"), refuse}});
}

void AiortcPeer::sendVideo(quint32 origin)
{
    // A double holds each 32-bit value exactly; as an int, an origin of 4294967295 would become
    // -1.
    send(QStringLiteral("video"), QUuid(), {{QStringLiteral("origin"), double(origin)}});
}

void AiortcPeer::moveTimeline(qint64 shift)
{
    send(QStringLiteral("timeline"), QUuid(), {{QStringLiteral("shift"), double(shift)}});
}

void AiortcPeer::callUp(const QUuid &callId)
{
    send(QStringLiteral("callUp"), callId);
}

void AiortcPeer::hangUp(const QUuid &callId)
{
    send(QStringLiteral("hangUp"), callId);
    // Raised once the line is written, with no answer from the program: true means handed over,
    // not that the call has ended.
    Q_EMIT hangUpHandedOver(callId, true);
}

void AiortcPeer::acceptCall(const QUuid &callId)
{
    send(QStringLiteral("acceptCall"), callId);
}

void AiortcPeer::trackUuid(const QUuid &callId, const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    send(QStringLiteral("trackUuid"), callId,
         {{QStringLiteral("id"), id}, {QStringLiteral("uuid"), uuid}, {QStringLiteral("mediaStreamId"), mediaStreamId}});
}

void AiortcPeer::sendFile(const QUuid &callId, const QUuid &fileId)
{
    // The file id keeps its braces, here and in the file operations below, while send() writes
    // callId without them.
    send(QStringLiteral("sendFile"), callId, {{QStringLiteral("fileId"), fileId.toString()}});
}

void AiortcPeer::acceptFile(const QUuid &callId, const QUuid &fileId)
{
    send(QStringLiteral("acceptFile"), callId, {{QStringLiteral("fileId"), fileId.toString()}});
}

void AiortcPeer::rejectFile(const QUuid &callId, const QUuid &fileId)
{
    send(QStringLiteral("rejectFile"), callId, {{QStringLiteral("fileId"), fileId.toString()}});
}

void AiortcPeer::cancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    send(QStringLiteral("cancelSendFile"), callId, {{QStringLiteral("fileId"), fileId.toString()}});
}

void AiortcPeer::cancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    send(QStringLiteral("cancelReceiveFile"), callId, {{QStringLiteral("fileId"), fileId.toString()}});
}

void AiortcPeer::sendMessage(const QJsonObject &message)
{
    // Bypasses send(), so the message must already carry its type and any call id.
    m_process.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace testsupport
