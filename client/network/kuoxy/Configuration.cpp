/*
 * Holds one proxy description that callers can copy and compare like a value, and turns proxy
 * kinds into URL schemes. Construction, assignment and comparison each name the six fields by
 * hand, so a new field has to be added to all of them, or copies lose it and unequal objects
 * compare equal.
 */
#include "client/network/kuoxy/Configuration.h"

namespace kuoxy {

Configuration::Configuration(QObject *parent)
    : QObject(parent)
{
}

Configuration::Configuration(ProxyType type, const QString &ip, const QString &port, const QString &user,
                             const QString &password, const QString &pac, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_ip(ip)
    , m_port(port)
    , m_user(user)
    , m_password(password)
    , m_pac(pac)
{
}

// Delegates to the field-wise constructor because a QObject cannot be copied; the other object's
// children and signal connections stay with it.
Configuration::Configuration(const Configuration &other, QObject *parent)
    : Configuration(other.m_type, other.m_ip, other.m_port, other.m_user, other.m_password, other.m_pac, parent)
{
}

Configuration &Configuration::operator=(const Configuration &other)
{
    m_type = other.m_type;
    m_ip = other.m_ip;
    m_port = other.m_port;
    m_user = other.m_user;
    m_password = other.m_password;
    m_pac = other.m_pac;
    return *this;
}

bool Configuration::operator==(const Configuration &other) const
{
    return m_type == other.m_type && m_ip == other.m_ip && m_port == other.m_port && m_user == other.m_user
        && m_password == other.m_password && m_pac == other.m_pac;
}

bool Configuration::operator!=(const Configuration &other) const
{
    return !(*this == other);
}

// Proxy compares this text with QUrl::scheme(), which is lower case, so the spellings must stay
// lower case.
QString Configuration::proxyProtocol() const
{
    switch (m_type) {
    case HttpProxy:
        return QStringLiteral("http");
    case Socks5:
        return QStringLiteral("socks5");
    default:
        return QString();
    }
}

QString Configuration::_proxyProtocol(QNetworkProxy::ProxyType type)
{
    switch (type) {
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("socks5");
    // Both HTTP kinds share one scheme.
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("http");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("ftp");
    default:
        return QString();
    }
}

} // namespace kuoxy
