/*
 * Holds the bodies a subclass inherits for the operations it does not override: the unsupported
 * ones ignore their arguments and only log a warning, while flush() silently does nothing.
 */
#include "xmpp/common/ClientMessenger.h"

#include <QDebug>

namespace corvane {

ClientMessenger::ClientMessenger(QObject *parent)
    : QObject(parent)
{
}

ClientMessenger::~ClientMessenger() = default;

void ClientMessenger::setClientId(const QString &id)
{
    Q_UNUSED(id)
    qWarning() << Q_FUNC_INFO << "Unimplemented code.";
}

void ClientMessenger::flush()
{
}

void ClientMessenger::pinReceiverCertificate(const QString &address, const QString &fingerprint)
{
    Q_UNUSED(address)
    Q_UNUSED(fingerprint)
    qWarning() << Q_FUNC_INFO << "Unimplemented code.";
}

} // namespace corvane
