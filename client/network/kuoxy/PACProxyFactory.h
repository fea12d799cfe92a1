#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QString>

#include <memory>

namespace kuoxy {

class PacParserInterface;

// Proxies from a PAC script's answer, evaluated anew for every connection. Installed as
// the application proxy factory, it may outlive the checker that made it, so it shares
// the parser rather than borrowing it.
class PACProxyFactory : public QNetworkProxyFactory
{
public:
    // Connections without a URL of their own are evaluated against defaultUrl.
    PACProxyFactory(std::shared_ptr<PacParserInterface> parser, const QString &defaultUrl);
    ~PACProxyFactory() override;

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query = QNetworkProxyQuery()) override;

    // The proxies of one answer ("PROXY p1:8080; SOCKS s1:1080; DIRECT"), in its order.
    static QList<QNetworkProxy> proxiesOfAnswer(const QByteArray &answer);

private:
    std::shared_ptr<PacParserInterface> m_parser;
    const QString m_defaultUrl;
};

// Whether a query's URL names no resource of its own: empty, or a connection without
// scheme to an XMPP host ("//xmpp…").
bool usesDefaultUrl(const QUrl &url);

} // namespace kuoxy
