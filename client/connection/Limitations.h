#pragma once

#include <QJsonObject>
#include <QObject>

namespace corvane::client {

// What the room's receiver allows this client in the current meeting: presenting, file
// sharing, statistics, the whiteboard, teacher sign-in, remote control, the participant
// limits and the lobby and moderator modes. Filled from the receiver's answer to
// "connect" or "get-capabilities"; the meeting connection consults it before acting and
// the interface reads it as Client.connection.limitations.
//
// Values only accumulate: the last answer stands until another answer or a setter
// changes it. Every change emits the field's signal, an unchanged value nothing. Three
// fields follow feature flags and the three VoIP fields the build's VoIP support (see
// the setters).
//
// One per run (instance()); main thread only.
class Limitations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool activeDisplayAllow READ activeDisplayAllow NOTIFY activeDisplayAllowChanged)
    Q_PROPERTY(bool voIPAllow READ voIPAllow NOTIFY voIPAllowChanged)
    Q_PROPERTY(bool fileShareAllow READ fileShareAllow NOTIFY fileShareAllowChanged)
    Q_PROPERTY(bool realTimeStatsAllow READ realTimeStatsAllow NOTIFY realTimeStatsAllowChanged)
    Q_PROPERTY(bool whiteBoardAllow READ whiteBoardAllow NOTIFY whiteBoardAllowChanged)
    Q_PROPERTY(bool loginAsTeacherAllow READ loginAsTeacherAllow NOTIFY loginAsTeacherAllowChanged)
    Q_PROPERTY(bool remoteControlAllow READ remoteControlAllow NOTIFY remoteControlAllowChanged)
    Q_PROPERTY(bool teacherInLobbyAllow READ teacherInLobbyAllow NOTIFY teacherInLobbyAllowChanged)
    Q_PROPERTY(bool teacherInModeratorAllow READ teacherInModeratorAllow NOTIFY teacherInModeratorAllowChanged)
    Q_PROPERTY(bool gridMaximizeAllow READ gridMaximizeAllow NOTIFY gridMaximizeAllowChanged)
    Q_PROPERTY(bool avcoreAllow READ avcoreAllow NOTIFY avcoreAllowChanged)
    Q_PROPERTY(bool moderatorMode READ moderatorMode NOTIFY moderatorModeChanged)
    Q_PROPERTY(bool lobbyMode READ lobbyMode WRITE setLobbyMode NOTIFY lobbyModeChanged)
    Q_PROPERTY(int maxUsers READ maxUsers NOTIFY maxUsersChanged)
    Q_PROPERTY(int maxGridUsers READ maxGridUsers NOTIFY maxGridUsersChanged)
    // 1 or 0, as the views compare it.
    Q_PROPERTY(int previewScreenAllow READ previewScreenAllow NOTIFY previewScreenAllowChanged)

public:
    // Tests build their own; the client uses instance().
    explicit Limitations(QObject *parent = nullptr);
    ~Limitations() override;

    static Limitations *instance();

    // Applies a receiver answer (the whole message; the keys sit at its top level).
    // Missing or mistyped keys read as false or 0.
    void loadLimitations(const QJsonObject &message);

    bool activeDisplayAllow() const { return m_activeDisplayAllow; }
    bool voIPAllow() const { return m_voIPAllow; }
    bool fileShareAllow() const { return m_fileShareAllow; }
    bool realTimeStatsAllow() const { return m_realTimeStatsAllow; }
    bool whiteBoardAllow() const { return m_whiteBoardAllow; }
    bool loginAsTeacherAllow() const { return m_loginAsTeacherAllow; }
    bool remoteControlAllow() const { return m_remoteControlAllow; }
    bool avcoreAllow() const { return m_avcoreAllow; }
    bool teacherInLobbyAllow() const { return m_teacherInLobbyAllow; }
    bool teacherInModeratorAllow() const { return m_teacherInModeratorAllow; }
    bool gridMaximizeAllow() const { return m_gridMaximizeAllow; }
    bool reconnectAllow() const { return m_reconnectAllow; }
    bool moderatorMode() const { return m_moderatorMode; }
    bool lobbyMode() const { return m_lobbyMode; }
    int maxUsers() const { return m_maxUsers; }
    int maxGridUsers() const { return m_maxGridUsers; }
    int previewScreenAllow() const { return m_previewScreenAllow ? 1 : 0; }

    void setActiveDisplayAllow(bool allow);
    // The three VoIP setters do nothing in a build without VoIP support.
    void setVoIPAllow(bool allow);
    void setAudioAllow(bool allow);
    void setCameraAllow(bool allow);
    void setfileShareAllow(bool allow);
    void setRealTimeStatsAllow(bool allow);
    void setWhiteBoardAllow(bool allow);
    void setLoginAsTeacherAllow(bool allow);
    void setRemoteControlAllow(bool allow);
    void setAvcoreAllow(bool allow);
    void setTeacherInLobbyAllow(bool allow);
    void setTeacherInModeratorAllow(bool allow);
    // Only with the feature flag "GRID_VIEW_MAXIMIZE".
    void setGridMaximizeAllow(bool allow);
    // Only with "SIGNALING_RECONNECTION" or "WEBRTC_RECONNECTION".
    void setReconnectAllow(bool allow);
    void setModeratorMode(bool mode);
    void setLobbyMode(bool mode);
    void setMaxUsers(int maxUsers);
    void setMaxGridUsers(int maxGridUsers);
    // Only with "PREVIEW_SCREEN".
    void setPreviewScreenAllow(bool allow);

Q_SIGNALS:
    void activeDisplayAllowChanged();
    void voIPAllowChanged();
    void fileShareAllowChanged();
    void realTimeStatsAllowChanged();
    void whiteBoardAllowChanged();
    void loginAsTeacherAllowChanged();
    void remoteControlAllowChanged();
    void teacherInLobbyAllowChanged();
    void teacherInModeratorAllowChanged();
    void gridMaximizeAllowChanged();
    void reconnectAllowChanged();
    void moderatorModeChanged();
    void maxUsersChanged();
    void maxGridUsersChanged();
    void avcoreAllowChanged();
    void lobbyModeChanged();
    void previewScreenAllowChanged();

private:
    void updateVoIPAllow();

    bool m_activeDisplayAllow = false;
    bool m_voIPAllow = false;
    bool m_audioAllow = false;
    bool m_cameraAllow = false;
    bool m_fileShareAllow = false;
    bool m_realTimeStatsAllow = false;
    bool m_whiteBoardAllow = false;
    bool m_loginAsTeacherAllow = false;
    bool m_remoteControlAllow = false;
    bool m_avcoreAllow = false;
    bool m_teacherInLobbyAllow = false;
    bool m_teacherInModeratorAllow = false;
    bool m_gridMaximizeAllow = false;
    bool m_reconnectAllow = false;
    bool m_moderatorMode = false;
    bool m_lobbyMode = false;
    int m_maxUsers = -1;
    int m_maxGridUsers = -1;
    bool m_previewScreenAllow = false;
};

} // namespace corvane::client
