/*
 * Checks how StatsCollectorCallback turns a WebRTC stats report into one line of text and sends it
 * out through a signal. The tests build reports by hand, pass them to OnStatsDelivered() and read
 * the result from QSignalSpy objects, so no peer connection is involved. The course given at
 * construction picks the signal, local or remote. A line is a run of pieces, each closed by " | ",
 * and several tests address pieces by position, so adding or moving a piece shifts the indexes
 * used here. The callback remembers byte counts between deliveries, which makes the order of
 * deliveries matter for the bit rate.
 */
#include "radov/src/StatsCollectorCallback.h"

#include <QtTest>

#include <functional>

#include "api/make_ref_counted.h"
#include "api/stats/rtc_stats_report.h"
#include "api/stats/rtcstats_objects.h"

using radov::PeerConfig;
using radov::StatsCollectorCallback;
using Report = rtc::scoped_refptr<webrtc::RTCStatsReport>;
using MakeReport = std::function<Report()>;

// Test data columns store their values as QVariant, so addColumn<MakeReport>() and QFETCH need the
// function type declared as a metatype.
Q_DECLARE_METATYPE(MakeReport)

namespace {

// Creates an entry with timestamp 0, passes further arguments to its constructor and gives
// ownership to the report. The returned pointer lets the caller fill in fields afterwards and is
// valid only while the report lives. Ids must differ within one report, because it stores its
// entries by id.
template<typename Stats, typename... Arguments>
Stats *add(const Report &report, const std::string &id, Arguments... arguments)
{
    auto stats = std::make_unique<Stats>(id, 0, arguments...);
    // Taken before the move, which leaves stats null.
    Stats *added = stats.get();
    report->AddStats(std::move(stats));
    return added;
}

Report outbound(uint64_t bytesSent)
{
    Report report = webrtc::RTCStatsReport::Create();
    add<webrtc::RTCOutboundRTPStreamStats>(report, "OT01")->bytes_sent = bytesSent;
    return report;
}

Report inbound(double jitter, double framesPerSecond)
{
    Report report = webrtc::RTCStatsReport::Create();
    auto *stats = add<webrtc::RTCInboundRTPStreamStats>(report, "IT01");
    stats->jitter = jitter;
    stats->frames_per_second = framesPerSecond;
    // On a fresh callback this gives 12800 * 8 / 1024 = 100 kbit/s.
    stats->bytes_received = 12800;
    return report;
}

// The lines a callback emits, by signal.
struct Lines
{
    // Both spies watch a raw pointer. The tests declare their Lines after the scoped_refptr that
    // holds the callback, so the spies are destroyed first.
    explicit Lines(StatsCollectorCallback *callback)
        : local(callback, &StatsCollectorCallback::localReportCompleted)
        , remote(callback, &StatsCollectorCallback::remoteReportCompleted)
    {
    }

    // Argument 0 of the signal is the descriptor and argument 1 the line.
    QString lastLocal() const { return local.isEmpty() ? QString() : local.constLast().at(1).toString(); }
    // The last piece also ends with the separator, so a line of n pieces splits into n + 1
    // strings, the last one empty.
    QStringList lastLocalPieces() const { return lastLocal().split(QStringLiteral(" | ")); }

    QSignalSpy local;
    QSignalSpy remote;
};

rtc::scoped_refptr<StatsCollectorCallback> callback(PeerConfig::TrackCourse course, const QString &descriptor)
{
    return rtc::make_ref_counted<StatsCollectorCallback>(course, descriptor);
}

} // namespace

class TestStatsCollectorCallback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outboundLineAndBitRate()
    {
        const auto screen = callback(PeerConfig::local, QStringLiteral("screen"));
        Lines lines(screen.get());
        screen->OnStatsDelivered(outbound(25600));
        QCOMPARE(lines.local.size(), 1);
        QCOMPARE(lines.remote.size(), 0);
        QCOMPARE(lines.local.constFirst().at(0).toString(), QStringLiteral("screen"));
        QVERIFY(lines.lastLocal().endsWith(QStringLiteral(" | ")));
        QStringList pieces = lines.lastLocalPieces();
        QCOMPARE(pieces.takeLast(), QString());
        QCOMPARE(pieces.size(), 24);
        QCOMPARE(pieces.at(0), QStringLiteral("id: OT01"));
        // Fields that were not set still take their place, as empty text here and as 0 for
        // keyFrameEncoded, so the positions do not depend on what the entry contains.
        QCOMPARE(pieces.at(1), QStringLiteral("trackId: "));
        QCOMPARE(pieces.at(2), QStringLiteral("bytesSent: 25600"));
        QCOMPARE(pieces.at(19), QStringLiteral("keyFrameEncoded: 0"));
        // The first report counts from zero.
        QCOMPARE(pieces.at(23), QStringLiteral("bitrate(kbps): 200"));

        // Only the growth since the previous report counts: (38400 - 25600) * 8 / 1024 = 100. The
        // 200 above came from 25600 * 8 / 1024.
        screen->OnStatsDelivered(outbound(38400));
        QCOMPARE(lines.lastLocalPieces().at(23), QStringLiteral("bitrate(kbps): 100"));
    }

    void largeByteCountsStayPositive()
    {
        const auto screen = callback(PeerConfig::local, QStringLiteral("screen"));
        Lines lines(screen.get());
        // The count is above 2147483647, the largest signed 32-bit value, so holding it in such an
        // integer would break both the byte count and the rate. Counted from zero, the rate is
        // 3000000000 * 8 / 1024 = 23437500.
        screen->OnStatsDelivered(outbound(3000000000));
        QCOMPARE(lines.lastLocalPieces().at(2), QStringLiteral("bytesSent: 3000000000"));
        QCOMPARE(lines.lastLocalPieces().at(23), QStringLiteral("bitrate(kbps): 23437500"));
        screen->OnStatsDelivered(outbound(3000012800));
        QCOMPARE(lines.lastLocalPieces().at(23), QStringLiteral("bitrate(kbps): 100"));
    }

    void inboundLine()
    {
        const auto camera = callback(PeerConfig::remote, QStringLiteral("camera"));
        QSignalSpy local(camera.get(), &StatsCollectorCallback::localReportCompleted);
        QSignalSpy remote(camera.get(), &StatsCollectorCallback::remoteReportCompleted);
        Report report = inbound(0.0035, 29.97);
        // The report already holds IT01 with 12800 bytes. Reports are walked in id order, so IT02
        // fills the second half of the line.
        auto *stats = add<webrtc::RTCInboundRTPStreamStats>(report, "IT02");
        stats->packets_received = 77;
        stats->packets_lost = -2;
        stats->key_frames_decoded = 3;
        stats->decoder_implementation = "libvpx";
        // The previous byte count carries over from one entry to the next within a report: IT02 is
        // measured against IT01, (25600 - 12800) * 8 / 1024 = 100, where counting from zero would
        // give 200.
        stats->bytes_received = 25600;
        camera->OnStatsDelivered(report);
        QCOMPARE(local.size(), 0);
        QCOMPARE(remote.size(), 1);
        QCOMPARE(remote.constFirst().at(0).toString(), QStringLiteral("camera"));
        const QStringList pieces = remote.constFirst().at(1).toString().split(QStringLiteral(" | "));
        // Two entries of 17 pieces each, plus the empty string after the last separator. An index
        // of 17 + n below means piece n of IT02.
        QCOMPARE(pieces.size(), 2 * 17 + 1);
        QCOMPARE(pieces.mid(0, 3), (QStringList{"jitter: 0.0035", "framesReceived: 0", "framesPerSecond: 0"}));
        QCOMPARE(pieces.at(16), QStringLiteral("bitrate(kbps): 100"));
        QCOMPARE(pieces.mid(17 + 6, 3), (QStringList{"packetReceived: 77", "packetLost: -2", "framesDecoded: 0"}));
        QCOMPARE(pieces.mid(17 + 12, 5),
                 (QStringList{"keyFrameDecoded: 3", "framesDropped: 0", "decoderImplementation: libvpx",
                              "bytesReceived: 25600", "bitrate(kbps): 100"}));
    }

    // Jitter is written with up to six significant digits and switches to exponent form below -4
    // or above 5, so 1234567 becomes 1.23457e+06. Frames per second appear only as a whole number:
    // 30.0 gives 30, while 29.97 and 1e12, which is too large for a 32-bit integer, both give 0
    // instead of being rounded or clipped.
    void numbers_data()
    {
        QTest::addColumn<double>("jitter");
        QTest::addColumn<double>("framesPerSecond");
        QTest::addColumn<QString>("jitterText");
        QTest::addColumn<QString>("framesPerSecondText");
        QTest::newRow("small real, fractional integer") << 0.0035 << 29.97 << "0.0035" << "0";
        QTest::newRow("trailing zeros dropped, whole integer") << 12.5 << 30.0 << "12.5" << "30";
        QTest::newRow("exponent above 5") << 1234567.0 << 1e12 << "1.23457e+06" << "0";
        QTest::newRow("exponent below -4") << 0.00001234 << -1.0 << "1.234e-05" << "-1";
        QTest::newRow("zero") << 0.0 << 0.0 << "0" << "0";
    }

    void numbers()
    {
        QFETCH(double, jitter);
        QFETCH(double, framesPerSecond);
        QFETCH(QString, jitterText);
        QFETCH(QString, framesPerSecondText);
        const auto camera = callback(PeerConfig::remote, QStringLiteral("camera"));
        QSignalSpy remote(camera.get(), &StatsCollectorCallback::remoteReportCompleted);
        camera->OnStatsDelivered(inbound(jitter, framesPerSecond));
        QCOMPARE(remote.size(), 1);
        const QStringList pieces = remote.constFirst().at(1).toString().split(QStringLiteral(" | "));
        QCOMPARE(pieces.at(0), QStringLiteral("jitter: ") + jitterText);
        QCOMPARE(pieces.at(2), QStringLiteral("framesPerSecond: ") + framesPerSecondText);
    }

    // Rows carry a function instead of a finished report, so each report is built when
    // piecesByType() calls it. The second column is the complete expected line, separators
    // included.
    void piecesByType_data()
    {
        QTest::addColumn<MakeReport>("make");
        QTest::addColumn<QString>("line");
        QTest::newRow("codec") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            auto *codec = add<webrtc::RTCCodecStats>(report, "C1");
            codec->mime_type = "video/H264";
            codec->payload_type = 102;
            return report;
        }) << "video/H264 102 | ";
        // A MIME type without a payload type adds no piece at all, not a partial one.
        QTest::newRow("codec without payload type") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            add<webrtc::RTCCodecStats>(report, "C1")->mime_type = "video/H264";
            return report;
        }) << "";
        QTest::newRow("candidate pair") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            add<webrtc::RTCIceCandidatePairStats>(report, "CP1")->available_outgoing_bitrate = 300000;
            return report;
        }) << "bwe:300000 bytes | ";
        QTest::newRow("candidate pair without estimate") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            add<webrtc::RTCIceCandidatePairStats>(report, "CP1");
            return report;
        }) << "";
        QTest::newRow("local candidate") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            auto *candidate = add<webrtc::RTCLocalIceCandidateStats>(report, "L1");
            candidate->network_type = "ethernet";
            candidate->protocol = "udp";
            return report;
        }) << "ethernet/udp | ";
        // Filled in exactly like the local candidate above, yet it adds nothing: only the local
        // side is shown.
        QTest::newRow("remote candidate") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            auto *candidate = add<webrtc::RTCRemoteIceCandidateStats>(report, "R1");
            candidate->network_type = "ethernet";
            candidate->protocol = "udp";
            return report;
        }) << "";
        QTest::newRow("track") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            auto *track = add<webrtc::RTCMediaStreamTrackStats>(report, "T1", webrtc::RTCMediaStreamTrackKind::kVideo);
            track->frame_width = 640;
            track->frame_height = 480;
            return report;
        }) << "640x480 | ";
        // A report that has entries but no text to show still emits a line, unlike the report
        // without entries in emptyReportEmitsNothing().
        QTest::newRow("only other types give an empty line") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            add<webrtc::RTCTransportStats>(report, "TR1");
            add<webrtc::RTCCertificateStats>(report, "CE1");
            return report;
        }) << "";
        // Ids A and B fix the order of the pieces. The estimate of 1.5 appears as 0, the same
        // treatment of fractions as for frames per second.
        QTest::newRow("pieces in report order") << MakeReport([] {
            Report report = webrtc::RTCStatsReport::Create();
            add<webrtc::RTCIceCandidatePairStats>(report, "A")->available_outgoing_bitrate = 1.5;
            auto *codec = add<webrtc::RTCCodecStats>(report, "B");
            codec->mime_type = "audio/opus";
            codec->payload_type = 111;
            return report;
        }) << "bwe:0 bytes | audio/opus 111 | ";
    }

    void piecesByType()
    {
        QFETCH(MakeReport, make);
        QFETCH(QString, line);
        const auto screen = callback(PeerConfig::local, QStringLiteral("screen"));
        Lines lines(screen.get());
        screen->OnStatsDelivered(make());
        // The count is checked separately because lastLocal() returns an empty string both for an
        // empty line and for no line.
        QCOMPARE(lines.local.size(), 1);
        QCOMPARE(lines.lastLocal(), line);
    }

    void emptyReportEmitsNothing()
    {
        const auto screen = callback(PeerConfig::local, QStringLiteral("screen"));
        Lines lines(screen.get());
        // Has to be set up before the delivery. It accepts either wording of the debug message,
        // and the test fails if neither is logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^jsonDoc is null\\.$|^jsonArray is null$"));
        screen->OnStatsDelivered(webrtc::RTCStatsReport::Create());
        QCOMPARE(lines.local.size(), 0);
        QCOMPARE(lines.remote.size(), 0);
    }

    void unknownCourseEmitsNothing()
    {
        // A course that is neither local nor remote. The report does have bytes to show, so the
        // silence comes from the course alone.
        const auto other = callback(PeerConfig::TrackCourse(2), QStringLiteral("screen"));
        Lines lines(other.get());
        other->OnStatsDelivered(outbound(128));
        QCOMPARE(lines.local.size() + lines.remote.size(), 0);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The .moc file is included
// afterwards because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStatsCollectorCallback)
#include "tst_statscollectorcallback.moc"
