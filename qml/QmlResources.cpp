#include "qml/QmlResources.h"

#include "CustomComponents/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace; calling it also keeps the static
// library's resource objects in the program.
static void initQmlResources()
{
    Q_INIT_RESOURCE(qml);
}

namespace corvane::qml {

void initResources()
{
    static const bool done = (initQmlResources(), customcomponents::initResources(), true);
    Q_UNUSED(done)
}

} // namespace corvane::qml
