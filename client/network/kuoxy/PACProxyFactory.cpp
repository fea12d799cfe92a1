/*
 * Answers Qt's question which proxy a connection should use by running a PAC script. queryProxy
 * passes the connection's host and URL to the shared parser, and proxiesOfAnswer turns the text
 * that comes back into a proxy list.
 */
#include "client/network/kuoxy/PACProxyFactory.h"

#include "client/network/kuoxy/PacParser.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace kuoxy {

bool usesDefaultUrl(const QUrl &url)
{
    const QString text = url.toString();
    return text.isEmpty() || text.startsWith(QLatin1String("//xmpp"));
}

PACProxyFactory::PACProxyFactory(std::shared_ptr<PacParserInterface> parser, const QString &defaultUrl)
    : m_parser(std::move(parser))
    , m_defaultUrl(defaultUrl)
{
}

PACProxyFactory::~PACProxyFactory()
{
    m_parser.reset();
}

QList<QNetworkProxy> PACProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    if (!m_parser)
        return {};
    QUrl url = query.url();
    if (usesDefaultUrl(url))
        url = QUrl(m_defaultUrl);
    const std::optional<QByteArray> answer =
        m_parser->findProxy(url.host(QUrl::FullyDecoded).toUtf8(), url.toString().toUtf8());
    // No answer at all means a direct connection, not a failure.
    if (!answer)
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return proxiesOfAnswer(*answer);
}

QList<QNetworkProxy> PACProxyFactory::proxiesOfAnswer(const QByteArray &answer)
{
    // Splits at each single space or colon, so "PROXY p1:8080" gives "PROXY", "p1" and "8080".
    // Trimming comes first, because the space after a semicolon would otherwise produce an empty
    // first field.
    static const QRegularExpression separator(QStringLiteral("(\\ |\\:)"));
    QList<QNetworkProxy> proxies;
    const QStringList parts = QString::fromUtf8(answer).split(QLatin1Char(';'));
    for (const QString &part : parts) {
        const QStringList fields = part.trimmed().split(separator);
        // "DIRECT" and other one-word entries name no proxy.
        if (fields.size() < 2)
            continue;
        QNetworkProxy proxy;
        if (fields.at(0) == QLatin1String("PROXY"))
            proxy.setType(QNetworkProxy::HttpProxy);
        else if (fields.at(0) == QLatin1String("SOCKS"))
            proxy.setType(QNetworkProxy::Socks5Proxy);
        proxy.setHostName(fields.at(1));
        if (fields.size() > 2) {
            bool ok = false;
            // Text that is no number gives port 0, the same as an entry without a port.
            const int port = fields.at(2).toInt(&ok, 10);
            proxy.setPort(quint16(ok ? port : 0));
        }
        proxies.append(proxy);
    }
    return proxies;
}

} // namespace kuoxy
