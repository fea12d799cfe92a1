#pragma once

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QXmppIq.h>

class QXmlStreamWriter;

namespace xmpp::iq {

// Base of the shared-media control IQs: a head element "media" in the family's
// namespace with the timestamp and the session uids of sender and addressee, holding
// one member element.
class MediaIq : public QXmppIq
{
public:
    static const QString ELEMENT_NAME;
    // A reference to Namespaces::MEDIA, so it is usable while static texts are built.
    static const QString &NAMESPACE_VALUE;
    static const QString TS_ATTR_NAME;
    static const QString FROM_ATTR_NAME;
    static const QString TO_ATTR_NAME;

    // The family test: head in our namespace with ts, from and to.
    static bool isMediaIq(const QDomElement &iq);

    // Reads ts, from and to; false (nothing changed) when there is no head.
    bool parseHeadElement(const QDomElement &iq);
    void writeXMLHead(QXmlStreamWriter *writer) const;
    void writeXMLTail(QXmlStreamWriter *writer) const;

    const QDateTime &ts() const { return m_ts; }
    void setTs(const QDateTime &ts) { m_ts = ts; }
    QString fromUUID() const { return m_fromUUID; }
    void setFromUUID(const QString &fromUUID) { m_fromUUID = fromUUID; }
    QString toUUID() const { return m_toUUID; }
    void setToUUID(const QString &toUUID) { m_toUUID = toUUID; }

protected:
    MediaIq(QXmppIq::Type type, const QDateTime &ts);

    // Member test: the family test holds and the first memberName element of the head
    // carries every required attribute.
    static bool isMember(const QDomElement &iq, const QString &memberName, const QStringList &required = {});
    // Reads the head, then returns the member element: null when either is missing.
    QDomElement parseMember(const QDomElement &iq, const QString &memberName);
    // The head and the opened member element; writeMemberEnd closes both.
    void writeMemberStart(QXmlStreamWriter *writer, const QString &memberName) const;
    void writeMemberEnd(QXmlStreamWriter *writer) const;

private:
    QDateTime m_ts;
    QString m_fromUUID;
    QString m_toUUID;
};

// The members that name one shared item by its id.
class MediaIdIq : public MediaIq
{
public:
    static const QString MEDIAID_ATTR_NAME;

    QString mediaId() const { return m_mediaId; }
    void setMediaId(const QString &mediaId) { m_mediaId = mediaId; }

protected:
    MediaIdIq();

    virtual const QString &elementName() const = 0;
    // Attributes a member carries after mediaId.
    virtual void parseMoreAttributes(const QDomElement &member);
    virtual void writeMoreAttributes(QXmlStreamWriter *writer) const;

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_mediaId;
};

} // namespace xmpp::iq
