#pragma once

#include <QString>

namespace xmpp::iq {

// Namespace URIs of our custom IQ families. Peers compare the whole text, so the
// receiver and every client must use exactly these. The host is ours to choose and
// is never contacted. Like every header constant here, each including file builds its
// own copies at static initialisation, so other constants may be made from them.
namespace Namespaces {
static const QString HOST = QStringLiteral("https://velmora.example");
static const QString MEETINGS = QStringLiteral("https://velmora.example/ns/meetings");
static const QString MEDIA = QStringLiteral("https://velmora.example/ns/media");
static const QString SIGNALING = QStringLiteral("https://velmora.example/ns/velmora-signaling");
static const QString COMMANDS = QStringLiteral("https://velmora.example/ns/commands");
} // namespace Namespaces

} // namespace xmpp::iq
