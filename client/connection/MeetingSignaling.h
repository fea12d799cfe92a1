#pragma once

#include "client/connection/Signaling.h"

#include <QJsonObject>

namespace corvane::client {

// The meeting's messages about its participants, each turned into a signal that carries
// the whole message: joins and leaves, presenter changes and answers, muted screens and
// microphones, screen sizes, the presenter's camera, the active camera, moderators and
// connection statuses. The listeners read the fields. Sends nothing itself.
class MeetingSignaling : public Signaling
{
    Q_OBJECT

public:
    explicit MeetingSignaling(QObject *parent = nullptr);
    ~MeetingSignaling() override;

Q_SIGNALS:
    void userConnected(const QJsonObject &message);
    void userDisconnected(const QJsonObject &message);
    // "active-display" and "active-display-update" alike.
    void presenterChanged(const QJsonObject &message);
    void presenterResponse(const QJsonObject &message);
    void muteScreenChanged(const QJsonObject &message);
    void muteMicChanged(const QJsonObject &message);
    void screenSizeChanged(const QJsonObject &message);
    void presenterCameraChanged(const QJsonObject &message);
    void activeCameraChanged(const QJsonObject &message);
    void setTeacherChanged(const QJsonObject &message);
    void setConnectionStatusMessageReceived(const QJsonObject &message);

protected:
    void loadMessageHandlers() override;

private:
    void connectReceived(const QJsonObject &message);
    void disconnectReceived(const QJsonObject &message);
    void presenterReceived(const QJsonObject &message);
    void presenterResponseReceived(const QJsonObject &message);
    void muteScreenReceived(const QJsonObject &message);
    void muteMicReceived(const QJsonObject &message);
    void screenSizeReceived(const QJsonObject &message);
    void presenterCameraStatusReceived(const QJsonObject &message);
    void activeCameraReceived(const QJsonObject &message);
    void setTeacherReceived(const QJsonObject &message);
    void setConnectionStatusReceived(const QJsonObject &message);
};

} // namespace corvane::client
