#pragma once

#include <QStringList>

namespace corvane {

// Where feature flags come from; a FeatureFlagsManager asks once, when it is built.
class IFeatureFlagsReader
{
public:
    virtual ~IFeatureFlagsReader() = default;
    // Names of the enabled flags.
    virtual QStringList readFeatureFlags() = 0;
};

} // namespace corvane
