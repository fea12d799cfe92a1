/*
 * Talks to the sign-in service in three calls: trade an OAuth token for a session, activate that
 * session, and fetch its user. Each call checks its token, builds headers and body, and goes
 * through send, which registers a handler and returns at once; the handler later reads the reply
 * and turns it into signals. The last two calls need the token that createSessionFinished
 * delivers. A false return means nothing was sent and no signal will follow, so callers have to
 * look at it as well as at the signals.
 */
#include "client/network/signin/CredentialsManager.h"

#include "client/config/AppConfigurationManager.h"
#include "client/network/NetworkAccessManager.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace corvane::credentials {

namespace {

using C = CredentialsManager;

QByteArray header(const QString &name)
{
    return name.toUtf8();
}

int statusOf(QNetworkReply *reply)
{
    // Reads 0 when no HTTP response arrived, as after a refused connection, because the attribute
    // is then invalid.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The user of a "user_details" object; missing or non-text members read empty.
UserInfo userFrom(const QJsonObject &reply)
{
    const QJsonObject details = reply.value(C::USER_DETAILS_FIELD).toObject();
    // Filled by position: all four members are strings, so a changed order would still compile and
    // mix them up.
    return {details.value(C::EMAIL_FIELD).toString(), details.value(C::NAME_FIELD).toString(),
            details.value(C::AVATAR_URL_FIELD).toString(), details.value(C::USER_ID_FIELD).toString()};
}

// The object of a 200 reply; empty, and said so after the handler's signature, when the
// body is no JSON object or an object without members.
QJsonObject replyObject(const char *signature, const QByteArray &body)
{
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (object.isEmpty())
        qWarning() << signature << "FATAL: Cannot parse reply.";
    return object;
}

// The lines of the refused requests that carried the user token, after the signature
// of the reply handler.
void logRefusal(const char *signature, int status)
{
    switch (status) {
    case 400:
        qWarning() << signature << "Bad request, Authorization not present";
        break;
    case 404:
        qWarning() << signature << "User not found";
        break;
    default:
        qWarning() << signature << "Error in request with unknown code:" << status;
        break;
    }
}

} // namespace

bool UserInfo::operator==(const UserInfo &other) const
{
    return email == other.email && name == other.name && avatarUrl == other.avatarUrl && userId == other.userId;
}

// The token counts too, so the same user with a renewed token compares as different.
bool SessionInfo::operator==(const SessionInfo &other) const
{
    return velmoraToken == other.velmoraToken && email == other.email && name == other.name
        && avatarUrl == other.avatarUrl && userId == other.userId;
}

CredentialsManager::CredentialsManager(QObject *parent)
    : QObject(parent)
    , authHost(AppConfigurationManager::instance()->restAuthHost())
    , signatureKey(AppConfigurationManager::instance()->userTokenSignatureKey())
{
    // Lets the two types travel through queued connections, which need registered metatypes.
    qRegisterMetaType<UserInfo>();
    qRegisterMetaType<SessionInfo>();
}

CredentialsManager::~CredentialsManager()
{
    // The wrapper kept for this object holds handlers that capture this, so it must not outlive
    // it.
    NetworkAccessManagerFactory::instance()->deleteNetworkAccessManager(this);
}

namespace {

enum class Method { Post, Put, Get };

// The steps every request of the sign-in service shares: refused without a token or a
// request wrapper; else the handler registered under the URL and the request sent.
bool send(CredentialsManager *owner, const QString &url, const QList<QPair<QString, QString>> &headers, Method method,
          const QByteArray &body, std::function<void(QNetworkReply *)> handler)
{
    NetworkAccessManager *manager = NetworkAccessManagerFactory::instance()->getNetworkAccessManager(owner);
    if (!manager) {
        qWarning() << "FATAL: Cannot access to network manager.";
        return false;
    }
    // Registered before sending, so the handler is in place whenever the reply ends. The key is
    // the URL alone, not the single request.
    manager->addCallback(url, std::move(handler));
    // With parentheses in place of the braces this line would declare a function.
    QNetworkRequest request{QUrl(url)};
    for (const auto &[name, value] : headers)
        request.setRawHeader(header(name), value.toUtf8());
    // Only POST and PUT carry the body; for GET it is dropped.
    switch (method) {
    case Method::Post:
        manager->post(request, body, C::TIMEOUT);
        break;
    case Method::Put:
        manager->put(request, body, C::TIMEOUT);
        break;
    case Method::Get:
        manager->get(request, C::TIMEOUT);
        break;
    }
    return true;
}

QList<QPair<QString, QString>> bearerHeaders(const QString &velmoraToken)
{
    // The authorization value is the scheme, one space and the token.
    return {{C::ACCEPT_HEADER, QStringLiteral("application/json")},
            {C::AUTHORIZATION_HEADER, C::AUTHORIZATION_SCHEME + QLatin1Char(' ') + velmoraToken}};
}

} // namespace

bool CredentialsManager::createSession(const QString &oauthToken, const QString &region)
{
    if (oauthToken.isEmpty()) {
        qWarning() << "Empty google token to check";
        return false;
    }
    // Names the client build beside the token. Consent is a constant true, not an argument, so
    // calling this method declares it.
    QJsonObject body{{OAUTH_TOKEN_FIELD, oauthToken},
                     {CLIENT_FLAVOUR_FIELD, getFlavour()},
                     {CLIENT_PLATFORM_FIELD, getPlatform()},
                     {CLIENT_VERSION_FIELD, getVersionNumber()},
                     {USER_CONSENT_FIELD, true}};
    // Without a region the field is absent instead of empty.
    if (!region.isEmpty())
        body.insert(CLIENT_REGION_FIELD, region);
    // No Authorization header: the session token does not exist yet, and the OAuth token travels
    // in the body.
    const QList<QPair<QString, QString>> headers{
        {ACCEPT_HEADER, QStringLiteral("application/json")},
        {CONTENT_TYPE_HEADER, QStringLiteral("application/json")},
        {PROVIDER_HEADER, provider()}};
    return send(this, authHost + SESSIONS_END_POINT, headers, Method::Post, QJsonDocument(body).toJson(QJsonDocument::Compact),
                [this](QNetworkReply *reply) { onCreateSessionFinished(reply); });
}

bool CredentialsManager::activateSession(const QString &velmoraToken)
{
    if (velmoraToken.isEmpty()) {
        qWarning() << "Empty velmora token to check";
        return false;
    }
    return send(this, authHost + ACTIVATIONS_END_POINT, bearerHeaders(velmoraToken), Method::Put, QByteArrayLiteral("{}"),
                [this](QNetworkReply *reply) { onActivateUserFinished(reply); });
}

bool CredentialsManager::getUserInfo(const QString &velmoraToken)
{
    if (velmoraToken.isEmpty()) {
        qWarning() << "Empty velmora token to check";
        return false;
    }
    return send(this, authHost + CURRENT_USER_END_POINT, bearerHeaders(velmoraToken), Method::Get, QByteArray(),
                [this](QNetworkReply *reply) { onGetUserInfoFinished(reply); });
}

// The first flag that is set wins, and with none set the last flavour is the answer, so a new
// flavour needs its test before that return.
QString CredentialsManager::getFlavour() const
{
    const AppConfigurationManager *config = AppConfigurationManager::instance();
    if (config->isQuorral())
        return FLAVOUR_QUORRAL;
    if (config->isVanilla())
        return FLAVOUR_VANILLA;
    if (config->isMardell())
        return FLAVOUR_MARDELL;
    return FLAVOUR_DAVENO;
}

QString CredentialsManager::getPlatform() const
{
    return PLATFORM_LINUX;
}

QString CredentialsManager::provider() const
{
    // Derived from the flavour, so a new one gets the Google provider unless it is added here.
    return getFlavour() == FLAVOUR_DAVENO ? PROVIDER_HEADER_DAVENO : PROVIDER_HEADER_GOOGLE;
}

QString CredentialsManager::getVersionNumber() const
{
    // The running version and build, as the update state holds them (the same keys of
    // the build configuration).
    const AppConfigurationManager *config = AppConfigurationManager::instance();
    // Version 2.3 with build 45 gives "2.3.45".
    return config->version() + QLatin1Char('.') + QString::number(config->build());
}

void CredentialsManager::onCreateSessionFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network reply";
        Q_EMIT createSessionError(0);
        return;
    }
    // Deletion waits for the event loop, so the reply can still be read below, and every return
    // path is covered.
    reply->deleteLater();
    const int status = statusOf(reply);
    const QByteArray body = reply->readAll();
    // Checked before the status, so an empty reply of any status is an error here: an empty 502 is
    // reported as createSessionError(502) without the log line for 502.
    if (body.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot read the body of reply";
        Q_EMIT createSessionError(status);
        return;
    }
    switch (status) {
    case 502:
        qWarning() << Q_FUNC_INFO << "Calling the Google endpoint failed";
        break;
    case 400:
        qWarning() << Q_FUNC_INFO << "Bad request, token not present or is not an string";
        break;
    case 200: {
        const QJsonObject object = replyObject(Q_FUNC_INFO, body);
        if (object.isEmpty())
            return;
        // A token of another form would be stored and then fail the check at every start.
        const QString token = object.value(VELMORA_TOKEN_FIELD).toString();
        if (!hasTokenForm(token)) {
            qWarning() << Q_FUNC_INFO << "Error reading velmora token: invalid token supplied";
            return;
        }
        const UserInfo user = userFrom(object);
        // The token goes last, after the four user members, by position as in userFrom.
        Q_EMIT createSessionFinished({user.email, user.name, user.avatarUrl, user.userId, token});
        return;
    }
    default:
        qWarning() << Q_FUNC_INFO << "Error in request with unknown code:" << status;
        break;
    }
    // Reached by the statuses that broke out of the switch: 400 and 502 are signalled, whereas 201
    // is only logged.
    if (status >= 300)
        Q_EMIT createSessionError(status);
}

void CredentialsManager::onActivateUserFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network reply";
        return;
    }
    reply->deleteLater();
    const int status = statusOf(reply);
    // A 204 reply has no body, so unlike the other two handlers this one goes by the status alone.
    if (status == 204) {
        qDebug() << Q_FUNC_INFO << "Activation successful";
        Q_EMIT activateUserFinished();
        return;
    }
    logRefusal(Q_FUNC_INFO, status);
    if (status >= 300)
        Q_EMIT activateUserError(status);
}

void CredentialsManager::onGetUserInfoFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network reply";
        return;
    }
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    if (body.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot read the body of reply";
        return;
    }
    const int status = statusOf(reply);
    if (status == 200) {
        const QJsonObject object = replyObject(Q_FUNC_INFO, body);
        if (object.isEmpty())
            return;
        Q_EMIT getUserInfoFinished(userFrom(object));
        return;
    }
    logRefusal(Q_FUNC_INFO, status);
    // A 404 is signalled as getUserInfoError(404) after its log line; a status under 300 other
    // than 200 stops at the log.
    if (status >= 300)
        Q_EMIT getUserInfoError(status);
}

} // namespace corvane::credentials
