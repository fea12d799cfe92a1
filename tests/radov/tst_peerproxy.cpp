/*
 * Drives a complete connection attempt against real server processes and judges it from two sides:
 * the ICE candidates the peer reports and the log of the proxy in between. The TURN server and the
 * WebRTC core are started once and shared by all rows, while each row starts its own proxy. The
 * proxy settings live in a process-wide instance, so they are set before the peer is built and
 * reset after each row.
 */
#include "radov/src/IceServers.h"
#include "radov/src/Peer.h"
#include "radov/src/PeerConfig.h"
#include "radov/src/Proxy.h"
#include "radov/src/ProxyConfig.h"
#include "radov/src/WebRTCCore.h"
#include "tests/support/DanteServer.h"
#include "tests/support/TinyProxy.h"
#include "tests/support/TurnServer.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QtTest>

using radov::Peer;
using radov::ProxyConfig;
using radov::WebRTCCore;

namespace {

// Direct starts no proxy and leaves the ProxyConfig at its default.
enum ProxyKind { Direct, Http, Socks };

const QString kProxyPassword = QStringLiteral("s3cret");

} // namespace

// QtTest can carry the enum in a data column only once it is a known metatype, and the macro has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ProxyKind)

// A radov::Peer reaches a private TURN server over TCP, directly or through a real HTTP
// CONNECT (tinyproxy) or SOCKS5 (dante) proxy set in the proxy settings, and gathers a
// relay candidate; a proxy that turns it away leaves it without one.
class TestPeerProxy : public QObject
{
    Q_OBJECT

    WebRTCCore *core = WebRTCCore::instance();
    testsupport::TurnServer turn;

private Q_SLOTS:
    // The test backends are chosen before init(), and cleanupTestCase() puts the default ones back
    // only after deinit().
    void initTestCase()
    {
        QVERIFY2(turn.start(), qPrintable(turn.output()));
        testsupport::useTestBackends();
        QVERIFY(core->init());
    }

    // QtTest calls this after each row, failed or not, so the settings do not outlast the proxy
    // they point to.
    void cleanup() { radov::Proxy::instance()->setConfig(ProxyConfig()); }

    void cleanupTestCase()
    {
        // QtTest also comes here when initTestCase() has failed, in which case the core may not be
        // running.
        if (core->isInitialized())
            core->deinit();
        testsupport::restoreDefaultBackends();
        turn.stop();
    }

    void relayCandidate_data()
    {
        QTest::addColumn<ProxyKind>("kind");
        // Whom the proxy lets in: anyone when empty.
        QTest::addColumn<QString>("proxyUser");
        // These are the credentials the client offers. They are separate from proxyUser, so a row
        // can make the two sides disagree.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("relayed");
        QTest::newRow("direct") << Direct << "" << "" << "" << true;
        QTest::newRow("HTTP CONNECT") << Http << "" << "" << "" << true;
        QTest::newRow("HTTP CONNECT, Basic") << Http << "alice" << "alice" << kProxyPassword << true;
        // tinyproxy refuses wrong credentials with 401, the end of the handshake as well.
        QTest::newRow("HTTP CONNECT, wrong password") << Http << "alice" << "alice" << "wrong" << false;
        QTest::newRow("HTTP CONNECT, no user for a proxy that wants one") << Http << "alice" << "" << "" << false;
        QTest::newRow("SOCKS5") << Socks << "" << "" << "" << true;
        QTest::newRow("SOCKS5, user") << Socks << "alice" << "alice" << kProxyPassword << true;
        QTest::newRow("SOCKS5, wrong password") << Socks << "alice" << "alice" << "wrong" << false;
        QTest::newRow("SOCKS5, no user for a proxy that wants one") << Socks << "alice" << "" << "" << false;
    }

    void relayCandidate()
    {
        QFETCH(ProxyKind, kind);
        QFETCH(QString, proxyUser);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, relayed);

        // Declared before the peer and so destroyed after it: the proxy is still there while the
        // peer shuts down.
        testsupport::TinyProxy tinyproxy;
        testsupport::DanteServer dante;
        ProxyConfig config;
        if (kind == Http) {
            QVERIFY(tinyproxy.start(proxyUser, kProxyPassword));
            config = ProxyConfig(ProxyConfig::HTTPS, QStringLiteral("127.0.0.1"), tinyproxy.port(), user, password,
                                 QString(), QStringLiteral("velmora-test/1"));
        } else if (kind == Socks) {
            testsupport::DanteServer::Options options;
            options.user = proxyUser;
            options.password = kProxyPassword;
            QVERIFY(dante.start(options));
            config = ProxyConfig(ProxyConfig::SOCKS5, QStringLiteral("127.0.0.1"), dante.port(), user, password,
                                 QString(), QString());
        }
        radov::Proxy::instance()->setConfig(config);

        radov::IceServers servers;
        // These credentials are for the TURN server and stay the same in all rows, so only the
        // proxy can make a row fail.
        servers.setUser(QStringLiteral("user"));
        servers.setKey(QStringLiteral("password"));
        // The TCP address is used because a CONNECT tunnel carries only TCP.
        servers.addTurn(turn.tcpUrl());
        Peer peer(radov::PeerConfig(), servers);
        QStringList candidates;
        bool gathered = false;
        connect(&peer, &Peer::iceAdded, this, [&](const QString &, int index, const QString &candidate) {
            // A negative index marks the end of gathering; other calls bring a candidate.
            if (index < 0)
                gathered = true;
            else
                candidates << candidate;
        });
        // The data channel starts the first offer, and with it the gathering.
        peer.call();
        // Refused rows must reach the end of gathering too, since a missing relay candidate means
        // nothing before that.
        QTRY_VERIFY_WITH_TIMEOUT(gathered, testsupport::kEventTimeoutMs);

        const QStringList relays = candidates.filter(QStringLiteral(" typ relay "));
        // The two values must differ: a relayed row needs a list that is not empty, a refused row
        // an empty one.
        QVERIFY2(relays.isEmpty() != relayed,
                 qPrintable(candidates.join(QLatin1Char('\n')) + QLatin1Char('\n') + turn.output()));
        if (relayed)
            QVERIFY2(relays.first().contains(QStringLiteral(" 127.0.0.1 ")), qPrintable(relays.first()));

        // The way to the TURN server led through the proxy, or the proxy kept it closed.
        if (kind == Http) {
            // Only a line with the TURN server's own port counts, so other connections in the log
            // do not matter.
            const QString opened = QStringLiteral("opening connection to 127.0.0.1:%1").arg(turn.port());
            QVERIFY2(tinyproxy.output().contains(opened) == relayed, qPrintable(tinyproxy.output()));
        } else if (kind == Socks) {
            // "pass(1): tcp/connect [: <client> <proxy> -> <proxy's side> <destination>"
            const QRegularExpression passed(
                QStringLiteral("pass\\(\\d+\\): tcp/connect \\[: %1\\S+ \\S+ -> \\S+ 127\\.0\\.0\\.1\\.%2$")
                    .arg(user.isEmpty() ? QString() : QStringLiteral("username%") + user + QLatin1Char('@'),
                         QString::number(turn.port())),
                QRegularExpression::MultilineOption);
            // With the user alice the pattern wants "username%alice@" before the client address,
            // and without a user nothing there. This proves which login was let through, not just
            // that a connection was. Multiline mode lets the closing $ match at the end of each
            // log line.
            QVERIFY2(dante.output().contains(passed) == relayed, qPrintable(dante.output()));
        }
    }
};

QTEST_GUILESS_MAIN(TestPeerProxy)
#include "tst_peerproxy.moc"
