#pragma once

// Get and set device-info commands. The same class serves as the request a peer sends
// and as the answer this client returns; only the IQ type tells them apart.

#include "xmpp/iq/commands/DeviceInfoElement.h"
#include "xmpp/iq/commands/LumiskIq.h"

#include <QMetaType>

namespace xmpp::iq {

class GetDeviceInfoRequestIq : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "get-device-info";

    GetDeviceInfoRequestIq();

    // The member element alone completes a request.
    static bool isGetDeviceInfoRequestIq(const QDomElement &iq);

    QString deviceName() const { return m_info.deviceName(); }
    bool cloudConnections() const { return m_info.cloudConnections(); }
    bool fileSharing() const { return m_info.fileSharing(); }
    bool shareInternet() const { return m_info.shareInternet(); }
    bool airplay() const { return m_info.airplay(); }
    bool lockSettings() const { return m_info.lockSettings(); }
    QString lockSettingsCode() const { return m_info.lockSettingsCode(); }
    QString backgroundImageUrl() const { return m_info.backgroundImageUrl(); }
    QString proxyType() const { return m_info.proxyType(); }
    QString proxyHost() const { return m_info.proxyHost(); }
    int proxyPort() const { return m_info.proxyPort(); }
    QString proxyUser() const { return m_info.proxyUser(); }
    QString proxyPassword() const { return m_info.proxyPassword(); }
    QString proxyPacUrl() const { return m_info.proxyPacUrl(); }
    DeviceInfoElement::NetInterfaceMap netInterfaces() const { return m_info.netInterfaces(); }
    DeviceInfoElement::MediaDeviceList mediaDevices() const { return m_info.mediaDevices(); }

    void setCloudConnections(bool enabled) { m_info.setCloudConnections(enabled); }
    void setFileSharing(bool enabled) { m_info.setFileSharing(enabled); }
    void setShareInternet(bool enabled) { m_info.setShareInternet(enabled); }
    void setAirplay(bool enabled) { m_info.setAirplay(enabled); }
    void setLockSettings(bool enabled) { m_info.setLockSettings(enabled); }
    void setProxyPort(int port) { m_info.setProxyPort(port); }

    // The answer leaves out what the application does not know: an empty text changes
    // nothing and flags no section.
    void setDeviceName(const QString &name);
    void setLockSettingsCode(const QString &code);
    void setBackgroundImageUrl(const QString &url);
    void setProxyType(const QString &type);
    void setProxyHost(const QString &host);
    void setProxyUser(const QString &user);
    void setProxyPassword(const QString &password);
    void setProxyPacUrl(const QString &url);

    void addNetInterface(QSharedPointer<DeviceInfoElement::WifiInterface> wifi) { m_info.addNetInterface(wifi); }
    void addNetInterface(QSharedPointer<DeviceInfoElement::WiredInterface> wired) { m_info.addNetInterface(wired); }
    void addMediaDevice(QSharedPointer<DeviceInfoElement::MediaDevice> device) { m_info.addMediaDevice(device); }

    void parseElementFromChild(const QDomElement &iq) override;
    // Always holds a "device-info" element, empty when nothing is flagged.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    DeviceInfoElement m_info;
};

class SetDeviceInfoRequestIq : public LumiskIq
{
public:
    static constexpr const char *ELEMENT_NAME = "set-device-info";

    SetDeviceInfoRequestIq();

    static bool isSetDeviceInfoRequestIq(const QDomElement &iq);

    QString deviceName() const { return m_info.deviceName(); }
    bool cloudConnections() const { return m_info.cloudConnections(); }
    bool fileSharing() const { return m_info.fileSharing(); }
    bool shareInternet() const { return m_info.shareInternet(); }
    bool pin() const { return m_info.pin(); }
    bool airplay() const { return m_info.airplay(); }
    bool lockSettings() const { return m_info.lockSettings(); }
    QString lockSettingsCode() const { return m_info.lockSettingsCode(); }
    QString backgroundImageUrl() const { return m_info.backgroundImageUrl(); }
    QString proxyType() const { return m_info.proxyType(); }
    QString proxyHost() const { return m_info.proxyHost(); }
    int proxyPort() const { return m_info.proxyPort(); }
    QString proxyUser() const { return m_info.proxyUser(); }
    QString proxyPassword() const { return m_info.proxyPassword(); }
    QString proxyPacUrl() const { return m_info.proxyPacUrl(); }
    DeviceInfoElement::NetInterfaceMap netInterfaces() const { return m_info.netInterfaces(); }
    DeviceInfoElement::MediaDeviceList mediaDevices() const { return m_info.mediaDevices(); }

    void setDeviceName(const QString &name) { m_info.setDeviceName(name); }
    void setCloudConnections(bool enabled) { m_info.setCloudConnections(enabled); }
    void setFileSharing(bool enabled) { m_info.setFileSharing(enabled); }
    void setShareInternet(bool enabled) { m_info.setShareInternet(enabled); }
    void setPin(bool enabled) { m_info.setPin(enabled); }
    void setAirplay(bool enabled) { m_info.setAirplay(enabled); }
    void setLockSettings(bool enabled) { m_info.setLockSettings(enabled); }
    void setLockSettingsCode(const QString &code) { m_info.setLockSettingsCode(code); }
    void setBackgroundImageUrl(const QString &url) { m_info.setBackgroundImageUrl(url); }
    void setProxyType(const QString &type) { m_info.setProxyType(type); }
    void setProxyHost(const QString &host) { m_info.setProxyHost(host); }
    void setProxyPort(int port) { m_info.setProxyPort(port); }
    void setProxyUser(const QString &user) { m_info.setProxyUser(user); }
    void setProxyPassword(const QString &password) { m_info.setProxyPassword(password); }
    void setProxyPacUrl(const QString &url) { m_info.setProxyPacUrl(url); }
    void addNetInterface(QSharedPointer<DeviceInfoElement::WifiInterface> wifi) { m_info.addNetInterface(wifi); }
    void addNetInterface(QSharedPointer<DeviceInfoElement::WiredInterface> wired) { m_info.addNetInterface(wired); }
    void addMediaDevice(QSharedPointer<DeviceInfoElement::MediaDevice> device) { m_info.addMediaDevice(device); }

    // Which sections the request asked to change.
    bool deviceNameChanged() const { return m_info.deviceNameChanged(); }
    bool netInterfacesChanged() const { return m_info.netInterfacesChanged(); }
    bool cloudConnectionsChanged() const { return m_info.cloudConnectionsChanged(); }
    bool fileSharingChanged() const { return m_info.fileSharingChanged(); }
    bool shareInternetChanged() const { return m_info.shareInternetChanged(); }
    bool pinChanged() const { return m_info.pinChanged(); }
    bool airplayChanged() const { return m_info.airplayChanged(); }
    bool lockSettingsChanged() const { return m_info.lockSettingsChanged(); }
    bool backgroundImageUrlChanged() const { return m_info.backgroundImageUrlChanged(); }
    bool proxyChanged() const { return m_info.proxyChanged(); }
    bool mediaDevicesChanged() const { return m_info.mediaDevicesChanged(); }

    void parseElementFromChild(const QDomElement &iq) override;
    // The acknowledgement carries no device name, so its member element stays empty;
    // "device-info" is written only with a device name.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    DeviceInfoElement m_info;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::GetDeviceInfoRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::SetDeviceInfoRequestIq)
