/*
 * Holds what a capture module needs beyond frame delivery: an owned copy of its device id and an
 * atomic pointer to one borrowed listener. Registration overwrites that pointer, while forgetting
 * clears it only on a match.
 */
#include "radov/src/capturer/BaseVideoCaptureImpl.h"

#include "radov/src/capturer/VideoCapturerListener.h"

#include <QDebug>

#include <cstring>

namespace radov {

namespace {
constexpr size_t kMaxUniqueIdLength = 1024;
}

BaseVideoCaptureImpl::BaseVideoCaptureImpl(const char *deviceUniqueIdUTF8)
{
    if (!deviceUniqueIdUTF8) {
        qDebug() << Q_FUNC_INFO << "Fatal: Invalid device unique id";
        return;
    }
    // Looking one character past the limit tells an id of exactly 1024 characters, which is kept,
    // from a longer one.
    const size_t length = strnlen(deviceUniqueIdUTF8, kMaxUniqueIdLength + 1);
    if (length > kMaxUniqueIdLength)
        return;
    // The library's base releases this with delete[].
    _deviceUniqueId = new char[length + 1];
    std::memcpy(_deviceUniqueId, deviceUniqueIdUTF8, length + 1);
}

void BaseVideoCaptureImpl::RegisterCapturerListener(VideoCapturerListener *listener)
{
    m_listener = listener;
}

void BaseVideoCaptureImpl::forgetCapturerListener(VideoCapturerListener *listener)
{
    // Compare and clear are one atomic step, so a listener registered meanwhile by another thread
    // is not wiped out.
    m_listener.compare_exchange_strong(listener, nullptr);
}

bool BaseVideoCaptureImpl::reportToListener(const std::function<void(VideoCapturerListener &)> &call) const
{
    return VideoCapturerListener::report(m_listener, call);
}

} // namespace radov
