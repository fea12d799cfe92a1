/*
 * Opens a peak-detecting record stream on a PulseAudio source and throws the levels away. The
 * threaded main loop runs callbacks on its own thread, while start() holds the loop's lock and
 * sleeps until a callback signals it. start() connects the context first and the stream second,
 * both against one deadline. stop() takes down whatever exists, so it serves failed starts,
 * restarts and destruction alike.
 */
#include "tests/support/pulse/PeakMeter.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <QByteArray>

namespace testsupport {

namespace {

// Runs on the loop's thread; the 0 means the signalling side does not wait for the woken thread to
// accept.
void wake(void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

} // namespace

PeakMeter::~PeakMeter()
{
    stop();
}

bool PeakMeter::start(const QString &source, int timeoutMs)
{
    stop();
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Volume meter");
    pa_context_set_state_callback(
        m_context, [](pa_context *, void *loop) { wake(loop); }, m_loop);
    // From here the loop's thread is running, so the context and stream are touched only under the
    // lock until stop() has ended that thread.
    if (pa_threaded_mainloop_start(m_loop) < 0)
        return false;
    pa_threaded_mainloop_lock(m_loop);
    timeval deadline;
    pa_timeval_add(pa_gettimeofday(&deadline), pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC);
    // Woken by every state change, and at the deadline.
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    // pa_threaded_mainloop_wait() has no time-out of its own; without this event a silent server
    // would block start() forever.
    pa_time_event *timer = api->time_new(
        api, &deadline, [](pa_mainloop_api *, pa_time_event *, const timeval *, void *loop) { wake(loop); }, m_loop);
    // The condition is checked again after each wake, since a signal does not say what changed.
    // Both waits share the deadline: with 5000 ms, a context that takes 2000 leaves the stream
    // 3000.
    const auto waitFor = [&](auto done) {
        while (!done()) {
            timeval now;
            if (pa_timeval_cmp(pa_gettimeofday(&now), &deadline) >= 0)
                return false;
            pa_threaded_mainloop_wait(m_loop);
        }
        return true;
    };
    // A failed state also ends the wait, so a refusal returns early; the last comparison tells it
    // from success.
    bool ready = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) == 0
                 && waitFor([this] {
                        const pa_context_state_t state = pa_context_get_state(m_context);
                        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
                    })
                 && pa_context_get_state(m_context) == PA_CONTEXT_READY;
    if (ready) {
        // What volume controls ask for: one float channel, a few levels a second.
        const pa_sample_spec levels{PA_SAMPLE_FLOAT32LE, 25, 1};
        m_stream = pa_stream_new(m_context, "Peak detect", &levels, nullptr);
        pa_stream_set_state_callback(
            m_stream, [](pa_stream *, void *loop) { wake(loop); }, m_loop);
        pa_stream_set_read_callback(
            m_stream,
            [](pa_stream *stream, size_t, void *) {
                const void *data = nullptr;
                size_t bytes = 0;
                // Zero bytes means the buffer is empty. A hole has a size but null data and must
                // be dropped too, or the loop would keep meeting it.
                while (pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0)
                    pa_stream_drop(stream);
            },
            nullptr);
        pa_buffer_attr attributes{};
        attributes.maxlength = uint32_t(-1);
        // One 4-byte sample per fragment, which at a rate of 25 is one level every 40 ms.
        attributes.fragsize = sizeof(float);
        const QByteArray device = source.toUtf8();
        const auto flags = pa_stream_flags_t(PA_STREAM_DONT_MOVE | PA_STREAM_PEAK_DETECT | PA_STREAM_ADJUST_LATENCY);
        ready = pa_stream_connect_record(m_stream, device.constData(), &attributes, flags) == 0
                && waitFor([this] {
                       const pa_stream_state_t state = pa_stream_get_state(m_stream);
                       return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
                   })
                && pa_stream_get_state(m_stream) == PA_STREAM_READY;
    }
    // Freed under the lock and before stop(), which may free the loop that owns it.
    api->time_free(timer);
    // stop() joins the loop's thread, which needs this lock to finish; calling it while locked
    // would deadlock.
    pa_threaded_mainloop_unlock(m_loop);
    if (!ready)
        stop();
    return ready;
}

void PeakMeter::stop()
{
    // With the thread ended no callback can run, so the rest needs no lock. The loop is freed last
    // because stream and context use its API.
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

} // namespace testsupport
