#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// What the system manager uses of the local audio object of the sessions layer: the
// media engine's microphones (input) and speakers (output) and the choice among them.
class LocalAudioInterface
{
public:
    virtual ~LocalAudioInterface() = default;

    // Names in the engine's order.
    virtual QStringList inputDevices() const = 0;
    virtual QStringList outputDevices() const = 0;
    virtual QString inputDevice() const = 0;
    virtual QString outputDevice() const = 0;
    // Select the first device whose name equals the text exactly; nothing happens when
    // no device has it.
    virtual void setInputDevice(const QString &name) = 0;
    virtual void setOutputDevice(const QString &name) = 0;
    // The system's new default output device.
    virtual void updateOutputDevice(const QString &deviceId) = 0;
    virtual bool outputEnable() const = 0;
};

} // namespace corvane
