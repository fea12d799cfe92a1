#pragma once

#include <QString>

namespace corvane {

// One identifier per process ("X/{UUID}" in upper case). The machine store keeps the
// first one it sees as the machine's lasting XMPP resource.
class HardwareIdentifier
{
public:
    static HardwareIdentifier &instance();

    QString GUID();

private:
    HardwareIdentifier() = default;
    QString m_identifier;
};

} // namespace corvane
