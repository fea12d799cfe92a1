// The meeting's signalling channel over the real local messenger and a room receiver
// on the LAN: a frame the receiver sends raises the meeting signal, and send() reaches
// the receiver as one binary frame of compact JSON. The receiver listens at
// 127.0.0.5:8443, the address the meeting id 2130706437 stands for; no other test
// program uses it.

#include "client/connection/MeetingSignaling.h"
#include "tests/support/TestMain.h"
#include "tests/support/websocket/WebSocketReceiver.h"
#include "xmpp/common/ClientMessenger.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using corvane::ClientMessenger;
using corvane::client::MeetingSignaling;

namespace {

const QString kMeetingId = QStringLiteral("2130706437");
const QHostAddress kReceiverAddress(QStringLiteral("127.0.0.5"));
constexpr quint16 kReceiverPort = 8443;
// Only a limit against a hang: what is awaited surely comes.
constexpr int kWaitMs = 30000;

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestMeetingSignalingLocal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overTheLocalLink()
    {
        testsupport::WebSocketReceiver receiver;
        QVERIFY(receiver.listen(kReceiverAddress, kReceiverPort));

        MeetingSignaling signaling;
        // A loaded machine may take longer than the 500 ms a receiver is given.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(kWaitMs);
        ClientMessenger *messenger = ClientMessenger::instance();
        QSignalSpy up(messenger, &ClientMessenger::connectedToWebSocket);
        messenger->setChannel(kMeetingId);
        messenger->initialize(QJsonObject());
        QVERIFY(up.wait(kWaitMs));

        // From the receiver to the meeting signal, as it was sent.
        QSignalSpy presenter(&signaling, &MeetingSignaling::presenterChanged);
        const QJsonObject incoming{{QStringLiteral("subject"), QStringLiteral("active-display-update")},
                                   {QStringLiteral("source"), QStringLiteral("admin-receiver")},
                                   {QStringLiteral("uid"), QStringLiteral("c3")},
                                   {QStringLiteral("name"), QStringLiteral("Zoë")},
                                   {QStringLiteral("activeDisplay"), true}};
        QVERIFY(receiver.sendBinary(compact(incoming)));
        QVERIFY(presenter.wait(kWaitMs));
        QCOMPARE(presenter.count(), 1);
        QCOMPARE(presenter.at(0).at(0).toJsonObject(), incoming);

        // From the channel to the receiver: one binary frame of compact JSON.
        const QJsonObject outgoing{{QStringLiteral("subject"), QStringLiteral("mute-screen")},
                                   {QStringLiteral("to"), QStringLiteral("admin-receiver")},
                                   {QStringLiteral("name"), QStringLiteral("Zoë")},
                                   {QStringLiteral("mute"), true}};
        QVERIFY(signaling.send(outgoing));
        QVERIFY(receiver.waitForFrames(1, kWaitMs));
        QCOMPARE(receiver.frames, QList<QByteArray>{compact(outgoing)});

        signaling.logout();
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Fresh preferences: the receiver's certificate is pinned on first use.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("meeting-signalling-local"));
    TestMeetingSignalingLocal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_meetingsignaling_local.moc"
