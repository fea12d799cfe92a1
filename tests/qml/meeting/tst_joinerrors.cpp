/*
 * Loads the whole program once and puts its main window through failing and interrupted joins,
 * reading the outcome from the window's properties and the Connection's status and signals.
 * initTestCase() starts the XMPP server, the receiver on it and then the window, which all tests
 * share; cleanup() brings the connection back to Idle after each test or data row, and
 * cleanupTestCase() takes everything down, the window first. A data row sets how the receiver
 * answers, connectTo() starts the join, and connectionError tells that the dialog can be examined.
 */
#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/shell/Client.h"
#include "client/shell/MainWindow.h"
#include "client/shell/Startup.h"
#include "radov/src/RADov.h"
#include "tests/client/connection/JoinFixture.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/WindowDriver.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/ReceiverCallPeer.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/xmpp/XmppTestFixture.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Join errors as the user meets them: the program's main window (its documents, QML
// types, Client and states, loaded as the program loads them) under the test's X server,
// the join started with the window's Connect button, refused by the scripted receiver on
// the LAN WebSocket or, for the lobby, by the meetings service over XMPP (a private
// prosody with the service played by a component), and the dialog the join form opens
// for the error looked for among what the window shows once it is back on the join
// screen. The LAN receiver listens at 127.0.0.24:8443 (meeting id 2130706456); no other
// test program uses that address.

using corvane::Client;
using corvane::client::Connection;
using testsupport::HttpsStubServer;
using testsupport::kEventTimeoutMs;
using testsupport::ScriptedReceiver;

namespace {

// A LAN meeting id is the IPv4 address read as one number: 127 * 2^24 + 24 = 2130706456.
const QHostAddress kLanAddress(QStringLiteral("127.0.0.24"));
// Typed in by the rows that join through the lobby.
const QString kXmppMeeting = QStringLiteral("123456");
// Stored as the user's token before a join to make it a signed-in teacher's; cleanup() clears it.
const QString kTeacherToken = QStringLiteral("token-of-a-teacher");

// The meetings service's own error, with its code and type.
QString meetingError(int code, const QString &type)
{
    // Only the outer code and type vary: meetingError(500, "wait") starts with <error code='500'
    // type='wait'>, while the inner element keeps its conflict type.
    return QStringLiteral("<error code='%1' type='%2'><meetings ts='1700000000000' type='conflict'>Meeting is full"
                          "</meetings></error>")
        .arg(code)
        .arg(type);
}

} // namespace

// All tests run in one process against one Client and one window, so each has to find the window
// on the join screen with the connection Idle, whatever the test before it did.
class TestJoinErrors : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last, after everything that may still use its folders.
    clienttest::PrivateMachine m_machine;
    HttpsStubServer m_server;
    // The order matters: the receiver is logged in to this server through the service, so it is
    // declared after both and goes before them.
    std::unique_ptr<testsupport::ProsodyServer> m_xmppServer;
    std::unique_ptr<testsupport::XmppComponent> m_service;
    std::unique_ptr<ScriptedReceiver> m_xmppReceiver;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to the engine, so it is valid from loadMainWindow() until m_engine is reset.
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<testsupport::WindowDriver> m_driver;

    // Null while there is no Client, which comes with the main window and goes with the engine.
    Connection *connection() const { return Client::instance() ? Client::instance()->connection() : nullptr; }
    QString appState() const { return m_window->property("appState").toString(); }
    // Read from the window on each call, so that a dialog from an earlier error is not mistaken
    // for the present one. Null when the window has none.
    QObject *dialog() const { return m_window->property("mainModalDialog").value<QObject *>(); }

    // The text of the shown item of that name; empty when none is shown.
    QString shownText(const QString &objectName) const
    {
        QQuickItem *item = m_driver->shown(objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Types the meeting id and a name into the join form and clicks Connect.
    bool connectTo(const QString &meetingId)
    {
        // Both fields have to be shown before either is changed. The texts are set as properties,
        // without key events; only the button gets a real click, and its result is the answer.
        QQuickItem *id = m_driver->shown(QStringLiteral("txtFieldMeetingId"));
        QQuickItem *name = m_driver->shown(QStringLiteral("txtFieldName"));
        if (!id || !name)
            return false;
        id->setProperty("text", meetingId);
        name->setProperty("text", QStringLiteral("Ann"));
        return m_driver->click(QStringLiteral("btnConnect"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The appName given here is the name callNotClosedDialog() expects in the dialog's text.
        QVERIFY(m_machine.setUp(R"({"app": {"appName": "Join Errors Test", "organization": "Velmora Tests",
                                    "flavour": "Velmora", "release": "vanilla", "channel": "alpha",
                                    "versionName": "2.0.0", "buildNumber": "7"}})",
                                {"colors_argb.json", "parameters.json", "texts.json", "images", "featureFlags.json"}));
        corvane::startup::setApplicationNames();
        corvane::startup::initialiseProcess();
        QVERIFY(clienttest::serveStunTurnOnly(m_server));
        testsupport::useTestBackends();
        // An attempt may last as long as the tests wait for an event.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kEventTimeoutMs);

        m_xmppServer = std::make_unique<testsupport::ProsodyServer>(fixture::meetingsServiceOptions());
        m_service = std::make_unique<testsupport::XmppComponent>();
        // The server needs both accounts before anyone logs in: "room" is the receiver's, "ann"
        // the one the Client uses.
        QVERIFY(fixture::startServer(*m_xmppServer, {QStringLiteral("ann"), QStringLiteral("room")}, m_service.get()));
        m_xmppReceiver = std::make_unique<ScriptedReceiver>();
        QVERIFY(m_xmppReceiver->loginXmpp(*m_xmppServer, QStringLiteral("room"), m_service.get()));
        QVERIFY(joinfixture::useServer(*m_xmppServer, QStringLiteral("ann")));

        m_engine = std::make_unique<QQmlApplicationEngine>();
        // QQmlApplicationEngine connects quit to the application's own quit. Cut before the
        // documents load, a Qt.quit() from them cannot end the test run; the check fails if there
        // was no such connection to cut.
        QVERIFY(QObject::disconnect(m_engine.get(), &QQmlEngine::quit, nullptr, nullptr));
        QVERIFY(corvane::startup::loadMainWindow(*m_engine));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_driver = std::make_unique<testsupport::WindowDriver>(m_window);
        // The clicks need a window that is on screen and active, so both states are awaited here
        // once for all tests.
        QVERIFY(QTest::qWaitForWindowExposed(m_window, kEventTimeoutMs));
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window, kEventTimeoutMs));
        QVERIFY(Client::instance());
        // QSignalSpy can only record the argument of connectionError when its type is registered.
        qRegisterMetaType<Connection::SignalingError>();
        // Straight to the join: no question about the streaming quality.
        corvane::SettingsManager::instance()->setAskResolution(false);
    }

    // Runs after each data row as well, failed ones included, so a row that stopped halfway does
    // not leave its token, dialog or meeting to the next.
    void cleanup()
    {
        corvane::SettingsManager::instance()->setUserToken(QString());
        if (QObject *open = dialog())
            QMetaObject::invokeMethod(open, "close");
        // A row that ended in its error is Idle already. This leaves the meeting that
        // connectRightAfterAnEnd() is still in, or the one a failed test left behind, and waits
        // for the end.
        if (connection() && connection()->status() != Connection::Idle) {
            Client::instance()->disconnectFromMeeting();
            QVERIFY(QTest::qWaitFor([&] { return connection()->status() == Connection::Idle; }, kEventTimeoutMs));
        }
    }

    void cleanupTestCase()
    {
        // The engine goes first and has to take the Client with it, which the next line checks.
        // The receiver then goes before the service and the server it is logged in to, and the
        // media library is shut down only when none of them is left.
        m_engine.reset();
        QVERIFY(!Client::instance());
        m_xmppReceiver.reset();
        m_service.reset();
        m_xmppServer.reset();
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
        networkstate::ObserverFactory::setBackendLoader(nullptr);
        testsupport::keepOpenGlDriversLoaded();
    }

    // Every join error the join form answers with a dialog. The meetings service that
    // finds the lobby full leaves the join through Disconnecting (its lobby session
    // closes) before the error is told: the join screen then comes after the dialog, and
    // must not take it away.
    void joinErrorDialog_data()
    {
        QTest::addColumn<bool>("lobby");           // over XMPP, through the meetings service's lobby
        QTest::addColumn<QString>("lobbyError");   // its answer to "join-lobby"
        QTest::addColumn<int>("refuseReason");     // the receiver's "connection-refused", or -1
        QTest::addColumn<bool>("teacher");         // signed in: "get-capabilities" first
        QTest::addColumn<QJsonObject>("capabilities"); // changed in the receiver's (null: removed)
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("positive");
        QTest::addColumn<QString>("button");

        const QString fullTitle = QStringLiteral("Session full");
        const QString fullText = QStringLiteral("Sorry, the maximum number of session participants has been reached. "
                                                "Wait for a space to become available and try again.");
        const QString problemTitle = QStringLiteral("Problem encountered");
        const QString problemText = QStringLiteral("We've encountered a problem with your previous action. Please try "
                                                   "again or contact your system administrator for assistance.");
        const QString oldReceiverText = QStringLiteral("There was a problem trying to connect. Please ensure this app "
                                                       "and the main display are on the latest version.");
        // An empty object changes nothing: the receiver keeps its default capabilities.
        const QJsonObject none;
        const QString ok = QStringLiteral("Ok");

        // The 500 with type wait is what tells a full lobby from other errors: the next row's
        // plain 404 gets the general problem text instead.
        QTest::newRow("lobby full (500, wait)") << true << meetingError(500, QStringLiteral("wait")) << -1 << false
                                                << none << fullTitle << fullText << true << ok;
        QTest::newRow("lobby refused by a plain error")
            << true
            << QStringLiteral("<error type='cancel' code='404'>"
                              "<item-not-found xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>")
            << -1 << false << none << problemTitle << problemText << false << ok;
        // The service reports no error here; the capability alone has to stop the teacher's join.
        QTest::newRow("teacher in a lobby") << true << QString() << -1 << true
                                            << QJsonObject{{"teacherInLobbyAllow", false}}
                                            << QStringLiteral("Unlimited Connections isn't supported yet")
                                            << QStringLiteral("With Unlimited Connections enabled, the session can "
                                                              "only be controlled from the main display..<br/><br/>To "
                                                              "continue, go to the main display and disable Unlimited "
                                                              "Connections in Settings > Session Management.")
                                            << false << ok;
        // The same title and text as for the full lobby, reached through the receiver's refusal.
        QTest::newRow("refused: meeting full (0)")
            << false << QString() << 0 << false << none << fullTitle << fullText << true << ok;
        QTest::newRow("refused: bad pin (1)")
            << false << QString() << 1 << false << none << problemTitle << problemText << false << ok;
        QTest::newRow("refused: duplicated uid (2)")
            << false << QString() << 2 << false << none << problemTitle << problemText << false << ok;
        // Texts are compared exactly: this row and the one for reason 14 expect "OK" on the
        // button, the others "Ok".
        QTest::newRow("refused: teacher not allowed (3)")
            << false << QString() << 3 << false << none << QStringLiteral("There’s been a problem")
            << QStringLiteral("We encountered an issue while trying to connect.<br><br>Please check your internet "
                              "connection and try again.")
            << false << QStringLiteral("OK");
        QTest::newRow("refused: unknown error (14)")
            << false << QString() << 14 << false << none << QStringLiteral("Connection issue")
            << QStringLiteral("An unexpected issue occurred. Please try again and if the issue persists, contact "
                              "your IT admin.")
            << true << QStringLiteral("OK");
        QTest::newRow("refused: moderator mode enabled (17)")
            << false << QString() << 17 << false << none << problemTitle << problemText << false << ok;
        // The teacher rows over the LAN carry -1, so the receiver refuses nothing and the error
        // comes from the capabilities it reports.
        QTest::newRow("teacher: not supported")
            << false << QString() << -1 << true << QJsonObject{{"loginAsTeacherAllow", false}}
            << QStringLiteral("Update required")
            << QStringLiteral("Before you can control a session, you must update the main display to the latest "
                              "version.")
            << false << ok;
        // Here the receiver does support a teacher in moderator mode but has the mode off, so the
        // advice is to turn it on, not to update.
        QTest::newRow("teacher: moderator mode off")
            << false << QString() << -1 << true
            << QJsonObject{{"loginAsTeacherAllow", true}, {"moderatorMode", false}, {"teacherInModeratorAllow", true}}
            << QStringLiteral("Enable Moderator mode")
            << QStringLiteral("Before you can control the session, you must first enable Moderator mode.<br/><br/>Go "
                              "to the main display and turn on Moderator mode in Settings > Session Management, then "
                              "connect again.")
            << true << ok;
        // The null QJsonValue takes teacherInModeratorAllow out of the receiver's answer, as
        // opposed to sending false. With the mode off, the update text gains a second paragraph;
        // the next row has it on and expects the update text alone.
        QTest::newRow("teacher: old receiver, moderator mode off")
            << false << QString() << -1 << true
            << QJsonObject{{"loginAsTeacherAllow", true}, {"moderatorMode", false}, {"teacherInModeratorAllow", QJsonValue()}}
            << QStringLiteral("Failed to connect")
            << oldReceiverText
                + QStringLiteral("<br/><br/>After updating, ensure Moderator mode is enabled in Settings > Session "
                                 "Management, then connect again.")
            << false << ok;
        QTest::newRow("teacher: old receiver, moderator mode on")
            << false << QString() << -1 << true
            << QJsonObject{{"loginAsTeacherAllow", true}, {"moderatorMode", true}, {"teacherInModeratorAllow", QJsonValue()}}
            << QStringLiteral("Failed to connect") << oldReceiverText << false << ok;
    }

    void joinErrorDialog()
    {
        QFETCH(bool, lobby);
        QFETCH(QString, lobbyError);
        QFETCH(int, refuseReason);
        QFETCH(bool, teacher);
        QFETCH(QJsonObject, capabilities);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(bool, positive);
        QFETCH(QString, button);
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Join"), kEventTimeoutMs);

        // Lives for one row only: its end frees the address, so the next LAN row can listen on it
        // again. Lobby rows use the shared XMPP receiver instead.
        std::unique_ptr<ScriptedReceiver> lan;
        ScriptedReceiver *receiver = m_xmppReceiver.get();
        if (!lobby) {
            lan = std::make_unique<ScriptedReceiver>();
            QVERIFY(lan->listenOnLan(kLanAddress));
            receiver = lan.get();
        }
        // The XMPP receiver is shared between rows, so its capabilities are first put back to
        // those of a new one; otherwise a false teacherInLobbyAllow would stay for later joins.
        const ScriptedReceiver defaults;
        receiver->capabilities = defaults.capabilities;
        // A null value removes the key, any other replaces or adds it: {"moderatorMode": false}
        // changes that one entry and leaves the rest at the defaults.
        for (auto it = capabilities.constBegin(); it != capabilities.constEnd(); ++it) {
            if (it.value().isNull())
                receiver->capabilities.remove(it.key());
            else
                receiver->capabilities.insert(it.key(), it.value());
        }
        // All three answers are set in each row, also to their neutral values, because the shared
        // receiver still holds those of the row before.
        receiver->lobbySize = lobby ? 1 : 0;
        receiver->joinLobbyError = lobbyError;
        receiver->refuseReason = refuseReason;
        // Set before the click, since it decides whether this join is a teacher's.
        corvane::SettingsManager::instance()->setUserToken(teacher ? kTeacherToken : QString());
        // The spy has to listen before Connect is clicked, or an early error would be missed.
        QSignalSpy errors(connection(), &Connection::connectionError);

        QVERIFY(connectTo(lobby ? kXmppMeeting : ScriptedReceiver::lanMeetingId(kLanAddress)));
        QVERIFY(receiver->waitFor([&] { return !errors.isEmpty(); }));
        // Told exactly once, and only when the connection is Idle again: the status is compared
        // without waiting.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(connection()->status(), Connection::Idle);
        // Back on the join screen, the dialog is there for the user to read.
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Join"), kEventTimeoutMs);
        QVERIFY(m_driver->shown(QStringLiteral("btnConnect")));
        // Looked at only after the join screen is back, so a dialog that the screen's return
        // closed fails here. visible is checked at once, while opened is waited for because
        // opening may take time.
        QVERIFY(dialog());
        QVERIFY2(dialog()->property("visible").toBool(), "the dialog was closed");
        QVERIFY(QTest::qWaitFor([&] { return dialog()->property("opened").toBool(); }, kEventTimeoutMs));
        QCOMPARE(shownText(QStringLiteral("txtMainModalTitle")), title);
        QCOMPARE(shownText(QStringLiteral("txtMainModalMessage")), message);
        // The row's positive flag picks which of the two buttons must carry the text. If the
        // dialog shows the other one, shownText() gives an empty string and the comparison fails.
        const QString accept = positive ? QStringLiteral("btnMainModalPrimary") : QStringLiteral("btnMainModalDestructive");
        QCOMPARE(shownText(accept), button);
        QVERIFY(m_driver->click(accept));
        QVERIFY(QTest::qWaitFor([&] { return !dialog()->property("visible").toBool(); }, kEventTimeoutMs));
        QCOMPARE(appState(), QStringLiteral("Join"));
    }

    // A call's close that the media library holds is told once the join form is back: the
    // user is to restart the program, and the form stays.
    void callNotClosedDialog()
    {
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Join"), kEventTimeoutMs);
        // The signal is emitted by the test itself, so no receiver or join is needed and the
        // connection stays Idle. The dialog has to be there as soon as the emit returns.
        Q_EMIT connection()->connectionError(Connection::CallNotClosed);
        QVERIFY(dialog());
        QVERIFY(QTest::qWaitFor([&] { return dialog()->property("opened").toBool(); }, kEventTimeoutMs));
        QCOMPARE(shownText(QStringLiteral("txtMainModalTitle")), QStringLiteral("Restart needed"));
        QCOMPARE(shownText(QStringLiteral("txtMainModalMessage")),
                 QStringLiteral("The last call could not be closed. Please restart Join Errors Test to join a meeting."));
        QCOMPARE(shownText(QStringLiteral("btnMainModalPrimary")), QStringLiteral("Ok"));
        QVERIFY(m_driver->click(QStringLiteral("btnMainModalPrimary")));
        QVERIFY(QTest::qWaitFor([&] { return !dialog()->property("visible").toBool(); }, kEventTimeoutMs));
        QCOMPARE(appState(), QStringLiteral("Join"));
        QVERIFY(m_driver->shown(QStringLiteral("btnConnect")));
    }

    // The receiver hangs the call up, an end nobody asked for: the receiver hears
    // "disconnect" and "hang-up", the window goes back to the join screen, and Connect,
    // clicked as soon as it shows, joins again.
    void connectRightAfterAnEnd()
    {
        // Takes the same address as the LAN rows, whose receivers are gone by now.
        ScriptedReceiver receiver;
        QVERIFY(receiver.listenOnLan(kLanAddress));
        const QString meetingId = ScriptedReceiver::lanMeetingId(kLanAddress);
        QVERIFY(connectTo(meetingId));
        // The call, the Connected status and the window's Meeting state are each awaited, so the
        // hang-up below hits a meeting that is fully up.
        QVERIFY(receiver.waitForCall());
        QVERIFY(receiver.waitFor([&] { return connection()->status() == Connection::Connected; }));
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Meeting"), kEventTimeoutMs);

        receiver.call()->hangUp();
        // Waits for the button alone and not for Idle, so that the click comes at the first moment
        // a user could make it.
        QVERIFY(receiver.waitFor([&] {
            QQuickItem *button = m_driver->shown(QStringLiteral("btnConnect"));
            return button && button->isEnabled();
        }));
        QElapsedTimer clicked;
        clicked.start();
        // Nothing is typed again: the form has to join with what it still holds.
        QVERIFY(m_driver->click(QStringLiteral("btnConnect")));
        // The first join sent one subscription, so a second one proves that the click started a
        // new join. The time is only logged, not checked.
        QVERIFY(receiver.waitForSubject(QStringLiteral("local-subscription"), 2));
        qInfo() << "The second join's subscription came" << clicked.elapsed() << "ms after the click";
        QVERIFY(receiver.waitFor([&] { return connection()->status() == Connection::Connected; }));
        // Counted over both joins, after the second is Connected: the first end was told once and
        // the new join added no further goodbye.
        QCOMPARE(receiver.messages(QStringLiteral("disconnect")).size(), 1);
        QCOMPARE(receiver.messages(QStringLiteral("hang-up")).size(), 1);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestJoinErrors)
#include "tst_joinerrors.moc"
