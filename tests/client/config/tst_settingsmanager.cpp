#include "client/config/AppConfigurationManager.h"
#include "client/config/Cipher.h"
#include "client/config/SettingsManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Openssl.h"
#include "tests/support/TestMain.h"

#include <QMetaProperty>
#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;
using corvane::SettingsManager;

// The preferences live in the native store (an INI file under XDG_CONFIG_HOME here) of
// the application's names: every test function and data row takes an application name
// of its own, so it starts from an empty store. The device serial comes from a machine
// store in a temporary XDG_DATA_HOME.

namespace {

const QString kSerial = QStringLiteral("SERIAL-A");
const QString kRestartName = QStringLiteral("Zoë Ångström 日本語 🎉");

// Computed, not asked of a settings object: one on the same file would synchronise
// the manager's pending changes when it goes.
QString preferencesFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/') + QCoreApplication::organizationName()
        + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

// The value of key as the file on disk holds it now (a copy, so that no settings
// object of this process answers from its cache).
QVariant storedOnDisk(const QString &key)
{
    const QString copy = preferencesFile() + QStringLiteral(".copy.ini");
    QFile::remove(copy);
    if (!QFile::copy(preferencesFile(), copy))
        return QVariant();
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
}

QString decipher(const QVariant &stored, const QString &serial = kSerial)
{
    Cipher cipher;
    return cipher.decryptWithKey(stored.toString(), serial);
}

// Counts every signal of a manager and, at each, reads one key from the file on disk.
class Probe : public QObject
{
    Q_OBJECT

public:
    Probe(SettingsManager *manager, const QString &key)
        : m_key(key)
    {
        const QMetaObject *meta = manager->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onSignal()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(manager, meta->method(i), this, slot);
        }
    }

    QStringList signalNames;
    QVariantList storedAtSignal;

public Q_SLOTS:
    void onSignal()
    {
        signalNames.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()));
        storedAtSignal.append(storedOnDisk(m_key));
    }

private:
    QString m_key;
};

QVariant readPreference(SettingsManager &manager, const QByteArray &name)
{
    if (name == "applicationLanguage")
        return manager.applicationLanguage();
    const QMetaProperty property = manager.metaObject()->property(manager.metaObject()->indexOfProperty(name));
    const QVariant value = property.read(&manager);
    return property.isEnumType() ? QVariant(value.toInt()) : value;
}

void writePreference(SettingsManager &manager, const QByteArray &name, const QVariant &value)
{
    if (name == "applicationLanguage") {
        manager.setApplicationLanguage(value.toString());
        return;
    }
    QVERIFY(manager.metaObject()->property(manager.metaObject()->indexOfProperty(name)).write(&manager, value));
}

// Child process: sets the name in the store of the given application and ends.
int scenarioSetName(const QString &application)
{
    QCoreApplication::setApplicationName(application);
    SettingsManager::instance()->setName(kRestartName);
    return SettingsManager::instance()->name() == kRestartName ? 0 : 1;
}

} // namespace

class TestSettingsManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(preferencesFile(), QSettings().fileName());
    }

    void init()
    {
        QString name = QStringLiteral("Prefs-") + QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag())
            name += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QCoreApplication::setApplicationName(name);
        QVERIFY(!QFile::exists(preferencesFile()));
        QVERIFY(AppConfigurationManager::instance()->setSerialNumber(kSerial));
    }

    void defaults_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("name") << QByteArray("name") << QVariant(QString());
        QTest::newRow("fileSharing") << QByteArray("fileSharing") << QVariant(false);
        QTest::newRow("cloudConnection") << QByteArray("cloudConnection") << QVariant(true);
        QTest::newRow("localmeeting") << QByteArray("localmeeting") << QVariant(false);
        QTest::newRow("airplay") << QByteArray("airplay") << QVariant(true);
        QTest::newRow("pin") << QByteArray("pin") << QVariant(false);
        QTest::newRow("background") << QByteArray("background") << QVariant(QString());
        QTest::newRow("playoutDevice") << QByteArray("playoutDevice") << QVariant(QString());
        QTest::newRow("recordingDevice") << QByteArray("recordingDevice") << QVariant(QString());
        QTest::newRow("cameraDevice") << QByteArray("cameraDevice") << QVariant(QString());
        QTest::newRow("muteLocalAudio") << QByteArray("muteLocalAudio") << QVariant(false);
        QTest::newRow("highFrameRate") << QByteArray("highFrameRate") << QVariant(true);
        QTest::newRow("enableTouchback") << QByteArray("enableTouchback") << QVariant(false);
        QTest::newRow("proxyType") << QByteArray("proxyType") << QVariant(0);
        QTest::newRow("proxyIp") << QByteArray("proxyIp") << QVariant(QString());
        QTest::newRow("proxyPort") << QByteArray("proxyPort") << QVariant(QString());
        QTest::newRow("proxyUser") << QByteArray("proxyUser") << QVariant(QString());
        QTest::newRow("proxyPassword") << QByteArray("proxyPassword") << QVariant(QString());
        QTest::newRow("proxyPAC") << QByteArray("proxyPAC") << QVariant(QString());
        QTest::newRow("screenMaxSize") << QByteArray("screenMaxSize") << QVariant(int(SettingsManager::K1080p));
        QTest::newRow("askResolution") << QByteArray("askResolution") << QVariant(true);
        QTest::newRow("fullScreen") << QByteArray("fullScreen") << QVariant(false);
        QTest::newRow("userToken") << QByteArray("userToken") << QVariant(QString());
        QTest::newRow("applicationLanguage") << QByteArray("applicationLanguage") << QVariant(QString());
    }

    void defaults()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        SettingsManager manager;
        QCOMPARE(readPreference(manager, name), value);
        // Building the manager stores nothing.
        QVERIFY(!QFile::exists(preferencesFile()));
    }

    void fullScreenDefault_data()
    {
        QTest::addColumn<QString>("machineDefault");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("none in the machine store") << QString() << false;
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("false") << QStringLiteral("false") << false;
    }

    void fullScreenDefault()
    {
        QFETCH(QString, machineDefault);
        QFETCH(bool, fullScreen);
        // The machine store keeps no empty values, so an empty text removes the entry.
        QVERIFY(AppConfigurationManager::instance()->writeSettingForKey(QStringLiteral("app/fullscreenmode"),
                                                                        machineDefault));
        SettingsManager manager;
        QCOMPARE(manager.fullScreen(), fullScreen);
        QVERIFY(AppConfigurationManager::instance()->writeSettingForKey(QStringLiteral("app/fullscreenmode"),
                                                                        QString()));
    }

    // Every preference: the current value changes nothing; a new one is written and
    // synchronised before its one signal; the same one again changes nothing.
    void writeThrough_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("enciphered");
        QTest::addColumn<QVariant>("readBack");
        auto row = [](const char *name, const char *key, const QVariant &value, bool enciphered = false,
                      const QVariant &readBack = QVariant()) {
            QTest::newRow(name) << QByteArray(name) << QString::fromLatin1(key) << value << enciphered
                                << (readBack.isValid() ? readBack : value);
        };
        row("name", "hostname", QStringLiteral("Zoë 日本"), true);
        row("fileSharing", "file-sharing", true);
        row("cloudConnection", "cloud-connections", false);
        row("localmeeting", "local-connection", true);
        row("airplay", "ios-miracast-receiver", false);
        row("pin", "enable-pin", true);
        row("background", "current-background-url", QStringLiteral("qrc:/backgrounds/2.png"));
        row("playoutDevice", "playoutDeviceGUID", QStringLiteral("speaker-1"));
        row("recordingDevice", "recordingDeviceGUID", QStringLiteral("microphone-1"));
        row("cameraDevice", "cameraDeviceGUID", QStringLiteral("camera-1"));
        // Stored, yet the getter answers false on this platform.
        row("muteLocalAudio", "muteLocalAudio", false, false, false);
        row("highFrameRate", "highFrameRate", false);
        row("enableTouchback", "enableTouchback", true);
        row("proxyType", "proxy-type", 2);
        row("proxyIp", "proxy-ip", QStringLiteral("10.0.0.1"));
        row("proxyPort", "proxy-port", QStringLiteral("3128"));
        row("proxyUser", "proxy-user", QStringLiteral("ann"));
        row("proxyPassword", "proxy-password", QStringLiteral("pä ss"), true);
        row("proxyPAC", "proxy-pac", QStringLiteral("http://wpad/proxy.pac"));
        row("screenMaxSize", "screenMaxSize", int(SettingsManager::K720p));
        row("askResolution", "askResolution", false);
        row("fullScreen", "fullScreen", true);
        row("userToken", "userToken", QStringLiteral("eyJhbGciOiJIUzI1NiJ9.e30.token"), true);
        row("applicationLanguage", "application-language", QStringLiteral("fr-fr"));
    }

    void writeThrough()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, enciphered);
        QFETCH(QVariant, readBack);
        SettingsManager manager;
        Probe probe(&manager, key);

        writePreference(manager, name, name == "muteLocalAudio" ? QVariant(true) : readPreference(manager, name));
        QVERIFY(probe.signalNames.isEmpty());
        QVERIFY(!QFile::exists(preferencesFile()));

        writePreference(manager, name, value);
        QCOMPARE(probe.signalNames, QStringList{QString::fromLatin1(name + "Changed")});
        const QVariant stored = probe.storedAtSignal.value(0);
        if (enciphered) {
            QCOMPARE(decipher(stored), value.toString());
            QVERIFY(stored.toString() != value.toString());
        } else {
            QCOMPARE(stored.toString(), value.toString());
        }
        QCOMPARE(readPreference(manager, name), readBack);

        QVERIFY(QFile::remove(preferencesFile()));
        writePreference(manager, name, value);
        QCOMPARE(probe.signalNames.size(), 1);
        QVERIFY(!QFile::exists(preferencesFile()));
    }

    void nonAsciiNameAcrossRestart()
    {
        const testsupport::ChildRun child = testsupport::runThisProgram(
            {QStringLiteral("--scenario"), QStringLiteral("setName"), QCoreApplication::applicationName()},
            {.output = testsupport::ChildOutput::Forward});
        QCOMPARE(child.exitCode, 0);
        SettingsManager manager;
        QCOMPARE(manager.name(), kRestartName);
    }

    // The secrets are AES-256-CBC under the SHA-256 digest of the serial, in the text
    // form "<Base64 IV> <Base64 data>": openssl reads them back.
    void secretsDecipherWithOpenssl()
    {
        const QString name = QStringLiteral("Zoë Ångström 日本語");
        const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.e30.token");
        const QString password = QStringLiteral("pä ss wörd");
        {
            SettingsManager manager;
            manager.setName(name);
            manager.setUserToken(token);
            manager.setProxyPassword(password);
        }
        QSettings settings;
        const QList<QPair<QString, QString>> secrets{{SettingsManager::HOSTNAME_SETTING_KEY, name},
                                                     {SettingsManager::USER_TOKEN_KEY, token},
                                                     {SettingsManager::PROXY_PASSWORD_KEY, password}};
        for (const auto &secret : secrets) {
            const QByteArray stored = settings.value(secret.first).toString().toLatin1();
            const QList<QByteArray> pieces = stored.split(' ');
            QCOMPARE(pieces.size(), 2);
            QCOMPARE(QByteArray::fromBase64(pieces.at(0)).size(), 16);
            QCOMPARE(testsupport::opensslDecipher(stored, kSerial), secret.second.toUtf8());
        }
    }

    void serialChange()
    {
        {
            SettingsManager manager;
            manager.setName(QStringLiteral("Ann"));
            manager.setUserToken(QStringLiteral("token-1"));
            manager.setProxyPassword(QStringLiteral("secret-1"));
            manager.setProxyUser(QStringLiteral("ann"));
            manager.setCameraDevice(QStringLiteral("camera-1"));
        }
        const QSettings settings;
        const QStringList secretKeys{SettingsManager::HOSTNAME_SETTING_KEY, SettingsManager::USER_TOKEN_KEY,
                                     SettingsManager::PROXY_PASSWORD_KEY};
        QStringList storedTexts;
        for (const QString &key : secretKeys)
            storedTexts.append(settings.value(key).toString());

        // A new serial that cannot read any of the three (not one that happens to pass
        // the padding check).
        QList<QByteArray> texts;
        for (const QString &text : storedTexts)
            texts.append(text.toLatin1());
        const QString newSerial = testsupport::keyThatCannotDecipher(
            texts, {QStringLiteral("SERIAL-B"), QStringLiteral("SERIAL-C"), QStringLiteral("SERIAL-D")});
        QVERIFY(!newSerial.isEmpty());
        QVERIFY(AppConfigurationManager::instance()->setSerialNumber(newSerial));
        SettingsManager manager;
        QCOMPARE(manager.name(), QString());
        QCOMPARE(manager.userToken(), QString());
        QCOMPARE(manager.proxyPassword(), QString());
        QCOMPARE(manager.proxyUser(), QStringLiteral("ann"));
        QCOMPARE(manager.cameraDevice(), QStringLiteral("camera-1"));
        // Left as they are until the user sets them again.
        for (int i = 0; i < secretKeys.size(); ++i)
            QCOMPARE(storedOnDisk(secretKeys.at(i)).toString(), storedTexts.at(i));
    }

    // An older client kept the proxy password in the clear: it is read once as it is
    // and enciphered in place. A text enciphered under another serial is no password.
    void legacyProxyPassword_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("plain") << QStringLiteral("hunter2") << QStringLiteral("hunter2") << true;
        QTest::newRow("plain with blanks") << QStringLiteral("two words here") << QStringLiteral("two words here")
                                           << true;
        QTest::newRow("two Base64-like words") << QStringLiteral("abcd efgh") << QStringLiteral("abcd efgh") << true;
        QTest::newRow("non-ASCII") << QStringLiteral("pässwört") << QStringLiteral("pässwört") << true;
        // A fixed text, so the row never depends on a wrong key's luck with the padding
        // (openssl cannot read it under this test's serial either).
        const QByteArray other = testsupport::opensslEncipher("secret", QStringLiteral("SERIAL-OTHER"),
                                                              QByteArray::fromHex("00112233445566778899aabbccddeeff"));
        QTest::newRow("enciphered under another serial") << QString::fromLatin1(other) << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }

    void legacyProxyPassword()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QFETCH(bool, rewritten);
        QSettings().setValue(SettingsManager::PROXY_PASSWORD_KEY, stored);
        QString afterFirstStart;
        {
            SettingsManager manager;
            QCOMPARE(manager.proxyPassword(), password);
            afterFirstStart = storedOnDisk(SettingsManager::PROXY_PASSWORD_KEY).toString();
            if (rewritten) {
                QVERIFY(afterFirstStart != stored);
                QCOMPARE(decipher(afterFirstStart), password);
            } else {
                QCOMPARE(afterFirstStart, stored);
            }
        }
        SettingsManager manager;
        QCOMPARE(manager.proxyPassword(), password);
        QCOMPARE(storedOnDisk(SettingsManager::PROXY_PASSWORD_KEY).toString(), afterFirstStart);
    }

    void discoveryServiceId()
    {
        QString id;
        {
            SettingsManager manager;
            Probe probe(&manager, SettingsManager::DISCOVERY_ID_SETTING_KEY);
            id = manager.discoveryServiceId();
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                         .match(id)
                         .hasMatch(),
                     qPrintable(id));
            QCOMPARE(storedOnDisk(SettingsManager::DISCOVERY_ID_SETTING_KEY).toString(), id);
            QCOMPARE(manager.discoveryServiceId(), id);
            QVERIFY(probe.signalNames.isEmpty());
        }
        SettingsManager manager;
        QCOMPARE(manager.discoveryServiceId(), id);
    }

    void setValueBypassesTheCache()
    {
        SettingsManager manager;
        Probe probe(&manager, SettingsManager::HIGHT_FRAME_RATE_KEY);
        manager.setValue(SettingsManager::HIGHT_FRAME_RATE_KEY, false);
        QCOMPARE(storedOnDisk(SettingsManager::HIGHT_FRAME_RATE_KEY).toString(), QStringLiteral("false"));
        QCOMPARE(manager.value(SettingsManager::HIGHT_FRAME_RATE_KEY, true).toBool(), false);
        QCOMPARE(manager.highFrameRate(), true);
        QVERIFY(probe.signalNames.isEmpty());
        QCOMPARE(SettingsManager().highFrameRate(), false);
    }

    void storedTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("screen size not a number") << "screenMaxSize" << "abc" << QByteArray("screenMaxSize")
                                                  << QVariant(int(SettingsManager::K720p));
        QTest::newRow("proxy type not a number") << "proxy-type" << "abc" << QByteArray("proxyType") << QVariant(0);
        QTest::newRow("0 reads false") << "cloud-connections" << "0" << QByteArray("cloudConnection")
                                       << QVariant(false);
        QTest::newRow("empty reads false") << "ios-miracast-receiver" << "" << QByteArray("airplay") << QVariant(false);
        QTest::newRow("damaged name") << "hostname" << "AAAA BBBB" << QByteArray("name") << QVariant(QString());
    }

    void storedTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        QSettings().setValue(key, stored);
        SettingsManager manager;
        QCOMPARE(readPreference(manager, name), value);
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Fresh data and configuration locations before anything reads them.
    QTemporaryDir home;
    const bool child = argc > 1 && qstrcmp(argv[1], "--scenario") == 0;
    if (!child)
        configtest::usePrivateLocations(home.path());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("Preferences"));
    configtest::openMachineStore();
    if (child) {
        if (app.arguments().value(2) == QLatin1String("setName"))
            return scenarioSetName(app.arguments().value(3));
        std::fprintf(stderr, "unknown scenario\n");
        return 2;
    }
    TestSettingsManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsmanager.moc"
