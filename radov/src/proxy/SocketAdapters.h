#pragma once

// For the WebRTC wrapper's own sources: sockets that tunnel one TCP connection through
// an HTTP or a SOCKS5 proxy. The WebRTC library has classes of the same names in `rtc`;
// these are ours and live in `radov`.

#include "rtc_base/crypt_string.h"
#include "rtc_base/socket_adapters.h"
#include "rtc_base/socket_address.h"

#include <memory>
#include <string>

namespace radov {

// The password's text; the caller wipes it after use.
std::string cryptStringText(const rtc::CryptString &password);

// The scheme already answered on one proxy socket.
struct HttpAuthContext
{
    explicit HttpAuthContext(const std::string &scheme)
        : scheme(scheme)
    {
    }
    virtual ~HttpAuthContext() = default;

    std::string scheme;
};

enum HttpAuthOutcome {
    HttpAuthAnswer = 0,          // response holds the credentials text
    HttpAuthIgnore = 1,          // a scheme not usable here
    HttpAuthBadCredentials = 2,  // no user, or this socket already answered once
};

// The answer to one challenge (the text after "Proxy-Authenticate:"). An answered
// challenge leaves a new context behind; scheme receives the challenge's scheme name.
HttpAuthOutcome HttpAuthenticate(const std::string &challenge, const rtc::SocketAddress &server,
                                 const std::string &method, const std::string &uri,
                                 const std::string &user, const rtc::CryptString &password,
                                 std::unique_ptr<HttpAuthContext> &context, std::string &response,
                                 std::string &scheme);

// HTTP/1.0 CONNECT through a proxy, with Basic or Digest proxy authentication. To the
// caller it is a plain socket: connected once the tunnel stands.
class AsyncHttpsProxySocket : public rtc::BufferedReadAdapter
{
public:
    enum State {
        ConnectingToProxy = 0,
        AwaitingStatus = 1,
        AwaitingChallenge = 2,
        SkippingHeaders = 3,
        FailingHeaders = 4,
        TunnelHeaders = 5,
        SkippingBody = 6,
        Tunnel = 7,
        WaitingClose = 8,
        Closed = 9,
    };

    // Takes ownership of socket.
    AsyncHttpsProxySocket(rtc::Socket *socket, const std::string &userAgent,
                          const rtc::SocketAddress &proxyAddress, const std::string &user,
                          const rtc::CryptString &password);
    ~AsyncHttpsProxySocket() override;

    rtc::SocketAddress GetRemoteAddress() const override;
    int Connect(const rtc::SocketAddress &destination) override;
    int Close() override;
    ConnState GetState() const override;

    int handshakeState() const { return m_state; }

protected:
    void OnConnectEvent(rtc::Socket *socket) override;
    void OnCloseEvent(rtc::Socket *socket, int error) override;
    void ProcessInput(char *data, size_t *length) override;

private:
    void sendRequest();
    void handleLine(const std::string &line);
    void endResponse();
    void fail(int error);

    rtc::SocketAddress m_proxyAddress;
    rtc::SocketAddress m_destination;
    std::string m_userAgent;
    std::string m_user;
    std::string m_extraHeaders;
    rtc::CryptString m_password;
    size_t m_contentLength = 0;
    int m_deferredError = 0;
    bool m_expectClose = true;
    int m_state = Closed;
    std::unique_ptr<HttpAuthContext> m_authContext;
    std::string m_ignoredSchemes;
};

// SOCKS version 5 CONNECT, with user-name/password authentication when a user is set.
class AsyncSocksProxySocket : public rtc::BufferedReadAdapter
{
public:
    enum State {
        ConnectingToProxy = 0,
        AwaitingMethod = 1,
        AwaitingAuth = 2,
        AwaitingReply = 3,
        Tunnel = 4,
        Closed = 5,
    };

    // Takes ownership of socket.
    AsyncSocksProxySocket(rtc::Socket *socket, const rtc::SocketAddress &proxyAddress,
                          const std::string &user, const rtc::CryptString &password);
    ~AsyncSocksProxySocket() override;

    rtc::SocketAddress GetRemoteAddress() const override;
    int Connect(const rtc::SocketAddress &destination) override;
    int Close() override;
    ConnState GetState() const override;

    int handshakeState() const { return m_state; }

protected:
    void OnConnectEvent(rtc::Socket *socket) override;
    void ProcessInput(char *data, size_t *length) override;

private:
    void sendCredentials();
    void sendRequest();
    void fail(int error);

    int m_state = Closed;
    rtc::SocketAddress m_proxyAddress;
    rtc::SocketAddress m_destination;
    std::string m_user;
    rtc::CryptString m_password;
};

} // namespace radov
