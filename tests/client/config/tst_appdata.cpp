/*
 * Checks the enciphered XML settings store at three levels: its read and write functions on memory
 * buffers, the store object on real files, and AppConfigurationManager on top of it. The Globals
 * singleton carries the shared state, namely the key and the current store file. The main function
 * therefore sets the data location before Globals is first used, and initTestCase() supplies the
 * certificate before anything is enciphered. File tests select a store file first and create the
 * store afterwards. Creating another store on the same file stands for a later start of the
 * program.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/config/AppData.h"
#include "client/config/Cipher.h"
#include "client/config/Globals.h"
#include "client/config/HardwareIdentifier.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QHostInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

using corvane::AppDataFactory;
using corvane::AppDataImplementation;
using corvane::AppDataInterface;
using corvane::Globals;
using testsupport::writeFile;

namespace {

// "key=value" lines to a settings map.
QSettings::SettingsMap mapOf(const QStringList &entries)
{
    QSettings::SettingsMap map;
    for (const QString &entry : entries) {
        // Splits at the first equals sign, so a value may contain more of them. "a=" gives the key
        // "a" with an empty text.
        const int equals = entry.indexOf(QLatin1Char('='));
        map.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return map;
}

// Makes the bytes of a store file under a chosen key, so that a row can offer a file under the
// store's own key or under a foreign one.
QByteArray encipher(const QString &text, const QString &key)
{
    Cipher cipher;
    return cipher.encryptWithKey(text, key, false).toUtf8();
}

// What the store file holds, read with the store's own read function.
QSettings::SettingsMap storedMap(const QString &path)
{
    // A file that cannot be opened gives an empty map, and the result of the read function is not
    // looked at, so callers must check the map itself.
    QFile file(path);
    QSettings::SettingsMap map;
    if (file.open(QIODevice::ReadOnly))
        AppDataImplementation::ReadDataFromFile(file, map);
    return map;
}

// The deepest key a store holds has this many names.
constexpr int kMaxKeyNames = 32;

// A key of that many names, all "n".
QString deepKey(int names)
{
    // deepKey(3) gives "n/n/n".
    QStringList parts;
    for (int i = 0; i < names; ++i)
        parts << QStringLiteral("n");
    return parts.join(QLatin1Char('/'));
}

// A store document holding value under a key of that many names.
QString nestedXml(int names, const QString &value = QStringLiteral("v"))
{
    // The root is not counted as a name: nestedXml(2) gives <config><n><n>v</n></n></config>,
    // which is the key "n/n" with the value "v".
    return QStringLiteral("<config>") + QStringLiteral("<n>").repeated(names) + value
        + QStringLiteral("</n>").repeated(names) + QStringLiteral("</config>");
}

// Stands for a store left by an earlier start. Its host name and resource differ from what a first
// start would write, so a test can tell kept values from fresh ones, and its node element is empty
// on purpose.
const QString kStoreXml = QStringLiteral(
    "<?xml version=\"1.0\"?>\n<config>\n\t<xmpp>\n\t\t<resource>X/{OLD}</resource>\n\t\t<node/>\n\t</xmpp>\n"
    "\t<app>\n\t\t<hostname>old-host</hostname>\n\t</app>\n</config>\n");

} // namespace

class TestAppData : public QObject
{
    Q_OBJECT

private:
    // Globals sends every message to the logger; this keeps a copy for the checks.
    testsupport::MessageLog m_log;

    // A store file of its own for every test function and data row.
    QString useStoreFile()
    {
        // Builds names such as "unreadableStoreIsKept-another_key.ku". Separate names matter
        // because QSettings remembers files within the process, and a shared name would let one
        // row see the values of another.
        QString name = QString::fromLatin1(QTest::currentTestFunction());
        // The tag is null in a test function without data rows.
        if (QTest::currentDataTag())
            name += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        Globals::instance()->setConfigFile(name + QStringLiteral(".ku"));
        // Globals takes a bare name but gives back a path that the tests can open directly.
        return Globals::instance()->configFile();
    }

private Q_SLOTS:
    void initTestCase()
    {
        configtest::useShippedLocalCertificate();
        // Nearly all that follows depends on this key, and a failure here makes Qt Test skip the
        // test functions instead of running them without it.
        QVERIFY(!Globals::instance()->key().isEmpty());
        // Started once the line above has created Globals, which redirects messages itself. The
        // capture then covers the whole run, and init() only empties it between tests.
        m_log.start(true);
    }

    void init()
    {
        m_log.clear();
    }

    // Pins the exact text of a store: the declaration, tab indentation, escaping and the final
    // newline. The write function gets a buffer in place of a file, and the result is deciphered
    // with the key from Globals before it is compared.
    void writtenDocument()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(AppDataImplementation::WriteDataInFile(
            buffer, mapOf({QStringLiteral("app/hostname=host-a"), QStringLiteral("xmpp/resource=X/{R}"),
                           QStringLiteral("xmpp/node=n<&>")})));
        Cipher cipher;
        const QString xml = cipher.decryptWithKey(QString::fromUtf8(buffer.data()), Globals::instance()->key());
        // Elements come out in the reverse of the map's sorted order: the map runs app/hostname,
        // xmpp/node, xmpp/resource, while the document begins with xmpp/resource and ends with
        // app/hostname.
        QCOMPARE(xml, QStringLiteral("<?xml version=\"1.0\"?>\n<config>\n\t<xmpp>\n\t\t<resource>X/{R}</resource>\n"
                                     "\t\t<node>n&lt;&amp;&gt;</node>\n\t</xmpp>\n\t<app>\n\t\t<hostname>host-a</hostname>\n"
                                     "\t</app>\n</config>\n"));
    }

    // The two columns differ where a map does not survive being stored, so these rows also record
    // which keys and values the format loses.
    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("nested") << QStringList{"a/b/c=1", "a/b/d=2", "a/e=3", "f=4"}
                                << QStringList{"a/b/c=1", "a/b/d=2", "a/e=3", "f=4"};
        // Parent names that differ only in case share one element, so "app/y" comes back as
        // "App/y".
        QTest::newRow("parent names differing in case") << QStringList{"App/x=1", "app/y=2"}
                                                        << QStringList{"App/x=1", "App/y=2"};
        // A key cannot keep its own value while it is also the parent of another: "a=1" is lost
        // and "a/b=2" stays.
        QTest::newRow("key that begins a longer key") << QStringList{"a=1", "a/b=2"} << QStringList{"a/b=2"};
        // Empty and blank values don't come back, so a reader can't tell them from keys that were
        // never set.
        QTest::newRow("empty and blank values") << QStringList{"a=", "b=  ", "c=x"} << QStringList{"c=x"};
        QTest::newRow("markup characters") << QStringList{"a=<b>&\"'"} << QStringList{"a=<b>&\"'"};
        // An empty map still makes a document that reads back successfully, unlike an empty file.
        QTest::newRow("no keys") << QStringList{} << QStringList{};
    }

    void roundTrip()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, read);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(AppDataImplementation::WriteDataInFile(buffer, mapOf(written)));
        // Closing and opening again puts the buffer back at its start; otherwise the read would
        // begin behind the written bytes.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        QVERIFY(AppDataImplementation::ReadDataFromFile(buffer, map));
        QCOMPARE(map, mapOf(read));
    }

    void readFile_data()
    {
        // Data functions run after initTestCase(), so the key is already set here.
        const QString key = Globals::instance()->key();
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("store") << encipher(QStringLiteral("<config><a>1</a></config>"), key) << true
                               << QStringList{"a=1"};
        // Reading stops at the end of the root element, so the stray element behind it is neither
        // an error nor a key.
        QTest::newRow("text after the root is not read")
            << encipher(QStringLiteral("<config><a>1</a></config><b>2</b>"), key) << true << QStringList{"a=1"};
        // Element a has the text 1 before its child and 3 after it. The later text replaces the
        // earlier one, and the child is still read as "a/b".
        QTest::newRow("later text of an element wins")
            << encipher(QStringLiteral("<config><a>1<b>2</b>3</a></config>"), key) << true
            << QStringList{"a=3", "a/b=2"};
        QTest::newRow("plain XML") << QByteArray("<config><a>1</a></config>") << false << QStringList{};
        QTest::newRow("another key") << encipher(QStringLiteral("<config><a>1</a></config>"), QStringLiteral("other"))
                                     << false << QStringList{};
        // The root name is matched with its case, although the document is otherwise well formed.
        QTest::newRow("root in another case") << encipher(QStringLiteral("<Config><a>1</a></Config>"), key) << false
                                              << QStringList{};
        // The first element is complete, yet the document fails as a whole and its value is not
        // handed out.
        QTest::newRow("document breaks off") << encipher(QStringLiteral("<config><a>1</a><b>2"), key) << false
                                             << QStringList{};
        QTest::newRow("empty") << QByteArray() << false << QStringList{};
        QTest::newRow("deepest key") << encipher(nestedXml(kMaxKeyNames), key) << true
                                     << QStringList{deepKey(kMaxKeyNames) + QStringLiteral("=v")};
        // With 33 names the document is refused outright; it is not cut back to the 32 that are
        // allowed.
        QTest::newRow("one level deeper") << encipher(nestedXml(kMaxKeyNames + 1), key) << false << QStringList{};
    }

    void readFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QStringList, read);
        // Opened read-only, as QSettings hands the file over.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        QCOMPARE(AppDataImplementation::ReadDataFromFile(buffer, map), ok);
        // Also checked when reading fails: the map must then be empty, so that no caller works
        // with half a store.
        QCOMPARE(map, mapOf(read));
    }

    // Creating a store on a missing file writes the host name and the hardware identifier at once.
    // The comparison covers the whole map, so any further key written at first start would fail
    // it.
    void firstStart()
    {
        const QString path = useStoreFile();
        QVERIFY(!QFile::exists(path));
        std::unique_ptr<AppDataInterface> store(AppDataFactory::CreateAppData());
        QVERIFY(store->isEncryptionEnabled());
        const QSettings::SettingsMap expected{
            {QStringLiteral("app/hostname"), QHostInfo::localHostName()},
            {QStringLiteral("xmpp/resource"), corvane::HardwareIdentifier::instance().GUID()}};
        QCOMPARE(storedMap(path), expected);
        // The node is not among the keys written at first start, so the caller's fallback is
        // returned.
        QCOMPARE(store->ReadData(QStringLiteral("xmpp/node"), QStringLiteral("fallback")), QStringLiteral("fallback"));
        // An empty key is not treated as an absent one: reading it gives an empty text instead of
        // the fallback, and writing it is refused.
        QCOMPARE(store->ReadData(QString(), QStringLiteral("fallback")), QString());
        QVERIFY(!store->WriteData(QString(), QStringLiteral("x")));
    }

    void laterStartKeepsValues()
    {
        const QString path = useStoreFile();
        QVERIFY(writeFile(path, encipher(kStoreXml, Globals::instance()->key())));
        // Taken before the store is created, so the comparison below shows that opening an
        // existing store doesn't rewrite its file.
        const QByteArray before = testsupport::readFile(path);
        std::unique_ptr<AppDataInterface> store(AppDataFactory::CreateAppData());
        QCOMPARE(store->ReadData(QStringLiteral("app/hostname"), QString()), QStringLiteral("old-host"));
        QCOMPARE(store->ReadData(QStringLiteral("xmpp/resource"), QString()), QStringLiteral("X/{OLD}"));
        // The empty node element reads as absent and first-start writes nothing for it.
        QCOMPARE(testsupport::readFile(path), before);

        QVERIFY(store->WriteData(QStringLiteral("app/serial"), QStringLiteral("S1")));
        // The new store is created before reset() deletes the old one, so for a moment both exist
        // on the same file.
        store.reset(AppDataFactory::CreateAppData());
        QCOMPARE(store->ReadData(QStringLiteral("app/serial"), QString()), QStringLiteral("S1"));
        QCOMPARE(store->ReadData(QStringLiteral("app/hostname"), QString()), QStringLiteral("old-host"));
    }

    // These files must be left as they are: wrong key, not enciphered, cut short, wrong root name
    // or nested too deeply.
    void unreadableStoreIsKept_data()
    {
        const QString key = Globals::instance()->key();
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("another key") << encipher(kStoreXml, QStringLiteral("another key"));
        QTest::newRow("plain XML") << kStoreXml.toUtf8();
        // Keeps only the first 60 bytes of the enciphered file.
        QTest::newRow("damaged") << encipher(kStoreXml, key).left(60);
        // Replacing "config>" changes the opening and the closing tag together, so the document
        // stays well formed and only the case of its root name is wrong.
        QTest::newRow("root in another case")
            << encipher(QString(kStoreXml).replace(QStringLiteral("config>"), QStringLiteral("Config>")), key);
        QTest::newRow("one level deeper than a store") << encipher(nestedXml(kMaxKeyNames + 1), key);
        // Deep enough to overflow the stack of a reader that recurses per level.
        QTest::newRow("100000 levels") << encipher(nestedXml(100000), key);
    }

    void unreadableStoreIsKept()
    {
        QFETCH(QByteArray, bytes);
        const QString path = useStoreFile();
        QVERIFY(writeFile(path, bytes));
        // Twice: QSettings remembers a file it has read once in the process.
        for (int start = 0; start < 2; ++start) {
            // Makes the second start log the messages itself; those of the first would otherwise
            // satisfy the checks.
            m_log.clear();
            std::unique_ptr<AppDataInterface> store(AppDataFactory::CreateAppData());
            QVERIFY(m_log.contains(QStringLiteral("[App configuration] FATAL: Cannot use QSettings due to file issue "
                                                  "about access or format error.")));
            QVERIFY(m_log.contains(QStringLiteral("The settings file cannot be read")));
            // The store object still exists but works without the file: reads give the fallback,
            // writes return false, and the bytes on disk stay unchanged so that nothing in them is
            // lost.
            QCOMPARE(store->ReadData(QStringLiteral("app/hostname"), QStringLiteral("fallback")),
                     QStringLiteral("fallback"));
            QVERIFY(!store->WriteData(QStringLiteral("app/serial"), QStringLiteral("S1")));
            QCOMPARE(testsupport::readFile(path), bytes);
        }
    }

    // A store never holds a key deeper than it reads back.
    void keyDepth()
    {
        // Writing follows the same limit as reading. A key of 33 names would make the whole
        // document unreadable at the next start, so it is refused and logged, and the file is left
        // alone.
        const QString path = useStoreFile();
        std::unique_ptr<AppDataInterface> store(AppDataFactory::CreateAppData());
        QVERIFY(store->WriteData(deepKey(kMaxKeyNames), QStringLiteral("deepest")));
        // Taken after the deepest allowed key has been written, so that only the refused write
        // lies between the two readings of the file.
        const QByteArray before = testsupport::readFile(path);
        QVERIFY(!store->WriteData(deepKey(kMaxKeyNames + 1), QStringLiteral("deeper")));
        QVERIFY(m_log.contains(QStringLiteral("names not stored:")));
        QCOMPARE(testsupport::readFile(path), before);

        store.reset(AppDataFactory::CreateAppData());
        QCOMPARE(store->ReadData(deepKey(kMaxKeyNames), QString()), QStringLiteral("deepest"));
        QCOMPARE(store->ReadData(deepKey(kMaxKeyNames + 1), QStringLiteral("absent")), QStringLiteral("absent"));
    }

    void readOnlyStoreIsRead()
    {
        const QString path = useStoreFile();
        const QByteArray bytes = encipher(kStoreXml, Globals::instance()->key());
        QVERIFY(writeFile(path, bytes));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        std::unique_ptr<AppDataInterface> store(AppDataFactory::CreateAppData());
        QCOMPARE(store->ReadData(QStringLiteral("app/hostname"), QString()), QStringLiteral("old-host"));
        // Root is not bound by the permission bits, so the refused write can be checked only as an
        // ordinary user. Reading is checked for both.
        if (geteuid() != 0) {
            QVERIFY(!store->WriteData(QStringLiteral("app/serial"), QStringLiteral("S1")));
            QCOMPARE(testsupport::readFile(path), bytes);
        }
    }

    // Shows that a failed write returns false and is logged, and that the same store object
    // recovers once the obstacle is gone.
    void failedWriteIsReported()
    {
        // A plain file where the store's folder should be: no write can succeed, not
        // even as root.
        const QDir data = Globals::instance()->dataFolder();
        QVERIFY(writeFile(data.filePath(QStringLiteral("blocker")), "not a folder"));
        // The name puts the store inside "blocker", which is a plain file at this point, so the
        // path cannot be opened or created.
        Globals::instance()->setConfigFile(QStringLiteral("blocker/ClientSettings.ku"));
        std::unique_ptr<AppDataInterface> store(AppDataFactory::CreateAppData());
        QVERIFY(!store->WriteData(QStringLiteral("app/serial"), QStringLiteral("S1")));
        QVERIFY(m_log.contains(QStringLiteral("[App configuration] Cannot write the settings file:")));

        // Once the folder can be made, writes succeed again.
        QVERIFY(QFile::remove(data.filePath(QStringLiteral("blocker"))));
        QVERIFY(data.mkdir(QStringLiteral("blocker")));
        QVERIFY(store->WriteData(QStringLiteral("app/serial"), QStringLiteral("S2")));
        // Reads the file itself and not the store object, which proves that the second value
        // reached the disk.
        QCOMPARE(storedMap(Globals::instance()->configFile()).value(QStringLiteral("app/serial")).toString(),
                 QStringLiteral("S2"));
    }

    // An empty stored column means that the key is never written, so the row shows the default.
    // The getter column names an entry of the table in configurationOverStore().
    void configurationOverStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("getter");
        QTest::addColumn<QString>("value");
        QTest::newRow("port absent") << "xmpp/port" << QString() << QByteArray("xmppPort") << "443";
        QTest::newRow("port 5222") << "xmpp/port" << "5222" << QByteArray("xmppPort") << "5222";
        QTest::newRow("port 65535") << "xmpp/port" << "65535" << QByteArray("xmppPort") << "65535";
        // 65535 is the largest 16-bit port, so this is the first value out of range.
        QTest::newRow("port 65536") << "xmpp/port" << "65536" << QByteArray("xmppPort") << "0";
        // Tells a range check from a plain cut to 16 bits, which would give 70000 - 65536 = 4464.
        // The row above can't show this, since 65536 cut to 16 bits is 0 anyway.
        QTest::newRow("port 70000") << "xmpp/port" << "70000" << QByteArray("xmppPort") << "0";
        // A cut to 16 bits would turn -1 into 65535, which looks like a usable port.
        QTest::newRow("port -1") << "xmpp/port" << "-1" << QByteArray("xmppPort") << "0";
        QTest::newRow("port abc") << "xmpp/port" << "abc" << QByteArray("xmppPort") << "0";
        QTest::newRow("code") << "app/versionCode" << "41" << QByteArray("code") << "41";
        // 4294967296 is 2 to the power of 32, which no 32-bit number can hold.
        QTest::newRow("code beyond 32 bits") << "app/versionCode" << "4294967296" << QByteArray("code") << "0";
        QTest::newRow("default host") << "xmpp/host" << QString() << QByteArray("environment") << "";
        // A host may carry two markers; "-devel" then takes precedence over "-stg", so the order
        // in which they are tested matters.
        QTest::newRow("-stg and -devel") << "xmpp/host" << "xmpp-stg-devel.velmora.example"
                                         << QByteArray("environment") << "Development";
        QTest::newRow("-stg") << "xmpp/host" << "xmpp-stg.velmora.example" << QByteArray("environment") << "Staging";
        QTest::newRow("-eap") << "xmpp/host" << "xmpp-eap.velmora.example" << QByteArray("environment") << "EAP";
        QTest::newRow("-hotfix") << "xmpp/host" << "xmpp-hotfix.velmora.example" << QByteArray("environment")
                                 << "Hotfix";
        QTest::newRow("markers are case-sensitive") << "xmpp/host" << "xmpp-STG.velmora.example"
                                                    << QByteArray("environment") << "";
    }

    void configurationOverStore()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QByteArray, getter);
        QFETCH(QString, value);
        // Must come before loadSettingsFile(), which opens the file that Globals names at that
        // moment.
        useStoreFile();
        corvane::AppConfigurationManager config;
        config.loadSettingsFile();
        if (!stored.isEmpty())
            QVERIFY(config.writeSettingForKey(key, stored));
        // The getters are called directly and their numbers turned into text, so one value column
        // serves all three. A row with a getter missing from this table makes at() throw.
        const std::map<QByteArray, std::function<QString()>> getters{
            {"xmppPort", [&] { return QString::number(config.xmppPort()); }},
            {"code", [&] { return QString::number(config.code()); }},
            {"environment", [&] { return config.environment(); }}};
        QCOMPARE(getters.at(getter)(), value);
    }

    // Checks first the defaults of a new store, then that values set through one manager are seen
    // by the next.
    void settersReachLaterStarts()
    {
        useStoreFile();
        {
            // The inner scope destroys the first manager before the second is constructed, so the
            // second can only get the values from the store.
            corvane::AppConfigurationManager config;
            config.loadSettingsFile();
            QCOMPARE(config.xmppNode(), QStringLiteral("velmora-client"));
            QCOMPARE(config.serialNumber(), QStringLiteral("R7K2M9Q4T8W3X6Z1P5N0"));
            QVERIFY(config.setSerialNumber(QStringLiteral("SERIAL-1")));
            QVERIFY(config.setXmppPasswd(QStringLiteral("secret-1")));
            QVERIFY(config.setXmppNode(QStringLiteral("node-1")));
            QVERIFY(config.setXmppResource(QStringLiteral("X/{RES}")));
        }
        corvane::AppConfigurationManager config;
        config.loadSettingsFile();
        QCOMPARE(config.serialNumber(), QStringLiteral("SERIAL-1"));
        QCOMPARE(config.xmppPasswd(), QStringLiteral("secret-1"));
        QCOMPARE(config.xmppNode(), QStringLiteral("node-1"));
        QCOMPARE(config.xmppResource(), QStringLiteral("X/{RES}"));
        // Not set by this test: the host name was written when the store was first created.
        QCOMPARE(config.hostname(), QHostInfo::localHostName());
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // A fresh data location before the first Globals::instance().
    QTemporaryDir dataHome;
    // Keeps the store files of this run apart from the user's own data. The folder is declared
    // before the application and the test object, so it is removed after both are gone.
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QCoreApplication app(argc, argv);
    // Qt's application data location contains the organization and application names, so both are
    // set before the tests first ask for a path.
    QCoreApplication::setApplicationName(QStringLiteral("Store Tests"));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    TestAppData test;
    // The number of failed tests becomes the exit status, so zero means success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appdata.moc"
