#include "avcore/ColorFormat.h"

namespace avcore {

bool isFormatSupported(ColorFormat format)
{
    return format >= SURFACE && format <= ABGR8888 && format != 8;
}

} // namespace avcore
