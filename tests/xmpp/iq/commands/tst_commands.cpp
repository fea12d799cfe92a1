// The commands head, the pairing and reboot/update commands with their results and
// errors, and the receiver-status presence extension.

#include "tests/support/xmpp/IqText.h"
#include "tests/xmpp/iq/commands/CommandsTestText.h"
#include "xmpp/iq/commands/PairingIqs.h"
#include "xmpp/iq/commands/ReceiverStatusPresence.h"
#include "xmpp/iq/commands/RebootUpdateIqs.h"

#include <QXmppPresence.h>
#include <QtTest>

#include <functional>
#include <map>

using namespace xmpp::iq;
using commandstest::expand;
using testsupport::stanzaToXml;

namespace {

// The same instant as the default `ts` text in commands(); the two have to change together, or the
// golden texts no longer match.
const QDateTime kTs = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);

// The envelope and head every golden text below is written with.
template<typename Iq>
Iq stamped(Iq iq, const QDateTime &ts = kTs)
{
    // The object arrives by value, so the caller's own one keeps its envelope and timestamp and
    // can be altered for the next row. The IQ type is left alone, which lets a row show the type
    // set by the constructor or by an explicit setType().
    iq.setId(QStringLiteral("c1"));
    iq.setTo(QStringLiteral("peer@velmora.example/app"));
    iq.setFrom(QStringLiteral("receiver@velmora.example/room"));
    iq.setTs(ts);
    return iq;
}

QString iqText(const QString &type, const QString &head)
{
    // Both arguments are filled in by a single arg() call, so a percent sign inside the head is
    // not taken for a placeholder. "{ns}" is expanded last and therefore also covers the head
    // built by commands().
    return expand(QStringLiteral("<iq id=\"c1\" to=\"peer@velmora.example/app\" from=\"receiver@velmora.example/room\" "
                                 "type=\"%1\">%2</iq>")
                      .arg(type, head));
}

QString commands(const QString &member, const QString &ts = QStringLiteral("1700000000000"))
{
    // Leaves "{ns}" in place; iqText() expands it. The member is inserted as raw XML, so a caller
    // has to write it already escaped.
    return QStringLiteral("<commands xmlns=\"{ns}\" ts=\"%1\">%2</commands>").arg(ts, member);
}

// Wraps raw XML in an IQ and expands "{ns}" in it. The type is "set" whatever the content, so
// results and errors are recognised in these tests by their elements and attributes, not by the IQ
// type.
QDomElement iqElement(const QString &inner)
{
    return testsupport::parseXml(expand(QStringLiteral("<iq type=\"set\" id=\"x\">%1</iq>").arg(inner)));
}

using Test = bool (*)(const QDomElement &);
// The keys are the names that the rows of recognition_data() list. Since recognition() walks this
// map, a check that is missing here is never run, and a name used in a row without an entry here
// goes unnoticed.
const std::map<QString, Test> &memberTests()
{
    static const std::map<QString, Test> tests{
        {QStringLiteral("AddDeviceRequestIq"), &AddDeviceRequestIq::isAddDeviceRequestIq},
        {QStringLiteral("AddDeviceRequestIqResult"), &AddDeviceRequestIqResult::isAddDeviceRequestIqResult},
        {QStringLiteral("AddDeviceConfirmationRequestIq"), &AddDeviceConfirmationIq::isAddDeviceConfirmationRequestIq},
        {QStringLiteral("AddDeviceConfirmationIqResult"), &AddDeviceConfirmationIqResult::isAddDeviceConfirmationIqResult},
        {QStringLiteral("RebootIq"), &RebootIq::isRebootIq},
        {QStringLiteral("RebootIqResult"), &RebootIqResult::isRebootIqResult},
        {QStringLiteral("RebootIqError"), &RebootIqError::isRebootIqError},
        {QStringLiteral("UpdateIq"), &UpdateIq::isUpdateIq},
        {QStringLiteral("UpdateIqResult"), &UpdateIqResult::isUpdateIqResult},
    };
    return tests;
}

QString presenceText(xmpp::presence::ReceiverStatusPresence status)
{
    QXmppPresence presence;
    // The presence carries the element as fillElement() last built it, so a caller that has just
    // used the setters must fill again before it sees a change here.
    presence.setExtensions({status});
    return stanzaToXml(presence);
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void head_data()
    {
        // `family` is the answer of isLumiskIq(), `headFound` that of parseHeadElement(), and `ts`
        // the timestamp held afterwards. The rows keep the two answers apart because the first
        // asks for the namespace and a `ts` attribute, while the second is content with an element
        // named commands.
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("family");
        QTest::addColumn<bool>("headFound");
        QTest::addColumn<qint64>("ts");
        // 77 is the timestamp the object held before the parse.
        QTest::newRow("complete") << "<commands xmlns=\"{ns}\" ts=\"1500\"/>" << true << true << qint64(1500);
        QTest::newRow("negative ts") << "<commands xmlns=\"{ns}\" ts=\"-1500\"/>" << true << true << qint64(-1500);
        QTest::newRow("empty ts") << "<commands xmlns=\"{ns}\" ts=\"\"/>" << true << true << qint64(0);
        // A number followed by letters is rejected as a whole: the result is 0, not 12. The
        // attribute is present, though, and that is enough for the family check.
        QTest::newRow("ts with letters") << "<commands xmlns=\"{ns}\" ts=\"12ab\"/>" << true << true << qint64(0);
        // Without the attribute the IQ is outside the family, yet the head is still parsed and
        // overwrites the earlier 77 with 0.
        QTest::newRow("no ts") << "<commands xmlns=\"{ns}\"/>" << false << true << qint64(0);
        QTest::newRow("foreign namespace") << "<commands xmlns=\"urn:other\" ts=\"5\"/>" << false << true << qint64(5);
        QTest::newRow("no namespace") << "<commands ts=\"5\"/>" << false << true << qint64(5);
        // The first commands element decides both answers. The timestamp becomes 5, not 6, and the
        // correct second head does not rescue the family check.
        QTest::newRow("first head foreign, second ours")
            << "<commands xmlns=\"urn:other\" ts=\"5\"/><commands xmlns=\"{ns}\" ts=\"6\"/>" << false << true << qint64(5);
        // The namespace counts, not the way it is written, so a prefixed element is equal to one
        // with a default namespace.
        QTest::newRow("prefixed head") << "<c:commands xmlns:c=\"{ns}\" ts=\"7\"/>" << true << true << qint64(7);
        // The right namespace does not help an element of another name; parsing reports false and
        // leaves the timestamp at 77.
        QTest::newRow("no head") << "<other xmlns=\"{ns}\" ts=\"5\"/>" << false << false << qint64(77);
    }

    void head()
    {
        QFETCH(QString, inner);
        QFETCH(bool, family);
        QFETCH(bool, headFound);
        QFETCH(qint64, ts);
        const QDomElement iq = iqElement(inner);
        // Catches a row with ill-formed XML. Without it, a row that expects false could pass just
        // because there was nothing to look at.
        QVERIFY(!iq.isNull());
        QCOMPARE(LumiskIq::isLumiskIq(iq), family);
        AddDeviceConfirmationIqResult result;
        result.setTs(QDateTime::fromMSecsSinceEpoch(77, Qt::UTC));
        // Calls the head parser directly instead of parse(), so that its return value can be
        // checked and no member element is needed.
        QCOMPARE(result.parseHeadElement(iq), headFound);
        QCOMPARE(result.ts().toMSecsSinceEpoch(), ts);
    }

    void goldenTexts_data()
    {
        // The objects are written to text here, while the rows are built; the slot itself merely
        // compares two strings. Several rows reuse an object and inherit the values set for
        // earlier rows, so moving or removing a row can change the ones after it.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");

        // Zero is a real timestamp and has to be written as "0", not left out as if it were unset.
        QTest::newRow("head at the epoch")
            << stanzaToXml(stamped(AddDeviceConfirmationIqResult(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)))
            << iqText("result", commands("<add-device-confirmation/>", "0"));
        QTest::newRow("head before the epoch")
            << stanzaToXml(stamped(AddDeviceConfirmationIqResult(), QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC)))
            << iqText("result", commands("<add-device-confirmation/>", "-1500"));

        AddDeviceRequestIq request;
        request.setCode(QStringLiteral("4711"));
        request.setTimeout(30);
        QTest::newRow("add-device request")
            << stanzaToXml(stamped(request)) << iqText("set", commands("<add-device-request code=\"4711\" timeout=\"30\"/>"));
        // Clears the code left over from the row above. An empty code drops its attribute, whereas
        // the timeout is written even when it is negative.
        request.setCode(QString());
        request.setTimeout(-5);
        QTest::newRow("add-device request, empty code, negative timeout")
            << stanzaToXml(stamped(request)) << iqText("set", commands("<add-device-request timeout=\"-5\"/>"));

        AddDeviceRequestIqResult requestResult;
        requestResult.setName(QStringLiteral("Room 4 & <lab>"));
        requestResult.setReceiverPlatform(QStringLiteral("linux"));
        QTest::newRow("add-device result")
            << stanzaToXml(stamped(requestResult))
            << iqText("result",
                      commands("<add-device-request name=\"Room 4 &amp; &lt;lab&gt;\" receiver-platform=\"linux\"/>"));
        QTest::newRow("add-device result, nothing set")
            << stanzaToXml(stamped(AddDeviceRequestIqResult())) << iqText("result", commands("<add-device-request/>"));
        // U+0007 is not allowed in XML 1.0, even as a character reference, so the writer has to
        // drop it: the name with the control character before " 5" comes out as "Room 5". The
        // platform is emptied as well, which removes its attribute.
        requestResult.setName(QStringLiteral("Room") + QChar(0x0007) + QStringLiteral(" 5"));
        requestResult.setReceiverPlatform(QString());
        QTest::newRow("add-device result, control character dropped")
            << stanzaToXml(stamped(requestResult)) << iqText("result", commands("<add-device-request name=\"Room 5\"/>"));

        AddDeviceConfirmationIq confirmation;
        // Set in the opposite order to the expected text, where user-name comes first: the writer
        // fixes the attribute order, not the sequence of setter calls.
        confirmation.setAccountName(QStringLiteral("acme"));
        confirmation.setUserName(QStringLiteral("ann"));
        QTest::newRow("add-device confirmation")
            << stanzaToXml(stamped(confirmation))
            << iqText("set", commands("<add-device-confirmation user-name=\"ann\" account-name=\"acme\"/>"));

        RebootIq reboot;
        reboot.setImmediate(true);
        // Set on purpose although the reboot is immediate: the expected text has no `when`. The
        // next row turns `immediate` off, and the same 5000 then appears.
        reboot.setWhen(QDateTime::fromMSecsSinceEpoch(5000, Qt::UTC));
        QTest::newRow("reboot at once")
            << stanzaToXml(stamped(reboot)) << iqText("set", commands("<reboot immediate=\"true\"/>"));
        reboot.setImmediate(false);
        QTest::newRow("reboot scheduled")
            << stanzaToXml(stamped(reboot)) << iqText("set", commands("<reboot immediate=\"false\" when=\"5000\"/>"));
        // As a result, the command is written as a bare member element, although the object still
        // holds its schedule of 5000.
        reboot.setType(QXmppIq::Result);
        QTest::newRow("reboot as result") << stanzaToXml(stamped(reboot)) << iqText("result", commands("<reboot/>"));

        UpdateIq update;
        // One millisecond before the epoch is an ordinary time here, not a marker for "unset", and
        // is written as -1.
        update.setWhen(QDateTime::fromMSecsSinceEpoch(-1, Qt::UTC));
        QTest::newRow("update scheduled before the epoch")
            << stanzaToXml(stamped(update)) << iqText("set", commands("<update immediate=\"false\" when=\"-1\"/>"));
        // Unlike the result above, a get keeps the `immediate` attribute. Turning `immediate` on
        // again suppresses the -1 still held in `when`.
        update.setType(QXmppIq::Get);
        update.setImmediate(true);
        QTest::newRow("update at once, type get")
            << stanzaToXml(stamped(update)) << iqText("get", commands("<update immediate=\"true\"/>"));

        QTest::newRow("reboot result") << stanzaToXml(stamped(RebootIqResult())) << iqText("result", commands("<reboot/>"));
        QTest::newRow("update result") << stanzaToXml(stamped(UpdateIqResult())) << iqText("result", commands("<update/>"));
        // Here the head stands beside the error element, and the condition carries its own
        // namespace. The update error differs: updateErrorWireForm_data() expects the head inside
        // the error element and a condition without a namespace.
        QTest::newRow("reboot error")
            << stanzaToXml(stamped(RebootIqError()))
            << iqText("error", commands("<reboot/>")
                                   + "<error type=\"wait\" code=\"400\">"
                                     "<unexpected-request xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error>");
    }

    void goldenTexts()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        // Compares plain text, so attribute order and spacing count as well as the content.
        QCOMPARE(written, expected);
    }

    void updateErrorWireForm_data()
    {
        QTest::addColumn<QString>("errorType");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as built") << QStringLiteral("wait") << QStringLiteral("unexpected-request")
                                  << "<iq id=\"u1\" to=\"peer@velmora.example/app\" type=\"error\">"
                                     "<error code=\"400\" type=\"wait\"><unexpected-request/>"
                                     "<commands xmlns=\"{ns}\" ts=\"{ts}\"><update/></commands></error></iq>";
        // An empty error type drops its attribute, while the code and the condition stay.
        QTest::newRow("without error type") << QString() << QStringLiteral("unexpected-request")
                                            << "<iq id=\"u1\" to=\"peer@velmora.example/app\" type=\"error\">"
                                               "<error code=\"400\"><unexpected-request/>"
                                               "<commands xmlns=\"{ns}\" ts=\"{ts}\"><update/></commands></error></iq>";
        // An element without a name would make the whole stanza ill-formed.
        QTest::newRow("without condition") << QStringLiteral("wait") << QString()
                                           << "<iq id=\"u1\" to=\"peer@velmora.example/app\" type=\"error\">"
                                              "<error code=\"400\" type=\"wait\">"
                                              "<commands xmlns=\"{ns}\" ts=\"{ts}\"><update/></commands></error></iq>";
    }

    void updateErrorWireForm()
    {
        QFETCH(QString, errorType);
        QFETCH(QString, condition);
        QFETCH(QString, expected);
        // The two clock readings enclose the constructor alone, so the range fits a timestamp
        // taken when the object is created. Moving the second reading below the writing would also
        // let through one taken later.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        UpdateIqError error;
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(error.type(), QXmppIq::Error);
        error.setId(QStringLiteral("u1"));
        error.setTo(QStringLiteral("peer@velmora.example/app"));
        error.setErrorType(errorType);
        error.setErrorCondition(condition);
        const QString xml = stanzaToXml(error);
        // Checks that the text is well-formed on its own, since comparing strings would accept a
        // broken text if the expected one were broken in the same way.
        QVERIFY(!testsupport::parseXml(xml).isNull());
        QCOMPARE(commandstest::stampedNow(xml, before, after), expand(expected));
    }

    void recognition_data()
    {
        QTest::addColumn<QString>("inner");
        // Names the checks that must accept the row; recognition() requires the others in the map
        // to refuse it. The accepted names are listed in full because one element can fit several
        // checks.
        QTest::addColumn<QStringList>("passing");
        const auto head = [](const QString &member) { return QStringLiteral("<commands xmlns=\"{ns}\" ts=\"1\">%1</commands>").arg(member); };

        // The attribute has to be present but may be empty, so an empty code still makes a
        // request.
        QTest::newRow("request with empty code")
            << head("<add-device-request code=\"\" timeout=\"30\"/>") << QStringList{"AddDeviceRequestIq"};
        // A request needs both the code and the timeout. With neither name nor platform it is not
        // a result either, so nothing accepts it.
        QTest::newRow("request without timeout") << head("<add-device-request code=\"1\"/>") << QStringList{};
        QTest::newRow("result shape, no code")
            << head("<add-device-request name=\"Room\" receiver-platform=\"linux\"/>")
            << QStringList{"AddDeviceRequestIqResult"};
        // The checks do not exclude each other: an element with the attributes of both shapes
        // passes as request and as result, even if name and platform are empty.
        QTest::newRow("request and result attributes")
            << head("<add-device-request code=\"1\" timeout=\"2\" name=\"\" receiver-platform=\"\"/>")
            << QStringList{"AddDeviceRequestIq", "AddDeviceRequestIqResult"};
        // The result check is satisfied by the member element alone, so it accepts a full request
        // too. The next row drops the account name, and only the result check remains.
        QTest::newRow("confirmation with both names")
            << head("<add-device-confirmation user-name=\"ann\" account-name=\"acme\"/>")
            << QStringList{"AddDeviceConfirmationRequestIq", "AddDeviceConfirmationIqResult"};
        QTest::newRow("confirmation without account")
            << head("<add-device-confirmation user-name=\"ann\"/>") << QStringList{"AddDeviceConfirmationIqResult"};
        // The checks for the result and the error look for the reboot element and ignore its
        // attributes. The error check passes here without any error element in the IQ.
        QTest::newRow("reboot at once")
            << head("<reboot immediate=\"true\"/>") << QStringList{"RebootIq", "RebootIqResult", "RebootIqError"};
        QTest::newRow("reboot without attributes") << head("<reboot/>") << QStringList{"RebootIqResult", "RebootIqError"};
        QTest::newRow("update with extra attribute and child")
            << head("<update immediate=\"true\" extra=\"1\"><note/></update>")
            << QStringList{"UpdateIq", "UpdateIqResult"};
        // The namespace is examined on the head but not on the member, which is found by its local
        // name.
        QTest::newRow("member in another namespace")
            << head("<x:update xmlns:x=\"urn:other\" immediate=\"true\"/>") << QStringList{"UpdateIq", "UpdateIqResult"};
        // The first reboot element lacks `immediate`, and the complete second one is not
        // consulted, so the check for the command itself fails.
        QTest::newRow("only the first member element counts")
            << head("<reboot/><reboot immediate=\"true\"/>") << QStringList{"RebootIqResult", "RebootIqError"};
        // Each check looks for its own member name among the children of the head, so update is
        // found although it comes second.
        QTest::newRow("two members") << head("<reboot immediate=\"true\"/><update immediate=\"true\"/>")
                                     << QStringList{"RebootIq", "RebootIqResult", "RebootIqError", "UpdateIq",
                                                    "UpdateIqResult"};
        // A head outside the family fails the checks whatever it contains. This row lacks the
        // `ts`, and the next two have a foreign namespace on the first head.
        QTest::newRow("head without ts")
            << "<commands xmlns=\"{ns}\"><reboot immediate=\"true\"/></commands>" << QStringList{};
        QTest::newRow("head in a foreign namespace")
            << "<commands xmlns=\"urn:other\" ts=\"1\"><reboot immediate=\"true\"/></commands>" << QStringList{};
        QTest::newRow("foreign head first")
            << "<commands xmlns=\"urn:other\" ts=\"1\"/>" + head("<reboot immediate=\"true\"/>") << QStringList{};
        // The member has to be a child of the head; as a sibling it is not seen.
        QTest::newRow("member beside the head")
            << head(QString()) + "<reboot immediate=\"true\"/>" << QStringList{};
    }

    void recognition()
    {
        QFETCH(QString, inner);
        QFETCH(QStringList, passing);
        const QDomElement iq = iqElement(inner);
        QVERIFY(!iq.isNull());
        // Runs the whole map on each row, so a check that becomes too generous fails as surely as
        // one that becomes too strict.
        for (const auto &[name, test] : memberTests())
            QVERIFY2(test(iq) == passing.contains(name), qPrintable(name));
    }

    void addDeviceRequestRead_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("timeout");
        QTest::newRow("plain") << "code=\"4711\" timeout=\"30\"" << "4711" << 30;
        QTest::newRow("empty code") << "code=\"\" timeout=\"30\"" << "" << 30;
        // A timeout that cannot be read becomes 0 and does not stop the code from being taken.
        QTest::newRow("letters") << "code=\"1\" timeout=\"abc\"" << "1" << 0;
        QTest::newRow("empty timeout") << "code=\"1\" timeout=\"\"" << "1" << 0;
        QTest::newRow("beyond 32 bits") << "code=\"1\" timeout=\"4294967296\"" << "1" << 0;
        // The text is read as an unsigned 32-bit number and then stored in an int, so 4294967295
        // turns into -1. One more, as in the row above, no longer fits and gives 0.
        QTest::newRow("largest unsigned") << "code=\"1\" timeout=\"4294967295\"" << "1" << -1;
        // An unsigned reading rejects the minus sign, so the result is 0 and not -1.
        QTest::newRow("negative") << "code=\"1\" timeout=\"-1\"" << "1" << 0;
    }

    void addDeviceRequestRead()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, code);
        QFETCH(int, timeout);
        AddDeviceRequestIq request;
        request.parse(iqElement(QStringLiteral("<commands xmlns=\"{ns}\" ts=\"1\"><add-device-request %1/></commands>")
                                    .arg(attributes)));
        QCOMPARE(request.code(), code);
        QCOMPARE(request.timeout(), timeout);
    }

    // The immediate/when rules, the same for both commands. Every object starts with
    // `when` 777 so that a value left alone shows.
    void schedule_data()
    {
        // `recognised` is the answer of isRebootIq() or isUpdateIq(); `immediate` and `when` are
        // what parse() leaves behind. Recognition needs the `immediate` attribute, and with it
        // either the exact value "true" or a `when` attribute. Parsing takes any value but "false"
        // as immediate and reads `when` solely in the "false" case.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("recognised");
        QTest::addColumn<bool>("immediate");
        QTest::addColumn<qint64>("when");
        for (const QString &element : {QStringLiteral("reboot"), QStringLiteral("update")}) {
            // Starts a row and fills its first column, so each line below adds the remaining four.
            // The explicit reference return type is needed because a QTestData cannot be copied.
            // The eleven lines below run for both elements and give 22 rows.
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(element + ": " + name)) << element; };
            row("at once") << "immediate=\"true\"" << true << true << qint64(777);
            row("at once, when ignored") << "immediate=\"true\" when=\"5\"" << true << true << qint64(777);
            row("scheduled") << "immediate=\"false\" when=\"1000\"" << true << false << qint64(1000);
            row("scheduled before the epoch") << "immediate=\"false\" when=\"-1500\"" << true << false << qint64(-1500);
            // The attribute is there, so the command is recognised, but the unreadable text
            // replaces 777 with 0.
            row("scheduled, when not a number") << "immediate=\"false\" when=\"soon\"" << true << false << qint64(0);
            // "yes" is not "true", and no `when` makes up for it, so the command is not
            // recognised. Parsing still treats it as immediate, since it is not "false" either.
            row("yes without when") << "immediate=\"yes\"" << false << true << qint64(777);
            row("yes with when") << "immediate=\"yes\" when=\"5\"" << true << true << qint64(777);
            // The comparison is case-sensitive: "FALSE" is not "false", so the command counts as
            // immediate and the 5 is not read.
            row("FALSE with when") << "immediate=\"FALSE\" when=\"5\"" << true << true << qint64(777);
            row("FALSE without when") << "immediate=\"FALSE\"" << false << true << qint64(777);
            // "false" makes parse() read the schedule, and the missing attribute gives 0, which
            // overwrites 777.
            row("false without when") << "immediate=\"false\"" << false << false << qint64(0);
            // A missing `immediate` parses as immediate, so the 5 is ignored and 777 stays.
            row("when without immediate") << "when=\"5\"" << false << true << qint64(777);
        }
    }

    void schedule()
    {
        QFETCH(QString, element);
        QFETCH(QString, attributes);
        QFETCH(bool, recognised);
        QFETCH(bool, immediate);
        QFETCH(qint64, when);
        const QDomElement iq = iqElement(
            QStringLiteral("<commands xmlns=\"{ns}\" ts=\"1\"><%1 %2/></commands>").arg(element, attributes));
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(777, Qt::UTC);
        if (element == QLatin1String("reboot")) {
            QCOMPARE(RebootIq::isRebootIq(iq), recognised);
            // The other command's check has to refuse the same IQ, so a mix-up of the two element
            // names shows.
            QVERIFY(!UpdateIq::isUpdateIq(iq));
            RebootIq reboot;
            reboot.setWhen(start);
            // Also runs for rows that recognition refuses: parse() does not repeat that check and
            // changes the object all the same.
            reboot.parse(iq);
            QCOMPARE(reboot.immediate(), immediate);
            QCOMPARE(reboot.when(), when);
        } else {
            QCOMPARE(UpdateIq::isUpdateIq(iq), recognised);
            QVERIFY(!RebootIq::isRebootIq(iq));
            UpdateIq update;
            update.setWhen(start);
            update.parse(iq);
            QCOMPARE(update.immediate(), immediate);
            QCOMPARE(update.when(), when);
        }
    }

    void roundTrips()
    {
        AddDeviceRequestIq request = stamped(AddDeviceRequestIq());
        // The leading zeros would be lost if the code were handled as a number anywhere on the
        // way.
        request.setCode(QStringLiteral("0042"));
        request.setTimeout(45);
        const AddDeviceRequestIq requestCopy = testsupport::reparse(request);
        QCOMPARE(requestCopy.code(), request.code());
        QCOMPARE(requestCopy.timeout(), 45);
        QCOMPARE(requestCopy.id(), QStringLiteral("c1"));
        QCOMPARE(requestCopy.from(), QStringLiteral("receiver@velmora.example/room"));
        QCOMPARE(requestCopy.to(), QStringLiteral("peer@velmora.example/app"));
        QCOMPARE(requestCopy.type(), QXmppIq::Set);
        QCOMPARE(requestCopy.ts(), kTs);

        AddDeviceRequestIqResult result;
        // Covers characters beyond ASCII, including one that takes two UTF-16 units and must not
        // be split or dropped.
        result.setName(QStringLiteral("Hörsaal 2 🎓"));
        result.setReceiverPlatform(QStringLiteral("linux"));
        const AddDeviceRequestIqResult resultCopy = testsupport::reparse(result);
        QCOMPARE(resultCopy.name(), result.name());
        QCOMPARE(resultCopy.receiverPlatform(), result.receiverPlatform());
        QCOMPARE(resultCopy.type(), QXmppIq::Result);

        AddDeviceConfirmationIq confirmation;
        // The quotes would end the attribute value early unless the writer escapes them.
        confirmation.setAccountName(QStringLiteral("acme \"labs\""));
        confirmation.setUserName(QStringLiteral("ann"));
        const AddDeviceConfirmationIq confirmationCopy = testsupport::reparse(confirmation);
        QCOMPARE(confirmationCopy.accountName(), confirmation.accountName());
        QCOMPARE(confirmationCopy.userName(), confirmation.userName());

        RebootIq reboot;
        // setWhen() takes a date and time, while when() returns milliseconds since the epoch: one
        // second past the epoch reads back as 1000.
        reboot.setWhen(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1), Qt::UTC));
        QCOMPARE(reboot.when(), qint64(1000));
        // The final 123 shows that milliseconds survive and are not rounded to whole seconds.
        reboot.setWhen(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
        const RebootIq rebootCopy = testsupport::reparse(reboot);
        QVERIFY(!rebootCopy.immediate());
        QCOMPARE(rebootCopy.when(), qint64(1700000000123));

        UpdateIq update;
        update.setImmediate(true);
        const UpdateIq updateCopy = testsupport::reparse(update);
        QVERIFY(updateCopy.immediate());
        // An immediate command is written without `when`, so the copy keeps the 0 that a new
        // object starts with.
        QCOMPARE(updateCopy.when(), qint64(0));
        QCOMPARE(updateCopy.ts(), update.ts());
    }

    void newObjects()
    {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const AddDeviceRequestIq request;
        const RebootIq reboot;
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(request.type(), QXmppIq::Set);
        // The bounds are inclusive because both clock readings and the constructor can fall into
        // the same millisecond.
        QVERIFY(request.ts().toMSecsSinceEpoch() >= before && request.ts().toMSecsSinceEpoch() <= after);
        QVERIFY(request.code().isEmpty());
        QCOMPARE(request.timeout(), 0);
        QVERIFY(!reboot.immediate());
        // An unset schedule reads as 0, the same value as a schedule at the epoch itself.
        QCOMPARE(reboot.when(), qint64(0));
        QCOMPARE(AddDeviceRequestIqResult().type(), QXmppIq::Result);
        QCOMPARE(AddDeviceConfirmationIq().type(), QXmppIq::Set);
        QCOMPARE(AddDeviceConfirmationIqResult().type(), QXmppIq::Result);
        QCOMPARE(UpdateIq().type(), QXmppIq::Set);
        QCOMPARE(RebootIqResult().type(), QXmppIq::Result);
        QCOMPARE(UpdateIqResult().type(), QXmppIq::Result);
        QCOMPARE(RebootIqError().type(), QXmppIq::Error);
    }

    void parseWithoutHeadOrMember()
    {
        AddDeviceConfirmationIq confirmation;
        confirmation.setUserName(QStringLiteral("kept"));
        confirmation.setTs(QDateTime::fromMSecsSinceEpoch(77, Qt::UTC));
        // The head (in any namespace) is read even without the member element.
        confirmation.parse(iqElement(QStringLiteral("<commands xmlns=\"urn:other\" ts=\"9\"/>")));
        QCOMPARE(confirmation.ts().toMSecsSinceEpoch(), qint64(9));
        QCOMPARE(confirmation.userName(), QStringLiteral("kept"));
        // With no head around it the member is not looked for: the name stays "kept", and the
        // timestamp stays at the 9 from the previous parse.
        confirmation.parse(iqElement(QStringLiteral("<add-device-confirmation user-name=\"x\" account-name=\"y\"/>")));
        QCOMPARE(confirmation.userName(), QStringLiteral("kept"));
        QCOMPARE(confirmation.ts().toMSecsSinceEpoch(), qint64(9));
    }

    void receiverStatus_data()
    {
        QTest::addColumn<QString>("versionTag");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("attendants");
        QTest::addColumn<QString>("expected");
        // The count of attendants appears because the status is exactly "in-use"; the "available"
        // row below has the same count of 3 and leaves it out.
        QTest::newRow("in use") << "2.4.1" << "in-use" << "linux" << 3
                                << "<presence><receiver-status xmlns=\"{ns}\" attendants-connected=\"3\" "
                                   "receiver-platform=\"linux\" status=\"in-use\" version-tag=\"2.4.1\"/></presence>";
        // Zero attendants is still announced while in use, so the writer must not treat 0 as
        // missing.
        QTest::newRow("in use, nobody connected")
            << "2.4.1" << "in-use" << "linux" << 0
            << "<presence><receiver-status xmlns=\"{ns}\" attendants-connected=\"0\" receiver-platform=\"linux\" "
               "status=\"in-use\" version-tag=\"2.4.1\"/></presence>";
        QTest::newRow("available") << "2.4.1" << "available" << "linux" << 3
                                   << "<presence><receiver-status xmlns=\"{ns}\" receiver-platform=\"linux\" "
                                      "status=\"available\" version-tag=\"2.4.1\"/></presence>";
        // The status is compared case-sensitively: "In-Use" is written unchanged but does not
        // bring out the count.
        QTest::newRow("in use in other letters")
            << "2.4.1" << "In-Use" << "linux" << 3
            << "<presence><receiver-status xmlns=\"{ns}\" receiver-platform=\"linux\" status=\"In-Use\" "
               "version-tag=\"2.4.1\"/></presence>";
        QTest::newRow("no version tag") << "" << "available" << "linux" << 0
                                        << "<presence><receiver-status xmlns=\"{ns}\" receiver-platform=\"linux\" "
                                           "status=\"available\"/></presence>";
        // U+001B is not allowed in XML 1.0, so the tag is written as "2.4". The empty platform
        // leaves no attribute behind.
        QTest::newRow("control character dropped")
            << QStringLiteral("2.4") + QChar(0x001B) << "available" << "" << 0
            << "<presence><receiver-status xmlns=\"{ns}\" status=\"available\" version-tag=\"2.4\"/></presence>";
    }

    void receiverStatus()
    {
        QFETCH(QString, versionTag);
        QFETCH(QString, status);
        QFETCH(QString, platform);
        QFETCH(int, attendants);
        QFETCH(QString, expected);
        xmpp::presence::ReceiverStatusPresence extension;
        extension.setVersionTag(versionTag);
        extension.setStatus(status);
        extension.setReceiverPlatform(platform);
        extension.setAttendantsConnected(attendants);
        // Builds the element from the values held at this moment, so it has to follow the setters.
        extension.fillElement();
        QCOMPARE(presenceText(extension), expand(expected));
    }

    void receiverStatusRefill()
    {
        xmpp::presence::ReceiverStatusPresence extension;
        // Until the first fill the extension adds nothing to the presence, not even an empty
        // element.
        QCOMPARE(presenceText(extension), QStringLiteral("<presence/>"));
        extension.setVersionTag(QStringLiteral("2.4.1"));
        extension.setStatus(QStringLiteral("in-use"));
        extension.setAttendantsConnected(5);
        extension.fillElement();
        const QString inUse = expand(QStringLiteral(
            "<presence><receiver-status xmlns=\"{ns}\" attendants-connected=\"5\" status=\"in-use\" "
            "version-tag=\"2.4.1\"/></presence>"));
        QCOMPARE(presenceText(extension), inUse);

        // The setters alone leave the element as it was filled.
        extension.setStatus(QStringLiteral("available"));
        extension.setAttendantsConnected(0);
        QCOMPARE(presenceText(extension), inUse);
        // The getter already returns the new status while the element still says "in-use"; the two
        // agree again after the next fill.
        QCOMPARE(extension.status(), QStringLiteral("available"));

        // A receiver no longer in use stops announcing the count of the earlier fill.
        extension.setVersionTag(QString());
        // A refill has to start from a clean element: the version tag, now empty, must disappear
        // as well, not keep the "2.4.1" of the first fill.
        extension.fillElement();
        QCOMPARE(presenceText(extension),
                 expand(QStringLiteral("<presence><receiver-status xmlns=\"{ns}\" status=\"available\"/></presence>")));
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
