#pragma once

namespace radov {

class WorkerExecutor;

// The one way to make and delete worker executors.
class WorkerExecutorFactory
{
public:
    static WorkerExecutorFactory *instance();

    WorkerExecutor *createWorkerExecutor(bool joinable);
    // A joinable executor is stopped and destroyed once its queued tasks have run; a
    // self-deleting one is only stopped (also from one of its own tasks) and frees itself.
    void deleteWorkerExecutor(WorkerExecutor *executor);

private:
    WorkerExecutorFactory() = default;
};

} // namespace radov
