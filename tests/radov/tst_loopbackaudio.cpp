#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/AudioDriverClient.h"
#include "radov/src/AudioManagerDefault.h"
#include "radov/src/Common.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/audio/AudioDevicePulseImpl.h"
#include "radov/src/audio/CustomAudioDeviceModuleImpl.h"

#include "tests/support/MessageLog.h"
#include "tests/support/PulseRelay.h"
#include "tests/support/PulseServer.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Waits.h"
#include "tests/support/pulse/PeakMeter.h"

#include "api/task_queue/default_task_queue_factory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using radov::AudioDriverClient;
using radov::AudioDriverClientCallback;
using radov::AudioDriverClientError;
using radov::DriverAudioData;

namespace {

const QString kDriverSink = QStringLiteral("sona_bridge");
const QString kSpeaker = QStringLiteral("speaker_a");
const QString kKeyRefused = QStringLiteral("Loopback audio records refused: not encrypted with");

// The loopback key file of a user whose configuration folder ($XDG_CONFIG_HOME) is
// configHome: beside the client's own settings, in the folder of its organisation.
QString keyFileIn(const QString &configHome)
{
    const QJsonObject app = QJsonDocument::fromJson(testsupport::readFile(testsupport::sourceFile("assets/config.json")))
                                .object()
                                .value(QStringLiteral("app"))
                                .toObject();
    return configHome + QLatin1Char('/') + app.value(QStringLiteral("organization")).toString()
           + QStringLiteral("/velmora-loopback-audio.key");
}

// Writes a key file as a user would, owner-only.
bool writeKeyFile(const QString &path, const QByteArray &hex)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(hex + '\n') == hex.size() + 1;
}

// What the receiver handed on, from its thread.
class Recorder : public AudioDriverClientCallback
{
public:
    struct Record
    {
        uint32_t sampleRate;
        uint32_t channels;
        QByteArray payload;
    };

    void onStarted() override { ++started; }
    void onStopped() override { ++stopped; }
    void onError(AudioDriverClientError) override { ++errors; }
    void onDataReady(const DriverAudioData &data) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        records.append({data.sampleRate, data.channels, QByteArray(data.payload, int(data.length))});
    }

    QList<Record> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records;
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size();
    }
    QByteArray pcm()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QByteArray all;
        for (const Record &record : records)
            all += record.payload;
        return all;
    }

    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
    std::atomic<int> errors{0};

private:
    std::mutex mutex;
    QList<Record> records;
};

// Counts the 10 ms blocks the audio buffer passes on, and keeps the sound of those in
// the virtual device's format.
class Transport : public webrtc::AudioTransport
{
public:
    int32_t RecordedDataIsAvailable(const void *audio, size_t samples, size_t bytesPerSample, size_t channels,
                                    uint32_t rate, uint32_t, int32_t, uint32_t, bool, uint32_t &newLevel) override
    {
        newLevel = 0;
        if (samples == 441 && bytesPerSample == 4 && channels == 2 && rate == 44100) {
            std::lock_guard<std::mutex> lock(mutex);
            pcm.append(static_cast<const char *>(audio), int(samples * bytesPerSample));
            ++blocks;
        } else {
            ++odd;
        }
        return 0;
    }
    QByteArray heard()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return pcm;
    }
    // What the meeting plays: silence, or with tone set a participant's voice, a 1 kHz tone.
    int32_t NeedMorePlayData(size_t samples, size_t, size_t channels, uint32_t rate, void *data, size_t &samplesOut,
                             int64_t *, int64_t *) override
    {
        auto *out = static_cast<int16_t *>(data);
        for (size_t frame = 0; frame < samples; ++frame) {
            const double t = double(played + int(frame)) / rate;
            const int16_t value = tone ? int16_t(std::lround(8000 * std::sin(2 * M_PI * 1000 * t))) : 0;
            for (size_t channel = 0; channel < channels; ++channel)
                out[frame * channels + channel] = value;
        }
        played += int(samples);
        samplesOut = samples;
        return 0;
    }
    void PullRenderData(int, int, size_t, size_t, void *, int64_t *, int64_t *) override {}

    std::atomic<int> blocks{0};
    std::atomic<int> odd{0};
    std::atomic<bool> tone{false};
    // Frames the meeting has played.
    std::atomic<int> played{0};

private:
    std::mutex mutex;
    QByteArray pcm;
};

// A loopback record as it reaches the recording device.
struct TestRecord
{
    uint32_t sampleRate;
    uint32_t channels;
    QByteArray payload;
};
using TestRecords = QList<TestRecord>;

// The loopback recording device of a module of its own, records handed straight to it
// (the receiver's entry into the device), the buffer recording.
struct DirectDevice
{
    DirectDevice()
    {
        module->RegisterAudioCallback(&transport);
        module->audioBuffer()->StartRecording();
    }
    ~DirectDevice()
    {
        module->audioBuffer()->StopRecording();
        module->RegisterAudioCallback(nullptr);
    }
    void feed(uint32_t sampleRate, uint32_t channels, const QByteArray &payload)
    {
        DriverAudioData data;
        data.sampleRate = sampleRate;
        data.channels = channels;
        data.length = uint32_t(payload.size());
        data.payload = payload.constData();
        module->platformDevice()->onDataReady(data);
    }

    std::unique_ptr<webrtc::TaskQueueFactory> queues = webrtc::CreateDefaultTaskQueueFactory();
    rtc::scoped_refptr<radov::CustomAudioDeviceModuleImpl> module =
        radov::CustomAudioDeviceModuleImpl::CreateDevice(radov::Common::AUDIO_MODULE_LAYER_LOOPBACK, false, queues.get());
    Transport transport;
};

// n full records of 44.1 kHz stereo whose bytes count on from first, so that any byte
// lost or added shows in what the buffer passes on.
TestRecords goodRecords(int n, int first = 0)
{
    TestRecords records;
    for (int i = 0; i < n; ++i) {
        QByteArray payload(512, '\0');
        for (int k = 0; k < payload.size(); ++k)
            payload[k] = char(((first + i) * 512 + k) * 7 % 251);
        records.append({44100, 2, payload});
    }
    return records;
}

// The payloads the sender says the receiver is to deliver, in order. It writes under the
// key of this process's user.
QList<QByteArray> runSender(const QString &scenario, bool *ok)
{
    QProcess sender;
    sender.start(QStringLiteral("python3"), {testsupport::supportFile(QStringLiteral("loopback_audio_sender.py")), scenario,
                                             QStringLiteral("--key-file"),
                                             keyFileIn(qEnvironmentVariable("XDG_CONFIG_HOME"))});
    *ok = sender.waitForFinished(testsupport::kEventTimeoutMs) && sender.exitCode() == 0;
    QList<QByteArray> expected;
    const QList<QByteArray> lines = sender.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            expected.append(QByteArray::fromHex(fields.at(1)));
    }
    *ok = *ok && lines.contains("sent");
    return expected;
}

// The loudest sample of 16-bit PCM.
int peak(const QByteArray &pcm)
{
    int loudest = 0;
    for (int i = 0; i + 1 < pcm.size(); i += 2)
        loudest = qMax(loudest, std::abs(int(qFromLittleEndian<qint16>(pcm.constData() + i))));
    return loudest;
}

// A second's tone that never repeats itself: a rising sweep, left and right apart.
QByteArray sweep()
{
    QByteArray pcm(44100 * 4, '\0');
    for (int frame = 0; frame < 44100; ++frame) {
        const double t = frame / 44100.0;
        const double phase = 2 * M_PI * (200 * t + 400 * t * t);
        qToLittleEndian<qint16>(qint16(std::lround(9000 * std::sin(phase))), pcm.data() + frame * 4);
        qToLittleEndian<qint16>(qint16(std::lround(7000 * std::cos(phase))), pcm.data() + frame * 4 + 2);
    }
    return pcm;
}

} // namespace

Q_DECLARE_METATYPE(TestRecords)
Q_DECLARE_METATYPE(testsupport::PulseServer::Kind)

class TestLoopbackAudio : public QObject
{
    Q_OBJECT

private:
    testsupport::PulseServer m_server;
    // The user's configuration folder, where a loopback key file would be: none, the
    // built-in key, but where a test writes one.
    QTemporaryDir m_config;
    int m_driverModule = -1;
    // Where the receiver writes down the output it replaced.
    QTemporaryDir m_data;

    QString recordFile() const { return m_data.filePath(QStringLiteral("sound-output")); }
    // Waits until a program of that executable name records from the server.
    bool awaitRecording(const QString &program) const
    {
        const QStringList arguments{QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"),
                                    QStringLiteral("source-outputs")};
        return QTest::qWaitFor(
            [&] {
                for (const QJsonValue &output : QJsonDocument::fromJson(m_server.pactl(arguments).toUtf8()).array()) {
                    if (output[QLatin1String("properties")][QLatin1String("application.process.binary")] == program)
                        return true;
                }
                return false;
            },
            testsupport::kEventTimeoutMs);
    }

    QString defaultSink() const { return m_server.pactl({QStringLiteral("get-default-sink")}); }
    bool setDefaultSink(const QString &name) const
    {
        bool ok = false;
        m_server.pactl({QStringLiteral("set-default-sink"), name}, &ok);
        return ok;
    }
    // The sink the client's own playout ("Meeting") plays to; empty without one.
    QString meetingSink() const
    {
        const auto list = [this](const QString &what) {
            const QStringList arguments{QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"), what};
            return QJsonDocument::fromJson(m_server.pactl(arguments).toUtf8()).array();
        };
        for (const QJsonValue &input : list(QStringLiteral("sink-inputs"))) {
            if (input[QLatin1String("properties")][QLatin1String("media.name")].toString() != QLatin1String("Meeting"))
                continue;
            for (const QJsonValue &sink : list(QStringLiteral("sinks"))) {
                if (sink[QLatin1String("index")] == input[QLatin1String("sink")])
                    return sink[QLatin1String("name")].toString();
            }
        }
        return QString();
    }
    // The virtual device program, once it has published its sink.
    static bool startSonabridge(testsupport::ServerProcess &program)
    {
        return program.start(
            QStringLiteral("sonabridge"), qEnvironmentVariable("VELMORA_SONABRIDGE"), {},
            [&program] { return program.output().contains(QLatin1String("device published")); },
            testsupport::kEventTimeoutMs);
    }
    // The virtual device's sink as the driver publishes it, without the driver.
    void addDriverSink()
    {
        m_driverModule = m_server.loadModule(
            QStringLiteral("module-null-sink sink_name=%1 rate=44100 sink_properties=\"device.description='Sona "
                           "Bridge' velmora.device.uid='%2'\"")
                .arg(kDriverSink, radov::Common::AUDIO_DRIVER_DEVICE_UID));
    }
    void removeDriverSink()
    {
        if (m_driverModule >= 0)
            m_server.pactl({QStringLiteral("unload-module"), QString::number(m_driverModule)});
        m_driverModule = -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        QVERIFY(m_data.isValid());
        AudioDriverClient::setOutputRecord(recordFile());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QVERIFY2(m_server.start({QStringLiteral("module-null-sink sink_name=speaker_a rate=44100"),
                                 QStringLiteral("module-null-sink sink_name=speaker_b rate=44100")}),
                 qPrintable(m_server.output()));
    }

    void init()
    {
        QVERIFY(setDefaultSink(kSpeaker));
    }

    void cleanup()
    {
        removeDriverSink();
        if (!QFile::remove(recordFile()))
            QDir().rmdir(recordFile());
    }

    void receiverDecodes_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("one record per datagram") << QStringLiteral("one-per-datagram");
        QTest::newRow("records split across datagrams") << QStringLiteral("split");
        QTest::newRow("several records in a datagram") << QStringLiteral("merged");
        QTest::newRow("headers the driver never writes") << QStringLiteral("bad-headers");
        QTest::newRow("a writer with a foreign chain") << QStringLiteral("foreign-chain");
        QTest::newRow("garbage before the records") << QStringLiteral("garbage");
        QTest::newRow("the trailer's bytes inside a ciphertext") << QStringLiteral("trailer-inside");
        QTest::newRow("another user's records first") << QStringLiteral("foreign-key");
    }

    void receiverDecodes()
    {
        QFETCH(QString, scenario);
        addDriverSink();
        QVERIFY(m_driverModule >= 0);
        Recorder recorder;
        AudioDriverClient client;
        client.registerCallback(&recorder);
        testsupport::MessageLog log;
        log.start();
        QVERIFY(client.start());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.started.load(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(defaultSink(), kDriverSink);

        bool sent = false;
        const QList<QByteArray> expected = runSender(scenario, &sent);
        QVERIFY(sent);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.count() >= expected.size(), testsupport::kEventTimeoutMs);
        const QList<Recorder::Record> records = recorder.taken();
        QCOMPARE(records.size(), expected.size());
        for (int i = 0; i < records.size(); ++i) {
            QCOMPARE(records.at(i).sampleRate, 44100u);
            QCOMPARE(records.at(i).channels, 2u);
            QCOMPARE(records.at(i).payload.toHex(), expected.at(i).toHex());
        }
        client.stop();
        log.stop();
        // Another key is said once, with the reason, however many records come under it.
        QCOMPARE(log.texts(QtWarningMsg).filter(kKeyRefused).size(), scenario == QLatin1String("foreign-key") ? 1 : 0);
        QCOMPARE(recorder.stopped.load(), 1);
        QCOMPARE(defaultSink(), kSpeaker);
    }

    // The device program runs from a user unit and the client from the desktop, each with
    // an environment of its own: whatever either holds, both take the key from one place,
    // this user's key file, else the built-in key. A device of another user (another
    // configuration folder, another key) is heard by no one, and the client says why,
    // once, naming the key it uses.
    void keyFromOnePlace_data()
    {
        QTest::addColumn<QByteArray>("keyFile");
        QTest::addColumn<QString>("deviceSetting");
        QTest::addColumn<QString>("clientSetting");
        QTest::addColumn<bool>("anotherUser");
        QTest::addColumn<QByteArray>("otherKeyFile");
        const QByteArray key = QByteArrayLiteral("00112233445566778899aabbccddeeff");
        // The environment setting the two programs once read each on its own.
        const QString setting = QStringLiteral("ffeeddccbbaa99887766554433221100");
        QTest::newRow("no key file: the built-in key") << QByteArray() << QString() << QString() << false << QByteArray();
        QTest::newRow("a key file") << key << QString() << QString() << false << QByteArray();
        QTest::newRow("the old setting for the device only") << QByteArray() << setting << QString() << false << QByteArray();
        QTest::newRow("the old setting for the client only") << QByteArray() << QString() << setting << false << QByteArray();
        QTest::newRow("the old setting for the device only, beside a key file")
            << key << setting << QString() << false << QByteArray();
        QTest::newRow("the device of another user with a key file")
            << QByteArray() << QString() << QString() << true << QByteArrayLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
        QTest::newRow("the device of another user on the built-in key, a key file here")
            << key << QString() << QString() << true << QByteArray();
    }

    void keyFromOnePlace()
    {
        QFETCH(QByteArray, keyFile);
        QFETCH(QString, deviceSetting);
        QFETCH(QString, clientSetting);
        QFETCH(bool, anotherUser);
        QFETCH(QByteArray, otherKeyFile);
        QTemporaryDir config;
        QTemporaryDir otherConfig;
        if (!keyFile.isEmpty())
            QVERIFY(writeKeyFile(keyFileIn(config.path()), keyFile));
        if (!otherKeyFile.isEmpty())
            QVERIFY(writeKeyFile(keyFileIn(otherConfig.path()), otherKeyFile));
        const auto environment = [](const char *name, const QString &value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(value));
        };
        const auto restore = qScopeGuard([&] {
            environment("VELMORA_LOOPBACK_AUDIO_KEY", QString());
            environment("XDG_CONFIG_HOME", m_config.path());
        });
        environment("VELMORA_LOOPBACK_AUDIO_KEY", deviceSetting);
        environment("XDG_CONFIG_HOME", anotherUser ? otherConfig.path() : config.path());
        testsupport::ServerProcess sonabridge;
        QVERIFY2(startSonabridge(sonabridge), qPrintable(sonabridge.output()));
        environment("VELMORA_LOOPBACK_AUDIO_KEY", clientSetting);
        environment("XDG_CONFIG_HOME", config.path());

        Recorder recorder;
        AudioDriverClient client;
        client.registerCallback(&recorder);
        testsupport::MessageLog log;
        log.start();
        QVERIFY(client.start());
        QCOMPARE(defaultSink(), kDriverSink);
        if (anotherUser) {
            QTRY_VERIFY_WITH_TIMEOUT(log.contains(kKeyRefused), testsupport::kEventTimeoutMs);
            QCOMPARE(recorder.count(), 0);
        } else {
            // The device sends its silence all the time: a few dozen records.
            QTRY_VERIFY_WITH_TIMEOUT(recorder.count() >= 40, testsupport::kEventTimeoutMs);
        }
        client.stop();
        log.stop();
        const QStringList refusals = log.texts(QtWarningMsg).filter(kKeyRefused);
        QCOMPARE(refusals.size(), anotherUser ? 1 : 0);
        if (anotherUser) {
            const QString path = keyFileIn(config.path());
            QCOMPARE(refusals.first(), kKeyRefused
                                           + (keyFile.isEmpty() ? QStringLiteral(" the built-in key (there is no %1)")
                                                                : QStringLiteral(" the key in %1"))
                                                 .arg(path));
        }
        QCOMPARE(defaultSink(), kSpeaker);
        sonabridge.stop();
        // Neither program wrote a key file, or anything beside the one the test wrote.
        const QDir keyFolder = QFileInfo(keyFileIn(config.path())).dir();
        QCOMPARE(keyFolder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 keyFile.isEmpty() ? QStringList() : QStringList{QFileInfo(keyFileIn(config.path())).fileName()});
    }

    void outputRestoredAfterRun()
    {
        addDriverSink();
        Recorder recorder;
        AudioDriverClient client;
        client.registerCallback(&recorder);
        QVERIFY(client.start());
        // The port is held by the time the output is switched.
        QUdpSocket late;
        QVERIFY(!late.bind(QHostAddress::LocalHost, 32100));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.started.load(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(defaultSink(), kDriverSink);
        // The user picks another output meanwhile: the one from before still comes back.
        QVERIFY(setDefaultSink(QStringLiteral("speaker_b")));
        client.stop();
        QCOMPARE(defaultSink(), kSpeaker);

        // Already on the driver's device: nothing new to remember, the earlier one stays.
        QVERIFY(setDefaultSink(kDriverSink));
        QVERIFY(client.start());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.started.load(), 2, testsupport::kEventTimeoutMs);
        client.stop();
        QCOMPARE(defaultSink(), kSpeaker);
    }

    // A record an earlier run left, the virtual device still the output, and the output it
    // names is put back as the sharing ends; the record goes once the output is back. A
    // start that cannot learn the output (the sound server silent) switches nothing and
    // keeps the record.
    void sharingOverARecord_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<bool>("serverSilent");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("outputAfter");
        QTest::newRow("the record's output comes back") << "speaker_b" << false << true << "speaker_b";
        QTest::newRow("the record's output is gone") << "speaker_gone" << false << true << kDriverSink;
        QTest::newRow("the sound server silent at the start") << "speaker_b" << true << false << kDriverSink;
    }

    void sharingOverARecord()
    {
        QFETCH(QString, recorded);
        QFETCH(bool, serverSilent);
        QFETCH(bool, started);
        QFETCH(QString, outputAfter);
        addDriverSink();
        QVERIFY(setDefaultSink(kDriverSink));
        QVERIFY(testsupport::writeFile(recordFile(), recorded.toUtf8() + '\n'));
        Recorder recorder;
        AudioDriverClient client;
        client.registerCallback(&recorder);
        if (serverSilent)
            QVERIFY(m_server.setAnswering(false));
        const bool ran = client.start();
        if (serverSilent)
            QVERIFY(m_server.setAnswering(true));
        QCOMPARE(ran, started);
        if (ran)
            QCOMPARE(client.previousOutput(), recorded);
        client.stop();
        QCOMPARE(defaultSink(), outputAfter);
        // Kept as it was until its output is back.
        QCOMPARE(QFileInfo::exists(recordFile()), outputAfter != recorded);
        if (outputAfter != recorded)
            QCOMPARE(testsupport::readFile(recordFile()), recorded.toUtf8() + '\n');
    }

    // A sound server that stops answering while the sound is shared: the sharing's stop
    // waits for one answer, not for each of its requests, keeps the record for the next
    // start and says so.
    void silentServerAtStop()
    {
        addDriverSink();
        AudioDriverClient client;
        QVERIFY(client.start());
        QCOMPARE(defaultSink(), kDriverSink);
        QVERIFY(m_server.setAnswering(false));
        const auto answering = qScopeGuard([this] { m_server.setAnswering(true); });
        testsupport::MessageLog log;
        log.start();
        QElapsedTimer stopping;
        stopping.start();
        client.stop();
        const qint64 took = stopping.elapsed();
        log.stop();
        QVERIFY(m_server.setAnswering(true));
        // Two requests left unanswered would take twice the wait of one.
        QVERIFY2(took < 3000, qPrintable(QStringLiteral("the stop took %1 ms").arg(took)));
        QVERIFY2(log.contains(QStringLiteral("The sound output \"%1\" is not put back: the sound server does not "
                                             "answer; the record is kept for the next start")
                                  .arg(kSpeaker)),
                 qPrintable(log.texts().join(QLatin1Char('\n'))));
        QCOMPARE(testsupport::readFile(recordFile()), kSpeaker.toUtf8() + '\n');
        QCOMPARE(defaultSink(), kDriverSink);
    }

    // At start, a record an earlier run left puts its output back while the virtual device
    // is the default output, unless someone else takes the computer's sound from the
    // device: the default output is the whole server's, the record only this user's. Then
    // the record is kept for a later start and the log says why. The device's own program,
    // which reads the monitor only to send it to the port, and this process's own sharing
    // (its end paths put the output back) are no one else.
    //
    // An end that cannot wait for the sharing's stop (a second signal, the forced end)
    // puts back what this process's own sharing replaced whoever listens: it made the
    // switch. Without such a sharing it checks an earlier run's record as a start does.
    void recordedOutputWhileShared_data()
    {
        QTest::addColumn<QString>("listener");
        QTest::addColumn<bool>("sharing");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QString>("said");
        QTest::newRow("nobody hears the device") << QString() << false << false << true << "Put back the sound output";
        QTest::newRow("another user's client holds the port")
            << "port" << false << false << false
            << "that a sharing not stopped in order left on the virtual device is not put back while the computer's "
               "sound is shared: a program of user %1 holds the loopback port 32100; the record is kept for a later "
               "start";
        QTest::newRow("another program records the monitor")
            << "monitor" << false << false << false
            << "sound is shared: \"pacat\" of user \"%1\" records the virtual device's monitor; the record is kept";
        QTest::newRow("the device's program reads the monitor")
            << "sonabridge" << false << false << true << "Put back the sound output";
        QTest::newRow("this process shares the sound") << QString() << true << false << true << "Put back the sound output";
        QTest::newRow("the end of this process's sharing, another program records the monitor")
            << "monitor" << true << true << true << "The sound output \"speaker_b\" is the default output again";
        QTest::newRow("the end of this process's sharing, a volume meter on the monitor")
            << "meter" << true << true << true << "The sound output \"speaker_b\" is the default output again";
        QTest::newRow("the end of a run that did not share, another program records the monitor")
            << "monitor" << false << true << false
            << "sound is shared: \"pacat\" of user \"%1\" records the virtual device's monitor; the record is kept";
    }

    void recordedOutputWhileShared()
    {
        QFETCH(QString, listener);
        QFETCH(bool, sharing);
        QFETCH(bool, atEnd);
        QFETCH(bool, putBack);
        QFETCH(QString, said);
        testsupport::ServerProcess sonabridge;
        if (listener == QLatin1String("sonabridge")) {
            QVERIFY2(startSonabridge(sonabridge), qPrintable(sonabridge.output()));
            QVERIFY(awaitRecording(QStringLiteral("sonabridge")));
        } else {
            addDriverSink();
        }
        QVERIFY(setDefaultSink(kDriverSink));
        QVERIFY(testsupport::writeFile(recordFile(), "speaker_b\n"));
        testsupport::ServerProcess portHolder;
        QProcess recorder;
        const auto endRecorder = qScopeGuard([&] {
            recorder.kill();
            recorder.waitForFinished(testsupport::kEventTimeoutMs);
        });
        testsupport::PeakMeter meter;
        AudioDriverClient client;
        if (listener == QLatin1String("port")) {
            QVERIFY(portHolder.start(
                QStringLiteral("port holder"), QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import socket, sys\n"
                                "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                                "s.bind(('127.0.0.1', 32100))\n"
                                "print('bound', flush=True)\n"
                                "sys.stdin.read()\n")},
                [&portHolder] { return portHolder.output().contains(QLatin1String("bound")); },
                testsupport::kEventTimeoutMs));
        } else if (listener == QLatin1String("monitor")) {
            const testsupport::Command record = m_server.command(
                QStringLiteral("parec"), {QStringLiteral("--device=sona_bridge.monitor"), QStringLiteral("/dev/null")});
            recorder.start(record.program, record.arguments);
            QVERIFY(awaitRecording(QStringLiteral("pacat")));
        } else if (listener == QLatin1String("meter")) {
            QVERIFY(meter.start(kDriverSink + QStringLiteral(".monitor"), testsupport::kEventTimeoutMs));
        }
        if (sharing)
            QVERIFY(client.start());

        testsupport::MessageLog log;
        log.start();
        if (atEnd)
            AudioDriverClient::putBackAtEnd();
        else
            AudioDriverClient::restoreRecordedOutput();
        log.stop();
        QCOMPARE(defaultSink(), putBack ? QStringLiteral("speaker_b") : kDriverSink);
        QCOMPARE(QFileInfo::exists(recordFile()), !putBack);
        const QString user = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
        QVERIFY2(log.contains(said.contains(QLatin1String("%1")) ? said.arg(user) : said),
                 qPrintable(log.texts().join(QLatin1Char('\n'))));
        client.stop();
    }

    // A volume meter on the virtual device (a desktop's volume control opens one on each
    // output) takes its level only: it is no one who takes the computer's sound, under
    // PulseAudio as under PipeWire's PulseAudio service, which mark such a stream in
    // different ways.
    void volumeMeterIsNoListener_data()
    {
        QTest::addColumn<testsupport::PulseServer::Kind>("kind");
        QTest::newRow("PulseAudio") << testsupport::PulseServer::Kind::PulseAudio;
        QTest::newRow("PipeWire") << testsupport::PulseServer::Kind::PipeWire;
    }

    void volumeMeterIsNoListener()
    {
        QFETCH(testsupport::PulseServer::Kind, kind);
        testsupport::PulseServer server(kind);
        const auto suiteServer = qScopeGuard([&] {
            server.stop();
            qputenv("PULSE_SERVER", m_server.address().toUtf8());
        });
        QVERIFY2(server.start({QStringLiteral("module-null-sink sink_name=speaker_b rate=44100"),
                               QStringLiteral("module-null-sink sink_name=%1 rate=44100 sink_properties="
                                              "\"velmora.device.uid='%2'\"")
                                   .arg(kDriverSink, radov::Common::AUDIO_DRIVER_DEVICE_UID)}),
                 qPrintable(server.output()));
        bool ok = false;
        server.pactl({QStringLiteral("set-default-sink"), kDriverSink}, &ok);
        QVERIFY(ok);
        QVERIFY(testsupport::writeFile(recordFile(), "speaker_b\n"));
        testsupport::PeakMeter meter;
        QVERIFY(meter.start(kDriverSink + QStringLiteral(".monitor"), testsupport::kEventTimeoutMs));

        testsupport::MessageLog log;
        log.start();
        AudioDriverClient::restoreRecordedOutput();
        log.stop();
        QVERIFY2(log.contains(QStringLiteral("Put back the sound output")), qPrintable(log.texts().join(QLatin1Char('\n'))));
        QCOMPARE(server.pactl({QStringLiteral("get-default-sink")}), QStringLiteral("speaker_b"));
        QVERIFY(!QFileInfo::exists(recordFile()));
    }

    // The record is the writer's UID whole: one the server's sinks may carry (any length,
    // blanks at either end) is read back as written, and its output put back.
    void recordKeepsTheUid_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::newRow("300 bytes") << QString(300, QLatin1Char('u'));
        QTest::newRow("blanks at either end") << QStringLiteral("  speaker c ");
    }

    void recordKeepsTheUid()
    {
        QFETCH(QString, uid);
        addDriverSink();
        const int module = m_server.loadModule(
            QStringLiteral("module-null-sink sink_name=speaker_uid rate=44100 sink_properties=\"velmora.device.uid='%1'\"")
                .arg(uid));
        QVERIFY(module >= 0);
        const auto unload = qScopeGuard([&] {
            m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});
        });
        QVERIFY(setDefaultSink(QStringLiteral("speaker_uid")));
        // Written by a start; the run then ends without putting it back (kill -9).
        QByteArray record;
        {
            AudioDriverClient client;
            QVERIFY(client.start());
            QCOMPARE(defaultSink(), kDriverSink);
            record = testsupport::readFile(recordFile());
        }
        QVERIFY(testsupport::writeFile(recordFile(), record));
        QVERIFY(setDefaultSink(kDriverSink));

        AudioDriverClient::restoreRecordedOutput();
        QCOMPARE(defaultSink(), QStringLiteral("speaker_uid"));
        QVERIFY(!QFileInfo::exists(recordFile()));
    }

    // Anything but a regular file in the record's place is refused at once, with a warning
    // that names it: a named pipe nobody writes to never holds the start up. A record
    // that cannot be read is named too. Each is left as it is, and so is the output. The
    // same file refused again by the run's end is not warned about again.
    void recordFileRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("a folder") << "folder" << "is not a file";
        QTest::newRow("a named pipe") << "pipe" << "is not a file";
        QTest::newRow("unreadable") << "unreadable" << "cannot be read: Permission denied";
        QTest::newRow("3 GiB, sparse") << "3GiB" << "holds 3221225472 bytes, more than any output's name";
        QTest::newRow("5 MB") << "5MB" << "holds 5000001 bytes, more than any output's name";
    }

    void recordFileRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        addDriverSink();
        QVERIFY(setDefaultSink(kDriverSink));
        const QByteArray path = QFile::encodeName(recordFile());
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(recordFile()));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (kind == QLatin1String("3GiB"))
            QVERIFY(testsupport::writeFile(recordFile(), "speaker_b\n") && ::truncate(path.constData(), 3LL << 30) == 0);
        else if (kind == QLatin1String("5MB"))
            QVERIFY(testsupport::writeFile(recordFile(), QByteArray(5000000, 'u') + '\n'));
        else
            QVERIFY(testsupport::writeFile(recordFile(), "speaker_b\n") && ::chmod(path.constData(), 0) == 0);
        struct stat before = {};
        QCOMPARE(::lstat(path.constData(), &before), 0);

        testsupport::MessageLog log;
        log.start();
        std::atomic<bool> returned{false};
        std::thread start([&] {
            // Root reads any file: as another user here, this thread alone.
            const bool asRoot = ::geteuid() == 0;
            if (asRoot && kind == QLatin1String("unreadable"))
                ::setfsuid(65534);
            AudioDriverClient::restoreRecordedOutput();
            AudioDriverClient::putBackAtEnd();
            if (asRoot)
                ::setfsuid(0);
            returned = true;
        });
        const bool inTime = QTest::qWaitFor([&] { return returned.load(); }, testsupport::kEventTimeoutMs);
        if (!inTime) {
            // A writer lets the waiting open go.
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        start.join();
        log.stop();
        QVERIFY2(inTime, "the record's file held the start up");
        QCOMPARE(log.texts(QtWarningMsg).filter(recordFile()).filter(said).size(), 1);
        QCOMPARE(log.texts(QtWarningMsg).filter(recordFile()).size(), 1);
        // Nothing of what the file holds reaches the log unbounded.
        for (const QString &text : log.texts())
            QVERIFY2(text.size() < 300, qPrintable(text.left(300)));
        QCOMPARE(defaultSink(), kDriverSink);
        struct stat info = {};
        QCOMPARE(::lstat(path.constData(), &info), 0);
        const mode_t type = kind == QLatin1String("folder") ? S_IFDIR : kind == QLatin1String("pipe") ? S_IFIFO : S_IFREG;
        QCOMPARE(info.st_mode & S_IFMT, type);
        QCOMPARE(info.st_size, before.st_size);
    }

    // A record's text reaches the log quoted, with what a viewer would not show as it is
    // escaped, the line and paragraph separators too (a viewer breaks the line there), and
    // cut short once escaped, so that no line grows past a bound whatever the record holds.
    void recordTextQuoted_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("a line separator") << QStringLiteral("speaker\u2028gone")
                                          << QStringLiteral("\"speaker\\u2028gone\"");
        QTest::newRow("a paragraph separator") << QStringLiteral("speaker\u2029gone")
                                               << QStringLiteral("\"speaker\\u2029gone\"");
        QTest::newRow("120 control characters")
            << QString(120, QChar(1)) << QStringLiteral("\"%1\" (cut short, 120 characters)").arg(
                                             QStringLiteral("\\u0001").repeated(20));
    }

    void recordTextQuoted()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, quoted);
        addDriverSink();
        QVERIFY(setDefaultSink(kDriverSink));
        QVERIFY(testsupport::writeFile(recordFile(), recorded.toUtf8() + '\n'));
        testsupport::MessageLog log;
        log.start();
        AudioDriverClient::restoreRecordedOutput();
        log.stop();
        // No sink of that name: the record names an output that is gone.
        const QString said = QStringLiteral("The sound output %1 that a sharing not stopped in order left on the "
                                            "virtual device could not be put back (it is gone)")
                                 .arg(quoted);
        QVERIFY2(log.texts().contains(said), qPrintable(log.texts().join(QLatin1Char('\n'))));
        for (const QString &text : log.texts()) {
            QVERIFY2(text.size() < 300, qPrintable(text.left(300)));
            QVERIFY(!text.contains(QChar(0x2028)) && !text.contains(QChar(0x2029)));
        }
        QCOMPARE(defaultSink(), kDriverSink);
    }

    // The start's look-up of who else listens to the virtual device asks for the sinks and
    // then for the recordings: a server that leaves the first unanswered is asked nothing
    // more (it would hold the start as long again). The record stays, and the log says why.
    void listenerLookUpAfterAnUnansweredRequest()
    {
        addDriverSink();
        QVERIFY(setDefaultSink(kDriverSink));
        QVERIFY(testsupport::writeFile(recordFile(), "speaker_b\n"));
        testsupport::PulseRelay relay;
        QVERIFY(relay.start(m_server));
        // The first list of sinks tells the default output's UID, the second is the
        // look-up's.
        QVERIFY(relay.setSilentAt(testsupport::PulseRelay::GetSinkInfoList, 2));
        testsupport::MessageLog log;
        log.start();
        AudioDriverClient::restoreRecordedOutput();
        log.stop();
        QVERIFY(relay.sync());
        const QList<testsupport::PulseRelay::Request> requests = relay.requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.constLast().command, int(testsupport::PulseRelay::GetSinkInfoList));
        QCOMPARE(relay.count(testsupport::PulseRelay::GetSinkInfoList), 2);
        QCOMPARE(relay.count(testsupport::PulseRelay::GetSourceOutputInfoList), 0);
        relay.stop();
        QVERIFY2(log.contains(QStringLiteral("The sound output \"speaker_b\" that a sharing not stopped in order left "
                                             "on the virtual device is not put back: the sound server stopped "
                                             "answering; the record is kept for a later start")),
                 qPrintable(log.texts().join(QLatin1Char('\n'))));
        QCOMPARE(defaultSink(), kDriverSink);
        QCOMPARE(testsupport::readFile(recordFile()), QByteArray("speaker_b\n"));
    }

    void driverAbsent()
    {
        Recorder recorder;
        AudioDriverClient client;
        client.registerCallback(&recorder);
        testsupport::MessageLog log;
        log.start();
        QVERIFY(!client.start());
        QVERIFY(log.contains(QStringLiteral("Unable to set device, is driver installed?")));
        log.stop();
        QVERIFY(!client.isRunning());
        QCOMPARE(defaultSink(), kSpeaker);
        // The port is free again.
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress::LocalHost, 32100));
        socket.close();
        client.stop();
        QCOMPARE(recorder.started.load() + recorder.stopped.load(), 0);
    }

    void portTaken()
    {
        addDriverSink();
        QUdpSocket squatter;
        QVERIFY(squatter.bind(QHostAddress::LocalHost, 32100));
        Recorder recorder;
        AudioDriverClient client;
        client.registerCallback(&recorder);
        // Refused before the output is touched: the computer's sound is never diverted
        // to a device nobody hears.
        QVERIFY(!client.start());
        QCOMPARE(defaultSink(), kSpeaker);
        QVERIFY(!client.isRunning());
        QCOMPARE(recorder.errors.load(), 1);
        QCOMPARE(recorder.started.load(), 0);
        client.stop();
        QCOMPARE(recorder.stopped.load(), 0);
        QCOMPARE(defaultSink(), kSpeaker);

        // Once the port is free the next start runs.
        squatter.close();
        QVERIFY(client.start());
        QCOMPARE(defaultSink(), kDriverSink);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.started.load(), 1, testsupport::kEventTimeoutMs);
        client.stop();
        QCOMPARE(defaultSink(), kSpeaker);
    }

    // A loopback recording that cannot run says so, and is not counted as recording.
    void loopbackRecordingRefused_data()
    {
        QTest::addColumn<bool>("driver");
        QTest::addColumn<bool>("portTaken");
        QTest::addColumn<QString>("warning");
        QTest::newRow("the virtual device is missing") << false << false << QString();
        QTest::newRow("the port is taken") << true << true << QString();
        // Its key could be known to others: no key at all, not the built-in one instead.
        QTest::newRow("the key file is open to others")
            << true << false << QStringLiteral("Unable to create the decryptor: \"%1 is open to other users\"");
    }

    void loopbackRecordingRefused()
    {
        QFETCH(bool, driver);
        QFETCH(bool, portTaken);
        QFETCH(QString, warning);
        if (driver)
            addDriverSink();
        QUdpSocket squatter;
        if (portTaken)
            QVERIFY(squatter.bind(QHostAddress::LocalHost, 32100));
        QFile key(keyFileIn(m_config.path()));
        const auto removeKey = qScopeGuard([&] { key.remove(); });
        if (!warning.isEmpty()) {
            QVERIFY(writeKeyFile(key.fileName(), QByteArrayLiteral("00112233445566778899aabbccddeeff")));
            QVERIFY(key.setPermissions(key.permissions() | QFile::ReadGroup | QFile::ReadOther));
        }
        testsupport::MessageLog log;
        log.start();
        std::unique_ptr<webrtc::TaskQueueFactory> queues = webrtc::CreateDefaultTaskQueueFactory();
        auto module = radov::CustomAudioDeviceModuleImpl::CreateDevice(radov::Common::AUDIO_MODULE_LAYER_LOOPBACK, false,
                                                                       queues.get());
        QVERIFY(module);
        QCOMPARE(module->Init(), 0);
        const uint16_t loopback = uint16_t(module->RecordingDevices() - 1);
        QCOMPARE(module->SetRecordingDevice(loopback), 0);
        QCOMPARE(module->InitRecording(), 0);
        QCOMPARE(module->StartRecording(), -1);
        QVERIFY(!module->Recording());
        QCOMPARE(defaultSink(), kSpeaker);
        QCOMPARE(module->StopRecording(), -1);
        module->Terminate();
        log.stop();
        if (!warning.isEmpty())
            QCOMPARE(log.texts(QtWarningMsg), QStringList{warning.arg(key.fileName())});
    }

    // The virtual device program end to end: what is played into its sink arrives.
    void toneThroughSonabridge()
    {
        testsupport::ServerProcess sonabridge;
        QVERIFY2(startSonabridge(sonabridge), qPrintable(sonabridge.output()));
        Recorder recorder;
        AudioDriverClient client;
        client.registerCallback(&recorder);
        QVERIFY(client.start());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.started.load(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(defaultSink(), kDriverSink);

        // What the sink's monitor carries of the tone, as the server's own recorder hears
        // it (the server may resample what it mixes), must arrive unchanged.
        QTemporaryDir dir;
        const QString toneFile = dir.filePath(QStringLiteral("tone.raw"));
        const QString heardFile = dir.filePath(QStringLiteral("heard.raw"));
        QVERIFY(testsupport::writeFile(toneFile, sweep()));
        const QStringList format{QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                 QStringLiteral("--channels=2")};
        const testsupport::Command listen = m_server.command(
            QStringLiteral("parec"), format + QStringList{QStringLiteral("--device=sona_bridge.monitor"), heardFile});
        QProcess listener;
        listener.start(listen.program, listen.arguments);
        QVERIFY(listener.waitForStarted(testsupport::kEventTimeoutMs));
        // parec runs as pacat; sonabridge records the monitor as well.
        QVERIFY(awaitRecording(QStringLiteral("pacat")));
        const testsupport::Command play =
            m_server.command(QStringLiteral("pacat"), format + QStringList{QStringLiteral("--playback"), toneFile});
        QProcess player;
        player.start(play.program, play.arguments);
        QVERIFY(player.waitForFinished(testsupport::kEventTimeoutMs));
        QCOMPARE(player.exitCode(), 0);
        // Half a second of the tone, from the first frame that is not silence. The
        // recorder writes what it hears in large chunks, so the tone may begin near the
        // end of one: await the chunk that completes the half second.
        const auto heardTone = [&heardFile] {
            const QByteArray heard = testsupport::readFile(heardFile);
            int start = 0;
            while (start < heard.size() && heard.at(start) == '\0')
                ++start;
            return heard.mid(start - start % 4, 44100 * 2);
        };
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::readFile(heardFile).count('\0') < testsupport::readFile(heardFile).size()
                                     && testsupport::readFile(heardFile).size() > 3 * 44100 * 4 / 2
                                     && heardTone().size() == 44100 * 2,
                                 testsupport::kEventTimeoutMs);
        listener.terminate();
        QVERIFY(listener.waitForFinished(testsupport::kEventTimeoutMs));
        const QByteArray tone = heardTone();
        QCOMPARE(tone.size(), 44100 * 2);
        QVERIFY(tone.count('\0') < tone.size() / 4);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.pcm().contains(tone), testsupport::kEventTimeoutMs);
        for (const Recorder::Record &record : recorder.taken()) {
            QCOMPARE(record.sampleRate, 44100u);
            QVERIFY(record.payload.size() > 0 && record.payload.size() <= 512);
        }
        client.stop();
        QCOMPARE(defaultSink(), kSpeaker);
        sonabridge.stop();
    }

    // What the client plays of the meeting (a participant's voice) must not be in the
    // computer's sound it shares: the room would hear itself again, and again. The
    // computer's other sound is shared all the same.
    void ownPlayoutNotShared_data()
    {
        QTest::addColumn<bool>("playingFirst");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("playing when the sharing starts") << true << false;
        QTest::newRow("playing once the sharing runs") << false << false;
        QTest::newRow("the speaker chosen, playing when the sharing starts") << true << true;
    }

    void ownPlayoutNotShared()
    {
        QFETCH(bool, playingFirst);
        QFETCH(bool, chosen);
        testsupport::ServerProcess sonabridge;
        QVERIFY2(startSonabridge(sonabridge), qPrintable(sonabridge.output()));
        std::unique_ptr<webrtc::TaskQueueFactory> queues = webrtc::CreateDefaultTaskQueueFactory();
        auto module = radov::CustomAudioDeviceModuleImpl::CreateDevice(radov::Common::AUDIO_MODULE_LAYER_LOOPBACK, false,
                                                                       queues.get());
        QVERIFY(module);
        QCOMPARE(module->Init(), 0);
        Transport transport;
        transport.tone = true;
        module->RegisterAudioCallback(&transport);
        const auto end = qScopeGuard([&] {
            module->StopRecording();
            module->StopPlayout();
            module->RegisterAudioCallback(nullptr);
            module->Terminate();
        });

        if (chosen) {
            for (uint16_t index = 0; index < module->PlayoutDevices(); ++index) {
                char name[webrtc::kAdmMaxDeviceNameSize];
                char guid[webrtc::kAdmMaxGuidSize];
                if (module->PlayoutDeviceName(index, name, guid) == 0 && kSpeaker == QLatin1String(guid))
                    QCOMPARE(module->SetPlayoutDevice(index), 0);
            }
        }
        if (playingFirst) {
            QCOMPARE(module->InitPlayout(), 0);
            QCOMPARE(module->StartPlayout(), 0);
            QCOMPARE(meetingSink(), kSpeaker);
        }
        QCOMPARE(module->SetRecordingDevice(uint16_t(module->RecordingDevices() - 1)), 0);
        QCOMPARE(module->InitRecording(), 0);
        QCOMPARE(module->StartRecording(), 0);
        QCOMPARE(defaultSink(), kDriverSink);
        if (!playingFirst) {
            QCOMPARE(module->InitPlayout(), 0);
            QCOMPARE(module->StartPlayout(), 0);
        }

        // A second of the meeting played while sharing, then a second of the shared sound
        // from after that: not a sound in it.
        const int played = transport.played;
        QTRY_VERIFY_WITH_TIMEOUT(transport.played >= played + 48000, testsupport::kEventTimeoutMs);
        const int blocks = transport.blocks;
        QTRY_VERIFY_WITH_TIMEOUT(transport.blocks >= blocks + 100, testsupport::kEventTimeoutMs);
        QVERIFY2(peak(transport.heard()) == 0, "the meeting's own sound went back to the room");
        QCOMPARE(meetingSink(), kSpeaker);

        // Played by anything else on the computer, it is shared.
        const int heard = transport.heard().size();
        QTemporaryDir dir;
        const QString toneFile = dir.filePath(QStringLiteral("tone.raw"));
        QVERIFY(testsupport::writeFile(toneFile, sweep()));
        const testsupport::Command play =
            m_server.command(QStringLiteral("pacat"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                                       QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                                                       QStringLiteral("--playback"), toneFile});
        QProcess player;
        player.start(play.program, play.arguments);
        QVERIFY(player.waitForFinished(testsupport::kEventTimeoutMs));
        QCOMPARE(player.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(peak(transport.heard().mid(heard)) > 1000, testsupport::kEventTimeoutMs);

        // The sharing ends: the meeting plays on where it did.
        QCOMPARE(module->StopRecording(), 0);
        QCOMPARE(defaultSink(), kSpeaker);
        QCOMPARE(meetingSink(), kSpeaker);
        QVERIFY(module->Playing());
    }

    void loopbackRecordingDevice()
    {
        addDriverSink();
        std::unique_ptr<webrtc::TaskQueueFactory> queues = webrtc::CreateDefaultTaskQueueFactory();
        auto module = radov::CustomAudioDeviceModuleImpl::CreateDevice(radov::Common::AUDIO_MODULE_LAYER_LOOPBACK, false,
                                                                       queues.get());
        QVERIFY(module);
        QVERIFY(!radov::CustomAudioDeviceModuleImpl::CreateDevice(0, false, queues.get()));
        QCOMPARE(module->Init(), 0);
        Transport transport;
        module->RegisterAudioCallback(&transport);

        const int16_t count = module->RecordingDevices();
        QCOMPARE(count, 1); // no microphones on this server: the loopback device alone
        const uint16_t loopback = uint16_t(count - 1);
        char name[webrtc::kAdmMaxDeviceNameSize];
        char guid[webrtc::kAdmMaxGuidSize];
        QCOMPARE(module->RecordingDeviceName(loopback, name, guid), 0);
        QCOMPARE(QString::fromUtf8(name), QStringLiteral("AudioLoopBack"));
        QCOMPARE(QString::fromUtf8(guid), QStringLiteral("0000-0000-0000"));
        QCOMPARE(module->RecordingDeviceName(loopback + 1, name, guid), -1);
        QCOMPARE(module->SetRecordingDevice(loopback + 1), -1);

        QCOMPARE(module->SetRecordingDevice(loopback), 0);
        QCOMPARE(module->StartRecording(), -1); // not initialised
        QCOMPARE(module->StopRecording(), -1);
        QCOMPARE(module->InitRecording(), 0);
        testsupport::MessageLog log;
        log.start();
        QCOMPARE(module->StartRecording(), 0);
        QCOMPARE(module->StartRecording(), 0); // already recording: started once
        QCOMPARE(defaultSink(), kDriverSink);
        // Bound once the device hears so.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("AudioDevicePulseImpl::onStarted()")),
                                 testsupport::kEventTimeoutMs);
        log.stop();

        // 200 full records: the 173rd makes the first burst of 50 blocks of 10 ms.
        bool sent = false;
        runSender(QStringLiteral("burst-200"), &sent);
        QVERIFY(sent);
        QTRY_COMPARE_WITH_TIMEOUT(transport.blocks.load(), 50, testsupport::kEventTimeoutMs);
        QCOMPARE(module->StopRecording(), 0);
        QCOMPARE(defaultSink(), kSpeaker);
        QCOMPARE(transport.blocks.load(), 50);
        QCOMPARE(transport.odd.load(), 0);
        module->RegisterAudioCallback(nullptr);
        module->Terminate();
    }

    // A microphone recording sets the buffer up for itself; the next loopback recording
    // must set it up again, with a receiver of its own.
    void microphoneThenLoopback()
    {
        addDriverSink();
        const int microphone =
            m_server.loadModule(QStringLiteral("module-null-source source_name=mic_a description=\"Mic A\""));
        QVERIFY(microphone >= 0);
        const auto unloadMicrophone = qScopeGuard([&] {
            m_server.pactl({QStringLiteral("unload-module"), QString::number(microphone)});
        });
        std::unique_ptr<webrtc::TaskQueueFactory> queues = webrtc::CreateDefaultTaskQueueFactory();
        auto module = radov::CustomAudioDeviceModuleImpl::CreateDevice(radov::Common::AUDIO_MODULE_LAYER_LOOPBACK, false,
                                                                       queues.get());
        QVERIFY(module);
        QCOMPARE(module->Init(), 0);
        Transport transport;
        module->RegisterAudioCallback(&transport);
        QCOMPARE(module->RecordingDevices(), 2);
        const uint16_t loopback = 1;
        testsupport::MessageLog log;
        log.start();
        const auto recordLoopback = [&](int blocks) {
            const int startedBefore = log.texts(QtDebugMsg).filter(QStringLiteral("onStarted()")).size();
            QCOMPARE(module->SetRecordingDevice(loopback), 0);
            QCOMPARE(module->InitRecording(), 0);
            QCOMPARE(module->StartRecording(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(log.texts(QtDebugMsg).filter(QStringLiteral("onStarted()")).size(),
                                      startedBefore + 1, testsupport::kEventTimeoutMs);
            bool sent = false;
            runSender(QStringLiteral("burst-200"), &sent);
            QVERIFY(sent);
            QTRY_COMPARE_WITH_TIMEOUT(transport.blocks.load(), blocks, testsupport::kEventTimeoutMs);
            QCOMPARE(module->audioBuffer()->RecordingSampleRate(), 44100u);
            QCOMPARE(module->audioBuffer()->RecordingChannels(), size_t(2));
            QCOMPARE(module->StopRecording(), 0);
            QCOMPARE(defaultSink(), kSpeaker);
        };

        recordLoopback(50);
        if (QTest::currentTestFailed())
            return;

        // The microphone, at the platform device's 48 kHz.
        QCOMPARE(module->SetRecordingDevice(0), 0);
        QCOMPARE(module->InitRecording(), 0);
        QCOMPARE(module->audioBuffer()->RecordingSampleRate(), 48000u);
        QCOMPARE(module->StartRecording(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(transport.odd.load() > 0, testsupport::kEventTimeoutMs);
        QCOMPARE(module->StopRecording(), 0);
        const int microphoneBlocks = transport.odd.load();

        // The computer's sound again: at 44.1 kHz, each record once.
        recordLoopback(100);
        QCOMPARE(transport.odd.load(), microphoneBlocks);
        log.stop();
        module->RegisterAudioCallback(nullptr);
        module->Terminate();
    }

    // Without a microphone, the microphone track that follows a shared computer's sound
    // records nothing, and the system output comes back.
    void noMicrophoneAfterLoopback()
    {
        addDriverSink();
        radov::WebRTCCore *core = radov::WebRTCCore::instance();
        QVERIFY(core->init());
        const auto deinit = qScopeGuard([core] { core->deinit(); });
        auto *manager = static_cast<radov::AudioManagerDefault *>(radov::AudioManager::instance());
        manager->refresh();
        QCOMPARE(manager->inputDevices().size(), 1);
        QCOMPARE(manager->inputDevices().first().name(), radov::AudioManager::kAudioLoopbackName);
        webrtc::AudioDeviceModule *module = core->audioDevice();
        QVERIFY(module);

        QVERIFY(manager->setAudioLoopback());
        QCOMPARE(manager->inputDevice().name(), radov::AudioManager::kAudioLoopbackName);
        QCOMPARE(manager->userDefinedInput(), radov::AudioDevice());
        // The sending track's stream starts the recording.
        const int32_t started = radov::asyncWithTimeout(
            core->workerThread(), [module] { return module->InitRecording() == 0 ? module->StartRecording() : -1; }, -1,
            testsupport::kEventTimeoutMs);
        QCOMPARE(started, 0);
        QCOMPARE(defaultSink(), kDriverSink);

        QVERIFY(manager->resetUserInput());
        QCOMPARE(manager->inputDevice(), radov::AudioDevice());
        QCOMPARE(manager->userDefinedInput(), radov::AudioDevice());
        QCOMPARE(defaultSink(), kSpeaker);
        QVERIFY(!module->Recording());
        QVERIFY(!module->RecordingIsInitialized());
    }

    // Records of a format the virtual device never writes are refused, one warning for
    // each run of them, and the records after them play on in step.
    void recordFormats_data()
    {
        QTest::addColumn<TestRecords>("records");
        QTest::addColumn<int>("warnings");
        const auto around = [](const TestRecords &refused) { return goodRecords(173) + refused + goodRecords(172, 173); };
        const QByteArray full(512, '\x22');
        QTest::newRow("50 Hz") << around({{50, 2, full}}) << 1;
        QTest::newRow("22050 Hz") << around({{22050, 2, full}}) << 1;
        QTest::newRow("48000 Hz") << around({{48000, 2, full}}) << 1;
        QTest::newRow("1 Hz, mono") << around({{1, 1, QByteArray(2, '\x22')}}) << 1;
        QTest::newRow("44.1 kHz mono") << around({{44100, 1, full}}) << 1;
        QTest::newRow("partial frames") << around({{44100, 2, QByteArray(511, '\x22')}}) << 1;
        QTest::newRow("a run of the same format") << around({{50, 2, full}, {50, 2, full}, {50, 2, full}}) << 1;
        QTest::newRow("50 Hz then 22050 Hz") << around({{50, 2, full}, {22050, 2, full}}) << 2;
        QTest::newRow("50 Hz, good, 50 Hz") << goodRecords(100) + TestRecords{{50, 2, full}} + goodRecords(73, 100)
                                                    + TestRecords{{50, 2, full}} + goodRecords(172, 173)
                                             << 2;
        QTest::newRow("refused before the first") << TestRecords{{22050, 2, full}} + goodRecords(345) << 1;
    }

    void recordFormats()
    {
        QFETCH(TestRecords, records);
        QFETCH(int, warnings);
        DirectDevice device;
        testsupport::MessageLog log;
        log.start();
        QByteArray played;
        for (const TestRecord &record : records) {
            device.feed(record.sampleRate, record.channels, record.payload);
            if (record.sampleRate == 44100 && record.channels == 2 && record.payload.size() == 512)
                played += record.payload;
        }
        log.stop();
        // 345 good records: two bursts of 50 blocks, every byte where it was sent.
        QCOMPARE(device.transport.blocks.load(), 100);
        QCOMPARE(device.transport.odd.load(), 0);
        QCOMPARE(device.transport.heard().toHex(), played.left(100 * 1764).toHex());
        QCOMPARE(log.texts(QtWarningMsg).filter(QStringLiteral("Loopback audio record refused")).size(), warnings);
    }

    void bursts_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("blocks");
        QTest::newRow("half a second gathers first") << 172 << 0;
        QTest::newRow("the 173rd record delivers") << 173 << 50;
        QTest::newRow("the next burst waits 172 more") << 344 << 50;
        QTest::newRow("second burst") << 345 << 100;
    }

    // The burst arithmetic, records handed straight to the device.
    void bursts()
    {
        QFETCH(int, records);
        QFETCH(int, blocks);
        DirectDevice device;
        const QByteArray payload(512, '\x11');
        for (int i = 0; i < records; ++i)
            device.feed(44100, 2, payload);
        QCOMPARE(device.transport.blocks.load(), blocks);
        QCOMPARE(device.transport.odd.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLoopbackAudio)
#include "tst_loopbackaudio.moc"
