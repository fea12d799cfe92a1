#pragma once

#include <QObject>
#include <QString>

namespace corvane {

// Follows the system's sound output: its default device, volume and mute state. No
// platform of this build has one.
class AudioMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    // The speaker list or the chosen speaker was set anew.
    virtual void outputDevicesUpdated() = 0;

Q_SIGNALS:
    void defaultOutputDeviceChanged(QString newDeviceID);
    void audioChanged(float volume, bool muted);
};

class AudioMonitorFactory
{
public:
    // The monitor of this platform, or none.
    static AudioMonitor *Create();
};

} // namespace corvane
