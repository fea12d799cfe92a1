#include "radov/src/AudioDriverClient.h"
#include "radov/src/Common.h"

#include "tests/support/MessageLog.h"
#include "tests/support/PulseRelay.h"
#include "tests/support/PulseServer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <thread>

using radov::AudioDriverClient;

// The put-backs of the program's end (main's once the event loop has ended, the forced
// end's, a second signal's) against a sound server that answers slowly or has stopped
// answering. A suite of its own: what an end learns lasts for the rest of its process.

namespace {

const QString kDriverSink = QStringLiteral("sona_bridge");
const QString kSpeaker = QStringLiteral("speaker_a");

} // namespace

class TestSoundOutputEnd : public QObject
{
    Q_OBJECT

private:
    testsupport::PulseServer m_server;
    // No loopback key file there: the built-in key.
    QTemporaryDir m_config;
    QTemporaryDir m_data;

    QString recordFile() const { return m_data.filePath(QStringLiteral("sound-output")); }
    QString defaultSink() const { return m_server.pactl({QStringLiteral("get-default-sink")}); }
    // The speaker the default output again and no record, once the test is over.
    auto asTheNextTestFindsIt()
    {
        return qScopeGuard([this] {
            m_server.pactl({QStringLiteral("set-default-sink"), kSpeaker});
            QFile::remove(recordFile());
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        QVERIFY(m_data.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        AudioDriverClient::setOutputRecord(recordFile());
        QVERIFY2(m_server.start({QStringLiteral("module-null-sink sink_name=%1 rate=44100").arg(kSpeaker),
                                 QStringLiteral("module-null-sink sink_name=%1 rate=44100 sink_properties="
                                                "\"velmora.device.uid='%2'\"")
                                     .arg(kDriverSink, radov::Common::AUDIO_DRIVER_DEVICE_UID)}),
                 qPrintable(m_server.output()));
        bool ok = false;
        m_server.pactl({QStringLiteral("set-default-sink"), kSpeaker}, &ok);
        QVERIFY(ok);
    }

    // The put-back that asks (main's; the watchdog's or a second signal's when none asks
    // before it; the start's check of a record) gets the output back from a sound server
    // that answers each request within the put-back's time for an answer, however slowly:
    // the connection's two answers (to the authentication, to the client's name) are each
    // given that time, as every request's after them. It logs what it did, once.
    void slowServerAnswersEachInTime_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<int>("limitMs");
        QTest::newRow("main's, 600 ms an answer") << false << 600 << 1000 << -1;
        // each answer within its second, with room for a loaded machine; the connection's
        // two well past it together
        QTest::newRow("main's, 700 ms an answer") << false << 700 << 1000 << -1;
        // four answers in all (two of the connection, the default output with the outputs,
        // the default set), 1.4 s: within the second signal's 1.8 s on a loaded machine too
        QTest::newRow("a second signal's, 350 ms an answer") << false << 350 << 600 << 1800;
        // two seconds an answer
        QTest::newRow("the start's check, 1200 ms an answer") << true << 1200 << 0 << 0;
    }

    void slowServerAnswersEachInTime()
    {
        QFETCH(bool, atStart);
        QFETCH(int, delayMs);
        QFETCH(int, answerMs);
        QFETCH(int, limitMs);
        const auto restore = asTheNextTestFindsIt();
        AudioDriverClient client;
        if (atStart) {
            // An earlier run's switch.
            QVERIFY(testsupport::writeFile(recordFile(), kSpeaker.toUtf8() + '\n'));
            bool ok = false;
            m_server.pactl({QStringLiteral("set-default-sink"), kDriverSink}, &ok);
            QVERIFY(ok);
        } else {
            QVERIFY(client.start());
            QCOMPARE(defaultSink(), kDriverSink);
        }
        testsupport::PulseRelay relay;
        QVERIFY(relay.start(m_server));
        QVERIFY(relay.setDelay(delayMs));
        if (!atStart) {
            AudioDriverClient::leavePutBackToTheEnd();
            client.stop();
        }

        testsupport::MessageLog log;
        log.start();
        QString said;
        if (atStart)
            AudioDriverClient::restoreRecordedOutput();
        else
            said = AudioDriverClient::putBackAtEnd(answerMs, limitMs);
        log.stop();
        const QString back = atStart ? QStringLiteral("Put back the sound output \"%1\" that a sharing not stopped in "
                                                      "order had left on the virtual device")
                                           .arg(kSpeaker)
                                     : QStringLiteral("The sound output \"%1\" is the default output again").arg(kSpeaker);
        QCOMPARE(atStart ? log.texts().value(0) : said, back);
        QCOMPARE(defaultSink(), kSpeaker);
        QVERIFY(!QFile::exists(recordFile()));
        QCOMPARE(log.texts(), QStringList{back});
        QVERIFY(relay.sync());
        QCOMPARE(relay.connections(), 1);
        relay.stop();
    }

    // A put-back with a limit of its own (a second signal's, which must be over before its
    // alarm ends the program) stops asking at the limit, though each answer comes within
    // its time, and says so before it returns: the output stays on the virtual device and
    // the record stays for the next start. Nothing more is asked after it either.
    void limitEndsTheAsking_data()
    {
        QTest::addColumn<bool>("atStart");
        // 400 ms an answer: the connection's two answers by 0.8 s, the next due at 1.2 s
        QTest::newRow("this run's switch") << false;
        QTest::newRow("an earlier run's record") << true;
    }

    void limitEndsTheAsking()
    {
        QFETCH(bool, atStart);
        const auto restore = asTheNextTestFindsIt();
        AudioDriverClient client;
        if (atStart) {
            // As an earlier run left it.
            bool ok = false;
            m_server.pactl({QStringLiteral("set-default-sink"), kDriverSink}, &ok);
            QVERIFY(ok);
            QVERIFY(testsupport::writeFile(recordFile(), kSpeaker.toUtf8() + '\n'));
        } else {
            QVERIFY(client.start());
            QCOMPARE(defaultSink(), kDriverSink);
        }
        testsupport::PulseRelay relay;
        QVERIFY(relay.start(m_server));
        QVERIFY(relay.setDelay(400));
        if (!atStart) {
            AudioDriverClient::leavePutBackToTheEnd();
            client.stop();
        }

        testsupport::MessageLog log;
        log.start();
        const QString said = AudioDriverClient::putBackAtEnd(600, 1000);
        log.stop();
        const QString why = QStringLiteral("the sound server's answers did not all come within the 1000 ms this end "
                                           "allows");
        QCOMPARE(said, atStart ? QStringLiteral("The sound output a sharing not stopped in order left on the virtual "
                                                "device is not checked: %1")
                                     .arg(why)
                               : QStringLiteral("The sound output \"%1\" is not put back: %2; the record is kept for "
                                                "the next start")
                                     .arg(kSpeaker, why));
        QCOMPARE(log.texts(), QStringList{said});
        QCOMPARE(defaultSink(), kDriverSink);
        QCOMPARE(testsupport::readFile(recordFile()), kSpeaker.toUtf8() + '\n');
        QVERIFY(relay.sync());
        QCOMPARE(relay.connections(), 1);
        QCOMPARE(relay.count(testsupport::PulseRelay::SetDefaultSink), 0);
        // Not taken for a silent server: a put-back without that limit still asks.
        QVERIFY(relay.setDelay(0));
        QVERIFY(!AudioDriverClient::putBackAtEnd().isEmpty());
        QCOMPARE(defaultSink(), kSpeaker);
        relay.stop();
    }

    // A put-back of the end that comes while main's still gets the sound server's answers,
    // however slowly (the watchdog's, a second signal's), waits for it, within its own limit
    // for that wait, and asks nothing after it: once it returns (the process would end
    // now), the output is back, or main's has found it gone, and main's has logged which.
    // The server takes longer for main's put-back than the later one would wait for a
    // single answer. A limit that runs out first ends the wait, with a line that says so:
    // the output is not back yet, and the later one has asked nothing either.
    void laterPutBackWaitsWhileAnswered_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("waitsItOut");
        QTest::newRow("a second signal, 150 ms an answer") << 150 << 600 << 1500 << false << true;
        QTest::newRow("the watchdog, 400 ms an answer") << 400 << 1000 << -1 << false << true;
        QTest::newRow("the watchdog, 600 ms an answer") << 600 << 1000 << -1 << false << true;
        QTest::newRow("the watchdog, 700 ms an answer") << 700 << 1000 << -1 << false << true;
        QTest::newRow("the watchdog, 150 ms an answer, the output gone") << 150 << 1000 << -1 << true << true;
        // main's needs four answers, 2.4 s: well past the limit on a loaded machine too
        QTest::newRow("a limit of 1000 ms, 600 ms an answer") << 600 << 1000 << 1000 << false << false;
    }

    void laterPutBackWaitsWhileAnswered()
    {
        QFETCH(int, delayMs);
        QFETCH(int, answerMs);
        QFETCH(int, limitMs);
        QFETCH(bool, gone);
        QFETCH(bool, waitsItOut);
        const auto restore = asTheNextTestFindsIt();
        const QString previous = gone ? QStringLiteral("speaker_gone") : kSpeaker;
        const int module =
            gone ? m_server.loadModule(QStringLiteral("module-null-sink sink_name=%1 rate=44100").arg(previous)) : -1;
        QVERIFY(!gone || module >= 0);
        bool ok = false;
        m_server.pactl({QStringLiteral("set-default-sink"), previous}, &ok);
        QVERIFY(ok);
        AudioDriverClient client;
        QVERIFY(client.start());
        QCOMPARE(defaultSink(), kDriverSink);
        if (gone) {
            m_server.pactl({QStringLiteral("unload-module"), QString::number(module)}, &ok);
            QVERIFY(ok);
        }
        testsupport::PulseRelay relay;
        QVERIFY(relay.start(m_server));
        QVERIFY(relay.setDelay(delayMs));
        AudioDriverClient::leavePutBackToTheEnd();
        client.stop();
        const QString mainsLine = (gone ? QStringLiteral("The sound output \"%1\" could not be put back (it is gone)")
                                        : QStringLiteral("The sound output \"%1\" is the default output again"))
                                      .arg(previous);

        testsupport::MessageLog log;
        log.start();
        QString mainsSaid;
        std::atomic<bool> mainsDone{false};
        std::thread mains([&] {
            mainsSaid = AudioDriverClient::putBackAtEnd();
            mainsDone = true;
        });
        const auto joinMains = qScopeGuard([&mains] {
            if (mains.joinable())
                mains.join();
        });
        // Or it asked nothing: an earlier row's end found the server silent.
        QTRY_VERIFY_WITH_TIMEOUT(relay.connections() == 1 || mainsDone.load(), testsupport::kEventTimeoutMs);
        // Its answers take several times delayMs from here.
        QElapsedTimer sinceConnected;
        sinceConnected.start();
        if (mainsDone.load())
            QFAIL(qPrintable(QStringLiteral("main's put-back had ended before the later one began: ") + mainsSaid));
        const qint64 laterBegan = sinceConnected.elapsed();
        const QString laterSaid = AudioDriverClient::putBackAtEnd(answerMs, limitMs);
        const qint64 laterEnded = sinceConnected.elapsed();
        const QStringList loggedThen = log.texts();
        const QString sinkThen = defaultSink();
        const bool recordThen = QFile::exists(recordFile());
        QVERIFY2(sinkThen == (gone || !waitsItOut ? kDriverSink : kSpeaker),
                 qPrintable(QStringLiteral("%1, the later put-back from %2 to %3 ms after main's connection: %4")
                                .arg(sinkThen)
                                .arg(laterBegan)
                                .arg(laterEnded)
                                .arg(laterSaid)));
        QCOMPARE(laterSaid,
                 waitsItOut ? QString()
                            : QStringLiteral("The sound output is not put back here: a put-back begun earlier still "
                                             "gets the sound server's answers, but has not ended within %1 ms; any "
                                             "record is kept for the next start")
                                  .arg(limitMs));
        QCOMPARE(recordThen, gone || !waitsItOut);
        QCOMPARE(loggedThen, waitsItOut ? QStringList{mainsLine} : QStringList{laterSaid});
        mains.join();
        log.stop();
        QCOMPARE(mainsSaid, mainsLine);
        QCOMPARE(log.texts(), waitsItOut ? QStringList{mainsLine} : (QStringList{laterSaid, mainsLine}));
        QVERIFY(relay.sync());
        QCOMPARE(relay.connections(), 1);
        relay.stop();
    }

    // The computer's sound is shared when the end begins, and the server stops answering:
    // the sharing's stop leaves the put-back to the end, whose first put-back waits for the
    // server once and says so; every later one of that end asks nothing at all, not even
    // for a connection. The output stays on the virtual device, the record for the next
    // start. A put-back that comes while the first still waits (a second signal's) waits
    // for its answer and asks nothing either.
    void silentServerAskedOnce()
    {
        AudioDriverClient client;
        QVERIFY(client.start());
        QCOMPARE(defaultSink(), kDriverSink);
        testsupport::PulseRelay relay;
        QVERIFY(relay.start(m_server));
        QVERIFY(relay.setSilent());

        AudioDriverClient::leavePutBackToTheEnd();
        client.stop();
        QVERIFY(relay.sync());
        QCOMPARE(relay.connections(), 0);
        // main's, once the event loop has ended; a second signal comes while it waits
        QString mainsSaid;
        std::thread mains([&mainsSaid] { mainsSaid = AudioDriverClient::putBackAtEnd(); });
        QTRY_COMPARE_WITH_TIMEOUT(relay.connections(), 1, testsupport::kEventTimeoutMs);
        const QString secondSaid = AudioDriverClient::putBackAtEnd(600);
        mains.join();
        // Waited out, or (on a slow machine) main's answer came within the 600 ms.
        QVERIFY2(secondSaid.isEmpty()
                     || secondSaid
                            == QStringLiteral("The sound output is not put back here: a put-back begun earlier has "
                                              "waited more than 600 ms for the sound server; any record is kept for "
                                              "the next start"),
                 qPrintable(secondSaid));
        QCOMPARE(mainsSaid,
                 QStringLiteral("The sound output \"%1\" is not put back: the sound server does not answer; the "
                                "record is kept for the next start")
                     .arg(kSpeaker));
        QVERIFY(relay.sync());
        QCOMPARE(relay.connections(), 1);
        // the forced end's, and a second signal's
        QCOMPARE(AudioDriverClient::putBackAtEnd(), QString());
        QCOMPARE(AudioDriverClient::putBackAtEnd(600), QString());
        QVERIFY(relay.sync());
        QCOMPARE(relay.connections(), 1);
        relay.stop();

        QCOMPARE(defaultSink(), kDriverSink);
        QCOMPARE(testsupport::readFile(recordFile()), kSpeaker.toUtf8() + '\n');
    }
};

QTEST_GUILESS_MAIN(TestSoundOutputEnd)
#include "tst_soundoutputend.moc"
