/*
 * Checks how TranslationsManager finds catalogues, offers languages, applies one and picks the
 * start language. The in-process cases build a manager on the spot, call loadLanguages() and
 * compare its getters, signals, warnings and stored code with expected values. The start cases run
 * this same program again with "--start": main() branches to printStart(), which prints one line
 * that the parent compares with the row's text. The stored code lives in the process-wide
 * SettingsManager, so the cases in one process share it, and private folders must be in place
 * before it is used.
 */
#include "client/config/LanguageAnalytics.h"
#include "client/config/SettingsManager.h"
#include "client/config/TranslationsManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TestMain.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

using corvane::LanguageAnalytics;
using corvane::SettingsManager;
using corvane::TranslationsManager;

// The start language depends on the system locale, the configuration and the stored
// choice, all read once per process: each start case runs in a child process of this
// program ("--start"). The test's resources add one catalogue that does not load.

namespace {

// Warnings about catalogues (other services warn about the test's missing machine store).
QStringList catalogueWarnings(const testsupport::MessageLog &log)
{
    // The match is case-sensitive and looks for the word anywhere in the text, so a catalogue
    // warning worded without "translation" would go unseen here.
    return log.texts(QtWarningMsg).filter(QLatin1String("translation"));
}

// Compared as a whole, including the quotation marks around the path.
const QString kBrokenCatalogueWarning =
    QStringLiteral("Can't load translation file: \":/translations/clientdesktopbase_zz-zz.qm\"");

// Both calls go into one list, so a single comparison checks the code sent, the order of the two
// calls and that nothing else was reported.
class RecordingAnalytics : public LanguageAnalytics
{
public:
    void setNewLanguage(const QString &languageCode) override { calls.append(languageCode); }
    void trackLanguageChanged() override { calls.append(QStringLiteral("<LanguageChanged>")); }
    QStringList calls;
};

// extraLanguages is pasted into the JSON text as it is, so it has to be a complete JSON value:
// "{}" for none, or for example {"ar": "Arabic"}. The result is false when the file could not be
// placed.
bool writeConfig(const configtest::ResourceFolder &resources, const QByteArray &extraLanguages)
{
    return resources.placeAsset(QStringLiteral("config.json"),
                                "{\"app\": {\"appName\": \"Velmora Test\", \"extraLanguages\": " + extraLanguages + "}}");
}

QString storedLanguageCode()
{
    return SettingsManager::instance()->applicationLanguage();
}

// Writes to the settings of the whole process, so the value remains for later cases until it is
// overwritten.
void storeLanguageCode(const QString &code)
{
    SettingsManager::instance()->setApplicationLanguage(code);
}

// --start <resource folder> <stored code>: applies the start language and prints
// "<language>|<right to left>|<first offered>|<number offered>|<stored code>".
int printStart(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The names are set before the first use of the settings below, because Qt derives the default
    // settings location from them.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora Test"));
    // Has to come before loadLanguages(), which should see the config.json that the parent wrote
    // into this folder.
    platform::foundation::setResourcePathOverride(QString::fromLocal8Bit(argv[2]));
    const QString stored = QString::fromUtf8(argv[3]);
    // An empty argument means that no choice was ever stored, so nothing is written at all.
    if (!stored.isEmpty())
        storeLanguageCode(stored);
    TranslationsManager manager(nullptr);
    // Loading alone must also apply the start language; no setter is called before the result is
    // printed.
    manager.loadLanguages();
    // value(0) gives an empty string for an empty list instead of failing. The size is cast to
    // match %lld, and the stored code is read last to show whether loading changed it.
    std::printf("%s|%d|%s|%lld|%s\n", manager.language().toUtf8().constData(), manager.isRtlLanguage(),
                manager.languages().value(0).toUtf8().constData(), qint64(manager.languages().size()),
                storedLanguageCode().toUtf8().constData());
    return 0;
}

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around every data row. The resource
// folder is a member so that it outlasts all the cases that read from it.
class TestTranslations : public QObject
{
    Q_OBJECT

private:
    configtest::ResourceFolder m_resources;
    testsupport::MessageLog m_log;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        // The in-process cases share this configuration without extra languages; the start cases
        // write their own.
        QVERIFY(writeConfig(m_resources, "{}"));
        m_resources.use();
    }

    void init()
    {
        // Recording starts anew around each row, before a manager can load anything and warn.
        m_log.start();
    }

    void cleanup()
    {
        m_log.stop();
    }

    void findQmFiles()
    {
        const QStringList files = TranslationsManager(nullptr).findQmFiles();
        // The 31 files are the 29 languages offered without extras, the Arabic catalogue and the
        // one that does not load. Adding a catalogue changes this number and the lists below.
        QCOMPARE(files.size(), 31);
        QCOMPARE(files.first(), QStringLiteral(":/translations/clientdesktopbase_ar.qm"));
        QCOMPARE(files.last(), QStringLiteral(":/translations/clientdesktopbase_zz-zz.qm"));
        QVERIFY(files.contains(QStringLiteral(":/translations/clientdesktopbase_en-gb.qm")));
        // The order is checked against a sorted copy because the offered languages follow it.
        QStringList sorted = files;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(files, sorted);
    }

    // Without extra languages: the catalogues in file-name order; Arabic (not in the
    // table) and the catalogue that does not load are left out, the latter with a warning.
    void offeredLanguages()
    {
        TranslationsManager manager(nullptr);
        // Construction loads nothing; the lists fill only with loadLanguages().
        QVERIFY(manager.languages().isEmpty());
        QVERIFY(manager.language().isEmpty());
        QSignalSpy listed(&manager, &TranslationsManager::languagesChanged);
        manager.loadLanguages();
        // One signal for the whole list, not one for each language.
        QCOMPARE(listed.size(), 1);
        // The order follows the codes in the file names, not the names shown: Español stands
        // before Eesti, and Norsk Bokmål before Nederlands.
        const QStringList expected = QString::fromUtf8(
            "Català|Čeština|Dansk|Deutsch|Ελληνικά|English|Español|Eesti|Suomi|Français|Magyar|Italiano|日本語|"
            "Lietuvių|Norsk Bokmål|Nederlands|Norsk Nynorsk|Polski|Português|Română|Русский|Slovenčina|"
            "Slovenščina|Svenska|Türkçe|Українська|Tiếng Việt|简体中文|繁體中文").split(QLatin1Char('|'));
        QCOMPARE(manager.languages(), expected);
        // The exact comparison also shows that Arabic is left out without a warning.
        QCOMPARE(catalogueWarnings(m_log), QStringList{kBrokenCatalogueWarning});
        QCOMPARE(manager.languagesWithCode().size(), 29);
        // The table as the interface reads it.
        QQmlEngine engine;
        // Set before the component is created, since the binding reads it then. The manager is
        // declared before the engine and so outlives it.
        engine.rootContext()->setContextProperty(QStringLiteral("TranslatorManager"), &manager);
        QQmlComponent component(&engine);
        // The lookup works only if the method can be called from QML and its result becomes an
        // object with the codes as keys.
        component.setData("import QtQml 2.15\nQtObject { property string name: "
                          "TranslatorManager.languagesWithCode()[\"nb-no\"] }",
                          QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("name").toString(), QString::fromUtf8("Norsk Bokmål"));
    }

    void setLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        // An empty analytics list marks a row in which nothing may change; setLanguage() derives
        // the expected number of signals from it.
        QTest::addColumn<QStringList>("analytics");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("translated");
        // The name shown is turned into its code: Français gives fr-fr, which goes to analytics
        // before the change notice and is also what gets stored.
        QTest::newRow("another language")
            << QString::fromUtf8("Français") << QString::fromUtf8("Français")
            << QStringList{QStringLiteral("fr-fr"), QStringLiteral("<LanguageChanged>")} << QStringLiteral("fr-fr")
            << QStringLiteral("Langue");
        QTest::newRow("non-Latin script")
            << QString::fromUtf8("日本語") << QString::fromUtf8("日本語")
            << QStringList{QStringLiteral("ja-jp"), QStringLiteral("<LanguageChanged>")} << QStringLiteral("ja-jp")
            << QString::fromUtf8("言語");
        // A valid name, but already in use, so it is neither stored nor reported.
        QTest::newRow("the current language") << QStringLiteral("English") << QStringLiteral("English")
                                              << QStringList() << QString() << QStringLiteral("Language");
        QTest::newRow("unknown name") << QStringLiteral("Klingon") << QStringLiteral("English") << QStringList()
                                      << QString() << QStringLiteral("Language");
        // setLanguage() takes the names shown to the user; a code counts as unknown even when its
        // language is offered.
        QTest::newRow("a code, not a name") << QStringLiteral("de-de") << QStringLiteral("English") << QStringList()
                                            << QString() << QStringLiteral("Language");
    }

    // Applying a language installs its catalogue, retranslates the engine's bindings,
    // stores the choice and tells the analytics client.
    void setLanguage()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QStringList, analytics);
        QFETCH(QString, stored);
        QFETCH(QString, translated);
        // Clears what the previous row stored, so that an empty expected value proves this row
        // wrote nothing.
        storeLanguageCode(QString());
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nQtObject { property string label: qsTranslate(\"Strings\", "
                          "\"Language\") }",
                          QUrl());
        // Created before the manager, so the binding has its first value before any catalogue is
        // installed and shows the new text only if it is evaluated again.
        QScopedPointer<QObject> label(component.create());
        QVERIFY(label);

        TranslationsManager manager(&engine);
        manager.loadLanguages();
        // Gives every row the same starting point. It must not store anything either, as the rows
        // without a change expect an empty code afterwards.
        manager.setLanguage(QStringLiteral("English"));
        QCOMPARE(manager.language(), QStringLiteral("English"));
        RecordingAnalytics recorder;
        // Installed, like the spies, after the start language is set, so that only the call under
        // test is counted.
        LanguageAnalytics::install(&recorder);
        QSignalSpy changed(&manager, &TranslationsManager::languageChanged);
        QSignalSpy rtlChanged(&manager, &TranslationsManager::isRtlLanguageChanged);
        manager.setLanguage(name);
        // Removed before the comparisons: a failing one returns at once and would leave the client
        // pointing at a destroyed recorder.
        LanguageAnalytics::install(nullptr);

        const int changes = analytics.isEmpty() ? 0 : 1;
        QCOMPARE(manager.language(), language);
        QCOMPARE(changed.size(), changes);
        // The direction signal comes with each change of language, although the flag stays false
        // throughout.
        QCOMPARE(rtlChanged.size(), changes);
        QVERIFY(!manager.isRtlLanguage());
        QCOMPARE(recorder.calls, analytics);
        QCOMPARE(storedLanguageCode(), stored);
        // Asks the application directly, which checks the installed catalogue; the next line
        // checks that the engine's binding followed.
        QCOMPARE(QCoreApplication::translate("Strings", "Language"), translated);
        QCOMPARE(label->property("label").toString(), translated);
    }

    // Applying a language reports its right-to-left flag every time, changed or not; a
    // name that is not offered changes nothing.
    void applicationLanguage()
    {
        TranslationsManager manager(nullptr);
        manager.loadLanguages();
        QSignalSpy changed(&manager, &TranslationsManager::languageChanged);
        QSignalSpy rtlChanged(&manager, &TranslationsManager::isRtlLanguageChanged);
        manager.setApplicationLanguage(QStringLiteral("Deutsch"));
        // Unlike setLanguage(), this does not skip the current language, so two calls give two
        // signals of each kind.
        manager.setApplicationLanguage(QStringLiteral("Deutsch"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(rtlChanged.size(), 2);
        // Without extra languages Arabic is not offered, so the language stays and no signal is
        // added.
        manager.setApplicationLanguage(QString::fromUtf8("عربي"));
        QCOMPARE(manager.language(), QStringLiteral("Deutsch"));
        QCOMPARE(changed.size(), 2);
        // The flag goes by the name alone: it turns true although Arabic is not offered and the
        // language is still Deutsch.
        manager.setIsRtlLanguage(QString::fromUtf8("عربي"));
        QVERIFY(manager.isRtlLanguage());
        manager.setIsRtlLanguage(QStringLiteral("Deutsch"));
        QVERIFY(!manager.isRtlLanguage());
        // Two from the applied languages and two from the direct calls; the refused name added
        // none.
        QCOMPARE(rtlChanged.size(), 4);
    }

    void startLanguage_data()
    {
        // lcAll and lang become the child's LC_ALL and LANG; an empty value leaves the variable
        // blank. The result is the child's whole output line.
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("extraLanguages");
        QTest::addColumn<QString>("result");
        // language | right to left | first offered | number offered | stored code
        QTest::newRow("system locale") << QString() << QStringLiteral("fr_FR.UTF-8") << QString() << QByteArray("{}")
                                       << QString::fromUtf8("Français|0|Català|29|");
        QTest::newRow("LC_ALL over LANG") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("fr_FR.UTF-8")
                                          << QString() << QByteArray("{}")
                                          << QString::fromUtf8("Deutsch|0|Català|29|");
        // Português is offered, yet pt_BR does not select it and the start falls back to English.
        QTest::newRow("locale without region table entry") << QString() << QStringLiteral("pt_BR.UTF-8") << QString()
                                                           << QByteArray("{}")
                                                           << QString::fromUtf8("English|0|Català|29|");
        QTest::newRow("C locale") << QStringLiteral("C") << QString() << QString() << QByteArray("{}")
                                  << QString::fromUtf8("English|0|Català|29|");
        QTest::newRow("Arabic locale, Arabic not offered")
            << QString() << QStringLiteral("ar_EG.UTF-8") << QString() << QByteArray("{}")
            << QString::fromUtf8("English|0|Català|29|");
        // The catalogue is there already and the configuration only supplies the name. The count
        // goes from 29 to 30, and Arabic comes first because "ar" sorts before the other codes.
        // The region in ar_EG does not prevent the match.
        QTest::newRow("Arabic locale, Arabic offered")
            << QString() << QStringLiteral("ar_EG.UTF-8") << QString()
            << QByteArray(R"({"ar": "عربي"})") << QString::fromUtf8("عربي|1|عربي|30|");
        // Same code and catalogue, but the flag is 0: right to left is recognised by the name, not
        // by the code.
        QTest::newRow("Arabic offered under another name")
            << QString() << QStringLiteral("ar_EG.UTF-8") << QString()
            << QByteArray(R"({"ar": "Arabic"})") << QString::fromUtf8("Arabic|0|Arabic|30|");
        // The code is in the table already, so its name is replaced and the count stays 29.
        QTest::newRow("extra language renames one") << QString() << QStringLiteral("fr_FR.UTF-8") << QString()
                                                    << QByteArray(R"({"fr-fr": "French"})")
                                                    << QString::fromUtf8("French|0|Català|29|");
        QTest::newRow("stored code over system locale")
            << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("de-de")
            << QByteArray("{}") << QString::fromUtf8("Deutsch|0|Català|29|de-de");
        // The unknown code is passed over in favour of the locale, but it is not erased from the
        // settings.
        QTest::newRow("stored code not in table") << QString() << QStringLiteral("fr_FR.UTF-8")
                                                  << QStringLiteral("xx-xx") << QByteArray("{}")
                                                  << QString::fromUtf8("Français|0|Català|29|xx-xx");
        QTest::newRow("stored extra language, right to left")
            << QString() << QStringLiteral("en_GB.UTF-8") << QStringLiteral("ar") << QByteArray(R"({"ar": "عربي"})")
            << QString::fromUtf8("عربي|1|عربي|30|ar");
        // A name alone is not enough: without a pt-br catalogue the count stays 29 and the start
        // language is English.
        QTest::newRow("extra language without catalogue")
            << QString() << QStringLiteral("pt_BR.UTF-8") << QString()
            << QByteArray(R"j({"pt-br": "Português (Brasil)"})j") << QString::fromUtf8("English|0|Català|29|");
    }

    void startLanguage()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, stored);
        QFETCH(QByteArray, extraLanguages);
        QFETCH(QString, result);
        // A fresh folder for each row serves as resources, home and settings, so no stored code
        // carries over from one row to the next.
        configtest::ResourceFolder home;
        QVERIFY(writeConfig(home, extraLanguages));
        testsupport::ChildOptions child{configtest::privateLocations(home.path())};
        // Blanked first so that the caller's own locale cannot decide the result; the row's values
        // then replace two of them.
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG", "LANGUAGE"})
            child.environment.insert(QString::fromLatin1(name), QString());
        if (!lcAll.isEmpty())
            child.environment.insert(QStringLiteral("LC_ALL"), lcAll);
        if (!lang.isEmpty())
            child.environment.insert(QStringLiteral("LANG"), lang);
        child.environment.insert(QStringLiteral("HOME"), home.path());
        // The order matches what printStart() reads from argv. An empty stored code is still
        // passed as an argument, because main() needs all three to recognise the start mode.
        const testsupport::ChildRun run =
            testsupport::runThisProgram({QStringLiteral("--start"), home.path(), stored}, child);
        QVERIFY2(run.passed(), run.err.constData());
        // Trimming removes the line end that printStart() adds.
        QCOMPARE(QString::fromUtf8(run.out).trimmed(), result);
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Comes first because printStart() creates its own application object, and because the child
    // must keep the locale given by its parent instead of the "C" set below.
    if (argc > 3 && qstrcmp(argv[1], "--start") == 0)
        return printStart(argc, argv);
    // The start language of the cases in this process does not depend on the caller's,
    // and the stored choice goes to a private settings folder.
    qputenv("LC_ALL", "C");
    QTemporaryDir home;
    // Done before the application and the tests exist, so nothing can read or write the caller's
    // settings. The folder is declared first and is therefore removed last.
    configtest::usePrivateLocations(home.path());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora Test"));
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
