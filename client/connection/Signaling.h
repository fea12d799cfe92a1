#pragma once

#include "client/sessions/SignalingInterface.h"

#include <QJsonObject>

namespace corvane {

class ClientMessenger;

namespace client {

// The meeting's signalling channel: a dispatcher bound to the process's messenger. Every
// message the messenger receives goes through this object's subject table, and send()
// hands JSON objects to the messenger. The subclasses fill the table.
//
// Main thread only.
class Signaling : public SignalingInterface
{
    Q_OBJECT

public:
    explicit Signaling(QObject *parent = nullptr);
    ~Signaling() override;

    // Leaves the XMPP server and closes the WebSocket; nothing without a messenger.
    virtual void logout();
    // Whether the messenger may re-establish a lost link; nothing without a messenger.
    void setReconnectEnabled(bool enabled);

public Q_SLOTS:
    // True when the messenger handed the message to its link; false without one.
    bool send(const QJsonObject &message) override;

protected:
    ClientMessenger *m_messenger = nullptr;
};

} // namespace client
} // namespace corvane
