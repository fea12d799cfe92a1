// The presenter, its viewers and track forwarding between calls: the part of RADovPrivate
// that relays video, so that this client can act as a small hub.

#include "radov/src/Call.h"
#include "radov/src/Common.h"
#include "radov/src/RADovPrivate.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/ActiveDisplayVideoCaptureImpl.h"

#include <QDebug>

namespace radov {

namespace {

// Null covers two cases: nothing stored under the device id, and a stored capturer of another
// class, since dynamic_cast gives null for both. Callers test the result before use.
ActiveDisplayVideoCaptureImpl *adCapturer(const QString &deviceId)
{
    return dynamic_cast<ActiveDisplayVideoCaptureImpl *>(WebRTCCore::instance()->getADCapturer(deviceId));
}

TrackConfig screenTrack()
{
    return TrackConfig(TrackConfig::screen, TrackConfig::SCREEN_TRACK_STR);
}

TrackConfig cameraTrack()
{
    return TrackConfig(TrackConfig::camera, TrackConfig::CAMERA_TRACK_STR);
}

TrackConfig screenADTrack()
{
    return TrackConfig(TrackConfig::screenAD, TrackConfig::SCREEN_AD_TRACK_STR);
}

TrackConfig cameraADTrack()
{
    return TrackConfig(TrackConfig::cameraAD, TrackConfig::CAMERA_AD_TRACK_STR);
}

// For an active-display track id of a viewer: the capturer's device and the presenter's
// track that feeds it. False for other ids.
bool viewerFeed(const QString &trackId, QString &deviceId, TrackConfig &presenterTrack)
{
    // The viewer's side uses active-display ids and the presenter's side plain ones.
    // SCREEN_AD_TRACK_STR, for example, gives AD_SCREEN_DEVICE_ID and the presenter's plain screen
    // track. Both output arguments are left untouched when the result is false.
    if (trackId == TrackConfig::SCREEN_AD_TRACK_STR) {
        deviceId = Common::AD_SCREEN_DEVICE_ID;
        presenterTrack = screenTrack();
        return true;
    }
    if (trackId == TrackConfig::CAMERA_AD_TRACK_STR) {
        deviceId = Common::AD_CAMERA_DEVICE_ID;
        presenterTrack = cameraTrack();
        return true;
    }
    return false;
}

// For a presenter's track id: the active-display track its viewers get. False for others.
bool viewerTrackFor(const QString &trackId, TrackConfig &viewerTrack)
{
    // The reverse direction of viewerFeed(): a plain SCREEN_TRACK_STR from the presenter becomes
    // the screenAD track. An id that is already an active-display one matches neither test and
    // gives false.
    if (trackId == TrackConfig::SCREEN_TRACK_STR) {
        viewerTrack = screenADTrack();
        return true;
    }
    if (trackId == TrackConfig::CAMERA_TRACK_STR) {
        viewerTrack = cameraADTrack();
        return true;
    }
    return false;
}

const char *const kNotADTrack = "The trackConfig added is not the screen or the camera AD track";
const char *const kNoForwardingCapturer = "Cannot forward remote track to local track, VideoCaputrer is null";
const char *const kNotADCapturer = "[Forwarding] Capturer cannot be casted to a ActiveDisplayVideoCaptureImpl";

// The forwarding capturer stored under the device id, or null with the warning that says
// why.
ActiveDisplayVideoCaptureImpl *forwardingCapturer(const QString &deviceId)
{
    // Lookup and cast are separate steps so that a missing capturer and one of the wrong class
    // each get their own warning.
    webrtc::VideoCaptureModule *module = WebRTCCore::instance()->getForwardingCapturer(deviceId);
    if (!module) {
        qWarning() << kNoForwardingCapturer;
        return nullptr;
    }
    auto *capturer = dynamic_cast<ActiveDisplayVideoCaptureImpl *>(module);
    if (!capturer)
        qWarning() << kNotADCapturer;
    return capturer;
}

} // namespace

bool RADovPrivate::isAdForward() const
{
    return m_adForward;
}

void RADovPrivate::setAdForward(bool forward)
{
    m_adForward = forward;
    // The core gets the same value, so both copies have to change together. The local one decides
    // in _changePresenter() whether a missing screen capturer may be created; setting it does not
    // touch a capturer that exists already.
    WebRTCCore::instance()->setAdForward(forward);
}

QUuid RADovPrivate::presenter() const
{
    return m_presenter;
}

bool RADovPrivate::presenterChangePending() const
{
    return m_presenterChangePending;
}

bool RADovPrivate::_callsReadyToChangePresenter() const
{
    // Every registered call is asked, not just the presenter and its viewers, so one busy call
    // holds the change back. With no calls registered the result is true and a change goes through
    // at once.
    for (const QSharedPointer<Call> &call : m_calls) {
        if (!call->isReadyToChangePresenter()) {
            qWarning() << "Call" << call->id() << " is not ready to change presenter";
            return false;
        }
    }
    return true;
}

void RADovPrivate::setPresenter(const QUuid &id, VideoCapturer *capturer)
{
    qDebug() << "New presenter: " << id;
    // Naming the current presenter again still emits presenterChanged(), but stores nothing: the
    // capturer passed in is not taken over.
    if (id == m_presenter) {
        Q_EMIT presenterChanged();
        return;
    }
    // The request is recorded before any viewer is removed, because removing tracks can lead to
    // signals whose slots read the pending state. m_presenter keeps its old value until
    // _changePresenter() runs, while m_presenterCapturer is replaced right here.
    m_nextPresenter = id;
    m_presenterCapturer = capturer;
    m_presenterChangePending = true;
    // Viewers are added again for the new presenter.
    const QList<QUuid> viewers = m_viewers;
    // The loop needs its own copy of the list, since removeViewer() takes ids out of m_viewers.
    for (const QUuid &viewer : viewers)
        removeViewer(viewer);
    // If a call is not ready, the request simply stays pending. onCallSignalingChanged() and a
    // call reaching Connected test again and apply it then.
    if (_callsReadyToChangePresenter())
        _changePresenter();
}

void RADovPrivate::removePresenter()
{
    // Removal does not wait for the calls to be ready. When setPresenter() could already apply the
    // change, the second step finds nothing pending and only warns.
    setPresenter(QUuid(), nullptr);
    _changePresenter();
}

void RADovPrivate::_changePresenter()
{
    // Several paths lead here, and an earlier one may have applied the request already. Without
    // this test, the cleared m_nextPresenter would be taken for a wish to have no presenter.
    if (!m_presenterChangePending) {
        qWarning() << "No presenter change is pending" << "do nothing";
        return;
    }
    if (m_nextPresenter == m_presenter) {
        qWarning() << "New presenter" << m_nextPresenter << "is the same as current presenter" << m_presenter
                   << "do nothing";
        // Cleared on this path too, or each later signaling change would try the same request
        // again.
        m_presenterChangePending = false;
        return;
    }
    ActiveDisplayVideoCaptureImpl *screen = adCapturer(Common::AD_SCREEN_DEVICE_ID);
    ActiveDisplayVideoCaptureImpl *camera = adCapturer(Common::AD_CAMERA_DEVICE_ID);
    // The screen capturer is created on demand, only for a presenter that brings a local capturer
    // and only while forwarding is on. It is then looked up again by its id, as the creating call
    // just reports success. On failure screen stays null and the presenter still changes.
    if (!screen && m_presenterCapturer && m_adForward) {
        VideoDevice device;
        device.setId(Common::AD_SCREEN_DEVICE_ID);
        device.setName(Common::AD_SCREEN_DEVICE_NAME);
        if (WebRTCCore::instance()->createActiveDisplayVideoSource(device)) {
            qDebug() << "Creating AD capturer.";
            screen = adCapturer(Common::AD_SCREEN_DEVICE_ID);
        } else {
            qDebug() << "Couldn't create the AD capturer.";
        }
    }
    if (screen) {
        // The old source is detached first in every case. A presenter without a local capturer
        // therefore leaves the screen capturer with no source set.
        screen->setSource(nullptr);
        if (m_presenterCapturer)
            screen->setSource(m_presenterCapturer);
    }
    // The local capturer feeds only the screen. The camera's mark belongs to the previous
    // presenter's track and is set again by viewerTrackAdded() once a viewer of the new one gets
    // its camera track.
    if (camera)
        camera->setHasSource(false);
    // All three fields are settled before the signal, so a slot that calls presenter() or
    // addViewer() already works with the new presenter. Going from A to B: m_presenter becomes B,
    // m_nextPresenter null and the pending flag false.
    m_presenter = m_nextPresenter;
    m_nextPresenter = QUuid();
    m_presenterChangePending = false;
    qDebug() << "Presenter changed.";
    Q_EMIT presenterChanged();
}

void RADovPrivate::addViewer(const QUuid &callId)
{
    qDebug() << "New viewer: " << callId;
    Call *viewer = _getCall(callId);
    if (!viewer) {
        qWarning() << "Can't add viewer: no call was found with id " << callId;
        return;
    }
    if (m_viewers.contains(callId)) {
        qWarning() << "Call with id" << callId << "is already viewing presenter";
        return;
    }
    qDebug() << "Setting client id" << callId << "as viewer. Current viewers list size: " << m_viewers.size();
    // The id is listed before any track is added, because viewerTrackAdded() ignores calls that
    // are not in the list. A viewer that joins while the presenter's call has no tracks yet gets
    // them later through relayToViewers().
    m_viewers.append(callId);
    qDebug() << "New viewers list size: " << m_viewers.size();

    Call *presenterCall = _getCall(m_presenter);
    ActiveDisplayVideoCaptureImpl *screen = adCapturer(Common::AD_SCREEN_DEVICE_ID);
    QList<TrackConfig> tracks;
    auto append = [&tracks](const TrackConfig &track) {
        qDebug() << "Appending new track to tracks list. Current size: " << tracks.size();
        tracks.append(track);
        qDebug() << "New tracks list size: " << tracks.size();
    };
    if (presenterCall) {
        // For a presenter with a registered call, the screen can come from that call's remote
        // track or from a local capturer; either is enough. The camera has only the remote track
        // as a source.
        if (presenterCall->hasRemoteTrack(screenTrack())
            || (m_presenterCapturer && screen && screen->hasSource()))
            append(screenADTrack());
        if (presenterCall->hasRemoteTrack(cameraTrack()))
            append(cameraADTrack());
    } else {
        // No registered call under the presenter's id, which includes a null id. Frames can then
        // come only from the local capturer behind the active-display screen, so no camera track
        // is offered.
        if (!screen || !screen->hasSource()) {
            qWarning() << "Cannot add viewer: Presenter=" << presenterCall << "ScreenTrack="
                       << static_cast<QObject *>(screen) << "or track without source";
            if (screen)
                qDebug() << "ScreenADCapturer has source:" << (screen->hasSource() ? "true" : "false");
            return;
        }
        if (m_presenterCapturer)
            append(screenADTrack());
    }
    if (!tracks.isEmpty())
        viewer->addTrack(tracks);
}

void RADovPrivate::removeViewer(const QUuid &callId)
{
    qDebug() << "Viewer: " << callId;
    Call *viewer = _getCall(callId);
    if (!viewer) {
        qWarning() << "Can't remove viewer: no call was found with id " << callId;
        return;
    }
    if (!m_viewers.contains(callId)) {
        qWarning() << "Call with id" << callId << "is not in viewers list";
        return;
    }
    qDebug() << "Removing client id" << callId << "as viewer. Current viewers list size: " << m_viewers.size();
    // The id leaves the list before the tracks are removed, since viewerTrackRemoved() detaches
    // the presenter only when the list is empty. With viewers A and B, removing A changes nothing
    // for the presenter; removing B empties the list and lets the detaching go ahead.
    m_viewers.removeAll(callId);
    qDebug() << "New viewers list size: " << m_viewers.size();
    // Both tracks are named without checking which of them addViewer() or relayToViewers() had
    // added.
    viewer->removeTrack(QList<TrackConfig>{screenADTrack(), cameraADTrack()});
}

void RADovPrivate::viewerTrackAdded(Call *call, const QString &trackId)
{
    // onCallLocalTrackAdded() passes on every local track of every call, so this warning also
    // appears for an ordinary call that starts its own camera.
    if (!m_viewers.contains(call->id())) {
        qWarning() << "The call with id" << call->id() << "is not in the list of viewers";
        return;
    }
    Call *presenterCall = _getCall(m_presenter);
    // A presenter without a call has no remote track to attach; its frames reach the screen
    // capturer through the source set in _changePresenter().
    if (!presenterCall) {
        qWarning() << "The presenter is null";
        return;
    }
    QString deviceId;
    TrackConfig presenterTrack;
    if (!viewerFeed(trackId, deviceId, presenterTrack)) {
        qWarning() << kNotADTrack;
        return;
    }
    ActiveDisplayVideoCaptureImpl *capturer = adCapturer(deviceId);
    if (!capturer) {
        qWarning() << "The ActiveDisplayVideoCaputrer is null or have already a source";
        return;
    }
    // The presenter's call is given the plain track, the capturer being the one behind the
    // viewer's active-display track. The mark set afterwards is what viewerTrackRemoved() tests
    // before it detaches.
    presenterCall->addSource(presenterTrack, capturer);
    capturer->setHasSource(true);
}

void RADovPrivate::viewerTrackRemoved(const QString &trackId)
{
    // The presenter stays attached while any viewer remains.
    if (!m_viewers.isEmpty()) {
        qWarning() << "The list of viewers is not empty";
        return;
    }
    Call *presenterCall = _getCall(m_presenter);
    if (!presenterCall) {
        qWarning() << "The presenter is null";
        return;
    }
    QString deviceId;
    TrackConfig presenterTrack;
    // Ordinary screen and camera tracks end here without a warning, as this runs for each local
    // track that a call removes.
    if (!viewerFeed(trackId, deviceId, presenterTrack))
        return;
    ActiveDisplayVideoCaptureImpl *capturer = adCapturer(deviceId);
    if (!capturer || !capturer->hasSource()) {
        qWarning() << "The ActiveDisplayVideoCapturer is null or doesn't have a source";
        return;
    }
    presenterCall->removeSource(presenterTrack, capturer);
    if (capturer->source() != m_presenterCapturer)
        capturer->setHasSource(false);
}

void RADovPrivate::onCallRemoteTrackAdded(const QString &id)
{
    qDebug() << "Track id: " << id;
    Call *call = senderCall();
    if (!call)
        return;
    // Remote tracks of calls other than the presenter's are normal and are not relayed.
    if (call->id() != m_presenter) {
        qWarning() << "The call that emits the signal" << call->id() << "is not the presenter" << m_presenter
                   << "do nothing";
        return;
    }
    TrackConfig viewerTrack;
    if (!viewerTrackFor(id, viewerTrack)) {
        qWarning() << kNotADTrack;
        return;
    }
    relayToViewers(call, viewerTrack, true);
}

void RADovPrivate::onCallRemoteTrackRemoved(const QString &id)
{
    qDebug() << "Track id: " << id;
    Call *call = senderCall();
    if (!call)
        return;
    // The next presenter gets past this test without a warning, but relayToViewers() still stops
    // it, as only the current presenter's call feeds the viewers.
    if (call->id() != m_presenter && call->id() != m_nextPresenter) {
        qWarning() << "The call that emits the signal" << call->id() << "is neither the presenter" << m_presenter
                   << "or the next presenter" << m_nextPresenter << "do nothing";
        return;
    }
    TrackConfig viewerTrack;
    if (!viewerTrackFor(id, viewerTrack))
        return;
    relayToViewers(call, viewerTrack, false);
}

void RADovPrivate::relayToViewers(Call *call, const TrackConfig &viewerTrack, bool add)
{
    // Only the registry's call of the current presenter feeds the viewers.
    if (_getCall(m_presenter) != call)
        return;
    // An id in m_viewers may have no registered call any more, so each one is looked up and
    // skipped when it gives null.
    for (const QUuid &viewerId : qAsConst(m_viewers)) {
        Call *viewer = _getCall(viewerId);
        if (viewer && add)
            viewer->addTrack(viewerTrack);
        else if (viewer)
            viewer->removeTrack(viewerTrack);
    }
}

void RADovPrivate::onCallSignalingChanged()
{
    if (!senderCall())
        return;
    // This is how a waiting change gets its next chance: a signaling change in any registered call
    // may be the one that makes the last of them ready.
    if (m_presenterChangePending && _callsReadyToChangePresenter())
        _changePresenter();
}

bool RADovPrivate::enableTrackForwarding(bool enable, const QUuid &srcCallId, const QUuid &dstCallId,
                                         const QString &trackId)
{
    qDebug() << "Forwarding incoming call" << srcCallId << "to outcoming call: " << dstCallId << "Track:" << trackId;
    Call *source = _getCall(srcCallId);
    Call *destination = _getCall(dstCallId);
    // The destination has to be registered, but nothing is called on it here. The work is done on
    // the source call and on the capturer stored under the device id.
    if (!source || !destination) {
        qWarning() << "Forwarding cannot be done, srcCall" << static_cast<QObject *>(source) << "or dstCall"
                   << static_cast<QObject *>(destination) << "not found.";
        return false;
    }
    QString deviceId;
    TrackConfig track;
    // Forwarding keeps the plain track kinds: SCREEN_TRACK_STR selects DESKTOP_DEVICE_ID and the
    // screen track, not the active-display pair that viewers use.
    if (trackId == TrackConfig::SCREEN_TRACK_STR) {
        deviceId = Common::DESKTOP_DEVICE_ID;
        track = screenTrack();
    } else if (trackId == TrackConfig::CAMERA_TRACK_STR) {
        deviceId = Common::CAMERA_DEVICE_ID;
        track = cameraTrack();
    } else {
        qWarning() << kNotADTrack;
        return false;
    }
    ActiveDisplayVideoCaptureImpl *capturer = forwardingCapturer(deviceId);
    if (!capturer)
        return false;
    // Switching off needs the same capturer as switching on, because the source is removed by
    // track and capturer together. If the capturer is gone, the function has already returned
    // false.
    if (enable)
        source->addSource(track, capturer);
    else
        source->removeSource(track, capturer);
    capturer->setHasSource(enable);
    return true;
}

rtc::VideoSinkInterface<webrtc::VideoFrame> *RADovPrivate::getForwardingVideoSink(QString deviceId)
{
    // The capturer is itself the sink, so the pointer only converts to its base class. Null,
    // already logged by forwardingCapturer(), is passed on and the caller has to test for it.
    return forwardingCapturer(deviceId);
}

} // namespace radov
