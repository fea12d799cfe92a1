/*
 * Test doubles for the sessions layer's devices, driven through public fields. A test fills the
 * device lists and current names, hands the object to the manager and later compares calls, where
 * the selecting and switching methods append one text each, in order of arrival. A selection takes
 * effect only for a name in the matching list, but an unlisted one is recorded too.
 */
#pragma once

#include "client/system/LocalAudioInterface.h"
#include "client/system/LocalCameraInterface.h"

#include <QString>
#include <QStringList>

// The sessions layer's camera and audio objects as a test sets them up for the system
// manager (setLocalCamera, setLocalAudio).

namespace systemtest {

// The sessions layer's audio object as the test sets it up; records every selection.
class FakeAudio : public corvane::LocalAudioInterface
{
public:
    QStringList inputDevices() const override { return inputs; }
    QStringList outputDevices() const override { return outputs; }
    QString inputDevice() const override { return input; }
    QString outputDevice() const override { return output; }
    void setInputDevice(const QString &name) override
    {
        calls << QStringLiteral("input ") + name;
        if (inputs.contains(name))
            input = name;
    }
    void setOutputDevice(const QString &name) override
    {
        calls << QStringLiteral("output ") + name;
        if (outputs.contains(name))
            output = name;
    }
    // Recorded only: the current output stays as it was.
    void updateOutputDevice(const QString &deviceId) override { calls << QStringLiteral("default ") + deviceId; }
    bool outputEnable() const override { return enabled; }

    QStringList inputs;
    QStringList outputs;
    QString input;
    QString output;
    bool enabled = true;
    QStringList calls;
};

class FakeCamera : public corvane::LocalCameraInterface
{
public:
    QStringList cameraDevices() const override { return cameras; }
    QString cameraDevice() const override { return camera; }
    void start(const QString &name) override
    {
        calls << QStringLiteral("start ") + name;
        // Starting the current camera again is recorded without a signal, so a test can count real
        // changes.
        if (cameras.contains(name) && name != camera) {
            camera = name;
            Q_EMIT cameraDeviceChanged();
        }
    }
    void stop() override { calls << QStringLiteral("stop"); }
    // The bool is written as a number: false gives "enable 0".
    void enableCamera(bool enable) override { calls << QStringLiteral("enable %1").arg(enable); }

    QStringList cameras;
    QString camera;
    QStringList calls;
};

} // namespace systemtest
