#include "client/config/AppData.h"

#include "client/config/Cipher.h"
#include "client/config/ConfigDefaults.h"
#include "client/config/Globals.h"
#include "client/config/HardwareIdentifier.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostInfo>
#include <QStack>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>


namespace corvane {

namespace {

const QString rootName = QStringLiteral("config");

// The most names a key of the store may have, so the deepest element the store writes
// lies this many levels below the root. A deeper document is not one of ours: reading
// it would only cost time and stack.
constexpr int kMaxKeyNames = 32;

QStringList keyNames(const QString &key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Registered once per process: QSettings keeps every registration and allows only a
// few custom formats.
QSettings::Format kuFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("ku"), AppDataImplementation::ReadDataFromFile, AppDataImplementation::WriteDataInFile,
        Qt::CaseSensitive);
    return format;
}

} // namespace

XmlNode::XmlNode(const QString &name, const QString &value, XmlNode *parent)
    : QObject(parent)
    , m_name(name)
    , m_value(value)
{
}

QList<XmlNode *> XmlNode::childNodes() const
{
    QList<XmlNode *> nodes;
    for (QObject *child : children()) {
        if (auto *node = qobject_cast<XmlNode *>(child))
            nodes.append(node);
    }
    return nodes;
}

XmlNode *XmlNode::parentNode() const
{
    return qobject_cast<XmlNode *>(parent());
}

QString XmlNode::fullPath() const
{
    QString path = m_name;
    for (XmlNode *ancestor = parentNode(); ancestor; ancestor = ancestor->parentNode())
        path.prepend(ancestor->name() + QLatin1Char('/'));
    return path.mid(rootName.size() + 1);
}

AppDataImplementation::AppDataImplementation() = default;

AppDataImplementation::~AppDataImplementation()
{
    delete m_settings;
}

bool AppDataImplementation::WriteData(const QString &key, const QVariant &value)
{
    if (key.isEmpty() || !m_settings)
        return false;
    if (keyNames(key).size() > kMaxKeyNames) {
        qWarning() << Q_FUNC_INFO << "[App configuration] Key of more than" << kMaxKeyNames << "names not stored:" << key;
        return false;
    }
    if (m_unreadable) {
        qCritical() << Q_FUNC_INFO << "[App configuration] The settings file could not be read, so it is not written:"
                    << m_settings->fileName();
        return false;
    }
    // QSettings keeps the first error it met; a fresh object tells whether this write
    // reaches the file.
    if (m_settings->status() != QSettings::NoError) {
        openSettings(m_format);
        if (m_unreadable)
            return false;
    }
    m_settings->setValue(key, value);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCritical() << Q_FUNC_INFO << "[App configuration] Cannot write the settings file:" << m_settings->fileName();
        return false;
    }
    return true;
}

QString AppDataImplementation::ReadData(const QString &key, const QVariant &defaultValue)
{
    if (key.isEmpty())
        return QString();
    if (!m_settings)
        return defaultValue.toString();
    return m_settings->value(key, defaultValue).toString();
}

bool AppDataImplementation::isEncryptionEnabled()
{
    return m_encryption;
}

bool AppDataImplementation::openSettings(QSettings::Format format)
{
    const QString path = Globals::instance()->configFile();
    delete m_settings;
    m_format = format;
    m_settings = new QSettings(path, format);

    // QSettings reports a file it could not read only to the first object on it in a
    // process (it caches files), so the file itself is read here once more.
    bool readable = true;
    QFile file(path);
    if (!m_encryption) {
        readable = m_settings->status() == QSettings::NoError;
    } else if (file.exists() && file.size() > 0) {
        QSettings::SettingsMap probe;
        readable = file.open(QIODevice::ReadOnly) && ReadDataFromFile(file, probe);
    }
    m_unreadable = !readable && QFileInfo::exists(path);
    if (m_unreadable)
        qCritical() << "[App configuration] The settings file cannot be read (another key or damage);"
                    << "it is left as it is and nothing is written to it:" << path;
    return readable && m_settings->status() == QSettings::NoError;
}

QString AppDataImplementation::_readFile(QIODevice &device)
{
    // Read the device as QSettings opened it: a store that may not be written is
    // still read.
    if ((!device.isOpen() && !device.open(QIODevice::ReadOnly)) || !device.isReadable()) {
        qCritical() << "[App configuration] Failed reading device" << device.errorString();
        return QString();
    }
    return QString::fromUtf8(device.readAll());
}

bool AppDataImplementation::ReadDataFromFile(QIODevice &device, QSettings::SettingsMap &map)
{
    const QString text = _readFile(device);
    if (text.isEmpty()) {
        qCritical() << "[App configuration] Cannot read App configuration settings file";
        return false;
    }
    Cipher cipher;
    const QString xml = cipher.decryptWithKey(text, Globals::instance()->key());

    // The names from the root down to the current element; a key is the names below the
    // root.
    QStringList path;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (path.isEmpty() && reader.name() != rootName)
                return false;
            if (path.size() > kMaxKeyNames) {
                qCritical() << "[App configuration] The settings file nests deeper than a store is written";
                map.clear();
                return false;
            }
            path.append(reader.name().toString());
            break;
        case QXmlStreamReader::Characters:
            if (!path.isEmpty() && !reader.isWhitespace())
                map.insert(path.mid(1).join(QLatin1Char('/')), reader.text().toString());
            break;
        case QXmlStreamReader::EndElement:
            path.removeLast();
            if (path.isEmpty())
                return true;
            break;
        default:
            break;
        }
    }
    map.clear();
    return false;
}

bool AppDataImplementation::WriteDataInFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    XmlNode root(rootName, QString());
    // The first child of each node by case-folded name: a parent name is matched
    // ignoring case, and a lookup must not cost a walk of the siblings.
    QHash<const XmlNode *, QHash<QString, XmlNode *>> parents;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QStringList names = keyNames(it.key());
        if (names.isEmpty())
            continue;
        XmlNode *node = &root;
        for (int i = 0; i < names.size() - 1; ++i) {
            XmlNode *&next = parents[node][names.at(i).toCaseFolded()];
            if (!next)
                next = new XmlNode(names.at(i), QString(), node);
            node = next;
        }
        auto *leaf = new XmlNode(names.last(), it.value().toString(), node);
        // A longer key that begins with this one goes below this element.
        XmlNode *&first = parents[node][names.last().toCaseFolded()];
        if (!first)
            first = leaf;
    }

    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    writer.writeStartDocument();
    // Null entries mark the end of an element. Children are pushed in creation order,
    // so the last one created is written first.
    QStack<XmlNode *> stack;
    stack.push(&root);
    while (!stack.isEmpty()) {
        XmlNode *node = stack.pop();
        if (!node) {
            writer.writeEndElement();
            continue;
        }
        writer.writeStartElement(node->name());
        stack.push(nullptr);
        const QList<XmlNode *> children = node->childNodes();
        for (XmlNode *child : children)
            stack.push(child);
        if (children.isEmpty() && !node->value().isEmpty())
            writer.writeCharacters(node->value());
    }
    writer.writeEndDocument();

    Cipher cipher;
    const QByteArray bytes = cipher.encryptWithKey(xml, Globals::instance()->key(), false).toUtf8();
    return device.write(bytes) == bytes.size();
}

AppDataLinux::AppDataLinux()
{
    m_encryption = true;
    initialize();
    createHostname();
    createXmppNode();
    createXmppResource();
    createXmppPasswd();
}

bool AppDataLinux::initialize()
{
    QSettings::Format format = QSettings::IniFormat;
    if (m_encryption) {
        format = kuFormat();
        if (format == QSettings::InvalidFormat) {
            qCritical() << Q_FUNC_INFO
                        << "[App configuration] FATAL: Invalid settings format. Cannot continue using it.";
            return false;
        }
    }
    const bool readable = openSettings(format);
    if (!m_settings) {
        qCritical() << Q_FUNC_INFO
                    << "[App configuration] FATAL: Settings adapter cannot be created. Cannot continue using it.";
        return false;
    }
    if (!readable) {
        qCritical() << Q_FUNC_INFO
                    << "[App configuration] FATAL: Cannot use QSettings due to file issue about access or format error.";
        return false;
    }
    return true;
}

bool AppDataLinux::createHostname()
{
    if (!ReadData(QStringLiteral("app/hostname"), QString()).isEmpty())
        return false;
    return WriteData(QStringLiteral("app/hostname"), QHostInfo::localHostName());
}

bool AppDataLinux::createXmppNode()
{
    if (!ReadData(QStringLiteral("xmpp/node"), defaults::xmppNode).isEmpty())
        return false;
    return WriteData(QStringLiteral("xmpp/node"), defaults::xmppNode);
}

bool AppDataLinux::createXmppResource()
{
    if (!ReadData(QStringLiteral("xmpp/resource"), QString()).isEmpty())
        return false;
    const QString identifier = HardwareIdentifier::instance().GUID();
    if (identifier.isEmpty())
        return false;
    return WriteData(QStringLiteral("xmpp/resource"), identifier);
}

bool AppDataLinux::createXmppPasswd()
{
    if (!ReadData(QStringLiteral("xmpp/password"), defaults::xmppPassword).isEmpty())
        return false;
    return WriteData(QStringLiteral("xmpp/password"), defaults::xmppPassword);
}

AppDataInterface *AppDataFactory::CreateAppData()
{
    return new AppDataLinux();
}

} // namespace corvane
