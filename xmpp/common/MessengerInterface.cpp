/*
 * Supplies inert defaults for the optional messenger operations, so that a concrete messenger must
 * implement only initialize(), logout() and send(). The defaults log nothing: a caller learns that
 * an operation had no effect from a false or empty result, and from the void ones not at all.
 */
#include "xmpp/common/MessengerInterface.h"

MessengerInterface::MessengerInterface(QObject *parent)
    : QObject(parent)
{
}

MessengerInterface::~MessengerInterface() = default;

void MessengerInterface::setChannel(const QString &channel)
{
    Q_UNUSED(channel)
}

bool MessengerInterface::requestReceiverJid(const QString &meetingId)
{
    Q_UNUSED(meetingId)
    return false;
}

bool MessengerInterface::terminate(const QString &meetingID)
{
    Q_UNUSED(meetingID)
    return false;
}

void MessengerInterface::setPresenceAttributes(const QString &versionTag, const QString &status,
                                               const QString &receiverPlatform, int attendantsConnected)
{
    Q_UNUSED(versionTag)
    Q_UNUSED(status)
    Q_UNUSED(receiverPlatform)
    Q_UNUSED(attendantsConnected)
}

QString MessengerInterface::getClientIP(QString uid)
{
    Q_UNUSED(uid)
    return QString();
}

void MessengerInterface::publishVelmoraService()
{
}
