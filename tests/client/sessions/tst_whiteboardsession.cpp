// The whiteboard session: this client's own (a new identity, Connected at once) and one
// listed by the meeting, and the node it describes itself with, built from its fields.

#include "client/sessions/WhiteboardSession.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

using corvane::Session;
using corvane::WhiteboardSession;

// Qt Test runs each private slot as a test of its own, and each one builds its own sessions, so no
// state passes between them.
class TestWhiteboardSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownWhiteboard();
    void listedWhiteboard();
    void nodeFollowsFields();
};

// Checks the default constructor: the identity and status it sets up, then the full node, which
// has to agree with the getters read before it.
void TestWhiteboardSession::ownWhiteboard()
{
    WhiteboardSession session;
    QVERIFY(QRegularExpression("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$")
                .match(session.uid())
                .hasMatch());
    // 32 hex digits, 4 hyphens and 2 braces make 38. The size also rules out a trailing newline,
    // which the pattern's $ would let through.
    QCOMPARE(session.uid().size(), 38);
    // A second session gets another uid, so the identity belongs to the object and not to the
    // process.
    QVERIFY(WhiteboardSession().uid() != session.uid());
    QCOMPARE(session.name(), QStringLiteral("Whiteboard"));
    QCOMPARE(session.type(), Session::SessionTypeWhiteboard);
    QCOMPARE(session.os(), Session::SessionOSLinux);
    QVERIFY(session.screenEnabled());
    QCOMPARE(session.size(), QGuiApplication::primaryScreen()->geometry().size());
    // Connected through the transition table: the stored node took the status, as the
    // one statusChanged did.
    QCOMPARE(session.status(), Session::SessionConnected);
    // The qualified call bypasses the whiteboard's own jsonNode() and reads the node kept by the
    // base class, where the status stands as the number 2.
    QCOMPARE(session.Session::jsonNode(), QJsonObject({{"connection-status", 2}}));

    const QJsonObject node = session.jsonNode();
    QCOMPARE(node.size(), 17);
    // mutedScreen is the inverse of screenEnabled(), so true above gives false here. The order of
    // the entries does not matter to the comparison, but an additional or missing key fails it.
    const QJsonObject expected{
        {"uid", session.uid()},
        {"name", "Whiteboard"},
        {"width", session.size().width()},
        {"height", session.size().height()},
        {"deviceType", "whiteboard"},
        {"deviceOS", "linux"},
        {"receiver", false},
        {"activeDisplay", false},
        {"velmoraVersion", ""},
        {"screenLabel", ""},
        {"cameraLabel", ""},
        {"audioLabel", ""},
        {"mutedScreen", false},
        {"mutedMic", true},
        {"touchback-control", false},
        {"viewingActiveDisplay", false},
        {"presentation", false},
    };
    QCOMPARE(node, expected);
}

void TestWhiteboardSession::listedWhiteboard()
{
    // The values differ from those of an own whiteboard, so a field that was not read from the
    // node shows up. Status 1 has to come out as SessionConnecting.
    const QJsonObject given{{"uid", "wb-1"},
                            {"name", "Board"},
                            {"deviceType", "whiteboard"},
                            {"deviceOS", "windows"},
                            {"connection-status", 1},
                            {"width", 1024},
                            {"height", 768},
                            {"velmoraVersion", "9.9"},
                            {"presentation", true},
                            {"teacher", 2}};
    WhiteboardSession session(given);
    QCOMPARE(session.uid(), QStringLiteral("wb-1"));
    QCOMPARE(session.name(), QStringLiteral("Board"));
    // os() reports the listed system, while the node checked below still says linux: the two are
    // independent.
    QCOMPARE(session.os(), Session::SessionOSWindows);
    QCOMPARE(session.status(), Session::SessionConnecting);
    QCOMPARE(session.size(), QSize(1024, 768));

    // The node is built anew: the given version and status are not repeated, and the
    // session's own words are used.
    const QJsonObject node = session.jsonNode();
    // Ten entries went in and the usual 17 come out: the set of keys does not depend on what was
    // given.
    QCOMPARE(node.size(), 17);
    QCOMPARE(node.value("presentation"), QJsonValue(true));
    QCOMPARE(node.value("velmoraVersion"), QJsonValue(""));
    QCOMPARE(node.value("deviceOS"), QJsonValue("linux"));
    // The first two were in the given node and must be dropped. The others were not given and must
    // not be added. The key doubles as the failure message.
    for (const char *absent : {"connection-status", "teacher", "position", "maximized", "reconnect-allow", "rotate",
                               "localConnection", "webSocket"})
        QVERIFY2(!node.contains(absent), absent);
}

void TestWhiteboardSession::nodeFollowsFields()
{
    WhiteboardSession session;
    // These setters turn each flag away from the value that ownWhiteboard() expects in a new
    // session's node, so a flag that is not carried over fails below.
    session.setIsAD(true);
    session.setViewAD(true);
    session.setSplitView(true);
    session.setScreenEnabled(false);
    session.setInputEnabled(true);
    session.setTouchbackControl(true);
    session.setSize(QSize(300, 200));
    const QJsonObject node = session.jsonNode();
    QCOMPARE(node.value("activeDisplay"), QJsonValue(true));
    QCOMPARE(node.value("viewingActiveDisplay"), QJsonValue(true));
    QCOMPARE(node.value("presentation"), QJsonValue(true));
    // The two muted entries are inverted: screen enabled false gives mutedScreen true, and input
    // enabled true gives mutedMic false.
    QCOMPARE(node.value("mutedScreen"), QJsonValue(true));
    QCOMPARE(node.value("mutedMic"), QJsonValue(false));
    QCOMPARE(node.value("touchback-control"), QJsonValue(true));
    QCOMPARE(node.value("width"), QJsonValue(300));
    QCOMPARE(node.value("height"), QJsonValue(200));
}

// ownWhiteboard() reads the primary screen, so this test needs a GUI application object and cannot
// use the guiless main.
QTEST_MAIN(TestWhiteboardSession)
#include "tst_whiteboardsession.moc"
