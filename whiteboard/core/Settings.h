#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The application's default settings store (native format, user scope, the names the
// application sets at start-up), telling each key written through it. Used by the
// whiteboard and by the proxy settings.
class Settings : public QSettings
{
    Q_OBJECT

public:
    explicit Settings(QObject *parent = nullptr);

    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    // Writes only a key the store does not hold yet.
    Q_INVOKABLE void setValueIfNotSet(const QString &key, const QVariant &value);
    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE bool boolValue(const QString &key, bool defaultValue = false) const;
    // Marks a store that has been set up once ("testproperty").
    Q_INVOKABLE void initToDefaults();
    // A missing key, or one holding an empty text.
    Q_INVOKABLE bool isEmpty(const QString &key) const;

Q_SIGNALS:
    void settingChanged(const QString &key);
};
