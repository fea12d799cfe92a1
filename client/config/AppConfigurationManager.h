#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

namespace corvane {

class AppDataInterface;

// The build and the machine: every getter reads one source ("config.json" in the
// assets folder, or the machine settings store) under one fixed key and falls back to
// a compiled default.
class AppConfigurationManager : public QObject
{
    Q_OBJECT

public:
    static const QString ASSET_CONFIG_JSON;
    static const QString ASSET_FEATURE_FLAG_JSON;

    static AppConfigurationManager *instance();

    explicit AppConfigurationManager(QObject *parent = nullptr);
    ~AppConfigurationManager() override;

    bool loadConfigFile();
    // Opens the machine settings store; needs Globals' store file name and key first.
    void loadSettingsFile();

    QString readConfigForKey(const QString &key, const QVariant &defaultValue) const;
    QString readSettingForKey(const QString &key, const QString &defaultValue) const;
    bool writeSettingForKey(const QString &key, const QVariant &value);

    // Invokable from QML, in this order.
    Q_INVOKABLE QString appId() const;
    Q_INVOKABLE QString appName() const;
    Q_INVOKABLE QString organization() const;
    Q_INVOKABLE QString domain() const;
    Q_INVOKABLE QString privacyUrl() const;
    Q_INVOKABLE QString support() const;
    Q_INVOKABLE QString joinvelmoraUrl() const;
    Q_INVOKABLE QString branding() const;
    Q_INVOKABLE QString environment() const;
    Q_INVOKABLE QString releaseFlavour() const;
    Q_INVOKABLE QString releaseChannel() const;
    Q_INVOKABLE bool isStandalone() const;
    Q_INVOKABLE bool isVanilla() const;
    Q_INVOKABLE bool isMardell() const;
    Q_INVOKABLE bool isQuorral() const;
    Q_INVOKABLE bool isDaveno() const;
    Q_INVOKABLE bool isHollin() const;
    Q_INVOKABLE QString version() const;
    Q_INVOKABLE qint32 build() const;
    Q_INVOKABLE qint32 code() const;
    Q_INVOKABLE QString hostname() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString voucher() const;
    Q_INVOKABLE bool voIPSupported() const;

    QMap<QString, QString> extraLanguages() const;

    QString xmppHost() const;
    // 0 when the stored text is not a port number (0 to 65535).
    quint16 xmppPort() const;
    QString xmppNode() const;
    QString xmppDomain() const;
    QString xmppPasswd() const;
    QString xmppResource() const;
    QString restHost() const;
    QString restVersion() const;
    QString restUpdateHost() const;
    QString restAuthHost() const;
    QString restStunTurnHost() const;
    QString apCheckUrl() const;
    QString stunUrl() const;
    QString stunturnClientCategory() const;
    QString stunturnSharedKey() const;
    // The cloud member registry's origin and the key that signs its requests.
    QString restDiscoveryHost() const;
    QString discoverySharedKey() const;
    // Base64 of the HMAC-SHA-512 key of the sign-in service's user token.
    QString userTokenSignatureKey() const;
    QString serviceRegisterType() const;
    QString serviceDomain() const;
    QString fullScreenDefaultMode() const;
    QString manufacturer() const;

    bool setSerialNumber(const QString &value);
    bool setXmppPasswd(const QString &value);
    bool setXmppNode(const QString &value);
    bool setXmppResource(const QString &value);

    QString netCheckUrl() const;
    qint32 netCheckTimeout() const;
    QString featureFlagFile() const;

private:
    AppDataInterface *m_store = nullptr;
    QJsonObject m_configuration;
};

} // namespace corvane
