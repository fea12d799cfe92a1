#pragma once

// For the WebRTC wrapper's own sources: runs work on a WebRTC library thread and waits
// for it, at most for a limit.

#include <QDebug>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>

#include "rtc_base/thread.h"

namespace radov {

// The limit every wait on a library thread uses.
constexpr int kAsyncTimeoutMs = 5000;

// Whether a library call is known to be held (a connection's close left behind): its
// threads may then never run a task, and waits for them are not made (the task is still
// posted). Defined with the closer that finds out.
bool libraryHeld();

namespace detail {

// The wait a task was posted by, as a late task's warning names it: the function that
// waited (its name without return type and parameters) and where.
struct Wait
{
    int timeoutMs;
    std::source_location where;

    QString named() const
    {
        QString function = QString::fromUtf8(where.function_name());
        const int parameters = function.indexOf(QLatin1Char('('));
        if (parameters >= 0)
            function.truncate(parameters);
        function = function.mid(function.lastIndexOf(QLatin1Char(' ')) + 1);
        QString file = QString::fromUtf8(where.file_name());
        file = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
        return QStringLiteral("%1 at %2:%3").arg(function, file).arg(where.line());
    }

    // On the task's thread, once the task has finished after its caller stopped waiting.
    void late(const char *outcome) const
    {
        qWarning().noquote() << QStringLiteral("A task came back after the %1 ms wait of %2 ran out: %3")
                                    .arg(timeoutMs)
                                    .arg(named(), QLatin1String(outcome));
    }
};

// Runs the task and delivers its result into the promise. A task that throws delivers
// the default at once, so its caller does not wait out the limit; a task that finishes
// after its caller's wait ran out (the caller took the default) is logged as late.
template<typename Result, typename Task>
void deliver(Task &task, std::promise<Result> &promise, const Result &defaultValue, const Wait &wait)
{
    std::optional<Result> value;
    try {
        value.emplace(task());
    } catch (const std::exception &error) {
        qWarning() << "Raised exception performing peer task (with ResultType):" << error.what();
    } catch (...) {
        qWarning() << "Raised exception performing peer task (with ResultType): unknown exception";
    }
    try {
        promise.set_value(value ? std::move(*value) : defaultValue);
    } catch (const std::future_error &) {
        // The caller settled it with the default when its wait ran out.
        if (value)
            wait.late("its result is dropped");
    }
}

template<typename Task>
void deliver(Task &task, std::promise<void> &promise, const Wait &wait)
{
    bool done = false;
    try {
        task();
        done = true;
    } catch (const std::exception &error) {
        qWarning() << "Raised exception performing peer task:" << error.what();
    } catch (...) {
        qWarning() << "Raised exception performing peer task: unknown exception";
    }
    try {
        promise.set_value();
    } catch (const std::future_error &) {
        if (done)
            wait.late("its caller went on without it");
    }
}

} // namespace detail

// Runs task on thread and returns its result, or defaultValue when thread is null, the
// task throws, or it has not finished within timeoutMs (where, the caller's place, names
// the wait when the task comes back later). A task posted to another thread
// is never cancelled: one that finishes late has done its work, and a value it made is
// released on that thread. Called on thread itself, the task runs at once (waiting
// there would only stall the thread for the whole limit).
template<typename Task, typename Result = std::invoke_result_t<std::decay_t<Task> &>>
Result asyncWithTimeout(rtc::Thread *thread, Task &&task, std::type_identity_t<Result> defaultValue, int timeoutMs,
                        std::source_location where = std::source_location::current())
{
    if (!thread) {
        qWarning() << "asyncWithTimeout with nullptr thread";
        return defaultValue;
    }
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    const detail::Wait wait{timeoutMs, where};
    if (thread->IsCurrent()) {
        detail::deliver(task, *promise, defaultValue, wait);
        return future.get();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(libraryHeld() ? 0 : timeoutMs);
    thread->PostTask([promise, defaultValue, wait, task = std::forward<Task>(task)]() mutable {
        detail::deliver(task, *promise, defaultValue, wait);
    });
    if (future.wait_until(deadline) != std::future_status::ready) {
        try {
            promise->set_value(defaultValue);
            return defaultValue;
        } catch (const std::future_error &) {
            // The task delivered at the very moment the wait ended.
        }
    }
    try {
        return future.get();
    } catch (...) {
        // The thread dropped the task unrun (it was stopping).
        return defaultValue;
    }
}

// The same for a task without result.
template<typename Task>
void asyncWithTimeout(rtc::Thread *thread, Task &&task, int timeoutMs,
                      std::source_location where = std::source_location::current())
{
    if (!thread) {
        qWarning() << "asyncWithTimeout with nullptr thread";
        return;
    }
    auto promise = std::make_shared<std::promise<void>>();
    std::future<void> future = promise->get_future();
    const detail::Wait wait{timeoutMs, where};
    if (thread->IsCurrent()) {
        detail::deliver(task, *promise, wait);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(libraryHeld() ? 0 : timeoutMs);
    thread->PostTask(
        [promise, wait, task = std::forward<Task>(task)]() mutable { detail::deliver(task, *promise, wait); });
    if (future.wait_until(deadline) != std::future_status::ready) {
        try {
            promise->set_value();
        } catch (const std::future_error &) {
        }
    }
}

} // namespace radov
