/*
 * Keeps the registry of live calls and reacts to their signals. createCall() connects each new
 * call to the slots here, and a call stays registered until its Disconnected state arrives or
 * releaseCalls() lets everything go. The same slots count who uses the shared screen and camera
 * sources, so that a source is removed with its last user, and push a waiting presenter change
 * forward. Camera switching goes through all calls in step, while the capture settings are passed
 * straight to WebRTCCore.
 */
#include "radov/src/RADovPrivate.h"
#include "radov/src/AudioManager.h"

#include "radov/src/Call.h"
#include "radov/src/CameraManager.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/WebRTCCore.h"

#include <QDebug>

#include <utility>

namespace radov {

RADovPrivate::RADovPrivate(QObject *parent)
    : QObject(parent)
{
}

RADovPrivate::~RADovPrivate()
{
    // Covers an end without deinitialize(). After deinitialize() the registry is already empty and
    // this does nothing, unless calls were created since.
    releaseCalls();
    m_presenterCapturer = nullptr;
}

void RADovPrivate::releaseCalls()
{
    // A call still closing, or never hung up, when the program quits: its holders are gone
    // or going, and no event loop will bring its peer's Closed state back.
    const QList<QSharedPointer<Call>> calls = std::exchange(m_calls, {});
    m_callOwners.clear();
    for (const QSharedPointer<Call> &call : calls) {
        // Disconnected before the release, so that a state change during it cannot reach
        // onCallStateChanged() and start a presenter change while everything is being taken down.
        disconnect(call.data(), nullptr, this, nullptr);
        call->release();
    }
}

void RADovPrivate::initialize()
{
    WebRTCCore::instance()->init();
    CameraManager *cameras = CameraManager::instance();
    cameras->refresh();
    AudioManager::instance()->refresh();
    // A second initialisation must not count the camera preview twice.
    connect(cameras, &CameraManager::started, this, &RADovPrivate::onCameraManagerStarted, Qt::UniqueConnection);
    connect(cameras, &CameraManager::stopped, this, &RADovPrivate::onCameraManagerStopped, Qt::UniqueConnection);
}

void RADovPrivate::deinitialize()
{
    releaseCalls();
    WebRTCCore::instance()->deinit();
}

QSharedPointer<Call> RADovPrivate::createCall(const QUuid &id, QObject *owner)
{
    const QUuid callId = id.isNull() ? QUuid::createUuid() : id;
    // Two live calls under one id would both act on every message for it; and a call
    // handed to another asker would be taken over by that asker's far end.
    for (const QSharedPointer<Call> &call : qAsConst(m_calls)) {
        if (call->id() != callId)
            continue;
        // The stored QPointer turns null when its owner is destroyed. A call whose session is
        // gone, like one made without an owner, is therefore given back only to a caller that
        // passes null.
        if (m_callOwners.value(call.data()) != owner) {
            qWarning() << "A call with id" << callId << "belongs to another session. Refused";
            return QSharedPointer<Call>();
        }
        qWarning() << "A call with id" << callId << "is already registered. Returning it";
        return call;
    }
    // The servers are copied at this moment, so setIceServers() and setUseIceServers() affect only
    // calls created later. The custom deleter matters because onCallStateChanged() may drop the
    // last reference while the call is still emitting.
    QSharedPointer<Call> call(new Call(callId, m_useIceServers ? m_iceServers : IceServers()),
                              &CallDeleter::release);
    connect(call.data(), &Call::stateChanged, this, &RADovPrivate::onCallStateChanged);
    connect(call.data(), &Call::localTrackAdded, this, &RADovPrivate::onCallLocalTrackAdded);
    connect(call.data(), &Call::localTrackRemoved, this, &RADovPrivate::onCallLocalTrackRemoved);
    connect(call.data(), &Call::remoteTrackAdded, this, &RADovPrivate::onCallRemoteTrackAdded);
    connect(call.data(), &Call::remoteTrackRemoved, this, &RADovPrivate::onCallRemoteTrackRemoved);
    connect(call.data(), &Call::signalingChanged, this, &RADovPrivate::onCallSignalingChanged);
    qDebug() << "Adding call to calls list. Current size: " << m_calls.size();
    m_calls.append(call);
    // m_calls and m_callOwners change together: filled here, reduced at Disconnected and emptied
    // in releaseCalls(). A stale key would be a dangling pointer that a later call at the same
    // address could match.
    m_callOwners.insert(call.data(), owner);
    qDebug() << "New calls list size: " << m_calls.size();
    return call;
}

void RADovPrivate::destroyCall(QSharedPointer<Call> call)
{
    if (!call) {
        qWarning() << "The call is NULL";
        return;
    }
    if (!m_calls.contains(call)) {
        qWarning() << "The call are not managed by us";
        return;
    }
    // The call is passed by value, so this reference keeps it alive even if hanging up takes it
    // out of the registry before returning.
    call->hangUp();
}

QList<QSharedPointer<Call>> RADovPrivate::calls() const
{
    return m_calls;
}

Call *RADovPrivate::_getCall(const QUuid &id) const
{
    // A null id stands for no presenter, so it must not find a call.
    if (id.isNull())
        return nullptr;
    Call *found = nullptr;
    for (const QSharedPointer<Call> &call : m_calls) {
        if (call->id() == id)
            found = call.data();
    }
    return found;
}

void RADovPrivate::_addTrackUsedByCall(const QString &trackId, const QUuid &id)
{
    // An id may be listed more than once; removal takes out all its entries together.
    // Active-display tracks match neither test and are not counted.
    if (trackId == TrackConfig::SCREEN_TRACK_STR)
        m_screenUsers.append(id);
    else if (trackId == TrackConfig::CAMERA_TRACK_STR)
        m_cameraUsers.append(id);
}

void RADovPrivate::_removeTrackUsedByCall(const QString &trackId, const QUuid &id)
{
    WebRTCCore *core = WebRTCCore::instance();
    if (trackId == TrackConfig::SCREEN_TRACK_STR) {
        m_screenUsers.removeAll(id);
        // Calls share the sources, so they go only with the last user. If A and B both send the
        // screen, A's removal leaves B and the sources stay; B's removal empties the list. Desktop
        // and window are both removed, as the one screen track id covers them.
        if (m_screenUsers.isEmpty()) {
            core->removeDesktopVideoSource();
            core->removeWindowVideoSource();
        }
    } else if (trackId == TrackConfig::CAMERA_TRACK_STR) {
        m_cameraUsers.removeAll(id);
        if (m_cameraUsers.isEmpty())
            core->removeCameraVideoSource();
    }
}

Call *RADovPrivate::senderCall() const
{
    // sender() gives an object only inside a slot that a signal invoked; after a direct call it is
    // null.
    auto *call = qobject_cast<Call *>(sender());
    if (!call)
        qWarning() << "The object that emit the signal is null";
    return call;
}

void RADovPrivate::onCallStateChanged()
{
    auto *call = qobject_cast<Call *>(sender());
    if (!call)
        return;
    const QUuid id = call->id();
    switch (call->state()) {
    case Call::Connected:
        // The call that just connected may have been the last one not ready for a waiting change.
        if (m_presenterChangePending && _callsReadyToChangePresenter())
            _changePresenter();
        break;
    case Call::Disconnecting:
        qDebug() << "Disconnecting call with call id: " << id;
        break;
    case Call::Disconnected: {
        // By pointer: another object under the same id is not this call. Releasing the
        // last reference here defers the deletion until the call's emission is over.
        int removed = 0;
        // Going backwards keeps the indexes still to be visited valid after a removal.
        for (int index = m_calls.size() - 1; index >= 0; --index) {
            if (m_calls.at(index).data() == call) {
                m_callOwners.remove(call);
                m_calls.removeAt(index);
                ++removed;
            }
        }
        qDebug() << "Number of calls removed" << removed;
        // Ends the call's use of both sources, whether or not localTrackRemoved came for its
        // tracks.
        _removeTrackUsedByCall(TrackConfig::SCREEN_TRACK_STR, id);
        _removeTrackUsedByCall(TrackConfig::CAMERA_TRACK_STR, id);
        // The departing presenter is not waited for. With a change to B already pending,
        // _changePresenter() moves on to B at once; otherwise a change to no presenter is
        // requested first and applied, if setPresenter() has not done so already.
        if (id == m_presenter) {
            if (!m_presenterChangePending)
                setPresenter(QUuid(), nullptr);
            _changePresenter();
        }
        // Comes last, after the registry, the source users and the presenter are settled; later
        // signals of this call no longer reach this object.
        disconnect(call, nullptr, this, nullptr);
        break;
    }
    case Call::Failed:
        qDebug() << "Failed call with call id: " << id;
        break;
    default:
        break;
    }
}

void RADovPrivate::onCallLocalTrackAdded(const QString &id)
{
    qDebug() << "Track id: " << id;
    Call *call = senderCall();
    if (!call)
        return;
    _addTrackUsedByCall(id, call->id());
    viewerTrackAdded(call, id);
}

void RADovPrivate::onCallLocalTrackRemoved(const QString &id)
{
    qDebug() << "Track id: " << id;
    Call *call = senderCall();
    if (!call)
        return;
    _removeTrackUsedByCall(id, call->id());
    viewerTrackRemoved(id);
}

void RADovPrivate::onCameraManagerStarted()
{
    // The preview counts as one more camera user under the manager's own id, so the last call to
    // stop its camera does not take the source away from a running preview.
    _addTrackUsedByCall(TrackConfig::CAMERA_TRACK_STR, CameraManager::instance()->uid());
}

void RADovPrivate::onCameraManagerStopped()
{
    _removeTrackUsedByCall(TrackConfig::CAMERA_TRACK_STR, CameraManager::instance()->uid());
}

void RADovPrivate::setIceServers(const IceServers &servers)
{
    m_iceServers = servers;
}

bool RADovPrivate::useIceServers() const
{
    return m_useIceServers;
}

void RADovPrivate::setUseIceServers(bool use)
{
    m_useIceServers = use;
}

QList<VideoDevice> RADovPrivate::videoDevices() const
{
    return CameraManager::instance()->devices();
}

VideoDevice RADovPrivate::videoDevice() const
{
    return CameraManager::instance()->currentDevice();
}

bool RADovPrivate::setVideoDevice(const VideoDevice &device)
{
    qDebug() << "Device: " << device.name();
    CameraManager *cameras = CameraManager::instance();
    const VideoDevice old = cameras->currentDevice();
    if (old == device) {
        qDebug() << "Old device is the same as new device.";
        return false;
    }
    // Checked before any call drops its camera: the manager would refuse the device and
    // the calls would be left sending the old camera again.
    if (!cameras->devices().contains(device)) {
        qWarning() << "The camera" << device.name() << "is not listed. Keeping" << old.name();
        return false;
    }
    // Every call lets go of the camera before the old source is removed and the manager switches;
    // only then do the calls take a camera again. Merging the two loops would let a call start
    // again while the old device is still current.
    for (const QSharedPointer<Call> &call : m_calls) {
        // This extra reference keeps the call alive through the step, even if the registry drops
        // it meanwhile.
        const QSharedPointer<Call> held = call;
        qDebug() << "Removing camera device for the call" << held->id().toString();
        held->removeDevice();
    }
    WebRTCCore::instance()->removeVideoSource(old);
    cameras->setCurrentDevice(device);
    for (const QSharedPointer<Call> &call : m_calls) {
        const QSharedPointer<Call> held = call;
        qDebug() << "Changing camera device for the call" << held->id().toString();
        held->changeDevice();
    }
    return true;
}

QSize RADovPrivate::maxDesktopSize() const
{
    // The size is converted between the Qt and WebRTC types here and passed on unchanged; the
    // value itself is held by the core, not by this object.
    const webrtc::DesktopSize size = WebRTCCore::instance()->maxDesktopSize();
    return QSize(size.width(), size.height());
}

void RADovPrivate::setMaxDesktopSize(const QSize &size)
{
    WebRTCCore::instance()->setMaxDesktopSize(webrtc::DesktopSize(size.width(), size.height()));
}

QSize RADovPrivate::maxPreviewSize() const
{
    const webrtc::DesktopSize size = WebRTCCore::instance()->maxPreviewSize();
    return QSize(size.width(), size.height());
}

void RADovPrivate::setMaxPreviewSize(const QSize &size)
{
    WebRTCCore::instance()->setMaxPreviewSize(webrtc::DesktopSize(size.width(), size.height()));
}

bool RADovPrivate::forceH264() const
{
    return WebRTCCore::instance()->forceH264();
}

void RADovPrivate::setForceH264(bool force)
{
    WebRTCCore::instance()->setForceH264(force);
}

unsigned int RADovPrivate::maxScreenCaptureFPS() const
{
    return WebRTCCore::instance()->maxScreenCaptureFPS();
}

void RADovPrivate::setMaxScreenCaptureFPS(const unsigned int &fps)
{
    WebRTCCore::instance()->setMaxScreenCaptureFPS(fps);
}

void RADovPrivate::pauseCamera()
{
    WebRTCCore::instance()->pauseCamera();
}

void RADovPrivate::resumeCamera()
{
    WebRTCCore::instance()->resumeCamera();
}

} // namespace radov
