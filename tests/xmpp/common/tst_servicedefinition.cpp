/*
 * Checks how ServiceDefinition reads an address and a port from texts, how it behaves as a copied
 * value although it is a QObject, and how lists of it travel through a queued call by name. The
 * comparisons mostly go through describe(), which flattens a service into one line of text. The
 * queued call needs registerMetaTypes() first, because Qt has to copy the argument by its type
 * name until the event loop delivers it to Sink.
 */
#include "tests/support/Waits.h"
#include "xmpp/common/ServiceDefinition.h"

#include <QtTest>

using corvane::ServiceDefinition;

namespace {

// Takes service lists by name through the meta-object, as a queued signal would.
class Sink : public QObject
{
    Q_OBJECT

public:
    QList<ServiceDefinition> received;

public Q_SLOTS:
    // The parameter type is written with its namespace because invokeMethod() matches type names
    // as text; the Q_ARG in listsTravelByName() uses the same spelling.
    void take(const QList<corvane::ServiceDefinition> &services) { received = services; }
};

QString describe(const ServiceDefinition &service)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(service.name(), service.ip().toString())
        .arg(service.port())
        .arg(service.ip().isNull() ? QStringLiteral("null") : QStringLiteral("address"));
}

} // namespace

class TestServiceDefinition : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromTexts_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("service");
        QTest::newRow("complete") << QStringLiteral("192.168.1.20") << QStringLiteral("8443") << QStringLiteral("x|192.168.1.20|8443|address");
        QTest::newRow("empty texts") << QString() << QString() << QStringLiteral("x||0|null");
        QTest::newRow("highest port") << QStringLiteral("10.0.0.1") << QStringLiteral("65535") << QStringLiteral("x|10.0.0.1|65535|address");
        QTest::newRow("port above 65535") << QStringLiteral("10.0.0.1") << QStringLiteral("65536") << QStringLiteral("x|10.0.0.1|0|address");
        // Cutting -1 down to 16 bits would give 65535; the expected 0 shows that the text is
        // rejected instead.
        QTest::newRow("negative port") << QStringLiteral("10.0.0.1") << QStringLiteral("-1") << QStringLiteral("x|10.0.0.1|0|address");
        QTest::newRow("port not a number") << QStringLiteral("10.0.0.1") << QStringLiteral("abc") << QStringLiteral("x|10.0.0.1|0|address");
        // This is 2^32 + 1, so a conversion that dropped the high bits would yield port 1 and not
        // 0.
        QTest::newRow("port beyond 32 bits") << QStringLiteral("10.0.0.1") << QStringLiteral("4294967297") << QStringLiteral("x|10.0.0.1|0|address");
        QTest::newRow("IPv6") << QStringLiteral("fe80::1") << QStringLiteral("443") << QStringLiteral("x|fe80::1|443|address");
        // Address and port are read independently: the host name leaves the address null while
        // port 443 is still kept.
        QTest::newRow("host name is no address") << QStringLiteral("receiver.local") << QStringLiteral("443") << QStringLiteral("x||443|null");
        QTest::newRow("octet out of range") << QStringLiteral("192.168.1.300") << QStringLiteral("443") << QStringLiteral("x||443|null");
    }

    void fromTexts()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QTEST(describe(ServiceDefinition(QStringLiteral("x"), ip, port)), "service");
    }

    void copies()
    {
        const ServiceDefinition source(QStringLiteral("velmora-ws"), QHostAddress(QStringLiteral("192.168.1.20")), 8443);
        QList<ServiceDefinition> list;
        list.append(source);
        ServiceDefinition assigned;
        assigned = source;
        QCOMPARE(describe(list.first()), describe(source));
        QCOMPARE(describe(assigned), describe(source));
        QCOMPARE(describe(ServiceDefinition()), QStringLiteral("||0|null"));
    }

    // A copy must not become a child of the source's parent, or that parent would
    // delete it a second time.
    void copyOfParentedServiceIsOwnValue()
    {
        auto *owner = new QObject;
        auto *parented = new ServiceDefinition(QStringLiteral("a"), QHostAddress(QHostAddress::LocalHost), 1, owner);
        {
            // The copy lives in an inner block, so it is destroyed while the owner still exists.
            // Had it joined the owner, the child count below would be 2.
            ServiceDefinition copy(*parented);
            QCOMPARE(copy.parent(), nullptr);
            QCOMPARE(describe(copy), describe(*parented));
            QCOMPARE(owner->children().size(), 1);
        }
        ServiceDefinition target(QStringLiteral("b"), QString(), QString());
        target = *parented;
        QCOMPARE(target.parent(), nullptr);
        delete owner; // deletes parented once
    }

    void listsTravelByName()
    {
        ServiceDefinition::registerMetaTypes();
        Sink sink;
        const QList<ServiceDefinition> services{ServiceDefinition(QStringLiteral("a"), QStringLiteral("10.0.0.1"), QStringLiteral("1")),
                                                ServiceDefinition(QStringLiteral("b"), QStringLiteral("::1"), QStringLiteral("2"))};
        // A queued call only posts an event, so the result says that the call was accepted, not
        // that take() ran. The waiting comparison below runs the event loop that delivers it.
        QVERIFY(QMetaObject::invokeMethod(&sink, "take", Qt::QueuedConnection,
                                          Q_ARG(QList<corvane::ServiceDefinition>, services)));
        QTRY_COMPARE_WITH_TIMEOUT(sink.received.size(), 2, testsupport::kEventTimeoutMs);
        QCOMPARE(describe(sink.received.at(1)), QStringLiteral("b|::1|2|address"));
        QVERIFY(QVariant::fromValue(services).canConvert<QList<ServiceDefinition>>());
    }
};

QTEST_GUILESS_MAIN(TestServiceDefinition)
#include "tst_servicedefinition.moc"
