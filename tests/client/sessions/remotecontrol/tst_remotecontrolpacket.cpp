// Remote-control packets as the receiver reads them: little-endian 64-bit coordinates,
// UTF-8 key text and one soft-key byte, and the receiver's codes of special keys.

#include "client/sessions/remotecontrol/KeyCodeConverter.h"
#include "client/sessions/remotecontrol/RemoteControlPacket.h"

#include <QtTest>

using corvane::remotecontrol::KeyCodeConverter;
using corvane::remotecontrol::RemoteControlPacket;

namespace {

// Little-endian bytes of 64-bit words, written out by hand.
QByteArray words(std::initializer_list<quint64> values)
{
    QByteArray bytes;
    for (quint64 value : values) {
        // Shifting takes the lowest byte first whatever the host's own byte order, so the expected
        // bytes owe nothing to the code under test. 300 is 0x12C and becomes 2C 01 followed by six
        // zero bytes.
        for (int byte = 0; byte < 8; ++byte)
            bytes.append(char((value >> (8 * byte)) & 0xFF));
    }
    return bytes;
}

} // namespace

// Qt Test runs a slot once per row of the table filled by the slot of the same name ending in
// _data. Each QFETCH must therefore use the name and type of a column declared there.
class TestRemoteControlPacket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshPacket()
    {
        RemoteControlPacket packet(corvane::remotecontrol::EventTypeMove);
        QCOMPARE(packet.type(), corvane::remotecontrol::EventTypeMove);
        // Never stamped by the manager: the frame size stays 0 x 0.
        QCOMPARE(packet.resolution(), QSizeF(0, 0));
        QCOMPARE(packet.keyCode(), 0u);
        QCOMPARE(packet.keyUp(), (unsigned char)0);
        QVERIFY(packet.payload().isEmpty());
    }

    void points_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QByteArray>("payload");

        QTest::newRow("no point") << QList<QPointF>() << QByteArray();
        // 7.99 gives 7, so a build that rounded to the nearest pixel would fail here.
        QTest::newRow("truncated toward zero") << QList<QPointF>{{12.9, 7.99}} << words({12, 7});
        QTest::newRow("whole pixels") << QList<QPointF>{{1920, 1080}} << words({1920, 1080});
        QTest::newRow("path of three, in order")
            << QList<QPointF>{{1, 2}, {300.5, 400.5}, {65536, 0}} << words({1, 2, 300, 400, 65536, 0});
        // 4294967296 is 2^32, which a detour through a 32-bit integer would turn into 0. 1e15 is
        // below 2^53, so the double holds it exactly.
        QTest::newRow("beyond 32 bits") << QList<QPointF>{{4294967296.0, 1e15}}
                                        << words({4294967296ull, 1000000000000000ull});
        // No unsigned pixel position holds these: written as 0, never converted.
        QTest::newRow("negative") << QList<QPointF>{{-0.5, -3}} << words({0, 0});
        // Converting NaN or infinity to an integer is undefined in C++. NaN also compares false
        // with every number, so a check for "less than zero" alone would let it through.
        QTest::newRow("not a number") << QList<QPointF>{{qQNaN(), qInf()}} << words({0, 0});
    }

    void points()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QByteArray, payload);

        RemoteControlPacket packet(corvane::remotecontrol::EventTypeDragEnd);
        // An earlier payload must be replaced, not appended to. In the "no point" row the result
        // has to be empty rather than "old".
        packet.setPayload("old");
        packet.buildPointsEvent(points);
        QCOMPARE(packet.payload(), payload);
        // A point takes two 64-bit words, x then y, hence 16 bytes.
        QCOMPARE(packet.payload().size(), 16 * points.size());
    }

    void readPoints_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<QPointF>>("points");

        // 0xFFFFFFFFFF needs 40 bits, so a reader that took 32-bit words would fail, yet a double
        // still holds it exactly.
        const QByteArray four = words({1, 2, 0xFFFFFFFFFFull, 4});
        QTest::newRow("32 bytes: two points") << four << QList<QPointF>{{1, 2}, {double(0xFFFFFFFFFFull), 4}};
        // Three words leave the second point without its y. The whole payload is then refused,
        // including the first point, which is complete.
        QTest::newRow("24 bytes: odd words") << four.left(24) << QList<QPointF>();
        QTest::newRow("40 bytes: odd words") << four + words({5}) << QList<QPointF>();
        // Only whole words count: 36 / 8 gives 4, an even number, and the 4 bytes left over are
        // ignored. The 40-byte row above gives 5 words and so no points at all.
        QTest::newRow("36 bytes: first 32 read") << four + QByteArray(4, '\x7F')
                                                 << QList<QPointF>{{1, 2}, {double(0xFFFFFFFFFFull), 4}};
        QTest::newRow("7 bytes") << QByteArray(7, '\x01') << QList<QPointF>();
        QTest::newRow("empty") << QByteArray() << QList<QPointF>();
    }

    void readPoints()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<QPointF>, points);

        RemoteControlPacket packet(corvane::remotecontrol::EventTypeDragStart);
        packet.setPayload(payload);
        QCOMPARE(packet.readPoints(), points);
    }

    void keyboardText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("payload");

        QTest::newRow("letter") << QStringLiteral("a") << QByteArray("\x61");
        // Two characters become five bytes, two for U+00E9 and three for U+20AC, so a length taken
        // from the text would cut the payload short.
        QTest::newRow("non-ASCII") << QStringLiteral("é€") << QByteArray("\xC3\xA9\xE2\x82\xAC");
        QTest::newRow("nothing") << QString() << QByteArray();
    }

    void keyboardText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, payload);

        RemoteControlPacket packet(corvane::remotecontrol::EventTypeKeyboard);
        packet.buildKeyboardEvent(text);
        QCOMPARE(packet.payload(), payload);
        QCOMPARE(packet.readString(), text);
    }

    void buttonAction_data()
    {
        QTest::addColumn<unsigned int>("action");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<unsigned int>("read");

        // The count-and-fill constructor is needed for a zero byte: built from a C string, the
        // array would stop at the terminator and be empty.
        QTest::newRow("back") << 0u << QByteArray(1, '\0') << 0u;
        QTest::newRow("open apps") << 2u << QByteArray(1, '\x02') << 2u;
        // Only the low byte travels; read back as a signed byte widened to 32 bits.
        QTest::newRow("0x1FF") << 0x1FFu << QByteArray(1, '\xFF') << 0xFFFFFFFFu;
        // 0x80 as a signed byte is -128, which widens to 0xFFFFFF80. Codes up to 0x7F come back as
        // they were sent, which is why the expected reading has its own column.
        QTest::newRow("0x80") << 0x80u << QByteArray(1, '\x80') << 0xFFFFFF80u;
    }

    void buttonAction()
    {
        QFETCH(unsigned int, action);
        QFETCH(QByteArray, payload);
        QFETCH(unsigned int, read);

        RemoteControlPacket packet(corvane::remotecontrol::EventTypeSoftKey);
        packet.buildButtonActionEvent(action);
        QCOMPARE(packet.payload(), payload);
        QCOMPARE(packet.readButtonAction(), read);
    }

    void buttonActionOfNothing()
    {
        RemoteControlPacket packet(corvane::remotecontrol::EventTypeSoftKey);
        // An empty payload reads as 0, the same value as the "back" row, so the result alone does
        // not tell the two apart.
        QCOMPARE(packet.readButtonAction(), 0u);
    }

    void keyCodes_data()
    {
        QTest::addColumn<unsigned int>("qtKey");
        QTest::addColumn<unsigned int>("code");

        // A value streamed into a row must have exactly its column's type. This unsigned copy and
        // the casts on the Qt keys below see to that.
        const unsigned int unknown = KeyCodeConverter::KEYCODE_UNKNOWN;
        QTest::newRow("Backspace") << unsigned(Qt::Key_Backspace) << 67u;
        QTest::newRow("Space") << unsigned(Qt::Key_Space) << 62u;
        QTest::newRow("Return") << unsigned(Qt::Key_Return) << 66u;
        // Qt tells the main Return key from the keypad's Enter; both must arrive as the same code,
        // 66.
        QTest::newRow("Enter") << unsigned(Qt::Key_Enter) << 66u;
        QTest::newRow("Left") << unsigned(Qt::Key_Left) << 21u;
        QTest::newRow("Right") << unsigned(Qt::Key_Right) << 22u;
        QTest::newRow("Up") << unsigned(Qt::Key_Up) << 19u;
        QTest::newRow("Down") << unsigned(Qt::Key_Down) << 20u;
        QTest::newRow("A") << unsigned(Qt::Key_A) << unknown;
        QTest::newRow("z") << unsigned('z') << unknown;
        QTest::newRow("0") << unsigned(Qt::Key_0) << unknown;
        QTest::newRow("Tab") << unsigned(Qt::Key_Tab) << unknown;
        QTest::newRow("Escape") << unsigned(Qt::Key_Escape) << unknown;
        QTest::newRow("Delete") << unsigned(Qt::Key_Delete) << unknown;
        // Qt numbers Home and End directly before Left, so a look-up by range instead of by single
        // key would show up in these rows.
        QTest::newRow("Home") << unsigned(Qt::Key_Home) << unknown;
        QTest::newRow("End") << unsigned(Qt::Key_End) << unknown;
        QTest::newRow("F1") << unsigned(Qt::Key_F1) << unknown;
        QTest::newRow("F12") << unsigned(Qt::Key_F12) << unknown;
        // Modifiers are not part of the look-up.
        QTest::newRow("Shift+Return") << (unsigned(Qt::SHIFT) | unsigned(Qt::Key_Return)) << unknown;
    }

    void keyCodes()
    {
        QFETCH(unsigned int, qtKey);
        QFETCH(unsigned int, code);
        QCOMPARE(KeyCodeConverter().getKeyCodefromQtKeyCode(qtKey), code);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRemoteControlPacket)
#include "tst_remotecontrolpacket.moc"
