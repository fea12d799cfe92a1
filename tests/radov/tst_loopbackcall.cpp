/*
 * Runs a one-way video call inside a single process and checks that the picture survives it. A
 * screen track made by the core is added to one peer, the two peers negotiate directly, and a sink
 * on the receiving track collects decoded frames. A timer feeds solid-colour frames through the
 * core's capture module, so the data passes through the encoder, the loopback connection and the
 * decoder before its plane averages are compared with the colour sent. The core has to be
 * initialised before the test and outlive the tracks and connections made in it.
 */
#include "avcore/VideoDataFrame.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/VideoCapturer.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/DirectPeer.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/TestFrames.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QTimer>
#include <QtTest>

#include "api/media_stream_interface.h"

using radov::TrackConfig;
using radov::WebRTCCore;
using testsupport::DirectPeer;
using testsupport::FrameCollector;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// The three levels differ by at least 10, and U and V by 70, so swapped chroma planes would fail
// the comparison at the end.
constexpr uint8_t kY = 150, kU = 90, kV = 160;

std::shared_ptr<avcore::AVDataFrame> picture()
{
    return testsupport::solidFrame(avcore::I420, kWidth, kHeight, kY, kU, kV);
}

} // namespace

// Two peer connections in this process, on loopback only: the application's frames go
// out on one side's active-display track and come out of the other side's decoder.
class TestLoopbackCall : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();

private Q_SLOTS:
    void initTestCase()
    {
        // The backends are chosen before the core starts; cleanupTestCase undoes the two steps in
        // reverse order.
        testsupport::useTestBackends();
        QVERIFY(core->init());
    }

    void cleanupTestCase()
    {
        core->deinit();
        testsupport::restoreDefaultBackends();
    }

    void activeDisplayTrackReachesTheFarSink()
    {
        DirectPeer sender;
        DirectPeer receiver;
        QVERIFY(sender.connection() && receiver.connection());

        TrackConfig config(TrackConfig::screenAD, TrackConfig::SCREEN_AD_TRACK_STR);
        // This uuid becomes the track's id and travels in the SDP, which is how the far side's
        // track is recognised below.
        config.setUuid(QStringLiteral("{presenter-screen}"));
        rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = core->createTrack(config, nullptr);
        QVERIFY(track);
        QVERIFY(sender.connection()->AddTrack(track, {"{stream}"}).ok());

        std::string error;
        QVERIFY2(DirectPeer::negotiate(sender, receiver, &error), error.c_str());
        // The core's codecs: the library's software ones, VP8 offered first.
        std::string offer;
        sender.connection()->local_description()->ToString(&offer);
        const QString sdp = QString::fromStdString(offer);
        const int firstCodec = sdp.indexOf(QStringLiteral("a=rtpmap:"));
        // From the first rtpmap line, field 1 between spaces is the codec: "a=rtpmap:96 VP8/90000"
        // gives text starting with "VP8/".
        QVERIFY(sdp.mid(firstCodec).section(QLatin1Char(' '), 1, 1).startsWith(QStringLiteral("VP8/")));
        QVERIFY(sdp.contains(QStringLiteral(" VP9/")) && sdp.contains(QStringLiteral(" H264/")));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.remoteTracks().size(), 1, testsupport::kEventTimeoutMs);
        rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> remote = receiver.remoteTracks().first();
        QCOMPARE(remote->kind(), std::string(webrtc::MediaStreamTrackInterface::kVideoKind));
        QCOMPARE(remote->id(), std::string("{presenter-screen}"));

        FrameCollector sink;
        auto *remoteVideo = static_cast<webrtc::VideoTrackInterface *>(remote.get());
        remoteVideo->AddOrUpdateSink(&sink, rtc::VideoSinkWants());

        auto *module = dynamic_cast<radov::ActiveDisplayVideoCaptureImpl *>(core->getADCapturer(QStringLiteral("ADScreenId")));
        QVERIFY(module);
        radov::VideoCapturer capturer;
        // The module keeps using this local capturer until the source is set back to null, which
        // must happen before the capturer goes out of scope.
        module->setSource(&capturer);
        QTimer pusher;
        connect(&pusher, &QTimer::timeout, &capturer, [&capturer] { capturer.setFrame(picture(), 0); });
        // One frame every 40 ms, about 25 a second. The timer fires only while the event loop
        // runs, which the QTRY waits below see to.
        pusher.start(40);

        QTRY_VERIFY_WITH_TIMEOUT(sink.count() >= 3, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(sender.connectionState(),
                                  webrtc::PeerConnectionInterface::PeerConnectionState::kConnected,
                                  testsupport::kEventTimeoutMs);
        pusher.stop();
        const FrameCollector::Frame frame = sink.last();
        const auto &b = frame.buffer;
        // The encoder may scale down under load; the picture stays the one pushed.
        QVERIFY(b->width() > 0 && b->width() <= kWidth && b->height() <= kHeight);
        // Lossy coding shifts the values slightly, so a mean passes within 12 of the original: for
        // Y, strictly between 138 and 162.
        QVERIFY(qAbs(FrameCollector::mean(b->DataY(), b->StrideY(), b->width(), b->height()) - kY) < 12);
        QVERIFY(qAbs(FrameCollector::mean(b->DataU(), b->StrideU(), b->ChromaWidth(), b->ChromaHeight()) - kU) < 12);
        QVERIFY(qAbs(FrameCollector::mean(b->DataV(), b->StrideV(), b->ChromaWidth(), b->ChromaHeight()) - kV) < 12);

        // Everything the library's threads serve goes before the core stops them.
        remoteVideo->RemoveSink(&sink);
        module->setSource(nullptr);
        remote = nullptr;
        sender.close();
        receiver.close();
        track = nullptr;
    }
};

QTEST_GUILESS_MAIN(TestLoopbackCall)
#include "tst_loopbackcall.moc"
