#pragma once

#include "xmpp/iq/meetings/LobbyMetaElement.h"
#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The lobby metadata of a meeting (type get): <meetings><lobby-meta .../></meetings>.
class LobbyMetaIq : public MeetingsIq
{
public:
    LobbyMetaIq();
    ~LobbyMetaIq() override;

    // Needs a "lobby-meta" element with "meeting-id" (an empty value passes).
    static bool isLobbyMetaIq(const QDomElement &iq);

    const LobbyMetaElement &lobbyMetaElement() const { return m_lobbyMetaElement; }
    void setLobbyMetaElement(const LobbyMetaElement &lobbyMetaElement) { m_lobbyMetaElement = lobbyMetaElement; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    LobbyMetaElement m_lobbyMetaElement;
};

QDebug operator<<(QDebug debug, const LobbyMetaIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyMetaIq)
