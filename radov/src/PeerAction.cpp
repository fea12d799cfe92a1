/*
 * Holds one change of a peer connection as plain values, which the getters copy out and the
 * setters replace without checks.
 */
#include "radov/src/PeerAction.h"

#include <QDebug>

namespace radov {

PeerAction::PeerAction(PeerActionType type, const TrackConfig &track, const QString &streamId)
    : m_type(type)
    , m_track(track)
    , m_streamId(streamId)
{
    // The cast makes the log show the enumerator's number, such as 2 for RECONNECT.
    qDebug().nospace() << "Type: " << int(type) << ", track id: " << track.id()
                       << ", streamId: " << streamId;
}

PeerAction::PeerActionType PeerAction::type() const
{
    return m_type;
}

void PeerAction::setType(PeerActionType type)
{
    m_type = type;
}

TrackConfig PeerAction::track() const
{
    return m_track;
}

void PeerAction::setTrack(const TrackConfig &track)
{
    m_track = track;
}

QString PeerAction::streamId() const
{
    return m_streamId;
}

void PeerAction::setStreamId(const QString &streamId)
{
    m_streamId = streamId;
}

} // namespace radov
