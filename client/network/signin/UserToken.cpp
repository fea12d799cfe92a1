// The user token check. The token library is included in this one file: its headers
// define functions and global names that may appear only once in a program.
#include "client/network/signin/CredentialsManager.h"

#include <jwt/jwt.hpp>

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>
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

// The library checks "exp" and "nbf"; a token issued in the future is refused as well.
Check issuedInFuture(const jwt::jwt_object &token)
{
    if (!token.has_claim("iat"))
        return {};
    const json_t &issuedAt = token.payload().create_json_obj().at("iat");
    if (!issuedAt.is_number())
        return verifying("claim type does not match expected type");
    if (issuedAt.get<double>() > double(QDateTime::currentSecsSinceEpoch()))
        return verifying("token expired", true);
    return {};
}

void logTokenTimes(const QJsonObject &payload)
{
    qWarning().noquote() << "Current date:"
                         << QStringLiteral("\"%1\"").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    const QList<QPair<QString, const char *>> claims{{C::ISSUED_AT_FIELD, "Token issued at:"},
                                                      {C::NOT_BEFORE_FIELD, "Token not valid before:"},
                                                      {C::EXPIRES_AT_FIELD, "Token expiration:"}};
    for (const auto &[claim, label] : claims) {
        if (payload.contains(claim))
            qWarning().noquote() << label << QStringLiteral("\"%1\"").arg(localDate(qint64(payload.value(claim).toDouble())));
    }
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
    try {
        const QByteArray key = QByteArray::fromBase64(signatureKey.toLatin1());
        std::error_code error;
        const jwt::jwt_object token = jwt::decode(velmoraToken.toStdString(), jwt::params::algorithms({"HS512"}), error,
                                                  jwt::params::secret(jwt::string_view(key.constData(), size_t(key.size()))),
                                                  jwt::params::issuer(AUTHORIZATION_ISSUER.toStdString()),
                                                  jwt::params::leeway(0), jwt::params::verify(true));
        const Check check = error ? describe(error, token) : issuedInFuture(token);
        if (check.failure == Failure::Reading) {
            qWarning().noquote() << "Error reading velmora token:" << check.message;
            return user;
        }
        if (check.failure == Failure::Verifying) {
            qWarning().noquote() << "Error verifying velmora token:" << check.message;
            if (check.expired)
                logTokenTimes(QJsonDocument::fromJson(QByteArray::fromStdString(token.payload().create_json_obj().dump())).object());
            return user;
        }
        payload = QJsonDocument::fromJson(QByteArray::fromStdString(token.payload().create_json_obj().dump())).object();
    } catch (const std::exception &exception) {
        qWarning().noquote() << "Error reading velmora token:" << QString::fromUtf8(exception.what());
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
