#pragma once

#include "radov/src/TrackConfig.h"

#include <QMetaType>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

namespace radov {

// The track bookkeeping of one peer connection: the tracks this side sends and those
// received from the far end, each list in the order the tracks were added. A value type.
class PeerConfig
{
public:
    enum TrackCourse : int32_t {
        local = 0,
        remote = 1,
    };

    int id() const;
    void setId(int id);
    QString streamId() const;
    void setStreamId(const QString &streamId);

    // A course other than local and remote answers with an empty list and takes nothing.
    QVector<TrackConfig> tracks(const TrackCourse &course) const;
    void setTracks(const TrackCourse &course, const QVector<TrackConfig> &tracks);
    void clear();

    // Replaces a listed track of the same id, which moves the track to the end.
    void addTrack(const TrackCourse &course, const TrackConfig &track);
    void removeTrack(const TrackCourse &course, const QString &id);
    // Removes every description equal to track (equality ignores active).
    void removeTrack(const TrackCourse &course, const TrackConfig &track);

    // The first match in list order, or an empty description.
    TrackConfig findTrackById(const TrackCourse &course, const QString &id) const;
    TrackConfig findTrackByUuid(const TrackCourse &course, const QString &uuid) const;
    TrackConfig findTrackByMediaStreamId(const TrackCourse &course, const QString &mediaStreamId) const;

    // An active active-display track is sent.
    bool hasLocalActiveTracks() const;
    // An active screen, camera or system-sound track is received.
    bool hasRemoteActiveTracks() const;

    QString toString(const QString &prefix) const;

private:
    // The id look-up with its log line; empty when no description has the id.
    std::optional<TrackConfig> lookUpById(const TrackCourse &course, const QString &id) const;
    QVector<TrackConfig> *list(const TrackCourse &course);
    const QVector<TrackConfig> *list(const TrackCourse &course) const;

    int m_id = -1;
    QString m_streamId;
    QVector<TrackConfig> m_localTracks;
    QVector<TrackConfig> m_remoteTracks;
};

} // namespace radov

Q_DECLARE_METATYPE(radov::PeerConfig)
