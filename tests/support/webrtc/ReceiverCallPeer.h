#pragma once

#include "radov/src/SignalingInterface.h"
#include "tests/support/webrtc/FrameCollector.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>

namespace radov {
class ActiveDisplayVideoCaptureImpl;
class Call;
class VideoCapturer;
} // namespace radov

namespace testsupport {

// The room receiver's side of a WebRTC call, for tests of the client's sessions: a
// receiver-role call of the wrapper that answers the client's "call-up" and offers,
// sends video tracks of generated one-colour frames under a chosen label (announced by
// "track-uuid" as any track is), and records the frames of the client's tracks and the
// raw data-channel payloads it gets. Offered files are accepted into a folder of the
// test's choosing.
//
// It writes and reads the call messages itself, as the signalling of the meeting spells
// them (subjects "call-up", "accept-call", "negotiating", "track-uuid", the file
// messages; ids as bare 36-character text; the four address keys), not through the
// client's bridge. The transport is the test's: setTransport() says where a message
// goes, receive() hands the peer one message of the stream (messages not addressed from
// the client to this peer are ignored).
class ReceiverCallPeer : public QObject
{
    Q_OBJECT

public:
    ReceiverCallPeer(const QString &uid, const QString &clientUid, QObject *parent = nullptr);
    ~ReceiverCallPeer() override;

    QString uid() const { return m_uid; }
    void setTransport(std::function<void(const QJsonObject &)> send);
    void receive(const QJsonObject &message);

    // The call, once the client's call-up made it.
    QSharedPointer<radov::Call> call() const { return m_call; }
    bool connected() const;
    // Every message the peer wrote, in order.
    QList<QJsonObject> sent;

    // A video track of frames of one colour (Y, U, V), width × height, under label;
    // frames flow 25 a second from the moment it is asked for.
    void addVideoTrack(const QString &label, int width, int height, quint8 y, quint8 u, quint8 v);
    void removeVideoTrack(const QString &label);
    // An audio track, negotiated with the video tracks asked for in the same turn of the
    // event loop (one offer).
    void addAudioTrack();
    // Changes the SDP of every description this peer writes from now on (type, text ->
    // new text), as a receiver of another make would write it.
    void setSdpRewrite(std::function<QString(const QString &, const QString &)> rewrite)
    {
        m_sdpRewrite = std::move(rewrite);
    }

    // The client's tracks as this peer receives them, by label.
    QStringList remoteTracks() const { return m_collectors.keys(); }
    FrameCollector *frames(const QString &label) const;
    // Raw data-channel payloads, in order.
    QList<QByteArray> rawData;

    // Files: offered ones are accepted into the folder; sendFile offers one.
    void setDownloadPath(const QString &path);
    QUuid sendFile(const QString &path);
    // Files whose transfer began (where each is written), and those received whole.
    QList<QUrl> receivedFiles;
    QList<QUuid> completedFiles;
    QList<QUuid> sentFiles;

    void hangUp();

Q_SIGNALS:
    void callCreated();
    void rawDataReceived(const QByteArray &data);
    void fileReceived(const QUrl &url);
    void fileSent(const QUuid &fileId);

private:
    class Signaling;

    void onRemoteTrackAdded(const QString &label);
    void onRemoteTrackRemoved(const QString &label);
    void pushFrames();

    QString m_uid;
    QString m_clientUid;
    std::function<void(const QJsonObject &)> m_send;
    QSharedPointer<Signaling> m_signaling;
    QSharedPointer<radov::Call> m_call;
    QString m_downloadPath;
    std::function<QString(const QString &, const QString &)> m_sdpRewrite;
    QMap<QString, std::shared_ptr<FrameCollector>> m_collectors;

    struct Picture
    {
        int width = 0;
        int height = 0;
        quint8 y = 0;
        quint8 u = 0;
        quint8 v = 0;
    };
    QMap<QString, Picture> m_tracks;
    std::unique_ptr<radov::VideoCapturer> m_capturer;
    radov::ActiveDisplayVideoCaptureImpl *m_module = nullptr;
    QTimer m_frameTimer;
};

} // namespace testsupport
