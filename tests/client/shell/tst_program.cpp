#include "client/config/Cipher.h"
#include "radov/src/RADov.h"
#include "tests/client/shell/UpdateTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/ProgramSandbox.h"
#include "tests/support/PulseRelay.h"
#include "tests/support/PulseServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"
#include "tests/support/pulse/PeakMeter.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/SdpText.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/AccessibilityBus.h"
#include "tests/support/x11/ProgramDriver.h"
#include "tests/support/x11/TestDisplay.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>

#include <arpa/inet.h>
#include <sched.h>
#include <netinet/in.h>
#include <signal.h>
#include <unistd.h>

// The program itself, started the way a user starts it, under the test's X server:
// each run has a build configuration of its own (an "assets" folder beside a link to
// the executable) and all runs share a private home, data folder and temporary folder.
// A user's runs are read from the screen as a screen reader reads them (the controls'
// test locators on the accessibility bus) and driven with xdotool. Those that reach
// services run in a sandbox of their own, where the compiled-in update host is the
// stub server at 127.0.0.46:443 and the test CA vouches for it; the room's receiver
// listens at 127.0.0.46:8443 (no other test program uses that address).

namespace {

// A whole program start (web engine, sanitizers) counts as two events.
constexpr int kLongWait = 2 * testsupport::kEventTimeoutMs;
const QString kOrganization = QStringLiteral("Velmora Tests");
const QHostAddress kServicesAddress(QStringLiteral("127.0.0.46"));
const QString kUpdateHost = QStringLiteral("updates.velmora.example");
const QByteArray kInfoPathStart = "/api/velmora/rest/pub/releases/generic/";
// The virtual audio device as the suites' sound server has it: a sink carrying the
// device's UID, as sonabridge's does.
const QString kSoundDevice = QStringLiteral("sona_bridge");
const QString kSoundDeviceSink = QStringLiteral(
    "module-null-sink sink_name=sona_bridge sink_properties=\"velmora.device.uid='{873a3c18-3355-3677-bd03-be8c07811b62}'\"");
const QString kNewVersion = QStringLiteral("1.3.0");

// A copy of the program whose configuration names it appName.
class Install
{
public:
    Install(const QString &program, const QString &appName)
        : m_appName(appName)
    {
        m_executable = m_dir.filePath(QStringLiteral("velmora"));
        // A hard link keeps the executable's folder (where the assets are looked for)
        // without copying the program.
        if (::link(QFile::encodeName(program).constData(), QFile::encodeName(m_executable).constData()) != 0)
            QFile::copy(program, m_executable);
        QDir(m_dir.path()).mkdir(QStringLiteral("assets"));
        const QByteArray config = "{\"app\": {\"appName\": \"" + appName.toUtf8() + "\", \"organization\": \""
            + kOrganization.toUtf8() + "\", \"versionName\": \"1.2.3\", \"buildNumber\": \"45\"}}";
        testsupport::writeFile(m_dir.filePath(QStringLiteral("assets/config.json")), config);
        QFile::copy(testsupport::sourceFile("assets/featureFlags.json"),
                    m_dir.filePath(QStringLiteral("assets/featureFlags.json")));
    }

    bool isValid() const { return QFileInfo(m_executable).isExecutable(); }
    QString executable() const { return m_executable; }
    QString appName() const { return m_appName; }

private:
    QTemporaryDir m_dir;
    QString m_executable;
    QString m_appName;
};

// A CPU load on two of the test's cores, and programs started on those alone: the media
// library's threads then compete with it as on a busy two-core machine.
class CoreLoad
{
public:
    CoreLoad()
    {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        if (::sched_getaffinity(0, sizeof mine, &mine) == 0) {
            m_all = mine;
            for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && m_cores.size() < 2; --cpu) {
                if (CPU_ISSET(cpu, &mine))
                    m_cores.prepend(cpu);
            }
        }
    }

    ~CoreLoad()
    {
        unpinCallingThread();
        if (m_stress.state() != QProcess::NotRunning) {
            m_stress.terminate();
            if (!m_stress.waitForFinished(5000)) {
                m_stress.kill();
                m_stress.waitForFinished(5000);
            }
        }
    }

    // Until the guard goes (or unpinCallingThread()), the calling thread and what it
    // starts run on the load's cores only.
    [[nodiscard]] auto pinCallingThread()
    {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        for (int cpu : qAsConst(m_cores))
            CPU_SET(cpu, &cores);
        m_pinned = ::sched_setaffinity(0, sizeof cores, &cores) == 0;
        return qScopeGuard([this] { unpinCallingThread(); });
    }

    void unpinCallingThread()
    {
        if (m_pinned)
            ::sched_setaffinity(0, sizeof m_all, &m_all);
        m_pinned = false;
    }

    // A busy loop on each of the load's cores, for at most ten minutes.
    bool start()
    {
        QStringList cores;
        for (int cpu : qAsConst(m_cores))
            cores << QString::number(cpu);
        m_stress.setProgram(QStringLiteral("stress-ng"));
        m_stress.setArguments({QStringLiteral("--cpu"), QString::number(m_cores.size()), QStringLiteral("--taskset"),
                               cores.join(QLatin1Char(',')), QStringLiteral("--timeout"), QStringLiteral("600s"),
                               QStringLiteral("--quiet")});
        m_stress.setStandardOutputFile(QProcess::nullDevice());
        m_stress.start();
        if (!m_stress.waitForStarted(5000)) {
            qWarning("stress-ng did not start: %s", qPrintable(m_stress.errorString()));
            return false;
        }
        qInfo("stress-ng loads cores %s", qPrintable(cores.join(QLatin1Char(','))));
        return true;
    }

private:
    cpu_set_t m_all;
    QList<int> m_cores;
    bool m_pinned = false;
    QProcess m_stress;
};

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<testsupport::TestDisplay> m_display;
    std::unique_ptr<testsupport::AccessibilityBus> m_bus;
    QList<QProcess *> m_running;
    QStringList m_appNames;
    QHash<QString, QString> m_letterOwners;

    // Unique per test run: other runs on this machine may start the program too. And
    // one test's own: a name shared with another test shares its log folder and record,
    // and what that test left counts in this one's log.
    QString appName(const QString &letter)
    {
        const QString test = QString::fromLatin1(QTest::currentTestFunction());
        const QString owner = m_letterOwners.value(letter, test);
        if (owner != test)
            QTest::qFail(qPrintable(QStringLiteral("the name %1 is %2's already").arg(letter, owner)), __FILE__,
                         __LINE__);
        m_letterOwners.insert(letter, test);
        return QStringLiteral("Program Test %1 %2").arg(QCoreApplication::applicationPid()).arg(letter);
    }

    QString dataFolder(const QString &appName) const
    {
        return m_home.filePath(QStringLiteral("data/VelmoraTests/") + QString(appName).remove(QLatin1Char(' ')));
    }

    QString logFolder(const QString &appName) const { return dataFolder(appName) + QStringLiteral("/log"); }

    // With ignoredSignal, the program starts with that signal ignored, as nohup starts it
    // (SIGHUP) or a shell its background jobs (SIGINT).
    QProcess *start(const Install &install, const QProcessEnvironment &extra = {},
                    const testsupport::ProgramSandbox *sandbox = nullptr, int ignoredSignal = 0)
    {
        auto *process = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The leak check is the suites' business: at exit the platform plugins keep what
        // the program cannot free (the offscreen screen, Mesa's driver caches).
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=0:abort_on_error=0:halt_on_error=1"));
        // Qt programs read the accessibility bus's name from the display only once they
        // have a session bus.
        if (m_bus)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
        for (const QString &name : extra.keys())
            environment.insert(name, extra.value(name));
        process->setProcessEnvironment(environment);
        // The log's console copy is not read.
        process->setStandardOutputFile(QProcess::nullDevice());
        if (sandbox) {
            process->setProgram(sandbox->program());
            process->setArguments(sandbox->arguments(install.executable()));
        } else if (ignoredSignal != 0) {
            // The shell's exec keeps the process and the ignored signal.
            process->setProgram(QStringLiteral("/bin/sh"));
            process->setArguments({QStringLiteral("-c"), QStringLiteral("trap '' %1; exec \"$0\"").arg(ignoredSignal),
                                   install.executable()});
        } else {
            process->setProgram(install.executable());
        }
        process->start();
        process->waitForStarted(kLongWait);
        m_running << process;
        if (!m_appNames.contains(install.appName()))
            m_appNames << install.appName();
        return process;
    }

    unsigned long windowOf(QProcess *process)
    {
        return testsupport::ProgramDriver::windowOf(*m_display, process, kLongWait);
    }

    static QStringList snapshot(const QString &folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(
                info.lastModified().toMSecsSinceEpoch());
        }
        entries.sort();
        return entries;
    }

    // The threads of the process that run at a real-time priority (FIFO or round robin).
    static int realTimeThreads(qint64 pid)
    {
        int count = 0;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // The policy is the 41st field; the fields after the parenthesised name hold
            // no spaces.
            const QByteArray stat = testsupport::readFile(tasks.filePath(id + QStringLiteral("/stat")));
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            const int policy = fields.value(41 - 3).toInt();
            count += policy == SCHED_FIFO || policy == SCHED_RR;
        }
        return count;
    }

    // Whether every thread of the process has stopped: a stop signal takes effect as each
    // thread next runs, and a write under way finishes first.
    static bool allThreadsStopped(qint64 pid)
    {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &id : ids) {
            // The state follows the parenthesised command name.
            const QByteArray stat = testsupport::readFile(tasks.filePath(id + QStringLiteral("/stat")));
            const int name = stat.lastIndexOf(')');
            if (name < 0 || stat.mid(name + 2, 1) != "T")
                return false;
        }
        return !ids.isEmpty();
    }

    // A library of the test's own, loaded into the program before everything else.
    static void preload(QProcessEnvironment &environment, const QString &library)
    {
        environment.insert(QStringLiteral("LD_PRELOAD"), library);
        // The loaded library comes before the sanitizer's runtime.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=0:abort_on_error=0:halt_on_error=1:verify_asan_link_order=0"));
    }

    // The program holds the end's leave, once it has written the hang-up, until its X
    // connection has broken (tests/client/shell/leavehold): what the hold did is in report.
    static void holdTheLeave(QProcessEnvironment &environment, const QString &report)
    {
        preload(environment, QStringLiteral(VELMORA_LEAVE_HOLD_LIBRARY));
        environment.insert(QStringLiteral("VELMORA_TEST_LEAVE_HOLD_REPORT"), report);
    }

    // The report of a hold that has begun.
    static QByteArray heldReport() { return "the main thread is held once its flush of the receiver's link has returned\n"; }

    // The accessibility bus, started before the first program that is read through it.
    testsupport::AccessibilityBus *bus()
    {
        if (!m_bus) {
            m_bus = std::make_unique<testsupport::AccessibilityBus>();
            if (!m_bus->start(*m_display))
                qWarning("the accessibility bus did not start");
        }
        return m_bus.get();
    }

    // Reads and drives the program through the accessibility bus (started with it).
    testsupport::ProgramDriver driver() { return testsupport::ProgramDriver(*bus(), kLongWait); }

    bool awaitLocator(QProcess *process, const QString &locator, bool shown = true)
    {
        return driver().awaitLocator(process, locator, shown);
    }

    // What a failed step leaves to go on: the controls shown and the end of the run's log.
    void report(QProcess *process, const Install &install)
    {
        qWarning("shown: %s", qPrintable(bus()->visibleNames(process->processId()).join(QLatin1String(", "))));
        const QDir folder(logFolder(install.appName()));
        QByteArray log;
        for (const QString &name : folder.entryList(QDir::Files, QDir::Time | QDir::Reversed))
            log += testsupport::readFile(folder.filePath(name));
        const QList<QByteArray> lines = log.split('\n');
        for (int i = std::max(0, lines.size() - 80); i < lines.size(); ++i)
            qWarning("log: %s", lines.at(i).constData());
    }

    // The full name of the shown control of that locator; empty when none is shown.
    QString shownName(QProcess *process, const QString &locator)
    {
        const auto object = bus()->find(process->processId(), locator);
        return object ? object->name : QString();
    }

    bool awaitApart(QProcess *process, const QString &first, const QString &second)
    {
        return driver().awaitApart(process, first, second);
    }

    bool click(QProcess *process, const QString &locator) { return driver().click(process, locator); }

    // Whether the process ends normally with status 0 within the long wait.
    static bool quitsWithZero(QProcess *process)
    {
        if (!process->waitForFinished(kLongWait) || process->exitStatus() != QProcess::NormalExit
            || process->exitCode() != 0) {
            qWarning("the program did not quit with status 0 (exit code %d)", process->exitCode());
            // A sanitizer's or the media library's last words say why.
            const QList<QByteArray> lines = process->readAllStandardError().split('\n');
            for (int i = std::max(0, int(lines.size()) - 40); i < lines.size(); ++i)
                qWarning("stderr: %s", lines.at(i).constData());
            return false;
        }
        return true;
    }

    void stop(QProcess *process)
    {
        if (process->state() == QProcess::Running) {
            process->kill();
            process->waitForFinished(kLongWait);
        }
    }

    // Starts the program of `install` with calls on loopback, the receiver listening on the
    // LAN, and joins its meeting as "Ada" (joinAsAda). The environment and ignoredSignal
    // are start()'s; whileStarting runs once the process is there, before its window is
    // awaited.
    void startJoinedAsAda(const Install &install, testsupport::ScriptedReceiver &receiver, QProcess *&process,
                          unsigned long &window, QProcessEnvironment environment = {}, int ignoredSignal = 0,
                          const std::function<void()> &whileStarting = {})
    {
        QVERIFY(receiver.listenOnLan(kServicesAddress));
        const QString meetingId = testsupport::ScriptedReceiver::lanMeetingId(kServicesAddress);
        QCOMPARE(meetingId, QStringLiteral("2130706478"));
        environment.insert(QStringLiteral("VELMORA_MEDIA_LOOPBACK"), QStringLiteral("1"));

        bus();
        process = start(install, environment, nullptr, ignoredSignal);
        if (whileStarting) {
            whileStarting();
            if (QTest::currentTestFailed())
                return;
        }
        window = windowOf(process);
        QVERIFY(window);
        joinAsAda(process, install, window, receiver, meetingId);
    }

    // Types the receiver's local meeting id and the name "Ada" into the join form of the
    // program's window, confirms the first join's streaming-quality question with its
    // default, and waits until the receiver has the "connect", the call is up and the
    // meeting screen shows (nobody presenting).
    void joinAsAda(QProcess *process, const Install &install, unsigned long window,
                   testsupport::ScriptedReceiver &receiver, const QString &meetingId)
    {
        QVERIFY(driver().typeJoin(process, window, meetingId, QStringLiteral("Ada")));
        // The receiver answers on this test's thread, which a loaded machine may hold past
        // the link attempt's 500 ms: the program then says so and stays on the join form,
        // where the user's next Connect joins. Any other miss fails below.
        QElapsedTimer sinceLogRead;
        const auto linkedOrMissed = [&] {
            if (!receiver.messages(QStringLiteral("connect")).isEmpty())
                return true;
            // The log is read a few times a second, not at each turn of the wait.
            if (sinceLogRead.isValid() && sinceLogRead.elapsed() < 200)
                return false;
            sinceLogRead.start();
            return logOf(install).contains(QLatin1String("the receiver stayed silent"));
        };
        if (QTest::qWaitFor(linkedOrMissed, kLongWait) && receiver.messages(QStringLiteral("connect")).isEmpty()) {
            qWarning("the receiver missed the link attempt's time limit: Connect again");
            QVERIFY(driver().clickJoin(process));
        }

        if (!receiver.waitForSubject(QStringLiteral("connect"))) {
            report(process, install);
            QFAIL(qPrintable(QStringLiteral("no \"connect\"; the receiver got: ")
                             + receiver.subjects().join(QLatin1Char(','))));
        }
        const QJsonObject connect = receiver.messages(QStringLiteral("connect")).constFirst();
        QCOMPARE(connect.value(QStringLiteral("meetingId")).toString(), meetingId);
        // The typed name, wherever the message carries it.
        QVERIFY2(QJsonDocument(connect).toJson(QJsonDocument::Compact).contains("\"Ada\""),
                 QJsonDocument(connect).toJson().constData());
        QVERIFY(receiver.waitForCall());
        QVERIFY(awaitLocator(process, QStringLiteral("txtNoOnePresentingTitle")));
        QVERIFY(!bus()->find(process->processId(), QStringLiteral("btnConnect")));
    }

    // Whether the process shows exactly that many mapped windows within the long wait.
    bool awaitWindowCount(QProcess *process, int count)
    {
        const bool reached = QTest::qWaitFor(
            [&] { return m_display->mappedWindowsOf(process->processId()).size() == count; }, kLongWait);
        if (!reached)
            qWarning("%d windows shown, not %d", int(m_display->mappedWindowsOf(process->processId()).size()), count);
        return reached;
    }

    // A sound server of the test's own with the user's speakers as the default output,
    // headphones beside them and the virtual audio device; programs started afterwards
    // use it.
    bool startSoundServer(testsupport::PulseServer &pulse)
    {
        if (!pulse.start({QStringLiteral("module-null-sink sink_name=speakers"),
                          QStringLiteral("module-null-sink sink_name=headphones"), kSoundDeviceSink})) {
            qWarning("the sound server did not start: %s", qPrintable(pulse.output()));
            return false;
        }
        return setDefaultOutput(pulse, QStringLiteral("speakers"));
    }

    static bool setDefaultOutput(const testsupport::PulseServer &pulse, const QString &sink)
    {
        bool ok = false;
        pulse.pactl({QStringLiteral("set-default-sink"), sink}, &ok);
        return ok;
    }

    static QString defaultOutput(const testsupport::PulseServer &pulse)
    {
        return pulse.pactl({QStringLiteral("get-default-sink")});
    }

    static bool awaitDefaultOutput(const testsupport::PulseServer &pulse, const QString &sink)
    {
        const bool reached = QTest::qWaitFor([&] { return defaultOutput(pulse) == sink; }, kLongWait);
        if (!reached)
            qWarning("the default output is %s, not %s", qPrintable(defaultOutput(pulse)), qPrintable(sink));
        return reached;
    }

    // Joined as Ada and presenting with the computer's sound, as most ends begin.
    void presentingWithSound(const Install &install, testsupport::ScriptedReceiver &receiver,
                             const testsupport::PulseServer &pulse, QProcess *&process,
                             const QProcessEnvironment &environment)
    {
        unsigned long window = 0;
        startJoinedAsAda(install, receiver, process, window, environment);
        if (QTest::currentTestFailed())
            return;
        presentWithSound(process, install, receiver, pulse);
    }

    // Presents the whole screen with the computer's sound, which makes the virtual device
    // the default output.
    void presentWithSound(QProcess *process, const Install &install, testsupport::ScriptedReceiver &receiver,
                          const testsupport::PulseServer &pulse)
    {
        QVERIFY(click(process, QStringLiteral("btnIdleShare")));
        QVERIFY(awaitLocator(process, QStringLiteral("sourceSelectionItem0TextTxt")));
        QVERIFY(click(process, QStringLiteral("sourceSelectionItem0TextTxt")));
        // Choosing a screen ticks "Share audio".
        QVERIFY(click(process, QStringLiteral("sourceSelectionShare")));
        QVERIFY(receiver.waitForSubject(QStringLiteral("active-display-change")));
        if (!awaitDefaultOutput(pulse, kSoundDevice)) {
            report(process, install);
            QFAIL("the computer's sound is not shared");
        }
    }

    QString logOf(const Install &install) const
    {
        QString log;
        const QDir folder(logFolder(install.appName()));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Time | QDir::Reversed))
            log += QString::fromUtf8(testsupport::readFile(folder.filePath(name)));
        return log;
    }

    // The first line of the run's log that holds text; empty when none does.
    QString logLine(const Install &install, const QString &text) const
    {
        for (const QString &line : logOf(install).split(QLatin1Char('\n'))) {
            if (line.contains(text))
                return line;
        }
        return QString();
    }

    QStringList crashReports(const Install &install) const
    {
        return QDir(dataFolder(install.appName()) + QStringLiteral("/crash")).entryList(QDir::Files);
    }

    // What the sanitizers or the X libraries said on the way out.
    static bool saysNothingAmiss(const QByteArray &errors)
    {
        for (const char *mark : {"AddressSanitizer", "LeakSanitizer", "runtime error", "X connection to", "XIO:"}) {
            if (errors.contains(mark)) {
                qWarning("standard error: %s", errors.right(6000).constData());
                return false;
            }
        }
        return true;
    }

    // "SIGTERM", as the log names a signal.
    static QString signalName(int signal) { return QStringLiteral("SIG") + QLatin1String(sigabbrev_np(signal)); }

    // Whether the run's log says that a time limit ended it (the meeting's leave limit or
    // the hard one) rather than its own end in order; the log's end is shown when it does.
    bool endedByTimeLimit(const Install &install) const
    {
        static const QRegularExpression limit(QStringLiteral("(was not left|did not end( the program)?) within"));
        const QString log = logOf(install);
        if (!log.contains(limit))
            return false;
        qWarning("log: %s", qPrintable(log.right(6000)));
        return true;
    }

    // Sends the signal, after which the program ends as Exit does: the receiver is told,
    // the log says why, and the process dies of the signal, in order, not by a time limit.
    void endInOrderBySignal(QProcess *process, const Install &install, testsupport::ScriptedReceiver &receiver,
                            int signal)
    {
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        ::kill(pid_t(process->processId()), signal);
        QVERIFY(process->waitForFinished(kLongWait));
        const qint64 endedAfter = sinceSignal.elapsed();
        qInfo("ended %lld ms after the signal", endedAfter);
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), signal);
        QVERIFY(saysNothingAmiss(process->readAllStandardError()));
        QVERIFY2(endedAfter < 5000, qPrintable(QStringLiteral("ended after %1 ms").arg(endedAfter)));
        QVERIFY2(receiver.waitForSubject(QStringLiteral("disconnect")), qPrintable(receiver.subjects().join(',')));
        QVERIFY2(receiver.waitForSubject(QStringLiteral("hang-up")), qPrintable(receiver.subjects().join(',')));
        const QString said = QStringLiteral("Ending on %1 ").arg(signalName(signal));
        QVERIFY2(logLine(install, said).contains(QLatin1String("|INFO|")), qPrintable(logOf(install).right(3000)));
        QVERIFY(!endedByTimeLimit(install));
        QVERIFY(crashReports(install).isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Inherited by every start: private settings, data and the single-instance key
        // files (which live in the temporary folder).
        QDir(m_home.path()).mkpath(QStringLiteral("tmp"));
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("cache"))));
        qputenv("TMPDIR", QFile::encodeName(m_home.filePath(QStringLiteral("tmp"))));
        // The programs get the end signals as a desktop gives them, not ignored as they
        // are in a test run started by nohup or as a shell's background job (the program
        // keeps an ignored one ignored).
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction inherited = {};
            if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
                std::signal(signal, SIG_DFL);
        }
        m_display = std::make_unique<testsupport::TestDisplay>();
        QVERIFY(m_display->isOpen());
        // xdotool presses and releases each key as two requests; on a busy machine the
        // release can come after the server's repeat delay, and the field gets the key twice.
        m_display->setKeyRepeat(false);
        // The receiver's end of the call.
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();
        // The receiver's media library says a lot at debug level; a failed step's own words
        // are what a run's report must show.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void cleanupTestCase()
    {
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
    }

    void cleanup()
    {
        for (QProcess *process : qAsConst(m_running)) {
            stop(process);
            delete process;
        }
        m_running.clear();
        // A killed run leaves its block behind; the next start would clear it, and so
        // does this, so that nothing of the test outlives it.
        for (const QString &name : qAsConst(m_appNames)) {
            QSharedMemory block(name + QLatin1Char('-') + QString::number(::getuid()));
            if (block.attach())
                block.detach();
        }
    }

    // A second start of the same application shows the alert and ends with -1, writing
    // nothing to the log folder; with no display to show it on, the text goes to
    // standard error.
    void secondStartIsRefused_data()
    {
        QTest::addColumn<bool>("onDisplay");
        QTest::newRow("alert on the display") << true;
        QTest::newRow("standard error without a display") << false;
    }

    void secondStartIsRefused()
    {
        QFETCH(bool, onDisplay);
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("A")));
        QVERIFY(install.isValid());
        QProcess *first = start(install);
        QVERIFY(windowOf(first));
        QTRY_VERIFY_WITH_TIMEOUT(!snapshot(logFolder(install.appName())).isEmpty(), kLongWait);

        // The first run may log at any time: hold it while the second one runs.
        ::kill(pid_t(first->processId()), SIGSTOP);
        QTRY_VERIFY_WITH_TIMEOUT(allThreadsStopped(first->processId()), kLongWait);
        const QStringList before = snapshot(logFolder(install.appName()));
        const QString text = install.appName() + QStringLiteral(" is already running");
        QProcessEnvironment environment;
        if (!onDisplay)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess *second = start(install, environment);
        if (onDisplay) {
            const unsigned long box = windowOf(second);
            QVERIFY(box);
            // Closing the box is its one button's answer.
            m_display->requestClose(box);
        }
        QVERIFY(second->waitForFinished(kLongWait));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 255);
        const QString errors = QString::fromLocal8Bit(second->readAllStandardError());
        QCOMPARE(errors.contains(text), !onDisplay);
        const QStringList after = snapshot(logFolder(install.appName()));
        if (after != before) {
            // Who wrote it: what each file gained since.
            for (const QString &entry : after) {
                const QString path = entry.section(QLatin1Char(' '), 0, -3);
                const qint64 size = entry.section(QLatin1Char(' '), -2, -2).toLongLong();
                const QStringList was = before.filter(path + QLatin1Char(' '));
                const qint64 wasSize = was.isEmpty() ? 0 : was.constFirst().section(QLatin1Char(' '), -2, -2).toLongLong();
                if (size != wasSize)
                    qWarning("%s gained: %s", qPrintable(path), testsupport::readFile(path).mid(int(wasSize), 3000).constData());
            }
        }
        QCOMPARE(after, before);
        ::kill(pid_t(first->processId()), SIGCONT);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // A run that died without releasing its block does not keep the next one out.
    void startAfterKill()
    {
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("R")));
        QProcess *first = start(install);
        QVERIFY(windowOf(first));
        first->kill();
        QVERIFY(first->waitForFinished(kLongWait));
        QProcess *next = start(install);
        QVERIFY(windowOf(next));
        QCOMPARE(next->state(), QProcess::Running);
    }

    // Editions of other names run side by side; closing the window closes the client,
    // and the program ends normally.
    void twoNamesSideBySide()
    {
        const Install a(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("NA")));
        const Install b(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("NB")));
        QProcess *first = start(a);
        QProcess *second = start(b);
        const unsigned long firstWindow = windowOf(first);
        const unsigned long secondWindow = windowOf(second);
        QVERIFY(firstWindow);
        QVERIFY(secondWindow);

        m_display->requestClose(secondWindow);
        QVERIFY(quitsWithZero(second));
        QCOMPARE(first->state(), QProcess::Running);
    }

    // The main window opens at its design size (as xdotool reads it), with the class the
    // desktop entry names (StartupWMClass: the application name) and the launcher's icon,
    // and closing it on the join screen quits at once with status 0.
    void mainWindow()
    {
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("W")));
        QProcess *process = start(install);
        const unsigned long window = windowOf(process);
        QVERIFY(window);
        QCOMPARE(m_display->textProperty(window, QStringLiteral("WM_CLASS")),
                 (QStringList{QStringLiteral("velmora"), install.appName()}));
        // Width, height, then the pixels (ARGB), for each size of the icon (set once the
        // window's first picture is out).
        QVector<quint32> icon;
        QTRY_VERIFY_WITH_TIMEOUT(
            (icon = m_display->cardinalProperty(window, QStringLiteral("_NET_WM_ICON"))).size() > 2, kLongWait);
        const int width = int(icon.at(0));
        const int height = int(icon.at(1));
        QVERIFY(width >= 16 && height >= 16 && icon.size() >= 2 + width * height);
        // The launcher's icon: its brand blue fills the corner's inside.
        const quint32 inside = icon.at(2 + (height / 2) * width + width / 8);
        QCOMPARE(QColor::fromRgba(inside).name(), QStringLiteral("#1a5fb4"));
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
        QVERIFY(xdotool.waitForFinished(kLongWait));
        const QString geometry = QString::fromUtf8(xdotool.readAllStandardOutput());
        QVERIFY2(geometry.contains(QLatin1String("WIDTH=1280\n")) && geometry.contains(QLatin1String("HEIGHT=768\n")),
                 qPrintable(geometry));

        m_display->requestClose(window);
        QVERIFY(quitsWithZero(process));
    }

    // A release announced after the start: the join screen gives way to the update
    // panel with the announcement; "Download update" fetches the package, checks it and
    // hands it to the installer (a stand-in for xdg-open on the PATH), and the window is
    // back on the join screen, where closing quits with status 0.
    void update()
    {
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("U")));
        QVERIFY(install.isValid());
        const QByteArray package = updatetest::package('p');
        const QJsonObject release =
            updatetest::announcement(kNewVersion, 130, QStringLiteral("https://") + kUpdateHost + QStringLiteral("/package"),
                                     package);
        testsupport::HttpsStubServer server;
        // The announcement waits until the join screen is seen.
        QVERIFY(server.start({.status = 404,
                              .routes = {{.method = "GET", .path = kInfoPathStart,
                                          .answers = {{.body = updatetest::json(release), .hang = true},
                                                      {.status = 204}},
                                          .prefix = true},
                                         {.method = "GET", .path = "/package",
                                          .answers = {{.body = package, .contentType = "application/octet-stream"}}}},
                              .port = 443,
                              .address = kServicesAddress.toString()}));
        testsupport::ProgramSandbox sandbox;
        QVERIFY(sandbox.prepare({{kUpdateHost, kServicesAddress}}));
        // The installer records the file it was given.
        QTemporaryDir bin;
        const QString installer = bin.filePath(QStringLiteral("xdg-open"));
        QVERIFY(testsupport::writeFile(installer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n"));
        QVERIFY(QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));

        bus();
        QProcess *process = start(install, environment, &sandbox);
        const unsigned long window = windowOf(process);
        QVERIFY(window);
        QVERIFY(awaitLocator(process, QStringLiteral("btnConnect")));
        QVERIFY(!bus()->find(process->processId(), QStringLiteral("txtUpdateNewVersionTitleTxt")));

        QVERIFY(server.waitForRequests(1));
        QVERIFY(server.requests().constFirst().path.startsWith(kInfoPathStart));
        QCOMPARE(server.release(), 1);
        QVERIFY(awaitLocator(process, QStringLiteral("txtUpdateNewVersionTitleTxt")));
        QCOMPARE(shownName(process, QStringLiteral("txtUpdateNewVersionTitleTxt")),
                 QStringLiteral("txtUpdateNewVersionTitleTxt|A new version is available"));
        const QString line = QStringLiteral("%1 %2 (Production alpha) is now available - you have 1.2.3.45 "
                                            "(Production alpha) installed.")
                                 .arg(install.appName(), kNewVersion);
        QCOMPARE(shownName(process, QStringLiteral("txtUpdateNewVersionDetailTxt")),
                 QStringLiteral("txtUpdateNewVersionDetailTxt|") + line
                     + QStringLiteral("\nWould you like to download it now?\n\nThis should only take a minute..."));
        QVERIFY(!bus()->find(process->processId(), QStringLiteral("btnConnect")));

        QVERIFY(click(process, QStringLiteral("btnUpdateDownload")));
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::readFile(installer + QStringLiteral(".args")).endsWith('\n'), kLongWait);
        const QString packageFile = QString::fromUtf8(testsupport::readFile(installer + QStringLiteral(".args"))).trimmed();
        QCOMPARE(QFileInfo(packageFile).absolutePath(), updatetest::downloadsFolder(m_home.path()));
        QCOMPARE(testsupport::readFile(packageFile), package);
        QVERIFY(awaitLocator(process, QStringLiteral("btnConnect")));
        QVERIFY(!bus()->find(process->processId(), QStringLiteral("txtUpdateNewVersionTitleTxt")));

        m_display->requestClose(window);
        QVERIFY(quitsWithZero(process));
    }

    // A user joins the room's receiver by its local meeting id: typed into the form with
    // a name, confirmed with the default streaming quality, the join reaches the meeting
    // and the call connects over loopback. Closing the window then asks first: "Cancel"
    // stays in the meeting, "Exit session" leaves it and quits with status 0.
    void joinAndExit()
    {
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("J")));
        QVERIFY(install.isValid());
        testsupport::ScriptedReceiver receiver;
        QProcess *process = nullptr;
        unsigned long window = 0;
        startJoinedAsAda(install, receiver, process, window);
        if (QTest::currentTestFailed())
            return;

        const QString exitTitle = QStringLiteral("txtMainModalTitleTxt|Exit ") + install.appName();
        m_display->requestClose(window);
        QVERIFY(awaitLocator(process, QStringLiteral("txtMainModalTitleTxt")));
        QCOMPARE(shownName(process, QStringLiteral("txtMainModalTitleTxt")), exitTitle);
        QCOMPARE(shownName(process, QStringLiteral("btnMainModalDestructive")),
                 QStringLiteral("btnMainModalDestructive|Exit session"));
        QVERIFY(awaitApart(process, QStringLiteral("btnMainModalDestructive"),
                                  QStringLiteral("btnMainModalNegative")));
        QVERIFY(click(process, QStringLiteral("btnMainModalNegative")));
        QVERIFY(awaitLocator(process, QStringLiteral("txtMainModalTitleTxt"), false));
        QVERIFY(bus()->find(process->processId(), QStringLiteral("txtNoOnePresentingTitle")));
        QCOMPARE(process->state(), QProcess::Running);
        QVERIFY(receiver.call()->connected());
        QVERIFY(receiver.messages(QStringLiteral("disconnect")).isEmpty());

        m_display->requestClose(window);
        QVERIFY(awaitLocator(process, QStringLiteral("btnMainModalDestructive")));
        QVERIFY(awaitApart(process, QStringLiteral("btnMainModalDestructive"),
                                  QStringLiteral("btnMainModalNegative")));
        QVERIFY(click(process, QStringLiteral("btnMainModalDestructive")));
        QVERIFY(quitsWithZero(process));
        QVERIFY(receiver.waitForSubject(QStringLiteral("disconnect")));
    }

    // A stored sign-in token that is not three Base64url parts (here a letter beyond
    // ASCII, as an edited settings file may hold) is refused at start: the program shows
    // the signed-out join screen and the token is cleared.
    void storedTokenNotCompact()
    {
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("T")));
        QVERIFY(install.isValid());
        // The user settings, enciphered under the serial of a machine store that names none.
        const QString serial = QStringLiteral("R7K2M9Q4T8W3X6Z1P5N0");
        const QString settingsFile =
            m_home.filePath(QStringLiteral("config/") + kOrganization + QLatin1Char('/') + install.appName()
                            + QStringLiteral(".conf"));
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("userToken"),
                              Cipher().encryptWithKey(QString::fromUtf8("\xc3\xa9.a.a"), serial));
        }

        bus();
        QProcess *process = start(install);
        const unsigned long window = windowOf(process);
        QVERIFY(window);
        QVERIFY(awaitLocator(process, QStringLiteral("btnConnect")));
        QVERIFY(awaitLocator(process, QStringLiteral("btnOAuthSignIn")));
        QCOMPARE(shownName(process, QStringLiteral("txtCredentialsTitleTxt")),
                 QStringLiteral("txtCredentialsTitleTxt|Share your screen"));
        QVERIFY(!bus()->find(process->processId(), QStringLiteral("txtTeacherNameTxt")));
        const QSettings settings(settingsFile, QSettings::IniFormat);
        QCOMPARE(Cipher().decryptWithKey(settings.value(QStringLiteral("userToken")).toString(), serial),
                 QString());

        m_display->requestClose(window);
        QVERIFY(quitsWithZero(process));
    }

    // However the meeting ends while the user presents its screen (the receiver ends it,
    // or the receiver is gone), the sharing windows close and the main window is back
    // on the join form; closing it then quits.
    void presentingWhenTheMeetingEnds_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("receiverEnds");
        QTest::newRow("the receiver ends the meeting") << "P" << true;
        QTest::newRow("the receiver is gone") << "G" << false;
    }

    void presentingWhenTheMeetingEnds()
    {
        QFETCH(QString, letter);
        QFETCH(bool, receiverEnds);
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(letter));
        QVERIFY(install.isValid());
        testsupport::ScriptedReceiver receiver;
        QProcess *process = nullptr;
        unsigned long window = 0;
        startJoinedAsAda(install, receiver, process, window);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_display->mappedWindowsOf(process->processId()).size(), 1);

        // Presenting the whole screen; the receiver grants it.
        QVERIFY(click(process, QStringLiteral("btnIdleShare")));
        QVERIFY(awaitLocator(process, QStringLiteral("sourceSelectionItem0TextTxt")));
        QCOMPARE(shownName(process, QStringLiteral("sourceSelectionItem0TextTxt")),
                 QStringLiteral("sourceSelectionItem0TextTxt|Screen 1"));
        QVERIFY(click(process, QStringLiteral("sourceSelectionItem0TextTxt")));
        QVERIFY(click(process, QStringLiteral("sourceSelectionShare")));
        QVERIFY(receiver.waitForSubject(QStringLiteral("active-display-change")));
        // The sharing mode: the menu-button window beside the main one.
        QVERIFY(awaitWindowCount(process, 2));

        if (receiverEnds) {
            // Said about the client, as a receiver ends a participant's meeting.
            QVERIFY(receiver.send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("disconnect")},
                                              {QStringLiteral("source"), receiver.clientUid()},
                                              {QStringLiteral("to"), receiver.clientUid()}}));
        } else {
            receiver.stop();
        }
        if (!awaitLocator(process, QStringLiteral("btnConnect"))) {
            report(process, install);
            QFAIL("the join form is not back");
        }
        QVERIFY(awaitWindowCount(process, 1));
        QCOMPARE(m_display->mappedWindowsOf(process->processId()).constFirst(), window);

        m_display->requestClose(window);
        QVERIFY(quitsWithZero(process));
    }

    // The receiver sends a new offer while the user presents the screen. One the client
    // cannot apply (one header-extension id for two extensions, or the m-lines in another
    // order) ends the call: the receiver is told, the join form comes back and the program
    // answers, also with its cores shared with a CPU load, where the media library's close
    // once held the main thread for good. A close the library holds (an encode that never
    // returns, made so by a library the test loads into the program) is left behind: the
    // user is told to restart the program, and a Connect starts no call the held library
    // cannot make. Otherwise a Connect joins again. An offer the client can apply, sent
    // twice, keeps the call. Every row ends on SIGTERM in order, the sound output put back.
    void reOfferWhilePresenting_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<bool>("withSound");
        QTest::addColumn<bool>("loaded");
        // From the receiver's offer on, every video encode that begins never returns.
        QTest::addColumn<bool>("encodeHeld");
        QTest::newRow("one id for two extensions, loaded") << "OL" << "clash" << false << true << false;
        QTest::newRow("one id for two extensions, with sound, loaded") << "OS" << "clash" << true << true << false;
        QTest::newRow("one id for two extensions, with sound, idle") << "OI" << "clash" << true << false << false;
        QTest::newRow("one id for two extensions, with sound, the encode held")
            << "OH" << "clash" << true << false << true;
        QTest::newRow("m-lines reordered, with sound, loaded") << "OR" << "reordered" << true << true << false;
        QTest::newRow("an offer sent twice, with sound, loaded") << "OA" << "repeated" << true << true << false;
    }

    void reOfferWhilePresenting()
    {
        QFETCH(QString, letter);
        QFETCH(QString, offer);
        QFETCH(bool, withSound);
        QFETCH(bool, loaded);
        QFETCH(bool, encodeHeld);
        testsupport::PulseServer pulse;
        if (withSound)
            QVERIFY(startSoundServer(pulse));
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(letter));
        QVERIFY(install.isValid());
        const QTemporaryDir holdFiles;
        const QString hold = holdFiles.filePath(QStringLiteral("hold"));
        QProcessEnvironment environment;
        if (encodeHeld) {
            preload(environment, QStringLiteral(VELMORA_ENCODE_HOLD_LIBRARY));
            environment.insert(QStringLiteral("VELMORA_TEST_ENCODE_HOLD"), hold);
        }
        testsupport::ScriptedReceiver receiver;
        receiver.callSdpRewrite = [](const QString &, const QString &sdp) { return testsupport::vp8First(sdp); };
        CoreLoad load;
        QProcess *process = nullptr;
        unsigned long window = 0;
        {
            // The program's threads inherit the cores of the thread that starts it.
            const auto pinned = load.pinCallingThread();
            startJoinedAsAda(install, receiver, process, window, environment, 0, [&] { load.unpinCallingThread(); });
        }
        if (QTest::currentTestFailed())
            return;
        if (withSound) {
            presentWithSound(process, install, receiver, pulse);
        } else {
            QVERIFY(click(process, QStringLiteral("btnIdleShare")));
            QVERIFY(awaitLocator(process, QStringLiteral("sourceSelectionItem0TextTxt")));
            QVERIFY(click(process, QStringLiteral("sourceSelectionItem0TextTxt")));
            // Choosing a screen ticks "Share audio"; without a sound server nothing is shared.
            QVERIFY(click(process, QStringLiteral("sourceSelectionShare")));
            QVERIFY(receiver.waitForSubject(QStringLiteral("active-display-change")));
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY(awaitWindowCount(process, 2));
        // The screen reaches the receiver: the encoder runs.
        QVERIFY(receiver.waitFor([&] { return !receiver.call()->remoteTracks().isEmpty(); }, kLongWait));
        if (loaded)
            QVERIFY(load.start());

        if (offer == QLatin1String("clash"))
            receiver.call()->setSdpRewrite([](const QString &type, const QString &sdp) {
                return testsupport::vp8First(type == QLatin1String("offer") ? testsupport::oneIdForTwoExtensions(sdp) : sdp);
            });
        else if (offer == QLatin1String("reordered"))
            receiver.call()->setSdpRewrite([](const QString &type, const QString &sdp) {
                return testsupport::vp8First(type == QLatin1String("offer") ? testsupport::firstTwoMediaSwapped(sdp) : sdp);
            });
        // No thread of the program takes a real-time priority, also where it may (as root):
        // a saturated encoder there holds its core against the window and the signalling.
        QCOMPARE(realTimeThreads(process->processId()), 0);
        if (encodeHeld)
            testsupport::writeFile(hold, QByteArray());
        QElapsedTimer sinceOffer;
        sinceOffer.start();
        // The receiver's sound: a new offer from the receiver.
        receiver.call()->addAudioTrack();

        if (offer == QLatin1String("repeated")) {
            const auto lastOffer = [&] {
                QJsonObject last;
                for (const QJsonObject &message : receiver.sent) {
                    if (message.value(QLatin1String("subject")) == QLatin1String("negotiating")
                        && message.value(QLatin1String("type")) == QLatin1String("offer"))
                        last = message;
                }
                return last;
            };
            const auto answered = [&](int count) {
                return receiver.waitFor(
                    [&] {
                        int answers = 0;
                        for (const QJsonObject &message : receiver.messages(QStringLiteral("negotiating")))
                            answers += message.value(QLatin1String("type")) == QLatin1String("answer");
                        return answers >= count;
                    },
                    kLongWait);
            };
            int answered0 = 0;
            for (const QJsonObject &message : receiver.messages(QStringLiteral("negotiating")))
                answered0 += message.value(QLatin1String("type")) == QLatin1String("answer");
            QVERIFY2(answered(answered0 + 1), qPrintable(logOf(install).right(3000)));
            QVERIFY(receiver.send(lastOffer()));
            QVERIFY2(answered(answered0 + 2), qPrintable(logOf(install).right(3000)));
            // Still in the meeting, presenting.
            QVERIFY(awaitLocator(process, QStringLiteral("btnConnect"), false));
            QVERIFY(!logOf(install).contains(QLatin1String("a description step failed")));
            QVERIFY(receiver.messages(QStringLiteral("hang-up")).isEmpty());
            endInOrderBySignal(process, install, receiver, SIGTERM);
            if (withSound)
                QCOMPARE(defaultOutput(pulse), QStringLiteral("speakers"));
            return;
        }
        if (!awaitLocator(process, QStringLiteral("btnConnect"))) {
            report(process, install);
            QFAIL("the join form is not back");
        }
        qInfo("the join form came back %lld ms after the receiver's offer", sinceOffer.elapsed());
        QVERIFY2(logOf(install).contains(QLatin1String("a description step failed")), qPrintable(logOf(install).right(3000)));
        QVERIFY2(receiver.waitForSubject(QStringLiteral("hang-up")), qPrintable(receiver.subjects().join(',')));
        QVERIFY(awaitWindowCount(process, 1));
        if (withSound)
            QVERIFY(awaitDefaultOutput(pulse, QStringLiteral("speakers")));

        const int connects = receiver.messages(QStringLiteral("connect")).size();
        const QString meetingId = testsupport::ScriptedReceiver::lanMeetingId(kServicesAddress);
        const auto toldToRestart = [&] {
            if (!awaitLocator(process, QStringLiteral("txtMainModalMessageTxt"))) {
                report(process, install);
                return false;
            }
            const QString told = shownName(process, QStringLiteral("txtMainModalMessageTxt"));
            if (!told.contains(QLatin1String("restart"), Qt::CaseInsensitive)) {
                qWarning("told: %s", qPrintable(told));
                return false;
            }
            return click(process, QStringLiteral("btnMainModalPrimary"))
                && awaitLocator(process, QStringLiteral("txtMainModalMessageTxt"), false);
        };
        if (encodeHeld)
            QVERIFY2(logOf(install).contains(QLatin1String("is left behind")), qPrintable(logOf(install).right(3000)));
        if (logOf(install).contains(QLatin1String("is left behind"))) {
            qInfo("the call's close was left behind");
            QVERIFY(toldToRestart());
            // A Connect makes no call the held library cannot make: the user is told again.
            QVERIFY(driver().typeJoin(process, window, meetingId, QStringLiteral("Ada")));
            QVERIFY(toldToRestart());
            QCOMPARE(receiver.messages(QStringLiteral("connect")).size(), connects);
        } else {
            // A new Connect joins the meeting again, with a call.
            QVERIFY(driver().typeJoin(process, window, meetingId, QStringLiteral("Ada")));
            QVERIFY2(receiver.waitForSubject(QStringLiteral("connect"), connects + 1, kLongWait),
                     qPrintable(receiver.subjects().join(',')));
            QVERIFY(receiver.waitForCall());
            QVERIFY(awaitLocator(process, QStringLiteral("txtNoOnePresentingTitle")));
        }
        endInOrderBySignal(process, install, receiver, SIGTERM);
        if (withSound)
            QCOMPARE(defaultOutput(pulse), QStringLiteral("speakers"));
    }

    // The web engine's libraries are mapped only once the sign-in window is made: a start
    // that never signs in does without them, and the sign-in button still opens the
    // window with its pages.
    void webEngineComesWithTheSignInWindow()
    {
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("E")));
        QVERIFY(install.isValid());
        const auto mapsWebEngine = [](QProcess *process) {
            return testsupport::readFile(QStringLiteral("/proc/%1/maps").arg(process->processId()))
                .contains("libQt5WebEngineCore.so");
        };

        bus();
        QProcess *process = start(install);
        const unsigned long window = windowOf(process);
        QVERIFY(window);
        QVERIFY(awaitLocator(process, QStringLiteral("btnOAuthSignIn")));
        QVERIFY2(!mapsWebEngine(process), "the web engine is mapped before anyone signs in");

        QVERIFY(click(process, QStringLiteral("btnOAuthSignIn")));
        if (!awaitWindowCount(process, 2)) {
            report(process, install);
            QFAIL("the sign-in window did not open");
        }
        QVERIFY(mapsWebEngine(process));
        QCOMPARE(process->state(), QProcess::Running);

        m_display->requestClose(window);
        QVERIFY(quitsWithZero(process));
    }

    // A signal from the desktop (logout's SIGTERM, a closed terminal's SIGHUP, Ctrl+C's
    // SIGINT) ends the program as Exit does, without asking: the receiver is told, the
    // computer's sound output is the user's again, and the process dies of the signal.
    // A sound server that has stopped answering does not hold that end past its limits,
    // not even with the meeting's sound playing, nor the leave at all: the output cannot be
    // put back, the record of it stays for the next start, and the log says so. A second
    // signal during that end (a double Ctrl+C) ends it at once, the sound output put back
    // first, even while a volume meter watches the virtual device.
    // kill -9 leaves the output on the virtual device; the next start puts it back, but
    // not over an output the user chose in between.
    void endedWhilePresentingWithSound_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("chosenInBetween");
        QTest::newRow("SIGTERM") << "ST" << int(SIGTERM) << "in order" << QString();
        QTest::newRow("SIGHUP") << "SH" << int(SIGHUP) << "in order" << QString();
        QTest::newRow("SIGINT") << "SI" << int(SIGINT) << "in order" << QString();
        QTest::newRow("SIGTERM, the sound server silent") << "SQ" << int(SIGTERM) << "server silent" << QString();
        QTest::newRow("SIGTERM, the sound server silent, the meeting's sound playing")
            << "SP" << int(SIGTERM) << "server silent, playing" << QString();
        QTest::newRow("SIGTERM twice") << "S2" << int(SIGTERM) << "twice" << QString();
        QTest::newRow("SIGTERM twice, a volume meter on the device") << "SM" << int(SIGTERM) << "twice, meter" << QString();
        QTest::newRow("kill -9, then a new start") << "SK" << int(SIGKILL) << "killed" << QString();
        QTest::newRow("kill -9, the user's choice, a new start")
            << "SC" << int(SIGKILL) << "killed" << QStringLiteral("headphones");
    }

    void endedWhilePresentingWithSound()
    {
        QFETCH(QString, letter);
        QFETCH(int, signal);
        QFETCH(QString, end);
        QFETCH(QString, chosenInBetween);
        testsupport::PulseServer pulse;
        QVERIFY(startSoundServer(pulse));
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(letter));
        QVERIFY(install.isValid());
        const QString record = dataFolder(install.appName()) + QStringLiteral("/sound-output");
        const bool twice = end.startsWith(QLatin1String("twice"));
        const QTemporaryDir holdFiles;
        const QString holdReport = holdFiles.filePath(QStringLiteral("held"));
        QProcessEnvironment environment;
        if (twice)
            holdTheLeave(environment, holdReport);
        testsupport::ScriptedReceiver receiver;
        QProcess *process = nullptr;
        presentingWithSound(install, receiver, pulse, process, environment);
        if (QTest::currentTestFailed())
            return;

        if (end == QLatin1String("in order")) {
            endInOrderBySignal(process, install, receiver, signal);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(defaultOutput(pulse), QStringLiteral("speakers"));
            QVERIFY(!QFileInfo::exists(record));
            return;
        }
        if (end == QLatin1String("server silent, playing")) {
            // The receiver's sound, played to the speakers.
            receiver.call()->addAudioTrack();
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return pulse.pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                        .contains(QLatin1String("media.name = \"Meeting\""));
                },
                kLongWait));
        }
        if (end.startsWith(QLatin1String("server silent"))) {
            QVERIFY(pulse.setAnswering(false));
            const auto answering = qScopeGuard([&] { pulse.setAnswering(true); });
            endInOrderBySignal(process, install, receiver, signal);
            QVERIFY(pulse.setAnswering(true));
            if (QTest::currentTestFailed())
                return;
            // What the end could not do, said once, after it was tried, and nothing said
            // after it that claims otherwise.
            const QString log = logOf(install);
            const QString notPutBack = QStringLiteral("The sound output \"speakers\" is not put back: the sound "
                                                      "server does not answer; the record is kept for the next start");
            QVERIFY2(log.contains(notPutBack), qPrintable(log.right(3000)));
            // The leave did not wait for the sound server: the call ended before the
            // put-back was given up, whatever the load left of the leave's limit.
            static const QRegularExpression callEnded(QStringLiteral("Call \\S+ Disconnecting -> Disconnected"));
            const int ended = log.indexOf(callEnded, log.indexOf(QLatin1String("Ending on SIGTERM")));
            QVERIFY2(ended >= 0 && ended < log.lastIndexOf(notPutBack), qPrintable(log.right(3000)));
            QCOMPARE(log.count(notPutBack), 1);
            QVERIFY2(ended < log.indexOf(notPutBack), qPrintable(log.right(3000)));
            const QString after = log.mid(log.lastIndexOf(notPutBack));
            QVERIFY2(!after.contains(QLatin1String("default output again")) && !after.contains(QLatin1String("Put back")),
                     qPrintable(after));
            QCOMPARE(defaultOutput(pulse), kSoundDevice);
            QCOMPARE(testsupport::readFile(record), QByteArray("speakers\n"));
            return;
        }
        testsupport::PeakMeter meter;
        if (end == QLatin1String("twice, meter"))
            QVERIFY(meter.start(kSoundDevice + QStringLiteral(".monitor"), kLongWait));
        ::kill(pid_t(process->processId()), signal);
        if (twice) {
            // The second once the receiver has the hang-up: the end in order is held there,
            // before the meeting is left and the output put back, so only the second
            // signal's own road can end the program.
            QVERIFY2(receiver.waitForSubject(QStringLiteral("hang-up")), qPrintable(receiver.subjects().join(',')));
            ::kill(pid_t(process->processId()), signal);
        }
        QVERIFY(process->waitForFinished(kLongWait));
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), signal);
        QVERIFY(saysNothingAmiss(process->readAllStandardError()));
        if (twice) {
            QVERIFY2(logLine(install, QStringLiteral("Asked again by %1 to end: ending at once").arg(signalName(signal)))
                         .contains(QLatin1String("|INFO|")),
                     qPrintable(logOf(install).right(3000)));
            // Put back on the second signal's road: the end in order never got to it.
            QCOMPARE(testsupport::readFile(holdReport), heldReport());
            const QString log = logOf(install);
            const QString putBack = QStringLiteral("The sound output \"speakers\" is the default output again");
            QCOMPARE(log.count(putBack), 1);
            QVERIFY2(log.indexOf(putBack) > log.indexOf(QLatin1String("Asked again by")), qPrintable(log.right(3000)));
            QCOMPARE(defaultOutput(pulse), QStringLiteral("speakers"));
            QVERIFY(!QFileInfo::exists(record));
            QVERIFY(!endedByTimeLimit(install));
            QVERIFY(crashReports(install).isEmpty());
            return;
        }

        QCOMPARE(defaultOutput(pulse), kSoundDevice);
        if (!chosenInBetween.isEmpty())
            QVERIFY(setDefaultOutput(pulse, chosenInBetween));
        QProcess *next = start(install);
        QVERIFY(windowOf(next));
        const QString expected = chosenInBetween.isEmpty() ? QStringLiteral("speakers") : chosenInBetween;
        const QString said = chosenInBetween.isEmpty() ? QStringLiteral("Put back the sound output")
                                                       : QStringLiteral("was changed since: left as it is");
        QVERIFY2(QTest::qWaitFor([&] { return logOf(install).contains(said); }, kLongWait),
                 qPrintable(logOf(install).right(3000)));
        QCOMPARE(defaultOutput(pulse), expected);
        m_display->requestClose(windowOf(next));
        QVERIFY(quitsWithZero(next));
        QCOMPARE(defaultOutput(pulse), expected);
    }

    // A sound server that answers each request slowly, but each within the put-back's
    // second: SIGTERM while presenting with the computer's sound puts the output back, the
    // end taking as long as the answers, and the log says so before the process ends,
    // whoever ends it: main, or the time limit that comes while main's put-back still gets
    // answers (the event loop's return held in a build of the program for this test) and
    // waits for it. Only main's put-back asks the server. Or a second SIGTERM while the end
    // is held in its leave: the second signal's own put-back gets the output back from a
    // server that answers each request within about a third of a second, before its alarm.
    void endWithSlowSoundServer_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("twice");
        QTest::newRow("600 ms an answer") << "SW" << 600 << false << false;
        QTest::newRow("600 ms an answer, the time limit during main's put-back") << "SL" << 600 << true << false;
        // four answers in 1.4 s, well within the second signal's 1.8 s on a loaded machine
        QTest::newRow("350 ms an answer, SIGTERM twice") << "SD" << 350 << false << true;
    }

    void endWithSlowSoundServer()
    {
        QFETCH(QString, letter);
        QFETCH(int, delayMs);
        QFETCH(bool, held);
        QFETCH(bool, twice);
        testsupport::PulseServer pulse;
        QVERIFY(startSoundServer(pulse));
        // The program's way to the server from its start; slow from the end on.
        testsupport::PulseRelay relay;
        QVERIFY(relay.start(pulse));
        const Install install(held ? QStringLiteral(VELMORA_HELD_END_PROGRAM) : QStringLiteral(VELMORA_PROGRAM),
                              appName(letter));
        QVERIFY(install.isValid());
        const QString record = dataFolder(install.appName()) + QStringLiteral("/sound-output");
        QProcessEnvironment environment;
        if (held)
            environment.insert(QStringLiteral("VELMORA_TEST_HELD_END"), QStringLiteral("loop"));
        const QTemporaryDir holdFiles;
        const QString holdReport = holdFiles.filePath(QStringLiteral("held"));
        if (twice)
            holdTheLeave(environment, holdReport);
        testsupport::ScriptedReceiver receiver;
        QProcess *process = nullptr;
        presentingWithSound(install, receiver, pulse, process, environment);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(relay.setDelay(delayMs));
        const int connectionsBefore = relay.connections();

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        ::kill(pid_t(process->processId()), SIGTERM);
        if (twice) {
            // The end held in its leave: only the second signal's own road puts it back.
            QVERIFY2(receiver.waitForSubject(QStringLiteral("hang-up")), qPrintable(receiver.subjects().join(',')));
            sinceSignal.restart();
            ::kill(pid_t(process->processId()), SIGTERM);
        }
        // main's put-back, once the meeting is left (the second signal's)
        QVERIFY2(QTest::qWaitFor([&] { return relay.connections() > connectionsBefore; }, kLongWait),
                 qPrintable(logOf(install).right(3000)));
        const QDateTime putBackBegan = QDateTime::currentDateTime();
        QVERIFY(process->waitForFinished(kLongWait));
        qInfo("ended %lld ms after the signal", sinceSignal.elapsed());
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), int(SIGTERM));
        QVERIFY(saysNothingAmiss(process->readAllStandardError()));
        const QString log = logOf(install);
        const QString back = QStringLiteral("The sound output \"speakers\" is the default output again");
        const QString said = logLine(install, QStringLiteral("The sound output"));
        QVERIFY2(log.count(back) == 1, qPrintable(said + QLatin1Char('\n') + log.right(4000)));
        QCOMPARE(defaultOutput(pulse), QStringLiteral("speakers"));
        QVERIFY(!QFileInfo::exists(record));
        QVERIFY(relay.sync());
        QCOMPARE(relay.connections(), connectionsBefore + 1);
        if (twice) {
            QCOMPARE(testsupport::readFile(holdReport), heldReport());
            QVERIFY2(log.indexOf(back) > log.indexOf(QLatin1String("Asked again by SIGTERM")), qPrintable(log.right(3000)));
        }
        if (held) {
            const QString limit = logLine(install, QStringLiteral("Ending on SIGTERM did not end the program within"));
            QVERIFY2(!limit.isEmpty() && log.indexOf(limit) < log.indexOf(back), qPrintable(log.right(3000)));
            // It came while main's put-back asked.
            const QDateTime limitAt = QDateTime::fromString(limit.left(23), QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz"));
            QVERIFY2(putBackBegan < limitAt, qPrintable(log.right(3000)));
        }
        QVERIFY(crashReports(install).isEmpty());
    }

    // The sound server does not answer while the program starts: the record an earlier
    // run left (the virtual device still the output) is passed by unchecked. Sharing the
    // computer's sound in that run takes the record's output as the one to put back: after
    // an orderly end it is the output again, and the record is gone.
    void soundServerSilentAtStart()
    {
        testsupport::PulseServer pulse;
        QVERIFY(startSoundServer(pulse));
        QVERIFY(setDefaultOutput(pulse, kSoundDevice));
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(QStringLiteral("SA")));
        QVERIFY(install.isValid());
        const QString record = dataFolder(install.appName()) + QStringLiteral("/sound-output");
        QVERIFY(QDir().mkpath(dataFolder(install.appName())));
        QVERIFY(testsupport::writeFile(record, "speakers\n"));
        testsupport::ScriptedReceiver receiver;
        QProcess *process = nullptr;
        unsigned long window = 0;
        QVERIFY(pulse.setAnswering(false));
        startJoinedAsAda(install, receiver, process, window, {}, 0, [&] {
            const bool passedBy = QTest::qWaitFor(
                [&] { return logOf(install).contains(QLatin1String("is not checked: the sound server does not answer")); },
                kLongWait);
            QVERIFY(pulse.setAnswering(true));
            QVERIFY2(passedBy, qPrintable(logOf(install).right(3000)));
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFileInfo::exists(record));
        presentWithSound(process, install, receiver, pulse);
        if (QTest::currentTestFailed())
            return;
        // The output was the device all along: the sound is shared once the port is bound.
        const QByteArray port = QString::asprintf("%08X:%04X", htonl(INADDR_LOOPBACK), 32100).toLatin1();
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<QByteArray> lines = testsupport::readFile(QStringLiteral("/proc/net/udp")).split('\n');
                return std::any_of(lines.cbegin(), lines.cend(), [&](const QByteArray &line) {
                    return line.simplified().split(' ').value(1) == port;
                });
            },
            kLongWait));

        m_display->requestClose(window);
        QVERIFY(awaitLocator(process, QStringLiteral("btnMainModalDestructive")));
        QVERIFY(awaitApart(process, QStringLiteral("btnMainModalDestructive"), QStringLiteral("btnMainModalNegative")));
        QVERIFY(click(process, QStringLiteral("btnMainModalDestructive")));
        QVERIFY(quitsWithZero(process));
        QCOMPARE(defaultOutput(pulse), QStringLiteral("speakers"));
        QVERIFY(!QFileInfo::exists(record));
    }

    // A signal ignored when the program starts (nohup's SIGHUP, the SIGINT of a shell's
    // background job) stays ignored through the run: sent in a meeting, it leaves the
    // program there; SIGTERM still ends it as Exit does.
    void ignoredSignalStaysIgnored_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP") << "IH" << int(SIGHUP);
        QTest::newRow("SIGINT") << "II" << int(SIGINT);
    }

    void ignoredSignalStaysIgnored()
    {
        QFETCH(QString, letter);
        QFETCH(int, signal);
        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(letter));
        QVERIFY(install.isValid());
        testsupport::ScriptedReceiver receiver;
        QProcess *process = nullptr;
        unsigned long window = 0;
        startJoinedAsAda(install, receiver, process, window, {}, signal);
        if (QTest::currentTestFailed())
            return;

        ::kill(pid_t(process->processId()), signal);
        // The kernel drops a signal the process ignores as it is sent: nothing of it comes later.
        const QByteArray status = testsupport::readFile(QStringLiteral("/proc/%1/status").arg(process->processId()));
        const int ignored = status.indexOf("\nSigIgn:\t");
        QVERIFY2(ignored >= 0, status.constData());
        const QByteArray dispositions = status.mid(ignored + 1, status.indexOf("\nCap") - ignored - 1);
        QVERIFY2(status.mid(ignored + 9, 16).toULongLong(nullptr, 16) & (1ULL << (signal - 1)), dispositions.constData());
        QCOMPARE(process->state(), QProcess::Running);
        QVERIFY(bus()->find(process->processId(), QStringLiteral("txtNoOnePresentingTitle")));
        QVERIFY(receiver.messages(QStringLiteral("disconnect")).isEmpty());

        endInOrderBySignal(process, install, receiver, SIGTERM);
        QVERIFY(logLine(install, QStringLiteral("Ending on %1 ").arg(signalName(signal))).isEmpty());
        QVERIFY(logLine(install, QStringLiteral("%1 was ignored when the program started").arg(signalName(signal)))
                    .contains(QLatin1String("|INFO|")));
    }

    // The X server goes away under the program (a logout, a crashed server, a dropped
    // remote display): it leaves the meeting as Exit does where the link allows it, puts
    // the sound output back, says why in its log and ends with status 1, without a crash
    // or a sanitizer's report. Under Qt's own main loop (QT_NO_GLIB=1) Qt may end it
    // before the meeting is left, which its log says from the start, or while it is being
    // left (the display gone during an end by signal); its last line then does not deny
    // what the receiver got. The sound output is put back all the same.
    // With lostIn, a library loaded into the program stops the server as an OpenGL call
    // begins on that thread (a window's first context made on the main thread as the
    // annotation overlay opens; a frame drawn on a render thread while the screen
    // capture holds its Xlib error trap), so the call meets the dead connection.
    // With leavingFirst, the end on SIGTERM is under way when the server stops: another
    // such library holds the program where it has written its hang-up to the receiver
    // until its X connection has broken, so the end cannot be over first.
    void displayGoesAway_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<bool>("qtMainLoop");
        QTest::addColumn<bool>("leavingFirst");
        QTest::addColumn<QString>("lostIn");
        QTest::newRow("on the join form") << "XJ" << false << false << false << false << QString();
        QTest::newRow("presenting with the computer's sound") << "XP" << true << false << false << false << QString();
        QTest::newRow("drawing on the shared screen") << "XD" << true << true << false << false << QString();
        QTest::newRow("presenting, Qt's own main loop") << "XQ" << true << false << true << false << QString();
        QTest::newRow("presenting, Qt's own main loop, leaving on SIGTERM")
            << "XL" << true << false << true << true << QString();
        QTest::newRow("drawing, the server gone in the main thread's OpenGL call")
            << "XM" << true << true << false << false << QStringLiteral("main");
        QTest::newRow("drawing, the server gone in a render thread's OpenGL call during a capture")
            << "XR" << true << true << false << false << QStringLiteral("render");
    }

    void displayGoesAway()
    {
        QFETCH(QString, letter);
        QFETCH(bool, presenting);
        QFETCH(bool, drawing);
        QFETCH(bool, qtMainLoop);
        QFETCH(bool, leavingFirst);
        QFETCH(QString, lostIn);
        testsupport::PulseServer pulse;
        QVERIFY(startSoundServer(pulse));
        // A display of this test's own, which it stops; the suite's stays as it is.
        testsupport::ServerProcess xserver;
        // The server writes its number once it takes clients.
        QByteArray displayNumber;
        xserver.setLineHandler([&displayNumber](const QByteArray &line) {
            if (displayNumber.isEmpty())
                displayNumber = line.trimmed();
        });
        QVERIFY(xserver.start(QStringLiteral("Xvfb"), QStringLiteral("Xvfb"),
                              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-noreset")},
                              [&] { return !displayNumber.isEmpty(); }, kLongWait));
        const QByteArray suiteDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", ":" + displayNumber);
        std::unique_ptr<testsupport::TestDisplay> suiteTestDisplay = std::move(m_display);
        std::unique_ptr<testsupport::AccessibilityBus> suiteBus = std::move(m_bus);
        const auto backToTheSuitesDisplay = qScopeGuard([&] {
            m_bus.reset();
            m_display.reset();
            qputenv("DISPLAY", suiteDisplay);
            m_display = std::move(suiteTestDisplay);
            m_bus = std::move(suiteBus);
        });
        m_display = std::make_unique<testsupport::TestDisplay>();
        QVERIFY(m_display->isOpen());
        m_display->setKeyRepeat(false);
        // The annotation overlay opens only where transparent windows are see-through.
        testsupport::Compositor compositor;
        if (drawing)
            QVERIFY(compositor.start());

        const Install install(QStringLiteral(VELMORA_PROGRAM), appName(letter));
        QVERIFY(install.isValid());
        testsupport::ScriptedReceiver receiver;
        QProcess *process = nullptr;
        const QTemporaryDir lossFiles;
        const QString lossArmed = lossFiles.filePath(QStringLiteral("armed"));
        const QString lossReport = lossFiles.filePath(QStringLiteral("report"));
        const QString holdReport = lossFiles.filePath(QStringLiteral("held"));
        // Nothing of this test may hold the display when it goes.
        const auto armLoss = [&] {
            m_display.reset();
            testsupport::writeFile(lossArmed, QByteArray());
        };
        if (presenting) {
            QProcessEnvironment environment;
            if (qtMainLoop)
                environment.insert(QStringLiteral("QT_NO_GLIB"), QStringLiteral("1"));
            if (!lostIn.isEmpty()) {
                preload(environment, QStringLiteral(VELMORA_GL_LOSS_LIBRARY));
                environment.insert(QStringLiteral("VELMORA_TEST_GL_LOSS_SERVER"),
                                   QString::number(xserver.processId()));
                environment.insert(QStringLiteral("VELMORA_TEST_GL_LOSS_THREAD"), lostIn);
                environment.insert(QStringLiteral("VELMORA_TEST_GL_LOSS_ARMED"), lossArmed);
                environment.insert(QStringLiteral("VELMORA_TEST_GL_LOSS_REPORT"), lossReport);
            }
            if (leavingFirst)
                holdTheLeave(environment, holdReport);
            presentingWithSound(install, receiver, pulse, process, environment);
            if (QTest::currentTestFailed())
                return;
            if (drawing) {
                // The menu button shows the toolbar, whose pen opens the annotation overlay
                // over the shared screen.
                QVERIFY(awaitWindowCount(process, 2));
                QVERIFY(click(process, QStringLiteral("btnMenuHorizontal")));
                QVERIFY(awaitWindowCount(process, 3));
                // The toolbar's buttons are named by their texts.
                if (lostIn == QLatin1String("main")) {
                    // The overlay's context is made as it shows: the server may be gone
                    // before the click has been told done.
                    armLoss();
                    click(process, QStringLiteral("Pen"));
                } else {
                    QVERIFY(click(process, QStringLiteral("Pen")));
                    QVERIFY(awaitWindowCount(process, 4));
                }
            }
        } else {
            bus();
            process = start(install);
            QVERIFY(windowOf(process));
            QVERIFY(awaitLocator(process, QStringLiteral("btnConnect")));
        }

        if (leavingFirst) {
            // The display goes while the end leaves the meeting: the receiver is told, and
            // the program waits where it wrote the hang-up.
            ::kill(pid_t(process->processId()), SIGTERM);
            QVERIFY2(receiver.waitForSubject(QStringLiteral("hang-up")), qPrintable(receiver.subjects().join(',')));
        }
        // Nothing of this test may hold the display when it goes.
        m_display.reset();
        const int linksBefore = receiver.closedLinks();
        if (lostIn.isEmpty())
            xserver.stop();
        else if (lostIn == QLatin1String("render"))
            armLoss();
        if (!process->waitForFinished(kLongWait)) {
            report(process, install);
            QFAIL(qPrintable(QStringLiteral("the program did not end; the loss: ")
                             + QString::fromUtf8(testsupport::readFile(lossReport))
                             + QStringLiteral("; the hold: ") + QString::fromUtf8(testsupport::readFile(holdReport))));
        }
        if (!lostIn.isEmpty()) {
            const QByteArray loss = testsupport::readFile(lossReport);
            QVERIFY2(loss.startsWith("the server stopped as glX") && loss.contains(" began on the " + lostIn.toUtf8()),
                     loss.constData());
        }
        const QByteArray errors = process->readAllStandardError();
        QVERIFY(saysNothingAmiss(errors));
        if (process->exitStatus() != QProcess::NormalExit) {
            qWarning("log: %s", qPrintable(logOf(install).right(6000)));
            for (const QString &name : crashReports(install)) {
                qWarning("crash report %s: %s", qPrintable(name),
                         testsupport::readFile(dataFolder(install.appName()) + QStringLiteral("/crash/") + name)
                             .constData());
            }
            QFAIL(qPrintable(QStringLiteral("the program died of signal %1; its standard error: %2")
                                 .arg(process->exitCode())
                                 .arg(QString::fromLocal8Bit(errors.right(6000)))));
        }
        QCOMPARE(process->exitCode(), 1);
        QVERIFY(crashReports(install).isEmpty());
        // Said as the end began in order, not by the time limit's forced end; Qt's own
        // main loop may end the program before that.
        const QString said = logLine(install, qtMainLoop ? QStringLiteral("The X display is gone")
                                                         : QStringLiteral("The X display is gone (its server ended"));
        if (!said.contains(QLatin1String("|INFO|"))) {
            report(process, install);
            QFAIL("the log does not say why the program ended");
        }
        if (qtMainLoop) {
            QVERIFY2(logLine(install, QStringLiteral("The main loop is not GLib's")).contains(QLatin1String("|INFO|")),
                     qPrintable(logOf(install).left(6000)));
            // Whatever came first, the end's leave or Qt's exit, the log does not deny what
            // the receiver got: everything the program sent is in once its link is closed.
            QVERIFY(receiver.waitForClosedLinks(linksBefore + 1));
            if (!receiver.messages(QStringLiteral("disconnect")).isEmpty()) {
                QVERIFY2(!logOf(install).contains(QLatin1String("without a word")),
                         qPrintable(logOf(install).right(3000)));
            }
        }
        if (leavingFirst) {
            QCOMPARE(testsupport::readFile(holdReport),
                     heldReport() + "it goes on: Qt's X connection has found its server gone\n");
            QCOMPARE(receiver.messages(QStringLiteral("disconnect")).size(), 1);
            // Qt ended the program during the end, as its last line says, not before it.
            static const QRegularExpression lostDuringTheEnd(
                QStringLiteral("The X display is gone and Qt ends the program now, \\d+ ms into its end"));
            const QString log = logOf(install);
            const int began = log.indexOf(QLatin1String("Ending on SIGTERM as Exit does"));
            const int lost = log.indexOf(lostDuringTheEnd);
            QVERIFY2(began >= 0 && lost > began, qPrintable(log.right(3000)));
            // Each line begins with its time.
            const auto timeOf = [&log](int at) { return log.mid(log.lastIndexOf(QLatin1Char('\n'), at) + 1, 23); };
            qInfo("the end began %s, the display was lost %s", qPrintable(timeOf(began)), qPrintable(timeOf(lost)));
        }
        // Nothing held the end until a time limit ended the process.
        QVERIFY2(!endedByTimeLimit(install), "the program was ended by a time limit");
        if (presenting && !qtMainLoop) {
            for (const QString &subject : {QStringLiteral("disconnect"), QStringLiteral("hang-up")}) {
                if (!receiver.waitForSubject(subject)) {
                    qWarning("log: %s", qPrintable(logOf(install).right(6000)));
                    QFAIL(qPrintable(subject + QStringLiteral(" not received; the receiver got: ")
                                     + receiver.subjects().join(',')));
                }
            }
        }
        QCOMPARE(defaultOutput(pulse), QStringLiteral("speakers"));
    }

    // What comes after main (the application object's destructor, static destructors, the
    // process's exit) is bounded by the end's time limit too: a program held there (a
    // build of it for this test) is ended at the limit, says so, and dies of the signal.
    // Once the application object is gone, the log takes no more of Qt's messages: the
    // line then goes to standard error.
    void endHeldAfterMain_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("where");
        QTest::newRow("in the application object's destructor") << "HA" << "application";
        QTest::newRow("in a static object's destructor") << "HS" << "static";
    }

    void endHeldAfterMain()
    {
        QFETCH(QString, letter);
        QFETCH(QString, where);
        const Install install(QStringLiteral(VELMORA_HELD_END_PROGRAM), appName(letter));
        QVERIFY(install.isValid());
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("VELMORA_TEST_HELD_END"), where);
        bus();
        QProcess *process = start(install, environment);
        QVERIFY(windowOf(process));
        QVERIFY(awaitLocator(process, QStringLiteral("btnConnect")));
        QVERIFY2(QTest::qWaitFor([&] { return logOf(install).contains(QLatin1String("The test build holds the end")); },
                                 kLongWait),
                 qPrintable(logOf(install).right(3000)));

        ::kill(pid_t(process->processId()), SIGTERM);
        QVERIFY2(process->waitForFinished(kLongWait), qPrintable(logOf(install).right(3000)));
        const QDateTime endedAt = QDateTime::currentDateTime();
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), int(SIGTERM));
        const QByteArray errors = process->readAllStandardError();
        QVERIFY(saysNothingAmiss(errors));
        const QString log = logOf(install);
        const QString began = logLine(install, QStringLiteral("Ending on SIGTERM as Exit does"));
        QVERIFY2(began.contains(QLatin1String("|INFO|")), qPrintable(log.right(3000)));
        // The limit (4.5 s after the end began, as the log's clock tells it) and the forced
        // end's own steps; a program starting under load may take its time to begin the end.
        const qint64 endedAfter =
            QDateTime::fromString(began.left(23), QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz")).msecsTo(endedAt);
        qInfo("ended %lld ms after the end began", endedAfter);
        QVERIFY2(endedAfter >= 4500 && endedAfter < 6000, qPrintable(QStringLiteral("ended after %1 ms").arg(endedAfter)));
        const QString limit = QStringLiteral("Ending on SIGTERM did not end the program within 4500 ms: it ends now");
        const int inLog = log.count(limit);
        const int onStandardError = QString::fromLocal8Bit(errors).count(limit);
        QVERIFY2(inLog + onStandardError == 1,
                 qPrintable(log.right(3000) + QString::fromLocal8Bit(errors.right(3000))));
        if (where == QLatin1String("application"))
            QCOMPARE(inLog, 1);
        QVERIFY(crashReports(install).isEmpty());
    }

    // A root document that does not load ends the program with -1 before any window.
    void brokenMainDocument()
    {
        const Install install(QStringLiteral(VELMORA_BROKEN_PROGRAM), appName(QStringLiteral("Broken")));
        QProcess *process = start(install);
        QVERIFY(process->waitForFinished(kLongWait));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 255);
        // The load error is in the run's log.
        QString log;
        for (const QString &name : QDir(logFolder(install.appName())).entryList(QDir::Files))
            log += QString::fromUtf8(testsupport::readFile(logFolder(install.appName()) + QLatin1Char('/') + name));
        QVERIFY2(log.contains(QLatin1String("qrc:/qml/main.qml")), qPrintable(log));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
