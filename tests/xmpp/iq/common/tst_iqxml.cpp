/*
 * Checks the helpers that read and write IQ text, without a server or a client. The first tables
 * pass text to the readers for times, numbers and flags, where malformed input becomes zero or
 * false, and to the filter for characters XML forbids. The writing tests run the writers through
 * written() and compare the exact text or parse it back. The remaining tests parse small stanzas
 * and check how the head and its member are recognised and read. The tests share nothing but
 * constants, so their order does not matter.
 */
#include "xmpp/iq/common/IqXml.h"
#include "tests/support/xmpp/IqText.h"
#include "tests/xmpp/iq/common/IqTestHelpers.h"

#include <QtTest>

using namespace xmpp::iq;

namespace {
const QString kUri = QStringLiteral("https://velmora.example/ns/test");
// Attributes a head must have to count as one of the family. They need to be present, but may be
// empty.
const QStringList kHeadAttributes{QStringLiteral("ts"), QStringLiteral("from")};

// Ending the document closes any element still open and adds a line break, which is why
// headWrittenInOrder() trims the text.
QString written(const std::function<void(QXmlStreamWriter *)> &write)
{
    return iqtest::writtenXml([&](QXmlStreamWriter *w) {
        write(w);
        w->writeEndDocument();
    });
}
} // namespace

class TestIqXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timestamps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("msecs");
        QTest::newRow("positive") << QStringLiteral("1700000000123") << qint64(1700000000123);
        QTest::newRow("negative") << QStringLiteral("-1500") << qint64(-1500);
        // Text that is not a number becomes time zero, the epoch, and not an invalid QDateTime.
        // The next two rows rely on the same rule.
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("digits and letters") << QStringLiteral("12ab") << qint64(0);
        // About 1e20, while a signed 64-bit number ends near 9.2e18. The result is zero and not
        // the nearest limit.
        QTest::newRow("beyond 64 bits") << QStringLiteral("99999999999999999999") << qint64(0);
        QTest::newRow("leading plus") << QStringLiteral("+42") << qint64(42);
    }

    void timestamps()
    {
        QFETCH(QString, text);
        QFETCH(qint64, msecs);
        const QDateTime ts = tsFromText(text);
        QCOMPARE(ts.toMSecsSinceEpoch(), msecs);
        // Compared with the number and not with the original text, because the way back is
        // normalised: "+42" returns as "42" and "12ab" as "0".
        QCOMPARE(tsToText(ts), QString::number(msecs));
    }

    void numbersAndBools_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("asInt");
        QTest::addColumn<quint64>("asUInt");
        QTest::addColumn<bool>("asBool");
        QTest::newRow("zero") << QStringLiteral("0") << qint64(0) << quint64(0) << false;
        // A negative number has no unsigned value and reads as 0; it does not wrap round to a huge
        // one.
        QTest::newRow("negative") << QStringLiteral("-7") << qint64(-7) << quint64(0) << false;
        // The leading digit is not salvaged: one wrong character makes the whole text count as 0.
        QTest::newRow("malformed") << QStringLiteral("7x") << qint64(0) << quint64(0) << false;
        QTest::newRow("true") << QStringLiteral("true") << qint64(0) << quint64(0) << true;
        QTest::newRow("True") << QStringLiteral("True") << qint64(0) << quint64(0) << false;
        // A valid number, yet not a true flag: of the texts here, only the lower-case word "true"
        // is.
        QTest::newRow("1") << QStringLiteral("1") << qint64(1) << quint64(1) << false;
    }

    void numbersAndBools()
    {
        QFETCH(QString, text);
        QFETCH(qint64, asInt);
        QFETCH(quint64, asUInt);
        QFETCH(bool, asBool);
        QCOMPARE(readInt(text), asInt);
        QCOMPARE(readUInt(text), asUInt);
        QCOMPARE(readBool(text), asBool);
    }

    // Text handed back whole when nothing needs removing; otherwise cut wherever the
    // first forbidden character stands.
    void xmlSafeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("safe");
        // This character takes two UTF-16 units, 0xD83C and 0xDF89. The rows below use the halves
        // alone to check that a unit is kept only as part of a proper pair.
        const QString pair = QStringLiteral("🎉");
        // Tab, carriage return and line feed are the control characters XML 1.0 allows, so they
        // have to survive.
        QTest::newRow("clean") << QStringLiteral("Anne\tBob\r\n") + pair << QStringLiteral("Anne\tBob\r\n") + pair;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("forbidden first") << QChar(0x0001) + QStringLiteral("ab") << QStringLiteral("ab");
        QTest::newRow("forbidden last") << QStringLiteral("ab") + QChar(0xFFFE) << QStringLiteral("ab");
        QTest::newRow("only forbidden") << QString(QChar(0x001F)) << QString();
        QTest::newRow("pair, then forbidden") << pair + QChar(0x0008) + pair << pair + pair;
        QTest::newRow("lone high surrogate last") << QStringLiteral("ab") + QChar(0xD83C) << QStringLiteral("ab");
        QTest::newRow("lone low surrogate first") << QChar(0xDF89) + QStringLiteral("ab") << QStringLiteral("ab");
        // The units are D83C D83C DF89. The first is followed by another high half and is dropped;
        // the second must still be matched with the low half after it.
        QTest::newRow("high surrogates in a row") << QString(QChar(0xD83C)) + pair << pair;
    }

    void xmlSafeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, safe);
        QCOMPARE(xmlSafe(text), safe);
    }

    void forbiddenCharactersStripped()
    {
        // Three separate cuts in one text: a control character, a noncharacter, and a high
        // surrogate followed by an ordinary letter.
        const QString name = QStringLiteral("Ann") + QChar(0x0001) + QStringLiteral("e\tB") + QChar(0xFFFF)
            + QChar(0xD800) + QStringLiteral("ob 🎉");
        QCOMPARE(xmlSafe(name), QStringLiteral("Anne\tBob 🎉"));
        const QString xml = written([&](QXmlStreamWriter *w) {
            w->writeStartElement(QStringLiteral("x"));
            writeTextAttribute(w, QStringLiteral("name"), name);
            // An empty text leaves the attribute out, whereas false and 0 are written, as the
            // checks below confirm.
            writeTextAttribute(w, QStringLiteral("empty"), QString());
            writeBoolAttribute(w, QStringLiteral("flag"), false);
            writeIntAttribute(w, QStringLiteral("count"), 0);
            w->writeEndElement();
        });
        const QDomElement parsed = testsupport::parseXml(xml);
        // A forbidden character left in the output would make the parser reject the document, so
        // this also tests the filter inside writeTextAttribute().
        QVERIFY2(!parsed.isNull(), qPrintable(xml));
        QCOMPARE(parsed.attribute(QStringLiteral("name")), QStringLiteral("Anne\tBob 🎉"));
        QVERIFY(!parsed.hasAttribute(QStringLiteral("empty")));
        QCOMPARE(parsed.attribute(QStringLiteral("flag")), QStringLiteral("false"));
        QCOMPARE(parsed.attribute(QStringLiteral("count")), QStringLiteral("0"));
    }

    void headWrittenInOrder()
    {
        const QString xml = written([](QXmlStreamWriter *w) {
            // writeHead() leaves its element open for members to follow, so the caller has to end
            // it. The empty "to" must not appear in the result.
            writeHead(w, QStringLiteral("test"), kUri, QDateTime::fromMSecsSinceEpoch(5, Qt::UTC),
                      {{QStringLiteral("from"), QStringLiteral("a")}, {QStringLiteral("to"), QString()}});
            w->writeEndElement();
        });
        QCOMPARE(xml.trimmed(), QStringLiteral("<test xmlns=\"%1\" ts=\"5\" from=\"a\"/>").arg(kUri));
    }

    // A member match requires a family match, so no row expects member without family.
    void familyAndMemberTests_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("family");
        QTest::addColumn<bool>("member");
        const QString iq = QStringLiteral("<iq type=\"set\">%1</iq>");
        QTest::newRow("complete") << iq.arg(QStringLiteral("<test xmlns=\"%1\" ts=\"1\" from=\"a\"><m req=\"x\"/></test>").arg(kUri)) << true << true;
        QTest::newRow("empty values pass") << iq.arg(QStringLiteral("<test xmlns=\"%1\" ts=\"\" from=\"\"><m req=\"\"/></test>").arg(kUri)) << true << true;
        QTest::newRow("missing head attribute") << iq.arg(QStringLiteral("<test xmlns=\"%1\" ts=\"1\"><m req=\"x\"/></test>").arg(kUri)) << false << false;
        QTest::newRow("missing member attribute") << iq.arg(QStringLiteral("<test xmlns=\"%1\" ts=\"1\" from=\"a\"><m/></test>").arg(kUri)) << true << false;
        QTest::newRow("foreign namespace") << iq.arg(QStringLiteral("<test xmlns=\"urn:other\" ts=\"1\" from=\"a\"><m req=\"x\"/></test>")) << false << false;
        QTest::newRow("no namespace") << iq.arg(QStringLiteral("<test ts=\"1\" from=\"a\"><m req=\"x\"/></test>")) << false << false;
        // The search stops at the first element named test. Its namespace is wrong, so the
        // matching one after it is not considered.
        QTest::newRow("first head foreign, second ours") << iq.arg(QStringLiteral("<test xmlns=\"urn:other\" ts=\"1\" from=\"a\"/><test xmlns=\"%1\" ts=\"1\" from=\"a\"><m req=\"x\"/></test>").arg(kUri)) << false << false;
        // The prefix is irrelevant; the local name and the namespace it stands for decide.
        QTest::newRow("prefixed head") << iq.arg(QStringLiteral("<p:test xmlns:p=\"%1\" ts=\"1\" from=\"a\"><p:m req=\"x\"/></p:test>").arg(kUri)) << true << true;
        QTest::newRow("extra attribute and child") << iq.arg(QStringLiteral("<test xmlns=\"%1\" ts=\"1\" from=\"a\" more=\"1\"><other/><m req=\"x\" y=\"2\"><c/></m></test>").arg(kUri)) << true << true;
        // The first m lacks req and settles the answer, although the second one would pass.
        QTest::newRow("member is only the first of its name") << iq.arg(QStringLiteral("<test xmlns=\"%1\" ts=\"1\" from=\"a\"><m/><m req=\"x\"/></test>").arg(kUri)) << true << false;
    }

    void familyAndMemberTests()
    {
        QFETCH(QString, xml);
        QFETCH(bool, family);
        QFETCH(bool, member);
        const QDomElement element = testsupport::parseXml(xml);
        QVERIFY(!element.isNull());
        QCOMPARE(isFamilyIq(element, QStringLiteral("test"), kUri, kHeadAttributes), family);
        QCOMPARE(isMemberIq(element, QStringLiteral("test"), kUri, kHeadAttributes, QStringLiteral("m"),
                            {QStringLiteral("req")}), member);
    }

    void onlyLowerCaseIqIsTaken()
    {
        QVERIFY(isIqElement(testsupport::parseXml(QStringLiteral("<iq/>"))));
        QVERIFY(!isIqElement(testsupport::parseXml(QStringLiteral("<IQ/>"))));
        QVERIFY(!isIqElement(testsupport::parseXml(QStringLiteral("<message/>"))));
    }

    void headParseKeepsFieldsWithoutHead()
    {
        // Both fields start with recognisable values, so that an untouched field can be told from
        // one that was reset.
        QDateTime ts = QDateTime::fromMSecsSinceEpoch(77, Qt::UTC);
        QString from = QStringLiteral("kept");
        QVERIFY(!parseHead(testsupport::parseXml(QStringLiteral("<iq/>")), QStringLiteral("test"), &ts,
                           {{QStringLiteral("from"), &from}}));
        QCOMPARE(ts.toMSecsSinceEpoch(), qint64(77));
        QCOMPARE(from, QStringLiteral("kept"));
        // Once a head is found, both fields are overwritten: the unreadable ts becomes 0 and the
        // absent from becomes empty. The head has no namespace here, so parseHead() goes by the
        // name, and checking the family is a separate step.
        QVERIFY(parseHead(testsupport::parseXml(QStringLiteral("<iq><test ts=\"x\"/></iq>")), QStringLiteral("test"),
                          &ts, {{QStringLiteral("from"), &from}}));
        QCOMPARE(ts.toMSecsSinceEpoch(), qint64(0));
        QCOMPARE(from, QString());
    }
};

QTEST_GUILESS_MAIN(TestIqXml)
#include "tst_iqxml.moc"
