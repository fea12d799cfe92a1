/*
 * Checks TrackConfig as a plain value: which fields make it empty, which count for equality, how
 * its type converts to and from words, and how it is written to a log. The table-driven tests pair
 * a _data() function, which fills the rows, with a test of the same name that runs once per row.
 * The operations look at different fields: the active flag counts for neither emptiness nor
 * equality, while window and screen ids count for equality only. Type conversion is not
 * symmetrical, since a window has no word of its own.
 */
#include "radov/src/TrackConfig.h"

#include <QtTest>

#include <functional>

using radov::TrackConfig;

using Change = std::function<void(TrackConfig &)>;
// Lets the change functions be stored in test data columns. The enum below needs the same for the
// typed column in wordTypes_data().
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(TrackConfig::TrackType)

class TestTrackConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptiness_data()
    {
        QTest::addColumn<TrackConfig>("track");
        QTest::addColumn<bool>("empty");
        // Sets only fields that empty() ignores. Type, id, uuid and media stream id stay at their
        // defaults, so the track still counts as empty.
        TrackConfig inactiveWindowOnly;
        inactiveWindowOnly.setWindowId(7);
        inactiveWindowOnly.setScreenId(2);
        inactiveWindowOnly.setActive(true);
        inactiveWindowOnly.setForwardedTrack(QStringLiteral("screen"));
        TrackConfig uuidOnly;
        uuidOnly.setUuid(QStringLiteral("{u}"));
        TrackConfig streamOnly;
        streamOnly.setMediaStreamId(QStringLiteral("{s}"));
        QTest::newRow("default") << TrackConfig() << true;
        QTest::newRow("capture ids, active and forwarding are not looked at") << inactiveWindowOnly << true;
        // This row and the next show that a type without an id, or an id without a type, is enough
        // to make a track non-empty.
        QTest::newRow("screen without id") << TrackConfig(TrackConfig::screen, QString()) << false;
        QTest::newRow("none with the camera id") << TrackConfig(TrackConfig::none, QStringLiteral("camera")) << false;
        QTest::newRow("uuid only") << uuidOnly << false;
        QTest::newRow("media stream id only") << streamOnly << false;
    }

    void emptiness()
    {
        QFETCH(TrackConfig, track);
        QFETCH(bool, empty);
        QCOMPARE(track.empty(), empty);
    }

    void defaults()
    {
        const TrackConfig track(TrackConfig::camera, QStringLiteral("camera"));
        QCOMPARE(track.windowId(), 0);
        // The two ids have different defaults, 0 for the window and -1 for the screen, so a test
        // for "not set" cannot use the same value for both.
        QCOMPARE(track.screenId(), -1);
        QVERIFY(!track.active());
        QVERIFY(track.forwardedCall().isNull());
    }

    // Each row alters one field of the track built in equality(). The new value must differ from
    // the one set there: setScreenId(1), for example, would change nothing and the row would fail.
    void equality_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("equal");
        QTest::newRow("active is not compared") << Change([](TrackConfig &t) { t.setActive(true); }) << true;
        QTest::newRow("type") << Change([](TrackConfig &t) { t.setType(TrackConfig::window); }) << false;
        QTest::newRow("id, case counts") << Change([](TrackConfig &t) { t.setId(QStringLiteral("Screen")); }) << false;
        QTest::newRow("uuid") << Change([](TrackConfig &t) { t.setUuid(QStringLiteral("{other}")); }) << false;
        QTest::newRow("media stream id") << Change([](TrackConfig &t) { t.setMediaStreamId(QString()); }) << false;
        QTest::newRow("window id") << Change([](TrackConfig &t) { t.setWindowId(3); }) << false;
        QTest::newRow("screen id") << Change([](TrackConfig &t) { t.setScreenId(0); }) << false;
        // A random uuid differs from the null one that a track starts with.
        QTest::newRow("forwarded call") << Change([](TrackConfig &t) { t.setForwardedCall(QUuid::createUuid()); }) << false;
        QTest::newRow("forwarded track") << Change([](TrackConfig &t) { t.setForwardedTrack(QStringLiteral("camera")); }) << false;
    }

    void equality()
    {
        QFETCH(Change, change);
        QFETCH(bool, equal);
        TrackConfig original(TrackConfig::screen, TrackConfig::SCREEN_TRACK_STR);
        original.setUuid(QStringLiteral("{uuid}"));
        original.setMediaStreamId(QStringLiteral("{stream}"));
        original.setScreenId(1);
        TrackConfig changed = original;
        QVERIFY(changed == original);
        change(changed);
        // Compared in both directions, so an operator that favours one side would be caught.
        QCOMPARE(changed == original, equal);
        QCOMPARE(original == changed, equal);
    }

    void typeWords_data()
    {
        // An int column rather than the enum, so that rows can hold values outside it, such as 8
        // and -1. Those give an empty word, as window does.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("word");
        QTest::newRow("none") << 0 << "none";
        QTest::newRow("screen") << 1 << "screen";
        QTest::newRow("camera") << 2 << "camera";
        QTest::newRow("audio") << 3 << "audio";
        QTest::newRow("screenAD") << 4 << "screenAD";
        QTest::newRow("cameraAD") << 5 << "cameraAD";
        QTest::newRow("window has no word") << 6 << "";
        QTest::newRow("audioloopback") << 7 << "audioloopback";
        QTest::newRow("unknown") << 8 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void typeWords()
    {
        QFETCH(int, type);
        QFETCH(QString, word);
        QCOMPARE(TrackConfig::toString(TrackConfig::TrackType(type)), word);
    }

    void wordTypes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<TrackConfig::TrackType>("type");
        QTest::newRow("screen") << "screen" << TrackConfig::screen;
        // Case is ignored when reading a word, although ids are compared with case in
        // equality_data().
        QTest::newRow("capitals") << "SCREENAD" << TrackConfig::screenAD;
        QTest::newRow("mixed case") << "Camera" << TrackConfig::camera;
        QTest::newRow("audio") << "audio" << TrackConfig::audio;
        QTest::newRow("cameraAD") << "cameraad" << TrackConfig::cameraAD;
        QTest::newRow("audioloopback") << "AudioLoopback" << TrackConfig::audioloopback;
        // The word for a window is not recognised, so toTrackType() yields none for it, just as
        // for unknown text.
        QTest::newRow("window is never given") << "window" << TrackConfig::none;
        QTest::newRow("none") << "none" << TrackConfig::none;
        QTest::newRow("empty") << "" << TrackConfig::none;
        // The whole text has to match; starting with a known word is not enough.
        QTest::newRow("a word inside a longer text") << "screens" << TrackConfig::none;
    }

    void wordTypes()
    {
        QFETCH(QString, word);
        QFETCH(TrackConfig::TrackType, type);
        QCOMPARE(TrackConfig::toTrackType(word), type);
    }

    // Window and screen tracks share one id string, so a type read back from a window track's id
    // is screen. Giving windows their own string would change that result to none.
    void windowTravelsAsScreen()
    {
        QCOMPARE(TrackConfig::WINDOW_TRACK_STR, TrackConfig::SCREEN_TRACK_STR);
        QCOMPARE(TrackConfig::toTrackType(TrackConfig::WINDOW_TRACK_STR), TrackConfig::screen);
    }

    void logText()
    {
        TrackConfig track(TrackConfig::window, TrackConfig::WINDOW_TRACK_STR);
        track.setUuid(QStringLiteral("{u}"));
        track.setMediaStreamId(QStringLiteral("{m}"));
        track.setWindowId(42);
        track.setScreenId(-1);
        track.setActive(true);
        track.setForwardedTrack(QStringLiteral("never shown"));
        // The text starts with a bare newline and the prefix goes before each line after it. Type
        // is blank because a window has no word, active is printed as 1, and the forwarded track
        // is left out. Spacing around the colons is part of the comparison.
        QCOMPARE(track.toString(QStringLiteral("> ")),
                 QStringLiteral("\n"
                                "> TrackConfig:\n"
                                ">   Type : \n"
                                ">   Id   : screen\n"
                                ">   Uuid : {u}\n"
                                ">   MediaStreamId : {m}\n"
                                ">   WindowId   : 42\n"
                                ">   ScreenId : -1\n"
                                ">   active : 1\n"));
    }
};

QTEST_GUILESS_MAIN(TestTrackConfig)
#include "tst_trackconfig.moc"
