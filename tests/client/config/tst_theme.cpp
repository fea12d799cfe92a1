/*
 * Tests the theme lookups for colours, parameters and texts against small JSON files placed in a
 * resource folder. The tests share one ThemeManager object, so its contents last from test to test
 * until init reads the files again; useTheme places a set of files, clears the message log and
 * calls init. Lookups are then judged both by their answer and by the warning they log. The last
 * test loads the program's own files instead and looks up each colour and parameter in them.
 */
#include "client/config/ThemeManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <limits>

using configtest::kNoFile;
using corvane::theme::ThemeManager;

namespace {

const QByteArray kColors = "{\"colorSurfaceBase\": \"#FF112233\", \"colorNull\": null, \"colorNumber\": 12, "
                           "\"sharedName\": \"#FF000000\"}";
const QByteArray kParameters = "{\"buttonRadiusDefault\": 4.0, \"whole\": 4, \"fraction\": 2.9, \"negative\": -2.9, "
                               "\"digitText\": \"4\", \"nothing\": null, \"huge\": 1e12, \"hugeNegative\": -1e12}";
const QByteArray kTexts = "{\"greeting\": \"Hello\", \"onlyText\": \"T\", \"sharedName\": \"text\"}";

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private:
    // Takes the place of the program's resource path once use() is called, so that init reads the
    // files placed here.
    configtest::ResourceFolder m_resources;
    testsupport::MessageLog m_log;

    QStringList warnings() const { return m_log.texts(QtWarningMsg); }

    // A failed check in here marks the test as failed but returns only from this helper, so the
    // calling test still goes on.
    void useTheme(const QByteArray &colors, const QByteArray &parameters, const QByteArray &texts)
    {
        QVERIFY(m_resources.placeAsset(ThemeManager::ASSET_COLORS_JSON, colors));
        QVERIFY(m_resources.placeAsset(ThemeManager::ASSET_PARAMETERS_JSON, parameters));
        QVERIFY(m_resources.placeAsset(ThemeManager::ASSET_TEXTS_JSON, texts));
        // Drops messages from earlier rows, so that the log holds only what init and the later
        // lookups write.
        m_log.clear();
        ThemeManager::instance()->init();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        m_resources.use();
        m_log.start();
    }

    void cleanupTestCase()
    {
        m_log.stop();
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // Holds a string for colours and texts but an int for parameters; lookups converts it back
        // according to the kind.
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("warning");
        // Builds the end of the expected warning from the name; an empty string means that no
        // warning may appear.
        const auto colorRow = [](const char *row, const char *name, const QString &answer, bool warns) {
            QTest::newRow(row) << QStringLiteral("color") << QString::fromLatin1(name) << QVariant(answer)
                               << (warns ? QStringLiteral("Invalid color requested. \"%1\"").arg(QLatin1String(name))
                                         : QString());
        };
        const auto parameterRow = [](const char *row, const char *name, int answer, bool warns) {
            QTest::newRow(row) << QStringLiteral("parameter") << QString::fromLatin1(name) << QVariant(answer)
                               << (warns ? QStringLiteral("Invalid parameter requested. \"%1\"").arg(QLatin1String(name))
                                         : QString());
        };
        const auto textRow = [](const char *row, const char *name, const QString &answer, bool warns) {
            QTest::newRow(row) << QStringLiteral("text") << QString::fromLatin1(name) << QVariant(answer)
                               << (warns ? QStringLiteral("\"%1\"").arg(QLatin1String(name)) : QString());
        };
        colorRow("colour", "colorSurfaceBase", QStringLiteral("#FF112233"), false);
        colorRow("colour null", "colorNull", QString(), true);
        colorRow("colour given as number", "colorNumber", QString(), true);
        colorRow("colour missing", "colorMissing", QString(), true);
        colorRow("colour name only in texts", "onlyText", QString(), true);
        parameterRow("parameter 4.0", "buttonRadiusDefault", 4, false);
        parameterRow("parameter 4", "whole", 4, false);
        parameterRow("parameter 2.9 truncated", "fraction", 2, false);
        // Fractions are cut toward zero: -2.9 gives -2, where rounding down would give -3.
        parameterRow("parameter -2.9 truncated", "negative", -2, false);
        // 1e12 is above the int range, so the answer stops at the largest int, and without a
        // warning.
        parameterRow("parameter beyond int", "huge", std::numeric_limits<int>::max(), false);
        parameterRow("parameter below int", "hugeNegative", std::numeric_limits<int>::min(), false);
        // A digit in quotes is not converted: text, null and a missing name all answer -1 with a
        // warning.
        parameterRow("parameter given as text", "digitText", -1, true);
        parameterRow("parameter null", "nothing", -1, true);
        parameterRow("parameter missing", "radiusMissing", -1, true);
        textRow("text", "greeting", QStringLiteral("Hello"), false);
        textRow("text name only in colours", "colorSurfaceBase", QString(), true);
        textRow("same name in both files", "sharedName", QStringLiteral("text"), false);
        colorRow("same name in both files, colour", "sharedName", QStringLiteral("#FF000000"), false);
    }

    void lookups()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QVariant, answer);
        QFETCH(QString, warning);
        useTheme(kColors, kParameters, kTexts);
        // Entries of the wrong type load silently; the warning is due only when one of them is
        // looked up.
        QVERIFY(warnings().isEmpty());
        ThemeManager *theme = ThemeManager::instance();
        if (kind == QLatin1String("color"))
            QCOMPARE(theme->color(name), answer.toString());
        else if (kind == QLatin1String("parameter"))
            QCOMPARE(theme->parameter(name), answer.toInt());
        else
            QCOMPARE(theme->text(name), answer.toString());
        const QStringList logged = warnings();
        if (warning.isEmpty()) {
            QVERIFY2(logged.isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(logged.size(), 1);
            QVERIFY2(logged.at(0).contains(QStringLiteral("ThemeManager::") + kind), qPrintable(logged.at(0)));
            // The leading space makes the expected text start at a word boundary, and endsWith
            // allows nothing after the name.
            QVERIFY2(logged.at(0).endsWith(QLatin1Char(' ') + warning), qPrintable(logged.at(0)));
        }
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("colors");
        QTest::addColumn<QString>("warning");
        // Valid JSON with the wrong top-level type gets the same warning as JSON that breaks off.
        QTest::newRow("array") << QByteArray("[{\"colorSurfaceBase\": \"#FF112233\"}]")
                               << QStringLiteral("File content is not a valid JSON object.");
        QTest::newRow("broken JSON") << QByteArray("{\"colorSurfaceBase\": ")
                                     << QStringLiteral("File content is not a valid JSON object.");
        QTest::newRow("missing") << kNoFile << QStringLiteral("Couldn't open json file for reading: ");
    }

    // A bad colour file empties the colours, with one warning; the other files still count.
    void badFiles()
    {
        QFETCH(QByteArray, colors);
        QFETCH(QString, warning);
        useTheme(colors, kParameters, kTexts);
        // Taken before the lookups below, because asking for the lost colour logs a warning of its
        // own.
        QStringList logged = warnings();
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.at(0).contains(QStringLiteral("ThemeManager::jsonFromFile")), qPrintable(logged.at(0)));
        QVERIFY2(logged.at(0).contains(warning), qPrintable(logged.at(0)));
        ThemeManager *theme = ThemeManager::instance();
        // The shared object held this colour after the lookups test, so an empty answer also shows
        // that init drops old entries.
        QCOMPARE(theme->color(QStringLiteral("colorSurfaceBase")), QString());
        QCOMPARE(theme->parameter(QStringLiteral("whole")), 4);
        QCOMPARE(theme->text(QStringLiteral("greeting")), QStringLiteral("Hello"));
    }

    void imagesPath()
    {
        QCOMPARE(ThemeManager::instance()->imagesPath(), m_resources.path() + QStringLiteral("/assets/images/"));
    }

    // QML and the native side share one object, and an engine going away leaves it alive.
    void qmlSingleton()
    {
        useTheme(kColors, kParameters, kTexts);
        // The registration is global to the process, so doing it once serves both engines.
        qmlRegisterSingletonType<ThemeManager>("Corvane", 1, 0, "ThemeManager", &ThemeManager::instanceOfThemeManager);
        // A QML engine deletes a singleton object that it owns, so the second round would meet a
        // deleted object if the first engine had taken this one.
        for (int round = 0; round < 2; ++round) {
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData("import QtQml 2.15\nimport Corvane 1.0\nQtObject {\n"
                              "  property QtObject theme: ThemeManager\n"
                              "  property string surface: ThemeManager.color(\"colorSurfaceBase\")\n"
                              "  property int radius: ThemeManager.parameter(\"buttonRadiusDefault\")\n}",
                              QUrl());
            // Declared after the engine, so it is destroyed before the engine is.
            QScopedPointer<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("theme").value<QObject *>(), ThemeManager::instance());
            QCOMPARE(object->property("surface").toString(), QStringLiteral("#FF112233"));
            QCOMPARE(object->property("radius").toInt(), 4);
        }
        QCOMPARE(ThemeManager::instance()->color(QStringLiteral("colorSurfaceBase")), QStringLiteral("#FF112233"));
    }

    // The theme files shipped with the program give every name the interface asks for.
    void shippedFiles()
    {
        platform::foundation::setResourcePathOverride(QStringLiteral(VELMORA_SOURCE_DIR));
        m_log.clear();
        ThemeManager::instance()->init();
        // The test folder is put back before the first check, since a failing check leaves the
        // test at once; the loaded theme stays in memory.
        m_resources.use();
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(QLatin1Char('\n'))));
        ThemeManager *theme = ThemeManager::instance();
        // A hash sign and eight upper-case digits, as in #FF112233; a lower-case digit fails.
        const QRegularExpression argb(QStringLiteral("^#[0-9A-F]{8}$"));
        QVERIFY(argb.match(theme->color(QStringLiteral("colorSurfaceBase"))).hasMatch());
        QVERIFY(theme->parameter(QStringLiteral("buttonRadiusDefault")) >= 0);
        // Every shipped entry has the type and form its lookup answers.
        const QString assets = QStringLiteral(VELMORA_SOURCE_DIR "/assets/");
        // The file is read again just for its names; each value comes from the loaded theme
        // through color.
        for (const QString &name : theme->jsonFromFile(assets + ThemeManager::ASSET_COLORS_JSON).keys())
            QVERIFY2(argb.match(theme->color(name)).hasMatch(), qPrintable(name));
        // -1 is the answer of a failed lookup, so a negative parameter in the shipped file fails
        // here too.
        for (const QString &name : theme->jsonFromFile(assets + ThemeManager::ASSET_PARAMETERS_JSON).keys())
            QVERIFY2(theme->parameter(name) >= 0, qPrintable(name));
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(QLatin1Char('\n'))));
    }
};

// No GUI application is needed, because the QML above uses only QtQml and no visual items.
QTEST_GUILESS_MAIN(TestTheme)

#include "tst_theme.moc"
