/*
 * Loads the preferences into memory in the constructor and from then on keeps the cached fields,
 * the QSettings store and the listeners in step. A setter with a change signal hands its field,
 * key and signal to store() or, for the enciphered values, to storeCiphered(); both ignore an
 * unchanged value and otherwise update the field, write, synchronise and emit. The discovery
 * identifier takes a route of its own, because it has no signal and is made on demand. The key
 * constants are built during static initialisation, so instance() must not be called from another
 * source file's static initialisers.
 */
#include "client/config/SettingsManager.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/Cipher.h"

#include <QSettings>
#include <QUuid>

namespace corvane {

// These texts are the names under which existing installations hold their values. Changing one
// leaves the stored value behind, and the setting falls back to its default.
const QString SettingsManager::HOSTNAME_SETTING_KEY = QStringLiteral("hostname");
const QString SettingsManager::FILE_SHARING_SETTING_KEY = QStringLiteral("file-sharing");
const QString SettingsManager::CLOUD_CONNECTIONS_SETTING_KEY = QStringLiteral("cloud-connections");
const QString SettingsManager::LOCAL_CONNECTION_KEY = QStringLiteral("local-connection");
// Backs the airplay field, whatever the text suggests; search for the constant, not the text, to
// find its users.
const QString SettingsManager::MIRRORING_SETTING_KEY = QStringLiteral("ios-miracast-receiver");
const QString SettingsManager::ENABLE_PIN_SETTING_KEY = QStringLiteral("enable-pin");
const QString SettingsManager::CURRENT_BACKGROUND_KEY = QStringLiteral("current-background-url");
const QString SettingsManager::PLAYOUT_DEVICE_KEY = QStringLiteral("playoutDeviceGUID");
const QString SettingsManager::RECORDING_DEVICE_KEY = QStringLiteral("recordingDeviceGUID");
const QString SettingsManager::CAMERA_DEVICE_KEY = QStringLiteral("cameraDeviceGUID");
const QString SettingsManager::MUTE_LOCAL_AUDIO_KEY = QStringLiteral("muteLocalAudio");
const QString SettingsManager::HIGHT_FRAME_RATE_KEY = QStringLiteral("highFrameRate");
const QString SettingsManager::ENABLE_TOUCHBACK_KEY = QStringLiteral("enableTouchback");
const QString SettingsManager::PROXY_TYPE_KEY = QStringLiteral("proxy-type");
const QString SettingsManager::PROXY_IP_KEY = QStringLiteral("proxy-ip");
const QString SettingsManager::PROXY_PORT_KEY = QStringLiteral("proxy-port");
const QString SettingsManager::PROXY_USER_KEY = QStringLiteral("proxy-user");
const QString SettingsManager::PROXY_PASSWORD_KEY = QStringLiteral("proxy-password");
const QString SettingsManager::PROXY_PAC_KEY = QStringLiteral("proxy-pac");
const QString SettingsManager::SCREEN_MAX_SIZE_KEY = QStringLiteral("screenMaxSize");
const QString SettingsManager::ASK_RESOLUTION_KEY = QStringLiteral("askResolution");
const QString SettingsManager::FULLSCREEN_SETTING_KEY = QStringLiteral("fullScreen");
const QString SettingsManager::USER_TOKEN_KEY = QStringLiteral("userToken");
const QString SettingsManager::APPLICATION_LANGUAGE_SETTING_KEY = QStringLiteral("application-language");
const QString SettingsManager::DISCOVERY_ID_SETTING_KEY = QStringLiteral("discoveryServiceId");

namespace {

// Asked for at every use instead of being kept, so enciphering and deciphering follow the serial
// that the configuration holds at that moment.
QString deviceSerial()
{
    return AppConfigurationManager::instance()->serialNumber();
}

} // namespace

SettingsManager *SettingsManager::instance()
{
    // Built by the first call, and only once even if several threads make that call together. The
    // object belongs to this function, so callers must not delete it.
    static SettingsManager manager;
    return &manager;
}

// Fills the fields directly and without signals, since nothing can be connected yet. The defaults
// apply only to absent keys and, apart from full screen, repeat the field initialisers in the
// header, so change both together. A second SettingsManager would have its own cache and would not
// notice what the setters of the first one change.
SettingsManager::SettingsManager(QObject *parent)
    : QObject(parent)
    , m_settings(new QSettings(this))
{
    m_name = cipheredValue(HOSTNAME_SETTING_KEY);
    m_fileSharing = m_settings->value(FILE_SHARING_SETTING_KEY, false).toBool();
    m_cloudConnection = m_settings->value(CLOUD_CONNECTIONS_SETTING_KEY, true).toBool();
    m_localmeeting = m_settings->value(LOCAL_CONNECTION_KEY, false).toBool();
    m_airplay = m_settings->value(MIRRORING_SETTING_KEY, true).toBool();
    m_pin = m_settings->value(ENABLE_PIN_SETTING_KEY, false).toBool();
    m_background = m_settings->value(CURRENT_BACKGROUND_KEY, QString()).toString();
    m_playoutDevice = m_settings->value(PLAYOUT_DEVICE_KEY, QString()).toString();
    m_recordingDevice = m_settings->value(RECORDING_DEVICE_KEY, QString()).toString();
    m_cameraDevice = m_settings->value(CAMERA_DEVICE_KEY, QString()).toString();
    m_muteLocalAudio = m_settings->value(MUTE_LOCAL_AUDIO_KEY, true).toBool();
    m_highFrameRate = m_settings->value(HIGHT_FRAME_RATE_KEY, true).toBool();
    m_enableTouchback = m_settings->value(ENABLE_TOUCHBACK_KEY, false).toBool();
    m_proxyType = m_settings->value(PROXY_TYPE_KEY, 0).toInt();
    m_proxyIp = m_settings->value(PROXY_IP_KEY, QString()).toString();
    m_proxyPort = m_settings->value(PROXY_PORT_KEY, QString()).toString();
    m_proxyUser = m_settings->value(PROXY_USER_KEY, QString()).toString();
    // Not a plain read: this can also write to the store, so m_settings must already exist.
    m_proxyPassword = readProxyPassword();
    m_proxyPAC = m_settings->value(PROXY_PAC_KEY, QString()).toString();
    // An absent key gives 1, which is K1080p. A stored number is taken without a range check.
    m_screenMaxSize = m_settings->value(SCREEN_MAX_SIZE_KEY, int(K1080p)).toInt();
    m_askResolution = m_settings->value(ASK_RESOLUTION_KEY, true).toBool();
    // The default comes from the configuration and is not written back. Until the user changes the
    // setting, a new configuration default therefore takes effect at the next start.
    m_fullScreen = m_settings
                       ->value(FULLSCREEN_SETTING_KEY, AppConfigurationManager::instance()->fullScreenDefaultMode())
                       .toBool();
    m_applicationLanguage = m_settings->value(APPLICATION_LANGUAGE_SETTING_KEY, QString()).toString();
    m_userToken = cipheredValue(USER_TOKEN_KEY);
    m_discoveryServiceId = m_settings->value(DISCOVERY_ID_SETTING_KEY, QString()).toString();
}

// Returns the password for the constructor to cache, instead of calling setProxyPassword, which
// would emit a signal in the middle of loading. Once a clear text has been rewritten in enciphered
// form, later starts take the hasTextForm branch.
QString SettingsManager::readProxyPassword()
{
    const QString stored = m_settings->value(PROXY_PASSWORD_KEY, QString()).toString();
    // Absent and empty values stop here, so that no enciphered empty text is written for a user
    // who has no proxy password.
    if (stored.isEmpty())
        return QString();
    // A text of the Cipher's form that does not decipher was enciphered under another
    // serial; any other text was kept in the clear by an older client: take it as it
    // is and encipher it from now on.
    if (Cipher::hasTextForm(stored))
        return cipheredValue(PROXY_PASSWORD_KEY);
    setCipheredValue(PROXY_PASSWORD_KEY, stored, false);
    return stored;
}

// Reads the store and not the cached field. After a direct setCipheredValue the new text is
// visible here at once, while name(), userToken() and proxyPassword() still give the cached one.
QString SettingsManager::cipheredValue(const QString &key) const
{
    const QString stored = m_settings->value(key, QString()).toString();
    Cipher cipher;
    return cipher.decryptWithKey(stored, deviceSerial());
}

void SettingsManager::setCipheredValue(const QString &key, const QString &plainText, bool useStdString)
{
    // A new Cipher per value: every write gets its own random IV.
    Cipher cipher;
    m_settings->setValue(key, cipher.encryptWithKey(plainText, deviceSerial(), useStdString));
    // QSettings on its own may delay the write; synchronising now keeps the value from being lost
    // if the process ends abruptly soon afterwards.
    m_settings->sync();
}

QVariant SettingsManager::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

// The write half of store(). Called directly with the key of a cached setting, it leaves the
// getter on the old value until the next start and emits nothing: after setValue(PROXY_IP_KEY,
// ...), proxyIp() is unchanged. Use the setter for such keys.
void SettingsManager::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
}

// T is deduced from both field and value, so the two must have exactly the same type. The template
// can be defined here because it is private and used only in this source file. The comparison is
// with the cache, not the store: with no stored value highFrameRate is true by default, so
// setHighFrameRate(true) writes nothing and the key stays absent.
template<typename T>
void SettingsManager::store(T &field, const T &value, const QString &key, void (SettingsManager::*changed)())
{
    if (value == field)
        return;
    field = value;
    setValue(key, value);
    // Emitted last, so that a receiver calling the getter or reading the store already finds the
    // new value.
    Q_EMIT(this->*changed)();
}

// Compares plain texts. Comparing enciphered ones would never show equality, since each write gets
// its own random IV, and every call would then write and emit. The field keeps the plain text;
// only the store gets the enciphered form.
void SettingsManager::storeCiphered(QString &field, const QString &value, const QString &key, bool useStdString,
                                    void (SettingsManager::*changed)())
{
    if (value == field)
        return;
    field = value;
    setCipheredValue(key, value, useStdString);
    Q_EMIT(this->*changed)();
}

QString SettingsManager::name()
{
    return m_name;
}

void SettingsManager::setName(const QString &name)
{
    // The one setter that passes true for useStdString; the flag goes to the Cipher unchanged.
    storeCiphered(m_name, name, HOSTNAME_SETTING_KEY, true, &SettingsManager::nameChanged);
}

bool SettingsManager::fileSharing() const
{
    return m_fileSharing;
}

void SettingsManager::setFileSharing(bool fileSharing)
{
    store(m_fileSharing, fileSharing, FILE_SHARING_SETTING_KEY, &SettingsManager::fileSharingChanged);
}

bool SettingsManager::cloudConnection() const
{
    return m_cloudConnection;
}

void SettingsManager::setCloudConnection(bool cloudConnection)
{
    store(m_cloudConnection, cloudConnection, CLOUD_CONNECTIONS_SETTING_KEY, &SettingsManager::cloudConnectionChanged);
}

bool SettingsManager::localmeeting() const
{
    return m_localmeeting;
}

void SettingsManager::setLocalmeeting(bool localmeeting)
{
    store(m_localmeeting, localmeeting, LOCAL_CONNECTION_KEY, &SettingsManager::localmeetingChanged);
}

bool SettingsManager::airplay() const
{
    return m_airplay;
}

void SettingsManager::setAirplay(bool airplay)
{
    store(m_airplay, airplay, MIRRORING_SETTING_KEY, &SettingsManager::airplayChanged);
}

bool SettingsManager::pin() const
{
    return m_pin;
}

// Stores only an on/off choice. The PIN itself is kept by SettingsLockController, and nothing here
// passes the flag on to it.
void SettingsManager::setPin(bool pin)
{
    store(m_pin, pin, ENABLE_PIN_SETTING_KEY, &SettingsManager::pinChanged);
}

QString SettingsManager::background() const
{
    return m_background;
}

void SettingsManager::setBackground(const QString &background)
{
    store(m_background, background, CURRENT_BACKGROUND_KEY, &SettingsManager::backgroundChanged);
}

QString SettingsManager::playoutDevice() const
{
    return m_playoutDevice;
}

// The device is kept as the text given, with no check that it is present, so users of the three
// device settings must cope with an empty or unknown one.
void SettingsManager::setPlayoutDevice(const QString &playoutDevice)
{
    store(m_playoutDevice, playoutDevice, PLAYOUT_DEVICE_KEY, &SettingsManager::playoutDeviceChanged);
}

QString SettingsManager::recordingDevice() const
{
    return m_recordingDevice;
}

void SettingsManager::setRecordingDevice(const QString &recordingDevice)
{
    store(m_recordingDevice, recordingDevice, RECORDING_DEVICE_KEY, &SettingsManager::recordingDeviceChanged);
}

QString SettingsManager::cameraDevice() const
{
    return m_cameraDevice;
}

void SettingsManager::setCameraDevice(const QString &cameraDevice)
{
    store(m_cameraDevice, cameraDevice, CAMERA_DEVICE_KEY, &SettingsManager::cameraDeviceChanged);
}

bool SettingsManager::muteLocalAudio() const
{
    return false;
}

void SettingsManager::setMuteLocalAudio(bool muteLocalAudio)
{
    // Compared with the field, not with the getter's fixed answer. With nothing stored the field
    // is true, so setting true does nothing, while setting false writes it and emits.
    store(m_muteLocalAudio, muteLocalAudio, MUTE_LOCAL_AUDIO_KEY, &SettingsManager::muteLocalAudioChanged);
}

bool SettingsManager::highFrameRate() const
{
    return m_highFrameRate;
}

void SettingsManager::setHighFrameRate(bool highFrameRate)
{
    store(m_highFrameRate, highFrameRate, HIGHT_FRAME_RATE_KEY, &SettingsManager::highFrameRateChanged);
}

bool SettingsManager::enableTouchback() const
{
    return m_enableTouchback;
}

void SettingsManager::setEnableTouchback(bool enableTouchback)
{
    store(m_enableTouchback, enableTouchback, ENABLE_TOUCHBACK_KEY, &SettingsManager::enableTouchbackChanged);
}

int SettingsManager::proxyType() const
{
    return m_proxyType;
}

// Each part of the proxy is stored and announced separately. A caller that changes type, address
// and port causes three signals, and a receiver of the first still reads the old address and port.
void SettingsManager::setProxyType(int proxyType)
{
    store(m_proxyType, proxyType, PROXY_TYPE_KEY, &SettingsManager::proxyTypeChanged);
}

QString SettingsManager::proxyIp() const
{
    return m_proxyIp;
}

void SettingsManager::setProxyIp(const QString &proxyIp)
{
    store(m_proxyIp, proxyIp, PROXY_IP_KEY, &SettingsManager::proxyIpChanged);
}

QString SettingsManager::proxyPort() const
{
    return m_proxyPort;
}

// The port is text, with empty meaning that none was stored; neither digits nor range are checked
// here.
void SettingsManager::setProxyPort(const QString &proxyPort)
{
    store(m_proxyPort, proxyPort, PROXY_PORT_KEY, &SettingsManager::proxyPortChanged);
}

QString SettingsManager::proxyUser() const
{
    return m_proxyUser;
}

void SettingsManager::setProxyUser(const QString &proxyUser)
{
    store(m_proxyUser, proxyUser, PROXY_USER_KEY, &SettingsManager::proxyUserChanged);
}

QString SettingsManager::proxyPassword() const
{
    return m_proxyPassword;
}

void SettingsManager::setProxyPassword(const QString &proxyPassword)
{
    // Takes plain text; the enciphered form never reaches the field or the callers of
    // proxyPassword().
    storeCiphered(m_proxyPassword, proxyPassword, PROXY_PASSWORD_KEY, false, &SettingsManager::proxyPasswordChanged);
}

QString SettingsManager::proxyPAC() const
{
    return m_proxyPAC;
}

void SettingsManager::setProxyPAC(const QString &proxyPAC)
{
    store(m_proxyPAC, proxyPAC, PROXY_PAC_KEY, &SettingsManager::proxyPACChanged);
}

SettingsManager::ScreenMaxSize SettingsManager::screenMaxSize() const
{
    // No check is made, so a stored 7 comes out as a ScreenMaxSize that is neither K720p nor
    // K1080p. A switch over the result needs a default branch.
    return static_cast<ScreenMaxSize>(m_screenMaxSize);
}

void SettingsManager::setScreenMaxSize(const ScreenMaxSize &screenMaxSize)
{
    // The cast gives value the type of the qint32 field; with the enum itself T could not be
    // deduced.
    store(m_screenMaxSize, qint32(screenMaxSize), SCREEN_MAX_SIZE_KEY, &SettingsManager::screenMaxSizeChanged);
}

bool SettingsManager::askResolution() const
{
    return m_askResolution;
}

void SettingsManager::setAskResolution(bool askResolution)
{
    store(m_askResolution, askResolution, ASK_RESOLUTION_KEY, &SettingsManager::askResolutionChanged);
}

bool SettingsManager::fullScreen() const
{
    return m_fullScreen;
}

void SettingsManager::setFullScreen(bool fullScreen)
{
    store(m_fullScreen, fullScreen, FULLSCREEN_SETTING_KEY, &SettingsManager::fullScreenChanged);
}

QString SettingsManager::userToken() const
{
    return m_userToken;
}

void SettingsManager::setUserToken(const QString &userToken)
{
    // Goes through the enciphered route, so value(USER_TOKEN_KEY, ...) gives the enciphered text
    // and not the token.
    storeCiphered(m_userToken, userToken, USER_TOKEN_KEY, false, &SettingsManager::userTokenChanged);
}

QString SettingsManager::applicationLanguage() const
{
    return m_applicationLanguage;
}

// Announces the change although the language is not a Q_PROPERTY, so a listener has to connect to
// applicationLanguageChanged itself.
void SettingsManager::setApplicationLanguage(QString applicationLanguage)
{
    store(m_applicationLanguage, applicationLanguage, APPLICATION_LANGUAGE_SETTING_KEY, &SettingsManager::applicationLanguageChanged);
}

QString SettingsManager::discoveryServiceId()
{
    // Goes through the setter so that the new identifier is cached and stored together; later
    // calls and later starts then return the same one. It is a UUID of 36 characters, hyphens
    // included.
    if (m_discoveryServiceId.isEmpty())
        setDiscoveryServiceId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    return m_discoveryServiceId;
}

// Does by hand what store() does, because there is no signal to emit. Setting an empty text
// discards the identifier, and the next discoveryServiceId() makes a new one.
void SettingsManager::setDiscoveryServiceId(const QString &discoveryServiceId)
{
    if (discoveryServiceId == m_discoveryServiceId)
        return;
    m_discoveryServiceId = discoveryServiceId;
    setValue(DISCOVERY_ID_SETTING_KEY, discoveryServiceId);
}

} // namespace corvane
