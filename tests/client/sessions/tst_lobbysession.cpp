// The lobby session: connected from its construction whatever its node says, and split
// view starting its call each time it is asked.

#include "client/sessions/LobbySession.h"
#include "tests/support/SignalJournal.h"

#include <QtTest>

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
};

QTEST_MAIN(TestLobbySession)
#include "tst_lobbysession.moc"
