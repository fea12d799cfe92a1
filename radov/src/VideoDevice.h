#pragma once

#include "radov/src/Capability.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <string>
#include <utility>

namespace radov {

// One video source the wrapper can capture from (the camera, a screen, a window or the
// application-fed active display): its id and display name, the named formats it
// offers, the one in use and the screen or window it designates. A QObject used as a
// value; devices are equal when their names are, and a default device (empty name)
// stands for none.
class VideoDevice : public QObject
{
    Q_OBJECT

public:
    explicit VideoDevice(QObject *parent = nullptr);
    // The current format becomes the last of the map's (the greatest name).
    VideoDevice(const QString &name, const QString &id, const QMap<QString, Capability> &capabilities,
                QObject *parent = nullptr);
    VideoDevice(const VideoDevice &other, QObject *parent = nullptr);
    VideoDevice &operator=(const VideoDevice &other);

    bool operator==(const VideoDevice &other) const;
    bool operator!=(const VideoDevice &other) const;

    QString name() const;
    void setName(const QString &name);
    QString id() const;
    void setId(const QString &id);

    QMap<QString, Capability> capabilities() const;
    // A non-empty map makes its first entry (the smallest name) current.
    void setCapabilities(const QMap<QString, Capability> &capabilities);
    // Stored under its name, replacing one of that name; the current format stays.
    void addCapability(const Capability &capability);
    void addCapability(const webrtc::VideoCaptureCapability &capability, const QString &name);
    // Removing the current format makes the last remaining one current (none: default).
    void removeCapability(const Capability &capability);
    void removeCapability(const QString &name);
    Capability getCapability(const QString &name) const;
    webrtc::VideoCaptureCapability getWebRTCCapability(const QString &name) const;

    void setCurrentCapability(const Capability &capability);
    // The entry of that name, or a default format when there is none.
    void setCurrentCapability(const QString &name);
    Capability getCurrentCapability() const;

    int getWindowId() const;
    void setWindowId(const int &windowId);
    int getScreenId() const;
    void setScreenId(const int &screenId);
    bool getUseInbuiltSource() const;
    void setUseInbuiltSource(const bool &useInbuiltSource);

    // Name and id in UTF-8, name first.
    std::pair<std::string, std::string> webRTCDevice() const;

private:
    QString m_name;
    QString m_id;
    QMap<QString, Capability> m_capabilities;
    Capability m_currentCapability;
    int m_windowId;
    int m_screenId;
    bool m_useInbuiltSource = false;
};

} // namespace radov

Q_DECLARE_METATYPE(radov::VideoDevice)
