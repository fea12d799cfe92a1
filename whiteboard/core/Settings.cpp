/*
 * Wraps QSettings so that writes through this class announce their key, also when the value stays
 * the same.
 */
#include "whiteboard/core/Settings.h"

namespace {

const QString kInitialisedKey = QStringLiteral("testproperty");

} // namespace

Settings::Settings(QObject *parent)
    : QSettings(parent)
{
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    // The base is named because a plain call would recurse. QSettings::setValue is not virtual, so
    // a write through a QSettings pointer sends no signal.
    QSettings::setValue(key, value);
    Q_EMIT settingChanged(key);
}

void Settings::setValueIfNotSet(const QString &key, const QVariant &value)
{
    if (!contains(key))
        setValue(key, value);
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    return QSettings::value(key, defaultValue);
}

bool Settings::boolValue(const QString &key, bool defaultValue) const
{
    return QSettings::value(key, QVariant(defaultValue)).toBool();
}

void Settings::initToDefaults()
{
    setValueIfNotSet(kInitialisedKey, true);
}

bool Settings::isEmpty(const QString &key) const
{
    return value(key, QString()) == QVariant(QString());
}
