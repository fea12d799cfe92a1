#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace corvane {

// What the system manager uses of the local camera object of the sessions layer: the
// media engine's cameras and the choice among them.
class LocalCameraInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The media engine's camera names, in its order.
    virtual QStringList cameraDevices() const = 0;
    virtual QString cameraDevice() const = 0;
    // Selects the first camera of that exact name (a name no camera has changes
    // nothing; the current one is kept with a warning), then starts its preview.
    virtual void start(const QString &cameraName) = 0;
    // Stops the camera and its preview.
    virtual void stop() = 0;
    virtual void enableCamera(bool enable) = 0;

Q_SIGNALS:
    // After another camera was selected.
    void cameraDeviceChanged();
};

} // namespace corvane
