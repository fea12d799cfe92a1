#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

namespace corvane::stunturn {

// Credentials of the STUN/TURN service as received. Held through QSharedPointer.
class StunTurnModel : public QObject
{
    Q_OBJECT

public:
    StunTurnModel() = default;

    QString getUsername() const { return m_username; }
    void setUsername(const QString &username) { m_username = username; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    // Seconds, as received; meaningful only once set from a reply.
    int getTtl() const { return m_ttl; }
    void setTtl(int ttl) { m_ttl = ttl; }
    // ICE server URIs in the order received.
    QStringList getServers() const { return m_servers; }
    void setServers(const QStringList &servers) { m_servers = servers; }
    // End of validity (UTC); null until the model is cached.
    QDateTime getExpiration() const { return m_expiration; }
    void setExpiration(const QDateTime &expiration) { m_expiration = expiration; }

private:
    QString m_username;
    QString m_password;
    int m_ttl = 0;
    QStringList m_servers;
    QDateTime m_expiration;
};

} // namespace corvane::stunturn
