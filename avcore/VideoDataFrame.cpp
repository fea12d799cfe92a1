/*
 * Builds frames over pixel memory that is either borrowed or copied, and frees what a frame owns.
 * The buffer constructors point the planes into that memory, and a copying one sets copied only
 * once its allocation has succeeded. The destructor and reset() share releaseBuffer(), which goes
 * by that flag and ownsData. A failed copy leaves a frame with its size and format but null data
 * pointers.
 */
#include "avcore/VideoDataFrame.h"

#include <cstdlib>
#include <cstring>

namespace avcore {

namespace {

// Bytes in a packed buffer of `height` rows of `stride` pixels.
int64_t packedSize(ColorFormat format, int stride, int height)
{
    // Widened before multiplying, so that large dimensions do not overflow int.
    const int64_t pixels = int64_t(stride) * height;
    switch (format) {
    case RGB565:
        return pixels * 2;
    case RGB24:
    case BGR24:
        return pixels * 3;
    case RGBA8888:
    case BGRA8888:
    case ARGB8888:
    case ABGR8888:
        return pixels * 4;
    default:
        // Any other format counts as a full luma plane plus half as much chroma: 640 x 480 gives
        // 460800 bytes.
        return pixels * 3 / 2;
    }
}

// Zero-filled block of `size` bytes, or null when there is nothing to copy from or the
// allocation fails.
uint8_t *allocateFor(const void *source, int64_t size)
{
    // A negative size would become a huge one in the cast to size_t.
    if (!source || size < 0)
        return nullptr;
    return static_cast<uint8_t *>(std::calloc(size_t(size), 1));
}

// Goes row by row because the strides may differ; padding at the end of source rows is left
// behind.
void copyRows(uint8_t *to, int toStride, const uint8_t *from, int fromStride, int rowBytes, int rows)
{
    for (int r = 0; r < rows; ++r)
        std::memcpy(to + int64_t(r) * toStride, from + int64_t(r) * fromStride, size_t(rowBytes));
}

} // namespace

VideoDataFrame::VideoDataFrame(uint8_t *data, int stride, int width, int height, ColorFormat format,
                               int64_t pts, bool copy)
    : pts(pts), stride(stride), width(width), height(height), colorFormat(format)
{
    m_data = data;
    const PlaneLayout layout = planeLayoutOf(format);
    // Without a plane layout the pointer stays borrowed, even when a copy was asked for.
    if (layout == PlaneLayout::None)
        return;
    if (copy) {
        const int64_t size = packedSize(format, stride, height);
        m_data = allocateFor(data, size);
        if (!m_data)
            return;
        std::memcpy(m_data, data, size_t(size));
        copied = true;
    }
    if (!m_data)
        return;
    const int64_t lumaSize = int64_t(width) * height;
    if (layout == PlaneLayout::ThreePlanes) {
        m_dataY = m_data;
        m_dataU = m_data + lumaSize;
        // Each chroma plane has a quarter of the luma's samples: at 640 x 480, U starts at byte
        // 307200 and V 76800 later, at 384000.
        m_dataV = m_dataU + int64_t(width / 2) * (height / 2);
    } else if (layout == PlaneLayout::TwoPlanes) {
        m_dataY = m_data;
        m_dataUV = m_data + lumaSize;
    }
}

VideoDataFrame::VideoDataFrame(uint8_t *y, uint8_t *u, uint8_t *v, int strideY, int strideU, int strideV,
                               int width, int height, ColorFormat format, int64_t pts, bool copy)
    : pts(pts), width(width), height(height), strideY(strideY), strideU(strideU), strideV(strideV),
      colorFormat(format)
{
    if (!copy) {
        // Only this pointer is freed if the producer sets ownsData, so u and v must then lie in
        // the block that starts at y.
        m_data = m_dataY = y;
        m_dataU = u;
        m_dataV = v;
        return;
    }
    if (!y || !u || !v)
        return;
    const int64_t lumaSize = int64_t(width) * height;
    m_data = allocateFor(y, lumaSize * 3 / 2);
    if (!m_data)
        return;
    copied = true;
    m_dataY = m_data;
    m_dataU = m_data + lumaSize;
    m_dataV = m_dataU + int64_t(height / 2) * (width / 2);
    const int chromaWidth = width / 2;
    copyRows(m_dataY, width, y, strideY, width, height);
    copyRows(m_dataU, chromaWidth, u, strideU, chromaWidth, height / 2);
    copyRows(m_dataV, chromaWidth, v, strideV, chromaWidth, height / 2);
}

VideoDataFrame::VideoDataFrame(uint8_t *y, uint8_t *uv, int strideY, int strideUV, int width, int height,
                               ColorFormat format, int64_t pts, bool copy)
    : pts(pts), width(width), height(height), strideY(strideY), strideUV(strideUV), colorFormat(format)
{
    if (!copy) {
        m_data = m_dataY = y;
        m_dataUV = uv;
        return;
    }
    if (!y || !uv)
        return;
    const int64_t lumaSize = int64_t(width) * height;
    m_data = allocateFor(y, lumaSize * 3 / 2);
    if (!m_data)
        return;
    copied = true;
    m_dataY = m_data;
    m_dataUV = m_data + lumaSize;
    copyRows(m_dataY, width, y, strideY, width, height);
    // Half-width U and V interleaved fill width bytes per row, in half as many rows as luma.
    copyRows(m_dataUV, width, uv, strideUV, width, height / 2);
}

VideoDataFrame::VideoDataFrame(void *handle, int stride, int width, int height, ColorFormat format,
                               int64_t pts, FrameType type)
    : pts(pts), stride(stride), width(width), height(height), colorFormat(format), frameType(type),
      m_textureHandle(handle)
{
}

VideoDataFrame::~VideoDataFrame()
{
    releaseBuffer();
}

void VideoDataFrame::reset()
{
    releaseBuffer();
    pts = 0;
    stride = width = height = 0;
    strideY = strideU = strideV = strideUV = 0;
    rotation = 0;
    colorFormat = ColorFormat(0);
    surfaceFormat = 0;
}

void VideoDataFrame::releaseBuffer()
{
    if (copied || ownsData)
        std::free(m_data);
    // Flags and pointers are cleared together, so the destructor finds nothing left to free after
    // a reset().
    copied = ownsData = false;
    clearPointers();
}

void VideoDataFrame::clearPointers()
{
    m_data = m_dataY = m_dataU = m_dataV = m_dataUV = nullptr;
}

} // namespace avcore
