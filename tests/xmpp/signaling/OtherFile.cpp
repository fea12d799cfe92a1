/*
 * Copies four of the header's words into a list during this file's own static initialisation and
 * hands that list out for comparison.
 */
#include "xmpp/signaling/SignalingDefs.h"

#include <QStringList>

namespace {
const QStringList kSeenAtStartup{corvane::SignalingDefs::kPresentationKey, corvane::SignalingDefs::kConnectedToVelmora,
                                 corvane::SignalingMessageFields::Lumisk::UpdateCommand::kSubject,
                                 corvane::SignalingMessageFields::Lumisk::kType};
} // namespace

QStringList wordsSeenAtStartupElsewhere()
{
    return kSeenAtStartup;
}
