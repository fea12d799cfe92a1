/*
 * Tracks where the local client stands in becoming, being or ceasing to be the presenter, as a
 * state machine that sends nothing itself. Calls from the user's side put it in a waiting state,
 * and the answer, read in processPresenterResponse, settles that state. Announcements of a new
 * presenter go through updatePresenter, which compares the announced uid with the client's own, so
 * setClientUID has to come before them. In both paths the state moves first and a signal naming
 * the outcome follows, which lets a directly connected slot read the new state.
 */
#include "client/connection/MeetingADController.h"

#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QMap>
#include <QMetaEnum>

namespace corvane::client {

namespace {

// Every state change and refusal is logged under this name, the forced one included.
const char *const kSetStatusSignature =
    "bool corvane::client::MeetingADController::setADChangeStatus(const ADChangeStatus &)";

} // namespace

MeetingADController::MeetingADController(QObject *parent)
    : QObject(parent)
{
}

MeetingADController::~MeetingADController() = default;

QString MeetingADController::statusName(ADChangeStatus status)
{
    // A value outside the enumeration has no key, and the null pointer valueToKey gives for it
    // becomes an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<ADChangeStatus>().valueToKey(status));
}

// Looks the move up by current state without making it. No state lists itself, so a repeated
// request is refused: a second startPresent while waiting finds only idle and presenter in its
// row.
bool MeetingADController::canADChangeStatus(const ADChangeStatus &status) const
{
    static const QMap<int, QList<int>> allowed{
        {ADChangeIdle, {ADChangeWaitingToPresenter, ADChangeInvitationReceived}},
        {ADChangeWaitingToPresenter, {ADChangeIdle, ADChangePresenter}},
        {ADChangeWaitingToRemove, {ADChangeIdle, ADChangePresenter}},
        {ADChangeInvitationReceived, {ADChangeIdle, ADChangeAcceptingInvitation, ADChangeRejectingInvitation}},
        {ADChangeAcceptingInvitation, {ADChangePresenter}},
        {ADChangeRejectingInvitation, {ADChangeIdle}},
        {ADChangePresenter, {ADChangeIdle, ADChangeWaitingToRemove}},
    };
    return allowed.value(m_status).contains(status);
}

bool MeetingADController::setADChangeStatus(const ADChangeStatus &status)
{
    // A refused move leaves the state alone and emits nothing, so callers learn of it only from
    // the false result.
    if (!canADChangeStatus(status)) {
        qDebug().noquote() << kSetStatusSignature
                           << QStringLiteral("Cannot change from %1 to %2")
                                  .arg(statusName(m_status), statusName(status));
        return false;
    }
    moveTo(status);
    return true;
}

// Skips the table, so the caller answers for the move being sensible. The state is stored before
// the signal because listeners read it back through the getter.
void MeetingADController::moveTo(ADChangeStatus status)
{
    qDebug().noquote() << kSetStatusSignature
                       << QStringLiteral("Change from %1 to %2").arg(statusName(m_status), statusName(status));
    m_status = status;
    Q_EMIT adChangeStatusChanged();
}

// Succeeds only from idle. True means the client now waits for an answer, not that it presents.
bool MeetingADController::startPresent()
{
    return setADChangeStatus(ADChangeWaitingToPresenter);
}

// Succeeds only while presenting. The client counts as presenter again if the removal is denied.
bool MeetingADController::leavePresent()
{
    return setADChangeStatus(ADChangeWaitingToRemove);
}

bool MeetingADController::acceptInvitation()
{
    return setADChangeStatus(ADChangeAcceptingInvitation);
}

bool MeetingADController::rejectInvitation()
{
    return setADChangeStatus(ADChangeRejectingInvitation);
}

// Also returns false when the state is already idle, as the table has no idle-to-idle move.
bool MeetingADController::resetADControllerStatus()
{
    return setADChangeStatus(ADChangeIdle);
}

void MeetingADController::reset()
{
    setADChangeStatus(ADChangeIdle);
    // From here until setClientUID is called again, isMine is false and updatePresenter takes a
    // non-empty uid for somebody else's.
    m_clientUID.clear();
}

void MeetingADController::setClientUID(const QString &uid)
{
    m_clientUID = uid;
}

bool MeetingADController::isMine(const QJsonObject &message) const
{
    // Before the client has a uid (and after a reset) no message is its own: a message
    // without "source" must not pass for one.
    return !m_clientUID.isEmpty() && message.value(SignalingDefs::kSourceKey).toString() == m_clientUID;
}

void MeetingADController::onPresenterResponse(const QJsonObject &message)
{
    qDebug() << "void corvane::client::MeetingADController::onPresenterResponse(const QJsonObject &)" << message;
    // A missing body, or a success value that is absent or not a boolean, reads as false and is
    // handled as a refusal.
    const bool success = message.value(SignalingDefs::kBodyKey).toObject().value(SignalingDefs::kSuccessKey).toBool();
    processPresenterResponse(success);
}

// The response does not say which request it answers, so the current waiting state decides its
// meaning: success leads to presenting from ADChangeWaitingToPresenter but to idle from
// ADChangeWaitingToRemove.
void MeetingADController::processPresenterResponse(const bool success)
{
    switch (m_status) {
    case ADChangeWaitingToPresenter:
        if (success) {
            setADChangeStatus(ADChangePresenter);
            Q_EMIT presenterResponseAccepted();
        } else {
            setADChangeStatus(ADChangeIdle);
            Q_EMIT presenterResponseDenied();
        }
        return;
    case ADChangeWaitingToRemove:
        if (success) {
            setADChangeStatus(ADChangeIdle);
            Q_EMIT removePresenterResponseAccepted();
        } else {
            setADChangeStatus(ADChangePresenter);
            Q_EMIT removePresenterResponseDenied();
        }
        return;
    case ADChangeAcceptingInvitation:
        if (success) {
            setADChangeStatus(ADChangePresenter);
            Q_EMIT presenterInvitationAccepted();
        } else {
            // The table has no way back from accepting but presenting; a refusal must
            // still end the wait, or no request could ever be made again.
            moveTo(ADChangeIdle);
            Q_EMIT presenterInvitationRejected();
        }
        return;
    case ADChangeRejectingInvitation:
        // The success flag is not consulted: a declined invitation ends in idle whatever the
        // answer.
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterInvitationRejected();
        return;
    case ADChangeIdle:
    case ADChangeInvitationReceived:
    case ADChangePresenter:
        break;
    }
    // A response that arrives with no request pending is logged and changes nothing.
    qDebug().noquote() << "void corvane::client::MeetingADController::processPresenterResponse(const bool)"
                       << QStringLiteral("Cannot process response in ADState ") + statusName(m_status);
}

void MeetingADController::onPresenterChanged(const QJsonObject &message)
{
    static const char *const signature =
        "void corvane::client::MeetingADController::onPresenterChanged(const QJsonObject &)";
    qDebug() << signature << message;
    if (isMine(message)) {
        qDebug() << signature << "self message <PresenterChanged> discarded.";
        return;
    }
    // A message without a target gives an empty uid, which updatePresenter takes to mean that
    // nobody presents.
    updatePresenter(message.value(SignalingDefs::kTargetKey).toString());
}

void MeetingADController::updatePresenter(const QString &uid)
{
    // Without the empty check, an empty uid would match a client uid not yet set, and "nobody
    // presents" would be taken for an invitation.
    if (!m_clientUID.isEmpty() && uid == m_clientUID) {
        if (m_status == ADChangePresenter) {
            Q_EMIT presenterChangeFromOtherToMe();
        } else if (m_status == ADChangeIdle) {
            // Being named while idle is an invitation, not yet the presenter role: accepting it
            // and a successful response must follow. In the waiting states the announcement is
            // ignored, and the pending response decides.
            setADChangeStatus(ADChangeInvitationReceived);
            Q_EMIT presenterInvitationReceived();
        }
        return;
    }
    if (uid.isEmpty()) {
        if (m_status == ADChangeIdle) {
            Q_EMIT presenterChangeFromOtherToNobody();
        } else if (m_status == ADChangeInvitationReceived) {
            setADChangeStatus(ADChangeIdle);
            Q_EMIT presenterChangeFromInvitedToNobody();
        } else if (m_status == ADChangePresenter) {
            setADChangeStatus(ADChangeIdle);
            Q_EMIT presenterChangeFromMeToNobody();
        }
        return;
    }
    if (m_status == ADChangeInvitationReceived) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromInvitedToOther(uid);
    } else if (m_status == ADChangePresenter) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromMeToOther(uid);
    } else {
        // Reached from idle and from the waiting states alike. The state is kept, so a pending
        // request can still be settled by its response.
        Q_EMIT presenterChangeFromOtherToOther(uid);
    }
}

} // namespace corvane::client
