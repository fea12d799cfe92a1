#pragma once

#include "avcore/ColorFormat.h"

#include <cstdint>
#include <memory>

namespace avcore {
class VideoDataFrame;
}

namespace testsupport {

// A frame of one colour in a packed buffer that the frame owns, planes in the format's
// order (I420 and YUV420P: Y, U, V; YV12: Y, V, U; NV12: Y, then U and V pairs).
std::shared_ptr<avcore::VideoDataFrame> solidFrame(avcore::ColorFormat format, int width, int height, uint8_t y,
                                                   uint8_t u, uint8_t v);

} // namespace testsupport
