/*
 * Starts the running test executable again as a child, directly or through the Xvfb script, and
 * gathers how it ended and what it printed into a ChildRun. A scenario run only adds its data
 * location and the leading argument, then takes the same path, so both share one time limit and
 * one way of reporting failure.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QProcess>

namespace testsupport {

ChildRun runThisProgram(const QStringList &arguments, const ChildOptions &options)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = options.environment.cbegin(); it != options.environment.cend(); ++it) {
        // Null and empty differ here: an empty string that is not null sets the variable to an
        // empty value.
        if (it.value().isNull())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    if (options.output == ChildOutput::Forward)
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    else if (options.output == ChildOutput::DiscardStandardOutput)
        process.setStandardOutputFile(QProcess::nullDevice());
    if (options.underXvfb)
        process.start(supportFile(QStringLiteral("with-xvfb.sh")),
                      QStringList{QCoreApplication::applicationFilePath()} + arguments);
    else
        process.start(QCoreApplication::applicationFilePath(), arguments);

    ChildRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        // run still holds its defaults, so a child that never started also reports -1, with no
        // output.
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

ChildRun runChildScenario(const QString &dataHome, const QStringList &arguments, ChildOptions options)
{
    // options is a copy, so the caller's map stays unchanged; a data location already in it is
    // replaced.
    options.environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    return runThisProgram(QStringList{QStringLiteral("--scenario")} + arguments, options);
}

} // namespace testsupport
