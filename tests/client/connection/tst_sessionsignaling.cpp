// The local participant's signalling against the recording messenger: every outgoing
// message against the JSON it must be, the messenger's parameters, the receiver's
// identification answer, the messenger's events and the incoming subjects as signals,
// and the connect timer.

#include "client/config/SettingsManager.h"
#include "client/connection/Limitations.h"
#include "client/connection/SessionSignaling.h"
#include "client/sessions/Session.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/MessageLog.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/TestMain.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QtTest>

#include <functional>
#include <memory>

using corvane::Session;
using corvane::client::SessionSignaling;
using testsupport::MessageLog;
using testsupport::RecordingMessenger;
using testsupport::SignalJournal;

namespace {

const QString kMeetingId = QStringLiteral("123456");
// Stored as the user token in initTestCase(). It may appear in a teacher's messages, but
// outgoing() searches the log for this exact text, so it has to be a string that no other log line
// would contain by chance.
const QString kToken = QStringLiteral("tok-3f9a-secret");
// Written to config.json as app.flavour, and expected back as "branding" or "flavour" in messages.
// The capital letter matters: receiverAnswer() sends "velmora" and expects a refusal.
const QString kBranding = QStringLiteral("Velmora");

// A participant with the addressee and kind a test gives it.
class TestSession : public Session
{
public:
    // Both members are set after the base constructor has run, so the values given here win over
    // anything the base class put there. The addressee ends up in "to", and the type lets a test
    // tell a lobby participant from a local one.
    TestSession(const QJsonObject &node, const QString &dst, SessionType type)
        : Session(node)
    {
        m_dst = dst;
        m_type = type;
    }
};

// The participants that the operations act on. One set serves the whole run, so a change made by
// one operation would be seen by later rows; outgoing() therefore compares the nodes before and
// after each call.
struct Sessions
{
    Sessions()
    {
        // The setters move the local participant away from the lobby one in nearly every field of
        // the "client-info" record: 1920x1080 against 800x600, rotation 90 against 0, flags true
        // against false. A field read from the wrong place then shows up in the comparison.
        local->setSize(QSize(1920, 1080));
        local->setRotation(90);
        local->setIsAD(true);
        local->setViewAD(true);
        local->setScreenEnabled(true);
        local->setTouchbackControl(true);
        local->setReconnectSupport(true);
        // This status is what separates the teacher from the local participant. With it
        // sendConnect() adds the credentials and sendTeacherInfo() sends; without it the latter
        // logs a refusal, as the first row of refused_data() expects.
        teacher->setTeacherStatus(Session::TeacherStatusActive);
        lobby->setSize(QSize(800, 600));
        // The messages carry the opposite of this flag: a disabled screen becomes "mutedScreen":
        // true in "client-info" and "mute": true in "mute-screen".
        lobby->setScreenEnabled(false);
    }

    // The addressee "admin-receiver" and the node's "receiver" are different values on purpose to
    // the tests: the first is expected in "to", the second, "rx-9", only inside the "client-info"
    // record.
    std::unique_ptr<TestSession> local = std::make_unique<TestSession>(
        QJsonObject{{"uid", "me-1"},
                    {"name", "Ana"},
                    {"deviceType", "desktop"},
                    {"deviceOS", "linux"},
                    {"receiver", "rx-9"},
                    {"velmoraVersion", "2.45.2"}},
        QStringLiteral("admin-receiver"), Session::SessionTypeLocal);
    std::unique_ptr<TestSession> teacher = std::make_unique<TestSession>(
        QJsonObject{{"uid", "t-1"}, {"name", "Teo"}, {"deviceType", "desktop"}, {"deviceOS", "linux"}},
        QStringLiteral("admin-receiver"), Session::SessionTypeLocal);
    // A lobby participant whose node holds a receiver that is not a string.
    std::unique_ptr<TestSession> lobby = std::make_unique<TestSession>(
        QJsonObject{{"uid", "lobby-7"}, {"name", "Lia"}, {"deviceType", "lobby"}, {"receiver", true}},
        QStringLiteral("rx@velmora.example/lobby"), Session::SessionTypeLobby);
};

using Operation = std::function<void(SessionSignaling &, const Sessions &)>;
// Plays the far end through the messenger's own signals.
using Fire = std::function<void(RecordingMessenger *)>;

// Gives objects a text form that can be compared and read in a failure report. QJsonObject keeps
// its keys sorted, so the order in which a test inserts them has no effect: b then a still prints
// as {"a":1,"b":2}.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Records one signal of object, found by name, with its arguments.
std::unique_ptr<QSignalSpy> spyOn(QObject *object, const QByteArray &name)
{
    const QMetaObject *meta = object->metaObject();
    // Starting at methodOffset() limits the search to signals that the object's own class
    // declares, so inherited ones such as destroyed() are not found. The first signal with the
    // name is taken, which means that an overloaded name would be settled by declaration order.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name)
            return std::make_unique<QSignalSpy>(object, QByteArray("2") + method.methodSignature());
    }
    // The callers skip the argument check when they get null. A misspelt signal name is still
    // caught, because they first compare the names in the journal with the expected one.
    return nullptr;
}

// Arguments as comparable text: enumerations as numbers, objects as compact JSON.
QStringList describe(const QList<QVariant> &arguments)
{
    // The custom types are recognised by their metatype ids and unpacked by hand; the remaining
    // types rely on QVariant's own conversion to text, so true becomes "true" and 500 becomes
    // "500".
    QStringList texts;
    for (const QVariant &argument : arguments) {
        if (argument.userType() == qMetaTypeId<SessionSignaling::SignalingError>())
            texts.append(QString::number(argument.value<SessionSignaling::SignalingError>()));
        else if (argument.userType() == qMetaTypeId<SessionSignaling::ConnectionType>())
            texts.append(QString::number(argument.value<SessionSignaling::ConnectionType>()));
        else if (argument.userType() == QMetaType::QJsonObject)
            texts.append(compact(argument.toJsonObject()));
        else if (argument.userType() == qMetaTypeId<QList<QVariantList>>()) {
            // Each field of a user is written with its type name, since the text alone would not
            // tell the number 2 from the string "2". A user c-1 at position 2, maximized, gives
            // [QString:c-1,int:2,bool:true].
            QStringList users;
            for (const QVariantList &user : argument.value<QList<QVariantList>>()) {
                QStringList fields;
                for (const QVariant &field : user)
                    fields.append(QStringLiteral("%1:%2").arg(QString::fromLatin1(field.typeName()), field.toString()));
                users.append(QLatin1Char('[') + fields.join(QLatin1Char(',')) + QLatin1Char(']'));
            }
            texts.append(QLatin1Char('[') + users.join(QLatin1Char(',')) + QLatin1Char(']'));
        } else
            texts.append(argument.toString());
    }
    return texts;
}

} // namespace

// QTest keeps column values in QVariant, which needs these declarations before addColumn() and
// QFETCH can use the two function types. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Fire)

class TestSessionSignaling : public QObject
{
    Q_OBJECT

private:
    configtest::ResourceFolder m_resources;
    // The one messenger that the signalling objects also talk to. Its records outlive a single
    // test, so init() empties them before each row and joined() does so again after the join.
    RecordingMessenger *m_messenger = RecordingMessenger::instance();
    MessageLog m_log;
    // Created in initTestCase(), ahead of the data functions that read the nodes to build the
    // expected messages.
    std::unique_ptr<Sessions> m_sessions;

    // A signalling object that joined kMeetingId, with the records emptied.
    std::unique_ptr<SessionSignaling> joined()
    {
        // The join has to come first, because messages such as "connect" carry the meeting id. It
        // leaves its own traces in the messenger and the log; both are emptied afterwards, so that
        // a test can demand exactly one message or an entirely empty log.
        auto signaling = std::make_unique<SessionSignaling>();
        signaling->connectWithId(kMeetingId);
        m_messenger->reset();
        m_log.clear();
        return signaling;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // QSignalSpy looks up parameter types by name when it is built. Without the registration
        // it could not store the user lists of the presentation signals or the two enumerations,
        // and describe() would have nothing to unpack.
        qRegisterMetaType<QList<QVariantList>>("QList<QVariantList>");
        qRegisterMetaType<SessionSignaling::SignalingError>();
        qRegisterMetaType<SessionSignaling::ConnectionType>();
        // The branding reaches the code under test only through this file, so the expectations
        // with kBranding also prove that app.flavour is read.
        m_resources.placeAsset(QStringLiteral("config.json"),
                               QJsonDocument(QJsonObject{{"app", QJsonObject{{"flavour", kBranding}}}}).toJson());
        m_resources.use();
        // Differs from the session's name "Ana" so that the source of a name can be told:
        // "get-capabilities" must carry this one, while joining the lobby must carry the
        // session's.
        corvane::SettingsManager::instance()->setName(QStringLiteral("Ana at the desk"));
        corvane::SettingsManager::instance()->setUserToken(kToken);
        m_sessions = std::make_unique<Sessions>();
    }

    void init()
    {
        m_messenger->reset();
        m_log.start(true);
    }

    void cleanup() { m_log.stop(); }

    void outgoing_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QJsonObject>("expected");

        const Sessions &s = *m_sessions;
        const QJsonObject localNode = s.local->jsonNode();
        QJsonObject teacherNode = s.teacher->jsonNode();
        // The credentials are added to a copy of the teacher's node. The expected message holds
        // them, while the session's own node must stay without them, which outgoing() checks after
        // the call.
        teacherNode.insert("teacher-credentials", QJsonObject{{"token", kToken}});
        const QJsonObject fromLocal{{"from", "me-1"}, {"to", "admin-receiver"}, {"source", "me-1"}};
        // Builds a message of the local participant from the common fields and then lays the extra
        // ones over them. insert() replaces a key that is already there, so {"to", "all"}
        // overrides "admin-receiver" and {"source", "c-4"} overrides "me-1".
        const auto local = [&fromLocal](const QString &subject, const QJsonObject &more = QJsonObject()) {
            QJsonObject message = fromLocal;
            message.insert("subject", subject);
            for (auto it = more.begin(); it != more.end(); ++it)
                message.insert(it.key(), it.value());
            return message;
        };
        // Some subjects are sent with no "source" key at all. The message is taken by value, so
        // removing the key here leaves the caller's object as it was.
        const auto without = [](QJsonObject message, const QString &key) {
            message.remove(key);
            return message;
        };

        // A row stores the call, not its result: outgoing() runs it later on a freshly joined
        // object. The lambda captures nothing; its parameter s hides the outer s and receives the
        // same sessions when the test runs.
        QTest::newRow("connect") << Operation([](auto &g, auto &s) { g.sendConnect(s.local.get()); })
                                 << local("connect", {{"meetingId", kMeetingId},
                                                      {"branding", kBranding},
                                                      {"body", QJsonObject{{"node", localNode}}}});
        // Spelled out in full because local() would put "me-1" into "from" and "source". Apart
        // from the ids, the difference to the row above is the credentials inside the node.
        QJsonObject teacherConnect{{"subject", "connect"},      {"from", "t-1"},        {"to", "admin-receiver"},
                                   {"source", "t-1"},           {"meetingId", kMeetingId}, {"branding", kBranding},
                                   {"body", QJsonObject{{"node", teacherNode}}}};
        QTest::newRow("connect, teacher") << Operation([](auto &g, auto &s) { g.sendConnect(s.teacher.get()); })
                                          << teacherConnect;
        // Two sources meet in this message: the version and device fields match the session's
        // node, while "name" is the one kept in the settings manager and "branding" comes from the
        // configuration.
        QTest::newRow("get-capabilities")
            << Operation([](auto &g, auto &s) { g.sendGetCapabilities(s.local.get()); })
            << local("get-capabilities", {{"velmoraVersion", "2.45.2"},
                                          {"deviceType", "desktop"},
                                          {"deviceOS", "linux"},
                                          {"branding", kBranding},
                                          {"name", "Ana at the desk"}});
        // Here the token stands directly in the body, unlike in "connect", where it is wrapped in
        // "teacher-credentials" inside the node.
        QTest::newRow("teacher-info") << Operation([](auto &g, auto &s) { g.sendTeacherInfo(s.teacher.get()); })
                                      << QJsonObject{{"subject", "teacher-info"},
                                                     {"from", "t-1"},
                                                     {"to", "admin-receiver"},
                                                     {"source", "t-1"},
                                                     {"body", QJsonObject{{"token", kToken}}}};
        // The complete record, so a missing or an additional key fails the row as well as a wrong
        // value. The size, rotation and switches repeat what the constructor of Sessions set;
        // "teacher" is 0 because no teacher status was given to this participant.
        const QJsonObject localRecord{
            {"uid", "me-1"},          {"name", "Ana"},           {"width", 1920},         {"height", 1080},
            {"rotate", 90},           {"deviceType", "desktop"}, {"deviceOS", "linux"},   {"teacher", 0},
            {"connection-status", -1}, {"receiver", "rx-9"},      {"activeDisplay", true}, {"screenLabel", "screen"},
            {"cameraLabel", "camera"}, {"audioLabel", "audio"},   {"mutedScreen", false},  {"mutedMic", false},
            {"touchback-control", true}, {"reconnect-allow", true}};
        // The record goes to "all" although the session's own addressee is "admin-receiver". The
        // next row shows the exception: a lobby participant's record goes to its own addressee.
        QTest::newRow("client-info") << Operation([](auto &g, auto &s) { g.sendClientInfo(s.local.get()); })
                                     << local("client-info", {{"to", "all"}, {"body", localRecord}});
        // Shows the fallbacks for unusable node values: "receiver" is the boolean true in the node
        // and becomes an empty string, and the absent "deviceOS" does too. The disabled screen
        // appears as "mutedScreen": true.
        const QJsonObject lobbyRecord{
            {"uid", "lobby-7"},       {"name", "Lia"},         {"width", 800},          {"height", 600},
            {"rotate", 0},            {"deviceType", "lobby"}, {"deviceOS", ""},        {"teacher", 0},
            {"connection-status", -1}, {"receiver", ""},        {"activeDisplay", false}, {"screenLabel", "screen"},
            {"cameraLabel", "camera"}, {"audioLabel", "audio"}, {"mutedScreen", true},   {"mutedMic", false},
            {"touchback-control", false}, {"reconnect-allow", false}};
        QTest::newRow("client-info, lobby participant")
            << Operation([](auto &g, auto &s) { g.sendClientInfo(s.lobby.get()); })
            << QJsonObject{{"subject", "client-info"},
                           {"from", "lobby-7"},
                           {"to", "rx@velmora.example/lobby"},
                           {"source", "lobby-7"},
                           {"body", lobbyRecord}};
        // The sender stays in "from", while "source" and the body name the participant to be
        // dropped. Swapping the two arguments would therefore ask for the wrong person's removal.
        QTest::newRow("drop-from-lobby-request")
            << Operation([](auto &g, auto &s) { g.sendDropFromLobbyRequest(s.local.get(), s.lobby.get()); })
            << local("drop-from-lobby-request", {{"source", "lobby-7"}, {"body", QJsonObject{{"uid", "lobby-7"}}}});
        // "mute" is the negation of the screen switch: the local screen is on, so false is sent.
        // This subject has no "source", and like "client-info" it goes to "all" unless the
        // participant is in the lobby.
        QTest::newRow("mute-screen") << Operation([](auto &g, auto &s) { g.sendMuteScreen(s.local.get()); })
                                     << without(local("mute-screen", {{"to", "all"},
                                                                      {"body", QJsonObject{{"uid", "me-1"},
                                                                                           {"mute", false}}}}),
                                                "source");
        QTest::newRow("mute-screen, screen off, lobby")
            << Operation([](auto &g, auto &s) { g.sendMuteScreen(s.lobby.get()); })
            << QJsonObject{{"subject", "mute-screen"},
                           {"from", "lobby-7"},
                           {"to", "rx@velmora.example/lobby"},
                           {"body", QJsonObject{{"uid", "lobby-7"}, {"mute", true}}}};
        QTest::newRow("active-camera") << Operation([](auto &g, auto &s) { g.sendActiveCamera(s.local.get()); })
                                       << local("active-camera", {{"body", QJsonObject{{"onoff", false}}}});
        // The first session supplies the sender and the whole node, the second only its uid as the
        // target.
        QTest::newRow("drawing_cleared")
            << Operation([](auto &g, auto &s) { g.sendWhiteboardCleared(s.local.get(), s.lobby.get()); })
            << without(local("drawing_cleared",
                             {{"to", "all"}, {"body", QJsonObject{{"node", localNode}, {"target", "lobby-7"}}}}),
                       "source");
        // The flag passed is false, yet "activate" is true: with no separate sender the session
        // reports its own state, which Sessions switched on, and the argument is ignored. The next
        // row expects the same when sender and session are one object.
        QTest::newRow("active-display-change, own state")
            << Operation([](auto &g, auto &s) { g.sendChangePresenter(s.local.get(), nullptr, false); })
            << local("active-display-change", {{"target", "me-1"}, {"activate", true}});
        QTest::newRow("active-display-change, sender is the session")
            << Operation([](auto &g, auto &s) { g.sendChangePresenter(s.local.get(), s.local.get(), false); })
            << local("active-display-change", {{"target", "me-1"}, {"activate", true}});
        // With a different sender the roles split: "from" is the one who asks, "source" and
        // "target" are the one concerned, and "activate" now follows the argument. The lobby
        // participant's own display state is off, so true can only come from the call.
        QTest::newRow("active-display-change, for another")
            << Operation([](auto &g, auto &s) { g.sendChangePresenter(s.lobby.get(), s.local.get(), true); })
            << local("active-display-change", {{"source", "lobby-7"}, {"target", "lobby-7"}, {"activate", true}});
        QTest::newRow("active-display-change, removing another")
            << Operation([](auto &g, auto &s) { g.sendChangePresenter(s.teacher.get(), s.local.get(), false); })
            << local("active-display-change", {{"source", "t-1"}, {"target", "t-1"}, {"activate", false}});
        // Both "target" and "dest" repeat the session's addressee, not its uid.
        QTest::newRow("view-active-display")
            << Operation([](auto &g, auto &s) { g.sendViewPresenter(s.local.get()); })
            << local("view-active-display", {{"target", "admin-receiver"}, {"dest", "admin-receiver"}, {"view", true}});
        QTest::newRow("screen-size") << Operation([](auto &g, auto &s) { g.sendScreenSize(s.local.get()); })
                                     << local("screen-size", {{"to", "all"}, {"width", 1920}, {"height", 1080}});
        QTest::newRow("presentation")
            << Operation([](auto &g, auto &s) { g.sendPresentation(s.local.get(), "accept", "p-1", "high"); })
            << local("presentation",
                     {{"body", QJsonObject{{"message", "accept"}, {"presentationId", "p-1"}, {"quality", "high"}}}});
        QTest::newRow("begin-remote-control")
            << Operation([](auto &g, auto &s) { g.sendBeginRemoteControl(s.local.get()); })
            << local("begin-remote-control");
        QTest::newRow("end-remote-control")
            << Operation([](auto &g, auto &s) { g.sendEndRemoteControl(s.local.get()); })
            << local("end-remote-control");
        // The flag comes first and the session second here, the reverse of the other calls. The
        // message has no "source".
        QTest::newRow("presentation-mode")
            << Operation([](auto &g, auto &s) { g.sendPresentationMode(true, s.local.get()); })
            << without(local("presentation-mode", {{"body", QJsonObject{{"success", true}}}}), "source");
        // The four methods share one signature, so pointers to them can sit in a list beside the
        // word that each has to put into the body's "message" field.
        const QList<std::pair<QString, void (SessionSignaling::*)(const Session *, const QString &, const QString &)>>
            grid{{"invite", &SessionSignaling::sendInviteToClient},
                 {"kick", &SessionSignaling::sendKickToClient},
                 {"maximize", &SessionSignaling::sendMaximizeToClient},
                 {"minimize", &SessionSignaling::sendMinimizeToClient}};
        for (const auto &[word, send] : grid) {
            // The init-capture send = send copies the pointer into the operation. A structured
            // binding cannot be captured by its plain name in C++17, and the operation outlives
            // this loop.
            QTest::addRow("presentation, %s", qPrintable(word))
                << Operation([send = send](auto &g, auto &s) { (g.*send)(s.local.get(), "c-4", "p-1"); })
                << local("presentation",
                         {{"source", "c-4"}, {"body", QJsonObject{{"message", word}, {"presentationId", "p-1"}}}});
        }
        // Empty arguments leave their keys out altogether instead of sending empty strings: no
        // "type", no "id", and a body with the action alone.
        QTest::newRow("moderator-preview-screen, action only")
            << Operation([](auto &g, auto &s) { g.sendModeratorPreviewScreen(s.local.get(), "deny", "", "", ""); })
            << local("moderator-preview-screen", {{"body", QJsonObject{{"action", "deny"}}}});
        // With the request id and both body values given, "id" is filled from the last argument
        // and "type" marks the message as a result. The order of the three strings in the call is
        // track, client, request.
        QTest::newRow("moderator-preview-screen, answer")
            << Operation([](auto &g, auto &s) {
                   g.sendModeratorPreviewScreen(s.local.get(), "approve", "trk-2", "c-4", "req-8");
               })
            << local("moderator-preview-screen",
                     {{"type", "result"},
                      {"id", "req-8"},
                      {"body", QJsonObject{{"action", "approve"}, {"track-uuid", "trk-2"}, {"client-uid", "c-4"}}}});
        QTest::newRow("disconnect") << Operation([](auto &g, auto &s) { g.sendDisconnect(s.local.get(), nullptr); })
                                    << local("disconnect", {{"dest", "admin-receiver"}, {"target", "admin-receiver"}});
        QTest::newRow("disconnect, for another")
            << Operation([](auto &g, auto &s) { g.sendDisconnect(s.lobby.get(), s.local.get()); })
            << local("disconnect",
                     {{"source", "lobby-7"}, {"dest", "admin-receiver"}, {"target", "admin-receiver"}});
        // Needs no session, but it does need the join, because "channel" is the meeting id that
        // connectWithId() was given.
        QTest::newRow("local-subscription")
            << Operation([](auto &g, auto &) { g.sendLocalSubscription("me-1"); })
            << QJsonObject{{"subject", "local-subscription"},
                           {"localSubscription",
                            QJsonObject{{"uid", "me-1"}, {"channel", kMeetingId}, {"flavour", kBranding}}}};
    }

    void outgoing()
    {
        QFETCH(Operation, operation);
        QFETCH(QJsonObject, expected);
        // Snapshots taken before the call, to be compared after it. sendConnect() has to put the
        // teacher's token into a message, and doing that on the session's own node would leave the
        // token there for later messages.
        const QJsonObject localNode = m_sessions->local->jsonNode();
        const QJsonObject teacherNode = m_sessions->teacher->jsonNode();
        auto signaling = joined();
        operation(*signaling, *m_sessions);
        // Exactly one message is allowed, so a duplicate fails the row before the content is
        // looked at.
        QCOMPARE(m_messenger->sentValues().size(), 1);
        QCOMPARE(compact(m_messenger->sent().at(0)), compact(expected));
        // The token stays out of the sessions' nodes and out of the log.
        QCOMPARE(m_sessions->local->jsonNode(), localNode);
        QCOMPARE(m_sessions->teacher->jsonNode(), teacherNode);
        QVERIFY(!m_log.contains(kToken));
    }

    // Nothing is sent; the message logged where there is one.
    void refused_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("logged");

        // refused() compares only the end of the logged text, so whatever stands in front of the
        // message does not matter.
        QTest::newRow("teacher-info, not a teacher")
            << Operation([](auto &g, auto &s) { g.sendTeacherInfo(s.local.get()); })
            << "[sendTeacherInfo] session is not a teacher";
        QTest::newRow("presentation-mode") << Operation([](auto &g, auto &) { g.sendPresentationMode(true, nullptr); })
                                           << "Can't send \"presentation-mode\" message as sender is NULL";
        // The lambda copies word, since the row runs long after the loop variable is gone. The
        // same word chooses the method and appears in the expected message, which ties each of the
        // four methods to its own text.
        for (const QString word : {"invite", "kick", "maximize", "minimize"}) {
            QTest::addRow("%s", qPrintable(word)) << Operation([word](auto &g, auto &) {
                if (word == "invite")
                    g.sendInviteToClient(nullptr, "c-4", "p-1");
                else if (word == "kick")
                    g.sendKickToClient(nullptr, "c-4", "p-1");
                else if (word == "maximize")
                    g.sendMaximizeToClient(nullptr, "c-4", "p-1");
                else
                    g.sendMinimizeToClient(nullptr, "c-4", "p-1");
            }) << QStringLiteral("Can't send \"%1\" message as sender is NULL").arg(word);
        }
        QTest::newRow("drop-from-lobby-request, no sender")
            << Operation([](auto &g, auto &s) { g.sendDropFromLobbyRequest(nullptr, s.lobby.get()); })
            << "can't send \"drop-from-lobby-request\" message as from session is NULL";
        QTest::newRow("drop-from-lobby-request, no target")
            << Operation([](auto &g, auto &s) { g.sendDropFromLobbyRequest(s.local.get(), nullptr); })
            << "can't send \"drop-from-lobby-request\" message as target session is NULL";
        QTest::newRow("moderator-preview-screen")
            << Operation([](auto &g, auto &) { g.sendModeratorPreviewScreen(nullptr, "deny", "", "", ""); })
            << "Session is null";
        // Calls that drop a null session without a log line. In "drawing_cleared" the null is the
        // target, and in "active-display-change" and "disconnect" a valid sender is passed along:
        // it does not make up for the missing session.
        const QList<std::pair<const char *, Operation>> silent{
            {"connect", [](auto &g, auto &) { g.sendConnect(nullptr); }},
            {"get-capabilities", [](auto &g, auto &) { g.sendGetCapabilities(nullptr); }},
            {"teacher-info", [](auto &g, auto &) { g.sendTeacherInfo(nullptr); }},
            {"client-info", [](auto &g, auto &) { g.sendClientInfo(nullptr); }},
            {"mute-screen", [](auto &g, auto &) { g.sendMuteScreen(nullptr); }},
            {"active-camera", [](auto &g, auto &) { g.sendActiveCamera(nullptr); }},
            {"drawing_cleared", [](auto &g, auto &s) { g.sendWhiteboardCleared(s.local.get(), nullptr); }},
            {"active-display-change", [](auto &g, auto &s) { g.sendChangePresenter(nullptr, s.local.get(), true); }},
            {"view-active-display", [](auto &g, auto &) { g.sendViewPresenter(nullptr); }},
            {"screen-size", [](auto &g, auto &) { g.sendScreenSize(nullptr); }},
            {"presentation", [](auto &g, auto &) { g.sendPresentation(nullptr, "accept", "p-1", "high"); }},
            {"begin-remote-control", [](auto &g, auto &) { g.sendBeginRemoteControl(nullptr); }},
            {"end-remote-control", [](auto &g, auto &) { g.sendEndRemoteControl(nullptr); }},
            {"disconnect", [](auto &g, auto &s) { g.sendDisconnect(nullptr, s.local.get()); }},
        };
        for (const auto &[subject, operation] : silent)
            QTest::addRow("%s, no session", subject) << operation << QString();
    }

    void refused()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, logged);
        auto signaling = joined();
        operation(*signaling, *m_sessions);
        QCOMPARE(m_messenger->sentValues().size(), 0);
        const QStringList texts = m_log.texts();
        // An empty expectation means that the log must be entirely empty, not merely free of
        // warnings. Otherwise there must be a single entry, so an extra line next to the right one
        // fails as well.
        if (logged.isEmpty())
            QCOMPARE(texts, QStringList());
        else
            QVERIFY2(texts.size() == 1 && texts.at(0).endsWith(logged), qPrintable(texts.join('\n')));
        // A value of -1 means that the timer is not running. A refused "connect" or
        // "get-capabilities" must not start it, or a timeout would later be reported for a message
        // that was never sent.
        QCOMPARE(signaling->connectTimerRemaining(), -1);
    }

    // The messenger refuses the message: five operations say so, none retries.
    void messengerRefuses_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("logged");
        QTest::newRow("presentation")
            << Operation([](auto &g, auto &s) { g.sendPresentation(s.local.get(), "accept", "p-1", "high"); })
            << "Failed to send presentation message.";
        QTest::newRow("presentation-mode")
            << Operation([](auto &g, auto &s) { g.sendPresentationMode(false, s.local.get()); })
            << "Failed to send \"presentation-mode\" message.";
        QTest::newRow("kick") << Operation([](auto &g, auto &s) { g.sendKickToClient(s.local.get(), "c-4", "p-1"); })
                              << "Failed to send \"kick\" presentation message.";
        QTest::newRow("moderator-preview-screen")
            << Operation([](auto &g, auto &s) { g.sendModeratorPreviewScreen(s.local.get(), "deny", "", "", ""); })
            << "Failed to send moderator preview screen message";
        // The counterpart to the rows above: here the failed send must leave no warning, which the
        // empty text stands for.
        QTest::newRow("screen-size, silent")
            << Operation([](auto &g, auto &s) { g.sendScreenSize(s.local.get()); }) << QString();
    }

    void messengerRefuses()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, logged);
        auto signaling = joined();
        // Set after joined(), so the join itself still runs with the messenger's ordinary answer
        // and only the operation meets the refusal.
        m_messenger->setSendResult(false);
        operation(*signaling, *m_sessions);
        // The recorder counts the attempt although it answers false. One entry thus shows both
        // that the message was tried and that it was not sent again.
        QCOMPARE(m_messenger->sentValues().size(), 1);
        // Only warnings are compared here, so other log output does not disturb the row, unlike in
        // refused().
        const QStringList texts = m_log.warnings();
        if (logged.isEmpty())
            QCOMPARE(texts, QStringList());
        else
            QVERIFY2(texts.size() == 1 && texts.at(0).endsWith(logged), qPrintable(texts.join('\n')));
    }

    // The nine parameters from the configuration; "xmppReconnect" is the receiver's
    // permission (off here: no Client, so no reconnection flag).
    void messengerParameters()
    {
        // A precondition for the "xmppReconnect": false expected below. If another test setup
        // granted the permission, this line would fail first and point to the cause.
        QCOMPARE(corvane::client::Limitations::instance()->reconnectAllow(), false);
        SessionSignaling signaling;
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        signaling.connectWithId(kMeetingId);
        QCOMPARE(m_messenger->channel(), kMeetingId);
        QCOMPARE(m_messenger->initializeCalls.size(), 1);
        const QJsonObject parameters = m_messenger->initializeCalls.at(0);
        const corvane::AppConfigurationManager *config = corvane::AppConfigurationManager::instance();
        // The expectation is read from the same configuration object, so the test checks that each
        // value lands under its proper key and not what the value is. The meeting id is absent
        // here: it goes to the messenger as the channel.
        const QJsonObject expected{{"xmppServer", config->xmppHost()},
                                   {"xmppPort", int(config->xmppPort())},
                                   {"xmppNode", config->xmppNode()},
                                   {"xmppPassword", config->xmppPasswd()},
                                   {"xmppDomain", config->xmppDomain()},
                                   {"xmppResource", config->xmppResource()},
                                   {"xmppReconnect", false},
                                   {"apiVersion", config->restVersion()},
                                   {"velmoraVersion", "debug"}};
        QCOMPARE(compact(parameters), compact(expected));
        // QJsonValue holds integers as numbers of type Double, so this asks for a number, as
        // opposed to a port sent as text.
        QVERIFY(parameters.value("xmppPort").isDouble());
        QCOMPARE(errors.count(), 0);
        // The password is handed on, never logged.
        if (!config->xmppPasswd().isEmpty())
            QVERIFY(!m_log.contains(config->xmppPasswd()));
    }

    void initializationRefused()
    {
        SessionSignaling signaling;
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        // The answer has to be set before connectWithId(), which is the call that initialises the
        // messenger.
        m_messenger->setInitializeResult(false);
        signaling.connectWithId(kMeetingId);
        // The refusal is reported while connectWithId() runs: the count is read directly
        // afterwards, without turning the event loop.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(int(errors.at(0).at(0).value<SessionSignaling::SignalingError>()), 11);
    }

    void receiverRequest()
    {
        SessionSignaling signaling;
        QSignalSpy errors(&signaling, &SessionSignaling::connectionError);
        // Asked before any join, so there is no meeting id. The request must end in error 13 and a
        // log entry, and must not reach the messenger, whose list of requests stays empty.
        signaling.requestReceiverJid();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(int(errors.at(0).at(0).value<SessionSignaling::SignalingError>()), 13);
        QCOMPARE(m_messenger->receiverJidRequests, QStringList());
        QVERIFY(m_log.contains("[Signaling] Fatal: Cannot request receiver identification with empty meeting id"));

        // The earlier error leaves the object usable: after a join the same request goes through
        // with the meeting id.
        signaling.connectWithId(kMeetingId);
        signaling.requestReceiverJid();
        QCOMPARE(m_messenger->receiverJidRequests, QStringList{kMeetingId});
        signaling.sendJoinLobby(m_sessions->local.get());
        // The null session adds no call, which is why joinLobbyCalls below holds a single entry:
        // meeting id, branding and the session's name.
        signaling.sendJoinLobby(nullptr);
        signaling.sendExitLobby();
        QCOMPARE(m_messenger->joinLobbyCalls, (QList<QStringList>{{kMeetingId, kBranding, "Ana"}}));
        QCOMPARE(m_messenger->exitLobbyCalls, QStringList{kMeetingId});
        // Still the one error from the request before the join, so neither the later request nor
        // the lobby calls, the null one included, reported anything.
        QCOMPARE(errors.count(), 1);
    }

    void receiverAnswer_data()
    {
        QTest::addColumn<QString>("branding");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QString>("logged");

        // The expected signals as text, in the form that the lambdas of receiverAnswer() write.
        // The order is that of xmppMeetingAvailable: receiver, client, lobby size, uuid. The
        // messenger's signal delivers them in a different order, so a mix-up would be visible.
        const QStringList available{"xmppMeetingAvailable(rx@velmora.example/rx,me@velmora.example/c,2,uuid-5)"};
        const QStringList refused{"connectionError(10)"};
        // A receiver that states no branding is accepted; only a stated one has to match.
        QTest::newRow("empty branding") << "" << 0 << available << QString();
        QTest::newRow("same branding") << kBranding << 0 << available << QString();
        // The comparison is case-sensitive, and the log names both brandings so that the refusal
        // can be understood.
        QTest::newRow("branding in another case")
            << "velmora" << 0 << refused
            << "Error connecting to meeting \"123456\" - Meeting branding is: \"velmora\" - Expected branding is: "
               "\"Velmora\"";
        // Two reasons to refuse at once, the branding and status 1, must still give a single
        // error, with the branding as the logged cause.
        QTest::newRow("another branding, terminated") << "Daveno" << 1 << refused << "Expected branding is:";
        // Statuses 1 to 4 are known refusals: they give error 10, and receiverAnswer() makes sure
        // that the text about an unknown state is absent. Only values outside 0 to 4, tried with 5
        // and -1 below, add it.
        for (int status = 1; status <= 4; ++status)
            QTest::addRow("status %d", status) << kBranding << status << refused << QString();
        QTest::newRow("status 5") << kBranding << 5 << refused << "[Signaling] Unknown state of receiver";
        QTest::newRow("status -1") << "" << -1 << refused << "[Signaling] Unknown state of receiver";
    }

    void receiverAnswer()
    {
        QFETCH(QString, branding);
        QFETCH(int, status);
        QFETCH(QStringList, emitted);
        QFETCH(QString, logged);
        auto signaling = joined();
        QStringList calls;
        connect(signaling.get(), &SessionSignaling::xmppMeetingAvailable, this,
                [&](const QString &jid, const QString &clientJid, int lobbySize, const QString &uuid) {
                    // The two-string arg() fills %1 and %2 in one pass, so a percent sign within
                    // an address is not taken for a place marker. The next calls fill the lowest
                    // marker left: the lobby size goes to %3, then the uuid to %4.
                    calls.append(QStringLiteral("xmppMeetingAvailable(%1,%2,%3,%4)")
                                     .arg(jid, clientJid)
                                     .arg(lobbySize)
                                     .arg(uuid));
                });
        connect(signaling.get(), &SessionSignaling::connectionError, this,
                [&](SessionSignaling::SignalingError code) { calls.append(QStringLiteral("connectionError(%1)").arg(code)); });
        // The answer is played through the messenger's signal and the result is read in the next
        // statement, so the signalling object has to handle it during the emit and not through the
        // event loop.
        Q_EMIT m_messenger->receiverJidReceived(kMeetingId, "uuid-5", branding, "rx@velmora.example/rx", status, 2,
                                                "me@velmora.example/c");
        QCOMPARE(calls, emitted);
        const bool unknown = m_log.contains("[Signaling] Unknown state of receiver");
        // Checked in both directions: the text must be there for 5 and -1, and must be missing for
        // the other rows, including those that expect no particular log entry.
        QCOMPARE(unknown, logged.contains("Unknown state"));
        if (!logged.isEmpty())
            QVERIFY2(m_log.contains(logged), qPrintable(m_log.texts().join('\n')));
        QVERIFY(m_log.contains(QStringLiteral("[Signaling] Request JID response with status %1").arg(status)));
    }

    void messengerEvents_data()
    {
        QTest::addColumn<Fire>("fire");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QStringList>("arguments");
        // The numbers "1" and "0" are the connection types as describe() prints them. They tell
        // the two links apart, although both raise the same signal.
        QTest::newRow("WebSocket up") << Fire([](auto *m) { Q_EMIT m->connectedToWebSocket(); })
                                      << QByteArray("connecting") << QStringList{"1"};
        QTest::newRow("XMPP up") << Fire([](auto *m) { Q_EMIT m->connectedToXMPP(); }) << QByteArray("connecting")
                                 << QStringList{"0"};
        QTest::newRow("local meeting unreachable") << Fire([](auto *m) { Q_EMIT m->connectToLocalMeetingError(); })
                                                   << QByteArray("connectionError") << QStringList{"13"};
        // A direct link ended by a changed certificate waits for the user's word; a refused
        // service link only passes the join on, and is no question yet.
        QTest::newRow("local meeting with a changed certificate")
            << Fire([](auto *m) {
                   // The order matters. On its own, connectToLocalMeetingError gives
                   // connectionError 13, as the row above shows; after a refused certificate it
                   // must give receiverCertificateChanged instead, with the address and both
                   // values kept from the first signal.
                   Q_EMIT m->receiverCertificateRefused("10.0.0.7", "aa01", "bb02");
                   Q_EMIT m->connectToLocalMeetingError();
               })
            << QByteArray("receiverCertificateChanged") << QStringList{"10.0.0.7", "aa01", "bb02"};
        QTest::newRow("service with a changed certificate")
            << Fire([](auto *m) { Q_EMIT m->receiverCertificateRefused("10.0.0.7", "aa01", "bb02"); })
            << QByteArray() << QStringList();
        QTest::newRow("receiver request error") << Fire([](auto *m) { Q_EMIT m->requestReceiverJIDError(); })
                                                << QByteArray("connectionError") << QStringList{"10"};
        QTest::newRow("lobby join error") << Fire([](auto *m) { Q_EMIT m->joinLobbyError(); })
                                          << QByteArray("connectionError") << QStringList{"15"};
        QTest::newRow("lobby exit error") << Fire([](auto *m) { Q_EMIT m->exitLobbyError(); })
                                          << QByteArray("connectionError") << QStringList{"20"};
        QTest::newRow("login failed") << Fire([](auto *m) { Q_EMIT m->loginFail(); })
                                      << QByteArray("connectionError") << QStringList{"11"};
        QTest::newRow("lobby joined") << Fire([](auto *m) { Q_EMIT m->lobbyJoinedReceived("123456"); })
                                      << QByteArray("lobbyJoined") << QStringList{"123456"};
        QTest::newRow("lobby exited") << Fire([](auto *m) { Q_EMIT m->lobbyExitedReceived("123456"); })
                                      << QByteArray("lobbyExited") << QStringList{"123456"};
        QTest::newRow("dropped") << Fire([](auto *m) { Q_EMIT m->droppedFromLobbyReceived("123456", "kick"); })
                                 << QByteArray("lobbyDropped") << QStringList{"123456", "kick"};
        QTest::newRow("meeting error")
            << Fire([](auto *m) { Q_EMIT m->meetingErrorReceived(500, "wait", "busy"); })
            << QByteArray("meetingErrorReceived") << QStringList{"500", "wait", "busy"};
        // Losing either link gives the same signal without arguments, and the rows for
        // reconnecting do likewise, so a listener cannot tell from them which link was concerned.
        QTest::newRow("XMPP down") << Fire([](auto *m) { Q_EMIT m->disconnectedFromXMPP(); })
                                   << QByteArray("disconnected") << QStringList();
        QTest::newRow("WebSocket down") << Fire([](auto *m) { Q_EMIT m->disconnectedFromWebSocket(); })
                                        << QByteArray("disconnected") << QStringList();
        QTest::newRow("XMPP again") << Fire([](auto *m) { Q_EMIT m->reconnectingFromXMPP(); })
                                    << QByteArray("reconnecting") << QStringList();
        QTest::newRow("WebSocket again") << Fire([](auto *m) { Q_EMIT m->reconnectingFromWebSocket(); })
                                         << QByteArray("reconnecting") << QStringList();
        // An empty signal name means that the journal must stay empty, so this row fails if the
        // event ever starts to raise a signal.
        QTest::newRow("user gone: not used") << Fire([](auto *m) { Q_EMIT m->userDisconnected("u2"); })
                                             << QByteArray() << QStringList();
    }

    void messengerEvents()
    {
        QFETCH(Fire, fire);
        QFETCH(QByteArray, signal);
        QFETCH(QStringList, arguments);
        // No join is made: the object must react to the messenger as soon as it has been
        // constructed.
        SessionSignaling signaling;
        SignalJournal journal(&signaling);
        std::unique_ptr<QSignalSpy> spy = signal.isEmpty() ? nullptr : spyOn(&signaling, signal);
        fire(m_messenger);
        // The journal lists the emitted signals by name, so this demands the expected one exactly
        // once and no other beside it. The spy, attached to that single signal, is needed only for
        // the arguments.
        QCOMPARE(journal.names, signal.isEmpty() ? QStringList() : QStringList{QString::fromLatin1(signal)});
        if (spy) {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(describe(spy->at(0)), arguments);
        }
    }

    void incoming_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QStringList>("arguments");

        // For the signals that hand on the complete message: the expected argument is its compact
        // text, so a dropped or changed field fails the row.
        const auto whole = [](const QJsonObject &message) { return QStringList{compact(message)}; };
        const QJsonObject connected{{"subject", "connected_to_velmora"}, {"from", "admin-receiver"}, {"maxUsers", 8}};
        QTest::newRow("local-subscription")
            << QJsonObject{{"subject", "local-subscription"}, {"localSubscription", QJsonObject{{"state", "ok"}}}}
            << QByteArray("websocketConnected") << QStringList{"ok"};
        QTest::newRow("local-subscription without state")
            << QJsonObject{{"subject", "local-subscription"}} << QByteArray("websocketConnected") << QStringList{""};
        QTest::newRow("connected_to_velmora") << connected << QByteArray("connected") << whole(connected);
        QTest::newRow("drawing_cleared")
            << QJsonObject{{"subject", "drawing_cleared"}, {"from", "u2"}, {"body", QJsonObject{{"target", "me-1"}}}}
            << QByteArray("clearWhiteboard") << QStringList{"u2", "me-1"};
        QTest::newRow("connection-refused")
            << QJsonObject{{"subject", "connection-refused"}, {"body", QJsonObject{{"reason", 3}}}}
            << QByteArray("connectionError") << QStringList{"3"};
        // The reason counts only as a JSON number. QJsonValue::toInt() returns its default, 0, for
        // the text "3", and a message without a body ends in 0 as well; in each case the refusal
        // is still reported.
        QTest::newRow("connection-refused, reason as text")
            << QJsonObject{{"subject", "connection-refused"}, {"body", QJsonObject{{"reason", "3"}}}}
            << QByteArray("connectionError") << QStringList{"0"};
        QTest::newRow("connection-refused, no body") << QJsonObject{{"subject", "connection-refused"}}
                                                     << QByteArray("connectionError") << QStringList{"0"};
        // The second user is incomplete on purpose to the test: "position" is missing and
        // "maximized" is text. The expected list shows the defaults, int:0 and bool:false, so a
        // faulty entry is kept in the list and not skipped.
        const QJsonObject presentationBody{
            {"message", "invite"},
            {"presentationId", "p-1"},
            {"quality", "high"},
            {"share-audio", true},
            {"users", QJsonArray{QJsonObject{{"client-uid", "c-1"}, {"position", 2}, {"maximized", true}},
                                 QJsonObject{{"client-uid", "c-2"}, {"maximized", "yes"}}}}};
        const QStringList presentationArguments{
            "admin-receiver", "invite", "p-1", "high", "true",
            "[[QString:c-1,int:2,bool:true],[QString:c-2,int:0,bool:false]]"};
        QTest::newRow("presentation")
            << QJsonObject{{"subject", "presentation"}, {"from", "admin-receiver"}, {"body", presentationBody}}
            << QByteArray("presentationMessage") << presentationArguments;
        // The same body under the other subject must give the same arguments through a different
        // signal, which keeps the two from being confused.
        QTest::newRow("result-presentation")
            << QJsonObject{{"subject", "result-presentation"}, {"from", "admin-receiver"}, {"body", presentationBody}}
            << QByteArray("resultPresentationMessage") << presentationArguments;
        // Absent fields arrive as empty strings, false and an empty list, so a listener has to
        // expect an empty presentation id.
        QTest::newRow("presentation without users")
            << QJsonObject{{"subject", "presentation"}, {"from", "r"}, {"body", QJsonObject{{"message", "kick"}}}}
            << QByteArray("presentationMessage") << QStringList{"r", "kick", "", "", "false", "[]"};
        QTest::newRow("presentation-mode")
            << QJsonObject{{"subject", "presentation-mode"}, {"from", "u2"}, {"body", QJsonObject{{"success", true}}}}
            << QByteArray("presentationModeMessage") << QStringList{"u2", "true"};
        // These subjects are not taken apart: the listener gets the whole object and reads the
        // fields itself. The "id" is there to show that a field besides the subject and the sender
        // survives.
        for (const auto &[subject, signal] : QList<std::pair<QString, QByteArray>>{
                 {"result-capabilities", "capabilitiesReceived"},
                 {"begin-remote-control-response", "beginRemoteControlResponse"},
                 {"end-remote-control-response", "endRemoteControlResponse"},
                 {"remote-control-finished", "remoteControlFinished"},
                 {"moderator-preview-screen", "moderatorPreviewScreen"}}) {
            const QJsonObject message{{"subject", subject}, {"from", "admin-receiver"}, {"id", "x-1"}};
            QTest::addRow("%s", qPrintable(subject)) << message << signal << whole(message);
        }
        QTest::newRow("lobby-user-add")
            << QJsonObject{{"subject", "lobby-user-add"}, {"body", QJsonObject{{"uid", "l-1"}, {"name", "Lia"}}}}
            << QByteArray("lobbyUserAdd") << QStringList{"l-1", "Lia"};
        // A name that is not a string becomes an empty one, and the signal is still raised with
        // the uid.
        QTest::newRow("lobby-user-remove")
            << QJsonObject{{"subject", "lobby-user-remove"}, {"body", QJsonObject{{"uid", "l-1"}, {"name", 4}}}}
            << QByteArray("lobbyUserRemove") << QStringList{"l-1", ""};
        QTest::newRow("preview approved")
            << QJsonObject{{"subject", "receiver-preview-screen"}, {"to", "me-1"}, {"body", QJsonObject{{"action", "approve"}}}}
            << QByteArray("receiverPreviewScreenAction") << QStringList{"me-1", "true"};
        // Only the exact word "approve" counts as consent; a different case yields false, but the
        // action is still reported.
        QTest::newRow("preview, Approve")
            << QJsonObject{{"subject", "receiver-preview-screen"}, {"to", "me-1"}, {"body", QJsonObject{{"action", "Approve"}}}}
            << QByteArray("receiverPreviewScreenAction") << QStringList{"me-1", "false"};
        // Unknown subjects are passed over without a signal, and the match is case-sensitive, as
        // the next row shows with "Presentation".
        QTest::newRow("another dispatcher's subject") << QJsonObject{{"subject", "active-display"}} << QByteArray()
                                                      << QStringList();
        QTest::newRow("subject in another case") << QJsonObject{{"subject", "Presentation"}} << QByteArray()
                                                 << QStringList();
    }

    void incoming()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QByteArray, signal);
        QFETCH(QStringList, arguments);
        SessionSignaling signaling;
        SignalJournal journal(&signaling);
        std::unique_ptr<QSignalSpy> spy = signal.isEmpty() ? nullptr : spyOn(&signaling, signal);
        m_messenger->receive(message);
        QCOMPARE(journal.names, signal.isEmpty() ? QStringList() : QStringList{QString::fromLatin1(signal)});
        if (spy) {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(describe(spy->at(0)), arguments);
        }
    }

    void connectTimer_data()
    {
        // The first operation may start the timer and the second follows at once, well before it
        // can run out. The last column tells whether the timeout must then be reported.
        QTest::addColumn<Operation>("start");
        QTest::addColumn<Operation>("then");
        QTest::addColumn<bool>("fails");
        const Operation connect = [](auto &g, auto &s) { g.sendConnect(s.local.get()); };
        const Operation nothing = [](auto &, auto &) {};
        // Makes an operation that plays an incoming message holding nothing but a subject. The
        // subject is captured by value because the operation is stored in the row, and the
        // messenger is fetched through instance() because an operation only receives the
        // signalling object and the sessions.
        const auto receive = [](const QString &subject) {
            return Operation([subject](auto &, auto &) {
                RecordingMessenger::instance()->receive(QJsonObject{{"subject", subject}});
            });
        };
        QTest::newRow("silence") << connect << nothing << true;
        QTest::newRow("capabilities asked, silence")
            << Operation([](auto &g, auto &s) { g.sendGetCapabilities(s.local.get()); }) << nothing << true;
        QTest::newRow("connected") << connect << receive("connected_to_velmora") << false;
        // A refusal is an answer too, so it stops the timer. Its own connectionError is expected,
        // which is why connectTimer() does not count errors in the rows that must not time out.
        QTest::newRow("refused") << connect << receive("connection-refused") << false;
        QTest::newRow("capabilities") << connect << receive("result-capabilities") << false;
        // "client-info" does not answer the "connect", so the timer runs on and the timeout is
        // still reported.
        QTest::newRow("another answer") << connect << receive("client-info") << true;
        QTest::newRow("logout") << connect << Operation([](auto &g, auto &) { g.logout(); }) << false;
        // A new join drops the wait for the old one; otherwise the old timeout would strike during
        // the new meeting's connection.
        QTest::newRow("new join") << connect << Operation([](auto &g, auto &) { g.connectWithId("654321"); }) << false;
        QTest::newRow("other messages do not start it")
            << Operation([](auto &g, auto &s) {
                   g.sendClientInfo(s.local.get());
                   g.sendDisconnect(s.local.get());
               })
            << nothing << false;
    }

    void connectTimer()
    {
        QFETCH(Operation, start);
        QFETCH(Operation, then);
        QFETCH(bool, fails);
        constexpr int kTimeoutMs = 100;
        auto signaling = joined();
        // Shortens the wait from 10 s to 100 ms. It has to be set before the operation that starts
        // the timer.
        signaling->setConnectTimeout(kTimeoutMs);
        QSignalSpy errors(signaling.get(), &SessionSignaling::connectionError);
        start(*signaling, *m_sessions);
        then(*signaling, *m_sessions);
        if (fails) {
            // The spy was attached before the timer started, so the signal cannot be missed. Error
            // 15 alone would not prove a timeout, because a failed lobby join gives it as well;
            // the log entry settles it.
            QVERIFY(errors.wait(testsupport::kEventTimeoutMs));
            QCOMPARE(errors.count(), 1);
            QCOMPARE(int(errors.at(0).at(0).value<SessionSignaling::SignalingError>()), 15);
            QVERIFY(m_log.contains("Connection to meeting Timeout..."));
        } else {
            // Asks the timer directly instead of waiting to see whether an error turns up, so
            // these rows cost no time.
            QCOMPARE(signaling->connectTimerRemaining(), -1);
        }
    }

    // A second "connect" starts the 10 s anew.
    void connectTimerRestarts()
    {
        auto signaling = joined();
        signaling->sendConnect(m_sessions->local.get());
        // Right after the start nearly the full 10000 ms must remain, which also confirms that the
        // default and not a shortened timeout is in use.
        QVERIFY(signaling->connectTimerRemaining() > 9000);
        // A full second gone, so that the restart stands out from a stalled step.
        QTRY_VERIFY_WITH_TIMEOUT(signaling->connectTimerRemaining() < SessionSignaling::kConnectTimeoutMs - 1000,
                                 testsupport::kEventTimeoutMs);
        // Read only after the wait, so it is below 9000. The second "connect" must lift the
        // remaining time again, to nearly 10000. Without a restart the value could only fall, and
        // the comparison with before + 50 would fail.
        const int before = signaling->connectTimerRemaining();
        signaling->sendConnect(m_sessions->local.get());
        QVERIFY(signaling->connectTimerRemaining() > before + 50);
        signaling->logout();
        // joined() emptied the records, so the count covers this test alone: one logout() passes
        // exactly one on to the messenger.
        QCOMPARE(m_messenger->logoutCalls, 1);
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Declared first and therefore destroyed last, so the folder still exists while the test
    // object and the application are torn down.
    QTemporaryDir home;
    // The locations are redirected before anything can read or write settings, which keeps the
    // test away from the user's own files.
    configtest::usePrivateLocations(home.path());
    QCoreApplication app(argc, argv);
    // Qt derives default settings and data paths from these two names, so they are set before the
    // test object exists and before initTestCase() stores a name and a token.
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("session-signalling"));
    // Created after the application, since its members already fetch the shared messenger during
    // construction.
    TestSessionSignaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionsignaling.moc"
