// The client's set-up installs only what the client builds and runs with: no package of its
// list may bring a service that starts by itself (a server, a proxy, a sound server), since
// Debian enables and starts those on install. Read from the installed packages' file lists;
// the packages of the tests' list that do bring one show that the check sees them.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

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
};

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
