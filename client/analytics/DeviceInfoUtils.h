#pragma once

#include "analytics/contexts/common/DeviceInfo.h"

#include <QObject>
#include <QString>

#include <string>

namespace corvane::kuanalytics {

// The device context: the machine's maker and model as its firmware names them (DMI),
// "unknown" for what it does not name.
class DeviceInfoUtils : public QObject
{
    Q_OBJECT

public:
    explicit DeviceInfoUtils(QObject *parent = nullptr);

    contexts::common::device_info::v1_0_0::DeviceInfo generateDeviceInfoCtx();
};

// The first line of a DMI attribute file, trimmed; "unknown" when the file is missing,
// unreadable or blank.
QString readDmiText(const QString &path);
// The machine's maker ("/sys/class/dmi/id/sys_vendor") and model ("product_name").
std::string getDeviceVendor();
std::string getDeviceModel();

} // namespace corvane::kuanalytics
