/*
 * Runs the application's life from start to close, and the path from a typed meeting id to a
 * connected meeting. A join by a signed-out user first checks for a broadcast; a signed-in user
 * skips that. Both then load the STUN/TURN servers and connect when these arrive, each step being
 * started by the previous one's signal, with the name and meeting id kept in members meanwhile.
 * Connection status, internet state and sign-in together decide when receiver discovery runs and
 * in which role. The constructor's order matters, since the stored sign-in is restored before the
 * connection and discovery exist.
 */
#include "client/shell/Client.h"

#include "client/analytics/AnalyticsManager.h"
#include "client/analytics/KUAnalyticsEvent.h"
#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/Globals.h"
#include "client/config/JsonFileFeatureFlagsReader.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/network/DiscoveryManager.h"
#include "client/network/DiscoveryService.h"
#include "client/permissions/PermissionsRequesterLinux.h"
#include "client/sessions/LocalCamera.h"
#include "client/shell/CrashReporterController.h"
#include "client/shell/VersionManager.h"
#include "client/system/SystemManager.h"
#include "radov/src/CameraManager.h"
#include "radov/src/RADov.h"
#include "radov/src/VideoSinks.h"

#include <QDebug>
#include <QQmlEngine>
#include <QSysInfo>

#include <memory>

namespace corvane {

namespace {

// Does not own the object. A second Client leaves it alone and does not take over when the first
// one goes; only a Client built after that does.
Client *g_client = nullptr;

using kuanalytics::KUAnalyticsEvent;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Stores value and emits changed when it differs from what field holds.
bool assign(Client *client, QString &field, const QString &value, void (Client::*changed)())
{
    // Stopping at an equal value keeps bindings that write back what they read from signalling in
    // a loop.
    if (field == value)
        return false;
    // Stored before the signal, so that handlers reading the property see the new value.
    field = value;
    Q_EMIT(client->*changed)();
    return true;
}

} // namespace

Client::Client(QObject *parent)
    : QObject(parent)
{
    // Claimed before anything else is built, so that code reached from this constructor already
    // finds this object through instance().
    if (!g_client)
        g_client = this;

    m_featureFlagsManager = new FeatureFlagsManager(
        std::make_unique<JsonFileFeatureFlagsReader>(AppConfigurationManager::instance()->featureFlagFile()), this);
    // The layers below read the program's flags from there, the first Client's.
    if (g_client == this)
        FeatureFlagsManager::setProgramFlags(m_featureFlagsManager);
    // Crash reporting starts with the first Client, that is at the first use of "Client".
    m_crashReporterController = new CrashReporterController(Globals::instance()->logFileName());

    m_config = AppConfigurationManager::instance();
    m_settings = SettingsManager::instance();
    connect(m_settings, &SettingsManager::nameChanged, this, &Client::nameChanged);

    m_system = SystemManager::instance();
    m_system->init();
    m_version = VersionManager::instance();

    connect(m_system, &SystemManager::cameraDevicesChanged, this, &Client::onCameraDevicesChanged);
    connect(m_system, &SystemManager::inputDevicesChanged, this, &Client::onInputDevicesChanged);
    connect(m_system, &SystemManager::newInputDevice, this, &Client::onNewInputDevice);
    connect(m_system, &SystemManager::outputDevicesChanged, this, &Client::onOutputDevicesChanged);
    connect(m_system, &SystemManager::newOutputDevice, this, &Client::onNewOutputDevice);
    connect(m_system, &SystemManager::defaultOutputDeviceChanged, this, &Client::onDefaultOutputDeviceChanged);
    connect(m_system, &SystemManager::systemAudioChanged, this, &Client::onSystemAudioChanged);

    connect(m_version, &VersionManager::downloadSuccess, this, &Client::onUpdateDownloaded);

    connect(&m_credentialsManager, &credentials::CredentialsManager::createSessionFinished, this,
            &Client::onCredentialsCreateSessionFinished);
    connect(&m_credentialsManager, &credentials::CredentialsManager::createSessionError, this,
            &Client::credentialsCreateSessionError);

    // A stored sign-in survives only with a verified token that names the user.
    const QString token = m_settings->userToken();
    if (!token.isEmpty()) {
        // Email, name and user id must all be present; the avatar may be missing. Otherwise the
        // stored token and the saved name are cleared as in a sign-out. Neither outcome starts
        // discovery here, because oAuthUserIdChanged is linked to it only in
        // _initDiscoveryManager.
        const credentials::UserInfo user = m_credentialsManager.parseUserInfo(token);
        if (!user.email.isEmpty() && !user.name.isEmpty() && !user.userId.isEmpty())
            setOAuthData(user.email, user.name, user.avatarUrl, user.userId);
        else
            removeOAuthUser();
    }

    connect(&m_oAuthLogin, &oauth::OAuthLogin::oAuthToken, this, &Client::onOAuthToken);
    connect(&m_oAuthLogin, &oauth::OAuthLogin::oAuthDenied, this, &Client::oAuthDenied);
    connect(&m_oAuthLogin, &oauth::OAuthLogin::openUrl, this, &Client::oAuthOpenUrl);

    m_permissionsRequester = new PermissionsRequesterLinux();
    // The camera starts from this answer, not from startLocalCamera itself. A refusal starts
    // nothing.
    connect(m_permissionsRequester, &PermissionsRequesterLinux::cameraPermissionRequested, this, [this](bool granted) {
        if (granted)
            _initLocalCamera();
    });

    m_connection = new client::Connection(this);
    connect(m_connection, &client::Connection::statusChanged, this, &Client::onConnectionStatusChanged);
    connect(this, &Client::joinedMeeting, m_connection, &client::Connection::onJoinedMeeting);
    connect(this, &Client::exitedMeeting, m_connection, &client::Connection::onExitedMeeting);
    // The stored user was restored before the connection existed.
    m_connection->setOAuthUserId(m_oAuthUserId);

    connect(&m_stunTurnManager, &stunturn::StunTurnManager::stunTurnServerReady, this,
            &Client::onStunTurnServerReady);
    connect(&m_broadcastManager, &BroadcastManager::broadcastChecked, this, &Client::onBroadcastChecked);

    // Comes last because it needs m_config and m_system. It only builds and links the manager;
    // discovery itself starts in open() or on a later change of user, internet or connection.
    _initDiscoveryManager();
}

Client::~Client()
{
    // The shared services are not deleted here: this object only drops its pointers and its links
    // to their signals.
    m_version = nullptr;
    if (m_system)
        disconnect(m_system, nullptr, this, nullptr);
    m_system = nullptr;
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = nullptr;
    m_config = nullptr;
    // These three are members, destroyed after this body has run, so their signals are cut while
    // the slots can still be named.
    disconnect(&m_credentialsManager, nullptr, this, nullptr);
    disconnect(&m_oAuthLogin, nullptr, this, nullptr);
    disconnect(&m_stunTurnManager, nullptr, this, nullptr);

    if (m_permissionsRequester) {
        // A null receiver removes every link of this sender, including the lambda that would start
        // the camera.
        disconnect(m_permissionsRequester, nullptr, nullptr, nullptr);
        delete m_permissionsRequester;
        m_permissionsRequester = nullptr;
    }
    delete m_crashReporterController;
    m_crashReporterController = nullptr;
    // The children (connection, discovery, flags, camera source) go with the QObject
    // base; the connection must not reach a Client half gone.
    if (m_connection)
        disconnect(m_connection, nullptr, this, nullptr);

    // The global flags pointer is cleared here because the flags manager is a child, deleted by
    // the QObject base after this body. A Client that was not the first must leave both globals
    // alone.
    if (g_client == this) {
        g_client = nullptr;
        FeatureFlagsManager::setProgramFlags(nullptr);
    }
}

Client *Client::instance()
{
    return g_client;
}

Client *Client::qmlInstance(QQmlEngine *, QJSEngine *)
{
    // The engine asks for the singleton when QML first uses it. If no Client exists yet, the one
    // built below becomes instance() through its constructor.
    if (g_client) {
        // Built by native code, which keeps it: the engine must not delete it.
        QQmlEngine::setObjectOwnership(g_client, QQmlEngine::CppOwnership);
        return g_client;
    }
    return new Client();
}

void Client::setPermission(bool permissions)
{
    if (m_permissions == permissions)
        return;
    m_permissions = permissions;
    Q_EMIT permissionsChanged();
}

void Client::setOAuthEmail(const QString &email)
{
    assign(this, m_oAuthEmail, email, &Client::oAuthEmailChanged);
}

void Client::setOAuthName(const QString &name)
{
    assign(this, m_oAuthName, name, &Client::oAuthNameChanged);
}

void Client::setOAuthAvatarUrl(const QString &avatarUrl)
{
    assign(this, m_oAuthAvatarUrl, avatarUrl, &Client::oAuthAvatarUrlChanged);
}

void Client::setOAuthUserId(const QString &userId)
{
    // Does not use assign, because the connection has to learn the new id before the signal goes
    // out.
    if (m_oAuthUserId == userId)
        return;
    m_oAuthUserId = userId;
    // Still null while the constructor restores a stored user; the constructor passes the id on
    // once the connection exists.
    if (m_connection)
        m_connection->setOAuthUserId(userId);
    Q_EMIT oAuthUserIdChanged();
}

void Client::setOAuthData(const QString &email, const QString &name, const QString &avatarUrl,
                          const QString &userId)
{
    // The user id goes last. Its signal restarts discovery, which picks the role through
    // isLoggedOAuth() from email and name, so both must already hold their new values, also when
    // all are being cleared.
    setOAuthEmail(email);
    setOAuthName(name);
    setOAuthAvatarUrl(avatarUrl);
    setOAuthUserId(userId);
}

void Client::removeOAuthData()
{
    setOAuthData(QString(), QString(), QString(), QString());
}

void Client::open()
{
    // Reset so that a later Disconnected status is taken as leaving a meeting and not as the end
    // of closing.
    m_closing = false;
    radov::RADov::instance()->initialize();
    m_system->setDefaultDevices();
    // Covers a user restored from the stored token; a fresh sign-in is tracked in
    // onCredentialsCreateSessionFinished.
    if (isLoggedOAuth()) {
        client::AnalyticsManager::instance()->trackUser(m_oAuthUserId);
        client::AnalyticsManager::instance()->trackActionEvent(KUAnalyticsEvent::UserSession);
    }
    _startDiscovery();
    Q_EMIT clientOpened();
}

void Client::close()
{
    m_closing = true;
    LocalCamera::instance()->stop();
    // With a meeting still up, closed() is held back until the status change arrives, where
    // m_closing leads to finishClosing(). An idle connection has nothing to wait for.
    if (m_connection->status() != client::Connection::Idle) {
        // Closing ends when the connection reports Disconnected.
        m_connection->disconnectMeeting();
        return;
    }
    finishClosing();
}

void Client::finishClosing()
{
    // The null receiver cuts all links from the connection, not just this object's. Otherwise a
    // later Idle status would start discovery again after it is stopped below.
    disconnect(m_connection, nullptr, nullptr, nullptr);
    _stopDiscovery();
    Q_EMIT closed();
}

void Client::reviewPermissions()
{
}

void Client::startConnectionProcess(const QString &name, const QString &meetingId)
{
    // Kept because the join goes on in later callbacks: connectWithID reads the name,
    // onStunTurnServerReady the meeting id.
    m_name = name;
    m_meetingId = meetingId;
    if (isLoggedOAuth()) {
        connectWithID();
        return;
    }
    // The answer arrives in onBroadcastChecked, which either joins or leaves the choice to the
    // interface.
    m_broadcastManager.checkBroadcastAvailable(m_meetingId);
}

void Client::connectWithID()
{
    qDebug() << "void corvane::Client::connectWithID()";
    // Saved only when the join really goes on; opening the broadcast page instead leaves the
    // stored name untouched. The interface may call this directly after broadcastAvailable,
    // relying on the values kept by startConnectionProcess.
    m_settings->setName(m_name);
    m_stunTurnManager.loadServers();
}

void Client::sendAnalyticPopupBtnJoinMeeting() const
{
    client::AnalyticsManager::instance()->trackActionEvent(KUAnalyticsEvent::PopupBtnJoinMeeting);
}

void Client::disconnectFromMeeting()
{
    m_connection->disconnectMeeting();
}

void Client::startBroadcast()
{
    client::AnalyticsManager::instance()->trackActionEvent(KUAnalyticsEvent::PopupBtnJoinBcastToPpants);
    // Opens the page of the room found by the last successful check; no meeting connection is made
    // on this path.
    m_broadcastManager.startBroadcast();
    m_discoveryManager->resume();
}

void Client::startLocalCamera()
{
    qDebug() << "void corvane::Client::startLocalCamera()";
    m_permissionsRequester->requestCameraPermission();
}

void Client::_initLocalCamera()
{
    // Created once and reused at later starts, so localCameraSourceChanged is emitted only the
    // first time and the interface keeps the same object.
    if (!m_localCameraSource) {
        m_localCameraSource = radov::createVideoSource(this);
        Q_EMIT localCameraSourceChanged();
    }
    radov::CameraManager::instance()->start();
    radov::CameraManager::instance()->addSource(radov::videoSink(m_localCameraSource));
}

void Client::stopLocalCamera()
{
    qDebug() << "void corvane::Client::stopLocalCamera()";
    radov::CameraManager::instance()->stop();
    // The source is detached but kept for the next start. It is null if the camera never started.
    if (m_localCameraSource)
        radov::CameraManager::instance()->removeSource(radov::videoSink(m_localCameraSource));
}

void Client::setCameraDevice(const QString &device)
{
    // The choice is both saved and applied. onCameraDevicesChanged compares the saved one with the
    // device list, so applying it alone would let the next change of the list override it.
    m_settings->setCameraDevice(device);
    m_system->setCameraDevice(device);
}

void Client::setOutputDevice(const QString &device)
{
    m_settings->setPlayoutDevice(device);
    m_system->setOutputDevice(device);
}

void Client::setInputDevice(const QString &device)
{
    m_settings->setRecordingDevice(device);
    m_system->setInputDevice(device);
}

void Client::enableOAuthLogin(const QString &region)
{
    m_oAuthLogin.enable(m_config->branding(), region, m_config->releaseChannel());
}

void Client::disableOAuthLogin()
{
    m_oAuthLogin.disable();
}

void Client::removeOAuthUser()
{
    // Clearing the user data below restarts discovery in the signed-out role if the user id
    // changes. The constructor also comes here when a stored token does not yield a complete user.
    m_settings->setUserToken(QString());
    removeOAuthData();
    m_settings->setName(QString());
    client::AnalyticsManager::instance()->untrackUser();
}

bool Client::isLoggedOAuth() const
{
    // On iOS nobody counts as signed in, whatever is stored, so joins go through the broadcast
    // check and discovery does not run as teacher.
    if (QSysInfo::productType() == QLatin1String("ios"))
        return false;
    return !m_oAuthEmail.isEmpty() && !m_oAuthName.isEmpty();
}

bool Client::accessibilityPermission(bool request)
{
    return m_permissionsRequester->accessibilityPermission(request);
}

void Client::onCameraDevicesChanged()
{
    const QStringList listed = m_system->cameraDevices();
    // A saved device that is still listed stays. With "B" saved and "A", "C" listed, "A" is chosen
    // and saved. An empty list gives an empty name, since value(0) returns a default string
    // instead of failing. The input and output handlers below work the same way.
    if (!listed.contains(m_settings->cameraDevice()))
        setCameraDevice(listed.value(0));
}

void Client::onInputDevicesChanged()
{
    const QStringList listed = m_system->inputDevices();
    if (!listed.contains(m_settings->recordingDevice()))
        setInputDevice(listed.value(0));
}

void Client::onNewInputDevice(const QString &device)
{
    // A newly reported device is selected at once and replaces the saved choice, even if the old
    // one is still present.
    setInputDevice(device);
}

void Client::onOutputDevicesChanged()
{
    const QStringList listed = m_system->outputDevices();
    if (!listed.contains(m_settings->playoutDevice()))
        setOutputDevice(listed.value(0));
}

void Client::onNewOutputDevice(const QString &device)
{
    setOutputDevice(device);
}

void Client::onUpdateDownloaded(const QString &filePath)
{
    // Installation follows the download directly, with no question to the user at this point.
    m_version->installApp(filePath);
}

void Client::onDefaultOutputDeviceChanged(const QString &newDeviceID, bool enabled)
{
    qDebug().noquote() << QStringLiteral("Default output device changed. New device ID: ") + newDeviceID;
    m_system->updateDefaultOutputDevice(newDeviceID);
    m_connection->setLocalOutputEnabled(enabled);
}

void Client::onSystemAudioChanged(float, bool muted)
{
    m_connection->updateLocalOutputEnable(muted);
}

void Client::onPermissionsGranted()
{
    open();
}

void Client::onConnectionStatusChanged()
{
    switch (m_connection->status()) {
    case client::Connection::Idle:
        // Discovery comes back only at Idle; a Disconnected status alone does not restart it.
        _startDiscovery();
        break;
    case client::Connection::Connected:
        Q_EMIT joinedMeeting();
        _stopDiscovery();
        break;
    case client::Connection::Disconnected:
        // When closing, closed() is therefore emitted before exitedMeeting(). The connection still
        // receives the latter, because finishClosing cuts only the signals it sends, not those it
        // gets.
        if (m_closing)
            finishClosing();
        Q_EMIT exitedMeeting();
        break;
    default:
        break;
    }
}

void Client::onStunTurnServerReady(const radov::IceServers &servers, bool withSuccess)
{
    Q_UNUSED(withSuccess)
    // Whatever the answer, the join goes on: on failure the manager gives its fallback
    // servers.
    qDebug().noquote() << "void corvane::Client::onStunTurnServerReady(const radov::IceServers &, bool)"
                       << boolText(servers.isEmpty());
    // Set before connecting, so that the servers are in place when the join begins.
    radov::RADov::instance()->setIceServers(servers);
    m_connection->connectWithID(m_meetingId);
}

void Client::onBroadcastChecked(bool isBroadcastAvailable)
{
    if (isBroadcastAvailable) {
        // The interface asks the user, then starts the broadcast or goes on joining.
        Q_EMIT broadcastAvailable();
        return;
    }
    connectWithID();
}

void Client::onCredentialsCreateSessionFinished(const credentials::SessionInfo &sessionInfo)
{
    // Stored so that the next start can restore the user from it in the constructor.
    m_settings->setUserToken(sessionInfo.velmoraToken);
    setOAuthData(sessionInfo.email, sessionInfo.name, sessionInfo.avatarUrl, sessionInfo.userId);
    client::AnalyticsManager::instance()->trackUser(sessionInfo.userId);
    client::AnalyticsManager::instance()->trackActionEvent(KUAnalyticsEvent::UserSession);
}

void Client::onOAuthToken(const QString &token, const QString &region)
{
    // Tells the interface that the token has arrived; the user is signed in only when the session
    // request succeeds. That result comes later, as onCredentialsCreateSessionFinished or
    // credentialsCreateSessionError.
    Q_EMIT oAuthToken();
    m_credentialsManager.createSession(token, region);
}

void Client::onOAuthUserIdChanged()
{
    // Signing in or out switches the role receivers are looked up in.
    _startDiscovery();
}

void Client::onInternetChanged()
{
    if (!m_system->internet()) {
        qWarning() << "[Discovery manager] Internet required. Stopping manager";
        _stopDiscovery();
        return;
    }
    // Once the internet is back, discovery starts only at Idle. In states between, such as a join
    // under way, it is left as it is until the next status change.
    switch (m_connection->status()) {
    case client::Connection::Connected:
        _stopDiscovery();
        break;
    case client::Connection::Idle:
        _startDiscovery();
        break;
    default:
        break;
    }
}

void Client::_initDiscoveryManager()
{
    m_discoveryManager =
        new client::discovery::DiscoveryManager(m_config->branding(), this, new discovery::Service(nullptr));
    // Linked only now, after the constructor has restored the user: an earlier signal would have
    // reached _startDiscovery with no manager to start.
    connect(this, &Client::oAuthUserIdChanged, this, &Client::onOAuthUserIdChanged);
    connect(m_system, &SystemManager::internetChanged, this, &Client::onInternetChanged);
}

void Client::_startDiscovery()
{
    // The role is worked out at each start, so calling this again after signing in or out is
    // enough to switch it.
    const bool asTeacher = isLoggedOAuth();
    qDebug().noquote() << QStringLiteral("[Discovery manager] started. As teacher: ") + boolText(asTeacher);
    // Callers need not test for internet first. Without it discovery is stopped, and
    // onInternetChanged starts it once the network returns and the connection is idle.
    if (m_system->internet()) {
        m_discoveryManager->start(asTeacher);
        return;
    }
    qWarning() << "[Discovery manager] Internet required";
    m_discoveryManager->stop();
}

void Client::_stopDiscovery()
{
    qDebug() << "[Discovery manager] stopped";
    m_discoveryManager->stop();
}

} // namespace corvane
