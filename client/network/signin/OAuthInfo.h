#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

namespace corvane::oauth {

// The OAuth client registration for one edition: the Daveno edition signs in with the
// partner's identity service of the chosen region, every other edition with Google,
// with the registration of its release channel. Client ids, secrets and the partner's
// hosts are settings of the machine store; the secrets are empty unless an installation
// sets them, since the sign-in is a public client protected by PKCE.
class OAuthInfo
{
public:
    static inline const QString CLIENT_ID = QStringLiteral("client_id");
    static inline const QString CLIENT_SECRET = QStringLiteral("client_secret");
    static inline const QString SCOPE = QStringLiteral("scope");
    static inline const QString AUTH_URL = QStringLiteral("auth_url");
    static inline const QString TOKEN_URL = QStringLiteral("token_url");
    static inline const QString REDIRECT_URI = QStringLiteral("redirect_uri");

    OAuthInfo(const QString &provider, const QString &region, const QString &channel);

    QString clientId() const;
    QString clientSecret() const;
    QString scope() const;
    QUrl authUrl() const;
    QUrl tokenUrl() const;
    QUrl redirectUrl() const;

private:
    // Every comparison exact and case-sensitive.
    static QMap<QString, QString> infoData(const QString &provider, const QString &region, const QString &channel);

    const QMap<QString, QString> m_info;
};

} // namespace corvane::oauth
