#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QString>

// User tokens as the sign-in service issues them: compact JSON Web Tokens signed here,
// independently of the client's token library.

namespace signintest {

// The user the tests' tokens name, as the user claim carries it.
inline const QJsonObject kUser{{"email", "ada@school.example"},
                               {"name", "Ada Lovelace"},
                               {"avatar_url", "https://pictures.example/ada.png"},
                               {"user_id", "u-1815"}};

inline QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The payload's JSON text signed with key under algorithm ("HS512", or "HS256"): any
// text, numbers written exactly as given.
inline QString signedToken(const QByteArray &payloadJson, const QByteArray &key, const QByteArray &algorithm = "HS512")
{
    const QJsonObject header{{"alg", QString::fromLatin1(algorithm)}, {"typ", "JWT"}};
    const QByteArray signingInput =
        base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.' + base64Url(payloadJson);
    const QCryptographicHash::Algorithm hash =
        algorithm == "HS256" ? QCryptographicHash::Sha256 : QCryptographicHash::Sha512;
    return QString::fromLatin1(signingInput + '.' + base64Url(QMessageAuthenticationCode::hash(signingInput, key, hash)));
}

// The payload signed with key under algorithm ("HS512", or "HS256").
inline QString signedToken(const QJsonObject &payload, const QByteArray &key, const QByteArray &algorithm = "HS512")
{
    return signedToken(QJsonDocument(payload).toJson(QJsonDocument::Compact), key, algorithm);
}

} // namespace signintest
