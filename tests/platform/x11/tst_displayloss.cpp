#include "platform/x11/DisplayLoss.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/Waits.h"

#include <QCoreApplication>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <dlfcn.h>
#include <unistd.h>

// X11 headers last: they define macros (Bool, None, Status) that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xlibint.h>

// When the X server goes away, Xlib ends the process from whichever thread finds out,
// unless told otherwise. Each case runs in a child of this program (the loss is for
// good, process-wide), under an X server of the child's own that it stops.

namespace {

std::atomic<int> g_told{0};

void countLoss()
{
    ++g_told;
}

// The child: starts a server, loses it under a connection marked to survive (made and
// used on this thread) or under one nobody marked (made and used on another thread),
// and says what happened.
int loseTheServer(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool marked = qstrcmp(argv[2], "marked") == 0;
    testsupport::ServerProcess xserver;
    QByteArray number;
    xserver.setLineHandler([&number](const QByteArray &line) {
        if (number.isEmpty())
            number = line.trimmed();
    });
    CHECK(xserver.start(QStringLiteral("Xvfb"), QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")},
                        [&number] { return !number.isEmpty(); }, testsupport::kEventTimeoutMs));
    const QByteArray name = ":" + number;
    platform::x11::installLossHandler(countLoss);

    if (qstrcmp(argv[2], "written") == 0) {
        // XCB writes once it has seen the socket writable; the server may end in between.
        Display *display = XOpenDisplay(name.constData());
        CHECK(display);
        platform::x11::surviveLoss(display);
        xserver.stop();
        const ssize_t written = ::write(ConnectionNumber(display), "\0\0\1\0", 4);
        std::printf("write %d%s\n", int(written), written < 0 && errno == EPIPE ? " EPIPE" : "");
        XSync(display, False);
    } else if (marked) {
        Display *display = XOpenDisplay(name.constData());
        CHECK(display);
        platform::x11::surviveLoss(display);
        const Window root = DefaultRootWindow(display);
        xserver.stop();
        // Fails against the dead server, and comes back.
        XSync(display, False);
        // Looked up as a library the program loads finds it (the OpenGL driver asks its
        // window's size so), with what a stack may hold in the answer's place.
        using GetGeometry = Status (*)(Display *, Drawable, Window *, int *, int *, unsigned int *,
                                       unsigned int *, unsigned int *, unsigned int *);
        const auto getGeometry = reinterpret_cast<GetGeometry>(dlsym(RTLD_DEFAULT, "XGetGeometry"));
        CHECK(getGeometry);
        Window answeredRoot = 0xdeadbeef;
        int x = 0x7eadbeef, y = 0x7eadbeef;
        unsigned int width = 0xdeadbeef, height = 0xdeadbeef, border = 0xdeadbeef, depth = 0xdeadbeef;
        const Status status = getGeometry(display, root, &answeredRoot, &x, &y, &width, &height, &border, &depth);
        std::printf("geometry %d: %lu %d %d %u %u %u %u\n", int(status), answeredRoot, x, y, width, height, border,
                    depth);
        // A reply waited for as the OpenGL driver waits (it reads the reply's length and
        // counts whatever the wait's status), into what a stack may hold.
        using Reply = Status (*)(Display *, xReply *, int, Bool);
        const auto waitForReply = reinterpret_cast<Reply>(dlsym(RTLD_DEFAULT, "_XReply"));
        CHECK(waitForReply);
        xReply answer;
        std::memset(&answer, 0xbe, sizeof answer);
        LockDisplay(display);
        const Status replied = waitForReply(display, &answer, 0, False);
        UnlockDisplay(display);
        std::printf("reply %d: type %d length %u\n", int(replied), int(answer.generic.type),
                    unsigned(answer.generic.length));
        XCloseDisplay(display);
    } else {
        std::atomic<bool> opened{false};
        std::thread user([&name, &opened] {
            Display *display = XOpenDisplay(name.constData());
            opened = display != nullptr;
            while (g_told == 0 && display) {
                XSync(display, False);
                std::this_thread::yield();
            }
        });
        user.detach();
        CHECK(testsupport::runUntil([&opened] { return opened.load(); }));
        xserver.stop();
        CHECK(testsupport::runUntil([] { return g_told > 0; }));
    }
    std::printf("lost %d told %d\n", int(platform::x11::displayLost()), g_told.load());
    std::fflush(stdout);
    // The other thread stays where the loss stopped it.
    ::_exit(0);
}

} // namespace

class TestDisplayLoss : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The process goes on: a marked connection's call fails and returns; a thread on an
    // unmarked one waits for the process's end instead of ending it. Either way the loss
    // is told once.
    void processGoesOn_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QByteArray>("said");
        // A query the dead server left unanswered fails, its answer all zeros; a reply it
        // did not bring reads as an error (type 0) of no length.
        QTest::newRow("marked, on this thread")
            << "marked" << QByteArray("geometry 0: 0 0 0 0 0 0 0\nreply 0: type 0 length 0\nlost 1 told 1");
        QTest::newRow("unmarked, on another thread") << "unmarked" << QByteArray("lost 1 told 1");
        // What XCB writes after the server went fails; the next call finds the loss.
        QTest::newRow("written after the server went") << "written" << QByteArray("write -1 EPIPE\nlost 1 told 1");
    }

    void processGoesOn()
    {
        QFETCH(QString, connection);
        QFETCH(QByteArray, said);
        const testsupport::ChildRun run = testsupport::runThisProgram({QStringLiteral("--lose"), connection});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out.trimmed(), said);
        QVERIFY2(!run.err.contains("X connection to"), run.err.constData());
    }
};

int main(int argc, char *argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--lose") == 0)
        return loseTheServer(argc, argv);
    QCoreApplication app(argc, argv);
    TestDisplayLoss test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displayloss.moc"
