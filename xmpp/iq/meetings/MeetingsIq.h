#pragma once

#include "xmpp/iq/common/IqXml.h"

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QXmppIq.h>

class QXmlStreamWriter;

namespace xmpp::iq {

// Base of the meetings family: the meetings service's requests, answers and notices and
// the lobby IQs. On the wire each member is
//   <iq ...><meetings xmlns="NAMESPACE_VALUE" ts="ms since epoch"><member .../></meetings></iq>
class MeetingsIq : public QXmppIq
{
public:
    static const char *const ELEMENT_NAME;    // "meetings"
    static const char *const NAMESPACE_VALUE; // the family's namespace URI
    static const char *const TS_ATTR_NAME;    // "ts"

    ~MeetingsIq() override;

    const QDateTime &ts() const { return m_ts; }
    void setTs(const QDateTime &ts) { m_ts = ts; }

    // Family test: the first "meetings" child of iq (any namespace) is in our namespace
    // and carries "ts" (its value is not looked at).
    static bool isMeetingsIq(const QDomElement &iq);

    // Reads ts from the first "meetings" child of iq, whatever its namespace; false and
    // nothing changed when there is none. A malformed ts reads as the epoch.
    bool parseHeadElement(const QDomElement &iq);

    // Opens "meetings" with the namespace and ts; writeXMLTail closes it.
    void writeXMLHead(QXmlStreamWriter *writer) const;
    void writeXMLTail(QXmlStreamWriter *writer) const;

    // "error", "get", "set", "result", or "Undefined".
    QString IQTypeString() const;

protected:
    // Members pass their default type and the current time.
    MeetingsIq(QXmppIq::Type type, const QDateTime &ts);
    MeetingsIq(const MeetingsIq &) = default;
    MeetingsIq &operator=(const MeetingsIq &) = default;

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

    // Member test for the members: family test, then the head's first child element
    // named memberName carries every attribute of required (presence alone counts).
    static bool isMember(const QDomElement &iq, const char *memberName, const QStringList &required);
    // The first "meetings" child of iq (any namespace), or a null element.
    static QDomElement meetingsElement(const QDomElement &iq);
    // The head's first child element named memberName, or a null element.
    static QDomElement memberElement(const QDomElement &iq, const char *memberName);

    // Reads ts, then each attribute of the member element into its field (a missing one
    // reads as empty). Returns the member element for what the caller reads besides, or a
    // null element when there is no head (nothing read) or no member (only ts read).
    QDomElement parseMember(const QDomElement &iq, const char *memberName, TextFields fields);
    // Opens the head and the member element with its text attributes (empty ones left
    // out); the caller writes any children, then closeMember ends both.
    void openMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes) const;
    void closeMember(QXmlStreamWriter *writer) const;
    // A member made of text attributes alone.
    void writeMember(QXmlStreamWriter *writer, const char *memberName, TextValues attributes) const;

private:
    QDateTime m_ts;
};

} // namespace xmpp::iq
