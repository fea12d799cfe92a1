#include "avcore/VideoDataFrame.h"
#include "radov/src/BuiltinFactory.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/VideoCapturer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/DirectPeer.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/TestFrames.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QTimer>
#include <QtTest>

#include "api/media_stream_interface.h"
#include "api/rtp_parameters.h"
#include "api/video_codecs/video_decoder.h"
#include "media/base/media_constants.h"
#include "modules/video_coding/codecs/h264/include/h264.h"

// Linked as the program is (client/shell/CodecLibrary.cpp compiled in), with the name of
// a library that is not there: an installation without libavcodec.

using radov::TrackConfig;
using radov::WebRTCCore;
using testsupport::DirectPeer;
using testsupport::FrameCollector;

namespace {

constexpr char kMissing[] = "Cannot load " VELMORA_CODEC_LIBRARY ": ";

QStringList names(const std::vector<webrtc::SdpVideoFormat> &formats)
{
    QStringList list;
    for (const auto &format : formats)
        list << QString::fromStdString(format.name);
    list.removeDuplicates();
    return list;
}

// The first codec of the description's video section.
QString firstVideoCodec(const webrtc::SessionDescriptionInterface *description)
{
    std::string text;
    description->ToString(&text);
    const QString sdp = QString::fromStdString(text);
    const int video = sdp.indexOf(QStringLiteral("m=video"));
    const int codec = sdp.indexOf(QStringLiteral("a=rtpmap:"), video);
    return video < 0 || codec < 0 ? QString() : sdp.mid(codec).section(QLatin1Char(' '), 1, 1).section(QLatin1Char('/'), 0, 0);
}

// A presenter's screen from sender to receiver, frames pushed as the application pushes
// them; what the receiver decodes goes to frames.
class ScreenCall
{
public:
    explicit ScreenCall(bool h264Only)
    {
        WebRTCCore *core = WebRTCCore::instance();
        TrackConfig config(TrackConfig::screenAD, TrackConfig::SCREEN_AD_TRACK_STR);
        config.setUuid(QStringLiteral("{presenter-screen}"));
        m_track = core->createTrack(config, nullptr);
        if (!m_track || !sender.connection() || !receiver.connection())
            return;
        const auto added = sender.connection()->AddTrack(m_track, {"{stream}"});
        if (!added.ok())
            return;
        if (h264Only) {
            // What a receiver that answers with H264 first makes of the client's offer.
            std::vector<webrtc::RtpCodecCapability> h264;
            for (const webrtc::SdpVideoFormat &format : webrtc::SupportedH264DecoderCodecs()) {
                webrtc::RtpCodecCapability codec;
                codec.name = format.name;
                codec.kind = cricket::MEDIA_TYPE_VIDEO;
                codec.clock_rate = cricket::kVideoCodecClockrate;
                codec.parameters = format.parameters;
                h264.push_back(codec);
            }
            for (const auto &transceiver : sender.connection()->GetTransceivers()) {
                if (transceiver->sender() == added.value() && !transceiver->SetCodecPreferences(h264).ok())
                    return;
            }
        }
        std::string error;
        if (!DirectPeer::negotiate(sender, receiver, &error)) {
            qWarning("%s", error.c_str());
            return;
        }
        m_module = dynamic_cast<radov::ActiveDisplayVideoCaptureImpl *>(core->getADCapturer(QStringLiteral("ADScreenId")));
        if (!m_module)
            return;
        m_module->setSource(&m_capturer);
        QObject::connect(&m_pusher, &QTimer::timeout, &m_capturer, [this] {
            m_capturer.setFrame(testsupport::solidFrame(avcore::I420, 320, 240, 150, 90, 160), 0);
        });
        m_pusher.start(40);
        m_started = true;
    }

    ~ScreenCall()
    {
        // Everything the library's threads serve goes before the core stops them.
        m_pusher.stop();
        if (m_remote)
            m_remote->RemoveSink(&frames);
        if (m_module)
            m_module->setSource(nullptr);
        m_remote = nullptr;
        sender.close();
        receiver.close();
        m_track = nullptr;
    }

    bool started() const { return m_started; }

    // Once the receiver has the track.
    bool watch()
    {
        if (receiver.remoteTracks().isEmpty())
            return false;
        if (!m_remote) {
            m_remote = static_cast<webrtc::VideoTrackInterface *>(receiver.remoteTracks().first().get());
            m_remote->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
        }
        return true;
    }

    bool connected() const
    {
        return sender.connectionState() == webrtc::PeerConnectionInterface::PeerConnectionState::kConnected
            && receiver.connectionState() == webrtc::PeerConnectionInterface::PeerConnectionState::kConnected;
    }

    DirectPeer sender;
    DirectPeer receiver;
    FrameCollector frames;

private:
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> m_track;
    rtc::scoped_refptr<webrtc::VideoTrackInterface> m_remote;
    radov::ActiveDisplayVideoCaptureImpl *m_module = nullptr;
    radov::VideoCapturer m_capturer;
    QTimer m_pusher;
    bool m_started = false;
};

} // namespace

class TestCodecLibraryMissing : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();
    testsupport::MessageLog log;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!testsupport::libraryMapped("libavcodec.so"));
        testsupport::useTestBackends();
        QVERIFY(core->init());
        log.start(true);
    }

    void cleanupTestCase()
    {
        log.stop();
        core->deinit();
        testsupport::restoreDefaultBackends();
    }

    // A call whose screen comes as H264: the receiver's decoder finds the library
    // missing, the log names it, and the call goes on without a picture (the library's
    // own decoder would end the program once configured).
    void h264CallGoesOnWithoutTheDecoder()
    {
        ScreenCall call(true);
        QVERIFY(call.started());
        QCOMPARE(firstVideoCodec(call.receiver.connection()->local_description()), QStringLiteral("H264"));
        QTRY_VERIFY_WITH_TIMEOUT(call.watch(), testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QLatin1String(kMissing)), testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(call.connected(), testsupport::kEventTimeoutMs);
        QCOMPARE(call.frames.count(), 0);
        QVERIFY(!testsupport::libraryMapped("libavcodec.so"));
    }

    // Found missing once, H264 is no longer offered or made: the next call's screen
    // comes as VP8 and is decoded; no second attempt to load the library.
    void laterCallsWithoutH264()
    {
        radov::BuiltinVideoDecoderFactory factory;
        QVERIFY(!factory.CreateVideoDecoder(webrtc::SdpVideoFormat(cricket::kH264CodecName)));
        QCOMPARE(names(factory.GetSupportedFormats()), (QStringList{QStringLiteral("VP8"), QStringLiteral("VP9")}));
        const int attempts = log.texts().filter(QLatin1String(kMissing)).size();
        QCOMPARE(attempts, 1);

        ScreenCall call(false);
        QVERIFY(call.started());
        std::string offer;
        call.sender.connection()->local_description()->ToString(&offer);
        QVERIFY(!QString::fromStdString(offer).contains(QStringLiteral(" H264/")));
        QCOMPARE(firstVideoCodec(call.receiver.connection()->local_description()), QStringLiteral("VP8"));
        QTRY_VERIFY_WITH_TIMEOUT(call.watch(), testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(call.frames.count() >= 3, testsupport::kEventTimeoutMs);
        QCOMPARE(log.texts().filter(QLatin1String(kMissing)).size(), attempts);
    }
};

QTEST_GUILESS_MAIN(TestCodecLibraryMissing)
#include "tst_codeclibrarymissing.moc"
