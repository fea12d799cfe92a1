#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

class QNetworkReply;

namespace corvane::credentials {

// The signed-in user, as the sign-in service or the user token describes it.
struct UserInfo
{
    QString email;
    QString name;
    QString avatarUrl;
    QString userId;

    bool operator==(const UserInfo &other) const;
    bool operator!=(const UserInfo &other) const { return !(*this == other); }
};

// A created session: the user and the user token.
struct SessionInfo
{
    QString email;
    QString name;
    QString avatarUrl;
    QString userId;
    QString velmoraToken;

    bool operator==(const SessionInfo &other) const;
    bool operator!=(const SessionInfo &other) const { return !(*this == other); }
};

// The client of the sign-in service (an OAuth token exchanged for a session and the
// user token; session activation; the current user) and the local check of the user
// token (HMAC-SHA-512 signature, algorithm, issuer, time claims). GUI thread only.
class CredentialsManager : public QObject
{
    Q_OBJECT

public:
    static inline const QString SESSIONS_END_POINT = QStringLiteral("/api/sessions");
    static inline const QString ACTIVATIONS_END_POINT = QStringLiteral("/api/session-activations");
    static inline const QString CURRENT_USER_END_POINT = QStringLiteral("/api/current-user");
    static inline const QString ACCEPT_HEADER = QStringLiteral("accept");
    static inline const QString CONTENT_TYPE_HEADER = QStringLiteral("Content-Type");
    static inline const QString AUTHORIZATION_HEADER = QStringLiteral("authorization");
    static inline const QString AUTHORIZATION_SCHEME = QStringLiteral("Bearer");
    static inline const QString PROVIDER_HEADER = QStringLiteral("x-oauth-provider");
    static inline const QString PROVIDER_HEADER_DAVENO = QStringLiteral("DAVENO");
    static inline const QString PROVIDER_HEADER_GOOGLE = QStringLiteral("GOOGLE");
    static constexpr int TIMEOUT = 10000;

    static inline const QString OAUTH_TOKEN_FIELD = QStringLiteral("oauth_token");
    static inline const QString CLIENT_FLAVOUR_FIELD = QStringLiteral("client_flavour");
    static inline const QString CLIENT_PLATFORM_FIELD = QStringLiteral("client_platform");
    static inline const QString CLIENT_VERSION_FIELD = QStringLiteral("client_version");
    static inline const QString USER_CONSENT_FIELD = QStringLiteral("user_registration_consent");
    static inline const QString CLIENT_REGION_FIELD = QStringLiteral("region");
    static inline const QString USER_DETAILS_FIELD = QStringLiteral("user_details");
    static inline const QString EMAIL_FIELD = QStringLiteral("email");
    static inline const QString NAME_FIELD = QStringLiteral("name");
    static inline const QString AVATAR_URL_FIELD = QStringLiteral("avatar_url");
    static inline const QString USER_ID_FIELD = QStringLiteral("user_id");
    static inline const QString VELMORA_TOKEN_FIELD = QStringLiteral("velmora_token");

    // The user token's required issuer and claims.
    static inline const QString AUTHORIZATION_ISSUER = QStringLiteral("velmora-signin-service");
    static inline const QString SESSION_CLAIM_FIELD = QStringLiteral("zeltr-ud");
    static inline const QString ISSUED_AT_FIELD = QStringLiteral("iat");
    static inline const QString NOT_BEFORE_FIELD = QStringLiteral("nbf");
    static inline const QString EXPIRES_AT_FIELD = QStringLiteral("exp");

    static inline const QString FLAVOUR_VANILLA = QStringLiteral("vanilla");
    static inline const QString FLAVOUR_QUORRAL = QStringLiteral("quorral");
    static inline const QString FLAVOUR_MARDELL = QStringLiteral("mardell");
    static inline const QString FLAVOUR_DAVENO = QStringLiteral("daveno");

    static inline const QString PLATFORM_WINDOWS = QStringLiteral("windows");
    static inline const QString PLATFORM_MACOS = QStringLiteral("macos");
    static inline const QString PLATFORM_LINUX = QStringLiteral("linux");
    static inline const QString PLATFORM_WEB = QStringLiteral("web");
    static inline const QString PLATFORM_IOS_PHONE = QStringLiteral("ios_phone");
    static inline const QString PLATFORM_IOS_TABLET = QStringLiteral("ios_tablet");
    static inline const QString PLATFORM_ANDROID_PHONE = QStringLiteral("android_phone");
    static inline const QString PLATFORM_ANDROID_TABLET = QStringLiteral("android_tablet");

    // The sign-in service's base URL comes from the machine store ("rest/authhost"), the
    // token's key from "auth/signaturekey".
    explicit CredentialsManager(QObject *parent = nullptr);
    ~CredentialsManager() override;

    // Each returns true when the request was sent; the outcome comes as a signal.
    bool createSession(const QString &oauthToken, const QString &region);
    bool activateSession(const QString &velmoraToken);
    bool getUserInfo(const QString &velmoraToken);

    // The user of a verified token; four empty texts when it does not verify.
    UserInfo parseUserInfo(const QString &velmoraToken);

    // The edition name sent as "client_flavour".
    QString getFlavour() const;
    // The platform named to the service: this build's, "linux".
    QString getPlatform() const;
    // The running version and build number, "3.4.0.512".
    QString getVersionNumber() const;
    // The identity provider named in the session request: the partner's for its edition,
    // else Google.
    QString provider() const;

Q_SIGNALS:
    void createSessionFinished(const corvane::credentials::SessionInfo &sessionInfo);
    void createSessionError(int code);
    void activateUserFinished();
    void activateUserError(int code);
    void getUserInfoFinished(const corvane::credentials::UserInfo &userInfo);
    void getUserInfoError(int code);

private:
    // Whether the text has the user token's compact form, three Base64url parts joined
    // by dots: the token library must never see anything else.
    static bool hasTokenForm(const QString &velmoraToken);

    void onCreateSessionFinished(QNetworkReply *reply);
    void onActivateUserFinished(QNetworkReply *reply);
    void onGetUserInfoFinished(QNetworkReply *reply);

    const QString authHost;
    const QString signatureKey;
};

} // namespace corvane::credentials

Q_DECLARE_METATYPE(corvane::credentials::UserInfo)
Q_DECLARE_METATYPE(corvane::credentials::SessionInfo)
