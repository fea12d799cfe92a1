/*
 * Sends HEAD checks and brings each reply to its callback, whether it succeeds, fails or times
 * out. head ties the reply to a single-shot timer and records it by URL; the finished handler runs
 * the callback, which disposes of the reply, and after a failure swaps the access manager.
 * Callbacks emit signals whose receivers may destroy the observer, so the handler and the
 * destructor work together through a count of running callbacks.
 */
#include "client/network/networkstate/ObserverInterface.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QTimer>

namespace networkstate {

ObserverInterface::ObserverInterface(const QString &netCheckUrl, int timeout, const QString &apCheckUrl,
                                     QObject *parent)
    : QObject(parent)
    , m_networkAccessManager(new QNetworkAccessManager())
    , m_netCheckUrl(netCheckUrl, QUrl::TolerantMode)
    , m_timeout(timeout)
    , m_apCheckUrl(apCheckUrl, QUrl::TolerantMode)
{
}

ObserverInterface::~ObserverInterface()
{
    // The lambdas in head capture this, so they are cut off before the manager and its replies go.
    abandonPendingChecks();
    if (m_callbacksRunning > 0) {
        // Ended from inside a check's callback: the manager is still finishing that
        // reply, so it must outlive this observer (it is a child after a replacement).
        m_networkAccessManager->setParent(nullptr);
        m_networkAccessManager->deleteLater();
    } else {
        delete m_networkAccessManager;
    }
}

void ObserverInterface::abandonPendingChecks()
{
    for (const QPointer<QNetworkReply> &reply : qAsConst(m_pendingChecks)) {
        if (reply)
            disconnect(reply, nullptr, this, nullptr);
    }
}

void ObserverInterface::checkAPConnection()
{
    if (!m_networkAccessManager) {
        qWarning() << Q_FUNC_INFO << "NetworkAccessManager is NULL";
        return;
    }
    head(QNetworkRequest(m_apCheckUrl), [this](QNetworkReply *reply) { checkApReplyFinished(reply); });
}

void ObserverInterface::head(const QNetworkRequest &request, Callback callback)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    QNetworkReply *reply = m_networkAccessManager->head(request);
    if (!reply) {
        timer->deleteLater();
        return;
    }
    const QPointer<QNetworkReply> watched(reply);
    const QPointer<QTimer> pending(timer);
    connect(timer, &QTimer::timeout, this, [timer, watched] {
        // The abort makes the reply finish with an error, so a time-out goes through the same
        // handler as other failures.
        if (watched && !watched->isFinished())
            watched->abort();
        timer->deleteLater();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, pending, callback] {
        if (pending) {
            pending->stop();
            pending->deleteLater();
        }
        // Read before the callback, which disposes of the reply.
        const bool failed = reply->error() != QNetworkReply::NoError;
        const QPointer<ObserverInterface> self(this);
        ++m_callbacksRunning;
        callback(reply);
        // The callback's announcements may have ended this observer.
        if (!self)
            return;
        --m_callbacksRunning;
        if (!failed)
            return;
        // Deferred: the failed reply belongs to the old manager and is still being
        // finished by it.
        QNetworkAccessManager *old = m_networkAccessManager;
        m_networkAccessManager = new QNetworkAccessManager(this);
        old->deleteLater();
    });
    m_pendingChecks.insert(request.url(), watched);
    timer->start(m_timeout);
}

void ObserverInterface::removePendingCheck(QNetworkReply *reply)
{
    // Looked up by the requested URL, the key head used; the reply's own url() can change with a
    // redirect.
    const QUrl url = reply->request().url();
    const auto found = m_pendingChecks.constFind(url);
    // A newer check of the same URL may have taken the entry over; an older reply must then leave
    // it in place.
    if (found != m_pendingChecks.constEnd() && (found.value() == reply || found.value().isNull()))
        m_pendingChecks.remove(url);
}

void ObserverInterface::checkApReplyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    removePendingCheck(reply);
    // HTTP statuses from 400 up count as not connected too, since Qt reports them as reply errors.
    Q_EMIT apConnected(reply->error() == QNetworkReply::NoError);
    reply->deleteLater();
}

} // namespace networkstate
