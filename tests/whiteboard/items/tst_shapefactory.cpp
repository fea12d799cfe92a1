/*
 * Drives the shape factory through its entry points: an item from a type, an item around a ready
 * model, a model from JSON, and a stroke from packed CBOR. Small JSON helpers derive damaged or
 * unusual shapes from the shared fixtures, and the data functions turn these into rows for the
 * test slots. Strokes read from CBOR are judged against the JSON reader, whose own results are
 * pinned separately against the fixtures' wire form. The factory is one shared instance, so a
 * setting changed by one slot stays in force for the next.
 */
#include "tests/support/MessageLog.h"
#include "tests/whiteboard/model/ModelFixtures.h"
#include "whiteboard/items/OfficeDocumentItem.h"
#include "whiteboard/items/PackedForm.h"
#include "whiteboard/items/PenItem.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/items/ShapeLeaves.h"

#include <QCborMap>
#include <QCborValue>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

using ItemCheck = std::function<bool(IShape *)>;

// Builds a check that passes for Item and for classes derived from it. A null item fails it, since
// dynamic_cast of a null pointer gives null; rows that expect no item therefore use a separate
// check.
template<class Item>
ItemCheck is()
{
    return [](IShape *item) { return dynamic_cast<Item *>(item) != nullptr; };
}

// Text that is not a JSON object yields an empty object here rather than an error, and would show
// up later as a shape without a type.
QJsonObject fixtureJson(const char *name)
{
    return QJsonDocument::fromJson(fixtures::wire(name)).object();
}

// Takes the object by value, so the caller's fixture stays as it was and calls can be nested to
// change several members. An existing member is replaced, not doubled.
QJsonObject with(QJsonObject json, const QString &key, const QJsonValue &value)
{
    json.insert(key, value);
    return json;
}

// Works on its own copy as well; a key that is not there leaves the copy equal to the original.
QJsonObject without(QJsonObject json, const QString &key)
{
    json.remove(key);
    return json;
}

} // namespace

// Lets a check travel in a QVariant, which addColumn and QFETCH need. It stands outside the
// unnamed namespace because the macro specialises a Qt template and must be used at global scope.
Q_DECLARE_METATYPE(ItemCheck)

// Which item shows which shape, which model holds it, and shapes rebuilt from what
// other participants sent.
class TestShapeFactory : public QObject
{
    Q_OBJECT

    QQuickItem m_canvas;

    // What the JSON reader gives for the same stroke, released as the raster layer
    // leaves it, and both go on alike.
    void alikeAsJsonGives(ShapeModel *stroke, const QJsonObject &json)
    {
        testsupport::MessageLog log;
        log.start();
        // The reference stroke is read afresh on each call, because the steps below change both
        // strokes.
        const std::unique_ptr<ShapeModel> fromJson(ShapeFactory::instance()->create(json));
        log.stop();
        QVERIFY(fromJson);
        // That both are of one class must be settled before the static casts below, which check
        // nothing themselves.
        QCOMPARE(stroke->metaObject(), fromJson->metaObject());
        // It comes as the raster layer leaves the one read from JSON.
        auto *penStroke = static_cast<PenModel *>(stroke);
        auto *penJson = static_cast<PenModel *>(fromJson.get());
        // Only the reference is released here. The stroke under test must already be in that state
        // when it arrives, which the next comparison shows.
        penJson->release();
        QCOMPARE(penStroke->released(), penJson->released());
        // A failed comparison returns from this lambda only, not from the function around it. The
        // two calls that have further changes after them are therefore followed by a look at
        // currentTestFailed, or the strokes would be driven on after a mismatch.
        const auto alike = [penStroke, penJson]() {
            QCOMPARE(fixtures::compactJson(*penStroke), fixtures::compactJson(*penJson));
            QCOMPARE(penStroke->position(), penJson->position());
            QCOMPARE(penStroke->size(), penJson->size());
            QCOMPARE(penStroke->positionDiff(), penJson->positionDiff());
            QCOMPARE(penStroke->currentPath(), penJson->currentPath());
        };
        alike();
        if (QTest::currentTestFailed())
            return;
        // And both go on alike: moved, scaled, drawn on.
        for (PenModel *pen : {penStroke, penJson})
            pen->transform(QPointF(40, -30), 0, 1.5, false);
        alike();
        if (QTest::currentTestFailed())
            return;
        // Equal JSON does not by itself prove equal outlines, so the painter paths are compared
        // too, here after the move and scaling and again after a new point.
        QCOMPARE(penStroke->path().painterPath(), penJson->path().painterPath());
        // The new point meets whatever state the transform left in each stroke, so a difference
        // that did not show until now can surface here.
        for (PenModel *pen : {penStroke, penJson})
            pen->addPoint(QPointF(300, 200));
        alike();
        QCOMPARE(penStroke->path().painterPath(), penJson->path().painterPath());
    }

private Q_SLOTS:
    // Pairs a type with the item class expected for it, or with none where the factory gives no
    // item. Types may share a class: pen, highlighter and eraser give a PenItem, rectangle and
    // erase selection a RectangleItem.
    void newShapes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<ItemCheck>("check");
        QTest::newRow("pen") << int(VarnixTypes::Pen) << is<PenItem>();
        QTest::newRow("highlighter") << int(VarnixTypes::Highlight) << is<PenItem>();
        QTest::newRow("eraser") << int(VarnixTypes::Eraser) << is<PenItem>();
        QTest::newRow("rectangle") << int(VarnixTypes::Rectangle) << is<RectangleItem>();
        QTest::newRow("erase selection") << int(VarnixTypes::EraseSelection) << is<RectangleItem>();
        QTest::newRow("ellipse") << int(VarnixTypes::Ellipse) << is<EllipseItem>();
        QTest::newRow("line") << int(VarnixTypes::Line) << is<LineItem>();
        QTest::newRow("arrow") << int(VarnixTypes::Arrow) << is<ArrowItem>();
        QTest::newRow("image") << int(VarnixTypes::Image) << is<ImageItem>();
        QTest::newRow("text") << int(VarnixTypes::Text) << is<TextItem>();
        QTest::newRow("sticky note") << int(VarnixTypes::PostIt) << is<PostItItem>();
        QTest::newRow("document") << int(VarnixTypes::OfficeDocument) << is<OfficeDocumentItem>();
        // Typed as ItemCheck and not auto, because a row stores each value under its exact type
        // and a bare lambda would not match the column.
        const ItemCheck none = [](IShape *item) { return item == nullptr; };
        QTest::newRow("none") << int(VarnixTypes::None) << none;
        QTest::newRow("polygon") << int(VarnixTypes::Polygon) << none;
        QTest::newRow("group") << int(VarnixTypes::GroupedShape) << none;
        QTest::newRow("move") << int(VarnixTypes::Move) << none;
        QTest::newRow("cursor") << int(VarnixTypes::Cursor) << none;
        QTest::newRow("selection") << int(VarnixTypes::Selection) << none;
        // (Within the values the enumeration can hold.)
        QTest::newRow("beyond the types") << 25 << none;
    }

    void newShapes()
    {
        QFETCH(int, type);
        QFETCH(ItemCheck, check);
        // The test owns the item even though the canvas is its parent: a QQuickItem detaches
        // itself from its parent when deleted, so the canvas does not delete it a second time.
        std::unique_ptr<IShape> item(ShapeFactory::instance()->create(VarnixTypes::ShapeType(type), &m_canvas));
        QVERIFY(check(item.get()));
        // In the rows that expect no item, null has already passed the check and there is nothing
        // more to ask.
        if (!item)
            return;
        QCOMPARE(item->parentItem(), &m_canvas);
        QVERIFY(item->model());
        QCOMPARE(item->type(), VarnixTypes::ShapeType(type));
        // Connected: the model places the item.
        item->model()->setPosition(QPointF(12, 34));
        // The position was set on the model, so finding it on the item proves the path between the
        // two and not just two equal defaults.
        QCOMPARE(item->position(), QPointF(12, 34));
    }

    void itemAroundAModel()
    {
        // The points go in before the spies are attached, so the signals they cause are not
        // counted. The model is handed over to the item further down and is not deleted here.
        auto *model = new LineModel;
        model->addPoint(QPointF(100, 100));
        model->addPoint(QPointF(300, 200));
        const QMetaObject *meta = model->metaObject();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        // Starts past QObject's own methods, which leaves out destroyed and objectNameChanged.
        // Walking the meta-object picks up a signal newly added to the model without its being
        // listed here.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The leading 2 is the code that the SIGNAL macro puts before a signature; QSignalSpy
            // expects it when the signal is given as a string.
            if (method.methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(model, QByteArray("2" + method.methodSignature()).constData()));
        }
        std::unique_ptr<IShape> item(ShapeFactory::instance()->create(model, &m_canvas));
        QVERIFY(dynamic_cast<LineItem *>(item.get()));
        QCOMPARE(item->model(), model);
        // Each once, from the re-announcement (which leaves out the download percent).
        QCOMPARE(int(spies.size()), 14);
        for (const auto &spy : spies) {
            const QByteArray name = spy->signal();
            QVERIFY2(spy->count() == (name.startsWith("downloadingPercentChanged") ? 0 : 1), name.constData());
        }
        // The points span 200 by 100 from (100, 100). The item starts 36 before that corner, 100 -
        // 36 = 64, and is 72 larger each way: 200 + 72 = 272 and 100 + 72 = 172.
        QCOMPARE(item->position(), QPointF(64, 64));
        QCOMPARE(item->QQuickItem::size(), QSizeF(272, 172));
        QCOMPARE(item->type(), VarnixTypes::Line);
    }

    // The type stored in the model picks the item class, and the model's own class then decides
    // whether it can be used. A pen model that calls itself a rectangle gets a RectangleItem but
    // is not adopted by it.
    void modelOfAnotherClass()
    {
        // Lives on the stack and is declared before the item, so the item is destroyed first and
        // must not delete it.
        PenModel pen;
        pen.setType(VarnixTypes::Rectangle);
        std::unique_ptr<IShape> item(ShapeFactory::instance()->create(&pen, &m_canvas));
        QVERIFY(dynamic_cast<RectangleItem *>(item.get()));
        // The item makes a model of its own; the given one stays the caller's.
        QVERIFY(item->model());
        QVERIFY(item->model() != &pen);

        RectangleModel group;
        group.setType(VarnixTypes::GroupedShape);
        // The grouped type has no item, so null comes back although the model's class is that of a
        // rectangle.
        QVERIFY(!ShapeFactory::instance()->create(&group, &m_canvas));
    }

    // Sends good and damaged shapes through the one factory in turn, to show that a refusal leaves
    // nothing behind that spoils the next shape. The two lists run in step, so whatever is
    // inserted in one must be inserted at the same place in the other.
    void replayedShapes()
    {
        // Shapes as the relay keeps them, good ones and damaged ones mixed.
        QList<QJsonObject> list;
        QList<QByteArray> expected; // the wire form, or empty for a refused shape
        // The fixtures serve as input and as expected output: a good shape must come back byte for
        // byte in the compact form it was read from.
        for (const fixtures::Kind &kind : fixtures::kinds()) {
            list << QJsonDocument::fromJson(kind.wire).object();
            expected << kind.wire;
        }
        const QJsonObject rectangle = fixtureJson("rectangle");
        const QJsonObject pen = fixtureJson("pen");
        // Each entry spoils one member of a good shape. The order matters, because the faults
        // compared at the end are looked up by their position in this list.
        const QList<QJsonObject> bad{
            with(rectangle, "type", 3),
            with(rectangle, "type", 0),
            with(rectangle, "type", 99),
            with(rectangle, "type", "2"),
            with(rectangle, "position", QJsonObject{{"x", 1e300}, {"y", 0}}),
            with(rectangle, "startPoint", QJsonObject{{"x", 0}, {"y", -1e300}}),
            with(rectangle, "scale", 0),
            with(pen, "points", QJsonArray{QJsonObject{{"x", 1e300}, {"y", 1}}}),
            with(pen, "scale", 0),
            with(fixtureJson("text-box"), "scale", -2),
        };
        for (int i = 0; i < bad.size(); ++i) {
            // Puts a bad shape behind a good one: i = 0 goes to index 1, i = 1 to index 3, so the
            // two kinds alternate from the start. The last one, i = 9, goes to index 19, so the
            // alternation holds to the end only with at least ten fixture kinds.
            list.insert(2 * i + 1, bad.at(i));
            expected.insert(2 * i + 1, QByteArray());
        }
        // Added after the loop and at the very end, which makes its fault the last one in the log.
        QJsonObject noType = rectangle;
        noType.remove("type");
        list << noType;
        expected << QByteArray();

        testsupport::MessageLog log;
        log.start();
        for (int i = 0; i < list.size(); ++i) {
            const int before = log.warnings().size();
            std::unique_ptr<ShapeModel> model(ShapeFactory::instance()->create(list.at(i)));
            // The difference is this shape's own share of the log, which goes on growing over the
            // whole loop.
            const int warnings = log.warnings().size() - before;
            if (expected.at(i).isEmpty()) {
                QVERIFY2(!model, qPrintable(QString::number(i)));
                QCOMPARE(warnings, 1);
            } else {
                QVERIFY2(model, qPrintable(QString::number(i)));
                QCOMPARE(warnings, 0);
                QCOMPARE(fixtures::compactJson(*model), expected.at(i));
                QCOMPARE(model->currentState(), int(VarnixTypes::Drawed));
            }
        }
        log.stop();

        // One line: time, thread, level, the function, the fault.
        const QStringList warnings = log.warnings();
        // The function's signature is matched in full, so renaming create or changing its
        // parameter breaks this expression. What follows the signature is captured as the fault.
        const QRegularExpression line(
            QStringLiteral(R"(^\[ \d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3} \] \[ QThread\(.+\) \] \[ WARN \] )"
                           R"(ShapeModel \*ShapeFactory::create\(const QJsonObject &\) Error parsing model: (.+)$)"));
        // One warning for each entry in bad, and one for the shape without a type.
        QCOMPARE(warnings.size(), bad.size() + 1);
        QStringList faults;
        for (const QString &warning : warnings) {
            const QRegularExpressionMatch match = line.match(warning);
            QVERIFY2(match.hasMatch(), qPrintable(warning));
            // The open-ended capture also takes any blanks at the end of the message, hence the
            // trimming.
            faults << match.captured(1).trimmed();
        }
        // A refused type is reported as a number: 3, 0 and 99 as they were given, but 0 for the
        // text "2", which is not converted.
        QCOMPARE(faults.mid(0, 4), QStringList({"3", "0", "99", "0"}));
        // From here the fault begins with the shape's type, 2 for the rectangle, 1 for the pen and
        // 15 for the text box, followed by what was wrong. A startPoint out of range is worded as
        // an end point.
        QCOMPARE(faults.at(4), QStringLiteral("2 position out of range"));
        QCOMPARE(faults.at(5), QStringLiteral("2 end point out of range"));
        QCOMPARE(faults.at(6), QStringLiteral("2 scale not above 0"));
        QCOMPARE(faults.at(7), QStringLiteral("1 point out of range"));
        QCOMPARE(faults.at(8), QStringLiteral("1 scale not above 0"));
        QCOMPARE(faults.at(9), QStringLiteral("15 scale not above 0"));
        QCOMPARE(faults.constLast(), QStringLiteral("0"));
    }

    // The relay keeps shapes as the CBOR encoding of their JSON form and reads strokes
    // back from it directly, from the map of the whole value or from the bytes as they
    // stream by: a stroke read either way is the one the JSON gives, for strokes of every
    // kind, for values of every form and for damaged strokes; what they do not read (any
    // other shape, a stroke the model finds unusable) they leave to the JSON reader,
    // which says why.
    void strokesFromPackedForm_data()
    {
        // The read column tells whether the direct readers take the shape at all, not whether its
        // values make sense. Where it is true, the result is compared with what the JSON reader
        // makes of the same values.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("read");
        const QJsonObject pen = fixtureJson("pen");
        QTest::newRow("pen") << pen << true;
        QTest::newRow("highlighter") << with(pen, "type", int(VarnixTypes::Highlight)) << true;
        QTest::newRow("eraser") << with(pen, "type", int(VarnixTypes::Eraser)) << true;
        // CBOR has separate forms for integers and floating-point numbers, so whole coordinates
        // are tried apart from fractional ones.
        QTest::newRow("whole-number points")
            << with(pen, "points", QJsonArray{QJsonObject{{"x", 10}, {"y", 20}}, QJsonObject{{"x", 30}, {"y", 25}},
                                              QJsonObject{{"x", 50}, {"y", 40}}})
            << true;
        QTest::newRow("repeated points")
            << with(pen, "points", QJsonArray{QJsonObject{{"x", 1.5}, {"y", 2}}, QJsonObject{{"x", 1.5}, {"y", 2}},
                                              QJsonObject{{"x", 7.25}, {"y", -3}}, QJsonObject{{"x", 9}, {"y", 4}}})
            << true;
        QTest::newRow("one point") << with(pen, "points", QJsonArray{QJsonObject{{"x", 3}, {"y", 4}}}) << true;
        // Entries that are not proper points must not make the stroke unreadable. Text and a
        // boolean as coordinates, a bare 5, a nested list and an object without y all stand before
        // one good point.
        QTest::newRow("points of other forms")
            << with(pen, "points", QJsonArray{QJsonObject{{"x", "1"}, {"y", true}}, 5, QJsonArray{1, 2},
                                              QJsonObject{{"x", 4}}, QJsonObject{{"x", 8}, {"y", 9}}})
            << true;
        // An empty list can be read, unlike an object in its place, as in the next row, or no
        // points member at all, as further down.
        QTest::newRow("no points") << with(pen, "points", QJsonArray()) << true;
        QTest::newRow("points not a list") << with(pen, "points", QJsonObject{{"x", 1}}) << false;
        QTest::newRow("point out of range")
            << with(pen, "points", QJsonArray{QJsonObject{{"x", 1e300}, {"y", 1}}}) << false;
        QTest::newRow("scale 0") << with(pen, "scale", 0) << false;
        // The type must be a number, whereas text for the width or the scale is accepted in a row
        // further down.
        QTest::newRow("type as text") << with(pen, "type", "1") << false;
        QTest::newRow("rectangle") << fixtureJson("rectangle") << false;
        QTest::newRow("text box") << fixtureJson("text-box") << false;
        // Kept as UTF-16 code units under a tag: read back as the text, not refused.
        const QString lone = QStringLiteral("stroke ") + QChar(0xd83e);
        QTest::newRow("key and text with a lone surrogate") << with(pen, lone, lone) << true;
        QTest::newRow("id with a lone surrogate") << with(pen, "uuid", lone) << true;
        QTest::newRow("id not text") << with(pen, "uuid", 5) << true;
        QTest::newRow("no id") << without(pen, "uuid") << true;
        QTest::newRow("no type") << without(pen, "type") << false;
        QTest::newRow("without points") << without(pen, "points") << false;
        // Whole numbers beyond a double's 53 bits and a 64-bit integer's range, negative
        // ones (a colour of full alpha reads so), fractions where whole numbers are read.
        QJsonObject numbers = with(pen, "creationDate", qint64(1) << 62 | 1);
        // Lies above the largest signed 64-bit integer, which is about 9.22e18.
        numbers.insert("modificationDate", 1e19);
        // As a signed 32-bit number this colour is -15720400, and the -1 in the next line has the
        // bits 0xffffffff.
        numbers.insert("lineColor", qint32(0xff102030));
        numbers.insert("brushColor", -1);
        numbers.insert("lineWidth", 2.5);
        numbers.insert("rotation", -45);
        numbers.insert("scale", 0.75);
        numbers.insert("position", QJsonObject{{"x", -12.5}, {"y", -7}});
        numbers.insert("size", QJsonObject{{"width", 1e-3}, {"height", 40}});
        QTest::newRow("numbers of every form") << numbers << true;
        // The second date comes to about -1.8e19, twice what a signed 64-bit integer reaches
        // downwards. The stroke is still read, and the dates must end up the same as through JSON.
        QTest::newRow("dates out of range")
            << with(with(pen, "creationDate", -1e300), "modificationDate", -9223372036854775807.0 * 2) << true;
        QTest::newRow("negative points")
            << with(pen, "points", QJsonArray{QJsonObject{{"x", -1}, {"y", -2.5}}, QJsonObject{{"x", -3}, {"y", 4}},
                                              QJsonObject{{"x", -100000}, {"y", 6}}})
            << true;
        QTest::newRow("numbers as text") << with(with(pen, "lineWidth", "3"), "scale", "2") << true;
        QTest::newRow("colours of other forms") << with(with(pen, "lineColor", true), "brushColor", QJsonValue()) << true;
        QTest::newRow("position and size of other forms")
            << with(with(pen, "position", QJsonArray{1, 2}), "size", QJsonObject{{"width", 30}}) << true;
        // The nested object has an x of its own, which must not be taken for the position's x.
        QTest::newRow("position with other members")
            << with(pen, "position",
                    QJsonObject{{"x", 5}, {"y", 6}, {"z", QJsonObject{{"x", 1}}}, {"note", "here"}})
            << true;
        // The extra members are a number, a list and a text, so a reader of the byte stream has to
        // step over values of different lengths to find the next point.
        QTest::newRow("points with other members")
            << with(pen, "points", QJsonArray{QJsonObject{{"x", 1}, {"y", 2}, {"pressure", 0.5}},
                                              QJsonObject{{"y", 3}, {"x", 4}, {"tilt", QJsonArray{1, 2}}},
                                              QJsonObject{{"x", 5}, {"y", 6}, {"time", "now"}}})
            << true;
        // Members the models do not read, of every kind, with long and non-ASCII names.
        QJsonObject others = pen;
        others.insert("currentState", 2);
        others.insert("extra", QJsonObject{{"nested", QJsonArray{1, "two", QJsonObject{{"three", 3.5}}}}});
        others.insert("flag", false);
        others.insert("nothing", QJsonValue());
        others.insert("a name longer than any member's name", "long");
        others.insert(QStringLiteral("größe"), 7);
        others.insert(QString(), "empty name");
        QTest::newRow("other members") << others << true;
    }

    void strokesFromPackedForm()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, read);
        // As the relay keeps it.
        const QByteArray packed = packedform::packed(json);
        testsupport::MessageLog log;
        log.start();
        // Both readers start from the same bytes, one through the parsed map and the other through
        // the raw data.
        const std::unique_ptr<ShapeModel> fromMap(
            ShapeFactory::instance()->createStroke(QCborValue::fromCbor(packed).toMap()));
        const std::unique_ptr<ShapeModel> fromBytes(ShapeFactory::instance()->createStroke(packed));
        // A refusal here must be silent, since the JSON reader reports the fault when the shape is
        // passed on to it; otherwise it would be logged twice.
        QCOMPARE(log.warnings(), QStringList());
        log.stop();
        QCOMPARE(bool(fromMap), read);
        QCOMPARE(bool(fromBytes), read);
        if (!read)
            return;
        alikeAsJsonGives(fromMap.get(), json);
        if (QTest::currentTestFailed())
            return;
        alikeAsJsonGives(fromBytes.get(), json);
    }

    void stickyNoteFromJson()
    {
        // 16 is the sticky note's number on the wire. The object has no id, size or colours, so a
        // type, a text and a position must be enough to build the model.
        const QJsonObject json{{"type", 16}, {"text", "call back"}, {"position", QJsonObject{{"x", 1}, {"y", 2}}}};
        std::unique_ptr<ShapeModel> model(ShapeFactory::instance()->create(json));
        QVERIFY(dynamic_cast<PostItModel *>(model.get()));
        QCOMPARE(model->text(), QStringLiteral("call back"));
        QCOMPARE(model->currentState(), int(VarnixTypes::Drawed));
    }

    void pictureIsNotRead()
    {
        // A named pipe nobody writes to: reading it would never return.
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("picture.png"));
        // mkfifo gives 0 on success. Without a real pipe at this path the test would show nothing,
        // because trying to read a missing file returns at once.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QJsonObject json = fixtureJson("image-url");
        json.insert("url", pipe);
        json.insert("path", pipe);
        std::unique_ptr<ShapeModel> model(ShapeFactory::instance()->create(json));
        auto *image = dynamic_cast<ImageModel *>(model.get());
        QVERIFY(image);
        QCOMPARE(image->url(), pipe);
        QCOMPARE(image->path(), pipe);
        QVERIFY(image->image().isNull());
        QVERIFY(!image->imageFullLoaded());
        // The size must come from the JSON, since no picture has been loaded that could supply
        // one.
        QCOMPARE(image->size(), QSizeF(136, 86));

        json.remove("path");
        json.insert("url", QStringLiteral("https://example.org/a.png"));
        // reset deletes the first model, so the image pointer has to be taken again from the new
        // one.
        model.reset(ShapeFactory::instance()->create(json));
        image = dynamic_cast<ImageModel *>(model.get());
        // A web address stays in url and is not copied to path when the JSON has no path.
        QCOMPARE(image->path(), QString());
        QCOMPARE(image->url(), QStringLiteral("https://example.org/a.png"));
    }

    void smoothingSelection()
    {
        ShapeFactory *factory = ShapeFactory::instance();
        QCOMPARE(factory, ShapeFactory::instance());
        QCOMPARE(factory->smoothAlgorithmId(), 0);
        // Asking for 1 leaves the id at 0, and after asking for -3 the algorithm in use is
        // NoiseReductionSmooth.
        factory->setSmoothAlgorithm(1);
        QCOMPARE(factory->smoothAlgorithmId(), 0);
        factory->setSmoothAlgorithm(-3);
        QCOMPARE(factory->smoothAlgorithm(), VarnixTypes::NoiseReductionSmooth);
        // Leaves the shared factory at the id it had when this slot began.
        factory->setSmoothAlgorithm(0);
        QCOMPARE(factory->smoothAlgorithmId(), 0);
    }

    void typeOfAMap()
    {
        // More lenient than reading a shape: the text "6" counts as 6 here, while create refuses a
        // type given as text. Text that is not a number and a missing type both give 18.
        const ShapeFactory *factory = ShapeFactory::instance();
        QCOMPARE(factory->getType({{"type", 5}}), 5);
        QCOMPARE(factory->getType({{"type", "6"}}), 6);
        QCOMPARE(factory->getType({{"type", "arrow"}}), 18);
        QCOMPARE(factory->getType({}), 18);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestShapeFactory)
#include "tst_shapefactory.moc"
