/*
 * Routes the meeting's incoming messages by subject. The constructor fills the handler table,
 * which pairs each subject with a private method, and each of those methods emits one signal with
 * the message unchanged. The class keeps no state of its own beyond that table, so a new subject
 * needs a handler, a signal and a line in loadMessageHandlers().
 */
#include "client/connection/MeetingSignaling.h"

#include "xmpp/signaling/SignalingDefs.h"

namespace corvane::client {

MeetingSignaling::MeetingSignaling(QObject *parent)
    : Signaling(parent)
{
    // A virtual call from a constructor reaches this class's own version, even when a subclass
    // overrides it.
    loadMessageHandlers();
}

MeetingSignaling::~MeetingSignaling() = default;

void MeetingSignaling::loadMessageHandlers()
{
    using namespace SignalingDefs;
    const auto add = [this](const QString &subject, void (MeetingSignaling::*handler)(const QJsonObject &)) {
        // The table stores pointers to members of the base class, so the cast is needed; it holds
        // because the handlers are called on this same object.
        m_handlers.insert(subject, static_cast<Handler>(handler));
    };
    add(kConnect, &MeetingSignaling::connectReceived);
    add(kDisconnect, &MeetingSignaling::disconnectReceived);
    // Both subjects share one handler. A listener that must tell a change from an update has to
    // read the subject in the message.
    add(kActiveDisplay, &MeetingSignaling::presenterReceived);
    add(kActiveDisplayUpdate, &MeetingSignaling::presenterReceived);
    add(kActiveDisplayResponse, &MeetingSignaling::presenterResponseReceived);
    add(kMuteScreen, &MeetingSignaling::muteScreenReceived);
    add(kMuteMic, &MeetingSignaling::muteMicReceived);
    add(kScreenSize, &MeetingSignaling::screenSizeReceived);
    add(kPresenterCameraStatus, &MeetingSignaling::presenterCameraStatusReceived);
    add(kActiveCamera, &MeetingSignaling::activeCameraReceived);
    add(kSetTeacher, &MeetingSignaling::setTeacherReceived);
    add(kSetConnectionStatus, &MeetingSignaling::setConnectionStatusReceived);
}

void MeetingSignaling::connectReceived(const QJsonObject &message)
{
    Q_EMIT userConnected(message);
}

void MeetingSignaling::disconnectReceived(const QJsonObject &message)
{
    Q_EMIT userDisconnected(message);
}

void MeetingSignaling::presenterReceived(const QJsonObject &message)
{
    Q_EMIT presenterChanged(message);
}

void MeetingSignaling::presenterResponseReceived(const QJsonObject &message)
{
    Q_EMIT presenterResponse(message);
}

void MeetingSignaling::muteScreenReceived(const QJsonObject &message)
{
    Q_EMIT muteScreenChanged(message);
}

void MeetingSignaling::muteMicReceived(const QJsonObject &message)
{
    Q_EMIT muteMicChanged(message);
}

void MeetingSignaling::screenSizeReceived(const QJsonObject &message)
{
    Q_EMIT screenSizeChanged(message);
}

void MeetingSignaling::presenterCameraStatusReceived(const QJsonObject &message)
{
    Q_EMIT presenterCameraChanged(message);
}

void MeetingSignaling::activeCameraReceived(const QJsonObject &message)
{
    Q_EMIT activeCameraChanged(message);
}

void MeetingSignaling::setTeacherReceived(const QJsonObject &message)
{
    Q_EMIT setTeacherChanged(message);
}

void MeetingSignaling::setConnectionStatusReceived(const QJsonObject &message)
{
    Q_EMIT setConnectionStatusMessageReceived(message);
}

} // namespace corvane::client
