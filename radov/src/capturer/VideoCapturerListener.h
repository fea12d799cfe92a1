#pragma once

namespace radov {

// Told by a capture module when its capture fails for good or its frames change size.
// Never owned (nor deleted) by the module that calls it.
class VideoCapturerListener
{
public:
    // Capture of the screen or window with this id failed and will not come back.
    virtual void onCaptureFailed(const int &id) { (void)id; }
    virtual void onResolutionChanged(const int &width, const int &height)
    {
        (void)width;
        (void)height;
    }

protected:
    ~VideoCapturerListener() = default;
};

} // namespace radov
