/*
 * Checks the conversions between WebRTC types and the program's own: capture sizes, pixel format
 * codes, state names and video frames. Most tests are tables whose rows hold the input and the
 * exact result, including the result for input that is refused. Frame tests fill buffers with a
 * computed pattern, convert them, and recompute the pattern to find misplaced bytes. Row functions
 * create the buffers only when a row runs, so the test can drop the source frame and then read the
 * copy.
 */
#include "avcore/VideoDataFrame.h"
#include "radov/src/Common.h"
#include "radov/src/capturer/VideoBufferAVCore.h"

#include <QtTest>

#include <functional>
#include <optional>

#include "api/make_ref_counted.h"
#include "api/video/i420_buffer.h"
#include "api/video/i444_buffer.h"
#include "api/video/nv12_buffer.h"
#include "api/video/video_frame.h"
#include "common_video/libyuv/include/webrtc_libyuv.h"
#include "media/base/video_common.h"
#include "modules/desktop_capture/desktop_geometry.h"
#include "modules/video_capture/video_capture_defines.h"

using radov::Common;
using PC = webrtc::PeerConnectionInterface;

// Needed to use the type as a test data column.
Q_DECLARE_METATYPE(webrtc::VideoType)

namespace {

// Selects which of the four toString() overloads a row of stateNames() calls, as the rows carry
// the state as a plain int.
enum class StateKind { Signaling, PeerConnection, IceGathering, IceConnection };

// Takes a literal of exactly four characters plus its terminator. "I420" is 0x49, 0x34, 0x32, 0x30
// and gives 0x30323449. The casts to uint8_t keep a negative char from spreading into the higher
// bytes, and those to uint32_t keep the shift by 24 unsigned.
constexpr uint32_t packed(const char (&code)[5])
{
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16
        | uint32_t(uint8_t(code[3])) << 24;
}

} // namespace

// Qt's macro must be used outside any namespace, so the unnamed one is closed before it and opened
// again after it.
Q_DECLARE_METATYPE(StateKind)
namespace {

using MakeBuffer = std::function<rtc::scoped_refptr<webrtc::VideoFrameBuffer>()>;

// Plane 0 is Y, 1 U, 2 V.
uint8_t pattern(int plane, int row, int column)
{
    // Neighbouring columns differ by 3, rows by 13 and planes by 60, so a wrong stride or swapped
    // planes change the values: U at row 1, column 2 is 60 + 13 + 6 = 79. Larger results wrap at
    // 256, the same way when writing and when comparing.
    return uint8_t(plane * 60 + row * 13 + column * 3);
}

// Strides may exceed the row width; the padding bytes are not written. strideUV must hold half the
// width rounded up, so width 5 needs at least 3.
rtc::scoped_refptr<webrtc::I420Buffer> patterned(int width, int height, int strideY, int strideUV)
{
    auto buffer = webrtc::I420Buffer::Create(width, height, strideY, strideUV, strideUV);
    uint8_t *const planes[] = {buffer->MutableDataY(), buffer->MutableDataU(), buffer->MutableDataV()};
    for (int plane = 0; plane < 3; ++plane) {
        const int stride = plane == 0 ? strideY : strideUV;
        // WebRTC rounds chroma sizes up: a 5x3 picture has chroma planes of 3x2.
        const int rows = plane == 0 ? height : buffer->ChromaHeight();
        const int columns = plane == 0 ? width : buffer->ChromaWidth();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                planes[plane][row * stride + column] = pattern(plane, row, column);
        }
    }
    return buffer;
}

// A platform buffer (camera, decoder) that converts to the I420 buffer it was given; with
// none its conversion fails.
class NativeBuffer : public webrtc::VideoFrameBuffer
{
public:
    // The type can be set freely, so a buffer can claim to be of a kind it is not. The reference
    // counting comes from rtc::make_ref_counted, which has to create it.
    explicit NativeBuffer(rtc::scoped_refptr<webrtc::I420BufferInterface> converted, Type type = Type::kNative)
        : m_converted(converted)
        , m_type(type)
    {
    }

    Type type() const override { return m_type; }
    // A buffer without a conversion still needs a plausible size, because a frame is built around
    // it before the conversion is tried.
    int width() const override { return m_converted ? m_converted->width() : 16; }
    int height() const override { return m_converted ? m_converted->height() : 16; }
    // Hands out the very buffer it was given, or null, which is how a failed conversion is
    // reported.
    rtc::scoped_refptr<webrtc::I420BufferInterface> ToI420() override { return m_converted; }

private:
    rtc::scoped_refptr<webrtc::I420BufferInterface> m_converted;
    Type m_type;
};

webrtc::VideoFrame videoFrame(const rtc::scoped_refptr<webrtc::VideoFrameBuffer> &buffer, int rotation)
{
    return webrtc::VideoFrame::Builder()
        .set_video_frame_buffer(buffer)
        .set_timestamp_us(1234567)
        .set_rotation(webrtc::VideoRotation(rotation))
        .build();
}

} // namespace

// Declared here because MakeBuffer lives in the unnamed namespace that has just been closed.
Q_DECLARE_METATYPE(MakeBuffer)


class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scale_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<QSize>("expected");
        const QSize full(1920, 1080);
        // The smaller of the two ratios applies to both sides, then each is cut to a multiple of
        // 16: the factor 0.5 gives 1920x1080, and 1080 becomes 67 * 16 = 1072.
        QTest::newRow("3840x2160: 1080 rounds down to a multiple of 16") << QSize(3840, 2160) << full << QSize(1920, 1072);
        // The ratios are 0.75 and 0.675. The smaller gives 1728x1080; 1728 is already 108 * 16,
        // and only the height is cut.
        QTest::newRow("2560x1600: factor 0.675") << QSize(2560, 1600) << full << QSize(1728, 1072);
        // The limit 1920x1080 is read as 1080x1920 for a picture that is not wider than tall. This
        // one fits exactly, so it is returned unrounded.
        QTest::newRow("portrait: the box turns with it") << QSize(1080, 1920) << full << QSize(1080, 1920);
        QTest::newRow("large portrait") << QSize(2160, 3840) << full << QSize(1072, 1920);
        QTest::newRow("square fits the turned box") << QSize(2000, 2000) << full << QSize(1072, 1072);
        QTest::newRow("already small") << QSize(1280, 720) << full << QSize(1280, 720);
        QTest::newRow("small, odd sizes are not rounded") << QSize(1001, 555) << full << QSize(1001, 555);
        // 1920x1080 into 128x96 has the factor 1/15, which gives 128x72, and 72 is cut to 64.
        QTest::newRow("preview") << QSize(1920, 1080) << QSize(128, 96) << QSize(128, 64);
        // A side that is zero, or a negative limit, leaves the size as it was instead of yielding
        // a ratio without meaning.
        QTest::newRow("zero width") << QSize(0, 2160) << full << QSize(0, 2160);
        QTest::newRow("negative maximum") << QSize(3840, 2160) << QSize(-1, 1080) << QSize(3840, 2160);
    }

    void scale()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, maximum);
        QFETCH(QSize, expected);
        const webrtc::DesktopSize scaled = Common::scale(webrtc::DesktopSize(size.width(), size.height()),
                                                         webrtc::DesktopSize(maximum.width(), maximum.height()));
        QCOMPARE(QSize(scaled.width(), scaled.height()), expected);
    }

    void fourCCsPackFirstCharacterLowest()
    {
        QCOMPARE(Common::kSupportedFourCCs.size(), size_t(9));
        // Only the number of entries and both ends of the table are fixed here; the conversion
        // tests below cover several of the codes.
        QCOMPARE(Common::kSupportedFourCCs.front().first, packed("I420"));
        QCOMPARE(Common::kSupportedFourCCs.back().first, packed("24BG"));
    }

    void capabilityToFormat_data()
    {
        QTest::addColumn<webrtc::VideoType>("videoType");
        QTest::addColumn<int>("maxFPS");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<uint>("fourcc");
        QTest::addColumn<qint64>("interval");
        // The interval is nanoseconds per frame, rounded down: 1000000000 / 30 = 33333333.
        QTest::newRow("I420 at 30 fps") << webrtc::VideoType::kI420 << 30 << true << packed("I420") << qint64(33333333);
        // Zero frames per second must not divide by zero; the result is WebRTC's shortest
        // interval, 100000 ns.
        QTest::newRow("0 fps") << webrtc::VideoType::kI420 << 0 << true << packed("I420") << qint64(100000);
        // Several codes share this type: NV12 and NV21 also become kYV12 in
        // formatToCapability_data(). The way back always gives YV12, so a round trip does not keep
        // the original code.
        QTest::newRow("YV12 maps back to its own code") << webrtc::VideoType::kYV12 << 15 << true << packed("YV12") << qint64(66666666);
        QTest::newRow("MJPEG") << webrtc::VideoType::kMJPEG << 60 << true << packed("MJPG") << qint64(16666666);
        QTest::newRow("RGB24") << webrtc::VideoType::kRGB24 << 1 << true << packed("24BG") << qint64(1000000000);
        QTest::newRow("NV12 type is not listed") << webrtc::VideoType::kNV12 << 30 << false << 0u << qint64(0);
        QTest::newRow("BGRA") << webrtc::VideoType::kBGRA << 30 << false << 0u << qint64(0);
        QTest::newRow("unknown") << webrtc::VideoType::kUnknown << 30 << false << 0u << qint64(0);
    }

    void capabilityToFormat()
    {
        QFETCH(webrtc::VideoType, videoType);
        QFETCH(int, maxFPS);
        QFETCH(bool, converted);
        QFETCH(uint, fourcc);
        QFETCH(qint64, interval);
        webrtc::VideoCaptureCapability capability;
        capability.width = 1280;
        capability.height = 720;
        capability.maxFPS = maxFPS;
        capability.videoType = videoType;
        // The arguments are width, height, interval and code. All start at zero, so the comparison
        // after a refusal shows that nothing was written to the format.
        cricket::VideoFormat format(0, 0, 0, 0);
        QCOMPARE(Common::CapabilityToFormat(capability, &format), converted);
        if (!converted) {
            QCOMPARE(format, cricket::VideoFormat(0, 0, 0, 0));
            return;
        }
        QCOMPARE(format.fourcc, fourcc);
        QCOMPARE(format.width, 1280);
        QCOMPARE(format.height, 720);
        QCOMPARE(qint64(format.interval), interval);
    }

    void formatToCapability_data()
    {
        QTest::addColumn<uint>("fourcc");
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<webrtc::VideoType>("videoType");
        QTest::addColumn<int>("maxFPS");
        // Intervals rounded down still give whole rates: 1000000000 / 33333333 is just above 30
        // and is cut to 30.
        QTest::newRow("I420 at 30 fps") << packed("I420") << qint64(33333333) << true << webrtc::VideoType::kI420 << 30;
        QTest::newRow("NV12 gives YV12") << packed("NV12") << qint64(66666666) << true << webrtc::VideoType::kYV12 << 15;
        QTest::newRow("NV21 gives YV12") << packed("NV21") << qint64(100000000) << true << webrtc::VideoType::kYV12 << 10;
        QTest::newRow("UYVY") << packed("UYVY") << qint64(1000000000) << true << webrtc::VideoType::kUYVY << 1;
        // An interval of 0 gives 0 fps rather than a division by zero.
        QTest::newRow("ARGB, interval 0") << packed("ARGB") << qint64(0) << true << webrtc::VideoType::kARGB << 0;
        QTest::newRow("I422 is not listed") << packed("I422") << qint64(33333333) << false << webrtc::VideoType::kUnknown << 0;
    }

    void formatToCapability()
    {
        QFETCH(uint, fourcc);
        QFETCH(qint64, interval);
        QFETCH(bool, converted);
        QFETCH(webrtc::VideoType, videoType);
        QFETCH(int, maxFPS);
        webrtc::VideoCaptureCapability capability;
        // Starts as true so that both outcomes show: a successful conversion clears it, a refused
        // one leaves the capability untouched.
        capability.interlaced = true;
        QCOMPARE(Common::FormatToCapability(cricket::VideoFormat(640, 480, interval, fourcc), &capability), converted);
        if (!converted) {
            QCOMPARE(capability.width, 0);
            QVERIFY(capability.interlaced);
            return;
        }
        QCOMPARE(capability.width, 640);
        QCOMPARE(capability.height, 480);
        QCOMPARE(capability.maxFPS, maxFPS);
        QVERIFY(capability.videoType == videoType);
        QVERIFY(!capability.interlaced);
    }

    void stateNames_data()
    {
        QTest::addColumn<StateKind>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        // The value is part of the row name because a state name can occur twice:
        // "Signaling_Stable 0" is the real state and "Signaling_Stable 7" the fallback.
        const auto row = [](const char *name, StateKind kind, int value) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name).arg(value))) << kind << value << QString::fromLatin1(name);
        };
        row("Signaling_Stable", StateKind::Signaling, PC::kStable);
        row("Signaling_HaveLocalOffer", StateKind::Signaling, PC::kHaveLocalOffer);
        row("Signaling_HaveLocalPrAnswer", StateKind::Signaling, PC::kHaveLocalPrAnswer);
        row("Signaling_HaveRemoteOffer", StateKind::Signaling, PC::kHaveRemoteOffer);
        row("Signaling_HaveRemotePrAnswer", StateKind::Signaling, PC::kHaveRemotePrAnswer);
        row("Signaling_Closed", StateKind::Signaling, PC::kClosed);
        // Unlisted values take the first name (7 is the largest value the enumeration holds).
        row("Signaling_Stable", StateKind::Signaling, 7);
        // PeerConnectionState is a scoped enumeration and does not convert to int by itself, so
        // its values are written as numbers. Being scoped, it can also hold 42, which falls back
        // to the first name.
        row("PeerConnectionState_New", StateKind::PeerConnection, 0);
        row("PeerConnectionState_Connecting", StateKind::PeerConnection, 1);
        row("PeerConnectionState_Connected", StateKind::PeerConnection, 2);
        row("PeerConnectionState_Disconnected", StateKind::PeerConnection, 3);
        row("PeerConnectionState_Failed", StateKind::PeerConnection, 4);
        row("PeerConnectionState_Closed", StateKind::PeerConnection, 5);
        row("PeerConnectionState_New", StateKind::PeerConnection, 42);
        row("IceGathering_New", StateKind::IceGathering, PC::kIceGatheringNew);
        row("IceGathering_Gathering", StateKind::IceGathering, PC::kIceGatheringGathering);
        row("IceGathering_Complete", StateKind::IceGathering, PC::kIceGatheringComplete);
        // With enumerators 0 to 2, 3 is the largest value this unscoped enumeration can hold.
        row("IceGathering_New", StateKind::IceGathering, 3);
        row("IceConnection_New", StateKind::IceConnection, PC::kIceConnectionNew);
        row("IceConnection_Checking", StateKind::IceConnection, PC::kIceConnectionChecking);
        row("IceConnection_Connected", StateKind::IceConnection, PC::kIceConnectionConnected);
        row("IceConnection_Completed", StateKind::IceConnection, PC::kIceConnectionCompleted);
        row("IceConnection_Failed", StateKind::IceConnection, PC::kIceConnectionFailed);
        row("IceConnection_Disconnected", StateKind::IceConnection, PC::kIceConnectionDisconnected);
        row("IceConnection_Closed", StateKind::IceConnection, PC::kIceConnectionClosed);
        // The last enumerator is 7 and fills the three bits, so this kind has no unlisted value
        // left and no fallback row.
        row("IceConnection_Max", StateKind::IceConnection, PC::kIceConnectionMax);
    }

    void stateNames()
    {
        QFETCH(StateKind, kind);
        QFETCH(int, value);
        QFETCH(QString, name);
        switch (kind) {
        case StateKind::Signaling:
            // toString() is overloaded on the enumeration type, so the cast chooses the function
            // under test.
            QCOMPARE(Common::toString(PC::SignalingState(value)), name);
            break;
        case StateKind::PeerConnection:
            QCOMPARE(Common::toString(PC::PeerConnectionState(value)), name);
            break;
        case StateKind::IceGathering:
            QCOMPARE(Common::toString(PC::IceGatheringState(value)), name);
            break;
        case StateKind::IceConnection:
            QCOMPARE(Common::toString(PC::IceConnectionState(value)), name);
            break;
        }
    }

    void frameConversion_data()
    {
        QTest::addColumn<MakeBuffer>("make");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("size");
        // Luma rows are 6 bytes in a stride of 8 and chroma rows 3 bytes in a stride of 5. A copy
        // that took the padding along would shift every row after the first.
        QTest::newRow("I420 with padded rows") << MakeBuffer([] { return patterned(6, 4, 8, 5); }) << 0 << QSize(6, 4);
        // Rotation travels as a number beside the picture; the pixels are not turned and the sides
        // not swapped.
        QTest::newRow("I420 turned 90 keeps its unrotated size")
            << MakeBuffer([] { return patterned(8, 4, 8, 4); }) << 90 << QSize(8, 4);
        QTest::newRow("I420 of odd size turned 270") << MakeBuffer([] { return patterned(5, 3, 5, 3); }) << 270 << QSize(5, 3);
        QTest::newRow("native buffer converted first") << MakeBuffer([] {
            return rtc::make_ref_counted<NativeBuffer>(patterned(4, 2, 4, 2));
        }) << 180 << QSize(4, 2);
        // An invalid QSize marks the rows where no frame may come back.
        QTest::newRow("native buffer that cannot be converted")
            << MakeBuffer([] { return rtc::make_ref_counted<NativeBuffer>(nullptr); }) << 0 << QSize();
        // NV12 and I444 are refused although WebRTC could convert them; only I420, native and
        // wrapped buffers give a frame.
        QTest::newRow("NV12") << MakeBuffer([] { return webrtc::NV12Buffer::Create(4, 2); }) << 0 << QSize();
        QTest::newRow("I444") << MakeBuffer([] { return webrtc::I444Buffer::Create(4, 2); }) << 0 << QSize();
        // The type number alone must not lead to a cast: this object is no VideoBufferAVCore, so
        // the result is null, even though its ToI420() would succeed.
        QTest::newRow("the wrapper's type on another buffer") << MakeBuffer([] {
            return rtc::make_ref_counted<NativeBuffer>(patterned(4, 2, 4, 2),
                                                       webrtc::VideoFrameBuffer::Type(Common::AVCORE_TYPE));
        }) << 0 << QSize();
    }

    void frameConversion()
    {
        QFETCH(MakeBuffer, make);
        QFETCH(int, rotation);
        QFETCH(QSize, size);
        // The buffer is created inside this expression, so the frame holds the test's only
        // reference, and the reset below lets go of it.
        std::optional<webrtc::VideoFrame> source = videoFrame(make(), rotation);
        const std::shared_ptr<avcore::VideoDataFrame> frame = Common::getAVCoreFrame(*source);
        if (!size.isValid()) {
            QVERIFY(!frame);
            return;
        }
        QVERIFY(frame);
        // Tells a frame with its own pixels from one that is passed through, as in
        // wrappedFrameIsSharedNotCopied().
        QVERIFY(frame->copied);
        // The WebRTC frame and its buffer are gone; the copy stays readable.
        source.reset();
        QCOMPARE(frame->colorFormat, avcore::I420);
        QCOMPARE(QSize(frame->width, frame->height), size);
        QCOMPARE(frame->rotation, rotation);
        QCOMPARE(frame->pts, int64_t(1234567));
        // Tightly packed: rows of the width, then of half the width.
        const int width = size.width();
        const int height = size.height();
        uint8_t *const planes[] = {frame->dataY(), frame->dataU(), frame->dataV()};
        for (int plane = 0; plane < 3; ++plane) {
            // Half sizes are rounded down here: for 5x3 one chroma row of 2 bytes is compared,
            // while the source has 3x2. The column count also serves as the stride, so any padding
            // in the copy fails the comparison.
            const int columns = plane == 0 ? width : width / 2;
            const int rows = plane == 0 ? height : height / 2;
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column)
                    QCOMPARE(planes[plane][row * columns + column], pattern(plane, row, column));
            }
        }
    }

    void wrappedFrameIsSharedNotCopied()
    {
        const auto wrapped = std::make_shared<avcore::VideoDataFrame>();
        const auto buffer = rtc::make_ref_counted<radov::VideoBufferAVCore>(wrapped);
        // The wrapper has no I420 form, so it has to be recognised before a conversion is tried;
        // otherwise the result would be null. Comparing the raw pointers proves that the same
        // frame object comes back.
        QVERIFY(!buffer->ToI420());
        QCOMPARE(Common::getAVCoreFrame(videoFrame(buffer, 90)).get(), wrapped.get());
        // The wrapped frame is handed on as it is, rotation included.
        QCOMPARE(wrapped->rotation, 0);
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
