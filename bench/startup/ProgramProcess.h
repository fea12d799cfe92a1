#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <algorithm>
#include <vector>

// How a benchmark starts the program and stops it, and what it reads of the running
// process: its files under /proc and their figures.
namespace benchprocess {

// This process's environment for a program run with a private home (made here) and the
// QML cache folder cache; the platform plug-in is the program's own choice (no
// QT_QPA_PLATFORM or WAYLAND_DISPLAY passed on), so it draws on the X display.
inline QProcessEnvironment privateHomeEnvironment(const QString &home, const QString &cache)
{
    QDir().mkpath(home + QStringLiteral("/tmp"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

// Asks the process to end, then ends it.
inline void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

inline QByteArray readProcFile(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A "<field>: <n> kB" line of a status-like file; -1 when there is none.
inline double readStatusKiB(const QByteArray &text, const QByteArray &field)
{
    const QRegularExpression pattern(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QString::fromLatin1(field)),
                                     QRegularExpression::MultilineOption);
    const auto match = pattern.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The resident memory (VmRSS) and the proportional set (Pss of smaps_rollup), in MiB.
inline double residentMiB(qint64 pid)
{
    return readStatusKiB(readProcFile(pid, "status"), "VmRSS") / 1024;
}

inline double proportionalMiB(qint64 pid)
{
    return readStatusKiB(readProcFile(pid, "smaps_rollup"), "Pss") / 1024;
}

// The distinct shared libraries in the process's mappings.
inline int sharedLibraryCount(qint64 pid)
{
    QSet<QByteArray> paths;
    for (const QByteArray &line : readProcFile(pid, "maps").split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (path.contains(".so"))
            paths.insert(path);
    }
    return paths.size();
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace benchprocess
