#pragma once

// For the WebRTC wrapper's own sources.

#include "avcore/QTVideoSource.h"
#include "radov/src/Sink.h"

namespace radov {

// A video sink for the user interface: attached to a track source, it hands each frame
// to the video item bound to it, in the thread the object lives in (frames arrive on
// capture threads).
class VideoSource : public avcore::QTVideoSource, public Sink
{
    Q_OBJECT

public:
    explicit VideoSource(QObject *parent = nullptr);

    void OnFrame(const webrtc::VideoFrame &frame) override;
};

} // namespace radov
