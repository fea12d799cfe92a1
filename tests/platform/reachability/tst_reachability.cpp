/*
 * Checks how two backends turn network state into a Reachability value. Their static mapping
 * functions are fed table rows, with no network or bus involved. The live case plays the
 * NetworkManager service on a private bus started in initTestCase(), with one connection as the
 * service and another as the client. State changes reach the backend as messages over that bus, so
 * the case waits on a signal spy before it reads each new value.
 */
#include "platform/reachability/InterfaceBackend.h"
#include "platform/reachability/NetworkManagerBackend.h"
#include "tests/support/DbusDaemon.h"
#include "tests/support/Waits.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using platform::reachability::Backend;
using platform::reachability::InterfaceBackend;
using platform::reachability::InterfaceState;
using platform::reachability::NetworkManagerBackend;
using Reachability = Backend::Reachability;

namespace {

// NetworkManager's object as far as the backend reads it: the State property and the
// StateChanged signal.
class FakeNetworkManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)

public:
    uint state() const { return m_state; }
    void setState(uint state)
    {
        // Stored before the signal goes out, so a client that reads the property in answer to the
        // signal gets the new value.
        m_state = state;
        Q_EMIT StateChanged(state);
    }

    // Public so that a case can change the state without StateChanged being sent, as it does while
    // the service is off the bus.
    uint m_state = NetworkManagerBackend::ConnectedGlobal;

Q_SIGNALS:
    void StateChanged(uint state);
};

// The addresses are parsed by QHostAddress, which gives a null address for text it can't read, so
// rows must hold valid literals.
InterfaceState iface(QNetworkInterface::InterfaceType type, QNetworkInterface::InterfaceFlags flags,
                     const QStringList &addresses)
{
    InterfaceState state{type, flags, {}};
    for (const QString &address : addresses)
        state.addresses.append(QHostAddress(address));
    return state;
}

const QNetworkInterface::InterfaceFlags kActive = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;

} // namespace

// Lets the list be a test data column, which QTest stores by its meta type.
Q_DECLARE_METATYPE(QList<InterfaceState>)

class TestReachability : public QObject
{
    Q_OBJECT

    testsupport::DbusDaemon m_bus;

    // A connection of its own to the private bus.
    QDBusConnection connect(const QString &name) { return QDBusConnection::connectToBus(m_bus.address(), name); }

private Q_SLOTS:
    void initTestCase()
    {
        // Registered before any spy is made, because QSignalSpy records a signal's argument by its
        // meta type.
        qRegisterMetaType<Reachability>();
        QVERIFY(m_bus.start());
    }

    void networkManagerStates_data()
    {
        QTest::addColumn<uint>("state");
        QTest::addColumn<Reachability>("reachability");
        QTest::newRow("unknown") << 0u << Reachability::Unknown;
        QTest::newRow("asleep") << 10u << Reachability::Disconnected;
        QTest::newRow("disconnected") << 20u << Reachability::Disconnected;
        QTest::newRow("disconnecting") << 30u << Reachability::Disconnected;
        QTest::newRow("connecting") << 40u << Reachability::Unknown;
        QTest::newRow("connected, local") << 50u << Reachability::Local;
        QTest::newRow("connected, site") << 60u << Reachability::Site;
        QTest::newRow("connected, global") << 70u << Reachability::Online;
        // A number above the highest listed state must not pass as Online, so the mapping can't
        // simply treat everything from 70 up as connected.
        QTest::newRow("a later state") << 80u << Reachability::Unknown;
    }

    void networkManagerStates()
    {
        QFETCH(uint, state);
        QFETCH(Reachability, reachability);
        QCOMPARE(NetworkManagerBackend::reachabilityOf(state), reachability);
    }

    // Against a NetworkManager played on a private bus: its state at start, its changes,
    // its going away and coming back.
    void networkManager()
    {
        // connectToBus() hands back the existing connection for a name already in use, so the two
        // names make client and service separate peers on the bus.
        QDBusConnection client = connect(QStringLiteral("client"));
        QVERIFY(client.isConnected());
        // Has to come before the service registers: create() gives null while nobody owns the
        // name.
        QVERIFY(!NetworkManagerBackend::create(client));

        QDBusConnection service = connect(QStringLiteral("service"));
        FakeNetworkManager manager;
        // The object is exported before the name is claimed, so whoever sees the name appear finds
        // the object behind it.
        QVERIFY(service.registerObject(NetworkManagerBackend::PATH, &manager,
                                       QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals));
        QVERIFY(service.registerService(NetworkManagerBackend::SERVICE));

        std::unique_ptr<NetworkManagerBackend> backend = NetworkManagerBackend::create(client);
        QVERIFY(backend);
        QSignalSpy changed(backend.get(), &Backend::reachabilityChanged);
        // The first state comes in through the event loop, which has not run since create(), so
        // the value is still Unknown and the spy can't have missed the change to Online.
        QCOMPARE(backend->reachability(), Reachability::Unknown);
        QVERIFY(changed.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(backend->reachability(), Reachability::Online);

        manager.setState(NetworkManagerBackend::ConnectedSite);
        QVERIFY(changed.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(backend->reachability(), Reachability::Site);
        // The same state again says nothing.
        manager.setState(NetworkManagerBackend::ConnectedSite);
        manager.setState(NetworkManagerBackend::Disconnected);
        QVERIFY(changed.wait(testsupport::kEventTimeoutMs));
        // Online, Site and Disconnected make three. A signal for the repeated Site would either
        // raise the count to 4 or end the wait early with Site as the last value, which the next
        // check catches.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.constLast().at(0).value<Reachability>(), Reachability::Disconnected);

        QVERIFY(service.unregisterService(NetworkManagerBackend::SERVICE));
        QVERIFY(changed.wait(testsupport::kEventTimeoutMs));
        // With the service gone nothing is known about the network, which is not the same as
        // Disconnected.
        QCOMPARE(backend->reachability(), Reachability::Unknown);

        // Written directly, not through setState(), so no signal announces it: the backend must
        // read the state again by itself when the name returns.
        manager.m_state = NetworkManagerBackend::ConnectedGlobal;
        QVERIFY(service.registerService(NetworkManagerBackend::SERVICE));
        QVERIFY(changed.wait(testsupport::kEventTimeoutMs));
        QCOMPARE(backend->reachability(), Reachability::Online);

        // The backend goes first, while the connection it was made with is still open.
        backend.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    }

    void interfaces_data()
    {
        QTest::addColumn<QList<InterfaceState>>("interfaces");
        QTest::addColumn<Reachability>("reachability");
        const auto ethernet = QNetworkInterface::Ethernet;
        QTest::newRow("none") << QList<InterfaceState>{} << Reachability::Disconnected;
        QTest::newRow("loopback only")
            << QList<InterfaceState>{iface(QNetworkInterface::Loopback, kActive | QNetworkInterface::IsLoopBack,
                                           {"127.0.0.1", "::1"})}
            << Reachability::Disconnected;
        QTest::newRow("private IPv4") << QList<InterfaceState>{iface(ethernet, kActive, {"192.168.1.20"})}
                                      << Reachability::Online;
        // The best address decides: the link-local one alone would give only Local.
        QTest::newRow("global IPv6") << QList<InterfaceState>{iface(ethernet, kActive, {"fe80::1", "2001:db8::5"})}
                                     << Reachability::Online;
        QTest::newRow("link-local only")
            << QList<InterfaceState>{iface(ethernet, kActive, {"169.254.10.1", "fe80::1"})} << Reachability::Local;
        // The address is still assigned, yet it doesn't count unless the interface is also
        // running.
        QTest::newRow("up, not running (cable out)")
            << QList<InterfaceState>{iface(ethernet, QNetworkInterface::IsUp, {"192.168.1.20"})}
            << Reachability::Disconnected;
        QTest::newRow("running, no address") << QList<InterfaceState>{iface(ethernet, kActive, {})}
                                             << Reachability::Disconnected;
        // The best interface decides, whatever its place in the list: the first alone would give
        // Local.
        QTest::newRow("a second interface online")
            << QList<InterfaceState>{iface(ethernet, kActive, {"fe80::1"}),
                                     iface(QNetworkInterface::Wifi, kActive, {"10.1.2.3"})}
            << Reachability::Online;
    }

    void interfaces()
    {
        QFETCH(QList<InterfaceState>, interfaces);
        QFETCH(Reachability, reachability);
        QCOMPARE(InterfaceBackend::reachabilityOf(interfaces), reachability);
    }
};

QTEST_GUILESS_MAIN(TestReachability)
#include "tst_reachability.moc"
