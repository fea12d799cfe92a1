/*
 * Reads the names of enabled flags from a JSON file. Each check returns an empty list with its own
 * warning, so the log tells which stage failed, from finding the file to finding the array.
 */
#include "client/config/JsonFileFeatureFlagsReader.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane {

const QString JsonFileFeatureFlagsReader::FEATURE_FLAGS_KEY = QStringLiteral("featureFlags");

JsonFileFeatureFlagsReader::JsonFileFeatureFlagsReader(const QString &filePath)
    : m_filePath(filePath)
{
}

QStringList JsonFileFeatureFlagsReader::readFeatureFlags()
{
    // Every flag reads as off after a failure, so failures are warnings.
    QFile file(m_filePath);
    if (!file.exists()) {
        qWarning() << "[Feature flags]" << "FATAL: File do not exists";
        return QStringList();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[Feature flags]" << "FATAL: Cannot read file";
        return QStringList();
    }
    const QByteArray content = file.readAll();
    file.close();

    const QJsonDocument document = QJsonDocument::fromJson(content);
    // A parse error gives a null document, so this one test catches broken JSON as well as a
    // top-level array.
    if (!document.isObject()) {
        qWarning() << "[Feature flags]" << "FATAL: File is not well-formed";
        return QStringList();
    }
    const QJsonValue member = document.object().value(FEATURE_FLAGS_KEY);
    // A missing member reads as undefined, which is not an array either.
    if (!member.isArray()) {
        qWarning() << "[Feature flags]" << "FATAL: Cannot read key";
        return QStringList();
    }
    QStringList flags;
    const QJsonArray names = member.toArray();
    for (const QJsonValue &name : names) {
        // Odd entries are dropped without spoiling the rest: ["A", 3, ""] yields just "A".
        if (name.isString() && !name.toString().isEmpty())
            flags.append(name.toString());
    }
    qDebug() << "[Feature flags]" << "List of feature flags enabled" << flags;
    return flags;
}

} // namespace corvane
