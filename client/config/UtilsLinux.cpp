/*
 * Builds paths below the resource folder, trimming the folder's trailing slashes before joining.
 */
#include "client/config/UtilsLinux.h"

#include "platform/foundation/Bundle.h"

QString UtilsLinux::getResourcePath(QString name)
{
    QString base = platform::foundation::resourcePath();
    while (base.endsWith(QLatin1Char('/')) && base.size() > 1)
        base.chop(1);
    return base + QLatin1Char('/') + name;
}
