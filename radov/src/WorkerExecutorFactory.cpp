/*
 * Makes executors on the heap and passes them to WorkerExecutor::release when they are given up;
 * null is only logged.
 */
#include "radov/src/WorkerExecutorFactory.h"

#include "radov/src/WorkerExecutor.h"

#include <QDebug>

namespace radov {

WorkerExecutorFactory *WorkerExecutorFactory::instance()
{
    // Built once, on first use, even when threads race.
    static WorkerExecutorFactory factory;
    return &factory;
}

WorkerExecutor *WorkerExecutorFactory::createWorkerExecutor(bool joinable)
{
    return new WorkerExecutor(joinable);
}

void WorkerExecutorFactory::deleteWorkerExecutor(WorkerExecutor *executor)
{
    if (!executor) {
        qDebug() << "No worker executor available";
        return;
    }
    WorkerExecutor::release(executor);
}

} // namespace radov
