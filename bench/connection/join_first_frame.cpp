// The time from a join over the LAN WebSocket (connectWithID with the receiver's 10-digit
// id) to the first frame of the receiver's presenter track in a video item, against the
// scripted receiver, as a ratio over a bare connect of two library peers in the same
// process (offer to the data channels of both ends open), measured in the same run.
// Prints both medians and their ratio. Under Xvfb, in the test network namespace:
//
//   tests/support/netns-run.sh tests/support/with-xvfb.sh build/bench/bin/bench_join_first_frame [rounds]
//
// (5 rounds unless given). The receiver listens at 127.0.0.14:8443.

#include "avcore/KUQTSurfaceItem.h"
#include "client/config/Globals.h"
#include "client/connection/Connection.h"
#include "client/sessions/Session.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/Waits.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/LinkedPeers.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "api/data_channel_interface.h"

using corvane::client::Connection;
using testsupport::runUntil;
using testsupport::ScriptedReceiver;

namespace {

constexpr int kWaitMs = 120000;
const QHostAddress kAddress(QStringLiteral("127.0.0.14"));

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool isOpen(const rtc::scoped_refptr<webrtc::DataChannelInterface> &channel)
{
    return channel && channel->state() == webrtc::DataChannelInterface::kOpen;
}

// Seconds from connectWithID to the first frame the item shows, or a negative value.
double joinRound(Connection &connection, avcore::KUQTSurfaceItem &item)
{
    ScriptedReceiver receiver;
    receiver.callTracks.append(ScriptedReceiver::Track{radov::TrackConfig::SCREEN_AD_TRACK_STR});
    if (!receiver.listenOnLan(kAddress))
        return -1;
    QElapsedTimer clock;
    std::atomic<qint64> shown{-1};
    QObject context;
    // The item takes the receiver's track as soon as the local session has it.
    QObject::connect(&connection, &Connection::sessionChanged, &context, [&] {
        corvane::Session *session = connection.session();
        if (!session)
            return;
        QObject::connect(session, &corvane::Session::sourceAdded, &context, [&item, session](const QString &label) {
            if (label == QLatin1String("screenAD"))
                item.setSource(session->getSource(label));
        });
    });
    // Timed on the thread that hands the item the frame, not when the main loop hears of it.
    QObject::connect(
        &item, &avcore::KUQTSurfaceItem::frameSizeChanged, &context,
        [&] {
            qint64 none = -1;
            if (!item.frameSize().isEmpty())
                shown.compare_exchange_strong(none, clock.nsecsElapsed());
        },
        Qt::DirectConnection);
    clock.start();
    connection.connectWithID(ScriptedReceiver::lanMeetingId(kAddress));
    const bool drawn = runUntil([&] { return shown >= 0; }, kWaitMs);
    QObject::disconnect(&item, nullptr, &context, nullptr);
    item.setSource(nullptr);
    // The next round's first frame changes the size again.
    item.flush();
    connection.disconnectMeeting();
    const bool left = QTest::qWaitFor([&] { return connection.status() == Connection::Idle; }, kWaitMs)
        && receiver.waitForClosedLinks(1, kWaitMs);
    return drawn && left ? shown / 1e9 : -1;
}

// Seconds from the offer of one library peer to the data channels of both ends open.
double bareRound()
{
    auto peers = std::make_unique<testsupport::LinkedPeers>();
    QElapsedTimer clock;
    qint64 open = -1;
    clock.start();
    peers->offerer.call();
    // The library tells no Qt object when a channel opens: looked at every millisecond.
    const bool ok = runUntil(
        [&] {
            if (open < 0 && isOpen(peers->offerer.dataChannel()) && isOpen(peers->answerer.dataChannel()))
                open = clock.nsecsElapsed();
            return open >= 0;
        },
        kWaitMs);
    peers.reset();
    return ok ? open / 1e9 : -1;
}

} // namespace

// Leak checking is for the tests.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

int main(int argc, char **argv)
{
    QTemporaryDir home;
    configtest::usePrivateLocations(home.path());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Bench"));
    QCoreApplication::setApplicationName(QStringLiteral("join-first-frame"));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The debug lines of a join would cost more than what is measured. The client's
    // logger takes Qt's messages when it starts, so it starts first.
    corvane::Globals::instance();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    configtest::ResourceFolder resources;
    resources.use();
    configtest::openMachineStore();
    testsupport::useTestBackends();
    radov::RADov::instance()->initialize();
    if (!radov::WebRTCCore::instance()->isInitialized()) {
        std::fprintf(stderr, "The WebRTC core did not start\n");
        return 1;
    }
    // A loaded machine may take longer than the 500 ms a receiver is given.
    corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kWaitMs);

    std::vector<double> joins;
    std::vector<double> bare;
    {
        Connection connection;
        QQuickWindow window;
        window.resize(320, 240);
        auto *item = new avcore::KUQTSurfaceItem(window.contentItem());
        item->setSize(QSizeF(320, 240));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kWaitMs)) {
            std::fprintf(stderr, "The window was not shown\n");
            return 1;
        }
        // One join first, not counted: the first capture and codec set-up of the process.
        if (joinRound(connection, *item) < 0 || bareRound() < 0) {
            std::fprintf(stderr, "The warm-up round failed\n");
            return 1;
        }
        for (int round = 0; round < rounds; ++round) {
            joins.push_back(joinRound(connection, *item));
            bare.push_back(bareRound());
            if (joins.back() < 0 || bare.back() < 0) {
                std::fprintf(stderr, "Round %d failed\n", round + 1);
                return 1;
            }
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    radov::RADov::instance()->deinititialize();

    const double join = median(joins);
    const double peers = median(bare);
    std::printf("join to first remote frame over the LAN WebSocket, median of %d rounds\n", rounds);
    std::printf("  connectWithID to the first frame in a video item: %8.3f s\n", join);
    std::printf("  bare library connect (offer to both channels open): %6.3f s\n", peers);
    std::printf("  ratio join / bare:                                %8.2f\n", join / peers);
    return 0;
}
