/*
 * Builds the display context from the size of the primary screen, read at the moment of the call.
 */
#include "client/analytics/DisplayInfoUtils.h"

#include "client/analytics/UtilsDefs.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace corvane::kuanalytics {

DisplayInfoUtils::DisplayInfoUtils(QObject *parent)
    : QObject(parent)
{
}

contexts::common::display_info::v1_0_0::DisplayInfo DisplayInfoUtils::generateDisplayInfoCtx()
{
    // The cast gives null when there is no application object or only a non-GUI one, such as in a
    // console test, so primaryScreen() is not asked then.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    if (!screen)
        return contexts::common::display_info::v1_0_0::DisplayInfo(UtilsDefs::UNKNOWN.toUtf8().toStdString());
    // QScreen reports device-independent pixels: a 3840x2160 panel at scale factor 2 gives
    // "1920x1080".
    const QSize size = screen->size();
    return contexts::common::display_info::v1_0_0::DisplayInfo(std::to_string(size.width()) + "x"
                                                                + std::to_string(size.height()));
}

} // namespace corvane::kuanalytics
