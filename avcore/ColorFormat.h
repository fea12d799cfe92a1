#pragma once

#include <cstdint>

namespace avcore {

// Layout of a frame's data. The numbers are shared with the renderer's fragment
// program, which declares one "COLOR_FORMAT_<name>" constant per value; 0 means no
// format (the empty frame) and 8 is not a format.
enum ColorFormat : int32_t {
    SURFACE = 1,   // a native texture handle, no planes in memory
    YUV420P = 2,   // Y, U, V planes
    YV12 = 3,      // Y, V, U planes (still called dataU and dataV by position)
    I420 = 4,      // Y, U, V planes
    YUV420SP = 5,  // Y plane, then interleaved U, V pairs
    NV12 = 6,      // Y plane, then interleaved U, V pairs
    NV21 = 7,      // Y plane, then interleaved V, U pairs
    RGB565 = 9,    // 2 bytes per pixel, 5-6-5 bits
    RGB24 = 10,    // R, G, B
    BGR24 = 11,    // B, G, R
    RGBA8888 = 12, // R, G, B, A
    BGRA8888 = 13, // B, G, R, A
    ARGB8888 = 14, // A, R, G, B
    ABGR8888 = 15, // A, B, G, R
};

// What a native-handle frame carries for its producer; never interpreted here.
enum FrameType : int32_t {
    FrameTypeNone = 0,
    FrameTypeTexture2D = 1,
};

bool isFormatSupported(ColorFormat format);

// Where a format keeps its data: three planes (Y, then two chroma planes of a quarter
// each), two planes (Y, then interleaved chroma pairs), one packed plane, or none in
// memory (SURFACE and the values that are no format).
enum class PlaneLayout { None, ThreePlanes, TwoPlanes, Packed };
PlaneLayout planeLayoutOf(ColorFormat format);

} // namespace avcore
