#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace networkstate {

class ObserverInterface;

// Whether the machine is on a network (online) and whether the Internet answers
// (internet), as the platform's observer reports them. The access point and the network
// list are not observed on this platform: they stay false and empty.
class Monitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(bool internet READ internet NOTIFY internetChanged)
    Q_PROPERTY(bool accessPoint READ accessPoint NOTIFY accessPointChanged)
    Q_PROPERTY(QStringList networks READ networks NOTIFY networksChanged)

public:
    // Without a check URL, a time-out or an access-point check URL nothing is observed.
    explicit Monitor(const QString &netCheckUrl = QString(), int netCheckTimeout = 0,
                     const QString &apCheckUrl = QString(), QObject *parent = nullptr);
    ~Monitor() override;

    bool online() const { return m_online; }
    bool internet() const { return m_internet; }
    bool accessPoint() const { return m_accessPoint; }
    QStringList networks() const { return m_networks; }

    void checkAPConnection();

Q_SIGNALS:
    void onlineChanged();
    void internetChanged();
    void accessPointChanged();
    void networksChanged();

private Q_SLOTS:
    void onOnlineStateChanged(const bool &online);
    void onInternetStateChanged(const bool &internet);
    void onAccessPointStateChanged(const bool &accessPoint);
    void onNetworksChanged(const QStringList &networks);

private:
    ObserverInterface *m_observer = nullptr;
    const QString m_netCheckUrl;
    const int m_netCheckTimeout;
    const QString m_apCheckUrl;
    bool m_online = false;
    bool m_internet = false;
    bool m_accessPoint = false;
    QStringList m_networks;
};

} // namespace networkstate
