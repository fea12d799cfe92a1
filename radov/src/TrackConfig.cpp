/*
 * Holds the description of one media track as plain values and converts its type to and from words
 * and log text. The setters store what they are given, without checks and without adjusting other
 * fields, so keeping a description consistent is up to the caller. Emptiness, equality and the log
 * text each look at a different set of fields; a newly added field needs a decision in each of
 * them.
 */
#include "radov/src/TrackConfig.h"

#include "radov/src/Common.h"

namespace radov {

// Initialised at program start, so static initialisers in other source files cannot count on these
// being ready.
const QString TrackConfig::NONE_TRACK_STR = QStringLiteral("none");
const QString TrackConfig::SCREEN_TRACK_STR = QStringLiteral("screen");
const QString TrackConfig::WINDOW_TRACK_STR = QStringLiteral("screen");
const QString TrackConfig::CAMERA_TRACK_STR = QStringLiteral("camera");
const QString TrackConfig::AUDIO_TRACK_STR = QStringLiteral("audio");
const QString TrackConfig::SCREEN_AD_TRACK_STR = QStringLiteral("screenAD");
const QString TrackConfig::CAMERA_AD_TRACK_STR = QStringLiteral("cameraAD");
const QString TrackConfig::AUDIO_LOOPBACK_TRACK_STR = QStringLiteral("audioloopback");

// The capture ids have no initialiser in the class, so they are set here, and the other
// constructor delegates to this one to get them too.
TrackConfig::TrackConfig()
    : m_windowId(Common::DEFAULT_WINDOW_ID)
    , m_screenId(Common::DEFAULT_SCREEN_ID)
{
}

TrackConfig::TrackConfig(TrackType type, const QString &id)
    : TrackConfig()
{
    m_type = type;
    m_id = id;
}

TrackConfig::TrackType TrackConfig::type() const
{
    return m_type;
}

void TrackConfig::setType(TrackType type)
{
    m_type = type;
}

QString TrackConfig::id() const
{
    return m_id;
}

void TrackConfig::setId(const QString &id)
{
    m_id = id;
}

QString TrackConfig::uuid() const
{
    return m_uuid;
}

void TrackConfig::setUuid(const QString &uuid)
{
    m_uuid = uuid;
}

QString TrackConfig::mediaStreamId() const
{
    return m_mediaStreamId;
}

void TrackConfig::setMediaStreamId(const QString &mediaStreamId)
{
    m_mediaStreamId = mediaStreamId;
}

int TrackConfig::windowId() const
{
    return m_windowId;
}

void TrackConfig::setWindowId(int windowId)
{
    m_windowId = windowId;
}

int TrackConfig::screenId() const
{
    return m_screenId;
}

void TrackConfig::setScreenId(int screenId)
{
    m_screenId = screenId;
}

bool TrackConfig::active() const
{
    return m_active;
}

void TrackConfig::setActive(bool active)
{
    m_active = active;
}

QUuid TrackConfig::forwardedCall() const
{
    return m_forwardedCall;
}

void TrackConfig::setForwardedCall(const QUuid &forwardedCall)
{
    m_forwardedCall = forwardedCall;
}

QString TrackConfig::forwardedTrack() const
{
    return m_forwardedTrack;
}

void TrackConfig::setForwardedTrack(const QString &forwardedTrack)
{
    m_forwardedTrack = forwardedTrack;
}

bool TrackConfig::empty() const
{
    // Capture ids, the active flag and the forwarding fields do not count: a description with only
    // a window id set is still empty.
    return m_type == none && m_id.isEmpty() && m_uuid.isEmpty() && m_mediaStreamId.isEmpty();
}

bool TrackConfig::operator==(const TrackConfig &other) const
{
    // The WebRTC ids take part, so a description copied before setUuid() no longer equals the
    // track afterwards.
    return m_type == other.m_type && m_id == other.m_id && m_uuid == other.m_uuid
        && m_mediaStreamId == other.m_mediaStreamId && m_windowId == other.m_windowId
        && m_screenId == other.m_screenId && m_forwardedCall == other.m_forwardedCall
        && m_forwardedTrack == other.m_forwardedTrack;
}

QString TrackConfig::toString(TrackType type)
{
    switch (type) {
    case none:
        return NONE_TRACK_STR;
    case screen:
        return SCREEN_TRACK_STR;
    case camera:
        return CAMERA_TRACK_STR;
    case audio:
        return AUDIO_TRACK_STR;
    case screenAD:
        return SCREEN_AD_TRACK_STR;
    case cameraAD:
        return CAMERA_AD_TRACK_STR;
    case audioloopback:
        return AUDIO_LOOPBACK_TRACK_STR;
    // Has no word of its own. Listing it instead of adding a default label lets compilers warn
    // when a new type is not handled.
    case window:
        break;
    }
    return QString();
}

TrackConfig::TrackType TrackConfig::toTrackType(const QString &word)
{
    // Holds pointers, so no string is copied. The word for none needs no row, because the fallback
    // below already returns that type.
    static const std::pair<const QString *, TrackType> words[] = {
        {&SCREEN_TRACK_STR, screen},     {&CAMERA_TRACK_STR, camera},
        {&AUDIO_TRACK_STR, audio},       {&SCREEN_AD_TRACK_STR, screenAD},
        {&CAMERA_AD_TRACK_STR, cameraAD}, {&AUDIO_LOOPBACK_TRACK_STR, audioloopback},
    };
    for (const auto &[text, type] : words) {
        // Compares whole words: "SCREENad" gives screenAD, and "screen" does not match it.
        if (word.compare(*text, Qt::CaseInsensitive) == 0)
            return type;
    }
    return none;
}

QString TrackConfig::toString(const QString &prefix) const
{
    // A window track shows an empty type here, since toString(TrackType) has no word for it. The
    // forwarding fields are not logged.
    const QString lines[] = {
        QStringLiteral("TrackConfig:"),
        QStringLiteral("  Type : ") + toString(m_type),
        QStringLiteral("  Id   : ") + m_id,
        QStringLiteral("  Uuid : ") + m_uuid,
        QStringLiteral("  MediaStreamId : ") + m_mediaStreamId,
        QStringLiteral("  WindowId   : ") + QString::number(m_windowId),
        QStringLiteral("  ScreenId : ") + QString::number(m_screenId),
        QStringLiteral("  active : ") + QString::number(m_active ? 1 : 0),
    };
    // The leading line break puts the block on lines of its own, below whatever the log printed
    // before it.
    QString text = QStringLiteral("\n");
    for (const QString &line : lines)
        text += prefix + line + QLatin1Char('\n');
    return text;
}

} // namespace radov
