/*
 * Keeps the settings of a Wi-Fi access point as key and value pairs in a QSettings store. Getters
 * read the store on each call, and setters write to it and then, except for setAtheros, emit a
 * signal with the new value. The signal is sent even when the value has not changed, and no setter
 * checks its input.
 */
#include "client/config/APSettings.h"

#include <QDebug>

namespace corvane {

const QString APSettings::kFile = QString();
const QString APSettings::kNameKey = QStringLiteral("SSID");
const QString APSettings::kPasswordKey = QStringLiteral("PASSPHRASE");
const QString APSettings::kShareKey = QStringLiteral("SHARE_METHOD");
const QString APSettings::kChannelKey = QStringLiteral("CHANNEL");
const QString APSettings::kIpKey = QStringLiteral("GATEWAY");
const QString APSettings::kNetmaskKey = QStringLiteral("NETMASK");
const QString APSettings::kInternetIfaceKey = QStringLiteral("INTERNET_IFACE");
const QString APSettings::kFrequencyBandKey = QStringLiteral("FREQ_BAND");
const QString APSettings::kHtCapabilitiesKey = QStringLiteral("HT_CAPAB");
const QString APSettings::kPACProxy = QStringLiteral("PAC_PROXY");
const QString APSettings::kShareNone = QStringLiteral("none");
const QString APSettings::kShareNATed = QStringLiteral("nat");
const QString APSettings::kShareIface = QStringLiteral("eth0");
const QString APSettings::kBand2Ghz = QStringLiteral("2.4");
const QString APSettings::kBand5Ghz = QStringLiteral("5");
const QString APSettings::kIntelCapabilities = QStringLiteral("[HT40+][SHORT-GI-40][TX-STBC1][DSS_CK-40][MAX-AMSDU-3839]");
// The same list as for Intel, with [LDPC] added.
const QString APSettings::kAtherosCapabilities =
    QStringLiteral("[HT40+][SHORT-GI-40][TX-STBC1][LDPC][DSS_CK-40][MAX-AMSDU-3839]");
const QString APSettings::kPACProxyEnable = QStringLiteral("enable");
const QString APSettings::kPACProxyDisable = QStringLiteral("disable");

// The base class is built first, so the path has to be a static constant; an ordinary member would
// not exist yet.
APSettings::APSettings(QObject *parent)
    : QSettings(kFile, QSettings::NativeFormat, parent)
{
    qDebug() << Q_FUNC_INFO << kFile;
}

APSettings::~APSettings()
{
    // QSettings may hold changes in memory for a while; this writes out what is still pending.
    sync();
}

QString APSettings::name() const
{
    return value(kNameKey).toString();
}

void APSettings::setName(const QString &name)
{
    // Stored before the signal, so that a slot calling name() already reads the new value. The
    // other setters keep this order too.
    setValue(kNameKey, name);
    Q_EMIT nameChanged(name);
}

QString APSettings::password() const
{
    return value(kPasswordKey).toString();
}

void APSettings::setPassword(const QString &password)
{
    setValue(kPasswordKey, password);
    Q_EMIT passwordChanged(password);
}

bool APSettings::share() const
{
    // Any stored word but "none" counts as sharing, "nat" included; a missing key reads as "none"
    // and gives false.
    return value(kShareKey, kShareNone).toString() != kShareNone;
}

void APSettings::setShare(bool share)
{
    // Both keys change together: true writes "nat" and "eth0", false writes "none" and an empty
    // interface. Listeners hear of it only once both are set.
    setValue(kShareKey, share ? kShareNATed : kShareNone);
    setValue(kInternetIfaceKey, share ? kShareIface : QString());
    Q_EMIT shareChanged(share);
}

QString APSettings::releaseChannel() const
{
    // Without a stored value this gives "1", the number default turned into text; the other text
    // getters give an empty string then.
    return value(kChannelKey, 1).toString();
}

void APSettings::setReleaseChannel(const QString &releaseChannel)
{
    setValue(kChannelKey, releaseChannel);
    Q_EMIT channelChanged(releaseChannel);
}

QString APSettings::ip() const
{
    return value(kIpKey).toString();
}

void APSettings::setIp(const QString &ip)
{
    setValue(kIpKey, ip);
    Q_EMIT ipChanged(ip);
}

QString APSettings::netmask() const
{
    return value(kNetmaskKey).toString();
}

void APSettings::setNetmask(const QString &netmask)
{
    setValue(kNetmaskKey, netmask);
    Q_EMIT netmaskChanged(netmask);
}

QString APSettings::band() const
{
    return value(kFrequencyBandKey).toString();
}

void APSettings::setBand(const QString &band)
{
    // Stored as given, so it is up to the caller to pass kBand2Ghz or kBand5Ghz.
    setValue(kFrequencyBandKey, band);
    Q_EMIT bandChanged(band);
}

void APSettings::setAtheros(bool atheros)
{
    // Replaces the whole capability list, so entries added to it by other means are lost.
    setValue(kHtCapabilitiesKey, atheros ? kAtherosCapabilities : kIntelCapabilities);
}

void APSettings::setPacProxy(bool pacProxy)
{
    // Written as the word "enable" or "disable", not as a boolean, so a reader of this key must
    // compare words.
    setValue(kPACProxy, pacProxy ? kPACProxyEnable : kPACProxyDisable);
    Q_EMIT pacProxyChanged(pacProxy);
}

} // namespace corvane
