/*
 * Checks what MessengerInterface and ClientMessenger do by themselves in subclasses that override
 * little more than the pure methods. The stub messengers record the arguments they receive or
 * return fixed values. The test slots call them directly or by name through the meta-object, then
 * compare the recorded values and the results. Each slot builds its own messenger, so no state
 * passes from one slot to the next.
 */
#include "xmpp/common/ClientMessenger.h"
#include "xmpp/common/MessengerInterface.h"

#include <QtTest>

namespace {

// Overrides only what the interface leaves pure, and records the arguments it gets.
class MinimalMessenger : public MessengerInterface
{
    Q_OBJECT

public:
    QJsonObject params;
    // Starts as true, the opposite of the default expected for the omitted argument, so a later
    // false proves that initialize() ran and stored it.
    bool localConnection = true;

    bool initialize(const QJsonObject &p, bool local) override
    {
        params = p;
        localConnection = local;
        return true;
    }
    bool logout() override { return true; }
    bool send(const QJsonValue &) override { return true; }
};

// Records the argument of terminate(), which the base leaves to subclasses.
class TerminatingMessenger : public MinimalMessenger
{
    Q_OBJECT

public:
    // Starts with a text that no call passes, so comparing it with an empty string fails unless
    // terminate() really ran.
    QString terminated = QStringLiteral("not called");

    bool terminate(const QString &meetingID) override
    {
        terminated = meetingID;
        return true;
    }
};

class MinimalClientMessenger : public corvane::ClientMessenger
{
    Q_OBJECT

public:
    bool initialize(const QJsonObject &) override { return true; }
    bool logout() override { return true; }
    bool send(const QJsonValue &) override { return true; }
    bool requestReceiverJid(const QString &) override { return true; }
    bool joinLobby(const QString &, const QString &, const QString &) override { return true; }
    bool exitLobby(const QString &) override { return true; }
    void setChannel(const QString &) override {}
    QString socketPeerAddress() override { return QString(); }
    void setReconnectEnabled(bool) override {}
};

} // namespace

class TestMessengers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The local messenger invokes these by name, leaving out the trailing arguments.
    void invokedByNameWithDefaults()
    {
        TerminatingMessenger messenger;
        const QJsonObject params{{QStringLiteral("xmppNode"), QStringLiteral("alice")}};
        bool ok = false;
        // The lookup by name needs a one-argument form of initialize(), which moc provides as long
        // as the second parameter keeps its default in an invokable declaration. Removing that
        // default makes invokeMethod() return false at run time; nothing fails at compile time.
        QVERIFY(QMetaObject::invokeMethod(&messenger, "initialize", Q_RETURN_ARG(bool, ok), Q_ARG(QJsonObject, params)));
        QVERIFY(ok);
        QCOMPARE(messenger.params, params);
        QCOMPARE(messenger.localConnection, false);

        QVERIFY(QMetaObject::invokeMethod(&messenger, "terminate", Q_RETURN_ARG(bool, ok)));
        QVERIFY(ok);
        QCOMPARE(messenger.terminated, QString());
    }

    void defaultsOfTheInterface()
    {
        MinimalMessenger messenger;
        QVERIFY(!messenger.requestReceiverJid(QStringLiteral("4711000042")));
        QVERIFY(!messenger.terminate(QStringLiteral("4711000042")));
        const QString ip = messenger.getClientIP(QStringLiteral("uid-1"));
        QVERIFY(ip.isEmpty());
        // Starts as true so that the false checked below must come from the base's terminate(),
        // not from the initial value.
        bool ok = true;
        QVERIFY(QMetaObject::invokeMethod(&messenger, "terminate", Q_RETURN_ARG(bool, ok)));
        QVERIFY(!ok);
    }

    void setClientIdOnlyWarns()
    {
        MinimalClientMessenger messenger;
        QSignalSpy anySignal(&messenger, &corvane::ClientMessenger::received);
        const QRegularExpression warning(QStringLiteral("Unimplemented code\\.$"));
        // Has to come before the call it covers and absorbs one message, hence the second
        // registration below. The test also fails if the announced warning never arrives, so this
        // line checks that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, warning);
        messenger.setClientId(QStringLiteral("client-1"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        messenger.setClientId(QString());
        QVERIFY(anySignal.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMessengers)
#include "tst_messengers.moc"
