#include "client/config/AppConfigurationManager.h"
#include "platform/foundation/Bundle.h"

#include <QTemporaryDir>
#include <QtTest>

using corvane::AppConfigurationManager;

namespace {

struct Message
{
    QtMsgType type;
    QString text;
};
QList<Message> g_messages;

void captureMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    g_messages.append({type, text});
}

QStringList warnings()
{
    QStringList texts;
    for (const Message &message : qAsConst(g_messages)) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg)
            texts.append(message.text);
    }
    return texts;
}

const QString kNotThere = QStringLiteral("[Config file] Error reading configuration file, value not there");
const QString kNotString = QStringLiteral("[Config file] Error reading configuration file, value is not a string");
const QByteArray kNoFile = QByteArrayLiteral("<no file>");

QString call(AppConfigurationManager &config, const char *getter)
{
    QVariant result;
    const QMetaMethod method = config.metaObject()->method(config.metaObject()->indexOfMethod(
        QByteArray(getter).append("()").constData()));
    if (method.returnType() == QMetaType::Bool) {
        bool value = false;
        method.invoke(&config, Q_RETURN_ARG(bool, value));
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (method.returnType() == QMetaType::Int) {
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
    QTemporaryDir m_resources;

    // Puts config.json (or no file) in the resource folder's assets.
    void useConfig(const QByteArray &json)
    {
        const QString path = m_resources.filePath(QStringLiteral("assets/config.json"));
        QFile::remove(path);
        if (json == kNoFile)
            return;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        QVERIFY(QDir(m_resources.path()).mkdir(QStringLiteral("assets")));
        platform::foundation::setResourcePathOverride(m_resources.path());
    }

    void init()
    {
        g_messages.clear();
        qInstallMessageHandler(captureMessage);
    }

    void cleanup()
    {
        qInstallMessageHandler(nullptr);
    }

    void loadConfigFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("warning");
        QTest::newRow("missing file") << kNoFile << false
                                      << QStringLiteral("[Config file] Couldn't open json file for reading: ");
        QTest::newRow("array") << QByteArray("[{\"app\": {}}]") << false
                               << QStringLiteral("[Config file] File content is not a valid JSON object.");
        QTest::newRow("broken JSON") << QByteArray("{\"app\": {") << false
                                     << QStringLiteral("[Config file] File content is not a valid JSON object.");
        QTest::newRow("object") << QByteArray("{\"app\": {\"appName\": \"Velmora\"}}") << true << QString();
    }

    void loadConfigFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, loaded);
        QFETCH(QString, warning);
        useConfig(json);
        AppConfigurationManager config;
        if (warning.isEmpty()) {
            QVERIFY(warnings().isEmpty());
        } else {
            QCOMPARE(warnings().size(), 1);
            QVERIFY2(warnings().constFirst().startsWith(warning), qPrintable(warnings().constFirst()));
        }
        g_messages.clear();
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
        QTest::newRow("build as a number") << QByteArray("{\"app\": {\"buildNumber\": 5}}") << QByteArray("build")
                                           << "48377" << kNotString;
        QTest::newRow("build as a text") << build5 << QByteArray("build") << "5" << QString();
        QTest::newRow("build not a number") << QByteArray("{\"app\": {\"buildNumber\": \"5a\"}}")
                                            << QByteArray("build") << "0" << QString();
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
        useConfig(json);
        AppConfigurationManager config;
        g_messages.clear();
        QCOMPARE(call(config, getter.constData()), value);
        QCOMPARE(warnings(), warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    void editions_data()
    {
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QStringList>("holding");
        QTest::newRow("defaults") << QString() << QString() << QStringList{"isVanilla"};
        QTest::newRow("mardell") << "Velmora" << "mardell" << QStringList{"isVanilla", "isMardell"};
        QTest::newRow("quorral") << "Velmora" << "quorral" << QStringList{"isQuorral"};
        QTest::newRow("standalone") << "Velmora" << "standalone" << QStringList{"isStandalone", "isVanilla"};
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
        useConfig(QJsonDocument(QJsonObject{{QStringLiteral("app"), app}}).toJson());
        AppConfigurationManager config;
        QStringList actual;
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
        QTest::newRow("ordered by code, number as empty text")
            << QByteArray("{\"app\": {\"extraLanguages\": {\"tr-tr\": \"T\\u00fcrk\\u00e7e\", \"de-de\": 5}}}")
            << QStringList{"de-de=", QString::fromUtf8("tr-tr=Türkçe")} << QStringList{};
        QTest::newRow("missing") << QByteArray("{\"app\": {}}") << QStringList{} << QStringList{kNotThere};
        QTest::newRow("not an object") << QByteArray("{\"app\": {\"extraLanguages\": \"tr-tr\"}}") << QStringList{}
                                       << QStringList{};
    }

    void extraLanguages()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, warnings);
        useConfig(json);
        AppConfigurationManager config;
        g_messages.clear();
        const QMap<QString, QString> languages = config.extraLanguages();
        QStringList actual;
        for (auto it = languages.cbegin(); it != languages.cend(); ++it)
            actual.append(it.key() + QLatin1Char('=') + it.value());
        QCOMPARE(actual, entries);
        QCOMPARE(::warnings(), warnings);
    }

    void storeBeforeLoad()
    {
        useConfig("{}");
        AppConfigurationManager config;
        g_messages.clear();
        QCOMPARE(config.xmppPasswd(), QStringLiteral("GkoWeRtaPluMsiXo"));
        QCOMPARE(config.xmppPort(), quint16(443));
        QCOMPARE(config.environment(), QString());
        QVERIFY(!config.setSerialNumber(QStringLiteral("S1")));
        QCOMPARE(warnings(), (QStringList{
                                 QStringLiteral("[Settings file] Error reading setting value, file not initialized"),
                                 QStringLiteral("[Settings file] Error reading setting value, file not initialized"),
                                 QStringLiteral("[Settings file] Error reading setting value, file not initialized"),
                                 QStringLiteral("[Settings file] Error writing setting value, file not initialized")}));
    }

    void featureFlagFile()
    {
        AppConfigurationManager config;
        QCOMPARE(config.featureFlagFile(), m_resources.filePath(QStringLiteral("assets/featureFlags.json")));
    }

    // QML reaches the configuration through these getters only (no secrets among them).
    void qmlInvokables()
    {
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

QTEST_GUILESS_MAIN(TestAppConfiguration)
#include "tst_appconfiguration.moc"
