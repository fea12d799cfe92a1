#pragma once

#include "client/network/kuoxy/Configuration.h"
#include "client/network/kuoxy/Proxy.h"
#include "radov/src/ProxyConfig.h"

#include <QObject>
#include <QString>

namespace corvane {

// The proxy page of the settings: the fields being edited, published to the interface;
// applying them to the whole process through the proxy checker; the last configuration
// that passed, to which a failed attempt falls back. A configuration the user applied
// and that passed is stored in the user preferences and handed to the WebRTC proxy.
// A fallback after a failure lives in memory only: a proxy that is unreachable for a
// moment never erases the stored settings. Nothing is applied at start. GUI thread only.
class ProxyUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProxyType proxyType READ proxyType WRITE setProxyType NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyIp READ proxyIp WRITE setProxyIp NOTIFY proxyIpChanged)
    Q_PROPERTY(QString proxyPort READ proxyPort WRITE setProxyPort NOTIFY proxyPortChanged)
    Q_PROPERTY(QString proxyUser READ proxyUser WRITE setProxyUser NOTIFY proxyUserChanged)
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY proxyPasswordChanged)
    Q_PROPERTY(QString proxyPac READ proxyPac WRITE setProxyPac NOTIFY proxyPacChanged)
    Q_PROPERTY(QString proxyTypeStr READ proxyTypeStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyState READ proxyState NOTIFY proxyTypeChanged)
    Q_PROPERTY(bool modifiedSettings READ modifiedSettings NOTIFY modifiedSettingsChanged)
    Q_PROPERTY(QString proxyNoneStr READ proxyNoneStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxySystemStr READ proxySystemStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyPacStr READ proxyPacStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyManualStr READ proxyManualStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyUnknownStr READ proxyUnknownStr NOTIFY proxyTypeChanged)

public:
    // Stored in the preferences as its number; the numbers are the checker's.
    enum ProxyType : int {
        NoProxy = kuoxy::Configuration::NoProxy,
        HttpProxy = kuoxy::Configuration::HttpProxy,
        Socks5Proxy = kuoxy::Configuration::Socks5,
        UnknownProxy = kuoxy::Configuration::UnknownProxy,
    };
    Q_ENUM(ProxyType)

    enum ProxyResult : int {
        Ok = kuoxy::Proxy::Ok,
        IncompleteParameters = kuoxy::Proxy::IncompleteParameters,
        InvalidPacURL = kuoxy::Proxy::InvalidPacURL,
        InvalidPacFile = kuoxy::Proxy::InvalidPacFile,
        NetworkError = kuoxy::Proxy::NetworkError,
        ProxyAuthenticationRequired = kuoxy::Proxy::ProxyAuthenticationRequired,
        ProxyAuthenticationIncorrect = 6,
    };
    Q_ENUM(ProxyResult)

    // Checks against the net-check URL of the build configuration.
    explicit ProxyUtils(QObject *parent = nullptr);
    // Checks against checkUrl.
    explicit ProxyUtils(const QString &checkUrl, QObject *parent = nullptr);

    // Offers the type's enums to the user interface ("ProxyUtils" of module "Corvane"
    // 1.0, not creatable there: the system manager owns the one object).
    static void registerQmlType();
    ~ProxyUtils() override;

    ProxyType proxyType() const { return m_type; }
    void setProxyType(ProxyType type);
    QString proxyIp() const { return m_ip; }
    void setProxyIp(const QString &ip);
    QString proxyPort() const { return m_port; }
    void setProxyPort(const QString &port);
    QString proxyUser() const { return m_user; }
    void setProxyUser(const QString &user);
    QString proxyPassword() const { return m_password; }
    void setProxyPassword(const QString &password);
    QString proxyPac() const { return m_pac; }
    void setProxyPac(const QString &pac);

    QString proxyTypeStr() const;
    QString proxyState() const;
    bool modifiedSettings() const;
    QString proxyNoneStr() const { return m_noneStr; }
    QString proxySystemStr() const { return m_systemStr; }
    QString proxyPacStr() const { return m_pacStr; }
    QString proxyManualStr() const { return m_manualStr; }
    QString proxyUnknownStr() const { return m_unknownStr; }

    // Applies the edited fields; the outcome comes through proxyConfigured when
    // notifyConfigured is set (before this returns for a direct connection and for
    // incomplete fields).
    Q_INVOKABLE void applyProxySettings(bool _notifyConfigured = true);
    // Reloads the edited fields from the preferences.
    Q_INVOKABLE void restoreProxySettings();
    Q_INVOKABLE bool usingProxy() const;
    Q_INVOKABLE ProxyType defaultProxyType() const { return NoProxy; }
    Q_INVOKABLE QString getProxyMethodConnman() const { return QString(); }
    Q_INVOKABLE QString getProxyUrlConnman() const { return QString(); }

    // The edited fields as one configuration.
    kuoxy::Configuration configuration() const;
    // The stored preferences.
    ProxyType configuredProxyType() const;
    QString configuredProxyIP() const;
    QString configuredProxyPort() const;
    QString configuredProxyUser() const;
    QString configuredProxyPassword() const;
    QString configuredProxyPAC() const;
    QString configuredProxyYumUrl() const { return QString(); }
    // Cleans the edited fields and stores them.
    void _saveProxySettings();
    static radov::ProxyConfig::ProxyType _rtcProxy(ProxyType type);

Q_SIGNALS:
    void proxyConfigured(corvane::ProxyUtils::ProxyResult result);
    void proxyTypeChanged();
    void proxyIpChanged();
    void proxyPortChanged();
    void proxyUserChanged();
    void proxyPasswordChanged();
    void proxyPacChanged();
    void modifiedSettingsChanged();

private Q_SLOTS:
    // Passes on the result of the latest attempt only.
    void onAttemptEnded(quint64 attempt, kuoxy::Proxy::Result result);
    void onProxyConfigured(const kuoxy::Proxy::Result &result);

private:
    // fallback: re-applying the last valid configuration after a failure, which is
    // never stored.
    void _apply(bool notify, bool fallback);
    void _saveLastValidConfiguration();
    void _restoreLastValidConfiguration();
    bool _sameConfiguration() const;
    void _cleanProxySettings();
    void _storeProxySettings();
    void _updateRadovConfiguration();
    // Takes in a configuration's fields, each that differs signalling its change.
    void _takeFields(const kuoxy::Configuration &configuration);

    const QString m_noneStr = QStringLiteral("none");
    const QString m_systemStr = QStringLiteral("system");
    const QString m_pacStr = QStringLiteral("pac");
    const QString m_manualStr = QStringLiteral("manual");
    const QString m_unknownStr = QStringLiteral("unknown");
    ProxyType m_type = NoProxy;
    QString m_ip;
    QString m_port;
    QString m_user;
    QString m_password;
    QString m_pac;
    kuoxy::Proxy *m_checker = nullptr;
    kuoxy::Configuration m_lastValidConfiguration;
    bool m_notifyConfigured = true;
    bool m_applyingFallback = false;
    const QString m_pacCopyPath;
};

} // namespace corvane
