/*
 * Resolves the settings of one OAuth client registration into a fixed map when the object is
 * built, and the accessors then only read that map. A setting changed later therefore shows up
 * only in a newly built object. OAuthLogin builds one for each new flow, hands the ids, scope and
 * URLs to Qt, and listens for the redirect where the redirect URL says.
 */
#include "client/network/signin/OAuthInfo.h"

#include "client/config/AppConfigurationManager.h"

namespace corvane::oauth {

namespace {

QString setting(const QString &key, const QString &defaultValue)
{
    return AppConfigurationManager::instance()->readSettingForKey(key, defaultValue);
}

const QString kDavenoScope = QStringLiteral("profile profile.email");
// OAuthLogin takes both its listening port (8080) and its callback path (/auth/daveno) from this
// URL, so a change here moves the local listener too, and the provider has to accept the same
// redirect.
const QString kDavenoRedirect = QStringLiteral("http://127.0.0.1:8080/auth/daveno");
// Two scopes in one string, separated by a space as OAuth requires.
const QString kGoogleScope = QStringLiteral(
    "https://www.googleapis.com/auth/userinfo.profile https://www.googleapis.com/auth/userinfo.email");
const QString kGoogleAuthUrl = QStringLiteral("https://accounts.google.com/o/oauth2/auth");
const QString kGoogleTokenUrl = QStringLiteral("https://oauth2.googleapis.com/token");
const QString kGoogleRedirect = QStringLiteral("http://127.0.0.1:8080/");

} // namespace

OAuthInfo::OAuthInfo(const QString &provider, const QString &region, const QString &channel)
    : m_info(infoData(provider, region, channel))
{
}

QMap<QString, QString> OAuthInfo::infoData(const QString &provider, const QString &region, const QString &channel)
{
    if (provider == QLatin1String("Daveno")) {
        // Anything but exactly "EU" means the US: "eu" or an empty region gets the US host and the
        // US secret. The channel plays no part in this branch.
        const bool europe = region == QLatin1String("EU");
        const QString host = europe ? setting(QStringLiteral("oauth/daveno/eu/host"), QStringLiteral("https://id-eu.daveno.example"))
                                    : setting(QStringLiteral("oauth/daveno/us/host"), QStringLiteral("https://id-us.daveno.example"));
        // The paths are appended as they stand, so a host setting must carry its scheme and no
        // trailing slash.
        return {{CLIENT_ID, setting(QStringLiteral("oauth/daveno/clientid"), QStringLiteral("velmora.client.daveno.example"))},
                {CLIENT_SECRET, setting(europe ? QStringLiteral("oauth/daveno/eu/secret") : QStringLiteral("oauth/daveno/us/secret"),
                                        QString())},
                {SCOPE, kDavenoScope},
                {AUTH_URL, host + QStringLiteral("/oauth/auth")},
                {TOKEN_URL, host + QStringLiteral("/api/oauth2/token")},
                {REDIRECT_URI, kDavenoRedirect}};
    }
    // One flag picks both id and secret, which keeps them a pair; "Released" or an empty channel
    // selects the "other" registration.
    const bool released = channel == QLatin1String("released");
    const QString clientId = released
        ? setting(QStringLiteral("oauth/google/released/clientid"),
                  QStringLiteral("104857203916-k3v9q2m7x1c8p4t6w0z5r2n8b1h7j3d9.apps.googleusercontent.com"))
        : setting(QStringLiteral("oauth/google/other/clientid"),
                  QStringLiteral("104857203916-a8f2e6d0c4b9g7h5j3k1m9n7p5q3r1s0.apps.googleusercontent.com"));
    return {{CLIENT_ID, clientId},
            {CLIENT_SECRET, setting(released ? QStringLiteral("oauth/google/released/secret") : QStringLiteral("oauth/google/other/secret"),
                                    QString())},
            {SCOPE, kGoogleScope},
            {AUTH_URL, kGoogleAuthUrl},
            {TOKEN_URL, kGoogleTokenUrl},
            {REDIRECT_URI, kGoogleRedirect}};
}

QString OAuthInfo::clientId() const
{
    return m_info.value(CLIENT_ID);
}

QString OAuthInfo::clientSecret() const
{
    return m_info.value(CLIENT_SECRET);
}

QString OAuthInfo::scope() const
{
    return m_info.value(SCOPE);
}

QUrl OAuthInfo::authUrl() const
{
    return QUrl(m_info.value(AUTH_URL));
}

QUrl OAuthInfo::tokenUrl() const
{
    return QUrl(m_info.value(TOKEN_URL));
}

QUrl OAuthInfo::redirectUrl() const
{
    return QUrl(m_info.value(REDIRECT_URI));
}

} // namespace corvane::oauth
