#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

#include <functional>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkProxy;
class QTimer;

namespace corvane {

// The HTTP side of one REST client: its own access manager, per-request time-outs,
// completion handlers registered per URL, answers to proxy challenges from the user's
// stored proxy credentials, and a log line for every failed reply and TLS error.
// Owners take theirs from NetworkAccessManagerFactory. GUI thread only.
class NetworkAccessManager : public QObject
{
    Q_OBJECT

public:
    // Takes the reply; the handler disposes of it.
    using Callback = std::function<void(QNetworkReply *)>;
    using ProxyAuthenticationRequiredCallback = std::function<void(bool)>;

    explicit NetworkAccessManager(QObject *owner);
    ~NetworkAccessManager() override;

    // A time-out of 0 or less arms no timer. No reply without an access manager.
    QNetworkReply *get(const QNetworkRequest &request, const qint32 &timeout);
    QNetworkReply *head(const QNetworkRequest &request, const qint32 &timeout);
    QNetworkReply *deleteResource(const QNetworkRequest &request, const qint32 &timeout);
    QNetworkReply *put(const QNetworkRequest &request, const QByteArray &body, const qint32 &timeout);
    QNetworkReply *post(const QNetworkRequest &request, const QByteArray &body, const qint32 &timeout);

    // One handler per URL, replacing the one stored before. URLs that name the same
    // resource in different writing ("HTTPS://Host:443/a/../b" and "https://host/b")
    // share the handler, and a reply reaches the handler of the URL it was requested
    // with, also after redirects.
    void addCallback(const QString &url, Callback callback);
    void setProxyAuthenticationRequiredCallback(ProxyAuthenticationRequiredCallback callback);
    void resetProxyAuthentication();
    void abortPendingReplies();
    QNetworkAccessManager *accessManager();

    // TLS configuration put on every request issued; a null configuration leaves the
    // request's own (Qt's default unless the caller set one).
    void setSslConfiguration(const QSslConfiguration &configuration);

    // The text under which a handler for url is kept.
    static QString callbackKey(const QUrl &url);

public Q_SLOTS:
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void onFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void _makeConnections();
    void _unmakeConnections();
    void _setTimeout(QNetworkReply *reply, const qint32 &milliseconds);
    // The requests' steps: nothing without the Qt manager (logged under signature); else
    // start(manager)'s reply, with its time-out armed.
    template<typename Start>
    QNetworkReply *_start(const char *signature, const qint32 &timeout, Start start);
    QNetworkRequest prepared(const QNetworkRequest &request);

    QNetworkAccessManager *m_qNetworkAccessManager = nullptr;
    QMap<QNetworkReply *, QTimer *> m_replyTimers;
    ProxyAuthenticationRequiredCallback m_proxyAuthenticationRequiredCallback;
    QMap<QString, Callback> m_callbacks;
    QMutex m_callbacksMutex;
    bool m_proxyAuthenticationAttempted = false;
    // Every reply issued and not yet finished, with the handler key of the URL it was
    // requested with.
    QHash<QNetworkReply *, QString> m_pendingReplies;
    QMutex m_pendingRepliesMutex;
    QSslConfiguration m_sslConfiguration;
};

// One request wrapper per owner object, for the whole process. GUI thread only.
class NetworkAccessManagerFactory
{
public:
    static NetworkAccessManagerFactory *instance();
    ~NetworkAccessManagerFactory();

    NetworkAccessManagerFactory(const NetworkAccessManagerFactory &) = delete;
    NetworkAccessManagerFactory &operator=(const NetworkAccessManagerFactory &) = delete;

    // Made on first use with the owner as parent.
    NetworkAccessManager *getNetworkAccessManager(QObject *owner);
    void deleteNetworkAccessManager(QObject *owner);
    // Aborts every wrapper's pending replies, then deletes every wrapper.
    void reset();
    void resetProxyAuthentication();

    // The TLS configuration of every wrapper, present and future.
    void setSslConfiguration(const QSslConfiguration &configuration);

private:
    NetworkAccessManagerFactory() = default;

    QMap<QObject *, NetworkAccessManager *> m_networkAccessManagers;
    QSslConfiguration m_sslConfiguration;
};

} // namespace corvane
