#pragma once

#include "avcore/ColorFormat.h"
#include "avcore/PictureRegion.h"

#include <cstdint>

namespace avcore {

// Base of raw frames, so that capturers can take any of them.
class AVDataFrame
{
public:
    AVDataFrame() = default;
    virtual ~AVDataFrame() = default;

    AVDataFrame(const AVDataFrame &) = delete;
    AVDataFrame &operator=(const AVDataFrame &) = delete;
};

// One raw picture: a format, a size, a time, a rotation and up to four plane pointers
// into one buffer, which the frame either borrows from its producer or owns. Frames are
// handed on as std::shared_ptr and not changed afterwards (a producer may still set
// ownsData and rotation before it hands one on). A buffer the frame releases (copied or
// ownsData) is released with free(), so it must come from malloc or calloc.
//
// A frame cannot be copied: two frames would release the same buffer.
class VideoDataFrame : public AVDataFrame
{
public:
    // The empty frame: format 0, size 0 x 0, no data.
    VideoDataFrame() = default;

    // Packed layout: every plane of a YUV format follows the previous one in `data`,
    // whose stride must then equal the width. With `copy` a supported format (other
    // than SURFACE) gets a private copy of the whole buffer.
    VideoDataFrame(uint8_t *data, int stride, int width, int height, ColorFormat format, int64_t pts,
                   bool copy);
    // Three planes anywhere in memory; with `copy` they are repacked tightly (rows of
    // width, then width/2 bytes) into one buffer. The strides keep the values given.
    VideoDataFrame(uint8_t *y, uint8_t *u, uint8_t *v, int strideY, int strideU, int strideV, int width,
                   int height, ColorFormat format, int64_t pts, bool copy);
    // Luma plane and one interleaved chroma plane; with `copy` repacked tightly.
    VideoDataFrame(uint8_t *y, uint8_t *uv, int strideY, int strideUV, int width, int height,
                   ColorFormat format, int64_t pts, bool copy);
    // A native texture; no buffer.
    VideoDataFrame(void *handle, int stride, int width, int height, ColorFormat format, int64_t pts,
                   FrameType type);

    ~VideoDataFrame() override;

    uint8_t *data() const { return m_data; }
    uint8_t *dataY() const { return m_dataY; }
    uint8_t *dataU() const { return m_dataU; }
    uint8_t *dataV() const { return m_dataV; }
    uint8_t *dataUV() const { return m_dataUV; }
    void *textureHandle() const { return m_textureHandle; }

    // Back to the empty frame, releasing a buffer the frame owns; the frame type, the
    // region and the texture handle stay.
    void reset();

    int64_t pts = 0;
    int32_t stride = 0; // pixels per row of a packed or native-handle frame
    int32_t width = 0;
    int32_t height = 0;
    int32_t strideY = 0; // bytes per row of each plane of a planar frame
    int32_t strideU = 0;
    int32_t strideV = 0;
    int32_t strideUV = 0; // bytes per row of the chroma plane of a semi-planar frame
    int32_t rotation = 0; // degrees to turn for display: 0, 90, 180 or 270
    ColorFormat colorFormat = ColorFormat(0);
    int32_t surfaceFormat = 0; // 0 RGB, 1 YUV
    FrameType frameType = FrameTypeNone;
    // Set by a producer that hands its own malloc'ed buffer over to the frame.
    bool ownsData = false;
    PictureRegion region;
    // The buffer is a private copy made by a constructor.
    bool copied = false;

private:
    void releaseBuffer();
    void clearPointers();

    uint8_t *m_data = nullptr;
    uint8_t *m_dataY = nullptr;
    uint8_t *m_dataU = nullptr;
    uint8_t *m_dataV = nullptr;
    uint8_t *m_dataUV = nullptr;
    void *m_textureHandle = nullptr;
};

} // namespace avcore
