#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>

// Tests of process-wide state (singletons, logging, the locale read at start) run their
// cases in child processes of the test program itself: main() hands arguments such as
// "--scenario NAME ..." to the case, which reports through its exit code and output.

// In a child's case (a function returning int): ends it with exit code 1, naming the
// condition that failed on standard error.
#define CHECK(condition)                                                                                    \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "CHECK failed at line %d: %s\n", __LINE__, #condition);                     \
            return 1;                                                                                        \
        }                                                                                                    \
    } while (false)

namespace testsupport {

struct ChildRun
{
    // -1 when the child crashed or did not end within a minute.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool passed() const { return exitCode == 0; }
};

enum class ChildOutput {
    Collect,
    // Straight to the test's own output.
    Forward,
    // Standard output thrown away (children that log a lot), standard error collected.
    DiscardStandardOutput,
};

struct ChildOptions
{
    // Changes to the test's environment: a null value removes the variable.
    QMap<QString, QString> environment = {};
    // Under a private X server (tests/support/with-xvfb.sh, which reads VELMORA_XVFB_*).
    bool underXvfb = false;
    ChildOutput output = ChildOutput::Collect;
};

// Runs this test program again with arguments and waits for it to end.
ChildRun runThisProgram(const QStringList &arguments, const ChildOptions &options = {});

// Runs "--scenario ARGUMENTS" of this program with its data location (XDG_DATA_HOME)
// in dataHome.
ChildRun runChildScenario(const QString &dataHome, const QStringList &arguments, ChildOptions options = {});

} // namespace testsupport
