/*
 * Exercises PeerConfig as a value type holding an id, a stream id and two separate track lists,
 * one per course (local and remote). Tracks built by track() go in through addTrack() or
 * setTracks(), and describe() turns the resulting list into short texts, so one comparison covers
 * both content and order. Functions with a _data partner run once per row. MessageLog is started
 * just before the calls under test and stopped after them, because the messages they log are part
 * of the expected behaviour.
 */
#include "radov/src/PeerConfig.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

using radov::PeerConfig;
using radov::TrackConfig;

namespace {

// The defaults leave uuid and stream id empty and the track inactive, so each case names just the
// fields it depends on.
TrackConfig track(TrackConfig::TrackType type, const QString &id, const QString &uuid = QString(),
                  const QString &stream = QString(), bool active = false)
{
    TrackConfig config(type, id);
    config.setUuid(uuid);
    config.setMediaStreamId(stream);
    config.setActive(active);
    return config;
}

// "id/uuid" of each track, in list order.
QStringList describe(const QVector<TrackConfig> &tracks)
{
    // A default TrackConfig has neither id nor uuid and comes out as "/", which is how removal()
    // recognises an empty entry.
    QStringList text;
    for (const TrackConfig &config : tracks)
        text << config.id() + QLatin1Char('/') + config.uuid();
    return text;
}

// The cast makes a course that is neither local nor remote, for the fallback branches that
// unknownCourse() tests.
const auto notListed = PeerConfig::TrackCourse(2);

} // namespace

class TestPeerConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        // An id of -1 means that none has been set; logText() expects the same value in the
        // printed text.
        const PeerConfig config;
        QCOMPARE(config.id(), -1);
        QVERIFY(config.streamId().isEmpty());
        QVERIFY(config.tracks(PeerConfig::local).isEmpty());
        QVERIFY(config.tracks(PeerConfig::remote).isEmpty());
    }

    // The second camera track has another uuid but still displaces the first, and it is appended
    // rather than put in the old place: camera/{1}, screen/{2} becomes screen/{2}, camera/{3}. The
    // remote list is filled as well, to show that the courses do not mix.
    void addingReplacesAndMovesToTheEnd()
    {
        PeerConfig config;
        config.addTrack(PeerConfig::local, track(TrackConfig::camera, "camera", "{1}"));
        config.addTrack(PeerConfig::local, track(TrackConfig::screen, "screen", "{2}"));
        config.addTrack(PeerConfig::local, track(TrackConfig::camera, "camera", "{3}"));
        config.addTrack(PeerConfig::remote, track(TrackConfig::audio, "audio", "{4}"));
        QCOMPARE(describe(config.tracks(PeerConfig::local)), (QStringList{"screen/{2}", "camera/{3}"}));
        QCOMPARE(describe(config.tracks(PeerConfig::remote)), QStringList{"audio/{4}"});
    }

    // The "by" column selects the look-up function, an empty "found" stands for an empty
    // TrackConfig, and "log" is the complete list of expected messages. Only the look-up by id
    // logs, both when it finds a track and when it does not.
    void lookUps_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QStringList>("log");
        // Two entries share the id "camera"; the one nearer the front, {1}, is returned.
        QTest::newRow("id, first in list order") << "id" << "camera" << "camera/{1}"
                                                 << QStringList{"TrackConfig found for id: \"camera\""};
        QTest::newRow("id, case counts") << "id" << "Camera" << ""
                                         << QStringList{"TrackConfig not found for id: \"Camera\""};
        // The uuid tells the two camera entries apart, so the second one can be reached this way
        // although the look-up by id stops at the first.
        QTest::newRow("uuid") << "uuid" << "{2}" << "camera/{2}" << QStringList{};
        QTest::newRow("uuid not listed, silently") << "uuid" << "{9}" << "" << QStringList{};
        QTest::newRow("media stream id") << "stream" << "S" << "screen/{3}" << QStringList{};
        QTest::newRow("media stream id not listed") << "stream" << "T" << "" << QStringList{};
    }

    void lookUps()
    {
        QFETCH(QString, by);
        QFETCH(QString, value);
        QFETCH(QString, found);
        QFETCH(QStringList, log);
        PeerConfig config;
        // setTracks() keeps both camera entries, whereas addTrack() would have replaced the first.
        // The rows about list order and about uuid {2} depend on this duplicate.
        config.setTracks(PeerConfig::local, {track(TrackConfig::camera, "camera", "{1}"),
                                             track(TrackConfig::camera, "camera", "{2}"),
                                             track(TrackConfig::screen, "screen", "{3}", "S")});
        testsupport::MessageLog messages;
        messages.start();
        TrackConfig result;
        if (by == QLatin1String("id"))
            result = config.findTrackById(PeerConfig::local, value);
        else if (by == QLatin1String("uuid"))
            result = config.findTrackByUuid(PeerConfig::local, value);
        else
            result = config.findTrackByMediaStreamId(PeerConfig::local, value);
        messages.stop();
        QCOMPARE(result.empty(), found.isEmpty());
        // An empty result is described as "/", not as an empty text, so it is checked through
        // empty() alone and its description is skipped.
        if (!found.isEmpty())
            QCOMPARE(describe({result}), QStringList{found});
        QCOMPARE(messages.texts(), log);
        // The other course's list is not searched.
        QVERIFY(config.findTrackByUuid(PeerConfig::remote, QStringLiteral("{1}")).empty());
    }

    // The list starts as camera/{1}, screen/{2} and an empty entry. Removing "camera" leaves
    // screen/{2} and "/", while removing the unknown "audio" leaves the two named tracks.
    void removal_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("by id") << "camera" << QStringList{"screen/{2}", "/"} << QStringList{};
        // The look-up finds nothing and its empty result is removed: only an empty entry goes.
        QTest::newRow("id not listed") << "audio" << QStringList{"camera/{1}", "screen/{2}"}
                                       << QStringList{"TrackConfig not found for id: \"audio\""};
    }

    void removal()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, left);
        QFETCH(QStringList, warnings);
        PeerConfig config;
        config.setTracks(PeerConfig::local,
                         {track(TrackConfig::camera, "camera", "{1}"), track(TrackConfig::screen, "screen", "{2}"), TrackConfig()});
        testsupport::MessageLog messages;
        messages.start();
        config.removeTrack(PeerConfig::local, id);
        messages.stop();
        QCOMPARE(describe(config.tracks(PeerConfig::local)), left);
        // A look-up by id that succeeds logs a message too, as lookUps() shows, so only the
        // warnings are compared here.
        QCOMPARE(messages.warnings(), warnings);
    }

    // The description passed in is inactive, yet both screen entries go, the active and the
    // inactive one. Removal therefore takes out every entry with the same type, id, uuid and
    // stream id, not just the first.
    void removalByDescriptionIgnoresActive()
    {
        PeerConfig config;
        config.setTracks(PeerConfig::remote, {track(TrackConfig::screen, "screen", "{1}", "S", true),
                                              track(TrackConfig::camera, "camera", "{2}"),
                                              track(TrackConfig::screen, "screen", "{1}", "S", false)});
        config.removeTrack(PeerConfig::remote, track(TrackConfig::screen, "screen", "{1}", "S"));
        QCOMPARE(describe(config.tracks(PeerConfig::remote)), QStringList{"camera/{2}"});
    }

    // Reading with an unknown course gives an empty list and one message. Writing with it must
    // change neither real list, so one local track is put in beforehand as a witness.
    void unknownCourse()
    {
        PeerConfig config;
        config.addTrack(PeerConfig::local, track(TrackConfig::camera, "camera"));
        testsupport::MessageLog messages;
        messages.start();
        QVERIFY(config.tracks(notListed).isEmpty());
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().constFirst().endsWith(QLatin1String("Non handled track course")));
        // Drops the message of tracks(), so that the final check sees only what the following
        // calls log.
        messages.clear();
        config.addTrack(notListed, track(TrackConfig::camera, "camera"));
        config.setTracks(notListed, {track(TrackConfig::screen, "screen")});
        config.removeTrack(notListed, track(TrackConfig::camera, "camera"));
        QVERIFY(config.findTrackById(notListed, QStringLiteral("camera")).empty());
        messages.stop();
        QCOMPARE(describe(config.tracks(PeerConfig::local)), QStringList{"camera/"});
        QVERIFY(config.tracks(PeerConfig::remote).isEmpty());
        // The warning is expected twice although findTrackById() is called directly only once, so
        // a change to how the other calls look tracks up shows here. Filtering by type keeps
        // messages of other levels out of the comparison.
        QCOMPARE(messages.texts(QtWarningMsg), (QStringList{"TrackConfig not found for id: \"camera\"", "TrackConfig not found for id: \"camera\""}));
    }

    // Being active is not enough; the id and the course decide as well. Sent tracks count under
    // the id "cameraAD" but not as plain "screen" or "camera", and a received "audio" does not
    // count while "audioloopback" does.
    void activeTracks_data()
    {
        QTest::addColumn<QVector<TrackConfig>>("local");
        QTest::addColumn<QVector<TrackConfig>>("remote");
        QTest::addColumn<bool>("localActive");
        QTest::addColumn<bool>("remoteActive");
        // Every track here has the type none, so the answers can rest only on the id and the
        // active flag.
        const auto active = [](const QString &id) { return track(TrackConfig::none, id, {}, {}, true); };
        const auto inactive = [](const QString &id) { return track(TrackConfig::none, id); };
        QTest::newRow("nothing") << QVector<TrackConfig>{} << QVector<TrackConfig>{} << false << false;
        QTest::newRow("active screen and inactive screenAD sent")
            << QVector<TrackConfig>{active("screen"), inactive("screenAD")} << QVector<TrackConfig>{} << false << false;
        QTest::newRow("active cameraAD sent") << QVector<TrackConfig>{inactive("screenAD"), active("cameraAD")}
                                              << QVector<TrackConfig>{} << true << false;
        QTest::newRow("only active audio received") << QVector<TrackConfig>{} << QVector<TrackConfig>{active("audio")}
                                                    << false << false;
        QTest::newRow("active sound received") << QVector<TrackConfig>{} << QVector<TrackConfig>{active("audioloopback")}
                                               << false << true;
        QTest::newRow("inactive camera received") << QVector<TrackConfig>{} << QVector<TrackConfig>{inactive("camera")}
                                                  << false << false;
        QTest::newRow("received screenAD does not count")
            << QVector<TrackConfig>{active("camera")} << QVector<TrackConfig>{active("screenAD"), active("screen")}
            << false << true;
    }

    void activeTracks()
    {
        QFETCH(QVector<TrackConfig>, local);
        QFETCH(QVector<TrackConfig>, remote);
        QFETCH(bool, localActive);
        QFETCH(bool, remoteActive);
        PeerConfig config;
        config.setTracks(PeerConfig::local, local);
        config.setTracks(PeerConfig::remote, remote);
        QCOMPARE(config.hasLocalActiveTracks(), localActive);
        QCOMPARE(config.hasRemoteActiveTracks(), remoteActive);
    }

    // Changes to a copy must not reach the PeerConfig it was made from, in either list.
    void copiesAreIndependent()
    {
        PeerConfig source;
        source.setId(3);
        source.setStreamId(QStringLiteral("stream"));
        source.addTrack(PeerConfig::local, track(TrackConfig::screen, "screen", "{1}"));
        source.addTrack(PeerConfig::local, track(TrackConfig::camera, "camera", "{2}"));
        source.addTrack(PeerConfig::remote, track(TrackConfig::audio, "audio", "{3}"));

        PeerConfig copy = source;
        QCOMPARE(copy.id(), 3);
        QCOMPARE(copy.streamId(), QStringLiteral("stream"));
        QCOMPARE(describe(copy.tracks(PeerConfig::local)), (QStringList{"screen/{1}", "camera/{2}"}));
        QCOMPARE(describe(copy.tracks(PeerConfig::remote)), QStringList{"audio/{3}"});

        copy.removeTrack(PeerConfig::local, QStringLiteral("screen"));
        // clear() empties the track lists but leaves the id, which is still 3 afterwards.
        copy.clear();
        QCOMPARE(copy.id(), 3);
        QVERIFY(copy.tracks(PeerConfig::remote).isEmpty());
        // Two local and one remote track were taken from the copy; the source still has all three
        // in their old order.
        QCOMPARE(describe(source.tracks(PeerConfig::local)), (QStringList{"screen/{1}", "camera/{2}"}));
        QCOMPARE(describe(source.tracks(PeerConfig::remote)), QStringList{"audio/{3}"});
    }

    void logText()
    {
        PeerConfig config;
        // The prefix goes before each heading. An empty list adds no line break, so the remote
        // heading follows the local one on the same line.
        QCOMPARE(config.toString(QStringLiteral("# ")),
                 QStringLiteral("\n# PeerConfig:\n# Peer Id      : -1\n# Stream Id    : \n# Local Tracks : # Remote Tracks : "));
        config.addTrack(PeerConfig::remote, track(TrackConfig::audio, "audio"));
        QVERIFY(config.toString(QString()).endsWith(QStringLiteral("Remote Tracks : ")
                                                    + track(TrackConfig::audio, "audio").toString(QString())));
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The class with Q_OBJECT is defined in
// this source file, so its moc output has to be included here.
QTEST_GUILESS_MAIN(TestPeerConfig)
#include "tst_peerconfig.moc"
