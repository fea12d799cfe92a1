// The annotation tools driven with synthetic clicks and strokes under a window manager
// and a compositing manager: the tool column and the pen panels set the shared tool and
// colour and the canvases follow; the overlay window opens only while the local session
// presents as the active display with the pen or the eraser, relays its strokes, and
// closes when another window takes the focus; share-screen mode resets the tool; moderator
// mode disables the annotations but not the capture.

#include "client/config/ThemeManager.h"
#include "client/screen/Utils.h"
#include "platform/foundation/Bundle.h"
#include "qml/QmlResources.h"
#include "tests/support/MessageLog.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/Frames.h"
#include "tests/support/x11/TestDisplay.h"
#include "whiteboard/canvas/WhiteBoardManager.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/ShapeModel.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using corvane::WhiteBoardManager;

namespace screenwindows {

// The local session: its active-display flag, its statistics switch and a real relay
// for the canvas the main window attaches.
class TestSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAD READ isAD WRITE setIsAD NOTIFY isADChanged)
    Q_PROPERTY(bool stats MEMBER stats NOTIFY statsChanged)

public:
    bool isAD() const { return m_isAD; }
    void setIsAD(bool on)
    {
        if (on != m_isAD) {
            m_isAD = on;
            Q_EMIT isADChanged();
        }
    }
    Q_INVOKABLE void setWhiteboard(WhiteboardCanvas *canvas) { relay.setWhiteboard(canvas); }

    WhiteBoardManager relay;
    bool stats = false;

Q_SIGNALS:
    void isADChanged();
    void statsChanged();

private:
    bool m_isAD = false;
};

class TestLimitations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool moderatorMode MEMBER moderatorMode NOTIFY changed)
    Q_PROPERTY(bool whiteBoardAllow MEMBER whiteBoardAllow NOTIFY changed)

public:
    bool moderatorMode = false;
    bool whiteBoardAllow = true;

Q_SIGNALS:
    void changed();
};

class TestPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool screenEnabled MEMBER screenEnabled CONSTANT)

public:
    bool screenEnabled = true;
};

// The meeting's media list: the file being uploaded, or none.
class TestMediaList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *uploadingFile READ uploadingFile NOTIFY uploadingFileChanged)

public:
    QObject *uploadingFile() const { return m_file; }
    void setUploadingFile(QObject *file)
    {
        m_file = file;
        Q_EMIT uploadingFileChanged();
    }

Q_SIGNALS:
    void uploadingFileChanged();

private:
    QObject *m_file = nullptr;
};

class TestMeeting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *presenter READ presenter CONSTANT)
    Q_PROPERTY(QObject *mediaList READ mediaList CONSTANT)

public:
    QObject *presenter() { return &m_presenter; }
    QObject *mediaList() { return &media; }

    TestMediaList media;

private:
    TestPresenter m_presenter;
};

class TestSourceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int primaryScreenCapture MEMBER primaryScreenCapture CONSTANT)

public:
    int primaryScreenCapture = 1;
};

// The meeting connection: its status, session, limitations, meeting and sources, and a
// count of the clearings asked of it.
class TestConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status MEMBER m_status NOTIFY statusChanged)
    Q_PROPERTY(QObject *session READ session NOTIFY sessionChanged)
    Q_PROPERTY(QObject *limitations READ limitations CONSTANT)
    Q_PROPERTY(QObject *meeting READ meeting CONSTANT)
    Q_PROPERTY(QObject *sourceManager READ sourceManager CONSTANT)
    Q_PROPERTY(bool reconnecting MEMBER reconnecting CONSTANT)

public:
    enum Status { Idle = 0, Connected = 3, Closed = 8 };
    Q_ENUM(Status)

    QObject *session() { return m_session; }
    QObject *limitations() { return &limits; }
    QObject *meeting() { return &currentMeeting; }
    QObject *sourceManager() { return &sources; }
    void setStatus(Status status)
    {
        m_status = status;
        Q_EMIT statusChanged();
    }

    // The local session in place of the one there (null: the meeting has none).
    void setSession(QObject *session)
    {
        m_session = session;
        Q_EMIT sessionChanged();
    }

    Q_INVOKABLE void clearWhiteboard() { ++clearings; }

    TestSession localSession;
    TestLimitations limits;
    TestMeeting currentMeeting;
    TestSourceManager sources;
    bool reconnecting = false;
    int clearings = 0;

Q_SIGNALS:
    void statusChanged();
    void sessionChanged();

private:
    Status m_status = Connected;
    QObject *m_session = &localSession;
};

class TestConfig : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool isStandalone() const { return false; }
    Q_INVOKABLE bool isDaveno() const { return false; }
    Q_INVOKABLE QString releaseChannel() const { return QStringLiteral("beta"); }
    Q_INVOKABLE QString appName() const { return QStringLiteral("Velmora"); }
    Q_INVOKABLE QString support() const { return QStringLiteral("https://support.example.org/"); }
    Q_INVOKABLE QString privacyUrl() const { return QStringLiteral("https://www.example.org/privacy"); }
};

class TestClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *config READ config CONSTANT)
    Q_PROPERTY(QObject *connection READ connection CONSTANT)

public:
    QObject *config() { return &m_config; }
    QObject *connection() { return &link; }

    TestConnection link;

private:
    TestConfig m_config;
};

TestClient *g_client = nullptr;

// The named item among the item's descendants (the item tree: a repeater's items have
// no object parent).
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace screenwindows

using namespace screenwindows;

class TestWhiteboardWindows : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    std::unique_ptr<testsupport::WindowManager> m_windowManager;
    std::unique_ptr<testsupport::Compositor> m_compositor;
    std::unique_ptr<TestClient> m_client;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_main;

    TestConnection &link() { return m_client->link; }
    QQuickWindow *windowNamed(const char *name) const
    {
        return qobject_cast<QQuickWindow *>(m_main->property("windows").value<QObject *>()->property(name).value<QObject *>());
    }
    QQuickWindow *overlay() const { return windowNamed("whiteboardWindow"); }
    WhiteboardCanvas *overlayCanvas() const
    {
        return qobject_cast<WhiteboardCanvas *>(overlay()->property("whiteboard").value<QObject *>());
    }
    WhiteboardCanvas *meetingCanvas() const
    {
        return qobject_cast<WhiteboardCanvas *>(m_main->property("meetingWhiteboard").value<QObject *>());
    }
    int tool() const { return call("tool").toInt(); }
    QColor color() const { return call("color").value<QColor>(); }
    QVariant call(const char *method, const QVariant &argument = {}) const
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(m_main, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(m_main, method, Q_RETURN_ARG(QVariant, result));
        return result;
    }

    // The named item in any window of the program (pop-ups included).
    QQuickItem *item(const QString &name) const
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick)
                continue;
            if (QQuickItem *found = findItem(quick->contentItem(), name))
                return found;
        }
        return nullptr;
    }

    QObject *object(const QString &name) const
    {
        if (QObject *found = m_main->findChild<QObject *>(name))
            return found;
        return m_main->contentItem()->findChild<QObject *>(name);
    }

    bool shown(QQuickItem *target) const
    {
        for (QQuickItem *it = target; it; it = it->parentItem()) {
            if (!it->isVisible())
                return false;
        }
        return target->window() && target->window()->isVisible();
    }

    // Clicks the middle of the named item in whatever window holds it.
    bool click(const QString &name)
    {
        QQuickItem *target = item(name);
        if (!target || !shown(target) || !testsupport::waitForPreparedFrame(target->window()))
            return false;
        testsupport::clickCentre(target);
        return true;
    }

    // The open message dialog's title (the named dialog), or nothing while it is closed.
    QString dialogTitle(const QString &dialog = QStringLiteral("dlgMainModal")) const
    {
        QObject *popup = object(dialog);
        if (!popup || !popup->property("visible").toBool())
            return {};
        return popup->property("title").toString();
    }

    // Clicks where the button is drawn: a dialog just opened lays its buttons out when its
    // window next draws, and a click before that lands where they were laid out before.
    void clickDialogButton(const QString &dialog, const QString &button)
    {
        QObject *popup = object(dialog);
        QVERIFY(popup);
        auto *contents = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(contents);
        QQuickItem *target = contents->findChild<QQuickItem *>(button);
        QVERIFY(target);
        QQuickWindow *window = target->window();
        QVERIFY(window);
        QVERIFY(testsupport::waitForPreparedFrame(window));
        testsupport::clickCentre(target);
    }

    void closeDialog()
    {
        QObject *popup = object(QStringLiteral("dlgMainModal"));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), testsupport::kEventTimeoutMs);
    }

    // Waits until the window itself has the focus. Every sharing window is transient for
    // the main window, and QWindow::isActive() holds for a transient window while the
    // main window has the focus, so it answers before the window manager has focused the
    // overlay; the overlay's own activation then comes in the middle of the next clicks
    // (and closes a pen panel window just opened).
    static bool waitForFocus(QWindow *window)
    {
        return testsupport::runUntil([window] { return QGuiApplication::focusWindow() == window; });
    }

    bool startCompositor()
    {
        m_compositor = std::make_unique<testsupport::Compositor>();
        return m_compositor->start();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("whiteboardwindows"));
        m_windowManager = std::make_unique<testsupport::WindowManager>();
        QVERIFY(m_windowManager->start());

        corvane::qml::initResources();
        // The shipped theme, from the source tree.
        platform::foundation::setResourcePathOverride(QStringLiteral(VELMORA_SOURCE_DIR));
        corvane::theme::ThemeManager::instance()->init();
        corvane::registerWhiteboardQmlTypes();
        qmlRegisterSingletonType<TestClient>("Corvane", 1, 0, "Client", [](QQmlEngine *, QJSEngine *) -> QObject * {
            QQmlEngine::setObjectOwnership(g_client, QQmlEngine::CppOwnership);
            return g_client;
        });
        qmlRegisterSingletonType<corvane::theme::ThemeManager>("Corvane", 1, 0, "ThemeManager",
                                                              &corvane::theme::ThemeManager::instanceOfThemeManager);
        qmlRegisterUncreatableType<TestConnection>("Corvane", 1, 0, "Connection",
                                                   QStringLiteral("The connection belongs to the client"));
        qmlRegisterSingletonType<corvane::Utils>("Screen", 1, 0, "Utils", [](QQmlEngine *, QJSEngine *) -> QObject * {
            return new corvane::Utils();
        });
    }

    void init()
    {
        m_client = std::make_unique<TestClient>();
        g_client = m_client.get();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(VELMORA_SOURCE_DIR "/tests/qml/whiteboard/WhiteboardHost.qml")));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_main);
        QVERIFY(QTest::qWaitForWindowExposed(m_main, testsupport::kEventTimeoutMs));
        // As the main window does: the overlay's canvas belongs to the local session.
        link().localSession.setWhiteboard(overlayCanvas());
        call("setTool", int(WhiteBoardManager::ToolNone));
        call("setColor", QColor("#000000"));
    }

    void cleanup()
    {
        m_engine.reset();
        m_client.reset();
        g_client = nullptr;
        m_compositor.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // While the toolbar shows, Ctrl+S, Ctrl+T from a window of the program switches the
    // local session's statistics on and shows the statistics window.
    void statisticsShortcut()
    {
        QQuickWindow *toolbar = windowNamed("toolbarWindow");
        toolbar->show();
        QVERIFY(QTest::qWaitForWindowExposed(toolbar, testsupport::kEventTimeoutMs));
        m_main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_main, testsupport::kEventTimeoutMs));
        QTest::keySequence(m_main, QKeySequence(QStringLiteral("Ctrl+S, Ctrl+T")));
        QTRY_VERIFY_WITH_TIMEOUT(link().localSession.stats, testsupport::kEventTimeoutMs);
        QWindow *stats = nullptr;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == QLatin1String("statsWindow"))
                stats = window;
        }
        QVERIFY(stats);
        QTRY_VERIFY_WITH_TIMEOUT(stats->isVisible(), testsupport::kEventTimeoutMs);
    }

    // Without a compositing manager the overlay stays closed, with one warning. (First:
    // the other cases run one.)
    void noCompositor()
    {
        testsupport::MessageLog log;
        log.start(true);
        link().localSession.setIsAD(true);
        call("setTool", int(WhiteBoardManager::ToolPen));
        call("setTool", int(WhiteBoardManager::ToolEraser));
        QCoreApplication::processEvents();
        QVERIFY(!overlay()->isVisible());
        int warnings = 0;
        for (const QString &line : log.texts()) {
            if (line.contains(QLatin1String("No compositing manager")))
                ++warnings;
        }
        QCOMPARE(warnings, 1);
    }

    // The tool column's pen and eraser set the tool, the pen clicked again opens its colour
    // panel, a colour leaves the tool alone; both canvases follow. Not presenting, the
    // overlay stays closed.
    void toolColumnSetsToolAndColour()
    {
        QVERIFY(startCompositor());
        QVERIFY(click(QStringLiteral("Pen")));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolPen));
        QCOMPARE(meetingCanvas()->currentShape(), int(WhiteBoardManager::ToolPen));
        QCOMPARE(overlayCanvas()->currentShape(), int(WhiteBoardManager::ToolPen));
        QVERIFY(!overlay()->isVisible());

        QQuickItem *panel = item(QStringLiteral("penPanel"));
        QVERIFY(!panel || !shown(panel));
        QVERIFY(click(QStringLiteral("Pen")));
        QTRY_VERIFY_WITH_TIMEOUT(click(QStringLiteral("VerticalColorRed")), testsupport::kEventTimeoutMs);
        QCOMPARE(color(), QColor("#ff001f"));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolPen));
        QCOMPARE(meetingCanvas()->lineColor(), QColor("#ff001f"));
        QCOMPARE(overlayCanvas()->lineColor(), QColor("#ff001f"));

        QVERIFY(click(QStringLiteral("Eraser")));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolEraser));
        QCOMPARE(meetingCanvas()->currentShape(), int(WhiteBoardManager::ToolEraser));
        QCOMPARE(color(), QColor("#ff001f"));
        QVERIFY(!overlay()->isVisible());

        // Entering the meeting view (here from the settings) puts the tool down.
        call("setAppState", QStringLiteral("Settings"));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolEraser));
        call("setAppState", QStringLiteral("Meeting"));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolNone));
    }

    // The pen colours of each panel and what they set.
    void penColours_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("black") << "Black" << QColor("#000000");
        QTest::newRow("red") << "Red" << QColor("#ff001f");
        QTest::newRow("blue") << "Blue" << QColor("#5eb3e4");
        QTest::newRow("green") << "Green" << QColor("#a7d186");
        QTest::newRow("yellow") << "Yellow" << QColor("#ffd100");
    }

    void penColours()
    {
        QFETCH(QString, button);
        QFETCH(QColor, expected);

        QVERIFY(startCompositor());
        call("setColor", QColor("#123456"));
        call("setTool", int(WhiteBoardManager::ToolEraser));
        QQuickWindow *penWindow = windowNamed("penPanelToolbarWindow");
        penWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(penWindow, testsupport::kEventTimeoutMs));
        // The pen panel window closes for any tool but the pen.
        call("setTool", int(WhiteBoardManager::ToolPen));
        QVERIFY(penWindow->isVisible());
        QVERIFY(click(QStringLiteral("HorizontalColor") + button));
        QCOMPARE(color(), expected);
        QCOMPARE(tool(), int(WhiteBoardManager::ToolPen));
        QCOMPARE(item(QStringLiteral("HorizontalColor") + button)->property("selected").toBool(), true);
        call("setTool", int(WhiteBoardManager::ToolEraser));
        QTRY_VERIFY_WITH_TIMEOUT(!penWindow->isVisible(), testsupport::kEventTimeoutMs);

        call("setColor", QColor("#123456"));
        QVERIFY(click(QStringLiteral("Pen")));
        QVERIFY(click(QStringLiteral("Pen")));
        QTRY_VERIFY_WITH_TIMEOUT(click(QStringLiteral("VerticalColor") + button), testsupport::kEventTimeoutMs);
        QCOMPARE(color(), expected);
        QCOMPARE(tool(), int(WhiteBoardManager::ToolPen));
    }

    // Presenting as the active display: entering share-screen mode resets tool and colour
    // and shows the menu button; the overlay opens with the pen, its strokes reach the
    // local session's relay, and another window taking the focus puts the tool down and
    // closes it. Leaving the mode closes every sharing window.
    void overlayWhilePresenting()
    {
        QVERIFY(startCompositor());
        call("setTool", int(WhiteBoardManager::ToolEraser));
        call("setColor", QColor("#ff001f"));
        link().localSession.setIsAD(true);
        QCOMPARE(tool(), int(WhiteBoardManager::ToolNone));
        QCOMPARE(color(), QColor("#000000"));
        QQuickWindow *menuButton = windowNamed("menuButtonToolbarWindow");
        QTRY_VERIFY_WITH_TIMEOUT(menuButton->isVisible(), testsupport::kEventTimeoutMs);
        QVERIFY(!overlay()->isVisible());

        call("setTool", int(WhiteBoardManager::ToolPen));
        QVERIFY(overlay()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(overlay(), testsupport::kEventTimeoutMs));
        QVERIFY(waitForFocus(overlay()));

        int relayed = 0;
        connect(&link().localSession.relay, &WhiteBoardManager::shapeCreated, this, [&relayed]() { ++relayed; });
        const QPoint from = overlayCanvas()->mapToScene(QPointF(100, 120)).toPoint();
        const QPoint to = overlayCanvas()->mapToScene(QPointF(300, 260)).toPoint();
        QTest::mousePress(overlay(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(overlay(), (from + to) / 2);
        QTest::mouseMove(overlay(), to);
        QTest::mouseRelease(overlay(), Qt::LeftButton, Qt::NoModifier, to);
        QTRY_COMPARE_WITH_TIMEOUT(relayed, 1, testsupport::kEventTimeoutMs);
        QCOMPARE(link().localSession.relay.shapes().size(), 1);

        QQuickWindow other;
        other.setTitle(QStringLiteral("Another program"));
        other.setGeometry(300, 300, 200, 150);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other, testsupport::kEventTimeoutMs));
        other.requestActivate();
        QTRY_COMPARE_WITH_TIMEOUT(tool(), int(WhiteBoardManager::ToolNone), testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay()->isVisible(), testsupport::kEventTimeoutMs);

        // The toolbar opened by the menu button; leaving the mode closes everything.
        QVERIFY(click(QStringLiteral("menuButtonToolbar")));
        QQuickWindow *toolbar = windowNamed("toolbarWindow");
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), testsupport::kEventTimeoutMs);
        QVERIFY(click(QStringLiteral("ShareScreenToolbarEraser")));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolEraser));
        QVERIFY(overlay()->isVisible());
        link().setStatus(TestConnection::Closed);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay()->isVisible() && !toolbar->isVisible() && !menuButton->isVisible(),
                                 testsupport::kEventTimeoutMs);
    }

    // However the meeting ends while the user presents, the local session goes away (or
    // another takes its place) with its active-display flag still set: the sharing mode
    // ends all the same, every sharing window closes and the main window comes back.
    void sharingEndsWithTheSession_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("session removed") << false;
        QTest::newRow("another session, not presenting") << true;
    }

    void sharingEndsWithTheSession()
    {
        QFETCH(bool, replaced);
        link().localSession.setIsAD(true);
        QQuickWindow *menuButton = windowNamed("menuButtonToolbarWindow");
        QTRY_VERIFY_WITH_TIMEOUT(menuButton->isVisible(), testsupport::kEventTimeoutMs);
        QVERIFY(click(QStringLiteral("menuButtonToolbar")));
        QQuickWindow *toolbar = windowNamed("toolbarWindow");
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), testsupport::kEventTimeoutMs);

        TestSession next;
        const auto restore = qScopeGuard([this] { link().setSession(&link().localSession); });
        link().setSession(replaced ? &next : nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!toolbar->isVisible() && !menuButton->isVisible(), testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_main->isVisible() && m_main->visibility() != QWindow::Minimized,
                                 testsupport::kEventTimeoutMs);
    }

    // The sharing toolbar's pen clicked while it is the tool opens and closes the pen
    // panel window under it and keeps the pen; hiding the toolbar puts an overlay tool down.
    void toolbarPenPanel()
    {
        QVERIFY(startCompositor());
        link().localSession.setIsAD(true);
        QQuickWindow *toolbar = windowNamed("toolbarWindow");
        QQuickWindow *penWindow = windowNamed("penPanelToolbarWindow");
        toolbar->show();
        QVERIFY(QTest::qWaitForWindowExposed(toolbar, testsupport::kEventTimeoutMs));
        QVERIFY(click(QStringLiteral("ShareScreenToolbarPen")));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolPen));
        QVERIFY(!penWindow->isVisible());
        // The overlay opens with the pen and takes the focus (which closes a pen panel
        // window) before the user clicks again.
        QVERIFY(waitForFocus(overlay()));
        QVERIFY(click(QStringLiteral("ShareScreenToolbarPen")));
        QVERIFY(penWindow->isVisible());
        // Mapped and drawn before the user can pick a colour in it.
        QVERIFY(QTest::qWaitForWindowExposed(penWindow, testsupport::kEventTimeoutMs));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolPen));
        QCOMPARE(penWindow->y(), toolbar->y() + toolbar->height());
        QVERIFY(click(QStringLiteral("HorizontalColorGreen")));
        QCOMPARE(color(), QColor("#a7d186"));
        QCOMPARE(tool(), int(WhiteBoardManager::ToolPen));
        QVERIFY(click(QStringLiteral("ShareScreenToolbarPen")));
        QTRY_VERIFY_WITH_TIMEOUT(!penWindow->isVisible(), testsupport::kEventTimeoutMs);

        toolbar->close();
        QTRY_COMPARE_WITH_TIMEOUT(tool(), int(WhiteBoardManager::ToolNone), testsupport::kEventTimeoutMs);
    }

    // Moderator mode: pen, eraser and clear show the annotations-disabled dialog and leave
    // the tool; the capture still asks for the presenter view and stays disabled until
    // no file uploads.
    void moderatorMode()
    {
        link().limits.moderatorMode = true;
        Q_EMIT link().limits.changed();
        for (const QString &button : {QStringLiteral("Pen"), QStringLiteral("Eraser"), QStringLiteral("Clear")}) {
            QVERIFY(click(button));
            QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(), QStringLiteral("Annotations disabled"), testsupport::kEventTimeoutMs);
            QCOMPARE(tool(), int(WhiteBoardManager::ToolNone));
            closeDialog();
        }
        QCOMPARE(link().clearings, 0);

        QQuickItem *capture = item(QStringLiteral("Capture"));
        QVERIFY(click(QStringLiteral("Capture")));
        QCOMPARE(m_main->property("captureRequests").toInt(), 1);
        QVERIFY(!capture->isEnabled());
        QObject file;
        link().currentMeeting.media.setUploadingFile(&file);
        QVERIFY(!capture->isEnabled());
        link().currentMeeting.media.setUploadingFile(nullptr);
        QVERIFY(capture->isEnabled());
    }

    // Clear asks first and clears only on "Ok".
    void clearAsksFirst()
    {
        const QString dialog = QStringLiteral("dlgClearWhiteboard");
        QVERIFY(click(QStringLiteral("Clear")));
        QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(dialog), QStringLiteral("Are you sure you want to clear all annotations?"),
                                  testsupport::kEventTimeoutMs);
        clickDialogButton(dialog, QStringLiteral("btnMainModalNegative"));
        QTRY_COMPARE_WITH_TIMEOUT(dialogTitle(dialog), QString(), testsupport::kEventTimeoutMs);
        QCOMPARE(link().clearings, 0);

        QVERIFY(click(QStringLiteral("Clear")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialogTitle(dialog).isEmpty(), testsupport::kEventTimeoutMs);
        clickDialogButton(dialog, QStringLiteral("btnMainModalPrimary"));
        QTRY_COMPARE_WITH_TIMEOUT(link().clearings, 1, testsupport::kEventTimeoutMs);
    }
};

int main(int argc, char *argv[])
{
    // Transparent windows need an alpha channel, chosen before the first window exists.
    QQuickWindow::setDefaultAlphaBuffer(true);
    QGuiApplication app(argc, argv);
    TestWhiteboardWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_whiteboardwindows.moc"
