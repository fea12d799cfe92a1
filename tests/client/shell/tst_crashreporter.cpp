#include "client/config/Globals.h"
#include "client/config/SettingsManager.h"
#include "client/shell/CrashReporterController.h"
#include "client/shell/Startup.h"
#include "platform/foundation/Bundle.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdint>
#include <cstdlib>

// Crashes happen in child processes of this program ("--scenario crash RESOURCES KIND
// ARGUMENT"), which start the client's process-wide services, hold secrets the way the
// client does, start crash reporting and then fail.

namespace {

const QString kToken = QStringLiteral("planted-user-token-5c1e");
const QString kPassPhrase = QStringLiteral("planted-pass-phrase-93ad");
const QString kSecretVariable = QStringLiteral("planted-secret-variable-77b2");
const QString kSecretArgument = QStringLiteral("planted-argument-e41f");
const QStringList kPlanted = {kToken, kPassPhrase, kSecretVariable, kSecretArgument};

volatile int g_sink = 0;
// An address no object has; a null pointer would be caught by the sanitizer first.
volatile std::uintptr_t g_badAddress = 16;
// Called through a pointer, so that the compiler cannot inline or drop it.
void (*volatile g_abort)() = std::abort;
// Deeper than any stack.
volatile int g_depthLimit = 1 << 30;

Q_NEVER_INLINE int overflowStack(int depth)
{
    if (depth == g_depthLimit)
        return 0;
    volatile char frame[4096];
    frame[depth % sizeof frame] = char(depth);
    return overflowStack(depth + 1) + frame[0];
}

Q_NEVER_INLINE void crashHere(const QString &kind)
{
    if (kind == QLatin1String("segv"))
        *reinterpret_cast<volatile int *>(g_badAddress) = 1;
    else if (kind == QLatin1String("abort")) {
        g_abort();
        // Work after the call keeps it a call: as the last statement an optimised build
        // jumps to it, and this frame is gone from the stack.
        g_sink = 1;
    }
    else if (kind == QLatin1String("overflow"))
        g_sink = overflowStack(0);
}

void startServices(const QString &resources)
{
    platform::foundation::setResourcePathOverride(resources);
    corvane::startup::setApplicationNames();
    corvane::startup::initialiseProcess();
}

int scenarioCrash(const QStringList &arguments)
{
    startServices(arguments.value(0));
    CHECK(arguments.value(2) == kSecretArgument);
    CHECK(qEnvironmentVariable("VELMORA_TEST_SECRET") == kSecretVariable);
    corvane::SettingsManager::instance()->setUserToken(kToken);
    CHECK(corvane::SettingsManager::instance()->userToken() == kToken);
    qInfo() << "Signed in with" << kToken;
    corvane::CrashReporterController controller(corvane::Globals::instance()->logFileName());
    crashHere(arguments.value(1));
    return 0;
}

int scenarioRecord(const QStringList &arguments)
{
    startServices(arguments.value(0));
    corvane::CrashReporterController controller(arguments.value(1));
    return 0;
}

struct Crash
{
    // What the shell reports for the child: "status N", N = 128 + signal when it was
    // killed by one.
    int status = -1;
    QByteArray err;
};

} // namespace

class TestCrashReporter : public QObject
{
    Q_OBJECT

private:
    configtest::ResourceFolder m_resources;

    QMap<QString, QString> environment(const QString &home) const
    {
        QMap<QString, QString> variables = configtest::privateLocations(home);
        variables.insert(QString::fromLatin1(corvane::startup::kApiPassPhraseEnv), kPassPhrase);
        variables.insert(QStringLiteral("VELMORA_TEST_SECRET"), kSecretVariable);
        return variables;
    }

    // Runs a scenario through the shell, which tells how the child ended.
    Crash runCrash(const QString &home, const QString &kind) const
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        const QMap<QString, QString> added = environment(home);
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            variables.insert(it.key(), it.value());
        QProcess shell;
        shell.setProcessEnvironment(variables);
        shell.setStandardOutputFile(QProcess::nullDevice());
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("ulimit -c 0; \"$0\" \"$@\"; echo \"status $?\" >&2"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("--scenario"), QStringLiteral("crash"),
                     m_resources.path(), kind, kSecretArgument});
        Crash crash;
        if (!shell.waitForFinished(60000)) {
            shell.kill();
            shell.waitForFinished();
            return crash;
        }
        crash.err = shell.readAllStandardError();
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("status (\\d+)\\n$")).match(QString::fromUtf8(crash.err));
        if (match.hasMatch())
            crash.status = match.captured(1).toInt();
        return crash;
    }

    static QStringList reports(const QString &home)
    {
        QStringList files;
        QDirIterator it(QDir(home).filePath(QStringLiteral("data/Orvanta/Velmora/crash")), QDir::Files | QDir::Hidden);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }

    static QString settingsFile(const QString &home)
    {
        return QDir(home).filePath(QStringLiteral("config/Orvanta/Velmora.conf"));
    }

    static QString logFile(const QString &home)
    {
        return QDir(home).filePath(QStringLiteral("data/Orvanta/Velmora/log/Velmora.log"));
    }

    // The functions that frames "#N 0xADDRESS MODULE+0xOFFSET" in this program lie in,
    // as the binary's debugging information names them.
    static QStringList functionsOf(const QStringList &frames)
    {
        const QString program = QCoreApplication::applicationFilePath();
        const QString marker = QLatin1Char(' ') + program + QLatin1Char('+');
        QStringList offsets;
        for (const QString &frame : frames) {
            const int at = frame.indexOf(marker);
            if (at >= 0)
                offsets.append(frame.mid(at + marker.size()));
        }
        if (offsets.isEmpty())
            return {};
        QProcess addr2line;
        addr2line.start(QStringLiteral("addr2line"),
                        QStringList{QStringLiteral("-f"), QStringLiteral("-C"), QStringLiteral("-e"), program} + offsets);
        if (!addr2line.waitForFinished(testsupport::kEventTimeoutMs))
            return {};
        // Two lines per address: the function, then its file and line.
        const QStringList lines = QString::fromUtf8(addr2line.readAllStandardOutput()).split(QLatin1Char('\n'));
        QStringList functions;
        for (int i = 0; i + 1 < lines.size(); i += 2)
            functions.append(lines.at(i));
        return functions;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"),
                                       R"({"app": {"appName": "Velmora", "organization": "Orvanta", "channel": "beta",
                                                   "versionName": "2.45.2", "buildNumber": "48377"}})"));
    }

    // A fatal signal leaves one report: the release, the signal and the stack frames,
    // with the function that failed among them; none of the secrets the process held
    // or logged. The process still dies of the signal.
    void crash_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("signalLine");
        QTest::newRow("null pointer") << "segv" << SIGSEGV << "signal: 11 SIGSEGV";
        QTest::newRow("abort") << "abort" << SIGABRT << "signal: 6 SIGABRT";
        QTest::newRow("stack overflow") << "overflow" << SIGSEGV << "signal: 11 SIGSEGV";
    }

    void crash()
    {
        QFETCH(QString, kind);
        QFETCH(int, signal);
        QFETCH(QString, signalLine);
        QTemporaryDir home;
        QVERIFY(home.isValid());

        const Crash crash = runCrash(home.path(), kind);
        QVERIFY2(crash.status == 128 + signal, crash.err.right(3000).constData());
        const QStringList files = reports(home.path());
        QCOMPARE(files.size(), 1);
        QVERIFY(QFileInfo(files.first()).fileName().startsWith(QLatin1String("crash-")));
        const QString report = QString::fromUtf8(testsupport::readFile(files.first()));
        const QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(0, 4), (QStringList{QStringLiteral("Crash report"),
                                               QStringLiteral("release: orvanta-app@2.45.2+48377"),
                                               QStringLiteral("environment: beta"), signalLine}));
        const int framesAt = lines.indexOf(QStringLiteral("frames:"));
        QVERIFY2(framesAt > 0, qPrintable(report));
        const QStringList frames = lines.mid(framesAt + 1);
        QVERIFY2(frames.size() >= 3, qPrintable(report));
        for (int i = 0; i < frames.size(); ++i)
            QVERIFY2(frames.at(i).startsWith(QStringLiteral("#%1 0x").arg(i)), qPrintable(frames.at(i)));
        const QString failed = kind == QLatin1String("overflow") ? QStringLiteral("::overflowStack(int)")
                                                                  : QStringLiteral("::crashHere(QString const&)");
        QVERIFY2(!functionsOf(frames).filter(failed).isEmpty(), qPrintable(report));

        // The secrets were there to be found: in the process, its log and its store.
        QVERIFY(testsupport::readFile(logFile(home.path())).contains(kToken.toUtf8()));
        for (const QString &planted : kPlanted)
            QVERIFY2(!report.contains(planted), qPrintable(planted));
        QCOMPARE(QSettings(settingsFile(home.path()), QSettings::IniFormat)
                     .value(corvane::CrashReporterController::LOG_FILE_SETTING_KEY)
                     .toString(),
                 logFile(home.path()));
    }

    // Each run records its own log file, replacing the one of the run before.
    void logPathOfEachRun()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        testsupport::ChildOptions options;
        options.environment = environment(home.path());
        for (const QString &path : {QStringLiteral("/first/run.log"), QStringLiteral("/second/run.log")}) {
            const testsupport::ChildRun run =
                testsupport::runThisProgram({QStringLiteral("--scenario"), QStringLiteral("record"), m_resources.path(), path}, options);
            QVERIFY2(run.passed(), run.err.constData());
            QCOMPARE(QSettings(settingsFile(home.path()), QSettings::IniFormat)
                         .value(corvane::CrashReporterController::LOG_FILE_SETTING_KEY)
                         .toString(),
                     path);
        }
        QCOMPARE(reports(home.path()), QStringList());
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--scenario")) {
        if (arguments.value(2) == QLatin1String("crash"))
            return scenarioCrash(arguments.mid(3));
        if (arguments.value(2) == QLatin1String("record"))
            return scenarioRecord(arguments.mid(3));
        return 2;
    }
    TestCrashReporter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashreporter.moc"
