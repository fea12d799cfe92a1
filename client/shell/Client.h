#pragma once

// The types of the QML properties are complete here, as the meta-object needs them.
#include "client/config/AppConfigurationManager.h"
#include "client/config/FeatureFlagsManager.h"
#include "client/config/SettingsManager.h"
#include "client/connection/Connection.h"
#include "client/network/DiscoveryManager.h"
#include "client/network/StunTurnManager.h"
#include "client/network/signin/CredentialsManager.h"
#include "client/network/signin/OAuthLogin.h"
#include "client/shell/BroadcastManager.h"
#include "client/shell/VersionManager.h"
#include "client/system/SystemManager.h"
#include "avcore/QTVideoSource.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QJSEngine;
class QQmlEngine;
class PermissionsRequesterLinux;

namespace corvane {

class CrashReporterController;

// The application's top-level object and the QML singleton "Client": it links the
// process-wide services (configuration, settings, system, version), owns the per-run
// ones (broadcast check, sign-in, OAuth, STUN/TURN, feature flags, crash reporting,
// permissions, receiver discovery, the meeting connection) and runs what the interface
// starts: open and close, the join, devices, sign-in.
//
// One per run: the first one built is instance() until it is destroyed; the QML engine
// owns the one it gets through qmlInstance. Main thread only.
class Client : public QObject
{
    Q_OBJECT
    Q_PROPERTY(corvane::SettingsManager *settings READ settings NOTIFY settingsChanged)
    Q_PROPERTY(corvane::VersionManager *version READ version NOTIFY versionChanged)
    Q_PROPERTY(corvane::SystemManager *system READ system NOTIFY systemChanged)
    Q_PROPERTY(corvane::AppConfigurationManager *config READ config NOTIFY configChanged)
    Q_PROPERTY(corvane::client::Connection *connection READ connection NOTIFY connectionChanged)
    Q_PROPERTY(avcore::QTVideoSource *localCameraSource READ localCameraSource NOTIFY localCameraSourceChanged)
    Q_PROPERTY(bool permissions READ permissions NOTIFY permissionsChanged)
    Q_PROPERTY(QString oAuthEmail READ oAuthEmail WRITE setOAuthEmail NOTIFY oAuthEmailChanged)
    Q_PROPERTY(QString oAuthName READ oAuthName WRITE setOAuthName NOTIFY oAuthNameChanged)
    Q_PROPERTY(QString oAuthAvatarUrl READ oAuthAvatarUrl WRITE setOAuthAvatarUrl NOTIFY oAuthAvatarUrlChanged)
    Q_PROPERTY(corvane::client::discovery::DiscoveryManager *discoveryManager READ discoveryManager CONSTANT)
    Q_PROPERTY(corvane::FeatureFlagsManager *featureFlagsManager READ featureFlagsManager CONSTANT)

public:
    explicit Client(QObject *parent = nullptr);
    ~Client() override;

    // The first Client built, until it is destroyed; null before and after. It builds
    // none: code below the shell asks for it and must not bring up the whole client.
    static Client *instance();
    // That object for the QML engine, or a new one without parent, which the engine owns
    // from then on (one built by native code stays its builder's).
    static Client *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);

    SettingsManager *settings() const { return m_settings; }
    VersionManager *version() const { return m_version; }
    SystemManager *system() const { return m_system; }
    AppConfigurationManager *config() const { return m_config; }
    client::Connection *connection() const { return m_connection; }
    // A video source of the wrapper (what a video item shows); null before the camera
    // first starts.
    avcore::QTVideoSource *localCameraSource() const { return m_localCameraSource; }
    client::discovery::DiscoveryManager *discoveryManager() const { return m_discoveryManager; }
    // The flags of the shipped feature-flag file, read once when the Client is built.
    FeatureFlagsManager *featureFlagsManager() const { return m_featureFlagsManager; }

    bool permissions() const { return m_permissions; }
    void setPermission(bool permissions);

    QString oAuthEmail() const { return m_oAuthEmail; }
    void setOAuthEmail(const QString &email);
    QString oAuthName() const { return m_oAuthName; }
    void setOAuthName(const QString &name);
    QString oAuthAvatarUrl() const { return m_oAuthAvatarUrl; }
    void setOAuthAvatarUrl(const QString &avatarUrl);
    QString oAuthUserId() const { return m_oAuthUserId; }
    void setOAuthUserId(const QString &userId);

    // Each value in turn: stored and announced only when it changed.
    void setOAuthData(const QString &email, const QString &name, const QString &avatarUrl, const QString &userId);
    void removeOAuthData();

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void reviewPermissions();
    Q_INVOKABLE void startConnectionProcess(const QString &name, const QString &meetingId);
    Q_INVOKABLE void connectWithID();
    Q_INVOKABLE void sendAnalyticPopupBtnJoinMeeting() const;
    Q_INVOKABLE void disconnectFromMeeting();
    Q_INVOKABLE void startBroadcast();
    Q_INVOKABLE void startLocalCamera();
    Q_INVOKABLE void stopLocalCamera();
    Q_INVOKABLE void setCameraDevice(const QString &device);
    Q_INVOKABLE void setOutputDevice(const QString &device);
    Q_INVOKABLE void setInputDevice(const QString &device);
    Q_INVOKABLE void enableOAuthLogin(const QString &region = QString());
    Q_INVOKABLE void disableOAuthLogin();
    Q_INVOKABLE void removeOAuthUser();
    Q_INVOKABLE bool isLoggedOAuth() const;
    Q_INVOKABLE bool accessibilityPermission(bool request);

    // The services the operations go through, for the tests.
    BroadcastManager *broadcastManager() { return &m_broadcastManager; }
    credentials::CredentialsManager *credentialsManager() { return &m_credentialsManager; }
    oauth::OAuthLogin *oAuthLogin() { return &m_oAuthLogin; }
    stunturn::StunTurnManager *stunTurnManager() { return &m_stunTurnManager; }

Q_SIGNALS:
    void nameChanged();
    void settingsChanged();
    void versionChanged();
    void systemChanged();
    void configChanged();
    void sessionChanged();
    void closed();
    void connectionChanged();
    void permissionsChanged();
    void clientOpened();
    void localCameraSourceChanged();
    void joinedMeeting();
    void exitedMeeting();
    void broadcastAvailable();
    void oAuthEmailChanged();
    void oAuthNameChanged();
    void oAuthAvatarUrlChanged();
    void oAuthUserIdChanged();
    void credentialsCreateSessionError(int code);
    void oAuthOpenUrl(const QUrl &url);
    void oAuthToken();
    void oAuthDenied(const QString &error);
    void localNetworkPermissionNotGranted();

private Q_SLOTS:
    void onCameraDevicesChanged();
    void onInputDevicesChanged();
    void onNewInputDevice(const QString &device);
    void onOutputDevicesChanged();
    void onNewOutputDevice(const QString &device);
    void onUpdateDownloaded(const QString &filePath);
    void onDefaultOutputDeviceChanged(const QString &newDeviceID, bool enabled);
    void onSystemAudioChanged(float volume, bool muted);
    void onPermissionsGranted();
    void onConnectionStatusChanged();
    void onStunTurnServerReady(const radov::IceServers &servers, bool withSuccess);
    void onBroadcastChecked(bool isBroadcastAvailable);
    void onCredentialsCreateSessionFinished(const corvane::credentials::SessionInfo &sessionInfo);
    void onOAuthToken(const QString &token, const QString &region);
    void onOAuthUserIdChanged();
    void onInternetChanged();

private:
    void _initDiscoveryManager();
    void _initLocalCamera();
    void _startDiscovery();
    void _stopDiscovery();
    // The end of closing: nothing reacts to the connection any more.
    void finishClosing();

    SettingsManager *m_settings = nullptr;
    VersionManager *m_version = nullptr;
    SystemManager *m_system = nullptr;
    BroadcastManager m_broadcastManager;
    AppConfigurationManager *m_config = nullptr;
    avcore::QTVideoSource *m_localCameraSource = nullptr;
    credentials::CredentialsManager m_credentialsManager;
    oauth::OAuthLogin m_oAuthLogin;
    stunturn::StunTurnManager m_stunTurnManager;
    client::Connection *m_connection = nullptr;
    bool m_permissions = false;
    bool m_closing = false;
    QString m_name;
    QString m_meetingId;
    PermissionsRequesterLinux *m_permissionsRequester = nullptr;
    CrashReporterController *m_crashReporterController = nullptr;
    QString m_oAuthEmail;
    QString m_oAuthName;
    QString m_oAuthAvatarUrl;
    QString m_oAuthUserId;
    client::discovery::DiscoveryManager *m_discoveryManager = nullptr;
    FeatureFlagsManager *m_featureFlagsManager = nullptr;
};

} // namespace corvane
