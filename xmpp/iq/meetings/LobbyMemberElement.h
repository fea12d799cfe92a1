#pragma once

#include <QDebug>
#include <QDomElement>
#include <QString>

class QXmlStreamWriter;

namespace xmpp::iq {

// One member waiting in a lobby:
//   <member client-jid=".." join-ts=".."><name>display name</name></member>
// joinTs is carried as the text that arrived, never converted.
class LobbyMemberElement
{
public:
    static const char *const ELEMENT_NAME;        // "member"
    static const char *const CLIENTJID_ATTR_NAME; // "client-jid"
    static const char *const JOINTS_ATTR_NAME;    // "join-ts"
    static const char *const NAME_ELEMENT_NAME;   // "name"

    LobbyMemberElement(const QString &name, const QString &clientJid, const QString &joinTs);

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    const QString &joinTs() const { return m_joinTs; }
    void setJoinTs(const QString &joinTs) { m_joinTs = joinTs; }

    // Reads a "member" element itself. Both attributes are always overwritten (absent:
    // empty); the name only when a "name" child exists.
    void parse(const QDomElement &member);
    // The "name" child is always written, empty or not.
    void toXml(QXmlStreamWriter *writer) const;

private:
    QString m_name;
    QString m_clientJid;
    QString m_joinTs;
};

QDebug operator<<(QDebug debug, const LobbyMemberElement &member);

} // namespace xmpp::iq
