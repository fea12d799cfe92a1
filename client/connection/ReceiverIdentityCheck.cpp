/*
 * Holds one open question about a certificate and reports the answer once. ask() fills the fields
 * and sets the pending flag; trust(), cancel() and clear() do nothing unless that flag is set.
 */
#include "client/connection/ReceiverIdentityCheck.h"

#include <QStringList>

namespace corvane::client {

ReceiverIdentityCheck::ReceiverIdentityCheck(QObject *parent)
    : QObject(parent)
{
}

void ReceiverIdentityCheck::ask(const QString &address, const QString &pinnedFingerprint,
                                const QString &presentedFingerprint)
{
    m_pending = true;
    m_address = address;
    m_pinned = pinnedFingerprint;
    m_presented = presentedFingerprint;
    Q_EMIT changed();
}

void ReceiverIdentityCheck::clear()
{
    if (!m_pending)
        return;
    m_pending = false;
    Q_EMIT changed();
}

void ReceiverIdentityCheck::trust()
{
    if (!m_pending)
        return;
    // Closed before the answer goes out, so a listener that asks again at once keeps its new
    // question. The address and fingerprints stay stored.
    clear();
    Q_EMIT trusted(m_address, m_presented);
}

void ReceiverIdentityCheck::cancel()
{
    if (!m_pending)
        return;
    clear();
    Q_EMIT cancelled();
}

QString ReceiverIdentityCheck::readable(const QString &hex)
{
    constexpr int kBytesPerLine = 16;
    QStringList lines;
    QStringList bytes;
    // Takes whole pairs of digits: "ab12" becomes "AB:12", and a single digit left at the end is
    // dropped.
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        bytes << hex.mid(i, 2).toUpper();
        if (bytes.size() == kBytesPerLine) {
            lines << bytes.join(QLatin1Char(':'));
            bytes.clear();
        }
    }
    if (!bytes.isEmpty())
        lines << bytes.join(QLatin1Char(':'));
    return lines.join(QLatin1Char('\n'));
}

} // namespace corvane::client
