/*
 * Converts device information between XML and typed fields, section by section. Adding a record or
 * parsing a section marks it in m_changed, and writing emits only the marked sections, so an
 * element can describe part of a device's settings. Interface and media records go through
 * attribute tables, one per record type, which serve reading and writing alike.
 * isDeviceInfoElement() is the shape test to run before parseElementFromChild(), which accepts
 * what it finds and takes a missing text as empty and a missing flag as false.
 */
#include "xmpp/iq/commands/DeviceInfoElement.h"

#include "xmpp/iq/commands/Words_p.h"
#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

using commands_detail::word;
using Element = DeviceInfoElement;

namespace {

// Which attributes follow "type" in "proxy"; the type text is compared exactly, as it
// is written: without the characters XML forbids, so that "P\0AC", written as "PAC",
// selects what a reader of "PAC" reads.
enum class ProxyAttributes { None, PacUrl, Credentials, HostAndPort };

// The writer, the parser and the shape test all ask this function, so they agree on which
// attributes belong to a type. A new type needs its case here and in the three switches.
ProxyAttributes proxyAttributes(const QString &rawType)
{
    const QString type = xmlSafe(rawType);
    if (type == QLatin1String(Element::PROXY_TYPE_NO_PROXY))
        return ProxyAttributes::None;
    if (type == QLatin1String(Element::PROXY_TYPE_PAC))
        return ProxyAttributes::PacUrl;
    if (type == QLatin1String(Element::PROXY_TYPE_SYSTEM))
        return ProxyAttributes::Credentials;
    // An unknown type is taken as a proxy with host and port, so the shape test then requires both
    // of these attributes.
    return ProxyAttributes::HostAndPort;
}

// An absent attribute and an empty one both read as the empty string. Where the difference
// matters, has() must be asked first.
QString text(const QDomElement &element, const char *attribute)
{
    return element.attribute(word(attribute));
}

bool flag(const QDomElement &element, const char *attribute)
{
    return readBool(element.attribute(word(attribute)));
}

// Tests presence, not content: an attribute with an empty value passes. Since empty texts are left
// out on writing, a written element passes at its reader only if each required text was filled; a
// lock section, for example, needs a code even when its flag is false.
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

// A record's attributes in wire order, each a text or a flag. Texts are left out when
// empty; flags are always written, and read as true only from the exact text "true".
template<typename Record>
struct RecordAttribute
{
    // Each table row sets exactly one of the two member pointers. The read and write loops test
    // text first and otherwise use flag unchecked, so a row with neither would go through a null
    // member pointer.
    const char *name;
    QString Record::*text;
    bool Record::*flag;
};

// The record's element: its attributes, then extra text attributes (a subclass's own).
template<typename Record, std::size_t N>
void writeRecord(QXmlStreamWriter *writer, const QString &element, const Record &record,
                 const RecordAttribute<Record> (&attributes)[N],
                 std::initializer_list<std::pair<const char *, QString>> extra)
{
    writer->writeStartElement(element);
    for (const auto &attribute : attributes) {
        if (attribute.text)
            writeText(writer, attribute.name, record.*attribute.text);
        else
            writeFlag(writer, attribute.name, record.*attribute.flag);
    }
    // The extras must follow at once, while the start tag is still open: QXmlStreamWriter takes no
    // attributes after content has been written.
    writeTextAttributes(writer, extra);
    writer->writeEndElement();
}

// Overwrites the field of every row, also when its attribute is missing. Attributes outside the
// table, such as the extras of writeRecord(), are not read here.
template<typename Record, std::size_t N>
void readRecord(const QDomElement &element, Record *record, const RecordAttribute<Record> (&attributes)[N])
{
    for (const auto &attribute : attributes) {
        if (attribute.text)
            record->*attribute.text = text(element, attribute.name);
        else
            record->*attribute.flag = flag(element, attribute.name);
    }
}

using Wifi = Element::WifiInterface;
// A row added here takes effect in both reading and writing, but isNetInterfaceElement() keeps its
// own list of required attributes, which has to be extended separately.
const RecordAttribute<Wifi> kWifiAttributes[] = {
    {Element::WIFI_NAME_ATTR_NAME, &Wifi::name, nullptr},
    {Element::WIFI_ADDRESS_ATTR_NAME, &Wifi::address, nullptr},
    {Element::WIFI_MAC_ATTR_NAME, &Wifi::mac, nullptr},
    {Element::WIFI_NETMASK_ATTR_NAME, &Wifi::netmask, nullptr},
    {Element::WIFI_GATEWAY_ATTR_NAME, &Wifi::gateway, nullptr},
    {Element::WIFI_ACCESS_POINT_ATTR_NAME, nullptr, &Wifi::accessPoint},
    {Element::WIFI_PASSWORD_ATTR_NAME, &Wifi::password, nullptr},
    {Element::WIFI_CHANNEL_ATTR_NAME, &Wifi::channel, nullptr},
    {Element::WIFI_BAND_ATTR_NAME, &Wifi::band, nullptr},
    {Element::WIFI_DNS1_ATTR_NAME, &Wifi::dns1, nullptr},
    {Element::WIFI_DNS2_ATTR_NAME, &Wifi::dns2, nullptr},
};

using Wired = Element::WiredInterface;
// The dynamic flag is written whether true or false, yet the shape test does not require it: an
// interface without it is judged as statically addressed.
const RecordAttribute<Wired> kWiredAttributes[] = {
    {Element::WIRED_NAME_ATTR_NAME, &Wired::name, nullptr},
    {Element::WIRED_ADDRESS_ATTR_NAME, &Wired::address, nullptr},
    {Element::WIRED_MAC_ATTR_NAME, &Wired::mac, nullptr},
    {Element::WIRED_NETMASK_ATTR_NAME, &Wired::netmask, nullptr},
    {Element::WIRED_DYNAMIC_ATTR_NAME, nullptr, &Wired::dynamic},
    {Element::WIRED_GATEWAY_ATTR_NAME, &Wired::gateway, nullptr},
    {Element::WIRED_DNS1_ATTR_NAME, &Wired::dns1, nullptr},
    {Element::WIRED_DNS2_ATTR_NAME, &Wired::dns2, nullptr},
};

using Media = Element::MediaDevice;
// Audio or video is not a row, because the tag name carries it; parseElementFromChild() and
// elementName() translate between the tag and the two flags.
const RecordAttribute<Media> kMediaAttributes[] = {
    {Element::MEDIA_TYPE_ATTR_NAME, &Media::type, nullptr},
    {Element::MEDIA_ID_ATTR_NAME, &Media::id, nullptr},
    {Element::MEDIA_NAME_ATTR_NAME, &Media::name, nullptr},
    {Element::MEDIA_SELECTED_ATTR_NAME, nullptr, &Media::selected},
};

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
        // All eleven attributes of the WiFi table are required, the access point flag included.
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
    // An unknown tag fails here, and with it the whole device information, since
    // isDeviceInfoElement() stops at the first bad child. The parser is more lenient and skips
    // such a child.
    return false;
}

// The tag alone picks the record type; attributes are not checked. Any other tag gives a null
// pointer, which callers must test before use.
QSharedPointer<Element::NetInterface> Element::NetInterface::parseElementFromChild(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String(WIFI_ELEMENT_NAME)) {
        auto wifi = QSharedPointer<WifiInterface>::create();
        readRecord(element, wifi.data(), kWifiAttributes);
        return wifi;
    }
    if (tag == QLatin1String(WIRED_ELEMENT_NAME)) {
        auto wired = QSharedPointer<WiredInterface>::create();
        readRecord(element, wired.data(), kWiredAttributes);
        return wired;
    }
    return {};
}

// The table covers only the fields of this record, so a subclass gets its own attributes onto the
// same element by passing them as extra.
void Element::WifiInterface::writeElement(QXmlStreamWriter *writer, ExtraAttributes extra) const
{
    writeRecord(writer, word(WIFI_ELEMENT_NAME), *this, kWifiAttributes, extra);
}

void Element::WifiInterface::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeElement(writer);
}

void Element::WiredInterface::writeElement(QXmlStreamWriter *writer, ExtraAttributes extra) const
{
    writeRecord(writer, word(WIRED_ELEMENT_NAME), *this, kWiredAttributes, extra);
}

void Element::WiredInterface::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeElement(writer);
}

bool Element::MediaDevice::isMediaDeviceElement(const QDomElement &element)
{
    const QString tag = element.tagName();
    if (tag != QLatin1String(AUDIO_ELEMENT_NAME) && tag != QLatin1String(VIDEO_ELEMENT_NAME))
        return false;
    return has(element, {MEDIA_TYPE_ATTR_NAME, MEDIA_ID_ATTR_NAME, MEDIA_NAME_ATTR_NAME, MEDIA_SELECTED_ATTR_NAME});
}

// The tag is not checked: an element that is neither audio nor video still gives a non-null
// device, with both flags false.
QSharedPointer<Element::MediaDevice> Element::MediaDevice::parseElementFromChild(const QDomElement &element)
{
    auto device = QSharedPointer<MediaDevice>::create();
    device->audio = element.tagName() == QLatin1String(AUDIO_ELEMENT_NAME);
    device->video = element.tagName() == QLatin1String(VIDEO_ELEMENT_NAME);
    readRecord(element, device.data(), kMediaAttributes);
    return device;
}

// Video wins if both flags are set; with neither set the name is empty, which writeElement() takes
// as a sign to write nothing.
QString Element::MediaDevice::elementName() const
{
    if (video)
        return word(VIDEO_ELEMENT_NAME);
    if (audio)
        return word(AUDIO_ELEMENT_NAME);
    return QString();
}

void Element::MediaDevice::writeElement(QXmlStreamWriter *writer, ExtraAttributes extra) const
{
    // Without a tag name there is no well-formed element to write, so a device that is neither
    // audio nor video is left out of the output.
    const QString element = elementName();
    if (!element.isEmpty())
        writeRecord(writer, element, *this, kMediaAttributes, extra);
}

void Element::MediaDevice::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeElement(writer);
}

// --- Element ---

QString Element::sectionName(Section section)
{
    // Indexed by Section, so the names must stand in the order of the enum. A section added to the
    // enum without a name here would still compile, leaving a null pointer in the last place.
    static const char *const names[SectionCount] = {
        DEVICE_ELEMENT_NAME,       NET_INTERFACES_ELEMENT_NAME, CLOUD_CONNECTIONS_ELEMENT_NAME,
        FILE_SHARING_ELEMENT_NAME, SHARE_INTERNET_ELEMENT_NAME, PIN_ELEMENT_NAME,
        AIRPLAY_ELEMENT_NAME,      LOCK_SETTINGS_ELEMENT_NAME,  BACKGROUND_IMAGE_ELEMENT_NAME,
        PROXY_ELEMENT_NAME,        MEDIA_DEVICES_ELEMENT_NAME,
    };
    return word(names[section]);
}

void Element::addNetInterface(QSharedPointer<WifiInterface> wifi)
{
    // A null record is dropped before the section is marked; otherwise the call would cause an
    // empty section to be written.
    if (!wifi)
        return;
    // The key is the tag the record is written under, the same key the parser uses. The record is
    // shared, not copied: changes made to it before writing reach the output.
    m_netInterfaces.insert(word(WIFI_ELEMENT_NAME), wifi);
    m_changed[NetInterfaces] = true;
}

void Element::addNetInterface(QSharedPointer<WiredInterface> wired)
{
    if (!wired)
        return;
    m_netInterfaces.insert(word(WIRED_ELEMENT_NAME), wired);
    m_changed[NetInterfaces] = true;
}

void Element::addMediaDevice(QSharedPointer<MediaDevice> device)
{
    if (!device)
        return;
    // Devices are appended without a search for duplicates, so adding the same device twice writes
    // it twice, in the order of the calls.
    m_mediaDevices.append(device);
    m_changed[MediaDevices] = true;
}

// When this returns true the element is left open: the caller writes the attributes, then any
// children, and closes it with writeEndElement(). When it returns false nothing was opened, and an
// end call would close the enclosing element instead.
bool Element::openSection(QXmlStreamWriter *writer, Section section) const
{
    if (!m_changed[section])
        return false;
    writer->writeStartElement(sectionName(section));
    return true;
}

// A false value is written out too. A section with a false flag and an absent section thus say
// different things: the first carries a setting, the second none.
void Element::writeEnabledSection(QXmlStreamWriter *writer, Section section, bool enabled) const
{
    if (!openSection(writer, section))
        return;
    writeFlag(writer, ENABLED_ATTR_NAME, enabled);
    writer->writeEndElement();
}

void Element::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // This element is written even if no section is marked. To pass isDeviceInfoElement() at the
    // reader, at least the device name and file sharing sections must be marked, the name not
    // empty.
    writer->writeStartElement(word(ELEMENT_NAME));

    if (openSection(writer, DeviceName)) {
        writeText(writer, NAME_ATTR_NAME, m_deviceName);
        writer->writeEndElement();
    }
    if (openSection(writer, NetInterfaces)) {
        // A section can be marked and hold no records, for instance after parsing an empty one; it
        // is then written as an element without children.
        for (const auto &netInterface : m_netInterfaces)
            netInterface->toXmlElementFromChild(writer);
        writer->writeEndElement();
    }
    writeEnabledSection(writer, CloudConnections, m_cloudConnections);
    writeEnabledSection(writer, FileSharing, m_fileSharing);
    writeEnabledSection(writer, ShareInternet, m_shareInternet);
    writeEnabledSection(writer, Pin, m_pin);
    writeEnabledSection(writer, Airplay, m_airplay);
    if (openSection(writer, LockSettings)) {
        writeFlag(writer, ENABLED_ATTR_NAME, m_lockSettings);
        writeText(writer, LOCK_SETTINGS_CODE_ATTR_NAME, m_lockSettingsCode);
        writer->writeEndElement();
    }
    if (openSection(writer, BackgroundImageUrl)) {
        writeText(writer, BACKGROUND_IMAGE_URL_TYPE_ATTR_NAME, m_backgroundImageUrl);
        writer->writeEndElement();
    }
    if (openSection(writer, Proxy)) {
        // The type selects which of the other proxy fields go out; the rest stay in the object
        // unwritten. With the PAC type and a host set, for example, the URL, user and password are
        // written but not the host.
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
    if (openSection(writer, MediaDevices)) {
        for (const auto &device : m_mediaDevices)
            device->toXmlElementFromChild(writer);
        writer->writeEndElement();
    }

    writer->writeEndElement();
}

// Presence alone marks a section, whatever its attributes hold, so an element that was parsed and
// is then written repeats the sections it came with. Marks are set here but not cleared.
QDomElement Element::readSection(const QDomElement &info, Section section)
{
    const QDomElement element = firstChildNamed(info, sectionName(section));
    if (!element.isNull())
        m_changed[section] = true;
    return element;
}

// An absent section leaves *enabled as it was, whereas a section present without the attribute
// sets it to false.
void Element::readEnabledSection(const QDomElement &info, Section section, bool *enabled)
{
    if (const QDomElement element = readSection(info, section); !element.isNull())
        *enabled = flag(element, ENABLED_ATTR_NAME);
}

// Expects the parent of the device information element, and changes nothing if the parent has no
// such child. Parsing merges into the object: absent sections keep their former values and marks,
// and media devices are added to those already held. Only a fresh object ends up with exactly what
// the XML says.
void Element::parseElementFromChild(const QDomElement &parent)
{
    const QDomElement info = child(parent, ELEMENT_NAME);
    if (info.isNull())
        return;

    if (const QDomElement device = readSection(info, DeviceName); !device.isNull())
        m_deviceName = text(device, NAME_ATTR_NAME);
    if (const QDomElement interfaces = readSection(info, NetInterfaces); !interfaces.isNull()) {
        for (QDomElement e = interfaces.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // A child with an unknown tag gives a null record and is skipped, but the section
            // stays marked.
            if (const auto record = NetInterface::parseElementFromChild(e))
                m_netInterfaces.insert(e.tagName(), record);
        }
    }
    readEnabledSection(info, CloudConnections, &m_cloudConnections);
    readEnabledSection(info, FileSharing, &m_fileSharing);
    readEnabledSection(info, ShareInternet, &m_shareInternet);
    readEnabledSection(info, Pin, &m_pin);
    readEnabledSection(info, Airplay, &m_airplay);
    if (const QDomElement lock = readSection(info, LockSettings); !lock.isNull()) {
        m_lockSettings = flag(lock, ENABLED_ATTR_NAME);
        m_lockSettingsCode = text(lock, LOCK_SETTINGS_CODE_ATTR_NAME);
    }
    if (const QDomElement background = readSection(info, BackgroundImageUrl); !background.isNull())
        m_backgroundImageUrl = text(background, BACKGROUND_IMAGE_URL_TYPE_ATTR_NAME);
    if (const QDomElement proxy = readSection(info, Proxy); !proxy.isNull()) {
        // The type has to be read first, as it decides which attributes are read next. Fields
        // outside the type keep their former values: after a PAC section, m_proxyHost and
        // m_proxyPort are whatever they were before, and the writer, switching on the same type,
        // leaves them out.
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
    }
    if (const QDomElement devices = readSection(info, MediaDevices); !devices.isNull()) {
        // Children are not filtered by tag here, unlike the network interfaces: one that is
        // neither audio nor video takes a place in the list, though it is not written back.
        for (QDomElement e = devices.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            m_mediaDevices.append(MediaDevice::parseElementFromChild(e));
    }
}

// Needs a device section with a name and a file sharing section with its flag; the other sections
// may be absent but must be complete when present. Values are not judged, except where the proxy
// type or a true dynamic flag decides which attributes are required.
bool Element::isDeviceInfoElement(const QDomElement &parent)
{
    const QDomElement info = child(parent, ELEMENT_NAME);
    if (info.isNull())
        return false;
    const QDomElement device = child(info, DEVICE_ELEMENT_NAME);
    if (device.isNull() || !has(device, {NAME_ATTR_NAME}))
        return false;
    // An interfaces section without children passes, but a single incomplete or unknown child
    // turns the whole element away.
    if (const QDomElement interfaces = child(info, NET_INTERFACES_ELEMENT_NAME); !interfaces.isNull()) {
        for (QDomElement e = interfaces.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!NetInterface::isNetInterfaceElement(e))
                return false;
        }
    }
    if (!optionalSection(info, CLOUD_CONNECTIONS_ELEMENT_NAME, {ENABLED_ATTR_NAME}))
        return false;
    // File sharing is mandatory, so optionalSection() would not do here: it lets an absent section
    // pass.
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
        // User and password are not required for any type. A system proxy with its type alone
        // therefore passes, while a PAC proxy without its URL fails.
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
    // Unknown tags fail here although the parser would keep them, so running this test first keeps
    // devices of neither kind out of m_mediaDevices.
    if (const QDomElement devices = child(info, MEDIA_DEVICES_ELEMENT_NAME); !devices.isNull()) {
        for (QDomElement e = devices.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!MediaDevice::isMediaDeviceElement(e))
                return false;
        }
    }
    // Only known sections were looked up, so further children with other names do not make the
    // element fail.
    return true;
}

} // namespace xmpp::iq
