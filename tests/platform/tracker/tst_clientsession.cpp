/*
 * Checks when ClientSession carries a session on and when it starts a new one, and that its
 * context is written in the expected JSON form. Event times are passed in as numbers, so time-outs
 * are tested without waiting, and a MemorySessionStore stands behind each session to show what is
 * kept between runs. A separate case encodes bytes with the tracker's base64 function and decodes
 * them with Qt's.
 */
#include "platform/tracker/ClientSession.h"
#include "platform/tracker/Protocol.h"
#include "platform/tracker/Utils.h"
#include "tests/platform/tracker/ExpectedPayload.h"
#include "tests/platform/tracker/MemoryStores.h"

#include <QtTest>

#include <limits>

using tracker::ClientSession;

namespace {

const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();

// Null gives an empty string, so the null previousSessionId of a first session compares equal to
// QString(). The key must exist, since operator[] on a const object doesn't add it.
QString text(const nlohmann::json &json, const char *key)
{
    return json[key].is_string() ? QString::fromStdString(json[key].get<std::string>()) : QString();
}

} // namespace

class TestClientSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionTimeOut_data()
    {
        QTest::addColumn<quint64>("timeout");
        QTest::addColumn<quint64>("gap");
        QTest::addColumn<bool>("sameSession");
        // The largest time-out must not wrap around to a moment in the past.
        QTest::newRow("largest time-out, long gap") << quint64(never) << quint64(1000000000) << true;
        QTest::newRow("largest time-out, no gap") << quint64(never) << quint64(0) << true;
        // The limit itself still belongs to the session: a gap of 60000 continues it and 60001
        // ends it.
        QTest::newRow("gap within the time-out") << quint64(60000) << quint64(60000) << true;
        QTest::newRow("gap past the time-out") << quint64(60000) << quint64(60001) << false;
    }

    void sessionTimeOut()
    {
        QFETCH(quint64, timeout);
        QFETCH(quint64, gap);
        QFETCH(bool, sameSession);
        auto store = std::make_shared<testsupport::MemorySessionStore>();
        // Both time-outs get the same value, so the result doesn't depend on whether the session
        // counts as in the background.
        ClientSession session(store, timeout, timeout);
        const std::uint64_t start = 1700000000000;
        const tracker::SelfDescribingJson firstContext = session.update_and_get_session_context("event-1", start);
        const tracker::SelfDescribingJson secondContext =
            session.update_and_get_session_context("event-2", start + gap);
        const nlohmann::json first = firstContext.get_data(), second = secondContext.get_data();
        // Written as the JSON writer writes the whole pair, in the same session or a new one.
        for (const tracker::SelfDescribingJson *context : {&firstContext, &secondContext})
            QCOMPARE(QByteArray::fromStdString(context->to_string()),
                     QByteArray::fromStdString(testsupport::written(
                         testsupport::selfDescribing(tracker::protocol::client_session_schema, context->get_data()))));

        QCOMPARE(text(first, "firstEventId"), QStringLiteral("event-1"));
        QCOMPARE(first["eventIndex"].get<int>(), 1);
        QCOMPARE(text(second, "sessionId") == text(first, "sessionId"), sameSession);
        QCOMPARE(second["eventIndex"].get<int>(), sameSession ? 2 : 1);
        QCOMPARE(second["sessionIndex"].get<int>(), sameSession ? 1 : 2);
        QCOMPARE(text(second, "previousSessionId"), sameSession ? QString() : text(first, "sessionId"));
        QCOMPARE(text(second, "userId"), text(first, "userId"));
        // The store is written when a session starts, not with each event: two events in one
        // session make one write, two sessions make two.
        QCOMPARE(store->writes, sameSession ? 1 : 2);
    }

    void backgroundTimeOut()
    {
        auto store = std::make_shared<testsupport::MemorySessionStore>();
        ClientSession session(store, never, 10);
        const std::string first = session.update_and_get_session_context("a", 1000).get_data()["sessionId"];
        session.set_is_background(true);
        // The gap is 1011 - 1000 = 11, just past the background time-out of 10. The foreground
        // time-out would never end the session, so a new id shows that the background one was
        // applied.
        const std::string second = session.update_and_get_session_context("b", 1011).get_data()["sessionId"];
        QVERIFY(first != second);
    }

    // A new run starts a new session of the same user, counted on from the stored one.
    void nextRunContinuesTheCount()
    {
        auto store = std::make_shared<testsupport::MemorySessionStore>();
        nlohmann::json earlier;
        {
            // This session object is gone before the next is made, so only the store links the two
            // runs.
            ClientSession session(store, never, never);
            earlier = session.update_and_get_session_context("a", 1000).get_data();
        }
        ClientSession session(store, never, never);
        const tracker::SelfDescribingJson context = session.update_and_get_session_context("b", 2000);
        const nlohmann::json later = context.get_data();
        QCOMPARE(QString::fromStdString(context.get_schema()), QString::fromLatin1(tracker::protocol::client_session_schema));
        QCOMPARE(text(later, "userId"), text(earlier, "userId"));
        QCOMPARE(text(later, "previousSessionId"), text(earlier, "sessionId"));
        // The time-outs can't have run out, so the step from 1 to 2 comes from the new run alone.
        QCOMPARE(later["sessionIndex"].get<int>(), 2);
        QCOMPARE(text(later, "storageMechanism"), QStringLiteral("SQLITE"));
        // Taken from this run's first event at 2000 ms after the epoch, not from the earlier run's
        // event at 1000.
        QCOMPARE(text(later, "firstEventTimestamp"), QStringLiteral("1970-01-01T00:00:02.000Z"));
    }

    // Other implementations decode what goes out as "ue_px" and "cx".
    void base64ReadsBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // One, two and three bytes cover the cases of padding: standard base64 would end them with
        // two, one and no '=' signs.
        QTest::newRow("one byte") << QByteArray("a");
        QTest::newRow("two bytes") << QByteArray("ab");
        QTest::newRow("three bytes") << QByteArray("abc");
        // The standard alphabet would give "+/+/Pz4=" for these five bytes; the URL-safe form
        // without padding is "-_-_Pz4".
        QTest::newRow("URL-unsafe in the standard alphabet") << QByteArray("\xfb\xff\xbf?>", 5);
        QTest::newRow("JSON") << QByteArray(R"({"data":{"id":"é"}})");
    }

    void base64ReadsBack()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray encoded = QByteArray::fromStdString(tracker::Utils::base64_encode(bytes.toStdString()));
        // Checked separately because fromBase64() by default skips characters outside its
        // alphabet, so a trailing '=' would go unnoticed in the comparison below.
        QVERIFY(!encoded.contains('=') && !encoded.contains('+') && !encoded.contains('/'));
        QCOMPARE(QByteArray::fromBase64(encoded, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
                 bytes);
    }
};

QTEST_GUILESS_MAIN(TestClientSession)

#include "tst_clientsession.moc"
