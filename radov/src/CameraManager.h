#pragma once

#include "radov/src/Capability.h"
#include "radov/src/VideoDevice.h"

#include <QList>
#include <QObject>
#include <QUuid>

#include <memory>

namespace rtc {
template<class T>
class scoped_refptr;
}

namespace webrtc {
class VideoTrackSourceInterface;
}

namespace radov {

class Sink;
class WebRTCCore;

// The process's camera: lists the cameras, keeps the selected one, and runs it while
// video sinks want it (the first sink added starts it, removing the last one stops it).
// Sink changes and the release of the camera's source run on the WebRTC worker thread,
// each waited for at most 5 s. Used from the main thread only.
class CameraManager : public QObject
{
    Q_OBJECT

public:
    static CameraManager *instance();
    ~CameraManager() override;

    void refresh();
    // Rebuilds the list from the camera device info; the first camera becomes current
    // when none is.
    void listDevices();
    void loadDefinedCapabilities();
    QList<VideoDevice> devices() const;
    // Appends a device whose name is not listed yet.
    void addDevice(VideoDevice device);

    // A copy of the selected camera; an empty device (empty name) when none is.
    VideoDevice currentDevice() const;
    // Selects a listed device (by name) and restarts the camera.
    void setCurrentDevice(const VideoDevice &device);
    void setCurrentDeviceCapability(const Capability &capability);

    void start();
    void stop();
    void restart();
    void addSource(Sink *sink);
    void removeSource(Sink *sink);
    void attachSinks();
    void detachSinks();
    void clearSinks();

    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> cameraSource() const;
    QList<Sink *> sinks() const;
    void setWebRTCCoreInstance(WebRTCCore *core);
    QUuid uid() const;

Q_SIGNALS:
    void started();
    void stopped();

private:
    explicit CameraManager(QObject *parent = nullptr);

    // Attaches (true) or detaches every registered sink.
    void forEachSink(bool attach);

    struct Source;
    // Written by the main thread only; worker tasks get their own reference.
    std::unique_ptr<Source> m_cameraSource;
    QList<Sink *> m_sinks;
    QList<VideoDevice> m_devices;
    VideoDevice m_currentDevice;
    QList<Capability> m_definedCapabilities;
    WebRTCCore *m_core = nullptr;
    QUuid m_uid;
};

} // namespace radov
