#pragma once

// For the WebRTC wrapper's own sources.

#include "p2p/base/basic_packet_socket_factory.h"
#include "rtc_base/crypt_string.h"
#include "rtc_base/proxy_info.h"

#include <mutex>
#include <string>

namespace radov {

class ProxyConfig;

// A password held as plain text in memory, for the library's CryptString.
class InsecureCryptStringImpl : public rtc::CryptStringImpl
{
public:
    explicit InsecureCryptStringImpl(std::string text = std::string());
    ~InsecureCryptStringImpl() override;

    size_t GetLength() const override;
    void CopyTo(char *dest, bool nullTerminate) const override;
    std::string UrlEncode() const override;
    CryptStringImpl *Copy() const override;
    void CopyRawTo(std::vector<unsigned char> *dest) const override;

private:
    std::string m_text;
};

// The packet socket factory that all peer connections share, over the network thread's
// socket server. Client TCP sockets go through the proxy set last (an HTTP CONNECT or a
// SOCKS5 tunnel); UDP, listening sockets and name resolution are the library's.
class BasicPacketSocketFactoryWithProxy : public rtc::BasicPacketSocketFactory
{
public:
    explicit BasicPacketSocketFactoryWithProxy(rtc::SocketFactory *socketFactory);
    ~BasicPacketSocketFactoryWithProxy() override;

    // Sockets made afterwards use this proxy; those made earlier keep theirs. Safe to
    // call from any thread.
    void setProxyInfo(const rtc::ProxyInfo &info, const std::string &userAgent);
    rtc::ProxyInfo proxyInfo() const;
    std::string userAgent() const;

    // The proxy settings as the library's record (type, address, user, password).
    static rtc::ProxyInfo proxyInfoFromConfig(const ProxyConfig &config);

    // Ignores the proxy the allocator hands in: the one set here counts.
    rtc::AsyncPacketSocket *CreateClientTcpSocket(const rtc::SocketAddress &localAddress,
                                                  const rtc::SocketAddress &remoteAddress,
                                                  const rtc::ProxyInfo &allocatorProxy,
                                                  const std::string &allocatorUserAgent,
                                                  const rtc::PacketSocketTcpOptions &tcpOptions) override;

    // Binds to localAddress, or to the first free port of minPort..maxPort on its IP.
    static int BindSocket(rtc::Socket *socket, const rtc::SocketAddress &localAddress, uint16_t minPort,
                          uint16_t maxPort);

private:
    rtc::SocketFactory *m_socketFactory;
    mutable std::mutex m_mutex;
    rtc::ProxyInfo m_proxyInfo;
    std::string m_userAgent;
};

} // namespace radov
