/*
 * Carries five strings, set once at construction, to the code that builds update requests. There
 * are no setters, so a different release needs a new object.
 */
#pragma once

#include <QString>

// What the update service is asked about: this application, its edition and channel,
// and the running release ("<version>.<build>").
class ReleaseInfo
{
public:
    // All five parameters are strings, so the compiler cannot notice two of them swapped; keep to
    // this order.
    ReleaseInfo(const QString &applicationId, const QString &applicationName, const QString &releaseFlavour,
                const QString &releaseChannel, const QString &releaseVersionTag)
        : m_applicationId(applicationId)
        , m_applicationName(applicationName)
        , m_releaseFlavour(releaseFlavour)
        , m_releaseChannel(releaseChannel)
        , m_releaseVersionTag(releaseVersionTag)
    {
    }

    QString applicationId() const { return m_applicationId; }
    QString applicationName() const { return m_applicationName; }
    QString releaseFlavour() const { return m_releaseFlavour; }
    QString releaseChannel() const { return m_releaseChannel; }
    // Not checked here, but UpdateChecker::getUpdateInfo refuses to ask with an empty tag.
    QString releaseVersionTag() const { return m_releaseVersionTag; }

private:
    QString m_applicationId;
    QString m_applicationName;
    QString m_releaseFlavour;
    QString m_releaseChannel;
    QString m_releaseVersionTag;
};
