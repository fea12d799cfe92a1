#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "client/config/SettingsLockController.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Openssl.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using corvane::AppConfigurationManager;
using corvane::Globals;
using corvane::SettingsLockController;
using testsupport::readFile;

// The controller is a process-wide object that reads its file once, so every case runs
// in child processes of this program ("--scenario NAME SERIAL"), sharing one data
// location (XDG_DATA_HOME) across the runs of a case.

namespace {

// The child's messages; they go on to the program's logger too.
testsupport::MessageLog g_log;

// Whether exactly one message was written since the last call, and it ends with text.
bool saidOnly(const QString &text)
{
    const QStringList messages = g_log.texts();
    g_log.clear();
    return messages.size() == 1 && messages.constFirst().endsWith(text);
}

bool saidNothing()
{
    const bool silent = g_log.messages().isEmpty();
    g_log.clear();
    return silent;
}

QString pinFile()
{
    return Globals::instance()->dataFolder().filePath(QStringLiteral("mp"));
}

const QString kNotFour = QStringLiteral("Pin must be 4 digits.");
const QString kEmpty = QStringLiteral("Pin is null or empty. Impossible to check.");
const QString kNotSet = QStringLiteral("Pin not set. Impossible to check.");

int scenarioNoFile(SettingsLockController *lock)
{
    CHECK(g_log.texts().size() == 1 && g_log.texts().constFirst().contains(QStringLiteral("Cannot open file")));
    g_log.clear();
    CHECK(lock->getLockCode().isEmpty());
    CHECK(lock->hasLock());
    CHECK(!lock->locked());
    CHECK(!lock->checkPin(QStringLiteral("1234")));
    CHECK(saidNothing());
    return 0;
}

int scenarioSet(SettingsLockController *lock)
{
    g_log.clear();
    QSignalSpy lockedChanged(lock, &SettingsLockController::lockedChanged);
    QSignalSpy hasLockChanged(lock, &SettingsLockController::hasLockChanged);
    CHECK(lock->setPin(QStringLiteral("1234"), QStringLiteral("1234")));
    CHECK(lockedChanged.size() == 1 && hasLockChanged.size() == 1);
    CHECK(lock->locked() && lock->hasLock());
    CHECK(QFile::exists(pinFile()));
    CHECK(lock->checkPin(QStringLiteral("1234")));
    CHECK(saidNothing());
    CHECK(!lock->checkPin(QStringLiteral("4321")));
    CHECK(saidNothing());
    CHECK(!lock->checkPin(QStringLiteral("12345")));
    CHECK(saidOnly(kNotFour));
    CHECK(!lock->checkPin(QString()));
    CHECK(saidOnly(kEmpty));

    // Refused changes touch nothing.
    const QByteArray file = readFile(pinFile());
    CHECK(!lock->setPin(QStringLiteral("1234"), QStringLiteral("1235")));
    CHECK(saidOnly(QStringLiteral("New Pin and pin confirmation are different.")));
    CHECK(!lock->setPin(QString(), QStringLiteral("1234")));
    CHECK(saidOnly(kEmpty));
    CHECK(!lock->setPin(QStringLiteral("1234"), QString()));
    CHECK(saidOnly(QStringLiteral("Pin confirmation is null or empty. Impossible to check.")));
    CHECK(lockedChanged.size() == 1 && hasLockChanged.size() == 1);
    CHECK(lock->getLockCode() == QStringLiteral("1234"));
    CHECK(readFile(pinFile()) == file);
    return 0;
}

int scenarioRestart(SettingsLockController *lock)
{
    CHECK(lock->hasLock());
    CHECK(!lock->locked());
    CHECK(lock->getLockCode() == QStringLiteral("1234"));
    CHECK(lock->checkPin(QStringLiteral("1234")));
    return 0;
}

int scenarioRemove(SettingsLockController *lock)
{
    QSignalSpy lockedChanged(lock, &SettingsLockController::lockedChanged);
    QSignalSpy hasLockChanged(lock, &SettingsLockController::hasLockChanged);
    CHECK(lock->setPin(QStringLiteral("1234"), QStringLiteral("1234")));
    g_log.clear();
    CHECK(lock->removePin());
    CHECK(lockedChanged.size() == 2 && hasLockChanged.size() == 2);
    CHECK(!lock->hasLock() && !lock->locked());
    CHECK(!lock->checkPin(QStringLiteral("1234")));
    CHECK(saidOnly(kNotSet));
    // A second removal changes no state, yet reports it.
    CHECK(lock->removePin());
    CHECK(lockedChanged.size() == 2 && hasLockChanged.size() == 3);
    return 0;
}

int scenarioAfterRemove(SettingsLockController *lock)
{
    CHECK(!lock->hasLock() && !lock->locked());
    CHECK(lock->getLockCode() == QStringLiteral("none"));
    CHECK(!lock->checkPin(QStringLiteral("none")));
    return 0;
}

int scenarioOtherLength(SettingsLockController *lock)
{
    CHECK(lock->setPin(QStringLiteral("12345"), QStringLiteral("12345")));
    CHECK(lock->hasLock() && lock->locked());
    g_log.clear();
    CHECK(!lock->checkPin(QStringLiteral("12345")));
    CHECK(saidOnly(kNotFour));
    // Only the length is tested.
    CHECK(lock->setPin(QStringLiteral("ab c"), QStringLiteral("ab c")));
    CHECK(lock->checkPin(QStringLiteral("ab c")));
    return 0;
}

int scenarioTwoWrites(SettingsLockController *lock)
{
    CHECK(lock->setPin(QStringLiteral("1234"), QStringLiteral("1234")));
    const QByteArray first = readFile(pinFile());
    CHECK(lock->setPin(QStringLiteral("1234"), QStringLiteral("1234")));
    const QByteArray second = readFile(pinFile());
    CHECK(first.split(' ').value(0) != second.split(' ').value(0));
    CHECK(lock->readPinFromFile() == QStringLiteral("1234"));
    return 0;
}

int scenarioRegenerate(SettingsLockController *lock, const QString &newSerial)
{
    CHECK(lock->getLockCode() == QStringLiteral("1234"));
    CHECK(AppConfigurationManager::instance()->setSerialNumber(newSerial));
    CHECK(lock->readPinFromFile().isEmpty());
    CHECK(lock->regeneratePin());
    CHECK(lock->getLockCode() == QStringLiteral("1234"));
    CHECK(lock->readPinFromFile() == QStringLiteral("1234"));
    return 0;
}

// A file enciphered under another serial: every check fails until a PIN is set again.
int scenarioOtherSerial(SettingsLockController *lock)
{
    CHECK(lock->getLockCode().isEmpty());
    CHECK(lock->hasLock());
    CHECK(!lock->checkPin(QStringLiteral("1234")));
    CHECK(lock->setPin(QStringLiteral("4321"), QStringLiteral("4321")));
    CHECK(lock->checkPin(QStringLiteral("4321")));
    return 0;
}

// The file cannot be written (a folder in its place, or no room for it).
int scenarioWriteFails(SettingsLockController *lock, const QString &how)
{
    const bool noRoom = how == QLatin1String("no room");
    rlimit limit{};
    if (noRoom) {
        CHECK(lock->setPin(QStringLiteral("1234"), QStringLiteral("1234")));
        // No file may grow beyond 8 bytes meanwhile; the log file neither, so messages
        // stay in this process.
        std::signal(SIGXFSZ, SIG_IGN);
        CHECK(getrlimit(RLIMIT_FSIZE, &limit) == 0);
        const rlimit small{8, limit.rlim_max};
        g_log.setPassOn(false);
        CHECK(setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    const QString before = lock->getLockCode();
    const bool locked = lock->locked();
    QSignalSpy lockedChanged(lock, &SettingsLockController::lockedChanged);
    QSignalSpy hasLockChanged(lock, &SettingsLockController::hasLockChanged);
    const bool setRefused = !lock->setPin(QStringLiteral("5678"), QStringLiteral("5678"));
    const bool removeRefused = !lock->removePin();
    if (noRoom) {
        CHECK(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        g_log.setPassOn(true);
    }
    CHECK(setRefused && removeRefused);
    CHECK(lock->getLockCode() == before);
    CHECK(lock->locked() == locked);
    CHECK(lockedChanged.isEmpty() && hasLockChanged.isEmpty());
    return 0;
}

int runLockScenario(const QStringList &arguments)
{
    configtest::openMachineStore();
    CHECK(AppConfigurationManager::instance()->setSerialNumber(arguments.value(1)));
    g_log.start(true);
    SettingsLockController *lock = SettingsLockController::instance();

    const QString name = arguments.value(0);
    if (name == QLatin1String("noFile"))
        return scenarioNoFile(lock);
    if (name == QLatin1String("set"))
        return scenarioSet(lock);
    if (name == QLatin1String("restart"))
        return scenarioRestart(lock);
    if (name == QLatin1String("remove"))
        return scenarioRemove(lock);
    if (name == QLatin1String("afterRemove"))
        return scenarioAfterRemove(lock);
    if (name == QLatin1String("otherLength"))
        return scenarioOtherLength(lock);
    if (name == QLatin1String("twoWrites"))
        return scenarioTwoWrites(lock);
    if (name == QLatin1String("regenerate"))
        return scenarioRegenerate(lock, arguments.value(2));
    if (name == QLatin1String("otherSerial"))
        return scenarioOtherSerial(lock);
    if (name == QLatin1String("writeFails"))
        return scenarioWriteFails(lock, arguments.value(2));
    std::fprintf(stderr, "unknown scenario\n");
    return 2;
}

// Runs a scenario in a child with the given data location; true when it passed.
bool runChild(const QString &home, const QStringList &arguments)
{
    return testsupport::runChildScenario(home, arguments, {.output = testsupport::ChildOutput::Forward}).passed();
}

// The PIN file's text deciphered by the openssl command line under serial.
QByteArray opensslDecipher(const QString &home, const QString &serial)
{
    return testsupport::opensslDecipher(readFile(home + QStringLiteral("/VelmoraTests/PinLock/mp")), serial);
}

const QString kSerialA = QStringLiteral("SERIAL-A");
const QString kSerialB = QStringLiteral("SERIAL-B");

} // namespace

class TestSettingsLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noPinFile()
    {
        QTemporaryDir home;
        QVERIFY(runChild(home.path(), {QStringLiteral("noFile"), kSerialA}));
    }

    void setCheckAndRestart()
    {
        QTemporaryDir home;
        QVERIFY(runChild(home.path(), {QStringLiteral("set"), kSerialA}));
        QCOMPARE(opensslDecipher(home.path(), kSerialA), QByteArray("1234"));
        QVERIFY(runChild(home.path(), {QStringLiteral("restart"), kSerialA}));
    }

    void removePin()
    {
        QTemporaryDir home;
        QVERIFY(runChild(home.path(), {QStringLiteral("remove"), kSerialA}));
        QCOMPARE(opensslDecipher(home.path(), kSerialA), QByteArray("none"));
        QVERIFY(runChild(home.path(), {QStringLiteral("afterRemove"), kSerialA}));
    }

    void pinOfAnotherLength()
    {
        QTemporaryDir home;
        QVERIFY(runChild(home.path(), {QStringLiteral("otherLength"), kSerialA}));
    }

    void freshIvPerWrite()
    {
        QTemporaryDir home;
        QVERIFY(runChild(home.path(), {QStringLiteral("twoWrites"), kSerialA}));
    }

    void serialChange()
    {
        QTemporaryDir home;
        const QString file = home.path() + QStringLiteral("/VelmoraTests/PinLock/mp");
        QVERIFY(runChild(home.path(), {QStringLiteral("set"), kSerialA}));
        // Each new serial is one that cannot read the file as it stands (a wrong key
        // passes the padding check now and then).
        const QString serialB = testsupport::keyThatCannotDecipher(
            {readFile(file)}, {kSerialB, QStringLiteral("SERIAL-C"), QStringLiteral("SERIAL-D")});
        QVERIFY(!serialB.isEmpty());
        QVERIFY(runChild(home.path(), {QStringLiteral("regenerate"), kSerialA, serialB}));
        QCOMPARE(opensslDecipher(home.path(), serialB), QByteArray("1234"));
        const QString otherSerial = testsupport::keyThatCannotDecipher(
            {readFile(file)}, {kSerialA, QStringLiteral("SERIAL-E"), QStringLiteral("SERIAL-F")});
        QVERIFY(!otherSerial.isEmpty());
        QVERIFY(runChild(home.path(), {QStringLiteral("otherSerial"), otherSerial}));
    }

    void failedWrite_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder in its place") << QStringLiteral("folder");
        QTest::newRow("no room") << QStringLiteral("no room");
    }

    void failedWrite()
    {
        QFETCH(QString, how);
        QTemporaryDir home;
        if (how == QLatin1String("folder"))
            QVERIFY(QDir(home.path()).mkpath(QStringLiteral("VelmoraTests/PinLock/mp")));
        QVERIFY(runChild(home.path(), {QStringLiteral("writeFails"), kSerialA, how}));
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--scenario")) {
        QCoreApplication::setApplicationName(QStringLiteral("Pin Lock"));
        QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
        return runLockScenario(arguments.mid(2));
    }
    TestSettingsLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingslock.moc"
