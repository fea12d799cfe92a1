// A stroke from another participant arriving on a full board, from the session's
// whiteboard relay to the frame on screen. The board is the QML "Whiteboard" item as the
// presenter view declares it (centred over what it annotates, transparent, clipped,
// scaled to fit, bound to the tool and the colour), in a window; a late joiner's N
// strokes are replayed onto it by the relay and shown; then strokes arrive through the
// relay, each dated so that it lands on top of the board or under 10, 100, 1,000, 2,000
// or 5,000 newer strokes, or under all of them (strokes are painted in creation order).
// Each is timed from the relay taking it to the next frame on screen, with the processor
// time the process spent on it. Boards of 1,000, 4,000, 10,000 and 50,000 strokes.
//
// Against a bare Qt Quick painted item in the same scene doing the least painting: it
// keeps the picture of the board and the strokes' points in creation order; a stroke
// under every stroke of its area it paints under the picture there, any other it paints
// and then every newer stroke that meets its area over the picture (the least a program
// painting in creation order paints, given only the picture: it does not even clear what
// was there), and shows the area. Its late joiner's board is every stroke painted once
// and shown.
//
// Each side runs in a process of its own (its memory is its own); the two alternate for
// the given number of rounds, the bare side first in every other round. Prints for each
// board and depth both medians and their ratio and how many strokes each side painted
// for a late stroke (the raster layer's pictures of the board included), the replay and
// first frame, a frame in which nothing changed (what any frame costs on this display),
// the strokes on each side's board at the end (the same on both), the peak resident
// memory, what the board holds as the process runs and once its free heap went back to
// the system at the end, a stroke's share and the pictures the raster layer keeps.
//
// Then the board growing: from each size, strokes arrive one a frame, on top but for every
// tenth, which lands under the 100 newest, until the board holds that many more (200 by
// default); the slowest of them and the board it came on tell whether a stroke that makes
// the board cross a size where the raster layer starts keeping pictures of it waits more
// than those around it (4,000 to 4,200 passes 4,096).
//
// Needs an X display; run under a private one, pinned:
//   taskset -c 0,1 tests/support/with-xvfb.sh build/bench/bin/bench_stroke_arrival [sizes] [samples] [rounds] [growth]
// (sizes "1000,4000,10000,50000", 10 strokes at each depth, 2 rounds and a growth of 200
// by default; 0 samples leaves out the strokes at each depth, a growth of 0 the growing).
// QT_QUICK_BACKEND=software renders the scene without OpenGL, and only what changed, on
// both sides.

#include "bench/whiteboard/BenchFigures.h"
#include "whiteboard/canvas/WhiteBoardManager.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/tools/PixelErasableImage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Leak checking is for the tests; the platform plug-in keeps its screen to the end.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

namespace {

using benchfigures::BareBoard;
using benchfigures::frame;
using benchfigures::loadAverage;
using benchfigures::median;
using benchfigures::receivedStroke;
using benchfigures::residentMiB;
using benchfigures::strokePoints;
using benchfigures::trimmedResidentMiB;

// The strokes' dates lie this far apart, so that late ones fit between them.
constexpr qint64 DATE_STEP = 1 << 20;
constexpr qint64 FIRST_DATE = 1700000000000;
// "All" is a depth greater than any board.
constexpr int ALL = -1;
const int DEPTHS[] = {0, 10, 100, 1000, 2000, 5000, ALL};
// The first frame of a large board may take minutes.
constexpr int FRAME_TIMEOUT_MS = 600000;

// The late strokes lie elsewhere than the board's own.
int arrivingIndex(int sample)
{
    return 7919 * (sample + 1) + 13;
}

// The dates on the board, kept in order, and the date that puts a new stroke under the
// depth newest of them.
class Dates
{
public:
    explicit Dates(int count)
    {
        for (int i = 0; i < count; ++i)
            m_dates.push_back(FIRST_DATE + DATE_STEP * i);
    }

    qint64 under(int depth)
    {
        const int n = int(m_dates.size());
        qint64 date;
        if (depth == 0)
            date = m_dates.back() + DATE_STEP;
        else if (depth == ALL || depth >= n)
            date = m_dates.front() - DATE_STEP;
        else
            date = (m_dates[size_t(n - depth - 1)] + m_dates[size_t(n - depth)]) / 2;
        m_dates.insert(std::upper_bound(m_dates.begin(), m_dates.end(), date), date);
        return date;
    }

    // Where a stroke of that date lies, counted from the oldest.
    size_t placeOf(qint64 date) const
    {
        return size_t(std::lower_bound(m_dates.begin(), m_dates.end(), date) - m_dates.begin());
    }

private:
    std::vector<qint64> m_dates;
};

// The process's peak resident size.
double peakMiB()
{
    double peak = 0;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), status)) {
            long kib = 0;
            if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
                peak = kib / 1024.0;
        }
        std::fclose(status);
    }
    return peak;
}

// The processor time of this process (every thread, the scene graph's included).
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The presenter view's board over the picture it annotates (here white), in a window.
// The bare side puts its item in the board's place, filling it.
const char SCENE_QML[] = R"(
import QtQuick 2.15
import Corvane 1.0

Item {
    width: 1920
    height: 1080

    Rectangle {
        id: videoOut
        anchors.fill: parent
        color: "white"
    }

    %1 {
        objectName: "board"
        anchors.centerIn: videoOut
        clip: true
        scale: Math.min(videoOut.width / width, videoOut.height / height)
        width: 1920
        height: 1080
        %2
    }
}
)";

// The canvas: the relay keeps the strokes it receives while no board is shown, replays
// them onto the board, and puts the strokes that arrive on it.
class CanvasSide
{
public:
    static constexpr const char *ITEM = "Whiteboard";
    static constexpr const char *BINDINGS =
        "transparent: true; currentShape: WhiteBoardManager.ToolPen; lineColor: \"black\"";

    explicit CanvasSide(QQuickItem *board)
        : m_canvas(qobject_cast<WhiteboardCanvas *>(board))
    {
    }

    void receive(int count)
    {
        for (int i = 0; i < count; ++i)
            m_relay.addReceivedShape(receivedStroke(strokePoints(i), FIRST_DATE + DATE_STEP * i).get());
    }

    void show() { m_relay.setWhiteboard(m_canvas); }

    void arrive(const std::vector<QPointF> &points, qint64 date, size_t)
    {
        const std::unique_ptr<PenModel> model = receivedStroke(points, date);
        m_relay.addReceivedShape(model.get());
    }

    int strokes() const { return m_canvas->getShapesNumber(); }

    // The strokes the raster layer painted so far, into what it shows and its pictures.
    qint64 painted() const { return m_canvas->rasterLayer()->paintedShapes(); }

    // The pictures of the board the raster layer keeps besides what it shows.
    double picturesMiB() const { return double(m_canvas->rasterLayer()->keptPictureBytes()) / (1024.0 * 1024.0); }

private:
    WhiteboardCanvas *m_canvas;
    corvane::WhiteBoardManager m_relay;
};

// The bare side: the points as they came, then each stroke painted once.
class BareSide
{
public:
    static constexpr const char *ITEM = "Item";
    static constexpr const char *BINDINGS = "";

    explicit BareSide(QQuickItem *board)
        : m_board(new BareBoard(board))
    {
    }

    void receive(int count)
    {
        for (int i = 0; i < count; ++i)
            m_received.push_back(strokePoints(i));
    }

    void show()
    {
        std::vector<BareBoard::Stroke> strokes;
        strokes.reserve(m_received.size());
        for (std::vector<QPointF> &points : m_received)
            strokes.push_back(BareBoard::strokeOf(std::move(points)));
        m_received.clear();
        m_board->paintAll(std::move(strokes));
    }

    void arrive(const std::vector<QPointF> &points, qint64, size_t place)
    {
        m_board->insert(place, BareBoard::strokeOf(points));
    }

    int strokes() const { return m_board->strokes(); }

    qint64 painted() const { return m_board->painted(); }

    // Its one picture is made with the board, before the strokes come.
    double picturesMiB() const { return 0; }

private:
    BareBoard *m_board;
    std::vector<std::vector<QPointF>> m_received;
};

// Shows the scene, takes the late joiner's strokes and shows them, then lets strokes
// arrive at every depth the board has. Prints "arrival <depth> <ms> <cpu ms> <strokes
// painted>" for each, then "board <replay ms> <first frame ms> <MiB held> <peak MiB>
// <empty frame ms> <strokes> <pictures MiB> <MiB held at the end, trimmed>". Given a
// growth, the strokes grow the board by that many instead, each printed as "grow <strokes
// on the board before it> <depth> <ms> <cpu ms> <strokes painted>", and the MiB held are
// read once the board grew.
template<class Side>
int run(int count, int samples, int growth)
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(benchfigures::BOARD_WIDTH, benchfigures::BOARD_HEIGHT);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QString::fromLatin1(SCENE_QML)
                          .arg(QLatin1String(Side::ITEM), QLatin1String(Side::BINDINGS))
                          .toUtf8(),
                      QUrl(QStringLiteral("file:///bench/StrokeArrival.qml")));
    const std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    if (!scene) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    scene->setParentItem(window.contentItem());
    Side side(scene->findChild<QQuickItem *>(QStringLiteral("board")));
    window.show();
    frame(window, []() {}, FRAME_TIMEOUT_MS);
    frame(window, []() {}, FRAME_TIMEOUT_MS);
    const double empty = residentMiB();

    side.receive(count);
    QElapsedTimer timer;
    timer.start();
    side.show();
    const double replay = timer.nsecsElapsed() / 1e6;
    const double first = frame(window, []() {}, FRAME_TIMEOUT_MS);
    double held = residentMiB() - empty;

    Dates dates(count);
    int sample = 0;
    for (int i = 0; i < growth; ++i) {
        const int depth = i % 10 == 9 ? 100 : 0;
        const std::vector<QPointF> points = strokePoints(count + i);
        const qint64 date = dates.under(depth);
        const size_t place = dates.placeOf(date);
        const int before = side.strokes();
        const qint64 painted = side.painted();
        const double cpu = cpuMs();
        const double wall = frame(window, [&]() { side.arrive(points, date, place); }, FRAME_TIMEOUT_MS);
        std::printf("grow %d %d %.3f %.3f %lld\n", before, depth, wall, cpuMs() - cpu,
                    static_cast<long long>(side.painted() - painted));
    }
    // What the grown board holds, its pictures included.
    if (growth > 0)
        held = residentMiB() - empty;
    for (int round = 0; growth == 0 && round < samples; ++round) {
        for (const int depth : DEPTHS) {
            if (depth != ALL && depth >= count)
                continue;
            const std::vector<QPointF> points = strokePoints(arrivingIndex(sample++));
            const qint64 date = dates.under(depth);
            const size_t place = dates.placeOf(date);
            const qint64 painted = side.painted();
            const double cpu = cpuMs();
            const double wall = frame(window, [&]() { side.arrive(points, date, place); }, FRAME_TIMEOUT_MS);
            std::printf("arrival %d %.3f %.3f %lld\n", depth, wall, cpuMs() - cpu,
                        static_cast<long long>(side.painted() - painted));
        }
    }
    std::vector<double> idle;
    for (int i = 0; i < 5; ++i)
        idle.push_back(frame(window, []() {}, FRAME_TIMEOUT_MS));
    // Last, since the heap handed back must be taken again.
    const double trimmed = trimmedResidentMiB() - empty;
    std::printf("board %.3f %.3f %.3f %.3f %.3f %d %.3f %.3f\n", replay, first, held, peakMiB(), median(idle),
                side.strokes(), side.picturesMiB(), trimmed);
    std::fflush(stdout);
    // Taking a board of this size down is not measured, and takes long: it is left as it is.
    _exit(0);
}

// A stroke that grew the board: the strokes on it before, and its figures.
struct Growth
{
    int board;
    double wall;
    double cpu;
    double painted;
};

struct Figures
{
    std::map<int, std::vector<Growth>> growth;
    std::map<int, std::vector<double>> arrivals;
    std::map<int, std::vector<double>> cpu;
    std::map<int, std::vector<double>> painted;
    std::vector<double> replay;
    std::vector<double> first;
    std::vector<double> held;
    std::vector<double> peak;
    std::vector<double> empty;
    std::vector<double> pictures;
    std::vector<double> trimmed;
    std::vector<int> strokes;
};

void runChild(const QString &side, int count, int samples, int growth, Figures &figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--side"), side, QString::number(count),
                                                          QString::number(samples), QString::number(growth)});
    child.waitForFinished(-1);
    bool complete = false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 6 && fields.at(0) == "grow") {
            figures.growth[fields.at(2).toInt()].push_back(
                {fields.at(1).toInt(), fields.at(3).toDouble(), fields.at(4).toDouble(), fields.at(5).toDouble()});
        } else if (fields.size() == 5 && fields.at(0) == "arrival") {
            figures.arrivals[fields.at(1).toInt()].push_back(fields.at(2).toDouble());
            figures.cpu[fields.at(1).toInt()].push_back(fields.at(3).toDouble());
            figures.painted[fields.at(1).toInt()].push_back(fields.at(4).toDouble());
        } else if (fields.size() == 9 && fields.at(0) == "board") {
            figures.replay.push_back(fields.at(1).toDouble());
            figures.first.push_back(fields.at(2).toDouble());
            figures.held.push_back(fields.at(3).toDouble());
            figures.peak.push_back(fields.at(4).toDouble());
            figures.empty.push_back(fields.at(5).toDouble());
            figures.strokes.push_back(fields.at(6).toInt());
            figures.pictures.push_back(fields.at(7).toDouble());
            figures.trimmed.push_back(fields.at(8).toDouble());
            complete = true;
        }
    }
    if (!complete)
        std::fprintf(stderr, "the %s side gave no figures\n", qPrintable(side));
}

std::string depthName(int depth)
{
    if (depth == 0)
        return "on top";
    if (depth == ALL)
        return "under all";
    return "under " + std::to_string(depth);
}

double slowest(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// Runs both sides for the rounds and prints their figures: the strokes at each depth, or
// given a growth the board growing.
void measure(int count, int samples, int growth, int rounds)
{
    Figures bare;
    Figures canvas;
    for (int round = 0; round < rounds; ++round) {
        // Which side runs first changes from round to round.
        const bool bareFirst = round % 2 == 0;
        runChild(bareFirst ? QStringLiteral("bare") : QStringLiteral("canvas"), count, samples, growth,
                 bareFirst ? bare : canvas);
        runChild(bareFirst ? QStringLiteral("canvas") : QStringLiteral("bare"), count, samples, growth,
                 bareFirst ? canvas : bare);
        std::printf("  %d strokes, round %d done (%s first), load average: %s\n", count, round + 1,
                    bareFirst ? "bare" : "canvas", loadAverage().c_str());
        std::fflush(stdout);
    }
    if (growth > 0) {
        std::printf("the board growing from %d to %d strokes (31 points each), in each of %d rounds\n", count,
                    count + growth, rounds);
        std::printf("  from the relay to the frame on screen, median (slowest, on the board of how many strokes) "
                    "ms; the process's processor time and the strokes painted, median (most):\n");
        for (const auto &landing : canvas.growth) {
            const auto figure = [&landing](const Figures &side, double Growth::*field, int *board) {
                std::vector<double> values;
                const Growth *most = nullptr;
                for (const Growth &stroke : side.growth.at(landing.first)) {
                    values.push_back(stroke.*field);
                    if (!most || stroke.*field > (*most).*field)
                        most = &stroke;
                }
                *board = most ? most->board : 0;
                return std::make_pair(median(values), most ? (*most).*field : 0.0);
            };
            if (!bare.growth.count(landing.first))
                continue;
            int board = 0;
            int bareBoard = 0;
            int paintedBoard = 0;
            const auto wall = figure(canvas, &Growth::wall, &board);
            const auto bareWall = figure(bare, &Growth::wall, &bareBoard);
            const auto cpu = figure(canvas, &Growth::cpu, &paintedBoard);
            const auto bareCpu = figure(bare, &Growth::cpu, &paintedBoard);
            const auto painted = figure(canvas, &Growth::painted, &paintedBoard);
            std::printf("    %-11s canvas %8.2f (%8.2f at %d)  bare %8.2f (%8.2f at %d);  cpu canvas %7.2f "
                        "(%7.2f)  bare %7.2f (%7.2f);  painted canvas %4.0f (%4.0f at %d)\n",
                        depthName(landing.first).c_str(), wall.first, wall.second, board, bareWall.first,
                        bareWall.second, bareBoard, cpu.first, cpu.second, bareCpu.first, bareCpu.second,
                        painted.first, painted.second, paintedBoard);
        }
    } else {
        std::printf("strokes on the board: %d (31 points each), %d strokes at each depth in each of %d rounds\n",
                    count, samples, rounds);
    }
    if (samples > 0)
        std::printf("  from the relay to the frame on screen, median (slowest) ms; the process's processor time, "
                    "median ms:\n");
    for (const int depth : DEPTHS) {
        if (canvas.arrivals[depth].empty())
            continue;
        const double c = median(canvas.arrivals[depth]);
        const double b = median(bare.arrivals[depth]);
        const double cc = median(canvas.cpu[depth]);
        const double bc = median(bare.cpu[depth]);
        std::printf("    %-11s canvas %8.2f (%8.2f)  bare %8.2f (%8.2f)  ratio %5.2f;  cpu canvas %7.2f  bare "
                    "%7.2f  ratio %5.2f\n",
                    depthName(depth).c_str(), c, slowest(canvas.arrivals[depth]), b, slowest(bare.arrivals[depth]),
                    ratio(c, b), cc, bc, ratio(cc, bc));
    }
    if (samples > 0)
        std::printf("  strokes painted for a late stroke, median (most):\n");
    for (const int depth : DEPTHS) {
        if (canvas.painted[depth].empty())
            continue;
        std::printf("    %-11s canvas %7.0f (%7.0f)  bare %7.0f (%7.0f)\n", depthName(depth).c_str(),
                    median(canvas.painted[depth]), slowest(canvas.painted[depth]), median(bare.painted[depth]),
                    slowest(bare.painted[depth]));
    }
    // Both sides had the same strokes to paint: every round ends with the same board.
    std::vector<int> ends = canvas.strokes;
    ends.insert(ends.end(), bare.strokes.begin(), bare.strokes.end());
    const bool same = !ends.empty() && std::count(ends.begin(), ends.end(), ends.front()) == long(ends.size());
    std::printf("  strokes on the board at the end: canvas %d, bare %d%s\n",
                canvas.strokes.empty() ? 0 : canvas.strokes.front(), bare.strokes.empty() ? 0 : bare.strokes.front(),
                same ? "" : " (the boards differ)");
    const double canvasStart = median(canvas.replay) + median(canvas.first);
    const double bareStart = median(bare.replay) + median(bare.first);
    std::printf("  late joiner's board shown: canvas replay %.1f ms + first frame %.1f ms = %.1f ms; bare, every "
                "stroke painted once %.1f ms + first frame %.1f ms = %.1f ms; ratio %.2f\n",
                median(canvas.replay), median(canvas.first), canvasStart, median(bare.replay), median(bare.first),
                bareStart, ratio(canvasStart, bareStart));
    const double pictures = median(canvas.pictures);
    // The board held was read once the late joiner's board was shown, or once it grew.
    const int held = count + growth;
    std::printf("  memory: board held canvas %.1f MiB (the layer's pictures %.1f MiB; the rest %.2f KiB a stroke), "
                "bare %.1f MiB (%.2f KiB a stroke); at the end, once the free heap went back to the system, "
                "canvas %.1f MiB, bare %.1f MiB; peak resident canvas %.1f MiB, bare %.1f MiB\n",
                median(canvas.held), pictures, (median(canvas.held) - pictures) * 1024 / held, median(bare.held),
                median(bare.held) * 1024 / held, median(canvas.trimmed), median(bare.trimmed), median(canvas.peak),
                median(bare.peak));
    std::printf("  a frame in which nothing changed: canvas %.2f ms, bare %.2f ms\n", median(canvas.empty),
                median(bare.empty));
    std::printf("  load average: %s\n", loadAverage().c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 5 && qstrcmp(argv[1], "--side") == 0) {
        QTemporaryDir home;
        benchfigures::boardEnvironment(home);
        QGuiApplication app(argc, argv);
        corvane::registerWhiteboardQmlTypes();
        const int count = std::max(1, std::atoi(argv[3]));
        const int samples = std::max(0, std::atoi(argv[4]));
        const int growth = std::max(0, std::atoi(argv[5]));
        return qstrcmp(argv[2], "canvas") == 0 ? run<CanvasSide>(count, samples, growth)
                                               : run<BareSide>(count, samples, growth);
    }
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    for (const QString &size : QString::fromLocal8Bit(argc > 1 ? argv[1] : "1000,4000,10000,50000").split(','))
        sizes.push_back(std::max(100, size.toInt()));
    const int samples = argc > 2 ? std::max(0, std::atoi(argv[2])) : 10;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 2;
    const int growth = argc > 4 ? std::max(0, std::atoi(argv[4])) : 200;
    std::printf("load average at the start: %s\n", loadAverage().c_str());
    for (const int count : sizes) {
        if (samples > 0)
            measure(count, samples, 0, rounds);
        if (growth > 0)
            measure(count, 0, growth, rounds);
    }
    return 0;
}
