#pragma once

// For the WebRTC wrapper's own sources: runs work on a WebRTC library thread and waits
// for it, at most for a limit.

#include <QDebug>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "rtc_base/thread.h"

namespace radov {

// The limit every wait on a library thread uses.
constexpr int kAsyncTimeoutMs = 5000;

namespace detail {

// Runs the task and delivers its result into the promise. A task that throws delivers
// the default at once, so its caller does not wait out the limit; a delivery into a
// result the caller already settled (it timed out) is refused and logged.
template<typename Result, typename Task>
void deliver(Task &task, std::promise<Result> &promise, const Result &defaultValue)
{
    try {
        promise.set_value(task());
        return;
    } catch (const std::exception &error) {
        qWarning() << "Raised exception performing peer task (with ResultType):" << error.what();
    } catch (...) {
        qWarning() << "Raised exception performing peer task (with ResultType): unknown exception";
    }
    try {
        promise.set_value(defaultValue);
    } catch (...) {
    }
}

template<typename Task>
void deliver(Task &task, std::promise<void> &promise)
{
    try {
        task();
        promise.set_value();
        return;
    } catch (const std::exception &error) {
        qWarning() << "Raised exception performing peer task:" << error.what();
    } catch (...) {
        qWarning() << "Raised exception performing peer task: unknown exception";
    }
    try {
        promise.set_value();
    } catch (...) {
    }
}

} // namespace detail

// Runs task on thread and returns its result, or defaultValue when thread is null, the
// task throws, or it has not finished within timeoutMs. A task posted to another thread
// is never cancelled: one that finishes late has done its work, and a value it made is
// released on that thread. Called on thread itself, the task runs at once (waiting
// there would only stall the thread for the whole limit).
template<typename Task, typename Result = std::invoke_result_t<std::decay_t<Task> &>>
Result asyncWithTimeout(rtc::Thread *thread, Task &&task, std::type_identity_t<Result> defaultValue, int timeoutMs)
{
    if (!thread) {
        qWarning() << "asyncWithTimeout with nullptr thread";
        return defaultValue;
    }
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    if (thread->IsCurrent()) {
        detail::deliver(task, *promise, defaultValue);
        return future.get();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    thread->PostTask([promise, defaultValue, task = std::forward<Task>(task)]() mutable {
        detail::deliver(task, *promise, defaultValue);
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
void asyncWithTimeout(rtc::Thread *thread, Task &&task, int timeoutMs)
{
    if (!thread) {
        qWarning() << "asyncWithTimeout with nullptr thread";
        return;
    }
    auto promise = std::make_shared<std::promise<void>>();
    std::future<void> future = promise->get_future();
    if (thread->IsCurrent()) {
        detail::deliver(task, *promise);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    thread->PostTask([promise, task = std::forward<Task>(task)]() mutable { detail::deliver(task, *promise); });
    if (future.wait_until(deadline) != std::future_status::ready) {
        try {
            promise->set_value();
        } catch (const std::future_error &) {
        }
    }
}

} // namespace radov
