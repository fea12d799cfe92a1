/*
 * Builds the device context from two small text files that Linux exposes under sysfs. Both lookups
 * go through readDmiText(), which turns any failure into the unknown text, so callers get a usable
 * string without checking for errors.
 */
#include "client/analytics/DeviceInfoUtils.h"

#include "client/analytics/UtilsDefs.h"

#include <QFile>

namespace corvane::kuanalytics {

namespace {

// The trailing slash is needed, because the attribute names are appended directly.
const QString kDmiFolder = QStringLiteral("/sys/class/dmi/id/");

} // namespace

DeviceInfoUtils::DeviceInfoUtils(QObject *parent)
    : QObject(parent)
{
}

contexts::common::device_info::v1_0_0::DeviceInfo DeviceInfoUtils::generateDeviceInfoCtx()
{
    // The two files are read separately and anew on each call, so a missing vendor does not hide
    // the model.
    return contexts::common::device_info::v1_0_0::DeviceInfo(getDeviceVendor(), getDeviceModel());
}

QString readDmiText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UtilsDefs::UNKNOWN;
    // The attributes are one short line; more than that is not a name.
    const QString text = QString::fromUtf8(file.readLine(256)).trimmed();
    return text.isEmpty() ? UtilsDefs::UNKNOWN : text;
}

std::string getDeviceVendor()
{
    return readDmiText(kDmiFolder + QStringLiteral("sys_vendor")).toUtf8().toStdString();
}

std::string getDeviceModel()
{
    return readDmiText(kDmiFolder + QStringLiteral("product_name")).toUtf8().toStdString();
}

} // namespace corvane::kuanalytics
