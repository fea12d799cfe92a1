// The time from a join over the LAN WebSocket (connectWithID with the receiver's 10-digit
// id) to the first frame of the receiver's presenter track in a video item, against the
// scripted receiver, as a ratio over the bare libraries doing the join's work in the same
// process (bare_join.h: a secure WebSocket with the receiver's certificate carrying the
// offer, the answer and the candidates between two peer connections of the library's
// own API, one video track, to its first decoded frame), the two alternating round by
// round. Prints both medians and their ratio, and the time from connectWithID to the link's
// first message ("local-subscription") on a first link to the receiver (no certificate
// pinned) and on a link to a pinned one. Every join runs under the program's own time
// limit of a link attempt; those that miss the meeting are counted (the exit status is
// 1 then). Under Xvfb, in the test network namespace:
//
//   tests/support/netns-run.sh tests/support/with-xvfb.sh build/bench/bin/bench_join_first_frame [rounds]
//
// (5 rounds of two joins unless given). The receiver listens at 127.0.0.14:8443.

#include "avcore/KUQTSurfaceItem.h"
#include "bench/Figures.h"
#include "bench/connection/bare_join.h"
#include "client/config/Globals.h"
#include "client/connection/Connection.h"
#include "client/sessions/Session.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/Waits.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>


using corvane::client::Connection;
using testsupport::runUntil;
using testsupport::ScriptedReceiver;

namespace {

using benchfigures::median;

constexpr int kWaitMs = 120000;
const QHostAddress kAddress(QStringLiteral("127.0.0.14"));

// Seconds from connectWithID to the receiver's "local-subscription" (the first message of
// the link, once the client trusts it) and to the first frame the item shows; negative
// when the join did not get there.
struct Join
{
    double subscription = -1;
    double frame = -1;
};

Join joinRound(Connection &connection, avcore::KUQTSurfaceItem &item, bool firstLink)
{
    // A first link to the receiver: no certificate pinned for its address yet.
    if (firstLink)
        QSettings().remove(corvane::LocalClientMessenger::RECEIVER_CERTIFICATES_GROUP);
    ScriptedReceiver receiver;
    receiver.callTracks.append(ScriptedReceiver::Track{radov::TrackConfig::SCREEN_AD_TRACK_STR});
    if (!receiver.listenOnLan(kAddress))
        return {};
    QElapsedTimer clock;
    std::atomic<qint64> shown{-1};
    qint64 subscribed = -1;
    QObject context;
    QObject::connect(&receiver, &ScriptedReceiver::messageReceived, &context, [&](const QJsonObject &message) {
        if (subscribed < 0 && message.value(QLatin1String("subject")).toString() == QLatin1String("local-subscription"))
            subscribed = clock.nsecsElapsed();
    });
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
    bool refused = false;
    QObject::connect(&connection, &Connection::connectionError, &context, [&refused] { refused = true; });
    clock.start();
    connection.connectWithID(ScriptedReceiver::lanMeetingId(kAddress));
    const bool drawn = runUntil([&] { return shown >= 0 || refused; }, kWaitMs) && !refused;
    QObject::disconnect(&item, nullptr, &context, nullptr);
    item.setSource(nullptr);
    // The next round's first frame changes the size again.
    item.flush();
    connection.disconnectMeeting();
    const bool left = QTest::qWaitFor([&] { return connection.status() == Connection::Idle; }, kWaitMs)
        && (refused || receiver.waitForClosedLinks(1, kWaitMs));
    if (!drawn || !left)
        return {};
    return {subscribed / 1e9, shown / 1e9};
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
    // The program's own time limit of a link attempt: a join that misses it on a loaded
    // machine is counted as one that did not reach the meeting.
    std::vector<double> joins;
    std::vector<double> firstSubscriptions;
    std::vector<double> pinnedSubscriptions;
    std::vector<double> bare;
    int missed = 0;
    {
        // Made after the core, which starts the library's TLS, and gone before it stops.
        benchjoin::BareJoin bareJoin;
        if (!bareJoin.isReady()) {
            std::fprintf(stderr, "The bare library's factory did not start\n");
            return 1;
        }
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
        // One of each first, not counted: the first capture and codec set-up of the process.
        if (joinRound(connection, *item, true).frame < 0 || bareJoin.round(kAddress, kWaitMs) < 0) {
            std::fprintf(stderr, "The warm-up round failed\n");
            return 1;
        }
        // Each round a join to the pinned receiver and a first link to it, and the bare
        // join, before them and after them in turn.
        const auto bareRound = [&](int round) {
            bare.push_back(bareJoin.round(kAddress, kWaitMs));
            if (bare.back() >= 0)
                return true;
            std::fprintf(stderr, "Round %d: the bare join did not get its first frame\n", round + 1);
            return false;
        };
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 1 && !bareRound(round))
                return 1;
            for (const bool firstLink : {false, true}) {
                const Join join = joinRound(connection, *item, firstLink);
                if (join.frame < 0) {
                    std::fprintf(stderr, "Round %d: a join did not reach the meeting\n", round + 1);
                    ++missed;
                    continue;
                }
                (firstLink ? firstSubscriptions : pinnedSubscriptions).push_back(join.subscription);
                if (!firstLink)
                    joins.push_back(join.frame);
            }
            if (round % 2 == 0 && !bareRound(round))
                return 1;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    radov::RADov::instance()->deinititialize();

    std::printf("joins over the LAN WebSocket, %d rounds\n", rounds);
    std::printf("  joins that reached the meeting:                   %d of %d\n", 2 * rounds - missed, 2 * rounds);
    if (joins.empty() || firstSubscriptions.empty() || pinnedSubscriptions.empty())
        return 1;
    const double join = median(joins);
    const double bareFrame = median(bare);
    std::printf("  connectWithID to \"local-subscription\", first link: %6.1f ms\n", median(firstSubscriptions) * 1e3);
    std::printf("  connectWithID to \"local-subscription\", pinned:     %6.1f ms\n", median(pinnedSubscriptions) * 1e3);
    std::printf("  connectWithID to the first frame in a video item: %8.3f s (pinned, median)\n", join);
    std::printf("  bare libraries, WebSocket open to the first frame: %8.3f s (pinned, median)\n", bareFrame);
    std::printf("  ratio join / bare:                                %8.2f\n", join / bareFrame);
    return missed == 0 ? 0 : 1;
}
