/*
 * Feeds damaged shapes to the JSON reader of each kind of model that the fixtures list. Each round
 * damages the fixture's wire form, either as text or as a parsed object, reads the result into a
 * blank model and asks whether it is usable. Usable models are written, read and written again,
 * and the two written forms must agree. All randomness comes from one generator seeded per kind,
 * so a failing round comes back on the next run as long as the order of the draws is unchanged.
 */
#include "tests/whiteboard/model/ModelFixtures.h"

#include <QRandomGenerator>
#include <QtTest>

// Shapes arrive from other participants: every reader must take any JSON without
// crashing (the sanitizers watch memory and undefined behaviour), write back a form
// it can read again, and tell whether what it read is usable. A seeded loop of
// mutations keeps the run short and repeatable.
class TestJsonFuzz : public QObject
{
    Q_OBJECT

    static QJsonValue randomValue(QRandomGenerator &random, int depth = 0)
    {
        // Values at the edges of number conversions: negative zero, both sides of the 32-bit
        // integer limits, the largest finite doubles and the smallest positive one. Converting
        // such a double to an integer unchecked is undefined when it does not fit.
        static const double numbers[] = {0, -0.0, 1, -1, 0.5, 1e6, -1e6, 1e300, -1e300, 2147483647, 2147483648.0,
                                         -2147483649.0, 4278190080.0, 9223372036854775807.0, 1.7976931348623157e308,
                                         -1.7976931348623157e308, 4.9e-324, 123456.789};
        switch (random.bounded(depth > 2 ? 5 : 7)) {
        case 0:
            return QJsonValue(numbers[random.bounded(int(sizeof numbers / sizeof *numbers))]);
        case 1:
            return QJsonValue(random.generateDouble() * 2e6 - 1e6);
        case 2:
            return QJsonValue(QString::fromLatin1(QByteArray::number(random.generate(), 16)));
        case 3:
            return QJsonValue(random.bounded(2) == 0);
        case 4:
            return QJsonValue(QJsonValue::Null);
        case 5: {
            QJsonObject object;
            for (int i = random.bounded(4); i > 0; --i)
                object.insert(random.bounded(2) ? QStringLiteral("x") : QStringLiteral("width"), randomValue(random, depth + 1));
            return object;
        }
        default: {
            QJsonArray array;
            for (int i = random.bounded(4); i > 0; --i)
                array.append(randomValue(random, depth + 1));
            return array;
        }
        }
    }

    // Applies one to four changes to a copy of the object, each removing a key or giving it a
    // random value.
    static QJsonObject mutate(const QJsonObject &source, QRandomGenerator &random)
    {
        QJsonObject json = source;
        // The two extra names bring points and a start point to shapes that do not have them. The
        // list is fixed before the loop, so a removed key can be drawn again and return with
        // another value.
        const QStringList keys = json.keys() + QStringList{QStringLiteral("points"), QStringLiteral("startPoint")};
        for (int i = 1 + random.bounded(4); i > 0; --i) {
            const QString key = keys.at(random.bounded(keys.size()));
            if (random.bounded(5) == 0)
                json.remove(key);
            else
                json.insert(key, randomValue(random));
        }
        return json;
    }

    // Damages a copy of the text in up to six places by overwriting a byte, cutting out up to
    // eight, or inserting a huge exponent. The loop ends early when the text runs empty, since
    // there is no position left to draw.
    static QByteArray mutateText(QByteArray text, QRandomGenerator &random)
    {
        for (int i = 1 + random.bounded(6); i > 0 && !text.isEmpty(); --i) {
            const int at = random.bounded(text.size());
            switch (random.bounded(3)) {
            case 0:
                text[at] = char(random.bounded(256));
                break;
            case 1:
                text.remove(at, 1 + random.bounded(8));
                break;
            default:
                // Placed next to digits, this turns an ordinary number into an enormous one, while
                // elsewhere it breaks the syntax.
                text.insert(at, "9e99");
                break;
            }
        }
        return text;
    }

private Q_SLOTS:
    void readersSurviveMutatedShapes_data()
    {
        QTest::addColumn<int>("kind");
        const QList<fixtures::Kind> kinds = fixtures::kinds();
        for (int i = 0; i < kinds.size(); ++i)
            QTest::newRow(kinds.at(i).name) << i;
    }

    void readersSurviveMutatedShapes()
    {
        QFETCH(int, kind);
        const fixtures::Kind fixture = fixtures::kinds().at(kind);
        const QJsonObject source = QJsonDocument::fromJson(fixture.wire).object();
        // Each kind gets its own sequence, independent of which other rows are run.
        QRandomGenerator random(0x5eed0000u + quint32(kind));
        int unusable = 0;
        for (int round = 0; round < 800; ++round) {
            QJsonObject json;
            if (round % 3 == 0) {
                // Damaged text: what still parses as an object is read.
                const QJsonDocument document = QJsonDocument::fromJson(mutateText(fixture.wire, random));
                // Text that no longer parses, or is no object, gives an empty object here. The
                // model has to cope with that too.
                json = document.object();
            } else {
                json = mutate(source, random);
            }
            const std::unique_ptr<ShapeModel> model = fixture.blank();
            model->fromJson(json);
            QString reason;
            const bool usable = model->isUsable(&reason);
            if (!usable) {
                ++unusable;
                QVERIFY(!reason.isEmpty());
                // A refused model needs to give a reason but is not written back, because the
                // round trip is promised for usable ones.
                continue;
            }
            // A usable model writes a form that reads back the same.
            QJsonObject written;
            model->asJson(written);
            const std::unique_ptr<ShapeModel> again = fixture.blank();
            again->fromJson(written);
            QJsonObject rewritten;
            again->asJson(rewritten);
            // The two written forms are compared, not the input: reading may replace damaged
            // values with defaults, and from then on the form has to be stable.
            QCOMPARE(rewritten, written);
        }
        // Guards the case itself: if no round were refused, the mutations would no longer reach
        // the checks in isUsable.
        QVERIFY(unusable > 0);
    }
};

QTEST_GUILESS_MAIN(TestJsonFuzz)
#include "tst_jsonfuzz.moc"
