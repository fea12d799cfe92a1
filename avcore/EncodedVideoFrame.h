#pragma once

#include <cstdint>

namespace avcore {

// Base of encoded frames; unrelated to the raw frames.
class AVEncodedFrame
{
public:
    AVEncodedFrame() = default;
    virtual ~AVEncodedFrame() = default;

    AVEncodedFrame(const AVEncodedFrame &) = delete;
    AVEncodedFrame &operator=(const AVEncodedFrame &) = delete;
};

// A compressed payload. It releases `data` with free() when it copied it or when its
// producer handed the allocation over (ownsData).
class EncodedVideoFrame : public AVEncodedFrame
{
public:
    // With `copy` the payload goes to a new allocation of `size` bytes, which stays the
    // frame's data (zero-filled) even when `data` was null.
    EncodedVideoFrame(uint8_t *data, int size, int64_t pts, int width, int height, bool copy);
    ~EncodedVideoFrame() override;

    uint8_t *data = nullptr;
    int64_t size = 0;
    int64_t pts = 0;
    bool copied = false;
    bool ownsData = false;
    int32_t width = 0;
    int32_t height = 0;
};

} // namespace avcore
