#pragma once

namespace xmpp::iq {

// Registers every session-signalling IQ with Qt's meta-type system (with its equality
// and, where it has one, its debug printer), so they can travel in queued signals and
// compare and print inside QVariant. Safe to call more than once.
void registerVelmoraSignalingMetaTypes();

} // namespace xmpp::iq
