#pragma once

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace corvane {

// One service that a receiver announces on the local network (name, address, port).
// Used as a value: the meetings service's answers carry lists of them and the messengers
// try them in turn. A QObject only for its meta-object; it is copied like a value and
// the copies never share anything.
class ServiceDefinition : public QObject
{
    Q_OBJECT

public:
    // From texts as they arrive on the wire: an address text that does not parse gives a
    // null address, a port text that is not a number from 0 to 65535 gives port 0.
    explicit ServiceDefinition(const QString &name = QString(), const QString &ip = QString(),
                               const QString &port = QString(), QObject *parent = nullptr);
    ServiceDefinition(const QString &name, const QHostAddress &ip, quint16 port, QObject *parent = nullptr);
    // Copies have no QObject parent.
    ServiceDefinition(const ServiceDefinition &other);
    // Copies name, address and port; the QObject parent stays as it was.
    ServiceDefinition &operator=(const ServiceDefinition &other);
    ~ServiceDefinition() override;

    QString name() const { return m_name; }
    QHostAddress ip() const { return m_ip; }
    quint16 port() const { return m_port; }

    // Registers ServiceDefinition and QList<ServiceDefinition> for signals and QVariant.
    static void registerMetaTypes();

private:
    QString m_name;
    QHostAddress m_ip;
    quint16 m_port = 0;
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::ServiceDefinition)
Q_DECLARE_METATYPE(QList<corvane::ServiceDefinition>)
