#pragma once

// Get and set device-info commands. The same class serves as the request a peer sends
// and as the answer this client returns; only the IQ type tells them apart.

#include "xmpp/iq/commands/DeviceInfoElement.h"
#include "xmpp/iq/commands/LumiskIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Base of the get and set device-info commands: a member element that holds a device's
// configuration. Each command adds the accessors and writing rules of its own.
class DeviceInfoIq : public LumiskIq
{
public:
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
    void addNetInterface(QSharedPointer<DeviceInfoElement::WifiInterface> wifi) { m_info.addNetInterface(wifi); }
    void addNetInterface(QSharedPointer<DeviceInfoElement::WiredInterface> wired) { m_info.addNetInterface(wired); }
    void addMediaDevice(QSharedPointer<DeviceInfoElement::MediaDevice> device) { m_info.addMediaDevice(device); }

    void parseElementFromChild(const QDomElement &iq) override;

protected:
    // memberName is the member's static ELEMENT_NAME.
    explicit DeviceInfoIq(const char *memberName);

    // The head and member element, holding "device-info" when withInfo.
    void writeDeviceInfoMember(QXmlStreamWriter *writer, bool withInfo) const;

    DeviceInfoElement m_info;

private:
    const char *m_memberName;
};

class GetDeviceInfoRequestIq : public DeviceInfoIq
{
public:
    static constexpr const char *ELEMENT_NAME = "get-device-info";

    GetDeviceInfoRequestIq();

    // The member element alone completes a request.
    static bool isGetDeviceInfoRequestIq(const QDomElement &iq);

    // The answer leaves out what the application does not know: an empty text changes
    // nothing and flags no section.
    void setDeviceName(const QString &name) { setKnown(&DeviceInfoElement::setDeviceName, name); }
    void setLockSettingsCode(const QString &code) { setKnown(&DeviceInfoElement::setLockSettingsCode, code); }
    void setBackgroundImageUrl(const QString &url) { setKnown(&DeviceInfoElement::setBackgroundImageUrl, url); }
    void setProxyType(const QString &type) { setKnown(&DeviceInfoElement::setProxyType, type); }
    void setProxyHost(const QString &host) { setKnown(&DeviceInfoElement::setProxyHost, host); }
    void setProxyUser(const QString &user) { setKnown(&DeviceInfoElement::setProxyUser, user); }
    void setProxyPassword(const QString &password) { setKnown(&DeviceInfoElement::setProxyPassword, password); }
    void setProxyPacUrl(const QString &url) { setKnown(&DeviceInfoElement::setProxyPacUrl, url); }

    // Always holds a "device-info" element, empty when nothing is flagged.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    void setKnown(void (DeviceInfoElement::*set)(const QString &), const QString &text);
};

class SetDeviceInfoRequestIq : public DeviceInfoIq
{
public:
    static constexpr const char *ELEMENT_NAME = "set-device-info";

    SetDeviceInfoRequestIq();

    static bool isSetDeviceInfoRequestIq(const QDomElement &iq);

    bool pin() const { return m_info.pin(); }

    void setDeviceName(const QString &name) { m_info.setDeviceName(name); }
    void setPin(bool enabled) { m_info.setPin(enabled); }
    void setLockSettingsCode(const QString &code) { m_info.setLockSettingsCode(code); }
    void setBackgroundImageUrl(const QString &url) { m_info.setBackgroundImageUrl(url); }
    void setProxyType(const QString &type) { m_info.setProxyType(type); }
    void setProxyHost(const QString &host) { m_info.setProxyHost(host); }
    void setProxyUser(const QString &user) { m_info.setProxyUser(user); }
    void setProxyPassword(const QString &password) { m_info.setProxyPassword(password); }
    void setProxyPacUrl(const QString &url) { m_info.setProxyPacUrl(url); }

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

    // The acknowledgement carries no device name, so its member element stays empty;
    // "device-info" is written only with a device name.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::GetDeviceInfoRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::SetDeviceInfoRequestIq)
