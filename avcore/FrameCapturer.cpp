/*
 * Supplies empty defaults, so a capturer overrides only the operations it handles.
 */
#include "avcore/FrameCapturer.h"

namespace avcore {

FrameCapturer::~FrameCapturer() = default;

void FrameCapturer::setFrame(const std::shared_ptr<AVDataFrame> &, int) {}

void FrameCapturer::setFrame(const std::shared_ptr<AVEncodedFrame> &) {}

} // namespace avcore
