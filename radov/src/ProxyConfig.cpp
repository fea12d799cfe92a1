/*
 * Keeps the proxy settings and reports changes to them. The setters go through one helper that
 * compares, stores and then signals, and assignment goes through the setters, so a field gets its
 * value silently only at construction. Copying builds a fresh QObject with the values alone and
 * none of the source's connections. The settings also leave in two other forms: a proxy type
 * number for WebRTC and a text for the log.
 */
#include "radov/src/ProxyConfig.h"

#include "rtc_base/proxy_info.h"

namespace radov {

namespace {

// Marks a password in log text without giving away anything of it.
const QString passwordMarker = QStringLiteral("********");

// Value is deduced from both arguments, so the field and the new value must have the same type.
// Signal is a pointer to one of the config's own signals.
template<typename Value, typename Signal>
void assign(ProxyConfig *config, Value &field, const Value &value, Signal changed)
{
    if (field == value)
        return;
    // Stored before the signal, so a slot that calls the getter reads the new value. A slot that
    // sets the same value again ends at the comparison above, which keeps two configs bound to
    // each other from signalling for ever.
    field = value;
    Q_EMIT(config->*changed)();
}

} // namespace

ProxyConfig::ProxyConfig(QObject *parent)
    : QObject(parent)
{
}

ProxyConfig::ProxyConfig(ProxyType type, const QString &ip, int port, const QString &username,
                         const QString &password, const QString &autoConfigURL, const QString &agent,
                         QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_ip(ip)
    , m_port(port)
    , m_username(username)
    , m_password(password)
    , m_autoConfigURL(autoConfigURL)
    , m_agent(agent)
{
}

ProxyConfig::ProxyConfig(const ProxyConfig &other)
    : ProxyConfig(other.m_type, other.m_ip, other.m_port, other.m_username, other.m_password,
                  other.m_autoConfigURL, other.m_agent)
{
}

ProxyConfig &ProxyConfig::operator=(const ProxyConfig &other)
{
    // Each setter signals at once, so when several fields differ, a slot on typeChanged still
    // reads the old ip and port. Assigning an object to itself finds the fields equal and signals
    // nothing.
    setType(other.m_type);
    setIp(other.m_ip);
    setPort(other.m_port);
    setUsername(other.m_username);
    setPassword(other.m_password);
    setAutoConfigURL(other.m_autoConfigURL);
    setAgent(other.m_agent);
    return *this;
}

bool ProxyConfig::operator==(const ProxyConfig &other) const
{
    // Parents and connections take no part. A field added to the class must be added here too, or
    // Proxy::setConfig takes a difference in it for no change.
    return m_type == other.m_type && m_ip == other.m_ip && m_port == other.m_port
        && m_username == other.m_username && m_password == other.m_password
        && m_autoConfigURL == other.m_autoConfigURL && m_agent == other.m_agent;
}

bool ProxyConfig::operator!=(const ProxyConfig &other) const
{
    return !(*this == other);
}

ProxyConfig::ProxyType ProxyConfig::type() const
{
    return m_type;
}

void ProxyConfig::setType(ProxyType type)
{
    assign(this, m_type, type, &ProxyConfig::typeChanged);
}

QString ProxyConfig::ip() const
{
    return m_ip;
}

void ProxyConfig::setIp(const QString &ip)
{
    assign(this, m_ip, ip, &ProxyConfig::ipChanged);
}

int ProxyConfig::port() const
{
    return m_port;
}

void ProxyConfig::setPort(int port)
{
    assign(this, m_port, port, &ProxyConfig::portChanged);
}

QString ProxyConfig::username() const
{
    return m_username;
}

void ProxyConfig::setUsername(const QString &username)
{
    assign(this, m_username, username, &ProxyConfig::usernameChanged);
}

QString ProxyConfig::password() const
{
    return m_password;
}

void ProxyConfig::setPassword(const QString &password)
{
    assign(this, m_password, password, &ProxyConfig::passwordChanged);
}

QString ProxyConfig::autoConfigURL() const
{
    return m_autoConfigURL;
}

void ProxyConfig::setAutoConfigURL(const QString &autoConfigURL)
{
    assign(this, m_autoConfigURL, autoConfigURL, &ProxyConfig::autoConfigURLChanged);
}

QString ProxyConfig::agent() const
{
    return m_agent;
}

void ProxyConfig::setAgent(const QString &agent)
{
    assign(this, m_agent, agent, &ProxyConfig::agentChanged);
}

// The numbers handed out below are the library's own.
static_assert(rtc::PROXY_NONE == 0 && rtc::PROXY_HTTPS == 1 && rtc::PROXY_SOCKS5 == 2
              && rtc::PROXY_UNKNOWN == 3);

int ProxyConfig::webrtcProxyType() const
{
    // A plain cast would not do, since the two numberings part after 2: SYSTEM is 3 here, which is
    // PROXY_UNKNOWN there, while UNKNOWN is 5 here and 3 there.
    switch (m_type) {
    case HTTPS:
    case SYSTEM:
    case PAC:
        return rtc::PROXY_HTTPS;
    case SOCKS5:
        return rtc::PROXY_SOCKS5;
    case UNKNOWN:
        return rtc::PROXY_UNKNOWN;
    case NONE:
        break;
    }
    // Reached by NONE and by a number cast to ProxyType that matches no enumerator.
    return rtc::PROXY_NONE;
}

QString ProxyConfig::toString(ProxyType type)
{
    switch (type) {
    case NONE:
        return QStringLiteral("NONE");
    case HTTPS:
        return QStringLiteral("HTTPS");
    case SOCKS5:
        return QStringLiteral("SOCKS5");
    case SYSTEM:
        return QStringLiteral("SYSTEM");
    case PAC:
        return QStringLiteral("PAC");
    case UNKNOWN:
        return QStringLiteral("UNKNOWN");
    }
    // Only a number outside the enumerators gets here. Without a default case, the compiler can
    // warn when a type is added but not named above.
    return QString();
}

QString ProxyConfig::toString(const QString &prefix) const
{
    // The marker has the same length for any password that is set, while an empty one leaves the
    // field blank, so the log still tells whether there is one.
    const QString lines[] = {
        QStringLiteral("ProxyConfig:"),
        QStringLiteral("  Type          : ") + toString(m_type),
        QStringLiteral("  Ip            : ") + m_ip,
        QStringLiteral("  Port          : ") + QString::number(m_port),
        QStringLiteral("  Username      : ") + m_username,
        QStringLiteral("  Password      : ") + (m_password.isEmpty() ? QString() : passwordMarker),
        QStringLiteral("  AutoConfigURL : ") + m_autoConfigURL,
        QStringLiteral("  Agent         : ") + m_agent,
    };
    // The leading newline, which has no prefix, starts the block on a line of its own behind
    // whatever the logger wrote before it.
    QString text = QStringLiteral("\n");
    for (const QString &line : lines)
        text += prefix + line + QLatin1Char('\n');
    return text;
}

} // namespace radov
