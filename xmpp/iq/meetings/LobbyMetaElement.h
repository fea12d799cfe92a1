#pragma once

#include "xmpp/iq/meetings/LobbyMemberElement.h"

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QString>

class QXmlStreamWriter;

namespace xmpp::iq {

// The lobby metadata of one meeting:
//   <lobby-meta meeting-id=".."><size>N</size><members><member .../>...</members></lobby-meta>
// "size" is always written, "members" only when there are members.
class LobbyMetaElement
{
public:
    static const char *const ELEMENT_NAME;         // "lobby-meta"
    static const char *const MEETINGID_ATTR_NAME;  // "meeting-id"
    static const char *const SIZE_ELEMENT_NAME;    // "size"
    static const char *const MEMBERS_ELEMENT_NAME; // "members"

    LobbyMetaElement();

    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }
    const QList<LobbyMemberElement> &members() const { return m_members; }
    void setMembers(const QList<LobbyMemberElement> &members) { m_members = members; }

    // Reads the "lobby-meta" child of parent; nothing changes without one. Members are
    // appended to those already held.
    void parse(const QDomElement &parent);
    void toXml(QXmlStreamWriter *writer) const;

private:
    int m_size = 0;
    QString m_meetingId;
    QList<LobbyMemberElement> m_members;
};

QDebug operator<<(QDebug debug, const LobbyMetaElement &meta);

} // namespace xmpp::iq
