/*
 * Drops every video frame it receives, neither copying nor keeping it.
 */
#include "radov/src/Sink.h"

namespace radov {

void Sink::OnFrame(const webrtc::VideoFrame &frame)
{
    (void)frame;
}

} // namespace radov
