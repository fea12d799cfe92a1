#pragma once

#include "radov/src/SignalingInterface.h"
#include "tests/support/ServerProcess.h"

#include <QJsonObject>
#include <QStringList>

namespace testsupport {

// The far end of a call played by python3-aiortc (tests/support/webrtc/aiortc_peer.py),
// reached through this signalling interface: each operation is one JSON line to the
// program, each line it answers is raised as the matching signal. It accepts an
// invitation, answers offers, takes candidates, and sends data-channel messages back
// unchanged; it can send video. What it reports besides
// ("state", "datachannel", "closed", "stall", "video", "timeline", "sent", "restart") is kept in reports().
class AiortcPeer : public radov::SignalingInterface
{
    Q_OBJECT

public:
    explicit AiortcPeer(QObject *parent = nullptr);
    ~AiortcPeer() override;

    // Starts the program; false (with a warning) when it does not say it is ready.
    bool start();
    // Reports such as "state connected" or "datachannel dataChannel", in order.
    QStringList reports() const { return m_reports; }
    QString output() const { return m_process.output(); }
    // Stops the media link (every datagram dropped, both ways; with refuse, checks are
    // answered with an error instead), or lets it flow again; "stall on" or "stall off" is
    // reported once the program has done so; "sent" once 60 frames of the picture have
    // gone out after the stall's end. An ICE restart offered is taken ("restart").
    void setStalled(bool on, bool refuse = false);
    // Sends video on the video section of the next offer, its RTP timeline starting at
    // origin; "video" is reported at once.
    void sendVideo(quint32 origin);
    // Moves the video timeline by shift ticks of 90 kHz from the next frame on, as a
    // sender that restarts its timeline does; "timeline <total shift>" is reported.
    void moveTimeline(qint64 shift);

    void ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice) override;
    void sdp(const QUuid &callId, const QString &type, const QString &sdp) override;
    void callUp(const QUuid &callId) override;
    void hangUp(const QUuid &callId) override;
    void acceptCall(const QUuid &callId) override;
    void trackUuid(const QUuid &callId, const QString &id, const QString &uuid, const QString &mediaStreamId) override;
    void sendFile(const QUuid &callId, const QUuid &fileId) override;
    void acceptFile(const QUuid &callId, const QUuid &fileId) override;
    void rejectFile(const QUuid &callId, const QUuid &fileId) override;
    void cancelSendFile(const QUuid &callId, const QUuid &fileId) override;
    void cancelReceiveFile(const QUuid &callId, const QUuid &fileId) override;
    void sendMessage(const QJsonObject &message) override;

private:
    void send(const QString &type, const QUuid &callId, QJsonObject message = {});
    void onLine(const QByteArray &line);

    ServerProcess m_process;
    QStringList m_reports;
    bool m_ready = false;
};

} // namespace testsupport
