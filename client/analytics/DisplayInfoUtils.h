#pragma once

#include "analytics/contexts/common/DisplayInfo.h"

#include <QObject>

namespace corvane::kuanalytics {

// The display context: the primary screen's size as "WxH" ("1920x1080"), "unknown"
// without a screen.
class DisplayInfoUtils : public QObject
{
    Q_OBJECT

public:
    explicit DisplayInfoUtils(QObject *parent = nullptr);

    contexts::common::display_info::v1_0_0::DisplayInfo generateDisplayInfoCtx();
};

} // namespace corvane::kuanalytics
