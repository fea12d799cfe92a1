#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QSettings;

namespace corvane {

// The user's preferences, in the platform's native settings store under the
// application's organisation and application names. Every value is read once into a
// cache; getters answer from it and every setter writes through and synchronises at
// once. The name, the user token and the proxy password are stored enciphered under
// the device serial of the machine store.
class SettingsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool fileSharing READ fileSharing WRITE setFileSharing NOTIFY fileSharingChanged)
    Q_PROPERTY(bool cloudConnection READ cloudConnection WRITE setCloudConnection NOTIFY cloudConnectionChanged)
    Q_PROPERTY(bool localmeeting READ localmeeting WRITE setLocalmeeting NOTIFY localmeetingChanged)
    Q_PROPERTY(bool airplay READ airplay WRITE setAirplay NOTIFY airplayChanged)
    Q_PROPERTY(bool pin READ pin WRITE setPin NOTIFY pinChanged)
    Q_PROPERTY(QString background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QString playoutDevice READ playoutDevice WRITE setPlayoutDevice NOTIFY playoutDeviceChanged)
    Q_PROPERTY(QString recordingDevice READ recordingDevice WRITE setRecordingDevice NOTIFY recordingDeviceChanged)
    Q_PROPERTY(QString cameraDevice READ cameraDevice WRITE setCameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(bool muteLocalAudio READ muteLocalAudio WRITE setMuteLocalAudio NOTIFY muteLocalAudioChanged)
    Q_PROPERTY(bool highFrameRate READ highFrameRate WRITE setHighFrameRate NOTIFY highFrameRateChanged)
    Q_PROPERTY(bool enableTouchback READ enableTouchback WRITE setEnableTouchback NOTIFY enableTouchbackChanged)
    Q_PROPERTY(int proxyType READ proxyType WRITE setProxyType NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyIp READ proxyIp WRITE setProxyIp NOTIFY proxyIpChanged)
    Q_PROPERTY(QString proxyPort READ proxyPort WRITE setProxyPort NOTIFY proxyPortChanged)
    Q_PROPERTY(QString proxyUser READ proxyUser WRITE setProxyUser NOTIFY proxyUserChanged)
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY proxyPasswordChanged)
    Q_PROPERTY(QString proxyPAC READ proxyPAC WRITE setProxyPAC NOTIFY proxyPACChanged)
    Q_PROPERTY(ScreenMaxSize screenMaxSize READ screenMaxSize WRITE setScreenMaxSize NOTIFY screenMaxSizeChanged)
    Q_PROPERTY(bool askResolution READ askResolution WRITE setAskResolution NOTIFY askResolutionChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE setFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(QString userToken READ userToken WRITE setUserToken NOTIFY userTokenChanged)

public:
    // Stored as its number; a fixed type keeps any stored number a valid value.
    enum ScreenMaxSize : int { K720p = 0, K1080p = 1 };
    Q_ENUM(ScreenMaxSize)

    static const QString HOSTNAME_SETTING_KEY;
    static const QString FILE_SHARING_SETTING_KEY;
    static const QString CLOUD_CONNECTIONS_SETTING_KEY;
    static const QString LOCAL_CONNECTION_KEY;
    static const QString MIRRORING_SETTING_KEY;
    static const QString ENABLE_PIN_SETTING_KEY;
    static const QString CURRENT_BACKGROUND_KEY;
    static const QString PLAYOUT_DEVICE_KEY;
    static const QString RECORDING_DEVICE_KEY;
    static const QString CAMERA_DEVICE_KEY;
    static const QString MUTE_LOCAL_AUDIO_KEY;
    static const QString HIGHT_FRAME_RATE_KEY;
    static const QString ENABLE_TOUCHBACK_KEY;
    static const QString PROXY_TYPE_KEY;
    static const QString PROXY_IP_KEY;
    static const QString PROXY_PORT_KEY;
    static const QString PROXY_USER_KEY;
    static const QString PROXY_PASSWORD_KEY;
    static const QString PROXY_PAC_KEY;
    static const QString SCREEN_MAX_SIZE_KEY;
    static const QString ASK_RESOLUTION_KEY;
    static const QString FULLSCREEN_SETTING_KEY;
    static const QString USER_TOKEN_KEY;
    static const QString APPLICATION_LANGUAGE_SETTING_KEY;
    static const QString DISCOVERY_ID_SETTING_KEY;

    // The manager of the process; first called once the application carries its names
    // and the machine store is loaded.
    static SettingsManager *instance();

    explicit SettingsManager(QObject *parent = nullptr);

    QString name();
    void setName(const QString &name);
    bool fileSharing() const;
    void setFileSharing(bool fileSharing);
    bool cloudConnection() const;
    void setCloudConnection(bool cloudConnection);
    bool localmeeting() const;
    void setLocalmeeting(bool localmeeting);
    bool airplay() const;
    void setAirplay(bool airplay);
    bool pin() const;
    void setPin(bool pin);
    QString background() const;
    void setBackground(const QString &background);
    QString playoutDevice() const;
    void setPlayoutDevice(const QString &playoutDevice);
    QString recordingDevice() const;
    void setRecordingDevice(const QString &recordingDevice);
    QString cameraDevice() const;
    void setCameraDevice(const QString &cameraDevice);
    // Always false here: the client cannot mute the local audio on this platform. The
    // setter still keeps the stored choice.
    bool muteLocalAudio() const;
    void setMuteLocalAudio(bool muteLocalAudio);
    bool highFrameRate() const;
    void setHighFrameRate(bool highFrameRate);
    bool enableTouchback() const;
    void setEnableTouchback(bool enableTouchback);
    int proxyType() const;
    void setProxyType(int proxyType);
    QString proxyIp() const;
    void setProxyIp(const QString &proxyIp);
    QString proxyPort() const;
    void setProxyPort(const QString &proxyPort);
    QString proxyUser() const;
    void setProxyUser(const QString &proxyUser);
    QString proxyPassword() const;
    void setProxyPassword(const QString &proxyPassword);
    QString proxyPAC() const;
    void setProxyPAC(const QString &proxyPAC);
    ScreenMaxSize screenMaxSize() const;
    void setScreenMaxSize(const ScreenMaxSize &screenMaxSize);
    bool askResolution() const;
    void setAskResolution(bool askResolution);
    bool fullScreen() const;
    void setFullScreen(bool fullScreen);
    QString userToken() const;
    void setUserToken(const QString &userToken);
    QString applicationLanguage() const;
    void setApplicationLanguage(QString applicationLanguage);
    // Made and stored on the first call when the store has none.
    QString discoveryServiceId();
    void setDiscoveryServiceId(const QString &discoveryServiceId);

    // Plain text of an enciphered value; empty when absent or when it does not decipher.
    QString cipheredValue(const QString &key) const;
    void setCipheredValue(const QString &key, const QString &plainText, bool useStdString);

    // Any key, straight from and to the store; the cache is not touched.
    QVariant value(const QString &key, const QVariant &defaultValue) const;
    void setValue(const QString &key, const QVariant &value);

Q_SIGNALS:
    void nameChanged();
    void fileSharingChanged();
    void cloudConnectionChanged();
    void localmeetingChanged();
    void airplayChanged();
    void pinChanged();
    void backgroundChanged();
    void playoutDeviceChanged();
    void recordingDeviceChanged();
    void cameraDeviceChanged();
    void muteLocalAudioChanged();
    void highFrameRateChanged();
    void enableTouchbackChanged();
    void proxyTypeChanged();
    void proxyIpChanged();
    void proxyPortChanged();
    void proxyUserChanged();
    void proxyPasswordChanged();
    void proxyPACChanged();
    void screenMaxSizeChanged();
    void askResolutionChanged();
    void fullScreenChanged();
    void userTokenChanged();
    void applicationLanguageChanged();

private:
    QString readProxyPassword();
    // The setters' step: when value differs from the cached field, the field takes it,
    // the store gets it under key (enciphered, for storeCiphered) and changed is emitted.
    template<typename T>
    void store(T &field, const T &value, const QString &key, void (SettingsManager::*changed)());
    void storeCiphered(QString &field, const QString &value, const QString &key, bool useStdString,
                       void (SettingsManager::*changed)());

    QSettings *m_settings = nullptr;

    QString m_name;
    bool m_fileSharing = false;
    bool m_cloudConnection = true;
    bool m_localmeeting = false;
    bool m_airplay = true;
    bool m_pin = false;
    QString m_background;
    QString m_playoutDevice;
    QString m_recordingDevice;
    QString m_cameraDevice;
    bool m_muteLocalAudio = true;
    bool m_highFrameRate = true;
    bool m_enableTouchback = false;
    qint32 m_proxyType = 0;
    QString m_proxyIp;
    QString m_proxyPort;
    QString m_proxyUser;
    QString m_proxyPassword;
    QString m_proxyPAC;
    qint32 m_screenMaxSize = K1080p;
    bool m_askResolution = true;
    bool m_fullScreen = false;
    QString m_applicationLanguage;
    QString m_userToken;
    QString m_discoveryServiceId;
};

} // namespace corvane
