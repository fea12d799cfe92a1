// QTest's key functions would take the application for a widget one.
#undef QT_WIDGETS_LIB

#include "tests/qml/meeting/MeetingTypes.h"

#include "tests/qml/meeting/MeetingReceiver.h"

#include "avcore/KUQTSurfaceItem.h"
#include "client/config/ThemeManager.h"
#include "client/screen/Utils.h"
#include "qml/QmlResources.h"
#include "radov/src/VideoSource.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/QmlTestSetup.h"
#include "tests/support/webrtc/TestFrames.h"
#include "whiteboard/canvas/WhiteBoardManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qabstractanimation_p.h>
#include <QKeyEvent>
#include <QQmlAbstractUrlInterceptor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <QtQml>

namespace meetingtest {

namespace {

// QUICK_TEST_SOURCE_DIR is joined to "/" while compiling, so it has to be a string literal; the
// result is a file: URL into the source tree, not a resource.
QUrl testFile(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/") + QLatin1String(name));
}

// The bare name of the file given after the first "-input": "-input /a/test_x.qml" gives
// "test_x.qml". It is empty without that argument or when nothing follows it; neither list below
// then matches and the run takes the real Client.
QString suiteFile()
{
    const QStringList arguments = QCoreApplication::arguments();
    const int input = arguments.indexOf(QStringLiteral("-input"));
    return input >= 0 && input + 1 < arguments.size() ? QFileInfo(arguments.at(input + 1)).fileName() : QString();
}

// The suites that still drive the documents through the scripted client
// (MeetingClient.qml); the others run over the real Client and States.
bool scriptedClient()
{
    // Matched by exact file name: a suite renamed without its entry here moves to the real Client.
    static const QStringList suites{
        QStringLiteral("test_meetingpanelsscripted.qml"),
        QStringLiteral("test_presentingscripted.qml"),
        QStringLiteral("test_sharingtoolbarscripted.qml"),
    };
    return suites.contains(suiteFile());
}

// Among those, the ones whose views read flags that the real States derives from a
// signed-in teacher and a full meeting connection drive them through a States whose
// flags the tests set.
bool scriptedStates()
{
    // Both names must stay in scriptedClient()'s list too. test_sharingtoolbarscripted.qml is
    // missing here on purpose of the split: it gets the scripted Client with the interface's own
    // States.qml.
    static const QStringList suites{QStringLiteral("test_meetingpanelsscripted.qml"),
                                    QStringLiteral("test_presentingscripted.qml")};
    return suites.contains(suiteFile());
}

class StatesInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        // Only this exact URL, asked for as a QML file, is swapped; anything else passes through
        // unchanged.
        if (type == QmlFile && url.toString() == QLatin1String("qrc:/qml/States.qml"))
            return testFile("TestStates.qml");
        return url;
    }
};

// QML reads T's Q_ENUM values as name.Value from Corvane 1.0, and cannot create an object of the
// type.
template<typename T>
void enumerations(const char *name)
{
    qmlRegisterUncreatableType<T>("Corvane", 1, 0, name, QStringLiteral("an enumeration"));
}

} // namespace

int TestTools::eventTimeoutMs() const
{
    return testsupport::kEventTimeoutMs;
}

// The item only serves to find its window, which passes the key to whatever holds the focus.
// Without a window nothing is sent.
void TestTools::autoRepeatPress(QObject *item, int key, const QString &text)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    if (!quickItem || !quickItem->window())
        return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QCoreApplication::sendEvent(quickItem->window(), &event);
}

void TestTools::keyClick(QObject *window, int key, int modifiers)
{
    if (auto *target = qobject_cast<QWindow *>(window))
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
}

FrameFeed::FrameFeed(QObject *parent)
    : QObject(parent)
    , m_source(new radov::VideoSource(this))
{
    // The tick only sets how often pushDue() looks at the clock; the rate comes from the elapsed
    // time, so a late tick loses no frame.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &FrameFeed::pushDue);
}

FrameFeed::~FrameFeed() = default;

QObject *FrameFeed::source() const
{
    return m_source;
}

// Starting again restarts the schedule and the count. The clock has to run before pushDue() reads
// it; that direct call sends the first frame without waiting for a tick.
void FrameFeed::start(int framesPerSecond)
{
    m_rate = framesPerSecond;
    m_pushed = 0;
    m_clock.start();
    pushDue();
    m_timer.start();
}

void FrameFeed::stop()
{
    m_timer.stop();
}

void FrameFeed::pushDue()
{
    // The frames owed since start(), the first at time 0. At 30 a second, 33 ms still gives 1, 34
    // ms gives 2 and 1000 ms gives 31; after a 200 ms stall the loop below catches up to 7.
    const qint64 due = 1 + m_clock.elapsed() * m_rate / 1000;
    if (m_pushed >= due)
        return;
    while (m_pushed < due) {
        // Through the source's own queue, as frames from a decoding thread arrive.
        Q_EMIT m_source->frameReceived(testsupport::solidFrame(avcore::I420, 64, 36, 80, 90, 240), 0);
        ++m_pushed;
    }
    Q_EMIT pushedChanged();
}

void FrameCounter::setItem(QObject *item)
{
    if (item == m_item)
        return;
    // Drops the old item's windowChanged, which would otherwise still move the watch to that
    // item's window.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    watch(quickItem ? quickItem->window() : nullptr);
    // An item is often given before it is put into its window.
    if (quickItem)
        connect(quickItem, &QQuickItem::windowChanged, this, &FrameCounter::watch);
    Q_EMIT itemChanged();
}

// A null window just ends the watch. The counts carry on across windows, so a test compares
// differences.
void FrameCounter::watch(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!m_window)
        return;
    // The main thread waits while the render thread synchronises: the mark read there is
    // the one the frame's scene holds.
    connect(
        m_window, &QQuickWindow::afterSynchronizing, this, [this] { m_syncedMark = m_mark.load(); },
        Qt::DirectConnection);
    // Direct, so that both handlers run within the frame they belong to, on the thread that draws
    // it. After mark() raises the mark to 1, a frame synchronised earlier still carries 0 and its
    // swap leaves marked false.
    connect(
        m_window, &QQuickWindow::frameSwapped, this,
        [this] {
            // Counted before the mark is published: once marked is true, frames already includes
            // that frame.
            ++m_frames;
            m_shownMark = m_syncedMark.load();
        },
        Qt::DirectConnection);
}

bool FrameCounter::animating() const
{
    // The timer is one per thread, so this has to be asked on the main thread.
    return QUnifiedTimer::instance()->runningAnimationCount() > 0;
}

void Setup::applicationAvailable()
{
    // The whiteboard writes its settings and its dump folder under the home; the Client
    // its settings and data.
    static testsupport::PrivateHome home;
    testsupport::QmlTestHelper::instance()->useTheme(QStringLiteral("shipped"));
    corvane::qml::initResources();
    qmlRegisterSingletonType<TestTools>("MeetingTest", 1, 0, "TestTools",
                                        [](QQmlEngine *, QJSEngine *) -> QObject * { return new TestTools(); });
    qmlRegisterType<FrameFeed>("MeetingTest", 1, 0, "FrameFeed");
    qmlRegisterType<FrameCounter>("MeetingTest", 1, 0, "FrameCounter");
    // The types above serve both kinds of suite. The scripted registrations below use the
    // program's own QML names, so the real Client's run must not reach them.
    if (!scriptedClient()) {
        setUpRealClient();
        return;
    }
    qmlRegisterSingletonType<corvane::theme::ThemeManager>("Corvane", 1, 0, "ThemeManager",
                                                          &corvane::theme::ThemeManager::instanceOfThemeManager);
    qmlRegisterSingletonType(testFile("MeetingClient.qml"), "Corvane", 1, 0, "Client");
    qmlRegisterSingletonType(testFile("MockAnalytics.qml"), "Corvane", 1, 0, "Analytics");
    enumerations<testsupport::MockConnection>("Connection");
    enumerations<Meeting>("Meeting");
    enumerations<Session>("Session");
    enumerations<RemoteControlManager>("RemoteControlManager");
    enumerations<Media>("Media");
    enumerations<DiscoveryManager>("DiscoveryManager");
    avcore::registerQmlTypes();
    corvane::registerWhiteboardQmlTypes();
    qmlRegisterSingletonType<corvane::Utils>("Screen", 1, 0, "Utils", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new corvane::Utils();
    });
}

void Setup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/"));
    // Static because the engine keeps the pointer without owning it.
    static StatesInterceptor interceptor;
    if (scriptedStates())
        engine->setUrlInterceptor(&interceptor);
}

} // namespace meetingtest
