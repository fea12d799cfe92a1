#pragma once

#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The system a program started by a test sees: the test CA among the system's
// certificate authorities (/etc/ssl/certs) and the test's host names on loopback
// (/etc/hosts). The program runs in a mount namespace of its own, where both are bind
// mounts over the real ones; nothing outside it changes. Needs root, in the machine's
// namespaces or in a user namespace of the test's own (netns-run.sh makes one when not
// run as root).
class ProgramSandbox
{
public:
    // Builds the certificate folder (the system's authorities and the test CA, hashed)
    // and the hosts file (localhost and hosts). False when either cannot be made.
    bool prepare(const QMap<QString, QHostAddress> &hosts = {});

    // The program and arguments that start program with arguments inside the sandbox;
    // the process id stays the program's own (nothing forks on the way).
    QString program() const;
    QStringList arguments(const QString &program, const QStringList &arguments = {}) const;

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
