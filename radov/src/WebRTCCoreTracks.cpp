// The media side of the core: tracks, and the video sources shared by device id.

#include "radov/src/WebRTCCore.h"

#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/AudioManager.h"
#include "radov/src/CameraManager.h"
#include "radov/src/Common.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/capturer/ActiveDisplayVcmCapturer.h"
#include "radov/src/capturer/CameraCapturerTrackSource.h"
#include "radov/src/capturer/DesktopCapturerTrackSource.h"
#include "radov/src/capturer/VideoCapturerListenerImpl.h"

#include "api/audio_options.h"
#include "rtc_base/thread.h"

#include <QDebug>

namespace radov {

namespace {

// Turns a source type into a capturer source through the matching factory. createVideoSource runs
// it inside a worker task, so the capturer is made on that thread. The active display factory is
// given no device, so the device's settings don't reach such a source and its id serves only as
// the map key. A type outside the four cases ends in null, which the caller treats as a failed
// creation.
rtc::scoped_refptr<CapturerTrackSource> buildSource(const VideoDevice &device,
                                                    CapturerTrackSource::SourceType type)
{
    switch (type) {
    case CapturerTrackSource::CAMERA:
        return CameraCapturerTrackSource::Create(device);
    case CapturerTrackSource::DESKTOP:
        return DesktopCapturerTrackSource::Create(device);
    case CapturerTrackSource::WINDOW:
        return WindowCapturerTrackSource::Create(device);
    case CapturerTrackSource::ACTIVE_DISPLAY:
        return ActiveDisplayCapturerTrackSource::Create();
    }
    return nullptr;
}

// The id given here becomes the key in m_videoSources, so every device made with the same constant
// leads to the same stored source. The caller adds the screen, window or capability afterwards.
VideoDevice makeDevice(const QString &id, const QString &name)
{
    VideoDevice device;
    device.setId(id);
    device.setName(name);
    return device;
}

} // namespace

// Tracks

rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> WebRTCCore::createTrack(const TrackConfig &track,
                                                                              VideoCapturerListenerImpl *listener)
{
    // Builds or reuses a source for the track's type, hands it the listener where the type takes
    // one, and wraps it in a video track; audio types leave early through createAudioTrack. A
    // refusal or failure gives null. The source also stays in m_videoSources, so it outlives the
    // track until one of the remove methods takes it out.
    qDebug() << Q_FUNC_INFO << "type: " << track.type() << ", uuid: " << track.uuid()
             << ", mediaStreamId: " << track.mediaStreamId();
    if (m_status != Initialized) {
        qWarning() << "Impossible to create the track. WebRTCCore is not initialized. Current status" << m_status;
        return nullptr;
    }

    // A capture capability at the screen limits, for screens and windows.
    auto screenCapability = [this] {
        // The limits are read at each call, so a changed limit reaches the next source that is
        // built. A source already in the map keeps the capability it has.
        Capability capability;
        const webrtc::DesktopSize size = maxDesktopSize();
        capability.setFps(int(maxScreenCaptureFPS()));
        capability.setWidth(size.width());
        capability.setHeight(size.height());
        return capability;
    };

    rtc::scoped_refptr<CapturerTrackSource> source;
    // Turned on for screen and window tracks. For camera and active display tracks the listener
    // argument goes unused.
    bool registersListener = false;
    switch (track.type()) {
    case TrackConfig::screen: {
        // The key is fixed, so a screen track requested while that key is stored shares the
        // existing source. The screen id and capability set below count only when a new source is
        // built.
        VideoDevice device = makeDevice(Common::DESKTOP_DEVICE_ID, Common::DESKTOP_DEVICE_NAME);
        device.setScreenId(track.screenId());
        // Both the call and the track must be given, otherwise the local screen is captured. A
        // forwarding source is built as an active display source but stored under the desktop id,
        // so removeDesktopVideoSource drops it too and getForwardingCapturer finds it by that id.
        if (!track.forwardedCall().isNull() && !track.forwardedTrack().isEmpty()) {
            qDebug() << "Creating video source to forward incoming track.";
            source = createForwardingVideoSource(device);
        } else {
            device.setCurrentCapability(screenCapability());
            qDebug() << "Creating video source for a screen track. Device: " << device.name();
            source = createDesktopVideoSource(device);
        }
        registersListener = true;
        break;
    }
    case TrackConfig::camera: {
        // The camera comes from CameraManager and not from the track's configuration. Its own id
        // is the map key, and currentCameraSource relies on that when it looks up the source to
        // pause or resume.
        const VideoDevice device = CameraManager::instance()->currentDevice();
        qDebug() << "Creating video source for a camera track. Device: " << device.name();
        source = createCameraVideoSource(device);
        break;
    }
    case TrackConfig::screenAD:
    case TrackConfig::cameraAD: {
        const bool screen = track.type() == TrackConfig::screenAD;
        // Checked before a source is built, so a refused request leaves nothing in the map.
        if (!isAdForward()) {
            qDebug() << (screen ? "Receiving a request for screenAD track, but Active Display forward is disabled"
                                : "Receiving a request for cameraAD track, but Active Display forward is disabled");
            return nullptr;
        }
        // Screen and camera each take their own id constant. These are the same two keys that
        // removeADVideoSources takes out.
        VideoDevice device = screen ? makeDevice(Common::AD_SCREEN_DEVICE_ID, Common::AD_SCREEN_DEVICE_NAME)
                                    : makeDevice(Common::AD_CAMERA_DEVICE_ID, Common::AD_CAMERA_DEVICE_NAME);
        device.setScreenId(track.screenId());
        qDebug() << (screen ? "Creating video source for a screenAD track. Device: "
                            : "Creating video source for a cameraAD track. Device: ")
                 << device.name();
        source = createActiveDisplayVideoSource(device);
        break;
    }
    case TrackConfig::window: {
        VideoDevice device = makeDevice(Common::WINDOW_DEVICE_ID, Common::WINDOW_DEVICE_NAME);
        device.setWindowId(track.windowId());
        device.setCurrentCapability(screenCapability());
        qDebug() << "Creating video source for a window track. Device: " << device.name();
        source = createWindowVideoSource(device);
        registersListener = true;
        break;
    }
    // Audio has no capturer source and no listener, so it skips the rest of the method.
    case TrackConfig::audio:
    case TrackConfig::audioloopback:
        qDebug() << "Creating audio track.";
        return createAudioTrack(track.uuid(), track.type());
    // Leaves the source null, so an unhandled type is caught by the check below.
    default:
        break;
    }
    if (!source) {
        qWarning() << "VideoTrackSourceInterface is NULL";
        return nullptr;
    }

    if (registersListener) {
        // The listener is registered on the signaling thread, although the source itself was built
        // on the worker.
        rtc::Thread *thread = m_signalingThread.get();
        if (!thread) {
            qWarning() << Q_FUNC_INFO << "workerThread is NULL";
            return nullptr;
        }
        // The task holds its own reference to the source, so it still has a live object if it runs
        // after the wait has timed out. The listener is a raw pointer without such a hold and must
        // stay alive for as long as a source may report to it.
        asyncWithTimeout(
            thread, [source, listener] { source->RegisterCapturerListener(listener); }, kAsyncTimeoutMs);
    }
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return nullptr;
    }
    // The track takes its own reference, so the source lives on while the track uses it, even
    // after its map entry is removed.
    return m_peerConnectionFactory->CreateVideoTrack(track.uuid().toStdString(), source.get());
}

rtc::scoped_refptr<webrtc::AudioTrackInterface> WebRTCCore::createAudioTrack(const QString &id,
                                                                             const TrackConfig::TrackType &type)
{
    // The input is chosen on the shared AudioManager before the source is created, so the choice
    // concerns more than this one track. A failed switch is only logged, and the track is then
    // created with whatever input is in place.
    qDebug() << "id: " << id << ", type: " << type;
    if (m_status != Initialized) {
        qWarning() << "Impossible to create an audio track. WebRTCCore is not initialized. Current status"
                   << m_status;
        return nullptr;
    }
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return nullptr;
    }
    cricket::AudioOptions options;
    // Echo cancellation is off for both kinds of track. Gain control and noise suppression are
    // switched off only for loopback; for a microphone they stay unset, which leaves the choice to
    // WebRTC's defaults.
    options.echo_cancellation = false;
    if (type == TrackConfig::audioloopback) {
        qDebug() << "Setting audio loopback device";
        // The computer's own sound goes out as it is.
        options.auto_gain_control = false;
        options.noise_suppression = false;
        if (!AudioManager::instance()->setAudioLoopback())
            qWarning() << "Cannot set audio loopback interface";
    } else {
        qDebug() << "Setting user input device";
        if (!AudioManager::instance()->resetUserInput())
            qWarning() << "Cannot reset user input";
    }
    const rtc::scoped_refptr<webrtc::AudioSourceInterface> source = m_peerConnectionFactory->CreateAudioSource(options);
    return m_peerConnectionFactory->CreateAudioTrack(id.toStdString(), source.get());
}

// Sources

rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::createCameraVideoSource(const VideoDevice &device)
{
    // This wrapper and the four after it choose only the type and the log line. The status check,
    // the sharing by id and the hop to the worker are all in createVideoSource.
    qDebug() << "Creating a Camera Video Source with id: " << device.id() << "and name: " << device.name();
    return createVideoSource(device, CapturerTrackSource::CAMERA);
}

rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::createDesktopVideoSource(const VideoDevice &device)
{
    qDebug() << "Creating a Desktop Video Source with id: " << device.id() << "and name: " << device.name();
    return createVideoSource(device, CapturerTrackSource::DESKTOP);
}

rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::createWindowVideoSource(const VideoDevice &device)
{
    qDebug() << "Creating a Window Video Source with id: " << device.id() << "and name: " << device.name();
    return createVideoSource(device, CapturerTrackSource::WINDOW);
}

rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::createActiveDisplayVideoSource(const VideoDevice &device)
{
    qDebug() << "Creating an Active Display Video Source with id: " << device.id() << "and name: " << device.name();
    return createVideoSource(device, CapturerTrackSource::ACTIVE_DISPLAY);
}

rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::createForwardingVideoSource(const VideoDevice &device)
{
    // Passes the same type as createActiveDisplayVideoSource. What sets the two apart in the map
    // is the id of the device passed in.
    qDebug() << "Creating a Forwarding Video Source with id: " << device.id() << "and name: " << device.name();
    return createVideoSource(device, CapturerTrackSource::ACTIVE_DISPLAY);
}

// Returns the source stored under the device's id, or builds one on the worker thread and stores
// it. Only the id is compared: for a stored id, the type and the other device fields are ignored.
rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::createVideoSource(const VideoDevice &device,
                                                                      const CapturerTrackSource::SourceType &type)
{
    if (m_status != Initialized) {
        qWarning() << "Impossible to create a Video Source. WebRTCCore is not initialized. Current status"
                   << m_status;
        return nullptr;
    }
    // Held over the look-up, the build and the insert. Without it two callers with the same id
    // could both find nothing, both build, and the second insert would replace the first source.
    // m_mapMutex is taken inside it and only briefly, so plain look-ups don't wait for a build.
    QMutexLocker operation(&m_sourceMutex);
    const QString id = device.id();
    if (rtc::scoped_refptr<CapturerTrackSource> stored = storedSource(id)) {
        qDebug() << "No need to create Video Source with id:" << id << "as it already exists.";
        return stored;
    }
    // The worker gets a copy of its own; a source that a late task builds after the
    // wait ended is released there.
    auto copy = std::make_shared<const VideoDevice>(device);
    // A timeout yields the null given here, just like a failed build, so nothing is stored and a
    // later call with the same id tries again.
    rtc::scoped_refptr<CapturerTrackSource> source = asyncWithTimeout(
        m_workerThread.get(), [copy, type] { return buildSource(*copy, type); },
        rtc::scoped_refptr<CapturerTrackSource>(), kAsyncTimeoutMs);
    if (!source) {
        qWarning() << "The Video Source for " << device.name() << "is NULL";
        return nullptr;
    }
    qDebug() << "Sources map size: " << sourceCount() << ". Adding new source with key " << id << " to map.";
    {
        // The lock has its own scope because sourceCount, called in the next log line, takes the
        // same non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mapMutex);
        m_videoSources.insert(id, source);
    }
    qDebug() << "Current sources map size: " << sourceCount();
    return source;
}

void WebRTCCore::removeVideoSource(const VideoDevice &device)
{
    // Removal by device needs Initialized. The removals by fixed key also run while
    // deinitializing.
    if (m_status != Initialized) {
        qWarning() << "Impossible to remove a video source. WebRTCCore is not initialized. Current status"
                   << m_status;
        return;
    }
    qDebug() << "name: " << device.name();
    // The same lock as in createVideoSource, so no creation or removal can come between the check
    // and the take.
    QMutexLocker operation(&m_sourceMutex);
    const QString id = device.id();
    // The reference returned here is dropped as soon as the condition is evaluated, so it doesn't
    // keep the source alive past the release below.
    if (!storedSource(id)) {
        qWarning() << "No exist a VideoTrackSourceInterface for the id" << id;
        return;
    }
    qDebug() << "Removing VideoTrackSourceInterface with id" << id;
    qDebug() << "Sources map size: " << sourceCount() << ". Removing source with key " << id << " from map.";
    releaseOnWorker(takeSource(id));
    qDebug() << "Current sources map size: " << sourceCount();
}

// Lets the fixed-key removals run during deinitialization as well, so that the map can still be
// emptied at that stage. In other states it logs the caller's refusal text with the status.
bool WebRTCCore::acceptsFixedKeyRemoval(const char *refusal) const
{
    if (m_status == Initialized || m_status == Deinitializing)
        return true;
    qWarning() << refusal << "WebRTCCore is not initialized. Current status" << m_status;
    return false;
}

void WebRTCCore::removeDesktopVideoSource()
{
    if (acceptsFixedKeyRemoval("Impossible to clean desktop capturer."))
        removeFixedKeys({Common::DESKTOP_DEVICE_ID}, "Removing Desktop video source");
}

void WebRTCCore::removeWindowVideoSource()
{
    if (acceptsFixedKeyRemoval("Impossible to clean window capturer."))
        removeFixedKeys({Common::WINDOW_DEVICE_ID}, "Removing VideoSources");
}

void WebRTCCore::removeCameraVideoSource()
{
    if (acceptsFixedKeyRemoval("Impossible to clean camera capturer."))
        removeFixedKeys({Common::CAMERA_DEVICE_ID}, "Removing VideoSources");
}

void WebRTCCore::removeLocalVideoSources()
{
    // Each call checks the status and takes m_sourceMutex for itself, so the three removals are
    // not one step: another thread may create a source between them.
    removeDesktopVideoSource();
    removeWindowVideoSource();
    removeCameraVideoSource();
}

void WebRTCCore::removeADVideoSources()
{
    // Active display sources are removed here only during deinitialization. In any other state the
    // call logs a warning and leaves the map as it is.
    if (m_status != Deinitializing) {
        qWarning() << "Impossible to clean active display video sources."
                   << "WebRTCCore is not being deinitialized. Current status" << m_status;
        return;
    }
    removeFixedKeys({Common::AD_SCREEN_DEVICE_ID, Common::AD_CAMERA_DEVICE_ID}, "Removing active display video sources");
}

void WebRTCCore::removeFixedKeys(const QStringList &keys, const char *debugLine)
{
    // One lock covers all the keys, so no source can be created under one of them until the whole
    // list is done.
    QMutexLocker operation(&m_sourceMutex);
    qDebug() << "Sources map size: " << sourceCount();
    qDebug() << debugLine;
    for (const QString &key : keys) {
        // takeSource gives null for a key that isn't stored, and such a key is skipped without a
        // warning, unlike in removeVideoSource.
        if (rtc::scoped_refptr<CapturerTrackSource> source = takeSource(key))
            releaseOnWorker(std::move(source));
    }
    qDebug() << "Current sources map size: " << sourceCount();
}

// Callers move their reference in. A copy left on the calling thread could turn out to be the last
// one and would then destroy the source there. If a track still holds the source, this drops only
// the map's share.
void WebRTCCore::releaseOnWorker(rtc::scoped_refptr<CapturerTrackSource> source)
{
    // The map's reference is often the last: the source and its capturer go on the
    // worker thread, like they came.
    asyncWithTimeout(
        m_workerThread.get(), [source = std::move(source)]() mutable { source = nullptr; }, kAsyncTimeoutMs);
}

void WebRTCCore::forgetCapturerListener(VideoCapturerListener *listener)
{
    // Also sources no longer listed here (a window's source replaced by a new one) may
    // still report to it from their capture threads: retiring waits for a report in
    // progress and stops every later one.
    if (listener)
        listener->retire();
    // The references are copied out under the lock and used after it is released. The sources stay
    // alive through the loop, and a slow source doesn't block others that need the map.
    QList<rtc::scoped_refptr<CapturerTrackSource>> sources;
    {
        std::lock_guard<std::mutex> lock(m_mapMutex);
        sources = m_videoSources.values();
    }
    for (const auto &source : sources)
        source->forgetCapturerListener(listener);
}

// Gives null for an unknown id. The returned reference keeps the source alive after the lock is
// gone, even if another thread removes the entry meanwhile.
rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::storedSource(const QString &id) const
{
    std::lock_guard<std::mutex> lock(m_mapMutex);
    return m_videoSources.value(id);
}

// Removes the entry and hands over the map's reference in one step. The caller then decides where
// it is released, which happens outside m_mapMutex.
rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::takeSource(const QString &id)
{
    std::lock_guard<std::mutex> lock(m_mapMutex);
    return m_videoSources.take(id);
}

// Locks m_mapMutex itself, so it must not be called with that mutex held.
int WebRTCCore::sourceCount() const
{
    std::lock_guard<std::mutex> lock(m_mapMutex);
    return m_videoSources.size();
}

// Capturer control

void WebRTCCore::setCapability(const QString &deviceId, const webrtc::VideoCaptureCapability &capability)
{
    qDebug() << "device: " << deviceId;
    if (m_status != Initialized) {
        qWarning() << "Impossible to set capability. WebRTCCore is not initialized. Current status" << m_status;
        return;
    }
    if (!m_workerThread) {
        qWarning() << "Impossible to set capability. Worker thread not ready.";
        return;
    }
    // Looked up without m_sourceMutex, so this call doesn't wait for a build in progress, and a
    // source still being built counts as not found.
    rtc::scoped_refptr<CapturerTrackSource> source = storedSource(deviceId);
    if (!source) {
        qWarning() << "Device" << deviceId << "not found";
        return;
    }
    qDebug() << "Restarting capturer.";
    // Source and capability are captured by value, so the task has valid data even if it starts
    // after the wait has ended.
    asyncWithTimeout(
        m_workerThread.get(), [source, capability] { source->SetCapability(capability); }, kAsyncTimeoutMs);
}

void WebRTCCore::pauseCamera()
{
    // Stops the capturer but leaves the source in the map and in its tracks, so resumeCamera can
    // start the same one again.
    VideoDevice camera;
    rtc::scoped_refptr<CapturerTrackSource> source =
        currentCameraSource("Impossible to pause device. WebRTCCore is not initialized. Current status",
                            "Impossible to pause device. There is no current device", camera);
    if (!source || !m_workerThread)
        return;
    asyncWithTimeout(
        m_workerThread.get(),
        [source] {
            // Checked within the worker task, so no other task on that thread can start or stop
            // the capturer between the check and the call. Pausing a stopped camera does nothing.
            if (source->IsStarted()) {
                qDebug() << "Stopping camera capturer";
                source->Stop();
            }
        },
        kAsyncTimeoutMs);
}

void WebRTCCore::resumeCamera()
{
    VideoDevice camera;
    rtc::scoped_refptr<CapturerTrackSource> source =
        currentCameraSource("Impossible to resume device. WebRTCCore is not initialized. Current status",
                            "Impossible to resume device. There is no current device", camera);
    if (!source || !m_workerThread)
        return;
    // Comes from CameraManager's current device, not from the source, so the capturer restarts
    // with what that device holds now and not necessarily with what it ran with before.
    const webrtc::VideoCaptureCapability capability = camera.getCurrentCapability().webRTCCapability();
    asyncWithTimeout(
        m_workerThread.get(),
        [source, capability] {
            if (!source->IsStarted()) {
                qDebug() << "Resuming camera capturer";
                source->Start(capability);
            }
        },
        kAsyncTimeoutMs);
}

// Shared by pause and resume, which differ in their log texts. The camera is an output: it stays
// untouched when the core isn't initialized and is otherwise set to the current device, whose
// capability resumeCamera needs.
rtc::scoped_refptr<CapturerTrackSource> WebRTCCore::currentCameraSource(const char *notInitialized,
                                                                        const char *noDevice, VideoDevice &camera)
{
    if (m_status != Initialized) {
        qWarning() << notInitialized << m_status;
        return nullptr;
    }
    camera = CameraManager::instance()->currentDevice();
    // A default-constructed device stands for having no current camera.
    if (camera == VideoDevice()) {
        qWarning() << noDevice;
        return nullptr;
    }
    rtc::scoped_refptr<CapturerTrackSource> source = storedSource(camera.id());
    if (!source)
        qWarning() << "Device" << camera.id() << "not found";
    return source;
}

// The result is a bare pointer. The reference taken here ends on return, so the capturer is usable
// only while the map or a track still holds its source.
webrtc::VideoCaptureModule *WebRTCCore::getADCapturer(const QString &key)
{
    if (rtc::scoped_refptr<CapturerTrackSource> source = storedSource(key))
        return source->capturer();
    qWarning() << "The Active Display Source for " << key << "is NULL";
    return nullptr;
}

// The same look-up as getADCapturer and the same limit on the pointer's life. For a forwarded
// screen the key is the desktop id that createTrack stored it under.
webrtc::VideoCaptureModule *WebRTCCore::getForwardingCapturer(const QString &key)
{
    if (rtc::scoped_refptr<CapturerTrackSource> source = storedSource(key))
        return source->capturer();
    qWarning() << "No VideoSource found with " << key;
    return nullptr;
}

} // namespace radov
