/*
 * Lets QML tests drive a real Client while playing the other side of its meeting: messages go in
 * and out through the recording messenger, and a local HTTPS stub answers for the web services.
 * setUpRealClient() has to run first, as it creates the stub and the Client that the Receiver's
 * methods reach through globals. Between tests, leave() ends the meeting and moves the marks from
 * which requests and analytics events are counted.
 */
#include "tests/qml/meeting/MeetingReceiver.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/network/NetworkAccessManager.h"
#include "client/shell/BroadcastManager.h"
#include "client/shell/Client.h"
#include "client/shell/QmlTypes.h"
#include "client/system/SystemManager.h"
#include "client/network/networkstate/ObserverInterface.h"
#include "tests/client/analytics/StoredEvents.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/client/connection/MeetingMessages.h"
#include "tests/client/network/signin/TestTokens.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/Waits.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QQmlEngine>
#include <QTest>

using corvane::Client;
using corvane::Session;
using corvane::client::Connection;

namespace meetingtest {

namespace {

const QString kToken = QStringLiteral("token-of-a-teacher");
// Shared by the stub's route and by checkedMeetings(), which cuts this prefix off to find the
// meeting's id.
const QByteArray kBroadcastRoute = "/broadcast-api/v2/bcast/room/";

// Created in setUpRealClient() and deleted when the application goes; the methods here use it
// without a null check.
testsupport::HttpsStubServer *g_services = nullptr;

Connection *connection()
{
    return Client::instance()->connection();
}


} // namespace

QString Receiver::uid() const
{
    return meetingmessages::kReceiver;
}

QString Receiver::clientUid() const
{
    Session *session = connection()->session();
    return session ? session->uid() : QString();
}

testsupport::RecordingMessenger *Receiver::messenger() const
{
    return testsupport::RecordingMessenger::instance();
}

// The socket has to be reported open before the answer to the subscription can arrive.
void Receiver::subscribe(const QString &state)
{
    Q_EMIT messenger()->connectedToWebSocket();
    messenger()->receive(meetingmessages::subscription(state));
}

// Plays the whole handshake: waits for Connecting, confirms the subscription, answers the
// capabilities, then sends the connected answer. An empty id starts nothing and waits for a join
// the views began. Returns false if the wait times out, the session is missing or the connection
// does not end up Connected.
bool Receiver::join(const QString &meetingId, const QVariantMap &options)
{
    Connection *c = connection();
    if (c->status() == Connection::Idle && !meetingId.isEmpty())
        c->connectWithID(meetingId);
    // A join the views started reaches the connection once the web services answered.
    if (!QTest::qWaitFor([c] { return c->status() == Connection::Connecting; }, testsupport::kEventTimeoutMs))
        return false;
    subscribe(QStringLiteral("ok"));
    if (!c->session() || !meetingmessages::withoutCall(c->session()))
        return false;
    // Answered just when the client asked, as the real receiver's reply would follow a request.
    if (messenger()->sentSubjects().contains(QStringLiteral("get-capabilities"))) {
        // Everything is allowed by default and the options replace single keys: {"moderatorMode":
        // false} leaves the other two true.
        QJsonObject capabilities{{"loginAsTeacherAllow", true}, {"moderatorMode", true}, {"teacherInModeratorAllow", true}};
        const QVariantMap given = options.value(QStringLiteral("capabilities")).toMap();
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            capabilities.insert(it.key(), QJsonValue::fromVariant(it.value()));
        // Inserted last, so that no option can replace the subject.
        capabilities.insert(QStringLiteral("subject"), QStringLiteral("result-capabilities"));
        messenger()->receive(capabilities);
    }
    QJsonArray nodes{meetingmessages::receiverNode()};
    for (const QVariant &node : options.value(QStringLiteral("nodes")).toList())
        nodes.append(QJsonObject::fromVariantMap(node.toMap()));
    messenger()->receive(meetingmessages::connectedAnswer(
        nodes, QJsonObject::fromVariantMap(options.value(QStringLiteral("limitations")).toMap())));
    // Looked up again, since handling the answer may have ended the session.
    if (!c->session())
        return false;
    // With no call to report that it is up, the session's status is set by hand.
    c->session()->setStatus(Session::SessionConnected);
    return c->status() == Connection::Connected;
}

// Returns the client to a known state for the next test. The clean-up runs even if the wait for
// Idle fails; the result tells whether the connection became idle with no join timer left.
bool Receiver::leave()
{
    Connection *c = connection();
    if (c->status() != Connection::Idle) {
        c->disconnectMeeting();
        // The call that would report its end is not there: the session ends as asked.
        if (Session *session = c->session())
            session->setStatus(Session::SessionDisconnected);
    }
    const bool idle = QTest::qWaitFor([c] { return c->status() == Connection::Idle; }, testsupport::kEventTimeoutMs);
    // No join left waiting for the receiver, whose time-out would end a later test's.
    const bool quiet = c->signaling()->connectTimerRemaining() < 0;
    // Cleared after the wait, so that messages sent while leaving do not show up in the next test.
    messenger()->reset();
    m_openedUrls.clear();
    // The stub and the event store keep their earlier entries, so their sizes are remembered
    // instead: after 12 requests, checkedMeetings() starts at index 12.
    m_requestsBefore = g_services->requests().size();
    m_eventsBefore = analyticstest::storedEvents().size();
    setBroadcastAvailable(false);
    setInternet(false);
    return idle && quiet;
}

void Receiver::loseLink()
{
    Q_EMIT messenger()->reconnectingFromWebSocket();
}

// Reports the socket open but leaves the subscription unanswered; subscribe() does both.
void Receiver::restoreLink()
{
    Q_EMIT messenger()->connectedToWebSocket();
}

void Receiver::addRemoteSource(const QString &id)
{
    if (Session *session = connection()->session())
        Q_EMIT session->sourceAdded(id);
}

// The cast gives null without a session or for one of another type, and the report is then
// dropped.
void Receiver::reportStats(const QString &kind, const QString &report)
{
    if (auto *session = qobject_cast<corvane::WebRTCSession *>(connection()->session()))
        Q_EMIT session->localReportCompleted(kind, report);
}

void Receiver::startJoin(const QString &meetingId)
{
    connection()->connectWithID(meetingId);
}

void Receiver::setConnectionStatus(int status)
{
    connection()->setStatus(Connection::Status(status));
}

// Goes through the observer's signal, as a real change of network would; an unchanged state emits
// nothing.
void Receiver::setInternet(bool internet)
{
    auto *system = corvane::SystemManager::instance();
    if (system->internet() == internet)
        return;
    if (auto *observer = system->findChild<networkstate::ObserverInterface *>())
        Q_EMIT observer->inetConnectionChanged(internet);
}

void Receiver::setBroadcastAvailable(bool available)
{
    g_services->setRoutes(
        {{.method = "GET", .path = kBroadcastRoute, .answers = {{.status = available ? 200 : 404}}, .prefix = true}});
}

// Lists ids in order of arrival, repeats included. What follows the route is cut at the next
// slash, so "m-1/state" gives "m-1".
QStringList Receiver::checkedMeetings()
{
    QStringList ids;
    const QList<testsupport::HttpsStubServer::Request> requests = g_services->requests().mid(m_requestsBefore);
    for (const testsupport::HttpsStubServer::Request &request : requests) {
        if (request.path.startsWith(kBroadcastRoute))
            ids.append(QString::fromLatin1(request.path.mid(kBroadcastRoute.size()).split('/').value(0)));
    }
    return ids;
}

QStringList Receiver::analyticsEvents() const
{
    QStringList names;
    for (const analyticstest::StoredEvent &event : analyticstest::storedEvents().mid(m_eventsBefore))
        names.append(event.name());
    return names;
}

// QDesktopServices calls this by name for http and https links, so they are recorded and no
// browser opens.
void Receiver::openUrl(const QUrl &url)
{
    m_openedUrls.append(url.toString());
}

Receiver *Receiver::instance()
{
    static Receiver *receiver = new Receiver();
    return receiver;
}

// Named from the receiver's side: what it sends, the client receives, with the receiver's uid as
// the sender.
void Receiver::send(const QVariantMap &message)
{
    messenger()->receiveFrom(meetingmessages::kReceiver, QJsonObject::fromVariantMap(message));
}

QStringList Receiver::sentSubjects() const
{
    return messenger()->sentSubjects();
}

QVariantMap Receiver::lastSent(const QString &subject) const
{
    return messenger()->lastSent(subject).toVariantMap();
}

QVariantList Receiver::sent() const
{
    QVariantList messages;
    for (const QJsonObject &message : messenger()->sent())
        messages.append(message.toVariantMap());
    return messages;
}

void Receiver::clearSent()
{
    messenger()->takeSent();
}

void Receiver::setSessionStatus(int status)
{
    if (Session *session = connection()->session())
        session->setStatus(Session::SessionStatus(status));
}

void Receiver::signIn()
{
    using signintest::kUser;
    // Stored first, so that whatever the account data sets off already finds the token.
    corvane::SettingsManager::instance()->setUserToken(kToken);
    Client::instance()->setOAuthData(kUser.value("email").toString(), kUser.value("name").toString(),
                                     kUser.value("avatar_url").toString(), kUser.value("user_id").toString());
}

void Receiver::signOut()
{
    Client::instance()->removeOAuthUser();
}

void setUpRealClient()
{
    configtest::openMachineStore();
    // The web services the Client asks (the broadcast check, the STUN/TURN servers,
    // discovery, updates, sign-in): a join goes on without them.
    g_services = new testsupport::HttpsStubServer();
    if (!g_services->start({.status = 404}))
        qFatal("The web services' stub did not start");
    clienttest::trustTestAuthority();
    // The hosts must point at the stub before the Client exists, or its first requests would go
    // elsewhere.
    auto *config = corvane::AppConfigurationManager::instance();
    for (const QString &key : {corvane::BroadcastManager::API_HOST_SETTING, QStringLiteral("rest/stunturnhost"),
                               QStringLiteral("rest/discoveryhost"), QStringLiteral("rest/updatehost"),
                               QStringLiteral("rest/authhost")})
        config->writeSettingForKey(key, g_services->url(QString()));
    corvane::client::AnalyticsManager::instance();

    Receiver *receiver = Receiver::instance();
    for (const QString &scheme : {QStringLiteral("https"), QStringLiteral("http")})
        QDesktopServices::setUrlHandler(scheme, receiver, "openUrl");
    new Client();
    // Before the application goes, and after the last engine.
    qAddPostRoutine([] {
        // The Client goes before the stub it sends its requests to.
        delete Client::instance();
        delete g_services;
        g_services = nullptr;
    });
    // What the Client did while it started is no test's.
    receiver->leave();
    corvane::startup::registerQmlTypes();
    qmlRegisterSingletonType<Receiver>("MeetingTest", 1, 0, "Receiver", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // Without C++ ownership an engine would delete the shared Receiver on its way out, while
        // later engines and the URL handlers still use it.
        QQmlEngine::setObjectOwnership(Receiver::instance(), QQmlEngine::CppOwnership);
        return Receiver::instance();
    });
}

} // namespace meetingtest
