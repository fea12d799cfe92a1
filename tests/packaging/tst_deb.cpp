// The Debian package as a user's system receives it: made by CPack from this build tree,
// unpacked into a scratch root and checked there. Its files lie where the installed
// program and the user unit look for them, each program has a manual page that man finds
// and formats without a warning, the Debian tools find no error in it, the
// program started from the scratch root reads the scratch root's data files, and the
// unit's own command line publishes the virtual audio device on a private sound server
// whose records reach the client's loopback receiver, also after the server restarts.

#include "radov/src/AudioDriverClient.h"

#include "tests/support/PulseServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include <libavcodec/version_major.h>

namespace {

const QString kSoundServices[] = {QStringLiteral("pulseaudio.service"), QStringLiteral("pipewire-pulse.service")};
const QString kUnit = QStringLiteral("/usr/lib/systemd/user/sonabridge.service");
const QString kDataFolder = QStringLiteral("/usr/share/velmora");

struct Run
{
    int exitCode = -1;
    QString output;
};

// Only a guard against a hung tool: cpack and lintian on the sanitizer build's programs
// take minutes on a loaded two-core machine.
constexpr int kToolLimitMs = 10 * 60 * 1000;

// A tool's exit code and its output (both channels).
Run run(const QString &program, const QStringList &arguments, const QString &workingFolder = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(kToolLimitMs)) {
        process.kill();
        process.waitForFinished();
    }
    result.output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

// The "key=value" lines of a unit or desktop entry; a key given more than once, or a
// list, gives each of its words.
QMultiMap<QString, QString> entries(const QString &path)
{
    QMultiMap<QString, QString> result;
    const QStringList lines = QString::fromUtf8(testsupport::readFile(path)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('[')) || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key == QLatin1String("ExecStart")) {
            result.insert(key, line.mid(equals + 1).trimmed());
            continue;
        }
        for (const QString &word : line.mid(equals + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            result.insert(key, word);
    }
    return result;
}

// Counts the records the receiver hands on.
class RecordCounter : public radov::AudioDriverClientCallback
{
public:
    void onStarted() override {}
    void onStopped() override {}
    void onError(radov::AudioDriverClientError) override {}
    void onDataReady(const radov::DriverAudioData &data) override
    {
        if (data.sampleRate == 44100 && data.channels == 2 && data.length > 0)
            ++records;
    }

    std::atomic<int> records{0};
};

} // namespace

class TestDeb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_scratch;
    QString m_package;
    QString m_root;
    QJsonObject m_app;
    QProcess m_lintian;

    // A path of the installation, inside the scratch root.
    QString installed(const QString &path) const { return m_root + path; }

    QString field(const QString &name) const
    {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_package, name}).output.trimmed();
    }

    // The program and arguments of the unit's ExecStart, the program inside the scratch
    // root (systemd's prefixes "-", "@", ":", "+", "!" cleared).
    QStringList unitCommand() const
    {
        const QStringList commands = entries(installed(kUnit)).values(QStringLiteral("ExecStart"));
        if (commands.size() != 1)
            return {};
        QStringList words = QProcess::splitCommand(commands.first());
        if (words.isEmpty())
            return {};
        while (!words.first().isEmpty() && QStringLiteral("-@:+!").contains(words.first().at(0)))
            words.first().remove(0, 1);
        if (!words.first().startsWith(QLatin1Char('/')))
            return {};
        words.first().prepend(m_root);
        return words;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        const QJsonDocument config = QJsonDocument::fromJson(testsupport::readFile(testsupport::sourceFile("assets/config.json")));
        m_app = config.object().value(QStringLiteral("app")).toObject();
        QVERIFY(!m_app.isEmpty());

        // The package of the built tree, as `cpack -G DEB` makes it there.
        const QString output = m_scratch.filePath(QStringLiteral("package"));
        const Run cpack = run(QStringLiteral(VELMORA_CPACK), {QStringLiteral("-G"), QStringLiteral("DEB"),
                                                              QStringLiteral("-B"), output},
                              QStringLiteral(VELMORA_BINARY_DIR));
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        // The name the update flow gives a downloaded package.
        m_package = output + QLatin1Char('/') + m_app.value(QStringLiteral("appName")).toString().remove(QLatin1Char(' '))
            + QLatin1Char('.') + m_app.value(QStringLiteral("buildNumber")).toString() + QStringLiteral(".deb");
        QVERIFY2(QFileInfo::exists(m_package), qPrintable(cpack.output));

        m_root = m_scratch.filePath(QStringLiteral("root"));
        const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));

        // The longest check runs while the others do.
        m_lintian.setProcessChannelMode(QProcess::MergedChannels);
        m_lintian.start(QStringLiteral("lintian"),
                        {QStringLiteral("--display-info"), QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_package});
    }

    void control()
    {
        QCOMPARE(field(QStringLiteral("Package")), m_app.value(QStringLiteral("appName")).toString().toLower());
        QCOMPARE(field(QStringLiteral("Version")), m_app.value(QStringLiteral("versionName")).toString() + QLatin1Char('.')
                     + m_app.value(QStringLiteral("buildNumber")).toString());
        // The linked libraries' packages come from dpkg-shlibdeps; the QML modules,
        // libavcodec and libcurl that are only loaded at run time are named by the build,
        // libavcodec's package by the major version the program loads (its ABI).
        const QString depends = field(QStringLiteral("Depends"));
        for (const char *package : {"libqt5core5a", "libqt5quick5", "libpulse0", "libssl3", "libsqlite3-0",
                                    "qml-module-qtquick-controls2", "qml-module-qtgraphicaleffects",
                                    "libavcodec" QT_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), "libcurl4"})
            QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends));
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << QStringLiteral("/usr/bin/velmora") << true;
        QTest::newRow("virtual audio device") << QStringLiteral("/usr/bin/sonabridge") << true;
        QTest::newRow("desktop entry") << QStringLiteral("/usr/share/applications/velmora.desktop") << false;
        QTest::newRow("icon") << QStringLiteral("/usr/share/icons/hicolor/scalable/apps/velmora.svg") << false;
        QTest::newRow("user unit") << kUnit << false;
        QTest::newRow("copyright") << QStringLiteral("/usr/share/doc/velmora/copyright") << false;
        QTest::newRow("change log") << QStringLiteral("/usr/share/doc/velmora/changelog.gz") << false;
        QTest::newRow("program's manual page") << QStringLiteral("/usr/share/man/man1/velmora.1.gz") << false;
        QTest::newRow("virtual audio device's manual page") << QStringLiteral("/usr/share/man/man1/sonabridge.1.gz")
                                                            << false;
    }

    void installedFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(path));
        QCOMPARE(file.isExecutable(), executable);
    }

    // Every program and library of the package, each with Debian's hardening as
    // hardening-check sees it: position independent, a read-only GOT bound at start, the
    // stack protector and _FORTIFY_SOURCE's checked functions. Not control-flow marks:
    // Debian 12's own start files and C library carry none, so no program linked there
    // has them. The sanitizer build has neither the stack protector nor _FORTIFY_SOURCE
    // (the sanitizers check those accesses themselves).
    void hardening_data()
    {
        QTest::addColumn<QString>("path");
        int found = 0;
        QDirIterator it(m_root, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.read(4) != "\x7f" "ELF")
                continue;
            const QString installedPath = path.mid(m_root.size());
            QTest::newRow(qPrintable(installedPath)) << installedPath;
            ++found;
        }
        // The program, the virtual audio device and the analytics library at least.
        if (found < 3)
            QTest::newRow("too few programs and libraries") << QString();
    }

    void hardening()
    {
        QFETCH(QString, path);
        QVERIFY(!path.isEmpty());
        QStringList options{QStringLiteral("--nocfprotection")};
        if (VELMORA_SANITIZED_BUILD)
            options << QStringLiteral("--nostackprotector") << QStringLiteral("--nofortify");
        const Run check = run(QStringLiteral("hardening-check"), options << installed(path));
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }

    // Every data file of the source tree's "assets" (configuration, theme, the theme's
    // images), as it is there.
    void assetsInstalled()
    {
        const QString source = testsupport::sourceFile("assets");
        int files = 0;
        QDirIterator it(source, {QStringLiteral("*.json"), QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = QDir(source).relativeFilePath(file);
            QVERIFY2(testsupport::readFile(installed(kDataFolder + QStringLiteral("/assets/") + relative))
                         == testsupport::readFile(file),
                     qPrintable(relative));
            ++files;
        }
        QVERIFY(files > 10);
    }

    // Each program of the package as `man <program>` shows it once the package is installed:
    // found under the package's manual folder, formatted without a warning, named in its
    // NAME line, with its environment and files.
    void manualPages_data()
    {
        QTest::addColumn<QString>("program");
        const QStringList programs = QDir(installed(QStringLiteral("/usr/bin"))).entryList(QDir::Files);
        QVERIFY(programs.size() >= 2);
        for (const QString &program : programs)
            QTest::newRow(qPrintable(program)) << program;
    }

    void manualPages()
    {
        QFETCH(QString, program);
        QProcess man;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(environment);
        man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-M"), installed(QStringLiteral("/usr/share/man")),
                                          QStringLiteral("-P"), QStringLiteral("cat"), program});
        QVERIFY(man.waitForFinished(testsupport::kEventTimeoutMs));
        const QString warnings = QString::fromUtf8(man.readAllStandardError());
        const QString page = QString::fromUtf8(man.readAllStandardOutput());
        QVERIFY2(man.exitStatus() == QProcess::NormalExit && man.exitCode() == 0, qPrintable(warnings));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("\\nNAME\\n\\s+%1\\s+-\\s").arg(QRegularExpression::escape(program)))),
                 qPrintable(page.left(400)));
        for (const char *section : {"\nENVIRONMENT\n", "\nFILES\n"})
            QVERIFY2(page.contains(QLatin1String(section)), section);
    }

    void desktopEntry()
    {
        const QString entry = installed(QStringLiteral("/usr/share/applications/velmora.desktop"));
        const Run validate = run(QStringLiteral("desktop-file-validate"), {entry});
        QCOMPARE(validate.exitCode, 0);
        QVERIFY2(validate.output.trimmed().isEmpty(), qPrintable(validate.output));
        const QMultiMap<QString, QString> values = entries(entry);
        const QStringList exec = values.values(QStringLiteral("Exec"));
        QVERIFY(!exec.isEmpty());
        QVERIFY2(QFileInfo(installed(QStringLiteral("/usr/bin/") + exec.last())).isExecutable(), qPrintable(exec.last()));
        const QString icon = values.value(QStringLiteral("Icon"));
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/") + icon
                                            + QStringLiteral(".svg"))));

        // Whole values, localized keys included.
        QMap<QString, QString> lines;
        for (const QString &line : QString::fromUtf8(testsupport::readFile(entry)).split(QLatin1Char('\n'))) {
            const int equals = line.indexOf(QLatin1Char('='));
            if (!line.startsWith(QLatin1Char('#')) && equals > 0)
                lines.insert(line.left(equals), line.mid(equals + 1));
        }
        // The class the program's windows carry (WM_CLASS): the application name.
        QCOMPARE(lines.value(QStringLiteral("StartupWMClass")), m_app.value(QStringLiteral("appName")).toString());
        // A name, a generic name and a comment in each language of the interface (its
        // catalogues), the generic name and the comment translated.
        const QStringList catalogues = QDir(testsupport::sourceFile("translations"))
                                           .entryList({QStringLiteral("clientdesktopbase_*.ts")}, QDir::Files);
        QVERIFY(catalogues.size() >= 30);
        for (const QString &catalogue : catalogues) {
            const QString code = catalogue.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
            if (code.startsWith(QLatin1String("en")))
                continue;
            // Desktop entries name a language alone, Chinese with its script's region.
            const QString language = code.section(QLatin1Char('-'), 0, 0);
            const QString locale = language == QLatin1String("zh")
                ? language + QLatin1Char('_') + code.section(QLatin1Char('-'), 1).toUpper()
                : language;
            QCOMPARE(lines.value(QStringLiteral("Name[%1]").arg(locale)), lines.value(QStringLiteral("Name")));
            for (const char *key : {"GenericName", "Comment"}) {
                const QString translated = lines.value(QStringLiteral("%1[%2]").arg(QLatin1String(key), locale));
                QVERIFY2(!translated.isEmpty() && translated != lines.value(QLatin1String(key)),
                         qPrintable(QStringLiteral("%1[%2]").arg(QLatin1String(key), locale)));
            }
        }
    }

    // The unit as systemd reads it: bound to each sound server's user service, wanted by
    // it (the package's links enable it for every user), restarted when it fails.
    void userUnit()
    {
        const QMultiMap<QString, QString> values = entries(installed(kUnit));
        for (const QString &service : kSoundServices) {
            for (const char *key : {"After", "PartOf", "WantedBy"})
                QVERIFY2(values.values(QLatin1String(key)).contains(service), key);
            const QFileInfo link(installed(QStringLiteral("/usr/lib/systemd/user/") + service
                                           + QStringLiteral(".wants/sonabridge.service")));
            QVERIFY2(link.isSymLink(), qPrintable(link.filePath()));
            QCOMPARE(link.canonicalFilePath(), QFileInfo(installed(kUnit)).canonicalFilePath());
        }
        QCOMPARE(values.values(QStringLiteral("Restart")), QStringList{QStringLiteral("on-failure")});
        const QStringList command = unitCommand();
        QVERIFY(!command.isEmpty());
        QCOMPARE(command.first(), installed(QStringLiteral("/usr/bin/sonabridge")));

        // systemd's own reading (no keys it does not know, a program it can run), of a
        // copy that names the program inside the scratch root. Without a user instance
        // it only wants a runtime folder.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString copy = runtime.filePath(QStringLiteral("sonabridge.service"));
        QString unit = QString::fromUtf8(testsupport::readFile(installed(kUnit)));
        unit.replace(QStringLiteral("\nExecStart=/"), QStringLiteral("\nExecStart=") + m_root + QLatin1Char('/'));
        QVERIFY(testsupport::writeFile(copy, unit.toUtf8()));
        QProcess verify;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        verify.setProcessEnvironment(environment);
        verify.setProcessChannelMode(QProcess::MergedChannels);
        verify.start(QStringLiteral("systemd-analyze"), {QStringLiteral("verify"), QStringLiteral("--user"), copy});
        QVERIFY(verify.waitForFinished(testsupport::kEventTimeoutMs));
        const QByteArray said = verify.readAll();
        QVERIFY2(verify.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
    }

    // Started from the scratch root, the program reads the configuration installed there
    // (named otherwise here): its log folder carries that name. Its own library comes
    // from the scratch root too.
    void programFindsInstalledAssets()
    {
        const QString config = installed(kDataFolder + QStringLiteral("/assets/config.json"));
        QJsonObject document = QJsonDocument::fromJson(testsupport::readFile(config)).object();
        QJsonObject app = document.value(QStringLiteral("app")).toObject();
        const QString appName = QStringLiteral("Packaged%1").arg(QCoreApplication::applicationPid());
        app.insert(QStringLiteral("appName"), appName);
        app.insert(QStringLiteral("organization"), QStringLiteral("VelmoraTests"));
        document.insert(QStringLiteral("app"), app);
        QVERIFY(testsupport::writeFile(config, QJsonDocument(document).toJson()));

        const QString home = m_scratch.filePath(QStringLiteral("home"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("TMPDIR"), m_scratch.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Ended by SIGTERM once it has started: its leaks are not this suite's business.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=0:halt_on_error=1"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(installed(QStringLiteral("/usr/bin/velmora")), QStringList());
        QVERIFY(program.waitForStarted(testsupport::kEventTimeoutMs));
        const QString log = home + QStringLiteral("/data/VelmoraTests/") + appName + QStringLiteral("/log/") + appName
            + QStringLiteral(".log");
        // The start-up header names the application.
        const QByteArray named = "App name:  \"" + appName.toUtf8();
        QByteArray output;
        const bool logged = testsupport::runUntil([&] {
            output += program.readAll();
            return testsupport::readFile(log).contains(named) || program.state() == QProcess::NotRunning;
        }) && testsupport::readFile(log).contains(named);
        const QByteArray maps = testsupport::readFile(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        program.terminate();
        if (!program.waitForFinished(testsupport::kEventTimeoutMs))
            program.kill();
        QVERIFY2(logged, output.constData());
        QVERIFY2(maps.contains(QFile::encodeName(installed(QStringLiteral(VELMORA_INSTALLED_LIBRARY)))),
                 maps.constData());
    }

    // The unit's command line against a private sound server: the device is published
    // and its records reach the loopback receiver, again after the server restarts.
    void unitCommandFeedsLoopbackRecording()
    {
        testsupport::PulseServer server;
        QVERIFY2(server.start(), qPrintable(server.output()));
        const QStringList command = unitCommand();
        QVERIFY(!command.isEmpty());
        testsupport::ServerProcess device;
        QVERIFY2(device.start(
                     QStringLiteral("sonabridge"), command.first(), command.mid(1),
                     [&device] { return device.output().contains(QLatin1String("device published")); },
                     testsupport::kEventTimeoutMs),
                 qPrintable(device.output()));
        const auto published = [&server] {
            return server.pactl({QStringLiteral("list"), QStringLiteral("sinks")}).contains(QLatin1String("Description: Sona Bridge"));
        };
        QVERIFY(published());

        RecordCounter counter;
        radov::AudioDriverClient client;
        client.registerCallback(&counter);
        // Finds the device by its UID and makes it the output.
        QVERIFY(client.start());
        QTRY_VERIFY_WITH_TIMEOUT(counter.records.load() >= 10, testsupport::kEventTimeoutMs);

        server.stop();
        QVERIFY2(server.start(), qPrintable(server.output()));
        counter.records = 0;
        // More than one IO cycle that was on its way when the server went (four records).
        QTRY_VERIFY_WITH_TIMEOUT(counter.records.load() >= 100, testsupport::kEventTimeoutMs);
        QVERIFY(published());
        client.stop();
        device.stop();
    }

    // Last: it has run beside the checks before it.
    void lintianFindsNoErrorHardeningManualPageOrDescriptionTag()
    {
        // It may have ended already, while the checks before ran their event loops.
        QVERIFY(m_lintian.state() == QProcess::NotRunning || m_lintian.waitForFinished(kToolLimitMs));
        QVERIFY2(m_lintian.error() == QProcess::UnknownError, qPrintable(m_lintian.errorString()));
        const QStringList lines = QString::fromUtf8(m_lintian.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines)
            qInfo().noquote() << line;
        for (const QString &line : lines) {
            QVERIFY2(!line.startsWith(QLatin1String("E: ")), qPrintable(line));
            // Nothing of Debian's hardening is missing (but _FORTIFY_SOURCE in the
            // sanitizer build, see hardening()).
            const bool unfortified = line.contains(QLatin1String(" hardening-no-fortify-functions "));
            QVERIFY2(!line.contains(QLatin1String(" hardening-")) || (VELMORA_SANITIZED_BUILD && unfortified),
                     qPrintable(line));
            // Nothing about the manual pages (none missing, none that man formats with a
            // warning, no bad NAME line, no misspelling) nor about the package's
            // description (its lines too long for the package tools' screens, ...).
            static const QRegularExpression tag(QStringLiteral("^[A-Z]: [^:]+: (\\S+)"));
            const QString name = tag.match(line).captured(1);
            QVERIFY2(!name.contains(QLatin1String("manual")) && !name.contains(QLatin1String("manpage"))
                         && !name.contains(QLatin1String("whatis")) && name != QLatin1String("groff-message")
                         && !name.contains(QLatin1String("description")),
                     qPrintable(line));
        }
        QCOMPARE(m_lintian.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_lintian.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDeb)
#include "tst_deb.moc"
