/*
 * Checks who hears an event sent through SingletonEvent, and in what order. Constructing a
 * Listener is enough to put it on the shared instance, and destroying it takes it off again. Each
 * delivery is appended to one global list, which the tests compare with the exact strings
 * expected.
 */
#include "radov/src/SingletonEvent.h"

#include <QtTest>

#include <memory>

using radov::SingletonEvent;

namespace {

// Each delivery as "name:type:data".
QStringList g_received;

class Listener : public SingletonEvent
{
public:
    explicit Listener(const QString &name)
        : m_name(name)
    {
    }

    void onEvent(EventType type, void *data) override
    {
        // The pointer is written as a decimal number and not dereferenced, so send(0x10) is
        // recorded by the listener "first" as "first:0:16".
        g_received << QStringLiteral("%1:%2:%3").arg(m_name).arg(int(type)).arg(quintptr(data));
    }

private:
    QString m_name;
};

void send(quintptr data = 0)
{
    SingletonEvent::getInstance()->sendEvent(SingletonEvent::RenderSurfaceAssigned, reinterpret_cast<void *>(data));
}

} // namespace

class TestSingletonEvent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The list is global and would otherwise carry deliveries over into the next test; Qt Test
        // runs init before each one.
        g_received.clear();
    }

    void noListeners()
    {
        send();
        QVERIFY(g_received.isEmpty());
    }

    void deliveryInCreationOrder()
    {
        Listener first(QStringLiteral("first"));
        Listener second(QStringLiteral("second"));
        send(0x10);
        QCOMPARE(g_received, (QStringList{"first:0:16", "second:0:16"}));
    }

    void destroyedListenersHearNothing()
    {
        auto first = std::make_unique<Listener>(QStringLiteral("first"));
        Listener second(QStringLiteral("second"));
        // Only the destructor unregisters here; an entry left behind would make send() call a
        // deleted object.
        first.reset();
        send();
        QCOMPARE(g_received, QStringList{"second:0:0"});
    }

    void idsAreNeverReused()
    {
        auto first = std::make_unique<Listener>(QStringLiteral("first"));
        auto second = std::make_unique<Listener>(QStringLiteral("second"));
        first.reset();
        // A reused id would put the newcomer before the second listener.
        Listener third(QStringLiteral("third"));
        send();
        QCOMPARE(g_received, (QStringList{"second:0:0", "third:0:0"}));
    }

    void removingOthersChangesNothing()
    {
        Listener listener(QStringLiteral("listener"));
        {
            // Neither is registered: removing or destroying them takes nobody's entry.
            SingletonEvent plain(true);
            SingletonEvent::getInstance()->removeEventListener(&plain);
            SingletonEvent::getInstance()->removeEventListener(SingletonEvent::getInstance());
        }
        send();
        QCOMPARE(g_received, QStringList{"listener:0:0"});

        g_received.clear();
        SingletonEvent::getInstance()->removeEventListener(&listener);
        send();
        QVERIFY(g_received.isEmpty());
    }

    void busOfItsOwn()
    {
        // A plain object is a bus of its own: it calls only what was added to it.
        SingletonEvent bus(true);
        Listener onBoth(QStringLiteral("global"));
        Listener local(QStringLiteral("local"));
        // Construction put this listener on the shared instance, so it is taken off there before
        // joining the other bus.
        SingletonEvent::getInstance()->removeEventListener(&local);
        bus.addEventListener(&local);
        bus.sendEvent(SingletonEvent::RenderSurfaceAssigned, nullptr);
        QCOMPARE(g_received, QStringList{"local:0:0"});
        // Declared after the bus, the listener is destroyed first, so its entry is removed while
        // both still exist.
        bus.removeEventListener(&local);
    }
};

QTEST_GUILESS_MAIN(TestSingletonEvent)
#include "tst_singletonevent.moc"
