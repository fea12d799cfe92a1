/*
 * Gathers the machine's network addresses, audio devices and camera behind one object and turns
 * their changes into signals. Audio and camera calls are passed to two objects set from outside;
 * while one is missing, reads give empty values and writes do nothing. Network state has two
 * sources: a monitor made by init() for reachability, and a scan of the interfaces in
 * updateNetwork() for the addresses. The device lists are kept as last seen, and a fresh list
 * counts as a change only when its length differs. The event filter and the audio monitor are
 * optional, and both factories here return null.
 */
#include "client/system/SystemManager.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/network/networkstate/Monitor.h"
#include "client/system/AudioMonitor.h"
#include "client/system/LocalAudioInterface.h"
#include "client/system/LocalCameraInterface.h"
#include "client/system/NativeEventFilter.h"

#include <QDebug>
#include <QGuiApplication>
#include <QSysInfo>
#include <QWindow>

namespace corvane {

namespace {

// Accepts Wi-Fi and Ethernet interfaces that have all three needed flags and are not
// point-to-point. One that is up and running but cannot multicast is refused, because the masked
// flags must equal the whole set.
bool isUsableInterface(const platform::reachability::InterfaceState &state)
{
    if (state.type != QNetworkInterface::Wifi && state.type != QNetworkInterface::Ethernet)
        return false;
    const auto needed = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    return (state.flags & needed) == needed && !state.flags.testFlag(QNetworkInterface::IsPointToPoint);
}

// Copies type, flags and addresses into a plain value, so the rules for usable interfaces and
// addresses work on data alone and need no live interface.
platform::reachability::InterfaceState stateOf(const QNetworkInterface &networkInterface)
{
    platform::reachability::InterfaceState state{networkInterface.type(), networkInterface.flags(), {}};
    const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries)
        state.addresses.append(entry.ip());
    return state;
}

} // namespace

SystemManager *SystemManager::instance()
{
    static SystemManager manager;
    return &manager;
}

SystemManager::SystemManager(QObject *parent)
    : SystemManager(NativeEventFilterFactory::Create(), AudioMonitorFactory::Create(), parent)
{
}

// Takes over both objects, and either may be null. The filter is kept only if a GUI application
// with at least one window exists at this moment, so a manager made before the first window runs
// without native notices for good.
SystemManager::SystemManager(NativeEventFilter *filter, AudioMonitor *audioMonitor, QObject *parent)
    : QObject(parent)
    , m_nativeEventFilter(filter)
    , m_audioMonitor(audioMonitor)
{
    Q_EMIT typeChanged();
    Q_EMIT deviceChanged();
    m_proxy.setParent(this);

    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (m_nativeEventFilter && application && !QGuiApplication::allWindows().isEmpty()) {
        application->installNativeEventFilter(m_nativeEventFilter.get());
        // The notices are asked for on the first window in the application's list only.
        m_nativeEventFilter->registerEvent(QGuiApplication::allWindows().constFirst());
        NativeEventFilter *events = m_nativeEventFilter.get();
        connect(events, &NativeEventFilter::devNodeChanged, this, &SystemManager::onDeviceNodeChanged);
        connect(events, &NativeEventFilter::cameraAdded, this, &SystemManager::cameraDevicesChanged);
        connect(events, &NativeEventFilter::cameraRemoved, this, &SystemManager::cameraDevicesChanged);
        connect(events, &NativeEventFilter::recordingDeviceChanged, this, &SystemManager::onInputDevicesChanged);
        connect(events, &NativeEventFilter::playoutDeviceChanged, this, &SystemManager::onOutputDevicesChanged);
    } else {
        // Dropping the filter here means that a non-null pointer later stands for an installed
        // one, which the destructor relies on.
        m_nativeEventFilter.reset();
    }

    if (m_audioMonitor) {
        connect(m_audioMonitor.get(), &AudioMonitor::audioChanged, this, &SystemManager::onSystemAudioChanged);
        connect(m_audioMonitor.get(), &AudioMonitor::defaultOutputDeviceChanged, this,
                &SystemManager::onDefaultOutputDeviceChanged);
        // Started after the connections, so that a signal sent during start() is not lost.
        m_audioMonitor->start();
    }
}

SystemManager::~SystemManager()
{
    // From here on no camera signal may reach a manager that is being taken apart; the camera
    // itself is not deleted.
    if (m_localCamera)
        disconnect(m_localCamera, nullptr, this, nullptr);
    if (m_nativeEventFilter) {
        disconnect(m_nativeEventFilter.get(), nullptr, this, nullptr);
        m_nativeEventFilter->unregisterEvents();
        // The manager is a static object and can outlive the application, hence the test. The
        // filter must leave the application's list before it is deleted, or the application would
        // call a dead object.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(m_nativeEventFilter.get());
        m_nativeEventFilter.reset();
    }
    if (m_audioMonitor) {
        disconnect(m_audioMonitor.get(), nullptr, this, nullptr);
        m_audioMonitor->stop();
        m_audioMonitor.reset();
    }
}

// Null detaches the current camera. The old connection goes first: otherwise a replaced camera
// would still be heard, and setting the same one twice would double each signal.
void SystemManager::setLocalCamera(LocalCameraInterface *camera)
{
    if (m_localCamera)
        disconnect(m_localCamera, nullptr, this, nullptr);
    m_localCamera = camera;
    // A camera chosen elsewhere reaches the manager's listeners.
    if (m_localCamera)
        connect(m_localCamera, &LocalCameraInterface::cameraDeviceChanged, this, &SystemManager::cameraDeviceChanged);
}

void SystemManager::setLocalAudio(LocalAudioInterface *audio)
{
    // The pointer is only borrowed. The audio interface is no QObject, so nothing clears it by
    // itself: the owner must pass null here before destroying the object.
    m_localAudio = audio;
}

void SystemManager::init()
{
    // The monitor is made and connected once; a repeated init() only scans the interfaces again.
    if (!m_networkMonitor) {
        const AppConfigurationManager *configuration = AppConfigurationManager::instance();
        m_networkMonitor = new networkstate::Monitor(configuration->netCheckUrl(), configuration->netCheckTimeout(),
                                                     configuration->apCheckUrl(), this);
        connect(m_networkMonitor, &networkstate::Monitor::onlineChanged, this, &SystemManager::onlineChanged);
        connect(m_networkMonitor, &networkstate::Monitor::internetChanged, this, &SystemManager::internetChanged);
        connect(m_networkMonitor, &networkstate::Monitor::accessPointChanged, this,
                &SystemManager::accessPointChanged);
    }
    updateNetwork();
}

// Collects the IPv4 addresses of the usable interfaces in the order given, without loopback ones.
// An Ethernet interface with one IPv6 and one IPv4 address adds one entry; a point-to-point one
// adds none.
QList<QHostAddress> SystemManager::usableAddresses(const QList<platform::reachability::InterfaceState> &interfaces)
{
    QList<QHostAddress> addresses;
    for (const platform::reachability::InterfaceState &state : interfaces) {
        if (!isUsableInterface(state))
            continue;
        for (const QHostAddress &address : state.addresses) {
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(address);
        }
    }
    return addresses;
}

// Scans the interfaces anew and replaces both the kept list and the host's addresses. With no
// usable interface both end up empty.
void SystemManager::updateNetwork()
{
    QList<QNetworkInterface> kept;
    QList<platform::reachability::InterfaceState> states;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : all) {
        const platform::reachability::InterfaceState state = stateOf(networkInterface);
        if (!isUsableInterface(state))
            continue;
        kept.append(networkInterface);
        states.append(state);
    }
    setNetworkInterfaces(kept);
    m_hostInfo.setAddresses(usableAddresses(states));
    // Sent after each scan, whether or not an address changed, so listeners must accept a repeat.
    Q_EMIT ipChanged();
}

QString SystemManager::name() const
{
    return QString();
}

void SystemManager::setName(const QString &name)
{
    if (name == m_hostInfo.hostName())
        return;
    m_hostInfo.setHostName(name);
    Q_EMIT nameChanged();
}

void SystemManager::setNetworkInterfaces(const QList<QNetworkInterface> &interfaces)
{
    m_networkInterfaces.clear();
    for (const QNetworkInterface &networkInterface : interfaces)
        m_networkInterfaces.append(networkInterface);
}

// The first usable address stands for the machine; the text is empty before the first scan and
// when there is no address.
QString SystemManager::ip() const
{
    const QList<QHostAddress> addresses = m_hostInfo.addresses();
    return addresses.isEmpty() ? QString() : addresses.constFirst().toString();
}

quint32 SystemManager::ipV4() const
{
    const QList<QHostAddress> addresses = m_hostInfo.addresses();
    // The number is in host byte order, and 0 means no address. The conversion relies on
    // updateNetwork() storing IPv4 addresses only.
    return addresses.isEmpty() ? 0 : addresses.constFirst().toIPv4Address();
}

// Records the mode and tells listeners of a change; nothing is switched here.
void SystemManager::setWireless(WirelessMode mode)
{
    if (mode == m_wireless)
        return;
    m_wireless = mode;
    Q_EMIT wirelessChanged();
}

// False until init() has made the monitor, as is internet().
bool SystemManager::online() const
{
    return m_networkMonitor && m_networkMonitor->online();
}

bool SystemManager::internet() const
{
    return m_networkMonitor && m_networkMonitor->internet();
}

QString SystemManager::inputDevice() const
{
    return m_localAudio ? m_localAudio->inputDevice() : QString();
}

void SystemManager::setInputDevice(const QString &name)
{
    if (m_localAudio)
        m_localAudio->setInputDevice(name);
}

QString SystemManager::outputDevice() const
{
    return m_localAudio ? m_localAudio->outputDevice() : QString();
}

void SystemManager::setOutputDevice(const QString &name)
{
    if (m_localAudio)
        m_localAudio->setOutputDevice(name);
}

void SystemManager::updateDefaultOutputDevice(const QString &deviceId)
{
    // Takes a device id, as the system reports it, while setOutputDevice() takes a name from the
    // device list.
    if (m_localAudio)
        m_localAudio->updateOutputDevice(deviceId);
}

QString SystemManager::cameraDevice() const
{
    return m_localCamera ? m_localCamera->cameraDevice() : QString();
}

void SystemManager::setCameraDevice(const QString &name)
{
    // Choosing a camera also starts its preview, so this call can turn the camera on.
    if (m_localCamera)
        m_localCamera->start(name);
}

void SystemManager::stopCameraDevice()
{
    if (m_localCamera)
        m_localCamera->stop();
}

void SystemManager::enableCamera(bool enable)
{
    if (m_localCamera)
        m_localCamera->enableCamera(enable);
}

QStringList SystemManager::cameraDevices() const
{
    return m_localCamera ? m_localCamera->cameraDevices() : QStringList();
}

// Brings the stored speaker in line with those present, then selects it. With speakers "A" and
// "B", a stored "B" stays, while a stored "C" or no choice becomes "A" and is saved.
void SystemManager::setDefaultDevices()
{
    m_outputDevices = m_localAudio ? m_localAudio->outputDevices() : QStringList();
    SettingsManager *settings = SettingsManager::instance();
    const QString stored = settings->playoutDevice();
    // An empty list says nothing about the stored choice: it stays for later.
    if ((stored.isEmpty() || !m_outputDevices.contains(stored)) && !m_outputDevices.isEmpty())
        settings->setPlayoutDevice(m_outputDevices.constFirst());
    // Read back from the settings, since the lines above may have replaced the choice. With an
    // empty list the stored name matches no device and the audio object ignores it.
    setOutputDevice(settings->playoutDevice());
    Q_EMIT outputDevicesChanged();
    Q_EMIT outputDeviceChanged();
    if (m_audioMonitor)
        m_audioMonitor->outputDevicesUpdated();
}

QString SystemManager::getSystemPlatform() const
{
    // On Linux this is the distribution's id, such as "debian" or "ubuntu", not the word "linux".
    return QSysInfo::productType();
}

void SystemManager::accessPointEnable(QString ssid, QString password)
{
    Q_UNUSED(ssid)
    Q_UNUSED(password)
    qWarning() << Q_FUNC_INFO << "Not Implemented!!";
}

void SystemManager::accessPointDisable()
{
    qWarning() << Q_FUNC_INFO << "Not Implemented!!";
}

void SystemManager::accessPointApplyStoredConfig()
{
    qWarning() << Q_FUNC_INFO << "Not Implemented!!";
}

void SystemManager::openNetworkSettings()
{
    qWarning() << Q_FUNC_INFO << "Not Implemented!!";
}

void SystemManager::openWifiSettings()
{
    qWarning() << Q_FUNC_INFO << "Not Implemented!!";
}

void SystemManager::openDisplaySettings()
{
    qWarning() << Q_FUNC_INFO << "Not Implemented!!";
}

// Without an audio object the kept list stays as it is, whereas onInputDevicesChanged() takes an
// empty list in that case.
void SystemManager::checkInputDevices()
{
    if (m_localAudio)
        checkDevices(m_inputDevices, m_localAudio->inputDevices(), m_localAudio->inputDevice(),
                     &SystemManager::inputDevicesChanged, &SystemManager::newInputDevice);
}

void SystemManager::checkOutputDevices()
{
    if (m_localAudio)
        checkDevices(m_outputDevices, m_localAudio->outputDevices(), m_localAudio->outputDevice(),
                     &SystemManager::outputDevicesChanged, &SystemManager::newOutputDevice);
}

// Reports a changed list and then the device to use. If the list grows from "A", "B" to "A", "B",
// "C" with "B" selected, newDevice carries "B"; if "B" goes and only "A" is left, it carries "A";
// an empty list gives an empty name. It selects nothing itself.
void SystemManager::checkDevices(QStringList &kept, const QStringList &listed, const QString &selected,
                                 void (SystemManager::*listChanged)(), void (SystemManager::*newDevice)(QString))
{
    if (listed.size() == kept.size())
        return;
    // The selected device when it is still there, else the first one, or none.
    const QString device = listed.contains(selected) ? selected : listed.value(0);
    // The list is stored and announced first, so a listener of newDevice already finds the new
    // list in place.
    takeDevices(kept, listed, listChanged);
    Q_EMIT(this->*newDevice)(device);
}

void SystemManager::takeDevices(QStringList &kept, const QStringList &listed, void (SystemManager::*listChanged)())
{
    // Only the number of devices is compared: a renamed device goes unnoticed.
    if (listed.size() == kept.size())
        return;
    kept = listed;
    Q_EMIT(this->*listChanged)();
}

// This notice does not say what kind of device changed, so both lists are checked.
void SystemManager::onDeviceNodeChanged()
{
    checkInputDevices();
    checkOutputDevices();
}

// Refreshes the list without proposing a device. The new length is kept, so a later
// checkInputDevices() that finds the same number stays silent.
void SystemManager::onInputDevicesChanged()
{
    takeDevices(m_inputDevices, m_localAudio ? m_localAudio->inputDevices() : QStringList(),
                &SystemManager::inputDevicesChanged);
}

void SystemManager::onOutputDevicesChanged()
{
    takeDevices(m_outputDevices, m_localAudio ? m_localAudio->outputDevices() : QStringList(),
                &SystemManager::outputDevicesChanged);
}

void SystemManager::onSystemAudioChanged(float volume, bool muted)
{
    Q_EMIT systemAudioChanged(volume, muted);
}

void SystemManager::onDefaultOutputDeviceChanged(QString newDeviceID)
{
    // Passes the id on with a flag telling whether output is enabled, false without an audio
    // object. The switch itself is left to the listener, through updateDefaultOutputDevice().
    Q_EMIT defaultOutputDeviceChanged(newDeviceID, m_localAudio && m_localAudio->outputEnable());
}

} // namespace corvane
