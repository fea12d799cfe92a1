/*
 * Prepares a certificate folder and a hosts file, and builds the command that runs a program with
 * both mounted over the system's. The mounts are made in a mount namespace of their own, so the
 * rest of the system keeps its files. prepare() has to succeed before that command is run.
 */
#include "tests/support/ProgramSandbox.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace testsupport {

namespace {

const QString kSystemCertificates = QStringLiteral("/etc/ssl/certs");

} // namespace

bool ProgramSandbox::prepare(const QMap<QString, QHostAddress> &hosts)
{
    // mkdir() fails on an existing folder, so prepare() succeeds at most once per object.
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("certs")))
        return false;
    const QDir certs(m_dir.filePath(QStringLiteral("certs")));
    // The system's authorities by their real files (the links in the folder point into
    // it, which the mount hides); the hashed names are made again below.
    QDirIterator it(kSystemCertificates, {QStringLiteral("*.pem"), QStringLiteral("*.crt")}, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!QFile::link(info.canonicalFilePath(), certs.filePath(info.fileName())))
            return false;
    }
    QByteArray bundle = readFile(kSystemCertificates + QStringLiteral("/ca-certificates.crt"));
    const QByteArray testCa = readFile(supportFile(QStringLiteral("certs/ca.pem")));
    if (testCa.isEmpty())
        return false;
    bundle += testCa;
    // The loop may have made this name a link to the system's own bundle; writing without removing
    // it would go through to that file.
    QFile::remove(certs.filePath(QStringLiteral("ca-certificates.crt")));
    if (!writeFile(certs.filePath(QStringLiteral("ca-certificates.crt")), bundle)
        || !writeFile(certs.filePath(QStringLiteral("velmora-test-ca.pem")), testCa))
        return false;
    QProcess rehash;
    // OpenSSL looks up authorities in a folder by hashed names. They are made last, so that the
    // test CA gets one too.
    rehash.start(QStringLiteral("openssl"), {QStringLiteral("rehash"), certs.path()});
    if (!rehash.waitForFinished(60000) || rehash.exitStatus() != QProcess::NormalExit || rehash.exitCode() != 0)
        return false;

    QByteArray lines = "127.0.0.1 localhost\n::1 localhost\n";
    for (auto host = hosts.cbegin(); host != hosts.cend(); ++host)
        lines += host.value().toString().toLatin1() + ' ' + host.key().toLatin1() + '\n';
    return writeFile(m_dir.filePath(QStringLiteral("hosts")), lines);
}

QString ProgramSandbox::program() const
{
    return QStringLiteral("unshare");
}

// The second "sh" fills $0, the folder and the hosts file are $1 and $2, and after the shift "$@"
// is the program with its arguments, which the shell does not split again. If a mount fails, the
// program is not run.
QStringList ProgramSandbox::arguments(const QString &program, const QStringList &arguments) const
{
    // unshare and the shell replace themselves with what follows.
    return QStringList{QStringLiteral("--mount"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("mount --bind \"$1\" /etc/ssl/certs && mount --bind \"$2\" /etc/hosts"
                                      " && shift 2 && exec \"$@\""),
                       QStringLiteral("sh"), m_dir.filePath(QStringLiteral("certs")),
                       m_dir.filePath(QStringLiteral("hosts")), program}
        + arguments;
}

} // namespace testsupport
