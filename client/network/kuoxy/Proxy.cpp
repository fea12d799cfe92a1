/*
 * Installs a proxy for the whole process, then tries it out with a request. setProxy numbers the
 * attempt and _launchTask sends the request under a timer. The manager's finished signal reaches
 * onFinished, which picks a handler by the request's URL; the handler turns the reply's error into
 * a Result and reports it under the number stored on the reply. A remote PAC script takes two
 * rounds under one number: a GET for the script, then the check. Attempts share the manager, the
 * credentials and the handler map, so only the number tells overlapping results apart.
 */
#include "client/network/kuoxy/Proxy.h"

#include "client/network/kuoxy/PACProxyFactory.h"
#include "client/network/kuoxy/PacParser.h"
#include "client/network/kuoxy/SystemProxyFactory.h"

#include <QAuthenticator>
#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace kuoxy {

namespace {

// The property of a check or PAC request's reply that holds its attempt's number.
const char kAttemptProperty[] = "kuoxyAttempt";

// Qt answers the first challenge of a request with the credentials of the proxy entry
// itself, and asks the manager only when there are none or they were refused.
QNetworkProxy proxyOf(const Configuration &config, const QString &host)
{
    // Whatever is not HttpProxy becomes SOCKS5; setProxy lets only these two kinds get here.
    const QNetworkProxy::ProxyType type =
        config.type() == Configuration::HttpProxy ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy;
    // The outcome of the conversion is not looked at because _setHttpSocks5Proxy has already
    // passed the port through isUsablePort.
    bool ok = false;
    const int port = config.port().toInt(&ok, 10);
    return QNetworkProxy(type, host, quint16(port), config.user(), config.password());
}

// Only a port a connection can use counts: text that is no number, 0, or a number past
// 65535 would otherwise install a proxy on some other port than the one typed.
bool isUsablePort(const QString &text)
{
    // "8080" passes; "", "80a" and "0" do not. Without the upper bound, "70000" would be cut to
    // 4464 by the quint16 cast in proxyOf.
    bool ok = false;
    const int port = text.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

} // namespace

Proxy::Proxy(const QString &checkUrl, QObject *parent)
    : Proxy(checkUrl, QString(), parent)
{
}

Proxy::Proxy(const QString &checkUrl, const QString &pacCopyPath, QObject *parent)
    : QObject(parent)
    , m_networkAccessManager(new QNetworkAccessManager())
    , m_checkUrl(checkUrl)
    , m_pacCopyPath(pacCopyPath)
    , m_pacParser(PacParserFactory::create())
{
    // Queued connections need the type registered under the fully qualified name that the signals
    // use.
    qRegisterMetaType<kuoxy::Proxy::Result>("kuoxy::Proxy::Result");
    _connectManager();
    m_replyHandlers.insert(handlerKey(QUrl(m_checkUrl)), [this](QNetworkReply *reply) { _onNetCheckFinished(reply); });
}

Proxy::~Proxy()
{
    // Drops only this object's share; a PAC factory that is still installed keeps the parser
    // alive.
    m_pacParser.reset();
    m_replyHandlers.clear();
    _disconnectManager();
    // Deferred: this may be deleted from inside one of the manager's own signals.
    if (m_networkAccessManager)
        m_networkAccessManager->deleteLater();
}

void Proxy::setCheckTimeout(int milliseconds)
{
    m_checkTimeoutMs = milliseconds;
}

QString Proxy::handlerKey(const QUrl &url)
{
    return url.toString();
}

void Proxy::report(Result result)
{
    report(m_attempt, result);
}

void Proxy::report(quint64 attempt, Result result)
{
    Q_EMIT attemptEnded(attempt, result);
    Q_EMIT proxyConfigured(result);
}

quint64 Proxy::attemptOf(const QNetworkReply *reply)
{
    // A reply without the property reads as 0, which is no attempt's number, since setProxy counts
    // from 1.
    return reply->property(kAttemptProperty).toULongLong();
}

void Proxy::setProxy(const Configuration &config)
{
    // Counted before anything else, because a report may follow at once and takes its number from
    // m_attempt.
    ++m_attempt;
    // Kept for onProxyAuthenticationRequired, which is not given the configuration.
    m_user = config.user();
    m_password = config.password();
    // No connection opened under the previous proxy may carry this check.
    if (m_networkAccessManager)
        m_networkAccessManager->clearAccessCache();
    switch (config.type()) {
    case Configuration::HttpProxy:
    case Configuration::Socks5:
        _setHttpSocks5Proxy(config);
        break;
    case Configuration::NoProxy:
        _setNoProxy();
        break;
    // UnknownProxy ends here, and the proxy installed before stays in force.
    default:
        report(IncompleteParameters);
        break;
    }
}

void Proxy::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    // Without this test, passing the current manager again would schedule it for deletion while it
    // stays in use.
    if (manager == m_networkAccessManager)
        return;
    _disconnectManager();
    if (m_networkAccessManager)
        m_networkAccessManager->deleteLater();
    // Null is accepted: later checks then end at once with NetworkError.
    m_networkAccessManager = manager;
    _connectManager();
}

void Proxy::_connectManager()
{
    if (!m_networkAccessManager)
        return;
    connect(m_networkAccessManager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &Proxy::onProxyAuthenticationRequired);
    connect(m_networkAccessManager, &QNetworkAccessManager::finished, this, &Proxy::onFinished);
}

void Proxy::_disconnectManager()
{
    if (!m_networkAccessManager)
        return;
    disconnect(m_networkAccessManager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
               &Proxy::onProxyAuthenticationRequired);
    disconnect(m_networkAccessManager, &QNetworkAccessManager::finished, this, &Proxy::onFinished);
}

void Proxy::_setNoProxy()
{
    m_user.clear();
    m_password.clear();
    // An application proxy factory takes precedence over the application proxy, so it has to go
    // before the direct setting can count.
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    report(Ok);
}

void Proxy::_setHttpSocks5Proxy(const Configuration &config)
{
    QUrl url(config.ip(), QUrl::TolerantMode);
    // A bare host name or address reads as a path: it gets the proxy's own scheme.
    if (url.isValid() && url.host().isEmpty() && url.scheme().isEmpty())
        url = QUrl(config.proxyProtocol() + QStringLiteral("://") + config.ip(), QUrl::TolerantMode);
    const QString host = url.host(QUrl::FullyDecoded);
    // A port written into the address does not count; only the port field does.
    if (host.isEmpty() || url.scheme() != config.proxyProtocol() || !isUsablePort(config.port())) {
        report(IncompleteParameters);
        return;
    }
    // Installed before the check is launched, because the HEAD request has to travel through the
    // new proxy to prove anything.
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(proxyOf(config, host));
    _launchTask(QNetworkAccessManager::HeadOperation, QNetworkRequest(QUrl(m_checkUrl)));
}

// A remote script is only requested here, and _onPacParserFinished goes on when it has arrived; a
// local one is loaded at once and the check follows directly.
void Proxy::_setPACProxy(const QString &pac)
{
    if (pac.isEmpty() || !m_pacParser) {
        report(InvalidPacFile);
        return;
    }
    QUrl url(pac, QUrl::TolerantMode);
    // A one-letter scheme is a drive letter.
    const bool local = url.scheme().size() == 1 || url.isLocalFile();
    if (!local) {
        if (url.scheme().isEmpty())
            url = QUrl(QStringLiteral("http://") + pac, QUrl::TolerantMode);
        // The handler must be in the map before the request ends, or onFinished would drop the
        // reply without a result. A repeated URL replaces its earlier entry.
        m_replyHandlers.insert(handlerKey(url), [this](QNetworkReply *reply) { _onPacParserFinished(reply); });
        _launchTask(QNetworkAccessManager::GetOperation, QNetworkRequest(url));
        return;
    }
    // A script that does not load ends the attempt before anything is installed, so the previous
    // proxy stays.
    if (!m_pacParser->setPacFile(pac.toUtf8())) {
        report(InvalidPacFile);
        return;
    }
    // Qt takes ownership of the factory and deletes it when another replaces it.
    QNetworkProxyFactory::setApplicationProxyFactory(new PACProxyFactory(m_pacParser, m_checkUrl));
    _launchTask(QNetworkAccessManager::HeadOperation, QNetworkRequest(QUrl(m_checkUrl)));
}

void Proxy::_setSystemProxy()
{
    // This call resets any factory already set, so it must come before our own is installed; the
    // other way round, the default URL would no longer be applied.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkProxyFactory::setApplicationProxyFactory(new SystemProxyFactory(m_checkUrl));
    _launchTask(QNetworkAccessManager::HeadOperation, QNetworkRequest(QUrl(m_checkUrl)));
}

void Proxy::_launchTask(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, quint64 attempt)
{
    // A PAC download passes its own number, because a newer setProxy may have raised m_attempt
    // while the script was on its way.
    if (attempt == 0)
        attempt = m_attempt;
    m_credentialsOffered = false;
    if (!m_networkAccessManager) {
        report(attempt, NetworkError);
        return;
    }
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    QNetworkReply *reply = nullptr;
    if (operation == QNetworkAccessManager::HeadOperation)
        reply = m_networkAccessManager->head(request);
    else if (operation == QNetworkAccessManager::GetOperation)
        reply = m_networkAccessManager->get(request);
    // Operations other than HEAD and GET leave the reply null and end here as well.
    if (!reply) {
        timer->deleteLater();
        report(attempt, NetworkError);
        return;
    }
    // The handlers read the number back through attemptOf when the reply ends.
    reply->setProperty(kAttemptProperty, attempt);
    const QPointer<QNetworkReply> watched(reply);
    // abort() makes the reply finish with an error, so a time-out takes the usual way through
    // onFinished: NetworkError for a check, InvalidPacURL for a download. The reply is watched
    // through a QPointer because its handler may already have disposed of it.
    connect(timer, &QTimer::timeout, this, [timer, watched] {
        timer->deleteLater();
        if (watched && !watched->isFinished())
            watched->abort();
    });
    const QPointer<QTimer> pending(timer);
    // After a time-out this runs from within abort(), when the timer is already due for deletion;
    // a second deleteLater does no harm.
    connect(reply, &QNetworkReply::finished, this, [pending] {
        if (pending) {
            pending->stop();
            pending->deleteLater();
        }
    });
    timer->start(m_checkTimeoutMs);
}

void Proxy::onFinished(QNetworkReply *reply)
{
    if (!reply) {
        report(NetworkError);
        return;
    }
    // value() gives a copy, so the handler stays valid while it runs even if the map is changed or
    // cleared meanwhile. An unknown URL gives an empty function, and the reply is then disposed of
    // here instead of by a handler.
    const ReplyHandler handler = m_replyHandlers.value(handlerKey(reply->request().url()));
    if (!handler) {
        reply->deleteLater();
        return;
    }
    handler(reply);
}

void Proxy::_onNetCheckFinished(QNetworkReply *reply)
{
    Result result = Ok;
    if (reply->error() == QNetworkReply::ProxyAuthenticationRequiredError)
        result = ProxyAuthenticationRequired;
    else if (reply->error() != QNetworkReply::NoError)
        result = NetworkError;
    // The number is read and the reply released before reporting, because a receiver of the result
    // may start another attempt or delete this object.
    const quint64 attempt = attemptOf(reply);
    reply->deleteLater();
    report(attempt, result);
}

// Leaving the authenticator untouched makes the request end with ProxyAuthenticationRequiredError,
// which both reply handlers turn into ProxyAuthenticationRequired. That also happens when either
// the user or the password is empty.
void Proxy::onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    // Offered once per request: a second challenge means the proxy refused them.
    if (!authenticator || m_user.isEmpty() || m_password.isEmpty() || m_credentialsOffered)
        return;
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
    m_credentialsOffered = true;
}

void Proxy::_onPacParserFinished(QNetworkReply *reply)
{
    const quint64 attempt = attemptOf(reply);
    if (reply->error() != QNetworkReply::NoError) {
        // A proxy that wants credentials is told apart from a bad script address; other errors,
        // the time-out included, count as InvalidPacURL.
        const Result result = reply->error() == QNetworkReply::ProxyAuthenticationRequiredError
            ? ProxyAuthenticationRequired
            : InvalidPacURL;
        reply->deleteLater();
        report(attempt, result);
        return;
    }
    // The round trip through QString replaces malformed UTF-8, so the parser and the copy both get
    // valid text.
    const QByteArray script = QString::fromUtf8(reply->readAll()).toUtf8();
    reply->deleteLater();
    if (!m_pacParser || !m_pacParser->setPacString(script)) {
        report(attempt, InvalidPacFile);
        return;
    }
    // Only a script the parser accepted is copied. A file that cannot be opened does not affect
    // the result.
    if (!m_pacCopyPath.isEmpty()) {
        QFile copy(m_pacCopyPath);
        if (copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            copy.write(script);
            copy.flush();
            copy.close();
        }
    }
    // Installed only now, so the download itself still used the earlier proxy. The check carries
    // the download's number, which makes both one attempt with one result.
    QNetworkProxyFactory::setApplicationProxyFactory(new PACProxyFactory(m_pacParser, m_checkUrl));
    _launchTask(QNetworkAccessManager::HeadOperation, QNetworkRequest(QUrl(m_checkUrl)), attempt);
}

} // namespace kuoxy
