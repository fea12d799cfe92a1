// The bridge between the calls' signalling interface and the meeting's JSON signalling:
// what each call operation sends, and which received messages reach the calls.

#include "client/sessions/RADOVSignalingImp.h"
#include "client/sessions/WebRTCSignaling.h"
#include "tests/support/MessageLog.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QJsonArray>
#include <QThread>

#include <memory>
#include <QtTest>

using corvane::RADOVSignalingImp;
using corvane::WebRTCSignaling;
using testsupport::RecordingMessenger;

namespace {

// The pair the bridges under test are built for: a message from kRemote to kLocal is one such a
// bridge accepts, and the reverse direction is its own traffic.
const QString kLocal = QStringLiteral("local-uid");
const QString kRemote = QStringLiteral("remote-uid");
// The braced ids here and the bare texts below must name the same UUIDs: calls are made with the
// former, while messages and journals are compared against the latter.
const QUuid kCall(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
const QUuid kFile(QStringLiteral("{7c9e6679-7425-40de-944b-e07fc1f90ae7}"));
const QString kCallText = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
const QString kFileText = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");

// The four address keys of a message from `from` to `to`.
QJsonObject addressed(QJsonObject message, const QString &from, const QString &to)
{
    // The object is a copy, so the caller's message stays as it was. Inserting replaces a key that
    // is already there, so addressing an object twice leaves only the last pair of addresses.
    message.insert(QStringLiteral("source"), from);
    message.insert(QStringLiteral("from"), from);
    message.insert(QStringLiteral("dest"), to);
    message.insert(QStringLiteral("to"), to);
    return message;
}

// Writes every received signal of an implementation as one line of text.
QStringList *journalOf(RADOVSignalingImp *imp, QStringList *journal)
{
    // Bare and lower-case whatever form the id arrived in, so journals compare directly with
    // kCallText. A null id becomes all zeros with its hyphens rather than an empty text.
    const auto id = [](const QUuid &uuid) { return uuid.toString(QUuid::WithoutBraces); };
    // The implementation is also the context object, so these connections end with it. The lambdas
    // hold only a pointer to the journal, so the list has to exist whenever a signal may arrive.
    QObject::connect(imp, &RADOVSignalingImp::iceReceived, imp,
                     [=](const QUuid &call, int label, const QString &mid, const QString &candidate) {
                         // The mid and the candidate go in last and through one arg() call, so a
                         // "%" in either is not taken for a placeholder. Label 2, mid "audio" and
                         // candidate "c" give "ice <call id> 2 audio c".
                         journal->append(QStringLiteral("ice %1 %2 %3 %4").arg(id(call)).arg(label).arg(mid, candidate));
                     });
    QObject::connect(imp, &RADOVSignalingImp::sdpReceived, imp,
                     [=](const QUuid &call, const QString &type, const QString &sdp) {
                         journal->append(QStringLiteral("sdp %1 %2 %3").arg(id(call), type, sdp));
                     });
    QObject::connect(imp, &RADOVSignalingImp::callUpReceived, imp,
                     [=](const QUuid &call) { journal->append(QStringLiteral("call-up ") + id(call)); });
    QObject::connect(imp, &RADOVSignalingImp::hangUpReceived, imp,
                     [=](const QUuid &call) { journal->append(QStringLiteral("hang-up ") + id(call)); });
    QObject::connect(imp, &RADOVSignalingImp::acceptCallReceived, imp,
                     [=](const QUuid &call) { journal->append(QStringLiteral("accept-call ") + id(call)); });
    QObject::connect(imp, &RADOVSignalingImp::trackUuidReceived, imp,
                     [=](const QUuid &call, const QString &track, const QString &uuid, const QString &stream) {
                         journal->append(QStringLiteral("track %1 %2 %3 %4").arg(id(call), track, uuid, stream));
                     });
    // Builds one slot per file signal. The name is kept as a bare pointer until the signal fires,
    // which holds because the callers pass string literals.
    const auto file = [=](const char *name) {
        return [=](const QUuid &call, const QUuid &fileId) {
            journal->append(QStringLiteral("%1 %2 %3").arg(QLatin1String(name), id(call), id(fileId)));
        };
    };
    QObject::connect(imp, &RADOVSignalingImp::sendFileReceived, imp, file("send-file"));
    QObject::connect(imp, &RADOVSignalingImp::acceptFileReceived, imp, file("accept-file"));
    QObject::connect(imp, &RADOVSignalingImp::rejectFileReceived, imp, file("reject-file"));
    QObject::connect(imp, &RADOVSignalingImp::cancelSendFileReceived, imp, file("cancel-send-file"));
    QObject::connect(imp, &RADOVSignalingImp::cancelReceiveFileReceived, imp, file("cancel-receive-file"));
    return journal;
}

// Names each outgoing call as a value, so that a data row can carry it and invoke() can turn it
// back into the call.
enum Operation { Ice, Sdp, CallUp, HangUp, AcceptCall, TrackUuid, SendFile, AcceptFile, RejectFile,
                 CancelSendFile, CancelReceiveFile, SendMessage };

// Runs one operation with fixed arguments, which the rows of outgoing_data() repeat in their
// expected messages; changing one here means changing the row as well. The payload is used by
// SendMessage alone.
void invoke(RADOVSignalingImp *imp, Operation operation, const QJsonObject &payload)
{
    switch (operation) {
    // The index 0 and the mid "0" are different arguments: the expected message carries the first
    // as the number "label" and the second as the string "id".
    case Ice: imp->ice(kCall, 0, QStringLiteral("0"), QStringLiteral("candidate:1 1 udp 2122 127.0.0.1 5000 typ host")); break;
    case Sdp: imp->sdp(kCall, QStringLiteral("offer"), QStringLiteral("v=0\r\n")); break;
    case CallUp: imp->callUp(kCall); break;
    case HangUp: imp->hangUp(kCall); break;
    case AcceptCall: imp->acceptCall(kCall); break;
    case TrackUuid: imp->trackUuid(kCall, QStringLiteral("track-1"), QStringLiteral("screenAD"), QStringLiteral("stream-1")); break;
    case SendFile: imp->sendFile(kCall, kFile); break;
    case AcceptFile: imp->acceptFile(kCall, kFile); break;
    case RejectFile: imp->rejectFile(kCall, kFile); break;
    case CancelSendFile: imp->cancelSendFile(kCall, kFile); break;
    case CancelReceiveFile: imp->cancelReceiveFile(kCall, kFile); break;
    case SendMessage: imp->sendMessage(payload); break;
    }
}

} // namespace

// Needed for Operation to travel through addColumn and QFETCH, which store values by metatype. The
// macro specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Operation)

class TestWebRTCSignaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The messenger is a single instance shared by all cases, and they count from an empty record,
    // such as exactly one message sent. Qt Test runs this before every test function and again for
    // every data row.
    void init() { RecordingMessenger::instance()->reset(); }

    // Each row pairs an operation with the message it should produce. The expected object is
    // written without addresses, since outgoing() adds the same pair to all of them.
    void outgoing_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QJsonObject>("payload");
        QTest::addColumn<QJsonObject>("expected");

        // The shape shared by operations that carry nothing but the call id.
        const auto call = [](const char *subject) {
            return QJsonObject{{"subject", subject}, {"callId", kCallText}};
        };
        const auto file = [](const char *subject) {
            return QJsonObject{{"subject", subject}, {"callId", kCallText}, {"fileId", kFileText}};
        };
        // "label" is a number, 0 included; ids are bare.
        QTest::newRow("ice") << Ice << QJsonObject()
                             << QJsonObject{{"subject", "negotiating"}, {"callId", kCallText}, {"id", "0"}, {"label", 0},
                                            {"candidate", "candidate:1 1 udp 2122 127.0.0.1 5000 typ host"},
                                            {"type", "candidate"}};
        QTest::newRow("sdp") << Sdp << QJsonObject()
                             << QJsonObject{{"subject", "negotiating"}, {"callId", kCallText}, {"sdp", "v=0\r\n"},
                                            {"type", "offer"}};
        QTest::newRow("call-up") << CallUp << QJsonObject() << call("call-up");
        QTest::newRow("hang-up") << HangUp << QJsonObject() << call("hang-up");
        QTest::newRow("accept-call") << AcceptCall << QJsonObject() << call("accept-call");
        QTest::newRow("track-uuid") << TrackUuid << QJsonObject()
                                    << QJsonObject{{"subject", "track-uuid"}, {"callId", kCallText}, {"trackId", "track-1"},
                                                   {"uuid", "screenAD"}, {"mediaStreamId", "stream-1"}};
        QTest::newRow("send-file") << SendFile << QJsonObject() << file("send-file");
        QTest::newRow("accept-file") << AcceptFile << QJsonObject() << file("accept-file");
        QTest::newRow("reject-file") << RejectFile << QJsonObject() << file("reject-file");
        QTest::newRow("cancel-send-file") << CancelSendFile << QJsonObject() << file("cancel-send-file");
        QTest::newRow("cancel-receive-file") << CancelReceiveFile << QJsonObject() << file("cancel-receive-file");
        // The object as it is, the addresses overwritten.
        const QJsonObject custom{{"subject", "custom"}, {"value", 3}};
        // The payload starts out addressed from "someone" to "else", while the expected object
        // gets the bridge's own pair in outgoing(). The row passes only if all four keys were
        // replaced and "subject" and the value 3 came through untouched.
        QTest::newRow("message") << SendMessage << addressed(custom, "someone", "else") << custom;
    }

    void outgoing()
    {
        QFETCH(Operation, operation);
        QFETCH(QJsonObject, payload);
        QFETCH(QJsonObject, expected);

        // Bridge and implementation live on the test's thread here, so the message must be
        // recorded by the time invoke() returns; no events are processed in between.
        WebRTCSignaling bridge(kLocal, kRemote);
        invoke(bridge.radovSignaling().data(), operation, payload);

        // Sent at once, with the pair's addresses.
        const QList<QJsonObject> sent = RecordingMessenger::instance()->sent();
        // A failed comparison leaves the function, so first() below is never reached with an empty
        // list. The count also catches an operation that sends twice.
        QCOMPARE(sent.size(), 1);
        // Whole objects are compared, so a surplus key fails the row just as a missing or wrong
        // one does.
        QCOMPARE(sent.first(), addressed(expected, kLocal, kRemote));
    }

    // Each row gives a message, the journal lines it should cause and a fragment of each warning
    // expected. Both lists can be empty, which means the message is dropped silently.
    void incoming_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QStringList>("warnings");

        const auto fromPeer = [](const QJsonObject &message) { return addressed(message, kRemote, kLocal); };
        // Takes a QJsonValue so that rows can pass labels of the wrong kind. Undefined stands for
        // leaving the key out altogether.
        const auto ice = [](const QJsonValue &label) {
            QJsonObject message{{"subject", "negotiating"}, {"type", "candidate"}, {"callId", kCallText},
                                {"id", "audio"}, {"candidate", "c"}};
            if (!label.isUndefined())
                message.insert("label", label);
            return message;
        };
        const QString notMine = QStringLiteral("The message is not for me");

        QTest::newRow("candidate") << fromPeer(ice(2)) << QStringList{"ice " + kCallText + " 2 audio c"} << QStringList();
        QTest::newRow("candidate, label 0") << fromPeer(ice(0)) << QStringList{"ice " + kCallText + " 0 audio c"}
                                            << QStringList();
        // A label that is not a whole number in int range is read as 0, and the candidate is still
        // delivered without a warning. The string "1" is not converted to 1, 1.5 is not cut to 1,
        // and 1e20 is not clamped.
        QTest::newRow("candidate, label a string") << fromPeer(ice("1")) << QStringList{"ice " + kCallText + " 0 audio c"}
                                                   << QStringList();
        QTest::newRow("candidate, label a fraction") << fromPeer(ice(1.5))
                                                     << QStringList{"ice " + kCallText + " 0 audio c"} << QStringList();
        QTest::newRow("candidate, label out of range")
            << fromPeer(ice(1e20)) << QStringList{"ice " + kCallText + " 0 audio c"} << QStringList();
        QTest::newRow("candidate, no label") << fromPeer(ice(QJsonValue::Undefined))
                                             << QStringList{"ice " + kCallText + " 0 audio c"} << QStringList();
        QTest::newRow("offer") << fromPeer({{"subject", "negotiating"}, {"type", "offer"}, {"callId", kCallText}, {"sdp", "v=0"}})
                               << QStringList{"sdp " + kCallText + " offer v=0"} << QStringList();
        QTest::newRow("answer") << fromPeer({{"subject", "negotiating"}, {"type", "answer"}, {"callId", kCallText}, {"sdp", "v=0"}})
                                << QStringList{"sdp " + kCallText + " answer v=0"} << QStringList();
        // The addresses are right but the type is none of candidate, offer and answer, so the
        // message raises no signal and is reported as a warning instead.
        QTest::newRow("pranswer") << fromPeer({{"subject", "negotiating"}, {"type", "pranswer"}, {"callId", kCallText}, {"sdp", "v=0"}})
                                  << QStringList() << QStringList{"Negotiation not implemented:"};
        // Both ends have to match. The rows from here break them in turn: the two swapped, a
        // foreign sender with our own address as destination, the right sender with a foreign
        // destination, and no address keys at all.
        QTest::newRow("echo of our own") << addressed(ice(0), kLocal, kRemote) << QStringList() << QStringList{notMine};
        QTest::newRow("from another participant") << addressed(ice(0), "third", kLocal) << QStringList()
                                                  << QStringList{notMine};
        QTest::newRow("to another participant") << addressed(ice(0), kRemote, "third") << QStringList()
                                                << QStringList{notMine};
        QTest::newRow("no addresses") << ice(0) << QStringList() << QStringList{notMine};
        QTest::newRow("call-up") << fromPeer({{"subject", "call-up"}, {"callId", kCallText}})
                                 << QStringList{"call-up " + kCallText} << QStringList();
        // Ids are parsed, not compared as text: the braced and the upper-case forms both reach the
        // journal as the same bare, lower-case id.
        QTest::newRow("call-up, braced id") << fromPeer({{"subject", "call-up"}, {"callId", "{" + kCallText + "}"}})
                                            << QStringList{"call-up " + kCallText} << QStringList();
        QTest::newRow("call-up, upper-case id") << fromPeer({{"subject", "call-up"}, {"callId", kCallText.toUpper()}})
                                                << QStringList{"call-up " + kCallText} << QStringList();
        // Text that does not parse as a UUID gives the null id, and the signal is still raised
        // with it, without a warning. The number 12 in the next row ends the same way.
        QTest::newRow("call-up, id not a uuid") << fromPeer({{"subject", "call-up"}, {"callId", "call-1"}})
                                                << QStringList{"call-up " + QUuid().toString(QUuid::WithoutBraces)}
                                                << QStringList();
        QTest::newRow("call-up, id a number") << fromPeer({{"subject", "call-up"}, {"callId", 12}})
                                              << QStringList{"call-up " + QUuid().toString(QUuid::WithoutBraces)}
                                              << QStringList();
        // The address check is not special to negotiation: call-up, and track-uuid further down,
        // are refused with the same warning when the ends are swapped.
        QTest::newRow("call-up, swapped") << addressed({{"subject", "call-up"}, {"callId", kCallText}}, kLocal, kRemote)
                                          << QStringList() << QStringList{notMine};
        QTest::newRow("hang-up") << fromPeer({{"subject", "hang-up"}, {"callId", kCallText}})
                                 << QStringList{"hang-up " + kCallText} << QStringList();
        QTest::newRow("accept-call") << fromPeer({{"subject", "accept-call"}, {"callId", kCallText}})
                                     << QStringList{"accept-call " + kCallText} << QStringList();
        QTest::newRow("track-uuid") << fromPeer({{"subject", "track-uuid"}, {"callId", kCallText}, {"trackId", "t1"},
                                                 {"uuid", "camera"}, {"mediaStreamId", "s1"}})
                                    << QStringList{"track " + kCallText + " t1 camera s1"} << QStringList();
        QTest::newRow("track-uuid, swapped") << addressed({{"subject", "track-uuid"}, {"callId", kCallText}}, kLocal, kRemote)
                                             << QStringList() << QStringList{notMine};
        // File messages are handed on whoever they are for: the call checks its id.
        const auto file = [](const char *subject) {
            // Neither "third" nor "fourth" belongs to the bridge's pair, so delivery here shows
            // that no address check is made. The file id is sent in braces and expected bare, as
            // for call ids.
            return addressed({{"subject", subject}, {"callId", kCallText}, {"fileId", "{" + kFileText + "}"}}, "third",
                             "fourth");
        };
        for (const char *subject : {"send-file", "accept-file", "reject-file", "cancel-send-file", "cancel-receive-file"})
            QTest::newRow(subject) << file(subject)
                                   << QStringList{QStringLiteral("%1 %2 %3").arg(QLatin1String(subject), kCallText, kFileText)}
                                   << QStringList();
        // Subjects are matched with case: "Call-Up" is not "call-up". Although correctly
        // addressed, the message causes neither a signal nor a warning.
        QTest::newRow("unregistered subject") << fromPeer({{"subject", "Call-Up"}, {"callId", kCallText}})
                                              << QStringList() << QStringList();
    }

    // Feeds one message to a fresh bridge and checks everything it may cause: signals,
    // media-stream labels, warnings and replies.
    void incoming()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QStringList, journal);
        QFETCH(QStringList, warnings);

        WebRTCSignaling bridge(kLocal, kRemote);
        QStringList seen;
        // Connected before the message is received, because a signal raised earlier would be lost
        // to the journal.
        journalOf(bridge.radovSignaling().data(), &seen);
        QSignalSpy labels(&bridge, &WebRTCSignaling::mediaStreamLabel);

        testsupport::MessageLog log;
        // Only the receive call is logged, so a warning from building the bridge or from the
        // checks cannot alter the count.
        log.start();
        RecordingMessenger::instance()->receive(message);
        log.stop();

        QCOMPARE(seen, journal);
        // No row uses the media-stream subject, so none may leak out through that signal;
        // mediaStreamLabel() covers the subject itself.
        QCOMPARE(labels.count(), 0);
        const QStringList logged = log.warnings();
        // Comparing the sizes first keeps at(i) in range in the loop, and makes an unexpected
        // extra warning fail the row.
        QCOMPARE(logged.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i) {
            // Each begins with the handler's signature.
            QVERIFY2(logged.at(i).contains(QLatin1String("corvane::WebRTCSignaling::")), qPrintable(logged.at(i)));
            QVERIFY2(logged.at(i).contains(warnings.at(i)), qPrintable(logged.at(i)));
        }
        // Nothing is answered.
        QVERIFY(RecordingMessenger::instance()->sentValues().isEmpty());
    }

    // Every bridge hands on a media-stream label whoever it is addressed to.
    void mediaStreamLabel()
    {
        // Two bridges with the same local end and different remotes, both listening to the one
        // messenger.
        WebRTCSignaling first(kLocal, kRemote);
        WebRTCSignaling second(kLocal, QStringLiteral("third"));
        QSignalSpy firstLabels(&first, &WebRTCSignaling::mediaStreamLabel);
        QSignalSpy secondLabels(&second, &WebRTCSignaling::mediaStreamLabel);

        // Addressed from "x" to "y", which matches neither bridge at either end.
        const QJsonObject message = addressed({{"subject", "mediastream-label"}, {"screenLabel", "s"}}, "x", "y");
        RecordingMessenger::instance()->receive(message);

        QCOMPARE(firstLabels.count(), 1);
        // The first argument of the first emission is the whole message, addresses included, not
        // just the label taken out of it.
        QCOMPARE(firstLabels.first().first().toJsonObject(), message);
        QCOMPARE(secondLabels.count(), 1);
    }

    // Two pairs: negotiation reaches only the pair it is for, file offers reach both.
    void twoPairs()
    {
        WebRTCSignaling first(kLocal, kRemote);
        WebRTCSignaling second(kLocal, QStringLiteral("third"));
        QStringList firstSeen, secondSeen;
        journalOf(first.radovSignaling().data(), &firstSeen);
        journalOf(second.radovSignaling().data(), &secondSeen);

        // The first bridge refuses the hang-up meant for the other pair, which the incoming rows
        // show to be logged as a warning. The log is on while that happens, and its content is not
        // checked here.
        testsupport::MessageLog log;
        log.start();
        RecordingMessenger::instance()->receive(
            addressed({{"subject", "hang-up"}, {"callId", kCallText}}, "third", kLocal));
        RecordingMessenger::instance()->receive(
            addressed({{"subject", "send-file"}, {"callId", kCallText}, {"fileId", kFileText}}, "third", kLocal));
        log.stop();

        // The lists are compared in full: the first bridge must have seen the file offer and
        // nothing of the hang-up, the second both, in the order they were received.
        QCOMPARE(firstSeen, QStringList{"send-file " + kCallText + " " + kFileText});
        QCOMPARE(secondSeen, QStringList({"hang-up " + kCallText, "send-file " + kCallText + " " + kFileText}));
    }

    void changedAddresses()
    {
        // Built without addresses and given them afterwards, to show that the setters alone are
        // enough to make a bridge receive.
        WebRTCSignaling bridge;
        bridge.setSrc(kLocal);
        bridge.setDst(kRemote);
        QStringList seen;
        journalOf(bridge.radovSignaling().data(), &seen);
        const QJsonObject callUp{{"subject", "call-up"}, {"callId", kCallText}};

        RecordingMessenger::instance()->receive(addressed(callUp, kRemote, kLocal));
        QCOMPARE(seen.size(), 1);

        // Changes the remote end of a bridge already in use. The journal stays connected, so the
        // count carries on from 1.
        bridge.setDst(QStringLiteral("new-remote"));
        testsupport::MessageLog log;
        log.start();
        RecordingMessenger::instance()->receive(addressed(callUp, kRemote, kLocal));
        log.stop();
        // The message that was accepted a moment ago now comes from a stranger: the count stays at
        // 1 and one warning is logged. Only the message from "new-remote" raises it to 2.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(log.warnings().size(), 1);
        RecordingMessenger::instance()->receive(addressed(callUp, "new-remote", kLocal));
        QCOMPARE(seen.size(), 2);

        // Sending follows the change too: the implementation was handed out before it could
        // matter, yet the hang-up goes to the new remote.
        bridge.radovSignaling()->hangUp(kCall);
        QCOMPARE(RecordingMessenger::instance()->lastSent("hang-up"),
                 addressed({{"subject", "hang-up"}, {"callId", kCallText}}, kLocal, "new-remote"));
    }

    // The wrapper calls from its own threads: the message leaves from the bridge's.
    void operationOnAnotherThread()
    {
        WebRTCSignaling bridge(kLocal, kRemote);
        // The thread's lambda copies this shared pointer, so the implementation stays alive for as
        // long as the other thread may call it.
        QSharedPointer<RADOVSignalingImp> imp = bridge.radovSignaling();
        QThread *sentOn = nullptr;
        // The messenger outlives this case: the connection goes with the case's context.
        QObject context;
        // Direct, so that the lambda runs on whichever thread emits. A queued delivery would run
        // on the context's thread, which is this one, and the check would pass wherever the
        // message was sent from. The context is declared after sentOn and so goes first, ending
        // the connection before the captured variable does.
        connect(RecordingMessenger::instance(), &RecordingMessenger::sentRecorded, &context,
                [&] { sentOn = QThread::currentThread(); }, Qt::DirectConnection);

        std::unique_ptr<QThread> caller(QThread::create([imp] { imp->callUp(kCall); }));
        caller->start();
        // This thread, where the bridge lives, is blocked until the caller has finished. A message
        // leaving from here can therefore go out only afterwards, which is why the next line still
        // waits for it.
        QVERIFY(caller->wait(10000));
        QVERIFY(RecordingMessenger::instance()->waitForSent(1));
        QCOMPARE(sentOn, QThread::currentThread());
        QCOMPARE(RecordingMessenger::instance()->lastSent("call-up"),
                 addressed({{"subject", "call-up"}, {"callId", kCallText}}, kLocal, kRemote));
    }

    // A hang-up is reported handed over once the messenger has it and has written it to
    // the link (the call closes its peer connection then): taken when the messenger took
    // it, not taken when it refused it or when no bridge sends for the implementation
    // any more. Other messages are written on the messenger's own time.
    void hangUpHandedOver_data()
    {
        // "accepted" is the result the messenger is set to give for a send, and "bridge" tells
        // whether the bridge still exists at the hang-up. The report should say taken only when
        // both are true.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("bridge");
        QTest::newRow("taken") << true << true;
        QTest::newRow("refused by the messenger") << false << true;
        QTest::newRow("no bridge") << true << false;
    }

    void hangUpHandedOver()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, bridge);
        RecordingMessenger *messenger = RecordingMessenger::instance();
        messenger->setSendResult(accepted);
        auto pair = std::make_unique<WebRTCSignaling>(kLocal, kRemote);
        QSharedPointer<RADOVSignalingImp> imp = pair->radovSignaling();
        // Destroys the bridge while the shared pointer keeps the implementation, as when a call
        // holds on to it longer.
        if (!bridge)
            pair.reset();
        QList<QVariantList> reports;
        // Starts at -1 so that a report never made is distinct from one made with nothing sent,
        // which is 0.
        int sentBefore = -1;
        QList<int> flushedBefore;
        connect(imp.data(), &radov::SignalingInterface::hangUpHandedOver, this,
                [&](const QUuid &callId, bool taken) {
                    reports << QVariantList{callId, taken};
                    // Both values are captured inside the report, not after hangUp() returns. That
                    // is what proves the order: sending and flushing come first, the report last.
                    sentBefore = messenger->sentValues().size();
                    flushedBefore = messenger->flushCalls;
                });

        // An ordinary message goes first to show that it causes no flush; only the hang-up may add
        // one.
        imp->callUp(kCall);
        QCOMPARE(messenger->flushCalls, QList<int>{});
        imp->hangUp(kCall);
        // Read straight after the call with no events processed, so the report has to arrive
        // before hangUp() returns, exactly once and with the same call id.
        QCOMPARE(reports, (QList<QVariantList>{{kCall, accepted && bridge}}));
        // With a bridge both messages, call-up and hang-up, are on record at the report, and that
        // holds in the refused row too, where the messenger records what it turns down. Without
        // one nothing reached it.
        QCOMPARE(sentBefore, bridge ? 2 : 0);
        // Only a hang-up that was taken is flushed, giving a single entry of 2, equal to the
        // number of messages on record by then. A refused one and one without a bridge are
        // reported without any flush.
        QCOMPARE(flushedBefore, accepted && bridge ? QList<int>{2} : QList<int>{});
    }

    // A call may hold the implementation past the bridge: it then reaches nobody, and
    // received messages reach it no more.
    void implementationOutlivesBridge()
    {
        auto bridge = std::make_unique<WebRTCSignaling>(kLocal, kRemote);
        QSharedPointer<RADOVSignalingImp> imp = bridge->radovSignaling();
        QStringList seen;
        journalOf(imp.data(), &seen);
        // From here the shared pointer above is all that holds the implementation.
        bridge.reset();

        imp->callUp(kCall);
        // Gives a delivery that might have been queued by callUp() the chance to run, so that the
        // empty record below is not merely a matter of checking too early.
        QCoreApplication::processEvents();
        // Correctly addressed for the former pair, so silence can only come from the bridge being
        // gone, not from the address check.
        RecordingMessenger::instance()->receive(
            addressed({{"subject", "call-up"}, {"callId", kCallText}}, kRemote, kLocal));

        QVERIFY(RecordingMessenger::instance()->sentValues().isEmpty());
        QVERIFY(seen.isEmpty());
    }
};

// Runs the cases with a QCoreApplication, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(TestWebRTCSignaling)
#include "tst_webrtcsignaling.moc"
