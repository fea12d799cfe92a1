// Remote pointer input injected with XTEST into an Xvfb screen of two RandR monitors
// side by side ("LEFT" and "RIGHT", 2560 by 1440 each): where positions land, which X
// buttons are pressed and released, wheel clicks, the click count of quick presses, and
// that input never leaves the shared monitor. A window over the whole screen records
// the events; each step ends with a move to a sentinel position, so that what came
// before it is all the step posted.

#include "client/sessions/remoteinput/SystemCursor.h"
#include "client/sessions/remoteinput/X11SystemCursor.h"
#include "tests/support/Waits.h"
#include "tests/support/x11/TestDisplay.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <limits>
#include <memory>
#include <vector>

using corvane::DataChannelMouseEvent;
using corvane::DataChannelTouchEvent;
using corvane::DataChannelWheelEvent;
using corvane::systemcursor::SystemCursor;
using corvane::systemcursor::X11SystemCursor;
using testsupport::PointerEvent;

// addColumn and QFETCH pass values by metatype, so the event type is declared here, at global
// scope, before a table uses it.
Q_DECLARE_METATYPE(PointerEvent)

namespace {

// Passed both as the size of the picture and as that of the screen where a test wants no scaling,
// so positions come through unchanged.
const QSize kMonitor(2560, 1440);

// A Qt-side mouse event at a position of the shared monitor (equal sizes).
struct Step
{
    // The Qt button that changed, 0 for a plain move. Together with the mask below it tells the
    // kind of event: {1, 1} is a left press, {1, 0} a left release, {0, 1} a move with left held.
    qint32 button;
    qint32 buttons;
    QPoint position;
};

// Takes the X button number, not Qt's: 1 left, 2 middle, 3 right, 4 and 5 the wheel. The position
// counts from the root window's corner, so it runs over both monitors.
PointerEvent press(unsigned int button, QPoint at)
{
    return {PointerEvent::Press, button, at};
}

PointerEvent release(unsigned int button, QPoint at)
{
    return {PointerEvent::Release, button, at};
}

// Motions carry button 0. settle() finds its sentinel by comparing with such an event, so the
// position has to match to the pixel.
PointerEvent motion(QPoint at)
{
    return {PointerEvent::Motion, 0, at};
}

} // namespace

// Lets a list of steps be a table column. It stands after the unnamed namespace because the macro
// has to be used at global scope.
Q_DECLARE_METATYPE(Step)

class TestX11SystemCursor : public QObject
{
    Q_OBJECT

private:
    // One display serves all the test functions, so pointer position and held buttons carry over
    // from one to the next. That is why several tests settle() before their first step.
    testsupport::TestDisplay m_display;
    int m_left = 0;
    int m_right = 0;
    // The clock the cursors read. It stands still unless a test moves it, so click counting does
    // not depend on how fast the test runs.
    qint64 m_now = 1000000;
    // Counts on across the tests, so two sentinels in a row differ and a late motion of one is not
    // taken for the next.
    int m_sentinels = 0;

    // The callback reads m_now when the cursor asks, not when it is made, so a test can move time
    // between two presses. It captures this, so a cursor must not outlive the test object.
    std::unique_ptr<X11SystemCursor> newCursor()
    {
        return std::make_unique<X11SystemCursor>([this] { return m_now; });
    }

    // Moves to a fresh sentinel position on the right monitor and returns every event
    // before the sentinel's motion (presses and releases only, unless motions is set).
    QList<PointerEvent> settle(X11SystemCursor &cursor, bool motions = false)
    {
        // x runs from 2000 to 2399 and repeats after 400 calls. The first sentinel is local (2001,
        // 1400), root (4561, 1400). No table expects a motion at y 1400, which would be mistaken
        // for the end of the step.
        const QPoint local(2000 + (++m_sentinels % 400), 1400);
        const QPoint root = local + QPoint(2560, 0);
        // Button 0 with an empty mask moves the pointer without a click. It goes through the
        // cursor under test, so it queues behind what that cursor has posted.
        cursor.treatMouseEvent({true, 0, 0, false, 0, local.x(), local.y()}, kMonitor, kMonitor, m_right);
        QList<PointerEvent> events;
        QElapsedTimer timer;
        timer.start();
        // Events arrive some time after the call, perhaps in several batches, so they are gathered
        // until the sentinel shows up or time runs out.
        while (timer.elapsed() < testsupport::kEventTimeoutMs) {
            events += m_display.takePointerEvents();
            const int sentinel = events.indexOf(motion(root));
            if (sentinel >= 0) {
                events = events.mid(0, sentinel);
                // Button and wheel tests list clicks alone; the motions that bring the pointer to
                // each click would otherwise break the comparison.
                if (!motions)
                    events.erase(std::remove_if(events.begin(), events.end(),
                                                [](const PointerEvent &e) { return e.type == PointerEvent::Motion; }),
                                 events.end());
                return events;
            }
            QThread::msleep(2);
        }
        // On a timeout the result is a motion with button 99, which no table expects. An empty
        // list would let the tests that expect no events pass.
        qWarning() << "no sentinel motion at" << root;
        return {{PointerEvent::Motion, 99, {}}};
    }

private Q_SLOTS:
    // Qt Test runs no test function if this one fails, so the others may rely on both monitor ids
    // and on the watched window.
    void initTestCase()
    {
        QVERIFY(m_display.isOpen());
        m_left = m_display.addMonitor(QStringLiteral("LEFT"), QRect(QPoint(0, 0), kMonitor));
        // Starts where the left monitor ends, so a root x is the local x plus 2560.
        m_right = m_display.addMonitor(QStringLiteral("RIGHT"), QRect(QPoint(2560, 0), kMonitor));
        const unsigned long window = m_display.createWindow(QRect(0, 0, 5120, 1440), 0x202020, {}, true);
        m_display.watchPointer(window);
    }

    void createGivesTheX11Cursor()
    {
        // The pointer from create() is taken over here; the cast gives null for a cursor of
        // another class.
        std::unique_ptr<SystemCursor> cursor(SystemCursor::create());
        QVERIFY(dynamic_cast<X11SystemCursor *>(cursor.get()));
    }

    // Each axis is scaled by itself as position * screen / scaled: 640 * 2560 / 1280 is 1280, and
    // 640 * 2560 / 1281 is 1279.0008, expected as 1279.
    void scaling_data()
    {
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("doubled") << QSize(1280, 720) << kMonitor << QPoint(640, 360) << QPoint(1280, 720) << false;
        QTest::newRow("truncated") << QSize(1281, 720) << kMonitor << QPoint(640, 360) << QPoint(1279, 720) << false;
        QTest::newRow("equal sizes") << kMonitor << kMonitor << QPoint(17, 33) << QPoint(17, 33) << false;
        QTest::newRow("equal widths") << QSize(2560, 720) << kMonitor << QPoint(99, 100) << QPoint(99, 200) << false;
        QTest::newRow("negative x") << kMonitor << kMonitor << QPoint(-1, 5) << QPoint() << true;
        // x alone would give 10, but one negative coordinate drops the whole position.
        QTest::newRow("negative after scaling") << QSize(1280, 720) << kMonitor << QPoint(5, -1) << QPoint() << true;
        // A width of 0 would be a divisor of 0.
        QTest::newRow("empty picture") << QSize(0, 720) << kMonitor << QPoint(5, 5) << QPoint() << true;
        // x would be 5000 * 1000000 = 5000000000, above the 2147483647 an int holds; y, at
        // 5000000, would fit.
        QTest::newRow("beyond 32 bits") << QSize(1, 1) << QSize(1000000, 1000000) << QPoint(5000, 5) << QPoint()
                                        << true;
    }

    void scaling()
    {
        QFETCH(QSize, scaled);
        QFETCH(QSize, screen);
        QFETCH(QPoint, position);
        QFETCH(QPoint, expected);
        QFETCH(bool, dropped);
        const std::optional<QPoint> result = SystemCursor::scaledPosition(position.x(), position.y(), scaled, screen);
        // A dropped position comes back as an empty optional. The QPoint() in those rows just
        // fills the column and is not compared.
        QCOMPARE(!result, dropped);
        if (result)
            QCOMPARE(*result, expected);
    }

    void landing_data()
    {
        QTest::addColumn<QSize>("scaled");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<PointerEvent>>("expected");
        QTest::newRow("left monitor, scaled") << QSize(1280, 720) << QPoint(640, 360) << "LEFT" << true
                                              << QList<PointerEvent>{motion({1280, 720})};
        QTest::newRow("left monitor, truncated") << QSize(1281, 720) << QPoint(640, 360) << "LEFT" << true
                                                 << QList<PointerEvent>{motion({1279, 720})};
        // 640 scales to 1280, then the monitor's origin is added: 1280 + 2560 = 3840.
        QTest::newRow("right monitor's origin added") << QSize(1280, 720) << QPoint(640, 360) << "RIGHT" << true
                                                      << QList<PointerEvent>{motion({3840, 720})};
        QTest::newRow("last pixel") << kMonitor << QPoint(2559, 1439) << "LEFT" << true
                                    << QList<PointerEvent>{motion({2559, 1439})};
        QTest::newRow("x -1") << kMonitor << QPoint(-1, 100) << "LEFT" << true << QList<PointerEvent>{};
        QTest::newRow("not accepted") << kMonitor << QPoint(100, 100) << "LEFT" << false << QList<PointerEvent>{};
        // Remote input stays on the shared screen.
        QTest::newRow("right of the shared monitor") << kMonitor << QPoint(2560, 100) << "LEFT" << true
                                                     << QList<PointerEvent>{};
        // y 1440 is one past the last row, 1439. In the case above, x 2560 on LEFT would as a root
        // position be the first column of RIGHT, so a missing bound would show as a motion there.
        QTest::newRow("below the shared monitor") << kMonitor << QPoint(100, 1440) << "RIGHT" << true
                                                  << QList<PointerEvent>{};
        QTest::newRow("no such monitor") << kMonitor << QPoint(100, 100) << "NONE" << true << QList<PointerEvent>{};
    }

    void landing()
    {
        QFETCH(QSize, scaled);
        QFETCH(QPoint, position);
        QFETCH(QString, monitor);
        QFETCH(bool, accepted);
        QFETCH(QList<PointerEvent>, expected);
        // A name other than LEFT and RIGHT becomes 12345, which stands for an id no monitor has.
        const int id = monitor == QLatin1String("LEFT") ? m_left : monitor == QLatin1String("RIGHT") ? m_right : 12345;
        const auto cursor = newCursor();
        // Clears away earlier events and parks the pointer on a sentinel, so the tested position
        // is a real move.
        settle(*cursor);
        cursor->treatMouseEvent({accepted, 0, 0, false, 0, position.x(), position.y()}, scaled, kMonitor, id);
        QCOMPARE(settle(*cursor, true), expected);
        // Wheels go through the same mapping.
        cursor->treatWheelEvent({accepted, 0, 0, 0, 0, 0, 0, position.x(), position.y()}, scaled, kMonitor, id);
        // The angles are 0, so the wheel event moves the pointer without a click and the same list
        // fits. The settle() before it has moved the pointer away again.
        QCOMPARE(settle(*cursor, true), expected);
    }

    // Qt and X number the buttons differently: Qt's right button 2 is X button 3, and Qt's middle
    // button 4 is X button 2.
    void buttons_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<PointerEvent>>("expected");
        const QPoint a(100, 200), b(300, 400);
        // The move with left held posts no click, and the release lands at b, where the release
        // event is, not where the press was.
        QTest::newRow("left") << QList<Step>{{1, 1, a}, {0, 1, b}, {1, 0, b}}
                              << QList<PointerEvent>{press(1, a), release(1, b)};
        QTest::newRow("right") << QList<Step>{{2, 2, a}, {2, 0, b}} << QList<PointerEvent>{press(3, a), release(3, b)};
        QTest::newRow("middle") << QList<Step>{{4, 4, a}, {4, 0, a}}
                                << QList<PointerEvent>{press(2, a), release(2, a)};
        // A left event while the right button is held is a release, and no left press
        // was posted to end.
        QTest::newRow("left while right held") << QList<Step>{{2, 2, a}, {1, 3, a}, {2, 0, a}}
                                               << QList<PointerEvent>{press(3, a), release(3, a)};
        QTest::newRow("left release without press") << QList<Step>{{1, 0, a}} << QList<PointerEvent>{};
        // 3 is left and right together as Qt bits, not a single button, so nothing is pressed.
        QTest::newRow("button 3") << QList<Step>{{3, 3, a}} << QList<PointerEvent>{};
    }

    void buttons()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QList<PointerEvent>, expected);
        const auto cursor = newCursor();
        settle(*cursor);
        for (const Step &step : steps) {
            cursor->treatMouseEvent({true, step.button, step.buttons, false, 0, step.position.x(), step.position.y()},
                                    kMonitor, kMonitor, m_left);
        }
        QCOMPARE(settle(*cursor), expected);
        // Checked for each row, as the X server would keep a button left down into the next test.
        QVERIFY(!cursor->leftButtonDown() && !cursor->rightButtonDown() && !cursor->middleButtonDown());
    }

    void wheel_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QList<PointerEvent>>("expected");
        // wheel() sends local (440, 50) on the right monitor: 440 + 2560 = 3000.
        const QPoint at(3000, 50);
        QTest::newRow("up 120") << QPoint(0, 120) << QList<PointerEvent>{press(4, at), release(4, at)};
        // One click is 120 units, so -240 is two, each a press and release of X button 5. Upward
        // clicks use button 4.
        QTest::newRow("down 240")
            << QPoint(0, -240) << QList<PointerEvent>{press(5, at), release(5, at), press(5, at), release(5, at)};
        QTest::newRow("up 11") << QPoint(0, 11) << QList<PointerEvent>{};
        QTest::newRow("horizontal") << QPoint(120, 0) << QList<PointerEvent>{};
        // A peer's angle is cut to what a wheel gives in one event.
        const auto capped = [at](unsigned int button) {
            QList<PointerEvent> clicks;
            for (int i = 0; i < X11SystemCursor::kMaxWheelClicks; ++i)
                clicks << press(button, at) << release(button, at);
            return clicks;
        };
        QTest::newRow("up at the cap") << QPoint(0, 120 * X11SystemCursor::kMaxWheelClicks) << capped(4);
        // Uncut, this would be 2147483647 / 120, about 17.9 million clicks.
        QTest::newRow("up 2^31-1") << QPoint(0, std::numeric_limits<qint32>::max()) << capped(4);
        // -2^31 has no positive counterpart in 32 bits, so its size cannot be had by plain
        // negation.
        QTest::newRow("down -2^31") << QPoint(0, std::numeric_limits<qint32>::min()) << capped(5);
    }

    void wheel()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(QList<PointerEvent>, expected);
        const auto cursor = newCursor();
        settle(*cursor);
        QElapsedTimer timer;
        timer.start();
        cursor->treatWheelEvent({true, angleDelta.x(), angleDelta.y(), 0, 0, 0, 0, 440, 50}, kMonitor, kMonitor,
                                m_right);
        // Times the call alone, before settle() starts its own wait, so posting far too many
        // clicks fails here.
        QVERIFY2(timer.elapsed() < testsupport::kEventTimeoutMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(settle(*cursor), expected);
    }

    // Every session has a cursor: they share one X connection, opened by the first
    // cursor that injects and closed with the last one.
    void oneConnectionForAllCursors()
    {
        // The count takes in sockets the process already holds, such as the display's, so the
        // checks compare differences. The cursors of other tests were locals and are gone by now.
        const int before = testsupport::openSocketCount();
        std::vector<std::unique_ptr<X11SystemCursor>> cursors;
        for (int i = 0; i < 300; ++i)
            cursors.push_back(newCursor());
        QCOMPARE(testsupport::openSocketCount(), before);
        QList<PointerEvent> moves;
        for (int i = 0; i < int(cursors.size()); ++i) {
            cursors.at(std::size_t(i))->treatMouseEvent({true, 0, 0, false, 0, 10 + i, 20}, kMonitor, kMonitor, m_left);
            moves << motion({10 + i, 20});
        }
        QCOMPARE(testsupport::openSocketCount(), before + 1);
        // The positions differ and go out over one connection, so the motions arrive in the order
        // of the calls. This has to come before clear(), since settle() needs a living cursor.
        QCOMPARE(settle(*cursors.back(), true), moves);
        cursors.clear();
        QCOMPARE(testsupport::openSocketCount(), before);
    }

    // X has no click count; presses are posted alike and the count is kept.
    void clickCount()
    {
        const auto cursor = newCursor();
        const QPoint at(50, 60);
        // The gaps are 300, 500, 501 and 399. A gap of 500 still raises the count to 3, while 501
        // starts again at 1.
        const QList<qint64> pressTimes{0, 300, 800, 1301, 1700};
        const QList<int> counts{1, 2, 3, 1, 2};
        QList<int> seen;
        const qint64 start = m_now;
        for (const qint64 time : pressTimes) {
            m_now = start + time;
            cursor->treatMouseEvent({true, 1, 1, false, 0, at.x(), at.y()}, kMonitor, kMonitor, m_left);
            // Read between press and release, so it is the count of the press just posted.
            seen.append(cursor->clickState());
            cursor->treatMouseEvent({true, 1, 0, false, 0, at.x(), at.y()}, kMonitor, kMonitor, m_left);
        }
        QCOMPARE(seen, counts);
        QList<PointerEvent> expected;
        for (int i = 0; i < pressTimes.size(); ++i)
            expected << press(1, at) << release(1, at);
        QCOMPARE(settle(*cursor), expected);
    }

    void touchDoesNothing()
    {
        const auto cursor = newCursor();
        settle(*cursor);
        cursor->treatTouchEvent(DataChannelTouchEvent{}, QSize(1920, 1080), m_left);
        // Motions are kept here, so even a bare move would fail the test.
        QCOMPARE(settle(*cursor, true), QList<PointerEvent>{});
    }
};

QTEST_GUILESS_MAIN(TestX11SystemCursor)
#include "tst_x11systemcursor.moc"
