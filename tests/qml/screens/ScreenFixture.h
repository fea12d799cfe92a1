#pragma once

#include "client/connection/Connection.h"

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QQuickItem;
class PermissionsRequesterLinux;

namespace corvane {
class ProxyUtils;
}

namespace screentest {

// Stands in for the meeting connection: its status and the statuses' names, and the
// meeting, local session, receiver limits and reconnection flag a test gives it.
class TestConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QObject *meeting MEMBER meeting NOTIFY partsChanged)
    Q_PROPERTY(QObject *session MEMBER session NOTIFY partsChanged)
    Q_PROPERTY(QObject *limitations MEMBER limitations NOTIFY partsChanged)
    Q_PROPERTY(bool reconnecting MEMBER reconnecting NOTIFY partsChanged)

public:
    // The connection's own values; the names again, as the documents read them from the
    // type registered here.
    enum Status {
        Idle = corvane::client::Connection::Idle,
        Disconnected = corvane::client::Connection::Disconnected,
        Connecting = corvane::client::Connection::Connecting,
        Connected = corvane::client::Connection::Connected,
        Disconnecting = corvane::client::Connection::Disconnecting,
        Reconnecting = corvane::client::Connection::Reconnecting,
        Initialized = corvane::client::Connection::Initialized,
        Failed = corvane::client::Connection::Failed,
        Closed = corvane::client::Connection::Closed,
    };
    Q_ENUM(Status)

    Status status() const { return m_status; }
    void setStatus(Status status)
    {
        if (status != m_status) {
            m_status = status;
            Q_EMIT statusChanged();
        }
    }

    // Call after changing the parts below.
    void setParts(QObject *meetingPart, QObject *sessionPart, QObject *limitationsPart, bool reconnectingFlag)
    {
        meeting = meetingPart;
        session = sessionPart;
        limitations = limitationsPart;
        reconnecting = reconnectingFlag;
        Q_EMIT partsChanged();
    }

    QObject *meeting = nullptr;
    QObject *session = nullptr;
    QObject *limitations = nullptr;
    bool reconnecting = false;

Q_SIGNALS:
    void statusChanged();
    void partsChanged();

private:
    Status m_status = Idle;
};

// The running version as the documents read it.
class TestVersion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentVersion MEMBER currentVersion CONSTANT)
    Q_PROPERTY(int buildNumber MEMBER buildNumber CONSTANT)

public:
    QString currentVersion;
    int buildNumber = 0;
};

// The system manager as far as the settings page reads it: its proxy settings.
class TestSystem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *proxy READ proxy CONSTANT)

public:
    explicit TestSystem(corvane::ProxyUtils *proxy);
    QObject *proxy() const;

private:
    corvane::ProxyUtils *m_proxy;
};

// The shell's "Client" for the screens: the real settings, configuration, proxy
// settings, discovery manager and permission answers, and a record of the calls that
// would start a meeting or a sign-in in the full program.
class RecordingClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *settings READ settings CONSTANT)
    Q_PROPERTY(QObject *config READ config CONSTANT)
    Q_PROPERTY(QObject *system READ system CONSTANT)
    Q_PROPERTY(QObject *version READ version CONSTANT)
    Q_PROPERTY(QObject *connection READ connection CONSTANT)
    Q_PROPERTY(QObject *discoveryManager READ discoveryManager CONSTANT)
    Q_PROPERTY(QString oAuthEmail MEMBER m_oAuthEmail NOTIFY oAuthUserChanged)
    Q_PROPERTY(QString oAuthName MEMBER m_oAuthName NOTIFY oAuthUserChanged)
    Q_PROPERTY(QString oAuthAvatarUrl MEMBER m_oAuthAvatarUrl NOTIFY oAuthUserChanged)

public:
    RecordingClient();
    ~RecordingClient() override;

    QObject *settings() const;
    QObject *config() const;
    QObject *system() const { return m_system.get(); }
    QObject *version() const { return m_version.get(); }
    QObject *connection() const { return m_connection.get(); }
    QObject *discoveryManager() const { return m_discoveryManager; }

    void setSystem(std::unique_ptr<QObject> system) { m_system = std::move(system); }
    void setDiscoveryManager(QObject *manager) { m_discoveryManager = manager; }
    TestConnection *testConnection() const { return m_connection.get(); }
    void setOAuthUser(const QString &name, const QString &email, const QString &avatarUrl);

    Q_INVOKABLE void startConnectionProcess(const QString &name, const QString &meetingId);
    Q_INVOKABLE bool accessibilityPermission(bool request);
    Q_INVOKABLE void enableOAuthLogin(const QString &region = QString());
    Q_INVOKABLE void disableOAuthLogin();
    Q_INVOKABLE void removeOAuthUser();

    // What was called, in order: "startConnectionProcess <name> <id>",
    // "accessibilityPermission <request>", "enableOAuthLogin <region>",
    // "disableOAuthLogin", "removeOAuthUser".
    QStringList calls;

Q_SIGNALS:
    void oAuthUserChanged();
    void oAuthOpenUrl(const QUrl &url);
    void oAuthToken();
    void oAuthDenied(const QString &error);

private:
    std::unique_ptr<QObject> m_system;
    std::unique_ptr<TestVersion> m_version;
    std::unique_ptr<TestConnection> m_connection;
    std::unique_ptr<PermissionsRequesterLinux> m_permissions;
    QObject *m_discoveryManager = nullptr;
    QString m_oAuthEmail;
    QString m_oAuthName;
    QString m_oAuthAvatarUrl;
};

// Registers what the documents import: "Client" (client, which stays the caller's),
// "TranslatorManager", "ThemeManager", "ProxyUtils", "DiscoveryManager", "Connection" of
// module "Corvane", and "Utils" of module "Screen"; loads the interface's resources.
// Call once, before the engine is made.
void registerTypes(RecordingClient *client);

// An engine with the documents' import path, showing the host document
// tests/qml/screens/<host> (a window).
class Screen
{
public:
    bool load(const QString &host);
    QQmlApplicationEngine &engine() { return m_engine; }
    QQuickWindow *window() const { return m_window; }

    // The item of that object name anywhere under the window (popups included); null
    // when there is none.
    QQuickItem *item(const QString &objectName) const;
    // Clicks the middle of the item of that object name; false when it is not found or
    // not visible.
    bool click(const QString &objectName);
    bool clickItem(QQuickItem *item);
    // Gives the text field of that object name the focus, selects its text and types text.
    bool type(const QString &objectName, const QString &text);
    // Whether the item of that name is shown (itself and every ancestor visible).
    bool shown(const QString &objectName) const;

    // The shell's state (States.state), through the host's appState and setAppState.
    QString appState() const;
    void setAppState(const QString &state);
    // The title and text of the open message dialog (the host's mainModalDialog), or
    // nothing while it is closed.
    QStringList messageDialog() const;

private:
    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_window;
};

} // namespace screentest
