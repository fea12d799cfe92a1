/*
 * Checks how a proxy configuration becomes Qt's application proxy and how the outcome is reported.
 * Local HTTP, SOCKS5 and silent servers are started once for the whole run; a checker sends its
 * request through one of them to an HTTPS server and reports with the proxyConfigured signal,
 * which a spy collects. The PAC factory is tested without a network, on a fake parser that records
 * its questions. The application proxy is shared by the whole process: a checker leaves it
 * installed for the tests to inspect, and it is reset before each test row.
 */
#include "client/network/kuoxy/Configuration.h"
#include "client/network/kuoxy/PACProxyFactory.h"
#include "client/network/kuoxy/PacParser.h"
#include "client/network/kuoxy/Proxy.h"
#include "client/network/kuoxy/SystemProxyFactory.h"
#include "tests/support/DanteServer.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/TinyProxy.h"
#include "tests/support/Waits.h"

#include <QAuthenticator>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>

using kuoxy::Configuration;
using testsupport::DanteServer;
using testsupport::HttpsStubServer;
using testsupport::TinyProxy;

namespace {

// Qt sends nothing for loopback hosts through an application proxy: the check server is
// reached by a name that only the proxies resolve (to 127.0.0.1).
const QString kCheckHost = QStringLiteral("netcheck.velmora.example");

// Reaches the checker's own steps, which the client never calls.
class ProxyUnderTest : public kuoxy::Proxy
{
public:
    using kuoxy::Proxy::Proxy;
    using kuoxy::Proxy::_setPACProxy;
};

// Answers from a table, and records what it was asked (from any thread).
class FakePacParser : public kuoxy::PacParserInterface
{
public:
    // Both setters accept any script without reading it; what findProxy returns depends on the
    // answer field alone.
    bool setPacString(const QByteArray &) override { return true; }
    bool setPacFile(const QByteArray &) override { return true; }
    std::optional<QByteArray> findProxy(const QByteArray &host, const QByteArray &url) override
    {
        // Guards the record and the answer against queries from several threads. The tests
        // themselves set the answer before the first query and read the record after the last one,
        // so they take no lock.
        std::lock_guard<std::mutex> lock(mutex);
        asked.append({host, url});
        return answer;
    }

    std::mutex mutex;
    // Given to every query alike. Left unset, it stands for a script without an answer, the case
    // pacQueries relies on.
    std::optional<QByteArray> answer;
    // Pairs of host and URL in the order of the calls, which pacQueries compares as a whole.
    QList<QPair<QByteArray, QByteArray>> asked;
};

// Gives one line of text with type number, host, port, user and password, so that a failed
// comparison shows every field. An HTTP proxy p1:8080 without credentials reads "3 p1:8080 /".
// User and password are filled in by one call, so a "%5" inside the user name is not taken for the
// password's place.
QString describe(const QNetworkProxy &proxy)
{
    return QStringLiteral("%1 %2:%3 %4/%5")
        .arg(proxy.type())
        .arg(proxy.hostName())
        .arg(proxy.port())
        .arg(proxy.user(), proxy.password());
}

// Keeps the order of the proxies, because Qt tries them in that order; an empty list gives an
// empty list.
QStringList describe(const QList<QNetworkProxy> &proxies)
{
    QStringList texts;
    for (const QNetworkProxy &proxy : proxies)
        texts << describe(proxy);
    return texts;
}

// Leaves the last field, the PAC address, empty.
Configuration config(Configuration::ProxyType type, const QString &ip, const QString &port,
                     const QString &user = QString(), const QString &password = QString())
{
    return Configuration(type, ip, port, user, password, QString());
}

} // namespace

class TestKuoxy : public QObject
{
    Q_OBJECT

    HttpsStubServer m_checkServer;
    TinyProxy m_httpProxy;          // Basic authentication: alice / s3cret
    DanteServer m_socksProxy;       // no authentication
    DanteServer m_socksProxyWithUser; // bob / pa55
    // Nothing takes up its pending connections, so a client can connect but waits in vain for a
    // reply.
    QTcpServer m_blackHole;         // accepts and never answers
    quint16 m_closedPort = 0;

    // Needs the check server running, since the port is known only after its start.
    QString checkUrl() const
    {
        return QStringLiteral("https://%1:%2/favicon.ico").arg(kCheckHost).arg(m_checkServer.port());
    }

    // One attempt of a fresh checker; the results it reported, waited for when they do
    // not come at once.
    QList<kuoxy::Proxy::Result> attempt(const Configuration &configuration, int checkTimeoutMs = testsupport::kEventTimeoutMs,
                                        bool *synchronous = nullptr)
    {
        // The checker dies when this method returns, but the application proxy it installed stays,
        // and callers inspect it afterwards.
        kuoxy::Proxy proxy(checkUrl(), QString());
        proxy.setCheckTimeout(checkTimeoutMs);
        // Must watch before setProxy is called: refused configurations and direct connections
        // report from inside that call.
        QSignalSpy spy(&proxy, &kuoxy::Proxy::proxyConfigured);
        proxy.setProxy(configuration);
        // No event loop has run since setProxy returned, so a signal counted here was emitted
        // within the call.
        if (synchronous)
            *synchronous = spy.size() == 1;
        // Waiting after a result has come would only run into the time limit. The extra 10 s let
        // the checker's own time-out report first: a 300 ms check is waited for up to 10300 ms.
        if (spy.isEmpty())
            spy.wait(checkTimeoutMs + 10000);
        // All reports are returned, not just the first, so that callers notice a second one.
        QList<kuoxy::Proxy::Result> results;
        for (const QList<QVariant> &arguments : qAsConst(spy))
            results << arguments.at(0).value<kuoxy::Proxy::Result>();
        return results;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The spy stores signal arguments as QVariant, which needs the type to be registered.
        qRegisterMetaType<kuoxy::Proxy::Result>();
        // The check server's certificate is the test CA's, for *.velmora.example.
        QSslConfiguration::setDefaultConfiguration(HttpsStubServer::trustingConfiguration());
        // The check is answered with 200, except for a HEAD request on /missing, which gets 404
        // for the row "HTTP, check answered 404".
        HttpsStubServer::Options options;
        options.status = 200;
        options.routes = {{"HEAD", "/missing", {{404}}}};
        // If a server does not start, initTestCase fails and QtTest runs none of the tests.
        QVERIFY(m_checkServer.start(options));
        m_httpProxy.setHostNames({kCheckHost});
        QVERIFY(m_httpProxy.start(QStringLiteral("alice"), QStringLiteral("s3cret")));
        QVERIFY(m_socksProxy.start({QString(), QString(), {kCheckHost}}));
        QVERIFY(m_socksProxyWithUser.start({QStringLiteral("bob"), QStringLiteral("pa55"), {kCheckHost}}));
        QVERIFY(m_blackHole.listen(QHostAddress::LocalHost));
        m_closedPort = testsupport::freeLocalPort();
    }

    void init()
    {
        // Runs before every data row too. It also replaces an application proxy factory left by a
        // test that ended early, and gives the refused rows a known proxy to compare with.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    void cleanup()
    {
        // The checkers' access managers go by deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void configuration()
    {
        const Configuration base(Configuration::HttpProxy, "h", "1", "u", "p", "pac");
        // Declared before the objects that get it as parent, so they are destroyed first and leave
        // it. In the other order the parent would delete objects that live on the stack.
        QObject parent;
        // The parent comes from the argument; base has none, and only its fields are copied.
        const Configuration copy(base, &parent);
        QVERIFY(copy == base);
        QCOMPARE(copy.parent(), &parent);
        QCOMPARE(Configuration().type(), Configuration::UnknownProxy);
        // Every field counts, in its exact letters.
        const QList<Configuration> others{
            Configuration(Configuration::Socks5, "h", "1", "u", "p", "pac"),
            Configuration(Configuration::HttpProxy, "H", "1", "u", "p", "pac"),
            Configuration(Configuration::HttpProxy, "h", "2", "u", "p", "pac"),
            Configuration(Configuration::HttpProxy, "h", "1", "U", "p", "pac"),
            Configuration(Configuration::HttpProxy, "h", "1", "u", "P", "pac"),
            Configuration(Configuration::HttpProxy, "h", "1", "u", "p", "PAC"),
        };
        // Each entry differs from base in exactly one of the six fields. The text fields differ
        // mostly in case, so a comparison that ignores case would fail.
        for (const Configuration &other : others)
            QVERIFY(other != base);
        Configuration assigned(&parent);
        // Assignment takes over the fields but not the place in the object tree: the source has no
        // parent, and the target keeps its own.
        assigned = others.at(0);
        QVERIFY(assigned == others.at(0));
        QCOMPARE(assigned.parent(), &parent);

        // The protocol follows from the type alone, so address and port can stay empty.
        QCOMPARE(config(Configuration::HttpProxy, "", "").proxyProtocol(), QStringLiteral("http"));
        QCOMPARE(config(Configuration::Socks5, "", "").proxyProtocol(), QStringLiteral("socks5"));
        QCOMPARE(config(Configuration::NoProxy, "", "").proxyProtocol(), QString());
        QCOMPARE(config(Configuration::UnknownProxy, "", "").proxyProtocol(), QString());
        // The same names from Qt's proxy types. Qt has two HTTP kinds, tunnelling and caching, and
        // both give "http".
        QCOMPARE(Configuration::_proxyProtocol(QNetworkProxy::Socks5Proxy), QStringLiteral("socks5"));
        QCOMPARE(Configuration::_proxyProtocol(QNetworkProxy::HttpProxy), QStringLiteral("http"));
        QCOMPARE(Configuration::_proxyProtocol(QNetworkProxy::HttpCachingProxy), QStringLiteral("http"));
        QCOMPARE(Configuration::_proxyProtocol(QNetworkProxy::FtpCachingProxy), QStringLiteral("ftp"));
        QCOMPARE(Configuration::_proxyProtocol(QNetworkProxy::NoProxy), QString());
    }

    // What each attempt reports, against real proxies.
    void results_data()
    {
        QTest::addColumn<Configuration::ProxyType>("type");
        // A name that results() turns into a port of 127.0.0.1.
        QTest::addColumn<QString>("proxy"); // "http", "socks", "socks-user", "black-hole", "closed"
        QTest::addColumn<QString>("port");  // empty: the proxy's own
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("path");
        QTest::addColumn<kuoxy::Proxy::Result>("result");
        // Whether the result is reported before setProxy returns. In these rows that holds for a
        // direct connection and for incomplete parameters, where no check is made over the
        // network.
        QTest::addColumn<bool>("synchronous");

        const auto ok = kuoxy::Proxy::Ok;
        const auto incomplete = kuoxy::Proxy::IncompleteParameters;
        const auto network = kuoxy::Proxy::NetworkError;
        const auto authentication = kuoxy::Proxy::ProxyAuthenticationRequired;
        QTest::newRow("no proxy") << Configuration::NoProxy << "" << "" << "" << "" << "" << ok << true;
        // Address, port and credentials are good here, so the type alone causes the refusal.
        QTest::newRow("unknown type") << Configuration::UnknownProxy << "http" << "" << "alice" << "s3cret" << ""
                                      << incomplete << true;
        QTest::newRow("HTTP, good credentials") << Configuration::HttpProxy << "http" << "" << "alice" << "s3cret"
                                                << "" << ok << false;
        // tinyproxy refuses wrong credentials with a 401 and closes the connection instead
        // of asking again: Qt takes that as a failed tunnel.
        QTest::newRow("HTTP, wrong credentials") << Configuration::HttpProxy << "http" << "" << "alice" << "wrong"
                                                 << "" << network << false;
        // Without credentials the challenge itself is reported, unlike the wrong credentials
        // above, which end as a network error.
        QTest::newRow("HTTP, no credentials") << Configuration::HttpProxy << "http" << "" << "" << "" << ""
                                              << authentication << false;
        QTest::newRow("SOCKS5, user without password") << Configuration::Socks5 << "socks-user" << "" << "bob"
                                                       << "" << "" << authentication << false;
        QTest::newRow("HTTP, check answered 404") << Configuration::HttpProxy << "http" << "" << "alice"
                                                  << "s3cret" << "/missing" << network << false;
        QTest::newRow("SOCKS5") << Configuration::Socks5 << "socks" << "" << "" << "" << "" << ok << false;
        QTest::newRow("SOCKS5, good credentials") << Configuration::Socks5 << "socks-user" << "" << "bob" << "pa55"
                                                  << "" << ok << false;
        // Over SOCKS5 wrong credentials do count as an authentication failure, unlike over HTTP.
        QTest::newRow("SOCKS5, wrong credentials") << Configuration::Socks5 << "socks-user" << "" << "bob"
                                                   << "wrong" << "" << authentication << false;
        QTest::newRow("SOCKS5, no credentials") << Configuration::Socks5 << "socks-user" << "" << "" << "" << ""
                                                << authentication << false;
        QTest::newRow("nothing listening") << Configuration::HttpProxy << "closed" << "" << "" << "" << ""
                                           << network << false;
        // "-" stands for an empty port field, because an empty column already means the proxy's
        // own port.
        QTest::newRow("empty port") << Configuration::HttpProxy << "http" << "-" << "" << "" << "" << incomplete
                                    << true;
        QTest::newRow("port not a number") << Configuration::HttpProxy << "http" << "abc" << "" << "" << ""
                                           << incomplete << true;
        // Zero fits in 16 bits but is no port to connect to, so it is refused before anything is
        // installed.
        QTest::newRow("port 0") << Configuration::Socks5 << "socks" << "0" << "" << "" << "" << incomplete << true;
        // Must be refused, not cut to 16 bits, which would give 70000 - 65536 = 4464.
        QTest::newRow("port past 65535") << Configuration::HttpProxy << "http" << "70000" << "" << "" << ""
                                         << incomplete << true;
        QTest::newRow("negative port") << Configuration::HttpProxy << "http" << "-1" << "" << "" << ""
                                       << incomplete << true;
    }

    void results()
    {
        QFETCH(Configuration::ProxyType, type);
        QFETCH(QString, proxy);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, path);
        QFETCH(kuoxy::Proxy::Result, result);
        QFETCH(bool, synchronous);
        const QMap<QString, quint16> ports{{"http", m_httpProxy.port()},
                                           {"socks", m_socksProxy.port()},
                                           {"socks-user", m_socksProxyWithUser.port()},
                                           {"black-hole", m_blackHole.serverPort()},
                                           {"closed", m_closedPort}};
        // Replaces the two placeholders: "" with "http" becomes the number of tinyproxy's port,
        // and "-" becomes "". Other texts, such as "abc" or "70000", go to the checker as they
        // are.
        if (port.isEmpty())
            port = QString::number(ports.value(proxy));
        else if (port == QLatin1String("-"))
            port.clear();
        if (!path.isEmpty()) {
            // Another check URL: a checker of its own.
            kuoxy::Proxy checker(QStringLiteral("https://%1:%2%3").arg(kCheckHost).arg(m_checkServer.port()).arg(path));
            checker.setCheckTimeout(testsupport::kEventTimeoutMs);
            QSignalSpy spy(&checker, &kuoxy::Proxy::proxyConfigured);
            checker.setProxy(config(type, QStringLiteral("127.0.0.1"), port, user, password));
            // Succeeds only for a signal that arrives during the wait, so a row with a path must
            // be one that reports later. The installed proxy is not compared for such a row.
            QVERIFY(spy.wait(testsupport::kEventTimeoutMs));
            QCOMPARE(spy.at(0).at(0).value<kuoxy::Proxy::Result>(), result);
            return;
        }
        // Taken before the attempt, to show below that a refused configuration leaves the
        // application proxy untouched.
        const QNetworkProxy before = QNetworkProxy::applicationProxy();
        bool reportedAtOnce = false;
        const QList<kuoxy::Proxy::Result> results =
            attempt(config(type, QStringLiteral("127.0.0.1"), port, user, password),
                    testsupport::kEventTimeoutMs, &reportedAtOnce);
        // Compares the whole list, so an attempt that reports twice fails as well.
        QCOMPARE(results, QList<kuoxy::Proxy::Result>{result});
        QCOMPARE(reportedAtOnce, synchronous);
        const QNetworkProxy installed = QNetworkProxy::applicationProxy();
        // Rows with an unusable port end here, which is why the conversion of the port further
        // down cannot fail.
        if (result == kuoxy::Proxy::IncompleteParameters) {
            QCOMPARE(describe(installed), describe(before));
        } else if (type == Configuration::NoProxy) {
            QCOMPARE(installed.type(), QNetworkProxy::NoProxy);
        } else {
            // Installed, also when the check failed.
            const auto qtType = type == Configuration::HttpProxy ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy;
            QCOMPARE(describe(installed),
                     describe(QNetworkProxy(qtType, QStringLiteral("127.0.0.1"), port.toUShort(), user, password)));
        }
    }

    // A proxy that takes the connection and never answers: the check is aborted after its
    // time-out.
    void blackHole()
    {
        const int timeoutMs = 300;
        QElapsedTimer clock;
        // Started before the attempt, so the time includes connecting. At least 300 * 95 / 100 =
        // 285 ms must pass, which tells a time-out from a connection refused at once, since both
        // are reported as NetworkError.
        clock.start();
        const QList<kuoxy::Proxy::Result> results =
            attempt(config(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                           QString::number(m_blackHole.serverPort())),
                    timeoutMs);
        QCOMPARE(results, QList<kuoxy::Proxy::Result>{kuoxy::Proxy::NetworkError});
        // A coarse timer may fire up to 5 % early.
        QVERIFY(clock.elapsed() >= timeoutMs * 95 / 100);
        // The attempt above sets its own limit, so the default is checked separately.
        QCOMPARE(kuoxy::Proxy::CHECK_TIMEOUT_MS, 5000);
    }

    // How the address field is read: the proxy installed for it (nothing for refused ones).
    void addresses_data()
    {
        QTest::addColumn<Configuration::ProxyType>("type");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("host"); // empty: refused
        QTest::newRow("bare address") << Configuration::HttpProxy << "10.0.0.5" << "10.0.0.5";
        QTest::newRow("bare name") << Configuration::Socks5 << "proxy.velmora.example" << "proxy.velmora.example";
        QTest::newRow("http scheme") << Configuration::HttpProxy << "http://proxy.velmora.example"
                                     << "proxy.velmora.example";
        // The port comes from the port field: 3128 is installed, not 8080.
        QTest::newRow("port in the address ignored") << Configuration::HttpProxy << "http://10.0.0.5:8080"
                                                     << "10.0.0.5";
        QTest::newRow("socks5 scheme") << Configuration::Socks5 << "socks5://10.0.0.6" << "10.0.0.6";
        // A scheme must fit the type: http for an HTTP proxy, socks5 for a SOCKS5 one. A mismatch
        // is refused instead of changing the type.
        QTest::newRow("https scheme for HTTP") << Configuration::HttpProxy << "https://10.0.0.5" << "";
        QTest::newRow("http scheme for SOCKS5") << Configuration::Socks5 << "http://10.0.0.5" << "";
        QTest::newRow("empty address") << Configuration::HttpProxy << "" << "";
        QTest::newRow("name and port without scheme") << Configuration::HttpProxy << "proxy.velmora.example:3128"
                                                      << "";
    }

    void addresses()
    {
        QFETCH(Configuration::ProxyType, type);
        QFETCH(QString, ip);
        QFETCH(QString, host);
        // Nothing answers at these addresses; only what is installed counts here.
        const QList<kuoxy::Proxy::Result> results = attempt(config(type, ip, QStringLiteral("3128")), 300);
        // For accepted addresses the value of the result is left open, because it depends on what
        // the network does with them.
        QCOMPARE(results.size(), 1);
        if (host.isEmpty()) {
            QCOMPARE(results.at(0), kuoxy::Proxy::IncompleteParameters);
            // NoProxy is what init() installed, so nothing was put in its place.
            QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
            return;
        }
        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), host);
        QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(3128));
    }

    // A direct connection forgets the credentials of an earlier attempt.
    void noProxyClearsCredentials()
    {
        // One checker makes both attempts, because a fresh one would have no earlier credentials
        // to forget.
        kuoxy::Proxy proxy(checkUrl());
        QSignalSpy spy(&proxy, &kuoxy::Proxy::proxyConfigured);
        proxy.setProxy(config(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                              QString::number(m_httpProxy.port()), QStringLiteral("alice"), QStringLiteral("s3cret")));
        // The first attempt has to finish before the next starts, so that the second entry of the
        // spy belongs to the direct connection.
        QVERIFY(spy.wait(testsupport::kEventTimeoutMs));
        proxy.setProxy(config(Configuration::NoProxy, QString(), QString()));
        // There is no wait before this: the second result is reported from within setProxy.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(1).at(0).value<kuoxy::Proxy::Result>(), kuoxy::Proxy::Ok);
        // A challenge now finds nothing to offer.
        QAuthenticator authenticator;
        // Called by name through the meta-object. The direct connection makes the slot run before
        // the call returns, so the authenticator can be read at once; the call returns false if no
        // slot has this name and signature.
        QVERIFY(QMetaObject::invokeMethod(&proxy, "onProxyAuthenticationRequired", Qt::DirectConnection,
                                          Q_ARG(QNetworkProxy, QNetworkProxy()),
                                          Q_ARG(QAuthenticator *, &authenticator)));
        QVERIFY(authenticator.user().isEmpty());
        QVERIFY(authenticator.password().isEmpty());
    }

    void pacAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("proxies");
        // Expected texts start with the number of the proxy type, as describe() writes it.
        const QString http = QString::number(QNetworkProxy::HttpProxy);
        const QString socks = QString::number(QNetworkProxy::Socks5Proxy);
        // DIRECT adds no entry, so two proxies remain, in the order of the answer.
        QTest::newRow("two proxies and DIRECT")
            << QByteArray("PROXY p1:8080; SOCKS s1:1080; DIRECT")
            << QStringList{http + " p1:8080 /", socks + " s1:1080 /"};
        // A missing port becomes 0; the entry is kept.
        QTest::newRow("no port") << QByteArray("PROXY p1") << QStringList{http + " p1:0 /"};
        // The second blank costs the address: host and port come out empty and 0, while the type
        // is still read.
        QTest::newRow("two blanks") << QByteArray("PROXY  p1:8080") << QStringList{http + " :0 /"};
        // Gives an empty list, unlike a parser without an answer, for which pacQueries expects one
        // NoProxy entry.
        QTest::newRow("DIRECT only") << QByteArray("DIRECT") << QStringList{};
        // A word other than PROXY or SOCKS here gives the type DefaultProxy, with host and port
        // still read.
        QTest::newRow("other word") << QByteArray("HTTPS h:443")
                                    << QStringList{QString::number(QNetworkProxy::DefaultProxy) + " h:443 /"};
        // The port is reduced to 16 bits: 70000 - 65536 = 4464.
        QTest::newRow("port past 65535") << QByteArray("PROXY p1:70000") << QStringList{http + " p1:4464 /"};
        QTest::newRow("port not a number") << QByteArray("PROXY p1:x") << QStringList{http + " p1:0 /"};
        // The empty pieces around the semicolons are passed over and add no proxy.
        QTest::newRow("empty entries") << QByteArray(";;PROXY p1:1;") << QStringList{http + " p1:1 /"};
    }

    void pacAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, proxies);
        auto parser = std::make_shared<FakePacParser>();
        parser->answer = answer;
        // The default URL plays no part here, because the query has a URL of its own.
        kuoxy::PACProxyFactory factory(parser, QStringLiteral("http://default.velmora.example/check"));
        QCOMPARE(describe(factory.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("https://a.example/x"))))),
                 proxies);
    }

    // What the script is asked: the connection's host and URL, or the default URL's for
    // connections without one of their own; no answer means a direct connection.
    void pacQueries()
    {
        auto parser = std::make_shared<FakePacParser>();
        kuoxy::PACProxyFactory factory(parser, QStringLiteral("http://default.velmora.example/check"));
        QCOMPARE(describe(factory.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("https://a.example/x?y=1"))))),
                 QStringList{QString::number(QNetworkProxy::NoProxy) + " :0 /"});
        // A query without any URL is asked about as the default URL.
        factory.queryProxy(QNetworkProxyQuery());
        // This and the next query are both built from host and port, without a scheme. This one is
        // replaced by the default URL; the other is asked about as "//other.velmora.example:443".
        factory.queryProxy(QNetworkProxyQuery(QStringLiteral("xmpp.velmora.example"), 5222));
        factory.queryProxy(QNetworkProxyQuery(QStringLiteral("other.velmora.example"), 443));
        const QList<QPair<QByteArray, QByteArray>> expected{
            {"a.example", "https://a.example/x?y=1"},
            {"default.velmora.example", "http://default.velmora.example/check"},
            {"default.velmora.example", "http://default.velmora.example/check"},
            {"other.velmora.example", "//other.velmora.example:443"},
        };
        // Compares the order too, and shows that each query reached the parser exactly once.
        QCOMPARE(parser->asked, expected);

        // Without a parser the list is empty; there is not even a NoProxy entry.
        kuoxy::PACProxyFactory withoutParser(nullptr, QString());
        QVERIFY(withoutParser.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("https://a.example/")))).isEmpty());
    }

    // The factory shares the parser: installed in Qt, it outlives the checker that made it.
    void pacFactoryOutlivesParserOwner()
    {
        auto parser = std::make_shared<FakePacParser>();
        parser->answer = QByteArray("PROXY p1:8080");
        // Observes the parser without keeping it alive, so the test can tell when the last owner
        // lets go.
        std::weak_ptr<FakePacParser> watched = parser;
        // Qt takes ownership of the factory and deletes it when another one is set.
        QNetworkProxyFactory::setApplicationProxyFactory(
            new kuoxy::PACProxyFactory(parser, QStringLiteral("http://default.velmora.example/")));
        // Gives up the test's own reference; from here on the factory alone keeps the parser.
        parser.reset();
        QVERIFY(!watched.expired());
        QCOMPARE(describe(QNetworkProxyFactory::proxyForQuery(
                     QNetworkProxyQuery(QUrl(QStringLiteral("http://a.velmora.example/"))))),
                 QStringList{QString::number(QNetworkProxy::HttpProxy) + " p1:8080 /"});
        // Deletes the factory and with it the last reference. Had anything else kept a copy, the
        // parser would still exist at the next line.
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        QVERIFY(watched.expired());
    }

    // The PAC branch, which the client never takes, always ends without a proxy: the
    // library's evaluator accepts no script.
    void pacBranch_data()
    {
        // Values that start with "/" are completed in pacBranch(), once the server's port is
        // known.
        QTest::addColumn<QString>("pac");
        QTest::addColumn<kuoxy::Proxy::Result>("result");
        QTest::newRow("empty") << "" << kuoxy::Proxy::InvalidPacFile;
        QTest::newRow("local file") << "file:///etc/proxy.pac" << kuoxy::Proxy::InvalidPacFile;
        QTest::newRow("drive letter") << "C:/proxy.pac" << kuoxy::Proxy::InvalidPacFile;
        // A failed download is told apart from a script that was fetched but refused.
        QTest::newRow("download fails (404)") << "/missing.pac" << kuoxy::Proxy::InvalidPacURL;
        QTest::newRow("downloaded") << "/proxy.pac" << kuoxy::Proxy::InvalidPacFile;
        QTest::newRow("downloaded, no scheme") << "//proxy.pac" << kuoxy::Proxy::InvalidPacFile;
    }

    void pacBranch()
    {
        QFETCH(QString, pac);
        QFETCH(kuoxy::Proxy::Result, result);
        // Plain HTTP, where every request gets 404 except a GET of /proxy.pac. Its script is a
        // valid one, so the refusal is not due to the script's text.
        HttpsStubServer::Options options;
        options.plainHttp = true;
        options.status = 404;
        options.routes = {{"GET", "/proxy.pac", {{200, "function FindProxyForURL(u, h) { return \"DIRECT\"; }"}}}};
        HttpsStubServer pacServer;
        QVERIFY(pacServer.start(options));
        // The test for two slashes has to come first, as such a value also starts with one.
        // "//proxy.pac" becomes address, port and path without a scheme; "/missing.pac" becomes a
        // full URL of the server.
        if (pac.startsWith(QLatin1String("//")))
            pac = QStringLiteral("127.0.0.1:%1/proxy.pac").arg(pacServer.port());
        else if (pac.startsWith(QLatin1Char('/')))
            pac = pacServer.url(pac);
        // Declared before the checker, so the directory outlasts it; it is removed at the end of
        // the row.
        QTemporaryDir copyDir;
        const QString copyPath = copyDir.filePath(QStringLiteral("copy.pac"));
        ProxyUnderTest proxy(checkUrl(), copyPath);
        QSignalSpy spy(&proxy, &kuoxy::Proxy::proxyConfigured);
        // Calls the PAC step directly, past setProxy.
        proxy._setPACProxy(pac);
        // Also accepts a signal emitted before the wait begins, which spy.wait() would miss; rows
        // without a download may report at once.
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, testsupport::kEventTimeoutMs);
        QCOMPARE(spy.at(0).at(0).value<kuoxy::Proxy::Result>(), result);
        // A script the evaluator refused is not copied.
        QVERIFY(!QFile::exists(copyPath));
    }

    // Connections without a URL of their own get the system's proxy for the default URL.
    void systemFactory()
    {
        // Qt takes the system proxy from the environment here, so the variables must be set before
        // the first query.
        qputenv("http_proxy", "http://system.velmora.example:3128");
        // Were the XMPP connection asked about as it is, it would go direct.
        qputenv("no_proxy", "xmpp.velmora.example,direct.velmora.example");
        kuoxy::SystemProxyFactory factory(QStringLiteral("http://netcheck.velmora.example/"));
        const QString proxied = QString::number(QNetworkProxy::HttpProxy) + " system.velmora.example:3128 /";
        // value(0) gives a default proxy for an empty list, so a missing answer fails the
        // comparison instead of reading past the end.
        QCOMPARE(describe(factory.queryProxy(QNetworkProxyQuery())).value(0), proxied);
        QCOMPARE(describe(factory.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("//xmpp.velmora.example:5222")))))
                     .value(0),
                 proxied);
        // A query with a full URL is asked about unchanged. The direct answer also proves that
        // no_proxy is in force, without which the check before would show nothing.
        QCOMPARE(factory.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("http://direct.velmora.example/"))))
                     .value(0)
                     .type(),
                 QNetworkProxy::NoProxy);
        // The environment belongs to the whole process, so the variables must not outlast this
        // test.
        qunsetenv("http_proxy");
        qunsetenv("no_proxy");
    }
};

// Runs on QCoreApplication: the network code and the spies need an event loop, but no display.
QTEST_GUILESS_MAIN(TestKuoxy)
#include "tst_kuoxy.moc"
