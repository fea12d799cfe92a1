/*
 * Ties the dispatcher to the process's messenger: received messages go to onReceived(), while
 * sending, logout and the reconnect setting are passed on to it.
 */
#include "client/connection/Signaling.h"

#include "xmpp/common/ClientMessenger.h"

#include <QJsonValue>

namespace corvane::client {

// The messenger is looked up once, here; without one the object stays unconnected.
Signaling::Signaling(QObject *parent)
    : SignalingInterface(parent)
    , m_messenger(ClientMessenger::instance())
{
    if (m_messenger)
        connect(m_messenger, &ClientMessenger::received, this, &Signaling::onReceived);
}

Signaling::~Signaling() = default;

bool Signaling::send(const QJsonObject &message)
{
    if (!m_messenger)
        return false;
    return m_messenger->send(QJsonValue(message));
}

void Signaling::logout()
{
    if (m_messenger)
        m_messenger->logout();
}

void Signaling::setReconnectEnabled(bool enabled)
{
    if (m_messenger)
        m_messenger->setReconnectEnabled(enabled);
}

} // namespace corvane::client
