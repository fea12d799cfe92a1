#pragma once

#include "client/connection/Connection.h"
#include "tests/support/MessageLog.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVariantList>

#include <memory>

class QQmlEngine;

namespace testsupport {

// Set-up of the QML suites (QUICK_TEST_MAIN_WITH_SETUP): the interface's resources, the
// native singletons the documents import ("ThemeManager" of module "Corvane", "Utils" of
// module "Screen"), a scripted "Client" (MockClient.qml) and "TestHelper" of module
// "VelmoraTest". The theme is the shipped one, or with VELMORA_QML_THEME=test a copy
// whose colours all differ from each other and which lacks one colour key (so that a
// control showing the wrong colour of its table cannot pass by the shipped theme's equal
// values).
// Stands in for the session layer's "Meeting" type of module "Corvane": its statuses.
class MockMeeting : public QObject
{
    Q_OBJECT

public:
    enum Status {
        MeetingIdle = 0,
        MeetingSplitView = 3,
    };
    Q_ENUM(Status)
};

// The connection's, session's and remote-control statuses of module "Corvane".
class MockConnection : public QObject
{
    Q_OBJECT

public:
    // The connection's own values (the class itself is not linked here).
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
    enum SignalingError {
        MeetingFull = corvane::client::Connection::MeetingFull,
        BadPin = corvane::client::Connection::BadPin,
        DuplicatedUId = corvane::client::Connection::DuplicatedUId,
        LoginAsTeacherNotAllowed = corvane::client::Connection::LoginAsTeacherNotAllowed,
        BadStateOfReceiver = corvane::client::Connection::BadStateOfReceiver,
        InitializationFailed = corvane::client::Connection::InitializationFailed,
        SocketError = corvane::client::Connection::SocketError,
        BadMeetingId = corvane::client::Connection::BadMeetingId,
        UnknownError = corvane::client::Connection::UnknownError,
        LoginAsTeacherNotSupported = corvane::client::Connection::LoginAsTeacherNotSupported,
        LoginAsTeacherModeratorModeEnabled = corvane::client::Connection::LoginAsTeacherModeratorModeEnabled,
        JoinLobbyNotAvailable = corvane::client::Connection::JoinLobbyNotAvailable,
        LoginAsTeacherModeratorModeDisabled = corvane::client::Connection::LoginAsTeacherModeratorModeDisabled,
        TeacherWithOldReceiverModeratorIsOff = corvane::client::Connection::TeacherWithOldReceiverModeratorIsOff,
        TeacherWithOldReceiverModeratorIsOn = corvane::client::Connection::TeacherWithOldReceiverModeratorIsOn,
        TeacherInLobbyNotSupportedYet = corvane::client::Connection::TeacherInLobbyNotSupportedYet,
    };
    Q_ENUM(SignalingError)
};

class MockSession : public QObject
{
    Q_OBJECT

public:
    enum TeacherStatus {
        TeacherStatusNone = 0,
        TeacherStatusWaitingConfirmation = 1,
        TeacherStatusInactive = 2,
        TeacherStatusActive = 3,
    };
    Q_ENUM(TeacherStatus)
    enum InvitationStatus {
        InvitationIdle = 0,
        InvitationSelfInvited = 1,
    };
    Q_ENUM(InvitationStatus)
};

class MockRemoteControlManager : public QObject
{
    Q_OBJECT

public:
    enum Status {
        Idle = 0,
        RequestBegin = 2,
        ControlConnected = 5,
    };
    Q_ENUM(Status)
};

class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
};

// What the QML tests ask of the native side.
class QmlTestHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString themeName READ themeName CONSTANT)
    Q_PROPERTY(QString removedThemeColor READ removedThemeColor CONSTANT)

public:
    static QmlTestHelper *instance();

    QString themeName() const;
    QString removedThemeColor() const;
    void useTheme(const QString &name);

    // The colour keys of the theme in use and their texts.
    Q_INVOKABLE QStringList themeColorKeys() const;
    Q_INVOKABLE QString themeColor(const QString &key) const;
    // The properties a QML object declares itself (those of its QML type and the types it
    // derives from in QML), in declaration order.
    Q_INVOKABLE QStringList declaredProperties(QObject *object) const;

    // Warnings logged since startLog().
    Q_INVOKABLE void startLog();
    Q_INVOKABLE QStringList warnings() const;

    // Installs a translation of source in context (for the texts translated from now on).
    Q_INVOKABLE void translate(const QString &context, const QString &source, const QString &translation);
    Q_INVOKABLE void clearTranslations();
    // Re-evaluates the bindings of the engine's documents, as a change of language does.
    Q_INVOKABLE void retranslate();

private:
    QmlTestHelper() = default;

    friend class QmlTestSetup;

    QPointer<QQmlEngine> m_engine;
    QString m_themeName;
    QString m_removedColor;
    QString m_resourceFolder;
    std::unique_ptr<QTemporaryDir> m_testTheme;
    MessageLog m_log;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace testsupport
