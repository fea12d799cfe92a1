// Start-up of the program against a bare Qt Quick program that shows a window like its
// first one (bench_startup_bare), under a private Xvfb: the time from starting the
// process to its first window being mapped and to the first picture drawn into it (the
// first change to the window after which it no longer shows one plain colour), and,
// 5 s after the start, the resident memory (VmRSS), the proportional set size (Pss of
// smaps_rollup) and the number of shared libraries mapped. Beside the time to the window,
// the CPU time its main thread had run by then and the time it waited for a core: on a
// shared machine the wall time swings with the load, the work done much less. The two programs start
// alternately (which goes first swaps each round), each with a fresh QML cache (an empty
// cache folder) and with a warm one (the folder its previous run filled); each has a
// private home of its own that outlives the runs, as a user's does.
//
//   bench_startup [--rounds N] [--settle-ms MS] [--program PATH] [--bare PATH]
//
// Run it inside the private network namespace (tests/support/netns-run.sh) so that the
// program's service look-ups stay on the machine.

#include "ProgramProcess.h"
#include "bench/Figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

using namespace benchprocess;

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 768;

struct Sample
{
    bool ok = false;
    double mappedMs = 0;
    double drawnMs = 0;
    double mainCpuMs = 0;
    double mainWaitMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
    int libraries = 0;
};

// The private X server: started with -displayfd, which writes the display number once
// the server accepts clients, and with a black root, so that a window mapped before its
// first picture reads as one colour.
class Xvfb
{
public:
    bool start()
    {
        m_process.setProgram(QStringLiteral("Xvfb"));
        m_process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-br")});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return false;
        }
        m_display = QLatin1Char(':') + QString::fromLatin1(m_process.readLine().trimmed());
        return m_display.size() > 1;
    }

    ~Xvfb()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(10000);
        }
    }

    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// A window whose content is not yet read is taken for not drawn: X errors (the window
// gone between its damage and the read) must not end the bench.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// Whether the window shows a picture: three rows across it (a quarter, half and three
// quarters down) hold more than one colour. A window only mapped, or only cleared, shows
// one; the first window of either program, a panel beside a picture, shows many.
bool showsPicture(Display *display, Window window)
{
    for (const int y : {kWindowHeight / 4, kWindowHeight / 2, kWindowHeight * 3 / 4}) {
        XImage *row = XGetImage(display, window, 0, y, kWindowWidth, 1, AllPlanes, ZPixmap);
        if (!row)
            return false;
        const unsigned long first = XGetPixel(row, 0, 0);
        bool differs = false;
        for (int x = 1; x < kWindowWidth && !differs; ++x)
            differs = XGetPixel(row, x, 0) != first;
        XDestroyImage(row);
        if (differs)
            return true;
    }
    return false;
}

// The main thread's time on a core and waiting for one (schedstat, in ns).
void mainThreadTimes(qint64 pid, Sample &sample)
{
    const QList<QByteArray> fields = readProcFile(pid, "schedstat").simplified().split(' ');
    if (fields.size() < 2)
        return;
    sample.mainCpuMs = fields.at(0).toDouble() / 1e6;
    sample.mainWaitMs = fields.at(1).toDouble() / 1e6;
}

class Bench
{
public:
    Bench(Display *display, const QString &xDisplay, const QString &home, int settleMs)
        : m_display(display)
        , m_xDisplay(xDisplay)
        , m_home(home)
        , m_settleMs(settleMs)
    {
        XSetErrorHandler(ignoreXError);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        int error = 0;
        m_hasDamage = XDamageQueryExtension(m_display, &m_damageEvent, &error);
        XSync(m_display, False);
    }

    // One start of program: the sample, and the process stopped again. cache is the QML
    // cache folder the run uses.
    Sample run(const QString &program, const QStringList &arguments, const QString &name, const QString &cache)
    {
        drain();
        const QString home = m_home + QLatin1Char('/') + name;
        QProcessEnvironment environment = privateHomeEnvironment(home, cache);
        environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(home + QStringLiteral("/stderr.log"));
        process.setProgram(program);
        process.setArguments(arguments);

        Sample sample;
        QElapsedTimer clock;
        clock.start();
        process.start();
        if (!process.waitForStarted(10000)) {
            std::fprintf(stderr, "%s did not start\n", qPrintable(program));
            return sample;
        }
        Window window = None;
        Damage damage = None;
        // Only the started program makes windows on this server: its first mapped
        // top-level is the one timed.
        while (clock.elapsed() < 60000 && process.state() == QProcess::Running) {
            if (!waitForEvent(100))
                continue;
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && window == None && !event.xmap.override_redirect) {
                sample.mappedMs = clock.nsecsElapsed() / 1e6;
                mainThreadTimes(process.processId(), sample);
                window = event.xmap.window;
                // Both programs' windows are 1280 by 768; any other (a "already running"
                // alert) is not the start measured.
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.width != kWindowWidth
                    || attributes.height != kWindowHeight) {
                    std::fprintf(stderr, "%s mapped a window of another size first\n", qPrintable(program));
                    stop(process);
                    return sample;
                }
                if (!m_hasDamage)
                    break;
                damage = XDamageCreate(m_display, window, XDamageReportNonEmpty);
                XSync(m_display, False);
            } else if (m_hasDamage && event.type == m_damageEvent + XDamageNotify
                       && reinterpret_cast<XDamageNotifyEvent &>(event).drawable == window) {
                // The map itself damages the window; the picture is the first change
                // after which the window shows more than one colour. The damage is
                // cleared first so that the next change is reported again.
                const double damagedMs = clock.nsecsElapsed() / 1e6;
                XDamageSubtract(m_display, damage, None, None);
                if (showsPicture(m_display, window)) {
                    sample.drawnMs = damagedMs;
                    break;
                }
            }
        }
        if (damage != None)
            XDamageDestroy(m_display, damage);
        XSync(m_display, False);
        if (window == None || process.state() != QProcess::Running) {
            std::fprintf(stderr, "%s showed no window (see %s/stderr.log)\n", qPrintable(program), qPrintable(home));
            stop(process);
            return sample;
        }
        // A window that never showed a picture is a failed start, not a time of 0.
        if (m_hasDamage && sample.drawnMs == 0) {
            std::fprintf(stderr, "%s showed no picture (see %s/stderr.log)\n", qPrintable(program), qPrintable(home));
            stop(process);
            return sample;
        }
        // Memory is read at a fixed time after the start, as a user would look.
        const qint64 rest = m_settleMs - clock.elapsed();
        if (rest > 0)
            QThread::msleep(static_cast<unsigned long>(rest));
        const qint64 pid = process.processId();
        sample.rssMiB = residentMiB(pid);
        sample.pssMiB = proportionalMiB(pid);
        sample.libraries = sharedLibraryCount(pid);
        sample.ok = process.state() == QProcess::Running;
        stop(process);
        return sample;
    }

private:
    bool waitForEvent(int timeoutMs)
    {
        if (XPending(m_display))
            return true;
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        return ::poll(&fd, 1, timeoutMs) > 0 && XPending(m_display);
    }

    void drain()
    {
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    Display *m_display;
    QString m_xDisplay;
    QString m_home;
    int m_settleMs;
    bool m_hasDamage = false;
    int m_damageEvent = 0;
};

struct Series
{
    std::vector<double> mapped, drawn, mainCpu, mainWait, rss, pss, libraries;
    int failed = 0;

    void add(const Sample &sample)
    {
        if (!sample.ok) {
            ++failed;
            return;
        }
        mapped.push_back(sample.mappedMs);
        drawn.push_back(sample.drawnMs);
        mainCpu.push_back(sample.mainCpuMs);
        mainWait.push_back(sample.mainWaitMs);
        rss.push_back(sample.rssMiB);
        pss.push_back(sample.pssMiB);
        libraries.push_back(sample.libraries);
    }
};

// A killed program leaves its single-instance block behind; its next start would clear
// it, and so does this, so that nothing of the bench outlives it.
void releaseInstanceBlock(const QString &program)
{
    QFile config(QFileInfo(program).dir().filePath(QStringLiteral("assets/config.json")));
    if (!config.open(QIODevice::ReadOnly))
        return;
    const auto match = QRegularExpression(QStringLiteral("\"appName\"\\s*:\\s*\"([^\"]*)\""))
                           .match(QString::fromUtf8(config.readAll()));
    if (!match.hasMatch())
        return;
    QSharedMemory block(match.captured(1) + QLatin1Char('-') + QString::number(::getuid()));
    if (block.attach())
        block.detach();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString program = QStringLiteral(VELMORA_PROGRAM);
    QString bare = QStringLiteral(VELMORA_BARE_PROGRAM);
    int rounds = 5;
    int settleMs = 5000;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString &option = arguments.at(i);
        if (option == QLatin1String("--rounds"))
            rounds = arguments.at(i + 1).toInt();
        else if (option == QLatin1String("--settle-ms"))
            settleMs = arguments.at(i + 1).toInt();
        else if (option == QLatin1String("--program"))
            program = arguments.at(i + 1);
        else if (option == QLatin1String("--bare"))
            bare = arguments.at(i + 1);
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(option));
            return 2;
        }
    }
    const QString assets = QFileInfo(program).dir().filePath(QStringLiteral("assets"));

    Xvfb xvfb;
    if (!xvfb.start()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    Display *display = XOpenDisplay(qPrintable(xvfb.display()));
    if (!display) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(xvfb.display()));
        return 1;
    }
    QTemporaryDir home;
    Bench bench(display, xvfb.display(), home.path(), settleMs);

    struct Subject
    {
        const char *label;
        QString program;
        QStringList arguments;
        QString name;
        Series fresh, warm;
    };
    Subject subjects[2] = {{"program", program, {}, QStringLiteral("program"), {}, {}},
                           {"bare", bare, {assets}, QStringLiteral("bare"), {}, {}}};

    std::printf("bench_startup: %d rounds, memory %d ms after the start; load average %s\n", rounds, settleMs,
                benchfigures::loadAverage().c_str());
    // One untimed start each: the private homes hold what a first start writes, and the
    // warm caches are filled.
    for (Subject &subject : subjects) {
        const QString warmCache = home.filePath(subject.name + QStringLiteral("-warm-cache"));
        if (!bench.run(subject.program, subject.arguments, subject.name, warmCache).ok) {
            std::fprintf(stderr, "the %s's first start failed\n", subject.label);
            return 1;
        }
    }
    int freshRun = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            Subject &subject = subjects[(round + turn) % 2];
            const QString freshCache = home.filePath(QStringLiteral("fresh-cache-%1").arg(++freshRun));
            const Sample fresh = bench.run(subject.program, subject.arguments, subject.name, freshCache);
            subject.fresh.add(fresh);
            QDir(freshCache).removeRecursively();
            const Sample warm = bench.run(subject.program, subject.arguments, subject.name,
                                          home.filePath(subject.name + QStringLiteral("-warm-cache")));
            subject.warm.add(warm);
            std::printf("round %d %-7s fresh: mapped %7.1f ms drawn %7.1f ms (main thread %6.1f ms, waited %6.1f ms) "
                        "| warm: mapped %7.1f ms drawn %7.1f ms (main thread %6.1f ms, waited %6.1f ms) "
                        "| RSS %6.1f MiB PSS %6.1f MiB, %d libraries\n",
                        round + 1, subject.label, fresh.mappedMs, fresh.drawnMs, fresh.mainCpuMs, fresh.mainWaitMs,
                        warm.mappedMs, warm.drawnMs, warm.mainCpuMs, warm.mainWaitMs, warm.rssMiB, warm.pssMiB,
                        warm.libraries);
            std::fflush(stdout);
        }
    }
    releaseInstanceBlock(program);
    XCloseDisplay(display);

    const Subject &p = subjects[0];
    const Subject &b = subjects[1];
    if (p.fresh.failed || p.warm.failed || b.fresh.failed || b.warm.failed)
        std::printf("failed runs: program %d, bare %d\n", p.fresh.failed + p.warm.failed,
                    b.fresh.failed + b.warm.failed);
    const auto line = [](const QByteArray &what, const std::vector<double> &mine, const std::vector<double> &theirs,
                         const char *unit) {
        const double a = median(mine);
        const double c = median(theirs);
        std::printf("%-42s program %8.1f %s  bare %8.1f %s  ratio %5.2fx\n", what.constData(), a, unit, c, unit,
                    c > 0 ? a / c : 0.0);
    };
    std::printf("medians; load average %s\n", benchfigures::loadAverage().c_str());
    line("first window mapped, fresh cache", p.fresh.mapped, b.fresh.mapped, "ms");
    line("first window mapped, warm cache", p.warm.mapped, b.warm.mapped, "ms");
    line("first picture drawn, fresh cache", p.fresh.drawn, b.fresh.drawn, "ms");
    line("first picture drawn, warm cache", p.warm.drawn, b.warm.drawn, "ms");
    line("main thread on a core to the window, fresh", p.fresh.mainCpu, b.fresh.mainCpu, "ms");
    line("main thread on a core to the window, warm", p.warm.mainCpu, b.warm.mainCpu, "ms");
    line("main thread waiting for a core, fresh", p.fresh.mainWait, b.fresh.mainWait, "ms");
    line("main thread waiting for a core, warm", p.warm.mainWait, b.warm.mainWait, "ms");
    std::vector<double> programRss = p.fresh.rss, bareRss = b.fresh.rss;
    programRss.insert(programRss.end(), p.warm.rss.begin(), p.warm.rss.end());
    bareRss.insert(bareRss.end(), b.warm.rss.begin(), b.warm.rss.end());
    std::vector<double> programPss = p.fresh.pss, barePss = b.fresh.pss;
    programPss.insert(programPss.end(), p.warm.pss.begin(), p.warm.pss.end());
    barePss.insert(barePss.end(), b.warm.pss.begin(), b.warm.pss.end());
    const QByteArray settle = QByteArray::number(settleMs / 1000.0);
    line("resident memory (VmRSS) after " + settle + " s", programRss, bareRss, "MiB");
    line("proportional set (Pss) after " + settle + " s", programPss, barePss, "MiB");
    line("shared libraries mapped", p.warm.libraries, b.warm.libraries, "   ");
    return 0;
}
