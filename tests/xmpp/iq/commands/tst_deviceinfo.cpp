// The device-info configuration (sections, flags, records, validation), the get and
// set device-info commands, and the refusal of a set request.

#include "tests/support/xmpp/IqText.h"
#include "tests/xmpp/iq/commands/CommandsTestText.h"
#include "tests/xmpp/iq/common/IqTestHelpers.h"
#include "xmpp/iq/commands/DeviceInfoErrors.h"
#include "xmpp/iq/commands/DeviceInfoIqs.h"

#include <QtTest>

#include <functional>

using namespace xmpp::iq;
using commandstest::expand;
using testsupport::stanzaToXml;

using Info = DeviceInfoElement;
using ErrorInfo = DeviceInfoElementError;

namespace {

// The same instant stands as the literal 1700000000000 in deviceInfoIqText, and
// deviceInfoRoundTrips compares against this constant. Change one and the others have to follow.
// It is built in UTC, so the comparison does not depend on the time zone of the machine.
const QDateTime kDeviceInfoTs = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);

// Runs an item's own toXmlElementFromChild on a writer and returns the text. It is a template so
// that single records, sub-errors and whole configurations all go through it. The tests compare
// the result as plain text, so attribute order and escaping count as well as content.
template<typename T>
QString written(const T &item)
{
    return iqtest::writtenXml([&](QXmlStreamWriter *w) { item.toXmlElementFromChild(w); });
}

// The member element of a set request holding xml (its "device-info" child and more).
QDomElement member(const QString &xml)
{
    // The wrapper is needed because the configuration's parseElementFromChild and
    // isDeviceInfoElement are handed the parent and look for "device-info" beneath it. Passing the
    // "device-info" element itself would look like a member without a configuration.
    return testsupport::parseXml(QStringLiteral("<set-device-info>%1</set-device-info>").arg(xml));
}

// Here the root of xml is the record itself, with no wrapper as in member(), because the record
// factories and the validity checks take the record's own element.
QDomElement element(const QString &xml)
{
    return testsupport::parseXml(xml);
}

// The arguments go in before expand runs, so a "{ns}" inside inner is replaced too. Both texts are
// given to one arg call, which fills the places in a single pass and leaves any "%" sign inside
// inner alone.
QDomElement deviceInfoIqElement(const QString &inner, const QString &type = QStringLiteral("set"))
{
    return testsupport::parseXml(expand(QStringLiteral("<iq type=\"%1\" id=\"d1\">%2</iq>").arg(type, inner)));
}

// Sets the name alone, so the record is written as just its name and access-point="false", which
// keeps the expected texts short.
QSharedPointer<Info::WifiInterface> wifi(const QString &name)
{
    auto record = QSharedPointer<Info::WifiInterface>::create();
    record->name = name;
    return record;
}

// The type follows audio alone: a device of both kinds gets "input", and one of neither kind gets
// "camera". The name is the id in capitals, so "mic" appears as name="MIC" in the expected texts.
QSharedPointer<Info::MediaDevice> device(bool audio, bool video, const QString &id, bool selected = false)
{
    auto record = QSharedPointer<Info::MediaDevice>::create();
    record->audio = audio;
    record->video = video;
    record->type = audio ? QStringLiteral("input") : QStringLiteral("camera");
    record->id = id;
    record->name = id.toUpper();
    record->selected = selected;
    return record;
}

// Gives a get or set command the same id, receiver and time stamp that deviceInfoIqText writes out
// literally. The stanza type is left alone, so a test that wants an answer has to set it to Result
// itself.
template<typename Iq>
Iq deviceInfoStamped(Iq iq)
{
    iq.setId(QStringLiteral("d1"));
    iq.setTo(QStringLiteral("peer@velmora.example/app"));
    iq.setTs(kDeviceInfoTs);
    return iq;
}

// Builds the whole stanza that a command passed through deviceInfoStamped should produce. The
// member text has to include its own element, such as "<set-device-info/>", because nothing is
// added around it besides the head.
QString deviceInfoIqText(const QString &type, const QString &member)
{
    return expand(QStringLiteral("<iq id=\"d1\" to=\"peer@velmora.example/app\" type=\"%1\">"
                                 "<commands xmlns=\"{ns}\" ts=\"1700000000000\">%2</commands></iq>")
                      .arg(type, member));
}

// An error reply as written, its head stamp replaced by "{ts}".
QString errorText(const std::function<void(SetDeviceInfoIqError &)> &fill)
{
    // The two clock readings enclose the construction and nothing else, so the head stamp is
    // expected to be taken there. A stamp taken later, in a setter or while writing, could fall
    // outside the window handed to stampedNow.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    SetDeviceInfoIqError error;
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    error.setId(QStringLiteral("e1"));
    error.setTo(QStringLiteral("peer@velmora.example/app"));
    fill(error);
    return commandstest::stampedNow(stanzaToXml(error), before, after);
}

// The counterpart of errorText: it keeps "{ts}" as text where errorText has replaced the real
// stamp, so both sides can be equal whatever the clock says. It also fixes the error code, the
// error type, the condition and their place before the commands head.
QString errorReply(const QString &deviceInfo)
{
    return expand(QStringLiteral("<iq id=\"e1\" to=\"peer@velmora.example/app\" type=\"error\">"
                                 "<error code=\"409\" type=\"cancel\"><conflict/><commands xmlns=\"{ns}\" ts=\"{ts}\">"
                                 "<set-device-info>%1</set-device-info></commands></error></iq>")
                      .arg(deviceInfo));
}

// The eleven section flags as a string of 0 and 1 in the configuration's section order.
QString flags(const SetDeviceInfoRequestIq &iq)
{
    // The place in this array is the place in the text, so "00000010000" means that airplay, the
    // seventh entry, is the one flagged. Reordering the entries would change what the literals in
    // setRequestFlags_data and deviceInfoRoundTrips mean.
    const bool values[] = {iq.deviceNameChanged(),  iq.netInterfacesChanged(),      iq.cloudConnectionsChanged(),
                           iq.fileSharingChanged(), iq.shareInternetChanged(),      iq.pinChanged(),
                           iq.airplayChanged(),     iq.lockSettingsChanged(),       iq.backgroundImageUrlChanged(),
                           iq.proxyChanged(),       iq.mediaDevicesChanged()};
    QString text;
    for (bool value : values)
        text += value ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

// Most slots are table driven: Qt Test calls the slot ending in _data first to fill the rows, then
// runs the slot of the same name once per row. Many tables store finished text, so the object
// under test is written while the table is being built and the test slot merely compares. The
// tests go from single records to configuration sections, then to whole stanzas and error replies.
class TestDeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Covers records written on their own. Each row's text is made when the row is added, which is
    // why one record can be changed and used again for a later row.
    void recordsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");

        // A fresh record has no texts to write, but its bool still goes out, so the element is
        // never without access-point.
        QTest::newRow("wifi, nothing set") << written(Info::WifiInterface()) << "<wifi access-point=\"false\"/>";
        Info::WifiInterface full;
        full.name = QStringLiteral("wlan0");
        full.address = QStringLiteral("10.0.0.5");
        full.mac = QStringLiteral("aa:bb");
        full.netmask = QStringLiteral("255.255.255.0");
        full.gateway = QStringLiteral("10.0.0.1");
        full.accessPoint = true;
        // The quote inside the password has to come out as &quot;, since the attribute value is
        // itself enclosed in double quotes.
        full.password = QStringLiteral("pa\"ss");
        full.channel = QStringLiteral("6");
        full.band = QStringLiteral("2.4");
        full.dns1 = QStringLiteral("1.1.1.1");
        full.dns2 = QStringLiteral("8.8.8.8");
        QTest::newRow("wifi, everything set")
            << written(full)
            << "<wifi name=\"wlan0\" address=\"10.0.0.5\" mac=\"aa:bb\" netmask=\"255.255.255.0\" gateway=\"10.0.0.1\" "
               "access-point=\"true\" password=\"pa&quot;ss\" channel=\"6\" band=\"2.4\" dns1=\"1.1.1.1\" "
               "dns2=\"8.8.8.8\"/>";
        // A wired record carries "dynamic" where a wifi record has "access-point", and it is
        // written before the dns attributes. The texts left empty here, such as address and
        // gateway, do not appear.
        Info::WiredInterface wired;
        wired.dynamic = true;
        wired.name = QStringLiteral("eth0");
        wired.dns2 = QStringLiteral("9.9.9.9");
        QTest::newRow("wired, dynamic") << written(wired) << "<wired name=\"eth0\" dynamic=\"true\" dns2=\"9.9.9.9\"/>";
        QTest::newRow("audio device") << written(*device(true, false, QStringLiteral("mic"), true))
                                      << "<audio type=\"input\" id=\"mic\" name=\"MIC\" selected=\"true\"/>";
        // With both flags set the element is named "video", yet the type stays "input", because
        // the helper chose it from the audio flag and the writer does not adjust it.
        QTest::newRow("both kinds write video") << written(*device(true, true, QStringLiteral("cam")))
                                                << "<video type=\"input\" id=\"cam\" name=\"CAM\" selected=\"false\"/>";
        // The element name comes from the two flags. With neither set there is no name to write
        // under, so the whole record is skipped although its id, type and name are filled.
        QTest::newRow("neither kind writes nothing") << written(*device(false, false, QStringLiteral("x"))) << "";
        QTest::newRow("media device, nothing set") << written(Info::MediaDevice()) << "";

        // A sub-error writes the attributes of its record and then "reason" at the end. An empty
        // reason is left out like any other empty text, as the wifi row below shows.
        ErrorInfo::WiredInterfaceError wiredError;
        wiredError.name = QStringLiteral("eth0");
        wiredError.setWiredInterfaceErrorReason(QStringLiteral("cable unplugged"));
        QTest::newRow("wired sub-error")
            << written(wiredError) << "<wired name=\"eth0\" dynamic=\"false\" reason=\"cable unplugged\"/>";
        ErrorInfo::WifiInterfaceError wifiError;
        QTest::newRow("wifi sub-error without reason") << written(wifiError) << "<wifi access-point=\"false\"/>";
        ErrorInfo::MediaDeviceError mediaError;
        mediaError.audio = true;
        mediaError.setMediaDeviceErrorReason(QStringLiteral("busy"));
        QTest::newRow("media sub-error") << written(mediaError) << "<audio selected=\"false\" reason=\"busy\"/>";
        // The same object is reused with its last kind flag cleared. The row above already holds
        // its text, and this one shows that a reason alone is not enough to get an element
        // written.
        mediaError.audio = false;
        QTest::newRow("media sub-error of neither kind") << written(mediaError) << "";
    }

    void recordsWritten()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // Both checks run on every row, so a row that expects true from one also shows that the other
    // refuses the element. The rows fill attributes with empty or odd values because presence is
    // what counts here, not content.
    void recordValidity_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("netInterface");
        QTest::addColumn<bool>("mediaDevice");
        // All eleven attributes a wifi element needs. The "x" for access-point shows that its
        // value is not looked at.
        const QString wifi = QStringLiteral("name=\"\" address=\"\" mac=\"\" netmask=\"\" gateway=\"\" access-point=\"x\" "
                                            "password=\"\" channel=\"\" band=\"\" dns1=\"\" dns2=\"\"");
        // The seven attributes a wired element needs when it is not dynamic. "dynamic" itself is
        // not among them, so rows can add it or leave it out.
        const QString wired = QStringLiteral("name=\"\" address=\"\" mac=\"\" netmask=\"\" gateway=\"\" dns1=\"\" dns2=\"\"");
        QTest::newRow("wifi, all present (empty values)") << "<wifi " + wifi + "/>" << true << false;
        // remove edits a string in place, so it works on a copy of the const text. The leading
        // space goes with the attribute, which leaves the element well formed.
        QTest::newRow("wifi without band") << "<wifi " + QString(wifi).remove(" band=\"\"") + "/>" << false << false;
        QTest::newRow("wifi in other letters") << "<WiFi " + wifi + "/>" << false << false;
        // dynamic="true" lifts the need for the seven address attributes, so this single attribute
        // makes a complete wired element.
        QTest::newRow("wired, dynamic only") << "<wired dynamic=\"true\"/>" << true << false;
        QTest::newRow("wired, not dynamic, no address")
            << "<wired dynamic=\"false\" " + QString(wired).remove(" address=\"\"") + "/>" << false << false;
        // "TRUE" does not count as true, so the element is treated as not dynamic and fails for
        // want of the seven attributes. The next row carries the same "TRUE" and passes because
        // all seven are there.
        QTest::newRow("wired, dynamic in capitals only") << "<wired dynamic=\"TRUE\"/>" << false << false;
        QTest::newRow("wired, dynamic in capitals, all seven") << "<wired dynamic=\"TRUE\" " + wired + "/>" << true << false;
        QTest::newRow("wired, all seven, no dynamic") << "<wired " + wired + "/>" << true << false;
        QTest::newRow("other interface") << "<lan " + wired + "/>" << false << false;
        QTest::newRow("audio") << "<audio type=\"\" id=\"\" name=\"\" selected=\"maybe\"/>" << false << true;
        QTest::newRow("video without selected") << "<video type=\"a\" id=\"b\" name=\"c\"/>" << false << false;
        QTest::newRow("other device") << "<speaker type=\"a\" id=\"b\" name=\"c\" selected=\"true\"/>" << false << false;
    }

    void recordValidity()
    {
        QFETCH(QString, xml);
        QFETCH(bool, netInterface);
        QFETCH(bool, mediaDevice);
        const QDomElement e = element(xml);
        // Text that does not parse would give a null element, and a row expecting two refusals
        // could then pass without having tested anything.
        QVERIFY(!e.isNull());
        QCOMPARE(Info::NetInterface::isNetInterfaceElement(e), netInterface);
        QCOMPARE(Info::MediaDevice::isMediaDeviceElement(e), mediaDevice);
    }

    // A record read by its factory and written back: canonical order, empty texts left
    // out, bools always present. "null" when the factory gives no record.
    void recordsReadBack_data()
    {
        // The bool column chooses the factory, since the two behave differently on an unknown
        // element name. Reading asks for less than the validity checks do: wifi without "band" is
        // refused in recordValidity but gives a usable record here.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("interface");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wifi, attributes out of order, no band")
            << "<wifi dns2=\"8.8.8.8\" name=\"wlan0\" access-point=\"true\" channel=\"\" gateway=\"10.0.0.1\"/>" << true
            << "<wifi name=\"wlan0\" gateway=\"10.0.0.1\" access-point=\"true\" dns2=\"8.8.8.8\"/>";
        // "TRUE" is read as false, in line with the validity check, and is then written back as
        // "false", so the received spelling is not kept.
        QTest::newRow("wired, dynamic in capitals")
            << "<wired dynamic=\"TRUE\" address=\"10.1.1.1\"/>" << true << "<wired address=\"10.1.1.1\" dynamic=\"false\"/>";
        // The name has to match in case. For "Wifi" the interface factory gives no record at all,
        // whereas the media factory, asked about "speaker" in the last row, gives a record with
        // neither kind set, which writes as nothing.
        QTest::newRow("interface of another name") << "<Wifi name=\"x\"/>" << true << "null";
        QTest::newRow("video, selected yes") << "<video id=\"cam\" selected=\"yes\"/>" << false
                                             << "<video id=\"cam\" selected=\"false\"/>";
        // "1" does not count as true, although XML Schema allows it for booleans. Together with
        // the rows for "yes" and "True" this pins down that such spellings are read as false, not
        // refused.
        QTest::newRow("audio, selected 1") << "<audio selected=\"1\"/>" << false << "<audio selected=\"false\"/>";
        QTest::newRow("audio, selected True") << "<audio selected=\"True\"/>" << false << "<audio selected=\"false\"/>";
        QTest::newRow("device of another name") << "<speaker id=\"s\" selected=\"true\"/>" << false << "";
    }

    void recordsReadBack()
    {
        QFETCH(QString, xml);
        QFETCH(bool, interface);
        QFETCH(QString, expected);
        // An interface may legitimately be null here, so that outcome is turned into the text
        // "null" for the comparison. In the media branch a null result is a failure and must be
        // caught before the record is written.
        if (interface) {
            const auto record = Info::NetInterface::parseElementFromChild(element(xml));
            QCOMPARE(record ? written(*record) : QStringLiteral("null"), expected);
        } else {
            const auto record = Info::MediaDevice::parseElementFromChild(element(xml));
            QVERIFY(record);
            QCOMPARE(written(*record), expected);
        }
    }

    // A section goes out because its setter was called, not because its value is interesting. The
    // rows therefore set values equal to the defaults, empty texts and false, and still expect the
    // section's element.
    void sectionsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing set") << written(Info()) << "<device-info/>";

        // An empty name still flags the section: the element is written and merely lacks its
        // attribute. The setters of the get command act differently, as deviceInfoIqsWritten_data
        // shows.
        Info emptyName;
        emptyName.setDeviceName(QString());
        QTest::newRow("empty device name") << written(emptyName) << "<device-info><device/></device-info>";

        // Setting the code flags the whole lock section, so "enabled" goes out too, with its
        // initial value false.
        Info lockCode;
        lockCode.setLockSettingsCode(QStringLiteral("1234"));
        QTest::newRow("lock code alone")
            << written(lockCode) << "<device-info><lock-settings enabled=\"false\" code=\"1234\"/></device-info>";
        Info emptyCode;
        emptyCode.setLockSettingsCode(QString());
        QTest::newRow("empty lock code") << written(emptyCode) << "<device-info><lock-settings enabled=\"false\"/></device-info>";

        // The port has no empty state, so it is written even as 0, while the unset type, host and
        // user are left out.
        Info port;
        port.setProxyPort(0);
        QTest::newRow("proxy port alone") << written(port) << "<device-info><proxy port=\"0\"/></device-info>";

        // Set in an order unlike the wire's, which is fixed.
        Info full;
        full.addMediaDevice(device(true, false, QStringLiteral("mic"), true));
        full.setProxyType(QStringLiteral("HTTP"));
        full.setProxyHost(QStringLiteral("proxy.example"));
        full.setProxyPort(3128);
        full.setProxyUser(QStringLiteral("ann"));
        full.setProxyPassword(QStringLiteral("secret"));
        full.setProxyPacUrl(QStringLiteral("http://pac.example/p.pac"));
        full.setBackgroundImageUrl(QStringLiteral("https://img.example/a.png"));
        full.setLockSettings(true);
        full.setLockSettingsCode(QStringLiteral("0000"));
        full.setAirplay(true);
        // This section and file sharing are set to false on purpose. They must still appear, with
        // enabled="false", since a receiver tells "switched off" apart from "not mentioned" by the
        // element being there.
        full.setPin(false);
        full.setShareInternet(true);
        full.setFileSharing(false);
        full.setCloudConnections(true);
        // The wired record is added before the wifi one but comes out after it. Interfaces are
        // kept by element name and written in key order, where "wifi" comes before "wired" because
        // "f" precedes "r".
        auto wired = QSharedPointer<Info::WiredInterface>::create();
        wired->dynamic = true;
        full.addNetInterface(wired);
        full.addNetInterface(wifi(QStringLiteral("wlan0")));
        full.addMediaDevice(device(false, true, QStringLiteral("cam")));
        full.setDeviceName(QStringLiteral("Room 4"));
        QTest::newRow("every section")
            << written(full)
            << "<device-info><device name=\"Room 4\"/>"
               "<net-interfaces><wifi name=\"wlan0\" access-point=\"false\"/><wired dynamic=\"true\"/></net-interfaces>"
               "<cloud-connections enabled=\"true\"/><file-sharing enabled=\"false\"/>"
               "<share-internet enabled=\"true\"/><pin enabled=\"false\"/><airplay enabled=\"true\"/>"
               "<lock-settings enabled=\"true\" code=\"0000\"/><background-image url=\"https://img.example/a.png\"/>"
               "<proxy type=\"HTTP\" host=\"proxy.example\" port=\"3128\" user=\"ann\" password=\"secret\"/>"
               "<media-devices><audio type=\"input\" id=\"mic\" name=\"MIC\" selected=\"true\"/>"
               "<video type=\"camera\" id=\"cam\" name=\"CAM\" selected=\"false\"/></media-devices></device-info>";

        // Both records have the key "wifi", so the map holds one entry and the later record wins.
        // A configuration can thus carry at most one interface of each kind.
        Info interfaces;
        interfaces.addNetInterface(wifi(QStringLiteral("first")));
        interfaces.addNetInterface(wifi(QStringLiteral("second")));
        QTest::newRow("second wifi replaces the first")
            << written(interfaces)
            << "<device-info><net-interfaces><wifi name=\"second\" access-point=\"false\"/></net-interfaces></device-info>";

        // Media devices are a plain list, unlike the interfaces: nothing is replaced or merged.
        // The record of neither kind is kept in the list too, but has no element name to be
        // written under.
        Info devices;
        devices.addMediaDevice(device(false, false, QStringLiteral("x")));
        devices.addMediaDevice(device(true, false, QStringLiteral("mic")));
        devices.addMediaDevice(device(true, false, QStringLiteral("mic")));
        QTest::newRow("devices kept in order, duplicates too, the kindless one unwritten")
            << written(devices)
            << "<device-info><media-devices><audio type=\"input\" id=\"mic\" name=\"MIC\" selected=\"false\"/>"
               "<audio type=\"input\" id=\"mic\" name=\"MIC\" selected=\"false\"/></media-devices></device-info>";

        // A null record must neither be stored nor flag its section. If it did flag one, an empty
        // "net-interfaces" or "media-devices" element would show up in the expected text.
        Info nullRecords;
        nullRecords.addNetInterface(QSharedPointer<Info::WifiInterface>());
        nullRecords.addNetInterface(QSharedPointer<Info::WiredInterface>());
        nullRecords.addMediaDevice(QSharedPointer<Info::MediaDevice>());
        QTest::newRow("null records ignored") << written(nullRecords) << "<device-info/>";
    }

    void sectionsWritten()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // Every proxy value is set; the type picks which of them go out.
    void proxyWritten_data()
    {
        // The rows cover four cases: NO_PROXY writes the type alone, SYSTEM adds user and
        // password, PAC adds pac-url before those two, and any other type, unknown or empty,
        // writes host, port, user and password.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no proxy") << "NO_PROXY" << "<proxy type=\"NO_PROXY\"/>";
        QTest::newRow("system") << "SYSTEM" << "<proxy type=\"SYSTEM\" user=\"ann\" password=\"pw\"/>";
        QTest::newRow("pac") << "PAC" << "<proxy type=\"PAC\" pac-url=\"http://pac/p\" user=\"ann\" password=\"pw\"/>";
        // The type is compared with its case, so "pac" is no PAC: it falls into the general case,
        // loses its pac-url and gains host and port.
        QTest::newRow("pac in lower case")
            << "pac" << "<proxy type=\"pac\" host=\"h\" port=\"8080\" user=\"ann\" password=\"pw\"/>";
        QTest::newRow("http") << "HTTP" << "<proxy type=\"HTTP\" host=\"h\" port=\"8080\" user=\"ann\" password=\"pw\"/>";
        QTest::newRow("socks5")
            << "SOCKS5" << "<proxy type=\"SOCKS5\" host=\"h\" port=\"8080\" user=\"ann\" password=\"pw\"/>";
        QTest::newRow("no type") << "" << "<proxy host=\"h\" port=\"8080\" user=\"ann\" password=\"pw\"/>";
        // The type goes out without the characters XML forbids, and picks the attributes
        // for the text that goes out.
        QTest::newRow("pac with a NUL") << QStringLiteral("P") + QChar(0) + QStringLiteral("AC")
                                        << "<proxy type=\"PAC\" pac-url=\"http://pac/p\" user=\"ann\" password=\"pw\"/>";
        // The text is put together from QChar values, since a plain char literal has no way to
        // hold half of a surrogate pair, and the NUL in the row above would end such a literal
        // early.
        QTest::newRow("no proxy with a lone surrogate") << QStringLiteral("NO_PROXY") + QChar(0xd800)
                                                        << "<proxy type=\"NO_PROXY\"/>";
    }

    void proxyWritten()
    {
        QFETCH(QString, type);
        QFETCH(QString, expected);
        // The values are stored before any type is known, and the type comes last. Choosing which
        // of them to write therefore has to happen at writing time; a setter that dropped values
        // for an unfit type would break the rows.
        Info info;
        info.setProxyHost(QStringLiteral("h"));
        info.setProxyPort(8080);
        info.setProxyUser(QStringLiteral("ann"));
        info.setProxyPassword(QStringLiteral("pw"));
        info.setProxyPacUrl(QStringLiteral("http://pac/p"));
        info.setProxyType(type);
        QCOMPARE(written(info), "<device-info>" + expected + "</device-info>");
    }

    // Reading "proxy" into an element that already holds host "keep", port 99 and
    // pac-url "keep": values the type does not select stay.
    void proxyParsed_data()
    {
        // The later columns are the state after reading, and they separate two cases. An attribute
        // that the type selects but the element lacks overwrites the old value with empty or 0,
        // while an attribute the type does not select leaves the old value standing.
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pacUrl");
        QTest::newRow("http") << "type=\"HTTP\" host=\"h\" port=\"3128\" user=\"u\"" << "h" << 3128 << "u" << "keep";
        // 4294967296 is 2 to the power of 32 and does not fit an int, so the conversion fails and
        // gives 0. The old port 99 is gone, because HTTP selects the port, and the missing host
        // likewise becomes empty.
        QTest::newRow("port beyond 32 bits") << "type=\"HTTP\" port=\"4294967296\"" << "" << 0 << "" << "keep";
        QTest::newRow("port with a letter") << "type=\"HTTP\" port=\"80a\"" << "" << 0 << "" << "keep";
        // A number that fits an int is stored as it stands, as are the 70000 of the next row and
        // the -1 here. Code that uses proxyPort cannot assume a value between 0 and 65535.
        QTest::newRow("negative port") << "type=\"HTTP\" port=\"-1\"" << "" << -1 << "" << "keep";
        QTest::newRow("port above 65535") << "type=\"HTTP\" port=\"70000\"" << "" << 70000 << "" << "keep";
        // NO_PROXY selects nothing, so the attributes present in the element are passed over and
        // all four old values survive, including the user "old".
        QTest::newRow("no proxy") << "type=\"NO_PROXY\" host=\"h\" port=\"1\" user=\"u\" pac-url=\"p\"" << "keep" << 99
                                  << "old" << "keep";
        QTest::newRow("system") << "type=\"SYSTEM\" host=\"h\" user=\"u\"" << "keep" << 99 << "u" << "keep";
        // PAC selects pac-url and the credentials. The host in the element is ignored, and the
        // user, which is selected but missing, is emptied.
        QTest::newRow("pac") << "type=\"PAC\" host=\"h\" pac-url=\"p\"" << "keep" << 99 << "" << "p";
        // In the general case host and port are selected: the host becomes "h", the missing port
        // becomes 0, and the pac-url in the element is not taken.
        QTest::newRow("pac in lower case") << "type=\"pac\" host=\"h\" pac-url=\"p\"" << "h" << 0 << "" << "keep";
        QTest::newRow("no type") << "host=\"h\" port=\"1\"" << "h" << 1 << "" << "keep";
    }

    void proxyParsed()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, pacUrl);
        // These starting values match none of the attribute values in the rows, so a result of
        // "keep", "old" or 99 can only mean that the reader left the field alone.
        Info info;
        info.setProxyHost(QStringLiteral("keep"));
        info.setProxyPort(99);
        info.setProxyUser(QStringLiteral("old"));
        info.setProxyPacUrl(QStringLiteral("keep"));
        info.parseElementFromChild(member(QStringLiteral("<device-info><proxy %1/></device-info>").arg(attributes)));
        QCOMPARE(info.proxyHost(), host);
        QCOMPARE(info.proxyPort(), port);
        QCOMPARE(info.proxyUser(), user);
        QCOMPARE(info.proxyPacUrl(), pacUrl);
        QVERIFY(info.proxyChanged());
    }

    // A type holding characters XML forbids is read as it is written back: both pick the
    // attributes for the type without them.
    void proxyTypeReadAsWritten_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("written");
        // Every row gets the same full set of attributes, so what comes back out shows purely
        // which ones the type selected.
        const QString rest = QStringLiteral(" host=\"h\" port=\"1\" user=\"u\" pac-url=\"p\"");
        QTest::newRow("pac with a NUL") << "type=\"P&#0;AC\"" + rest << "<proxy type=\"PAC\" pac-url=\"p\" user=\"u\"/>";
        QTest::newRow("system with a control character")
            << "type=\"SYS&#1;TEM\"" + rest << "<proxy type=\"SYSTEM\" user=\"u\"/>";
        QTest::newRow("no proxy with U+FFFF") << "type=\"NO_PROXY&#xFFFF;\"" + rest << "<proxy type=\"NO_PROXY\"/>";
        // Nothing remains of this type once the NUL is dropped. It then counts as no type: the
        // attribute itself is left out and the general case with host and port applies.
        QTest::newRow("only a NUL") << "type=\"&#0;\"" + rest << "<proxy host=\"h\" port=\"1\" user=\"u\"/>";
        // A tab is a legal XML character and stays, so the type is not equal to "PAC" and gets
        // host and port. It has to be written as &#9;, because a raw tab in an attribute value is
        // turned into a space when read.
        QTest::newRow("pac with a tab, which XML allows")
            << "type=\"PAC&#9;\"" + rest << "<proxy type=\"PAC&#9;\" host=\"h\" port=\"1\" user=\"u\"/>";
    }

    void proxyTypeReadAsWritten()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, written);
        const QDomElement received = member(QStringLiteral("<device-info><proxy %1/></device-info>").arg(attributes));
        QVERIFY(!received.isNull());
        Info info;
        info.parseElementFromChild(received);
        // The local QString named written hides the helper of the same name, so the helper has to
        // be called with a leading "::".
        QCOMPARE(::written(info), "<device-info>" + written + "</device-info>");
        // Feeds the output back in. The first reading may drop characters, but the second must
        // change nothing, so a configuration passed on repeatedly stays the same.
        Info again;
        again.parseElementFromChild(member(::written(info)));
        QCOMPARE(::written(again), ::written(info));
    }

    // One document mixes repeated elements, unknown names, missing attributes and absent sections,
    // to show that reading takes what it can and skips the rest. The order of the sections also
    // differs from the order in which they are written.
    void sectionsParsed()
    {
        Info info;
        info.parseElementFromChild(member(QStringLiteral(
            "<device-info><device name=\"Room 4\"/>"
            "<net-interfaces><wifi name=\"w1\"/><lan name=\"l\"/><wired name=\"e1\" dynamic=\"true\"/><wifi name=\"w2\"/>"
            "</net-interfaces>"
            "<cloud-connections enabled=\"TRUE\"/><file-sharing/><share-internet enabled=\"true\"/>"
            "<lock-settings enabled=\"true\" code=\"0042\"/><background-image/>"
            "<media-devices><audio id=\"mic\" selected=\"true\"/><speaker id=\"s\"/></media-devices>"
            "<airplay enabled=\"false\"/><airplay enabled=\"true\"/><unknown enabled=\"true\"/>"
            "</device-info>")));
        QCOMPARE(info.deviceName(), QStringLiteral("Room 4"));
        QVERIFY(info.deviceNameChanged());

        const Info::NetInterfaceMap interfaces = info.netInterfaces();
        // "lan" is skipped and the two wifi elements share one key, so four children leave two
        // entries. The wifi that remains is the later one, "w2".
        QCOMPARE(interfaces.keys(), (QStringList{"wifi", "wired"}));
        QCOMPARE(interfaces.value("wifi")->name, QStringLiteral("w2"));
        QVERIFY(interfaces.value("wifi").dynamicCast<Info::WifiInterface>());
        // The map hands out the common interface type, so the cast is what shows that the factory
        // built the right kind. It gives null on a mismatch, hence the check before the record is
        // used.
        const auto wired = interfaces.value("wired").dynamicCast<Info::WiredInterface>();
        QVERIFY(wired);
        QVERIFY(wired->dynamic);
        QCOMPARE(wired->name, QStringLiteral("e1"));
        QVERIFY(info.netInterfacesChanged());

        // "TRUE" and a missing "enabled" both read as false, with their sections flagged.
        QVERIFY(!info.cloudConnections());
        QVERIFY(info.cloudConnectionsChanged());
        QVERIFY(!info.fileSharing());
        QVERIFY(info.fileSharingChanged());
        QVERIFY(info.shareInternet());
        // A section missing from the document stays unflagged. This is how a receiver can tell
        // "leave the pin alone" from "switch the pin off".
        QVERIFY(!info.pinChanged());
        // Only the first element of a name counts.
        QVERIFY(!info.airplay());
        QVERIFY(info.airplayChanged());
        QVERIFY(info.lockSettings());
        QCOMPARE(info.lockSettingsCode(), QStringLiteral("0042"));
        // The element is there without "url", so the initial "default" is replaced by an empty
        // text and the section counts as changed.
        QCOMPARE(info.backgroundImageUrl(), QString());
        QVERIFY(info.backgroundImageUrlChanged());
        QVERIFY(!info.proxyChanged());

        // An unknown media device is kept with neither kind set, whereas an unknown interface is
        // dropped. Code that walks this list must be ready for such a record.
        const Info::MediaDeviceList devices = info.mediaDevices();
        QCOMPARE(devices.size(), 2);
        QVERIFY(devices.at(0)->audio && !devices.at(0)->video && devices.at(0)->selected);
        QVERIFY(!devices.at(1)->audio && !devices.at(1)->video);
        QCOMPARE(devices.at(1)->id, QStringLiteral("s"));

        // A second pass adds to what is there; a member without "device-info" changes nothing.
        info.parseElementFromChild(member(QStringLiteral(
            "<device-info><media-devices><video id=\"cam\"/></media-devices><net-interfaces/></device-info>")));
        // The two devices of the first pass plus "cam" make three. The empty "net-interfaces" in
        // the same pass does not clear the map, which still holds its two entries.
        QCOMPARE(info.mediaDevices().size(), 3);
        QCOMPARE(info.netInterfaces().size(), 2);
        info.parseElementFromChild(member(QStringLiteral("<other><device name=\"x\"/></other>")));
        QCOMPARE(info.deviceName(), QStringLiteral("Room 4"));

        // A child named "device" directly under the member is no configuration, so nothing inside
        // it is read. The background keeps its initial "default", which is not written as long as
        // its section is unflagged.
        Info untouched;
        untouched.parseElementFromChild(member(QStringLiteral("<device><airplay enabled=\"true\"/></device>")));
        QCOMPARE(written(untouched), QStringLiteral("<device-info/>"));
        QCOMPARE(untouched.backgroundImageUrl(), QStringLiteral("default"));
    }

    // Copying a configuration copies the flags, values and containers, but the containers hold
    // shared pointers. Changing a record through one copy therefore shows in the other, and a
    // caller who wants a separate record has to put in a new one.
    void copiesShareRecords()
    {
        Info original;
        original.addMediaDevice(device(true, false, QStringLiteral("mic")));
        original.addNetInterface(wifi(QStringLiteral("wlan0")));
        original.setAirplay(true);

        Info copy = original;
        QVERIFY(copy.airplayChanged());
        copy.mediaDevices().first()->selected = true;
        copy.netInterfaces().value("wifi")->name = QStringLiteral("renamed");
        QVERIFY(original.mediaDevices().first()->selected);
        QCOMPARE(original.netInterfaces().value("wifi")->name, QStringLiteral("renamed"));

        // The containers themselves are the copy's own.
        copy.addMediaDevice(device(false, true, QStringLiteral("cam")));
        QCOMPARE(original.mediaDevices().size(), 1);

        // Declared first and assigned afterwards so that the assignment operator runs. Writing it
        // in one statement would use the copy constructor, which the copy above already covers.
        Info assigned;
        assigned = original;
        QCOMPARE(written(assigned), written(original));
    }

    // The rules seen in these rows: "device" with a name and "file-sharing" with "enabled" must be
    // there, and any other known section may be missing but has to be complete once present.
    // Values are not judged, apart from the proxy type and the wired "dynamic", which decide what
    // else is needed.
    void validation_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<bool>("valid");
        // This is the smallest valid configuration, and it passes even with an empty name and
        // enabled="maybe". Rows that append one section to it therefore owe a refusal to that
        // section alone.
        const QString base = QStringLiteral("<device name=\"\"/><file-sharing enabled=\"maybe\"/>");
        const QString wired = QStringLiteral("<wired name=\"\" address=\"\" mac=\"\" netmask=\"\" gateway=\"\" dns1=\"\" dns2=\"\"/>");
        QTest::newRow("device and file sharing") << base << true;
        QTest::newRow("no file sharing") << "<device name=\"x\"/>" << false;
        QTest::newRow("file sharing without enabled") << "<device name=\"x\"/><file-sharing/>" << false;
        QTest::newRow("no device") << "<file-sharing enabled=\"true\"/>" << false;
        QTest::newRow("device without name") << "<device/><file-sharing enabled=\"true\"/>" << false;
        QTest::newRow("empty net-interfaces") << base + "<net-interfaces/>" << true;
        QTest::newRow("dynamic wired only") << base + "<net-interfaces><wired dynamic=\"true\"/></net-interfaces>" << true;
        QTest::newRow("complete wired") << base + "<net-interfaces>" + wired + "</net-interfaces>" << true;
        QTest::newRow("incomplete wifi") << base + "<net-interfaces><wifi name=\"w\"/></net-interfaces>" << false;
        // One unknown interface makes the whole configuration invalid although a complete wired
        // one stands beside it. Reading is more lenient and would just skip "lan".
        QTest::newRow("other interface") << base + "<net-interfaces>" + wired + "<lan/></net-interfaces>" << false;
        QTest::newRow("cloud connections without enabled") << base + "<cloud-connections/>" << false;
        QTest::newRow("share-internet, pin, airplay")
            << base + "<share-internet enabled=\"\"/><pin enabled=\"1\"/><airplay enabled=\"x\"/>" << true;
        QTest::newRow("pin without enabled") << base + "<pin/>" << false;
        QTest::newRow("airplay without enabled") << base + "<airplay/>" << false;
        QTest::newRow("lock settings without code") << base + "<lock-settings enabled=\"true\"/>" << false;
        QTest::newRow("lock settings complete") << base + "<lock-settings enabled=\"true\" code=\"\"/>" << true;
        QTest::newRow("background without url") << base + "<background-image/>" << false;
        QTest::newRow("proxy without type") << base + "<proxy host=\"h\" port=\"1\"/>" << false;
        QTest::newRow("socks5 without port") << base + "<proxy type=\"SOCKS5\" host=\"h\"/>" << false;
        // The port has to be present but need not be a number here. Reading such a value gives
        // port 0.
        QTest::newRow("socks5 with a port that is no number")
            << base + "<proxy type=\"SOCKS5\" host=\"h\" port=\"abc\"/>" << true;
        // An empty type passes as present, unlike a missing one, but then falls into the general
        // case that needs both host and port, and the host is missing.
        QTest::newRow("empty type without host") << base + "<proxy type=\"\" port=\"1\"/>" << false;
        // For PAC the pac-url is the required attribute, and a complete host and port do not stand
        // in for it. The lower-case "pac" two rows below is the reverse: it needs host and port,
        // and its pac-url does not help.
        QTest::newRow("pac without pac-url") << base + "<proxy type=\"PAC\" host=\"h\" port=\"1\"/>" << false;
        QTest::newRow("pac with pac-url") << base + "<proxy type=\"PAC\" pac-url=\"\"/>" << true;
        QTest::newRow("pac in lower case with pac-url") << base + "<proxy type=\"pac\" pac-url=\"p\"/>" << false;
        // The NUL is dropped before the type is compared, as it is when reading and writing, so
        // the element is judged as PAC and pac-url is enough.
        QTest::newRow("pac with a NUL, with pac-url") << base + "<proxy type=\"P&#0;AC\" pac-url=\"p\"/>" << true;
        QTest::newRow("no proxy") << base + "<proxy type=\"NO_PROXY\"/>" << true;
        QTest::newRow("system") << base + "<proxy type=\"SYSTEM\"/>" << true;
        QTest::newRow("complete audio device")
            << base + "<media-devices><audio type=\"\" id=\"\" name=\"\" selected=\"\"/></media-devices>" << true;
        // Validation refuses an unknown device that reading would keep, so a configuration that
        // has been read without trouble is not necessarily a valid one.
        QTest::newRow("other media device")
            << base + "<media-devices><speaker type=\"\" id=\"\" name=\"\" selected=\"\"/></media-devices>" << false;
        QTest::newRow("unknown sections ignored") << base + "<wallpaper/>" << true;
        QTest::newRow("no device-info") << QString() << false;
    }

    void validation()
    {
        QFETCH(QString, sections);
        QFETCH(bool, valid);
        // A null text stands for "no device-info at all", and an empty one would mean an empty
        // "device-info". Testing with isEmpty instead of isNull would merge the two.
        const QString xml = sections.isNull() ? QStringLiteral("<other/>")
                                              : QStringLiteral("<device-info>%1</device-info>").arg(sections);
        QCOMPARE(Info::isDeviceInfoElement(member(xml)), valid);
    }

    // Compares whole stanzas, head included. The rows bring out two differences between the
    // commands: the get command ignores empty texts, and a set request writes its configuration
    // only once a device name is set.
    void deviceInfoIqsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");

        GetDeviceInfoRequestIq get = deviceInfoStamped(GetDeviceInfoRequestIq());
        get.setType(QXmppIq::Result);
        QTest::newRow("get answer, nothing set")
            << stanzaToXml(get) << deviceInfoIqText("result", "<get-device-info><device-info/></get-device-info>");
        // Calls the eight text setters of the get command through member pointers, each with an
        // empty text. None may flag its section, so the next row expects the same stanza as the
        // first one, in contrast to the plain configuration, where an empty name is written as
        // "<device/>".
        for (const auto &set : std::initializer_list<void (GetDeviceInfoRequestIq::*)(const QString &)>{
                 &GetDeviceInfoRequestIq::setDeviceName, &GetDeviceInfoRequestIq::setLockSettingsCode,
                 &GetDeviceInfoRequestIq::setBackgroundImageUrl, &GetDeviceInfoRequestIq::setProxyType,
                 &GetDeviceInfoRequestIq::setProxyHost, &GetDeviceInfoRequestIq::setProxyUser,
                 &GetDeviceInfoRequestIq::setProxyPassword, &GetDeviceInfoRequestIq::setProxyPacUrl})
            (get.*set)(QString());
        QTest::newRow("get answer, empty texts flag nothing")
            << stanzaToXml(get) << deviceInfoIqText("result", "<get-device-info><device-info/></get-device-info>");
        // A number has no empty value to ignore, so even 0 flags the proxy section.
        get.setProxyPort(0);
        QTest::newRow("get answer, port 0")
            << stanzaToXml(get) << deviceInfoIqText("result", "<get-device-info><device-info><proxy port=\"0\"/></device-info></get-device-info>");

        // Starts from a new object because the one above now has its proxy section flagged and
        // would add it to this stanza.
        GetDeviceInfoRequestIq answer = deviceInfoStamped(GetDeviceInfoRequestIq());
        answer.setType(QXmppIq::Result);
        answer.setDeviceName(QStringLiteral("Room 4"));
        answer.setCloudConnections(false);
        answer.setFileSharing(true);
        answer.setAirplay(true);
        answer.setLockSettings(true);
        answer.setLockSettingsCode(QStringLiteral("9876"));
        // The same text as the initial value, but set explicitly, so the section is flagged and
        // written.
        answer.setBackgroundImageUrl(QStringLiteral("default"));
        answer.setProxyType(QStringLiteral("SYSTEM"));
        answer.setProxyUser(QStringLiteral("ann"));
        // The empty password is ignored, and with type SYSTEM neither host nor port is selected,
        // which leaves type and user in the expected proxy element.
        answer.setProxyPassword(QString());
        answer.addMediaDevice(device(true, false, QStringLiteral("mic"), true));
        answer.addMediaDevice(device(false, true, QStringLiteral("cam")));
        QTest::newRow("get answer as the messenger builds it")
            << stanzaToXml(answer)
            << deviceInfoIqText("result",
                      "<get-device-info><device-info><device name=\"Room 4\"/><cloud-connections enabled=\"false\"/>"
                      "<file-sharing enabled=\"true\"/><airplay enabled=\"true\"/>"
                      "<lock-settings enabled=\"true\" code=\"9876\"/><background-image url=\"default\"/>"
                      "<proxy type=\"SYSTEM\" user=\"ann\"/><media-devices>"
                      "<audio type=\"input\" id=\"mic\" name=\"MIC\" selected=\"true\"/>"
                      "<video type=\"camera\" id=\"cam\" name=\"CAM\" selected=\"false\"/>"
                      "</media-devices></device-info></get-device-info>");

        SetDeviceInfoRequestIq ack = deviceInfoStamped(SetDeviceInfoRequestIq());
        ack.setType(QXmppIq::Result);
        QTest::newRow("set acknowledgement") << stanzaToXml(ack) << deviceInfoIqText("result", "<set-device-info/>");
        // The device name decides whether a set request writes "device-info" at all. Without it
        // the flagged cloud connections are silently left out, and the member is as empty as in an
        // acknowledgement.
        SetDeviceInfoRequestIq set = deviceInfoStamped(SetDeviceInfoRequestIq());
        set.setCloudConnections(true);
        QTest::newRow("set without device name")
            << stanzaToXml(set) << deviceInfoIqText("set", "<set-device-info/>");
        SetDeviceInfoRequestIq named = deviceInfoStamped(SetDeviceInfoRequestIq());
        named.setDeviceName(QStringLiteral("Room 5"));
        QTest::newRow("set with a device name only")
            << stanzaToXml(named)
            << deviceInfoIqText("set", "<set-device-info><device-info><device name=\"Room 5\"/></device-info></set-device-info>");
        // Extends the request of the previous row, whose text is already stored. The empty proxy
        // host flags the proxy section here, as in the plain configuration, and so produces a
        // proxy element holding just port 0.
        named.setPin(true);
        named.setProxyHost(QString());
        QTest::newRow("set with name, pin and empty proxy host")
            << stanzaToXml(named)
            << deviceInfoIqText("set", "<set-device-info><device-info><device name=\"Room 5\"/><pin enabled=\"true\"/>"
                             "<proxy port=\"0\"/></device-info></set-device-info>");
    }

    void deviceInfoIqsWritten()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // An empty text given to the get command is no way to clear a value: neither the initial
    // "default" nor a name set earlier is overwritten by it.
    void getAnswerKeepsDefaults()
    {
        GetDeviceInfoRequestIq get;
        get.setBackgroundImageUrl(QString());
        get.setDeviceName(QString());
        QCOMPARE(get.backgroundImageUrl(), QStringLiteral("default"));
        get.setDeviceName(QStringLiteral("Room"));
        get.setDeviceName(QString());
        QCOMPARE(get.deviceName(), QStringLiteral("Room"));
    }

    // Recognition asks for the member element inside the first commands head, which must have the
    // right namespace and a "ts". All rows use an iq of type "set", so a get member is recognised
    // whatever the type says.
    void deviceInfoRecognition_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("get");
        QTest::addColumn<bool>("set");
        QTest::newRow("empty get") << "<commands xmlns=\"{ns}\" ts=\"1\"><get-device-info/></commands>" << true << false;
        // The "pin" without "enabled" would fail validation, yet the request is still recognised.
        // Recognition and validation are separate steps, which lets a receiver answer a bad
        // request with an error.
        QTest::newRow("set with incomplete device-info")
            << "<commands xmlns=\"{ns}\" ts=\"1\"><set-device-info><device-info><pin/></device-info></set-device-info></commands>"
            << false << true;
        // The namespace is checked on the head, not on the member, so a member in a foreign
        // namespace is still taken.
        QTest::newRow("set member in another namespace")
            << "<commands xmlns=\"{ns}\" ts=\"1\"><set-device-info xmlns=\"urn:other\"/></commands>" << false << true;
        // Both checks say yes to this stanza, so a receiver that tries one after the other handles
        // it by whichever it asks first.
        QTest::newRow("get and set in one head")
            << "<commands xmlns=\"{ns}\" ts=\"1\"><set-device-info/><get-device-info/></commands>" << true << true;
        // The search stops at the first head that fits, even if it is empty, and the member in the
        // second one is not found.
        QTest::newRow("get in a second head")
            << "<commands xmlns=\"{ns}\" ts=\"1\"/><commands xmlns=\"{ns}\" ts=\"1\"><get-device-info/></commands>" << false
            << false;
        QTest::newRow("head without ts") << "<commands xmlns=\"{ns}\"><get-device-info/></commands>" << false << false;
        QTest::newRow("head in a foreign namespace")
            << "<commands xmlns=\"urn:other\" ts=\"1\"><get-device-info/></commands>" << false << false;
        QTest::newRow("device-info without member")
            << "<commands xmlns=\"{ns}\" ts=\"1\"><device-info/></commands>" << false << false;
    }

    void deviceInfoRecognition()
    {
        QFETCH(QString, inner);
        QFETCH(bool, get);
        QFETCH(bool, set);
        const QDomElement iq = deviceInfoIqElement(inner);
        // Most rows expect false at least once, and a null element from a typing mistake in the
        // row could satisfy that, so parsing is verified first.
        QVERIFY(!iq.isNull());
        QCOMPARE(GetDeviceInfoRequestIq::isGetDeviceInfoRequestIq(iq), get);
        QCOMPARE(SetDeviceInfoRequestIq::isSetDeviceInfoRequestIq(iq), set);
    }

    void setRequestFlags_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<QString>("flags");
        QTest::newRow("airplay only") << "<airplay enabled=\"true\"/>" << "00000010000";
        // The plain "" arrives as an empty but not null text and gives an empty "device-info". The
        // QString() in the next row stays null and leaves the element out. Both must end with no
        // flag set.
        QTest::newRow("nothing") << "" << "00000000000";
        QTest::newRow("no device-info") << QString() << "00000000000";
        // The elements carry no attributes, which shows that being present is enough to flag a
        // section.
        QTest::newRow("every section")
            << "<device/><net-interfaces/><cloud-connections/><file-sharing/><share-internet/><pin/><airplay/>"
               "<lock-settings/><background-image/><proxy/><media-devices/>"
            << "11111111111";
    }

    void setRequestFlags()
    {
        QFETCH(QString, sections);
        QFETCH(QString, flags);
        const QString memberText = sections.isNull()
            ? QStringLiteral("<set-device-info/>")
            : QStringLiteral("<set-device-info><device-info>%1</device-info></set-device-info>").arg(sections);
        SetDeviceInfoRequestIq set;
        set.parse(deviceInfoIqElement(QStringLiteral("<commands xmlns=\"{ns}\" ts=\"1\">%1</commands>").arg(memberText)));
        // The local text named flags hides the helper function, so the call needs the leading
        // "::".
        QCOMPARE(::flags(set), flags);
    }

    void deviceInfoRoundTrips()
    {
        SetDeviceInfoRequestIq set = deviceInfoStamped(SetDeviceInfoRequestIq());
        // Without a device name the set request would write an empty member and nothing would
        // survive the trip. The umlaut here, and the markup characters and quote in the values
        // below, check encoding and escaping in both directions.
        set.setDeviceName(QStringLiteral("Hörsaal 2"));
        set.setCloudConnections(true);
        set.setShareInternet(false);
        set.setAirplay(true);
        set.setLockSettings(true);
        set.setLockSettingsCode(QStringLiteral("<1&2>"));
        set.setBackgroundImageUrl(QStringLiteral("https://img.example/b.png?x=1&y=2"));
        // PAC has to be the type for the pac-url to be written. A host or port set here would not
        // come back.
        set.setProxyType(QStringLiteral("PAC"));
        set.setProxyPacUrl(QStringLiteral("http://pac.example/p.pac"));
        set.setProxyUser(QStringLiteral("ann"));
        set.setProxyPassword(QStringLiteral("s3cr\"t"));
        auto wired = QSharedPointer<Info::WiredInterface>::create();
        wired->name = QStringLiteral("eth0");
        wired->address = QStringLiteral("10.0.0.2");
        set.addNetInterface(wired);
        set.addMediaDevice(device(true, false, QStringLiteral("mic"), true));
        const SetDeviceInfoRequestIq copy = testsupport::reparse(set);
        QCOMPARE(copy.type(), QXmppIq::Set);
        QCOMPARE(copy.id(), QStringLiteral("d1"));
        QCOMPARE(copy.ts(), kDeviceInfoTs);
        // In section order: name, interfaces and cloud connections are set, file sharing is not,
        // share-internet is, pin is not, and the last five are. Share-internet was set to false,
        // so its 1 shows that the flag records the setting and not the value.
        QCOMPARE(flags(copy), QStringLiteral("11101011111"));
        QCOMPARE(copy.deviceName(), set.deviceName());
        QVERIFY(copy.cloudConnections());
        QVERIFY(!copy.shareInternet());
        QVERIFY(copy.airplay());
        QVERIFY(copy.lockSettings());
        QCOMPARE(copy.lockSettingsCode(), set.lockSettingsCode());
        QCOMPARE(copy.backgroundImageUrl(), set.backgroundImageUrl());
        QCOMPARE(copy.proxyType(), set.proxyType());
        QCOMPARE(copy.proxyPacUrl(), set.proxyPacUrl());
        QCOMPARE(copy.proxyUser(), set.proxyUser());
        QCOMPARE(copy.proxyPassword(), set.proxyPassword());
        QCOMPARE(copy.netInterfaces().value("wired")->address, QStringLiteral("10.0.0.2"));
        QCOMPARE(copy.mediaDevices().size(), 1);
        QCOMPARE(copy.mediaDevices().first()->name, QStringLiteral("MIC"));
        // Comparing the two texts also covers fields that are not checked one by one above, such
        // as the name of the wired interface.
        QCOMPARE(stanzaToXml(copy), stanzaToXml(set));

        GetDeviceInfoRequestIq get = deviceInfoStamped(GetDeviceInfoRequestIq());
        // The answer type has to survive the trip as well, which the type check on the copy
        // confirms.
        get.setType(QXmppIq::Result);
        get.setDeviceName(QStringLiteral("Room 4"));
        get.setFileSharing(true);
        get.setProxyType(QStringLiteral("HTTP"));
        get.setProxyHost(QStringLiteral("proxy.example"));
        get.setProxyPort(3128);
        get.addNetInterface(wifi(QStringLiteral("wlan0")));
        const GetDeviceInfoRequestIq getCopy = testsupport::reparse(get);
        QCOMPARE(getCopy.type(), QXmppIq::Result);
        QCOMPARE(getCopy.deviceName(), QStringLiteral("Room 4"));
        QVERIFY(getCopy.fileSharing());
        QCOMPARE(getCopy.proxyHost(), QStringLiteral("proxy.example"));
        QCOMPARE(getCopy.proxyPort(), 3128);
        QCOMPARE(getCopy.netInterfaces().value("wifi")->name, QStringLiteral("wlan0"));
        QCOMPARE(stanzaToXml(getCopy), stanzaToXml(get));
    }

    // In an error reply a section's element is written when its error flag is set, and the reason
    // is merely an attribute of it. The rows take the two apart and then cover what the error
    // record holds but does not write.
    void errorReplies_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");

        QTest::newRow("as built") << errorText([](SetDeviceInfoIqError &) {}) << errorReply("<device-info/>");
        QTest::newRow("flag without reason")
            << errorText([](SetDeviceInfoIqError &e) { e.setProxyError(true); })
            << errorReply("<device-info><proxy/></device-info>");
        // The reason is stored but not written while the flag is unset, so a caller has to set
        // both to get a reason across.
        QTest::newRow("reason without flag")
            << errorText([](SetDeviceInfoIqError &e) { e.setAirplayErrorReason(QStringLiteral("not supported")); })
            << errorReply("<device-info/>");
        QTest::newRow("every section, set in reverse")
            << errorText([](SetDeviceInfoIqError &e) {
                   // The setters run against the writing order, which is fixed and differs from
                   // that of a configuration: "net-interfaces" comes last here instead of
                   // following "device".
                   e.setNetInterfacesError(true);
                   e.setNetInterfacesErrorReason(QStringLiteral("n"));
                   e.setMediaDevicesError(true);
                   e.setMediaDevicesErrorReason(QStringLiteral("m"));
                   e.setProxyError(true);
                   e.setProxyErrorReason(QStringLiteral("p"));
                   e.setBackgroundImageUrlError(true);
                   e.setBackgroundImageUrlErrorReason(QStringLiteral("b"));
                   e.setLockSettingsError(true);
                   e.setLockSettingsErrorReason(QStringLiteral("l"));
                   e.setAirplayError(true);
                   e.setAirplayErrorReason(QStringLiteral("a"));
                   e.setPinError(true);
                   e.setPinErrorReason(QStringLiteral("pin"));
                   e.setShareInternetError(true);
                   e.setShareInternetErrorReason(QStringLiteral("s"));
                   e.setFileSharingError(true);
                   e.setFileSharingErrorReason(QStringLiteral("f"));
                   e.setCloudConnectionsError(true);
                   e.setCloudConnectionsErrorReason(QStringLiteral("c"));
                   e.setDeviceNameError(true);
                   e.setDeviceNameErrorReason(QStringLiteral("d"));
               })
            << errorReply("<device-info><device reason=\"d\"/><cloud-connections reason=\"c\"/>"
                          "<file-sharing reason=\"f\"/><share-internet reason=\"s\"/><pin reason=\"pin\"/>"
                          "<airplay reason=\"a\"/><lock-settings reason=\"l\"/><background-image reason=\"b\"/>"
                          "<proxy reason=\"p\"/><media-devices reason=\"m\"/><net-interfaces reason=\"n\"/>"
                          "</device-info>");
        QTest::newRow("configuration values and sub-errors not written")
            << errorText([](SetDeviceInfoIqError &e) {
                   // Bound as a reference so that the changes reach the record held by the reply.
                   // A copy would be changed in vain, and the row would then prove nothing.
                   ErrorInfo &record = e.getDeviceInfoElementError();
                   record.setDeviceName(QStringLiteral("Room 4"));
                   record.setAirplay(true);
                   record.addNetInterfaceError(QSharedPointer<ErrorInfo::WifiInterfaceError>::create(),
                                               QStringLiteral("no signal"));
                   record.addNetInterfaceError(QSharedPointer<ErrorInfo::WifiInterfaceError>::create(),
                                               QStringLiteral("wrong password"));
                   e.setNetInterfacesError(true);
                   // The section-wide reason is the one that goes out. The reasons "no signal" and
                   // "wrong password" of the two sub-errors stay inside the record.
                   e.setNetInterfacesErrorReason(QStringLiteral("wifi failed"));
               })
            << errorReply("<device-info><net-interfaces reason=\"wifi failed\"/></device-info>");
        QTest::newRow("record assigned")
            << errorText([](SetDeviceInfoIqError &e) {
                   // A record can also be filled separately and handed over whole. Its reason
                   // contains markup characters, which must be escaped in the attribute.
                   ErrorInfo record;
                   record.setBackgroundImageUrlError(true);
                   record.setBackgroundImageUrlErrorReason(QStringLiteral("unreachable <url>"));
                   e.setDeviceInfoElementError(record);
               })
            << errorReply("<device-info><background-image reason=\"unreachable &lt;url&gt;\"/></device-info>");
    }

    void errorReplies()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    void errorReplyDefaults()
    {
        SetDeviceInfoIqError error;
        QCOMPARE(error.type(), QXmppIq::Error);
        QCOMPARE(error.errorCode(), 409);
        QCOMPARE(error.errorType(), QStringLiteral("cancel"));
        QCOMPARE(error.errorCondition(), QStringLiteral("conflict"));
        // The accessors of the reply act on its held record.
        error.setLockSettingsErrorReason(QStringLiteral("locked"));
        QCOMPARE(error.getDeviceInfoElementError().lockSettingsErrorReason(), QStringLiteral("locked"));
        // Storing a reason does not raise the error flag by itself, which is why the row "reason
        // without flag" above writes an empty configuration.
        QVERIFY(!error.lockSettingsError());
    }

    void subErrorsAdded()
    {
        ErrorInfo errors;
        auto wifiError = QSharedPointer<ErrorInfo::WifiInterfaceError>::create();
        wifiError->setWifiInterfaceErrorReason(QStringLiteral("before"));

        // The expected debug message must be announced before the call that prints it. Qt Test
        // compares the text exactly and fails the test if the message does not come, so this also
        // checks that each refusal is reported.
        QTest::ignoreMessage(QtDebugMsg, "[Remote management] Error: reason cannot be null or empty");
        errors.addNetInterfaceError(wifiError, QString());
        QVERIFY(errors.netInterfaces().isEmpty());
        // The refusal happens before the record is touched, so the old reason is still there.
        QCOMPARE(wifiError->wifiInterfaceErrorReason(), QStringLiteral("before"));

        QTest::ignoreMessage(QtDebugMsg, "[Remote management] Error: Wifi interface cannot be null");
        errors.addNetInterfaceError(QSharedPointer<ErrorInfo::WifiInterfaceError>(), QStringLiteral("x"));
        QTest::ignoreMessage(QtDebugMsg, "[Remote management] Error: Wired interface cannot be null");
        errors.addNetInterfaceError(QSharedPointer<ErrorInfo::WiredInterfaceError>(), QStringLiteral("x"));
        QTest::ignoreMessage(QtDebugMsg, "[Remote management] Error: Media device cannot be null");
        errors.addMediaDeviceError(QSharedPointer<ErrorInfo::MediaDeviceError>(), QStringLiteral("x"));
        QTest::ignoreMessage(QtDebugMsg, "[Remote management] Error: reason cannot be null or empty");
        errors.addMediaDeviceError(QSharedPointer<ErrorInfo::MediaDeviceError>::create(), QString());
        QVERIFY(errors.netInterfaces().isEmpty());
        QVERIFY(errors.mediaDevices().isEmpty());

        // Same interface twice, and the same record twice: all kept, in order.
        auto wiredError = QSharedPointer<ErrorInfo::WiredInterfaceError>::create();
        wifiError->name = QStringLiteral("wlan0");
        auto otherWifi = QSharedPointer<ErrorInfo::WifiInterfaceError>::create();
        otherWifi->name = QStringLiteral("wlan0");
        // From here on the calls succeed: each one stores its reason in the record and appends the
        // record to the list. Nothing is keyed by interface kind, in contrast to the
        // configuration's map.
        errors.addNetInterfaceError(wifiError, QStringLiteral("no signal"));
        errors.addNetInterfaceError(wiredError, QStringLiteral("unplugged"));
        errors.addNetInterfaceError(otherWifi, QStringLiteral("wrong password"));
        // The same record is added again, so entries 0 and 3 point to one object. The new reason
        // replaces "no signal" in both, because the reason lives in the record and not in the list
        // entry.
        errors.addNetInterfaceError(wifiError, QStringLiteral("still no signal"));
        QCOMPARE(wifiError->wifiInterfaceErrorReason(), QStringLiteral("still no signal"));
        QCOMPARE(wiredError->wiredInterfaceErrorReason(), QStringLiteral("unplugged"));
        const ErrorInfo::NetInterfaceErrorList list = errors.netInterfaces();
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0), list.at(3));
        QCOMPARE(list.at(1).dynamicCast<ErrorInfo::WiredInterfaceError>(), wiredError);
        QCOMPARE(list.at(2).dynamicCast<ErrorInfo::WifiInterfaceError>(), otherWifi);
        // The base configuration's own interface map is not touched.
        QVERIFY(errors.DeviceInfoElement::netInterfaces().isEmpty());
        // Adding sub-errors does not mark the configuration's interfaces as changed, so the error
        // list and the configuration inherited by the record stay apart.
        QVERIFY(!errors.netInterfacesChanged());

        auto mediaError = QSharedPointer<ErrorInfo::MediaDeviceError>::create();
        errors.addMediaDeviceError(mediaError, QStringLiteral("busy"));
        QCOMPARE(errors.mediaDevices().size(), 1);
        QCOMPARE(mediaError->mediaDeviceErrorReason(), QStringLiteral("busy"));
        // Adding a sub-error does not set the section's error flag. A caller who wants the section
        // in the reply has to set it separately, as errorReplies_data does for the interfaces.
        QVERIFY(!errors.mediaDevicesError());
    }

    void errorRecordAssignment()
    {
        ErrorInfo source;
        source.setPinError(true);
        source.setProxyErrorReason(QStringLiteral("bad host"));
        source.setAirplay(true);
        auto mediaError = QSharedPointer<ErrorInfo::MediaDeviceError>::create();
        source.addMediaDeviceError(mediaError, QStringLiteral("busy"));

        ErrorInfo target;
        // Set beforehand so that the assignment has something to overwrite. The flag must be gone
        // afterwards, which shows that assignment replaces the target and does not merge into it.
        target.setDeviceNameError(true);
        target = source;
        QVERIFY(target.pinError());
        QVERIFY(!target.deviceNameError());
        QCOMPARE(target.proxyErrorReason(), QStringLiteral("bad host"));
        // These values belong to the configuration part of the record, so assignment has to carry
        // that part over along with the error flags and reasons.
        QVERIFY(target.airplay() && target.airplayChanged());
        QCOMPARE(written(target), written(source));
        // Changed after the assignment and through the original pointer. The target sees it
        // because the sub-error records are shared, as the records of a configuration are.
        mediaError->video = true;
        QVERIFY(target.mediaDevices().first()->video);
    }
};

// The guiless main runs the slots with a QCoreApplication, so the test needs no display. The moc
// file has to be included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "tst_deviceinfo.moc"
