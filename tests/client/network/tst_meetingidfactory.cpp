#include "client/network/MeetingIDFactory.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

namespace {

using Flags = QNetworkInterface::InterfaceFlags;

// All three flags are needed for an interface to be considered. The rows below drop some of them,
// or add one that rules the interface out.
const Flags kUsable = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;

MeetingIDFactory::Interface iface(Flags flags, const QStringList &addresses)
{
    MeetingIDFactory::Interface entry{flags, {}};
    // Keeps the order of the addresses, which matters because generate() takes the first one that
    // qualifies.
    for (const QString &address : addresses)
        entry.addresses.append(QHostAddress(address));
    return entry;
}

} // namespace

// Lets the list type be a column of a data table, as addColumn and QFETCH pass their values
// through Qt's meta-type system.
Q_DECLARE_METATYPE(QList<MeetingIDFactory::Interface>)

class TestMeetingIdFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolve_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");
        // The leading zero is padding and must not switch the conversion to octal: 0167772161 is
        // 10*16777216 + 1.
        QTest::newRow("ten digits, leading zero") << "0167772161" << "10.0.0.1";
        QTest::newRow("loopback") << "2130706433" << "127.0.0.1";
        QTest::newRow("private network") << "3232235796" << "192.168.1.20";
        // This is 2^32 - 1, the highest number that four bytes can hold.
        QTest::newRow("largest") << "4294967295" << "255.255.255.255";
        QTest::newRow("one past the largest") << "4294967296" << "0.0.0.0";
        // With 23 digits this overflows 64 bits too, not just the 32 of an address.
        QTest::newRow("far too large") << "99999999999999999999999" << "0.0.0.0";
        // Ten digits are what generate() produces, but resolve() accepts fewer.
        QTest::newRow("short id") << "1" << "0.0.0.1";
        QTest::newRow("not a number") << "ABCDEFGHIJ" << "0.0.0.0";
        // The leading 12345 must not be used on its own: one wrong character spoils the whole id.
        QTest::newRow("digits then letters") << "12345abcde" << "0.0.0.0";
        QTest::newRow("negative") << "-1" << "0.0.0.0";
        QTest::newRow("hexadecimal") << "0x7f000001" << "0.0.0.0";
        QTest::newRow("empty") << "" << "0.0.0.0";
        // Only ASCII digits count: no blanks, no sign, no other digits.
        QTest::newRow("leading blank") << " 2130706433" << "0.0.0.0";
        // Nine digits and a blank make ten characters, as do the plus sign and nine digits in the
        // next row, so a check of the length alone would let both through.
        QTest::newRow("trailing blank") << "167772161 " << "0.0.0.0";
        QTest::newRow("plus sign, ten characters") << "+167772161" << "0.0.0.0";
        // These are digits by Unicode category, so QChar::isDigit() would accept them.
        QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12\uFF13") << "0.0.0.0";
    }

    void resolve()
    {
        QFETCH(QString, id);
        QFETCH(QString, address);
        QCOMPARE(MeetingIDFactory::resolve(id), address);
    }

    void reservedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("multicast, first") << "224.0.0.1" << true;
        QTest::newRow("multicast, last") << "239.255.255.255" << true;
        QTest::newRow("link-local") << "169.254.10.20" << true;
        QTest::newRow("this network, any") << "0.0.0.0" << true;
        QTest::newRow("this network, host") << "0.1.2.3" << true;
        QTest::newRow("reserved") << "240.0.0.1" << true;
        QTest::newRow("limited broadcast") << "255.255.255.255" << true;
        QTest::newRow("just below reserved") << "223.255.255.255" << false;
        QTest::newRow("private 10/8") << "10.0.0.1" << false;
        QTest::newRow("private 172.16/12") << "172.16.5.4" << false;
        QTest::newRow("private 192.168/16") << "192.168.1.20" << false;
        QTest::newRow("next to link-local") << "169.253.255.255" << false;
        QTest::newRow("public") << "73.150.2.210" << false;
        // Loopback does not count as reserved here, yet generate() turns it down too, as the "only
        // loopback, link-local and IPv6" row below shows.
        QTest::newRow("loopback") << "127.0.0.1" << false;
        // False even though fe80::1 is link-local: the test for reserved ranges concerns IPv4
        // alone.
        QTest::newRow("IPv6") << "fe80::1" << false;
        QTest::newRow("null") << "" << false;
    }

    void reservedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, reserved);
        QCOMPARE(isReservedAddress(QHostAddress(address)), reserved);
    }

    void generateChoosesAddress_data()
    {
        QTest::addColumn<QList<MeetingIDFactory::Interface>>("interfaces");
        // An empty id means that no address qualified.
        QTest::addColumn<QString>("id");
        const Flags down = QNetworkInterface::CanMulticast;
        QTest::newRow("ethernet, leading zero") << QList{iface(kUsable, {"10.0.0.1"})} << "0167772161";
        QTest::newRow("ethernet down, wifi after it")
            << QList{iface(down, {"192.168.1.20"}), iface(kUsable, {"192.168.1.30"})} << "3232235806";
        // The first interface has all the usable flags, but being point-to-point rules it out and
        // the search moves on.
        QTest::newRow("point-to-point VPN listed first")
            << QList{iface(kUsable | QNetworkInterface::IsPointToPoint, {"10.8.0.2"}), iface(kUsable, {"192.168.1.20"})}
            << "3232235796";
        QTest::newRow("loopback interface") << QList{iface(kUsable | QNetworkInterface::IsLoopBack, {"127.0.0.1"})}
                                            << "";
        QTest::newRow("up but not running")
            << QList{iface(QNetworkInterface::IsUp | QNetworkInterface::CanMulticast, {"10.0.0.1"})} << "";
        QTest::newRow("no multicast") << QList{iface(QNetworkInterface::IsUp | QNetworkInterface::IsRunning, {"10.0.0.1"})}
                                      << "";
        // Unsuitable addresses are passed over within one interface. The fourth is taken:
        // 172*16777216 + 16*65536 + 9 = 2886729737.
        QTest::newRow("IPv6 and link-local before the usable address")
            << QList{iface(kUsable, {"fe80::1", "169.254.3.4", "2001:db8::5", "172.16.0.9"})} << "2886729737";
        QTest::newRow("only loopback, link-local and IPv6")
            << QList{iface(kUsable, {"127.0.0.1", "169.254.3.4", "fe80::1"})} << "";
        QTest::newRow("first usable interface wins")
            << QList{iface(kUsable, {"10.1.1.1"}), iface(kUsable, {"10.2.2.2"})} << "0167837953";
        QTest::newRow("none") << QList<MeetingIDFactory::Interface>{} << "";
    }

    void generateChoosesAddress()
    {
        QFETCH(QList<MeetingIDFactory::Interface>, interfaces);
        QFETCH(QString, id);
        const QString generated = MeetingIDFactory::generate(interfaces);
        QCOMPARE(generated, id);
        if (!id.isEmpty()) {
            QCOMPARE(generated.size(), 10);
            // The id leads back to the address it was made from.
            const QHostAddress back(MeetingIDFactory::resolve(generated));
            bool found = false;
            for (const auto &entry : interfaces)
                found = found || entry.addresses.contains(back);
            QVERIFY(found);
        }
    }

    void generateLogsCandidates()
    {
        testsupport::MessageLog log;
        log.start();
        // The first address is logged as a candidate and passed over as link-local, the second is
        // logged and selected. The third must not appear in the log, since the search ends there.
        const QString id = MeetingIDFactory::generate(QList{iface(kUsable, {"169.254.3.4", "10.0.0.1", "10.0.0.2"})});
        log.stop();
        QCOMPARE(id, QStringLiteral("0167772161"));
        // The logged signature is that of generate() without arguments, although the call above
        // passes a list.
        const QString signature = QStringLiteral("static QString MeetingIDFactory::generate()");
        QCOMPARE(log.texts(QtDebugMsg),
                 QStringList({signature + " [Meeting factory] IP Address candidate to generate meeting: \"169.254.3.4\"",
                              signature + " [Meeting factory] IP Address candidate to generate meeting: \"10.0.0.1\"",
                              signature + " [Meeting factory] IP Address selected: \"10.0.0.1\""}));
    }

    // The machine's own interfaces: the tests run where only loopback is up, so there is
    // no usable address; anywhere else the id must lead back to one of this machine's.
    void generateOnThisMachine()
    {
        // The result depends on the machine, so an empty id is accepted, and any other must have
        // ten digits and resolve to a local address.
        const QString id = MeetingIDFactory::generate();
        if (id.isEmpty())
            return;
        QCOMPARE(id.size(), 10);
        QVERIFY(QNetworkInterface::allAddresses().contains(QHostAddress(MeetingIDFactory::resolve(id))));
    }

    void generateIsInvokable()
    {
        MeetingIDFactory factory;
        QString id;
        // Looks generate() up by name through the meta-object, so this fails if the function is no
        // longer invokable or no longer returns a QString.
        QVERIFY(QMetaObject::invokeMethod(&factory, "generate", Q_RETURN_ARG(QString, id)));
        QCOMPARE(id, MeetingIDFactory::generate());
    }
};

QTEST_GUILESS_MAIN(TestMeetingIdFactory)

#include "tst_meetingidfactory.moc"
