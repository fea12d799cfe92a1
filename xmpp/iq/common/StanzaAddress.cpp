/*
 * Checks the id, to and from of an outgoing stanza. isAddressingSafe compares the id with its
 * filtered form and passes non-empty addresses to isValidJid, which cuts a JID at its separators
 * and gives each piece to the check for its part. Those checks all build on isPlainPart. The
 * stanza itself is not altered.
 */
#include "xmpp/iq/common/StanzaAddress.h"

#include "xmpp/iq/common/IqXml.h"

#include <QDebug>
#include <QXmppStanza.h>

#include <algorithm>
#include <cctype>

namespace xmpp::iq {

namespace {

constexpr int kMaxPartBytes = 1023;

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// Present, not too long, nothing XML forbids and no control character.
bool isPlainPart(const QString &part)
{
    // The limit counts UTF-8 bytes, not characters: 600 times "é" makes 1200 bytes and is refused.
    if (part.isEmpty() || part.toUtf8().size() > kMaxPartBytes || xmlSafe(part) != part)
        return false;
    return std::none_of(part.cbegin(), part.cend(), isControl);
}

bool isLocalPart(const QString &local)
{
    static const QString forbidden = QStringLiteral("\"&'/:<>@");
    return isPlainPart(local)
        && std::none_of(local.cbegin(), local.cend(), [](QChar c) { return c.isSpace() || forbidden.contains(c); });
}

bool isDomainPart(const QString &domain)
{
    if (!isPlainPart(domain))
        return false;
    // The size test keeps "[]" out of this branch; it then fails below, as a bracket is no label
    // character.
    if (domain.startsWith(QLatin1Char('[')) && domain.endsWith(QLatin1Char(']')) && domain.size() > 2) {
        // An IPv6 literal.
        return std::all_of(domain.cbegin() + 1, domain.cend() - 1, [](QChar c) {
            // std::isxdigit is defined only for unsigned char values and EOF, so the range test
            // has to come first.
            return (c.unicode() < 0x80 && std::isxdigit(c.unicode())) || c == QLatin1Char(':') || c == QLatin1Char('.');
        });
    }
    // split keeps empty pieces, so "a..b" and "example." each yield an empty label and are
    // refused.
    const QStringList labels = domain.split(QLatin1Char('.'));
    return std::all_of(labels.cbegin(), labels.cend(), [](const QString &label) {
        return !label.isEmpty() && std::all_of(label.cbegin(), label.cend(), [](QChar c) {
            return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
        });
    });
}

bool isAddress(const QString &value)
{
    return value.isEmpty() || isValidJid(value);
}

} // namespace

bool isValidJid(const QString &jid)
{
    // The resource is cut off before "@" is looked for, because it may hold both separators:
    // "a@b/c@d/e" gives the resource "c@d/e" and the bare part "a@b".
    const int slash = jid.indexOf(QLatin1Char('/'));
    if (slash >= 0 && !isPlainPart(jid.mid(slash + 1)))
        return false;
    const QString bare = slash >= 0 ? jid.left(slash) : jid;
    const int at = bare.indexOf(QLatin1Char('@'));
    if (at >= 0 && !isLocalPart(bare.left(at)))
        return false;
    // Without "@", at is -1 and mid(0) takes the whole text. A second "@" stays in the domain and
    // fails there, as does an empty jid.
    return isDomainPart(bare.mid(at + 1));
}

QString safeStanzaId(const QString &value)
{
    return xmlSafe(value);
}

bool isAddressingSafe(const QXmppStanza &stanza, const char *signature)
{
    if (xmlSafe(stanza.id()) != stanza.id()) {
        qWarning() << signature << "Not sent: the stanza id holds characters XML forbids:" << stanza.id();
        return false;
    }
    if (!isAddress(stanza.to())) {
        qWarning() << signature << "Not sent: the addressee is not a valid JID:" << stanza.to();
        return false;
    }
    if (!isAddress(stanza.from())) {
        qWarning() << signature << "Not sent: the sender is not a valid JID:" << stanza.from();
        return false;
    }
    return true;
}

} // namespace xmpp::iq
