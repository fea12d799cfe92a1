/*
 * Opens client TCP sockets through the proxy stored last, and keeps that proxy's record and user
 * agent behind a mutex. A new socket works on a copy taken under the lock, so a change of proxy
 * does not reach it. It is built from the inside out: the bound TCP socket, the proxy adapter,
 * TLS, then the packet framing. Each layer takes over the one below, so a failure deletes the
 * outermost layer only.
 */
#include "radov/src/BasicPacketSocketFactoryWithProxy.h"

#include "radov/src/ProxyConfig.h"
#include "radov/src/proxy/SocketAdapters.h"

#include "api/packet_socket_factory.h"
#include "p2p/base/async_stun_tcp_socket.h"
#include "rtc_base/async_tcp_socket.h"
#include "rtc_base/logging.h"
#include "rtc_base/socket_factory.h"
#include "rtc_base/ssl_adapter.h"

#include <algorithm>
#include <cstring>

namespace radov {

InsecureCryptStringImpl::InsecureCryptStringImpl(std::string text)
    : m_text(std::move(text))
{
}

InsecureCryptStringImpl::~InsecureCryptStringImpl()
{
    std::fill(m_text.begin(), m_text.end(), '\0');
}

size_t InsecureCryptStringImpl::GetLength() const
{
    return m_text.size();
}

// dest must have room for GetLength() bytes, and one more when nullTerminate is set: "abc" needs 3
// or 4.
void InsecureCryptStringImpl::CopyTo(char *dest, bool nullTerminate) const
{
    std::memcpy(dest, m_text.data(), m_text.size());
    if (nullTerminate)
        dest[m_text.size()] = '\0';
}

std::string InsecureCryptStringImpl::UrlEncode() const
{
    return m_text;
}

rtc::CryptStringImpl *InsecureCryptStringImpl::Copy() const
{
    return new InsecureCryptStringImpl(m_text);
}

void InsecureCryptStringImpl::CopyRawTo(std::vector<unsigned char> *dest) const
{
    dest->assign(m_text.begin(), m_text.end());
}

namespace {

// Copies field by field. The password is rebuilt from its text, so the copy holds an
// InsecureCryptStringImpl whatever implementation the source held.
void copyRecord(rtc::ProxyInfo &to, const rtc::ProxyInfo &from)
{
    to.type = from.type;
    to.address = from.address;
    to.autoconfig_url = from.autoconfig_url;
    to.autodetect = from.autodetect;
    to.bypass_list = from.bypass_list;
    to.username = from.username;
    std::string secret = cryptStringText(from.password);
    to.password = rtc::CryptString(InsecureCryptStringImpl(secret));
    std::fill(secret.begin(), secret.end(), '\0');
}

} // namespace

BasicPacketSocketFactoryWithProxy::BasicPacketSocketFactoryWithProxy(rtc::SocketFactory *socketFactory)
    : rtc::BasicPacketSocketFactory(socketFactory)
    , m_socketFactory(socketFactory)
{
}

BasicPacketSocketFactoryWithProxy::~BasicPacketSocketFactoryWithProxy() = default;

void BasicPacketSocketFactoryWithProxy::setProxyInfo(const rtc::ProxyInfo &info, const std::string &userAgent)
{
    // Both values change under one lock, so that no socket pairs a new proxy with the old user
    // agent.
    std::lock_guard<std::mutex> lock(m_mutex);
    copyRecord(m_proxyInfo, info);
    m_userAgent = userAgent;
}

rtc::ProxyInfo BasicPacketSocketFactoryWithProxy::proxyInfo() const
{
    rtc::ProxyInfo info;
    std::lock_guard<std::mutex> lock(m_mutex);
    copyRecord(info, m_proxyInfo);
    return info;
}

std::string BasicPacketSocketFactoryWithProxy::userAgent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_userAgent;
}

rtc::ProxyInfo BasicPacketSocketFactoryWithProxy::proxyInfoFromConfig(const ProxyConfig &config)
{
    rtc::ProxyInfo info;
    // The cast goes by number: webrtcProxyType() has to yield the values of rtc::ProxyType.
    info.type = rtc::ProxyType(config.webrtcProxyType());
    info.address = rtc::SocketAddress(config.ip().toStdString(), config.port());
    info.autoconfig_url = config.autoConfigURL().toStdString();
    info.username = config.username().toStdString();
    info.password = rtc::CryptString(InsecureCryptStringImpl(config.password().toStdString()));
    return info;
}

// With both ports 0 the port of localAddress is used; with a range it is ignored. Any bind error
// moves on to the next port, and the last result is returned, or -1 when minPort is above maxPort
// and nothing was tried.
int BasicPacketSocketFactoryWithProxy::BindSocket(rtc::Socket *socket, const rtc::SocketAddress &localAddress,
                                                  uint16_t minPort, uint16_t maxPort)
{
    if (minPort == 0 && maxPort == 0)
        return socket->Bind(localAddress);
    int result = -1;
    // The counter is wider than a port so that the loop can end at 65535: for 65534..65535 it
    // stops at 65536, where 16 bits would wrap to 0 and go on.
    for (uint32_t port = minPort; port <= maxPort; ++port) {
        result = socket->Bind(rtc::SocketAddress(localAddress.ipaddr(), uint16_t(port)));
        if (result >= 0)
            break;
    }
    return result;
}

// Returns a socket that the caller owns, or null when a step fails.
rtc::AsyncPacketSocket *BasicPacketSocketFactoryWithProxy::CreateClientTcpSocket(
    const rtc::SocketAddress &localAddress, const rtc::SocketAddress &remoteAddress, const rtc::ProxyInfo &,
    const std::string &, const rtc::PacketSocketTcpOptions &tcpOptions)
{
    rtc::Socket *socket = m_socketFactory->CreateSocket(localAddress.family(), SOCK_STREAM);
    if (!socket)
        return nullptr;

    // Without a particular address to keep to, the system can still choose one at connect, so a
    // failed bind is tolerated. A named address must hold, or the traffic could leave by another
    // interface.
    if (BindSocket(socket, localAddress, 0, 0) < 0) {
        if (localAddress.IsAnyIP()) {
            RTC_LOG(LS_WARNING) << "TCP bind failed with error " << socket->GetError()
                                << "; ignoring since socket is using 'any' address.";
        } else {
            RTC_LOG(LS_ERROR) << "TCP bind failed with error " << socket->GetError();
            delete socket;
            return nullptr;
        }
    }
    if (socket->SetOption(rtc::Socket::OPT_NODELAY, 1) != 0)
        RTC_LOG(LS_ERROR) << "Setting TCP_NODELAY option failed with error " << socket->GetError();

    // Copied out so that the lock is not held while sockets are built and connected.
    std::string userAgent;
    rtc::ProxyInfo proxy;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        copyRecord(proxy, m_proxyInfo);
        userAgent = m_userAgent;
    }
    // Any other type leaves the socket as it is, and the connection is direct.
    if (proxy.type == rtc::PROXY_HTTPS)
        socket = new AsyncHttpsProxySocket(socket, userAgent, proxy.address, proxy.username, proxy.password);
    else if (proxy.type == rtc::PROXY_SOCKS5)
        socket = new AsyncSocksProxySocket(socket, proxy.address, proxy.username, proxy.password);

    // TLS runs end to end through the tunnel.
    const int opts = tcpOptions.opts;
    if (opts & (rtc::PacketSocketFactory::OPT_TLS | rtc::PacketSocketFactory::OPT_TLS_INSECURE)) {
        rtc::SSLAdapter *ssl = rtc::SSLAdapter::Create(socket);
        if (!ssl) {
            delete socket;
            return nullptr;
        }
        if (opts & rtc::PacketSocketFactory::OPT_TLS_INSECURE)
            ssl->SetIgnoreBadCert(true);
        ssl->SetAlpnProtocols(tcpOptions.tls_alpn_protocols);
        ssl->SetEllipticCurves(tcpOptions.tls_elliptic_curves);
        ssl->SetCertVerifier(tcpOptions.tls_cert_verifier);
        socket = ssl;
        // Called before Connect(): the adapter notes the host name and begins the handshake once
        // the socket below reports that it is connected.
        if (ssl->StartSSL(remoteAddress.hostname()) != 0) {
            delete ssl;
            return nullptr;
        }
    } else if (opts & rtc::PacketSocketFactory::OPT_TLS_FAKE) {
        socket = new rtc::AsyncSSLSocket(socket);
    }

    // This is the final destination even with a proxy, whose own address went into the adapter
    // above.
    if (socket->Connect(remoteAddress) < 0) {
        RTC_LOG(LS_ERROR) << "TCP connect failed with error " << socket->GetError();
        delete socket;
        return nullptr;
    }

    // The framing has to match what the far end speaks: STUN and TURN messages carry their own
    // length, while AsyncTCPSocket puts a two-byte length before each packet.
    if (opts & rtc::PacketSocketFactory::OPT_STUN)
        return new cricket::AsyncStunTCPSocket(socket);
    return new rtc::AsyncTCPSocket(socket);
}

} // namespace radov
