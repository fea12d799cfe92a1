#include "xmpp/common/ServiceDefinition.h"

namespace corvane {

namespace {

quint16 portFromText(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok && value <= 65535 ? quint16(value) : 0;
}

} // namespace

ServiceDefinition::ServiceDefinition(const QString &name, const QString &ip, const QString &port, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_ip(ip)
    , m_port(portFromText(port))
{
}

ServiceDefinition::ServiceDefinition(const QString &name, const QHostAddress &ip, quint16 port, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_ip(ip)
    , m_port(port)
{
}

// A copy is a value of its own: made a child of the source's parent, it would be
// deleted both by that parent and by whoever holds the copy.
ServiceDefinition::ServiceDefinition(const ServiceDefinition &other)
    : QObject(nullptr)
    , m_name(other.m_name)
    , m_ip(other.m_ip)
    , m_port(other.m_port)
{
}

ServiceDefinition &ServiceDefinition::operator=(const ServiceDefinition &other)
{
    m_name = other.m_name;
    m_ip = other.m_ip;
    m_port = other.m_port;
    return *this;
}

ServiceDefinition::~ServiceDefinition() = default;

void ServiceDefinition::registerMetaTypes()
{
    qRegisterMetaType<ServiceDefinition>("corvane::ServiceDefinition");
    qRegisterMetaType<ServiceDefinition>("ServiceDefinition");
    qRegisterMetaType<QList<ServiceDefinition>>("QList<corvane::ServiceDefinition>");
    qRegisterMetaType<QList<ServiceDefinition>>("QList<ServiceDefinition>");
}

} // namespace corvane
