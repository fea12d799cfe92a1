/*
 * Turns libpulse's asynchronous calls into blocking ones. Each client object runs a threaded loop
 * of its own; a method sends its request under the loop's lock and sleeps until a callback on the
 * loop's thread signals it. SoundServer sends its queries through run() or runTogether(), which
 * wait up to a deadline while callbacks fill structs on the caller's stack, so connect() has to
 * succeed first. PcmStream makes a separate connection in open(); its reads and writes then wait
 * for data or room until they are served, interrupted or cut off.
 */
#include "platform/pulseaudio/SoundServer.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace platform::pulseaudio {

namespace {

// A deadline timeoutMs from now, for waitLocked().
timeval deadlineIn(int timeoutMs)
{
    timeval when;
    // The cast widens the number before it is multiplied: 3,000,000 ms become 3,000,000,000 µs,
    // which a 32-bit int could not hold.
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(timeoutMs) * PA_USEC_PER_MSEC);
    return when;
}

// With the loop locked: waits until done() holds or the deadline has passed; whether it
// holds. The loop's callbacks signal it whenever something changed.
bool waitLocked(pa_threaded_mainloop *loop, const timeval &deadline, const std::function<bool()> &done)
{
    bool timedOut = false;
    // Lives on this stack frame and is written by the timer's callback on the loop's thread. The
    // loop's lock guards timedOut, and the timer is freed before the frame goes.
    struct Wake
    {
        pa_threaded_mainloop *loop;
        bool *timedOut;
    } wake{loop, &timedOut};
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop);
    pa_time_event *timer = api->time_new(
        api, &deadline,
        [](pa_mainloop_api *, pa_time_event *, const timeval *, void *data) {
            auto *w = static_cast<Wake *>(data);
            *w->timedOut = true;
            pa_threaded_mainloop_signal(w->loop, 0);
        },
        &wake);
    // The condition is checked before the first wait, since a signal sent earlier is not
    // remembered, and after each wake, since a signal may concern something else. Waiting lets go
    // of the lock, so the callbacks can run meanwhile.
    while (!done() && !timedOut)
        pa_threaded_mainloop_wait(loop);
    api->time_free(timer);
    // Asked once more, so a condition that came true together with the time-out still counts as
    // met.
    return done();
}

// A client's own main loop and its context, ended in the order libpulse asks for.
struct LoopClient
{
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;

    LoopClient() = default;
    LoopClient(const LoopClient &) = delete;
    LoopClient &operator=(const LoopClient &) = delete;
    // Stopping joins the loop's thread, so this must run without the loop's lock held. After that
    // no callback can run and the context can be released without locking; the loop goes last
    // because the context was made on its API.
    ~LoopClient()
    {
        if (loop)
            pa_threaded_mainloop_stop(loop);
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_threaded_mainloop_free(loop);
    }

    // Wakes whoever waits on the loop (waitLocked, a read or a write).
    void signal() { pa_threaded_mainloop_signal(loop, 0); }
    // The pointer must have been handed to libpulse as a LoopClient *, because it is cast back
    // from void * to exactly that type.
    static void wake(void *client) { static_cast<LoopClient *>(client)->signal(); }

    // Starts the loop with a context that wakes waiters at each change of its state.
    bool start()
    {
        // On failure, what was made so far stays in the members for the destructor to release.
        loop = pa_threaded_mainloop_new();
        if (!loop)
            return false;
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Velmora");
        if (!context)
            return false;
        // Set before the loop's thread starts, so no lock is needed yet.
        pa_context_set_state_callback(
            context, [](pa_context *, void *client) { wake(client); }, this);
        return pa_threaded_mainloop_start(loop) >= 0;
    }

    // With the loop locked: connects, and waits until the server has taken the client or
    // refused it; false unless taken (unanswered set when the server did not answer in
    // time). The connection takes two of the server's answers (to the authentication, to
    // the client's name): each is waited for until the deadline nextDeadline() gives when
    // the wait for it begins, and told to heard, if given.
    bool connectLocked(const char *server, pa_context_flags_t flags, const std::function<timeval()> &nextDeadline,
                       bool *unanswered, const std::function<void()> &heard = {})
    {
        if (pa_context_connect(context, server, flags, nullptr) != 0)
            return false;
        // Ended means ready, failed or terminated; the states in between count as good but not
        // ready.
        const auto ended = [this] {
            const pa_context_state_t state = pa_context_get_state(context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        };
        // The step the last answer took the connection to.
        pa_context_state_t answeredStep = PA_CONTEXT_UNCONNECTED;
        bool answered = true;
        // Normally two rounds. The first wait ends at PA_CONTEXT_SETTING_NAME, which shows that
        // the authentication was answered; answeredStep then holds that state, so the second wait
        // does not end on it again but goes on to ready or failure. A refusal ends the loop with
        // answered still true and without a call to heard.
        while (answered && !ended()) {
            answered = waitLocked(loop, nextDeadline(), [this, &answeredStep, &ended] {
                const pa_context_state_t state = pa_context_get_state(context);
                return ended() || (state == PA_CONTEXT_SETTING_NAME && answeredStep != state);
            });
            const pa_context_state_t state = pa_context_get_state(context);
            if (answered && PA_CONTEXT_IS_GOOD(state)) {
                answeredStep = state;
                if (heard)
                    heard();
            }
        }
        // Tells silence from refusal: after a refusal this is false, though the method returns
        // false too.
        if (unanswered)
            *unanswered = !answered;
        return pa_context_get_state(context) == PA_CONTEXT_READY;
    }
};

} // namespace

// The time-out, the limit and the flags are used by the asking thread and not by the callbacks,
// and no lock guards them, so two threads must not ask through one SoundServer at the same time.
// Once a request has set unanswered or timeUp, the flag stays set for the object's life.
struct SoundServer::Private : LoopClient
{
    int timeoutMs = SoundServer::kDefaultTimeoutMs;
    // A request (or the connection) went unanswered within the time-out.
    bool unanswered = false;
    // Nothing is waited for past it (SoundServer::setAskingLimit); timeUp once it cut a wait.
    std::optional<std::chrono::steady_clock::time_point> limit;
    bool timeUp = false;
    // The last deadline given was the limit's.
    bool limitBinds = false;
    // Told of each answer (SoundServer::setHeard).
    std::function<void()> heard;

    // Runs start (with the loop locked) and waits until the operation it returns has
    // ended or the time is up. Callbacks fill what the caller gave them.
    bool run(const std::function<pa_operation *()> &start) { return runTogether({start}); }

    // The same for several requests sent at once: the server answers them in one wait.
    bool runTogether(std::initializer_list<std::function<pa_operation *()>> starts)
    {
        // A lost or missing connection fails at once and does not count as unanswered.
        if (!context || pa_context_get_state(context) != PA_CONTEXT_READY)
            return false;
        pa_threaded_mainloop_lock(loop);
        std::vector<pa_operation *> operations;
        for (const auto &start : starts) {
            // A null operation means that libpulse did not take the request. The remaining ones
            // are then not sent, and those already sent are cancelled below instead of waited for.
            if (pa_operation *operation = start())
                operations.push_back(operation);
            else
                break;
        }
        bool done = operations.size() == starts.size();
        if (done) {
            done = waitLocked([&operations] {
                for (pa_operation *operation : operations) {
                    // An operation also stops running when the connection breaks and libpulse
                    // cancels it. True from here therefore means that the requests ended, not that
                    // they succeeded; callers look at what the callbacks stored.
                    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
                        return false;
                }
                return true;
            });
            if (!done)
                unanswered = true;
        }
        // Needed before the lock is released: the callbacks hold pointers to structs on the
        // caller's stack, and a late answer would write to them after the caller has returned.
        for (pa_operation *operation : operations) {
            if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
                pa_operation_cancel(operation);
            pa_operation_unref(operation);
        }
        pa_threaded_mainloop_unlock(loop);
        // Called after unlocking, so a slow listener does not hold up the loop's thread.
        if (done && heard)
            heard();
        return done;
    }

    // The deadline of the next answer: the time-out from now, or the limit if sooner.
    timeval nextDeadline()
    {
        int ms = timeoutMs;
        limitBinds = false;
        if (limit) {
            // Rounded up, so that a remainder of 0.4 ms gives a wait of 1 ms and not 0. With a
            // time-out of 2000 ms, a limit 300.2 ms away gives 301 and binds; one that passed 50
            // ms ago gives 0, a deadline of now; one 5 s away leaves the 2000.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*limit - std::chrono::steady_clock::now());
            if (left.count() < ms) {
                ms = int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
                limitBinds = true;
            }
        }
        return deadlineIn(ms);
    }

    // With the loop locked: waits until done() holds or the time-out has passed.
    bool waitLocked(const std::function<bool()> &done)
    {
        // The qualified name is needed because this member hides the free function. nextDeadline()
        // also sets limitBinds, which then tells whether the limit or the time-out cut this wait.
        const bool held = platform::pulseaudio::waitLocked(loop, nextDeadline(), done);
        if (!held && limitBinds)
            timeUp = true;
        return held;
    }
};

namespace {

// Copies the texts, since libpulse's info structs are valid only during the callback. A missing
// description falls back to the name; a missing uid property leaves uid as it was built.
Endpoint endpointOf(uint32_t index, const char *name, const char *description, pa_proplist *properties,
                    bool isMonitor)
{
    Endpoint endpoint;
    endpoint.index = index;
    endpoint.name = QString::fromUtf8(name);
    endpoint.description = QString::fromUtf8(description ? description : name);
    if (const char *uid = pa_proplist_gets(properties, kUidProperty))
        endpoint.uid = QString::fromUtf8(uid);
    endpoint.isMonitor = isMonitor;
    return endpoint;
}

// Where callbacks put their results, here and in the structs below. They live on the stack of the
// asking method, and d is there so that the callback can signal the loop.
struct Collect
{
    SoundServer::Private *d;
    QList<Endpoint> endpoints;
};

struct VolumeQuery
{
    SoundServer::Private *d;
    bool found = false;
    pa_cvolume volume{};
    bool mute = false;
};

struct Success
{
    SoundServer::Private *d;
    bool success = false;
};

// Shared by the requests that the server answers with a plain yes or no.
void successCallback(pa_context *, int success, void *data)
{
    auto *s = static_cast<Success *>(data);
    s->success = success != 0;
    // The waiter resumes once the loop's thread lets go of the lock, and then finds the operation
    // ended.
    s->d->signal();
}

} // namespace

SoundServer::SoundServer()
    : d(std::make_unique<Private>())
{
}

SoundServer::~SoundServer() = default;

bool SoundServer::connect(int timeoutMs)
{
    // Once a context has been made, a further call reports its present state: it neither
    // reconnects after a failure nor takes over the new time-out.
    if (d->context)
        return isConnected();
    d->timeoutMs = timeoutMs;
    if (!d->start())
        return false;
    pa_threaded_mainloop_lock(d->loop);
    // Each answer in its own time, as each request's after it.
    const bool ready = d->connectLocked(
        nullptr, PA_CONTEXT_NOAUTOSPAWN, [this] { return d->nextDeadline(); }, &d->unanswered, d->heard);
    // A refusal leaves unanswered false, so it is not taken for a lack of time even if the limit
    // was the nearer deadline.
    if (d->unanswered && d->limitBinds)
        d->timeUp = true;
    pa_threaded_mainloop_unlock(d->loop);
    return ready;
}

// Has to be set before connect() to be told of the connection's answers too. Those calls come with
// the loop locked, the ones after requests without.
void SoundServer::setHeard(std::function<void()> heard)
{
    d->heard = std::move(heard);
}

// Takes the lock because the loop's thread changes the state.
bool SoundServer::isConnected() const
{
    if (!d->context)
        return false;
    pa_threaded_mainloop_lock(d->loop);
    const bool ready = pa_context_get_state(d->context) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(d->loop);
    return ready;
}

bool SoundServer::wentUnanswered() const
{
    return d->unanswered;
}

// An absolute point in time, shared by the waits that begin after this call, however many requests
// they belong to.
void SoundServer::setAskingLimit(std::chrono::steady_clock::time_point limit)
{
    d->limit = limit;
}

bool SoundServer::ranOutOfTime() const
{
    return d->timeUp;
}

QString SoundServer::serverAddress() const
{
    if (!isConnected())
        return QString();
    pa_threaded_mainloop_lock(d->loop);
    const QString address = QString::fromUtf8(pa_context_get_server(d->context));
    pa_threaded_mainloop_unlock(d->loop);
    return address;
}

namespace {

// Only sends the request, so collect must stay alive until the operation has ended. The callback
// runs once for each sink, then a last time with eol set and no info, which is when the waiter is
// woken.
pa_operation *askSinks(pa_context *context, Collect &collect)
{
    return pa_context_get_sink_info_list(
        context,
        [](pa_context *, const pa_sink_info *info, int eol, void *data) {
            auto *c = static_cast<Collect *>(data);
            if (eol)
                c->d->signal();
            else {
                c->endpoints.append(endpointOf(info->index, info->name, info->description, info->proplist, false));
                c->endpoints.last().monitor = info->monitor_source;
            }
        },
        &collect);
}

} // namespace

// A failed request is not reported here: it looks like a server without sinks. wentUnanswered()
// tells a time-out apart.
QList<Endpoint> SoundServer::sinks()
{
    Collect collect{d.get(), {}};
    d->run([&] { return askSinks(d->context, collect); });
    return collect.endpoints;
}

QList<Endpoint> SoundServer::sources()
{
    Collect collect{d.get(), {}};
    d->run([&] {
        // A source that names the sink it listens to is that sink's monitor; other sources carry
        // PA_INVALID_INDEX there.
        return pa_context_get_source_info_list(
            d->context,
            [](pa_context *, const pa_source_info *info, int eol, void *data) {
                auto *c = static_cast<Collect *>(data);
                if (eol)
                    c->d->signal();
                else
                    c->endpoints.append(endpointOf(info->index, info->name, info->description, info->proplist,
                                                   info->monitor_of_sink != PA_INVALID_INDEX));
            },
            &collect);
    });
    return collect.endpoints;
}

QList<Recording> SoundServer::recordings()
{
    struct Recordings
    {
        Private *d;
        QList<Recording> list;
    } recordings{d.get(), {}};
    d->run([&] {
        return pa_context_get_source_output_info_list(
            d->context,
            [](pa_context *, const pa_source_output_info *info, int eol, void *data) {
                auto *r = static_cast<Recordings *>(data);
                // info is null in the closing call, so it must not be touched before this check.
                if (eol) {
                    r->d->signal();
                    return;
                }
                // A property the client did not set comes back as null and becomes an empty
                // string.
                const auto property = [info](const char *name) {
                    return QString::fromUtf8(pa_proplist_gets(info->proplist, name));
                };
                // PulseAudio resamples a peak-detecting stream by taking the peaks; PipeWire's
                // service marks it with a property.
                const bool peaks = (info->resample_method && std::strcmp(info->resample_method, "peaks") == 0)
                                   || property("resample.peaks") == QLatin1String("true");
                r->list.append({info->source, property(PA_PROP_APPLICATION_PROCESS_BINARY),
                                property(PA_PROP_APPLICATION_PROCESS_USER), peaks});
            },
            &recordings);
    });
    return recordings.list;
}

namespace {

struct Defaults
{
    SoundServer::Private *d;
    QString sink;
    QString source;
};

} // namespace

namespace {

pa_operation *askDefaults(pa_context *context, Defaults &defaults)
{
    return pa_context_get_server_info(
        context,
        [](pa_context *, const pa_server_info *info, void *data) {
            auto *s = static_cast<Defaults *>(data);
            // info is null when the request failed; the names then stay empty, but the waiter is
            // still woken.
            if (info) {
                s->sink = QString::fromUtf8(info->default_sink_name);
                s->source = QString::fromUtf8(info->default_source_name);
            }
            s->d->signal();
        },
        &defaults);
}

Defaults serverDefaults(SoundServer::Private *d)
{
    Defaults defaults{d, {}, {}};
    d->run([&] { return askDefaults(d->context, defaults); });
    return defaults;
}

} // namespace

// Both requests go out before the wait, so they cost one round trip and share one deadline. Unlike
// sinks(), this gives an empty result unless both have ended.
SoundServer::Outputs SoundServer::outputs()
{
    Defaults defaults{d.get(), {}, {}};
    Collect collect{d.get(), {}};
    if (!d->runTogether({[&] { return askDefaults(d->context, defaults); },
                         [&] { return askSinks(d->context, collect); }}))
        return {};
    return {defaults.sink, collect.endpoints};
}

QString SoundServer::defaultSink()
{
    return serverDefaults(d.get()).sink;
}

QString SoundServer::defaultSource()
{
    return serverDefaults(d.get()).source;
}

bool SoundServer::setDefaultSink(const QString &name)
{
    Success success{d.get()};
    const QByteArray utf8 = name.toUtf8();
    // run() says that the request ended and success.success that the server agreed; both are
    // needed.
    return d->run([&] { return pa_context_set_default_sink(d->context, utf8.constData(), successCallback, &success); })
        && success.success;
}

namespace {

void sinkVolumeCallback(pa_context *, const pa_sink_info *info, int eol, void *data)
{
    auto *q = static_cast<VolumeQuery *>(data);
    // For an unknown name the callback comes once with a negative eol and no info, so found stays
    // false.
    if (eol) {
        q->d->signal();
        return;
    }
    q->found = true;
    q->volume = info->volume;
    q->mute = info->mute != 0;
}

// Twin of sinkVolumeCallback(), needed because libpulse passes a different info type for sources.
void sourceVolumeCallback(pa_context *, const pa_source_info *info, int eol, void *data)
{
    auto *q = static_cast<VolumeQuery *>(data);
    if (eol) {
        q->d->signal();
        return;
    }
    q->found = true;
    q->volume = info->volume;
    q->mute = info->mute != 0;
}

} // namespace

namespace {

// Lets sinks and sources share the code below, which picks the matching libpulse call.
enum class Kind { Sink, Source };

// The volume and mute of a sink or source; found false when there is none by the name.
VolumeQuery queryEndpoint(SoundServer::Private *d, Kind kind, const QByteArray &name)
{
    VolumeQuery query{d};
    d->run([&] {
        return kind == Kind::Sink
                   ? pa_context_get_sink_info_by_name(d->context, name.constData(), sinkVolumeCallback, &query)
                   : pa_context_get_source_info_by_name(d->context, name.constData(), sourceVolumeCallback, &query);
    });
    return query;
}

bool setMute(SoundServer::Private *d, Kind kind, const QByteArray &name, bool mute)
{
    Success success{d};
    return d->run([&] {
        return kind == Kind::Sink
                   ? pa_context_set_sink_mute_by_name(d->context, name.constData(), mute, successCallback, &success)
                   : pa_context_set_source_mute_by_name(d->context, name.constData(), mute, successCallback, &success);
    }) && success.success;
}

// False stands both for "not muted" and for "not found or not answered"; ok tells them apart.
bool muted(SoundServer::Private *d, Kind kind, const QByteArray &name, bool *ok)
{
    const VolumeQuery query = queryEndpoint(d, kind, name);
    if (ok)
        *ok = query.found;
    return query.found && query.mute;
}

} // namespace

bool SoundServer::setSinkVolume(const QString &name, float volume)
{
    const QByteArray utf8 = name.toUtf8();
    // Asked first for the number of channels, which the new volume has to match. The method thus
    // makes two requests, each with its own deadline.
    const VolumeQuery query = queryEndpoint(d.get(), Kind::Sink, utf8);
    if (!query.found)
        return false;
    pa_cvolume wanted;
    // Gives every channel the same volume, which levels out a balance set before. PA_VOLUME_NORM
    // is 65536, so 0.5 becomes 32768 and 1.5 becomes 98304, louder than the norm. The volume must
    // not be negative, as pa_volume_t is unsigned.
    pa_cvolume_set(&wanted, query.volume.channels, pa_volume_t(volume * PA_VOLUME_NORM));
    Success success{d.get()};
    return d->run([&] {
        return pa_context_set_sink_volume_by_name(d->context, utf8.constData(), &wanted, successCallback, &success);
    }) && success.success;
}

float SoundServer::sinkVolume(const QString &name, bool *ok)
{
    const VolumeQuery query = queryEndpoint(d.get(), Kind::Sink, name.toUtf8());
    if (ok)
        *ok = query.found;
    // The channels' mean: 32768 and 65536 average to 49152, which gives 0.75. A missing sink gives
    // 0 like a silent one, so ok has to be checked.
    return query.found ? float(pa_cvolume_avg(&query.volume)) / float(PA_VOLUME_NORM) : 0.0f;
}

bool SoundServer::setSinkMute(const QString &name, bool mute)
{
    return setMute(d.get(), Kind::Sink, name.toUtf8(), mute);
}

bool SoundServer::sinkMute(const QString &name, bool *ok)
{
    return muted(d.get(), Kind::Sink, name.toUtf8(), ok);
}

bool SoundServer::setSourceMute(const QString &name, bool mute)
{
    return setMute(d.get(), Kind::Source, name.toUtf8(), mute);
}

bool SoundServer::sourceMute(const QString &name, bool *ok)
{
    return muted(d.get(), Kind::Source, name.toUtf8(), ok);
}

namespace {

struct ModuleIndex
{
    SoundServer::Private *d;
    uint32_t index = PA_INVALID_INDEX;
};

} // namespace

int SoundServer::loadModule(const QString &name, const QString &arguments)
{
    ModuleIndex result{d.get()};
    const QByteArray moduleName = name.toUtf8();
    const QByteArray moduleArguments = arguments.toUtf8();
    d->run([&] {
        return pa_context_load_module(
            d->context, moduleName.constData(), moduleArguments.constData(),
            [](pa_context *, uint32_t index, void *data) {
                auto *m = static_cast<ModuleIndex *>(data);
                m->index = index;
                m->d->signal();
            },
            &result);
    });
    // The index stays invalid when the server refuses or does not answer. After a time-out the
    // request is cancelled on this side alone, so -1 does not prove that the module was not
    // loaded.
    return result.index == PA_INVALID_INDEX ? -1 : int(result.index);
}

bool SoundServer::unloadModule(uint32_t index)
{
    Success success{d.get()};
    return d->run([&] { return pa_context_unload_module(d->context, index, successCallback, &success); })
        && success.success;
}

// Streams

struct PcmStream::Private : LoopClient
{
    pa_stream *stream = nullptr;
    // Under the loop's lock.
    bool interrupted = false;
    // The fragment a read has taken from the server and not wholly handed on.
    const char *peeked = nullptr;
    // Bytes from peeked on that are still to be handed on; 0 exactly when peeked is null.
    size_t peekedBytes = 0;

    // Runs before LoopClient's destructor, so the context and the loop still exist when the stream
    // is released. The loop's thread is still running too, hence the lock.
    ~Private()
    {
        if (!stream)
            return;
        pa_threaded_mainloop_lock(loop);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        pa_threaded_mainloop_unlock(loop);
    }

    // With the loop locked: whether the stream can still carry sound.
    bool usable() const
    {
        return !interrupted && pa_context_get_state(context) == PA_CONTEXT_READY
               && pa_stream_get_state(stream) == PA_STREAM_READY;
    }
};

PcmStream::PcmStream() = default;

PcmStream::~PcmStream()
{
    close();
}

bool PcmStream::open(const QString &server, Direction direction, const QString &device, uint32_t sampleRate,
                     uint8_t channels, uint32_t fragmentBytes, const QString &streamName, int timeoutMs)
{
    // The old stream goes first, so a failed open() leaves the object closed. The new one is built
    // apart from d and moved there once it is ready; on failure, opening's destructor releases
    // whatever was made.
    close();
    auto opening = std::make_unique<Private>();
    Private *p = opening.get();
    if (!p->start())
        return false;

    pa_sample_spec sampleFormat;
    sampleFormat.format = PA_SAMPLE_S16LE;
    sampleFormat.rate = sampleRate;
    sampleFormat.channels = channels;
    // uint32_t(-1) leaves a value to the server. Playback aims at four fragments in the buffer:
    // with 1920 bytes, 20 ms of mono sound at 48000 Hz, that is 7680 bytes or 80 ms. Recording
    // asks for pieces of one fragment.
    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    attributes.prebuf = uint32_t(-1);
    attributes.minreq = uint32_t(-1);
    attributes.tlength = direction == Direction::Playback ? fragmentBytes * 4 : uint32_t(-1);
    attributes.fragsize = direction == Direction::Record ? fragmentBytes : uint32_t(-1);
    const QByteArray serverName = server.toUtf8();
    const QByteArray deviceName = device.toUtf8();
    const QByteArray name = streamName.toUtf8();

    // One deadline for the connection and the stream.
    const timeval deadline = deadlineIn(timeoutMs);
    // An empty server name means the default server, which libpulse may start with these flags,
    // unlike in SoundServer::connect().
    pa_threaded_mainloop_lock(p->loop);
    // An explicit server never autospawns one.
    bool ready = p->connectLocked(serverName.isEmpty() ? nullptr : serverName.constData(), PA_CONTEXT_NOFLAGS,
                                  [&deadline] { return deadline; }, nullptr);
    if (ready) {
        p->stream = pa_stream_new(p->context, name.constData(), &sampleFormat, nullptr);
        ready = p->stream != nullptr;
    }
    if (ready) {
        // Set before the stream connects, so that no change is missed. The callbacks merely wake
        // the blocked thread, which does the work itself. The casts give wake() the pointer type
        // it casts back to.
        pa_stream_set_state_callback(
            p->stream, [](pa_stream *, void *client) { LoopClient::wake(client); }, static_cast<LoopClient *>(p));
        pa_stream_set_read_callback(
            p->stream, [](pa_stream *, size_t, void *client) { LoopClient::wake(client); },
            static_cast<LoopClient *>(p));
        pa_stream_set_write_callback(
            p->stream, [](pa_stream *, size_t, void *client) { LoopClient::wake(client); },
            static_cast<LoopClient *>(p));
        const auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        // Holds the source's name when recording. An empty name lets the server pick its default
        // device.
        const char *sink = deviceName.isEmpty() ? nullptr : deviceName.constData();
        const int connected =
            direction == Direction::Playback
                ? pa_stream_connect_playback(p->stream, sink, &attributes, flags, nullptr, nullptr)
                : pa_stream_connect_record(p->stream, sink, &attributes, flags);
        // Gets what the connection left of the time: with a time-out of 2000 ms and 1500 spent
        // connecting, 500 remain.
        ready = connected == 0
                && waitLocked(p->loop, deadline,
                              [p] {
                                  const pa_stream_state_t state = pa_stream_get_state(p->stream);
                                  return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
                              })
                && pa_stream_get_state(p->stream) == PA_STREAM_READY;
    }
    // Must come before the return: on failure opening's destructor takes the lock itself and then
    // stops the loop, which is not allowed with the lock held.
    pa_threaded_mainloop_unlock(p->loop);
    if (ready)
        d = std::move(opening);
    return ready;
}

// Tells that open() succeeded and close() has not been called since. A stream whose server has
// gone still counts as open; read() and write() then return false.
bool PcmStream::isOpen() const
{
    return d != nullptr;
}

// Blocks until all the bytes are there. Fragments and requests need not match: with fragments of
// 1000 bytes and reads of 640, the first read leaves 360 in peeked, and the second takes those,
// drops the fragment and gets 280 from the next. On false, the first part of data may already have
// been filled.
bool PcmStream::read(void *data, size_t bytes)
{
    if (!d)
        return false;
    auto *out = static_cast<char *>(data);
    pa_threaded_mainloop_lock(d->loop);
    while (bytes > 0) {
        // Checked again after each wake, which is how an interrupt or a lost connection ends the
        // wait.
        if (!d->usable())
            break;
        if (!d->peeked) {
            const void *fragment = nullptr;
            size_t length = 0;
            if (pa_stream_peek(d->stream, &fragment, &length) < 0)
                break;
            // Length 0 means that nothing has arrived yet, so there is nothing to drop, just the
            // next signal to wait for.
            if (length == 0) {
                pa_threaded_mainloop_wait(d->loop);
                continue;
            }
            // Even a hole has to be dropped, or the next peek would return it again.
            if (!fragment) {
                // A hole in the stream: nothing to hand on.
                pa_stream_drop(d->stream);
                continue;
            }
            d->peeked = static_cast<const char *>(fragment);
            d->peekedBytes = length;
        }
        const size_t taken = std::min(bytes, d->peekedBytes);
        std::memcpy(out, d->peeked, taken);
        out += taken;
        bytes -= taken;
        d->peeked += taken;
        d->peekedBytes -= taken;
        // Dropped only when used up, because peeked points into libpulse's own memory until then.
        if (d->peekedBytes == 0) {
            d->peeked = nullptr;
            pa_stream_drop(d->stream);
        }
    }
    pa_threaded_mainloop_unlock(d->loop);
    return bytes == 0;
}

// Returns once libpulse has taken all the bytes, not when they have been played. With room for
// 3000 of 7680 bytes it hands over 3000 and waits for room for the other 4680. The size must be in
// whole frames, which for 16-bit stereo are 4 bytes.
bool PcmStream::write(const void *data, size_t bytes)
{
    if (!d)
        return false;
    const auto *in = static_cast<const char *>(data);
    pa_threaded_mainloop_lock(d->loop);
    while (bytes > 0) {
        if (!d->usable())
            break;
        const size_t room = pa_stream_writable_size(d->stream);
        // libpulse's mark for a failure, to be caught before it is taken for a huge amount of
        // room.
        if (room == size_t(-1))
            break;
        if (room == 0) {
            pa_threaded_mainloop_wait(d->loop);
            continue;
        }
        const size_t given = std::min(bytes, room);
        // Without a free callback libpulse copies the bytes, so the caller may reuse its buffer
        // after the return.
        if (pa_stream_write(d->stream, in, given, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            break;
        in += given;
        bytes -= given;
    }
    pa_threaded_mainloop_unlock(d->loop);
    return bytes == 0;
}

// Meant for another thread than the one blocked in read() or write(). The flag is not taken back:
// the stream stays unusable until open() makes a new one. The lock guards the flag but not d, so
// close() and open() must not run while another thread is inside one of these methods.
void PcmStream::interrupt()
{
    if (!d)
        return;
    pa_threaded_mainloop_lock(d->loop);
    d->interrupted = true;
    d->signal();
    pa_threaded_mainloop_unlock(d->loop);
}

void PcmStream::close()
{
    // Releases the stream, then the context and the loop. Sound still waiting in the playback
    // buffer is cut off, as nothing drains it. Closing twice does no harm.
    d.reset();
}

} // namespace platform::pulseaudio
