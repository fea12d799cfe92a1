#pragma once

// For the WebRTC wrapper's own sources: it derives from a WebRTC interface.

#include "radov/src/PeerConfig.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>

#include "api/stats/rtc_stats_collector_callback.h"

namespace radov {

// Turns each statistics report of one track into a single line for people ("label value |
// ..."), emitted as localReportCompleted or remoteReportCompleted by the track's course.
// Reference-counted through rtc::RefCountedObject; runs on the library thread that
// delivers statistics, so its signals reach GUI-thread receivers queued.
class StatsCollectorCallback : public QObject, public webrtc::RTCStatsCollectorCallback
{
    Q_OBJECT

public:
    StatsCollectorCallback(PeerConfig::TrackCourse course, const QString &descriptor,
                           QObject *parent = nullptr);

    void OnStatsDelivered(const rtc::scoped_refptr<const webrtc::RTCStatsReport> &report) override;

    // Bytes since the last call, in kilobits (of 1024 bits) when calls come once a second;
    // bytes becomes the stored count. The counts are 64-bit, so a long transfer never
    // wraps into a negative rate.
    int64_t getBitRateReceived(int64_t bytes);
    int64_t getBitRateSent(int64_t bytes);

Q_SIGNALS:
    void localReportCompleted(const QString &descriptor, const QString &stats);
    void remoteReportCompleted(const QString &descriptor, const QString &stats);

private:
    void deliver(const QByteArray &json);
    template<typename Pieces, typename BitRate>
    void appendPieces(QString &line, const QJsonObject &stats, const Pieces &pieces, BitRate bitRate);

    PeerConfig::TrackCourse m_course;
    QString m_descriptor;
    // The line of the last delivery that held any statistics object.
    QString m_report;
    int64_t m_previousBytesReceived = 0;
    int64_t m_previousBytesSent = 0;
};

} // namespace radov
