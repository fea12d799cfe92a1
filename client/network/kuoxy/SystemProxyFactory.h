#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>

namespace kuoxy {

// The operating system's proxies, with connections that have no URL of their own
// evaluated against a default URL.
class SystemProxyFactory : public QNetworkProxyFactory
{
public:
    explicit SystemProxyFactory(const QString &defaultUrl);

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query = QNetworkProxyQuery()) override;

private:
    const QString m_defaultUrl;
};

} // namespace kuoxy
