/*
 * Serves the interface's colours, numbers and texts by name from three JSON files that are read
 * when instance() is first called. Native code and QML share one object, as the QML factory goes
 * through instance() too. A file that cannot be read or parsed leaves its table empty, so the
 * start goes on and later lookups in that table log a warning and return their fallback value.
 */
#include "client/config/ThemeManager.h"

#include "client/config/UtilsLinux.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QQmlEngine>

#include <limits>

namespace corvane::theme {

const QString ThemeManager::ASSET_COLORS_JSON = QStringLiteral("colors_argb.json");
const QString ThemeManager::ASSET_PARAMETERS_JSON = QStringLiteral("parameters.json");
const QString ThemeManager::ASSET_TEXTS_JSON = QStringLiteral("texts.json");

namespace {

// Has no trailing slash, so callers add their own separator.
QString assetsFolder()
{
    return UtilsLinux::getResourcePath(QStringLiteral("assets"));
}

} // namespace

ThemeManager *ThemeManager::instance()
{
    // The initialiser runs once even when several threads make the first call, and init() finishes
    // before the pointer is stored, so callers find the tables loaded.
    static ThemeManager *manager = [] {
        auto *created = new ThemeManager();
        created->init();
        return created;
    }();
    return manager;
}

ThemeManager *ThemeManager::instanceOfThemeManager(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    ThemeManager *manager = instance();
    // Without this the first engine to go would delete the object instance() hands out.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

void ThemeManager::init()
{
    const QString base = assetsFolder() + QLatin1Char('/');
    m_colors = jsonFromFile(base + ASSET_COLORS_JSON);
    m_parameters = jsonFromFile(base + ASSET_PARAMETERS_JSON);
    m_texts = jsonFromFile(base + ASSET_TEXTS_JSON);
}

// Gives an empty object when the file cannot be opened, is broken JSON or holds an array at the
// top.
QJsonObject ThemeManager::jsonFromFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << Q_FUNC_INFO << "Couldn't open json file for reading:" << file.errorString();
        return QJsonObject();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) {
        qWarning() << Q_FUNC_INFO << "File content is not a valid JSON object.";
        return QJsonObject();
    }
    return document.object();
}

QString ThemeManager::color(const QString &reqColor) const
{
    const QJsonValue value = m_colors.value(reqColor);
    if (value.isString())
        return value.toString();
    qWarning() << Q_FUNC_INFO << "Invalid color requested." << reqColor;
    return QString();
}

int ThemeManager::parameter(const QString &reqParameter) const
{
    const QJsonValue value = m_parameters.value(reqParameter);
    // JSON has one number type, so whole numbers arrive as doubles too: 12.9 gives 12 and 3e9
    // gives 2147483647.
    if (value.isDouble()) {
        // Truncated toward zero; numbers beyond int's range stop at its ends.
        const double number = value.toDouble();
        if (number >= double(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (number <= double(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return int(number);
    }
    qWarning() << Q_FUNC_INFO << "Invalid parameter requested." << reqParameter;
    // A stored -1 reads the same as a missing name; only the warning tells them apart.
    return -1;
}

QString ThemeManager::text(const QString &reqText) const
{
    const QJsonValue value = m_texts.value(reqText);
    if (value.isString())
        return value.toString();
    qWarning() << Q_FUNC_INFO << reqText;
    return QString();
}

QString ThemeManager::imagesPath() const
{
    // Ends in a slash, so a file name can be appended directly.
    return assetsFolder() + QStringLiteral("/images/");
}

} // namespace corvane::theme
