#pragma once

#include <QString>

// The signed random token that authenticates the client to the maker's REST services:
// a fresh token per request and its signature under the service's shared key, sent as
// two request headers whose names each service fixes.
namespace corvane::signedtoken {

// 20 lower-case letters drawn with the system-seeded process-wide generator.
QString randomToken();
// HMAC-SHA1 of the token's UTF-8 bytes under key, in standard Base64 (28 characters).
QString signature(const QString &token, const QString &key);

} // namespace corvane::signedtoken
