#pragma once

#include <QString>

namespace xmpp::iq {

// Namespace URIs of our custom IQ families. Peers compare the whole text, so the
// receiver and every client must use exactly these. The host is ours to choose and
// is never contacted.
namespace Namespaces {
extern const QString HOST;      // "https://velmora.example"
extern const QString MEETINGS;  // HOST + "/ns/meetings"
extern const QString MEDIA;     // HOST + "/ns/media"
extern const QString SIGNALING; // HOST + "/ns/velmora-signaling"
extern const QString COMMANDS;  // HOST + "/ns/commands"
} // namespace Namespaces

} // namespace xmpp::iq
