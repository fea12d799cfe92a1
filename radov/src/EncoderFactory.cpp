#include "radov/src/EncoderFactory.h"

#include "radov/src/BuiltinFactory.h"

#include "api/audio_codecs/audio_encoder_factory_template.h"
#include "api/audio_codecs/g711/audio_encoder_g711.h"
#include "api/audio_codecs/g722/audio_encoder_g722.h"
#include "api/audio_codecs/ilbc/audio_encoder_ilbc.h"
#include "api/audio_codecs/opus/audio_encoder_opus.h"
#include "api/video_codecs/video_encoder_factory.h"

namespace radov {

EncoderFactory::~EncoderFactory() = default;

std::unique_ptr<webrtc::VideoEncoderFactory> EncoderFactory::createVideoEncoderFactory()
{
    return BuiltinFactory::CreateBuiltinVideoEncoderFactory();
}

rtc::scoped_refptr<webrtc::AudioEncoderFactory> EncoderFactory::createAudioEncoderFactory()
{
    // The library's built-in audio factory was built here without Opus, so the codecs
    // are listed one by one, Opus first.
    return webrtc::CreateAudioEncoderFactory<webrtc::AudioEncoderOpus, webrtc::AudioEncoderG722,
                                             webrtc::AudioEncoderIlbc, webrtc::AudioEncoderG711>();
}

} // namespace radov
