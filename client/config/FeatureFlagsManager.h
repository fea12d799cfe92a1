#pragma once

#include "client/config/IFeatureFlagsReader.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace corvane {

// On/off switches shipped with the application. Each owner builds its own manager,
// which asks its reader once, in the constructor, and never changes afterwards:
//   new FeatureFlagsManager(std::make_unique<JsonFileFeatureFlagsReader>(
//       AppConfigurationManager::instance()->featureFlagFile()), this);
class FeatureFlagsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DEFAULT_ROOM_NAMES MEMBER DEFAULT_ROOM_NAMES CONSTANT)
    Q_PROPERTY(QString GRID_VIEW_MAXIMIZE MEMBER GRID_VIEW_MAXIMIZE CONSTANT)
    Q_PROPERTY(QString DEVICE_REMOTE_SETTINGS MEMBER DEVICE_REMOTE_SETTINGS CONSTANT)
    Q_PROPERTY(QString TEACHER_MODE_IPAD MEMBER TEACHER_MODE_IPAD CONSTANT)
    Q_PROPERTY(QString SIGNALING_RECONNECTION MEMBER SIGNALING_RECONNECTION CONSTANT)
    Q_PROPERTY(QString TOUCHBACK_MULTITOUCH MEMBER TOUCHBACK_MULTITOUCH CONSTANT)
    Q_PROPERTY(QString PREVIEW_SCREEN MEMBER PREVIEW_SCREEN CONSTANT)
    Q_PROPERTY(QString B2P_LIVEKIT MEMBER B2P_LIVEKIT CONSTANT)

public:
    const QString DEFAULT_ROOM_NAMES = QStringLiteral("DEFAULT_ROOM_NAMES");
    const QString GRID_VIEW_MAXIMIZE = QStringLiteral("GRID_VIEW_MAXIMIZE");
    const QString DEVICE_REMOTE_SETTINGS = QStringLiteral("DEVICE_REMOTE_SETTINGS");
    const QString TEACHER_MODE_IPAD = QStringLiteral("TEACHER_MODE_IPAD");
    const QString SIGNALING_RECONNECTION = QStringLiteral("SIGNALING_RECONNECTION");
    const QString WEBRTC_RECONNECTION = QStringLiteral("WEBRTC_RECONNECTION");
    const QString TOUCHBACK_MULTITOUCH = QStringLiteral("TOUCHBACK_MULTITOUCH");
    const QString PREVIEW_SCREEN = QStringLiteral("PREVIEW_SCREEN");
    const QString B2P_LIVEKIT = QStringLiteral("B2P_LIVEKIT");

    // Takes the reader and reads the flags at once; a null reader leaves every flag off.
    explicit FeatureFlagsManager(std::unique_ptr<IFeatureFlagsReader> reader, QObject *parent = nullptr);
    ~FeatureFlagsManager() override;

    // Exact, case-sensitive match against the enabled names.
    Q_INVOKABLE bool isEnabled(const QString &flag) const;

    // The running program's manager, which its shell makes and registers here so that
    // the layers below the shell read the same switches without reaching up to it.
    // Not owned; forgotten when that manager is destroyed. Null unregisters.
    static void setProgramFlags(const FeatureFlagsManager *flags);
    // A flag of the program's manager; off while none is registered, so that a gate
    // asked before the shell is up does not bring the program down.
    static bool programFlagEnabled(const QString &flag);

private:
    std::unique_ptr<IFeatureFlagsReader> m_reader;
    QStringList m_flags;
};

} // namespace corvane
