#pragma once

#include "client/network/proxy/ProxyUtils.h"
#include "platform/reachability/Interfaces.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace networkstate {
class Monitor;
}

namespace corvane {

class AudioMonitor;
class LocalAudioInterface;
class LocalCameraInterface;
class NativeEventFilter;

// Answers the interface's questions about the host: its kind, its IPv4 address on the
// usable interfaces, whether the network and the Internet are reachable, the cameras,
// microphones and speakers and the chosen ones, and the proxy settings. The camera and
// audio objects come from the sessions layer through setLocalCamera and setLocalAudio;
// until they are given, the device lists are empty and the choices do nothing. Main
// thread only.
class SystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(SystemType type READ type NOTIFY typeChanged)
    Q_PROPERTY(DeviceType device READ device NOTIFY deviceChanged)
    Q_PROPERTY(corvane::ProxyUtils *proxy READ proxy NOTIFY onProxyChanged)
    Q_PROPERTY(WirelessMode wireless READ wireless NOTIFY wirelessChanged)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(bool internet READ internet NOTIFY internetChanged)
    Q_PROPERTY(bool accessPoint READ accessPoint NOTIFY accessPointChanged)
    Q_PROPERTY(QString inputDevice READ inputDevice WRITE setInputDevice NOTIFY inputDeviceChanged)
    Q_PROPERTY(QString outputDevice READ outputDevice WRITE setOutputDevice NOTIFY outputDeviceChanged)
    Q_PROPERTY(QStringList inputDevices READ inputDevices NOTIFY inputDevicesChanged)
    Q_PROPERTY(QStringList outputDevices READ outputDevices NOTIFY outputDevicesChanged)
    Q_PROPERTY(QString cameraDevice READ cameraDevice WRITE setCameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(QStringList cameraDevices READ cameraDevices NOTIFY cameraDevicesChanged)

public:
    // Linux is appended, so that the other numbers stay.
    enum SystemType : int { Windows = 0, MacOS = 1, Android = 2, iOS = 3, Linux = 4 };
    Q_ENUM(SystemType)
    enum DeviceType : int { PC = 0, Generic = 1, RK3399 = 2, CVTE = 3 };
    Q_ENUM(DeviceType)
    enum WirelessMode : int { Disabled = 0, WiFi = 1, AccesPoint = 2 };
    Q_ENUM(WirelessMode)

    static SystemManager *instance();

    // With the platform's native event filter and audio monitor (none on this platform).
    explicit SystemManager(QObject *parent = nullptr);
    // With these (taken over; either may be null).
    SystemManager(NativeEventFilter *filter, AudioMonitor *audioMonitor, QObject *parent = nullptr);
    ~SystemManager() override;

    // The sessions layer's camera and audio objects (not owned).
    void setLocalCamera(LocalCameraInterface *camera);
    void setLocalAudio(LocalAudioInterface *audio);

    // Creates the network state monitor once, and works out the address.
    void init();
    void updateNetwork();
    void setDefaultDevices();

    QString name() const;
    void setName(const QString &name);
    QList<QNetworkInterface> networkInterfaces() const { return m_networkInterfaces; }
    void setNetworkInterfaces(const QList<QNetworkInterface> &interfaces);
    QString ip() const;
    quint32 ipV4() const;
    SystemType type() const { return m_type; }
    DeviceType device() const { return m_device; }
    WirelessMode wireless() const { return m_wireless; }
    void setWireless(WirelessMode mode);
    bool online() const;
    bool internet() const;
    bool accessPoint() const { return m_accessPoint; }
    ProxyUtils *proxy() { return &m_proxy; }

    QString inputDevice() const;
    void setInputDevice(const QString &name);
    QString outputDevice() const;
    void setOutputDevice(const QString &name);
    void updateDefaultOutputDevice(const QString &deviceId);
    QStringList inputDevices() const { return m_inputDevices; }
    QStringList outputDevices() const { return m_outputDevices; }
    QString cameraDevice() const;
    void setCameraDevice(const QString &name);
    void stopCameraDevice();
    Q_INVOKABLE void enableCamera(bool enable);
    QStringList cameraDevices() const;

    QString getSystemPlatform() const;
    bool useZeroCopy() const { return false; }

    Q_INVOKABLE void accessPointEnable(QString ssid, QString password);
    Q_INVOKABLE void accessPointDisable();
    Q_INVOKABLE void accessPointApplyStoredConfig();
    Q_INVOKABLE void openNetworkSettings();
    Q_INVOKABLE void openWifiSettings();
    Q_INVOKABLE void openDisplaySettings();

    void checkInputDevices();
    void checkOutputDevices();

    // The addresses that updateNetwork takes, in order: the IPv4 addresses, loopback
    // excluded, of the Wi-Fi and Ethernet interfaces that are up, running and
    // multicast-capable and not point-to-point.
    static QList<QHostAddress> usableAddresses(const QList<platform::reachability::InterfaceState> &interfaces);

Q_SIGNALS:
    void nameChanged();
    void ipChanged();
    void typeChanged();
    void deviceChanged();
    void onProxyChanged();
    void wirelessChanged();
    void onlineChanged();
    void internetChanged();
    void accessPointChanged();
    void inputDeviceChanged();
    void newInputDevice(QString device);
    void outputDeviceChanged();
    void newOutputDevice(QString device);
    void inputDevicesChanged();
    void outputDevicesChanged();
    void systemAudioChanged(float volume, bool muted);
    void defaultOutputDeviceChanged(QString newDeviceID, bool enabled);
    void cameraDeviceChanged();
    void cameraDevicesChanged();

private Q_SLOTS:
    void onDeviceNodeChanged();
    void onInputDevicesChanged();
    void onOutputDevicesChanged();
    void onSystemAudioChanged(float volume, bool muted);
    void onDefaultOutputDeviceChanged(QString newDeviceID);

private:
    // When the number of devices listed differs from the number kept: takes the list and
    // announces the device to use now.
    void checkDevices(QStringList &kept, const QStringList &listed, const QString &selected,
                      void (SystemManager::*listChanged)(), void (SystemManager::*newDevice)(QString));
    void takeDevices(QStringList &kept, const QStringList &listed, void (SystemManager::*listChanged)());

    QHostInfo m_hostInfo{-1};
    SystemType m_type = Linux;
    DeviceType m_device = PC;
    WirelessMode m_wireless = WiFi;
    ProxyUtils m_proxy;
    QPointer<LocalCameraInterface> m_localCamera;
    LocalAudioInterface *m_localAudio = nullptr;
    std::unique_ptr<NativeEventFilter> m_nativeEventFilter;
    std::unique_ptr<AudioMonitor> m_audioMonitor;
    networkstate::Monitor *m_networkMonitor = nullptr;
    bool m_accessPoint = false;
    QStringList m_inputDevices;
    QStringList m_outputDevices;
    QList<QNetworkInterface> m_networkInterfaces;
};

} // namespace corvane
