/*
 * Feeds hand-written stanzas to XMPPVelmoraSignalingManager::handleStanza and checks its return
 * value, which signal fires and what that signal carries. The table in rows() is the expected
 * mapping from member element to signal; the helpers after it turn a row into the smallest stanza
 * that should be claimed, and the tests vary that stanza. Dispatching tests create a new manager
 * for each run and attach their listener before the first stanza, so no state passes from one run
 * to the next. The table itself is checked against the signals found through the meta-object.
 */
#include "DispatcherRecorder.h"
#include "tests/support/xmpp/IqText.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QMetaMethod>
#include <QtTest>

using namespace sigtest;
using namespace xmpp::iq;
using testsupport::parseXml;
using testsupport::stanzaToXml;

namespace {

// Written out a second time instead of using Namespaces::SIGNALING, so that a change of the
// constant is noticed: discoveryFeatures() compares the two, and the stanzas here are built from
// this text.
const QString kDispatcherNs = QStringLiteral("https://velmora.example/ns/velmora-signaling");

// One expected mapping: a head holding this element, with at least the required attributes, makes
// the manager emit this signal.
struct Row
{
    // Must equal the declared signal name letter for letter, as it is compared with the
    // meta-object's names.
    const char *signal;
    // Not derivable from the signal name: shareFileDownloadedIqReceived belongs to
    // "file-downloaded", and connectToVelmoraNotificationIqReceived to
    // "connect-to-meeting-notification".
    const char *element;
    // Only the presence of these attributes decides recognition, not their value. Empty for
    // members that are recognised by their element alone.
    QStringList required;
};

// The dispatcher's rows, in the order in which it tries them.
const QVector<Row> &rows()
{
    // Lets a row spell its attributes as plain literals while the table stores them as a
    // QStringList.
    auto list = [](std::initializer_list<const char *> names) {
        QStringList out;
        for (const char *name : names)
            out << QString::fromLatin1(name);
        return out;
    };
    // Built once, on the first call, and never changed, so references to its rows stay valid for
    // the whole run. The order is checked too: it must follow the declaration order of the
    // signals, and the precedence rows rely on it. Moving a row breaks everySignalIsInTheTable().
    static const QVector<Row> table{
        {"acceptCallIqReceived", "accept-call", list({"call-id"})},
        {"acceptFileIqReceived", "accept-file", list({"call-id", "file-id"})},
        {"activeDisplayCameraStatusIqReceived", "active-display-camera-status", list({"value"})},
        {"airplayRotateIqReceived", "airplay-rotate", list({"angle"})},
        {"becomeActiveDisplayIqReceived", "become-active-display", {}},
        {"becomeActiveDisplayResponseIqReceived", "become-active-display-response", list({"value"})},
        {"beginRemoteControlIqReceived", "begin-remote-control", {}},
        {"beginRemoteControlResponseIqReceived", "begin-remote-control-response", list({"value"})},
        {"callUpIqReceived", "call-up", list({"call-id"})},
        {"cameraActivatedIqReceived", "camera-activated", list({"value"})},
        {"cancelReceiveFileIqReceived", "cancel-receive-file", list({"call-id", "file-id"})},
        {"cancelSendFileIqReceived", "cancel-send-file", list({"call-id", "file-id"})},
        {"clearDrawingsIqReceived", "clear-drawings", list({"target"})},
        {"clientInfoIqReceived", "client-info", list({"client-jid", "uid", "name", "device-type", "device-os"})},
        {"connectBcastToDisplayIqReceived", "connect-bcast-to-display",
         list({"display-root", "display-src", "display-node", "branding", "release-flavour"})},
        {"connectBcastToDisplayResponseIqReceived", "connect-bcast-to-display-response",
         list({"display-node", "ack", "error-code"})},
        {"connectedToMeetingIqReceived", "connected-to-meeting",
         list({"active-display-allow", "audio-allow", "camera-allow", "file-share-allow", "active-camera",
               "whiteboard-allow", "moderator-mode"})},
        {"connectionRefusedIqReceived", "connection-refused", list({"reason"})},
        {"connectToMeetingIqReceived", "connect-to-meeting",
         list({"name", "device-type", "device-os", "meeting-id", "width", "height"})},
        {"connectToVelmoraNotificationIqReceived", "connect-to-meeting-notification",
         list({"client-jid", "uid", "name", "device-type", "device-os"})},
        {"disconnectBcastToDisplayIqReceived", "disconnect-bcast-to-display",
         list({"display-root", "display-src", "display-node"})},
        {"disconnectBcastToDisplayResponseIqReceived", "disconnect-bcast-to-display-response",
         list({"display-node", "ack", "error-code"})},
        {"disconnectedBcastToDisplayIqReceived", "disconnected-bcast-to-display", list({"display-node"})},
        {"disconnectedBcastToDisplayResponseIqReceived", "disconnected-bcast-to-display-response",
         list({"display-node", "ack", "error-code"})},
        {"disconnectFromMeetingIqReceived", "disconnect-from-meeting", {}},
        {"dropFromLobbyRequestIqReceived", "drop-from-lobby-request", list({"uid"})},
        {"enableFileSharingIqReceived", "enable-file-sharing", list({"value"})},
        {"endRemoteControlIqReceived", "end-remote-control", {}},
        {"endRemoteControlResponseIqReceived", "end-remote-control-response", list({"value"})},
        {"getCapabilitiesIqReceived", "get-capabilities",
         list({"client-jid", "velmora-version", "branding", "name", "device-type", "device-os"})},
        {"hangUpIqReceived", "hang-up", list({"call-id"})},
        {"lobbyUserAddIqReceived", "lobby-user-add", list({"uid", "name"})},
        {"lobbyUserRemoveIqReceived", "lobby-user-remove", list({"uid", "name"})},
        {"mediaStreamLabelIqReceived", "mediastream-label", list({"stream", "label"})},
        {"muteMicIqReceived", "mute-mic", list({"value"})},
        {"muteScreenIqReceived", "mute-screen", list({"value"})},
        {"presentationIqReceived", "presentation", list({"message", "presentationId"})},
        {"presentationModeIqReceived", "presentation-mode", list({"value"})},
        {"rejectFileIqReceived", "reject-file", list({"call-id", "file-id"})},
        {"remoteControlFinishedIqReceived", "remote-control-finished", list({"reason"})},
        {"resultCapabilitiesIqReceived", "result-capabilities",
         list({"active-display-allow", "audio-allow", "camera-allow", "file-share-allow", "realtime-stats-enabled",
               "whiteboard-allow", "moderator-mode"})},
        {"sendFileIqReceived", "send-file", list({"call-id", "file-id"})},
        {"setConnectionStatusIqReceived", "set-connection-status", list({"target", "connection-status"})},
        {"setScreenSizeIqReceived", "set-screen-size", list({"width", "height"})},
        {"setTeacherIqReceived", "set-teacher", list({"target", "teacher"})},
        {"shareFileCancelIqReceived", "share-file-cancel", {}},
        {"shareFileDownloadedIqReceived", "file-downloaded", list({"filename"})},
        {"shareFileIqReceived", "share-file", list({"filename"})},
        {"shareFileResponseIqReceived", "share-file-response", list({"filename", "accepted"})},
        {"showActiveDisplayIqReceived", "show-active-display", list({"value"})},
        {"teacherInfoIqReceived", "teacher-info", list({"token"})},
        {"trackUuidIqReceived", "track-uuid", list({"call-id", "track-id", "uuid", "mediaStream-id"})},
        {"webrtcNegotiationIqReceived", "webrtc-negotiation", list({"type", "call-id"})},
        {"receiverPreviewScreenIqReceived", "receiver-preview-screen", list({"action"})},
        {"moderatorPreviewScreenIqReceived", "moderator-preview-screen", list({"action"})},
    };
    return table;
}

// Linear search by element name. The reference points into the static table and may be kept.
const Row &rowFor(const char *element)
{
    for (const Row &row : rows()) {
        if (qstrcmp(row.element, element) == 0)
            return row;
    }
    // Aborts the whole run on an unknown name. A misspelt element would otherwise yield a stanza
    // that nothing claims, and a test expecting a refusal would pass for the wrong reason. As
    // qFatal() does not return, no value is needed after it.
    qFatal("no row for %s", element);
}

// The smallest member element of a row: its required attributes, each with a value.
QString minimalMember(const Row &row)
{
    // For "hang-up" this gives an element with call-id="v"; for "begin-remote-control", which
    // requires nothing, an element without attributes. The value "v" is neither a number nor
    // "true", yet the members are still claimed with it.
    QString attributes;
    for (const QString &attribute : row.required)
        attributes += QStringLiteral(" %1=\"v\"").arg(attribute);
    return QStringLiteral("<%1%2/>").arg(QString::fromLatin1(row.element), attributes);
}

// Returns a plain string, so tests can join several members into one head or cut an attribute out
// with replace().
QString minimal(const char *element)
{
    return minimalMember(rowFor(element));
}

// Wraps member elements in an IQ with a signalling head. The defaults give a stanza whose envelope
// and head are complete, so whether it is claimed depends on the members alone. typeAttribute
// brings its own leading space; passing an empty string leaves the type out altogether.
QString stanza(const QString &members, const QString &typeAttribute = QStringLiteral(" type=\"set\""),
               const QString &headAttributes = QStringLiteral("ts=\"1\" from=\"a\" to=\"b\" source=\"c\""))
{
    // The four-argument arg() fills all markers in one pass, so a percent sign inside the inserted
    // members is not taken for another marker.
    return QStringLiteral("<iq id=\"s1\"%1><velmora-signaling xmlns=\"%2\" %3>%4</velmora-signaling></iq>")
        .arg(typeAttribute, kDispatcherNs, headAttributes, members);
}

} // namespace

// Receives first, then second, on one manager: the member emitted for second equals
// second parsed into a member of its own.
template<typename Iq>
void receivedAfresh(const QString &first, const QString &second)
{
    // Both stanzas must go through the same manager, because a value left over from the first is
    // exactly what this looks for.
    XMPPVelmoraSignalingManager manager;
    Recorder recorder(&manager);
    QVERIFY(manager.handleStanza(parseXml(stanza(first))));
    QVERIFY(manager.handleStanza(parseXml(stanza(second))));
    // Guards the at(1) below. A failing check here returns only from this helper; the calling test
    // goes on with its next pair but is still reported as failed.
    QCOMPARE(recorder.emitted.size(), 2);
    // The reference object has never seen the first stanza. Since both sides read the same text,
    // id and head values agree, and a difference can only come from what the manager added or
    // kept.
    Iq alone;
    alone.parse(parseXml(stanza(second)));
    QVERIFY2(recorder.emitted.at(1).iq.value<Iq>() == alone, qPrintable(second));
}

// Every private slot is a test, except those ending in _data, which supply the rows for the slot
// of the same name. Q_OBJECT is needed for QtTest to find them.
class TestDispatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discoveryFeatures()
    {
        XMPPVelmoraSignalingManager manager;
        // Compares the whole list, so an additional feature fails as well as a missing one.
        QCOMPARE(manager.discoveryFeatures(), QStringList{Namespaces::SIGNALING});
        QCOMPARE(Namespaces::SIGNALING, kDispatcherNs);
    }

    // The table, the recorder and the class declare the same 55 signals.
    void everySignalIsInTheTable()
    {
        // Reads the names from the meta-object, the one source that cannot omit a signal. The
        // comparisons below are sensitive to order, so a new signal has to be placed alike in the
        // class, the recorder's constructor and rows(), and the number raised.
        QStringList declared;
        const QMetaObject &meta = XMPPVelmoraSignalingManager::staticMetaObject;
        // Starting at methodOffset() leaves out inherited methods, such as the destroyed() signal
        // of QObject, which are no part of the dispatcher.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            // The range also holds slots and invokable methods, if the class has them, so the kind
            // is checked.
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                declared << QString::fromLatin1(meta.method(i).name());
        }
        QStringList inTable;
        for (const Row &row : rows())
            inTable << QString::fromLatin1(row.signal);
        XMPPVelmoraSignalingManager manager;
        const Recorder recorder(&manager);
        // A fixed number beside the list comparisons: a signal removed from all three places at
        // once would keep the lists equal but fail here.
        QCOMPARE(declared.size(), 55);
        QCOMPARE(inTable, declared);
        QCOMPARE(recorder.recordedSignals(), declared);
    }

    // One minimal stanza per member fires its own signal once, with the stanza's id,
    // type and head values, whatever the IQ type.
    void oneSignalPerMember_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QStringList>("head");
        // Cycled over the rows by index, so neighbouring rows differ in type: row 1 is sent as
        // "set", row 2 as "get", row 4 as "error" and row 5 as "set" again. This shows that
        // dispatching does not depend on the type.
        const QStringList types{QStringLiteral("set"), QStringLiteral("get"), QStringLiteral("result"),
                                QStringLiteral("error")};
        for (int i = 0; i < rows().size(); ++i) {
            const Row &row = rows().at(i);
            // Numbering from 1 keeps ts away from 0, the value an empty ts would give. The number
            // goes into id, ts and the three uids, so mixed-up values show as a wrong prefix.
            const int n = i + 1;
            const QString type = types.at(i % types.size());
            // The first arg() replaces every %1 with the number; the second fills the remaining
            // markers %2 to %4 in order. For row 9, "call-up", this gives id "row-9", type "set"
            // and ts "9".
            const QString xml =
                QStringLiteral("<iq id=\"row-%1\" type=\"%2\" from=\"ann@velmora.example/desk\" "
                               "to=\"bob@velmora.example/desk\"><velmora-signaling xmlns=\"%3\" ts=\"%1\" "
                               "from=\"from-%1\" to=\"to-%1\" source=\"source-%1\">%4</velmora-signaling></iq>")
                    .arg(n)
                    .arg(type, kDispatcherNs, minimalMember(row));
            // Same labels and order as Recorder::head(), since the lists are compared entry by
            // entry. The stanza's from and to are addresses, the head's are uids, and both pairs
            // must arrive in their own place.
            const QStringList head{QStringLiteral("id=row-%1").arg(n),
                                   QStringLiteral("type=") + type,
                                   QStringLiteral("from=ann@velmora.example/desk"),
                                   QStringLiteral("to=bob@velmora.example/desk"),
                                   QStringLiteral("ts=%1").arg(n),
                                   QStringLiteral("fromUUID=from-%1").arg(n),
                                   QStringLiteral("toUUID=to-%1").arg(n),
                                   QStringLiteral("sourceUUID=source-%1").arg(n)};
            QTest::addRow("%d %s", n, row.element) << xml << QString::fromLatin1(row.signal) << head;
        }
    }

    void oneSignalPerMember()
    {
        QFETCH(QString, xml);
        QFETCH(QString, signal);
        QFETCH(QStringList, head);
        XMPPVelmoraSignalingManager manager;
        Recorder recorder(&manager);
        QVERIFY(manager.handleStanza(parseXml(xml)));
        // Equality with a one-element list covers three failures at once: nothing fired, the wrong
        // signal fired, or more than one did. It also makes first() valid on the next line.
        QCOMPARE(recorder.signalNames(), QStringList{signal});
        QCOMPARE(recorder.emitted.first().head, head);
    }

    // When one head carries several members, the earliest row whose test holds wins.
    void precedence_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QString>("signal"); // empty: nothing fires
        // Here and in the next rows the children stand in reverse table order, so a dispatcher
        // that followed document order would fail. "call-up" is row 9 and "hang-up" row 31, hence
        // the former wins although it comes second.
        QTest::newRow("call-up before hang-up") << minimal("hang-up") + minimal("call-up")
                                                << QStringLiteral("callUpIqReceived");
        QTest::newRow("mute-mic before mute-screen") << minimal("mute-screen") + minimal("mute-mic")
                                                     << QStringLiteral("muteMicIqReceived");
        QTest::newRow("share-file-cancel before share-file") << minimal("share-file") + minimal("share-file-cancel")
                                                             << QStringLiteral("shareFileCancelIqReceived");
        QTest::newRow("connected before refused") << minimal("connection-refused") + minimal("connected-to-meeting")
                                                  << QStringLiteral("connectedToMeetingIqReceived");
        QTest::newRow("refused before connect") << minimal("connect-to-meeting") + minimal("connection-refused")
                                                << QStringLiteral("connectionRefusedIqReceived");
        QTest::newRow("negotiation before receiver preview")
            << minimal("receiver-preview-screen") + minimal("webrtc-negotiation")
            << QStringLiteral("webrtcNegotiationIqReceived");
        QTest::newRow("receiver preview before moderator preview")
            << minimal("moderator-preview-screen") + minimal("receiver-preview-screen")
            << QStringLiteral("receiverPreviewScreenIqReceived");
        // "accept-call" is row 1 but lacks its call-id, so its test fails and the search goes on
        // to the later row instead of giving up.
        QTest::newRow("incomplete earlier member skipped")
            << QStringLiteral("<accept-call/>") + minimal("hang-up") << QStringLiteral("hangUpIqReceived");
        // For a repeated element only the first child of that name counts. The complete second one
        // does not rescue it, so nothing fires and the stanza is reported as not handled.
        QTest::newRow("first of two same-named children incomplete")
            << QStringLiteral("<hang-up/>") + minimal("hang-up") << QString();
        // An element without a row does not stop the search for a known one behind it.
        QTest::newRow("unknown child before a member") << QStringLiteral("<start-meeting/>") + minimal("mute-mic")
                                                       << QStringLiteral("muteMicIqReceived");
    }

    void precedence()
    {
        QFETCH(QString, members);
        QFETCH(QString, signal);
        XMPPVelmoraSignalingManager manager;
        Recorder recorder(&manager);
        // The return value must agree with the signals: true exactly when one is expected. This
        // line also does the dispatching, so it has to precede the look at the recorder.
        QCOMPARE(manager.handleStanza(parseXml(stanza(members))), !signal.isEmpty());
        QCOMPARE(recorder.signalNames(), signal.isEmpty() ? QStringList() : QStringList{signal});
    }

    // The dispatcher passes the type on: a stanza without a known type keeps the
    // member's own default.
    void typeWithoutAKnownOne_data()
    {
        // Covers both a missing type and one that is not an IQ type. The expected value differs by
        // member, so it has to be given per row.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("typeAttribute");
        QTest::addColumn<QString>("type");
        QTest::newRow("call-up, no type") << QStringLiteral("call-up") << QString() << QStringLiteral("set");
        QTest::newRow("call-up, unknown type") << QStringLiteral("call-up") << QStringLiteral(" type=\"push\"")
                                               << QStringLiteral("set");
        QTest::newRow("begin-remote-control-response") << QStringLiteral("begin-remote-control-response") << QString()
                                                       << QStringLiteral("result");
        QTest::newRow("connect-bcast-to-display-response")
            << QStringLiteral("connect-bcast-to-display-response") << QString() << QStringLiteral("result");
        // The default is "set" here, unlike the two responses above; it cannot be guessed from the
        // element's name.
        QTest::newRow("result-capabilities") << QStringLiteral("result-capabilities") << QString()
                                             << QStringLiteral("set");
        QTest::newRow("moderator-preview-screen") << QStringLiteral("moderator-preview-screen") << QString()
                                                  << QStringLiteral("set");
    }

    void typeWithoutAKnownOne()
    {
        QFETCH(QString, element);
        QFETCH(QString, typeAttribute);
        QFETCH(QString, type);
        XMPPVelmoraSignalingManager manager;
        Recorder recorder(&manager);
        // The pointer from qPrintable() lives until the end of the full statement, and minimal()
        // has finished with it by then.
        QVERIFY(manager.handleStanza(parseXml(stanza(minimal(qPrintable(element)), typeAttribute))));
        QCOMPARE(recorder.emitted.size(), 1);
        // Looks for the whole entry, for example "type=set", not for a part of one; the other head
        // values do not matter here.
        QVERIFY(recorder.emitted.first().head.contains(QStringLiteral("type=") + type));
    }

    // Built with share-audio preset true, a claimed presentation carries what the stanza
    // says; the same for the moderator preview's presets.
    void presetsAreReplacedByTheStanza()
    {
        XMPPVelmoraSignalingManager manager;
        Recorder recorder(&manager);
        // Only the presentation fires, as its row comes before the moderator preview. That is why
        // the preview needs a stanza of its own on the next line, and why two emissions are
        // expected, not three.
        QVERIFY(manager.handleStanza(parseXml(stanza(minimal("presentation") + minimal("moderator-preview-screen")))));
        QVERIFY(manager.handleStanza(parseXml(stanza(minimal("moderator-preview-screen")))));
        QCOMPARE(recorder.emitted.size(), 2);
        const auto presentation = recorder.emitted.at(0).iq.value<PresentationIq>();
        // The minimal stanza has no share-audio attribute, so false can only come from reading the
        // stanza, not from the preset.
        QCOMPARE(presentation.shareAudio(), false);
        QCOMPARE(presentation.message(), QStringLiteral("v"));
        const auto preview = recorder.emitted.at(1).iq.value<ModeratorPreviewScreenIq>();
        QCOMPARE(preview.action(), QStringLiteral("v"));
        // The attribute is absent from the stanza and must come out empty; QString comparison
        // treats null and empty as equal.
        QCOMPARE(preview.trackUuid(), QString());
    }

    // Each claimed IQ is read afresh: what the stanza before it held (records, a token,
    // optional labels) never shows in the next one of the same member.
    void nothingCarriesOver()
    {
        // In each pair the first stanza sets optional content that the second leaves out: here the
        // user record, then the token and screen label, then three labels, and last the two sdp
        // attributes and the body. The second emission must show none of it.
        receivedAfresh<SetTeacherIq>(
            QStringLiteral("<set-teacher target=\"t\" teacher=\"1\"><users><user client-uid=\"u1\" name=\"A\"/>"
                           "</users></set-teacher>"),
            QStringLiteral("<set-teacher target=\"t\" teacher=\"0\"/>"));
        receivedAfresh<ConnectToMeetingIq>(
            QStringLiteral("<connect-to-meeting name=\"n\" device-type=\"d\" device-os=\"o\" meeting-id=\"m\" "
                           "width=\"1\" height=\"2\" screen-label=\"s\"><teacher-credentials token=\"secret\"/>"
                           "</connect-to-meeting>"),
            minimal("connect-to-meeting"));
        receivedAfresh<ConnectToVelmoraNotificationIq>(
            QStringLiteral("<connect-to-meeting-notification client-jid=\"j\" uid=\"u\" name=\"n\" device-type=\"d\" "
                           "device-os=\"o\" screen-label=\"s\" camera-label=\"c\" audio-label=\"a\"/>"),
            minimal("connect-to-meeting-notification"));
        receivedAfresh<WebrtcNegotiationIq>(
            QStringLiteral("<webrtc-negotiation type=\"candidate\" call-id=\"c\" sdp-m-id=\"0\" sdp-m-line-index=\"3\">"
                           "body</webrtc-negotiation>"),
            minimal("webrtc-negotiation"));
    }

    // A receiver of the signal runs inside handleStanza and sees the parsed object.
    void receiversRunInsideTheCall()
    {
        // No Recorder here: the test connects its own receiver, to see the object while the signal
        // is being delivered.
        XMPPVelmoraSignalingManager manager;
        QString seen;
        // The receiver lives in the same thread, so this is a direct connection. Reading through
        // the reference is fine inside the lambda, which copies what it needs into seen.
        connect(&manager, &XMPPVelmoraSignalingManager::webrtcNegotiationIqReceived, this,
                [&seen](const WebrtcNegotiationIq &iq) { seen = iq.callId() + QLatin1Char('/') + iq.body(); });
        // The body is wrapped in CDATA, and the receiver must get only the text inside it. With
        // call-id "c7" and body "v=0" the result is "c7/v=0", already present when handleStanza()
        // returns.
        QVERIFY(manager.handleStanza(parseXml(
            stanza(QStringLiteral("<webrtc-negotiation type=\"offer\" call-id=\"c7\"><![CDATA[v=0]]>"
                                  "</webrtc-negotiation>")))));
        QCOMPARE(seen, QStringLiteral("c7/v=0"));
    }

    // Each row changes one thing about a stanza or its surroundings, and nothing may claim the
    // result. Most rows cut or swap text with replace(). Should the pattern no longer match, the
    // stanza stays complete, gets claimed and fails the row, so a stale pattern does not go
    // unnoticed.
    void leftAlone_data()
    {
        QTest::addColumn<QString>("xml");
        const QString callUp = minimal("call-up");
        QTest::newRow("message") << QStringLiteral("<message to=\"a@b\"><velmora-signaling xmlns=\"%1\" ts=\"1\" "
                                                   "from=\"a\" to=\"b\" source=\"c\">%2</velmora-signaling></message>")
                                        .arg(kDispatcherNs, callUp);
        QTest::newRow("presence") << QStringLiteral("<presence><velmora-signaling xmlns=\"%1\" ts=\"1\" from=\"a\" "
                                                    "to=\"b\" source=\"c\">%2</velmora-signaling></presence>")
                                         .arg(kDispatcherNs, callUp);
        // Element names are case-sensitive in XML. Both tags are changed, since otherwise the text
        // would not be well-formed.
        QTest::newRow("capital IQ") << stanza(callUp).replace(QStringLiteral("<iq "), QStringLiteral("<IQ "))
                                                .replace(QStringLiteral("</iq>"), QStringLiteral("</IQ>"));
        QTest::newRow("foreign namespace") << stanza(callUp).replace(kDispatcherNs, QStringLiteral("https://velmora.example/ns/media"));
        QTest::newRow("namespace in other case")
            << stanza(callUp).replace(kDispatcherNs, QStringLiteral("https://velmora.example/ns/Velmora-signaling"));
        // The pattern includes the leading space, so the attribute disappears completely and the
        // head belongs to no namespace.
        QTest::newRow("no namespace") << stanza(callUp).replace(QStringLiteral(" xmlns=\"%1\"").arg(kDispatcherNs), QString());
        for (const char *attribute : {"ts", "from", "to", "source"}) {
            QStringList head;
            // Rebuilds the head from all pairs but one. Without "to", for instance, it carries ts,
            // from and source only.
            for (const QString &pair : {QStringLiteral("ts=\"1\""), QStringLiteral("from=\"a\""),
                                        QStringLiteral("to=\"b\""), QStringLiteral("source=\"c\"")}) {
                if (!pair.startsWith(QLatin1String(attribute) + QLatin1Char('=')))
                    head << pair;
            }
            QTest::addRow("head without %s", attribute) << stanza(callUp, QStringLiteral(" type=\"set\""), head.join(QLatin1Char(' ')));
        }
        // The first head decides. A foreign one in front hides a complete one of the right
        // namespace behind it.
        QTest::newRow("first head foreign, second ours")
            << QStringLiteral("<iq type=\"set\"><velmora-signaling xmlns=\"urn:other\" ts=\"1\" from=\"a\" to=\"b\" "
                              "source=\"c\">%1</velmora-signaling><velmora-signaling xmlns=\"%2\" ts=\"1\" from=\"a\" "
                              "to=\"b\" source=\"c\">%1</velmora-signaling></iq>")
                   .arg(callUp, kDispatcherNs);
        // The head is complete but empty, and the member is its sibling. Members count only as
        // children of the head.
        QTest::newRow("member outside the head")
            << QStringLiteral("<iq type=\"set\">%1<velmora-signaling xmlns=\"%2\" ts=\"1\" from=\"a\" to=\"b\" "
                              "source=\"c\"/></iq>")
                   .arg(callUp, kDispatcherNs);
        QTest::newRow("no head") << QStringLiteral("<iq type=\"set\">%1</iq>").arg(callUp);
        QTest::newRow("empty iq") << QStringLiteral("<iq type=\"get\"/>");
        QTest::newRow("unknown member") << stanza(QStringLiteral("<start-meeting meeting-id=\"m\"/>"));
        QTest::newRow("empty head") << stanza(QString());
        // Each without one required attribute.
        QTest::newRow("incomplete connect-to-meeting")
            << stanza(minimal("connect-to-meeting").replace(QStringLiteral(" height=\"v\""), QString()));
        QTest::newRow("incomplete track-uuid")
            << stanza(minimal("track-uuid").replace(QStringLiteral(" mediaStream-id=\"v\""), QString()));
        QTest::newRow("incomplete result-capabilities")
            << stanza(minimal("result-capabilities").replace(QStringLiteral(" moderator-mode=\"v\""), QString()));
        QTest::newRow("incomplete webrtc-negotiation")
            << stanza(minimal("webrtc-negotiation").replace(QStringLiteral(" call-id=\"v\""), QString()));
        QTest::newRow("incomplete presentation")
            << stanza(minimal("presentation").replace(QStringLiteral(" presentationId=\"v\""), QString()));
        QTest::newRow("incomplete connect-bcast-to-display")
            << stanza(minimal("connect-bcast-to-display").replace(QStringLiteral(" release-flavour=\"v\""), QString()));
        QTest::newRow("incomplete share-file-response")
            << stanza(minimal("share-file-response").replace(QStringLiteral(" accepted=\"v\""), QString()));
        // Written by hand because it carries only optional attributes; the required action is
        // missing.
        QTest::newRow("incomplete moderator-preview-screen")
            << stanza(QStringLiteral("<moderator-preview-screen track-uuid=\"t\" client-uid=\"u\"/>"));
        // How acknowledgements look: a default object, whose head carries ts alone.
        QTest::newRow("acknowledgement") << stanzaToXml(SetScreenSizeIq());
    }

    void leftAlone()
    {
        QFETCH(QString, xml);
        const QDomElement element = parseXml(xml);
        // A text that fails to parse would give a null element, which could be refused for that
        // reason alone. This check makes sure the refusal concerns the stanza's content.
        QVERIFY2(!element.isNull(), qPrintable(xml));
        XMPPVelmoraSignalingManager manager;
        Recorder recorder(&manager);
        // Both halves matter: false tells the caller that the stanza is still unhandled, and the
        // empty list shows that no signal fired on the way to that answer.
        QVERIFY(!manager.handleStanza(element));
        QVERIFY(recorder.emitted.isEmpty());
    }
};

// Runs the tests with a QCoreApplication, without needing a display. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
