#pragma once

#include "client/system/LocalCameraInterface.h"

#include <QString>
#include <QStringList>

namespace avcore {
class QTVideoSource;
}

namespace radov {
class CameraManager;
}

namespace corvane {

// The process's camera as the meeting and the settings see it: the cameras by name, the
// choice among them, and the preview source a video item shows. The preview is one sink
// of the camera manager, which runs the camera while it has sinks.
//
// Main thread.
class LocalCamera : public LocalCameraInterface
{
    Q_OBJECT

public:
    static LocalCamera *instance();

    explicit LocalCamera(QObject *parent = nullptr);
    // Stops the camera and detaches the preview.
    ~LocalCamera() override;

    QStringList cameraDevices() const override;
    QString cameraDevice() const override;
    // Selects the first listed camera of that exact name; the current camera's name is
    // refused with a warning, a name no camera has changes nothing.
    void setCameraDevice(const QString &name);
    // Selects the camera, then attaches the preview (the camera itself is not started).
    void start(const QString &cameraName) override;
    void stop() override;
    void enableCamera(bool on) override;
    // Detach or attach the preview only.
    void removeSink();
    void restoreSink();

    avcore::QTVideoSource *source() const { return m_source; }

private:
    radov::CameraManager *m_cameraManager;
    avcore::QTVideoSource *m_source;
};

} // namespace corvane
