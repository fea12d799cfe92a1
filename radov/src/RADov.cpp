/*
 * Offers calls, devices and presenter control through a single object that keeps no settings of
 * its own. Audio devices are handled by AudioManager, the loopback choice lives in WebRTCCore's
 * network mask, and PeerCloser tells whether a new call may be made; the rest goes to the private
 * object. News comes back as two forwarded signals, one from the private object and one from
 * PeerCloser. The private object exists from construction on, while initialize() and
 * deinititialize() are separate steps passed on to it.
 */
#include "radov/src/RADov.h"

#include "radov/src/AudioManager.h"
#include "radov/src/Call.h"
#include "radov/src/PeerCloser.h"
#include "radov/src/RADovPrivate.h"
#include "radov/src/WebRTCCore.h"

#include "rtc_base/logging.h"
#include "rtc_base/network_constants.h"

namespace radov {

RADov *RADov::instance()
{
    static RADov facade;
    return &facade;
}

// RADovPrivate's constructor runs before d is set and before instance() can return, so it must not
// call back into this facade.
RADov::RADov()
    : d(new RADovPrivate(this))
{
    // Made first, the core is destroyed last at exit: the calls this facade still holds
    // then close while the library's threads run.
    WebRTCCore::instance();
    connect(d.get(), &RADovPrivate::presenterChanged, this, &RADov::presenterChanged);
    // Forwarded so that callers refused by createCall() can listen here and ask closeLeftBehind()
    // again when the count changes.
    connect(PeerCloser::instance(), &PeerCloser::leftBehindChanged, this, &RADov::closeLeftBehindChanged);
}

RADov::~RADov()
{
    // Listeners are cut off first, so a signal forwarded while the private object is torn down
    // reaches nobody.
    disconnect();
    // The private object is a child as well: it goes here, before QObject's clean-up.
    d.reset();
}

void RADov::initialize()
{
    // Turns off the library's debug log output, and does so before the private object starts, so
    // that its start-up is quiet as well.
    rtc::LogMessage::LogToDebug(rtc::LS_NONE);
    d->initialize();
}

void RADov::deinititialize()
{
    d->deinitialize();
}

QList<AudioDevice> RADov::recordingAudioDevices() const
{
    return AudioManager::instance()->inputDevices();
}

AudioDevice RADov::recordingAudioDevice() const
{
    return AudioManager::instance()->inputDevice();
}

void RADov::setRecordingAudioDevice(const AudioDevice &device)
{
    AudioManager::instance()->setInputDevice(device);
}

QList<AudioDevice> RADov::playoutAudioDevices() const
{
    return AudioManager::instance()->outputDevices();
}

AudioDevice RADov::playoutAudioDevice() const
{
    return AudioManager::instance()->outputDevice();
}

void RADov::setPlayoutAudioDevice(const AudioDevice &device)
{
    AudioManager::instance()->setOutputDevice(device);
}

// Returns a null pointer while a close is left behind, so callers must check the result before
// using it.
QSharedPointer<Call> RADov::createCall(const QUuid &id, QObject *owner)
{
    // The new connection would be made on the signalling thread that the close holds.
    if (closeLeftBehind()) {
        qWarning() << "No call is made: a call's close is left behind and holds the media library";
        return QSharedPointer<Call>();
    }
    return d->createCall(id, owner);
}

bool RADov::closeLeftBehind() const
{
    // A count and not a flag: when two closes are left behind and one finishes, the count is 1 and
    // calls are still refused; at 0 they are allowed again.
    return PeerCloser::instance()->leftBehind() > 0;
}

// The pointer is taken by value, so the call stays alive at least until this returns, even if the
// private object and the caller drop theirs meanwhile.
void RADov::destroyCall(QSharedPointer<Call> call)
{
    d->destroyCall(call);
}

QList<QSharedPointer<Call>> RADov::calls() const
{
    return d->calls();
}

void RADov::setIceServers(const IceServers &servers)
{
    d->setIceServers(servers);
}

bool RADov::useIceServers() const
{
    return d->useIceServers();
}

void RADov::setUseIceServers(bool use)
{
    d->setUseIceServers(use);
}

QList<VideoDevice> RADov::videoDevices() const
{
    return d->videoDevices();
}

VideoDevice RADov::videoDevice() const
{
    return d->videoDevice();
}

bool RADov::setVideoDevice(const VideoDevice &device)
{
    return d->setVideoDevice(device);
}

QSize RADov::maxDesktopSize() const
{
    return d->maxDesktopSize();
}

void RADov::setMaxDesktopSize(const QSize &size)
{
    d->setMaxDesktopSize(size);
}

QSize RADov::maxPreviewSize() const
{
    return d->maxPreviewSize();
}

void RADov::setMaxPreviewSize(const QSize &size)
{
    d->setMaxPreviewSize(size);
}

bool RADov::forceH264() const
{
    return d->forceH264();
}

void RADov::setForceH264(bool force)
{
    d->setForceH264(force);
}

unsigned int RADov::maxScreenCaptureFPS() const
{
    return d->maxScreenCaptureFPS();
}

void RADov::setMaxScreenCaptureFPS(const unsigned int &fps)
{
    d->setMaxScreenCaptureFPS(fps);
}

void RADov::pauseCamera()
{
    d->pauseCamera();
}

void RADov::resumeCamera()
{
    d->resumeCamera();
}

bool RADov::isAdForward() const
{
    return d->isAdForward();
}

void RADov::setAdForward(bool forward)
{
    d->setAdForward(forward);
}

bool RADov::loopbackNetwork() const
{
    // The mask names the adapter types to ignore, so the sense is reversed: loopback is allowed
    // when its bit is clear.
    return (WebRTCCore::instance()->networkIgnoreMask() & rtc::ADAPTER_TYPE_LOOPBACK) == 0;
}

void RADov::setLoopbackNetwork(bool allowed)
{
    // Starts from the current mask so that the bits of other adapter types are kept. With the
    // loopback bit at 16, a mask of 18 becomes 2 when loopback is allowed, and 2 becomes 18 when
    // it is not. Repeating a choice leaves the mask as it is.
    const int mask = WebRTCCore::instance()->networkIgnoreMask();
    WebRTCCore::instance()->setNetworkIgnoreMask(allowed ? mask & ~rtc::ADAPTER_TYPE_LOOPBACK
                                                         : mask | rtc::ADAPTER_TYPE_LOOPBACK);
}

QUuid RADov::presenter() const
{
    return d->presenter();
}

void RADov::setPresenter(const QUuid &id, VideoCapturer *capturer)
{
    d->setPresenter(id, capturer);
}

void RADov::removePresenter()
{
    d->removePresenter();
}

bool RADov::presenterChangePending() const
{
    return d->presenterChangePending();
}

void RADov::addViewer(const QUuid &callId)
{
    d->addViewer(callId);
}

void RADov::removeViewer(const QUuid &callId)
{
    d->removeViewer(callId);
}

// Source and destination are both plain QUuids, so swapping them still compiles; the source comes
// first, here and in the private object's method.
bool RADov::enableTrackForwarding(bool enable, const QUuid &srcCallId, const QUuid &dstCallId,
                                  const QString &trackId)
{
    return d->enableTrackForwarding(enable, srcCallId, dstCallId, trackId);
}

rtc::VideoSinkInterface<webrtc::VideoFrame> *RADov::getForwardingVideoSink(QString deviceId)
{
    return d->getForwardingVideoSink(deviceId);
}

} // namespace radov
