// The program as built, with work after main that never ends, for the test of the end's
// time limit, which must hold until the process is gone. VELMORA_TEST_HELD_END says
// where: "application" holds the application object's destructor (while the log still
// takes Qt's messages), "static" the destructor of a static object made once the event
// loop runs (after the application object, before the process dies of the signal).
// "loop" holds the event loop's return for 3 s instead, once the meeting is left, so
// that the time limit comes while main puts the sound output back (its end goes on).

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {

void holdForever()
{
    for (;;)
        ::pause();
}

struct HeldStatic
{
    ~HeldStatic() { holdForever(); }
};

void holdTheEnd()
{
    const QByteArray where = qgetenv("VELMORA_TEST_HELD_END");
    // Once the event loop runs, the program's start is done: its own post routines come
    // before this one, which therefore runs before them.
    QTimer::singleShot(0, [where] {
        if (where == "application") {
            qAddPostRoutine(holdForever);
        } else if (where == "static") {
            static HeldStatic held;
            Q_UNUSED(held);
        } else if (where == "loop") {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { QThread::msleep(3000); });
        } else {
            return;
        }
        qInfo().noquote() << "The test build holds the end in" << where;
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(holdTheEnd)
