/*
 * Ties the lifetime of one capturer to a reference-counted track source and forwards control calls
 * to it. The capturer is also the frame source handed to the library, so sinks attach to it
 * directly. Since create() refuses a null capturer, the other methods use the pointer unchecked.
 */
#include "radov/src/capturer/CapturerTrackSource.h"

#include "radov/src/capturer/BaseVideoCaptureImpl.h"
#include "radov/src/capturer/VcmCapturer.h"

#include "api/make_ref_counted.h"

namespace radov {

rtc::scoped_refptr<CapturerTrackSource> CapturerTrackSource::create(std::unique_ptr<VcmCapturer> capturer)
{
    if (!capturer)
        return nullptr;
    // The constructor is protected; make_ref_counted reaches it through a derived class that also
    // supplies the reference count.
    return rtc::make_ref_counted<CapturerTrackSource>(std::move(capturer));
}

CapturerTrackSource::CapturerTrackSource(std::unique_ptr<VcmCapturer> capturer)
    : webrtc::VideoTrackSource(/*remote=*/false)
    , m_vcmCapturer(std::move(capturer))
{
}

CapturerTrackSource::~CapturerTrackSource()
{
    m_vcmCapturer->Stop();
    m_vcmCapturer.reset();
}

rtc::VideoSourceInterface<webrtc::VideoFrame> *CapturerTrackSource::source()
{
    return m_vcmCapturer.get();
}

webrtc::VideoCaptureModule *CapturerTrackSource::capturer() const
{
    return m_vcmCapturer->capturer();
}

bool CapturerTrackSource::IsStarted() const
{
    return m_vcmCapturer->IsStarted();
}

void CapturerTrackSource::Start(const webrtc::VideoCaptureCapability &capability)
{
    m_vcmCapturer->Start(capability);
}

void CapturerTrackSource::Stop()
{
    m_vcmCapturer->Stop();
}

void CapturerTrackSource::SetCapability(const webrtc::VideoCaptureCapability &capability) const
{
    m_vcmCapturer->SetCapability(capability);
}

void CapturerTrackSource::RegisterCapturerListener(VideoCapturerListener *listener)
{
    // The cast yields null for a module not derived from BaseVideoCaptureImpl, such as the
    // library's own camera module, and the call then does nothing.
    if (auto *module = dynamic_cast<BaseVideoCaptureImpl *>(m_vcmCapturer->capturer()))
        module->RegisterCapturerListener(listener);
}

void CapturerTrackSource::forgetCapturerListener(VideoCapturerListener *listener)
{
    if (auto *module = dynamic_cast<BaseVideoCaptureImpl *>(m_vcmCapturer->capturer()))
        module->forgetCapturerListener(listener);
}

} // namespace radov
