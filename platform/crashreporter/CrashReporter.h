#pragma once

#include <string>

namespace platform::crashreporter {

struct Options
{
    // Folder of the reports; made when missing.
    std::string databasePath;
    // Name of the running release ("app@version+build").
    std::string release;
    std::string environment;
    // Adds the crashing thread's stack frames to each report.
    bool attachStacktrace = true;
};

// Installs the handlers of the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) for the rest of the process. A fatal signal writes one report file,
// "crash-<unix seconds>-<process id>.txt", holding the options' release and
// environment, the signal and, when asked for, the stack frames as addresses with the
// module and file offset they lie in; then the process dies of the same signal.
// Reports hold nothing else: no environment, command line or memory contents.
// Only the first call installs anything; false when it installed nothing.
bool start(const Options &options);

} // namespace platform::crashreporter
