#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>

// A receiver on the local network can be reached without the cloud: its meeting id is
// then its IPv4 address taken as an unsigned 32-bit number (first octet most
// significant), written in decimal and left-padded with "0" to 10 digits (10.0.0.1 is
// "0167772161"). Both directions of that encoding; no state.
class MeetingIDFactory : public QObject
{
    Q_OBJECT

public:
    // One network interface as the choice of generate() sees it.
    struct Interface
    {
        QNetworkInterface::InterfaceFlags flags;
        QList<QHostAddress> addresses;
    };

    // The id of this machine: its first usable local IPv4 address, or the empty text
    // when it has none.
    Q_INVOKABLE static QString generate();
    // The choice of generate() over the given interfaces, in their order: an interface
    // that is up, running and multicast-capable, neither loopback nor point-to-point;
    // its first IPv4 address that is neither reserved nor loopback.
    static QString generate(const QList<Interface> &interfaces);

    // The dotted IPv4 address of an id. An id that is not an unsigned decimal number
    // fitting in 32 bits counts as 0 ("0.0.0.0"); the length of the id is the caller's
    // business.
    static QString resolve(const QString &meetingId);
};

// Whether address can never be a receiver's unicast address: multicast, link-local,
// "this network" (0.0.0.0/8), the reserved 240.0.0.0/4 and the limited broadcast.
bool isReservedAddress(const QHostAddress &address);
