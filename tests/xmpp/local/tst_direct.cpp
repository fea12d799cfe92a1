// The direct link of a 10-character meeting id: the receiver at the address the id
// encodes, on port 8443. The receiver of these tests listens on 127.0.0.1:8443, which
// no other test program uses.

#include "tests/support/TestMain.h"
#include "tests/xmpp/local/LocalFixture.h"

#include <QJsonArray>
#include <QSslConfiguration>
#include <QEventLoop>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

using corvane::LocalClientMessenger;
using fixture::Rig;
using testsupport::WebSocketReceiver;

namespace {

const QString kLoopbackId = QStringLiteral("2130706433");
const QHostAddress kLoopback(QHostAddress::LocalHost);
constexpr quint16 kPort = 8443;

const QJsonObject kConnect{{QStringLiteral("subject"), QStringLiteral("connect")},
                           {QStringLiteral("to"), QStringLiteral("admin-receiver")},
                           {QStringLiteral("token"), QStringLiteral("user-token")}};

// The retry delay of these tests.
constexpr int kRetryDelay = 200;
// Long enough to show that nothing (more) happens: past the time limit of an attempt
// (of the program's own limit), with room for what would follow it.
constexpr int kQuietMs = LocalClientMessenger::m_timeout + 200;

// Starts a meeting with the loopback id and waits for the link.
bool connectToLoopback(Rig &rig)
{
    rig.messenger.setChannel(kLoopbackId);
    rig.messenger.initialize(QJsonObject());
    const bool up = rig.recorder.waitFor(QStringLiteral("connectedToWebSocket"));
    rig.recorder.names.clear();
    return up;
}

// Lets the event loop run for msec, to show that nothing (more) happens.
void quietFor(int msec)
{
    QTest::qWait(msec);
}

// Makes the test CA one of the authorities this process trusts, for one scope.
class TrustedTestCa
{
public:
    explicit TrustedTestCa(bool trust)
        : m_saved(QSslConfiguration::defaultConfiguration())
        , m_trust(trust)
    {
        if (!trust)
            return;
        QSslConfiguration configuration = m_saved;
        configuration.setCaCertificates(configuration.caCertificates() + testsupport::ProsodyServer::caCertificates());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    ~TrustedTestCa()
    {
        if (m_trust)
            QSslConfiguration::setDefaultConfiguration(m_saved);
    }

private:
    QSslConfiguration m_saved;
    bool m_trust;
};

// A receiver on a thread of its own, which answers while the client's thread is held.
class ThreadedReceiver
{
public:
    ThreadedReceiver()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    ~ThreadedReceiver()
    {
        run([this] { m_receiver.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    bool listen(const QHostAddress &address, quint16 port)
    {
        bool listening = false;
        run([&] {
            m_receiver = std::make_unique<WebSocketReceiver>();
            listening = m_receiver->listen(address, port);
        });
        return listening;
    }

    int handshakes()
    {
        int count = 0;
        run([&] { count = m_receiver->handshakes; });
        return count;
    }

private:
    void run(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context;
    std::unique_ptr<WebSocketReceiver> m_receiver;
};

} // namespace

class TestDirectLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture::clearPins(); }

    void attempt_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("flag");
        // What listens at 127.0.0.1:8443: a receiver, nothing, or a listener that never
        // answers.
        QTest::addColumn<QString>("listening");
        QTest::addColumn<QString>("expected");
        // How the attempt ends: "link" (up), "refused" (at once), "time limit" (the
        // attempt's), "not dialled" (decided inside initialize()).
        QTest::addColumn<QString>("ends");

        const QString up = QStringLiteral("connectedToWebSocket");
        const QString error = QStringLiteral("connectToLocalMeetingError");
        QTest::newRow("loopback id, flag off") << kLoopbackId << false << "receiver" << up << "link";
        QTest::newRow("loopback id, flag on") << kLoopbackId << true << "receiver" << up << "link";
        QTest::newRow("nothing listening, flag off") << kLoopbackId << false << "nothing" << error << "refused";
        QTest::newRow("nothing listening, flag on") << kLoopbackId << true << "nothing" << error << "refused";
        QTest::newRow("silent receiver, flag off") << kLoopbackId << false << "silent" << error << "time limit";
        QTest::newRow("silent receiver, flag on") << kLoopbackId << true << "silent" << error << "time limit";
        // Ids of no receiver address are refused before anything is dialled (0.0.0.0
        // would reach this machine's own port 8443).
        QTest::newRow("not a number") << QStringLiteral("ABCDEFGHIJ") << false << "receiver" << error << "not dialled";
        QTest::newRow("zero") << QStringLiteral("0000000000") << true << "receiver" << error << "not dialled";
        QTest::newRow("above 32 bits") << QStringLiteral("9999999999") << false << "receiver" << error << "not dialled";
        QTest::newRow("multicast") << QStringLiteral("3758096385") << false << "receiver" << error << "not dialled";
        QTest::newRow("reserved") << QStringLiteral("4026531841") << false << "receiver" << error << "not dialled";
        QTest::newRow("broadcast") << QStringLiteral("4294967295") << false << "receiver" << error << "not dialled";
        // Only digits make an address: these would otherwise dial 10.0.0.1.
        QTest::newRow("blank before the id") << QStringLiteral(" 167772161") << false << "receiver" << error
                                             << "not dialled";
        QTest::newRow("sign before the id") << QStringLiteral("+167772161") << false << "receiver" << error
                                            << "not dialled";
    }

    void attempt()
    {
        QFETCH(QString, channel);
        QFETCH(bool, flag);
        QFETCH(QString, listening);
        QFETCH(QString, expected);
        QFETCH(QString, ends);

        WebSocketReceiver receiver;
        testsupport::SilentListener silent;
        if (listening == QLatin1String("receiver"))
            QVERIFY(receiver.listen(kLoopback, kPort));
        else if (listening == QLatin1String("silent"))
            QVERIFY(silent.listen(kLoopback, kPort));
        testsupport::MessageLog log;
        log.start();
        Rig rig(flag);
        const bool timeLimit = ends == QLatin1String("time limit");
        if (timeLimit)
            rig.messenger.setAttemptTimeLimit(LocalClientMessenger::m_timeout);
        rig.messenger.setChannel(channel);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(rig.messenger.initialize(QJsonObject()));
        if (ends == QLatin1String("not dialled"))
            QCOMPARE(rig.recorder.names, QStringList{expected});
        QVERIFY(rig.recorder.waitFor(expected));
        // Only an unanswered attempt runs into its time limit.
        QCOMPARE(fixture::expiredAttempts(log), timeLimit ? 1 : 0);
        if (timeLimit)
            QVERIFY2(elapsed.elapsed() >= fixture::kUnansweredAttemptMs, qPrintable(QString::number(elapsed.elapsed())));
        quietFor(kQuietMs);
        QCOMPARE(rig.recorder.names, QStringList{expected});
        // Never an XMPP login for a 10-character id.
        QVERIFY(rig.messenger.made.isEmpty());

        if (expected == QLatin1String("connectedToWebSocket")) {
            QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Connected);
            QCOMPARE(rig.messenger.linkType(), LocalClientMessenger::WebSocket);
            QCOMPARE(rig.messenger.socketPeerAddress(), QStringLiteral("127.0.0.1"));
            QCOMPARE(receiver.handshakes, 1);
            QVERIFY(fixture::logged(log, QtDebugMsg,
                                    QStringLiteral("trying to connect to...  \"wss://127.0.0.1:8443\"")));
        } else {
            QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
            QCOMPARE(receiver.handshakes, 0);
            QCOMPARE(rig.messenger.socketPeerAddress(), QString());
            if (ends == QLatin1String("not dialled"))
                QVERIFY(fixture::logged(log, QtWarningMsg, QStringLiteral("resolves to no receiver address")));
        }
        // A failed attempt says at info level what ended it: the time limit or the link's
        // own end, with the step and how far the handshake got.
        if (ends == QLatin1String("refused") || timeLimit) {
            const QStringList info = log.texts(QtInfoMsg).filter(QStringLiteral("receiver 127.0.0.1, step LocalMeeting"));
            QVERIFY2(!info.isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
            if (timeLimit)
                QVERIFY2(!info.filter(QStringLiteral("Link attempt failed: the receiver stayed silent for the attempt's "
                                                     "time limit of 500 ms"))
                              .isEmpty(),
                         qPrintable(info.join(QLatin1Char('\n'))));
        }
        rig.messenger.logout();
    }

    // Busy past the time limit just after the attempt began (the start of a join on a
    // loaded machine), the client still reaches a receiver that answers: its own work
    // does not count against the limit, which is kept for a receiver that stays silent.
    void busyClientReachesReceiver()
    {
        WebSocketReceiver receiver;
        QVERIFY(receiver.listen(kLoopback, kPort));
        testsupport::MessageLog log;
        log.start();
        Rig rig(false);
        rig.messenger.setAttemptTimeLimit(LocalClientMessenger::m_timeout);
        rig.messenger.setChannel(kLoopbackId);
        QVERIFY(rig.messenger.initialize(QJsonObject()));
        // The client's own work, holding its thread while the receiver takes the connection.
        QThread::msleep(LocalClientMessenger::m_timeout * 3 / 2);
        QVERIFY(rig.recorder.waitFor(QStringLiteral("connectedToWebSocket")));
        QCOMPARE(rig.recorder.names, QStringList{QStringLiteral("connectedToWebSocket")});
        QCOMPARE(fixture::expiredAttempts(log), 0);
        QCOMPARE(receiver.handshakes, 1);
        rig.messenger.logout();
    }

    void clientHeldInHandshake_data()
    {
        // The steps of the handshake at which the client's thread is held past the time
        // limit (each step whose name contains the text), and how: busy, or running a
        // nested event loop (where timers are served and socket events wait); whether the
        // link is made. Held at two steps in a row, the client used to find its time limit
        // served before the receiver's answer that had long come.
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<bool>("linked");
        for (const char *step : {"TCP connected", "ClientHello written", "first byte read", "bytes written", "bytes read"})
            QTest::addRow("busy at %s", step) << QString::fromLatin1(step) << false << true;
        QTest::newRow("busy at every read") << "read" << false << true;
        QTest::newRow("busy at every step") << "" << false << true;
        // The receiver's next bytes are read inside that loop and never handed on: the
        // client is stuck, not slow, and the attempt still ends.
        QTest::newRow("stuck after the first byte read") << "first byte read" << true << false;
    }

    // The receiver answers at once, on a thread of its own, while the client's thread is
    // held at a step of the handshake for longer than the attempt's time limit: the time
    // went to the client, and the link is made.
    void clientHeldInHandshake()
    {
        QFETCH(QString, step);
        QFETCH(bool, nested);
        QFETCH(bool, linked);
        ThreadedReceiver receiver;
        QVERIFY(receiver.listen(kLoopback, kPort));
        testsupport::MessageLog log;
        log.start();
        Rig rig(false);
        rig.messenger.setAttemptTimeLimit(LocalClientMessenger::m_timeout);
        constexpr int kHeldMs = LocalClientMessenger::m_timeout * 3 / 2;
        int held = 0;
        rig.messenger.onHandshakeStep = [&](const QString &reached) {
            if (!reached.contains(step))
                return;
            ++held;
            if (!nested) {
                QThread::msleep(kHeldMs);
                return;
            }
            QEventLoop loop;
            QTimer::singleShot(kHeldMs, &loop, &QEventLoop::quit);
            loop.exec();
        };
        rig.messenger.setChannel(kLoopbackId);
        QVERIFY(rig.messenger.initialize(QJsonObject()));
        // The link, or the end of the attempt.
        QVERIFY(QTest::qWaitFor([&] { return !rig.recorder.names.isEmpty(); }, testsupport::kEventTimeoutMs));
        rig.messenger.onHandshakeStep = nullptr;
        QVERIFY(held > 0);
        QCOMPARE(rig.recorder.names,
                 QStringList{linked ? QStringLiteral("connectedToWebSocket") : QStringLiteral("connectToLocalMeetingError")});
        QCOMPARE(fixture::expiredAttempts(log), linked ? 0 : 1);
        QCOMPARE(receiver.handshakes(), 1);
        rig.messenger.logout();
    }

    void framesBothWays()
    {
        WebSocketReceiver receiver;
        QVERIFY(receiver.listen(kLoopback, kPort));
        Rig rig(false);
        QVERIFY(connectToLoopback(rig));
        QVERIFY(receiver.waitForHandshakes(1));

        // One binary frame per message: compact JSON, a string as its bytes, nothing
        // (and false) for other values.
        QVERIFY(rig.messenger.send(kConnect));
        QVERIFY(rig.messenger.send(QStringLiteral("abc")));
        QVERIFY(rig.messenger.send(QJsonArray{1, QStringLiteral("x")}));
        QVERIFY(!rig.messenger.send(42));
        QVERIFY(!rig.messenger.send(QJsonValue()));
        QVERIFY(rig.messenger.send(QStringLiteral("end")));
        QVERIFY(receiver.waitForFrames(6));
        QCOMPARE(receiver.frames,
                 QList<QByteArray>({R"({"subject":"connect","to":"admin-receiver","token":"user-token"})", "abc",
                                    R"([1,"x"])", QByteArray(), QByteArray(), "end"}));

        // Every binary frame arrives as an object; text frames are not listened to.
        QVERIFY(receiver.sendBinary(R"({"from":"admin-receiver","subject":"connected_to_velmora"})"));
        QVERIFY(receiver.sendText(QStringLiteral(R"({"subject":"text-frame"})")));
        QVERIFY(receiver.sendBinary("not json"));
        QVERIFY(receiver.sendBinary("[1,2]"));
        QVERIFY(receiver.sendBinary(R"({"subject":"last"})"));
        QVERIFY(rig.recorder.waitFor(QStringLiteral(R"(received:{"subject":"last"})")));
        QCOMPARE(rig.recorder.names,
                 QStringList({QStringLiteral(R"(received:{"from":"admin-receiver","subject":"connected_to_velmora"})"),
                              QStringLiteral("received:{}"), QStringLiteral("received:{}"),
                              QStringLiteral(R"(received:{"subject":"last"})")}));
        rig.messenger.logout();
    }

    void lostLink_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("permitted");
        // What waits at 127.0.0.1:8443 after the loss: the same receiver, nothing, a
        // silent listener, or a receiver with another certificate.
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("withdrawInDelay");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QStringList>("expected");

        const QStringList receiverGone{QStringLiteral(R"(received:{"subject":"receiver-disconnect"})"),
                                       QStringLiteral("disconnectedFromWebSocket")};
        const QString reconnecting = QStringLiteral("reconnectingFromWebSocket");
        const QString disconnected = QStringLiteral("disconnectedFromWebSocket");
        QTest::newRow("flag off") << false << true << "receiver" << false << kRetryDelay << receiverGone;
        QTest::newRow("reconnection not permitted") << true << false << "receiver" << false << kRetryDelay
                                                    << receiverGone;
        // A delay well apart from the attempt's time limit, to show that the retry waits
        // for the delay set.
        QTest::newRow("retried to port 8443 after the delay")
            << true << true << "receiver" << false << 1000
            << QStringList{reconnecting, QStringLiteral("connectedToWebSocket")};
        QTest::newRow("retry refused") << true << true << "nothing" << false << kRetryDelay
                                       << QStringList{reconnecting, disconnected};
        QTest::newRow("retry times out") << true << true << "silent" << false << kRetryDelay
                                         << QStringList{reconnecting, disconnected};
        QTest::newRow("retry times out after reconnection was withdrawn")
            << true << true << "silent" << true << kRetryDelay + 100 << QStringList{reconnecting, disconnected};
        QTest::newRow("retry meets a changed certificate")
            << true << true << "receiver-other" << false << kRetryDelay
            << QStringList{reconnecting, QStringLiteral("receiverCertificateRefused(127.0.0.1)"), disconnected};
    }

    void lostLink()
    {
        QFETCH(bool, flag);
        QFETCH(bool, permitted);
        QFETCH(QString, after);
        QFETCH(bool, withdrawInDelay);
        QFETCH(int, delayMs);
        QFETCH(QStringList, expected);

        auto receiver = std::make_unique<WebSocketReceiver>();
        QVERIFY(receiver->listen(kLoopback, kPort));
        Rig rig(flag);
        rig.messenger.setReconnectDelay(delayMs);
        rig.messenger.setReconnectEnabled(permitted);
        QVERIFY(connectToLoopback(rig));
        QVERIFY(receiver->waitForHandshakes(1));

        std::unique_ptr<WebSocketReceiver> replacement;
        testsupport::SilentListener silent;
        testsupport::MessageLog log;
        log.start();
        if (after != QLatin1String("receiver")) {
            receiver->stop();
            if (after == QLatin1String("silent")) {
                QVERIFY(silent.listen(kLoopback, kPort));
                fixture::expireAttemptsTo(silent, rig.messenger);
            } else if (after == QLatin1String("receiver-other")) {
                replacement = std::make_unique<WebSocketReceiver>(after);
                QVERIFY(replacement->listen(kLoopback, kPort));
            }
        } else {
            receiver->closeClients();
        }

        QVERIFY(rig.recorder.waitFor(expected.first()));
        QElapsedTimer sinceLoss;
        sinceLoss.start();
        if (withdrawInDelay)
            rig.messenger.setReconnectEnabled(false);
        QVERIFY(rig.recorder.waitFor(expected.last()));
        quietFor(kQuietMs);
        QCOMPARE(rig.recorder.names, expected);

        if (expected.last() == QLatin1String("connectedToWebSocket")) {
            // The retry went to the resolved address on port 8443, after the delay.
            QVERIFY2(sinceLoss.elapsed() >= delayMs - 100, qPrintable(QString::number(sinceLoss.elapsed())));
            QCOMPARE(receiver->handshakes, 2);
            QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Connected);
            // A later loss of the new link is retried once again.
            rig.messenger.setReconnectDelay(kRetryDelay);
            rig.recorder.names.clear();
            receiver->closeClients();
            QVERIFY(rig.recorder.waitFor(QStringLiteral("connectedToWebSocket")));
            QCOMPARE(rig.recorder.names, expected);
            QCOMPARE(receiver->handshakes, 3);
        } else {
            QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        }
        if (after == QLatin1String("silent"))
            QCOMPARE(silent.accepted, 1);
        if (replacement)
            QCOMPARE(replacement->frames, QList<QByteArray>());
        // The loss, and a link given up, say so at info level with the step they met.
        const QStringList info = log.texts(QtInfoMsg);
        QVERIFY2(!info.filter(QRegularExpression(QStringLiteral("^Link (closed|error)"))).filter(QStringLiteral(", step "))
                      .isEmpty(),
                 qPrintable(info.join(QLatin1Char('\n'))));
        QCOMPARE(info.filter(QStringLiteral("Link to the receiver ended for good")).isEmpty(),
                 expected.last() != QLatin1String("disconnectedFromWebSocket"));
        rig.messenger.logout();
    }

    void receiverEndsMeeting_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QStringList>("expected");
        const QString disconnect = QStringLiteral(R"(received:{"subject":"disconnect"})");
        QTest::newRow("flag on: quietly") << true << QStringList{disconnect};
        QTest::newRow("flag off: as a lost link")
            << false
            << QStringList{disconnect, QStringLiteral(R"(received:{"subject":"receiver-disconnect"})"),
                           QStringLiteral("disconnectedFromWebSocket")};
    }

    // The receiver says "disconnect" and closes the link.
    void receiverEndsMeeting()
    {
        QFETCH(bool, flag);
        QFETCH(QStringList, expected);

        WebSocketReceiver receiver;
        QVERIFY(receiver.listen(kLoopback, kPort));
        Rig rig(flag);
        rig.messenger.setReconnectEnabled(true);
        rig.messenger.setReconnectDelay(kRetryDelay);
        QVERIFY(connectToLoopback(rig));
        QVERIFY(receiver.waitForHandshakes(1));
        QVERIFY(receiver.sendBinary(R"({"subject":"disconnect"})"));
        QVERIFY(rig.recorder.waitFor(expected.first()));
        receiver.closeClients();
        // Past the retry delay and the time limit of an attempt it would start.
        quietFor(kRetryDelay + kQuietMs);
        QCOMPARE(rig.recorder.names, expected);
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        QCOMPARE(receiver.handshakes, 1);
        rig.messenger.logout();
    }

    void logoutStopsEverything_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("link up") << "link up";
        QTest::newRow("during the retry delay") << "retry delay";
        QTest::newRow("during an attempt") << "attempt";
    }

    void logoutStopsEverything()
    {
        QFETCH(QString, when);

        WebSocketReceiver receiver;
        testsupport::SilentListener silent;
        if (when == QLatin1String("attempt"))
            QVERIFY(silent.listen(kLoopback, kPort));
        else
            QVERIFY(receiver.listen(kLoopback, kPort));
        Rig rig(true);
        rig.messenger.setReconnectEnabled(true);
        rig.messenger.setReconnectDelay(kRetryDelay);

        if (when == QLatin1String("attempt")) {
            rig.messenger.setChannel(kLoopbackId);
            rig.messenger.initialize(QJsonObject());
            QTRY_COMPARE_WITH_TIMEOUT(silent.accepted, 1, testsupport::kEventTimeoutMs);
        } else {
            QVERIFY(connectToLoopback(rig));
            QVERIFY(receiver.waitForHandshakes(1));
            if (when == QLatin1String("retry delay")) {
                receiver.closeClients();
                QVERIFY(rig.recorder.waitFor(QStringLiteral("reconnectingFromWebSocket")));
                rig.recorder.names.clear();
            }
        }
        QVERIFY(rig.messenger.logout());
        QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
        QCOMPARE(rig.messenger.linkType(), LocalClientMessenger::None);
        // An attempt's time limit still running would end it now.
        rig.messenger.expireAttempt();
        // Past the retry delay and the time limit of an attempt it would start (or of the
        // one under way): no signal, no new attempt.
        quietFor(kRetryDelay + kQuietMs);
        QCOMPARE(rig.recorder.names, QStringList());
        QCOMPARE(silent.accepted, when == QLatin1String("attempt") ? 1 : 0);
        QCOMPARE(receiver.handshakes, when == QLatin1String("attempt") ? 0 : 1);
    }

    void pinning_data()
    {
        // Pinned before: the certificate whose fingerprint is stored for the address
        // ("" for none), then what the receiver presents.
        QTest::addColumn<QString>("pinnedAddress");
        QTest::addColumn<QString>("pinned");
        QTest::addColumn<QString>("presented");
        QTest::addColumn<bool>("trustTestCa");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("pinnedAfter");

        const QStringList up{QStringLiteral("connectedToWebSocket")};
        const QStringList refused{QStringLiteral("receiverCertificateRefused(127.0.0.1)"),
                                  QStringLiteral("connectToLocalMeetingError")};
        QTest::newRow("first use pins") << "127.0.0.1" << "" << "receiver" << false << up << "receiver";
        QTest::newRow("same certificate") << "127.0.0.1" << "receiver" << "receiver" << false << up << "receiver";
        QTest::newRow("changed certificate") << "127.0.0.1" << "receiver" << "receiver-other" << false << refused
                                             << "receiver";
        QTest::newRow("pin of another address") << "127.0.0.2" << "receiver-other" << "receiver" << false << up
                                                << "receiver";
        QTest::newRow("vouched for by a trusted authority")
            << "127.0.0.1" << "receiver" << "server" << true << up << "receiver";
        // Nothing is pinned for a certificate that a trusted authority vouches for.
        QTest::newRow("vouched for, nothing pinned before") << "127.0.0.2" << "receiver-other" << "server" << true
                                                            << up << "";
        QTest::newRow("signed by an authority not trusted")
            << "127.0.0.1" << "receiver" << "server" << false << refused << "receiver";
    }

    // Whatever a caller sends at any moment, nothing goes over a link whose certificate
    // was refused.
    void pinning()
    {
        QFETCH(QString, pinnedAddress);
        QFETCH(QString, pinned);
        QFETCH(QString, presented);
        QFETCH(bool, trustTestCa);
        QFETCH(QStringList, expected);
        QFETCH(QString, pinnedAfter);

        if (!pinned.isEmpty())
            fixture::pin(pinnedAddress, testsupport::certificateFingerprint(pinned));
        TrustedTestCa authority(trustTestCa);
        WebSocketReceiver receiver(presented);
        QVERIFY(receiver.listen(kLoopback, kPort));
        testsupport::MessageLog log;
        log.start();
        Rig rig(false);
        // Whether the authorities had answered when the link came up.
        bool answeredFirst = false;
        rig.recorder.hook = [&](const QString &name) {
            if (name == QLatin1String("connectedToWebSocket"))
                answeredFirst = log.contains(QStringLiteral("vouched for by a trusted authority"));
            rig.messenger.send(kConnect);
        };
        QSignalSpy refusals(&rig.messenger, &corvane::ClientMessenger::receiverCertificateRefused);
        rig.messenger.setChannel(kLoopbackId);
        rig.messenger.initialize(QJsonObject());
        QVERIFY(!rig.messenger.send(kConnect));
        QVERIFY(rig.recorder.waitFor(expected.last()));
        // A first link is taken at once; whether its certificate is pinned is settled
        // after (an authority's answer may take a while on a busy machine).
        const bool firstLink = pinned.isEmpty() || pinnedAddress != QLatin1String("127.0.0.1");
        if (firstLink) {
            QVERIFY(QTest::qWaitFor([&] { return log.contains(QStringLiteral("First link to the receiver at")); },
                                    testsupport::kEventTimeoutMs));
            // The link did not wait for them.
            QVERIFY(!answeredFirst);
        }
        quietFor(500);
        QCOMPARE(rig.recorder.names, expected);
        QCOMPARE(fixture::pinnedAt(QStringLiteral("127.0.0.1")),
                 pinnedAfter.isEmpty() ? QString() : testsupport::certificateFingerprint(pinnedAfter));

        if (expected == QStringList{QStringLiteral("connectedToWebSocket")}) {
            // The one "connect" sent once the link was up.
            QVERIFY(receiver.waitForFrames(1));
            QCOMPARE(receiver.frames.size(), 1);
        } else {
            QCOMPARE(receiver.frames, QList<QByteArray>());
            QCOMPARE(rig.messenger.connectionStep(), LocalClientMessenger::Idle);
            // Reported with both fingerprints, for the user to compare.
            QCOMPARE(refusals.count(), 1);
            QCOMPARE(refusals.at(0), (QVariantList{QStringLiteral("127.0.0.1"), testsupport::certificateFingerprint(pinned),
                                                  testsupport::certificateFingerprint(presented)}));
            QVERIFY(fixture::logged(
                log, QtWarningMsg,
                QStringLiteral("The receiver at \"127.0.0.1\" presented a changed certificate: link refused. Pinned "
                               "SHA-256 \"%1\" presented SHA-256 \"%2\"")
                    .arg(testsupport::certificateFingerprint(pinned), testsupport::certificateFingerprint(presented))));
        }
        rig.messenger.logout();
    }

    void userTrustsChangedCertificate_data()
    {
        // The fingerprint the user trusts, as the refusal reported it or otherwise; whether
        // it replaces the pin, and whether the next link is then taken.
        QTest::addColumn<QString>("trusted");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("taken");
        const QString presented = testsupport::certificateFingerprint(QStringLiteral("receiver-other"));
        QTest::newRow("the presented one") << presented << true << true;
        QTest::newRow("the presented one in capitals") << presented.toUpper() << true << true;
        QTest::newRow("another certificate's") << testsupport::certificateFingerprint(QStringLiteral("server")) << true
                                                << false;
        QTest::newRow("not hex") << QString(64, QLatin1Char('z')) << false << false;
        QTest::newRow("too short") << presented.left(62) << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }

    // A refused certificate is taken on the next link once the user pinned it; only a
    // SHA-256 fingerprint replaces the pin.
    void userTrustsChangedCertificate()
    {
        QFETCH(QString, trusted);
        QFETCH(bool, pinned);
        QFETCH(bool, taken);
        const QString before = testsupport::certificateFingerprint(QStringLiteral("receiver"));
        fixture::pin(QStringLiteral("127.0.0.1"), before);
        WebSocketReceiver receiver(QStringLiteral("receiver-other"));
        QVERIFY(receiver.listen(kLoopback, kPort));
        Rig rig(false);
        const QStringList refused{QStringLiteral("receiverCertificateRefused(127.0.0.1)"),
                                  QStringLiteral("connectToLocalMeetingError")};
        rig.messenger.setChannel(kLoopbackId);
        rig.messenger.initialize(QJsonObject());
        QVERIFY(rig.recorder.waitFor(refused.last()));
        QCOMPARE(rig.recorder.names, refused);
        rig.recorder.names.clear();

        rig.messenger.pinReceiverCertificate(QStringLiteral("127.0.0.1"), trusted);
        QCOMPARE(fixture::pinnedAt(QStringLiteral("127.0.0.1")), pinned ? trusted.toLower() : before);
        rig.messenger.initialize(QJsonObject());
        const QStringList expected = taken ? QStringList{QStringLiteral("connectedToWebSocket")} : refused;
        QVERIFY(rig.recorder.waitFor(expected.last()));
        QCOMPARE(rig.recorder.names, expected);
        QVERIFY(rig.messenger.send(kConnect) == taken);
        if (taken)
            QVERIFY(receiver.waitForFrames(1));
        else
            QCOMPARE(receiver.frames, QList<QByteArray>());
        rig.messenger.logout();
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    return fixture::runTests<TestDirectLink>(argc, argv, "Direct link");
}

#include "tst_direct.moc"
