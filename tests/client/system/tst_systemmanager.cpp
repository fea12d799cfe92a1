/*
 * Checks the system manager through its getters, its signals, its log lines and the calls it makes
 * on fake devices. The network side is fed by the loader that initTestCase sets: it hands out a
 * FakeBackend and remembers it in m_backend, so a test can change the reachability by hand once
 * manager.init() has run. The device side gets its fakes through the constructor, setLocalAudio
 * and setLocalCamera. The settings object is shared by the tests, so init empties the stored
 * speaker before each one, and init and cleanup start and stop the message log around it.
 * Functions ending in _data fill the rows for their namesakes.
 */
#include "client/config/SettingsManager.h"
#include "client/network/networkstate/Monitor.h"
#include "client/network/networkstate/ObserverFactory.h"
#include "client/network/networkstate/ObserverInterface.h"
#include "client/system/AudioMonitor.h"
#include "client/system/LocalAudioInterface.h"
#include "client/system/LocalCameraInterface.h"
#include "client/system/NativeEventFilter.h"
#include "client/system/SystemManager.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/client/system/FakeDevices.h"
#include "tests/support/MessageLog.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using corvane::SettingsManager;
using corvane::SystemManager;
using platform::reachability::Backend;
using platform::reachability::InterfaceState;
using systemtest::FakeAudio;
using systemtest::FakeCamera;

namespace {

// Records what the manager asks of the monitor. The tests emit the monitor's signals themselves to
// play the part of the system's sound notices.
class FakeAudioMonitor : public corvane::AudioMonitor
{
public:
    void start() override { calls << QStringLiteral("start"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void outputDevicesUpdated() override { calls << QStringLiteral("updated"); }

    QStringList calls;
};

// Does nothing with events; deviceNotices only needs an object whose lifetime it can watch.
class FakeEventFilter : public corvane::NativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &, void *, long *) override { return false; }
    void unregisterEvents() override {}
};

// A network backend whose state a test sets by hand; it starts as Disconnected, so a manager is
// offline until set() is called.
class FakeBackend : public Backend
{
public:
    Reachability reachability() const override { return m_reachability; }
    void set(Reachability reachability)
    {
        // Stored before the signal goes out, so a listener that asks reachability() from its slot
        // reads the new value.
        m_reachability = reachability;
        Q_EMIT reachabilityChanged(reachability);
    }

private:
    Reachability m_reachability = Reachability::Disconnected;
};

// Builds one row's interface from address texts, so that the tables can describe machines without
// touching the real network.
InterfaceState iface(QNetworkInterface::InterfaceType type, QNetworkInterface::InterfaceFlags flags,
                     const QStringList &addresses)
{
    InterfaceState state{type, flags, {}};
    for (const QString &address : addresses)
        state.addresses.append(QHostAddress(address));
    return state;
}

// The flags of an interface that passes the filter. The rows in addresses_data add one flag to
// this set or leave one out, so each shows what a single flag decides.
const QNetworkInterface::InterfaceFlags kUsable =
    QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;

} // namespace

// Lets QTest::addColumn and QFETCH carry the list, which they store by its registered type.
Q_DECLARE_METATYPE(QList<InterfaceState>)

class TestSystemManager : public QObject
{
    Q_OBJECT

    configtest::PrivateMachine m_machine;
    testsupport::MessageLog m_log;
    // Set by the loader and not owned here: the unique_ptr goes to the caller. The QPointer turns
    // null when the backend is deleted, instead of dangling.
    QPointer<FakeBackend> m_backend;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_machine.setUp());
        networkstate::ObserverFactory::setBackendLoader([this] {
            auto backend = std::make_unique<FakeBackend>();
            // Taken before the move below, after which the local pointer is empty.
            m_backend = backend.get();
            return std::unique_ptr<Backend>(std::move(backend));
        });
    }

    // The loader captures this, so it is taken out before the test object goes away.
    void cleanupTestCase() { networkstate::ObserverFactory::setBackendLoader(nullptr); }

    void init()
    {
        // The settings object outlives a single test; without this, a speaker stored by one
        // defaultSpeaker row would still be chosen in the next test.
        SettingsManager::instance()->setPlayoutDevice(QString());
        m_log.start();
    }

    void cleanup()
    {
        m_log.stop();
        // Objects handed to deleteLater are destroyed here, for any receiver, so that they do not
        // linger into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void construction()
    {
        SystemManager manager;
        QCOMPARE(manager.type(), SystemManager::Linux);
        // Pins the number as well as the name, so that reordering the enum is noticed.
        QCOMPARE(int(manager.type()), 4);
        QCOMPARE(manager.device(), SystemManager::PC);
        QCOMPARE(manager.wireless(), SystemManager::WiFi);
        // As a child of the manager, the proxy helper is deleted along with it.
        QCOMPARE(manager.proxy()->parent(), &manager);
        QCOMPARE(manager.property("proxy").value<corvane::ProxyUtils *>(), manager.proxy());
        // The manager's init() has not been called, so the network values are still the starting
        // ones.
        QVERIFY(!manager.online());
        QVERIFY(!manager.internet());
        QVERIFY(!manager.accessPoint());
        QVERIFY(manager.ip().isEmpty());
        QCOMPARE(manager.ipV4(), 0u);
        QVERIFY(!manager.useZeroCopy());
        QCOMPARE(manager.getSystemPlatform(), QSysInfo::productType());
        // Without the sessions layer's objects the devices are empty and choices do nothing.
        QVERIFY(manager.cameraDevices().isEmpty());
        QVERIFY(manager.cameraDevice().isEmpty());
        QVERIFY(manager.outputDevice().isEmpty());
        // These calls return nothing to compare; the check is that they come back without an audio
        // or camera object set.
        manager.setCameraDevice(QStringLiteral("cam"));
        manager.setOutputDevice(QStringLiteral("speaker"));
        manager.enableCamera(true);
    }

    void name()
    {
        SystemManager manager;
        QSignalSpy nameChanged(&manager, &SystemManager::nameChanged);
        // The name starts out empty, so setting an empty one is no change.
        manager.setName(QString());
        QCOMPARE(nameChanged.size(), 0);
        manager.setName(QStringLiteral("desk"));
        manager.setName(QStringLiteral("desk"));
        // The repeated "desk" is not announced again, and the checks below expect name() and the
        // property to stay empty even after the announced change.
        QCOMPARE(nameChanged.size(), 1);
        QVERIFY(manager.name().isEmpty());
        QVERIFY(manager.property("name").toString().isEmpty());
    }

    void wireless()
    {
        SystemManager manager;
        QSignalSpy wirelessChanged(&manager, &SystemManager::wirelessChanged);
        // WiFi is the starting value, so this is no change. Of the three calls only the first
        // AccesPoint one counts.
        manager.setWireless(SystemManager::WiFi);
        manager.setWireless(SystemManager::AccesPoint);
        manager.setWireless(SystemManager::AccesPoint);
        QCOMPARE(wirelessChanged.size(), 1);
        QCOMPARE(manager.wireless(), SystemManager::AccesPoint);
    }

    // One monitor however often init runs; every run works the address out again. The
    // monitor's reports reach the manager's listeners.
    void init_monitor()
    {
        SystemManager manager;
        QSignalSpy ipChanged(&manager, &SystemManager::ipChanged);
        QSignalSpy onlineChanged(&manager, &SystemManager::onlineChanged);
        QSignalSpy accessPointChanged(&manager, &SystemManager::accessPointChanged);
        manager.init();
        // Kept to compare after the second init(): a newly loaded backend would have replaced
        // m_backend in the loader.
        QPointer<FakeBackend> first = m_backend;
        manager.init();
        QCOMPARE(m_backend, first);
        QCOMPARE(manager.findChildren<networkstate::Monitor *>().size(), 1);
        QCOMPARE(ipChanged.size(), 2);
        QVERIFY(!manager.online());
        m_backend->set(Backend::Reachability::Online);
        // Checked right after set() without running an event loop, so the report has to arrive
        // synchronously.
        QCOMPARE(onlineChanged.size(), 1);
        QVERIFY(manager.online());
        // The access-point report is passed on, while the manager's own flag stays false.
        auto *observer = manager.findChild<networkstate::ObserverInterface *>();
        // Emitted on the manager's own observer, since FakeBackend only reports reachability.
        Q_EMIT observer->apConnected(true);
        QCOMPARE(accessPointChanged.size(), 1);
        QVERIFY(!manager.accessPoint());
        // In the tests' network namespace only loopback is up.
        QVERIFY(manager.ip().isEmpty());
        QVERIFY(manager.networkInterfaces().isEmpty());
    }

    // Each row gives a machine's interfaces and the addresses expected from them, in order. Apart
    // from the first, the rows each single out one reason to drop an interface or an address.
    void addresses_data()
    {
        QTest::addColumn<QList<InterfaceState>>("interfaces");
        QTest::addColumn<QStringList>("addresses");
        const auto ethernet = QNetworkInterface::Ethernet;
        const auto wifi = QNetworkInterface::Wifi;
        // An interface's addresses stay together: both Wi-Fi ones come first, then 10.0.0.2.
        QTest::newRow("Wi-Fi before Ethernet")
            << QList<InterfaceState>{iface(wifi, kUsable, {"192.168.1.5", "192.168.1.6"}),
                                     iface(ethernet, kUsable, {"10.0.0.2"})}
            << QStringList{"192.168.1.5", "192.168.1.6", "10.0.0.2"};
        // Without IsRunning the Ethernet entry is dropped although it is listed first, leaving
        // 192.168.1.5.
        QTest::newRow("cable unplugged (up, not running)")
            << QList<InterfaceState>{iface(ethernet, QNetworkInterface::IsUp | QNetworkInterface::CanMulticast,
                                           {"10.0.0.2"}),
                                     iface(wifi, kUsable, {"192.168.1.5"})}
            << QStringList{"192.168.1.5"};
        // The type is Ethernet and the usual flags are there, but the extra point-to-point flag is
        // enough to drop it.
        QTest::newRow("point-to-point")
            << QList<InterfaceState>{iface(ethernet, kUsable | QNetworkInterface::IsPointToPoint, {"10.8.0.1"})}
            << QStringList{};
        QTest::newRow("not multicast-capable")
            << QList<InterfaceState>{iface(ethernet, QNetworkInterface::IsUp | QNetworkInterface::IsRunning,
                                           {"10.0.0.2"})}
            << QStringList{};
        QTest::newRow("loopback")
            << QList<InterfaceState>{iface(QNetworkInterface::Loopback, kUsable | QNetworkInterface::IsLoopBack,
                                           {"127.0.0.1"})}
            << QStringList{};
        // Its flags are those of a usable interface, so here the type alone rules it out.
        QTest::newRow("virtual") << QList<InterfaceState>{iface(QNetworkInterface::Virtual, kUsable, {"10.9.0.1"})}
                                 << QStringList{};
        // Both a link-local and a global IPv6 address are left out, so the result is empty.
        QTest::newRow("IPv6 only") << QList<InterfaceState>{iface(ethernet, kUsable, {"fe80::1", "2001:db8::2"})}
                                   << QStringList{};
        QTest::newRow("IPv6 before IPv4") << QList<InterfaceState>{iface(ethernet, kUsable, {"2001:db8::2", "10.0.0.2"})}
                                          << QStringList{"10.0.0.2"};
        QTest::newRow("loopback address on Ethernet")
            << QList<InterfaceState>{iface(ethernet, kUsable, {"127.0.0.2", "10.0.0.2"})} << QStringList{"10.0.0.2"};
    }

    void addresses()
    {
        QFETCH(QList<InterfaceState>, interfaces);
        QFETCH(QStringList, addresses);
        QStringList texts;
        // Compared as texts, so that a failure prints readable addresses; the order counts too.
        for (const QHostAddress &address : SystemManager::usableAddresses(interfaces))
            texts << address.toString();
        QCOMPARE(texts, addresses);
    }

    // The stored speaker choice at start: kept when listed, else the first speaker, which
    // is stored; with no speakers it stays.
    void defaultSpeaker_data()
    {
        QTest::addColumn<QStringList>("speakers");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("stored and listed") << QStringList{"Built-in", "Headset"} << "Headset" << "Headset";
        QTest::newRow("nothing stored") << QStringList{"Built-in", "Headset"} << "" << "Built-in";
        QTest::newRow("stored, gone") << QStringList{"Built-in", "Headset"} << "USB" << "Built-in";
        // Names are matched with case: "headset" is not "Headset", so the first speaker,
        // "Built-in", is chosen and stored.
        QTest::newRow("stored in other letters") << QStringList{"Built-in", "Headset"} << "headset" << "Built-in";
        QTest::newRow("no speakers") << QStringList{} << "USB" << "USB";
    }

    void defaultSpeaker()
    {
        QFETCH(QStringList, speakers);
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        // Stored before the manager exists, as a choice left over from an earlier run would be.
        SettingsManager::instance()->setPlayoutDevice(stored);
        // Declared before the manager and so destroyed after it, because the manager works through
        // the pointer it is given.
        FakeAudio audio;
        audio.outputs = speakers;
        auto *monitor = new FakeAudioMonitor;
        SystemManager manager(nullptr, monitor);
        manager.setLocalAudio(&audio);
        // One list for both signals, because their order is compared as well as their number. The
        // underscore avoids Qt's signals macro.
        QStringList signals_;
        connect(&manager, &SystemManager::outputDevicesChanged, [&] { signals_ << "outputDevicesChanged"; });
        connect(&manager, &SystemManager::outputDeviceChanged, [&] { signals_ << "outputDeviceChanged"; });
        manager.setDefaultDevices();
        QCOMPARE(manager.outputDevices(), speakers);
        QCOMPARE(SettingsManager::instance()->playoutDevice(), chosen);
        // Reads the value back through QSettings, so a choice held only in memory would fail.
        QCOMPARE(QSettings().value(SettingsManager::PLAYOUT_DEVICE_KEY).toString(), chosen);
        // Exactly one selection reaches the audio object, even with no speakers: that row gives
        // "output USB".
        QCOMPARE(audio.calls, QStringList{"output " + chosen});
        // The manager reports the audio object's current output. FakeAudio refuses unlisted names,
        // so with no speakers it stays empty although "USB" is still stored.
        QCOMPARE(manager.outputDevice(), speakers.isEmpty() ? QString() : chosen);
        QCOMPARE(signals_, (QStringList{"outputDevicesChanged", "outputDeviceChanged"}));
        // The "start" comes without setDefaultDevices, as deviceNotices shows; "updated" is what
        // that call adds.
        QCOMPARE(monitor->calls, (QStringList{"start", "updated"}));
        // Microphones and cameras are left alone.
        QVERIFY(manager.inputDevices().isEmpty());
    }

    // What the manager hands on to the sessions layer's objects.
    void forwarding()
    {
        FakeAudio audio;
        audio.inputs = QStringList{"Mic A", "Mic B"};
        audio.outputs = QStringList{"Speaker"};
        audio.input = "Mic A";
        FakeCamera camera;
        camera.cameras = QStringList{"Front", "USB"};
        camera.camera = "Front";
        SystemManager manager;
        manager.setLocalAudio(&audio);
        manager.setLocalCamera(&camera);
        QSignalSpy cameraChanged(&manager, &SystemManager::cameraDeviceChanged);
        QSignalSpy inputChanged(&manager, &SystemManager::inputDeviceChanged);

        QCOMPARE(manager.property("inputDevice").toString(), QStringLiteral("Mic A"));
        // Goes through the property system, which has to end in the same setInputDevice call on
        // the audio object.
        manager.setProperty("inputDevice", QStringLiteral("Mic B"));
        manager.setOutputDevice(QStringLiteral("Speaker"));
        manager.updateDefaultOutputDevice(QStringLiteral("id-7"));
        QCOMPARE(audio.calls, (QStringList{"input Mic B", "output Speaker", "default id-7"}));
        QCOMPARE(manager.inputDevice(), QStringLiteral("Mic B"));
        // The microphone did change, but choosing one through the manager does not emit
        // inputDeviceChanged.
        QCOMPARE(inputChanged.size(), 0);

        QCOMPARE(manager.cameraDevices(), (QStringList{"Front", "USB"}));
        // Added without any notice: the manager must ask the camera object each time. The
        // microphone list differs, being kept until checkInputDevices sees a change, as in
        // deviceNotices.
        camera.cameras << "Virtual";
        QCOMPARE(manager.property("cameraDevices").toStringList(), (QStringList{"Front", "USB", "Virtual"}));
        manager.setCameraDevice(QStringLiteral("USB"));
        manager.stopCameraDevice();
        manager.enableCamera(false);
        QCOMPARE(camera.calls, (QStringList{"start USB", "stop", "enable 0"}));
        QCOMPARE(manager.cameraDevice(), QStringLiteral("USB"));
        // One change, one signal: the fake emits once for "USB", and the manager must not add a
        // signal of its own.
        QCOMPARE(cameraChanged.size(), 1);

        // A camera chosen elsewhere is announced by the manager too.
        camera.start(QStringLiteral("Front"));
        // One for "USB" and one for "Front", which never went through the manager.
        QCOMPARE(cameraChanged.size(), 2);
    }

    // Device notices of a platform filter: a change of the number of devices is
    // announced with the device to use now.
    void deviceNotices()
    {
        FakeAudio audio;
        audio.inputs = QStringList{"Mic A"};
        audio.input = "Mic A";
        audio.outputs = QStringList{"Speaker"};
        audio.output = "Speaker";
        auto *filter = new FakeEventFilter;
        // Becomes null when the filter is deleted, which lets the test see that the manager's
        // constructor took it over and destroyed it.
        QPointer<FakeEventFilter> watchedFilter(filter);
        auto *audioMonitor = new FakeAudioMonitor;
        auto manager = std::make_unique<SystemManager>(filter, audioMonitor);
        // No application window to watch: the filter is dropped.
        QVERIFY(!watchedFilter);
        manager->setLocalAudio(&audio);
        QSignalSpy newInput(manager.get(), &SystemManager::newInputDevice);
        QSignalSpy newOutput(manager.get(), &SystemManager::newOutputDevice);
        QSignalSpy inputsChanged(manager.get(), &SystemManager::inputDevicesChanged);

        // The manager's list is still empty, so going from 0 to 1 microphone counts as a change.
        // "Mic A" is selected and listed, so it is the one announced.
        manager->checkInputDevices();
        QCOMPARE(newInput.size(), 1);
        QCOMPARE(newInput.at(0).at(0).toString(), QStringLiteral("Mic A"));
        QCOMPARE(manager->inputDevices(), QStringList{"Mic A"});
        QCOMPARE(inputsChanged.size(), 1);

        // The selected microphone went: the first of the list takes its place.
        audio.inputs = QStringList{"Mic B", "Mic C"};
        // From 1 to 2 devices, and the selected "Mic A" is no longer among them.
        manager->checkInputDevices();
        QCOMPARE(newInput.at(1).at(0).toString(), QStringLiteral("Mic B"));
        // Same number, other names: not noticed.
        audio.inputs = QStringList{"Mic D", "Mic E"};
        manager->checkInputDevices();
        // Still 2, because 2 devices were followed by 2. The manager's list also keeps the old
        // names, as the next line shows.
        QCOMPARE(newInput.size(), 2);
        QCOMPARE(manager->inputDevices(), (QStringList{"Mic B", "Mic C"}));
        // All gone.
        audio.inputs.clear();
        manager->checkInputDevices();
        // From 2 to 0 is a change as well; with nothing to fall back on, the announced name is
        // empty.
        QCOMPARE(newInput.at(2).at(0).toString(), QString());

        // Speakers follow the same rule with a count of their own: 0 to 1, and the selected
        // "Speaker" is listed.
        manager->checkOutputDevices();
        QCOMPARE(newOutput.size(), 1);
        QCOMPARE(newOutput.at(0).at(0).toString(), QStringLiteral("Speaker"));

        // The audio monitor's reports.
        QSignalSpy systemAudio(manager.get(), &SystemManager::systemAudioChanged);
        QSignalSpy defaultOutput(manager.get(), &SystemManager::defaultOutputDeviceChanged);
        Q_EMIT audioMonitor->audioChanged(0.5f, true);
        // Set before the signal, because the manager adds the audio object's outputEnable() to the
        // monitor's device id: "id-2" goes in, "id-2" with false comes out.
        audio.enabled = false;
        Q_EMIT audioMonitor->defaultOutputDeviceChanged(QStringLiteral("id-2"));
        QCOMPARE(systemAudio.at(0), (QList<QVariant>{0.5f, true}));
        QCOMPARE(defaultOutput.at(0), (QList<QVariant>{QStringLiteral("id-2"), false}));
        // Neither the device checks nor the reports lead to further calls on the monitor.
        QCOMPARE(audioMonitor->calls, QStringList{"start"});
    }

    // Each row pairs a method's name with its full warning, signature included, since the text is
    // compared whole.
    void notImplemented_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("logged");
        QTest::newRow("accessPointEnable") << "accessPointEnable"
                                           << "void corvane::SystemManager::accessPointEnable(QString, QString) Not Implemented!!";
        QTest::newRow("accessPointDisable") << "accessPointDisable"
                                            << "void corvane::SystemManager::accessPointDisable() Not Implemented!!";
        QTest::newRow("accessPointApplyStoredConfig")
            << "accessPointApplyStoredConfig"
            << "void corvane::SystemManager::accessPointApplyStoredConfig() Not Implemented!!";
        QTest::newRow("openNetworkSettings") << "openNetworkSettings"
                                             << "void corvane::SystemManager::openNetworkSettings() Not Implemented!!";
        QTest::newRow("openWifiSettings") << "openWifiSettings"
                                          << "void corvane::SystemManager::openWifiSettings() Not Implemented!!";
        QTest::newRow("openDisplaySettings") << "openDisplaySettings"
                                             << "void corvane::SystemManager::openDisplaySettings() Not Implemented!!";
    }

    void notImplemented()
    {
        QFETCH(QString, method);
        QFETCH(QString, logged);
        SystemManager manager;
        // Drops whatever the constructor logged, so that the comparison below sees only the call's
        // own messages.
        m_log.clear();
        // This method takes two arguments and invokeMethod must be given them; the others are
        // found by name alone. A false result would mean that the method cannot be called through
        // the meta-object.
        if (method == QLatin1String("accessPointEnable"))
            QVERIFY(QMetaObject::invokeMethod(&manager, "accessPointEnable", Q_ARG(QString, "ssid"),
                                              Q_ARG(QString, "secret")));
        else
            QVERIFY(QMetaObject::invokeMethod(&manager, method.toLatin1().constData()));
        // The list must hold this one warning and nothing else, so a second one fails too.
        QCOMPARE(m_log.texts(QtWarningMsg), QStringList{logged});
        // The second argument of accessPointEnable must not end up in the log.
        QVERIFY(!m_log.contains(QStringLiteral("secret")));
    }
};

// Runs with a QCoreApplication and therefore without windows, which deviceNotices relies on when
// it expects the filter to be dropped.
QTEST_GUILESS_MAIN(TestSystemManager)
#include "tst_systemmanager.moc"
