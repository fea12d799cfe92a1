/*
 * Drives the settings page and the streaming-quality question in a loaded QML screen, then
 * compares what the controls show with the preferences, the settings file, the proxy object and
 * the recorded client calls. The fixture is built once: a check server, an authenticating proxy,
 * the proxy settings object, a recording client and the screen that uses them. Before each test or
 * data row the page is opened with an empty call record, and afterwards a dialog still open is
 * closed. Preferences, proxy settings and the interface language carry over from one test to the
 * next, so some checks depend on the order in which the tests are declared.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/kuoxy/Proxy.h"
#include "client/network/proxy/ProxyUtils.h"
#include "platform/foundation/Bundle.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/qml/screens/ScreenFixture.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/TinyProxy.h"
#include "tests/support/Waits.h"

#include <QNetworkProxy>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using corvane::ProxyUtils;
using corvane::SettingsManager;
using screentest::RecordingClient;
using testsupport::HttpsStubServer;
using testsupport::TinyProxy;

namespace {

// Qt sends nothing for loopback hosts through an application proxy: the check server is
// reached by a name that only the proxy resolves.
const QString kCheckHost = QStringLiteral("netcheck.velmora.example");

SettingsManager *settings()
{
    return SettingsManager::instance();
}

// A preference as the settings file holds it now.
QVariant stored(const QString &key)
{
    // The default QSettings finds its file through the organization and application names, so this
    // gives the right file only after initTestCase() has set them. A key that is absent gives an
    // invalid QVariant, which toBool() reads as false, toInt() as 0 and toString() as an empty
    // string.
    return QSettings(QSettings().fileName(), QSettings::NativeFormat).value(key);
}

} // namespace

// The settings page and the streaming-quality question, driven with mouse and keys, read
// back in the preferences, the settings file, the proxy settings and the dialogs.
class TestSettingsPanels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Answers the check request that is sent through m_proxy; its port becomes part of the address
    // given to m_proxyUtils.
    HttpsStubServer m_checkServer;
    TinyProxy m_proxy; // Basic authentication: alice / s3cret
    // Owned here through a raw pointer: created in initTestCase() and deleted in
    // cleanupTestCase(), once the screen is gone.
    RecordingClient *m_client = nullptr;
    // The test system inside m_client keeps a plain pointer to this object, so it has to outlive
    // the client.
    std::unique_ptr<ProxyUtils> m_proxyUtils;
    // Comes last in setup, because loading the QML needs the registered types and the client, and
    // goes first in teardown.
    std::unique_ptr<screentest::Screen> m_screen;

    QQuickWindow *window() const { return m_screen->window(); }
    QQuickItem *item(const QString &name) const { return m_screen->item(name); }


    // The name has to belong to an existing item, since the property is read straight from it. An
    // item without such a property reads as unchecked.
    bool checked(const QString &name) const { return item(name)->property("checked").toBool(); }

    // Opens the drop-down and clicks its row.
    bool pick(const QString &dropdown, int row)
    {
        // The rows are named by number alone, such as dropdownItemText0 for row 0, without the
        // name of their drop-down. The result is false when the drop-down cannot be clicked, when
        // the row does not show within the timeout, or when the row itself cannot be clicked.
        if (!m_screen->click(dropdown))
            return false;
        const QString text = QStringLiteral("dropdownItemText%1").arg(row);
        return QTest::qWaitFor([&] { return m_screen->shown(text); }, testsupport::kEventTimeoutMs) && m_screen->click(text);
    }

    // Moves the drop-down's choice with the arrow keys, as a keyboard user does.
    void step(const QString &dropdown, int steps)
    {
        // Key events go to the window, which hands them to the item with active focus, so the
        // drop-down has to take the focus first. The sign gives the direction: 1 sends one Down,
        // -2 sends two Up, and 0 sends nothing.
        item(dropdown)->forceActiveFocus();
        for (int i = 0; i < qAbs(steps); ++i)
            QTest::keyClick(window(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    int dropdownIndex(const QString &name) const { return item(name)->property("currentIndex").toInt(); }


    bool waitForDialog() const
    {
        // An empty list from messageDialog() stands for no open dialog. The result is false if
        // none appears within the timeout.
        return QTest::qWaitFor([this] { return !m_screen->messageDialog().isEmpty(); }, testsupport::kEventTimeoutMs);
    }

    bool closeDialog()
    {
        // Presses the primary button, so it also accepts whatever the dialog proposes;
        // languageTab() relies on this to apply the new language. It returns only after the dialog
        // has gone, so that the next click can reach the page.
        return m_screen->click(QStringLiteral("btnMainModalPrimary"))
            && QTest::qWaitFor([this] { return m_screen->messageDialog().isEmpty(); }, testsupport::kEventTimeoutMs);
    }

    void openTab(int tab)
    {
        // The order has to match the tab bar's own indexes, as the same number picks the button
        // here and is compared with currentIndex below: 0 is audio and video, 1 the proxy, 2 the
        // language.
        static const QStringList tabs{"txtSettingsAudioVideoButton", "txtSettingsProxyButton",
                                      "txtSettingsLanguageButton"};
        // A failed check leaves only this helper: the test is marked as failed, but the caller
        // goes on with its next statement.
        QVERIFY(m_screen->click(tabs.at(tab)));
        QTRY_COMPARE_WITH_TIMEOUT(item("settingsTabBar")->property("currentIndex").toInt(), tab, testsupport::kEventTimeoutMs);
    }

    // Reads the mark on one field, so a test can check the unmarked fields as well as the marked
    // ones.
    bool errorMarked(const QString &field) const { return item(field)->property("errorMode").toBool(); }

    // The interface's language and the languages offered, as the page reads them.
    QString currentLanguage() const
    {
        // Functions written in QML take and return QVariant, so the result is received as one and
        // converted afterwards.
        QVariant language;
        QMetaObject::invokeMethod(window(), "currentLanguage", Q_RETURN_ARG(QVariant, language));
        return language.toString();
    }

    QStringList languages() const
    {
        // Should the call fail, the variant stays invalid and the list comes out empty, which the
        // size check in languageTab() catches.
        QVariant names;
        QMetaObject::invokeMethod(window(), "languages", Q_RETURN_ARG(QVariant, names));
        return names.toStringList();
    }

    // The opacity an item is drawn with, its own and its ancestors'.
    static qreal shownOpacity(const QQuickItem *item)
    {
        // The walk runs up to the root and multiplies, so an item at 0.5 inside a parent at 0.5
        // gives 0.25. A null item gives 1, the same as a fully opaque one.
        qreal opacity = 1;
        for (; item; item = item->parentItem())
            opacity *= item->opacity();
        return opacity;
    }

    // The contrast ratio of two colours (relative luminance, as for readable text).
    static qreal contrast(const QColor &a, const QColor &b)
    {
        // Each channel is first turned from its sRGB value into linear light and then weighted.
        // The weights add up to 1, so white gives 1 and black gives 0. Alpha is not taken into
        // account.
        const auto luminance = [](const QColor &colour) {
            const auto channel = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
        };
        const qreal x = luminance(a);
        const qreal y = luminance(b);
        // The lighter colour goes on top, so the order of the arguments does not matter. Black and
        // white give 1.05 / 0.05 = 21, and two equal colours give 1.
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The signal spies on proxyConfigured keep the arguments as QVariant, for which the result
        // type has to be known to the meta-type system.
        qRegisterMetaType<ProxyUtils::ProxyResult>();
        // The names come before the first use of settings() and stored(), because QSettings
        // derives its file from them.
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("settingspanels"));
        configtest::usePrivateLocations(m_home.path());
        platform::foundation::setResourcePathOverride(QStringLiteral(VELMORA_SOURCE_DIR));
        configtest::openMachineStore();

        // The check server is reached over HTTPS, so its certificate has to be accepted. The
        // configuration is set both as Qt's default and in the application's own factory, which is
        // given its configuration separately.
        QSslConfiguration::setDefaultConfiguration(HttpsStubServer::trustingConfiguration());
        corvane::NetworkAccessManagerFactory::instance()->setSslConfiguration(
            HttpsStubServer::trustingConfiguration());
        // Both servers have to be running before their ports are read: this one's just below for
        // the check address, the proxy's later in proxyApplied().
        QVERIFY(m_checkServer.start());
        m_proxy.setHostNames({kCheckHost});
        QVERIFY(m_proxy.start(QStringLiteral("alice"), QStringLiteral("s3cret")));

        // Known starting values, written before the screen is loaded so that its controls begin
        // from them.
        settings()->setAskResolution(true);
        settings()->setScreenMaxSize(SettingsManager::K1080p);
        // The check address uses the name that is resolved by the proxy alone, so a check can
        // succeed only by going through the proxy.
        m_proxyUtils = std::make_unique<ProxyUtils>(
            QStringLiteral("https://%1:%2/favicon.ico").arg(kCheckHost).arg(m_checkServer.port()));
        m_client = new RecordingClient();
        // The client's system takes a plain pointer, and ownership of the proxy object stays with
        // m_proxyUtils.
        m_client->setSystem(std::make_unique<screentest::TestSystem>(m_proxyUtils.get()));
        // The types have to be registered before load(), since the QML file is resolved against
        // them.
        screentest::registerTypes(m_client);
        m_screen = std::make_unique<screentest::Screen>();
        QVERIFY(m_screen->load(QStringLiteral("SettingsHost.qml")));
    }

    void cleanupTestCase()
    {
        // The order follows who uses whom: the screen's bindings reach into the client, and the
        // client's system points to the proxy object. Destroying them the other way round would
        // leave dangling pointers.
        m_screen.reset();
        delete m_client;
        m_proxyUtils.reset();
        // The application proxy is a setting of the whole process, so it is put back to none
        // instead of keeping what proxyApplied() may have set.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void init()
    {
        // Cleared before the page opens, so that calls made by the opening itself are kept for the
        // test; touchback() looks for one of them.
        m_client->calls.clear();
        m_screen->setAppState(QStringLiteral("Settings"));
        // Only the page is guaranteed here, not the tab, which is why the tests that need a tab
        // open it themselves.
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("pnlSettings"), testsupport::kEventTimeoutMs);
    }

    void cleanup()
    {
        // Runs after a failed test too, so a dialog left open by an early return does not stay
        // over the page for the next test.
        if (!m_screen->messageDialog().isEmpty())
            closeDialog();
    }

    // OK stores the quality and always stops the question; Cancel sets the controls back.
    void streamingTab()
    {
        // Three passes follow: a change that is cancelled, OK without a change, and OK with a
        // change. Each of them ends on the Join screen, so the page has to be opened again in
        // between.
        openTab(0);
        settings()->setAskResolution(true);
        settings()->setScreenMaxSize(SettingsManager::K1080p);
        // The open page follows the preference: 1080p is row 1 of the drop-down, and 720p is row
        // 0.
        QCOMPARE(dropdownIndex("ddSettingsStreamingQuality"), 1);

        QVERIFY(pick("ddSettingsStreamingQuality", 0));
        QTRY_COMPARE_WITH_TIMEOUT(dropdownIndex("ddSettingsStreamingQuality"), 0, testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("btnSettingsStreamingCancel"));
        QTRY_COMPARE_WITH_TIMEOUT(m_screen->appState(), QStringLiteral("Join"), testsupport::kEventTimeoutMs);
        // Both the control and the preference have to be back at 1080p, since a control left at
        // row 0 would store 720p with the next OK.
        QCOMPARE(dropdownIndex("ddSettingsStreamingQuality"), 1);
        QCOMPARE(settings()->screenMaxSize(), SettingsManager::K1080p);
        QVERIFY(settings()->askResolution());

        m_screen->setAppState(QStringLiteral("Settings"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnSettingsStreamingOk"), testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("btnSettingsStreamingOk"));
        QTRY_COMPARE_WITH_TIMEOUT(m_screen->appState(), QStringLiteral("Join"), testsupport::kEventTimeoutMs);
        // Nothing was changed in this pass, so it is pressing OK, and not a new choice, that turns
        // the question off.
        QVERIFY(!settings()->askResolution());
        QCOMPARE(stored(SettingsManager::ASK_RESOLUTION_KEY).toBool(), false);

        m_screen->setAppState(QStringLiteral("Settings"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnSettingsStreamingOk"), testsupport::kEventTimeoutMs);
        QVERIFY(pick("ddSettingsStreamingQuality", 0));
        QVERIFY(m_screen->click("btnSettingsStreamingOk"));
        QTRY_COMPARE_WITH_TIMEOUT(m_screen->appState(), QStringLiteral("Join"), testsupport::kEventTimeoutMs);
        QCOMPARE(settings()->screenMaxSize(), SettingsManager::K720p);
        // The quality is stored as a number, and 720p is kept as 0.
        QCOMPARE(stored(SettingsManager::SCREEN_MAX_SIZE_KEY).toInt(), 0);
        // The hidden check boxes mirror what is stored and leave it as it was.
        QVERIFY(!item("highFrameRate")->isVisible());
        QVERIFY(!item("MuteLocalAudio")->isVisible());
        // Compared with the preferences instead of fixed values, so the check holds whatever their
        // defaults are.
        QCOMPARE(checked("highFrameRate"), settings()->highFrameRate());
        QCOMPARE(checked("MuteLocalAudio"), settings()->muteLocalAudio());
    }

    // Touchback stays on only with the permission to send input (the XTEST extension);
    // without it, opening the page turns a stored choice off.
    void touchback()
    {
        // The extension counts as present unless the variable names it. An unset variable reads as
        // an empty string, so touchback is then expected to work.
        const bool xtest = !qEnvironmentVariable("VELMORA_XVFB_ARGS").contains(QStringLiteral("XTEST"));
        openTab(0);
        settings()->setEnableTouchback(true);
        // The stored choice is checked when the page opens. As init() has already opened it, the
        // page must be left and entered again to see the value set above.
        m_screen->setAppState(QStringLiteral("Join"));
        m_screen->setAppState(QStringLiteral("Settings"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("chkSettingsTouchbackCheckBox"), testsupport::kEventTimeoutMs);
        // Opening the page records a permission query with false, while ticking the box further
        // down records one with true.
        QVERIFY(m_client->calls.contains("accessibilityPermission false"));
        QCOMPARE(settings()->enableTouchback(), xtest);
        QCOMPARE(stored(SettingsManager::ENABLE_TOUCHBACK_KEY).toBool(), xtest);
        QCOMPARE(checked("chkSettingsTouchback"), xtest);

        // With the extension the box is still ticked here, and one click clears it. Without it the
        // box is already clear. Either way the next click is an attempt to turn touchback on.
        if (xtest) {
            QVERIFY(m_screen->click("chkSettingsTouchbackCheckBox"));
            QTRY_VERIFY_WITH_TIMEOUT(!checked("chkSettingsTouchback"), testsupport::kEventTimeoutMs);
        }
        // Emptied so that the entry awaited below can only come from the click that follows.
        m_client->calls.clear();
        QVERIFY(m_screen->click("chkSettingsTouchbackCheckBox"));
        QTRY_VERIFY_WITH_TIMEOUT(m_client->calls.contains("accessibilityPermission true"), testsupport::kEventTimeoutMs);
        // Without the permission the tick does not last: the box has to end up clear again
        // although it was clicked.
        QTRY_COMPARE_WITH_TIMEOUT(checked("chkSettingsTouchback"), xtest, testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("btnSettingsStreamingOk"));
        QTRY_COMPARE_WITH_TIMEOUT(m_screen->appState(), QStringLiteral("Join"), testsupport::kEventTimeoutMs);
        QCOMPARE(settings()->enableTouchback(), xtest);
    }

    // Save waits for a change; manual settings need host, port, user and password, each
    // missing one marked.
    void proxyIncomplete_data()
    {
        // The password is not a column because it stays empty in every row. The marked column
        // names the fields expected to show an error, and the others must show none.
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("message");
        const QString hostPort = QStringLiteral(
            "When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your "
            "proxy details and try again.");
        const QString credentials = QStringLiteral(
            "When setting up a proxy manually, make sure you have entered your username and password. Please "
            "check and try again.");
        // Only the port is marked although the password is empty too: missing credentials are
        // reported only once host and port are both filled in.
        QTest::newRow("empty port") << "127.0.0.1" << "" << "alice" << QStringList{"tfSettingsProxyPort"} << hostPort;
        QTest::newRow("empty host and port")
            << "" << "" << "alice" << QStringList{"tfSettingsProxyHost", "tfSettingsProxyPort"} << hostPort;
        // Three spaces count as no host, so the text is not merely tested for being empty.
        QTest::newRow("blank host") << "   " << "3128" << "alice" << QStringList{"tfSettingsProxyHost"} << hostPort;
        // Host and port are complete here, so the check reaches the credentials and marks both
        // empty fields.
        QTest::newRow("no user")
            << "127.0.0.1" << "3128" << ""
            << QStringList{"tfSettingsProxyUser", "tfSettingsProxyPassword"} << credentials;
    }

    void proxyIncomplete()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QStringList, marked);
        QFETCH(QString, message);

        // Drops edits that an earlier row or test may have left in the proxy object, as Save is
        // expected to be disabled on an unchanged page.
        m_proxyUtils->restoreProxySettings();
        openTab(1);
        QVERIFY(!item("btnSettingsProxySave")->isEnabled());
        QVERIFY(m_screen->click("rbSettingsManualProxy"));
        // Choosing the manual setup selects HTTP at once, and this alone counts as a change that
        // enables Save, before anything is typed.
        QTRY_COMPARE_WITH_TIMEOUT(m_proxyUtils->proxyType(), ProxyUtils::HttpProxy, testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(item("btnSettingsProxySave")->isEnabled(), testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->type("tfSettingsProxyHost", host));
        QVERIFY(m_screen->type("tfSettingsProxyPort", port));
        QVERIFY(m_screen->type("tfSettingsProxyUser", user));
        QVERIFY(m_screen->type("tfSettingsProxyPassword", QString()));

        // Created before the click so that an early signal is not missed. It has to stay empty,
        // because incomplete input is turned down without trying the proxy.
        QSignalSpy configured(m_proxyUtils.get(), &ProxyUtils::proxyConfigured);
        QVERIFY(m_screen->click("btnSettingsProxySave"));
        QVERIFY(waitForDialog());
        QCOMPARE(m_screen->messageDialog(), (QStringList{"Incomplete proxy parameters", message}));
        // All four fields are compared, so a mark on the wrong field fails the test just as a
        // missing one does.
        for (const char *field : {"tfSettingsProxyHost", "tfSettingsProxyPort", "tfSettingsProxyUser",
                                     "tfSettingsProxyPassword"})
            QVERIFY2(errorMarked(field) == marked.contains(field), qPrintable(field));
        QVERIFY(closeDialog());
        QCOMPARE(configured.size(), 0);
        // The stored type is still 0 because no earlier test has saved a proxy; proxyApplied(),
        // which does, is declared further down.
        QCOMPARE(settings()->proxyType(), 0);

        // SOCKS5, then no proxy.
        step("ddSettingsProxyType", 1);
        // One step down from HTTP in row 0. The choice reaches the proxy object at once, without
        // Save.
        QTRY_COMPARE_WITH_TIMEOUT(m_proxyUtils->proxyType(), ProxyUtils::Socks5Proxy, testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("rbSettingsNoProxy"));
        QTRY_COMPARE_WITH_TIMEOUT(m_proxyUtils->proxyType(), ProxyUtils::NoProxy, testsupport::kEventTimeoutMs);
        QVERIFY(!item("tfSettingsProxyHost")->isEnabled());
        QVERIFY(m_screen->click("rbSettingsManualProxy"));
        // Coming back from no proxy starts at HTTP again, not at the SOCKS5 chosen before, and the
        // drop-down has to agree.
        QTRY_COMPARE_WITH_TIMEOUT(m_proxyUtils->proxyType(), ProxyUtils::HttpProxy, testsupport::kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(dropdownIndex("ddSettingsProxyType"), 0, testsupport::kEventTimeoutMs);

        // Leaving the tab discards the edits.
        openTab(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_proxyUtils->proxyType(), ProxyUtils::NoProxy, testsupport::kEventTimeoutMs);
        // No address has been saved so far, so going back to the stored settings leaves it empty.
        QCOMPARE(m_proxyUtils->proxyIp(), QString());
        openTab(1);
        QVERIFY(checked("rbSettingsNoProxy"));
        QVERIFY(!item("btnSettingsProxySave")->isEnabled());
        QCOMPARE(item("tfSettingsProxyHost")->property("text").toString(), QString());
    }

    // With "No proxy" the manual part is greyed as a whole: the type's title as the fields'
    // titles, and the drop-down still shows its type, readable.
    void proxyPartsDisabled()
    {
        m_proxyUtils->restoreProxySettings();
        openTab(1);
        QVERIFY(m_screen->click("rbSettingsNoProxy"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("ddSettingsProxyType")->isEnabled(), testsupport::kEventTimeoutMs);
        // The host field's title is the reference: it has to be dimmed itself, and the other two
        // titles must then have the same effective opacity, however it is divided among their
        // ancestors.
        const qreal fieldTitle = shownOpacity(item("tfSettingsProxyHostLabel"));
        QVERIFY2(fieldTitle < 1, qPrintable(QString::number(fieldTitle)));
        QCOMPARE(shownOpacity(item("txtSettingsProxyType")), fieldTitle);
        QCOMPARE(shownOpacity(item("txtSettingsProxyCredentials")), fieldTitle);
        QQuickItem *type = item("ddSettingsProxyTypeSubtitle");
        QVERIFY(!type->property("text").toString().isEmpty());
        const QColor text = type->property("color").value<QColor>();
        // The fill belongs to the control's background item and not to the control, so the colour
        // is read one level down.
        const QColor fill = item("ddSettingsProxyType")->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        // Compares the plain colours without any opacity, and asks for a ratio of at least 3 on
        // the scale from 1 to 21.
        QVERIFY2(contrast(text, fill) >= 3, qPrintable(QStringLiteral("%1 on %2").arg(text.name(), fill.name())));
    }

    // An error mark goes with the edits it was for: leaving the tab, or the page, clears it.
    void proxyErrorMarkCleared_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("another tab") << "tab";
        QTest::newRow("the join screen") << "page";
    }

    void proxyErrorMarkCleared()
    {
        QFETCH(QString, leave);
        m_proxyUtils->restoreProxySettings();
        openTab(1);
        QVERIFY(m_screen->click("rbSettingsManualProxy"));
        QTRY_VERIFY_WITH_TIMEOUT(item("btnSettingsProxySave")->isEnabled(), testsupport::kEventTimeoutMs);
        // Only the host is entered. With the port missing, Save marks the port field, the mark
        // this test is about.
        QVERIFY(m_screen->type("tfSettingsProxyHost", "127.0.0.1"));
        QVERIFY(m_screen->click("btnSettingsProxySave"));
        QVERIFY(waitForDialog());
        QVERIFY(closeDialog());
        // The mark outlasts the dialog, so its absence at the end is due to leaving and not to
        // closing the message.
        QVERIFY(errorMarked("tfSettingsProxyPort"));

        if (leave == QLatin1String("tab")) {
            openTab(2);
        } else {
            m_screen->setAppState(QStringLiteral("Join"));
            // Waits until the page has really gone before opening it again, so the check for it
            // being shown cannot be met by the old state.
            QTRY_VERIFY_WITH_TIMEOUT(!m_screen->shown("pnlSettings"), testsupport::kEventTimeoutMs);
            m_screen->setAppState(QStringLiteral("Settings"));
            QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("pnlSettings"), testsupport::kEventTimeoutMs);
        }
        openTab(1);
        QVERIFY(!errorMarked("tfSettingsProxyPort"));
    }

    // Against the proxy itself: good credentials are stored, a wrong password is refused
    // with its error number and leaves the stored settings.
    void proxyApplied_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("success");
        // The refused password has to come first: its row expects the stored type to be 0 still,
        // while the accepted one stores a proxy that remains.
        QTest::newRow("wrong password") << "wrong" << false;
        QTest::newRow("good credentials") << "s3cret" << true;
    }

    void proxyApplied()
    {
        QFETCH(QString, password);
        QFETCH(bool, success);

        openTab(1);
        QVERIFY(m_screen->click("rbSettingsManualProxy"));
        QTRY_COMPARE_WITH_TIMEOUT(m_proxyUtils->proxyType(), ProxyUtils::HttpProxy, testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->type("tfSettingsProxyHost", "127.0.0.1"));
        // The port is the one the test proxy is listening on, so it has to be asked for instead of
        // written as a constant.
        QVERIFY(m_screen->type("tfSettingsProxyPort", QString::number(m_proxy.port())));
        QVERIFY(m_screen->type("tfSettingsProxyUser", "alice"));
        QVERIFY(m_screen->type("tfSettingsProxyPassword", password));
        // The typed password is already in the proxy object before Save, but it is not in the
        // stored settings until the check succeeds.
        QCOMPARE(m_proxyUtils->proxyPassword(), password);

        QSignalSpy configured(m_proxyUtils.get(), &ProxyUtils::proxyConfigured);
        QVERIFY(m_screen->click("btnSettingsProxySave"));
        // Allows up to 30 seconds, since the result comes from a real request through the proxy to
        // the check server; wait() returns as soon as the signal arrives.
        QVERIFY(configured.wait(30000));
        QVERIFY(waitForDialog());
        // The first argument of the first signal is the result number, and in the failing case the
        // dialog has to show the same one.
        const int result = configured.at(0).at(0).toInt();
        if (success) {
            QCOMPARE(result, int(ProxyUtils::Ok));
            QCOMPARE(m_screen->messageDialog(), (QStringList{"Success", "Your proxy has been set successfully."}));
            QCOMPARE(stored(SettingsManager::PROXY_IP_KEY).toString(), QStringLiteral("127.0.0.1"));
            QCOMPARE(settings()->proxyPassword(), password);
            QCOMPARE(settings()->proxyType(), int(ProxyUtils::HttpProxy));
        } else {
            QVERIFY(result != int(ProxyUtils::Ok));
            QCOMPARE(m_screen->messageDialog(), (QStringList{"Error applying Proxy Settings", QStringLiteral("Error type: %1").arg(result)}));
            QCOMPARE(settings()->proxyType(), 0);
            // Looks for the refused password anywhere in the stored text, so it would also be
            // noticed as part of a longer value.
            QVERIFY(!stored(SettingsManager::PROXY_PASSWORD_KEY).toString().contains(password));
        }
        QVERIFY(closeDialog());
        QCOMPARE(m_screen->appState(), QStringLiteral("Settings"));
    }

    // Save only for another language; Apply in the question switches to it.
    void languageTab()
    {
        openTab(2);
        const QStringList names = languages();
        // A second language is needed to switch to; with one alone the test could not choose
        // another.
        QVERIFY2(names.size() > 1, qPrintable(names.join(',')));
        QVERIFY(!item("btnSettingsLanguageSave")->isEnabled());

        const int current = names.indexOf(currentLanguage());
        // Takes a direct neighbour, so one key press is enough: from row 3 it goes up to row 2,
        // and from row 0, which has none above, down to row 1.
        const int other = current == 0 ? 1 : current - 1;
        step("ddSettingsLanguage", other - current);
        QTRY_COMPARE_WITH_TIMEOUT(dropdownIndex("ddSettingsLanguage"), other, testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(item("btnSettingsLanguageSave")->isEnabled(), testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("btnSettingsLanguageSave"));
        QVERIFY(waitForDialog());
        QCOMPARE(m_screen->messageDialog().at(0), QStringLiteral("Change language (%1)").arg(names.at(other)));
        QCOMPARE(m_screen->messageDialog().at(1), QStringLiteral("The application language will be set to %1. Please apply to "
                                                "confirm this change.")
                                     .arg(names.at(other)));
        // The primary button is Apply in this question, so closing the dialog is what switches the
        // language.
        QVERIFY(closeDialog());
        QCOMPARE(currentLanguage(), names.at(other));
        QCOMPARE(m_screen->appState(), QStringLiteral("Settings"));
        // The chosen language is now the current one, so there is nothing left to save.
        QTRY_VERIFY_WITH_TIMEOUT(!item("btnSettingsLanguageSave")->isEnabled(), testsupport::kEventTimeoutMs);
        // The page stays on its language tab.
        QCOMPARE(item("settingsTabBar")->property("currentIndex").toInt(), 2);
        QVERIFY(m_screen->shown("pnlSettingsLanguage"));
    }

    // The language list, longer than the window, opens at the current language with the
    // languages before it in view and a scroll bar, all inside the window.
    void languageList()
    {
        openTab(2);
        const int current = languages().indexOf(currentLanguage());
        // The test needs a row above the current one. The language is the one languageTab() left
        // in force, so that test has a say in where this one starts.
        QVERIFY(current > 0);
        // A popup in Qt Quick Controls is a QObject but not an item, so its geometry is taken from
        // its content item.
        auto *popup = item("ddSettingsLanguage")->property("popup").value<QObject *>();
        QVERIFY(m_screen->click("ddSettingsLanguage"));
        QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), testsupport::kEventTimeoutMs);
        // Closes the popup on every way out from here on, including a failed check that returns
        // early, so it does not cover the page in the next test.
        const auto closePopup = qScopeGuard([popup] { QMetaObject::invokeMethod(popup, "close"); });

        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(list);
        // Mapped to scene coordinates, in which the window starts at 0,0, so the list can be
        // compared with the window and with its rows.
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QVERIFY2(QRectF(QPointF(0, 0), window()->size()).contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                     .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // The rows together are taller than the visible part, so the list really has to scroll.
        QVERIFY(list->property("contentHeight").toReal() > list->height());
        QQuickItem *bar = item("ddSettingsLanguageScrollBar");
        QVERIFY(bar && bar->isVisible() && bar->width() > 0);
        QCOMPARE(bar->property("policy").toInt(), 2); // always on

        // The current row, and the one before it, in view.
        const auto inView = [&](int row) {
            // A row for which no item is found counts as out of view. Otherwise its whole text has
            // to lie inside the list, so a row cut off at the edge fails.
            QQuickItem *text = item(QStringLiteral("dropdownItemText%1").arg(row));
            return text && shown.contains(text->mapRectToScene(QRectF(0, 0, text->width(), text->height())));
        };
        QVERIFY(inView(current));
        QVERIFY(inView(current - 1));
    }

    // The question starts at 1080p whatever is stored, keeps the last choice, and stops
    // only when the choice is remembered.
    void qualityQuestion()
    {
        m_screen->setAppState(QStringLiteral("Join"));
        settings()->setAskResolution(true);
        // Deliberately not the expected start: with 720p stored, row 1 in the drop-down shows that
        // the first question ignores the preference.
        settings()->setScreenMaxSize(SettingsManager::K720p);
        QMetaObject::invokeMethod(window(), "askQuality", Q_ARG(QVariant, "Ann"), Q_ARG(QVariant, "123456"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnQualityConfirm"), testsupport::kEventTimeoutMs);
        QCOMPARE(dropdownIndex("ddQuality"), 1);
        QVERIFY(!checked("chkQualityRemember"));
        QVERIFY(m_screen->click("btnQualityConfirm"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->shown("btnQualityConfirm"), testsupport::kEventTimeoutMs);
        // The whole list is compared, so any further call recorded since init() would fail as
        // well.
        QCOMPARE(m_client->calls, QStringList{"startConnectionProcess Ann 123456"});
        // Confirming stores the quality on display even though nothing was picked, so the 720p set
        // above is replaced.
        QCOMPARE(settings()->screenMaxSize(), SettingsManager::K1080p);
        QVERIFY(settings()->askResolution());

        // Asked again; a pick is stored at once and is where the next question starts.
        QMetaObject::invokeMethod(window(), "askQuality", Q_ARG(QVariant, "Bob"), Q_ARG(QVariant, "0123456789"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnQualityConfirm"), testsupport::kEventTimeoutMs);
        QVERIFY(pick("ddQuality", 0));
        // Awaited before Confirm is pressed, which shows that the pick alone writes the
        // preference.
        QTRY_COMPARE_WITH_TIMEOUT(settings()->screenMaxSize(), SettingsManager::K720p, testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("chkQualityRememberCheckBox"));
        QTRY_VERIFY_WITH_TIMEOUT(checked("chkQualityRemember"), testsupport::kEventTimeoutMs);
        QVERIFY(m_screen->click("btnQualityConfirm"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->shown("btnQualityConfirm"), testsupport::kEventTimeoutMs);
        QCOMPARE(m_client->calls.last(), QStringLiteral("startConnectionProcess Bob 0123456789"));
        QVERIFY(!settings()->askResolution());
        QCOMPARE(stored(SettingsManager::ASK_RESOLUTION_KEY).toBool(), false);

        // Asking directly opens the question even though it has been turned off, so its remembered
        // state can be read: row 0 from Bob's pick and the box still ticked.
        QMetaObject::invokeMethod(window(), "askQuality", Q_ARG(QVariant, "Ann"), Q_ARG(QVariant, "123456"));
        QTRY_VERIFY_WITH_TIMEOUT(m_screen->shown("btnQualityConfirm"), testsupport::kEventTimeoutMs);
        QCOMPARE(dropdownIndex("ddQuality"), 0);
        QVERIFY(checked("chkQualityRemember"));
        QVERIFY(m_screen->click("btnQualityConfirm"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->shown("btnQualityConfirm"), testsupport::kEventTimeoutMs);
    }

    // The top block of the page is empty; the bottom one shows the logo and the version.
    void versionBlocks()
    {
        QQuickItem *top = item("versionTop");
        QQuickItem *bottom = item("versionBottom");
        QVERIFY(top && bottom);
        // The block may have children as long as none of them is visible.
        for (QQuickItem *child : top->childItems())
            QVERIFY(!child->isVisible());
        QVERIFY(bottom->isVisible());
        QStringList shown;
        for (QQuickItem *child : bottom->childItems()) {
            if (child->isVisible())
                shown.append(child->objectName());
        }
        // Names are gathered in child order, so the comparison fixes which children are visible
        // and also their order.
        QCOMPARE(shown, (QStringList{"imgVersionLogo", "txtJoinSessionVersion"}));
        const auto *config = corvane::AppConfigurationManager::instance();
        // Version and build come from the configuration, so a new release does not break the
        // check; the rest of the text is fixed.
        QCOMPARE(bottom->property("versionText").toString(),
                 QStringLiteral("v%1.%2 - Production / alpha").arg(config->version()).arg(config->build()));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// .moc file has to be included after it.
QTEST_MAIN(TestSettingsPanels)
#include "tst_settingspanels.moc"
