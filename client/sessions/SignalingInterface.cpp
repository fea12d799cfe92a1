/*
 * Looks up the subject of one signalling message in the dispatcher's table and calls the method
 * found there, dropping a message without an entry.
 */
#include "client/sessions/SignalingInterface.h"

#include "xmpp/signaling/SignalingDefs.h"

namespace corvane {

SignalingInterface::SignalingInterface(QObject *parent)
    : QObject(parent)
{
}

SignalingInterface::~SignalingInterface() = default;

void SignalingInterface::onReceived(const QJsonValue &message)
{
    const QJsonObject object = message.toObject();
    const QString subject = object.value(SignalingDefs::kSubjectKey).toString();
    if (m_handlers.isEmpty())
        return;
    // constFind() leaves the table unchanged, where operator[] would insert a null method for an
    // unknown subject.
    const auto handler = m_handlers.constFind(subject);
    if (handler == m_handlers.constEnd())
        return;
    (this->*handler.value())(object);
}

} // namespace corvane
