/*
 * Reads the visible controls of another program over a private D-Bus daemon. After start has
 * connected to the daemon and published its address, a process id is turned into that process's
 * bus name, and the object tree is walked from its root with blocking calls. Each query walks the
 * tree afresh and nothing is cached, so an Object is a snapshot whose service and path can be used
 * for later calls as long as the program keeps it. Calls that fail give empty results rather than
 * errors.
 */
#include "tests/support/x11/AccessibilityBus.h"

#include "tests/support/x11/TestDisplay.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace testsupport {

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
// The "visible" bit of the state set.
constexpr uint kVisible = 1u << 30;
// Deeper than any window of the client's.
constexpr int kMaxDepth = 80;
constexpr int kCallTimeoutMs = 20000;

QDBusMessage call(const QString &connection, const QString &service, const QString &path, const QString &interface,
                  const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // Block waits without running this thread's event loop, so the program asked must live in
    // another process or thread. A failure or timeout comes back as a message that is not a
    // ReplyMessage, which callers test for.
    return QDBusConnection(connection).call(message, QDBus::Block, kCallTimeoutMs);
}

// Read through a const object only: the non-const members of QDBusArgument write.
QDBusArgument firstArgument(const QDBusMessage &reply)
{
    // The empty argument reports an unknown type, so callers compare currentType with the type
    // they expect before they extract anything.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QDBusArgument();
    return reply.arguments().constFirst().value<QDBusArgument>();
}

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    // Qt keeps named connections in a table of its own, so this one would outlive the object if it
    // were not removed by name. The name is empty when the daemon never started.
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
}

bool AccessibilityBus::start(TestDisplay &display)
{
    if (!m_daemon.start())
        return false;
    // Named by the bus: Qt hands a second connection of the same name the first one, which
    // would read another display's bus while two live side by side.
    m_connectionName = QStringLiteral("accessibility test bus ") + m_daemon.address();
    if (!QDBusConnection::connectToBus(m_daemon.address(), m_connectionName).isConnected())
        return false;
    // Published last, so programs find the address only once the bus is known to accept
    // connections.
    display.setRootProperty(QStringLiteral("AT_SPI_BUS"), m_daemon.address().toLatin1());
    return true;
}

QString AccessibilityBus::serviceOf(qint64 pid)
{
    // The process's connection that has the accessible root (the other one is its
    // session connection).
    QDBusConnectionInterface *bus = QDBusConnection(m_connectionName).interface();
    const QStringList names = bus->registeredServiceNames().value();
    for (const QString &name : names) {
        // Names with a colon are the unique ones, one for each connection; well-known names would
        // only repeat them. The process id is compared first, so other processes are not sent the
        // blocking GetChildren call.
        if (name.startsWith(QLatin1Char(':')) && bus->servicePid(name).value() == uint(pid)
            && call(m_connectionName, name, kRootPath, kAccessible, QStringLiteral("GetChildren")).type()
                == QDBusMessage::ReplyMessage)
            return name;
    }
    return QString();
}

void AccessibilityBus::collect(const QString &service, const QString &path, int depth, QList<Object> *objects)
{
    // The root has depth 0, so objects at depth 80 are still read and those at 81 are not. The
    // limit also ends the walk if the references ever form a loop.
    if (depth > kMaxDepth)
        return;
    // The root stands for the program itself: it is neither listed nor tested for visibility, only
    // its children are followed.
    if (path != kRootPath) {
        Object object{service, path, {}};
        // Two words of state bits.
        QList<uint> words;
        const QDBusArgument states = firstArgument(call(m_connectionName, service, path, kAccessible, QStringLiteral("GetState")));
        if (states.currentType() == QDBusArgument::ArrayType)
            states >> words;
        // The return comes before the children are asked for, so everything below a hidden object
        // is left out too. An object whose state cannot be read counts as hidden.
        if (words.isEmpty() || !(words.constFirst() & kVisible))
            return;
        const QDBusMessage name = call(m_connectionName, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
        // Properties.Get wraps the value in a variant. If the call fails the object is still
        // listed, with an empty name.
        if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty())
            object.name = name.arguments().constFirst().value<QDBusVariant>().variant().toString();
        objects->append(object);
    }
    const QDBusArgument children = firstArgument(call(m_connectionName, service, path, kAccessible, QStringLiteral("GetChildren")));
    if (children.currentType() != QDBusArgument::ArrayType)
        return;
    QList<QPair<QString, QString>> references;
    children.beginArray();
    while (!children.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        children.beginStructure();
        // A child is named by service and path together, as it may live on another connection than
        // its parent; the recursion passes on the child's own service.
        children >> childService >> childPath;
        children.endStructure();
        references.append({childService, childPath.path()});
    }
    children.endArray();
    for (const auto &reference : references)
        collect(reference.first, reference.second, depth + 1, objects);
}

QList<AccessibilityBus::Object> AccessibilityBus::visibleObjects(qint64 pid)
{
    QList<Object> objects;
    const QString service = serviceOf(pid);
    if (!service.isEmpty())
        collect(service, kRootPath, 0, &objects);
    return objects;
}

QStringList AccessibilityBus::visibleNames(qint64 pid)
{
    QStringList names;
    for (const Object &object : visibleObjects(pid))
        names << object.name;
    return names;
}

std::optional<AccessibilityBus::Object> AccessibilityBus::find(qint64 pid, const QString &locator)
{
    // The whole tree is read before the search begins, so each call costs several D-Bus round
    // trips per visible object. With equal locators the first in depth-first order wins.
    for (const Object &object : visibleObjects(pid)) {
        if (locatorOf(object.name) == locator)
            return object;
    }
    return std::nullopt;
}

QRect AccessibilityBus::extents(const Object &object)
{
    // Screen coordinates.
    const QDBusArgument box =
        firstArgument(call(m_connectionName, object.service, object.path, kComponent, QStringLiteral("GetExtents"),
                           {QVariant::fromValue(uint(0))}));
    if (box.currentType() != QDBusArgument::StructureType)
        return QRect();
    int x = 0, y = 0, width = 0, height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}

std::optional<QString> AccessibilityBus::text(const Object &object)
{
    // From the first character to the end.
    const QDBusMessage reply = call(m_connectionName, object.service, object.path, kText, QStringLiteral("GetText"),
                                    {QVariant::fromValue(0), QVariant::fromValue(-1)});
    // None means the text could not be read; a field that is readable but empty gives an empty
    // string instead.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().toString();
}

QString AccessibilityBus::locatorOf(const QString &name)
{
    // "btnConnect|Join" gives "btnConnect"; a name without a bar is returned whole.
    return name.section(QLatin1Char('|'), 0, 0);
}

} // namespace testsupport
