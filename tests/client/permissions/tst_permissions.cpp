/*
 * Checks the permission requests by changing what the program finds around it: the display, the
 * video nodes and the sound server. Camera and microphone are asked in this process through
 * request(), which gathers the signal's answers and the log text. For the display the program
 * starts itself again with --display, and main then prints two answers instead of running the
 * tests. The device folder override and PULSE_SERVER hold for the whole process, so they are set
 * before the request that depends on them.
 */
#include "client/permissions/PermissionsRequesterLinux.h"
#include "platform/v4l2/CaptureDevices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// Runs under Xvfb (XTEST on). The display cases start this program again ("--display")
// without a display or under a server without XTEST; the microphone case starts a
// private sound server.

namespace {

// Runs in the child process. display() compares the printed line as text, so its format and the
// rows of display_data() have to change together.
int printDisplayAnswers(int argc, char *argv[])
{
    // A QCoreApplication starts without a display, so the child can still report its answers in
    // the "no display" row.
    QCoreApplication app(argc, argv);
    PermissionsRequesterLinux requester;
    std::printf("screen=%d accessibility=%d\n", requester.requestScreenRecordingPermission(),
                requester.accessibilityPermission(true));
    return 0;
}

// The answers and the log line the request wrote, if any.
struct Outcome
{
    // A list, so that a request that answers twice or not at all fails the comparison with one
    // expected value.
    QList<bool> answers;
    QString line;
};

// The request and its signal come in as member pointers, which lets camera and microphone share
// this code. The first argument of the signal is read as a bool.
template <typename Signal>
Outcome request(void (PermissionsRequesterLinux::*ask)(), Signal signal)
{
    PermissionsRequesterLinux requester;
    QSignalSpy spy(&requester, signal);
    testsupport::MessageLog log;
    // Started after the requester exists, so lines logged by its constructor are not counted.
    log.start();
    (requester.*ask)();
    log.stop();
    Outcome outcome;
    // Answered before the call returns.
    for (const QList<QVariant> &arguments : qAsConst(spy))
        outcome.answers.append(arguments.at(0).toBool());
    // Lines are joined without a separator, so any additional line makes the comparison fail.
    outcome.line = log.texts().join(QString());
    return outcome;
}

} // namespace

class TestPermissions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private Q_SLOTS:
    void display_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answers");
        // Without XTEST only accessibility is refused; without a display both answers are 0.
        QTest::newRow("X server with XTEST") << QStringLiteral("xvfb") << QStringLiteral("screen=1 accessibility=1");
        QTest::newRow("X server without XTEST")
            << QStringLiteral("xvfb -extension XTEST") << QStringLiteral("screen=1 accessibility=0");
        QTest::newRow("no display") << QStringLiteral("none") << QStringLiteral("screen=0 accessibility=0");
    }

    void display()
    {
        QFETCH(QString, how);
        QFETCH(QString, answers);
        testsupport::ChildOptions child;
        if (how == QLatin1String("none")) {
            // An empty value names no X server, so opening the display fails in the child.
            child.environment.insert(QStringLiteral("DISPLAY"), QString());
        } else {
            // Everything after the first space goes to the server: "xvfb -extension XTEST" gives
            // "-extension XTEST", and plain "xvfb" gives an empty text.
            child.environment.insert(QStringLiteral("VELMORA_XVFB_ARGS"), how.section(QLatin1Char(' '), 1));
            child.underXvfb = true;
        }
        const testsupport::ChildRun run = testsupport::runThisProgram({QStringLiteral("--display")}, child);
        QVERIFY2(run.passed(), run.err.constData());
        QCOMPARE(QString::fromUtf8(run.out).trimmed(), answers);
    }

    void camera_data()
    {
        QVERIFY(m_folder.isValid());
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QString>("line");
        // The log text is compared with the function's signature in front, so renaming the method
        // changes the expected line.
        const QString granted = QStringLiteral("void PermissionsRequesterLinux::requestCameraPermission() "
                                               "Permission already granted.");
        QTest::newRow("no device") << QStringList() << QStringList() << false << QString();
        QTest::newRow("device opens") << QStringList{QStringLiteral("video0")} << QStringList() << true << granted;
        // video0 is a dangling link here, so the grant depends on going on to video1 after the
        // first node fails to open.
        QTest::newRow("second device opens") << QStringList{QStringLiteral("video1")}
                                             << QStringList{QStringLiteral("video0")} << true << granted;
        QTest::newRow("device gone") << QStringList() << QStringList{QStringLiteral("video0")} << false << QString();
        // Both files can be opened, but their names are not those of video nodes, so they give no
        // grant.
        QTest::newRow("other devices only") << QStringList{QStringLiteral("audio0"), QStringLiteral("media0")}
                                            << QStringList() << false << QString();
    }

    void camera()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, links);
        QFETCH(bool, granted);
        QFETCH(QString, line);
        // Qt replaces XXXXXX with a unique ending and removes the folder at the end of the row, so
        // nodes of one row are not seen by the next.
        QTemporaryDir devices(m_folder.filePath(QStringLiteral("devXXXXXX")));
        for (const QString &name : files) {
            // An empty ordinary file is enough, since the grant depends on the node being opened.
            QFile file(devices.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Links to nothing: nodes whose device has gone away.
        for (const QString &name : links)
            QVERIFY(QFile::link(devices.filePath(QStringLiteral("gone")), devices.filePath(name)));
        platform::v4l2::setDeviceFolderOverride(devices.path());
        const Outcome outcome =
            request(&PermissionsRequesterLinux::requestCameraPermission, &PermissionsRequesterLinux::cameraPermissionRequested);
        // Reset before the comparisons, because a failed one leaves the function at once and the
        // override would then name a deleted folder.
        platform::v4l2::setDeviceFolderOverride(QString());
        QCOMPARE(outcome.answers, QList<bool>{granted});
        QCOMPARE(outcome.line, line);
    }

    void microphone()
    {
        // No sound server there.
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + m_folder.filePath(QStringLiteral("none"))));
        Outcome outcome =
            request(&PermissionsRequesterLinux::requestMicPermission, &PermissionsRequesterLinux::micPermissionRequested);
        QCOMPARE(outcome.answers, QList<bool>{false});
        QCOMPARE(outcome.line, QString());

        // A private sound server on a socket of its own.
        QTemporaryDir home;
        const QString socket = home.filePath(QStringLiteral("native"));
        QProcess server;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The temporary home and runtime folder keep this server apart from the user's own, and
        // the bus address leads nowhere on purpose.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        env.remove(QStringLiteral("DISPLAY"));
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With -n the default start script is not read, so only the two modules given with -L are
        // loaded. The null sink brings a monitor source, so there is something to record from
        // without hardware. Staying in the foreground keeps the server under the control of this
        // QProcess, and the idle time of -1 stops it from leaving while no client is connected.
        server.start(QStringLiteral("pulseaudio"),
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                      QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                      QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                      QStringLiteral("-L"), QStringLiteral("module-null-sink")});
        if (!server.waitForStarted(testsupport::kEventTimeoutMs))
            QSKIP("no sound server program");
        // Also ends when the server exits, which saves the rest of the 10 seconds. The next check
        // tells the two outcomes apart.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket) || server.state() == QProcess::NotRunning, 10000);
        QVERIFY(server.state() == QProcess::Running);
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
        outcome =
            request(&PermissionsRequesterLinux::requestMicPermission, &PermissionsRequesterLinux::micPermissionRequested);
        // Stopped before the comparisons, so the server is also shut down in order when one of
        // them fails.
        server.terminate();
        server.waitForFinished(testsupport::kEventTimeoutMs);
        QCOMPARE(outcome.answers, QList<bool>{true});
        QCOMPARE(outcome.line, QStringLiteral("void PermissionsRequesterLinux::requestMicPermission() "
                                              "Permission already granted."));
    }
};

int main(int argc, char *argv[])
{
    // Checked before Qt Test sees the arguments, as it would refuse the unknown option, and before
    // the application object below, since the child creates its own.
    if (argc > 1 && qstrcmp(argv[1], "--display") == 0)
        return printDisplayAnswers(argc, argv);
    QCoreApplication app(argc, argv);
    TestPermissions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_permissions.moc"
