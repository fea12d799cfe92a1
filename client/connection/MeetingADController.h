#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace corvane::client {

// Decides how the local participant's presenter role (the active display) changes. The
// user's requests move it into a waiting state; the answers to them and the presenter
// announcements of the meeting settle it, each settled change named by one signal that
// the meeting model applies to the local session. Every state change emits
// adChangeStatusChanged before the signal that names the change.
//
// Main thread only.
class MeetingADController : public QObject
{
    Q_OBJECT

public:
    enum ADChangeStatus : int {
        ADChangeIdle = 0,
        ADChangeWaitingToPresenter = 1,
        ADChangeWaitingToRemove = 2,
        ADChangeInvitationReceived = 3,
        ADChangeAcceptingInvitation = 4,
        ADChangeRejectingInvitation = 5,
        ADChangePresenter = 6,
    };
    Q_ENUM(ADChangeStatus)

    explicit MeetingADController(QObject *parent = nullptr);
    ~MeetingADController() override;

    // Whether the transition table allows the change from the current state (a change
    // to the same state never is).
    bool canADChangeStatus(const ADChangeStatus &status) const;
    // True when the state changed; a refused change is only logged.
    bool setADChangeStatus(const ADChangeStatus &status);

    // The user's actions; each returns whether the state changed, which tells the
    // caller whether to send its request.
    bool startPresent();
    bool leavePresent();
    bool acceptInvitation();
    bool rejectInvitation();
    bool resetADControllerStatus();
    // Back to Idle where allowed, and the local uid forgotten.
    void reset();

    ADChangeStatus adChangeStatus() const { return m_status; }
    QString clientUID() const { return m_clientUID; }
    void setClientUID(const QString &uid);
    // Whether the message was sent by the local participant.
    bool isMine(const QJsonObject &message) const;

    // Settles an announcement that uid presents (empty: nobody).
    void updatePresenter(const QString &uid);
    // Settles the answer to the local request that is waiting.
    void processPresenterResponse(const bool success);

    static QString statusName(ADChangeStatus status);

public Q_SLOTS:
    // "active-display-response".
    void onPresenterResponse(const QJsonObject &message);
    // "active-display" and "active-display-update".
    void onPresenterChanged(const QJsonObject &message);

Q_SIGNALS:
    void presenterResponseAccepted();
    void presenterResponseDenied();
    void removePresenterResponseAccepted();
    void removePresenterResponseDenied();
    void presenterInvitationReceived();
    void presenterInvitationAccepted();
    void presenterInvitationRejected();
    void presenterChangeFromMeToNobody();
    void presenterChangeFromMeToOther(QString uid);
    void presenterChangeFromOtherToMe();
    void presenterChangeFromOtherToOther(QString uid);
    void presenterChangeFromOtherToNobody();
    void presenterChangeFromInvitedToOther(QString uid);
    void presenterChangeFromInvitedToNobody();
    void adChangeStatusChanged();

private:
    // Stores the state, logs the change and announces it; the caller has checked it.
    void moveTo(ADChangeStatus status);

    ADChangeStatus m_status = ADChangeIdle;
    QString m_clientUID;
};

} // namespace corvane::client
