#include "radov/src/Call.h"
#include "radov/src/Peer.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/webrtc/AiortcPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QSharedPointer>
#include <QtTest>

#include "api/data_channel_interface.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"
#include "rtc_base/system_time.h"
#include "rtc_base/time_utils.h"

#include <atomic>
#include <chrono>

using namespace radov;

namespace {

constexpr int kAiortcConnectMs = 60000;
constexpr qint64 kRtpTicksPerSecond = 90000;

// The machine's monotonic clock, read as on a machine booted half a minute before the
// suite: the library counts its time from it, so a far end's timeline that steps back
// further than that has the library compute times before its zero.
class FreshlyBootedClock : public rtc::ClockInterface
{
public:
    int64_t TimeNanos() const override { return rtc::SystemTimeNanos() - m_sinceBoot; }

private:
    const int64_t m_sinceBoot = rtc::SystemTimeNanos() - 30 * rtc::kNumNanosecsPerSec;
};

// Counts the frames a remote video track delivers, from the decoding thread.
class CountingSink : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    void OnFrame(const webrtc::VideoFrame &) override
    {
        m_lastMs = nowMs();
        ++m_count;
    }
    int count() const { return m_count; }
    qint64 msSinceLastFrame() const { return nowMs() - m_lastMs; }

private:
    static qint64 nowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    std::atomic<int> m_count{0};
    std::atomic<qint64> m_lastMs{0};
};

} // namespace

// A call of the wrapper against another WebRTC implementation: python3-aiortc plays the
// far end of the call (tests/support/webrtc/aiortc_peer.py).
class TestAiortc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Before the library's first reading of its clock.
        static FreshlyBootedClock clock;
        rtc::SetClockForTesting(&clock);
        testsupport::useTestBackends();
        RADov::instance()->initialize();
        QVERIFY(WebRTCCore::instance()->isInitialized());
    }

    void cleanupTestCase()
    {
        // Peer connections go before the library's threads.
        for (const QSharedPointer<Call> &call : RADov::instance()->calls())
            RADov::instance()->destroyCall(call);
        QTRY_VERIFY_WITH_TIMEOUT(RADov::instance()->calls().isEmpty(), kAiortcConnectMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
    }

    // Call-up, acceptance, our offer with trickled candidates and its answer reach
    // Connected; the data channel opens and carries the call's framed messages both ways;
    // the hang-up reaches the far end and the call ends.
    void callFlow()
    {
        auto far = QSharedPointer<testsupport::AiortcPeer>::create();
        QVERIFY(far->start());
        QSharedPointer<Call> call = RADov::instance()->createCall();
        call->setSignaling(far);
        call->callUp();
        QTRY_VERIFY2_WITH_TIMEOUT(call->state() == Call::Connected, qPrintable(far->output()), kAiortcConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("state connected")), kAiortcConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("datachannel dataChannel")), kAiortcConnectMs);

        const rtc::scoped_refptr<webrtc::DataChannelInterface> channel = call->peer()->dataChannel();
        QVERIFY(channel);
        QTRY_COMPARE_WITH_TIMEOUT(channel->state(), webrtc::DataChannelInterface::kOpen, kAiortcConnectMs);
        // The far end mirrors what it gets: the call reads its own messages back.
        QSignalSpy texts(call.data(), &Call::dataChannelMessage);
        QSignalSpy raws(call.data(), &Call::dataChannelRawData);
        call->sendText(QStringLiteral("ping \u00e9"));
        const QByteArray raw("\0\1\2\xff", 4);
        call->sendRawData(raw);
        QTRY_COMPARE_WITH_TIMEOUT(texts.count() + raws.count(), 2, kAiortcConnectMs);
        QCOMPARE(texts.first().first().toString(), QStringLiteral("ping \u00e9"));
        QCOMPARE(raws.first().first().toByteArray(), raw);

        RADov::instance()->destroyCall(call);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, kAiortcConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("closed")), kAiortcConnectMs);
        QVERIFY(RADov::instance()->calls().isEmpty());
    }

    // The far end sends video; its media link stops for a while and comes back, and the
    // far end's timeline across the gap has stepped back (a sender that restarted it) or
    // gone on across the 32-bit wrap. The call stays. On a machine booted less than that
    // step ago, the library once computed a frame's time before its clock's zero and
    // aborted the program (a gap of more than ten seconds makes it start its estimate
    // anew from the next frame). The picture comes back, but for a timeline stepped back
    // across such a gap: the library takes its frames for older ones than those it showed
    // until the timeline has passed them again.
    void mediaBackAfterGap_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<quint32>("origin");
        QTest::addColumn<qint64>("shift");
        QTest::addColumn<bool>("pictureBack");

        const qint64 hourBack = -3600 * kRtpTicksPerSecond;
        // Two seconds before the wrap: the picture crosses it before the link stops.
        const quint32 beforeWrap = quint32(0x100000000LL - 2 * kRtpTicksPerSecond);
        QTest::newRow("timeline on across its wrap, 15 s gap") << 15000 << beforeWrap << qint64(0) << true;
        QTest::newRow("timeline an hour back, 2 s gap") << 2000 << 0x40000000u << hourBack << true;
        QTest::newRow("timeline an hour back, 15 s gap") << 15000 << 0x40000000u << hourBack << false;
    }

    void mediaBackAfterGap()
    {
        QFETCH(int, gapMs);
        QFETCH(quint32, origin);
        QFETCH(qint64, shift);
        QFETCH(bool, pictureBack);

        auto far = QSharedPointer<testsupport::AiortcPeer>::create();
        QVERIFY(far->start());
        far->sendVideo(origin);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("video")), kAiortcConnectMs);
        QSharedPointer<Call> call = RADov::instance()->createCall();
        call->setSignaling(far);
        call->callUp();
        QTRY_VERIFY2_WITH_TIMEOUT(call->state() == Call::Connected, qPrintable(far->output()), kAiortcConnectMs);

        // Our video section is what the far end sends its picture on.
        CountingSink sink;
        QSignalSpy remote(call.data(), &Call::remoteTrackAdded);
        call->addTrack(TrackConfig(TrackConfig::screenAD, TrackConfig::SCREEN_AD_TRACK_STR));
        QTRY_COMPARE_WITH_TIMEOUT(remote.count(), 1, kAiortcConnectMs);
        const QString id = remote.first().first().toString();
        call->addSource(call->getRemoteTrack(id), &sink);
        // Three seconds of picture, the wrap crossed where the timeline starts before it.
        QTRY_VERIFY2_WITH_TIMEOUT(sink.count() >= 90, qPrintable(far->output()), kAiortcConnectMs);

        far->setStalled(true);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("stall on")), kAiortcConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(sink.msSinceLastFrame() >= gapMs, gapMs + kAiortcConnectMs);
        const int beforeGap = sink.count();
        if (shift) {
            far->moveTimeline(shift);
            QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("timeline ") + QString::number(shift)),
                                     kAiortcConnectMs);
        }
        far->setStalled(false);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("stall off")), kAiortcConnectMs);

        // Two seconds of picture after the gap, each frame placed on the library's clock as it
        // came.
        QTRY_VERIFY2_WITH_TIMEOUT(far->reports().contains(QStringLiteral("sent")), qPrintable(far->output()),
                                  kAiortcConnectMs);
        if (pictureBack)
            QTRY_VERIFY2_WITH_TIMEOUT(sink.count() >= beforeGap + 60, qPrintable(far->output()), kAiortcConnectMs);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Connected, kAiortcConnectMs);

        call->removeSource(call->getRemoteTrack(id), &sink);
        RADov::instance()->destroyCall(call);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, kAiortcConnectMs);
    }
};

QTEST_GUILESS_MAIN(TestAiortc)
#include "tst_aiortc.moc"
