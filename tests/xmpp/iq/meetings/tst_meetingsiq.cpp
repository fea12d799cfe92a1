/*
 * Tests the meetings IQ classes from both sides: the exact XML they write, and what they recognise
 * and read from received XML. Most tests are pairs of a data function that fills a table and a
 * function that runs once per row. Golden rows compare written text with hand-made XML, round
 * trips compare the fields() lists before and after parsing, and recognition rows run the list
 * from allTests() over one element. The parse tests start from objects with known values, so that
 * a kept value can be told from one that was read as 0 or cleared. Recognition and parsing are
 * separate steps: parse() does not repeat the checks of the recognition functions.
 */
#include "MeetingsSamples.h"
#include "tests/support/xmpp/IqText.h"

#include <QtTest>

using namespace xmpp::iq;
using namespace samples;
using testsupport::parseXml;
using testsupport::reparse;
using testsupport::stanzaToXml;

namespace {

// Envelopes of the goldens: a filled sample (samples::addressed) and a default object
// stamped with id "d1" and ts 0.
const QString kFilled = QStringLiteral(
    "<iq id=\"q1\" to=\"meetings.velmora.example\" from=\"alice@velmora.example/desk\" type=\"%1\">"
    "<meetings xmlns=\"https://velmora.example/ns/meetings\" ts=\"1700000000123\">%2</meetings></iq>");
// A default object has no to and no from, so these attributes are missing here, while the ts is
// written even when it is 0.
const QString kDefault = QStringLiteral(
    "<iq id=\"d1\" type=\"%1\"><meetings xmlns=\"https://velmora.example/ns/meetings\" ts=\"0\">%2</meetings></iq>");
// What services() must look like on the wire. The third entry is a default service: name and host
// are left out because they are empty, but the port is written as 0.
const QString kServicesXml = QStringLiteral(
    "<services><service name=\"velmora-ws\" host=\"192.168.1.20\" port=\"8443\"/>"
    "<service name=\"files\" host=\"fe80::1\" port=\"0\"/><service port=\"0\"/></services>");

// With no argument the class must be named, as in defaultXml<ExitLobbyIq>(), and a default object
// is used. Passing an object lets a row set some values first and still get the "d1" envelope.
template<typename Iq>
QString defaultXml(Iq iq = Iq())
{
    iq.setId(QStringLiteral("d1"));
    iq.setTs(at(0));
    return stanzaToXml(iq);
}

// The meetings family's member tests by name, and the family test itself.
using Test = bool (*)(const QDomElement &);
// The order of this list matters: recognition() collects the names of the tests that hold in this
// order and compares the result with an ordered list. A new entry must therefore go where the
// expected lists of its rows put it, with "family" staying first.
const QList<QPair<QString, Test>> &allTests()
{
    static const QList<QPair<QString, Test>> tests{
        {QStringLiteral("family"), &MeetingsIq::isMeetingsIq},
        {QStringLiteral("create-meeting"), &CreateMeetingIq::isCreateMeetingIq},
        {QStringLiteral("drop-from-lobby"), &DropFromLobbyIq::isDropFromLobbyIq},
        {QStringLiteral("dropped-from-lobby"), &DroppedFromLobbyIq::isDroppedFromLobbyIq},
        {QStringLiteral("exit-lobby"), &ExitLobbyIq::isExitLobbyIq},
        {QStringLiteral("join-lobby"), &JoinLobbyIq::isJoinLobbyIq},
        {QStringLiteral("lobby-exited"), &LobbyExitedIq::isLobbyExitedIq},
        {QStringLiteral("lobby-joined"), &LobbyJoinedIq::isLobbyJoinedIq},
        {QStringLiteral("lobby-meta"), &LobbyMetaIq::isLobbyMetaIq},
        {QStringLiteral("meeting-created"), &MeetingCreatedIq::isMeetingCreatedIq},
        {QStringLiteral("error"), &MeetingErrorIq::isMeetingErrorIq},
        {QStringLiteral("meeting-terminated"), &MeetingTerminatedIq::isMeetingTerminatedIq},
        {QStringLiteral("receiver-jid"), &ReceiverJidIq::isReceiverJidIq},
        {QStringLiteral("rejected-from-lobby"), &RejectedFromLobbyIq::isRejectedFromLobbyIq},
        {QStringLiteral("request-lobby-meta"), &RequestLobbyMetaIq::isRequestLobbyMetaIq},
        {QStringLiteral("request-receiver-jid"), &RequestReceiverJidIq::isRequestReceivedJidIq},
        {QStringLiteral("terminate-meeting"), &TerminateMeetingIq::isTerminateMeetingIq},
    };
    return tests;
}

// Wraps members in a head with the right namespace. The second argument replaces the whole
// attribute text, so a row that passes it must give its own ts if it wants one.
QString inHead(const QString &members, const QString &headAttributes = QStringLiteral("ts=\"1\""))
{
    return QStringLiteral("<iq type=\"set\"><meetings xmlns=\"https://velmora.example/ns/meetings\" %1>%2</meetings></iq>")
        .arg(headAttributes, members);
}

} // namespace

class TestMeetingsIq : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data()
    {
        // The IQ classes differ from row to row, so the XML is written while the table is filled
        // and both columns are plain text. The comparison is exact: the order of attributes and
        // children is part of what is tested.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");

        // A default object writes its member element bare: empty texts give no attributes, and
        // there is no services or lobby element.
        QTest::newRow("create-meeting default") << defaultXml<CreateMeetingIq>()
                                                << kDefault.arg(QStringLiteral("set"), QStringLiteral("<create-meeting/>"));
        // The services come before the lobby, and both are children of the member element. The
        // versions and the branding are attributes.
        QTest::newRow("create-meeting filled")
            << stanzaToXml(createMeeting())
            << kFilled.arg(QStringLiteral("set"),
                           QStringLiteral("<create-meeting api-version=\"1.0\" velmora-version=\"4.2.0\" branding=\"acme\">")
                               + kServicesXml + QStringLiteral("<lobby><size>3</size></lobby></create-meeting>"));
        // The expiry is passed in as 0, so the expected text is fixed. It is written even at that
        // value, unlike the empty ids.
        QTest::newRow("meeting-created default") << defaultXml(MeetingCreatedIq(at(0)))
                                                 << kDefault.arg(QStringLiteral("result"),
                                                                 QStringLiteral("<meeting-created expiry-ts=\"0\"/>"));
        QTest::newRow("meeting-created filled")
            << stanzaToXml(meetingCreated())
            << kFilled.arg(QStringLiteral("result"),
                           QStringLiteral("<meeting-created expiry-ts=\"1700003600000\" meeting-id=\"4711000042\" "
                                          "meeting-unique-id=\"5f0c7d6e-1b2a-4c3d-9e8f-001122334455\" "
                                          "muc-jid=\"m-4711@conference.velmora.example\" branding=\"acme\">"
                                          "<lobby><size>5</size></lobby></meeting-created>"));
        QTest::newRow("terminate-meeting default")
            << defaultXml<TerminateMeetingIq>() << kDefault.arg(QStringLiteral("set"), QStringLiteral("<terminate-meeting/>"));
        QTest::newRow("terminate-meeting filled")
            << stanzaToXml(terminateMeeting())
            << kFilled.arg(QStringLiteral("set"), QStringLiteral("<terminate-meeting meeting-id=\"4711000042\"/>"));
        QTest::newRow("meeting-terminated default")
            << defaultXml<MeetingTerminatedIq>() << kDefault.arg(QStringLiteral("set"), QStringLiteral("<meeting-terminated/>"));
        QTest::newRow("meeting-terminated filled")
            << stanzaToXml(meetingTerminated())
            << kFilled.arg(QStringLiteral("set"), QStringLiteral("<meeting-terminated meeting-id=\"4711000042\"/>"));
        // The api version has a default of "1.0", so this attribute appears even though nothing
        // was set, while the empty meeting-id is left out.
        QTest::newRow("request-receiver-jid default")
            << defaultXml<RequestReceiverJidIq>()
            << kDefault.arg(QStringLiteral("get"), QStringLiteral("<request-receiver-jid api-version=\"1.0\"/>"));
        QTest::newRow("request-receiver-jid filled")
            << stanzaToXml(requestReceiverJid())
            << kFilled.arg(QStringLiteral("get"),
                           QStringLiteral("<request-receiver-jid meeting-id=\"4711000042\" api-version=\"1.0\"/>"));
        QTest::newRow("receiver-jid default")
            << defaultXml<ReceiverJidIq>() << kDefault.arg(QStringLiteral("result"), QStringLiteral("<receiver-jid/>"));
        QTest::newRow("receiver-jid filled")
            << stanzaToXml(receiverJid())
            << kFilled.arg(QStringLiteral("result"),
                           QStringLiteral("<receiver-jid meeting-id=\"4711000042\" "
                                          "meeting-unique-id=\"5f0c7d6e-1b2a-4c3d-9e8f-001122334455\" "
                                          "receiver-jid=\"room-12@velmora.example/receiver\" status=\"ongoing\" "
                                          "branding=\"acme\">")
                               + kServicesXml + QStringLiteral("<lobby><size>2</size></lobby></receiver-jid>"));
        // A negative size is written like any other number. The default object above writes no
        // lobby at all, so leaving it out is not a matter of the size being below 1.
        QTest::newRow("receiver-jid negative lobby size")
            << defaultXml(ReceiverJidIq(QString(), QString(), QString(), QString(), QString(), -2))
            << kDefault.arg(QStringLiteral("result"), QStringLiteral("<receiver-jid><lobby><size>-2</size></lobby></receiver-jid>"));
        // The name child is written even when the name is empty, while empty attributes are
        // dropped. Recognition relies on this, since a join-lobby without a name child is refused.
        QTest::newRow("join-lobby default")
            << defaultXml<JoinLobbyIq>() << kDefault.arg(QStringLiteral("set"), QStringLiteral("<join-lobby><name></name></join-lobby>"));
        // In the name, &, <, > and the double quote are escaped, while the accented letter and the
        // emoji are written as they are.
        QTest::newRow("join-lobby filled")
            << stanzaToXml(joinLobby())
            << kFilled.arg(QStringLiteral("set"),
                           QStringLiteral("<join-lobby meeting-id=\"4711000042\" branding=\"acme\">"
                                          "<name>Zoë &amp; &lt;Bob&gt; &quot;🎉&quot;</name></join-lobby>"));
        // These characters are not allowed in XML 1.0, so writing them would give a stanza that a
        // parser must refuse. They are dropped without a replacement, both in attributes and in
        // text: "An", NUL, "n", U+FFFE, "e" becomes "Anne".
        QTest::newRow("join-lobby forbidden characters stripped")
            << defaultXml(JoinLobbyIq(QStringLiteral("47") + QChar(0x1B), QStringLiteral("ac") + QChar(0x0B) + QStringLiteral("me"),
                                      QStringLiteral("An") + QChar(0x0) + QStringLiteral("n") + QChar(0xFFFE) + QStringLiteral("e")))
            << kDefault.arg(QStringLiteral("set"),
                            QStringLiteral("<join-lobby meeting-id=\"47\" branding=\"acme\"><name>Anne</name></join-lobby>"));
        QTest::newRow("exit-lobby default")
            << defaultXml<ExitLobbyIq>() << kDefault.arg(QStringLiteral("set"), QStringLiteral("<exit-lobby/>"));
        QTest::newRow("exit-lobby filled")
            << stanzaToXml(exitLobby())
            << kFilled.arg(QStringLiteral("set"), QStringLiteral("<exit-lobby meeting-id=\"4711000042\"/>"));
        QTest::newRow("drop-from-lobby default")
            << defaultXml<DropFromLobbyIq>() << kDefault.arg(QStringLiteral("set"), QStringLiteral("<drop-from-lobby/>"));
        QTest::newRow("drop-from-lobby filled")
            << stanzaToXml(dropFromLobby())
            << kFilled.arg(QStringLiteral("set"),
                           QStringLiteral("<drop-from-lobby meeting-id=\"4711000042\" client-jid=\"bob@velmora.example/laptop\"/>"));
        // Unlike join-lobby, an empty name gives no name child here. The client's request and this
        // notice treat the same field differently.
        QTest::newRow("lobby-joined default")
            << defaultXml<LobbyJoinedIq>() << kDefault.arg(QStringLiteral("get"), QStringLiteral("<lobby-joined/>"));
        QTest::newRow("lobby-joined filled")
            << stanzaToXml(lobbyJoined())
            << kFilled.arg(QStringLiteral("get"),
                           QStringLiteral("<lobby-joined meeting-id=\"4711000042\" join-ts=\"not a number\" "
                                          "client-jid=\"alice@velmora.example/desk\"><name>Alice</name></lobby-joined>"));
        QTest::newRow("lobby-exited default")
            << defaultXml<LobbyExitedIq>() << kDefault.arg(QStringLiteral("get"), QStringLiteral("<lobby-exited/>"));
        QTest::newRow("lobby-exited filled")
            << stanzaToXml(lobbyExited())
            << kFilled.arg(QStringLiteral("get"),
                           QStringLiteral("<lobby-exited meeting-id=\"4711000042\" client-jid=\"alice@velmora.example/desk\" "
                                          "method=\"self\"/>"));
        // The iq type belongs to the wire format and does not follow from the kind of message:
        // this one is a "set", while the similar lobby-exited and rejected-from-lobby are a "get".
        // A change of type in a constructor breaks these rows.
        QTest::newRow("dropped-from-lobby default")
            << defaultXml<DroppedFromLobbyIq>() << kDefault.arg(QStringLiteral("set"), QStringLiteral("<dropped-from-lobby/>"));
        QTest::newRow("dropped-from-lobby filled")
            << stanzaToXml(droppedFromLobby())
            << kFilled.arg(QStringLiteral("set"),
                           QStringLiteral("<dropped-from-lobby meeting-id=\"4711000042\" "
                                          "client-jid=\"alice@velmora.example/desk\" method=\"moderator\"/>"));
        QTest::newRow("rejected-from-lobby default")
            << defaultXml<RejectedFromLobbyIq>() << kDefault.arg(QStringLiteral("get"), QStringLiteral("<rejected-from-lobby/>"));
        QTest::newRow("rejected-from-lobby filled")
            << stanzaToXml(rejectedFromLobby())
            << kFilled.arg(QStringLiteral("get"),
                           QStringLiteral("<rejected-from-lobby meeting-id=\"4711000042\" method=\"moderator\"/>"));
        QTest::newRow("request-lobby-meta default")
            << defaultXml<RequestLobbyMetaIq>() << kDefault.arg(QStringLiteral("get"), QStringLiteral("<request-lobby-meta/>"));
        QTest::newRow("request-lobby-meta filled")
            << stanzaToXml(requestLobbyMeta())
            << kFilled.arg(QStringLiteral("get"), QStringLiteral("<request-lobby-meta meeting-id=\"4711000042\"/>"));
        // The size is written here even when it is 0, while the members element is left out when
        // there are no members.
        QTest::newRow("lobby-meta default")
            << defaultXml<LobbyMetaIq>()
            << kDefault.arg(QStringLiteral("get"), QStringLiteral("<lobby-meta><size>0</size></lobby-meta>"));
        // The size stands before the members. The second member is empty, so it has no attributes
        // but still gets its name child.
        QTest::newRow("lobby-meta filled")
            << stanzaToXml(lobbyMeta())
            << kFilled.arg(QStringLiteral("get"),
                           QStringLiteral("<lobby-meta meeting-id=\"4711000042\"><size>2</size><members>"
                                          "<member client-jid=\"alice@velmora.example/desk\" join-ts=\"1700000000000\">"
                                          "<name>Alice</name></member><member><name></name></member></members></lobby-meta>"));
    }

    void golden()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // Write, parse into a fresh object, and every field comes back.
    void roundTrip_data()
    {
        // Each row builds its sample twice, once to list its fields and once to send it through
        // reparse(). Both lists include the type, the addresses and the ts, so a lost envelope
        // value is found as well as a lost member field.
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("received");
        // This row also takes the default service through the wire: its missing name and host must
        // come back as empty texts and its port as 0.
        QTest::newRow("create-meeting") << fields(createMeeting()) << fields(reparse(createMeeting()));
        QTest::newRow("meeting-created") << fields(meetingCreated()) << fields(reparse(meetingCreated()));
        QTest::newRow("terminate-meeting") << fields(terminateMeeting()) << fields(reparse(terminateMeeting()));
        QTest::newRow("meeting-terminated") << fields(meetingTerminated()) << fields(reparse(meetingTerminated()));
        // This works because the sample uses "1.0", the value that a fresh object has anyway.
        // Another version would not come back, as parseReachesWhatItCan() shows.
        QTest::newRow("request-receiver-jid") << fields(requestReceiverJid()) << fields(reparse(requestReceiverJid()));
        QTest::newRow("receiver-jid") << fields(receiverJid()) << fields(reparse(receiverJid()));
        QTest::newRow("join-lobby") << fields(joinLobby()) << fields(reparse(joinLobby()));
        QTest::newRow("exit-lobby") << fields(exitLobby()) << fields(reparse(exitLobby()));
        QTest::newRow("drop-from-lobby") << fields(dropFromLobby()) << fields(reparse(dropFromLobby()));
        // The join time "not a number" must survive, so it may not pass through a number on the
        // way.
        QTest::newRow("lobby-joined") << fields(lobbyJoined()) << fields(reparse(lobbyJoined()));
        QTest::newRow("lobby-exited") << fields(lobbyExited()) << fields(reparse(lobbyExited()));
        QTest::newRow("dropped-from-lobby") << fields(droppedFromLobby()) << fields(reparse(droppedFromLobby()));
        QTest::newRow("rejected-from-lobby") << fields(rejectedFromLobby()) << fields(reparse(rejectedFromLobby()));
        QTest::newRow("request-lobby-meta") << fields(requestLobbyMeta()) << fields(reparse(requestLobbyMeta()));
        QTest::newRow("lobby-meta") << fields(lobbyMeta()) << fields(reparse(lobbyMeta()));
    }

    void roundTrip()
    {
        QFETCH(QStringList, sent);
        QFETCH(QStringList, received);
        // The parsed list is the actual value and the sent one the expected value, so a failure
        // message names them the right way round.
        QCOMPARE(received, sent);
    }

    void negativeTsTravels()
    {
        ExitLobbyIq iq;
        // A time before 1970 is written as a negative number. With -1500 both the sign and the
        // part below a second must survive.
        iq.setTs(at(-1500));
        QCOMPARE(reparse(iq).ts().toMSecsSinceEpoch(), qint64(-1500));
    }

    // Which tests hold for a received element.
    void recognition_data()
    {
        // A row names the tests that must hold, and those it does not name must fail. So it also
        // checks that a member is not taken for one of another class.
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("holding");
        const QStringList family{QStringLiteral("family")};
        // Puts "family" in front of the name, because a member that is recognised stands in a head
        // that is recognised too. The result for "exit-lobby" is the list family, exit-lobby.
        auto with = [&](const char *name) { return family + QStringList{QString::fromLatin1(name)}; };

        // What counts is that the attribute is there, not what it holds: an empty api-version
        // passes, while the next row has another attribute but not this one and fails.
        QTest::newRow("create-meeting with empty api-version") << inHead(QStringLiteral("<create-meeting api-version=\"\"/>")) << with("create-meeting");
        QTest::newRow("create-meeting without api-version") << inHead(QStringLiteral("<create-meeting velmora-version=\"4\"/>")) << family;
        // The unique id and the branding may be missing. The next two rows show that expiry-ts and
        // muc-jid may not.
        QTest::newRow("meeting-created without uuid and branding")
            << inHead(QStringLiteral("<meeting-created expiry-ts=\"1\" meeting-id=\"m\" muc-jid=\"j\"/>")) << with("meeting-created");
        QTest::newRow("meeting-created without muc-jid")
            << inHead(QStringLiteral("<meeting-created expiry-ts=\"1\" meeting-id=\"m\"/>")) << family;
        QTest::newRow("meeting-created without expiry-ts")
            << inHead(QStringLiteral("<meeting-created meeting-id=\"m\" muc-jid=\"j\"/>")) << family;
        QTest::newRow("terminate-meeting without meeting-id") << inHead(QStringLiteral("<terminate-meeting/>")) << family;
        QTest::newRow("meeting-terminated") << inHead(QStringLiteral("<meeting-terminated meeting-id=\"m\"/>")) << with("meeting-terminated");
        // The api version is optional here, although create-meeting is refused without one.
        QTest::newRow("request-receiver-jid without api-version")
            << inHead(QStringLiteral("<request-receiver-jid meeting-id=\"m\"/>")) << with("request-receiver-jid");
        QTest::newRow("receiver-jid without status") << inHead(QStringLiteral("<receiver-jid meeting-id=\"m\"/>")) << family;
        QTest::newRow("receiver-jid without meeting-id") << inHead(QStringLiteral("<receiver-jid status=\"ongoing\"/>")) << family;
        // Empty values and an empty name element are enough. The two rows after it each take one
        // needed part away.
        QTest::newRow("join-lobby with empty values and empty name")
            << inHead(QStringLiteral("<join-lobby meeting-id=\"\" branding=\"\"><name/></join-lobby>")) << with("join-lobby");
        QTest::newRow("join-lobby without name child")
            << inHead(QStringLiteral("<join-lobby meeting-id=\"m\" branding=\"b\"/>")) << family;
        QTest::newRow("join-lobby without branding")
            << inHead(QStringLiteral("<join-lobby meeting-id=\"m\"><name>n</name></join-lobby>")) << family;
        QTest::newRow("exit-lobby without meeting-id") << inHead(QStringLiteral("<exit-lobby/>")) << family;
        QTest::newRow("drop-from-lobby without client-jid") << inHead(QStringLiteral("<drop-from-lobby meeting-id=\"m\"/>")) << family;
        // The client jid and the name are not needed, but the join time is, even if it is no
        // number.
        QTest::newRow("lobby-joined with meeting-id and join-ts only")
            << inHead(QStringLiteral("<lobby-joined meeting-id=\"m\" join-ts=\"x\"/>")) << with("lobby-joined");
        QTest::newRow("lobby-joined without join-ts")
            << inHead(QStringLiteral("<lobby-joined meeting-id=\"m\" client-jid=\"c\"><name>n</name></lobby-joined>")) << family;
        // The method and the client jid are optional here and for dropped-from-lobby, whereas
        // rejected-from-lobby must have a method, which may be empty.
        QTest::newRow("lobby-exited with meeting-id only") << inHead(QStringLiteral("<lobby-exited meeting-id=\"m\"/>")) << with("lobby-exited");
        QTest::newRow("dropped-from-lobby with meeting-id only")
            << inHead(QStringLiteral("<dropped-from-lobby meeting-id=\"m\"/>")) << with("dropped-from-lobby");
        QTest::newRow("rejected-from-lobby without method") << inHead(QStringLiteral("<rejected-from-lobby meeting-id=\"m\"/>")) << family;
        QTest::newRow("rejected-from-lobby with method")
            << inHead(QStringLiteral("<rejected-from-lobby meeting-id=\"m\" method=\"\"/>")) << with("rejected-from-lobby");
        QTest::newRow("lobby-meta with empty meeting-id") << inHead(QStringLiteral("<lobby-meta meeting-id=\"\"/>")) << with("lobby-meta");
        QTest::newRow("lobby-meta without meeting-id") << inHead(QStringLiteral("<lobby-meta><size>1</size></lobby-meta>")) << family;
        QTest::newRow("request-lobby-meta without meeting-id") << inHead(QStringLiteral("<request-lobby-meta/>")) << family;
        // The head alone decides about the family, so a member that no class knows still counts as
        // a meetings IQ.
        QTest::newRow("unknown member") << inHead(QStringLiteral("<start-meeting meeting-id=\"m\"/>")) << family;
        // An empty ts is enough for the head. The next row has no ts at all, and then even the
        // family test fails, so the expected list is empty.
        QTest::newRow("empty head ts passes") << inHead(QStringLiteral("<exit-lobby meeting-id=\"m\"/>"), QStringLiteral("ts=\"\""))
                                              << with("exit-lobby");
        QTest::newRow("head without ts") << inHead(QStringLiteral("<exit-lobby meeting-id=\"m\"/>"), QStringLiteral("stamp=\"1\""))
                                         << QStringList();
        // A wrong namespace on the head makes the member tests fail as well, though the member
        // itself is complete.
        QTest::newRow("foreign namespace")
            << QStringLiteral("<iq type=\"set\"><meetings xmlns=\"https://velmora.example/ns/media\" ts=\"1\">"
                              "<exit-lobby meeting-id=\"m\"/></meetings></iq>")
            << QStringList();
        // Namespaces are compared exactly, so a single capital letter makes it a different one.
        QTest::newRow("namespace differing in case")
            << QStringLiteral("<iq type=\"set\"><meetings xmlns=\"https://velmora.example/ns/Meetings\" ts=\"1\">"
                              "<exit-lobby meeting-id=\"m\"/></meetings></iq>")
            << QStringList();
        QTest::newRow("no namespace")
            << QStringLiteral("<iq type=\"set\"><meetings ts=\"1\"><exit-lobby meeting-id=\"m\"/></meetings></iq>") << QStringList();
        // The first meetings child decides, even if a later one would fit. The search does not go
        // on to the second head.
        QTest::newRow("first head foreign, second ours")
            << QStringLiteral("<iq type=\"set\"><meetings xmlns=\"urn:other\" ts=\"1\"/>"
                              "<meetings xmlns=\"https://velmora.example/ns/meetings\" ts=\"1\"><exit-lobby meeting-id=\"m\"/></meetings></iq>")
            << QStringList();
        // A prefix makes no difference, because the elements are matched by local name and the
        // head by the namespace the prefix stands for.
        QTest::newRow("prefixed head and member")
            << QStringLiteral("<iq type=\"set\"><m:meetings xmlns:m=\"https://velmora.example/ns/meetings\" ts=\"1\">"
                              "<m:exit-lobby meeting-id=\"m\"/></m:meetings></iq>")
            << with("exit-lobby");
        // The namespace is checked on the head but not on the member, so this one is accepted
        // although its own namespace is foreign.
        QTest::newRow("member in another namespace")
            << inHead(QStringLiteral("<x:exit-lobby xmlns:x=\"urn:other\" meeting-id=\"m\"/>")) << with("exit-lobby");
        // The first exit-lobby has no meeting-id, so the test fails. The complete one behind it is
        // not tried.
        QTest::newRow("only the first member of a name counts")
            << inHead(QStringLiteral("<exit-lobby/><exit-lobby meeting-id=\"m\"/>")) << family;
        // A different element in front does no harm, because the member is looked up by its name
        // and not taken as the first child.
        QTest::newRow("extra attributes and children")
            << inHead(QStringLiteral("<other/><exit-lobby meeting-id=\"m\" extra=\"1\"><child/></exit-lobby>")) << with("exit-lobby");
        // The tests do not exclude each other, so one stanza can be two kinds at once. Code that
        // picks a class by trying the tests in turn gets a result that depends on its order. The
        // names are expected in the order of allTests().
        QTest::newRow("two members")
            << inHead(QStringLiteral("<meeting-created expiry-ts=\"1\" meeting-id=\"m\" muc-jid=\"j\"/>"
                                     "<receiver-jid meeting-id=\"m\" status=\"ongoing\"/>"))
            << with("meeting-created") + QStringList{QStringLiteral("receiver-jid")};
        // What we write with empty texts leaves needed attributes out, so it does not
        // pass on receipt.
        QTest::newRow("written join-lobby with empty branding")
            << stanzaToXml(JoinLobbyIq(QStringLiteral("m"), QString(), QStringLiteral("Ann"))) << family;
        QTest::newRow("written drop-from-lobby with empty client jid")
            << stanzaToXml(DropFromLobbyIq(QStringLiteral("m"), QString())) << family;
        QTest::newRow("written lobby-meta with empty meeting id") << stanzaToXml(LobbyMetaIq()) << family;
        QTest::newRow("written request-lobby-meta with empty meeting id") << stanzaToXml(RequestLobbyMetaIq()) << family;
        // An empty name passes, in contrast to an empty branding, because the name is a child that
        // is written even without text.
        QTest::newRow("written join-lobby with empty name")
            << stanzaToXml(JoinLobbyIq(QStringLiteral("m"), QStringLiteral("b"), QString())) << with("join-lobby");
    }

    void recognition()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, holding);
        const QDomElement iq = parseXml(xml);
        // A row whose XML cannot be read fails here with its text. A null element could otherwise
        // pass for one where no test holds, which some rows expect.
        QVERIFY2(!iq.isNull(), qPrintable(xml));
        QStringList held;
        // The whole list is run with no early exit, so a test that wrongly holds is found just
        // like one that wrongly fails.
        for (const auto &test : allTests()) {
            if (test.second(iq))
                held << test.first;
        }
        QCOMPARE(held, holding);
    }

    // Lobby size as read from the carrying element; receiver-jid built with size 7.
    void lobbySize_data()
    {
        // The rows separate two outcomes. A size element that is present but unreadable gives 0,
        // and a missing one leaves the 7 the object was built with.
        QTest::addColumn<QString>("lobby");
        QTest::addColumn<int>("size");
        QTest::newRow("three") << QStringLiteral("<lobby><size>3</size></lobby>") << 3;
        QTest::newRow("negative") << QStringLiteral("<lobby><size>-2</size></lobby>") << -2;
        // The whole text must be a number: "3a" gives 0 and not 3.
        QTest::newRow("not a number") << QStringLiteral("<lobby><size>3a</size></lobby>") << 0;
        QTest::newRow("beyond 32 bits") << QStringLiteral("<lobby><size>99999999999</size></lobby>") << 0;
        // An empty size element counts as present and gives 0. This differs from the head's ts in
        // the error IQ, where an empty value keeps the old one.
        QTest::newRow("empty size") << QStringLiteral("<lobby><size/></lobby>") << 0;
        QTest::newRow("no lobby keeps the size") << QString() << 7;
        QTest::newRow("lobby without size keeps the size") << QStringLiteral("<lobby/>") << 7;
        // The lobby is found even when another child stands before it.
        QTest::newRow("after services") << QStringLiteral("<services><service port=\"1\"/></services><lobby><size>4</size></lobby>") << 4;
    }

    void lobbySize()
    {
        QFETCH(QString, lobby);
        QFETCH(int, size);
        // The start value 7 is used by no row's XML, so it can only be left when parsing did not
        // touch the size.
        ReceiverJidIq iq(QString(), QString(), QString(), QString(), QString(), 7);
        iq.parse(parseXml(inHead(QStringLiteral("<receiver-jid meeting-id=\"m\" status=\"s\">%1</receiver-jid>").arg(lobby))));
        QCOMPARE(iq.lobbySize(), size);
        // Shows that the member was reached. Without this check the rows that expect 7 would also
        // pass if parse() had stopped early.
        QCOMPARE(iq.meetingId(), QStringLiteral("m"));
    }

    void servicesParse_data()
    {
        // The expected lines have the form made by serviceFields(): name, host and port between
        // bars.
        QTest::addColumn<QString>("services");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("none") << QString() << QStringList();
        QTest::newRow("empty list") << QStringLiteral("<services/>") << QStringList();
        // 70000 is above the largest port and gives 0. A plain cut to 16 bits would have given
        // 4464.
        QTest::newRow("port above 65535") << QStringLiteral("<services><service name=\"a\" host=\"10.0.0.1\" port=\"70000\"/></services>")
                                          << QStringList{QStringLiteral("service=a|10.0.0.1|0")};
        QTest::newRow("port not a number") << QStringLiteral("<services><service name=\"a\" host=\"10.0.0.1\" port=\"abc\"/></services>")
                                           << QStringList{QStringLiteral("service=a|10.0.0.1|0")};
        // The host has to be an IP address. A host name leaves the address empty, but the service
        // is kept with its name and its port 631.
        QTest::newRow("host not an address") << QStringLiteral("<services><service name=\"a\" host=\"printer.local\" port=\"631\"/></services>")
                                             << QStringList{QStringLiteral("service=a||631")};
        // A service without attributes still makes an entry, so the number of services read
        // matches the number of elements.
        QTest::newRow("no attributes") << QStringLiteral("<services><service/></services>") << QStringList{QStringLiteral("service=||0")};
        // Reading finds the first service element and then walks on over its siblings without
        // looking at their names. So "b" becomes a service although its element is called other.
        QTest::newRow("other element after the first service is read too")
            << QStringLiteral("<services><service name=\"a\" port=\"1\"/><other name=\"b\" port=\"2\"/><service name=\"c\" port=\"3\"/></services>")
            << QStringList{QStringLiteral("service=a||1"), QStringLiteral("service=b||2"), QStringLiteral("service=c||3")};
        // The walk starts at the first service element, so what stands before it is not read. The
        // same other element that counted in the row above is left out here.
        QTest::newRow("elements before the first service are skipped")
            << QStringLiteral("<services><other name=\"b\" port=\"2\"/><service name=\"c\" port=\"3\"/></services>")
            << QStringList{QStringLiteral("service=c||3")};
    }

    void servicesParse()
    {
        QFETCH(QString, services);
        QFETCH(QStringList, read);
        // Both classes that carry services get the same content and must read it alike. A change
        // to the parsing of one of them alone would fail in the second half.
        CreateMeetingIq create;
        create.parse(parseXml(inHead(QStringLiteral("<create-meeting api-version=\"1\">%1</create-meeting>").arg(services))));
        QCOMPARE(serviceFields(create.services()), read);
        ReceiverJidIq receiver;
        receiver.parse(parseXml(inHead(QStringLiteral("<receiver-jid meeting-id=\"m\" status=\"s\">%1</receiver-jid>").arg(services))));
        QCOMPARE(serviceFields(receiver.services()), read);
    }

    void lobbyMetaParse_data()
    {
        // The expected lists are those of fields() for a LobbyMetaElement. The wrapper gives
        // meeting-id "m" in each row, and the object starts with size 9.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("read");
        const QString id = QStringLiteral("meetingId=m");
        // The size is taken from its element and not counted: 3 stands without a single member.
        QTest::newRow("no members element") << QStringLiteral("<size>3</size>") << QStringList{id, QStringLiteral("size=3")};
        QTest::newRow("empty members") << QStringLiteral("<size>1</size><members/>") << QStringList{id, QStringLiteral("size=1")};
        QTest::newRow("size not a number") << QStringLiteral("<size>x</size>") << QStringList{id, QStringLiteral("size=0")};
        // With no size element the start value 9 stays, whereas the "x" in the row above is
        // present but unreadable and gives 0.
        QTest::newRow("no size keeps the size") << QString() << QStringList{id, QStringLiteral("size=9")};
        // The members are not sorted by name or join time. "B" with join time 2 stays in front of
        // "A" with join time 1.
        QTest::newRow("members in document order")
            << QStringLiteral("<members><member client-jid=\"b\" join-ts=\"2\"><name>B</name></member>"
                              "<member client-jid=\"a\" join-ts=\"1\"><name>A</name></member></members>")
            << QStringList{id, QStringLiteral("size=9"), QStringLiteral("member=B|b|2"), QStringLiteral("member=A|a|1")};
        QTest::newRow("member without name child or attributes")
            << QStringLiteral("<members><member/></members>") << QStringList{id, QStringLiteral("size=9"), QStringLiteral("member=||")};
        // As with the services, the siblings after the first member are read whatever they are
        // called, so guest becomes a member with the name "G".
        QTest::newRow("other element after the first member is read too")
            << QStringLiteral("<members><member client-jid=\"a\"/><guest client-jid=\"g\"><name>G</name></guest></members>")
            << QStringList{id, QStringLiteral("size=9"), QStringLiteral("member=|a|"), QStringLiteral("member=G|g|")};
        QTest::newRow("elements before the first member are skipped")
            << QStringLiteral("<members><guest client-jid=\"g\"/><member client-jid=\"a\"/></members>")
            << QStringList{id, QStringLiteral("size=9"), QStringLiteral("member=|a|")};
    }

    void lobbyMetaParse()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, read);
        LobbyMetaIq iq;
        LobbyMetaElement start;
        // 9 does not occur in the rows' XML, so it marks a size that was not read.
        start.setSize(9);
        iq.setLobbyMetaElement(start);
        iq.parse(parseXml(inHead(QStringLiteral("<lobby-meta meeting-id=\"m\">%1</lobby-meta>").arg(content))));
        // The element is compared without the IQ around it, so no head lines are needed in the
        // expected lists.
        QCOMPARE(fields(iq.lobbyMetaElement()), read);
    }

    void lobbyMetaMembersAreAppended()
    {
        // The sample already holds two members, and parsing adds a third one behind them. The
        // meeting id is replaced by "n", and the size stays 2 because there is no size element. So
        // an object that is parsed into twice gathers the members of both stanzas; use a fresh one
        // for each.
        LobbyMetaElement meta = lobbyMetaElement();
        // The element's parse() is given the parent of lobby-meta, here the meetings head, and
        // finds the lobby-meta child itself. The IQ's parse() is given the whole iq instead.
        meta.parse(parseXml(QStringLiteral("<meetings><lobby-meta meeting-id=\"n\"><members><member client-jid=\"c\"/></members>"
                                           "</lobby-meta></meetings>")));
        QCOMPARE(fields(meta), (QStringList{QStringLiteral("meetingId=n"), QStringLiteral("size=2"),
                                            QStringLiteral("member=Alice|alice@velmora.example/desk|1700000000000"),
                                            QStringLiteral("member=||"), QStringLiteral("member=|c|")}));
        // Without a lobby-meta element nothing changes.
        LobbyMetaIq iq;
        iq.setLobbyMetaElement(lobbyMetaElement());
        // The member has a meeting-id, but it belongs to a different element, so "x" must not end
        // up in the lobby data.
        iq.parse(parseXml(inHead(QStringLiteral("<request-lobby-meta meeting-id=\"x\"/>"))));
        QCOMPARE(fields(iq.lobbyMetaElement()), fields(lobbyMetaElement()));
    }

    // The "name" child: join-lobby keeps its name without one, lobby-joined clears it.
    void missingNameChild()
    {
        // The old values make it visible what was overwritten. The meeting id becomes "m", while
        // "Kept" stays because there is no name child.
        JoinLobbyIq join(QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("Kept"));
        join.parse(parseXml(inHead(QStringLiteral("<join-lobby meeting-id=\"m\" branding=\"b\"/>"))));
        QCOMPARE(join.name(), QStringLiteral("Kept"));
        QCOMPARE(join.meetingId(), QStringLiteral("m"));

        // All four fields start filled. The missing client-jid is read as empty and so is the
        // name, which means that nothing old is left from an earlier use of the object.
        LobbyJoinedIq joined(QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("Cleared"));
        joined.parse(parseXml(inHead(QStringLiteral("<lobby-joined meeting-id=\"m\" join-ts=\"7\"/>"))));
        QCOMPARE(joined.name(), QString());
        QCOMPARE(joined.clientJid(), QString());
        QCOMPARE(joined.joinTs(), QStringLiteral("7"));
    }

    // Parsing does not look at the namespace, reads what it reaches and keeps the rest.
    void parseReachesWhatItCan()
    {
        // Recognition would refuse this head, yet the ts and the meeting id are both read. Callers
        // that care about the namespace must ask the recognition function before they parse.
        ExitLobbyIq foreign;
        foreign.parse(parseXml(QStringLiteral("<iq type=\"set\"><meetings xmlns=\"urn:other\" ts=\"5\">"
                                              "<exit-lobby meeting-id=\"m\"/></meetings></iq>")));
        QCOMPARE(foreign.ts().toMSecsSinceEpoch(), qint64(5));
        QCOMPARE(foreign.meetingId(), QStringLiteral("m"));

        // The head is there but its member is not. The unreadable ts "abc" still replaces the time
        // with the epoch, while the meeting id is kept.
        ExitLobbyIq noMember(QStringLiteral("kept"));
        noMember.parse(parseXml(inHead(QString(), QStringLiteral("ts=\"abc\""))));
        QCOMPARE(noMember.ts().toMSecsSinceEpoch(), qint64(0));
        QCOMPARE(noMember.meetingId(), QStringLiteral("kept"));

        // Without a meetings element nothing is read: the ts stays 42, and the exit-lobby directly
        // below the iq is not looked at.
        ExitLobbyIq noHead(QStringLiteral("kept"));
        noHead.setTs(at(42));
        noHead.parse(parseXml(QStringLiteral("<iq type=\"set\"><exit-lobby meeting-id=\"m\"/></iq>")));
        QCOMPARE(noHead.ts().toMSecsSinceEpoch(), qint64(42));
        QCOMPARE(noHead.meetingId(), QStringLiteral("kept"));

        // The api version of a received request is not read back.
        RequestReceiverJidIq request(QStringLiteral("m"), QStringLiteral("2.0"));
        // "2.0" is sent, but the fresh object that parses it keeps its own default "1.0". The
        // meeting id is checked as well, to show that the member itself was read.
        QCOMPARE(reparse(request).apiVersion(), QStringLiteral("1.0"));
        QCOMPARE(reparse(request).meetingId(), QStringLiteral("m"));

        // A malformed expiry-ts reads as the epoch.
        MeetingCreatedIq created;
        // The unreadable value takes the place of the time the object was built with, just as an
        // unreadable ts does in the head.
        created.parse(parseXml(inHead(QStringLiteral("<meeting-created expiry-ts=\"soon\" meeting-id=\"m\" muc-jid=\"j\"/>"))));
        QCOMPARE(created.expiry().toMSecsSinceEpoch(), qint64(0));
    }

    // Every class travels as a meta type with its debug printer.
    void metaTypesPrint_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("title");
        // This has to run before a value is printed, since it makes the debug printers known to
        // the meta type system. It stands in the data function because Qt Test calls that before
        // the first row.
        XMPPMeetingsManager::registerMetaTypes();
        QTest::newRow("create-meeting") << QVariant::fromValue(createMeeting()) << QStringLiteral("Create Meeting IQ: ");
        QTest::newRow("meeting-created") << QVariant::fromValue(meetingCreated()) << QStringLiteral("Meeting Created IQ: ");
        QTest::newRow("terminate-meeting") << QVariant::fromValue(terminateMeeting()) << QStringLiteral("Terminate Meeting IQ: ");
        QTest::newRow("meeting-terminated") << QVariant::fromValue(meetingTerminated()) << QStringLiteral("Meeting Terminated IQ: ");
        QTest::newRow("request-receiver-jid") << QVariant::fromValue(requestReceiverJid()) << QStringLiteral("Request Receiver Jid IQ: ");
        QTest::newRow("receiver-jid") << QVariant::fromValue(receiverJid()) << QStringLiteral("Receiver Jid IQ: ");
        // There is no filled error sample, so a default object is used. The title alone is
        // checked, so its values do not matter.
        QTest::newRow("error") << QVariant::fromValue(MeetingErrorIq()) << QStringLiteral("Meeting IQ error: ");
        QTest::newRow("join-lobby") << QVariant::fromValue(joinLobby()) << QStringLiteral("Join Lobby IQ: ");
        QTest::newRow("exit-lobby") << QVariant::fromValue(exitLobby()) << QStringLiteral("Exit Lobby IQ: ");
        QTest::newRow("drop-from-lobby") << QVariant::fromValue(dropFromLobby()) << QStringLiteral("Drop From Lobby IQ: ");
        QTest::newRow("lobby-joined") << QVariant::fromValue(lobbyJoined()) << QStringLiteral("Lobby Joined IQ: ");
        QTest::newRow("lobby-exited") << QVariant::fromValue(lobbyExited()) << QStringLiteral("Lobby Exited IQ: ");
        QTest::newRow("dropped-from-lobby") << QVariant::fromValue(droppedFromLobby()) << QStringLiteral("Dropped From Lobby IQ: ");
        QTest::newRow("rejected-from-lobby") << QVariant::fromValue(rejectedFromLobby()) << QStringLiteral("Rejected From Lobby IQ: ");
        QTest::newRow("request-lobby-meta") << QVariant::fromValue(requestLobbyMeta()) << QStringLiteral("Request Lobby Meta IQ: ");
        QTest::newRow("lobby-meta") << QVariant::fromValue(lobbyMeta()) << QStringLiteral("Lobby Meta IQ: ");
    }

    void metaTypesPrint()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, title);
        QString text;
        // The QDebug object is a temporary and writes its text out when it is destroyed at the end
        // of the statement. Keeping it in a variable could leave text incomplete at the check
        // below.
        QDebug(&text) << value;
        // Looks for the title inside the text and not for the whole text, because printing a
        // QVariant adds its own wrapping around the value.
        QVERIFY2(text.contains(title), qPrintable(text));
    }
};

// The tests need an application object but no window system, so they also run on a machine without
// a display.
QTEST_GUILESS_MAIN(TestMeetingsIq)
#include "tst_meetingsiq.moc"
