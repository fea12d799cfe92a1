#pragma once

#include <QString>

namespace xmpp::iq {

// Namespace URIs of our custom IQ families. Peers compare the whole text, so the
// receiver and every client must use exactly these. The host is ours to choose and
// is never contacted. The C strings serve the families whose class constants are C
// strings; like every header constant here, each including file builds its own QString
// copies at static initialisation, so other constants may be made from them.
namespace Namespaces {
inline constexpr char MEETINGS_URI[] = "https://velmora.example/ns/meetings";
inline constexpr char MEDIA_URI[] = "https://velmora.example/ns/media";
inline constexpr char SIGNALING_URI[] = "https://velmora.example/ns/velmora-signaling";
inline constexpr char COMMANDS_URI[] = "https://velmora.example/ns/commands";

static const QString MEETINGS = QString::fromLatin1(MEETINGS_URI);
static const QString MEDIA = QString::fromLatin1(MEDIA_URI);
static const QString SIGNALING = QString::fromLatin1(SIGNALING_URI);
static const QString COMMANDS = QString::fromLatin1(COMMANDS_URI);
} // namespace Namespaces

} // namespace xmpp::iq
