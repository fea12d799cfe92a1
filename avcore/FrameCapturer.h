#pragma once

#include <memory>

namespace avcore {

class AVDataFrame;
class AVEncodedFrame;

// Anything that accepts frames from the application. Both operations do nothing unless
// a capturer overrides them.
class FrameCapturer
{
public:
    virtual ~FrameCapturer();

    virtual void setFrame(const std::shared_ptr<AVDataFrame> &frame, int rotation);
    virtual void setFrame(const std::shared_ptr<AVEncodedFrame> &frame);
};

} // namespace avcore
