#pragma once

// For the WebRTC wrapper's own sources.

#include <memory>

#include "api/scoped_refptr.h"

namespace webrtc {
class AudioEncoderFactory;
class VideoEncoderFactory;
}

namespace radov {

// Gives the encoders a peer connection factory may use: the library's software video
// codecs (VP8 first, then VP9 and H264) and its audio codecs with Opus. A platform with
// encoders of its own overrides the video factory. Stateless.
class EncoderFactory
{
public:
    virtual ~EncoderFactory();

    virtual std::unique_ptr<webrtc::VideoEncoderFactory> createVideoEncoderFactory();
    virtual rtc::scoped_refptr<webrtc::AudioEncoderFactory> createAudioEncoderFactory();
};

} // namespace radov
