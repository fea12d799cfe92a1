#pragma once

#include <QObject>
#include <QString>

namespace corvane::client {

// The one meeting the local user is in or is joining, owned by the Client. So far it
// carries what the Client drives: the status and its changes, the join and leave
// entry points, the signed-in user's id and the local speaker switch. The join road
// itself (signalling, the local session, the meeting model) completes it.
//
// Main thread only.
class Connection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool localOutputEnabled READ localOutputEnabled WRITE setLocalOutputEnabled NOTIFY
                   localOutputEnabledChanged)

public:
    enum Status {
        Idle = 0,
        Disconnected = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Reconnecting = 5,
        Initialized = 6,
        Failed = 7,
        Closed = 8
    };
    Q_ENUM(Status)

    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    Status status() const { return m_status; }
    // The join and the local session drive the status; public until the join road
    // lands, so that the shell's tests can play it.
    void setStatus(Status status);

    // Starts joining the meeting with that id: the status turns Connecting.
    void connectWithID(const QString &meetingId);
    // Leaves the meeting: without a local session the status ends Idle through
    // Disconnected; while Idle nothing happens.
    void disconnectMeeting();

    void setOAuthUserId(const QString &userId);
    QString oauthUserId() const { return m_oauthUserId; }
    QString meetingId() const { return m_meetingId; }

    bool localOutputEnabled() const { return m_localOutputEnabled; }
    // Signals only on a change.
    void setLocalOutputEnabled(bool enabled);
    // The local output follows the system's mute state: muted turns it off, unmuted on.
    void updateLocalOutputEnable(bool muted);

public Q_SLOTS:
    // The Client's joinedMeeting and exitedMeeting: they time the meeting in analytics.
    void onJoinedMeeting();
    void onExitedMeeting();

Q_SIGNALS:
    void localOutputEnabledChanged();
    void statusChanged();

private:
    Status m_status = Idle;
    QString m_meetingId;
    QString m_oauthUserId;
    bool m_localOutputEnabled = true;
};

} // namespace corvane::client
