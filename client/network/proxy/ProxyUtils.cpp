/*
 * Carries proxy settings from the edited fields through an asynchronous check to the rest of the
 * client. applyProxySettings hands the fields to the checker, whose result comes back through
 * onAttemptEnded, which drops the results of replaced attempts, to onProxyConfigured. A pass makes
 * the fields the new last valid configuration and hands them on; a failure puts the last valid one
 * back into the fields and applies it in turn. Two flags set in _apply describe the attempt in
 * progress, so the result handler depends on stale results being dropped first.
 */
#include "client/network/proxy/ProxyUtils.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/SettingsManager.h"
#include "client/network/NetworkAccessManager.h"
#include "radov/src/Proxy.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QQmlEngine>

namespace corvane {

namespace {

// The new value is in place before the signal, so slots read it back; an equal one stays silent,
// which also ends two-way binding loops.
template<typename Value>
void assign(ProxyUtils *utils, Value &field, const Value &value, void (ProxyUtils::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(utils->*changed)();
}

} // namespace

void ProxyUtils::registerQmlType()
{
    qmlRegisterUncreatableType<ProxyUtils>("Corvane", 1, 0, "ProxyUtils",
                                           QStringLiteral("ProxyUtils is owned by the system manager"));
}

ProxyUtils::ProxyUtils(QObject *parent)
    : ProxyUtils(AppConfigurationManager::instance()->netCheckUrl(), parent)
{
}

ProxyUtils::ProxyUtils(const QString &checkUrl, QObject *parent)
    : QObject(parent)
{
    // Loaded before the connections below exist, so nothing is announced, and before the baseline
    // is taken from the fields.
    restoreProxySettings();
    // What was stored passed when it was applied; it is not checked again now.
    _saveLastValidConfiguration();
    m_checker = new kuoxy::Proxy(checkUrl, m_pacCopyPath, this);
    // modifiedSettings is computed from all six fields, so a change of one has to re-announce it.
    for (auto changed : {&ProxyUtils::proxyTypeChanged, &ProxyUtils::proxyIpChanged, &ProxyUtils::proxyPortChanged,
                         &ProxyUtils::proxyUserChanged, &ProxyUtils::proxyPasswordChanged,
                         &ProxyUtils::proxyPacChanged})
        connect(this, changed, this, &ProxyUtils::modifiedSettingsChanged);
    connect(m_checker, &kuoxy::Proxy::attemptEnded, this, &ProxyUtils::onAttemptEnded);
}

ProxyUtils::~ProxyUtils()
{
    // The checker is a child and outlives this object's own fields, so its results are cut off
    // first.
    disconnect(m_checker, nullptr, this, nullptr);
}

void ProxyUtils::setProxyType(ProxyType type)
{
    assign(this, m_type, type, &ProxyUtils::proxyTypeChanged);
}

void ProxyUtils::setProxyIp(const QString &ip)
{
    assign(this, m_ip, ip, &ProxyUtils::proxyIpChanged);
}

void ProxyUtils::setProxyPort(const QString &port)
{
    assign(this, m_port, port, &ProxyUtils::proxyPortChanged);
}

void ProxyUtils::setProxyUser(const QString &user)
{
    assign(this, m_user, user, &ProxyUtils::proxyUserChanged);
}

void ProxyUtils::setProxyPassword(const QString &password)
{
    assign(this, m_password, password, &ProxyUtils::proxyPasswordChanged);
}

void ProxyUtils::setProxyPac(const QString &pac)
{
    assign(this, m_pac, pac, &ProxyUtils::proxyPacChanged);
}

QString ProxyUtils::proxyTypeStr() const
{
    switch (m_type) {
    case HttpProxy:
    case Socks5Proxy:
        return QStringLiteral("Setup proxy manually");
    case UnknownProxy:
        return QString();
    default:
        return QStringLiteral("No Proxy");
    }
}

QString ProxyUtils::proxyState() const
{
    switch (m_type) {
    case HttpProxy:
    case Socks5Proxy:
        return m_manualStr;
    case UnknownProxy:
        return m_unknownStr;
    default:
        return m_noneStr;
    }
}

// Measured against the last configuration that passed, not against the preferences: after a
// fallback the two can differ.
bool ProxyUtils::modifiedSettings() const
{
    return configuration() != m_lastValidConfiguration;
}

kuoxy::Configuration ProxyUtils::configuration() const
{
    return kuoxy::Configuration(kuoxy::Configuration::ProxyType(m_type), m_ip, m_port, m_user, m_password, m_pac);
}

void ProxyUtils::applyProxySettings(bool _notifyConfigured)
{
    _apply(_notifyConfigured, false);
}

void ProxyUtils::_apply(bool notify, bool fallback)
{
    qDebug() << "void corvane::ProxyUtils::applyProxySettings(bool)";
    // Both flags come first because setProxy can end the attempt before it returns, and the result
    // handler reads them.
    m_notifyConfigured = notify;
    m_applyingFallback = fallback;
    m_checker->setProxy(configuration());
}

void ProxyUtils::restoreProxySettings()
{
    // Fills the fields only: neither the proxy in use nor the last valid configuration changes.
    _takeFields(kuoxy::Configuration(kuoxy::Configuration::ProxyType(configuredProxyType()), configuredProxyIP(),
                                     configuredProxyPort(), configuredProxyUser(), configuredProxyPassword(),
                                     configuredProxyPAC()));
}

void ProxyUtils::_takeFields(const kuoxy::Configuration &configuration)
{
    setProxyType(ProxyType(configuration.type()));
    setProxyIp(configuration.ip());
    setProxyPort(configuration.port());
    setProxyUser(configuration.user());
    setProxyPassword(configuration.password());
    setProxyPac(configuration.pac());
}

bool ProxyUtils::usingProxy() const
{
    // Asks for the process-wide Qt proxy, not the edited or stored type, so unapplied edits do not
    // count.
    return QNetworkProxy::applicationProxy().type() != QNetworkProxy::NoProxy;
}

ProxyUtils::ProxyType ProxyUtils::configuredProxyType() const
{
    return ProxyType(SettingsManager::instance()->proxyType());
}

QString ProxyUtils::configuredProxyIP() const
{
    return SettingsManager::instance()->proxyIp();
}

QString ProxyUtils::configuredProxyPort() const
{
    return SettingsManager::instance()->proxyPort();
}

QString ProxyUtils::configuredProxyUser() const
{
    return SettingsManager::instance()->proxyUser();
}

QString ProxyUtils::configuredProxyPassword() const
{
    return SettingsManager::instance()->proxyPassword();
}

QString ProxyUtils::configuredProxyPAC() const
{
    return SettingsManager::instance()->proxyPAC();
}

void ProxyUtils::onAttemptEnded(quint64 attempt, kuoxy::Proxy::Result result)
{
    // A check still running when the user applied again (or a fallback replaced it) ends
    // later: it must neither undo the newer configuration nor reach the page.
    if (attempt != m_checker->attempt()) {
        qDebug() << "Result of a replaced attempt ignored:"
                 << QMetaEnum::fromType<kuoxy::Proxy::Result>().valueToKey(result);
        return;
    }
    onProxyConfigured(result);
}

// Say A last passed and the user applies B. If B fails, the fields go back to A and A is applied
// without an announcement; if A fails too, it equals the last valid configuration, whose type
// becomes NoProxy, and the third attempt is a direct one.
void ProxyUtils::onProxyConfigured(const kuoxy::Proxy::Result &result)
{
    qDebug() << "void corvane::ProxyUtils::onProxyConfigured(const kuoxy::Proxy::Result &)";
    qDebug() << "Result:" << QMetaEnum::fromType<kuoxy::Proxy::Result>().valueToKey(result);
    const bool fallback = m_applyingFallback;
    m_applyingFallback = false;
    if (result == kuoxy::Proxy::Ok) {
        _saveLastValidConfiguration();
        _cleanProxySettings();
        if (!fallback)
            _storeProxySettings();
        // Also done when a fallback passes, so WebRTC follows the configuration now in use even
        // when the preferences keep another.
        _updateRadovConfiguration();
        // Credentials refused by the previous proxy say nothing about this one.
        NetworkAccessManagerFactory::instance()->resetProxyAuthentication();
    } else {
        // The last valid configuration itself failed: fall back to a direct connection.
        if (_sameConfiguration())
            m_lastValidConfiguration.setType(kuoxy::Configuration::NoProxy);
        _restoreLastValidConfiguration();
    }
    // Tested before the fallback starts below, as _apply overwrites this flag and may bring in the
    // next result before it returns.
    if (m_notifyConfigured) {
        ProxyResult announced = ProxyResult(result);
        if (result == kuoxy::Proxy::ProxyAuthenticationRequired && !configuredProxyUser().isEmpty()
            && !configuredProxyPassword().isEmpty())
            announced = ProxyAuthenticationIncorrect;
        Q_EMIT proxyConfigured(announced);
    }
    if (result != kuoxy::Proxy::Ok)
        _apply(false, true);
}

void ProxyUtils::_saveLastValidConfiguration()
{
    m_lastValidConfiguration = configuration();
    // The baseline moved although no field did, so the field signals alone would miss this change
    // of modifiedSettings.
    Q_EMIT modifiedSettingsChanged();
}

void ProxyUtils::_restoreLastValidConfiguration()
{
    _takeFields(m_lastValidConfiguration);
}

bool ProxyUtils::_sameConfiguration() const
{
    return configuration() == m_lastValidConfiguration;
}

// Clears what the type does not use: HTTP and SOCKS5 keep everything, UnknownProxy loses address
// and port but keeps the credentials, NoProxy loses both. The PAC address stays in every case.
void ProxyUtils::_cleanProxySettings()
{
    if (m_type == HttpProxy || m_type == Socks5Proxy)
        return;
    setProxyIp(QString());
    setProxyPort(QString());
    if (m_type == NoProxy) {
        setProxyUser(QString());
        setProxyPassword(QString());
    }
}

void ProxyUtils::_storeProxySettings()
{
    SettingsManager *settings = SettingsManager::instance();
    settings->setProxyType(m_type);
    settings->setProxyIp(m_ip);
    settings->setProxyPort(m_port);
    settings->setProxyUser(m_user);
    settings->setProxyPassword(m_password);
    settings->setProxyPAC(m_pac);
}

// Stores without a check and leaves the last valid configuration alone.
void ProxyUtils::_saveProxySettings()
{
    _cleanProxySettings();
    _storeProxySettings();
}

radov::ProxyConfig::ProxyType ProxyUtils::_rtcProxy(ProxyType type)
{
    switch (type) {
    case HttpProxy:
        return radov::ProxyConfig::HTTPS;
    case Socks5Proxy:
        return radov::ProxyConfig::SOCKS5;
    default:
        return radov::ProxyConfig::NONE;
    }
}

void ProxyUtils::_updateRadovConfiguration()
{
    radov::ProxyConfig config;
    config.setType(_rtcProxy(m_type));
    config.setIp(m_ip);
    bool ok = false;
    const int port = m_port.toInt(&ok, 10);
    // Text that is no decimal number becomes port 0, as does the empty port left by cleaning:
    // "3128" gives 3128, "31a" gives 0.
    config.setPort(ok ? port : 0);
    config.setUsername(m_user);
    config.setPassword(m_password);
    config.setAutoConfigURL(m_pac);
    radov::Proxy::instance()->setConfig(config);
}

} // namespace corvane
