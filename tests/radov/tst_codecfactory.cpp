/*
 * Checks which codecs the factories list, which formats they turn into encoders and decoders, and
 * how many threads a VP8 encoder starts. Format lists are reduced to codec names before they are
 * compared, so the order of codecs is fixed while the number of profiles per codec stays open. The
 * thread test narrows the CPU affinity of the test's own thread and must restore it, because later
 * rows read it again. Log output serves as evidence for refused formats and for the order of
 * destruction.
 */
#include "radov/src/BuiltinFactory.h"
#include "radov/src/CodecFactory.h"
#include "tests/support/MessageLog.h"
#include "tests/support/ThreadNames.h"

#include <QtTest>

#include <functional>

#include <sched.h>

#include "api/audio_codecs/audio_decoder_factory.h"
#include "api/audio_codecs/audio_encoder_factory.h"
#include "api/video_codecs/video_decoder.h"
#include "api/video_codecs/video_codec.h"
#include "api/video_codecs/video_encoder.h"
#include "modules/video_coding/include/video_error_codes.h"
#include "media/base/media_constants.h"

using radov::BuiltinVideoDecoderFactory;
using radov::BuiltinVideoEncoderFactory;

using MakeFormat = std::function<webrtc::SdpVideoFormat()>;
// A metatype must be default-constructible and copyable, which std::function is; the format itself
// is built only when a row runs. The macro specialises a Qt template and so stands outside any
// namespace.
Q_DECLARE_METATYPE(MakeFormat)

namespace {

// A codec listed with several profiles appears once per profile; order() folds such repeats.
QStringList names(const std::vector<webrtc::SdpVideoFormat> &formats)
{
    QStringList list;
    for (const auto &format : formats)
        list << QString::fromStdString(format.name);
    return list;
}

// The first position of each codec name in the list.
QStringList order(const QStringList &names)
{
    // For VP8, VP9, VP9, H264 this gives VP8, VP9, H264. A codec that came back later in the list
    // would not show.
    QStringList seen;
    for (const QString &name : names) {
        if (!seen.contains(name))
            seen << name;
    }
    return seen;
}

} // namespace

class TestCodecFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void videoFormatsListVp8First()
    {
        const QStringList encoders = names(BuiltinVideoEncoderFactory().GetSupportedFormats());
        QCOMPARE(order(encoders), QStringList({"VP8", "VP9", "H264"}));
        QCOMPARE(encoders.count(QStringLiteral("VP8")), 1);
        // The first entry is the VP8 one, since the checks above found VP8 in front and only once.
        const auto vp8 = BuiltinVideoEncoderFactory().GetSupportedFormats().front();
        QCOMPARE(int(vp8.scalability_modes.size()), 3);
        QCOMPARE(order(names(BuiltinVideoDecoderFactory().GetSupportedFormats())), QStringList({"VP8", "VP9", "H264"}));
    }

    void creation_data()
    {
        QTest::addColumn<MakeFormat>("format");
        QTest::addColumn<bool>("created");
        // Codec names match without regard to case.
        QTest::newRow("vp8 in lower case") << MakeFormat([] { return webrtc::SdpVideoFormat("vp8"); }) << true;
        QTest::newRow("VP9 profile 0") << MakeFormat([] { return webrtc::SdpVideoFormat("VP9", {{"profile-id", "0"}}); })
                                       << true;
        // A known name is not enough: the profile parameter has to match a listed format too.
        QTest::newRow("VP9 with an unlisted profile")
            << MakeFormat([] { return webrtc::SdpVideoFormat("VP9", {{"profile-id", "9"}}); }) << false;
        // The last listed format is passed back with all its parameters, so a listed format must
        // also be one the factory can create.
        QTest::newRow("H264 as listed")
            << MakeFormat([] { return BuiltinVideoEncoderFactory().GetSupportedFormats().back(); }) << true;
        QTest::newRow("AV1 is not built") << MakeFormat([] { return webrtc::SdpVideoFormat("AV1"); }) << false;
    }

    void creation()
    {
        QFETCH(MakeFormat, format);
        QFETCH(bool, created);
        // The log has to be recording before the factories are asked, since the messages come from
        // the two create calls. Each refusal must be logged and each success must not be.
        testsupport::MessageLog log;
        log.start();
        BuiltinVideoEncoderFactory encoders;
        QCOMPARE(bool(encoders.CreateVideoEncoder(format())), created);
        BuiltinVideoDecoderFactory decoders;
        QCOMPARE(bool(decoders.CreateVideoDecoder(format())), created);
        QCOMPARE(log.contains(QStringLiteral("Unable to create encoder with unsupported format")), !created);
        QCOMPARE(log.contains(QStringLiteral("Unable to create decoder with unsupported format")), !created);
    }

    // The library offers an encoder the machine's cores; the factory's VP8 encoder starts
    // codec threads only for the cores the thread that sets it up may run on (libvpx's
    // threads spin while they wait for one another: more of them than usable cores at a
    // real-time priority never finish an encode). A 1080p VP8 encoder offered 8 cores
    // starts 2 codec threads per extra encoding thread (libvpx: one for 2-4 cores, two
    // for 6-7, a loop-filter thread with them).
    void encodersUseTheCoresTheProcessMayRunOn_data()
    {
        QTest::addColumn<int>("pinnedTo");
        QTest::addColumn<int>("newThreads");
        // All rows offer the encoder 8 cores; only the affinity differs. With 4 usable cores there
        // is one extra encoding thread and its loop-filter thread, so 2; with 1 or 2 cores the
        // calling thread encodes alone.
        QTest::newRow("1 core") << 1 << 0;
        QTest::newRow("2 cores") << 2 << 0;
        QTest::newRow("4 cores") << 4 << 2;
    }

    void encodersUseTheCoresTheProcessMayRunOn()
    {
        QFETCH(int, pinnedTo);
        QFETCH(int, newThreads);
        cpu_set_t all;
        CPU_ZERO(&all);
        // Process id 0 means the calling thread, so the mask read and set here belongs to the
        // thread that later calls InitEncode().
        QCOMPARE(::sched_getaffinity(0, sizeof all, &all), 0);
        if (CPU_COUNT(&all) < pinnedTo)
            QSKIP("this machine lets the test use fewer cores");
        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        // The allowed CPUs need not start at 0 or be adjacent: with 2, 3 and 5 allowed and
        // pinnedTo 2, the set becomes 2 and 3.
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < pinnedTo; ++cpu) {
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &pinned);
                ++taken;
            }
        }
        QCOMPARE(::sched_setaffinity(0, sizeof pinned, &pinned), 0);
        // Runs on every return, failed checks included. If the 1-core mask stayed, the next row
        // would count one usable CPU and skip itself.
        const auto unpin = qScopeGuard([&] { ::sched_setaffinity(0, sizeof all, &all); });
        QCOMPARE(radov::usableCores(), pinnedTo);

        std::unique_ptr<webrtc::VideoEncoder> encoder =
            BuiltinVideoEncoderFactory().CreateVideoEncoder(webrtc::SdpVideoFormat(cricket::kVp8CodecName));
        QVERIFY(encoder);
        // One 1080p stream, described twice: the encoder-wide size, frame rate and bitrates (in
        // kbps) are repeated in simulcast stream 0 and have to agree.
        webrtc::VideoCodec codec;
        codec.codecType = webrtc::kVideoCodecVP8;
        codec.width = 1920;
        codec.height = 1080;
        codec.maxFramerate = 15;
        codec.startBitrate = 2000;
        codec.maxBitrate = 4000;
        codec.minBitrate = 30;
        codec.numberOfSimulcastStreams = 1;
        codec.simulcastStream[0].width = 1920;
        codec.simulcastStream[0].height = 1080;
        codec.simulcastStream[0].maxFramerate = 15;
        codec.simulcastStream[0].numberOfTemporalLayers = 1;
        codec.simulcastStream[0].maxBitrate = 4000;
        codec.simulcastStream[0].targetBitrate = 2000;
        codec.simulcastStream[0].minBitrate = 30;
        codec.simulcastStream[0].active = true;
        *codec.VP8() = webrtc::VideoEncoder::GetDefaultVp8Settings();
        // Counted after the encoder object exists and before it is initialised, so the difference
        // is what InitEncode() alone starts.
        const int before = int(testsupport::threadNames().size());
        // The arguments are no loss notification, 8 offered cores and a payload of at most 1200
        // bytes.
        const webrtc::VideoEncoder::Settings settings(webrtc::VideoEncoder::Capabilities(false), 8, 1200);
        QCOMPARE(encoder->InitEncode(&codec, settings), WEBRTC_VIDEO_CODEC_OK);
        QCOMPARE(int(testsupport::threadNames().size()) - before, newThreads);
        QCOMPARE(encoder->Release(), WEBRTC_VIDEO_CODEC_OK);
    }

    void audioIncludesOpus()
    {
        radov::CodecFactory factory;
        QStringList encoders;
        for (const auto &codec : factory.createAudioEncoderFactory()->GetSupportedEncoders())
            encoders << QString::fromStdString(codec.format.name).toLower();
        // value(0) gives an empty string for an empty list, so a factory without codecs fails the
        // comparison instead of reading out of range. Lower case makes the check independent of
        // how the library spells names.
        QCOMPARE(encoders.value(0), QStringLiteral("opus"));
        QVERIFY(encoders.contains(QStringLiteral("pcmu")));
        QStringList decoders;
        for (const auto &codec : factory.createAudioDecoderFactory()->GetSupportedDecoders())
            decoders << QString::fromStdString(codec.format.name).toLower();
        QCOMPARE(decoders.value(0), QStringLiteral("opus"));
        QVERIFY(factory.createAudioDecoderFactory()->IsSupportedDecoder({"opus", 48000, 2}));
    }

    void providersGiveTheBuiltinVideoFactories()
    {
        radov::CodecFactory factory;
        auto encoders = factory.createVideoEncoderFactory();
        auto decoders = factory.createVideoDecoderFactory();
        // A dynamic_cast to the concrete class is null for any other factory, so this proves the
        // type and not merely that something was returned.
        QVERIFY(dynamic_cast<BuiltinVideoEncoderFactory *>(encoders.get()));
        QVERIFY(dynamic_cast<BuiltinVideoDecoderFactory *>(decoders.get()));
    }

    void destructionOrder()
    {
        testsupport::MessageLog log;
        log.start();
        // Creates and destroys the factory in one statement. The whole log is compared, so the
        // constructor must log nothing and the decoder factory must go before the encoder factory.
        delete new radov::CodecFactory;
        const QStringList lines = log.texts();
        QCOMPARE(lines, QStringList({"Delete m_decoderFactory", "Delete m_encoderFactory"}));
    }
};

QTEST_GUILESS_MAIN(TestCodecFactory)
#include "tst_codecfactory.moc"
