#include "tests/support/HttpsStubServer.h"

#include "tests/support/TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

QByteArray HttpsStubServer::Request::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QList<QByteArray> HttpsStubServer::Request::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &header : headers)
        names.append(header.first);
    return names;
}

HttpsStubServer::~HttpsStubServer()
{
    stop();
}

bool HttpsStubServer::start()
{
    return start(Options());
}

bool HttpsStubServer::start(const Options &options, int timeoutMs)
{
    stop();
    m_requests.clear();
    m_port = 0;

    QStringList arguments{supportFile(QStringLiteral("https_stub.py")),
                          QStringLiteral("--cert"),
                          supportFile(QStringLiteral("certs/server.pem")),
                          QStringLiteral("--key"),
                          supportFile(QStringLiteral("certs/server.key")),
                          QStringLiteral("--status"),
                          QString::number(options.status),
                          QStringLiteral("--body"),
                          QString::fromUtf8(options.body),
                          QStringLiteral("--content-type"),
                          QString::fromUtf8(options.contentType)};
    if (options.hang)
        arguments << QStringLiteral("--hang");
    for (auto it = options.redirects.cbegin(); it != options.redirects.cend(); ++it)
        arguments << QStringLiteral("--redirect") << it.key() + QLatin1Char('=') + it.value();

    m_server.setLineHandler([this](const QByteArray &line) { readLine(line); });
    return m_server.start(QStringLiteral("the stub HTTPS server"), QStringLiteral("/usr/bin/python3"), arguments,
                          [this] { return m_port != 0; }, timeoutMs);
}

void HttpsStubServer::stop()
{
    m_server.stop();
}

QString HttpsStubServer::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void HttpsStubServer::readLine(const QByteArray &line)
{
    if (line.startsWith("LISTENING ")) {
        m_port = quint16(line.mid(10).toUInt());
    } else if (line.startsWith("REQUEST ")) {
        const QJsonObject object = QJsonDocument::fromJson(line.mid(8)).object();
        Request request;
        request.method = object.value(QStringLiteral("method")).toString().toUtf8();
        request.path = object.value(QStringLiteral("path")).toString().toUtf8();
        for (const QJsonValue &pair : object.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray parts = pair.toArray();
            request.headers.append({parts.at(0).toString().toUtf8(), parts.at(1).toString().toUtf8()});
        }
        m_requests.append(request);
    }
}

QList<HttpsStubServer::Request> HttpsStubServer::requests()
{
    m_server.readAvailable();
    return m_requests;
}

bool HttpsStubServer::waitForRequests(int count, int timeoutMs)
{
    return m_server.waitUntil([this, count] { return requests().size() >= count; }, timeoutMs);
}

QSslConfiguration HttpsStubServer::trustingConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(testCaCertificates());
    return configuration;
}

} // namespace testsupport
