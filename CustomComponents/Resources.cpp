#include "CustomComponents/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace; calling it also keeps the static
// library's resource objects in the program.
static void initCustomComponentsResources()
{
    Q_INIT_RESOURCE(CustomComponents);
    Q_INIT_RESOURCE(fonts);
}

namespace corvane::customcomponents {

void initResources()
{
    static const bool done = (initCustomComponentsResources(), true);
    Q_UNUSED(done)
}

} // namespace corvane::customcomponents
