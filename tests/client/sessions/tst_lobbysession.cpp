// The lobby session: connected from its construction whatever its node says, split view
// starting its call each time it is asked, and a large lobby holding no X connections.

#include "client/sessions/LobbySession.h"
#include "tests/support/SignalJournal.h"
#include "tests/support/x11/TestDisplay.h"

#include <QtTest>

#include <memory>
#include <vector>

using corvane::LobbySession;
using corvane::Session;
using testsupport::SignalJournal;

namespace {

// Counts the WebRTC session's init() that split view runs.
class CountingLobbySession : public LobbySession
{
public:
    using LobbySession::LobbySession;
    int inits = 0;
    void init() override
    {
        ++inits;
        LobbySession::init();
    }
};

const QJsonObject kNode{{"uid", "lobby-1"},
                        {"name", "Waiting"},
                        {"deviceType", "lobby"},
                        {"admin-receiver", "receiver-uid"},
                        {"connection-status", 0},
                        {"mutedScreen", false}};

} // namespace

class TestLobbySession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectedFromConstruction()
    {
        LobbySession session(kNode);
        QCOMPARE(session.status(), Session::SessionConnected);
        QCOMPARE(session.type(), Session::SessionTypeLobby);
        // Set directly: the node keeps what it said.
        QCOMPARE(session.jsonNode().value("connection-status"), QJsonValue(0));
        QVERIFY(!session.hasCall());
    }

    void splitViewEachTime()
    {
        CountingLobbySession session(kNode);
        QVERIFY(session.screenEnabled());
        SignalJournal journal(&session);
        session.setSplitView(true);
        session.setSplitView(true);
        QCOMPARE(session.inits, 2);
        QCOMPARE(journal.count("splitViewChanged"), 1);
        QVERIFY(!session.screenEnabled());
        QCOMPARE(session.jsonNode().value("presentation"), QJsonValue(true));
        // Not the caller: no call was placed, so leaving split view has none to end.
        QVERIFY(!session.hasCall());
        session.setSplitView(false);
        QCOMPARE(journal.count("splitViewChanged"), 2);
        QCOMPARE(session.inits, 2);
        QCOMPARE(session.status(), Session::SessionConnected);
    }

    // A lobby of a few hundred users: their sessions inject no input, so they open no
    // X connection (an X server takes only a few hundred clients).
    void manyUsersHoldNoXConnections()
    {
        const int before = testsupport::openSocketCount();
        std::vector<std::unique_ptr<LobbySession>> lobby;
        for (int i = 0; i < 300; ++i) {
            QJsonObject node = kNode;
            node.insert(QStringLiteral("uid"), QStringLiteral("lobby-%1").arg(i));
            lobby.push_back(std::make_unique<LobbySession>(node));
        }
        QVERIFY2(testsupport::openSocketCount() <= before + 1,
                 qPrintable(QStringLiteral("%1 sockets more").arg(testsupport::openSocketCount() - before)));
    }
};

QTEST_MAIN(TestLobbySession)
#include "tst_lobbysession.moc"
