#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

#include <cstdint>

namespace radov {

// One media track of a call: its kind, the label both ends know it by, the ids WebRTC
// gave it, the capture ids of its source and, for a forwarded track, where it comes from.
// A value type; look-ups that find nothing return a default one, tested with empty().
class TrackConfig
{
public:
    enum TrackType : int32_t {
        none = 0,
        screen = 1,
        camera = 2,
        audio = 3,
        screenAD = 4,
        cameraAD = 5,
        window = 6,
        audioloopback = 7,
    };

    // Type words and the standard track labels. A window track travels under the screen
    // label, so the far end sees it as a screen track.
    static const QString NONE_TRACK_STR;
    static const QString SCREEN_TRACK_STR;
    static const QString WINDOW_TRACK_STR;
    static const QString CAMERA_TRACK_STR;
    static const QString AUDIO_TRACK_STR;
    static const QString SCREEN_AD_TRACK_STR;
    static const QString CAMERA_AD_TRACK_STR;
    static const QString AUDIO_LOOPBACK_TRACK_STR;

    TrackConfig();
    TrackConfig(TrackType type, const QString &id);

    TrackType type() const;
    void setType(TrackType type);
    QString id() const;
    void setId(const QString &id);
    QString uuid() const;
    void setUuid(const QString &uuid);
    QString mediaStreamId() const;
    void setMediaStreamId(const QString &mediaStreamId);
    int windowId() const;
    void setWindowId(int windowId);
    int screenId() const;
    void setScreenId(int screenId);
    bool active() const;
    void setActive(bool active);
    QUuid forwardedCall() const;
    void setForwardedCall(const QUuid &forwardedCall);
    QString forwardedTrack() const;
    void setForwardedTrack(const QString &forwardedTrack);

    // True when nothing identifies a track: type none and no id, uuid or stream id.
    bool empty() const;
    // Every field but active, so a description still matches after its track was
    // switched on or off.
    bool operator==(const TrackConfig &other) const;

    // The type word; empty for window and unknown values.
    static QString toString(TrackType type);
    // The type of a word, ignoring case; none for anything else (window is never given).
    static TrackType toTrackType(const QString &word);
    // Multi-line log text, each line led by prefix.
    QString toString(const QString &prefix) const;

private:
    QString m_id;
    QString m_uuid;
    QString m_mediaStreamId;
    TrackType m_type = none;
    bool m_active = false;
    int m_windowId;
    int m_screenId;
    QUuid m_forwardedCall;
    QString m_forwardedTrack;
};

} // namespace radov

Q_DECLARE_METATYPE(radov::TrackConfig)
