#pragma once

// For the WebRTC wrapper's own sources.

#include <memory>

#include "api/scoped_refptr.h"

namespace webrtc {
class AudioDecoderFactory;
class VideoDecoderFactory;
}

namespace radov {

// Gives the decoders a peer connection factory may use, like EncoderFactory does the
// encoders. Stateless.
class DecoderFactory
{
public:
    virtual ~DecoderFactory();

    virtual std::unique_ptr<webrtc::VideoDecoderFactory> createVideoDecoderFactory();
    virtual rtc::scoped_refptr<webrtc::AudioDecoderFactory> createAudioDecoderFactory();
};

} // namespace radov
