#pragma once

namespace avcore {

// The useful picture inside a frame; all zeros means the whole frame.
struct PictureRegion
{
    PictureRegion() = default;
    PictureRegion(int x, int y, int w, int h) : x(x), y(y), w(w), h(h) {}

    bool operator==(const PictureRegion &other) const
    {
        return x == other.x && y == other.y && w == other.w && h == other.h;
    }
    bool operator!=(const PictureRegion &other) const { return !(*this == other); }

    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

} // namespace avcore
