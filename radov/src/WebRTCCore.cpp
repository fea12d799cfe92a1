/*
 * Starts and stops the WebRTC library for the process and hands out its objects while it runs.
 * init takes the status from Stopped through Initializing to Initialized and builds in order of
 * need: threads, audio device module, peer connection factory, network manager, socket factory.
 * deinit goes back through Deinitializing and takes them down, or abandons them when a peer
 * connection will not close. The atomic status gates the accessors and createPeer, which give null
 * outside Initialized. The module and manager factories and the ignore mask must be set before
 * init to count for that run; the limits and switches may change at any time.
 */
#include "radov/src/WebRTCCore.h"

#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/AudioManager.h"
#include "radov/src/BasicPacketSocketFactoryWithProxy.h"
#include "radov/src/CameraManager.h"
#include "radov/src/CodecFactory.h"
#include "radov/src/Common.h"
#include "radov/src/LibraryClock.h"
#include "radov/src/PeerCloser.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/audio/CustomAudioDeviceModuleImpl.h"
#include "radov/src/capturer/ActiveDisplayVcmCapturer.h"
#include "radov/src/capturer/CameraCapturerTrackSource.h"
#include "radov/src/capturer/DesktopCapturerTrackSource.h"
#include "radov/src/capturer/VideoCapturerListenerImpl.h"

#include "api/audio_codecs/audio_decoder_factory.h"
#include "api/audio_codecs/audio_encoder_factory.h"
#include "api/audio_options.h"
#include "api/create_peerconnection_factory.h"
#include "api/task_queue/default_task_queue_factory.h"
#include "api/video_codecs/video_decoder_factory.h"
#include "api/video_codecs/video_encoder_factory.h"
#include "modules/audio_device/include/audio_device.h"
#include "rtc_base/network.h"
#include "rtc_base/ssl_adapter.h"
#include "rtc_base/thread.h"

#include <QDebug>

#include <cerrno>
#include <cstring>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace radov {

namespace {

// The client's own module: the PulseAudio devices and the loopback recording device.
rtc::scoped_refptr<webrtc::AudioDeviceModule> createDefaultAudioDeviceModule(webrtc::TaskQueueFactory *factory)
{
    return CustomAudioDeviceModuleImpl::CreateDevice(Common::AUDIO_MODULE_LAYER_LOOPBACK, false, factory);
}

std::unique_ptr<rtc::NetworkManager> createDefaultNetworkManager(rtc::SocketFactory *socketFactory)
{
    // Only the socket factory is supplied; the manager gets no network monitor factory and no
    // field trials.
    return std::make_unique<rtc::BasicNetworkManager>(nullptr, socketFactory, nullptr);
}

// From the calling thread on, and in every thread it starts, no thread can take a
// real-time priority. The library gives its encoder, capture and audio threads one
// where it may (root, or a real-time limit above 0): a saturated encoder there holds its
// core against every thread of normal priority (the window, the signalling) on a loaded
// machine, and libvpx's VP8 threads, which wait for one another by spinning, hold theirs
// against one of their own that they wait for. Without real-time priority the threads
// share the cores as every other program's do, as they do for a user without the right.
void keepThreadsFromRealTime()
{
    // The soft limit only: a program started from here may raise its own back.
    rlimit limit{0, 0};
    // Read first so that the hard limit goes back unchanged in setrlimit, which sets both values
    // together.
    getrlimit(RLIMIT_RTPRIO, &limit);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_RTPRIO, &limit) != 0)
        qWarning() << "The real-time priority limit could not be lowered:" << strerror(errno);
    // Root passes the limit with CAP_SYS_NICE: dropped from what this thread (and the
    // threads it starts) may use now; a program it starts has its own again.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 carries the 64 capability bits in two 32-bit words. CAP_SYS_NICE is bit 23, so it
    // is found in data[0]; the second word is read and written back as it was.
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    // A thread without the capability in effect has nothing to drop, and the lowered limit already
    // binds it.
    if (syscall(SYS_capget, &header, data) != 0 || !(data[0].effective & (1u << CAP_SYS_NICE)))
        return;
    // Only the effective bit is cleared. The permitted set keeps the capability, so the other
    // rights of the process are as before.
    data[0].effective &= ~(1u << CAP_SYS_NICE);
    if (syscall(SYS_capset, &header, data) != 0)
        qWarning() << "CAP_SYS_NICE could not be dropped: the library's threads may run at a real-time priority";
}

} // namespace

WebRTCCore *WebRTCCore::instance()
{
    // Built on the first call, which the language makes once even when threads race for it, and
    // destroyed at process exit, where the destructor runs deinit if the core is still up.
    static WebRTCCore core;
    return &core;
}

WebRTCCore::WebRTCCore()
    : m_taskQueueFactory(webrtc::CreateDefaultTaskQueueFactory())
    , m_codecFactory(std::make_unique<CodecFactory>())
    , m_audioDeviceModuleFactory(createDefaultAudioDeviceModule)
    , m_networkManagerFactory(createDefaultNetworkManager)
    , m_networkIgnoreMask(rtc::kDefaultNetworkIgnoreMask)
{
    // The limits start at 0 in the class, so these calls give them their working defaults before
    // anyone can read them.
    setMaxDesktopSize(webrtc::DesktopSize(Common::MAX_DESKTOP_SIZE_WIDTH, Common::MAX_DESKTOP_SIZE_HEIGHT));
    setMaxScreenCaptureFPS(Common::MAX_SCREEN_CAPTURE_FPS);
    setMaxPreviewSize(webrtc::DesktopSize(Common::MAX_PREVIEW_SIZE_WIDTH, Common::MAX_PREVIEW_SIZE_HEIGHT));
    setMaxPreviewCaptureFPS(Common::MAX_PREVIEW_CAPTURE_FPS);
}

WebRTCCore::~WebRTCCore()
{
    // deinit refuses other statuses with a warning, so it is called only where it has work to do.
    if (m_status == Initialized)
        deinit();
}

// Start-up and shut-down

bool WebRTCCore::init()
{
    // The check and the change of status below are separate steps: callers must not run init and
    // deinit at the same time.
    if (m_status != Stopped) {
        qWarning() << "Impossible to init webrtc resources, WebRTCCore is not stopped. Current status" << m_status;
        return false;
    }
    setStatus(Initializing);
    // Before the library's first reading of its clock and before its threads start.
    installLibraryClock();
    keepThreadsFromRealTime();
    rtc::InitializeSSL();
    // Stops at the first thread that fails, so later ones may not exist; stopThreads copes with
    // that.
    if (!initWorkerThread() || !initNetworkThread() || !initSignalingThread()) {
        qWarning() << "Could not init all the WebRTC Threads";
        // Nothing half-built stays running: the core can be started again.
        stopThreads();
        rtc::CleanupSSL();
        setStatus(Stopped);
        return false;
    }
    // Comes after the threads because the module is made on the worker thread. A null module is
    // warned about but does not stop the start-up.
    m_audioDeviceModule = initAudioDeviceModule();

    auto audioEncoderFactory = m_codecFactory->createAudioEncoderFactory();
    auto audioDecoderFactory = m_codecFactory->createAudioDecoderFactory();
    auto videoEncoderFactory = m_codecFactory->createVideoEncoderFactory();
    auto videoDecoderFactory = m_codecFactory->createVideoDecoderFactory();
    // The threads are lent as raw pointers and stay owned by the core, so they must outlive the
    // factory. The four nulls hand in no audio mixer, audio processing, frame processor or field
    // trials of the client's own.
    m_peerConnectionFactory = webrtc::CreatePeerConnectionFactory(
        m_networkThread.get(), m_workerThread.get(), m_signalingThread.get(), m_audioDeviceModule,
        audioEncoderFactory, audioDecoderFactory, std::move(videoEncoderFactory), std::move(videoDecoderFactory),
        nullptr, nullptr, nullptr, nullptr);
    // The mask is set before createPeer can be reached, so it holds for each connection. A null
    // factory does not fail init; createPeer checks for it.
    if (m_peerConnectionFactory) {
        webrtc::PeerConnectionFactoryInterface::Options options;
        options.network_ignore_mask = m_networkIgnoreMask;
        m_peerConnectionFactory->SetOptions(options);
    }

    // Both are built over the network thread's socket server and insist on the Initializing
    // status, so they must run after the threads start and before the status changes below.
    initNetworkManager();
    initSocketFactory();
    qDebug() << "Factory created";
    setStatus(Initialized);
    return true;
}

void WebRTCCore::deinit()
{
    if (m_status != Initialized) {
        qWarning() << "Impossible to deinit WebRTCCore singleton instance. WebRTCCore is not initialized. Current status"
                   << m_status;
        return;
    }
    // From here the accessors give null and createPeer refuses, while removeADVideoSources, which
    // works only in this status, is let through.
    setStatus(Deinitializing);
    // A connection's close that the library still holds holds its signalling thread, and
    // through it the worker: neither the factory nor the threads could go, and waiting for
    // them would never end. They are left as they are, to end with the process.
    PeerCloser *closer = PeerCloser::instance();
    // Closes under way get their time; none once one is known to be held.
    if (closer->leftBehind() == 0)
        closer->awaitAll(PeerCloser::kCloseWaitMs);
    // Asked again after the wait: closes that ended in time no longer count, and the ordinary
    // shut-down follows when none is left.
    if (closer->pending() > 0) {
        qWarning().noquote() << "The media library is left running:" << closer->pending()
                             << "peer connection close(s) have not ended";
        {
            // The map has its own lock because look-ups may come from other threads; the objects
            // released below it do not need it.
            std::lock_guard<std::mutex> lock(m_mapMutex);
            // release gives up the pointer without dropping its reference, so clearing the map
            // afterwards destroys no source. A plain clear could run destructors that need the
            // held threads.
            for (rtc::scoped_refptr<CapturerTrackSource> &source : m_videoSources)
                (void)source.release();
            m_videoSources.clear();
        }
        (void)m_peerConnectionFactory.release();
        (void)m_audioDeviceModule.release();
        (void)m_networkManager.release();
        (void)m_socketFactory.release();
        (void)m_networkThread.release();
        (void)m_workerThread.release();
        (void)m_signalingThread.release();
        // The released members are null now, so a later init builds a fresh set beside the
        // abandoned one. CleanupSSL is left out, as the abandoned threads live on.
        setStatus(Stopped);
        return;
    }
    // The sources go while the worker thread still runs, since that is where their references are
    // dropped.
    removeDesktopVideoSource();
    removeWindowVideoSource();
    removeCameraVideoSource();
    removeADVideoSources();

    if (m_workerThread) {
        // Moving the reference into the task empties the member at once and lets the core's
        // reference go on the worker thread, where the module was made. Without a module there is
        // nothing to post.
        if (rtc::scoped_refptr<webrtc::AudioDeviceModule> module = std::move(m_audioDeviceModule)) {
            asyncWithTimeout(
                m_workerThread.get(), [module = std::move(module)]() mutable { module = nullptr; }, kAsyncTimeoutMs);
        }
    }
    // The factory goes before the threads it was built on: its own destruction still needs them
    // running.
    m_peerConnectionFactory = nullptr;
    stopThreads();
    rtc::CleanupSSL();
    setStatus(Stopped);
}

void WebRTCCore::stopThreads()
{
    // The network manager and the socket factory belong to the network thread (the
    // manager's own checks insist on it), so they go there before it stops.
    if (m_networkThread && (m_networkManager || m_socketFactory)) {
        // Waits without a time limit, so the network thread must not be blocked when this is
        // called.
        m_networkThread->BlockingCall([this] {
            m_networkManager.reset();
            m_socketFactory.reset();
        });
    }
    // Covers a manager or factory left without a network thread; after the call above both are
    // already empty and this does nothing.
    m_networkManager.reset();
    m_socketFactory.reset();
    // Destroying a thread stops it.
    m_networkThread.reset();
    // Resetting an empty pointer does nothing, so the same lines serve a full shut-down and an
    // init that failed after its first thread.
    m_workerThread.reset();
    m_signalingThread.reset();
}

void WebRTCCore::setStatus(Status status)
{
    qDebug() << "Old Status: " << m_status << ", New Status: " << status;
    // Any change is taken as given; init and deinit check the old status before they call this.
    m_status = status;
}

bool WebRTCCore::initWorkerThread()
{
    // No socket server: this thread runs posted tasks and does no socket input or output of its
    // own.
    return initThread(m_workerThread, false, "RADOVWorkerThread",
                      "Impossible to init webrtc worker thread. WebRTCCore is not initializing. Current status",
                      "WebRTC WorkerThread already started", "WebRTC WorkerThread is NULL");
}

bool WebRTCCore::initNetworkThread()
{
    // The one thread with a socket server, which the network manager and the packet socket factory
    // are later built over.
    return initThread(m_networkThread, true, "RADOVNetworkThread",
                      "Impossible to init webrtc network thread. WebRTCCore is not initializizing. Current status",
                      "WebRTC NetworkThread already started", "WebRTC NetworkThread is NULL");
}

bool WebRTCCore::initSignalingThread()
{
    return initThread(m_signalingThread, false, "RADOVSignalingThread",
                      "Impossible to init webrtc signaling thread. WebRTCCore is not initializing. Current status",
                      "WebRTC SignalingThread already started", "WebRTC SignalingThread is NULL");
}

bool WebRTCCore::initThread(std::unique_ptr<rtc::Thread> &thread, bool withSocketServer, const char *name,
                            const char *refusal, const char *alreadyStarted, const char *isNull)
{
    // The three callers pass their own message texts, so the log tells which thread was refused.
    if (m_status != Initializing) {
        qWarning() << refusal << m_status;
        return false;
    }
    // An existing thread counts as success and is neither renamed nor started again.
    if (thread) {
        qDebug() << alreadyStarted;
        return true;
    }
    thread = withSocketServer ? rtc::Thread::CreateWithSocketServer() : rtc::Thread::Create();
    if (!thread) {
        qWarning() << isNull;
        return false;
    }
    // The name must be set before Start, as the library takes it only for a thread that is not
    // running yet.
    thread->SetName(name, nullptr);
    // In library builds with debug checks this limits the blocking calls made from the thread to
    // the threads named so; the network thread is left without such a list here.
    if (!withSocketServer)
        thread->AllowInvokesToThread(thread.get());
    // When Start fails the thread object stays in the member, and init's failure path removes it
    // through stopThreads.
    return thread->Start();
}

bool WebRTCCore::initNetworkManager()
{
    if (m_status != Initializing) {
        qWarning() << "Impossible to init network manager. WebRTCCore is not initializing. Current status" << m_status;
        return false;
    }
    if (m_networkManager) {
        qDebug() << "WebRTC network manager already started";
        return true;
    }
    // Uses the network thread without a check: init gets here only once all three threads run. A
    // factory handed in from outside may return null, which is tested next.
    m_networkManager = m_networkManagerFactory(m_networkThread->socketserver());
    if (!m_networkManager) {
        qWarning() << "WebRTC network manager is NULL";
        return false;
    }
    return true;
}

bool WebRTCCore::initSocketFactory()
{
    if (m_status != Initializing) {
        qWarning() << "Impossible to init socket factory. WebRTCCore is not initializing. Current status" << m_status;
        return false;
    }
    if (m_socketFactory) {
        qDebug() << "WebRTC socket factory already started";
        return true;
    }
    // Shares the socket server with the network manager, so stopThreads destroys both on the
    // network thread while that server still exists.
    m_socketFactory = std::make_unique<BasicPacketSocketFactoryWithProxy>(m_networkThread->socketserver());
    if (!m_socketFactory) {
        qWarning() << "WebRTC socket factory is NULL";
        return false;
    }
    return true;
}

rtc::scoped_refptr<webrtc::AudioDeviceModule> WebRTCCore::initAudioDeviceModule()
{
    if (!m_workerThread) {
        qWarning() << "Impossible to create Audio device module. Worker thread not ready.";
        return nullptr;
    }
    webrtc::TaskQueueFactory *taskQueueFactory = m_taskQueueFactory.get();
    // A copy for the task to capture: the wait has a time limit, so the task may still be running
    // when this method has returned, and it must not depend on locals or on the replaceable
    // member.
    AudioDeviceModuleFactory factory = m_audioDeviceModuleFactory;
    auto module = asyncWithTimeout(
        m_workerThread.get(), [factory, taskQueueFactory] { return factory(taskQueueFactory); },
        rtc::scoped_refptr<webrtc::AudioDeviceModule>(), kAsyncTimeoutMs);
    // Null can mean a factory that made no module as well as a wait that ran out.
    if (!module)
        qWarning() << "initAudioDeviceModule() not initialized";
    return module;
}

void WebRTCCore::setAudioDeviceModuleFactory(AudioDeviceModuleFactory factory)
{
    m_audioDeviceModuleFactory = factory ? std::move(factory) : AudioDeviceModuleFactory(createDefaultAudioDeviceModule);
}

void WebRTCCore::setNetworkManagerFactory(NetworkManagerFactory factory)
{
    m_networkManagerFactory = factory ? std::move(factory) : NetworkManagerFactory(createDefaultNetworkManager);
}

void WebRTCCore::setNetworkIgnoreMask(int mask)
{
    m_networkIgnoreMask = mask;
}

int WebRTCCore::networkIgnoreMask() const
{
    return m_networkIgnoreMask;
}

// Status and the library objects

WebRTCCore::Status WebRTCCore::status() const
{
    return m_status;
}

bool WebRTCCore::isInitialized() const
{
    // During init and deinit both this and isStopped are false, so one is not the opposite of the
    // other.
    return m_status == Initialized;
}

bool WebRTCCore::isStopped() const
{
    return m_status == Stopped;
}

// The status decides only whether the pointer is handed out. While Initialized the object itself
// may still be null, and then null is returned without a warning.
template<typename Object>
Object *WebRTCCore::initializedOnly(Object *object, const char *refusal) const
{
    if (m_status == Initialized)
        return object;
    qWarning() << refusal << m_status;
    return nullptr;
}

rtc::Thread *WebRTCCore::workerThread()
{
    return initializedOnly(m_workerThread.get(),
                           "Impossible to retrieve webrtc worker thread. WebRTCCore is not initialized. Current status");
}

rtc::Thread *WebRTCCore::networkThread()
{
    return initializedOnly(m_networkThread.get(),
                           "Impossible to retrieve webrtc network thread. WebRTCCore is not initialized. Current status");
}

rtc::Thread *WebRTCCore::signalingThread()
{
    return initializedOnly(m_signalingThread.get(),
                           "Impossible to retrieve webrtc signaling thread. WebRTCCore is not initialized. Current status");
}

rtc::NetworkManager *WebRTCCore::networkManager()
{
    return initializedOnly(m_networkManager.get(),
                           "Impossible to retrieve webrtc network manager. WebRTCCore is not initialized. Current status");
}

BasicPacketSocketFactoryWithProxy *WebRTCCore::socketFactory()
{
    return initializedOnly(m_socketFactory.get(),
                           "Impossible to retrieve webrtc socket factory. WebRTCCore is not initialized. Current status");
}

webrtc::AudioDeviceModule *WebRTCCore::audioDevice()
{
    // Null while Initialized when init could not get a module, so callers have to test the result
    // even after a successful start.
    return initializedOnly(m_audioDeviceModule.get(),
                           "Impossible to retrieve audio device. WebRTCCore is not initialized. Current status");
}

rtc::scoped_refptr<webrtc::PeerConnectionInterface> WebRTCCore::createPeer(
    const webrtc::PeerConnectionInterface::RTCConfiguration &configuration,
    webrtc::PeerConnectionDependencies dependencies)
{
    // dependencies came by value, so a refusal here or below destroys what it owns; the caller
    // cannot use it for a second try.
    if (m_status != Initialized) {
        qWarning() << "Impossible to create a peer. WebRTCCore is not initialized. Current status" << m_status;
        return nullptr;
    }
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return nullptr;
    }
    qDebug() << "Creating connection.";
    auto result = m_peerConnectionFactory->CreatePeerConnectionOrError(configuration, std::move(dependencies));
    // The value may be taken only from a result that is ok, so the error case leaves first.
    if (!result.ok())
        return nullptr;
    return result.MoveValue();
}

// Settings

webrtc::DesktopSize WebRTCCore::maxDesktopSize() const
{
    // Width and height are kept as two separate atomics: each is whole, but the pair is not read
    // as one snapshot.
    return webrtc::DesktopSize(m_maxDesktopWidth, m_maxDesktopHeight);
}

void WebRTCCore::setMaxDesktopSize(const webrtc::DesktopSize &size)
{
    qDebug() << "Max desktop size: " << size.width() << " x " << size.height();
    m_maxDesktopWidth = size.width();
    m_maxDesktopHeight = size.height();
}

unsigned int WebRTCCore::maxScreenCaptureFPS() const
{
    return m_maxScreenCaptureFPS;
}

void WebRTCCore::setMaxScreenCaptureFPS(const unsigned int &fps)
{
    qDebug() << "Setting maximum screen capture FPS to:" << fps;
    // Stored without a range check; a capturer gets the number exactly as it was set, zero
    // included.
    m_maxScreenCaptureFPS = fps;
}

webrtc::DesktopSize WebRTCCore::maxPreviewSize() const
{
    return webrtc::DesktopSize(m_maxPreviewWidth, m_maxPreviewHeight);
}

void WebRTCCore::setMaxPreviewSize(const webrtc::DesktopSize &size)
{
    qDebug() << "Max preview size: " << size.width() << " x " << size.height();
    // Kept apart from the desktop limit, so changing one leaves the other alone.
    m_maxPreviewWidth = size.width();
    m_maxPreviewHeight = size.height();
}

unsigned int WebRTCCore::maxPreviewCaptureFPS() const
{
    return m_maxPreviewCaptureFPS;
}

void WebRTCCore::setMaxPreviewCaptureFPS(const unsigned int &fps)
{
    qDebug() << "Setting maximum window preview capture FPS to:" << fps;
    m_maxPreviewCaptureFPS = fps;
}

bool WebRTCCore::forceH264() const
{
    return m_forceH264;
}

void WebRTCCore::setForceH264(bool force)
{
    qDebug() << "Force: " << (force ? "true" : "false");
    // True until set otherwise. Only the stored switch changes here; the code that reads it sees
    // the new value at its next read.
    m_forceH264 = force;
}

bool WebRTCCore::isAdForward() const
{
    return m_adForward;
}

void WebRTCCore::setAdForward(bool forward)
{
    // Also true at the start, and atomic, so it may be set on one thread while another reads it.
    m_adForward = forward;
}

} // namespace radov
