#pragma once

#include <QIODevice>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace corvane {

// The machine settings store: values of this installation on this machine, kept in
// one enciphered file (Globals::configFile()) under the key Globals::key().
class AppDataInterface
{
public:
    virtual ~AppDataInterface() = default;
    // False when the key is empty or the value did not reach the file.
    virtual bool WriteData(const QString &key, const QVariant &value) = 0;
    virtual QString ReadData(const QString &key, const QVariant &defaultValue) = 0;
    virtual bool isEncryptionEnabled() = 0;
    virtual bool initialize() = 0;
};

class AppDataImplementation : public AppDataInterface
{
public:
    AppDataImplementation();
    ~AppDataImplementation() override;

    bool WriteData(const QString &key, const QVariant &value) override;
    QString ReadData(const QString &key, const QVariant &defaultValue) override;
    bool isEncryptionEnabled() override;

    // The "ku" settings format: an XML document (root "config", one element per key
    // name) enciphered as a whole in the Cipher's text form.
    static bool ReadDataFromFile(QIODevice &device, QSettings::SettingsMap &map);
    static bool WriteDataInFile(QIODevice &device, const QSettings::SettingsMap &map);
    static QString _readFile(QIODevice &device);

protected:
    // Opens the settings file in the given format; false when it cannot be read. A file
    // that exists but cannot be read is kept from every write, so that a store under
    // another key or a damaged one is never replaced.
    bool openSettings(QSettings::Format format);

    bool m_encryption = false;
    QSettings *m_settings = nullptr;
    QSettings::Format m_format = QSettings::IniFormat;
    bool m_unreadable = false;
};

class AppDataLinux : public AppDataImplementation
{
public:
    AppDataLinux();

    bool initialize() override;

private:
    bool createHostname();
    bool createXmppNode();
    bool createXmppResource();
    bool createXmppPasswd();
};

class AppDataFactory
{
public:
    // The caller owns the store.
    static AppDataInterface *CreateAppData();
};

// One element of the store's XML while converting; its QObject parent is its parent
// element, so deleting a node deletes its subtree.
class XmlNode : public QObject
{
    Q_OBJECT

public:
    XmlNode(const QString &name, const QString &value, XmlNode *parent = nullptr);

    QString name() const { return m_name; }
    QString value() const { return m_value; }
    QList<XmlNode *> childNodes() const;
    XmlNode *parentNode() const;
    // The key of the node: the names below the root joined with "/".
    QString fullPath() const;

private:
    QString m_name;
    QString m_value;
};

} // namespace corvane
