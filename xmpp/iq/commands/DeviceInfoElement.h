#pragma once

// A receiver device's configuration as carried by the get and set device-info commands:
// device name, network interfaces, on/off settings, lock code, background image, proxy
// and media devices. Each section has a changed flag; only flagged sections are
// written, and parsing flags every section it finds, so a set request tells which
// settings were asked for.

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include <initializer_list>
#include <utility>

class QXmlStreamWriter;

namespace xmpp::iq {

class DeviceInfoElement
{
protected:
    // Text attributes a subclass's record writes after the record's own: (name, value),
    // empty values left out.
    using ExtraAttributes = std::initializer_list<std::pair<const char *, QString>>;

public:
    static constexpr const char *ELEMENT_NAME = "device-info";
    static constexpr const char *DEVICE_ELEMENT_NAME = "device";
    static constexpr const char *NAME_ATTR_NAME = "name";
    static constexpr const char *NET_INTERFACES_ELEMENT_NAME = "net-interfaces";
    static constexpr const char *CLOUD_CONNECTIONS_ELEMENT_NAME = "cloud-connections";
    static constexpr const char *FILE_SHARING_ELEMENT_NAME = "file-sharing";
    static constexpr const char *SHARE_INTERNET_ELEMENT_NAME = "share-internet";
    static constexpr const char *PIN_ELEMENT_NAME = "pin";
    static constexpr const char *AIRPLAY_ELEMENT_NAME = "airplay";
    static constexpr const char *LOCK_SETTINGS_ELEMENT_NAME = "lock-settings";
    static constexpr const char *ENABLED_ATTR_NAME = "enabled";
    static constexpr const char *LOCK_SETTINGS_CODE_ATTR_NAME = "code";
    static constexpr const char *BACKGROUND_IMAGE_ELEMENT_NAME = "background-image";
    static constexpr const char *BACKGROUND_IMAGE_URL_TYPE_ATTR_NAME = "url";
    static constexpr const char *PROXY_ELEMENT_NAME = "proxy";
    static constexpr const char *PROXY_TYPE_ATTR_NAME = "type";
    static constexpr const char *PROXY_HOST_ATTR_NAME = "host";
    static constexpr const char *PROXY_PORT_ATTR_NAME = "port";
    static constexpr const char *PROXY_USER_ATTR_NAME = "user";
    static constexpr const char *PROXY_PASSWORD_ATTR_NAME = "password";
    static constexpr const char *PROXY_PAC_URL_ATTR_NAME = "pac-url";
    static constexpr const char *PROXY_TYPE_NO_PROXY = "NO_PROXY";
    static constexpr const char *PROXY_TYPE_SYSTEM = "SYSTEM";
    static constexpr const char *PROXY_TYPE_PAC = "PAC";
    static constexpr const char *MEDIA_DEVICES_ELEMENT_NAME = "media-devices";

    static constexpr const char *WIFI_ELEMENT_NAME = "wifi";
    static constexpr const char *WIFI_NAME_ATTR_NAME = "name";
    static constexpr const char *WIFI_ADDRESS_ATTR_NAME = "address";
    static constexpr const char *WIFI_MAC_ATTR_NAME = "mac";
    static constexpr const char *WIFI_NETMASK_ATTR_NAME = "netmask";
    static constexpr const char *WIFI_GATEWAY_ATTR_NAME = "gateway";
    static constexpr const char *WIFI_ACCESS_POINT_ATTR_NAME = "access-point";
    static constexpr const char *WIFI_PASSWORD_ATTR_NAME = "password";
    static constexpr const char *WIFI_CHANNEL_ATTR_NAME = "channel";
    static constexpr const char *WIFI_BAND_ATTR_NAME = "band";
    static constexpr const char *WIFI_DNS1_ATTR_NAME = "dns1";
    static constexpr const char *WIFI_DNS2_ATTR_NAME = "dns2";
    static constexpr const char *WIRED_ELEMENT_NAME = "wired";
    static constexpr const char *WIRED_NAME_ATTR_NAME = "name";
    static constexpr const char *WIRED_ADDRESS_ATTR_NAME = "address";
    static constexpr const char *WIRED_MAC_ATTR_NAME = "mac";
    static constexpr const char *WIRED_NETMASK_ATTR_NAME = "netmask";
    static constexpr const char *WIRED_DYNAMIC_ATTR_NAME = "dynamic";
    static constexpr const char *WIRED_GATEWAY_ATTR_NAME = "gateway";
    static constexpr const char *WIRED_DNS1_ATTR_NAME = "dns1";
    static constexpr const char *WIRED_DNS2_ATTR_NAME = "dns2";
    static constexpr const char *AUDIO_ELEMENT_NAME = "audio";
    static constexpr const char *VIDEO_ELEMENT_NAME = "video";
    static constexpr const char *MEDIA_TYPE_ATTR_NAME = "type";
    static constexpr const char *MEDIA_ID_ATTR_NAME = "id";
    static constexpr const char *MEDIA_NAME_ATTR_NAME = "name";
    static constexpr const char *MEDIA_SELECTED_ATTR_NAME = "selected";

    // A network interface; one element of "net-interfaces". The texts are carried as
    // they are, neither checked nor converted.
    class NetInterface
    {
    public:
        virtual ~NetInterface() = default;

        QString name;
        QString address;
        QString mac;
        QString netmask;
        QString gateway;
        QString dns1;
        QString dns2;

        // A "wifi" with all eleven attributes, or a "wired" with "dynamic" of exactly
        // "true" or else its seven address attributes.
        static bool isNetInterfaceElement(const QDomElement &element);
        // A new WifiInterface or WiredInterface, or null for any other tag.
        static QSharedPointer<NetInterface> parseElementFromChild(const QDomElement &element);

        virtual void toXmlElementFromChild(QXmlStreamWriter *writer) const = 0;
    };

    class WifiInterface : public NetInterface
    {
    public:
        bool accessPoint = false;
        QString password;
        QString channel;
        QString band;

        void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

    protected:
        // The record's element with its attributes, then extra.
        void writeElement(QXmlStreamWriter *writer, ExtraAttributes extra = {}) const;
    };

    class WiredInterface : public NetInterface
    {
    public:
        bool dynamic = false;

        void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

    protected:
        // The record's element with its attributes, then extra.
        void writeElement(QXmlStreamWriter *writer, ExtraAttributes extra = {}) const;
    };

    // An audio or video device. The kind flags are independent: a record with both is
    // written as "video", one with neither is not written.
    class MediaDevice
    {
    public:
        bool audio = false;
        bool video = false;
        QString type;
        QString id;
        QString name;
        bool selected = false;

        // "audio" or "video" with "type", "id", "name" and "selected".
        static bool isMediaDeviceElement(const QDomElement &element);
        // Never null: another tag gives a record with neither kind flag.
        static QSharedPointer<MediaDevice> parseElementFromChild(const QDomElement &element);

        void toXmlElementFromChild(QXmlStreamWriter *writer) const;

    protected:
        // "video", "audio", or empty when the record is neither.
        QString elementName() const;
        // The record's element with its attributes, then extra; nothing for a record of
        // neither kind.
        void writeElement(QXmlStreamWriter *writer, ExtraAttributes extra = {}) const;
    };

    // Keyed by kind ("wifi", "wired"), so at most one interface of each kind.
    using NetInterfaceMap = QMap<QString, QSharedPointer<NetInterface>>;
    using MediaDeviceList = QList<QSharedPointer<MediaDevice>>;

    DeviceInfoElement() = default;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name) { m_deviceName = name; m_changed[DeviceName] = true; }
    // Copies share their records with this element.
    NetInterfaceMap netInterfaces() const { return m_netInterfaces; }
    // Replace the interface of the same kind. A null record is ignored.
    void addNetInterface(QSharedPointer<WifiInterface> wifi);
    void addNetInterface(QSharedPointer<WiredInterface> wired);
    bool cloudConnections() const { return m_cloudConnections; }
    void setCloudConnections(bool enabled) { m_cloudConnections = enabled; m_changed[CloudConnections] = true; }
    bool fileSharing() const { return m_fileSharing; }
    void setFileSharing(bool enabled) { m_fileSharing = enabled; m_changed[FileSharing] = true; }
    bool shareInternet() const { return m_shareInternet; }
    void setShareInternet(bool enabled) { m_shareInternet = enabled; m_changed[ShareInternet] = true; }
    bool pin() const { return m_pin; }
    void setPin(bool enabled) { m_pin = enabled; m_changed[Pin] = true; }
    bool airplay() const { return m_airplay; }
    void setAirplay(bool enabled) { m_airplay = enabled; m_changed[Airplay] = true; }
    bool lockSettings() const { return m_lockSettings; }
    void setLockSettings(bool enabled) { m_lockSettings = enabled; m_changed[LockSettings] = true; }
    QString lockSettingsCode() const { return m_lockSettingsCode; }
    void setLockSettingsCode(const QString &code) { m_lockSettingsCode = code; m_changed[LockSettings] = true; }
    QString backgroundImageUrl() const { return m_backgroundImageUrl; }
    void setBackgroundImageUrl(const QString &url) { m_backgroundImageUrl = url; m_changed[BackgroundImageUrl] = true; }
    QString proxyType() const { return m_proxyType; }
    void setProxyType(const QString &type) { m_proxyType = type; m_changed[Proxy] = true; }
    QString proxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString &host) { m_proxyHost = host; m_changed[Proxy] = true; }
    int proxyPort() const { return m_proxyPort; }
    void setProxyPort(int port) { m_proxyPort = port; m_changed[Proxy] = true; }
    QString proxyUser() const { return m_proxyUser; }
    void setProxyUser(const QString &user) { m_proxyUser = user; m_changed[Proxy] = true; }
    QString proxyPassword() const { return m_proxyPassword; }
    void setProxyPassword(const QString &password) { m_proxyPassword = password; m_changed[Proxy] = true; }
    QString proxyPacUrl() const { return m_proxyPacUrl; }
    void setProxyPacUrl(const QString &url) { m_proxyPacUrl = url; m_changed[Proxy] = true; }
    MediaDeviceList mediaDevices() const { return m_mediaDevices; }
    // Appends; a null record is ignored.
    void addMediaDevice(QSharedPointer<MediaDevice> device);

    bool deviceNameChanged() const { return m_changed[DeviceName]; }
    bool netInterfacesChanged() const { return m_changed[NetInterfaces]; }
    bool cloudConnectionsChanged() const { return m_changed[CloudConnections]; }
    bool fileSharingChanged() const { return m_changed[FileSharing]; }
    bool shareInternetChanged() const { return m_changed[ShareInternet]; }
    bool pinChanged() const { return m_changed[Pin]; }
    bool airplayChanged() const { return m_changed[Airplay]; }
    bool lockSettingsChanged() const { return m_changed[LockSettings]; }
    bool backgroundImageUrlChanged() const { return m_changed[BackgroundImageUrl]; }
    bool proxyChanged() const { return m_changed[Proxy]; }
    bool mediaDevicesChanged() const { return m_changed[MediaDevices]; }

    // Writes "device-info" with its flagged sections at the stream's position.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const;
    // Adds what the "device-info" child of parent (the IQ's member element) carries;
    // without one nothing changes.
    void parseElementFromChild(const QDomElement &parent);
    // Whether the "device-info" child of parent is complete (presence of the required
    // sections and attributes).
    static bool isDeviceInfoElement(const QDomElement &parent);

protected:
    // The sections of "device-info", in the order this element writes them.
    enum Section {
        DeviceName,
        NetInterfaces,
        CloudConnections,
        FileSharing,
        ShareInternet,
        Pin,
        Airplay,
        LockSettings,
        BackgroundImageUrl,
        Proxy,
        MediaDevices,
        SectionCount
    };
    // The section's element name ("device", "net-interfaces", ...).
    static QString sectionName(Section section);

private:
    // Opens the section's element when the section is flagged; the caller closes it.
    bool openSection(QXmlStreamWriter *writer, Section section) const;
    void writeEnabledSection(QXmlStreamWriter *writer, Section section, bool enabled) const;
    // The section's element in info, or a null element; a present section is flagged.
    QDomElement readSection(const QDomElement &info, Section section);
    void readEnabledSection(const QDomElement &info, Section section, bool *enabled);

    QString m_deviceName;
    NetInterfaceMap m_netInterfaces;
    bool m_cloudConnections = false;
    bool m_fileSharing = false;
    bool m_shareInternet = false;
    bool m_pin = false;
    bool m_airplay = false;
    bool m_lockSettings = false;
    QString m_lockSettingsCode;
    QString m_backgroundImageUrl = QStringLiteral("default");
    QString m_proxyType;
    QString m_proxyHost;
    int m_proxyPort = 0;
    QString m_proxyUser;
    QString m_proxyPassword;
    QString m_proxyPacUrl;
    MediaDeviceList m_mediaDevices;

    // Which sections were set or parsed.
    bool m_changed[SectionCount] = {};
};

} // namespace xmpp::iq
