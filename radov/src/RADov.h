#pragma once

#include "radov/src/AudioDevice.h"
#include "radov/src/IceServers.h"
#include "radov/src/VideoDevice.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QUuid>

#include <memory>

namespace rtc {
template<typename VideoFrameT>
class VideoSinkInterface;
}

namespace webrtc {
class VideoFrame;
}

namespace radov {

class Call;
class RADovPrivate;
class VideoCapturer;

// The WebRTC wrapper's one entry point for the application: starts the library, creates
// and destroys calls (and keeps every live call in its registry), switches the camera of
// every call at once, holds the ICE servers new calls get and the capture settings, and
// relays video between calls (a presenter and its viewers, forwarded tracks). All state is
// in RADovPrivate; used from the main thread.
class RADov : public QObject
{
    Q_OBJECT

public:
    static RADov *instance();
    ~RADov() override;

    void initialize();
    void deinititialize();

    // A new call under id (a fresh id when null), registered until it reaches
    // Disconnected. An id already registered gives that call back to the owner that asked
    // for it (a session; none for callers that have no other), and nothing to any other.
    // None while a call's close is left behind (closeLeftBehind()).
    QSharedPointer<Call> createCall(const QUuid &id = QUuid(), QObject *owner = nullptr);
    // Hangs a registered call up; it leaves the registry once Disconnected.
    void destroyCall(QSharedPointer<Call> call);

    void setIceServers(const IceServers &servers);
    bool useIceServers() const;
    void setUseIceServers(bool use);

    QList<VideoDevice> videoDevices() const;
    VideoDevice videoDevice() const;
    // Moves every call to the camera; false for the current camera or one the camera
    // manager does not list (nothing is touched then).
    bool setVideoDevice(const VideoDevice &device);

    // The audio manager's devices, for callers that see only the facade.
    QList<AudioDevice> recordingAudioDevices() const;
    AudioDevice recordingAudioDevice() const;
    void setRecordingAudioDevice(const AudioDevice &device);
    QList<AudioDevice> playoutAudioDevices() const;
    AudioDevice playoutAudioDevice() const;
    void setPlayoutAudioDevice(const AudioDevice &device);

    QSize maxDesktopSize() const;
    void setMaxDesktopSize(const QSize &size);
    QSize maxPreviewSize() const;
    void setMaxPreviewSize(const QSize &size);
    bool forceH264() const;
    void setForceH264(bool force);
    unsigned int maxScreenCaptureFPS() const;
    void setMaxScreenCaptureFPS(const unsigned int &fps);
    void pauseCamera();
    void resumeCamera();

    bool isAdForward() const;
    void setAdForward(bool forward);
    // Whether calls may use the loopback interface (off by default: only a receiver on
    // this machine is reached over it). Applies from the next initialize().
    bool loopbackNetwork() const;
    void setLoopbackNetwork(bool allowed);
    QUuid presenter() const;
    void setPresenter(const QUuid &id, VideoCapturer *capturer);
    void removePresenter();
    bool presenterChangePending() const;
    void addViewer(const QUuid &callId);
    void removeViewer(const QUuid &callId);
    bool enableTrackForwarding(bool enable, const QUuid &srcCallId, const QUuid &dstCallId, const QString &trackId);
    rtc::VideoSinkInterface<webrtc::VideoFrame> *getForwardingVideoSink(QString deviceId);

    // The registered calls, in creation order.
    QList<QSharedPointer<Call>> calls() const;

    // Whether the close of a call's connection did not end in time and the media library
    // still holds it: until it ends, no call can be made (only a restart of the program
    // frees the library for certain).
    bool closeLeftBehind() const;

Q_SIGNALS:
    void presenterChanged();
    void closeLeftBehindChanged();

private:
    RADov();

    std::unique_ptr<RADovPrivate> d;
};

} // namespace radov
