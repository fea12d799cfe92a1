#include "tests/support/Waits.h"

#include <QQueue>
#include <QTimer>
#include <QtTest>

class tst_Waits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runUntilAnswersWithTheLastLook_data();
    void runUntilAnswersWithTheLastLook();
};

// A condition that consumes what it looks at (it pops a queue, as a test takes the
// events received so far) holds only at the one look that finds its item: the wait must
// answer with that look and not look again.
void tst_Waits::runUntilAnswersWithTheLastLook_data()
{
    QTest::addColumn<bool>("queuedBefore");
    QTest::addColumn<bool>("postedInLoop");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("held");

    QTest::newRow("held at the first look") << true << false << testsupport::kEventTimeoutMs << true;
    QTest::newRow("held in the loop") << false << true << testsupport::kEventTimeoutMs << true;
    QTest::newRow("never held") << false << false << 50 << false;
}

void tst_Waits::runUntilAnswersWithTheLastLook()
{
    QFETCH(bool, queuedBefore);
    QFETCH(bool, postedInLoop);
    QFETCH(int, timeoutMs);
    QFETCH(bool, held);

    QQueue<int> queue;
    if (queuedBefore)
        queue.enqueue(1);
    if (postedInLoop)
        QTimer::singleShot(0, this, [&queue] { queue.enqueue(1); });
    int looks = 0;
    bool lastLook = false;
    const bool answer = testsupport::runUntil(
        [&] {
            ++looks;
            lastLook = !queue.isEmpty() && queue.dequeue() == 1;
            return lastLook;
        },
        timeoutMs);

    QCOMPARE(answer, held);
    QCOMPARE(answer, lastLook);
    QVERIFY(queue.isEmpty());
    if (queuedBefore)
        QCOMPARE(looks, 1);
}

QTEST_GUILESS_MAIN(tst_Waits)
#include "tst_waits.moc"
