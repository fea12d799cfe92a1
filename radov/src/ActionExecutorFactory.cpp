/*
 * Gives out action executors through one shared instance, made on first use; deletion ignores null
 * and leaves the choice between destroying and stopping to release().
 */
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
    ActionExecutor::release(executor);
}

} // namespace radov
