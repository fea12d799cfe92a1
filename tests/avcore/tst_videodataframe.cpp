/*
 * Checks which memory a video frame points to, what it copies and what it releases. Frames are
 * built from one packed buffer, from separate planes or from a native handle, and the tests
 * compare plane pointers, copied bytes and ownership flags. Much of the checking is left to the
 * sanitizers: source buffers are cut to the exact size, and frames are destroyed while the
 * caller's buffer is still in use, so a wrong read, release or leak is reported there without an
 * assertion. The last test does the same for encoded frames.
 */
#include "avcore/EncodedVideoFrame.h"
#include "avcore/VideoDataFrame.h"
#include "tests/avcore/ColorFormatMetaType.h"

#include <QtTest>

#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

using avcore::ColorFormat;
using avcore::VideoDataFrame;

namespace {

// Offset of a plane pointer from `base`, or -1 when it is null. Buffers are sized
// exactly, so AddressSanitizer reports any copy that reads or writes past them.
qint64 offsetOf(const uint8_t *pointer, const uint8_t *base)
{
    // Both pointers must belong to the same block, as subtracting unrelated pointers is undefined.
    // A plane at the very start gives 0, so -1 cannot be confused with a real offset.
    return pointer ? pointer - base : -1;
}

// Consecutive values make misplaced bytes visible: counting(21, 10) holds 10 to 30, so a value
// tells its position. Values wrap to 0 after 255, which a longer buffer would have to reckon with.
std::vector<uint8_t> counting(size_t size, uint8_t first)
{
    std::vector<uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// Copies the bytes into a QByteArray, so that QCOMPARE can print them on a mismatch. The size is
// passed explicitly, hence zero bytes inside do not end the array.
QByteArray bytesAt(const uint8_t *data, qint64 size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// Adds the column and rows to the table of whichever test is being set up, so it must be called
// from a _data slot. The three formats share one expected layout in planarCopy().
void addFormatRows()
{
    QTest::addColumn<ColorFormat>("format");
    QTest::newRow("YUV420P") << avcore::YUV420P;
    QTest::newRow("YV12") << avcore::YV12;
    QTest::newRow("I420") << avcore::I420;
}

} // namespace

class TestVideoDataFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows sit on both sides of the edges of the valid range: 0 and 1, then 7, 8 and 9 around
    // the gap, then 15 and 16. The column is an int so that numbers without an enumerator can be
    // listed too.
    void formatSupported_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("supported");
        QTest::newRow("0 is no format") << 0 << false;
        QTest::newRow("SURFACE") << 1 << true;
        QTest::newRow("NV21") << 7 << true;
        QTest::newRow("8 is no format") << 8 << false;
        QTest::newRow("RGB565") << 9 << true;
        QTest::newRow("ABGR8888") << 15 << true;
        QTest::newRow("16") << 16 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void formatSupported()
    {
        QFETCH(int, value);
        QFETCH(bool, supported);
        QCOMPARE(avcore::isFormatSupported(ColorFormat(value)), supported);
    }

    // Plane pointers of a 4 x 2 packed frame over the caller's buffer, as offsets.
    void packedPlanes_data()
    {
        // With a stride of 4 and a height of 2, luma takes 8 bytes and each chroma plane of a
        // planar format 2 x 1 = 2 bytes. That puts the second plane at 8 and the third at 10; -1
        // marks a plane that must be null.
        QTest::addColumn<ColorFormat>("format");
        QTest::addColumn<qint64>("y");
        QTest::addColumn<qint64>("u");
        QTest::addColumn<qint64>("v");
        QTest::addColumn<qint64>("uv");
        // The ll suffix matters: the columns are qint64, and QtTest rejects a cell of another
        // integer type.
        QTest::newRow("I420") << avcore::I420 << 0ll << 8ll << 10ll << -1ll;
        // YV12 stores V ahead of U, but dataU() is still expected at the first chroma block and
        // dataV() at the second, just as for I420.
        QTest::newRow("YV12: planes by position") << avcore::YV12 << 0ll << 8ll << 10ll << -1ll;
        QTest::newRow("YUV420P") << avcore::YUV420P << 0ll << 8ll << 10ll << -1ll;
        // Semi-planar formats have one interleaved chroma plane behind luma, so dataUV() is set
        // and dataU() and dataV() stay null.
        QTest::newRow("NV12") << avcore::NV12 << 0ll << -1ll << -1ll << 8ll;
        QTest::newRow("NV21") << avcore::NV21 << 0ll << -1ll << -1ll << 8ll;
        QTest::newRow("YUV420SP") << avcore::YUV420SP << 0ll << -1ll << -1ll << 8ll;
        // For RGB formats even dataY() is null; the pixels are reached through data() alone.
        QTest::newRow("RGBA8888") << avcore::RGBA8888 << -1ll << -1ll << -1ll << -1ll;
        QTest::newRow("RGB565") << avcore::RGB565 << -1ll << -1ll << -1ll << -1ll;
        QTest::newRow("SURFACE") << avcore::SURFACE << -1ll << -1ll << -1ll << -1ll;
        // Numbers without a format are accepted by the constructor. No plane is set, but data()
        // still returns the caller's buffer.
        QTest::newRow("format 0") << ColorFormat(0) << -1ll << -1ll << -1ll << -1ll;
        QTest::newRow("format 8") << ColorFormat(8) << -1ll << -1ll << -1ll << -1ll;
        QTest::newRow("format 16") << ColorFormat(16) << -1ll << -1ll << -1ll << -1ll;
    }
    void packedPlanes()
    {
        QFETCH(ColorFormat, format);
        QFETCH(qint64, y);
        QFETCH(qint64, u);
        QFETCH(qint64, v);
        QFETCH(qint64, uv);
        // 32 bytes are stride 4 x height 2 x 4 bytes per pixel, enough for the largest format in
        // the table.
        std::vector<uint8_t> buffer = counting(32, 1);
        const auto before = buffer;
        {
            // The arguments after the buffer are stride, width, height, format, timestamp and the
            // copy flag. The inner scope ends the frame's life before the buffer is compared, so
            // its destructor is covered as well.
            VideoDataFrame frame(buffer.data(), 4, 4, 2, format, 77, false);
            QCOMPARE(frame.data(), buffer.data());
            QCOMPARE(offsetOf(frame.dataY(), buffer.data()), y);
            QCOMPARE(offsetOf(frame.dataU(), buffer.data()), u);
            QCOMPARE(offsetOf(frame.dataV(), buffer.data()), v);
            QCOMPARE(offsetOf(frame.dataUV(), buffer.data()), uv);
            QVERIFY(!frame.copied);
            QCOMPARE(frame.pts, 77);
            QCOMPARE(frame.stride, 4);
            QCOMPARE(frame.colorFormat, format);
        }
        // A borrowed buffer is left as it was (and not released: ASan would report it).
        QVERIFY(buffer == before);
    }

    // A copy is one block of stride x height x bytes-per-pixel; the source is exactly
    // that size, so a larger copy reads past it and a smaller one is read past by the
    // comparison.
    void packedCopy_data()
    {
        QTest::addColumn<ColorFormat>("format");
        QTest::addColumn<int>("stride");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("u");
        QTest::addColumn<qint64>("v");
        QTest::addColumn<qint64>("uv");
        // The stride counts pixels here, not bytes, and the padding is copied along: 4 x 2 x 4 =
        // 32 bytes, although the width of 3 would need just 24.
        QTest::newRow("RGBA8888 width 3 stride 4") << avcore::RGBA8888 << 4 << 3 << 2 << 32 << -1ll << -1ll << -1ll;
        QTest::newRow("ABGR8888") << avcore::ABGR8888 << 2 << 2 << 2 << 16 << -1ll << -1ll << -1ll;
        // Three bytes per pixel: 3 x 2 x 3 = 18.
        QTest::newRow("RGB24") << avcore::RGB24 << 3 << 3 << 2 << 18 << -1ll << -1ll << -1ll;
        QTest::newRow("BGR24") << avcore::BGR24 << 2 << 2 << 1 << 6 << -1ll << -1ll << -1ll;
        QTest::newRow("RGB565") << avcore::RGB565 << 4 << 4 << 2 << 16 << -1ll << -1ll << -1ll;
        // For 4:2:0 formats the size is stride x height x 3 / 2, so 4 x 2 gives 8 bytes of luma
        // and 4 of chroma, 12 in all.
        QTest::newRow("I420") << avcore::I420 << 4 << 4 << 2 << 12 << 8ll << 10ll << -1ll;
        QTest::newRow("NV12") << avcore::NV12 << 4 << 4 << 2 << 12 << -1ll << -1ll << 8ll;
    }
    void packedCopy()
    {
        QFETCH(ColorFormat, format);
        QFETCH(int, stride);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, size);
        QFETCH(qint64, u);
        QFETCH(qint64, v);
        QFETCH(qint64, uv);
        std::vector<uint8_t> source = counting(size_t(size), 5);
        auto frame = std::make_shared<VideoDataFrame>(source.data(), stride, width, height, format, 1, true);
        QVERIFY(frame->data());
        QVERIFY(frame->data() != source.data());
        QVERIFY(frame->copied);
        QCOMPARE(bytesAt(frame->data(), size), bytesAt(source.data(), size));
        // The table has no column for Y. A row with a U or UV offset is a YUV format, whose luma
        // starts at the beginning of the copy; for the others dataY() must be null.
        const bool yuv = u >= 0 || uv >= 0;
        QCOMPARE(frame->dataY(), yuv ? frame->data() : nullptr);
        // Offsets are taken from the frame's own block, so a plane pointer left in the source
        // buffer would not match.
        QCOMPARE(offsetOf(frame->dataU(), frame->data()), u);
        QCOMPARE(offsetOf(frame->dataV(), frame->data()), v);
        QCOMPARE(offsetOf(frame->dataUV(), frame->data()), uv);
        // The copy outlives the source.
        source.assign(source.size(), 0);
        // The source began with 5 and has just been overwritten with zeros, so a 5 here must come
        // from the frame's own memory.
        QCOMPARE(int(frame->data()[0]), 5);
    }

    // A copy is asked of something that cannot be copied: the frame keeps the caller's
    // pointer (or null), sets no plane and owns nothing.
    void packedNoCopy_data()
    {
        // SURFACE is a supported format, as formatSupported() shows, yet its pixels cannot be
        // copied from a buffer. The last two rows use formats that can be copied but give no
        // source.
        QTest::addColumn<ColorFormat>("format");
        QTest::addColumn<bool>("nullSource");
        QTest::newRow("format 0") << ColorFormat(0) << false;
        QTest::newRow("format 8") << ColorFormat(8) << false;
        QTest::newRow("format 16") << ColorFormat(16) << false;
        QTest::newRow("SURFACE") << avcore::SURFACE << false;
        QTest::newRow("null I420") << avcore::I420 << true;
        QTest::newRow("null RGBA8888") << avcore::RGBA8888 << true;
    }
    void packedNoCopy()
    {
        QFETCH(ColorFormat, format);
        QFETCH(bool, nullSource);
        std::vector<uint8_t> buffer(32, 9);
        uint8_t *source = nullSource ? nullptr : buffer.data();
        {
            VideoDataFrame frame(source, 4, 4, 2, format, 0, true);
            QCOMPARE(frame.data(), source);
            QVERIFY(!frame.dataY() && !frame.dataU() && !frame.dataV() && !frame.dataUV());
            // Both flags must be false even though a copy was asked for. Were ownsData set, the
            // frame would release memory that belongs to the vector.
            QVERIFY(!frame.copied && !frame.ownsData);
        }
        QCOMPARE(buffer, std::vector<uint8_t>(32, 9));
    }

    void planarCopy_data() { addFormatRows(); }
    void planarCopy()
    {
        QFETCH(ColorFormat, format);
        // 5 x 3 with strides wider than the rows: Y rows of 5 of 8, chroma 2 of 4 and 3.
        std::vector<uint8_t> y = counting(8 * 2 + 5, 10);
        // Chroma dimensions are rounded down: 5 / 2 = 2 bytes in 3 / 2 = 1 row. The last row of a
        // plane carries no padding in these buffers, so Y has 8 x 2 + 5 = 21 bytes and not 24.
        std::vector<uint8_t> u = counting(2, 100);
        std::vector<uint8_t> v = counting(2, 200);
        VideoDataFrame frame(y.data(), u.data(), v.data(), 8, 4, 3, 5, 3, format, 42, true);
        QVERIFY(frame.copied);
        QCOMPARE(frame.dataY(), frame.data());
        // The copy is packed without padding: luma takes 5 x 3 = 15 bytes, U follows at 15 with 2
        // bytes and V at 17.
        QCOMPARE(offsetOf(frame.dataU(), frame.data()), 15);
        QCOMPARE(offsetOf(frame.dataV(), frame.data()), 17);
        QVERIFY(!frame.dataUV());
        // The luma rows start at 0, 8 and 16 in the source and hold 10 to 14, 18 to 22 and 26 to
        // 30. With chroma that makes 19 bytes, while the block has 5 x 3 x 3 / 2 = 22 in integer
        // arithmetic; the 3 left over must be zero.
        const QByteArray expected = bytesAt(y.data(), 5) + bytesAt(y.data() + 8, 5) + bytesAt(y.data() + 16, 5)
                                    + bytesAt(u.data(), 2) + bytesAt(v.data(), 2) + QByteArray(3, '\0');
        QCOMPARE(bytesAt(frame.data(), 22), expected);
        // The frame reports the strides it was given, though the rows of the copy lie 5 and 2
        // bytes apart.
        QCOMPARE(frame.strideY, 8);
        QCOMPARE(frame.strideU, 4);
        QCOMPARE(frame.strideV, 3);
        QCOMPARE(frame.colorFormat, format);
        QCOMPARE(frame.width, 5);
        QCOMPARE(frame.height, 3);
        QCOMPARE(frame.pts, 42);
    }

    // Without a copy the planes may lie in unrelated blocks. The frame hands back the three
    // pointers as given, and data() is the Y plane.
    void planarBorrowed()
    {
        std::vector<uint8_t> y(8), u(2), v(2);
        VideoDataFrame frame(y.data(), u.data(), v.data(), 4, 2, 2, 4, 2, avcore::I420, 0, false);
        QCOMPARE(frame.data(), y.data());
        QCOMPARE(frame.dataY(), y.data());
        QCOMPARE(frame.dataU(), u.data());
        QCOMPARE(frame.dataV(), v.data());
        QVERIFY(!frame.copied);
    }

    // Odd heights round the chroma rows down, and a height of 1 leaves none at all.
    void semiPlanarCopy_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("height 3: one chroma row") << 3;
        QTest::newRow("height 4: two chroma rows") << 4;
        QTest::newRow("height 1: no chroma row") << 1;
    }
    void semiPlanarCopy()
    {
        QFETCH(int, height);
        // The two strides differ from each other and from the width, so using the wrong one picks
        // up wrong bytes or runs past the buffer.
        const int width = 4, strideY = 6, strideUV = 5;
        const int chromaRows = height / 2;
        // The last row has no padding. For a height of 3 that is 6 x 2 + 4 = 16 bytes.
        std::vector<uint8_t> y = counting(size_t(strideY * (height - 1) + width), 1);
        // Zero-sized when no chroma row is due: any read of it is a reported overflow.
        std::unique_ptr<uint8_t[]> uv(new uint8_t[chromaRows ? strideUV * (chromaRows - 1) + width : 0]);
        for (int i = 0; chromaRows && i < strideUV * (chromaRows - 1) + width; ++i)
            uv[i] = uint8_t(200 + i);
        // An array of size zero still has a non-null address, so a height of 1 counts as a frame
        // with both planes and is copied, unlike the cases in copyFromNullPlanes().
        VideoDataFrame frame(y.data(), uv.get(), strideY, strideUV, width, height, avcore::NV12, 0, true);
        QVERIFY(frame.copied);
        QCOMPARE(frame.dataY(), frame.data());
        // Chroma follows the packed luma, at 12 for a height of 3. The pointer is set even for a
        // height of 1, where no chroma row is copied.
        QCOMPARE(offsetOf(frame.dataUV(), frame.data()), qint64(width * height));
        QVERIFY(!frame.dataU() && !frame.dataV());
        QByteArray expected;
        for (int r = 0; r < height; ++r)
            expected += bytesAt(y.data() + r * strideY, width);
        for (int r = 0; r < chromaRows; ++r)
            expected += bytesAt(uv.get() + r * strideUV, width);
        // Height 3 gives 18 bytes, of which 12 + 4 are filled and 2 must be zero. Height 4 gives
        // 24, filled completely; height 1 gives 6 with 2 zero bytes at the end.
        const int size = width * height * 3 / 2;
        expected += QByteArray(size - expected.size(), '\0');
        QCOMPARE(bytesAt(frame.data(), size), expected);
        QCOMPARE(frame.strideY, strideY);
        QCOMPARE(frame.strideUV, strideUV);
    }

    // Repacking needs every source plane: one missing leaves the frame empty of data.
    void copyFromNullPlanes_data()
    {
        QTest::addColumn<int>("missing");
        QTest::newRow("planar without Y") << 0;
        QTest::newRow("planar without U") << 1;
        QTest::newRow("planar without V") << 2;
        QTest::newRow("semi-planar without Y") << 3;
        QTest::newRow("semi-planar without UV") << 4;
    }
    void copyFromNullPlanes()
    {
        QFETCH(int, missing);
        std::vector<uint8_t> y(8), u(2), v(2), uv(4);
        // Hands out null for the plane the row names and the real buffer for the others. The
        // indices 0 to 2 are the planar Y, U and V, 3 and 4 the semi-planar Y and UV.
        auto plane = [&](int index, std::vector<uint8_t> &bytes) { return index == missing ? nullptr : bytes.data(); };
        std::unique_ptr<VideoDataFrame> frame;
        if (missing < 3)
            frame = std::make_unique<VideoDataFrame>(plane(0, y), plane(1, u), plane(2, v), 4, 2, 2, 4, 2,
                                                     avcore::I420, 0, true);
        else
            frame = std::make_unique<VideoDataFrame>(plane(3, y), plane(4, uv), 4, 4, 4, 2, avcore::NV12, 0, true);
        // Unlike in packedNoCopy(), data() is null even when a valid Y plane was passed: a partial
        // set of planes is not kept as a borrowed frame.
        QVERIFY(!frame->data() && !frame->dataY() && !frame->dataU() && !frame->dataV() && !frame->dataUV());
        QVERIFY(!frame->copied && !frame->ownsData);
    }

    void emptyFrame()
    {
        // The frame is const, so this also requires the accessors to be callable on a const
        // object. The format is 0, which formatSupported() lists as no format.
        const VideoDataFrame frame;
        QCOMPARE(int(frame.colorFormat), 0);
        QCOMPARE(frame.width, 0);
        QCOMPARE(frame.height, 0);
        QCOMPARE(frame.rotation, 0);
        QVERIFY(!frame.data() && !frame.dataY() && !frame.dataU() && !frame.dataV() && !frame.dataUV());
        QVERIFY(!frame.textureHandle());
        QVERIFY(!frame.copied && !frame.ownsData);
        QCOMPARE(frame.region, avcore::PictureRegion());
    }

    void nativeHandle()
    {
        // Any address will do as a handle, since it is merely compared. It points to a local
        // variable, so the frame must not try to release it.
        int texture = 0;
        const VideoDataFrame frame(&texture, 640, 640, 360, avcore::SURFACE, 9, avcore::FrameTypeTexture2D);
        QCOMPARE(frame.textureHandle(), static_cast<void *>(&texture));
        QCOMPARE(frame.frameType, avcore::FrameTypeTexture2D);
        QCOMPARE(frame.stride, 640);
        QCOMPARE(frame.width, 640);
        QCOMPARE(frame.height, 360);
        QCOMPARE(frame.pts, 9);
        QVERIFY(!frame.data() && !frame.dataY());
        QVERIFY(!frame.copied);
    }

    // A buffer handed over with ownsData is released with the frame (LeakSanitizer
    // reports it otherwise), also by reset(), which keeps type, region and handle.
    void ownership_data()
    {
        // Two ways of owning the memory, crossed with two ways of giving it up.
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<bool>("reset");
        QTest::newRow("copy, destroyed") << false << false;
        QTest::newRow("copy, reset") << false << true;
        QTest::newRow("handed over, destroyed") << true << false;
        QTest::newRow("handed over, reset") << true << true;
    }
    void ownership()
    {
        QFETCH(bool, handedOver);
        QFETCH(bool, reset);
        std::vector<uint8_t> source(12, 3);
        std::unique_ptr<VideoDataFrame> frame;
        if (handedOver) {
            // The block comes from malloc, so the frame has to release it with free();
            // AddressSanitizer reports a mismatched release. 12 bytes are an I420 frame of 4 x 2.
            auto *buffer = static_cast<uint8_t *>(std::malloc(12));
            frame = std::make_unique<VideoDataFrame>(buffer, 4, 4, 2, avcore::I420, 5, false);
            // Built without a copy, the frame merely borrows the buffer. Setting the flag
            // afterwards is what transfers ownership, and from then on the test must not free it.
            frame->ownsData = true;
        } else {
            frame = std::make_unique<VideoDataFrame>(source.data(), 4, 4, 2, avcore::I420, 5, true);
        }
        // Values other than the defaults, so that the checks after reset() can tell a member that
        // was kept from one that was cleared.
        frame->region = avcore::PictureRegion(1, 2, 3, 4);
        frame->frameType = avcore::FrameTypeTexture2D;
        frame->rotation = 90;
        // The rows without reset() end here. The unique_ptr destroys the frame on return, and it
        // is the sanitizers that judge whether the memory was released once.
        if (!reset)
            return;
        frame->reset();
        QVERIFY(!frame->data() && !frame->dataY() && !frame->dataU() && !frame->dataV());
        // With ownsData cleared, the destructor that still runs at the end of the test does not
        // release the buffer a second time.
        QVERIFY(!frame->copied && !frame->ownsData);
        QCOMPARE(frame->width, 0);
        QCOMPARE(frame->stride, 0);
        QCOMPARE(frame->rotation, 0);
        QCOMPARE(frame->pts, 0);
        QCOMPARE(int(frame->colorFormat), 0);
        QCOMPARE(frame->region, avcore::PictureRegion(1, 2, 3, 4));
        QCOMPARE(frame->frameType, avcore::FrameTypeTexture2D);
    }

    void encodedFrame_data()
    {
        QTest::addColumn<bool>("nullSource");
        QTest::addColumn<bool>("copy");
        QTest::newRow("borrowed") << false << false;
        QTest::newRow("copied") << false << true;
        // A copy without a source still gets a buffer of its own, filled with zeros, and counts as
        // copied. VideoDataFrame behaves differently here and stays without data.
        QTest::newRow("copy of nothing") << true << true;
    }
    void encodedFrame()
    {
        QFETCH(bool, nullSource);
        QFETCH(bool, copy);
        std::vector<uint8_t> payload = counting(6, 1);
        uint8_t *source = nullSource ? nullptr : payload.data();
        {
            // The arguments are the source, its size, the timestamp, width, height and the copy
            // flag.
            const avcore::EncodedVideoFrame frame(source, 6, 33, 320, 240, copy);
            QCOMPARE(frame.size, 6);
            QCOMPARE(frame.pts, 33);
            QCOMPARE(frame.width, 320);
            QCOMPARE(frame.height, 240);
            QCOMPARE(frame.copied, copy);
            if (!copy) {
                QCOMPARE(frame.data, source);
            } else {
                QVERIFY(frame.data && frame.data != source);
                QCOMPARE(bytesAt(frame.data, 6), nullSource ? QByteArray(6, '\0') : bytesAt(source, 6));
            }
        }
        // Compared once the frame is gone: a borrowed payload must be neither altered nor released
        // by it.
        QCOMPARE(payload, counting(6, 1));
    }
};

// No application object is created, as nothing tested here needs an event loop.
QTEST_APPLESS_MAIN(TestVideoDataFrame)
#include "tst_videodataframe.moc"
