#include "radov/src/Call.h"
#include "radov/src/Peer.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/webrtc/AiortcPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QElapsedTimer>
#include <QSharedPointer>
#include <QTimer>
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

// The owner of a call that retries its failed link as the meeting does: the call fails
// at a loss (no grace), and each failure is answered by a reconnection after 0, 3000 and
// 5000 ms, with 30 s after each for the link to come back. A failure within them ends
// them; the fourth failure, or 30 s that run out with no new failure, gives up.
class Retrier : public QObject
{
public:
    static constexpr int kDelaysMs[3] = {0, 3000, 5000};
    static constexpr int kWaitMs = 30000;

    explicit Retrier(const QSharedPointer<Call> &call)
        : m_call(call)
    {
        m_clock.start();
        call->setLossGrace(0);
        m_retry.setSingleShot(true);
        m_retry.setTimerType(Qt::PreciseTimer);
        m_wait.setSingleShot(true);
        m_wait.setTimerType(Qt::PreciseTimer);
        m_wait.setInterval(kWaitMs);
        connect(&m_retry, &QTimer::timeout, this, [this] {
            retries << m_clock.elapsed();
            m_call->reconnect();
            if (!m_wait.isActive())
                m_wait.start();
        });
        connect(&m_wait, &QTimer::timeout, this, [this] { giveUp(); });
        connect(call.data(), &Call::stateChanged, this, [this] {
            if (gaveUp >= 0)
                return;
            if (m_call->state() == Call::Connected) {
                connected << m_clock.elapsed();
                m_wait.stop();
                m_retry.stop();
                m_count = 0;
            } else if (m_call->state() == Call::Failed) {
                failures << m_clock.elapsed();
                m_wait.stop();
                if (m_retry.isActive())
                    return;
                if (m_count == 3) {
                    giveUp();
                    return;
                }
                m_retry.start(kDelaysMs[m_count++]);
            }
        });
    }

    qint64 now() const { return m_clock.elapsed(); }

    // In ms of the retrier's clock.
    QList<qint64> failures;
    QList<qint64> retries;
    QList<qint64> connected;
    qint64 gaveUp = -1;

private:
    void giveUp()
    {
        gaveUp = m_clock.elapsed();
        m_wait.stop();
        m_retry.stop();
    }

    QSharedPointer<Call> m_call;
    QElapsedTimer m_clock;
    QTimer m_retry;
    QTimer m_wait;
    int m_count = 0;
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

    // The far end stops its link once the call is up: its checks refused (answered with
    // an error) or unanswered. The call fails at the loss and is retried with ICE
    // restarts, which the far end takes. A restarted link whose own checks fail is a new
    // failure, and the next retry follows 3000 ms later, then 5000 ms: a link refused
    // for 2 s from the loss is back within 6 s of the end of that. A link that never
    // comes back is given up at the fourth failure or when a retry's 30 s run out with no
    // new failure; the times are logged.
    void retriedAfterStall_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("stallMs");
        QTest::newRow("checks refused for 2 s") << true << 2000;
        QTest::newRow("checks refused for good") << true << -1;
        QTest::newRow("checks unanswered for good") << false << -1;
    }

    void retriedAfterStall()
    {
        QFETCH(bool, refuse);
        QFETCH(int, stallMs);
        constexpr int kBackWithinMs = 6000;
        // Three waits of 30 s and the delays between, with room for the library's own
        // detection of each loss.
        constexpr int kGiveUpWithinMs = 3 * Retrier::kWaitMs + 8000 + 3 * 15000;

        auto far = QSharedPointer<testsupport::AiortcPeer>::create();
        QVERIFY(far->start());
        QSharedPointer<Call> call = RADov::instance()->createCall();
        call->setSignaling(far);
        Retrier retrier(call);
        call->callUp();
        QTRY_VERIFY2_WITH_TIMEOUT(call->state() == Call::Connected, qPrintable(far->output()), kAiortcConnectMs);

        far->setStalled(true, refuse);
        QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("stall on")), kAiortcConnectMs);
        const qint64 stalled = retrier.now();
        QTRY_VERIFY_WITH_TIMEOUT(!retrier.failures.isEmpty(), kAiortcConnectMs);
        const qint64 lost = retrier.failures.first();
        qInfo("The loss failed the call %lld ms after the stall began", lost - stalled);

        if (stallMs >= 0) {
            // The stall lasts its time from the loss.
            QTRY_VERIFY_WITH_TIMEOUT(retrier.now() >= lost + stallMs, stallMs + kAiortcConnectMs);
            far->setStalled(false);
            QTRY_VERIFY_WITH_TIMEOUT(far->reports().contains(QStringLiteral("stall off")), kAiortcConnectMs);
            const qint64 flowing = retrier.now();
            QTRY_VERIFY2_WITH_TIMEOUT(call->state() == Call::Connected || retrier.gaveUp >= 0, qPrintable(far->output()),
                                      kAiortcConnectMs);
            // Back, not given up (the call was Connected before the loss too).
            QVERIFY2(retrier.gaveUp < 0, qPrintable(QStringLiteral("given up %1 ms after the loss, retries at %2 ms from it")
                                                        .arg(retrier.gaveUp - lost)
                                                        .arg(times(retrier.retries, lost))));
            QVERIFY(!retrier.connected.isEmpty() && retrier.connected.last() > lost);
            const qint64 back = retrier.connected.last() - flowing;
            qInfo("Back %lld ms after the stall's end: %lld failures, retries at %s ms from the loss", back,
                  qint64(retrier.failures.size()), qPrintable(times(retrier.retries, lost)));
            QVERIFY2(back <= kBackWithinMs, qPrintable(QString::number(back)));
            QVERIFY(far->reports().contains(QStringLiteral("restart")));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(retrier.gaveUp >= 0, kGiveUpWithinMs);
            qInfo("Given up %lld ms after the loss: failures at %s, retries at %s ms from it", retrier.gaveUp - lost,
                  qPrintable(times(retrier.failures, lost)), qPrintable(times(retrier.retries, lost)));
            QVERIFY(retrier.connected.last() < lost);
            QCOMPARE(retrier.retries.size(), 3);
        }

        RADov::instance()->destroyCall(call);
        QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, kAiortcConnectMs);
    }

private:
    static QString times(const QList<qint64> &list, qint64 from)
    {
        QStringList texts;
        for (qint64 time : list)
            texts << QString::number(time - from);
        return texts.join(QLatin1Char(' '));
    }
};

QTEST_GUILESS_MAIN(TestAiortc)
#include "tst_aiortc.moc"
