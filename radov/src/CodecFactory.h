#pragma once

// For the WebRTC wrapper's own sources.

#include <QObject>

#include <memory>

#include "api/scoped_refptr.h"

namespace webrtc {
class AudioDecoderFactory;
class AudioEncoderFactory;
class VideoDecoderFactory;
class VideoEncoderFactory;
}

namespace radov {

class DecoderFactory;
class EncoderFactory;

// The codecs the core's peer connection factory is built with. On Linux the providers
// are the library's software codecs (there are no platform codec factories). Each
// create call returns a new factory that the caller owns.
class CodecFactory : public QObject
{
    Q_OBJECT

public:
    explicit CodecFactory(QObject *parent = nullptr);
    ~CodecFactory() override;

    std::unique_ptr<webrtc::VideoDecoderFactory> createVideoDecoderFactory();
    std::unique_ptr<webrtc::VideoEncoderFactory> createVideoEncoderFactory();
    rtc::scoped_refptr<webrtc::AudioDecoderFactory> createAudioDecoderFactory();
    rtc::scoped_refptr<webrtc::AudioEncoderFactory> createAudioEncoderFactory();

private:
    DecoderFactory *m_decoderFactory = nullptr;
    EncoderFactory *m_encoderFactory = nullptr;
};

} // namespace radov
