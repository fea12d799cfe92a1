/*
 * Connects client TCP sockets made by BasicPacketSocketFactoryWithProxy to a local server,
 * directly or through a proxy started for the test, and checks what Peer::configureProxy() leaves
 * in the same factory. The factory belongs to the shared WebRTCCore and keeps its proxy settings
 * between calls, so each test sets them before it relies on them. Sockets are created, used and
 * destroyed on the core's network thread, while the test thread waits for atomics that the
 * socket's events set there.
 */
#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/BasicPacketSocketFactoryWithProxy.h"
#include "radov/src/Peer.h"
#include "radov/src/ProxyConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/DanteServer.h"
#include "tests/support/TinyProxy.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include "p2p/client/basic_port_allocator.h"
#include "rtc_base/async_packet_socket.h"
#include "rtc_base/third_party/sigslot/sigslot.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <atomic>
#include <memory>

using radov::BasicPacketSocketFactoryWithProxy;
using radov::ProxyConfig;
using radov::WebRTCCore;

namespace {

// One client TCP socket of the factory, living on the network thread.
class ClientSocket : public sigslot::has_slots<>
{
public:
    // Runs on the network thread while the test thread polls the flag, hence the atomic members.
    void onConnect(rtc::AsyncPacketSocket *) { connected = true; }

    std::unique_ptr<rtc::AsyncPacketSocket> socket;
    std::atomic<bool> connected{false};
    // -1 stands for still open. A close may carry error 0, so the test waits for a value of at
    // least 0 instead of one that differs from 0.
    std::atomic<int> closedWith{-1};
};

// Says which local proxy to start, apart from the type the factory is given: the row with the
// unknown type starts none and still passes type 3.
enum ProxyKind { NoProxy, Http, Socks };

// A peer whose proxy step the test calls again.
class ProxyPeer : public radov::Peer
{
public:
    using radov::Peer::Peer;
    using radov::Peer::configureProxy;
};

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope.
Q_DECLARE_METATYPE(ProxyKind)

class TestProxySocketFactory : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();

private Q_SLOTS:
    void initTestCase()
    {
        // Installed ahead of init(), so the core comes up with the test backends already in place.
        testsupport::useTestBackends();
        QVERIFY(core->init());
    }

    void cleanupTestCase()
    {
        // init() may have failed, and then there is nothing to shut down. The backends are
        // restored last, once the core no longer runs.
        if (core->isInitialized())
            core->deinit();
        testsupport::restoreDefaultBackends();
    }

    // A client TCP socket reaches a local server directly or through a real proxy, and
    // its first packet arrives framed; refused credentials close it instead.
    void clientTcpSocket_data()
    {
        QTest::addColumn<ProxyKind>("kind");
        // A number of rtc::ProxyType: 0 none, 1 HTTPS, 2 SOCKS5, 3 unknown. proxyUser is the name
        // the proxy is set up with, user and password are what the client offers.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("proxyUser");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("reaches");
        QTest::newRow("no proxy") << NoProxy << 0 << "" << "" << "" << true;
        QTest::newRow("unknown type: plain TCP") << NoProxy << 3 << "" << "" << "" << true;
        QTest::newRow("HTTP CONNECT") << Http << 1 << "" << "" << "" << true;
        QTest::newRow("HTTP CONNECT, Basic") << Http << 1 << "alice" << "alice" << "s3cret" << true;
        QTest::newRow("HTTP CONNECT, wrong password") << Http << 1 << "alice" << "alice" << "wrong" << false;
        QTest::newRow("SOCKS5") << Socks << 2 << "" << "" << "" << true;
        QTest::newRow("SOCKS5, user") << Socks << 2 << "alice" << "alice" << "s3cret" << true;
        QTest::newRow("SOCKS5, wrong password") << Socks << 2 << "alice" << "alice" << "wrong" << false;
    }

    void clientTcpSocket()
    {
        QFETCH(ProxyKind, kind);
        QFETCH(int, type);
        QFETCH(QString, proxyUser);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, reaches);

        QTcpServer server;
        // No port is named, so the system picks a free one; serverPort() gives it to the client
        // below.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        testsupport::TinyProxy tinyproxy;
        testsupport::DanteServer dante;
        // Stays 1 when no proxy is started. Reaching the server in those rows shows that the
        // factory did not go by way of the proxy address.
        quint16 proxyPort = 1;
        if (kind == Http) {
            QVERIFY(tinyproxy.start(proxyUser, QStringLiteral("s3cret")));
            proxyPort = tinyproxy.port();
        } else if (kind == Socks) {
            testsupport::DanteServer::Options options;
            options.user = proxyUser;
            options.password = QStringLiteral("s3cret");
            QVERIFY(dante.start(options));
            proxyPort = dante.port();
        }

        BasicPacketSocketFactoryWithProxy *factory = core->socketFactory();
        ProxyConfig config(ProxyConfig::NONE, QStringLiteral("127.0.0.1"), proxyPort, user, password, QString(),
                           QStringLiteral("velmora-test/1"));
        rtc::ProxyInfo info = BasicPacketSocketFactoryWithProxy::proxyInfoFromConfig(config);
        // The table holds WebRTC's own type numbers, so the type is put in after the conversion,
        // which supplies the address, credentials and other fields.
        info.type = rtc::ProxyType(type);
        factory->setProxyInfo(info, "velmora-test/1");

        ClientSocket client;
        const rtc::SocketAddress destination("127.0.0.1", server.serverPort());
        // Creating the socket and subscribing to its events happen in one task on the thread that
        // delivers them, so no event can slip in between. The lambda refers to locals, and
        // client.socket is read right after the call.
        radov::asyncWithTimeout(core->networkThread(), [&] {
            // The ProxyInfo argument is left empty: the proxy to use is the one given to
            // setProxyInfo() above.
            client.socket.reset(factory->CreateClientTcpSocket(rtc::SocketAddress("127.0.0.1", 0), destination,
                                                               rtc::ProxyInfo(), "", rtc::PacketSocketTcpOptions()));
            // A failed creation just leaves the task here. QVERIFY inside the lambda would end the
            // lambda and not the test, so the check follows outside.
            if (!client.socket)
                return;
            client.socket->SignalConnect.connect(&client, &ClientSocket::onConnect);
            client.socket->SubscribeClose(&client, [&client](rtc::AsyncPacketSocket *, int error) {
                client.closedWith = error;
            });
        }, radov::kAsyncTimeoutMs);
        QVERIFY(client.socket);

        if (!reaches) {
            QTRY_VERIFY_WITH_TIMEOUT(client.closedWith >= 0, testsupport::kEventTimeoutMs);
            QVERIFY(!client.connected);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(client.connected, testsupport::kEventTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), testsupport::kEventTimeoutMs);
            // The server is the parent of this socket. far is declared later and so deleted first,
            // which takes it off the server's list of children.
            std::unique_ptr<QTcpSocket> far(server.nextPendingConnection());
            QVERIFY(far);
            radov::asyncWithTimeout(core->networkThread(), [&] {
                rtc::PacketOptions options;
                client.socket->Send("hello", 5, options);
            }, radov::kAsyncTimeoutMs);
            // The frame is a two-byte length in network order and then the data: 00 05 and the
            // five letters of hello, 7 bytes. The size is passed to QByteArray because the text
            // starts with a zero byte, where a plain string would end.
            QTRY_VERIFY_WITH_TIMEOUT(far->bytesAvailable() >= 7, testsupport::kEventTimeoutMs);
            QCOMPARE(far->readAll(), QByteArray("\x00\x05hello", 7));
        }
        // The socket has to go on the thread it lives on, before client leaves scope on the test
        // thread.
        radov::asyncWithTimeout(core->networkThread(), [&] { client.socket.reset(); }, radov::kAsyncTimeoutMs);
    }

    void peerConfigureProxy_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("allocator");
        // The rtc::ProxyType number expected in the factory afterwards. SYSTEM and PAC are both
        // recorded as 1.
        QTest::addColumn<int>("recorded");
        QTest::newRow("none: direct again") << int(ProxyConfig::NONE) << true << 0;
        QTest::newRow("HTTPS") << int(ProxyConfig::HTTPS) << true << 1;
        QTest::newRow("SOCKS5") << int(ProxyConfig::SOCKS5) << true << 2;
        QTest::newRow("system: reached as HTTPS") << int(ProxyConfig::SYSTEM) << true << 1;
        QTest::newRow("PAC: reached as HTTPS") << int(ProxyConfig::PAC) << true << 1;
        QTest::newRow("unknown") << int(ProxyConfig::UNKNOWN) << true << 3;
    }

    void peerConfigureProxy()
    {
        QFETCH(int, type);
        QFETCH(bool, allocator);
        QFETCH(int, recorded);
        BasicPacketSocketFactoryWithProxy *factory = core->socketFactory();
        // Leaves a mark in the shared factory, so a call that changes nothing is noticed. In the
        // unknown row the type is 3 before and after, and there the address and user name tell the
        // difference.
        rtc::ProxyInfo before;
        before.type = rtc::PROXY_UNKNOWN;
        before.username = "before";
        factory->setProxyInfo(before, "agent/0");

        ProxyPeer peer(radov::PeerConfig{}, radov::IceServers{});
        const ProxyConfig config(ProxyConfig::ProxyType(type), QStringLiteral("proxy.example.org"), 3128,
                                 QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("http://pac"),
                                 QStringLiteral("agent/2"));
        const std::unique_ptr<cricket::BasicPortAllocator> result = peer.configureProxy(config);
        QCOMPARE(bool(result), allocator);
        const rtc::ProxyInfo now = factory->proxyInfo();
        QCOMPARE(int(now.type), recorded);
        // config names bob and the factory held before, so an empty user name shows that NONE
        // wipes the old settings and takes none of the new credentials.
        if (recorded == 0) {
            QCOMPARE(now.username, std::string());
            return;
        }
        QCOMPARE(now.address.hostname(), std::string("proxy.example.org"));
        QCOMPARE(now.address.port(), 3128);
        QCOMPARE(now.username, std::string("bob"));
        // The password is held as a CryptString, which has no plain text to compare, so its bytes
        // are copied out first.
        std::vector<unsigned char> password;
        now.password.CopyRawTo(&password);
        QCOMPARE(std::string(password.begin(), password.end()), std::string("pw"));
        QCOMPARE(now.autoconfig_url, std::string("http://pac"));
        QCOMPARE(factory->userAgent(), std::string("agent/2"));
    }
};

QTEST_GUILESS_MAIN(TestProxySocketFactory)
#include "tst_proxysocketfactory.moc"
