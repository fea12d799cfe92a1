// The sonabridge program against a private PulseAudio server: it ends on SIGTERM or
// SIGINT whenever the signal comes, taking its sink away, and it takes its device up
// again when the sound server restarts under it.

#include "tests/support/PulseServer.h"
#include "tests/support/Waits.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QString kSink = QStringLiteral("sona_bridge");

} // namespace

class TestSonabridge : public QObject
{
    Q_OBJECT

private:
    testsupport::PulseServer m_server;
    // The user's configuration folder, without a loopback key file of the developer's.
    QTemporaryDir m_config;

    bool sinkPublished() const
    {
        return m_server.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")}).contains(kSink);
    }

    // The program, once it says its device is published. Waits run the event loop: the
    // sound server's log is read there, and a server whose log pipe is full answers no one.
    std::unique_ptr<QProcess> startProgram(const QProcessEnvironment &environment)
    {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(qEnvironmentVariable("VELMORA_SONABRIDGE"), QStringList());
        QByteArray output;
        testsupport::runUntil([&] {
            output += program->readAll();
            return output.contains("device published") || program->state() == QProcess::NotRunning;
        });
        output += program->readAll();
        if (!output.contains("device published")) {
            qWarning() << "sonabridge did not publish its device:" << output;
            return nullptr;
        }
        return program;
    }

    static bool ended(QProcess &program)
    {
        return testsupport::runUntil([&program] { return program.state() == QProcess::NotRunning; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QVERIFY2(m_server.start(), qPrintable(m_server.output()));
    }

    // The signal comes right after the device is published, over and over; the last
    // row has it land after the program last looked for one, before it begins to wait.
    void endsOnSignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("beforeSleep");
        QTest::addColumn<int>("runs");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false << 20;
        QTest::newRow("SIGINT") << int(SIGINT) << false << 5;
        QTest::newRow("SIGTERM before the program waits") << int(SIGTERM) << true << 3;
    }

    void endsOnSignal()
    {
        QFETCH(int, signal);
        QFETCH(bool, beforeSleep);
        QFETCH(int, runs);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), m_server.address());
        if (beforeSleep) {
            environment.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("VELMORA_SIGNAL_SHIM"));
            // The preloaded library comes before the sanitizer's runtime.
            const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":verify_asan_link_order=0"));
        }
        for (int run = 0; run < runs; ++run) {
            const std::unique_ptr<QProcess> program = startProgram(environment);
            QVERIFY(program);
            QVERIFY(sinkPublished());
            QCOMPARE(::kill(pid_t(program->processId()), signal), 0);
            const bool done = ended(*program);
            if (!done) {
                program->kill();
                program->waitForFinished();
            }
            QVERIFY2(done, qPrintable(QStringLiteral("run %1 did not end").arg(run)));
            QCOMPARE(program->exitStatus(), QProcess::NormalExit);
            QCOMPARE(program->exitCode(), 0);
            QVERIFY(!sinkPublished());
        }
    }

    // The sound server restarts: the program says so, publishes its sink on the new
    // server and its records flow again.
    void outlivesServerRestart()
    {
        QUdpSocket records;
        QVERIFY(records.bind(QHostAddress::LocalHost, 32100));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), m_server.address());
        const std::unique_ptr<QProcess> program = startProgram(environment);
        QVERIFY(program);
        QVERIFY(records.waitForReadyRead(testsupport::kEventTimeoutMs));

        m_server.stop();
        QVERIFY2(m_server.start(), qPrintable(m_server.output()));
        while (records.hasPendingDatagrams())
            records.receiveDatagram();
        // Far more than one IO cycle held when the server went (four records).
        int received = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                while (records.hasPendingDatagrams())
                    received += records.receiveDatagram().data().size() == 531 ? 1 : 0;
                return received >= 100;
            }(),
            testsupport::kEventTimeoutMs);
        QVERIFY(sinkPublished());

        QCOMPARE(::kill(pid_t(program->processId()), SIGTERM), 0);
        QVERIFY(ended(*program));
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(!sinkPublished());
        const QString output = QString::fromUtf8(program->readAll());
        QVERIFY2(output.contains(QLatin1String("The monitor stream of \"sona_bridge\" failed")), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestSonabridge)
#include "tst_sonabridge.moc"
