// The raw data-channel payloads byte by byte (what a peer reads and writes), their
// decoding, a received stroke rebuilt as a pen model, and what a receiving session does
// with each kind of payload.

#include "client/sessions/remotecontrol/RemoteControlPacket.h"
#include "client/sessions/remoteinput/DataChannelInput.h"
#include "client/sessions/remoteinput/DataChannelMessage.h"
#include "client/sessions/remoteinput/SystemCursor.h"
#include "tests/support/MessageLog.h"
#include "whiteboard/model/FixedShapeModel.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/model/VarnixTypes.h"

#include <QtTest>

#include <memory>

using namespace corvane;
using corvane::remotecontrol::RemoteControlPacket;
using testsupport::MessageLog;

namespace {

QByteArray hex(const char *text)
{
    // Spaces only group the fields for the reader. The digits are bytes in wire order, so the
    // 32-bit number 10 is written 0a000000.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

std::unique_ptr<PenModel> penStroke(VarnixTypes::ShapeType type, const QVector<QPointF> &points)
{
    auto pen = std::make_unique<PenModel>();
    pen->setType(type);
    // Line and brush colours differ in each byte pair that matters, alpha included, so swapped
    // fields or a lost alpha show in the encoded bytes.
    pen->setLineColor(QColor::fromRgba(0xFFFF0000));
    pen->setBrushColor(QColor::fromRgba(0x80112233));
    pen->setLineWidth(3);
    // constFirst() must not be called on an empty vector, and one row asks for a stroke with no
    // points.
    pen->setPosition(points.isEmpty() ? QPointF() : points.constFirst());
    for (const QPointF &point : points)
        pen->addPoint(point);
    return pen;
}

// Records what reaches the injector.
class RecordingCursor : public systemcursor::SystemCursor
{
public:
    // One line of text per event, in order of arrival. An empty list therefore proves that nothing
    // was injected.
    QStringList calls;

    void treatMouseEvent(const DataChannelMouseEvent &event, const QSize &scaledSize, const QSize &screenSize,
                         int screenId) override
    {
        // Both sizes are written out so that passing them in the wrong order changes the text.
        // kClick in the session of receiving() gives "mouse 1 1 640,360 1280x720 2560x1440 42".
        calls.append(QStringLiteral("mouse %1 %2 %3,%4 %5 %6 %7")
                         .arg(event.button)
                         .arg(event.buttons)
                         .arg(event.x)
                         .arg(event.y)
                         .arg(size(scaledSize), size(screenSize))
                         .arg(screenId));
    }
    void treatWheelEvent(const DataChannelWheelEvent &event, const QSize &scaledSize, const QSize &screenSize,
                         int screenId) override
    {
        // Only the vertical angle and the position are recorded; the other wheel fields are
        // checked by decodingInput().
        calls.append(QStringLiteral("wheel %1 %2,%3 %4 %5 %6")
                         .arg(event.angleDeltaY)
                         .arg(event.x)
                         .arg(event.y)
                         .arg(size(scaledSize), size(screenSize))
                         .arg(screenId));
    }
    // Touch comes with one reference size, where mouse and wheel come with a scaled size and a
    // screen size.
    void treatTouchEvent(const DataChannelTouchEvent &event, const QSize &reference, int screenId) override
    {
        calls.append(QStringLiteral("touch %1 %2 %3").arg(event.record[0]).arg(size(reference)).arg(screenId));
    }

private:
    static QString size(const QSize &value) { return QStringLiteral("%1x%2").arg(value.width()).arg(value.height()); }
};

// The values are, in order, accepted, button, buttons, wasHeld, modifiers, x and y. The encoded
// message keeps that order after its kind.
const DataChannelMouseEvent kClick{true, 1, 1, false, 0x04000000, 640, 360};

QByteArray touchPayload()
{
    // A touch message is 124 bytes: the 32-bit kind, then a record of 120 bytes.
    QByteArray data = hex("08000000") + zeros(120);
    // Offset 4 is the first byte of the record, just after the kind. The 7 makes record[0]
    // recognisable among the zeros.
    data[4] = 7;
    return data;
}

// The count written in the message is given apart from the number of points it really holds, so
// that the two can disagree.
QByteArray strokeBytes(qint32 type, qint32 count, int pointsHeld)
{
    DataChannelStroke stroke;
    stroke.shapeType = type;
    stroke.lineColor = 0xFF00FF00;
    stroke.lineWidth = 2;
    for (int i = 0; i < pointsHeld; ++i)
        stroke.points.append({i, 2 * i});
    // The encoder writes the true count, which is then overwritten. The result is well formed in
    // all but the number under test.
    QByteArray data = datachannel::encodeStroke(stroke);
    char word[4];
    qToLittleEndian(count, word);
    // The count is the 32-bit word at offset 40, right before the points at 44. Replacing 4 bytes
    // with 4 keeps the length; should the header layout change, this offset must change with it.
    data.replace(40, 4, word, 4);
    return data;
}

// A pen stroke with its first and last points as given (not read from the points).
QByteArray strokeAt(const Point &first, const Point &last, const QVector<Point> &points, qint32 lineWidth = 2)
{
    DataChannelStroke stroke;
    stroke.shapeType = VarnixTypes::Pen;
    stroke.first = first;
    // Since first and last are set independently of the points, a row can put one of them out of
    // bounds while the points themselves stay valid.
    stroke.last = last;
    stroke.lineColor = 0xFF00FF00;
    stroke.lineWidth = lineWidth;
    stroke.points = points;
    return datachannel::encodeStroke(stroke);
}

} // namespace

// QVector<Point> serves as a test column, which needs its element known to the meta-type system.
// The macro has to stand at global scope and before the first use in addColumn.
Q_DECLARE_METATYPE(corvane::Point)

class TestDataChannel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mouseAndWheelPayloads_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        // Eight little-endian 32-bit words, with booleans taking a full word too: kind 1, the five
        // fields up to the modifiers, then x and y. 640 is 0x280 and appears as 80020000.
        QTest::newRow("mouse press") << datachannel::encodeMouseEvent(kClick)
                                     << hex("01000000 01000000 01000000 01000000 00000000 00000004 80020000 68010000");
        // Negative and large positions: -1 is sent as ffffffff, and 70000 (0x11170) as 70110100,
        // which 16 bits could not hold.
        QTest::newRow("mouse held, not accepted")
            << datachannel::encodeMouseEvent({false, 0, 2, true, 0, -1, 70000})
            << hex("01000000 00000000 00000000 02000000 01000000 00000000 ffffffff 70110100");
        // A wheel message is ten words, 40 bytes. The angle -15 is sent in two's complement as
        // f1ffffff.
        QTest::newRow("wheel") << datachannel::encodeWheelEvent({true, -15, 120, 2, 0x02000000, 3, -4, 640, 360})
                               << hex("02000000 01000000 f1ffffff 78000000 02000000 00000002 03000000 fcffffff "
                                      "80020000 68010000");
    }

    void mouseAndWheelPayloads()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        // Comparing spaced hex text rather than raw bytes makes a failure message readable field
        // by field.
        QCOMPARE(payload.toHex(' '), expected.toHex(' '));
    }

    void keyboardPayloads_data()
    {
        QTest::addColumn<QList<QByteArray>>("payloads");
        QTest::addColumn<QList<QByteArray>>("expected");
        const auto key = [](const char *type, const char *unit, const char *modifiers, const char *unicode) {
            // A key message is 20 bytes: kind 6, press (1) or release (2), the key, the modifiers,
            // one byte telling text from a Qt key, and three zero bytes.
            return hex("06000000") + hex(type) + hex(unit) + hex(modifiers) + hex(unicode) + zeros(3);
        };
        // Each character is pressed and released before the next one begins, so two characters
        // make four messages, in this order.
        QTest::newRow("text ab") << datachannel::keyboardTextPayloads(QStringLiteral("ab"))
                                 << QList<QByteArray>{key("01000000", "61000000", "00000000", "01"),
                                                      key("02000000", "61000000", "00000000", "01"),
                                                      key("01000000", "62000000", "00000000", "01"),
                                                      key("02000000", "62000000", "00000000", "01")};
        // U+1F600 is two UTF-16 code units, each its own key.
        QTest::newRow("press beyond the basic plane")
            << datachannel::keyboardPayloads(KeyboardPress, QString::fromUcs4(U"\U0001F600"), 0x02000000, true)
            << QList<QByteArray>{key("01000000", "3dd80000", "00000002", "01"),
                                 key("01000000", "00de0000", "00000002", "01")};
        // An empty text gives no message at all, not one with a key of 0.
        QTest::newRow("release of an empty text")
            << datachannel::keyboardPayloads(KeyboardRelease, QString(), 0, true) << QList<QByteArray>{};
        // Qt::Key_Backspace is 0x01000003, hence 03000001. The last field is 0 here because the
        // number is a Qt key and not a UTF-16 unit.
        QTest::newRow("Qt key release")
            << QList<QByteArray>{datachannel::encodeKeyboardEvent(KeyboardRelease, Qt::Key_Backspace, 0, false)}
            << QList<QByteArray>{key("02000000", "03000001", "00000000", "00")};
    }

    void keyboardPayloads()
    {
        QFETCH(QList<QByteArray>, payloads);
        QFETCH(QList<QByteArray>, expected);
        QCOMPARE(payloads, expected);
    }

    void strokePayload()
    {
        // With one point, first and last are the same, so (10, 20) appears three times: as first,
        // as last, and in the list of points.
        const auto pen = penStroke(VarnixTypes::Pen, {{10.9, 20.2}});
        const std::optional<DataChannelStroke> stroke = datachannel::strokeOf(pen.get());
        // QVERIFY leaves the function when it fails, so the dereference below is reached only when
        // there is a stroke.
        QVERIFY(stroke);
        // The header takes 44 bytes and ends with the point count. One point adds 8 and the zeros
        // at the end 84, which makes 136. Colours are little-endian words, so 0x80112233 becomes
        // 33221180.
        const QByteArray expected = hex("03000000 00000000 01000000 0a000000 14000000 0a000000 14000000 0000ffff "
                                        "03000000 33221180 01000000 0a000000 14000000")
                                    + zeros(84);
        QCOMPARE(datachannel::encodeStroke(*stroke).toHex(' '), expected.toHex(' '));
    }

    void strokeOfShapes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<int>("size");
        QTest::addColumn<QVector<Point>>("sent");
        // The fixed 128 bytes are the 44 of the header and the 84 at the end; each point adds 8.
        // Fractions are dropped toward zero, so -2.9 becomes -2 and not -3.
        QTest::newRow("pen, three points, truncated")
            << int(VarnixTypes::Pen) << QVector<QPointF>{{1.9, -2.9}, {5, 6}, {-7.5, 8.99}} << 8 * 3 + 128
            << QVector<Point>{{1, -2}, {5, 6}, {-7, 8}};
        QTest::newRow("eraser") << int(VarnixTypes::Eraser) << QVector<QPointF>{{1, 2}, {3, 4}} << 8 * 2 + 128
                                << QVector<Point>{{1, 2}, {3, 4}};
        // Coordinates beyond 32 bits are held to the nearest limit instead of wrapping. The lowest
        // one is written as a subtraction because 2147483648 does not fit an int.
        QTest::newRow("beyond 32 bits held") << int(VarnixTypes::Pen) << QVector<QPointF>{{1e12, -1e12}} << 136
                                             << QVector<Point>{{2147483647, -2147483647 - 1}};
        // A size of 0 stands for a shape for which strokeOf() must return nothing.
        QTest::newRow("highlighter not sent") << int(VarnixTypes::Highlight) << QVector<QPointF>{{1, 2}} << 0
                                              << QVector<Point>{};
        QTest::newRow("no points not sent") << int(VarnixTypes::Pen) << QVector<QPointF>{} << 0 << QVector<Point>{};
    }

    void strokeOfShapes()
    {
        QFETCH(int, type);
        QFETCH(QVector<QPointF>, points);
        QFETCH(int, size);
        QFETCH(QVector<Point>, sent);
        const auto pen = penStroke(VarnixTypes::ShapeType(type), points);
        const std::optional<DataChannelStroke> stroke = datachannel::strokeOf(pen.get());
        QCOMPARE(bool(stroke), size > 0);
        // Rows without a stroke end here: their list of sent points is empty, and constFirst()
        // below needs at least one element.
        if (!stroke)
            return;
        QCOMPARE(stroke->points, sent);
        QCOMPARE(stroke->first, sent.constFirst());
        QCOMPARE(stroke->last, sent.constLast());
        QCOMPARE(datachannel::encodeStroke(*stroke).size(), size);
    }

    void strokeOfOtherShapes()
    {
        QVERIFY(!datachannel::strokeOf(nullptr));
        RectangleModel rectangle;
        // The type says pen but the object is a rectangle. strokeOf() must go by the class of the
        // model, since only a pen model has the points to send.
        rectangle.setType(VarnixTypes::Pen);
        QVERIFY(!datachannel::strokeOf(&rectangle));
    }

    void remoteControlPayloads_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expected");
        // The fields are packed without padding: kind (4 bytes), event type (1), width and height
        // (8 each), key code (4), key-up (1) and payload length (4). A packet without payload is
        // thus 30 bytes.
        RemoteControlPacket click(remotecontrol::EventTypeWheelUp);
        click.setResolution(QSizeF(1920.7, 1080.2));
        QTest::newRow("no payload, size truncated")
            << datachannel::encodeRemoteControlPacket(click)
            << hex("07000000 09 8007000000000000 3804000000000000 00000000 00 00000000");
        RemoteControlPacket key(remotecontrol::EventTypeKeyboard);
        key.setResolution(QSizeF(1280, 720));
        key.setKeyCode(67);
        key.setKeyUp(1);
        // The length field counts UTF-8 bytes, not characters: this one letter is sent as c3a9
        // with a length of 2.
        key.buildKeyboardEvent(QStringLiteral("é"));
        QTest::newRow("key with text") << datachannel::encodeRemoteControlPacket(key)
                                       << hex("07000000 06 0005000000000000 d002000000000000 43000000 01 02000000 c3a9");
        // Without a resolution the two size fields are still written, as zeros, so the later
        // fields keep their offsets. The single point gives a payload length of 0x10, two 64-bit
        // words.
        RemoteControlPacket unstamped(remotecontrol::EventTypeMove);
        unstamped.buildPointsEvent(QList<QPointF>{{12.9, 7.99}});
        QTest::newRow("unstamped move")
            << datachannel::encodeRemoteControlPacket(unstamped)
            << hex("07000000 0e 0000000000000000 0000000000000000 00000000 00 10000000 0c00000000000000 "
                   "0700000000000000");
    }

    void remoteControlPayloads()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expected);
        QCOMPARE(payload.toHex(' '), expected.toHex(' '));
    }

    void decodingInput()
    {
        const std::optional<DataChannelMouseEvent> mouse =
            datachannel::decodeMouseEvent(datachannel::encodeMouseEvent({true, 4, 4, true, 0x08000000, -3, 9}));
        QVERIFY(mouse);
        QCOMPARE(mouse->accepted, true);
        QCOMPARE(mouse->button, 4);
        QCOMPARE(mouse->buttons, 4);
        QCOMPARE(mouse->wasHeld, true);
        QCOMPARE(mouse->modifiers, 0x08000000);
        QCOMPARE(QPoint(mouse->x, mouse->y), QPoint(-3, 9));
        const std::optional<DataChannelWheelEvent> wheel =
            datachannel::decodeWheelEvent(datachannel::encodeWheelEvent({true, 1, -120, 2, 3, 4, 5, 6, 7}));
        QVERIFY(wheel);
        // The values differ from field to field, so two fields swapped in both the encoder and the
        // decoder's result order would not go unnoticed.
        QCOMPARE(QList<qint32>({wheel->angleDeltaX, wheel->angleDeltaY, wheel->buttons, wheel->modifiers,
                                wheel->pixelDeltaX, wheel->pixelDeltaY, wheel->x, wheel->y}),
                 QList<qint32>({1, -120, 2, 3, 4, 5, 6, 7}));
        const std::optional<DataChannelTouchEvent> touch = datachannel::decodeTouchEvent(touchPayload());
        QVERIFY(touch);
        QCOMPARE(touch->record[0], quint8(7));

        // Three bytes cannot hold the 32-bit kind, so there is no kind to dispatch on.
        QVERIFY(!datachannel::messageKind(hex("010000")));
        // Here and below, each message is one byte short of what its decoder needs: 32 for mouse,
        // 40 for wheel, 124 for touch and the 44-byte header for a stroke. A short message gives
        // no value rather than a partly filled one.
        QVERIFY(!datachannel::decodeMouseEvent(datachannel::encodeMouseEvent(kClick).left(31)));
        QVERIFY(!datachannel::decodeWheelEvent(datachannel::encodeWheelEvent({}).left(39)));
        QVERIFY(!datachannel::decodeTouchEvent(touchPayload().left(123)));
        QVERIFY(!datachannel::decodeStroke(strokeBytes(1, 0, 0).left(43)));
    }

    void decodingStrokes_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("points");
        // The last column is the number of points decoded, with -1 for a message that must be
        // refused. A count of 0 is a valid message.
        QTest::newRow("pen") << strokeBytes(1, 3, 3) << 3;
        QTest::newRow("eraser") << strokeBytes(9, 2, 2) << 2;
        QTest::newRow("no points") << strokeBytes(1, 0, 0) << 0;
        // The cut leaves the header and two points, 60 bytes. The 84 bytes after the points are
        // sent but not required when reading.
        QTest::newRow("no trailer") << strokeBytes(1, 2, 2).left(44 + 16) << 2;
        QTest::newRow("rectangle ignored") << strokeBytes(2, 2, 2) << -1;
        // The message is 144 bytes long, and 14 points would need 44 + 14 * 8 = 156. Even counting
        // the zeros at the end as points, there are too few bytes.
        QTest::newRow("more points than held") << strokeBytes(1, 14, 2) << -1;
        QTest::newRow("negative count") << strokeBytes(1, -1, 2) << -1;
        // 0x20000000 points of 8 bytes make 2^32, which wraps to 0 in 32-bit arithmetic and would
        // then seem to fit. The length check must not multiply in 32 bits.
        QTest::newRow("count overflowing 32 bits") << strokeBytes(1, 0x20000000, 2) << -1;
        // Points are held to the bounds a stroke's JSON keeps (+-10^6).
        QTest::newRow("point at (2e9, -2e9)")
            << strokeAt({0, 0}, {0, 0}, {{1, 1}, {2000000000, -2000000000}, {2, 2}}) << -1;
        // The only point in the list is valid, so this row and the next pass only if the header's
        // first and last points are checked on their own.
        QTest::newRow("first point beyond") << strokeAt({1000001, 0}, {0, 0}, {{0, 0}}) << -1;
        QTest::newRow("last point beyond") << strokeAt({0, 0}, {0, -1000001}, {{0, 0}}) << -1;
        // The bounds are inclusive: exactly 1000000 and -1000000 are accepted, in the header as
        // well as in the list.
        QTest::newRow("points at the bounds")
            << strokeAt({1000000, -1000000}, {-1000000, 1000000}, {{1000000, -1000000}, {-1000000, 1000000}}) << 2;
    }

    void decodingStrokes()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, points);
        const std::optional<DataChannelStroke> stroke = datachannel::decodeStroke(payload);
        QCOMPARE(bool(stroke), points >= 0);
        if (stroke)
            QCOMPARE(stroke->points.size(), points);
    }

    // The receiver's pen model is the one the sender drew, its brush colour the line
    // colour.
    void receivedStrokeBecomesPenModel()
    {
        const auto drawn = penStroke(VarnixTypes::Eraser, {{10, 20}, {15, 28}, {30, 22}});
        // The stroke goes the whole way, from model to bytes and back, as it would between two
        // sessions.
        const std::optional<DataChannelStroke> received =
            datachannel::decodeStroke(datachannel::encodeStroke(*datachannel::strokeOf(drawn.get())));
        QVERIFY(received);
        // The bytes of a stroke have a place for the brush colour, but decoding leaves this field
        // at 0. That is why the model below takes its line colour for the brush.
        QCOMPARE(received->brushColor, 0u);
        // newPenModel() hands over a model without a parent, so no QObject tree will delete it and
        // the caller has to own it.
        const std::unique_ptr<PenModel> model(datachannel::newPenModel(*received));
        QVERIFY(!model->parent());
        QCOMPARE(model->type(), int(VarnixTypes::Eraser));
        QCOMPARE(model->lineColor().rgba(), 0xFFFF0000u);
        QCOMPARE(model->brushColor().rgba(), 0xFFFF0000u);
        QCOMPARE(model->lineWidth(), 3);
        QCOMPARE(model->currentState(), int(VarnixTypes::Drawed));
        QCOMPARE(model->points(), drawn->points());
        // This is the last point minus the first, (30 - 10, 22 - 20). The height of the stroke
        // would be 8 instead, from 20 to 28.
        QCOMPARE(model->positionDiff(), QPointF(20, 2));
        // penStroke() only set the position to the first point. The frame must be calculated from
        // the points before position and size can match those of the received model.
        drawn->setCalculatedFrame();
        QCOMPARE(model->position(), drawn->position());
        QCOMPARE(model->size(), drawn->size());
    }

    // A stroke the board would refuse as a pen model (ShapeModel::isUsable: its frame, 27
    // beyond its points, and its width within +-10^6) is dropped where it enters, though
    // each of its points is within the bounds.
    void unusableStrokesRefused_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("shown");
        QTest::newRow("one point") << strokeAt({5, 5}, {5, 5}, {{5, 5}}) << true;
        QTest::newRow("no points") << strokeAt({5, 5}, {5, 5}, {}) << false;
        // Each point is within the bounds, but the stroke is 1200000 high, more than a frame may
        // be.
        QTest::newRow("points spanning 1.2e6")
            << strokeAt({0, -600000}, {0, 600000}, {{0, -600000}, {0, 600000}}) << false;
        QTest::newRow("point at -1e6") << strokeAt({-1000000, 0}, {-1000000, 0}, {{-1000000, 0}}) << false;
        // The frame starts 27 before the point: -999973 - 27 is exactly -1000000, still allowed.
        // One pixel further, in the next row, gives -1000001.
        QTest::newRow("frame at the bound") << strokeAt({-999973, 0}, {-999973, 0}, {{-999973, 0}}) << true;
        QTest::newRow("frame just beyond the bound") << strokeAt({-999974, 0}, {-999974, 0}, {{-999974, 0}}) << false;
        // The points span 999946, and the margin of 27 on both sides brings the frame to exactly
        // 1000000. The next row makes it 1000001.
        QTest::newRow("span at the bound")
            << strokeAt({0, -499973}, {0, 499973}, {{0, -499973}, {0, 499973}}) << true;
        QTest::newRow("span just beyond the bound")
            << strokeAt({0, -499973}, {0, 499974}, {{0, -499973}, {0, 499974}}) << false;
        // The point is the harmless (5, 5) of the first row, so only the line width can decide
        // this row and the two after it.
        QTest::newRow("width at the bound") << strokeAt({5, 5}, {5, 5}, {{5, 5}}, 1000000) << true;
        QTest::newRow("width just beyond the bound") << strokeAt({5, 5}, {5, 5}, {{5, 5}}, 1000001) << false;
        QTest::newRow("width 2^31 - 1") << strokeAt({5, 5}, {5, 5}, {{5, 5}}, 2147483647) << false;
    }

    void unusableStrokesRefused()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, shown);
        // Every payload here must decode. A missing model below is then due to the check on the
        // finished pen model and not to the decoder.
        QVERIFY(datachannel::decodeStroke(payload));
        // A session left at its defaults will do, since showing a stroke depends on neither a
        // cursor nor a shared screen.
        const std::unique_ptr<PenModel> model = datachannel::treatRawData(payload, datachannel::ReceivingSession());
        QCOMPARE(bool(model), shown);
        if (model)
            QVERIFY(model->isUsable());
    }

    void receiving_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("sharedScreenId");
        QTest::addColumn<bool>("touchback");
        QTest::addColumn<bool>("multitouch");
        QTest::addColumn<bool>("cursor");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("stroke");

        const QByteArray mouse = datachannel::encodeMouseEvent(kClick);
        const QByteArray wheel = datachannel::encodeWheelEvent({true, 0, -240, 0, 0, 0, 0, 10, 20});
        const QStringList none;
        const QString noCursor = QStringLiteral("SystemCursor is not created.");
        const QString flagOff = QStringLiteral("Feature flag to handle touch events is disabled");
        // Mouse and wheel positions are passed on unscaled, together with both sizes and the
        // shared screen's id; mapping them to the screen is left to the cursor.
        QTest::newRow("mouse") << mouse << 42 << true << false << true
                               << QStringList{"mouse 1 1 640,360 1280x720 2560x1440 42"} << none << false;
        // A shared screen id of -1 means that nothing is shared. Input is then dropped without a
        // log line, even with the other switches on.
        QTest::newRow("mouse, no screen shared") << mouse << -1 << true << true << true << none << none << false;
        QTest::newRow("mouse, touchback off") << mouse << 42 << false << true << true << none << none << false;
        // With sharing and touchback on, a missing cursor is the one thing that stops the event,
        // and it is reported by a warning.
        QTest::newRow("mouse, no cursor") << mouse << 42 << true << false << false << none << QStringList{noCursor}
                                          << false;
        QTest::newRow("mouse, short") << mouse.left(31) << 42 << true << false << true << none << none << false;
        QTest::newRow("wheel") << wheel << 42 << true << false << true
                               << QStringList{"wheel -240 10,20 1280x720 2560x1440 42"} << none << false;
        QTest::newRow("wheel, no screen shared") << wheel << -1 << true << false << true << none << none << false;
        QTest::newRow("wheel, touchback off") << wheel << 42 << false << false << true << none << none << false;
        // Touch is measured against the session's own size, 1920x1080, and not against the scaled
        // or screen size that mouse events get.
        QTest::newRow("touch") << touchPayload() << 42 << true << true << true << QStringList{"touch 7 1920x1080 42"}
                               << none << false;
        QTest::newRow("touch, flag off") << touchPayload() << 42 << true << false << true << none
                                         << QStringList{flagOff} << false;
        // No log line is expected, though the flag is off as well: touchback is checked before the
        // flag. The next row shows the same for the shared screen.
        QTest::newRow("touch, flag and touchback off")
            << touchPayload() << 42 << false << false << true << none << none << false;
        QTest::newRow("touch, flag off, no screen shared")
            << touchPayload() << -1 << true << false << true << none << none << false;
        // Key messages, and the remote-control packet below, are ignored in silence here even with
        // a screen shared and everything enabled.
        QTest::newRow("keyboard") << datachannel::encodeKeyboardEvent(KeyboardPress, 'a', 0, true) << 42 << true
                                  << true << true << none << none << false;
        QTest::newRow("remote-control packet")
            << datachannel::encodeRemoteControlPacket(RemoteControlPacket(remotecontrol::EventTypeClick)) << 42
            << true << true << true << none << none << false;
        // The body is that of a valid mouse press and only the kind is changed, so the row proves
        // that the kind alone selects the handling.
        QTest::newRow("kind 4") << (hex("04000000") + mouse.mid(4)) << 42 << true << true << true << none << none
                                << false;
        QTest::newRow("three bytes") << hex("010000") << 42 << true << true << true << none << none << false;
        // A stroke yields its model with nothing shared and everything off, because those settings
        // govern injected input only.
        QTest::newRow("stroke, nothing shared") << strokeBytes(1, 2, 2) << -1 << false << false << false << none
                                                << none << true;
        QTest::newRow("rectangle stroke") << strokeBytes(2, 2, 2) << 42 << true << true << true << none << none
                                          << false;
        // The session allows everything, so it is the bounds on coordinates that stop this stroke.
        // It is dropped without a log line.
        QTest::newRow("stroke at (2e9, -2e9)")
            << strokeAt({2000000000, -2000000000}, {2000000000, -2000000000}, {{2000000000, -2000000000}}) << 42
            << true << true << true << none << none << false;
    }

    void receiving()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, sharedScreenId);
        QFETCH(bool, touchback);
        QFETCH(bool, multitouch);
        QFETCH(bool, cursor);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, log);
        QFETCH(bool, stroke);

        RecordingCursor recording;
        datachannel::ReceivingSession session;
        // The session holds a plain pointer to the recorder, which therefore has to outlive the
        // call below. A null pointer stands for a cursor that was not created.
        session.cursor = cursor ? &recording : nullptr;
        session.sharedScreenId = sharedScreenId;
        // The three sizes all differ, so using the wrong one shows in the recorded calls.
        session.scaledSize = QSize(1280, 720);
        session.screenSize = QSize(2560, 1440);
        session.size = QSize(1920, 1080);
        session.touchbackEnabled = touchback;
        session.multitouchEnabled = multitouch;

        MessageLog messages;
        // Recording covers the call alone, so messages from the set-up or from the checks cannot
        // get into the comparison.
        messages.start();
        const std::unique_ptr<PenModel> model = datachannel::treatRawData(payload, session);
        messages.stop();
        QCOMPARE(recording.calls, calls);
        // The warning follows a function's signature; the feature-flag line stands alone.
        const QStringList texts = messages.texts();
        // The counts must agree before the loop, which uses one index for both lists.
        QCOMPARE(texts.size(), log.size());
        // Each message must end with the expected text, and equal it only if that text starts with
        // "Feature". For "SystemCursor is not created." an exact match would fail, since the
        // signature has to come first.
        for (int i = 0; i < log.size(); ++i)
            QVERIFY2(texts.at(i).endsWith(log.at(i)) && (texts.at(i) == log.at(i)) == log.at(i).startsWith("Feature"),
                     qPrintable(texts.at(i)));
        // Input events never yield a model; only the row with an accepted stroke expects one.
        QCOMPARE(bool(model), stroke);
    }
};

// Models and colours work without a GUI application, and RecordingCursor stands in for the real
// pointer, so running the test moves nothing on the desktop.
QTEST_GUILESS_MAIN(TestDataChannel)
#include "tst_datachannel.moc"
