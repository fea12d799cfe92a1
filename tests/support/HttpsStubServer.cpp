#include "tests/support/HttpsStubServer.h"

#include "tests/support/TestPaths.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <functional>

#include <signal.h>

namespace testsupport {

namespace {

// Runs the event loop until done() holds, the process ends or the time runs out.
bool runUntil(QProcess *process, const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::readyReadStandardOutput, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    return done();
}

} // namespace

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
    m_pending.clear();
    m_errors.clear();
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

    m_process = std::make_unique<QProcess>();
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, m_process.get(), [this] { readOutput(); });
    QObject::connect(m_process.get(), &QProcess::readyReadStandardError, m_process.get(),
                     [this] { m_errors += QString::fromUtf8(m_process->readAllStandardError()); });
    m_process->start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!runUntil(m_process.get(), [this] { return m_port != 0; }, timeoutMs)) {
        qWarning("the stub HTTPS server did not start:\n%s", qPrintable(m_errors));
        stop();
        return false;
    }
    return true;
}

void HttpsStubServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        ::kill(pid_t(m_process->processId()), SIGTERM);
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }
    m_process.reset();
}

QString HttpsStubServer::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void HttpsStubServer::readOutput()
{
    m_pending += m_process->readAllStandardOutput();
    int end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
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
}

QList<HttpsStubServer::Request> HttpsStubServer::requests()
{
    if (m_process)
        readOutput();
    return m_requests;
}

bool HttpsStubServer::waitForRequests(int count, int timeoutMs)
{
    if (!m_process)
        return m_requests.size() >= count;
    return runUntil(m_process.get(), [this, count] { return requests().size() >= count; }, timeoutMs);
}

QList<QSslCertificate> HttpsStubServer::caCertificates()
{
    return QSslCertificate::fromPath(supportFile(QStringLiteral("certs/ca.pem")));
}

QSslConfiguration HttpsStubServer::trustingConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(caCertificates());
    return configuration;
}

} // namespace testsupport
