/*
 * Forwards Qt's proxy queries to the system lookup; a query without a URL of its own goes out as a
 * copy that takes its URL, and with it host and port, from the default.
 */
#include "client/network/kuoxy/SystemProxyFactory.h"

#include "client/network/kuoxy/PACProxyFactory.h"

#include <QUrl>

namespace kuoxy {

SystemProxyFactory::SystemProxyFactory(const QString &defaultUrl)
    : m_defaultUrl(defaultUrl)
{
}

QList<QNetworkProxy> SystemProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    QNetworkProxyQuery copy(query);
    if (usesDefaultUrl(query.url()))
        copy.setUrl(QUrl(m_defaultUrl));
    return QNetworkProxyFactory::systemProxyForQuery(copy);
}

} // namespace kuoxy
