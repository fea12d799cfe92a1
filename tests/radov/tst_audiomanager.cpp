/*
 * Drives the process-wide AudioManager against a private sound server and checks its answers
 * against what pactl reports. The slots run in declaration order and share one server and one
 * manager, so a selection or volume left by one case is still there in the next. lists() has to
 * come before the cases that select a device, because it expects no input to be selected yet, and
 * noServer() has to stay last because it stops the server. Cases that load an extra sink unload it
 * at their end, which brings the set back to two speakers.
 */
#include "radov/src/AudioManagerPulse.h"
#include "radov/src/Common.h"
#include "radov/src/RADov.h"
#include "radov/src/WebRTCCore.h"

#include "tests/support/MessageLog.h"
#include "tests/support/PulseServer.h"
#include "tests/support/Waits.h"

#include <QtTest>

using radov::AudioDevice;
using radov::AudioManager;

namespace {

// Sink property that carries a UID; systemOutput() expects the manager to find the virtual device
// through it.
const QString kUidProperty = QStringLiteral("velmora.device.uid");

// Builds the server line for a silent speaker. The manager reports the sink name as guid and the
// description as name: speaker_a with "Speaker A" becomes a device named Speaker A with guid
// speaker_a. The single quotes keep a description with spaces together inside the double-quoted
// property list, so neither text may contain quotes.
QString sinkLine(const QString &name, const QString &description, const QString &uid = QString())
{
    QString properties = QStringLiteral("device.description='%1'").arg(description);
    // Without a UID the property is left out altogether, not written empty.
    if (!uid.isEmpty())
        properties += QStringLiteral(" %1='%2'").arg(kUidProperty, uid);
    // The two-argument arg() fills both markers in one pass, so a percent sign followed by a digit
    // in the name is not taken for a marker.
    return QStringLiteral("module-null-sink sink_name=%1 rate=44100 sink_properties=\"%2\"").arg(name, properties);
}

QString sourceLine(const QString &name, const QString &description)
{
    return QStringLiteral("module-null-source source_name=%1 description=\"%2\"").arg(name, description);
}

// Keeps the order of the list, so comparing the result also checks the order of the devices.
QStringList names(const QList<AudioDevice> &devices)
{
    QStringList result;
    for (const AudioDevice &device : devices)
        result << device.name();
    return result;
}

} // namespace

// The process's manager over the core's own audio device module, against a private
// server with two speakers, two microphones and the virtual device's sink.
class TestAudioManager : public QObject
{
    Q_OBJECT

private:
    testsupport::PulseServer m_server;
    // Borrowed from AudioManager::instance() and not deleted here; null until initTestCase() has
    // run.
    AudioManager *m_manager = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start({sinkLine(QStringLiteral("speaker_a"), QStringLiteral("Speaker A")),
                                 sinkLine(QStringLiteral("speaker_b"), QStringLiteral("Speaker B")),
                                 sourceLine(QStringLiteral("mic_a"), QStringLiteral("Mic A")),
                                 sourceLine(QStringLiteral("mic_b"), QStringLiteral("Mic B"))}),
                 qPrintable(m_server.output()));
        // An empty reply counts as success here.
        QVERIFY(m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker_a")}).isEmpty());
        // The core starts after the server, since its audio device module is what the manager
        // works over.
        QVERIFY(radov::WebRTCCore::instance()->init());
        m_manager = AudioManager::instance();
    }

    void cleanupTestCase()
    {
        // After a full run noServer() has already stopped the server, so the core is taken down
        // without one.
        radov::WebRTCCore::instance()->deinit();
    }

    void lists()
    {
        // The spies count through the whole case: the output count goes 1, 1, 2, 3 over the four
        // refreshes, while the input count stays at 1.
        QSignalSpy inputs(m_manager, &AudioManager::inputDevicesChanged);
        QSignalSpy outputs(m_manager, &AudioManager::outputDevicesChanged);
        QSignalSpy input(m_manager, &AudioManager::inputDeviceChanged);
        m_manager->refresh();
        QCOMPARE(names(m_manager->inputDevices()),
                 QStringList({QStringLiteral("Mic A"), QStringLiteral("Mic B"), QStringLiteral("AudioLoopBack")}));
        // The loopback entry comes after the real microphones and has a fixed guid; the others
        // have their source name.
        QCOMPARE(m_manager->inputDevices().last().guid(), QStringLiteral("0000-0000-0000"));
        QCOMPARE(m_manager->inputDevices().first().guid(), QStringLiteral("mic_a"));
        QCOMPARE(names(m_manager->outputDevices()), QStringList({QStringLiteral("Speaker A"), QStringLiteral("Speaker B")}));
        QCOMPARE(inputs.count(), 1);
        QCOMPARE(outputs.count(), 1);
        // The default index is refused: nothing is selected until a caller selects.
        QCOMPARE(input.count(), 0);
        // A default-constructed device has no name and equals another nameless one, so this means
        // that nothing is selected.
        QCOMPARE(m_manager->inputDevice(), AudioDevice());

        // Nothing changed: no signal.
        m_manager->refresh();
        QCOMPARE(inputs.count(), 1);
        QCOMPARE(outputs.count(), 1);

        // A new speaker changes the output list only.
        const int module = m_server.loadModule(sinkLine(QStringLiteral("speaker_c"), QStringLiteral("Speaker C")));
        // The module index is needed again for unloading; a negative one means that loading
        // failed.
        QVERIFY(module >= 0);
        m_manager->refresh();
        QCOMPARE(inputs.count(), 1);
        QCOMPARE(outputs.count(), 2);
        QCOMPARE(names(m_manager->outputDevices()).last(), QStringLiteral("Speaker C"));
        m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});
        m_manager->refresh();
        QCOMPARE(outputs.count(), 3);
        QCOMPARE(m_manager->outputDevices().size(), 2);
    }

    // The virtual device's sink carries the computer's sound to the room: no speaker to
    // play the meeting to.
    void virtualDeviceNoSpeaker()
    {
        const int module = m_server.loadModule(sinkLine(QStringLiteral("sona_bridge"), QStringLiteral("Sona Bridge"),
                                                        radov::Common::AUDIO_DRIVER_DEVICE_UID));
        QVERIFY(module >= 0);
        m_manager->refresh();
        // Unloading and refreshing come before the comparison, so that a mismatch, which leaves
        // the function at once, does not leave the sink behind for later cases. The names are read
        // before the second refresh and so belong to the time when the sink was loaded.
        m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});
        const QStringList outputs = names(m_manager->outputDevices());
        m_manager->refresh();
        QCOMPARE(outputs, QStringList({QStringLiteral("Speaker A"), QStringLiteral("Speaker B")}));
    }

    void inputSelectionAndLoopback()
    {
        // userDefinedInput() is reached through the concrete class. The cast is not checked at run
        // time and relies on instance() returning an AudioManagerDefault.
        auto *manager = static_cast<radov::AudioManagerDefault *>(m_manager);
        QSignalSpy changed(m_manager, &AudioManager::inputDeviceChanged);
        testsupport::MessageLog log;
        log.start();
        m_manager->setInputDevice(AudioDevice(QStringLiteral("Nobody"), QString()));
        QCOMPARE(log.texts(QtWarningMsg), QStringList({QStringLiteral("Device not found in input device list!! \"Nobody\"")}));
        QCOMPARE(changed.count(), 0);

        // Found by name, whatever the guid.
        m_manager->setInputDevice(AudioDevice(QStringLiteral("Mic B"), QStringLiteral("other")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_manager->inputDevice().guid(), QStringLiteral("mic_b"));
        QCOMPARE(manager->userDefinedInput().name(), QStringLiteral("Mic B"));

        // Selecting the loopback changes the current input but not the remembered one:
        // inputDevice() is AudioLoopBack while userDefinedInput() stays Mic B, which is where
        // resetUserInput() returns to.
        QVERIFY(m_manager->setAudioLoopback());
        QCOMPARE(m_manager->inputDevice().name(), AudioManager::kAudioLoopbackName);
        QCOMPARE(manager->userDefinedInput().name(), QStringLiteral("Mic B"));
        // Again, with the loopback selected: the remembered microphone stays.
        QVERIFY(m_manager->setAudioLoopback());
        QCOMPARE(manager->userDefinedInput().name(), QStringLiteral("Mic B"));

        QVERIFY(m_manager->resetUserInput());
        QCOMPARE(m_manager->inputDevice().name(), QStringLiteral("Mic B"));
        log.stop();
    }

    void outputSelection()
    {
        QSignalSpy changed(m_manager, &AudioManager::outputDeviceChanged);
        // The string overload looks a device up by guid, which is the sink name; the AudioDevice
        // overload below finds Speaker A by name, with an empty guid.
        m_manager->setOutputDevice(QStringLiteral("no_such_sink"));
        QCOMPARE(changed.count(), 0);
        m_manager->setOutputDevice(QStringLiteral("speaker_b"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_manager->outputDevice().name(), QStringLiteral("Speaker B"));
        m_manager->setOutputDevice(AudioDevice(QStringLiteral("Speaker A"), QString()));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m_manager->outputDevice().guid(), QStringLiteral("speaker_a"));
    }

    void muteAndVolume()
    {
        // Volume and mute act on the selected device, so the case selects its own instead of
        // relying on what outputSelection() left.
        m_manager->setOutputDevice(QStringLiteral("speaker_b"));
        m_manager->setOutputVolume(0.5f);
        QVERIFY2(m_server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("speaker_b")}).contains(QLatin1String("50%")),
                 qPrintable(m_server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("speaker_b")})));
        QCOMPARE(m_manager->outputVolume(), 0.5f);
        // Changed behind the manager's back: reading 0.37 instead of the 0.5 set before shows that
        // the volume comes from the server. QCOMPARE allows floats a small relative difference.
        m_server.pactl({QStringLiteral("set-sink-volume"), QStringLiteral("speaker_b"), QStringLiteral("37%")});
        QCOMPARE(m_manager->outputVolume(), 0.37f);

        QVERIFY(m_manager->outputEnable());
        // Enabled is the opposite of muted, so false has to show up as "Mute: yes".
        m_manager->setOutputEnable(false);
        QCOMPARE(m_server.pactl({QStringLiteral("get-sink-mute"), QStringLiteral("speaker_b")}), QStringLiteral("Mute: yes"));
        QVERIFY(!m_manager->outputEnable());
        m_manager->setOutputEnable(true);
        QVERIFY(m_manager->outputEnable());

        m_manager->setInputDevice(AudioDevice(QStringLiteral("Mic A"), QString()));
        m_manager->setInputEnable(false);
        QCOMPARE(m_server.pactl({QStringLiteral("get-source-mute"), QStringLiteral("mic_a")}), QStringLiteral("Mute: yes"));
        QVERIFY(!m_manager->inputEnable());
        m_manager->setInputEnable(true);
        QVERIFY(m_manager->inputEnable());
    }

    void systemOutput_data()
    {
        // The uid column is passed as the device's name. A refused row expects speaker_a, the
        // default that systemOutput() sets before each attempt, as proof that nothing moved.
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("defaultSink");
        QTest::newRow("the virtual device by its UID") << radov::Common::AUDIO_DRIVER_DEVICE_UID << true
                                                       << QStringLiteral("sona_bridge");
        QTest::newRow("a sink without UID by its name") << QStringLiteral("speaker_b") << true << QStringLiteral("speaker_b");
        // Differs from the first row only as long as the UID contains a lower-case letter.
        QTest::newRow("letter case differs") << radov::Common::AUDIO_DRIVER_DEVICE_UID.toUpper() << false
                                             << QStringLiteral("speaker_a");
        QTest::newRow("nothing has it") << QStringLiteral("{00000000-0000-0000-0000-000000000000}") << false
                                        << QStringLiteral("speaker_a");
        // A sink that has a UID is found by that alone; its name serves only when it has none, as
        // with speaker_b.
        QTest::newRow("the sink's name is not its UID") << QStringLiteral("sona_bridge") << false
                                                        << QStringLiteral("speaker_a");
    }

    void systemOutput()
    {
        QFETCH(QString, uid);
        QFETCH(bool, accepted);
        QFETCH(QString, defaultSink);
        const int module = m_server.loadModule(
            sinkLine(QStringLiteral("sona_bridge"), QStringLiteral("Sona Bridge"), radov::Common::AUDIO_DRIVER_DEVICE_UID));
        QVERIFY(module >= 0);
        m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker_a")});
        QCOMPARE(m_manager->systemOutputDevice(), QStringLiteral("speaker_a"));

        QCOMPARE(m_manager->setSystemOutputDevice(AudioDevice(uid, QString())), accepted);
        QCOMPARE(m_server.pactl({QStringLiteral("get-default-sink")}), defaultSink);
        // The manager reports the identifier the device was chosen by: the UID for the virtual
        // device, the sink name for speaker_b.
        if (accepted)
            QCOMPARE(m_manager->systemOutputDevice(), uid);
        m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});
    }

    // The library facade lists the devices as of its initialisation, which refreshes the
    // manager, and selects through it.
    void facade()
    {
        // The manager is not refreshed here, so Speaker D can appear in the lists only through the
        // refresh in initialize().
        const int module = m_server.loadModule(sinkLine(QStringLiteral("speaker_d"), QStringLiteral("Speaker D")));
        QVERIFY(module >= 0);
        radov::RADov *facade = radov::RADov::instance();
        facade->initialize();
        QCOMPARE(names(facade->playoutAudioDevices()).last(), QStringLiteral("Speaker D"));
        QCOMPARE(facade->playoutAudioDevices(), m_manager->outputDevices());
        QCOMPARE(facade->recordingAudioDevices(), m_manager->inputDevices());

        // value() gives an empty device if the list is too short, so the name check fails instead
        // of the access going out of range.
        const AudioDevice micB = facade->recordingAudioDevices().value(1);
        QCOMPARE(micB.name(), QStringLiteral("Mic B"));
        facade->setRecordingAudioDevice(micB);
        // Compared repeatedly until the timeout, which allows for a selection that takes effect
        // only after some turns of the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(facade->recordingAudioDevice(), micB, testsupport::kEventTimeoutMs);
        const AudioDevice speakerD = facade->playoutAudioDevices().last();
        facade->setPlayoutAudioDevice(speakerD);
        QTRY_COMPARE_WITH_TIMEOUT(facade->playoutAudioDevice(), speakerD, testsupport::kEventTimeoutMs);
        m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});
        m_manager->refresh();
    }

    void noServer()
    {
        // With no server to ask, setting the system output reports false and reading it gives an
        // empty string.
        m_server.stop();
        QVERIFY(!m_manager->setSystemOutputDevice(AudioDevice(QStringLiteral("speaker_a"), QString())));
        QCOMPARE(m_manager->systemOutputDevice(), QString());
    }
};

QTEST_GUILESS_MAIN(TestAudioManager)
#include "tst_audiomanager.moc"
