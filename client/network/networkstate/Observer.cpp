/*
 * Decides whether the Internet answers by sending HEAD requests to the check URL while the machine
 * is online. A change to online starts a check, and checkInetReplyFinished then either retries
 * after a growing delay or reports the state and schedules the next check. One single-shot timer
 * serves both retries and routine checks, so at most one of them is scheduled at a time. Going
 * offline stops the timer and reports the Internet as gone without a check.
 */
#include "client/network/networkstate/Observer.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>

namespace networkstate {

Observer::Observer(const QString &netCheckUrl, int timeout, const QString &apCheckUrl,
                   std::unique_ptr<platform::reachability::Backend> networkInformation, QObject *parent)
    : ObserverInterface(netCheckUrl, timeout, apCheckUrl, parent)
    , m_networkInformation(std::move(networkInformation))
    , m_retryTimer(std::make_unique<QTimer>())
{
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer.get(), &QTimer::timeout, this, &Observer::onCheckInetConnection);
    if (m_networkInformation) {
        connect(m_networkInformation.get(), &platform::reachability::Backend::reachabilityChanged, this,
                &Observer::onReachabilityChanged);
    } else {
        qWarning() << Q_FUNC_INFO
                   << "No reachability backend: the machine is taken as online and the Internet checks decide.";
    }
}

Observer::~Observer()
{
    abandonPendingChecks();
    if (m_networkInformation)
        disconnect(m_networkInformation.get(), nullptr, this, nullptr);
    m_retryTimer.reset();
}

void Observer::start()
{
    // Without a backend no later change arrives, so this one call fixes the state as online.
    onReachabilityChanged(m_networkInformation ? m_networkInformation->reachability() : Reachability::Online);
}

void Observer::onReachabilityChanged(Reachability newReachability)
{
    const bool online = newReachability == Reachability::Online;
    if (online == m_online)
        return;
    // Set before the check and the signals, because checkInetReplyFinished reads it to decide on
    // retries.
    m_online = online;
    if (online) {
        onCheckInetConnection();
    } else {
        m_retryTimer->stop();
        // Sent before onlineStateChanged, so receivers learn that the Internet is gone before they
        // learn that the machine is offline.
        Q_EMIT inetConnectionChanged(false);
    }
    Q_EMIT onlineStateChanged(online);
}

void Observer::onCheckInetConnection()
{
    if (!m_networkAccessManager) {
        qWarning() << "NetworkAccessManager is NULL";
        return;
    }
    // A check can also come from a reachability change; the scheduled one is dropped because this
    // one takes its place.
    m_retryTimer->stop();
    if (hasPendingCheck(m_netCheckUrl)) {
        qWarning() << "Aborting current connection check.";
        // The aborted check finishes now, as a failed attempt.
        const QPointer<QNetworkReply> pending = pendingCheck(m_netCheckUrl);
        if (pending && !pending->isFinished())
            pending->abort();
    }
    head(QNetworkRequest(m_netCheckUrl), [this](QNetworkReply *reply) { checkInetReplyFinished(reply); });
}

void Observer::checkInetReplyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    removePendingCheck(reply);
    bool state = true;
    if (reply->error() != QNetworkReply::NoError) {
        ++m_failures;
        qDebug() << "Failed: " << m_failures << "Reply error: "
                 << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()) << " - "
                 << reply->errorString();
        // With m_maxRetries at 3, failures 1, 2 and 3 wait one, two and three retry steps, and the
        // fourth reports false. Until then nothing is emitted, so the last reported state stands
        // during the retries.
        if (m_failures <= m_maxRetries) {
            if (m_online) {
                qDebug() << "Next try in" << m_failures << "seconds.";
                m_retryTimer->start(m_failures * m_retryStepMs);
            } else {
                qDebug() << "Not online, aborting retries.";
                // The next time online starts with the full number of retries.
                m_failures = 0;
            }
            reply->deleteLater();
            return;
        }
        qDebug() << "Notifying Internet error after" << m_failures - 1 << "tries.";
        m_failures = 0;
        state = false;
    } else {
        m_failures = 0;
    }
    reply->deleteLater();
    // A receiver of the signal may delete this object; the guard keeps the members from being
    // touched afterwards.
    const QPointer<Observer> self(this);
    Q_EMIT inetConnectionChanged(state);
    // Runs after a success and after a reported failure alike, so a lost connection is noticed and
    // so is its return.
    if (self && m_online)
        m_retryTimer->start(m_recheckIntervalMs);
}

} // namespace networkstate
