#pragma once

#include "tests/support/Waits.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <iostream>
#include <sstream>
#include <string>

namespace testsupport {

// Collects what is written to std::cerr while it lives.
class CerrCapture
{
public:
    CerrCapture()
        : m_replaced(std::cerr.rdbuf(m_buffer.rdbuf()))
    {
    }
    ~CerrCapture() { std::cerr.rdbuf(m_replaced); }

    CerrCapture(const CerrCapture &) = delete;
    CerrCapture &operator=(const CerrCapture &) = delete;

    QStringList lines() const
    {
        return QString::fromStdString(m_buffer.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    std::stringstream m_buffer;
    std::streambuf *m_replaced;
};

// Runs the sqlite3 command line on a database file; its standard output, trimmed.
inline QByteArray sqliteShell(const QString &database, const QStringList &commands)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), QStringList{database} + commands);
    process.waitForFinished(kEventTimeoutMs);
    return process.readAllStandardOutput().trimmed();
}

} // namespace testsupport
