/*
 * Checks how a set of ICE servers grows from calls that set credentials and add STUN or TURN URLs.
 * The table test writes those calls as short text steps, which apply carries out in order, and
 * compares the text of the resulting entries. The other tests cover the UTF-8 form of the stored
 * strings and whether copies, assignment and a QVariant keep the whole set.
 */
#include "radov/src/IceServers.h"
#include "tests/radov/IceServersText.h"

#include <QtTest>

using icetest::describe;
using radov::IceServers;

namespace {

// Applies "operation:argument" steps; list arguments are separated by "|".
void apply(IceServers &set, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Only the first colon separates, since URLs contain colons themselves: stuns:stun:a:3478
        // gives the operation stuns and the argument stun:a:3478.
        const QString operation = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        // Skipping empty parts turns an empty argument into an empty list; without it the list
        // would hold one empty URL.
        const QList<QString> list = argument.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (operation == QLatin1String("user"))
            set.setUser(argument);
        else if (operation == QLatin1String("key"))
            set.setKey(argument);
        else if (operation == QLatin1String("stuns"))
            set.setStuns(list);
        else if (operation == QLatin1String("turns"))
            set.setTurns(list);
        else if (operation == QLatin1String("addStun"))
            set.addStun(argument);
        else if (operation == QLatin1String("addTurn"))
            set.addTurn(argument);
        else
            QFAIL(qPrintable(step));
    }
}

} // namespace

class TestIceServers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("new set") << QStringList{} << QStringList{};
        QTest::newRow("user and key alone add nothing") << QStringList{"user:u", "key:k"} << QStringList{};
        QTest::newRow("one entry for all STUN URLs, without credentials")
            << QStringList{"user:u", "key:k", "stuns:stun:a:3478|stun:b:3478|stun:c:3478"}
            << QStringList{"urls=stun:a:3478,stun:b:3478,stun:c:3478 user= password="};
        // Despite its name the setter adds an entry for each call and keeps the earlier ones.
        QTest::newRow("a second setStuns appends") << QStringList{"stuns:stun:a", "stuns:stun:b"}
                                                   << QStringList{"urls=stun:a user= password=",
                                                                  "urls=stun:b user= password="};
        QTest::newRow("TURN entry takes user and key")
            << QStringList{"user:u", "key:k", "stuns:stun:a", "turns:turn:b?transport=udp|turns:c:443"}
            << QStringList{"urls=stun:a user= password=", "urls=turn:b?transport=udp,turns:c:443 user=u password=k"};
        // User and key are copied into an entry when it is built. The entry for turn:b keeps u and
        // k, and the one added after the change gets v and w.
        QTest::newRow("later user and key leave built entries")
            << QStringList{"user:u", "key:k", "turns:turn:b", "user:v", "key:w", "addTurn:turn:c"}
            << QStringList{"urls=turn:b user=u password=k", "urls=turn:c user=v password=w"};
        QTest::newRow("TURN before user and key has no credentials")
            << QStringList{"turns:turn:b", "user:u", "key:k"} << QStringList{"urls=turn:b user= password="};
        // The entry exists but has no URLs, so the set does not count as empty.
        QTest::newRow("empty list still appends an entry") << QStringList{"stuns:"}
                                                          << QStringList{"urls= user= password="};
        QTest::newRow("single additions") << QStringList{"user:u", "key:k", "addStun:stun:a", "addTurn:turn:b"}
                                          << QStringList{"urls=stun:a user= password=",
                                                         "urls=turn:b user=u password=k"};
    }

    void entries()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, entries);
        IceServers set;
        apply(set, steps);
        QCOMPARE(describe(set), entries);
        // Emptiness follows the number of entries alone; a user and a key without any URL leave
        // the set empty.
        QCOMPARE(set.isEmpty(), entries.isEmpty());
    }

    void textsInUtf8()
    {
        IceServers set;
        set.setUser(QString::fromUtf8("Zoë"));
        set.setKey(QString::fromUtf8("ключ"));
        set.setTurns({QString::fromUtf8("turn:ünï.example")});
        QCOMPARE(set.servers().at(0).username, std::string("Zo\xc3\xab"));
        // Four Cyrillic letters become eight bytes. The expected values are spelled as bytes so
        // that they do not depend on the conversion being tested.
        QCOMPARE(set.servers().at(0).password, std::string("\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87"));
        QCOMPARE(set.servers().at(0).urls.at(0), std::string("turn:\xc3\xbcn\xc3\xaf.example"));
    }

    void copies()
    {
        IceServers set;
        apply(set, {"user:u", "key:k", "stuns:stun:a|stun:b", "turns:turn:c"});
        const IceServers copy(set);
        IceServers assigned;
        // Gives the target an entry of its own, which the assignment has to replace and not
        // extend.
        assigned.addStun(QStringLiteral("stun:old"));
        assigned = set;
        // The user and key are compared as well as the entries, because later TURN additions to a
        // copy depend on them.
        for (const IceServers &other : {copy, assigned}) {
            QCOMPARE(describe(other), describe(set));
            QCOMPARE(other.user(), QStringLiteral("u"));
            QCOMPARE(other.key(), QStringLiteral("k"));
        }
        // Travels in a QVariant (queued signals).
        const QVariant variant = QVariant::fromValue(set);
        QCOMPARE(describe(variant.value<IceServers>()), describe(set));
    }
};

QTEST_GUILESS_MAIN(TestIceServers)
#include "tst_iceservers.moc"
