#pragma once

#include <QString>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace testsupport {

// A volume meter on one source, as a desktop's volume control opens one for each output
// and each playing stream: a peak-detecting record stream, over a connection of its own
// to the sound server this process's clients use (PULSE_SERVER).
class PeakMeter
{
public:
    PeakMeter() = default;
    ~PeakMeter();
    PeakMeter(const PeakMeter &) = delete;
    PeakMeter &operator=(const PeakMeter &) = delete;

    // True once the stream records (the server lists it).
    bool start(const QString &source, int timeoutMs);
    void stop();

private:
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
};

} // namespace testsupport
