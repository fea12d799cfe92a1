#pragma once

#include <QDebug>
#include <QDomElement>

class QXmlStreamWriter;

namespace xmpp::iq {

// The lobby size of a meeting: <lobby><size>N</size></lobby>, carried as the last child
// of create-meeting, meeting-created and receiver-jid. A size of 0 is not written.
class LobbyElement
{
public:
    static const char *const ELEMENT_NAME;      // "lobby"
    static const char *const SIZE_ELEMENT_NAME; // "size"

    explicit LobbyElement(const int &size);

    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }

    // Reads the "lobby" child of parent (the carrying member element). Without one, or
    // without its "size", the size stays; a size text that is no 32-bit integer gives 0.
    void parse(const QDomElement &parent);
    void toXml(QXmlStreamWriter *writer) const;

private:
    int m_size = 0;
};

QDebug operator<<(QDebug debug, const LobbyElement &lobby);

} // namespace xmpp::iq
