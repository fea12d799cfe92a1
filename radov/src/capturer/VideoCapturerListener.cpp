#include "radov/src/capturer/VideoCapturerListener.h"

#include <mutex>
#include <unordered_set>

namespace radov {

namespace {

// The listeners that may still be called. Recursive: a listener may retire another one
// (or itself) from inside a call.
std::recursive_mutex &registryLock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::unordered_set<const VideoCapturerListener *> &alive()
{
    static std::unordered_set<const VideoCapturerListener *> listeners;
    return listeners;
}

} // namespace

VideoCapturerListener::VideoCapturerListener()
{
    std::lock_guard<std::recursive_mutex> lock(registryLock());
    alive().insert(this);
}

VideoCapturerListener::~VideoCapturerListener()
{
    retire();
}

void VideoCapturerListener::retire()
{
    std::lock_guard<std::recursive_mutex> lock(registryLock());
    alive().erase(this);
}

bool VideoCapturerListener::report(VideoCapturerListener *listener,
                                   const std::function<void(VideoCapturerListener &)> &call)
{
    if (!listener)
        return false;
    std::lock_guard<std::recursive_mutex> lock(registryLock());
    if (!alive().count(listener))
        return false;
    call(*listener);
    return true;
}

} // namespace radov
