/*
 * Checks the state that whiteboard shapes share: its defaults, change signals, scaling limits, map
 * and JSON forms, and the test for being usable. Most checks are table-driven: Qt Test runs a slot
 * once for each row that the slot of the same name ending in _data adds, and the slot fetches the
 * row's columns by name. PlainModel serves where only the base class matters, TextModel where text
 * and background colour are needed too, and the fixtures supply one sample per kind of shape with
 * its expected JSON. A recurring rule is that setters and readers may store an out-of-range value,
 * while isUsable() is what rejects it.
 */
#include "tests/whiteboard/model/ModelFixtures.h"
#include "whiteboard/model/Varnix.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The empty addPoint makes the base class instantiable without adding state, so what these tests
// observe comes from ShapeModel itself.
class PlainModel : public ShapeModel
{
public:
    void addPoint(const QPointF &) override {}
};

using Change = std::function<void(ShapeModel &)>;

// Marks a position or size that has not been set yet. It is finite, so it can be compared for
// equality, but doubling it overflows to infinity, which is why scaling has to treat an unset
// frame separately.
const double UNSET = std::numeric_limits<double>::max();

// A field of a model, by the name of its JSON key, for table-driven checks.
QVariant fieldValue(const TextModel &model, const QString &name)
{
    if (name == QLatin1String("uuid"))
        return model.id();
    if (name == QLatin1String("type"))
        return model.type();
    if (name == QLatin1String("position"))
        return model.position();
    if (name == QLatin1String("size"))
        return model.size();
    // Colours are compared as hexadecimal ARGB so that alpha takes part. Leading zeros are
    // dropped: opaque black reads "ff000000" and fully transparent black reads "0".
    if (name == QLatin1String("lineColor"))
        return QString::number(model.lineColor().rgba(), 16);
    if (name == QLatin1String("brushColor"))
        return QString::number(model.brushColor().rgba(), 16);
    if (name == QLatin1String("backgroundcolor"))
        return QString::number(model.backgroundColor().rgba(), 16);
    if (name == QLatin1String("lineWidth"))
        return model.lineWidth();
    if (name == QLatin1String("rotation"))
        return model.rotation();
    if (name == QLatin1String("scale"))
        return model.getScale();
    if (name == QLatin1String("creationDate"))
        return model.creationDate();
    if (name == QLatin1String("modificationDate"))
        return model.modificationDate();
    if (name == QLatin1String("currentState"))
        return model.currentState();
    if (name == QLatin1String("text"))
        return model.text();
    // A name without a branch above gives an invalid QVariant, so a new field name in the
    // malformedJson table needs its own branch here.
    return QVariant();
}

} // namespace

// Lets a std::function travel through QVariant, which the test table's columns and QFETCH rely on.
// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Change)

class TestShapeModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshModel()
    {
        // Taken before the model is built, so the model's own clock reading can only be the same
        // or slightly later.
        const qint64 inTwoYears = QDateTime::currentDateTime().addYears(2).toMSecsSinceEpoch();
        TextModel model;
        QVERIFY(!QUuid::fromString(QString::fromLatin1(model.id())).isNull());
        // QUuid::fromString also accepts the form without braces, so the check above would not
        // notice if they were lost.
        QVERIFY(model.id().startsWith('{'));
        QCOMPARE(model.name(), QString::fromLatin1(model.id()));
        QCOMPARE(model.position(), QPointF(UNSET, UNSET));
        QCOMPARE(model.size(), QSizeF(UNSET, UNSET));
        QCOMPARE(model.lineWidth(), 0);
        QCOMPARE(model.lineColor(), QColor(Qt::black));
        QCOMPARE(model.brushColor(), QColor(Qt::white));
        QCOMPARE(model.rotation(), 0.0);
        QCOMPARE(model.getScale(), 1.0);
        QCOMPARE(model.currentState(), int(VarnixTypes::Drawing));
        QCOMPARE(model.modificationDate(), model.creationDate());
        // A new model's dates lie two years ahead of the clock. The minute of tolerance (60000 ms)
        // covers the time that passes between the two readings.
        QVERIFY(qAbs(model.creationDate() - inTwoYears) < 60000);
        QVERIFY(TextModel().id() != model.id());
        // Drawn shapes are not yet usable: the frame has not been set.
        QVERIFY(!model.isUsable());
    }

    // In each row, prepare brings the model to a starting state unobserved, change is the call
    // under test, and count is how often the signal must fire during that call alone.
    void setters_data()
    {
        QTest::addColumn<Change>("prepare");
        QTest::addColumn<Change>("change");
        // The signal is held as text so that one column can name different signals; SIGNAL()
        // yields the form that QSignalSpy's string constructor expects.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("count");

        // Declared as Change rather than auto because the type streamed into a row must match the
        // column's type exactly, and a bare lambda has a type of its own.
        const Change nothing = [](ShapeModel &) {};
        // Equality is relative to about 1e-12 of the smaller value. At 100 that allows a
        // difference of 1e-10, so a move of 1e-13 counts as no change.
        QTest::newRow("position within the relative tolerance")
            << Change([](ShapeModel &m) { m.setPosition(QPointF(100, 100)); })
            << Change([](ShapeModel &m) { m.setPosition(QPointF(100 + 1e-13, 100)); }) << QByteArray(SIGNAL(positionChanged())) << 0;
        // The same step of 1e-13 is a change here, because at 0.01 the relative tolerance is only
        // 1e-14.
        QTest::newRow("position near zero")
            << Change([](ShapeModel &m) { m.setPosition(QPointF(0.01, 0)); })
            << Change([](ShapeModel &m) { m.setPosition(QPointF(0.01 + 1e-13, 0)); }) << QByteArray(SIGNAL(positionChanged())) << 1;
        // A purely relative test would find 0 and 1e-13 different, since the tolerance shrinks to
        // nothing at zero. The row expects an absolute tolerance there, so no signal.
        QTest::newRow("size zero within 1e-12")
            << Change([](ShapeModel &m) { m.setSize(QSizeF(0, 5)); })
            << Change([](ShapeModel &m) { m.setSize(QSizeF(1e-13, 5)); }) << QByteArray(SIGNAL(sizeChanged())) << 0;
        QTest::newRow("size change") << nothing << Change([](ShapeModel &m) { m.setSize(QSizeF(10, 5)); })
                                     << QByteArray(SIGNAL(sizeChanged())) << 1;
        // Unlike the state, colour and rotation setters, setType announces even a value equal to
        // the current one.
        QTest::newRow("same type signals") << nothing << Change([](ShapeModel &m) { m.setType(VarnixTypes::ShapeType(m.type())); })
                                           << QByteArray(SIGNAL(typeChanged())) << 1;
        QTest::newRow("same state") << nothing << Change([](ShapeModel &m) { m.setCurrentState(VarnixTypes::Drawing); })
                                    << QByteArray(SIGNAL(currentStateChanged())) << 0;
        QTest::newRow("state change") << nothing << Change([](ShapeModel &m) { m.setCurrentState(VarnixTypes::Locked); })
                                      << QByteArray(SIGNAL(currentStateChanged())) << 1;
        QTest::newRow("same line colour") << nothing << Change([](ShapeModel &m) { m.setLineColor(Qt::black); })
                                          << QByteArray(SIGNAL(lineColorChanged())) << 0;
        // Only alpha differs from the default black, 254 against 255, and that is enough to count
        // as a change.
        QTest::newRow("line colour alpha") << nothing << Change([](ShapeModel &m) { m.setLineColor(QColor(0, 0, 0, 254)); })
                                           << QByteArray(SIGNAL(lineColorChanged())) << 1;
        QTest::newRow("brush colour") << nothing << Change([](ShapeModel &m) { m.setBrushColor(Qt::transparent); })
                                      << QByteArray(SIGNAL(brushColorChanged())) << 1;
        // The signal follows the stored value, not the one read back: lineWidth() gives 0 both
        // before and after this call, yet the change is announced.
        QTest::newRow("negative line width") << nothing << Change([](ShapeModel &m) { m.setLineWidth(-5); })
                                             << QByteArray(SIGNAL(lineWidthChanged())) << 1;
        QTest::newRow("same rotation") << nothing << Change([](ShapeModel &m) { m.setRotation(0); })
                                       << QByteArray(SIGNAL(rotationChanged())) << 0;
        // NaN never equals itself, so storing it a second time still counts as a change. The first
        // call sits in prepare and is not counted.
        QTest::newRow("rotation NaN twice") << Change([](ShapeModel &m) { m.setRotation(qQNaN()); })
                                            << Change([](ShapeModel &m) { m.setRotation(qQNaN()); })
                                            << QByteArray(SIGNAL(rotationChanged())) << 1;
        QTest::newRow("same creation date") << nothing << Change([](ShapeModel &m) { m.setCreationDate(m.creationDate()); })
                                            << QByteArray(SIGNAL(creationDateChanged())) << 0;
        QTest::newRow("modification date") << nothing << Change([](ShapeModel &m) { m.setModificationDate(12); })
                                           << QByteArray(SIGNAL(modificationDateChanged())) << 1;
        QTest::newRow("uploading percent") << nothing << Change([](ShapeModel &m) { m.setUploadingPercent(50); })
                                           << QByteArray(SIGNAL(uploadingPercentChanged())) << 1;
        QTest::newRow("same downloading percent") << nothing << Change([](ShapeModel &m) { m.setDownloadingPercent(0); })
                                                  << QByteArray(SIGNAL(downloadingPercentChanged())) << 0;
    }

    void setters()
    {
        QFETCH(Change, prepare);
        QFETCH(Change, change);
        QFETCH(QByteArray, signal);
        QFETCH(int, count);
        PlainModel model;
        prepare(model);
        // The spy has to be attached after prepare and before change, otherwise the count would
        // include the signals of the setup.
        QSignalSpy spy(&model, signal.constData());
        change(model);
        QCOMPARE(spy.count(), count);
    }

    // The getters clamp a negative width to 0, but the JSON keeps the raw number, so writing a
    // shape out does not alter what was stored.
    void lineWidthNeverReadsNegative()
    {
        PlainModel model;
        model.setLineWidth(-5);
        QCOMPARE(model.lineWidth(), 0);
        QCOMPARE(model.shapeProperties().lineWidth(), 0);
        QJsonObject json;
        model.asJson(json);
        QCOMPARE(json.value(QStringLiteral("lineWidth")).toInt(), -5);
    }

    void scale_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("keepPosition");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<QPointF>("expectedPosition");
        QTest::addColumn<QSizeF>("expectedSize");
        // Widths are whole numbers with a floor of 2. A factor is applied completely or not at
        // all: where applied is false, the frame, the line width and the scale must all keep their
        // earlier values.
        QTest::addColumn<bool>("applied");
        // Shape at (10, 10), 100 x 50.
        QTest::newRow("width 3 halved, position kept") << 3 << 0.5 << true << 2 << QPointF(10, 10) << QSizeF(50, 25)
                                                       << true;
        // 9 * 0.5 is 4.5 and ends as 4, so the half is not rounded up.
        QTest::newRow("width 9 halved") << 9 << 0.5 << true << 4 << QPointF(10, 10) << QSizeF(50, 25) << true;
        // The centre is (60, 35). At 200 x 100 the top left corner therefore moves to (60 - 100,
        // 35 - 50), which is (-40, -15).
        QTest::newRow("doubled about the centre") << 3 << 2.0 << false << 6 << QPointF(-40, -15) << QSizeF(200, 100)
                                                  << true;
        // -1 * 3 is -3, which is lifted to the smallest width a scaling leaves, 2.
        QTest::newRow("unset width stays at the minimum") << -1 << 3.0 << true << 2 << QPointF(10, 10)
                                                          << QSizeF(300, 150) << true;
        // What scaling leaves must be usable: sizes and widths within +-10^6.
        QTest::newRow("grown to the bound") << 3 << 1e4 << true << 30000 << QPointF(10, 10) << QSizeF(1e6, 5e5) << true;
        // 100 * 10000.0001 is 1000000.01, a hundredth over the limit, so the whole scaling is
        // refused and even the line width stays at 3.
        QTest::newRow("grown just beyond the bound")
            << 3 << 10000.0001 << true << 3 << QPointF(10, 10) << QSizeF(100, 50) << false;
        // 200000 * 5 is exactly 1000000; the limit itself is still allowed.
        QTest::newRow("width grown to the bound") << 200000 << 5.0 << true << 1000000 << QPointF(10, 10)
                                                  << QSizeF(500, 250) << true;
        // 200001 * 5 is 1000005. The frame would fit at 500 x 250, but the line width alone is
        // enough to refuse the scaling.
        QTest::newRow("width grown just beyond the bound")
            << 200001 << 5.0 << true << 200001 << QPointF(10, 10) << QSizeF(100, 50) << false;
        // The width would become 1999900. The left edge, 60 - 999950 = -999890, would still be
        // within bounds, so it is the size that forces the refusal.
        QTest::newRow("about the centre, past the bound")
            << 3 << 19999.0 << false << 3 << QPointF(10, 10) << QSizeF(100, 50) << false;
    }

    void scale()
    {
        QFETCH(int, width);
        QFETCH(double, factor);
        QFETCH(bool, keepPosition);
        QFETCH(int, expectedWidth);
        QFETCH(QPointF, expectedPosition);
        QFETCH(QSizeF, expectedSize);
        QFETCH(bool, applied);
        PlainModel model;
        model.setPosition(QPointF(10, 10));
        model.setSize(QSizeF(100, 50));
        model.setLineWidth(width);
        model.scale(factor, keepPosition);
        QCOMPARE(model.lineWidth(), expectedWidth);
        QCOMPARE(model.position(), expectedPosition);
        QCOMPARE(model.size(), expectedSize);
        // A refused factor must leave no trace in the scale either, so it still holds the 1.0 of a
        // new model.
        QCOMPARE(model.getScale(), applied ? factor : 1.0);
        QVERIFY(model.isUsable());
    }

    // A shape still being drawn has no frame yet: scaling it keeps the frame unset and
    // scales the rest (a stroke's points), rather than making the frame infinite.
    void scaleWithoutFrame_data()
    {
        QTest::addColumn<bool>("keepPosition");
        QTest::addColumn<bool>("positionSet");
        QTest::newRow("position kept") << true << false;
        QTest::newRow("about the centre") << false << false;
        // With a position but no size there is still no centre to scale about, so the position
        // must stay put even though keepPosition is false.
        QTest::newRow("about the centre, position set") << false << true;
    }

    void scaleWithoutFrame()
    {
        QFETCH(bool, keepPosition);
        QFETCH(bool, positionSet);
        PlainModel model;
        if (positionSet)
            model.setPosition(QPointF(10, 10));
        // Read back after the optional setPosition, so the last check covers both an unset
        // position and (10, 10).
        const QPointF position = model.position();
        model.setLineWidth(3);
        // The forecast has to agree with scale(): an unset size must not be taken for one that has
        // outgrown the limit.
        QVERIFY(model.scalesUsably(2, keepPosition));
        model.scale(2, keepPosition);
        QCOMPARE(model.getScale(), 2.0);
        QCOMPARE(model.lineWidth(), 6);
        QVERIFY(ShapeModel::isUnset(model.size()));
        QCOMPARE(model.position(), position);
    }

    void transform()
    {
        PlainModel model;
        model.setPosition(QPointF(0, 0));
        model.setSize(QSizeF(100, 50));
        model.setLineWidth(8);
        // A scale other than 1 makes it visible below whether a factor of 1.0 overwrites it.
        // Setting it directly leaves the size and the line width alone.
        model.setScale(3);
        QSignalSpy sizeSpy(&model, &ShapeModel::sizeChanged);

        // A scale of exactly 1 moves and turns only.
        model.transform(QPointF(5, 6), 45, 1.0, false);
        QCOMPARE(model.position(), QPointF(5, 6));
        QCOMPARE(model.rotation(), 45.0);
        QCOMPARE(model.getScale(), 3.0);
        QCOMPARE(model.lineWidth(), 8);
        // A factor of 1 must skip the resizing altogether, so not even a signal with an unchanged
        // size is sent.
        QCOMPARE(sizeSpy.count(), 0);

        model.transform(QPointF(5, 6), 45, 0.5, true);
        // getScale() holds the latest factor, not the product: 3 followed by 0.5 gives 0.5, not
        // 1.5. The frame and the width are what accumulate.
        QCOMPARE(model.getScale(), 0.5);
        QCOMPARE(model.size(), QSizeF(50, 25));
        QCOMPARE(model.lineWidth(), 4);
    }

    // However many scalings come and whatever their factor, every kind of shape stays
    // usable: a scaling that would leave a size, a line width, an end point or a stroke
    // point beyond +-10^6, or whose factor is not a finite number above 0, leaves the shape
    // as it was; the others apply (applied: their product).
    void repeatedScalingStaysUsable_data()
    {
        // An index into fixtures::kinds(), so that each row can build a fresh model of its kind.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<double>>("factors");
        QTest::addColumn<double>("applied");
        const QList<fixtures::Kind> kinds = fixtures::kinds();
        // In the row of factors near 100, a 136 wide frame grows to 13464 with the first factor. A
        // further 99.5 would make it about 1.34 million, and the later factors also overshoot, so
        // only 99 counts towards applied.
        for (int i = 0; i < kinds.size(); ++i) {
            const char *name = kinds.at(i).name;
            // Returns a pointer because a lambda with a deduced return type would drop the
            // reference and try to copy the row; the callers dereference it before streaming.
            const auto row = [name](const char *what) { return &QTest::addRow("%s, %s", name, what); };
            *row("1e7 twice") << i << QVector<double>{1e7, 1e7} << 1.0;
            *row("99 to 100, five times") << i << QVector<double>{99, 99.5, 100, 99.25, 99.75} << 99.0;
            // The fixtures' frames, 136 wide, reach the bound after 21; the stroke's points
            // (up to 130) after 22.
            const bool pen = qstrcmp(name, "pen stroke") == 0;
            *row("1.5, fifty times") << i << QVector<double>(50, 1.5) << std::pow(1.5, pen ? 22 : 21);
            *row("1e300") << i << QVector<double>{1e300} << 1.0;
            *row("infinity") << i << QVector<double>{qInf()} << 1.0;
            *row("NaN") << i << QVector<double>{qQNaN()} << 1.0;
            *row("negative") << i << QVector<double>{-1} << 1.0;
            *row("zero") << i << QVector<double>{0} << 1.0;
            // The width, held at 2 by the tiny scale, cannot grow to 2e300.
            *row("1e-300, then 1e300") << i << QVector<double>{1e-300, 1e300} << 1e-300;
        }
    }

    void repeatedScalingStaysUsable()
    {
        QFETCH(int, kind);
        QFETCH(QVector<double>, factors);
        QFETCH(double, applied);
        const std::unique_ptr<ShapeModel> model = fixtures::kinds().at(kind).make();
        // Kept from before the first factor, as the final check compares against this size
        // multiplied by the product of the accepted factors.
        const QSizeF size = model->size();
        QVERIFY(model->isUsable());
        double rotation = model->rotation();
        for (const double factor : factors) {
            // Each one a gesture of its own, as the items' pinch would give it.
            model->transform(model->position(), ++rotation, factor, false);
            QString reason;
            // Checked after each factor rather than once at the end, so an unusable state in
            // between cannot be hidden by a later step, and the model's own reason appears in the
            // failure.
            QVERIFY2(model->isUsable(&reason), qPrintable(reason));
        }
        // The comparison is relative because dozens of rounded multiplications need not match one
        // product bit for bit. It also stays meaningful for sizes around 1e-298, where an absolute
        // tolerance would accept nearly anything.
        QVERIFY(qFuzzyCompare(model->size().width(), size.width() * applied));
        QVERIFY(qFuzzyCompare(model->size().height(), size.height() * applied));
    }

    void bindedAnnouncesEveryField()
    {
        TextModel model;
        QStringList order;
        // The auto parameter takes signals of ShapeModel and of TextModel alike. Each connection
        // appends its label to the list, which thus shows the sequence of emission, not the
        // sequence of registration.
        const auto record = [&order, &model](auto signal, const char *name) {
            connect(&model, signal, &model, [&order, name] { order << QString::fromLatin1(name); });
        };
        record(&ShapeModel::positionChanged, "position");
        record(&ShapeModel::sizeChanged, "size");
        record(&ShapeModel::typeChanged, "type");
        record(&ShapeModel::currentStateChanged, "state");
        record(&ShapeModel::lineColorChanged, "lineColor");
        record(&ShapeModel::brushColorChanged, "brushColor");
        record(&ShapeModel::lineWidthChanged, "lineWidth");
        record(&ShapeModel::rotationChanged, "rotation");
        record(&ShapeModel::creationDateChanged, "creationDate");
        record(&ShapeModel::modificationDateChanged, "modificationDate");
        record(&ShapeModel::uploadingPercentChanged, "uploading");
        record(&ShapeModel::downloadingPercentChanged, "downloading");
        record(&TextModel::textChanged, "text");
        record(&TextModel::backgroundColorChanged, "background");
        model.binded();
        // The sequence is part of the contract: the type comes first, and the text model's own
        // fields follow the shared ones. "downloading" is listened for but absent here, so the
        // test also pins that binded() does not emit that signal.
        QCOMPARE(order, QStringList({"type", "position", "size", "rotation", "lineColor", "lineWidth", "brushColor", "state",
                                     "creationDate", "modificationDate", "uploading", "text", "background"}));
    }

    void mapForm()
    {
        TextModel source;
        fixtures::fill(source);
        source.setText(QStringLiteral("hello"));
        source.setBackgroundColor(QColor(1, 2, 3, 4));
        // Chosen because it must not survive the round trip: the reader is expected to end up as
        // Drawed.
        source.setCurrentState(VarnixTypes::Grouped);
        QVariantMap map;
        map.insert(QStringLiteral("other"), 1);
        // asMap() adds to the map it is given, so entries already there have to survive. The style
        // fields go into a nested map under "shapeProps".
        source.asMap(map);
        QCOMPARE(map.value(QStringLiteral("other")).toInt(), 1);
        QCOMPARE(map.value(QStringLiteral("uuid")).toUuid(), QUuid::fromString(QLatin1String(fixtures::SHAPE_ID)));
        QCOMPARE(map.value(QStringLiteral("shapeProps")).toMap().value(QStringLiteral("lineWidth")).toInt(), 6);

        TextModel read;
        // Starts as false so that success has to be reported by fromMap() itself.
        bool ok = false;
        read.fromMap(map, &ok);
        QVERIFY(ok);
        QCOMPARE(read.id(), source.id());
        QCOMPARE(read.position(), source.position());
        QCOMPARE(read.size(), source.size());
        QCOMPARE(read.rotation(), 30.0);
        QCOMPARE(read.creationDate(), source.creationDate());
        QCOMPARE(read.modificationDate(), source.modificationDate());
        QCOMPARE(read.text(), QStringLiteral("hello"));
        QCOMPARE(read.backgroundColor(), QColor(1, 2, 3, 4));
        // A group lasts only while its selection does.
        QCOMPARE(read.currentState(), int(VarnixTypes::Drawed));
        // Brings the source to the state the reader ended in before the two are compared as a
        // whole.
        source.setCurrentState(VarnixTypes::Drawed);
        QVERIFY(read == source);

        // Missing keys leave the fields as they are.
        read.setCurrentState(VarnixTypes::Locked);
        read.setText(QStringLiteral("kept"));
        // A map works as a partial update. This is unlike fromJson(), where a missing key resets
        // its field to a default, as malformedJson shows.
        read.fromMap(QVariantMap{{QStringLiteral("rotation"), 5.0}});
        QCOMPARE(read.currentState(), int(VarnixTypes::Locked));
        QCOMPARE(read.text(), QStringLiteral("kept"));
        QCOMPARE(read.rotation(), 5.0);
        QCOMPARE(read.id(), source.id());
    }

    void wireForm_data()
    {
        QTest::addColumn<int>("kind");
        const QList<fixtures::Kind> kinds = fixtures::kinds();
        for (int i = 0; i < kinds.size(); ++i)
            QTest::newRow(kinds.at(i).name) << i;
    }

    // Goes both ways against the fixture's exact bytes: a built model must write them, and a blank
    // one must read them and write them again unchanged. A renamed key or a different number
    // format therefore fails here.
    void wireForm()
    {
        QFETCH(int, kind);
        const fixtures::Kind fixture = fixtures::kinds().at(kind);
        const std::unique_ptr<ShapeModel> model = fixture.make();
        QCOMPARE(fixtures::compactJson(*model), fixture.wire);

        const std::unique_ptr<ShapeModel> read = fixture.blank();
        read->fromJson(QJsonDocument::fromJson(fixture.wire).object());
        QCOMPARE(fixtures::compactJson(*read), fixture.wire);
        // The JSON does not set the state; a shape that has been read counts as finished.
        QCOMPARE(read->currentState(), int(VarnixTypes::Drawed));
        QCOMPARE(read->lineColor(), model->lineColor());
        QCOMPARE(read->text(), model->text());
        QCOMPARE(read->backgroundColor(), model->backgroundColor());
        QVERIFY(read->isUsable());
        // The built model may be in another state, so it is aligned before the comparison of the
        // whole objects.
        model->setCurrentState(VarnixTypes::Drawed);
        QVERIFY(*read == *model);
    }

    // Each row spoils one key of an otherwise valid object. A missing or wrongly typed value falls
    // back to the field's default and leaves the shape usable, whereas a well-formed number beyond
    // the limits is stored as it stands and makes the shape unusable.
    void malformedJson_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: the key is removed
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("usable");

        // Undefined serves as the marker for removal; a JSON null would be a value present under
        // the key.
        const QJsonValue missing(QJsonValue::Undefined);
        const QVariant nullId = QByteArray("{00000000-0000-0000-0000-000000000000}");
        QTest::newRow("uuid missing") << "uuid" << missing << "uuid" << nullId << true;
        QTest::newRow("uuid not a UUID") << "uuid" << QJsonValue("hello") << "uuid" << nullId << true;
        QTest::newRow("uuid a number") << "uuid" << QJsonValue(7) << "uuid" << nullId << true;
        // Both forms of a UUID are accepted, but the model always holds the one with braces.
        QTest::newRow("uuid without braces") << "uuid" << QJsonValue("0b5f1c2e-8d3a-4f6b-9c1d-2e3f4a5b6c7d") << "uuid"
                                             << QVariant(fixtures::SHAPE_ID) << true;
        QTest::newRow("type missing") << "type" << missing << "type" << QVariant(0) << true;
        QTest::newRow("type as text") << "type" << QJsonValue("15") << "type" << QVariant(0) << true;
        // A fraction is not cut to 15: a number that is not a whole int counts as invalid and
        // gives 0. Dates behave differently, see the fractional creation date below.
        QTest::newRow("type fractional") << "type" << QJsonValue(15.5) << "type" << QVariant(0) << true;
        QTest::newRow("type out of range") << "type" << QJsonValue(1e10) << "type" << QVariant(0) << true;
        QTest::newRow("position missing") << "position" << missing << "position" << QVariant(QPointF(0, 0)) << true;
        // The coordinates fall back one by one, so a missing x does not discard the y that is
        // present.
        QTest::newRow("position x missing") << "position" << QJsonValue(QJsonObject{{"y", 4}}) << "position"
                                            << QVariant(QPointF(0, 4)) << true;
        QTest::newRow("position as text") << "position" << QJsonValue("1,2") << "position" << QVariant(QPointF(0, 0)) << true;
        // The limit of 10^6 is inclusive, in both directions.
        QTest::newRow("position at the limit") << "position" << QJsonValue(QJsonObject{{"x", 1e6}, {"y", -1e6}}) << "position"
                                               << QVariant(QPointF(1e6, -1e6)) << true;
        QTest::newRow("position beyond the limit") << "position" << QJsonValue(QJsonObject{{"x", 1000000.5}, {"y", 0}})
                                                   << "position" << QVariant(QPointF(1000000.5, 0)) << false;
        QTest::newRow("position 1e300") << "position" << QJsonValue(QJsonObject{{"x", 1e300}, {"y", 0}}) << "position"
                                        << QVariant(QPointF(1e300, 0)) << false;
        QTest::newRow("size missing") << "size" << missing << "size" << QVariant(QSizeF(0, 0)) << true;
        // The limit applies to the magnitude, so a large negative width is refused as well.
        QTest::newRow("size beyond the limit") << "size" << QJsonValue(QJsonObject{{"width", -2e6}, {"height", 1}}) << "size"
                                               << QVariant(QSizeF(-2e6, 1)) << false;
        QTest::newRow("line colour missing") << "lineColor" << missing << "lineColor" << QVariant("0") << true;
        // Colours travel as signed 32-bit numbers: -16777216 has the bits ff000000.
        QTest::newRow("line colour opaque black") << "lineColor" << QJsonValue(-16777216) << "lineColor" << QVariant("ff000000")
                                                  << true;
        // 4278190080 has the same 32 bits as the row above but lies outside the range of int, so
        // it is treated as invalid and not wrapped round.
        QTest::newRow("line colour unsigned") << "lineColor" << QJsonValue(4278190080.0) << "lineColor" << QVariant("0") << true;
        // One below the smallest int, -2147483648.
        QTest::newRow("line colour below range") << "lineColor" << QJsonValue(-2147483649.0) << "lineColor" << QVariant("0")
                                                 << true;
        QTest::newRow("line colour as text") << "lineColor" << QJsonValue("red") << "lineColor" << QVariant("0") << true;
        QTest::newRow("brush colour fractional") << "brushColor" << QJsonValue(-1.5) << "brushColor" << QVariant("0") << true;
        QTest::newRow("background colour missing") << "backgroundcolor" << missing << "backgroundcolor" << QVariant("0") << true;
        QTest::newRow("line width missing") << "lineWidth" << missing << "lineWidth" << QVariant(0) << true;
        QTest::newRow("line width out of range") << "lineWidth" << QJsonValue(1e12) << "lineWidth" << QVariant(0) << true;
        QTest::newRow("line width at the limit") << "lineWidth" << QJsonValue(1e6) << "lineWidth" << QVariant(1000000)
                                                 << true;
        QTest::newRow("line width beyond the limit") << "lineWidth" << QJsonValue(1e6 + 1) << "lineWidth"
                                                     << QVariant(1000001) << false;
        QTest::newRow("rotation missing") << "rotation" << missing << "rotation" << QVariant(0.0) << true;
        QTest::newRow("rotation as text") << "rotation" << QJsonValue("90") << "rotation" << QVariant(0.0) << true;
        // The fallback is 1 and not 0, because a scale of 0 is itself unusable, as a later row
        // shows.
        QTest::newRow("scale missing") << "scale" << missing << "scale" << QVariant(1.0) << true;
        QTest::newRow("scale as text") << "scale" << QJsonValue("2") << "scale" << QVariant(1.0) << true;
        QTest::newRow("scale 0") << "scale" << QJsonValue(0) << "scale" << QVariant(0.0) << false;
        QTest::newRow("scale negative") << "scale" << QJsonValue(-1) << "scale" << QVariant(-1.0) << false;
        QTest::newRow("creation date missing") << "creationDate" << missing << "creationDate" << QVariant(qint64(0)) << true;
        // Milliseconds are read as a double and the fraction is dropped, so 1500.7 becomes 1500.
        QTest::newRow("creation date fractional") << "creationDate" << QJsonValue(1500.7) << "creationDate"
                                                  << QVariant(qint64(1500)) << true;
        // Converting a double that does not fit into qint64 is undefined in C++, so such values
        // have to be caught before the conversion; they read as 0.
        QTest::newRow("creation date 1e300") << "creationDate" << QJsonValue(1e300) << "creationDate" << QVariant(qint64(0))
                                             << true;
        QTest::newRow("creation date -1e300") << "creationDate" << QJsonValue(-1e300) << "creationDate" << QVariant(qint64(0))
                                              << true;
        // The largest qint64 is 2^63 - 1, which a double cannot represent and rounds to 2^63. The
        // upper bound therefore has to exclude 2^63 itself, or this value would slip through.
        QTest::newRow("modification date 2^63") << "modificationDate" << QJsonValue(9223372036854775808.0) << "modificationDate"
                                                << QVariant(qint64(0)) << true;
        QTest::newRow("modification date as text") << "modificationDate" << QJsonValue("1") << "modificationDate"
                                                   << QVariant(qint64(0)) << true;
        QTest::newRow("state in the JSON is ignored") << "currentState" << QJsonValue(5) << "currentState"
                                                      << QVariant(int(VarnixTypes::Drawed)) << true;
        QTest::newRow("text missing") << "text" << missing << "text" << QVariant(QString()) << true;
        QTest::newRow("text a number") << "text" << QJsonValue(3) << "text" << QVariant(QString()) << true;
    }

    void malformedJson()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        QFETCH(bool, usable);
        QJsonObject json = QJsonDocument::fromJson(fixtures::kinds().at(0).wire).object();
        if (value.isUndefined())
            json.remove(key);
        else
            json.insert(key, value);

        TextModel model;
        // Text left from before must not survive the reading; the rows with a missing or numeric
        // text expect an empty string.
        model.setText(QStringLiteral("previous"));
        model.fromJson(json);
        QCOMPARE(fieldValue(model, field), expected);
        QString reason;
        QCOMPARE(model.isUsable(&reason), usable);
        // A reason is given exactly when the shape is refused.
        QCOMPARE(reason.isEmpty(), usable);
    }

    // Every comparison with NaN is false, so a check that only asks whether a value exceeds the
    // limit would let it pass. Rotation and scale are covered here as well as the frame.
    void nonFiniteValuesAreUnusable_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("infinite rotation") << Change([](ShapeModel &m) { m.setRotation(qInf()); });
        QTest::newRow("NaN scale") << Change([](ShapeModel &m) { m.setScale(qQNaN()); });
        QTest::newRow("NaN width") << Change([](ShapeModel &m) { m.setSize(QSizeF(qQNaN(), 1)); });
        QTest::newRow("infinite y") << Change([](ShapeModel &m) { m.setPosition(QPointF(0, -qInf())); });
    }

    void nonFiniteValuesAreUnusable()
    {
        QFETCH(Change, change);
        PlainModel model;
        model.setPosition(QPointF(0, 0));
        model.setSize(QSizeF(1, 1));
        // A new model is unusable because its frame is unset. Setting one and checking this first
        // ensures that the later refusal comes from the changed value.
        QVERIFY(model.isUsable());
        change(model);
        QVERIFY(!model.isUsable());
    }

    void debugForms()
    {
        PlainModel model;
        model.setType(VarnixTypes::Arrow);
        QString text;
        // The temporary QDebug is destroyed at the end of the statement, which completes the text
        // before it is compared. Type and state print as numbers, and the trailing space comes
        // from QDebug's automatic spacing.
        QDebug(&text) << model;
        QCOMPARE(text, QStringLiteral("type= 6 , currentState= 0 "));
        text.clear();
        QDebug(&text) << model.shapeProperties();
        // Only the start and the end are fixed; how the brush colour prints is left open.
        QVERIFY(text.startsWith(QStringLiteral("lineColor= QColor(ARGB 1, 0, 0, 0) , brushColor= ")));
        QVERIFY(text.endsWith(QStringLiteral(", lineWidth= 0 ")));
    }
};

// Runs with a QCoreApplication only, so the models must work without a GUI application. The
// include below is needed because a class with Q_OBJECT is defined in this source file rather than
// in a header.
QTEST_GUILESS_MAIN(TestShapeModel)
#include "tst_shapemodel.moc"
