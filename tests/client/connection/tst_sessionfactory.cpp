// The session factory: each "deviceType" word gives its session class; anything else a
// plain session, with a warning.

#include "client/connection/SessionFactory.h"
#include "client/sessions/LobbySession.h"
#include "client/sessions/WebRTCSession.h"
#include "client/sessions/WhiteboardSession.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

using corvane::Session;
using corvane::client::SessionFactory;
using testsupport::MessageLog;

namespace {

// Tells the class by trying each dynamic_cast in turn. A null pointer fails every cast too and
// would come back as "plain", so classes() checks the session for null before it asks for the
// kind.
QString kindOf(const Session *session)
{
    if (dynamic_cast<const corvane::LobbySession *>(session))
        return QStringLiteral("lobby");
    if (dynamic_cast<const corvane::WebRTCSession *>(session))
        return QStringLiteral("webrtc");
    if (dynamic_cast<const corvane::WhiteboardSession *>(session))
        return QStringLiteral("whiteboard");
    return QStringLiteral("plain");
}

} // namespace

class TestSessionFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classes_data()
    {
        QTest::addColumn<QJsonValue>("deviceType");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("warned");
        QTest::newRow("desktop") << QJsonValue("desktop") << "webrtc" << false;
        QTest::newRow("webapp") << QJsonValue("webapp") << "webrtc" << false;
        QTest::newRow("mobile") << QJsonValue("mobile") << "webrtc" << false;
        // These words are known, so a plain session comes without a warning; the kind alone does
        // not show whether a word was recognised.
        QTest::newRow("airplay") << QJsonValue("airplay") << "plain" << false;
        QTest::newRow("miracast") << QJsonValue("miracast") << "plain" << false;
        QTest::newRow("googleCast") << QJsonValue("googleCast") << "plain" << false;
        QTest::newRow("whiteboard") << QJsonValue("whiteboard") << "whiteboard" << false;
        QTest::newRow("lobby") << QJsonValue("lobby") << "lobby" << false;
        // The match is case-sensitive: "Desktop" falls through to a plain session and warns, while
        // "desktop" gives a WebRTC one.
        QTest::newRow("Desktop") << QJsonValue("Desktop") << "plain" << true;
        // Undefined marks a node that has no "deviceType" key at all; classes() then skips the
        // insert.
        QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << "plain" << true;
        QTest::newRow("number") << QJsonValue(1) << "plain" << true;
    }

    void classes()
    {
        QFETCH(QJsonValue, deviceType);
        QFETCH(QString, kind);
        QFETCH(bool, warned);

        QJsonObject node{{"uid", "u1"}, {"name", "Ann"}, {"connection-status", 1}};
        if (!deviceType.isUndefined())
            node.insert("deviceType", deviceType);
        MessageLog log;
        log.start();
        std::unique_ptr<Session> session(SessionFactory::instance()->createSession(node));
        // The same node is used twice to show that the factory builds a new object per call. Each
        // unique_ptr deletes its own, so a shared one would be freed twice.
        std::unique_ptr<Session> again(SessionFactory::instance()->createSession(node));
        log.stop();
        QVERIFY(session);
        QCOMPARE(kindOf(session.get()), kind);
        QVERIFY(session != again);
        // A QObject parent would delete the session as well, so ownership must rest with the
        // caller alone.
        QVERIFY(!session->parent());
        QCOMPARE(session->uid(), QStringLiteral("u1"));
        const QString warning = QStringLiteral(
            "Session *corvane::client::SessionFactory::createSession(const QJsonObject &) Unknown session type.");
        // createSession() ran twice on the node, hence two identical warnings for an unknown word.
        QCOMPARE(log.warnings().count(warning), warned ? 2 : 0);
    }
};

QTEST_MAIN(TestSessionFactory)
#include "tst_sessionfactory.moc"
