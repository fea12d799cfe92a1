#include "avcore/VideoDataFrame.h"
#include "radov/src/Call.h"
#include "radov/src/Common.h"
#include "radov/src/Peer.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/VideoSource.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"
#include "radov/src/capturer/VideoCapturer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/MemorySignaling.h"
#include "tests/support/webrtc/SdpText.h"
#include "tests/support/webrtc/TestFrames.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QSharedPointer>
#include <QtTest>

#include <thread>

#include "api/data_channel_interface.h"
#include "api/media_stream_interface.h"
#include "rtc_base/event.h"

using namespace radov;
using testsupport::MemorySignaling;

namespace {

constexpr int kCallConnectMs = testsupport::kEventTimeoutMs;

bool channelOpen(const QSharedPointer<Call> &call)
{
    const auto channel = call->peer()->dataChannel();
    return channel && channel->state() == webrtc::DataChannelInterface::kOpen;
}

// Two calls of one process joined through in-memory signalling, made as the session
// layer makes them: the calling side through the facade with a fresh id, the answering
// side with the id of the invitation once it arrives, and then accepted. Both ends share
// the id, so only the calling side is in this process's registry; the answering side
// stands for the far end's.
struct CallPair
{
    CallPair()
    {
        MemorySignaling::link(*callerSignaling, *calleeSignaling);
        caller = RADov::instance()->createCall();
        caller->setSignaling(callerSignaling);
        QObject::connect(calleeSignaling.data(), &MemorySignaling::callUpReceived, calleeSignaling.data(),
                         [this](const QUuid &id) {
                             callee = QSharedPointer<Call>(new Call(id, IceServers()), &CallDeleter::release);
                             callee->setSignaling(calleeSignaling);
                             calleeCreated = true;
                             // The session layer answers every offered file.
                             QObject::connect(calleeSignaling.data(), &MemorySignaling::sendFileReceived,
                                              callee.data(), [this](const QUuid &callId, const QUuid &fileId) {
                                                  if (rejectFiles)
                                                      callee->rejectFile(callId, fileId);
                                                  else
                                                      callee->acceptFile(callId, fileId);
                                              });
                             callee->accept();
                         });
    }

    ~CallPair()
    {
        // Both ends go as the session layer ends them; the registry lets them go once
        // they are Disconnected.
        if (caller && caller->state() != Call::Disconnected)
            RADov::instance()->destroyCall(caller);
        if (callee && callee->state() != Call::Disconnected)
            callee->hangUp();
        const bool ended = QTest::qWaitFor([this] {
            return (!caller || caller->state() == Call::Disconnected)
                && (!callee || callee->state() == Call::Disconnected);
        }, kCallConnectMs);
        if (!ended)
            qWarning("The calls did not reach Disconnected");
    }

    bool connect()
    {
        caller->callUp();
        return QTest::qWaitFor(
            [this] {
                return calleeCreated && caller->state() == Call::Connected && callee->state() == Call::Connected
                    && channelOpen(caller) && channelOpen(callee) && caller->peer()->isSignalingStable()
                    && callee->peer()->isSignalingStable();
            },
            kCallConnectMs);
    }

    int offers() const { return callerSignaling->sent().count(QStringLiteral("sdp offer")); }

    QSharedPointer<MemorySignaling> callerSignaling = QSharedPointer<MemorySignaling>::create();
    QSharedPointer<MemorySignaling> calleeSignaling = QSharedPointer<MemorySignaling>::create();
    QSharedPointer<Call> caller;
    QSharedPointer<Call> callee;
    bool calleeCreated = false;
    bool rejectFiles = false;
};

enum class FileEnd { Completed, Rejected, SenderCancels, ReceiverCancels, HangUp };

// Writes down every state a call reports, in order.
void recordStates(Call &call, QList<Call::State> &seen)
{
    QObject::connect(&call, &Call::stateChanged, &call, [&call, &seen] { seen << call.state(); });
}

// Not a state: the offer of an ICE restart is applied (the restarted link is checked from
// here on).
constexpr auto kRestartApplied = static_cast<Peer::State>(-1);

// A state the library tells the peer, after a pause in milliseconds: 0 tells it right
// after the one before, before the call's thread has taken either. The call's thread
// takes the batch takenAfterMs after it was told (busy meanwhile).
struct PeerStep
{
    int afterMs;
    Peer::State state;
    int takenAfterMs = 0;
};

// Tells the peer the steps on a thread of their own, as the library does, and lets the
// call's thread take each batch told back to back.
void tellPeer(Peer *peer, const QList<PeerStep> &steps)
{
    QList<Peer::State> batch;
    int takenAfterMs = 0;
    const auto tell = [peer, &batch, &takenAfterMs] {
        std::thread library([peer, batch] {
            for (Peer::State state : batch) {
                if (state == kRestartApplied)
                    peer->restartApplied();
                else
                    peer->setState(state);
            }
        });
        library.join();
        batch.clear();
        if (takenAfterMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::exchange(takenAfterMs, 0)));
        // Every announcement has reached the call's thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    };
    for (const PeerStep &step : steps) {
        if (step.afterMs > 0) {
            tell();
            QTest::qWait(step.afterMs);
        }
        batch << step.state;
        takenAfterMs = std::max(takenAfterMs, step.takenAfterMs);
    }
    tell();
}

} // namespace

Q_DECLARE_METATYPE(FileEnd)
Q_DECLARE_METATYPE(PeerStep)

// Calls of the WebRTC wrapper: set-up through a signalling interface, states following the
// peer, track batches and their announcements, hang-up, and the messages a call refuses.
class TestCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::useTestBackends();
        RADov::instance()->initialize();
        QVERIFY(WebRTCCore::instance()->isInitialized());
    }

    void cleanupTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(RADov::instance()->calls().isEmpty(), testsupport::kEventTimeoutMs);
        // Calls already released may still wait for the event loop to delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
    }

    // Call-up, acceptance, offer, answer and candidates bring both ends to Connected with
    // the data channel open; a hang-up goes Disconnecting then Disconnected at both ends,
    // and both leave the registry.
    void connectsAndHangsUp()
    {
        QList<Call::State> callerStates;
        QList<Call::State> calleeStates;
        {
            CallPair pair;
            recordStates(*pair.caller, callerStates);
            QVERIFY(pair.connect());
            recordStates(*pair.callee, calleeStates);
            QCOMPARE(pair.callee->id(), pair.caller->id());
            QCOMPARE(RADov::instance()->calls(), QList<QSharedPointer<Call>>{pair.caller});

            const QStringList callerSaid = pair.callerSignaling->sentNames();
            const QStringList calleeSaid = pair.calleeSignaling->sentNames();
            QCOMPARE(callerSaid.first(), QStringLiteral("callUp"));
            QCOMPARE(calleeSaid.first(), QStringLiteral("acceptCall"));
            QCOMPARE(pair.offers(), 1);
            QCOMPARE(pair.calleeSignaling->sent().count(QStringLiteral("sdp answer")), 1);
            QVERIFY(callerSaid.contains(QStringLiteral("ice")));
            QVERIFY(calleeSaid.contains(QStringLiteral("ice")));
            QVERIFY(callerStates.contains(Call::Connecting));
            QCOMPARE(callerStates.last(), Call::Connected);

            QPointer<Call> callee = pair.callee.data();
            Peer *callerPeer = pair.caller->peer();
            pair.caller->hangUp();
            QCOMPARE(pair.caller->state(), Call::Disconnecting);
            QCOMPARE(pair.callerSignaling->sentNames().last(), QStringLiteral("hangUp"));
            // The peer closes without a turn of this thread's event loop: a program's main
            // thread held up while it ends (its windows drawn in software on a busy
            // machine) does not hold the close up.
            QElapsedTimer waited;
            waited.start();
            while (callerPeer->state() != Peer::Closed && waited.elapsed() < kCallConnectMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            QCOMPARE(callerPeer->state(), Peer::Closed);
            QTRY_COMPARE_WITH_TIMEOUT(pair.caller->state(), Call::Disconnected, kCallConnectMs);
            QTRY_COMPARE_WITH_TIMEOUT(pair.callee->state(), Call::Disconnected, kCallConnectMs);
            QVERIFY(RADov::instance()->calls().isEmpty());
            pair.callee.reset();
            QVERIFY(callee.isNull());
        }
        QCOMPARE(callerStates.mid(callerStates.size() - 2),
                 (QList<Call::State>{Call::Disconnecting, Call::Disconnected}));
        QCOMPARE(calleeStates, (QList<Call::State>{Call::Disconnecting, Call::Disconnected}));
    }

    // A media thread held (the library's signalling thread, or its worker thread, which
    // statistics wait for: stuck in a call to a sound server that does not answer) holds
    // nothing of the call's thread: the statistics the call and the session ask for every
    // second are answered later, and a timer of the call's thread still fires on time.
    // The answers come again once the thread is free, and answers still on their way when
    // the call ends reach nothing.
    void turnsWhileMediaThreadHeld_data()
    {
        QTest::addColumn<bool>("throughWorker");
        QTest::newRow("signalling thread held") << false;
        QTest::newRow("worker thread held, the signalling thread waiting for it") << true;
    }

    void turnsWhileMediaThreadHeld()
    {
        QFETCH(bool, throughWorker);
        constexpr int kHoldMs = 2000;
        constexpr int kTickMs = 50;
        CallPair pair;
        QVERIFY(pair.connect());
        QSignalSpy added(pair.caller.data(), &Call::remoteTrackAdded);
        pair.callee->addTrack(TrackConfig(TrackConfig::audio, TrackConfig::AUDIO_TRACK_STR));
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, kCallConnectMs);
        QSignalSpy reports(pair.caller.data(), &Call::remoteReportCompleted);
        // The track's negotiation over: its steps wait for the signalling thread (within
        // their limit), which this case is not about.
        QVERIFY(testsupport::runUntil([&] {
            return !reports.isEmpty() && pair.caller->peer()->isSignalingStable()
                && pair.callee->peer()->isSignalingStable();
        }));
        QCoreApplication::sendPostedEvents();
        rtc::Thread *signalingThread = WebRTCCore::instance()->signalingThread();
        rtc::Thread *workerThread = WebRTCCore::instance()->workerThread();
        auto holding = std::make_shared<std::atomic<bool>>(false);
        const auto hold = [holding] {
            *holding = true;
            rtc::Event().Wait(webrtc::TimeDelta::Millis(kHoldMs));
            *holding = false;
        };
        if (throughWorker) {
            // As the library's own calls from the one to the other wait.
            workerThread->PostTask(hold);
            while (!*holding)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            signalingThread->PostTask([workerThread] { workerThread->BlockingCall([] {}); });
        } else {
            signalingThread->PostTask(hold);
        }
        while (!*holding)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        reports.clear();

        // A timer armed again at each turn: how late each one fires. Every fourth turn
        // asks for the statistics as the call's and the session's timers do each second,
        // so that some are asked for while the thread is held.
        QElapsedTimer clock;
        clock.start();
        qint64 due = kTickMs;
        qint64 latest = 0;
        int ticks = 0;
        QEventLoop loop;
        QTimer tick;
        tick.setSingleShot(true);
        tick.setTimerType(Qt::PreciseTimer);
        connect(&tick, &QTimer::timeout, this, [&] {
            latest = std::max(latest, clock.elapsed() - due);
            if (!*holding) {
                loop.quit();
                return;
            }
            due = clock.elapsed() + kTickMs;
            tick.start(kTickMs);
            if (++ticks % 4 == 0) {
                pair.caller->getLocalStats();
                pair.caller->getRemoteStats();
            }
        });
        tick.start(kTickMs);
        QTimer::singleShot(testsupport::kEventTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(!*holding);
        qInfo("The thread held: %d turns, the latest %lld ms late", ticks, latest);
        QVERIFY2(latest <= 100 && ticks >= kHoldMs / kTickMs / 2,
                 qPrintable(QStringLiteral("a timer fired %1 ms late while the thread was held (%2 turns)")
                                .arg(latest)
                                .arg(ticks)));
        QVERIFY(testsupport::runUntil([&] { return !reports.isEmpty(); }));

        // Asked for, and the call ends before the answers come.
        pair.caller->getRemoteStats();
        pair.caller->getLocalStats();
    }

    // The peer reports its states on the library's thread, and the call takes them on its
    // own, maybe after the peer has moved on. The steps of the set-up are all taken, even
    // when the next comes before the call's thread has taken the first. Disconnected and
    // Failed are a loss the library may still recover from: one it has recovered from when
    // the call takes it is none (under load the library reports Disconnected and Connected
    // again within a millisecond), and one it recovers from within the grace keeps the
    // call (logged with its length), also through Failed; a peer still without its link at
    // the end of the grace fails the call. The grace and the logged length run from the
    // peer's report, also when the call's thread takes it late. Steps told back to back
    // (after 0 ms) reach the call's thread together; a step after a pause is told once the
    // call has taken the ones before and the pause is over. Rows with a shortened grace
    // wait it out, and then as long again for anything more.
    void followsPeerStates_data()
    {
        QTest::addColumn<QList<PeerStep>>("told");
        QTest::addColumn<int>("grace");
        QTest::addColumn<QList<Call::State>>("expected");
        QTest::addColumn<int>("loggedLossMs");
        const int defaultGrace = -1;
        const int shortGrace = 300;
        const int graceForSteps = 1000;
        const int none = -1;
        QTest::newRow("set-up steps back to back")
            << QList<PeerStep>{{0, Peer::Connecting}, {0, Peer::Connected}} << defaultGrace
            << QList<Call::State>{Call::Connecting, Call::Connected} << none;
        QTest::newRow("a loss recovered at once") << QList<PeerStep>{{0, Peer::Disconnected}, {0, Peer::Connected}}
                                                  << defaultGrace << QList<Call::State>{} << none;
        QTest::newRow("a loss recovered after 0.2 s")
            << QList<PeerStep>{{0, Peer::Disconnected}, {200, Peer::Connected}} << defaultGrace << QList<Call::State>{}
            << 200;
        QTest::newRow("a loss recovered after 2 s")
            << QList<PeerStep>{{0, Peer::Disconnected}, {2000, Peer::Connected}} << defaultGrace << QList<Call::State>{}
            << 2000;
        QTest::newRow("a loss through Failed recovered after 0.2 s")
            << QList<PeerStep>{{0, Peer::Disconnected}, {100, Peer::Failed}, {100, Peer::Connected}} << defaultGrace
            << QList<Call::State>{} << 200;
        QTest::newRow("a loss taken 1 s late, recovered 4 s after the report")
            << QList<PeerStep>{{0, Peer::Disconnected, 1000}, {3000, Peer::Connected}} << defaultGrace
            << QList<Call::State>{} << 4000;
        QTest::newRow("a loss taken 1 s late, recovered 5.5 s after the report")
            << QList<PeerStep>{{0, Peer::Disconnected, 1000}, {4500, Peer::Connected}} << defaultGrace
            << QList<Call::State>{Call::Failed, Call::Connected} << none;
        QTest::newRow("a loss past the grace") << QList<PeerStep>{{0, Peer::Disconnected}} << shortGrace
                                               << QList<Call::State>{Call::Failed} << none;
        QTest::newRow("a loss recovered and lost again")
            << QList<PeerStep>{{0, Peer::Disconnected}, {0, Peer::Connected}, {0, Peer::Disconnected}} << shortGrace
            << QList<Call::State>{Call::Failed} << none;
        QTest::newRow("a failure past the grace") << QList<PeerStep>{{0, Peer::Failed}} << shortGrace
                                                  << QList<Call::State>{Call::Failed} << none;
        QTest::newRow("a loss, then a failure, past the grace")
            << QList<PeerStep>{{0, Peer::Disconnected}, {100, Peer::Failed}} << graceForSteps
            << QList<Call::State>{Call::Failed} << none;
        QTest::newRow("a failure recovered at once") << QList<PeerStep>{{0, Peer::Failed}, {0, Peer::Connected}}
                                                     << defaultGrace << QList<Call::State>{} << none;
        QTest::newRow("no grace: a loss fails at once")
            << QList<PeerStep>{{0, Peer::Disconnected}} << 0 << QList<Call::State>{Call::Failed} << none;
    }

    void followsPeerStates()
    {
        QFETCH(QList<PeerStep>, told);
        QFETCH(int, grace);
        QFETCH(QList<Call::State>, expected);
        QFETCH(int, loggedLossMs);
        QList<Call::State> states; // outlives the pair, which ends the call
        CallPair pair;
        QVERIFY(pair.connect());
        if (grace >= 0)
            pair.caller->setLossGrace(grace);
        recordStates(*pair.caller, states);
        testsupport::MessageLog log;
        log.start(true);
        tellPeer(pair.caller->peer(), told);
        if (grace > 0) {
            // Nothing fails before the grace is over.
            QCOMPARE(states, QList<Call::State>{});
            QTRY_COMPARE_WITH_TIMEOUT(states, expected, testsupport::kEventTimeoutMs);
            QTest::qWait(2 * grace);
        }
        QCOMPARE(states, expected);
        QCOMPARE(pair.caller->state(), expected.isEmpty() ? Call::Connected : expected.last());
        if (loggedLossMs >= 0) {
            const QRegularExpression line(
                QStringLiteral("the peer connection was without its link for (\\d+) ms and is Connected now"));
            const QStringList lines = log.texts(QtInfoMsg).filter(line);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(line.match(lines.first()).captured(1).toInt() >= loggedLossMs, qPrintable(lines.first()));
        }
    }

    // A loss being waited out ends with the call: the peer closing, a hang-up or a close
    // within the grace end the call as they always do, and nothing fails it once the
    // grace is over. A call hung up once it has failed stays ended when its peer, which
    // the hang-up did not close, comes back.
    void lossEndsWithTheCall_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QList<Call::State>>("expected");
        QTest::newRow("the peer closes") << QStringLiteral("peer closes") << QList<Call::State>{Call::Disconnected};
        QTest::newRow("hung up") << QStringLiteral("hang up")
                                 << QList<Call::State>{Call::Disconnecting, Call::Disconnected};
        QTest::newRow("closed") << QStringLiteral("close")
                                << QList<Call::State>{Call::Disconnecting, Call::Disconnected};
        QTest::newRow("hung up once failed, the peer back")
            << QStringLiteral("fail, hang up, back") << QList<Call::State>{Call::Failed, Call::Disconnected};
    }

    void lossEndsWithTheCall()
    {
        QFETCH(QString, end);
        QFETCH(QList<Call::State>, expected);
        constexpr int kGraceMs = 300;
        QList<Call::State> states;
        CallPair pair;
        QVERIFY(pair.connect());
        pair.caller->setLossGrace(kGraceMs);
        recordStates(*pair.caller, states);
        Peer *peer = pair.caller->peer();
        tellPeer(peer, {{0, Peer::Disconnected}});
        if (end == QLatin1String("peer closes")) {
            tellPeer(peer, {{0, Peer::Closed}});
        } else if (end == QLatin1String("hang up")) {
            pair.caller->hangUp();
        } else if (end == QLatin1String("close")) {
            pair.caller->close();
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(pair.caller->state(), Call::Failed, testsupport::kEventTimeoutMs);
            pair.caller->hangUp();
            tellPeer(peer, {{0, Peer::Connected}});
        }
        QTRY_COMPARE_WITH_TIMEOUT(pair.caller->state(), Call::Disconnected, kCallConnectMs);
        QTest::qWait(2 * kGraceMs);
        QCOMPARE(states, expected);
    }

    // The program may quit while a call is connected or still closing, its holders gone:
    // the registry closes and lets go of it, with its sockets, before the library's threads
    // stop (a socket left on the network thread aborts the process). The library starts
    // again afterwards.
    void deinitializedWithLiveCalls_data()
    {
        QTest::addColumn<bool>("hangUp");
        QTest::newRow("connected") << false;
        QTest::newRow("hanging up") << true;
    }

    void deinitializedWithLiveCalls()
    {
        QFETCH(bool, hangUp);
        QPointer<Call> caller;
        QList<Call::State> states;
        {
            CallPair pair;
            QVERIFY(pair.connect());
            // The far end stands for another process: it goes at once, as a deleted call does.
            pair.callee.reset();
            if (hangUp) {
                pair.caller->hangUp();
                QCOMPARE(pair.caller->state(), Call::Disconnecting);
            }
            recordStates(*pair.caller, states);
            caller = pair.caller.data();
            pair.caller.reset();
        }
        QCOMPARE(RADov::instance()->calls().size(), 1);
        RADov::instance()->deinititialize();
        QVERIFY(!WebRTCCore::instance()->isInitialized());
        QVERIFY(RADov::instance()->calls().isEmpty());
        QVERIFY(caller.isNull());
        QCOMPARE(states, QList<Call::State>{Call::Disconnected});

        RADov::instance()->initialize();
        QVERIFY(WebRTCCore::instance()->isInitialized());
    }

    // Three tracks added within the delay make one batch and one offer; each track's ids
    // reach the far end, which reports the track under its label and shows its video.
    void trackBatch()
    {
        CallPair pair;
        QVERIFY(pair.connect());
        QSignalSpy added(pair.caller.data(), &Call::localTrackAdded);
        QSignalSpy arrived(pair.callee.data(), &Call::remoteTrackAdded);
        const int offers = pair.offers();

        pair.caller->addTrack(TrackConfig(TrackConfig::screenAD, TrackConfig::SCREEN_AD_TRACK_STR));
        pair.caller->addTrack(TrackConfig(TrackConfig::cameraAD, TrackConfig::CAMERA_AD_TRACK_STR));
        pair.caller->addTrack(TrackConfig(TrackConfig::audio, TrackConfig::AUDIO_TRACK_STR));
        // Nothing reaches the peer before the delay is over.
        QVERIFY(!pair.caller->hasActiveLocalTracks());

        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 3, kCallConnectMs);
        QCOMPARE(added.count(), 3);
        QCOMPARE(pair.offers(), offers + 1);
        const QStringList labels{TrackConfig::SCREEN_AD_TRACK_STR, TrackConfig::CAMERA_AD_TRACK_STR,
                                 TrackConfig::AUDIO_TRACK_STR};
        QStringList announced = pair.callerSignaling->sent().filter(QStringLiteral("trackUuid "));
        QCOMPARE(announced.size(), 3);
        QStringList reported;
        for (const QList<QVariant> &signal : qAsConst(arrived))
            reported << signal.first().toString();
        reported.sort();
        QStringList expected = labels;
        expected.sort();
        QCOMPARE(reported, expected);
        for (const QString &label : labels) {
            QVERIFY(pair.callee->getRemoteTrack(label).active());
            QVERIFY(pair.caller->getLocalTrack(label).active());
        }
        QTRY_VERIFY_WITH_TIMEOUT(pair.caller->peer()->isSignalingStable() && pair.callee->peer()->isSignalingStable(),
                                 kCallConnectMs);
        QCOMPARE(pair.offers(), offers + 1);
        QVERIFY(pair.caller->isReadyToChangePresenter());

        // The far end's video source shows what the screen track carries.
        auto *module = dynamic_cast<ActiveDisplayVideoCaptureImpl *>(
            WebRTCCore::instance()->getADCapturer(Common::AD_SCREEN_DEVICE_ID));
        QVERIFY(module);
        VideoCapturer capturer;
        module->setSource(&capturer);
        VideoSource shown;
        QSignalSpy stats(&shown, &VideoSource::frameStats);
        const TrackConfig screen = pair.callee->getRemoteTrack(TrackConfig::SCREEN_AD_TRACK_STR);
        pair.callee->addSource(screen, &shown);
        QTimer pusher;
        connect(&pusher, &QTimer::timeout, &capturer, [&capturer] {
            capturer.setFrame(testsupport::solidFrame(avcore::I420, 320, 240, 120, 128, 128), 0);
        });
        pusher.start(40);
        QTRY_VERIFY_WITH_TIMEOUT(!stats.isEmpty(), kCallConnectMs);
        pusher.stop();
        pair.callee->removeSource(screen, &shown);
        module->setSource(nullptr);
        QCOMPARE(stats.first().mid(0, 2), (QVariantList{320, 240}));

        // Removal goes through the next offer; the far end reports it.
        QSignalSpy removed(pair.callee.data(), &Call::remoteTrackRemoved);
        pair.caller->removeTrack(TrackConfig(TrackConfig::cameraAD, TrackConfig::CAMERA_AD_TRACK_STR));
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, kCallConnectMs);
        QCOMPARE(removed.first().first().toString(), TrackConfig::CAMERA_AD_TRACK_STR);
        QCOMPARE(pair.offers(), offers + 2);
    }

    // A far end whose offer gives one header-extension id to two extensions of one
    // bundle: the answer takes its ids, and the next offer cannot be applied (the library
    // refuses to map the audio level extension to another id). The peer connection is
    // closed, nothing is retried, and the call ends by itself, from Connected straight to
    // Disconnected; the log says which step failed and in which signalling state.
    void farOfferWithOneIdForTwoExtensions()
    {
        CallPair pair;
        QVERIFY(pair.connect());
        QList<Call::State> states;
        recordStates(*pair.caller, states);
        pair.calleeSignaling->setSdpRewrite([](const QString &type, const QString &sdp) {
            return type == QLatin1String("offer") ? testsupport::oneIdForTwoExtensions(sdp) : sdp;
        });
        QSignalSpy arrived(pair.caller.data(), &Call::remoteTrackAdded);
        pair.callee->addTrack(QList<TrackConfig>{TrackConfig(TrackConfig::screenAD, TrackConfig::SCREEN_AD_TRACK_STR),
                                                 TrackConfig(TrackConfig::audio, TrackConfig::AUDIO_TRACK_STR)});
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 2, kCallConnectMs);
        QTRY_VERIFY_WITH_TIMEOUT(pair.caller->peer()->isSignalingStable(), kCallConnectMs);
        QCOMPARE(pair.caller->state(), Call::Connected);

        testsupport::MessageLog log;
        log.start(true);
        const int offers = pair.offers();
        pair.caller->addTrack(TrackConfig(TrackConfig::cameraAD, TrackConfig::CAMERA_AD_TRACK_STR));
        QTRY_COMPARE_WITH_TIMEOUT(pair.caller->state(), Call::Disconnected, kCallConnectMs);
        log.stop();
        QCOMPARE(states, QList<Call::State>{Call::Disconnected});
        QCOMPARE(pair.offers(), offers);
        const QStringList info = log.texts(QtInfoMsg);
        QVERIFY2(!info.filter(QStringLiteral("Closing the peer: a description step failed in signalling state Signaling_HaveLocalOffer"))
                      .filter(QStringLiteral("mid='2'"))
                      .isEmpty(),
                 qPrintable(info.join(QLatin1Char('\n'))));
        QVERIFY2(!info.filter(QStringLiteral("Connected -> Disconnected - the peer connection reported Closed")).isEmpty(),
                 qPrintable(info.join(QLatin1Char('\n'))));
    }

    // A file offered by one end: accepted and stored whole, refused, or cancelled by
    // either end or by a hang-up, which leaves nothing in the download folder.
    void fileTransfer_data()
    {
        QTest::addColumn<FileEnd>("end");
        QTest::addColumn<int>("size");
        QTest::newRow("accepted") << FileEnd::Completed << 300 * 1024 + 7;
        QTest::newRow("rejected") << FileEnd::Rejected << 1024;
        QTest::newRow("sender cancels") << FileEnd::SenderCancels << 32 * 1024 * 1024;
        QTest::newRow("receiver cancels") << FileEnd::ReceiverCancels << 32 * 1024 * 1024;
        QTest::newRow("hang-up") << FileEnd::HangUp << 32 * 1024 * 1024;
    }

    void fileTransfer()
    {
        QFETCH(FileEnd, end);
        QFETCH(int, size);
        QTemporaryDir sent;
        QTemporaryDir downloads;
        QVERIFY(sent.isValid() && downloads.isValid());
        QByteArray content(size, Qt::Uninitialized);
        for (int index = 0; index < size; ++index)
            content[index] = char((index * 31 + index / 4096) & 0xff);
        const QString path = sent.filePath(QStringLiteral("notes.bin"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), qint64(size));
        }

        CallPair pair;
        pair.rejectFiles = end == FileEnd::Rejected;
        QVERIFY(pair.connect());
        pair.callee->setDownloadPath(downloads.path());
        QSignalSpy sendCompleted(pair.caller.data(), &Call::sendFileCompleted);
        QSignalSpy sendCanceled(pair.caller.data(), &Call::sendFileCanceled);
        QSignalSpy rejected(pair.caller.data(), &Call::sendFileRejected);
        QSignalSpy received(pair.callee.data(), &Call::fileReceived);
        QSignalSpy receiveCompleted(pair.callee.data(), &Call::receiveFileCompleted);
        QSignalSpy receiveCanceled(pair.callee.data(), &Call::receiveFileCanceled);
        const QUuid fileId = QUuid::createUuid();
        bool acted = false;
        connect(pair.callee.data(), &Call::receiveFileProgress, this, [&] {
            if (acted)
                return;
            acted = true;
            if (end == FileEnd::SenderCancels)
                pair.caller->cancelSendFile(fileId);
            else if (end == FileEnd::ReceiverCancels)
                pair.callee->cancelReceiveFile(fileId);
            else if (end == FileEnd::HangUp)
                pair.caller->hangUp();
        });
        QCOMPARE(pair.caller->sendFile(QUrl::fromLocalFile(path), fileId), fileId);

        const QDir folder(downloads.path());
        switch (end) {
        case FileEnd::Completed: {
            QTRY_COMPARE_WITH_TIMEOUT(receiveCompleted.count(), 1, kCallConnectMs);
            QTRY_COMPARE_WITH_TIMEOUT(sendCompleted.count(), 1, kCallConnectMs);
            QCOMPARE(received.count(), 1);
            QFile stored(received.first().at(1).toUrl().path());
            QCOMPARE(QFileInfo(stored).absolutePath(), folder.absolutePath());
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QVERIFY(stored.readAll() == content);
            break;
        }
        case FileEnd::Rejected:
            QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, kCallConnectMs);
            QCOMPARE(rejected.first().first().toUuid(), fileId);
            QCOMPARE(received.count(), 0);
            break;
        default:
            QTRY_COMPARE_WITH_TIMEOUT(sendCanceled.count(), 1, kCallConnectMs);
            QTRY_COMPARE_WITH_TIMEOUT(receiveCanceled.count(), 1, kCallConnectMs);
            QCOMPARE(sendCompleted.count(), 0);
            QCOMPARE(receiveCompleted.count(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(folder.entryList(QDir::Files).isEmpty(), testsupport::kEventTimeoutMs);
            break;
        }
        QVERIFY(acted || end == FileEnd::Completed || end == FileEnd::Rejected);
        if (end == FileEnd::HangUp) {
            QTRY_COMPARE_WITH_TIMEOUT(pair.caller->state(), Call::Disconnected, kCallConnectMs);
            QTRY_COMPARE_WITH_TIMEOUT(pair.callee->state(), Call::Disconnected, kCallConnectMs);
        }
    }

    // The call's list of files: what each control message does with ids it knows or not.
    void fileControlMessages()
    {
        auto signaling = QSharedPointer<MemorySignaling>::create();
        Call call(QUuid::createUuid(), IceServers());
        testsupport::MessageLog log;
        log.start();
        QVERIFY(call.sendFile(QUrl::fromLocalFile(QStringLiteral("/nonexistent")), QUuid::createUuid()).isNull());
        call.setSignaling(signaling);
        const QUuid outgoing = QUuid::createUuid();
        const QUuid incoming = QUuid::createUuid();
        QCOMPARE(call.sendFile(QUrl::fromLocalFile(QStringLiteral("/nonexistent")), outgoing), outgoing);
        call.onFileReceived(incoming, QUrl(QStringLiteral("/tmp/incoming")));
        log.clear();

        // Answers about files never offered are dropped.
        Q_EMIT signaling->acceptFileReceived(call.id(), QUuid::createUuid());
        Q_EMIT signaling->rejectFileReceived(call.id(), QUuid::createUuid());
        call.cancelSendFile(QUuid::createUuid());
        QCOMPARE(log.warnings().size(), 3);
        QCOMPARE(signaling->sentNames(), (QStringList{QStringLiteral("sendFile")}));

        // Cancelling every file tells the far end about each, whatever its direction.
        call.cancelSendFile(QUuid());
        QCOMPARE(signaling->sentNames(), (QStringList{QStringLiteral("sendFile"), QStringLiteral("cancelSendFile"),
                                                     QStringLiteral("cancelSendFile")}));
        call.cancelSendFile(outgoing);
        QVERIFY(log.warnings().last().contains(QStringLiteral("not sending")));
        QCOMPARE(signaling->sent().size(), 3);
    }

    // A hang-up from the far end closes the peer at once.
    void hangUpReceived()
    {
        CallPair pair;
        QVERIFY(pair.connect());
        pair.callee->hangUp();
        QTRY_COMPARE_WITH_TIMEOUT(pair.caller->state(), Call::Disconnected, kCallConnectMs);
        QTRY_COMPARE_WITH_TIMEOUT(pair.callee->state(), Call::Disconnected, kCallConnectMs);
        QCOMPARE(pair.caller->peer()->state(), Peer::Closed);
    }

    // A hang-up closes the peer connection only once the signalling has handed the
    // message to its transport, so that the far end hears of the end before it sees the
    // media link close: at once when the transport takes it at once, after it when the
    // transport is slow (its thread busy for 200 ms), at once when it refuses it, and
    // within the limit when it never takes it; the log says why the far end was not told.
    void hangUpWaitsForTheTransport_data()
    {
        QTest::addColumn<int>("handOver");
        QTest::addColumn<QString>("logged");
        QTest::newRow("taken at once") << 0 << QString();
        QTest::newRow("taken after 200 ms") << 200 << QString();
        QTest::newRow("refused") << int(MemorySignaling::kHangUpRefused)
                                 << QStringLiteral("the signalling's transport did not take the hang-up");
        QTest::newRow("never taken") << int(MemorySignaling::kHangUpNeverTaken)
                                     << QStringLiteral("the signalling did not hand the hang-up to its transport within");
    }

    void hangUpWaitsForTheTransport()
    {
        QFETCH(int, handOver);
        QFETCH(QString, logged);
        CallPair pair;
        QVERIFY(pair.connect());
        pair.callerSignaling->setHangUpHandOver(handOver);
        // Both moments on one clock, each where it happens: the close on the library's
        // thread.
        std::atomic<qint64> closedAt{-1};
        connect(pair.caller->peer(), &Peer::signalingChanged, pair.caller->peer(),
                [&closedAt] {
                    qint64 none = -1;
                    closedAt.compare_exchange_strong(none, Peer::clockMs());
                },
                Qt::DirectConnection);
        const auto handedOverAt = [&pair] { return pair.callerSignaling->hangUpHandedOverAtMs(); };
        testsupport::MessageLog log;
        log.start(true);
        const qint64 hungUpAt = Peer::clockMs();
        pair.caller->hangUp();
        QCOMPARE(pair.caller->state(), Call::Disconnecting);
        QTRY_COMPARE_WITH_TIMEOUT(pair.caller->state(), Call::Disconnected, kCallConnectMs);
        QVERIFY(closedAt >= 0);
        if (handOver >= 0) {
            QTRY_VERIFY_WITH_TIMEOUT(handedOverAt() >= 0, kCallConnectMs);
            QVERIFY(handedOverAt() >= hungUpAt + handOver);
            QVERIFY2(handedOverAt() <= closedAt, qPrintable(QStringLiteral("the peer closed %1 ms before the hang-up "
                                                                           "was handed over")
                                                                .arg(handedOverAt() - closedAt)));
            QTRY_COMPARE_WITH_TIMEOUT(pair.callee->state(), Call::Disconnected, kCallConnectMs);
        } else if (handOver == MemorySignaling::kHangUpNeverTaken) {
            QVERIFY(closedAt >= hungUpAt + Call::kHangUpHandOverMs);
        }
        const QStringList lines = log.texts(QtInfoMsg).filter(QStringLiteral("closes all the same"));
        if (logged.isEmpty()) {
            QCOMPARE(lines, QStringList{});
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(logged), qPrintable(lines.first()));
        }
    }

    // What a call does with a hang-up by state: an active call closes through the queue,
    // others end at once; the message goes out every time.
    void hangUpByState_data()
    {
        QTest::addColumn<Call::State>("from");
        QTest::addColumn<Call::State>("to");
        QTest::newRow("idle") << Call::Idle << Call::Disconnected;
        QTest::newRow("failed") << Call::Failed << Call::Disconnected;
        QTest::newRow("closed") << Call::Closed << Call::Disconnected;
        QTest::newRow("disconnecting") << Call::Disconnecting << Call::Disconnecting;
        QTest::newRow("disconnected") << Call::Disconnected << Call::Disconnected;
        QTest::newRow("connected") << Call::Connected << Call::Disconnecting;
    }

    void hangUpByState()
    {
        QFETCH(Call::State, from);
        QFETCH(Call::State, to);
        auto signaling = QSharedPointer<MemorySignaling>::create();
        Call call(QUuid::createUuid(), IceServers());
        call.setSignaling(signaling);
        call.setState(from);
        testsupport::MessageLog log;
        log.start();
        call.hangUp();
        QCOMPARE(call.state(), to);
        QCOMPARE(signaling->sentNames(), QStringList{QStringLiteral("hangUp")});
        const bool queued = log.texts().filter(QStringLiteral("Adding action 3")).size() == 1;
        QCOMPARE(queued, from == Call::Connected);
    }

    // Messages that name another call reach nothing.
    void foreignMessagesDropped()
    {
        auto signaling = QSharedPointer<MemorySignaling>::create();
        Call call(QUuid::createUuid(), IceServers());
        testsupport::MessageLog log;
        log.start();
        call.setSignaling(signaling);
        QCOMPARE(log.warnings(), QStringList{QStringLiteral("Not SignalingInterface implementation setted.")});
        log.clear();
        const QUuid other = QUuid::createUuid();
        Q_EMIT signaling->sdpReceived(other, QStringLiteral("offer"), QStringLiteral("v=0"));
        Q_EMIT signaling->iceReceived(other, 0, QStringLiteral("0"), QStringLiteral("candidate"));
        Q_EMIT signaling->acceptCallReceived(other);
        Q_EMIT signaling->trackUuidReceived(other, QStringLiteral("screen"), QStringLiteral("u"), QStringLiteral("m"));
        Q_EMIT signaling->hangUpReceived(other);
        QCOMPARE(log.warnings().count(QStringLiteral("The message is not for me. Discarding it")), 5);
        QCOMPARE(call.state(), Call::Idle);
        QVERIFY(!call.peer()->dataChannel());
        QVERIFY(signaling->sent().isEmpty());
    }

    // Reconnecting a failed call makes it Connecting, once.
    void reconnectFailed()
    {
        Call call(QUuid::createUuid(), IceServers());
        call.setState(Call::Failed);
        QSignalSpy changed(&call, &Call::stateChanged);
        call.reconnect();
        QCOMPARE(call.state(), Call::Connecting);
        QCOMPARE(changed.count(), 1);
        call.reconnect();
        QCOMPARE(changed.count(), 1);
    }

    // A call being reconnected holds through its peer's reports of the link as it was
    // before the ICE restart: the report of the loss that led to the retry taken late, and
    // the old link's passage through Disconnected and Failed until the restart's offer is
    // applied (the library checks the restarted link from then), also a Failed taken only
    // after that. It stays
    // Connecting, saying so once, until the peer is Connected again or the call ends;
    // bounding the retry is its owner's. The restarted link being checked (Disconnected,
    // with the link up before) holds too. A Failed of the restarted link, its own checks
    // failed, fails the call: its offer applied while the old link was Failed, the
    // restarted link begins at the peer's next report that is not Failed; applied while
    // Disconnected, at once. Once Connected, a report of the loss queued behind the return
    // changes nothing, and a new loss fails the call at once again (no grace: its owner
    // reconnects it).
    void reconnectHoldsLossReports_data()
    {
        QTest::addColumn<QList<PeerStep>>("told");
        QTest::addColumn<QList<Call::State>>("expected");
        QTest::addColumn<int>("heldLines");
        QTest::newRow("the loss reported again") << QList<PeerStep>{{0, Peer::Failed}} << QList<Call::State>{} << 1;
        QTest::newRow("the peer through Disconnected and Failed while ICE restarts")
            << QList<PeerStep>{{0, Peer::Failed}, {100, Peer::Disconnected}, {100, Peer::Failed}}
            << QList<Call::State>{} << 1;
        QTest::newRow("back after the reports")
            << QList<PeerStep>{{0, Peer::Failed}, {100, Peer::Disconnected}, {100, Peer::Connecting},
                               {100, Peer::Connected}}
            << QList<Call::State>{Call::Connected} << 1;
        QTest::newRow("back, the loss's report taken after the return")
            << QList<PeerStep>{{0, Peer::Failed}, {0, Peer::Connected}} << QList<Call::State>{Call::Connected} << 0;
        QTest::newRow("back, then lost again")
            << QList<PeerStep>{{0, Peer::Connected}, {100, Peer::Disconnected}}
            << QList<Call::State>{Call::Connected, Call::Failed} << 0;
        QTest::newRow("the peer closes while held")
            << QList<PeerStep>{{0, Peer::Failed}, {100, Peer::Closed}} << QList<Call::State>{Call::Disconnected} << 1;
        QTest::newRow("the old link's Failed taken after the restart is applied")
            << QList<PeerStep>{{0, Peer::Failed}, {0, kRestartApplied}} << QList<Call::State>{} << 1;
        QTest::newRow("the restarted link checked")
            << QList<PeerStep>{{0, Peer::Failed}, {100, kRestartApplied}, {100, Peer::Disconnected}}
            << QList<Call::State>{} << 1;
        QTest::newRow("the restarted link checked, then back")
            << QList<PeerStep>{{0, Peer::Failed}, {100, kRestartApplied}, {100, Peer::Disconnected},
                               {100, Peer::Connected}}
            << QList<Call::State>{Call::Connected} << 1;
        QTest::newRow("the restarted link fails, applied while the old link was Failed")
            << QList<PeerStep>{{0, Peer::Failed}, {100, kRestartApplied}, {100, Peer::Disconnected},
                               {100, Peer::Failed}}
            << QList<Call::State>{Call::Failed} << 1;
        QTest::newRow("the restarted link fails, applied while the old link was Disconnected")
            << QList<PeerStep>{{0, kRestartApplied}, {100, Peer::Failed}} << QList<Call::State>{Call::Failed} << 0;
        QTest::newRow("the restarted link fails, its reports taken together")
            << QList<PeerStep>{{0, Peer::Failed}, {100, kRestartApplied}, {100, Peer::Disconnected},
                               {0, Peer::Failed}}
            << QList<Call::State>{Call::Failed} << 1;
    }

    void reconnectHoldsLossReports()
    {
        QFETCH(QList<PeerStep>, told);
        QFETCH(QList<Call::State>, expected);
        QFETCH(int, heldLines);
        QList<Call::State> states; // outlives the call
        Call call(QUuid::createUuid(), IceServers());
        // The library's own restart would apply while the test plays the peer: its
        // signalling thread is held until the end.
        rtc::Event release;
        WebRTCCore::instance()->signalingThread()->PostTask([&release] { release.Wait(rtc::Event::kForever); });
        const auto held = qScopeGuard([&release] { release.Set(); });
        call.setLossGrace(0);
        Peer *peer = call.peer();
        tellPeer(peer, {{0, Peer::Connecting}, {0, Peer::Connected}});
        QCOMPARE(call.state(), Call::Connected);
        // The loss: the call fails at once, and its owner reconnects it.
        tellPeer(peer, {{0, Peer::Disconnected}});
        QCOMPARE(call.state(), Call::Failed);
        testsupport::MessageLog log;
        log.start(true);
        call.reconnect();
        QCOMPARE(call.state(), Call::Connecting);
        recordStates(call, states);
        tellPeer(peer, told);
        QCOMPARE(states, expected);
        QCOMPARE(log.texts(QtInfoMsg).filter(QStringLiteral("while it reconnects")).size(), heldLines);
        // Reconnected once more while a retry runs: still held.
        if (expected.isEmpty()) {
            call.reconnect();
            tellPeer(peer, {{0, Peer::Disconnected}});
            QCOMPARE(call.state(), Call::Connecting);
            QCOMPARE(states, expected);
        }
        // The owner's next retry, asked for before the failed link's report reached the
        // call, holds it; its own restarted link failing fails the call again.
        if (!expected.isEmpty() && expected.last() == Call::Failed) {
            std::thread([peer] { Q_EMIT peer->stateChanged(Peer::Failed); }).join();
            call.reconnect();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QCOMPARE(call.state(), Call::Connecting);
            tellPeer(peer, {{0, kRestartApplied}, {100, Peer::Disconnected}, {100, Peer::Failed}});
            QCOMPARE(call.state(), Call::Failed);
        }
    }

    // A screen or window that is not there refuses the whole request; nothing is queued.
    void vanishedSourceRefused_data()
    {
        QTest::addColumn<QList<TrackConfig>>("tracks");
        TrackConfig screen(TrackConfig::screen, TrackConfig::SCREEN_TRACK_STR);
        screen.setScreenId(987654);
        TrackConfig window(TrackConfig::window, TrackConfig::WINDOW_TRACK_STR);
        window.setWindowId(987654);
        const TrackConfig audio(TrackConfig::audio, TrackConfig::AUDIO_TRACK_STR);
        QTest::newRow("screen") << QList<TrackConfig>{screen};
        QTest::newRow("window second") << QList<TrackConfig>{audio, window};
    }

    void vanishedSourceRefused()
    {
        QFETCH(QList<TrackConfig>, tracks);
        Call call(QUuid::createUuid(), IceServers());
        QSignalSpy errors(&call, &Call::trackError);
        testsupport::MessageLog log;
        log.start();
        if (tracks.size() == 1)
            call.addTrack(tracks.first());
        else
            call.addTrack(tracks);
        QCOMPARE(errors.count(), 1);
        QVERIFY(log.texts().filter(QStringLiteral("Adding action")).isEmpty());
        QVERIFY(Call::isTrackSourceAvailable(TrackConfig(TrackConfig::camera, TrackConfig::CAMERA_TRACK_STR)));
    }

    // The presenter's screen, on real calls: relayed to a viewer (a third call), whose far
    // end sees it, and forwarded to a screen track through the forwarding capturer.
    void presenterRelayAndForwarding()
    {
        RADov *facade = RADov::instance();
        CallPair presenter;
        CallPair viewer;
        QVERIFY(presenter.connect());
        QVERIFY(viewer.connect());
        const auto showsPictures = [](Call &call, const QString &label) {
            VideoSource shown;
            QSignalSpy stats(&shown, &VideoSource::frameStats);
            const TrackConfig track = call.getRemoteTrack(label);
            call.addSource(track, &shown);
            const bool seen = QTest::qWaitFor([&stats] { return !stats.isEmpty(); }, kCallConnectMs);
            call.removeSource(track, &shown);
            return seen && stats.first().mid(0, 2) == QVariantList{320, 240};
        };

        // The presenter's far end shares its screen, fed by pictures the test pushes.
        QSignalSpy presented(presenter.caller.data(), &Call::remoteTrackAdded);
        presenter.callee->addTrack(TrackConfig(TrackConfig::cameraAD, TrackConfig::SCREEN_TRACK_STR));
        QTRY_COMPARE_WITH_TIMEOUT(presented.count(), 1, kCallConnectMs);
        auto *shared = dynamic_cast<ActiveDisplayVideoCaptureImpl *>(
            WebRTCCore::instance()->getADCapturer(Common::AD_CAMERA_DEVICE_ID));
        QVERIFY(shared);
        VideoCapturer capturer;
        shared->setSource(&capturer);
        QTimer pusher;
        connect(&pusher, &QTimer::timeout, &capturer, [&capturer] {
            capturer.setFrame(testsupport::solidFrame(avcore::I420, 320, 240, 120, 128, 128), 0);
        });
        pusher.start(40);

        QTRY_VERIFY_WITH_TIMEOUT(presenter.caller->isReadyToChangePresenter() && viewer.caller->isReadyToChangePresenter(),
                                 kCallConnectMs);
        facade->setPresenter(presenter.caller->id(), nullptr);
        QCOMPARE(facade->presenter(), presenter.caller->id());
        QSignalSpy relayed(viewer.callee.data(), &Call::remoteTrackAdded);
        facade->addViewer(viewer.caller->id());
        QTRY_COMPARE_WITH_TIMEOUT(relayed.count(), 1, kCallConnectMs);
        QCOMPARE(relayed.first().first().toString(), TrackConfig::SCREEN_AD_TRACK_STR);
        QVERIFY(showsPictures(*viewer.callee, TrackConfig::SCREEN_AD_TRACK_STR));

        // A screen track that forwards the presenter's, made as a call's is: its source is
        // the forwarding capturer, which the forwarding attaches to the presenter's track.
        TrackConfig forwarded(TrackConfig::screen, TrackConfig::SCREEN_TRACK_STR);
        forwarded.setUuid(QStringLiteral("{forwarded}"));
        forwarded.setMediaStreamId(QStringLiteral("{forwarded-stream}"));
        forwarded.setForwardedCall(presenter.caller->id());
        forwarded.setForwardedTrack(TrackConfig::SCREEN_TRACK_STR);
        rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = WebRTCCore::instance()->createTrack(forwarded, nullptr);
        QVERIFY(track);
        auto *forwarding = dynamic_cast<ActiveDisplayVideoCaptureImpl *>(
            WebRTCCore::instance()->getForwardingCapturer(Common::DESKTOP_DEVICE_ID));
        QVERIFY(forwarding);
        QCOMPARE(facade->getForwardingVideoSink(Common::DESKTOP_DEVICE_ID),
                 static_cast<rtc::VideoSinkInterface<webrtc::VideoFrame> *>(forwarding));
        QVERIFY(!facade->getForwardingVideoSink(QStringLiteral("NoSuchDevice")));
        testsupport::FrameCollector frames;
        auto *video = static_cast<webrtc::VideoTrackInterface *>(track.get());
        video->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
        QVERIFY(facade->enableTrackForwarding(true, presenter.caller->id(), viewer.caller->id(),
                                              TrackConfig::SCREEN_TRACK_STR));
        QVERIFY(forwarding->hasSource());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, kCallConnectMs);
        QCOMPARE(frames.last().buffer->width(), 320);
        QCOMPARE(frames.last().buffer->height(), 240);
        QVERIFY(facade->enableTrackForwarding(false, presenter.caller->id(), viewer.caller->id(),
                                              TrackConfig::SCREEN_TRACK_STR));
        QVERIFY(!forwarding->hasSource());
        video->RemoveSink(&frames);
        track = nullptr;
        VideoDevice desktop;
        desktop.setId(Common::DESKTOP_DEVICE_ID);
        WebRTCCore::instance()->removeVideoSource(desktop);

        pusher.stop();
        shared->setSource(nullptr);
        facade->removeViewer(viewer.caller->id());
        facade->removePresenter();
        QVERIFY(facade->presenter().isNull());
    }

    // Without signalling a local track is neither announced nor reported.
    void trackWithoutSignaling()
    {
        Call call(QUuid::createUuid(), IceServers());
        QSignalSpy added(&call, &Call::localTrackAdded);
        testsupport::MessageLog log;
        log.start();
        call.onLocalTrackAdded(QStringLiteral("screen"), QStringLiteral("uuid"), QStringLiteral("stream"));
        QCOMPARE(added.count(), 0);
        QCOMPARE(log.warnings(), QStringList{QStringLiteral("Not SignalingInterface implementation setted.")});
    }
};

QTEST_GUILESS_MAIN(TestCall)
#include "tst_call.moc"
