// The meeting's signalling channel on the process's messenger: the twelve participant
// subjects become signals carrying the message as it came, and send(), logout() and the
// reconnection permission reach the messenger.

#include "client/connection/MeetingSignaling.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QtTest>

using corvane::client::MeetingSignaling;
using testsupport::RecordingMessenger;
using testsupport::SignalJournal;

// Passes messages in through the recording messenger and watches which signals MeetingSignaling
// raises, then checks in the other direction what its calls leave on the messenger. The channel is
// built without being given a messenger; it and the tests meet at the shared RecordingMessenger
// instance. That instance outlives the single tests, so it is reset before each of them. Incoming
// messages are checked twice, by signal name through the journal and by content through a
// recording slot.
class TestMeetingSignaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before every test function and every data row. The exact counts below,
    // such as one logout call, rely on a fresh record.
    void init() { RecordingMessenger::instance()->reset(); }

    void subjects_data()
    {
        QTest::addColumn<QString>("subject");
        // An empty name means that the subject must raise no signal at all.
        QTest::addColumn<QString>("signalName");

        QTest::newRow("connect") << "connect" << "userConnected";
        QTest::newRow("disconnect") << "disconnect" << "userDisconnected";
        QTest::newRow("active-display") << "active-display" << "presenterChanged";
        // Shares its signal with the row above, so twelve subjects lead to eleven signals. A
        // listener can still tell the two apart by the subject in the message.
        QTest::newRow("active-display-update") << "active-display-update" << "presenterChanged";
        QTest::newRow("active-display-response") << "active-display-response" << "presenterResponse";
        QTest::newRow("mute-screen") << "mute-screen" << "muteScreenChanged";
        QTest::newRow("mute-mic") << "mute-mic" << "muteMicChanged";
        QTest::newRow("screen-size") << "screen-size" << "screenSizeChanged";
        QTest::newRow("status-camera-ad") << "status-camera-ad" << "presenterCameraChanged";
        QTest::newRow("active-camera") << "active-camera" << "activeCameraChanged";
        QTest::newRow("set-teacher") << "set-teacher" << "setTeacherChanged";
        QTest::newRow("set-connection-status") << "set-connection-status" << "setConnectionStatusMessageReceived";
        // The session signalling's, and the subjects of other dispatchers.
        QTest::newRow("connected_to_velmora") << "connected_to_velmora" << "";
        QTest::newRow("negotiating") << "negotiating" << "";
        // Differs from "connect" only in its capital letter: subjects are matched by case.
        QTest::newRow("Connect") << "Connect" << "";
    }

    void subjects()
    {
        QFETCH(QString, subject);
        QFETCH(QString, signalName);

        MeetingSignaling signaling;
        SignalJournal journal(&signaling);
        QList<QJsonObject> carried;
        const auto record = [&carried](const QJsonObject &message) { carried.append(message); };
        // All eleven signals feed one list, so a message delivered twice or through a second
        // signal would show as an extra entry.
        for (auto signal : {&MeetingSignaling::userConnected, &MeetingSignaling::userDisconnected,
                            &MeetingSignaling::presenterChanged, &MeetingSignaling::presenterResponse,
                            &MeetingSignaling::muteScreenChanged, &MeetingSignaling::muteMicChanged,
                            &MeetingSignaling::screenSizeChanged, &MeetingSignaling::presenterCameraChanged,
                            &MeetingSignaling::activeCameraChanged, &MeetingSignaling::setTeacherChanged,
                            &MeetingSignaling::setConnectionStatusMessageReceived})
            connect(&signaling, signal, this, record);

        // Only the subject varies between rows. The other fields, nested object included, are
        // there to show that nothing is dropped or rewritten on the way.
        const QJsonObject message{{QStringLiteral("subject"), subject},
                                  {QStringLiteral("source"), QStringLiteral("c7")},
                                  {QStringLiteral("user"), QJsonObject{{QStringLiteral("uid"), QStringLiteral("c7")},
                                                                       {QStringLiteral("connection-status"), 2}}},
                                  {QStringLiteral("onoff"), true}};
        RecordingMessenger::instance()->receive(message);

        QCOMPARE(journal.names, signalName.isEmpty() ? QStringList() : QStringList{signalName});
        // The whole message, exactly as the messenger gave it.
        QCOMPARE(carried, signalName.isEmpty() ? QList<QJsonObject>() : QList<QJsonObject>{message});
        // Receiving a message must not cause an answer to be sent.
        QVERIFY(RecordingMessenger::instance()->sentValues().isEmpty());
    }

    void bothChannelsHearEveryMessage()
    {
        MeetingSignaling first;
        MeetingSignaling second;
        QStringList heard;
        connect(&first, &MeetingSignaling::muteMicChanged, this, [&heard] { heard.append(QStringLiteral("first")); });
        connect(&second, &MeetingSignaling::muteMicChanged, this,
                [&heard] { heard.append(QStringLiteral("second")); });
        // One message reaches both channels: neither takes it away from the other, and they hear
        // it in the order in which they were created.
        RecordingMessenger::instance()->receive(QJsonObject{{QStringLiteral("subject"), QStringLiteral("mute-mic")}});
        QCOMPARE(heard, QStringList({"first", "second"}));
    }

    void send_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("messenger takes it") << true;
        QTest::newRow("messenger refuses it") << false;
    }

    void send()
    {
        QFETCH(bool, accepted);

        RecordingMessenger *messenger = RecordingMessenger::instance();
        // Set before the call, because send() passes the messenger's own answer back to its
        // caller.
        messenger->setSendResult(accepted);
        MeetingSignaling signaling;
        const QJsonObject message{{QStringLiteral("subject"), QStringLiteral("mute-screen")},
                                  {QStringLiteral("to"), QStringLiteral("admin-receiver")},
                                  {QStringLiteral("mute"), true}};
        QCOMPARE(signaling.send(message), accepted);
        // Handed over once, as it is; nothing else follows a refusal.
        QCOMPARE(messenger->sentValues(), QList<QJsonValue>{QJsonValue(message)});

        // Also callable by name, as a slot.
        bool result = !accepted;
        // The result starts as the opposite of the expected answer, so a call that left it
        // untouched would fail the comparison.
        QVERIFY(QMetaObject::invokeMethod(&signaling, "send", Q_RETURN_ARG(bool, result),
                                          Q_ARG(QJsonObject, message)));
        QCOMPARE(result, accepted);
        // One value from the direct call and one from the call by name, whether or not the
        // messenger accepted them.
        QCOMPARE(messenger->sentValues().size(), 2);
    }

    void logoutAndReconnection()
    {
        RecordingMessenger *messenger = RecordingMessenger::instance();
        MeetingSignaling signaling;
        // Both values are used, so the recorded list shows that each call is passed on in order
        // and with its value unchanged.
        signaling.setReconnectEnabled(true);
        signaling.setReconnectEnabled(false);
        signaling.logout();
        QCOMPARE(messenger->reconnectEnabledCalls, QList<bool>({true, false}));
        QCOMPARE(messenger->logoutCalls, 1);
        // Neither logging out nor the reconnection permission may go out as a message.
        QVERIFY(messenger->sentValues().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMeetingSignaling)
#include "tst_meetingsignaling.moc"
