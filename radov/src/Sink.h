#pragma once

// For the WebRTC wrapper's own sources.

#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

namespace radov {

// The wrapper's video sink base; a Sink* is usable wherever the library takes a sink.
class Sink : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    ~Sink() override = default;
    // Nothing.
    void OnFrame(const webrtc::VideoFrame &frame) override;
};

} // namespace radov
