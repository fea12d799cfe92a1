#pragma once

#include "radov/src/VideoDevice.h"

#include <QObject>

namespace radov {

// The process's camera selection. So far it only answers which camera is selected:
// none, until the camera list arrives with the camera capture chain.
class CameraManager : public QObject
{
    Q_OBJECT

public:
    static CameraManager *instance();

    // A copy of the selected camera; an empty device (empty name) when none is.
    VideoDevice currentDevice() const;

private:
    CameraManager();

    VideoDevice m_currentDevice;
};

} // namespace radov
