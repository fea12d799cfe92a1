/*
 * Checks in memory, with no server, how the meetings manager picks a signal for an incoming
 * stanza. Each data row pairs stanza text with the signal expected and the fields it should carry;
 * the test parses the text, hands it to a new manager and compares what a recorder caught. Most
 * rows take both text and fields from the shared samples, so they also cover the round trip
 * through XML. The remaining rows cover precedence between several matches and stanzas the manager
 * must refuse.
 */
#include "MeetingsRecorder.h"
#include "MeetingsSamples.h"
#include "tests/support/xmpp/IqText.h"
#include "xmpp/iq/common/Namespaces.h"

#include <QtTest>

using namespace xmpp::iq;
using namespace samples;
using testsupport::parseXml;
using testsupport::stanzaToXml;

namespace {

// The inner meetings element declares no namespace of its own, yet it must be recognised inside
// error. Both elements have a type attribute, "cancel" outside and "meeting-not-found" inside,
// which must not be confused.
const QString kErrorShape = QStringLiteral(
    "<error code=\"404\" type=\"cancel\"><meetings ts=\"5\" type=\"meeting-not-found\">No such meeting</meetings></error>");

// Builds a head with valid namespace and ts, so that in rows using it only the members decide the
// outcome.
QString meetingsIq(const QString &members, const QString &type = QStringLiteral("set"))
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside members would stay as
    // it is.
    return QStringLiteral("<iq id=\"h1\" type=\"%1\"><meetings xmlns=\"https://velmora.example/ns/meetings\" ts=\"1\">%2</meetings></iq>")
        .arg(type, members);
}

// Takes the sample by value and returns the same concrete class, so the changed type reaches both
// the XML and the expected fields.
template<typename Iq>
Iq typed(Iq iq, QXmppIq::Type type)
{
    iq.setType(type);
    return iq;
}

} // namespace

class TestMeetingsManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discoveryFeatures()
    {
        XMPPMeetingsManager manager;
        // Compares the whole list, so an additional feature fails here as well as a missing one.
        QCOMPARE(manager.discoveryFeatures(), QStringList{xmpp::iq::Namespaces::MEETINGS});
    }

    // signal: the one signal expected (empty: the stanza is left alone); delivered: the
    // fields it must carry (empty: not checked).
    void handleStanza_data()
    {
        // Columns must be declared before the first row, and each row streams its values in this
        // order and with these types.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QStringList>("delivered");

        // The sample is built once for the XML and again for the expected fields, so it has to
        // give the same values on every call.
        QTest::newRow("create-meeting") << stanzaToXml(createMeeting()) << QStringLiteral("createMeetingIqReceived") << fields(createMeeting());
        QTest::newRow("drop-from-lobby") << stanzaToXml(dropFromLobby()) << QStringLiteral("dropFromLobbyIqReceived") << fields(dropFromLobby());
        QTest::newRow("dropped-from-lobby") << stanzaToXml(droppedFromLobby()) << QStringLiteral("droppedFromLobbyIqReceived") << fields(droppedFromLobby());
        QTest::newRow("exit-lobby") << stanzaToXml(exitLobby()) << QStringLiteral("exitLobbyIqReceived") << fields(exitLobby());
        QTest::newRow("join-lobby") << stanzaToXml(joinLobby()) << QStringLiteral("joinLobbyIqReceived") << fields(joinLobby());
        QTest::newRow("lobby-exited") << stanzaToXml(lobbyExited()) << QStringLiteral("lobbyExitedIqReceived") << fields(lobbyExited());
        QTest::newRow("lobby-joined") << stanzaToXml(lobbyJoined()) << QStringLiteral("lobbyJoinedIqReceived") << fields(lobbyJoined());
        QTest::newRow("lobby-meta") << stanzaToXml(lobbyMeta()) << QStringLiteral("lobbyMetaIqReceived") << fields(lobbyMeta());
        QTest::newRow("meeting-created") << stanzaToXml(meetingCreated()) << QStringLiteral("meetingCreatedIqReceived") << fields(meetingCreated());
        QTest::newRow("meeting-terminated") << stanzaToXml(meetingTerminated()) << QStringLiteral("meetingTerminatedIqReceived") << fields(meetingTerminated());
        QTest::newRow("receiver-jid") << stanzaToXml(receiverJid()) << QStringLiteral("receiverJidIqReceived") << fields(receiverJid());
        QTest::newRow("rejected-from-lobby") << stanzaToXml(rejectedFromLobby()) << QStringLiteral("rejectedFromLobbyIqReceived") << fields(rejectedFromLobby());
        QTest::newRow("request-lobby-meta") << stanzaToXml(requestLobbyMeta()) << QStringLiteral("requestLobbyMetaIqReceived") << fields(requestLobbyMeta());
        QTest::newRow("request-receiver-jid") << stanzaToXml(requestReceiverJid()) << QStringLiteral("requestReceiverJidIqReceived") << fields(requestReceiverJid());
        QTest::newRow("terminate-meeting") << stanzaToXml(terminateMeeting()) << QStringLiteral("terminateMeetingIqReceived") << fields(terminateMeeting());
        // The expected type=0 is the numeric value of QXmppIq::Error. Code 404 comes from the
        // outer element, while ts 5 and the message come from the inner one.
        QTest::newRow("meeting error")
            << QStringLiteral("<iq id=\"e1\" from=\"meetings.velmora.example\" type=\"error\">%1</iq>").arg(kErrorShape)
            << QStringLiteral("meetingErrorIqReceived")
            << QStringList{QStringLiteral("type=0"), QStringLiteral("id=e1"), QStringLiteral("from=meetings.velmora.example"),
                           QStringLiteral("to="), QStringLiteral("errorCode=404"), QStringLiteral("errorType=cancel"),
                           QStringLiteral("meetingTs=5"), QStringLiteral("meetingType=meeting-not-found"),
                           QStringLiteral("meetingMessage=No such meeting")};

        // The type travels in the object; the manager does not judge it.
        QTest::newRow("receiver-jid of type set") << stanzaToXml(typed(receiverJid(), QXmppIq::Set)) << QStringLiteral("receiverJidIqReceived")
                                                  << fields(typed(receiverJid(), QXmppIq::Set));
        QTest::newRow("create-meeting of type error") << stanzaToXml(typed(createMeeting(), QXmppIq::Error)) << QStringLiteral("createMeetingIqReceived")
                                                      << fields(typed(createMeeting(), QXmppIq::Error));
        // With an unreadable type, the parsed object is expected to equal the untouched sample,
        // whose type is set.
        QTest::newRow("unknown type keeps the constructor's")
            << stanzaToXml(droppedFromLobby()).replace(QStringLiteral("type=\"set\""), QStringLiteral("type=\"bogus\""))
            << QStringLiteral("droppedFromLobbyIqReceived") << fields(droppedFromLobby());

        // Several passing tests: the first in the fixed order decides.
        QTest::newRow("create-meeting before the error")
            << meetingsIq(QStringLiteral("<create-meeting api-version=\"1\"/>")).replace(QStringLiteral("</iq>"), kErrorShape + QStringLiteral("</iq>"))
            << QStringLiteral("createMeetingIqReceived") << QStringList();
        // Together with the row above, this places the error test after create-meeting and before
        // terminate-meeting.
        QTest::newRow("the error before terminate-meeting")
            << meetingsIq(QStringLiteral("<terminate-meeting meeting-id=\"m\"/>")).replace(QStringLiteral("</iq>"), kErrorShape + QStringLiteral("</iq>"))
            << QStringLiteral("meetingErrorIqReceived") << QStringList();
        // receiver-jid stands first in the XML but loses, so the manager's order counts and not
        // the document's.
        QTest::newRow("meeting-created before receiver-jid")
            << meetingsIq(QStringLiteral("<receiver-jid meeting-id=\"m\" status=\"ongoing\"/><meeting-created expiry-ts=\"1\" meeting-id=\"m\" muc-jid=\"j\"/>"))
            << QStringLiteral("meetingCreatedIqReceived") << QStringList();
        // The terminate-meeting in the foreign namespace does not count, but the error beside it
        // still does.
        QTest::newRow("foreign namespace but the error shape")
            << QStringLiteral("<iq type=\"error\"><meetings xmlns=\"urn:other\" ts=\"1\"><terminate-meeting meeting-id=\"m\"/></meetings>%1</iq>")
                   .arg(kErrorShape)
            << QStringLiteral("meetingErrorIqReceived") << QStringList();

        // Left alone.
        const QString none;
        QTest::newRow("message") << QStringLiteral("<message to=\"a@b\"><body>hi</body></message>") << none << QStringList();
        QTest::newRow("presence") << QStringLiteral("<presence/>") << none << QStringList();
        // Both tags are renamed, since a mismatched pair would not parse and the row would stop
        // before reaching the manager.
        QTest::newRow("capital IQ") << stanzaToXml(exitLobby()).replace(QStringLiteral("<iq "), QStringLiteral("<IQ ")).replace(QStringLiteral("</iq>"), QStringLiteral("</IQ>"))
                                    << none << QStringList();
        QTest::newRow("foreign namespace")
            << stanzaToXml(exitLobby()).replace(QStringLiteral("https://velmora.example/ns/meetings"), QStringLiteral("https://velmora.example/ns/media"))
            << none << QStringList();
        // The replacement needs the sample's exact timestamp. If that changes, ts stays in the
        // stanza, the manager accepts it and this row fails.
        QTest::newRow("head without ts") << stanzaToXml(exitLobby()).replace(QStringLiteral(" ts=\"1700000000123\""), QString()) << none << QStringList();
        QTest::newRow("unknown member") << meetingsIq(QStringLiteral("<start-meeting meeting-id=\"m\"/>")) << none << QStringList();
        QTest::newRow("join-lobby without name") << meetingsIq(QStringLiteral("<join-lobby meeting-id=\"m\" branding=\"b\"/>")) << none << QStringList();
        // Unlike the full error shape, the inner element here has neither a type nor a message.
        QTest::newRow("incomplete error")
            << QStringLiteral("<iq type=\"error\"><error code=\"404\" type=\"cancel\"><meetings ts=\"5\"/></error></iq>") << none << QStringList();
        QTest::newRow("empty iq") << QStringLiteral("<iq type=\"get\"/>") << none << QStringList();
    }

    void handleStanza()
    {
        QFETCH(QString, xml);
        QFETCH(QString, signal);
        QFETCH(QStringList, delivered);
        const QDomElement stanza = parseXml(xml);
        // Stops on malformed XML, which might otherwise pass as a stanza that was rightly left
        // alone.
        QVERIFY2(!stanza.isNull(), qPrintable(xml));

        XMPPMeetingsManager manager;
        // The recorder must be attached before the stanza is handled, or it would miss the signal.
        Recorder recorder(&manager);
        // The return value must agree with the signal: true when one is expected, false when the
        // stanza is left alone.
        QCOMPARE(manager.handleStanza(stanza), !signal.isEmpty());
        // Comparing the full list of names also catches a second signal for the same stanza.
        QCOMPARE(recorder.names(), signal.isEmpty() ? QStringList() : QStringList{signal});
        // first() needs a recorded entry. The comparison above leaves the function on a mismatch,
        // and each row that lists fields also names a signal.
        if (!delivered.isEmpty())
            QCOMPARE(recorder.emitted.first().second, delivered);
    }
};

QTEST_GUILESS_MAIN(TestMeetingsManager)
#include "tst_meetingsmanager.moc"
