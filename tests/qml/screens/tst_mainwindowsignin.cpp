#include "client/config/AppConfigurationManager.h"
#include "client/shell/Client.h"
#include "client/shell/MainWindow.h"
#include "client/shell/Startup.h"
#include "radov/src/RADov.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/WindowDriver.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// The teacher's sign-in button of the program's own main window (its documents, QML
// types and Client, loaded as the program loads them), in the partner edition, where it
// asks for the region first, and in the others, where it signs in at once, or says why
// it cannot. One edition
// per process: each test function is a run of its own. The sign-in window is replaced by
// an empty item, so no provider page is loaded; what the Client was asked for shows in
// the address it hands to that window.

using corvane::Client;
using testsupport::kEventTimeoutMs;

namespace {

const QString kPartnerUsHost = QStringLiteral("https://127.0.0.1:9/us");
const QString kPartnerEuHost = QStringLiteral("https://127.0.0.1:9/eu");

class SignInWindowStub : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile && url.path().endsWith(QLatin1String("/OAuthLoginWindow.qml")))
            return QUrl::fromLocalFile(testsupport::sourceFile("tests/qml/screens/SignInWindowStub.qml"));
        return url;
    }
};

QByteArray configuration(const QByteArray &flavour)
{
    return R"({"app": {"appName": "Sign In Test", "organization": "Velmora Tests", "flavour": ")" + flavour
        + R"(", "release": "vanilla", "channel": "alpha", "versionName": "2.0.0", "buildNumber": "7"}})";
}

// The addresses the Client handed to the sign-in window (the window asks once more for
// the address that made it load).
QStringList openedUrls(const QSignalSpy &spy)
{
    QStringList urls;
    for (const QList<QVariant> &arguments : spy)
        urls << arguments.at(0).toUrl().toString(QUrl::RemoveQuery);
    urls.removeDuplicates();
    return urls;
}

} // namespace

class TestMainWindowSignIn : public QObject
{
    Q_OBJECT

private:
    clienttest::PrivateMachine m_machine;
    testsupport::HttpsStubServer m_server;
    SignInWindowStub m_signInWindow;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<testsupport::WindowDriver> m_driver;

    // Starts the program's main window in the edition of that flavour, at the join form.
    bool start(const QByteArray &flavour)
    {
        if (!m_machine.setUp(configuration(flavour),
                             {"colors_argb.json", "parameters.json", "texts.json", "images", "featureFlags.json"}))
            return false;
        corvane::startup::setApplicationNames();
        corvane::startup::initialiseProcess();
        if (!clienttest::keepServicesLocal() || !m_server.start({.status = 404})
            || !clienttest::useStubServices(m_server))
            return false;
        auto *config = corvane::AppConfigurationManager::instance();
        if (!config->writeSettingForKey(QStringLiteral("oauth/daveno/us/host"), kPartnerUsHost)
            || !config->writeSettingForKey(QStringLiteral("oauth/daveno/eu/host"), kPartnerEuHost))
            return false;

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->setUrlInterceptor(&m_signInWindow);
        // The window's quit is watched, not obeyed: the test's event loops go on.
        QObject::disconnect(m_engine.get(), &QQmlEngine::quit, nullptr, nullptr);
        if (!corvane::startup::loadMainWindow(*m_engine))
            return false;
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        if (!m_window || !QTest::qWaitForWindowExposed(m_window, kEventTimeoutMs))
            return false;
        m_driver = std::make_unique<testsupport::WindowDriver>(m_window);
        return Client::instance() && QTest::qWaitFor([this] { return appState() == QLatin1String("Join"); },
                                                     kEventTimeoutMs);
    }

    QString appState() const { return m_window->property("appState").toString(); }

    bool regionQuestionOpen() const
    {
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("dlgRegionSelector"));
        return dialog && dialog->property("visible").toBool();
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        if (Client::instance())
            Client::instance()->disableOAuthLogin();
        // The engine owns the Client it made.
        m_engine.reset();
        QVERIFY(!Client::instance());
        radov::RADov::instance()->deinititialize();
        networkstate::ObserverFactory::setBackendLoader(nullptr);
        testsupport::keepOpenGlDriversLoaded();
    }

    // The partner edition's button asks for the region; the region chosen is the one the
    // sign-in goes to.
    void partnerEdition()
    {
        if (m_engine)
            QSKIP("One edition per process: run this function alone");
        QVERIFY(start("Daveno"));
        QCOMPARE(m_driver->shown(QStringLiteral("btnOAuthSignIn"))->property("text").toString(),
                 QStringLiteral("Sign in as a Teacher"));
        QSignalSpy opened(Client::instance(), &Client::oAuthOpenUrl);

        QVERIFY(m_driver->click(QStringLiteral("btnOAuthSignIn")));
        QVERIFY(m_driver->opened(QStringLiteral("dlgRegionSelector")));
        QVERIFY(opened.isEmpty());
        QVERIFY(m_driver->click(QStringLiteral("rowRegionEU")));
        QTRY_VERIFY_WITH_TIMEOUT(m_driver->shown(QStringLiteral("rbRegionEU"))->property("checked").toBool(),
                                 kEventTimeoutMs);
        QVERIFY(m_driver->click(QStringLiteral("btnRegionContinue")));

        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), kEventTimeoutMs);
        QCOMPARE(openedUrls(opened), QStringList{kPartnerEuHost + QStringLiteral("/oauth/auth")});
        QTRY_VERIFY_WITH_TIMEOUT(!regionQuestionOpen(), kEventTimeoutMs);
    }

    // Every other edition's button signs in at once, without a region.
    void directEdition()
    {
        if (m_engine)
            QSKIP("One edition per process: run this function alone");
        QVERIFY(start("Velmora"));
        QCOMPARE(m_driver->shown(QStringLiteral("btnOAuthSignIn"))->property("text").toString(),
                 QStringLiteral("Sign in with Google"));
        QSignalSpy opened(Client::instance(), &Client::oAuthOpenUrl);

        QVERIFY(m_driver->click(QStringLiteral("btnOAuthSignIn")));
        QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty(), kEventTimeoutMs);
        QCOMPARE(openedUrls(opened), QStringList{"https://accounts.google.com/o/oauth2/auth"});
        QVERIFY(!regionQuestionOpen());
    }

    // With the sign-in's redirect port held by another program, every click on the button
    // tells the user, in the words of a refused sign-in, and the log says why; no sign-in
    // page opens.
    void redirectPortTaken()
    {
        if (m_engine)
            QSKIP("One edition per process: run this function alone");
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 8080));
        QVERIFY(start("Velmora"));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->property("pictureShown").toBool(), kEventTimeoutMs);
        QSignalSpy opened(Client::instance(), &Client::oAuthOpenUrl);
        testsupport::MessageLog log;
        log.start(true);
        QObject *dialog = m_window->findChild<QObject *>(QStringLiteral("dlgMainModal"));
        QVERIFY(dialog);

        for (int click = 1; click <= 2; ++click) {
            QVERIFY(m_driver->click(QStringLiteral("btnOAuthSignIn")));
            QVERIFY2(m_driver->opened(QStringLiteral("dlgMainModal")), "nothing said");
            QCOMPARE(dialog->property("title").toString(), QStringLiteral("Unable to Sign In"));
            QCOMPARE(dialog->property("message").toString(),
                     QStringLiteral("We encountered an issue while signing in to your account. Please contact your "
                                    "IT admin for assistance."));
            QCOMPARE(m_driver->shown(QStringLiteral("btnMainModalPrimary"))->property("text").toString(),
                     QStringLiteral("OK"));
            const QStringList said = log.warnings().filter(QStringLiteral("[onOAuthDenied]"));
            QCOMPARE(said.size(), click);
            QVERIFY2(said.constLast().contains(QLatin1String("127.0.0.1:8080"))
                         && said.constLast().contains(QLatin1String("already in use")),
                     qPrintable(said.constLast()));
            QVERIFY(m_driver->click(QStringLiteral("btnMainModalPrimary")));
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), kEventTimeoutMs);
        }
        QVERIFY(opened.isEmpty());
        QCOMPARE(appState(), QStringLiteral("Join"));
    }
};

QTEST_MAIN(TestMainWindowSignIn)
#include "tst_mainwindowsignin.moc"
