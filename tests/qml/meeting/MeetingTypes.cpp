// QTest's key functions would take the application for a widget one.
#undef QT_WIDGETS_LIB

#include "tests/qml/meeting/MeetingTypes.h"

#include "avcore/KUQTSurfaceItem.h"
#include "client/config/ThemeManager.h"
#include "client/connection/Connection.h"
#include "client/connection/Meeting.h"
#include "client/media/Media.h"
#include "client/network/DiscoveryManager.h"
#include "client/screen/Utils.h"
#include "client/sessions/Session.h"
#include "client/sessions/control/RemoteControlManager.h"
#include "qml/QmlResources.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/qml/QmlTestSetup.h"
#include "whiteboard/canvas/WhiteBoardManager.h"

#include <QCoreApplication>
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

// The mirrors hold the native values.
using RealConnection = corvane::client::Connection;
using RealMeeting = corvane::client::Meeting;
static_assert(int(Connection::Connected) == int(RealConnection::Connected));
static_assert(int(Connection::Disconnecting) == int(RealConnection::Disconnecting));
static_assert(int(Connection::MeetingFull) == int(RealConnection::MeetingFull));
static_assert(int(Connection::LoginAsTeacherNotAllowed) == int(RealConnection::LoginAsTeacherNotAllowed));
static_assert(int(Connection::BadStateOfReceiver) == int(RealConnection::BadStateOfReceiver));
static_assert(int(Connection::BadMeetingId) == int(RealConnection::BadMeetingId));
static_assert(int(Connection::UnknownError) == int(RealConnection::UnknownError));
static_assert(int(Connection::LoginAsTeacherNotSupported) == int(RealConnection::LoginAsTeacherNotSupported));
static_assert(int(Connection::JoinLobbyNotAvailable) == int(RealConnection::JoinLobbyNotAvailable));
static_assert(int(Connection::LoginAsTeacherModeratorModeDisabled)
              == int(RealConnection::LoginAsTeacherModeratorModeDisabled));
static_assert(int(Connection::TeacherInLobbyNotSupportedYet) == int(RealConnection::TeacherInLobbyNotSupportedYet));
static_assert(int(Meeting::MeetingSplitView) == int(RealMeeting::MeetingSplitView));
static_assert(int(Meeting::MeetingVideoPlaying) == int(RealMeeting::MeetingVideoPlaying));
static_assert(int(Meeting::ADChangeWaitingToPresenter) == int(RealMeeting::ADChangeWaitingToPresenter));
static_assert(int(Media::StatusPlaying) == int(corvane::media::Media::StatusPlaying));
static_assert(int(Session::SessionTypeWhiteboard) == int(corvane::Session::SessionTypeWhiteboard));
static_assert(int(Session::SessionTypeGoogleCast) == int(corvane::Session::SessionTypeGoogleCast));
static_assert(int(Session::TeacherStatusActive) == int(corvane::Session::TeacherStatusActive));
static_assert(int(Session::TeacherStatusWaitingConfirmation)
              == int(corvane::Session::TeacherStatusWaitingConfirmation));
static_assert(int(RemoteControlManager::RequestBegin)
              == int(corvane::remotecontrol::RemoteControlManager::RequestBegin));
static_assert(int(RemoteControlManager::ControlConnected)
              == int(corvane::remotecontrol::RemoteControlManager::ControlConnected));
static_assert(int(RemoteControlManager::Issue) == int(corvane::remotecontrol::RemoteControlManager::Issue));
static_assert(int(RemoteControlManager::ButtonActionOpenApps)
              == int(corvane::remotecontrol::RemoteControlManager::ButtonActionOpenApps));
static_assert(int(DiscoveryManager::Validating)
              == int(corvane::client::discovery::DiscoveryManager::Validating));

namespace {

QUrl testFile(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/") + QLatin1String(name));
}

// The application's state machine is the main window's; the views here are driven
// through a States whose flags the tests set.
class StatesInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile && url.toString() == QLatin1String("qrc:/qml/States.qml"))
            return testFile("TestStates.qml");
        return url;
    }
};

template<typename T>
void enumerations(const char *name)
{
    qmlRegisterUncreatableType<T>("Corvane", 1, 0, name, QStringLiteral("an enumeration"));
}

} // namespace

void KeySender::autoRepeatPress(QObject *item, int key, const QString &text)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    if (!quickItem || !quickItem->window())
        return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QCoreApplication::sendEvent(quickItem->window(), &event);
}

void KeySender::keyClick(QObject *window, int key, int modifiers)
{
    if (auto *target = qobject_cast<QWindow *>(window))
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
}

void Setup::applicationAvailable()
{
    // The whiteboard writes its settings and its dump folder under the home.
    static testsupport::PrivateHome home;
    testsupport::QmlTestHelper::instance()->useTheme(QStringLiteral("shipped"));
    corvane::qml::initResources();
    qmlRegisterSingletonType<corvane::theme::ThemeManager>("Corvane", 1, 0, "ThemeManager",
                                                          &corvane::theme::ThemeManager::instanceOfThemeManager);
    qmlRegisterSingletonType(testFile("MeetingClient.qml"), "Corvane", 1, 0, "Client");
    qmlRegisterSingletonType(testFile("MockAnalytics.qml"), "Corvane", 1, 0, "Analytics");
    enumerations<Connection>("Connection");
    enumerations<Meeting>("Meeting");
    enumerations<Session>("Session");
    enumerations<RemoteControlManager>("RemoteControlManager");
    enumerations<Media>("Media");
    enumerations<DiscoveryManager>("DiscoveryManager");
    qmlRegisterSingletonType<KeySender>("MeetingTest", 1, 0, "KeySender",
                                        [](QQmlEngine *, QJSEngine *) -> QObject * { return new KeySender(); });
    avcore::registerQmlTypes();
    corvane::registerWhiteboardQmlTypes();
    qmlRegisterSingletonType<corvane::Utils>("Screen", 1, 0, "Utils", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new corvane::Utils();
    });
}

void Setup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/"));
    static StatesInterceptor interceptor;
    engine->setUrlInterceptor(&interceptor);
}

} // namespace meetingtest
