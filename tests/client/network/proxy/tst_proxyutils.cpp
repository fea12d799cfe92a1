/*
 * Applies proxy settings through ProxyUtils to proxies running on this machine and follows each
 * result into the places it must reach: the application proxy of Qt, the stored preferences, the
 * edited fields and the configuration used for WebRTC. The servers start once and serve all tests,
 * while init() clears the shared settings before each one. A test stores or edits values, lets
 * apply() run the check and the fallback, and compares six-item lists of the values. Since
 * ProxyUtils loads the preferences in its constructor, they have to be stored before makeUtils().
 */
#include "client/config/SettingsManager.h"
#include "client/network/NetworkAccessManager.h"
#include "client/network/proxy/ProxyUtils.h"
#include "radov/src/Proxy.h"
#include "tests/client/config/ConfigTestEnvironment.h"
#include "tests/support/DanteServer.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/MessageLog.h"
#include "tests/support/TinyProxy.h"

#include <QAuthenticator>
#include <QNetworkProxy>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using corvane::ProxyUtils;
using corvane::SettingsManager;
using testsupport::DanteServer;
using testsupport::HttpsStubServer;
using testsupport::TinyProxy;

namespace {

// Qt sends nothing for loopback hosts through an application proxy: the check server is
// reached by a name that only the proxies resolve (to 127.0.0.1).
const QString kCheckHost = QStringLiteral("netcheck.velmora.example");

// The six proxy preferences as the settings hold them.
QStringList storedPreferences()
{
    // The order of type, address, port, user, password and PAC is shared with storePreferences(),
    // fields() and edit(). The lists are compared and indexed by position, so a change of order
    // has to be made in all four, and in proxyFields() and kNothingStored.
    const SettingsManager *settings = SettingsManager::instance();
    return {QString::number(settings->proxyType()), settings->proxyIp(), settings->proxyPort(),
            settings->proxyUser(), settings->proxyPassword(), settings->proxyPAC()};
}

void storePreferences(const QStringList &values)
{
    SettingsManager *settings = SettingsManager::instance();
    settings->setProxyType(values.at(0).toInt());
    settings->setProxyIp(values.at(1));
    settings->setProxyPort(values.at(2));
    settings->setProxyUser(values.at(3));
    settings->setProxyPassword(values.at(4));
    settings->setProxyPAC(values.at(5));
}

// The edited fields.
QStringList fields(const ProxyUtils &utils)
{
    return {QString::number(utils.proxyType()), utils.proxyIp(), utils.proxyPort(),
            utils.proxyUser(), utils.proxyPassword(), utils.proxyPac()};
}

// Only the edited fields change here; nothing is checked or stored until applyProxySettings().
void edit(ProxyUtils &utils, const QStringList &values)
{
    utils.setProxyType(ProxyUtils::ProxyType(values.at(0).toInt()));
    utils.setProxyIp(values.at(1));
    utils.setProxyPort(values.at(2));
    utils.setProxyUser(values.at(3));
    utils.setProxyPassword(values.at(4));
    utils.setProxyPac(values.at(5));
}

QString describe(const QNetworkProxy &proxy)
{
    // As text, a mismatch shows both proxies in the QCOMPARE output, where two QNetworkProxy
    // objects would only be reported as different.
    return QStringLiteral("%1 %2:%3 %4/%5")
        .arg(proxy.type())
        .arg(proxy.hostName())
        .arg(proxy.port())
        .arg(proxy.user(), proxy.password());
}

// The PAC address comes last; the first five values are laid out as for QNetworkProxy, but the
// type numbers come from different enumerations, so the two texts are not comparable.
QString describe(const radov::ProxyConfig &config)
{
    return QStringLiteral("%1 %2:%3 %4/%5 %6")
        .arg(config.type())
        .arg(config.ip())
        .arg(config.port())
        .arg(config.username(), config.password(), config.autoConfigURL());
}

const QStringList kNothingStored{"0", "", "", "", "", ""};

} // namespace

class TestProxyUtils : public QObject
{
    Q_OBJECT

    configtest::PrivateMachine m_machine;
    HttpsStubServer m_checkServer;
    TinyProxy m_httpProxy;            // Basic authentication: alice / s3cret
    DanteServer m_socksProxy;         // no authentication
    DanteServer m_socksProxyWithUser; // bob / pa55
    QTcpServer m_blackHole;           // accepts and never answers
    testsupport::MessageLog m_log;

    QString checkUrl() const
    {
        return QStringLiteral("https://%1:%2/favicon.ico").arg(kCheckHost).arg(m_checkServer.port());
    }

    // A settings object as the system manager makes it; checks that must fail by their
    // time-out get a short one.
    std::unique_ptr<ProxyUtils> makeUtils(int checkTimeoutMs = kuoxy::Proxy::CHECK_TIMEOUT_MS)
    {
        auto utils = std::make_unique<ProxyUtils>(checkUrl());
        utils->findChild<kuoxy::Proxy *>()->setCheckTimeout(checkTimeoutMs);
        return utils;
    }

    // Makes a list in the order of storedPreferences(), with the proxy on loopback and the PAC
    // address empty.
    QStringList proxyFields(const QString &type, quint16 port, const QString &user = QString(),
                            const QString &password = QString()) const
    {
        return {type, QStringLiteral("127.0.0.1"), QString::number(port), user, password, QString()};
    }

    // Applies and waits for the one announced result, and after a failure for the
    // fallback to be in force.
    static ProxyUtils::ProxyResult apply(ProxyUtils &utils, bool *atOnce = nullptr)
    {
        // The first spy holds what the page hears, the second each result of the inner checker,
        // including those of fallbacks that the page is not told about.
        QSignalSpy announced(&utils, &ProxyUtils::proxyConfigured);
        QSignalSpy checked(utils.findChild<kuoxy::Proxy *>(), &kuoxy::Proxy::proxyConfigured);
        utils.applyProxySettings(true);
        // No event has been processed yet, so an entry here means the result came from within
        // applyProxySettings(); a result from the network cannot be there.
        if (atOnce)
            *atOnce = announced.size() == 1;
        // The spy is tested first because wait() waits for a further signal and would miss one
        // that has already come. The negative values -1, -2 and -3 match no expected result and
        // tell apart a missing result, a missing fallback and a wrong number of announcements.
        if (announced.isEmpty() && !announced.wait(15000))
            return ProxyUtils::ProxyResult(-1);
        const auto result = announced.at(0).at(0).value<ProxyUtils::ProxyResult>();
        if (result != ProxyUtils::Ok) {
            // Each failure re-applies what was valid before; the chain ends with a pass.
            // (A re-application at once is recorded before the failure that caused it.)
            const auto lastPassed = [&checked] {
                if (checked.size() < 2)
                    return false;
                // The whole list is searched, since a fallback to a direct connection may pass
                // inside the handling of the failure: the entries then read pass, failure, and
                // looking only at the last would wait in vain.
                for (const QList<QVariant> &arguments : checked) {
                    if (arguments.at(0).value<kuoxy::Proxy::Result>() == kuoxy::Proxy::Ok)
                        return true;
                }
                return false;
            };
            if (!QTest::qWaitFor(lastPassed, 15000))
                return ProxyUtils::ProxyResult(-2);
        }
        // Counted after the fallback has ended, so an announcement wrongly made for it would be
        // noticed.
        if (announced.size() != 1)
            return ProxyUtils::ProxyResult(-3);
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // QSignalSpy and the data columns carry the enum in a QVariant, and a spy can record only
        // registered types.
        qRegisterMetaType<ProxyUtils::ProxyResult>();
        QVERIFY(m_machine.setUp());
        QSslConfiguration::setDefaultConfiguration(HttpsStubServer::trustingConfiguration());
        QVERIFY(m_checkServer.start());
        m_httpProxy.setHostNames({kCheckHost});
        QVERIFY(m_httpProxy.start(QStringLiteral("alice"), QStringLiteral("s3cret")));
        QVERIFY(m_socksProxy.start({QString(), QString(), {kCheckHost}}));
        QVERIFY(m_socksProxyWithUser.start({QStringLiteral("bob"), QStringLiteral("pa55"), {kCheckHost}}));
        QVERIFY(m_blackHole.listen(QHostAddress::LocalHost));
    }

    void init()
    {
        storePreferences(kNothingStored);
        // The application proxy and the WebRTC configuration belong to the process, so what one
        // test put in force would otherwise remain for the next.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        radov::Proxy::instance()->setConfig(radov::ProxyConfig());
        m_log.start();
    }

    void cleanup()
    {
        m_log.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The stored settings are loaded and count as valid; nothing is applied.
    void loadedAtStart()
    {
        const QStringList stored = proxyFields("1", m_httpProxy.port(), "alice", "s3cret");
        storePreferences(stored);
        auto utils = makeUtils();
        QCOMPARE(fields(*utils), stored);
        QVERIFY(!utils->modifiedSettings());
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        QVERIFY(!utils->usingProxy());
        QCOMPARE(radov::Proxy::instance()->config().type(), radov::ProxyConfig::NONE);
        // Holds only because this test comes first: Qt Test runs the slots in order of
        // declaration, and later ones send checks to the same server.
        QCOMPARE(m_checkServer.requests().size(), 0);

        // An edit counts against the loaded settings; restoring takes it back, signalling
        // only what differs.
        QSignalSpy ipChanged(utils.get(), &ProxyUtils::proxyIpChanged);
        QSignalSpy portChanged(utils.get(), &ProxyUtils::proxyPortChanged);
        QSignalSpy modified(utils.get(), &ProxyUtils::modifiedSettingsChanged);
        utils->setProxyIp(QStringLiteral("10.0.0.9"));
        // The second identical call emits nothing: proxyIpChanged comes once for the edit and once
        // for the restore, 2 in all. modifiedSettingsChanged likewise goes to true and back to
        // false, 2 signals.
        utils->setProxyIp(QStringLiteral("10.0.0.9"));
        QVERIFY(utils->modifiedSettings());
        utils->restoreProxySettings();
        QCOMPARE(fields(*utils), stored);
        QCOMPARE(ipChanged.size(), 2);
        QCOMPARE(portChanged.size(), 0);
        QCOMPARE(modified.size(), 2);
        QVERIFY(!utils->modifiedSettings());
    }

    void derivedTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("no proxy") << 0 << "none" << "No Proxy";
        QTest::newRow("HTTP") << 1 << "manual" << "Setup proxy manually";
        QTest::newRow("SOCKS5") << 2 << "manual" << "Setup proxy manually";
        QTest::newRow("unknown") << 3 << "unknown" << "";
        // 7 is treated like 0, while 3 is a type of its own with an empty text.
        QTest::newRow("a number past the list") << 7 << "none" << "No Proxy";
    }

    void derivedTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, state);
        QFETCH(QString, typeText);
        storePreferences({QString::number(type), "", "", "", "", ""});
        auto utils = makeUtils();
        QCOMPARE(utils->proxyState(), state);
        QCOMPARE(utils->proxyTypeStr(), typeText);
        // Read by name through the meta-object, the way QML does, so a renamed property fails here
        // and not at run time.
        QCOMPARE(utils->property("proxyNoneStr").toString(), QStringLiteral("none"));
        QCOMPARE(utils->property("proxySystemStr").toString(), QStringLiteral("system"));
        QCOMPARE(utils->property("proxyPacStr").toString(), QStringLiteral("pac"));
        QCOMPARE(utils->property("proxyManualStr").toString(), QStringLiteral("manual"));
        QCOMPARE(utils->property("proxyUnknownStr").toString(), QStringLiteral("unknown"));
        // A number past the list is replaced while loading, yet this does not count as an edit.
        QVERIFY(!utils->modifiedSettings());
    }

    // Applying over fresh preferences: a configuration that passes is in force, stored and
    // handed to WebRTC; one that fails leaves everything as it was and says why.
    void apply_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("proxy"); // "http", "socks", "socks-user", "black-hole"
        QTest::addColumn<QString>("port");  // empty: the proxy's own
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<ProxyUtils::ProxyResult>("result");
        // Compared only on rows that end with Ok, hence -1 on the others.
        QTest::addColumn<int>("webrtcType");

        QTest::newRow("HTTP, good credentials") << "1" << "http" << "" << "alice" << "s3cret" << ProxyUtils::Ok
                                                << int(radov::ProxyConfig::HTTPS);
        QTest::newRow("SOCKS5") << "2" << "socks" << "" << "" << "" << ProxyUtils::Ok
                                << int(radov::ProxyConfig::SOCKS5);
        QTest::newRow("SOCKS5, good credentials") << "2" << "socks-user" << "" << "bob" << "pa55" << ProxyUtils::Ok
                                                  << int(radov::ProxyConfig::SOCKS5);
        // A dash stands for an empty port, because an empty text already means the proxy's own.
        QTest::newRow("empty port") << "1" << "http" << "-" << "" << "" << ProxyUtils::IncompleteParameters << -1;
        // 65535 is the largest port number, so this row is refused without any check being sent.
        QTest::newRow("port past 65535") << "1" << "http" << "70000" << "" << "" << ProxyUtils::IncompleteParameters
                                         << -1;
        QTest::newRow("unknown type") << "3" << "http" << "" << "" << "" << ProxyUtils::IncompleteParameters << -1;
        // Nothing stored to offer: the proxy's question is a request for credentials.
        QTest::newRow("HTTP, no credentials") << "1" << "http" << "" << "" << ""
                                              << ProxyUtils::ProxyAuthenticationRequired << -1;
        // Nothing is stored in this test, so even wrong credentials count as missing;
        // incorrectCredentials() has the other case.
        QTest::newRow("SOCKS5, wrong credentials") << "2" << "socks-user" << "" << "bob" << "wrong"
                                                   << ProxyUtils::ProxyAuthenticationRequired << -1;
        QTest::newRow("black hole") << "1" << "black-hole" << "" << "" << "" << ProxyUtils::NetworkError << -1;
    }

    void apply()
    {
        QFETCH(QString, type);
        QFETCH(QString, proxy);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(ProxyUtils::ProxyResult, result);
        QFETCH(int, webrtcType);
        const QMap<QString, quint16> ports{{"http", m_httpProxy.port()},
                                           {"socks", m_socksProxy.port()},
                                           {"socks-user", m_socksProxyWithUser.port()},
                                           {"black-hole", m_blackHole.serverPort()}};
        // Empty becomes the real port, a dash becomes empty, and anything else, such as 70000, is
        // used as it stands.
        if (port.isEmpty())
            port = QString::number(ports.value(proxy));
        else if (port == QLatin1String("-"))
            port.clear();
        const QStringList attempted{type, QStringLiteral("127.0.0.1"), port, user, password, QString()};

        // The silent proxy fails only by time-out; 300 ms keeps that row short, and the others
        // keep the normal limit so that a slow check is not taken for a failure.
        auto utils = makeUtils(proxy == QLatin1String("black-hole") ? 300 : kuoxy::Proxy::CHECK_TIMEOUT_MS);
        QSignalSpy announced(utils.get(), &ProxyUtils::proxyConfigured);
        edit(*utils, attempted);
        QVERIFY(utils->modifiedSettings());
        bool atOnce = false;
        QCOMPARE(apply(*utils, &atOnce), result);
        // Bad parameters are refused before any network traffic; each other result in the table
        // needs the event loop.
        QCOMPARE(atOnce, result == ProxyUtils::IncompleteParameters);
        QCOMPARE(announced.size(), 1);
        // Holds on both paths: a pass makes the edited values the valid ones, a failure brings the
        // fields back to the valid ones.
        QVERIFY(!utils->modifiedSettings());
        if (result == ProxyUtils::Ok) {
            QCOMPARE(storedPreferences(), attempted);
            QCOMPARE(fields(*utils), attempted);
            QCOMPARE(int(radov::Proxy::instance()->type()), webrtcType);
            QCOMPARE(radov::Proxy::instance()->port(), port.toInt());
            QCOMPARE(radov::Proxy::instance()->username(), user);
            QCOMPARE(radov::Proxy::instance()->password(), password);
            QVERIFY(utils->usingProxy());
        } else {
            // The previous configuration (a direct connection) returned without a word.
            QCOMPARE(storedPreferences(), kNothingStored);
            QCOMPARE(fields(*utils), kNothingStored);
            QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
            QCOMPARE(radov::Proxy::instance()->type(), radov::ProxyConfig::NONE);
            QVERIFY(!utils->usingProxy());
        }
        // The logged text is the full signature, so renaming the method or its namespace or
        // changing its parameter means changing this line too.
        QVERIFY(m_log.contains(QStringLiteral("void corvane::ProxyUtils::applyProxySettings(bool)")));
    }

    // Refused credentials are called incorrect when the stored settings hold credentials;
    // the stored proxy comes back.
    void incorrectCredentials()
    {
        const QStringList good = proxyFields("2", m_socksProxyWithUser.port(), "bob", "pa55");
        auto utils = makeUtils();
        edit(*utils, good);
        // This pass puts credentials into the preferences, and their presence is what turns the
        // next refusal from required into incorrect.
        QCOMPARE(apply(*utils), ProxyUtils::Ok);
        QCOMPARE(storedPreferences(), good);

        edit(*utils, proxyFields("2", m_socksProxyWithUser.port(), "bob", "wrong"));
        QCOMPARE(apply(*utils), ProxyUtils::ProxyAuthenticationIncorrect);
        QCOMPARE(fields(*utils), good);
        QCOMPARE(storedPreferences(), good);
        // The fallback went through its own check with the old password; apply() waited for that,
        // so the comparison sees the proxy that came back.
        QCOMPARE(describe(QNetworkProxy::applicationProxy()),
                 describe(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"),
                                        m_socksProxyWithUser.port(), QStringLiteral("bob"), QStringLiteral("pa55"))));
        QCOMPARE(radov::Proxy::instance()->password(), QStringLiteral("pa55"));
    }

    // A direct connection stores empty texts, while the last valid configuration keeps the
    // proxy's, so the page still shows a change.
    void noProxyAfterProxy()
    {
        const QStringList proxied = proxyFields("1", m_httpProxy.port(), "alice", "s3cret");
        auto utils = makeUtils();
        edit(*utils, proxied);
        QCOMPARE(apply(*utils), ProxyUtils::Ok);
        utils->setProxyType(ProxyUtils::NoProxy);
        QSignalSpy ipChanged(utils.get(), &ProxyUtils::proxyIpChanged);
        bool atOnce = false;
        QCOMPARE(apply(*utils, &atOnce), ProxyUtils::Ok);
        // A direct connection needs no check over the network, so its pass is announced within the
        // call.
        QVERIFY(atOnce);
        QCOMPARE(storedPreferences(), kNothingStored);
        QCOMPARE(fields(*utils), kNothingStored);
        QCOMPARE(ipChanged.size(), 1);
        QVERIFY(utils->modifiedSettings());
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        QCOMPARE(describe(radov::Proxy::instance()->config()), describe(radov::ProxyConfig()));
    }

    // A stored proxy that does not answer right now: the page hears of it and a direct
    // connection takes over for this run, but the stored settings stay for the next.
    void unreachableStoredProxy()
    {
        // A proxy of its own, since stopping the shared one would break the tests that follow.
        TinyProxy gone;
        gone.setHostNames({kCheckHost});
        QVERIFY(gone.start());
        const QStringList stored = proxyFields("1", gone.port());
        auto utils = makeUtils();
        edit(*utils, stored);
        QCOMPARE(apply(*utils), ProxyUtils::Ok);
        QCOMPARE(radov::Proxy::instance()->type(), radov::ProxyConfig::HTTPS);
        gone.stop();

        // The last valid configuration is the very proxy that has stopped, so falling back to it
        // cannot help and the direct connection is what remains.
        QCOMPARE(apply(*utils), ProxyUtils::NetworkError);
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
        QCOMPARE(utils->proxyType(), ProxyUtils::NoProxy);
        QCOMPARE(radov::Proxy::instance()->type(), radov::ProxyConfig::NONE);
        // Unlike in noProxyAfterProxy(), where the direct connection was chosen by an edit, a
        // fallback does not overwrite the preferences.
        QCOMPARE(storedPreferences(), stored);
        // The page can offer it again.
        utils->restoreProxySettings();
        QCOMPARE(fields(*utils), stored);
        // The restored fields name the stored proxy while the direct connection is the one in
        // force, so they count as a change.
        QVERIFY(utils->modifiedSettings());
    }

    // A proxy that does not answer, then within its check's time-out one that does: the
    // first check's late failure belongs to a replaced attempt and changes nothing, so the
    // good proxy stays in force, stored and handed to WebRTC, and the page hears only Ok.
    void replacedAttempt()
    {
        const QStringList silent = proxyFields("1", m_blackHole.serverPort());
        const QStringList good = proxyFields("2", m_socksProxy.port());
        // 3000 ms leaves the second proxy time to pass before the first check gives up.
        auto utils = makeUtils(3000);
        QSignalSpy announced(utils.get(), &ProxyUtils::proxyConfigured);
        QSignalSpy checked(utils->findChild<kuoxy::Proxy *>(), &kuoxy::Proxy::proxyConfigured);
        edit(*utils, silent);
        utils->applyProxySettings(true);
        edit(*utils, good);
        // Called without returning to the event loop, so the first check is still open when it is
        // replaced.
        utils->applyProxySettings(true);
        const auto silentCheckEnded = [&checked] {
            for (const QList<QVariant> &arguments : checked) {
                if (arguments.at(0).value<kuoxy::Proxy::Result>() == kuoxy::Proxy::NetworkError)
                    return true;
            }
            return false;
        };
        // Both ends are awaited: the pass of the good proxy and the failure of the silent one.
        // Stopping at the pass would miss any harm the late failure does.
        QTRY_VERIFY_WITH_TIMEOUT(silentCheckEnded() && checked.size() >= 2, 15000);
        // Delivers what the late failure may have queued before the results are counted.
        QCoreApplication::processEvents();

        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.at(0).at(0).value<ProxyUtils::ProxyResult>(), ProxyUtils::Ok);
        QCOMPARE(describe(QNetworkProxy::applicationProxy()),
                 describe(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), m_socksProxy.port())));
        QCOMPARE(radov::Proxy::instance()->type(), radov::ProxyConfig::SOCKS5);
        QCOMPARE(radov::Proxy::instance()->port(), int(m_socksProxy.port()));
        QCOMPARE(storedPreferences(), good);
        QCOMPARE(fields(*utils), good);
        QVERIFY(!utils->modifiedSettings());
    }

    // Credentials that a proxy refused before say nothing about the new proxy: the request
    // wrapper offers the stored ones again.
    void resetsRequestWrapper()
    {
        QObject owner;
        corvane::NetworkAccessManager *wrapper =
            corvane::NetworkAccessManagerFactory::instance()->getNetworkAccessManager(&owner);
        const QStringList proxied = proxyFields("1", m_httpProxy.port(), "alice", "s3cret");
        storePreferences(proxied);
        QAuthenticator offered;
        // The slot is called directly in place of a real refusal. The first call uses up the
        // stored credentials; the second means that they were refused and leaves the authenticator
        // empty.
        wrapper->onProxyAuthenticationRequired(QNetworkProxy(), &offered);
        QAuthenticator refused;
        wrapper->onProxyAuthenticationRequired(QNetworkProxy(), &refused);
        QVERIFY(refused.user().isEmpty());

        auto utils = makeUtils();
        // A successful apply is what makes the wrapper forget the refusal.
        QCOMPARE(apply(*utils), ProxyUtils::Ok);
        QAuthenticator again;
        wrapper->onProxyAuthenticationRequired(QNetworkProxy(), &again);
        QCOMPARE(again.user(), QStringLiteral("alice"));
        QCOMPARE(again.password(), QStringLiteral("s3cret"));
        corvane::NetworkAccessManagerFactory::instance()->deleteNetworkAccessManager(&owner);
    }

    // The system proxy queries are answered with empty texts, and a type with no counterpart in
    // WebRTC becomes NONE.
    void fixedAnswers()
    {
        auto utils = makeUtils();
        QCOMPARE(utils->defaultProxyType(), ProxyUtils::NoProxy);
        QVERIFY(utils->getProxyMethodConnman().isEmpty());
        QVERIFY(utils->getProxyUrlConnman().isEmpty());
        QVERIFY(utils->configuredProxyYumUrl().isEmpty());
        QCOMPARE(ProxyUtils::_rtcProxy(ProxyUtils::HttpProxy), radov::ProxyConfig::HTTPS);
        QCOMPARE(ProxyUtils::_rtcProxy(ProxyUtils::Socks5Proxy), radov::ProxyConfig::SOCKS5);
        QCOMPARE(ProxyUtils::_rtcProxy(ProxyUtils::UnknownProxy), radov::ProxyConfig::NONE);
        QCOMPARE(ProxyUtils::_rtcProxy(ProxyUtils::NoProxy), radov::ProxyConfig::NONE);
    }
};

QTEST_GUILESS_MAIN(TestProxyUtils)
#include "tst_proxyutils.moc"
