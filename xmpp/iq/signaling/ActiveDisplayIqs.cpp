/*
 * Defines the element names, attribute tables and printers of the active display IQs. Two of the
 * classes carry named string attributes and describe them to VelmoraSignalingIq through fields(),
 * which pairs each attribute name with a member. The other two carry a single value, rely on
 * BoolValueIq for it and need only a name and a printer here.
 */
#include "xmpp/iq/signaling/ActiveDisplayIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::printMember;

const char *BecomeActiveDisplayIq::ELEMENT_NAME = "become-active-display";
const char *BecomeActiveDisplayIq::TARGET_ATTR_NAME = "target";
const char *BecomeActiveDisplayIq::NAME_ATTR_NAME = "name";
const char *ShowActiveDisplayIq::ELEMENT_NAME = "show-active-display";
const char *ActiveDisplayCameraStatusIq::ELEMENT_NAME = "active-display-camera-status";
const char *ModeratorPreviewScreenIq::ELEMENT_NAME = "moderator-preview-screen";
const char *ModeratorPreviewScreenIq::ACTION_ATTR_NAME = "action";
const char *ModeratorPreviewScreenIq::TRACK_UUID_ATTR_NAME = "track-uuid";
const char *ModeratorPreviewScreenIq::CLIENT_UID_ATTR_NAME = "client-uid";

BecomeActiveDisplayIq::BecomeActiveDisplayIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

// No attribute is demanded, since a message without a target is also meaningful.
bool BecomeActiveDisplayIq::isBecomeActiveDisplayIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME);
}

const VelmoraSignalingIq::Fields &BecomeActiveDisplayIq::fields() const
{
    // The entries are pointers to members, not to one object's data, so a single table built on
    // first use serves all instances. A new attribute needs an entry here.
    static const Fields table{{TARGET_ATTR_NAME, &BecomeActiveDisplayIq::m_target},
                              {NAME_ATTR_NAME, &BecomeActiveDisplayIq::m_name}};
    return table;
}

// Starts out as a request. To send a reply, the caller has to change the type to Result and set
// the id to the request's.
ModeratorPreviewScreenIq::ModeratorPreviewScreenIq(const QString &action, const QString &trackUuid,
                                                   const QString &clientUid)
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
    , m_action(action)
    , m_trackUuid(trackUuid)
    , m_clientUid(clientUid)
{
}

bool ModeratorPreviewScreenIq::isModeratorPreviewScreenIq(const QDomElement &iq)
{
    // Built once and reused for later stanzas. Only action is demanded; track-uuid and client-uid
    // may be missing.
    static const QStringList required = attributeNames({ACTION_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ModeratorPreviewScreenIq::fields() const
{
    // Attributes that the recognition test leaves optional are listed too, as this table covers
    // all the data the class holds.
    static const Fields table{{ACTION_ATTR_NAME, &ModeratorPreviewScreenIq::m_action},
                              {TRACK_UUID_ATTR_NAME, &ModeratorPreviewScreenIq::m_trackUuid},
                              {CLIENT_UID_ATTR_NAME, &ModeratorPreviewScreenIq::m_clientUid}};
    return table;
}

QDebug operator<<(QDebug debug, const BecomeActiveDisplayIq &iq)
{
    // The labels carry their own colon and space, unlike those passed to the meetings printers.
    return printMember(debug, iq, "Become Active Display", {{"target: ", iq.target()}, {"name: ", iq.name()}});
}

QDebug operator<<(QDebug debug, const ShowActiveDisplayIq &iq)
{
    return printMember(debug, iq, "Show Active Display", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const ActiveDisplayCameraStatusIq &iq)
{
    return printMember(debug, iq, "Active Display Camera Status", {{"value: ", iq.value()}});
}

QDebug operator<<(QDebug debug, const ModeratorPreviewScreenIq &iq)
{
    return printMember(debug, iq, "Moderator Preview Screen",
                       {{"action: ", iq.action()}, {"track-uuid: ", iq.trackUuid()}, {"client-uid: ", iq.clientUid()}});
}

} // namespace xmpp::iq
