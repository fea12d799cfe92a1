/*
 * Checks AppConfigurationManager against a config.json placed in a temporary resource folder,
 * looking at both the values returned and the warnings logged. initTestCase() points the program
 * at that folder, and a test places its file before it constructs a manager, because construction
 * already loads the file. The getter tests then clear the message log, so that load warnings don't
 * mix with those of the getter under test. The machine settings store is not opened here, which
 * lets storeBeforeLoad() check how the manager answers without it.
 */
#include "client/config/AppConfigurationManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

using configtest::kNoFile;
using corvane::AppConfigurationManager;

namespace {

// Compared in full, so the text must match the manager's message to the letter. The rows expect it
// for a missing key, a missing file and an "app" that is not an object.
const QString kNotThere = QStringLiteral("[Config file] Error reading configuration file, value not there");
// Expected when the key is present but holds a number, null or an object.
const QString kNotString = QStringLiteral("[Config file] Error reading configuration file, value is not a string");

// Runs a getter by name through the meta-object and returns its result as text, so that data rows
// can name the getter they check. It works only for methods in the class's meta-object that take
// no arguments and return bool, a 32-bit int or QString.
QString call(AppConfigurationManager &config, const char *getter)
{
    QVariant result;
    // The lookup needs the full signature, so "build" becomes "build()". The temporary byte array
    // lives until the end of the statement, which keeps constData() valid during the search.
    const QMetaMethod method = config.metaObject()->method(config.metaObject()->indexOfMethod(
        QByteArray(getter).append("()").constData()));
    // One branch per return type, because invoke() refuses a Q_RETURN_ARG whose type differs from
    // the method's own.
    if (method.returnType() == QMetaType::Bool) {
        bool value = false;
        method.invoke(&config, Q_RETURN_ARG(bool, value));
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (method.returnType() == QMetaType::Int) {
        // Starting at -1 keeps a call that did not run apart from the 0 that build() gives for
        // text it cannot convert.
        qint32 value = -1;
        method.invoke(&config, Q_RETURN_ARG(qint32, value));
        return QString::number(value);
    }
    QString value;
    method.invoke(&config, Q_RETURN_ARG(QString, value));
    return value;
}

} // namespace

class TestAppConfiguration : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run: a config.json placed by one test stays until another replaces it,
    // so a test that depends on the content must place its own.
    configtest::ResourceFolder m_resources;
    testsupport::MessageLog m_log;

    // Puts config.json (or no file) in the resource folder's assets.
    bool useConfig(const QByteArray &json) { return m_resources.placeAsset(QStringLiteral("config.json"), json); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        // Has to come before the first manager is constructed, since that is when config.json is
        // looked for.
        m_resources.use();
    }

    void init()
    {
        m_log.start();
    }

    // Qt Test runs this after each data row, even one that failed, so a capture doesn't run on
    // into the next row.
    void cleanup()
    {
        m_log.stop();
    }

    // The warning column holds only the beginning of the message, and an empty one means that no
    // warning may appear.
    void loadConfigFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("warning");
        QTest::newRow("missing file") << kNoFile << false
                                      << QStringLiteral("[Config file] Couldn't open json file for reading: ");
        // An array is valid JSON, but the top level must be an object, so it is refused with the
        // same message as broken JSON.
        QTest::newRow("array") << QByteArray("[{\"app\": {}}]") << false
                               << QStringLiteral("[Config file] File content is not a valid JSON object.");
        QTest::newRow("broken JSON") << QByteArray("{\"app\": {") << false
                                     << QStringLiteral("[Config file] File content is not a valid JSON object.");
        QTest::newRow("object") << QByteArray("{\"app\": {\"appName\": \"Velmora\"}}") << true << QString();
    }

    // Covers both loads: the constructor's own, seen through the warning it logs, and an explicit
    // second one, seen through its result. After a failed load the getters still answer with their
    // defaults.
    void loadConfigFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, loaded);
        QFETCH(QString, warning);
        QVERIFY(useConfig(json));
        AppConfigurationManager config;
        if (warning.isEmpty()) {
            QVERIFY(m_log.warnings().isEmpty());
        } else {
            QCOMPARE(m_log.warnings().size(), 1);
            QVERIFY2(m_log.warnings().constFirst().startsWith(warning), qPrintable(m_log.warnings().constFirst()));
        }
        m_log.clear();
        QCOMPARE(config.loadConfigFile(), loaded);
        QCOMPARE(config.appName(), loaded ? QStringLiteral("Velmora") : QStringLiteral("OrvantaApp"));
    }

    void getters_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("getter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("warning");
        const QByteArray build5 = "{\"app\": {\"buildNumber\": \"5\"}}";
        QTest::newRow("no file: appName") << kNoFile << QByteArray("appName") << "OrvantaApp" << kNotThere;
        QTest::newRow("no file: organization") << kNoFile << QByteArray("organization") << "OrvantaTechnologiesLtd"
                                               << kNotThere;
        QTest::newRow("no file: branding") << kNoFile << QByteArray("branding") << "Velmora" << kNotThere;
        QTest::newRow("no file: releaseFlavour") << kNoFile << QByteArray("releaseFlavour") << "vanilla" << kNotThere;
        QTest::newRow("no file: releaseChannel") << kNoFile << QByteArray("releaseChannel") << "alpha" << kNotThere;
        QTest::newRow("no file: version") << kNoFile << QByteArray("version") << "2.45.2" << kNotThere;
        QTest::newRow("no file: build") << kNoFile << QByteArray("build") << "48377" << kNotThere;
        // The number 5 is not converted: a value that is not text gives the default 48377 and a
        // warning.
        QTest::newRow("build as a number") << QByteArray("{\"app\": {\"buildNumber\": 5}}") << QByteArray("build")
                                           << "48377" << kNotString;
        QTest::newRow("build as a text") << build5 << QByteArray("build") << "5" << QString();
        // "5a" is a text, so neither the default nor a warning applies; the failed conversion
        // gives 0.
        QTest::newRow("build not a number") << QByteArray("{\"app\": {\"buildNumber\": \"5a\"}}")
                                            << QByteArray("build") << "0" << QString();
        // 2147483648 is one more than the largest 32-bit signed value, 2147483647, so the
        // conversion fails and gives 0.
        QTest::newRow("build beyond 32 bits") << QByteArray("{\"app\": {\"buildNumber\": \"2147483648\"}}")
                                              << QByteArray("build") << "0" << QString();
        QTest::newRow("null value") << QByteArray("{\"app\": {\"appName\": null}}") << QByteArray("appName")
                                    << "OrvantaApp" << kNotString;
        QTest::newRow("object value") << QByteArray("{\"app\": {\"appName\": {}}}") << QByteArray("appName")
                                      << "OrvantaApp" << kNotString;
        QTest::newRow("app is a text") << QByteArray("{\"app\": \"Velmora\"}") << QByteArray("appName")
                                       << "OrvantaApp" << kNotThere;
        QTest::newRow("key outside app") << QByteArray("{\"appName\": \"Velmora\"}") << QByteArray("appName")
                                         << "OrvantaApp" << kNotThere;
        QTest::newRow("value read") << QByteArray("{\"app\": {\"privacy\": \"https://velmora.example/p\"}}")
                                    << QByteArray("privacyUrl") << "https://velmora.example/p" << QString();
    }

    void getters()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, getter);
        QFETCH(QString, value);
        QFETCH(QString, warning);
        QVERIFY(useConfig(json));
        AppConfigurationManager config;
        // Drops what the constructor logged. Without this the "no file" rows would see the open
        // failure as well as the getter's own warning.
        m_log.clear();
        QCOMPARE(call(config, getter.constData()), value);
        QCOMPARE(m_log.warnings(), warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    // An empty flavour or release leaves that key out of the file. The holding column lists the
    // edition tests that must be true; those not listed must be false.
    void editions_data()
    {
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QStringList>("holding");
        QTest::newRow("defaults") << QString() << QString() << QStringList{"isVanilla"};
        // Editions overlap: mardell and standalone count as vanilla too, while quorral does not.
        QTest::newRow("mardell") << "Velmora" << "mardell" << QStringList{"isVanilla", "isMardell"};
        QTest::newRow("quorral") << "Velmora" << "quorral" << QStringList{"isQuorral"};
        QTest::newRow("standalone") << "Velmora" << "standalone" << QStringList{"isStandalone", "isVanilla"};
        // The name is matched with its case, so "velmora" belongs to no edition at all.
        QTest::newRow("branding in lower case") << "velmora" << "mardell" << QStringList{};
        QTest::newRow("Daveno") << "Daveno" << "vanilla" << QStringList{"isDaveno"};
        QTest::newRow("Tarnell") << "Tarnell" << "standalone" << QStringList{"isStandalone", "isHollin"};
    }

    void editions()
    {
        QFETCH(QString, flavour);
        QFETCH(QString, release);
        QFETCH(QStringList, holding);
        QJsonObject app;
        if (!flavour.isEmpty())
            app.insert(QStringLiteral("flavour"), flavour);
        if (!release.isEmpty())
            app.insert(QStringLiteral("release"), release);
        QVERIFY(useConfig(QJsonDocument(QJsonObject{{QStringLiteral("app"), app}}).toJson()));
        AppConfigurationManager config;
        QStringList actual;
        // The order here must be the order used in the holding column, because the two lists are
        // compared item by item.
        for (const char *test : {"isStandalone", "isVanilla", "isMardell", "isQuorral", "isDaveno", "isHollin"}) {
            if (call(config, test) == QLatin1String("true"))
                actual.append(QString::fromLatin1(test));
        }
        QCOMPARE(actual, holding);
    }

    void extraLanguages_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("warnings");
        // The file names tr-tr first, but the map sorts by code and gives de-de first. The number
        // 5 becomes an empty text without the warning a text getter would log.
        QTest::newRow("ordered by code, number as empty text")
            << QByteArray("{\"app\": {\"extraLanguages\": {\"tr-tr\": \"T\\u00fcrk\\u00e7e\", \"de-de\": 5}}}")
            << QStringList{"de-de=", QString::fromUtf8("tr-tr=Türkçe")} << QStringList{};
        QTest::newRow("missing") << QByteArray("{\"app\": {}}") << QStringList{} << QStringList{kNotThere};
        // Unlike a missing key, a value of the wrong kind gives an empty map silently.
        QTest::newRow("not an object") << QByteArray("{\"app\": {\"extraLanguages\": \"tr-tr\"}}") << QStringList{}
                                       << QStringList{};
    }

    void extraLanguages()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, warnings);
        QVERIFY(useConfig(json));
        AppConfigurationManager config;
        m_log.clear();
        const QMap<QString, QString> languages = config.extraLanguages();
        QStringList actual;
        for (auto it = languages.cbegin(); it != languages.cend(); ++it)
            actual.append(it.key() + QLatin1Char('=') + it.value());
        QCOMPARE(actual, entries);
        QCOMPARE(m_log.warnings(), warnings);
    }

    // Without loadSettingsFile() the getters fall back to their defaults and the setter returns
    // false. The four calls log one warning apiece, three for reading and one for writing, in the
    // order of the calls.
    void storeBeforeLoad()
    {
        QVERIFY(useConfig("{}"));
        AppConfigurationManager config;
        m_log.clear();
        QCOMPARE(config.xmppPasswd(), QStringLiteral("GkoWeRtaPluMsiXo"));
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(config.xmppPort(), quint16(443));
        QCOMPARE(config.environment(), QString());
        QVERIFY(!config.setSerialNumber(QStringLiteral("S1")));
        QCOMPARE(m_log.warnings(), (QStringList{
                                 QStringLiteral("[Settings file] Error reading setting value, file not initialized"),
                                 QStringLiteral("[Settings file] Error reading setting value, file not initialized"),
                                 QStringLiteral("[Settings file] Error reading setting value, file not initialized"),
                                 QStringLiteral("[Settings file] Error writing setting value, file not initialized")}));
    }

    // No such file is placed by these tests: the getter gives the path whether or not the file
    // exists.
    void featureFlagFile()
    {
        AppConfigurationManager config;
        QCOMPARE(config.featureFlagFile(), m_resources.assetPath(QStringLiteral("featureFlags.json")));
    }

    // QML reaches the configuration through these getters only (no secrets among them).
    void qmlInvokables()
    {
        // Starting at methodOffset() skips what QObject contributes. The remaining table holds
        // signals and slots as well as invokable methods, so adding one of those, or reordering
        // the declarations, also changes the joined list.
        const QMetaObject &meta = AppConfigurationManager::staticMetaObject;
        QStringList invokables;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            invokables.append(QString::fromLatin1(meta.method(i).name()));
        QCOMPARE(invokables.join(QLatin1Char(' ')),
                 QStringLiteral("appId appName organization domain privacyUrl support joinvelmoraUrl branding "
                                "environment releaseFlavour releaseChannel isStandalone isVanilla isMardell isQuorral "
                                "isDaveno isHollin version build code hostname serialNumber voucher voIPSupported"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAppConfiguration)
#include "tst_appconfiguration.moc"
