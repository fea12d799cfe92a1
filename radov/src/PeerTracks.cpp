// The peer's tracks: local tracks added and removed (in batches, or replayed after a
// negotiation), remote tracks matched to what the far end announced, sinks, the camera
// switch, and the statistics callback of each track.

#include "radov/src/PeerAction.h"
#include "radov/src/PeerInternal.h"
#include "radov/src/StatsCollectorCallback.h"
#include "radov/src/capturer/VideoCapturerListenerImpl.h"

#include "api/media_stream_interface.h"

#include <QDebug>
#include <QUuid>

namespace radov {

namespace {

// addTrackNow() prints this text, so its warnings name the public addTrack() whichever path led
// there, be it a batch or a direct call.
const char *const addTrackFunction = "bool radov::Peer::addTrack(const radov::TrackConfig &, const QString &)";
const char *const networkPriorityFunction =
    "bool radov::Peer::setNetworkPriority(const rtc::scoped_refptr<webrtc::RtpSenderInterface>, const "
    "webrtc::Priority)";

void logTrack(const TrackConfig &config)
{
    qDebug() << "Track id: " << config.id() << ", type: " << int(config.type());
}

// The first entry of list whose id() equals uuid (as UTF-8 bytes), with the log lines of
// the look-up; name is "RtpSenderInterface", "RtpReceiverInterface" or
// "RtpTransceiverInterface".
template<typename Entry, typename IdOf>
rtc::scoped_refptr<Entry> findById(const std::vector<rtc::scoped_refptr<Entry>> &list, const QString &uuid,
                                   const char *name, IdOf idOf)
{
    // Converted once, so each comparison in the loop is a plain byte comparison of two std::string
    // values.
    const std::string wanted = uuid.toStdString();
    for (const auto &entry : list) {
        // No value means that there is nothing to compare, such as a null entry or a transceiver
        // without a sender. It is logged and skipped, and the search goes on.
        const std::optional<std::string> id = idOf(entry);
        if (!id) {
            qWarning() << "The" << name << "is NULL";
            continue;
        }
        if (*id == wanted) {
            qDebug() << "Found" << name << "with id" << uuid;
            return entry;
        }
        // This warning is part of an ordinary search: when the third entry is the match, the two
        // before it are each logged as different first.
        qWarning() << "The" << name << "id" << QString::fromStdString(*id) << "is different from id" << uuid;
    }
    return nullptr;
}

// Keeps a missing entry (no value) apart from an entry whose id is an empty string, which still
// takes part in the comparison.
template<typename Entry>
std::optional<std::string> idOf(const rtc::scoped_refptr<Entry> &entry)
{
    return entry ? std::optional<std::string>(entry->id()) : std::nullopt;
}

// The track of a sender or receiver, with the warning when there is none.
template<typename Entry>
rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> trackOf(const rtc::scoped_refptr<Entry> &entry,
                                                              const QString &uuid, const char *name)
{
    // A null result has two causes: no such sender or receiver, which is logged here, or one that
    // carries no track, which is not logged. A sender left without a track by removeDevice() is of
    // the second kind.
    if (!entry) {
        qWarning() << "No exist a" << name << "with id" << uuid << "in the PeerConnection";
        return nullptr;
    }
    return entry->track();
}

// The track a receiver carries, or null with the warning of what is missing.
rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> receivedTrack(
    const rtc::scoped_refptr<webrtc::RtpReceiverInterface> &receiver)
{
    if (!receiver) {
        qWarning() << "The RtpReceiverInterface of the transceiver is NULL";
        return nullptr;
    }
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = receiver->track();
    if (!track)
        qWarning() << "The MediaStreamTrackInterface of the RtpReceiverInterface is NULL";
    return track;
}

} // namespace

// Batches and queued changes

bool Peer::negotiationUnderWay() const
{
    // The signalling state alone is not enough: it can still be stable when an offer has been
    // asked for, as right after restartIce() sets offerInProgress. Track changes made in either
    // condition are queued instead of applied.
    return signalingState != webrtc::PeerConnectionInterface::kStable || offerInProgress;
}

void Peer::queueTrackTask(const TrackConfig &config, const QString &streamId, TrackTask::Kind kind)
{
    qDebug() << "PeerConnection is on renegotiation, adding task to pending tasks";
    TrackTask task;
    task.config = config;
    // A removal finds its track through the id in the configuration alone, so a stream id is
    // stored for additions only.
    task.streamId = kind == TrackTask::add ? streamId : QString();
    task.kind = kind;
    qDebug() << "Adding one pending task. List size: " << pendingTrackTasks.size();
    pendingTrackTasks.append(task);
    qDebug() << "Current list size (pending tasks): " << pendingTrackTasks.size();
}

void Peer::actions(QList<PeerAction *> actions)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        qDebug() << "Did not create offer.";
        return;
    }
    // The actions are the caller's, and may be gone when a late batch runs.
    struct Step
    {
        PeerAction::PeerActionType type;
        TrackConfig track;
        QString streamId;
    };
    // The values are copied before the hop to the signalling thread, and null actions are dropped
    // here, so the loop below needs no check for them.
    QList<Step> steps;
    for (PeerAction *action : actions) {
        if (action)
            steps.append(Step{action->type(), action->track(), action->streamId()});
    }
    onSignalingThread([this, steps] {
        // Cleared before any track changes, since the batch asks for its own single offer at the
        // end. A RECONNECT step sets it again.
        negotiationEnabled = false;
        bool changed = false;
        for (const Step &step : steps) {
            switch (step.type) {
            case PeerAction::ADD:
                // The call stands left of the || on purpose. Written as "changed ||
                // addTrackNow(...)", the second addition of a batch would be skipped as soon as
                // the first had succeeded.
                changed = addTrackNow(step.track, step.streamId) || changed;
                break;
            case PeerAction::REMOVE:
                changed = removeTrackNow(step.track) || changed;
                break;
            case PeerAction::RECONNECT:
                // Once this flag is set, negotiationUnderWay() is true, so an ADD or REMOVE step
                // later in the same batch is queued and does not count as a change while the flag
                // stays set.
                offerInProgress = true;
                negotiationEnabled = true;
                restartAsked = true;
                peerConnection->RestartIce();
                break;
            case PeerAction::CLOSE:
                close();
                break;
            }
        }
        // One offer covers all the steps that took effect. Steps that failed or were queued leave
        // changed as it was, so a batch made up of those creates no offer here.
        if (changed) {
            qDebug() << "Creating offer.";
            peerCreateOffer();
        } else {
            qDebug() << "Did not create offer.";
        }
    });
}

void Peer::addTrackWithOffer(const QList<TrackConfig> &configs, const QString &streamId)
{
    // The lambda captures copies of the list and the stream id, so the caller's arguments need not
    // outlive this call.
    onSignalingThread([this, configs, streamId] { changeTracksWithOffer(configs, streamId, TrackTask::add); });
}

void Peer::removeTrackWithOffer(const QList<TrackConfig> &configs)
{
    onSignalingThread([this, configs] { changeTracksWithOffer(configs, QString(), TrackTask::remove); });
}

bool Peer::changeTracksWithOffer(const QList<TrackConfig> &configs, const QString &streamId, TrackTask::Kind kind)
{
    if (kind == TrackTask::add)
        qDebug() << "stream_id: " << streamId;
    negotiationEnabled = false;
    bool changed = false;
    // Every config is tried even after a failure, as the call comes before the ||. With three
    // configs of which one is refused, the other two are applied and a single offer follows.
    for (const TrackConfig &config : configs)
        changed = (kind == TrackTask::add ? addTrackNow(config, streamId) : removeTrackNow(config)) || changed;
    if (!changed) {
        qDebug() << "Did not create offer.";
        return false;
    }
    qDebug() << "Creating offer.";
    peerCreateOffer();
    return true;
}

void Peer::restartIce()
{
    if (!peerConnection)
        return;
    onSignalingThread([this] {
        // Same sequence as the RECONNECT step of actions(). The flags are set before RestartIce(),
        // so anything it sets off already sees them.
        offerInProgress = true;
        negotiationEnabled = true;
        restartAsked = true;
        peerConnection->RestartIce();
    });
}

// Local tracks

bool Peer::addTrack(const TrackConfig &config, const QString &streamId)
{
    // The last argument is the result used when the task delivers none. False does not always mean
    // that the track was refused: addTrackNow() also returns it when the change has been queued
    // for later.
    return onSignalingThread([this, config, streamId] { return addTrackNow(config, streamId); }, false);
}

bool Peer::addTrackNow(const TrackConfig &config, const QString &streamId)
{
    qDebug() << "Track id: " << config.id() << ", type: " << int(config.type()) << ", stream_id: " << streamId;
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    // Checked before a track is created or the configuration is touched, so a queued addition
    // leaves nothing behind except its task.
    if (negotiationUnderWay()) {
        queueTrackTask(config, streamId, TrackTask::add);
        return false;
    }

    TrackConfig entry;
    {
        // The mutex covers only the access to peerConfig and is released before the library is
        // called. It is not recursive, and addStatsForTrack() further down takes it again.
        std::lock_guard<std::mutex> lock(m_mutex);
        entry = peerConfig.findTrackById(PeerConfig::local, config.id());
    }
    // A track seen for the first time gets a new media stream id. A known one keeps the id in its
    // stored entry and takes over just the fields that describe its source, so a track removed and
    // added again still appears under the same stream, which is what OnTrack() matches on.
    if (entry.empty()) {
        entry = config;
        entry.setMediaStreamId(QUuid::createUuid().toString());
    } else {
        entry.setType(config.type());
        entry.setScreenId(config.screenId());
        entry.setWindowId(config.windowId());
        entry.setForwardedCall(config.forwardedCall());
        entry.setForwardedTrack(config.forwardedTrack());
    }
    // The uuid is what getSender() and getTransceiver() compare with a sender's id. Renewing it
    // with each addition keeps a track that comes back apart from the sender it had before.
    entry.setUuid(QUuid::createUuid().toString());

    // entry is still a local copy at this point. If creating the track or its transceiver fails,
    // the stored configuration stays as it was.
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track =
        WebRTCCore::instance()->createTrack(entry, capturerListener);
    if (!track) {
        qWarning() << "Error creating MediaStreamTrackInterface.";
        return false;
    }
    webrtc::RtpTransceiverInit init;
    init.stream_ids = {entry.mediaStreamId().toStdString()};
    // AddTransceiver() makes a new transceiver on each call, while AddTrack() may reuse an idle
    // one. That fits the new uuid, which is meant for one sender only.
    auto added = peerConnection->AddTransceiver(track, init);
    if (!added.ok()) {
        if (added.error().type() == webrtc::RTCErrorType::INVALID_PARAMETER)
            qWarning() << "The track is null.";
        else
            qWarning() << "Unknown error.";
        qWarning() << addTrackFunction << "Failed to get Transceiver";
        return false;
    }
    rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver = added.MoveValue();
    if (!transceiver) {
        qWarning() << addTrackFunction << "Failed to get Transceiver";
        return false;
    }
    rtc::scoped_refptr<webrtc::RtpSenderInterface> sender = transceiver->sender();
    if (!sender) {
        qWarning() << addTrackFunction << "Failed to get RtpSender from transceiver";
        return false;
    }
    // A priority that cannot be set is logged and no more; the track is sent all the same.
    if (!setNetworkPriority(sender, webrtc::Priority::kHigh))
        qWarning() << addTrackFunction << "Unable to set network priority";

    entry.setActive(true);
    {
        // The entry becomes active and is stored only now that the transceiver and its sender
        // exist, so a failed addition never shows up as an active track.
        std::lock_guard<std::mutex> lock(m_mutex);
        peerConfig.addTrack(PeerConfig::local, entry);
    }
    addStatsForTrack(PeerConfig::local, entry);
    // From here hasActiveTracks() answers false for local tracks until this flag is cleared, even
    // though the entry is already marked active.
    localTracksChanged = true;
    // Emitted with the mutex released, so a directly connected slot may call methods of this class
    // that lock it.
    Q_EMIT localTrackAdded(entry.id(), entry.uuid(), entry.mediaStreamId());
    qDebug() << "The Track with uuid" << entry.uuid() << "has beed added to the PeerConnection with stream_id"
             << streamId;
    return true;
}

bool Peer::removeTrack(const TrackConfig &config)
{
    return onSignalingThread([this, config] { return removeTrackNow(config); }, false);
}

bool Peer::removeTrackNow(const TrackConfig &config)
{
    logTrack(config);
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    // The task keeps the caller's config and not the stored entry, so the look-up below happens
    // when the removal is replayed, against the configuration of that moment.
    if (negotiationUnderWay()) {
        queueTrackTask(config, QString(), TrackTask::remove);
        return false;
    }
    TrackConfig entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entry = peerConfig.findTrackById(PeerConfig::local, config.id());
    }
    if (entry.empty()) {
        qWarning() << "No exist a TrackConfig for the track" << config.id();
        return false;
    }
    // A removed track keeps its entry with the active flag off, so removing it a second time ends
    // here instead of searching for a transceiver.
    if (!entry.active()) {
        qWarning() << "Track" << config.id() << "not active. Exiting";
        return false;
    }
    // Found before anything is changed: without a transceiver, the statistics callback and the
    // active flag stay as they are.
    rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver = getTransceiver(entry.uuid());
    if (!transceiver) {
        qWarning() << "No exist a RtpTransceiverInterface with id" << entry.uuid() << "in the PeerConnection";
        return false;
    }
    removeStatsForTrack(PeerConfig::local, entry);
    // The entry is marked inactive rather than deleted, so that a later addTrackNow() finds it and
    // reuses its media stream id.
    entry.setActive(false);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        peerConfig.addTrack(PeerConfig::local, entry);
    }
    rtc::scoped_refptr<webrtc::RtpSenderInterface> sender = transceiver->sender();
    if (!sender) {
        qWarning() << "No exist a RtpSenderInterface with id" << entry.uuid() << "in the PeerConnection";
        return false;
    }
    // Removing the track only empties the sender; the transceiver would remain in the session.
    // StopStandard() below retires it, and both steps reach the far end with the next negotiation,
    // for which the callers that change tracks with an offer ask.
    const webrtc::RTCError removed = peerConnection->RemoveTrackOrError(sender);
    if (!removed.ok()) {
        qWarning() << "Error removing track:" << entry.id() << "Error message:" << removed.message();
        return false;
    }
    qDebug() << "Stopping RtpTransceiverInterface with id" << entry.uuid();
    transceiver->StopStandard();
    localTracksChanged = true;
    Q_EMIT localTrackRemoved(entry.id(), entry.uuid());
    return true;
}

void Peer::pauseTrack(const TrackConfig &config, const PeerConfig::TrackCourse &course)
{
    setTrackEnabled(config, course, false);
}

void Peer::resumeTrack(const TrackConfig &config, const PeerConfig::TrackCourse &course)
{
    setTrackEnabled(config, course, true);
}

void Peer::setTrackEnabled(const TrackConfig &config, const PeerConfig::TrackCourse &course, bool enabled)
{
    logTrack(config);
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    onSignalingThread([this, config, course, enabled] { setTrackEnabledNow(config, course, enabled); });
}

void Peer::setTrackEnabledNow(const TrackConfig &config, const PeerConfig::TrackCourse &course, bool enabled)
{
    TrackConfig entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entry = peerConfig.findTrackById(course, config.id());
    }
    if (entry.empty()) {
        qWarning() << "No exist a TrackConfig for the track" << config.id();
        return;
    }
    // The stored uuid is a sender's id for a local track and a receiver's id for a remote one, so
    // the course decides which list is searched.
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track =
        course == PeerConfig::local ? getSenderTrack(entry.uuid()) : getReceiverTrack(entry.uuid());
    if (!track) {
        qWarning() << "No exist a MediaStreamTrackInterface with id" << entry.uuid() << "in the RtpSenderInterface";
        return;
    }
    // Only the enabled flag changes. The sender or receiver and its transceiver stay in place, so
    // pausing and resuming need no new offer.
    mediaTrackSetEnabled(track, enabled);
}

bool Peer::mediaTrackSetEnabled(const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> &track, bool enabled)
{
    if (!track) {
        qWarning() << "MediaTrack is NULL";
        return false;
    }
    return track->set_enabled(enabled);
}

bool Peer::setNetworkPriority(const rtc::scoped_refptr<webrtc::RtpSenderInterface> sender,
                              const webrtc::Priority priority)
{
    if (!sender) {
        qWarning() << networkPriorityFunction << "Sender is null";
        return false;
    }
    // SetParameters() accepts only parameters that come from a preceding GetParameters() on the
    // same sender, so the object is read, changed and written back. Setting up a fresh
    // RtpParameters instead would be rejected.
    webrtc::RtpParameters parameters = sender->GetParameters();
    for (webrtc::RtpEncodingParameters &encoding : parameters.encodings)
        encoding.network_priority = priority;
    const webrtc::RTCError result = sender->SetParameters(parameters);
    if (!result.ok()) {
        qWarning() << networkPriorityFunction << "Failed to set parameters:" << result.message();
        return false;
    }
    return true;
}

// Look-ups

rtc::scoped_refptr<webrtc::RtpTransceiverInterface> Peer::getTransceiver(const QString &uuid)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return nullptr;
    }
    // A transceiver has no id of its own, so its sender's id stands in for it. This therefore
    // finds transceivers by the uuid of a local track, not by that of a remote one.
    return findById(peerGetTransceivers(), uuid, "RtpTransceiverInterface",
                     [](const rtc::scoped_refptr<webrtc::RtpTransceiverInterface> &transceiver) {
                         std::optional<std::string> id;
                         if (transceiver && transceiver->sender())
                             id = transceiver->sender()->id();
                         return id;
                     });
}

rtc::scoped_refptr<webrtc::RtpSenderInterface> Peer::getSender(const QString &uuid)
{
    // Without a connection the list is empty, after its warning.
    return findById(peerGetSenders(), uuid, "RtpSenderInterface", idOf<webrtc::RtpSenderInterface>);
}

rtc::scoped_refptr<webrtc::RtpReceiverInterface> Peer::getReceiver(const QString &uuid)
{
    return findById(peerGetReceivers(), uuid, "RtpReceiverInterface", idOf<webrtc::RtpReceiverInterface>);
}

rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> Peer::getSenderTrack(const QString &uuid)
{
    // Leaving here logs the missing connection once, without the misleading warning from trackOf()
    // that no sender has this id.
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return nullptr;
    }
    return trackOf(getSender(uuid), uuid, "RtpSenderInterface");
}

rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> Peer::getReceiverTrack(const QString &uuid)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return nullptr;
    }
    // For remote tracks the uuid is the receiver's id, which OnTrack() writes into the entry.
    // Before that, an announced track may not be found under the uuid it was given.
    return trackOf(getReceiver(uuid), uuid, "RtpReceiverInterface");
}

std::vector<rtc::scoped_refptr<webrtc::RtpSenderInterface>> Peer::peerGetSenders()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return {};
    }
    return peerConnection->GetSenders();
}

std::vector<rtc::scoped_refptr<webrtc::RtpReceiverInterface>> Peer::peerGetReceivers()
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return {};
    }
    return peerConnection->GetReceivers();
}

// Queries

bool Peer::isSignalingStable() const
{
    // Looks at the signalling state alone. Right after restartIce() this can still be true while
    // negotiationUnderWay() is true as well, because that one also counts offerInProgress.
    return peerConnection && signalingState == webrtc::PeerConnectionInterface::kStable;
}

bool Peer::hasTrack(const PeerConfig::TrackCourse &course, const TrackConfig &config)
{
    TrackConfig entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entry = peerConfig.findTrackById(course, config.id());
    }
    if (entry.empty())
        return false;
    // The look-up and the track it finds stay on the signalling thread: a proxy let go
    // elsewhere would wait for that thread without a limit.
    return onSignalingThread(
        [this, course, uuid = entry.uuid()] {
            return bool(course == PeerConfig::local ? getSenderTrack(uuid) : getReceiverTrack(uuid));
        },
        false);
}

bool Peer::hasActiveTracks(const PeerConfig::TrackCourse &course) const
{
    // The lock covers the whole method, since it reads peerConfig in each branch.
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (course) {
    case PeerConfig::local:
        // While local changes are outstanding the answer is false, whatever the stored entries
        // say.
        return !localTracksChanged && peerConfig.hasLocalActiveTracks();
    case PeerConfig::remote:
        return peerConfig.hasRemoteActiveTracks();
    }
    peerConfig.tracks(course);
    return false;
}

void Peer::setTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    qDebug() << "Track id: " << id << ", uuid: " << uuid << ", mediaStreamId: " << mediaStreamId;
    TrackConfig entry;
    {
        // Look-up, change and storing happen under one lock, so no other thread can alter the
        // entry in between. An unknown id is not an error: it creates the entry that OnTrack()
        // later matches by media stream id.
        std::lock_guard<std::mutex> lock(m_mutex);
        entry = peerConfig.findTrackById(PeerConfig::remote, id);
        if (entry.empty()) {
            qDebug() << "No exist a TrackConfig for the track" << id;
            entry.setId(id);
        }
        entry.setUuid(uuid);
        entry.setMediaStreamId(mediaStreamId);
        peerConfig.addTrack(PeerConfig::remote, entry);
    }
    // Has to stay outside the block above: addStatsForTrack() locks the same non-recursive mutex
    // and would deadlock.
    addStatsForTrack(PeerConfig::remote, entry);
}

// Sinks

void Peer::addSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    changeSink(config, sink, true);
}

void Peer::removeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    changeSink(config, sink, false);
}

void Peer::changeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink, bool add)
{
    logTrack(config);
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (!sink) {
        qWarning() << "Sink is NULL";
        return;
    }
    TrackConfig entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Sinks are attached to received tracks only, so the search is limited to the remote
        // entries.
        entry = peerConfig.findTrackById(PeerConfig::remote, config.id());
    }
    if (entry.empty()) {
        qWarning() << "No exist a TrackConfig for the track" << config.id();
        return;
    }
    // A sink that is added may wait in vain, within the limit; one that is removed goes
    // right after, so its track is found whatever the wait.
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = add
        ? onSignalingThread([this, uuid = entry.uuid()] { return getReceiverTrack(uuid); },
                            rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>())
        : getReceiverTrack(entry.uuid());
    if (!track) {
        qWarning() << "No exist a MediaStreamTrackInterface with id" << entry.mediaStreamId()
                   << "in the RtpReceiverInterfaces";
        return;
    }
    // Gives null when the track is not a video track. The pointer is passed on unchecked because
    // changeSinkOnWorker() logs that case and reports INVALID_PARAMETER.
    auto *video = dynamic_cast<webrtc::VideoTrackInterface *>(track.get());
    if (add)
        videoTrackAddSink(video, sink);
    else
        videoTrackRemoveSink(video, sink);
    // The last reference of a track whose receiver went meanwhile is let go where its
    // proxy would wait for it to be, not here.
    if (rtc::Thread *signaling = WebRTCCore::instance()->signalingThread(); signaling && !isSignalingThread())
        signaling->PostTask([held = std::move(track)] {});
}

void Peer::videoTrackAddSink(webrtc::VideoTrackInterface *track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    // Callers of this short form get no result: a failure ends up in the log only.
    videoTrackAddSink(track, sink, [](webrtc::RTCError error) {
        if (!error.ok())
            qWarning() << "videoTrackAddSink() error";
    });
}

void Peer::videoTrackRemoveSink(webrtc::VideoTrackInterface *track,
                                rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    videoTrackRemoveSink(track, sink, [](webrtc::RTCError error) {
        if (!error.ok())
            qWarning() << "videoTrackRemoveSink() error";
    });
}

namespace {

// Runs a sink change on the worker thread, reporting to callback. A change that the
// worker thread has not started within the limit is given up when cancellable: the
// caller may already have destroyed the sink it no longer waits for.
void changeSinkOnWorker(webrtc::VideoTrackInterface *track, const std::function<void()> &change, bool cancellable,
                        const std::function<void(webrtc::RTCError)> &callback)
{
    if (!track) {
        qWarning() << "VideoTrack is NULL (dynamic_cast failed)";
        if (callback)
            callback(webrtc::RTCError(webrtc::RTCErrorType::INVALID_PARAMETER));
        return;
    }
    rtc::Thread *worker = WebRTCCore::instance()->workerThread();
    if (!worker) {
        qWarning() << "Worker thread is NULL";
        if (callback)
            callback(webrtc::RTCError(webrtc::RTCErrorType::INTERNAL_ERROR));
        return;
    }
    // Worker and caller both try to move this value away from waiting, and the atomic exchange
    // lets just one of them win: the worker sets started, the caller givenUp. It is shared because
    // the caller may have returned before the task runs.
    enum Progress { waiting, started, givenUp };
    auto progress = std::make_shared<std::atomic<int>>(waiting);
    rtc::Thread *signaling = WebRTCCore::instance()->signalingThread();
    const bool done = asyncWithTimeout(
        worker,
        [progress, held = rtc::scoped_refptr<webrtc::VideoTrackInterface>(track), change, signaling]() mutable {
            // The track's last reference must not go here: its proxy would wait for the
            // signalling thread, which may be waiting for this one.
            auto release = [&held, signaling] {
                if (signaling)
                    signaling->PostTask([track = std::move(held)] {});
            };
            int expected = waiting;
            // Fails only when the caller has already given up. The change is then not run, so a
            // sink that may have been destroyed is not touched.
            if (!progress->compare_exchange_strong(expected, started)) {
                release();
                return false;
            }
            change();
            release();
            return true;
        },
        false, kAsyncTimeoutMs);
    int expected = waiting;
    // A failed exchange writes the actual state into expected. An addition still waiting becomes
    // givenUp, and expected stays waiting. If the worker got there first, expected becomes
    // started, and an empty task queued behind the change waits for its end, again within the
    // limit. A removal skips the exchange, so it stays in the worker's queue.
    if (!done && (!cancellable || !progress->compare_exchange_strong(expected, givenUp))) {
        // Either it may still run (a removal, which must happen), or it started just now:
        // its result is already decided.
        if (expected == started)
            asyncWithTimeout(worker, [] {}, kAsyncTimeoutMs);
    }
    // Runs on the calling thread before this function returns. An addition that started late is
    // reported as OK, as it was not withdrawn; a removal that is merely overdue is reported as
    // INTERNAL_ERROR although it may still run.
    if (callback)
        callback(done || expected == started ? webrtc::RTCError::OK()
                                             : webrtc::RTCError(webrtc::RTCErrorType::INTERNAL_ERROR));
}

} // namespace

void Peer::videoTrackAddSink(webrtc::VideoTrackInterface *track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink,
                             const std::function<void(webrtc::RTCError)> &callback)
{
    if (track && WebRTCCore::instance()->isInitialized())
        qDebug() << "Adding Sink to the VideoTrack";
    // The raw track pointer is valid inside the lambda because the task holds its own reference.
    // Passing true allows the addition to be withdrawn. Adding a sink that is already attached
    // updates it and does not attach it twice.
    changeSinkOnWorker(
        track, [track, sink] { track->AddOrUpdateSink(sink, rtc::VideoSinkWants()); }, true, callback);
}

void Peer::videoTrackRemoveSink(webrtc::VideoTrackInterface *track, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink,
                                const std::function<void(webrtc::RTCError)> &callback)
{
    if (track && WebRTCCore::instance()->isInitialized())
        qDebug() << "Removing Sink from the VideoTrack";
    // Passing false means that the removal is never withdrawn: a sink left on the track would go
    // on receiving frames after its owner had stopped using it.
    changeSinkOnWorker(
        track, [track, sink] { track->RemoveSink(sink); }, false, callback);
}

// The camera

void Peer::changeDevice()
{
    replaceCameraTracks(true);
}

void Peer::removeDevice()
{
    replaceCameraTracks(false);
}

void Peer::replaceCameraTracks(bool withNewTrack)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    onSignalingThread([this, withNewTrack] { replaceCameraTracksNow(withNewTrack); });
}

void Peer::replaceCameraTracksNow(bool withNewTrack)
{
    // Goes through all local entries and carries on after each one it cannot handle, so one
    // missing sender does not keep the others from being switched.
    for (const TrackConfig &config : this->config().tracks(PeerConfig::local)) {
        if (config.type() != TrackConfig::camera) {
            qWarning() << "TrackConfig" << config.id() << "is not a Camera TrackConfig";
            continue;
        }
        rtc::scoped_refptr<webrtc::RtpSenderInterface> sender = getSender(config.uuid());
        if (!sender) {
            qWarning() << "RtpSenderInterface is NULL";
            continue;
        }
        // Stays null for removeDevice(), and also when no new track can be created. SetTrack()
        // with null stops the sending but keeps the sender, so a later changeDevice() can fill it
        // again.
        rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track;
        if (withNewTrack)
            track = WebRTCCore::instance()->createTrack(config, capturerListener);
        // The sender keeps its id, so nothing needs negotiating.
        sender->SetTrack(track.get());
    }
}

// Remote tracks

void Peer::OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver)
{
    // A null transceiver becomes a null receiver, which receivedTrack() logs, so one check of the
    // track covers all three.
    rtc::scoped_refptr<webrtc::RtpReceiverInterface> receiver = transceiver ? transceiver->receiver() : nullptr;
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = receivedTrack(receiver);
    if (!track)
        return;
    const QString receiverId = QString::fromStdString(receiver->id());
    const std::vector<std::string> streamIds = receiver->stream_ids();
    TrackConfig found;
    {
        // Held across search, removal and re-adding, so no other thread sees the configuration
        // without this track.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string &streamId : streamIds) {
            // The first stream with a known entry wins. If the receiver lists streams a and b and
            // only b was announced, the entry of b is used.
            found = peerConfig.findTrackByMediaStreamId(PeerConfig::remote, QString::fromStdString(streamId));
            if (!found.empty())
                break;
        }
        if (!found.empty()) {
            found.setActive(true);
            peerConfig.removeTrack(PeerConfig::remote, found.id());
            // The entry keeps its id but takes the receiver's id as its uuid, the key by which
            // getReceiver() and OnRemoveTrack() look for it from now on.
            found.setUuid(receiverId);
            peerConfig.addTrack(PeerConfig::remote, found);
        }
    }
    // A track whose stream was not announced beforehand, for example through setTrackUuid(), is
    // not given an entry here, and no signal is emitted for it.
    if (found.empty()) {
        qWarning() << "No exist a TrackConfig for the WebRTC Track" << receiverId;
        return;
    }
    qDebug() << "Track" << found.id() << "added to the PeerConnection";
    Q_EMIT remoteTrackAdded(found.id(), QString::fromStdString(track->kind()));
}

void Peer::OnRemoveTrack(rtc::scoped_refptr<webrtc::RtpReceiverInterface> receiver)
{
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = receivedTrack(receiver);
    if (!track)
        return;
    const QString receiverId = QString::fromStdString(receiver->id());
    TrackConfig found;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Works because OnTrack() stored the receiver's id as the uuid. The result is a copy, so
        // its id can still be used for the signal after the entry has been removed.
        found = peerConfig.findTrackByUuid(PeerConfig::remote, receiverId);
    }
    if (found.empty()) {
        qWarning() << "No exist a TrackConfig for the WebRTC Track" << receiverId;
        return;
    }
    for (const auto &transceiver : peerGetTransceivers()) {
        rtc::scoped_refptr<webrtc::RtpReceiverInterface> own = transceiver->receiver();
        // Receivers are compared by id and not by pointer. Transceivers that are already stopped
        // are left alone.
        if (own && own->id() == receiver->id() && !transceiver->stopped()) {
            qDebug() << "Stopping the transceiver";
            transceiver->StopStandard();
        }
    }
    qDebug() << "VideoTrack" << found.id() << "removed from the PeerConnection";
    // The callback is stored under the entry's uuid, so it is taken out with the same entry that
    // is removed next.
    removeStatsForTrack(PeerConfig::remote, found);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        peerConfig.removeTrack(PeerConfig::remote, found);
    }
    Q_EMIT remoteTrackRemoved(found.id(), QString::fromStdString(track->kind()));
}

// Statistics

Peer::StatsCallbacks &Peer::statsCallbacks(const PeerConfig::TrackCourse &course)
{
    // Callers must hold m_mutex for as long as they use the returned reference. Any course other
    // than local yields the remote map, which is why the callers turn away other values first.
    return course == PeerConfig::local ? localStatsCallbacks : remoteStatsCallbacks;
}

void Peer::addStatsForTrack(const PeerConfig::TrackCourse &course, const TrackConfig &config)
{
    if (course != PeerConfig::local && course != PeerConfig::remote)
        return;
    rtc::scoped_refptr<StatsCollectorCallback> callback;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        StatsCallbacks &callbacks = statsCallbacks(course);
        // One callback per uuid: announcing the same track again keeps the existing one, so its
        // reports are not delivered twice.
        if (callbacks.contains(config.uuid()))
            return;
        callback = rtc::make_ref_counted<StatsCollectorCallback>(course, config.id());
        callbacks.insert(config.uuid(), callback);
    }
    // The peer listens only to the signal that belongs to the callback's course, and the
    // connection is made after the mutex has been released.
    if (course == PeerConfig::local)
        connect(callback.get(), &StatsCollectorCallback::localReportCompleted, this, &Peer::localReportCompleted);
    else
        connect(callback.get(), &StatsCollectorCallback::remoteReportCompleted, this, &Peer::remoteReportCompleted);
}

void Peer::removeStatsForTrack(const PeerConfig::TrackCourse &course, const TrackConfig &config)
{
    if (course != PeerConfig::local && course != PeerConfig::remote)
        return;
    rtc::scoped_refptr<StatsCollectorCallback> callback;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // take() removes the callback and returns it, or null when there is none. A request still
        // running in the library may hold its own reference and finish later, but after the
        // disconnect its report no longer reaches this peer.
        callback = statsCallbacks(course).take(config.uuid());
    }
    if (callback)
        callback->disconnect(this);
}

void Peer::removeStats()
{
    StatsCallbacks local;
    StatsCallbacks remote;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping empties both maps in one short locked step. Disconnecting, and dropping what
        // may be the last references, then happens without the mutex.
        local.swap(localStatsCallbacks);
        remote.swap(remoteStatsCallbacks);
    }
    for (const auto &callback : local)
        callback->disconnect(this);
    for (const auto &callback : remote)
        callback->disconnect(this);
}

void Peer::getLocalStats()
{
    requestStats(PeerConfig::local);
}

void Peer::getRemoteStats()
{
    requestStats(PeerConfig::remote);
}

void Peer::requestStats(PeerConfig::TrackCourse course)
{
    // A task posted for a peer without a connection could outlive it: only closing the
    // connection makes the peer's end wait for the task the thread is running.
    if (!peerConnection)
        return;
    // Already on the right thread, so the statistics are collected directly and the pending flag
    // is not involved.
    if (isSignalingThread()) {
        collectStats(course);
        return;
    }
    rtc::Thread *thread = WebRTCCore::instance()->signalingThread();
    if (!thread)
        return;
    // Nobody waits for the statistics: the library gathers them on its signalling
    // thread, which waits for its worker thread, and either may be held (the worker in a
    // call to a sound server that does not answer). A request still waiting there takes
    // the next one's place, so a held thread does not pile them up.
    std::atomic<bool> &pending = course == PeerConfig::local ? localStatsPending : remoteStatsPending;
    // exchange() returns the previous value, so true means that a request is already queued. Three
    // calls while the thread is busy post one task.
    if (pending.exchange(true))
        return;
    thread->PostTask([this, alive = m_alive, course] {
        // The task may run after the peer has gone, so it checks its own copy of m_alive before it
        // touches any member. The pending flag is cleared before collecting, so a request made
        // during the collection is queued and not lost.
        if (!*alive)
            return;
        (course == PeerConfig::local ? localStatsPending : remoteStatsPending) = false;
        collectStats(course);
    });
}

void Peer::collectStats(PeerConfig::TrackCourse course)
{
    if (course == PeerConfig::local) {
        for (const auto &sender : peerGetSenders()) {
            const QString id = QString::fromStdString(sender->id());
            rtc::scoped_refptr<StatsCollectorCallback> callback;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // value() gives null for an unknown id, so senders without a registered callback,
                // such as those of removed tracks, are passed over. The lock ends before the
                // library is called.
                callback = localStatsCallbacks.value(id);
            }
            if (callback)
                peerGetStats(sender, callback);
        }
        return;
    }
    for (const auto &receiver : peerGetReceivers()) {
        const QString id = QString::fromStdString(receiver->id());
        const std::vector<std::string> streamIds = receiver->stream_ids();
        QList<rtc::scoped_refptr<StatsCollectorCallback>> callbacks;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The receiver's own id has priority. Only when nothing is registered under it are the
            // stream ids tried, since a callback is stored under the uuid the track was announced
            // with. A receiver r with streams s and t, and callbacks under s and t but none under
            // r, is asked for twice, once for each callback.
            if (remoteStatsCallbacks.contains(id)) {
                callbacks << remoteStatsCallbacks.value(id);
            } else {
                for (const std::string &streamId : streamIds) {
                    const QString key = QString::fromStdString(streamId);
                    if (remoteStatsCallbacks.contains(key))
                        callbacks << remoteStatsCallbacks.value(key);
                }
            }
        }
        for (const auto &callback : callbacks)
            peerGetStats(receiver, callback);
    }
}

void Peer::peerGetStats(const rtc::scoped_refptr<webrtc::RtpSenderInterface> &sender,
                        const rtc::scoped_refptr<webrtc::RTCStatsCollectorCallback> &callback)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // Returns without waiting: the report, limited to what concerns this sender, arrives later
    // through the callback, which the library keeps alive until then.
    peerConnection->GetStats(sender, callback);
}

void Peer::peerGetStats(const rtc::scoped_refptr<webrtc::RtpReceiverInterface> &receiver,
                        const rtc::scoped_refptr<webrtc::RTCStatsCollectorCallback> &callback)
{
    if (!peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    peerConnection->GetStats(receiver, callback);
}

} // namespace radov
