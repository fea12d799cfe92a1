#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace radov {

// One audio endpoint: a microphone, a speaker or the loopback recording device. Two
// devices with the same name are the same device (the guid takes no part); an empty
// name stands for no device. For the system output operations the name carries a
// device UID instead.
class AudioDevice : public QObject
{
    Q_OBJECT

public:
    AudioDevice(QObject *parent = nullptr);
    AudioDevice(const QString &name, const QString &guid, QObject *parent = nullptr);
    // Copies name and guid, never the parent.
    AudioDevice(const AudioDevice &other, QObject *parent = nullptr);
    AudioDevice &operator=(const AudioDevice &other);

    QString name() const;
    void setName(const QString &name);
    QString guid() const;
    void setGuid(const QString &guid);

    bool operator==(const AudioDevice &other) const;
    bool operator!=(const AudioDevice &other) const;

private:
    QString m_name;
    QString m_guid;
};

} // namespace radov

Q_DECLARE_METATYPE(radov::AudioDevice)
