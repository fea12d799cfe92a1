#pragma once

#include "client/network/kuoxy/Configuration.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAuthenticator;
class QNetworkProxy;
class QNetworkReply;
class QNetworkRequest;

namespace kuoxy {

class PacParserInterface;

// Applies one proxy to all Qt networking of the process (the application proxy, or an
// application proxy factory) and validates it with a HEAD request of the check URL
// through it. Every attempt reports exactly one Result through proxyConfigured: at once
// for a direct connection and for incomplete parameters, else when the check ends.
// Whatever was installed stays installed after a failure and after this object is gone;
// going back to an earlier proxy is the caller's business. Attempts are numbered: a newer
// one does not stop an older check, whose result may still come after the newer one's,
// so attemptEnded names the attempt each result belongs to. GUI thread only.
class Proxy : public QObject
{
    Q_OBJECT

public:
    enum Result : int {
        Ok = 0,
        IncompleteParameters = 1,
        InvalidPacURL = 2,
        InvalidPacFile = 3,
        NetworkError = 4,
        ProxyAuthenticationRequired = 5,
    };
    Q_ENUM(Result)

    // How long a check (or a PAC download) may take before it is aborted.
    static constexpr int CHECK_TIMEOUT_MS = 5000;

    explicit Proxy(const QString &checkUrl, QObject *parent = nullptr);
    // A downloaded PAC script is also copied to pacCopyPath unless it is empty.
    Proxy(const QString &checkUrl, const QString &pacCopyPath, QObject *parent = nullptr);
    ~Proxy() override;

    void setProxy(const Configuration &config);
    // The number of the latest attempt (0 before the first setProxy).
    quint64 attempt() const { return m_attempt; }
    // Takes manager in place of the current one, which is disposed of.
    void setNetworkAccessManager(QNetworkAccessManager *manager);

    // For tests: the time-out of the checks started from now on.
    void setCheckTimeout(int milliseconds);

Q_SIGNALS:
    void proxyConfigured(const kuoxy::Proxy::Result &result);
    // The same result, with the number of the attempt it ends; emitted just before
    // proxyConfigured.
    void attemptEnded(quint64 attempt, kuoxy::Proxy::Result result);

private Q_SLOTS:
    void onFinished(QNetworkReply *reply);
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);

protected:
    void _setNoProxy();
    void _setHttpSocks5Proxy(const Configuration &config);
    void _setPACProxy(const QString &pac);
    void _setSystemProxy();
    // attempt: the number the request's result reports (0: the latest attempt).
    void _launchTask(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, quint64 attempt = 0);
    void _onNetCheckFinished(QNetworkReply *reply);
    void _onPacParserFinished(QNetworkReply *reply);

private:
    using ReplyHandler = std::function<void(QNetworkReply *)>;

    void _connectManager();
    void _disconnectManager();
    // The key of a URL in the reply handlers: its text as Qt writes it, which is also the
    // text of the URL that a reply carries.
    static QString handlerKey(const QUrl &url);
    // Reports the result of an attempt (the latest one unless given).
    void report(Result result);
    void report(quint64 attempt, Result result);
    // The attempt that started the request of reply.
    static quint64 attemptOf(const QNetworkReply *reply);

    QNetworkAccessManager *m_networkAccessManager = nullptr;
    const QString m_checkUrl;
    const QString m_pacCopyPath;
    QString m_user;
    QString m_password;
    bool m_credentialsOffered = false;
    // Shared with the PAC proxy factories installed from it, which may outlive this.
    std::shared_ptr<PacParserInterface> m_pacParser;
    QMap<QString, ReplyHandler> m_replyHandlers;
    int m_checkTimeoutMs = CHECK_TIMEOUT_MS;
    quint64 m_attempt = 0;
};

} // namespace kuoxy
