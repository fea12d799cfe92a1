/*
 * Keeps two ordered track lists, one for each course, and answers questions about them. list()
 * turns a course into its list, or null for an unknown value, and the methods that take a course
 * reach the tracks through it. The look-ups share one template that yields the first match or
 * nothing, and the public finders turn nothing into an empty TrackConfig. No lock is taken, so
 * callers on several threads must take turns themselves.
 */
#include "radov/src/PeerConfig.h"

#include <QDebug>

#include <algorithm>
#include <optional>

namespace radov {

int PeerConfig::id() const
{
    return m_id;
}

void PeerConfig::setId(int id)
{
    m_id = id;
}

QString PeerConfig::streamId() const
{
    return m_streamId;
}

void PeerConfig::setStreamId(const QString &streamId)
{
    m_streamId = streamId;
}

QVector<TrackConfig> *PeerConfig::list(const TrackCourse &course)
{
    // Reuses the const overload so that the choice of list stands in one place. Casting const away
    // is valid because this overload runs on a non-const object.
    return const_cast<QVector<TrackConfig> *>(std::as_const(*this).list(course));
}

const QVector<TrackConfig> *PeerConfig::list(const TrackCourse &course) const
{
    switch (course) {
    case local:
        return &m_localTracks;
    case remote:
        return &m_remoteTracks;
    }
    // Reached only for a value outside the enumerators, such as 2 cast to TrackCourse; callers
    // must check for null.
    return nullptr;
}

QVector<TrackConfig> PeerConfig::tracks(const TrackCourse &course) const
{
    if (const QVector<TrackConfig> *tracks = list(course))
        return *tracks;
    qDebug() << Q_FUNC_INFO << "Non handled track course";
    return {};
}

void PeerConfig::setTracks(const TrackCourse &course, const QVector<TrackConfig> &tracks)
{
    if (QVector<TrackConfig> *target = list(course))
        *target = tracks;
}

void PeerConfig::clear()
{
    // Only the tracks go; the id and the stream id stay.
    m_localTracks.clear();
    m_remoteTracks.clear();
}

void PeerConfig::addTrack(const TrackCourse &course, const TrackConfig &track)
{
    const std::optional<TrackConfig> listed = lookUpById(course, track.id());
    QVector<TrackConfig> *tracks = list(course);
    if (!tracks)
        return;
    // The listed description is removed rather than the new one, since the two may share the id
    // and differ otherwise. With a, b, c listed, adding a new b leaves a, c, b.
    if (listed)
        tracks->removeAll(*listed);
    tracks->append(track);
}

void PeerConfig::removeTrack(const TrackCourse &course, const QString &id)
{
    // An id that is not listed turns into an empty TrackConfig, so only an entry equal to that
    // would be removed.
    removeTrack(course, findTrackById(course, id));
}

void PeerConfig::removeTrack(const TrackCourse &course, const TrackConfig &track)
{
    if (QVector<TrackConfig> *tracks = list(course))
        tracks->removeAll(track);
}

namespace {

// key is a pointer to the getter to compare by, which lets one search serve id, uuid and media
// stream id. A null list gives the same empty result as a miss.
template<typename Key>
std::optional<TrackConfig> findTrack(const QVector<TrackConfig> *tracks, const QString &value, Key key)
{
    if (tracks) {
        const auto found = std::find_if(tracks->cbegin(), tracks->cend(),
                                        [&](const TrackConfig &track) { return (track.*key)() == value; });
        if (found != tracks->cend())
            return *found;
    }
    return std::nullopt;
}

} // namespace

std::optional<TrackConfig> PeerConfig::lookUpById(const TrackCourse &course, const QString &id) const
{
    // addTrack() comes through here too, so the warning also appears when a track is added for the
    // first time.
    std::optional<TrackConfig> track = findTrack(list(course), id, &TrackConfig::id);
    if (track)
        qDebug() << "TrackConfig found for id:" << id;
    else
        qWarning() << "TrackConfig not found for id:" << id;
    return track;
}

TrackConfig PeerConfig::findTrackById(const TrackCourse &course, const QString &id) const
{
    return lookUpById(course, id).value_or(TrackConfig());
}

TrackConfig PeerConfig::findTrackByUuid(const TrackCourse &course, const QString &uuid) const
{
    return findTrack(list(course), uuid, &TrackConfig::uuid).value_or(TrackConfig());
}

TrackConfig PeerConfig::findTrackByMediaStreamId(const TrackCourse &course, const QString &mediaStreamId) const
{
    return findTrack(list(course), mediaStreamId, &TrackConfig::mediaStreamId).value_or(TrackConfig());
}

bool PeerConfig::hasLocalActiveTracks() const
{
    bool found = false;
    // The loop goes on after a match, so the log gets a line for each matching track.
    for (const TrackConfig &track : m_localTracks) {
        if (track.active()
            && (track.id() == TrackConfig::SCREEN_AD_TRACK_STR || track.id() == TrackConfig::CAMERA_AD_TRACK_STR)) {
            qDebug() << "Track config found";
            found = true;
        }
    }
    return found;
}

bool PeerConfig::hasRemoteActiveTracks() const
{
    // An inactive track with one of these ids does not count, nor does an active one with another
    // id; an empty list gives false.
    return std::any_of(m_remoteTracks.cbegin(), m_remoteTracks.cend(), [](const TrackConfig &track) {
        return track.active()
            && (track.id() == TrackConfig::SCREEN_TRACK_STR || track.id() == TrackConfig::CAMERA_TRACK_STR
                || track.id() == TrackConfig::AUDIO_LOOPBACK_TRACK_STR);
    });
}

QString PeerConfig::toString(const QString &prefix) const
{
    QString text = QStringLiteral("\n") + prefix + QStringLiteral("PeerConfig:\n");
    text += prefix + QStringLiteral("Peer Id      : ") + QString::number(m_id) + QLatin1Char('\n');
    text += prefix + QStringLiteral("Stream Id    : ") + m_streamId + QLatin1Char('\n');
    text += prefix + QStringLiteral("Local Tracks : ");
    for (const TrackConfig &track : m_localTracks)
        text += track.toString(prefix);
    text += prefix + QStringLiteral("Remote Tracks : ");
    for (const TrackConfig &track : m_remoteTracks)
        text += track.toString(prefix);
    return text;
}

} // namespace radov
