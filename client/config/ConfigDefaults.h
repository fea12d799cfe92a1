#pragma once

#include <QString>

namespace corvane::defaults {

// Compiled fall-backs shared by the build configuration's getters and the machine
// settings store's first-start steps.
inline const QString xmppNode = QStringLiteral("velmora-client");
inline const QString xmppPassword = QStringLiteral("GkoWeRtaPluMsiXo");

} // namespace corvane::defaults
