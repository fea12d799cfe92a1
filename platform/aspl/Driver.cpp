/*
 * Brings a plug-in's devices up and down together: Start publishes them all before it starts IO on
 * the first, and Stop, which the destructor also calls, unpublishes them.
 */
#include "platform/aspl/Driver.h"

namespace aspl {

Plugin::Plugin(std::shared_ptr<const Context> context, const PluginParameters &)
    : m_context(std::move(context))
{
}

void Plugin::AddDevice(std::shared_ptr<Device> device)
{
    m_devices.push_back(std::move(device));
}

Driver::Driver(std::shared_ptr<const Context> context, std::shared_ptr<Plugin> plugin)
    : m_context(std::move(context))
    , m_plugin(std::move(plugin))
{
}

Driver::~Driver()
{
    Stop();
}

bool Driver::Start()
{
    if (m_started)
        return true;
    for (const std::shared_ptr<Device> &device : m_plugin->GetDevices()) {
        if (!device->Publish()) {
            // Takes back the devices already published; for the others Unpublish finds no client
            // and no module and does nothing.
            Stop();
            return false;
        }
    }
    m_started = true;
    for (const std::shared_ptr<Device> &device : m_plugin->GetDevices())
        device->StartIO();
    return true;
}

void Driver::Stop()
{
    for (const std::shared_ptr<Device> &device : m_plugin->GetDevices())
        device->Unpublish();
    m_started = false;
}

} // namespace aspl
