#pragma once

// Base of the session-signalling IQ family: an IQ whose payload is one
// "velmora-signaling" head (timestamp and the session uids of sender, addressee and
// originator) holding one member element.

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/signaling/AttributeField.h"

#include <QDateTime>
#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamWriter>
#include <QXmppIq.h>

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

    using Field = AttributeField<VelmoraSignalingIq>;
    using Fields = Field::Table;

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
    // memberName is the member's static ELEMENT_NAME; a new member bears the current time
    // (taken in UTC: the written ts is the instant, and the local zone costs a read of the
    // zone file on every call).
    VelmoraSignalingIq(const char *memberName, QXmppIq::Type type);

    // Reads the head and the member element's fields. Members with more to read
    // override it and begin with parseMember.
    void parseElementFromChild(const QDomElement &element) override;
    // Writes the head and the member element with its fields. Members with more to
    // write override it and put the rest between openMember and closeMember.
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

    // The member element's attributes, in wire order: each class's table is built once.
    virtual const Fields &fields() const;

    // Member test: the family test holds and the head's first `element` child carries
    // every attribute of `required`, which a test makes once with attributeNames.
    static bool isMemberIq(const QDomElement &iq, const char *element, const QStringList &required = {});
    static QStringList attributeNames(std::initializer_list<const char *> names);
    // Reads the head, then the fields from the head's first member element, which it
    // returns for the caller to read the rest; a null element when the head or the
    // member is missing (the fields then stay as they are).
    QDomElement parseMember(const QDomElement &iq);
    // Writes the head and opens the member element with its fields; closeMember closes
    // both.
    void openMember(QXmlStreamWriter *writer) const;
    void closeMember(QXmlStreamWriter *writer) const;
    // Stanza id, type, stanza to and from, ts (same instant) and the three uids.
    bool headEquals(const VelmoraSignalingIq &other) const;
    // The head and every field; other is of the same member class.
    bool sameAs(const VelmoraSignalingIq &other) const;

    // A list element of records, <list><entry .../>...</list>. From the first `entry`
    // child on, every following sibling is read as a record, whatever its name; peers
    // write nothing else in there. Records read are appended.
    template<typename Record>
    static void parseRecords(const QDomElement &member, const char *list, const char *entry, QList<Record> *records)
    {
        const QDomElement parent = firstChildNamed(member, QString::fromLatin1(list));
        for (QDomElement element = firstChildNamed(parent, QString::fromLatin1(entry)); !element.isNull();
             element = element.nextSiblingElement()) {
            Record record;
            record.parse(element);
            records->append(record);
        }
    }
    template<typename Record>
    static void writeRecords(QXmlStreamWriter *writer, const char *list, const QList<Record> &records)
    {
        writer->writeStartElement(QString::fromLatin1(list));
        for (const Record &record : records)
            record.toXml(writer, true);
        writer->writeEndElement();
    }

private:
    // Reads ts and the uids from the head element.
    void readHead(const QDomElement &head);

    const char *m_memberName;
    QDateTime m_ts;
    QString m_fromUUID;
    QString m_toUUID;
    QString m_sourceUUID;
};

} // namespace xmpp::iq
