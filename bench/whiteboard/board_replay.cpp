// A late joiner's board: N pen strokes of 31 points, received and kept by a session's
// whiteboard relay, replayed onto a canvas in a window, up to the first frame on screen.
// Against a bare program that keeps the same points as polylines, paints each stroke's
// curve once into an image of the board and shows it in a window. For each N it prints
//   - the memory the board holds per stroke: the process's resident size after the first
//     frame less what it was with the empty board on screen, divided by N (free heap
//     handed back to the system first, on both sides), of that what the relay's stored
//     JSON takes (measured before the replay), and the pictures of the board the raster
//     layer keeps (a constant, apart from the figure a stroke);
//   - the time from the replay's start to the first frame, against the bare painting and
//     its first frame;
// and the ratios, for each round and over the rounds. Each side runs in a process of its
// own, started by this program, the two alternating for each N in turn, the bare side
// first in every other round.
//
// Needs an X display; run under a private one, pinned to two cores:
//   taskset -c 0,1 tests/support/with-xvfb.sh build/bench/bin/bench_board_replay [counts] [rounds]
// (counts "1000,10000,50000" and 2 rounds by default).

#include "bench/whiteboard/BenchFigures.h"
#include "whiteboard/canvas/WhiteBoardManager.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/tools/PixelErasableImage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Leak checking is for the tests; the platform plug-in keeps its screen to the end.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

namespace {

using benchfigures::BOARD_HEIGHT;
using benchfigures::BOARD_WIDTH;
using benchfigures::strokePoints;
using benchfigures::trimmedResidentMiB;

// The processor time of this process (every thread, the scene graph's included): what the
// work costs, whatever else the machine runs.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The first frame of a large board may take minutes.
constexpr int FRAME_TIMEOUT_MS = 600000;
using benchfigures::frame;
using benchfigures::loadAverage;

// The canvas side: the strokes reach the relay as received strokes (no canvas attached),
// then the canvas is attached and the relay replays them.
int runCanvas(int count)
{
    QQuickWindow window;
    WhiteboardCanvas *canvas = benchfigures::boardIn(window, QSize(BOARD_WIDTH, BOARD_HEIGHT));
    window.show();
    frame(window, []() {}, FRAME_TIMEOUT_MS);
    frame(window, []() {}, FRAME_TIMEOUT_MS);
    const double empty = trimmedResidentMiB();

    corvane::WhiteBoardManager relay;
    const qint64 date = 1700000000000;
    for (int i = 0; i < count; ++i)
        relay.addReceivedShape(benchfigures::receivedStroke(strokePoints(i), date + i).get());
    const double stored = trimmedResidentMiB() - empty;
    QElapsedTimer timer;
    const double cpu = cpuMs();
    timer.start();
    relay.setWhiteboard(canvas);
    const double replay = timer.nsecsElapsed() / 1e6;
    const double replayCpu = cpuMs() - cpu;
    const double first = frame(window, []() {}, FRAME_TIMEOUT_MS);
    const double firstCpu = cpuMs() - cpu - replayCpu;
    const double held = trimmedResidentMiB() - empty;
    std::printf("canvas %d %.3f %.3f %.3f %.3f %d %.3f %.3f %.3f\n", count, replay, first, held, stored,
                canvas->getShapesNumber(), double(canvas->rasterLayer()->keptPictureBytes()) / (1024.0 * 1024.0),
                replayCpu, firstCpu);
    std::fflush(stdout);
    // For a heap profile of what the board holds: everything is left as it is.
    if (qEnvironmentVariableIsSet("BENCH_BOARD_KEEP"))
        _exit(0);
    relay.setWhiteboard(nullptr);
    delete canvas;
    return 0;
}

// The bare side: the same points kept as polylines, each stroke's curve (the same
// midpoint quadratics) painted once into the board's image by a painted item in a window,
// and shown.
int runBare(int count)
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(BOARD_WIDTH, BOARD_HEIGHT);
    auto *board = new benchfigures::BareBoard(window.contentItem());
    window.show();
    frame(window, []() {}, FRAME_TIMEOUT_MS);
    frame(window, []() {}, FRAME_TIMEOUT_MS);
    const double empty = trimmedResidentMiB();
    std::vector<std::vector<QPointF>> polylines;
    polylines.reserve(count);
    for (int i = 0; i < count; ++i)
        polylines.push_back(strokePoints(i));
    QElapsedTimer timer;
    const double cpu = cpuMs();
    timer.start();
    std::vector<benchfigures::BareBoard::Stroke> strokes;
    strokes.reserve(polylines.size());
    for (std::vector<QPointF> &points : polylines)
        strokes.push_back(benchfigures::BareBoard::strokeOf(std::move(points)));
    board->paintAll(std::move(strokes));
    const double painted = timer.nsecsElapsed() / 1e6;
    const double paintedCpu = cpuMs() - cpu;
    const double first = frame(window, []() {}, FRAME_TIMEOUT_MS);
    const double firstCpu = cpuMs() - cpu - paintedCpu;
    const double held = trimmedResidentMiB() - empty;
    std::printf("bare %d %.3f %.3f %.3f %.3f %d %.3f %.3f %.3f\n", count, painted, first, held, 0.0, board->strokes(),
                0.0, paintedCpu, firstCpu);
    delete board;
    return 0;
}

struct Run
{
    double replay = 0;
    double first = 0;
    double held = 0;
    double stored = 0;
    double pictures = 0;
    double replayCpu = 0;
    double firstCpu = 0;
};

Run runChild(const QString &side, int count)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--side"), side, QString::number(count)});
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    Run run;
    if (fields.size() >= 10) {
        run.replay = fields.at(2).toDouble();
        run.first = fields.at(3).toDouble();
        run.held = fields.at(4).toDouble();
        run.stored = fields.at(5).toDouble();
        run.pictures = fields.at(7).toDouble();
        run.replayCpu = fields.at(8).toDouble();
        run.firstCpu = fields.at(9).toDouble();
    } else {
        std::fprintf(stderr, "the %s side at %d gave no figures\n", qPrintable(side), count);
    }
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 3 && qstrcmp(argv[1], "--side") == 0) {
        QTemporaryDir home;
        benchfigures::boardEnvironment(home);
        QGuiApplication app(argc, argv);
        const int count = std::max(1, std::atoi(argv[3]));
        return qstrcmp(argv[2], "canvas") == 0 ? runCanvas(count) : runBare(count);
    }
    QCoreApplication app(argc, argv);
    std::vector<int> counts;
    for (const QString &count : QString::fromLocal8Bit(argc > 1 ? argv[1] : "1000,10000,50000").split(','))
        counts.push_back(std::max(10, count.toInt()));
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    std::printf("load average at the start: %s\n", loadAverage().c_str());
    for (const int count : counts) {
        std::vector<Run> bares;
        std::vector<Run> canvases;
        std::vector<double> ratios;
        std::vector<double> cpuRatios;
        for (int round = 0; round < rounds; ++round) {
            // Which side runs first changes from round to round.
            const bool bareFirst = round % 2 == 0;
            Run bare;
            Run canvas;
            if (bareFirst) {
                bare = runChild(QStringLiteral("bare"), count);
                canvas = runChild(QStringLiteral("canvas"), count);
            } else {
                canvas = runChild(QStringLiteral("canvas"), count);
                bare = runChild(QStringLiteral("bare"), count);
            }
            bares.push_back(bare);
            canvases.push_back(canvas);
            const double start = bare.replay + bare.first;
            ratios.push_back(start > 0 ? (canvas.replay + canvas.first) / start : 0.0);
            const double startCpu = bare.replayCpu + bare.firstCpu;
            cpuRatios.push_back(startCpu > 0 ? (canvas.replayCpu + canvas.firstCpu) / startCpu : 0.0);
            std::printf("  %d strokes, round %d (%s first): canvas %.1f + %.1f ms, bare %.1f + %.1f ms, ratio %.2f; "
                        "processor time canvas %.1f + %.1f ms, bare %.1f + %.1f ms, ratio %.2f; load average: %s\n",
                        count, round + 1, bareFirst ? "bare" : "canvas", canvas.replay, canvas.first, bare.replay,
                        bare.first, ratios.back(), canvas.replayCpu, canvas.firstCpu, bare.replayCpu, bare.firstCpu,
                        cpuRatios.back(), loadAverage().c_str());
            std::fflush(stdout);
        }
        const auto med = [](const std::vector<Run> &runs, double Run::*field) {
            std::vector<double> values;
            for (const Run &run : runs)
                values.push_back(run.*field);
            return benchfigures::median(values);
        };
        const double held = med(canvases, &Run::held);
        const double stored = med(canvases, &Run::stored);
        const double pictures = med(canvases, &Run::pictures);
        const double bareHeld = med(bares, &Run::held);
        const double replay = med(canvases, &Run::replay);
        const double first = med(canvases, &Run::first);
        const double painted = med(bares, &Run::replay);
        const double bareFirst = med(bares, &Run::first);
        std::printf("strokes: %d (31 points each), %d rounds, medians\n", count, rounds);
        std::printf("  memory held, canvas: %8.1f MiB, %6.2f KiB a stroke (the relay's stored JSON %.1f MiB, "
                    "%.2f KiB; the raster layer's pictures %.1f MiB; the rest of the board %.1f MiB, %.2f KiB; "
                    "a stroke all but the pictures %.2f KiB)\n",
                    held, held * 1024 / count, stored, stored * 1024 / count, pictures, held - stored - pictures,
                    (held - stored - pictures) * 1024 / count, (held - pictures) * 1024 / count);
        std::printf("  memory held, bare:   %8.1f MiB, %6.2f KiB a stroke\n", bareHeld, bareHeld * 1024 / count);
        std::printf("  ratio (canvas memory / bare): %.2f; (the board alone / bare): %.2f\n",
                    bareHeld > 0 ? held / bareHeld : 0.0, bareHeld > 0 ? (held - stored) / bareHeld : 0.0);
        std::printf("  canvas, replay %.1f ms + first frame %.1f ms = %.1f ms\n", replay, first, replay + first);
        std::printf("  bare, every stroke painted once %.1f ms + first frame %.1f ms = %.1f ms\n", painted, bareFirst,
                    painted + bareFirst);
        std::printf("  ratio (replay and first frame / bare): %.2f (rounds: %.2f to %.2f)\n",
                    painted + bareFirst > 0 ? (replay + first) / (painted + bareFirst) : 0.0,
                    *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
        const double replayCpu = med(canvases, &Run::replayCpu) + med(canvases, &Run::firstCpu);
        const double bareCpu = med(bares, &Run::replayCpu) + med(bares, &Run::firstCpu);
        std::printf("  processor time: canvas, replay %.1f ms + first frame %.1f ms; bare %.1f ms + %.1f ms; ratio "
                    "%.2f (rounds: %.2f to %.2f)\n",
                    med(canvases, &Run::replayCpu), med(canvases, &Run::firstCpu), med(bares, &Run::replayCpu),
                    med(bares, &Run::firstCpu), bareCpu > 0 ? replayCpu / bareCpu : 0.0,
                    *std::min_element(cpuRatios.begin(), cpuRatios.end()),
                    *std::max_element(cpuRatios.begin(), cpuRatios.end()));
        std::printf("  load average: %s\n", loadAverage().c_str());
        std::fflush(stdout);
    }
    return 0;
}
