#pragma once

#include "radov/src/ProxyConfig.h"

#include <QObject>

namespace radov {

// The process-wide current proxy. Peer connections copy it when they are made, so a
// change reaches only those made afterwards. Used on the GUI thread only.
class Proxy : public QObject
{
    Q_OBJECT

public:
    static Proxy *instance();

    ProxyConfig config() const;
    // Takes the fields that differ, each signalling its change.
    void setConfig(const ProxyConfig &config);

    ProxyConfig::ProxyType type() const;
    void setType(ProxyConfig::ProxyType type);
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

Q_SIGNALS:
    void typeChanged();
    void ipChanged();
    void portChanged();
    void usernameChanged();
    void passwordChanged();
    void autoConfigURLChanged();
    void agentChanged();

private:
    Proxy();

    ProxyConfig m_config;
};

} // namespace radov
