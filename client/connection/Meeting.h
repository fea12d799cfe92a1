#pragma once

#include "client/connection/MeetingADController.h"
#include "client/connection/MeetingSignaling.h"
#include "client/media/Media.h"
#include "client/media/manager/MediaManager.h"
#include "client/screen/ScreenshotWorker.h"
#include "client/sessions/AttendeesFilterProxyModel.h"
#include "client/sessions/Session.h"
#include "client/sessions/SessionsModel.h"
#include "client/sessions/TeacherFilterProxyModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QQuickItem;
class QWindow;
class ShapeModel;

namespace corvane {
class LocalAudio;
}

namespace corvane::client {

// The client's model of the current meeting, one for the whole run: the participants
// (the sessions model and its filtered views), the presenter and the receiver, what the
// meeting shows, its shared media, screenshots and the presenter change controller. It
// applies the meeting's messages about participants and the controller's decisions to
// the sessions, keeps each session's place in the receiver's grid, and is cleared when
// the user leaves. The meeting connection drives it.
//
// Main thread only.
class Meeting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(corvane::media::Media *activeMedia READ activeMedia NOTIFY activeMediaChanged)
    Q_PROPERTY(corvane::media::MediaManager *mediaList READ mediaList NOTIFY mediaListChanged)
    Q_PROPERTY(MeetingStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(corvane::Session *presenter READ presenter NOTIFY presenterChanged)
    Q_PROPERTY(corvane::Session *receiver READ receiver NOTIFY receiverChanged)
    Q_PROPERTY(corvane::SessionsModel *sessions READ sessionsModel NOTIFY sessionsChanged)
    Q_PROPERTY(corvane::AttendeesFilterProxyModel *attendees READ attendees NOTIFY attendeesChanged)
    Q_PROPERTY(corvane::GridAttendeesFilterProxyModel *gridAttendees READ gridAttendees NOTIFY gridAttendeesChanged)
    Q_PROPERTY(corvane::GridAttendeesFilterProxyModel *outsideGridAttendees READ outsideGridAttendees NOTIFY
                   outsideGridAttendeesChanged)
    Q_PROPERTY(corvane::teacher::TeacherFilterProxyModel *activeTeachers READ activeTeachers NOTIFY
                   activeTeachersChanged)
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(ADChangeStatus adChangeStatus READ adChangeStatusValue NOTIFY adChangeStatusChanged)
    Q_PROPERTY(bool localOutputEnabled READ localOutputEnabled WRITE setLocalOutputEnabled NOTIFY
                   localOutputEnabledChanged)

public:
    enum MeetingStatus : int {
        MeetingIdle = 0,
        MeetingPresenting = 1,
        MeetingSplitView = 2,
        MeetingWebBrowsing = 3,
        MeetingVideoPlaying = 4,
    };
    Q_ENUM(MeetingStatus)

    // The controller's states under this type's name, so that the interface reads them
    // as Meeting.ADChangeIdle and so on (a Qt 5 type shows only its own enumerations).
    enum ADChangeStatus : int {
        ADChangeIdle = MeetingADController::ADChangeIdle,
        ADChangeWaitingToPresenter = MeetingADController::ADChangeWaitingToPresenter,
        ADChangeWaitingToRemove = MeetingADController::ADChangeWaitingToRemove,
        ADChangeInvitationReceived = MeetingADController::ADChangeInvitationReceived,
        ADChangeAcceptingInvitation = MeetingADController::ADChangeAcceptingInvitation,
        ADChangeRejectingInvitation = MeetingADController::ADChangeRejectingInvitation,
        ADChangePresenter = MeetingADController::ADChangePresenter,
    };
    Q_ENUM(ADChangeStatus)

    static Meeting *instance();
    ~Meeting() override;

    // -- Read by the interface -----------------------------------------------------------
    media::Media *activeMedia() const;
    media::MediaManager *mediaList() const { return m_mediaList.get(); }
    MeetingStatus status() const { return m_status; }
    Session *presenter() const { return m_presenter; }
    Session *receiver() const { return m_receiver; }
    SessionsModel *sessionsModel() { return &m_sessions; }
    AttendeesFilterProxyModel *attendees() { return &m_attendees; }
    GridAttendeesFilterProxyModel *gridAttendees() { return &m_gridAttendees; }
    GridAttendeesFilterProxyModel *outsideGridAttendees() { return &m_outsideGridAttendees; }
    teacher::TeacherFilterProxyModel *activeTeachers() { return &m_activeTeachers; }
    QString id() const { return m_id; }
    MeetingADController::ADChangeStatus adChangeStatus() const { return m_controller.adChangeStatus(); }
    ADChangeStatus adChangeStatusValue() const { return ADChangeStatus(m_controller.adChangeStatus()); }

    Q_INVOKABLE void takeScreenShot();
    Q_INVOKABLE void takeWindowShot(QWindow *window);
    // Nothing is captured while a file is being uploaded (errorMedia 7 instead).
    Q_INVOKABLE void grabItem(QQuickItem *item);

    // -- For the meeting connection ------------------------------------------------------
    QString clientName() const { return m_clientName; }
    void setClientName(const QString &name);
    QString clientUID() const { return m_clientUID; }
    void setClientUID(const QString &uid);
    void setId(const QString &id);
    void setStatus(const MeetingStatus &status);

    void setPresenter(Session *session);
    // The presenter named when the meeting is joined.
    void updatePresenter(const QString &uid);
    void removePresenter();
    // Whether a listed session other than the local one presents.
    bool isOtherClientAD() const;
    void setReceiver(Session *session);
    void setActiveMedia(media::Media *media);

    void addSession(Session *session);
    void removeSession(const QString &uid);
    void setLocalSession(Session *session);

    // Rows of [uid, position, isMaximized]; a session without a row leaves the grid.
    void updatePresentationUserList(const QJsonArray &rows);
    void removeClientsFromGrid();
    // The microphones of the remote WebRTC participants.
    void enableMic(const bool &on);
    void setViewAD(const QString &uid, const bool &flag);

    bool startPresent();
    bool leavePresent();
    bool acceptInvitation();
    bool rejectInvitation();
    bool resetADControllerStatus();

    // The computer's speakers (the local audio's output switch).
    bool localOutputEnabled() const;
    // Signals when it differs from the local audio's current value.
    void setLocalOutputEnabled(bool enabled);

    bool shouldRestoreSystemAudio() const { return m_shouldRestoreSystemAudio; }
    void setShouldRestoreSystemAudio(bool flag) { m_shouldRestoreSystemAudio = flag; }

    // Empties the meeting when the user leaves.
    void clear();

Q_SIGNALS:
    void presentInvitation();
    void presentInvitationRemoved();
    void statusChanged();
    void presenterChanged();
    void receiverChanged();
    void idChanged();
    void clientUIDChanged();
    void activeMediaChanged();
    void activeTeachersChanged();
    void localOutputEnabledChanged();
    void adChangeStatusChanged();
    void sessionsChanged();
    void attendeesChanged();
    void gridAttendeesChanged();
    void outsideGridAttendeesChanged();
    void mediaListChanged();
    void disconnected();
    void shapeAdded(const ShapeModel *shape);
    void userConnected(QJsonObject node);
    void presentationUserListReceived();
    void meRemovedFromPresenter();
    void presenterInvitationReceived();
    void presenterInvitationRejected();
    void presenterChangeAD();
    void presenterChangeFromOtherToMe();
    void previewNotApproved();
    // A screenshot could not be taken: the capture button is usable again.
    void screenShotFailed();

private Q_SLOTS:
    void onUserConnected(const QJsonObject &message);
    void onUserDisconnected(const QJsonObject &message);
    void onMuteScreenChanged(const QJsonObject &message);
    void onMuteMicChanged(const QJsonObject &message);
    void onScreenSizeChanged(const QJsonObject &message);
    void onPresenterCameraChanged(const QJsonObject &message);
    void onActiveCameraChanged(const QJsonObject &message);
    void onSetTeacherChanged(const QJsonObject &message);
    void onSetConnectionStatusMessageReceived(const QJsonObject &message);

    void onPresenterResponseAccepted();
    void onPresenterResponseDenied();
    void onRemovePresenterResponseAccepted();
    void onRemovePresenterResponseDenied();
    void onPresenterInvitationAccepted();
    void onPresenterInvitationRejected();
    void onPresenterChangeFromMeToNobody();
    void onPresenterChangeFromMeToOther(const QString &uid);
    void onPresenterChangeFromOtherToOther(const QString &uid);
    void onPresenterChangeFromOtherToMe();
    void onPresenterChangeFromOtherToNobody();
    void onPresenterChangeFromInvitedToNobody();
    void onPresenterChangeFromInvitedToOther(const QString &uid);

    void onMediaListChanged();
    void onScreenShotFinished(bool result, const QString &filePath);
    void onScreenShotError(const QString &err);

private:
    Meeting();

    // The sessions model's local session, or null after logging so.
    Session *localOrLog() const;
    void startLocalSharing(Session *local);
    void stopLocalSharing(Session *local);
    // Idle, sharing stopped, neither presenting nor viewing the presenter.
    void endLocalPresenting(Session *local);
    // The session of the presenter uid named by the controller, or null after logging.
    Session *newPresenter(const QString &uid) const;
    void setTeacherStatus(const QString &uid, int teacher);
    bool isMine(const QJsonObject &message) const { return m_controller.isMine(message); }
    // "mute-screen" and "mute-mic": the named participant's switch set to the opposite.
    void applyMute(const QJsonObject &message, const char *what, const std::function<void(Session *, bool)> &setEnabled);

    LocalAudio *m_localAudio = nullptr;
    QString m_clientUID;
    QString m_clientName;
    QString m_id;
    QString m_presenterUid;
    // Guarded: a presenter or receiver deleted by the sessions model reads null, so
    // nothing reaches a deleted session.
    QPointer<Session> m_presenter;
    QPointer<Session> m_receiver;
    MeetingStatus m_status = MeetingIdle;
    MeetingSignaling m_signaling;
    MeetingADController m_controller;
    SessionsModel m_sessions;
    AttendeesFilterProxyModel m_attendees;
    GridAttendeesFilterProxyModel m_gridAttendees;
    GridAttendeesFilterProxyModel m_outsideGridAttendees;
    // Reaches the sessions model: declared after it, so destroyed before it.
    std::unique_ptr<media::MediaManager> m_mediaList;
    QPointer<media::Media> m_activeMedia;
    ScreenshotWorker m_screenshotWorker;
    teacher::TeacherFilterProxyModel m_activeTeachers;
    bool m_shouldRestoreSystemAudio = false;
};

} // namespace corvane::client
