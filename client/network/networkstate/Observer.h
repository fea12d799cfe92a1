#pragma once

#include "client/network/networkstate/ObserverInterface.h"
#include "platform/reachability/Backend.h"

#include <QTimer>

#include <memory>

namespace networkstate {

// The observer of this platform. Online follows the platform's reachability report
// (only "online" counts); while online, a HEAD check of the net-check URL decides
// whether the Internet is reachable: a failure is retried after 1, 2 and 3 s and only
// the fourth in a row is announced; every announcement is followed by another check
// 8 s later. Without a reachability backend the machine is taken as online and the
// checks alone decide. The checks verify the server's certificate.
class Observer : public ObserverInterface
{
    Q_OBJECT

public:
    using Reachability = platform::reachability::Backend::Reachability;

    static constexpr int MAX_RETRIES = 3;
    static constexpr int RETRY_STEP_MS = 1000;
    static constexpr int RECHECK_INTERVAL_MS = 8000;

    Observer(const QString &netCheckUrl, int timeout, const QString &apCheckUrl,
             std::unique_ptr<platform::reachability::Backend> networkInformation, QObject *parent = nullptr);
    ~Observer() override;

    void start() override;

    // For tests: the n-th retry waits n × step; announcements are re-checked after
    // interval.
    void setRetryStep(int milliseconds) { m_retryStepMs = milliseconds; }
    void setRecheckInterval(int milliseconds) { m_recheckIntervalMs = milliseconds; }

private Q_SLOTS:
    void onReachabilityChanged(platform::reachability::Backend::Reachability newReachability);
    void onCheckInetConnection();

private:
    void checkInetReplyFinished(QNetworkReply *reply);

    const int m_maxRetries = MAX_RETRIES;
    std::unique_ptr<platform::reachability::Backend> m_networkInformation;
    std::unique_ptr<QTimer> m_retryTimer;
    bool m_online = false;
    int m_failures = 0;
    int m_retryStepMs = RETRY_STEP_MS;
    int m_recheckIntervalMs = RECHECK_INTERVAL_MS;
};

} // namespace networkstate
