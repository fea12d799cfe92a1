/*
 * Pins down the exact XML that the signaling elements write, how they read it back and what their
 * equality takes into account. Each element is written in two forms, as an element of its own or
 * as attributes on one the caller has opened, and two helpers turn these into strings for
 * comparison. A fully filled client record is the common starting point: its written form is
 * checked, and parsing and equality tests change it and compare the result with a new copy.
 * Several tests are driven by data tables, one row per case.
 */
#include "xmpp/iq/signaling/UserElement.h"
#include "xmpp/iq/signaling/VelmoraClientElement.h"
#include "tests/support/xmpp/IqText.h"
#include "tests/xmpp/iq/common/IqTestHelpers.h"

#include <QtTest>

#include <functional>

using namespace xmpp::iq;
using iqtest::writtenXml;
using testsupport::parseXml;

namespace {

// As an IQ writes an entry inline: its attributes on the element the caller opened,
// followed by the caller's own content.
template<typename Element>
QString writtenInline(const Element &element)
{
    // Attributes can be added only while the start tag is still open, so toXml must come directly
    // after it. The empty element that follows shows that toXml left the host open: had it closed
    // the element, the content would land outside.
    return writtenXml([&](QXmlStreamWriter *w) {
        w->writeStartElement(QStringLiteral("host"));
        element.toXml(w, false);
        w->writeEmptyElement(QStringLiteral("content"));
        w->writeEndElement();
    });
}

template<typename Element>
QString writtenOwn(const Element &element)
{
    // With true, toXml opens and closes its own element, so the writer needs no surrounding one.
    return writtenXml([&](QXmlStreamWriter *w) { element.toXml(w, true); });
}

// Each value differs from that of a new record, so a member that is not written, parsed or
// compared shows up in a test. Keep it so when adding a field: a value equal to the default would
// hide the omission.
VelmoraClientElement filledRecord()
{
    VelmoraClientElement client;
    client.setClientJid(QStringLiteral("ann@velmora.example/desk"));
    client.setUuid(QStringLiteral("uid-ann"));
    client.setName(QStringLiteral("Ann"));
    client.setWidth(1920);
    // Negative on purpose, like the teacher value below: the record must keep the sign through
    // writing and parsing.
    client.setHeight(-1080);
    client.setDeviceType(QStringLiteral("desktop"));
    client.setDeviceOS(QStringLiteral("linux"));
    client.setIsReceiver(true);
    client.setIsActiveDisplay(true);
    client.setScreenLabel(QStringLiteral("screen-a"));
    client.setCameraLabel(QStringLiteral("camera-a"));
    client.setAudioLabel(QStringLiteral("audio-a"));
    client.setRotate(270);
    client.setMutedScreen(true);
    // False here because a new record starts with true, the reverse of the other flags.
    client.setMutedMic(false);
    client.setTouchbackControl(true);
    client.setTeacher(-2);
    client.setReconnectAllow(true);
    client.setConnectionStatus(5);
    return client;
}

// The unset strings are left out, while numbers and flags are written even at their defaults. That
// matters for reading: a missing width reads as 0, not -1, and a missing muted-mic as false, not
// true. The order counts too, since the tests compare whole strings.
const QString kDefaultAttributes =
    QStringLiteral("width=\"-1\" height=\"-1\" receiver=\"false\" active-display=\"false\" rotate=\"0\" "
                   "muted-screen=\"false\" muted-mic=\"true\" touchback-control=\"false\" teacher=\"0\" "
                   "reconnect-allow=\"false\" connection-status=\"0\"");
// Must match filledRecord() value by value and follow the order in which toXml writes. A change to
// either needs the same change here.
const QString kFilledAttributes =
    QStringLiteral("client-jid=\"ann@velmora.example/desk\" uid=\"uid-ann\" name=\"Ann\" width=\"1920\" "
                   "height=\"-1080\" device-type=\"desktop\" device-os=\"linux\" receiver=\"true\" "
                   "active-display=\"true\" screen-label=\"screen-a\" camera-label=\"camera-a\" "
                   "audio-label=\"audio-a\" rotate=\"270\" muted-screen=\"true\" muted-mic=\"false\" "
                   "touchback-control=\"true\" teacher=\"-2\" reconnect-allow=\"true\" connection-status=\"5\"");

using RecordChange = std::function<void(VelmoraClientElement &)>;

} // namespace

// Lets the function type be stored in a test table column. It has to stand at global scope,
// outside the unnamed namespace, and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(RecordChange)

class TestSignalingElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordWritten_data()
    {
        QTest::addColumn<VelmoraClientElement>("client");
        QTest::addColumn<QString>("attributes");
        QTest::newRow("default") << VelmoraClientElement() << kDefaultAttributes;
        QTest::newRow("filled") << filledRecord() << kFilledAttributes;
    }

    void recordWritten()
    {
        // One attribute string serves both forms, so the inline form cannot drift from the
        // stand-alone one.
        QFETCH(VelmoraClientElement, client);
        QFETCH(QString, attributes);
        QCOMPARE(writtenOwn(client), QStringLiteral("<velmora-client %1/>").arg(attributes));
        QCOMPARE(writtenInline(client), QStringLiteral("<host %1><content/></host>").arg(attributes));

        // The target is a new record, so a match for the filled row proves that each value was
        // read from the XML. For the default row it shows that writing -1 and true explicitly
        // brings them back unchanged.
        VelmoraClientElement parsed;
        parsed.parse(parseXml(writtenOwn(client)));
        QVERIFY(parsed == client);
    }

    // An absent label keeps the record's value, a present one replaces it, also when
    // empty.
    void labels_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("xmlValue"); // null: attribute absent
        QTest::addColumn<QString>("expected");
        const QStringList labels{QStringLiteral("screen-label"), QStringLiteral("camera-label"),
                                 QStringLiteral("audio-label")};
        // Three labels with three cases each give nine rows.
        for (const QString &label : labels) {
            QTest::addRow("%s absent", qPrintable(label)) << label << QString() << QStringLiteral("kept");
            // An empty literal is not a null string, so labels() still writes the attribute, with
            // nothing between the quotes. The expected null string compares equal to an empty one.
            QTest::addRow("%s empty", qPrintable(label)) << label << QStringLiteral("") << QString();
            QTest::addRow("%s present", qPrintable(label)) << label << QStringLiteral("new") << QStringLiteral("new");
        }
    }

    void labels()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, xmlValue);
        QFETCH(QString, expected);
        VelmoraClientElement client;
        // All three start out alike, so a parse that stores a value under the wrong label changes
        // the count at the end.
        client.setScreenLabel(QStringLiteral("kept"));
        client.setCameraLabel(QStringLiteral("kept"));
        client.setAudioLabel(QStringLiteral("kept"));
        // isNull() rather than isEmpty(), because the empty case must still produce an attribute.
        const QString xml = xmlValue.isNull()
            ? QStringLiteral("<velmora-client/>")
            : QStringLiteral("<velmora-client %1=\"%2\"/>").arg(attribute, xmlValue);
        client.parse(parseXml(xml));
        const QString value = attribute == QLatin1String("screen-label") ? client.screenLabel()
            : attribute == QLatin1String("camera-label")                 ? client.cameraLabel()
                                                                         : client.audioLabel();
        QCOMPARE(value, expected);
        // The other labels are untouched.
        const QStringList all{client.screenLabel(), client.cameraLabel(), client.audioLabel()};
        // Two labels always keep their value, and the tested one makes a third only when its
        // attribute is absent. For a present screen-label the list is new, kept, kept, which gives
        // 2; for an absent one it is kept three times, which gives 3.
        QCOMPARE(all.count(QStringLiteral("kept")), 2 + (expected == QLatin1String("kept") ? 1 : 0));
    }

    // Everything else is replaced, missing attributes reading as empty, 0 or false.
    void recordParsedWithoutAttributes()
    {
        // Starts from the filled record so that values left over from before the parse would be
        // noticed.
        VelmoraClientElement client = filledRecord();
        client.parse(parseXml(QStringLiteral("<velmora-client/>")));
        // A new record already has the empty strings, zeros and false flags that are expected.
        // Only width, height and muted-mic start out otherwise and need setting, and the three
        // labels are the ones that survive.
        VelmoraClientElement expected;
        expected.setWidth(0);
        expected.setHeight(0);
        expected.setMutedMic(false);
        expected.setScreenLabel(QStringLiteral("screen-a"));
        expected.setCameraLabel(QStringLiteral("camera-a"));
        expected.setAudioLabel(QStringLiteral("audio-a"));
        QVERIFY(client == expected);

        // Parsing an empty element is not the same as leaving a record alone: width and height go
        // from -1 to 0 and muted-mic from true to false, so the result differs from a new record.
        VelmoraClientElement fresh;
        fresh.parse(parseXml(QStringLiteral("<velmora-client/>")));
        QVERIFY(!(fresh == VelmoraClientElement()));
    }

    void nullElementChangesNothing()
    {
        // A null element is treated differently from one without attributes. Reading attributes
        // from it would yield empty strings and reset the members, so parse must leave before it
        // stores anything.
        VelmoraClientElement client = filledRecord();
        client.parse(QDomElement());
        QVERIFY(client == filledRecord());

        LobbyUserElement lobby;
        lobby.setClientUID(QStringLiteral("u"));
        lobby.setName(QStringLiteral("n"));
        lobby.parse(QDomElement());
        QCOMPARE(lobby.clientUID(), QStringLiteral("u"));
        QCOMPARE(lobby.name(), QStringLiteral("n"));

        // Both values differ from the defaults 0 and false, so a reset would be seen.
        PresentationUserElement presentation;
        presentation.setPosition(4);
        presentation.setMaximized(true);
        presentation.parse(QDomElement());
        QCOMPARE(presentation.position(), 4);
        QCOMPARE(presentation.maximized(), true);
    }

    void recordEquality_data()
    {
        // Each row changes one member to something other than its value in filledRecord(), so
        // equality must notice that member by itself. The lambdas are wrapped explicitly because
        // the table checks the type of what is streamed in, and a bare lambda would not match the
        // column.
        QTest::addColumn<RecordChange>("change");
        QTest::newRow("clientJid") << RecordChange([](VelmoraClientElement &c) { c.setClientJid(QStringLiteral("x")); });
        QTest::newRow("uuid") << RecordChange([](VelmoraClientElement &c) { c.setUuid(QStringLiteral("x")); });
        QTest::newRow("name") << RecordChange([](VelmoraClientElement &c) { c.setName(QStringLiteral("x")); });
        QTest::newRow("width") << RecordChange([](VelmoraClientElement &c) { c.setWidth(1); });
        QTest::newRow("height") << RecordChange([](VelmoraClientElement &c) { c.setHeight(1); });
        QTest::newRow("deviceType") << RecordChange([](VelmoraClientElement &c) { c.setDeviceType(QStringLiteral("x")); });
        QTest::newRow("deviceOS") << RecordChange([](VelmoraClientElement &c) { c.setDeviceOS(QStringLiteral("x")); });
        QTest::newRow("isReceiver") << RecordChange([](VelmoraClientElement &c) { c.setIsReceiver(false); });
        QTest::newRow("isActiveDisplay") << RecordChange([](VelmoraClientElement &c) { c.setIsActiveDisplay(false); });
        QTest::newRow("screenLabel") << RecordChange([](VelmoraClientElement &c) { c.setScreenLabel(QStringLiteral("x")); });
        QTest::newRow("cameraLabel") << RecordChange([](VelmoraClientElement &c) { c.setCameraLabel(QStringLiteral("x")); });
        QTest::newRow("audioLabel") << RecordChange([](VelmoraClientElement &c) { c.setAudioLabel(QStringLiteral("x")); });
        QTest::newRow("rotate") << RecordChange([](VelmoraClientElement &c) { c.setRotate(0); });
        QTest::newRow("mutedScreen") << RecordChange([](VelmoraClientElement &c) { c.setMutedScreen(false); });
        QTest::newRow("mutedMic") << RecordChange([](VelmoraClientElement &c) { c.setMutedMic(true); });
        QTest::newRow("touchbackControl") << RecordChange([](VelmoraClientElement &c) { c.setTouchbackControl(false); });
        QTest::newRow("teacher") << RecordChange([](VelmoraClientElement &c) { c.setTeacher(0); });
        QTest::newRow("reconnectAllow") << RecordChange([](VelmoraClientElement &c) { c.setReconnectAllow(false); });
        QTest::newRow("connectionStatus") << RecordChange([](VelmoraClientElement &c) { c.setConnectionStatus(0); });
    }

    void recordEquality()
    {
        QFETCH(RecordChange, change);
        VelmoraClientElement changed = filledRecord();
        change(changed);
        // Checked in both directions, since equality must not depend on which side holds the
        // change.
        QVERIFY(!(changed == filledRecord()));
        QVERIFY(!(filledRecord() == changed));
    }

    void userEntriesWritten_data()
    {
        // The elements are written here rather than in the test, because a column holds one type
        // and the rows use two. As strings they can share one test function.
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("inlined");
        QTest::addColumn<QString>("expectedAttributes");

        LobbyUserElement emptyLobby;
        // Unset strings produce no attributes, so nothing is expected between the tag name and its
        // end. The other rows begin with a space for this reason: the test puts the text directly
        // after the name.
        QTest::newRow("lobby user, empty") << writtenOwn(emptyLobby) << writtenInline(emptyLobby) << QString();
        LobbyUserElement lobby;
        lobby.setClientUID(QStringLiteral("uid-cy"));
        lobby.setName(QStringLiteral("Cy & Co"));
        QTest::newRow("lobby user") << writtenOwn(lobby) << writtenInline(lobby)
                                    << QStringLiteral(" client-uid=\"uid-cy\" name=\"Cy &amp; Co\"");
        PresentationUserElement presentation;
        QTest::newRow("presentation user, default") << writtenOwn(presentation) << writtenInline(presentation)
                                                    << QStringLiteral(" position=\"0\" maximized=\"false\"");
        // The object can be reused because the row above already holds finished strings, which
        // later setters cannot alter.
        presentation.setClientUID(QStringLiteral("uid-cy"));
        presentation.setPosition(-1);
        presentation.setMaximized(true);
        QTest::newRow("presentation user") << writtenOwn(presentation) << writtenInline(presentation)
                                           << QStringLiteral(" client-uid=\"uid-cy\" position=\"-1\" maximized=\"true\"");
    }

    void userEntriesWritten()
    {
        QFETCH(QString, own);
        QFETCH(QString, inlined);
        QFETCH(QString, expectedAttributes);
        QCOMPARE(own, QStringLiteral("<user%1/>").arg(expectedAttributes));
        QCOMPARE(inlined, QStringLiteral("<host%1><content/></host>").arg(expectedAttributes));
    }

    void userEntriesRoundTrip()
    {
        LobbyUserElement lobby;
        lobby.setClientUID(QStringLiteral("uid-cy"));
        lobby.setName(QStringLiteral("Cy"));
        // A new object, so what it holds after the parse can only come from the XML.
        LobbyUserElement lobbyCopy;
        lobbyCopy.parse(parseXml(writtenOwn(lobby)));
        QVERIFY(lobbyCopy == lobby);

        PresentationUserElement presentation;
        presentation.setClientUID(QStringLiteral("uid-cy"));
        presentation.setPosition(7);
        presentation.setMaximized(true);
        PresentationUserElement presentationCopy;
        presentationCopy.parse(parseXml(writtenOwn(presentation)));
        QVERIFY(presentationCopy == presentation);
        // Needs its own check, as equality of presentation users does not look at this flag.
        QCOMPARE(presentationCopy.maximized(), true);

        // A negative position is written as it is but read back as 0.
        presentation.setPosition(-1);
        // The copy still holds 7 from the first parse, so a 0 shows that the value was replaced
        // and not just left alone.
        presentationCopy.parse(parseXml(writtenOwn(presentation)));
        QCOMPARE(presentationCopy.position(), 0);
    }

    void userEntriesEquality()
    {
        LobbyUserElement lobby;
        lobby.setClientUID(QStringLiteral("uid"));
        PresentationUserElement presentation;
        presentation.setClientUID(QStringLiteral("uid"));
        // Both entries carry the same uid, so a comparison by uid alone would call them equal.
        // Going through the base class checks that entries of different kinds stay unequal even
        // when the static type does not reveal the kind.
        const UserElement &asUser = presentation;
        QVERIFY(!(lobby == asUser));
        QVERIFY(!(presentation == static_cast<const UserElement &>(lobby)));

        // Each copy differs from the original in one member, so a failure points to that member.
        LobbyUserElement otherName = lobby;
        otherName.setName(QStringLiteral("other"));
        QVERIFY(!(lobby == otherName));
        LobbyUserElement otherUid = lobby;
        otherUid.setClientUID(QStringLiteral("other"));
        QVERIFY(!(lobby == otherUid));

        PresentationUserElement maximized = presentation;
        maximized.setMaximized(true);
        // The flag alone does not make two entries differ, whereas the position does. Code that
        // must notice a change of the flag has to compare it separately.
        QVERIFY(presentation == maximized);
        PresentationUserElement moved = presentation;
        moved.setPosition(1);
        QVERIFY(!(presentation == moved));
    }
};

QTEST_GUILESS_MAIN(TestSignalingElements)
#include "tst_elements.moc"
