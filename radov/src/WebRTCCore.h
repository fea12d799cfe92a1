#pragma once

// For the WebRTC wrapper's own sources: it names WebRTC types.

#include "radov/src/TrackConfig.h"
#include "radov/src/capturer/CapturerTrackSource.h"

#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "api/peer_connection_interface.h"
#include "modules/desktop_capture/desktop_geometry.h"

namespace rtc {
class NetworkManager;
class SocketFactory;
class Thread;
}

namespace webrtc {
class AudioDeviceModule;
class TaskQueueFactory;
}

namespace radov {

class BasicPacketSocketFactoryWithProxy;
class CodecFactory;
class VideoCapturerListenerImpl;
class VideoDevice;

// The one owner of the WebRTC library's process-wide objects: its three threads, the
// peer connection factory, the network manager, the shared packet socket factory and
// the audio device module; and the video track sources, one per capture device id,
// shared by every call that sends that device. It also holds the capture limits and
// codec switches that capturers and the SDP writer read.
//
// Everything runs on its caller's thread; work on library objects is posted to the
// worker or signalling thread and waited for at most kAsyncTimeoutMs.
class WebRTCCore
{
public:
    enum Status : int32_t {
        Stopped = 0,
        Deinitializing = 1,
        Initializing = 2,
        Initialized = 3,
    };

    // Makes the audio device module on the worker thread.
    using AudioDeviceModuleFactory =
        std::function<rtc::scoped_refptr<webrtc::AudioDeviceModule>(webrtc::TaskQueueFactory *)>;
    // Makes the network manager over the network thread's socket server.
    using NetworkManagerFactory = std::function<std::unique_ptr<rtc::NetworkManager>(rtc::SocketFactory *)>;

    static WebRTCCore *instance();

    WebRTCCore(const WebRTCCore &) = delete;
    WebRTCCore &operator=(const WebRTCCore &) = delete;

    // Builds the library objects; only from Stopped. When a thread does not start,
    // everything built is torn down again, the core is Stopped and the result false.
    bool init();
    // Drops the shared sources, the audio device module and the factory, then stops the
    // threads. Callers release their peer connections, senders and tracks first: once
    // the threads are gone, releasing them would hang.
    void deinit();

    Status status() const;
    bool isInitialized() const;
    bool isStopped() const;

    // Borrowed from the core until deinit; null (with a warning) unless Initialized.
    rtc::Thread *workerThread();
    rtc::Thread *networkThread();
    rtc::Thread *signalingThread();
    rtc::NetworkManager *networkManager();
    BasicPacketSocketFactoryWithProxy *socketFactory();
    virtual webrtc::AudioDeviceModule *audioDevice();

    // Null unless Initialized, or when the library refuses the configuration.
    rtc::scoped_refptr<webrtc::PeerConnectionInterface> createPeer(
        const webrtc::PeerConnectionInterface::RTCConfiguration &configuration,
        webrtc::PeerConnectionDependencies dependencies);

    // Where init takes the audio device module and the network manager from, and which
    // network kinds peer connections leave out. Tests hand in the library's test audio
    // module, a network manager that offers loopback only, and no ignored kinds. They
    // apply from the next init; an empty factory restores the default.
    void setAudioDeviceModuleFactory(AudioDeviceModuleFactory factory);
    void setNetworkManagerFactory(NetworkManagerFactory factory);
    void setNetworkIgnoreMask(int mask);
    int networkIgnoreMask() const;

    // Settings: stored as they are, in any status; read where they take effect.
    webrtc::DesktopSize maxDesktopSize() const;
    void setMaxDesktopSize(const webrtc::DesktopSize &size);
    unsigned int maxScreenCaptureFPS() const;
    void setMaxScreenCaptureFPS(const unsigned int &fps);
    webrtc::DesktopSize maxPreviewSize() const;
    void setMaxPreviewSize(const webrtc::DesktopSize &size);
    unsigned int maxPreviewCaptureFPS() const;
    void setMaxPreviewCaptureFPS(const unsigned int &fps);
    bool forceH264() const;
    void setForceH264(bool force);
    bool isAdForward() const;
    void setAdForward(bool forward);

    // A media track for the track's kind: video from the source shared under its device
    // id (made on the worker thread on first use), audio with its recording device. The
    // listener hears a screen or window capturer's failures. Null on failure.
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> createTrack(const TrackConfig &track,
                                                                      VideoCapturerListenerImpl *listener);
    rtc::scoped_refptr<webrtc::AudioTrackInterface> createAudioTrack(const QString &id,
                                                                     const TrackConfig::TrackType &type);

    // The source stored under the device's id, made when there is none (whatever kind
    // the stored one is).
    rtc::scoped_refptr<CapturerTrackSource> createCameraVideoSource(const VideoDevice &device);
    rtc::scoped_refptr<CapturerTrackSource> createDesktopVideoSource(const VideoDevice &device);
    rtc::scoped_refptr<CapturerTrackSource> createWindowVideoSource(const VideoDevice &device);
    rtc::scoped_refptr<CapturerTrackSource> createActiveDisplayVideoSource(const VideoDevice &device);
    rtc::scoped_refptr<CapturerTrackSource> createForwardingVideoSource(const VideoDevice &device);
    rtc::scoped_refptr<CapturerTrackSource> createVideoSource(const VideoDevice &device,
                                                              const CapturerTrackSource::SourceType &type);

    // No source reports to listener once this returns (a peer's, which is going).
    void forgetCapturerListener(VideoCapturerListener *listener);

    // Drop the core's reference, on the worker thread; tracks keep theirs.
    void removeVideoSource(const VideoDevice &device);
    void removeDesktopVideoSource();
    void removeWindowVideoSource();
    void removeCameraVideoSource();
    void removeLocalVideoSources();
    // Only while deinitializing.
    void removeADVideoSources();

    // Restarts the capturer of the source under the id with the capability.
    virtual void setCapability(const QString &deviceId, const webrtc::VideoCaptureCapability &capability);
    // Stop and start again the capturer of the current camera.
    void pauseCamera();
    void resumeCamera();

    // The capture module of the source under the key (borrowed while the entry stays),
    // or null.
    webrtc::VideoCaptureModule *getADCapturer(const QString &key);
    webrtc::VideoCaptureModule *getForwardingCapturer(const QString &key);

    virtual ~WebRTCCore();

private:
    WebRTCCore();

    void setStatus(Status status);
    // The object while Initialized; otherwise null, with the refusal and the status.
    template<typename Object>
    Object *initializedOnly(Object *object, const char *refusal) const;
    bool initWorkerThread();
    bool initNetworkThread();
    bool initSignalingThread();
    bool initThread(std::unique_ptr<rtc::Thread> &thread, bool withSocketServer, const char *name,
                    const char *refusal, const char *alreadyStarted, const char *isNull);
    bool initNetworkManager();
    bool initSocketFactory();
    rtc::scoped_refptr<webrtc::AudioDeviceModule> initAudioDeviceModule();
    void stopThreads();

    // The video sources: the map alone is guarded by its own lock, held only briefly, so
    // look-ups never wait behind a creation or removal (which hold m_sourceMutex while
    // they wait for the worker thread).
    rtc::scoped_refptr<CapturerTrackSource> storedSource(const QString &id) const;
    rtc::scoped_refptr<CapturerTrackSource> takeSource(const QString &id);
    int sourceCount() const;
    // Releases a source's reference on the worker thread.
    void releaseOnWorker(rtc::scoped_refptr<CapturerTrackSource> source);
    void removeFixedKeys(const QStringList &keys, const char *debugLine);
    // The stored source of the selected camera (copied into camera), or null with the
    // refusal that applies.
    rtc::scoped_refptr<CapturerTrackSource> currentCameraSource(const char *notInitialized, const char *noDevice,
                                                                VideoDevice &camera);
    bool acceptsFixedKeyRemoval(const char *refusal) const;

    std::unique_ptr<rtc::Thread> m_workerThread;
    std::unique_ptr<rtc::Thread> m_networkThread;
    std::unique_ptr<rtc::Thread> m_signalingThread;
    std::unique_ptr<rtc::NetworkManager> m_networkManager;
    std::unique_ptr<BasicPacketSocketFactoryWithProxy> m_socketFactory;
    rtc::scoped_refptr<webrtc::PeerConnectionFactoryInterface> m_peerConnectionFactory;
    QMap<QString, rtc::scoped_refptr<CapturerTrackSource>> m_videoSources;
    QMutex m_sourceMutex;
    mutable std::mutex m_mapMutex;
    rtc::scoped_refptr<webrtc::AudioDeviceModule> m_audioDeviceModule;
    std::unique_ptr<webrtc::TaskQueueFactory> m_taskQueueFactory;
    std::atomic<Status> m_status{Stopped};
    std::unique_ptr<CodecFactory> m_codecFactory;
    std::atomic<int32_t> m_maxDesktopWidth{0};
    std::atomic<int32_t> m_maxDesktopHeight{0};
    std::atomic<int32_t> m_maxPreviewWidth{0};
    std::atomic<int32_t> m_maxPreviewHeight{0};
    std::atomic<unsigned int> m_maxScreenCaptureFPS{0};
    std::atomic<unsigned int> m_maxPreviewCaptureFPS{0};
    std::atomic<bool> m_forceH264{true};
    std::atomic<bool> m_adForward{true};

    AudioDeviceModuleFactory m_audioDeviceModuleFactory;
    NetworkManagerFactory m_networkManagerFactory;
    int m_networkIgnoreMask;
};

} // namespace radov
