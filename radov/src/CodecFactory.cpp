/*
 * Hands out audio and video codec factories by forwarding each request to one of two providers,
 * one for decoders and one for encoders. The providers live as long as this object, and a request
 * that finds its provider missing logs a message and returns null.
 */
#include "radov/src/CodecFactory.h"

#include "radov/src/DecoderFactory.h"
#include "radov/src/EncoderFactory.h"

#include "api/audio_codecs/audio_decoder_factory.h"
#include "api/audio_codecs/audio_encoder_factory.h"
#include "api/video_codecs/video_decoder_factory.h"
#include "api/video_codecs/video_encoder_factory.h"

#include <QDebug>

namespace radov {

CodecFactory::CodecFactory(QObject *parent)
    : QObject(parent)
    , m_decoderFactory(new DecoderFactory)
    , m_encoderFactory(new EncoderFactory)
{
}

CodecFactory::~CodecFactory()
{
    // The providers are held by raw pointers and were given no parent, so they are deleted by hand
    // here.
    if (m_decoderFactory) {
        qDebug() << "Delete m_decoderFactory";
        delete m_decoderFactory;
        m_decoderFactory = nullptr;
    }
    if (m_encoderFactory) {
        qDebug() << "Delete m_encoderFactory";
        delete m_encoderFactory;
        m_encoderFactory = nullptr;
    }
}

std::unique_ptr<webrtc::VideoDecoderFactory> CodecFactory::createVideoDecoderFactory()
{
    // The constructor sets both pointers and only the destructor clears them, so this is a guard,
    // not a normal path.
    if (!m_decoderFactory) {
        qDebug() << "Cannot create video decoder factory";
        return nullptr;
    }
    return m_decoderFactory->createVideoDecoderFactory();
}

std::unique_ptr<webrtc::VideoEncoderFactory> CodecFactory::createVideoEncoderFactory()
{
    if (!m_encoderFactory) {
        qDebug() << "Cannot create video encoder factory";
        return nullptr;
    }
    return m_encoderFactory->createVideoEncoderFactory();
}

rtc::scoped_refptr<webrtc::AudioDecoderFactory> CodecFactory::createAudioDecoderFactory()
{
    // Audio and video decoders share one provider, so both depend on the same pointer.
    if (!m_decoderFactory) {
        qDebug() << "Cannot create audio decoder factory";
        return nullptr;
    }
    return m_decoderFactory->createAudioDecoderFactory();
}

rtc::scoped_refptr<webrtc::AudioEncoderFactory> CodecFactory::createAudioEncoderFactory()
{
    if (!m_encoderFactory) {
        qDebug() << "Cannot create audio encoder factory";
        return nullptr;
    }
    return m_encoderFactory->createAudioEncoderFactory();
}

} // namespace radov
