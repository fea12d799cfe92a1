// The host of the virtual audio device on Linux: it takes the plug-in's driver, has the
// sound server publish its device and runs the device's IO until SIGTERM or SIGINT.

#include "sonabridge/KUDriver.h"

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

} // namespace

int main()
{
    auto *driver = static_cast<aspl::Driver *>(KUDriverEntryPoint(nullptr, kAudioServerPlugInTypeUUID));
    if (!driver) {
        std::fprintf(stderr, "sonabridge: no driver\n");
        return 1;
    }
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    if (!driver->Start()) {
        std::fprintf(stderr, "sonabridge: the sound server did not take the device\n");
        return 1;
    }
    std::printf("sonabridge: device published\n");
    std::fflush(stdout);
    while (!stopRequested)
        pause();
    driver->Stop();
    return 0;
}
