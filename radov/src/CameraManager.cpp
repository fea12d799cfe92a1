/*
 * Keeps the list of cameras and the current one, and holds the WebRTC video source that feeds the
 * registered sinks. listDevices() fills the list, start() asks the core for a source for the
 * current device and attaches the sinks, and stop() detaches them and gives the source up. The
 * sink list survives a stop, so the next start() attaches the same sinks again. Attaching and
 * detaching need both a source and the core's worker thread.
 */
#include "radov/src/CameraManager.h"

#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/Sink.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/FixedDeviceInfo.h"

#include <QDebug>

#include "api/media_stream_interface.h"
#include "api/scoped_refptr.h"

namespace radov {

namespace {
constexpr int kCameraTaskTimeoutMs = 5000;
constexpr uint32_t kCameraNameLength = 256;
// Both bounds are inclusive: a 15 or 30 fps format passes, a 60 fps one does not.
constexpr int kMinFps = 15;
constexpr int kMaxFps = 30;
constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;
}

// Keeps the WebRTC smart pointer out of the header, which can then forward-declare scoped_refptr.
struct CameraManager::Source
{
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> source;
};

CameraManager *CameraManager::instance()
{
    static CameraManager manager;
    return &manager;
}

CameraManager::CameraManager(QObject *parent)
    : QObject(parent)
    , m_cameraSource(std::make_unique<Source>())
    , m_core(WebRTCCore::instance())
    , m_uid(QUuid::createUuid())
{
    loadDefinedCapabilities();
}

CameraManager::~CameraManager()
{
    m_devices.clear();
    m_definedCapabilities.clear();
    // Sinks are detached while the source still exists; the stop() that follows finds an empty
    // list.
    clearSinks();
    stop();
    // stop() leaves the source in place when there is no core or worker thread, so this drops what
    // may remain.
    m_cameraSource->source = nullptr;
}

void CameraManager::refresh()
{
    listDevices();
}

void CameraManager::listDevices()
{
    // Cleared before the device info is created, so a failure there leaves the list empty. The
    // current device stays as it was.
    m_devices.clear();
    const std::unique_ptr<webrtc::VideoCaptureModule::DeviceInfo> info(CameraVideoCaptureFactory::CreateDeviceInfo());
    if (!info)
        return;
    const uint32_t count = info->NumberOfDevices();
    for (uint32_t index = 0; index < count; ++index) {
        char name[kCameraNameLength] = {};
        char uniqueId[kCameraNameLength] = {};
        if (info->GetDeviceName(index, name, kCameraNameLength, uniqueId, kCameraNameLength, nullptr, 0) == -1)
            continue;
        QMap<QString, Capability> capabilities;
        const int32_t capabilityCount = info->NumberOfCapabilities(uniqueId);
        // A negative count is only logged: the loop below runs zero times and the device is listed
        // without capabilities.
        if (capabilityCount < 0)
            qWarning() << "Error getting number of capabilities.";
        for (int32_t number = 0; number < capabilityCount; ++number) {
            webrtc::VideoCaptureCapability capability;
            if (info->GetCapability(uniqueId, uint32_t(number), capability) < 0)
                continue;
            if (capability.maxFPS < kMinFps || capability.maxFPS > kMaxFps || capability.width > kMaxWidth
                || capability.height > kMaxHeight)
                continue;
            QString capabilityName = QString::number(capability.width) + QLatin1Char('x')
                                     + QString::number(capability.height);
            for (const Capability &defined : qAsConst(m_definedCapabilities)) {
                if (defined.width() == capability.width && defined.height() == capability.height) {
                    capabilityName = defined.name();
                    break;
                }
            }
            // The name is the key, so formats of one size share an entry and the last one reported
            // wins: 640x480 at 15 fps, then at 30 fps, leaves the 30 fps one.
            capabilities.insert(capabilityName, Capability(capabilityName, capability));
        }
        qDebug() << "Adding new device to the devices list. Current size: " << m_devices.size();
        m_devices.append(VideoDevice(QString::fromUtf8(name), QString::fromUtf8(uniqueId), capabilities));
        qDebug() << "New devices list size: " << m_devices.size();
    }
    // An earlier selection is kept even if the new list lacks it. Choosing the first camera here
    // does not start it.
    if (m_currentDevice == VideoDevice() && !m_devices.isEmpty()) {
        m_currentDevice = m_devices.first();
        qDebug() << "New current device: " << m_currentDevice.name();
    }
}

void CameraManager::loadDefinedCapabilities()
{
    // Appends without clearing, so a second call would list every entry twice.
    m_definedCapabilities << CAPABILITY_4K << CAPABILITY_FHD << CAPABILITY_UXGA << CAPABILITY_HD << CAPABILITY_SVGA
                          << CAPABILITY_VGA << CAPABILITY_nHD << CAPABILITY_CIF << CAPABILITY_QVGA << CAPABILITY_QCIF
                          << CAPABILITY_QQVGA;
    qDebug() << "Total capabilities: " << m_definedCapabilities.size();
}

QList<VideoDevice> CameraManager::devices() const
{
    return m_devices;
}

void CameraManager::addDevice(VideoDevice device)
{
    qDebug() << "Device: " << device.name();
    if (m_devices.contains(device))
        return;
    qDebug() << "Adding new device to the devices list. Current size: " << m_devices.size();
    m_devices.append(device);
    qDebug() << "New devices list size: " << m_devices.size();
}

VideoDevice CameraManager::currentDevice() const
{
    return m_currentDevice;
}

void CameraManager::setCurrentDevice(const VideoDevice &device)
{
    qDebug() << "Device: " << device.name();
    if (!m_devices.contains(device)) {
        qDebug() << "Couldn't set device because it's not in the list.";
        return;
    }
    m_currentDevice = device;
    const QMap<QString, Capability> capabilities = m_currentDevice.capabilities();
    // A device without a named capability gets the map's last one. QMap sorts these keys as text,
    // so of 1280x720 and 640x480 the last is 640x480.
    if (!capabilities.isEmpty() && m_currentDevice.getCurrentCapability().name().isEmpty())
        m_currentDevice.setCurrentCapability(capabilities.last());
    // The source is created for one device, so it has to be replaced. This also starts a camera
    // that was not running.
    stop();
    start();
}

void CameraManager::setCurrentDeviceCapability(const Capability &capability)
{
    const int index = m_devices.indexOf(m_currentDevice);
    if (index < 0) {
        qDebug() << "Couldn't find current device in devices list.";
        return;
    }
    // The current device is held apart from its list entry, so both need the new capability or
    // they would disagree.
    m_currentDevice.setCurrentCapability(capability);
    m_devices[index].setCurrentCapability(capability);
    if (m_core)
        m_core->setCapability(m_currentDevice.id(), capability.webRTCCapability());
}

// Replaces the source without detaching sinks from an earlier one, so callers with a running
// camera go through stop() first. With no core the source becomes null, attaching only logs a
// warning, and started() is still emitted.
void CameraManager::start()
{
    m_cameraSource->source = m_core ? m_core->createCameraVideoSource(m_currentDevice) : nullptr;
    attachSinks();
    Q_EMIT started();
}

void CameraManager::stop()
{
    // Has to come before the source is given up, because forEachSink() detaches through it.
    detachSinks();
    if (rtc::Thread *worker = m_core ? m_core->workerThread() : nullptr) {
        // The last reference goes on the worker thread, where the source lives.
        rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> source = std::move(m_cameraSource->source);
        m_cameraSource->source = nullptr;
        asyncWithTimeout(worker, [source]() mutable { source = nullptr; }, kCameraTaskTimeoutMs);
    }
    Q_EMIT stopped();
}

void CameraManager::restart()
{
    stop();
    start();
}

void CameraManager::addSource(Sink *sink)
{
    if (!sink)
        return;
    // start() attaches the sinks already in m_sinks; a new one is not there yet and is attached by
    // the task below.
    if (!m_cameraSource->source)
        start();
    // Read after start(), which may have just created it. The task captures its own reference, so
    // the source stays alive for it even if the wait times out.
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> source = m_cameraSource->source;
    rtc::Thread *worker = source && m_core ? m_core->workerThread() : nullptr;
    if (worker)
        asyncWithTimeout(worker, [source, sink] { source->AddOrUpdateSink(sink, rtc::VideoSinkWants()); }, kCameraTaskTimeoutMs);
    // A sink added again is updated above but listed once. It is listed even when there is no
    // source, so a later start() can attach it.
    if (m_sinks.contains(sink))
        return;
    qDebug() << "Adding video source to the sinks list. Current size: " << m_sinks.size();
    // The list does not own the sink: it must be removed before it is destroyed, or later attach
    // and detach tasks would use a dead pointer.
    m_sinks.append(sink);
    qDebug() << "New sinks list size: " << m_sinks.size();
}

void CameraManager::removeSource(Sink *sink)
{
    if (!sink)
        return;
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> source = m_cameraSource->source;
    rtc::Thread *worker = source && m_core ? m_core->workerThread() : nullptr;
    if (worker)
        asyncWithTimeout(worker, [source, sink] { source->RemoveSink(sink); }, kCameraTaskTimeoutMs);
    qDebug() << "Removing video source from the sinks list. Current size: " << m_sinks.size();
    m_sinks.removeAll(sink);
    qDebug() << "New sinks list size: " << m_sinks.size();
    if (m_sinks.isEmpty())
        stop();
}

void CameraManager::attachSinks()
{
    forEachSink(true);
}

void CameraManager::detachSinks()
{
    forEachSink(false);
}

void CameraManager::forEachSink(bool attach)
{
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> source = m_cameraSource->source;
    if (!source) {
        qWarning() << "The CameraSource is NULL";
        return;
    }
    for (Sink *sink : qAsConst(m_sinks)) {
        if (!sink)
            continue;
        rtc::Thread *worker = m_core ? m_core->workerThread() : nullptr;
        if (!worker)
            continue;
        // Each sink has its own task and its own wait, so three sinks can hold the caller for up
        // to 15 s.
        asyncWithTimeout(
            worker,
            [source, sink, attach] {
                if (attach)
                    source->AddOrUpdateSink(sink, rtc::VideoSinkWants());
                else
                    source->RemoveSink(sink);
            },
            kCameraTaskTimeoutMs);
    }
}

void CameraManager::clearSinks()
{
    detachSinks();
    qDebug() << "Will clear sinks list. Current size: " << m_sinks.size();
    m_sinks.clear();
    qDebug() << "Sinks cleared. New sinks list size: " << m_sinks.size();
}

rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> CameraManager::cameraSource() const
{
    return m_cameraSource->source;
}

QList<Sink *> CameraManager::sinks() const
{
    return m_sinks;
}

void CameraManager::setWebRTCCoreInstance(WebRTCCore *core)
{
    // Only the pointer changes. A source made by the earlier core stays in use, while later tasks
    // go to the new core's worker thread.
    m_core = core;
}

QUuid CameraManager::uid() const
{
    return m_uid;
}

} // namespace radov
