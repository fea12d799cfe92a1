// The platform audio device's streams against a private PulseAudio server: a stream that
// cannot be opened fails its start, and one that ends on its own is no longer reported
// as running.

#include "radov/src/audio/AudioDevicePulse.h"

#include "tests/support/PulseServer.h"
#include "tests/support/Waits.h"

#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

using radov::AudioDevicePulse;

namespace {

const QString kSink = QStringLiteral("module-null-sink sink_name=speaker_x rate=48000");
const QString kSource = QStringLiteral("module-null-source source_name=mic_x rate=48000");

// The device's index of the endpoint the server names so; -1 when it lists none.
int indexOf(AudioDevicePulse &device, bool recording, const QString &serverName)
{
    const int count = recording ? device.RecordingDevices() : device.PlayoutDevices();
    for (int index = 0; index < count; ++index) {
        char name[webrtc::kAdmMaxDeviceNameSize];
        char guid[webrtc::kAdmMaxGuidSize];
        const int32_t found = recording ? device.RecordingDeviceName(uint16_t(index), name, guid)
                                        : device.PlayoutDeviceName(uint16_t(index), name, guid);
        if (found == 0 && QString::fromUtf8(guid) == serverName)
            return index;
    }
    return -1;
}

struct Stream
{
    bool recording;

    int32_t select(AudioDevicePulse &device, uint16_t index) const
    {
        return recording ? device.SetRecordingDevice(index) : device.SetPlayoutDevice(index);
    }
    int32_t init(AudioDevicePulse &device) const { return recording ? device.InitRecording() : device.InitPlayout(); }
    int32_t start(AudioDevicePulse &device) const
    {
        return recording ? device.StartRecording() : device.StartPlayout();
    }
    int32_t stop(AudioDevicePulse &device) const { return recording ? device.StopRecording() : device.StopPlayout(); }
    bool running(const AudioDevicePulse &device) const { return recording ? device.Recording() : device.Playing(); }
};

} // namespace

class TestAudioDevicePulse : public QObject
{
    Q_OBJECT

    testsupport::PulseServer m_server;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start({QStringLiteral("module-null-sink sink_name=speaker_a rate=48000"),
                                 QStringLiteral("module-null-source source_name=mic_a rate=48000")}),
                 qPrintable(m_server.output()));
    }

    void endpointGone_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("recording") << true;
        QTest::newRow("playout") << false;
    }

    // The selected microphone or speaker went away: the start fails and nothing counts as
    // running; once it is back the same device starts.
    void endpointGone()
    {
        QFETCH(bool, recording);
        const Stream stream{recording};
        const QString line = recording ? kSource : kSink;
        const QString serverName = recording ? QStringLiteral("mic_x") : QStringLiteral("speaker_x");
        int module = m_server.loadModule(line);
        QVERIFY(module >= 0);

        AudioDevicePulse device;
        QCOMPARE(device.Init(), webrtc::AudioDeviceGeneric::InitStatus::OK);
        const int index = indexOf(device, recording, serverName);
        QVERIFY(index >= 0);
        QCOMPARE(stream.select(device, uint16_t(index)), 0);
        m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});

        QCOMPARE(stream.init(device), 0);
        QCOMPARE(stream.start(device), -1);
        QVERIFY(!stream.running(device));
        // Again: no stream thread is left in the way.
        QCOMPARE(stream.start(device), -1);
        QVERIFY(!stream.running(device));

        module = m_server.loadModule(line);
        QVERIFY(module >= 0);
        QCOMPARE(stream.start(device), 0);
        QVERIFY(stream.running(device));
        QCOMPARE(stream.stop(device), 0);
        QVERIFY(!stream.running(device));
        m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});
        device.Terminate();
    }

    void serverSilent_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("recording") << true;
        QTest::newRow("playout") << false;
    }

    // The server stops answering (held, or overwhelmed) while a stream runs: its read or
    // write waits, but stopping the stream still returns at once; a start meanwhile fails
    // within its time instead of waiting for the server.
    void serverSilent()
    {
        QFETCH(bool, recording);
        const Stream stream{recording};
        const QString serverName = recording ? QStringLiteral("mic_a") : QStringLiteral("speaker_a");
        AudioDevicePulse device;
        QCOMPARE(device.Init(), webrtc::AudioDeviceGeneric::InitStatus::OK);
        const int index = indexOf(device, recording, serverName);
        QVERIFY(index >= 0);
        QCOMPARE(stream.select(device, uint16_t(index)), 0);
        QCOMPARE(stream.init(device), 0);
        QCOMPARE(stream.start(device), 0);
        QVERIFY(stream.running(device));

        QVERIFY(m_server.setAnswering(false));
        const auto answering = qScopeGuard([this] { m_server.setAnswering(true); });
        // On a thread of its own: a call that waits for the server is let go once the
        // server answers again, after the verdict. The sound library itself gives up on
        // a request after 30 s; a stop must not wait for that, a start only its own time.
        const auto inTime = [this](const std::function<void()> &call) {
            std::atomic<bool> returned{false};
            std::thread caller([&] {
                call();
                returned = true;
            });
            const bool returnedInTime = QTest::qWaitFor([&] { return returned.load(); }, 15000);
            m_server.setAnswering(true);
            caller.join();
            return returnedInTime;
        };
        QVERIFY2(inTime([&] { stream.stop(device); }), "the stop waited for the silent server");
        QVERIFY(!stream.running(device));

        QVERIFY(m_server.setAnswering(false));
        int32_t initialised = -1;
        int32_t started = 0;
        QVERIFY2(inTime([&] {
                     initialised = stream.init(device);
                     started = stream.start(device);
                 }),
                 "the start waited for the silent server");
        QCOMPARE(initialised, 0);
        QCOMPARE(started, -1);
        QVERIFY(!stream.running(device));
        device.Terminate();
    }

    // The server goes while both streams run: neither is reported running after, and a
    // new start fails instead of pretending.
    void serverGone()
    {
        AudioDevicePulse device;
        QCOMPARE(device.Init(), webrtc::AudioDeviceGeneric::InitStatus::OK);
        QCOMPARE(device.InitRecording(), 0);
        QCOMPARE(device.InitPlayout(), 0);
        QCOMPARE(device.StartRecording(), 0);
        QCOMPARE(device.StartPlayout(), 0);
        QVERIFY(device.Recording());
        QVERIFY(device.Playing());

        m_server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!device.Recording() && !device.Playing(), testsupport::kEventTimeoutMs);
        QCOMPARE(device.StartRecording(), -1);
        QCOMPARE(device.StartPlayout(), -1);
        QVERIFY(!device.Recording());
        QVERIFY(!device.Playing());
        device.Terminate();
    }
};

QTEST_GUILESS_MAIN(TestAudioDevicePulse)
#include "tst_audiodevicepulse.moc"
