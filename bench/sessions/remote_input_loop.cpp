// Remote input on a shared screen, end to end in one process: a WebRTC session shares
// the primary X screen with remote input allowed, and the receiver test peer sends it
// mouse payloads over the call's data channel.
//
// Input loop: from the peer's 32-byte move payload to the motion event at a test window
// covering the screen, against the sum of its two bare parts: one raw message over the
// same call that the session drops (a keyboard payload), and one XTEST motion posted
// straight to the X server. Printed as both times and their ratio.
//
// Full loop: from the peer's click (press and release) to the peer decoding the shared
// screen with the window's new colour: the window is repainted when the press reaches
// it (a window of the other colour mapped over it), the screen capturer takes it and the
// call brings it back. Printed in ms.
//
//   tests/support/netns-run.sh tests/support/with-xvfb.sh build/test/bin/bench_remote_input [rounds]

#include "client/config/SettingsManager.h"
#include "bench/Figures.h"
#include "client/screen/Utils.h"
#include "client/sessions/WebRTCSession.h"
#include "client/sessions/remoteinput/DataChannelMessage.h"
#include "radov/src/Call.h"
#include "radov/src/RADov.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"
#include "tests/support/webrtc/FrameCollector.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/TestDisplay.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QEventLoop>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// X11 headers last: they define macros that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using testsupport::RecordingMessenger;

namespace {

using benchfigures::median;

RecordingMessenger *messenger()
{
    return RecordingMessenger::instance();
}

// Runs the event loop until done() holds, looking at it at once and then each time the
// sender emits the signal, never again after it held (done() takes what it looks at);
// false when it did not hold within the time-out. The timed rounds wait this way: a wait
// that looks on a timer measures its period instead of the loop.
template <typename Sender, typename Signal>
bool awaitSignal(const Sender *sender, Signal signal, const std::function<bool()> &done)
{
    if (done())
        return true;
    bool held = false;
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, [&] {
        if (held || !done())
            return;
        held = true;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(testsupport::kEventTimeoutMs);
    loop.exec();
    return held;
}

// The untimed waits (and the decoded frames, which come on a media thread without a signal).
bool waitFor(const std::function<bool()> &done)
{
    return testsupport::runUntil(done);
}

QByteArray mouse(int button, int buttons, int x, int y)
{
    corvane::DataChannelMouseEvent event;
    event.accepted = true;
    event.button = button;
    event.buttons = buttons;
    event.x = x;
    event.y = y;
    return corvane::datachannel::encodeMouseEvent(event);
}

// Whether the events hold one of that type at the point.
bool has(const QList<testsupport::PointerEvent> &events, testsupport::PointerEvent::Type type, const QPoint &at)
{
    return std::any_of(events.begin(), events.end(),
                       [&](const testsupport::PointerEvent &event) { return event.type == type && event.position == at; });
}

// The mean luma of the peer's latest decoded frame of the shared screen.
double luma(testsupport::ReceiverCallPeer &peer)
{
    testsupport::FrameCollector *frames = peer.frames(QStringLiteral("screen"));
    if (!frames || frames->count() == 0)
        return -1;
    const auto buffer = frames->last().buffer;
    return testsupport::FrameCollector::mean(buffer->DataY(), buffer->StrideY(), buffer->width(), buffer->height());
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::PrivateHome home;
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    testsupport::useTestBackends();
    radov::RADov::instance()->initialize();
    QObject::connect(messenger(), &RecordingMessenger::sentRecorded, messenger(), [] {
        const QJsonValue message = messenger()->sentValues().last();
        QMetaObject::invokeMethod(messenger(), [message] { messenger()->receive(message); }, Qt::QueuedConnection);
    });

    testsupport::TestDisplay display;
    Display *xtest = XOpenDisplay(nullptr);
    if (!display.isOpen() || !xtest) {
        std::fprintf(stderr, "No X display\n");
        return 1;
    }
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    const QRect whole(QPoint(0, 0), size);
    // Dark and light: the decoded screen tells them apart by luma alone.
    const unsigned int dark = 0x202020, light = 0xe0e0e0;
    unsigned long window = display.createWindow(whole, dark, {}, true);
    display.watchPointer(window);
    display.sync();
    // Readable when pointer events reach the test window; watched only while they are
    // awaited (unread events would wake the loop again and again).
    QSocketNotifier pointer(display.socket(), QSocketNotifier::Read);
    pointer.setEnabled(false);
    const auto awaitPointer = [&](testsupport::PointerEvent::Type type, const QPoint &at) {
        pointer.setEnabled(true);
        const bool came = awaitSignal(&pointer, &QSocketNotifier::activated,
                                      [&] { return has(display.takePointerEvents(), type, at); });
        pointer.setEnabled(false);
        return came;
    };

    int status = 0;
    {
        corvane::WebRTCSession session(QJsonObject{{"uid", "client-uid"}, {"deviceType", "desktop"}});
        testsupport::ReceiverCallPeer peer(QStringLiteral("admin-receiver"), QStringLiteral("client-uid"));
        QObject::connect(messenger(), &RecordingMessenger::received, &peer,
                         [&peer](const QJsonValue &message) { peer.receive(message.toObject()); });
        peer.setTransport([](const QJsonObject &message) {
            QMetaObject::invokeMethod(messenger(), [message] { messenger()->receive(message); }, Qt::QueuedConnection);
        });
        session.setCaller(true);
        session.init();
        if (!waitFor([&] { return session.status() == corvane::Session::SessionConnected && peer.connected(); })) {
            std::fprintf(stderr, "The call did not connect\n");
            return 1;
        }
        corvane::SettingsManager::instance()->setEnableTouchback(true);
        session.setScreenSize(size);
        session.setScaledSize(size);
        session.enableScreenTrack(true, corvane::Utils::getPrimaryScreenId());
        if (!waitFor([&] { return luma(peer) >= 0; })) {
            std::fprintf(stderr, "The shared screen did not reach the peer\n");
            return 1;
        }

        std::vector<double> loop, channel, injection, full;
        int received = 0;
        const radov::Call *call = session.call().data();
        QObject::connect(call, &radov::Call::dataChannelRawData, &app, [&] { ++received; });
        QElapsedTimer clock;
        for (int round = 0; round < rounds && status == 0; ++round) {
            const QPoint at(100 + round % 400, 100 + round % 300);
            display.takePointerEvents();

            // The whole input loop.
            clock.start();
            peer.call()->sendRawData(mouse(0, 0, at.x(), at.y()));
            if (!awaitPointer(testsupport::PointerEvent::Motion, at))
                status = 2;
            loop.push_back(clock.nsecsElapsed() / 1e6);

            // Its bare parts: one message the session drops, one XTEST motion.
            const int before = received;
            clock.start();
            peer.call()->sendRawData(corvane::datachannel::encodeKeyboardEvent(corvane::KeyboardPress, 'a', 0, true));
            if (!awaitSignal(call, &radov::Call::dataChannelRawData, [&] { return received > before; }))
                status = 2;
            channel.push_back(clock.nsecsElapsed() / 1e6);

            const QPoint bare(at.x() + 1, at.y() + 1);
            clock.start();
            XTestFakeMotionEvent(xtest, -1, bare.x(), bare.y(), CurrentTime);
            XFlush(xtest);
            if (!awaitPointer(testsupport::PointerEvent::Motion, bare))
                status = 2;
            injection.push_back(clock.nsecsElapsed() / 1e6);
        }

        // The full loop, a few times: a click repaints the window, the screen comes back.
        const int fullRounds = std::max(1, rounds / 10);
        bool lit = false;
        for (int round = 0; round < fullRounds && status == 0; ++round) {
            const QPoint at(size.width() / 2, size.height() / 2);
            display.takePointerEvents();
            const double was = luma(peer);
            clock.start();
            peer.call()->sendRawData(mouse(Qt::LeftButton, Qt::LeftButton, at.x(), at.y()));
            peer.call()->sendRawData(mouse(Qt::LeftButton, 0, at.x(), at.y()));
            if (!awaitPointer(testsupport::PointerEvent::Press, at)) {
                status = 2;
                break;
            }
            lit = !lit;
            const unsigned long repainted = display.createWindow(whole, lit ? light : dark, {}, true);
            display.destroy(window);
            window = repainted;
            display.watchPointer(window);
            display.sync();
            if (!waitFor([&] { return qAbs(luma(peer) - was) > 80; }))
                status = 2;
            full.push_back(clock.nsecsElapsed() / 1e6);
        }

        if (status == 0) {
            const double bareSum = median(channel) + median(injection);
            std::printf("input loop (peer payload -> event at the window): %.3f ms median of %d\n", median(loop),
                        int(loop.size()));
            std::printf("bare parts: call message %.3f ms + XTEST motion %.3f ms = %.3f ms\n", median(channel),
                        median(injection), bareSum);
            std::printf("input loop / bare parts: %.2f\n", bareSum > 0 ? median(loop) / bareSum : 0.0);
            std::printf("full loop (click -> repaint -> decoded at the peer): %.1f ms median of %d\n", median(full),
                        int(full.size()));
        } else {
            std::fprintf(stderr, "An awaited event did not come\n");
        }
        session.close();
        waitFor([&] { return !session.hasCall(); });
    }
    display.destroy(window);
    XCloseDisplay(xtest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    radov::RADov::instance()->deinititialize();
    testsupport::restoreDefaultBackends();
    return status;
}
