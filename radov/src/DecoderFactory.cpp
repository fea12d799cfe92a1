/*
 * Supplies the decoders for a peer connection factory: video from the shared built-in factory,
 * audio from a list of codecs fixed at compile time. Each call creates its factory anew and keeps
 * nothing.
 */
#include "radov/src/DecoderFactory.h"

#include "radov/src/BuiltinFactory.h"

#include "api/audio_codecs/audio_decoder_factory_template.h"
#include "api/audio_codecs/g711/audio_decoder_g711.h"
#include "api/audio_codecs/g722/audio_decoder_g722.h"
#include "api/audio_codecs/ilbc/audio_decoder_ilbc.h"
#include "api/audio_codecs/opus/audio_decoder_opus.h"
#include "api/video_codecs/video_decoder_factory.h"

namespace radov {

DecoderFactory::~DecoderFactory() = default;

std::unique_ptr<webrtc::VideoDecoderFactory> DecoderFactory::createVideoDecoderFactory()
{
    return BuiltinFactory::CreateBuiltinVideoDecoderFactory();
}

// The template builds one factory from the codec classes listed, so a codec left out here is not
// offered.
rtc::scoped_refptr<webrtc::AudioDecoderFactory> DecoderFactory::createAudioDecoderFactory()
{
    // See EncoderFactory: Opus is listed by name.
    return webrtc::CreateAudioDecoderFactory<webrtc::AudioDecoderOpus, webrtc::AudioDecoderG722,
                                             webrtc::AudioDecoderIlbc, webrtc::AudioDecoderG711>();
}

} // namespace radov
