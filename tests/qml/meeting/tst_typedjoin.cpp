#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/sessions/Session.h"
#include "client/sessions/WebRTCSession.h"
#include "client/shell/Client.h"
#include "client/shell/MainWindow.h"
#include "client/shell/Startup.h"
#include "radov/src/Call.h"
#include "radov/src/RADov.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/Frames.h"
#include "tests/support/qml/WindowDriver.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

// One join as a user makes it: the program's main window (its documents, QML types,
// Client and states, loaded as the program loads them) under the test's X server, the
// meeting id and name typed into the join form, the meeting reached over the LAN
// WebSocket of the scripted receiver, and the meeting left through the navigation bar's
// exit; before it, a Connect clicked right after the receiver's link dropped. The
// receiver listens at 127.0.0.23:8443 (meeting id 2130706455); no other test program
// uses that address.

using corvane::Client;
using corvane::client::Connection;
using testsupport::HttpsStubServer;
using testsupport::kEventTimeoutMs;
using testsupport::ScriptedReceiver;

namespace {

const QHostAddress kReceiverAddress(QStringLiteral("127.0.0.23"));
const QByteArray kRoom = "2130706455"; // the receiver's address as a meeting id
const QString kName = QStringLiteral("Room 23");

QString statusName(int status)
{
    return QLatin1String(QMetaEnum::fromType<Connection::Status>().valueToKey(status));
}

// The window's application states as they change.
class StateLog : public QObject
{
    Q_OBJECT

public:
    explicit StateLog(QObject *window)
        : m_window(window)
    {
        connect(window, SIGNAL(appStateChanged()), this, SLOT(record()));
    }

    QStringList states;

private Q_SLOTS:
    void record() { states << m_window->property("appState").toString(); }

private:
    QObject *m_window;
};

} // namespace

class TestTypedJoin : public QObject
{
    Q_OBJECT

private:
    clienttest::PrivateMachine m_machine;
    HttpsStubServer m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<testsupport::WindowDriver> m_driver;

    Connection *connection() const { return Client::instance() ? Client::instance()->connection() : nullptr; }
    QString appState() const { return m_window->property("appState").toString(); }

    QQuickItem *shown(const QString &objectName) const { return m_driver->shown(objectName); }
    bool click(const QString &objectName) { return m_driver->click(objectName); }
    bool opened(const QString &objectName) const { return m_driver->opened(objectName); }

    // The screens of the main area that are shown, by name.
    QStringList shownScreens() const
    {
        QStringList names;
        auto *panel = m_window->findChild<QQuickItem *>(QStringLiteral("pnlMain"));
        if (!panel)
            return names;
        for (QQuickItem *child : panel->childItems()) {
            if (child->isVisible() && child->objectName().startsWith(QLatin1String("pnlMain")))
                names << child->objectName();
        }
        return names;
    }

    // Types text (Latin-1) into the text field of that name after clicking into its input.
    bool typeInto(const QString &objectName, const QString &text)
    {
        const QString input = objectName + QLatin1String("Input");
        if (!click(input))
            return false;
        QQuickItem *field = shown(input);
        if (!QTest::qWaitFor([&] { return field->hasActiveFocus(); }, kEventTimeoutMs)) {
            qWarning() << "no focus:" << objectName;
            return false;
        }
        for (const QChar character : text)
            QTest::keyClick(m_window, character.toLatin1());
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_machine.setUp(R"({"app": {"appName": "Typed Join Test", "organization": "Velmora Tests",
                                    "flavour": "Velmora", "release": "vanilla", "channel": "alpha",
                                    "versionName": "2.0.0", "buildNumber": "7"}})",
                                {"colors_argb.json", "parameters.json", "texts.json", "images", "featureFlags.json"}));
        // The program's start: names, the process globals and the machine store.
        corvane::startup::setApplicationNames();
        corvane::startup::initialiseProcess();
        QVERIFY(clienttest::serveStunTurnOnly(m_server));
        // The media engine gathers loopback candidates; a loaded machine may take longer
        // than the 500 ms a receiver is given.
        testsupport::useTestBackends();
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kEventTimeoutMs);
        QCOMPARE(ScriptedReceiver::lanMeetingId(kReceiverAddress), QString::fromLatin1(kRoom));

        m_engine = std::make_unique<QQmlApplicationEngine>();
        // The window's quit is watched, not obeyed: the test's event loops go on.
        QVERIFY(QObject::disconnect(m_engine.get(), &QQmlEngine::quit, nullptr, nullptr));
        QVERIFY(corvane::startup::loadMainWindow(*m_engine));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_driver = std::make_unique<testsupport::WindowDriver>(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window, kEventTimeoutMs));
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window, kEventTimeoutMs));
        QVERIFY(Client::instance());
    }

    void cleanupTestCase()
    {
        // A failed case may leave a meeting running: the media engine ends only without calls.
        if (connection() && connection()->status() != Connection::Idle) {
            Client::instance()->disconnectFromMeeting();
            if (!QTest::qWaitFor([&] { return connection()->status() == Connection::Idle; }, kEventTimeoutMs))
                qWarning("The meeting a failed case left did not end; the media engine may not shut down");
        }
        // The engine owns the Client it made.
        m_engine.reset();
        QVERIFY(!Client::instance());
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
        networkstate::ObserverFactory::setBackendLoader(nullptr);
        testsupport::keepOpenGlDriversLoaded();
    }


    void connectRightAfterAnEnd_data()
    {
        QTest::addColumn<bool>("releasedAfterTheEnd");
        QTest::addColumn<int>("clicks");
        QTest::newRow("clicked while the last call closes") << false << 1;
        QTest::newRow("clicked twice while it closes") << false << 2;
        QTest::newRow("pressed while it closes, released once it has closed") << true << 1;
    }

    // The link to the receiver drops: the meeting is left at once and the window shows the
    // join form while the last call still closes (its end held here, as a loaded machine
    // or a silent network holds it). A Connect clicked then joins, whether the button is
    // released before that call has closed or after: the call's end, reported as
    // Disconnected and Idle, neither takes the start screen away under the press nor ends
    // the busy state of the join on its way (held at its broadcast check here). The join
    // is the one of the form's meeting id and name, once however often Connect was
    // clicked.
    void connectRightAfterAnEnd()
    {
        QFETCH(bool, releasedAfterTheEnd);
        QFETCH(int, clicks);
        Client::instance()->settings()->setAskResolution(false);
        const HttpsStubServer::Route stunTurnRoute{
            .method = "GET",
            .path = clienttest::kStunTurnRoute,
            .answers = {{.status = 200, .body = clienttest::stunTurnCredentials()}}};
        // The last meeting's call, whose end the test holds (shared with the session's hook,
        // which may outlive this function).
        const auto closing = std::make_shared<QSharedPointer<radov::Call>>();
        const auto restore = qScopeGuard([&] {
            if (*closing && (*closing)->state() != radov::Call::Disconnected)
                radov::RADov::instance()->destroyCall(*closing);
            if (connection()->status() != Connection::Idle)
                Client::instance()->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(statusName(connection()->status()), statusName(Connection::Idle),
                                      kEventTimeoutMs);
            m_server.release();
            QVERIFY(m_server.setRoutes({stunTurnRoute}));
            Client::instance()->settings()->setAskResolution(true);
            shown(QStringLiteral("txtFieldMeetingId"))->setProperty("text", QString());
            shown(QStringLiteral("txtFieldName"))->setProperty("text", QString());
            QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Join"), kEventTimeoutMs);
        });
        auto last = std::make_unique<ScriptedReceiver>();
        QVERIFY(last->listenOnLan(kReceiverAddress));
        QQuickItem *idField = shown(QStringLiteral("txtFieldMeetingId"));
        QQuickItem *nameField = shown(QStringLiteral("txtFieldName"));
        QVERIFY(idField && nameField);
        idField->setProperty("text", QString::fromLatin1(kRoom));
        nameField->setProperty("text", kName);
        QVERIFY(click(QStringLiteral("btnConnect")));
        QVERIFY(last->waitForCall());
        QTRY_COMPARE_WITH_TIMEOUT(statusName(connection()->status()), statusName(Connection::Connected),
                                  kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Meeting"), kEventTimeoutMs);

        // The last call's end is held until the test lets the library end it.
        auto *lastSession = qobject_cast<corvane::WebRTCSession *>(connection()->session());
        QVERIFY(lastSession);
        corvane::WebRTCSession::CallHooks hooks;
        hooks.create = [lastSession](const QUuid &id) { return radov::RADov::instance()->createCall(id, lastSession); };
        hooks.destroy = [closing](const QSharedPointer<radov::Call> &call) { *closing = call; };
        lastSession->setCallHooks(hooks);
        const auto endTheLastCall = [&] {
            radov::RADov::instance()->destroyCall(*closing);
            return QTest::qWaitFor([&] { return (*closing)->state() == radov::Call::Disconnected; }, kEventTimeoutMs);
        };
        // The next join waits at its broadcast check until the test answers it.
        QVERIFY(m_server.setRoutes({stunTurnRoute,
                                    {.method = "GET",
                                     .path = clienttest::broadcastRoute(kRoom),
                                     .answers = {{.status = 404, .hang = true}}}}));
        const auto checksAsked = [&] {
            const QList<HttpsStubServer::Request> requests = m_server.requests();
            return std::count_if(requests.begin(), requests.end(), [](const HttpsStubServer::Request &request) {
                return request.path == clienttest::broadcastRoute(kRoom);
            });
        };
        const auto checks = checksAsked();

        last->stop();
        QVERIFY(QTest::qWaitFor([&] { return appState() == QLatin1String("Join"); }, kEventTimeoutMs));
        QCOMPARE(connection()->status(), Connection::Idle);
        QVERIFY(*closing);
        QVERIFY((*closing)->state() != radov::Call::Disconnected);
        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kReceiverAddress));
        StateLog log(m_window);

        QObject *form = m_window->findChild<QObject *>(QStringLiteral("frmMeetingCredentials"));
        QVERIFY(form);
        QVERIFY(testsupport::waitForPreparedFrame(m_window));
        QQuickItem *button = shown(QStringLiteral("btnConnect"));
        QVERIFY(button);
        const QPoint middle = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, middle);
        if (releasedAfterTheEnd) {
            QVERIFY(endTheLastCall());
            QTRY_VERIFY_WITH_TIMEOUT(!connection()->session(), kEventTimeoutMs);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, middle);
        QVERIFY2(form->property("busy").toBool(), "the click started no join");
        for (int click = 1; click < clicks; ++click)
            QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, middle);
        QVERIFY(QTest::qWaitFor([&] { return checksAsked() == checks + clicks; }, kEventTimeoutMs));
        if (!releasedAfterTheEnd) {
            QVERIFY(endTheLastCall());
            QTRY_VERIFY_WITH_TIMEOUT(!connection()->session(), kEventTimeoutMs);
            QCOMPARE(statusName(connection()->status()), statusName(Connection::Idle));
            QVERIFY2(form->property("busy").toBool(), "the join on its way looks ended");
        }
        // The start screen stayed through the last call's end.
        QCOMPARE(log.states, QStringList());
        QCOMPARE(shownScreens(), QStringList{"pnlMainStart"});

        QCOMPARE(m_server.release(), clicks);
        QVERIFY(receiver.waitForSubject(QStringLiteral("connect")));
        QCOMPARE(receiver.messages(QStringLiteral("connect")).first().value("meetingId").toString(),
                 QString::fromLatin1(kRoom));
        QCOMPARE(receiver.messages(QStringLiteral("connect")).first().value("body")["node"]["name"].toString(), kName);
        QTRY_COMPARE_WITH_TIMEOUT(statusName(connection()->status()), statusName(Connection::Connected),
                                  kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Meeting"), kEventTimeoutMs);
        QVERIFY(!form->property("busy").toBool());
        // One join, however often Connect was clicked on its way.
        QCOMPARE(receiver.messages(QStringLiteral("local-subscription")).size(), 1);
        QCOMPARE(receiver.messages(QStringLiteral("connect")).size(), 1);

        Client::instance()->disconnectFromMeeting();
        QVERIFY(receiver.waitForSubject(QStringLiteral("disconnect")));
        QTRY_COMPARE_WITH_TIMEOUT(statusName(connection()->status()), statusName(Connection::Idle), kEventTimeoutMs);
    }

    // The window opens in Join. The id and the name typed into the form and Return in
    // the name field ask for the streaming quality (the first join), whose confirmation
    // joins: the receiver's subscription, "connect" with the typed id, the call, and the
    // meeting screen once the connection is Connected. The navigation bar's exit asks
    // first; its exit button leaves: "disconnect", the link closed, Idle, and the window
    // back in Join. Closing the window there ends the program.
    void typedJoin()
    {
        QCOMPARE(appState(), QStringLiteral("Join"));
        QCOMPARE(shownScreens(), QStringList{"pnlMainStart"});
        QCOMPARE(connection()->status(), Connection::Idle);

        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kReceiverAddress));
        StateLog log(m_window);

        QVERIFY(typeInto(QStringLiteral("txtFieldMeetingId"), QString::fromLatin1(kRoom)));
        QVERIFY(typeInto(QStringLiteral("txtFieldName"), kName));
        QCOMPARE(shown(QStringLiteral("txtFieldMeetingId"))->property("text").toString(), QString::fromLatin1(kRoom));
        QCOMPARE(shown(QStringLiteral("txtFieldName"))->property("text").toString(), kName);
        QTest::keyClick(m_window, Qt::Key_Return);
        QVERIFY(opened(QStringLiteral("dlgQuality")));
        QVERIFY(click(QStringLiteral("btnQualityConfirm")));

        QVERIFY(receiver.waitForSubject(QStringLiteral("local-subscription")));
        QVERIFY(receiver.waitForSubject(QStringLiteral("connect")));
        QCOMPARE(receiver.messages(QStringLiteral("connect")).first().value("meetingId").toString(),
                 QString::fromLatin1(kRoom));
        QVERIFY(receiver.waitForCall());
        QTRY_COMPARE_WITH_TIMEOUT(statusName(connection()->status()), statusName(Connection::Connected), kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.call()->connected(), kEventTimeoutMs);
        QCOMPARE(connection()->meetingId(), QString::fromLatin1(kRoom));
        QCOMPARE(Client::instance()->settings()->name(), kName);
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Meeting"), kEventTimeoutMs);
        QCOMPARE(shownScreens(), QStringList{"pnlMainMeeting"});
        // Nobody presents.
        QVERIFY(shown(QStringLiteral("pnlMeetingIdle")));
        QVERIFY(shown(QStringLiteral("pnlLeft")));
        // The annotation overlay's board is the local session's.
        QVERIFY(connection()->session());
        QCOMPARE(connection()->session()->getWbManager()->getWhiteBoard(),
                 m_window->findChild<QObject *>(QStringLiteral("overlayWhiteboard")));

        QVERIFY(click(QStringLiteral("LeftPanelExit")));
        QVERIFY(opened(QStringLiteral("dlgMainModal")));
        QVERIFY(click(QStringLiteral("btnMainModalDestructive")));
        QVERIFY(receiver.waitForSubject(QStringLiteral("disconnect")));
        QVERIFY(receiver.waitForClosedLinks(1));
        QCOMPARE(receiver.meetingSubjects().last(), QStringLiteral("disconnect"));
        QTRY_COMPARE_WITH_TIMEOUT(statusName(connection()->status()), statusName(Connection::Idle), kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Join"), kEventTimeoutMs);
        QCOMPARE(shownScreens(), QStringList{"pnlMainStart"});
        QVERIFY(shown(QStringLiteral("btnConnect")));
        // Between them, while the connection's status is one no state asks for, the group
        // is in no state for a moment.
        log.states.removeAll(QString());
        QCOMPARE(log.states, (QStringList{"Joining", "Meeting", "Disconnecting", "Join"}));

        QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
        QSignalSpy closed(Client::instance(), &Client::closed);
        m_window->close();
        QTRY_COMPARE_WITH_TIMEOUT(quit.size(), 1, kEventTimeoutMs);
        QCOMPARE(closed.size(), 1);
    }
};

QTEST_MAIN(TestTypedJoin)
#include "tst_typedjoin.moc"
