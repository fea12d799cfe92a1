#include "radov/src/BuiltinFactory.h"
#include "tests/support/TestPaths.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

#include "api/video/encoded_image.h"
#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "api/video_codecs/video_decoder.h"
#include "media/base/media_constants.h"
#include "modules/video_coding/include/video_error_codes.h"

// The executable is linked as the program is: client/shell/CodecLibrary.cpp compiled in,
// so the WebRTC archive's H264 decoder reaches FFmpeg through it and libavcodec is no
// library of the executable's.

namespace {

// One key frame, 64 by 48, made with libx264 (Constrained Baseline, level 1.0, CRF 18):
// SPS, PPS and one IDR slice in Annex B; the encoder's SEI left out. The picture's four
// quadrants are flat grey of luma 40 (top left), 100, 160 and 220 (bottom right).
constexpr int kWidth = 64;
constexpr int kHeight = 48;

struct Quadrant
{
    int x;
    int y;
    int luma;
};
constexpr Quadrant kQuadrants[] = {{16, 12, 40}, {48, 12, 100}, {16, 36, 160}, {48, 36, 220}};

webrtc::EncodedImage keyFrame(const QByteArray &bytes)
{
    // FFmpeg's bitstream readers may read a few bytes past the end: zeroed room after it.
    constexpr size_t kPadding = 64;
    auto buffer = webrtc::EncodedImageBuffer::Create(bytes.size() + kPadding);
    std::memset(buffer->data(), 0, buffer->size());
    std::memcpy(buffer->data(), bytes.constData(), bytes.size());
    webrtc::EncodedImage image;
    image.SetEncodedData(buffer);
    image.set_size(bytes.size());
    image._frameType = webrtc::VideoFrameType::kVideoFrameKey;
    image._encodedWidth = kWidth;
    image._encodedHeight = kHeight;
    image.SetTimestamp(90000);
    return image;
}

class Frames : public webrtc::DecodedImageCallback
{
public:
    int32_t Decoded(webrtc::VideoFrame &frame) override
    {
        frames.push_back(frame);
        return 0;
    }

    std::vector<webrtc::VideoFrame> frames;
};

// A decoder as a call makes one for a negotiated H264 stream, with its callback.
struct Decoder
{
    Frames frames;
    std::unique_ptr<webrtc::VideoDecoder> decoder;
};

} // namespace

class TestCodecLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!testsupport::libraryMapped("libavcodec.so"),
                 "libavcodec is loaded before any decoder was made: the executable links it");
        m_keyFrame = testsupport::readFile(testsupport::sourceFile("tests/client/shell/data/keyframe-64x48.h264"));
        QVERIFY(!m_keyFrame.isEmpty());
        for (const auto &format : radov::BuiltinVideoDecoderFactory().GetSupportedFormats()) {
            if (format.name == cricket::kH264CodecName) {
                m_format = format;
                break;
            }
        }
        QCOMPARE(QString::fromStdString(m_format.name), QString::fromLatin1(cricket::kH264CodecName));
    }

    // The first decoder loads the library; later ones, and more than one at a time, use it.
    void decode_data()
    {
        QTest::addColumn<int>("decoders");
        QTest::newRow("first decoder") << 1;
        QTest::newRow("two decoders at once") << 2;
    }

    void decode()
    {
        QFETCH(int, decoders);
        radov::BuiltinVideoDecoderFactory factory;
        std::vector<std::unique_ptr<Decoder>> made;
        for (int i = 0; i < decoders; ++i) {
            auto decoder = std::make_unique<Decoder>();
            decoder->decoder = factory.CreateVideoDecoder(m_format);
            QVERIFY(decoder->decoder);
            webrtc::VideoDecoder::Settings settings;
            settings.set_codec_type(webrtc::kVideoCodecH264);
            settings.set_max_render_resolution({kWidth, kHeight});
            QVERIFY(decoder->decoder->Configure(settings));
            QCOMPARE(decoder->decoder->RegisterDecodeCompleteCallback(&decoder->frames), WEBRTC_VIDEO_CODEC_OK);
            made.push_back(std::move(decoder));
        }
        for (const auto &decoder : made) {
            QCOMPARE(decoder->decoder->Decode(keyFrame(m_keyFrame), false, 0), WEBRTC_VIDEO_CODEC_OK);
            // The software decoder hands the frame over within the call.
            QCOMPARE(int(decoder->frames.frames.size()), 1);
            const webrtc::VideoFrame &frame = decoder->frames.frames.front();
            QCOMPARE(frame.width(), kWidth);
            QCOMPARE(frame.height(), kHeight);
            const auto picture = frame.video_frame_buffer()->ToI420();
            QVERIFY(picture);
            for (const Quadrant &quadrant : kQuadrants) {
                const int luma = picture->DataY()[quadrant.y * picture->StrideY() + quadrant.x];
                QVERIFY2(qAbs(luma - quadrant.luma) <= 4,
                         qPrintable(QStringLiteral("luma %1 at (%2, %3), %4 encoded")
                                        .arg(luma)
                                        .arg(quadrant.x)
                                        .arg(quadrant.y)
                                        .arg(quadrant.luma)));
            }
        }
        QVERIFY2(testsupport::libraryMapped("libavcodec.so"), "decoded, yet libavcodec is not loaded: FFmpeg came from elsewhere");
        for (const auto &decoder : made)
            QCOMPARE(decoder->decoder->Release(), WEBRTC_VIDEO_CODEC_OK);
    }

private:
    QByteArray m_keyFrame;
    webrtc::SdpVideoFormat m_format{""};
};

QTEST_GUILESS_MAIN(TestCodecLibrary)
#include "tst_codeclibrary.moc"
