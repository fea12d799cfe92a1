/*
 * Carries a meeting session over one radov::Call at a time: it creates the call, turns its states
 * into the session's status, and passes tracks, files, statistics and data-channel bytes between
 * the two. A call is born in init() on the calling side, or in onCallUpReceived() when the far end
 * calls. From then on m_call is the shared state that most operations check first, until the
 * Disconnected state drops it. An end by close() and an end by the call itself meet in
 * onCallStateChanged(), where m_hungUp decides whether the far end still has to be told.
 */
#include "client/sessions/WebRTCSession.h"

#include "client/config/FeatureFlagsManager.h"
#include "client/config/Globals.h"
#include "client/config/SettingsManager.h"
#include "client/sessions/RADOVSignalingImp.h"
#include "client/sessions/SourceManager.h"
#include "client/sessions/WebRTCSignaling.h"
#include "client/sessions/remoteinput/DataChannelInput.h"
#include "client/sessions/remoteinput/DataChannelMessage.h"
#include "client/sessions/remoteinput/SystemCursor.h"
#include "radov/src/RADov.h"
#include "radov/src/TrackConfig.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/VideoSinks.h"
#include "avcore/QTVideoSource.h"
#include "whiteboard/model/PenModel.h"
#include "xmpp/signaling/SignalingDefs.h"

#include <QDebug>
#include <QDir>
#include <QMetaEnum>

#include <utility>

namespace corvane {

// In milliseconds, as QTimer takes it.
const int WebRTCSession::kStatsTime = 1000;

namespace {

const QString kAdminReceiver = QStringLiteral("admin-receiver");

// Needs an enum registered with Qt's meta-object system. valueToKey() gives null for a value that
// has no key, hence the fallback text for the log.
template<typename Enum>
const char *nameOf(Enum value)
{
    const char *name = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return name ? name : "unknown";
}

// The description of a remote video track by its label; an unknown label describes
// nothing (type none).
radov::TrackConfig remoteTrack(const QString &label)
{
    using radov::TrackConfig;
    // Built once, on the first call. The window and audio types have no entry, so a remote track
    // is never described as one of them.
    static const QList<QPair<QString, TrackConfig::TrackType>> tracks{
        {TrackConfig::CAMERA_TRACK_STR, TrackConfig::camera},
        {TrackConfig::SCREEN_TRACK_STR, TrackConfig::screen},
        {TrackConfig::SCREEN_AD_TRACK_STR, TrackConfig::screenAD},
        {TrackConfig::CAMERA_AD_TRACK_STR, TrackConfig::cameraAD},
    };
    for (const auto &track : tracks) {
        if (track.first == label)
            return TrackConfig(track.second, track.first);
    }
    return TrackConfig();
}

const char *onOff(bool enable)
{
    return enable ? "true" : "false";
}

} // namespace

WebRTCSession::WebRTCSession(const QJsonObject &json, QObject *parent)
    : Session(json, parent)
{
    qDebug() << Q_FUNC_INFO << json;
    m_src = json.value(SignalingDefs::kUIDKey).toString();
    // kAdminReceiver serves twice here: for a kTypeLobby device it is the key under which the json
    // names the peer, otherwise it is the peer's name itself. A kTypeLobby entry without that key
    // leaves m_dst empty until setDst() is called.
    m_dst = json.value(SignalingDefs::kDeviceTypeKey).toString() == kTypeLobby
        ? json.value(kAdminReceiver).toString()
        : kAdminReceiver;

    // These are the defaults, which setCallHooks() can replace. An empty create makes
    // _createCall() return false; an empty destroy is skipped by its callers.
    m_hooks.create = [this](const QUuid &callId) { return radov::RADov::instance()->createCall(callId, this); };
    m_hooks.destroy = [](const QSharedPointer<radov::Call> &call) { radov::RADov::instance()->destroyCall(call); };

    m_signaling = new WebRTCSignaling(m_src, m_dst, nullptr);
    connect(m_signaling, &WebRTCSignaling::mediaStreamLabel, this, &WebRTCSession::onMediaStreamLabelReceived);
    // Calls and file offers from the far end come in through this inner signalling. Without it the
    // session cannot be called, and init() closes the session.
    if (const QSharedPointer<RADOVSignalingImp> radovSignaling = m_signaling->radovSignaling()) {
        connect(radovSignaling.data(), &RADOVSignalingImp::callUpReceived, this, &WebRTCSession::onCallUpReceived);
        connect(radovSignaling.data(), &RADOVSignalingImp::sendFileReceived, this,
                &WebRTCSession::onSendFileReceived);
    }

    m_systemCursor.reset(systemcursor::SystemCursor::create());

    connect(&m_statsTimer, &QTimer::timeout, this, &WebRTCSession::onStatsTimerTimeout);
    m_resolutionTimer.setSingleShot(true);
    m_resolutionTimer.setInterval(200);
    connect(&m_resolutionTimer, &QTimer::timeout, this, &WebRTCSession::onResolutionChangeTimeout);
}

WebRTCSession::~WebRTCSession()
{
    // Nothing of the call reaches this object from here on. A call still running is
    // ended while the signalling can still tell the far end, rather than left to run on
    // (capturing and sending) with nobody to close it.
    if (m_call) {
        _unmakeCallConnections();
        // The sources die with this object; the call's tracks must not feed them after.
        for (auto source = m_sources.constBegin(); source != m_sources.constEnd(); ++source) {
            if (source.value())
                radov::removeCallSource(*m_call, remoteTrack(source.key()), source.value().data());
        }
        // Only Disconnected counts as ended here; a call in Failed or Closed still goes to the
        // destroy hook.
        if (m_call->state() != radov::Call::Disconnected && m_hooks.destroy)
            m_hooks.destroy(m_call);
    }
    if (m_signaling) {
        if (const QSharedPointer<RADOVSignalingImp> radovSignaling = m_signaling->radovSignaling())
            disconnect(radovSignaling.data(), nullptr, this, nullptr);
        disconnect(m_signaling, nullptr, this, nullptr);
        delete m_signaling;
        m_signaling = nullptr;
    }
    m_systemCursor.reset();
    m_call.reset();
    m_sources.clear();
    m_resolutionTimer.stop();
    disconnect(&m_resolutionTimer, nullptr, this, nullptr);
    m_statsTimer.stop();
}

void WebRTCSession::setCallHooks(const CallHooks &hooks)
{
    // Replaces both hooks together. To affect how the call is made, this has to come before init()
    // or an incoming call. A call that already exists will be ended by the new destroy hook, even
    // though the old create hook made it.
    m_hooks = hooks;
}

// -- The call ---------------------------------------------------------------------------

void WebRTCSession::init()
{
    if (!m_signaling || !m_signaling->radovSignaling()) {
        qWarning() << Q_FUNC_INFO << "WebRTCSignaling is null or RadovSignaling is null. Close the session";
        setStatus(SessionClosed);
        return;
    }
    // The side that is called stops here and gets its call later, in onCallUpReceived().
    // setCaller() must therefore be called before init().
    if (!m_caller)
        return;
    if (_createCall(QUuid()))
        m_call->callUp();
}

void WebRTCSession::setCaller(const bool &caller)
{
    m_caller = caller;
}

void WebRTCSession::setSrc(const QString &uid)
{
    // m_src and the id given to the signalling change together or not at all; setDst() keeps the
    // same rule for m_dst.
    if (!m_signaling)
        return;
    m_src = uid;
    m_signaling->setSrc(uid);
}

void WebRTCSession::setDst(const QString &uid)
{
    if (!m_signaling)
        return;
    m_dst = uid;
    m_signaling->setDst(uid);
}

bool WebRTCSession::hasCall() const
{
    return !m_call.isNull();
}

void WebRTCSession::reconnect()
{
    if (m_call)
        m_call->reconnect();
}

void WebRTCSession::setReconnectsOnLoss(bool reconnects)
{
    // Kept in the member as well, because _createCall() makes the same choice for a call created
    // later. This can thus be called before or after the call exists.
    m_reconnectsOnLoss = reconnects;
    if (m_call)
        m_call->setLossGrace(reconnects ? 0 : radov::Call::kLossGraceMs);
}

bool WebRTCSession::_createCall(const QUuid &callId)
{
    if (!m_signaling) {
        qWarning() << Q_FUNC_INFO << "Messenger doesn't exist.";
        return false;
    }
    // One call at a time: a second call-up while m_call is set is refused, and the running call is
    // left as it is.
    if (m_call) {
        qWarning() << Q_FUNC_INFO << "Call already exists.";
        return false;
    }
    m_call = m_hooks.create ? m_hooks.create(callId) : QSharedPointer<radov::Call>();
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "couldn't create call!";
        return false;
    }
    // The flag belongs to a single call. Left true from an earlier one, it would keep
    // onCallStateChanged() from telling the far end when this call ends by itself.
    m_hungUp = false;
    m_call->setLossGrace(m_reconnectsOnLoss ? 0 : radov::Call::kLossGraceMs);
    m_call->setSignaling(m_signaling->radovSignaling());
    // Has to follow the assignment of m_call, which setDownloadPath() checks. Each new call starts
    // with the media folder, so a path set during an earlier call is not carried over.
    setDownloadPath(QUrl::fromLocalFile(Globals::instance()->mediaFolder().absolutePath()));
    // The connections must stand before _createCall() returns: its callers go straight on to
    // callUp() or accept(), and the states these set off have to reach onCallStateChanged().
    _makeCallConnections();
    return true;
}

void WebRTCSession::_removeCall()
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "call is not created!!!";
        return;
    }
    // Disconnects while m_call still points to the call. The reset after it gives up this
    // session's reference only; another holder, such as the local copy in onCallStateChanged(),
    // keeps the object alive.
    _unmakeCallConnections();
    m_call.reset();
}

void WebRTCSession::_makeCallConnections()
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "call is not created!!!";
        return;
    }
    // Some signals are forwarded signal to signal, with nothing done on the way; the others go
    // through a slot of this class. A signal added here needs no counterpart in
    // _unmakeCallConnections(), which cuts them all.
    radov::Call *call = m_call.data();
    connect(call, &radov::Call::stateChanged, this, &WebRTCSession::onCallStateChanged);
    connect(call, &radov::Call::localTrackAdded, this, &WebRTCSession::onLocalTrackAdded);
    connect(call, &radov::Call::remoteTrackAdded, this, &WebRTCSession::onRemoteTrackAdded);
    connect(call, &radov::Call::remoteTrackRemoved, this, &WebRTCSession::onRemoteTrackRemoved);
    connect(call, &radov::Call::trackError, this, &WebRTCSession::trackError);
    connect(call, &radov::Call::localReportCompleted, this, &WebRTCSession::onLocalReportCompleted);
    connect(call, &radov::Call::resolutionChanged, this, &WebRTCSession::onResolutionChanged);
    connect(call, &radov::Call::dataChannelRawData, this, &WebRTCSession::onDataChannelRawData);
    connect(call, &radov::Call::dataChannelMessage, this, &WebRTCSession::dataChannelMessage);
    connect(call, &radov::Call::dataChannelError, this, &WebRTCSession::dataChannelError);
    connect(call, &radov::Call::sendFileCompleted, this, &WebRTCSession::sendFileCompleted);
    connect(call, &radov::Call::sendFileCanceled, this, &WebRTCSession::sendFileCanceled);
    connect(call, &radov::Call::sendFileProgress, this, &WebRTCSession::sendFileProgress);
    connect(call, &radov::Call::sendFileRejected, this, &WebRTCSession::sendFileRejected);
    connect(call, &radov::Call::receiveFileCompleted, this, &WebRTCSession::receiveFileCompleted);
    connect(call, &radov::Call::receiveFileCanceled, this, &WebRTCSession::receiveFileCanceled);
    connect(call, &radov::Call::receiveFileProgress, this, &WebRTCSession::onReceiveFileProgress);
}

void WebRTCSession::_unmakeCallConnections()
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "call is not created!!!";
        return;
    }
    // Null for the signal and for the slot is a wildcard: every connection from the call to this
    // object goes, while connections from the call to other objects stay.
    disconnect(m_call.data(), nullptr, this, nullptr);
}

void WebRTCSession::onCallUpReceived(const QUuid &callId)
{
    if (callId.isNull()) {
        qWarning() << Q_FUNC_INFO << "Received call id is null!!";
        return;
    }
    if (_createCall(callId))
        m_call->accept();
}

void WebRTCSession::onCallStateChanged()
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    const radov::Call::State state = m_call->state();
    qDebug() << Q_FUNC_INFO << "state:" << nameOf(state);
    switch (state) {
    case radov::Call::Idle:
        setStatus(SessionIdle);
        break;
    case radov::Call::Created:
        setStatus(SessionInitialized);
        break;
    case radov::Call::Connecting:
        setStatus(SessionConnecting);
        break;
    case radov::Call::Connected:
        setStatus(SessionConnected);
        break;
    case radov::Call::Disconnecting:
        setStatus(SessionDisconnecting);
        break;
    case radov::Call::Disconnected: {
        // Let go of the call first: nothing said while the session ends reaches it.
        const QSharedPointer<radov::Call> call = m_call;
        // The local copy above keeps the call alive for hangUp() below. From here on m_call is
        // null, so a listener of the status changes that calls reconnect() or a file method finds
        // no call.
        _removeCall();
        // A call that ended by itself (its peer connection closed after a failed
        // negotiation step) was never Disconnecting, which the status table asks for on
        // the way from Connected: without it the session would stay Connected with no
        // call, and the window would go on showing a share that nobody receives.
        if (!isTransitionAllowed(m_status, SessionDisconnected)) {
            qInfo() << Q_FUNC_INFO << "The call ended by itself while the session was" << statusToString(m_status)
                    << "- the session closes";
            // Traced for a far end that hangs up in Connected: Disconnecting is set here, hangUp()
            // follows, then Disconnected. After our own close() the status is Disconnecting
            // already and m_hungUp is true, so both this branch and hangUp() are skipped and only
            // Disconnected is set.
            setStatus(SessionDisconnecting);
        }
        // An end that was not ours (the call ended by itself, or the far end hung up) is
        // told to the far end all the same, as every end of ours is: its side of the call
        // may still be up. Sent after the Disconnecting above, whose listeners speak for
        // the meeting first.
        if (!std::exchange(m_hungUp, true))
            call->hangUp();
        setStatus(SessionDisconnected);
        break;
    }
    case radov::Call::Failed:
        // Unlike Disconnected, this state keeps m_call: reconnect() still reaches the call, and
        // close() from SessionFailed still hands it to the destroy hook.
        qInfo() << Q_FUNC_INFO << "The call failed while the session was" << statusToString(m_status);
        setStatus(SessionFailed);
        break;
    case radov::Call::Closed:
        setStatus(SessionClosed);
        break;
    }
}

void WebRTCSession::close()
{
    qDebug() << "close with state:" << statusToString(m_status);
    switch (m_status) {
    case SessionIdle:
        Session::close();
        return;
    // In these three the end is under way or over. Going on would set Disconnecting again and
    // could end the call a second time.
    case SessionDisconnected:
    case SessionDisconnecting:
    case SessionClosed:
        qWarning() << Q_FUNC_INFO << "The session is already closed or in process of being closed.";
        return;
    default:
        break;
    }
    // Set before the destroy hook runs, as the call may report Disconnected from inside it;
    // onCallStateChanged() then finds the status already on its way down and does not take the end
    // for one the call made by itself.
    setStatus(SessionDisconnecting);
    removeRenderers();
    if (m_call) {
        // Hung up by the wrapper; its Disconnected state ends the session.
        const QSharedPointer<radov::Call> call = m_call;
        // Also set before the hook, because onCallStateChanged() reads it and would otherwise hang
        // up once more. The local copy holds the call while _removeCall() resets m_call.
        m_hungUp = true;
        if (m_hooks.destroy)
            m_hooks.destroy(call);
    } else {
        // Without a call no Disconnected state will ever arrive, so the last step is taken here.
        setStatus(SessionDisconnected);
    }
}

void WebRTCSession::onMediaStreamLabelReceived(const QJsonObject &message)
{
    // Labels sent by anyone other than this session's m_uid are passed over.
    if (message.value(SignalingDefs::kFromKey).toString() != m_uid)
        return;
    qDebug() << Q_FUNC_INFO << message;
    const QString stream = message.value(SignalingDefs::kStreamKey).toString();
    const QString label = message.value(SignalingDefs::kLabelKey).toString();
    // The stream name is at the same time the key in m_node. A message with stream kCameraLabelKey
    // sets m_cameraLabel and the kCameraLabelKey entry of m_node to the same label, which keeps
    // the two equal; an unknown stream changes nothing.
    if (stream == SignalingDefs::kScreenLabelKey) {
        m_screenLabel = label;
        m_node.insert(SignalingDefs::kScreenLabelKey, label);
    }
    if (stream == SignalingDefs::kCameraLabelKey) {
        m_cameraLabel = label;
        m_node.insert(SignalingDefs::kCameraLabelKey, label);
    }
    if (stream == SignalingDefs::kAudioLabelKey) {
        m_audioLabel = label;
        m_node.insert(SignalingDefs::kAudioLabelKey, label);
    }
}

void WebRTCSession::onLocalTrackAdded(const QString &id)
{
    Q_EMIT localTrackAdded(id);
}

// -- Statistics and resolution ------------------------------------------------------------

void WebRTCSession::setStats(bool stats)
{
    m_stats = stats;
    // The first report is asked for after a full interval, not at once; starting a timer that
    // already runs begins the interval anew.
    if (stats)
        m_statsTimer.start(kStatsTime);
    else
        m_statsTimer.stop();
    Q_EMIT statsChanged();
}

void WebRTCSession::onStatsTimerTimeout()
{
    // The timer may run while there is no call; such ticks do nothing, and reports begin once a
    // call exists. The answer comes back through onLocalReportCompleted().
    if (m_call)
        m_call->getLocalStats();
}

void WebRTCSession::onLocalReportCompleted(const QString &descriptor, const QString &report)
{
    Q_EMIT localReportCompleted(descriptor, report);
}

void WebRTCSession::onResolutionChanged(const QSize &size)
{
    m_pendingResolution = size;
    // Each new size restarts the 200 ms, so a burst is applied once. Sizes arriving at 0, 50 and
    // 120 ms lead to a single setSize() at about 320 ms, with the last of them.
    m_resolutionTimer.start();
}

void WebRTCSession::onResolutionChangeTimeout()
{
    setSize(m_pendingResolution);
}

// -- Tracks -------------------------------------------------------------------------------

void WebRTCSession::enableTrack(const radov::TrackConfig &track, const bool &enable)
{
    qDebug() << Q_FUNC_INFO << onOff(enable);
    // A track asked for while there is no call is not remembered; the caller has to ask again once
    // the call exists.
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    if (enable)
        m_call->addTrack(track);
    else
        m_call->removeTrack(track);
}

void WebRTCSession::enableTrack(QList<radov::TrackConfig> tracks, const bool &enable)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    if (enable)
        m_call->addTrack(tracks);
    else
        m_call->removeTrack(tracks);
}

void WebRTCSession::enableScreenTrack(const bool &enable, int screenId)
{
    qDebug() << Q_FUNC_INFO << onOff(enable);
    radov::TrackConfig track(radov::TrackConfig::screen, radov::TrackConfig::SCREEN_TRACK_STR);
    track.setScreenId(screenId);
    enableTrack(track, enable);
    // onDataChannelRawData() hands this to the receivers of remote input, with -1 for no shared
    // screen. enableScreenTrack(true, 2) leaves 2 here, and enableScreenTrack(false, 2) leaves -1.
    m_sharedScreenId = enable ? screenId : -1;
}

void WebRTCSession::enableWindowTrack(const bool &enable, int windowId)
{
    qDebug() << Q_FUNC_INFO << onOff(enable) << windowId;
    radov::TrackConfig track(radov::TrackConfig::window, radov::TrackConfig::WINDOW_TRACK_STR);
    track.setWindowId(windowId);
    // m_sharedScreenId is not touched for a window; it keeps what enableScreenTrack() set last.
    enableTrack(track, enable);
}

void WebRTCSession::enableCameraTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << onOff(enable);
    enableTrack(radov::TrackConfig(radov::TrackConfig::camera, radov::TrackConfig::CAMERA_TRACK_STR), enable);
}

void WebRTCSession::enableScreenPresenterTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << onOff(enable);
    enableTrack(radov::TrackConfig(radov::TrackConfig::screenAD, radov::TrackConfig::SCREEN_AD_TRACK_STR), enable);
}

void WebRTCSession::enableCameraPresenterTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << onOff(enable);
    enableTrack(radov::TrackConfig(radov::TrackConfig::cameraAD, radov::TrackConfig::CAMERA_AD_TRACK_STR), enable);
}

void WebRTCSession::enableAudioTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << onOff(enable);
    enableTrack(radov::TrackConfig(radov::TrackConfig::audio, radov::TrackConfig::AUDIO_TRACK_STR), enable);
}

void WebRTCSession::enableAudioLoopBackTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << onOff(enable);
    enableTrack(
        radov::TrackConfig(radov::TrackConfig::audioloopback, radov::TrackConfig::AUDIO_LOOPBACK_TRACK_STR), enable);
}

void WebRTCSession::onRemoteTrackAdded(const QString &id)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    avcore::QTVideoSource *source = nullptr;
    // An entry survives onRemoteTrackRemoved(), so a track that returns under the same label gets
    // the source it had before, and a view that holds this source can go on using it.
    const auto existing = m_sources.constFind(id);
    if (existing != m_sources.constEnd()) {
        // Only a source of the wrapper's kind can show a call's track.
        source = existing.value().data();
        if (!source || !radov::videoSink(source))
            return;
    } else {
        source = radov::createVideoSource(this);
        m_sources.insert(id, source);
    }
    // A label that remoteTrack() does not know still gets a source, attached under the none type.
    radov::addCallSource(*m_call, remoteTrack(id), source);
    // Comes last, when both the table and the call have the source, so a listener can ask for it
    // by this id at once.
    Q_EMIT sourceAdded(id);
}

void WebRTCSession::onRemoteTrackRemoved(const QString &id)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    const auto existing = m_sources.constFind(id);
    if (existing == m_sources.constEnd()) {
        qWarning() << Q_FUNC_INFO << id << "not exists";
        return;
    }
    avcore::QTVideoSource *source = existing.value().data();
    if (!source || !radov::videoSink(source))
        return;
    source->flush();
    // The description has to match the one given to addCallSource(). It does, since remoteTrack()
    // depends on the label alone.
    radov::removeCallSource(*m_call, remoteTrack(id), source);
    Q_EMIT sourceRemoved(id);
}

QObject *WebRTCSession::getSource(const QString &label)
{
    if (label.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Cannot get source with empty label";
        return nullptr;
    }
    if (m_sources.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Any source in the session";
        return nullptr;
    }
    // The checks above only give the two cases with nothing to find a warning of their own; a
    // label missing from a filled table is left to the base class.
    return Session::getSource(label);
}

// -- Presenter and local devices ----------------------------------------------------------

void WebRTCSession::makingPresenter()
{
    Session::makingPresenter();
    if (!m_call)
        qDebug() << Q_FUNC_INFO << "The Call doesn't exist.";
}

void WebRTCSession::stopPresenter()
{
    Session::stopPresenter();
}

void WebRTCSession::startPresenter()
{
}

void WebRTCSession::startPresenterCapturer(const QString &, const QString &label)
{
    // The source was tied to its track in onRemoteTrackAdded() already, so there is nothing to
    // start, and only a label without a source is reported.
    if (!m_sources.contains(label))
        qWarning() << Q_FUNC_INFO << "The Session doesn't have a video source for the track" << label;
}

void WebRTCSession::stopPresenterCapturer(const QString &, const QString &label)
{
    if (!m_sources.contains(label))
        qWarning() << Q_FUNC_INFO << "The Session doesn't have a video source for the track" << label;
}

void WebRTCSession::restorePresenterSinks()
{
}

void WebRTCSession::removePresenterSinks()
{
}

void WebRTCSession::setOutputEnabled(const bool &enabled)
{
    // Output is on only when it is asked for and the picker shares the sound; no source manager
    // counts as not sharing. shareAudio() is read at this moment, so a later change of it takes
    // effect with the next call of this method.
    Session::setOutputEnabled(m_sourceManager && m_sourceManager->shareAudio() ? enabled : false);
}

void WebRTCSession::setCameraDevice(const QString &name)
{
    const QList<radov::VideoDevice> devices = radov::RADov::instance()->videoDevices();
    for (const radov::VideoDevice &device : devices) {
        if (device.name() == name) {
            // The first device with exactly this name wins; without a match the engine keeps the
            // device it had. The choice is made on the shared RADov instance, not on this
            // session's call.
            radov::RADov::instance()->setVideoDevice(device);
            return;
        }
    }
}

void WebRTCSession::addExcludedWindow(QQuickWindow *)
{
}

void WebRTCSession::setSourceManager(SourceManager *sourceManager)
{
    // Borrowed: nothing in this class deletes it. Null is allowed, and setOutputEnabled() then
    // turns the output off.
    m_sourceManager = sourceManager;
}

void WebRTCSession::setScaledSize(const QSize &scaledSize)
{
    // Only stored, like the screen size below; both go to the receivers of remote input with the
    // next data-channel packet.
    m_scaledSize = scaledSize;
}

void WebRTCSession::setScreenSize(const QSize &screenSize)
{
    m_screenSize = screenSize;
}

// -- Files --------------------------------------------------------------------------------

void WebRTCSession::setDownloadPath(const QUrl &path)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    m_call->setDownloadPath(path.isLocalFile() ? path.toLocalFile() : path.toString());
}

void WebRTCSession::setDownloadName(const QString &fileName)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    qDebug() << "Download name" << fileName;
    m_call->setDownloadName(fileName);
}

void WebRTCSession::sendFileEvent(const QUrl &filePath, const QString &fileId)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    // fileId must be the text of a UUID, as fromString() gives the null id for anything else.
    // cancelSendFile() has to name the same id.
    m_call->sendFile(filePath, QUuid::fromString(fileId));
}

void WebRTCSession::cancelSendFile(const QUuid &fileId)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    m_call->cancelSendFile(fileId);
}

void WebRTCSession::onSendFileReceived(const QUuid &callId, const QUuid &fileId)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    // Peers expect every offer taken at once; the call answers only its own id, and the
    // data-channel manager keeps the received name inside the download folder.
    m_call->acceptFile(callId, fileId);
}

void WebRTCSession::onReceiveFileProgress(const QUuid &fileId, uint sentBytes, uint totalBytes, const QString &)
{
    // The last argument is dropped here, since the session's own signal carries three.
    Q_EMIT receiveFileProgress(fileId, sentBytes, totalBytes);
}

// -- Data channel ---------------------------------------------------------------------------

void WebRTCSession::sendRaw(const char *function, const QByteArray &payload)
{
    // A single payload is sent as a list of one, so the check for a call stands in one place.
    // function is the Q_FUNC_INFO of the sender, which lets the warning name the event that was
    // lost.
    sendRaw(function, QList<QByteArray>{payload});
}

void WebRTCSession::sendRaw(const char *function, const QList<QByteArray> &payloads)
{
    if (!m_call) {
        qWarning() << function << "The Call doesn't exist.";
        return;
    }
    // The order of the list is the order of sending, which matters when one input is spread over
    // several payloads. An empty list sends nothing.
    for (const QByteArray &payload : payloads)
        m_call->sendRawData(payload);
}

void WebRTCSession::sendMouseEvent(bool accepted, int button, int buttons, int modifiers, bool wasHeld, int x, int y)
{
    // Position, buttons and modifiers are encoded just as the caller gave them; no scaling to the
    // remote screen takes place on this side.
    DataChannelMouseEvent event;
    event.accepted = accepted;
    event.button = button;
    event.buttons = buttons;
    event.wasHeld = wasHeld;
    event.modifiers = modifiers;
    event.x = x;
    event.y = y;
    sendRaw(Q_FUNC_INFO, datachannel::encodeMouseEvent(event));
}

void WebRTCSession::sendWheelEvent(bool accepted, const QPoint &angleDelta, int buttons, int modifiers,
                                   const QPoint &pixelDelta, int x, int y)
{
    DataChannelWheelEvent event;
    event.accepted = accepted;
    // These are Qt's two measures of a wheel turn. The angle is in eighths of a degree, so a usual
    // notch of 15 degrees gives 120; the pixel delta is in screen pixels and is null on devices
    // that do not report it.
    event.angleDeltaX = angleDelta.x();
    event.angleDeltaY = angleDelta.y();
    event.buttons = buttons;
    event.modifiers = modifiers;
    event.pixelDeltaX = pixelDelta.x();
    event.pixelDeltaY = pixelDelta.y();
    event.x = x;
    event.y = y;
    sendRaw(Q_FUNC_INFO, datachannel::encodeWheelEvent(event));
}

void WebRTCSession::sendKeyboardPressEvent(const QString &key, uint modifiers, bool isUnicode)
{
    sendRaw(Q_FUNC_INFO, datachannel::keyboardPayloads(KeyboardPress, key, modifiers, isUnicode));
}

void WebRTCSession::sendKeyboardReleaseEvent(const QString &key, uint modifiers, bool isUnicode)
{
    sendRaw(Q_FUNC_INFO, datachannel::keyboardPayloads(KeyboardRelease, key, modifiers, isUnicode));
}

void WebRTCSession::sendKeyboardTextEvent(const QString &key)
{
    sendRaw(Q_FUNC_INFO, datachannel::keyboardTextPayloads(key));
}

void WebRTCSession::sendQtKeyboardPressEvent(Qt::Key key, uint modifiers)
{
    // A Qt::Key is a number already and is encoded directly as one event, with false in the place
    // where the text variants pass isUnicode.
    sendRaw(Q_FUNC_INFO, datachannel::encodeKeyboardEvent(KeyboardPress, quint32(key), modifiers, false));
}

void WebRTCSession::sendQtKeyboardReleaseEvent(Qt::Key key, uint modifiers)
{
    sendRaw(Q_FUNC_INFO, datachannel::encodeKeyboardEvent(KeyboardRelease, quint32(key), modifiers, false));
}

void WebRTCSession::notifyShapeAdded(const ShapeModel *shape, double, double)
{
    // The status is tested rather than m_call, because the call exists before the connection is
    // up. A shape added earlier is dropped, not kept for later.
    if (m_status != SessionConnected) {
        qWarning().noquote() << "Session" << m_name << "is not in the Connected state, current state:"
                             << statusToString(m_status);
        return;
    }
    // A shape for which strokeOf() has no stroke is passed over without a warning.
    if (const std::optional<DataChannelStroke> stroke = datachannel::strokeOf(shape))
        sendRaw(Q_FUNC_INFO, datachannel::encodeStroke(*stroke, 0));
}

void WebRTCSession::onRemoteControlPacket(const remotecontrol::RemoteControlPacket &packet)
{
    // Unlike in sendRaw(), a packet without a call is dropped in silence.
    if (!m_call)
        return;
    m_call->sendRawData(datachannel::encodeRemoteControlPacket(packet));
}

void WebRTCSession::onDataChannelRawData(const QByteArray &data)
{
    // Filled anew for each packet, so a change of the shared screen, the sizes or the touchback
    // setting holds from the next packet on. The cursor is only lent; m_systemCursor stays its
    // owner.
    datachannel::ReceivingSession receiving;
    receiving.cursor = m_systemCursor.get();
    receiving.sharedScreenId = m_sharedScreenId;
    receiving.scaledSize = m_scaledSize;
    receiving.screenSize = m_screenSize;
    receiving.size = m_size;
    receiving.touchbackEnabled = SettingsManager::instance()->enableTouchback();
    // Without a feature-flags manager multitouch counts as off.
    receiving.multitouchEnabled = m_featureFlags && m_featureFlags->isEnabled(m_featureFlags->TOUCHBACK_MULTITOUCH);
    // Lent to the receivers; freed here whether or not one of them showed it.
    if (const std::unique_ptr<PenModel> pen = datachannel::treatRawData(data, receiving))
        Q_EMIT shapeReceived(pen.get());
}

} // namespace corvane
