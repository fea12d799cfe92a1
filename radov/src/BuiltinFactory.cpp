/*
 * Lists the software video codecs and makes them on request. A factory checks the wanted format
 * against its own list and then picks the codec by name. Encoders leave wrapped in
 * CoreBoundEncoder, which lowers the core count at InitEncode() and passes the other calls
 * through. The decoder list depends on h264DecoderMissing, a flag for the whole process that the
 * first request for an H264 decoder settles, so that request must look for FFmpeg's decoder before
 * the list is read.
 */
#include "radov/src/BuiltinFactory.h"

#include "absl/strings/match.h"
#include "api/video_codecs/video_decoder.h"
#include "api/video_codecs/video_encoder.h"
#include "media/base/codec.h"
#include "media/base/media_constants.h"
#include "modules/video_coding/codecs/h264/include/h264.h"
#include "modules/video_coding/codecs/vp8/include/vp8.h"
#include "modules/video_coding/codecs/vp9/include/vp9.h"

#include <QDebug>

#include <atomic>

#include <sched.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace radov {

namespace {

void append(std::vector<webrtc::SdpVideoFormat> &formats, const std::vector<webrtc::SdpVideoFormat> &more)
{
    formats.insert(formats.end(), more.begin(), more.end());
}

// The library's H264 decoder wraps FFmpeg's and does not fail softly without it: none is
// made then, and H264 is listed no more.
std::atomic<bool> h264DecoderMissing{false};

// The lookup runs once, even with several threads asking, since a local static is initialised
// once; later calls return the stored answer. The flag is kept besides it so that
// GetSupportedFormats() can read the finding without causing the lookup.
bool h264DecoderAvailable()
{
    static const bool available = [] {
        const bool found = avcodec_find_decoder(AV_CODEC_ID_H264) != nullptr;
        if (!found)
            qWarning() << "FFmpeg's H264 decoder is missing: H264 video is not decoded";
        h264DecoderMissing = !found;
        return found;
    }();
    return available;
}

// Hands everything to the encoder, with the cores bounded at its set-up.
class CoreBoundEncoder : public webrtc::VideoEncoder
{
public:
    // encoder must not be null, as the calls below use it unchecked; boundToUsableCores() sees to
    // that.
    explicit CoreBoundEncoder(std::unique_ptr<webrtc::VideoEncoder> encoder)
        : m_encoder(std::move(encoder))
    {
    }

    void SetFecControllerOverride(webrtc::FecControllerOverride *override) override
    {
        m_encoder->SetFecControllerOverride(override);
    }
    int InitEncode(const webrtc::VideoCodec *codec, const webrtc::VideoEncoder::Settings &settings) override
    {
        webrtc::VideoEncoder::Settings bound = settings;
        // Asked again at each set-up, for the thread that calls it, so an affinity changed since
        // then counts. With 4 usable cores of 16 the codec is told 4; with 0 (unknown), or no
        // fewer than offered, the caller's number stands.
        const int usable = usableCores();
        if (usable > 0 && usable < bound.number_of_cores) {
            // An encoder can be set up many times; exchange() returns the old value, so the
            // message appears once per encoder.
            if (!m_said.exchange(true))
                qInfo().noquote() << "A video encoder is given the" << usable << "cores this process may use, not the"
                                  << bound.number_of_cores << "of the machine";
            bound.number_of_cores = usable;
        }
        return m_encoder->InitEncode(codec, bound);
    }
    int32_t RegisterEncodeCompleteCallback(webrtc::EncodedImageCallback *callback) override
    {
        return m_encoder->RegisterEncodeCompleteCallback(callback);
    }
    int32_t Release() override { return m_encoder->Release(); }
    int32_t Encode(const webrtc::VideoFrame &frame, const std::vector<webrtc::VideoFrameType> *types) override
    {
        return m_encoder->Encode(frame, types);
    }
    void SetRates(const RateControlParameters &parameters) override { m_encoder->SetRates(parameters); }
    // This call and several others have default bodies in webrtc::VideoEncoder: one left out here
    // would still compile, and the wrapped codec would never hear of it.
    void OnPacketLossRateUpdate(float rate) override { m_encoder->OnPacketLossRateUpdate(rate); }
    void OnRttUpdate(int64_t rttMs) override { m_encoder->OnRttUpdate(rttMs); }
    void OnLossNotification(const LossNotification &notification) override
    {
        m_encoder->OnLossNotification(notification);
    }
    EncoderInfo GetEncoderInfo() const override { return m_encoder->GetEncoderInfo(); }

private:
    std::unique_ptr<webrtc::VideoEncoder> m_encoder;
    std::atomic<bool> m_said{false};
};

} // namespace

// Pid 0 means the calling thread. cpu_set_t has a fixed size, and the system call fails when the
// kernel's mask is larger; the result is then 0 and the encoders keep the count they are offered.
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 0;
    return CPU_COUNT(&cores);
}

// Null stays null, so a codec that could not be made is still reported as such to the library.
std::unique_ptr<webrtc::VideoEncoder> boundToUsableCores(std::unique_ptr<webrtc::VideoEncoder> encoder)
{
    if (!encoder)
        return nullptr;
    return std::make_unique<CoreBoundEncoder>(std::move(encoder));
}

std::vector<webrtc::SdpVideoFormat> BuiltinVideoEncoderFactory::GetSupportedFormats() const
{
    // VP8 has temporal layers but no spatial ones here: one spatial layer (L1) with one to three
    // temporal ones (T1 to T3). The true passed below asks for the scalability modes of VP9 and
    // H264 as well.
    const absl::InlinedVector<webrtc::ScalabilityMode, webrtc::kScalabilityModeCount> vp8Modes = {
        webrtc::ScalabilityMode::kL1T1, webrtc::ScalabilityMode::kL1T2, webrtc::ScalabilityMode::kL1T3};
    std::vector<webrtc::SdpVideoFormat> formats = {
        webrtc::SdpVideoFormat(cricket::kVp8CodecName, webrtc::SdpVideoFormat::Parameters(), vp8Modes)};
    append(formats, webrtc::SupportedVP9Codecs(true));
    append(formats, webrtc::SupportedH264Codecs(true));
    return formats;
}

std::unique_ptr<webrtc::VideoEncoder> BuiltinVideoEncoderFactory::CreateVideoEncoder(
    const webrtc::SdpVideoFormat &format)
{
    // The comparison covers codec parameters such as the profile, not just the name, so a known
    // codec with an unlisted profile is turned down here.
    if (!format.IsCodecInList(GetSupportedFormats())) {
        qDebug() << Q_FUNC_INFO << "Unable to create encoder with unsupported format";
        return nullptr;
    }
    if (absl::EqualsIgnoreCase(format.name, cricket::kVp8CodecName))
        return boundToUsableCores(webrtc::VP8Encoder::Create());
    if (absl::EqualsIgnoreCase(format.name, cricket::kVp9CodecName))
        return boundToUsableCores(webrtc::VP9Encoder::Create(cricket::VideoCodec(format)));
    if (absl::EqualsIgnoreCase(format.name, cricket::kH264CodecName))
        return boundToUsableCores(webrtc::H264Encoder::Create(cricket::VideoCodec(format)));
    return nullptr;
}

std::vector<webrtc::SdpVideoFormat> BuiltinVideoDecoderFactory::GetSupportedFormats() const
{
    std::vector<webrtc::SdpVideoFormat> formats = {webrtc::SdpVideoFormat(cricket::kVp8CodecName)};
    append(formats, webrtc::SupportedVP9DecoderCodecs());
    // Not asked here: that would load FFmpeg for every call.
    if (!h264DecoderMissing)
        append(formats, webrtc::SupportedH264DecoderCodecs());
    return formats;
}

std::unique_ptr<webrtc::VideoDecoder> BuiltinVideoDecoderFactory::CreateVideoDecoder(
    const webrtc::SdpVideoFormat &format)
{
    // Called for its effect on h264DecoderMissing, which the list below reads. After the list
    // check it would come too late: the first request would reach H264Decoder::Create() without
    // FFmpeg's decoder.
    if (absl::EqualsIgnoreCase(format.name, cricket::kH264CodecName))
        h264DecoderAvailable();
    if (!format.IsCodecInList(GetSupportedFormats())) {
        qDebug() << Q_FUNC_INFO << "Unable to create decoder with unsupported format";
        return nullptr;
    }
    if (absl::EqualsIgnoreCase(format.name, cricket::kVp8CodecName))
        return webrtc::VP8Decoder::Create();
    if (absl::EqualsIgnoreCase(format.name, cricket::kVp9CodecName))
        return webrtc::VP9Decoder::Create();
    if (absl::EqualsIgnoreCase(format.name, cricket::kH264CodecName))
        return webrtc::H264Decoder::Create();
    return nullptr;
}

std::unique_ptr<webrtc::VideoEncoderFactory> BuiltinFactory::CreateBuiltinVideoEncoderFactory()
{
    return std::make_unique<BuiltinVideoEncoderFactory>();
}

// Each factory is a new object, but the finding about H264 is shared by all of them.
std::unique_ptr<webrtc::VideoDecoderFactory> BuiltinFactory::CreateBuiltinVideoDecoderFactory()
{
    return std::make_unique<BuiltinVideoDecoderFactory>();
}

} // namespace radov
