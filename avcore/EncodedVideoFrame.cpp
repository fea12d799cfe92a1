/*
 * Holds a compressed payload, either borrowing the caller's pointer or copying the bytes, and
 * frees it according to two flags.
 */
#include "avcore/EncodedVideoFrame.h"

#include <cstdlib>
#include <cstring>

namespace avcore {

EncodedVideoFrame::EncodedVideoFrame(uint8_t *data, int size, int64_t pts, int width, int height, bool copy)
    : data(data), size(size), pts(pts), width(width), height(height)
{
    if (!copy)
        return;
    this->data = size >= 0 ? static_cast<uint8_t *>(std::malloc(size_t(size))) : nullptr;
    // Set even when no memory was obtained; free() then gets null and does nothing.
    copied = true;
    if (!this->data)
        return;
    if (data)
        std::memcpy(this->data, data, size_t(size));
    else
        std::memset(this->data, 0, size_t(size));
}

EncodedVideoFrame::~EncodedVideoFrame()
{
    if (copied || ownsData)
        std::free(data);
}

} // namespace avcore
