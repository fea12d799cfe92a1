#include "radov/src/BuiltinFactory.h"
#include "radov/src/CodecFactory.h"
#include "tests/support/MessageLog.h"

#include <QtTest>

#include <functional>

#include "api/audio_codecs/audio_decoder_factory.h"
#include "api/audio_codecs/audio_encoder_factory.h"
#include "api/video_codecs/video_decoder.h"
#include "api/video_codecs/video_encoder.h"
#include "media/base/media_constants.h"

using radov::BuiltinVideoDecoderFactory;
using radov::BuiltinVideoEncoderFactory;

using MakeFormat = std::function<webrtc::SdpVideoFormat()>;
Q_DECLARE_METATYPE(MakeFormat)

namespace {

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
        const auto vp8 = BuiltinVideoEncoderFactory().GetSupportedFormats().front();
        QCOMPARE(int(vp8.scalability_modes.size()), 3);
        QCOMPARE(order(names(BuiltinVideoDecoderFactory().GetSupportedFormats())), QStringList({"VP8", "VP9", "H264"}));
    }

    void creation_data()
    {
        QTest::addColumn<MakeFormat>("format");
        QTest::addColumn<bool>("created");
        QTest::newRow("vp8 in lower case") << MakeFormat([] { return webrtc::SdpVideoFormat("vp8"); }) << true;
        QTest::newRow("VP9 profile 0") << MakeFormat([] { return webrtc::SdpVideoFormat("VP9", {{"profile-id", "0"}}); })
                                       << true;
        QTest::newRow("VP9 with an unlisted profile")
            << MakeFormat([] { return webrtc::SdpVideoFormat("VP9", {{"profile-id", "9"}}); }) << false;
        QTest::newRow("H264 as listed")
            << MakeFormat([] { return BuiltinVideoEncoderFactory().GetSupportedFormats().back(); }) << true;
        QTest::newRow("AV1 is not built") << MakeFormat([] { return webrtc::SdpVideoFormat("AV1"); }) << false;
    }

    void creation()
    {
        QFETCH(MakeFormat, format);
        QFETCH(bool, created);
        testsupport::MessageLog log;
        log.start();
        BuiltinVideoEncoderFactory encoders;
        QCOMPARE(bool(encoders.CreateVideoEncoder(format())), created);
        BuiltinVideoDecoderFactory decoders;
        QCOMPARE(bool(decoders.CreateVideoDecoder(format())), created);
        QCOMPARE(log.contains(QStringLiteral("Unable to create encoder with unsupported format")), !created);
        QCOMPARE(log.contains(QStringLiteral("Unable to create decoder with unsupported format")), !created);
    }

    void audioIncludesOpus()
    {
        radov::CodecFactory factory;
        QStringList encoders;
        for (const auto &codec : factory.createAudioEncoderFactory()->GetSupportedEncoders())
            encoders << QString::fromStdString(codec.format.name).toLower();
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
        QVERIFY(dynamic_cast<BuiltinVideoEncoderFactory *>(encoders.get()));
        QVERIFY(dynamic_cast<BuiltinVideoDecoderFactory *>(decoders.get()));
    }

    void destructionOrder()
    {
        testsupport::MessageLog log;
        log.start();
        delete new radov::CodecFactory;
        const QStringList lines = log.texts();
        QCOMPARE(lines, QStringList({"Delete m_decoderFactory", "Delete m_encoderFactory"}));
    }
};

QTEST_GUILESS_MAIN(TestCodecFactory)
#include "tst_codecfactory.moc"
