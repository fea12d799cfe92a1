/*
 * Answers each question about the build or the machine by passing a fixed key and a default to one
 * of two readers, one for the parsed config.json and one for the machine settings store. The JSON
 * is read at construction, but the store exists only after loadSettingsFile() has run, so until
 * then the store getters return their defaults and writes are refused. Branding and flavour tests,
 * the environment name and the numeric getters are worked out from those texts at every call, so
 * nothing derived can go stale. A few getters are constants that neither source can override.
 */
#include "client/config/AppConfigurationManager.h"

#include "client/config/AppData.h"
#include "client/config/ConfigDefaults.h"
#include "client/config/UtilsLinux.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>

namespace corvane {

// Both names are relative to the "assets" resource folder and are joined to its path where they
// are used.
const QString AppConfigurationManager::ASSET_CONFIG_JSON = QStringLiteral("config.json");
const QString AppConfigurationManager::ASSET_FEATURE_FLAG_JSON = QStringLiteral("featureFlags.json");

namespace {

// Compiled defaults. Hosts that belong to the maker or its services use reserved
// example domains: an installation names its real ones in its store or config.json.
const QString kDefaultXmppHost = QStringLiteral("xmpp.velmora.example");

enum class Lookup { Found, Missing, NotString };

// Walks a "/"-separated key through nested objects. Empty parts are kept, so "a//b"
// matches nothing.
Lookup walk(const QJsonObject &configuration, const QString &key, QJsonValue *found)
{
    // The walk starts with the whole document as the current value and goes one level down per
    // name. For "app/appId" it first becomes the "app" object, then that object's "appId" value.
    QJsonValue value(configuration);
    for (const QString &name : key.split(QLatin1Char('/'))) {
        // The object test comes first because a name can only be looked up in an object: if "app"
        // held a text, "app/appId" would be Missing. On this return *found is left untouched.
        if (!value.isObject() || !value.toObject().contains(name))
            return Lookup::Missing;
        value = value.toObject().value(name);
    }
    *found = value;
    // Found says only that the key exists. The value may be of any JSON type, null included, so
    // callers check the type themselves.
    return Lookup::Found;
}

// Text that is not a decimal number, is empty or does not fit 32 bits gives 0, so "3000000000" and
// "abc" both give 0 and cannot be told from a stored "0".
qint32 toInt32(const QString &text)
{
    bool ok = false;
    const qint32 number = text.toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

// The one shared object is built on the first call, which is also when config.json is read. It is
// a static local, so callers must not delete the pointer.
AppConfigurationManager *AppConfigurationManager::instance()
{
    static AppConfigurationManager manager;
    return &manager;
}

AppConfigurationManager::AppConfigurationManager(QObject *parent)
    : QObject(parent)
{
    // The result is not checked: without a usable config.json the object still works, and each
    // config getter falls back to its default.
    loadConfigFile();
}

AppConfigurationManager::~AppConfigurationManager()
{
    // Deleting through the interface is right because its destructor is virtual, and a store that
    // was never loaded is a null pointer, for which delete does nothing.
    delete m_store;
}

// Replaces the configuration only after the file has been opened and parsed into an object. On
// failure it returns false and the values loaded earlier, if there are any, stay in force.
bool AppConfigurationManager::loadConfigFile()
{
    QFile file(UtilsLinux::getResourcePath(QStringLiteral("assets")) + QLatin1Char('/') + ASSET_CONFIG_JSON);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[Config file] Couldn't open json file for reading:" << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // A document that fails to parse is null and so not an object; a valid one whose top level is
    // an array is refused here too, since keys are looked up by name.
    if (!document.isObject()) {
        qWarning() << "[Config file] File content is not a valid JSON object.";
        return false;
    }
    m_configuration = document.object();
    qDebug() << "[Config file] File is read";
    return true;
}

void AppConfigurationManager::loadSettingsFile()
{
    // Creating the store already opens the settings file and fills in a missing host name, node,
    // resource and password. The old store is deleted only once the new one exists, so a repeated
    // call reloads the store.
    AppDataInterface *store = AppDataFactory::CreateAppData();
    delete m_store;
    m_store = store;
}

// The default stands in for a key that is absent and for a value that is not a text. A number
// written without quotes, such as "buildNumber": 5, therefore yields the default, while an empty
// text counts as a value and is returned.
QString AppConfigurationManager::readConfigForKey(const QString &key, const QVariant &defaultValue) const
{
    QJsonValue value;
    if (walk(m_configuration, key, &value) == Lookup::Missing) {
        qWarning() << "[Config file] Error reading configuration file, value not there";
        return defaultValue.toString();
    }
    if (!value.isString()) {
        qWarning() << "[Config file] Error reading configuration file, value is not a string";
        return defaultValue.toString();
    }
    return value.toString();
}

QString AppConfigurationManager::readSettingForKey(const QString &key, const QString &defaultValue) const
{
    // The store stays null until loadSettingsFile() is called, so a getter used too early gives
    // its compiled default with only a warning to show for it.
    if (!m_store) {
        qWarning() << "[Settings file] Error reading setting value, file not initialized";
        return defaultValue;
    }
    return m_store->ReadData(key, defaultValue);
}

// True means the store has synchronised the value to its file. False covers a store not yet loaded
// as well as one that refuses the write, for example because its existing file could not be read.
bool AppConfigurationManager::writeSettingForKey(const QString &key, const QVariant &value)
{
    if (!m_store) {
        qWarning() << "[Settings file] Error writing setting value, file not initialized";
        return false;
    }
    return m_store->WriteData(key, value);
}

QString AppConfigurationManager::appId() const
{
    return readConfigForKey(QStringLiteral("app/appId"), QStringLiteral("6f3c2a1e-9b4d-4e7a-8c15-2d0f7b9e4a63"));
}

QString AppConfigurationManager::appName() const
{
    return readConfigForKey(QStringLiteral("app/appName"), QStringLiteral("OrvantaApp"));
}

QString AppConfigurationManager::organization() const
{
    return readConfigForKey(QStringLiteral("app/organization"), QStringLiteral("OrvantaTechnologiesLtd"));
}

QString AppConfigurationManager::domain() const
{
    return readConfigForKey(QStringLiteral("app/domain"), QStringLiteral("orvanta.example"));
}

QString AppConfigurationManager::privacyUrl() const
{
    return readConfigForKey(QStringLiteral("app/privacy"), QStringLiteral("https://www.orvanta.example/privacy-policy"));
}

QString AppConfigurationManager::support() const
{
    return readConfigForKey(QStringLiteral("app/support"), QStringLiteral("https://support.orvanta.example"));
}

QString AppConfigurationManager::joinvelmoraUrl() const
{
    return readConfigForKey(QStringLiteral("app/joinPage"), QStringLiteral("orvanta.example/join"));
}

QString AppConfigurationManager::branding() const
{
    return readConfigForKey(QStringLiteral("app/flavour"), QStringLiteral("Velmora"));
}

// Derived from the XMPP host in the store, not from config.json. A host such as
// "xmpp-stg.velmora.example" gives "Staging"; the compiled default has no marker and gives an
// empty text.
QString AppConfigurationManager::environment() const
{
    const QString host = xmppHost();
    if (host.isEmpty())
        return QString();
    // The markers are case-sensitive and tried in order, so a host with both "-devel" and "-stg"
    // counts as Development.
    if (host.contains(QLatin1String("-devel")))
        return QStringLiteral("Development");
    if (host.contains(QLatin1String("-stg")))
        return QStringLiteral("Staging");
    if (host.contains(QLatin1String("-eap")))
        return QStringLiteral("EAP");
    if (host.contains(QLatin1String("-hotfix")))
        return QStringLiteral("Hotfix");
    return QString();
}

QString AppConfigurationManager::releaseFlavour() const
{
    return readConfigForKey(QStringLiteral("app/release"), QStringLiteral("vanilla"));
}

QString AppConfigurationManager::releaseChannel() const
{
    return readConfigForKey(QStringLiteral("app/channel"), QStringLiteral("alpha"));
}

bool AppConfigurationManager::isStandalone() const
{
    return releaseFlavour() == QLatin1String("standalone");
}

// True for each flavour but "quorral", so a "mardell" or "standalone" build of this branding
// passes as well. With no config.json the defaults "Velmora" and "vanilla" make it true.
bool AppConfigurationManager::isVanilla() const
{
    return branding() == QLatin1String("Velmora") && releaseFlavour() != QLatin1String("quorral");
}

bool AppConfigurationManager::isMardell() const
{
    return branding() == QLatin1String("Velmora") && releaseFlavour() == QLatin1String("mardell");
}

bool AppConfigurationManager::isQuorral() const
{
    return branding() == QLatin1String("Velmora") && releaseFlavour() == QLatin1String("quorral");
}

bool AppConfigurationManager::isDaveno() const
{
    return branding() == QLatin1String("Daveno");
}

bool AppConfigurationManager::isHollin() const
{
    return branding() == QLatin1String("Tarnell");
}

QString AppConfigurationManager::version() const
{
    return readConfigForKey(QStringLiteral("app/versionName"), QStringLiteral("2.45.2"));
}

// The default applies only when the key is absent or not a text; a text that is not a number gives
// 0 instead.
qint32 AppConfigurationManager::build() const
{
    return toInt32(readConfigForKey(QStringLiteral("app/buildNumber"), QStringLiteral("48377")));
}

// Read from the machine store, whereas build() reads config.json, so the two can differ although
// their defaults are equal.
qint32 AppConfigurationManager::code() const
{
    return toInt32(readSettingForKey(QStringLiteral("app/versionCode"), QStringLiteral("48377")));
}

// The store writes the local host name when it is created and finds none, so "localhost" appears
// mainly before the store is loaded or when that write failed.
QString AppConfigurationManager::hostname() const
{
    return readSettingForKey(QStringLiteral("app/hostname"), QStringLiteral("localhost"));
}

QString AppConfigurationManager::serialNumber() const
{
    return readSettingForKey(QStringLiteral("app/serial"), QStringLiteral("R7K2M9Q4T8W3X6Z1P5N0"));
}

QString AppConfigurationManager::voucher() const
{
    return readSettingForKey(QStringLiteral("app/voucher"), QString());
}

bool AppConfigurationManager::voIPSupported() const
{
    // QVariant converts the text "false" to false, so the answer is constant and consults neither
    // source.
    return QVariant(QStringLiteral("false")).toBool();
}

QMap<QString, QString> AppConfigurationManager::extraLanguages() const
{
    QMap<QString, QString> languages;
    QJsonValue value;
    if (walk(m_configuration, QStringLiteral("app/extraLanguages"), &value) == Lookup::Missing) {
        qWarning() << "[Config file] Error reading configuration file, value not there";
        return languages;
    }
    // A value that is not an object converts to an empty one and so gives an empty map. An entry
    // whose value is not a text is kept with an empty string.
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        languages.insert(it.key(), it.value().toString());
    return languages;
}

QString AppConfigurationManager::xmppHost() const
{
    return readSettingForKey(QStringLiteral("xmpp/host"), kDefaultXmppHost);
}

quint16 AppConfigurationManager::xmppPort() const
{
    const qint32 port = toInt32(readSettingForKey(QStringLiteral("xmpp/port"), QStringLiteral("443")));
    // The range is checked before narrowing, because a cast alone would wrap: 65979 would become
    // 443. Here it gives 0, as do negative numbers and text that is not a number.
    return port >= 0 && port <= 65535 ? quint16(port) : 0;
}

QString AppConfigurationManager::xmppNode() const
{
    return readSettingForKey(QStringLiteral("xmpp/node"), defaults::xmppNode);
}

QString AppConfigurationManager::xmppDomain() const
{
    return readSettingForKey(QStringLiteral("xmpp/domain"), kDefaultXmppHost);
}

QString AppConfigurationManager::xmppPasswd() const
{
    return readSettingForKey(QStringLiteral("xmpp/password"), defaults::xmppPassword);
}

// Empty until the store is loaded. The store then fills in a hardware identifier if it has none,
// so an empty result afterwards means that none could be obtained or written.
QString AppConfigurationManager::xmppResource() const
{
    return readSettingForKey(QStringLiteral("xmpp/resource"), QString());
}

QString AppConfigurationManager::restHost() const
{
    return readSettingForKey(QStringLiteral("rest/host"), QStringLiteral("https://api-devel.velmora.example"));
}

QString AppConfigurationManager::restVersion() const
{
    return readSettingForKey(QStringLiteral("rest/version"), QStringLiteral("1.0"));
}

QString AppConfigurationManager::restUpdateHost() const
{
    return readSettingForKey(QStringLiteral("rest/updatehost"), QStringLiteral("https://updates.velmora.example"));
}

QString AppConfigurationManager::restAuthHost() const
{
    return readSettingForKey(QStringLiteral("rest/authhost"), QStringLiteral("https://auth.velmora.example"));
}

QString AppConfigurationManager::restStunTurnHost() const
{
    return readSettingForKey(QStringLiteral("rest/stunturnhost"), QStringLiteral("https://stunturn.velmora.example"));
}

QString AppConfigurationManager::apCheckUrl() const
{
    return readSettingForKey(QStringLiteral("apcheck/url"), QStringLiteral("https://local.velmora.example/info.json"));
}

QString AppConfigurationManager::stunUrl() const
{
    return readSettingForKey(QStringLiteral("stunturn/stunurl"), QStringLiteral("stun:stun.velmora.example:19302"));
}

QString AppConfigurationManager::stunturnClientCategory() const
{
    return readSettingForKey(QStringLiteral("stunturn/clientcategory"), QStringLiteral("velmora"));
}

QString AppConfigurationManager::stunturnSharedKey() const
{
    return readSettingForKey(QStringLiteral("stunturn/sharedkey"), QStringLiteral("7C2E9A40-3B5D-4F18-9E6A-D04B8C1F2A73"));
}

QString AppConfigurationManager::restDiscoveryHost() const
{
    return readSettingForKey(QStringLiteral("rest/discoveryhost"), QStringLiteral("https://discovery.velmora.example"));
}

QString AppConfigurationManager::discoverySharedKey() const
{
    return readSettingForKey(QStringLiteral("discovery/sharedkey"), QStringLiteral("B3E1F6A2-58C4-4D97-A0E3-6F2D91C7B845"));
}

QString AppConfigurationManager::userTokenSignatureKey() const
{
    return readSettingForKey(QStringLiteral("auth/signaturekey"),
                             QStringLiteral("h1mIZvDWZzaAem/EiJ8752tHOLMQPaV/x3OQldW3UiYz21YDlA3C+yJsHuyllPfOPn03Qi0i4Oziu1rv2eo74Q=="));
}

QString AppConfigurationManager::serviceRegisterType() const
{
    return readSettingForKey(QStringLiteral("resolve/registertype"), QStringLiteral("_velmora._tcp"));
}

QString AppConfigurationManager::serviceDomain() const
{
    return readSettingForKey(QStringLiteral("resolve/domain"), QStringLiteral("_local"));
}

// The result is text, so callers must compare it with "true" or "false"; as a non-empty string,
// "false" would count as true in a QML condition.
QString AppConfigurationManager::fullScreenDefaultMode() const
{
    return readSettingForKey(QStringLiteral("app/fullscreenmode"), QStringLiteral("false"));
}

QString AppConfigurationManager::manufacturer() const
{
    return readSettingForKey(QStringLiteral("app/manufacturer"), QString());
}

bool AppConfigurationManager::setSerialNumber(const QString &value)
{
    return writeSettingForKey(QStringLiteral("app/serial"), value);
}

bool AppConfigurationManager::setXmppPasswd(const QString &value)
{
    return writeSettingForKey(QStringLiteral("xmpp/password"), value);
}

bool AppConfigurationManager::setXmppNode(const QString &value)
{
    return writeSettingForKey(QStringLiteral("xmpp/node"), value);
}

// An empty value does not last: the next store to be created treats it as missing and writes the
// hardware identifier again if one is available.
bool AppConfigurationManager::setXmppResource(const QString &value)
{
    return writeSettingForKey(QStringLiteral("xmpp/resource"), value);
}

QString AppConfigurationManager::netCheckUrl() const
{
    return QStringLiteral("https://netcheck.orvanta.example/favicon.ico");
}

qint32 AppConfigurationManager::netCheckTimeout() const
{
    return 15000;
}

// Only builds the path, in the same folder as config.json; whether the file exists is left to the
// caller.
QString AppConfigurationManager::featureFlagFile() const
{
    return UtilsLinux::getResourcePath(QStringLiteral("assets")) + QLatin1Char('/') + ASSET_FEATURE_FLAG_JSON;
}

} // namespace corvane
