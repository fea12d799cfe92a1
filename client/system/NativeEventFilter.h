#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWindow;

namespace corvane {

// Turns the window system's device and display notices into signals. No platform of
// this build has one.
class NativeEventFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks for the notices of window; nothing unless a platform needs it.
    Q_INVOKABLE virtual void registerEvent(QWindow *window) { Q_UNUSED(window) }
    // No more notices from now on.
    virtual void unregisterEvents() = 0;

Q_SIGNALS:
    void devNodeChanged();
    void cameraAdded();
    void cameraRemoved();
    void recordingDeviceChanged();
    void playoutDeviceChanged();
    void displayChanged();
};

class NativeEventFilterFactory
{
public:
    // The filter of this platform, or none.
    static NativeEventFilter *Create();
};

} // namespace corvane
