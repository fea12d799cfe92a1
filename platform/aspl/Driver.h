#pragma once

#include "platform/aspl/Device.h"

#include <QString>

#include <memory>
#include <vector>

namespace aspl {

// Where the kit's objects reach the audio server, and how they log.
class Context
{
public:
    Context() = default;
    // The PulseAudio server (empty: the one the client settings name).
    QString ServerAddress;
};

struct PluginParameters
{
    QString Manufacturer = QStringLiteral("libASPL");
};

class Plugin
{
public:
    explicit Plugin(std::shared_ptr<const Context> context, const PluginParameters &parameters = {});
    void AddDevice(std::shared_ptr<Device> device);
    const std::vector<std::shared_ptr<Device>> &GetDevices() const { return m_devices; }

private:
    std::shared_ptr<const Context> m_context;
    std::vector<std::shared_ptr<Device>> m_devices;
};

// The plug-in's object the audio server talks to.
class Driver
{
public:
    Driver(std::shared_ptr<const Context> context, std::shared_ptr<Plugin> plugin);
    ~Driver();

    // The reference handed to the audio server (this driver).
    Driver *GetReference() { return this; }
    std::shared_ptr<Plugin> GetPlugin() const { return m_plugin; }

    // The audio server takes the plug-in's devices on and runs their IO, one client,
    // until Stop(); false when a device cannot be published.
    bool Start();
    void Stop();

private:
    std::shared_ptr<const Context> m_context;
    std::shared_ptr<Plugin> m_plugin;
    bool m_started = false;
};

} // namespace aspl
