// The user token check. The token library is included in this one file: its headers
// define functions and global names that may appear only once in a program.
#include "client/network/signin/CredentialsManager.h"

#include <jwt/jwt.hpp>

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <system_error>

namespace corvane::credentials {

namespace {

using C = CredentialsManager;

// How a token failed: a check of its algorithm, issuer or time claims, or the reading
// of the token itself (form, encoding, JSON, signature).
enum class Failure { None, Verifying, Reading };

struct Check
{
    Failure failure = Failure::None;
    QString message;
    bool expired = false;
};

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QString localDate(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC).toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

Check verifying(const char *message, bool expired = false)
{
    return {Failure::Verifying, QString::fromLatin1(message), expired};
}

// The library's error, in the words of the token check's log.
Check describe(const std::error_code &error, const jwt::jwt_object &token)
{
    const std::error_category &category = error.category();
    if (category == jwt::make_error_code(jwt::VerificationErrc::TokenExpired).category()) {
        switch (static_cast<jwt::VerificationErrc>(error.value())) {
        case jwt::VerificationErrc::InvalidAlgorithm:
            return verifying("wrong algorithm");
        case jwt::VerificationErrc::TokenExpired:
        case jwt::VerificationErrc::ImmatureSignature:
        case jwt::VerificationErrc::InvalidIAT:
            return verifying("token expired", true);
        case jwt::VerificationErrc::InvalidIssuer:
            return token.has_claim("iss") ? verifying("claim value does not match expected value")
                                          : verifying("decoded JWT is missing required claim(s)");
        case jwt::VerificationErrc::TypeConversionError:
            return verifying("claim type does not match expected type");
        case jwt::VerificationErrc::InvalidSignature:
            return {Failure::Reading, QStringLiteral("invalid signature"), false};
        default:
            return verifying(error.message().c_str());
        }
    }
    if (error == jwt::make_error_code(jwt::DecodeErrc::SignatureFormatError))
        return {Failure::Reading, QStringLiteral("invalid token supplied"), false};
    if (error == jwt::make_error_code(jwt::AlgorithmErrc::VerificationErr))
        return {Failure::Reading, QStringLiteral("invalid signature"), false};
    return {Failure::Reading, text(error.message()), false};
}

// A time claim as seconds since 1970: only an integer from 0 to 2^53 (exact as a
// double, and far beyond any date). The library reads the claims as unsigned 64-bit
// integers before it checks the signature: -1 would never expire, and a huge or
// fractional value converts with undefined results.
std::optional<qint64> seconds(const json_t &claim)
{
    constexpr std::uint64_t limit = std::uint64_t(1) << 53;
    if (claim.is_number_unsigned()) {
        const auto value = claim.get<std::uint64_t>();
        return value <= limit ? std::optional<qint64>(qint64(value)) : std::nullopt;
    }
    if (claim.is_number_integer()) {
        const auto value = claim.get<std::int64_t>();
        return value >= 0 && value <= qint64(limit) ? std::optional<qint64>(value) : std::nullopt;
    }
    if (claim.is_number_float()) {
        // A whole number written with a fraction part or an exponent is still one.
        const double value = claim.get<double>();
        if (value >= 0 && value <= double(limit) && std::trunc(value) == value)
            return qint64(value);
    }
    return std::nullopt;
}

// The time claims the token carries, each once it has been read as seconds.
struct Times
{
    std::optional<qint64> issuedAt;
    std::optional<qint64> notBefore;
    std::optional<qint64> expiration;
};

Check readTimes(const json_t &payload, Times *times)
{
    const std::pair<const QString &, std::optional<qint64> Times::*> claims[] = {
        {C::ISSUED_AT_FIELD, &Times::issuedAt},
        {C::NOT_BEFORE_FIELD, &Times::notBefore},
        {C::EXPIRES_AT_FIELD, &Times::expiration}};
    for (const auto &[name, field] : claims) {
        const auto claim = payload.find(name.toStdString());
        if (claim == payload.end())
            continue;
        times->*field = seconds(*claim);
        if (!(times->*field))
            return verifying("claim type does not match expected type");
    }
    return {};
}

// The library checks "exp" and "nbf"; a token issued in the future is refused as well.
Check issuedInFuture(const Times &times)
{
    if (times.issuedAt && *times.issuedAt > QDateTime::currentSecsSinceEpoch())
        return verifying("token expired", true);
    return {};
}

void logTokenTimes(const Times &times)
{
    qWarning().noquote() << "Current date:"
                         << QStringLiteral("\"%1\"").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    const std::pair<const char *, std::optional<qint64>> claims[] = {{"Token issued at:", times.issuedAt},
                                                                      {"Token not valid before:", times.notBefore},
                                                                      {"Token expiration:", times.expiration}};
    for (const auto &[label, value] : claims) {
        if (value)
            qWarning().noquote() << label << QStringLiteral("\"%1\"").arg(localDate(*value));
    }
}

// The token read, its time claims checked, then verified by the library; on success
// payload holds the token's claims.
Check check(const std::string &token, const QByteArray &key, Times *times, QJsonObject *payload)
{
    const auto algorithms = jwt::params::algorithms({"HS512"});
    std::error_code error;
    const jwt::jwt_object unverified = jwt::decode(token, algorithms, error, jwt::params::verify(false));
    if (error)
        return describe(error, unverified);
    if (const Check claims = readTimes(unverified.payload().create_json_obj(), times); claims.failure != Failure::None)
        return claims;
    const jwt::jwt_object verified = jwt::decode(token, algorithms, error,
                                                 jwt::params::secret(jwt::string_view(key.constData(), size_t(key.size()))),
                                                 jwt::params::issuer(C::AUTHORIZATION_ISSUER.toStdString()),
                                                 jwt::params::leeway(0), jwt::params::verify(true));
    if (error)
        return describe(error, verified);
    if (const Check future = issuedInFuture(*times); future.failure != Failure::None)
        return future;
    *payload = QJsonDocument::fromJson(QByteArray::fromStdString(verified.payload().create_json_obj().dump())).object();
    return {};
}

} // namespace

UserInfo CredentialsManager::parseUserInfo(const QString &velmoraToken)
{
    UserInfo user;
    if (velmoraToken.isEmpty()) {
        qWarning() << "Empty velmora token to check";
        return user;
    }
    if (!hasTokenForm(velmoraToken)) {
        qWarning().noquote() << "Error reading velmora token: invalid token supplied";
        return user;
    }
    QJsonObject payload;
    Times times;
    Check result;
    try {
        result = check(velmoraToken.toStdString(), QByteArray::fromBase64(signatureKey.toLatin1()), &times, &payload);
    } catch (const std::exception &exception) {
        result = {Failure::Reading, QString::fromUtf8(exception.what()), false};
    }
    if (result.failure == Failure::Reading) {
        qWarning().noquote() << "Error reading velmora token:" << result.message;
        return user;
    }
    if (result.failure == Failure::Verifying) {
        qWarning().noquote() << "Error verifying velmora token:" << result.message;
        if (result.expired)
            logTokenTimes(times);
        return user;
    }
    if (payload.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot parse decoded token payload.";
        return user;
    }
    const QJsonObject details = payload.value(SESSION_CLAIM_FIELD).toObject();
    user.email = details.value(EMAIL_FIELD).toString();
    user.name = details.value(NAME_FIELD).toString();
    user.avatarUrl = details.value(AVATAR_URL_FIELD).toString();
    user.userId = details.value(USER_ID_FIELD).toString();
    return user;
}

bool CredentialsManager::hasTokenForm(const QString &velmoraToken)
{
    // The library's Base64 decoder indexes its table with each byte unchecked: a byte
    // above 0x7F fails its assertion.
    int dots = 0;
    for (const QChar c : velmoraToken) {
        const ushort u = c.unicode();
        if (u == '.')
            ++dots;
        else if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_'))
            return false;
    }
    return dots == 2;
}

} // namespace corvane::credentials
