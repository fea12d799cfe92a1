#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace testsupport {

// A TCP port on 127.0.0.1 that nothing listens on right now, below the ephemeral range.
quint16 freeLocalPort();

// A program to start, and its arguments.
struct Command
{
    QString program;
    QStringList arguments;
};

// program run with files under /etc swapped for others, for it alone (a private mount
// namespace; as a mapped root when not root): a hosts file naming test hosts, a password
// file with test users. Keys are the /etc paths, values the files that take their place.
Command withPrivateSystemFiles(const QMap<QString, QString> &files, const QString &program,
                               const QStringList &arguments);
// The contents of a hosts file that resolves each name, and localhost, to 127.0.0.1.
QByteArray loopbackHostsFile(const QStringList &names);

// A server program run by a test helper: started with its arguments, ready once its own
// output says so, ended with SIGTERM (SIGKILL if it lingers) by stop() or on destruction.
// Without a line handler both output channels are kept in output(); with one, every
// line of standard output goes to the handler and standard error is kept in output().
class ServerProcess
{
public:
    using LineHandler = std::function<void(const QByteArray &line)>;

    ServerProcess() = default;
    ~ServerProcess();

    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    void setLineHandler(LineHandler handler) { m_lineHandler = std::move(handler); }

    // Starts program and runs the event loop until ready() holds, the program ends or the
    // time runs out. When it is not ready, warns "<name> did not start:" with the output,
    // stops the program and returns false.
    bool start(const QString &name, const QString &program, const QStringList &arguments,
               const std::function<bool()> &ready, int timeoutMs);
    void stop();
    bool isRunning() const;
    // The program's process id; 0 when it is not running.
    qint64 processId() const { return isRunning() ? m_process->processId() : 0; }
    // Sends the program a signal; false when it is not running.
    bool signal(int number) const;

    // Runs the event loop until done() holds (asked again whenever output arrives), the
    // program ends or the time runs out; returns done().
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);
    // Takes in the output that has arrived, also what still sits in the pipes, without
    // running the event loop: a line the program wrote before answering a client is
    // seen once the client has the answer.
    void readAvailable();
    // Queues bytes for the program's standard input (sent while the event loop runs);
    // false when it is not running.
    bool write(const QByteArray &bytes);

    // Kept from the last start on, also after the program has ended.
    QString output() const { return m_output; }
    // output() with what the program has written so far taken in first (readAvailable).
    QString outputSoFar()
    {
        readAvailable();
        return m_output;
    }

private:
    std::unique_ptr<QProcess> m_process;
    LineHandler m_lineHandler;
    QByteArray m_partialLine;
    bool m_draining = false;
    QString m_output;
};

} // namespace testsupport
