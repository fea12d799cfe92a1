#pragma once

#include <QObject>

namespace corvane {

class FeatureFlagsManager;

// The application's top-level object, which owns the services for the whole run. So
// far it holds the feature flags that the meeting code consults; the meeting
// connection, the cloud services and the QML surface join it with the program entry.
//
// One per run: the first one built is instance() until it is destroyed. Main thread only.
class Client : public QObject
{
    Q_OBJECT

public:
    explicit Client(QObject *parent = nullptr);
    ~Client() override;

    // The application's Client; null before it is built and after it is gone.
    static Client *instance();

    // The flags of the shipped feature-flag file, read once when the Client is built.
    FeatureFlagsManager *featureFlagsManager() const { return m_featureFlagsManager; }

private:
    FeatureFlagsManager *m_featureFlagsManager = nullptr;
};

} // namespace corvane
