#pragma once

#include <QSettings>
#include <QString>

namespace corvane {

// Settings of a wireless access point as text keys of one settings file. Nothing is
// cached: every getter reads the file. Setters write without comparing and do not
// synchronise; the destructor does.
class APSettings : public QSettings
{
    Q_OBJECT

public:
    static const QString kFile;
    static const QString kNameKey;
    static const QString kPasswordKey;
    static const QString kShareKey;
    static const QString kChannelKey;
    static const QString kIpKey;
    static const QString kNetmaskKey;
    static const QString kInternetIfaceKey;
    static const QString kFrequencyBandKey;
    static const QString kHtCapabilitiesKey;
    static const QString kPACProxy;
    static const QString kShareNone;
    static const QString kShareNATed;
    static const QString kShareIface;
    static const QString kBand2Ghz;
    static const QString kBand5Ghz;
    static const QString kIntelCapabilities;
    static const QString kAtherosCapabilities;
    static const QString kPACProxyEnable;
    static const QString kPACProxyDisable;

    explicit APSettings(QObject *parent = nullptr);
    ~APSettings() override;

    QString name() const;
    void setName(const QString &name);
    QString password() const;
    void setPassword(const QString &password);
    // Whether the wired connection is shared: any sharing method but "none".
    bool share() const;
    void setShare(bool share);
    QString releaseChannel() const;
    void setReleaseChannel(const QString &releaseChannel);
    QString ip() const;
    void setIp(const QString &ip);
    QString netmask() const;
    void setNetmask(const QString &netmask);
    QString band() const;
    void setBand(const QString &band);
    // The 802.11n capability string of an Atheros radio, else of an Intel one.
    void setAtheros(bool atheros);
    void setPacProxy(bool pacProxy);

Q_SIGNALS:
    void nameChanged(QString name);
    void passwordChanged(QString password);
    void shareChanged(bool share);
    void channelChanged(QString releaseChannel);
    void ipChanged(QString ip);
    void netmaskChanged(QString netmask);
    void bandChanged(QString band);
    void pacProxyChanged(bool pacProxy);
};

} // namespace corvane
