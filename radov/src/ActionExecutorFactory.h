#pragma once

namespace radov {

class ActionExecutor;

// The one way to make and delete action executors.
class ActionExecutorFactory
{
public:
    static ActionExecutorFactory *instance();

    ActionExecutor *createActionExecutor(bool joinable);
    // A joinable executor is stopped and destroyed after its last pass; a self-deleting
    // one is only stopped and frees itself.
    void deleteActionExecutor(ActionExecutor *executor);

private:
    ActionExecutorFactory() = default;
};

} // namespace radov
