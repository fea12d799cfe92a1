/*
 * Sorts color formats into supported or not, and by how their pixels are spread over planes.
 */
#include "avcore/ColorFormat.h"

namespace avcore {

bool isFormatSupported(ColorFormat format)
{
    // The range test relies on the enum's numeric order; 8 is refused even when it lies between
    // the bounds.
    return format >= SURFACE && format <= ABGR8888 && format != 8;
}

PlaneLayout planeLayoutOf(ColorFormat format)
{
    switch (format) {
    case YUV420P:
    case YV12:
    case I420:
        return PlaneLayout::ThreePlanes;
    case YUV420SP:
    case NV12:
    case NV21:
        return PlaneLayout::TwoPlanes;
    case RGB565:
    case RGB24:
    case BGR24:
    case RGBA8888:
    case BGRA8888:
    case ARGB8888:
    case ABGR8888:
        return PlaneLayout::Packed;
    // SURFACE has no case above, so it gives None just as an unknown value does.
    default:
        return PlaneLayout::None;
    }
}

} // namespace avcore
