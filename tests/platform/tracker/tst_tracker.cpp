/*
 * Tracks one event twice through a real Tracker, Emitter and ClientSession over in-memory stores,
 * then compares each stored payload with text that ExpectedPayload builds separately. The data
 * function crosses event shapes, contexts and sessions with both encodings. Values that arise
 * while tracking, such as the new session's id, are read back from the stored text and fed into
 * the expectation, so that everything else must match exactly.
 */
#include "platform/tracker/ClientSession.h"
#include "platform/tracker/Emitter.h"
#include "platform/tracker/Event.h"
#include "platform/tracker/Protocol.h"
#include "platform/tracker/Tracker.h"
#include "platform/tracker/Utils.h"
#include "tests/platform/tracker/ExpectedPayload.h"
#include "tests/platform/tracker/MemoryStores.h"

#include <QtTest>

#include <cstdint>
#include <limits>
#include <list>
#include <string>
#include <vector>

using testsupport::Entities;
using testsupport::Entity;
using testsupport::TrackedParts;
using testsupport::awkwardText;

namespace {

// Serves as both session limits, so that the two events of a row fall into one session however
// slowly the test runs.
const std::uint64_t sessionsNeverEnd = std::numeric_limits<std::uint64_t>::max();

} // namespace

// Lets Qt's test table hold these types for addColumn and QFETCH; the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(Entity)
Q_DECLARE_METATYPE(Entities)

class TestTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedPayload_data()
    {
        QTest::addColumn<Entity>("event");
        QTest::addColumn<Entities>("contexts");
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("base64");

        const Entity action{"iglu:com.orvanta.common/action/jsonschema/1-0-0", {{"id", "join-meeting"}}};
        const Entity user{"iglu:com.orvanta.velmora/ctx-user/jsonschema/1-0-0", {{"id", "u-1"}}};
        const Entity meeting{"iglu:com.orvanta.velmora/ctx-meeting/jsonschema/1-0-0",
                             {{"id", "m-1"}, {"lobby", false}, {"kind", "room"}, {"moderator", true}}};
        // The same awkward text goes in as part of a schema, as a value, as a key and inside an
        // array, so escaping is tried in each of these places.
        const std::string text = awkwardText();
        const Entity escaped{"iglu:com.example/" + text + "/jsonschema/1-0-0",
                             {{"id", text}, {text, nlohmann::json::array({text, nullptr, true})}}};
        // Values at the edges of number printing: the largest unsigned one does not fit a signed
        // 64-bit integer, 5e-324 is the smallest positive double, -0.0 carries a sign, and 2.0 is
        // held as a floating-point number, not as the integer 2.
        const Entity numbers{"iglu:com.example/numbers/jsonschema/1-0-0",
                             {{"negative", -42},
                              {"largest", std::numeric_limits<std::uint64_t>::max()},
                              {"smallest", std::numeric_limits<std::int64_t>::min()},
                              {"tenth", 0.1},
                              {"huge", 1e300},
                              {"denormal", 5e-324},
                              {"negative zero", -0.0},
                              {"whole", 2.0},
                              {"false", false},
                              {"nested", {{"array", nlohmann::json::array()}, {"object", nlohmann::json::object()}}}}};
        const Entity empty{"iglu:com.example/empty/jsonschema/1-0-0", nlohmann::json::object()};
        const Entity null{"iglu:com.example/null/jsonschema/1-0-0", nullptr};

        // Seven rows for each encoding, fourteen in all; the suffix keeps their names apart.
        for (const bool encoded : {true, false}) {
            const char *how = encoded ? "base64" : "plain JSON";
            QTest::addRow("no contexts, no session, %s", how) << action << Entities{} << false << encoded;
            QTest::addRow("the session alone, %s", how) << action << Entities{} << true << encoded;
            QTest::addRow("contexts and the session, %s", how) << action << Entities{user, meeting} << true << encoded;
            QTest::addRow("contexts without a session, %s", how)
                << action << Entities{user, meeting} << false << encoded;
            QTest::addRow("texts to escape, %s", how) << escaped << Entities{escaped, user} << true << encoded;
            QTest::addRow("numbers and nesting, %s", how) << numbers << Entities{numbers} << true << encoded;
            QTest::addRow("empty and null data, %s", how) << empty << Entities{null, empty} << true << encoded;
        }
    }

    // The stored text of each event, byte for byte, against the same event written as one
    // JSON tree: collectors and the files of earlier runs rely on it. Two events, so that
    // the second counts on in the same session.
    void storedPayload()
    {
        QFETCH(Entity, event);
        QFETCH(Entities, contexts);
        QFETCH(bool, session);
        QFETCH(bool, base64);

        auto events = std::make_shared<testsupport::MemoryEventStore>();
        auto sessions = std::make_shared<testsupport::MemorySessionStore>();
        // The record an earlier run left: the session opened here follows it, so its index is 4 +
        // 1 = 5 and its previous id is "earlier".
        sessions->set_session(
            {{"userId", awkwardText()}, {"sessionId", "earlier"}, {"sessionIndex", std::uint64_t(4)}});
        tracker::TrackerConfiguration config("name space " + awkwardText(), "app \"id\"", "srv");
        config.set_use_base64_encoding(base64);
        auto emitter = std::make_shared<tracker::Emitter>(tracker::NetworkConfiguration("http://127.0.0.1:1"),
                                                          tracker::EmitterConfiguration(events));
        auto clientSession = std::make_shared<tracker::ClientSession>(sessions, sessionsNeverEnd, sessionsNeverEnd);
        // Without a session the tracker gets a null pointer, and the expected payload's session
        // stays null as well.
        tracker::Tracker tracker(config, emitter, session ? clientSession : nullptr);

        std::vector<tracker::SelfDescribingJson> given;
        for (const Entity &context : contexts)
            given.emplace_back(context.schema, context.data);
        tracker::SelfDescribingEvent toTrack(tracker::SelfDescribingJson(event.schema, event.data));
        toTrack.set_context(given);
        tracker.track(toTrack);
        tracker.track(toTrack);

        std::list<tracker::EventRow> rows;
        // Room for ten, so that a surplus row would show in the count instead of being cut off.
        events->get_event_rows_batch(&rows, 10);
        QCOMPARE(rows.size(), std::size_t(2));
        testsupport::ExpectedPayload expected{config.get_namespace(), config.get_app_id(), "srv", base64, event,
                                              contexts, nullptr};
        TrackedParts first;
        std::uint64_t index = 0;
        for (const tracker::EventRow &row : rows) {
            const std::string stored = tracker::Utils::serialize_payload(row.event);
            const TrackedParts tracked = TrackedParts::of(stored);
            // Both rows are checked against the first one's parts: the second must repeat its
            // session id while the event index goes from 1 to 2.
            if (++index == 1)
                first = tracked;
            // The user and the count come from the stored record; the session's id is new.
            if (session)
                expected.session =
                    testsupport::sessionData(awkwardText(), first.sessionId, 5, first, index, "earlier");
            // Byte arrays, so that a mismatch is printed with both texts.
            QCOMPARE(QByteArray::fromStdString(stored), QByteArray::fromStdString(expected.text(tracked)));
        }
    }
};

QTEST_GUILESS_MAIN(TestTracker)

#include "tst_tracker.moc"
