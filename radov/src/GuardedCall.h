#pragma once

#include <QDebug>

#include <exception>

namespace radov {

// Runs work on one of the wrapper's own threads: an exception that escapes it is logged
// rather than left to end the process.
template<typename Work>
void guardedCall(const char *what, Work &&work)
{
    try {
        work();
    } catch (const std::exception &error) {
        qWarning() << what << "threw:" << error.what();
    } catch (...) {
        qWarning() << what << "threw an unknown exception";
    }
}

} // namespace radov
