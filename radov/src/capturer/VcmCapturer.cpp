/*
 * Passes a capture module's frames to the attached sinks and switches the module on and off. The
 * sink list is guarded by m_sinkMutex, while the atomic m_stopped lets OnFrame drop frames without
 * taking that lock.
 */
#include "radov/src/capturer/VcmCapturer.h"

namespace radov {

VcmCapturer::VcmCapturer() = default;

VcmCapturer::~VcmCapturer()
{
    {
        // The lock waits for a delivery in progress. It is released before the module is let go,
        // so a capture thread waiting in OnFrame can finish.
        webrtc::MutexLock lock(&m_sinkMutex);
        m_sinks.clear();
    }
    m_stopped = true;
    if (m_module) {
        m_module->DeRegisterCaptureDataCallback();
        m_module = nullptr;
    }
}

void VcmCapturer::Start(const webrtc::VideoCaptureCapability &capability)
{
    // Test and change are one step, so of two simultaneous calls only one starts the module.
    // m_stopped begins as false, so Start has an effect only after a Stop.
    if (m_stopped.exchange(false) && m_module)
        m_module->StartCapture(capability);
}

void VcmCapturer::Stop()
{
    if (!m_stopped.exchange(true) && m_module)
        m_module->StopCapture();
}

bool VcmCapturer::IsStarted() const
{
    return m_module && m_module->CaptureStarted();
}

void VcmCapturer::SetCapability(const webrtc::VideoCaptureCapability &capability)
{
    if (!m_module)
        return;
    m_module->StopCapture();
    // m_stopped is left as it was: if it is set, OnFrame goes on dropping the frames of the
    // restarted module.
    m_module->StartCapture(capability);
    m_module->RegisterCaptureDataCallback(this);
}

webrtc::VideoCaptureModule *VcmCapturer::capturer() const
{
    return m_module.get();
}

void VcmCapturer::AddOrUpdateSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink,
                                  const rtc::VideoSinkWants &wants)
{
    (void)wants;
    webrtc::MutexLock lock(&m_sinkMutex);
    if (!m_sinks.contains(sink))
        m_sinks.append(sink);
}

void VcmCapturer::RemoveSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    webrtc::MutexLock lock(&m_sinkMutex);
    m_sinks.removeOne(sink);
}

void VcmCapturer::OnFrame(const webrtc::VideoFrame &frame)
{
    if (m_stopped)
        return;
    webrtc::MutexLock lock(&m_sinkMutex);
    for (rtc::VideoSinkInterface<webrtc::VideoFrame> *sink : qAsConst(m_sinks)) {
        if (sink)
            sink->OnFrame(frame);
    }
}

void VcmCapturer::Destroy()
{
    if (!m_module)
        return;
    m_module->StopCapture();
    m_module->DeRegisterCaptureDataCallback();
    m_module = nullptr;
}

} // namespace radov
