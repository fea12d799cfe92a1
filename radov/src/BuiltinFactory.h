#pragma once

// For the WebRTC wrapper's own sources.

#include <memory>
#include <vector>

#include "api/video_codecs/sdp_video_format.h"
#include "api/video_codecs/video_encoder.h"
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

// The cores the calling thread (and so the threads it starts) may run on: its affinity,
// which a process kept to fewer cores than the machine has (taskset, a cgroup's cpuset)
// has smaller than the machine's count; 0 when unknown.
int usableCores();

// The encoder, given no more cores than usableCores() at its set-up. The library offers
// each encoder the machine's count, and a codec then starts threads to match: libvpx's VP8
// threads wait for one another by spinning, and the library runs its encoder thread (and
// so the codec's) at a real-time priority where it may (as root, or with a real-time
// limit). With more of them than usable cores, a thread woken to encode its rows finds
// every core held by a spinning one of the same priority and never runs: the encode never
// returns, and everything that waits for the encoder (a call's close) waits for good.
std::unique_ptr<webrtc::VideoEncoder> boundToUsableCores(std::unique_ptr<webrtc::VideoEncoder> encoder);

class BuiltinFactory
{
public:
    BuiltinFactory() = delete;

    static std::unique_ptr<webrtc::VideoEncoderFactory> CreateBuiltinVideoEncoderFactory();
    static std::unique_ptr<webrtc::VideoDecoderFactory> CreateBuiltinVideoDecoderFactory();
};

} // namespace radov
