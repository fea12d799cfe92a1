/*
 * Encodes this machine's IPv4 address as a ten-digit meeting id and decodes such an id back into
 * an address. The generate() without arguments copies the system's interfaces into plain entries
 * and leaves the choice to its overload, which therefore depends only on the list it is given.
 * Decoding reads the digits strictly and falls back to address 0.
 */
#include "client/network/MeetingIDFactory.h"

#include <QDebug>

namespace {

QString idOf(const QHostAddress &address)
{
    return QStringLiteral("%1").arg(address.toIPv4Address(), 10, 10, QLatin1Char('0'));
}

bool isUsable(QNetworkInterface::InterfaceFlags flags)
{
    const auto needed = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    // Comparing with the whole mask demands all three flags; a plain non-zero test would accept
    // any one of them.
    return (flags & needed) == needed && !(flags & QNetworkInterface::IsLoopBack)
        && !(flags & QNetworkInterface::IsPointToPoint);
}

// The id's number, or 0 when the id is not a decimal number of 32 bits. Only ASCII
// digits count: Qt's number reading also takes blanks around the number and a sign,
// which would make " 2130706433" or "+167772161" dial an address.
quint32 idNumber(const QString &meetingId)
{
    quint64 number = 0;
    for (const QChar c : meetingId) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        number = number * 10 + quint64(c.unicode() - '0');
        // Checked after each digit, so the 64-bit number cannot overflow however long the id is:
        // "4294967296" stops here. Leading zeros do no harm, and an empty id skips the loop and
        // gives 0.
        if (number > 0xFFFFFFFFull)
            return 0;
    }
    return quint32(number);
}

} // namespace

QString MeetingIDFactory::generate()
{
    QList<Interface> interfaces;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : all) {
        Interface entry{networkInterface.flags(), {}};
        const QList<QNetworkAddressEntry> addressEntries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &addressEntry : addressEntries)
            entry.addresses.append(addressEntry.ip());
        interfaces.append(entry);
    }
    return generate(interfaces);
}

QString MeetingIDFactory::generate(const QList<Interface> &interfaces)
{
    // The log lines name the operation as the program knows it, not this overload.
    static const char *const signature = "static QString MeetingIDFactory::generate()";
    for (const Interface &networkInterface : interfaces) {
        if (!isUsable(networkInterface.flags))
            continue;
        for (const QHostAddress &address : networkInterface.addresses) {
            qDebug() << signature << "[Meeting factory] IP Address candidate to generate meeting:" << address.toString();
            if (isReservedAddress(address) || address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            qDebug() << signature << "[Meeting factory] IP Address selected:" << address.toString();
            return idOf(address);
        }
    }
    return QString();
}

QString MeetingIDFactory::resolve(const QString &meetingId)
{
    return QHostAddress(idNumber(meetingId)).toString();
}

bool isReservedAddress(const QHostAddress &address)
{
    static const QList<QPair<QHostAddress, int>> reserved{
        QHostAddress::parseSubnet(QStringLiteral("224.0.0.0/4")),
        QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("0.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("240.0.0.0/4")),
        QHostAddress::parseSubnet(QStringLiteral("255.255.255.255/32")),
    };
    for (const auto &network : reserved) {
        if (address.isInSubnet(network))
            return true;
    }
    return false;
}
