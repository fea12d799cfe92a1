/*
 * Puts a proxy handshake in front of a TCP socket, so that the caller sees a connection only once
 * the proxy lets its bytes through. Apart from HTTP to port 80, which passes straight through,
 * each adapter connects to the proxy, sends its first message from OnConnectEvent and reads the
 * answers in ProcessInput, where m_state decides how the next bytes are taken. Reaching Tunnel
 * turns input buffering off and raises the connect event, then a read event for bytes that arrived
 * behind the last answer. The HTTP adapter can repeat its request once with credentials from
 * HttpAuthenticate, on the same connection or a new one.
 */
#include "radov/src/proxy/SocketAdapters.h"

#include "rtc_base/logging.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>
#include <vector>

namespace radov {

namespace {

// Handshake input fits into this much; a longer line or reply is a broken proxy.
constexpr size_t kBufferSize = 1024;

// Stands in for the credentials in the logged request.
const char kHiddenCredentials[] = "<hidden>";

// HTTP header names are case-insensitive, so handleLine recognises its headers through this. A
// text shorter than the prefix does not match.
bool startsWithNoCase(const std::string &text, const char *prefix)
{
    const size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.data(), prefix, length) == 0;
}

void wipe(std::string &text)
{
    // Overwritten first, because clear() only sets the length to zero and may leave the old
    // characters in the storage.
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

void wipe(std::vector<unsigned char> &bytes)
{
    std::fill(bytes.begin(), bytes.end(), 0);
    bytes.clear();
}

void wipe(QByteArray &bytes)
{
    // fill() detaches from data shared with another QByteArray, so call this on the array that
    // holds the only reference; otherwise the other one keeps the text.
    bytes.fill('\0');
    bytes.clear();
}

std::string md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toStdString();
}

QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), int(text.size()));
}

// Reverses the unescaping in parseChallenge: a"b becomes "a\"b". A realm or nonce that came in
// quoted thus goes back to the proxy in a form it reads as the same value.
std::string quoted(const std::string &text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    result += '"';
    return result;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One item of a challenge. The scheme is stored as an item too, with a name and no value.
struct Attribute
{
    std::string name;
    std::string value;
    bool hasValue = false;
};

// Splits a challenge into attributes: the scheme first, then name=value pairs
// (a value quoted with backslash escapes, or running to white space or ",").
std::vector<Attribute> parseChallenge(const std::string &text)
{
    // For example, ' Digest realm="a b", qop=auth' gives Digest without a value, realm with the
    // value a b, and qop with the value auth. Blank input gives an empty list.
    std::vector<Attribute> attributes;
    size_t pos = 0;
    const size_t end = text.size();
    while (true) {
        while (pos < end && isSpace(text[pos]))
            ++pos;
        if (pos >= end)
            break;
        Attribute attribute;
        size_t nameEnd = pos;
        bool valueFollows = false;
        while (nameEnd < end && !isSpace(text[nameEnd])) {
            // An "=" at the end or before white space or another "=" belongs to the
            // name, so a base64 token keeps its padding.
            if (text[nameEnd] == '=' && nameEnd + 1 < end && !isSpace(text[nameEnd + 1])
                && text[nameEnd + 1] != '=') {
                valueFollows = true;
                break;
            }
            ++nameEnd;
        }
        attribute.name = text.substr(pos, nameEnd - pos);
        pos = nameEnd;
        if (valueFollows) {
            // The test that set valueFollows also proved that a character follows the "=", so
            // text[pos] below is within the text. Stepping over the "=" also keeps the outer loop
            // moving when the name is empty.
            ++pos;
            attribute.hasValue = true;
            if (text[pos] == '"') {
                ++pos;
                while (pos < end && text[pos] != '"') {
                    // A backslash is dropped and the character after it taken literally, so an
                    // escaped quote does not end the value. A backslash as the last character is
                    // kept, and a missing closing quote ends the value at the end of the text.
                    if (text[pos] == '\\' && pos + 1 < end)
                        ++pos;
                    attribute.value += text[pos];
                    ++pos;
                }
                if (pos < end)
                    ++pos;
            } else {
                while (pos < end && !isSpace(text[pos]) && text[pos] != ',')
                    attribute.value += text[pos++];
            }
        }
        attributes.push_back(std::move(attribute));
        if (pos < end && text[pos] == ',')
            ++pos;
    }
    return attributes;
}

// With duplicate names the first one wins. The pointer leads into the vector, so it is valid only
// while the vector lives unchanged.
const Attribute *findAttribute(const std::vector<Attribute> &attributes, const char *name)
{
    for (const Attribute &attribute : attributes) {
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
}

// The destination as written in the request line and the Host header.
std::string hostText(const rtc::SocketAddress &address)
{
    // An IPv6 address comes back in brackets, which keeps its colons apart from the one before the
    // port that sendRequest appends.
    return address.HostAsURIString();
}

} // namespace

std::string cryptStringText(const rtc::CryptString &password)
{
    std::vector<unsigned char> raw;
    password.CopyRawTo(&raw);
    std::string text(raw.begin(), raw.end());
    // The vector is a second copy of the password, so it is cleared here; the returned string is
    // left to the caller.
    wipe(raw);
    return text;
}

// The context is both input and output: null means that no challenge has been answered yet.
// Response is written only for HttpAuthAnswer, while scheme is set for each outcome so that the
// caller can log it.
HttpAuthOutcome HttpAuthenticate(const std::string &challenge, const rtc::SocketAddress &server,
                                 const std::string &method, const std::string &uri,
                                 const std::string &user, const rtc::CryptString &password,
                                 std::unique_ptr<HttpAuthContext> &context, std::string &response,
                                 std::string &scheme)
{
    (void)server;
    const std::vector<Attribute> attributes = parseChallenge(challenge);
    scheme = attributes.empty() ? std::string() : attributes.front().name;

    // After one answer only the same scheme counts. If Basic was answered and the proxy then
    // offers Digest and Basic, Digest is ignored and Basic reports the refusal.
    if (context && context->scheme != scheme)
        return HttpAuthIgnore;

    // The comparison ignores case, but scheme keeps the proxy's spelling, and the answer below
    // repeats it as received.
    const bool basic = strcasecmp(scheme.c_str(), "basic") == 0;
    const bool digest = strcasecmp(scheme.c_str(), "digest") == 0;
    if (!basic && !digest)
        return HttpAuthIgnore;
    // One answer per socket: a second challenge means the credentials were refused.
    if (context || user.empty())
        return HttpAuthBadCredentials;
    // Created only once an answer is certain. An ignored scheme leaves the context null, so the
    // next Proxy-Authenticate line can still be tried.
    context = std::make_unique<HttpAuthContext>(scheme);

    if (basic) {
        std::string secret = cryptStringText(password);
        // User ab with password c gives ab:c, which is sent as "YWI6Yw==".
        QByteArray pair = bytes(user + ":" + secret);
        wipe(secret);
        QByteArray encoded = pair.toBase64();
        response = scheme + " " + encoded.toStdString();
        wipe(pair);
        wipe(encoded);
        return HttpAuthAnswer;
    }

    // A missing realm or nonce counts as an empty string, whereas a missing qop or opaque changes
    // which fields are sent, so those two stay pointers.
    const Attribute *realmAttribute = findAttribute(attributes, "realm");
    const Attribute *nonceAttribute = findAttribute(attributes, "nonce");
    const Attribute *qop = findAttribute(attributes, "qop");
    const Attribute *opaque = findAttribute(attributes, "opaque");
    const std::string realm = realmAttribute ? realmAttribute->value : std::string();
    const std::string nonce = nonceAttribute ? nonceAttribute->value : std::string();
    const std::string cnonce = md5Hex(QByteArray::number(qlonglong(std::time(nullptr))));
    // The count of requests made with this nonce, as eight hex digits. It can be constant because
    // the context allows a single answer.
    const std::string nc = "00000001";

    std::string secret = cryptStringText(password);
    QByteArray a1 = bytes(user + ":" + realm + ":" + secret);
    wipe(secret);
    const std::string ha1 = md5Hex(a1);
    wipe(a1);
    // The proxy recomputes this hash from the uri field of the answer, so the string hashed here
    // and the one sent below must be the same.
    const std::string ha2 = md5Hex(bytes(method + ":" + uri));
    // With qop the hash also covers nc, cnonce and the word auth, and the same three values must
    // then appear in the answer. Without it the older, shorter form is used and none of them is
    // sent.
    const std::string digestInput = qop ? ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":auth:" + ha2
                                        : ha1 + ":" + nonce + ":" + ha2;
    const std::string digestValue = md5Hex(bytes(digestInput));

    response = scheme + " username=" + quoted(user) + ", realm=" + quoted(realm) + ", nonce=" + quoted(nonce)
        + ", uri=" + quoted(uri);
    if (qop)
        response += ", qop=auth, nc=" + nc + ", cnonce=" + quoted(cnonce);
    response += ", response=\"" + digestValue + "\"";
    // Digest requires the opaque value to be returned unchanged, so it is added only if the
    // challenge had one.
    if (opaque)
        response += ", opaque=" + quoted(opaque->value);
    return HttpAuthAnswer;
}

// ---------------------------------------------------------------------------------

AsyncHttpsProxySocket::AsyncHttpsProxySocket(rtc::Socket *socket, const std::string &userAgent,
                                             const rtc::SocketAddress &proxyAddress, const std::string &user,
                                             const rtc::CryptString &password)
    : rtc::BufferedReadAdapter(socket, kBufferSize)
    , m_proxyAddress(proxyAddress)
    , m_userAgent(userAgent)
    , m_user(user)
    , m_password(password)
{
}

AsyncHttpsProxySocket::~AsyncHttpsProxySocket() = default;

// Gives the caller's destination rather than the proxy's address. Close clears it, so it is empty
// afterwards.
rtc::SocketAddress AsyncHttpsProxySocket::GetRemoteAddress() const
{
    return m_destination;
}

int AsyncHttpsProxySocket::Connect(const rtc::SocketAddress &destination)
{
    RTC_LOG(LS_VERBOSE) << "AsyncHttpsProxySocket::Connect(" << m_proxyAddress.ToSensitiveString() << ")";
    // Kept for the whole handshake: sendRequest names it to the proxy, and OnCloseEvent passes
    // this very member back in to reconnect.
    m_destination = destination;
    m_state = ConnectingToProxy;
    // Plain HTTP goes to the proxy as it is; anything else waits for the tunnel.
    if (m_destination.port() != 80)
        BufferInput(true);
    return BufferedReadAdapter::Connect(m_proxyAddress);
}

// Forgets the destination and the answered scheme, so a later Connect may answer a challenge
// again. The reconnect in endResponse must keep both and therefore does not come through here.
int AsyncHttpsProxySocket::Close()
{
    m_extraHeaders.clear();
    m_state = Closed;
    m_destination.Clear();
    m_authContext.reset();
    return BufferedReadAdapter::Close();
}

rtc::Socket::ConnState AsyncHttpsProxySocket::GetState() const
{
    // Relies on the order of the State values: the handshake states lie below Tunnel, and
    // WaitingClose and Closed above it. SkippingBody is 6 and Tunnel is 7, so skipping a body
    // still counts as connecting. A new handshake state must go below Tunnel.
    if (m_state < Tunnel)
        return CS_CONNECTING;
    if (m_state == Tunnel)
        return CS_CONNECTED;
    return CS_CLOSED;
}

// For port 80 the proxy connection is already what the caller wants, so the event is passed on.
// Otherwise it is held back, and ProcessInput raises it once the tunnel stands.
void AsyncHttpsProxySocket::OnConnectEvent(rtc::Socket *socket)
{
    RTC_LOG(LS_VERBOSE) << "AsyncHttpsProxySocket::OnConnectEvent";
    if (m_destination.port() == 80) {
        m_state = Tunnel;
        BufferedReadAdapter::OnConnectEvent(socket);
        return;
    }
    sendRequest();
}

void AsyncHttpsProxySocket::OnCloseEvent(rtc::Socket *socket, int error)
{
    RTC_LOG(LS_VERBOSE) << "AsyncHttpsProxySocket::OnCloseEvent(" << error << ")";
    if (m_state == WaitingClose && error == 0) {
        // Closed by us to send the credentials on a new connection.
        m_state = Closed;
        // Leaves m_state at ConnectingToProxy, which is how ProcessInput learns, after handleLine
        // or endResponse returns, that its buffer belongs to the old connection.
        Connect(m_destination);
        return;
    }
    BufferedReadAdapter::OnCloseEvent(socket, error);
}

void AsyncHttpsProxySocket::sendRequest()
{
    const std::string host = hostText(m_destination);
    std::string head = "CONNECT " + host + ":" + m_destination.PortAsString() + " HTTP/1.0\r\n";
    head += "User-Agent: " + m_userAgent + "\r\n";
    head += "Host: " + host + "\r\n";
    head += "Content-Length: 0\r\n";
    head += "Proxy-Connection: Keep-Alive\r\n";
    // m_extraHeaders is empty or a complete line with its own line end, so the "\r\n" added here
    // is the blank line that ends the headers.
    std::string request = head + m_extraHeaders + "\r\n";
    // The adapter's normal Send refuses data while input is buffered, so handshake messages have
    // to go out through DirectSend.
    DirectSend(request.data(), request.size());
    // Must be read before m_extraHeaders is wiped below, or the log would not show that
    // credentials were sent.
    const bool withCredentials = !m_extraHeaders.empty();
    wipe(request);
    wipe(m_extraHeaders);
    m_state = AwaitingStatus;
    // An HTTP/1.0 connection closes after the answer unless the proxy says Keep-Alive, which
    // handleLine looks for. Both this and the length are reset so that nothing from an earlier
    // answer carries over.
    m_expectClose = true;
    m_contentLength = 0;
    RTC_LOG(LS_VERBOSE) << "AsyncHttpsProxySocket >> " << head
                        << (withCredentials ? std::string("Proxy-Authorization: ") + kHiddenCredentials + "\r\n"
                                            : std::string())
                        << "\r\n";
}

// Cuts the buffered bytes into lines for handleLine. start is the first byte not yet used and pos
// the one being looked at; an incomplete line stays in the buffer and is scanned again when more
// arrives.
void AsyncHttpsProxySocket::ProcessInput(char *data, size_t *length)
{
    size_t start = 0;
    size_t pos = 0;
    // Stopping at Tunnel leaves the bytes after the blank line unparsed, since they belong to the
    // caller. Closed lies above Tunnel, so a failure ends the loop too.
    while (m_state < Tunnel && pos < *length) {
        if (m_state == SkippingBody) {
            // With 300 body bytes due and 120 in the buffer, 120 are skipped and 180 wait for the
            // next call. handleLine enters this state only with a length above zero, so each pass
            // moves forward.
            const size_t skip = std::min(*length - pos, m_contentLength);
            pos += skip;
            start = pos;
            m_contentLength -= skip;
            if (m_contentLength == 0)
                endResponse();
            if (m_state == ConnectingToProxy)
                break;
            continue;
        }
        if (data[pos] != '\n') {
            ++pos;
            continue;
        }
        // For "HTTP/1.0 200 OK\r\n" the newline is at 16 and lineEnd steps back to 15, which gives
        // a line of 15 characters; the next one starts at 17. A bare "\n" is accepted as well.
        size_t lineEnd = pos;
        if (lineEnd > start && data[lineEnd - 1] == '\r')
            --lineEnd;
        const std::string line(data + start, lineEnd - start);
        ++pos;
        start = pos;
        handleLine(line);
        if (m_state == ConnectingToProxy)
            break;
    }
    // Asking again on a new connection: what the old one still held is no answer.
    if (m_state == ConnectingToProxy)
        start = *length;
    // A failure may have closed the socket under us: its buffer is gone then too.
    if (m_state == Closed) {
        *length = 0;
        return;
    }
    *length -= start;
    // Moves what is left to the front, where the adapter appends new input: either part of a line
    // or the first bytes of the tunnel. The two areas can overlap, hence memmove.
    if (*length > 0)
        std::memmove(data, data + start, *length);
    if (m_state != Tunnel)
        return;
    // Noted before the signals, because a handler may read from the socket and change the length.
    // The leftover bytes have already been taken from the inner socket, which will not report them
    // again, so the read event is raised here.
    const bool remainder = *length > 0;
    BufferInput(false);
    SignalConnectEvent(this);
    if (remainder)
        SignalReadEvent(this);
}

void AsyncHttpsProxySocket::handleLine(const std::string &line)
{
    RTC_LOG(LS_VERBOSE) << "AsyncHttpsProxySocket << " << line;
    // A blank line ends the headers, and only then is the outcome chosen by the status and
    // challenge lines carried out.
    if (line.empty()) {
        switch (m_state) {
        case TunnelHeaders:
            m_state = Tunnel;
            return;
        case FailingHeaders:
            fail(m_deferredError);
            return;
        case SkippingHeaders:
            if (m_contentLength != 0)
                m_state = SkippingBody;
            else
                endResponse();
            return;
        // Reached mostly from AwaitingChallenge, when no Proxy-Authenticate line led to an answer
        // or a refusal.
        default:
            if (!m_ignoredSchemes.empty())
                RTC_LOG(LS_ERROR) << "Unsupported authentication methods: " << m_ignoredSchemes;
            fail(0);
            return;
        }
    }
    if (m_state == AwaitingStatus) {
        unsigned status = 0;
        // The version numbers are matched but not stored, so one stored value means success:
        // "HTTP/1.1 407 Denied" gives 407.
        if (std::sscanf(line.c_str(), "HTTP/%*u.%*u %u", &status) != 1) {
            fail(0);
            return;
        }
        if (status == 200) {
            m_state = TunnelHeaders;
        } else if (status == 407) {
            m_state = AwaitingChallenge;
        } else {
            m_deferredError = 0;
            m_state = FailingHeaders;
        }
        return;
    }
    // Only AwaitingChallenge reads challenges. The first scheme that can be answered moves the
    // state on, so further offers in the same reply are passed over.
    if (m_state == AwaitingChallenge && startsWithNoCase(line, "Proxy-Authenticate:")) {
        std::string response;
        std::string scheme;
        // 19 is the length of "Proxy-Authenticate:"; parseChallenge skips the space behind it.
        switch (HttpAuthenticate(line.substr(19), m_proxyAddress, "CONNECT", "/", m_user, m_password,
                                 m_authContext, response, scheme)) {
        case HttpAuthAnswer:
            m_extraHeaders = "Proxy-Authorization: " + response + "\r\n";
            wipe(response);
            m_state = SkippingHeaders;
            m_ignoredSchemes.clear();
            break;
        case HttpAuthIgnore:
            RTC_LOG(LS_VERBOSE) << "Ignoring Proxy-Authenticate: " << scheme;
            if (!m_ignoredSchemes.empty())
                m_ignoredSchemes += ", ";
            m_ignoredSchemes += scheme;
            break;
        case HttpAuthBadCredentials:
            // Only recorded here; the blank line that ends the headers passes it to fail.
            m_deferredError = EACCES;
            m_state = FailingHeaders;
            m_ignoredSchemes.clear();
            break;
        }
        return;
    }
    // Checked for every header line that is not a challenge being read, so the length and
    // Keep-Alive count whether they stand before or after the challenge.
    if (startsWithNoCase(line, "Content-Length:")) {
        m_contentLength = std::strtoul(line.c_str() + 15, nullptr, 0);
    } else if (startsWithNoCase(line, "Proxy-Connection: Keep-Alive")) {
        m_expectClose = false;
    }
}

// Runs when a 407 answer has been read to its end, body included, with the credentials waiting in
// m_extraHeaders.
void AsyncHttpsProxySocket::endResponse()
{
    if (!m_expectClose) {
        sendRequest();
        return;
    }
    // The proxy closes after this answer: ask again on a new connection.
    m_state = WaitingClose;
    // The base class's Close is called on purpose: this class's own would clear m_destination,
    // m_extraHeaders and m_authContext, which the second attempt needs. WaitingClose has to be set
    // before OnCloseEvent, which reconnects only in that state.
    BufferedReadAdapter::Close();
    OnCloseEvent(this, 0);
}

// The signal comes last, so a handler finds the socket closed and its error set. Close leaves
// m_state at Closed, which tells ProcessInput to drop its input.
void AsyncHttpsProxySocket::fail(int error)
{
    BufferInput(false);
    Close();
    SetError(error);
    SignalCloseEvent(this, error);
}

// ---------------------------------------------------------------------------------

AsyncSocksProxySocket::AsyncSocksProxySocket(rtc::Socket *socket, const rtc::SocketAddress &proxyAddress,
                                             const std::string &user, const rtc::CryptString &password)
    : rtc::BufferedReadAdapter(socket, kBufferSize)
    , m_proxyAddress(proxyAddress)
    , m_user(user)
    , m_password(password)
{
}

AsyncSocksProxySocket::~AsyncSocksProxySocket() = default;

rtc::SocketAddress AsyncSocksProxySocket::GetRemoteAddress() const
{
    return m_destination;
}

int AsyncSocksProxySocket::Connect(const rtc::SocketAddress &destination)
{
    m_destination = destination;
    m_state = ConnectingToProxy;
    // Buffering is on for every port, 80 included, because SOCKS needs its handshake whatever the
    // destination.
    BufferInput(true);
    return BufferedReadAdapter::Connect(m_proxyAddress);
}

int AsyncSocksProxySocket::Close()
{
    m_state = Closed;
    m_destination.Clear();
    return BufferedReadAdapter::Close();
}

rtc::Socket::ConnState AsyncSocksProxySocket::GetState() const
{
    if (m_state < Tunnel)
        return CS_CONNECTING;
    if (m_state == Tunnel)
        return CS_CONNECTED;
    return CS_CLOSED;
}

void AsyncSocksProxySocket::OnConnectEvent(rtc::Socket *)
{
    // Version 5, the number of methods, then the methods: 0 for no authentication and, if a user
    // is set, 2 for name and password. The lengths are given because the literals contain zero
    // bytes, which would otherwise end the string early.
    const std::string greeting = m_user.empty() ? std::string("\x05\x01\x00", 3) : std::string("\x05\x02\x00\x02", 4);
    DirectSend(greeting.data(), greeting.size());
    m_state = AwaitingMethod;
}

void AsyncSocksProxySocket::sendCredentials()
{
    std::string secret = cryptStringText(m_password);
    // One length byte each: a longer value would be cut and the rest read as the
    // next field.
    if (m_user.size() > 255 || secret.size() > 255) {
        wipe(secret);
        RTC_LOG(LS_ERROR) << "SOCKS5 user name or password longer than 255 bytes";
        fail(EACCES);
        return;
    }
    // User ab with password xyz is sent as 1, 2, ab, 3, xyz; the leading 1 is the version of this
    // sub-negotiation, not of SOCKS.
    std::string message;
    message += '\x01';
    message += char(m_user.size());
    message += m_user;
    message += char(secret.size());
    message += secret;
    wipe(secret);
    DirectSend(message.data(), message.size());
    wipe(message);
    m_state = AwaitingAuth;
}

void AsyncSocksProxySocket::sendRequest()
{
    std::string request("\x05\x01\x00", 3);
    // A name that has not been resolved is sent as it is, and the proxy looks it up.
    if (m_destination.IsUnresolvedIP()) {
        const std::string &host = m_destination.hostname();
        if (host.size() > 255) {
            RTC_LOG(LS_ERROR) << "SOCKS5 host name longer than 255 bytes";
            fail(0);
            return;
        }
        request += '\x03';
        request += char(host.size());
        request += host;
    } else if (m_destination.family() == AF_INET) {
        const uint32_t ip = m_destination.ipaddr().ipv4_address().s_addr; // network order
        request += '\x01';
        request.append(reinterpret_cast<const char *>(&ip), 4);
    } else {
        const in6_addr ip = m_destination.ipaddr().ipv6_address();
        request += '\x04';
        request.append(reinterpret_cast<const char *>(&ip), 16);
    }
    // The port goes high byte first: 443 is sent as 0x01 0xBB.
    request += char(m_destination.port() >> 8);
    request += char(m_destination.port() & 0xff);
    DirectSend(request.data(), request.size());
    m_state = AwaitingReply;
}

// Handles one proxy message per call. A return that leaves *length alone means the message is
// incomplete and its bytes wait for more.
void AsyncSocksProxySocket::ProcessInput(char *data, size_t *length)
{
    // Read as unsigned, since a plain char above 0x7f can be negative and would spoil the lengths
    // and ports built from it.
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    size_t used = 0;
    switch (m_state) {
    case AwaitingMethod:
        if (*length < 2)
            return;
        used = 2;
        if (bytes[0] != 5) {
            fail(0);
            return;
        }
        if (bytes[1] == 0) {
            sendRequest();
        } else if (bytes[1] == 2) {
            sendCredentials();
        } else {
            fail(0);
            return;
        }
        break;
    case AwaitingAuth:
        if (*length < 2)
            return;
        used = 2;
        if (bytes[0] != 1 || bytes[1] != 0) {
            fail(EACCES);
            return;
        }
        sendRequest();
        break;
    case AwaitingReply: {
        // Five bytes reach as far as the length byte of a host name, which is needed to work out
        // the full size of such a reply.
        if (*length < 5)
            return;
        if (bytes[0] != 5 || bytes[1] != 0) {
            fail(0);
            return;
        }
        const unsigned type = bytes[3];
        if (type == 1) {
            used = 4 + 4 + 2;
            if (*length < used)
                return;
            const uint32_t ip = (uint32_t(bytes[4]) << 24) | (uint32_t(bytes[5]) << 16) | (uint32_t(bytes[6]) << 8)
                | bytes[7];
            RTC_LOG(LS_VERBOSE) << "Bound on " << ip << ":" << ((bytes[8] << 8) | bytes[9]);
        } else if (type == 3) {
            const size_t nameLength = bytes[4];
            // A 9-character name makes the reply 5 + 9 + 2 = 16 bytes. The largest, with 255
            // characters, takes 262 and still fits the buffer.
            used = 5 + nameLength + 2;
            if (*length < used)
                return;
            RTC_LOG(LS_VERBOSE) << "Bound on " << std::string(data + 5, nameLength) << ":"
                                << ((bytes[5 + nameLength] << 8) | bytes[6 + nameLength]);
        } else if (type == 4) {
            used = 4 + 16 + 2;
            if (*length < used)
                return;
            RTC_LOG(LS_VERBOSE) << "Bound on <IPV6>:" << ((bytes[20] << 8) | bytes[21]);
        } else {
            fail(0);
            return;
        }
        // Set only after the whole reply is present, so the bytes behind it are the caller's.
        m_state = Tunnel;
        break;
    }
    default:
        return;
    }
    // sendRequest and sendCredentials can fail on a value that is too long and close the socket,
    // in which case nothing is left to move or signal.
    if (m_state == Closed) {
        *length = 0;
        return;
    }
    *length -= used;
    if (*length > 0)
        std::memmove(data, data + used, *length);
    if (m_state != Tunnel)
        return;
    const bool remainder = *length > 0;
    BufferInput(false);
    SignalConnectEvent(this);
    if (remainder)
        SignalReadEvent(this);
}

void AsyncSocksProxySocket::fail(int error)
{
    m_state = Closed;
    BufferInput(false);
    Close();
    SetError(EACCES);
    SignalCloseEvent(this, error);
}

} // namespace radov
