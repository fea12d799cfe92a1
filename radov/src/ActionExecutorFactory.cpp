#include "radov/src/ActionExecutorFactory.h"

#include "radov/src/ActionExecutor.h"

namespace radov {

ActionExecutorFactory *ActionExecutorFactory::instance()
{
    static ActionExecutorFactory factory;
    return &factory;
}

ActionExecutor *ActionExecutorFactory::createActionExecutor(bool joinable)
{
    return new ActionExecutor(joinable);
}

void ActionExecutorFactory::deleteActionExecutor(ActionExecutor *executor)
{
    if (!executor)
        return;
    const bool joinable = executor->joinable();
    executor->stop();
    if (joinable)
        delete executor;
}

} // namespace radov
