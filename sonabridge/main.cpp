// The host of the virtual audio device on Linux: it takes the plug-in's driver, has the
// sound server publish its device and runs the device's IO until SIGTERM or SIGINT.

#include "sonabridge/KUDriver.h"

#include <csignal>
#include <cstdio>

#include <pthread.h>

int main()
{
    // Blocked before any thread starts, so every thread inherits the mask: the signals
    // stay pending until sigwait takes them, whenever they come. A flag tested before
    // pause() loses one that lands between the test and the pause, and the device then
    // stays published.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto *driver = static_cast<aspl::Driver *>(KUDriverEntryPoint(nullptr, kAudioServerPlugInTypeUUID));
    if (!driver) {
        std::fprintf(stderr, "sonabridge: no driver\n");
        return 1;
    }
    if (!driver->Start()) {
        std::fprintf(stderr, "sonabridge: the sound server did not take the device\n");
        return 1;
    }
    std::printf("sonabridge: device published\n");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    driver->Stop();
    return 0;
}
