#pragma once

// A presentation between the participants and the room receiver: its message, id,
// quality, whether audio is shared, and who is shown where.

#include "xmpp/iq/signaling/UserElement.h"
#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QList>
#include <QMetaType>

namespace xmpp::iq {

class PresentationIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *MESSAGE_ATTR_NAME;
    static const char *PRESENTATIONID_ATTR_NAME;
    static const char *QUALITY_ATTR_NAME;
    static const char *SHARE_AUDIO_ATTR_NAME;
    static const char *USERS_ATTR_NAME; // the element holding the users
    static const char *USER_ATTR_NAME;  // one user entry

    explicit PresentationIq(const QString &message = QString(), const QString &presentationId = QString(),
                            const QString &quality = QString(), const bool &shareAudio = true);

    QString message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }
    QString presentationId() const { return m_presentationId; }
    void setPresentationId(const QString &presentationId) { m_presentationId = presentationId; }
    QString quality() const { return m_quality; }
    void setQuality(const QString &quality) { m_quality = quality; }
    bool shareAudio() const { return m_shareAudio; }
    void setShareAudio(const bool &shareAudio) { m_shareAudio = shareAudio; }
    QList<PresentationUserElement> users() const { return m_users; }
    void setUsers(const QList<PresentationUserElement> &users) { m_users = users; }
    void addUser(PresentationUserElement user) { m_users.append(user); }
    void clearUsers() { m_users.clear(); }

    static bool isPresentationIq(const QDomElement &iq);
    bool operator==(const PresentationIq &other) const { return sameAs(other) && m_users == other.m_users; }

protected:
    // Users read are appended to those already held; share-audio reads false unless the
    // stanza says "true".
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    const Fields &fields() const override;

private:
    QString m_message;
    QString m_presentationId;
    QString m_quality;
    bool m_shareAudio = true;
    QList<PresentationUserElement> m_users;
};

QDebug operator<<(QDebug debug, const PresentationIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::PresentationIq)
