#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

namespace corvane::oauth {

// Signs a teacher in with an external identity provider: the OAuth 2.0
// authorization-code flow with PKCE, the provider's redirect received on the loopback
// address, port 8080. Its result is the provider's access token. GUI thread only.
class OAuthLogin : public QObject
{
    Q_OBJECT

public:
    struct PKCE
    {
        QString verifier;
        QString challenge;
        QString method;
    };

    explicit OAuthLogin(QObject *parent = nullptr);
    ~OAuthLogin() override;

    // Starts a sign-in, or asks again on the flow already made (provider, region and
    // channel then take effect only after disable()).
    void enable(const QString &provider, const QString &region, const QString &channel);
    void disable();

    static PKCE generatePKCEChallenge();

    void makeConnections();
    void unmakeConnections();

Q_SIGNALS:
    void oAuthToken(const QString &token, const QString &region);
    void oAuthDenied(const QString &error);
    void openUrl(const QUrl &url);

public Q_SLOTS:
    void onAuthGranted();
    void onAuthDenied(const QString &error, const QString &errorDescription, const QUrl &uri);

private:
    QOAuth2AuthorizationCodeFlow *m_oauth = nullptr;
    QOAuthHttpServerReplyHandler *m_replyHandler = nullptr;
    QString m_region;
};

} // namespace corvane::oauth
