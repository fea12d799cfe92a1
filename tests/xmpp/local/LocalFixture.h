#pragma once

#include "tests/support/MessageLog.h"
#include "tests/support/websocket/WebSocketReceiver.h"
#include "tests/xmpp/XmppTestFixture.h"
#include "xmpp/client/XMPPClient.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace fixture {

using corvane::LocalClientMessenger;
using XmppMessenger = XMPPClientMessenger;
using XmppErrorCode = XMPPMessenger::XMPPErrorCode;

// The least time a WebSocket attempt that gets no answer lasts: Qt lets a coarse timer
// fire up to 5 % early.
constexpr int kUnansweredAttemptMs = LocalClientMessenger::m_timeout * 95 / 100;

// The time limit of WebSocket attempts in these tests: longer than any handshake takes
// on a loaded machine, so that a receiver that answers always makes it. A test that
// wants an attempt ended by its limit sets the real one, or ends the attempt when a
// silent listener has taken it (expireAttemptsTo()).
constexpr int kAttemptTimeLimitMs = 60000;

// The local messenger with the XMPP messenger of the tests (trusting the test CA) and
// shorter waits where a test asks for them.
class TestMessenger : public LocalClientMessenger
{
public:
    using LocalClientMessenger::expireAttempt;
    using LocalClientMessenger::setAttemptTimeLimit;
    using LocalClientMessenger::setReconnectDelay;
    using LocalClientMessenger::setStableDelay;

    TestMessenger() { setAttemptTimeLimit(kAttemptTimeLimitMs); }

    // Every XMPP messenger made, in order (one per messenger at most).
    QList<XmppMessenger *> made;
    // Called at each step of an attempt's handshake, on the client's thread.
    std::function<void(const QString &)> onHandshakeStep;

    XmppMessenger *xmpp() const { return made.isEmpty() ? nullptr : made.first(); }

protected:
    void handshakeStep(const char *step) override
    {
        if (onHandshakeStep)
            onHandshakeStep(QString::fromLatin1(step));
    }

    XMPPClientMessenger *createXmppMessenger() override
    {
        auto *messenger = new XmppMessenger;
        messenger->xmppClient()->setCaCertificates(testsupport::ProsodyServer::caCertificates());
        made.append(messenger);
        return messenger;
    }
};

inline QString compact(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return QStringLiteral("<not an object>");
}

// Every signal of the messenger by name (with its arguments where it has any), in the
// order they came. A hook may act at each one, as a caller would.
class Recorder : public QObject
{
    Q_OBJECT

public:
    QStringList names;
    std::function<void(const QString &)> hook;

    explicit Recorder(corvane::ClientMessenger *messenger)
    {
        using corvane::ClientMessenger;
        const auto on = [this, messenger](auto signal, const QString &name) {
            connect(messenger, signal, this, [this, name] { add(name); });
        };
        connect(messenger, &ClientMessenger::received, this,
                [this](const QJsonValue &message) { add(QStringLiteral("received:") + compact(message)); });
        on(&ClientMessenger::connectedToWebSocket, QStringLiteral("connectedToWebSocket"));
        on(&ClientMessenger::disconnectedFromWebSocket, QStringLiteral("disconnectedFromWebSocket"));
        on(&ClientMessenger::reconnectingFromWebSocket, QStringLiteral("reconnectingFromWebSocket"));
        on(&ClientMessenger::connectedToXMPP, QStringLiteral("connectedToXMPP"));
        on(&ClientMessenger::disconnectedFromXMPP, QStringLiteral("disconnectedFromXMPP"));
        on(&ClientMessenger::reconnectingFromXMPP, QStringLiteral("reconnectingFromXMPP"));
        on(&ClientMessenger::connectToLocalMeetingError, QStringLiteral("connectToLocalMeetingError"));
        on(&ClientMessenger::requestReceiverJIDError, QStringLiteral("requestReceiverJIDError"));
        on(&ClientMessenger::joinLobbyError, QStringLiteral("joinLobbyError"));
        on(&ClientMessenger::exitLobbyError, QStringLiteral("exitLobbyError"));
        on(&ClientMessenger::loginFail, QStringLiteral("loginFail"));
        connect(messenger, &ClientMessenger::receiverJidReceived, this,
                [this](const QString &id, const QString &uuid, const QString &branding, const QString &jid, int status,
                       int lobbySize, const QString &clientJid) {
                    add(QStringLiteral("receiverJidReceived(%1,%2,%3,%4,%5,%6,%7)")
                            .arg(id, uuid, branding, jid)
                            .arg(status)
                            .arg(lobbySize)
                            .arg(clientJid));
                });
        connect(messenger, &ClientMessenger::lobbyJoinedReceived, this,
                [this](const QString &id) { add(QStringLiteral("lobbyJoinedReceived(%1)").arg(id)); });
        connect(messenger, &ClientMessenger::lobbyExitedReceived, this,
                [this](const QString &id) { add(QStringLiteral("lobbyExitedReceived(%1)").arg(id)); });
        connect(messenger, &ClientMessenger::droppedFromLobbyReceived, this,
                [this](const QString &id, const QString &method) {
                    add(QStringLiteral("droppedFromLobbyReceived(%1,%2)").arg(id, method));
                });
        connect(messenger, &ClientMessenger::meetingErrorReceived, this,
                [this](int code, const QString &type, const QString &text) {
                    add(QStringLiteral("meetingErrorReceived(%1,%2,%3)").arg(code).arg(type, text));
                });
        connect(messenger, &ClientMessenger::receiverCertificateRefused, this,
                [this](const QString &address) { add(QStringLiteral("receiverCertificateRefused(%1)").arg(address)); });
    }

    // Waits until name (a whole entry, or the start of one when it ends in "*") has come.
    bool waitFor(const QString &name, int timeoutMs = testsupport::kEventTimeoutMs)
    {
        return waitUntil(this, &Recorder::recorded, [&] { return has(name); }, timeoutMs);
    }

    bool has(const QString &name) const
    {
        if (!name.endsWith(QLatin1Char('*')))
            return names.contains(name);
        for (const QString &entry : names) {
            if (entry.startsWith(name.chopped(1)))
                return true;
        }
        return false;
    }

Q_SIGNALS:
    void recorded();

private:
    void add(const QString &name)
    {
        names.append(name);
        if (hook)
            hook(name);
        Q_EMIT recorded();
    }
};

// A local messenger with the given feature flag, and what it emits.
struct Rig
{
    explicit Rig(bool reconnectionFlag = false)
        : flags(reconnectionFlag)
    {
    }

    FlagFolder flags;
    TestMessenger messenger;
    Recorder recorder{&messenger};

    XmppMessenger *xmpp() const { return messenger.xmpp(); }
    bool xmppConnected() const { return xmpp() && xmpp()->xmppClient()->isConnected(); }
};

// Every attempt that listener takes ends at once, as by its time limit.
inline void expireAttemptsTo(testsupport::SilentListener &listener, TestMessenger &messenger)
{
    QObject::connect(&listener, &testsupport::SilentListener::connectionAccepted, &messenger,
                     [&messenger] { messenger.expireAttempt(); });
}

// How many WebSocket attempts log shows ended by their time limit.
inline int expiredAttempts(const testsupport::MessageLog &log)
{
    return log.texts(QtDebugMsg).filter(QStringLiteral("WebSocket timeout reached")).size();
}

// Whether log recorded a message of type that contains text.
inline bool logged(const testsupport::MessageLog &log, QtMsgType type, const QString &text)
{
    return !log.texts(type).filter(text).isEmpty();
}

// Forgets every pinned receiver certificate.
inline void clearPins()
{
    QSettings().remove(LocalClientMessenger::RECEIVER_CERTIFICATES_GROUP);
}

inline QString pinnedAt(const QString &address)
{
    return QSettings().value(LocalClientMessenger::RECEIVER_CERTIFICATES_GROUP + QLatin1Char('/') + address).toString();
}

inline void pin(const QString &address, const QString &fingerprint)
{
    QSettings().setValue(LocalClientMessenger::RECEIVER_CERTIFICATES_GROUP + QLatin1Char('/') + address, fingerprint);
}

// Runs the tests with fresh configuration and data folders.
template<typename Test>
int runTests(int argc, char *argv[], const char *application)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    QCoreApplication::setApplicationName(QString::fromLatin1(application));
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fixture
