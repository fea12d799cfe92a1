/*
 * Plays the proxy byte by byte against AsyncHttpsProxySocket and AsyncSocksProxySocket, with no
 * network involved. A fixture puts the proxy socket on top of a ScriptedConnection: accept() and
 * receive() raise the events of the TCP connection, the proxy socket writes its answer into the
 * connection, and takeSent() hands that answer to the test. Events logs what the user of the proxy
 * socket gets to hear. The events are plain calls on the test's own thread, so results can be
 * compared right after each step without waiting.
 */
#include "radov/src/proxy/SocketAdapters.h"

#include "rtc_base/logging.h"
#include "rtc_base/third_party/sigslot/sigslot.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <memory>

using radov::AsyncHttpsProxySocket;
using radov::AsyncSocksProxySocket;

namespace {

// The TCP connection to the proxy, played by the test: what the proxy socket writes is
// kept, what the test "receives" is read back through the usual read event.
class ScriptedConnection : public rtc::Socket
{
public:
    rtc::SocketAddress GetLocalAddress() const override { return {}; }
    // The address last given to Connect(), which is the proxy's. The proxy socket above answers
    // with the destination instead.
    rtc::SocketAddress GetRemoteAddress() const override { return target; }
    int Bind(const rtc::SocketAddress &) override { return 0; }
    // Succeeds but stays in CS_CONNECTING until the test calls accept(). Unread input is dropped,
    // so after a reconnect nothing from the old connection is taken for the new proxy's answer;
    // sent is kept, which lets a test check that nothing was written too early.
    int Connect(const rtc::SocketAddress &address) override
    {
        target = address;
        ++connects;
        state = CS_CONNECTING;
        incoming.clear();
        return 0;
    }
    // Takes the whole buffer at once, so a partly accepted write does not occur in these tests.
    int Send(const void *data, size_t length) override
    {
        sent.append(static_cast<const char *>(data), int(length));
        return int(length);
    }
    int SendTo(const void *, size_t, const rtc::SocketAddress &) override { return -1; }
    int Recv(void *data, size_t length, int64_t *) override
    {
        // An empty buffer means nothing yet, reported as -1 with EWOULDBLOCK. Returning 0 would
        // tell the reader that the other side has closed the stream.
        if (incoming.isEmpty()) {
            error = EWOULDBLOCK;
            return -1;
        }
        // Hands out no more than fits and keeps the rest for the next call: with 10 bytes waiting
        // and room for 4, 4 are returned and 6 remain.
        const int n = std::min(int(length), incoming.size());
        memcpy(data, incoming.constData(), size_t(n));
        incoming.remove(0, n);
        return n;
    }
    int RecvFrom(void *, size_t, rtc::SocketAddress *, int64_t *) override { return -1; }
    int Listen(int) override { return -1; }
    rtc::Socket *Accept(rtc::SocketAddress *) override { return nullptr; }
    // Raises no close event, so a close in the Events log comes from the proxy socket itself. The
    // counter lets tests tell a single close from a repeated one.
    int Close() override
    {
        ++closes;
        state = CS_CLOSED;
        return 0;
    }
    int GetError() const override { return error; }
    void SetError(int value) override { error = value; }
    ConnState GetState() const override { return state; }
    int GetOption(Option, int *) override { return -1; }
    int SetOption(Option, int) override { return 0; }

    // Plays the completed TCP handshake. The state changes before the signal, as a handler may ask
    // for it.
    void accept()
    {
        state = CS_CONNECTED;
        SignalConnectEvent(this);
    }
    // Raises one read event per call, however much has been added. Whatever the proxy socket does
    // in answer has happened by the time this returns.
    void receive(const QByteArray &bytes)
    {
        incoming.append(bytes);
        SignalReadEvent(this);
    }
    // Empties the buffer as well, so the next comparison sees just the bytes of its own step.
    QByteArray takeSent()
    {
        const QByteArray result = sent;
        sent.clear();
        return result;
    }

    rtc::SocketAddress target;
    QByteArray sent;
    QByteArray incoming;
    int connects = 0;
    int closes = 0;
    int error = 0;
    ConnState state = CS_CLOSED;
};

// What the proxy socket tells its user.
class Events : public sigslot::has_slots<>
{
public:
    // The log keeps the order of the events, so one comparison covers which came, in what order
    // and with which error. The slots are disconnected when this object is destroyed.
    explicit Events(rtc::Socket *socket)
    {
        socket->SignalConnectEvent.connect(this, &Events::onConnect);
        socket->SignalReadEvent.connect(this, &Events::onRead);
        socket->SignalCloseEvent.connect(this, &Events::onClose);
    }
    void onConnect(rtc::Socket *) { log << QStringLiteral("connect"); }
    void onRead(rtc::Socket *) { log << QStringLiteral("read"); }
    void onClose(rtc::Socket *, int error) { log << QStringLiteral("close %1").arg(error); }

    QStringList log;
};

class LogCollector : public rtc::LogSink
{
public:
    LogCollector() { rtc::LogMessage::AddLogToStream(this, rtc::LS_VERBOSE); }
    // WebRTC keeps the bare pointer it was given, so the sink has to be taken out before it goes
    // away.
    ~LogCollector() override { rtc::LogMessage::RemoveLogToStream(this); }
    void OnLogMessage(const std::string &message) override { text += QString::fromStdString(message); }

    QString text;
};

const rtc::SocketAddress kProxy("127.0.0.1", 3128);

rtc::CryptString cryptString(const std::string &text);

// Keeps the text unprotected in memory, which is enough for the made-up passwords used here.
class PlainCryptString : public rtc::CryptStringImpl
{
public:
    explicit PlainCryptString(std::string text)
        : m_text(std::move(text))
    {
    }
    size_t GetLength() const override { return m_text.size(); }
    // dest needs room for GetLength() bytes, and one more when a terminator is asked for.
    void CopyTo(char *dest, bool nullTerminate) const override
    {
        memcpy(dest, m_text.data(), m_text.size());
        if (nullTerminate)
            dest[m_text.size()] = 0;
    }
    std::string UrlEncode() const override { return m_text; }
    // CryptString stores a copy made this way, so the temporary in cryptString() may end with its
    // statement.
    CryptStringImpl *Copy() const override { return new PlainCryptString(m_text); }
    void CopyRawTo(std::vector<unsigned char> *dest) const override { dest->assign(m_text.begin(), m_text.end()); }

private:
    std::string m_text;
};

rtc::CryptString cryptString(const std::string &text)
{
    return rtc::CryptString(PlainCryptString(text));
}

// target carries the port and host does not. extra goes in front of the empty line that ends the
// request, so a header passed there must bring its own line end, as kBasicHeader does.
QByteArray connectRequest(const QByteArray &target, const QByteArray &host, const QByteArray &extra = {})
{
    return "CONNECT " + target + " HTTP/1.0\r\nUser-Agent: velmora-test/1\r\nHost: " + host
        + "\r\nContent-Length: 0\r\nProxy-Connection: Keep-Alive\r\n" + extra + "\r\n";
}

const QByteArray kBasicHeader = "Proxy-Authorization: Basic " + QByteArray("alice:s3cret").toBase64() + "\r\n";
const QByteArray kDefaultRequest = connectRequest("203.0.113.7:443", "203.0.113.7");

// One HTTP proxy socket over a scripted connection.
struct HttpFixture
{
    // connection is declared first because socket is built from it, and events last, so that it
    // lets go of the socket's signals before the socket is destroyed. The fixture does not delete
    // connection itself; it hands it to socket and keeps the pointer to steer it.
    explicit HttpFixture(const std::string &user = "alice", const std::string &password = "s3cret")
        : connection(new ScriptedConnection)
        , socket(connection, "velmora-test/1", kProxy, user, cryptString(password))
        , events(&socket)
    {
    }

    // The TCP connection must go to the proxy whatever the destination is. accept() then makes the
    // socket write its request, ready for takeSent(). A failed comparison here ends this helper,
    // and the calling test goes on.
    void connectTo(const rtc::SocketAddress &destination = rtc::SocketAddress("203.0.113.7", 443))
    {
        QCOMPARE(socket.Connect(destination), 0);
        QCOMPARE(connection->target, kProxy);
        connection->accept();
    }

    ScriptedConnection *connection;
    AsyncHttpsProxySocket socket;
    Events events;
};

// Built like HttpFixture, but without a user agent, which SOCKS has no field for. The tests call
// Connect() and accept() themselves.
struct SocksFixture
{
    explicit SocksFixture(const std::string &user = "alice", const std::string &password = "s3cret")
        : connection(new ScriptedConnection)
        , socket(connection, kProxy, user, cryptString(password))
        , events(&socket)
    {
    }

    ScriptedConnection *connection;
    AsyncSocksProxySocket socket;
    Events events;
};

// The digest a proxy expects for the answer's own cnonce.
QByteArray md5(const QByteArray &text)
{
    // Lower-case hexadecimal, the form in which Digest authentication both sends hashes and feeds
    // them into the next one.
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

} // namespace

class TestProxySockets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void httpRequestLines_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("IPv4") << "203.0.113.7" << 443 << kDefaultRequest;
        // The brackets keep the colons of the address apart from the one before the port:
        // [2001:db8::5]:3478.
        QTest::newRow("IPv6 in brackets") << "2001:db8::5" << 3478
                                          << connectRequest("[2001:db8::5]:3478", "[2001:db8::5]");
        // The name is passed on as text, so looking it up is left to the proxy.
        QTest::newRow("host name") << "turn.example.org" << 5349
                                   << connectRequest("turn.example.org:5349", "turn.example.org");
    }

    void httpRequestLines()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QByteArray, request);
        HttpFixture f;
        f.connectTo(rtc::SocketAddress(host.toStdString(), port));
        QCOMPARE(f.connection->takeSent(), request);
        // The TCP connection is up, but the proxy has not answered yet, so the user must still see
        // a connection in progress.
        QCOMPARE(f.socket.GetState(), rtc::Socket::CS_CONNECTING);
        QCOMPARE(f.socket.GetRemoteAddress().port(), port);
    }

    // Bytes after the empty line are the far end's: they arrive right after connecting.
    void http200WithTrailingBytes()
    {
        HttpFixture f;
        f.connectTo();
        f.connection->takeSent();
        // The cut falls between the carriage return and the line feed of the Via line. The half
        // line has to be kept until the rest comes, and the 200 alone must not count as connected.
        f.connection->receive("HTTP/1.1 200 Connection established\r\nVia: tp\r");
        QVERIFY(f.events.log.isEmpty());
        // The first line feed ends the Via line and the next pair is the empty line, which leaves
        // the 10 bytes of the far end. The connection will not raise another event for them, so
        // the proxy socket has to signal the read itself.
        f.connection->receive("\n\r\nturn bytes");
        QCOMPARE(f.events.log, (QStringList{"connect", "read"}));
        QCOMPARE(f.socket.GetState(), rtc::Socket::CS_CONNECTED);
        char buffer[64] = {};
        QCOMPARE(f.socket.Recv(buffer, sizeof buffer, nullptr), 10);
        QCOMPARE(QByteArray(buffer, 10), QByteArray("turn bytes"));
        // From now on bytes pass both ways unchanged.
        QCOMPARE(f.socket.Send("abc", 3), 3);
        QCOMPARE(f.connection->takeSent(), QByteArray("abc"));
    }

    // 407 answered with Basic, on the same connection or on a new one. The logged
    // request never shows the credentials.
    void http407Retry_data()
    {
        QTest::addColumn<QByteArray>("response");
        // How often the TCP connection is opened: 1 when the retry uses the same one, 2 when it
        // needs another.
        QTest::addColumn<int>("connects");
        // The body is exactly 12 bytes long and must be skipped before the retry. Left in the
        // stream, it would be read as the status line of the next answer.
        QTest::newRow("keep-alive with a body") << QByteArray("HTTP/1.0 407 Proxy Authentication Required\r\n"
                                                              "Proxy-Authenticate: Basic realm=\"proxy\"\r\n"
                                                              "Proxy-Connection: Keep-Alive\r\n"
                                                              "Content-Length: 12\r\n\r\n"
                                                              "denied body.")
                                                << 1;
        QTest::newRow("no keep-alive: new connection") << QByteArray("HTTP/1.0 407 Proxy Authentication Required\r\n"
                                                                     "Proxy-Authenticate: Basic realm=\"proxy\"\r\n"
                                                                     "Content-Length: 0x4\r\n\r\nbody")
                                                       << 2;
        // Header names and the keep-alive value match in any case. With no Content-Length there is
        // no body to wait for, so the retry goes out right after the empty line.
        QTest::newRow("Negotiate ignored, then Basic") << QByteArray("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                                                     "Proxy-Authenticate: Negotiate\r\n"
                                                                     "proxy-authenticate: Basic realm=\"x\"\r\n"
                                                                     "Proxy-Connection: keep-alive\r\n\r\n")
                                                       << 1;
    }

    void http407Retry()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, connects);
        // Set up before the fixture, so it catches the log of the whole exchange.
        LogCollector logs;
        HttpFixture f;
        f.connectTo();
        QCOMPARE(f.connection->takeSent(), kDefaultRequest);
        f.connection->receive(response);
        QCOMPARE(f.connection->connects, connects);
        // Without keep-alive the old connection is closed and the proxy is called again. Nothing
        // may be written until accept() reports the new connection as open.
        if (connects > 1) {
            QCOMPARE(f.connection->closes, 1);
            QCOMPARE(f.connection->target, kProxy);
            QCOMPARE(f.connection->takeSent(), QByteArray());
            f.connection->accept();
        }
        // The retry repeats the first request in full and adds the credentials as one more header.
        QCOMPARE(f.connection->takeSent(), connectRequest("203.0.113.7:443", "203.0.113.7", kBasicHeader));
        // The refusal and the retry stay hidden from the user, who hears of the connection once it
        // stands.
        QVERIFY(f.events.log.isEmpty());
        f.connection->receive("HTTP/1.0 200 OK\r\n\r\n");
        QCOMPARE(f.events.log, QStringList{"connect"});
        // This also proves that the request was logged at all; with an empty log the next check
        // would pass without testing anything.
        QVERIFY(logs.text.contains("Proxy-Authorization: <hidden>"));
        // Base64 can be turned back by anyone, so the encoded pair counts as the password itself.
        QVERIFY(!logs.text.contains(QString::fromLatin1(QByteArray("alice:s3cret").toBase64())));
        if (QByteArray(QTest::currentDataTag()).startsWith("Negotiate"))
            QVERIFY(logs.text.contains("Ignoring Proxy-Authenticate: Negotiate"));
    }

    void httpFailures_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("error");
        // Fails on the first line already, with no empty line needed. Error 0 is used for failures
        // that are not about credentials.
        QTest::newRow("not a status line") << "alice" << QByteArray("SSH-2.0-x\r\n") << 0;
        QTest::newRow("forbidden, after the headers") << "alice" << QByteArray("HTTP/1.0 403 Forbidden\r\nX: y\r\n\r\n") << 0;
        QTest::newRow("only schemes we cannot answer") << "alice"
                                                       << QByteArray("HTTP/1.0 407 No\r\nProxy-Authenticate: NTLM\r\n"
                                                                     "Proxy-Authenticate: Negotiate\r\n\r\n")
                                                       << 0;
        // The scheme could be answered, but there is no user to answer with. EACCES lets the
        // caller tell missing or refused credentials from other failures.
        QTest::newRow("no user") << "" << QByteArray("HTTP/1.0 407 No\r\nProxy-Authenticate: Basic realm=\"r\"\r\n\r\n")
                                 << EACCES;
    }

    void httpFailures()
    {
        QFETCH(QString, user);
        QFETCH(QByteArray, response);
        QFETCH(int, error);
        HttpFixture f(user.toStdString());
        f.connectTo();
        f.connection->receive(response);
        // The close is the sole event: no connect is reported first, and the error of the event
        // equals the one GetError() returns.
        QCOMPARE(f.events.log, QStringList{QStringLiteral("close %1").arg(error)});
        QCOMPARE(f.socket.GetError(), error);
        QCOMPARE(f.socket.GetState(), rtc::Socket::CS_CLOSED);
        QCOMPARE(f.connection->closes, 1);
    }

    // Credentials are answered once: a second 407 means they were refused.
    void httpSecond407()
    {
        HttpFixture f;
        f.connectTo();
        // Keep-alive makes both rounds run over one connection, so the second challenge can follow
        // without another accept().
        const QByteArray challenge = "HTTP/1.0 407 No\r\nProxy-Authenticate: Basic realm=\"r\"\r\n"
                                     "Proxy-Connection: Keep-Alive\r\n\r\n";
        f.connection->receive(challenge);
        QVERIFY(f.connection->takeSent().contains("Proxy-Authorization: Basic"));
        // The proxy repeats its challenge after seeing the credentials. Answering again would send
        // the same password round after round, so the socket closes with EACCES.
        f.connection->receive(challenge);
        QCOMPARE(f.events.log, QStringList{QStringLiteral("close %1").arg(EACCES)});
        QCOMPARE(f.socket.GetError(), EACCES);
    }

    void httpDigest_data()
    {
        QTest::addColumn<QByteArray>("challenge");
        QTest::addColumn<bool>("withQop");
        // The realm holds escaped quotes and the qop value a comma, so neither a quote nor a comma
        // may simply end a value. Of the two qop choices the answer must take auth.
        QTest::newRow("qop auth,auth-int and opaque")
            << QByteArray("Digest realm=\"velmora \\\"lab\\\"\", nonce=\"n0nce\", qop=\"auth,auth-int\", opaque=\"0pq\"")
            << true;
        // Values without quotes, and no qop, which calls for the shorter hash without counter and
        // cnonce.
        QTest::newRow("no qop") << QByteArray("Digest realm=lab,nonce=abc") << false;
    }

    void httpDigest()
    {
        QFETCH(QByteArray, challenge);
        QFETCH(bool, withQop);
        HttpFixture f;
        f.connectTo();
        f.connection->takeSent();
        f.connection->receive("HTTP/1.0 407 No\r\nProxy-Authenticate: " + challenge + "\r\nProxy-Connection: Keep-Alive\r\n\r\n");
        const QByteArray request = f.connection->takeSent();
        const QRegularExpression header(QStringLiteral("Proxy-Authorization: (.*)\r\n"));
        const QString answer = header.match(QString::fromLatin1(request)).captured(1);
        QVERIFY2(!answer.isEmpty(), request.constData());
        // Reads one attribute from the answer. Group 2 is the inside of a quoted value and stays
        // null for an unquoted one such as nc=00000001, where group 1 is used; \" then becomes a
        // plain quote. The first match counts, and as nonce= is also the tail of cnonce=, the
        // nonce has to come ahead of the cnonce in the answer.
        auto value = [&](const QString &name) {
            const QRegularExpression field(name + QStringLiteral("=(\"((?:[^\"\\\\]|\\\\.)*)\"|[^,]*)"));
            const QRegularExpressionMatch m = field.match(answer);
            QString text = m.captured(2).isNull() ? m.captured(1) : m.captured(2);
            return text.replace(QStringLiteral("\\\""), QStringLiteral("\"")).toLatin1();
        };
        const QByteArray realm = withQop ? QByteArray("velmora \"lab\"") : QByteArray("lab");
        const QByteArray nonce = withQop ? QByteArray("n0nce") : QByteArray("abc");
        QVERIFY(answer.startsWith("Digest username=\"alice\", realm="));
        QCOMPARE(value("realm"), realm);
        QCOMPARE(value("nonce"), nonce);
        // The hash covers the uri as it is sent, so ha2 below uses / as well and not the
        // destination.
        QCOMPARE(value("uri"), QByteArray("/"));
        // Hashed with the realm as it reads without its escapes: the quotes count, the backslashes
        // do not.
        const QByteArray ha1 = md5("alice:" + realm + ":s3cret");
        const QByteArray ha2 = md5("CONNECT:/");
        if (withQop) {
            QCOMPARE(value("qop"), QByteArray("auth"));
            QCOMPARE(value("nc"), QByteArray("00000001"));
            QCOMPARE(value("opaque"), QByteArray("0pq"));
            // The client picks this value itself, so the test cannot know it beforehand and takes
            // it from the answer to work out the expected hash.
            const QByteArray cnonce = value("cnonce");
            QCOMPARE(cnonce.size(), 32);
            QCOMPARE(value("response"), md5(ha1 + ":" + nonce + ":00000001:" + cnonce + ":auth:" + ha2));
        } else {
            QVERIFY(!answer.contains("qop="));
            QVERIFY(!answer.contains("opaque="));
            // Without qop the hash joins three parts, ha1, nonce and ha2, where the other form
            // joins six.
            QCOMPARE(value("response"), md5(ha1 + ":" + nonce + ":" + ha2));
        }
    }

    void httpAuthenticateAttributes_data()
    {
        QTest::addColumn<QString>("challenge");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("outcome");
        // The scheme is recognised in any case, and the answer repeats the spelling of the
        // challenge: bAsIc followed by the encoded pair.
        QTest::newRow("basic, any case") << "bAsIc realm=\"x\"" << "bAsIc" << int(radov::HttpAuthAnswer);
        // The equals signs at the end are padding of the token and must not be read as a name with
        // a value; the scheme is still the first word.
        QTest::newRow("token with padding") << "Negotiate YIIBhgYGKwYBBQUCoIIBejCCAXag==" << "Negotiate"
                                            << int(radov::HttpAuthIgnore);
        QTest::newRow("leading white space") << "   NTLM" << "NTLM" << int(radov::HttpAuthIgnore);
        QTest::newRow("empty") << "" << "" << int(radov::HttpAuthIgnore);
    }

    void httpAuthenticateAttributes()
    {
        QFETCH(QString, challenge);
        QFETCH(QString, scheme);
        QFETCH(int, outcome);
        std::unique_ptr<radov::HttpAuthContext> context;
        std::string response;
        std::string named;
        QCOMPARE(int(radov::HttpAuthenticate(challenge.toStdString(), kProxy, "CONNECT", "/", "alice",
                                             cryptString("s3cret"), context, response, named)),
                 outcome);
        QCOMPARE(QString::fromStdString(named), scheme);
        // A context is created together with an answer; for an ignored challenge it stays null.
        QCOMPARE(bool(context), outcome == radov::HttpAuthAnswer);
        if (outcome == radov::HttpAuthAnswer)
            QCOMPARE(QString::fromStdString(response), scheme + " " + QByteArray("alice:s3cret").toBase64());
    }

    // Plain HTTP goes to the proxy as it is.
    void httpPort80()
    {
        HttpFixture f;
        // For port 80 no CONNECT is written: the user is told of the connection as soon as the one
        // to the proxy is up.
        f.connectTo(rtc::SocketAddress("203.0.113.7", 80));
        QCOMPARE(f.connection->takeSent(), QByteArray());
        QCOMPARE(f.events.log, QStringList{"connect"});
        QCOMPARE(f.socket.GetState(), rtc::Socket::CS_CONNECTED);
    }

    void httpLostConnection()
    {
        HttpFixture f;
        f.connectTo();
        // The connection breaks while the answer is still awaited. Its error is passed on as it
        // is, not replaced by 0 or EACCES.
        f.connection->SignalCloseEvent(f.connection, ECONNRESET);
        QCOMPARE(f.events.log, QStringList{QStringLiteral("close %1").arg(ECONNRESET)});
    }

    // The SOCKS5 exchange byte by byte: greeting, credentials, request, reply.
    void socksExchange_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QByteArray>("method");
        // Empty where the proxy chooses method 00; the test then expects the request straight
        // after the method reply.
        QTest::addColumn<QByteArray>("credentials");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray reply4 = QByteArray::fromHex("05000001") + QByteArray::fromHex("7f000001") + QByteArray::fromHex("1f90");
        QTest::newRow("user, IPv4") << "alice" << "203.0.113.7" << QByteArray::fromHex("05020002")
                                    << QByteArray::fromHex("0502") << QByteArray::fromHex("0105") + "alice" + QByteArray::fromHex("06") + "s3cret"
                                    << QByteArray::fromHex("05010001cb00710701bb") << reply4;
        // Without a user just method 00 is offered. A name is sent as type 3 with its length, 10
        // hexadecimal for the 16 letters. The reply holds a name too, so its size follows from the
        // length byte: 5 + 4 + 2 = 11 bytes.
        QTest::newRow("no user, host name") << "" << "turn.example.org" << QByteArray::fromHex("050100")
                                            << QByteArray::fromHex("0500") << QByteArray()
                                            << QByteArray::fromHex("05010003") + QByteArray("\x10") + "turn.example.org" + QByteArray::fromHex("01bb")
                                            << QByteArray::fromHex("0500000304") + "prox" + QByteArray::fromHex("0050");
        // Credentials are offered, but the proxy picks 00, so they are never sent. Type 4 brings a
        // 16-byte address, which makes the reply 4 + 16 + 2 = 22 bytes.
        QTest::newRow("user, proxy needs none, IPv6") << "alice" << "2001:db8::5" << QByteArray::fromHex("05020002")
                                                      << QByteArray::fromHex("0500") << QByteArray()
                                                      << QByteArray::fromHex("0501000420010db800000000000000000000000501bb")
                                                      << QByteArray::fromHex("05000004") + QByteArray(16, '\0') + QByteArray::fromHex("0050");
    }

    void socksExchange()
    {
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(QByteArray, greeting);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, credentials);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        SocksFixture f(user.toStdString());
        QCOMPARE(f.socket.Connect(rtc::SocketAddress(host.toStdString(), 443)), 0);
        QCOMPARE(f.connection->target, kProxy);
        f.connection->accept();
        QCOMPARE(f.connection->takeSent(), greeting);
        // Replies may come in pieces: nothing moves until a step's bytes are all there.
        f.connection->receive(method.left(1));
        QCOMPARE(f.connection->takeSent(), QByteArray());
        f.connection->receive(method.mid(1));
        if (!credentials.isEmpty()) {
            QCOMPARE(f.connection->takeSent(), credentials);
            // The credentials step has a version of its own, 1, and status 0 means accepted.
            f.connection->receive(QByteArray::fromHex("0100"));
        }
        QCOMPARE(f.connection->takeSent(), request);
        QCOMPARE(f.socket.GetState(), rtc::Socket::CS_CONNECTING);
        // One byte short, the reply must not report a connection yet, even though its second byte
        // already says success.
        f.connection->receive(reply.left(reply.size() - 1));
        QVERIFY(f.events.log.isEmpty());
        // The last byte of the reply comes together with the first three from the far end. Those
        // belong to the user and must not be lost with the handshake.
        f.connection->receive(reply.right(1) + "far");
        QCOMPARE(f.events.log, (QStringList{"connect", "read"}));
        QCOMPARE(f.socket.GetState(), rtc::Socket::CS_CONNECTED);
        char buffer[8] = {};
        QCOMPARE(f.socket.Recv(buffer, sizeof buffer, nullptr), 3);
        QCOMPARE(QByteArray(buffer, 3), QByteArray("far"));
    }

    void socksFailures_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArrayList>("replies");
        QTest::addColumn<int>("error");
        // FF is the proxy's way of saying that it accepts none of the offered methods.
        QTest::newRow("no acceptable method (FF)") << "" << QByteArrayList{QByteArray::fromHex("05ff")} << 0;
        QTest::newRow("not version 5") << "alice" << QByteArrayList{QByteArray::fromHex("0400")} << 0;
        // A status other than 0 refuses the credentials. In this table it is the one case whose
        // event carries EACCES.
        QTest::newRow("credentials refused") << "alice"
                                             << QByteArrayList{QByteArray::fromHex("0502"), QByteArray::fromHex("0101")}
                                             << EACCES;
        // The second byte of the reply is 05 instead of 00, so the proxy did not get through to
        // the destination.
        QTest::newRow("connection refused by the server") << "alice"
                                                          << QByteArrayList{QByteArray::fromHex("0500"),
                                                                            QByteArray::fromHex("05050001000000000000")}
                                                          << 0;
        // The reply reports success, but with type 9 the length of the address is unknown and the
        // end of the reply cannot be found, so the socket gives up.
        QTest::newRow("unknown address type") << "alice"
                                              << QByteArrayList{QByteArray::fromHex("0500"),
                                                                QByteArray::fromHex("05000009000000000000")}
                                              << 0;
    }

    void socksFailures()
    {
        QFETCH(QString, user);
        QFETCH(QByteArrayList, replies);
        QFETCH(int, error);
        SocksFixture f(user.toStdString());
        f.socket.Connect(rtc::SocketAddress("203.0.113.7", 443));
        f.connection->accept();
        for (const QByteArray &reply : replies)
            f.connection->receive(reply);
        // A single close and no connect, whichever step of the exchange failed.
        QCOMPARE(f.events.log, QStringList{QStringLiteral("close %1").arg(error)});
        // The socket's own error is access denied whatever the event says.
        QCOMPARE(f.socket.GetError(), EACCES);
        QCOMPARE(f.socket.GetState(), rtc::Socket::CS_CLOSED);
        QCOMPARE(f.connection->closes, 1);
    }

    // A length byte cannot hold more: the exchange stops instead of sending a cut field.
    void socksOverlongPassword()
    {
        // One more than the 255 a length byte can express; cut down to a byte, 256 would become 0.
        SocksFixture f("alice", std::string(256, 'p'));
        f.socket.Connect(rtc::SocketAddress("203.0.113.7", 443));
        f.connection->accept();
        // Takes the greeting out of the buffer, so the empty result below speaks for the
        // credentials alone.
        f.connection->takeSent();
        // The proxy asks for the credentials, the point where the length is needed. Nothing of
        // them is written, not even the user name, which would have fitted.
        f.connection->receive(QByteArray::fromHex("0502"));
        QCOMPARE(f.connection->takeSent(), QByteArray());
        QCOMPARE(f.events.log, QStringList{QStringLiteral("close %1").arg(EACCES)});
    }
};

QTEST_GUILESS_MAIN(TestProxySockets)
#include "tst_proxysockets.moc"
