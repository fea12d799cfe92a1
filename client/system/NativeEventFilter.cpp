/*
 * Makes no filter: the factory returns null, which callers must check.
 */
#include "client/system/NativeEventFilter.h"

namespace corvane {

NativeEventFilter *NativeEventFilterFactory::Create()
{
    return nullptr;
}

} // namespace corvane
