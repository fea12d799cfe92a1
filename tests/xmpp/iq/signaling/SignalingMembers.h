#pragma once

// Table-driven checks shared by the tests of the session-signalling members: every
// member class is described once (its test, required attributes, hand-written golden
// texts, a filled object and one change per field) and run through the same writing,
// reading, recognition and equality checks. A test class derives from MemberChecks and
// defines members(), its table.

#include "tests/support/xmpp/IqText.h"
#include "xmpp/iq/signaling/SignalingMetaTypes.h"
#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QDebug>
#include <QtTest>

#include <functional>

namespace sigtest {

using namespace xmpp::iq;
using testsupport::parseXml;
using testsupport::stanzaToXml;

inline const QString kNs = QStringLiteral("https://velmora.example/ns/velmora-signaling");
inline constexpr qint64 kTsMs = 1700000000123;
inline const QString kSet = QStringLiteral("set");
inline const QString kResult = QStringLiteral("result");

inline QDateTime fixedTs()
{
    return QDateTime::fromMSecsSinceEpoch(kTsMs, Qt::UTC);
}

// Envelope and head of the filled objects, written out by hand.
inline QString filledEnvelope(const QString &member)
{
    return QStringLiteral("<iq id=\"sig-1\" to=\"receiver@velmora.example/room\" from=\"ann@velmora.example/desk\" "
                          "type=\"get\"><velmora-signaling xmlns=\"%1\" ts=\"1700000000123\" from=\"uid-ann\" "
                          "to=\"uid-room\" source=\"uid-origin\">%2</velmora-signaling></iq>")
        .arg(kNs, member);
}

// Envelope and head of a default object with a fixed id and ts.
inline QString defaultEnvelope(const QString &type, const QString &member)
{
    return QStringLiteral("<iq id=\"sig-0\" type=\"%1\"><velmora-signaling xmlns=\"%2\" ts=\"1700000000123\">%3"
                          "</velmora-signaling></iq>")
        .arg(type, kNs, member);
}

using Attrs = QList<QPair<QString, QString>>;

// Every name given the same value.
inline Attrs allAttributes(const QStringList &names, const QString &value)
{
    Attrs list;
    for (const QString &name : names)
        list << qMakePair(name, value);
    return list;
}

// A received stanza in the family with one member element carrying attrs (in order).
inline QString receivedIq(const QString &element, const Attrs &attrs, const QString &content = QString())
{
    QString attributes;
    for (const auto &attr : attrs)
        attributes += QStringLiteral(" %1=\"%2\"").arg(attr.first, attr.second.toHtmlEscaped());
    return QStringLiteral("<iq id=\"r1\" type=\"set\"><velmora-signaling xmlns=\"%1\" ts=\"1\" from=\"a\" to=\"b\" "
                          "source=\"c\"><%2%3>%4</%2></velmora-signaling></iq>")
        .arg(kNs, element, attributes, content);
}

// Parses xml into a fresh Iq, or into start when given.
template<typename Iq>
Iq parsed(const QString &xml, Iq start = Iq())
{
    start.parse(parseXml(xml));
    return start;
}

inline void fillHead(VelmoraSignalingIq &iq)
{
    iq.setId(QStringLiteral("sig-1"));
    iq.setTo(QStringLiteral("receiver@velmora.example/room"));
    iq.setFrom(QStringLiteral("ann@velmora.example/desk"));
    iq.setType(QXmppIq::Get);
    iq.setTs(fixedTs());
    iq.setFromUUID(QStringLiteral("uid-ann"));
    iq.setToUUID(QStringLiteral("uid-room"));
    iq.setSourceUUID(QStringLiteral("uid-origin"));
}

template<typename Iq>
Iq fixedDefault()
{
    Iq iq;
    iq.setId(QStringLiteral("sig-0"));
    iq.setTs(fixedTs());
    return iq;
}

// Every field set to a value other than its default; each test file specialises it.
template<typename Iq>
Iq filled();

// The filled head alone: the filled object of a member without fields of its own.
template<typename Iq>
Iq headed()
{
    Iq iq;
    fillHead(iq);
    return iq;
}

// The filled object of a member whose one field is the flag "value".
template<typename Iq>
Iq filledFlag()
{
    Iq iq = headed<Iq>();
    iq.setValue(true);
    return iq;
}

// One change per member field, each making the object differ from filled<Iq>().
template<typename Iq>
using Changes = QList<std::function<void(Iq &)>>;

template<typename Iq>
Changes<Iq> fieldChanges();

template<typename Iq>
Changes<Iq> valueChange()
{
    return {[](Iq &iq) { iq.setValue(false); }};
}

// Changes of the stanza and head data, shared by every member.
inline const QList<std::function<void(VelmoraSignalingIq &)>> &headChanges()
{
    static const QList<std::function<void(VelmoraSignalingIq &)>> list{
        [](VelmoraSignalingIq &iq) { iq.setId(QStringLiteral("other")); },
        [](VelmoraSignalingIq &iq) { iq.setType(QXmppIq::Set); },
        [](VelmoraSignalingIq &iq) { iq.setTo(QStringLiteral("other@velmora.example")); },
        [](VelmoraSignalingIq &iq) { iq.setFrom(QStringLiteral("other@velmora.example")); },
        [](VelmoraSignalingIq &iq) { iq.setTs(fixedTs().addMSecs(1)); },
        [](VelmoraSignalingIq &iq) { iq.setFromUUID(QStringLiteral("other")); },
        [](VelmoraSignalingIq &iq) { iq.setToUUID(QStringLiteral("other")); },
        [](VelmoraSignalingIq &iq) { iq.setSourceUUID(QStringLiteral("other")); },
    };
    return list;
}

inline const QStringList &headChangeNames()
{
    static const QStringList names{QStringLiteral("id"),         QStringLiteral("type"),
                                   QStringLiteral("stanza to"),  QStringLiteral("stanza from"),
                                   QStringLiteral("ts + 1 ms"),  QStringLiteral("fromUUID"),
                                   QStringLiteral("toUUID"),     QStringLiteral("sourceUUID")};
    return names;
}

struct RoundTrip
{
    bool equal = false;
    QString written;
    QString rewritten;
};

// One member class, type-erased so that the tables can run over all of them.
struct Member
{
    QString name;
    bool (*test)(const QDomElement &) = nullptr;
    QStringList required; // member attributes required on receipt
    QString defaultType;  // "set" or "result"
    QString defaultXml;   // member element of a default object
    QString filledXml;    // member element of the filled object
    QString title;        // start of the debug printer's text; empty when there is none
    // False when reading a default object's text back fills in values (so the two no
    // longer compare equal).
    bool defaultReadsBack = true;
    // Whether the class has operator==; without one, objects are compared by their
    // written form.
    bool comparable = true;
    std::function<QString(bool filled)> write;
    std::function<bool(const QString &xml, bool filled)> parsesTo;
    std::function<RoundTrip(bool filled)> roundTrip;
    // Parses xml into the filled object and writes the result.
    std::function<QString(const QString &xml)> parseIntoFilled;
    std::function<bool()> equalAsVariants;
    std::function<QString()> printed;
    int fieldCount = 0;
    // Whether filled objects still compare equal after change number i: the member's
    // fields first, then those of the head.
    std::function<bool(int change)> equalAfterChange;

    QString goldenDefault() const { return defaultEnvelope(defaultType, defaultXml); }
    QString goldenFilled() const { return filledEnvelope(filledXml); }
};

// m with the start of its debug printer's text.
inline Member titled(Member m, const char *title, bool defaultReadsBack = true)
{
    m.title = QString::fromLatin1(title);
    m.defaultReadsBack = defaultReadsBack;
    return m;
}

template<typename Iq>
bool same(const Iq &a, const Iq &b)
{
    if constexpr (requires { a == b; })
        return a == b && b == a;
    else
        return stanzaToXml(a) == stanzaToXml(b);
}

template<typename Iq>
Member member(const char *name, bool (*test)(const QDomElement &), const QStringList &required,
              const QString &defaultType, const QString &defaultXml, const QString &filledXml)
{
    Member m;
    m.name = QString::fromLatin1(name);
    m.test = test;
    m.required = required;
    m.defaultType = defaultType;
    m.defaultXml = defaultXml;
    m.filledXml = filledXml;
    m.comparable = requires(const Iq &a) { a == a; };
    auto object = [](bool isFilled) { return isFilled ? filled<Iq>() : fixedDefault<Iq>(); };
    m.write = [object](bool isFilled) { return stanzaToXml(object(isFilled)); };
    m.parsesTo = [object](const QString &xml, bool isFilled) { return same(parsed<Iq>(xml), object(isFilled)); };
    m.roundTrip = [object](bool isFilled) {
        const Iq original = object(isFilled);
        const Iq copy = testsupport::reparse(original);
        return RoundTrip{same(copy, original), stanzaToXml(original), stanzaToXml(copy)};
    };
    m.parseIntoFilled = [](const QString &xml) { return stanzaToXml(parsed<Iq>(xml, filled<Iq>())); };
    m.equalAsVariants = [] {
        const QVariant a = QVariant::fromValue(filled<Iq>());
        const QVariant b = QVariant::fromValue(testsupport::reparse(filled<Iq>()));
        const QVariant other = QVariant::fromValue(fixedDefault<Iq>());
        if constexpr (requires(const Iq &x) { x == x; })
            return a == b && a != other;
        else
            return a.canConvert<Iq>() && b.canConvert<Iq>();
    };
    m.printed = [] {
        QString text;
        QDebug(&text) << QVariant::fromValue(filled<Iq>());
        return text;
    };
    if constexpr (requires(const Iq &a) { a == a; }) {
        m.fieldCount = fieldChanges<Iq>().size();
        m.equalAfterChange = [](int change) {
            const Iq original = filled<Iq>();
            Iq changed = original;
            const Changes<Iq> changes = fieldChanges<Iq>();
            if (change < changes.size())
                changes.at(change)(changed);
            else
                headChanges().at(change - changes.size())(changed);
            return changed == original || original == changed;
        };
    }
    return m;
}

// Texts as the integer, unsigned and flag attributes of the family read them, for the
// conversions test of each member file.
inline void addConversionRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<uint>("asUInt");
    QTest::addColumn<bool>("asBool");
    QTest::newRow("zero") << QStringLiteral("0") << 0 << 0u << false;
    QTest::newRow("-5") << QStringLiteral("-5") << -5 << 0u << false;
    QTest::newRow("-90") << QStringLiteral("-90") << -90 << 0u << false;
    QTest::newRow("-1") << QStringLiteral("-1") << -1 << 0u << false;
    QTest::newRow("12") << QStringLiteral("12") << 12 << 12u << false;
    QTest::newRow("42") << QStringLiteral("42") << 42 << 42u << false;
    QTest::newRow("90") << QStringLiteral("90") << 90 << 90u << false;
    QTest::newRow("90.0") << QStringLiteral("90.0") << 0 << 0u << false;
    QTest::newRow("int max") << QStringLiteral("2147483647") << 2147483647 << 2147483647u << false;
    QTest::newRow("int min") << QStringLiteral("-2147483648") << int(-2147483647 - 1) << 0u << false;
    QTest::newRow("int max + 1") << QStringLiteral("2147483648") << 0 << 2147483648u << false;
    QTest::newRow("uint max") << QStringLiteral("4294967295") << 0 << 4294967295u << false;
    QTest::newRow("uint max + 1") << QStringLiteral("4294967296") << 0 << 0u << false;
    QTest::newRow("12px") << QStringLiteral("12px") << 0 << 0u << false;
    QTest::newRow("4x") << QStringLiteral("4x") << 0 << 0u << false;
    QTest::newRow("abc") << QStringLiteral("abc") << 0 << 0u << false;
    QTest::newRow("hex") << QStringLiteral("0x10") << 0 << 0u << false;
    QTest::newRow("empty") << QString() << 0 << 0u << false;
    QTest::newRow("true") << QStringLiteral("true") << 0 << 0u << true;
    QTest::newRow("True") << QStringLiteral("True") << 0 << 0u << false;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << 0 << 0u << false;
    QTest::newRow("1") << QStringLiteral("1") << 1 << 1u << false;
    QTest::newRow("yes") << QStringLiteral("yes") << 0 << 0u << false;
    QTest::newRow("blank before true") << QStringLiteral(" true") << 0 << 0u << false;
}

inline QDomElement headOf(const QDomElement &iq)
{
    return iq.firstChildElement(QStringLiteral("velmora-signaling"));
}

inline QString serialized(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, -1);
    return text;
}

// The table of the test class deriving from MemberChecks; each test file defines it.
const QVector<Member> &members();

// The shared checks of every member, run by each test class that derives from this one
// over its own table. Rows name the member by its element.
class MemberChecks : public QObject
{
    Q_OBJECT

private:
    static void addMemberRows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < members().size(); ++i)
            QTest::newRow(qPrintable(members().at(i).name)) << i;
    }

    static void addGoldenRows()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("isFilled");
        for (int i = 0; i < members().size(); ++i) {
            QTest::newRow(qPrintable(members().at(i).name + QStringLiteral(" default"))) << i << false;
            QTest::newRow(qPrintable(members().at(i).name + QStringLiteral(" filled"))) << i << true;
        }
    }

private Q_SLOTS:
    void initTestCase() { registerVelmoraSignalingMetaTypes(); }

    // Writing: default and filled objects against hand-written texts, and reading those
    // texts back.
    void golden_data() { addGoldenRows(); }
    void golden()
    {
        QFETCH(int, index);
        QFETCH(bool, isFilled);
        const Member &m = members().at(index);
        const QString expected = isFilled ? m.goldenFilled() : m.goldenDefault();
        QCOMPARE(m.write(isFilled), expected);
        QCOMPARE(m.parsesTo(expected, isFilled), isFilled || m.defaultReadsBack);
    }

    void roundTrip_data() { addGoldenRows(); }
    void roundTrip()
    {
        QFETCH(int, index);
        QFETCH(bool, isFilled);
        const Member &m = members().at(index);
        const RoundTrip result = m.roundTrip(isFilled);
        const bool readsBack = isFilled || m.defaultReadsBack;
        QVERIFY2(result.equal == readsBack, qPrintable(result.written));
        // Catches a field that equality overlooks.
        if (readsBack)
            QCOMPARE(result.rewritten, result.written);
    }

    // Each required attribute (head and member) removed in turn; everything present but
    // empty.
    void recognition_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("headRemoved");
        QTest::addColumn<QString>("memberRemoved");
        QTest::addColumn<bool>("emptyValues");
        QTest::addColumn<bool>("recognised");
        const QStringList head{QStringLiteral("ts"), QStringLiteral("from"), QStringLiteral("to"),
                               QStringLiteral("source")};
        for (int i = 0; i < members().size(); ++i) {
            const Member &m = members().at(i);
            QTest::addRow("%s complete", qPrintable(m.name)) << i << QString() << QString() << false << true;
            QTest::addRow("%s empty values", qPrintable(m.name)) << i << QString() << QString() << true << true;
            for (const QString &attribute : head)
                QTest::addRow("%s without head %s", qPrintable(m.name), qPrintable(attribute))
                    << i << attribute << QString() << false << false;
            for (const QString &attribute : m.required)
                QTest::addRow("%s without %s", qPrintable(m.name), qPrintable(attribute))
                    << i << QString() << attribute << false << false;
        }
    }

    void recognition()
    {
        QFETCH(int, index);
        QFETCH(QString, headRemoved);
        QFETCH(QString, memberRemoved);
        QFETCH(bool, emptyValues);
        QFETCH(bool, recognised);
        const Member &m = members().at(index);
        QDomElement iq = parseXml(m.goldenFilled());
        QDomElement head = headOf(iq);
        QDomElement element = head.firstChildElement();
        if (!headRemoved.isEmpty())
            head.removeAttribute(headRemoved);
        if (!memberRemoved.isEmpty()) {
            QVERIFY(element.hasAttribute(memberRemoved));
            element.removeAttribute(memberRemoved);
        }
        if (emptyValues) {
            for (QDomElement e : {head, element}) {
                const QDomNamedNodeMap attributes = e.attributes();
                for (int i = 0; i < attributes.count(); ++i)
                    attributes.item(i).setNodeValue(QString());
            }
        }
        QCOMPARE(m.test(iq), recognised);
        QCOMPARE(VelmoraSignalingIq::isVelmoraSignalingIq(iq), headRemoved.isEmpty());

        if (emptyValues) {
            // Empty values replace the filled ones: texts are dropped, flags and numbers are
            // false and 0, ts is the epoch.
            const QDomElement rewritten = parseXml(m.parseIntoFilled(serialized(iq)));
            const QDomElement rewrittenHead = headOf(rewritten);
            QCOMPARE(rewrittenHead.attribute(QStringLiteral("ts")), QStringLiteral("0"));
            QVERIFY(!rewrittenHead.hasAttribute(QStringLiteral("from")));
            const QDomElement rewrittenMember = rewrittenHead.firstChildElement();
            for (const QString &attribute : m.required) {
                const QString value = rewrittenMember.attribute(attribute, QStringLiteral("(absent)"));
                QVERIFY2(QStringList({QStringLiteral("(absent)"), QStringLiteral("0"), QStringLiteral("false")})
                             .contains(value),
                         qPrintable(attribute + QLatin1Char('=') + value));
            }
        }
    }

    // A member element is claimed by its own class only.
    void recognisedByOwnClassOnly_data() { addMemberRows(); }
    void recognisedByOwnClassOnly()
    {
        QFETCH(int, index);
        const QDomElement iq = parseXml(members().at(index).goldenFilled());
        for (int other = 0; other < members().size(); ++other)
            QVERIFY2(members().at(other).test(iq) == (other == index), qPrintable(members().at(other).name));
    }

    // What an acknowledgement looks like: no uids in the head, so no peer claims it.
    void defaultObjectIsNotRecognised_data() { addMemberRows(); }
    void defaultObjectIsNotRecognised()
    {
        QFETCH(int, index);
        const Member &m = members().at(index);
        const QDomElement iq = parseXml(m.write(false));
        QVERIFY(!VelmoraSignalingIq::isVelmoraSignalingIq(iq));
        QVERIFY(!m.test(iq));
    }

    void parseLeavesUnreachedFields_data() { addMemberRows(); }
    void parseLeavesUnreachedFields()
    {
        QFETCH(int, index);
        const Member &m = members().at(index);
        const QString envelope = QStringLiteral("<iq id=\"sig-1\" to=\"receiver@velmora.example/room\" "
                                                "from=\"ann@velmora.example/desk\" type=\"get\">%1</iq>");
        const QString filledText = m.goldenFilled();
        // No head: nothing changes.
        QCOMPARE(m.parseIntoFilled(envelope.arg(QString())), filledText);
        // A head without the member element: the head is read, the member's fields stay.
        const QString otherHead = QStringLiteral("<velmora-signaling xmlns=\"%1\" ts=\"5\" from=\"x\" to=\"y\" "
                                                 "source=\"z\"><other call-id=\"c\" value=\"true\"/>"
                                                 "</velmora-signaling>")
                                      .arg(kNs);
        const QString expected =
            QString(filledText)
                .replace(QStringLiteral("ts=\"1700000000123\" from=\"uid-ann\" to=\"uid-room\" source=\"uid-origin\""),
                         QStringLiteral("ts=\"5\" from=\"x\" to=\"y\" source=\"z\""));
        QCOMPARE(m.parseIntoFilled(envelope.arg(otherHead)), expected);
    }

    void metaTypes_data() { addMemberRows(); }
    void metaTypes()
    {
        QFETCH(int, index);
        const Member &m = members().at(index);
        QVERIFY(m.equalAsVariants());
        if (m.title.isEmpty())
            return;
        // The printer is registered: a QVariant prints through it.
        const QString printed = m.printed();
        QVERIFY2(printed.contains(m.title), qPrintable(printed));
    }

    // Objects that differ in one field, of the member or of the head, compare unequal.
    void equality_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("change");
        for (int i = 0; i < members().size(); ++i) {
            const Member &m = members().at(i);
            if (!m.comparable)
                continue;
            for (int field = 0; field < m.fieldCount; ++field)
                QTest::addRow("%s field %d", qPrintable(m.name), field) << i << field;
            for (int h = 0; h < headChangeNames().size(); ++h)
                QTest::addRow("%s %s", qPrintable(m.name), qPrintable(headChangeNames().at(h)))
                    << i << m.fieldCount + h;
        }
    }

    void equality()
    {
        QFETCH(int, index);
        QFETCH(int, change);
        QVERIFY(!members().at(index).equalAfterChange(change));
    }
};

} // namespace sigtest
