/*
 * Opens the sign-in window by emitting the client's signals and watches what follows through three
 * records: the client's calls, the addresses given to the browser, and the log. A local stub
 * server plays the identity provider, and URL handlers take the place of the system browser. One
 * window serves the whole run; init clears the records and puts the shell at the join panel, and
 * cleanup hides the window again. Most results arrive through the event loop, so the tests wait
 * for them before checking what must not have happened.
 */
#include "platform/foundation/Bundle.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/qml/screens/ScreenFixture.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Waits.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <QtWebEngine>

using screentest::RecordingClient;
using testsupport::HttpsStubServer;

namespace {

// A sign-in page that asks for new windows: a web address and a local file.
const QByteArray kPage = "<html><body><p>Sign in</p><script>\n"
                         "window.open('https://help.velmora.example/terms');\n"
                         "window.open('file:///etc/hostname');\n"
                         "window.open('http://help.velmora.example/privacy');\n"
                         "</script></body></html>";

} // namespace

// What the system browser is asked to open.
class BrowserRecorder : public QObject
{
    Q_OBJECT

public:
    // In order of arrival, so a test can compare the whole list, order included.
    QStringList opened;

public Q_SLOTS:
    // QDesktopServices calls this by its name, given as a string in initTestCase, so it must stay
    // an invokable method that takes a QUrl.
    void open(const QUrl &url) { opened.append(url.toString()); }
};

// The identity provider's window: when it opens, what it hands to the browser, and that
// hiding it ends the sign-in.
class TestOAuthLoginWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    HttpsStubServer m_provider;
    RecordingClient *m_client = nullptr;
    BrowserRecorder m_browser;
    std::unique_ptr<screentest::Screen> m_screen;
    testsupport::MessageLog m_log;

    // Searches by object name below the host's root object on every call; null when there is no
    // such window, which initTestCase rules out for the tests that follow.
    QQuickWindow *loginWindow() const
    {
        return m_screen->engine().rootObjects().constFirst()->findChild<QQuickWindow *>("wndOAuthLogin");
    }

    QString webViewUrl() const
    {
        QVariant url;
        QMetaObject::invokeMethod(m_screen->window(), "webViewUrl", Q_RETURN_ARG(QVariant, url));
        return url.toString();
    }



    // Debug messages first, then info messages, so the order is not that of logging; use it to
    // look for a text, not to check a sequence.
    QStringList logged() const { return m_log.texts(QtDebugMsg) + m_log.texts(QtInfoMsg); }

    // Shows the stub page in the window.
    void openPage()
    {
        // The signal is the whole request, as the documents listen to the client. A timeout below
        // ends only this helper, not the test that called it.
        Q_EMIT m_client->oAuthOpenUrl(QUrl(m_provider.url(QStringLiteral("/authorize"))));
        QTRY_VERIFY_WITH_TIMEOUT(loginWindow()->isVisible(), testsupport::kEventTimeoutMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        configtest::usePrivateLocations(m_home.path());
        platform::foundation::setResourcePathOverride(QStringLiteral(VELMORA_SOURCE_DIR));
        configtest::openMachineStore();
        // One route, answered with the page that opens new windows, over plain HTTP, so no
        // certificate is involved.
        QVERIFY(m_provider.start({.contentType = "text/html",
                                  .routes = {{.path = "/authorize", .answers = {{.body = kPage, .contentType = "text/html"}}}},
                                  .plainHttp = true}));
        // The file scheme is handled too, so a local address that got through would show up in the
        // record instead of starting a program on the desktop.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_browser, "open");
        m_client = new RecordingClient();
        screentest::registerTypes(m_client);
        m_screen = std::make_unique<screentest::Screen>();
        QVERIFY(m_screen->load(QStringLiteral("OAuthHost.qml")));
        // The window exists from the start but stays hidden; later tests rely on finding it before
        // any sign-in.
        QVERIFY(loginWindow());
        QVERIFY(!loginWindow()->isVisible());
        QCOMPARE(loginWindow()->title(), QStringLiteral("Sign in"));
        QCOMPARE(loginWindow()->size(), QSize(652, 592));
    }

    // The window's title (what task bars show) is in the interface's language.
    void titleFollowsTheLanguage()
    {
        // A failed check returns from the function at once, so the guard puts English back on
        // every way out; init does not reset the language.
        const auto restore = qScopeGuard([this] {
            QMetaObject::invokeMethod(m_screen->window(), "setLanguage", Q_ARG(QVariant, QStringLiteral("English")));
        });
        QMetaObject::invokeMethod(m_screen->window(), "setLanguage", Q_ARG(QVariant, QStringLiteral("Deutsch")));
        QTRY_COMPARE_WITH_TIMEOUT(loginWindow()->title(), QStringLiteral("Anmelden"), testsupport::kEventTimeoutMs);
    }

    void cleanupTestCase()
    {
        // The screen goes first because its documents use the client. The handlers are removed
        // while m_browser, the object they call, still exists.
        m_screen.reset();
        delete m_client;
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void init()
    {
        m_screen->setAppState(QStringLiteral("Join"));
        // Hiding the window in the previous cleanup can itself record a call, so the list is
        // emptied here, just before the next test, and after the change of state.
        m_client->calls.clear();
        m_browser.opened.clear();
        m_log.start(true);
    }

    void cleanup()
    {
        m_log.stop();
        // Every row ends with the window hidden, so a later wait for it to be visible cannot be
        // met by an earlier page.
        loginWindow()->hide();
    }

    // The page opens in the window; its new windows reach the browser only for web
    // addresses; closing the window ends the sign-in and empties the view.
    void opensAndCloses()
    {
        openPage();
        QTRY_VERIFY_WITH_TIMEOUT(m_provider.requests().size() >= 1, testsupport::kEventTimeoutMs);
        QCOMPARE(m_provider.requests().constLast().path, QByteArray("/authorize"));
        // The page asks for three windows, in the order terms, local file, privacy. Two entries
        // are expected, and comparing the full list shows that the local file is not among them.
        QTRY_COMPARE_WITH_TIMEOUT(m_browser.opened.size(), 2, testsupport::kEventTimeoutMs);
        QCOMPARE(m_browser.opened, (QStringList{"https://help.velmora.example/terms",
                                                "http://help.velmora.example/privacy"}));
        // Opening the page and passing addresses on must leave the sign-in running: no call has
        // reached the client yet.
        QVERIFY(m_client->calls.isEmpty());

        loginWindow()->close();
        QTRY_VERIFY_WITH_TIMEOUT(!loginWindow()->isVisible(), testsupport::kEventTimeoutMs);
        // Exactly one call: a second disableOAuthLogin for the same closing would fail here.
        QCOMPARE(m_client->calls, QStringList{"disableOAuthLogin"});
        QTRY_COMPARE_WITH_TIMEOUT(webViewUrl(), QStringLiteral("about:blank"), testsupport::kEventTimeoutMs);
    }

    // Addresses the window does not open.
    void notOpened_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("log");
        // An empty address leaves the client alone, while an address that comes outside the join
        // panel also ends the sign-in, hence the different expected calls.
        QTest::newRow("empty") << "" << "Join" << QStringList{} << "[onOAuthOpenUrl] Cannot open empty url";
        QTest::newRow("outside the join panel")
            << "http://127.0.0.1:1/authorize" << "Settings" << QStringList{"disableOAuthLogin"}
            << "[onOAuthOpenUrl] OAuth login window only opens at join panel";
    }

    void notOpened()
    {
        QFETCH(QString, url);
        QFETCH(QString, state);
        QFETCH(QStringList, calls);
        QFETCH(QString, log);
        m_screen->setAppState(state);
        Q_EMIT m_client->oAuthOpenUrl(QUrl(url));
        // The message shows that the signal was handled; without this wait, a hidden window could
        // just mean that nothing had happened yet. The list is searched for the whole message, not
        // for part of it.
        QTRY_VERIFY_WITH_TIMEOUT(logged().contains(log), testsupport::kEventTimeoutMs);
        QVERIFY(!loginWindow()->isVisible());
        QCOMPARE(m_client->calls, calls);
    }

    // A refused sign-in, a token and leaving the join panel hide the window (the main
    // window tells of a refused sign-in, whether or not this window was made).
    void hiddenBySignIn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("denied") << "denied";
        QTest::newRow("token") << "token";
        QTest::newRow("left the join panel") << "state";
    }

    void hiddenBySignIn()
    {
        QFETCH(QString, how);
        openPage();
        // The row named "left the join panel" carries the value "state" and takes the last branch.
        if (how == QLatin1String("denied"))
            Q_EMIT m_client->oAuthDenied(QStringLiteral("access_denied"));
        else if (how == QLatin1String("token"))
            Q_EMIT m_client->oAuthToken();
        else
            m_screen->setAppState(QStringLiteral("Settings"));
        QTRY_VERIFY_WITH_TIMEOUT(!loginWindow()->isVisible(), testsupport::kEventTimeoutMs);
        // However the window comes to be hidden, the client is told once, also when the token has
        // already arrived.
        QCOMPARE(m_client->calls, QStringList{"disableOAuthLogin"});
    }
};

// QTEST_MAIN would make the application object first, but shared OpenGL contexts must be asked for
// before it exists. The test object is made after the application and so is destroyed before it.
// The result of qExec becomes the exit code, which is not zero when a test failed.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngine::initialize();
    QGuiApplication app(argc, argv);
    TestOAuthLoginWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_oauthloginwindow.moc"
