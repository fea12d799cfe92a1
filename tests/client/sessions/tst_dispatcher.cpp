// The dispatcher every signalling object derives from: each message the messenger
// receives runs the handler of its subject, in every dispatcher that registered it.

#include "client/sessions/SignalingInterface.h"
#include "tests/support/MessageLog.h"
#include "tests/support/messenger/RecordingMessenger.h"

#include <QJsonArray>
#include <QtTest>

using corvane::SignalingInterface;
using testsupport::RecordingMessenger;

namespace {

// A dispatcher on the process's messenger that writes "<name>:<handler>:<subject>" into
// a shared journal, with the subjects and handlers a test gives it, registered in order.
class Probe : public SignalingInterface
{
public:
    // The test's table names a handler by this tag because first() and second() are private and
    // their addresses cannot be taken outside the class.
    enum Which { First, Second };

    // The journal is borrowed, not owned, and has to outlive the probe; the tests declare it
    // first, so it is destroyed last.
    Probe(const QString &name, QStringList *journal, const QList<QPair<QString, Which>> &table)
        : m_name(name)
        , m_journal(journal)
        , m_table(table)
    {
        // Probes connect as they are built, so the order of construction is the order of the
        // connections. With this as the receiver, Qt drops the connection when the probe is
        // destroyed.
        connect(corvane::ClientMessenger::instance(), &corvane::ClientMessenger::received, this,
                &Probe::onReceived);
        // Called here and not left to the base constructor, during which this override could not
        // be reached and m_table would not exist yet.
        loadMessageHandlers();
    }

    // Refuses whatever it is given, so a probe puts nothing into the messenger's sent values this
    // way.
    bool send(const QJsonObject &) override { return false; }

    void loadMessageHandlers() override
    {
        // Inserted in table order, so for a subject listed twice the later handler stays. The
        // casts give both branches of the choice one type, the one the handler table stores.
        for (const auto &entry : m_table)
            m_handlers.insert(entry.first, entry.second == First ? static_cast<Handler>(&Probe::first)
                                                                 : static_cast<Handler>(&Probe::second));
    }

    // Keeps the messages whole, so a test can check that the handler got all fields and not just
    // the subject.
    QList<QJsonObject> messages;

private:
    void first(const QJsonObject &message) { note(QStringLiteral("first"), message); }
    void second(const QJsonObject &message) { note(QStringLiteral("second"), message); }

    // Both handlers end here. An entry reads "A:first:mute-mic", so a wrong probe, a wrong handler
    // or a wrong order shows up in one comparison of lists.
    void note(const QString &handler, const QJsonObject &message)
    {
        messages.append(message);
        m_journal->append(m_name + QLatin1Char(':') + handler + QLatin1Char(':')
                          + message.value(QStringLiteral("subject")).toString());
    }

    QString m_name;
    // Shared by the probes of a test, which is what makes the order between them visible.
    QStringList *m_journal;
    QList<QPair<QString, Which>> m_table;
};

} // namespace

class TestDispatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The messenger is one object for the whole process. Qt Test calls this before each test
    // function and each data row, so no row sees what an earlier one left.
    void init() { RecordingMessenger::instance()->reset(); }

    void dispatch_data()
    {
        QTest::addColumn<QJsonValue>("message");
        QTest::addColumn<QStringList>("journal");

        // Takes a QJsonValue, so the subject can also be a number or null. The uid gives the
        // message a second field that has to arrive unchanged.
        const auto object = [](const QJsonValue &subject) {
            return QJsonValue(QJsonObject{{QStringLiteral("subject"), subject}, {QStringLiteral("uid"), "u1"}});
        };
        QTest::newRow("registered subject") << object("mute-mic") << QStringList{"A:first:mute-mic"};
        QTest::newRow("other registered subject") << object("negotiating") << QStringList{"A:second:negotiating"};
        // Subjects match exactly: neither letter case nor, in the next row, a blank at the end is
        // smoothed over.
        QTest::newRow("letter case differs") << object("Mute-Mic") << QStringList();
        QTest::newRow("trailing blank") << object("mute-mic ") << QStringList();
        QTest::newRow("unregistered subject") << object("mute-screen") << QStringList();
        QTest::newRow("subject not a string") << object(7) << QStringList();
        QTest::newRow("subject null") << object(QJsonValue::Null) << QStringList();
        QTest::newRow("no subject") << QJsonValue(QJsonObject{{QStringLiteral("uid"), "u1"}}) << QStringList();
        QTest::newRow("empty object") << QJsonValue(QJsonObject()) << QStringList();
        // The object inside has a registered subject, but an array is not searched for messages.
        QTest::newRow("array") << QJsonValue(QJsonArray{QJsonObject{{QStringLiteral("subject"), "mute-mic"}}})
                               << QStringList();
        // A bare string is no message, even when it equals a registered subject.
        QTest::newRow("string") << QJsonValue(QStringLiteral("mute-mic")) << QStringList();
        QTest::newRow("number") << QJsonValue(12) << QStringList();
        QTest::newRow("null") << QJsonValue() << QStringList();
    }

    void dispatch()
    {
        QFETCH(QJsonValue, message);
        QFETCH(QStringList, journal);

        QStringList seen;
        // The two subjects go to different handlers, so a dispatcher that ran the wrong one would
        // write "first" where "second" is expected.
        Probe probe(QStringLiteral("A"), &seen,
                    {{QStringLiteral("mute-mic"), Probe::First}, {QStringLiteral("negotiating"), Probe::Second}});
        testsupport::MessageLog log;
        // Logging is watched around receive() alone, so output from building the probe does not
        // count.
        log.start();
        RecordingMessenger::instance()->receive(message);
        log.stop();

        // Handled at once, inside the emission, with the message as it came.
        QCOMPARE(seen, journal);
        // Rows with an empty journal have no message to compare. value(0) gives an empty object
        // instead of asserting if none was kept, so the comparison fails in the normal way.
        if (!journal.isEmpty())
            QCOMPARE(QJsonValue(probe.messages.value(0)), message);
        // Nothing is logged and nothing goes back to the messenger.
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(RecordingMessenger::instance()->sentValues().isEmpty());
    }

    void everyDispatcherInConnectionOrder_data()
    {
        QTest::addColumn<bool>("bFirst");
        QTest::newRow("A connected first") << false;
        QTest::newRow("B connected first") << true;
    }

    void everyDispatcherInConnectionOrder()
    {
        QFETCH(bool, bFirst);

        QStringList seen;
        const QList<QPair<QString, Probe::Which>> table{{QStringLiteral("negotiating"), Probe::First}};
        std::unique_ptr<Probe> a, b;
        // b is built either before or after a, and that alone sets the connection order; the names
        // and the table stay the same in both rows.
        if (bFirst)
            b = std::make_unique<Probe>(QStringLiteral("B"), &seen, table);
        a = std::make_unique<Probe>(QStringLiteral("A"), &seen, table);
        if (!bFirst)
            b = std::make_unique<Probe>(QStringLiteral("B"), &seen, table);

        RecordingMessenger::instance()->receive(QJsonObject{{QStringLiteral("subject"), "negotiating"}});
        QCOMPARE(seen, bFirst ? QStringList({"B:first:negotiating", "A:first:negotiating"})
                              : QStringList({"A:first:negotiating", "B:first:negotiating"}));

        // A dispatcher that is gone hears nothing more; the other still does.
        a.reset();
        // Empties the journal so that the next comparison sees the second message alone; otherwise
        // the entry a wrote earlier would still be there.
        seen.clear();
        RecordingMessenger::instance()->receive(QJsonObject{{QStringLiteral("subject"), "negotiating"}});
        QCOMPARE(seen, QStringList{"B:first:negotiating"});
    }

    void lastRegistrationWins()
    {
        QStringList seen;
        // The same subject twice with different handlers: the second replaces the first, so one
        // message gives one entry and not two.
        Probe probe(QStringLiteral("A"), &seen,
                    {{QStringLiteral("hang-up"), Probe::First}, {QStringLiteral("hang-up"), Probe::Second}});
        RecordingMessenger::instance()->receive(QJsonObject{{QStringLiteral("subject"), "hang-up"}});
        QCOMPARE(seen, QStringList{"A:second:hang-up"});
    }

    void emptyTable()
    {
        QStringList seen;
        // With no rows loadMessageHandlers() registers nothing, so neither message below finds a
        // handler.
        Probe probe(QStringLiteral("A"), &seen, {});
        RecordingMessenger::instance()->receive(QJsonObject{{QStringLiteral("subject"), ""}});
        RecordingMessenger::instance()->receive(QJsonObject{{QStringLiteral("subject"), "connect"}});
        QCOMPARE(seen, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
