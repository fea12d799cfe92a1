/*
 * Checks how ProxyConfig, a QObject used like a value, and the shared Proxy object report changes,
 * compare, copy and describe themselves. Most tests start from filled(), whose fields all differ
 * from the defaults, apply a change and compare the names SignalOrder recorded with an expected
 * list. Signals arrive within the setter call, so the list can be read as soon as the call
 * returns. Proxy::instance() outlives a single test, so cleanup() puts it back to a default
 * configuration.
 */
#include "radov/src/Proxy.h"
#include "radov/src/ProxyConfig.h"

#include <QtTest>

#include <functional>

#include "rtc_base/proxy_info.h"

using radov::Proxy;
using radov::ProxyConfig;

using Change = std::function<void(ProxyConfig &)>;
// Test tables store their cells by metatype, so these types must be declared ahead of the
// addColumn() and QFETCH() calls that use them.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ProxyConfig::ProxyType)

namespace {

// Names of the change signals of object, in the order they are emitted.
template<typename Object>
class SignalOrder
{
public:
    // The order of these calls has no effect on the result, as a name is added when its signal
    // fires. Object has to offer the seven signals without parameters.
    explicit SignalOrder(Object *object)
    {
        watch(object, &Object::typeChanged, "type");
        watch(object, &Object::ipChanged, "ip");
        watch(object, &Object::portChanged, "port");
        watch(object, &Object::usernameChanged, "username");
        watch(object, &Object::passwordChanged, "password");
        watch(object, &Object::autoConfigURLChanged, "autoConfigURL");
        watch(object, &Object::agentChanged, "agent");
    }

    QStringList names;

private:
    // The receiver m_context ties the connection to the recorder's lifetime. Proxy::instance()
    // lives on after its test, and without the context its next change would write into a
    // destroyed list.
    void watch(Object *object, void (Object::*changed)(), const char *name)
    {
        QObject::connect(object, changed, &m_context, [this, name] { names << QLatin1String(name); });
    }

    // Declared after names and so destroyed before it, which cuts the connections while the list
    // still exists.
    QObject m_context;
};

ProxyConfig filled()
{
    return ProxyConfig(ProxyConfig::HTTPS, QStringLiteral("proxy.example.org"), 3128, QStringLiteral("user"),
                       QStringLiteral("secret"), QStringLiteral("http://example.org/proxy.pac"),
                       QStringLiteral("agent/1"));
}

} // namespace

class TestProxyConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and table row, so currentProxy() can count on starting from
    // the default type NONE.
    void cleanup()
    {
        Proxy::instance()->setConfig(ProxyConfig());
    }

    void settersSignalChangedFields_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("signals");
        QTest::newRow("same type") << Change([](ProxyConfig &c) { c.setType(ProxyConfig::HTTPS); }) << QStringList{};
        QTest::newRow("type") << Change([](ProxyConfig &c) { c.setType(ProxyConfig::SOCKS5); }) << QStringList{"type"};
        QTest::newRow("same ip") << Change([](ProxyConfig &c) { c.setIp(QStringLiteral("proxy.example.org")); }) << QStringList{};
        // Host names ignore case in DNS, but the setter compares text exactly, so a capital P is a
        // change.
        QTest::newRow("ip, case counts") << Change([](ProxyConfig &c) { c.setIp(QStringLiteral("Proxy.example.org")); })
                                         << QStringList{"ip"};
        QTest::newRow("same port") << Change([](ProxyConfig &c) { c.setPort(3128); }) << QStringList{};
        QTest::newRow("port") << Change([](ProxyConfig &c) { c.setPort(8080); }) << QStringList{"port"};
        QTest::newRow("username") << Change([](ProxyConfig &c) { c.setUsername(QString()); }) << QStringList{"username"};
        QTest::newRow("password") << Change([](ProxyConfig &c) { c.setPassword(QStringLiteral("other")); })
                                  << QStringList{"password"};
        QTest::newRow("auto-configuration URL") << Change([](ProxyConfig &c) { c.setAutoConfigURL(QString()); })
                                                << QStringList{"autoConfigURL"};
        QTest::newRow("agent") << Change([](ProxyConfig &c) { c.setAgent(QStringLiteral("agent/2")); }) << QStringList{"agent"};
        QTest::newRow("assigning an equal configuration") << Change([](ProxyConfig &c) { c = filled(); }) << QStringList{};
        // The agent is set before the URL, yet the URL is expected first: assignment signals in
        // its own field order, not in the order in which other was edited.
        QTest::newRow("assigning one that differs in URL and agent") << Change([](ProxyConfig &c) {
            ProxyConfig other = filled();
            other.setAgent(QStringLiteral("agent/2"));
            other.setAutoConfigURL(QString());
            c = other;
        }) << QStringList{"autoConfigURL", "agent"};
        QTest::newRow("assigning the default") << Change([](ProxyConfig &c) { c = ProxyConfig(); })
                                               << QStringList{"type", "ip", "port", "username", "password",
                                                              "autoConfigURL", "agent"};
    }

    void settersSignalChangedFields()
    {
        QFETCH(Change, change);
        // A variable of this name needs Qt's signals keyword macro to be off here, which is also
        // why the class says Q_SLOTS.
        QFETCH(QStringList, signals);
        ProxyConfig config = filled();
        // Attached after filled() has set the fields, so the list holds nothing but what change
        // causes.
        SignalOrder<ProxyConfig> order(&config);
        change(config);
        QCOMPARE(order.names, signals);
        // The same change again finds nothing to do.
        order.names.clear();
        change(config);
        QCOMPARE(order.names, QStringList{});
    }

    void equality()
    {
        QVERIFY(filled() == filled());
        QVERIFY(!(filled() != filled()));
        ProxyConfig other = filled();
        // The password alone differs, which shows that it takes part in the comparison although
        // the log text masks it.
        other.setPassword(QStringLiteral("other"));
        QVERIFY(other != filled());
    }

    void copiesHaveNoParent()
    {
        QObject owner;
        // Lives on the heap because owner deletes its children. A copy that took over the parent
        // would be deleted by owner too, although it lives on the stack.
        auto *owned = new ProxyConfig(ProxyConfig::SOCKS5, QStringLiteral("10.0.0.1"), 1080, QString(), QString(),
                                      QString(), QString(), &owner);
        const ProxyConfig copy(*owned);
        QCOMPARE(copy.parent(), nullptr);
        QVERIFY(copy == *owned);
        const QVariant variant = QVariant::fromValue(*owned);
        QVERIFY(variant.value<ProxyConfig>() == *owned);
        // Assignment keeps the target's own parent.
        ProxyConfig target(&owner);
        // target is declared after owner, so it is destroyed first and leaves the list of children
        // before owner deletes what remains there.
        target = copy;
        QCOMPARE(target.parent(), &owner);
    }

    void webrtcProxyTypes_data()
    {
        QTest::addColumn<ProxyConfig::ProxyType>("type");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("webrtcName");
        QTest::newRow("NONE") << ProxyConfig::NONE << "NONE" << "none";
        QTest::newRow("HTTPS") << ProxyConfig::HTTPS << "HTTPS" << "https";
        QTest::newRow("SOCKS5") << ProxyConfig::SOCKS5 << "SOCKS5" << "socks5";
        // SYSTEM and PAC keep their own words in toString() but reach WebRTC as an HTTPS proxy.
        QTest::newRow("SYSTEM") << ProxyConfig::SYSTEM << "SYSTEM" << "https";
        QTest::newRow("PAC") << ProxyConfig::PAC << "PAC" << "https";
        QTest::newRow("UNKNOWN") << ProxyConfig::UNKNOWN << "UNKNOWN" << "unknown";
        // A value the enumeration does not name gets an empty word and counts as no proxy, unlike
        // UNKNOWN, which stays unknown.
        QTest::newRow("outside the enumeration") << ProxyConfig::ProxyType(9) << "" << "none";
    }

    void webrtcProxyTypes()
    {
        QFETCH(ProxyConfig::ProxyType, type);
        QFETCH(QString, word);
        QFETCH(QString, webrtcName);
        ProxyConfig config;
        config.setType(type);
        QCOMPARE(QString::fromLatin1(rtc::ProxyToString(rtc::ProxyType(config.webrtcProxyType()))), webrtcName);
        QCOMPARE(ProxyConfig::toString(type), word);
    }

    void logTextHidesThePassword()
    {
        // The prefix goes before each line after the leading line break. The mask has eight stars
        // for the six letters of the password, so it does not mirror the length.
        QCOMPARE(filled().toString(QStringLiteral("* ")),
                 QStringLiteral("\n"
                                "* ProxyConfig:\n"
                                "*   Type          : HTTPS\n"
                                "*   Ip            : proxy.example.org\n"
                                "*   Port          : 3128\n"
                                "*   Username      : user\n"
                                "*   Password      : ********\n"
                                "*   AutoConfigURL : http://example.org/proxy.pac\n"
                                "*   Agent         : agent/1\n"));
        // An unset password leaves the field blank, so the log still tells whether there is one.
        QVERIFY(ProxyConfig().toString(QString()).contains(QStringLiteral("  Password      : \n")));
    }

    void currentProxy()
    {
        Proxy *proxy = Proxy::instance();
        QCOMPARE(proxy->type(), ProxyConfig::NONE);
        SignalOrder<Proxy> order(proxy);

        proxy->setConfig(filled());
        // Going from the defaults to filled() changes the seven fields, one signal for each.
        QCOMPARE(order.names.size(), 7);
        QVERIFY(proxy->config() == filled());
        QCOMPARE(proxy->config().parent(), nullptr);

        order.names.clear();
        proxy->setConfig(filled());
        QCOMPARE(order.names, QStringList{});

        ProxyConfig changed = filled();
        changed.setAutoConfigURL(QStringLiteral("http://example.org/other.pac"));
        proxy->setConfig(changed);
        QCOMPARE(order.names, QStringList{"autoConfigURL"});
        QCOMPARE(proxy->autoConfigURL(), QStringLiteral("http://example.org/other.pac"));

        order.names.clear();
        // The first call goes from 3128 to 8080 and signals; the second finds 8080 already there
        // and stays silent.
        proxy->setPort(8080);
        proxy->setPort(8080);
        QCOMPARE(order.names, QStringList{"port"});
        QCOMPARE(proxy->config().port(), 8080);
    }
};

// No test opens a window, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestProxyConfig)
#include "tst_proxyconfig.moc"
