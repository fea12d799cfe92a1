/*
 * Times one video join made by calling the WebRTC library directly, from opening the secure
 * WebSocket to the first decoded frame. Both ends run in this process: a Round holds the
 * receiver's server and the client's socket, and passes the join, offer, answer and candidates
 * between them as JSON. BareJoin keeps one factory and its threads for all rounds, while each call
 * of round builds and tears down its own Round. Library callbacks cross to the main thread through
 * Round::later, except the first frame's time, which crosses in an atomic. A refused certificate,
 * connection or description sets a flag that ends the wait before the timeout.
 */
#include "bench/connection/bare_join.h"

#include "tests/support/Waits.h"
#include "tests/support/websocket/WebSocketReceiver.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api/audio_codecs/builtin_audio_decoder_factory.h"
#include "api/audio_codecs/builtin_audio_encoder_factory.h"
#include "api/create_peerconnection_factory.h"
#include "api/jsep.h"
#include "api/peer_connection_interface.h"
#include "api/set_local_description_observer_interface.h"
#include "api/set_remote_description_observer_interface.h"
#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "api/video_codecs/builtin_video_decoder_factory.h"
#include "api/video_codecs/builtin_video_encoder_factory.h"
#include "media/base/adapted_video_track_source.h"
#include "modules/audio_device/include/fake_audio_device.h"
#include "rtc_base/thread.h"
#include "rtc_base/time_utils.h"

namespace benchjoin {

// The library's own factory on threads of its own.
class BareLibrary
{
public:
    // A failure on the way leaves factory null, which is what BareJoin::isReady tests; nothing is
    // thrown.
    BareLibrary()
    {
        network->SetName("bare network", nullptr);
        worker->SetName("bare worker", nullptr);
        signaling->SetName("bare signaling", nullptr);
        // The threads must be running before the factory is made, since its creation already runs
        // work on them.
        if (!network->Start() || !worker->Start() || !signaling->Start())
            return;
        factory = webrtc::CreatePeerConnectionFactory(
            network.get(), worker.get(), signaling.get(), rtc::scoped_refptr<webrtc::AudioDeviceModule>(&audio),
            webrtc::CreateBuiltinAudioEncoderFactory(), webrtc::CreateBuiltinAudioDecoderFactory(),
            webrtc::CreateBuiltinVideoEncoderFactory(), webrtc::CreateBuiltinVideoDecoderFactory(), nullptr, nullptr);
        if (!factory)
            return;
        // The test network namespace has loopback alone, which the library leaves out unless told.
        webrtc::PeerConnectionFactoryInterface::Options options;
        // Set before the first connection is made, because a connection takes the options in force
        // at its creation.
        options.network_ignore_mask = 0;
        factory->SetOptions(options);
    }

    // The factory goes first, while its threads still run: its release does work on them, which
    // could not finish once they had stopped.
    ~BareLibrary()
    {
        factory = nullptr;
        signaling->Stop();
        worker->Stop();
        network->Stop();
    }

    // Only this thread needs a socket server, as the library does its network input and output
    // here; the other two just run posted work.
    std::unique_ptr<rtc::Thread> network = rtc::Thread::CreateWithSocketServer();
    std::unique_ptr<rtc::Thread> worker = rtc::Thread::Create();
    std::unique_ptr<rtc::Thread> signaling = rtc::Thread::Create();
    // Video alone: an audio module that does nothing (not reference counted, so it outlives the factory).
    webrtc::FakeAudioDeviceModule audio;
    rtc::scoped_refptr<webrtc::PeerConnectionFactoryInterface> factory;
};

namespace {

// The scripted receiver's track: 320 × 240 of one colour, 25 frames a second.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kY = 81;
constexpr int kU = 90;
constexpr int kV = 240;
// 1000 ms / 25 frames = 40 ms.
constexpr int kFrameIntervalMs = 40;

// A track source fed by hand: each push hands one frame to whatever the library has attached. It
// is reference counted, so it is made with make_ref_counted and shared with the track.
class SolidSource : public rtc::AdaptedVideoTrackSource
{
public:
    void push()
    {
        // A new buffer for each frame, since the encoder may still be reading the last one on
        // another thread.
        const rtc::scoped_refptr<webrtc::I420Buffer> buffer = webrtc::I420Buffer::Create(kWidth, kHeight);
        // Planes are filled by stride, not width, so row padding is covered too. Here luma takes
        // 320 × 240 = 76800 bytes, and each chroma plane, halved both ways, 160 × 120 = 19200.
        std::memset(buffer->MutableDataY(), kY, size_t(buffer->StrideY()) * size_t(kHeight));
        std::memset(buffer->MutableDataU(), kU, size_t(buffer->StrideU()) * size_t(buffer->ChromaHeight()));
        std::memset(buffer->MutableDataV(), kV, size_t(buffer->StrideV()) * size_t(buffer->ChromaHeight()));
        OnFrame(webrtc::VideoFrame::Builder()
                    .set_video_frame_buffer(buffer)
                    .set_timestamp_us(rtc::TimeMicros())
                    .build());
    }

    SourceState state() const override { return kLive; }
    bool remote() const override { return false; }
    // Although the track is named "screen", the library is told to treat it as ordinary video
    // rather than screen content.
    bool is_screencast() const override { return false; }
    absl::optional<bool> needs_denoising() const override { return absl::nullopt; }
};

// Turns the library's completion call into a plain function. That function runs on the signalling
// thread, so it must hand over anything that touches the round.
class LocalSet : public webrtc::SetLocalDescriptionObserverInterface
{
public:
    explicit LocalSet(std::function<void(webrtc::RTCError)> done)
        : m_done(std::move(done))
    {
    }
    void OnSetLocalDescriptionComplete(webrtc::RTCError error) override { m_done(std::move(error)); }

private:
    std::function<void(webrtc::RTCError)> m_done;
};

// The same adapter for remote descriptions; the library has a separate observer interface for each
// direction.
class RemoteSet : public webrtc::SetRemoteDescriptionObserverInterface
{
public:
    explicit RemoteSet(std::function<void(webrtc::RTCError)> done)
        : m_done(std::move(done))
    {
    }
    void OnSetRemoteDescriptionComplete(webrtc::RTCError error) override { m_done(std::move(error)); }

private:
    std::function<void(webrtc::RTCError)> m_done;
};

// One end's connection; its observer calls come on the library's signalling thread.
struct BarePeer : public webrtc::PeerConnectionObserver
{
    void OnSignalingChange(webrtc::PeerConnectionInterface::SignalingState) override {}
    void OnDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface>) override {}
    void OnIceGatheringChange(webrtc::PeerConnectionInterface::IceGatheringState) override {}
    // The candidate belongs to the library and lasts only for this call, so its text, mid and
    // index are copied out here.
    void OnIceCandidate(const webrtc::IceCandidateInterface *candidate) override
    {
        std::string sdp;
        if (candidate->ToString(&sdp))
            candidateFound(candidate->sdp_mid(), candidate->sdp_mline_index(), sdp);
    }
    void OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver) override
    {
        // Unset at the receiver's end, which only sends; candidateFound has no such test and must
        // be set before the connection exists.
        if (trackAdded)
            trackAdded(transceiver->receiver()->track());
    }

    std::function<void(const std::string &, int, const std::string &)> candidateFound;
    std::function<void(rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>)> trackAdded;
    // The connection holds a bare pointer to this peer as its observer, so it must be closed and
    // released before the peer goes, as ~Round does.
    rtc::scoped_refptr<webrtc::PeerConnectionInterface> connection;
};

// The first decoded frame's time, on the decoder's thread.
class FirstFrame : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    // Keeps a reference to the clock, not a copy, so the clock may be started later but must
    // outlive this sink.
    explicit FirstFrame(const QElapsedTimer &clock)
        : m_clock(clock)
    {
    }

    void OnFrame(const webrtc::VideoFrame &) override
    {
        // The exchange succeeds only while shown is still -1, so the first frame's time stays and
        // later frames change nothing. With frames at 250 ms and 290 ms, shown stays at 250000000.
        qint64 none = -1;
        shown.compare_exchange_strong(none, m_clock.nsecsElapsed());
    }

    // Nanoseconds since the round's clock started, or -1 before a frame. Atomic because the
    // decoder's thread writes it while the main thread polls it.
    std::atomic<qint64> shown{-1};

private:
    const QElapsedTimer &m_clock;
};

QByteArray frame(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QJsonObject description(const std::string &type, const std::string &sdp)
{
    return {{QStringLiteral("type"), QString::fromStdString(type)},
            {QStringLiteral("sdp"), QString::fromStdString(sdp)}};
}

} // namespace

// One join: everything lives on the main thread; the library's calls reach it queued,
// and only while the round exists.
class Round : public std::enable_shared_from_this<Round>
{
public:
    explicit Round(BareLibrary &library)
        : m_library(library)
    {
        m_frames.setInterval(kFrameIntervalMs);
        // m_source is null until the join arrives, so the timer is started only after the source
        // is made.
        QObject::connect(&m_frames, &QTimer::timeout, [this] { m_source->push(); });
    }

    // Takes things down from the picture back to the sockets: frames stop, the sink is detached
    // while m_firstFrame still exists, then the connections close, and the sockets last.
    ~Round()
    {
        m_frames.stop();
        if (m_shownTrack)
            m_shownTrack->RemoveSink(&m_firstFrame);
        m_shownTrack = nullptr;
        // Close ends the observer calls before the reference is dropped; both peers are members
        // and are destroyed only after this body.
        for (BarePeer *peer : {&m_receiverEnd, &m_clientEnd}) {
            if (peer->connection)
                peer->connection->Close();
            peer->connection = nullptr;
        }
        m_client.abort();
        m_server.stop();
    }

    bool start(const QHostAddress &address)
    {
        // Bytes that are not a JSON object give an empty one, whose missing type matches no
        // message, so they are ignored.
        QObject::connect(&m_server, &testsupport::WebSocketReceiver::frameReceived, [this](const QByteArray &bytes) {
            atReceiver(QJsonDocument::fromJson(bytes).object());
        });
        if (!m_server.listen(address))
            return false;
        // As the client does: the receiver's certificate signed itself, so the TLS layer's
        // complaints are set aside and the certificate is compared with the pinned one.
        QSslConfiguration tls;
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        m_client.setSslConfiguration(tls);
        m_client.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        m_client.ignoreSslErrors();
        // Nothing is sent until the fingerprint matches. Both sides must be lower-case hex without
        // separators, as toHex writes it, because the strings are compared exactly.
        QObject::connect(&m_client, &QWebSocket::connected, [this] {
            const QString presented = QString::fromLatin1(
                m_client.sslConfiguration().peerCertificate().digest(QCryptographicHash::Sha256).toHex());
            if (presented != m_pinned)
                failed = true;
            else
                m_client.sendBinaryMessage(frame({{QStringLiteral("type"), QStringLiteral("join")}}));
        });
        QObject::connect(&m_client, &QWebSocket::binaryMessageReceived,
                         [this](const QByteArray &bytes) { atClient(QJsonDocument::fromJson(bytes).object()); });
        QUrl url;
        url.setScheme(QStringLiteral("wss"));
        url.setHost(address.toString());
        url.setPort(m_server.port());
        // Started after the server listens and just before the client opens, so the figure takes
        // in the TLS and WebSocket handshakes but not the setup.
        clock.start();
        m_client.open(url);
        return true;
    }

    // Read by polling from BareJoin::round; -1 means no frame yet.
    qint64 shown() const { return m_firstFrame.shown; }

    QElapsedTimer clock;
    // Touched on the main thread alone, so it needs no atomic; callbacks from the library set it
    // through later.
    bool failed = false;

private:
    // Runs work on the main thread, if the round is still there.
    void later(std::function<void(Round &)> work)
    {
        // The weak pointer lets work queued by a finished round be dropped, and the lock keeps the
        // round alive while its work runs. It needs the round to be owned by a shared_ptr, hence
        // make_shared in BareJoin::round.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [round = weak_from_this(), work = std::move(work)] {
                if (const std::shared_ptr<Round> alive = round.lock())
                    work(*alive);
            },
            Qt::QueuedConnection);
    }

    bool makeConnection(BarePeer &peer, const std::function<void(const QByteArray &)> &send)
    {
        // Set before the connection is made, since OnIceCandidate calls it untested. The send
        // function holds the round by bare pointer, so it is called only inside later's work.
        peer.candidateFound = [this, send](const std::string &mid, int index, const std::string &sdp) {
            const QJsonObject message{{QStringLiteral("type"), QStringLiteral("candidate")},
                                      {QStringLiteral("mid"), QString::fromStdString(mid)},
                                      {QStringLiteral("index"), index},
                                      {QStringLiteral("candidate"), QString::fromStdString(sdp)}};
            later([send, message](Round &) { send(frame(message)); });
        };
        webrtc::PeerConnectionInterface::RTCConfiguration configuration;
        // AddTransceiver, which the receiver's end uses, needs Unified Plan.
        configuration.sdp_semantics = webrtc::SdpSemantics::kUnifiedPlan;
        auto made = m_library.factory->CreatePeerConnectionOrError(configuration,
                                                                   webrtc::PeerConnectionDependencies(&peer));
        if (!made.ok())
            return false;
        peer.connection = made.MoveValue();
        return true;
    }

    // The local description (an offer or an answer, as the state calls for), then sent.
    void describe(BarePeer &peer, const std::function<void(const QByteArray &)> &send)
    {
        // The callback holds its own reference, so the connection it reads the description from
        // cannot go before it runs.
        const rtc::scoped_refptr<webrtc::PeerConnectionInterface> connection = peer.connection;
        const auto done = [this, connection, send](webrtc::RTCError error) {
            std::string sdp;
            const webrtc::SessionDescriptionInterface *local = connection->local_description();
            const bool ok = error.ok() && local && local->ToString(&sdp);
            const std::string type = ok ? local->type() : std::string();
            // The text is taken on the signalling thread, where the description may be read, and
            // only copies travel to the main thread. An error, a missing description or one that
            // cannot be written all fail the round.
            later([ok, send, message = description(type, sdp)](Round &round) {
                if (ok)
                    send(frame(message));
                else
                    round.failed = true;
            });
        };
        // Called without a description, so the library makes one itself: an offer from the stable
        // state, an answer once a remote offer is set.
        connection->SetLocalDescription(rtc::make_ref_counted<LocalSet>(done));
    }

    // Then, for an offer, the answer.
    void takeDescription(BarePeer &peer, const QJsonObject &message,
                         const std::function<void(const QByteArray &)> &send)
    {
        // An unknown type gives no value and skips the parsing, so a bad type and bad SDP end
        // alike in a failed round.
        const auto type = webrtc::SdpTypeFromString(message.value(QLatin1String("type")).toString().toStdString());
        const std::string sdp = message.value(QLatin1String("sdp")).toString().toStdString();
        auto remote = type ? webrtc::CreateSessionDescription(*type, sdp) : nullptr;
        if (!remote) {
            failed = true;
            return;
        }
        const bool offer = *type == webrtc::SdpType::kOffer;
        // Points to a member of the round, so it is used only in work that later runs while the
        // round is alive.
        BarePeer *end = &peer;
        // The answer waits for this to complete: describe would otherwise find the connection
        // stable and make a second offer.
        peer.connection->SetRemoteDescription(
            std::move(remote), rtc::make_ref_counted<RemoteSet>([this, offer, end, send](webrtc::RTCError error) {
                later([ok = error.ok(), offer, end, send](Round &round) {
                    if (!ok)
                        round.failed = true;
                    else if (offer)
                        round.describe(*end, send);
                });
            }));
    }

    void takeCandidate(BarePeer &peer, const QJsonObject &message)
    {
        webrtc::SdpParseError error;
        std::unique_ptr<webrtc::IceCandidateInterface> candidate(webrtc::CreateIceCandidate(
            message.value(QLatin1String("mid")).toString().toStdString(), message.value(QLatin1String("index")).toInt(),
            message.value(QLatin1String("candidate")).toString().toStdString(), &error));
        if (!candidate) {
            failed = true;
            return;
        }
        // This form queues behind a description still being set, so a candidate arriving right
        // after its offer is not refused for want of one. The result is ignored, as one unusable
        // candidate need not spoil the join; if none works, the round times out.
        peer.connection->AddIceCandidate(std::move(candidate), [](webrtc::RTCError) {});
    }

    // The receiver's end: the join makes its connection, with the track, and its offer.
    void atReceiver(const QJsonObject &message)
    {
        const QString type = message.value(QLatin1String("type")).toString();
        const auto send = [this](const QByteArray &bytes) { m_server.sendBinary(bytes); };
        if (type == QLatin1String("join")) {
            if (!makeConnection(m_receiverEnd, send)) {
                failed = true;
                return;
            }
            m_source = rtc::make_ref_counted<SolidSource>();
            const auto track = m_library.factory->CreateVideoTrack("screen", m_source.get());
            webrtc::RtpTransceiverInit init;
            init.stream_ids = {"presenter"};
            // Codec preferences must be set before describe, since they shape the offer.
            auto added = m_receiverEnd.connection->AddTransceiver(track, init);
            if (!added.ok() || !preferH264(*added.value())) {
                failed = true;
                return;
            }
            m_frames.start();
            describe(m_receiverEnd, send);
        } else if (type == QLatin1String("answer") && m_receiverEnd.connection) {
            takeDescription(m_receiverEnd, message, send);
        } else if (type == QLatin1String("candidate") && m_receiverEnd.connection) {
            takeCandidate(m_receiverEnd, message);
        }
    }

    // The client's end: the offer makes its connection and its answer; the track it gets
    // is shown.
    void atClient(const QJsonObject &message)
    {
        const QString type = message.value(QLatin1String("type")).toString();
        const auto send = [this](const QByteArray &bytes) { m_client.sendBinaryMessage(bytes); };
        if (type == QLatin1String("offer")) {
            // Set before the connection exists and the offer is applied, because applying it is
            // what brings the track.
            m_clientEnd.trackAdded = [this](rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track) {
                later([track](Round &round) { round.show(track); });
            };
            if (!makeConnection(m_clientEnd, send)) {
                failed = true;
                return;
            }
            takeDescription(m_clientEnd, message, send);
        } else if (type == QLatin1String("candidate") && m_clientEnd.connection) {
            takeCandidate(m_clientEnd, message);
        }
    }

    // H264 first, as the client's peers ask for it, with the library's own call.
    bool preferH264(webrtc::RtpTransceiverInterface &transceiver)
    {
        std::vector<webrtc::RtpCodecCapability> codecs =
            m_library.factory->GetRtpSenderCapabilities(cricket::MEDIA_TYPE_VIDEO).codecs;
        // A stable partition keeps the library's order within each group: VP8, H264 a, VP9, H264 b
        // becomes H264 a, H264 b, VP8, VP9.
        std::stable_partition(codecs.begin(), codecs.end(),
                              [](const webrtc::RtpCodecCapability &codec) { return codec.name == "H264"; });
        // A library built without H264 fails the round here instead of timing a different codec.
        return !codecs.empty() && codecs.front().name == "H264" && transceiver.SetCodecPreferences(codecs).ok();
    }

    void show(const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> &track)
    {
        // Only the first video track is shown. The kind must be tested before the cast below,
        // which has no check of its own.
        if (m_shownTrack || !track || track->kind() != webrtc::MediaStreamTrackInterface::kVideoKind)
            return;
        m_shownTrack = rtc::scoped_refptr<webrtc::VideoTrackInterface>(
            static_cast<webrtc::VideoTrackInterface *>(track.get()));
        m_shownTrack->AddOrUpdateSink(&m_firstFrame, rtc::VideoSinkWants());
    }

    // Borrowed: the library must outlive every round made on it.
    BareLibrary &m_library;
    const QString m_pinned = testsupport::certificateFingerprint(QStringLiteral("receiver"));
    // Uses the same certificate name as m_pinned, so the fingerprint the client expects is that of
    // this server.
    testsupport::WebSocketReceiver m_server{QStringLiteral("receiver")};
    QWebSocket m_client{QString(), QWebSocketProtocol::VersionLatest};
    rtc::scoped_refptr<SolidSource> m_source;
    QTimer m_frames;
    BarePeer m_receiverEnd;
    BarePeer m_clientEnd;
    FirstFrame m_firstFrame{clock};
    rtc::scoped_refptr<webrtc::VideoTrackInterface> m_shownTrack;
};

BareJoin::BareJoin()
    : m_library(std::make_unique<BareLibrary>())
{
}

// Defined here because the unique_ptr needs the complete BareLibrary to delete it.
BareJoin::~BareJoin() = default;

bool BareJoin::isReady() const
{
    return m_library->factory != nullptr;
}

// Gives the join's time in seconds, or -1 if the library is not ready, the server cannot listen,
// the round fails or the timeout passes. Call it on the main thread, where the round's sockets,
// timer and queued work live.
double BareJoin::round(const QHostAddress &address, int timeoutMs)
{
    if (!isReady())
        return -1;
    const auto round = std::make_shared<Round>(*m_library);
    if (!round->start(address))
        return -1;
    // The wait also ends on failure, and a round that failed does not count even if a frame was
    // shown.
    const bool shown =
        testsupport::runUntil([&] { return round->shown() >= 0 || round->failed; }, timeoutMs) && !round->failed;
    // Nanoseconds to seconds: 250000000 gives 0.25.
    return shown ? round->shown() / 1e9 : -1;
}

} // namespace benchjoin
