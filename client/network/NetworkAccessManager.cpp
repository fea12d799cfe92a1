/*
 * Wraps Qt's access manager so that an owner object gets its requests prepared, timed and answered
 * through handlers kept by URL. A request method goes through _start(), whose start step lets
 * prepared() copy the request and issues it; _setTimeout() then notes the reply's handler key and
 * arms a timer. When Qt reports the reply finished, onFinished() drops both entries and looks up
 * the handler, whether the request succeeded or not. Time-outs and abortPendingReplies() end on
 * the same path. The factory keeps one wrapper per owner and passes its TLS configuration and
 * proxy resets on to them.
 */
#include "client/network/NetworkAccessManager.h"

#include "client/config/SettingsManager.h"

#include <QAuthenticator>
#include <QDebug>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>

namespace corvane {

namespace {

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

// A reply's time-out that has not fired goes; one that fired has deleted itself.
void discardTimer(QTimer *timer)
{
    if (timer->isActive()) {
        timer->stop();
        timer->deleteLater();
    }
}

} // namespace

NetworkAccessManager::NetworkAccessManager(QObject *owner)
    : QObject(owner)
    , m_qNetworkAccessManager(new QNetworkAccessManager())
{
    m_qNetworkAccessManager->clearAccessCache();
    // Qt 5 follows no redirect unless told; Qt 6 follows those that keep the security
    // level. Fixed here so that both behave alike.
    m_qNetworkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    _makeConnections();
}

// The order matters: disconnecting first keeps a finished signal from reaching a wrapper half
// taken down, and the Qt manager goes last, taking the replies it owns with it. Handlers of
// replies still running are not called here; abortPendingReplies() must run before if they are to
// hear of the end, as in the factory's reset().
NetworkAccessManager::~NetworkAccessManager()
{
    _unmakeConnections();
    {
        QMutexLocker locker(&m_callbacksMutex);
        m_callbacks.clear();
    }
    for (QTimer *timer : qAsConst(m_replyTimers))
        discardTimer(timer);
    m_replyTimers.clear();
    delete m_qNetworkAccessManager;
    m_qNetworkAccessManager = nullptr;
}

QString NetworkAccessManager::callbackKey(const QUrl &url)
{
    // QUrl already lowers the case of scheme and host; path segments and a port that
    // only repeats the scheme's default are made alike here.
    QUrl normal = url.adjusted(QUrl::NormalizePathSegments);
    if (normal.port() != -1 && normal.port() == defaultPort(normal.scheme()))
        normal.setPort(-1);
    return normal.toString(QUrl::FullyEncoded);
}

QNetworkRequest NetworkAccessManager::prepared(const QNetworkRequest &request)
{
    // Credentials rejected for an earlier request must not keep this one from being
    // answered: the user may have corrected them since.
    m_proxyAuthenticationAttempted = false;
    // The configuration is read at this moment, so a later setSslConfiguration() does not touch
    // requests already issued.
    QNetworkRequest copy(request);
    if (!m_sslConfiguration.isNull())
        copy.setSslConfiguration(m_sslConfiguration);
    return copy;
}

// The signature is the caller's Q_FUNC_INFO, so the warning names the public method and not this
// helper. prepared() runs inside start, hence after the null check.
template<typename Start>
QNetworkReply *NetworkAccessManager::_start(const char *signature, const qint32 &timeout, Start start)
{
    if (!m_qNetworkAccessManager) {
        qWarning() << signature << "m_qNetworkAccessManager is NULL";
        return nullptr;
    }
    QNetworkReply *reply = start(*m_qNetworkAccessManager);
    _setTimeout(reply, timeout);
    return reply;
}

QNetworkReply *NetworkAccessManager::get(const QNetworkRequest &request, const qint32 &timeout)
{
    return _start(Q_FUNC_INFO, timeout, [&](QNetworkAccessManager &manager) {
        return manager.get(prepared(request));
    });
}

QNetworkReply *NetworkAccessManager::head(const QNetworkRequest &request, const qint32 &timeout)
{
    return _start(Q_FUNC_INFO, timeout, [&](QNetworkAccessManager &manager) {
        return manager.head(prepared(request));
    });
}

QNetworkReply *NetworkAccessManager::deleteResource(const QNetworkRequest &request, const qint32 &timeout)
{
    return _start(Q_FUNC_INFO, timeout, [&](QNetworkAccessManager &manager) {
        return manager.deleteResource(prepared(request));
    });
}

QNetworkReply *NetworkAccessManager::put(const QNetworkRequest &request, const QByteArray &body,
                                         const qint32 &timeout)
{
    return _start(Q_FUNC_INFO, timeout, [&](QNetworkAccessManager &manager) {
        return manager.put(prepared(request), body);
    });
}

QNetworkReply *NetworkAccessManager::post(const QNetworkRequest &request, const QByteArray &body,
                                          const qint32 &timeout)
{
    return _start(Q_FUNC_INFO, timeout, [&](QNetworkAccessManager &manager) {
        return manager.post(prepared(request), body);
    });
}

// Handlers are looked up when a reply finishes, not when it is issued, so replacing one also
// redirects the replies still under way for that URL.
void NetworkAccessManager::addCallback(const QString &url, Callback callback)
{
    QMutexLocker locker(&m_callbacksMutex);
    m_callbacks.insert(callbackKey(QUrl(url)), std::move(callback));
}

// The callback's argument is true once credentials have been offered and the proxy asks again.
// When user or password is missing, it is the flag's current value.
void NetworkAccessManager::setProxyAuthenticationRequiredCallback(ProxyAuthenticationRequiredCallback callback)
{
    m_proxyAuthenticationRequiredCallback = std::move(callback);
}

void NetworkAccessManager::resetProxyAuthentication()
{
    m_proxyAuthenticationAttempted = false;
}

void NetworkAccessManager::abortPendingReplies()
{
    // Each abort re-enters onFinished, which edits the live list.
    QList<QPointer<QNetworkReply>> snapshot;
    for (auto it = m_pendingReplies.cbegin(); it != m_pendingReplies.cend(); ++it)
        snapshot.append(it.key());
    for (const QPointer<QNetworkReply> &reply : qAsConst(snapshot)) {
        // The handler run by one abort may delete or finish other replies of the snapshot: the
        // QPointer turns null for the deleted ones, and the state check passes over the finished
        // ones.
        if (reply && reply->isRunning() && !reply->isFinished())
            reply->abort();
    }
}

// Requests issued directly on this object get neither the shared TLS configuration nor a time-out
// and are not aborted by abortPendingReplies(), yet their end still reaches onFinished().
QNetworkAccessManager *NetworkAccessManager::accessManager()
{
    return m_qNetworkAccessManager;
}

void NetworkAccessManager::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
}

// Qt reads the authenticator when this slot returns; leaving it unfilled makes the request fail
// with a proxy authentication error. First challenge: the flag is false, the stored credentials
// are offered and the flag turns true. Second challenge: the flag is true, so the callback is told
// and nothing is offered, which ends what would otherwise be a loop of the same wrong password.
void NetworkAccessManager::onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    if (!authenticator) {
        qWarning() << Q_FUNC_INFO << "QAuthenticator is NULL";
        return;
    }
    // The user's proxy settings; the password is kept enciphered and must be offered
    // in the clear.
    const SettingsManager *settings = SettingsManager::instance();
    const QString user = settings->proxyUser();
    const QString password = settings->proxyPassword();
    if (user.isEmpty() || password.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Proxy authentication info is not set up.";
        if (m_proxyAuthenticationRequiredCallback)
            m_proxyAuthenticationRequiredCallback(m_proxyAuthenticationAttempted);
        return;
    }
    if (m_proxyAuthenticationAttempted) {
        // The proxy asks again: it refused what was offered.
        qWarning() << Q_FUNC_INFO << "Incorrect user or password.";
        if (m_proxyAuthenticationRequiredCallback)
            m_proxyAuthenticationRequiredCallback(true);
        return;
    }
    authenticator->setUser(user);
    authenticator->setPassword(password);
    m_proxyAuthenticationAttempted = true;
}

void NetworkAccessManager::onFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "QNetworkReply is NULL";
        return;
    }
    QString key;
    {
        QMutexLocker locker(&m_pendingRepliesMutex);
        key = m_pendingReplies.take(reply);
    }
    // After a time-out the timer is already inactive and due for deletion, so it merely leaves the
    // map here, before the event loop deletes it.
    if (QTimer *timer = m_replyTimers.take(reply))
        discardTimer(timer);
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << Q_FUNC_INFO << "Network Reply error"
                   << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        // Drops Qt's cached connections and authentication data, so that the next request starts
        // with a new connection instead of one that may be broken.
        m_qNetworkAccessManager->clearAccessCache();
    }
    // Replies issued directly through accessManager() have no noted key; for them the final URL,
    // after redirects, has to do.
    if (key.isEmpty())
        key = callbackKey(reply->url());

    // The handler is copied under the lock and called after its release: the mutex is not
    // recursive, so a handler that calls addCallback() would otherwise deadlock. Without a stored
    // handler the reply is deleted later from here, so a caller that registers none must not keep
    // the pointer past the finish.
    Callback callback;
    {
        QMutexLocker locker(&m_callbacksMutex);
        const auto found = m_callbacks.constFind(key);
        if (found != m_callbacks.constEnd())
            callback = found.value();
        else
            reply->deleteLater();
    }
    if (callback)
        callback(reply);
}

// The errors are logged and not ignored, so Qt goes on to fail the handshake and the reply ends in
// onFinished() with an error.
void NetworkAccessManager::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "QNetworkReply is NULL";
        return;
    }
    for (const QSslError &error : errors)
        qWarning() << Q_FUNC_INFO << "SSL error" << error.errorString();
}

// The proxy slot must fill in the authenticator before the signal returns, so these connections
// have to stay direct: wrapper and Qt manager belong on the same thread.
void NetworkAccessManager::_makeConnections()
{
    if (!m_qNetworkAccessManager) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return;
    }
    connect(m_qNetworkAccessManager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &NetworkAccessManager::onProxyAuthenticationRequired);
    connect(m_qNetworkAccessManager, &QNetworkAccessManager::finished, this, &NetworkAccessManager::onFinished);
    connect(m_qNetworkAccessManager, &QNetworkAccessManager::sslErrors, this, &NetworkAccessManager::onSslErrors);
}

void NetworkAccessManager::_unmakeConnections()
{
    if (!m_qNetworkAccessManager) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return;
    }
    disconnect(m_qNetworkAccessManager, nullptr, this, nullptr);
}

// The reply is noted as pending before the time-out is looked at, so that one without a timer can
// still be aborted and find its handler. The timer is started once and not restarted by progress
// or redirects: 5000 limits the whole exchange to five seconds.
void NetworkAccessManager::_setTimeout(QNetworkReply *reply, const qint32 &milliseconds)
{
    if (!reply)
        return;
    {
        QMutexLocker locker(&m_pendingRepliesMutex);
        // The reply's URL changes when it follows a redirect; the handler is the one
        // of the URL it was asked for.
        m_pendingReplies.insert(reply, callbackKey(reply->request().url()));
    }
    if (milliseconds <= 0)
        return;
    auto *timer = new QTimer(this);
    // Connected before the abort, yet harmless to it: deleteLater() waits for the event loop, so
    // the timer outlives the abort and the onFinished() run inside it.
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    const QPointer<QNetworkReply> watched(reply);
    connect(
        timer, &QTimer::timeout, timer,
        [watched] {
            if (watched && !watched->isFinished())
                watched->abort();
        },
        Qt::DirectConnection);
    timer->setSingleShot(true);
    timer->setInterval(milliseconds);
    timer->start();
    m_replyTimers.insert(reply, timer);
}

NetworkAccessManagerFactory *NetworkAccessManagerFactory::instance()
{
    static NetworkAccessManagerFactory factory;
    return &factory;
}

// Runs in the destructor's body, while the map still exists for the destroyed handlers that look
// into it.
NetworkAccessManagerFactory::~NetworkAccessManagerFactory()
{
    reset();
}

// The owner's address is the key. A new wrapper starts with the TLS configuration set last, but
// without handlers; the owner registers those itself.
NetworkAccessManager *NetworkAccessManagerFactory::getNetworkAccessManager(QObject *owner)
{
    NetworkAccessManager *manager = m_networkAccessManagers.value(owner);
    if (manager)
        return manager;
    manager = new NetworkAccessManager(owner);
    manager->setSslConfiguration(m_sslConfiguration);
    m_networkAccessManagers.insert(owner, manager);
    // An owner deleted without releasing its wrapper takes the wrapper with it (its
    // QObject child): the entry must go too, or reset() and a later owner at the same
    // address would reach a deleted object.
    QObject::connect(manager, &QObject::destroyed, [this, owner, manager] {
        // The comparison protects a newer wrapper stored under the same owner address. The pointer
        // is merely compared, since the wrapper's own destructor has already run.
        if (m_networkAccessManagers.value(owner) == manager)
            m_networkAccessManagers.remove(owner);
    });
    return manager;
}

// The entry is taken out before the deletion, so the destroyed handler finds nothing to remove. An
// unknown owner yields null, and deleting that does nothing.
void NetworkAccessManagerFactory::deleteNetworkAccessManager(QObject *owner)
{
    NetworkAccessManager *manager = m_networkAccessManagers.take(owner);
    delete manager;
}

// Aborting first lets the handlers learn that their requests were cancelled. Owners live on
// without a wrapper; their next getNetworkAccessManager() makes a fresh one, on which handlers
// must be registered again.
void NetworkAccessManagerFactory::reset()
{
    // A copy: deleting a wrapper removes its entry.
    const QMap<QObject *, NetworkAccessManager *> managers = m_networkAccessManagers;
    for (NetworkAccessManager *manager : managers) {
        manager->abortPendingReplies();
        delete manager;
    }
    m_networkAccessManagers.clear();
}

// Lets each existing wrapper offer the stored credentials once more at its next proxy challenge.
void NetworkAccessManagerFactory::resetProxyAuthentication()
{
    for (NetworkAccessManager *manager : qAsConst(m_networkAccessManagers))
        manager->resetProxyAuthentication();
}

void NetworkAccessManagerFactory::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
    for (NetworkAccessManager *manager : qAsConst(m_networkAccessManagers))
        manager->setSslConfiguration(configuration);
}

} // namespace corvane
