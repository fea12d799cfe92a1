// The local audio object over the media engine's audio manager, against a private
// PulseAudio server with null sinks and sources: the devices by name, the choice among
// them, the speaker chosen by its identifier, and the speaker's mute and volume.

#include "client/sessions/LocalAudio.h"
#include "radov/src/AudioManager.h"
#include "radov/src/WebRTCCore.h"

#include "tests/support/MessageLog.h"
#include "tests/support/PulseServer.h"

#include <QtTest>

using corvane::LocalAudio;

namespace {

// The sink name is the identifier the tests compare as GUID, the description the name a user sees.
// The single quotes keep a description with a blank, such as "Speaker A", in one piece, so it must
// not contain quotes itself.
QString sinkLine(const QString &name, const QString &description)
{
    // arg() with both values fills %1 and %2 in one pass, so a percent sign in a name is not
    // replaced a second time.
    return QStringLiteral("module-null-sink sink_name=%1 rate=48000 sink_properties=\"device.description='%2'\"")
        .arg(name, description);
}

// A null source takes its description directly, without the property list a sink needs.
QString sourceLine(const QString &name, const QString &description)
{
    return QStringLiteral("module-null-source source_name=%1 description=\"%2\"").arg(name, description);
}

} // namespace

// One server and one audio manager serve all the tests, so a chosen device outlasts the LocalAudio
// object that chose it. Tests that depend on the current device therefore set a known one first.
class TestLocalAudio : public QObject
{
    Q_OBJECT

    testsupport::PulseServer m_server;

private Q_SLOTS:
    void initTestCase()
    {
        // Two speakers of the same name: the first listed is the one chosen by it.
        QVERIFY2(m_server.start({sinkLine(QStringLiteral("speaker_a"), QStringLiteral("Speaker A")),
                                 sinkLine(QStringLiteral("speaker_b"), QStringLiteral("Speaker B")),
                                 sinkLine(QStringLiteral("twin_1"), QStringLiteral("Twin")),
                                 sinkLine(QStringLiteral("twin_2"), QStringLiteral("Twin")),
                                 sourceLine(QStringLiteral("mic_a"), QStringLiteral("Mic A")),
                                 sourceLine(QStringLiteral("mic_b"), QStringLiteral("Mic B"))}),
                 qPrintable(m_server.output()));
        // Comes after the server has started, since the engine is to find the devices loaded
        // there; the lists are then read anew.
        QVERIFY(radov::WebRTCCore::instance()->init());
        radov::AudioManager::instance()->refresh();
    }

    // The server is a member and goes with the test object, so the engine shuts down while the
    // server is still there.
    void cleanupTestCase() { radov::WebRTCCore::instance()->deinit(); }

    void lists()
    {
        LocalAudio *audio = LocalAudio::instance();
        QCOMPARE(LocalAudio::instance(), audio);
        // A name shared by two speakers is listed twice, not merged.
        QCOMPARE(audio->outputDevices(), QStringList({"Speaker A", "Speaker B", "Twin", "Twin"}));
        // The server was given two sources; AudioLoopBack is an input the engine adds. PulseAudio
        // also makes a monitor source for each sink, and those must not be listed.
        QCOMPARE(audio->inputDevices(), QStringList({"Mic A", "Mic B", "AudioLoopBack"}));
    }

    // Rows that match no device expect the known start, "Speaker A" or "Mic A", to stay chosen.
    // The guid column is the sink or source name on the server.
    void selectByName_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("guid");
        QTest::newRow("a speaker") << false << "Speaker B" << "Speaker B" << "speaker_b";
        // Both twins show the same name, so only the identifier tells that the first was taken.
        QTest::newRow("the first of two speakers of a name") << false << "Twin" << "Twin" << "twin_1";
        // Names match by exact letter case, so the choice stays where it was.
        QTest::newRow("a speaker's name in other letters") << false << "speaker b" << "Speaker A" << "speaker_a";
        QTest::newRow("no speaker of that name") << false << "Nobody" << "Speaker A" << "speaker_a";
        QTest::newRow("no name") << false << "" << "Speaker A" << "speaker_a";
        QTest::newRow("a microphone") << true << "Mic B" << "Mic B" << "mic_b";
        QTest::newRow("the loopback input") << true << "AudioLoopBack" << "AudioLoopBack" << "0000-0000-0000";
        QTest::newRow("no microphone of that name") << true << "Mic C" << "Mic A" << "mic_a";
    }

    void selectByName()
    {
        QFETCH(bool, input);
        QFETCH(QString, name);
        QFETCH(QString, selected);
        QFETCH(QString, guid);
        LocalAudio audio;
        radov::AudioManager *manager = radov::AudioManager::instance();
        // A known start.
        if (input)
            audio.setInputDevice(QStringLiteral("Mic A"));
        else
            audio.setOutputDevice(QStringLiteral("Speaker A"));

        // Started after the known start is set, so warnings from that step do not count.
        testsupport::MessageLog log;
        log.start();
        if (input)
            audio.setInputDevice(name);
        else
            audio.setOutputDevice(name);
        log.stop();
        // A name no device has is ignored without a word.
        QCOMPARE(log.warnings(), QStringList());
        if (input) {
            QCOMPARE(audio.inputDevice(), selected);
            // The identifier of the microphone is read from the manager, which also shows that the
            // choice reached the engine and not just this object.
            QCOMPARE(manager->inputDevice().guid(), guid);
        } else {
            QCOMPARE(audio.outputDevice(), selected);
            QCOMPARE(audio.outputDeviceAsGUID(), guid);
        }
    }

    // The system's default output changed: the speaker is chosen by its identifier.
    void updateOutputDevice()
    {
        LocalAudio audio;
        audio.setOutputDevice(QStringLiteral("Speaker A"));
        // Choosing by name gives twin_1, so the second twin can be reached by its identifier
        // alone.
        audio.updateOutputDevice(QStringLiteral("twin_2"));
        QCOMPARE(audio.outputDevice(), QStringLiteral("Twin"));
        QCOMPARE(audio.outputDeviceAsGUID(), QStringLiteral("twin_2"));
        // "Speaker B" is a name and not an identifier, so the call changes nothing and twin_2
        // stays.
        audio.updateOutputDevice(QStringLiteral("Speaker B"));
        QCOMPARE(audio.outputDeviceAsGUID(), QStringLiteral("twin_2"));
    }

    void muteAndVolume()
    {
        LocalAudio audio;
        audio.setOutputDevice(QStringLiteral("Speaker B"));
        audio.setOutputVolume(0.25f);
        // Asks the server itself, so a volume that was merely remembered by the object would fail.
        // The output holds more than the percentage, hence contains().
        QVERIFY2(m_server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("speaker_b")}).contains(QLatin1String("25%")),
                 qPrintable(m_server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("speaker_b")})));
        // PulseAudio's full volume is 65536 steps, and a quarter of it is 16384, a whole number,
        // so 0.25 comes back without a rounding loss.
        QCOMPARE(audio.outputVolume(), 0.25f);

        QVERIFY(audio.outputEnable());
        // Enabled is the opposite of muted: false here has to read "Mute: yes" on the server.
        audio.setOutputEnable(false);
        QCOMPARE(m_server.pactl({QStringLiteral("get-sink-mute"), QStringLiteral("speaker_b")}), QStringLiteral("Mute: yes"));
        QVERIFY(!audio.outputEnable());
        // Unmutes the speaker again, as the server keeps the state after this object is gone.
        audio.setOutputEnable(true);
        QVERIFY(audio.outputEnable());
        // The other speakers are untouched.
        QCOMPARE(m_server.pactl({QStringLiteral("get-sink-mute"), QStringLiteral("speaker_a")}), QStringLiteral("Mute: no"));
    }
};

QTEST_GUILESS_MAIN(TestLocalAudio)
#include "tst_localaudio.moc"
