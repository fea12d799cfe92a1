/*
 * Shares one ProxyConfig among its users: the getters read it and the setters write to it, with no
 * other settings kept here. The config itself decides whether a write is a change, and its signals
 * are passed on as this object's own, so listeners need not know the config.
 */
#include "radov/src/Proxy.h"

namespace radov {

Proxy *Proxy::instance()
{
    static Proxy proxy;
    return &proxy;
}

Proxy::Proxy()
{
    // Signal is joined to signal, and the links last because m_config is assigned to but never
    // replaced. On the GUI thread, setPort(8080) over a port of 0 raises the config's portChanged
    // and then this object's before it returns.
    connect(&m_config, &ProxyConfig::typeChanged, this, &Proxy::typeChanged);
    connect(&m_config, &ProxyConfig::ipChanged, this, &Proxy::ipChanged);
    connect(&m_config, &ProxyConfig::portChanged, this, &Proxy::portChanged);
    connect(&m_config, &ProxyConfig::usernameChanged, this, &Proxy::usernameChanged);
    connect(&m_config, &ProxyConfig::passwordChanged, this, &Proxy::passwordChanged);
    connect(&m_config, &ProxyConfig::autoConfigURLChanged, this, &Proxy::autoConfigURLChanged);
    connect(&m_config, &ProxyConfig::agentChanged, this, &Proxy::agentChanged);
}

ProxyConfig Proxy::config() const
{
    // The caller gets a copy without these connections, so setters called on it change nothing
    // here.
    return m_config;
}

void Proxy::setConfig(const ProxyConfig &config)
{
    if (m_config != config)
        m_config = config;
}

ProxyConfig::ProxyType Proxy::type() const
{
    return m_config.type();
}

void Proxy::setType(ProxyConfig::ProxyType type)
{
    m_config.setType(type);
}

QString Proxy::ip() const
{
    return m_config.ip();
}

void Proxy::setIp(const QString &ip)
{
    m_config.setIp(ip);
}

int Proxy::port() const
{
    return m_config.port();
}

void Proxy::setPort(int port)
{
    m_config.setPort(port);
}

QString Proxy::username() const
{
    return m_config.username();
}

void Proxy::setUsername(const QString &username)
{
    m_config.setUsername(username);
}

QString Proxy::password() const
{
    return m_config.password();
}

void Proxy::setPassword(const QString &password)
{
    m_config.setPassword(password);
}

QString Proxy::autoConfigURL() const
{
    return m_config.autoConfigURL();
}

void Proxy::setAutoConfigURL(const QString &autoConfigURL)
{
    m_config.setAutoConfigURL(autoConfigURL);
}

QString Proxy::agent() const
{
    return m_config.agent();
}

void Proxy::setAgent(const QString &agent)
{
    m_config.setAgent(agent);
}

} // namespace radov
