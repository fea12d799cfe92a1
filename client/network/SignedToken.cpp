/*
 * Makes a random token and signs it in two separate steps, so the caller must sign the very token
 * it sends.
 */
#include "client/network/SignedToken.h"

#include "client/config/Cipher.h"

#include <QRandomGenerator>

namespace corvane::signedtoken {

QString randomToken()
{
    static const QString alpha = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    constexpr int length = 20;
    QString token;
    token.reserve(length);
    // bounded() excludes its limit: 26 letters give an index from 0 to 25.
    for (int i = 0; i < length; ++i)
        token.append(alpha.at(int(QRandomGenerator::global()->bounded(quint32(alpha.size())))));
    return token;
}

QString signature(const QString &token, const QString &key)
{
    Cipher cipher;
    return cipher.hmacSha1WithKey(token, key);
}

} // namespace corvane::signedtoken
