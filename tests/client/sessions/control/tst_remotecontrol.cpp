// Remote control of the receiver's screen: the manager's status machine (acceptance,
// screen source and minimum wait in any order; finishes, removals, end requests), its
// gesture recognition and the packets that leave (as the data channel carries them),
// and the controller that completes terminal statuses and reports connected control to
// analytics (the real analytics manager, storing into a data folder of the test's own).

#include "client/analytics/AnalyticsManager.h"
#include "client/config/Globals.h"
#include "client/sessions/Session.h"
#include "client/sessions/control/RemoteControlController.h"
#include "client/sessions/control/RemoteControlManager.h"
#include "client/sessions/control/RemoteControlSignaling.h"
#include "client/sessions/remotecontrol/RemoteControlPacket.h"
#include "client/sessions/remoteinput/DataChannelMessage.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"

#include <QSharedPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

using corvane::Session;
using namespace corvane::remotecontrol;

namespace {

// Stands in for the signalling connection and notes the requests in order. The session argument is
// ignored, so tests see which requests went out and when, not for whom.
class RecordingSignaling : public RemoteControlSignaling
{
public:
    QStringList sent;
    void sendBeginRemoteControl(const Session *) override { sent.append(QStringLiteral("begin")); }
    void sendEndRemoteControl(const Session *) override { sent.append(QStringLiteral("end")); }
};

// The local session, keeping each packet as the data channel would carry it.
class LocalSession : public Session
{
public:
    // Encoded on arrival, so the tests compare the final bytes and need not keep the packet
    // objects alive.
    QList<QByteArray> packets;
    void onRemoteControlPacket(const RemoteControlPacket &packet) override
    {
        packets.append(corvane::datachannel::encodeRemoteControlPacket(packet));
    }
};

QString typeName(int type)
{
    static const QMap<int, QString> names{{1, "click"},       {2, "double-click"}, {3, "right-release"},
                                          {6, "key"},         {9, "wheel-up"},     {10, "wheel-down"},
                                          {11, "drag-start"}, {13, "drag-end"},    {14, "move"},
                                          {17, "soft-key"}};
    // A type without a name appears as its number, which keeps an unexpected packet readable in a
    // failed comparison.
    return names.value(type, QString::number(type));
}

// "drag-end 1,2 3,4", "key 67 up", "soft-key 01".
QString describe(const QByteArray &data)
{
    // The type is the fifth byte of a 30-byte header, and the payload follows the header. The
    // click spelled out in clickBytes shows the whole layout.
    const int type = quint8(data.at(4));
    RemoteControlPacket packet{RemoteControlEventType(type)};
    // Rebuilds a packet around the received payload, so that the product's own readPoints decodes
    // the coordinates.
    packet.setPayload(data.mid(30));
    QStringList words{typeName(type)};
    if (type == EventTypeKeyboard) {
        // Keyboard packets carry the key code as a little-endian 32-bit number at offset 21 and a
        // non-zero byte at offset 25 for a release. The typed text is the payload, shown in hex.
        words << QString::number(qFromLittleEndian<qint32>(data.constData() + 21))
              << (data.at(25) ? QStringLiteral("up") : QStringLiteral("down")) << packet.payload().toHex();
    } else if (type == EventTypeSoftKey) {
        words << packet.payload().toHex();
    } else {
        for (const QPointF &point : packet.readPoints())
            words << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    }
    // An empty payload leaves an empty last word; trimming turns "key 67 up " into "key 67 up".
    return words.join(QLatin1Char(' ')).trimmed();
}

} // namespace

class TestRemoteControl : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    LocalSession *m_session = nullptr;
    RecordingSignaling m_signaling;
    // Shared because the controller takes the manager as a QSharedPointer. The session and the
    // controller are plain pointers that init creates and cleanup deletes.
    QSharedPointer<RemoteControlManager> m_manager;
    RemoteControlController *m_controller = nullptr;
    // The statuses seen through the controller since the list was last cleared, including those
    // that last only for a moment before Idle.
    QList<int> m_reported;

    // Finds the manager's timers by object name. An unknown name gives null, which letFire would
    // dereference, so a renamed timer has to be renamed here too.
    QTimer *timer(const char *name) const { return m_manager->findChild<QTimer *>(QLatin1String(name)); }

    // Waits for a timer that runs to fire (nothing when it does not run).
    void letFire(const char *name)
    {
        // Spins the event loop until the timer has stopped. On a timeout the macro records the
        // failure and returns from this helper only, so the calling test goes on.
        QTimer *running = timer(name);
        QTRY_VERIFY_WITH_TIMEOUT(!running->isActive(), testsupport::kEventTimeoutMs);
    }

    void connectControl()
    {
        // Brings control up by the normal path: request, acceptance, screen source, and then the
        // minimum wait, the last condition still open.
        m_controller->begin();
        m_manager->beginRequestAccepted(true);
        Q_EMIT m_session->sourceAdded(QStringLiteral("screenAD"));
        letFire("minimumWaitTimer");
        QCOMPARE(m_manager->status(), RemoteControlManager::ControlConnected);
        // Packets are refused until a frame size is known, so one is supplied here; it also
        // appears in the header of the packets sent.
        m_controller->resolutionChangedEvent(QSizeF(1920, 1080));
        // Forgets the traffic of connecting, so that a test sees only what its own steps cause.
        m_reported.clear();
        m_signaling.sent.clear();
    }

    // One step of a timeline: "press L 1,2", "release R 1,2", "move 1,2", "wait drag",
    // "wait click", "wheel 0,120", "key 0x41 a up", "soft 1", or a status event.
    void run(const QString &step)
    {
        // Steps with arguments are recognised by their first word, the others by their full text.
        // That keeps "wait", "wait drag" and "wait click" apart, as well as "source" and "source
        // removed".
        const QStringList words = step.split(QLatin1Char(' '));
        const auto point = [](const QString &text) {
            const QStringList xy = text.split(QLatin1Char(','));
            return QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
        };
        const QString verb = words.value(0);
        if (verb == QLatin1String("press") || verb == QLatin1String("release")) {
            // L stands for button 1; anything else is sent as button 2.
            const int button = words.value(1) == QLatin1String("L") ? 1 : 2;
            if (verb == QLatin1String("press"))
                m_controller->mousePressedEvent(point(words.value(2)), button);
            else
                m_controller->mouseReleasedEvent(point(words.value(2)), button);
        } else if (verb == QLatin1String("move")) {
            m_controller->mousePositionChangedEvent(0, point(words.value(1)));
        } else if (step == QLatin1String("wait drag")) {
            letFire("dragStartTimer");
        } else if (step == QLatin1String("wait click")) {
            letFire("singleClickTimer");
        } else if (verb == QLatin1String("wheel")) {
            m_controller->mouseWheelEvent(point(words.value(1)));
        } else if (verb == QLatin1String("key")) {
            // Base 0 makes toInt honour the 0x prefix, so "0x41" is read as 65.
            m_controller->keyboardActionEvent(words.value(1).toInt(nullptr, 0), words.value(2),
                                              words.value(3) == QLatin1String("up"));
        } else if (verb == QLatin1String("soft")) {
            m_controller->softKeysActionEvent(words.value(1).toInt());
        } else if (step == QLatin1String("begin")) {
            m_controller->begin();
        } else if (step == QLatin1String("end")) {
            m_controller->end();
        } else if (step == QLatin1String("accept") || step == QLatin1String("deny")) {
            m_manager->beginRequestAccepted(step == QLatin1String("accept"));
        } else if (step == QLatin1String("source")) {
            Q_EMIT m_session->sourceAdded(QStringLiteral("screenAD"));
        } else if (step == QLatin1String("source removed")) {
            // Names a different source from the one added above; the tables expect the removal of
            // this one to end control as well.
            Q_EMIT m_session->sourceRemoved(QStringLiteral("camera"));
        } else if (step == QLatin1String("wait")) {
            letFire("minimumWaitTimer");
        } else if (verb == QLatin1String("finish")) {
            m_manager->controlFinished(words.value(1).toInt());
        } else if (step == QLatin1String("session closes")) {
            m_session->close();
        } else if (step == QLatin1String("teacher inactive")) {
            m_session->setTeacherStatus(Session::TeacherStatusInactive);
        } else if (step == QLatin1String("disallow")) {
            m_manager->setAllowed(false);
        } else {
            // Catches a misspelt step, which would otherwise do nothing. It fails the test but
            // returns only from this helper.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Comes before the first use of Globals, so that settings and stored events go to the
        // temporary home.
        configtest::usePrivateLocations(m_home.path());
        corvane::Globals::instance();
    }

    void init()
    {
        // Each test gets a new session, already connected, before a manager sees it.
        m_session = new LocalSession;
        m_session->setStatus(Session::SessionConnecting);
        m_session->setStatus(Session::SessionConnected);
        m_signaling.sent.clear();
        m_manager.reset(new RemoteControlManager);
        m_manager->setSessionSignaling(&m_signaling);
        // The allowance must be set before the teacher becomes active, because a change of
        // allowance takes effect only with the next change of teacher status. In the opposite
        // order control would stay disabled.
        m_manager->setAllowed(true);
        m_manager->setSession(m_session);
        m_session->setTeacherStatus(Session::TeacherStatusActive);
        // Shortened from 3000 ms to keep the tests quick. The click and drag timers keep their
        // real intervals.
        timer("minimumWaitTimer")->setInterval(20);
        m_controller = new RemoteControlController;
        m_controller->setRemoteControlManager(m_manager);
        m_reported.clear();
        // Reads the status while the signal is being delivered. A terminal status gives way to
        // Idle within the same call, so a later look would miss it.
        connect(m_controller, &RemoteControlController::remoteControlStatusChanged, this,
                [this] { m_reported.append(m_controller->remoteControlStatus()); });
    }

    void cleanup()
    {
        // Taken down from the outside in: the controller first, then the manager it uses, and last
        // the session, to which the manager was given a plain pointer.
        delete m_controller;
        m_manager.reset();
        delete m_session;
    }

    void defaults()
    {
        // A manager of its own, because init has already shortened a timer of the shared one.
        RemoteControlManager manager;
        QCOMPARE(manager.status(), RemoteControlManager::Idle);
        QVERIFY(!manager.enabled());
        const QMap<QString, int> intervals{{"minimumWaitTimer", 3000}, {"singleClickTimer", 200}, {"dragStartTimer", 100}};
        for (auto it = intervals.cbegin(); it != intervals.cend(); ++it) {
            auto *timer = manager.findChild<QTimer *>(it.key());
            QVERIFY(timer && timer->isSingleShot());
            QCOMPARE(timer->interval(), it.value());
        }
    }

    void statuses_data()
    {
        // Each row lists the steps for run, the statuses the controller should report in order,
        // and the requests that should leave.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QStringList>("sent");
        using M = RemoteControlManager;
        const QList<int> connected{M::RequestBegin, M::ControlConnected};
        const QStringList begin{"begin"};
        // Three conditions must be met before control counts as connected. All six orders are
        // tried, and each must give the same two statuses and a single begin request.
        for (const QStringList &order : QList<QStringList>{{"accept", "source", "wait"},
                                                          {"accept", "wait", "source"},
                                                          {"source", "accept", "wait"},
                                                          {"source", "wait", "accept"},
                                                          {"wait", "accept", "source"},
                                                          {"wait", "source", "accept"}})
            QTest::newRow(qPrintable(order.join(", "))) << (QStringList{"begin"} + order) << connected << begin;
        // No step here runs the event loop, so even the shortened 20 ms timer cannot fire before
        // the comparison.
        QTest::newRow("no minimum wait yet") << QStringList{"begin", "accept", "source"} << QList<int>{M::RequestBegin}
                                             << begin;
        // A source that arrives while idle is not remembered for the next request, so control
        // stays at RequestBegin although the other two conditions are met.
        QTest::newRow("source before the request") << QStringList{"source", "begin", "accept", "wait"}
                                                   << QList<int>{M::RequestBegin} << begin;
        QTest::newRow("denied") << QStringList{"begin", "deny"} << QList<int>{M::RequestBegin, M::RequestDenied, M::Idle}
                                << begin;
        // The second begin is ignored: no new status and no second request.
        QTest::newRow("begin twice") << QStringList{"begin", "begin"} << QList<int>{M::RequestBegin} << begin;
        QTest::newRow("acceptance while idle") << QStringList{"accept"} << QList<int>{} << QStringList{};
        // The same finish code means different things by state: 3 during a request is an Issue,
        // while 3 once connected is a normal Ended. While idle, as a later row shows with code 0,
        // a finish is ignored.
        QTest::newRow("finished during the request")
            << QStringList{"begin", "finish 3"} << QList<int>{M::RequestBegin, M::Issue, M::Idle} << begin;
        QTest::newRow("finished while connected") << QStringList{"begin", "accept", "source", "wait", "finish 3"}
                                                  << (connected + QList<int>{M::Ended, M::Idle}) << begin;
        // Code 0 while connected gives Stopped, and after the return to Idle an end request
        // follows, hence the second pair of statuses and the "end". Code 3 in the row above sends
        // none.
        QTest::newRow("stopped while connected")
            << QStringList{"begin", "accept", "source", "wait", "finish 0"}
            << (connected + QList<int>{M::Stopped, M::Idle, M::RequestEnd, M::Idle}) << QStringList{"begin", "end"};
        QTest::newRow("finished while idle") << QStringList{"finish 0"} << QList<int>{} << QStringList{};
        QTest::newRow("ended by the user") << QStringList{"begin", "accept", "source", "wait", "end"}
                                           << (connected + QList<int>{M::RequestEnd, M::Idle})
                                           << QStringList{"begin", "end"};
        // Answers that come after the end must not revive the request; the last three steps add
        // neither a status nor a request.
        QTest::newRow("ended during the request") << QStringList{"begin", "end", "accept", "source", "wait"}
                                                  << QList<int>{M::RequestBegin, M::RequestEnd, M::Idle}
                                                  << QStringList{"begin", "end"};
        QTest::newRow("a source removed") << QStringList{"begin", "accept", "source", "wait", "source removed"}
                                          << (connected + QList<int>{M::Disconnected, M::Idle}) << begin;
        // The removal is reported even when no control was running.
        QTest::newRow("a source removed while idle") << QStringList{"source removed"}
                                                     << QList<int>{M::Disconnected, M::Idle} << QStringList{};
        // Closing passes through Disconnecting and Disconnected, each reported.
        QTest::newRow("session closes")
            << QStringList{"begin", "session closes"}
            << QList<int>{M::RequestBegin, M::Disconnected, M::Idle, M::Disconnected, M::Idle} << begin;
        // Losing the active teacher sends an end request even though none was begun.
        QTest::newRow("teacher no longer active") << QStringList{"teacher inactive"}
                                                  << QList<int>{M::RequestEnd, M::Idle} << QStringList{"end"};
        // With control disabled, begin reports an Issue and sends nothing. The end that follows
        // adds nothing either, so the only "end" comes from the change of teacher.
        QTest::newRow("begin once no longer active") << QStringList{"teacher inactive", "begin", "end"}
                                                     << QList<int>{M::RequestEnd, M::Idle, M::Issue, M::Idle}
                                                     << QStringList{"end"};
        // Control was enabled in init, so the new allowance alone does not yet stop this request.
        QTest::newRow("allowance counts from the next teacher change")
            << QStringList{"disallow", "begin"} << QList<int>{M::RequestBegin} << begin;
    }

    void statuses()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, reported);
        QFETCH(QStringList, sent);
        for (const QString &step : steps)
            run(step);
        QCOMPARE(m_reported, reported);
        QCOMPARE(m_signaling.sent, sent);
    }

    void beginWithoutSignalling()
    {
        // Without a signalling object the request cannot leave, so begin reports an Issue and goes
        // straight back to Idle.
        m_manager->setSessionSignaling(nullptr);
        m_controller->begin();
        QCOMPARE(m_reported, (QList<int>{RemoteControlManager::Issue, RemoteControlManager::Idle}));
    }

    void gestures_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("packets");
        // A click leaves only when the single-click timer has run out, since until then a second
        // press could make it a double click. That is why the row ends by waiting.
        QTest::newRow("click") << QStringList{"press L 10,20", "release L 10,20", "wait click"}
                               << QStringList{"click 10,20"};
        // The click is sent where the button was released, not where it was pressed.
        QTest::newRow("click after a move") << QStringList{"press L 10,20", "move 11,22", "release L 11,22", "wait click"}
                                            << QStringList{"move 11,22", "click 11,22"};
        // The two clicks merge into one packet at the first position, 10,20, although the second
        // landed on 12,24. Waiting for the timer shows that no single click follows.
        QTest::newRow("double click")
            << QStringList{"press L 10,20", "release L 10,20", "press L 12,24", "release L 12,24", "wait click"}
            << QStringList{"double-click 10,20"};
        // Holding long enough announces a drag, but a release without movement after that
        // announcement still ends as a click and not as a drag-end.
        QTest::newRow("held without moving") << QStringList{"press L 10,20", "wait drag", "release L 10,20", "wait click"}
                                             << QStringList{"drag-start 10,20", "click 10,20"};
        // Moves are sent as they happen and also collected: the closing packet repeats the whole
        // path from the press at 10,20 to the release at 70,80.
        QTest::newRow("drag") << QStringList{"press L 10,20", "wait drag", "move 30,40", "move 50,60", "release L 70,80"}
                              << QStringList{"drag-start 10,20", "move 30,40", "move 50,60",
                                             "drag-end 10,20 30,40 50,60 70,80"};
        // Points passed before the drag timer fires go into the drag-start packet. Nothing moves
        // afterwards, so the release counts as a click at 30,40.
        QTest::newRow("moved before the drag started")
            << QStringList{"press L 10,20", "move 30,40", "wait drag", "release L 30,40", "wait click"}
            << QStringList{"move 30,40", "drag-start 10,20 30,40", "click 30,40"};
        // The path starts afresh with the press, so 1,2 and 3,4 leave as plain moves but are
        // missing from the drag-start.
        QTest::newRow("hovering is not part of the path")
            << QStringList{"move 1,2", "move 3,4", "press L 10,20", "wait drag", "release L 10,20", "wait click"}
            << QStringList{"move 1,2", "move 3,4", "drag-start 10,20", "click 10,20"};
        // The right button needs no timer; its packet leaves with the release.
        QTest::newRow("right click") << QStringList{"press R 10,20", "release R 10,20"}
                                     << QStringList{"right-release 10,20"};
        QTest::newRow("right release after a move") << QStringList{"press R 10,20", "move 15,25", "release R 15,25"}
                                                    << QStringList{"move 15,25", "right-release 15,25"};
        // A right release counts only at the last known position. No move announced 11,20, so it
        // is dropped, while the row above did announce 15,25.
        QTest::newRow("right release elsewhere") << QStringList{"press R 10,20", "release R 11,20"} << QStringList{};
        QTest::newRow("wheel sideways") << QStringList{"wheel 120,0"} << QStringList{};
        QTest::newRow("wheel up") << QStringList{"wheel 0,120"} << QStringList{"wheel-up"};
        // One wheel event gives one packet, whatever its size: -240 is not split in two. Only the
        // sign of the vertical part picks the direction.
        QTest::newRow("wheel down") << QStringList{"wheel 0,-240"} << QStringList{"wheel-down"};
        // Only the release is sent. A printable key travels as text with key code 0; 61 is the hex
        // code of the letter a.
        QTest::newRow("key a") << QStringList{"key 0x41 a down", "key 0x41 a up"} << QStringList{"key 0 up 61"};
        // Backspace takes the other way: it is translated to key code 67 and has no text, even
        // though the event carried one.
        QTest::newRow("backspace") << QStringList{"key 0x01000003 \b up"} << QStringList{"key 67 up"};
        QTest::newRow("soft key") << QStringList{"soft 1"} << QStringList{"soft-key 01"};
    }

    void gestures()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, packets);
        connectControl();
        for (const QString &step : steps)
            run(step);
        QStringList seen;
        for (const QByteArray &packet : m_session->packets)
            seen.append(describe(packet));
        QCOMPARE(seen, packets);
    }

    void clickBytes()
    {
        connectControl();
        run("press L 640.7,360.2");
        run("release L 640.7,360.2");
        run("wait click");
        QCOMPARE(m_session->packets.size(), 1);
        // In order: four leading bytes, type 01, width 1920 (8007) and height 1080 (3804) as
        // 64-bit numbers, the 32-bit key code, the key action, the payload length 16 (10), then
        // the point. All numbers are little-endian, and coordinates lose their fraction: 640.7
        // becomes 640 (8002) and 360.2 becomes 360 (6801).
        const QByteArray expected = QByteArray::fromHex("07000000 01 8007000000000000 3804000000000000 00000000 00 "
                                                        "10000000 8002000000000000 6801000000000000");
        QCOMPARE(m_session->packets.constFirst().toHex(' '), expected.toHex(' '));
    }

    void packetsRefused_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QSizeF>("frame");
        QTest::newRow("not connected") << false << QSizeF(1920, 1080);
        QTest::newRow("no frame size") << true << QSizeF(0, 0);
    }

    void packetsRefused()
    {
        QFETCH(bool, connected);
        QFETCH(QSizeF, frame);
        if (connected)
            connectControl();
        // Applied after connecting, so that the second row replaces the valid size set by
        // connectControl with an empty one.
        m_controller->resolutionChangedEvent(frame);
        testsupport::MessageLog log;
        log.start();
        run("press L 10,20");
        run("release L 10,20");
        run("wait click");
        run("wheel 0,120");
        log.stop();
        QVERIFY(m_session->packets.isEmpty());
        // One warning for the click and one for the wheel. The press and the release add none,
        // because the click is not sent until its timer fires.
        QCOMPARE(log.warnings().size(), 2);
        for (const QString &text : testsupport::MessageLog::withoutSignature(log.warnings()))
            QCOMPARE(text, QStringLiteral("Can't send packet, invalid video resolution or control not yet enabled"));
    }

    // Each terminal status reaches QML once and is followed by Idle before the call that
    // caused it returns.
    void terminalStatusCompletedInOneCall()
    {
        m_controller->begin();
        m_reported.clear();
        m_manager->beginRequestAccepted(false);
        QCOMPARE(m_reported, (QList<int>{RemoteControlManager::RequestDenied, RemoteControlManager::Idle}));
        QCOMPARE(m_controller->remoteControlStatus(), RemoteControlManager::Idle);
    }

    void joinReportedOncePerConnection()
    {
        // Events from earlier tests share the same store, so only the increase is compared.
        const int before = analyticstest::storedEventNames().count(QStringLiteral("join-remote-control"));
        connectControl();
        run("end");
        connectControl();
        // A repeated acceptance while connected must not count as another join: two connections
        // give exactly two events.
        m_manager->beginRequestAccepted(true);
        QTRY_COMPARE(analyticstest::storedEventNames().count(QStringLiteral("join-remote-control")), before + 2);
    }

    void rebinding()
    {
        QSharedPointer<RemoteControlManager> second(new RemoteControlManager);
        // The second manager has neither signalling nor a session, which is why the begin below
        // ends in an Issue and then Idle.
        m_controller->setRemoteControlManager(second);
        // The first manager no longer hears the controller, nor the controller it.
        m_controller->begin();
        QCOMPARE(m_manager->status(), RemoteControlManager::Idle);
        QCOMPARE(second->status(), RemoteControlManager::Idle);
        QCOMPARE(m_reported, (QList<int>{RemoteControlManager::Issue, RemoteControlManager::Idle}));
        m_reported.clear();
        run("source removed");
        QVERIFY(m_reported.isEmpty());
        // The first manager stays at Disconnected, because it is the controller that leads a
        // terminal status back to Idle and it no longer listens here.
        QCOMPARE(m_manager->status(), RemoteControlManager::Disconnected);

        // With no manager at all, begin does nothing and reports nothing.
        QSharedPointer<RemoteControlManager> none;
        m_controller->setRemoteControlManager(none);
        m_controller->begin();
        QCOMPARE(second->status(), RemoteControlManager::Idle);
        QVERIFY(m_reported.isEmpty());
    }

    void sessionReplaced()
    {
        LocalSession other;
        m_manager->setSession(&other);
        // Comes from the old session, which the manager must have stopped listening to when the
        // other one was set.
        run("source removed");
        QVERIFY(m_reported.isEmpty());
        // Detached while the local session still exists, since it is destroyed before the manager,
        // which lives until cleanup.
        m_manager->setSession(nullptr);
        Q_EMIT other.sourceRemoved(QStringLiteral("screenAD"));
        QVERIFY(m_reported.isEmpty());
        // Neither the exchange nor the removal of the session withdraws the permission given in
        // init.
        QVERIFY(m_manager->enabled());
    }
};

// No window is needed, but the timers rely on the event loop of the application object that this
// macro creates.
QTEST_GUILESS_MAIN(TestRemoteControl)
#include "tst_remotecontrol.moc"
