/*
 * Converts values between text and Qt types and gives the IQ families their shared way of testing,
 * reading and writing a head with a member element. Text written through these helpers first
 * passes xmlSafe, which drops characters XML forbids. On the reading side failures turn into null
 * elements, empty strings or zeros rather than errors, so callers test a stanza first and parse it
 * afterwards. The functions keep no state between calls.
 */
#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

// Exported by QXmpp though not declared in a public header: writes the attribute only
// when the value is not empty.
void helperToXmlAddAttribute(QXmlStreamWriter *stream, const QString &name, const QString &value);

namespace xmpp::iq {

static bool isXmlChar(uint code)
{
    // The gaps are the control characters other than tab, line feed and carriage return, the
    // surrogates, and FFFE and FFFF. The callers here pass single UTF-16 units, so the last range
    // is not reached through them; they accept surrogate pairs themselves.
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Index of the first character XML forbids (a lone surrogate counts), or -1.
static int firstForbidden(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A proper pair is skipped as a whole, since it encodes a character above FFFF, which XML
        // allows. The bounds check makes a high surrogate at the very end count as lone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || !isXmlChar(c.unicode()))
            return i;
    }
    return -1;
}

// Removes forbidden characters without a replacement: "a", U+0001, "b" gives first = 1, copies
// "a", drops the control character and appends "b", so "ab" results.
QString xmlSafe(const QString &text)
{
    // Nearly every value is clean: it is handed back shared, without a copy.
    const int first = firstForbidden(text);
    if (first < 0)
        return text;
    QString result;
    // Characters are only dropped, so the result cannot outgrow this reservation.
    result.reserve(text.size());
    result.append(text.constData(), first);
    for (int i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            // Takes the low half along with the high one; otherwise the next round would see it as
            // a lone surrogate and drop it.
            result.append(text.at(++i));
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            result.append(c);
        }
    }
    return result;
}

void writeTextAttribute(QXmlStreamWriter *writer, const QString &name, const QString &value)
{
    // Cleaning comes before the emptiness check, so a value made up of forbidden characters alone
    // leaves no attribute at all.
    helperToXmlAddAttribute(writer, name, xmlSafe(value));
}

void writeBoolAttribute(QXmlStreamWriter *writer, const QString &name, bool value)
{
    writer->writeAttribute(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// Unlike a text attribute, a number is written whatever its value, 0 included.
void writeIntAttribute(QXmlStreamWriter *writer, const QString &name, qint64 value)
{
    writer->writeAttribute(name, QString::number(value));
}

void writeUIntAttribute(QXmlStreamWriter *writer, const QString &name, quint64 value)
{
    writer->writeAttribute(name, QString::number(value));
}

// Returns 0 for empty, malformed or out-of-range text, so a real 0 cannot be told from a failure.
// The base is fixed at 10: "010" is 10, and "0x10" is 0.
qint64 readInt(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

quint64 readUInt(const QString &text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);
    return ok ? value : 0;
}

// Out-of-range text is not truncated: "2147483647" is kept, "2147483648" gives 0.
int readInt32(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Accepts up to 4294967295; "4294967296" gives 0.
uint readUInt32(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

bool readBool(const QString &text)
{
    // An exact, case-sensitive match: "TRUE", "1" and empty text are false.
    return text == QLatin1String("true");
}

QString tsToText(const QDateTime &ts)
{
    return QString::number(ts.toMSecsSinceEpoch());
}

// Counts milliseconds in UTC, so "1000" is one second after the epoch. Unreadable text gives the
// epoch itself, a valid QDateTime, so isValid() does not reveal a missing timestamp.
QDateTime tsFromText(const QString &text)
{
    return QDateTime::fromMSecsSinceEpoch(readInt(text), Qt::UTC);
}

QString iqTypeString(QXmppIq::Type type)
{
    switch (type) {
    case QXmppIq::Error:
        return QStringLiteral("error");
    case QXmppIq::Get:
        return QStringLiteral("get");
    case QXmppIq::Set:
        return QStringLiteral("set");
    case QXmppIq::Result:
        return QStringLiteral("result");
    }
    // Reached only by a value outside the four enumerators. As the switch has no default label,
    // compilers can warn when an enumerator is not handled.
    return QStringLiteral("Undefined");
}

// Looks at direct children only and ignores their namespace. A null parent has no children and
// yields a null element, so lookups can be chained without a check in between.
QDomElement firstChildNamed(const QDomElement &parent, const QString &tagName)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == tagName)
            return child;
    }
    return QDomElement();
}

QDomElement firstChildNamed(const QDomElement &parent, QLatin1String tagName)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == tagName)
            return child;
    }
    return QDomElement();
}

// Presence is enough, an empty value counts; an empty list is satisfied by whatever element is
// given.
bool hasAttributes(const QDomElement &element, const QStringList &attributes)
{
    for (const QString &attribute : attributes) {
        if (!element.hasAttribute(attribute))
            return false;
    }
    return true;
}

void readTextAttributes(const QDomElement &element, TextFields fields)
{
    // A missing attribute overwrites its field with empty text, so parsing into a used object
    // leaves no old value behind. The field pointers are not checked for null.
    for (const auto &field : fields)
        *field.second = element.attribute(QString::fromLatin1(field.first));
}

void writeTextAttributes(QXmlStreamWriter *writer, TextValues values)
{
    for (const auto &value : values)
        writeTextAttribute(writer, QString::fromLatin1(value.first), value.second);
}

void writeTextElement(QXmlStreamWriter *writer, const QString &name, const QString &text)
{
    // An empty text still produces the element, unlike an empty text attribute.
    writer->writeTextElement(name, xmlSafe(text));
}

bool isFamilyIq(const QDomElement &iq, const QString &headName, const QString &uri, const QStringList &headAttributes)
{
    return !familyHead(iq, headName, uri, headAttributes).isNull();
}

QDomElement familyHead(const QDomElement &iq, const QString &headName, const QString &uri,
                       const QStringList &headAttributes)
{
    const QDomElement head = headElement(iq, headName);
    // Only the head found by name is examined; if its namespace or attributes do not fit, no
    // further one is tried.
    if (head.isNull() || head.namespaceURI() != uri || !hasAttributes(head, headAttributes))
        return QDomElement();
    return head;
}

QDomElement memberElement(const QDomElement &iq, const QString &headName, const QString &memberName)
{
    return firstChildNamed(headElement(iq, headName), memberName);
}

bool isMemberIq(const QDomElement &iq, const QString &headName, const QString &uri, const QStringList &headAttributes,
                const QString &memberName, const QStringList &requiredAttributes)
{
    // Must come first, because memberElement looks the head up by name and does not check its
    // namespace.
    if (!isFamilyIq(iq, headName, uri, headAttributes))
        return false;
    const QDomElement member = memberElement(iq, headName, memberName);
    return !member.isNull() && hasAttributes(member, requiredAttributes);
}

// Leaves the head open for members, and the caller ends it. The default namespace declared here
// also covers unprefixed elements written inside it. Empty uids are left out.
void writeHead(QXmlStreamWriter *writer, const QString &headName, const QString &uri, const QDateTime &ts,
               std::initializer_list<std::pair<QString, QString>> uids)
{
    writer->writeStartElement(headName);
    writer->writeDefaultNamespace(uri);
    writer->writeAttribute(QStringLiteral("ts"), tsToText(ts));
    for (const auto &uid : uids)
        writeTextAttribute(writer, uid.first, uid.second);
}

bool parseHead(const QDomElement &iq, const QString &headName, QDateTime *ts,
               std::initializer_list<std::pair<QString, QString *>> uids)
{
    const QDomElement head = headElement(iq, headName);
    // Returns before touching the outputs, so without a head ts and the uid fields keep their
    // values.
    if (head.isNull())
        return false;
    readHead(head, ts, uids);
    return true;
}

// Serves callers that already hold the head. It overwrites each output, using the epoch or empty
// text for missing attributes, and ts must not be null.
void readHead(const QDomElement &head, QDateTime *ts, std::initializer_list<std::pair<QString, QString *>> uids)
{
    *ts = tsFromText(head.attribute(QStringLiteral("ts")));
    for (const auto &uid : uids)
        *uid.second = head.attribute(uid.first);
}

} // namespace xmpp::iq
