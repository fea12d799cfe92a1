/*
 * Carries the properties of one shared stream to the controller, fixed at construction. Two
 * getters turn enum values into the texts that the stream context takes, so the enum numbers
 * themselves do not leave through them.
 */
#include "client/analytics/AnalyticsStream.h"

namespace corvane::kuanalytics {

AnalyticsStream::AnalyticsStream(QString id, bool audio, bool extraFps, StreamQuality quality, bool backControl,
                                 bool muteOnSharing, StreamProtocol protocol, QObject *parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_audio(audio)
    , m_extraFps(extraFps)
    , m_quality(quality)
    , m_backControl(backControl)
    , m_muteOnSharing(muteOnSharing)
    , m_protocol(protocol)
{
}

QString AnalyticsStream::getId() const
{
    return m_id;
}

bool AnalyticsStream::hasAudio() const
{
    return m_audio;
}

bool AnalyticsStream::hasExtraFps() const
{
    return m_extraFps;
}

// High is not tested by name: a value such as 2, cast into the enum, would also report "1080".
QString AnalyticsStream::getQuality() const
{
    return m_quality == Low ? QStringLiteral("720") : QStringLiteral("1080");
}

bool AnalyticsStream::isBackControlEnabled() const
{
    return m_backControl;
}

bool AnalyticsStream::isMuteOnSharingEnabled() const
{
    return m_muteOnSharing;
}

QString AnalyticsStream::getProtocol() const
{
    // With no default label, compilers can warn when a new protocol is added to the enum but not
    // here; until it is added, it would report an empty text.
    switch (m_protocol) {
    case Webrtc: return QStringLiteral("webrtc");
    case Miracast: return QStringLiteral("miracast");
    case Googlecast: return QStringLiteral("googlecast");
    case Airplay: return QStringLiteral("airplay");
    }
    return QString();
}

} // namespace corvane::kuanalytics
