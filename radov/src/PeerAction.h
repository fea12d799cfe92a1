#pragma once

#include "radov/src/TrackConfig.h"

#include <QString>

#include <cstdint>

namespace radov {

// One queued change of a call's peer connection, handed to the peer in a batch by the
// call's action executor.
class PeerAction
{
public:
    enum PeerActionType : int32_t {
        ADD = 0,
        REMOVE = 1,
        RECONNECT = 2,
        CLOSE = 3,
    };

    // Removes the empty track, which changes nothing.
    PeerAction() = default;
    // streamId: the media stream under which an added track is sent (the call's id).
    PeerAction(PeerActionType type, const TrackConfig &track, const QString &streamId);

    PeerActionType type() const;
    void setType(PeerActionType type);
    TrackConfig track() const;
    void setTrack(const TrackConfig &track);
    QString streamId() const;
    void setStreamId(const QString &streamId);

private:
    PeerActionType m_type = REMOVE;
    TrackConfig m_track;
    QString m_streamId;
};

} // namespace radov
