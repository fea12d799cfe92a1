/*
 * Plays the receiving side of a call by translating between a radov::Call and JSON messages. The
 * nested Signaling turns the call's operations into messages for the test's transport, while
 * receive() filters incoming messages and has Signaling raise them as signals. A call-up signal
 * creates the call, and the track and file methods do nothing useful before that. Outgoing
 * pictures come from one timer and one capturer shared by the video tracks; incoming ones go to a
 * FrameCollector for each label.
 */
#include "tests/support/webrtc/ReceiverCallPeer.h"

#include "avcore/ColorFormat.h"
#include "avcore/VideoDataFrame.h"
#include "radov/src/Call.h"
#include "radov/src/Common.h"
#include "radov/src/IceServers.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/VideoCapturer.h"
#include "tests/support/webrtc/TestFrames.h"

#include <QJsonValue>
#include <QMetaObject>

namespace testsupport {

namespace {

// Ids as the signalling writes them: 36 characters, no braces.
QString text(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

QUuid uuid(const QJsonObject &message, const char *key)
{
    // A missing key, a value that is not text or a malformed id gives a null QUuid.
    return QUuid::fromString(message.value(QLatin1String(key)).toString());
}

QString string(const QJsonObject &message, const char *key)
{
    return message.value(QLatin1String(key)).toString();
}

radov::ActiveDisplayVideoCaptureImpl *presenterModule()
{
    // The cast gives null when there is no capturer or it is of another class, so callers must
    // check the result.
    return dynamic_cast<radov::ActiveDisplayVideoCaptureImpl *>(
        radov::WebRTCCore::instance()->getADCapturer(radov::Common::AD_SCREEN_DEVICE_ID));
}

} // namespace

// The call's signalling: each operation one message of the meeting's signalling.
class ReceiverCallPeer::Signaling : public radov::SignalingInterface
{
public:
    // It has no QObject parent because a QSharedPointer owns it; a parent would be a second owner.
    explicit Signaling(ReceiverCallPeer *peer)
        : radov::SignalingInterface(nullptr)
        , m_peer(peer)
    {
    }

    // After this, write() returns early, so a signalling object that outlives the peer does not
    // touch it.
    void detach() { m_peer = nullptr; }

    void ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &candidate) override
    {
        // The message calls the media id "id" and the line index "label"; read() must map them
        // back the same way.
        write({{"subject", "negotiating"}, {"type", "candidate"}, {"callId", text(callId)}, {"id", sdpMid},
               {"label", sdpMLineIndex}, {"candidate", candidate}});
    }
    void sdp(const QUuid &callId, const QString &type, const QString &sdp) override
    {
        const QString written = m_peer && m_peer->m_sdpRewrite ? m_peer->m_sdpRewrite(type, sdp) : sdp;
        write({{"subject", "negotiating"}, {"type", type}, {"callId", text(callId)}, {"sdp", written}});
    }
    void callUp(const QUuid &callId) override { write({{"subject", "call-up"}, {"callId", text(callId)}}); }
    void hangUp(const QUuid &callId) override
    {
        write({{"subject", "hang-up"}, {"callId", text(callId)}});
        // The hand-over is reported as done as soon as write() returns, whether or not a transport
        // is set.
        Q_EMIT hangUpHandedOver(callId, true);
    }
    void acceptCall(const QUuid &callId) override { write({{"subject", "accept-call"}, {"callId", text(callId)}}); }
    void trackUuid(const QUuid &callId, const QString &id, const QString &uuid, const QString &mediaStreamId) override
    {
        write({{"subject", "track-uuid"}, {"callId", text(callId)}, {"trackId", id}, {"uuid", uuid},
               {"mediaStreamId", mediaStreamId}});
    }
    void sendFile(const QUuid &callId, const QUuid &fileId) override { file("send-file", callId, fileId); }
    void acceptFile(const QUuid &callId, const QUuid &fileId) override { file("accept-file", callId, fileId); }
    void rejectFile(const QUuid &callId, const QUuid &fileId) override { file("reject-file", callId, fileId); }
    void cancelSendFile(const QUuid &callId, const QUuid &fileId) override
    {
        file("cancel-send-file", callId, fileId);
    }
    void cancelReceiveFile(const QUuid &callId, const QUuid &fileId) override
    {
        file("cancel-receive-file", callId, fileId);
    }
    void sendMessage(const QJsonObject &message) override { write(message); }

    // One received message, already known to come from the client.
    void read(const QJsonObject &message)
    {
        // Fields a subject does not carry are read as null ids and go unused. A subject outside
        // this chain raises no signal.
        const QString subject = string(message, "subject");
        const QUuid callId = uuid(message, "callId");
        const QUuid fileId = uuid(message, "fileId");
        if (subject == QLatin1String("negotiating")) {
            // A negotiating message is told apart by its type; types other than candidate, offer
            // and answer are ignored.
            const QString type = string(message, "type");
            if (type == QLatin1String("candidate"))
                Q_EMIT iceReceived(callId, message.value(QLatin1String("label")).toInt(), string(message, "id"),
                                   string(message, "candidate"));
            else if (type == QLatin1String("offer") || type == QLatin1String("answer"))
                Q_EMIT sdpReceived(callId, type, string(message, "sdp"));
        } else if (subject == QLatin1String("call-up")) {
            Q_EMIT callUpReceived(callId);
        } else if (subject == QLatin1String("hang-up")) {
            Q_EMIT hangUpReceived(callId);
        } else if (subject == QLatin1String("accept-call")) {
            Q_EMIT acceptCallReceived(callId);
        } else if (subject == QLatin1String("track-uuid")) {
            Q_EMIT trackUuidReceived(callId, string(message, "trackId"), string(message, "uuid"),
                                     string(message, "mediaStreamId"));
        } else if (subject == QLatin1String("send-file")) {
            Q_EMIT sendFileReceived(callId, fileId);
        } else if (subject == QLatin1String("accept-file")) {
            Q_EMIT acceptFileReceived(callId, fileId);
        } else if (subject == QLatin1String("reject-file")) {
            Q_EMIT rejectFileReceived(callId, fileId);
        } else if (subject == QLatin1String("cancel-send-file")) {
            Q_EMIT cancelSendFileReceived(callId, fileId);
        } else if (subject == QLatin1String("cancel-receive-file")) {
            Q_EMIT cancelReceiveFileReceived(callId, fileId);
        }
    }

private:
    void file(const char *subject, const QUuid &callId, const QUuid &fileId)
    {
        write({{"subject", QLatin1String(subject)}, {"callId", text(callId)}, {"fileId", text(fileId)}});
    }

    void write(QJsonObject message)
    {
        if (!m_peer)
            return;
        // insert() replaces existing values, so even a message handed to sendMessage() leaves with
        // this peer's addresses.
        message.insert(QStringLiteral("source"), m_peer->m_uid);
        message.insert(QStringLiteral("from"), m_peer->m_uid);
        message.insert(QStringLiteral("dest"), m_peer->m_clientUid);
        message.insert(QStringLiteral("to"), m_peer->m_clientUid);
        // Recorded before the transport runs, so a test's callback already finds the message in
        // sent, and it is kept even with no transport set.
        m_peer->sent << message;
        if (m_peer->m_send)
            m_peer->m_send(message);
    }

    // Not owned; null once the peer has detached.
    ReceiverCallPeer *m_peer;
};

ReceiverCallPeer::ReceiverCallPeer(const QString &uid, const QString &clientUid, QObject *parent)
    : QObject(parent)
    , m_uid(uid)
    , m_clientUid(clientUid)
    , m_signaling(new Signaling(this))
{
    // One tick each 40 ms makes 1000 / 40 = 25 frames a second. The timer stays idle until a video
    // track is asked for.
    m_frameTimer.setInterval(40);
    connect(&m_frameTimer, &QTimer::timeout, this, &ReceiverCallPeer::pushFrames);
    // Offered files are taken at once, as the client does.
    connect(m_signaling.data(), &radov::SignalingInterface::sendFileReceived, this,
            [this](const QUuid &callId, const QUuid &fileId) {
                if (m_call)
                    m_call->acceptFile(callId, fileId);
            });
    // A call-up with a null id, or one that comes when a call exists, is ignored. m_call is not
    // reset after a hang-up, so a peer serves one call in its life.
    connect(m_signaling.data(), &radov::SignalingInterface::callUpReceived, this, [this](const QUuid &callId) {
        if (m_call || callId.isNull())
            return;
        // The shared pointer ends the call through CallDeleter::release instead of a plain delete.
        m_call = QSharedPointer<radov::Call>(new radov::Call(callId, radov::IceServers()), &radov::CallDeleter::release);
        // The signalling, the folder and the connections below are all in place before accept(),
        // so nothing that accepting sets off is missed.
        m_call->setSignaling(m_signaling);
        if (!m_downloadPath.isEmpty())
            m_call->setDownloadPath(m_downloadPath);
        connect(m_call.data(), &radov::Call::remoteTrackAdded, this, &ReceiverCallPeer::onRemoteTrackAdded);
        connect(m_call.data(), &radov::Call::remoteTrackRemoved, this, &ReceiverCallPeer::onRemoteTrackRemoved);
        connect(m_call.data(), &radov::Call::dataChannelRawData, this, [this](const QByteArray &data) {
            rawData << data;
            Q_EMIT rawDataReceived(data);
        });
        connect(m_call.data(), &radov::Call::fileReceived, this, [this](const QUuid &, const QUrl &url) {
            receivedFiles << url;
            Q_EMIT fileReceived(url);
        });
        connect(m_call.data(), &radov::Call::receiveFileCompleted, this,
                [this](const QUuid &fileId) { completedFiles << fileId; });
        connect(m_call.data(), &radov::Call::sendFileCompleted, this, [this](const QUuid &fileId) {
            sentFiles << fileId;
            Q_EMIT fileSent(fileId);
        });
        m_call->accept();
        Q_EMIT callCreated();
    });
}

// Cuts the ties to longer-lived objects before the members go: first the frame source, then the
// sinks, then the call itself.
ReceiverCallPeer::~ReceiverCallPeer()
{
    m_frameTimer.stop();
    // The module may have been replaced or destroyed since it was stored, so the pointer is
    // compared with the current one before it is used.
    if (m_module && m_module == presenterModule())
        m_module->setSource(nullptr);
    if (m_call) {
        // Keeps signals raised during the close from reaching the handlers of a peer that is being
        // destroyed.
        disconnect(m_call.data(), nullptr, this, nullptr);
        // The call was given raw collector pointers, so they are taken back before the map frees
        // the collectors.
        for (auto it = m_collectors.constBegin(); it != m_collectors.constEnd(); ++it)
            m_call->removeSource(m_call->getRemoteTrack(it.key()), it.value().get());
        if (m_call->state() != radov::Call::Disconnected)
            m_call->close();
    }
    // Detached after the close, so that messages written by close() itself still reach the
    // transport.
    m_signaling->detach();
}

void ReceiverCallPeer::setTransport(std::function<void(const QJsonObject &)> send)
{
    m_send = std::move(send);
}

void ReceiverCallPeer::receive(const QJsonObject &message)
{
    // The check uses "source" and "dest"; "from" and "to" are written by this peer but not looked
    // at here.
    if (string(message, "source") != m_clientUid || string(message, "dest") != m_uid)
        return;
    m_signaling->read(message);
}

bool ReceiverCallPeer::connected() const
{
    return m_call && m_call->state() == radov::Call::Connected;
}

void ReceiverCallPeer::addVideoTrack(const QString &label, int width, int height, quint8 y, quint8 u, quint8 v)
{
    // A request made before the call-up is dropped, not kept for later, so tests should wait for
    // callCreated().
    if (!m_call)
        return;
    // Every generated track is fed from the presenter capture module, the one video
    // source the wrapper takes application frames from.
    if (!m_capturer)
        m_capturer = std::make_unique<radov::VideoCapturer>();
    // Asking again for a label replaces its picture.
    m_tracks.insert(label, Picture{width, height, y, u, v});
    // The timer may run before the capture module exists; pushFrames() skips those ticks.
    m_frameTimer.start();
    m_call->addTrack(radov::TrackConfig(radov::TrackConfig::screenAD, label));
}

void ReceiverCallPeer::addAudioTrack()
{
    if (m_call)
        m_call->addTrack(radov::TrackConfig(radov::TrackConfig::audio, radov::TrackConfig::AUDIO_TRACK_STR));
}

void ReceiverCallPeer::removeVideoTrack(const QString &label)
{
    if (!m_call)
        return;
    m_tracks.remove(label);
    // The timer serves all the tracks, so it stops when the last one is gone.
    if (m_tracks.isEmpty())
        m_frameTimer.stop();
    m_call->removeTrack(radov::TrackConfig(radov::TrackConfig::screenAD, label));
}

void ReceiverCallPeer::pushFrames()
{
    if (m_tracks.isEmpty() || !m_capturer)
        return;
    // The module exists once the first such track does.
    radov::ActiveDisplayVideoCaptureImpl *module = presenterModule();
    if (!module)
        return;
    // The capturer is attached once for each module instance; if the core makes a new module, the
    // next tick attaches it there.
    if (module != m_module) {
        module->setSource(m_capturer.get());
        m_module = module;
    }
    // QMap sorts by label, so this is the picture of the lowest label, not of the first one added:
    // with "b" added and then "a", the frames take the size and colour of "a".
    const Picture &picture = m_tracks.first();
    m_capturer->setFrame(solidFrame(avcore::I420, picture.width, picture.height, picture.y, picture.u, picture.v), 0);
}

FrameCollector *ReceiverCallPeer::frames(const QString &label) const
{
    const auto collector = m_collectors.constFind(label);
    // The map keeps ownership. Entries are not erased, so the pointer stays valid until the peer
    // is destroyed, even after the track is removed; an unknown label gives null.
    return collector == m_collectors.constEnd() ? nullptr : collector.value().get();
}

void ReceiverCallPeer::onRemoteTrackAdded(const QString &label)
{
    // A label that comes back after a removal finds its old collector here, so new frames are
    // added after the earlier ones.
    std::shared_ptr<FrameCollector> &collector = m_collectors[label];
    if (!collector)
        collector = std::make_shared<FrameCollector>();
    m_call->addSource(m_call->getRemoteTrack(label), collector.get());
}

void ReceiverCallPeer::onRemoteTrackRemoved(const QString &label)
{
    // Only the sink is taken off the track. The collector stays in the map, so tests can still
    // read its frames and remoteTracks() still lists the label.
    if (FrameCollector *collector = frames(label))
        m_call->removeSource(m_call->getRemoteTrack(label), collector);
}

void ReceiverCallPeer::setDownloadPath(const QString &path)
{
    // Kept as well as passed on, so a path set before the call-up is applied when the call is
    // made.
    m_downloadPath = path;
    if (m_call)
        m_call->setDownloadPath(path);
}

QUuid ReceiverCallPeer::sendFile(const QString &path)
{
    // Without a call nothing is offered and the returned id is null.
    if (!m_call)
        return {};
    return m_call->sendFile(QUrl::fromLocalFile(path), QUuid::createUuid());
}

void ReceiverCallPeer::hangUp()
{
    if (m_call)
        m_call->hangUp();
}

} // namespace testsupport
