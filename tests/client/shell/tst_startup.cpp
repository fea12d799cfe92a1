/*
 * Checks how the client starts up by launching this same program again as a child and examining
 * what the child leaves behind: its RESULT lines, its console output, its log and its data folder.
 * main either plays one child scenario or runs the Qt tests. On the test side, runStart launches
 * the child and turns its RESULT lines into a map that the test slots compare. Settings and files
 * persist only through the temporary home folder, so tests of stored values run two starts on one
 * home. The single-instance tests are the exception: they call the claim function in the test
 * process itself.
 */
#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/LanguageAnalytics.h"
#include "client/config/Globals.h"
#include "client/shell/Startup.h"
#include "client/shell/VersionManager.h"
#include "client/system/SystemManager.h"
#include "radov/src/RADov.h"
#include "platform/foundation/Bundle.h"
#include "radov/src/RADov.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Openssl.h"
#include "tests/support/PulseServer.h"
#include "tests/support/TestPaths.h"

#include <QHostInfo>
#include <QSharedMemory>
#include <QSslKey>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

// The start-up steps set up process-wide singletons and logging, so each start runs
// in a child process of this program ("--scenario start RESOURCES [KEY=VALUE...]"),
// with its own data location (XDG_DATA_HOME) and resource folder.

using testsupport::readFile;
using testsupport::sourceFile;
using testsupport::writeFile;

namespace {

// The System V key that ftok gives a file of that device and inode for the project id
// Qt's shared memory uses ('Q'): the inode's low 16 bits, the device's low 8.
key_t systemKeyOf(dev_t device, ino_t inode)
{
    // With inode 0x12345 and device 0x803 the parts are 0x2345, 0x03 shifted to 0x030000 and 'Q'
    // (0x51) shifted to 0x51000000, giving 0x51032345. Inodes that differ only above their low 16
    // bits share a key, and counting upwards past 0xffff wraps to 0x0000 without touching the
    // device bits.
    return static_cast<key_t>((inode & 0xffff) | ((device & 0xff) << 16) | (key_t('Q') << 24));
}

// How many inodes after the removed key file's the left-behind blocks cover: a file
// system that reuses inodes gives the new key file the old one's, others the next ones
// (other processes make files meanwhile).
constexpr int kInodeSpan = 512;

// Results go to stderr so that stdout holds the console log, which the tests match separately. A
// value has to fit on one line, because runStart splits the text at newlines before it looks for
// the RESULT prefix.
void report(const char *name, const QString &value)
{
    std::fprintf(stderr, "RESULT %s=%s\n", name, qPrintable(value));
}

int scenarioStart(const QStringList &arguments)
{
    // The resource folder is redirected before any start-up step runs, so that the names and
    // versions come from the test's config.json.
    platform::foundation::setResourcePathOverride(arguments.value(0));
    corvane::startup::setApplicationNames();
    corvane::startup::initialiseProcess();
    corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
    for (const QString &setting : arguments.mid(1)) {
        // The split is at the first equals sign, so a value may contain more of them:
        // "xmpp/host=a=b" gives the key "xmpp/host" and the value "a=b".
        const int equals = setting.indexOf(QLatin1Char('='));
        // Settings are written after initialiseProcess has run, so a test that wants a setting to
        // influence the start itself needs a second child on the same home. Nothing is reported
        // for a successful write; tests read the absence of "write" as success.
        if (!config->writeSettingForKey(setting.left(equals), setting.mid(equals + 1)))
            report("write", QStringLiteral("failed"));
    }
    const corvane::Globals *globals = corvane::Globals::instance();
    corvane::VersionManager *versions = corvane::VersionManager::instance();
    // A null key is how a pass phrase that does not open the API key shows up here; the scenario
    // still ends with exit code 0.
    report("apiKey", globals->apiSSLConfig().privateKey().isNull() ? QStringLiteral("null") : QStringLiteral("set"));
    report("localChain", QString::number(globals->localSSLConfig().localCertificateChain().size()));
    report("resource", config->xmppResource());
    report("applicationVersion", QCoreApplication::applicationVersion());
    report("currentVersion", versions->property("currentVersion").toString());
    report("buildNumber", versions->property("buildNumber").toString());
    // Compares the two instance pointers, so it shows that both names lead to one object and not
    // merely that each exists.
    report("languageAnalytics", corvane::LanguageAnalytics::instance() == corvane::client::AnalyticsManager::instance()
                                    ? QStringLiteral("analytics manager")
                                    : QStringLiteral("other"));
    report("loopbackNetwork", radov::RADov::instance()->loopbackNetwork() ? QStringLiteral("allowed")
                                                                          : QStringLiteral("ignored"));
    return 0;
}

// The program's start as far as the devices the settings list: the sound server's
// speakers reach the system manager once the Client opens.
int scenarioDevices(const QStringList &arguments)
{
    // Takes just the resource folder from its arguments; settings passed after it would be
    // ignored. The device list is read between initialize and deinititialize, and after
    // setDefaultDevices.
    platform::foundation::setResourcePathOverride(arguments.value(0));
    corvane::startup::setApplicationNames();
    corvane::startup::initialiseProcess();
    corvane::startup::useLocalMediaDevices();
    radov::RADov::instance()->initialize();
    corvane::SystemManager *system = corvane::SystemManager::instance();
    system->setDefaultDevices();
    report("outputDevices", system->outputDevices().join(QLatin1Char('|')));
    radov::RADov::instance()->deinititialize();
    return 0;
}

// What the test side keeps of a finished child. runStart fills it by position, so the order of the
// fields matters.
struct ChildRun
{
    int exitCode = -1;
    QString out;
    QString err;
    QMap<QString, QString> results;
};

// Runs one scenario in a child and returns its exit code, both output streams and the parsed
// results. It does not judge the run: callers check exitCode first and print err when it is wrong,
// since a child that failed early may have no results at all.
ChildRun runStart(const QString &home, const QString &resources, const QStringList &settings = {},
                  const QMap<QString, QString> &environmentSettings = {},
                  const QString &scenario = QStringLiteral("start"))
{
    testsupport::ChildOptions options;
    // The start-up variables are entered with empty values first, so that whatever the developer's
    // own environment holds does not decide a test. The caller's values are inserted afterwards
    // and replace these; the other order would blank them.
    for (const char *name : {corvane::startup::kLocalCertificateEnv, corvane::startup::kLocalKeyEnv,
                             corvane::startup::kApiCertificateEnv, corvane::startup::kApiKeyEnv,
                             corvane::startup::kApiPassPhraseEnv, corvane::startup::kMediaLoopbackEnv})
        options.environment.insert(QString::fromLatin1(name), QString());
    options.environment.insert(environmentSettings);
    const testsupport::ChildRun child =
        testsupport::runChildScenario(home, QStringList{scenario, resources} + settings, options);
    ChildRun run{child.exitCode, QString::fromUtf8(child.out), QString::fromUtf8(child.err), {}};
    for (const QString &line : run.err.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("RESULT "))) {
            const int equals = line.indexOf(QLatin1Char('='));
            // The prefix "RESULT " is 7 characters long. In "RESULT apiKey=set" the equals sign is
            // at index 13, so the name is the 6 characters from index 7, "apiKey", and the value
            // is "set". A name reported twice keeps its last value.
            run.results.insert(line.mid(7, equals - 7), line.mid(equals + 1));
        }
    }
    return run;
}

// The key text the store is enciphered under: the TLS library's PEM of the local key.
QString resourceKeyText()
{
    // The key is loaded and exported again because the exported text itself serves as the pass
    // phrase: a difference in framing or line breaks from the file would already give another
    // phrase.
    QFile file(sourceFile("certificates/velmorabox_key-nopass.pem"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(QSslKey(&file, QSsl::Rsa).toPem());
}

QString headerValue(const QString &value)
{
    // Values are padded with spaces to 24 characters inside the quotes, so "2.3.41" is followed by
    // 18 spaces and an empty value is 24 spaces. A longer value is not cut.
    return QLatin1Char('"') + value.leftJustified(24) + QLatin1Char('"');
}

} // namespace

// Qt Test calls the private slots in the order they are declared and runs a slot once for each row
// of its _data companion. The tests share the resource folder, while each start test has its own
// temporary home, so no stored settings pass from one test to another.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    configtest::ResourceFolder m_resources;

    QString dataFolder(const QTemporaryDir &home) const
    {
        // The organization and application names from config.json form this path with their spaces
        // removed: "Velmora Tests" and "Start Test" become VelmoraTests/StartTest. Changing either
        // name there means changing it here.
        return home.filePath(QStringLiteral("VelmoraTests/StartTest"));
    }

private Q_SLOTS:
    // Runs once before the other slots; if it fails, Qt Test does not run them. The values placed
    // here are the ones firstStart expects back, for example versionName 2.3 and buildNumber 41 as
    // the header's "2.3.41".
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        QVERIFY(m_resources.placeAsset(QStringLiteral("config.json"),
                                       "{\"app\": {\"appName\": \"Start Test\", \"organization\": \"Velmora Tests\", "
                                       "\"versionName\": \"2.3\", \"buildNumber\": \"41\", \"release\": \"mardell\", "
                                       "\"channel\": \"beta\"}}"));
    }

    void firstStart()
    {
        QTemporaryDir home;
        const ChildRun run = runStart(home.path(), m_resources.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString data = dataFolder(home);
        QVERIFY(QFileInfo(data + QStringLiteral("/log")).isDir());
        QVERIFY(QFileInfo(data + QStringLiteral("/media")).isDir());

        // The store deciphers with standard tools to the document of the first start.
        const QString xml = QString::fromUtf8(
            testsupport::opensslDecipher(readFile(data + QStringLiteral("/ClientSettings.ku")), resourceKeyText()));
        const QString resource = run.results.value(QStringLiteral("resource"));
        QVERIFY(resource.startsWith(QStringLiteral("X/{")));
        // The whole document is compared, so a first start that stored any further setting would
        // fail here. Both placeholders are filled by one arg call, which keeps text inserted for
        // the first from being searched for the second.
        QCOMPARE(xml, QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n\t<xmpp>\n\t\t<resource>%1</resource>\n"
                                     "\t</xmpp>\n\t<app>\n\t\t<hostname>%2</hostname>\n\t</app>\n</config>\n")
                          .arg(resource, QHostInfo::localHostName()));

        QCOMPARE(run.results.value(QStringLiteral("apiKey")), QStringLiteral("set"));
        // The certificates used without an override make a chain of three;
        // storeUnderAnotherKeyIsKept sees one with its own certificate.
        QCOMPARE(run.results.value(QStringLiteral("localChain")), QStringLiteral("3"));
        QCOMPARE(run.results.value(QStringLiteral("applicationVersion")), QStringLiteral("2.3"));
        QCOMPARE(run.results.value(QStringLiteral("currentVersion")), QStringLiteral("2.3"));
        QCOMPARE(run.results.value(QStringLiteral("buildNumber")), QStringLiteral("41"));
        // Language changes reach the analytics manager, whose events go to the data folder.
        QCOMPARE(run.results.value(QStringLiteral("languageAnalytics")), QStringLiteral("analytics manager"));
        QVERIFY(QFileInfo(data + QStringLiteral("/events.db")).isFile());

        // The header, in the log file and on the console.
        const QStringList header{
            QStringLiteral("    App start...  ") + headerValue(QString()),
            QStringLiteral("      Init time:  \"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \""),
            QStringLiteral("       App name:  ") + headerValue(QStringLiteral("Start Test")),
            QStringLiteral("    App version:  ") + headerValue(QStringLiteral("2.3.41")),
            QStringLiteral("    Environment:  ") + headerValue(QStringLiteral("Production")),
            QStringLiteral("Release flavour:  ") + headerValue(QStringLiteral("mardell")),
            QStringLiteral("Release channel:  ") + headerValue(QStringLiteral("beta")),
            QStringLiteral("             OS:  ") + headerValue(QSysInfo::productType()),
            QStringLiteral("     OS version:  ") + headerValue(QSysInfo::productVersion())};
        QString pattern;
        for (int i = 0; i < header.size(); ++i) {
            // The entry at index 1, the init time, is already a regular expression because its
            // value changes with each run. The others are literal text and are escaped, otherwise
            // the dots in "App start..." would match any character. The time takes 23 characters,
            // hence the single space of padding before its closing quote.
            const QString message = i == 1 ? header.at(i) : QRegularExpression::escape(header.at(i));
            // Each log line is expected as date and time, level, one more field and the message,
            // separated by bars. Every piece ends in a newline and the next begins at a line
            // start, so the header lines must follow each other in this order with nothing between
            // them.
            pattern += QStringLiteral("^[-0-9]+ [:,0-9]+\\|INFO\\|[^|]+\\|") + message + QStringLiteral("\\n");
        }
        // Multiline mode lets ^ match at every line start. Without it the pattern could match only
        // at the very beginning of the text and never at its later lines.
        const QRegularExpression block(pattern, QRegularExpression::MultilineOption);
        const QString log = QString::fromUtf8(readFile(data + QStringLiteral("/log/StartTest.log")));
        QVERIFY2(block.match(log).hasMatch(), qPrintable(log));
        QVERIFY2(block.match(run.out).hasMatch(), qPrintable(run.out));
    }

    void soundDevicesReachTheSystemManager()
    {
        testsupport::PulseServer server;
        QVERIFY2(server.start({QStringLiteral("module-null-sink sink_name=room sink_properties=device.description=Room"),
                               QStringLiteral("module-null-sink sink_name=hall sink_properties=device.description=Hall")}),
                 qPrintable(server.output()));
        QTemporaryDir home;
        const ChildRun run = runStart(home.path(), m_resources.path(), {}, {}, QStringLiteral("devices"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The list holds the descriptions Room and Hall, not the sink names room and hall, in the
        // order in which the modules were given to the server.
        QCOMPARE(run.results.value(QStringLiteral("outputDevices")), QStringLiteral("Room|Hall"));
    }

    // The first child stores the host after it has started, and the second child, given no
    // settings, has to find it in the store. Its header then says Staging, where firstStart sees
    // Production. An unchanged resource shows that the value was read back and not generated anew.
    void laterStartKeepsTheStore()
    {
        QTemporaryDir home;
        const ChildRun first = runStart(home.path(), m_resources.path(),
                                        {QStringLiteral("xmpp/host=xmpp-stg.velmora.example")});
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        QVERIFY(!first.results.contains(QStringLiteral("write")));
        const ChildRun second = runStart(home.path(), m_resources.path());
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        QCOMPARE(second.results.value(QStringLiteral("resource")), first.results.value(QStringLiteral("resource")));
        QVERIFY(second.out.contains(QStringLiteral("    Environment:  ") + headerValue(QStringLiteral("Staging"))));
    }

    void storeUnderAnotherKeyIsKept()
    {
        QTemporaryDir home;
        QVERIFY(runStart(home.path(), m_resources.path()).exitCode == 0);
        const QString store = dataFolder(home) + QStringLiteral("/ClientSettings.ku");
        const QByteArray before = readFile(store);

        // The second start gets another local key, and so another key text than the one the store
        // was enciphered under. The serial is passed to provoke a write: comparing the bytes would
        // show little if the child never tried to change the store.
        const ChildRun run = runStart(home.path(), m_resources.path(), {QStringLiteral("app/serial=S1")},
                                      {{QString::fromLatin1(corvane::startup::kLocalCertificateEnv),
                                        sourceFile("tests/support/certs/receiver.pem")},
                                       {QString::fromLatin1(corvane::startup::kLocalKeyEnv),
                                        sourceFile("tests/support/certs/receiver.key")}});
        // An unreadable store is logged as an error but does not stop the start: the exit code is
        // 0 and the header is still printed.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.results.value(QStringLiteral("localChain")), QStringLiteral("1"));
        QCOMPARE(run.results.value(QStringLiteral("write")), QStringLiteral("failed"));
        QCOMPARE(readFile(store), before);
        QVERIFY(run.out.contains(QStringLiteral("|ERROR|")));
        QVERIFY(run.out.contains(QStringLiteral("[App configuration] FATAL: Cannot use QSettings due to file issue "
                                                "about access or format error.")));
        QVERIFY(run.out.contains(QStringLiteral("    App start...  ")));
    }

    // An empty phrase means that source is not used. The last row puts "wrong" in the store and
    // the right phrase in the environment, so its "set" can come about only if the environment
    // wins; the second row shows that a wrong environment phrase also defeats the built-in key.
    void apiPassPhrase_data()
    {
        QTest::addColumn<bool>("ownKey");
        QTest::addColumn<QString>("storedPhrase");
        QTest::addColumn<QString>("environmentPhrase");
        QTest::addColumn<QString>("apiKey");
        QTest::newRow("built-in") << false << QString() << QString() << "set";
        QTest::newRow("wrong phrase in the environment") << false << QString() << "wrong" << "null";
        QTest::newRow("own key, phrase in the store") << true << "stored phrase" << QString() << "set";
        QTest::newRow("own key, no phrase") << true << QString() << QString() << "null";
        QTest::newRow("environment over store") << true << "wrong" << "stored phrase" << "set";
    }

    void apiPassPhrase()
    {
        QFETCH(bool, ownKey);
        QFETCH(QString, storedPhrase);
        QFETCH(QString, environmentPhrase);
        QFETCH(QString, apiKey);
        QTemporaryDir home;
        QMap<QString, QString> environment;
        if (ownKey) {
            QFile plain(sourceFile("tests/support/certs/receiver.key"));
            QVERIFY(plain.open(QIODevice::ReadOnly));
            const QString keyFile = home.filePath(QStringLiteral("api.key"));
            // Writes the test key enciphered under "stored phrase", which makes that text the one
            // phrase that opens it in the rows with ownKey.
            QVERIFY(writeFile(keyFile, QSslKey(&plain, QSsl::Rsa).toPem("stored phrase")));
            environment.insert(QString::fromLatin1(corvane::startup::kApiKeyEnv), keyFile);
            environment.insert(QString::fromLatin1(corvane::startup::kApiCertificateEnv),
                               sourceFile("tests/support/certs/receiver.pem"));
        }
        if (!storedPhrase.isEmpty()) {
            // This preparing run gets no environment overrides and serves just to put the phrase
            // in the store; the key is judged in the second run. It must therefore come before
            // that run and share its home.
            const ChildRun first = runStart(home.path(), m_resources.path(),
                                            {QStringLiteral("api/passphrase=") + storedPhrase});
            QVERIFY2(first.exitCode == 0 && !first.results.contains(QStringLiteral("write")), qPrintable(first.err));
        }
        if (!environmentPhrase.isEmpty())
            environment.insert(QString::fromLatin1(corvane::startup::kApiPassPhraseEnv), environmentPhrase);
        const ChildRun run = runStart(home.path(), m_resources.path(), {}, environment);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.results.value(QStringLiteral("apiKey")), apiKey);
    }

    // A block a killed run left behind after its key file was removed (a temporary
    // folder cleared): the key file made for a new start can get an inode with the old
    // one's low bits, and with it the old block's system key. A block nobody holds is no
    // running instance; one that a running instance holds still is.
    void singleInstance_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("left by a killed run") << false;
        QTest::newRow("held by a running instance") << true;
    }

    void singleInstance()
    {
        QFETCH(bool, held);
        // The process id and the row's name keep this key apart from those of other test runs and
        // of the other row.
        const QString name = QStringLiteral("Startup Test %1 %2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QString::fromLatin1(QTest::currentDataTag()));
        // The name and the user id joined by a hyphen have to equal the key claimSingleInstance
        // derives from the same name; with another form the held row would claim a different block
        // and succeed.
        const QString key = name + QLatin1Char('-') + QString::number(::getuid());
        if (held) {
            // The holder stays attached until the return, so the block is in use while the claim
            // is tried. Letting it go out of scope earlier would turn this into the case of a free
            // block.
            QSharedMemory holder(key);
            QVERIFY(holder.create(1));
            QVERIFY(!corvane::startup::claimSingleInstance(name));
            return;
        }
        // The blocks of earlier key files at that path, the file itself gone.
        const QByteArray path = QFile::encodeName(QSharedMemory(key).nativeKey());
        // The key file is created briefly to learn which device and inode it gets, then removed so
        // that the claim has to make a new one.
        writeFile(QString::fromLocal8Bit(path), {});
        struct stat file = {};
        QCOMPARE(::stat(path.constData(), &file), 0);
        QVERIFY(QFile::remove(QString::fromLocal8Bit(path)));
        QList<int> blocks;
        for (int i = 0; i < kInodeSpan; ++i) {
            // A key some other block of the machine has is left to it.
            const int id = ::shmget(systemKeyOf(file.st_dev, file.st_ino + i), 1, IPC_CREAT | IPC_EXCL | 0600);
            if (id >= 0)
                blocks << id;
        }
        const bool claimed = corvane::startup::claimSingleInstance(name);
        int cleared = 0;
        // System V blocks outlive the process, so the remaining ones are removed before the checks
        // below, which may leave the function. A block whose status can no longer be read was
        // removed during the claim and counts as cleared.
        for (const int id : qAsConst(blocks)) {
            shmid_ds status = {};
            if (::shmctl(id, IPC_STAT, &status) != 0)
                ++cleared;
            else
                ::shmctl(id, IPC_RMID, nullptr);
        }
        QVERIFY2(claimed, "a block nobody holds was taken for a running instance");
        // A successful claim that cleared no block never met a left-behind one, so the row is
        // skipped instead of passing without having tested anything.
        if (cleared == 0)
            QSKIP("the new key file's inode fell outside the blocks laid out: nothing was shown");
    }

    // Calls leave the loopback interface out unless the environment says exactly "1".
    void mediaLoopback_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("loopbackNetwork");
        // The empty value is the same entry runStart makes for this variable by default.
        QTest::newRow("unset") << QString() << "ignored";
        QTest::newRow("1") << "1" << "allowed";
        QTest::newRow("0") << "0" << "ignored";
        QTest::newRow("true") << "true" << "ignored";
    }

    void mediaLoopback()
    {
        QFETCH(QString, value);
        QFETCH(QString, loopbackNetwork);
        QTemporaryDir home;
        const ChildRun run = runStart(home.path(), m_resources.path(), {},
                                      {{QString::fromLatin1(corvane::startup::kMediaLoopbackEnv), value}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.results.value(QStringLiteral("loopbackNetwork")), loopbackNetwork);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Scenarios are handled before Qt Test sees the command line, and their return value becomes
    // the child's exit code. value() gives an empty string for a missing argument, so a plain test
    // run falls through to the tests. mid(3) drops the program, "--scenario" and the scenario's
    // name, leaving the resource folder at index 0 and the settings after it.
    if (arguments.value(1) == QLatin1String("--scenario") && arguments.value(2) == QLatin1String("start"))
        return scenarioStart(arguments.mid(3));
    if (arguments.value(1) == QLatin1String("--scenario") && arguments.value(2) == QLatin1String("devices"))
        return scenarioDevices(arguments.mid(3));
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
