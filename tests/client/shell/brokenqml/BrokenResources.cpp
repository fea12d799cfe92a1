#include "qml/QmlResources.h"

// The program with a root document that does not load in place of the real ones: the
// document is compiled into the executable, which registers it by itself.
namespace corvane::qml {

void initResources()
{
}

} // namespace corvane::qml
