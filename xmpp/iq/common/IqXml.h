#pragma once

// Reading and writing helpers shared by every custom IQ family: the head element and
// its attributes, typed attribute conversions, and the stanza managers' dispatch.

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QXmppIq.h>

#include <initializer_list>
#include <utility>

class QXmlStreamWriter;

namespace xmpp::iq {

// Text without the characters XML 1.0 forbids (controls other than tab, LF and CR,
// lone surrogates, U+FFFE and U+FFFF), so no field value can break the stream.
QString xmlSafe(const QString &text);

// Attribute writers. Text attributes are left out when empty; numbers and booleans
// are always written.
void writeTextAttribute(QXmlStreamWriter *writer, const QString &name, const QString &value);
void writeBoolAttribute(QXmlStreamWriter *writer, const QString &name, bool value);
void writeIntAttribute(QXmlStreamWriter *writer, const QString &name, qint64 value);
void writeUIntAttribute(QXmlStreamWriter *writer, const QString &name, quint64 value);

// Conversions of attribute texts. A missing or malformed number reads as 0.
qint64 readInt(const QString &text);
quint64 readUInt(const QString &text);
int readInt32(const QString &text);
uint readUInt32(const QString &text);
// Only the exact text "true" is true.
bool readBool(const QString &text);

// `ts`: signed decimal milliseconds since the epoch (UTC); malformed text is the epoch.
QString tsToText(const QDateTime &ts);
QDateTime tsFromText(const QString &text);

// "error", "get", "set", "result"; "Undefined" for anything else.
QString iqTypeString(QXmppIq::Type type);

// First child element of parent with this tag name, in any namespace.
QDomElement firstChildNamed(const QDomElement &parent, const QString &tagName);
QDomElement firstChildNamed(const QDomElement &parent, QLatin1String tagName);

// Head element of an IQ: the first child of `iq` named headName, in any namespace.
inline QDomElement headElement(const QDomElement &iq, const QString &headName)
{
    return firstChildNamed(iq, headName);
}

// Family test: the head exists, its namespace URI is exactly uri, and it carries every
// attribute of headAttributes (presence alone counts).
bool isFamilyIq(const QDomElement &iq, const QString &headName, const QString &uri,
                const QStringList &headAttributes);
// The head when the family test holds, else a null element.
QDomElement familyHead(const QDomElement &iq, const QString &headName, const QString &uri,
                       const QStringList &headAttributes);

// The member element inside the head, or a null element.
QDomElement memberElement(const QDomElement &iq, const QString &headName, const QString &memberName);

// Member test: the family test holds and the head's first member element of that name
// carries every attribute of requiredAttributes.
bool isMemberIq(const QDomElement &iq, const QString &headName, const QString &uri,
                const QStringList &headAttributes, const QString &memberName,
                const QStringList &requiredAttributes);

bool hasAttributes(const QDomElement &element, const QStringList &attributes);

// A member element's text attributes in wire order, (attribute name, field) to read them
// into and (attribute name, value) to write them.
using TextFields = std::initializer_list<std::pair<const char *, QString *>>;
using TextValues = std::initializer_list<std::pair<const char *, QString>>;
// Each field takes its attribute's text; a missing attribute reads as empty.
void readTextAttributes(const QDomElement &element, TextFields fields);
// Each value through writeTextAttribute, so empty ones are left out.
void writeTextAttributes(QXmlStreamWriter *writer, TextValues values);
// An element holding text, with the characters XML forbids stripped as for attributes.
void writeTextElement(QXmlStreamWriter *writer, const QString &name, const QString &text);

// Head writing and reading. uids are (attribute name, value) pairs in write order;
// empty values are left out.
void writeHead(QXmlStreamWriter *writer, const QString &headName, const QString &uri, const QDateTime &ts,
               std::initializer_list<std::pair<QString, QString>> uids = {});
// Reads ts and each named uid into its target; false (nothing changed) without a head.
bool parseHead(const QDomElement &iq, const QString &headName, QDateTime *ts,
               std::initializer_list<std::pair<QString, QString *>> uids = {});
// The same, given the head itself.
void readHead(const QDomElement &head, QDateTime *ts, std::initializer_list<std::pair<QString, QString *>> uids = {});

// Stanza manager step: when test holds for element, parse it into a fresh member and
// hand it to deliver (typically a lambda that emits the manager's signal).
template<typename Iq, typename Deliver>
bool takeIq(const QDomElement &element, bool (*test)(const QDomElement &), Deliver &&deliver)
{
    if (!test(element))
        return false;
    Iq iq;
    iq.parse(element);
    deliver(iq);
    return true;
}

// Managers take only "iq" elements (case-sensitive).
inline bool isIqElement(const QDomElement &element)
{
    return element.tagName() == QLatin1String("iq");
}

} // namespace xmpp::iq
