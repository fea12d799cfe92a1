#pragma once

#include "client/config/Cipher.h"

#include <QMutex>
#include <QObject>
#include <QString>

namespace corvane {

class AppConfigurationManager;

// A PIN that locks the device's settings, kept in the file "mp" of the data folder and
// enciphered under the device serial. "none" in the file means that no PIN is set.
class SettingsLockController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasLock READ hasLock NOTIFY hasLockChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)

public:
    static SettingsLockController *instance();

    // True only when a PIN is set and equals pin (which must be four characters long).
    Q_INVOKABLE bool checkPin(const QString &pin);
    Q_INVOKABLE bool setPin(const QString &newPin, const QString &newPinConfirmation);
    Q_INVOKABLE bool removePin();
    // False only when the file says that no PIN is set; a missing or unreadable file
    // counts as locked.
    Q_INVOKABLE bool hasLock() const;

    bool locked() const;
    void setLocked(const bool &locked);

    // Writes the PIN again, enciphered under the current serial.
    bool regeneratePin();
    QString getLockCode() const;

    // The PIN in the file; the cache is not updated.
    QString readPinFromFile();
    // Writes the file, then updates the cache and the locked flag; false (nothing
    // changed) when the file cannot be written.
    bool writePinInFile(const QString &pin);

Q_SIGNALS:
    void hasLockChanged();
    void lockedChanged();

private:
    SettingsLockController();

    bool m_locked = false;
    Cipher m_cipher;
    QString m_filePath;
    QString m_pin;
    AppConfigurationManager *m_config = nullptr;
    QMutex m_mutex;
};

} // namespace corvane
