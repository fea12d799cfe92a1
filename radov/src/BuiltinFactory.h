#pragma once

// For the WebRTC wrapper's own sources.

#include <memory>
#include <vector>

#include "api/video_codecs/sdp_video_format.h"
#include "api/video_codecs/video_decoder_factory.h"
#include "api/video_codecs/video_encoder_factory.h"

namespace radov {

// The library's software video encoders: VP8 (first), VP9 and H264. Stateless, so
// usable from any thread.
class BuiltinVideoEncoderFactory : public webrtc::VideoEncoderFactory
{
public:
    std::vector<webrtc::SdpVideoFormat> GetSupportedFormats() const override;
    // Null for a format that is not listed; names compare without regard to case.
    std::unique_ptr<webrtc::VideoEncoder> CreateVideoEncoder(const webrtc::SdpVideoFormat &format) override;
};

// The decoders of the same codecs. H264 only while FFmpeg's decoder is there: the first
// H264 decoder asked for finds out (and loads FFmpeg where the program loads it on
// demand); missing, none is made and H264 is listed no more.
class BuiltinVideoDecoderFactory : public webrtc::VideoDecoderFactory
{
public:
    std::vector<webrtc::SdpVideoFormat> GetSupportedFormats() const override;
    std::unique_ptr<webrtc::VideoDecoder> CreateVideoDecoder(const webrtc::SdpVideoFormat &format) override;
};

class BuiltinFactory
{
public:
    BuiltinFactory() = delete;

    static std::unique_ptr<webrtc::VideoEncoderFactory> CreateBuiltinVideoEncoderFactory();
    static std::unique_ptr<webrtc::VideoDecoderFactory> CreateBuiltinVideoDecoderFactory();
};

} // namespace radov
