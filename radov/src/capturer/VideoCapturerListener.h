#pragma once

#include <functional>

namespace radov {

// Told by a capture module when its capture fails for good or its frames change size.
// Never owned (nor deleted) by the module that calls it. Modules call it from their
// capture threads through report(), so that its owner can retire it first and then
// delete it while any module (also one of a source already replaced) may still hold it.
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

    // Runs call on listener unless it is null or retired; true when it ran. A call in
    // progress holds off retire().
    static bool report(VideoCapturerListener *listener, const std::function<void(VideoCapturerListener &)> &call);
    // Its owner is about to delete it: once this returns, no module calls it any more.
    void retire();

protected:
    VideoCapturerListener();
    ~VideoCapturerListener();
    VideoCapturerListener(const VideoCapturerListener &) = delete;
    VideoCapturerListener &operator=(const VideoCapturerListener &) = delete;
};

} // namespace radov
