/*
 * Answers PIN checks from a plain-text copy in memory, so the file is read only at construction
 * and when readPinFromFile is called directly. setPin, removePin and regeneratePin all end in
 * writePinInFile, which writes the file first and then changes the copy and the locked flag. The
 * mutex covers the file work, and the signals go out after it is released. With an empty serial
 * the file holds plain text, both when read and when written.
 */
#include "client/config/SettingsLockController.h"

#include "client/config/AppConfigurationManager.h"
#include "client/config/Globals.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

namespace corvane {

namespace {

const QString kNoPin = QStringLiteral("none");
constexpr int kPinLength = 4;

} // namespace

SettingsLockController *SettingsLockController::instance()
{
    static SettingsLockController controller;
    return &controller;
}

SettingsLockController::SettingsLockController()
    : QObject(nullptr)
    , m_filePath(Globals::instance()->dataFolder().filePath(QStringLiteral("mp")))
    , m_config(AppConfigurationManager::instance())
{
    m_pin = readPinFromFile();
}

bool SettingsLockController::checkPin(const QString &pin)
{
    if (pin.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "Pin is null or empty. Impossible to check.";
        return false;
    }
    if (pin.size() != kPinLength) {
        qDebug() << Q_FUNC_INFO << "Pin must be 4 digits.";
        return false;
    }
    // "none" is itself four characters long and so passes the length test; without this check it
    // would be accepted as the right PIN whenever no PIN is set.
    if (m_pin == kNoPin) {
        qDebug() << Q_FUNC_INFO << "Pin not set. Impossible to check.";
        return false;
    }
    return m_pin == pin;
}

bool SettingsLockController::setPin(const QString &newPin, const QString &newPinConfirmation)
{
    if (newPin.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "Pin is null or empty. Impossible to check.";
        return false;
    }
    if (newPinConfirmation.isEmpty()) {
        qDebug() << Q_FUNC_INFO << "Pin confirmation is null or empty. Impossible to check.";
        return false;
    }
    if (newPin != newPinConfirmation) {
        qDebug() << Q_FUNC_INFO << "New Pin and pin confirmation are different.";
        return false;
    }
    return writePinInFile(newPin);
}

bool SettingsLockController::removePin()
{
    // The marker is written rather than the file deleted, because a missing file reads as an empty
    // PIN, which hasLock counts as locked.
    return writePinInFile(kNoPin);
}

bool SettingsLockController::hasLock() const
{
    return m_pin != kNoPin;
}

bool SettingsLockController::locked() const
{
    return m_locked;
}

// Changes only the flag in memory. The next successful writePinInFile sets it afresh from the PIN.
void SettingsLockController::setLocked(const bool &locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    Q_EMIT lockedChanged();
}

bool SettingsLockController::regeneratePin()
{
    // The cached PIN stays plain text when the serial changes, which is what makes enciphering it
    // again possible.
    return writePinInFile(m_pin);
}

QString SettingsLockController::getLockCode() const
{
    return m_pin;
}

QString SettingsLockController::readPinFromFile()
{
    QMutexLocker locker(&m_mutex);
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << Q_FUNC_INFO << "Cannot open file" << m_filePath;
        return QString();
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString serial = m_config->serialNumber();
    if (serial.isEmpty())
        return text;
    return m_cipher.decryptWithKey(text, serial).simplified();
}

bool SettingsLockController::writePinInFile(const QString &pin)
{
    bool lockedChange = false;
    {
        QMutexLocker locker(&m_mutex);
        QFile file(m_filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qDebug() << Q_FUNC_INFO << "Cannot open file" << m_filePath;
            return false;
        }
        const QString serial = m_config->serialNumber();
        // Cipher draws a fresh IV for every value, so no two writes of a PIN look alike.
        const QByteArray text = (serial.isEmpty() ? pin : m_cipher.encryptWithKey(pin, serial, false)).toUtf8();
        // write() may only fill QFile's buffer, so a full disk can show up first at flush(). Both
        // must succeed before the cache takes the new PIN.
        if (file.write(text) != text.size() || !file.flush()) {
            qWarning() << Q_FUNC_INFO << "Cannot write file" << m_filePath << file.errorString();
            return false;
        }
        file.close();
        m_pin = pin;
        // With no PIN and the flag false, writing "1234" gives true and both signals go out;
        // replacing it by "5678" while still locked emits only hasLockChanged.
        const bool locked = pin != kNoPin;
        lockedChange = locked != m_locked;
        m_locked = locked;
    }
    // Emitted without the mutex, so that a receiver may read or write the PIN again.
    if (lockedChange)
        Q_EMIT lockedChanged();
    Q_EMIT hasLockChanged();
    return true;
}

} // namespace corvane
