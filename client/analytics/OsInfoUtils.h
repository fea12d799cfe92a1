#pragma once

#include "analytics/contexts/common/OsInfo.h"

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The operating-system context: "linux", the kernel and distribution versions,
// "desktop", the theme and the system time zone. Never fails: what cannot be had is
// "unknown".
class OsInfoUtils : public QObject
{
    Q_OBJECT

public:
    explicit OsInfoUtils(QObject *parent = nullptr);

    contexts::common::os_info::v1_0_0::OsInfo generateOsInfoCtx();
    // "dark" when the application palette's window colour has a lightness below 128,
    // else "light" (also without a GUI application).
    QString getOsTheme();
};

} // namespace corvane::kuanalytics
