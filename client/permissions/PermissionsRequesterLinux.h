#pragma once

#include <QObject>

// Answers whether the client may use the screen, the camera, the microphone and
// synthetic input on this desktop. Linux asks the user nothing: each answer is whether
// the resource can be opened right now, given before the call returns.
class PermissionsRequesterLinux : public QObject
{
    Q_OBJECT

public:
    explicit PermissionsRequesterLinux(QObject *parent = nullptr);

    // True when an X display is reachable.
    bool requestScreenRecordingPermission();
    // Answer through cameraPermissionRequested: whether a video capture device opens.
    void requestCameraPermission();
    // Answer through micPermissionRequested: whether the sound server accepts us.
    void requestMicPermission();
    // Whether synthetic input (XTEST) is available; there is no prompt to show.
    bool accessibilityPermission(bool prompt);

Q_SIGNALS:
    void cameraPermissionRequested(bool cameraPermission);
    void micPermissionRequested(bool micPermission);
};
