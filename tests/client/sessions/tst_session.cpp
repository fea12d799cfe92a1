// One participant's session: reading its node, the status transition table, the
// setters' node write-backs and signals, closing with its video sources, presenter
// viewing, source look-ups, the whiteboard relay and the QML type.

#include "avcore/KUQTSurfaceItem.h"
#include "avcore/QTVideoSource.h"
#include "avcore/VideoDataFrame.h"
#include "client/sessions/Session.h"
#include "radov/src/TrackConfig.h"
#include "tests/support/MessageLog.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/SignalJournal.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/PenModel.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <functional>
#include <memory>

using corvane::Session;
using testsupport::MessageLog;
using testsupport::SignalJournal;

namespace {

// A session with a way to put it in any status and to fill its sources, as the session
// kinds do, and that records the presenter track calls of viewPresenter.
class TestSession : public Session
{
public:
    using Session::Session;

    // Writes the status field directly, past setStatus, so there is no table check, no signal and
    // no write to the node. The transition tests need this: a session can start in a status such
    // as 5 or 6 while its node is still empty, and whatever turns up later comes from the call
    // under test.
    void forceStatus(int status) { m_status = SessionStatus(status); }
    // Stores the bare pointer; the tests keep ownership of the source. closeConnected goes further
    // and deletes one source after adding it, with the session still alive.
    void addSource(const QString &label, avcore::QTVideoSource *source) { m_sources.insert(label, source); }

    // Borrowed list that both overrides below append to without a null check, so it has to be set
    // before anything that reaches a presenter track, as viewPresenter() does right after creating
    // its session.
    QStringList *trackCalls = nullptr;

    // Formats the bool as a number, so true becomes "screen:1" and false "screen:0". The base
    // method is not called, which keeps its "Unimplemented code." warning out of the log.
    void enableScreenPresenterTrack(const bool &enabled) override
    {
        trackCalls->append(QStringLiteral("screen:%1").arg(enabled));
    }
    // Appends to the same list as the screen override, which lets a test compare the order of the
    // two calls and not just whether they happened.
    void enableCameraPresenterTrack(const bool &enabled) override
    {
        trackCalls->append(QStringLiteral("camera:%1").arg(enabled));
    }
};

// Reads the session through its getters into a map whose keys match the expected maps of
// update_data(). Enums are turned into int on both sides so that the QVariants compare as plain
// numbers. A new key has to be added here and in the defaults there; one present only in the
// expected map reads as an invalid QVariant and fails.
QVariantMap fields(const Session &session)
{
    return {
        {"uid", session.uid()},
        {"name", session.name()},
        {"type", int(session.type())},
        {"os", int(session.os())},
        {"status", int(session.status())},
        {"localConnection", session.localConnection()},
        {"webSocket", session.webSocket()},
        {"reconnectSupport", session.reconnectSupport()},
        {"size", session.size()},
        {"rotation", session.rotation()},
        {"splitView", session.splitView()},
        {"screenEnabled", session.screenEnabled()},
        {"outputEnabled", session.outputEnabled()},
        {"camEnabled", session.camEnabled()},
        {"inputEnabled", session.inputEnabled()},
        {"touchbackControl", session.touchbackControl()},
        {"isAD", session.isAD()},
        {"viewAD", session.viewAD()},
        {"teacherStatus", int(session.teacherStatus())},
        {"screenLabel", session.screenLabel()},
        {"cameraLabel", session.cameraLabel()},
        {"audioLabel", session.audioLabel()},
    };
}

// A literal that does not parse gives an empty object and no error, so a typing mistake in a row
// shows up as missing keys and not as a parse failure.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Takes an int so that numbers outside the enum can be asked for as well, such as 7 or -2.
QString statusText(int status)
{
    return Session::statusToString(Session::SessionStatus(status));
}

// The refusal of one status change, as logged.
QString refusal(int from, int to)
{
    // The wording has to match the logged text letter for letter. Both names are filled in by one
    // arg() call: refusal(-1, 7) gives a first name of "Session Idle" and, since 7 has no text, a
    // pair of quotes with nothing between them.
    return QStringLiteral("Changing from \"%1\" to \"%2\" is not allow").arg(statusText(from), statusText(to));
}

// A frame with a size but no pixels: the data pointer is null. That is enough for the closing
// tests, which look only at the frame size the item reports, for instance 4 by 2 for frame(4, 2).
std::shared_ptr<avcore::VideoDataFrame> frame(int width, int height)
{
    return std::make_shared<avcore::VideoDataFrame>(static_cast<uint8_t *>(nullptr), width, width, height,
                                                    avcore::I420, 0, false);
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus "_data". The tests share no session, so they can run alone or in another order; what
// they do share is the private home and the QML registration done in initTestCase().
class TestSessionSuite : public QObject
{
    Q_OBJECT

    // The canvases keep their settings and dump folder in a home of the test's own.
    testsupport::PrivateHome m_home;

private Q_SLOTS:
    // Runs once before the other slots. qmlType() depends on it, because its "import Corvane 1.0"
    // can be resolved only after the registration.
    void initTestCase() { corvane::registerSessionQmlTypes(); }

    // Builds a row for each pair of a real status and a target, except equal pairs: 8 statuses
    // times 11 targets less 8 equal ones gives 80 rows, 25 of them allowed. A change to the
    // transition rules has to be made in this table too.
    void transitions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("allowed");

        // The table the receiver and every client follow.
        const QMap<int, QList<int>> table{
            {-1, {1, 2, 3, 4}}, {0, {-1}},   {1, {2, 3, 5, 6}}, {2, {3, 5, 6}},
            {3, {-1, 0}},       {4, {-1, 1, 2, 3, 5}}, {5, {0, 1, 2, 3}}, {6, {0, 3}},
        };
        // The start runs over the eight real statuses only, as they are the keys of the table.
        for (int from = -1; from <= 6; ++from) {
            // Numbers outside the statuses are refused from every status, Connecting too.
            for (int to : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 42, -2}) {
                // Setting the current status again is neither allowed nor refused: it does nothing
                // and logs nothing. As a row it would count as refused and wait for a warning that
                // does not come. sameStatusDoesNothing() covers these pairs.
                if (to == from)
                    continue;
                // The row name is formatted from the numbers, so a failure reads like "4 -> 0".
                // The expectation is a plain look-up: 4 -> 2 is allowed because the list of 4
                // holds 2, while 4 -> 0 is refused because 0 is missing from it.
                QTest::addRow("%d -> %d", from, to) << from << to << table.value(from).contains(to);
            }
        }
    }

    // Forces the start status, makes one setStatus call and then checks its four effects together:
    // the status, the signal, the node and the log. An allowed change shows in the first three and
    // logs no warning; a refused one leaves those three alone and warns once.
    void transitions()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, allowed);

        // Built without a node, so jsonNode() starts empty and a "connection-status" found there
        // later can only come from the setStatus call below.
        TestSession session;
        session.forceStatus(from);
        SignalJournal journal(&session);
        MessageLog log;
        log.start();
        session.setStatus(Session::SessionStatus(to));
        log.stop();

        QCOMPARE(int(session.status()), allowed ? to : from);
        QCOMPARE(journal.names, allowed ? QStringList{"statusChanged"} : QStringList());
        // A key that is absent from a QJsonObject reads as Undefined, not Null. A refused change
        // must therefore leave no "connection-status" at all, and an allowed one must store the
        // status as a number.
        QCOMPARE(session.jsonNode().value(QStringLiteral("connection-status")),
                 allowed ? QJsonValue(to) : QJsonValue(QJsonValue::Undefined));
        const QStringList warnings = log.warnings();
        if (allowed) {
            QCOMPARE(warnings, QStringList());
        } else {
            QCOMPARE(warnings.size(), 1);
            // The warning has to open with the setter's signature and close with the refusal text.
            // Only the two ends are matched, so what stands between them is left open. A change to
            // the parameter type of setStatus changes the opening too.
            QVERIFY2(warnings.first().startsWith(QStringLiteral("void corvane::Session::setStatus(const SessionStatus &)")),
                     qPrintable(warnings.first()));
            QVERIFY2(warnings.first().endsWith(refusal(from, to)), qPrintable(warnings.first()));
        }
    }

    // Complements the transition table, which leaves equal pairs out. The no-op holds for all
    // eight statuses and includes the node: the status is not written there even though the key is
    // missing.
    void sameStatusDoesNothing()
    {
        for (int status = -1; status <= 6; ++status) {
            TestSession session;
            session.forceStatus(status);
            SignalJournal journal(&session);
            MessageLog log;
            log.start();
            session.setStatus(Session::SessionStatus(status));
            log.stop();
            QCOMPARE(journal.names, QStringList());
            QCOMPARE(log.texts(), QStringList());
            QVERIFY(session.jsonNode().isEmpty());
        }
    }

    // These texts are what the refusal warnings are made of. A number outside the statuses yields
    // a blank text, and since a null and an empty QString compare equal, either would pass here.
    void statusTexts()
    {
        QCOMPARE(statusText(-1), QStringLiteral("Session Idle"));
        QCOMPARE(statusText(4), QStringLiteral("Session Initialized"));
        QCOMPARE(statusText(6), QStringLiteral("Session Closed"));
        QCOMPARE(statusText(7), QString());
        QCOMPARE(statusText(-2), QString());
    }

    // A row holds the node to read, the getter values after it, the signals in the order they
    // come, and the tail of the refusal warning. A blank tail means that no warning is expected.
    void update_data()
    {
        QTest::addColumn<QJsonObject>("node");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("signalNames");
        QTest::addColumn<QString>("refused");

        // What the getters return once an empty node has been read. Screen and input are on here,
        // although a session that has read no node has both muted: reading a node without
        // "mutedScreen" and "mutedMic" unmutes them, and the rows below expect no
        // screenEnabledChanged or inputEnabledChanged for it.
        const QVariantMap defaults{
            {"uid", "No UID"},
            {"name", "No name found"},
            {"type", int(Session::SessionTypeUnkown)},
            {"os", int(Session::SessionOSUnknown)},
            {"status", int(Session::SessionIdle)},
            {"localConnection", false},
            {"webSocket", false},
            {"reconnectSupport", false},
            {"size", QSize(0, 0)},
            {"rotation", 0},
            {"splitView", false},
            {"screenEnabled", true},
            {"outputEnabled", false},
            {"camEnabled", false},
            {"inputEnabled", true},
            {"touchbackControl", false},
            {"isAD", false},
            {"viewAD", false},
            {"teacherStatus", 0},
            {"screenLabel", "screen"},
            {"cameraLabel", "camera"},
            {"audioLabel", "audio"},
        };
        // Returns a copy of the defaults with some values replaced, so a row spells out just what
        // differs from them and cannot disturb the next one. The reference capture is fine because
        // the lambda is not used after this function returns.
        const auto with = [&defaults](const QVariantMap &changes) {
            QVariantMap map = defaults;
            for (auto change = changes.begin(); change != changes.end(); ++change)
                map.insert(change.key(), change.value());
            return map;
        };

        // Without "connection-status" the node asks for Disconnected, which Idle refuses.
        QTest::newRow("empty node") << QJsonObject() << defaults << QStringList{"nameChanged", "sizeChanged"}
                                    << refusal(-1, 0);
        // The muted keys work the other way round from the getters: "mutedScreen" true gives
        // screenEnabled false, and "mutedMic" does the same to inputEnabled. Three values change
        // without a signal in the list: screen, input and touchback control. The status comes
        // last, so a listener to statusChanged already finds the rest of the node read. Output and
        // camera stay off.
        QTest::newRow("every key")
            << json(R"({"uid":"c1","name":"Ann","deviceType":"desktop","deviceOS":"linux","localConnection":true,
                       "webSocket":true,"width":1920,"height":1080,"rotate":90,"mutedScreen":true,
                       "presentation":true,"mutedMic":true,"touchback-control":true,"reconnect-allow":true,
                       "activeDisplay":true,"viewingActiveDisplay":true,"teacher":3,"connection-status":2,
                       "audioLabel":"a1","screenLabel":"s1","cameraLabel":"k1"})")
            << with({{"uid", "c1"},
                     {"name", "Ann"},
                     {"type", int(Session::SessionTypeDesktop)},
                     {"os", int(Session::SessionOSLinux)},
                     {"status", int(Session::SessionConnected)},
                     {"localConnection", true},
                     {"webSocket", true},
                     {"reconnectSupport", true},
                     {"size", QSize(1920, 1080)},
                     {"rotation", 90},
                     {"splitView", true},
                     {"screenEnabled", false},
                     {"inputEnabled", false},
                     {"touchbackControl", true},
                     {"isAD", true},
                     {"viewAD", true},
                     {"teacherStatus", 3},
                     {"screenLabel", "s1"},
                     {"cameraLabel", "k1"},
                     {"audioLabel", "a1"}})
            << QStringList{"nameChanged",    "sizeChanged", "rotationChanged",      "splitViewChanged",
                           "reconnectSupportChanged", "isADChanged", "viewADChanged", "teacherStatusChanged",
                           "statusChanged"}
            << QString();
        // Missing or ill-typed keys never fail: defaults, false and 0.
        QTest::newRow("ill-typed keys")
            << json(R"({"uid":5,"name":["Ann"],"deviceType":"Desktop","deviceOS":"Linux","localConnection":"true",
                       "width":"1920","height":true,"rotate":"90","mutedScreen":1,"mutedMic":"true",
                       "activeDisplay":"true","teacher":"3","connection-status":"2","screenLabel":7,
                       "audioLabel":null})")
            << defaults << QStringList{"nameChanged", "sizeChanged"} << refusal(-1, 0);
        // Fractions are cut toward zero: 1279.9 gives 1279, -90.5 gives -90, 2.7 gives 2 and 1.2
        // gives status 1. A height of 1e300 does not fit an int and becomes 0 without spoiling the
        // width. QJsonValue::toInt() alone would not pass, since it falls back to its default for
        // a number that is not whole.
        QTest::newRow("numbers with fractions or beyond int")
            << json(R"({"name":"Bo","width":1279.9,"height":1e300,"rotate":-90.5,"teacher":2.7,
                       "connection-status":1.2})")
            << with({{"name", "Bo"},
                     {"size", QSize(1279, 0)},
                     {"rotation", -90},
                     {"teacherStatus", 2},
                     {"status", int(Session::SessionConnecting)}})
            << QStringList{"nameChanged", "sizeChanged", "rotationChanged", "teacherStatusChanged", "statusChanged"}
            << QString();
        // The name and the size are taken although the status is refused, so one bad value does
        // not stop the rest of the read. The session stays Idle, yet update() below still expects
        // the node to hold 42.
        QTest::newRow("connection-status outside the statuses")
            << json(R"({"name":"Cy","connection-status":42})") << with({{"name", "Cy"}})
            << QStringList{"nameChanged", "sizeChanged"} << refusal(-1, 42);
        // Idle to Initialized is in the table, so 4 is accepted. Name and size are announced even
        // though the node lacks them, because they move from the fresh session's values to the
        // defaults.
        QTest::newRow("initialized") << json(R"({"connection-status":4})")
                                     << with({{"status", int(Session::SessionInitialized)}})
                                     << QStringList{"nameChanged", "sizeChanged", "statusChanged"} << QString();
    }

    // Starts from a fresh session, which is Idle, and listens before the single update() call so
    // that the complete signal sequence is caught.
    void update()
    {
        QFETCH(QJsonObject, node);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, signalNames);
        QFETCH(QString, refused);

        TestSession session;
        SignalJournal journal(&session);
        MessageLog log;
        log.start();
        session.update(node);
        log.stop();

        const QVariantMap actual = fields(session);
        // Fields are compared one at a time so that a failure names its key, where comparing two
        // whole maps would only say that they differ.
        for (auto field = expected.begin(); field != expected.end(); ++field)
            QVERIFY2(actual.value(field.key()) == field.value(), qPrintable(field.key()));
        // Compares the order as well as the names. Moving a setter within Session::update breaks
        // this even when the final values are right.
        QCOMPARE(journal.names, signalNames);
        QCOMPARE(journal.count(QStringLiteral("statusChanged")) <= 1, true);
        const QStringList warnings = log.warnings();
        // With no refusal expected, not a single warning may appear, and that includes the row
        // with ill-typed numbers turned into fractions or zeros when its status is accepted.
        if (refused.isEmpty()) {
            QCOMPARE(warnings, QStringList());
        } else {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().endsWith(refused), qPrintable(warnings.first()));
        }
        // The node is the one given, whatever the setters wrote back or refused.
        QCOMPARE(session.jsonNode(), node);
    }

    // The constructor reads the node as update() does and goes from Idle straight to Connected,
    // which the table allows. Nothing can be connected to the session that early, so the getters
    // and the kept node are what is checked.
    void constructedFromNode()
    {
        const QJsonObject node = json(R"({"uid":"c2","name":"Di","connection-status":2})");
        TestSession session(node);
        QCOMPARE(session.uid(), QStringLiteral("c2"));
        QCOMPARE(session.status(), Session::SessionConnected);
        QCOMPARE(session.jsonNode(), node);
    }

    // Neither node has a "connection-status", so both reads ask for Disconnected and Idle refuses
    // it. That is why no statusChanged appears in the journal, and the size stays 0 by 0 both
    // times.
    void updateAgain()
    {
        TestSession session(json(R"({"uid":"c1","name":"Ann","deviceType":"desktop","deviceOS":"osx"})"));
        // Both are switched on before the journal exists, so their own signals are not recorded
        // and the second read has something to switch off.
        session.setOutputEnabled(true);
        session.setCamEnabled(true);
        SignalJournal journal(&session);

        session.update(json(R"({"uid":"c9","name":"Ann","deviceType":"mobile","deviceOS":"ios"})"));

        QCOMPARE(session.uid(), QStringLiteral("c9"));
        QCOMPARE(session.type(), Session::SessionTypeMobile);
        QCOMPARE(session.os(), Session::SessionOSiOS);
        // Same name, new uid, kind and system: nothing announced; output and camera off
        // whatever they were, silently.
        QCOMPARE(journal.names, QStringList());
        QVERIFY(!session.outputEnabled());
        QVERIFY(!session.camEnabled());
    }

    // The column is a QJsonValue and not a string, so that a number and a missing key can be rows
    // beside the proper names.
    void kinds_data()
    {
        QTest::addColumn<QJsonValue>("deviceType");
        QTest::addColumn<int>("type");

        QTest::newRow("webapp") << QJsonValue("webapp") << int(Session::SessionTypeWebApp);
        QTest::newRow("desktop") << QJsonValue("desktop") << int(Session::SessionTypeDesktop);
        QTest::newRow("mobile") << QJsonValue("mobile") << int(Session::SessionTypeMobile);
        QTest::newRow("airplay") << QJsonValue("airplay") << int(Session::SessionTypeAirplay);
        QTest::newRow("googleCast") << QJsonValue("googleCast") << int(Session::SessionTypeGoogleCast);
        QTest::newRow("whiteboard") << QJsonValue("whiteboard") << int(Session::SessionTypeWhiteboard);
        QTest::newRow("miracast") << QJsonValue("miracast") << int(Session::SessionTypeMiracast);
        QTest::newRow("lobby") << QJsonValue("lobby") << int(Session::SessionTypeLobby);
        // From this row on the result is the unknown kind. Names are compared exactly, so a
        // different letter case is enough to miss, as with "googlecast" against "googleCast".
        QTest::newRow("Desktop") << QJsonValue("Desktop") << int(Session::SessionTypeUnkown);
        QTest::newRow("googlecast") << QJsonValue("googlecast") << int(Session::SessionTypeUnkown);
        QTest::newRow("local") << QJsonValue("local") << int(Session::SessionTypeUnkown);
        QTest::newRow("number") << QJsonValue(1) << int(Session::SessionTypeUnkown);
        // Undefined stands for a node without the key at all; kinds() then leaves the node empty.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << int(Session::SessionTypeUnkown);
    }

    void kinds()
    {
        QFETCH(QJsonValue, deviceType);
        QFETCH(int, type);
        QJsonObject node;
        if (!deviceType.isUndefined())
            node.insert(QStringLiteral("deviceType"), deviceType);
        // The look-up is static and works on a bare node, so no session is needed and nothing is
        // announced or logged back to one.
        QCOMPARE(int(Session::getSessionType(node)), type);
    }

    // The names are exact here as well: "osx" is the one spelling known for that system, "macos"
    // is not, and a capital letter makes "Windows" unknown.
    void systems_data()
    {
        QTest::addColumn<QString>("deviceOS");
        QTest::addColumn<int>("os");

        QTest::newRow("windows") << "windows" << int(Session::SessionOSWindows);
        QTest::newRow("osx") << "osx" << int(Session::SessionOSosX);
        QTest::newRow("ios") << "ios" << int(Session::SessionOSiOS);
        QTest::newRow("android") << "android" << int(Session::SessionOSAndroid);
        QTest::newRow("linux") << "linux" << int(Session::SessionOSLinux);
        QTest::newRow("macos") << "macos" << int(Session::SessionOSUnknown);
        QTest::newRow("Windows") << "Windows" << int(Session::SessionOSUnknown);
        QTest::newRow("empty") << "" << int(Session::SessionOSUnknown);
    }

    void systems()
    {
        QFETCH(QString, deviceOS);
        QFETCH(int, os);
        QCOMPARE(int(Session::getSessionOS(QJsonObject{{QStringLiteral("deviceOS"), deviceOS}})), os);
    }

    // A row names a lambda in the map of setters() and says what one call must do. The written
    // column lists just the node keys that the call adds or changes, not the whole node. A blank
    // signal or log column means that the call emits or logs none.
    void setters_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<QJsonObject>("written");
        QTest::addColumn<QString>("signalName");
        QTest::addColumn<QString>("logged");

        // An empty object in the written column means that the node must come out exactly as it
        // went in.
        const QJsonObject none;
        // The name is a key that update() reads, yet its setter does not write it back;
        // setRotation behaves the same way. After such a call the getter and jsonNode() can
        // differ.
        QTest::newRow("setName") << "setName" << false << none << "nameChanged" << "";
        QTest::newRow("setSize") << "setSize" << false << json(R"({"width":640,"height":480})") << "sizeChanged"
                                 << "";
        QTest::newRow("setRotation") << "setRotation" << false << none << "rotationChanged" << "";
        QTest::newRow("setReconnectSupport") << "setReconnectSupport" << false << json(R"({"reconnect-allow":true})")
                                             << "reconnectSupportChanged" << "Session::setReconnectSupport: true";
        QTest::newRow("setIsAD") << "setIsAD" << false << json(R"({"activeDisplay":true})") << "isADChanged"
                                 << "void corvane::Session::setIsAD(bool) true";
        QTest::newRow("setViewAD") << "setViewAD" << false << json(R"({"viewingActiveDisplay":true})")
                                   << "viewADChanged" << "void corvane::Session::setViewAD(bool) true";
        QTest::newRow("setTeacherStatus") << "setTeacherStatus" << false << json(R"({"teacher":3})")
                                          << "teacherStatusChanged" << "";
        // A change of selection is silent: no signal, no node key and no log text.
        // setOutputVolume, the last row, is the other setter with three blanks.
        QTest::newRow("setSelected") << "setSelected" << false << none << "" << "";
        // The node read leaves screen and microphone on.
        QTest::newRow("setScreenEnabled") << "setScreenEnabled" << false << json(R"({"mutedScreen":true})")
                                          << "screenEnabledChanged"
                                          << "void corvane::Session::setScreenEnabled(const bool &) false";
        // The node key has another name than the property: split view is stored as "presentation".
        QTest::newRow("setSplitView") << "setSplitView" << false << json(R"({"presentation":true})")
                                      << "splitViewChanged" << "";
        QTest::newRow("setSplitViewShareAudio") << "setSplitViewShareAudio" << false << none
                                                << "splitViewShareAudioChanged" << "";
        QTest::newRow("setOutputEnabled") << "setOutputEnabled" << false << none << "outputEnabledChanged"
                                          << "virtual void corvane::Session::setOutputEnabled(const bool &) true";
        QTest::newRow("setCamEnabled") << "setCamEnabled" << false << none << "camEnabledChanged"
                                       << "virtual void corvane::Session::setCamEnabled(const bool &) true";
        // The value is stored inverted, as for the screen: switching the input off writes
        // "mutedMic" true.
        QTest::newRow("setInputEnabled") << "setInputEnabled" << false << json(R"({"mutedMic":true})")
                                         << "inputEnabledChanged"
                                         << "virtual void corvane::Session::setInputEnabled(const bool &) false";
        QTest::newRow("setTouchbackControl") << "setTouchbackControl" << false
                                             << json(R"({"touchback-control":true})") << "touchbackControlChanged"
                                             << "";
        QTest::newRow("setInvitationStatus") << "setInvitationStatus" << false << none << "invitationStatusChanged"
                                             << "";
        QTest::newRow("setPositionInPresentation") << "setPositionInPresentation" << false
                                                   << json(R"({"position":2})") << "positionInPresentationChanged"
                                                   << "";
        QTest::newRow("setIsMaximized") << "setIsMaximized" << false << json(R"({"maximized":true})")
                                        << "isMaximizedChanged" << "";
        // Approved while not presenting: the node says the screen is not the active one.
        QTest::newRow("setIsScreenApproved, not presenter") << "setIsScreenApproved" << false
                                                            << json(R"({"activeDisplay":false})")
                                                            << "isScreenApprovedChanged" << "";
        // Here setIsAD(true) has already put "activeDisplay" true into the node, so the row checks
        // that the approval does not turn it back to false. The row before it covers the other
        // value.
        QTest::newRow("setIsScreenApproved, presenter") << "setIsScreenApproved" << true
                                                        << json(R"({"activeDisplay":true})")
                                                        << "isScreenApprovedChanged" << "";
        QTest::newRow("setOutputVolume") << "setOutputVolume" << false << none << "" << "";
    }

    // Calls the row's setter twice with the same value. The first call must make exactly the
    // listed changes, the second none. The lambdas hold the values, so one that equals what the
    // prepared session already has would make the first half fail.
    void setters()
    {
        QFETCH(QString, setter);
        QFETCH(bool, presenter);
        QFETCH(QJsonObject, written);
        QFETCH(QString, signalName);
        QFETCH(QString, logged);

        // Each setter with a value the fresh session does not hold.
        const QMap<QString, std::function<void(Session &)>> setters{
            {"setName", [](Session &s) { s.setName(QStringLiteral("Ann")); }},
            {"setSize", [](Session &s) { s.setSize(QSize(640, 480)); }},
            {"setRotation", [](Session &s) { s.setRotation(90); }},
            {"setReconnectSupport", [](Session &s) { s.setReconnectSupport(true); }},
            {"setIsAD", [](Session &s) { s.setIsAD(true); }},
            {"setViewAD", [](Session &s) { s.setViewAD(true); }},
            {"setTeacherStatus", [](Session &s) { s.setTeacherStatus(Session::TeacherStatusActive); }},
            {"setSelected", [](Session &s) { s.setSelected(true); }},
            {"setScreenEnabled", [](Session &s) { s.setScreenEnabled(false); }},
            {"setSplitView", [](Session &s) { s.setSplitView(true); }},
            {"setSplitViewShareAudio", [](Session &s) { s.setSplitViewShareAudio(true); }},
            {"setOutputEnabled", [](Session &s) { s.setOutputEnabled(true); }},
            {"setCamEnabled", [](Session &s) { s.setCamEnabled(true); }},
            {"setInputEnabled", [](Session &s) { s.setInputEnabled(false); }},
            {"setTouchbackControl", [](Session &s) { s.setTouchbackControl(true); }},
            {"setInvitationStatus", [](Session &s) { s.setInvitationStatus(Session::InvitationSelfInvited); }},
            {"setPositionInPresentation", [](Session &s) { s.setPositionInPresentation(2); }},
            {"setIsMaximized", [](Session &s) { s.setIsMaximized(true); }},
            {"setIsScreenApproved", [](Session &s) { s.setIsScreenApproved(true); }},
            {"setOutputVolume", [](Session &s) { s.setOutputVolume(0.25f); }},
        };

        // Reading a node switches screen and microphone on, which makes the calls with false in
        // the map real changes. In a session built without a node both would already be off and
        // those setters would do nothing.
        TestSession session(json(R"({"uid":"c1","name":"Bo","connection-status":2})"));
        // Done before the node is copied and before the journal and the log start, so the signal,
        // the node key and the debug text of this step do not count against the row.
        if (presenter)
            session.setIsAD(true);
        QJsonObject before = session.jsonNode();
        SignalJournal journal(&session);
        MessageLog log;
        log.start();
        // The name has to be in the map: for an unknown one value() returns an empty
        // std::function, and calling that throws std::bad_function_call.
        setters.value(setter)(session);
        log.stop();

        // The row's keys are laid over a copy of the node from before the call and the whole node
        // is compared, so a setter that writes a stray key or drops one fails too. For setSize the
        // copy gains "width" 640 and "height" 480 and keeps the other keys.
        QJsonObject expectedNode = before;
        for (auto key = written.begin(); key != written.end(); ++key)
            expectedNode.insert(key.key(), key.value());
        QCOMPARE(session.jsonNode(), expectedNode);
        QCOMPARE(journal.names, signalName.isEmpty() ? QStringList() : QStringList{signalName});
        QCOMPARE(log.texts(QtDebugMsg), logged.isEmpty() ? QStringList() : QStringList{logged});

        // The same value again changes and announces nothing; only the reconnection
        // setter logs every call.
        journal.names.clear();
        before = session.jsonNode();
        // The comparison below expects the text of the second call alone, so it relies on start()
        // beginning with an empty log.
        log.start();
        setters.value(setter)(session);
        log.stop();
        QCOMPARE(session.jsonNode(), before);
        QCOMPARE(journal.names, QStringList());
        // setReconnectSupport logs even when the value stays the same, so its text is expected
        // again, while the other setters log nothing for a repeated value.
        QCOMPARE(log.texts(QtDebugMsg),
                 setter == "setReconnectSupport" ? QStringList{logged} : QStringList());
    }

    // The direction that the setters() rows leave out, from muted to on. Starting without a node
    // also shows that the two calls write their two keys, with false, and nothing else.
    void enablingMutedScreenAndMicrophone()
    {
        // A fresh session has both muted.
        TestSession session;
        SignalJournal journal(&session);
        session.setScreenEnabled(true);
        session.setInputEnabled(true);
        QCOMPARE(session.jsonNode(), json(R"({"mutedScreen":false,"mutedMic":false})"));
        QCOMPARE(journal.names, QStringList({"screenEnabledChanged", "inputEnabledChanged"}));
    }

    // The fresh value is already false, so this is a repeated value on the very first call: the
    // text is logged, but neither the node nor the signals show anything.
    void reconnectSupportUnchangedStillLogs()
    {
        TestSession session;
        SignalJournal journal(&session);
        MessageLog log;
        log.start();
        session.setReconnectSupport(false);
        log.stop();
        QCOMPARE(log.texts(QtDebugMsg), QStringList{"Session::setReconnectSupport: false"});
        QCOMPARE(journal.names, QStringList());
        QVERIFY(session.jsonNode().isEmpty());
    }

    // Closing from Connected takes two steps, 2 -> 3 -> 0, and the video sources are flushed
    // between them. A listener to the first signal can still use the picture; one to the second
    // finds it gone.
    void closeConnected()
    {
        TestSession session(json(R"({"uid":"c1","connection-status":2})"));
        avcore::QTVideoSource screen;
        avcore::KUQTSurfaceItem item;
        // The item is attached before the frame is set and ends up showing 4 by 2, the size that
        // the first sample below must still find.
        item.setSource(&screen);
        screen.setFrame(frame(4, 2));
        // On the heap, unlike the screen source, because it has to be deleted while the session
        // still lists it.
        auto *gone = new avcore::QTVideoSource;
        session.addSource(Session::kScreenLabel, &screen);
        session.addSource(Session::kCameraLabel, gone);
        // A source deleted elsewhere is skipped.
        delete gone;

        QList<QPair<int, QSize>> seen;
        SignalJournal journal(&session);
        // The hook takes its samples while the signal is being delivered, inside close(). Reading
        // the same values after close() would show only the final state and lose the order of the
        // steps.
        journal.hook = [&](const QString &) { seen.append({int(session.status()), item.frameSize()}); };
        session.close();

        // Disconnecting with the picture still there, then Disconnected after the flush.
        const QList<QPair<int, QSize>> expected{{int(Session::SessionDisconnecting), QSize(4, 2)},
                                                {int(Session::SessionDisconnected), QSize(0, 0)}};
        QCOMPARE(seen, expected);
        QCOMPARE(journal.names, QStringList({"statusChanged", "statusChanged"}));
        // The flush also detaches the item from its source; clearing the picture alone would not
        // pass.
        QCOMPARE(screen.getRenderItem(), nullptr);
        QCOMPARE(session.jsonNode().value(QStringLiteral("connection-status")), QJsonValue(0));
        // The map stays.
        QCOMPARE(session.getSource(Session::kScreenLabel), &screen);
    }

    // The first close() brings the session to Disconnected, and the source is added only
    // afterwards, so the second close() is the one that has to flush it. A refused status change
    // must not keep close() from releasing the picture.
    void closeDisconnected()
    {
        TestSession session(json(R"({"connection-status":2})"));
        session.close();
        avcore::QTVideoSource screen;
        avcore::KUQTSurfaceItem item;
        item.setSource(&screen);
        screen.setFrame(frame(4, 2));
        session.addSource(Session::kScreenLabel, &screen);

        SignalJournal journal(&session);
        MessageLog log;
        log.start();
        session.close();
        log.stop();

        // One warning and no more, for 0 -> 3. Disconnected set again on a disconnected session
        // would be a no-op and would not warn.
        QCOMPARE(log.warnings().size(), 1);
        QVERIFY(log.warnings().first().endsWith(refusal(0, 3)));
        QCOMPARE(journal.names, QStringList());
        QCOMPARE(session.status(), Session::SessionDisconnected);
        QCOMPARE(item.frameSize(), QSize(0, 0));
        QCOMPARE(screen.getRenderItem(), nullptr);
    }

    // The overrides of TestSession and the journal hook write to one list, which puts track calls
    // and signals in a single order: both tracks are switched before viewADChanged goes out.
    void viewPresenter()
    {
        QStringList calls;
        TestSession session;
        session.trackCalls = &calls;
        SignalJournal journal(&session);
        journal.hook = [&](const QString &name) { calls.append(name); };

        // The first flag says whether to view, the second is for the screen and the third for the
        // camera, so true, true, false gives "screen:1" and "camera:0".
        session.viewPresenter(true, true, false);
        QCOMPARE(calls, QStringList({"screen:1", "camera:0", "viewADChanged"}));
        QCOMPARE(session.jsonNode().value(QStringLiteral("viewingActiveDisplay")), QJsonValue(true));

        calls.clear();
        MessageLog log;
        log.start();
        // The viewing flag is still true, so the call is turned down as a whole. The changed
        // screen and camera flags are not applied: to swap tracks, viewing has to be left first.
        session.viewPresenter(true, false, true);
        log.stop();
        QCOMPARE(calls, QStringList());
        QCOMPARE(log.warnings(),
                 QStringList{"void corvane::Session::viewPresenter(const bool &, const bool &, const bool &) "
                             "Received a change to view/unview presenter with the same state"});

        // Leaving the presenter turns both tracks off, whatever the flags say.
        session.viewPresenter(false, true, true);
        QCOMPARE(calls, QStringList({"screen:0", "camera:0", "viewADChanged"}));
        QVERIFY(!session.viewAD());
    }

    // Uses Session itself, because TestSession overrides the two presenter track methods and would
    // hide their base behaviour.
    void baseMediaOperationsDoNothing()
    {
        Session session;
        const QJsonObject before = session.jsonNode();
        SignalJournal journal(&session);
        MessageLog log;
        log.start();
        session.startPresenter();
        // The single track and the list are separate overloads, and both are called.
        session.enableTrack(radov::TrackConfig(), true);
        session.enableTrack(QList<radov::TrackConfig>(), true);
        session.enableScreenTrack(true, 1);
        session.enableWindowTrack(true, 1);
        session.enableCameraTrack(true);
        session.enableScreenPresenterTrack(true);
        session.enableCameraPresenterTrack(true);
        session.enableAudioTrack(true);
        session.enableAudioLoopBackTrack(true);
        session.mutePlayer(true);
        session.setDownloadPath(QUrl::fromLocalFile(QStringLiteral("/tmp")));
        session.setDownloadName(QStringLiteral("file"));
        session.setCameraDevice(QStringLiteral("cam"));
        session.addExcludedWindow(nullptr);
        session.notifyShapeAdded(nullptr, 1, 1);
        log.stop();

        const QStringList warnings = log.warnings();
        // The sixteen calls above leave thirteen warnings and one debug text, so not each of them
        // reports itself. A base method that starts or stops warning changes this number.
        QCOMPARE(warnings.size(), 13);
        for (const QString &warning : warnings)
            QVERIFY2(warning.startsWith(QStringLiteral("virtual void corvane::Session::"))
                         && warning.endsWith(QStringLiteral(" Unimplemented code.")),
                     qPrintable(warning));
        QCOMPARE(log.texts(QtDebugMsg), QStringList{"setting Camera Device unimplemented for this session"});
        QCOMPARE(journal.names, QStringList());
        QCOMPARE(session.jsonNode(), before);
        // Kept to the end because init() does change the session, from Idle to Initialized, while
        // the checks above need signals and node untouched.
        session.init();
        QCOMPARE(session.status(), Session::SessionInitialized);
    }

    // The label asked for as a null string marks a call without any argument, which getSource()
    // makes in another way. The two failures have different warnings: one for a session with no
    // sources at all, one for a label that is not among them.
    void getSource_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("warning");

        const QString signature = QStringLiteral("virtual QObject *corvane::Session::getSource(const QString &) ");
        QTest::newRow("no sources") << QStringList() << "screen" << false << signature + "No Sources in session.";
        QTest::newRow("found") << QStringList{"screen", "cameraAD"} << "cameraAD" << true << "";
        QTest::newRow("other label") << QStringList{"screen"} << "camera" << false
                                     << signature + "No find the source \"camera\" in session.";
        QTest::newRow("letter case") << QStringList{"screen"} << "Screen" << false
                                     << signature + "No find the source \"Screen\" in session.";
        QTest::newRow("no label asked") << QStringList{"", "screen"} << QString() << true << "";
        QTest::newRow("no label asked, none stored") << QStringList{"screen"} << QString() << false
                                                     << signature + "No find the source \"\" in session.";
    }

    // Fills the session with one source per label, asks for one of them by name through the
    // meta-object system and expects the very same object back, or null and one warning.
    void getSource()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        QFETCH(QString, warning);

        TestSession session;
        // The list keeps the sources alive, since the session gets only raw pointers. Shared
        // pointers are used because a QObject cannot be copied into a list.
        QList<std::shared_ptr<avcore::QTVideoSource>> sources;
        for (const QString &label : labels) {
            sources.append(std::make_shared<avcore::QTVideoSource>());
            session.addSource(label, sources.last().get());
        }
        MessageLog log;
        log.start();
        QObject *source = nullptr;
        // Through the meta-object, as the user interface asks: no argument means no label.
        if (asked.isNull())
            QVERIFY(QMetaObject::invokeMethod(&session, "getSource", Q_RETURN_ARG(QObject *, source)));
        else
            QVERIFY(QMetaObject::invokeMethod(&session, "getSource", Q_RETURN_ARG(QObject *, source),
                                              Q_ARG(QString, asked)));
        log.stop();

        // Labels and sources were appended together, so the index of a label is also that of its
        // source: "cameraAD" in {"screen", "cameraAD"} is at 1. The found flag is tested first
        // because indexOf() gives -1 for a missing label, which at() must not be given.
        QCOMPARE(source, found ? sources.at(labels.indexOf(asked.isNull() ? QString("") : asked)).get() : nullptr);
        QCOMPARE(log.warnings(), warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    // Follows shapes both ways on one session: received ones go to the canvas and are not
    // re-emitted, while drawn ones are re-emitted by the session. Mixing the two up would send a
    // received shape back to the meeting.
    void whiteboardRelay()
    {
        TestSession session;
        QList<const ShapeModel *> added;
        connect(&session, &Session::whiteboardShapeAdded, this,
                [&added](const ShapeModel *shape) { added.append(shape); });
        // A received shape stays the caller's, shown or not.
        const auto stroke = std::make_unique<PenModel>();
        stroke->addPoint(QPointF(1, 1));
        stroke->addPoint(QPointF(20, 30));
        stroke->setCalculatedFrame();
        stroke->setType(VarnixTypes::Pen);

        // No canvas: the received shape is dropped.
        MessageLog log;
        log.start();
        session.whiteboardAddShape(stroke.get());
        log.stop();
        QCOMPARE(log.warnings(),
                 QStringList{"void corvane::Session::whiteboardAddShape(ShapeModel *) No WhiteBoard in WbManager"});
        // The dropped shape is not kept for later either. The single shape counted further down,
        // after the canvas is set, confirms that it was not queued.
        QVERIFY(session.getWbManager()->whiteBoardIsClean());

        // With a canvas: shown and kept, not sent back.
        WhiteboardCanvas canvas;
        // The canvas is declared after the session and is therefore destroyed first, so the
        // session outlives it here as in canvasDeletedFirst().
        session.setWhiteboard(&canvas);
        session.whiteboardAddShape(stroke.get());
        QCOMPARE(canvas.getShapesNumber(), 1);
        QCOMPARE(session.getWbManager()->shapes().size(), 1);
        QCOMPARE(added.count(), 0);

        // Drawn here: re-emitted by the session, to be sent to the meeting.
        auto *local = new PenModel;
        local->addPoint(QPointF(5, 5));
        local->addPoint(QPointF(6, 9));
        local->setCalculatedFrame();
        local->setType(VarnixTypes::Pen);
        canvas.addShape(local, true, true);
        // Compares pointers: the signal has to carry the very shape that was drawn, once, and not
        // a copy of it.
        QCOMPARE(added, QList<const ShapeModel *>{local});

        // Clears both sides. The canvas goes back to no shapes, and the session's whiteboard
        // manager has to report itself clean as well.
        session.whiteboardClear();
        QCOMPARE(canvas.getShapesNumber(), 0);
        QVERIFY(session.getWbManager()->whiteBoardIsClean());
    }

    // The canvas is declared outside the block so that it outlives the session. Destroying the
    // session has to take its shape off the canvas, from 1 to 0, and cut the connections between
    // them.
    void destructionLeavesTheCanvas()
    {
        WhiteboardCanvas canvas;
        {
            TestSession session;
            session.setWhiteboard(&canvas);
            PenModel stroke;
            stroke.addPoint(QPointF(1, 1));
            stroke.addPoint(QPointF(2, 3));
            stroke.setCalculatedFrame();
            session.whiteboardAddShape(&stroke);
            QCOMPARE(canvas.getShapesNumber(), 1);
        }
        QCOMPARE(canvas.getShapesNumber(), 0);
        // Nobody listens any more: adding reaches no deleted relay.
        auto *stroke = new PenModel;
        stroke->addPoint(QPointF(1, 1));
        stroke->addPoint(QPointF(2, 3));
        stroke->setCalculatedFrame();
        canvas.addShape(stroke, true, true);
        // The canvas is still usable on its own after the session has gone: it takes the new shape
        // and counts it.
        QCOMPARE(canvas.getShapesNumber(), 1);
    }

    // The reverse of the test above. The manager must notice that the canvas is gone and return
    // null, not an old pointer. The last call has no check after it; getting through it without a
    // canvas is the test.
    void canvasDeletedFirst()
    {
        TestSession session;
        auto *canvas = new WhiteboardCanvas;
        session.setWhiteboard(canvas);
        delete canvas;
        QCOMPARE(session.getWbManager()->getWhiteBoard(), nullptr);
        session.removeWhiteboard();
    }

    // The type is registered for its enums: QML can read the values by name but cannot create a
    // Session, because the meeting owns them.
    void qmlType()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Corvane 1.0\n"
                          "QtObject { property int active: Session.TeacherStatusActive;"
                          " property int idle: Session.SessionIdle;"
                          " property int whiteboard: Session.SessionTypeWhiteboard }",
                          QUrl());
        // create() hands its object to the caller and returns null on an error, in which case the
        // component's error text is the useful message. The pointer is declared after the engine,
        // so the object is deleted before it.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Numbers and not enum names are compared, which pins the values that QML sees. The same 3
        // and -1 appear as the teacher value and the Idle status in the rows above.
        QCOMPARE(object->property("active").toInt(), 3);
        QCOMPARE(object->property("idle").toInt(), -1);
        QCOMPARE(object->property("whiteboard").toInt(), 5);

        // A second component, as this source is meant to fail. The error has to give the reason
        // registered with the type, not just any failure such as a missing import.
        QQmlComponent creation(&engine);
        creation.setData("import Corvane 1.0\nSession {}", QUrl());
        QVERIFY(creation.isError());
        QVERIFY2(creation.errorString().contains(QStringLiteral("Session is owned by Meeting")),
                 qPrintable(creation.errorString()));
    }
};

// Creates the application object before the suite, and so before its private home and the canvases
// and items of the tests. The moc output is included below because the Q_OBJECT class is defined
// in a .cpp and not in a header.
QTEST_MAIN(TestSessionSuite)
#include "tst_session.moc"
