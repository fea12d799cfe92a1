/*
 * Writes a session bus configuration into the object's temporary folder, runs dbus-daemon on it
 * and takes the bus address from what the daemon prints.
 */
#include "tests/support/DbusDaemon.h"

#include "tests/support/TestPaths.h"

#include <QRegularExpression>

namespace testsupport {

DbusDaemon::~DbusDaemon()
{
    stop();
}

bool DbusDaemon::start(int timeoutMs)
{
    // A repeated start() ends the earlier bus and forgets its address first, so address() is empty
    // after a failed start.
    stop();
    m_address.clear();
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    const QByteArray config =
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n"
        "  <type>session</type>\n"
        "  <listen>unix:path="
        + m_dir.filePath(QStringLiteral("bus")).toUtf8()
        + "</listen>\n"
          "  <auth>EXTERNAL</auth>\n"
          "  <policy context=\"default\">\n"
          "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
          "    <allow eavesdrop=\"true\"/>\n"
          "    <allow own=\"*\"/>\n"
          "  </policy>\n"
          "</busconfig>\n";
    if (!writeFile(configPath, config))
        return false;
    // The bus prints its address as one line once it listens.
    static const QRegularExpression addressLine(QStringLiteral("^(unix:path=\\S+)\\n"),
                                                QRegularExpression::MultilineOption);
    // --nofork keeps the daemon in the process m_server started, so stopping that process ends the
    // bus. The pattern needs the closing newline: an address read only in part does not count as
    // ready, and "unix:path=/tmp/x/bus,guid=12" is captured whole.
    const bool started = m_server.start(
        QStringLiteral("dbus-daemon"), QStringLiteral("dbus-daemon"),
        {QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"), QStringLiteral("--print-address")},
        [this] { return addressLine.match(m_server.output()).hasMatch(); }, timeoutMs);
    if (started)
        m_address = addressLine.match(m_server.output()).captured(1);
    return started;
}

void DbusDaemon::stop()
{
    m_server.stop();
}

} // namespace testsupport
