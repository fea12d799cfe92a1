#pragma once

#include <QMetaType>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

namespace kuoxy {

// One proxy description as the user gave it: the kind, and the texts as typed. A
// QObject that is nevertheless copied and assigned like a value; setters assign without
// signals.
class Configuration : public QObject
{
    Q_OBJECT

public:
    enum ProxyType : int {
        NoProxy = 0,
        HttpProxy = 1,
        Socks5 = 2,
        UnknownProxy = 3,
    };
    Q_ENUM(ProxyType)

    explicit Configuration(QObject *parent = nullptr);
    Configuration(ProxyType type, const QString &ip, const QString &port, const QString &user,
                  const QString &password, const QString &pac, QObject *parent = nullptr);
    // Copies the six fields; the parent is the one given, never the other's.
    Configuration(const Configuration &other, QObject *parent = nullptr);
    // Takes the six fields; the parent stays.
    Configuration &operator=(const Configuration &other);

    // Same type and the same five texts, compared exactly.
    bool operator==(const Configuration &other) const;
    bool operator!=(const Configuration &other) const;

    ProxyType type() const { return m_type; }
    void setType(ProxyType type) { m_type = type; }
    QString ip() const { return m_ip; }
    void setIp(const QString &ip) { m_ip = ip; }
    QString port() const { return m_port; }
    void setPort(const QString &port) { m_port = port; }
    QString user() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    QString pac() const { return m_pac; }
    void setPac(const QString &pac) { m_pac = pac; }

    // The URL scheme of this kind of proxy: "http", "socks5", or empty for the others.
    QString proxyProtocol() const;
    // The URL scheme of one of Qt's proxy kinds.
    static QString _proxyProtocol(QNetworkProxy::ProxyType type);

private:
    ProxyType m_type = UnknownProxy;
    QString m_ip;
    QString m_port;
    QString m_user;
    QString m_password;
    QString m_pac;
};

} // namespace kuoxy

Q_DECLARE_METATYPE(kuoxy::Configuration)
