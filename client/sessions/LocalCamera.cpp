/*
 * Feeds the local camera's picture into one video source, attached to the shared camera manager
 * while the picture is wanted. Choosing a device goes through the library facade, while capture is
 * started and stopped on the manager. The source lives as long as this object; only its attachment
 * comes and goes.
 */
#include "client/sessions/LocalCamera.h"

#include "avcore/QTVideoSource.h"
#include "radov/src/CameraManager.h"
#include "radov/src/RADov.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/VideoSinks.h"

#include <QDebug>

namespace corvane {

LocalCamera *LocalCamera::instance()
{
    static LocalCamera camera;
    return &camera;
}

LocalCamera::LocalCamera(QObject *parent)
    : LocalCameraInterface(parent)
    , m_cameraManager(radov::CameraManager::instance())
    , m_source(radov::createVideoSource(this))
{
}

LocalCamera::~LocalCamera()
{
    // Capture stops and the source is detached before the delete, so that the manager keeps no
    // sink of a deleted source.
    m_cameraManager->stop();
    m_cameraManager->removeSource(radov::videoSink(m_source));
    delete m_source;
}

QStringList LocalCamera::cameraDevices() const
{
    QStringList names;
    for (const radov::VideoDevice &device : m_cameraManager->devices())
        names.append(device.name());
    return names;
}

QString LocalCamera::cameraDevice() const
{
    return m_cameraManager->currentDevice().name();
}

void LocalCamera::setCameraDevice(const QString &name)
{
    // Through the library facade, so that every call's camera track switches as well.
    radov::RADov *library = radov::RADov::instance();
    // The current device ends the call here, without a signal.
    if (library->videoDevice().name() == name) {
        qWarning() << Q_FUNC_INFO << "Change to the same camera Device. Do nothing";
        return;
    }
    for (const radov::VideoDevice &device : library->videoDevices()) {
        if (device.name() != name)
            continue;
        // Listeners hear of a change only when the library accepted the device. The first match
        // decides, and a name not in the list falls through silently.
        if (library->setVideoDevice(device))
            Q_EMIT cameraDeviceChanged();
        return;
    }
}

void LocalCamera::start(const QString &cameraName)
{
    setCameraDevice(cameraName);
    // Attached whatever became of the choice, even when the name was unknown or already current.
    restoreSink();
}

void LocalCamera::stop()
{
    m_cameraManager->stop();
    removeSink();
}

void LocalCamera::enableCamera(bool on)
{
    if (on) {
        // Starts capture with the device already chosen; unlike start(), this takes no name.
        m_cameraManager->start();
        restoreSink();
    } else {
        stop();
    }
}

void LocalCamera::removeSink()
{
    // Detaches the picture only; stop() is what also ends the capture.
    m_cameraManager->removeSource(radov::videoSink(m_source));
}

void LocalCamera::restoreSink()
{
    m_cameraManager->addSource(radov::videoSink(m_source));
}

} // namespace corvane
