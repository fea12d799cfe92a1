/*
 * Runs a Python stub server as a child process and talks to it in lines of text. The options of
 * start() become command-line arguments, while later orders go through command(). What the server
 * prints arrives in readLine(), which turns it into the port, the recorded requests or the
 * confirmation of a command. The waiting methods let m_server wait until one of these members
 * shows the expected change, so the line handler has to be set before the process starts.
 */
#include "tests/support/HttpsStubServer.h"

#include "tests/support/TestPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

// When a header arrived more than once, the first one's value is returned.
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

// The outer loop runs over the request's headers, which gives the order of arrival; a header sent
// twice is listed twice. With "HOST" and then "accept" received, wanted {"Accept", "Host"} gives
// "Host", "Accept".
QList<QByteArray> HttpsStubServer::Request::headersAmong(const QList<QByteArray> &wanted) const
{
    QList<QByteArray> names;
    for (const auto &header : headers) {
        for (const QByteArray &name : wanted) {
            if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                names.append(name);
        }
    }
    return names;
}

namespace {

// Each header becomes a two-element array in a list, not a key of an object, so that their order
// and repeated names survive.
QJsonArray headersToJson(const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QJsonArray array;
    for (const auto &header : headers)
        array.append(QJsonArray{QString::fromUtf8(header.first), QString::fromUtf8(header.second)});
    return array;
}

QJsonObject answerToJson(const HttpsStubServer::Answer &answer)
{
    QJsonObject object{{QStringLiteral("status"), answer.status},
                       {QStringLiteral("content_type"), QString::fromUtf8(answer.contentType)},
                       {QStringLiteral("headers"), headersToJson(answer.headers)},
                       {QStringLiteral("hang"), answer.hang},
                       {QStringLiteral("delay_ms"), answer.delayMs},
                       {QStringLiteral("close"), answer.close}};
    // Just one of the two keys is sent, and a body file wins over body. The body travels as Base64
    // because a JSON string holds text, while a body may be any bytes.
    if (!answer.bodyFile.isEmpty())
        object.insert(QStringLiteral("body_file"), answer.bodyFile);
    else
        object.insert(QStringLiteral("body_base64"), QString::fromLatin1(answer.body.toBase64()));
    return object;
}

// The compact form has no line breaks, which setRoutes() depends on: a command ends at its first
// newline.
QByteArray routesToJson(const QList<HttpsStubServer::Route> &routes)
{
    QJsonArray array;
    for (const HttpsStubServer::Route &route : routes) {
        QJsonArray answers;
        for (const HttpsStubServer::Answer &answer : route.answers)
            answers.append(answerToJson(answer));
        array.append(QJsonObject{{QStringLiteral("method"), QString::fromUtf8(route.method)},
                                 {QStringLiteral("path"), QString::fromUtf8(route.path)},
                                 {QStringLiteral("prefix"), route.prefix},
                                 {QStringLiteral("answers"), answers}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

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
    m_reply = QByteArray();
    // Zero means "not listening yet" to the readiness check below. A port left from an earlier run
    // would make that check pass at once.
    m_port = 0;
    m_plainHttp = options.plainHttp;

    QStringList arguments{supportFile(QStringLiteral("https_stub.py")),
                          QStringLiteral("--status"),
                          QString::number(options.status),
                          QStringLiteral("--body"),
                          QString::fromUtf8(options.body),
                          QStringLiteral("--content-type"),
                          QString::fromUtf8(options.contentType)};
    if (options.plainHttp) {
        arguments << QStringLiteral("--plain");
    } else {
        arguments << QStringLiteral("--cert") << supportFile(QStringLiteral("certs/server.pem"))
                  << QStringLiteral("--key") << supportFile(QStringLiteral("certs/server.key"));
    }
    if (options.hang)
        arguments << QStringLiteral("--hang");
    if (options.port != 0)
        arguments << QStringLiteral("--port") << QString::number(options.port);
    // Kept as a member because url() builds its addresses from it.
    m_address = options.address.isEmpty() ? QStringLiteral("127.0.0.1") : options.address;
    arguments << QStringLiteral("--address") << m_address;
    for (auto it = options.redirects.cbegin(); it != options.redirects.cend(); ++it)
        arguments << QStringLiteral("--redirect") << it.key() + QLatin1Char('=') + it.value();

    // Has to precede the start: the port becomes known only when readLine() gets the "LISTENING"
    // line, and without it the wait below would run into its time-out.
    m_server.setLineHandler([this](const QByteArray &line) { readLine(line); });
    if (!m_server.start(QStringLiteral("the stub HTTPS server"), QStringLiteral("/usr/bin/python3"), arguments,
                        [this] { return m_port != 0; }, timeoutMs))
        return false;
    // Set before start() returns, so no request can come before them.
    if (!options.routes.isEmpty() && !setRoutes(options.routes, timeoutMs)) {
        qWarning("the stub HTTPS server did not take its routes:\n%s", qPrintable(m_server.output()));
        stop();
        return false;
    }
    return true;
}

void HttpsStubServer::stop()
{
    m_server.stop();
}

QString HttpsStubServer::url(const QString &path) const
{
    return QStringLiteral("%1://%2:%3%4")
        .arg(m_plainHttp ? QStringLiteral("http") : QStringLiteral("https"))
        .arg(m_address)
        .arg(m_port)
        .arg(path);
}

int HttpsStubServer::release(int timeoutMs)
{
    // The number follows the nine characters of "RELEASED ", so "RELEASED 3" gives 3. A result of
    // 0 is a confirmed answer, unlike -1.
    const QByteArray reply = command("RELEASE", "RELEASED ", timeoutMs);
    return reply.isNull() ? -1 : reply.mid(9).toInt();
}

bool HttpsStubServer::setRoutes(const QList<Route> &routes, int timeoutMs)
{
    return !command("ROUTES " + routesToJson(routes), "ROUTES-SET", timeoutMs).isNull();
}

// Returns the whole confirming line. The result is null when the line cannot be written, the time
// runs out or the answer does not begin with reply; callers tell failure by isNull().
QByteArray HttpsStubServer::command(const QByteArray &line, const QByteArray &reply, int timeoutMs)
{
    // One command at a time, and the server answers each with one line.
    m_server.readAvailable();
    // Cleared after the pending output has been read, so that a late confirmation of an earlier
    // command which is already waiting there is not taken for the answer to this one.
    m_reply = QByteArray();
    if (!m_server.write(line + '\n') || !m_server.waitUntil([this] { return !m_reply.isNull(); }, timeoutMs)
        || !m_reply.startsWith(reply))
        return QByteArray();
    return m_reply;
}

// Sorts one line of the server's output by its first word; lines of any other kind are ignored
// here.
void HttpsStubServer::readLine(const QByteArray &line)
{
    // "LISTENING 8443" sets the port to 8443. Text that is not a number gives 0, which start()
    // still treats as not listening.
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
        // A Base64 body is decoded to its exact bytes; without that key the body is taken from
        // "body" as text.
        const QJsonValue base64 = object.value(QStringLiteral("body_base64"));
        request.body = base64.isString() ? QByteArray::fromBase64(base64.toString().toLatin1())
                                         : object.value(QStringLiteral("body")).toString().toUtf8();
        m_requests.append(request);
    } else if (line.startsWith("RELEASED ") || line == "ROUTES-SET") {
        m_reply = line;
    }
}

QList<HttpsStubServer::Request> HttpsStubServer::requests()
{
    m_server.readAvailable();
    return m_requests;
}

// count is a total since the last start(), not the number of new requests: with two recorded
// already, waiting for a third takes 3. The condition calls requests(), which reads pending output
// before each comparison.
bool HttpsStubServer::waitForRequests(int count, int timeoutMs)
{
    return m_server.waitUntil([this, count] { return requests().size() >= count; }, timeoutMs);
}

// Works on a copy, so the default configuration of the process stays as it is.
QSslConfiguration HttpsStubServer::trustingConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(testCaCertificates());
    return configuration;
}

} // namespace testsupport
