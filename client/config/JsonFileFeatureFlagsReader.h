#pragma once

#include "client/config/IFeatureFlagsReader.h"

#include <QString>

namespace corvane {

// Flags listed in a JSON file: an object whose "featureFlags" member is an array of
// names. The file is read at each readFeatureFlags() call.
class JsonFileFeatureFlagsReader : public IFeatureFlagsReader
{
public:
    static const QString FEATURE_FLAGS_KEY;

    explicit JsonFileFeatureFlagsReader(const QString &filePath);

    // Empty on any failure (missing, unreadable or malformed file); the reason is logged.
    QStringList readFeatureFlags() override;

private:
    QString m_filePath;
};

} // namespace corvane
