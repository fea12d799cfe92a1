#pragma once

#include <QString>

namespace corvane {

// The operating system's name and version, sent to the update service.
class OsUtilsInterface
{
public:
    static const QString OS_NAME;

    virtual ~OsUtilsInterface() = default;
    virtual QString getOsVersion() = 0;
    virtual void getOsVersionInfo() = 0;
};

class OsUtilsLinux : public OsUtilsInterface
{
public:
    OsUtilsLinux();

    QString getOsVersion() override;
    void getOsVersionInfo() override;

private:
    qint32 m_major = 0;
    qint32 m_minor = 0;
    qint32 m_patch = 0;
};

class OsUtilsFactory
{
public:
    // The caller owns the result.
    static OsUtilsInterface *Create();
};

} // namespace corvane
