#include "xmpp/iq/commands/DeviceInfoElement.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;
using Element = DeviceInfoElement;

namespace {

// Which attributes follow "type" in "proxy"; the type text is compared exactly.
enum class ProxyAttributes { None, PacUrl, Credentials, HostAndPort };

ProxyAttributes proxyAttributes(const QString &type)
{
    if (type == QLatin1String(Element::PROXY_TYPE_NO_PROXY))
        return ProxyAttributes::None;
    if (type == QLatin1String(Element::PROXY_TYPE_PAC))
        return ProxyAttributes::PacUrl;
    if (type == QLatin1String(Element::PROXY_TYPE_SYSTEM))
        return ProxyAttributes::Credentials;
    return ProxyAttributes::HostAndPort;
}

QString text(const QDomElement &element, const char *attribute)
{
    return element.attribute(word(attribute));
}

bool flag(const QDomElement &element, const char *attribute)
{
    return readBool(element.attribute(word(attribute)));
}

bool has(const QDomElement &element, std::initializer_list<const char *> attributes)
{
    for (const char *attribute : attributes) {
        if (!element.hasAttribute(word(attribute)))
            return false;
    }
    return true;
}

QDomElement child(const QDomElement &parent, const char *name)
{
    return firstChildNamed(parent, word(name));
}

void writeText(QXmlStreamWriter *writer, const char *attribute, const QString &value)
{
    writeTextAttribute(writer, word(attribute), value);
}

void writeFlag(QXmlStreamWriter *writer, const char *attribute, bool value)
{
    writeBoolAttribute(writer, word(attribute), value);
}

void writeEnabledSection(QXmlStreamWriter *writer, bool changed, const char *section, bool enabled)
{
    if (!changed)
        return;
    writer->writeStartElement(word(section));
    writeFlag(writer, Element::ENABLED_ATTR_NAME, enabled);
    writer->writeEndElement();
}

// A present section reads its "enabled" into value and flags itself.
void readEnabledSection(const QDomElement &info, const char *section, bool *value, bool *changed)
{
    const QDomElement element = child(info, section);
    if (element.isNull())
        return;
    *value = flag(element, Element::ENABLED_ATTR_NAME);
    *changed = true;
}

// An absent optional section passes; a present one needs its attributes.
bool optionalSection(const QDomElement &info, const char *section, std::initializer_list<const char *> attributes)
{
    const QDomElement element = child(info, section);
    return element.isNull() || has(element, attributes);
}

} // namespace

// --- Records ---

bool Element::NetInterface::isNetInterfaceElement(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String(WIFI_ELEMENT_NAME)) {
        return has(element, {WIFI_NAME_ATTR_NAME, WIFI_ADDRESS_ATTR_NAME, WIFI_MAC_ATTR_NAME, WIFI_NETMASK_ATTR_NAME,
                             WIFI_GATEWAY_ATTR_NAME, WIFI_ACCESS_POINT_ATTR_NAME, WIFI_PASSWORD_ATTR_NAME,
                             WIFI_CHANNEL_ATTR_NAME, WIFI_BAND_ATTR_NAME, WIFI_DNS1_ATTR_NAME, WIFI_DNS2_ATTR_NAME});
    }
    if (tag == QLatin1String(WIRED_ELEMENT_NAME)) {
        // A dynamically addressed interface need not carry its addresses.
        if (element.attribute(word(WIRED_DYNAMIC_ATTR_NAME)) == QLatin1String("true"))
            return true;
        return has(element, {WIRED_NAME_ATTR_NAME, WIRED_ADDRESS_ATTR_NAME, WIRED_MAC_ATTR_NAME,
                             WIRED_NETMASK_ATTR_NAME, WIRED_GATEWAY_ATTR_NAME, WIRED_DNS1_ATTR_NAME,
                             WIRED_DNS2_ATTR_NAME});
    }
    return false;
}

QSharedPointer<Element::NetInterface> Element::NetInterface::parseElementFromChild(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String(WIFI_ELEMENT_NAME)) {
        auto wifi = QSharedPointer<WifiInterface>::create();
        wifi->name = text(element, WIFI_NAME_ATTR_NAME);
        wifi->address = text(element, WIFI_ADDRESS_ATTR_NAME);
        wifi->mac = text(element, WIFI_MAC_ATTR_NAME);
        wifi->netmask = text(element, WIFI_NETMASK_ATTR_NAME);
        wifi->gateway = text(element, WIFI_GATEWAY_ATTR_NAME);
        wifi->accessPoint = flag(element, WIFI_ACCESS_POINT_ATTR_NAME);
        wifi->password = text(element, WIFI_PASSWORD_ATTR_NAME);
        wifi->channel = text(element, WIFI_CHANNEL_ATTR_NAME);
        wifi->band = text(element, WIFI_BAND_ATTR_NAME);
        wifi->dns1 = text(element, WIFI_DNS1_ATTR_NAME);
        wifi->dns2 = text(element, WIFI_DNS2_ATTR_NAME);
        return wifi;
    }
    if (tag == QLatin1String(WIRED_ELEMENT_NAME)) {
        auto wired = QSharedPointer<WiredInterface>::create();
        wired->name = text(element, WIRED_NAME_ATTR_NAME);
        wired->address = text(element, WIRED_ADDRESS_ATTR_NAME);
        wired->mac = text(element, WIRED_MAC_ATTR_NAME);
        wired->netmask = text(element, WIRED_NETMASK_ATTR_NAME);
        wired->dynamic = flag(element, WIRED_DYNAMIC_ATTR_NAME);
        wired->gateway = text(element, WIRED_GATEWAY_ATTR_NAME);
        wired->dns1 = text(element, WIRED_DNS1_ATTR_NAME);
        wired->dns2 = text(element, WIRED_DNS2_ATTR_NAME);
        return wired;
    }
    return {};
}

void Element::WifiInterface::writeAttributes(QXmlStreamWriter *writer) const
{
    writeText(writer, WIFI_NAME_ATTR_NAME, name);
    writeText(writer, WIFI_ADDRESS_ATTR_NAME, address);
    writeText(writer, WIFI_MAC_ATTR_NAME, mac);
    writeText(writer, WIFI_NETMASK_ATTR_NAME, netmask);
    writeText(writer, WIFI_GATEWAY_ATTR_NAME, gateway);
    writeFlag(writer, WIFI_ACCESS_POINT_ATTR_NAME, accessPoint);
    writeText(writer, WIFI_PASSWORD_ATTR_NAME, password);
    writeText(writer, WIFI_CHANNEL_ATTR_NAME, channel);
    writeText(writer, WIFI_BAND_ATTR_NAME, band);
    writeText(writer, WIFI_DNS1_ATTR_NAME, dns1);
    writeText(writer, WIFI_DNS2_ATTR_NAME, dns2);
}

void Element::WifiInterface::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(word(WIFI_ELEMENT_NAME));
    writeAttributes(writer);
    writer->writeEndElement();
}

void Element::WiredInterface::writeAttributes(QXmlStreamWriter *writer) const
{
    writeText(writer, WIRED_NAME_ATTR_NAME, name);
    writeText(writer, WIRED_ADDRESS_ATTR_NAME, address);
    writeText(writer, WIRED_MAC_ATTR_NAME, mac);
    writeText(writer, WIRED_NETMASK_ATTR_NAME, netmask);
    writeFlag(writer, WIRED_DYNAMIC_ATTR_NAME, dynamic);
    writeText(writer, WIRED_GATEWAY_ATTR_NAME, gateway);
    writeText(writer, WIRED_DNS1_ATTR_NAME, dns1);
    writeText(writer, WIRED_DNS2_ATTR_NAME, dns2);
}

void Element::WiredInterface::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(word(WIRED_ELEMENT_NAME));
    writeAttributes(writer);
    writer->writeEndElement();
}

bool Element::MediaDevice::isMediaDeviceElement(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag != QLatin1String(AUDIO_ELEMENT_NAME) && tag != QLatin1String(VIDEO_ELEMENT_NAME))
        return false;
    return has(element, {MEDIA_TYPE_ATTR_NAME, MEDIA_ID_ATTR_NAME, MEDIA_NAME_ATTR_NAME, MEDIA_SELECTED_ATTR_NAME});
}

QSharedPointer<Element::MediaDevice> Element::MediaDevice::parseElementFromChild(const QDomElement &element)
{
    auto device = QSharedPointer<MediaDevice>::create();
    device->audio = element.tagName() == QLatin1String(AUDIO_ELEMENT_NAME);
    device->video = element.tagName() == QLatin1String(VIDEO_ELEMENT_NAME);
    device->type = text(element, MEDIA_TYPE_ATTR_NAME);
    device->id = text(element, MEDIA_ID_ATTR_NAME);
    device->name = text(element, MEDIA_NAME_ATTR_NAME);
    device->selected = flag(element, MEDIA_SELECTED_ATTR_NAME);
    return device;
}

QString Element::MediaDevice::elementName() const
{
    if (video)
        return word(VIDEO_ELEMENT_NAME);
    if (audio)
        return word(AUDIO_ELEMENT_NAME);
    return QString();
}

void Element::MediaDevice::writeAttributes(QXmlStreamWriter *writer) const
{
    writeText(writer, MEDIA_TYPE_ATTR_NAME, type);
    writeText(writer, MEDIA_ID_ATTR_NAME, id);
    writeText(writer, MEDIA_NAME_ATTR_NAME, name);
    writeFlag(writer, MEDIA_SELECTED_ATTR_NAME, selected);
}

void Element::MediaDevice::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    const QString element = elementName();
    if (element.isEmpty())
        return;
    writer->writeStartElement(element);
    writeAttributes(writer);
    writer->writeEndElement();
}

// --- Element ---

void Element::setDeviceName(const QString &name)
{
    m_deviceName = name;
    m_deviceNameChanged = true;
}

void Element::addNetInterface(QSharedPointer<WifiInterface> wifi)
{
    if (!wifi)
        return;
    m_netInterfaces.insert(word(WIFI_ELEMENT_NAME), wifi);
    m_netInterfacesChanged = true;
}

void Element::addNetInterface(QSharedPointer<WiredInterface> wired)
{
    if (!wired)
        return;
    m_netInterfaces.insert(word(WIRED_ELEMENT_NAME), wired);
    m_netInterfacesChanged = true;
}

void Element::setCloudConnections(bool enabled)
{
    m_cloudConnections = enabled;
    m_cloudConnectionsChanged = true;
}

void Element::setFileSharing(bool enabled)
{
    m_fileSharing = enabled;
    m_fileSharingChanged = true;
}

void Element::setShareInternet(bool enabled)
{
    m_shareInternet = enabled;
    m_shareInternetChanged = true;
}

void Element::setPin(bool enabled)
{
    m_pin = enabled;
    m_pinChanged = true;
}

void Element::setAirplay(bool enabled)
{
    m_airplay = enabled;
    m_airplayChanged = true;
}

void Element::setLockSettings(bool enabled)
{
    m_lockSettings = enabled;
    m_lockSettingsChanged = true;
}

void Element::setLockSettingsCode(const QString &code)
{
    m_lockSettingsCode = code;
    m_lockSettingsChanged = true;
}

void Element::setBackgroundImageUrl(const QString &url)
{
    m_backgroundImageUrl = url;
    m_backgroundImageUrlChanged = true;
}

void Element::setProxyType(const QString &type)
{
    m_proxyType = type;
    m_proxyChanged = true;
}

void Element::setProxyHost(const QString &host)
{
    m_proxyHost = host;
    m_proxyChanged = true;
}

void Element::setProxyPort(int port)
{
    m_proxyPort = port;
    m_proxyChanged = true;
}

void Element::setProxyUser(const QString &user)
{
    m_proxyUser = user;
    m_proxyChanged = true;
}

void Element::setProxyPassword(const QString &password)
{
    m_proxyPassword = password;
    m_proxyChanged = true;
}

void Element::setProxyPacUrl(const QString &url)
{
    m_proxyPacUrl = url;
    m_proxyChanged = true;
}

void Element::addMediaDevice(QSharedPointer<MediaDevice> device)
{
    if (!device)
        return;
    m_mediaDevices.append(device);
    m_mediaDevicesChanged = true;
}

void Element::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(word(ELEMENT_NAME));

    if (m_deviceNameChanged) {
        writer->writeStartElement(word(DEVICE_ELEMENT_NAME));
        writeText(writer, NAME_ATTR_NAME, m_deviceName);
        writer->writeEndElement();
    }
    if (m_netInterfacesChanged) {
        writer->writeStartElement(word(NET_INTERFACES_ELEMENT_NAME));
        for (const auto &netInterface : m_netInterfaces)
            netInterface->toXmlElementFromChild(writer);
        writer->writeEndElement();
    }
    writeEnabledSection(writer, m_cloudConnectionsChanged, CLOUD_CONNECTIONS_ELEMENT_NAME, m_cloudConnections);
    writeEnabledSection(writer, m_fileSharingChanged, FILE_SHARING_ELEMENT_NAME, m_fileSharing);
    writeEnabledSection(writer, m_shareInternetChanged, SHARE_INTERNET_ELEMENT_NAME, m_shareInternet);
    writeEnabledSection(writer, m_pinChanged, PIN_ELEMENT_NAME, m_pin);
    writeEnabledSection(writer, m_airplayChanged, AIRPLAY_ELEMENT_NAME, m_airplay);
    if (m_lockSettingsChanged) {
        writer->writeStartElement(word(LOCK_SETTINGS_ELEMENT_NAME));
        writeFlag(writer, ENABLED_ATTR_NAME, m_lockSettings);
        writeText(writer, LOCK_SETTINGS_CODE_ATTR_NAME, m_lockSettingsCode);
        writer->writeEndElement();
    }
    if (m_backgroundImageUrlChanged) {
        writer->writeStartElement(word(BACKGROUND_IMAGE_ELEMENT_NAME));
        writeText(writer, BACKGROUND_IMAGE_URL_TYPE_ATTR_NAME, m_backgroundImageUrl);
        writer->writeEndElement();
    }
    if (m_proxyChanged) {
        writer->writeStartElement(word(PROXY_ELEMENT_NAME));
        writeText(writer, PROXY_TYPE_ATTR_NAME, m_proxyType);
        switch (proxyAttributes(m_proxyType)) {
        case ProxyAttributes::None:
            break;
        case ProxyAttributes::PacUrl:
            writeText(writer, PROXY_PAC_URL_ATTR_NAME, m_proxyPacUrl);
            writeText(writer, PROXY_USER_ATTR_NAME, m_proxyUser);
            writeText(writer, PROXY_PASSWORD_ATTR_NAME, m_proxyPassword);
            break;
        case ProxyAttributes::Credentials:
            writeText(writer, PROXY_USER_ATTR_NAME, m_proxyUser);
            writeText(writer, PROXY_PASSWORD_ATTR_NAME, m_proxyPassword);
            break;
        case ProxyAttributes::HostAndPort:
            writeText(writer, PROXY_HOST_ATTR_NAME, m_proxyHost);
            writeIntAttribute(writer, word(PROXY_PORT_ATTR_NAME), m_proxyPort);
            writeText(writer, PROXY_USER_ATTR_NAME, m_proxyUser);
            writeText(writer, PROXY_PASSWORD_ATTR_NAME, m_proxyPassword);
            break;
        }
        writer->writeEndElement();
    }
    if (m_mediaDevicesChanged) {
        writer->writeStartElement(word(MEDIA_DEVICES_ELEMENT_NAME));
        for (const auto &device : m_mediaDevices)
            device->toXmlElementFromChild(writer);
        writer->writeEndElement();
    }

    writer->writeEndElement();
}

void Element::parseElementFromChild(const QDomElement &parent)
{
    const QDomElement info = child(parent, ELEMENT_NAME);
    if (info.isNull())
        return;

    if (const QDomElement device = child(info, DEVICE_ELEMENT_NAME); !device.isNull()) {
        m_deviceName = text(device, NAME_ATTR_NAME);
        m_deviceNameChanged = true;
    }
    if (const QDomElement interfaces = child(info, NET_INTERFACES_ELEMENT_NAME); !interfaces.isNull()) {
        for (QDomElement e = interfaces.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (const auto record = NetInterface::parseElementFromChild(e))
                m_netInterfaces.insert(e.tagName(), record);
        }
        m_netInterfacesChanged = true;
    }
    readEnabledSection(info, CLOUD_CONNECTIONS_ELEMENT_NAME, &m_cloudConnections, &m_cloudConnectionsChanged);
    readEnabledSection(info, FILE_SHARING_ELEMENT_NAME, &m_fileSharing, &m_fileSharingChanged);
    readEnabledSection(info, SHARE_INTERNET_ELEMENT_NAME, &m_shareInternet, &m_shareInternetChanged);
    readEnabledSection(info, PIN_ELEMENT_NAME, &m_pin, &m_pinChanged);
    readEnabledSection(info, AIRPLAY_ELEMENT_NAME, &m_airplay, &m_airplayChanged);
    if (const QDomElement lock = child(info, LOCK_SETTINGS_ELEMENT_NAME); !lock.isNull()) {
        m_lockSettings = flag(lock, ENABLED_ATTR_NAME);
        m_lockSettingsCode = text(lock, LOCK_SETTINGS_CODE_ATTR_NAME);
        m_lockSettingsChanged = true;
    }
    if (const QDomElement background = child(info, BACKGROUND_IMAGE_ELEMENT_NAME); !background.isNull()) {
        m_backgroundImageUrl = text(background, BACKGROUND_IMAGE_URL_TYPE_ATTR_NAME);
        m_backgroundImageUrlChanged = true;
    }
    if (const QDomElement proxy = child(info, PROXY_ELEMENT_NAME); !proxy.isNull()) {
        m_proxyType = text(proxy, PROXY_TYPE_ATTR_NAME);
        switch (proxyAttributes(m_proxyType)) {
        case ProxyAttributes::None:
            break;
        case ProxyAttributes::PacUrl:
            m_proxyPacUrl = text(proxy, PROXY_PAC_URL_ATTR_NAME);
            m_proxyUser = text(proxy, PROXY_USER_ATTR_NAME);
            m_proxyPassword = text(proxy, PROXY_PASSWORD_ATTR_NAME);
            break;
        case ProxyAttributes::Credentials:
            m_proxyUser = text(proxy, PROXY_USER_ATTR_NAME);
            m_proxyPassword = text(proxy, PROXY_PASSWORD_ATTR_NAME);
            break;
        case ProxyAttributes::HostAndPort:
            m_proxyHost = text(proxy, PROXY_HOST_ATTR_NAME);
            m_proxyPort = readInt32(text(proxy, PROXY_PORT_ATTR_NAME));
            m_proxyUser = text(proxy, PROXY_USER_ATTR_NAME);
            m_proxyPassword = text(proxy, PROXY_PASSWORD_ATTR_NAME);
            break;
        }
        m_proxyChanged = true;
    }
    if (const QDomElement devices = child(info, MEDIA_DEVICES_ELEMENT_NAME); !devices.isNull()) {
        for (QDomElement e = devices.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            m_mediaDevices.append(MediaDevice::parseElementFromChild(e));
        m_mediaDevicesChanged = true;
    }
}

bool Element::isDeviceInfoElement(const QDomElement &parent)
{
    const QDomElement info = child(parent, ELEMENT_NAME);
    if (info.isNull())
        return false;
    const QDomElement device = child(info, DEVICE_ELEMENT_NAME);
    if (device.isNull() || !has(device, {NAME_ATTR_NAME}))
        return false;
    if (const QDomElement interfaces = child(info, NET_INTERFACES_ELEMENT_NAME); !interfaces.isNull()) {
        for (QDomElement e = interfaces.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!NetInterface::isNetInterfaceElement(e))
                return false;
        }
    }
    if (!optionalSection(info, CLOUD_CONNECTIONS_ELEMENT_NAME, {ENABLED_ATTR_NAME}))
        return false;
    const QDomElement fileSharing = child(info, FILE_SHARING_ELEMENT_NAME);
    if (fileSharing.isNull() || !has(fileSharing, {ENABLED_ATTR_NAME}))
        return false;
    if (!optionalSection(info, SHARE_INTERNET_ELEMENT_NAME, {ENABLED_ATTR_NAME})
        || !optionalSection(info, PIN_ELEMENT_NAME, {ENABLED_ATTR_NAME})
        || !optionalSection(info, AIRPLAY_ELEMENT_NAME, {ENABLED_ATTR_NAME})
        || !optionalSection(info, LOCK_SETTINGS_ELEMENT_NAME, {ENABLED_ATTR_NAME, LOCK_SETTINGS_CODE_ATTR_NAME})
        || !optionalSection(info, BACKGROUND_IMAGE_ELEMENT_NAME, {BACKGROUND_IMAGE_URL_TYPE_ATTR_NAME}))
        return false;
    if (const QDomElement proxy = child(info, PROXY_ELEMENT_NAME); !proxy.isNull()) {
        if (!has(proxy, {PROXY_TYPE_ATTR_NAME}))
            return false;
        switch (proxyAttributes(text(proxy, PROXY_TYPE_ATTR_NAME))) {
        case ProxyAttributes::None:
        case ProxyAttributes::Credentials:
            break;
        case ProxyAttributes::PacUrl:
            if (!has(proxy, {PROXY_PAC_URL_ATTR_NAME}))
                return false;
            break;
        case ProxyAttributes::HostAndPort:
            if (!has(proxy, {PROXY_HOST_ATTR_NAME, PROXY_PORT_ATTR_NAME}))
                return false;
            break;
        }
    }
    if (const QDomElement devices = child(info, MEDIA_DEVICES_ELEMENT_NAME); !devices.isNull()) {
        for (QDomElement e = devices.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!MediaDevice::isMediaDeviceElement(e))
                return false;
        }
    }
    return true;
}

} // namespace xmpp::iq
