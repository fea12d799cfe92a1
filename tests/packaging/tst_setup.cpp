// The client's set-up installs only what the client builds and runs with: no package of its
// list may bring a service that starts by itself (a server, a proxy, a sound server), since
// Debian enables and starts those on install. Read from the installed packages' file lists;
// the packages of the tests' list that do bring one show that the check sees them.
//
// The tests' set-up (install-deps.sh --tests) keeps the services of its packages from starting
// and disables them again; it is run here in a sandbox (setup-sandbox.sh) whose apt-get is
// interrupted, to show that it still does so, and does no more.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

#include <signal.h>
#include <unistd.h>

namespace {

QStringList packagesOf(const QString &list)
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/scripts/") + list);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList packages;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            packages << line;
    }
    return packages;
}

// What the package installs that starts something by itself: systemd units, the system's
// or every user's, SysV init scripts, and programs a desktop session starts at login.
// Null when the package is not installed.
std::optional<QStringList> startersOf(const QString &package)
{
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-L"), package});
    if (!dpkg.waitForFinished(30000) || dpkg.exitStatus() != QProcess::NormalExit || dpkg.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression starter(QStringLiteral(
        R"(^(/usr)?/lib/systemd/(system|user)/[^/]+\.(service|socket|timer|path)$|^/etc/init\.d/[^/]+$|^/etc/xdg/autostart/[^/]+\.desktop$)"));
    QStringList found;
    for (const QByteArray &path : dpkg.readAllStandardOutput().split('\n')) {
        if (starter.match(QString::fromUtf8(path)).hasMatch())
            found << QString::fromUtf8(path);
    }
    return found;
}

// The links of the dependencies the sandbox's packages pull in (cron, logrotate, gpg-agent,
// dirmngr): kept as their packages make them.
const QString dependencyLinks = QStringLiteral(
    "system/multi-user.target.wants/cron.service system/timers.target.wants/logrotate.timer "
    "user/sockets.target.wants/dirmngr.socket user/sockets.target.wants/gpg-agent-ssh.socket "
    "user/sockets.target.wants/gpg-agent.socket");

} // namespace

class TestSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clientListStartsNothing()
    {
        const QStringList packages = packagesOf(QStringLiteral("packages-client.txt"));
        QVERIFY(!packages.isEmpty());
        QStringList offenders;
        for (const QString &package : packages) {
            const std::optional<QStringList> starters = startersOf(package);
            if (!starters)
                QFAIL(qPrintable(package + QStringLiteral(" is not installed")));
            if (!starters->isEmpty())
                offenders << package + QStringLiteral(": ") + starters->join(QLatin1Char(' '));
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1String("; "))));
    }

    // The servers and sound servers of the tests' list, each as it is found.
    void testPackagesThatStartSomething_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("starter");
        QTest::newRow("XMPP server") << QStringLiteral("prosody") << QStringLiteral("/lib/systemd/system/prosody.service");
        QTest::newRow("TURN server") << QStringLiteral("coturn") << QStringLiteral("/lib/systemd/system/coturn.service");
        QTest::newRow("PipeWire's PulseAudio service")
            << QStringLiteral("pipewire-pulse") << QStringLiteral("/usr/lib/systemd/user/pipewire-pulse.socket");
        QTest::newRow("PulseAudio at login")
            << QStringLiteral("pulseaudio") << QStringLiteral("/etc/xdg/autostart/pulseaudio.desktop");
    }

    void testPackagesThatStartSomething()
    {
        QFETCH(QString, package);
        QFETCH(QString, starter);
        QVERIFY(packagesOf(QStringLiteral("packages-tests.txt")).contains(package));
        const std::optional<QStringList> starters = startersOf(package);
        QVERIFY2(starters, qPrintable(package + QStringLiteral(" is not installed")));
        QVERIFY2(starters->contains(starter), qPrintable(starters->join(QLatin1Char(' '))));
    }

    // apt-get stopped once the first server is set up, then the signal (or none); apt-get goes
    // on (or fails): a Ctrl+C sent to the script's group must not reach the install's apt-get,
    // which would stop after the package under way. Or stopped in the download before the
    // install, which a Ctrl+C ends with nothing installed. In every case the policy holds to
    // apt-get's end and is put back after it, the links of the listed packages the install
    // added are removed and their units stopped (by the first run, or by the next one after a
    // kill, or the interrupted download), the dependencies' links stay, and no later run
    // fails for what an earlier one left.
    void interruptedSetUpFinishes_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("whom");
        QTest::addColumn<QString>("when");
        // The first run's locale (the second's is C).
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("status");
        // The policy's answers to the first run's apt-get after the signal (the whole tree
        // killed: to the dpkg --configure -a of the second run).
        QTest::addColumn<QString>("answers");
        // The links the first run leaves (null: not looked at, the run killed).
        QTest::addColumn<QString>("leftFirst");
        // A line the first run prints (empty: none looked for).
        QTest::addColumn<QString>("told");
        // The runs that follow, in order (setup-sandbox.sh's THEN); each must end with 0.
        QTest::addColumn<QString>("then");
        const QString install = QStringLiteral("install");
        const QString tests = QStringLiteral("tests");
        const QString c = QStringLiteral("C");
        // Those of coturn and the cron it pulls in, set up after tinyproxy.
        const QString rest = QStringLiteral("cron.service:101 coturn.service:101");
        QTest::newRow("not interrupted")
            << QStringLiteral("none") << QStringLiteral("script") << install << c << 0 << rest << dependencyLinks << QString()
            << tests;
        QTest::newRow("SIGTERM to the script")
            << QStringLiteral("TERM") << QStringLiteral("script") << install << c << 128 + SIGTERM << rest << dependencyLinks
            << QString() << tests;
        QTest::newRow("SIGHUP to the group (a closed terminal)")
            << QStringLiteral("HUP") << QStringLiteral("group") << install << c << 128 + SIGHUP << rest << dependencyLinks
            << QString() << tests;
        QTest::newRow("SIGINT to the group (Ctrl+C)")
            << QStringLiteral("INT") << QStringLiteral("group") << install << c << 128 + SIGINT << rest << dependencyLinks
            << QString() << tests;
        QTest::newRow("SIGKILL, then a second run")
            << QStringLiteral("KILL") << QStringLiteral("script") << install << c << 128 + SIGKILL << rest << QString()
            << QString() << tests;
        QTest::newRow("SIGKILL, a second run while apt-get goes on")
            << QStringLiteral("KILL") << QStringLiteral("script+second") << install << c << 128 + SIGKILL << rest << QString()
            << QString() << tests;
        // coturn left half set up with its link made, the packages after it unpacked: the
        // clean-up sets them up under the policy (their dependencies' links made) and disables
        // coturn, so that no later apt-get sets them up under the machine's.
        QTest::newRow("apt-get fails in a server's set-up")
            << QStringLiteral("fail") << QStringLiteral("script") << install << c << 100 << rest << dependencyLinks
            << QStringLiteral("Finishing the install that dpkg left unfinished: dpkg --configure -a") << tests;
        // Nothing installed: the second run installs it all.
        QTest::newRow("SIGINT to the group (Ctrl+C) in the download")
            << QStringLiteral("INT") << QStringLiteral("group") << QStringLiteral("download") << c << 128 + SIGINT
            << QStringLiteral("") << QStringLiteral("") << QString() << tests;
        // The second waits for the first, which installs it all under its policy; the second
        // then has nothing to do.
        QTest::newRow("a second set-up started while the first downloads")
            << QStringLiteral("none") << QStringLiteral("second") << QStringLiteral("download") << c << 0
            << QStringLiteral("logrotate.timer:101 tinyproxy.service:101 ") + rest << dependencyLinks << QString()
            << tests;
        // tinyproxy left half set up, the packages after it unpacked and dpkg's journal
        // pending: the second run sets them up under the policy (cron's and coturn's answers)
        // and disables them.
        QTest::newRow("SIGKILL to the whole tree (script, apt-get, dpkg) in a server's set-up")
            << QStringLiteral("KILL") << QStringLiteral("tree") << install << c << 128 + SIGKILL << rest << QString()
            << QString() << tests;
        // The clean-up's messages fail (EIO, EPIPE): it goes on all the same.
        QTest::newRow("SIGHUP from a terminal that is closed")
            << QStringLiteral("HUP") << QStringLiteral("terminal") << install << c << 128 + SIGHUP << rest
            << dependencyLinks << QString() << tests;
        QTest::newRow("SIGINT to the group once its pipe's reader is killed (Ctrl+C on | tee)")
            << QStringLiteral("INT") << QStringLiteral("pipe") << install << c << 128 + SIGINT << rest << dependencyLinks
            << QString() << tests;
        // A step of the clean-up that fails is told, and fails that run only.
        QTest::newRow("a user's unit that cannot be stopped")
            << QStringLiteral("stop-fails") << QStringLiteral("script") << install << c << 1 << rest << dependencyLinks
            << QStringLiteral("  Stop it yourself: systemctl --user --machine 1000@ stop pipewire-pulse.socket") << tests;
        // Killed once the links are removed, part of the state gone.
        QTest::newRow("SIGKILL inside the removal of the state")
            << QStringLiteral("KILL") << QStringLiteral("group") << QStringLiteral("removal") << c << 128 + SIGKILL
            << QStringLiteral("") << dependencyLinks << QString() << tests;
        // The first run's lists sorted as en_US.UTF-8 sorts them (qml-module-qtquick2 before
        // qml-module-qtquick-controls2), the second run's as C does.
        QTest::newRow("SIGKILL, then a second run in another locale")
            << QStringLiteral("KILL") << QStringLiteral("script") << install << QStringLiteral("en_US.UTF-8") << 128 + SIGKILL
            << rest << QString() << QString() << tests;
        // Killed between apt-get's dpkg runs: the packages unpacked, dpkg's journal empty. The
        // client's set-up (whose own list is all there) finishes the killed run's install and
        // disables what it enabled; the user's next apt-get of anything then sets up nothing
        // (apt's DPkg::ConfigurePending would, under the machine's policy).
        QTest::newRow("SIGKILL to the whole tree between two dpkg runs, then the client's set-up, then another install")
            << QStringLiteral("KILL") << QStringLiteral("tree") << QStringLiteral("gap") << c << 128 + SIGKILL
            << QStringLiteral("cron.service:101 coturn.service:101 logrotate.timer:101 tinyproxy.service:101")
            << QStringLiteral("") << QString() << QStringLiteral("client,apt-get");
        // Another apt-get's dpkg (journal entry, lock held) runs as the set-up starts: the set-up
        // waits for it, so its journal is not taken for one from before the set-up; the next run
        // finishes the killed install, and the one after has nothing to do.
        QTest::newRow("another apt-get running as the set-up starts, then SIGKILL to the whole tree")
            << QStringLiteral("KILL") << QStringLiteral("busy+tree") << install << c << 128 + SIGKILL << rest << QString()
            << QString() << QStringLiteral("tests,tests");
        // coturn left half installed (dpkg --configure -a leaves it so), the packages before
        // it unpacked: the next run sets those up and has apt-get install coturn again, both
        // under the policy, instead of failing on it run after run.
        QTest::newRow("SIGKILL to the whole tree inside a package's unpacking")
            << QStringLiteral("KILL") << QStringLiteral("tree") << QStringLiteral("unpack") << c << 128 + SIGKILL
            << QStringLiteral("cron.service:101 logrotate.timer:101 tinyproxy.service:101 coturn.service:101")
            << QStringLiteral("") << QString() << tests;
        // dpkg work that was left before the set-up is the user's: the set-up says so and changes
        // nothing (its apt-get would set that package up under the set-up's policy); once the
        // user has finished it, the next run installs.
        QTest::newRow("a package left unpacked before the set-up")
            << QStringLiteral("none") << QStringLiteral("unfinished") << QStringLiteral("none") << c << 1 << QStringLiteral("")
            << QStringLiteral("") << QStringLiteral("dpkg has work that it did not finish before this set-up: hello (unpacked)")
            << QStringLiteral("dpkg,tests");
        // apt-get killed (as by the OOM killer) as its dpkg begins tinyproxy's set-up: dpkg
        // goes on with it (its link and its start, under the set-up's policy, which stays until
        // dpkg has ended), then ends, and the clean-up sets up cron and coturn.
        QTest::newRow("SIGKILL to apt-get alone in a server's set-up (its dpkg goes on)")
            << QStringLiteral("KILL") << QStringLiteral("apt-get") << QStringLiteral("script") << c << 128 + SIGKILL
            << QStringLiteral("tinyproxy.service:101 ") + rest << dependencyLinks << QString() << tests;
    }

    void interruptedSetUpFinishes()
    {
        QFETCH(QString, signal);
        QFETCH(QString, whom);
        QFETCH(QString, when);
        QFETCH(QString, locale);
        QFETCH(int, status);
        QFETCH(QString, answers);
        QFETCH(QString, leftFirst);
        QFETCH(QString, told);
        QFETCH(QString, then);
        if (geteuid() != 0)
            QSKIP("the sandbox's private mount namespace needs root");
        QProcess sandbox;
        sandbox.setProcessChannelMode(QProcess::MergedChannels);
        sandbox.start(QStringLiteral("bash"),
            {QStringLiteral(VELMORA_SOURCE_DIR "/tests/packaging/setup-sandbox.sh"),
                QStringLiteral(VELMORA_SOURCE_DIR "/scripts/install-deps.sh"), signal, whom, when, locale, then});
        QVERIFY(sandbox.waitForFinished(300000));
        const QString output = QString::fromUtf8(sandbox.readAll());
        QVERIFY2(sandbox.exitStatus() == QProcess::NormalExit && sandbox.exitCode() == 0, qPrintable(output));
        QMap<QString, QString> result;
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            const int space = line.indexOf(QLatin1Char(' '));
            if (space > 0 && !line.startsWith(QLatin1Char('#')))
                result.insert(line.left(space), line.mid(space + 1));
        }
        // On a failure, all that the runs printed.
        struct Report {
            const QString &output;
            ~Report()
            {
                if (QTest::currentTestFailed())
                    qInfo().noquote() << output;
            }
        } report{output};

        QCOMPARE(result.value(QStringLiteral("first")), QString::number(status));
        QCOMPARE(result.value(QStringLiteral("answers")), answers);
        if (!leftFirst.isNull())
            QCOMPARE(result.value(QStringLiteral("left-first")), leftFirst);
        QStringList zeros;
        for (qsizetype i = then.count(QLatin1Char(',')); i >= 0; --i)
            zeros << QStringLiteral("0");
        QCOMPARE(result.value(QStringLiteral("second")), zeros.join(QLatin1Char(' ')));
        QCOMPARE(result.value(QStringLiteral("left")), dependencyLinks);
        QCOMPARE(result.value(QStringLiteral("stopped")), QStringLiteral("--user --machine 1000@ stop pipewire-pulse.socket"));
        QCOMPARE(result.value(QStringLiteral("policy")), QStringLiteral("same"));
        QCOMPARE(result.value(QStringLiteral("pending")), QStringLiteral("no"));
        QCOMPARE(result.value(QStringLiteral("dpkg")), QStringLiteral("clean"));
        QCOMPARE(result.value(QStringLiteral("signals")), QStringLiteral("default"));
        if (!told.isEmpty())
            QVERIFY(output.split(QLatin1Char('\n')).contains(QStringLiteral("# first: ") + told));
    }
};

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
