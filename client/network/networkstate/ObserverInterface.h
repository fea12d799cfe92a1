#pragma once

#include <QMap>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace networkstate {

// The request side of a network observer: HEAD checks bounded by a time-out, each URL
// with at most one check pending, a fresh access manager after every failed check (so
// that the next check opens new connections), and the reports a platform observer
// gives.
class ObserverInterface : public QObject
{
    Q_OBJECT

public:
    // Takes the reply and disposes of it.
    using Callback = std::function<void(QNetworkReply *)>;

    ObserverInterface(const QString &netCheckUrl, int timeout, const QString &apCheckUrl, QObject *parent = nullptr);
    ~ObserverInterface() override;

    virtual void start() = 0;

    // Whether the access-point check URL answers; reported through apConnected.
    void checkAPConnection();
    // Sends HEAD for request; callback gets the reply when it finishes or is aborted
    // after the time-out.
    void head(const QNetworkRequest &request, Callback callback);
    void checkApReplyFinished(QNetworkReply *reply);

Q_SIGNALS:
    void inetConnectionChanged(const bool &inetConnection);
    void apConnected(const bool &apConnection);
    void onlineStateChanged(const bool &isOnline);
    void networksChanged(const QStringList &networks);

protected:
    // The check pending for url, if any (null once it has gone).
    QPointer<QNetworkReply> pendingCheck(const QUrl &url) const { return m_pendingChecks.value(url); }
    bool hasPendingCheck(const QUrl &url) const { return m_pendingChecks.contains(url); }
    // Forgets the pending check of reply's URL when it is this reply.
    void removePendingCheck(QNetworkReply *reply);
    // Cuts the pending checks off from this observer, so that none finishes into an
    // observer being destroyed.
    void abandonPendingChecks();

    QNetworkAccessManager *m_networkAccessManager = nullptr;
    const QUrl m_netCheckUrl;
    const int m_timeout;
    const QUrl m_apCheckUrl;

private:
    QMap<QUrl, QPointer<QNetworkReply>> m_pendingChecks;
    // Callbacks running now: a reply is then inside its own finished signal, and its
    // access manager may only be disposed of later.
    int m_callbacksRunning = 0;
};

} // namespace networkstate
