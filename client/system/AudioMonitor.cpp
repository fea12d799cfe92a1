/*
 * Makes no monitor: the factory returns null, which callers must check.
 */
#include "client/system/AudioMonitor.h"

namespace corvane {

AudioMonitor *AudioMonitorFactory::Create()
{
    return nullptr;
}

} // namespace corvane
