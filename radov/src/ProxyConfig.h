#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

namespace radov {

// The proxy through which WebRTC's TCP connections are tunnelled. A QObject with a
// change signal per field that is nevertheless copied and assigned like a value.
class ProxyConfig : public QObject
{
    Q_OBJECT

public:
    enum ProxyType : int32_t {
        NONE = 0,
        HTTPS = 1,
        SOCKS5 = 2,
        SYSTEM = 3,
        PAC = 4,
        UNKNOWN = 5,
    };
    Q_ENUM(ProxyType)

    explicit ProxyConfig(QObject *parent = nullptr);
    ProxyConfig(ProxyType type, const QString &ip, int port, const QString &username,
                const QString &password, const QString &autoConfigURL, const QString &agent,
                QObject *parent = nullptr);
    // A copy has no parent: one that outlived the source's parent would otherwise be
    // deleted under its owner.
    ProxyConfig(const ProxyConfig &other);
    // Takes the other's fields through the setters, so exactly the fields that differ
    // change and signal, in field order. The parent stays.
    ProxyConfig &operator=(const ProxyConfig &other);

    bool operator==(const ProxyConfig &other) const;
    bool operator!=(const ProxyConfig &other) const;

    ProxyType type() const;
    void setType(ProxyType type);
    QString ip() const;
    void setIp(const QString &ip);
    int port() const;
    void setPort(int port);
    QString username() const;
    void setUsername(const QString &username);
    QString password() const;
    void setPassword(const QString &password);
    QString autoConfigURL() const;
    void setAutoConfigURL(const QString &autoConfigURL);
    QString agent() const;
    void setAgent(const QString &agent);

    // The number of the WebRTC library's proxy type (rtc::ProxyType): system and PAC
    // proxies are reached as HTTPS ones.
    int webrtcProxyType() const;

    static QString toString(ProxyType type);
    // Multi-line log text, each line led by prefix. The password is never written out.
    QString toString(const QString &prefix) const;

Q_SIGNALS:
    void typeChanged();
    void ipChanged();
    void portChanged();
    void usernameChanged();
    void passwordChanged();
    void autoConfigURLChanged();
    void agentChanged();

private:
    ProxyType m_type = NONE;
    QString m_ip;
    int m_port = 0;
    QString m_username;
    QString m_password;
    QString m_autoConfigURL;
    QString m_agent;
};

} // namespace radov

Q_DECLARE_METATYPE(radov::ProxyConfig)
