#include "tests/support/Waits.h"

#include <QEventLoop>
#include <QTimer>

namespace testsupport {

bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    // The answer is the last look's: a condition may consume what it looks at (take the
    // events received so far), so it is not looked at again once it held.
    bool held = false;
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(1);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (!done())
            return;
        held = true;
        look.stop();
        limit.stop();
        loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        look.stop();
        held = done();
        loop.quit();
    });
    look.start();
    limit.start(timeoutMs);
    loop.exec();
    return held;
}

} // namespace testsupport
