/*
 * Builds a one-colour picture in a single malloc block, luma plane first and chroma behind it in
 * the order the format wants, and hands the block to a frame object.
 */
#include "tests/support/webrtc/TestFrames.h"

#include "avcore/VideoDataFrame.h"

#include <cstdlib>
#include <cstring>

namespace testsupport {

std::shared_ptr<avcore::VideoDataFrame> solidFrame(avcore::ColorFormat format, int width, int height, uint8_t y,
                                                   uint8_t u, uint8_t v)
{
    // A 4x2 frame has 8 luma bytes and 2 bytes for each chroma plane, so 13 are allocated with the
    // spare one.
    const size_t luma = size_t(width) * height;
    const size_t chroma = size_t(width / 2) * (height / 2);
    // One spare byte: the frame's own size rule rounds odd sizes up.
    auto *data = static_cast<uint8_t *>(std::malloc(luma + 2 * chroma + 1));
    std::memset(data, y, luma);
    if (format == avcore::NV12) {
        for (size_t i = 0; i < chroma; ++i) {
            data[luma + 2 * i] = u;
            data[luma + 2 * i + 1] = v;
        }
    } else {
        const bool vFirst = format == avcore::YV12;
        std::memset(data + luma, vFirst ? v : u, chroma);
        std::memset(data + luma + chroma, vFirst ? u : v, chroma);
    }
    auto frame = std::make_shared<avcore::VideoDataFrame>(data, width, width, height, format, 0, false);
    // Nothing here frees the block: with this flag it belongs to the frame.
    frame->ownsData = true;
    return frame;
}

} // namespace testsupport
