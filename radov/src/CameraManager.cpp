#include "radov/src/CameraManager.h"

namespace radov {

CameraManager *CameraManager::instance()
{
    static CameraManager manager;
    return &manager;
}

CameraManager::CameraManager() = default;

VideoDevice CameraManager::currentDevice() const
{
    return m_currentDevice;
}

} // namespace radov
