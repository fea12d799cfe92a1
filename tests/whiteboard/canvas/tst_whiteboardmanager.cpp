// The relay between a session and a whiteboard canvas: strokes kept in creation order,
// replayed onto each new canvas without coming back, received strokes shown without
// being sent on, local strokes sent once, and clearing exactly what it kept.

#include "tests/support/MessageLog.h"
#include "tests/support/PrivateHome.h"
#include "tests/whiteboard/canvas/RecordingListener.h"
#include "tests/whiteboard/model/ModelFixtures.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/VarnixAPIListener.h"
#include "whiteboard/canvas/WhiteBoardManager.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/PenModel.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <limits>
#include <memory>

using corvane::WhiteBoardManager;

namespace {

PenModel *stroke(qreal x)
{
    auto *model = new PenModel;
    model->addPoint(QPointF(x, 1));
    model->addPoint(QPointF(x + 10, 20));
    model->setCalculatedFrame();
    return model;
}

QString idOf(const ShapeModel *model)
{
    return QUuid::fromString(QString::fromUtf8(model->id())).toString();
}

QStringList storedIds(const WhiteBoardManager &relay)
{
    QStringList ids;
    for (const QJsonObject &json : relay.shapes())
        ids.append(QUuid::fromString(json.value(ShapeModel::ID_KEY).toString()).toString());
    return ids;
}

QStringList canvasIds(const WhiteboardCanvas &canvas)
{
    QStringList ids;
    for (ShapeModel *model : canvas.api()->allShapes())
        ids.append(idOf(model));
    ids.sort();
    return ids;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A shape that reports the JSON form it is given, whatever it holds.
class GivenForm : public ShapeModel
{
public:
    explicit GivenForm(const QJsonObject &form)
        : m_form(form)
    {
    }
    void addPoint(const QPointF &) override {}
    void asJson(QJsonObject &json) const override { json = m_form; }

private:
    QJsonObject m_form;
};

// A relay that kept three strokes while no canvas was attached.
struct Relay
{
    Relay()
    {
        QObject::connect(&relay, &WhiteBoardManager::shapeCreated, &relay,
                         [this](const ShapeModel *shape) { sent.append(idOf(shape)); });
        for (qreal x : {0, 100, 200}) {
            std::unique_ptr<PenModel> model(stroke(x));
            ids.append(idOf(model.get()));
            relay.addReceivedShape(model.get());
        }
    }

    WhiteBoardManager relay;
    QStringList ids;
    // Ids of the shapes the relay handed on to be sent.
    QStringList sent;
};

} // namespace

class TestWhiteBoardManager : public QObject
{
    Q_OBJECT

    // The canvases keep their settings and dump folder in a home of the test's own.
    testsupport::PrivateHome m_home;

private Q_SLOTS:
    void replayInCreationOrder()
    {
        Relay r;
        QCOMPARE(storedIds(r.relay), r.ids);
        WhiteboardCanvas canvas;
        RecordingListener other;
        canvas.addListener(&other);

        r.relay.setWhiteboard(&canvas);

        // Each stored stroke as a shape to keep, in order; none stored again or sent.
        QCOMPARE(other.heard, QStringList({"created:" + r.ids[0] + ":1", "created:" + r.ids[1] + ":1",
                                           "created:" + r.ids[2] + ":1"}));
        QCOMPARE(canvasIds(canvas), sorted(r.ids));
        QCOMPARE(storedIds(r.relay), r.ids);
        QCOMPARE(r.sent, QStringList());
        QCOMPARE(r.relay.getWhiteBoard(), &canvas);
    }

    void sameCanvasAgain()
    {
        Relay r;
        WhiteboardCanvas canvas;
        r.relay.setWhiteboard(&canvas);
        const QList<IShape *> items = canvas.shapes();
        RecordingListener other;
        canvas.addListener(&other);

        r.relay.setWhiteboard(&canvas);
        // No clean, no replay...
        QCOMPARE(canvas.shapes(), items);
        QCOMPARE(other.heard, QStringList());
        // ... and no second registration: a local stroke is sent once.
        PenModel *local = stroke(300);
        canvas.addShape(local, true, true);
        QCOMPARE(r.sent, QStringList{idOf(local)});
        QCOMPARE(storedIds(r.relay).size(), 4);
    }

    void detachKeepsTheStrokes_data()
    {
        QTest::addColumn<bool>("byNull");
        QTest::newRow("null canvas") << true;
        QTest::newRow("removeWhiteboard") << false;
    }

    void detachKeepsTheStrokes()
    {
        QFETCH(bool, byNull);

        Relay r;
        WhiteboardCanvas canvas;
        r.relay.setWhiteboard(&canvas);
        RecordingListener other;
        canvas.addListener(&other);

        if (byNull)
            r.relay.setWhiteboard(nullptr);
        else
            r.relay.removeWhiteboard();

        // The board is emptied (and says so), every listener is let go, the list stays.
        QCOMPARE(canvas.getShapesNumber(), 0);
        QCOMPARE(other.heard.size(), 1);
        QVERIFY(other.heard.first().startsWith(QStringLiteral("removedAll:")));
        QCOMPARE(r.relay.getWhiteBoard(), nullptr);
        QCOMPARE(storedIds(r.relay), r.ids);
        other.heard.clear();
        canvas.addShape(stroke(0), true, true);
        QCOMPARE(other.heard, QStringList());
        QCOMPARE(r.sent, QStringList());

        // Attached again: the same strokes.
        r.relay.setWhiteboard(&canvas);
        QCOMPARE(canvasIds(canvas), sorted(r.ids));
    }

    void movingToAnotherCanvas()
    {
        Relay r;
        WhiteboardCanvas first;
        WhiteboardCanvas second;
        r.relay.setWhiteboard(&first);
        r.relay.setWhiteboard(&second);
        QCOMPARE(first.getShapesNumber(), 0);
        QCOMPARE(canvasIds(second), sorted(r.ids));
        // Only the second one is heard.
        first.addShape(stroke(0), true, true);
        QCOMPARE(r.sent, QStringList());
    }

    void receivedAndLocalStrokes()
    {
        WhiteBoardManager relay;
        QStringList sent;
        connect(&relay, &WhiteBoardManager::shapeCreated, this,
                [&sent](const ShapeModel *shape) { sent.append(idOf(shape)); });
        WhiteboardCanvas canvas;
        relay.setWhiteboard(&canvas);

        // The received model stays the caller's: the board shows one of its own.
        const std::unique_ptr<PenModel> received(stroke(0));
        relay.addReceivedShape(received.get());
        QCOMPARE(canvasIds(canvas), QStringList{idOf(received.get())});
        QVERIFY(!canvas.api()->allShapes().contains(received.get()));
        QCOMPARE(storedIds(relay), QStringList{idOf(received.get())});
        QCOMPARE(sent, QStringList());

        PenModel *local = stroke(50);
        canvas.addShape(local, true, true);
        QCOMPARE(storedIds(relay), QStringList({idOf(received.get()), idOf(local)}));
        QCOMPARE(sent, QStringList{idOf(local)});

        relay.addReceivedShape(nullptr);
        QCOMPARE(storedIds(relay).size(), 2);
    }

    void clearWithCanvas()
    {
        Relay r;
        WhiteboardCanvas canvas;
        r.relay.setWhiteboard(&canvas);
        // A stroke on the board that the relay does not hear of stays.
        canvas.clearListeners();
        PenModel *stranger = stroke(400);
        canvas.addShape(stranger, true, true);
        canvas.addListener(&r.relay);
        RecordingListener other;
        canvas.addListener(&other);

        r.relay.clear();

        QCOMPARE(canvasIds(canvas), QStringList{idOf(stranger)});
        QCOMPARE(other.heard, QStringList({"removed:" + r.ids[0] + ":1", "removed:" + r.ids[1] + ":1",
                                           "removed:" + r.ids[2] + ":1"}));
        QVERIFY(r.relay.whiteBoardIsClean());
    }

    void clearWithoutCanvas()
    {
        Relay r;
        r.relay.clear();
        QVERIFY(r.relay.whiteBoardIsClean());
        WhiteboardCanvas canvas;
        r.relay.setWhiteboard(&canvas);
        QCOMPARE(canvas.getShapesNumber(), 0);
    }

    void unreadableStoredShapeSkipped()
    {
        WhiteBoardManager relay;
        std::unique_ptr<PenModel> good(stroke(0));
        std::unique_ptr<PenModel> bad(stroke(10));
        // A shape type without a model of its own.
        bad->setType(VarnixTypes::Cursor);
        relay.addReceivedShape(bad.get());
        relay.addReceivedShape(good.get());

        WhiteboardCanvas canvas;
        testsupport::MessageLog log;
        log.start();
        relay.setWhiteboard(&canvas);
        log.stop();
        QCOMPARE(canvasIds(canvas), QStringList{idOf(good.get())});
        QVERIFY(log.contains(QStringLiteral("Error parsing model: ")));
        QCOMPARE(relay.shapes().size(), 2);
    }

    // The stored forms are kept packed: what comes back is the JSON the canvas reported,
    // number for number, for every kind of value a shape's form holds.
    void storedFormsComeBackAsReported_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("width");
        QTest::newRow("whole pixels") << QVector<QPointF>{{100, 100}, {-3, 70000}, {0, 2}} << QColor(Qt::black) << 6;
        QTest::newRow("fractions") << QVector<QPointF>{{0.1, 1e-9}, {123.456789012345, -0.5}, {1.0 / 3, 2e5 / 7}}
                                   << QColor(255, 0, 0, 100) << 14;
        QTest::newRow("halves and floats") << QVector<QPointF>{{0.5, 1.25}, {65504, 3.0e38}, {-2.5, 1e300}}
                                           << QColor(Qt::transparent) << -1;
    }

    void storedFormsComeBackAsReported()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(QColor, colour);
        QFETCH(int, width);
        PenModel model;
        model.setLineColor(colour);
        model.setLineWidth(width);
        model.setCreationDate(std::numeric_limits<qint64>::max() / 3);
        model.setRotation(-12.75);
        for (const QPointF &point : points)
            model.addPoint(point);
        QJsonObject reported;
        model.asJson(reported);
        WhiteBoardManager relay;
        relay.addReceivedShape(&model);
        QCOMPARE(relay.shapes(), QList<QJsonObject>{reported});
        QCOMPARE(QJsonDocument(relay.shapes().constFirst()).toJson(QJsonDocument::Compact),
                 QJsonDocument(reported).toJson(QJsonDocument::Compact));
    }

    // Whatever a received form holds comes back as it was: every kind of JSON value, and
    // texts that are not well-formed UTF-16 (a lone surrogate, which JSON carries as an
    // escape), in values and in keys.
    void everyValueComesBackAsReceived_data()
    {
        QTest::addColumn<QByteArray>("received");
        // A JSON object of this Qt holds a whole number to a double's precision.
        QTest::newRow("whole numbers beyond 2^53")
            << QByteArray(R"({"a":9007199254740994,"b":-9223372036854775808,"c":4611686018427387904,)"
                          R"("d":3074457345618258432,"e":-9007199254740994})");
        QTest::newRow("doubles of whole value")
            << QByteArray(R"({"a":2.0,"b":-1e15,"c":1e20,"d":1.7976931348623157e308,"e":[0.0,-3.0]})");
        QTest::newRow("negative zero") << QByteArray(R"({"a":-0.0,"b":[-0.0],"c":{"d":-0}})");
        QTest::newRow("large and small doubles")
            << QByteArray(R"({"a":5e-324,"b":2.2250738585072014e-308,"c":0.1,"d":0.3333333333333333,)"
                          R"("e":-123.456789012345,"f":1.2345678901234567e300,"g":-9.87e-200})");
        QTest::newRow("nested arrays and objects")
            << QByteArray(R"({"a":[[],{},[1,[2,[3,{"b":{"c":[]}}]]]],"d":{"e":{"f":{}}},"g":[{"h":[{"i":0.5}]}]})");
        QTest::newRow("empty strings") << QByteArray(R"({"":"","a":"","b":[""],"c":{"":""}})");
        QTest::newRow("null and booleans")
            << QByteArray(R"({"a":null,"b":true,"c":false,"d":[null,true,false],"e":{"f":null}})");
        QTest::newRow("keys with odd characters")
            << QByteArray(R"({"":1," ":2,"\u0000":3,"\u0022\u005c/":4,"\ud83e\udd5b":5,"\u00e9":6,"\ud800":7,)"
                          R"("\udfff x":8,"\uffff":9,"\udd5b\ud83e":10})");
        QTest::newRow("texts with a lone surrogate")
            << QByteArray(R"({"text":"milk \ud83e","url":"https://example.\udc00org/plan.docx","a":"\ud800",)"
                          R"("b":"\udc00a","c":"\udd5b\ud83e","d":["\udbff"],"e":{"f":"x\ud800\ud800y"}})");
        QTest::newRow("texts of every plane")
            << QByteArray(R"({"a":"\ud83e\udd5b milk","b":"a\u0000b","c":"\uffff\ufffe\ufdd0","d":"\u00e9t\u00e9",)"
                          R"("e":"\u767d\u677f","f":"\t\n\u0022\u005c"})");
    }

    void everyValueComesBackAsReceived()
    {
        QFETCH(QByteArray, received);
        QJsonParseError error;
        const QJsonObject form = QJsonDocument::fromJson(received, &error).object();
        QCOMPARE(error.errorString(), QJsonParseError().errorString());
        GivenForm model(form);
        WhiteBoardManager relay;
        relay.addReceivedShape(&model);
        QCOMPARE(QJsonDocument(relay.shapes().constFirst()).toJson(QJsonDocument::Compact),
                 QJsonDocument(form).toJson(QJsonDocument::Compact));
        QCOMPARE(relay.shapes(), QList<QJsonObject>{form});
    }

    // A text a peer sent, shown on the board and then replayed onto the next board, is the
    // text it sent there too, also one with a lone surrogate.
    void receivedTextsReplayedAsSent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("sticky note") << "sticky note"
                                     << "text" << QStringLiteral("milk ") + QChar(0xd83e);
        QTest::newRow("text box") << "text box"
                                  << "text" << QString::fromUtf8("\xf0\x9f\xa5\x9b ") + QChar(0xdd5b) + QChar(0xd83e);
        QTest::newRow("document link") << "document"
                                       << "url" << QStringLiteral("https://example.") + QChar(0xdc00)
                + QStringLiteral("org/plan.docx");
        QTest::newRow("image link") << "image with url"
                                    << "url" << QStringLiteral("https://example.org/") + QChar(0xd800)
                + QStringLiteral(".png");
    }

    void receivedTextsReplayedAsSent()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QJsonObject sent;
        for (const fixtures::Kind &fixture : fixtures::kinds()) {
            if (kind == QLatin1String(fixture.name))
                fixture.make()->asJson(sent);
        }
        sent.insert(key, text);
        const std::unique_ptr<ShapeModel> received(ShapeFactory::instance()->create(sent));
        QVERIFY(received);
        const auto shown = [&key](const WhiteboardCanvas &canvas) {
            const QList<ShapeModel *> models = canvas.api()->allShapes();
            QJsonObject json;
            if (models.size() == 1)
                models.constFirst()->asJson(json);
            return json.value(key).toString();
        };

        WhiteBoardManager relay;
        WhiteboardCanvas first;
        relay.setWhiteboard(&first);
        relay.addReceivedShape(received.get());
        QCOMPARE(shown(first), text);
        WhiteboardCanvas next;
        relay.setWhiteboard(&next);
        QCOMPARE(shown(next), text);
    }

    void canvasDeletedWhileAttached()
    {
        Relay r;
        auto *canvas = new WhiteboardCanvas;
        r.relay.setWhiteboard(canvas);
        delete canvas;
        QCOMPARE(r.relay.getWhiteBoard(), nullptr);
        r.relay.removeWhiteboard();
        QCOMPARE(storedIds(r.relay), r.ids);
    }

    // The sharing toolbar reads the tools; the sharing windows create the canvas.
    void qmlTypes()
    {
        corvane::registerWhiteboardQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport Corvane 1.0\n"
                          "Whiteboard { transparent: true; lineColor: \"red\"; currentShape: WhiteBoardManager.ToolPen;"
                          " property int none: WhiteBoardManager.ToolNone;"
                          " property int eraser: WhiteBoardManager.ToolEraser }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *canvas = qobject_cast<WhiteboardCanvas *>(object.get());
        QVERIFY(canvas);
        QVERIFY(canvas->transparent());
        QCOMPARE(canvas->lineColor(), QColor(Qt::red));
        QCOMPARE(canvas->currentShape(), 1);
        QCOMPARE(object->property("none").toInt(), 0);
        QCOMPARE(object->property("eraser").toInt(), 9);
    }
};

QTEST_MAIN(TestWhiteBoardManager)
#include "tst_whiteboardmanager.moc"
