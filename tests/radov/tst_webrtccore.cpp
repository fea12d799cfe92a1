/*
 * Takes the WebRTCCore singleton through its states, stopped, running and stopped again, and tries
 * asyncWithTimeout, which runs a task on another thread and waits a limited time for it. Tests
 * that need the library threads start the core themselves and stop it before they end, so the next
 * one finds it stopped. Which audio and network backends are in use is chosen before init(); most
 * tests run on the test backends, and two go back to the library's own for a while. Results are
 * judged by return values, thread names, elapsed time and the exact warnings logged.
 */
#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/BasicPacketSocketFactoryWithProxy.h"
#include "radov/src/RADov.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/MessageLog.h"
#include "tests/support/ThreadNames.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <stdexcept>

#include "modules/audio_device/include/audio_device.h"
#include "rtc_base/event.h"
#include "rtc_base/network.h"
#include "rtc_base/network_constants.h"
#include "rtc_base/thread.h"

using radov::WebRTCCore;

using Accessor = std::function<const void *()>;
// Lets a test data column carry a function. It has to stand at global scope and before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Accessor)

namespace {

// Linux keeps 15 characters of a thread name, so the full names would never be found. Cut down,
// "RADOVSignalingThread" becomes "RADOVSignalingT", and the three remain distinct.
const QStringList kLibraryThreads = {QStringLiteral("RADOVNetworkThread").left(15),
                                     QStringLiteral("RADOVWorkerThread").left(15),
                                     QStringLiteral("RADOVSignalingThread").left(15)};

// True only if the three threads are there together; one missing name is enough for false.
bool libraryThreadsRunning()
{
    const QStringList names = testsupport::threadNames();
    for (const QString &name : kLibraryThreads) {
        if (!names.contains(name))
            return false;
    }
    return true;
}

// Not the opposite of libraryThreadsRunning(): with one or two of the threads alive both give
// false, so a half-finished start or stop fails either check.
bool noLibraryThreads()
{
    const QStringList names = testsupport::threadNames();
    for (const QString &name : kLibraryThreads) {
        if (names.contains(name))
            return false;
    }
    return true;
}

} // namespace

// The slots run in the order they are declared, and the early ones rely on it: the defaults are
// read before a setter changes them, and the accessors are tried before the first init().
class TestWebRTCCore : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::useTestBackends();
        QCOMPARE(core->status(), WebRTCCore::Stopped);
    }

    // The core still runs here only if a test broke off between init() and deinit(). The check
    // matters because deinit() on a stopped core logs a warning.
    void cleanupTestCase()
    {
        if (core->isInitialized())
            core->deinit();
        testsupport::restoreDefaultBackends();
    }

    // The settings can be read while the core is stopped. These are the values that
    // settersStoreAsGiven() puts back after its changes.
    void defaultSettings()
    {
        QCOMPARE(core->maxDesktopSize().width(), 1920);
        QCOMPARE(core->maxDesktopSize().height(), 1080);
        QCOMPARE(core->maxScreenCaptureFPS(), 15u);
        QCOMPARE(core->maxPreviewSize().width(), 128);
        QCOMPARE(core->maxPreviewSize().height(), 96);
        QCOMPARE(core->maxPreviewCaptureFPS(), 1u);
        QVERIFY(core->forceH264());
        QVERIFY(core->isAdForward());
    }

    // The rows hold functions, called later by accessorsBeforeInit(). Casting each result to a
    // plain pointer lets one comparison with null serve them all, whatever type the accessor
    // returns.
    void accessorsBeforeInit_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("warning");
        QTest::newRow("worker") << Accessor([this] { return (const void *)core->workerThread(); })
                                << "Impossible to retrieve webrtc worker thread. WebRTCCore is not initialized. Current status 0";
        QTest::newRow("network") << Accessor([this] { return (const void *)core->networkThread(); })
                                 << "Impossible to retrieve webrtc network thread. WebRTCCore is not initialized. Current status 0";
        QTest::newRow("signalling")
            << Accessor([this] { return (const void *)core->signalingThread(); })
            << "Impossible to retrieve webrtc signaling thread. WebRTCCore is not initialized. Current status 0";
        QTest::newRow("network manager")
            << Accessor([this] { return (const void *)core->networkManager(); })
            << "Impossible to retrieve webrtc network manager. WebRTCCore is not initialized. Current status 0";
        QTest::newRow("socket factory")
            << Accessor([this] { return (const void *)core->socketFactory(); })
            << "Impossible to retrieve webrtc socket factory. WebRTCCore is not initialized. Current status 0";
        QTest::newRow("audio device") << Accessor([this] { return (const void *)core->audioDevice(); })
                                      << "Impossible to retrieve audio device. WebRTCCore is not initialized. Current status 0";
        // The peer's holder is a temporary and ends with this statement, so the pointer may be
        // compared with null but not followed.
        QTest::newRow("peer") << Accessor([this] {
            return (const void *)core->createPeer({}, webrtc::PeerConnectionDependencies(nullptr)).get();
        }) << "Impossible to create a peer. WebRTCCore is not initialized. Current status 0";
        // deinit() returns nothing, so the null is added to give this row the same shape as the
        // others.
        QTest::newRow("deinit") << Accessor([this] {
            core->deinit();
            return (const void *)nullptr;
        }) << "Impossible to deinit WebRTCCore singleton instance. WebRTCCore is not initialized. Current status 0";
    }

    void accessorsBeforeInit()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, warning);
        testsupport::MessageLog log;
        log.start();
        QCOMPARE(accessor(), nullptr);
        // Exactly one warning for each call, and the status after it shows that a refused call
        // does not start the core.
        QCOMPARE(log.warnings(), QStringList({warning}));
        QCOMPARE(core->status(), WebRTCCore::Stopped);
    }

    // The setters do not correct what they are given: a rate of 0 and a width of -5 come back as
    // they went in. A caller that needs a sensible range has to see to it before the call.
    void settersStoreAsGiven()
    {
        testsupport::MessageLog log;
        log.start();
        core->setMaxScreenCaptureFPS(0);
        core->setMaxDesktopSize(webrtc::DesktopSize(-5, 7));
        core->setForceH264(false);
        QCOMPARE(core->maxScreenCaptureFPS(), 0u);
        QCOMPARE(core->maxDesktopSize().width(), -5);
        QVERIFY(!core->forceH264());
        QCOMPARE(log.texts(), QStringList({"Setting maximum screen capture FPS to: 0", "Max desktop size:  -5  x  7",
                                           "Force:  false"}));
        // The singleton is shared with the tests that follow, so the defaults go back in. This
        // comes after the log comparison because these calls log lines as well.
        core->setMaxScreenCaptureFPS(15);
        core->setMaxDesktopSize(webrtc::DesktopSize(1920, 1080));
        core->setForceH264(true);
    }

    void startAndStop()
    {
        QVERIFY(core->init());
        QCOMPARE(core->status(), WebRTCCore::Initialized);
        QVERIFY(libraryThreadsRunning());
        QVERIFY(core->workerThread() && core->networkThread() && core->signalingThread());
        QVERIFY(core->networkManager());
        QVERIFY(core->socketFactory());
        QVERIFY(core->audioDevice());

        testsupport::MessageLog log;
        log.start();
        // A second init() is refused with false and leaves the running core alone. Status 3 in the
        // warning is the initialised state.
        QVERIFY(!core->init());
        QCOMPARE(log.warnings(),
                 QStringList({"Impossible to init webrtc resources, WebRTCCore is not stopped. Current status 3"}));
        log.stop();

        rtc::Thread *firstWorker = core->workerThread();
        core->deinit();
        QCOMPARE(core->status(), WebRTCCore::Stopped);
        // Checked at once and without polling: the threads must have ended by the time deinit()
        // returns.
        QVERIFY(noLibraryThreads());

        // A second round shows that stopping leaves nothing behind that would keep the core from
        // starting again.
        QVERIFY(core->init());
        QVERIFY(libraryThreadsRunning());
        QVERIFY(core->workerThread());
        Q_UNUSED(firstWorker)
        core->deinit();
        QVERIFY(noLibraryThreads());
    }

    // Without test backends: the library's module without devices (until the client's
    // own arrives) and the library's network manager.
    void defaultBackends()
    {
        // The swap is made while the core is stopped, since init() is what sets up the audio
        // device and network manager. The test backends are put back at the end for the tests that
        // follow.
        testsupport::restoreDefaultBackends();
        QVERIFY(core->init());
        QVERIFY(core->audioDevice());
        // The cast gives null for a manager of another type, so this tells the library's own from
        // the test one.
        QVERIFY(dynamic_cast<rtc::BasicNetworkManager *>(core->networkManager()));
        core->deinit();
        testsupport::useTestBackends();
    }

    // The library's own network manager lists the loopback interface: with that kind no
    // longer ignored (the facade's loopback switch), calls gather 127.0.0.1, all that a
    // network namespace of tests has.
    void defaultManagerListsLoopback()
    {
        testsupport::restoreDefaultBackends();
        // Set before init(), so that the network manager is made with loopback allowed. A mask of
        // 0 means that no kind of interface is ignored.
        radov::RADov::instance()->setLoopbackNetwork(true);
        QCOMPARE(core->networkIgnoreMask(), 0);
        QVERIFY(radov::RADov::instance()->loopbackNetwork());
        QVERIFY(core->init());
        rtc::NetworkManager *manager = core->networkManager();
        rtc::Thread *network = core->networkThread();
        // The manager belongs to the network thread, so starting, listing and stopping are each
        // sent there rather than called from the test's thread.
        radov::asyncWithTimeout(network, [manager] { manager->StartUpdating(); }, radov::kAsyncTimeoutMs);
        // One look at the list, made on the network thread. The list fills some time after
        // StartUpdating(), so qWaitFor repeats the look; one that runs into the time limit counts
        // as false and is tried again.
        const auto loopbackListed = [&] {
            return radov::asyncWithTimeout(
                network,
                [manager] {
                    for (const rtc::Network *listed : manager->GetNetworks()) {
                        for (const rtc::InterfaceAddress &address : listed->GetIPs()) {
                            if (address.ToString() == "127.0.0.1")
                                return listed->type() == rtc::ADAPTER_TYPE_LOOPBACK;
                        }
                    }
                    return false;
                },
                false, radov::kAsyncTimeoutMs);
        };
        // The outcome is kept and checked on the last line, so that a failure cannot skip stopping
        // the manager, switching loopback off and putting the test backends back.
        const bool listed = QTest::qWaitFor(loopbackListed, testsupport::kEventTimeoutMs);
        radov::asyncWithTimeout(network, [manager] { manager->StopUpdating(); }, radov::kAsyncTimeoutMs);
        core->deinit();
        radov::RADov::instance()->setLoopbackNetwork(false);
        QCOMPARE(core->networkIgnoreMask(), int(rtc::kDefaultNetworkIgnoreMask));
        QVERIFY(!radov::RADov::instance()->loopbackNetwork());
        testsupport::useTestBackends();
        QVERIFY(listed);
    }

    // With no thread to run on, the form with a result returns its default, here 7 and not the
    // task's 1. The form without one has no value to show for it, so a flag proves that its task
    // never ran. Less than a second for both calls means that neither waited out the 5000 ms
    // limit.
    void asyncWithoutThread()
    {
        testsupport::MessageLog log;
        log.start();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(radov::asyncWithTimeout(
                     nullptr, [] { return 1; }, 7, radov::kAsyncTimeoutMs),
                 7);
        bool ran = false;
        radov::asyncWithTimeout(
            nullptr, [&ran] { ran = true; }, radov::kAsyncTimeoutMs);
        QVERIFY(!ran);
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(log.warnings(), QStringList({"asyncWithTimeout with nullptr thread", "asyncWithTimeout with nullptr thread"}));
    }

    void asyncOnAThread()
    {
        QVERIFY(core->init());
        rtc::Thread *worker = core->workerThread();
        // The three values tell the cases apart: 5 if the task ran on the worker thread, 0 if it
        // ran elsewhere, and -1 if no result came back.
        QCOMPARE(radov::asyncWithTimeout(
                     worker, [worker] { return worker->IsCurrent() ? 5 : 0; }, -1, radov::kAsyncTimeoutMs),
                 5);

        // Called on the target thread, the task runs at once instead of waiting out the
        // limit for itself.
        QElapsedTimer clock;
        clock.start();
        // The outer task occupies the worker thread. If the inner one were queued there, it could
        // not begin before the outer ended, and the wait would last the full 5000 ms and give -1.
        // The bound of 2500 ms below is half of that.
        const int nested = radov::asyncWithTimeout(
            worker,
            [worker] { return radov::asyncWithTimeout(worker, [] { return 9; }, -1, radov::kAsyncTimeoutMs); }, -1,
            radov::kAsyncTimeoutMs);
        QCOMPARE(nested, 9);
        QVERIFY(clock.elapsed() < 2500);
        core->deinit();
    }

    // A throwing task gives one warning and the default, without the caller waiting out
    // the limit.
    void asyncThrowingTask()
    {
        QVERIFY(core->init());
        testsupport::MessageLog log;
        log.start();
        QElapsedTimer clock;
        clock.start();
        // The return type is spelled out because a lambda that only throws would count as
        // returning nothing, and the form without a result would be called instead.
        const int result = radov::asyncWithTimeout(
            core->workerThread(), []() -> int { throw std::runtime_error("broken"); }, 3, radov::kAsyncTimeoutMs);
        QCOMPARE(result, 3);
        // An int is no std::exception and has no text of its own, hence "unknown exception" in the
        // log. This form has no default to return, so its warning also lacks the mention of a
        // result type.
        radov::asyncWithTimeout(
            core->workerThread(), [] { throw 42; }, radov::kAsyncTimeoutMs);
        QVERIFY(clock.elapsed() < 2500);
        QCOMPARE(log.warnings(), QStringList({"Raised exception performing peer task (with ResultType): broken",
                                              "Raised exception performing peer task: unknown exception"}));
        log.stop();
        core->deinit();
    }

    // A task past the limit: the caller gets the default after about 5 s; the task's late
    // result is refused on its thread, and said to be late.
    void asyncTimeout()
    {
        QVERIFY(core->init());
        testsupport::MessageLog log;
        log.start();
        // Shared, because the task is still using the event after the call that started it has
        // given up; the lambda holds its own reference.
        auto release = std::make_shared<rtc::Event>();
        QElapsedTimer clock;
        clock.start();
        const int result = radov::asyncWithTimeout(
            core->workerThread(),
            [release] {
                release->Wait(rtc::Event::kForever);
                return 1;
            },
            -1, radov::kAsyncTimeoutMs);
        const qint64 waited = clock.elapsed();
        QCOMPARE(result, -1);
        // The lower bound leaves 100 ms for timer inaccuracy. The upper one is wide, so that a
        // busy machine does not fail the test.
        QVERIFY2(waited >= 4900 && waited < 30000, qPrintable(QString::number(waited)));
        // The worker thread is stuck in the task until this point, so it has to be freed before
        // deinit() can end that thread.
        release->Set();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("A task came back after the 5000 ms wait of")),
                                 testsupport::kEventTimeoutMs);
        log.stop();
        core->deinit();
    }

    // A task that finishes after its caller's wait ran out (here a short one, on a task
    // held until the wait is over) is told as late, with the wait it missed: the caller's
    // function and place. Nothing is said of an exception.
    void asyncLateTask_data()
    {
        // The two forms end their message differently: one had a result to drop, the other only a
        // caller that did not wait for it.
        QTest::addColumn<bool>("withResult");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("with a result") << true << "its result is dropped";
        QTest::newRow("without a result") << false << "its caller went on without it";
    }

    void asyncLateTask()
    {
        QFETCH(bool, withResult);
        QFETCH(QString, outcome);
        QVERIFY(core->init());
        const auto deinit = qScopeGuard([this] { core->deinit(); });
        testsupport::MessageLog log;
        log.start();
        auto release = std::make_shared<rtc::Event>();
        int line = 0;
        if (withResult) {
            // The warning names the line on which the call begins, and that is the next one.
            // Nothing may be put between these two lines, not even a comment, or the expected
            // number is wrong; the same goes for the other branch.
            line = __LINE__ + 1;
            const int result = radov::asyncWithTimeout(
                core->workerThread(),
                [release] {
                    release->Wait(rtc::Event::kForever);
                    return 1;
                },
                -1, 50);
            QCOMPARE(result, -1);
        } else {
            line = __LINE__ + 1;
            radov::asyncWithTimeout(
                core->workerThread(), [release] { release->Wait(rtc::Event::kForever); }, 50);
        }
        // The 50 ms have passed in either branch, so the task that ends now is late for certain,
        // however fast the machine is.
        release->Set();
        // The worker thread runs a task after this one only once this one has ended.
        radov::asyncWithTimeout(core->workerThread(), [] {}, radov::kAsyncTimeoutMs);
        log.stop();
        const QString said = QStringLiteral("A task came back after the 50 ms wait of TestWebRTCCore::asyncLateTask at "
                                            "tst_webrtccore.cpp:%1 ran out: %2")
                                 .arg(line)
                                 .arg(outcome);
        // One warning and no more. It names the function and the file without its folders, so the
        // result does not depend on where the sources lie.
        QCOMPARE(log.warnings(), QStringList{said});
    }
};

// A core application is enough, as no test here shows a window.
QTEST_GUILESS_MAIN(TestWebRTCCore)
#include "tst_webrtccore.moc"
