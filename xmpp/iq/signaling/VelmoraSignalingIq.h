#pragma once

// Base of the session-signalling IQ family: an IQ whose payload is one
// "velmora-signaling" head (timestamp and the session uids of sender, addressee and
// originator) holding one member element.

#include <QDateTime>
#include <QDebug>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QXmppIq.h>

class QXmlStreamWriter;

namespace xmpp::iq {

class VelmoraSignalingIq : public QXmppIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *NAMESPACE_VALUE;
    static const char *TS_ATTR_NAME;
    static const char *FROM_ATTR_NAME;
    static const char *TO_ATTR_NAME;
    static const char *SOURCE_ATTR_NAME;

    ~VelmoraSignalingIq() override = default;

    const QDateTime &ts() const { return m_ts; }
    void setTs(const QDateTime &ts) { m_ts = ts; }
    const QString &fromUUID() const { return m_fromUUID; }
    void setFromUUID(const QString &uuid) { m_fromUUID = uuid; }
    const QString &toUUID() const { return m_toUUID; }
    void setToUUID(const QString &uuid) { m_toUUID = uuid; }
    const QString &sourceUUID() const { return m_sourceUUID; }
    void setSourceUUID(const QString &uuid) { m_sourceUUID = uuid; }

    // Family test on a received "iq" element: the first "velmora-signaling" child is in
    // the family namespace and carries ts, from, to and source (empty values pass).
    static bool isVelmoraSignalingIq(const QDomElement &iq);

    // Reads the head of a received "iq" element; false, with nothing changed, when
    // there is none.
    bool parseHeadElement(const QDomElement &iq);
    void writeXMLHead(QXmlStreamWriter *writer) const;
    void writeXMLTail(QXmlStreamWriter *writer) const;

    QString IQTypeString() const;

    // For the members' debug printers: the title line, then the labelled stanza and
    // head values, one per line. Leaves the stream without automatic spaces.
    void debugHead(QDebug &debug, const char *title) const;

protected:
    VelmoraSignalingIq(QXmppIq::Type type, const QDateTime &ts);

    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

    // Shared steps of the members.

    // Member test: the family test holds and the head's first `element` child carries
    // every attribute of `required`.
    static bool isMemberIq(const QDomElement &iq, const char *element, const QStringList &required = {});
    // Reads the head, then returns the head's first `element` child; a null element when
    // the head or the child is missing (the member's fields then stay as they are).
    QDomElement parseMemberElement(const QDomElement &iq, const char *element);
    // Writes the head and opens the member element; closeMember closes both.
    void openMember(QXmlStreamWriter *writer, const char *element) const;
    void closeMember(QXmlStreamWriter *writer) const;
    // Stanza id, type, stanza to and from, ts (same instant) and the three uids.
    bool headEquals(const VelmoraSignalingIq &other) const;

private:
    QDateTime m_ts;
    QString m_fromUUID;
    QString m_toUUID;
    QString m_sourceUUID;
};

} // namespace xmpp::iq
