/*
 * Builds the family URIs from one host text; HOST must stay first, since these strings are
 * initialised in the order written.
 */
#include "xmpp/iq/common/Namespaces.h"

namespace xmpp::iq::Namespaces {

const QString HOST = QStringLiteral("https://velmora.example");
const QString MEETINGS = HOST + QStringLiteral("/ns/meetings");
const QString MEDIA = HOST + QStringLiteral("/ns/media");
const QString SIGNALING = HOST + QStringLiteral("/ns/velmora-signaling");
const QString COMMANDS = HOST + QStringLiteral("/ns/commands");

} // namespace xmpp::iq::Namespaces
