/*
 * Captures a stream's id, quality, protocol and switches as one context entity. The object has no
 * setters, so a change of settings during a stream calls for a new one.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::velmora::stream {

class StreamBase : public BaseContext
{
public:
    explicit StreamBase(const std::string &version)
        : BaseContext("com.orvanta.velmora", "ctx-stream", version)
    {
    }
};

namespace v1_0_0 {

class Stream : public StreamBase
{
public:
    // audio and extra_fps sit side by side, as do back_control and mute_on_sharing, so a swap
    // within either pair goes unnoticed by the compiler.
    Stream(const std::string &id, bool audio, bool extra_fps, const std::string &quality, bool back_control,
           bool mute_on_sharing, const std::string &protocol)
        : StreamBase("1-0-0")
        , m_id(id)
        , m_audio(audio)
        , m_extra_fps(extra_fps)
        , m_quality(quality)
        , m_back_control(back_control)
        , m_mute_on_sharing(mute_on_sharing)
        , m_protocol(protocol)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_id;
    bool m_audio;
    bool m_extra_fps;
    std::string m_quality;
    bool m_back_control;
    bool m_mute_on_sharing;
    std::string m_protocol;
};

} // namespace v1_0_0

} // namespace contexts::velmora::stream
