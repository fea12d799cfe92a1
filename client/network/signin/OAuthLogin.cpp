#include "client/network/signin/OAuthLogin.h"

#include "client/network/signin/OAuthInfo.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QHostAddress>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QTcpServer>
#include <QUuid>

namespace corvane::oauth {

namespace {

const QString kCode = QStringLiteral("code");
const QString kCodeChallenge = QStringLiteral("code_challenge");
const QString kCodeChallengeMethod = QStringLiteral("code_challenge_method");
const QString kCodeVerifier = QStringLiteral("code_verifier");
const QString kS256 = QStringLiteral("S256");

// Replaces (never adds a second) value under key; the map is a multi-map in Qt 6.
template<typename Parameters>
void put(Parameters *parameters, const QString &key, const QVariant &value)
{
    parameters->remove(key);
    parameters->insert(key, value);
}

// Why nothing can listen at that address and port (another program holds it, most
// often): the redirect handler keeps its server's error to itself, so a server of our own
// tries once more.
QString listenError(const QHostAddress &address, quint16 port)
{
    QTcpServer probe;
    if (probe.listen(address, port))
        return QStringLiteral("free again when tried once more");
    return probe.errorString();
}

} // namespace

OAuthLogin::OAuthLogin(QObject *parent)
    : QObject(parent)
{
}

OAuthLogin::~OAuthLogin()
{
    if (m_oauth)
        m_oauth->disconnect(this);
    delete m_oauth;
    delete m_replyHandler;
}

void OAuthLogin::enable(const QString &provider, const QString &region, const QString &channel)
{
    if (m_oauth) {
        m_oauth->grant();
        return;
    }
    m_region = region;
    const OAuthInfo info(provider, region, channel);

    m_oauth = new QOAuth2AuthorizationCodeFlow(this);
    m_oauth->setClientIdentifier(info.clientId());
    m_oauth->setClientIdentifierSharedKey(info.clientSecret());
    m_oauth->setScope(info.scope());
    m_oauth->setAuthorizationUrl(info.authUrl());
    m_oauth->setAccessTokenUrl(info.tokenUrl());

    // The redirect is heard on loopback only: nobody else on the network may answer it.
    const QUrl redirect = info.redirectUrl();
    m_replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, quint16(redirect.port()), this);
    if (!m_replyHandler->isListening()) {
        // Without the redirect no sign-in can end: say so, with the cause, rather than open
        // a login page.
        qWarning() << Q_FUNC_INFO << "couldn't create oauth reply handler object";
        disable();
        const QHostAddress loopback(QHostAddress::LocalHost);
        Q_EMIT oAuthDenied(QStringLiteral("redirect address %1:%2 unavailable: %3")
                               .arg(loopback.toString())
                               .arg(redirect.port())
                               .arg(listenError(loopback, quint16(redirect.port()))));
        return;
    }
    m_replyHandler->setCallbackPath(redirect.path());
    m_replyHandler->setCallbackText(QString());
    m_oauth->setReplyHandler(m_replyHandler);

    const PKCE pkce = generatePKCEChallenge();
    m_oauth->setModifyParametersFunction([pkce](QAbstractOAuth::Stage stage, auto *parameters) {
        if (!parameters) {
            qWarning() << "[m_oauth->modifyParametersFunction] Parameters are NULL!!";
            return;
        }
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            put(parameters, kCodeChallenge, pkce.challenge);
            put(parameters, kCodeChallengeMethod, pkce.method);
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            put(parameters, kCodeVerifier, pkce.verifier);
            if (parameters->contains(kCode))
                put(parameters, kCode, QUrl::fromPercentEncoding(parameters->value(kCode).toByteArray()));
        }
    });
    makeConnections();
    m_oauth->grant();
}

void OAuthLogin::disable()
{
    // Deferred: this may run inside a signal of the flow or of its redirect server. The
    // server stops listening at once, so the port is free for the next sign-in.
    if (m_oauth) {
        m_oauth->disconnect(this);
        m_oauth->deleteLater();
        m_oauth = nullptr;
    }
    if (m_replyHandler) {
        m_replyHandler->close();
        m_replyHandler->deleteLater();
        m_replyHandler = nullptr;
    }
}

OAuthLogin::PKCE OAuthLogin::generatePKCEChallenge()
{
    PKCE pkce;
    pkce.verifier = QUuid::createUuid().toString(QUuid::WithoutBraces) + QUuid::createUuid().toString(QUuid::WithoutBraces);
    pkce.challenge = QString::fromLatin1(QCryptographicHash::hash(pkce.verifier.toLatin1(), QCryptographicHash::Sha256)
                                             .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    pkce.method = kS256;
    return pkce;
}

void OAuthLogin::makeConnections()
{
    if (!m_oauth)
        return;
    m_oauth->disconnect(this);
    connect(m_oauth, &QOAuth2AuthorizationCodeFlow::authorizeWithBrowser, this, &OAuthLogin::openUrl);
    connect(m_oauth, &QOAuth2AuthorizationCodeFlow::granted, this, &OAuthLogin::onAuthGranted);
    connect(m_oauth, &QOAuth2AuthorizationCodeFlow::error, this, &OAuthLogin::onAuthDenied);
}

void OAuthLogin::unmakeConnections()
{
    if (m_oauth)
        m_oauth->disconnect(this);
}

void OAuthLogin::onAuthGranted()
{
    if (!m_oauth)
        return;
    const QString token = m_oauth->token();
    const QString region = m_region;
    m_region.clear();
    disable();
    Q_EMIT oAuthToken(token, region);
}

void OAuthLogin::onAuthDenied(const QString &error, const QString &errorDescription, const QUrl &uri)
{
    qDebug().noquote() << Q_FUNC_INFO << error << " Description " << errorDescription << " URI: " << uri.toString();
    Q_EMIT oAuthDenied(error);
}

} // namespace corvane::oauth
