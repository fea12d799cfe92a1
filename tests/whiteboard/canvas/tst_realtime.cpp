// The real-time action channel: the exact action texts, the decoder's reading rules and
// refusals, the feeding gate, the remote lock ladder, remote strokes, and two boards
// joined by a test transport on which a stroke drawn on one (also with the mouse)
// appears live on the other.

#include "tests/support/MessageLog.h"
#include "tests/support/OpenGlDriver.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/Waits.h"
#include "tests/whiteboard/canvas/RecordingListener.h"
#include "tests/whiteboard/model/ModelFixtures.h"
#include "whiteboard/canvas/VarnixAPIRealTimeListener.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/items/IShape.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/model/ShapeModel.h"
#include "whiteboard/tools/PixelErasableImage.h"
#include "whiteboard/tools/WhiteboardTool.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using testsupport::kEventTimeoutMs;
using namespace realtimehelper;

namespace {

// The text is in the braced lower-case form that QUuid::toString() gives. It has to stay so,
// because the tests use it both as plain text, compared with ids reported by the canvas, and
// through QUuid::fromString() for lookups.
const QString kId = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
// Two ids that differ in their first group, for the grouped actions. The builders must keep the
// order in which the ids are listed, so kA comes before kB in the expected arrays.
const QUuid kA = QUuid::fromString(QStringLiteral("{0000000a-0000-0000-0000-000000000000}"));
const QUuid kB = QUuid::fromString(QStringLiteral("{0000000b-0000-0000-0000-000000000000}"));

// The test transport: what is sent is written down and handed to the peer, if any.
class Pipe : public VarnixAPIRealTimeListener
{
public:
    // Not owned, and null unless a test joins two boards. Delivery goes one way: in twoBoards()
    // the receiving pipe has no peer of its own, so nothing is echoed back to the sender.
    VarnixAPIRealTimeListener *peer = nullptr;
    QStringList sent;

    // Delivery is synchronous: the peer has decoded and applied the action before the sender's
    // call returns. This is why twoBoards() can look at the other board right after a press,
    // without waiting. The text is recorded first, so it is in the list whatever the peer does
    // with it.
    void sendRealTimeCommand(const QString &action) override
    {
        sent.append(action);
        if (peer)
            peer->onRealTimeCommandReceive(action);
    }

    // Parses the recorded texts back to their action codes, in sending order. QJsonValue::toInt()
    // gives 0 for a missing or non-numeric value, so a text without a code would show up as 0, the
    // same as a start.
    QList<int> codes() const
    {
        QList<int> result;
        for (const QString &text : sent)
            result.append(QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("action")).toInt());
        return result;
    }
};

// Objects released with deleteLater() are destroyed when their DeferredDelete event is delivered,
// and a test function does not return to the event loop by itself. Sending these events by hand
// destroys such objects at a known moment; the second call takes what is still pending after the
// first.
void realtimeFlushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The item a remote stroke is drawn with while it is in progress.
IShape *childWithId(WhiteboardCanvas *canvas, const QString &id)
{
    // Searches the QObject children, at any depth, because a stroke in progress is not registered
    // as a shape of the board yet: getShapesNumber() does not count it. The id is compared as
    // text, so it must have the same braces and letter case as the item's.
    for (IShape *shape : canvas->findChildren<IShape *>()) {
        if (QString::fromUtf8(shape->id()) == id)
            return shape;
    }
    return nullptr;
}

// Taken by value because QString::replace() changes the string in place. The match is
// case-sensitive, so the key "uuid" is left alone, but a capital "ID" anywhere else in the text
// would be replaced too.
QString withId(QString text)
{
    return text.replace(QStringLiteral("ID"), kId);
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and pairs a slot X with its
// table X_data. init() and cleanup() run around each table row, not just around each function, so
// a row starts with a new canvas, pipe and listener and cannot depend on an earlier row.
class TestRealTime : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    // The canvas is given plain pointers to the two objects below, so cleanup() has to destroy it
    // before them.
    std::unique_ptr<WhiteboardCanvas> m_canvas;
    std::unique_ptr<Pipe> m_pipe;
    std::unique_ptr<RecordingListener> m_heard;

    // A text shape with the test id, registered in the state.
    IShape *textShape(VarnixTypes::ShapeState state)
    {
        // The canvas is passed as the parent, so tests that use this helper never delete the
        // returned pointer themselves.
        IShape *item = ShapeFactory::instance()->create(VarnixTypes::Text, m_canvas.get());
        item->setId(kId.toUtf8());
        item->setPosition(QPointF(100, 100));
        item->setSize(QSizeF(50, 40));
        m_canvas->addShape(item, false);
        // Set last, so that the test begins in exactly the requested state, whatever registration
        // does to it.
        item->setCurrentState(state);
        return item;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt derives settings and data locations from these two names, so they are set before the
        // first canvas is created in init().
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("realtime"));
    }

    void cleanupTestCase() { testsupport::keepOpenGlDriversLoaded(); }

    void init()
    {
        m_canvas = std::make_unique<WhiteboardCanvas>();
        m_canvas->setSize(QSizeF(1000, 800));
        m_pipe = std::make_unique<Pipe>();
        // This joins the receiving direction only: actions that arrive at the pipe are applied to
        // the canvas. The canvas sends nothing through the pipe until a test also calls
        // setRealTimeListener(), as outbound() shows.
        m_pipe->setTarget(m_canvas.get());
        m_heard = std::make_unique<RecordingListener>();
        m_canvas->addListener(m_heard.get());
    }

    void cleanup()
    {
        // The canvas goes first, while the pipe and the recording listener it may still point to
        // exist. The flush comes last so that objects released during this teardown are gone
        // before the next row creates shapes with the same id.
        m_canvas.reset();
        m_pipe.reset();
        m_heard.reset();
        realtimeFlushDeletions();
    }

    // Every builder, exactly: sorted keys, compact, whole numbers without a fraction,
    // colours as signed ARGB, grouped ids as arrays.
    void builders_data()
    {
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("expected");
        // Turns a literal into the expected text and puts the test id in. The grouped rows do not
        // use it, because their ids come from groupText.
        const auto T = [](const char *text) { return withId(QString::fromUtf8(text)); };
        const QList<QUuid> group{kA, kB};
        const QString groupText = QStringLiteral("[\"%1\",\"%2\"]").arg(kA.toString(), kB.toString());

        // Created without a parent, so it has to be deleted by hand. That can happen before the
        // table is used, since the rows hold finished texts and not the item.
        IShape *pen = ShapeFactory::instance()->create(VarnixTypes::Pen, nullptr);
        pen->setId(kId.toUtf8());
        pen->setLineColor(Qt::black);
        pen->setLineWidth(6);
        pen->setBrushColor(Qt::transparent);
        // Opaque black is 0xFF000000, which as a signed 32-bit number is -16777216; transparent is
        // 0. The coordinate 10 is written without a fraction while 20.5 keeps its own.
        QTest::newRow("0 start") << generateStartAction(pen, QPointF(10, 20.5))
                                 << T("{\"action\":0,\"brush-color\":0,\"line-color\":-16777216,\"line-width\":6,"
                                      "\"type\":1,\"uuid\":\"ID\",\"x\":10,\"y\":20.5}");
        // Opaque white is 0xFFFFFFFF, all bits set, which reads as -1 when signed. The same item
        // is reused, so the row also shows that the builder reads the colour at the time of the
        // call.
        pen->setLineColor(Qt::white);
        QTest::newRow("0 start, white") << generateStartAction(pen, QPointF())
                                        << T("{\"action\":0,\"brush-color\":0,\"line-color\":-1,\"line-width\":6,"
                                             "\"type\":1,\"uuid\":\"ID\",\"x\":0,\"y\":0}");
        delete pen;
        QTest::newRow("1 add point") << generateAddPointAction(kId, VarnixTypes::Pen, QPointF(1.5, -2))
                                     << T("{\"action\":1,\"type\":1,\"uuid\":\"ID\",\"x\":1.5,\"y\":-2}");
        QTest::newRow("2 end") << generateEndAction(kId, VarnixTypes::Pen, QPointF(3, 4))
                               << T("{\"action\":2,\"type\":1,\"uuid\":\"ID\",\"x\":3,\"y\":4}");
        QTest::newRow("3 move") << generateMoveAction(kId, VarnixTypes::Text, QPointF(3, 4))
                                << T("{\"action\":3,\"type\":15,\"uuid\":\"ID\",\"x\":3,\"y\":4}");
        QTest::newRow("4 move grouped") << generateMoveGroupedAction(group, VarnixTypes::GroupedShape, QPointF(3, 4))
                                        << QStringLiteral("{\"action\":4,\"type\":11,\"uuid\":%1,\"x\":3,\"y\":4}")
                                               .arg(groupText);
        QTest::newRow("5 end move") << generateEndMoveAction(kId, VarnixTypes::Text, QPointF(3, 4))
                                    << T("{\"action\":5,\"type\":15,\"uuid\":\"ID\",\"x\":3,\"y\":4}");
        // Unlike the end of a single move, the end of a grouped move carries no point, so its text
        // has just the code, the type and the ids.
        QTest::newRow("6 end move grouped") << generateEndMoveGroupedAction(group, VarnixTypes::GroupedShape)
                                            << QStringLiteral("{\"action\":6,\"type\":11,\"uuid\":%1}").arg(groupText);
        QTest::newRow("7 size") << generateSizeAction(kId, VarnixTypes::Rectangle, QSizeF(10.5, 20))
                                << T("{\"action\":7,\"height\":20,\"type\":2,\"uuid\":\"ID\",\"width\":10.5}");
        QTest::newRow("8 transform") << generateTransformAction(kId, VarnixTypes::Rectangle, 45.f, 1.5f)
                                     << T("{\"action\":8,\"rotate\":45,\"scale\":1.5,\"type\":2,\"uuid\":\"ID\"}");
        // 0.1f is not exactly 0.1. Widened to the double that JSON numbers use, it is
        // 0.10000000149011612, and that is what must be written. Values such as 45 and 1.5 in the
        // row above are exact in single precision and show no such tail.
        QTest::newRow("9 end transform, single precision")
            << generateEndTransformAction(kId, VarnixTypes::Rectangle, 0.f, 0.1f)
            << T("{\"action\":9,\"rotate\":0,\"scale\":0.10000000149011612,\"type\":2,\"uuid\":\"ID\"}");
        // The quotes inside the text have to be escaped in the JSON. The expected literal escapes
        // them once more for C++, so \\\" here stands for \" in the message.
        QTest::newRow("10 text") << generateSetTextAction(kId, VarnixTypes::Text, QStringLiteral("hi \"you\""))
                                 << T("{\"action\":10,\"text\":\"hi \\\"you\\\"\",\"type\":15,\"uuid\":\"ID\"}");
        // Locks, unlocks and deletes name a shape by its id alone; no type is sent with them.
        QTest::newRow("11 lock") << generateLockAction(kId) << T("{\"action\":11,\"uuid\":\"ID\"}");
        QTest::newRow("12 lock grouped") << generateLockGroupedAction(group)
                                         << QStringLiteral("{\"action\":12,\"uuid\":%1}").arg(groupText);
        QTest::newRow("13 unlock") << generateUnlockAction(kId) << T("{\"action\":13,\"uuid\":\"ID\"}");
        QTest::newRow("14 unlock grouped") << generateUnlockGroupedAction(group)
                                           << QStringLiteral("{\"action\":14,\"uuid\":%1}").arg(groupText);
        QTest::newRow("15 delete") << generateDeleteAction(kId) << T("{\"action\":15,\"uuid\":\"ID\"}");
        // The time stamp is far beyond 32 bits but below 2^53, so a double holds it exactly and it
        // is written as a whole number. The space in the URL is written as a space and not as %20.
        QTest::newRow("16 add image")
            << generateAddImageAction(kId, QUrl(QStringLiteral("https://example.org/a b.png")), QPointF(1, 2),
                                      QSizeF(80, 60), QStringLiteral("ext"), Q_INT64_C(1700000000123))
            << T("{\"action\":16,\"creationTs\":1700000000123,\"external-uuid\":\"ext\",\"height\":60,\"type\":8,"
                 "\"url\":\"https://example.org/a b.png\",\"uuid\":\"ID\",\"width\":80,\"x\":1,\"y\":2}");
        // A null external id is written as an empty string, not as null and not left out. A time
        // stamp of 0 is written as well, so the set of keys does not depend on the values.
        QTest::newRow("17 add document")
            << generateAddOfficeDocumentAction(kId, QUrl(QStringLiteral("https://example.org/d.pptx")), QPointF(1, 2),
                                               QSizeF(80, 60), QString(), 0)
            << T("{\"action\":17,\"creationTs\":0,\"external-uuid\":\"\",\"height\":60,\"type\":17,"
                 "\"url\":\"https://example.org/d.pptx\",\"uuid\":\"ID\",\"width\":80,\"x\":1,\"y\":2}");
        QTest::newRow("18 external id") << generateSetExternalIdAction(kId, QStringLiteral("ext"))
                                        << T("{\"action\":18,\"external-uuid\":\"ext\",\"uuid\":\"ID\"}");
        QTest::newRow("19 reset") << generateResetAction(kId, VarnixTypes::Pen)
                                  << T("{\"action\":19,\"type\":1,\"uuid\":\"ID\"}");
    }

    void builders()
    {
        QFETCH(QString, built);
        QFETCH(QString, expected);
        // Compared as text, not as parsed objects, so a change of key order, spacing or number
        // format fails here even if the JSON would mean the same.
        QCOMPARE(built, expected);
    }

    // The decoder's reading rules, shown on a start: a code that is no whole 32-bit number
    // reads as 0 (a start), coordinates are truncated, colours are taken bit for bit from a
    // signed 32-bit value; unknown codes, text that is no JSON object and a missing target
    // change nothing.
    void decoder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withTarget");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QColor>("lineColor");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("warning");
        // What a start without "line-color" yields: a missing colour reads as 0, which is fully
        // transparent. It is built with fromRgba() to keep the alpha of 0.
        const QColor none = QColor::fromRgba(0);
        QTest::newRow("no action") << withId("{\"type\":1,\"uuid\":\"ID\"}") << true << true << none << QPointF() << QString();
        QTest::newRow("action 3.5") << withId("{\"action\":3.5,\"type\":1,\"uuid\":\"ID\"}") << true << true << none << QPointF()
                                    << QString();
        // A number inside a string is not converted: it counts as no number, so the code falls
        // back to 0 and a stroke starts instead of a move being made.
        QTest::newRow("action \"3\"") << withId("{\"action\":\"3\",\"type\":1,\"uuid\":\"ID\"}") << true << true << none
                                      << QPointF() << QString();
        // The last known code is 19. A whole number outside 0 to 19, on either side, is taken as
        // it is and matches no action, in contrast to a malformed code, which becomes a start.
        QTest::newRow("action 20") << withId("{\"action\":20,\"uuid\":\"ID\"}") << true << false << none << QPointF()
                                   << QString();
        QTest::newRow("action -1") << withId("{\"action\":-1,\"uuid\":\"ID\"}") << true << false << none << QPointF()
                                   << QString();
        // Truncation goes towards zero, so 10.9 becomes 10 and -3.7 becomes -3; rounding down
        // would give -4.
        QTest::newRow("x 10.9, y -3.7") << withId("{\"action\":0,\"type\":1,\"uuid\":\"ID\",\"x\":10.9,\"y\":-3.7}") << true
                                        << true << none << QPointF(10, -3) << QString();
        // 4278190080 is 0xFF000000 read as unsigned. It is above 2147483647, the largest signed
        // 32-bit value, so it is not accepted as a colour and the line colour stays 0. The next
        // row writes the same colour as -16777216, which is accepted.
        QTest::newRow("black written unsigned")
            << withId("{\"action\":0,\"line-color\":4278190080,\"type\":1,\"uuid\":\"ID\"}") << true << true << none << QPointF()
            << QString();
        QTest::newRow("black written signed")
            << withId("{\"action\":0,\"line-color\":-16777216,\"type\":1,\"uuid\":\"ID\"}") << true << true
            << QColor(Qt::black) << QPointF() << QString();
        QTest::newRow("not json") << QStringLiteral("draw!") << true << false << none << QPointF()
                                  << "No json received";
        // Valid JSON, but an array at the top. The decoder needs an object there and does not look
        // inside the array for one, so the warning is the same as for text that cannot be parsed.
        QTest::newRow("array") << withId("[{\"action\":0,\"uuid\":\"ID\"}]") << true << false << none << QPointF()
                               << "No json received";
        QTest::newRow("number") << QStringLiteral("0") << true << false << none << QPointF() << "No json received";
        // Reading stops at the NUL character: what follows is ignored and the complete object
        // before it is applied without a warning.
        QTest::newRow("after a NUL") << withId("{\"action\":0,\"type\":1,\"uuid\":\"ID\"}") + QChar(0) + QStringLiteral("junk")
                                     << true << true << none << QPointF() << QString();
        QTest::newRow("no target") << withId("{\"action\":0,\"uuid\":\"ID\"}") << false << false << none << QPointF()
                                   << "No target defined";
        // A number that is no shape type reads as malformed: None, which has no item, so
        // the start changes nothing and keeps no tool. So does a type without an item.
        QTest::newRow("type 1719") << withId("{\"action\":0,\"type\":1719,\"uuid\":\"ID\"}") << true << false << none
                                   << QPointF() << QString();
        QTest::newRow("type -1") << withId("{\"action\":0,\"type\":-1,\"uuid\":\"ID\"}") << true << false << none
                                 << QPointF() << QString();
        QTest::newRow("type 18, the end mark") << withId("{\"action\":0,\"type\":18,\"uuid\":\"ID\"}") << true
                                               << false << none << QPointF() << QString();
        QTest::newRow("type 12, move") << withId("{\"action\":0,\"type\":12,\"uuid\":\"ID\"}") << true << false
                                       << none << QPointF() << QString();
        // Points are held to the bounds a shape's JSON keeps (+-10^6).
        QTest::newRow("x 2e9, y -2e9") << withId("{\"action\":0,\"type\":1,\"uuid\":\"ID\",\"x\":2e9,\"y\":-2e9}")
                                       << true << false << none << QPointF() << QString();
        // 3e9 does not fit a signed 32-bit number. It must cause the start to be dropped, neither
        // wrapping round to another coordinate nor falling back to 0 as a malformed code does.
        QTest::newRow("x 3e9, beyond 32 bits") << withId("{\"action\":0,\"type\":1,\"uuid\":\"ID\",\"x\":3e9}")
                                               << true << false << none << QPointF() << QString();
        // Truncated, this would be 1000000 and within the bound. The row expects a refusal, so the
        // bound has to be checked on the number as received, before truncation.
        QTest::newRow("y 1000000.5") << withId("{\"action\":0,\"type\":1,\"uuid\":\"ID\",\"y\":1000000.5}")
                                     << true << false << none << QPointF() << QString();
        // The bound itself belongs to the allowed range, so this start goes through.
        QTest::newRow("x -1000000, at the bound")
            << withId("{\"action\":0,\"type\":1,\"uuid\":\"ID\",\"x\":-1000000}") << true << true << none
            << QPointF(-1000000, 0) << QString();
    }

    void decoder()
    {
        QFETCH(QString, text);
        QFETCH(bool, withTarget);
        QFETCH(bool, started);
        QFETCH(QColor, lineColor);
        QFETCH(QPointF, point);
        QFETCH(QString, warning);
        // init() has already set a target, so the case without one has to remove it again.
        if (!withTarget)
            m_pipe->setTarget(nullptr);
        // Recording starts just before the call, so that messages from the setup do not count as
        // warnings of the decoder.
        testsupport::MessageLog log;
        log.start();
        m_pipe->onRealTimeCommandReceive(text);
        QCOMPARE(m_canvas->remoteDrawings(), started ? QStringList{kId} : QStringList());
        if (warning.isEmpty()) {
            QVERIFY(log.warnings().isEmpty());
        } else {
            QCOMPARE(log.warnings().size(), 1);
            // Only the end of the message is compared, so a prefix in front of the expected words
            // does not matter.
            QVERIFY2(log.warnings().first().endsWith(warning), qPrintable(log.warnings().first()));
        }
        // A refused start must leave no item behind either: an empty list of remote drawings alone
        // would not reveal an item that stayed a child of the canvas.
        if (!started) {
            QVERIFY(!childWithId(m_canvas.get(), kId));
            return;
        }
        IShape *item = childWithId(m_canvas.get(), kId);
        QVERIFY(item);
        QCOMPARE(item->lineColor().rgba(), lineColor.rgba());
        // A remote pen stroke is laid out 500 around its first point.
        QCOMPARE(item->position(), point - QPointF(500, 500));
        // Dropping the stroke must also remove its entry from the list of remote drawings.
        m_canvas->resetDrawing(kId, VarnixTypes::Pen);
        QVERIFY(m_canvas->remoteDrawings().isEmpty());
    }

    // While the board is being fed, actions that change existing shapes (3 to 9, 11 to
    // 15) are ignored; text and external ids still apply. Unfed, every one applies.
    void feedingGate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<bool>("gated");
        // The starting state is chosen so that the action has a visible effect when it is not
        // gated: a lock starts from Drawed, because locking a locked shape changes nothing, and an
        // unlock starts from Locked for the same reason. The states are stored as int to fit the
        // column type.
        const int locked = VarnixTypes::Locked;
        const int drawed = VarnixTypes::Drawed;
        QTest::newRow("3 move") << withId("{\"action\":3,\"uuid\":\"ID\",\"x\":10,\"y\":0}") << locked << "x" << true;
        QTest::newRow("4 move grouped") << withId("{\"action\":4,\"uuid\":[\"ID\"],\"x\":10,\"y\":0}") << locked << "x"
                                        << true;
        QTest::newRow("5 end move") << withId("{\"action\":5,\"uuid\":\"ID\",\"x\":10,\"y\":0}") << locked << "x"
                                    << true;
        // The end of a grouped move carries no point and leaves no new place to look at. Its trace
        // is the modification date, which is what the probe "modified" reads.
        QTest::newRow("6 end move grouped") << withId("{\"action\":6,\"uuid\":[\"ID\"]}") << locked << "modified"
                                            << true;
        QTest::newRow("7 size") << withId("{\"action\":7,\"height\":9,\"uuid\":\"ID\",\"width\":9}") << drawed
                                << "width" << true;
        QTest::newRow("8 transform") << withId("{\"action\":8,\"rotate\":30,\"scale\":1,\"uuid\":\"ID\"}") << locked
                                     << "rotation" << true;
        QTest::newRow("9 end transform") << withId("{\"action\":9,\"rotate\":30,\"scale\":1,\"uuid\":\"ID\"}")
                                         << locked << "rotation" << true;
        QTest::newRow("11 lock") << withId("{\"action\":11,\"uuid\":\"ID\"}") << drawed << "state" << true;
        QTest::newRow("12 lock grouped") << withId("{\"action\":12,\"uuid\":[\"ID\"]}") << drawed << "state" << true;
        QTest::newRow("13 unlock") << withId("{\"action\":13,\"uuid\":\"ID\"}") << locked << "state" << true;
        QTest::newRow("14 unlock grouped") << withId("{\"action\":14,\"uuid\":[\"ID\"]}") << locked << "state" << true;
        QTest::newRow("15 delete") << withId("{\"action\":15,\"uuid\":\"ID\"}") << drawed << "registered" << true;
        // The two rows marked false must change the shape in both passes, fed and unfed.
        QTest::newRow("10 text") << withId("{\"action\":10,\"text\":\"new\",\"uuid\":\"ID\"}") << drawed << "text"
                                 << false;
        QTest::newRow("18 external id") << withId("{\"action\":18,\"external-uuid\":\"e\",\"uuid\":\"ID\"}") << drawed
                                        << "externalId" << false;
        // A grouped action whose ids come as a string moves an empty list.
        QTest::newRow("4 with a string uuid") << withId("{\"action\":4,\"uuid\":\"ID\",\"x\":10,\"y\":0}") << locked
                                              << "x" << true;
    }

    void feedingGate()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(QString, probe);
        QFETCH(bool, gated);
        // Looks the shape up anew at each call and keeps no pointer, because the delete action
        // takes the shape off the board between two calls. The probe "registered" is answered
        // before the null check, as a missing shape is a valid result for it.
        const auto read = [this, probe]() -> QVariant {
            IShape *shape = m_canvas->getShape(QUuid::fromString(kId));
            if (probe == QLatin1String("registered"))
                return shape != nullptr;
            if (!shape)
                return QVariant();
            if (probe == QLatin1String("x"))
                return shape->x();
            if (probe == QLatin1String("width"))
                return shape->width();
            if (probe == QLatin1String("rotation"))
                return shape->rotation();
            if (probe == QLatin1String("state"))
                return int(shape->currentState());
            if (probe == QLatin1String("text"))
                return shape->text();
            if (probe == QLatin1String("externalId"))
                return shape->externalId();
            // Reached by the one probe name not tested above, "modified".
            return shape->model()->modificationDate();
        };
        // The row with a string in place of an array expects no change even when the board is not
        // being fed. The table has no column for this, so the row is recognised by its name, and
        // renaming it would break the expectation.
        const bool stringUuid = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("string uuid"));
        for (bool feeding : {true, false}) {
            // Both passes use the same id, so the shape of the first pass must be off the board
            // and destroyed before the second one is made.
            m_canvas->forceClean();
            realtimeFlushDeletions();
            // The date is set to 1 so that any real time stamp written by the action differs from
            // it. Feeding is switched on afterwards, so it cannot affect the making of the shape.
            textShape(VarnixTypes::ShapeState(state))->setModificationDate(1);
            m_canvas->setFeedingWhiteboard(feeding);
            const QVariant before = read();
            m_pipe->onRealTimeCommandReceive(text);
            // For "3 move" the shape stands at x 100: in the fed pass it must still be there, in
            // the unfed pass it must have left. The comparison works in both directions, so an
            // action that wrongly does nothing fails as well as one that wrongly applies.
            const bool unchanged = (feeding && gated) || stringUuid;
            QVERIFY2((read() == before) == unchanged,
                     qPrintable(QStringLiteral("feeding %1: %2 -> %3")
                                    .arg(feeding)
                                    .arg(before.toString(), read().toString())));
        }
    }

    // An action that would put a shape beyond the bounds a shape's JSON keeps (+-10^6)
    // is dropped; an end, whose point is not used, still ends the stroke.
    void unusablePlacesDropped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("probe");
        QTest::newRow("3 move") << withId("{\"action\":3,\"uuid\":\"ID\",\"x\":2e9,\"y\":-2e9}") << "x";
        // One coordinate out of range is enough: x is 0 here, yet the whole move has to be
        // dropped.
        QTest::newRow("4 move grouped") << withId("{\"action\":4,\"uuid\":[\"ID\"],\"x\":0,\"y\":2e9}") << "y";
        QTest::newRow("5 end move") << withId("{\"action\":5,\"uuid\":\"ID\",\"x\":-1e300,\"y\":0}") << "x";
        QTest::newRow("7 size") << withId("{\"action\":7,\"height\":9,\"uuid\":\"ID\",\"width\":2e9}") << "width";
        QTest::newRow("7 size, height") << withId("{\"action\":7,\"height\":-2e9,\"uuid\":\"ID\",\"width\":9}")
                                        << "height";
        // Scales and turns no shape can take, once narrowed to single precision, and a
        // line width no shape may have.
        QTest::newRow("8 transform, scale 1e300")
            << withId("{\"action\":8,\"rotate\":0,\"scale\":1e300,\"uuid\":\"ID\"}") << "scale";
        // 1e39 is an ordinary double but lies above the largest single-precision value, about
        // 3.4e38, so it becomes infinite only when it is narrowed. A check made on the double
        // alone would let it through.
        QTest::newRow("8 transform, scale 1e39")
            << withId("{\"action\":8,\"rotate\":0,\"scale\":1e39,\"uuid\":\"ID\"}") << "scale";
        QTest::newRow("8 transform, scale -2") << withId("{\"action\":8,\"rotate\":0,\"scale\":-2,\"uuid\":\"ID\"}")
                                               << "scale";
        QTest::newRow("8 transform, scale 0") << withId("{\"action\":8,\"rotate\":0,\"scale\":0,\"uuid\":\"ID\"}")
                                              << "scale";
        // A message without a scale must leave the shape as it is, just like one with an explicit
        // 0.
        QTest::newRow("8 transform, no scale") << withId("{\"action\":8,\"rotate\":0,\"uuid\":\"ID\"}") << "scale";
        QTest::newRow("8 transform, turn 1e300")
            << withId("{\"action\":8,\"rotate\":1e300,\"scale\":1,\"uuid\":\"ID\"}") << "rotation";
        // Narrowed to single precision, 1e-300 becomes 0. The width is probed because the end of a
        // transform changes the model's size, whereas a live transform changes the scale of the
        // item.
        QTest::newRow("9 end transform, scale 1e-300")
            << withId("{\"action\":9,\"rotate\":0,\"scale\":1e-300,\"uuid\":\"ID\"}") << "width";
        // The scale of 2 is usable by itself and would turn the width of 50 into 100. An unchanged
        // width therefore shows that an unusable turn drops the whole action and not just the
        // turn.
        QTest::newRow("9 end transform, turn -1e39")
            << withId("{\"action\":9,\"rotate\":-1e39,\"scale\":2,\"uuid\":\"ID\"}") << "width";
        // Uses a new id instead of the test id. The test id already belongs to a shape on the
        // board, and a start for such a shape makes nothing anyway, so the line width would not be
        // what is tested. This width is one above the bound.
        QTest::newRow("0 start, line width 1000001")
            << QStringLiteral("{\"action\":0,\"line-width\":1000001,\"type\":1,\"uuid\":\"%1\",\"x\":1,\"y\":1}")
                   .arg(QUuid::createUuid().toString())
            << "drawings";
        QTest::newRow("0 start, line width 2^31 - 1")
            << QStringLiteral("{\"action\":0,\"line-width\":2147483647,\"type\":1,\"uuid\":\"%1\",\"x\":1,\"y\":1}")
                   .arg(QUuid::createUuid().toString())
            << "drawings";
    }

    void unusablePlacesDropped()
    {
        QFETCH(QString, text);
        QFETCH(QString, probe);
        // Locked is the state in which a remote party moves and transforms a shape, so a dropped
        // action is dropped for its numbers and not for the state.
        IShape *shape = textShape(VarnixTypes::Locked);
        const auto read = [this, shape, probe] {
            if (probe == QLatin1String("x"))
                return shape->x();
            if (probe == QLatin1String("y"))
                return shape->y();
            if (probe == QLatin1String("width"))
                return shape->width();
            if (probe == QLatin1String("scale"))
                return shape->scale();
            if (probe == QLatin1String("rotation"))
                return shape->rotation();
            // Converted to qreal because the returns of a lambda without a declared result type
            // must all have the same type.
            if (probe == QLatin1String("drawings"))
                return qreal(m_canvas->remoteDrawings().size());
            return shape->height();
        };
        const double before = read();
        m_pipe->onRealTimeCommandReceive(text);
        QCOMPARE(read(), before);
        // A dropped action must not release the lock either; this matters for the ends of moves
        // and transforms.
        QCOMPARE(shape->currentState(), VarnixTypes::Locked);
    }

    void unusableStrokePointsDropped()
    {
        const auto send = [this](const char *text) { m_pipe->onRealTimeCommandReceive(withId(QString::fromUtf8(text))); };
        send("{\"action\":0,\"type\":1,\"uuid\":\"ID\",\"x\":100,\"y\":100}");
        IShape *item = childWithId(m_canvas.get(), kId);
        QVERIFY(item);
        // Reads the points straight from the live item's model. The cast holds because the start
        // above asked for type 1, a pen. It is called only while the stroke is in progress, as the
        // end may replace or release the item.
        const auto points = [item] { return static_cast<PenModel *>(item->model())->points(); };
        send("{\"action\":1,\"type\":1,\"uuid\":\"ID\",\"x\":2e9,\"y\":-2e9}");
        // Here x is usable and y is not. The point is dropped as a whole, so 120 must not appear
        // in the stroke.
        send("{\"action\":1,\"type\":1,\"uuid\":\"ID\",\"x\":120,\"y\":1e7}");
        send("{\"action\":1,\"type\":1,\"uuid\":\"ID\",\"x\":130,\"y\":140}");
        QCOMPARE(points(), (QVector<QPointF>{{100, 100}, {130, 140}}));
        // The end's own point is beyond the bound, but the stroke must still finish. Otherwise it
        // would stay in the list of remote drawings for good.
        send("{\"action\":2,\"type\":1,\"uuid\":\"ID\",\"x\":2e9,\"y\":0}");
        QVERIFY(m_canvas->remoteDrawings().isEmpty());
        // The finished stroke is registered on the board some time after the end, from the event
        // loop, hence the wait instead of a direct comparison.
        QTRY_COMPARE_WITH_TIMEOUT(m_canvas->getShapesNumber(), 1, kEventTimeoutMs);
    }

    // However many scales, turns and moves a remote party repeats, each is applied only
    // while the shape stays usable (ShapeModel::isUsable: sizes, line widths, end points
    // and stroke points within +-10^6, finite turns): the shape ends usable, grown by the
    // product of the scales that applied (about its centre) and moved by the moves that
    // did, and the board can still be queried.
    void repeatedTransformsStayUsable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("actions"); // ID stands for the shape's id
        QTest::addColumn<double>("applied");
        QTest::addColumn<QPointF>("moved");

        // Seventeen significant digits are enough to carry a double through text and back without
        // a change.
        const auto number = [](double value) { return QString::number(value, 'g', 17); };
        // The scale is passed as text so that a row can write a value such as 1e300 literally.
        const auto endTransform = [number](double rotate, const QString &scale) {
            return QStringLiteral("{\"action\":9,\"rotate\":%1,\"scale\":%2,\"uuid\":\"ID\"}")
                .arg(number(rotate), scale);
        };
        // Each end a gesture of its own: a turn that differs from the last one.
        const auto endTransforms = [endTransform, number](const QVector<double> &scales) {
            QStringList actions;
            for (int i = 0; i < scales.size(); ++i)
                actions.append(endTransform(i, number(scales.at(i))));
            return actions;
        };
        const QString endMoveGrouped = QStringLiteral("{\"action\":6,\"uuid\":[\"ID\"]}");
        const auto endMove = [number](double x, double y) {
            return QStringLiteral("{\"action\":5,\"uuid\":\"ID\",\"x\":%1,\"y\":%2}").arg(number(x), number(y));
        };

        QTest::newRow("text box, two ends of 1e7, an end of a grouped move")
            << "text box" << endTransforms({1e7, 1e7}) + QStringList{endMoveGrouped} << 1.0 << QPointF();
        QTest::newRow("text box, five ends of 99 to 100")
            << "text box" << endTransforms({99, 99.5, 100, 99.25, 99.75}) << 99.0 << QPointF();
        // The fixtures' frames, 136 wide, reach the bound after 21 ends of 1.5 or 12 of 2;
        // the stroke's points (up to 130) after 22 of 1.5.
        QTest::newRow("rectangle, fifty ends of 1.5")
            << "rectangle" << endTransforms(QVector<double>(50, 1.5)) << std::pow(1.5, 21) << QPointF();
        // Here 130 times 1.5^22 is about 972,600, and a further factor of 1.5 would pass 10^6.
        QTest::newRow("pen stroke, fifty ends of 1.5")
            << "pen stroke" << endTransforms(QVector<double>(50, 1.5)) << std::pow(1.5, 22) << QPointF();
        // 4096 is 2^12: 136 times that is 557,056, and doubling it once more would give 1,114,112.
        QTest::newRow("image, fifty ends of 2")
            << "image with url" << endTransforms(QVector<double>(50, 2)) << 4096.0 << QPointF();
        QTest::newRow("document, an end of 1e300")
            << "document" << QStringList{endTransform(1, QStringLiteral("1e300"))} << 1.0 << QPointF();
        QTest::newRow("sticky note, ends of -1, 0 and 1e-300")
            << "sticky note" << endTransforms({-1, 0, 1e-300}) << 1.0 << QPointF();
        // An end of a move finishes with the item's own scale: a live scale of 1e7 that no
        // end followed would otherwise be applied at each.
        QTest::newRow("line, a live scale of 1e7, two ends of a move")
            << "line"
            << QStringList{QStringLiteral("{\"action\":8,\"rotate\":0,\"scale\":1e7,\"uuid\":\"ID\"}"),
                           endMove(10, 10), endMove(20, 20)}
            << 1.0 << QPointF(20 - 10.5, 20 + 20);
        QStringList moves;
        for (int i = 0; i < 50; ++i)
            moves.append(QStringLiteral("{\"action\":4,\"uuid\":[\"ID\"],\"x\":100000,\"y\":100000}"));
        // A grouped move adds its point to the position, unlike action 5. Nine steps of 100,000
        // are applied, giving 900,000 on both axes; the tenth and all later ones would pass the
        // bound and are dropped.
        QTest::newRow("text box, fifty grouped moves of 10^5")
            << "text box" << moves + QStringList{endMoveGrouped} << 1.0 << QPointF(900000, 900000);
        // Both turns become infinite in single precision. The second action also carries a usable
        // scale of 1.5, which must not be applied, so the expected factor stays 1.
        QTest::newRow("arrow, turns of 1e300 and 1e39")
            << "arrow"
            << QStringList{QStringLiteral("{\"action\":8,\"rotate\":1e300,\"scale\":1,\"uuid\":\"ID\"}"),
                           endTransform(1e39, QStringLiteral("1.5"))}
            << 1.0 << QPointF();
    }

    void repeatedTransformsStayUsable()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, actions);
        QFETCH(double, applied);
        QFETCH(QPointF, moved);
        // The ready-made models carry their own id, so this test uses that one and not kId.
        const QString id = QString::fromLatin1(fixtures::SHAPE_ID);
        std::unique_ptr<ShapeModel> made;
        for (const fixtures::Kind &fixture : fixtures::kinds()) {
            if (kind == QLatin1String(fixture.name))
                made = fixture.make();
        }
        // Fails here if a row names a kind that the list does not have, instead of crashing below.
        QVERIFY(made);
        // From Drawed a single lock leads straight to Locked; from a state such as Selected the
        // first lock would only give Drawed.
        made->setCurrentState(VarnixTypes::Drawed);
        // Size and centre are taken before the model is handed over. The centre is the reference
        // because scaling keeps it in place while the top left corner moves.
        const QSizeF size = made->size();
        const QPointF centre = made->position() + QPointF(size.width(), size.height()) / 2;
        m_canvas->addShape(made.release(), false, true);
        IShape *shape = m_canvas->getShape(QUuid::fromString(id));
        QVERIFY(shape);
        const auto send = [this, &id](QString text) {
            m_pipe->onRealTimeCommandReceive(text.replace(QStringLiteral("ID"), id));
        };
        send(QStringLiteral("{\"action\":11,\"uuid\":\"ID\"}"));
        QCOMPARE(shape->currentState(), VarnixTypes::Locked);
        // Checked after each action and not just at the end, so a shape that is unusable for a
        // moment is caught, and the failure names the action that caused it.
        for (const QString &action : qAsConst(actions)) {
            send(action);
            QString reason;
            QVERIFY2(shape->model()->isUsable(&reason), qPrintable(action + QLatin1Char(' ') + reason));
            QVERIFY(std::isfinite(shape->rotation()));
            QVERIFY(std::isfinite(shape->scale()) && shape->scale() > 0);
        }
        const ShapeModel *model = shape->model();
        // qFuzzyCompare() allows a difference of about one part in 10^12. That is enough here,
        // because the scales that apply (99, 1.5 and 2) are exact in single precision and lose
        // nothing when narrowed.
        QVERIFY(qFuzzyCompare(model->size().width(), size.width() * applied));
        QVERIFY(qFuzzyCompare(model->size().height(), size.height() * applied));
        const QPointF reached = model->position() + QPointF(model->size().width(), model->size().height()) / 2;
        // The tolerance grows with the size of the result: about 0.0001 for an unscaled width of
        // 136, and about 0.7 for one enlarged to 678,000.
        QVERIFY2((reached - (centre + moved)).manhattanLength() < 1e-6 * (1 + size.width() * applied),
                 qPrintable(QStringLiteral("%1,%2").arg(reached.x()).arg(reached.y())));
        // Unlocked, the board's queries (which take sizes as whole numbers) take it as it is.
        send(QStringLiteral("{\"action\":13,\"uuid\":\"ID\"}"));
        // The rectangle runs from -2,000,000 to 2,000,000 on both axes, so it encloses any shape
        // whose position and size keep to the bound. Whether the shape is found then depends only
        // on its being movable.
        const QList<IShape *> found = m_canvas->intersectingShapesAt(QRectF(-2e6, -2e6, 4e6, 4e6), false);
        QCOMPARE(found.contains(shape), shape->isMovable());
    }

    // The board's entry points themselves refuse turns and scales no shape can take, also
    // those no JSON number carries (NaN, infinity): shape and model stay as they were.
    void unusableTransformsRefusedByTheBoard_data()
    {
        // The values are kept as float and passed to the canvas directly, as the entry points take
        // them, since a JSON message could not express them.
        QTest::addColumn<float>("rotation");
        QTest::addColumn<float>("scale");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("NaN scale") << 0.f << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinite scale") << 0.f << inf;
        QTest::newRow("negative scale") << 0.f << -2.f;
        QTest::newRow("zero scale") << 0.f << 0.f;
        // 1e7 is finite and positive, so a check for those alone would accept it. What rules it
        // out is the result: the width of 50 would become 500,000,000.
        QTest::newRow("scale past the bound") << 0.f << 1e7f;
        // The scale of 2 in this row and the next is usable, so the refusal can come only from the
        // turn.
        QTest::newRow("NaN turn") << std::numeric_limits<float>::quiet_NaN() << 2.f;
        QTest::newRow("infinite turn") << -inf << 2.f;
    }

    void unusableTransformsRefusedByTheBoard()
    {
        QFETCH(float, rotation);
        QFETCH(float, scale);
        IShape *shape = textShape(VarnixTypes::Locked);
        QJsonObject before;
        shape->model()->asJson(before);
        // The live step is tried before the end, each with its own check, so a value let through
        // by one of them is not hidden by the other. The item's scale and turn are live values;
        // the comparison of the two JSON objects covers what the model keeps.
        m_canvas->transformDrawing(kId, VarnixTypes::Text, rotation, scale);
        QCOMPARE(shape->scale(), 1.0);
        QCOMPARE(shape->rotation(), 0.0);
        m_canvas->endTransformDrawing(kId, VarnixTypes::Text, rotation, scale);
        QCOMPARE(shape->scale(), 1.0);
        QCOMPARE(shape->rotation(), 0.0);
        QJsonObject after;
        shape->model()->asJson(after);
        QCOMPARE(after, before);
    }

    // A remote lock takes a shape the local user has selected from them first (ending
    // their action); only a second lock locks it. Unlocking leaves a persisting shape
    // alone and makes every other one drawn.
    void lockLadder_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("afterLock");
        QTest::addColumn<int>("afterUnlock");
        QTest::addColumn<bool>("lockEndsAction");
        QTest::addColumn<bool>("unlockEndsAction");
        using S = VarnixTypes;
        // A first lock gives Locked from Drawed, and leaves a shape that is already Locked as it
        // is. The rows below show that from the other states it gives Drawed, with Persisting as
        // the exception that no lock or unlock changes.
        QTest::newRow("drawed") << int(S::Drawed) << int(S::Locked) << int(S::Drawed) << false << false;
        QTest::newRow("locked") << int(S::Locked) << int(S::Locked) << int(S::Drawed) << false << false;
        QTest::newRow("persisting") << int(S::Persisting) << int(S::Persisting) << int(S::Persisting) << false
                                    << false;
        // The one state in which an action in progress is ended, and it is ended by the lock as
        // well as by the unlock.
        QTest::newRow("selected") << int(S::Selected) << int(S::Drawed) << int(S::Drawed) << true << true;
        QTest::newRow("drawing") << int(S::Drawing) << int(S::Drawed) << int(S::Drawed) << false << false;
        QTest::newRow("grouped") << int(S::Grouped) << int(S::Drawed) << int(S::Drawed) << false << false;
        QTest::newRow("saved") << int(S::Saved) << int(S::Drawed) << int(S::Drawed) << false << false;
        QTest::newRow("reading") << int(S::Reading) << int(S::Drawed) << int(S::Drawed) << false << false;
    }

    void lockLadder()
    {
        QFETCH(int, state);
        QFETCH(int, afterLock);
        QFETCH(int, afterUnlock);
        QFETCH(bool, lockEndsAction);
        QFETCH(bool, unlockEndsAction);
        // Lock and unlock are tried on separate shapes, both in the starting state, so the second
        // result does not build on the first.
        for (bool lock : {true, false}) {
            m_canvas->forceClean();
            realtimeFlushDeletions();
            IShape *shape = textShape(VarnixTypes::ShapeState(state));
            // Attached after the shape has its state, so signals from the setup are not counted.
            QSignalSpy unlocked(shape, &IShape::unlocked);
            // Switched on by hand so that its ending can be observed. It is switched off again
            // below because the canvas is used for the next pass too.
            m_canvas->setActionInProgress(true);
            if (lock)
                m_canvas->lockShape(kId);
            else
                m_canvas->unlockShape(kId);
            QCOMPARE(int(shape->currentState()), lock ? afterLock : afterUnlock);
            QCOMPARE(m_canvas->actionInProgress(), !(lock ? lockEndsAction : unlockEndsAction));
            // The signal is expected once for each unlock, even for a persisting shape whose state
            // does not change, and never for a lock.
            QCOMPARE(unlocked.count(), lock ? 0 : 1);
            m_canvas->setActionInProgress(false);
        }
        // A second lock of a shape taken from its user locks it.
        if (state == VarnixTypes::Selected) {
            // The shape left by the second pass of the loop, put back to Selected. The first lock
            // turns it into Drawed and the second, starting from there, into Locked.
            IShape *shape = m_canvas->getShape(QUuid::fromString(kId));
            shape->setCurrentState(VarnixTypes::Selected);
            m_canvas->lockShape(kId);
            m_canvas->lockShape(kId);
            QCOMPARE(shape->currentState(), VarnixTypes::Locked);
        }
    }

    // Remote strokes: a second start of one id is refused with a warning, a start for a
    // shape already on the board makes nothing, a type without an item keeps no table
    // entry, ending every stroke in progress reports each, and a forced clean drops those
    // in progress.
    void remoteStrokes()
    {
        testsupport::MessageLog log;
        log.start();
        m_canvas->startDrawing(kId, VarnixTypes::Pen, QPointF(10, 10), Qt::red, 4, Qt::transparent);
        // The same start again. The first stroke is still in progress, so its id is taken.
        m_canvas->startDrawing(kId, VarnixTypes::Pen, QPointF(10, 10), Qt::red, 4, Qt::transparent);
        QCOMPARE(log.warnings().size(), 1);
        QVERIFY(log.warnings().first().endsWith(kId + QStringLiteral(" already exist on RT")));
        // Frees the id, so that the next start is refused because of the shape on the board and
        // not because of this stroke.
        m_canvas->resetDrawing(kId, VarnixTypes::Pen);

        textShape(VarnixTypes::Drawed);
        m_canvas->startDrawing(kId, VarnixTypes::Pen, QPointF(), Qt::red, 4, Qt::transparent);
        QVERIFY(m_canvas->remoteDrawings().isEmpty());

        const QString move = QUuid::createUuid().toString();
        // Counted beforehand to show that a start of a type without an item leaves no extra tool
        // among the canvas's children, which an empty list of remote drawings would not reveal.
        const int tools = m_canvas->findChildren<WhiteboardTool *>().size();
        m_canvas->startDrawing(move, VarnixTypes::Move, QPointF(), Qt::red, 4, Qt::transparent);
        // Points and an end for a stroke that never started must be harmless, as a remote party
        // goes on sending them.
        m_canvas->addPoint(move, VarnixTypes::Move, QPointF(1, 1));
        QVERIFY(m_canvas->remoteDrawings().isEmpty());
        QCOMPARE(m_canvas->findChildren<WhiteboardTool *>().size(), tools);
        m_canvas->endDrawing(move, VarnixTypes::Move, QPointF(), false);
        QCOMPARE(m_canvas->getShapesNumber(), 1);

        // Forgets what was reported so far, so that the checks below see only the three strokes.
        m_heard->heard.clear();
        QStringList ids;
        for (int i = 0; i < 3; ++i) {
            ids.append(QUuid::createUuid().toString());
            m_canvas->startDrawing(ids.last(), VarnixTypes::Pen, QPointF(100 + 50 * i, 100), Qt::red, 4,
                                   Qt::transparent);
            m_canvas->addPoint(ids.last(), VarnixTypes::Pen, QPointF(130 + 50 * i, 160));
        }
        m_canvas->persistRealtimeShapes();
        QVERIFY(m_canvas->remoteDrawings().isEmpty());
        // Three strokes and the text shape from above make four. The list of remote drawings
        // empties at once, but the shapes arrive on the board later, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_canvas->getShapesNumber(), 4, kEventTimeoutMs);
        for (const QString &id : ids)
            QVERIFY(m_heard->heard.contains(QStringLiteral("created:%1:1").arg(id)));

        // Cleaning the board by force drops the strokes still being drawn.
        m_canvas->startDrawing(QUuid::createUuid().toString(), VarnixTypes::Pen, QPointF(), Qt::red, 4,
                               Qt::transparent);
        // The stroke just started has had no end, so it must disappear from the list without
        // becoming a shape.
        m_canvas->forceClean();
        QVERIFY(m_canvas->remoteDrawings().isEmpty());
        realtimeFlushDeletions();
    }

    // Two boards joined: a stroke drawn on the first (by its tool, or by mouse events in a
    // window) is seen on the second while it is drawn and ends there as one shape,
    // reported with notify false; a stroke dropped half way is dropped on both; a shape
    // deleted with notification goes on both.
    void twoBoards_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("tool events") << false;
        QTest::newRow("mouse events") << true;
    }

    void twoBoards()
    {
        QFETCH(bool, mouse);
        QQuickWindow window;
        if (mouse) {
            window.resize(400, 300);
            // The canvas needs a window to receive mouse events. This sets the visual parent and
            // not the owner, so m_canvas still deletes the canvas.
            m_canvas->setParentItem(window.contentItem());
            window.show();
            // Mouse events are sent only once the window is on screen. The canvas sits at the
            // window's origin, so window and canvas coordinates agree and both rows can use the
            // same points.
            QVERIFY(QTest::qWaitForWindowExposed(&window, kEventTimeoutMs));
        }
        WhiteboardCanvas other;
        other.setSize(QSizeF(1000, 800));
        RecordingListener otherHeard;
        other.addListener(&otherHeard);
        Pipe theirs;
        theirs.setTarget(&other);
        // Actions sent by the first board reach the second through this pointer. The second board
        // is given no listener of its own, so applying them sends nothing back.
        m_pipe->peer = &theirs;
        m_canvas->setRealTimeListener(m_pipe.get());
        QCOMPARE(m_canvas->realTimeListener(), m_pipe.get());

        WhiteboardTool *tool = m_canvas->currentTool();
        if (mouse)
            QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        else
            tool->pressEvent(QPointF(100, 100), 1, 0);
        QCOMPARE(other.remoteDrawings().size(), 1);
        const QString id = other.remoteDrawings().first();
        // The points run from (120, 110) to (200, 150), each giving one add-point action.
        for (int i = 1; i <= 5; ++i) {
            const QPoint point(100 + 20 * i, 100 + 10 * i);
            if (mouse)
                QTest::mouseMove(&window, point);
            else
                tool->moveEvent(point, 1, i);
        }
        IShape *live = childWithId(&other, id);
        QVERIFY(live);
        QVERIFY(live->isVisible());
        // While it is drawn, the stroke exists on the second board as an item but is not counted
        // among its shapes.
        QCOMPARE(other.getShapesNumber(), 0);
        // Released where the last move ended, at (200, 150), so the release brings no place of its
        // own.
        if (mouse)
            QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        else
            tool->releaseEvent(QPointF(200, 150), 1, 6);

        QTRY_COMPARE_WITH_TIMEOUT(other.getShapesNumber(), 1, kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_canvas->getShapesNumber(), 1, kEventTimeoutMs);
        QVERIFY(other.remoteDrawings().isEmpty());
        // The shape keeps the id it had as a live stroke, so later actions such as a delete find
        // it on both boards.
        QCOMPARE(QString::fromUtf8(other.shapes().first()->id()), id);
        QCOMPARE(other.shapes().first()->type(), VarnixTypes::Pen);
        QCOMPARE(otherHeard.heard, QStringList{QStringLiteral("created:%1:0").arg(id)});
        // One start, five points and one end: the release must not be sent as a sixth point.
        QCOMPARE(m_pipe->codes(), (QList<int>{0, 1, 1, 1, 1, 1, 2}));
        for (const QString &text : qAsConst(m_pipe->sent))
            QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("uuid")).toString(), id);

        // Dropped half way.
        m_pipe->sent.clear();
        // This part uses the tool in both rows, since the path of the mouse events has been
        // covered above.
        tool->pressEvent(QPointF(300, 300), 2, 10);
        QCOMPARE(other.remoteDrawings().size(), 1);
        m_canvas->clearCurrentDrawing();
        // The peer is told with code 19, a reset, and not with an end, which would have made a
        // shape there. The peer has handled it by the time the call returns, so no wait is needed.
        QCOMPARE(m_pipe->codes(), (QList<int>{0, 19}));
        QVERIFY(other.remoteDrawings().isEmpty());

        // Deleted with notification.
        m_pipe->sent.clear();
        m_canvas->deleteItem(m_canvas->shapes().first(), true);
        // The unlock goes out before the delete, and both have to come in this order.
        QCOMPARE(m_pipe->codes(), (QList<int>{13, 15}));
        QCOMPARE(other.getShapesNumber(), 0);

        // The second board and its pipe are local objects and die at the end of this function, so
        // the canvas must stop sending first. It is also taken out of the window, which is local
        // too.
        m_canvas->setRealTimeListener(nullptr);
        m_pipe->peer = nullptr;
        m_canvas->setParentItem(nullptr);
        realtimeFlushDeletions();
    }

    // A change from a persistence service replaces the model of the matching item; one
    // for an item not on the board is logged and changes nothing.
    void persistence()
    {
        IShape *shape = textShape(VarnixTypes::Drawed);
        QJsonObject json;
        // The JSON of the shape itself, so its id leads the update back to this item.
        shape->model()->asJson(json);
        json.insert(QStringLiteral("x"), 321.0);
        testsupport::MessageLog log;
        log.start();
        // The external id and the two dates come as separate arguments beside the JSON. The
        // fourth, 6, ends up as the model's modification date.
        m_pipe->onUpdateItemPersistenceReceive(QString(), QStringLiteral("ext"), 5, 6, json);
        QCOMPARE(shape->externalId(), QByteArray("ext"));
        QCOMPARE(shape->model()->modificationDate(), qint64(6));
        QVERIFY(log.warnings().isEmpty());

        // With a new id the same update has no item to go to. The create call further down reuses
        // this JSON, and there the unknown id is what makes it a second shape.
        json.insert(QStringLiteral("uuid"), QUuid::createUuid().toString());
        m_pipe->onUpdateItemPersistenceReceive(QString(), QStringLiteral("ext"), 5, 6, json);
        QCOMPARE(log.warnings().size(), 1);
        QVERIFY(log.warnings().first().endsWith(QStringLiteral("Impossible to retrieve item")));

        m_pipe->onCreateItemPersistenceReceive(QString(), QStringLiteral("new"), 7, 8, json);
        QCOMPARE(m_canvas->getShapesNumber(), 2);
        // No model can be made for type 99, so this is logged. The last warning is checked because
        // the recording already holds the one from the failed update.
        m_pipe->onCreateItemPersistenceReceive(QString(), QString(), 0, 0, QJsonObject{{QStringLiteral("type"), 99}});
        QVERIFY(log.warnings().last().endsWith(QStringLiteral("Impossible to retrieve a CanvasModel")));
        realtimeFlushDeletions();
    }

    // A change from a persistence service that dates a stroke anew gives it its new place
    // in the painting order: dated after the stroke that covered it, it lies over it.
    void persistenceRedatesStroke()
    {
        // Both strokes run through the same points, so the later one covers the earlier one and a
        // single pixel tells which lies on top.
        std::unique_ptr<PenModel> under = fixtures::drawnStroke(fixtures::STROKE);
        std::unique_ptr<PenModel> over = fixtures::drawnStroke(fixtures::STROKE);
        over->setId(QUuid::createUuid().toByteArray());
        over->setLineColor(Qt::blue);
        // The creation date decides the painting order: one second later puts the blue stroke
        // above the red one.
        over->setCreationDate(under->creationDate() + 1000);
        QJsonObject redated;
        under->asJson(redated);
        // Kept to read the dates after the canvas has taken the model over. It is last used in the
        // arguments of the update, which are evaluated before the call can replace the model.
        PenModel *const first = under.get();
        m_canvas->addShape(under.release(), false, true);
        m_canvas->addShape(over.release(), false, true);
        QImage picture(m_canvas->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        const auto paint = [this, &picture]() {
            QPainter painter(&picture);
            m_canvas->rasterLayer()->paint(&painter);
        };
        paint();
        // One pixel to the right of the first point, which both strokes cover.
        const QPoint onBoth = fixtures::STROKE.constFirst().toPoint() + QPoint(1, 0);
        QCOMPARE(picture.pixelColor(onBoth).rgb(), QColor(Qt::blue).rgb());

        // The first stroke's date becomes its old one plus 2000, later than the other's plus 1000,
        // so the order is reversed although neither the points nor the colours change.
        m_pipe->onUpdateItemPersistenceReceive(QString(), QStringLiteral("ext"), first->creationDate() + 2000,
                                               first->modificationDate(), redated);
        paint();
        QCOMPARE(picture.pixelColor(onBoth).rgb(), QColor(Qt::red).rgb());
        realtimeFlushDeletions();
    }

    // A transform ended twice alike (a repeat) leaves the shape as the first end made it,
    // at the item's scale 1: the place on the board that hit tests map to is the model's.
    void transformEndedTwice()
    {
        IShape *shape = textShape(VarnixTypes::Locked);
        // The shape is 50 by 40 at (100, 100), so its centre is (125, 120). Doubled about the
        // centre it is 100 by 80, with its corner at (125 - 50, 120 - 40), which is (75, 80).
        m_canvas->endTransformDrawing(kId, VarnixTypes::Text, 0, 2);
        const QRectF frame(shape->model()->position(), shape->model()->size());
        QCOMPARE(frame, QRectF(75, 80, 100, 80));
        // Applied a second time, this would give 200 by 160. The same turn and scale as in the
        // last end count as a repeat.
        m_canvas->endTransformDrawing(kId, VarnixTypes::Text, 0, 2);
        QCOMPARE(QRectF(shape->model()->position(), shape->model()->size()), frame);
        QCOMPARE(shape->scale(), 1.0);
        // Maps the item's own rectangle to the canvas. It equals the model's frame only if the
        // scale has gone fully into the size and none of it is left on the item.
        QCOMPARE(shape->mapRectToItem(m_canvas.get(), shape->boundingRect()), frame);
    }

    // An item is given only a model of its own type: another is refused with a warning
    // and the item keeps the model it has.
    void persistenceOfAnotherType_data()
    {
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<bool>("taken");
        using S = VarnixTypes;
        QTest::newRow("rectangle model, pen item") << int(S::Pen) << int(S::Rectangle) << false;
        QTest::newRow("pen model, text item") << int(S::Text) << int(S::Pen) << false;
        QTest::newRow("image model, rectangle item") << int(S::Rectangle) << int(S::Image) << false;
        // Even a model of a similar kind is refused: what counts is the exact type.
        QTest::newRow("highlighter model, pen item") << int(S::Pen) << int(S::Highlight) << false;
        QTest::newRow("pen model, pen item") << int(S::Pen) << int(S::Pen) << true;
    }

    void persistenceOfAnotherType()
    {
        QFETCH(int, itemType);
        QFETCH(int, modelType);
        QFETCH(bool, taken);
        IShape *item = ShapeFactory::instance()->create(VarnixTypes::ShapeType(itemType), m_canvas.get());
        item->setId(kId.toUtf8());
        item->setPosition(QPointF(100, 100));
        item->setSize(QSizeF(50, 40));
        item->setCurrentState(VarnixTypes::Drawed);
        m_canvas->addShape(item, false);
        // A QPointer turns null if the model is destroyed. A plain pointer could by chance equal
        // the address of the new model and make a replaced model look like the old one.
        const QPointer<ShapeModel> held = item->model();

        // Built from a type and the item's id alone. As the id matches, the item is found, and a
        // refusal can only be due to the type.
        std::unique_ptr<ShapeModel> other(ShapeFactory::instance()->create(
            QJsonObject{{ShapeModel::TYPE_KEY, modelType}, {ShapeModel::ID_KEY, kId}}));
        QVERIFY(other);
        QJsonObject json;
        other->asJson(json);
        testsupport::MessageLog log;
        log.start();
        m_pipe->onUpdateItemPersistenceReceive(QString(), QStringLiteral("ext"), 5, 6, json);
        log.stop();
        QCOMPARE(item->model() == held.data(), !taken);
        QCOMPARE(int(item->model()->type()), itemType);
        QCOMPARE(log.warnings().size(), taken ? 0 : 1);
        if (!taken) {
            QVERIFY2(log.warnings().first().contains(QStringLiteral("refused")), qPrintable(log.warnings().first()));
            // The refusal covers the whole update: the external id given beside the JSON must not
            // be set either.
            QCOMPARE(item->externalId(), QByteArray());
        }
        realtimeFlushDeletions();
    }

    // Of a single shape the board sends its own position whatever the point given.
    void outbound()
    {
        IShape *shape = textShape(VarnixTypes::Drawed);
        // Without a listener the same call sends nothing, so the texts compared below all come
        // from the calls after it is set.
        m_canvas->updatePosition(shape, 7, 8);
        QVERIFY(m_pipe->sent.isEmpty());
        m_canvas->setRealTimeListener(m_pipe.get());
        m_canvas->updatePosition(shape, 7, 8);
        m_canvas->updateSize(shape);
        // Locking a shape locally also marks an action as in progress on the board, and unlocking
        // it ends that action.
        m_canvas->lock(shape);
        QVERIFY(m_canvas->actionInProgress());
        m_canvas->unlock(shape);
        QVERIFY(!m_canvas->actionInProgress());
        // The move carries (100, 100), where the shape stands, and not the (7, 8) passed in. The
        // four texts must come in the order of the calls, with nothing in between.
        QCOMPARE(m_pipe->sent,
                 (QStringList{withId("{\"action\":3,\"type\":15,\"uuid\":\"ID\",\"x\":100,\"y\":100}"),
                              withId("{\"action\":7,\"height\":40,\"type\":15,\"uuid\":\"ID\",\"width\":50}"),
                              withId("{\"action\":11,\"uuid\":\"ID\"}"), withId("{\"action\":13,\"uuid\":\"ID\"}")}));
        m_canvas->setRealTimeListener(nullptr);
    }
};

// Creates the application object that items and windows need before it runs the tests.
QTEST_MAIN(TestRealTime)
#include "tst_realtime.moc"
