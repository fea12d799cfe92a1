#pragma once

// The stanza-level id, to and from of outgoing stanzas. Every other text of our IQs is
// filtered as it is written; these three the XMPP library writes as they stand, and
// they may come from a peer (an id or address echoed in an answer) or from a JSON
// message. One character XML forbids among them makes the whole stream unreadable
// for the server, which then ends the session.

#include <QString>

class QXmppStanza;

namespace xmpp::iq {

// Whether jid is a well-formed JID: [local "@"] domain ["/" resource], each part
// present when its separator is, none longer than 1023 UTF-8 bytes; the local part
// without blanks, controls or any of "&'/:<>@; the domain made of letters, digits,
// "-" and "_" in non-empty labels separated by ".", or an IP literal in brackets; the
// resource without controls. Nothing XML forbids anywhere.
bool isValidJid(const QString &jid);

// The id to give an outgoing stanza for a value from a peer or a message: the value
// without the characters XML forbids.
QString safeStanzaId(const QString &value);

// Whether the stanza may be written as it is: its id holds nothing XML forbids and its
// to and from are each empty or a valid JID. When not, a warning that begins with
// signature says why; such a stanza is not to be sent.
bool isAddressingSafe(const QXmppStanza &stanza, const char *signature);

} // namespace xmpp::iq
