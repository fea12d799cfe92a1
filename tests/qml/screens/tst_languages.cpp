/*
 * Drives the settings page with clicks and key presses, then compares the texts on screen with the
 * catalogues read straight from the resources. One screen, client and proxy object, made in
 * initTestCase, serve the whole run, so init brings the interface back to English before each row.
 * A row takes a language name from the list the screen offers, applies it, checks the texts and
 * returns to English the same way. The page deals in display names and the catalogues in codes;
 * m_codes leads from one to the other.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/config/TranslationsManager.h"
#include "client/network/proxy/ProxyUtils.h"
#include "platform/foundation/Bundle.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/qml/screens/ScreenFixture.h"
#include "tests/support/Waits.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using corvane::ProxyUtils;
using screentest::RecordingClient;

namespace {

// A display name, not a code: it is compared with what currentLanguage() and languages() return.
const QString kEnglish = QStringLiteral("English");

// A text as the catalogue of that language shows it: the source text where the catalogue
// has no translation, as the interface does.
QString translated(const QString &code, const char *source)
{
    // This translator is never installed, so reading a catalogue leaves the interface's language
    // alone. The catalogue lies in the resources that registerTypes loads, so call this after it.
    // If loading fails, the marker text makes the caller's comparison fail and shows which code
    // was asked for.
    QTranslator translator;
    if (!translator.load(QStringLiteral(":/translations/clientdesktopbase_%1.qm").arg(code)))
        return QStringLiteral("<no catalogue for %1>").arg(code);
    const QString text = translator.translate("Strings", source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace

// Every offered language chosen on the settings page as a user does, read back from the
// settings tabs, the join panel and the language question, then English chosen again.
class TestLanguages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Owned by the test, since registerTypes leaves it with the caller.
    RecordingClient *m_client = nullptr;
    // TestSystem holds this as a bare pointer, so it has to outlive the client that owns the
    // TestSystem.
    std::unique_ptr<ProxyUtils> m_proxyUtils;
    std::unique_ptr<screentest::Screen> m_screen;
    QMap<QString, QString> m_codes; // display name -> code

    QQuickItem *item(const QString &name) const { return m_screen->item(name); }
    // The item must exist, so callers first wait for the page or dialog that holds it.
    QString text(const QString &name) const { return item(name)->property("text").toString(); }

    // Asks the host document's own function; QML functions without declared types pass their
    // result as a QVariant.
    QString currentLanguage() const
    {
        QVariant language;
        QMetaObject::invokeMethod(m_screen->window(), "currentLanguage", Q_RETURN_ARG(QVariant, language));
        return language.toString();
    }

    QStringList languages() const
    {
        QVariant names;
        QMetaObject::invokeMethod(m_screen->window(), "languages", Q_RETURN_ARG(QVariant, names));
        return names.toStringList();
    }

    // The texts shown in that language: the settings title and tabs, then the join panel's
    // title. Outside English the title must differ from the source, or the catalogue left
    // it out.
    void verifyShown(const QString &code)
    {
        // The first tab's label depends on the configuration, so the expected text is chosen by
        // the same setting.
        const char *firstTab =
            corvane::AppConfigurationManager::instance()->voIPSupported() ? "Audio & Video" : "Streaming";
        const QList<QPair<QString, const char *>> settingsTexts{{"txtSettingsTitle", "Settings"},
                                                                {"txtSettingsAudioVideoButton", firstTab},
                                                                {"txtSettingsProxyButton", "Set proxy"},
                                                                {"txtSettingsLanguageButton", "Language"}};
        m_screen->setAppState(QStringLiteral("Settings"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("pnlSettings"), testsupport::kEventTimeoutMs);
        // A failed comparison returns from this helper only, not from the test function; the
        // caller has to ask currentTestFailed().
        for (const auto &shown : settingsTexts)
            QCOMPARE(text(shown.first), translated(code, shown.second));

        m_screen->setAppState(QStringLiteral("Join"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("txtCredentialsTitle"), testsupport::kEventTimeoutMs);
        QCOMPARE(text("txtCredentialsTitle"), translated(code, "Share your screen"));
        if (code != QLatin1String("en-gb"))
            QVERIFY(text("txtCredentialsTitle") != QLatin1String("Share your screen"));
    }

    // Chooses the language on the settings page, checks the question in the language shown
    // so far, and applies it.
    void choose(const QString &name)
    {
        // Read before anything changes: the question is still asked in the old language, and its
        // expected texts need that code.
        const QString before = m_codes.value(currentLanguage());
        m_screen->setAppState(QStringLiteral("Settings"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("pnlSettings"), testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("txtSettingsLanguageButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("ddSettingsLanguage"), testsupport::kEventTimeoutMs);
        // The number of key presses is the distance between the two positions: from 1 to 4 is
        // three times Down, from 4 to 1 three times Up, and equal positions need none. A name that
        // is not offered gives -1 and stops here.
        const int from = item("ddSettingsLanguage")->property("currentIndex").toInt();
        const int to = languages().indexOf(name);
        QVERIFY(to >= 0);
        // Key events go to the item with the active focus, so without this the presses would miss
        // the list.
        item("ddSettingsLanguage")->forceActiveFocus();
        for (int i = 0; i < qAbs(to - from); ++i)
            QTest::keyClick(m_screen->window(), to > from ? Qt::Key_Down : Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(item("ddSettingsLanguage")->property("currentIndex").toInt(), to,
                                  testsupport::kEventTimeoutMs);
        // A disabled item gets no mouse events, so the click has to wait until the button is
        // enabled.
        QTRY_VERIFY_WITH_TIMEOUT(item("btnSettingsLanguageSave")->isEnabled(), testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("btnSettingsLanguageSave"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->messageDialog().isEmpty(), testsupport::kEventTimeoutMs);

        const QStringList question = m_screen->messageDialog();
        // value() gives an empty string for a missing entry, so a short list fails the comparison
        // instead of reading past its end. The name is put in after translating, because the
        // catalogue's key holds the %1: choosing Deutsch where the source text is kept gives
        // "Change language (Deutsch)".
        QCOMPARE(question.value(0), translated(before, "Change language (%1)").arg(name));
        QCOMPARE(question.value(1),
                 translated(before, "The application language will be set to %1. Please apply to confirm this change.")
                     .arg(name));
        QCOMPARE(text("btnMainModalPrimary"), translated(before, "Apply"));
        QVERIFY(m_screen->click("btnMainModalPrimary"));
        QTRY_COMPARE_WITH_TIMEOUT(currentLanguage(), name, testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->messageDialog().isEmpty(), testsupport::kEventTimeoutMs);
        // Still on the language tab, in the new language.
        QCOMPARE(item("settingsTabBar")->property("currentIndex").toInt(), 2);
        QVERIFY(m_screen->shown("pnlSettingsLanguage"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("languages"));
        configtest::usePrivateLocations(m_home.path());
        platform::foundation::setResourcePathOverride(QStringLiteral(VELMORA_SOURCE_DIR));
        configtest::openMachineStore();

        // The proxy page is never applied here: its check address is not reached.
        m_proxyUtils = std::make_unique<ProxyUtils>(QStringLiteral("https://127.0.0.1:9/"));
        m_client = new RecordingClient();
        // The system property is CONSTANT and has no change signal, so it is set before any
        // document can read it.
        m_client->setSystem(std::make_unique<screentest::TestSystem>(m_proxyUtils.get()));
        screentest::registerTypes(m_client);
        // The screen contains the engine, and the types must be registered before an engine is
        // made.
        m_screen = std::make_unique<screentest::Screen>();
        QVERIFY(m_screen->load(QStringLiteral("LanguagesHost.qml")));

        // The table goes from code to display name; this turns it round, so an entry "en-gb" with
        // the value "English" is found under "English".
        const auto &table = corvane::TranslationsManager::g_languages;
        for (auto it = table.constBegin(); it != table.constEnd(); ++it)
            m_codes.insert(it.value(), it.key());
    }

    void cleanupTestCase()
    {
        // The documents use the client and the client's system uses the proxy object, so they go
        // in that order: screen, client, proxy settings.
        m_screen.reset();
        delete m_client;
        m_proxyUtils.reset();
    }

    // A row that failed half way leaves its language applied: the next starts in English.
    void init()
    {
        // Sets the language directly through the host, without the page and its question, so it
        // also works when a row stopped anywhere in choose().
        if (currentLanguage() != kEnglish)
            QMetaObject::invokeMethod(m_screen->window(), "setLanguage", Q_ARG(QVariant, kEnglish));
        QTRY_COMPARE_WITH_TIMEOUT(currentLanguage(), kEnglish, testsupport::kEventTimeoutMs);
        // A question left open by a failed row would cover the page for the next one, so it is
        // declined.
        if (!m_screen->messageDialog().isEmpty())
            QVERIFY(m_screen->click("btnMainModalNegative"));
    }

    // Runs after initTestCase, so the list can come from the loaded screen. English gets no row,
    // as each row starts and ends in it. Rows are named by code.
    void language_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList offered = languages();
        QVERIFY2(offered.contains(kEnglish), qPrintable(offered.join(',')));
        for (const QString &name : offered) {
            if (name != kEnglish)
                QTest::newRow(qPrintable(m_codes.value(name))) << name;
        }
    }

    void language()
    {
        QFETCH(QString, name);
        choose(name);
        // The checks inside choose() and verifyShown() end only those helpers, so the row stops
        // here itself instead of going on from a half-applied language.
        if (QTest::currentTestFailed())
            return;
        verifyShown(m_codes.value(name));
        if (QTest::currentTestFailed())
            return;
        // The way back checks that the question now appears in the row's language, since choose()
        // takes the language shown at its start.
        choose(kEnglish);
        if (QTest::currentTestFailed())
            return;
        verifyShown(QStringLiteral("en-gb"));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
