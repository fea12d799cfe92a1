/*
 * Tests how MeetingErrorIq recognises, parses and writes an error answer of the meetings service.
 * The data functions build XML through errorIq(), and the matching test functions run once per
 * row, one asking isMeetingErrorIq() and the other parsing into an object with a known start time.
 * Recognition is strict about which elements and attributes are present, whereas parse() also
 * takes input that recognition refuses and keeps the old values for what it does not find. A last
 * test checks the defaults and what the class writes.
 */
#include "MeetingsSamples.h"
#include "tests/support/xmpp/IqText.h"

#include <QtTest>

using namespace xmpp::iq;
using testsupport::parseXml;
using testsupport::stanzaToXml;

namespace {

// An error answer of the meetings service with the given "error" attributes and inner
// "meetings" element.
QString errorIq(const QString &errorAttributes, const QString &meetings, const QString &iqType = QStringLiteral("error"))
{
    // The three texts are put in by one arg() call, so a percent sign inside one of them is not
    // taken for a placeholder. The attributes go in as raw XML, which lets a row leave one out or
    // add an xmlns.
    return QStringLiteral("<iq id=\"e1\" from=\"meetings.velmora.example\" to=\"alice@velmora.example/desk\" type=\"%1\">"
                          "<error %2>%3</error></iq>")
        .arg(iqType, errorAttributes, meetings);
}

const QString kMeetings = QStringLiteral("<meetings ts=\"1700000000123\" type=\"meeting-not-found\">No such meeting</meetings>");

} // namespace

// The meetings service's error IQ stands outside the family and has its own test.
class TestMeetingError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognition_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("recognised");
        // Both attributes that recognition needs on the error element. The rows that refuse for
        // another reason use it, so that just one condition is broken in each.
        const QString both = QStringLiteral("code=\"404\" type=\"cancel\"");
        QTest::newRow("complete") << errorIq(both, kMeetings) << true;
        // The attributes have to be present, but their values may be empty.
        QTest::newRow("empty values") << errorIq(QStringLiteral("code=\"\" type=\"\""), QStringLiteral("<meetings ts=\"\" type=\"\"/>")) << true;
        // The type of the iq plays no part: even a "result" is recognised when its content fits.
        QTest::newRow("any iq type") << errorIq(both, kMeetings, QStringLiteral("result")) << true;
        QTest::newRow("namespaces are not looked at")
            << errorIq(both + QStringLiteral(" xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\""),
                       QStringLiteral("<meetings xmlns=\"urn:other\" ts=\"1\" type=\"t\"/>"))
            << true;
        QTest::newRow("error without code") << errorIq(QStringLiteral("type=\"cancel\""), kMeetings) << false;
        QTest::newRow("error without type") << errorIq(QStringLiteral("code=\"404\""), kMeetings) << false;
        QTest::newRow("no inner meetings") << errorIq(both, QStringLiteral("<item-not-found xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/>")) << false;
        QTest::newRow("inner meetings without ts") << errorIq(both, QStringLiteral("<meetings type=\"t\">m</meetings>")) << false;
        QTest::newRow("inner meetings without type") << errorIq(both, QStringLiteral("<meetings ts=\"1\">m</meetings>")) << false;
        // Written out by hand, because errorIq() puts the meetings element inside error. Here it
        // is a sibling, which must not count.
        QTest::newRow("meetings beside error, not inside")
            << QStringLiteral("<iq type=\"error\"><meetings ts=\"1\" type=\"t\"/><error code=\"1\" type=\"cancel\"/></iq>") << false;
        QTest::newRow("no error") << QStringLiteral("<iq type=\"error\"/>") << false;
    }

    void recognition()
    {
        QFETCH(QString, xml);
        QFETCH(bool, recognised);
        const QDomElement iq = parseXml(xml);
        // Broken test XML is reported here with its text. Otherwise a row that expects false could
        // pass without having tested anything.
        QVERIFY2(!iq.isNull(), qPrintable(xml));
        QCOMPARE(MeetingErrorIq::isMeetingErrorIq(iq), recognised);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("ts");
        QTest::addColumn<QString>("meetingType");
        QTest::addColumn<QString>("message");
        // The object starts with meeting ts 77 (as if built at that moment).
        QTest::newRow("complete") << errorIq(QStringLiteral("code=\"409\" type=\"cancel\""), kMeetings)
                                  << 409 << QStringLiteral("cancel") << qint64(1700000000123)
                                  << QStringLiteral("meeting-not-found") << QStringLiteral("No such meeting");
        QTest::newRow("code not a number") << errorIq(QStringLiteral("code=\"abc\" type=\"t\""), kMeetings)
                                           << 0 << QStringLiteral("t") << qint64(1700000000123)
                                           << QStringLiteral("meeting-not-found") << QStringLiteral("No such meeting");
        // 99999999999 does not fit into an int, whose largest value is 2147483647. The result is 0
        // and not a cut-off number.
        QTest::newRow("code beyond 32 bits") << errorIq(QStringLiteral("code=\"99999999999\" type=\"t\""), kMeetings)
                                             << 0 << QStringLiteral("t") << qint64(1700000000123)
                                             << QStringLiteral("meeting-not-found") << QStringLiteral("No such meeting");
        QTest::newRow("empty code keeps 0") << errorIq(QStringLiteral("code=\"\" type=\"t\""), kMeetings)
                                            << 0 << QStringLiteral("t") << qint64(1700000000123)
                                            << QStringLiteral("meeting-not-found") << QStringLiteral("No such meeting");
        // An empty ts leaves the start value 77 in place, whereas the next row's "later" is
        // present but unreadable and becomes 0. The two cases must stay apart.
        QTest::newRow("empty ts keeps the constructor's") << errorIq(QStringLiteral("code=\"1\" type=\"t\""),
                                                                     QStringLiteral("<meetings ts=\"\" type=\"x\">m</meetings>"))
                                                          << 1 << QStringLiteral("t") << qint64(77) << QStringLiteral("x")
                                                          << QStringLiteral("m");
        QTest::newRow("ts not a number is the epoch") << errorIq(QStringLiteral("code=\"1\" type=\"t\""),
                                                                 QStringLiteral("<meetings ts=\"later\" type=\"x\">m</meetings>"))
                                                      << 1 << QStringLiteral("t") << qint64(0) << QStringLiteral("x")
                                                      << QStringLiteral("m");
        QTest::newRow("no message text") << errorIq(QStringLiteral("code=\"1\" type=\"t\""), QStringLiteral("<meetings ts=\"5\" type=\"x\"/>"))
                                         << 1 << QStringLiteral("t") << qint64(5) << QStringLiteral("x") << QString();
        // Recognition refuses this input, yet parse() still reads code and type from the error
        // element. The meeting fields keep their start values, so ts stays at 77.
        QTest::newRow("no inner meetings") << errorIq(QStringLiteral("code=\"1\" type=\"t\""), QString())
                                           << 1 << QStringLiteral("t") << qint64(77) << QString() << QString();
    }

    void parse()
    {
        QFETCH(QString, xml);
        // The start time 77 appears in no row's XML, so finding it afterwards proves that parse()
        // left the field alone.
        MeetingErrorIq iq(samples::at(77));
        iq.parse(parseXml(xml));
        // QTEST compares with the named column of the current row, so those columns need no
        // QFETCH.
        QTEST(iq.errorCode(), "code");
        QTEST(iq.errorType(), "type");
        QTEST(iq.meetingTs().toMSecsSinceEpoch(), "ts");
        QTEST(iq.meetingType(), "meetingType");
        QTEST(iq.meetingMessage(), "message");
        QCOMPARE(iq.type(), QXmppIq::Error);
        QCOMPARE(iq.id(), QStringLiteral("e1"));
        QCOMPARE(iq.from(), QStringLiteral("meetings.velmora.example"));
    }

    void defaultsAndWriting()
    {
        // The default constructor takes the current time. The test cannot know it exactly, so it
        // checks that it lies between one reading before and one after.
        const QDateTime before = QDateTime::currentDateTime();
        MeetingErrorIq iq;
        QCOMPARE(iq.type(), QXmppIq::Error);
        QCOMPARE(iq.errorCode(), 0);
        QVERIFY(iq.meetingTs() >= before && iq.meetingTs() <= QDateTime::currentDateTime());
        QVERIFY(iq.errorType().isEmpty() && iq.meetingType().isEmpty() && iq.meetingMessage().isEmpty());

        // No writer of its own: the fields do not reach the wire.
        iq.setId(QStringLiteral("e2"));
        iq.setErrorCode(409);
        iq.setMeetingMessage(QStringLiteral("not written"));
        iq.setMeetingNamespace(QStringLiteral("urn:x"));
        // The code, message and namespace set above are missing from the output, and just the
        // envelope is left. The namespace is still held by the object, as the next check shows.
        QCOMPARE(stanzaToXml(iq), QStringLiteral("<iq id=\"e2\" type=\"error\"/>"));
        QCOMPARE(iq.meetingNamespace(), QStringLiteral("urn:x"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMeetingError)
#include "tst_meetingerror.moc"
