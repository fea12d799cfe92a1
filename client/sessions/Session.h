#pragma once

#include "client/sessions/remotecontrol/RemoteControlPacket.h"
#include "whiteboard/canvas/WhiteBoardManager.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/model/ShapeModel.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVarLengthArray>

namespace avcore {
class QTVideoSource;
}

namespace radov {
class TrackConfig;
}

namespace corvane {

class FeatureFlagsManager;

// One endpoint of a meeting: the room's receiver, another participant, a cast device,
// a user waiting in the lobby, a whiteboard or the local client. Built from the
// participant object the signalling carries, it keeps the endpoint's identity, kind,
// status, screen size and media flags, and a JSON node that mirrors them and that the
// meeting sends back into the signalling. The status follows a fixed transition table;
// refused changes are logged and ignored.
//
// Base of the session family: the media operations do nothing here (most log
// "Unimplemented code.") and the WebRTC session gives them their meaning. Every session
// also owns a whiteboard relay and a map from track label to the video source that
// shows that track.
//
// Main thread only.
class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(SessionType type READ type NOTIFY typeChanged)
    Q_PROPERTY(SessionOS os READ os NOTIFY osChanged)
    Q_PROPERTY(SessionStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool localConnection READ localConnection)
    Q_PROPERTY(bool webSocket READ webSocket)
    Q_PROPERTY(QSize size READ size NOTIFY sizeChanged)
    Q_PROPERTY(int rotation READ rotation NOTIFY rotationChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(bool screenEnabled READ screenEnabled WRITE setScreenEnabled NOTIFY screenEnabledChanged)
    Q_PROPERTY(bool outputEnabled READ outputEnabled WRITE setOutputEnabled NOTIFY outputEnabledChanged)
    Q_PROPERTY(float outputVolume READ outputVolume WRITE setOutputVolume NOTIFY outputVolumeChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool camEnabled READ camEnabled WRITE setCamEnabled NOTIFY camEnabledChanged)
    Q_PROPERTY(bool isAD READ isAD WRITE setIsAD NOTIFY isADChanged)
    Q_PROPERTY(bool viewAD READ viewAD WRITE setViewAD NOTIFY viewADChanged)
    Q_PROPERTY(bool splitView READ splitView WRITE setSplitView NOTIFY splitViewChanged)
    Q_PROPERTY(bool splitViewShareAudio READ splitViewShareAudio WRITE setSplitViewShareAudio NOTIFY
                   splitViewShareAudioChanged)
    Q_PROPERTY(bool touchbackControl READ touchbackControl WRITE setTouchbackControl NOTIFY touchbackControlChanged)
    Q_PROPERTY(bool reconnectSupport READ reconnectSupport NOTIFY reconnectSupportChanged)
    Q_PROPERTY(TeacherStatus teacherStatus READ teacherStatus NOTIFY teacherStatusChanged)
    Q_PROPERTY(InvitationStatus invitationStatus READ invitationStatus WRITE setInvitationStatus NOTIFY
                   invitationStatusChanged)
    Q_PROPERTY(int positionInPresentation READ positionInPresentation NOTIFY positionInPresentationChanged)
    Q_PROPERTY(int isScreenApproved READ isScreenApproved WRITE setIsScreenApproved NOTIFY isScreenApprovedChanged)

public:
    // Int-based, like every enumeration here, so that any number read from a node is a
    // value the enumeration holds.
    enum SessionStatus : int {
        SessionIdle = -1,
        SessionDisconnected = 0,
        SessionConnecting = 1,
        SessionConnected = 2,
        SessionDisconnecting = 3,
        SessionInitialized = 4,
        SessionFailed = 5,
        SessionClosed = 6,
    };
    Q_ENUM(SessionStatus)

    enum SessionType : int {
        SessionTypeLocal = 0,
        SessionTypeDesktop = 1,
        SessionTypeWebApp = 2,
        SessionTypeAirplay = 3,
        SessionTypeMobile = 4,
        SessionTypeWhiteboard = 5,
        SessionTypeMiracast = 6,
        SessionTypeGoogleCast = 7,
        SessionTypeLobby = 8,
        SessionTypeUnkown = 9,
    };
    Q_ENUM(SessionType)

    enum SessionOS : int {
        SessionOSWindows = 0,
        SessionOSosX = 1,
        SessionOSLinux = 2,
        SessionOSAndroid = 3,
        SessionOSiOS = 4,
        SessionOSUnknown = 5,
    };
    Q_ENUM(SessionOS)

    enum TeacherStatus : int {
        TeacherStatusNone = 0,
        TeacherStatusWaitingConfirmation = 1,
        TeacherStatusInactive = 2,
        TeacherStatusActive = 3,
    };
    Q_ENUM(TeacherStatus)

    enum InvitationStatus : int {
        InvitationIdle = 0,
        InvitationSelfInvited = 1,
    };
    Q_ENUM(InvitationStatus)

    // "deviceType" words.
    static const QString kTypeDesktop;
    static const QString kTypeWebApp;
    static const QString kTypeAirplay;
    static const QString kTypeMobile;
    static const QString kTypeWhiteboard;
    static const QString kTypeMiracast;
    static const QString kTypeGoogleCast;
    static const QString kTypeLobby;
    // "deviceOS" words.
    static const QString kDeviceOSWindows;
    static const QString kDeviceOSosX;
    static const QString kDeviceOSLinux;
    static const QString kDeviceOSAndroid;
    static const QString kDeviceOSiOS;
    // Track labels: the endpoint's own tracks, the presenter's, and the computer sound.
    static const QString kScreenLabel;
    static const QString kCameraLabel;
    static const QString kAudioLabel;
    static const QString kScreenPresenterLabel;
    static const QString kCameraPresenterLabel;
    static const QString kAudioLoopBackLabel;
    // Position of a session that has no place in the presentation grid.
    static constexpr int kSplitViewDisabled = -1;

    explicit Session(QObject *parent = nullptr);
    Session(const QJsonObject &node, QObject *parent = nullptr);
    // For the meta-type system: identity, kind, status, size, selection, node and the
    // teacher and invitation states; everything else starts afresh.
    Session(const Session &other);
    ~Session() override;

    // The session's media operations, overridden by the session kinds.
    virtual void init();
    virtual void setSplitView(const bool &splitView);
    virtual bool outputEnabled() const;
    virtual void setOutputEnabled(const bool &enabled);
    virtual float outputVolume() const;
    virtual void setOutputVolume(const float &volume);
    virtual void setCamEnabled(const bool &enabled);
    virtual bool inputEnabled() const;
    virtual void setInputEnabled(const bool &enabled);
    virtual void makingPresenter();
    virtual void stopPresenter();
    virtual void startPresenter();
    virtual void enableTrack(const radov::TrackConfig &track, const bool &enabled);
    virtual void enableTrack(QList<radov::TrackConfig> tracks, const bool &enabled);
    virtual void enableScreenTrack(const bool &enabled, int id);
    virtual void enableWindowTrack(const bool &enabled, int id);
    virtual void enableCameraTrack(const bool &enabled);
    virtual void enableScreenPresenterTrack(const bool &enabled);
    virtual void enableCameraPresenterTrack(const bool &enabled);
    virtual void enableAudioTrack(const bool &enabled);
    virtual void enableAudioLoopBackTrack(const bool &enabled);
    virtual void mutePlayer(const bool &mute);
    Q_INVOKABLE virtual void setDownloadPath(const QUrl &path);
    Q_INVOKABLE virtual void setDownloadName(const QString &fileName);
    // A copy of the node.
    virtual QJsonObject jsonNode() const;
    // Disconnecting, the renderers removed, then Disconnected, each through the
    // transition table.
    virtual void close();
    // The video source of the track label (exact match), null with a warning when none.
    Q_INVOKABLE virtual QObject *getSource(const QString &label = QString());
    // Flushes and unbinds the item of every source, in label order; the map stays.
    virtual void removeRenderers();
    virtual void setCameraDevice(const QString &device);
    Q_INVOKABLE virtual void addExcludedWindow(QQuickWindow *window);

public Q_SLOTS:
    virtual void notifyShapeAdded(const ShapeModel *shape, double scaleX, double scaleY);
    virtual void onRemoteControlPacket(const corvane::remotecontrol::RemoteControlPacket &packet);

    // A shape received from the meeting, shown on the attached canvas (which gets a model
    // of its own: the shape stays the caller's); without a canvas it is dropped with a
    // warning.
    void whiteboardAddShape(const ShapeModel *shape);
    void whiteboardClear();

public:
    Q_INVOKABLE void setWhiteboard(WhiteboardCanvas *wb);
    Q_INVOKABLE void removeWhiteboard();

    QString uid() const { return m_uid; }
    QString name() const { return m_name; }
    SessionType type() const { return m_type; }
    SessionOS os() const { return m_os; }
    SessionStatus status() const { return m_status; }
    bool localConnection() const { return m_localConnection; }
    bool webSocket() const { return m_webSocket; }
    QSize size() const { return m_size; }
    int rotation() const { return m_rotation; }
    bool selected() const { return m_selected; }
    bool splitView() const { return m_splitView; }
    bool splitViewShareAudio() const { return m_splitViewShareAudio; }
    bool screenEnabled() const { return !m_mutedScreen; }
    bool mutedScreen() const { return m_mutedScreen; }
    bool camEnabled() const { return !m_mutedCamera; }
    bool mutedMic() const { return m_mutedMic; }
    bool touchbackControl() const { return m_touchbackControl; }
    bool isAD() const { return m_isAD; }
    bool viewAD() const { return m_viewAD; }
    QString screenLabel() const { return m_screenLabel; }
    QString audioLabel() const { return m_audioLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    QString src() const { return m_src; }
    QString dst() const { return m_dst; }
    TeacherStatus teacherStatus() const { return m_teacherStatus; }
    InvitationStatus invitationStatus() const { return m_invitationStatus; }
    bool reconnectSupport() const { return m_reconnectSupport; }
    int positionInPresentation() const { return m_positionInPresentation; }
    bool isMaximized() const { return m_isMaximized; }
    int isScreenApproved() const { return m_isScreenApproved ? 1 : 0; }
    WhiteBoardManager *getWbManager() { return &m_wbManager; }

    // Whatever finds sessions by uid (the sessions model) registers here to hear of every
    // change of it: update() changes the uid without a signal. An index removes itself
    // before it goes; a session deleted while registered just stops calling.
    class UidIndex
    {
    public:
        virtual void sessionUidChanged(Session *session) = 0;

    protected:
        ~UidIndex() = default;
    };
    void addUidIndex(UidIndex *index);
    void removeUidIndex(UidIndex *index);

    // Reads a participant node: every field, then the node itself replaces the old one
    // (so jsonNode() afterwards is exactly node, whatever the setters refused).
    void update(const QJsonObject &node);
    void setStatus(const SessionStatus &status);
    void setName(const QString &name);
    void setSize(const QSize &size);
    void setRotation(const int &rotation);
    void setReconnectSupport(bool support);
    void setIsAD(bool isAD);
    void setViewAD(bool viewAD);
    void setTeacherStatus(TeacherStatus status);
    void setSelected(bool selected);
    void setScreenEnabled(const bool &enabled);
    void setSplitViewShareAudio(const bool &share);
    void setTouchbackControl(bool control);
    void setInvitationStatus(InvitationStatus status);
    void setPositionInPresentation(int position);
    void setIsMaximized(bool maximized);
    // Writes "activeDisplay" as approved and presenter at once.
    void setIsScreenApproved(const bool &approved);
    // Starts or stops viewing the presenter's screen and camera tracks.
    void viewPresenter(const bool &viewAD, const bool &screen, const bool &camera);

    static SessionType getSessionType(const QJsonObject &node);
    static SessionOS getSessionOS(const QJsonObject &node);
    static QString statusToString(const SessionStatus &status);
    // Whether the status may change from one value to the other.
    static bool isTransitionAllowed(int from, int to);

Q_SIGNALS:
    void uidChanged();
    void nameChanged();
    void typeChanged();
    void osChanged();
    void statusChanged();
    void sizeChanged();
    void rotationChanged();
    void selectedChanged();
    void whiteboardChanged();
    void splitViewChanged();
    void splitViewShareAudioChanged();
    void reconnectSupportChanged();
    void screenEnabledChanged();
    void outputEnabledChanged();
    void inputEnabledChanged();
    void outputVolumeChanged();
    void camEnabledChanged();
    void isADChanged();
    void viewADChanged();
    void touchbackControlChanged();
    void teacherStatusChanged();
    void invitationStatusChanged();
    void positionInPresentationChanged();
    void isMaximizedChanged();
    // A shape a peer sent. It is lent for the emission only: the session frees it when
    // the emission returns, so a receiver that keeps it keeps a copy.
    void shapeReceived(const ShapeModel *shape);
    void whiteboardShapeAdded(const ShapeModel *shape);
    void sourceAdded(QString id);
    void sourceRemoved(QString id);
    void isScreenApprovedChanged();

protected:
    // Logs that a media operation has no meaning for this kind of session.
    void unimplemented(const char *function) const;

    QString m_uid;
    QString m_name;
    SessionType m_type = SessionTypeUnkown;
    SessionOS m_os = SessionOSUnknown;
    SessionStatus m_status = SessionIdle;
    bool m_localConnection = false;
    bool m_webSocket = false;
    bool m_reconnectSupport = false;
    QSize m_size{-1, -1};
    int m_rotation = 0;
    bool m_selected = false;
    bool m_splitView = false;
    bool m_splitViewShareAudio = false;
    bool m_mutedScreen = true;
    bool m_mutedOutput = true;
    float m_outputVolume = 1.0f;
    bool m_mutedCamera = true;
    bool m_mutedMic = true;
    bool m_touchbackControl = false;
    bool m_isAD = false;
    bool m_viewAD = false;
    QString m_screenLabel;
    QString m_cameraLabel;
    QString m_audioLabel;
    QString m_src;
    QString m_dst;
    TeacherStatus m_teacherStatus = TeacherStatusNone;
    InvitationStatus m_invitationStatus = InvitationIdle;
    // Video source per track label; not owned (the session kind that fills the map
    // keeps the sources), and a source deleted elsewhere reads null.
    QMap<QString, QPointer<avcore::QTVideoSource>> m_sources;
    WhiteBoardManager m_wbManager;
    FeatureFlagsManager *m_featureFlags = nullptr;
    QJsonObject m_node;
    int m_positionInPresentation = kSplitViewDisabled;
    bool m_isMaximized = false;
    bool m_isScreenApproved = false;

private:
    void construct();

    // Not copied with the session: an index registers each object it lists.
    QVarLengthArray<UidIndex *, 1> m_uidIndexes;
};

// Makes the session's enumerations known to QML as the uncreatable type "Session" of
// module "Corvane" 1.0. The program calls it before it loads its first document.
void registerSessionQmlTypes();

} // namespace corvane
