#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The local stream being shared, handed to the analytics controller for one call.
class AnalyticsStream : public QObject
{
    Q_OBJECT

public:
    enum StreamQuality : int {
        Low = 0,
        High = 1,
    };
    Q_ENUM(StreamQuality)

    enum StreamProtocol : int {
        Webrtc = 0,
        Miracast = 1,
        Googlecast = 2,
        Airplay = 3,
    };
    Q_ENUM(StreamProtocol)

    AnalyticsStream(QString id, bool audio, bool extraFps, StreamQuality quality, bool backControl, bool muteOnSharing,
                    StreamProtocol protocol, QObject *parent = nullptr);

    QString getId() const;
    bool hasAudio() const;
    bool hasExtraFps() const;
    // "720" for Low, "1080" for any other value.
    QString getQuality() const;
    bool isBackControlEnabled() const;
    bool isMuteOnSharingEnabled() const;
    // "webrtc", "miracast", "googlecast", "airplay"; empty for a value outside the enum.
    QString getProtocol() const;

private:
    QString m_id;
    bool m_audio;
    bool m_extraFps;
    StreamQuality m_quality;
    bool m_backControl;
    bool m_muteOnSharing;
    StreamProtocol m_protocol;
};

} // namespace corvane::kuanalytics
